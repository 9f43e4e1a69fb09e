// The KGX PLL-to-transmitter skew table (panel 61) through the report
// manager: the rows of the die numbered by y; the timing-model entry chosen
// by the distance in rows, the PLL's channel or group and the CMU rows
// between; the clock-mux delay; the delay in unit intervals; PLL groups by
// atom id, transmitters in netlist order; the skipped unplaced pairs and the
// internal errors.
#include "transceivers/rpt_collector_kgx_gxb_tables.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/dtm_timing_info.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/transceivers/kgx_gxb_fixture.h"

namespace kgx_test
{
namespace
{
constexpr DEV_ELEMENT_ENUM TRANSCEIVER_BLOCK = 699;
constexpr DEV_ELEMENT_ENUM CHANNEL_GROUP = 397;
constexpr DEV_ELEMENT_ENUM CMU_GROUP = 697;
constexpr DEV_ELEMENT_ENUM CHANNEL_MEMBER = 694;
constexpr DEV_ELEMENT_ENUM CMU_MEMBER = 194;

constexpr int CLKMUX_DELAY = 7;

const CELLS SKEW_HEADER = {RDB_TBLE_HDR_SRC_PLL,
                           RDB_TBLE_HDR_PLL_TYPE,
                           RDB_GXB_PLL_QUAD_LOCATION,
                           RDB_GXB_PLL_LOCATION,
                           RDB_TBLE_HDR_DEST_TX,
                           RDB_GXB_TX_QUAD_LOCATION,
                           RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
                           RDB_GXB_TX_PIN_ASSIGNMENT,
                           RDB_PLL_TO_TX_SKEW_DELAY_COL,
                           RDB_PLL_TO_TX_SKEW_UI_COL};

// The die, its width 20 (half 10), one transceiver block 800 on the right:
//   quad 810 (kind 397, quad 0): 811 y 1, 812 y 2 (kind 694), 813 y 3 (a
//     CMU channel, channel 1), 814 y 4 (kind 194 but no CMU channel);
//   quad 820 (kind 397, quad 1): 821 and 822 y 20, 826 y 25 (disabled),
//     823 y 30 (CMU channel, channel 0), 825 y 31 (CMU channel, channel 5);
//   group 850 (kind 697): 851 y 10, 852 y 12, 854 y 40 on the right and
//     853 y 11 on the left, and 855 (kind 694, not numbered).
// Rows: 811 0, 812 1, 813 2, 851 3, 853 4, 852 5, 821 and 822 6, 823 7,
// 825 8, 854 9. CMU rows of the right half at y 10, 12, 40; of the left at 11.
class KgxSkewTest : public KgxDesignTest
{
  protected:
    void SetUp() override
    {
        KgxDesignTest::SetUp();
        block(800, TRANSCEIVER_BLOCK, 15, 0, DEV_ILLEGAL_GLOBAL_ID);
        quad_group(810, 0, "HSSI_QUAD_X15_Y0");
        block(811, CHANNEL_MEMBER, 15, 1, 810);
        block(812, CHANNEL_MEMBER, 15, 2, 810);
        block(813, CMU_MEMBER, 15, 3, 810);
        m_design.die_bool(813, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
        m_design.die_int(813, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 1);
        block(814, CMU_MEMBER, 15, 4, 810);
        m_design.die_bool(814, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, false);
        quad_group(820, 1, "HSSI_QUAD_X15_Y20");
        block(821, CHANNEL_MEMBER, 15, 20, 820);
        block(822, CHANNEL_MEMBER, 15, 20, 820);
        block(826, CHANNEL_MEMBER, 15, 25, 820);
        m_design.die_info().set_global_id_enabled(826, false);
        block(823, CMU_MEMBER, 15, 30, 820);
        m_design.die_bool(823, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
        m_design.die_int(823, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 0);
        block(825, CMU_MEMBER, 15, 31, 820);
        m_design.die_bool(825, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, true);
        m_design.die_int(825, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 5);
        block(850, CMU_GROUP, 15, 10, 800);
        m_design.die_block(850, CMU_GROUP);
        block(851, CMU_MEMBER, 15, 10, 850);
        block(852, CMU_MEMBER, 15, 12, 850);
        block(853, CMU_MEMBER, 3, 11, 850);
        block(854, CMU_MEMBER, 15, 40, 850);
        block(855, CHANNEL_MEMBER, 15, 50, 850);
        if (!m_with_timing)
            return;
        // Entry k of the routing-element table holds 10 k ps.
        DTM_TIMING_INFO &timing = m_design.timing_info();
        for (int dtm = 380; dtm < 460; ++dtm)
            timing.set_re_table_node_delay(1500, 1508, dtm, {}, 10 * dtm);
        timing.set_micro_node_delay(597, {255}, CLKMUX_DELAY);
    }

    DMSK_PLACE_BLOCK &block(uint32_t gid, DEV_ELEMENT_ENUM kind, int x, int y, uint32_t parent)
    {
        DMSK_PLACE_BLOCK &place = m_design.place_block(gid, kind, x, y);
        m_design.die_location(gid, {{DEV_LOCATION_X, x}, {DEV_LOCATION_Y, y}});
        if (parent != DEV_ILLEGAL_GLOBAL_ID)
            m_design.place_block_parent(gid, parent);
        return place;
    }
    // A channel group of the transceiver block, a quad of the die.
    void quad_group(uint32_t gid, int number, const std::string &text)
    {
        block(gid, CHANNEL_GROUP, 15, 0, 800).set_location_text(text);
        m_design.die_block(gid, CHANNEL_GROUP);
        m_design.die_int(gid, DEV_DIE_INFO_INT_QUAD_NUM, number);
    }

    // A transceiver PLL of the type placed at the block (none: unplaced).
    void skew_pll(uint32_t id, const std::string &name, int pll_type, uint32_t location)
    {
        pll(id, name, pll_type);
        if (location != CDB_UNPLACED_LOCATION)
            m_design.place(id, location);
    }
    // A transmitter PMA named `name`, clocked by the PLL, placed at the
    // block, with its clock divider `id + 1` at the rate and the clock mux
    // flag.
    void skew_tx(uint32_t id, const std::string &name, uint32_t pll_id, uint32_t location,
                 int64_t rate_mbps = 6250, bool clkmux = false)
    {
        m_design.atom(id, TX_PMA_TYPE, {"hssi_tx_pma"});
        m_design.name(id, name);
        if (location != CDB_UNPLACED_LOCATION)
            m_design.place(id, location);
        m_design.fact(id, CUT_FACT_CMU_PLL, pll_id);
        m_design.atom(id + 1, DIVIDER_TYPE, {"hssi_clock_divider"});
        m_design.fact(id, CUT_FACT_CLOCK_DIVIDER, id + 1);
        set_time(id + 1, CGA_TIME_EFFECTIVE_DATA_RATE, rate_mbps, BIG_TIME::TU_MBPS);
        set(id, HOST_ATTR_BOOL, CGA_BOOL_CLKMUX_DELAY, clkmux);
    }

    bool m_with_timing = true;

    // The delay and UI cells of the table's last row.
    CELLS skew_cells()
    {
        const std::string text = panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW);
        const size_t last = text.rfind('\n', text.size() - 2);
        const std::string line = text.substr(last + 1, text.size() - last - 2);
        CELLS cells;
        size_t start = 0;
        for (size_t end; (end = line.find(" | ", start)) != std::string::npos; start = end + 3)
            cells.push_back(line.substr(start, end - start));
        cells.push_back(line.substr(start));
        return cells.size() >= 2 ? CELLS{cells[cells.size() - 2], cells.back()} : cells;
    }
};

// Delays: 10 x the table entry; UI at 6250 Mbps: delay / 160 ps.
TEST_F(KgxSkewTest, WholeTable)
{
    skew_pll(60, "top|cmu_ch1", 9, 813);
    skew_pll(61, "top|atx", 10, 851);
    skew_pll(62, "top|cmu_ch0", 12, 823);
    // Netlist order within a PLL; PLLs by atom id.
    skew_tx(100, "top|tx_far", 62, 811);
    skew_tx(110, "top|tx_a", 60, 811);
    skew_tx(120, "top|tx_b", 61, 822, 6250, true);
    skew_tx(130, "top|tx_c", 60, 822);
    m_design.die_int(811, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 2);
    // Transmitter a drives its pin's pad.
    m_design.atom(115, OUTPUT_BUFFER_TYPE, {"io_obuf"});
    m_design.connect(110, 3, 0, 115, 9, 0);
    m_design.atom(116, PIN_TYPE, {"io_pad"});
    m_design.place(116, 7000);
    m_design.fact(115, "io_pad", 116);
    m_design.pad(7000).set_string_data(0, "GXB_TX0");

    const std::string pll_ch1 = "GXB_R0 (HSSI_QUAD_X15_Y0)";
    const std::string pll_ch0 = "GXB_R1 (HSSI_QUAD_X15_Y20)";
    EXPECT_EQ(
        panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW),
        expected_table(
            RDB_TBLE_HDR_PLL_TO_TX_SKEW_TABLE,
            {SKEW_HEADER,
             // Rows 2 and 0, channel 1 (18): entry 394 + 2 + 18 = 414.
             {"top|cmu_ch1", "CMU", pll_ch1, "LOCATION_813", "top|tx_a", pll_ch1,
              "CH2 (LOCATION_811)", "GXB_TX0", "4140.00 ps", "25.88"},
             // Rows 2 and 6 with the right half's CMU rows at y 10 and 12
             // between: 394 + 4 + 18 - 2 = 414.
             {"top|cmu_ch1", "CMU", pll_ch1, "LOCATION_813", "top|tx_c",
              "GXB_R1 (HSSI_QUAD_X15_Y20)", "CH0 (LOCATION_822)", "", "4140.00 ps", "25.88"},
             // A kind-697 PLL (0) at y 10, rows 3 and 6: the CMU row at y 12
             // only, the left half's at y 11 not: 394 + 3 - 1 = 396, and the
             // clock mux's 7 ps.
             {"top|atx", "ATX", RDB_NONE, "LOCATION_851", "top|tx_b", "GXB_R1 (HSSI_QUAD_X15_Y20)",
              "CH0 (LOCATION_822)", "", "3967.00 ps", "24.79"},
             // Channel 0 (38), rows 7 and 0, y 30 to 1 with 10 and 12
             // between: 394 + 7 + 38 - 2 = 437.
             {"top|cmu_ch0", "CMU Bonded", pll_ch0, "LOCATION_823", "top|tx_far", pll_ch1,
              "CH2 (LOCATION_811)", "", "4370.00 ps", "27.31"}}));
}

// The entry chosen for one pair, read back from its delay: (PLL block and
// its channel, transmitter block) -> 10 x the entry; a pair in one row has
// no table delay.
TEST_F(KgxSkewTest, TableEntryByDistanceBaseAndRowsBetween)
{
    struct CASE
    {
        const char *what;
        uint32_t pll_block;
        int channel; // -1: none given
        uint32_t tx_block;
        const char *delay;
    };
    const CASE cases[] = {
        {"same row", 821, 0, 822, "0.00 ps"},
        // Rows 5 and 8, y 12 to 31: 394 + 3.
        {"kind-697 PLL, distance 3, nothing between", 852, -1, 825, "3970.00 ps"},
        // Rows 6 and 9, y 20 to 40: 394 + 3 + 38, then + 18.
        {"channel 0 of a quad", 821, 0, 854, "4350.00 ps"},
        {"channel 1 of a quad", 821, 1, 854, "4150.00 ps"},
        // Rows 9 and 2, y 40 to 3 with 10 and 12 between: 394 + 7 - 2.
        {"two CMU rows between", 854, -1, 813, "3990.00 ps"},
        // Rows 3 and 5, y 10 to 12: the CMU rows at those y and the left
        // half's at 11 are not between: 394 + 2.
        {"rows at the ends and of the other half", 851, -1, 852, "3960.00 ps"},
        // Rows 4 and 0, y 11 to 1 on the left: the right half's 10 does not
        // count: 394 + 4.
        {"left half", 853, -1, 811, "3980.00 ps"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        restart();
        if (c.channel >= 0)
            m_design.die_int(c.pll_block, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, c.channel);
        skew_pll(60, "top|pll", 10, c.pll_block);
        skew_tx(100, "top|tx", 60, c.tx_block);
        EXPECT_EQ(skew_cells()[0], c.delay);
    }
}

TEST_F(KgxSkewTest, ClockMuxAndUnitIntervals)
{
    struct CASE
    {
        const char *what;
        uint32_t pll_block;
        bool clkmux;
        int64_t rate_mbps;
        const char *delay;
        const char *ui;
    };
    const CASE cases[] = {
        {"same row with the clock mux", 822, true, 6250, "7.00 ps", "0.04"},
        {"same row without", 822, false, 6250, "0.00 ps", "0.00"},
        // 414 entries of 10 ps at 10 Gbps (100 ps per UI).
        {"10 Gbps", 813, false, 10000, "4140.00 ps", "41.40"},
        {"below 1 Mbps", 813, false, 0, "4140.00 ps", "0.00"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        restart();
        m_design.die_int(822, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, 0);
        skew_pll(60, "top|pll", 9, c.pll_block);
        skew_tx(100, "top|tx", 60, 821, c.rate_mbps, c.clkmux);
        // Rows 2 and 6 for block 813, y 3 to 20: 394 + 4 + 18 - 2.
        EXPECT_EQ(skew_cells(), (CELLS{c.delay, c.ui}));
    }
    // A rate in bits below a million per second gives no unit intervals.
    restart();
    skew_pll(60, "top|pll", 9, 813);
    skew_tx(100, "top|tx", 60, 821);
    m_design.time_attribute(101, CGA_TIME_EFFECTIVE_DATA_RATE, BIG_TIME(999999, BIG_TIME::TU_BPS));
    EXPECT_EQ(skew_cells(), (CELLS{"4140.00 ps", "0.00"}));
    // A count past 32 bits is kept: 4140 ps at 10^15 bits per second.
    m_design.time_attribute(101, CGA_TIME_EFFECTIVE_DATA_RATE,
                            BIG_TIME(1000000000, BIG_TIME::TU_MBPS));
    EXPECT_EQ(skew_cells(), (CELLS{"4140.00 ps", "4140000.00"}));
}

// A pair with an unplaced PLL or transmitter has no row; with no row the
// table is not made. A design without transmitters asks nothing of the die.
TEST_F(KgxSkewTest, TablesThatAreNotMade)
{
    skew_pll(60, "top|pll", 9, CDB_UNPLACED_LOCATION);
    skew_tx(100, "top|tx", 60, 811);
    skew_pll(61, "top|pll_b", 9, 813);
    skew_tx(110, "top|tx_b", 61, CDB_UNPLACED_LOCATION);
    EXPECT_EQ(panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW), "none");

    // No transceiver block with a channel group: no rows to number.
    restart();
    m_design.place_block(790, TRANSCEIVER_BLOCK, 0, 0);
    skew_pll(60, "top|pll", 9, 813);
    skew_tx(100, "top|tx", 60, 811);
    m_design.die_info().set_global_id_enabled(800, false);
    EXPECT_EQ(panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW), "none");

    restart();
    m_design.device().remove_die_info();
    EXPECT_EQ(panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW), "none");
    // The request's flag is needed too.
    restart();
    skew_pll(60, "top|pll", 9, 813);
    skew_tx(100, "top|tx", 60, 811);
    RPT_MANAGER manager(&m_design.facade());
    EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW, false), nullptr);
    EXPECT_NE(panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW), "none");
}

// A PLL channel without timing entries shows no delay.
TEST_F(KgxSkewTest, ChannelWithoutTimingEntries)
{
    skew_pll(60, "top|pll", 9, 825);
    skew_tx(100, "top|tx", 60, 811);
    EXPECT_EQ(skew_cells(), (CELLS{"N/A", "N/A"}));
}

TEST_F(KgxSkewTest, TimingInformationIsLoadedWhenNeeded)
{
    skew_pll(60, "top|pll", 9, 813);
    skew_tx(100, "top|tx", 60, 811);
    m_design.device().set_timing_info_loaded(false);
    EXPECT_EQ(skew_cells(), (CELLS{"4140.00 ps", "25.88"}));
}

TEST_F(KgxSkewTest, InternalErrors)
{
    struct CASE
    {
        const char *what;
        std::function<void(DESIGN_BUILDER &)> change;
        const char *condition;
    };
    const CASE cases[] = {
        {"no die", [](DESIGN_BUILDER &d) { d.device().remove_die_info(); },
         "die_info != 0"},
        {"no die-database view", [](DESIGN_BUILDER &d) { d.device().make_die_info(false); },
         "dmsk_die_info != 0"},
        {"no block hierarchy",
         [](DESIGN_BUILDER &d)
         {
             d.device().remove_die_info();
             d.die_width(DIE_WIDTH);
         },
         "hierarchy_info != 0"},
        {"no device", [](DESIGN_BUILDER &d) { d.no_current_device(); }, "device != 0"},
        {"a transmitter without its CMU PLL",
         [](DESIGN_BUILDER &d) { d.atom(200, TX_PMA_TYPE, {"hssi_tx_pma"}); }, "pll != 0"},
        {"a placed PLL in a block without a row",
         [](DESIGN_BUILDER &d) { d.place(60, 814); }, "skew_map_iter != skew_map_end"},
        {"an unplaced PLL's transmitter in a block without a row",
         [](DESIGN_BUILDER &d)
         {
             d.place(60, CDB_UNPLACED_LOCATION);
             d.place(100, 855);
         },
         "skew_map_iter != skew_map_end"},
        {"a PLL without its channel",
         [](DESIGN_BUILDER &d) { d.place(60, 812); },
         "dmsk_die_info->get_int_data(pll_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_id)"},
        {"a member without its CMU flag",
         [](DESIGN_BUILDER &d)
         {
             d.place_block(899, CMU_MEMBER, 0, 0);
             d.place_block_parent(899, 810);
         },
         "dmsk_die_info->get_bool_data(elem_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, "
         "&is_cmu_pll)"},
        {"a transmitter without its clock divider",
         [](DESIGN_BUILDER &d) { d.fact(100, CUT_FACT_CLOCK_DIVIDER, 999); },
         "tx_clock_divider != NULL"},
        {"a transmitter without its clock mux flag",
         [](DESIGN_BUILDER &d)
         {
             d.atom(300, TX_PMA_TYPE, {"hssi_tx_pma"});
             d.place(300, 812);
             d.fact(300, CUT_FACT_CMU_PLL, 60);
         },
         "cga_current_interface()->get_bool_data(tx_pma, CGA_BOOL_CLKMUX_DELAY, "
         "&enable_clkmux_delay)"},
        {"a clock divider without its rate",
         [](DESIGN_BUILDER &d)
         {
             d.atom(102, DIVIDER_TYPE, {"hssi_clock_divider"});
             d.fact(100, CUT_FACT_CLOCK_DIVIDER, 102);
         },
         "cga_current_interface()->get_time_data(tx_clock_divider, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        restart();
        skew_pll(60, "top|pll", 9, 813);
        skew_tx(100, "top|tx", 60, 811);
        c.change(m_design);
        EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW); }), c.condition);
    }
    // A device without timing information, which loading does not give.
    m_with_timing = false;
    restart();
    skew_pll(60, "top|pll", 9, 813);
    skew_tx(100, "top|tx", 60, 811);
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_KGX_PLL_TO_TX_SKEW); }),
              "timing_info != 0");
}
// kgx_gxb.json: two transmitters, one clocked by a CMU PLL of channel 1
// two rows away (entry 414: 85 ps), one by an ATX PLL of a kind-697 group
// four rows away with the CMU row at its own y only (entry 398: 140 ps)
// and the clock mux (12 ps); UI at 6.25 and 10 Gbps.
TEST(KgxSample, ShowsEveryPanel)
{
    using gxb_panel_test::sample_panel;
    EXPECT_EQ(sample_panel("kgx_gxb", RPT_PANEL_KGX_PLL_TO_TX_SKEW),
              expected_table(RDB_TBLE_HDR_PLL_TO_TX_SKEW_TABLE,
                             {SKEW_HEADER,
                              {"top|xcvr|tx_pll0", "CMU", "GXB_R0 (HSSI_QUAD_X15_Y0)",
                               "LOCATION_813", "tx_serial_out[0]~pma", "GXB_R0 (HSSI_QUAD_X15_Y0)",
                               std::string("CH0 (LOCATION_811, ") + RDB_UNASSIGNED + ")", "GXB_TX0",
                               "85.00 ps", "0.53"},
                              {"top|xcvr|atx_pll", "ATX", RDB_NONE, "LOCATION_851",
                               "tx_serial_out[1]~pma", "GXB_R1 (HSSI_QUAD_X15_Y20)",
                               std::string("CH1 (LOCATION_824, ") + RDB_UNASSIGNED + ")", "",
                               "152.00 ps", "1.52"}}));
    EXPECT_EQ(sample_panel("kgx_gxb", RPT_PANEL_KGX_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_CRU_CLK_FREQ,
                               RDB_TBLE_HDR_REFCLK_DIVIDER_USED, "Base Data Rate",
                               "Effective Data Rate", RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION},
                              {"rx_serial_in[0]", "125.00 MHz", RDB_ENABLED, "2500.00 Mbps",
                               "5000.00 Mbps", "LOCATION_812, LOCATION_612"},
                              {"rx_serial_in[1]", "", "", "", "", "LOCATION_821, LOCATION_621"}}));
    EXPECT_EQ(sample_panel("kgx_gxb", RPT_PANEL_KGX_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, "Base Data Rate", "Effective Data Rate",
                               RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION},
                              {"tx_serial_out[0]", "6250.00 Mbps", "6250.00 Mbps",
                               std::string("LOCATION_811, ") + RDB_UNASSIGNED},
                              {"tx_serial_out[1]", "10000.00 Mbps", "10000.00 Mbps",
                               std::string("LOCATION_824, ") + RDB_UNASSIGNED}}));
    // The turned tables and the CMU tables: rows that tell the channels or
    // PLLs apart.
    const struct
    {
        RPT_COLLECTOR_PANEL_ENUM panel;
        CELLS row;
    } rows[] = {
        {RPT_PANEL_KGX_CDR_RX, {RDB_GXB_RX_PLL_NAME, "top|xcvr|rx_cdr0", "N/A"}},
        {RPT_PANEL_KGX_CDR_RX, {RDB_TBLE_HDR_SRC_PLL, "top|xcvr|tx_pll0", "N/A"}},
        {RPT_PANEL_KGX_CDR_TX, {RDB_TBLE_HDR_SYMBOL_SWAP, "Off", "On"}},
        {RPT_PANEL_KGX_CMU_PLL,
         {"top|xcvr|atx_pll", "5000.00 MHz", "100.00 MHz", "10000.00 Mbps", "25", "1", "2", "ATX",
          "High", "LOCATION_851", "N/A", "N/A", "N/A", "Internal"}},
        {RPT_PANEL_KGX_CMU_CLOCK_DIVIDER,
         {"tx_serial_out[1]~divider", "2500.00 MHz", "1250.00 MHz", "1", "Off", "On", "None",
          "LOCATION_601"}},
    };
    for (const auto &expected : rows)
    {
        SCOPED_TRACE(expected.panel);
        const std::string text = sample_panel("kgx_gxb", expected.panel);
        EXPECT_NE(text.find(row_line(expected.row)), std::string::npos) << text;
    }
}
} // namespace
} // namespace kgx_test
