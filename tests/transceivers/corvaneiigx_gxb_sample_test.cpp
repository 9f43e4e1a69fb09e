// The shipped Corvane II GX sample in a standard run: its six transceiver
// tables whole, from the periods and common-mode texts of the design file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"
#include "tests/transceivers/corvaneiigx_gxb_fixture.h"
#include "tools/design_loader.h"

namespace cii_gx_test
{
namespace
{
// Each test loads the sample design file into m_design, runs the fitter reports once and compares
// whole tables with literal expected text. gtest builds a new fixture for each test, so SetUp
// repeats the load and the report run every time. The order matters: the design is loaded first,
// the reports are made from it, and only then can table() find anything. The tests read the
// finished tables from the report tree of the host model, not from the manager that made them.
class CiiGxSampleTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The directory macro is wrapped in a std::string because two character literals cannot be
        // joined with +.
        load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/corvane_ii_gx.json",
                         m_design);
        // The output directory is set before the report run below, while the reports have yet to
        // be made.
        m_design.output_directory(scratch_output_directory());
        // The manager is local and ends with SetUp. What the tests look at afterwards has to be in
        // the host model's report by then.
        RPT_MANAGER manager(&m_design.facade());
        manager.do_fitter_reports(true);
    }

    // Gives "none" when no table of that name is in the tree, so a missing table shows up as a
    // readable text mismatch instead of a null dereference. The root folder is dereferenced on the
    // way, so this is for use after SetUp.
    std::string table(const char *name) const
    {
        const RDB_TABLE_OBJECT *found = find_table(*host_model().report->get_root_folder(), name);
        return found ? table_text(*found) : std::string("none");
    }

    // A member rather than a local of SetUp, since the manager is given the address of its facade
    // and the design has to last through the run.
    DESIGN_BUILDER m_design;
};

TEST_F(CiiGxSampleTest, SummariesAndCmuTables)
{
    // A rate is the inverse of half the serial clock period: a period of 640 ps halves to 320 ps,
    // and 1000000 / 320 is 3125, while 800 ps gives 2500. The comparison covers title, header, row
    // order and cells together, so a new column breaks it even if the values stay the same.
    EXPECT_EQ(
        table(RDB_CDR_RX_SUMMARY_TABLE_NAME),
        expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                       {RX_SUMMARY_HEADER,
                        {"top|gxb|rx0", "125 MHz", RDB_ENABLED, mbps("3125"), "LOCATION_12"},
                        {"top|gxb|rx1", "100 MHz", RDB_DISABLED, mbps("2500"), "LOCATION_14"}}));
    // The transmitters carry the same two rates as the receivers but sit at the odd locations 13
    // and 15, which shows a mix-up between the two kinds of channel.
    EXPECT_EQ(table(RDB_CDR_TX_SUMMARY_TABLE_NAME),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {TX_SUMMARY_HEADER,
                              {"top|gxb|tx0", mbps("3125"), "LOCATION_13"},
                              {"top|gxb|tx1", mbps("2500"), "LOCATION_15"}}));
    // The built-in texts of PLL type 0 and VCO range 2.
    EXPECT_EQ(table(RDB_GXB_CMU_PLL_TABLE_NAME),
              expected_table(RDB_GXB_CMU_PLL_TABLE_NAME,
                             {CMU_PLL_HEADER,
                              {"top|gxb|cmu_pll0", "3125 MHz", "125 MHz", "25", "1", RDB_ENABLED,
                               "Auto", "High", "LOCATION_40"}}));
    // Frequencies are printed in whole MHz, so "78 MHz" can stand for a fraction: a period of
    // 12800 ps would be 78.125 MHz. The three switches at the end are separate settings, and only
    // the first is on here.
    EXPECT_EQ(table(RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME),
              expected_table(RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME,
                             {CMU_CLOCK_DIVIDER_HEADER,
                              {"top|gxb|cmu_div0", "125 MHz", "78 MHz", "4", "On", "Off", "Off",
                               "LOCATION_41"}}));
}

// The detail tables are turned round against the summaries: each row is a property and each
// channel has a column.
TEST_F(CiiGxSampleTest, TransmitterDetailTable)
{
    // The two channels differ in most rows, so swapped columns would be noticed. Protocol, CMU
    // location, bonding and bit reversal are equal for both, and a swap there would not show. The
    // last column also covers a channel without core clock data, which reads "N/A" in both core
    // clock rows.
    EXPECT_EQ(
        table(RDB_CDR_TX_TABLE_NAME),
        expected_table(RDB_CDR_TX_TABLE_NAME,
                       {{RDB_TBLE_HDR_NAME, "top|gxb|tx0", "top|gxb|tx1"},
                        {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
                        {RDB_TBLE_HDR_CHANNEL_WIDTH, "20", "10"},
                        {RDB_TBLE_HDR_DATARATE, mbps("3125"), mbps("2500")},
                        {RDB_TBLE_HDR_TRANSMIT_PROTOCOL, "Receiver and transmitter",
                         "Receiver and transmitter"},
                        {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, RDB_150_OHMS, RDB_120_OHMS},
                        {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, "4", "2"},
                        {RDB_USE_8B_10B_MODE, "Normal", "None"},
                        {"Byte Serializer", "On", "Off"},
                        {RDB_SERIALIZATION_FACTOR, "2", "1"},
                        {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, "LOCATION_13", "LOCATION_15"},
                        {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_40", "LOCATION_40"},
                        {RDB_TBLE_HDR_CHANNEL_BONDING, "x4", "x4"},
                        {RDB_TBLE_HDR_POLARITY_INVERSION, "Off", "On"},
                        {RDB_TBLE_HDR_SYMBOL_SWAP, "Off", "On"},
                        {RDB_TBLE_HDR_BIT_REVERSAL, "Off", "Off"},
                        {RDB_TBLE_HDR_PREEMPHASIS_PRETAP, "-2", "0"},
                        {RDB_TBLE_HDR_PREEMPHASIS_TAP1, "3", "0"},
                        {RDB_TBLE_HDR_PREEMPHASIS_TAP2, "1", "-2"},
                        {"Core clock frequency", "78 MHz", "N/A"},
                        {"Core clock source", "top|core_clk", "N/A"},
                        {"VCM", "0.6 V", "1.2 V"}}));
}

TEST_F(CiiGxSampleTest, ReceiverDetailTable)
{
    // The second receiver covers the texts that replace a number: "-" in the three alignment count
    // rows, where its word aligner is in bit-slip mode, "Off" for run length and termination, and
    // "Indeterminable" for the equalizer. Both receivers name the same core clock source yet show
    // 78 MHz and 125 MHz, so the frequency cannot be worked out from the source name. Clock
    // frequency, divider and rate repeat the cells of the receiver summary and have to change
    // together with them.
    EXPECT_EQ(
        table(RDB_CDR_RX_TABLE_NAME),
        expected_table(RDB_CDR_RX_TABLE_NAME,
                       {{RDB_TBLE_HDR_NAME, "top|gxb|rx0", "top|gxb|rx1"},
                        {RDB_TBLE_HDR_PROTOCOL_HINT, "Basic", "Basic"},
                        {RDB_TBLE_HDR_CHANNEL_NUMBER, "0", "1"},
                        {RDB_TBLE_HDR_CHANNEL_WIDTH, "20", "10"},
                        {RDB_TBLE_HDR_DATARATE, mbps("3125"), mbps("2500")},
                        {RDB_TBLE_HDR_RUN_LENGTH, "40", "Off"},
                        {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, "Normal", "None"},
                        {RDB_TBLE_WORD_ALIGNER_MODE, RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE,
                         RDB_CORVANEIIGX_MODE_BIT_SLIP},
                        {RDB_TBLE_HDR_ALIGN_PATTERN, "0101111100", "1100000101"},
                        {RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM, "4", "-"},
                        {RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA, "16", "-"},
                        {RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT, "3", "-"},
                        {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, RDB_100_OHMS, "Off"},
                        {RDB_TBLE_HDR_PPM_SELECTION, "7", "7"},
                        {RDB_TBLE_8B_10B_MODE, "Normal", "None"},
                        {"Byte Deserializer", "On", "Off"},
                        {RDB_DESERIALIZATION_FACTOR, "2", "1"},
                        {RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR, "25", "20"},
                        {RDB_TBLE_HDR_CRU_DIVISION_FACTOR, "1", "1"},
                        {RDB_TBLE_HDR_CRU_PRE_DIVISION_FACTOR, "1", "1"},
                        {RDB_TBLE_HDR_CRU_CLK_FREQ, "125 MHz", "100 MHz"},
                        {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, RDB_ENABLED, RDB_DISABLED},
                        {RDB_TBLE_BYTE_ORDERING_MODE, "None", "None"},
                        {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, "LOCATION_12", "LOCATION_14"},
                        {RDB_TBLE_HDR_CMU_LOCATION, "LOCATION_40", "LOCATION_40"},
                        {RDB_TBLE_HDR_CHANNEL_BONDING, "x4", "x4"},
                        {RDB_TBLE_HDR_EQUALIZER_CTRL, "9", "Indeterminable"},
                        {RDB_TBLE_HDR_EQUALIZER_DC_GAIN, "2", "0"},
                        {RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE, "Off", "Once"},
                        {RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT, "3", "0"},
                        {"Core clock frequency", "78 MHz", "125 MHz"},
                        {"Core clock source", "top|core_clk", "top|core_clk"},
                        {"VCM", "0.85 V", "1.1 V"}}));
}
} // namespace
} // namespace cii_gx_test
