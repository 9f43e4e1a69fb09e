// The delay chain summary (kind and attribute layouts, delays, the legacy
// layout) and the pad-to-core delay chain fan-out table.
#include "pins/delay_chain_tables.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/dtm.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM NEW_FAMILY = 6;     // internal family with pad-to-core chain 1
constexpr DEV_FAMILY_ENUM LEGACY_FAMILY = 35; // legacy layout with the extra column
constexpr DEV_FAMILY_ENUM PLAIN_LEGACY_FAMILY = 20;
constexpr DEV_FAMILY_ENUM DQS_FAMILY = 56;
constexpr DEV_FAMILY_ENUM NO_UTILITY_FAMILY = 77; // unknown to the device database
// With this trait set on the family, the attribute layout puts delays beside the settings.
// SettingsAloneWithoutTheDelayTrait leaves it out although the same delays are registered.
constexpr int DELAY_TRAIT = 137;
constexpr int PIN_TYPE = 5;
constexpr int LOAD_TYPE = 11;
// An arbitrary placed location. It only has to differ from CDB_UNPLACED_LOCATION, because an
// unplaced pin gets no delays.
constexpr uint32_t PLACED = 40;

// Ends each row with a newline, the last one included, to match what table_text gives. A title
// followed by an empty string therefore becomes "title\n\n", which is how the tests below spell a
// table without header cells.
std::string lines(const std::vector<std::string> &rows)
{
    std::string text;
    for (const std::string &row : rows)
        text += row + "\n";
    return text;
}

// Puts the separator between cells and not after the last, so {"a", "b"} gives "a | b" and an
// empty list gives an empty string.
std::string cells(const std::vector<std::string> &texts)
{
    std::string text;
    for (size_t i = 0; i < texts.size(); ++i)
        text += (i ? " | " : "") + texts[i];
    return text;
}

// Holds a model design and the device information that collectors are built on. A test describes
// the design first and then calls summary() or fanout(), which build a collector and collect at
// once, so facts added afterwards do not reach that table.
class DelayChainTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The families the tests switch between must be known to the device database.
        // NO_UTILITY_FAMILY is deliberately left out, since the test that uses it needs an unknown
        // base family.
        m_design.family(NEW_FAMILY, "New", true);
        m_design.family(LEGACY_FAMILY, "Legacy", false);
        m_design.family(PLAIN_LEGACY_FAMILY, "Plain legacy", false);
        m_design.family(DQS_FAMILY, "Dqs", true);
        m_design.family(34, "No rows 34", true);
        m_design.family(36, "No rows 36", true);
        m_design.family(38, "No rows 38", true);
        m_design.family(41, "No rows 41", true);
        m_design.base_family(NEW_FAMILY);
    }

    // Passing false leaves m_device_info uninitialised for the family, which removes pad-to-core
    // chain 1 (attribute 13) from the attribute list. The collector is given the addresses of
    // fixture members, so it must not outlive the fixture.
    std::unique_ptr<RPT_COLLECTOR> make_collector(bool chain_1_flag = true)
    {
        if (chain_1_flag)
            m_device_info.init_for_internal_family(NEW_FAMILY);
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // Adds to the booleans already set and clears none. Derived fixtures rely on this, as their
    // tests extend the set made in SetUp.
    void device_bools(std::initializer_list<int> bools)
    {
        for (int which : bools)
            m_design.basic_info().set_bool_data(which, true);
    }

    // A pin atom of the direction ("input", "output" or "bidir") and name.
    void pin(uint32_t id, const char *direction, const std::string &name)
    {
        m_design.atom(id, PIN_TYPE, {"pin", direction});
        m_design.name(id, name);
    }

    // A fresh model set up as for a new test, for tables of cases.
    void fresh_design()
    {
        // The reset comes first because SetUp then registers the families again. SetUp is virtual,
        // so a derived fixture also gets its own booleans and limits back, and a case has to set
        // only what differs. m_device_info is not reset here.
        host_reset();
        SetUp();
    }

    // The caller owns the table, which outlives the collector that made it: the collector is
    // destroyed on return.
    std::unique_ptr<RDB_TABLE_OBJECT> summary()
    {
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector->collect_delay_chain_summary_table());
    }

    // Returns null when the device does not qualify for the table, which is different from a table
    // that has a header and no rows.
    std::unique_ptr<RDB_TABLE_OBJECT> fanout()
    {
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        return std::unique_ptr<RDB_TABLE_OBJECT>(
            collector->collect_pad_to_core_delay_chain_fanout_table());
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- setting texts, titles and the device lists ------------------------------------

TEST(DelayChainSettingText, NamesEachSetting)
{
    const struct
    {
        int setting;
        const char *text;
    } cases[] = {{0, "OFF"},     {1, "ON"},      {2, "SMALL"},   {3, "MEDIUM"},
                 {4, "Default"}, {5, "Illegal"}, {7, "Illegal"}, {-1, "Illegal"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(get_delay_chain_setting_text(c.setting), c.text);
    }
}

TEST(DelayChainHeaders, KindAndAttributeTitles)
{
    DESIGN_BUILDER design;
    // The header functions take no design, so this text reaches them through the host state that
    // the builder fills. Attributes 13 and 299 have fixed titles, while 300 takes the text
    // registered here.
    design.enum_text("CGA_UINT_DATA_ENUM", 300, "Attribute 300");
    EXPECT_EQ(get_delay_chain_kind_header(2), RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_INPUT_REG);
    EXPECT_EQ(get_delay_chain_kind_header(8), RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0);
    EXPECT_EQ(get_delay_chain_kind_header(10), RDB_TBLE_HDR_DELAY_CHAIN_FALLINGEDGE_OE);
    // Kind 10 still has a title and 11 does not. An unknown kind gives RDB_NONE, whereas an
    // attribute falls back to the host's enum text.
    EXPECT_EQ(get_delay_chain_kind_header(11), RDB_NONE);
    EXPECT_EQ(get_delay_chain_attribute_header(13), RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1);
    EXPECT_EQ(get_delay_chain_attribute_header(299), RDB_TBLE_HDR_DELAY_CHAIN_T10_OE);
    EXPECT_EQ(get_delay_chain_attribute_header(300), "Attribute 300");
}

// Checks how each boolean of the basic information maps to delay chain kinds, to attributes or to
// both. Boolean 28, for example, adds kind 8 and the attributes 12 and 13, while 80 adds attribute
// 144 and no kind.
TEST_F(DelayChainTest, DeviceListsFollowTheBasicInformation)
{
    const struct
    {
        // Boolean 119 changes what 29 gives: alone, 29 yields attribute 15, but with 119 it yields
        // 294 and 296 instead. Kind 6 is listed in both cases.
        std::vector<int> bools;
        std::vector<int> kinds;
        // The order is part of the check, since it becomes the column order. It is fixed by the
        // function and not by the booleans' order here: {93, 28, 80} still gives 12, 13, 144, 158.
        std::vector<int> attributes;
    } cases[] = {
        {{}, {}, {}},
        {{28}, {8}, {12, 13}},
        {{29}, {6}, {15}},
        {{29, 119}, {6}, {294, 296}},
        {{30, 31, 32, 33, 36}, {7, 4, 3, 2, 10}, {}},
        {{34, 35}, {5, 9}, {14, 16}},
        {{37, 38, 39, 80, 133, 81}, {}, {17, 18, 19, 144, 300, 145}},
        {{82, 83, 84, 134, 85, 86, 87}, {}, {146, 147, 148, 149, 304, 150, 151, 152}},
        {{135, 88, 136, 131, 132, 137}, {}, {305, 153, 301, 298, 299, 303}},
        {{89, 90, 91, 138, 92, 93}, {}, {154, 155, 156, 302, 157, 158}},
        {{93, 28, 80}, {8}, {12, 13, 144, 158}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.bools));
        // Booleans pile up on the design, so without a fresh one each case would also list the
        // entries of the cases before it.
        fresh_design();
        for (int which : c.bools)
            m_design.basic_info().set_bool_data(which, true);
        std::vector<int> kinds;
        get_device_delay_chain_kinds(kinds);
        EXPECT_EQ(kinds, c.kinds);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        std::vector<int> attributes;
        collector->get_device_delay_chain_attributes(attributes);
        EXPECT_EQ(attributes, c.attributes);
    }
}

TEST_F(DelayChainTest, FalseBooleansAddNothing)
{
    // Stores the booleans explicitly as false, so that a lookup which tests for presence instead
    // of value would fail here. Set to true, 28 and 34 would add kinds 8 and 5.
    m_design.basic_info().set_bool_data(28, false);
    m_design.basic_info().set_bool_data(34, false);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    std::vector<int> kinds;
    std::vector<int> attributes;
    get_device_delay_chain_kinds(kinds);
    collector->get_device_delay_chain_attributes(attributes);
    EXPECT_TRUE(kinds.empty());
    EXPECT_TRUE(attributes.empty());
}

TEST_F(DelayChainTest, PadToCoreChainOneNeedsTheCapability)
{
    device_bools({28});
    // Boolean 28 normally adds attributes 12 and 13. Without the capability in the device
    // information, 13 is dropped and 12 stays.
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector(false);
    std::vector<int> attributes;
    collector->get_device_delay_chain_attributes(attributes);
    EXPECT_EQ(attributes, (std::vector<int>{12}));
}

TEST_F(DelayChainTest, DeviceListsNeedDeviceAndBasicInformation)
{
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // The device stays while its basic information goes, so the first checks reach "basic_info !=
    // 0". Removing the device as well, further down, makes the earlier "device != 0" check fire
    // instead.
    m_design.device().set_basic_info(nullptr);
    std::vector<int> list;
    EXPECT_EQ(internal_error_text([&] { get_device_delay_chain_kinds(list); }), "basic_info != 0");
    EXPECT_EQ(internal_error_text([&] { collector->get_device_delay_chain_attributes(list); }),
              "basic_info != 0");
    // Unlike the two list functions, this query answers false instead of raising an internal error
    // when the information is absent.
    EXPECT_FALSE(has_cga_delay_chain_settings());
    m_design.no_current_device();
    EXPECT_EQ(internal_error_text([&] { get_device_delay_chain_kinds(list); }), "device != 0");
    EXPECT_EQ(internal_error_text([&] { collector->get_device_delay_chain_attributes(list); }),
              "device != 0");
    EXPECT_FALSE(has_cga_delay_chain_settings());
}

// ---- the summary by delay-chain kind -----------------------------------------------

TEST_F(DelayChainTest, KindLayoutShowsEveryPinInNetlistOrder)
{
    // Booleans 28, 29 and 33 give the kinds 8, 6 and 2. Kind 8 fills two columns, one for each
    // pad-to-core chain index, so the table has four setting columns after the name and pin type.
    device_bools({28, 29, 33});
    pin(1, "input", "in_two_chains");
    m_design.output(1, 9);
    // Registers how many chains of a kind the pin has: two of kind 8, one of kind 6 and one of
    // kind 2. The count decides which indexes are shown.
    m_design.delay_chain(1, 8, 2).delay_chain(1, 6, 1).delay_chain(1, 2, 1);
    // The arguments are atom, kind, chain index, setting and, for kind 8, the output term.
    // Settings 1 and 3 on term 9 become "ON" and "MEDIUM", then 2 on kind 6 gives "SMALL" and 7 on
    // kind 2 gives "Illegal".
    m_design.delay_chain_setting(1, 8, 0, 1, 9).delay_chain_setting(1, 8, 1, 3, 9);
    m_design.delay_chain_setting(1, 6, 0, 2).delay_chain_setting(1, 2, 0, 7);
    m_design.atom(2, LOAD_TYPE, {"lcell"}); // not a pin
    pin(3, "output", "out_one_chain");
    m_design.output(3, 9);
    m_design.delay_chain(3, 8, 1).delay_chain_setting(3, 8, 0, 4, 9);
    // A setting on another term or chain index is not the one shown.
    m_design.delay_chain_setting(3, 8, 0, 2, 10).delay_chain_setting(3, 8, 1, 3, 9);
    // A pin without chains keeps its row and shows RDB_NONE in each setting column.
    pin(4, "bidir", "bidir_no_chain");
    pin(5, "input", "excluded_kind");
    // Pin kind 2 takes the pin out of this layout, while kind 1 on the next pin does not. The
    // legacy layout differs here and lists a pin of kind 2.
    m_design.fact(5, CUT_ATOM_IO::pin_kind_fact_name(2), 1);
    pin(6, "input", "kind_one");
    m_design.fact(6, CUT_ATOM_IO::pin_kind_fact_name(1), 1);
    // An atom without a direction is still treated as a pin, and its type is shown as "Unknown".
    m_design.atom(7, PIN_TYPE, {"pin"});
    m_design.name(7, "no_direction");
    pin(8, "input", "differential");
    m_design.fact(8, "io_differential", 1); // CUT_ATOM_IO::is_differential
    // The chain is there to show that the pin is left out because it is differential and not
    // because it has nothing to report.
    m_design.delay_chain(8, 6, 1);

    std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
    ASSERT_NE(table, nullptr);
    const std::string none = RDB_NONE;
    EXPECT_EQ(table_text(*table),
              lines({RDB_DELAY_CHAIN_TABLE_NAME,
                     cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE,
                            RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0,
                            RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1,
                            RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG,
                            RDB_TBLE_HDR_DELAY_CHAIN_CE_TO_INPUT_REG}),
                     cells({"in_two_chains", RDB_INPUT_PIN, "ON", "MEDIUM", "SMALL", "Illegal"}),
                     cells({"out_one_chain", RDB_OUTPUT_PIN, "Default", none, none, none}),
                     cells({"bidir_no_chain", RDB_BIDIR_PIN, none, none, none, none}),
                     cells({"kind_one", RDB_INPUT_PIN, none, none, none, none}),
                     cells({"no_direction", "Unknown", none, none, none, none})}));
}

TEST_F(DelayChainTest, PadToCoreChainNeedsItsOutputTerm)
{
    device_bools({28});
    pin(1, "input", "in_a");
    // The pin has a chain of kind 8, but output term 9 is never created for it, so looking up the
    // setting raises an internal error instead of showing an empty cell.
    m_design.delay_chain(1, 8, 1);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(
        internal_error_text(
            [&]
            { std::unique_ptr<RDB_TABLE_OBJECT>(collector->collect_delay_chain_summary_table()); }),
        "oterm != 0");
}

// No booleans are set, so the list of kinds is empty. The table still exists, but has neither
// header cells nor a row for the pin.
TEST_F(DelayChainTest, DeviceWithoutDelayChainsGivesNoCells)
{
    pin(1, "input", "in_a");
    std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), lines({RDB_DELAY_CHAIN_TABLE_NAME, ""}));
}

TEST_F(DelayChainTest, EmptyListInUseGivesNoCellsEvenWhenTheOtherListHasEntries)
{
    // Boolean 51 makes the summary use the attribute list in place of the kind list. The first
    // case fills the kinds 7 and 4 but reads the attributes; the second fills the attributes 17,
    // 144 and 300 but reads the kinds. Entries in the unused list must not bring back the name and
    // type columns.
    const struct
    {
        std::vector<int> bools;
    } cases[] = {
        {{51, 30, 31}},  // kinds only, attributes in use
        {{37, 80, 133}}, // attributes only, kinds in use
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.bools));
        fresh_design();
        for (int which : c.bools)
            m_design.basic_info().set_bool_data(which, true);
        pin(1, "input", "in_a");
        std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table), lines({RDB_DELAY_CHAIN_TABLE_NAME, ""}));
    }
}

TEST_F(DelayChainTest, SomeFamiliesGetTheHeaderOnly)
{
    const struct
    {
        DEV_FAMILY_ENUM base;
        // The values 34, 36 and 38 are tried as the internal family and 41 as the base family, so
        // both have to be looked at when deciding whether to write rows.
        DEV_FAMILY_ENUM internal;
    } cases[] = {{NEW_FAMILY, 34}, {NEW_FAMILY, 36}, {NEW_FAMILY, 38}, {41, NEW_FAMILY}};
    for (const auto &c : cases)
    {
        // Joins both families into one number for the failure message: internal 34 with base 6
        // gives 3406.
        SCOPED_TRACE(c.internal * 100 + c.base);
        fresh_design();
        m_design.base_family(c.base).internal_family(c.internal);
        device_bools({34});
        pin(1, "input", "in_a");
        // Boolean 34 lists kind 5 and the pin has a chain of that kind, so a row would have
        // something to show. Its absence comes from the family alone.
        m_design.delay_chain(1, 5, 1);
        std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table), lines({RDB_DELAY_CHAIN_TABLE_NAME,
                                             cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE,
                                                    RDB_TBLE_HDR_DELAY_CHAIN_TCO})}));
    }
}

// ---- the summary by delay-chain attribute ------------------------------------------

class DelayChainAttributeTest : public DelayChainTest
{
  protected:
    void SetUp() override
    {
        DelayChainTest::SetUp();
        // Boolean 51 selects the attribute layout. The others give attributes 12 and 13 (from 28),
        // 14 (from 34) and 16 (from 35), in that column order.
        device_bools({51, 28, 34, 35});
        m_design.enum_text("CGA_UINT_DATA_ENUM", 294, "Split 294");
        pin(1, "input", "in_a");
        m_design.place(1, PLACED);
        // Attribute 13 gets no text, so its setting is shown as the plain number "1", while 12
        // shows "3 steps".
        m_design.delay_chain_attribute(1, 12, 3, "3 steps").delay_chain_attribute(1, 13, 1);
        m_design.delay_chain_attribute(1, 14, 5, "5 steps")
            .delay_chain_attribute(1, 16, 2, "2 steps");
        // Ties each attribute to the enum under which its delay is stored, so attribute 12 finds
        // the 120 ps stored for 830 below.
        m_design.delay_chain_dtm_enum(12, 830).delay_chain_dtm_enum(13, 1042);
        m_design.delay_chain_dtm_enum(14, 834).delay_chain_dtm_enum(16, 500);
        DTM_NODE &root = m_design.dtm_root();
        root.set_delay(830, 398, 125, 0, 120);
        root.set_delay(1042, 396, 125, 0, 0);
        // A negative delay leaves the delay part blank, giving "(5 steps) ". A delay of zero, as
        // for 1042 above, is printed as "0 ps".
        root.set_delay(834, 400, 126, 0, -5);
        // Two delays for enum 500 that differ in one key. The default lookup takes key 46 and
        // shows 75 ps; the delay model test reads key 47 instead.
        root.set_delay(500, 397, 8, 46, 75);
        root.set_delay(500, 397, 8, 47, 90);
        pin(2, "output", "out_b"); // placed, but without any attribute
        m_design.place(2, PLACED + 1);
    }

    std::string header() const
    {
        return cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE,
                      RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0,
                      RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_1, RDB_TBLE_HDR_DELAY_CHAIN_TCO,
                      RDB_TBLE_HDR_DELAY_CHAIN_TCOE});
    }

    std::string out_b_row() const
    {
        return cells({"out_b", RDB_OUTPUT_PIN, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE});
    }
};

// Delays are registered and the pin is placed, but the family lacks the trait, so the cells hold
// the bare settings without parentheses.
TEST_F(DelayChainAttributeTest, SettingsAloneWithoutTheDelayTrait)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(
        table_text(*table),
        lines({RDB_DELAY_CHAIN_TABLE_NAME, header(),
               cells({"in_a", RDB_INPUT_PIN, "3 steps", "1", "5 steps", "2 steps"}), out_b_row()}));
}

TEST_F(DelayChainAttributeTest, DelaysFromTheDeviceTimingRoot)
{
    m_design.family_trait(NEW_FAMILY, DELAY_TRAIT);
    std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), lines({RDB_DELAY_CHAIN_TABLE_NAME, header(),
                                         cells({"in_a", RDB_INPUT_PIN, "(3 steps) 120 ps",
                                                "(1) 0 ps", "(5 steps) ", "(2 steps) 75 ps"}),
                                         out_b_row()}));
}

TEST_F(DelayChainAttributeTest, DelayModelFlagAndTimingManagerChooseTheKeysAndRoot)
{
    m_design.family_trait(NEW_FAMILY, DELAY_TRAIT);
    // With the flag and the timing manager set up, delays come from the model root (1, 0) and
    // attribute 16 uses key 47.
    m_design.delay_model_flag(1);
    m_design.timing_manager(1, 1, 0);
    DTM_NODE &root = m_design.dtm_model_root(1, 0);
    root.set_delay(830, 398, 125, 0, 11);
    root.set_delay(500, 397, 8, 47, 22);
    // A decoy under the swapped indexes (0, 1). If the two were mixed up, the first cell would
    // show 33 ps instead of 11 ps.
    m_design.dtm_model_root(0, 1).set_delay(830, 398, 125, 0, 33);
    std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), lines({RDB_DELAY_CHAIN_TABLE_NAME, header(),
                                         cells({"in_a", RDB_INPUT_PIN, "(3 steps) 11 ps",
                                                "(1) 0 ps", "(5 steps) 0 ps", "(2 steps) 22 ps"}),
                                         out_b_row()}));
}

TEST_F(DelayChainAttributeTest, SwitchOrUnplacedPinShowTheSettingAlone)
{
    m_design.family_trait(NEW_FAMILY, DELAY_TRAIT);
    const std::string settings =
        cells({"in_a", RDB_INPUT_PIN, "3 steps", "1", "5 steps", "2 steps"});
    {
        SCOPED_TRACE("switch on");
        cfg_set_value("delay_chain_summary_rpt_delay_setting", "on");
        std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table),
                  lines({RDB_DELAY_CHAIN_TABLE_NAME, header(), settings, out_b_row()}));
        // The switch must be off again before the next block, or it would hide the delays there by
        // itself and the unplaced location would go untested.
        cfg_unset_value("delay_chain_summary_rpt_delay_setting");
    }
    {
        SCOPED_TRACE("unplaced");
        m_design.place(1, CDB_UNPLACED_LOCATION);
        std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table),
                  lines({RDB_DELAY_CHAIN_TABLE_NAME, header(), settings, out_b_row()}));
    }
}

TEST_F(DelayChainAttributeTest, OptionalColumnsFollowTheDevice)
{
    // Adds attributes 294 and 296, which are placed between the pad-to-core and the 14 and 16
    // columns. Since the collector is made without the capability, attribute 13 loses its column.
    m_design.basic_info().set_bool_data(29, true);
    m_design.basic_info().set_bool_data(119, true);
    // A setting of zero counts as present and shows its text, while 296, which the pin does not
    // have, shows RDB_NONE. In the header, 294 takes its registered text and 296 its number.
    m_design.delay_chain_attribute(1, 294, 0, "zero");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector(false); // without chain 1
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector->collect_delay_chain_summary_table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(
        table_text(*table),
        lines(
            {RDB_DELAY_CHAIN_TABLE_NAME,
             cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE,
                    RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_CORE_0, "Split 294", "296",
                    RDB_TBLE_HDR_DELAY_CHAIN_TCO, RDB_TBLE_HDR_DELAY_CHAIN_TCOE}),
             cells({"in_a", RDB_INPUT_PIN, "3 steps", "zero", RDB_NONE, "5 steps", "2 steps"}),
             cells({"out_b", RDB_OUTPUT_PIN, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE})}));
}

// ---- the legacy layout and the layout without a utility ------------------------------

TEST_F(DelayChainTest, LegacyLayoutListsEveryPin)
{
    const struct
    {
        DEV_FAMILY_ENUM internal;
        // Whether the layout has the input register column. LEGACY_FAMILY does, while
        // PLAIN_LEGACY_FAMILY has just the name and pin type for the same pins.
        bool extra_column;
    } cases[] = {{LEGACY_FAMILY, true}, {PLAIN_LEGACY_FAMILY, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.internal);
        fresh_design();
        m_design.internal_family(c.internal);
        device_bools({28, 29});
        pin(1, "input", "in_reg");
        m_design.output(1, 3);
        // This layout reads kind 6, index 0, on output term 3, with no chain count registered.
        // Setting 0 gives "OFF", and 3 on the last pin gives "MEDIUM".
        m_design.delay_chain_setting(1, 6, 0, 0, 3);
        pin(2, "bidir", "bidir_no_reg");
        // Excluded from the kind layout, a pin of kind 2 is listed here. It has neither term nor
        // setting, and its cell then reads "ON" rather than RDB_NONE.
        m_design.fact(2, CUT_ATOM_IO::pin_kind_fact_name(2), 1);
        m_design.atom(3, LOAD_TYPE, {"lcell"});
        pin(4, "output", "out_reg");
        m_design.output(4, 3);
        m_design.delay_chain_setting(4, 6, 0, 3, 3);
        std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
        ASSERT_NE(table, nullptr);
        std::vector<std::string> expected = {RDB_DELAY_CHAIN_TABLE_NAME};
        if (c.extra_column)
        {
            expected.push_back(cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE,
                                      RDB_TBLE_HDR_DELAY_CHAIN_PAD_TO_INPUT_REG}));
            expected.push_back(cells({"in_reg", RDB_INPUT_PIN, "OFF"}));
            expected.push_back(cells({"bidir_no_reg", RDB_BIDIR_PIN, "ON"}));
            expected.push_back(cells({"out_reg", RDB_OUTPUT_PIN, "MEDIUM"}));
        }
        else
        {
            expected.push_back(cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE}));
            expected.push_back(cells({"in_reg", RDB_INPUT_PIN}));
            expected.push_back(cells({"bidir_no_reg", RDB_BIDIR_PIN}));
            expected.push_back(cells({"out_reg", RDB_OUTPUT_PIN}));
        }
        EXPECT_EQ(table_text(*table), lines(expected));
    }
}

TEST_F(DelayChainTest, WithoutAUtilityHeaderAndRowsTakeTheLegacyLayout)
{
    // The base family is unknown to the device database although the internal one is known.
    // Booleans 28 and 34 and the chain of kind 5 would normally add columns, but header and row
    // both fall back to the name and pin type, so their widths still agree.
    m_design.base_family(NO_UTILITY_FAMILY).internal_family(NEW_FAMILY);
    device_bools({28, 34});
    pin(1, "input", "in_a");
    m_design.delay_chain(1, 5, 1);
    std::unique_ptr<RDB_TABLE_OBJECT> table = summary();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table),
              lines({RDB_DELAY_CHAIN_TABLE_NAME, cells({RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE}),
                     cells({"in_a", RDB_INPUT_PIN})}));
}

TEST_F(DelayChainTest, RowBuildersCheckTheirArguments)
{
    // The design's internal family is legacy, yet the row builders go by the family passed to
    // them: the last call passes NEW_FAMILY and gets the column for kind 5.
    m_design.internal_family(LEGACY_FAMILY);
    device_bools({34});
    pin(1, "input", "in_a");
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    std::vector<std::string> texts;
    // The header builder refuses a legacy family, because the design's base family does have
    // device support here.
    EXPECT_EQ(
        internal_error_text([&] { collector->add_delay_chain_header_row(texts, LEGACY_FAMILY); }),
        "have_dev_support");
    EXPECT_EQ(internal_error_text(
                  [&] {
                      // A null pin object is caught by the builder's own check, even though the
                      // atom is valid.
                      collector->add_delay_chain_row(nullptr, &m_design.find_atom(1), texts,
                                                     NEW_FAMILY);
                  }),
              "cut_io != NULL");
    collector->add_delay_chain_header_row(texts, NEW_FAMILY);
    EXPECT_EQ(texts, (std::vector<std::string>{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_PIN_TYPE,
                                               RDB_TBLE_HDR_DELAY_CHAIN_TCO}));
}

// ---- the pad-to-core fan-out ------------------------------------------------------

class PadToCoreFanoutTest : public DelayChainTest
{
  protected:
    void SetUp() override
    {
        DelayChainTest::SetUp();
        // The table needs both boolean 53 and a limit of more than one pad-to-core chain. Each
        // block of the first test below takes one of them away.
        device_bools({53});
        m_design.max_pad_to_core_delay_chains(NEW_FAMILY, 2);
    }

    // A load atom whose input term (1, index) the source drives.
    void load(uint32_t id, const std::string &name, uint32_t source, DB_OUTPUT_PORT_TYPE port)
    {
        m_design.atom(id, LOAD_TYPE, {"lcell"});
        m_design.name(id, name);
        m_design.connect(source, port, 0, id, 1, 0);
    }

    std::string header() const
    {
        return cells({RDB_SOURCE_NAME_SLASH_FANOUT, RDB_PAD_TO_CORE_INDEX, RDB_SETTING});
    }

    // A source pin fills just the name column. The other two hold a single space, not an empty
    // string.
    static std::string source_row(const std::string &name) { return cells({name, " ", " "}); }
};

TEST_F(PadToCoreFanoutTest, NoTableWithoutTheCapability)
{
    pin(1, "input", "in_a");
    {
        SCOPED_TRACE("one chain");
        m_design.max_pad_to_core_delay_chains(NEW_FAMILY, 1);
        EXPECT_EQ(fanout(), nullptr);
    }
    {
        SCOPED_TRACE("boolean 53 false");
        // Raises the limit again so that the false boolean is the sole reason for getting no
        // table.
        m_design.max_pad_to_core_delay_chains(NEW_FAMILY, 3);
        m_design.basic_info().set_bool_data(53, false);
        EXPECT_EQ(fanout(), nullptr);
    }
}

TEST_F(PadToCoreFanoutTest, LoadsOnAPadToCoreChainFollowTheirPin)
{
    pin(1, "input", "in_a");
    load(10, "load_x", 1, 9);
    load(11, "load_plain", 1, 9);
    load(12, "load_y", 1, 9);
    // The last three arguments are kind, chain index and setting: kind 8, index 0 and setting 1
    // make the row "0 | ON". Load 11 is connected through kind 6 and gets no row.
    m_design.input_delay_chain(10, 1, 0, 8, 0, 1);
    m_design.input_delay_chain(12, 1, 0, 8, 1, 3);
    m_design.input_delay_chain(11, 1, 0, 6, 0, 2); // another kind of chain
    pin(2, "bidir", "bidir_no_loads");
    // Having the output term is enough for a source row, even with no loads. The pin
    // in_without_term has no such term and is left out.
    m_design.output(2, 9);
    pin(3, "output", "out_c");
    load(13, "load_of_output", 3, 9);
    m_design.input_delay_chain(13, 1, 0, 8, 0, 2);
    pin(4, "input", "in_without_term");
    pin(5, "input", "pad_d");
    m_design.kind(5, "io_pad");
    m_design.atom(6, LOAD_TYPE, {"io_ibuf"});
    // For an io_pad the source is its input buffer, atom 6, read on port 114. The row still
    // carries the pad's name, and load_of_buffer is listed beneath it.
    m_design.fact(5, CUT_IO_FACT_INPUT_BUFFER, 6);
    load(14, "load_of_buffer", 6, 114);
    m_design.input_delay_chain(14, 1, 0, 8, 1, 4);
    m_design.output(5, 9); // the pad's own term is not the source
    load(15, "load_of_pad_term", 5, 9);
    m_design.input_delay_chain(15, 1, 0, 8, 0, 0);
    pin(7, "input", "pad_without_buffer");
    m_design.kind(7, "io_pad");
    // This pad has an output term of its own, but without an input buffer it gets no source row.
    m_design.output(7, 9);
    pin(8, "input", "differential");
    m_design.fact(8, "io_differential", 1); // CUT_ATOM_IO::is_differential
    load(16, "load_of_differential", 8, 9);
    m_design.input_delay_chain(16, 1, 0, 8, 0, 1);

    std::unique_ptr<RDB_TABLE_OBJECT> table = fanout();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table),
              lines({RDB_PAD_TO_CORE_FANOUT_TABLE_NAME, header(), source_row("in_a"),
                     cells({"     - load_x", "0", "ON"}), cells({"     - load_y", "1", "MEDIUM"}),
                     source_row("bidir_no_loads"), source_row("pad_d"),
                     cells({"     - load_of_buffer", "1", "Default"})}));
}

TEST_F(PadToCoreFanoutTest, AttributeSettingsAreThePins)
{
    const struct
    {
        // Boolean 114 chooses the pair of attributes that is read: 12 and 13 when false, 146 and
        // 147 when true. The values 5, 9, 50 and 90 all differ, so the cell tells which attribute
        // was used.
        bool t3;
        const char *index0;
        const char *index1;
    } cases[] = {{false, "5", "9"}, {true, "50", "90"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.t3);
        fresh_design();
        // With boolean 51 the setting is taken from the pin's attribute for the chain index, so
        // the setting 3 stored on each load's connection never shows as "MEDIUM".
        device_bools({51});
        m_design.basic_info().set_bool_data(114, c.t3);
        pin(1, "input", "in_a");
        m_design.attribute(1, HOST_ATTR_UINT, 12, 5).attribute(1, HOST_ATTR_UINT, 13, 9);
        m_design.attribute(1, HOST_ATTR_UINT, 146, 50).attribute(1, HOST_ATTR_UINT, 147, 90);
        load(10, "load_0", 1, 9);
        load(11, "load_2", 1, 9);
        load(12, "load_1", 1, 9);
        load(13, "load_0_again", 1, 9);
        m_design.input_delay_chain(10, 1, 0, 8, 0, 3);
        // Index 2 has no matching attribute and gives RDB_NOT_AVAILABLE. The loads keep the order
        // in which they were connected, so this row stands before that of index 1.
        m_design.input_delay_chain(11, 1, 0, 8, 2, 3);
        m_design.input_delay_chain(12, 1, 0, 8, 1, 3);
        m_design.input_delay_chain(13, 1, 0, 8, 0, 3);
        std::unique_ptr<RDB_TABLE_OBJECT> table = fanout();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table),
                  lines({RDB_PAD_TO_CORE_FANOUT_TABLE_NAME, header(), source_row("in_a"),
                         cells({"     - load_0", "0", c.index0}),
                         cells({"     - load_2", "2", RDB_NOT_AVAILABLE}),
                         cells({"     - load_1", "1", c.index1}),
                         cells({"     - load_0_again", "0", c.index0})}));
    }
}

TEST_F(PadToCoreFanoutTest, PinWithoutTheAttributeShowsNoSetting)
{
    device_bools({51});
    pin(1, "input", "in_a");
    // The pin has attribute 13 and not 12. Index 0 is therefore not available, without falling
    // back to the connection's setting 2, while index 1 shows 9.
    m_design.attribute(1, HOST_ATTR_UINT, 13, 9);
    load(10, "load_0", 1, 9);
    load(11, "load_1", 1, 9);
    m_design.input_delay_chain(10, 1, 0, 8, 0, 2);
    m_design.input_delay_chain(11, 1, 0, 8, 1, 2);
    std::unique_ptr<RDB_TABLE_OBJECT> table = fanout();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table),
              lines({RDB_PAD_TO_CORE_FANOUT_TABLE_NAME, header(), source_row("in_a"),
                     cells({"     - load_0", "0", RDB_NOT_AVAILABLE}),
                     cells({"     - load_1", "1", "9"})}));
}

TEST_F(PadToCoreFanoutTest, DqsPinsOfFamily56UseTheirDqsTerm)
{
    const struct
    {
        DEV_FAMILY_ENUM internal;
        bool dqs;
        // The one load expected in the table. Both loads exist in each case with the same index
        // and setting, so the name alone shows which output term was followed.
        const char *load;
    } cases[] = {{DQS_FAMILY, true, "load_dqs"},
                 {DQS_FAMILY, false, "load_plain"},
                 {NEW_FAMILY, true, "load_plain"}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.internal) + (c.dqs ? " dqs" : ""));
        fresh_design();
        m_design.internal_family(c.internal);
        // The fixture sets the limit for NEW_FAMILY alone, so DQS_FAMILY would get no table
        // without this.
        m_design.max_pad_to_core_delay_chains(c.internal, 2);
        pin(1, "input", "dqs_pin");
        if (c.dqs)
            m_design.fact(1, "dqs", 1); // CUT_UTIL::is_dqs
        load(10, "load_plain", 1, 9);
        // Port 256 is followed when the family is 56 and the pin is marked as dqs. If either
        // condition fails, the usual port 9 is used.
        load(11, "load_dqs", 1, 256);
        m_design.input_delay_chain(10, 1, 0, 8, 0, 1);
        m_design.input_delay_chain(11, 1, 0, 8, 0, 1);
        std::unique_ptr<RDB_TABLE_OBJECT> table = fanout();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table_text(*table),
                  lines({RDB_PAD_TO_CORE_FANOUT_TABLE_NAME, header(), source_row("dqs_pin"),
                         cells({std::string("     - ") + c.load, "0", "ON"})}));
    }
}

// An output pin is no source, even with term 9. The device qualifies, so the result is a table
// with its header and not null.
TEST_F(PadToCoreFanoutTest, DesignWithoutQualifyingPinsGivesTheHeaderOnly)
{
    pin(1, "output", "out_a");
    m_design.output(1, 9);
    std::unique_ptr<RDB_TABLE_OBJECT> table = fanout();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table_text(*table), lines({RDB_PAD_TO_CORE_FANOUT_TABLE_NAME, header()}));
}

TEST_F(PadToCoreFanoutTest, NeedsADevice)
{
    // The device is removed before the collector is built, so that the check on the collector's
    // own device pointer is the one that fires.
    m_design.no_current_device();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text(
                  [&] {
                      std::unique_ptr<RDB_TABLE_OBJECT>(
                          collector->collect_pad_to_core_delay_chain_fanout_table());
                  }),
              "m_dev_device != 0");
}
