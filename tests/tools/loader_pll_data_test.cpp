// Tests of the design file's PLL and transceiver data: time attributes with a
// unit, attributes named by their constants, the computed values of a
// fractional PLL, PLL cascades, enumerated options of an instance name, die
// integers, hard-coded voltages and the bandwidth ranges reach the host's
// answers; bad values of them are refused with their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/hdb.h"

namespace
{
const char *const LABEL = "pll.json";

std::string doc(const std::string &members)
{
    return std::string("{\"format\": \"panelworks-design/1\", ") + members + "}";
}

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

CDB_ATOM_NODE *atom(const DESIGN_BUILDER &builder, uint32_t id)
{
    return builder.netlist().find_atom(id);
}
} // namespace

TEST(LoaderPllData, TimeAttributesKeepTheirStorageNumberAndUnit)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    ASSERT_NE(pll, nullptr);
    struct TIME_CASE
    {
        int attribute;
        int64_t storage;
        int unit;
    };
    const TIME_CASE cases[] = {
        {5, 2500000000, BIG_TIME::TU_MHZ},              // 2500 MHz in hertz
        {CGA_TIME_DATA_RATE, 3125000000, BIG_TIME::TU_MBPS}, // given by its name
        {CGA_TIME_VCO_FREQUENCY, -7000, BIG_TIME::TU_NS},
        {60, 400, BIG_TIME::TU_PS}, // a plain storage number is picoseconds
    };
    for (const TIME_CASE &c : cases)
    {
        SCOPED_TRACE(c.attribute);
        BIG_TIME time(123, BIG_TIME::TU_GHZ);
        ASSERT_TRUE(cga_current_interface()->get_time_data(pll, c.attribute, &time));
        EXPECT_EQ(time.get_storage_number(), c.storage);
        EXPECT_EQ(time.get_time_unit(), c.unit);
        int64_t storage = 0;
        ASSERT_TRUE(cga_current_interface()->get_time_data(pll, c.attribute, storage));
        EXPECT_EQ(storage, c.storage);
    }
    BIG_TIME absent;
    EXPECT_FALSE(cga_current_interface()->get_time_data(pll, 8, &absent));

    // Attributes named by their constants are those numbers.
    uint32_t channel = 0;
    EXPECT_TRUE(cga_current_interface()->get_uint_data(pll, 39, &channel));
    EXPECT_EQ(channel, 3u);
    EXPECT_TRUE(cut_cga_get_bool_data(pll, 514, false));
}

TEST(LoaderPllData, FractionalPllValuesAnswerTheirQueries)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    ASSERT_NE(pll, nullptr);

    BIG_TIME frequency;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_output_frequency(pll, &frequency));
    EXPECT_EQ(frequency.get_storage_number(), 125000);
    EXPECT_EQ(frequency.get_time_unit(), BIG_TIME::TU_KHZ);
    bool integer_mode = true;
    ASSERT_TRUE(CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(pll, &integer_mode));
    EXPECT_FALSE(integer_mode);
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
    EXPECT_EQ(duty, 0.5);
    EXPECT_EQ(phase, -0.125);
    EXPECT_EQ(min_fref, 5000000.0);
    EXPECT_EQ(max_fref, 800000000.0);

    // Atom 2 gives only its output frequency, as a plain storage number; every
    // other query stays unanswered and leaves its output alone.
    const CDB_ATOM_NODE *other = atom(builder, 2);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_output_frequency(other, &frequency));
    EXPECT_EQ(frequency.get_storage_number(), 400);
    EXPECT_EQ(frequency.get_time_unit(), BIG_TIME::TU_PS);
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

TEST(LoaderPllData, CascadesKeepTheirOrderAndPaths)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);
    CDB_ATOM_NODE *pll = atom(builder, 1);
    CDB_ATOM_NODE *plain = atom(builder, 2);
    CDB_ATOM_NODE *hssi = atom(builder, 3);
    ASSERT_TRUE(pll && plain && hssi);
    std::vector<CDB_ATOM_NODE *> sources{pll};
    ASSERT_TRUE(CUT_PLL_UTIL::is_pll_cascaded(pll, sources));
    EXPECT_EQ(sources, (std::vector<CDB_ATOM_NODE *>{hssi, plain}));
    EXPECT_TRUE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, hssi));
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, plain));
    std::vector<CDB_ATOM_NODE *> none;
    EXPECT_FALSE(CUT_PLL_UTIL::is_pll_cascaded(plain, none));
    EXPECT_FALSE(CUT_PLL_UTIL::is_pll_cascaded(hssi, none));

    // The companion facts are ordinary facts naming atoms by id.
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(pll), plain);
    EXPECT_EQ(CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(pll), hssi);
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(pll), plain);
    EXPECT_EQ(CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(pll), nullptr);
}

TEST(LoaderPllData, OptionsDieIntegersVoltagesAndRangesReachTheHost)
{
    DESIGN_BUILDER builder;
    load_design_text(PLL_DESIGN, LABEL, builder);

    // Enumerated options held by the atom's instance name.
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    ASSERT_NE(pll, nullptr);
    const HDB_ENUM_OPTION *option = HDB_ENUM_OPTION::get_enum_option(pll->get_instance_name(), 531);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->get_value(), 61);
    option = HDB_ENUM_OPTION::get_enum_option(pll->get_instance_name(), 600);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->get_value(), -4);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(pll->get_instance_name(), 532), nullptr);
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(atom(builder, 2)->get_instance_name(), 531),
              nullptr);

    // Die integers of a location, beside its location items.
    const DEV_DIE_INFO *die = DMGR_UTILITY::get_current_device()->get_die_info();
    ASSERT_NE(die, nullptr);
    int value = -1;
    ASSERT_TRUE(die->get_int_data(40, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(die->get_int_data(40, DEV_DIE_INFO_INT_QUAD_NUM, &value));
    EXPECT_EQ(value, 3);
    ASSERT_TRUE(die->get_int_data(41, DEV_DIE_INFO_INT_MEMORY_LAB_ID, &value));
    EXPECT_EQ(value, 7);
    value = -1;
    EXPECT_FALSE(die->get_int_data(40, DEV_DIE_INFO_INT_MEMORY_LAB_ID, &value));
    EXPECT_FALSE(die->get_int_data(42, DEV_DIE_INFO_INT_QUAD_NUM, &value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(die->get_location_index_item(40, 13), 1);

    // Hard-coded voltages of the part, pair by pair.
    const CUT_CORVANEV_HSSI_PMA_UTIL *pma = CUT_CORVANEV_HSSI_PMA_UTIL::get_util();
    ASSERT_NE(pma, nullptr);
    EXPECT_TRUE(pma->is_hardcoded_voltage_value_supported_by_part(20, 11));
    EXPECT_TRUE(pma->is_hardcoded_voltage_value_supported_by_part(21, 12));
    EXPECT_FALSE(pma->is_hardcoded_voltage_value_supported_by_part(20, 12));
    EXPECT_FALSE(pma->is_hardcoded_voltage_value_supported_by_part(21, 11));

    // Bandwidth ranges by their four numbers; another set leaves the range alone.
    PLL_FREQ_RANGE range;
    ASSERT_TRUE(pll_get_freq_range_for_bandwidth_type(0, 1, -1, 0, &range));
    EXPECT_EQ(range.low, 1u);
    EXPECT_EQ(range.high, 8u);
    EXPECT_EQ(range.unit, 2);
    ASSERT_TRUE(pll_get_freq_range_for_bandwidth_type(2, 6, 40, 3, &range));
    EXPECT_EQ(range.low, UINT64_MAX);
    EXPECT_EQ(range.high, UINT64_MAX);
    EXPECT_EQ(range.unit, -5);
    EXPECT_FALSE(pll_get_freq_range_for_bandwidth_type(2, 6, 40, 0, &range));
    EXPECT_FALSE(pll_get_freq_range_for_bandwidth_type(0, 1, 40, 0, &range));
    EXPECT_EQ(range.low, UINT64_MAX);
    EXPECT_EQ(range.unit, -5);
}

TEST(LoaderPllData, NumbersTooSmallForADoubleAreZero)
{
    DESIGN_BUILDER builder;
    // 1e-400, and -1e-401 written without an exponent.
    const std::string tiny = "-0." + std::string(400, '0') + "1";
    load_design_text(doc(R"("atoms": [{"id": 1, "type": 738, "ffpll": {"duty_cycle": 1e-400, )"
                         R"("phase_shift": )" +
                         tiny + R"(, "max_fref": 12345678901234567890123}}])"),
                     LABEL, builder);
    const CDB_ATOM_NODE *pll = atom(builder, 1);
    double duty = 1;
    double phase = 1;
    double max_fref = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(pll, &duty, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(pll, &phase, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_max_fref(pll, &max_fref));
    EXPECT_EQ(duty, 0.0);
    EXPECT_EQ(phase, 0.0);
    EXPECT_EQ(max_fref, 12345678901234567890123.0);
}

namespace
{
struct BAD_PLL_DATA
{
    const char *name;
    std::string text;
    const char *place; // the JSON path, or the line and column of a syntax error
    std::string message; // the whole message
};

// An atom 1 with the given members after its id and type.
std::string atom_1(const std::string &members)
{
    return doc(R"("atoms": [{"id": 1, "type": 738, "kinds": ["pll"], )" + members + "}]");
}

std::vector<BAD_PLL_DATA> bad_pll_data()
{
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
        {"NameOfABoolInTheUintMap",
         atom_1(R"("attributes": {"uint": {"CGA_BOOL_PLL_ENABLE": 1}})"),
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
        {"DutyCycleAsBool", atom_1(R"("ffpll": {"duty_cycle": true})"),
         "/atoms/0/ffpll/duty_cycle", "expected a number, found true"},
        {"IntegerModeAsNumber", atom_1(R"("ffpll": {"integer_mode": 1})"),
         "/atoms/0/ffpll/integer_mode", "expected true or false, found the integer 1"},
        {"UnknownFfpllMember", atom_1(R"("ffpll": {"l_divider": 1})"),
         "/atoms/0/ffpll/l_divider", "unknown member"},

        // PLL sources.
        {"MissingSourceAtom", atom_1(R"("pll_sources": [{"atom": 99}])"),
         "/atoms/0/pll_sources/0/atom", "no atom with id 99"},
        {"SourceNotAPll",
         doc(R"("atoms": [{"id": 1, "type": 738, "pll_sources": [{"atom": 2}]},
                         {"id": 2, "type": 9001, "kinds": ["lcell"]}])"),
         "/atoms/0/pll_sources/0/atom", "atom 2 is not a PLL (kind pll or hssi_pll)"},
        {"DuplicateSource",
         doc(R"("atoms": [{"id": 1, "type": 738, "kinds": ["pll"],
                           "pll_sources": [{"atom": 2}, {"atom": 2, "dedicated": true}]},
                          {"id": 2, "type": 738, "kinds": ["pll"]}])"),
         "/atoms/0/pll_sources/1/atom", "duplicate source atom 2"},
        {"SourceWithoutAtom", atom_1(R"("pll_sources": [{"dedicated": true}])"),
         "/atoms/0/pll_sources/0/atom", "missing required member"},
        {"DedicatedNotBool",
         doc(R"("atoms": [{"id": 1, "type": 738, "pll_sources": [{"atom": 1, "dedicated": 1}]}])"),
         "/atoms/0/pll_sources/0/dedicated", "expected true or false, found the integer 1"},

        // Enumerated options.
        {"EnumOptionsWithoutName", atom_1(R"("enum_options": {"531": 61})"),
         "/atoms/0/enum_options", "enumerated options need the atom's instance name (name)"},
        {"EnumOptionOfANameTwice",
         doc(R"("atoms": [{"id": 1, "type": 738, "name": "top|p", "enum_options": {"531": 61}},
                          {"id": 2, "type": 738, "name": "top|p", "enum_options": {"531": 62}}])"),
         "/atoms/1/enum_options/531",
         "instance name \"top|p\" holds assignment variable 531 in an earlier atom"},
        {"EnumOptionValueNotInteger",
         atom_1(R"("name": "top|p", "enum_options": {"531": "On"})"), "/atoms/0/enum_options/531",
         "expected an integer, found a text"},
        {"EnumOptionKeyNotNumber", atom_1(R"("name": "top|p", "enum_options": {"on": 1})"),
         "/atoms/0/enum_options/on", "key \"on\" is not a decimal integer"},

        // Die integers and hard-coded voltages.
        {"DieIntegerNotInteger",
         doc(R"("device": {"base_family": 8, "die": {"locations":
                [{"location": 40, "ints": {"16": "2"}}]}})"),
         "/device/die/locations/0/ints/16", "expected an integer, found a text"},
        {"DieIntegerKey",
         doc(R"("device": {"base_family": 8, "die": {"locations":
                [{"location": 40, "ints": {"CGA_UINT_CHANNEL_NUM": 2}}]}})"),
         "/device/die/locations/0/ints/CGA_UINT_CHANNEL_NUM",
         "key \"CGA_UINT_CHANNEL_NUM\" is not a decimal integer"},
        {"DuplicateHardcodedVoltage",
         doc(R"("device": {"base_family": 8, "part_info": {"hardcoded_voltages":
                [{"supply": 20, "voltage": 11}, {"supply": 20, "voltage": 12},
                 {"supply": 20, "voltage": 11}]}})"),
         "/device/part_info/hardcoded_voltages/2",
         "duplicate hard-coded voltage (supply 20, voltage 11)"},
        {"HardcodedVoltageWithoutVoltage",
         doc(R"("device": {"base_family": 8, "part_info": {"hardcoded_voltages":
                [{"supply": 20}]}})"),
         "/device/part_info/hardcoded_voltages/0/voltage", "missing required member"},

        // Bandwidth ranges.
        {"DuplicateRangeKey",
         doc(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8, "unit": 2},
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 3, "low": 1, "high": 8, "unit": 2},
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 2, "high": 9, "unit": 1}])"),
         "/pll_bandwidth_ranges/2",
         "duplicate bandwidth range (bandwidth type 0, PLL kind 1, M divider -1, mode 0)"},
        {"LowAboveHigh",
         doc(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 8, "high": 1, "unit": 2}])"),
         "/pll_bandwidth_ranges/0/high", "the high bound 1 lies below the low bound 8"},
        {"RangeWithoutUnit",
         doc(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8}])"),
         "/pll_bandwidth_ranges/0/unit", "missing required member"},
        {"NegativeLowBound",
         doc(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": -1, "high": 8, "unit": 2}])"),
         "/pll_bandwidth_ranges/0/low", "-1 is out of range (0 to 18446744073709551615)"},
        {"UnitBeyond32Bits",
         doc(R"("pll_bandwidth_ranges": [
             {"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1, "mode": 0, "low": 1, "high": 8, "unit": 2147483648}])"),
         "/pll_bandwidth_ranges/0/unit", "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"RangesNotAnArray", doc(R"("pll_bandwidth_ranges": {})"), "/pll_bandwidth_ranges",
         "expected an array, found an object"},
        {"UnknownRangeMember",
         doc(R"("pll_bandwidth_ranges": [{"bandwidth_type": 0, "pll_kind": 1, "m_divider": -1,
             "mode": 0, "low": 1, "high": 8, "unit": 2, "mid": 4}])"),
         "/pll_bandwidth_ranges/0/mid", "unknown member"},
    };
}
} // namespace

TEST(LoaderPllData, BadValuesAreRefusedWithTheirPlace)
{
    for (const BAD_PLL_DATA &bad : bad_pll_data())
    {
        SCOPED_TRACE(bad.name);
        DESIGN_BUILDER builder;
        try
        {
            load_design_text(bad.text, LABEL, builder);
            ADD_FAILURE() << "no error";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            EXPECT_EQ(std::string(error.what()),
                      std::string(LABEL) + ": " + bad.place + ": " + bad.message);
        }
    }
}

// The atoms a PLL names may come after it, and the connections of the file
// before the atoms: both are resolved once the atoms are read.
TEST(LoaderPllData, SourcesAreResolvedWhereverTheAtomsStand)
{
    DESIGN_BUILDER builder;
    load_design_text(
        doc(R"("connections": [{"from": [3, 7, 0], "to": [1, 69, 0]}],
               "atoms": [{"id": 1, "type": 738, "kinds": ["pll"],
                          "pll_sources": [{"atom": 3, "dedicated": true}, {"atom": 1}]},
                         {"id": 3, "type": 738, "kinds": ["pll"]}])"),
        LABEL, builder);
    CDB_ATOM_NODE *pll = atom(builder, 1);
    CDB_ATOM_NODE *source = atom(builder, 3);
    std::vector<CDB_ATOM_NODE *> sources;
    ASSERT_TRUE(CUT_PLL_UTIL::is_pll_cascaded(pll, sources));
    EXPECT_EQ(sources, (std::vector<CDB_ATOM_NODE *>{source, pll}));
    EXPECT_TRUE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, source));
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, pll));
}
