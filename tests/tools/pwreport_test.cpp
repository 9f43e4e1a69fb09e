// The runner as a user meets it: run as a subprocess in a temporary
// directory, checked for its exit code, its messages and the files it leaves.
// The golden test compares the whole report of the shipped example with
// tests/tools/golden; UPDATE_GOLDEN=1 rewrites the golden files instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

static const char *const EXAMPLE_DESIGN = PANELWORKS_EXAMPLES_DIR "/example.json";
static const char *const EXAMPLE_REVISION = "example";
static const char *const USAGE_LINE = "usage: pwreport [DESIGN.json] [--out DIR] [--help]";

// A fresh directory below the system's temporary directory, removed with
// everything in it when the test ends.
class TestDirectory
{
public:
    TestDirectory()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/pwreport_test.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()))
            m_path = name.data();
    }
    ~TestDirectory()
    {
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    TestDirectory(const TestDirectory &) = delete;
    TestDirectory &operator=(const TestDirectory &) = delete;

    bool is_ready() const { return !m_path.empty(); }
    const std::string &path() const { return m_path; }
    std::string operator/(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct RunResult
{
    int exit_code = -1;
    std::string out;
    std::string err;
};

static std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

static void write_file(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

static std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every path below the directory, relative to it.
static std::set<std::string> tree_of(const std::string &directory)
{
    std::set<std::string> paths;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(directory))
        paths.insert(fs::relative(entry.path(), directory).string());
    return paths;
}

// Runs pwreport with the arguments in the working directory; its output is
// captured in files of the capture directory, which the caller keeps apart
// from the directories it checks.
static RunResult run_pwreport(const std::vector<std::string> &arguments,
                              const std::string &working_directory,
                              const std::string &capture_directory)
{
    RunResult result;
    const std::string out_path = capture_directory + "/stdout";
    const std::string err_path = capture_directory + "/stderr";
    std::vector<std::string> words = {PWREPORT_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0)
    {
        if (::chdir(working_directory.c_str()) != 0 ||
            !std::freopen(out_path.c_str(), "w", stdout) ||
            !std::freopen(err_path.c_str(), "w", stderr))
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return result;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

// A run's layout: the output directory and the capture directory side by side.
class PwreportRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_top.is_ready()) << std::strerror(errno);
        fs::create_directory(out_dir());
        fs::create_directory(m_top / "capture");
    }

    std::string out_dir() const { return m_top / "out"; }
    std::string report_path(const std::string &revision = EXAMPLE_REVISION) const
    {
        return out_dir() + "/" + revision + ".report.txt";
    }
    // Writes a design file next to the output directory.
    std::string design(const std::string &name, const std::string &text) const
    {
        write_file(m_top / name, text);
        return m_top / name;
    }
    RunResult run(const std::vector<std::string> &arguments) const
    {
        return run_pwreport(arguments, out_dir(), m_top / "capture");
    }

    TestDirectory m_top;
};

TEST_F(PwreportRun, WritesTheShippedExampleReportToTheCurrentDirectory)
{
    const RunResult result = run({});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    ASSERT_TRUE(fs::exists(report_path())) << result.err;
    const std::string report = read_file(report_path());
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(result.out, report);
    EXPECT_NE(result.err.find("./example.report.txt"), std::string::npos) << result.err;
    // Nothing is left behind but the report and the pin-out file.
    for (const std::string &path : tree_of(out_dir()))
        EXPECT_TRUE(path == "example.report.txt" || path == "example.pin") << path;
}

TEST_F(PwreportRun, GivesTheSameBytesOnEveryRun)
{
    const RunResult first = run({EXAMPLE_DESIGN, "--out", out_dir()});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const std::string first_report = read_file(report_path());
    const RunResult second = run({EXAMPLE_DESIGN, "--out", out_dir()});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_EQ(read_file(report_path()), first_report);
    EXPECT_EQ(second.out, first.out);
}

TEST_F(PwreportRun, DesignErrorNamesTheFileInOneLineAndWritesNothing)
{
    const struct
    {
        const char *name;
        const char *text;
    } designs[] = {
        {"broken.json", "{ \"format\": \"panelworks-design/1\", "},
        {"unknown_member.json", "{\"format\": \"panelworks-design/1\", \"revision\": \"example\","
                                " \"no_such_member\": 1}"},
        {"wrong_format.json", "{\"format\": \"another-format/7\", \"revision\": \"example\"}"},
        {"missing.json", nullptr},
    };
    for (const auto &d : designs)
    {
        SCOPED_TRACE(d.name);
        const std::string path = d.text ? design(d.name, d.text) : m_top / d.name;
        const RunResult result = run({path, "--out", out_dir()});
        EXPECT_EQ(result.exit_code, 2);
        const std::vector<std::string> lines = lines_of(result.err);
        ASSERT_EQ(lines.size(), 1u) << result.err;
        EXPECT_EQ(lines[0].rfind("pwreport: " + path + ": ", 0), 0u) << lines[0];
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_TRUE(tree_of(out_dir()).empty());
    }
}

TEST_F(PwreportRun, FailedRunLeavesAnExistingReportUntouched)
{
    const std::string previous = "report of an earlier run\n";
    write_file(report_path(), previous);
    const struct
    {
        const char *name;
        const char *text;
        int exit_code;
    } designs[] = {
        {"malformed.json", "{\"format\": \"panelworks-design/1\", \"revision\": \"example\","
                           " \"atoms\": 3}", 2},
        // A design without a device family stops with an internal error.
        {"old_family.json", "{\"format\": \"panelworks-design/1\", \"revision\": \"example\"}", 3},
    };
    for (const auto &d : designs)
    {
        SCOPED_TRACE(d.name);
        const RunResult result = run({design(d.name, d.text), "--out", out_dir()});
        EXPECT_EQ(result.exit_code, d.exit_code) << result.err;
        EXPECT_EQ(lines_of(result.err).size(), 1u) << result.err;
        EXPECT_EQ(read_file(report_path()), previous);
        EXPECT_EQ(tree_of(out_dir()), std::set<std::string>{"example.report.txt"});
    }
}

TEST_F(PwreportRun, InternalErrorIsOneLineWithConditionModuleAndPlace)
{
    const RunResult result =
        run({design("old_family.json",
                    "{\"format\": \"panelworks-design/1\", \"families\": [{\"family\": 60,"
                    " \"name\": \"Old\"}], \"device\": {\"base_family\": 60}}")});
    EXPECT_EQ(result.exit_code, 3);
    const std::vector<std::string> lines = lines_of(result.err);
    ASSERT_EQ(lines.size(), 1u) << result.err;
    const std::string start = "Internal error: No support for old families (RPT, ";
    EXPECT_EQ(lines[0].compare(0, start.size(), start), 0) << lines[0];
    EXPECT_NE(lines[0].find("rpt_manager.cpp:"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].back(), ')') << lines[0];
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(tree_of(out_dir()).empty());
}

TEST_F(PwreportRun, HostileRevisionTouchesNothingOutsideTheOutputDirectory)
{
    const std::set<std::string> before = tree_of(m_top.path());
    for (const char *revision : {"../evil", "/tmp/evil", "sub/evil", "..", "a\\\\b"})
    {
        SCOPED_TRACE(revision);
        const std::string text = std::string("{\"format\": \"panelworks-design/1\", ") +
                                 "\"revision\": \"" + revision + "\"}";
        const std::string path = design("hostile.json", text);
        const RunResult result = run({path, "--out", out_dir()});
        EXPECT_EQ(result.exit_code, 2) << result.err;
        ASSERT_EQ(lines_of(result.err).size(), 1u) << result.err;
        EXPECT_NE(result.err.find(path), std::string::npos) << result.err;
        std::set<std::string> after = tree_of(m_top.path());
        after.erase("hostile.json");
        after.erase("capture/stdout");
        after.erase("capture/stderr");
        EXPECT_EQ(after, before);
    }
    EXPECT_FALSE(fs::exists("/tmp/evil.report.txt"));
}

TEST_F(PwreportRun, UsageErrorsExitOneWithTheUsageLine)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"-x"},
        {"--out"},
        {"--out="},
        {EXAMPLE_DESIGN, "--out"},
        {EXAMPLE_DESIGN, EXAMPLE_DESIGN},
        {"--out", ".", "--out", "."},
    };
    for (const std::vector<std::string> &arguments : cases)
    {
        std::string joined;
        for (const std::string &argument : arguments)
            joined += argument + " ";
        SCOPED_TRACE(joined);
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exit_code, 1);
        const std::vector<std::string> lines = lines_of(result.err);
        ASSERT_EQ(lines.size(), 2u) << result.err;
        EXPECT_EQ(lines[0].rfind("pwreport: ", 0), 0u) << lines[0];
        EXPECT_EQ(lines[1], USAGE_LINE);
        EXPECT_TRUE(result.out.empty());
        EXPECT_TRUE(tree_of(out_dir()).empty());
    }
}

TEST_F(PwreportRun, HelpPrintsUsageWithTheExitCodes)
{
    for (const char *option : {"--help", "-h"})
    {
        SCOPED_TRACE(option);
        const RunResult result = run({option});
        EXPECT_EQ(result.exit_code, 0);
        EXPECT_TRUE(result.err.empty()) << result.err;
        const std::vector<std::string> lines = lines_of(result.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], USAGE_LINE);
        for (const char *code : {"0 success", "1 usage error", "2 error in the design file",
                                 "3 internal error", "4 the output could not be written"})
            EXPECT_NE(result.out.find(code), std::string::npos) << code;
        EXPECT_TRUE(tree_of(out_dir()).empty());
    }
}

TEST_F(PwreportRun, OutputDirectoryThatCannotTakeTheReportExitsFour)
{
    write_file(m_top / "plain_file", "not a directory\n");
    fs::create_directory(report_path()); // the report's own name is taken
    const struct
    {
        std::string directory;
        const char *expected;
    } cases[] = {
        {m_top / "no_such_directory", "no_such_directory"},
        {m_top / "plain_file", "plain_file"},
        {out_dir(), "example.report.txt"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.directory);
        const RunResult result = run({EXAMPLE_DESIGN, "--out", c.directory});
        EXPECT_EQ(result.exit_code, 4);
        const std::vector<std::string> lines = lines_of(result.err);
        ASSERT_EQ(lines.size(), 1u) << result.err;
        EXPECT_NE(lines[0].find(c.expected), std::string::npos) << lines[0];
        EXPECT_TRUE(result.out.empty());
    }
    EXPECT_FALSE(fs::exists(m_top / "no_such_directory"));
    EXPECT_EQ(read_file(m_top / "plain_file"), "not a directory\n");
    // No temporary file is left beside the directory that took the report's name.
    for (const std::string &path : tree_of(out_dir()))
        EXPECT_TRUE(path == "example.report.txt" || path == "example.pin") << path;
}

// ---- golden -------------------------------------------------------------------

// The first line where the texts differ, for a readable failure.
static std::string first_difference(const std::string &expected, const std::string &actual)
{
    const std::vector<std::string> want = lines_of(expected);
    const std::vector<std::string> got = lines_of(actual);
    for (size_t line = 0; line < std::max(want.size(), got.size()); ++line)
    {
        const std::string a = line < want.size() ? want[line] : "<end of text>";
        const std::string b = line < got.size() ? got[line] : "<end of text>";
        if (a != b)
            return "line " + std::to_string(line + 1) + ":\n  golden: " + a + "\n  actual: " + b;
    }
    return "the texts differ in their line ends";
}

static bool is_golden_update()
{
    const char *update = std::getenv("UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// Compares a produced file with its golden copy, or rewrites the copy.
static void check_golden(const std::string &golden_name, const std::string &actual)
{
    const std::string golden_path = std::string(PANELWORKS_GOLDEN_DIR) + "/" + golden_name;
    if (is_golden_update())
    {
        write_file(golden_path, actual);
        std::printf("rewrote %s\n", golden_path.c_str());
        return;
    }
    ASSERT_TRUE(fs::exists(golden_path)) << golden_path << " is missing; run with UPDATE_GOLDEN=1";
    const std::string expected = read_file(golden_path);
    EXPECT_TRUE(expected == actual) << golden_name << " differs at "
                                    << first_difference(expected, actual)
                                    << "\n(UPDATE_GOLDEN=1 rewrites it; read the diff)";
}

TEST_F(PwreportRun, ExampleReportMatchesTheGoldenFiles)
{
    // The design is copied beside the report and named relatively, so that
    // the paths in the report do not depend on where the sources live.
    fs::copy_file(EXAMPLE_DESIGN, out_dir() + "/example.json");
    const RunResult result = run({"example.json"});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    const std::string report = read_file(report_path());
    check_golden("example.report.txt", report);

    // The pin-out file is compared once the report writes one.
    const std::string pin_path = out_dir() + "/example.pin";
    const std::string golden_pin_path = std::string(PANELWORKS_GOLDEN_DIR) + "/example.pin";
    if (fs::exists(pin_path))
        check_golden("example.pin", read_file(pin_path));
    else if (is_golden_update())
        fs::remove(golden_pin_path);
    else
        EXPECT_FALSE(fs::exists(golden_pin_path)) << "the run wrote no pin-out file";
}
