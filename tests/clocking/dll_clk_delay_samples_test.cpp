// The shipped DLL, DQS, DQ and clock delay control samples: a standard run
// of each gives the same report twice in one process, and shows its panels
// whole: the DLL and DQS Summaries computed from the netlist (with a DQS bus
// read off the routing), the three summaries made of the Fitter's logged rows
// (an entry without fields, entries with more fields than the header), and
// the clock delay control table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/scratch_directory.h"
#include "tests/clocking/dll_logged_headers.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"

namespace
{
// Runs sample designs through the report manager and compares the resulting tables, as text, with
// tables spelled out cell by cell. Each test passes a sample name, the tables to look up and their
// expected texts to one checker, which does two complete runs and compares them. A run loads the
// design into a builder of its own, lets a manager file the reports, then reads them back from the
// shared host model. In the expected tables the first row is the header and the rest are data rows
// in report order.
typedef std::vector<std::string> CELLS;

// Holds copied text rather than pointers into the report tree, so the first result stays
// comparable whatever the second run does to the shared host model.
struct RUN
{
    std::string report;
    // Same order and length as the names asked for, which lets the checker pair tables and
    // expectations by index.
    std::vector<std::string> tables; // the text of each asked table, "none" when absent
};

RUN standard_run(const std::string &name, const std::vector<const char *> &table_names)
{
    // Declared outside the inner block because the manager is handed a pointer to this builder's
    // facade and must not outlive it.
    DESIGN_BUILDER builder;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/" + name + ".json", builder);
    builder.output_directory(scratch_output_directory());
    {
        // The block ends the manager's life before the report is read, so the text shows what is
        // left in the host model once the manager is gone.
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    RUN run;
    const RDB_FOLDER_OBJECT &root = *host_model().report->get_root_folder();
    run.report = report_text(root);
    for (const char *table_name : table_names)
    {
        // A missing table still takes its slot, as "none", so later tables keep their index and
        // the failure shows up as a text difference.
        const RDB_TABLE_OBJECT *table = find_table(root, table_name);
        run.tables.push_back(table ? table_text(*table) : std::string("none"));
    }
    return run;
}

// Both runs of the sample, compared with each other and with the tables.
void check_sample(const std::string &name, const std::vector<const char *> &table_names,
                  const std::vector<std::string> &expected)
{
    SCOPED_TRACE(name);
    const RUN first = standard_run(name, table_names);
    const RUN second = standard_run(name, table_names);
    // Only the first run is checked against the expected cells; equality here and on the next line
    // extends that result to the second.
    EXPECT_EQ(first.report, second.report);
    EXPECT_EQ(first.tables, second.tables);
    // Must stop the function on a mismatch, since the loop below indexes the first run's tables by
    // the length of the expected list.
    ASSERT_EQ(first.tables.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(first.tables[i], expected[i]);
}

} // namespace

TEST(DllClkDelaySamples, ComputedDllAndDqsSummaries)
{
    // The last four columns, the same for both pins: offset control, control latch, edge detection
    // and gated DQS.
    const CELLS dqs_cells = {"On", "Off", "On", "On"};
    // The phase follows from the chain length of the DLL named in the row: dll_b has length 8, so
    // setting 2 gives 2/8 of 360, or 90.00 degrees.
    CELLS dqs0 = {"dqs[0]",     "dqsn[0]~pad",   "PIN_D4",        "10", "0",   "DQS x8 bus",
                  "333.33 MHz", "top|mem|dll_b", "90.00 degrees", "2",  "High"};
    // dll_a has length 12, so setting 1 gives 360/12 = 30.00 degrees.
    CELLS dqsn0 = {"dqsn[0]",    RDB_NONE,        "PIN_D5",        "11", "0",  "DQS x16 bus",
                   "333.33 MHz", "top|mem|dll_a", "30.00 degrees", "1",  "Low"};
    dqs0.insert(dqs0.end(), dqs_cells.begin(), dqs_cells.end());
    dqsn0.insert(dqsn0.end(), dqs_cells.begin(), dqs_cells.end());
    // Rows come sorted by name, and "dqs[0]" precedes "dqsn[0]" because '[' sorts before 'n'. In
    // the DLL table, fast lock goes with 256 cycles and low jitter with 1280, while a dynamic
    // offset mode leaves the static offset not applicable.
    check_sample(
        "dll_dqs_summary", {RDB_DLL_SUMMARY_TABLE_NAME, RDB_DQS_SUMMARY_TABLE_NAME},
        {expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                        {{RDB_TBLHDR_DLL, RDB_TBLHDR_DLL_LOCATION, RDB_TBLHDR_DLL_INPUT_FREQUENCY,
                          RDB_TBLHDR_DLL_PHASE_SHIFT, RDB_TBLHDR_DLL_JITTER_REDUCTION,
                          RDB_TBLHDR_DLL_CYCLES_NEEDED_TO_LOCK, RDB_TBLHDR_DLL_DELAYCTRLOUT_MODE,
                          RDB_TBLHDR_DLL_DELAY_CHAIN_LENGTH, RDB_TBLHDR_DLL_DELAY_BUFFER_MODE,
                          RDB_TBLHDR_DLL_OFFSETCTRLOUT_MODE, RDB_TBLHDR_DLL_STATIC_OFFSET},
                         {"top|mem|dll_a", RDB_NONE, "200.00 MHz", "72", RDB_DLL_FAST_LOCK, "256",
                          "Normal", "12", "Low", "Dynamic", RDB_NOT_APPLICABLE},
                         {"top|mem|dll_b", "13=0,14=5", "333.33 MHz", "90", RDB_DLL_LOW_JITTER,
                          "1280", "Normal", "8", "High", "Static", "4"}}),
         expected_table(
             RDB_DQS_SUMMARY_TABLE_NAME,
             {{RDB_TBLHDR_DQS, RDB_TBLHDR_DQSN, RDB_TBLHDR_DQS_LOCATION, RDB_TBLHDR_DQS_X_LOCATION,
               RDB_TBLHDR_DQS_Y_LOCATION, RDB_TBLHDR_DQS_BUS, RDB_TBLHDR_DQS_INPUT_FREQUENCY,
               RDB_TBLHDR_DQS_DLL, RDB_TBLHDR_DQS_DLL_PHASE_SHIFT,
               RDB_TBLHDR_DQS_DELAY_CHAIN_LENGTH, RDB_TBLHDR_DQS_DELAY_BUFFER_MODE,
               RDB_TBLHDR_DQS_OFFSET_CTRL_ENABLE, RDB_TBLHDR_DQS_CTRL_LATCH_ENABLE,
               RDB_TBLHDR_DQS_EDGE_DETECT_ENABLE, RDB_TBLHDR_DQS_GATED_DQS},
              dqs0,
              dqsn0})});
}

TEST(DllClkDelaySamples, LoggedDllDqsAndDqSummaries)
{
    // The 17 cells both pins share after their name, pin type and width, which makes 20 cells a
    // row.
    const CELLS dqs_fields = {"Bidir",
                              "PIN_D4",
                              "10",
                              "0",
                              "0",
                              "Bottom",
                              "3",
                              "SSTL-15",
                              "top|mem|dll0",
                              "top|mem|dll0~offset0",
                              "333.33 MHz",
                              "90 degrees",
                              "2",
                              "High",
                              "On",
                              "Off",
                              "On"};
    CELLS dqs0 = {"dqs[0]", "DQS", "x8"};
    dqs0.insert(dqs0.end(), dqs_fields.begin(), dqs_fields.end());
    CELLS dqsn0 = {"dqsn[0]", "DQSn", "x8"};
    dqsn0.insert(dqsn0.end(), dqs_fields.begin(), dqs_fields.end());
    // Indexes count the three leading cells: 3 is "Bidir", 4 the pin location and 5 the X
    // coordinate, so these edits must follow the insertion above.
    dqsn0[4] = "PIN_D5";
    dqsn0[5] = "11";
    dqsn0.insert(dqsn0.end(), {"extra", "fields"});
    // Logged cells are expected word for word, hence "90 degrees" here against "90.00 degrees" in
    // the computed table. An empty entry keeps its place as an empty row, and short or long rows
    // are neither padded nor cut.
    check_sample(
        "dll_dqs_logged",
        {RDB_DLL_SUMMARY_TABLE_NAME, RDB_DQS_SUMMARY_TABLE_NAME, RDB_DQ_SUMMARY_TABLE_NAME},
        {expected_table(RDB_DLL_SUMMARY_TABLE_NAME,
                        {DLL_LOG_HEADER,
                         {"top|mem|dll0", "DLL_X0_Y20", "333.33 MHz", "Low Jitter", "1280",
                          "Normal", "8", "High", "top|mem|dll0~offset0", "DLLOFFSETCTRL_X0_Y21",
                          "On", "4", "top|mem|dll0~offset1", "DLLOFFSETCTRL_X0_Y22", "Off", "0"},
                         {},
                         {"top|mem|dll1", "DLL_X60_Y20"}}),
         expected_table(RDB_DQS_SUMMARY_TABLE_NAME, {DQS_LOG_HEADER, dqs0, dqsn0}),
         expected_table(
             RDB_DQ_SUMMARY_TABLE_NAME,
             {DQ_LOG_HEADER,
              {"dq[0]", "DQ", "x8", "Bidir", "PIN_E4", "12", "0", "1", "Bottom", "3", "SSTL-15",
               "top|mem|dll0", "top|mem|dll0~offset0"},
              {},
              {"dq[1]", "DQ", "x8", "Bidir", "PIN_E5", "13", "0", "0", "Bottom", "3", "SSTL-15",
               "top|mem|dll0", "top|mem|dll0~offset0", "deskewed", "4 taps"}})});
}

TEST(DllClkDelaySamples, ClockDelayControlTable)
{
    // The rows cover a placed block with setting 0, an unplaced one whose mode is unknown and
    // whose setting reads "N/A", and an unplaced dynamic one with setting 7. A setting of 0 is
    // thus shown as a value, distinct from having none.
    check_sample("clk_delay_ctrl", {RDB_CLK_DELAY_CTRL_TABLE_NAME},
                 {expected_table(RDB_CLK_DELAY_CTRL_TABLE_NAME,
                                 {{RDB_TBLE_HDR_NAME, RDB_TBLHDR_CLK_DELAY_CTRL_SOURCE_IO,
                                   RDB_TBLHDR_CLK_DELAY_CTRL_LOCATION,
                                   RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_MODE,
                                   RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_SETTING},
                                  {"top|cdc0~clkout", "clk_in", "LOCATION_2097152", "Static", "0"},
                                  {"top|cdc1", "clk_in", RDB_UNASSIGNED, RDB_UNKNOWN, "N/A"},
                                  {"top|cdc2", "ref_in", RDB_UNASSIGNED, "Dynamic", "7"}})});
}
