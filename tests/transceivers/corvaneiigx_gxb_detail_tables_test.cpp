// The Corvane II GX receiver and transmitter detail tables (panels 39, 51)
// through the report manager, turned so that each channel is a column:
// whole tables, the column branches (termination, run length, word aligner
// and its counts, equalizer control, pre-emphasis taps), the equalizer
// inference, the core clock source through a clock buffer and of an
// unconnected core clock input, the internal errors of the CMU and core
// clock paths, and a design with more channels than a page of the
// transposition holds.
#include "transceivers/rpt_collector_corvaneiigx_gxb_tables.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/msg.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/transceivers/corvaneiigx_gxb_fixture.h"

namespace cii_gx_test
{
namespace
{
// Shared ground for both detail tables. Each test adds channels to m_design around the CMU made in
// SetUp, renders a panel and compares either the whole turned table or one row of it. In a turned
// row the first cell is the header and each following cell belongs to one channel.
class CiiGxDetailTest : public CiiGxDesignTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first, because everything after it writes into m_design.
        CiiGxDesignTest::SetUp();
        // These texts are what the tables show for enum attributes, so the tests set a number and
        // expect the text: protocol hint 2 becomes "hint two". Several entries use the number 0,
        // which is a real value with a text of its own and must not be taken for an attribute that
        // was not given.
        m_design.enum_text("CDB_CDR_PROTOCOL_HINT_ENUM", 2, "hint two");
        m_design.enum_text("CDB_CDR_RATE_MATCH_FIFO_MODE_ENUM", 1, "rate match one");
        m_design.enum_text("CDB_CDR_8B10B_MODE_ENUM", 1, "coding one");
        m_design.enum_text("CDB_CDR_BYTE_ORDERING_MODE_ENUM", 0, "ordering none");
        m_design.enum_text("CDB_CDR_CHANNEL_BONDING_ENUM", 1, "bonding four");
        m_design.enum_text("CDB_CDR_ADAPTIVE_EQUALIZATION_MODE_ENUM", 0, "adaptive off");
        // Two receiver common modes get a text here, but the receiver table test registers a
        // voltage just for the first, so both the translated and the untranslated VCM cell can be
        // checked.
        m_design.enum_text("CDB_CDR_RX_COMMON_MODE_ENUM", 1, "rx vcm one");
        m_design.enum_text("CDB_CDR_RX_COMMON_MODE_ENUM", 2, "rx vcm two");
        m_design.enum_text("CDB_CDR_MODE_ENUM", 0, "protocol zero");
        m_design.enum_text("CDB_CDR_TX_COMMON_MODE_ENUM", 1, "tx vcm one");
        // Atom 1 is the CMU that channels refer to by the last argument of rx() and tx(). Its
        // placement at 40 is the reason the CMU location rows read LOCATION_40 for each channel.
        cmu(1, "top|gxb|cmu");
        m_design.place(1, 40);
    }

    // One receiver (id 10, "rx") and the panel 39 row of the setting.
    CELLS rx_row(const std::string &header) { return panel_row(RPT_PANEL_CII_GX_CDR_RX, header); }
    // Transmitter counterpart of rx_row. The tests that use it build one transmitter with id 20,
    // so the expected row is the header and a single cell.
    CELLS tx_row(const std::string &header) { return panel_row(RPT_PANEL_CII_GX_CDR_TX, header); }
};

// Builds two receivers that differ in most settings and compares the complete panel. Because whole
// tables are compared, a missing, extra or reordered row fails here even when the single-row tests
// further down still pass.
TEST_F(CiiGxDetailTest, ReceiverTableHasOneColumnPerReceiver)
{
    // Source 50 drives buffer 51, and receiver 10 is later clocked from the buffer. The expected
    // source is top|pll_clk, so naming the buffer instead would fail the comparison.
    clock_source(50, "top|pll_clk");
    clock_buffer(51, "top|pll_clk~clkbuf", 50);
    clock_source(52, "top|core_clk");

    // Receiver 10 (column A) is in state-machine mode, with its reference
    // clock through a divider in use and its core clock through a clock
    // buffer; receiver 12 (column B) is not, with an empty alignment pattern
    // and its core clock straight from a logic atom.
    struct SETTING
    {
        // The kind says whether the attribute is an enum, an integer or a flag; a goes to receiver
        // 10 and b to receiver 12. One 64-bit type carries all three kinds, with flags written as
        // 0 and 1.
        HOST_ATTR_KIND_ENUM kind;
        int attribute;
        int64_t a, b;
    };
    // Some pairs are equal on purpose of the rule they exercise: both receivers have run length 40
    // and the same three alignment counts, yet B shows "Off" and dashes because its flags rule
    // them out. The data rate is 2,000,000 divided by the serial clock period: 640 gives 3125 and
    // 800 gives 2500. The two double data flags have opposite values in each receiver, so a Byte
    // Deserializer cell read from the deserializer's flag would be wrong in both columns.
    const std::vector<SETTING> settings = {
        {HOST_ATTR_ENUM, CGA_ENUM_PROTOCOL_HINT, 2, 2},
        {HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, 0, 1},
        {HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 20, 10},
        {HOST_ATTR_UINT, CGA_UINT_SERIAL_CLOCK_PERIOD, 640, 800},
        {HOST_ATTR_BOOL, CGA_BOOL_RUN_LENGTH_ENABLE, 1, 0},
        {HOST_ATTR_UINT, CGA_UINT_RUN_LENGTH, 40, 40},
        {HOST_ATTR_ENUM, CGA_ENUM_RATE_MATCH_FIFO_MODE, 1, 1},
        {HOST_ATTR_BOOL, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, 0, 1},
        {HOST_ATTR_BOOL, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, 1, 1},
        {HOST_ATTR_BOOL, CGA_BOOL_BIT_SLIP_ENABLE, 1, 0},
        {HOST_ATTR_UINT, CGA_UINT_ALIGN_LOSS_SYNC_ERROR_NUM, 4, 4},
        {HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, 16, 16},
        {HOST_ATTR_UINT, CGA_UINT_NUM_ALIGN_CONS_PAT, 3, 3},
        {HOST_ATTR_ENUM, CGA_ENUM_OCT_TYPE, 30, 31},
        {HOST_ATTR_UINT, CGA_UINT_PPMSELECT, 7, 7},
        {HOST_ATTR_ENUM, CGA_ENUM_DEC_8B10B_MODE, 1, 1},
        {HOST_ATTR_BOOL, CGA_BOOL_USE_DOUBLE_DATA_MODE, 1, 0},
        {HOST_ATTR_UINT, CGA_UINT_DESERIALIZATION_FACTOR, 2, 1},
        {HOST_ATTR_UINT, CGA_UINT_CRU_MULTIPLICATION_FACTOR, 25, 20},
        {HOST_ATTR_UINT, CGA_UINT_CRU_DIVISION_FACTOR, 1, 2},
        {HOST_ATTR_UINT, CGA_UINT_CRU_PRE_DIVISION_FACTOR, 1, 1},
        {HOST_ATTR_UINT, CGA_UINT_RX_REFCLK_SEL, 0, 1},
        {HOST_ATTR_ENUM, CGA_ENUM_BYTE_ORDERING_MODE, 0, 0},
        {HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, 1, 1},
        {HOST_ATTR_UINT, CGA_UINT_EQUALIZER_DC_GAIN, 2, 0},
        {HOST_ATTR_ENUM, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE, 0, 0},
        {HOST_ATTR_UINT, CGA_UINT_EQ_MAX_GRADIENT_CONTROL, 3, 0},
        {HOST_ATTR_ENUM, CGA_ENUM_RX_COMMON_MODE, 1, 2},
    };
    // The receivers are created in the order in which their columns are expected, with channel
    // numbers 0 and 1.
    rx(10, "top|gxb|rx_a", 1);
    // A transmitter between them gives no column.
    tx(11, "top|gxb|tx_a", 1);
    rx(12, "top|gxb|rx_b", 1);
    // Both receivers get the same list of attributes, so a difference between the columns comes
    // from a value and not from an attribute that one of them lacks.
    for (const SETTING &setting : settings)
    {
        m_design.attribute(10, setting.kind, setting.attribute, setting.a);
        m_design.attribute(12, setting.kind, setting.attribute, setting.b);
    }
    m_design.attribute_text(10, CGA_STRING_ALIGN_PATTERN, "0101111100");
    m_design.attribute_text(12, CGA_STRING_ALIGN_PATTERN, "");
    // The arguments are controls A, B, C, D and V. The first set matches the row shown as 9; the
    // second differs from the all-zero match in V alone and so has no row.
    set_equalizer(10, 0, 7, 7, 7, 5);
    set_equalizer(12, 0, 0, 0, 0, 1);
    // The reference clock frequency is 1,000,000 divided by the period, with the fraction dropped
    // in the cell: 6400 gives 156.25, shown as 156 MHz, and 8000 gives 125 MHz.
    m_design.cdr_period(10, CUT_CDR_RX_CRUCLK, 6400);
    m_design.cdr_period(12, CUT_CDR_RX_CRUCLK, 8000);
    // The receiver's core clock frequency comes from the CLKOUT period. Receiver 12 is given none,
    // so its cell is "N/A" although its core clock source is known.
    m_design.cdr_period(10, CUT_CDR_RX_CLKOUT, 8000);
    refclk_divider(5, "top|gxb|refclk_div", true);
    // The port index agrees with each receiver's CGA_UINT_RX_REFCLK_SEL: receiver 10 selects input
    // 0, which the divider drives, and receiver 12 selects input 1, which is present but has no
    // driver. That makes the divider row enabled for A and disabled for B.
    m_design.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 0);
    m_design.input(12, RX_REFCLK, 1);
    // Receiver 12 is left without a placement, so its location cell is the unassigned text.
    m_design.place(10, 12);
    // The arguments are the channel, the clock source and an optional buffer between them.
    core_clock(10, 50, 51);
    core_clock(12, 52);
    // The voltage is looked up by the text of the common mode, not by its number, so this relies
    // on the enum texts registered in SetUp.
    m_design.rx_true_vcm("rx vcm one", "0.85 V");

    // Each row below is the header, then receiver 10, then receiver 12.
    EXPECT_EQ(
        panel(RPT_PANEL_CII_GX_CDR_RX),
        expected_table(RDB_CDR_RX_TABLE_NAME,
                       {{RDB_TBLE_HDR_NAME, "top|gxb|rx_a", "top|gxb|rx_b"},
                        {RDB_TBLE_HDR_PROTOCOL_HINT, "hint two", "hint two"},
                        {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
                        {RDB_TBLE_HDR_CHANNEL_WIDTH, "20", "10"},
                        {RDB_TBLE_HDR_DATARATE, mbps("3125"), mbps("2500")},
                        {RDB_TBLE_HDR_RUN_LENGTH, "40", "Off"},
                        {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, "rate match one", "rate match one"},
                        {RDB_TBLE_WORD_ALIGNER_MODE, RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE,
                         RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN},
                        // The turned row ends at the empty pattern of the second channel.
                        {RDB_TBLE_HDR_ALIGN_PATTERN, "0101111100"},
                        {RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM, "4", "-"},
                        {RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA, "16", "-"},
                        {RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT, "3", "-"},
                        {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, RDB_100_OHMS, RDB_120_OHMS},
                        {RDB_TBLE_HDR_PPM_SELECTION, "7", "7"},
                        {RDB_TBLE_8B_10B_MODE, "coding one", "coding one"},
                        {"Byte Deserializer", "On", "Off"},
                        {RDB_DESERIALIZATION_FACTOR, "2", "1"},
                        {RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR, "25", "20"},
                        {RDB_TBLE_HDR_CRU_DIVISION_FACTOR, "1", "2"},
                        {RDB_TBLE_HDR_CRU_PRE_DIVISION_FACTOR, "1", "1"},
                        {RDB_TBLE_HDR_CRU_CLK_FREQ, "156 MHz", "125 MHz"},
                        {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, RDB_ENABLED, RDB_DISABLED},
                        {RDB_TBLE_BYTE_ORDERING_MODE, "ordering none", "ordering none"},
                        {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, "LOCATION_12", RDB_UNASSIGNED},
                        {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_40", "LOCATION_40"},
                        {RDB_TBLE_HDR_CHANNEL_BONDING, "bonding four", "bonding four"},
                        {RDB_TBLE_HDR_EQUALIZER_CTRL, "9", "Indeterminable"},
                        {RDB_TBLE_HDR_EQUALIZER_DC_GAIN, "2", "0"},
                        {RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE, "adaptive off", "adaptive off"},
                        {RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT, "3", "0"},
                        {"Core clock frequency", "125 MHz", "N/A"},
                        // The clock buffer is seen through: its driver is named.
                        {"Core clock source", "top|pll_clk", "top|core_clk"},
                        // A common-mode text without a translation is shown as it is.
                        {"VCM", "0.85 V", "rx vcm two"}}));
}

// Sets one transmitter fully and leaves another nearly bare, so that each row shows a real value
// next to what is printed when the attribute is not given. Apart from the location, which has a
// text for being unassigned, a missing value must read "N/A" and not 0 or "Off".
TEST_F(CiiGxDetailTest, TransmitterTableHasOneColumnPerTransmitter)
{
    clock_source(52, "top|core_clk");
    tx(20, "top|gxb|tx_a", 1);
    set_uint(20, CGA_UINT_CHANNEL_NUM, 0);
    set_uint(20, CGA_UINT_DATA_WIDTH, 20);
    // As for receivers, the rate is 2,000,000 divided by the period: 640 gives 3125.
    m_design.cdr_period(20, CUT_CDR_TX_SERCLK, 640);
    set_enum(20, CGA_ENUM_CDR_MODE, 0);
    // Type 1 stands for termination switched off, so the cell is "Off", while transmitter 22
    // without the attribute gets "N/A".
    set_enum(20, CGA_ENUM_OCT_TYPE, 1);
    set_uint(20, CGA_UINT_VOD_SELECTION, 4);
    set_enum(20, CGA_ENUM_8B10B_MODE, 1);
    set_bool(20, CGA_BOOL_USE_DOUBLE_DATA_MODE, true);
    set_uint(20, CGA_UINT_SERIALIZATION_FACTOR, 2);
    m_design.place(20, 13);
    set_enum(20, CGA_ENUM_CHANNEL_BONDING, 1);
    set_bool(20, CGA_BOOL_ALLOW_POLARITY_INVERSION, true);
    // The symbol swap flag differs from the polarity and bit reversal flags on either side of it,
    // so a cell taken from a neighbouring row's attribute shows up.
    set_bool(20, CGA_BOOL_ENABLE_SYMBOL_SWAP, false);
    set_bool(20, CGA_BOOL_ENABLE_BIT_REVERSAL, true);
    // The pre-tap is inverted and tap 2 is not, so magnitudes 2 and 5 must come out as -2 and 5. A
    // sign taken from the other tap's flag would change both cells.
    set_uint(20, CGA_UINT_PREEMP_PRETAP, 2);
    set_bool(20, CGA_BOOL_PREEMP_PRETAP_INV, true);
    set_uint(20, CGA_UINT_PREEMP_TAP_1, 3);
    set_uint(20, CGA_UINT_PREEMP_TAP_2, 5);
    set_bool(20, CGA_BOOL_PREEMP_TAP_2_INV, false);
    // A transmitter's core clock frequency comes from its CORECLK period, where a receiver uses
    // CLKOUT. A period of 8000 gives 125 MHz.
    m_design.cdr_period(20, CUT_CDR_TX_CORECLK, 8000);
    core_clock(20, 52);
    set_enum(20, CGA_ENUM_TX_COMMON_MODE, 1);
    m_design.tx_true_vcm("tx vcm one", "0.65 V");
    // A receiver with the same transmitter settings gives no column.
    rx(21, "top|gxb|rx_a", 1);
    set_uint(21, CGA_UINT_CHANNEL_NUM, 0);
    // A transmitter the design says little of; its core clock input is unconnected.
    tx(22, "top|gxb|tx_b", 1);
    set_uint(22, CGA_UINT_CHANNEL_NUM, 1);
    // The pre-tap is given without its inversion flag, so its "N/A" comes from the missing flag;
    // the "N/A" of taps 1 and 2 comes from the missing taps themselves.
    set_uint(22, CGA_UINT_PREEMP_PRETAP, 1);
    // This period alone yields 250 MHz in the frequency row, although the same transmitter has no
    // core clock source to name. The two cells are worked out independently.
    m_design.cdr_period(22, CUT_CDR_TX_CORECLK, 4000);

    EXPECT_EQ(
        panel(RPT_PANEL_CII_GX_CDR_TX),
        expected_table(RDB_CDR_TX_TABLE_NAME,
                       {{RDB_TBLE_HDR_NAME, "top|gxb|tx_a", "top|gxb|tx_b"},
                        {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
                        {RDB_TBLE_HDR_CHANNEL_WIDTH, "20", "N/A"},
                        {RDB_TBLE_HDR_DATARATE, mbps("3125"), "N/A"},
                        {RDB_TBLE_HDR_TRANSMIT_PROTOCOL, "protocol zero", "N/A"},
                        {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, "Off", "N/A"},
                        {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, "4", "N/A"},
                        {RDB_USE_8B_10B_MODE, "coding one", "N/A"},
                        {"Byte Serializer", "On", "N/A"},
                        {RDB_SERIALIZATION_FACTOR, "2", "N/A"},
                        {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, "LOCATION_13", RDB_UNASSIGNED},
                        {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_40", "LOCATION_40"},
                        {RDB_TBLE_HDR_CHANNEL_BONDING, "bonding four", "N/A"},
                        {RDB_TBLE_HDR_POLARITY_INVERSION, "On", "N/A"},
                        {RDB_TBLE_HDR_SYMBOL_SWAP, "Off", "N/A"},
                        {RDB_TBLE_HDR_BIT_REVERSAL, "On", "N/A"},
                        // A tap whose inversion flag is not given has no sign to show.
                        {RDB_TBLE_HDR_PREEMPHASIS_PRETAP, "-2", "N/A"},
                        {RDB_TBLE_HDR_PREEMPHASIS_TAP1, "3", "N/A"},
                        {RDB_TBLE_HDR_PREEMPHASIS_TAP2, "5", "N/A"},
                        // An unconnected core clock input: no source, and the
                        // frequency the utility gives.
                        {"Core clock frequency", "125 MHz", "250 MHz"},
                        {"Core clock source", "top|core_clk", "N/A"},
                        {"VCM", "0.65 V", "N/A"}}));
}

// ---- column branches -------------------------------------------------------------

TEST_F(CiiGxDetailTest, OnChipTerminationTexts)
{
    // One receiver and one transmitter serve all the cases without a restart, since each pass
    // overwrites the same attribute on both and leaves nothing behind that could affect the next.
    rx(10, "top|gxb|rx", 1);
    tx(20, "top|gxb|tx", 1);
    // Besides the four known types, 0 and 33 lie just outside them. A value that is given but not
    // known reads "Unknown", which is different from the "N/A" of an attribute that is not given.
    const std::vector<std::pair<int, const char *>> cases = {{1, "Off"},         {30, RDB_100_OHMS},
                                                             {31, RDB_120_OHMS}, {32, RDB_150_OHMS},
                                                             {0, "Unknown"},     {33, "Unknown"}};
    for (const auto &test : cases)
    {
        SCOPED_TRACE(test.first);
        set_enum(10, CGA_ENUM_OCT_TYPE, test.first);
        set_enum(20, CGA_ENUM_OCT_TYPE, test.first);
        EXPECT_EQ(rx_row(RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE),
                  (CELLS{RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, test.second}));
        EXPECT_EQ(tx_row(RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE),
                  (CELLS{RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, test.second}));
    }
}

// The enable flag is looked at before the length, and the length matters just when the flag is on.
TEST_F(CiiGxDetailTest, RunLengthIsOffOrTheLength)
{
    struct RUN_LENGTH_CASE
    {
        int enabled; // -1: not given
        int length;  // -1: not given
        const char *cell;
    };
    // With the flag off the cell is "Off" even when no length is given. With the flag missing, a
    // length of 40 is not enough to show 40, because it is not known to be in use. With the flag
    // on and no length, there is nothing to show but "N/A".
    const std::vector<RUN_LENGTH_CASE> cases = {
        {-1, 40, "N/A"}, {0, 40, "Off"}, {0, -1, "Off"}, {1, 40, "40"}, {1, -1, "N/A"}};
    for (const RUN_LENGTH_CASE &test : cases)
    {
        SCOPED_TRACE(std::to_string(test.enabled) + " " + std::to_string(test.length));
        // The design is rebuilt for each case; otherwise the last one, {1, -1}, would still find
        // the length 40 of the case before it.
        restart();
        rx(10, "top|gxb|rx", 1);
        if (test.enabled >= 0)
            set_bool(10, CGA_BOOL_RUN_LENGTH_ENABLE, test.enabled == 1);
        if (test.length >= 0)
            set_uint(10, CGA_UINT_RUN_LENGTH, test.length);
        EXPECT_EQ(rx_row(RDB_TBLE_HDR_RUN_LENGTH), (CELLS{RDB_TBLE_HDR_RUN_LENGTH, test.cell}));
    }
}

// The word-aligner mode and its three counts by the deserializer's double
// data mode, the state machine and bit slip (-1: the flag is not given).
TEST_F(CiiGxDetailTest, WordAlignerModeDecidesTheAlignmentCounts)
{
    // The three flags are inputs; mode is the expected mode cell and counts holds the expected
    // count cells in the order of count_headers.
    struct ALIGNER_CASE
    {
        int double_data;
        int state_machine;
        int bit_slip;
        const char *mode;
        CELLS counts;
    };
    // Dashes mean that the counts do not apply, "N/A" that it cannot be told whether they do.
    const CELLS shown = {"4", "16", "3"};
    const CELLS dashes = {"-", "-", "-"};
    const CELLS unknown = {"N/A", "N/A", "N/A"};
    // State-machine mode needs double data off and the state machine flag on. Double data on or
    // the state machine flag off is enough to rule it out, even if the other flag is missing, and
    // bit slip then chooses between the two remaining modes. So {1, 0, -1} has an unknown mode but
    // dashes for the counts, while {-1, 1, 1} and {0, -1, 1} leave the state machine undecided and
    // make both mode and counts "N/A".
    const std::vector<ALIGNER_CASE> cases = {
        {0, 1, 1, RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE, shown},
        {1, 1, 1, RDB_CORVANEIIGX_MODE_BIT_SLIP, dashes},
        {0, 0, 0, RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN, dashes},
        {1, -1, 0, RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN, dashes},
        {-1, 0, 1, RDB_CORVANEIIGX_MODE_BIT_SLIP, dashes},
        {1, 0, -1, "N/A", dashes},
        {-1, 1, 1, "N/A", unknown},
        {0, -1, 1, "N/A", unknown},
    };
    const std::vector<const char *> count_headers = {RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM,
                                                     RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA,
                                                     RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT};
    for (const ALIGNER_CASE &test : cases)
    {
        SCOPED_TRACE(std::to_string(test.double_data) + " " + std::to_string(test.state_machine) +
                     " " + std::to_string(test.bit_slip));
        // A fresh design is what makes -1 mean "not given"; without it, a flag from the previous
        // case would remain set.
        restart();
        rx(10, "top|gxb|rx", 1);
        if (test.double_data >= 0)
            set_bool(10, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, test.double_data == 1);
        if (test.state_machine >= 0)
            set_bool(10, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, test.state_machine == 1);
        if (test.bit_slip >= 0)
            set_bool(10, CGA_BOOL_BIT_SLIP_ENABLE, test.bit_slip == 1);
        // The counts are given in every case, so dashes or "N/A" in their rows can come only from
        // the flags.
        set_uint(10, CGA_UINT_ALIGN_LOSS_SYNC_ERROR_NUM, 4);
        set_uint(10, CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, 16);
        set_uint(10, CGA_UINT_NUM_ALIGN_CONS_PAT, 3);
        EXPECT_EQ(rx_row(RDB_TBLE_WORD_ALIGNER_MODE),
                  (CELLS{RDB_TBLE_WORD_ALIGNER_MODE, test.mode}));
        // Headers and expected counts are paired by index, so the two lists must keep the same
        // order and length.
        for (size_t k = 0; k < count_headers.size(); ++k)
            EXPECT_EQ(rx_row(count_headers[k]), (CELLS{count_headers[k], test.counts[k]}));
    }
}

TEST_F(CiiGxDetailTest, PreEmphasisTapsAreNegatedByTheirInversionFlags)
{
    // One tap value is used for all three taps and one flag for both inversions, so pretap and
    // tap2 hold the cells expected from the same input.
    struct TAP_CASE
    {
        int64_t tap;
        int inverted; // -1: not given
        const char *pretap;
        const char *tap2;
    };
    // An inverted 0 stays "0" with no minus sign. The value 4294967295 is the largest 32-bit
    // unsigned number: its negation has to be done in a wider type, as in 32 unsigned bits it
    // would wrap to 1. In the last case the missing flag hides the pre-tap and tap 2, while tap 1
    // still shows 3.
    const std::vector<TAP_CASE> cases = {
        {2, 1, "-2", "-2"},    {2, 0, "2", "2"},
        {0, 1, "0", "0"},      {4294967295LL, 1, "-4294967295", "-4294967295"},
        {3, -1, "N/A", "N/A"},
    };
    for (const TAP_CASE &test : cases)
    {
        SCOPED_TRACE(test.tap);
        restart();
        tx(20, "top|gxb|tx", 1);
        set_uint(20, CGA_UINT_PREEMP_PRETAP, test.tap);
        set_uint(20, CGA_UINT_PREEMP_TAP_1, test.tap);
        set_uint(20, CGA_UINT_PREEMP_TAP_2, test.tap);
        // When the flag is not given, neither inversion attribute is written, which depends on the
        // restart above having dropped those of the earlier cases.
        if (test.inverted >= 0)
        {
            set_bool(20, CGA_BOOL_PREEMP_PRETAP_INV, test.inverted == 1);
            set_bool(20, CGA_BOOL_PREEMP_TAP_2_INV, test.inverted == 1);
        }
        EXPECT_EQ(tx_row(RDB_TBLE_HDR_PREEMPHASIS_PRETAP),
                  (CELLS{RDB_TBLE_HDR_PREEMPHASIS_PRETAP, test.pretap}));
        // The first post-tap has no inversion flag and is never negated.
        EXPECT_EQ(tx_row(RDB_TBLE_HDR_PREEMPHASIS_TAP1),
                  (CELLS{RDB_TBLE_HDR_PREEMPHASIS_TAP1, std::to_string(test.tap)}));
        EXPECT_EQ(tx_row(RDB_TBLE_HDR_PREEMPHASIS_TAP2),
                  (CELLS{RDB_TBLE_HDR_PREEMPHASIS_TAP2, test.tap2}));
    }
}

// ---- equalizer control -----------------------------------------------------------

TEST_F(CiiGxDetailTest, EqualizerControlCell)
{
    struct EQUALIZER_CASE
    {
        std::vector<int64_t> controls; // A, B, C, D, V; fewer: the rest not given
        const char *cell;
    };
    // A set matches a row only if all five controls agree: all zeros give 0, but V changed to 1
    // gives "Indeterminable". The value 4294967295 must likewise match nothing and not be wrapped
    // or cut to a small number that has a row. With V missing there is no complete set to look up,
    // so the cell is "N/A" and not "Indeterminable".
    const std::vector<EQUALIZER_CASE> cases = {
        {{0, 7, 7, 7, 5}, "9"},
        {{7, 7, 7, 7, 7}, "15"},
        {{0, 0, 0, 0, 0}, "0"},
        {{0, 0, 0, 0, 1}, "Indeterminable"},
        // A control above 7 matches no row.
        {{8, 0, 0, 0, 0}, "Indeterminable"},
        {{0, 0, 0, 7, 4294967295LL}, "Indeterminable"},
        {{0, 7, 7, 7}, "N/A"},
    };
    for (const EQUALIZER_CASE &test : cases)
    {
        SCOPED_TRACE(test.cell);
        // Needed for the four-value case, which would otherwise pick up a V left by an earlier
        // one.
        restart();
        rx(10, "top|gxb|rx", 1);
        // This order must match the order of the values in EQUALIZER_CASE. The loop below writes
        // as many controls as the case lists, so a shorter list leaves the last ones unset and a
        // list of more than five would run past the array.
        const int controls[] = {CGA_UINT_EQUALIZER_CTRL_A, CGA_UINT_EQUALIZER_CTRL_B,
                                CGA_UINT_EQUALIZER_CTRL_C, CGA_UINT_EQUALIZER_CTRL_D,
                                CGA_UINT_EQUALIZER_CTRL_V};
        for (size_t k = 0; k < test.controls.size(); ++k)
            set_uint(10, controls[k], test.controls[k]);
        EXPECT_EQ(rx_row(RDB_TBLE_HDR_EQUALIZER_CTRL),
                  (CELLS{RDB_TBLE_HDR_EQUALIZER_CTRL, test.cell}));
    }
}

// Calls the inference directly, which gives access to the row index and to the debug line that the
// panel cell does not show.
TEST_F(CiiGxDetailTest, EqualizerInferenceFindsEachRowAndLogsItsSettings)
{
    rx(10, "top|gxb|rx", 1);
    // The atom is looked up once and used throughout while its attributes are rewritten, so the
    // design must not be restarted within this test.
    const CDB_ATOM_NODE *atom = m_design.netlist().find_atom(10);
    for (int k = 0; k < CII_GX_EQUALIZER_CONTROL_COUNT; ++k)
    {
        const CII_GX_EQUALIZER_CONTROL_ROW &row = CII_GX_EQUALIZER_CONTROL_TABLE[k];
        // Feeding each row's own controls back must return that row's index. This also means that
        // no two rows may hold the same five values: for such a pair the search could give just
        // one of the two indexes, and the other pass would fail.
        set_equalizer(10, row.ctrl_a, row.ctrl_b, row.ctrl_c, row.ctrl_d, row.ctrl_v);
        // Starts at -1 in each pass, so an index left from the row before cannot pass for a
        // result.
        int index = -1;
        EXPECT_TRUE(infer_cii_gx_equalizer_control(cga_current_interface(), atom, index));
        EXPECT_EQ(index, k);
    }

    // Ctrl_C is 9, beyond the highest control value that occurs in the table, so the search must
    // fail.
    set_equalizer(10, 0, 7, 9, 7, 5);
    // The loop above has logged too; clearing here lets the check below ask for exactly one line.
    msg_clear_debug_records();
    int index = -1;
    EXPECT_FALSE(infer_cii_gx_equalizer_control(cga_current_interface(), atom, index));
    EXPECT_EQ(index, -1);
    // The settings are logged even though no row was found, with the values as read, including the
    // 9 that matches nothing.
    EXPECT_EQ(msg_get_debug_texts(),
              std::vector<std::string>{"Corvane II GX GXB RX summary info:  Inferring Equalizer "
                                       "Control value using Ctrl_A=0 Ctrl_B=7 Ctrl_C=9 Ctrl_D=7 "
                                       "Ctrl_V=5"});

    // Nothing to infer from: no line.
    rx(11, "top|gxb|rx_bare", 1);
    // Cleared again, so that an empty log afterwards says something about the bare receiver alone.
    msg_clear_debug_records();
    EXPECT_FALSE(infer_cii_gx_equalizer_control(cga_current_interface(),
                                                m_design.netlist().find_atom(11), index));
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(msg_get_debug_texts().empty());
}

// ---- internal errors --------------------------------------------------------------

TEST_F(CiiGxDetailTest, BrokenCmuAndCoreClockPathsAreInternalErrors)
{
    // One way of breaking the netlist, along with the text of the check that must fail. The same
    // text is expected from both panels, so build has to break the receiver and the transmitter
    // alike.
    struct ERROR_CASE
    {
        const char *name;
        std::function<void()> build; // receiver 10 and transmitter 20
        const char *condition;
    };
    // Each case leaves intact the links that are checked before the one it breaks; otherwise an
    // earlier check would fail and its text would be reported instead.
    const std::vector<ERROR_CASE> cases = {
        {"no CMU input",
         [this]
         {
             // Bare atoms are used here because rx() and tx() would also connect the CMU. The core
             // clock inputs are added by hand, so the CMU input is the one that is missing.
             m_design.atom(10, CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM, {"hssi_rx"});
             m_design.atom(20, CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM, {"hssi_tx"});
             m_design.input(10, CORE_CLOCK_IN, 0);
             m_design.input(20, CORE_CLOCK_IN, 0);
         },
         "channel_iterm != NULL"},
        {"an undriven CMU input",
         [this]
         {
             m_design.atom(10, CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM, {"hssi_rx"});
             m_design.atom(20, CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM, {"hssi_tx"});
             for (uint32_t id : {10u, 20u})
             {
                 // The input exists but is tied to a constant, so it passes the first check and
                 // fails on having no source.
                 m_design.input(id, CMU_CLOCK_IN, 0).set_tie(CDB_ATOM_ITERM::TIE_VCC);
                 m_design.input(id, CORE_CLOCK_IN, 0);
             }
         },
         "channel_iterm->get_source() != NULL"},
        {"a channel of another atom type",
         [this]
         {
             // Types 999 and 998 are neither of the two channel types, and the CMU link is in
             // order, so it is the type check that must stop them.
             channel(10, 999, "hssi_rx", "top|rx", 1);
             channel(20, 998, "hssi_tx", "top|tx", 1);
         },
         "(channel_atom->get_atom_type() == CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM) || "
         "(channel_atom->get_atom_type() == CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM)"},
        {"no core clock input",
         [this]
         {
             // The CMU is connected by hand and no core clock input is added. An input that is
             // absent is an error, whereas one that is present but unconnected is allowed and
             // reads "N/A", as for transmitter 22 in the transmitter table test.
             m_design.atom(10, CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM, {"hssi_rx"});
             m_design.atom(20, CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM, {"hssi_tx"});
             m_design.connect(1, CMU_OUT, 0, 10, CMU_CLOCK_IN, 0);
             m_design.connect(1, CMU_OUT, 0, 20, CMU_CLOCK_IN, 0);
         },
         "iterm != 0"},
        {"a tied core clock input",
         [this]
         {
             rx(10, "top|rx", 1);
             tx(20, "top|tx", 1);
             // A tied input counts as connected, so it is not let through as an unconnected one
             // would be, but it has no output terminal whose atom could be named.
             m_design.input(10, CORE_CLOCK_IN, 0).set_tie(CDB_ATOM_ITERM::TIE_GND);
             m_design.input(20, CORE_CLOCK_IN, 0).set_tie(CDB_ATOM_ITERM::TIE_GND);
         },
         "oterm != 0"},
        {"a clock buffer without its input",
         [this]
         {
             rx(10, "top|rx", 1);
             tx(20, "top|tx", 1);
             // The buffer is created without any input, so following the clock through it fails on
             // the same condition text as a channel without a core clock input. The trace name
             // tells the two cases apart.
             m_design.atom(51, CLKBUF_TYPE, {"clkbuf"});
             core_clock(10, 0, 51);
             core_clock(20, 0, 51);
         },
         "iterm != 0"},
        {"a clock buffer with an unconnected input",
         [this]
         {
             rx(10, "top|rx", 1);
             tx(20, "top|tx", 1);
             m_design.atom(51, CLKBUF_TYPE, {"clkbuf"});
             // An unconnected input is accepted on a channel but not on a clock buffer, where it
             // is an error.
             m_design.input(51, CLKBUF_IN, 0);
             core_clock(10, 0, 51);
             core_clock(20, 0, 51);
         },
         "cdb_is_connected(iterm)"},
        // The buffer's tied input has no atom to name: the same error as a
        // tied core clock input, not a read of a missing driver.
        {"a clock buffer with a tied input",
         [this]
         {
             rx(10, "top|rx", 1);
             tx(20, "top|tx", 1);
             m_design.atom(51, CLKBUF_TYPE, {"clkbuf"});
             m_design.input(51, CLKBUF_IN, 0).set_tie(CDB_ATOM_ITERM::TIE_VCC);
             core_clock(10, 0, 51);
             core_clock(20, 0, 51);
         },
         "oterm != 0"},
    };
    for (const ERROR_CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        // Atoms 10 and 20 are built anew in each case, so the broken ones must be gone first. CMU
        // atom 1 has to be there again afterwards, since the cases connect to it without creating
        // it.
        restart();
        test.build();
        // The two panels are rendered separately, so an error in the receiver panel does not keep
        // the transmitter path from being checked.
        EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CDR_RX); }), test.condition);
        EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CDR_TX); }), test.condition);
    }
    // The null check is reached by calling the function directly, with no design involved.
    EXPECT_EQ(internal_error_text([] { get_cii_gx_channel_cmu_atom(nullptr); }),
              "channel_atom != NULL");
}

// ---- many channels ---------------------------------------------------------------

TEST_F(CiiGxDetailTest, TurnedTableHoldsMoreChannelsThanAPage)
{
    // Has to stay above the number of channels that fit on one page of the transposition, or the
    // test no longer crosses a page boundary.
    const int channels = 45;
    // These must be in the row order of the panel, because the expected rows are built from this
    // list and compared as a whole table.
    const std::vector<const char *> headers = {RDB_TBLE_HDR_NAME,
                                               RDB_TBLE_HDR_CHANNEL_NUMBER,
                                               RDB_TBLE_HDR_CHANNEL_WIDTH,
                                               RDB_TBLE_HDR_DATARATE,
                                               RDB_TBLE_HDR_TRANSMIT_PROTOCOL,
                                               RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE,
                                               RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
                                               RDB_USE_8B_10B_MODE,
                                               "Byte Serializer",
                                               RDB_SERIALIZATION_FACTOR,
                                               RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
                                               RDB_TBLE_HDR_CMU_LOCATION,
                                               RDB_TBLE_HDR_CHANNEL_BONDING,
                                               RDB_TBLE_HDR_POLARITY_INVERSION,
                                               RDB_TBLE_HDR_SYMBOL_SWAP,
                                               RDB_TBLE_HDR_BIT_REVERSAL,
                                               RDB_TBLE_HDR_PREEMPHASIS_PRETAP,
                                               RDB_TBLE_HDR_PREEMPHASIS_TAP1,
                                               RDB_TBLE_HDR_PREEMPHASIS_TAP2,
                                               "Core clock frequency",
                                               "Core clock source",
                                               "VCM"};
    // The expected table is built already turned: each row starts with its header and gains one
    // cell per channel, ending with 46 cells for 45 channels.
    std::vector<CELLS> rows;
    for (const char *header : headers)
        rows.push_back({header});
    for (int k = 0; k < channels; ++k)
    {
        // Ids from 100 up keep clear of the CMU, which is atom 1.
        const uint32_t id = 100 + static_cast<uint32_t>(k);
        tx(id, "top|gxb|tx" + std::to_string(k), 1);
        // Name, number and location are different for each channel, so a column that is lost,
        // repeated or moved at a page boundary changes the result.
        set_uint(id, CGA_UINT_CHANNEL_NUM, k);
        m_design.place(id, 1000 + k);
        for (size_t h = 0; h < headers.size(); ++h)
        {
            // Held as a std::string so that the comparisons below go by content; comparing two
            // const char pointers would compare addresses.
            const std::string header = headers[h];
            // Four rows get a value and the others stay "N/A", since nothing else is set on these
            // transmitters. Those rows must still have a cell for each channel.
            std::string cell = "N/A";
            if (header == RDB_TBLE_HDR_NAME)
                cell = "top|gxb|tx" + std::to_string(k);
            else if (header == RDB_TBLE_HDR_CHANNEL_NUMBER)
                cell = std::to_string(k);
            else if (header == RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION)
                cell = "LOCATION_" + std::to_string(1000 + k);
            else if (header == RDB_TBLE_HDR_CMU_LOCATION)
                cell = "LOCATION_40";
            rows[h].push_back(cell);
        }
    }
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CDR_TX), expected_table(RDB_CDR_TX_TABLE_NAME, rows));
}
} // namespace
} // namespace cii_gx_test
