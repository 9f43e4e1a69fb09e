// The command-line runner: loads a design description into the stand-in
// platform, runs the Fitter reports on it, prints the report as readable text
// and writes it to <revision>.report.txt in the output directory, replacing
// the file in one rename so that a failed run never leaves half a report.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/cmp_facade.h"
#include "host/design_builder.h"
#include "host/fio.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"

#ifndef PANELWORKS_DEFAULT_EXAMPLE
#define PANELWORKS_DEFAULT_EXAMPLE "examples/example.json"
#endif

enum PWREPORT_EXIT_ENUM
{
    PWREPORT_EXIT_SUCCESS = 0,
    PWREPORT_EXIT_USAGE = 1,
    PWREPORT_EXIT_DESIGN = 2,
    PWREPORT_EXIT_INTERNAL = 3,
    PWREPORT_EXIT_OUTPUT = 4,
};

static const char *const USAGE_LINE = "usage: pwreport [DESIGN.json] [--out DIR] [--help]";
static const char *const HELP_TEXT =
    "Runs the Fitter reports on a design description (DESIGN.json; without one\n"
    "the shipped example), prints the report as text and writes it to\n"
    "DIR/<revision>.report.txt. DIR, the current directory by default, must\n"
    "exist; the report's pin-out file is written there too.\n"
    "\n"
    "  --out DIR   the output directory\n"
    "  --help      this text\n"
    "\n"
    "Exit codes: 0 success, 1 usage error, 2 error in the design file,\n"
    "3 internal error, 4 the output could not be written.\n";
static const char *const REPORT_FILE_EXTENSION = ".report.txt";
static const char *const TEMPORARY_FILE_PATTERN = ".pwreport.XXXXXX";
static const int PIN_FILE_TYPE = 127;

// A failure the runner reports in one line and exits on with its own code.
class PWREPORT_ERROR : public std::runtime_error
{
public:
    PWREPORT_ERROR(PWREPORT_EXIT_ENUM code, const std::string &text)
        : std::runtime_error(text), m_code(code)
    {
    }
    PWREPORT_EXIT_ENUM get_code() const { return m_code; }

private:
    PWREPORT_EXIT_ENUM m_code;
};

struct PWREPORT_OPTIONS
{
    bool help = false;
    std::string design_path;
    std::string output_directory = ".";
};

static PWREPORT_OPTIONS parse_arguments(const std::vector<std::string> &arguments)
{
    PWREPORT_OPTIONS options;
    bool have_design = false;
    bool have_output = false;
    for (size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string &argument = arguments[index];
        if (argument == "--help" || argument == "-h")
        {
            options.help = true;
            return options;
        }
        if (argument == "--out" || argument.compare(0, 6, "--out=") == 0)
        {
            std::string value;
            if (argument == "--out")
            {
                if (index + 1 >= arguments.size())
                    throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "--out needs a directory");
                value = arguments[++index];
            }
            else
                value = argument.substr(6);
            if (value.empty())
                throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "--out needs a directory");
            if (have_output)
                throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "--out given twice");
            have_output = true;
            options.output_directory = value;
        }
        else if (!argument.empty() && argument[0] == '-')
            throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "unknown option '" + argument + "'");
        else if (have_design)
            throw PWREPORT_ERROR(PWREPORT_EXIT_USAGE, "more than one design file given");
        else
        {
            have_design = true;
            options.design_path = argument;
        }
    }
    if (!have_design)
        options.design_path = PANELWORKS_DEFAULT_EXAMPLE;
    return options;
}

static void check_output_directory(const std::string &directory)
{
    struct stat info;
    if (::stat(directory.c_str(), &info) != 0)
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                             "output directory '" + directory + "': " + std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                             "output directory '" + directory + "' is not a directory");
    if (::access(directory.c_str(), W_OK | X_OK) != 0)
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT, "output directory '" + directory +
                                                       "' is not writable: " +
                                                       std::strerror(errno));
}

// ---- writing the report file ------------------------------------------------

// A temporary file in the output directory, removed again unless it was
// renamed into place.
class PWREPORT_TEMPORARY_FILE
{
public:
    explicit PWREPORT_TEMPORARY_FILE(const std::string &directory)
    {
        std::string pattern = FIO_PATH(directory).base(TEMPORARY_FILE_PATTERN).fullpath();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        m_fd = ::mkstemp(name.data());
        if (m_fd < 0)
            throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT, "cannot create a file in '" + directory +
                                                           "': " + std::strerror(errno));
        m_path = name.data();
    }
    ~PWREPORT_TEMPORARY_FILE()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    PWREPORT_TEMPORARY_FILE(const PWREPORT_TEMPORARY_FILE &) = delete;
    PWREPORT_TEMPORARY_FILE &operator=(const PWREPORT_TEMPORARY_FILE &) = delete;

    void write(const std::string &text)
    {
        size_t done = 0;
        while (done < text.size())
        {
            const ssize_t written = ::write(m_fd, text.data() + done, text.size() - done);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail("cannot write");
            done += static_cast<size_t>(written);
        }
    }

    // Gives the file the usual permissions and renames it to the target.
    void commit(const std::string &target)
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(m_fd, 0666 & ~mask) != 0 || ::fsync(m_fd) != 0)
            fail("cannot write");
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail("cannot write");
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                                 "cannot write '" + target + "': " + std::strerror(errno));
        m_path.clear();
    }

private:
    [[noreturn]] void fail(const char *what) const
    {
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT,
                             std::string(what) + " '" + m_path + "': " + std::strerror(errno));
    }

    int m_fd = -1;
    std::string m_path;
};

static void write_file_atomically(const std::string &directory, const std::string &target,
                                  const std::string &text)
{
    PWREPORT_TEMPORARY_FILE file(directory);
    file.write(text);
    file.commit(target);
}

static void write_stdout(const std::string &text)
{
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0)
        throw PWREPORT_ERROR(PWREPORT_EXIT_OUTPUT, "cannot write to standard output");
}

// ---- the run ------------------------------------------------------------------

static void run(const PWREPORT_OPTIONS &options)
{
    check_output_directory(options.output_directory);

    DESIGN_BUILDER builder;
    load_design_file(options.design_path, builder); // records the file as read
    builder.output_directory(options.output_directory);

    // The loader accepts only plain names; the output path depends on it, so
    // it is checked again here.
    const std::string revision = builder.facade().get_revision_name();
    if (!fio_is_plain_file_name(revision))
        throw PWREPORT_ERROR(PWREPORT_EXIT_DESIGN,
                             options.design_path + ": /revision: not a plain file name: '" +
                                 readable_text(revision) + "'");

    {
        std::unique_ptr<RPT_MANAGER> manager = std::make_unique<RPT_MANAGER>(&builder.facade());
        manager->do_fitter_reports(true);
    }

    const RDB_REPORT *report = builder.facade().get_report();
    const std::string text =
        report ? report_text(*report->get_root_folder()) : report_text(RDB_FOLDER_OBJECT(""));
    const std::string report_path = FIO_PATH(options.output_directory)
                                        .base(revision)
                                        .extension(REPORT_FILE_EXTENSION)
                                        .fullpath();
    write_file_atomically(options.output_directory, report_path, text);
    write_stdout(text);

    std::fprintf(stderr, "pwreport: report written to %s\n", report_path.c_str());
    const std::string pin_path =
        FIO_PATH(options.output_directory)
            .base(revision)
            .extension(FIO_EXTENSION_TYPE_INFO::get_extension_string(PIN_FILE_TYPE))
            .fullpath();
    if (FIO_FILE_SYSTEM::exists(pin_path))
        std::fprintf(stderr, "pwreport: pin-out file %s\n", pin_path.c_str());
}

int main(int argc, char **argv)
{
    try
    {
        const PWREPORT_OPTIONS options =
            parse_arguments(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::printf("%s\n%s", USAGE_LINE, HELP_TEXT);
            return PWREPORT_EXIT_SUCCESS;
        }
        run(options);
        return PWREPORT_EXIT_SUCCESS;
    }
    catch (const PWREPORT_ERROR &error)
    {
        std::fprintf(stderr, "pwreport: %s\n", error.what());
        if (error.get_code() == PWREPORT_EXIT_USAGE)
            std::fprintf(stderr, "%s\n", USAGE_LINE);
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
