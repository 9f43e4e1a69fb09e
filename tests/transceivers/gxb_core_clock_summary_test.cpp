// The GXB core clock summaries (panels 58, 59, 60) through the report
// manager: the column layout (transposed, blanks for missing destinations)
// and the slash layout, chosen at each call; sources by term in the order of
// their atom's id, port type and index, destinations in node-list order;
// clock buffers named after their driver; the family test and kind
// predicate of each panel; unconnected core clock inputs left out; the
// internal errors of missing terms and drivers; more sources than a page of
// the transposition holds.
#include "transceivers/rpt_collector_gxb_core_clock_summary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cdb.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace
{
using namespace gxb_panel_test;

constexpr DEV_FAMILY_ENUM CII_GX_BASE = 6;
constexpr DEV_FAMILY_ENUM CII_GX = 46;
constexpr DEV_FAMILY_ENUM TAVREL = 44;
constexpr DEV_FAMILY_ENUM KGX = 7;

constexpr int CHANNEL_TYPE = 960;
constexpr int SOURCE_TYPE = 961;
constexpr int CLKBUF_TYPE = 9007;
constexpr DB_INPUT_PORT_TYPE CORE_CLOCK = 201;
constexpr DB_INPUT_PORT_TYPE CLKBUF_IN = 69;
constexpr DB_OUTPUT_PORT_TYPE CLOCK_OUT = 7;
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_OUT = 22;

const char *const SLASH_LAYOUT = "rpt_core_clock_slash_destionation";

class GxbCoreClockSummaryTest : public GxbPanelTest
{
  protected:
    void SetUp() override { use_family(CII_GX_BASE, CII_GX); }

    void source(uint32_t id, const std::string &name)
    {
        m_design.atom(id, SOURCE_TYPE);
        m_design.name(id, name);
    }

    // A channel atom of the kind whose core clock input the term drives.
    void channel(uint32_t id, const char *kind, const std::string &name, uint32_t source_id,
                 DB_OUTPUT_PORT_TYPE port = CLOCK_OUT, int index = 0)
    {
        m_design.atom(id, CHANNEL_TYPE, {kind});
        m_design.name(id, name);
        m_design.connect(source_id, port, index, id, CORE_CLOCK, 0);
    }

    // Sources A (d1, d2, d3) and B (e1). B and its destination come first
    // in the node list, A has the lower id; the ids of A's destinations do
    // not follow the node list.
    void two_sources(const char *rx_kind, const char *tx_kind)
    {
        source(20, "clk_b");
        source(10, "clk_a");
        channel(5, rx_kind, "ch_e1", 20);
        channel(4, rx_kind, "ch_d1", 10);
        channel(2, tx_kind, "ch_d2", 10);
        channel(3, rx_kind, "ch_d3", 10);
    }

    // The tables of that design: a column per source, transposed, or one
    // column of sources with their destinations under them.
    static std::string two_sources_columns(const std::string &title, const std::string &source,
                                           const std::string &destination)
    {
        return expected_table(title, {{source, "clk_a", "clk_b"},
                                      {destination + "1", "ch_d1", "ch_e1"},
                                      {destination + "2", "ch_d2", " "},
                                      {destination + "3", "ch_d3", " "}});
    }
    static std::string two_sources_slash(const std::string &title, const std::string &header)
    {
        return expected_table(title, {{header},
                                      {"clk_a"},
                                      {"     - ch_d1"},
                                      {"     - ch_d2"},
                                      {"     - ch_d3"},
                                      {"clk_b"},
                                      {"     - ch_e1"}});
    }
};

const char *const CII_GX_TITLE = "GXB Core Clock Summary";

TEST_F(GxbCoreClockSummaryTest, ColumnLayoutIsTransposedWithBlanksForMissingDestinations)
{
    two_sources("hssi_rx", "hssi_tx");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY),
              two_sources_columns(CII_GX_TITLE, "Core clock source", "Destination "));
}

TEST_F(GxbCoreClockSummaryTest, SlashLayoutIndentsEachSourcesDestinations)
{
    two_sources("hssi_rx", "hssi_tx");
    m_design.cfg(SLASH_LAYOUT, "on");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY),
              two_sources_slash(CII_GX_TITLE, "GXB core clock/ Destination"));

    // The variable is read again at the next request.
    m_design.cfg(SLASH_LAYOUT, "off");
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY),
              two_sources_columns(CII_GX_TITLE, "Core clock source", "Destination "));
}

// Panels 60 and 59 report PCS channels under the shared texts, each on its
// own family only; receivers and transmitters of other kinds and channels
// whose core clock input is missing or unconnected are left out.
TEST_F(GxbCoreClockSummaryTest, TavrelAndKgxPanelsReportPcsChannels)
{
    struct CASE
    {
        RPT_COLLECTOR_PANEL_ENUM panel;
        DEV_FAMILY_ENUM family;
        RPT_COLLECTOR_PANEL_ENUM other_panel;
    };
    const CASE cases[] = {
        {RPT_PANEL_TAVREL_CORE_CLOCK_SUMMARY, TAVREL, RPT_PANEL_KGX_CORE_CLOCK_SUMMARY},
        {RPT_PANEL_KGX_CORE_CLOCK_SUMMARY, KGX, RPT_PANEL_TAVREL_CORE_CLOCK_SUMMARY}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.panel);
        start_over(c.family, c.family);
        two_sources("hssi_rx_pcs", "hssi_tx_pcs");
        channel(8, "hssi_rx", "plain_rx", 10);
        m_design.atom(6, CHANNEL_TYPE, {"hssi_tx_pcs"});
        m_design.name(6, "no_core_clock");
        m_design.atom(7, CHANNEL_TYPE, {"hssi_rx_pcs"});
        m_design.name(7, "unconnected");
        m_design.input(7, CORE_CLOCK, 0);

        EXPECT_EQ(panel(c.panel),
                  two_sources_columns(RDB_TBLE_HDR_CORE_CLOCK_SUMMARY,
                                      RDB_TBLE_HDR_CORE_CLOCK_SOURCE, RDB_TBLE_HDR_DESTINATION));
        EXPECT_EQ(panel(c.other_panel), "none");
        // Panel 58 serves neither family.
        EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY), "none");

        m_design.cfg(SLASH_LAYOUT, "on");
        EXPECT_EQ(panel(c.panel), two_sources_slash(RDB_TBLE_HDR_CORE_CLOCK_SUMMARY,
                                                    RDB_TBLE_HDR_CORE_CLOCK_SLASH_DESTINATION));
    }
}

TEST_F(GxbCoreClockSummaryTest, CorvaneIIGxPanelTestsTheInternalFamilyFirst)
{
    // A channel without a core clock input would stop a visit of the netlist.
    m_design.atom(1, CHANNEL_TYPE, {"hssi_rx"});
    for (DEV_FAMILY_ENUM internal : {45, 48})
    {
        SCOPED_TRACE(internal);
        m_design.internal_family(internal);
        m_design.family(internal, "Other", true);
        EXPECT_EQ(internal_error_text(
                      [&] { EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY), "none"); }),
                  "");
    }
    // Internal family 47 is served too.
    m_design.family(47, "Internal", true);
    m_design.internal_family(47);
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY); }),
              "iterm != 0");
}

TEST_F(GxbCoreClockSummaryTest, CorvaneIIGxPanelSkipsUnconnectedInputsAndNeedsTheTerm)
{
    source(10, "clk");
    channel(1, "hssi_rx", "rx", 10);
    m_design.atom(2, CHANNEL_TYPE, {"hssi_tx"});
    m_design.name(2, "tx_unconnected");
    m_design.input(2, CORE_CLOCK, 0);
    const std::string expected =
        expected_table(CII_GX_TITLE, {{"Core clock source", "clk"}, {"Destination 1", "rx"}});
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY), expected);

    // Only unconnected inputs: no table.
    start_over(CII_GX_BASE, CII_GX);
    m_design.atom(2, CHANNEL_TYPE, {"hssi_tx"});
    m_design.input(2, CORE_CLOCK, 0);
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY), "none");

    // A channel without the term at all.
    m_design.atom(3, CHANNEL_TYPE, {"hssi_rx"});
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY); }),
              "iterm != 0");
}

// A core clock input tied to a constant is connected but has no driving term.
TEST_F(GxbCoreClockSummaryTest, ConnectedInputWithoutDriverIsAnInternalError)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        RPT_COLLECTOR_PANEL_ENUM panel;
        const char *kind;
    };
    const CASE cases[] = {{CII_GX, RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY, "hssi_rx"},
                          {TAVREL, RPT_PANEL_TAVREL_CORE_CLOCK_SUMMARY, "hssi_rx_pcs"},
                          {KGX, RPT_PANEL_KGX_CORE_CLOCK_SUMMARY, "hssi_tx_pcs"}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.panel);
        start_over(c.family == CII_GX ? CII_GX_BASE : c.family, c.family);
        m_design.atom(1, CHANNEL_TYPE, {c.kind});
        m_design.input(1, CORE_CLOCK, 0).set_tie(CDB_ATOM_ITERM::TIE_VCC);
        EXPECT_EQ(internal_error_text([&] { panel(c.panel); }), "coreclock != 0");
    }
}

TEST_F(GxbCoreClockSummaryTest, SourcesAreTermsOrderedByAtomPortAndIndex)
{
    // Terms of one atom, made in the order (7, 1), (3, 0), (7, 0); a receiver
    // and a transmitter share the term (7, 0).
    source(10, "pll");
    channel(1, "hssi_rx", "rx_a", 10, CLOCK_OUT, 1);
    channel(2, "hssi_tx", "tx_b", 10, 3, 0);
    channel(3, "hssi_rx", "rx_c", 10, CLOCK_OUT, 0);
    channel(4, "hssi_tx", "tx_c", 10, CLOCK_OUT, 0);
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY),
              expected_table(CII_GX_TITLE, {{"Core clock source", "pll", "pll", "pll"},
                                            {"Destination 1", "tx_b", "rx_c", "rx_a"},
                                            {"Destination 2", " ", "tx_c", " "}}));
}

TEST_F(GxbCoreClockSummaryTest, ClockBufferSourceIsNamedAfterItsDriver)
{
    source(10, "refclk");
    m_design.atom(11, CLKBUF_TYPE, {"clkbuf"});
    m_design.name(11, "refclk~clkctrl");
    m_design.connect(10, CLOCK_OUT, 0, 11, CLKBUF_IN, 0);
    channel(1, "hssi_rx", "rx", 11, CLKBUF_OUT);
    // A buffer whose input has no driver is named itself.
    m_design.atom(12, CLKBUF_TYPE, {"clkbuf"});
    m_design.name(12, "floating~clkctrl");
    m_design.input(12, CLKBUF_IN, 0);
    channel(2, "hssi_tx", "tx", 12, CLKBUF_OUT);
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY),
              expected_table(CII_GX_TITLE, {{"Core clock source", "refclk", "floating~clkctrl"},
                                            {"Destination 1", "rx", "tx"}}));

    // A buffer without the input term at all.
    m_design.atom(13, CLKBUF_TYPE, {"clkbuf"});
    channel(3, "hssi_rx", "rx3", 13, CLKBUF_OUT);
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY); }),
              "iterm != 0");
}

TEST_F(GxbCoreClockSummaryTest, ColumnLayoutHoldsMoreSourcesThanAPage)
{
    start_over(KGX, KGX);
    const int sources = 45;
    CELLS names{RDB_TBLE_HDR_CORE_CLOCK_SOURCE};
    CELLS first{std::string(RDB_TBLE_HDR_DESTINATION) + "1"};
    CELLS second{std::string(RDB_TBLE_HDR_DESTINATION) + "2"};
    for (int k = 0; k < sources; ++k)
    {
        const std::string n = std::to_string(k);
        source(1000 + k, "clk" + n);
        channel(2 * k + 1, "hssi_rx_pcs", "rx" + n, 1000 + k);
        names.push_back("clk" + n);
        first.push_back("rx" + n);
        if (k == sources - 1)
        {
            channel(2 * k + 2, "hssi_tx_pcs", "tx" + n, 1000 + k);
            second.push_back("tx" + n);
        }
        else
        {
            second.push_back(" ");
        }
    }
    EXPECT_EQ(panel(RPT_PANEL_KGX_CORE_CLOCK_SUMMARY),
              expected_table(RDB_TBLE_HDR_CORE_CLOCK_SUMMARY, {names, first, second}));
}

TEST_F(GxbCoreClockSummaryTest, TheFitterFolderFilesThePanel)
{
    two_sources("hssi_rx", "hssi_tx");
    {
        RPT_MANAGER manager(&m_design.facade());
        ASSERT_NE(manager.collect_report_panel(RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY, true), nullptr);
    }
    EXPECT_EQ(folder_outline(*host_model().report->get_root_folder()),
              std::string(RDB_RESOURCE_USAGE_SECTION_NAME) + "/\n  " + CII_GX_TITLE + "\n");
}
// The samples: a Corvane II GX design in the column layout, a clock buffer
// named after its pin, two terms of one PLL; a KGX design in the slash
// layout; a Tavrel design in the column layout.
TEST(GxbCoreClockSummarySamples, PanelsOfTheSamples)
{
    EXPECT_EQ(sample_panel("cii_gx_core_clock_merging", RPT_PANEL_CII_GX_CORE_CLOCK_SUMMARY),
              expected_table(CII_GX_TITLE,
                             {{"Core clock source", "refclk~pad", "top|core_pll", "top|core_pll"},
                              {"Destination 1", "top|gxb|rx0", "top|gxb|tx0", "top|gxb|tx1"},
                              {"Destination 2", "top|gxb|rx1", "top|gxb|rx2", " "}}));
    EXPECT_EQ(sample_panel("kgx_core_clock_merging", RPT_PANEL_KGX_CORE_CLOCK_SUMMARY),
              expected_table(RDB_TBLE_HDR_CORE_CLOCK_SUMMARY,
                             {{RDB_TBLE_HDR_CORE_CLOCK_SLASH_DESTINATION},
                              {"top|core_pll"},
                              {"     - top|gxb|rx_pcs0"},
                              {"     - top|gxb|tx_pcs0"},
                              {"top|core_pll"},
                              {"     - top|gxb|rx_pcs1"}}));
    const std::string destination = RDB_TBLE_HDR_DESTINATION;
    EXPECT_EQ(sample_panel("tavrel_core_clock", RPT_PANEL_TAVREL_CORE_CLOCK_SUMMARY),
              expected_table(RDB_TBLE_HDR_CORE_CLOCK_SUMMARY,
                             {{RDB_TBLE_HDR_CORE_CLOCK_SOURCE, "coreclk~pad", "top|fpll"},
                              {destination + "1", "top|xcvr|rx_pcs0", "top|xcvr|rx_pcs1"},
                              {destination + "2", "top|xcvr|tx_pcs0", " "},
                              {destination + "3", "top|xcvr|tx_pcs1", " "}}));
}

} // namespace
