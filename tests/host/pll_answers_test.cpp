// The transceiver and PLL answers of the stand-in platform: the attribute
// table, time attributes with their unit, enumeration texts (design, then
// built-in table, then number), transceiver companions, die integers,
// PLL cascades, fractional-PLL values, bandwidth ranges, hard-coded supply
// voltages and enumerated assignments.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/acf.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/hdb.h"
#include "host/host_dump.h"
#include "host/services.h"

namespace
{

constexpr int PMA = 900; // atom types of our own; the answers do not depend on them
constexpr int PLL = 901;

// ---- the attribute table ---------------------------------------------------------

struct TABLE_ENTRY
{
    CGA_ATTRIBUTE_KIND_ENUM kind;
    const char *name;
    int number;
    const char *value_type;
};

// Each CGA_ATTRIBUTE line of the .def file becomes one initializer here: the kind is pasted onto
// CGA_KIND_ and the name is turned into a string. The table therefore grows with the .def file,
// and a new attribute comes under the checks below without an edit here.
const TABLE_ENTRY TABLE[] = {
#define CGA_ATTRIBUTE(kind, name, number, value_type) {CGA_KIND_##kind, #name, number, value_type},
#include "host/cga_attributes.def"
#undef CGA_ATTRIBUTE
};

TEST(CgaAttributeTable, NumbersAreUniqueWithinAKindAndNamesRoundTrip)
{
    // The kind is part of this key because two kinds may use the same number. Names get a plain
    // set over the whole table, since cga_find_attribute takes a name alone and must be able to
    // tell the kind from it.
    std::set<std::pair<int, int>> numbers;
    std::set<std::string> names;
    for (const TABLE_ENTRY &entry : TABLE)
    {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(numbers.insert({entry.kind, entry.number}).second)
            << "number " << entry.number << " is used twice in one kind";
        EXPECT_TRUE(names.insert(entry.name).second) << "name used twice";
        EXPECT_EQ(cga_attribute_name(entry.kind, entry.number), entry.name);
        CGA_ATTRIBUTE_KIND_ENUM kind = CGA_KIND_BIT_VECTOR;
        int number = -1;
        // The lookup has to give back both kind and number. ASSERT_TRUE leaves the whole test on a
        // failed lookup, so the two comparisons after it do not run on the seed values.
        ASSERT_TRUE(cga_find_attribute(entry.name, kind, number));
        EXPECT_EQ(kind, entry.kind);
        EXPECT_EQ(number, entry.number);
    }
    EXPECT_EQ(cga_attribute_name(CGA_KIND_UINT, CGA_UINT_CHANNEL_NUM), "CGA_UINT_CHANNEL_NUM");
    EXPECT_EQ(cga_attribute_name(CGA_KIND_UINT, 999999), "");
    CGA_ATTRIBUTE_KIND_ENUM kind = CGA_KIND_BOOL;
    int number = 7;
    // A failed lookup must leave the caller's number as it was, which the seed 7 shows.
    EXPECT_FALSE(cga_find_attribute("CGA_UINT_NO_SUCH_THING", kind, number));
    EXPECT_EQ(number, 7);
}

TEST(CgaAttributeTable, EnumerationValueTypes)
{
    EXPECT_EQ(cga_enum_value_type(CGA_ENUM_PLL_TYPE), "CDB_PLL_TYPE_ENUM");
    // Without a value type, the attribute's own name names its texts.
    EXPECT_EQ(cga_enum_value_type(CGA_ENUM_PM_RX_SD_TERM_SEL), "CGA_ENUM_PM_RX_SD_TERM_SEL");
    EXPECT_EQ(cga_enum_value_type(999999), "");
}

// ---- attribute reads -----------------------------------------------------------

TEST(CgaReads, TimeAttributesKeepTheirUnit)
{
    DESIGN_BUILDER design;
    design.atom(1, PLL);
    // BIG_TIME scales to the base unit when it is built and keeps the unit beside the number: 2500
    // MHz is stored as 2500000000 and 3125 Mbps as 3125000000. The last attribute goes in as a
    // bare integer with no unit, and the period reads below depend on that.
    design.time_attribute(1, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, BIG_TIME(2500, BIG_TIME::TU_MHZ))
        .time_attribute(1, CGA_TIME_DATA_RATE, BIG_TIME(3125, BIG_TIME::TU_MBPS))
        .attribute(1, HOST_ATTR_TIME, CGA_TIME_VCO_FREQUENCY, 400); // a plain period

    const CGA_INTERFACE *cga = cga_current_interface();
    const CDB_ATOM_NODE *atom = &design.find_atom(1);
    BIG_TIME frequency;
    ASSERT_TRUE(cga->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, &frequency));
    EXPECT_EQ(frequency.get_storage_number(), 2500000000LL);
    EXPECT_EQ(frequency.get_time_unit(), BIG_TIME::TU_MHZ);
    // With no unit argument the text uses the unit the value was built with, here MHz with two
    // decimals.
    EXPECT_EQ(frequency.to_string(2), "2500.00 MHz");

    BIG_TIME rate;
    ASSERT_TRUE(cga->get_time_data(atom, CGA_TIME_DATA_RATE, &rate));
    EXPECT_EQ(rate.to_string(BIG_TIME::TU_MBPS, 2, true), "3125.00 Mbps");

    BIG_TIME period;
    ASSERT_TRUE(cga->get_time_data(atom, CGA_TIME_VCO_FREQUENCY, &period));
    EXPECT_EQ(period.get_storage_number(), 400);
    // An attribute stored without a unit reads back in picoseconds.
    EXPECT_EQ(period.get_time_unit(), BIG_TIME::TU_PS);
    // Asking for a frequency unit on a period inverts it: 1 / 400 ps is 2.5 GHz, printed as 2500
    // MHz with no decimals.
    EXPECT_EQ(period.to_string(BIG_TIME::TU_MHZ, 0, true), "2500 MHz");
    // The integer form still reads the storage number.
    int64_t storage = 0;
    // This overload takes an integer by reference and drops the unit, so a caller sees 3125 Mbps
    // as 3125000000 and has to know for itself that this is a rate and not a period.
    ASSERT_TRUE(cga->get_time_data(atom, CGA_TIME_DATA_RATE, storage));
    EXPECT_EQ(storage, 3125000000LL);

    // Absent, or no atom: false and the value left alone.
    BIG_TIME untouched(77, BIG_TIME::TU_KHZ);
    EXPECT_FALSE(cga->get_time_data(atom, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, &untouched));
    EXPECT_FALSE(cga->get_time_data(nullptr, CGA_TIME_DATA_RATE, &untouched));
    // 77 kHz is held as 77000, so both the number and the unit show that neither failed read wrote
    // to the value.
    EXPECT_EQ(untouched.get_storage_number(), 77000);
    EXPECT_EQ(untouched.get_time_unit(), BIG_TIME::TU_KHZ);

    // The dump shows the unit of a time that is not a plain period.
    const std::string dump = host_dump_model();
    EXPECT_NE(dump.find(" attribute time " + std::to_string(CGA_TIME_DATA_RATE) +
                        " 3125000000 unit 13\n"),
              std::string::npos)
        << dump;
    // The line break directly after 400 matters: it proves that no unit is written for a plain
    // period.
    EXPECT_NE(dump.find(" attribute time " + std::to_string(CGA_TIME_VCO_FREQUENCY) + " 400\n"),
              std::string::npos);

    // A period given as a BIG_TIME is the same design as the plain number.
    design.time_attribute(1, CGA_TIME_VCO_FREQUENCY, BIG_TIME(400));
    // Comparing the whole dump also shows that setting the same attribute again replaces the
    // earlier entry. A second entry for it, or a unit written for picoseconds, would change the
    // text.
    EXPECT_EQ(host_dump_model(), dump);
    ASSERT_TRUE(cga->get_time_data(atom, CGA_TIME_VCO_FREQUENCY, &period));
    EXPECT_EQ(period.get_time_unit(), BIG_TIME::TU_PS);
}

TEST(CgaReads, BoolWithDefault)
{
    DESIGN_BUILDER design;
    design.atom(1, PMA);
    design.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, 0);
    const CDB_ATOM_NODE *atom = &design.find_atom(1);
    // The default is the opposite of the stored value in both reads, so the answer can have come
    // only from the attribute.
    EXPECT_FALSE(cut_cga_get_bool_data(atom, CGA_BOOL_ENABLE_LOCAL_DIVIDER, true));
    design.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, 1);
    EXPECT_TRUE(cut_cga_get_bool_data(atom, CGA_BOOL_ENABLE_LOCAL_DIVIDER, false));
    // Absent, as another kind, or no atom: the default.
    design.attribute(1, HOST_ATTR_UINT, CGA_BOOL_RUN_LENGTH_ENABLE, 1);
    // Both defaults are tried because a function that returned a fixed value would pass with one
    // of them. The attribute exists here as an unsigned integer under the same number, which must
    // not count as a bool.
    for (bool fallback : {false, true})
    {
        EXPECT_EQ(cut_cga_get_bool_data(atom, CGA_BOOL_RUN_LENGTH_ENABLE, fallback), fallback);
        EXPECT_EQ(cut_cga_get_bool_data(nullptr, CGA_BOOL_ENABLE_LOCAL_DIVIDER, fallback),
                  fallback);
    }
}

// ---- enumeration texts ---------------------------------------------------------

TEST(EnumerationTexts, DesignThenBuiltInThenNumber)
{
    DESIGN_BUILDER design;
    // Built-in texts, with and without a user text.
    const std::string built_in = astr_get_user_string("CDB_PLL_TYPE_ENUM", 1);
    EXPECT_FALSE(built_in.empty());
    // The number itself is the last resort for a missing text, so a text that differs from "1" is
    // what shows that the built-in table answered.
    EXPECT_NE(built_in, "1");
    EXPECT_TRUE(astr_has_user_string("CDB_PLL_TYPE_ENUM", 1));
    // Value 99 separates the two kinds of text: having a debug text does not make it count as
    // having a user text, and the user string falls back to the number and not to the debug text.
    EXPECT_FALSE(astr_has_user_string("CDB_PLL_TYPE_ENUM", 99)); // debug text only
    EXPECT_EQ(astr_get_user_string("CDB_PLL_TYPE_ENUM", 99), "99");
    EXPECT_EQ(astr_get_debug_string("CDB_PLL_TYPE_ENUM", 99), "reserved_pll_kind");
    // Neither: the number.
    EXPECT_FALSE(astr_has_user_string("CDB_PLL_TYPE_ENUM", 12345));
    EXPECT_EQ(astr_get_user_string("CDB_PLL_TYPE_ENUM", 12345), "12345");
    EXPECT_EQ(astr_get_debug_string("CDB_PLL_TYPE_ENUM", 12345), "12345");

    // The design's texts come first.
    design.enum_text("CDB_PLL_TYPE_ENUM", 1, "Quick")
        .enum_text("CDB_PLL_TYPE_ENUM.debug", 1, "quick_dbg")
        .enum_text("CDB_PLL_TYPE_ENUM", 12345, "Designed");
    // User and debug texts are overridden separately, the debug one through the same domain name
    // with ".debug" added. Value 12345 had no text at all before, so a design can also add texts
    // and not just replace built-in ones.
    EXPECT_EQ(astr_get_user_string("CDB_PLL_TYPE_ENUM", 1), "Quick");
    EXPECT_EQ(astr_get_debug_string("CDB_PLL_TYPE_ENUM", 1), "quick_dbg");
    EXPECT_TRUE(astr_has_user_string("CDB_PLL_TYPE_ENUM", 12345));
    EXPECT_EQ(astr_get_user_string("CDB_PLL_TYPE_ENUM", 12345), "Designed");

    // The typed overloads find their own type's texts.
    ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> holder;
    holder = 1;
    // get_value() returns the enumeration type and not an int, and that type selects the domain.
    // No domain name is passed, so the overload must arrive at "CDB_PLL_TYPE_ENUM" to find
    // "Quick".
    EXPECT_EQ(astr_get_user_string(holder.get_value()), "Quick");
    ZTL_ENUM_TYPE<CDB_PLL_BANDWIDTH_TYPE_ENUM> bandwidth;
    bandwidth = 3;
    design.enum_text("CDB_PLL_BANDWIDTH_TYPE_ENUM", 3, "Wide");
    // The text was added after the value was set, so it is looked up at the time of the call.
    // Value 3 of this type must not be searched for among the PLL type texts.
    EXPECT_EQ(astr_get_user_string(bandwidth.get_value()), "Wide");
}

TEST(EnumerationTexts, TypesOtherCodeShowsByNumberHaveNoBuiltInText)
{
    DESIGN_BUILDER design;
    for (int value = 0; value < 8; ++value)
    {
        // Giving either of these types a built-in text for one of the values 0 to 7 makes this
        // fail. Such a text would change what code that prints them by number shows.
        EXPECT_EQ(astr_get_user_string("CDB_OCT_TYPE_ENUM", value), std::to_string(value));
        EXPECT_EQ(astr_get_user_string("CDB_CLOCK_DUTY_CYCLE_DEPENDENCE_ENUM", value),
                  std::to_string(value));
    }
}

TEST(EnumerationTexts, AttributeValues)
{
    DESIGN_BUILDER design;
    std::string text = "kept";
    // A typed attribute: its type's texts; the attribute's own domain first.
    design.enum_text("CDB_PLL_TYPE_ENUM", 2, "Typed")
        .enum_text("CDB_PLL_TYPE_ENUM.debug", 2, "typed_dbg");
    // The attribute has a value type, so the texts registered under "CDB_PLL_TYPE_ENUM" answer for
    // it as long as nothing is registered for the attribute itself.
    ASSERT_TRUE(astr_get_enum_data_user_string(CGA_ENUM_PLL_TYPE, 2, text));
    EXPECT_EQ(text, "Typed");
    astr_get_enum_data_debug_string(CGA_ENUM_PLL_TYPE, 2, text);
    EXPECT_EQ(text, "typed_dbg");
    // The attribute's own domain is "cga_enum." followed by its number. Texts there win over those
    // of the value type, which lets a design word one attribute differently without touching
    // others of the same type.
    const std::string domain = "cga_enum." + std::to_string(CGA_ENUM_PLL_TYPE);
    design.enum_text(domain, 2, "By attribute").enum_text(domain + ".debug", 2, "attr_dbg");
    ASSERT_TRUE(astr_get_enum_data_user_string(CGA_ENUM_PLL_TYPE, 2, text));
    EXPECT_EQ(text, "By attribute");
    astr_get_enum_data_debug_string(CGA_ENUM_PLL_TYPE, 2, text);
    EXPECT_EQ(text, "attr_dbg");
    // The built-in text of the type.
    ASSERT_TRUE(astr_get_enum_data_user_string(CGA_ENUM_PLL_TYPE, 0, text));
    // Value 0 has no design text in either domain, so the search goes on to the built-in table.
    // The ASSERT before this matters: astr_get_user_string would also return something, the
    // number, if no text existed.
    EXPECT_EQ(text, astr_get_user_string("CDB_PLL_TYPE_ENUM", 0));

    // An attribute without a value type: texts under its own name.
    ASSERT_TRUE(astr_get_enum_data_user_string(CGA_ENUM_PM_RX_SD_TERM_SEL, 1, text));
    EXPECT_EQ(text, astr_get_user_string("CGA_ENUM_PM_RX_SD_TERM_SEL", 1));
    // A text equal to "1" would mean the number fallback had been taken and not the table's entry
    // for the attribute's name.
    EXPECT_NE(text, "1");
    // A debug text without a user text: no user text, and the debug text.
    text = "kept";
    // The user form reports a missing text by returning false and does not substitute the debug
    // text, so a caller can choose its own wording.
    EXPECT_FALSE(astr_get_enum_data_user_string(CGA_ENUM_PM_RX_SD_TERM_SEL, 7, text));
    EXPECT_EQ(text, "kept");
    astr_get_enum_data_debug_string(CGA_ENUM_PM_RX_SD_TERM_SEL, 7, text);
    EXPECT_EQ(text, "termination_test_setting");

    // Neither design nor table: false with the text alone; the debug text is the number.
    text = "kept";
    // Unlike astr_get_user_string, which turns an unknown value into its number, this function
    // returns false and writes nothing. Callers must test the result before they use the text.
    EXPECT_FALSE(astr_get_enum_data_user_string(CGA_ENUM_PLL_TYPE, 4321, text));
    EXPECT_FALSE(astr_get_enum_data_user_string(999999, 0, text));
    EXPECT_EQ(text, "kept");
    // The debug form has no result to test, so it has to write something even for an unknown
    // attribute: the value 5 comes out as "5".
    astr_get_enum_data_debug_string(999999, 5, text);
    EXPECT_EQ(text, "5");
    // An attribute the table does not name still finds the design's texts.
    design.enum_text("cga_enum.67", 1, "Coupled");
    // The design's domain is formed from the number alone, so this works without a table entry to
    // supply a name or value type.
    ASSERT_TRUE(astr_get_enum_data_user_string(67, 1, text));
    EXPECT_EQ(text, "Coupled");
}

// ---- transceiver companions and PMA answers ------------------------------------

TEST(TransceiverCompanions, FactsNameTheCompanions)
{
    DESIGN_BUILDER design;
    design.atom(1, PMA); // receiver PMA
    design.atom(2, PMA); // transmitter PMA
    design.atom(10, PLL);
    design.atom(11, PLL);
    design.atom(12, PLL);
    design.atom(13, PMA);
    design.atom(14, PMA);
    // A fact ties one atom to another by id. CUT_FACT_PCS serves receiver and transmitter alike,
    // and CUT_FACT_CLOCK_DIVIDER serves both the transmitter PMA and the CMU PLL; which companion
    // is meant depends on the atom that holds the fact.
    design.fact(1, CUT_FACT_RX_PLL, 10).fact(1, CUT_FACT_PCS, 13);
    design.fact(2, CUT_FACT_CMU_PLL, 11)
        .fact(2, CUT_FACT_CLOCK_DIVIDER, 12)
        .fact(2, CUT_FACT_PCS, 14);
    design.fact(11, CUT_FACT_CLOCK_DIVIDER, 12);
    const CDB_ATOM_NODE *rx = &design.find_atom(1);
    const CDB_ATOM_NODE *tx = &design.find_atom(2);

    // These comparisons are of addresses: the answer must be the design's own node and not a copy,
    // because callers go on to ask further questions about it.
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(rx), &design.find_atom(10));
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(rx), &design.find_atom(13));
    EXPECT_EQ(CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(tx), &design.find_atom(11));
    EXPECT_EQ(CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(tx), &design.find_atom(12));
    EXPECT_EQ(CUT_ATOM_UTIL::get_tx_pcs_from_tx_pma(tx), &design.find_atom(14));
    EXPECT_EQ(CUT_ATOM_UTIL::get_clock_divider_from_cmu_pll(&design.find_atom(11)),
              &design.find_atom(12));

    // No fact, a fact naming no atom, or no atom: none.
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(tx), nullptr);
    // Atom 1 has no CMU PLL fact yet, so this covers the absent fact. The next lines add facts
    // that lead nowhere, and the answer must still be null.
    EXPECT_EQ(CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(rx), nullptr);
    // The builder accepts companion ids that match no atom, here 4040 and -1, and the getters turn
    // them into null. This differs from the PLL setters, which throw when the PLL being described
    // does not exist.
    design.fact(1, CUT_FACT_CMU_PLL, 4040).fact(1, CUT_FACT_CLOCK_DIVIDER, -1);
    EXPECT_EQ(CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(rx), nullptr);
    EXPECT_EQ(CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(rx), nullptr);
    EXPECT_EQ(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(nullptr), nullptr);
    EXPECT_EQ(CUT_ATOM_UTIL::get_tx_pcs_from_tx_pma(nullptr), nullptr);
    EXPECT_EQ(CUT_ATOM_UTIL::get_clock_divider_from_cmu_pll(nullptr), nullptr);
}

TEST(TransceiverCompanions, HardcodedVoltagesOfThePart)
{
    DESIGN_BUILDER design;
    CUT_CORVANEV_HSSI_PMA_UTIL *util = CUT_CORVANEV_HSSI_PMA_UTIL::get_util();
    ASSERT_NE(util, nullptr);
    // Repeated calls return the same object. It can therefore hold nothing that belongs to one
    // design, and the checks below rely on it following the current design.
    EXPECT_EQ(CUT_CORVANEV_HSSI_PMA_UTIL::get_util(), util);
    const int supply = 20;
    const int voltage = 11;
    const int other = 12;
    EXPECT_FALSE(util->is_hardcoded_voltage_value_supported_by_part(supply, voltage));
    design.hardcoded_voltage(supply, voltage);
    EXPECT_TRUE(util->is_hardcoded_voltage_value_supported_by_part(supply, voltage));
    EXPECT_FALSE(util->is_hardcoded_voltage_value_supported_by_part(supply, other));
    // The pair is ordered: 20 with 11 was registered, so 11 with 20 must not match.
    EXPECT_FALSE(util->is_hardcoded_voltage_value_supported_by_part(voltage, supply));
    // Without a current device there is no part.
    design.no_current_device();
    // The pair (20, 11) was answered with true a moment ago, so it is the missing device that
    // makes the answer false, not a missing entry.
    EXPECT_FALSE(util->is_hardcoded_voltage_value_supported_by_part(supply, voltage));
    // A fresh design has none.
    DESIGN_BUILDER fresh;
    // The same utility pointer now answers for the second builder, although the first one is still
    // in scope. Constructing a builder starts a new current design, so a pointer or answer from an
    // earlier one should not be relied on.
    EXPECT_FALSE(util->is_hardcoded_voltage_value_supported_by_part(supply, voltage));
}

TEST(DieIntegers, ReadByLocationAndItem)
{
    DESIGN_BUILDER design;
    design.die_int(300, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 2)
        .die_int(300, DEV_DIE_INFO_INT_QUAD_NUM, 5)
        .die_int(301, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 0);
    const DEV_DIE_INFO *die = design.device().get_die_info();
    ASSERT_NE(die, nullptr);
    int value = -7;
    ASSERT_TRUE(die->get_int_data(300, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(die->get_int_data(300, DEV_DIE_INFO_INT_QUAD_NUM, &value));
    EXPECT_EQ(value, 5);
    ASSERT_TRUE(die->get_int_data(301, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &value));
    // Zero is a real answer. The function result, not the value, tells a stored 0 from an absent
    // item.
    EXPECT_EQ(value, 0);
    value = -7;
    // Location 301 is known but lacks this item, while location 302 is not known at all. Both give
    // false and leave the -7 in place.
    EXPECT_FALSE(die->get_int_data(301, DEV_DIE_INFO_INT_QUAD_NUM, &value));
    EXPECT_FALSE(die->get_int_data(302, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &value));
    EXPECT_EQ(value, -7);
    // The same die as the locations.
    design.die_location(300, {{DEV_LOCATION_X, 4}});
    // Adding locations extends the existing die description and does not replace it, so the
    // pointer fetched earlier stays usable and the integers stay readable.
    EXPECT_EQ(design.device().get_die_info(), die);
    EXPECT_TRUE(die->get_int_data(300, DEV_DIE_INFO_INT_QUAD_NUM, &value));
}

// ---- PLLs ----------------------------------------------------------------------

TEST(PllCascades, SourcesInCallOrderWithMissingOnesKept)
{
    DESIGN_BUILDER design;
    for (uint32_t id : {1u, 2u, 3u, 4u})
        design.atom(id, PLL);
    // The second argument is the source and the third says whether it uses the dedicated path.
    // Source 77 matches no atom and is accepted on purpose, to see how the list reports it.
    design.pll_cascade(1, 3, true).pll_cascade(1, 77, false).pll_cascade(1, 2, false);
    const CDB_ATOM_NODE *pll = &design.find_atom(1);

    // The list starts with atom 4 so that the comparison below fails if the call appends to the
    // list and does not replace it.
    std::vector<CDB_ATOM_NODE *> sources = {&design.find_atom(4)};
    ASSERT_TRUE(CUT_PLL_UTIL::is_pll_cascaded(pll, sources));
    const std::vector<CDB_ATOM_NODE *> expected = {&design.find_atom(3), nullptr,
                                                   &design.find_atom(2)};
    // The order is that of the pll_cascade calls, 3, 77, 2, not that of the ids. The unknown 77
    // stays as a null in the middle, so code that walks this list must check each entry.
    EXPECT_EQ(sources, expected);
    EXPECT_TRUE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, &design.find_atom(3)));
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, &design.find_atom(2)));
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, &design.find_atom(4)));
    // The relation has a direction: atom 3 feeds atom 1 through the dedicated path, which says
    // nothing about atom 1 feeding atom 3.
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(&design.find_atom(3), pll));
    EXPECT_FALSE(CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(pll, nullptr));

    // Not cascaded, or no PLL: false and the list left alone.
    const std::vector<CDB_ATOM_NODE *> before = sources;
    // Atom 2 is a source of a cascade but has no source of its own, and only the latter counts as
    // being cascaded.
    EXPECT_FALSE(CUT_PLL_UTIL::is_pll_cascaded(&design.find_atom(2), sources));
    EXPECT_FALSE(CUT_PLL_UTIL::is_pll_cascaded(nullptr, sources));
    EXPECT_EQ(sources, before);

    // The cascade of a PLL that does not exist is a builder error.
    EXPECT_THROW(design.pll_cascade(99, 1, false), DESIGN_BUILDER_ERROR);
}

TEST(FractionalPll, AnswersOnlyWhatTheDesignGives)
{
    DESIGN_BUILDER design;
    design.atom(1, PLL);
    design.atom(2, PLL);
    // The fraction is 0x80000000 / 0x100000000, which is 2^31 / 2^32 = 0.5. The denominator needs
    // 33 bits, so the values must stay 64 bits wide all the way from builder to answer.
    design.ffpll_output_frequency(1, BIG_TIME(625, BIG_TIME::TU_MHZ))
        .ffpll_integer_mode(1, false)
        .ffpll_k_fraction(1, 0x80000000ull, 0x100000000ull)
        .ffpll_m_divider(1, 40)
        .ffpll_n_divider(1, 2)
        .ffpll_c_divider(1, 4)
        .ffpll_duty_cycle(1, 0.5)
        .ffpll_phase_shift(1, 0.25)
        .ffpll_min_fref(1, 5e6)
        .ffpll_max_fref(1, 8e8);
    design.ffpll_m_divider(2, 12);
    const CDB_ATOM_NODE *full = &design.find_atom(1);
    const CDB_ATOM_NODE *partial = &design.find_atom(2);

    BIG_TIME frequency;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_output_frequency(full, &frequency));
    EXPECT_EQ(frequency.to_string(BIG_TIME::TU_MHZ, 1, true), "625.0 MHz");
    // The value is cleared first, otherwise the result of the previous call would satisfy the
    // check. The one frequency given to the builder answers both questions, for the PLL and for
    // its output counter.
    frequency = BIG_TIME();
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_output_frequency(full, &frequency));
    EXPECT_EQ(frequency.get_storage_number(), 625000000);
    // The flag starts at the opposite of the expected answer, so a call that returns true without
    // writing is caught.
    bool integer_mode = true;
    ASSERT_TRUE(CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(full, &integer_mode));
    EXPECT_FALSE(integer_mode);
    uint64_t k = 0;
    uint64_t denominator = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(full, &k, &denominator));
    EXPECT_EQ(k, 0x80000000ull);
    EXPECT_EQ(denominator, 0x100000000ull);
    int m = 0;
    int n = 0;
    int c = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_m_divider(full, &m));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_n_divider(full, &n));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_c_divider(full, &c, -1));
    EXPECT_EQ(m, 40);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(c, 4);
    double duty = 0;
    double phase = 0;
    double low = 0;
    double high = 0;
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(full, &duty, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(full, &phase, -1));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_min_fref(full, &low));
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_max_fref(full, &high));
    // The doubles are compared exactly, with no tolerance, because they should pass from builder
    // to answer without any arithmetic.
    EXPECT_EQ(duty, 0.5);
    EXPECT_EQ(phase, 0.25);
    EXPECT_EQ(low, 5e6);
    EXPECT_EQ(high, 8e8);

    // Another atom answers only its own value; the rest is false and untouched.
    ASSERT_TRUE(CUT_FFPLL_INFO::get_fractional_pll_m_divider(partial, &m));
    EXPECT_EQ(m, 12);
    // The M divider is left out of this loop because atom 2 does have one. The cast gives both
    // list elements the same pointer type, which the braced list needs for its type to be deduced.
    for (const CDB_ATOM_NODE *atom : {partial, static_cast<const CDB_ATOM_NODE *>(nullptr)})
    {
        BIG_TIME kept(3, BIG_TIME::TU_KHZ);
        bool flag = true;
        uint64_t k_kept = 9;
        uint64_t d_kept = 9;
        int i_kept = -1;
        double d = -1;
        EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_output_frequency(atom, &kept));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_pll_output_counter_output_frequency(atom, &kept));
        EXPECT_FALSE(CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(atom, &flag));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(atom, &k_kept, &d_kept));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_n_divider(atom, &i_kept));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_pll_output_counter_c_divider(atom, &i_kept, -1));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(atom, &d, -1));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(atom, &d, -1));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_min_fref(atom, &d));
        EXPECT_FALSE(CUT_FFPLL_INFO::get_fractional_pll_max_fref(atom, &d));
        EXPECT_EQ(kept.get_storage_number(), 3000);
        EXPECT_TRUE(flag);
        EXPECT_EQ(k_kept, 9u);
        EXPECT_EQ(d_kept, 9u);
        EXPECT_EQ(i_kept, -1);
        EXPECT_EQ(d, -1);
    }
    EXPECT_THROW(design.ffpll_m_divider(99, 1), DESIGN_BUILDER_ERROR);
}

TEST(PllBandwidthRange, ByAllFourNumbers)
{
    DESIGN_BUILDER design;
    PLL_FREQ_RANGE given;
    given.low = 1;
    given.high = 4;
    given.unit = 2;
    // The first four arguments together form the key (2, 1, -1, 0), and the range is stored under
    // it.
    design.pll_bandwidth_range(2, 1, -1, 0, given);
    PLL_FREQ_RANGE range;
    ASSERT_TRUE(pll_get_freq_range_for_bandwidth_type(2, 1, -1, 0, &range));
    EXPECT_EQ(range.low, 1u);
    EXPECT_EQ(range.high, 4u);
    EXPECT_EQ(range.unit, 2);
    // Any other key: false and the range as it was.
    PLL_FREQ_RANGE kept;
    kept.low = 8;
    // Each key differs from the stored one in exactly one position, so ignoring any of the four
    // numbers would produce a match. The key with 20 in third place also shows that the stored -1
    // is an ordinary value and not a wildcard.
    for (const std::vector<int> &key :
         std::vector<std::vector<int>>{{3, 1, -1, 0}, {2, 0, -1, 0}, {2, 1, 20, 0}, {2, 1, -1, 3}})
    {
        EXPECT_FALSE(pll_get_freq_range_for_bandwidth_type(key[0], key[1], key[2], key[3], &kept));
        EXPECT_EQ(kept.low, 8u);
    }
}

TEST(PllRecords, AnswersFromTheRecordAndDefaultsWithoutOne)
{
    DESIGN_BUILDER design;
    design.atom(1, PLL);
    design.atom(2, PLL);
    // This call creates the record and returns a reference to it. What is written through the
    // reference is what the CUT_PLL_UTIL calls below read, with no separate step to commit it.
    HOST_PLL_RECORD &record = design.pll(1);
    record.flags[CUT_PLL_FLAG_time_delay_supported] = true;
    record.numbers[CUT_PLL_NUMBER_pll_type] = 1;
    record.numbers[CUT_PLL_NUMBER_inclk1_period] = 8000;
    record.used_output_clocks = {{22, 1}, {22, 0}};
    record.clock_port_names[{22, 1}] = "clk[1]";
    record.output_clock_periods[{22, 1}] = 4000;
    record.internal.set_value(PLL_INTERNAL_m, 12);
    // Output clock (22, 1) is driven by counter 3, and the next two lines make counter 5 follow
    // counter 3 and give counter 5 a high count of 2.
    record.internal.set_clk_counter(22, 1, 3);
    record.internal.set_counter_value(3, PLL_COUNTER_next_casc, 5);
    record.internal.set_counter_value(5, PLL_COUNTER_high, 2);
    record.real_external.set_clock_value(22, 1, PLL_CLOCK_multiply_by, 4);
    record.real_external.set_value(PLL_EXTERNAL_bandwidth_type, 2);
    // The builder takes the two selectors first and then the value and its bit setting. The query
    // below passes the value first: (10000, 6, 1) finds 4.
    design.pll_loop_setting(6, 1, 10000, 4);
    // These two are attributes of the atom and not part of the PLL record, though CUT_PLL_UTIL
    // reads them as well.
    design.attribute(1, HOST_ATTR_BOOL, 111, 1).attribute(1, HOST_ATTR_ENUM, 36, 2);

    const CDB_ATOM_NODE *pll = &design.find_atom(1);
    EXPECT_TRUE(CUT_PLL_UTIL::is_time_delay_supported(pll));
    EXPECT_FALSE(CUT_PLL_UTIL::is_counter_cascading_supported(pll));
    EXPECT_EQ(CUT_PLL_UTIL::get_pll_type(pll), 1);
    EXPECT_EQ(CUT_PLL_UTIL::get_inclk_input_period(pll, 1), 8000);
    // An input clock without a recorded period gives 0, while several other numbers use -1 for
    // unset. Check which default applies before testing for absence.
    EXPECT_EQ(CUT_PLL_UTIL::get_inclk_input_period(pll, 0), 0);
    std::vector<CUT_PLL_OUTPUT_CLOCK> clocks = {{7, 7}};
    CUT_PLL_UTIL::get_used_output_clocks_list(pll, clocks);
    // The entry {7, 7} placed in the list beforehand must be gone, so the call replaces the
    // contents. The recorded order, index 1 before index 0, is kept and not sorted.
    ASSERT_EQ(clocks.size(), 2u);
    EXPECT_EQ(clocks[0].port_type, 22);
    EXPECT_EQ(clocks[0].index, 1);
    EXPECT_EQ(clocks[1].index, 0);
    EXPECT_EQ(CUT_PLL_UTIL::get_clock_port_name(pll, 22, 1), "clk[1]");
    EXPECT_EQ(CUT_PLL_UTIL::get_clock_port_name(pll, 22, 0), "");
    EXPECT_EQ(CUT_PLL_UTIL::get_real_output_clock_period(pll, 22, 1, 0), 4000);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(pll).get_m(), 12);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(pll).get_clk_counter(22, 1), 3);
    // Clock (22, 0) is in the list of used clocks but was given no counter, so being listed does
    // not guarantee a counter; -1 says there is none.
    EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(pll).get_clk_counter(22, 0), -1);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(pll).get_counter_high(5), 2);
    // The cascade chain: 3 feeds 5; 5 has a record but no next.
    EXPECT_EQ(CUT_PLL_UTIL::get_next_casc_counter(pll, 3), 5);
    EXPECT_EQ(CUT_PLL_UTIL::get_next_casc_counter(pll, 5), -1);
    EXPECT_EQ(CUT_PLL_UTIL::get_next_casc_counter(pll, 9), -1);
    // Only the forward link from 3 to 5 is stored. The previous counter is found by looking for
    // the one whose next counter is 5, so there is no second link to keep in step.
    EXPECT_EQ(CUT_PLL_UTIL::get_previous_casc_counter(pll, 5), 3);
    EXPECT_EQ(CUT_PLL_UTIL::get_previous_casc_counter(pll, 3), -1);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_external_parameters(pll).get_clk_multiply_by(22, 1), 4);
    EXPECT_EQ(CUT_PLL_UTIL::get_real_external_parameters(pll).get_bandwidth_type(), 2);
    // Real and user parameters are separate sets: the bandwidth type 2 was written to the real set
    // and must not show up in the user one.
    EXPECT_EQ(CUT_PLL_UTIL::get_user_external_parameters(pll).get_bandwidth_type(), -1);
    EXPECT_EQ(CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(10000, 6, 1), 4);
    // The value and the first selector match the stored setting. The second selector, 0 where 1
    // was stored, is enough to make the lookup fail with -1.
    EXPECT_EQ(CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(10000, 6, 0), -1);
    EXPECT_TRUE(CUT_PLL_UTIL::get_bool_data(pll, 111));
    EXPECT_EQ(CUT_PLL_UTIL::get_pll_switch_over_type_data(pll, 36), 2);

    // Without a record (or without an atom): the defaults.
    for (const CDB_ATOM_NODE *other : {&design.find_atom(2), static_cast<CDB_ATOM_NODE *>(nullptr)})
    {
        EXPECT_FALSE(CUT_PLL_UTIL::is_time_delay_supported(other));
        EXPECT_EQ(CUT_PLL_UTIL::get_scan_chain(other), -1);
        // The defaults differ by value: the M value is 0 where the bandwidth type is -1.
        EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(other).get_m(), 0);
        EXPECT_EQ(CUT_PLL_UTIL::get_real_external_parameters(other).get_bandwidth_type(), -1);
        EXPECT_FALSE(CUT_PLL_UTIL::get_bool_data(other, 111));
        // With no record the list is emptied, and the two clocks read earlier are dropped. This is
        // unlike is_pll_cascaded, which leaves its list alone when it has nothing to report.
        CUT_PLL_UTIL::get_used_output_clocks_list(other, clocks);
        EXPECT_TRUE(clocks.empty());
    }
    // A record for an atom that does not exist is a builder error.
    EXPECT_THROW(design.pll(99), DESIGN_BUILDER_ERROR);
}

TEST(PllRecords, ValueNamesRoundTrip)
{
    // Going from index to name and back catches a duplicated name as well as a missing one: if two
    // indexes shared a name, the reverse lookup could return only one of them and the other would
    // fail.
    for (int i = 0; i < PLL_INTERNAL_VALUE_COUNT; ++i)
        EXPECT_EQ(cdb_pll_internal_value_by_name(cdb_pll_internal_value_name(i)), i);
    for (int i = 0; i < PLL_COUNTER_VALUE_COUNT; ++i)
        EXPECT_EQ(cdb_pll_counter_value_by_name(cdb_pll_counter_value_name(i)), i);
    for (int i = 0; i < PLL_EXTERNAL_VALUE_COUNT; ++i)
        EXPECT_EQ(cdb_pll_external_value_by_name(cdb_pll_external_value_name(i)), i);
    for (int i = 0; i < PLL_EXTERNAL_FLAG_COUNT; ++i)
        EXPECT_EQ(cdb_pll_external_flag_by_name(cdb_pll_external_flag_name(i)), i);
    for (int i = 0; i < PLL_EXTERNAL_REAL_COUNT; ++i)
        EXPECT_EQ(cdb_pll_external_real_by_name(cdb_pll_external_real_name(i)), i);
    for (int i = 0; i < PLL_CLOCK_VALUE_COUNT; ++i)
        EXPECT_EQ(cdb_pll_clock_value_by_name(cdb_pll_clock_value_name(i)), i);
    for (int i = 0; i < CUT_PLL_FLAG_COUNT; ++i)
        EXPECT_EQ(cut_pll_flag_by_name(cut_pll_flag_name(i)), i);
    for (int i = 0; i < CUT_PLL_NUMBER_COUNT; ++i)
        EXPECT_EQ(cut_pll_number_by_name(cut_pll_number_name(i)), i);
    // Unknown names give -1, which cannot be confused with an index because those start at 0.
    EXPECT_EQ(cut_pll_flag_by_name("no_such_answer"), -1);
    EXPECT_EQ(cdb_pll_internal_value_by_name(""), -1);
}

TEST(EnumAssignments, HeldByTheInstanceName)
{
    DESIGN_BUILDER design;
    design.atom(1, PLL);
    design.name(1, "top|pll0");
    const ACF_VARIABLE_TYPE_ENUM variable = 534;
    // The assignment is tied to the text "top|pll0" and not to atom id 1. It is found below only
    // because design.name gave the atom that same instance name.
    design.enum_assignment("top|pll0", variable, ACF_ENUM_VALUE_OFF);
    const CDB_ATOM_NODE *atom = &design.find_atom(1);
    const HDB_ENUM_OPTION *option =
        HDB_ENUM_OPTION::get_enum_option(atom->get_instance_name(), variable);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->get_value(), ACF_ENUM_VALUE_OFF);
    // The string form is the decimal number of the value and not a readable name for it.
    EXPECT_EQ(option->get_value_str(), std::to_string(ACF_ENUM_VALUE_OFF));
    // An assignment belongs to one variable, so the neighbouring variable on the same instance has
    // no option object. Null is the normal answer here and callers must check for it.
    EXPECT_EQ(HDB_ENUM_OPTION::get_enum_option(atom->get_instance_name(), variable + 1), nullptr);
}

TEST(PllDump, EveryNewValueShowsInTheDump)
{
    // Designs that differ in one value only have different dumps.
    typedef void (*CHANGE)(DESIGN_BUILDER &);
    // "none" comes first, so a change that the dump leaves out collides with it and is reported.
    // Other entries build on one another: "dedicated cascade" differs from "cascade" only in the
    // flag, and "pll record" is an empty record that the later record entries add one value to. A
    // new builder setter needs an entry here to be covered.
    const std::vector<std::pair<const char *, CHANGE>> changes = {
        {"none", [](DESIGN_BUILDER &) {}},
        {"cascade", [](DESIGN_BUILDER &d) { d.pll_cascade(1, 2, false); }},
        {"dedicated cascade", [](DESIGN_BUILDER &d) { d.pll_cascade(1, 2, true); }},
        {"frequency", [](DESIGN_BUILDER &d) { d.ffpll_output_frequency(1, BIG_TIME(5, 9)); }},
        {"frequency unit",
         [](DESIGN_BUILDER &d) { d.ffpll_output_frequency(1, BIG_TIME(5000, 8)); }},
        {"integer mode", [](DESIGN_BUILDER &d) { d.ffpll_integer_mode(1, true); }},
        {"k", [](DESIGN_BUILDER &d) { d.ffpll_k_fraction(1, 1, 2); }},
        {"m", [](DESIGN_BUILDER &d) { d.ffpll_m_divider(1, 3); }},
        {"n", [](DESIGN_BUILDER &d) { d.ffpll_n_divider(1, 3); }},
        {"c", [](DESIGN_BUILDER &d) { d.ffpll_c_divider(1, 3); }},
        {"duty", [](DESIGN_BUILDER &d) { d.ffpll_duty_cycle(1, 0.5); }},
        {"phase", [](DESIGN_BUILDER &d) { d.ffpll_phase_shift(1, 0.1); }},
        {"min", [](DESIGN_BUILDER &d) { d.ffpll_min_fref(1, 1e6); }},
        {"max", [](DESIGN_BUILDER &d) { d.ffpll_max_fref(1, 1e6); }},
        {"range", [](DESIGN_BUILDER &d) { d.pll_bandwidth_range(0, 0, -1, 0, PLL_FREQ_RANGE()); }},
        {"voltage", [](DESIGN_BUILDER &d) { d.hardcoded_voltage(20, 11); }},
        {"die int", [](DESIGN_BUILDER &d) { d.die_int(5, DEV_DIE_INFO_INT_QUAD_NUM, 1); }},
        {"time unit", [](DESIGN_BUILDER &d) { d.time_attribute(1, 5, BIG_TIME(1000, 7)); }},
        {"time period", [](DESIGN_BUILDER &d) { d.time_attribute(1, 5, BIG_TIME(1000)); }},
        {"pll record", [](DESIGN_BUILDER &d) { d.pll(1); }},
        {"pll flag", [](DESIGN_BUILDER &d) { d.pll(1).flags[CUT_PLL_FLAG_using_reconfig] = true; }},
        {"pll number", [](DESIGN_BUILDER &d) { d.pll(1).numbers[CUT_PLL_NUMBER_pll_type] = 1; }},
        {"pll clock",
         [](DESIGN_BUILDER &d) { d.pll(1).used_output_clocks.push_back({22, 1}); }},
        {"pll counter",
         [](DESIGN_BUILDER &d) { d.pll(1).internal.set_counter_value(3, PLL_COUNTER_high, 2); }},
        {"pll clock counter", [](DESIGN_BUILDER &d) { d.pll(1).internal.set_clk_counter(22, 0, 4); }},
        {"pll external real",
         [](DESIGN_BUILDER &d) { d.pll(1).real_external.set_real(PLL_EXTERNAL_REAL_tau_zero, 1e-6f); }},
        {"pll user clock", [](DESIGN_BUILDER &d) {
             // This writes to the user parameters while the entry before it writes to the real
             // ones, so both sets have to reach the dump.
             d.pll(1).user_external.set_clock_value(22, 0, PLL_CLOCK_use_even_counter_mode, 1);
         }},
        {"loop setting", [](DESIGN_BUILDER &d) { d.pll_loop_setting(5, 0, 20, 3); }},
    };
    // The dump text is the key and the name of the change is the value, so a collision can name
    // the earlier change.
    std::map<std::string, std::string> seen;
    for (const auto &change : changes)
    {
        // A new builder in each pass keeps changes from piling up. Both atoms exist in every
        // design, including those that do not use atom 2, so the atoms themselves add no
        // difference between dumps.
        DESIGN_BUILDER design;
        design.atom(1, PLL);
        design.atom(2, PLL);
        change.second(design);
        const std::string dump = host_dump_model();
        // When the dump is already present, emplace inserts nothing and returns the existing
        // entry. The failure message then prints the name of the change that produced the same
        // text first.
        auto inserted = seen.emplace(dump, change.first);
        EXPECT_TRUE(inserted.second)
            << change.first << " dumps the same as " << inserted.first->second;
    }
}

} // namespace
