// Wildcard conflicts, operating settings and conditions, and the panels
// forwarded to the report utilities.
#include "summary/summary_misc_panels.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/hdb_synonyms.h"
#include "host/rdb.h"
#include "host/ztk_report_utility.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr ACF_VARIABLE_TYPE_ENUM FAST_INPUT = 120;
constexpr ACF_VARIABLE_TYPE_ENUM IO_STANDARD = 310;

// The host model is filled in SetUp() and not in a constructor, so a test that calls host_reset()
// between its cases can call SetUp() again to restore the family and the option names.
class SummaryMiscPanelsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.variable_user_name(FAST_INPUT, "Fast Input Register");
        m_design.variable_user_name(IO_STANDARD, "I/O Standard");
    }

    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // Sets the option of that kind on the wildcard's name.
    static void set_wildcard_value(const std::string &wildcard, ACF_VARIABLE_TYPE_ENUM kind,
                                   const std::string &value)
    {
        // The value is stored on the wildcard's own name under the given kind. The conflicts table
        // reads it from there, so a wildcard that is to be the applied one needs this call first.
        HDB_NAME_MGR::intern(wildcard)->set_option(kind, std::make_unique<HDB_OPTION>(value));
    }

    // Takes ownership of the object and frees it, so a collected panel can be passed in directly.
    // Null gives "(none)". The type is checked before the cast to a table.
    static std::string text_of(RDB_OBJECT *object)
    {
        std::unique_ptr<RDB_OBJECT> owned(object);
        if (!owned)
            return "(none)";
        EXPECT_EQ(owned->get_type(), RDB_OBJECT_TYPE_TABLE);
        return table_text(*owned->dynamic_cast_to_RDB_TABLE_OBJECT());
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

// The leading std::string makes each following + a string concatenation. Rows in the tests below
// have these five columns in this order.
const std::string WILDCARD_HEADER = std::string(RDB_ASGN_NAME) + " | " + RDB_NODE_NAME_COL + " | " +
                                    RDB_VALUE + " | " + RDB_ASGN_FROM_WILDCARD + " | " +
                                    RDB_CONFLICT_WILDCARDS + "\n";
const std::string WILDCARD_TITLE = std::string(RDB_FITTER) + " " + RDB_WILDCARD_CONFLICT + "\n";
} // namespace

// ---- wildcard conflicts ------------------------------------------------------------

TEST_F(SummaryMiscPanelsTest, NoWildcardConflictsGiveNoPanel)
{
    auto collector = make_collector();
    EXPECT_EQ(collector->collect_wildcard_conflicts_table(), nullptr);
}

// The first wildcard in a list is the applied one and supplies the value; the rest are joined with
// ", " in the last column. A list of one, as for top|bcd, leaves that column empty.
TEST_F(SummaryMiscPanelsTest, WildcardConflictsTableHasOneRowPerNodeAndKind)
{
    set_wildcard_value("top|a*", FAST_INPUT, "On");
    set_wildcard_value("top|*", IO_STANDARD, "LVDS");
    set_wildcard_value("top|b*", FAST_INPUT, "Off");
    // The conflicts are added out of row order: the table groups them by kind and then sorts by
    // node id. Only top|a* has a value here, which is enough, since the other two are just listed
    // by name.
    m_design.wildcard_conflict(FAST_INPUT, "top|abc", {"top|a*", "top|*b*", "top|*c"});
    // top|a* is a mere conflict for this kind, so its "On" for the other kind must not show up.
    // The row takes "LVDS" from top|*.
    m_design.wildcard_conflict(IO_STANDARD, "top|abc", {"top|*", "top|a*"});
    m_design.wildcard_conflict(FAST_INPUT, "top|bcd", {"top|b*"});
    auto collector = make_collector();

    // Node ids follow the order in which the names were first used.
    EXPECT_EQ(text_of(collector->collect_wildcard_conflicts_table()),
              WILDCARD_TITLE + WILDCARD_HEADER +
                  "Fast Input Register | top|abc | On | top|a* | top|*b*, top|*c\n"
                  "Fast Input Register | top|bcd | Off | top|b* | \n"
                  "I/O Standard | top|abc | LVDS | top|* | top|a*\n");
}

// An id without a name has a different effect in each position. As a further conflict it is
// dropped and the row stays; as the applied wildcard or as the node it removes the whole row.
TEST_F(SummaryMiscPanelsTest, WildcardIdsWithoutNamesAreLeftOut)
{
    set_wildcard_value("top|a*", FAST_INPUT, "On");
    const uint32_t applied = HDB_NAME_MGR::intern("top|a*")->get_id();
    const uint32_t node = HDB_NAME_MGR::intern("top|abc")->get_id();
    const uint32_t unnamed = 9999;
    const std::vector<uint32_t> with_unnamed_conflict{applied, unnamed};
    // The applied wildcard is the first entry even when it has no name. The named one behind it
    // does not move up, so this conflict gives no row.
    const std::vector<uint32_t> with_unnamed_applied{unnamed, applied};
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(FAST_INPUT, node, &with_unnamed_conflict);
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(IO_STANDARD, node, &with_unnamed_applied);
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(FAST_INPUT, unnamed, &with_unnamed_conflict);
    auto collector = make_collector();

    EXPECT_EQ(text_of(collector->collect_wildcard_conflicts_table()),
              WILDCARD_TITLE + WILDCARD_HEADER +
                  "Fast Input Register | top|abc | On | top|a* | \n");
}

// A conflict that yields no row still yields a table, unlike the case with no conflicts at all,
// where the result is null. The wildcard has no value set, and that raises no error because the
// node is skipped first.
TEST_F(SummaryMiscPanelsTest, ConflictsOfUnnamedNodesOnlyLeaveTheHeader)
{
    const std::vector<uint32_t> wildcards{HDB_NAME_MGR::intern("top|a*")->get_id()};
    HDB_SYNONYMS_MANAGER::add_wildcard_conflict(FAST_INPUT, 9999, &wildcards);
    auto collector = make_collector();
    EXPECT_EQ(text_of(collector->collect_wildcard_conflicts_table()),
              WILDCARD_TITLE + WILDCARD_HEADER);
}

// A conflict must have a list, the list must not be empty, and its first wildcard must have an
// option of that kind. The three cases break these rules in the order in which they are checked.
TEST_F(SummaryMiscPanelsTest, BrokenWildcardConflictsAreInternalErrors)
{
    const uint32_t node = HDB_NAME_MGR::intern("top|abc")->get_id();
    const uint32_t wildcard = HDB_NAME_MGR::intern("top|a*")->get_id();
    const std::vector<uint32_t> none;
    const std::vector<uint32_t> without_option{wildcard};
    const struct
    {
        const char *name;
        const std::vector<uint32_t> *wildcards;
        const char *condition;
    } cases[] = {
        {"no list", nullptr, "wildcards != 0"},
        {"empty list", &none, "!wildcards->empty()"},
        {"applied wildcard without the option", &without_option, "option != 0"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // There is no reset between the cases, and the kind and node stay the same. Each call
        // therefore has to replace the conflict added before it, or the first condition would be
        // reported again.
        HDB_SYNONYMS_MANAGER::add_wildcard_conflict(FAST_INPUT, node, c.wildcards);
        auto collector = make_collector();
        EXPECT_EQ(internal_error_text(
                      [&] {
                          std::unique_ptr<RDB_TABLE_OBJECT>(
                              collector->collect_wildcard_conflicts_table());
                      }),
                  c.condition);
    }
}

TEST_F(SummaryMiscPanelsTest, WildcardConflictsNeedTheFacade)
{
    auto collector = make_collector();
    // The pointer is cleared after construction, so the error comes from the table function's own
    // check. The expected text has to match the spelling of the condition, here with NULL.
    collector->m_facade = nullptr;
    EXPECT_EQ(
        internal_error_text(
            [&]
            { std::unique_ptr<RDB_TABLE_OBJECT>(collector->collect_wildcard_conflicts_table()); }),
        "m_facade != NULL");
}

// ---- operating settings and conditions ---------------------------------------------

TEST_F(SummaryMiscPanelsTest, OperatingSettingsTableShowsVoltsAndDegrees)
{
    // Voltages are given in millivolts and shown in volts with two decimals, so 900 becomes "0.90
    // V". The degree byte and the C are separate literals because C is a hex digit and would
    // otherwise be read as part of the \xB0 escape.
    const struct
    {
        int millivolts;
        int min_celsius;
        int max_celsius;
        const char *voltage;
        const char *min_text;
        const char *max_text;
    } cases[] = {
        {1100, 0, 85, "1.10 V",
         "0 \xB0"
         "C",
         "85 \xB0"
         "C"},
        {900, -40, 100, "0.90 V",
         "-40 \xB0"
         "C",
         "100 \xB0"
         "C"},
        {12000, -55, 125, "12.00 V",
         "-55 \xB0"
         "C",
         "125 \xB0"
         "C"},
        {0, 0, 0, "0.00 V",
         "0 \xB0"
         "C",
         "0 \xB0"
         "C"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.voltage);
        m_design.operating_conditions(c.millivolts, c.min_celsius, c.max_celsius);
        auto collector = make_collector();
        EXPECT_EQ(text_of(collector->collect_operating_settings_table()),
                  std::string(RDB_OPERATING_SETTINGS_AND_CONDITIONS_TABLE_NAME) + "\n" +
                      RDB_SETTING + " | " + RDB_VALUE + "\n" + RDB_NOMINAL_CORE_VOLTAGE + " | " +
                      c.voltage + "\n" + RDB_MIN_JUNCTION_TEMPERATURE + " | " + c.min_text + "\n" +
                      RDB_MAX_JUNCTION_TEMPERATURE + " | " + c.max_text + "\n");
    }
}

TEST_F(SummaryMiscPanelsTest, DegreeSignIsTheSingleByteB0)
{
    m_design.operating_conditions(1100, 0, 85);
    auto collector = make_collector();
    std::unique_ptr<RDB_TABLE_OBJECT> table(collector->collect_operating_settings_table());
    ASSERT_NE(table, nullptr);
    // Row 3 holds the maximum junction temperature and cell 1 its value. The text is five bytes
    // long; a degree sign in UTF-8 would take two bytes and make it six.
    EXPECT_EQ(row_texts(*table, 3)[1], std::string("85 ") + char(0xB0) + "C");
}

// With no chip entry there are no operating conditions to show, and the result is null and not a
// table with blank values.
TEST_F(SummaryMiscPanelsTest, OperatingSettingsWithoutChipEntryGiveNoPanel)
{
    m_design.no_action_point();
    auto collector = make_collector();
    EXPECT_EQ(collector->collect_operating_settings_table(), nullptr);
}

// ---- panels forwarded to the report utilities --------------------------------------

TEST_F(SummaryMiscPanelsTest, ForwardedPanelsReturnTheUtilitiesTables)
{
    // The same rows are used for every utility, with the first one as the header. They must come
    // back unchanged, which shows that the collector adds nothing to these panels.
    const std::vector<std::vector<std::string>> rows{{"Name", "Count"}, {"top", "12"}};
    struct CASE
    {
        const char *canned;
        RDB_OBJECT *(*collect)(RPT_COLLECTOR &);
        const char *call;
    };
    // Each case ties a canned table to the collector method that should fetch it and to the call
    // the utility should record. The flag in the recorded text shows that the fractional choice is
    // passed on.
    const CASE cases[] = {
        {HOST_TABLE_DSP_BLOCK_SUMMARY,
         [](RPT_COLLECTOR &c) { return c.collect_dsp_block_summary(); },
         "CUT_RPT_UTILITY::collect_dsp_block_summary(Fitter, false)"},
        {HOST_TABLE_DSP_BLOCK_DETAIL, [](RPT_COLLECTOR &c) { return c.collect_dsp_block_detail(); },
         "CUT_RPT_UTILITY::collect_dsp_block_detail()"},
        {HOST_TABLE_HALVICK_REGION_SUMMARY,
         [](RPT_COLLECTOR &c) { return c.collect_halvick_region_summary_table(false); },
         "ZTK_RPT_UTILITY::collect_halvick_region_summary_table(false)"},
        {HOST_TABLE_HALVICK_REGION_SUMMARY_FRACTIONAL,
         [](RPT_COLLECTOR &c) { return c.collect_halvick_region_summary_table(true); },
         "ZTK_RPT_UTILITY::collect_halvick_region_summary_table(true)"},
        {HOST_TABLE_PARTITION_SUMMARY,
         [](RPT_COLLECTOR &c) { return c.collect_partition_summary_table(false); },
         "ZTK_RPT_UTILITY::collect_partition_summary_table(false)"},
        {HOST_TABLE_PARTITION_SUMMARY_FRACTIONAL,
         [](RPT_COLLECTOR &c) { return c.collect_partition_summary_table(true); },
         "ZTK_RPT_UTILITY::collect_partition_summary_table(true)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.canned);
        // Both the call log and the canned tables are cleared, so that the first collect finds no
        // table and the log holds this case's calls alone.
        host_model().utility_calls.clear();
        host_model().report_utility_tables.clear();
        auto collector = make_collector();
        // Without a table from the utility the panel yields none.
        EXPECT_EQ(text_of(c.collect(*collector)), "(none)");
        m_design.report_utility_table(c.canned, "Utility Panel", rows);
        EXPECT_EQ(text_of(c.collect(*collector)), "Utility Panel\n"
                                                  "Name | Count\n"
                                                  "top | 12\n");
        // Two identical entries are expected: the utility is asked once without a table and once
        // with one, and nothing is kept from the first answer.
        EXPECT_EQ(host_model().utility_calls, (std::vector<std::string>{c.call, c.call}));
    }
}

TEST_F(SummaryMiscPanelsTest, EntityUtilizationTableIsRenamedWithTheStage)
{
    m_design.report_utility_table(HOST_TABLE_ENTITY_UTILIZATION, "Resource Utilization by Entity",
                                  {{"Entity", "Cells"}, {"top", "3"}});
    auto collector = make_collector();
    EXPECT_EQ(text_of(collector->collect_entity_utilization_table(false)),
              std::string(RDB_FITTER) + " Resource Utilization by Entity\n"
                                        "Entity | Cells\n"
                                        "top | 3\n");
    EXPECT_EQ(host_model().utility_calls,
              (std::vector<std::string>{"CUT_RPT_UTILITY::collect_entity_utilization_table()"}));
    // Only the table for the non-fractional form was set up, so the fractional form gives null and
    // no title is built. This comes after the check of the call log, which it would otherwise
    // extend.
    EXPECT_EQ(collector->collect_entity_utilization_table(true), nullptr);
}

// The design counts as fitted when it has a chip entry and is either routed or reuses a fit
// result. The last case has both of the latter but no chip entry, and so passes false.
TEST_F(SummaryMiscPanelsTest, FractionalEntityUtilizationAsksWhetherTheDesignIsFitted)
{
    const struct
    {
        const char *name;
        bool action_point;
        bool routed;
        bool reused;
        bool fitted;
    } cases[] = {
        {"not routed, not reused", true, false, false, false},
        {"routed", true, true, false, true},
        {"fit result reused", true, false, true, true},
        {"no chip entry", false, true, true, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        host_reset();
        // host_reset() also drops what the fixture set up, so SetUp() is run again by hand before
        // the case's own state is added.
        SetUp();
        m_design.routed(c.routed).fit_result_reused(c.reused);
        if (!c.action_point)
            m_design.no_action_point();
        m_design.report_utility_table(HOST_TABLE_ENTITY_UTILIZATION_FRACTIONAL, "Entity Usage",
                                      {{"Entity", "ALMs"}, {"top", "1.5"}});
        auto collector = make_collector();
        EXPECT_EQ(text_of(collector->collect_entity_utilization_table(true)),
                  std::string(RDB_FITTER) + " Entity Usage\nEntity | ALMs\ntop | 1.5\n");
        // The flag is visible only in the recorded call. The table itself is the same canned one
        // in all four cases, with or without a fit.
        EXPECT_EQ(host_model().utility_calls,
                  (std::vector<std::string>{
                      std::string("CUT_RPT_UTILITY::collect_entity_utilization_table_fractional(") +
                      (c.fitted ? "true" : "false") + ")"}));
    }
}
