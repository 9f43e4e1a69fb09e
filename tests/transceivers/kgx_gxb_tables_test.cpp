// The KGX transceiver tables (panels 37, 44, 47, 52, 55, 56) through the
// report manager: whole tables in node-list order on designs that mix
// receivers, transmitters, PLLs and clock dividers; the rates of the RX
// PLLs, CMU PLLs and clock dividers; the receiver without an RX PLL (its PLL
// columns "N/A"); the cascaded PLLs; a later PLL that has a column the first
// lacks; the quad location columns; the die context's internal errors; the
// dispatch gates.
#include "transceivers/rpt_collector_kgx_gxb_tables.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cut_lutram.h"
#include "host/dmsk_place_hierarchy.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/transceivers/kgx_gxb_fixture.h"

namespace kgx_test
{
namespace
{
const std::string UNPLACED_CHANNEL = std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED;

class KgxTablesTest : public KgxDesignTest
{
};

TEST_F(KgxTablesTest, ReceiverSummaryReadsTheRxPll)
{
    rx(10, "top|rx_a");
    refclk_divider(10, 15, true);
    m_design.place(10, 12).place(12, 13);
    // A transmitter between the receivers has no row here.
    tx(20, "top|tx_a");
    RX_SETTINGS lone;
    lone.with_pll = false;
    rx(30, "top|rx_b", lone);

    EXPECT_EQ(panel(RPT_PANEL_KGX_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_CRU_CLK_FREQ,
                               RDB_TBLE_HDR_REFCLK_DIVIDER_USED, "Base Data Rate",
                               "Effective Data Rate", RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION},
                              {"top|rx_a", "125.00 MHz", RDB_ENABLED, "2500.00 Mbps",
                               "5000.00 Mbps", "LOCATION_12, LOCATION_13"},
                              // Without an RX PLL its columns are empty, the
                              // reference clock divider's too.
                              {"top|rx_b", "", "", "", "", UNPLACED_CHANNEL}}));
}

TEST_F(KgxTablesTest, TransmitterSummaryReadsTheCmuPllAndClockDivider)
{
    tx(20, "top|tx_a");
    m_design.place(20, 7);
    rx(10, "top|rx_a");
    TX_SETTINGS fast;
    fast.base_mbps = 10000;
    fast.effective_mbps = 5000;
    tx(40, "top|tx_b", fast);

    EXPECT_EQ(panel(RPT_PANEL_KGX_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, "Base Data Rate", "Effective Data Rate",
                               RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION},
                              {"top|tx_a", "6250.00 Mbps", "3125.00 Mbps",
                               std::string("LOCATION_7, ") + RDB_UNASSIGNED},
                              {"top|tx_b", "10000.00 Mbps", "5000.00 Mbps", UNPLACED_CHANNEL}}));
}

TEST_F(KgxTablesTest, TransmitterTableHasOneColumnPerTransmitter)
{
    tx(20, "top|tx_a");
    m_design.place(20, 7).place(22, 8);
    rx(10, "top|rx_a");
    TX_SETTINGS second;
    second.channel_number = 1;
    second.logical_channel = 3;
    second.width = 20;
    second.encoder = 0;
    second.double_data = true;
    second.hip = true;
    second.polarity = true;
    second.symbol_swap = false;
    second.bit_reversal = true;
    second.tap2_inverted = false;
    second.pretap_inverted = true;
    second.effective_mbps = 5000;
    second.pre_divide = 1;
    tx(40, "top|tx_b", second);

    EXPECT_EQ(
        panel(RPT_PANEL_KGX_CDR_TX),
        expected_table(
            RDB_CDR_TX_TABLE_NAME,
            {{RDB_TBLE_HDR_NAME, "top|tx_a", "top|tx_b"},
             {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
             {"Logical Channel Number", "0", "3"},
             {RDB_TBLE_HDR_CHANNEL_WIDTH, "16", "20"},
             {"Base Data Rate", "6250.00 Mbps", "6250.00 Mbps"},
             {"Effective Data Rate", "3125.00 Mbps", "5000.00 Mbps"},
             {RDB_TBLE_HDR_TRANSMIT_PROTOCOL, "Bus", "Bus"},
             {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, "4", "4"},
             {RDB_TBLE_8B_10B_MODE, "Normal", "None"},
             {"Byte Serializer", "Off", "On"},
             {RDB_SERIALIZATION_FACTOR, "10", "10"},
             {"PLL Post Divider", "2", "1"},
             {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, "LOCATION_7, LOCATION_8",
              UNPLACED_CHANNEL},
             {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_500", "LOCATION_500"},
             {"PCIE HIP Enable", "Off", "On"},
             {RDB_TBLE_HDR_CHANNEL_BONDING, "x4", "x4"},
             {RDB_TBLE_HDR_POLARITY_INVERSION, "Off", "On"},
             {RDB_TBLE_HDR_SYMBOL_SWAP, "On", "Off"},
             {RDB_TBLE_HDR_BIT_REVERSAL, "Off", "On"},
             {RDB_TBLE_HDR_PREEMPHASIS_PRETAP, "1", "-1"},
             {RDB_TBLE_HDR_PREEMPHASIS_TAP1, "6", "6"},
             {RDB_TBLE_HDR_PREEMPHASIS_TAP2, "-2", "2"},
             // The clock divider's rate: 3125 Mbps x 8/10 over 16 bits; 5000
             // Mbps over 20 bits.
             {RDB_TBLE_HDR_CORE_CLOCK_FREQ, "156.25 MHz", "250.00 MHz"},
             {RDB_TBLE_HDR_CORE_CLOCK_SOURCE, "top|core_pll", "top|core_pll"},
             {"VCCA", "1.2 V", "1.2 V"},
             {"VCCEHT", "1.2V", "1.2V"},
             {RDB_TBLE_HDR_COMMON_MODE, "0.65 V", "0.65 V"}}));
}

// The receiver table: columns 1 to 38 of the receiver, the rest of its RX
// PLL. A receiver without an RX PLL shows "N/A" in the PLL's columns; the
// cascade of the first receiver's RX PLL from a CMU PLL gives it a source
// PLL and its path.
TEST_F(KgxTablesTest, ReceiverTableHasOneColumnPerReceiver)
{
    channel_block(901, QUAD_LEFT);
    channel_block(902, QUAD_LEFT);
    rx(10, "top|rx_a");
    m_design.place(10, 901).place(12, 13).place(13, 902);
    refclk_divider(10, 15, true);
    tx(40, "top|tx_a");
    m_design.pll_cascade(13, 43, true);
    RX_SETTINGS second;
    second.with_pll = false;
    second.channel_number = 1;
    second.deserializer_double_data = true;
    second.bit_slip = true;
    second.double_data = true;
    second.eq[0] = 1; // no equalizer setting has these controls
    second.adaptive = 2;
    rx(30, "top|rx_b", second);

    const std::string text = panel(RPT_PANEL_KGX_CDR_RX);
    EXPECT_EQ(
        text,
        expected_table(
            RDB_CDR_RX_TABLE_NAME,
            {{RDB_TBLE_HDR_NAME, "top|rx_a", "top|rx_b"},
             {RDB_TBLE_HDR_PROTOCOL_HINT, "Bus", "Bus"},
             {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
             {"Logical Channel Number", "0", "0"},
             {RDB_TBLE_HDR_CHANNEL_WIDTH, "20", "20"},
             {"Base Data Rate", "2500.00 Mbps"},
             {"Effective Data Rate", "5000.00 Mbps"},
             {RDB_TBLE_HDR_RUN_LENGTH, "40", "40"},
             {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, RDB_ENABLED, RDB_ENABLED},
             // Off Tavrel the deserializer's double-data flag decides.
             {RDB_TBLE_WORD_ALIGNER_MODE, RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE,
              RDB_CORVANEIIGX_MODE_BIT_SLIP},
             {RDB_TBLE_HDR_ALIGN_PATTERN, "0101111100", "0101111100"},
             {RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM, "4"},
             {RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA, "8"},
             {RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT, "3"},
             {RDB_TBLE_HDR_PPM_SELECTION, "3", "3"},
             {"Low Latency PCS Mode Enable", "Off", "Off"},
             {RDB_TBLE_8B_10B_MODE, "Normal", "Normal"},
             {"Byte Deserializer", "Off", "On"},
             {RDB_DESERIALIZATION_FACTOR, "10", "10"},
             {RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR, "20"},
             {RDB_TBLE_HDR_CRU_DIVISION_FACTOR, "2"},
             {RDB_TBLE_HDR_MULTIPLY_BY, "20"},
             {RDB_TBLE_HDR_DIVIDE_BY, "1"},
             {RDB_TBLE_HDR_CRU_CLK_FREQ, "125.00 MHz"},
             {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, RDB_ENABLED},
             {RDB_TBLE_BYTE_ORDERING_MODE, "Core control", "Core control"},
             {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, "LOCATION_901, LOCATION_13",
              UNPLACED_CHANNEL},
             {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_500", "LOCATION_500"},
             {"PCIE HIP Enable", "Off", "Off"},
             {RDB_TBLE_HDR_CHANNEL_BONDING, "x4", "x4"},
             {RDB_TBLE_HDR_EQUALIZER_CTRL, "7", "Indeterminable"},
             {RDB_TBLE_HDR_EQUALIZER_DC_GAIN, "2", "2"},
             {RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE, "Off", "Continuous"},
             {RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT, "5", "5"},
             // The RX PLL's rate: 5000 Mbps x 8/10 over 20 bits.
             {RDB_TBLE_HDR_CORE_CLOCK_FREQ, "200.00 MHz"},
             {RDB_TBLE_HDR_CORE_CLOCK_SOURCE, "top|core_pll", "top|core_pll"},
             {"VCCA", "1.2 V", "1.2 V"},
             {RDB_TBLE_HDR_COMMON_MODE, "0.82 V", "0.82 V"},
             {"PLL Bandwidth Type", "Medium", "N/A"},
             {RDB_GXB_RX_PLL_NAME, "top|rx_a~pll", "N/A"},
             {RDB_TBLE_HDR_PLL_TYPE, "CDR", "N/A"},
             {RDB_GXB_PLL_LOCATION, "LOCATION_902", "N/A"},
             {RDB_GXB_QUAD_LOCATION, "HSSI_QUAD_X2_Y10", "N/A"},
             {RDB_TBLE_HDR_INCLK_PERIOD, "125.00 MHz", "N/A"},
             // Half the base rate of 2500 Mbps.
             {RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY, "1250.00 MHz", "N/A"},
             {RDB_GXB_TX_PLL_PFD_FEEDBACK_SOURCE, "Internal", "N/A"},
             {RDB_TBLE_HDR_SRC_PLL, "top|tx_a~cmu_pll", "N/A"},
             {RDB_TBLE_HDR_SRC_PLL_PATH, RDB_DEDICATED, "N/A"}}));
}

// PLLs of types 9, 10, 12 and 13 are listed, in node-list order. The first,
// of type 10, has no quad location; the later ones of types 9 and 12 have,
// so the column is added after the first row's columns and the first row
// shows "N/A" there; likewise the source columns that only the cascaded
// PLLs have. The source with two cascaded PLLs has four cells.
TEST_F(KgxTablesTest, CmuPllTableListsEveryCellUnderItsHeader)
{
    channel_block(955, QUAD_RIGHT);
    channel_block(906, QUAD_LEFT);
    pll(60, "top|atx", 10);
    cmu_pll_settings(60, 10000, 100);
    m_design.place(60, 955);
    pll(65, "top|other_kind", 11); // not a CMU PLL type
    m_design.atom(66, PLL_TYPE, {"hssi_pll"}); // without a type
    pll(70, "top|cmu", 9);
    cmu_pll_settings(70, 5000, 125);
    m_design.place(70, 906);
    pll(80, "top|cmu_bonded", 12);
    cmu_pll_settings(80, 2500, 50);
    m_design.pll_cascade(70, 60, false);
    m_design.pll_cascade(80, 60, true);
    // A clock divider is no PLL of the table.
    m_design.atom(90, DIVIDER_TYPE, {"hssi_clock_divider"});

    EXPECT_EQ(
        panel(RPT_PANEL_KGX_CMU_PLL),
        expected_table(
            RDB_GXB_CMU_PLL_TABLE_NAME,
            {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY, RDB_TBLE_HDR_INCLK_PERIOD,
              "Base Data Rate", RDB_TBLE_HDR_MULTIPLY_BY, RDB_TBLE_HDR_DIVIDE_BY,
              RDB_TBLE_HDR_CRU_DIVISION_FACTOR, RDB_TBLE_HDR_PLL_TYPE, "PLL Bandwidth Type",
              RDB_GXB_PLL_LOCATION, RDB_TBLE_HDR_DEST_PLL, RDB_TBLE_HDR_DEST_PLL_PATH,
              RDB_TBLE_HDR_DEST_PLL, RDB_TBLE_HDR_DEST_PLL_PATH,
              RDB_GXB_TX_PLL_PFD_FEEDBACK_SOURCE, RDB_GXB_QUAD_LOCATION, RDB_TBLE_HDR_SRC_PLL,
              RDB_TBLE_HDR_SRC_PLL_PATH},
             {"top|atx", "5000.00 MHz", "100.00 MHz", "10000.00 Mbps", "25", "1", "2", "ATX",
              "High", "LOCATION_955", "top|cmu", RDB_NON_DEDICATED, "top|cmu_bonded",
              RDB_DEDICATED, "Feedback path", "N/A", "N/A", "N/A"},
             {"top|cmu", "2500.00 MHz", "125.00 MHz", "5000.00 Mbps", "25", "1", "2", "CMU",
              "High", "LOCATION_906", "N/A", "N/A", "N/A", "N/A", "Feedback path",
              "HSSI_QUAD_X2_Y10", "top|atx", RDB_NON_DEDICATED},
             {"top|cmu_bonded", "1250.00 MHz", "50.00 MHz", "2500.00 Mbps", "25", "1", "2",
              "CMU Bonded", "High", RDB_UNASSIGNED, "N/A", "N/A", "N/A", "N/A",
              "Feedback path", RDB_UNASSIGNED, "top|atx", RDB_DEDICATED}}));
}

TEST_F(KgxTablesTest, ClockDividerTableListsDividersOfTypeOne)
{
    tx(20, "top|tx_a");
    m_design.place(24, 30);
    // 3125 Mbps: half is 1562.5 MHz, over pre-divide 2 and divide 1.
    set(24, HOST_ATTR_UINT, CGA_UINT_DIVIDE_BY, 1);
    set(24, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_POST_DIVIDER, false);
    set(24, HOST_ATTR_BOOL, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, true);
    set(24, HOST_ATTR_BOOL, CGA_BOOL_SELECT_LOCAL_REFCLK, true);
    set(24, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, true);
    // A divider of another type is not listed.
    tx(40, "top|tx_b");
    set(44, HOST_ATTR_ENUM, CGA_ENUM_CLOCK_DIVIDER_TYPE, 2);
    tx(60, "top|tx_c");
    set(64, HOST_ATTR_UINT, CGA_UINT_DIVIDE_BY, 4);
    set(64, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_POST_DIVIDER, true);
    set(64, HOST_ATTR_BOOL, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, false);
    set(64, HOST_ATTR_BOOL, CGA_BOOL_SELECT_LOCAL_REFCLK, false);
    set(64, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, true);

    EXPECT_EQ(panel(RPT_PANEL_KGX_CMU_CLOCK_DIVIDER),
              expected_table(RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, "Reference Clock Output Frequency",
                               RDB_TBLE_HDR_CORECLK_OUT_FREQUENCY, RDB_TBLE_HDR_DIVIDE_BY,
                               RDB_TBLE_HDR_DIGITAL_REFCLK_POST_DIVIDER,
                               RDB_TBLE_HDR_CORECLK_OUT_POST_DIVIDER, "Quad Bonding Mode",
                               RDB_TBLE_HDR_LOCATION},
                              {"top|tx_a~divider", "781.25 MHz", "390.63 MHz", "1", "Off", "On",
                               "Driver", "LOCATION_30"},
                              // 1562.5 MHz over 2, 4 and the post divider's 2.
                              {"top|tx_c~divider", "97.66 MHz", "97.66 MHz", "4", "On", "Off",
                               "Receiver", RDB_UNASSIGNED}}));
}

// The quad location of an atom: the location text of the quad that holds
// its block, "Unassigned" when it is not placed and "N/A" when its block
// lies in no quad the die describes; the side-qualified form tells the
// die's halves apart at half its width.
TEST_F(KgxTablesTest, QuadLocationColumns)
{
    channel_block(901, QUAD_LEFT);
    channel_block(951, QUAD_RIGHT);
    m_design.place_block(960, CHANNEL_ELEMENT, 0, 0); // in no quad
    m_design.place_block(961, CHANNEL_ELEMENT, 0, 0);
    m_design.place_block(970, 999, 0, 0); // a parent that is no element instance
    m_design.place_block_parent(961, 970);
    channel_block(902, QUAD_LEFT);
    m_design.die_location(QUAD_LEFT, {{DEV_LOCATION_Y, 10}}); // no x any more
    struct CASE
    {
        uint32_t location; // CDB_UNPLACED_LOCATION: unplaced
        bool transmitter;
        const char *quad;
        const char *side;
    };
    const CASE cases[] = {
        {951, true, "HSSI_QUAD_X10_Y10", "GXB_R1 (HSSI_QUAD_X10_Y10)"},
        {951, false, "HSSI_QUAD_X10_Y10", "GXB_R1 (HSSI_QUAD_X10_Y10)"},
        {CDB_UNPLACED_LOCATION, true, RDB_UNASSIGNED, RDB_UNASSIGNED},
        {960, true, "N/A", "N/A"},
        {961, true, "N/A", "N/A"},
        {902, true, "HSSI_QUAD_X2_Y10", "N/A"},
    };
    DEV_DIE_INFO *die = m_design.device().get_die_info();
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy =
        die->dynamic_cast_to_DMSK_DIE_INFO()->get_place_info()->get_hierarchy_info();
    const DLOC_TRANSLATOR *loc = dloc_get_translator(0);
    m_design.atom(100, TX_PMA_TYPE, {"hssi_tx_pma"});
    pll(101, "top|pll", 9);
    for (const CASE &c : cases)
    {
        const uint32_t id = c.transmitter ? 100 : 101;
        SCOPED_TRACE(std::to_string(c.location) + (c.transmitter ? " transmitter" : " PLL"));
        m_design.place(id, c.location);
        RPT_GXB_TEXTS values, headers;
        add_gxb_quad_location_column(&m_design.find_atom(id), values, headers, die, hierarchy,
                                     loc);
        add_gxb_side_quad_location_column(&m_design.find_atom(id), values, headers, die,
                                          hierarchy, loc);
        EXPECT_EQ(values, (RPT_GXB_TEXTS{c.quad, c.side}));
        EXPECT_EQ(headers,
                  (RPT_GXB_TEXTS{RDB_GXB_QUAD_LOCATION, c.transmitter ? RDB_GXB_TX_QUAD_LOCATION
                                                                      : RDB_GXB_PLL_QUAD_LOCATION}));
    }
    // The left quad with its x again.
    m_design.die_location(QUAD_LEFT, {{DEV_LOCATION_X, 2}, {DEV_LOCATION_Y, 10}});
    m_design.place(100, 902);
    RPT_GXB_TEXTS values, headers;
    add_gxb_side_quad_location_column(&m_design.find_atom(100), values, headers, die, hierarchy,
                                      loc);
    EXPECT_EQ(values, (RPT_GXB_TEXTS{"GXB_L3 (HSSI_QUAD_X2_Y10)"}));
    // Another atom takes the plain header.
    m_design.atom(102, 0, {"hssi_rx_pma"});
    add_gxb_side_quad_location_column(&m_design.find_atom(102), values, headers, die, hierarchy,
                                      loc);
    EXPECT_EQ(headers, (RPT_GXB_TEXTS{RDB_GXB_TX_QUAD_LOCATION, RDB_GXB_QUAD_LOCATION}));
}

TEST_F(KgxTablesTest, PllLocationColumnNamesTheAtomsKind)
{
    pll(60, "top|pll", 9);
    m_design.place(60, 5);
    m_design.atom(61, DIVIDER_TYPE, {"hssi_clock_divider"});
    m_design.atom(62, 0, {"hssi_rx_pma"});
    RPT_GXB_TEXTS values, headers;
    for (uint32_t id : {60u, 61u, 62u})
        add_gxb_pll_location_column(&m_design.find_atom(id), values, headers);
    add_gxb_pll_location_column(nullptr, values, headers);
    EXPECT_EQ(values, (RPT_GXB_TEXTS{"LOCATION_5", RDB_UNASSIGNED}));
    EXPECT_EQ(headers, (RPT_GXB_TEXTS{RDB_GXB_PLL_LOCATION, RDB_TBLE_HDR_LOCATION}));
}

// The receiver and CMU PLL tables fetch the die context at their first
// atom; a design without such an atom fetches none and gives no table.
TEST_F(KgxTablesTest, DieContextErrors)
{
    struct CASE
    {
        const char *what;
        std::function<void(DESIGN_BUILDER &)> change;
        const char *condition;
    };
    const CASE cases[] = {
        {"no device", [](DESIGN_BUILDER &d) { d.no_current_device(); }, "device != 0"},
        {"no die", [](DESIGN_BUILDER &d) { d.device().remove_die_info(); }, "die_info != 0"},
        {"no die-database view", [](DESIGN_BUILDER &d) { d.device().make_die_info(false); },
         "msk_die_info != 0"},
        {"no block hierarchy",
         [](DESIGN_BUILDER &d)
         {
             d.device().remove_die_info();
             d.die_width(DIE_WIDTH);
         },
         "hierarchy_info != 0"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        restart();
        c.change(m_design);
        EXPECT_EQ(panel(RPT_PANEL_KGX_CDR_RX), "none");
        EXPECT_EQ(panel(RPT_PANEL_KGX_CMU_PLL), "none");
        m_design.atom(10, RX_PMA_TYPE, {"hssi_rx_pma"});
        pll(60, "top|pll", 9);
        EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_KGX_CDR_RX); }), c.condition);
        EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_KGX_CMU_PLL); }), c.condition);
    }
}

// Only runs whose capability record has the KGX flag ask for the tables;
// the receiver and CMU PLL tables need the request's flag too.
TEST_F(KgxTablesTest, DispatchGates)
{
    channel_block(901, QUAD_LEFT);
    rx(10, "top|rx_a");
    tx(20, "top|tx_a");
    const RPT_COLLECTOR_PANEL_ENUM panels[] = {
        RPT_PANEL_KGX_CDR_RX_SUMMARY, RPT_PANEL_KGX_CDR_RX,  RPT_PANEL_KGX_CDR_TX_SUMMARY,
        RPT_PANEL_KGX_CDR_TX,         RPT_PANEL_KGX_CMU_PLL, RPT_PANEL_KGX_CMU_CLOCK_DIVIDER};
    for (RPT_COLLECTOR_PANEL_ENUM value : panels)
    {
        SCOPED_TRACE(value);
        EXPECT_NE(panel(value), "none");
        RPT_MANAGER manager(&m_design.facade());
        const bool needs_flag = value == RPT_PANEL_KGX_CDR_RX || value == RPT_PANEL_KGX_CMU_PLL;
        EXPECT_EQ(manager.collect_report_panel(value, false) == nullptr, needs_flag);
    }
    for (DEV_FAMILY_ENUM family : {7, 32, 50})
    {
        SCOPED_TRACE(family);
        use_family(family, family);
        for (RPT_COLLECTOR_PANEL_ENUM value : panels)
            EXPECT_NE(panel(value), "none");
    }
    for (DEV_FAMILY_ENUM family : {44, 46, 8})
    {
        SCOPED_TRACE(family);
        use_family(family, family);
        for (RPT_COLLECTOR_PANEL_ENUM value : panels)
            EXPECT_EQ(panel(value), "none");
    }
}
} // namespace
} // namespace kgx_test
