// The shipped Corvane V transceiver sample in a standard run: its property
// tables are filed in the transceiver folder of the Fitter section, with the
// blocks the design file's channels and PLLs make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"
#include "tests/transceivers/corvanev_gxb_fixture.h"
#include "tools/design_loader.h"

namespace cv_gxb_test
{
namespace
{
// Google Test builds a new fixture for each test, so the design is loaded and the reports are run
// again every time, and no test depends on another. SetUp does all the work; the tests just read
// the result, fetching a table with gxb_table, cutting one channel or PLL out of it with block_of,
// and comparing texts. Short searches check chosen rows, while whole-block comparisons also catch
// extra, missing or reordered rows.
class CvGxbSampleTest : public testing::Test
{
  protected:
    // The order matters: the design has to be loaded and the output directory set before the
    // manager runs the reports on them.
    void SetUp() override
    {
        load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/corvane_v_gxb.json",
                         m_design);
        m_design.output_directory(scratch_output_directory());
        // The manager ends with SetUp. The tests therefore reach the filed tables through the host
        // model's report, not through the manager.
        RPT_MANAGER manager(&m_design.facade());
        manager.do_fitter_reports(true);
    }

    // The table of that name in the transceiver folder; null when none is there.
    static const RDB_TABLE_OBJECT *gxb_table(const char *name)
    {
        // The search starts below the root, whose own name is not compared. A missing folder and a
        // missing table both give null, so callers assert the pointer before they use it.
        const RDB_FOLDER_OBJECT *gxb = find_folder(*host_model().report->get_root_folder());
        return gxb ? find_table(*gxb, name) : nullptr;
    }

    // The rows of the table from the first whose label is the text to the
    // end of its block (its blank row).
    static ROWS block_of(const RDB_TABLE_OBJECT &table, const std::string &label)
    {
        // An empty result doubles as the "not started yet" state of the loop below, and is also
        // what the caller gets when no row has the label.
        ROWS rows;
        for (int row = 0; row < table.get_number_of_rows(); ++row)
        {
            CELLS cells = row_texts(table, row);
            // The label is compared only until the first row is taken; after that every row
            // belongs to the block, whatever its label. The match is exact, so "rx_serial_data[0]"
            // does not stop at "rx_serial_data_b[0]". With repeated labels the first one wins.
            if (rows.empty() && cells[0] != label)
                continue;
            rows.push_back(cells);
            // The blank row is stored before the loop stops, so it is part of the block. The
            // expected lists end in BLANK for that reason, and the count of trailing rows in the
            // transmitter test includes it.
            if (cells == BLANK)
                break;
        }
        return rows;
    }

    // A member rather than a local of SetUp, because the manager is given a pointer to its facade
    // and the design stays alive for the whole test this way.
    DESIGN_BUILDER m_design;

  private:
    // Depth-first search: a subfolder's name is checked before its contents, and the first match
    // ends the search. Null means that nothing below this folder matched, and the caller's loop
    // then goes on with the next sibling.
    static const RDB_FOLDER_OBJECT *find_folder(const RDB_FOLDER_OBJECT &folder)
    {
        for (int i = 0; i < folder.get_number_of_objects(); ++i)
        {
            const RDB_FOLDER_OBJECT *sub =
                folder.get_object(i)->dynamic_cast_to_RDB_FOLDER_OBJECT();
            // A folder holds other objects as well, such as tables; the cast gives null for these
            // and they are passed over.
            if (!sub)
                continue;
            if (sub->get_name() == RDB_GXB_REPORT_FOLDER_NAME)
                return sub;
            if (const RDB_FOLDER_OBJECT *found = find_folder(*sub))
                return found;
        }
        return nullptr;
    }
};

TEST_F(CvGxbSampleTest, ReceiverTableShowsEveryChannelOfTheDesign)
{
    const RDB_TABLE_OBJECT *table = gxb_table(RDB_CV_CDR_RX_TABLE_NAME);
    ASSERT_NE(table, nullptr);
    // The 8G channel runs the third-generation protocol with a high bandwidth.
    const ROWS first = block_of(*table, "rx_serial_data[0]");
    // If the label were absent the block would be empty and these searches would fail. The loop
    // over the same rows further down, which checks that names are missing, thus cannot pass
    // unnoticed for lack of rows.
    for (const CELLS &row :
         {CELLS{at(2, "Data Rate"), "Gen 3 ..."}, CELLS{at(2, "Protocol"), "Bus Gen3"},
          CELLS{at(2, "PLL Bandwidth Type"), "High"},
          CELLS{at(2, "PLL Bandwidth Range"), "4 to 8 MHz"}})
        EXPECT_NE(std::find(first.begin(), first.end(), row), first.end()) << row[0];
    // Disabled hip mode and deskew leave their rows out.
    for (const char *name : {"Hip Mode", "Deskew Mode"})
        for (const CELLS &row : first)
            EXPECT_NE(row[0], at(2, name));
    // Compared as a whole, this second-kind block also proves what is left out: it goes from the
    // buffer straight to the PLL, with no interface, PPM detector or PCS rows.
    EXPECT_EQ(block_of(*table, "rx_serial_data_b[0]"),
              (ROWS{{"rx_serial_data_b[0]", ""},
                    {at(1, "Receiver Channel Location"), "LOCATION_1022"},
                    {at(1, "Receiver Deserializer"), ""},
                    {at(2, "Name"), "top|xcvr_b|ch0|rx_deser"},
                    {at(2, "Receiver Deserializer Location"), "LOCATION_1020"},
                    {at(2, "Data Rate"), "5000.00 Mbps"},
                    {at(1, "Receiver Buffer"), ""},
                    {at(2, "Name"), "top|xcvr_b|ch0|rx_buf"},
                    {at(2, "Receiver Buffer Location"), "LOCATION_1021"},
                    {at(2, "Termination"), "100 Ohms"},
                    {at(1, "Receiver PLL"), ""},
                    {at(2, "Name"), "top|xcvr_b|ch0|cdr_pll"},
                    {at(2, "PLL Location"), "LOCATION_1023"},
                    {at(2, "PLL Type"), "CDR PLL"},
                    {at(2, "PLL Bandwidth Type"), "N/A"},
                    {at(2, "PLL Bandwidth Range"), "N/A"},
                    {at(2, "Reference Clock Frequency"), "125.000000 MHz"},
                    {at(2, "Output Clock Frequency"), "N/A"},
                    {at(2, "M Counter"), "20"},
                    {at(2, "PD L Counter"), "2"},
                    {at(2, "PFD L Counter"), "2"},
                    {at(2, "Reference Clock Divider"), "1"},
                    {at(2, "Reverse Serial Loopback"), "Off"},
                    BLANK}));
    // The table ends with the last channel's blank row.
    EXPECT_EQ(row_texts(*table, table->get_number_of_rows() - 1), BLANK);
}
TEST_F(CvGxbSampleTest, TransmitterTableShowsTheBondingGroupAndBothKinds)
{
    const RDB_TABLE_OBJECT *table = gxb_table(RDB_CV_CDR_TX_TABLE_NAME);
    ASSERT_NE(table, nullptr);
    const ROWS master = block_of(*table, "tx_serial_data[0]");
    const ROWS slave = block_of(*table, "tx_serial_data[1]");
    // The two channels have to agree. The master calls its central divider "Self" and counts 1
    // channel fed, which is channel 1; channel 1 in turn names the master's divider,
    // top|xcvr|ch0|tx_cgb.
    for (const CELLS &row : {CELLS{at(2, "Data Rate"), "Gen 3 ..."},
                             CELLS{at(3, "Clock Divider Type"), "Master/Slave"},
                             CELLS{at(4, "Number of channels fed via x6 up network"), "1"},
                             CELLS{at(4, "Central Clock Divider"), "Self"}})
        EXPECT_NE(std::find(master.begin(), master.end(), row), master.end()) << row[0];
    for (const CELLS &row : {CELLS{at(3, "Clock Divider Type"), "Slave"},
                             CELLS{at(4, "Central Clock Divider"), "top|xcvr|ch0|tx_cgb"}})
        EXPECT_NE(std::find(slave.begin(), slave.end(), row), slave.end()) << row[0];
    // Both list the master's PLLs in the order of its inputs, not those of
    // channel 1's own divider.
    for (const ROWS *block : {&master, &slave})
    {
        // Thirteen rows are two PLL sections of 6 (a heading and 5 properties) plus the closing
        // blank row: 2 * 6 + 1. A new row in the PLL section changes this number.
        ROWS plls(block->end() - 13, block->end());
        EXPECT_EQ(plls, (ROWS{{at(1, "Transmitter PLL"), ""},
                              {at(2, "Name"), "top|xcvr|tx_cmu_pll"},
                              {at(2, "PLL Location"), "LOCATION_2050"},
                              {at(2, "PLL Type"), "CMU PLL"},
                              {at(2, "PLL Bandwidth Type"), "Auto (Medium)"},
                              {at(2, "PLL Bandwidth Range"), "N/A"},
                              {at(1, "Transmitter PLL"), ""},
                              {at(2, "Name"), "top|xcvr|atx_pll"},
                              {at(2, "PLL Location"), "LOCATION_2052"},
                              {at(2, "PLL Type"), "LC PLL"},
                              {at(2, "PLL Bandwidth Type"), "Auto (Low)"},
                              {at(2, "PLL Bandwidth Range"), "N/A"},
                              BLANK}));
    }
    // The bypassed scrambler of the 10G channel ends its PCS rows.
    const auto bypass =
        std::find(slave.begin(), slave.end(), CELLS{at(2, "Scrm Bbypass Mode"), "scrm_bypass_en"});
    // This has to stop the test, since the next line reads the row after the one found. That row
    // being the PLL heading shows that no PCS row follows the scrambler's.
    ASSERT_NE(bypass, slave.end());
    EXPECT_EQ((*(bypass + 1))[0], at(1, "Transmitter PLL"));

    // The PLL type text depends on the channel kind: atx_pll reads "LC PLL" in the first kind's
    // blocks above and "ATX PLL" here.
    EXPECT_EQ(block_of(*table, "tx_serial_data_b[0]"),
              (ROWS{{"tx_serial_data_b[0]", ""},
                    {at(1, "Transmitter Channel Location"), "LOCATION_2062"},
                    {at(1, "Transmitter Serializer"), ""},
                    {at(2, "Name"), "top|xcvr_b|ch0|tx_ser"},
                    {at(2, "Transmitter Serializer Location"), "LOCATION_2060"},
                    {at(2, "Data Rate"), "5000.00 Mbps"},
                    {at(1, "Transmitter Buffer"), ""},
                    {at(2, "Name"), "top|xcvr_b|ch0|tx_buf"},
                    {at(2, "Transmitter Buffer Location"), "LOCATION_2061"},
                    {at(2, "Termination"), "100 Ohms"},
                    {at(1, "Transmitter PLL"), ""},
                    {at(2, "Name"), "top|xcvr_b|atx_pll"},
                    {at(2, "PLL Location"), "LOCATION_2064"},
                    {at(2, "PLL Type"), "ATX PLL"},
                    {at(2, "PLL Bandwidth Type"), "Auto (Low)"},
                    {at(2, "PLL Bandwidth Range"), "N/A"},
                    BLANK}));
    // The last block has no channel head, so it starts with "Transmitter Serializer", a label that
    // earlier blocks contain too, and block_of would stop at one of those. It is read from the end
    // instead: its 6 rows plus the blank row before them, which proves that no head or location
    // row precedes the serializer.
    const int rows = table->get_number_of_rows();
    ROWS last;
    for (int row = rows - 7; row < rows; ++row)
        last.push_back(row_texts(*table, row));
    EXPECT_EQ(last, (ROWS{BLANK,
                          {at(1, "Transmitter Serializer"), ""},
                          {at(2, "Name"), "top|xcvr_b|ch1|tx_ser"},
                          {at(2, "Transmitter Serializer Location"), "LOCATION_2070"},
                          {at(1, "Transmitter PLL"), ""},
                          {at(2, "PLL Type"), "External PLL"},
                          BLANK}));
}
TEST_F(CvGxbSampleTest, PllTableShowsTheTransmitterPllsWithTheirDividers)
{
    const RDB_TABLE_OBJECT *table = gxb_table(RDB_CV_GXB_CMU_PLL_TABLE_NAME);
    ASSERT_NE(table, nullptr);
    // The receivers' CMU PLLs have no block: the transmitter CMU PLL comes first.
    EXPECT_EQ(row_texts(*table, 1), (CELLS{"top|xcvr|tx_cmu_pll", ""}));
    const ROWS cmu = block_of(*table, "top|xcvr|tx_cmu_pll");
    const ROWS atx = block_of(*table, "top|xcvr|atx_pll");
    EXPECT_NE(std::find(cmu.begin(), cmu.end(),
                        CELLS{at(1, "Reference Clock Select Source"), "Global clock"}),
              cmu.end());
    // Each PLL's dividers: the CMU PLL feeds both, the ATX PLL the master.
    auto dividers = [](const ROWS &block)
    {
        // Calling rfind with position 0 tests for a prefix. The level 2 prefix picks the divider
        // rows and passes over the block's first row, which also begins with "top|" but has no
        // level.
        std::vector<std::string> names;
        for (const CELLS &row : block)
            if (row[0].rfind(at(2, "top|"), 0) == 0)
                names.push_back(row[0]);
        return names;
    };
    EXPECT_EQ(dividers(cmu), (std::vector<std::string>{at(2, "top|xcvr|ch0|tx_cgb"),
                                                       at(2, "top|xcvr|ch1|tx_cgb")}));
    // Channel 1 is absent here although its transmitter block lists the ATX PLL: there it shows
    // the master's PLLs, while this list names the dividers the PLL itself feeds.
    EXPECT_EQ(dividers(atx), (std::vector<std::string>{at(2, "top|xcvr|ch0|tx_cgb")}));
    // The second kind's ATX PLL feeds no divider; its reference clock comes
    // from a receiver.
    EXPECT_EQ(block_of(*table, "top|xcvr_b|atx_pll"),
              (ROWS{{"top|xcvr_b|atx_pll", ""},
                    {at(1, "PLL Type"), "ATX PLL"},
                    {at(1, "PLL Location"), "LOCATION_2064"},
                    {at(1, "PLL Bandwidth"), "Auto (Low)"},
                    {at(1, "Reference Clock Frequency"), "125.000000 MHz"},
                    {at(1, "Reference Clock Sourced by"), "RX Data Pin"},
                    {at(1, "Output Clock Frequency"), "5000.000000 MHz"},
                    {at(1, "L Counter"), "2"},
                    {at(1, "Voltage Controlled Oscillator (VCO) Select ion"), "High range"},
                    {at(1, "M Counter"), "40"},
                    {at(1, "Reference Clock Divider"), "1"},
                    {at(1, "Reference Clock Selection"), "Receiver iqclk"},
                    BLANK}));
}
} // namespace
} // namespace cv_gxb_test
