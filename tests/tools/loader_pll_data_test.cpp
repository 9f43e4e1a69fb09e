// Tests of the design file's PLL and transceiver data: time attributes with a
// unit, attributes named by their constants, the computed values of a
// fractional PLL, PLL cascades, enumerated options of an instance name, die
// integers, hard-coded voltages, the bandwidth ranges, the general PLL records
// and the loop settings reach the host's answers; bad values of them are
// refused with their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/hdb.h"
#include "tests/support/design_load_error.h"

namespace
{
// Loads small JSON designs through load_design_text and then asks the host's own query classes for
// the PLL values, so a passing check covers the reading, the storing and the answering together.
// Two shared designs, PLL_DESIGN and PLL_RECORD_DESIGN, serve the larger tests of good values; the
// others write a short design of their own. Tests find their nodes by the atom ids in the text.
// Several queries take no builder (the current device, the bandwidth ranges, the loop settings),
// so a design has to be loaded before they are asked. Refusals come from one table whose rows give
// a complete design text, the place of the error and its whole message.
const char *const LABEL = "pll.json";

// Atom 1, a PLL cascaded from atoms 3 (an HSSI PLL written after it) and 2,
// carries every new member of an atom; atom 2 carries none.
const char *const PLL_DESIGN = R"({
  "format": "panelworks-design/1",
  "device": {
    "base_family": 8,
    "die": {"locations": [{"location": 40, "items": {"13": 1}, "ints": {"15": 3, "16": 2}},
                          {"location": 41, "ints": {"5": 7}}]},
    "part_info": {"hardcoded_voltages": [{"supply": 20, "voltage": 11},
                                         {"supply": 21, "voltage": 12}]}
  },
  "atoms": [
    {"id": 1, "type": 738, "kinds": ["pll"], "name": "top|pll_a", "location": 40,
     "attributes": {"time": {"5": {"number": 2500, "unit": 9},
                             "CGA_TIME_DATA_RATE": {"number": 3125, "unit": 13},
                             "60": 400,
                             "CGA_TIME_VCO_FREQUENCY": {"number": -7, "unit": 3}},
                    "uint": {"CGA_UINT_CHANNEL_NUM": 3},
                    "bool": {"CGA_BOOL_PLL_ENABLE": true}},
     "ffpll": {"output_frequency": {"number": 125, "unit": 8}, "integer_mode": false,
               "k": 18446744073709551615, "denominator": 4294967296, "m_divider": -12,
               "n_divider": 2, "c_divider": 5, "duty_cycle": 0.5, "phase_shift": -1.25e-1,
               "min_fref": 5000000, "max_fref": 8.0E8},
     "pll_sources": [{"atom": 3, "dedicated": true}, {"atom": 2}],
     "enum_options": {"531": 61, "600": -4},
     "facts": {"hssi_rx_pll": 2, "hssi_cmu_pll": 3, "hssi_pcs": 2}},
    {"id": 2, "type": 738, "kinds": ["pll"], "name": "top|pll_b",
     "ffpll": {"output_frequency": 400}},
    {"id": 3, "type": 9100, "kinds": ["hssi_pll"], "facts": {"basic_type": 77}}
  ],
  "pll_bandwidth_ranges": [
    {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8,
     "unit": 2},
    {"bandwidth_type": 2, "pll_kind": 6, "m_divider": 40, "mode": 3,
     "low": 18446744073709551615, "high": 18446744073709551615, "unit": -5}
  ]
})";

// Looks an atom up by the id written in the JSON rather than by its position, so the atoms of a
// design can be reordered without touching the checks. The node is found in the builder's netlist,
// and the tests keep that builder in scope for as long as they use the pointer.
CDB_ATOM_NODE *atom(const DESIGN_BUILDER &builder, uint32_t id)
{
    return builder.netlist().find_atom(id);
}
} // namespace

// A time given as a number and a unit is scaled to a storage number in the base unit of its kind,
// while the unit code is kept beside it. The cases cover a frequency, a data rate, a negative time
// and a bare number, with keys written both as numbers and as constant names.
TEST(LoaderPllData, TimeAttributesKeepTheirStorageNumberAndUnit)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    // An ASSERT ends the test here, where an EXPECT would go on and pass a null node to the
    // queries below.
    ASSERT_NE(pll, nullptr);
    // One expected answer for an attribute of atom 1. The fields mirror the two things a BIG_TIME
    // reports, its storage number and its unit, and the attribute is the key to ask with.
    struct TIME_CASE
    {
        // The attribute's number. A CGA_TIME constant works as well as a literal, because a name
        // used as a key in the JSON is resolved to the same number.
        int attribute;
        // Picoseconds for times, hertz for frequencies and bits per second for data rates. It
        // needs 64 bits: 2500 MHz is 2500000000, already above the largest signed 32-bit integer.
        int64_t storage;
        // The unit in which the design wrote the value, which must survive the scaling of the
        // number.
        int unit;
    };
    // The rows follow the time map of atom 1. Unit 9 multiplies by a million, so 2500 becomes
    // 2500000000; unit 13 does the same for 3125 Mbps; unit 3 multiplies by a thousand, so -7 ns
    // becomes -7000 ps. The bare 400 is taken as it stands.
    const TIME_CASE cases[] = {
        {5, 2500000000, BIG_TIME::TU_MHZ},              // 2500 MHz in hertz
        {CGA_TIME_DATA_RATE, 3125000000, BIG_TIME::TU_MBPS}, // given by its name
        {CGA_TIME_VCO_FREQUENCY, -7000, BIG_TIME::TU_NS},
        {60, 400, BIG_TIME::TU_PS}, // a plain storage number is picoseconds
    };
    for (const TIME_CASE &c : cases)
    {
        // Names the attribute in a failure message, since the checks in the loop body are the same
        // lines for each case.
        SCOPED_TRACE(c.attribute);
        // Starts from 123 GHz, which no case expects in number or unit, so a query that returned
        // true without writing its result would be noticed.
        BIG_TIME time(123, BIG_TIME::TU_GHZ);
        ASSERT_TRUE(cga_current_interface()->get_time_data(pll, c.attribute, &time));
        EXPECT_EQ(time.get_storage_number(), c.storage);
        EXPECT_EQ(time.get_time_unit(), c.unit);
        // The second overload hands back the bare storage number without a unit. It has to agree
        // with the BIG_TIME answer, because callers may use either one for the same attribute.
        int64_t storage = 0;
        ASSERT_TRUE(cga_current_interface()->get_time_data(pll, c.attribute, storage));
        EXPECT_EQ(storage, c.storage);
    }
    // Atom 1 gives no time attribute 8. The query has to say so by returning false, not by
    // answering with a zero time.
    BIG_TIME absent;
    EXPECT_FALSE(cga_current_interface()->get_time_data(pll, 8, &absent));

    // Attributes named by their constants are those numbers.
    uint32_t channel = 0;
    // The design writes this attribute as CGA_UINT_CHANNEL_NUM and the test asks for 39, which
    // proves that the name was turned into the right number and not merely into some number that
    // the same constant finds again.
    EXPECT_TRUE(cga_current_interface()->get_uint_data(pll, 39, &channel));
    EXPECT_EQ(channel, 3u);
    // The false passed here is what the design does not say, so a true answer has to come from
    // CGA_BOOL_PLL_ENABLE in the JSON, asked for by its number 514.
    EXPECT_TRUE(cut_cga_get_bool_data(pll, 514, false));
}

// Reads back the members of the ffpll object one by one. These queries return whether the value is
// known and write it through a pointer, so both the return value and the output matter: atom 1
// checks that given values arrive, atom 2 that values not given are reported as unknown.
TEST(LoaderPllData, FractionalPllValuesAnswerTheirQueries)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    ASSERT_NE(pll, nullptr);

    // The output frequency follows the same scaling as a time attribute: 125 with unit 8 is 125
    // kHz, stored as 125000 Hz with the unit kept.
    BIG_TIME frequency;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_output_frequency(pll, &frequency));
    EXPECT_EQ(frequency.get_storage_number(), 125000);
    EXPECT_EQ(frequency.get_time_unit(), BIG_TIME::TU_KHZ);
    // Set to true beforehand because the design says false. Had it started as false, a query that
    // never wrote to it would pass.
    bool integer_mode = true;
    ASSERT_TRUE(CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(pll, &integer_mode));
    EXPECT_FALSE(integer_mode);
    // The numerator and denominator come from one query, which is why the loader refuses a k
    // without its denominator and the reverse. Here k is the largest unsigned 64-bit number and
    // the denominator is 2 to the power 32, so passing through a signed 64-bit integer, a double
    // or a 32-bit integer on the way would change one of them.
    uint64_t k = 0;
    uint64_t denominator = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(pll, &k, &denominator));
    EXPECT_EQ(k, UINT64_MAX);
    EXPECT_EQ(denominator, 4294967296u);
    int m = 0;
    int n = 0;
    int c = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_m_divider(pll, &m));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_n_divider(pll, &n));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_c_divider(pll, &c, -1));
    // A negative divider is no sensible setting, but it shows that the sign is carried through the
    // load unchanged and that the loader puts no range on this value beyond that of an integer.
    EXPECT_EQ(m, -12);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(c, 5);
    double duty = 0;
    double phase = 0;
    double min_fref = 0;
    double max_fref = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(pll, &duty, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(pll, &phase, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_min_fref(pll, &min_fref));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_max_fref(pll, &max_fref));
    // Exact comparison of doubles is sound for these four: 0.5, -0.125 and the two whole numbers
    // have exact binary forms. The design writes them in different notations (-1.25e-1, 5000000,
    // 8.0E8), so an integer literal and an exponent with a capital letter are covered too.
    EXPECT_EQ(duty, 0.5);
    EXPECT_EQ(phase, -0.125);
    EXPECT_EQ(min_fref, 5000000.0);
    EXPECT_EQ(max_fref, 800000000.0);

    // Atom 2 gives only its output frequency, as a plain storage number; every
    // other query stays unanswered and leaves its output alone.
    const CDB_ATOM_NODE *other = atom(builder, 2);
    ASSERT_NE(other, nullptr);
    // The same frequency variable is used again, so it still holds 125 kHz from atom 1 until this
    // query overwrites it.
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_output_frequency(other, &frequency));
    EXPECT_EQ(frequency.get_storage_number(), 400);
    // Without a unit in the design the value takes the picosecond unit, even though the member is
    // called a frequency. A design that means hertz therefore has to write the object form with
    // its unit.
    EXPECT_EQ(frequency.get_time_unit(), BIG_TIME::TU_PS);
    // Markers that differ both from zero and from the values of atom 1 (-12, 0.5 and the 64-bit
    // maximum). If a failing query cleared its output or copied the other atom's value, the
    // comparisons at the end of the test would show it.
    m = 99;
    duty = 9.5;
    k = 3;
    EXPECT_FALSE(CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(other, &integer_mode));
    EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(other, &k, &denominator));
    EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_m_divider(other, &m));
    EXPECT_FALSE(CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(other, &duty, -1));
    EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_max_fref(other, &max_fref));
    EXPECT_EQ(m, 99);
    EXPECT_EQ(duty, 9.5);
    EXPECT_EQ(k, 3u);
}

// A cascade is a list of source atoms, each with a flag for the dedicated path. Atom 1 lists atom
// 3 and then atom 2, and atom 3 stands after both in the file, so the sources can be linked only
// once the atoms have been read.
TEST(LoaderPllData, CascadesKeepTheirOrderAndPaths)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);
    CDB_ATOM_NODE *pll = atom(builder, 1);
    CDB_ATOM_NODE *plain = atom(builder, 2);
    CDB_ATOM_NODE *hssi = atom(builder, 3);
    ASSERT_TRUE(pll && plain && hssi);
    // The vector starts with an entry of its own so that the exact comparison below also proves
    // that the query replaces the contents. Appending would give three entries in place of two.
    std::vector<CDB_ATOM_NODE *> sources{pll};
    ASSERT_TRUE(CUT_PLL_UTIL::is_pll_cascaded(pll, sources));
    // The order is that of pll_sources, 3 before 2, and neither the order of the ids nor that of
    // the atoms in the file. One source has kind hssi_pll and the other kind pll; both are
    // accepted.
    EXPECT_EQ(sources, (std::vector<CDB_ATOM_NODE *>{hssi, plain}));
    // The flag belongs to the pair of PLL and source. Atom 3 is listed with dedicated true, and
    // atom 2 is listed without the member, which reads as false.
    EXPECT_TRUE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, hssi));
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, plain));
    std::vector<CDB_ATOM_NODE *> none;
    // Cascading has a direction: atoms 2 and 3 feed atom 1 but list no sources themselves, so
    // neither counts as cascaded.
    EXPECT_FALSE(CUT_PLL_UTIL::is_pll_cascaded(plain, none));
    EXPECT_FALSE(CUT_PLL_UTIL::is_pll_cascaded(hssi, none));

    // The companion facts are ordinary facts naming atoms by id.
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(pll), plain);
    EXPECT_EQ(CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(pll), hssi);
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(pll), plain);
    EXPECT_EQ(CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(pll), nullptr);
}

// Covers the data that is not held by the PLL record: options kept under the instance name,
// integers of a die location, voltage pairs of the part and the bandwidth ranges. For each of them
// a key that is present is followed by a near miss, to show that the whole key takes part in the
// lookup.
TEST(LoaderPllData, OptionsDieIntegersVoltagesAndRangesReachTheHost)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);

    // Enumerated options held by the atom's instance name.
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    ASSERT_NE(pll, nullptr);
    // The lookup goes by instance name and variable number, not by atom, and returns a null
    // pointer when nothing is held. The pointer is therefore asserted before each get_value.
    const HDB_ENUM_OPTION *option = HDB_ENUM_OPTION::get_enum_option(pll->get_instance_name(), 531);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->get_value(), 61);
    option = HDB_ENUM_OPTION::get_enum_option(pll->get_instance_name(), 600);
    ASSERT_NE(option, nullptr);
    // A negative option value is legal and must not be confused with a missing option, which is
    // told apart by the null pointer alone.
    EXPECT_EQ(option->get_value(), -4);
    // Two misses: a neighbouring variable number on the right name, and the right number on the
    // name of atom 2, which has no options.
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(pll->get_instance_name(), 532), nullptr);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(atom(builder, 2)->get_instance_name(), 531),
              nullptr);

    // Die integers of a location, beside its location items.
    const DEV_DIE_INFO *die = DMGR_UTILITY::get_current_device()->get_die_info();
    ASSERT_NE(die, nullptr);
    int value = -1;
    // Location 40 holds 3 under key 15 and 2 under key 16. The two values differ so that mixing up
    // the quad number with the channel number inside the quad would fail.
    ASSERT_TRUE(die->get_int_data(40, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(die->get_int_data(40, DEV_DIE_INFO_INT_QUAD_NUM, &value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(die->get_int_data(41, DEV_DIE_INFO_INT_MEMORY_LAB_ID, &value));
    EXPECT_EQ(value, 7);
    // Puts the marker back, since the last successful query left 7 in the variable. The final
    // check then shows that neither miss wrote to it.
    value = -1;
    // The memory LAB integer exists at location 41 but not at 40, and location 42 is not in the
    // design at all. Both kinds of miss return false.
    EXPECT_FALSE(die->get_int_data(40, DEV_DIE_INFO_INT_MEMORY_LAB_ID, &value));
    EXPECT_FALSE(die->get_int_data(42, DEV_DIE_INFO_INT_QUAD_NUM, &value));
    EXPECT_EQ(value, -1);
    // Location items and location integers are two maps of the same location. Item 13 of location
    // 40 is still found although that location also carries integers.
    EXPECT_EQ(die->get_location_index_item(40, 13), 1);

    // Hard-coded voltages of the part, pair by pair.
    const CUT_CORVANEV_HSSI_PMA_UTIL *pma = CUT_CORVANEV_HSSI_PMA_UTIL::get_util();
    ASSERT_NE(pma, nullptr);
    // The design lists supply 20 with voltage 11 and supply 21 with voltage 12. The crossed pairs
    // have to be refused, which would fail if supplies and voltages were kept as two separate
    // lists.
    EXPECT_TRUE(pma->is_hardcoded_voltage_value_supported_by_part(20, 11));
    EXPECT_TRUE(pma->is_hardcoded_voltage_value_supported_by_part(21, 12));
    EXPECT_FALSE(pma->is_hardcoded_voltage_value_supported_by_part(20, 12));
    EXPECT_FALSE(pma->is_hardcoded_voltage_value_supported_by_part(21, 11));

    // Bandwidth ranges by their four numbers; another set leaves the range alone.
    PLL_FREQ_RANGE range;
    // The key is the four numbers bandwidth type, PLL kind, M divider and mode, in that order. The
    // -1 for the M divider is matched as an ordinary number.
    ASSERT_TRUE(pll_get_freq_range_for_bandwidth_type(0, 1, -1, 0, &range));
    EXPECT_EQ(range.low, 1u);
    EXPECT_EQ(range.high, 8u);
    EXPECT_EQ(range.unit, 2);
    ASSERT_TRUE(pll_get_freq_range_for_bandwidth_type(2, 6, 40, 3, &range));
    // Both bounds sit at the top of the unsigned 64-bit range and are equal, which is allowed: a
    // range is refused when its high bound lies below its low bound, not when the two meet. The
    // negative unit shows that this field is not held to the time unit codes 2 to 14.
    EXPECT_EQ(range.low, UINT64_MAX);
    EXPECT_EQ(range.high, UINT64_MAX);
    EXPECT_EQ(range.unit, -5);
    // Each query differs from a listed range in one number, the mode in the first and the M
    // divider in the second. The second also shows that a range listed with -1 does not answer for
    // other dividers.
    EXPECT_FALSE(pll_get_freq_range_for_bandwidth_type(2, 6, 40, 0, &range));
    EXPECT_FALSE(pll_get_freq_range_for_bandwidth_type(0, 1, 40, 0, &range));
    // The range still holds the answer of the last successful query, so a miss neither clears it
    // nor fills it in part.
    EXPECT_EQ(range.low, UINT64_MAX);
    EXPECT_EQ(range.unit, -5);
}

// Numbers that underflow a double load as zero, unlike those that overflow it, which the table of
// bad values expects to be refused with a syntax error.
TEST(LoaderPllData, NumbersTooSmallForADoubleAreZero)
{
    DESIGN_BUILDER builder;
    // 1e-400, and -1e-401 written without an exponent.
    const std::string tiny = "-0." + std::string(400, '0') + "1";
    // The smallest positive double is about 4.9e-324, so 1e-400 and the 400 zeros written out both
    // fall below it. The value of max_fref is a whole number too large for 64 bits, which must
    // still be accepted where a real number is wanted.
    load_design_text(
        design_document(R"("atoms": [{"id": 1, "type": 738, "ffpll": {"duty_cycle": 1e-400, )"
                        R"("phase_shift": )" +
                        tiny + R"(, "max_fref": 12345678901234567890123}}])"),
        LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    // The starting values are the opposite of the answers: 1 where zero is expected and 0 where a
    // large number is, so an output that was never written cannot pass.
    double duty = 1;
    double phase = 1;
    double max_fref = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(pll, &duty, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(pll, &phase, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_max_fref(pll, &max_fref));
    EXPECT_EQ(duty, 0.0);
    // The text is negative, so the result may be a negative zero. It compares equal to 0.0, and
    // the check leaves the sign open.
    EXPECT_EQ(phase, 0.0);
    EXPECT_EQ(max_fref, 12345678901234567890123.0);
}

// A general PLL record: every kind of value, found by its name, reaches the
// answers of CUT_PLL_UTIL and the parameter views; an atom without a record
// reads as all-default.
const char *const PLL_RECORD_DESIGN = R"({
  "format": "panelworks-design/1",
  "atoms": [
    {"id": 1, "type": 738, "kinds": ["pll"], "name": "top|pll_a",
     "pll": {
       "settings": {"multiple_pll_types_supported": true, "counter_cascading_supported": true,
                    "using_switch_over": false, "pll_type": 1, "scan_chain": 0,
                    "inclk1_period": 8000000000000, "max_lock_period": -5},
       "type_name": "Enhanced", "scan_chain_mif_file": "top.mif",
       "nominal_vco_frequency": 1.25e9,
       "internal": {"m": 12, "n": 2, "charge_pump_current": 20, "loop_filter_r": 10000,
                    "vco_post_scale": 2,
                    "counters": [{"counter": 3, "mode": 1, "high": 3, "low": 2, "initial": 1,
                                  "ph": 4, "time_delay": 3000000000000, "is_used": true,
                                  "use_casc_in": false, "next_casc": 4},
                                 {"counter": 4, "use_casc_in": 1},
                                 {"counter": 24}],
                    "clock_counters": [{"port": 22, "index": 1, "counter": 3},
                                       {"port": 112, "counter": 24}]},
       "real_external": {"vco_multiply_by": 5, "bandwidth": 2000000, "bandwidth_type": 2,
                         "bandwidth_range_specified": true, "tau_zero": 2.5e-7,
                         "down_spread": "0.500 %",
                         "clocks": [{"port": 22, "index": 1, "multiply_by": 3, "divide_by": 2,
                                     "phase_shift": -125, "duty_cycle": 40,
                                     "use_even_counter_mode": true}]},
       "user_external": {"vco_frequency_control": 1,
                         "clocks": [{"port": 22, "index": 1, "use_even_counter_value": true}]},
       "output_clocks": [{"port": 22, "index": 1, "name": "clk[1]", "period": 1000},
                         {"port": 22, "index": 0, "name": "clk[0]", "used": false},
                         {"port": 350, "index": 1, "period": 500}]}},
    {"id": 2, "type": 738, "kinds": ["pll"]}
  ],
  "pll_loop_settings": [{"table": 5, "pll_type": 1, "value": 20, "setting": 3},
                        {"table": 6, "pll_type": 1, "value": 20, "setting": -2}]
})";

// Walks through the whole pll object of atom 1 by way of the getters that host code uses. Where a
// member is missing from the design, the default answer is checked next to the given ones, because
// a member stored under the wrong name would otherwise go unnoticed.
TEST(LoaderPllData, PllRecordAnswersItsQueries)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_RECORD_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    ASSERT_NE(pll, nullptr);

    // Settings: flags and numbers, 64-bit where the answer is.
    EXPECT_TRUE(CUT_PLL_UTIL::is_multiple_pll_types_supported(pll));
    EXPECT_TRUE(CUT_PLL_UTIL::is_counter_cascading_supported(pll));
    // The switch-over flag is written as false and the spread-spectrum flag below is not written
    // at all. Both read as false, so a caller cannot tell the two situations apart.
    EXPECT_FALSE(CUT_PLL_UTIL::is_using_switch_over(pll));
    EXPECT_FALSE(CUT_PLL_UTIL::is_spread_spectrum_supported(pll));
    EXPECT_EQ(CUT_PLL_UTIL::get_pll_type(pll), 1);
    // Zero is a real answer here, as a design that says nothing gives -1; atom 2 shows that at the
    // end of the test.
    EXPECT_EQ(CUT_PLL_UTIL::get_scan_chain(pll), 0);
    // The period needs 64 bits. The second argument picks the input clock: inclk1_period is given,
    // while input 0 has no period and answers 0.
    EXPECT_EQ(CUT_PLL_UTIL::get_inclk_input_period(pll, 1), 8000000000000);
    EXPECT_EQ(CUT_PLL_UTIL::get_inclk_input_period(pll, 0), 0);
    EXPECT_EQ(CUT_PLL_UTIL::get_max_lock_period(pll), -5);
    EXPECT_EQ(CUT_PLL_UTIL::get_pll_type_user_name(pll, -1), "Enhanced");
    // This query returns nothing, so the old text in the string is the only way to see that it was
    // overwritten and not appended to.
    std::string mif = "old";
    CUT_PLL_UTIL::get_scan_chain_mif_file(pll, mif);
    EXPECT_EQ(mif, "top.mif");
    EXPECT_EQ(CUT_PLL_UTIL::get_nominal_vco_frequency(pll, 0).get_value(), 1.25e9);

    // Internal parameters: values, counters and the counters behind clocks.
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal =
        CUT_PLL_UTIL::get_real_internal_parameters(pll);
    EXPECT_EQ(internal.get_m(), 12);
    EXPECT_EQ(internal.get_n(), 2);
    EXPECT_EQ(internal.get_charge_pump_current(), 20);
    EXPECT_EQ(internal.get_loop_filter_r(), 10000);
    EXPECT_EQ(internal.get_vco_post_scale(), 2);
    // The design does not give this value, and a missing internal value reads as 0, just as it
    // does for an atom without a record.
    EXPECT_EQ(internal.get_ss(), 0);
    // The values given for counter 3 are checked against its own number. Mode and initial are both
    // 1, while high, low and ph differ from one another, so exchanging those would be seen.
    EXPECT_EQ(internal.get_counter_mode(3), 1);
    EXPECT_EQ(internal.get_counter_high(3), 3);
    EXPECT_EQ(internal.get_counter_low(3), 2);
    EXPECT_EQ(internal.get_counter_initial(3), 1);
    EXPECT_EQ(internal.get_counter_ph(3), 4);
    EXPECT_EQ(internal.get_counter_time_delay(3), 3000000000000);
    EXPECT_TRUE(internal.get_counter_is_used(3));
    EXPECT_FALSE(internal.get_counter_use_casc_in(3));
    // Counter 4 writes this flag as the number 1, whereas counter 3 uses true and false. Counter
    // values accept both forms.
    EXPECT_TRUE(internal.get_counter_use_casc_in(4));
    // The design states the link once, as next_casc 4 on counter 3. The previous counter of 4 is
    // the same link followed backwards, and counter 4 has no next counter, which reads as -1
    // because 0 is a valid counter.
    EXPECT_EQ(CUT_PLL_UTIL::get_next_casc_counter(pll, 3), 4);
    EXPECT_EQ(CUT_PLL_UTIL::get_previous_casc_counter(pll, 4), 3);
    EXPECT_EQ(CUT_PLL_UTIL::get_next_casc_counter(pll, 4), -1);
    // A listed counter without values is one the design gives.
    std::vector<int> counters;
    for (const auto &entry : internal.get_counters())
        counters.push_back(entry.first);
    // Counter 24 carries nothing but its number and must still be listed. It is also the highest
    // number the loader accepts.
    EXPECT_EQ(counters, (std::vector<int>{3, 4, 24}));
    // The pair of port and index leads to the counter. Port 112 is written without an index and is
    // found under index 0, while port 22 with index 0 has no entry and gives -1.
    EXPECT_EQ(internal.get_clk_counter(22, 1), 3);
    EXPECT_EQ(internal.get_clk_counter(112, 0), 24);
    EXPECT_EQ(internal.get_clk_counter(22, 0), -1);

    // Real and user external parameters are two sets.
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &real = CUT_PLL_UTIL::get_real_external_parameters(pll);
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &user = CUT_PLL_UTIL::get_user_external_parameters(pll);
    EXPECT_EQ(real.get_vco_multiply_by(), 5);
    EXPECT_EQ(real.get_bandwidth(), 2000000);
    EXPECT_EQ(real.get_bandwidth_type(), 2);
    EXPECT_TRUE(real.is_bandwidth_range_specified());
    EXPECT_FALSE(real.is_only_bandwidth_range_specified());
    // The literal has an f suffix because this value is kept in single precision. 2.5e-7 has no
    // exact binary form, so comparing with the double literal would fail even after a correct
    // load.
    EXPECT_EQ(real.get_tau_zero(), 2.5e-7f);
    EXPECT_EQ(real.get_down_spread(), "0.500 %");
    EXPECT_EQ(real.get_clk_multiply_by(22, 1), 3);
    EXPECT_EQ(real.get_clk_divide_by(22, 1), 2);
    EXPECT_EQ(real.get_clk_phase_shift(22, 1), -125);
    EXPECT_EQ(real.get_clk_duty_cycle(22, 1), 40);
    // The two flags differ by one word in their names. The real set is given the mode and the user
    // set the value, so crossing them anywhere on the way would fail in both sets.
    EXPECT_TRUE(real.get_clk_use_even_counter_mode(22, 1));
    EXPECT_FALSE(real.get_clk_use_even_counter_value(22, 1));
    EXPECT_EQ(real.get_vco_frequency_control(), 0);
    EXPECT_EQ(user.get_vco_frequency_control(), 1);
    // A bandwidth type that is not given reads as -1, not 0, so a design that writes 0 can be told
    // from one that is silent. The VCO control above has no such marker and reads as 0.
    EXPECT_EQ(user.get_bandwidth_type(), -1);
    EXPECT_TRUE(user.get_clk_use_even_counter_value(22, 1));
    EXPECT_FALSE(user.get_clk_use_even_counter_mode(22, 1));

    // Output clocks: the used ones in order; names and periods where given.
    std::vector<CUT_PLL_OUTPUT_CLOCK> clocks(1);
    CUT_PLL_UTIL::get_used_output_clocks_list(pll, clocks);
    // Has to be an ASSERT, because the lines below index both entries.
    ASSERT_EQ(clocks.size(), 2u);
    EXPECT_EQ(clocks[0].port_type, 22);
    EXPECT_EQ(clocks[0].index, 1);
    // Of the three clocks in the design, port 22 with index 0 says used false and is left out. The
    // others omit the member and count as used, and they keep the order of the file.
    EXPECT_EQ(clocks[1].port_type, 350);
    EXPECT_EQ(clocks[1].index, 1);
    EXPECT_EQ(CUT_PLL_UTIL::get_clock_port_name(pll, 22, 1), "clk[1]");
    // Being unused removes a clock from the list above but not its name. A clock without a name
    // gives an empty text.
    EXPECT_EQ(CUT_PLL_UTIL::get_clock_port_name(pll, 22, 0), "clk[0]");
    EXPECT_EQ(CUT_PLL_UTIL::get_clock_port_name(pll, 350, 1), "");
    EXPECT_EQ(CUT_PLL_UTIL::get_real_output_clock_period(pll, 22, 1, 0), 1000);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_output_clock_period(pll, 350, 1, 0), 500);
    // This clock is in the design without a period, so the answer is 0. The loader refuses
    // negative periods, so a positive answer means that one was given.
    EXPECT_EQ(CUT_PLL_UTIL::get_real_output_clock_period(pll, 22, 0, 0), 0);

    // Loop settings by (table, PLL type, value).
    EXPECT_EQ(CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(20, 5, 1), 3);
    EXPECT_EQ(CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(20, 6, 1), -2);
    // A miss answers -1, first for a PLL type that is not listed and then for table 7, which is a
    // valid table without entries here. The loader also accepts negative settings such as the -2
    // above, so a negative answer alone does not mean a miss.
    EXPECT_EQ(CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(20, 5, 0), -1);
    EXPECT_EQ(CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(20, 7, 1), -1);

    // Atom 2 has no record: every answer is the default.
    const CDB_ATOM_NODE *plain = atom(builder, 2);
    ASSERT_NE(plain, nullptr);
    // Asking for the parameters of an atom without a record is allowed and gives a view that reads
    // as defaults, so callers need no check for a record first.
    EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(plain).get_m(), 0);
    EXPECT_EQ(CUT_PLL_UTIL::get_scan_chain(plain), -1);
    EXPECT_FALSE(CUT_PLL_UTIL::is_multiple_pll_types_supported(plain));
    // The list still holds the two clocks of atom 1 from before, so an empty result shows that the
    // query clears it even when there is nothing to add.
    CUT_PLL_UTIL::get_used_output_clocks_list(plain, clocks);
    EXPECT_TRUE(clocks.empty());
}

// The last atom of one load leaves nothing of its record to the next atom.
TEST(LoaderPllData, PllRecordBelongsToItsAtomAlone)
{
    // Atom 1 sets an M value, a PLL type and an output clock; atom 2 sets a scan chain and nothing
    // else. If the loader carried one record over into the next, atom 2 would show 4, 2 and a
    // clock.
    DESIGN_BUILDER builder;
    load_design_text(design_document(R"("atoms": [
        {"id": 1, "type": 738, "pll": {"internal": {"m": 4}, "settings": {"pll_type": 2},
                                       "output_clocks": [{"port": 22}]}},
        {"id": 2, "type": 738, "pll": {"settings": {"scan_chain": 1}}}])"),
                     LABEL, builder);
    const CDB_ATOM_NODE *second = atom(builder, 2);
    EXPECT_EQ(CUT_PLL_UTIL::get_scan_chain(second), 1);
    // Missing settings have different defaults: the PLL type reads as 0, whereas a missing scan
    // chain reads as -1.
    EXPECT_EQ(CUT_PLL_UTIL::get_pll_type(second), 0);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(second).get_m(), 0);
    std::vector<CUT_PLL_OUTPUT_CLOCK> clocks;
    CUT_PLL_UTIL::get_used_output_clocks_list(second, clocks);
    EXPECT_TRUE(clocks.empty());
    // Asked after the second atom on the same vector, to show that atom 1 still has its clock.
    // That clock gives its port alone, so it counts as used and has index 0.
    CUT_PLL_UTIL::get_used_output_clocks_list(atom(builder, 1), clocks);
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_EQ(clocks[0].port_type, 22);
    EXPECT_EQ(clocks[0].index, 0);
}

// An atom may carry a full hierarchy path beside its short name. The path is kept on the instance
// name object, so it is read from there and not from the atom, and the loader refuses a path on an
// atom that has no name.
TEST(LoaderPllData, HierarchyPathBelongsToTheInstanceName)
{
    DESIGN_BUILDER builder;
    load_design_text(design_document(R"("atoms": [
        {"id": 1, "type": 738, "name": "top|pll", "hierarchy_path": "top:t|pll:p"},
        {"id": 2, "type": 738, "name": "top|other"}])"),
                     LABEL, builder);
    const HDB_INSTANCE_NAME *named = atom(builder, 1)->get_instance_name();
    ASSERT_NE(named, nullptr);
    // The short form stays the plain name and is not derived from the full path. The full path can
    // be had from its own getter or through the format argument, and the two have to agree.
    EXPECT_EQ(named->get_short_hpath(), "top|pll");
    EXPECT_EQ(named->get_hierarchy_path(), "top:t|pll:p");
    std::string full;
    named->get_short_hpath(full, HDB_HPATH_FORMAT_FULL);
    EXPECT_EQ(full, "top:t|pll:p");
    // Without one, the full path is the name itself.
    EXPECT_EQ(atom(builder, 2)->get_instance_name()->get_hierarchy_path(), "top|other");
}

namespace
{
// One refused design. The text is a complete document, so a row can be loaded by itself, and the
// place and the message are compared in full: rewording a loader message means changing the rows
// that quote it.
struct BAD_PLL_DATA
{
    // Appears in the test trace to tell which row failed; it takes no part in the comparison.
    const char *name;
    std::string text;
    const char *place; // the JSON path, or the line and column of a syntax error
    std::string message; // the whole message
};

// An atom 1 with the given members after its id and type.
std::string atom_1(const std::string &members)
{
    // Gives the members to an otherwise valid atom, so an error can be put down to them. The atom
    // is the first of its array, hence the paths that start with /atoms/0. The members need no
    // comma at the end and no closing brace. The syntax error rows expect columns 114 and 116,
    // which count the characters written here, so editing this prefix moves those numbers.
    return design_document(R"("atoms": [{"id": 1, "type": 738, "kinds": ["pll"], )" + members +
                           "}]");
}

// Builds the table of refusals, grouped by the part of the design they concern. A missing member
// is placed at the path it would have had, and a duplicate at its later occurrence: of counters 3,
// 2 and 3 the error points to index 2. Where a key has several parts, a row that differs in one
// part stands between the equal ones; the second bandwidth range has mode 3 and so is not the
// duplicate, the third is.
std::vector<BAD_PLL_DATA> bad_pll_data()
{
    // Limits are tried just past their edge. For a time in MHz the largest number is
    // 9223372036854, because one more times a million is 9223372036855000000, above the signed
    // 64-bit maximum of 9223372036854775807. Counters run from 0 to 24, so 25 and -1 are refused,
    // while a next counter may also be -1 for none and fails at -2. The value 1e39 is a valid
    // double but exceeds single precision, whose maximum is about 3.4e38, so it is refused for
    // tau_pole.
    return {
        // Time values.
        {"UnitAboveTheCodes", atom_1(R"("attributes": {"time": {"5": {"number": 1, "unit": 15}}})"),
         "/atoms/0/attributes/time/5/unit", "a time unit of 15 is out of range (2 to 14)"},
        {"UnitBelowTheCodes", atom_1(R"("attributes": {"time": {"5": {"number": 1, "unit": 1}}})"),
         "/atoms/0/attributes/time/5/unit", "a time unit of 1 is out of range (2 to 14)"},
        {"UnitNotAnInteger",
         atom_1(R"("attributes": {"time": {"5": {"number": 1, "unit": "MHz"}}})"),
         "/atoms/0/attributes/time/5/unit", "expected an integer, found a text"},
        {"StorageNumberBeyond64Bits",
         atom_1(R"("attributes": {"time": {"5": {"number": 9223372036855, "unit": 9}}})"),
         "/atoms/0/attributes/time/5/number",
         "9223372036855 MHz is out of range (-9223372036854 to 9223372036854 MHz)"},
        {"StorageNumberBelow64Bits",
         atom_1(R"("attributes": {"time": {"5": {"number": -9223372036855, "unit": 13}}})"),
         "/atoms/0/attributes/time/5/number",
         "-9223372036855 Mbps is out of range (-9223372036854 to 9223372036854 Mbps)"},
        {"NumberBeyond64Bits",
         atom_1(R"("attributes": {"time": {"5": {"number": 9223372036854775808, "unit": 2}}})"),
         "/atoms/0/attributes/time/5/number",
         "9223372036854775808 is out of range (-9223372036854775808 to 9223372036854775807)"},
        {"TimeWithoutNumber", atom_1(R"("attributes": {"time": {"5": {"unit": 9}}})"),
         "/atoms/0/attributes/time/5/number", "missing required member"},
        {"TimeWithoutUnit", atom_1(R"("attributes": {"time": {"5": {"number": 9}}})"),
         "/atoms/0/attributes/time/5/unit", "missing required member"},
        {"TimeWithOtherMember",
         atom_1(R"("attributes": {"time": {"5": {"number": 9, "unit": 9, "precision": 2}}})"),
         "/atoms/0/attributes/time/5/precision", "unknown member"},
        {"TimeAsText", atom_1(R"("attributes": {"time": {"5": "2.5 GHz"}}})"),
         "/atoms/0/attributes/time/5", "expected an integer or an object, found a text"},
        {"TimeWithFraction", atom_1(R"("attributes": {"time": {"5": 2.5}}})"),
         "/atoms/0/attributes/time/5", "expected an integer, found the number 2.5"},
        {"OutputFrequencyUnit",
         atom_1(R"("ffpll": {"output_frequency": {"number": 1, "unit": 0}})"),
         "/atoms/0/ffpll/output_frequency/unit", "a time unit of 0 is out of range (2 to 14)"},

        // Attribute names.
        {"UnknownAttributeName", atom_1(R"("attributes": {"uint": {"X": 1}})"),
         "/atoms/0/attributes/uint/X", "unknown attribute name \"X\""},
        {"NameOfABoolInTheUintMap", atom_1(R"("attributes": {"uint": {"CGA_BOOL_PLL_ENABLE": 1}})"),
         "/atoms/0/attributes/uint/CGA_BOOL_PLL_ENABLE",
         "CGA_BOOL_PLL_ENABLE is not a uint attribute"},
        {"NameOfAUintInTheIntMap", atom_1(R"("attributes": {"int": {"CGA_UINT_CHANNEL_NUM": 1}})"),
         "/atoms/0/attributes/int/CGA_UINT_CHANNEL_NUM",
         "CGA_UINT_CHANNEL_NUM is not an int attribute"},
        {"NameOfAUintInTheTimeMap",
         atom_1(R"("attributes": {"time": {"CGA_UINT_CHANNEL_NUM": 1}})"),
         "/atoms/0/attributes/time/CGA_UINT_CHANNEL_NUM",
         "CGA_UINT_CHANNEL_NUM is not a time attribute"},
        {"NumberAndNameOfOneAttribute",
         atom_1(R"("attributes": {"uint": {"CGA_UINT_CHANNEL_NUM": 2, "39": 1}})"),
         "/atoms/0/attributes/uint/CGA_UINT_CHANNEL_NUM", "attribute 39 is also given as \"39\""},
        {"KeyNeitherNumberNorName", atom_1(R"("attributes": {"bool": {"-x": true}})"),
         "/atoms/0/attributes/bool/-x", "key \"-x\" is not a decimal integer"},

        // Fractional PLL values.
        {"FractionInADivider", atom_1(R"("ffpll": {"m_divider": 2.5})"), "/atoms/0/ffpll/m_divider",
         "expected an integer, found the number 2.5"},
        {"FractionInK", atom_1(R"("ffpll": {"k": 1.5, "denominator": 2})"), "/atoms/0/ffpll/k",
         "expected an integer, found the number 1.5"},
        {"NegativeDenominator", atom_1(R"("ffpll": {"k": 1, "denominator": -2})"),
         "/atoms/0/ffpll/denominator", "-2 is out of range (0 to 18446744073709551615)"},
        {"KWithoutDenominator", atom_1(R"("ffpll": {"k": 1})"), "/atoms/0/ffpll/k",
         "k needs its denominator (denominator)"},
        {"DenominatorWithoutK", atom_1(R"("ffpll": {"denominator": 3})"),
         "/atoms/0/ffpll/denominator", "a denominator needs its k (k)"},
        // A number beyond the doubles is refused by the parser, at its place in the text.
        {"InfiniteDutyCycle", atom_1(R"("ffpll": {"duty_cycle": 1e999})"), "line 1, column 114",
         "number overflow parsing '1e999'"},
        {"InfiniteNegativeFref", atom_1(R"("ffpll": {"min_fref": -2.5E+400})"),
         "line 1, column 116", "number overflow parsing '-2.5E+400'"},
        {"PhaseShiftAsText", atom_1(R"("ffpll": {"phase_shift": "0.5"})"),
         "/atoms/0/ffpll/phase_shift", "expected a number, found a text"},
        {"DutyCycleAsBool", atom_1(R"("ffpll": {"duty_cycle": true})"), "/atoms/0/ffpll/duty_cycle",
         "expected a number, found true"},
        {"IntegerModeAsNumber", atom_1(R"("ffpll": {"integer_mode": 1})"),
         "/atoms/0/ffpll/integer_mode", "expected true or false, found the integer 1"},
        {"UnknownFfpllMember", atom_1(R"("ffpll": {"l_divider": 1})"), "/atoms/0/ffpll/l_divider",
         "unknown member"},

        // PLL sources.
        {"MissingSourceAtom", atom_1(R"("pll_sources": [{"atom": 99}])"),
         "/atoms/0/pll_sources/0/atom", "no atom with id 99"},
        {"SourceNotAPll",
         design_document(R"("atoms": [{"id": 1, "type": 738, "pll_sources": [{"atom": 2}]},
                         {"id": 2, "type": 9001, "kinds": ["lcell"]}])"),
         "/atoms/0/pll_sources/0/atom", "atom 2 is not a PLL (kind pll or hssi_pll)"},
        {"DuplicateSource", design_document(R"("atoms": [{"id": 1, "type": 738, "kinds": ["pll"],
                           "pll_sources": [{"atom": 2}, {"atom": 2, "dedicated": true}]},
                          {"id": 2, "type": 738, "kinds": ["pll"]}])"),
         "/atoms/0/pll_sources/1/atom", "duplicate source atom 2"},
        {"SourceWithoutAtom", atom_1(R"("pll_sources": [{"dedicated": true}])"),
         "/atoms/0/pll_sources/0/atom", "missing required member"},
        {"DedicatedNotBool",
         design_document(
             R"("atoms": [{"id": 1, "type": 738, "pll_sources": [{"atom": 1, "dedicated": 1}]}])"),
         "/atoms/0/pll_sources/0/dedicated", "expected true or false, found the integer 1"},

        // The full hierarchy path of an instance name.
        {"HierarchyPathWithoutName", atom_1(R"("hierarchy_path": "top:t|pll:p")"),
         "/atoms/0/hierarchy_path", "a hierarchy path needs the atom's instance name (name)"},
        {"HierarchyPathNotText", atom_1(R"("name": "top|p", "hierarchy_path": 3)"),
         "/atoms/0/hierarchy_path", "expected a text, found the integer 3"},

        // Enumerated options.
        {"EnumOptionsWithoutName", atom_1(R"("enum_options": {"531": 61})"),
         "/atoms/0/enum_options", "enumerated options need the atom's instance name (name)"},
        {"EnumOptionOfANameTwice",
         design_document(
             R"("atoms": [{"id": 1, "type": 738, "name": "top|p", "enum_options": {"531": 61}},
                          {"id": 2, "type": 738, "name": "top|p", "enum_options": {"531": 62}}])"),
         "/atoms/1/enum_options/531",
         "instance name \"top|p\" holds assignment variable 531 in an earlier atom"},
        {"EnumOptionValueNotInteger", atom_1(R"("name": "top|p", "enum_options": {"531": "On"})"),
         "/atoms/0/enum_options/531", "expected an integer, found a text"},
        {"EnumOptionKeyNotNumber", atom_1(R"("name": "top|p", "enum_options": {"on": 1})"),
         "/atoms/0/enum_options/on", "key \"on\" is not a decimal integer"},

        // Die integers and hard-coded voltages.
        {"DieIntegerNotInteger",
         design_document(R"("device": {"base_family": 8, "die": {"locations":
                [{"location": 40, "ints": {"16": "2"}}]}})"),
         "/device/die/locations/0/ints/16", "expected an integer, found a text"},
        {"DieIntegerKey", design_document(R"("device": {"base_family": 8, "die": {"locations":
                [{"location": 40, "ints": {"CGA_UINT_CHANNEL_NUM": 2}}]}})"),
         "/device/die/locations/0/ints/CGA_UINT_CHANNEL_NUM",
         "key \"CGA_UINT_CHANNEL_NUM\" is not a decimal integer"},
        {"DuplicateHardcodedVoltage",
         design_document(R"("device": {"base_family": 8, "part_info": {"hardcoded_voltages":
                [{"supply": 20, "voltage": 11}, {"supply": 20, "voltage": 12},
                 {"supply": 20, "voltage": 11}]}})"),
         "/device/part_info/hardcoded_voltages/2",
         "duplicate hard-coded voltage (supply 20, voltage 11)"},
        {"HardcodedVoltageWithoutVoltage",
         design_document(R"("device": {"base_family": 8, "part_info": {"hardcoded_voltages":
                [{"supply": 20}]}})"),
         "/device/part_info/hardcoded_voltages/0/voltage", "missing required member"},

        // Bandwidth ranges.
        {"DuplicateRangeKey", design_document(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8, "unit": 2},
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 3, "low": 1, "high": 8, "unit": 2},
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 2, "high": 9, "unit": 1}])"),
         "/pll_bandwidth_ranges/2",
         "duplicate bandwidth range (bandwidth type 0, PLL kind 1, M divider -1, mode 0)"},
        {"LowAboveHigh", design_document(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 8, "high": 1, "unit": 2}])"),
         "/pll_bandwidth_ranges/0/high", "the high bound 1 lies below the low bound 8"},
        {"RangeWithoutUnit", design_document(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8}])"),
         "/pll_bandwidth_ranges/0/unit", "missing required member"},
        {"NegativeLowBound", design_document(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": -1, "high": 8, "unit": 2}])"),
         "/pll_bandwidth_ranges/0/low", "-1 is out of range (0 to 18446744073709551615)"},
        {"UnitBeyond32Bits", design_document(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8, "unit": 2147483648}])"),
         "/pll_bandwidth_ranges/0/unit", "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"RangesNotAnArray", design_document(R"("pll_bandwidth_ranges": {})"),
         "/pll_bandwidth_ranges", "expected an array, found an object"},
        {"UnknownRangeMember",
         design_document(
             R"("pll_bandwidth_ranges": [{"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1,
             "mode": 0, "low": 1, "high": 8, "unit": 2, "mid": 4}])"),
         "/pll_bandwidth_ranges/0/mid", "unknown member"},

        // General PLL records.
        {"UnknownPllMember", atom_1(R"("pll": {"settings": {}, "clocks": []})"),
         "/atoms/0/pll/clocks", "unknown member"},
        {"UnknownSetting", atom_1(R"("pll": {"settings": {"pll_kind": 1}})"),
         "/atoms/0/pll/settings/pll_kind", "unknown member"},
        {"FlagAsNumber", atom_1(R"("pll": {"settings": {"using_reconfig": 1}})"),
         "/atoms/0/pll/settings/using_reconfig", "expected true or false, found the integer 1"},
        {"NumberAsFlag", atom_1(R"("pll": {"settings": {"pll_type": true}})"),
         "/atoms/0/pll/settings/pll_type", "expected an integer, found true"},
        {"TypeBeyond32Bits", atom_1(R"("pll": {"settings": {"pll_type": 2147483648}})"),
         "/atoms/0/pll/settings/pll_type",
         "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"TypeNameNotText", atom_1(R"("pll": {"type_name": 3})"), "/atoms/0/pll/type_name",
         "expected a text, found the integer 3"},
        {"VcoFrequencyAsText", atom_1(R"("pll": {"nominal_vco_frequency": "1 GHz"})"),
         "/atoms/0/pll/nominal_vco_frequency", "expected a number, found a text"},
        {"UnknownInternalValue", atom_1(R"("pll": {"internal": {"k": 1}})"),
         "/atoms/0/pll/internal/k", "unknown member"},
        {"InternalValueWithFraction", atom_1(R"("pll": {"internal": {"m": 1.5}})"),
         "/atoms/0/pll/internal/m", "expected an integer, found the number 1.5"},
        {"CounterAboveTheLast", atom_1(R"("pll": {"internal": {"counters": [{"counter": 25}]}})"),
         "/atoms/0/pll/internal/counters/0/counter", "a counter of 25 is out of range (0 to 24)"},
        {"NegativeCounter", atom_1(R"("pll": {"internal": {"counters": [{"counter": -1}]}})"),
         "/atoms/0/pll/internal/counters/0/counter", "a counter of -1 is out of range (0 to 24)"},
        {"CounterWithoutNumber", atom_1(R"("pll": {"internal": {"counters": [{"mode": 1}]}})"),
         "/atoms/0/pll/internal/counters/0/counter", "missing required member"},
        {"DuplicateCounter",
         atom_1(R"("pll": {"internal": {"counters": [{"counter": 3}, {"counter": 2},
                                                     {"counter": 3, "mode": 1}]}})"),
         "/atoms/0/pll/internal/counters/2/counter", "duplicate counter 3"},
        {"UnknownCounterValue",
         atom_1(R"("pll": {"internal": {"counters": [{"counter": 3, "duty": 1}]}})"),
         "/atoms/0/pll/internal/counters/0/duty", "unknown member"},
        {"CounterValueAsText",
         atom_1(R"("pll": {"internal": {"counters": [{"counter": 3, "is_used": "yes"}]}})"),
         "/atoms/0/pll/internal/counters/0/is_used",
         "expected an integer or true or false, found a text"},
        {"NextCounterBeyondTheLast",
         atom_1(R"("pll": {"internal": {"counters": [{"counter": 3, "next_casc": 25}]}})"),
         "/atoms/0/pll/internal/counters/0/next_casc",
         "a next counter of 25 is out of range (-1 to 24)"},
        {"NextCounterBelowNone",
         atom_1(R"("pll": {"internal": {"counters": [{"counter": 3, "next_casc": -2}]}})"),
         "/atoms/0/pll/internal/counters/0/next_casc",
         "a next counter of -2 is out of range (-1 to 24)"},
        {"ClockCounterBeyondTheLast",
         atom_1(R"("pll": {"internal": {"clock_counters": [{"port": 22, "counter": 30}]}})"),
         "/atoms/0/pll/internal/clock_counters/0/counter",
         "a counter of 30 is out of range (0 to 24)"},
        {"ClockCounterWithoutCounter",
         atom_1(R"("pll": {"internal": {"clock_counters": [{"port": 22, "index": 1}]}})"),
         "/atoms/0/pll/internal/clock_counters/0/counter", "missing required member"},
        {"DuplicateClockCounter",
         atom_1(R"("pll": {"internal": {"clock_counters": [{"port": 22, "counter": 1},
                                                           {"port": 22, "index": 0, "counter": 2}]}})"),
         "/atoms/0/pll/internal/clock_counters/1", "duplicate clock (port 22, index 0)"},
        {"NegativePort",
         atom_1(R"("pll": {"internal": {"clock_counters": [{"port": -1, "counter": 1}]}})"),
         "/atoms/0/pll/internal/clock_counters/0/port",
         "a port of -1 is out of range (0 to 2147483647)"},
        {"IndexBeyond16Bits",
         atom_1(R"("pll": {"real_external": {"clocks": [{"port": 22, "index": 65536}]}})"),
         "/atoms/0/pll/real_external/clocks/0/index",
         "an index of 65536 is out of range (0 to 65535)"},
        {"ClockWithoutPort", atom_1(R"("pll": {"user_external": {"clocks": [{"index": 0}]}})"),
         "/atoms/0/pll/user_external/clocks/0/port", "missing required member"},
        {"DuplicateExternalClock",
         atom_1(R"("pll": {"user_external": {"clocks": [{"port": 22, "index": 1},
                                                        {"port": 22, "index": 1}]}})"),
         "/atoms/0/pll/user_external/clocks/1", "duplicate clock (port 22, index 1)"},
        {"UnknownClockValue",
         atom_1(R"("pll": {"real_external": {"clocks": [{"port": 22, "phase": 1}]}})"),
         "/atoms/0/pll/real_external/clocks/0/phase", "unknown member"},
        {"ClockFactorBeyond32Bits", atom_1(R"("pll": {"real_external": {"clocks": [{"port": 22,
                                                         "multiply_by": 4294967296}]}})"),
         "/atoms/0/pll/real_external/clocks/0/multiply_by",
         "4294967296 is out of range (-2147483648 to 2147483647)"},
        {"UnknownExternalValue", atom_1(R"("pll": {"real_external": {"bandwidth_low": 1}})"),
         "/atoms/0/pll/real_external/bandwidth_low", "unknown member"},
        {"ExternalFlagAsNumber",
         atom_1(R"("pll": {"real_external": {"phase_margin_specified": 0}})"),
         "/atoms/0/pll/real_external/phase_margin_specified",
         "expected true or false, found the integer 0"},
        {"RealBeyondSinglePrecision", atom_1(R"("pll": {"real_external": {"tau_pole": 1e39}})"),
         "/atoms/0/pll/real_external/tau_pole",
         "1e39 is out of range for a single-precision number"},
        {"DownSpreadAsNumber", atom_1(R"("pll": {"real_external": {"down_spread": 0.5}})"),
         "/atoms/0/pll/real_external/down_spread", "expected a text, found the number 0.5"},
        {"ExternalNotAnObject", atom_1(R"("pll": {"user_external": []})"),
         "/atoms/0/pll/user_external", "expected an object, found an array"},
        {"DuplicateOutputClock",
         atom_1(R"("pll": {"output_clocks": [{"port": 22, "index": 1}, {"port": 350},
                                             {"port": 22, "index": 1, "used": false}]})"),
         "/atoms/0/pll/output_clocks/2", "duplicate output clock (port 22, index 1)"},
        {"NegativeOutputPeriod",
         atom_1(R"("pll": {"output_clocks": [{"port": 22, "period": -1}]})"),
         "/atoms/0/pll/output_clocks/0/period",
         "a period of -1 is out of range (0 to 9223372036854775807)"},
        {"UsedNotBool", atom_1(R"("pll": {"output_clocks": [{"port": 22, "used": 1}]})"),
         "/atoms/0/pll/output_clocks/0/used", "expected true or false, found the integer 1"},
        {"UnknownOutputClockMember",
         atom_1(R"("pll": {"output_clocks": [{"port": 22, "counter": 1}]})"),
         "/atoms/0/pll/output_clocks/0/counter", "unknown member"},

        // Loop settings.
        {"LoopSettingTableBelow",
         design_document(
             R"("pll_loop_settings": [{"table": 4, "pll_type": 0, "value": 1, "setting": 0}])"),
         "/pll_loop_settings/0/table", "a setting table of 4 is out of range (5 to 7)"},
        {"LoopSettingTableAbove",
         design_document(
             R"("pll_loop_settings": [{"table": 8, "pll_type": 0, "value": 1, "setting": 0}])"),
         "/pll_loop_settings/0/table", "a setting table of 8 is out of range (5 to 7)"},
        {"DuplicateLoopSetting",
         design_document(
             R"("pll_loop_settings": [{"table": 5, "pll_type": 0, "value": 20, "setting": 1},
                                      {"table": 5, "pll_type": 1, "value": 20, "setting": 1},
                                      {"table": 5, "pll_type": 0, "value": 20, "setting": 2}])"),
         "/pll_loop_settings/2", "duplicate loop setting (table 5, PLL type 0, value 20)"},
        {"LoopSettingWithoutSetting",
         design_document(R"("pll_loop_settings": [{"table": 5, "pll_type": 0, "value": 20}])"),
         "/pll_loop_settings/0/setting", "missing required member"},
        {"UnknownLoopSettingMember",
         design_document(
             R"("pll_loop_settings": [{"table": 5, "pll_type": 0, "value": 20, "setting": 1,
                                       "bits": 2}])"),
         "/pll_loop_settings/0/bits", "unknown member"},
        {"LoopSettingsNotAnArray", design_document(R"("pll_loop_settings": {})"),
         "/pll_loop_settings", "expected an array, found an object"},
    };
}
} // namespace

// Runs the table row by row. To add a refusal, add a row above; this body does not change.
TEST(LoaderPllData, BadValuesAreRefusedWithTheirPlace)
{
    // The vector is returned by value and lives until the loop ends, so the reference to a row
    // stays valid in the body.
    for (const BAD_PLL_DATA &bad : bad_pll_data())
    {
        // The rows share one line of checking code, so without the row's name a failure could not
        // be traced back to its design.
        SCOPED_TRACE(bad.name);
        // The place is either a JSON path or, when the parser itself stops, a line and column.
        // Both go through the same call, so a row does not have to say which kind it is.
        expect_load_error(bad.text, LABEL, bad.place, bad.message);
    }
}

// The atoms a PLL names may come after it, and the connections of the file
// before the atoms: both are resolved once the atoms are read.
TEST(LoaderPllData, SourcesAreResolvedWhereverTheAtomsStand)
{
    DESIGN_BUILDER builder;
    // The connection names atoms 3 and 1 before the reader has seen either, and atom 1 lists atom
    // 3, which stands after it. Atom 1 also lists itself, which the loader accepts: a source must
    // be an existing PLL that is not listed twice, and nothing more.
    load_design_text(design_document(R"("connections": [{"from": [3, 7, 0], "to": [1, 69, 0]}],
               "atoms": [{"id": 1, "type": 738, "kinds": ["pll"],
                          "pll_sources": [{"atom": 3, "dedicated": true}, {"atom": 1}]},
                         {"id": 3, "type": 738, "kinds": ["pll"]}])"),
                     LABEL, builder);
    CDB_ATOM_NODE *pll = atom(builder, 1);
    CDB_ATOM_NODE *source = atom(builder, 3);
    std::vector<CDB_ATOM_NODE *> sources;
    ASSERT_TRUE(CUT_PLL_UTIL::is_pll_cascaded(pll, sources));
    // Both sources arrive in the order of the list, the later atom first and the PLL itself
    // second.
    EXPECT_EQ(sources, (std::vector<CDB_ATOM_NODE *>{source, pll}));
    EXPECT_TRUE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, source));
    // The entry for the PLL itself has no dedicated member and so reads as false, even though the
    // other source of the same PLL is dedicated.
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, pll));
}
