// The shipped PLL samples: a standard run of each gives the same report twice
// in one process, and its PLL Summary shows what the sample is made for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"

namespace
{
std::string sample_path(const std::string &name)
{
    return std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/" + name + ".json";
}

// The rows of the turned PLL Summary: the property name, then one text per PLL.
using ROWS = std::vector<std::vector<std::string>>;

struct RUN
{
    std::string report;
    ROWS summary; // empty without the table
    ROWS usage;
};

RUN standard_run(const std::string &path)
{
    DESIGN_BUILDER builder;
    load_design_file(path, builder);
    builder.output_directory(scratch_output_directory());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    RUN run;
    const RDB_FOLDER_OBJECT &root = *host_model().report->get_root_folder();
    run.report = report_text(root);
    if (const RDB_TABLE_OBJECT *table = find_table(root, RDB_PLL_SUMMARY_TABLE_NAME))
        for (int row = 0; row < table->get_number_of_rows(); ++row)
            run.summary.push_back(row_texts(*table, row));
    if (const RDB_TABLE_OBJECT *table = find_table(root, RDB_PLL_USAGE_TABLE_NAME))
        for (int row = 0; row < table->get_number_of_rows(); ++row)
            run.usage.push_back(row_texts(*table, row));
    return run;
}

// The texts of the property row with that name, after the name; none when absent.
std::vector<std::string> property(const ROWS &rows, const std::string &name)
{
    for (const std::vector<std::string> &row : rows)
        if (!row.empty() && row[0] == name)
            return std::vector<std::string>(row.begin() + 1, row.end());
    return {};
}

const char *const MISMATCH = " (mismatches detected between MIF file settings and PLL settings)";
} // namespace

TEST(PllSamples, StandardRunsGiveTheSameReportTwice)
{
    for (const char *name :
         {"pll_summary_general", "pll_maskel", "pll_sclkout_cascade", "pll_no_bandwidth"})
    {
        SCOPED_TRACE(name);
        const RUN first = standard_run(sample_path(name));
        const RUN second = standard_run(sample_path(name));
        EXPECT_EQ(first.report, second.report);
        EXPECT_EQ(first.summary, second.summary);
        EXPECT_EQ(first.usage, second.usage);
        ASSERT_FALSE(first.summary.empty());
        EXPECT_GT(first.usage.size(), 1u);
        EXPECT_NE(first.report.find(RDB_PLL_SUMMARY_TABLE_NAME), std::string::npos);
    }
}

// Two admitted PLLs in netlist order (the third has M = 0); the log marks the
// first one's MIF file and gives both their compensated inputs.
TEST(PllSamples, GeneralSampleShowsTheLogAndTypeZeroProperties)
{
    const ROWS rows = standard_run(sample_path("pll_summary_general")).summary;
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{RDB_NAME, "top|pll_main", "top|pll_aux"}));
    EXPECT_EQ(property(rows, RDB_SCAN_CHAIN_MIF_FILE),
              (std::vector<std::string>{std::string("pll_main.mif") + MISMATCH, RDB_NONE}));
    EXPECT_EQ(property(rows, RDB_COMPENSATED_INPUTS),
              (std::vector<std::string>{"refclk0,refclk1,fbclk", "refclk0"}));
    // Spread spectrum needs PLL type 0 and an SS counter.
    EXPECT_EQ(property(rows, RDB_SS_COUNTER), (std::vector<std::string>{"5", RDB_NONE}));
    // The Maskel bandwidth: 1 600 000 and 3 000 000 ps go to 630 and 330 KHz.
    EXPECT_EQ(property(rows, RDB_BANDWIDTH), (std::vector<std::string>{"630 KHz", "330 KHz"}));
}

TEST(PllSamples, MaskelSampleShowsTypeOneProperties)
{
    const ROWS rows = standard_run(sample_path("pll_maskel")).summary;
    EXPECT_EQ(property(rows, RDB_BANDWIDTH), (std::vector<std::string>{"4 MHz"}));
    EXPECT_EQ(property(rows, RDB_INPUT_FREQ1), (std::vector<std::string>{RDB_NONE}));
    EXPECT_EQ(property(rows, RDB_REAL_TIME_RECONFIGURE), (std::vector<std::string>{RDB_NONE}));
    EXPECT_EQ(property(rows, RDB_PLL_ENABLE0_COUNTER), (std::vector<std::string>{"C2"}));
    EXPECT_EQ(property(rows, RDB_PLL_ENABLE1_COUNTER), (std::vector<std::string>{"C3"}));
}

// Internal family 15 leaves out the charge pump, loop filter, tau and
// bandwidth rows.
TEST(PllSamples, NoBandwidthSampleHasNoLoopRows)
{
    const ROWS rows = standard_run(sample_path("pll_no_bandwidth")).summary;
    ASSERT_FALSE(rows.empty());
    for (const char *name : {RDB_PUMP_CURRENT, RDB_FILT_R, RDB_FILT_C, RDB_TAU_ZERO, RDB_BANDWIDTH,
                             RDB_BANDWIDTH_TYPE, RDB_TAU_POLE})
        EXPECT_TRUE(property(rows, name).empty()) << name;
    EXPECT_EQ(property(rows, RDB_M_COUNTER), (std::vector<std::string>{"8"}));
}

// The PLL Usage of the Pelder sample: the output clocks in list order (the
// unconnected clk[2] and enable outputs have no row), the VCO outputs with
// the VCO factors, then the counter rows from C5 down to C0.
TEST(PllSamples, SclkoutSampleShowsVcoOutputsAndCascadedCounters)
{
    const ROWS rows = standard_run(sample_path("pll_sclkout_cascade")).usage;
    std::vector<std::string> names;
    for (size_t row = 1; row < rows.size(); ++row)
        names.push_back(rows[row].at(0));
    EXPECT_EQ(names, (std::vector<std::string>{"top|lr_pll|clk[0]", "top|lr_pll|clk[1]",
                                               "top|lr_pll|sclkout[0]", "top|lr_pll|sclkout[1]",
                                               "top|lr_pll|sclkout[0]~cascade_in",
                                               "(Counter C3)", "top|lr_pll|clk[1]~cascade_in"}));
    ASSERT_EQ(rows.size(), 8u);
    // VCO output: the VCO's factors, 50/50, no modulo or high/low.
    EXPECT_EQ(rows[3].at(2), "10");
    EXPECT_EQ(rows[3].at(3), "1");
    EXPECT_EQ(rows[3].at(6), "50/50");
    EXPECT_EQ(rows[3].at(9), RDB_NONE);
    // A counter row ends after the VCO tap: one cell fewer than the header.
    EXPECT_EQ(rows[5].size() + 1, rows[0].size());
}
