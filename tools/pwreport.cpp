// The command-line runner: loads a design description into the stand-in
// platform, runs the Fitter reports on it, prints the report as readable text
// and writes it to <revision>.report.txt in the output directory, beside the
// pin-out file the library writes there.
//
// Outputs are all or nothing. The design is read and checked before anything
// is made; then the output directory (with its missing parents) is made, and
// every file the run writes, the library's pin-out file included, goes to a
// temporary file of its own in it (the host's output-file layer with deferred
// commits). Only when the library has run, every file is complete and the
// report has gone to standard output are the files renamed into place. On any
// failure the temporary files, and the directories the run made, are removed.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/cmp_facade.h"
#include "host/design_builder.h"
#include "host/fio.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tools/pwreport_options.h"
#include "tools/report_text_writer.h"

#ifndef PANELWORKS_DEFAULT_EXAMPLE
#define PANELWORKS_DEFAULT_EXAMPLE "examples/example.json"
#endif

namespace
{
const char *const REPORT_FILE_EXTENSION = ".report.txt";
// The longest name the run gives a file: the revision and this extension.
const char *const LONGEST_FILE_EXTENSION = REPORT_FILE_EXTENSION;
const char *const STDIN_LABEL = "<stdin>";
const int PIN_FILE_TYPE = 127;

// ---- timings ----------------------------------------------------------------

int64_t steady_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct TIMING_ROW
{
    std::string step;
    int64_t ns;
};

// The panels' times as the report manager's profilers recorded them: every
// "panel N" profiler inside the "report time" one, in the order they ran.
void add_panel_timings(std::vector<TIMING_ROW> &rows)
{
    bool in_report = false;
    std::vector<std::pair<std::string, int64_t>> started;
    for (const HOST_PROFILE_EVENT &event : host_get_profile_events())
    {
        if (event.category != "rpt")
            continue;
        if (event.name == "report time")
        {
            in_report = event.kind == HOST_PROFILER_START;
            continue;
        }
        if (!in_report || event.name.compare(0, 6, "panel ") != 0)
            continue;
        if (event.kind == HOST_PROFILER_START)
            started.emplace_back(event.name, event.steady_ns);
        else if (event.kind == HOST_PROFILER_END && !started.empty() &&
                 started.back().first == event.name)
        {
            rows.push_back({event.name, event.steady_ns - started.back().second});
            started.pop_back();
        }
    }
}

void print_timings(const std::vector<TIMING_ROW> &rows)
{
    size_t width = 0;
    for (const TIMING_ROW &row : rows)
        width = std::max(width, row.step.size());
    for (const TIMING_ROW &row : rows)
        std::fprintf(stderr, "%-*s %12.3f ms\n", static_cast<int>(width), row.step.c_str(),
                     static_cast<double>(row.ns) / 1e6);
}

// ---- the output directory -------------------------------------------------------

std::string join_path(const std::string &directory, const std::string &name)
{
    return directory.back() == '/' ? directory + name : directory + "/" + name;
}

// Makes the directory and its missing parents; the directories made, outermost
// first. An existing path that is not a directory is an output error.
std::vector<std::string> make_output_directory(const std::string &directory)
{
    std::vector<std::string> made;
    std::vector<std::string> prefixes;
    for (size_t end = directory.find('/', 1); end != std::string::npos;
         end = directory.find('/', end + 1))
        prefixes.push_back(directory.substr(0, end));
    prefixes.push_back(directory);
    for (const std::string &prefix : prefixes)
    {
        if (prefix.empty() || prefix.back() == '/')
            continue; // a doubled separator
        struct stat info;
        if (::stat(prefix.c_str(), &info) == 0)
        {
            if (S_ISDIR(info.st_mode))
                continue;
            for (auto it = made.rbegin(); it != made.rend(); ++it)
                ::rmdir(it->c_str());
            throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                                 "output directory '" + readable_text(directory) + "': '" +
                                     readable_text(prefix) + "' is not a directory");
        }
        if (::mkdir(prefix.c_str(), 0777) == 0)
            made.push_back(prefix);
        else if (errno != EEXIST || ::stat(prefix.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        {
            const int error = errno == EEXIST ? ENOTDIR : errno;
            for (auto it = made.rbegin(); it != made.rend(); ++it)
                ::rmdir(it->c_str());
            throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT, "cannot make output directory '" +
                                                           readable_text(directory) +
                                                           "': " + std::strerror(error));
        }
    }
    if (::access(directory.c_str(), W_OK | X_OK) != 0)
    {
        const int error = errno;
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            ::rmdir(it->c_str());
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                             "output directory '" + readable_text(directory) +
                                 "' is not writable: " + std::strerror(error));
    }
    return made;
}

// Until the run's files are in place: removes every temporary file of the run
// and the directories it made, when the run stops early.
class OUTPUT_GUARD
{
public:
    OUTPUT_GUARD() { fio_set_deferred_commits(true); }
    ~OUTPUT_GUARD()
    {
        if (!m_done)
        {
            fio_discard_deferred_outputs();
            for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
                ::rmdir(it->c_str()); // only an empty directory goes
        }
        fio_set_deferred_commits(false);
    }
    OUTPUT_GUARD(const OUTPUT_GUARD &) = delete;
    OUTPUT_GUARD &operator=(const OUTPUT_GUARD &) = delete;

    void made(std::vector<std::string> directories) { m_made = std::move(directories); }
    void done() { m_done = true; }

private:
    std::vector<std::string> m_made;
    bool m_done = false;
};

// A file of the run as the user named its directory.
std::string shown_path(const std::string &directory, const std::string &target)
{
    return join_path(directory, target.substr(target.rfind('/') + 1));
}

[[noreturn]] void output_failure(const std::string &shown, const std::string &problem)
{
    throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                         "cannot write '" + readable_text(shown) + "': " + problem);
}

// Writes the text to a temporary file of its own beside the target and marks
// it complete; it goes in place with the run's other outputs.
void stage_file(const std::string &target, const std::string &shown, const std::string &text)
{
    std::string problem;
    const std::string temporary = fio_create_output_temporary(target, &problem);
    if (temporary.empty())
        output_failure(shown, problem);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC);
    int error = fd < 0 ? errno : 0;
    size_t done = 0;
    while (fd >= 0 && error == 0 && done < text.size())
    {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            error = written < 0 ? errno : EIO;
        else
            done += static_cast<size_t>(written);
    }
    if (fd >= 0 && ::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
    {
        fio_discard_output(temporary, std::strerror(error));
        output_failure(shown, std::strerror(error));
    }
    if (!fio_commit_output(temporary, &problem))
        output_failure(shown, problem);
}

void write_stdout(const std::string &text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                             std::string("cannot write to standard output: ") +
                                 std::strerror(errno));
}

// ---- the run --------------------------------------------------------------------

void load_design(const PWREPORT_OPTIONS &options, DESIGN_BUILDER &builder)
{
    if (options.design_path != PWREPORT_STDIN_DESIGN)
    {
        load_design_file(options.design_path, builder); // records the file as read
        return;
    }
    std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    if (std::cin.bad())
        throw DESIGN_LOAD_ERROR(STDIN_LABEL, "cannot read the file: input error");
    load_design_text(text, STDIN_LABEL, builder);
}

// The revision names the output files; the loader accepts only plain names,
// and the runner checks again, with the length the longest name needs.
void check_revision(const std::string &label, const std::string &revision)
{
    if (!fio_is_plain_file_name(revision))
        throw PWREPORT_ERROR(PWREPORT_EXIT_DESIGN, label + ": /revision: not a plain file name: '" +
                                                       readable_text(revision) + "'");
    const size_t longest = revision.size() + std::strlen(LONGEST_FILE_EXTENSION);
    if (longest > NAME_MAX)
        throw PWREPORT_ERROR(PWREPORT_EXIT_DESIGN,
                             label + ": /revision: too long for a file name: " +
                                 std::to_string(revision.size()) + " bytes, at most " +
                                 std::to_string(NAME_MAX - std::strlen(LONGEST_FILE_EXTENSION)));
}

void run_reports(const PWREPORT_OPTIONS &options, CMP_FACADE &facade)
{
    std::unique_ptr<RPT_MANAGER> manager = std::make_unique<RPT_MANAGER>(&facade);
    if (options.panels.empty())
        manager->do_fitter_reports(true);
    else
    {
        // Timed as the standard run times its panels.
        ZTL_PROFILER run_profiler("rpt", "report time", 0xFFFFFFFF, true);
        manager->prepare_panel_collection(true);
        for (int panel : options.panels)
        {
            const std::string name = stl_sprintf("panel %d", panel);
            ZTL_PROFILER panel_profiler("rpt", name.c_str(), 0xFFFFFFFF, true);
            manager->collect_report_panel(static_cast<RPT_COLLECTOR_PANEL_ENUM>(panel), true);
        }
    }
    // An error the collector reports when it goes is passed on from here,
    // not from the unique_ptr's reset, which could not pass it on.
    manager->finish();
    manager.reset();
}

// Builds with the leak checker free the model as usual, so that it still sees
// every allocation of a successful run go.
#if defined(__SANITIZE_ADDRESS__)
#define PWREPORT_FULL_TEARDOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define PWREPORT_FULL_TEARDOWN 1
#endif
#endif

// Every output is in place and standard output is flushed: the process ends
// here, without freeing the model one node at a time.
void exit_without_teardown()
{
#ifndef PWREPORT_FULL_TEARDOWN
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(PWREPORT_EXIT_SUCCESS);
#endif
}

std::string label_of(const PWREPORT_OPTIONS &options)
{
    return options.design_path == PWREPORT_STDIN_DESIGN ? STDIN_LABEL : options.design_path;
}

void run(const PWREPORT_OPTIONS &options)
{
    const int64_t start = steady_ns();
    std::vector<TIMING_ROW> timings;

    DESIGN_BUILDER builder;
    load_design(options, builder);
    const std::string revision = builder.facade().get_revision_name();
    check_revision(label_of(options), revision);
    timings.push_back({"load", steady_ns() - start});

    OUTPUT_GUARD guard;
    guard.made(make_output_directory(options.output_directory));
    builder.output_directory(options.output_directory);
    if (options.preplace)
        builder.preplace_only(true);

    fio_clear_output_records();
    host_clear_profile_events();
    int64_t step = steady_ns();
    run_reports(options, builder.facade());
    add_panel_timings(timings);
    timings.push_back({"reports", steady_ns() - step});

    // A file the library meant to write and did not write fails the run.
    std::string target;
    std::string problem = fio_check_deferred_outputs(&target);
    if (!problem.empty())
        output_failure(shown_path(options.output_directory, target), problem);

    step = steady_ns();
    const RDB_REPORT *report = builder.facade().get_report();
    const std::string text =
        report ? report_text(*report->get_root_folder()) : report_text(RDB_FOLDER_OBJECT(""));
    timings.push_back({"report text", steady_ns() - step});

    step = steady_ns();
    const std::string report_name = revision + REPORT_FILE_EXTENSION;
    const std::string report_path = FIO_PATH(options.output_directory).base(report_name).fullpath();
    stage_file(report_path, shown_path(options.output_directory, report_path), text);
    const int64_t report_write_ns = steady_ns() - step;

    // Every file is complete; the report goes out before any file goes in
    // place, so a failing standard output leaves the files as they were.
    problem = fio_check_deferred_outputs(&target);
    if (!problem.empty())
        output_failure(shown_path(options.output_directory, target), problem);
    write_stdout(text);
    problem = fio_commit_deferred_outputs(&target);
    if (!problem.empty())
        output_failure(shown_path(options.output_directory, target), problem);
    guard.done();

    const std::string pin_name =
        revision + FIO_EXTENSION_TYPE_INFO::get_extension_string(PIN_FILE_TYPE);
    for (const FIO_OUTPUT_RECORD &record : fio_get_output_records())
        if (record.state == FIO_OUTPUT_IN_PLACE)
        {
            const std::string name = record.target.substr(record.target.rfind('/') + 1);
            const std::string shown = shown_path(options.output_directory, record.target);
            timings.push_back(
                {"write " + shown, record.commit_ns + (name == report_name ? report_write_ns : 0)});
            if (name == report_name)
                std::fprintf(stderr, "pwreport: report written to %s\n",
                             readable_text(shown).c_str());
            else if (name == pin_name)
                std::fprintf(stderr, "pwreport: pin-out file %s\n", readable_text(shown).c_str());
        }
    timings.push_back({"total", steady_ns() - start});
    if (options.timings)
        print_timings(timings);
    exit_without_teardown();
}
} // namespace

int main(int argc, char **argv)
{
    // A closed pipe on standard output is an output error, not a signal that
    // would leave the temporary files behind.
    std::signal(SIGPIPE, SIG_IGN);
    try
    {
        const PWREPORT_OPTIONS options = pwreport_parse_arguments(
            std::vector<std::string>(argv + 1, argv + argc), PANELWORKS_DEFAULT_EXAMPLE);
        if (options.help)
        {
            write_stdout(std::string(PWREPORT_USAGE_LINE) + "\n" + PWREPORT_HELP_TEXT);
            return PWREPORT_EXIT_SUCCESS;
        }
        run(options);
        return PWREPORT_EXIT_SUCCESS;
    }
    catch (const PWREPORT_ERROR &error)
    {
        std::fprintf(stderr, "pwreport: %s\n", error.what());
        if (error.get_code() == PWREPORT_EXIT_USAGE)
            std::fprintf(stderr, "%s\n", PWREPORT_USAGE_LINE);
        return error.get_code();
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        std::fprintf(stderr, "pwreport: %s\n", error.what());
        return PWREPORT_EXIT_DESIGN;
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        std::fprintf(stderr, "Internal error: %s (%s, %s:%d)\n", error.get_condition().c_str(),
                     error.get_module().c_str(), error.get_file().c_str(), error.get_line());
        return PWREPORT_EXIT_INTERNAL;
    }
    catch (const std::exception &error)
    {
        std::fprintf(stderr, "Internal error: %s\n", error.what());
        return PWREPORT_EXIT_INTERNAL;
    }
}
