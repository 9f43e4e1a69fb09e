// The LVDS receiver (panel 27), receiver DPA (panel 28) and transmitter
// (panel 29) tables as whole tables, requested through the report manager:
// the Maskel layout with the full DPA layout, the second layout with the
// short DPA layout, the kinds of LVDS atom and their admission rules, no
// panel without LVDS atoms or without a layout, and the collector's cell
// texts of control ports and data widths; the shipped samples of both
// layouts in standard runs.
#include "collector/rpt_collector.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clocking/rpt_lvds_navigation.h"
#include "collector/rpt_device_info.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace
{
constexpr DEV_FAMILY_ENUM MASKEL = 56;
constexpr DEV_FAMILY_ENUM CORVANEGX = 11; // the full DPA layout and the FIFO mode
constexpr DEV_FAMILY_ENUM SECOND = 8;     // second LVDS layout, short DPA layout
constexpr DEV_FAMILY_ENUM GENERIC = 20;   // no LVDS or DPA layout
constexpr int PLAIN = 1;
constexpr int PIN = 2;
constexpr int IO_SERDES = 500;
constexpr int IO_SERDES_DPA = 501;
constexpr int SERDES_DPA = 385;
constexpr int IOPLL = 700;
constexpr const char *ERROR_NO_SOURCE = "* ERROR *  No source";

BIG_TIME mhz(int64_t value)
{
    return BIG_TIME(value, BIG_TIME::TU_MHZ);
}

class LvdsTablesTest : public testing::Test
{
  protected:
    void SetUp() override { use_families(SECOND, SECOND); }

    void use_families(DEV_FAMILY_ENUM base, DEV_FAMILY_ENUM internal)
    {
        m_design.family(base, "Base", true);
        if (internal != base)
            m_design.family(internal, "Internal", true);
        m_design.base_family(base).internal_family(internal);
    }

    std::string panel_text(RPT_COLLECTOR_PANEL_ENUM panel)
    {
        return collected_panel_text(m_design, panel);
    }

    void atom(uint32_t id, int type, std::initializer_list<const char *> kinds = {},
              const std::string &name = std::string())
    {
        m_design.atom(id, type, kinds);
        if (!name.empty())
            m_design.name(id, name);
    }
    // A plain atom whose output, named name, drives the input (id, port).
    void drive(uint32_t driver, const std::string &name, uint32_t id, DB_INPUT_PORT_TYPE port)
    {
        atom(driver, PLAIN);
        m_design.output(driver, 1).set_instance_name(HDB_NAME_MGR::intern(name));
        m_design.connect(driver, 1, 0, id, port, 0);
    }
    void tie(uint32_t id, DB_INPUT_PORT_TYPE port, CDB_ATOM_ITERM::TIE_ENUM tie)
    {
        m_design.input(id, port).set_tie(tie);
    }
    void undriven(uint32_t id, DB_INPUT_PORT_TYPE port)
    {
        m_design.input(id, port).set_connected_undriven(true);
    }
    void pin_into(uint32_t pin, const std::string &name, uint32_t id, DB_INPUT_PORT_TYPE port)
    {
        atom(pin, PIN, {"pin"}, name);
        m_design.connect(pin, 1, 0, id, port, 0);
    }
    void pin_from(uint32_t id, DB_OUTPUT_PORT_TYPE port, uint32_t pin, const std::string &name)
    {
        atom(pin, PIN, {"pin"}, name);
        m_design.connect(id, port, 0, pin, 1, 0);
    }
    // A PLL with a nominal VCO period whose output name~clk clocks the input (id, port).
    void pll_into(uint32_t pll, const std::string &name, int64_t period_ps, uint32_t id,
                  DB_INPUT_PORT_TYPE port)
    {
        atom(pll, 300, {"pll"}, name);
        m_design.pll(pll).numbers[CUT_PLL_NUMBER_nominal_vco_period] = period_ps;
        m_design.connect(pll, 5, 0, id, port, 0);
        m_design.output(pll, 5).set_instance_name(HDB_NAME_MGR::intern(name + "~clk"));
    }
    void set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value)
    {
        m_design.attribute(id, kind, attribute, value);
    }
    bool debug_said(const std::string &text, int times = 1)
    {
        const std::vector<std::string> texts = msg_get_debug_texts();
        return std::count(texts.begin(), texts.end(), text) == times;
    }

    DESIGN_BUILDER m_design;
};

std::string table(const char *title, const std::vector<std::vector<std::string>> &rows)
{
    std::string text = std::string(title) + "\n";
    for (const auto &row : rows)
        text += row_line(row);
    return text;
}

TEST_F(LvdsTablesTest, MaskelLayoutWithTheFullDpaLayout)
{
    host_reset();
    use_families(MASKEL, CORVANEGX);
    // Receiver without DPA: control ports driven, tied to VCC and connected
    // without any source; clocked by a PLL of period 1600 ps.
    atom(1, CDB_ATOM_MSK_LVDS_RX_ENUM, {}, "rx_plain");
    m_design.msk_lvds(1, 8, false);
    pll_into(20, "top|pll", 1600, 1, 33);
    tie(1, 185, CDB_ATOM_ITERM::TIE_VCC);
    undriven(1, 186);
    pin_into(30, "rx_in", 1, 19);
    // Receiver with DPA and the FIFO enabled; port 201 tied to GND, 206
    // driven, 72 missing, 71 tied to VCC, no clock.
    atom(2, CDB_ATOM_MSK_LVDS_RX_ENUM, {}, "rx_dpa");
    m_design.msk_lvds(2, 10, true, true);
    m_design.input(2, 33);
    tie(2, 201, CDB_ATOM_ITERM::TIE_GND);
    drive(40, "core|bitslip", 2, 206);
    tie(2, 71, CDB_ATOM_ITERM::TIE_VCC);
    // Transmitter clocked by a PLL LVDS output: the fractional PLL behind
    // its counter and the counter's frequency; two pins in its fan-out.
    atom(3, CDB_ATOM_MSK_LVDS_TX_ENUM, {}, "tx");
    m_design.msk_lvds(3, 4);
    atom(50, 776);
    atom(51, 777);
    atom(52, 738, {}, "top|fpll");
    m_design.connect(50, 1, 0, 3, 33, 0);
    m_design.connect(51, 4424, 0, 50, 3309, 0);
    m_design.connect(52, 4347, 0, 51, 6984, 0);
    set(51, HOST_ATTR_ENUM, CGA_ENUM_PLL_C_CNT_FPLL_SRC, 1);
    m_design.time_attribute(51, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz(1250));
    drive(41, "core|enable", 3, 185);
    pin_from(3, 3, 31, "tx_first");
    atom(32, 5, {"io_obuf"});
    m_design.connect(3, 3, 0, 32, 1, 0);
    atom(33, PIN, {"pin"}, "tx_last");
    m_design.fact(32, "io_pad", 33);

    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX),
              table(RDB_LVDS_RX_TABLE_NAME,
                    {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_ENABLE1,
                      RDB_LVDS_DATA_WIDTH, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
                     {"rx_plain", "top|pll~clk", RDB_VCC, ERROR_NO_SOURCE, "8", "rx_in",
                      "625.0 Mbps", "top|pll"}}));
    EXPECT_EQ(
        panel_text(RPT_PANEL_LVDS_RX_DPA),
        table(RDB_LVDS_RX_DPA_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_CORECLK, RDB_LVDS_DPA_BITSLIP,
                RDB_LVDS_DPA_RST, RDB_LVDS_DPA_DPLL_RST, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_DPA_FIFO_MODE, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"rx_dpa", RDB_NONE, RDB_GND, "core|bitslip", RDB_NONE, RDB_VCC, "10", "Enable",
                "--", "--", "--"}}));
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_TX),
              table(RDB_LVDS_TX_TABLE_NAME,
                    {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                      RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
                     {"tx", "", "core|enable", "4", "tx_last", "1250.0 Mbps", "top|fpll"}}));
}

// The second layout's receiver and DPA rows of every kind, and its transmitter rows.
TEST_F(LvdsTablesTest, SecondLayoutWithTheShortDpaLayout)
{
    // 1: listed receiver without DPA, clocked through two clock-tree atoms
    // from IOPLL output port 9471 index 1 (attribute 28).
    atom(1, 301, {}, "rx_listed");
    atom(60, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
    atom(61, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
    atom(62, IOPLL, {"iopll"}, "top|iopll");
    m_design.connect(60, 1, 0, 1, 33, 0);
    m_design.output(60, 1).set_instance_name(HDB_NAME_MGR::intern("tree~out"));
    m_design.connect(61, 1, 0, 60, 8706, 0);
    m_design.connect(62, 9471, 0, 61, 8706, 0);
    m_design.output(62, 9471).set_literal_index(1);
    m_design.time_attribute(62, 26, mhz(100));
    m_design.time_attribute(62, 28, mhz(400));
    tie(1, 185, CDB_ATOM_ITERM::TIE_VCC);
    set(1, HOST_ATTR_INT, CGA_INT_LVDS_DATA_WIDTH, 16);
    atom(63, 6, {"io_ibuf"});
    atom(64, PIN, {"pin"}, "rx_pad");
    m_design.fact(63, "io_pad", 64);
    m_design.connect(63, 1, 0, 1, 19, 0);
    // 2: listed receiver of type 301 with port 188 connected: DPA although
    // attribute 36 is false; no width attribute (0).
    atom(2, 301, {}, "rx_listed_dpa");
    set(2, HOST_ATTR_BOOL, CGA_BOOL_USE_DPA, 0);
    drive(65, "core|dpa_hold", 2, 188);
    drive(66, "core|bitslip", 2, 206);
    // 3: IO SERDES receiver in FIFO mode 3 without an IO SERDES partner.
    atom(3, IO_SERDES, {"io_serdes"}, "rx_serdes_alone");
    set(3, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 3);
    set(3, HOST_ATTR_UINT, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 12);
    set(3, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
    // 4: IO SERDES receiver whose partner's SERDES DPA block uses DPA.
    auto serdes_receiver =
        [this](uint32_t id, const std::string &name, uint32_t p, uint32_t d, bool dpa)
    {
        atom(id, IO_SERDES, {"io_serdes"}, name);
        set(id, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 3);
        set(id, HOST_ATTR_UINT, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 10);
        set(id, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
        atom(p, IO_SERDES, {"io_serdes"}, name + "_p");
        set(p, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 0);
        set(p, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
        m_design.connect(p, 7834, 0, id, 6880, 0);
        atom(d, SERDES_DPA, {"serdes_dpa"}, name + "_d");
        set(d, HOST_ATTR_BOOL, CGA_BOOL_USE_DPA, dpa ? 1 : 0);
        m_design.connect(d, 4600, 0, p, 6881, 0);
    };
    serdes_receiver(4, "rx_serdes_dpa", 70, 71, true);
    pll_into(72, "top|pll_a", 2000, 71, 3367);
    drive(73, "core|bitslip_p", 70, 6879);
    undriven(71, 3373);
    pin_into(74, "rx_dpa_pin", 71, 3375);
    // 5: IO SERDES receiver whose SERDES DPA block does not use DPA.
    serdes_receiver(5, "rx_serdes", 75, 76, false);
    pll_into(77, "top|pll_b", 1000, 76, 3367);
    tie(76, 3378, CDB_ATOM_ITERM::TIE_GND);
    // 6: IO SERDES transmitter in FIFO mode 4 with a SERDES DPA block
    // behind ports 7845/3374; 7: one used as transmitter output clock.
    atom(6, IO_SERDES, {"io_serdes"}, "tx_serdes");
    set(6, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
    set(6, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
    set(6, HOST_ATTR_UINT, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 7);
    atom(80, SERDES_DPA, {"serdes_dpa"}, "tx_serdes_d");
    m_design.connect(6, 7845, 0, 80, 3374, 0);
    pll_into(81, "top|pll_c", 4000, 80, 3366);
    drive(82, "core|tx_enable", 80, 3372);
    pin_from(80, 4604, 83, "tx_serdes_pin");
    atom(7, IO_SERDES, {"io_serdes"}, "tx_outclk");
    set(7, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
    set(7, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 1);
    // 8: IO SERDES DPA atom in mode 3 with an unconnected clock input: the
    // IOPLL through port 8692 and its VCO frequency.
    atom(8, IO_SERDES_DPA, {"io_serdes_dpa"}, "rx_io_dpa");
    set(8, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, 3);
    set(8, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 8);
    m_design.input(8, 8695);
    atom(85, IOPLL, {"iopll"}, "top|iopll_dpa");
    m_design.connect(85, 4347, 0, 8, 8692, 0);
    m_design.time_attribute(85, CGA_TIME_VCO_FREQUENCY, mhz(1600));
    drive(86, "core|io_bitslip", 8, 8690);
    // 9: IO SERDES DPA atom in mode 4 (receiver), the same IOPLL: no DPA clocking.
    atom(9, IO_SERDES_DPA, {"io_serdes_dpa"}, "rx_io");
    set(9, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, 4);
    set(9, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 6);
    m_design.connect(85, 4347, 0, 9, 8692, 0);
    drive(87, "core|io_enable", 9, 6883);
    // 10: listed transmitter.
    atom(10, 302, {}, "tx_listed");
    m_design.output(10, 3);
    set(10, HOST_ATTR_INT, CGA_INT_LVDS_DATA_WIDTH, 2);
    pll_into(88, "top|pll_d", 0, 10, 33);

    EXPECT_EQ(
        panel_text(RPT_PANEL_LVDS_RX),
        table(RDB_LVDS_RX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"rx_listed", "tree~out", RDB_VCC, "16", "rx_pad", "400.0 Mbps", "top|iopll"},
               {"rx_serdes_alone", RDB_NONE, RDB_NONE, "12", RDB_NONE, RDB_NONE, RDB_NONE},
               {"rx_serdes", "top|pll_b~clk", RDB_GND, "10", "--", "1000.0 Mbps", "top|pll_b"},
               {"rx_io", RDB_NONE, "core|io_enable", "6", "--", "--", "--"}}));
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX_DPA),
              table(RDB_LVDS_RX_DPA_TABLE_NAME,
                    {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_BITSLIP, RDB_LVDS_DPA_RST,
                      RDB_LVDS_DATA_WIDTH, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
                     {"rx_listed_dpa", RDB_NONE, "core|bitslip", RDB_NONE, "0", "--", "--", "--"},
                     {"rx_serdes_dpa", "top|pll_a~clk", "core|bitslip_p", RDB_NONE, "10",
                      "rx_dpa_pin", "500.0 Mbps", "top|pll_a"},
                     {"rx_io_dpa", RDB_NONE, "core|io_bitslip", RDB_NONE, "8", "--", "1600.0 Mbps",
                      "top|iopll_dpa"}}));
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_TX),
              table(RDB_LVDS_TX_TABLE_NAME,
                    {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                      RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
                     {"tx_serdes", "top|pll_c~clk", "core|tx_enable", "7", "tx_serdes_pin",
                      "250.0 Mbps", "top|pll_c"},
                     {"tx_listed", "top|pll_d~clk", RDB_NONE, "2", "--", "0 Mbps", "top|pll_d"}}));
}

// IO SERDES channels whose SERDES DPA block is not found: a receiver whose
// partner feeds on a pin describes the channel by the partner, a receiver
// whose 6880 source is no IO SERDES has no partner at all, and a
// transmitter whose 7845 fan-out reaches no SERDES DPA block through port
// 3374 describes the channel by itself.
TEST_F(LvdsTablesTest, IoSerdesChannelsWithoutTheirSerdesDpaBlock)
{
    // PLL 90 (period 1000 ps) clocks the partner and the transmitter.
    atom(90, 300, {"pll"}, "top|pll");
    m_design.pll(90).numbers[CUT_PLL_NUMBER_nominal_vco_period] = 1000;
    m_design.output(90, 5).set_instance_name(HDB_NAME_MGR::intern("top|pll~clk"));
    // 1: receiver in FIFO mode 3; partner 2 is fed by an input buffer, so
    // there is no SERDES DPA block behind it.
    atom(1, IO_SERDES, {"io_serdes"}, "rx_by_partner");
    set(1, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 3);
    set(1, HOST_ATTR_UINT, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 12);
    set(1, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
    atom(2, IO_SERDES, {"io_serdes"}, "rx_partner");
    set(2, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 0);
    set(2, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
    m_design.connect(2, 7834, 0, 1, 6880, 0);
    m_design.connect(90, 5, 0, 2, 6889, 0);
    tie(2, 6883, CDB_ATOM_ITERM::TIE_VCC);
    atom(3, 6, {"io_ibuf"});
    atom(4, PIN, {"pin"}, "rx_p");
    m_design.fact(3, "io_pad", 4);
    m_design.connect(3, 4600, 0, 2, 6881, 0);
    // 5: receiver in FIFO mode 3 whose 6880 source is a plain atom.
    atom(5, IO_SERDES, {"io_serdes"}, "rx_no_partner");
    set(5, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 3);
    set(5, HOST_ATTR_UINT, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 9);
    set(5, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
    atom(6, PLAIN);
    m_design.connect(6, 7834, 0, 5, 6880, 0);
    // 7: transmitter in FIFO mode 4 whose 7845 output feeds a plain atom
    // through port 3374 and a pin.
    atom(7, IO_SERDES, {"io_serdes"}, "tx_alone");
    set(7, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
    set(7, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 0);
    set(7, HOST_ATTR_UINT, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, 6);
    m_design.connect(90, 5, 0, 7, 6889, 0);
    drive(91, "core|tx_en", 7, 6883);
    atom(8, PLAIN);
    m_design.connect(7, 7845, 0, 8, 3374, 0);
    pin_from(7, 7845, 9, "tx_p");

    EXPECT_EQ(
        panel_text(RPT_PANEL_LVDS_RX),
        table(RDB_LVDS_RX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"rx_by_partner", "top|pll~clk", RDB_VCC, "12", "rx_p", "1000.0 Mbps", "top|pll"},
               {"rx_no_partner", RDB_NONE, RDB_NONE, "9", RDB_NONE, RDB_NONE, RDB_NONE}}));
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX_DPA), "none");
    EXPECT_EQ(
        panel_text(RPT_PANEL_LVDS_TX),
        table(RDB_LVDS_TX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"tx_alone", "top|pll~clk", "core|tx_en", "6", "tx_p", "1000.0 Mbps", "top|pll"}}));
}

// A receiver clocked through a chain of clock-tree atoms that comes back on
// itself finds no IOPLL: its PLL and data rate stay "--", and the run goes on.
TEST_F(LvdsTablesTest, ClockTreeCycleGivesNoSource)
{
    atom(1, 41, {}, "rx");
    atom(2, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
    atom(3, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
    m_design.connect(2, 1, 0, 1, 33, 0);
    m_design.output(2, 1).set_instance_name(HDB_NAME_MGR::intern("tree_a~out"));
    m_design.connect(3, 1, 0, 2, 8706, 0);
    m_design.connect(2, 1, 0, 3, 8706, 0);
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX),
              table(RDB_LVDS_RX_TABLE_NAME,
                    {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                      RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
                     {"rx", "tree_a~out", RDB_NONE, "0", "--", "--", "--"}}));
}

// Without an atom netlist (a facade without an action point, so no chip
// database entry) no LVDS atom is seen: none of the three tables.
TEST_F(LvdsTablesTest, NoTablesWithoutAnAtomNetlist)
{
    atom(1, 41, {}, "rx");
    atom(2, 41, {}, "rx_dpa");
    set(2, HOST_ATTR_BOOL, CGA_BOOL_USE_DPA, 1);
    atom(3, 42, {}, "tx");
    m_design.output(3, 3);
    m_design.no_action_point();
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX), "none");
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX_DPA), "none");
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_TX), "none");
}

TEST_F(LvdsTablesTest, IoSerdesDpaModeDecidesTheTable)
{
    const struct
    {
        int mode;
        bool receiver, dpa, transmitter;
    } cases[] = {
        {0, false, false, true}, {1, false, true, false}, {2, false, false, false},
        {3, false, true, false}, {4, true, false, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.mode);
        host_reset();
        SetUp();
        atom(1, IO_SERDES_DPA, {"io_serdes_dpa"}, "lvds");
        set(1, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, c.mode);
        set(1, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 4);
        m_design.output(1, 4604);
        EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX) != "none", c.receiver);
        EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX_DPA) != "none", c.dpa);
        EXPECT_EQ(panel_text(RPT_PANEL_LVDS_TX) != "none", c.transmitter);
    }
}

TEST_F(LvdsTablesTest, PanelsWithoutRowsOrWithoutALayout)
{
    // No LVDS atoms: none of the three.
    atom(1, PLAIN);
    atom(2, IO_SERDES, {"io_serdes"}, "fifo_4_receiver_side");
    set(2, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
    set(2, HOST_ATTR_BOOL, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, 1);
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX), "none");
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX_DPA), "none");
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_TX), "none");

    // The second layout without the DPA flags: receiver table, no DPA table
    // and its debug message once, at the first DPA receiver.
    host_reset();
    use_families(SECOND, GENERIC);
    atom(1, 41, {}, "rx_a");
    atom(2, 41, {}, "rx_dpa_a");
    set(2, HOST_ATTR_BOOL, CGA_BOOL_USE_DPA, 1);
    atom(3, 41, {}, "rx_dpa_b");
    set(3, HOST_ATTR_BOOL, CGA_BOOL_USE_DPA, 1);
    msg_clear_debug_records();
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX_DPA), "none");
    EXPECT_TRUE(debug_said("This report doesn't support DPA-LVDS display for this device yet."));
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX),
              table(RDB_LVDS_RX_TABLE_NAME,
                    {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                      RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
                     {"rx_a", RDB_NONE, RDB_NONE, "0", "--", "--", "--"}}));

    // No LVDS layout: no receiver or transmitter table, one message each.
    host_reset();
    use_families(GENERIC, GENERIC);
    atom(1, 41, {}, "rx");
    atom(2, 42, {}, "tx");
    atom(3, 42, {}, "tx_b");
    msg_clear_debug_records();
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_RX), "none");
    EXPECT_EQ(panel_text(RPT_PANEL_LVDS_TX), "none");
    EXPECT_TRUE(debug_said("This report doesn't support LVDS display for this device yet.", 2));
}

TEST_F(LvdsTablesTest, RowInternalErrors)
{
    const struct
    {
        const char *what;
        RPT_COLLECTOR_PANEL_ENUM panel;
        std::function<void(DESIGN_BUILDER &)> design;
        const char *error;
    } cases[] = {
        {"IO SERDES without a FIFO mode", RPT_PANEL_LVDS_RX,
         [](DESIGN_BUILDER &d) { d.atom(1, IO_SERDES, {"io_serdes"}); },
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_A_RB_FIFO_MODE, &fifo_mode)"},
        {"IO SERDES receiver without its width", RPT_PANEL_LVDS_RX,
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, IO_SERDES, {"io_serdes"});
             d.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 3);
         },
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH, "
         "&data_width)"},
        {"IO SERDES transmitter without the output-clock flag", RPT_PANEL_LVDS_TX,
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, IO_SERDES, {"io_serdes"});
             d.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
         },
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK, "
         "&fifo_is_used_as_outclk)"},
        {"IO SERDES DPA without a mode", RPT_PANEL_LVDS_TX,
         [](DESIGN_BUILDER &d) { d.atom(1, IO_SERDES_DPA, {"io_serdes_dpa"}); },
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &mode)"},
        {"IO SERDES DPA without a width", RPT_PANEL_LVDS_RX_DPA,
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, IO_SERDES_DPA, {"io_serdes_dpa"});
             d.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, 1);
         },
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_DATA_WIDTH, &data_width)"},
        {"receiver clocked by a counter with no fractional PLL", RPT_PANEL_LVDS_RX,
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, 41);
             d.atom(2, 776);
             d.atom(3, 777);
             d.connect(2, 1, 0, 1, 33, 0);
             d.connect(3, 4424, 0, 2, 3309, 0);
             d.attribute(3, HOST_ATTR_ENUM, CGA_ENUM_PLL_C_CNT_FPLL_SRC, 2);
         },
         "source_atom != NULL"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        c.design(m_design);
        EXPECT_EQ(internal_error_text([&] { panel_text(c.panel); }), c.error);
    }
}

// The collector's own cell texts under each layout.
TEST_F(LvdsTablesTest, ControlPortAndDataWidthTextsByLayout)
{
    atom(1, CDB_ATOM_MSK_LVDS_TX_ENUM, {}, "tx");
    m_design.msk_lvds(1, 9);
    drive(10, "src~out", 1, 33);
    tie(1, 185, CDB_ATOM_ITERM::TIE_VCC);
    tie(1, 186, CDB_ATOM_ITERM::TIE_GND);
    undriven(1, 201);
    m_design.input(1, 206);
    set(1, HOST_ATTR_INT, CGA_INT_LVDS_DATA_WIDTH, 5);
    atom(2, 41, {}, "other");
    const CDB_ATOM_NODE *tx = &m_design.find_atom(1);
    const CDB_ATOM_NODE *other = &m_design.find_atom(2);

    const struct
    {
        const char *what;
        DEV_FAMILY_ENUM base;
        std::vector<std::string> ports; // control ports 0 to 6
        const char *width, *other_width;
    } cases[] = {
        {"first layout",
         MASKEL,
         {"src~out", RDB_VCC, RDB_GND, ERROR_NO_SOURCE, RDB_NONE, RDB_NONE, RDB_NONE},
         "9",
         "0"},
        {"second layout",
         SECOND,
         {"src~out", RDB_VCC, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE},
         "5",
         "0"},
        {"no layout", GENERIC, {"", "", "", "", "", "", ""}, "", ""},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        m_design.family(c.base, "Base", true);
        m_design.base_family(c.base).internal_family(c.base);
        RPT_DEVICE_INFO device_info;
        device_info.init(c.base, c.base);
        RPT_COLLECTOR collector(&m_design.facade(), &device_info);
        msg_clear_debug_records();
        for (int index = 0; index < 7; ++index)
            EXPECT_EQ(collector.get_lvds_control_port_text(index, tx), c.ports[index]) << index;
        EXPECT_EQ(collector.get_lvds_data_width_text(tx), c.width);
        EXPECT_EQ(collector.get_lvds_data_width_text(other), c.other_width);
        EXPECT_EQ(debug_said("Illegal port input port.", 3), c.base == SECOND);
        EXPECT_EQ(debug_said("Unknown type for LVDS"), c.base == MASKEL);
    }
    EXPECT_EQ(RPT_COLLECTOR::get_lvds_port_source_text(tx, 201), RDB_NONE)
        << "a connected port without driver or tie keeps None";
    EXPECT_EQ(RPT_COLLECTOR::get_lvds_port_source_text(tx, 186), RDB_GND);
    EXPECT_EQ(internal_error_text([] { RPT_COLLECTOR::get_lvds_port_source_text(nullptr, 33); }),
              "atom != 0");
}

// ---- the shipped samples ----------------------------------------------------------

// The LVDS tables of a standard run of the sample, in panel order; "none"
// for a table the run did not file.
std::string sample_lvds_tables(const std::string &name)
{
    DESIGN_BUILDER builder;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/" + name + ".json", builder);
    builder.output_directory(scratch_output_directory());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    std::string text;
    for (const char *title :
         {RDB_LVDS_RX_TABLE_NAME, RDB_LVDS_RX_DPA_TABLE_NAME, RDB_LVDS_TX_TABLE_NAME})
    {
        const RDB_TABLE_OBJECT *found = find_table(*host_model().report->get_root_folder(), title);
        text += found ? table_text(*found) : std::string(title) + ": none\n";
    }
    return text;
}

TEST(LvdsSamples, StandardRunsShowTheTablesOfBothLayoutsTwice)
{
    // The Maskel layout with the full DPA layout (internal family 11): a PLL
    // output clock of period 1250 ps clocks every channel.
    const std::string first_layout =
        table(RDB_LVDS_RX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_ENABLE1, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"top|lvds_rx|rx0", "top|lvds_pll~clk0", "top|ctrl|rx_enable", RDB_VCC, "8",
                "rx0_in", "800.0 Mbps", "top|lvds_pll"}}) +
        table(RDB_LVDS_RX_DPA_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_CORECLK, RDB_LVDS_DPA_BITSLIP,
                RDB_LVDS_DPA_RST, RDB_LVDS_DPA_DPLL_RST, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_DPA_FIFO_MODE, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"top|lvds_rx|rx1", "top|lvds_pll~clk0", "top|ctrl|core_clock", "top|ctrl|bitslip",
                "top|ctrl|dpa_reset", RDB_GND, "10", "Enable", "rx1_in", "800.0 Mbps",
                "top|lvds_pll"}}) +
        table(RDB_LVDS_TX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"top|lvds_tx|tx0", "top|lvds_pll~clk0", ERROR_NO_SOURCE, "8", "tx0_out",
                "800.0 Mbps", "top|lvds_pll"}});
    // The second layout with the short DPA layout: a fractional PLL's LVDS
    // output (counter at 800 MHz) and its DPA output clock the channels.
    const std::string second_layout =
        table(RDB_LVDS_RX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"top|lvds|rx0", "top|fpll|lvds_out~clk", "top|ctrl|rx_enable", "10", "lvds_rx0_p",
                "800.0 Mbps", "top|fpll"}}) +
        table(RDB_LVDS_RX_DPA_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_DPA_BITSLIP, RDB_LVDS_DPA_RST,
                RDB_LVDS_DATA_WIDTH, RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"top|lvds|rx1", RDB_NONE, "top|ctrl|bitslip", RDB_GND, "10", "lvds_rx1_p",
                "800.0 Mbps", "top|fpll"}}) +
        table(RDB_LVDS_TX_TABLE_NAME,
              {{RDB_NAME, RDB_LVDS_CLOCK0, RDB_LVDS_ENABLE0, RDB_LVDS_DATA_WIDTH,
                RDB_LVDS_POSITIVE_PIN, RDB_LVDS_DATA_RATE, RDB_LVDS_PLL},
               {"top|lvds|tx0", "top|fpll|lvds_out~clk", RDB_VCC, "10", "lvds_tx0_p", "800.0 Mbps",
                "top|fpll"}});
    const struct
    {
        const char *name;
        const std::string &tables;
    } samples[] = {{"lvds_tables", first_layout}, {"lvds_tables_second_layout", second_layout}};
    for (const auto &sample : samples)
    {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(sample_lvds_tables(sample.name), sample.tables);
        EXPECT_EQ(sample_lvds_tables(sample.name), sample.tables) << "second run";
    }
}

} // namespace
