// The shipped Glimmox sample in a standard run: its receiver, transmitter
// and PLL tables whole, from the design file's atom catalogue, parameter
// values, clusters and the part's attribute table in the device database.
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
#include "tools/design_loader.h"

namespace
{
// One table row as two cells, label then value. Rows without a value still carry an empty second
// cell, so every expected row has the same width.
typedef std::vector<std::string> CELLS;

// The helpers differ in indentation, which is part of the compared text: none for a block's
// heading, four spaces for a member, eight for a member's own rows.
CELLS heading(const std::string &name) { return {name, ""}; }
CELLS member(const std::string &element_name) { return {"    -- " + element_name, ""}; }
// The value is compared as finished text, so units, signs, decimals and leading zeros must match
// exactly.
CELLS leaf(const std::string &label, const std::string &value)
{
    return {"        -- " + label, value};
}
const CELLS HEADER = {"Block Name", "Value"};
// Closes each block, the last one included, so an expected table ends with this row too.
const CELLS BLANK = {"", ""};

// The framework builds a new fixture for each test, so each one loads the sample and runs the
// reports again before reading its tables.
class GmGxbSampleTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The design has to be loaded before the manager runs, since the reports are made from its
        // contents.
        load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/glimmox_gxb.json",
                         m_design);
        // Set ahead of the run so that the reports already see the scratch directory.
        m_design.output_directory(scratch_output_directory());
        // The manager lives only until the end of this function. The tests read the finished
        // tables from the host model's report instead.
        RPT_MANAGER manager(&m_design.facade());
        manager.do_fitter_reports(true);
    }

    // A table that was not made comes back as "none", so the comparison fails with readable text
    // instead of dereferencing a null pointer.
    std::string table(const char *name) const
    {
        const RDB_TABLE_OBJECT *found = find_table(*host_model().report->get_root_folder(), name);
        return found ? table_text(*found) : std::string("none");
    }

    // A member rather than a local of the set-up, so the design outlives the manager that points
    // at its facade and remains while the test body reads the report.
    DESIGN_BUILDER m_design;
};
} // namespace

// Comparing the whole table makes an extra, missing or reordered row fail, which is how a
// parameter that should be hidden is shown to be absent.
TEST_F(GmGxbSampleTest, ReceiverTableWithHiddenAndRelabelledParameters)
{
    // The bit value 0x35 is 53, written as the seven digits 0110101 with its leading zero kept.
    // The second block has no channel, so its deserializer gives the heading and there is no
    // channel location row; its two empty values keep their rows. The last blank row is all that
    // the third deserializer adds.
    EXPECT_EQ(table(RDB_CV_CDR_RX_TABLE_NAME),
              expected_table(RDB_CV_CDR_RX_TABLE_NAME,
                             {HEADER,
                              heading("xcvr|rx0|channel"),
                              {"    -- Channel Location", "LOCATION_1100"},
                              member("Receiver Channel"),
                              leaf("Name", "xcvr|rx0|channel"),
                              leaf("Location", "LOCATION_1100"),
                              leaf("lane_number (Lane)", "0"),
                              leaf("bonded", "false"),
                              member("Receiver Deserializer"),
                              leaf("Name", "xcvr|rx0|deser"),
                              leaf("Location", "LOCATION_1101"),
                              leaf("deser_factor (Deserialization Factor)", "20"),
                              leaf("cdr_mode", "Lock to Data"),
                              leaf("ppm_threshold", "-300"),
                              leaf("eq_bits", "0x35 (0110101)"),
                              member("Receiver Buffer"),
                              leaf("Name", "xcvr|rx0|buffer"),
                              leaf("Location", RDB_UNASSIGNED),
                              BLANK,
                              heading("xcvr|rx1|deser"),
                              member("Receiver Deserializer"),
                              leaf("Name", "xcvr|rx1|deser"),
                              leaf("Location", "LOCATION_1201"),
                              leaf("deser_factor (Deserialization Factor)", "40"),
                              leaf("cdr_mode", "Lock to Reference"),
                              leaf("ppm_threshold", ""),
                              leaf("eq_bits", ""),
                              BLANK,
                              // xcvr|rx2|deser starts no cluster.
                              BLANK}));
}

// A display text belongs to a kind and parameter together: lane_number has none here but shows
// "(Lane)" for the receiver channel, and refclk_freq has one for the first PLL but not for the
// fractional one.
TEST_F(GmGxbSampleTest, TransmitterAndPllTables)
{
    EXPECT_EQ(table(RDB_CV_CDR_TX_TABLE_NAME),
              expected_table(RDB_CV_CDR_TX_TABLE_NAME,
                             {HEADER,
                              heading("xcvr|tx0|channel"),
                              {"    -- Channel Location", "LOCATION_2100"},
                              member("Transmitter Channel"),
                              leaf("Name", "xcvr|tx0|channel"),
                              leaf("Location", "LOCATION_2100"),
                              leaf("lane_number", "0"),
                              member("Transmitter Serializer"),
                              leaf("Name", "xcvr|tx0|ser"),
                              leaf("Location", "LOCATION_2101"),
                              leaf("vod_swing (Output Swing)", "31"),
                              leaf("preemphasis", "-2"),
                              leaf("ser_clock", "5000.00 MHz"),
                              BLANK}));
    // The PLL of both PLL kinds is reported once, as kind 5; its parameter of
    // a type without a query shows "N/A".
    EXPECT_EQ(table(RDB_CV_GXB_CMU_PLL_TABLE_NAME),
              expected_table(RDB_CV_GXB_CMU_PLL_TABLE_NAME,
                             {HEADER,
                              heading("xcvr|pll0"),
                              member("Transceiver PLL"),
                              leaf("Name", "xcvr|pll0"),
                              leaf("Location", "LOCATION_3100"),
                              leaf("refclk_freq (Reference Clock)", "125.00 MHz"),
                              leaf("bandwidth", "N/A"),
                              BLANK,
                              heading("xcvr|fpll0"),
                              member("CMU Fractional PLL"),
                              leaf("Name", "xcvr|fpll0"),
                              leaf("Location", RDB_UNASSIGNED),
                              leaf("refclk_freq", "100.00 MHz"),
                              leaf("fractional_k", "0x0aa (10101010)"),
                              BLANK}));
}
