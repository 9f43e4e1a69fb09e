// The standard run on the shipped example and on every sample, twice in one
// process: the module-level lists and cached switches must leave no trace of
// the first run in the second report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/design_builder.h"
#include "host/msg.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"
#include "tests/support/scratch_directory.h"

namespace fs = std::filesystem;

// The whole report text of one standard run of the design file.
static std::string run_design(const std::string &path)
{
    DESIGN_BUILDER builder;
    load_design_file(path, builder);
    // The pin-out file goes to the scratch directory, not where the test runs.
    builder.output_directory(scratch_output_directory());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    return report_text(*host_model().report->get_root_folder());
}

TEST(StandardRun, ExampleGivesTheSameReportTwiceInOneProcess)
{
    const std::string example = std::string(PANELWORKS_EXAMPLES_DIR) + "/example.json";
    const std::string first = run_design(example);
    const std::string second = run_design(example);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(StandardRun, EverySampleGivesTheSameReportTwiceInOneProcess)
{
    for (const auto &entry : fs::directory_iterator(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples"))
    {
        const std::string path = entry.path().string();
        SCOPED_TRACE(path);
        std::string first, second;
        try
        {
            first = run_design(path);
            second = run_design(path);
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            // Some samples show a stop on purpose: no family, no report, die
            // data that cannot be loaded, a family served only through
            // "use_new_rpt" reaching the resource usage summary, and no log
            // database for the PLL Summary.
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name == "minimal.json" || name == "no_report.json" ||
                        name == "die_not_loaded.json" || name == "old_family.json" ||
                        name == "no_log_database.json")
                << error.what();
            continue;
        }
        EXPECT_EQ(first, second);
    }
}
