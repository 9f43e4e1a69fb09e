// pwstages: runs the stages of the standard run on one design file, as the
// runner does, and prints after each its wall time, the process's peak
// resident memory so far and its resident memory now, one line a stage:
//   pwstages DESIGN [--out DIR]
//   stage <name> <seconds> <peak MiB> <resident MiB>
// The runner's own peak is measured from outside (bench/run_scale.sh); this
// shows what the model takes after the load and what the report phase adds.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <system_error>
#include <unistd.h>

#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"

namespace
{
double peak_mib()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kibibytes on Linux
}

double resident_mib()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

class STAGE_CLOCK
{
public:
    void row(const char *name)
    {
        const auto now = std::chrono::steady_clock::now();
        std::printf("stage %-12s %9.3f %9.1f %9.1f\n", name,
                    std::chrono::duration<double>(now - m_start).count(), peak_mib(),
                    resident_mib());
        std::fflush(stdout);
        m_start = std::chrono::steady_clock::now();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};
} // namespace

int main(int argc, char **argv)
{
    std::string design;
    std::string out;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (design.empty() && arg.compare(0, 2, "--") != 0)
            design = arg;
        else
        {
            std::fprintf(stderr, "usage: pwstages DESIGN [--out DIR]\n");
            return 2;
        }
    }
    if (design.empty())
    {
        std::fprintf(stderr, "usage: pwstages DESIGN [--out DIR]\n");
        return 2;
    }
    std::error_code error;
    if (out.empty())
        out = (std::filesystem::temp_directory_path(error) /
               ("pwstages-" + std::to_string(::getpid())))
                  .string();
    std::filesystem::create_directories(out, error);
    if (error)
    {
        std::fprintf(stderr, "pwstages: cannot make %s: %s\n", out.c_str(),
                     error.message().c_str());
        return 1;
    }
    try
    {
        std::printf("stage %-12s %9.3f %9.1f %9.1f\n", "start", 0.0, peak_mib(), resident_mib());
        STAGE_CLOCK clock;
        DESIGN_BUILDER builder;
        load_design_file(design, builder);
        builder.output_directory(out);
        clock.row("load");

        auto manager = std::make_unique<RPT_MANAGER>(&builder.facade());
        manager->do_fitter_reports(true);
        manager->finish();
        manager.reset();
        clock.row("reports");

        const RDB_REPORT *report = builder.facade().get_report();
        const std::string text =
            report ? report_text(*report->get_root_folder()) : report_text(RDB_FOLDER_OBJECT(""));
        clock.row("report_text");
        std::fflush(stdout);
        // The model is not freed: the figures are taken.
        std::_Exit(text.empty() ? 1 : 0);
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &failure)
    {
        std::fprintf(stderr, "pwstages: internal error: %s (%s:%d)\n",
                     failure.get_condition().c_str(), failure.get_file().c_str(),
                     failure.get_line());
    }
    catch (const std::exception &failure)
    {
        std::fprintf(stderr, "pwstages: %s\n", failure.what());
    }
    return 1;
}
