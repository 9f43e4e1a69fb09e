// The Corvane GX CDR tables (panels 32 to 35) as whole tables, requested
// through the report manager: the family and base-family branches with
// their debug messages, the cells of each column by cases, the internal
// errors of a channel whose ports lead nowhere, the texts that stand in for
// values the tables cannot show, a turned table of 45 channels, the
// exported header lists and mode texts, and the shipped sample.
#include "transceivers/rpt_collector_corvanegx_gxb_tables.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cdb.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb_text.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace
{
// The fixture's default base family. Panels 32 to 35 give tables on this base together with
// internal family 11; the family tests change one of the two at a time and expect "none".
constexpr DEV_FAMILY_ENUM MASKEL = 56;
constexpr DEV_FAMILY_ENUM CORVANEGX = 11;
// Base families 6 and 20 stand for the two refusals: 6 has a wording of its own, 20 gets the
// general one. 20 also serves as an internal family, where the tables are left out without a
// refusal.
constexpr DEV_FAMILY_ENUM PELDER = 6;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 20;

// Type numbers handed to the builder next to the kind names. An atom takes its role from both, so
// a helper that changes one must keep the other in step.
constexpr int PIN_TYPE = 9005;
constexpr int LOGIC_TYPE = 9001;
constexpr int RX_TYPE = 401;
constexpr int TX_TYPE = 402;
constexpr int XGM_TYPE = 403;
constexpr int PLL_TYPE = 262;

// Port numbers count per kind of atom, which is why 19 appears twice: as the input of a pin and as
// the data input of a receiver. Port 202 carries the calibration block for receivers and
// transmitters alike.
constexpr DB_OUTPUT_PORT_TYPE PIN_OUT = 9;
constexpr DB_INPUT_PORT_TYPE PIN_IN = 19;
constexpr DB_OUTPUT_PORT_TYPE XGM_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE PLL_CLOCK = 22;
constexpr DB_INPUT_PORT_TYPE RX_DATA_IN = 19;
constexpr DB_INPUT_PORT_TYPE CALIBRATION_IN = 202;
constexpr DB_INPUT_PORT_TYPE TX_CLOCK_IN = 222;
constexpr DB_OUTPUT_PORT_TYPE TX_DATA_OUT = 3;

// The debug texts are compared whole by debug_said, so case and punctuation count. The lower-case
// "tx" in the second text belongs to the expected message.
const char *const ENTRY_32 = "Entering CDR RX summary info collection";
const char *const ENTRY_33 = "Entering CDR tx summary info collection";
const char *const ENTRY_34 = "Entering Corvane GX GXB RX info collection";
const char *const ENTRY_35 = "Entering Corvane GX GXB TX info collection";
const char *const PELDER_REFUSAL =
    "Panel information for the device family of this HSSI atom currently unsupported.";
// The receiver table refuses base family 6 with this sentence, while the other three panels use
// the one above.
const char *const PELDER_RX_TABLE_REFUSAL =
    "Panel information for CorvaneII HSSI atom currently unsupported.";
const char *const OTHER_REFUSAL = "Unknown device family for this HSSI atom.";

// The number comes in as text, so each expectation states its rate literally instead of repeating
// the table's arithmetic.
std::string mbps(const std::string &number)
{
    return number + " " + RDB_MEGABITS_PER_SECOND;
}

// The line of a panel text that starts with the header cell; empty when none.
std::string line_of(const std::string &text, const std::string &header)
{
    // A line matches when it is the header alone or the header followed by the cell separator. The
    // separator keeps a header from matching a longer one that starts with the same words, and the
    // first alternative finds a row whose cells are all missing. The newline that getline removes
    // is put back so that the result can be compared with row_line.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (line == header || line.rfind(header + " | ", 0) == 0)
            return line + "\n";
    return std::string();
}

// A receiver with what it reads around it: the on-chip termination of the
// atom driving its data input, the calibration block of its port 202.
struct RX_CASE
{
    CDB_HSSI_RX_SETTINGS rx;
    // Code 1 shows as "Off"; 30, 31 and 32 show as 100, 120 and 150 ohms, and another code as
    // "Unknown".
    int termination = 1;
    CDB_CDR_XGM_SETTINGS block;
};

// A transmitter: the PLL period of its clock (none: the clock is no PLL;
// 0: the PLL gives no period), the terminations of the pins it feeds, and
// whether it also feeds an atom that is no pin.
struct TX_CASE
{
    CDB_HSSI_TX_SETTINGS tx;
    // A period of 1600 gives 1250 Mbps: half of it is 800, and 1000000 / 800 = 1250. The value is
    // ignored when clock_is_pll is false.
    int64_t pll_period = 1600;
    bool clock_is_pll = true;
    // The order matters, since the table takes the termination text from the last pin. An empty
    // list leaves the data output in place with nothing connected to it.
    std::vector<int> pins = {1};
    bool feeds_logic = false;
    CDB_CDR_XGM_SETTINGS block;
};

// A design of Corvane GX channels, each with its own neighbours; ids are
// handed out in node-list order.
class CorvaneGxDesign
{
  public:
    // The two families are separate arguments because the tables look at both: an internal family
    // other than 11 gives no table and no refusal, and an unsupported base family gives one
    // refusal per channel.
    explicit CorvaneGxDesign(DEV_FAMILY_ENUM base = MASKEL, DEV_FAMILY_ENUM internal = CORVANEGX)
    {
        m_design.family(base, "Base", true);
        // With equal arguments one registration serves both roles, so the same family is not
        // entered twice.
        if (internal != base)
            m_design.family(internal, "Internal", true);
        m_design.base_family(base).internal_family(internal);
    }

    // Direct access for what the helpers do not cover, such as placing an atom, tying an input or
    // connecting one more pin.
    DESIGN_BUILDER &builder() { return m_design; }

    // Ids start at 1 and grow by one per call, so the order of calls in a test fixes the order of
    // the channels in its tables. An empty name leaves the atom without a name entry.
    uint32_t atom(int type, std::initializer_list<const char *> kinds, const std::string &name)
    {
        const uint32_t id = m_next_id++;
        m_design.atom(id, type, kinds);
        if (!name.empty())
            m_design.name(id, name);
        return id;
    }
    uint32_t pin(int termination)
    {
        // The name is built before atom() advances the counter, so the number in it equals the id
        // the pin receives: the third atom of a design becomes "pin3" with id 3. The calibration
        // blocks and PLLs below rely on the same order.
        const uint32_t id = atom(PIN_TYPE, {"pin"}, "pin" + std::to_string(m_next_id));
        m_design.fact(id, "io_oct_impedance_matching", termination);
        return id;
    }
    uint32_t calibration_block(const CDB_CDR_XGM_SETTINGS &settings)
    {
        const uint32_t id = atom(XGM_TYPE, {"cdr_xgm"}, "xgm" + std::to_string(m_next_id));
        m_design.cdr_xgm(id, settings);
        return id;
    }
    uint32_t pll(int64_t period)
    {
        const uint32_t id = atom(PLL_TYPE, {"pll"}, "pll" + std::to_string(m_next_id));
        // Period 0 leaves out the entry altogether, so the atom is still a PLL but has no period
        // to offer. The key must name the port and index that transmitter() connects, PLL_CLOCK
        // and 0, or the rate would not be found.
        if (period != 0)
            m_design.pll(id).output_clock_periods[{PLL_CLOCK, 0}] = period;
        return id;
    }
    // A receiver with its termination source and calibration block.
    uint32_t receiver(const std::string &name, const RX_CASE &c)
    {
        // The neighbours are made first and so get lower ids than the receiver. They are of other
        // kinds and add no channel to a table, so the receivers keep the order of the calls.
        const uint32_t source = pin(c.termination);
        const uint32_t block = calibration_block(c.block);
        return receiver(name, c.rx, source, block);
    }
    // This form takes existing atoms, so several channels can share a block, or a test can pass an
    // atom of the wrong kind as the calibration source.
    uint32_t receiver(const std::string &name, const CDB_HSSI_RX_SETTINGS &settings,
                      uint32_t source, uint32_t block)
    {
        const uint32_t id = atom(RX_TYPE, {"hssi_rx"}, name);
        m_design.hssi_rx(id, settings);
        // Both connections are needed for the receiver table, which follows the two ports to their
        // drivers and stops with an internal error if either leads nowhere. The receiver summary
        // needs neither.
        m_design.connect(source, PIN_OUT, 0, id, RX_DATA_IN, 0);
        m_design.connect(block, XGM_OUT, 0, id, CALIBRATION_IN, 0);
        return id;
    }
    // A transmitter with its clock, calibration block and pins.
    uint32_t transmitter(const std::string &name, const TX_CASE &c)
    {
        // A plain logic atom takes the PLL's place when clock_is_pll is false. It still drives the
        // clock input, so the port check passes and the rate becomes "N/A" instead of an internal
        // error.
        const uint32_t clock = c.clock_is_pll ? pll(c.pll_period) : atom(LOGIC_TYPE, {}, "");
        const uint32_t block = calibration_block(c.block);
        const uint32_t id = transmitter(name, c.tx, clock, block);
        // Pins are connected in the order of the list, each one a new atom on the same output. For
        // {32, 1} the pin with code 1 is therefore the last one.
        for (int termination : c.pins)
            m_design.connect(id, TX_DATA_OUT, 0, pin(termination), PIN_IN, 0);
        // The extra sink is no pin, so it must not count as a termination. With an empty pin list
        // the transmitter then has a fanout but still shows "N/A".
        if (c.feeds_logic)
            m_design.connect(id, TX_DATA_OUT, 0, atom(LOGIC_TYPE, {}, ""), 2, 0);
        return id;
    }
    // This form adds no pins; callers connect them afterwards with the returned id. As with the
    // receiver, clock and block may be shared or be of the wrong kind.
    uint32_t transmitter(const std::string &name, const CDB_HSSI_TX_SETTINGS &settings,
                         uint32_t clock, uint32_t block)
    {
        const uint32_t id = atom(TX_TYPE, {"hssi_tx"}, name);
        m_design.hssi_tx(id, settings);
        m_design.connect(clock, PLL_CLOCK, 0, id, TX_CLOCK_IN, 0);
        m_design.connect(block, XGM_OUT, 0, id, CALIBRATION_IN, 0);
        // The output is created even if nothing gets connected to it. Without it the transmitter
        // table would stop with "oterm != 0", and a channel that feeds no pin could not be told
        // from one that lacks the port.
        m_design.output(id, TX_DATA_OUT);
        return id;
    }

    // Collects one panel and returns it as text, or "none" when no table comes out. Tests call it
    // several times on one design, since collecting a panel leaves the design ready for the next.
    std::string panel(RPT_COLLECTOR_PANEL_ENUM panel)
    {
        return collected_panel_text(m_design, panel);
    }

  private:
    DESIGN_BUILDER m_design;
    uint32_t m_next_id = 1;
};

// Compares whole texts and asks for the exact count, so 0 asserts that a message is absent. The
// count covers all debug records held at that moment; tests that need the messages of a single
// request clear the records just before it.
bool debug_said(const std::string &text, long times)
{
    const std::vector<std::string> texts = msg_get_debug_texts();
    return std::count(texts.begin(), texts.end(), text) == times;
}

// Two receivers and two transmitters between atoms of other kinds.
class CorvaneGxTablesTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // Channel 0 of both directions uses this block and channel 1 the default one, so the
        // calibration column shows both texts. The ppm value 3 reaches the receiver table as it
        // is.
        CDB_CDR_XGM_SETTINGS continuous;
        continuous.continuous_calibration = true;
        continuous.ppm_selection = 3;
        const uint32_t block0 = m_design.calibration_block(continuous);
        const uint32_t block1 = m_design.calibration_block(CDB_CDR_XGM_SETTINGS());
        // Code 30 is the 100 ohm termination and code 1 is "Off". They drive the data inputs of
        // the two receivers; the transmitters get pins of their own further down.
        const uint32_t pin0 = m_design.pin(30);
        const uint32_t pin1 = m_design.pin(1);

        // This receiver sets nearly every optional setting, so its cells show values where those
        // of rx1 show a dash or a default. Setting 35 gives equalizer cell "3", from 35 / 10
        // without the remainder, and width 16 without 8B/10B gives deserialization factor 8.
        CDB_HSSI_RX_SETTINGS rx0;
        rx0.channel_number = 0;
        rx0.channel_width = 16;
        rx0.clock_period = 1600;
        rx0.run_length_enabled = true;
        rx0.run_length = 5;
        rx0.rate_match_fifo = true;
        rx0.rate_match_fifo_mode = 2;
        rx0.synchronization_mode = 1;
        rx0.align_pattern_given = true;
        rx0.align_pattern = "0101111100";
        rx0.signal_loss_threshold = 290;
        rx0.equalizer_setting = 35;
        rx0.dc_coupling = true;
        rx0.rx_pll_multiplier = 10;
        rx0.rx_pll_predivider = true;
        rx0.rx_pll_bandwidth = 4;
        // Placement is what fills the location column: rx0 shows "LOCATION_1001", while rx1 is
        // left unplaced and shows the unassigned text.
        m_design.builder().place(m_design.receiver("top|rx0", rx0, pin0, block0), 1001);
        // A named atom that is no channel sits between the two receivers. It has to be passed over
        // without leaving a gap or a row of its own.
        m_design.atom(LOGIC_TYPE, {"lcell"}, "top|logic");

        // Period 6400 tests the rounding: 1000000 / 3200 is 312.5, shown as 312. The equalizer
        // setting 35 is given here too, but the signal flag takes precedence and hides the "3"
        // that rx0 shows.
        CDB_HSSI_RX_SETTINGS rx1;
        rx1.channel_number = 1;
        rx1.channel_width = 10;
        rx1.clock_period = 6400;
        rx1.signal_loss_threshold = 80;
        rx1.equalizer_as_signal = true;
        rx1.equalizer_setting = 35;
        rx1.use_8b10b = true;
        rx1.rx_pll_multiplier = 4;
        rx1.rx_pll_bandwidth = 2;
        m_design.receiver("top|rx1", rx1, pin1, block1);

        // Drive 450 with a 100 ohm pin gives 450 / 100 = 4 whole steps, and 4 * 100 = "400mV".
        // Pre-emphasis 12 gives 12 / 5 = "2".
        CDB_HSSI_TX_SETTINGS tx0;
        tx0.channel_number = 0;
        tx0.channel_width = 20;
        tx0.use_8b10b = true;
        tx0.output_drive = 450;
        tx0.preemphasis_setting = 12;
        // The PLL is created while the arguments are evaluated, so its id comes before the
        // transmitter's. The pin connected below gets a later one.
        const uint32_t tx0_id = m_design.transmitter("top|tx0", tx0, m_design.pll(1600), block0);
        m_design.builder().place(tx0_id, 2001);
        m_design.builder().connect(tx0_id, TX_DATA_OUT, 0, m_design.pin(30), PIN_IN, 0);

        // The drive and pre-emphasis settings are given, yet both cells show the external
        // termination text, because the pin of this transmitter has code 1 and so no resistance to
        // calculate with.
        CDB_HSSI_TX_SETTINGS tx1;
        tx1.channel_number = 1;
        tx1.channel_width = 16;
        tx1.transmit_protocol = 1;
        tx1.output_drive = 600;
        tx1.preemphasis_setting = 10;
        // Period 2000 gives 1000000 / 1000 = 1000 Mbps, so the two transmitters differ in rate as
        // well.
        const uint32_t tx1_id = m_design.transmitter("top|tx1", tx1, m_design.pll(2000), block1);
        m_design.builder().place(tx1_id, 2002);
        m_design.builder().connect(tx1_id, TX_DATA_OUT, 0, m_design.pin(1), PIN_IN, 0);
    }

    CorvaneGxDesign m_design;
};
} // namespace

// Summaries keep one row per channel, unlike the two full tables. The atoms of other kinds that
// lie between the channels must not appear.
TEST_F(CorvaneGxTablesTest, SummariesListTheChannelsInNodeListOrder)
{
    EXPECT_EQ(m_design.panel(RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_RX_LOC},
                              {"top|rx0", mbps("1250"), "LOCATION_1001"},
                              {"top|rx1", mbps("312"), RDB_UNASSIGNED}}));
    EXPECT_EQ(m_design.panel(RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_TX_LOC},
                              {"top|tx0", mbps("1250"), "LOCATION_2001"},
                              {"top|tx1", mbps("1000"), "LOCATION_2002"}}));
    // Both messages are counted after both requests, so the first one has to survive the second
    // request, and neither panel may write the other's message.
    EXPECT_TRUE(debug_said(ENTRY_32, 1));
    EXPECT_TRUE(debug_said(ENTRY_33, 1));
}

// In a turned table each channel is a column and each header starts a row. The two receivers were
// chosen to differ in every row, so a swapped column or a cell in the wrong row shows up.
TEST_F(CorvaneGxTablesTest, ReceiverTableComesBackTurned)
{
    EXPECT_EQ(
        m_design.panel(RPT_PANEL_CORVANE_GX_CDR_RX),
        expected_table(
            RDB_CDR_RX_TABLE_NAME,
            {{RDB_TBLE_HDR_NAME, "top|rx0", "top|rx1"},
             {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
             {RDB_TBLE_HDR_CHANNEL_WIDTH, "16", "10"},
             {RDB_TBLE_HDR_DATARATE, mbps("1250"), mbps("312")},
             {RDB_TBLE_HDR_RUN_LENGTH, "5", "-"},
             {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, RDB_MSK_CDR_MODE_XAUI, RDB_MSK_CDR_MODE_NONE},
             {RDB_TBLE_HDR_SYNCH_MODE, RDB_MSK_CDR_MODE_GIGE, RDB_MSK_CDR_MODE_NONE},
             {RDB_TBLE_HDR_ALIGN_PATTERN, "0101111100", "-"},
             {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, RDB_100_OHMS, "Off"},
             {RDB_TBLE_HDR_SIGNAL_LOSS_THRESHOLD, "700mV", "530mV"},
             {RDB_TBLE_HDR_ON_CHIP_EQUALIZER, "3", RDB_MSK_CDR_PROVIDE_AS_SIGNAL},
             {RDB_TBLE_HDR_CALIBRATION_MODE, RDB_CALIBRATION_MODE_CONTINUOUS,
              RDB_CALIBRATION_MODE_ONCE},
             {RDB_TBLE_HDR_PPM_SELECTION, "3", "0"},
             {RDB_TBLE_HDR_AC_DC_COUPLING, RDB_DC_COUPLING, RDB_AC_COUPLING},
             {RDB_USE_8B_10B_MODE, RDB_NO, RDB_YES},
             {RDB_DESERIALIZATION_FACTOR, "8", "10"},
             {RDB_RX_PLL_MULTIPLIER, "10", "4"},
             {RDB_RX_PLL_PREDIVIDER, RDB_YES, RDB_NO},
             {RDB_RX_PLL_BANDWIDTH_SETTING, RDB_HIGH, RDB_LOW},
             {RDB_GXB_RX_LOC, "LOCATION_1001", RDB_UNASSIGNED}}));
    EXPECT_TRUE(debug_said(ENTRY_34, 1));
}

// The same turned layout for the transmitters. The first column shows calculated voltage and
// pre-emphasis, the second the text that replaces both when the termination is "Off".
TEST_F(CorvaneGxTablesTest, TransmitterTableComesBackTurned)
{
    EXPECT_EQ(
        m_design.panel(RPT_PANEL_CORVANE_GX_CDR_TX),
        expected_table(
            RDB_CDR_TX_TABLE_NAME,
            {{RDB_TBLE_HDR_NAME, "top|tx0", "top|tx1"},
             {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
             {RDB_TBLE_HDR_CHANNEL_WIDTH, "20", "16"},
             {RDB_TBLE_HDR_DATARATE, mbps("1250"), mbps("1000")},
             {RDB_TBLE_HDR_TRANSMIT_PROTOCOL, RDB_MSK_CDR_MODE_OTHER, RDB_MSK_CDR_MODE_GIGE},
             {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, RDB_100_OHMS, "Off"},
             {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, "400mV",
              RDB_DEPENDS_ON_EXTERNAL_TERMINATION},
             {RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS, "2", RDB_DEPENDS_ON_EXTERNAL_TERMINATION},
             {RDB_TBLE_HDR_CALIBRATION_MODE, RDB_CALIBRATION_MODE_CONTINUOUS,
              RDB_CALIBRATION_MODE_ONCE},
             {RDB_USE_8B_10B_MODE, RDB_YES, RDB_NO},
             {RDB_SERIALIZATION_FACTOR, "10", "8"},
             {RDB_GXB_TX_LOC, "LOCATION_2001", "LOCATION_2002"}}));
    EXPECT_TRUE(debug_said(ENTRY_35, 1));
}

TEST(CorvaneGxTables, OtherInternalFamiliesGetNoTablesAndNoRefusals)
{
    // The base family is the supported one, so the internal family alone decides here. The
    // channels exist, which rules out an empty design as the reason for "none".
    CorvaneGxDesign design(MASKEL, OTHER_FAMILY);
    design.receiver("top|rx", RX_CASE());
    design.transmitter("top|tx", TX_CASE());
    const struct
    {
        RPT_COLLECTOR_PANEL_ENUM panel;
        const char *entry;
    } panels[] = {{RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY, ENTRY_32},
                  {RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY, ENTRY_33},
                  {RPT_PANEL_CORVANE_GX_CDR_RX, ENTRY_34},
                  {RPT_PANEL_CORVANE_GX_CDR_TX, ENTRY_35}};
    for (const auto &p : panels)
    {
        SCOPED_TRACE(p.entry);
        // One design serves the four requests, and its debug records carry over from one to the
        // next. Clearing them ties the counts below to a single panel.
        msg_clear_debug_records();
        EXPECT_EQ(design.panel(p.panel), "none");
        EXPECT_TRUE(debug_said(p.entry, 1));
        for (const char *refusal : {PELDER_REFUSAL, PELDER_RX_TABLE_REFUSAL, OTHER_REFUSAL})
            EXPECT_TRUE(debug_said(refusal, 0));
    }
}

// Internal family 11 on another base family: one debug message per channel
// atom and no table; the receiver table words the Pelder case its own way.
TEST(CorvaneGxTables, OtherBaseFamiliesRefuseEachChannel)
{
    // Each base family is paired with each of the four panels. The one row that breaks the pattern
    // is the receiver table on family 6.
    const struct
    {
        DEV_FAMILY_ENUM base;
        RPT_COLLECTOR_PANEL_ENUM panel;
        const char *refusal;
    } cases[] = {
        {PELDER, RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY, PELDER_REFUSAL},
        {PELDER, RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY, PELDER_REFUSAL},
        {PELDER, RPT_PANEL_CORVANE_GX_CDR_RX, PELDER_RX_TABLE_REFUSAL},
        {PELDER, RPT_PANEL_CORVANE_GX_CDR_TX, PELDER_REFUSAL},
        {OTHER_FAMILY, RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY, OTHER_REFUSAL},
        {OTHER_FAMILY, RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY, OTHER_REFUSAL},
        {OTHER_FAMILY, RPT_PANEL_CORVANE_GX_CDR_RX, OTHER_REFUSAL},
        {OTHER_FAMILY, RPT_PANEL_CORVANE_GX_CDR_TX, OTHER_REFUSAL},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.panel));
        // A new design per case, because the base family is fixed by the constructor.
        CorvaneGxDesign design(c.base, CORVANEGX);
        // Three receivers and two transmitters.
        design.receiver("top|rx0", RX_CASE());
        design.transmitter("top|tx0", TX_CASE());
        design.receiver("top|rx1", RX_CASE());
        design.receiver("top|rx2", RX_CASE());
        design.transmitter("top|tx1", TX_CASE());
        // Cleared after building and right before the request, so the count holds nothing from the
        // previous case or from the set-up.
        msg_clear_debug_records();
        EXPECT_EQ(design.panel(c.panel), "none");
        // The different numbers of channels, three and two, show that a panel refuses the atoms of
        // its own direction and not all channels. With equal numbers a mix-up of the directions
        // would go unnoticed.
        const bool receivers = c.panel == RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY ||
                               c.panel == RPT_PANEL_CORVANE_GX_CDR_RX;
        EXPECT_TRUE(debug_said(c.refusal, receivers ? 3 : 2));
    }
}

TEST(CorvaneGxTables, ChannelsOfOneDirectionLeaveTheOtherTablesOut)
{
    // A table without channels is left out instead of shown with headers alone. The last check of
    // each half makes sure that the design does yield a table for the direction it has.
    CorvaneGxDesign receivers_only;
    receivers_only.receiver("top|rx", RX_CASE());
    EXPECT_EQ(receivers_only.panel(RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY), "none");
    EXPECT_EQ(receivers_only.panel(RPT_PANEL_CORVANE_GX_CDR_TX), "none");
    EXPECT_NE(receivers_only.panel(RPT_PANEL_CORVANE_GX_CDR_RX), "none");

    CorvaneGxDesign transmitters_only;
    transmitters_only.transmitter("top|tx", TX_CASE());
    EXPECT_EQ(transmitters_only.panel(RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY), "none");
    EXPECT_EQ(transmitters_only.panel(RPT_PANEL_CORVANE_GX_CDR_RX), "none");
    EXPECT_NE(transmitters_only.panel(RPT_PANEL_CORVANE_GX_CDR_TX), "none");
}

namespace
{
// One receiver per case, in order; the turned row of the column.
struct RX_COLUMN
{
    // The header both selects the row in the panel text and opens the expected row.
    const char *header;
    // Each pair holds the change made to a fresh receiver and the cell that must result. The
    // position in the list becomes the column.
    std::vector<std::pair<std::function<void(RX_CASE &)>, std::string>> cases;
};

std::string rx_row(const RX_COLUMN &column)
{
    CorvaneGxDesign design;
    int channel = 0;
    for (const auto &c : column.cases)
    {
        RX_CASE rx;
        // Every case starts with a valid period and a known threshold code, set before the change
        // is applied. A case can therefore override them, as the rate and threshold columns do.
        rx.rx.clock_period = 1600;
        rx.rx.signal_loss_threshold = 80;
        c.first(rx);
        // Channel names are numbered by position, so the columns come out in case order, which
        // expected_row relies on.
        design.receiver("rx" + std::to_string(channel++), rx);
    }
    return line_of(design.panel(RPT_PANEL_CORVANE_GX_CDR_RX), column.header);
}

std::string
expected_row(const char *header,
             const std::vector<std::pair<std::function<void(RX_CASE &)>, std::string>> &cases)
{
    // Pairs the header with the texts of the cases in the same order in which rx_row creates the
    // receivers.
    std::vector<std::string> cells{header};
    for (const auto &c : cases)
        cells.push_back(c.second);
    return row_line(cells);
}
} // namespace

// Each column's texts, one receiver per case. A text that is empty ends its
// turned row, so the cases that give one come last.
TEST(CorvaneGxTables, ReceiverColumnsByCase)
{
    // The rate is 1000000 divided by half the period, both in whole numbers. Period 3 halves to 1
    // and gives 1000000; period 1 halves to 0 and shows "N/A", as do 0 and negative periods. The
    // equalizer cell is the setting divided by 10 with the remainder dropped toward zero, so 35
    // gives 3 and -15 gives -1.
    const std::vector<RX_COLUMN> columns = {
        {RDB_TBLE_HDR_DATARATE,
         {{[](RX_CASE &c) { c.rx.clock_period = 1600; }, mbps("1250")},
          {[](RX_CASE &c) { c.rx.clock_period = 6400; }, mbps("312")},
          {[](RX_CASE &c) { c.rx.clock_period = 3; }, mbps("1000000")},
          // No period, or one whose half is no time: no rate.
          {[](RX_CASE &c) { c.rx.clock_period = 0; }, "N/A"},
          {[](RX_CASE &c) { c.rx.clock_period = 1; }, "N/A"},
          {[](RX_CASE &c) { c.rx.clock_period = -1600; }, "N/A"}}},
        {RDB_TBLE_HDR_RUN_LENGTH,
         {{[](RX_CASE &c)
           {
               // The flag decides whether the length is shown. The next case gives the same 40
               // without the flag and gets the dash.
               c.rx.run_length_enabled = true;
               c.rx.run_length = 40;
           },
           "40"},
          {[](RX_CASE &c) { c.rx.run_length = 40; }, "-"}}},
        {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE,
         {{[](RX_CASE &c) { c.rx.rate_match_fifo_mode = 2; }, RDB_MSK_CDR_MODE_NONE},
          {[](RX_CASE &c) { c.rx.rate_match_fifo = true; }, RDB_MSK_CDR_MODE_GENERIC},
          {[](RX_CASE &c)
           {
               // With the FIFO on, code 0 means the generic mode, whereas in the synchronization
               // column 0 means none. With it off the code is ignored, as the first case shows
               // with code 2.
               c.rx.rate_match_fifo = true;
               c.rx.rate_match_fifo_mode = 1;
           },
           RDB_MSK_CDR_MODE_GIGE},
          {[](RX_CASE &c)
           {
               c.rx.rate_match_fifo = true;
               c.rx.rate_match_fifo_mode = 2;
           },
           RDB_MSK_CDR_MODE_XAUI}}},
        {RDB_TBLE_HDR_SYNCH_MODE,
         {{[](RX_CASE &c) { c.rx.synchronization_mode = 0; }, RDB_MSK_CDR_MODE_NONE},
          {[](RX_CASE &c) { c.rx.synchronization_mode = 1; }, RDB_MSK_CDR_MODE_GIGE},
          {[](RX_CASE &c) { c.rx.synchronization_mode = 2; }, RDB_MSK_CDR_MODE_XAUI}}},
        {RDB_TBLE_HDR_ALIGN_PATTERN,
         {{[](RX_CASE &c)
           {
               // The pattern text is shown as given and need not be a row of bits. The flag
               // matters more than the text: a text without the flag gives "-", the flag without a
               // text gives "N/A".
               c.rx.align_pattern_given = true;
               c.rx.align_pattern = "K28.5";
           },
           "K28.5"},
          {[](RX_CASE &c) { c.rx.align_pattern = "K28.5"; }, "-"},
          // Given without its text: "N/A", and the row goes on.
          {[](RX_CASE &c) { c.rx.align_pattern_given = true; }, "N/A"},
          {[](RX_CASE &) {}, "-"}}},
        {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
         {{[](RX_CASE &c) { c.termination = 1; }, "Off"},
          {[](RX_CASE &c) { c.termination = 30; }, RDB_100_OHMS},
          {[](RX_CASE &c) { c.termination = 31; }, RDB_120_OHMS},
          {[](RX_CASE &c) { c.termination = 32; }, RDB_150_OHMS},
          {[](RX_CASE &c) { c.termination = 33; }, "Unknown"}}},
        {RDB_TBLE_HDR_SIGNAL_LOSS_THRESHOLD,
         {{[](RX_CASE &c) { c.rx.signal_loss_threshold = 80; }, "530mV"},
          {[](RX_CASE &c) { c.rx.signal_loss_threshold = 290; }, "700mV"},
          {[](RX_CASE &c) { c.rx.signal_loss_threshold = 450; }, "740mV"},
          {[](RX_CASE &c) { c.rx.signal_loss_threshold = 590; }, "840mV"},
          // Any other code, given or not, is no threshold the receiver knows.
          {[](RX_CASE &c) { c.rx.signal_loss_threshold = 100; }, "Unknown"},
          {[](RX_CASE &c) { c.rx.signal_loss_threshold = 0; }, "Unknown"}}},
        {RDB_TBLE_HDR_ON_CHIP_EQUALIZER,
         {{[](RX_CASE &c) { c.rx.equalizer_setting = 35; }, "3"},
          {[](RX_CASE &c) { c.rx.equalizer_setting = 40; }, "4"},
          {[](RX_CASE &c) { c.rx.equalizer_setting = -15; }, "-1"},
          {[](RX_CASE &c)
           {
               // The setting would show as "3" by itself; the signal flag has precedence.
               c.rx.equalizer_as_signal = true;
               c.rx.equalizer_setting = 35;
           },
           RDB_MSK_CDR_PROVIDE_AS_SIGNAL}}},
        {RDB_TBLE_HDR_CALIBRATION_MODE,
         {{[](RX_CASE &c) { c.block.continuous_calibration = true; },
           RDB_CALIBRATION_MODE_CONTINUOUS},
          {[](RX_CASE &) {}, RDB_CALIBRATION_MODE_ONCE}}},
        {RDB_TBLE_HDR_PPM_SELECTION,
         {{[](RX_CASE &c) { c.block.ppm_selection = 250; }, "250"}, {[](RX_CASE &) {}, "0"}}},
        {RDB_TBLE_HDR_AC_DC_COUPLING,
         {{[](RX_CASE &c) { c.rx.dc_coupling = true; }, RDB_DC_COUPLING},
          {[](RX_CASE &) {}, RDB_AC_COUPLING}}},
        {RDB_USE_8B_10B_MODE,
         {{[](RX_CASE &c) { c.rx.use_8b10b = true; }, RDB_YES}, {[](RX_CASE &) {}, RDB_NO}}},
        {RDB_DESERIALIZATION_FACTOR,
         {{[](RX_CASE &c)
           {
               // 8B/10B gives factor 10 whatever the width, here against a width of 16 that gives
               // 8 without it. The cases after this one leave the encoding off, and the width
               // decides: 16 and 32 give 8, 10 gives 10.
               c.rx.use_8b10b = true;
               c.rx.channel_width = 16;
           },
           "10"},
          {[](RX_CASE &c) { c.rx.channel_width = 16; }, "8"},
          {[](RX_CASE &c) { c.rx.channel_width = 10; }, "10"},
          {[](RX_CASE &c) { c.rx.channel_width = 32; }, "8"}}},
        {RDB_RX_PLL_PREDIVIDER,
         {{[](RX_CASE &c) { c.rx.rx_pll_predivider = true; }, RDB_YES},
          {[](RX_CASE &) {}, RDB_NO}}},
        {RDB_RX_PLL_BANDWIDTH_SETTING,
         {{[](RX_CASE &c) { c.rx.rx_pll_bandwidth = 4; }, RDB_HIGH},
          {[](RX_CASE &c) { c.rx.rx_pll_bandwidth = 3; }, RDB_MEDIUM},
          {[](RX_CASE &c) { c.rx.rx_pll_bandwidth = 2; }, RDB_LOW},
          {[](RX_CASE &c) { c.rx.rx_pll_bandwidth = 5; }, "Not Found"}}},
    };
    // rx_row builds a new design per column, so the cases of one column cannot affect another. The
    // trace names the column when a comparison fails.
    for (const RX_COLUMN &column : columns)
    {
        SCOPED_TRACE(column.header);
        EXPECT_EQ(rx_row(column), expected_row(column.header, column.cases));
    }
}

// An unknown mode code shows the empty text, which ends the turned row: the
// row keeps the header and the channels before it.
TEST(CorvaneGxTables, EmptyModeTextEndsTheTurnedRow)
{
    CorvaneGxDesign design;
    RX_CASE generic;
    // Without the FIFO flag the mode code would not be read, and code 5 would show the text for no
    // mode. Both other receivers are copied from this one to keep the flag.
    generic.rx.rate_match_fifo = true;
    RX_CASE unknown = generic;
    unknown.rx.rate_match_fifo_mode = 5;
    RX_CASE xaui = generic;
    xaui.rx.rate_match_fifo_mode = 2;
    design.receiver("rx0", generic);
    design.receiver("rx1", unknown);
    // A valid mode placed after the unknown one. Its text is lost from the row as well, which
    // shows that the row ends at the empty cell and does not just skip it.
    design.receiver("rx2", xaui);
    const std::string text = design.panel(RPT_PANEL_CORVANE_GX_CDR_RX);
    EXPECT_EQ(line_of(text, RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE),
              row_line({RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, RDB_MSK_CDR_MODE_GENERIC}));
    // The name row still holds all three receivers, so only the mode row is cut short and no
    // channel is dropped from the table.
    EXPECT_EQ(line_of(text, RDB_TBLE_HDR_NAME), row_line({RDB_TBLE_HDR_NAME, "rx0", "rx1", "rx2"}));
}

namespace
{
struct TX_COLUMN_CASE
{
    // Applied to a default transmitter, which has one pin with code 1 and a PLL of period 1600.
    std::function<void(TX_CASE &)> change;
    // Termination, differential voltage, pre-emphasis.
    std::vector<std::string> cells;
};

std::string tx_rows(const std::vector<TX_COLUMN_CASE> &cases,
                    const std::vector<std::string> &headers)
{
    // All cases go into one design, one transmitter each, and the requested rows are joined in the
    // order of the headers. The caller must build its expected text in that same order.
    CorvaneGxDesign design;
    int channel = 0;
    for (const TX_COLUMN_CASE &c : cases)
    {
        TX_CASE tx;
        c.change(tx);
        design.transmitter("tx" + std::to_string(channel++), tx);
    }
    const std::string text = design.panel(RPT_PANEL_CORVANE_GX_CDR_TX);
    std::string rows;
    for (const std::string &header : headers)
        rows += line_of(text, header);
    return rows;
}
} // namespace

// The termination is the last pin's; the resistance that of the last pin
// that has one. The voltage needs a resistance, the pre-emphasis a
// termination other than "Off". A transmitter that feeds no pin shows "N/A"
// and is taken as one without resistance.
TEST(CorvaneGxTables, TransmitterTerminationVoltageAndPreEmphasis)
{
    const std::string depends = RDB_DEPENDS_ON_EXTERNAL_TERMINATION;
    const std::string signal = RDB_MSK_CDR_PROVIDE_AS_SIGNAL;
    // Returns a function that a case applies later, after drive() has returned, so the three
    // values are captured by copy.
    auto drive = [](int output_drive, int preemphasis, std::vector<int> pins)
    {
        return [=](TX_CASE &c)
        {
            c.tx.output_drive = output_drive;
            c.tx.preemphasis_setting = preemphasis;
            c.pins = pins;
        };
    };
    // The voltage is the drive divided by 100 in whole numbers, times the resistance: 450 at 120
    // ohms gives 4 * 120 = 480, and 499 at 150 ohms gives 4 * 150 = 600. Pre-emphasis is the
    // setting divided by 5, so 12 and 14 both give 2. For pins {1, 31, 7} the text comes from 7,
    // "Unknown", while the voltage uses the 120 ohms of 31: 2 * 120 = 240. The largest int gives
    // 21474836 * 150 = 3221225400, which exceeds a signed 32-bit value.
    const std::vector<TX_COLUMN_CASE> cases = {
        {drive(450, 12, {30}), {RDB_100_OHMS, "400mV", "2"}},
        {drive(450, 12, {31}), {RDB_120_OHMS, "480mV", "2"}},
        {drive(499, 14, {32}), {RDB_150_OHMS, "600mV", "2"}},
        {drive(450, 12, {1}), {"Off", depends, depends}},
        {drive(450, 12, {7}), {"Unknown", depends, "2"}},
        {drive(250, 12, {32, 1}), {"Off", "300mV", depends}},
        {drive(250, 12, {1, 31, 7}), {"Unknown", "240mV", "2"}},
        {drive(450, 12, {}), {"N/A", depends, "2"}},
        {[](TX_CASE &c)
         {
             // The output drives a logic atom instead of a pin, and the termination is still
             // "N/A". Pre-emphasis is not set here and shows "0", since only the termination "Off"
             // would replace the number.
             c.tx.output_drive = 450;
             c.pins = {};
             c.feeds_logic = true;
         },
         {"N/A", depends, "0"}},
        {drive(2147483647, 12, {32}), {RDB_150_OHMS, "3221225400mV", "2"}},
        {[](TX_CASE &c)
         {
             // With a resistance at hand both values could be calculated, but the signal flags
             // take precedence.
             c.tx.vod_as_signal = true;
             c.tx.preemphasis_as_signal = true;
             c.pins = {30};
         },
         {RDB_100_OHMS, signal, signal}},
        {[](TX_CASE &c)
         {
             // The two flags behave differently when the termination is "Off": the voltage still
             // shows the signal text, while the pre-emphasis gives way to the external termination
             // text.
             c.tx.vod_as_signal = true;
             c.tx.preemphasis_as_signal = true;
             c.pins = {1};
         },
         {"Off", signal, depends}},
    };
    const std::vector<std::string> headers = {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
                                              RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
                                              RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS};
    std::string expected;
    // The cases list their cells per transmitter, but the turned table has them per header, so the
    // expected text is gathered column by column.
    for (size_t column = 0; column < headers.size(); ++column)
    {
        std::vector<std::string> cells{headers[column]};
        for (const TX_COLUMN_CASE &c : cases)
            cells.push_back(c.cells[column]);
        expected += row_line(cells);
    }
    EXPECT_EQ(tx_rows(cases, headers), expected);
}

// The rate of the PLL clock that drives the transmitter, in both tables;
// "N/A" when the PLL gives no period or the clock comes from no PLL. The
// protocol, calibration and serialization texts.
TEST(CorvaneGxTables, TransmitterRateProtocolAndFactors)
{
    // The cells follow the header list below: data rate, protocol, calibration mode and
    // serialization factor.
    const std::vector<TX_COLUMN_CASE> cases = {
        {[](TX_CASE &c)
         {
             // 8B/10B sets the factor to 10 although width 16 alone gives 8, as the next case
             // shows.
             c.pll_period = 1600;
             c.tx.use_8b10b = true;
             c.tx.channel_width = 16;
             c.block.continuous_calibration = true;
         },
         {mbps("1250"), RDB_MSK_CDR_MODE_OTHER, RDB_CALIBRATION_MODE_CONTINUOUS, "10"}},
        {[](TX_CASE &c)
         {
             // The clock does come from a PLL here, but the PLL has no period entry for that
             // output.
             c.pll_period = 0;
             c.tx.transmit_protocol = 1;
             c.tx.channel_width = 16;
         },
         {"N/A", RDB_MSK_CDR_MODE_GIGE, RDB_CALIBRATION_MODE_ONCE, "8"}},
        {[](TX_CASE &c)
         {
             // The clock input has a driver, just not a PLL, so the result is "N/A" and not an
             // internal error. Width 20 is no multiple of 8 and gives factor 10.
             c.clock_is_pll = false;
             c.tx.transmit_protocol = 2;
             c.tx.channel_width = 20;
         },
         {"N/A", RDB_MSK_CDR_MODE_XAUI, RDB_CALIBRATION_MODE_ONCE, "10"}},
        {[](TX_CASE &c)
         {
             // The rate is cut from 312.5 to 312. Protocol 9 has no text, so this case must stay
             // last: an empty cell would also remove the cells after it from the protocol row.
             c.pll_period = 6400;
             c.tx.transmit_protocol = 9;
         },
         {mbps("312"), "", RDB_CALIBRATION_MODE_ONCE, "8"}},
    };
    const std::vector<std::string> headers = {RDB_TBLE_HDR_DATARATE, RDB_TBLE_HDR_TRANSMIT_PROTOCOL,
                                              RDB_TBLE_HDR_CALIBRATION_MODE,
                                              RDB_SERIALIZATION_FACTOR};
    std::string expected;
    for (size_t column = 0; column < headers.size(); ++column)
    {
        std::vector<std::string> cells{headers[column]};
        for (const TX_COLUMN_CASE &c : cases)
        {
            // The unknown protocol's empty text ends its row.
            if (c.cells[column].empty())
                break;
            cells.push_back(c.cells[column]);
        }
        expected += row_line(cells);
    }
    EXPECT_EQ(tx_rows(cases, headers), expected);

    // The same cases go through the summary, which must agree on the rates. All four transmitters
    // share one name, and each still gets its own row, so channels are not merged by name.
    CorvaneGxDesign design;
    for (const TX_COLUMN_CASE &c : cases)
    {
        TX_CASE tx;
        c.change(tx);
        design.transmitter("tx", tx);
    }
    EXPECT_EQ(design.panel(RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_TX_LOC},
                              {"tx", mbps("1250"), RDB_UNASSIGNED},
                              {"tx", "N/A", RDB_UNASSIGNED},
                              {"tx", "N/A", RDB_UNASSIGNED},
                              {"tx", mbps("312"), RDB_UNASSIGNED}}));
}

// A port the table follows that has no term or no driver stops the run
// with the condition the table checks; the summaries read no port but the
// transmitter's clock. An atom of another kind on port 202 has no
// calibration view, for the transmitter table as for the receiver table.
TEST(CorvaneGxTables, PortsThatLeadNowhereAreInternalErrors)
{
    // The conditions are the literal texts of the failing checks: "iterm" when the port does not
    // exist, "oterm" when it has no driver or the output is missing, "source" when the driver is
    // of the wrong kind.
    const struct
    {
        const char *name;
        std::function<void(CorvaneGxDesign &)> build;
        RPT_COLLECTOR_PANEL_ENUM panel;
        const char *condition;
    } cases[] = {
        {"ReceiverWithoutDataInput",
         [](CorvaneGxDesign &d)
         { d.builder().hssi_rx(d.atom(RX_TYPE, {"hssi_rx"}, "rx"), CDB_HSSI_RX_SETTINGS()); },
         RPT_PANEL_CORVANE_GX_CDR_RX, "iterm != 0"},
        {"ReceiverDataInputWithoutDriver",
         [](CorvaneGxDesign &d)
         {
             // A tied input exists as a port but has no driver, so it passes the first check and
             // fails the second. This receiver has no port 202 either, which would report "iterm
             // != 0", so the data input is followed before the calibration input.
             const uint32_t rx = d.atom(RX_TYPE, {"hssi_rx"}, "rx");
             d.builder().input(rx, RX_DATA_IN).set_tie(CDB_ATOM_ITERM::TIE_GND);
         },
         RPT_PANEL_CORVANE_GX_CDR_RX, "oterm != 0"},
        {"ReceiverWithoutCalibrationInput",
         [](CorvaneGxDesign &d)
         {
             // The data input is complete here, so the check that fails is the one for port 202.
             const uint32_t rx = d.atom(RX_TYPE, {"hssi_rx"}, "rx");
             d.builder().connect(d.pin(1), PIN_OUT, 0, rx, RX_DATA_IN, 0);
         },
         RPT_PANEL_CORVANE_GX_CDR_RX, "iterm != 0"},
        {"ReceiverCalibrationInputWithoutDriver",
         [](CorvaneGxDesign &d)
         {
             const uint32_t rx = d.atom(RX_TYPE, {"hssi_rx"}, "rx");
             d.builder().connect(d.pin(1), PIN_OUT, 0, rx, RX_DATA_IN, 0);
             // Marked as connected but without a driver, the other way beside a tie to have a port
             // that leads nowhere.
             d.builder().input(rx, CALIBRATION_IN).set_connected_undriven(true);
         },
         RPT_PANEL_CORVANE_GX_CDR_RX, "oterm != 0"},
        {"ReceiverCalibratedByAPin",
         [](CorvaneGxDesign &d)
         {
             // One pin drives both ports. It is a valid source for the data input, so the failure
             // can come only from the check of the calibration source.
             const uint32_t pin = d.pin(1);
             d.receiver("rx", CDB_HSSI_RX_SETTINGS(), pin, pin);
         },
         RPT_PANEL_CORVANE_GX_CDR_RX, "source != 0 && source->is_cdr_xgm()"},
        {"TransmitterWithoutClockInput",
         [](CorvaneGxDesign &d) { d.atom(TX_TYPE, {"hssi_tx"}, "tx"); },
         RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY, "iterm != 0"},
        {"TransmitterClockInputWithoutDriver",
         [](CorvaneGxDesign &d)
         {
             // Tied to the supply, the clock port has no driver. This is an error, unlike a clock
             // driven by an atom that is no PLL.
             const uint32_t tx = d.atom(TX_TYPE, {"hssi_tx"}, "tx");
             d.builder().input(tx, TX_CLOCK_IN).set_tie(CDB_ATOM_ITERM::TIE_VCC);
         },
         RPT_PANEL_CORVANE_GX_CDR_TX, "oterm != 0"},
        {"TransmitterWithoutDataOutput",
         [](CorvaneGxDesign &d)
         {
             // The clock is complete, but neither the data output nor port 202 exists. The
             // expected "oterm != 0" shows that the output is looked up before the calibration
             // port, whose absence would read "iterm != 0".
             const uint32_t tx = d.atom(TX_TYPE, {"hssi_tx"}, "tx");
             d.builder().connect(d.pll(1600), PLL_CLOCK, 0, tx, TX_CLOCK_IN, 0);
         },
         RPT_PANEL_CORVANE_GX_CDR_TX, "oterm != 0"},
        {"TransmitterCalibratedByAPll",
         [](CorvaneGxDesign &d)
         {
             // The PLL is right for the clock and wrong for port 202, so the clock check passes
             // and the kind check fails.
             const uint32_t pll = d.pll(1600);
             d.transmitter("tx", CDB_HSSI_TX_SETTINGS(), pll, pll);
         },
         RPT_PANEL_CORVANE_GX_CDR_TX, "source != 0 && source->is_cdr_xgm()"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        CorvaneGxDesign design;
        // Built outside the error capture, so an error raised while making the design cannot pass
        // for the expected one.
        c.build(design);
        EXPECT_EQ(internal_error_text([&] { design.panel(c.panel); }), c.condition);
    }

    // The receiver summary reads none of the receiver's ports.
    CorvaneGxDesign design;
    // The receiver below gets settings and no ports at all. The same atom would stop the receiver
    // table at its first port check.
    CDB_HSSI_RX_SETTINGS rx;
    rx.clock_period = 1600;
    design.builder().hssi_rx(design.atom(RX_TYPE, {"hssi_rx"}, "rx"), rx);
    EXPECT_EQ(design.panel(RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_RX_LOC},
                              {"rx", mbps("1250"), RDB_UNASSIGNED}}));
}

// More channels than the turned table's source grid of 40 rows: every
// channel becomes a column.
TEST(CorvaneGxTables, TurnedTableOfFortyFiveChannels)
{
    constexpr int CHANNELS = 45;
    CorvaneGxDesign design;
    CDB_CDR_XGM_SETTINGS continuous;
    continuous.continuous_calibration = true;
    // All 45 channels share one block and one PLL, so these sources may feed many channels. Period
    // 2000 makes every rate 1000.
    const uint32_t block = design.calibration_block(continuous);
    const uint32_t pll = design.pll(2000);
    // Each row starts with its header and grows by one cell per channel. The order must be that of
    // the table, and the cells array below must follow it entry by entry.
    std::vector<std::vector<std::string>> rows = {{RDB_TBLE_HDR_NAME},
                                                  {RDB_TBLE_HDR_CHANNEL_NUMBER},
                                                  {RDB_TBLE_HDR_CHANNEL_WIDTH},
                                                  {RDB_TBLE_HDR_DATARATE},
                                                  {RDB_TBLE_HDR_TRANSMIT_PROTOCOL},
                                                  {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE},
                                                  {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE},
                                                  {RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS},
                                                  {RDB_TBLE_HDR_CALIBRATION_MODE},
                                                  {RDB_USE_8B_10B_MODE},
                                                  {RDB_SERIALIZATION_FACTOR},
                                                  {RDB_GXB_TX_LOC}};
    // Every setting is derived from the channel number, so that a column out of place shows up in
    // several rows. Channel 44 has width 52 and factor 10, protocol 44 % 3 = 2, 44 * 120 =
    // "5280mV", pre-emphasis 220 / 5 = 44 and "LOCATION_3044".
    for (int channel = 0; channel < CHANNELS; ++channel)
    {
        CDB_HSSI_TX_SETTINGS tx;
        tx.channel_number = channel;
        tx.channel_width = 8 + channel;
        tx.transmit_protocol = channel % 3;
        tx.output_drive = 100 * channel;
        tx.preemphasis_setting = 5 * channel;
        const std::string name = "top|tx" + std::to_string(channel);
        const uint32_t id = design.transmitter(name, tx, pll, block);
        design.builder().place(id, 3000 + channel);
        // Code 31 is the 120 ohm termination, the factor in the expected voltages. Each channel
        // needs a pin of its own, while the clock and block are shared.
        design.builder().connect(id, TX_DATA_OUT, 0, design.pin(31), PIN_IN, 0);

        // Indexed by the protocol code; for transmitters code 0 reads as "other", not as "none".
        const std::string protocols[] = {RDB_MSK_CDR_MODE_OTHER, RDB_MSK_CDR_MODE_GIGE,
                                         RDB_MSK_CDR_MODE_XAUI};
        // The width is 8 + channel and is a multiple of 8 exactly when the channel number is one.
        // Channels 0, 8, 16 and so on therefore show factor 8 and the rest 10.
        const std::string cells[] = {name,
                                     std::to_string(channel),
                                     std::to_string(8 + channel),
                                     mbps("1000"),
                                     protocols[channel % 3],
                                     RDB_120_OHMS,
                                     std::to_string(120 * channel) + "mV",
                                     std::to_string(channel),
                                     RDB_CALIBRATION_MODE_CONTINUOUS,
                                     RDB_NO,
                                     channel % 8 == 0 ? "8" : "10",
                                     "LOCATION_" + std::to_string(3000 + channel)};
        for (size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(cells[row]);
    }
    EXPECT_EQ(design.panel(RPT_PANEL_CORVANE_GX_CDR_TX),
              expected_table(RDB_CDR_TX_TABLE_NAME, rows));
}

TEST(CorvaneGxTables, HeaderListsAppendTheTablesHeaders)
{
    // The lists are written out in full, so a header that is moved, added or dropped in one of the
    // functions fails here even if the table's cells still line up with it.
    const struct
    {
        void (*add)(std::vector<std::string> &);
        std::vector<std::string> headers;
    } cases[] = {
        {add_cdr_rx_summary_header_row, {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_RX_LOC}},
        {add_cdr_tx_summary_header_row, {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_TX_LOC}},
        {add_cdr_rx_table_header_row,
         {RDB_TBLE_HDR_NAME,
          RDB_TBLE_HDR_CHANNEL_NUMBER,
          RDB_TBLE_HDR_CHANNEL_WIDTH,
          RDB_TBLE_HDR_DATARATE,
          RDB_TBLE_HDR_RUN_LENGTH,
          RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE,
          RDB_TBLE_HDR_SYNCH_MODE,
          RDB_TBLE_HDR_ALIGN_PATTERN,
          RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
          RDB_TBLE_HDR_SIGNAL_LOSS_THRESHOLD,
          RDB_TBLE_HDR_ON_CHIP_EQUALIZER,
          RDB_TBLE_HDR_CALIBRATION_MODE,
          RDB_TBLE_HDR_PPM_SELECTION,
          RDB_TBLE_HDR_AC_DC_COUPLING,
          RDB_USE_8B_10B_MODE,
          RDB_DESERIALIZATION_FACTOR,
          RDB_RX_PLL_MULTIPLIER,
          RDB_RX_PLL_PREDIVIDER,
          RDB_RX_PLL_BANDWIDTH_SETTING,
          RDB_GXB_RX_LOC}},
        {add_cdr_tx_table_header_row,
         {RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_CHANNEL_NUMBER, RDB_TBLE_HDR_CHANNEL_WIDTH,
          RDB_TBLE_HDR_DATARATE, RDB_TBLE_HDR_TRANSMIT_PROTOCOL,
          RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
          RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, RDB_TBLE_HDR_OUTPUT_BUFFER_PRE_EMPHASIS,
          RDB_TBLE_HDR_CALIBRATION_MODE, RDB_USE_8B_10B_MODE, RDB_SERIALIZATION_FACTOR,
          RDB_GXB_TX_LOC}},
    };
    for (const auto &c : cases)
    {
        // The list starts with an entry already in it, which must stay in front: the functions
        // append and do not replace what the caller has.
        std::vector<std::string> list = {"first"};
        c.add(list);
        std::vector<std::string> expected = {"first"};
        expected.insert(expected.end(), c.headers.begin(), c.headers.end());
        EXPECT_EQ(list, expected);
    }
}

TEST(CorvaneGxTables, CdrModeTexts)
{
    // Codes on either side of the known range, 3 and -1, give an empty text instead of an error.
    // In a turned table such a text ends the row. Code 0 is "none" here, while the FIFO and
    // transmit protocol columns word their own 0 differently.
    EXPECT_EQ(get_cdr_mode_text(0), RDB_MSK_CDR_MODE_NONE);
    EXPECT_EQ(get_cdr_mode_text(1), RDB_MSK_CDR_MODE_GIGE);
    EXPECT_EQ(get_cdr_mode_text(2), RDB_MSK_CDR_MODE_XAUI);
    EXPECT_EQ(get_cdr_mode_text(3), "");
    EXPECT_EQ(get_cdr_mode_text(-1), "");
}

// The shipped sample shows all four panels; its transmitters are clocked
// by two PLLs and by a register.
TEST(CorvaneGxTables, SampleShowsTheFourPanels)
{
    // Loads into a plain builder, without the design class above, so the families, names and
    // connections come from the file itself. The path depends on the PANELWORKS_EXAMPLES_DIR
    // definition being supplied by the build.
    DESIGN_BUILDER builder;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/corvane_gx.json", builder);
    // For these three panels it is enough that a table comes out; the transmitter summary below is
    // compared in full. The panel number is printed on failure because the loop adds no trace.
    for (RPT_COLLECTOR_PANEL_ENUM panel :
         {RPT_PANEL_CORVANE_GX_CDR_RX_SUMMARY, RPT_PANEL_CORVANE_GX_CDR_RX,
          RPT_PANEL_CORVANE_GX_CDR_TX})
        EXPECT_NE(collected_panel_text(builder, panel), "none") << panel;
    // The third transmitter is the one clocked by the register, so its rate is "N/A" while its row
    // and location remain.
    EXPECT_EQ(collected_panel_text(builder, RPT_PANEL_CORVANE_GX_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_DATARATE, RDB_GXB_TX_LOC},
                              {"top|gxb|tx0", mbps("1250"), "LOCATION_2001"},
                              {"top|gxb|tx1", mbps("1000"), "LOCATION_2002"},
                              {"top|gxb|tx2", "N/A", "LOCATION_2003"}}));
}
