// The LVDS receiver and transmitter package-skew compensation tables
// (panels 30 and 31) as whole tables, requested through the report manager:
// the channel, clock and summary rows of both passes, the destination kinds
// and the clock-period test, the migration-chain average (also without
// migration information and past the chain's last migration part), the
// message table, the capability gate, designs without netlist or device,
// per-group summaries, channels without a pin and the internal errors of
// broken netlist or device data.
#include "collector/rpt_collector.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"

namespace
{
// Families whose capability record has the panels: 42 always, 8, 9, 17 and
// 48 unless "enable_display_package_skew_compensation_reporting" is off.
constexpr DEV_FAMILY_ENUM ALWAYS_ON_FAMILY = 42;
constexpr DEV_FAMILY_ENUM GENERIC = 20; // panels never apply

// Atom types.
constexpr int PLAIN_TYPE = 1;
constexpr int PIN_TYPE = 2;
constexpr int CHANNEL_TYPE = 3;
constexpr int PLL_TYPE = 300;             // clock period: the nominal VCO period
constexpr int REAL_PERIOD_PLL_TYPE = 262; // clock period: the real output clock period
constexpr int LVDS_OUTPUT_TYPE = 776;
constexpr int COUNTER_TYPE = 777;
constexpr int FRACTIONAL_PLL_TYPE = 738;
constexpr int REFCLK_SELECT_TYPE = 779;

// Ports.
constexpr DB_OUTPUT_PORT_TYPE ANY_OUT = 1;
constexpr DB_INPUT_PORT_TYPE ANY_IN = 2;
constexpr DB_OUTPUT_PORT_TYPE PLL_CLOCK = 22;
constexpr DB_OUTPUT_PORT_TYPE LVDS_OUTPUT_CLOCK = 4356;
constexpr DB_INPUT_PORT_TYPE CLOCK_IN = 33;
constexpr DB_INPUT_PORT_TYPE ALTERNATE_CLOCK_IN = 69;
constexpr DB_INPUT_PORT_TYPE DPA_TX_CLOCK = 3366;
constexpr DB_INPUT_PORT_TYPE DPA_RX_CLOCK = 3367;
constexpr DB_INPUT_PORT_TYPE RX_DATA_IN = 19;
constexpr DB_OUTPUT_PORT_TYPE TX_DATA_OUT = 3;
constexpr DB_INPUT_PORT_TYPE PLL_REFCLK_IN = 7;
constexpr DB_INPUT_PORT_TYPE COUNTER_INPUT = 3309;
constexpr DB_OUTPUT_PORT_TYPE COUNTER_OUTPUT = 4424;
constexpr DB_INPUT_PORT_TYPE COUNTER_FPLL_IN = 6983;
constexpr DB_OUTPUT_PORT_TYPE FPLL_OUTPUT = 4347;
constexpr DB_INPUT_PORT_TYPE FPLL_REFCLK_IN = 3259;
constexpr DB_OUTPUT_PORT_TYPE REFCLK_SELECT_OUTPUT = 4510;
constexpr DB_INPUT_PORT_TYPE REFCLK_SELECT_CLOCK_IN = 3298;
constexpr DB_INPUT_PORT_TYPE OUTPUT_PATH_CLOCK_USAGE = 579;

constexpr int RX_USES_DPA = 36; // boolean attribute of a receiver
constexpr int PACKAGE_DELAY = 9;
constexpr int PAD_PACKAGE_PIN = 1;
constexpr int COUNTER_FPLL_SOURCE = 5023;

typedef std::vector<std::string> CELLS;

CELLS row(const std::string &name, const std::string &pin, const std::string &addition)
{
    return {name, pin, addition, " "};
}
CELLS summary(const std::string &reduction) { return {" ", " ", " ", reduction}; }

std::string rx_panel(const std::vector<CELLS> &rows)
{
    std::string text = std::string(RDB_LVDS_RX_PKG_SKEW_COMPENSATION_TABLE_NAME) + "\n" +
                       row_line({RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
                                 RDB_LVDS_ESTIMATED_SAMPLING_WINDOW_REDUCTION});
    for (const CELLS &cells : rows)
        text += row_line(cells);
    return text;
}

std::string tx_panel(const std::vector<CELLS> &rows)
{
    std::string text = std::string(RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME) + "\n" +
                       row_line({RDB_NAME, RDB_PIN, RDB_LVDS_RECOMMENDED_TRACE_DELAY_ADDITION,
                                 RDB_LVDS_ESTIMATED_TCCS_REDUCTION});
    for (const CELLS &cells : rows)
        text += row_line(cells);
    return text;
}

std::string message_panel(const char *title)
{
    return std::string(title) + "\n" + row_line({RDB_MESSAGES_STR}) +
           row_line({RDB_LVDS_PIN_DELAY_IS_NOT_AVAILABLE});
}

class LvdsPkgSkewTest : public testing::Test
{
  public:
    void SetUp() override
    {
        m_with_migration_info = true;
        use_family(ALWAYS_ON_FAMILY);
        // The package's slowest pin, used by no channel.
        package_pin(9999, "slow", 80);
    }

    void use_family(DEV_FAMILY_ENUM family)
    {
        m_design.family(family, "Family", true);
        m_design.base_family(family).internal_family(family);
    }

    // The panel requested through the manager; "none" when it files nothing.
    std::string panel_text(RPT_COLLECTOR_PANEL_ENUM panel)
    {
        if (m_with_migration_info)
            m_design.device().edit_migration_info();
        return collected_panel_text(m_design, panel);
    }
    std::string rx_text() { return panel_text(RPT_PANEL_LVDS_RX_PKG_SKEW_COMPENSATION); }
    std::string tx_text() { return panel_text(RPT_PANEL_LVDS_TX_PKG_SKEW_COMPENSATION); }

    // A pad at the global id bonded to a new package pin of that delay.
    uint32_t package_pin(uint32_t global_id, const std::string &name, int delay)
    {
        DEV_PAD &pad = m_design.pad(global_id);
        const uint32_t pin = m_design.pin(name, {pad.get_id()});
        m_design.pin_record(pin).set_int_data(PACKAGE_DELAY, delay);
        pad.set_int_data(PAD_PACKAGE_PIN, static_cast<int>(pin));
        return pin;
    }

    // A pin atom placed on the pad of the global id.
    void pin_atom(uint32_t id, const std::string &name, uint32_t global_id)
    {
        m_design.atom(id, PIN_TYPE, {"pin"});
        m_design.name(id, name).place(id, global_id);
    }
    // A pin atom on a new package pin of its own name.
    void package_pin_atom(uint32_t id, const std::string &name, uint32_t global_id, int delay)
    {
        package_pin(global_id, name, delay);
        pin_atom(id, name, global_id);
    }

    void pll(uint32_t id, const std::string &name, int nominal_vco_period)
    {
        m_design.atom(id, PLL_TYPE, {"pll"});
        m_design.name(id, name);
        m_design.pll(id).numbers[CUT_PLL_NUMBER_nominal_vco_period] = nominal_vco_period;
    }
    void lvds_output(uint32_t id, const std::string &name)
    {
        m_design.atom(id, LVDS_OUTPUT_TYPE, {"pll_lvds_output"});
        m_design.name(id, name);
    }
    // The clock output of a source.
    DB_OUTPUT_PORT_TYPE clock_port(uint32_t source) const
    {
        return m_design.find_atom(source).is_pll() ? PLL_CLOCK : LVDS_OUTPUT_CLOCK;
    }

    // An atom of the kinds clocked by the source through the input port.
    void clocked(uint32_t id, std::initializer_list<const char *> kinds, const std::string &name,
                 uint32_t source, DB_INPUT_PORT_TYPE port = CLOCK_IN)
    {
        m_design.atom(id, CHANNEL_TYPE, kinds);
        m_design.name(id, name);
        m_design.connect(source, clock_port(source), 0, id, port, 0);
    }
    // The channel reads (receiver) or drives (transmitter) the pin atom.
    void rx_pin(uint32_t channel, uint32_t pin)
    {
        m_design.connect(pin, ANY_OUT, 0, channel, RX_DATA_IN, 0);
    }
    void tx_pin(uint32_t channel, uint32_t pin)
    {
        m_design.connect(channel, TX_DATA_OUT, 0, pin, ANY_IN, 0);
    }

    // A receiver channel of the source on a new package pin.
    void rx_channel(uint32_t id, const std::string &name, uint32_t source,
                    const std::string &pin_name, int delay)
    {
        clocked(id, {"lvds_rx"}, name, source);
        package_pin_atom(id + 500, pin_name, id + 5000, delay);
        rx_pin(id, id + 500);
    }
    // A transmitter channel of a PLL LVDS-output source that always makes a
    // row (an IO SERDES in FIFO mode 4).
    void tx_channel(uint32_t id, const std::string &name, uint32_t source,
                    const std::string &pin_name, int delay)
    {
        clocked(id, {"io_serdes"}, name, source);
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
        package_pin_atom(id + 500, pin_name, id + 5000, delay);
        tx_pin(id, id + 500);
    }

    // The path from a PLL LVDS-output atom to its reference-clock select
    // (none for select type 0): counter base, fractional PLL base + 1,
    // select base + 2.
    void refclk_select_chain(uint32_t source, uint32_t base, int select_type = REFCLK_SELECT_TYPE)
    {
        m_design.atom(base, COUNTER_TYPE, {"pll_output_counter"});
        m_design.attribute(base, HOST_ATTR_ENUM, COUNTER_FPLL_SOURCE, 0);
        m_design.connect(base, COUNTER_OUTPUT, 0, source, COUNTER_INPUT, 0);
        m_design.atom(base + 1, FRACTIONAL_PLL_TYPE, {"pll", "fractional_pll"});
        m_design.connect(base + 1, FPLL_OUTPUT, 0, base, COUNTER_FPLL_IN, 0);
        if (select_type == 0)
            return;
        m_design.atom(base + 2, select_type, {"pll_refclk_select"});
        m_design.connect(base + 2, REFCLK_SELECT_OUTPUT, 0, base + 1, FPLL_REFCLK_IN, 0);
    }

    // A migration chain whose part k has, for each pin of the current
    // package (in pin order), the delay delays[k][pin]; then as many chain
    // positions without a migration part.
    void migration_chain(const std::vector<std::vector<int>> &delays,
                         int positions_without_part = 0)
    {
        DEV_MIGRATION_INFO *info = m_design.device().edit_migration_info();
        std::vector<DEV_PART_ENUM> chain;
        const DEV_PKG_INFO &current = m_design.pkg_info();
        for (size_t k = 0; k < delays.size(); ++k)
        {
            chain.push_back(static_cast<DEV_PART_ENUM>(700 + k));
            const int index = info->add_migratable_part(chain.back());
            DEV_PKG_INFO *package = info->edit_pkg_info_of(index);
            for (size_t pin = 0; pin < delays[k].size(); ++pin)
            {
                const uint32_t id = package->add_pin(
                    current.get_pin_string_data(static_cast<uint32_t>(pin), 0), {});
                package->get_pin_record(id)->set_int_data(PACKAGE_DELAY, delays[k][pin]);
            }
        }
        for (int k = 0; k < positions_without_part; ++k)
            chain.push_back(static_cast<DEV_PART_ENUM>(800 + k));
        info->set_migration_chain(chain);
    }

    DESIGN_BUILDER m_design;
    bool m_with_migration_info = true;
};

// ---- groups and rows ----------------------------------------------------------------

// Three receivers of a PLL LVDS-output atom and its clock row, whose pin is
// found through the reference-clock select (its first connected clock
// input, through an input buffer). Without a migration chain the addition
// is the slowest delay (80) minus the pin's; the clock row takes part in
// the skew like a channel: its pin differs most from the reference's.
TEST_F(LvdsPkgSkewTest, ReceiverGroupOfAnLvdsOutputSourceEndsWithItsClockRow)
{
    lvds_output(10, "lvds_out");
    rx_channel(11, "rx1", 10, "d1", 30);
    rx_channel(12, "rx2", 10, "d2", 50);
    rx_channel(13, "rx3", 10, "d3", 20);
    refclk_select_chain(10, 20);
    m_design.input(22, REFCLK_SELECT_CLOCK_IN, 0);
    m_design.atom(30, PLAIN_TYPE, {"io_ibuf"});
    package_pin_atom(31, "refclk", 310, 75);
    m_design.fact(30, CUT_IO_FACT_PAD, 31);
    m_design.connect(30, ANY_OUT, 0, 22, REFCLK_SELECT_CLOCK_IN, 1);
    EXPECT_EQ(rx_text(), rx_panel({row("rx1", "d1", "50ps"), row("rx2", "d2", "30ps"),
                                   row("rx3", "d3", "60ps"), row("lvds_out", "refclk", "5ps"),
                                   summary("45ps")}));
}

// Node order: a PLL (first-pass receiver, second-pass clock buffer) and a
// PLL LVDS-output atom. The first-pass groups come in node order, then the
// second-pass group; a one-channel first-pass group ends in "-", a
// second-pass group in the reduction. The PLL's clock row shows the pin on
// its reference-clock input; a source without a pin path shows "--".
TEST_F(LvdsPkgSkewTest, FirstPassGroupsComeBeforeSecondPassGroups)
{
    pll(10, "pll", 1000);
    rx_channel(11, "rx1", 10, "a", 30);
    clocked(12, {"clkbuf"}, "cbuf", 10);
    m_design.atom(13, CHANNEL_TYPE, {"io_input_path_kind"});
    m_design.name(13, "in_path");
    m_design.connect(12, PLL_CLOCK, 0, 13, ANY_IN, 0);
    package_pin_atom(14, "b", 140, 60);
    rx_pin(13, 14);
    package_pin_atom(15, "pclk", 150, 80);
    m_design.connect(15, ANY_OUT, 0, 10, PLL_REFCLK_IN, 0);

    lvds_output(20, "lvds_out");
    rx_channel(21, "rx2", 20, "c", 50);

    EXPECT_EQ(rx_text(), rx_panel({row("rx1", "a", "50ps"), row("pll", "pclk", "0ps"),
                                   summary("-"), row("rx2", "c", "30ps"),
                                   row("lvds_out", "--", "0ps"), summary("-"),
                                   row("in_path", "b", "20ps"), row("pll", "pclk", "0ps"),
                                   summary("20ps")}));
}

// The second pass of the receiver table looks only at a clock buffer's
// first destination.
TEST_F(LvdsPkgSkewTest, ReceiverSecondPassTakesOnlyTheFirstDestination)
{
    lvds_output(10, "lvds_out");
    clocked(12, {"clkbuf"}, "cbuf", 10);
    m_design.atom(13, PLAIN_TYPE);
    m_design.connect(12, PLL_CLOCK, 0, 13, ANY_IN, 0);
    m_design.atom(14, CHANNEL_TYPE, {"io_input_path_kind"});
    m_design.name(14, "in_path");
    m_design.connect(12, PLL_CLOCK, 0, 14, ANY_IN, 0);
    package_pin_atom(15, "b", 150, 60);
    rx_pin(14, 15);
    EXPECT_EQ(rx_text(), "none");
}

// A transmitter group's summary shows the reduction only from three
// channels on. A channel's pin is the last pin its data output reaches,
// an output buffer standing for its pad.
TEST_F(LvdsPkgSkewTest, TransmitterGroupNeedsThreeChannelsForTheReduction)
{
    struct CASE
    {
        int channels;
        std::vector<CELLS> rows;
    };
    const CASE cases[] = {
        {2, {row("tx1", "d1", "50ps"), row("tx2", "d2", "30ps"), summary("-")}},
        {3,
         {row("tx1", "d1", "50ps"), row("tx2", "d2", "30ps"), row("tx3", "d3", "60ps"),
          summary("20ps")}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.channels);
        host_reset();
        SetUp();
        lvds_output(10, "lvds_out");
        tx_channel(11, "tx1", 10, "d1", 30);
        tx_channel(12, "tx2", 10, "d2", 50);
        if (c.channels == 3)
        {
            clocked(13, {"io_serdes"}, "tx3", 10);
            m_design.attribute(13, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
            package_pin_atom(14, "early", 140, 10);
            tx_pin(13, 14);
            m_design.atom(15, PLAIN_TYPE, {"io_obuf"});
            m_design.connect(13, TX_DATA_OUT, 0, 15, ANY_IN, 0);
            package_pin_atom(16, "d3", 160, 20);
            m_design.fact(15, CUT_IO_FACT_PAD, 16);
        }
        EXPECT_EQ(tx_text(), tx_panel(c.rows));
    }
}

// The second pass of the transmitter table: output paths that a clock
// buffer clocks (a term used as the clock), each named by the
// pseudo-differential output its data output drives, or by itself.
TEST_F(LvdsPkgSkewTest, TransmitterSecondPassNamesPseudoDifferentialOutputs)
{
    pll(10, "pll", 500); // twice 500 exceeds the threshold
    clocked(11, {"clkbuf"}, "cbuf", 10);
    // Output path driving a pseudo-differential output.
    m_design.atom(12, CHANNEL_TYPE, {"io_output_path_kind"});
    m_design.name(12, "out_path1");
    m_design.connect(11, PLL_CLOCK, 0, 12, ANY_IN, 0);
    m_design.input(12, ANY_IN, 0).add_usage(OUTPUT_PATH_CLOCK_USAGE);
    m_design.atom(13, CHANNEL_TYPE, {"pseudo_diff_out"});
    m_design.name(13, "pdiff");
    m_design.connect(12, TX_DATA_OUT, 0, 13, ANY_IN, 0);
    package_pin_atom(14, "p1", 140, 30);
    tx_pin(13, 14);
    // Output path clocked through a term not used as the clock: skipped.
    m_design.atom(15, CHANNEL_TYPE, {"io_output_path_kind"});
    m_design.name(15, "out_path_data");
    m_design.connect(11, PLL_CLOCK, 0, 15, ANY_IN, 0);
    package_pin_atom(16, "p2", 160, 40);
    tx_pin(15, 16);
    // Output path driving its pin directly.
    m_design.atom(17, CHANNEL_TYPE, {"io_output_path_kind"});
    m_design.name(17, "out_path3");
    m_design.connect(11, PLL_CLOCK, 0, 17, OUTPUT_PATH_CLOCK_USAGE, 0);
    package_pin_atom(18, "p3", 180, 70);
    tx_pin(17, 18);

    EXPECT_EQ(tx_text(), tx_panel({row("pdiff", "p1", "50ps"), row("out_path3", "p3", "10ps"),
                                   summary("40ps")}));
}

// ---- destination kinds ----------------------------------------------------------------

// One probe destination next to channels that always make a row: the
// probe's row shows whether it makes one, the summary whether it is counted
// (receiver: "-" for one channel; transmitter: "-" for two).
TEST_F(LvdsPkgSkewTest, DestinationKindsDecideCountAndRow)
{
    enum SOURCE
    {
        FROM_PLL,
        FROM_LVDS_OUTPUT
    };
    auto dpa_mode = [](int mode) {
        return [mode](DESIGN_BUILDER &design) {
            design.attribute(40, HOST_ATTR_ENUM, CGA_ENUM_SERDES_DPA_MODE, mode);
        };
    };
    auto fifo_mode = [](int mode) {
        return [mode](DESIGN_BUILDER &design) {
            design.attribute(40, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, mode);
        };
    };
    auto uses_dpa = [](DESIGN_BUILDER &design) {
        design.attribute(40, HOST_ATTR_BOOL, RX_USES_DPA, 1);
    };
    auto both = [](std::function<void(DESIGN_BUILDER &)> a,
                   std::function<void(DESIGN_BUILDER &)> b) {
        return [a, b](DESIGN_BUILDER &design) {
            a(design);
            b(design);
        };
    };
    struct PROBE
    {
        std::vector<const char *> kinds;
        DB_INPUT_PORT_TYPE port;
        std::function<void(DESIGN_BUILDER &)> more;
    };
    struct KIND_CASE
    {
        const char *what;
        bool rx;
        SOURCE source;
        DEV_FAMILY_ENUM family;
        PROBE probe;
        bool row;
        bool counted;
    };
    auto none = [](DESIGN_BUILDER &) {};
    const KIND_CASE cases[] = {
        // Receiver table, PLL LVDS-output source.
        {"rx receiver", true, FROM_LVDS_OUTPUT, 42, {{"lvds_rx"}, CLOCK_IN, none}, true, true},
        {"rx receiver with DPA", true, FROM_LVDS_OUTPUT, 42, {{"lvds_rx"}, CLOCK_IN, uses_dpa},
         false, true},
        {"rx DPA mode 1", true, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa"}, DPA_RX_CLOCK, dpa_mode(1)}, true, true},
        {"rx DPA mode 2 using DPA", true, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa"}, DPA_RX_CLOCK, both(dpa_mode(2), uses_dpa)}, false, true},
        {"rx DPA mode 0", true, FROM_LVDS_OUTPUT, 42, {{"serdes_dpa"}, DPA_RX_CLOCK, dpa_mode(0)},
         false, false},
        {"rx DPA through the other clock goes on to the SERDES test", true, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa", "io_serdes"}, DPA_TX_CLOCK, both(dpa_mode(1), fifo_mode(2))}, true,
         true},
        {"rx SERDES FIFO mode 2", true, FROM_LVDS_OUTPUT, 42,
         {{"io_serdes"}, CLOCK_IN, fifo_mode(2)}, true, true},
        {"rx SERDES FIFO mode 4", true, FROM_LVDS_OUTPUT, 42,
         {{"io_serdes"}, CLOCK_IN, fifo_mode(4)}, false, false},
        {"rx other atom", true, FROM_LVDS_OUTPUT, 42, {{"lvds_tx"}, CLOCK_IN, none}, false,
         false},
        // Receiver table, PLL source (the period passes the threshold).
        {"rx receiver of a PLL", true, FROM_PLL, 42, {{"lvds_rx"}, CLOCK_IN, none}, true, true},
        {"rx receiver of a PLL with DPA", true, FROM_PLL, 42, {{"lvds_rx"}, CLOCK_IN, uses_dpa},
         false, true},
        {"rx SERDES of a PLL", true, FROM_PLL, 42, {{"io_serdes"}, CLOCK_IN, fifo_mode(2)},
         false, false},
        // Transmitter table, PLL LVDS-output source.
        {"tx transmitter, family 42", false, FROM_LVDS_OUTPUT, 42, {{"lvds_tx"}, CLOCK_IN, none},
         false, true},
        {"tx transmitter, family 48", false, FROM_LVDS_OUTPUT, 48, {{"lvds_tx"}, CLOCK_IN, none},
         true, true},
        {"tx transmitter, family 9", false, FROM_LVDS_OUTPUT, 9, {{"lvds_tx"}, CLOCK_IN, none},
         true, true},
        {"tx transmitter, family 8", false, FROM_LVDS_OUTPUT, 8, {{"lvds_tx"}, CLOCK_IN, none},
         false, true},
        {"tx DPA mode 0", false, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa"}, DPA_TX_CLOCK, dpa_mode(0)}, true, true},
        {"tx DPA mode 2", false, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa"}, DPA_TX_CLOCK, dpa_mode(2)}, true, true},
        {"tx DPA mode 1", false, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa"}, DPA_TX_CLOCK, dpa_mode(1)}, false, false},
        {"tx DPA through the receiver clock", false, FROM_LVDS_OUTPUT, 42,
         {{"serdes_dpa"}, DPA_RX_CLOCK, dpa_mode(0)}, false, false},
        {"tx SERDES FIFO mode 4", false, FROM_LVDS_OUTPUT, 42,
         {{"io_serdes"}, CLOCK_IN, fifo_mode(4)}, true, true},
        {"tx SERDES FIFO mode 2", false, FROM_LVDS_OUTPUT, 42,
         {{"io_serdes"}, CLOCK_IN, fifo_mode(2)}, false, false},
        // Transmitter table, PLL source.
        {"tx transmitter of a PLL", false, FROM_PLL, 42, {{"lvds_tx"}, CLOCK_IN, none}, true,
         true},
        {"tx SERDES of a PLL", false, FROM_PLL, 42, {{"io_serdes"}, CLOCK_IN, fifo_mode(4)},
         false, false},
    };
    for (const KIND_CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        use_family(c.family);
        if (c.source == FROM_PLL)
            pll(10, "src", 1000);
        else
            lvds_output(10, "src");
        // The channels that always make a row: one receiver, or two
        // transmitters. Every pin has delay 30, so the reduction is 0ps.
        std::vector<CELLS> rows;
        const int baseline = c.rx ? 1 : 2;
        for (int k = 0; k < baseline; ++k)
        {
            const uint32_t id = 11 + static_cast<uint32_t>(k);
            const std::string name = "ch" + std::to_string(k + 1);
            const std::string pin = "b" + std::to_string(k + 1);
            if (c.rx)
            {
                rx_channel(id, name, 10, pin, 30);
            }
            else if (c.source == FROM_PLL)
            {
                clocked(id, {"lvds_tx"}, name, 10);
                package_pin_atom(id + 500, pin, id + 5000, 30);
                tx_pin(id, id + 500);
            }
            else
            {
                tx_channel(id, name, 10, pin, 30);
            }
            rows.push_back(row(name, pin, "50ps"));
        }
        m_design.atom(40, CHANNEL_TYPE);
        for (const char *kind : c.probe.kinds)
            m_design.kind(40, kind);
        m_design.name(40, "probe");
        m_design.connect(10, clock_port(10), 0, 40, c.probe.port, 0);
        c.probe.more(m_design);
        package_pin_atom(41, "pp", 410, 30);
        if (c.rx)
            rx_pin(40, 41);
        else
            tx_pin(40, 41);
        if (c.row)
            rows.push_back(row("probe", "pp", "50ps"));
        if (c.rx)
            rows.push_back(row("src", "--", "0ps"));
        rows.push_back(summary(c.counted ? "0ps" : "-"));
        EXPECT_EQ(c.rx ? rx_text() : tx_text(), c.rx ? rx_panel(rows) : tx_panel(rows));
    }
}

// ---- clock period ------------------------------------------------------------------------

// A PLL's channels make rows only when the clock period exceeds 840 delay
// units; a clock buffer's period counts twice. The period comes from the
// driver of clock input 69 (else 33): a PLL's nominal VCO period, or for
// types 262, 184 and 106 the real period of the driving output; a PLL
// LVDS-output atom's counter frequency; 0 for any other driver.
TEST_F(LvdsPkgSkewTest, ClockPeriodAgainstTheThreshold)
{
    struct CASE
    {
        const char *what;
        std::function<void(LvdsPkgSkewTest &)> design; // the channel is atom 11
        bool row;
    };
    auto receiver_of_pll = [](int nominal_vco_period) {
        return [nominal_vco_period](LvdsPkgSkewTest &t) {
            t.pll(10, "pll", nominal_vco_period);
            t.rx_channel(11, "rx", 10, "a", 30);
        };
    };
    auto real_period_pll = [](bool with_period, int period) {
        return [with_period, period](LvdsPkgSkewTest &t) {
            t.m_design.atom(10, REAL_PERIOD_PLL_TYPE, {"pll"});
            t.m_design.name(10, "pll");
            t.m_design.pll(10).numbers[CUT_PLL_NUMBER_nominal_vco_period] = 5000;
            t.m_design.output(10, PLL_CLOCK, 0).set_literal_index(2);
            if (with_period)
                t.m_design.pll(10).output_clock_periods[{22, 2}] = period;
            t.rx_channel(11, "rx", 10, "a", 30);
        };
    };
    // The receiver hangs on a slow PLL's clock; its alternate clock input is
    // driven by an LVDS-output atom whose counter runs at the frequency.
    auto alternate_clock = [](int64_t mhz, bool counter) {
        return [mhz, counter](LvdsPkgSkewTest &t) {
            t.pll(10, "pll", 100);
            t.rx_channel(11, "rx", 10, "a", 30);
            t.lvds_output(20, "lvds_out");
            t.m_design.connect(20, ANY_OUT, 0, 11, ALTERNATE_CLOCK_IN, 0);
            t.m_design.atom(21, COUNTER_TYPE);
            if (counter)
                t.m_design.kind(21, "pll_output_counter");
            t.m_design.time_attribute(21, CGA_TIME_OUTPUT_CLOCK_FREQUENCY,
                                      BIG_TIME(mhz, BIG_TIME::TU_MHZ));
            t.m_design.connect(21, COUNTER_OUTPUT, 0, 20, COUNTER_INPUT, 0);
        };
    };
    auto clock_buffer_of = [](bool from_pll, int nominal_vco_period) {
        return [from_pll, nominal_vco_period](LvdsPkgSkewTest &t) {
            if (from_pll)
                t.pll(10, "pll", nominal_vco_period);
            else
                t.lvds_output(10, "pll");
            t.clocked(12, {"clkbuf"}, "cbuf", 10);
            t.m_design.atom(11, CHANNEL_TYPE, {"io_input_path_kind"});
            t.m_design.name(11, "rx");
            t.m_design.connect(12, PLL_CLOCK, 0, 11, ANY_IN, 0);
            t.package_pin_atom(13, "a", 130, 30);
            t.rx_pin(11, 13);
        };
    };
    const CASE cases[] = {
        {"nominal VCO period 841", receiver_of_pll(841), true},
        {"nominal VCO period 840", receiver_of_pll(840), false},
        {"real output period 841", real_period_pll(true, 841), true},
        {"real output period 840", real_period_pll(true, 840), false},
        {"real output period not given", real_period_pll(false, 0), false},
        {"counter at 1000 MHz: 1000", alternate_clock(1000, true), true},
        {"counter at 1250 MHz: 800", alternate_clock(1250, true), false},
        {"LVDS-output atom without a counter", alternate_clock(1000, false), false},
        {"clock driven by another atom",
         [](LvdsPkgSkewTest &t) {
             t.m_design.atom(9, PLAIN_TYPE);
             t.pll(10, "pll", 5000);
             t.rx_channel(11, "rx", 10, "a", 30);
             t.m_design.connect(9, ANY_OUT, 0, 11, ALTERNATE_CLOCK_IN, 0);
         },
         false},
        {"clock buffer of a PLL, twice 421", clock_buffer_of(true, 421), true},
        {"clock buffer of a PLL, twice 420", clock_buffer_of(true, 420), false},
        {"clock buffer of an LVDS-output atom: no period test", clock_buffer_of(false, 0), true},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        c.design(*this);
        const std::string text = rx_text();
        if (c.row)
            EXPECT_EQ(text.find("rx | a | 50ps |"), rx_panel({}).size()) << text;
        else
            EXPECT_EQ(text, "none");
    }
}

// ---- migration chain ----------------------------------------------------------------------

// With a migration chain the addition is the average over its parts of
// each part's slowest delay minus the pin's, truncated toward zero. A device
// without migration information has no chain; a chain position past the
// last migration part has no package and counts as a package without
// delays (slowest 0, pin 0).
TEST_F(LvdsPkgSkewTest, MigrationChainAveragesTheAdditions)
{
    struct CASE
    {
        const char *what;
        bool migration_info;
        std::vector<std::vector<int>> parts; // delays of pins "slow", "a"
        int positions_without_part;          // chain positions past the parts
        const char *addition;
    };
    const CASE cases[] = {
        {"no migration information", false, {}, 0, "50ps"},
        {"no chain", true, {}, 0, "50ps"},
        {"one part", true, {{100, 40}}, 0, "60ps"},
        {"three parts: 10, 11 and 12", true, {{80, 70}, {80, 69}, {80, 68}}, 0, "11ps"},
        {"two parts: 10 and 11", true, {{80, 70}, {80, 69}}, 0, "10ps"},
        {"two positions, one part: 10 and 0", true, {{80, 70}}, 1, "5ps"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        m_with_migration_info = c.migration_info;
        lvds_output(10, "lvds_out");
        rx_channel(11, "rx", 10, "a", 30);
        if (c.migration_info)
            migration_chain(c.parts, c.positions_without_part);
        EXPECT_EQ(rx_text(), rx_panel({row("rx", "a", c.addition),
                                       row("lvds_out", "--", "0ps"), summary("-")}));
    }
}

// The compensated delays of a chain differ, so the reduction is the skew
// minus the residual skew; the pin delay of a row is that of the chain's
// last part. A clock pin whose pad has no package pin shows 0ps and leaves
// the skews alone.
TEST_F(LvdsPkgSkewTest, MigrationChainLeavesResidualSkew)
{
    lvds_output(10, "lvds_out");
    rx_channel(11, "rx1", 10, "a", 30);
    rx_channel(12, "rx2", 10, "b", 50);
    m_design.pad(300).set_int_data(PAD_PACKAGE_PIN, -1);
    pin_atom(13, "refclk", 300);
    m_design.connect(13, ANY_OUT, 0, 10, PLL_REFCLK_IN, 0);
    // Pins: slow, a, b. a: (90-40 + 100-30) / 2 = 60, delay 30, compensated
    // 90; b: (90-50 + 100-60) / 2 = 40, delay 60, compensated 100.
    migration_chain({{90, 40, 50}, {100, 30, 60}});
    EXPECT_EQ(rx_text(), rx_panel({row("rx1", "a", "60ps"), row("rx2", "b", "40ps"),
                                   row("lvds_out", "refclk", "0ps"), summary("20ps")}));
}

// ---- final check and capability gate --------------------------------------------------------

// Without delays that differ between the current package's pins the table
// becomes the message table, unless preliminary delays are switched on; a
// table without rows is left alone (and dropped).
TEST_F(LvdsPkgSkewTest, MessageTableWithoutDifferingPinDelays)
{
    struct CASE
    {
        const char *what;
        bool equal_delays; // else: no pin carries a delay
        bool prelim;
        bool rows;
        const char *expected; // "rows", "message" or "none"
    };
    const CASE cases[] = {
        {"equal delays", true, false, true, "message"},
        {"no delays", false, false, true, "message"},
        {"equal delays, preliminary delays on", true, true, true, "rows"},
        {"equal delays, no channel", true, false, false, "none"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        use_family(ALWAYS_ON_FAMILY);
        if (c.prelim)
            m_design.cfg("enable_display_package_skew_compensation_reporting_using_prelim_pin_delay",
                         "on");
        lvds_output(10, "lvds_out");
        if (c.rows)
        {
            tx_channel(11, "tx1", 10, "a", 30);
            tx_channel(12, "tx2", 10, "b", 30);
        }
        if (!c.equal_delays)
            for (uint32_t pin = 0; pin < 2; ++pin)
                *m_design.pkg_info().get_pin_record(pin) = DEV_DATA_RECORD();
        const std::string expected =
            std::string(c.expected) == "rows"
                ? tx_panel({row("tx1", "a", "0ps"), row("tx2", "b", "0ps"), summary("-")})
            : std::string(c.expected) == "message"
                ? message_panel(RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME)
                : std::string("none");
        EXPECT_EQ(tx_text(), expected);
    }
}

// Families without the capability get the header alone, which the manager
// drops; families 8, 9, 17 and 48 follow the configuration variable.
TEST_F(LvdsPkgSkewTest, CapabilityGate)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        const char *cfg; // value of the capability variable, empty: not set
        bool table;
    };
    const CASE cases[] = {
        {42, "", true}, {42, "off", true}, {8, "", true},     {8, "off", false},
        {9, "", true},  {17, "", true},    {48, "off", false}, {GENERIC, "", false},
        {GENERIC, "on", false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.family) + " " + c.cfg);
        host_reset();
        if (*c.cfg)
            m_design.cfg("enable_display_package_skew_compensation_reporting", c.cfg);
        SetUp();
        use_family(c.family);
        lvds_output(10, "lvds_out");
        rx_channel(11, "rx", 10, "a", 30);
        EXPECT_EQ(rx_text(), c.table ? rx_panel({row("rx", "a", "50ps"),
                                                 row("lvds_out", "--", "0ps"), summary("-")})
                                     : "none");
    }
}

// Without an atom netlist or without a current device (no pads, no
// packages) nothing is computed: the header alone, which the manager drops.
TEST_F(LvdsPkgSkewTest, WithoutNetlistOrDeviceOnlyTheHeader)
{
    for (const bool device : {true, false})
    {
        SCOPED_TRACE(device ? "no action point" : "no current device");
        host_reset();
        SetUp();
        lvds_output(10, "lvds_out");
        rx_channel(11, "rx1", 10, "a", 30);
        rx_channel(12, "rx2", 10, "b", 50);
        if (device)
        {
            m_design.no_action_point();
        }
        else
        {
            m_with_migration_info = false;
            m_design.no_current_device();
        }
        EXPECT_EQ(rx_text(), "none");
    }
}

// ---- per-group totals and channels without a pin -------------------------------------------------

// Each summary row reports the skews of its own group: the second group's
// small skew is not hidden behind the first group's larger one.
TEST_F(LvdsPkgSkewTest, EachSummaryRowReportsItsOwnGroup)
{
    lvds_output(10, "out1");
    rx_channel(11, "rx1", 10, "a", 30);
    rx_channel(12, "rx2", 10, "b", 50);
    lvds_output(20, "out2");
    rx_channel(21, "rx3", 20, "c", 30);
    rx_channel(22, "rx4", 20, "d", 35);
    EXPECT_EQ(rx_text(), rx_panel({row("rx1", "a", "50ps"), row("rx2", "b", "30ps"),
                                   row("out1", "--", "0ps"), summary("20ps"),
                                   row("rx3", "c", "50ps"), row("rx4", "d", "45ps"),
                                   row("out2", "--", "0ps"), summary("5ps")}));
}

// A channel whose pin is not found has no package data, even when a pad
// sits at global id 0: "--", 0ps, and the skews stay as they were. As the
// reference it leaves the reference delays at 0, as a reference whose pad
// has no package pin.
TEST_F(LvdsPkgSkewTest, ChannelWithoutPinHasNoPackageData)
{
    struct CASE
    {
        const char *what;
        bool first_without_pin;
        std::vector<CELLS> rows;
    };
    const CASE cases[] = {
        {"second channel without pin",
         false,
         {row("rx1", "a", "50ps"), row("rx2", "--", "0ps"), row("rx3", "c", "30ps"),
          row("lvds_out", "--", "0ps"), summary("20ps")}},
        // rx3 against reference delays 0: skew 50, residual 80.
        {"reference without pin",
         true,
         {row("rx2", "--", "0ps"), row("rx3", "c", "30ps"), row("lvds_out", "--", "0ps"),
          summary("-30ps")}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        package_pin(0, "pad0", 0);
        lvds_output(10, "lvds_out");
        if (!c.first_without_pin)
            rx_channel(11, "rx1", 10, "a", 30);
        clocked(12, {"lvds_rx"}, "rx2", 10);
        m_design.input(12, RX_DATA_IN, 0);
        rx_channel(13, "rx3", 10, "c", 50);
        EXPECT_EQ(rx_text(), rx_panel(c.rows));
    }
}

// ---- internal errors -----------------------------------------------------------------------------

TEST_F(LvdsPkgSkewTest, BrokenNetlistOrDeviceDataIsAnInternalError)
{
    struct CASE
    {
        const char *what;
        bool rx;
        std::function<void(LvdsPkgSkewTest &)> design;
        const char *error;
    };
    const CASE cases[] = {
        {"DPA mode not readable", true,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.clocked(11, {"serdes_dpa"}, "dpa", 10, DPA_RX_CLOCK);
         },
         "cga_interface->get_enum_data(fanout_atom, CGA_ENUM_SERDES_DPA_MODE, &autil_dpa_mode)"},
        {"FIFO mode not readable", false,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.clocked(11, {"io_serdes"}, "serdes", 10);
         },
         "cga_interface->get_enum_data(fanout_atom, CGA_ENUM_A_RB_FIFO_MODE, &autil_fifo_mode)"},
        {"PLL receiver without a clock input", true,
         [](LvdsPkgSkewTest &t) {
             t.pll(10, "pll", 1000);
             t.clocked(11, {"lvds_rx"}, "rx", 10, ANY_IN);
         },
         "source_atom != 0"},
        {"PLL receiver with an undriven alternate clock", true,
         [](LvdsPkgSkewTest &t) {
             t.pll(10, "pll", 1000);
             t.clocked(11, {"lvds_rx"}, "rx", 10);
             t.m_design.input(11, ALTERNATE_CLOCK_IN, 0);
         },
         "oterm != 0"},
        {"transmitter without a data output", false,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.clocked(11, {"io_serdes"}, "serdes", 10);
             t.m_design.attribute(11, HOST_ATTR_ENUM, CGA_ENUM_A_RB_FIFO_MODE, 4);
         },
         "oterm != 0"},
        {"clock source without a reference-clock select", true,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.rx_channel(11, "rx", 10, "a", 30);
             t.refclk_select_chain(10, 20, 0);
         },
         "pll_refclk_select_atom != NULL"},
        {"reference-clock select of another type", true,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.rx_channel(11, "rx", 10, "a", 30);
             t.refclk_select_chain(10, 20, 780);
         },
         "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_REFCLK_SELECT_ENUM || "
         "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_REFCLK_SELECT_ENUM || "
         "pll_refclk_select_atom->get_atom_type() == CDB_ATOM_TESSARYV_PLL_REFCLK_SELECT_ENUM"},
        {"input buffer without a pad", true,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.clocked(11, {"lvds_rx"}, "rx", 10);
             t.m_design.atom(12, PLAIN_TYPE, {"io_ibuf"});
             t.rx_pin(11, 12);
         },
         "source_atom"},
        {"output buffer without a pad", false,
         [](LvdsPkgSkewTest &t) {
             t.lvds_output(10, "out");
             t.tx_channel(11, "tx", 10, "a", 30);
             t.m_design.atom(12, PLAIN_TYPE, {"io_obuf"});
             t.m_design.connect(11, TX_DATA_OUT, 0, 12, ANY_IN, 0);
         },
         "fanout_node"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        c.design(*this);
        EXPECT_EQ(internal_error_text([&] { c.rx ? rx_text() : tx_text(); }), c.error);
    }
}

} // namespace
