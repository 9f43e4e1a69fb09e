// The transceiver element merging tables (panels 49, 50, 43) through the
// report manager: the Corvane II GX table's five element kinds matched by
// the device's element names and its subgroups by merge group number (read
// as atoi reads it, without overflow), the other tables' groups by logged
// kind text and subgroups by kept name, the transmitter output clock title,
// element kinds the device does not describe, the families each table
// serves, entries too short to read, and the debug lines.
#include "transceivers/rpt_collector_gxb_merging_tables.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/host_model.h"
#include "host/logdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace
{
using namespace gxb_panel_test;
typedef std::vector<std::string> TEXTS;

constexpr DEV_FAMILY_ENUM CII_GX_BASE = 6;
constexpr DEV_FAMILY_ENUM CII_GX = 46;
constexpr DEV_FAMILY_ENUM KGX = 7;    // merging element 693
constexpr DEV_FAMILY_ENUM OTHER = 20; // no merging element
constexpr DEV_FAMILY_ENUM CV = 8;

const char *const TX_PLL = "GXB Transmitter PLL";        // element 587
const char *const RX_PLL = "GXB Receiver PLL";           // element 588
const char *const CMU_DIVIDER = "GXB CMU Clock Divider"; // element 1786
const char *const CENTRAL = "GXB Central Clock Divider"; // element 589
const char *const TX_OUT = "GXB Transmitter Output";     // element 191
const char *const KGX_TX_OUT = "GXB Transmitter Clock";  // element 693

std::string merging_table(std::vector<CELLS> rows)
{
    rows.insert(rows.begin(), {RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED});
    return expected_table(RDB_GXB_MERGING_TABLE_NAME, rows);
}

class GxbMergingTablesTest : public GxbPanelTest
{
  protected:
    void SetUp() override { use_family(CII_GX_BASE, CII_GX); }

    void describe(DEV_ELEMENT_ENUM element, const std::string &name)
    {
        m_design.element(element).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, name);
    }

    void describe_cii_gx_elements()
    {
        describe(587, TX_PLL);
        describe(588, RX_PLL);
        describe(1786, CMU_DIVIDER);
        describe(589, CENTRAL);
        describe(191, TX_OUT);
    }

    void merged(const std::string &kind, const std::string &group, const std::string &kept,
                const std::string &removed)
    {
        m_design.log_entry(LOGDB_KIND_GXB_MERGING, {kind, group, kept, removed});
    }
};

TEST_F(GxbMergingTablesTest, CorvaneIIGxTitlesAllFiveKindsAndSubgroupsByMergeGroup)
{
    describe_cii_gx_elements();
    merged(RX_PLL, "3", "top|rx_pll0", "top|rx_pll1");
    merged(RX_PLL, "4", "top|rx_pll4", "top|rx_pll5");
    // The same group number under another kept name joins the first subgroup.
    merged(RX_PLL, "3", "top|rx_pll2", "top|rx_pll3");
    merged(TX_OUT, "1", "top|txclk0", "top|txclk1");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_GXB_MERGING),
              merging_table({{std::string(TX_PLL) + "s", ""},
                             {std::string(RX_PLL) + "s", ""},
                             {" top|rx_pll0", ""},
                             {"  -- ", "top|rx_pll1"},
                             {"  -- ", "top|rx_pll3"},
                             {" top|rx_pll4", ""},
                             {"  -- ", "top|rx_pll5"},
                             {std::string(CMU_DIVIDER) + "s", ""},
                             {std::string(CENTRAL) + "s", ""},
                             {"GXB TX Output Clocks", ""},
                             {" top|txclk0", ""},
                             {"  -- ", "top|txclk1"}}));
}

// Merge group numbers as atoi reads them: leading blanks, a sign, digits up
// to the first other character, 0 without digits; too large numbers wrap
// modulo 2^32 rather than overflow.
TEST_F(GxbMergingTablesTest, MergeGroupNumbersAreReadAsAtoiWithoutOverflow)
{
    struct CASE
    {
        const char *text;
        uint32_t number;
    };
    const CASE cases[] = {{"7", 7},
                          {" \t+7x", 7},
                          {"007", 7},
                          {"", 0},
                          {"abc", 0},
                          {"- 3", 0},
                          {"x7", 0},
                          {"-1", 4294967295u},
                          {"4294967295", 4294967295u},
                          {"4294967303", 7},
                          {"99999999999999999999", 1661992959u},
                          {"2147483648", 2147483648u}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gxb_merge_group_number(c.text), c.number);
    }

    // In the table: texts that read as one number form one subgroup.
    describe_cii_gx_elements();
    merged(CENTRAL, " +7x", "top|a", "top|a1");
    merged(CENTRAL, "abc", "top|b", "top|b1");
    merged(CENTRAL, "4294967303", "top|c", "top|c1");
    merged(CENTRAL, "0", "top|d", "top|d1");
    merged(CENTRAL, "-1", "top|e", "top|e1");
    merged(CENTRAL, "4294967295", "top|f", "top|f1");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_GXB_MERGING),
              merging_table({{std::string(TX_PLL) + "s", ""},
                             {std::string(RX_PLL) + "s", ""},
                             {std::string(CMU_DIVIDER) + "s", ""},
                             {std::string(CENTRAL) + "s", ""},
                             {" top|a", ""},
                             {"  -- ", "top|a1"},
                             {"  -- ", "top|c1"},
                             {" top|b", ""},
                             {"  -- ", "top|b1"},
                             {"  -- ", "top|d1"},
                             {" top|e", ""},
                             {"  -- ", "top|e1"},
                             {"  -- ", "top|f1"},
                             {"GXB TX Output Clocks", ""}}));
}

// Kind texts match element names exactly; an entry that matches none is
// dropped; a kind the device does not describe is titled
// "<name not available>" and matches no entry, not even that text.
TEST_F(GxbMergingTablesTest, CorvaneIIGxMatchesOnlyDescribedElementNames)
{
    describe(587, TX_PLL);
    describe(588, RX_PLL);
    describe(191, TX_OUT);
    // 589 is described without its name (string 2), 1786 not at all.
    m_design.element(589).set_string_data(0, "central_divider");
    merged("gxb receiver pll", "1", "top|lower", "top|lower1");
    merged("", "1", "top|empty", "top|empty1");
    merged("<name not available>", "1", "top|na", "top|na1");
    merged("central_divider", "1", "top|cd", "top|cd1");
    merged(TX_PLL, "1", "top|tx", "top|tx1");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_GXB_MERGING), merging_table({{std::string(TX_PLL) + "s", ""},
                                                                  {" top|tx", ""},
                                                                  {"  -- ", "top|tx1"},
                                                                  {std::string(RX_PLL) + "s", ""},
                                                                  {"<name not available>s", ""},
                                                                  {"central_dividers", ""},
                                                                  {"GXB TX Output Clocks", ""}}));

    // Nothing that matches: no table, and the count says so.
    start_over(CII_GX_BASE, CII_GX);
    describe_cii_gx_elements();
    merged("GXB Unknown", "1", "top|x", "top|y");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_GXB_MERGING), "none");
    EXPECT_EQ(debug_lines(&RPT_COLLECTOR::collect_cii_gx_gxb_merging_table),
              (TEXTS{"Entering Corvane II GX GXB Element Merging info",
                     "number of merged gxb elements == 0"}));
}

TEST_F(GxbMergingTablesTest, OtherFamiliesGroupByKindTextAndSubgroupByKeptName)
{
    start_over(KGX, KGX);
    describe(693, KGX_TX_OUT);
    merged("GXB PLL", "1", "top|pll0", "top|pll1");
    merged(KGX_TX_OUT, "1", "top|clk0", "top|clk1");
    // The same kept name under another merge group joins its subgroup.
    merged("GXB PLL", "2", "top|pll0", "top|pll2");
    // The same merge group under another kept name is another subgroup.
    merged("GXB PLL", "1", "top|pll3", "top|pll4");
    // Kind texts that differ only in case are different groups.
    merged("gxb pll", "1", "top|pll5", "top|pll6");
    const std::string expected = merging_table({{"GXB PLLs", ""},
                                                {" top|pll0", ""},
                                                {"  -- ", "top|pll1"},
                                                {"  -- ", "top|pll2"},
                                                {" top|pll3", ""},
                                                {"  -- ", "top|pll4"},
                                                {"GXB TX Output Clocks", ""},
                                                {" top|clk0", ""},
                                                {"  -- ", "top|clk1"},
                                                {"gxb plls", ""},
                                                {" top|pll5", ""},
                                                {"  -- ", "top|pll6"}});
    EXPECT_EQ(panel(RPT_PANEL_GXB_MERGING), expected);

    // Without a description of element 693 the group keeps its kind text;
    // a family without a merging element never uses the title.
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        bool describe_693;
    };
    for (const CASE &c : {CASE{KGX, false}, CASE{OTHER, true}})
    {
        SCOPED_TRACE(c.family);
        start_over(c.family, c.family);
        if (c.describe_693)
            describe(693, KGX_TX_OUT);
        merged(KGX_TX_OUT, "1", "top|clk0", "top|clk1");
        EXPECT_EQ(panel(RPT_PANEL_GXB_MERGING), merging_table({{std::string(KGX_TX_OUT) + "s", ""},
                                                               {" top|clk0", ""},
                                                               {"  -- ", "top|clk1"}}));
    }
}

TEST_F(GxbMergingTablesTest, CorvaneVTableGroupsAsTheGeneralOneInTheTransceiverFolder)
{
    for (DEV_FAMILY_ENUM family : {8, 9, 48})
    {
        SCOPED_TRACE(family);
        start_over(family, family);
        merged("GXB Channel PLL", "5", "top|ch0", "top|ch1");
        merged("GXB Channel PLL", "6", "top|ch0", "top|ch2");
        EXPECT_EQ(panel(RPT_PANEL_CV_GXB_MERGING), merging_table({{"GXB Channel PLLs", ""},
                                                                  {" top|ch0", ""},
                                                                  {"  -- ", "top|ch1"},
                                                                  {"  -- ", "top|ch2"}}));
        EXPECT_EQ(folder_outline(*host_model().report->get_root_folder()),
                  std::string(RDB_RESOURCE_USAGE_SECTION_NAME) + "/\n  " +
                      RDB_GXB_REPORT_FOLDER_NAME + "/\n    " + RDB_GXB_MERGING_TABLE_NAME + "\n");
    }
}

// Each table serves its own families: the others give no table and only
// the entry line.
TEST_F(GxbMergingTablesTest, EachTableServesItsOwnFamilies)
{
    struct CASE
    {
        DEV_FAMILY_ENUM base;
        DEV_FAMILY_ENUM internal;
        RDB_TABLE_OBJECT *(RPT_COLLECTOR::*collect)();
        const char *entry_line;
    };
    const CASE refused[] = {
        {CII_GX_BASE, 45, &RPT_COLLECTOR::collect_cii_gx_gxb_merging_table,
         "Entering Corvane II GX GXB Element Merging info"},
        {KGX, KGX, &RPT_COLLECTOR::collect_cii_gx_gxb_merging_table,
         "Entering Corvane II GX GXB Element Merging info"},
        {CII_GX_BASE, 46, &RPT_COLLECTOR::collect_gxb_merging_table,
         "Entering GXB Element Merging info"},
        {CII_GX_BASE, 47, &RPT_COLLECTOR::collect_gxb_merging_table,
         "Entering GXB Element Merging info"},
        {CV, 8, &RPT_COLLECTOR::collect_gxb_merging_table, "Entering GXB Element Merging info"},
        {CV, 9, &RPT_COLLECTOR::collect_gxb_merging_table, "Entering GXB Element Merging info"},
        {CV, 48, &RPT_COLLECTOR::collect_gxb_merging_table, "Entering GXB Element Merging info"},
        {CV, 17, &RPT_COLLECTOR::collect_cv_gxb_merging_table,
         "Entering CV GXB Element Merging info"},
        {KGX, KGX, &RPT_COLLECTOR::collect_cv_gxb_merging_table,
         "Entering CV GXB Element Merging info"}};
    for (const CASE &c : refused)
    {
        SCOPED_TRACE(c.internal);
        SCOPED_TRACE(c.entry_line);
        start_over(c.base, c.internal);
        describe_cii_gx_elements();
        merged(RX_PLL, "1", "top|a", "top|b");
        EXPECT_EQ(debug_lines(c.collect), TEXTS{c.entry_line});
    }
    // The Corvane V gate alone does not make the table for family 17.
    start_over(CV, 17);
    merged(RX_PLL, "1", "top|a", "top|b");
    EXPECT_EQ(panel(RPT_PANEL_CV_GXB_MERGING), "none");
}

// A kind-10 entry without its four fields is left out with a debug line;
// entries of other kinds are not read; no log database gives no table.
TEST_F(GxbMergingTablesTest, ShortEntriesAreSkippedWithADebugLine)
{
    start_over(KGX, KGX);
    m_design.log_entry(LOGDB_KIND_HSSI_RECONFIG, {"a"});
    m_design.log_entry(LOGDB_KIND_GXB_MERGING, {"GXB PLL", "1", "top|short"});
    merged("GXB PLL", "1", "top|pll0", "top|pll1");
    m_design.log_entry(LOGDB_KIND_GXB_MERGING, {});
    EXPECT_EQ(debug_lines(&RPT_COLLECTOR::collect_gxb_merging_table),
              (TEXTS{"Entering GXB Element Merging info",
                     "Skipping GXB merging entry 1: 3 fields, 4 needed",
                     "Skipping GXB merging entry 3: 0 fields, 4 needed",
                     "number of merged gxb elements == 1"}));
    EXPECT_EQ(panel(RPT_PANEL_GXB_MERGING),
              merging_table({{"GXB PLLs", ""}, {" top|pll0", ""}, {"  -- ", "top|pll1"}}));

    // Only short entries: no table.
    start_over(CV, CV);
    m_design.log_entry(LOGDB_KIND_GXB_MERGING, {"GXB PLL", "1", "top|short"});
    EXPECT_EQ(panel(RPT_PANEL_CV_GXB_MERGING), "none");

    start_over(KGX, KGX);
    merged("GXB PLL", "1", "top|pll0", "top|pll1");
    m_design.log_database_available(false);
    EXPECT_EQ(panel(RPT_PANEL_GXB_MERGING), "none");
    EXPECT_EQ(debug_lines(&RPT_COLLECTOR::collect_gxb_merging_table),
              (TEXTS{"Entering GXB Element Merging info", "Could not open logdb.",
                     "number of merged gxb elements == 0"}));
}
TEST(GxbMergingTablesSamples, PanelsOfTheSamples)
{
    EXPECT_EQ(sample_panel("cii_gx_core_clock_merging", RPT_PANEL_CII_GX_GXB_MERGING),
              merging_table({{"GXB Transmitter PLLs", ""},
                             {"GXB Receiver PLLs", ""},
                             {" top|gxb|rx0~pll", ""},
                             {"  -- ", "top|gxb|rx1~pll"},
                             {"  -- ", "top|gxb|rx3~pll"},
                             {" top|gxb|rx4~pll", ""},
                             {"  -- ", "top|gxb|rx5~pll"},
                             {"GXB CMU Clock Dividers", ""},
                             {"GXB Central Clock Dividers", ""},
                             {"GXB TX Output Clocks", ""},
                             {" top|gxb|tx0~out", ""},
                             {"  -- ", "top|gxb|tx1~out"}}));
    EXPECT_EQ(sample_panel("kgx_core_clock_merging", RPT_PANEL_GXB_MERGING),
              merging_table({{"GXB TX Output Clocks", ""},
                             {" top|gxb|txclk0", ""},
                             {"  -- ", "top|gxb|txclk1"},
                             {"GXB PLLs", ""},
                             {" top|gxb|pll0", ""},
                             {"  -- ", "top|gxb|pll1"},
                             {"  -- ", "top|gxb|pll2"},
                             {" top|gxb|pll3", ""},
                             {"  -- ", "top|gxb|pll4"}}));
    EXPECT_EQ(sample_panel("cv_gxb_merging", RPT_PANEL_CV_GXB_MERGING),
              merging_table({{"GXB Channel PLLs", ""},
                             {" top|xcvr|ch0~pll", ""},
                             {"  -- ", "top|xcvr|ch1~pll"},
                             {"  -- ", "top|xcvr|ch2~pll"},
                             {"GXB Clock Dividers", ""},
                             {" top|xcvr|div0", ""},
                             {"  -- ", "top|xcvr|div1"}}));
}

} // namespace
