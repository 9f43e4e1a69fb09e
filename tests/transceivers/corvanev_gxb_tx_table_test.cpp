// The Corvane V transmitter property table (panel 41) through the report
// manager: whole tables of both serializer kinds, the clock divider rows
// with their bonding roles, network counts and central divider, the PLLs a
// bonded channel lists, the third-generation data rate, the scrambler rows
// of a bypassed scrambler, and the settings that may be missing or not.
#include "transceivers/rpt_collector_corvanev_gxb_tables.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"
#include "tests/transceivers/corvanev_gxb_fixture.h"

namespace cv_gxb_test
{
namespace
{
class CvTxTableTest : public CvTxDesignTest
{
  protected:
    std::string tx_panel() { return panel(RPT_PANEL_CV_CDR_TX); }
    static std::string table(const ROWS &rows)
    {
        ROWS all = {HEADER};
        append(all, rows);
        return expected_table(RDB_CV_CDR_TX_TABLE_NAME, all);
    }
    bool panel_has(const CELLS &row) { return tx_panel().find(row_line(row)) != std::string::npos; }
    // An atom whose input takes a fan-out.
    void sink(uint32_t id) { atom(id, "pin", "top|sink" + std::to_string(id)); }
};

TEST_F(CvTxTableTest, EverySerializerOfEitherKindGetsItsBlockInNodeOrder)
{
    const TX_CHANNEL ch = tx_channel(10, "0");
    tx_pll(50, "cmu_pll", "cmu_pll");
    tx_pll(51, "lc_pll", "atx_pll");
    feed(51, 1, ch.clock_divider, 4); // input 9569
    feed(50, 1, ch.clock_divider, 0); // input 6783
    sink(99);
    m_design.connect(ch.clock_divider, CGB_BONDING_OUTPUT, 0, 99, 1, 0);
    // A second-kind channel with its buffer, head, divider and ATX PLL.
    atom(30, "tx_serializer_kind_b", "top|kb|tx_ser");
    atom(31, "tx_buffer_kind_b", "top|kb|tx_buf");
    atom(32, "pin", "kb_serial");
    clock_divider(33, "9");
    tx_pll(34, "lc_pll", "kb_atx");
    m_design.connect(30, 9234, 0, 31, 8420, 0);
    m_design.connect(31, 10277, 0, 32, 1, 0);
    m_design.connect(33, 4191, 0, 30, 3075, 0);
    m_design.connect(34, 10372, 0, 30, 8351, 0);
    // A second-kind serializer alone: an external PLL.
    atom(40, "tx_serializer_kind_b", "top|kb2|tx_ser");
    TX_CHANNEL_SETTINGS ten_g;
    ten_g.pcs_kind = "hssi_10g_tx_pcs";
    tx_channel(60, "2", ten_g);

    ROWS rows = {{"tx_serial_0", ""}, {at(1, "Transmitter Channel Location"), RDB_UNASSIGNED}};
    append(rows, tx_serializer_rows("top|tx0|"));
    rows.push_back({at(1, "Clock Divider"), ""});
    append(rows, clock_divider_rows("0", "Local"));
    append(rows, tx_buffer_rows("top|tx0|"));
    append(rows, TX_INTERFACE_ROWS);
    append(rows, tx_standard_pcs_rows("top|tx0|"));
    // The PLLs in the order of the divider's inputs, not of their connection.
    append(rows, tx_pll_rows("cmu_pll", "CMU PLL", "Auto (Medium)"));
    append(rows, tx_pll_rows("atx_pll", "LC PLL", "Auto (Low)"));
    rows.push_back(BLANK);
    append(rows, {{"kb_serial", ""},
                  {at(1, "Transmitter Channel Location"), RDB_UNASSIGNED},
                  {at(1, "Transmitter Serializer"), ""},
                  {at(2, "Name"), "top|kb|tx_ser"},
                  {at(2, "Transmitter Serializer Location"), RDB_UNASSIGNED},
                  {at(2, "Data Rate"), "5000.00 Mbps"},
                  {at(1, "Transmitter Buffer"), ""},
                  {at(2, "Name"), "top|kb|tx_buf"},
                  {at(2, "Transmitter Buffer Location"), RDB_UNASSIGNED},
                  {at(2, "Termination"), "100 Ohms"},
                  {at(1, "Transmitter PLL"), ""},
                  {at(2, "Name"), "top|kb_atx"},
                  {at(2, "PLL Location"), RDB_UNASSIGNED},
                  {at(2, "PLL Type"), "ATX PLL"},
                  {at(2, "PLL Bandwidth Type"), "Auto (Low)"},
                  {at(2, "PLL Bandwidth Range"), "N/A"},
                  BLANK,
                  {at(1, "Transmitter Serializer"), ""},
                  {at(2, "Name"), "top|kb2|tx_ser"},
                  {at(2, "Transmitter Serializer Location"), RDB_UNASSIGNED},
                  {at(1, "Transmitter PLL"), ""},
                  {at(2, "PLL Type"), "External PLL"},
                  BLANK});
    append(rows, {{"tx_serial_2", ""}, {at(1, "Transmitter Channel Location"), RDB_UNASSIGNED}});
    append(rows, tx_serializer_rows("top|tx2|"));
    rows.push_back({at(1, "Clock Divider"), ""});
    append(rows, clock_divider_rows("2", "Reserved"));
    append(rows, tx_buffer_rows("top|tx2|"));
    append(rows, TX_INTERFACE_ROWS);
    append(rows, tx_10g_pcs_rows("top|tx2|"));
    rows.push_back(BLANK);
    EXPECT_EQ(tx_panel(), table(rows));

    // Without a transmitter the manager drops the header-only table.
    start_over(CV_BASE, CV_INTERNAL);
    tx_pll(50, "cmu_pll", "cmu_pll");
    EXPECT_EQ(tx_panel(), "none");
}

// Channel 0's divider masters the bonding group (its own master) and takes
// a second divider's PLLs through its xN up network input; channel 1's
// divider is bonded to it. Both channels list the master's PLLs, the one
// CMU PLL once per input it drives, and not the PLL of channel 1's own
// divider; each channel's clock divider rows describe its own divider.
TEST_F(CvTxTableTest, BondedChannelsListTheirMastersPlls)
{
    const TX_CHANNEL ch0 = tx_channel(10, "0");
    const TX_CHANNEL ch1 = tx_channel(20, "1");
    clock_divider(70, "7");
    tx_pll(50, "cmu_pll", "cmu_pll");
    tx_pll(51, "tx_fpll", "fpll");
    tx_pll(52, "lc_pll", "own_atx");
    const uint32_t master = ch0.clock_divider;
    feed(50, 1, master, 0);
    m_design.connect(70, 1, 0, master, XN_UP, 0);
    feed(51, 1, 70, 2); // input 6781
    feed(50, 2, 70, 5); // input 6785
    feed(52, 1, ch1.clock_divider, 1);
    // The master's network output feeds itself, channel 1's divider and the
    // other divider; its input from itself lists nothing.
    m_design.connect(master, CGB_NETWORK_OUTPUT, 0, master, X6_UP, 0);
    m_design.connect(master, CGB_NETWORK_OUTPUT, 0, ch1.clock_divider, X6_UP, 0);
    m_design.connect(master, CGB_NETWORK_OUTPUT, 0, 70, XN_DOWN, 0);
    sink(98);
    sink(99);
    m_design.connect(master, CGB_BONDING_OUTPUT, 0, 98, 1, 0);
    m_design.connect(ch1.clock_divider, CGB_BONDING_OUTPUT, 0, 99, 1, 0);
    for (const uint32_t bonded : {master, ch1.clock_divider})
    {
        m_design.fact(bonded, CUT_FACT_CGB_BONDED_MODE, 1);
        m_design.fact(bonded, CUT_FACT_CGB_BONDING_MASTER, master);
    }

    ROWS plls = tx_pll_rows("cmu_pll", "CMU PLL", "Auto (Medium)");
    append(plls, tx_pll_rows("fpll", "fPLL", "N/A"));
    append(plls, tx_pll_rows("cmu_pll", "CMU PLL", "Auto (Medium)"));
    ROWS rows;
    for (const char *n : {"0", "1"})
    {
        const std::string top = std::string("top|tx") + n + "|";
        append(rows, {{std::string("tx_serial_") + n, ""},
                      {at(1, "Transmitter Channel Location"), RDB_UNASSIGNED}});
        append(rows, tx_serializer_rows(top));
        rows.push_back({at(1, "Clock Divider"), ""});
        if (std::string(n) == "0")
            append(rows,
                   clock_divider_rows("0", "Master/Slave",
                                      {{at(4, "Number of channels fed via x6 up network"), "2"},
                                       {at(4, "Number of channels fed via xN down network"), "1"}},
                                      "Self"));
        else
            append(rows, clock_divider_rows("1", "Slave", {}, "top|cgb0"));
        append(rows, tx_buffer_rows(top));
        append(rows, TX_INTERFACE_ROWS);
        append(rows, tx_standard_pcs_rows(top));
        append(rows, plls);
        rows.push_back(BLANK);
    }
    EXPECT_EQ(tx_panel(), table(rows));
}

TEST_F(CvTxTableTest, BondingRoleFollowsTheFanOutOfTheTwoOutputsAndTheBondedMode)
{
    struct ROLE_CASE
    {
        bool network_fanout;
        bool bonded;
        bool bonding_fanout;
        const char *role;
    };
    const std::vector<ROLE_CASE> cases = {
        {true, true, true, "Master/Slave"}, {true, true, false, "Master"},
        {true, false, true, "Master"},      {true, false, false, "Master"},
        {false, true, false, "Reserved"},   {false, false, false, "Reserved"},
        {false, true, true, "Slave"},       {false, false, true, "Local"},
    };
    for (const ROLE_CASE &test : cases)
    {
        SCOPED_TRACE(test.role);
        start_over(CV_BASE, CV_INTERNAL);
        const TX_CHANNEL ch = tx_channel(10, "0");
        sink(98);
        if (test.network_fanout)
            m_design.connect(ch.clock_divider, CGB_NETWORK_OUTPUT, 0, 98, 1, 0);
        if (test.bonding_fanout)
            m_design.connect(ch.clock_divider, CGB_BONDING_OUTPUT, 0, 98, 2, 0);
        // A network output term without fan-out counts as none.
        m_design.output(ch.clock_divider, CGB_NETWORK_OUTPUT);
        if (test.bonded)
            m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDED_MODE, 1);
        EXPECT_TRUE(panel_has({at(3, "Clock Divider Type"), test.role}));
        // Fan-outs into inputs of no network make no count row.
        EXPECT_EQ(tx_panel().find("Number of channels"), std::string::npos);
    }
}

// The count rows: in the order x6 up, x6 down, xN up, xN down, none for a
// count of 0, the count with thousands separators.
TEST_F(CvTxTableTest, NetworkCountRows)
{
    const TX_CHANNEL ch = tx_channel(10, "0");
    const DB_INPUT_PORT_TYPE order[] = {XN_DOWN, X6_UP, XN_DOWN};
    uint32_t id = 100;
    for (const DB_INPUT_PORT_TYPE port : order)
    {
        atom(id, "hssi_pma_tx_cgb", "top|fed" + std::to_string(id));
        m_design.connect(ch.clock_divider, CGB_NETWORK_OUTPUT, 0, id, port, 0);
        ++id;
    }
    for (int k = 0; k < 1000; ++k, ++id)
    {
        m_design.atom(id, 9300);
        m_design.connect(ch.clock_divider, CGB_NETWORK_OUTPUT, 0, id, X6_DOWN, 0);
    }
    const std::string text = tx_panel();
    const std::string counts =
        row_line({at(3, "Clock Divider Type"), "Master"}) +
        row_line({at(4, "Number of channels fed via x6 up network"), "1"}) +
        row_line({at(4, "Number of channels fed via x6 down network"), "1,000"}) +
        row_line({at(4, "Number of channels fed via xN down network"), "2"}) +
        row_line({at(3, "Auto Negotiation"), "Off"});
    EXPECT_NE(text.find(counts), std::string::npos) << text;
}

TEST_F(CvTxTableTest, CentralClockDividerNamesTheMasterOrSelf)
{
    const TX_CHANNEL ch = tx_channel(10, "0");
    clock_divider(70, "7");
    const CELLS xn_source = {at(3, "xN Clock Source"), "x6 clock"};
    const CELLS data_rate = {at(3, "Data Rate"), "5000.00 Mbps"};
    // No master: no row.
    EXPECT_NE(tx_panel().find(row_line(xn_source) + row_line(data_rate)), std::string::npos);
    // A master that is not bonded-mode still names the master; one not in
    // the design is none.
    m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDING_MASTER, 70);
    EXPECT_NE(tx_panel().find(row_line(xn_source) +
                              row_line({at(4, "Central Clock Divider"), "top|cgb7"}) +
                              row_line(data_rate)),
              std::string::npos);
    m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDING_MASTER, 12345);
    EXPECT_EQ(tx_panel().find("Central Clock Divider"), std::string::npos);
    m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDING_MASTER, ch.clock_divider);
    EXPECT_TRUE(panel_has({at(4, "Central Clock Divider"), "Self"}));
}

// A bonded divider whose master is not a clock divider lists no PLL.
TEST_F(CvTxTableTest, ABondedDividerWithoutAMasterDividerListsNoPll)
{
    const TX_CHANNEL ch = tx_channel(10, "0");
    tx_pll(50, "cmu_pll", "cmu_pll");
    feed(50, 1, ch.clock_divider, 0);
    EXPECT_TRUE(panel_has({at(2, "Name"), "top|cmu_pll"}));
    m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDED_MODE, 1);
    EXPECT_FALSE(panel_has({at(2, "Name"), "top|cmu_pll"}));
    m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDING_MASTER, 50);
    EXPECT_FALSE(panel_has({at(2, "Name"), "top|cmu_pll"}));
    m_design.fact(ch.clock_divider, CUT_FACT_CGB_BONDING_MASTER, ch.clock_divider);
    EXPECT_TRUE(panel_has({at(2, "Name"), "top|cmu_pll"}));
}

// The serializer shows "Gen 3 ..." when its 8G PCS's protocol reads as the
// receiver enumeration's third-generation value and it has a clock divider.
TEST_F(CvTxTableTest, ThirdGenerationDataRateNeedsAClockDividerAndThe8gProtocol)
{
    const CELLS mode = {at(2, "Mode"), "20"};
    const CELLS gen3 = {at(2, "Data Rate"), "Gen 3 ..."};
    const CELLS heading = {at(1, "Clock Divider"), ""};
    const TX_CHANNEL ch = tx_channel(10, "0");
    set_enum(ch.pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE, 10);
    EXPECT_NE(tx_panel().find(row_line(mode) + row_line(gen3) + row_line(heading)),
              std::string::npos);
    // The receiver enumeration's text decides.
    m_design.enum_text("CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 10, "Gen three");
    EXPECT_FALSE(panel_has(gen3));
    m_design.enum_text("CDB_HD_PCS8G_DIGI_TX_PROT_MODE_ENUM", 3, "Gen three");
    set_enum(ch.pcs, CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE, 3);
    EXPECT_TRUE(panel_has(gen3));
    // Without a clock divider: no data rate row.
    change_kind(ch.clock_divider, "hssi_pma_tx_cgb", "pin");
    EXPECT_FALSE(panel_has(gen3));
    EXPECT_FALSE(panel_has(heading));
    // A 10G PCS never.
    start_over(CV_BASE, CV_INTERNAL);
    TX_CHANNEL_SETTINGS ten_g;
    ten_g.pcs_kind = "hssi_10g_tx_pcs";
    tx_channel(10, "0", ten_g);
    m_design.enum_text("CDB_HD_PCS10G_TX_CHNL_PROT_MODE_ENUM", 1, "Bus Gen3");
    EXPECT_TRUE(panel_has({at(2, "Protocol"), "Bus Gen3"}));
    EXPECT_FALSE(panel_has(gen3));
}

TEST_F(CvTxTableTest, ABypassedScramblerHasNoSeedOrModeRows)
{
    TX_CHANNEL_SETTINGS ten_g;
    ten_g.pcs_kind = "hssi_10g_tx_pcs";
    const TX_CHANNEL ch = tx_channel(10, "0", ten_g);
    set_enum(ch.pcs, CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS, 1);
    ROWS rows = {{"tx_serial_0", ""}, {at(1, "Transmitter Channel Location"), RDB_UNASSIGNED}};
    append(rows, tx_serializer_rows("top|tx0|"));
    rows.push_back({at(1, "Clock Divider"), ""});
    append(rows, clock_divider_rows("0", "Reserved"));
    append(rows, tx_buffer_rows("top|tx0|"));
    append(rows, TX_INTERFACE_ROWS);
    ROWS pcs = tx_10g_pcs_rows("top|tx0|");
    pcs.resize(pcs.size() - 2);
    pcs.back()[1] = "scrm_bypass_en";
    append(rows, pcs);
    rows.push_back(BLANK);
    EXPECT_EQ(tx_panel(), table(rows));
    // Only the exact text.
    m_design.enum_text("CDB_HD_PCS10G_TX_CHNL_SCRM_BYPASS_ENUM", 1, "scrm_bypass_en_x");
    EXPECT_TRUE(panel_has({at(2, "Scrm Mode"), "Asynchronous"}));
}

TEST_F(CvTxTableTest, SerializerAndBufferSettingsThatMayBeMissing)
{
    // The taps' enables and the buffer's inversions show "N/A".
    TX_CHANNEL_SETTINGS settings;
    settings.serializer =
        without(without(settings.serializer, CGA_BOOL_PRE_TAP_EN), CGA_BOOL_POST_TAP_2_EN);
    const TX_CHANNEL ch = tx_channel(10, "0", settings);
    EXPECT_TRUE(panel_has({at(2, "Pre Tap Enable"), "N/A"}));
    EXPECT_TRUE(panel_has({at(2, "Post Tap 2 Enable"), "N/A"}));
    start_over(CV_BASE, CV_INTERNAL);
    atom(ch.serializer, "hssi_pma_tx_ser", "top|tx0|tx_ser", TX_SERIALIZER_SETTINGS);
    atom(ch.buffer, "hssi_pma_tx_buf", "top|tx0|tx_buf",
         without(without(TX_BUFFER_SETTINGS, CGA_BOOL_TX_BUF_SIG_INV_PRE_TAP),
                 CGA_BOOL_TX_BUF_SIG_INV_2ND_TAP));
    m_design.connect(ch.serializer, 4775, 0, ch.buffer, 6335, 0);
    const std::string text = tx_panel();
    EXPECT_NE(text.find(row_line({at(2, "Sig Inv Pre Tap"), "N/A"}) +
                        row_line({at(2, "Sig Inv Second Tap"), "N/A"})),
              std::string::npos)
        << text;
    // A buffer without head: no head rows.
    EXPECT_EQ(text.find("Transmitter Channel Location"), std::string::npos);

    // The loop-back and first post tap stop the run.
    for (const auto &asserted :
         {std::make_pair(CGA_BOOL_PM_SER_SER_LOOPBACK,
                         "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, "
                         "CGA_BOOL_PM_SER_SER_LOOPBACK, &text)"),
          std::make_pair(CGA_BOOL_POST_TAP_1_EN, "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pma, "
                                                 "CGA_BOOL_POST_TAP_1_EN, &text)")})
    {
        start_over(CV_BASE, CV_INTERNAL);
        atom(ch.serializer, "hssi_pma_tx_ser", "top|tx0|tx_ser",
             without(TX_SERIALIZER_SETTINGS, asserted.first));
        EXPECT_EQ(internal_error_text([&] { tx_panel(); }), asserted.second);
    }
}

TEST_F(CvTxTableTest, ClockDividerRowsOfAList)
{
    clock_divider(70, "7");
    atom(71, "pin", "top|not_a_divider");
    auto rows_of = [&](const std::vector<CDB_ATOM_NODE *> &list)
    {
        RPT_GXB_PROPERTY_TABLE table(RDB_CV_GXB_CMU_PLL_TABLE_NAME);
        add_cv_clock_divider_rows(table, list);
        std::unique_ptr<RDB_TABLE_OBJECT> made(table.release());
        return table_text(*made);
    };
    // An empty list still has its heading.
    EXPECT_EQ(rows_of({}), expected_table(RDB_CV_GXB_CMU_PLL_TABLE_NAME,
                                          {HEADER, {at(1, "Clock Divider"), ""}}));
    ROWS rows = {HEADER, {at(1, "Clock Divider"), ""}};
    append(rows, clock_divider_rows("7", "Reserved"));
    append(rows, clock_divider_rows("7", "Reserved"));
    EXPECT_EQ(rows_of({&m_design.find_atom(70), &m_design.find_atom(70)}),
              expected_table(RDB_CV_GXB_CMU_PLL_TABLE_NAME, rows));
    EXPECT_EQ(internal_error_text(
                  [&] {
                      rows_of({&m_design.find_atom(70), nullptr});
                  }),
              "cgb_atom != NULL");
    EXPECT_EQ(internal_error_text([&] { rows_of({&m_design.find_atom(71)}); }),
              "cgb_atom->is_hssi_pma_tx_cgb()");
    std::string text;
    EXPECT_EQ(internal_error_text([&] { get_cgb_bonding_role_text(nullptr, text); }),
              "cgb_atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_bonding_master_cgb_text(nullptr, text); }),
              "cgb_atom != NULL");
}
} // namespace
} // namespace cv_gxb_test
