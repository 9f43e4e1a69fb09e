// The Tavrel channel tables (panels 38, 45, 48, 53) through the report
// manager: whole tables in node-list order on designs that mix receivers and
// transmitters, the Tavrel rule of the rate and word-aligner columns, the
// turned detail tables with their rows cut at a channel's empty cell, the
// dispatch gate, the internal errors of missing settings and the sample.
#include "transceivers/rpt_collector_tavrel_gxb_tables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/transceivers/tavrel_gxb_fixture.h"

namespace tavrel_test
{
namespace
{
// The base fixture supplies the design under construction and the helpers used below: rx and tx
// add a channel at a given atom id, place puts an atom on a location, panel gives one panel as
// text and restart begins a new design, so that one test can run several in a row. A panel that is
// not built reads as "none".
class TavrelTablesTest : public TavrelDesignTest
{
};

// Receivers stand at atoms 10 and 30 with a transmitter at 20 between them. The whole panel text
// is compared, so a row for the transmitter, a missing receiver or another order of the two would
// fail.
TEST_F(TavrelTablesTest, ReceiverSummaryListsEveryReceiverInNodeOrder)
{
    RX_SETTINGS divided;
    divided.local_divider = true;
    rx(10, "top|rx_a", divided);
    // Atom 12 is the PCS that goes with the receiver at 10. Both are placed, and the location cell
    // joins the two names with a comma, the receiver's own first.
    m_design.place(10, 12).place(12, 13);
    // A transmitter between the receivers has no row here.
    tx(20, "top|tx_a");
    // This receiver stays unplaced, so its location cell holds the unassigned text twice, once for
    // the receiver and once for its PCS. It has no local divider either, so its base and effective
    // rates are equal at 3125 Mbps.
    RX_SETTINGS plain;
    plain.rate_mbps = 3125;
    rx(30, "top|rx_b", plain);

    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {RX_SUMMARY_HEADER,
                              // The local divider halves the effective rate only.
                              {"top|rx_a", "5000.00 Mbps", "2500.00 Mbps", "LOCATION_12, LOCATION_13"},
                              {"top|rx_b", "3125.00 Mbps", "3125.00 Mbps",
                               std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED}}));
}

// The receiver added between the two transmitters must leave no trace in this panel. Both rate
// columns are expected to show the same number in each row.
TEST_F(TavrelTablesTest, TransmitterSummaryShowsTheChannelsOwnRate)
{
    tx(20, "top|tx_a");
    // Only the transmitter itself gets a location. Its PCS stays unplaced, so the cell mixes a
    // location with the unassigned text, the half-placed case that the receiver summary does not
    // cover.
    m_design.place(20, 7);
    rx(10, "top|rx_a");
    // The rate differs from the 3125 Mbps of the first transmitter, so a value taken from the
    // wrong channel would show. Were the divider attribute set on atom 30 below applied, the
    // effective rate would read 6250 / 2 = 3125.00 Mbps instead of the expected 6250.00 Mbps.
    TX_SETTINGS fast;
    fast.rate_mbps = 6250;
    tx(30, "top|tx_b", fast);
    // A transmitter's local divider is never read.
    set(30, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, 1);

    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {TX_SUMMARY_HEADER,
                              {"top|tx_a", "3125.00 Mbps", "3125.00 Mbps",
                               std::string("LOCATION_7, ") + RDB_UNASSIGNED},
                              {"top|tx_b", "6250.00 Mbps", "6250.00 Mbps",
                               std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED}}));
}

// The two receivers differ in many settings, so a swapped column, or two swapped rows, would show
// in the comparison. The transmitter between them must not add a column.
TEST_F(TavrelTablesTest, ReceiverTableHasOneColumnPerReceiver)
{
    // Channel number 2 and logical channel 5 are different values, so the rows of the two numbers
    // cannot be exchanged unnoticed.
    RX_SETTINGS first;
    first.local_divider = true;
    first.channel_number = 2;
    first.logical_channel = 5;
    rx(10, "top|rx_a", first);
    m_design.place(10, 12).place(12, 13);
    tx(20, "top|tx_a");
    // This receiver turns most switches of the first one over: no run length, no rate matching, no
    // 8B/10B decoder, low latency and the PCIE HIP on, bonding x4. Its three word-aligner counts
    // are 1, 2 and 7, all different, so a mix-up among their neighbouring rows would show.
    RX_SETTINGS second;
    second.rate_mbps = 2500;
    second.channel_number = 3;
    second.protocol = 2;
    second.width = 10;
    second.run_length_enabled = false;
    second.rate_match = false;
    second.loss_sync = 1;
    second.good_data = 2;
    second.patterns = 7;
    second.low_latency = true;
    second.decoder = 0;
    second.hip = true;
    second.bonding = 4;
    rx(30, "top|rx_b", second);

    // The cells follow the order of RX_TABLE_HEADER, from the name down to the common mode
    // voltage. A label added to the header needs a cell at the same place in both lists.
    const CELLS rx_a = {"top|rx_a",
                        "Basic",
                        "2",
                        "5",
                        "20",
                        "5000.00 Mbps",
                        "2500.00 Mbps",
                        "40",
                        RDB_ENABLED,
                        RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE,
                        "0101111100",
                        "4",
                        "8",
                        "3",
                        "3",
                        "Off",
                        "Normal",
                        "Off",
                        "10",
                        "Pattern Based",
                        "LOCATION_12, LOCATION_13",
                        "LOCATION_500",
                        "Off",
                        "Indv",
                        "2",
                        // 5000 Mbps x 8/10 over 20 bits, from the undivided rate.
                        "200.00 MHz",
                        "top|core_pll",
                        "0.82 V"};
    // A disabled run length and a disabled rate matcher still have a text of their own in the
    // cell. None of these cells is empty, so no row of the turned table is cut here.
    const CELLS rx_b = {"top|rx_b",
                        "GIGE",
                        "3",
                        "0",
                        "10",
                        "2500.00 Mbps",
                        "2500.00 Mbps",
                        "Off",
                        RDB_DISABLED,
                        RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE,
                        "0101111100",
                        "1",
                        "2",
                        "7",
                        "3",
                        "On",
                        "None",
                        "Off",
                        "10",
                        "Pattern Based",
                        std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED,
                        "LOCATION_500",
                        "On",
                        "x4",
                        "2",
                        // 2500 Mbps over 10 bits without 8B/10B coding.
                        "250.00 MHz",
                        "top|core_pll",
                        "0.82 V"};
    // The panel shows the table turned: a row for each label, which holds the label first and then
    // the value of each receiver.
    const std::vector<CELLS> rows = turned(RX_TABLE_HEADER, {rx_a, rx_b});
    // The count matches the 28 cells of each list above. A change in the number of settings stops
    // the test here, before the long comparison of the texts.
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_RX), expected_table(RDB_CDR_RX_TABLE_NAME, rows));
}

// The receiver at 10 must not add a column. The first transmitter has inverted polarity and the
// second one bit reversal, so these neighbouring rows read On, Off and Off, On and cannot be
// exchanged unnoticed.
TEST_F(TavrelTablesTest, TransmitterTableHasOneColumnPerTransmitter)
{
    TX_SETTINGS first;
    first.channel_number = 1;
    first.logical_channel = 4;
    first.encoder = 1;
    first.double_data = true;
    first.polarity = true;
    tx(20, "top|tx_a", first);
    // Atom 22 is the PCS that goes with the transmitter at 20, so this channel has two locations,
    // where the summary test places the transmitter alone.
    m_design.place(20, 21).place(22, 23);
    rx(10, "top|rx_a");
    // This transmitter has no 8B/10B encoder, so its core clock is 2500 Mbps over 20 bits, 125.00
    // MHz. With the coding factor of 8/10 it would have been 100.00 MHz.
    TX_SETTINGS second;
    second.rate_mbps = 2500;
    second.width = 20;
    second.protocol = 2;
    second.vod = 1;
    second.serialization = 8;
    second.tap1 = 0;
    second.hip = true;
    second.bonding = 4;
    second.bit_reversal = true;
    tx(30, "top|tx_b", second);

    const CELLS tx_a = {"top|tx_a",
                        "1",
                        "4",
                        "16",
                        "3125.00 Mbps",
                        "3125.00 Mbps",
                        "Basic",
                        "4",
                        "Normal",
                        "On",
                        "10",
                        "LOCATION_21, LOCATION_23",
                        "LOCATION_500",
                        "Off",
                        "Indv",
                        "On",
                        "Off",
                        "6",
                        // 3125 Mbps x 8/10 over 16 bits.
                        "156.25 MHz",
                        "top|core_pll",
                        "0.65 V"};
    const CELLS tx_b = {"top|tx_b",
                        "0",
                        "0",
                        "20",
                        "2500.00 Mbps",
                        "2500.00 Mbps",
                        "GIGE",
                        "1",
                        "None",
                        "Off",
                        "8",
                        std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED,
                        "LOCATION_500",
                        "On",
                        "x4",
                        "Off",
                        "On",
                        "0",
                        "125.00 MHz",
                        "top|core_pll",
                        "0.65 V"};
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_TX),
              expected_table(RDB_CDR_TX_TABLE_NAME, turned(TX_TABLE_HEADER, {tx_a, tx_b})));
}

// Without the alignment state machine, or with double-data mode, the word
// aligner slips bits or aligns on the pattern and the three counts are
// empty: their rows of the turned table end before that receiver.
TEST_F(TavrelTablesTest, WordAlignerModeAndCounts)
{
    // The three switches are the input of a case. The mode, the presence of the counts and the
    // byte deserializer are what the table must show for them.
    struct CASE
    {
        bool state_machine;
        bool double_data;
        bool bit_slip;
        const char *mode;
        bool counts;
        const char *byte_deserializer;
    };
    // The first two cases differ in bit slip alone and expect the same mode: while the state
    // machine runs without double data, bit slip has no say. In the other four, bit slip chooses
    // between slipping and pattern alignment. The byte deserializer follows double data in all
    // six.
    const CASE cases[] = {
        {true, false, false, RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE, true, "Off"},
        {true, false, true, RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE, true, "Off"},
        {true, true, true, RDB_CORVANEIIGX_MODE_BIT_SLIP, false, "On"},
        {true, true, false, RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN, false, "On"},
        {false, false, true, RDB_CORVANEIIGX_MODE_BIT_SLIP, false, "Off"},
        {false, false, false, RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN, false, "Off"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.mode) + (c.double_data ? " with" : " without") +
                     " double data");
        // The cases use the atom ids 10 and 30 again, so each one needs a design of its own.
        restart();
        RX_SETTINGS s;
        s.state_machine = c.state_machine;
        s.double_data = c.double_data;
        s.bit_slip = c.bit_slip;
        rx(10, "top|rx", s);
        // A second receiver with default settings follows the one under test. It has counts of its
        // own (4, 8 and 3), so a row cut at the first receiver's empty cell visibly loses a value
        // that exists.
        rx(30, "top|rx_next");
        const std::string text = panel(RPT_PANEL_TAVREL_CDR_RX);
        EXPECT_NE(text.find(row_line({RDB_TBLE_WORD_ALIGNER_MODE, c.mode,
                                      RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE})),
                  std::string::npos)
            << text;
        // With counts both receivers show 4. Without them the expected row is the label alone,
        // even though the second receiver has a value.
        const CELLS loss = c.counts ? CELLS{RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM, "4", "4"}
                                    : CELLS{RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM};
        const CELLS good = c.counts ? CELLS{RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA, "8", "8"}
                                    : CELLS{RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA};
        const CELLS pattern = c.counts ? CELLS{RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT, "3", "3"}
                                       : CELLS{RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT};
        // The three rows are looked for as one text, which also fixes that they follow one another
        // in this order.
        EXPECT_NE(text.find(row_line(loss) + row_line(good) + row_line(pattern)),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(row_line({"Byte Deserializer", c.byte_deserializer, "Off"})),
                  std::string::npos)
            << text;
    }
}

// A receiver whose PCS cannot be found still has its row: the PCS settings
// are empty, its run length too, and its byte deserializer is off. Turned,
// each row of such a setting ends before that receiver, so the receiver
// after it shows no value there either.
TEST_F(TavrelTablesTest, ReceiverWithoutItsPcs)
{
    // The last argument leaves out the PCS, so atom 10 stands alone. The receiver at 30 is
    // complete and serves to show which rows lose its value.
    rx(10, "top|rx_lone", RX_SETTINGS(), false);
    m_design.place(10, 12);
    rx(30, "top|rx_b");

    // The location cell of the lone receiver has one name, not two. That differs from a PCS that
    // exists but is unplaced, which shows as the unassigned text after the comma. The rates are
    // read without the PCS and stay complete.
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {RX_SUMMARY_HEADER,
                              {"top|rx_lone", "5000.00 Mbps", "5000.00 Mbps", "LOCATION_12"},
                              {"top|rx_b", "5000.00 Mbps", "5000.00 Mbps",
                               std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED}}));
    // Rows such as the channel width hold the label alone although top|rx_b has a width. Rows that
    // do not need the PCS, such as the rates, the DC gain and the common mode voltage, are
    // complete for both receivers.
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_RX),
              expected_table(RDB_CDR_RX_TABLE_NAME,
                             {{RDB_TBLE_HDR_NAME, "top|rx_lone", "top|rx_b"},
                              {RDB_TBLE_HDR_PROTOCOL_HINT},
                              {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "0"},
                              {"Logical Channel Number"},
                              {RDB_TBLE_HDR_CHANNEL_WIDTH},
                              {"Base Data Rate", "5000.00 Mbps", "5000.00 Mbps"},
                              {"Effective Data Rate", "5000.00 Mbps", "5000.00 Mbps"},
                              {RDB_TBLE_HDR_RUN_LENGTH},
                              {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE},
                              {RDB_TBLE_WORD_ALIGNER_MODE},
                              {RDB_TBLE_HDR_ALIGN_PATTERN},
                              {RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM},
                              {RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA},
                              {RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT},
                              {RDB_TBLE_HDR_PPM_SELECTION, "3", "3"},
                              {"Low Latency PCS Mode Enable"},
                              {RDB_TBLE_8B_10B_MODE},
                              {"Byte Deserializer", "Off", "Off"},
                              {RDB_DESERIALIZATION_FACTOR, "10", "10"},
                              {RDB_TBLE_BYTE_ORDERING_MODE},
                              {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, "LOCATION_12",
                               std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED},
                              {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_500", "LOCATION_500"},
                              {"PCIE HIP Enable"},
                              {RDB_TBLE_HDR_CHANNEL_BONDING},
                              {RDB_TBLE_HDR_EQUALIZER_DC_GAIN, "2", "2"},
                              {RDB_TBLE_HDR_CORE_CLOCK_FREQ},
                              {RDB_TBLE_HDR_CORE_CLOCK_SOURCE},
                              {RDB_TBLE_HDR_COMMON_MODE, "0.82 V", "0.82 V"}}));
}

// Each half of the test has channels of one direction. The two panels of that direction must exist
// and the two of the other must be absent, rather than present with a header and no channels.
TEST_F(TavrelTablesTest, EachDirectionIsBuiltOnItsOwn)
{
    tx(20, "top|tx_a");
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_RX_SUMMARY), "none");
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_RX), "none");
    EXPECT_NE(panel(RPT_PANEL_TAVREL_CDR_TX_SUMMARY), "none");
    EXPECT_NE(panel(RPT_PANEL_TAVREL_CDR_TX), "none");

    // Starting again drops the transmitter, so the second half sees a receiver alone.
    restart();
    rx(10, "top|rx_a");
    EXPECT_NE(panel(RPT_PANEL_TAVREL_CDR_RX_SUMMARY), "none");
    EXPECT_NE(panel(RPT_PANEL_TAVREL_CDR_RX), "none");
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_TX_SUMMARY), "none");
    EXPECT_EQ(panel(RPT_PANEL_TAVREL_CDR_TX), "none");
}

// Only a run whose capability record has the Tavrel flag asks for the
// tables; the collectors test no family of their own.
TEST_F(TavrelTablesTest, OnlyTavrelRunsAskForTheTables)
{
    // Each of these families gets the same kind of channels that fill the four panels in the tests
    // above, so the family is what keeps the panels away.
    for (DEV_FAMILY_ENUM family : {7, 42, 46})
    {
        SCOPED_TRACE(family);
        restart();
        use_family(family, family);
        rx(10, "top|rx_a");
        tx(20, "top|tx_a");
        for (RPT_COLLECTOR_PANEL_ENUM value :
             {RPT_PANEL_TAVREL_CDR_RX_SUMMARY, RPT_PANEL_TAVREL_CDR_RX,
              RPT_PANEL_TAVREL_CDR_TX_SUMMARY, RPT_PANEL_TAVREL_CDR_TX})
            EXPECT_EQ(panel(value), "none");
    }
}

TEST_F(TavrelTablesTest, MissingSettingsAreInternalErrors)
{
    // A case names the one setting to leave out, by atom, kind and number, then the panel that
    // needs it and the text of the condition that must fail.
    struct CASE
    {
        const char *what;
        uint32_t atom;
        HOST_ATTR_KIND_ENUM kind;
        int attribute;
        RPT_COLLECTOR_PANEL_ENUM panel;
        const char *condition;
    };
    // The conditions are the source text of the collector's checks, so renaming a variable there,
    // such as base_data_rate, needs the same change here. The width is left out at atom 12, the
    // receiver's PCS, while the rate is left out at the receiver itself, atom 10.
    const CASE cases[] = {
        {"receiver rate", 10, HOST_ATTR_TIME, CGA_TIME_EFFECTIVE_DATA_RATE,
         RPT_PANEL_TAVREL_CDR_RX_SUMMARY,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&base_data_rate)"},
        {"receiver width", 12, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, RPT_PANEL_TAVREL_CDR_RX,
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_DATA_WIDTH, "
         "&channel_width)"},
        {"transmitter pre-emphasis", 20, HOST_ATTR_UINT, CGA_UINT_PREEMP_TAP_1,
         RPT_PANEL_TAVREL_CDR_TX,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_TAP_1, "
         "&preemphasis_first_post_tap)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        restart();
        // The setting to leave out is named after restart and before rx and tx add the channels.
        skip(c.atom, c.kind, c.attribute);
        rx(10, "top|rx_a");
        tx(20, "top|tx_a");
        EXPECT_EQ(internal_error_text([&] { panel(c.panel); }), c.condition);
    }

    // The rate columns need the current device's basic information.
    restart();
    rx(10, "top|rx_a");
    // The receiver has its settings here, so the condition that fails is the one on the device and
    // not one on an attribute.
    m_design.no_current_device();
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_TAVREL_CDR_RX_SUMMARY); }),
              "device != 0");
}

// tavrel_gxb.json: two receivers (the second with its local divider and
// in double-data mode with bit slip) and two transmitters, every PCS
// clocked through a clock buffer from the pin "coreclk".
TEST(TavrelSample, ShowsEveryPanel)
{
    using gxb_panel_test::sample_panel;
    // The local divider of the second receiver turns its 6250 Mbps into an effective 3125 Mbps.
    EXPECT_EQ(sample_panel("tavrel_gxb", RPT_PANEL_TAVREL_CDR_RX_SUMMARY),
              expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                             {RX_SUMMARY_HEADER,
                              {"rx_serial_in[0]", "5000.00 Mbps", "5000.00 Mbps",
                               "LOCATION_12, LOCATION_13"},
                              {"rx_serial_in[1]", "6250.00 Mbps", "3125.00 Mbps",
                               "LOCATION_16, LOCATION_17"}}));
    EXPECT_EQ(sample_panel("tavrel_gxb", RPT_PANEL_TAVREL_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {TX_SUMMARY_HEADER,
                              {"tx_serial_out[0]", "5000.00 Mbps", "5000.00 Mbps",
                               "LOCATION_22, LOCATION_23"},
                              {"tx_serial_out[1]", "3125.00 Mbps", "3125.00 Mbps",
                               std::string(RDB_UNASSIGNED) + ", " + RDB_UNASSIGNED}}));
    // The detail tables of the sample are checked by chosen rows. The name and protocol rows are
    // looked for as one text, which fixes them as neighbours at the top of the settings.
    const std::string rx_table = sample_panel("tavrel_gxb", RPT_PANEL_TAVREL_CDR_RX);
    EXPECT_NE(rx_table.find(row_line({RDB_TBLE_HDR_NAME, "rx_serial_in[0]", "rx_serial_in[1]"}) +
                            row_line({RDB_TBLE_HDR_PROTOCOL_HINT, "Ethernet", "Basic"})),
              std::string::npos)
        << rx_table;
    // The second receiver's double-data mode keeps the alignment state machine out, and with bit
    // slip on its mode is bit slip, as in the mode test above.
    EXPECT_NE(rx_table.find(row_line({RDB_TBLE_WORD_ALIGNER_MODE,
                                      RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE,
                                      RDB_CORVANEIIGX_MODE_BIT_SLIP})),
              std::string::npos)
        << rx_table;
    // Both cells show the name of the pin, not that of the clock buffer: the source is followed
    // through the buffer to what drives it.
    EXPECT_NE(rx_table.find(row_line({RDB_TBLE_HDR_CORE_CLOCK_SOURCE, "coreclk", "coreclk"})),
              std::string::npos)
        << rx_table;
    const std::string tx_table = sample_panel("tavrel_gxb", RPT_PANEL_TAVREL_CDR_TX);
    EXPECT_NE(tx_table.find(row_line({RDB_TBLE_HDR_NAME, "tx_serial_out[0]", "tx_serial_out[1]"}) +
                            row_line({RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"})),
              std::string::npos)
        << tx_table;
    // 5000 Mbps x 8/10 over 20 bits; 3125 Mbps over 16 bits.
    EXPECT_NE(tx_table.find(row_line({RDB_TBLE_HDR_CORE_CLOCK_FREQ, "200.00 MHz", "195.31 MHz"})),
              std::string::npos)
        << tx_table;
}
} // namespace
} // namespace tavrel_test
