// libFuzzer target: one input is one design file. It goes through the loader
// and, when the loader accepts it, through the whole standard run: every
// Fitter panel, the report text and the pin-out file, written into a
// temporary folder of the process and read back before it is dropped.
//
// The rule the target checks: whatever the loader accepts, the library must
// serve, and whatever the library cannot serve, the loader must refuse with a
// JSON path. So DESIGN_LOAD_ERROR is a normal outcome, and an internal error
// (or any other exception) after a successful load is a finding: the target
// aborts, and libFuzzer keeps the input. Sanitizer reports, timeouts and
// running out of memory are findings of their own.
//
// Environment switches, read once:
//   PANELWORKS_FUZZ_COUNT_ONLY=1  internal errors are counted, not aborted on;
//                                 the counts by place are printed at exit.
//   PANELWORKS_FUZZ_SAVE_DIR=dir  with COUNT_ONLY, the first input that stops
//                                 at each place is saved there.
//   PANELWORKS_FUZZ_STRICT=1      the stops the design format documents
//                                 (below) are findings too.
//   PANELWORKS_FUZZ_ONLY=text     only internal errors whose place (file:line:
//                                 condition) holds the text are findings; for
//                                 minimising one finding without drifting to
//                                 another.
//   PANELWORKS_FUZZ_STACK=1       the run is not guarded: an internal error ends
//                                 the process where it is raised, so the crash
//                                 report shows the stack of the library (for
//                                 diagnosing one input; documented stops too).
//   PANELWORKS_FUZZ_VERBOSE=1     every load error and internal error is
//                                 printed to standard error.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "host/design_builder.h"
#include "host/fio.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/thr_drl.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"

// Keeps the rendering from being optimised away.
volatile size_t design_run_fuzz_sink = 0;

namespace
{
const char *const INPUT_LABEL = "fuzz.json";

struct FUZZ_SETTINGS
{
    bool count_only = false;
    bool strict = false;
    bool verbose = false;
    bool stack = false;
    std::string save_directory;
    std::string only;
    std::string output_directory;
};

FUZZ_SETTINGS &settings()
{
    static FUZZ_SETTINGS *s_settings = new FUZZ_SETTINGS;
    return *s_settings;
}

bool env_on(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

// Internal errors by "file:line: condition", for the summary at exit. Never
// destroyed: the summary runs from atexit, after static destructors may have.
std::map<std::string, long> &stop_counts()
{
    static std::map<std::string, long> *s_counts = new std::map<std::string, long>;
    return *s_counts;
}

void print_summary()
{
    if (stop_counts().empty())
        return;
    std::fprintf(stderr, "design_run_fuzz: internal errors on accepted designs:\n");
    for (const auto &entry : stop_counts())
        std::fprintf(stderr, "  %8ld  %s\n", entry.second, entry.first.c_str());
}

// The stops docs/design-format.md describes for designs the loader accepts:
// a design without a family, without a report, with die data that fail to
// load, an old family run through "use_new_rpt", and a wildcard conflict
// whose applied wildcard has no value (documented_stops.def).
bool is_documented_stop(const MSG_INTERNAL_ERROR_EXCEPTION &error)
{
    struct STOP
    {
        const char *file;
        const char *condition;
    };
    static const STOP DOCUMENTED[] = {
#include "documented_stops.def"
    };
    for (const STOP &stop : DOCUMENTED)
        if (error.get_file() == stop.file && error.get_condition().rfind(stop.condition, 0) == 0)
            return true;
    return false;
}

void save_input(const std::string &place, const uint8_t *data, size_t size)
{
    if (settings().save_directory.empty())
        return;
    std::string name;
    for (char c : place.substr(0, 80))
        name += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    std::ofstream file(settings().save_directory + "/" + name + ".json", std::ios::binary);
    file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

[[noreturn]] void finding(const std::string &what)
{
    std::fprintf(stderr, "design_run_fuzz: FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// An internal error of a run on an accepted design.
void internal_error(const std::string &place, const std::string &what, bool documented,
                    const uint8_t *data, size_t size)
{
    if (settings().verbose)
        std::fprintf(stderr, "design_run_fuzz: internal error: %s\n", what.c_str());
    long &count = stop_counts()[(documented ? "[documented] " : "") + place];
    if (++count == 1 && settings().count_only && !documented)
        save_input(place, data, size);
    if (settings().count_only || (documented && !settings().strict))
        return;
    if (!settings().only.empty() && place.find(settings().only) == std::string::npos)
        return;
    finding("internal error on a design the loader accepted: " + what);
}

std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The standard run of the runner on the loaded design, into the temporary
// folder. The pin-out file stays a temporary file of the deferred commits;
// it is read back, so that it is complete, and then dropped.
void run_reports(DESIGN_BUILDER &builder)
{
    builder.output_directory(settings().output_directory);
    fio_clear_output_records();
    fio_set_deferred_commits(true);
    struct DEFERRED_GUARD
    {
        ~DEFERRED_GUARD()
        {
            fio_discard_deferred_outputs();
            fio_clear_output_records();
            fio_set_deferred_commits(false);
        }
    } guard;
    {
        std::unique_ptr<RPT_MANAGER> manager = std::make_unique<RPT_MANAGER>(&builder.facade());
        manager->do_fitter_reports(true);
        manager->finish();
    }
    const RDB_REPORT *report = builder.facade().get_report();
    const std::string text =
        report ? report_text(*report->get_root_folder()) : report_text(RDB_FOLDER_OBJECT(""));
    size_t total = text.size();
    for (const FIO_OUTPUT_RECORD &record : fio_get_output_records())
        if (record.state == FIO_OUTPUT_COMPLETE && !record.temporary.empty())
            total += read_file(record.temporary).size();
    design_run_fuzz_sink = total;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FUZZ_SETTINGS &s = settings();
    s.count_only = env_on("PANELWORKS_FUZZ_COUNT_ONLY");
    s.strict = env_on("PANELWORKS_FUZZ_STRICT");
    s.verbose = env_on("PANELWORKS_FUZZ_VERBOSE");
    s.stack = env_on("PANELWORKS_FUZZ_STACK");
    if (const char *dir = std::getenv("PANELWORKS_FUZZ_SAVE_DIR"))
        s.save_directory = dir;
    if (const char *only = std::getenv("PANELWORKS_FUZZ_ONLY"))
        s.only = only;

    // One temporary output folder for the process, removed at exit with what
    // is left in it (only temporary files that were dropped, normally none).
    const char *tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/pwfuzz.XXXXXX";
    if (!mkdtemp(&pattern[0]))
    {
        std::perror("design_run_fuzz: mkdtemp");
        std::abort();
    }
    s.output_directory = pattern;
    std::atexit([] {
        print_summary();
        const std::string command = "rm -rf '" + settings().output_directory + "'";
        if (std::system(command.c_str()) != 0)
            std::fprintf(stderr, "design_run_fuzz: could not remove %s\n",
                         settings().output_directory.c_str());
    });

    // The run loads and unloads the run-time library for the files-read
    // panel. Unloading it after every input is slow and, with the sanitizers,
    // unstable; one load held for the process keeps it mapped, and the run's
    // own load and unload only count references.
    static THR_DRL_HANDLE s_vorpel = thr_drl_load("vorpel");
    if (!s_vorpel)
    {
        std::fprintf(stderr, "design_run_fuzz: %s\n", thr_drl_get_error());
        std::abort();
    }
    msg_set_debug_echo(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    // A fresh host model for every input (the builder resets it).
    DESIGN_BUILDER builder;
    try
    {
        load_design_text(text, INPUT_LABEL, builder);
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        if (settings().verbose)
            std::fprintf(stderr, "design_run_fuzz: refused: %s\n", error.what());
        return 0;
    }
    catch (const std::exception &error)
    {
        // The loader reports every problem as DESIGN_LOAD_ERROR.
        finding(std::string("the loader threw something other than a load error: ") +
                error.what());
    }

    // The runner refuses a revision it cannot name its files by; that is a
    // design error, not the library's.
    const std::string revision = builder.facade().get_revision_name();
    if (!fio_is_plain_file_name(revision) || revision.size() + std::strlen(".report.txt") > 255)
        return 0;

    if (settings().stack)
    {
        // Nothing catches: the runtime ends the process at the throw, with
        // the thrower's frames still on the stack.
        run_reports(builder);
        return 0;
    }
    try
    {
        run_reports(builder);
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        const std::string place = error.get_file() + ":" + std::to_string(error.get_line()) +
                                  ": " + error.get_condition().substr(0, 120);
        internal_error(place, error.what(), is_documented_stop(error), data, size);
    }
    catch (const std::exception &error)
    {
        const std::string what = std::string("exception: ") + error.what();
        internal_error(what.substr(0, 160), what, false, data, size);
    }
    return 0;
}
