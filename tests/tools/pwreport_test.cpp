// The runner as a user meets it: run as a subprocess in a temporary
// directory, checked for its exit code, its messages and the files it leaves.
// One table holds the runner's options, its output directories and the
// all-or-nothing outputs. The golden test compares the whole report of the
// shipped example with tests/tools/golden; UPDATE_GOLDEN=1 rewrites the golden
// files instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

// Each check starts the pwreport binary as a child process and judges it from outside: exit code,
// captured standard output and error, and the directory tree it leaves. run_pwreport does the
// launching for both styles of test. The PwreportRun fixture gives each test an output directory
// that is also the child's working directory, while the table-driven cases build a new directory
// per row and compare its contents before and after the run. Captured streams go to a sibling
// directory, so they don't count as files the runner made. The golden comparison first replaces
// the machine-dependent directory in the report, then compares bytes.
static const char *const EXAMPLE_DESIGN = PANELWORKS_EXAMPLES_DIR "/example.json";
static const char *const EXAMPLE_REVISION = "example";
// Compared whole with the second line of a usage error and the first line of --help, so a changed
// option has to be changed here too. It holds brackets, dots and a bar, so it must pass through
// escaped() before it goes into a pattern.
static const char *const USAGE_LINE = "usage: pwreport [DESIGN.json | -] [--out DIR] "
                                      "[--preplace | --panel N ...] [--timings] [--help]";

// A fresh directory below the system's temporary directory, removed with
// everything in it when the test ends.
class TestDirectory
{
public:
    // mkdtemp replaces the six X characters in place, which is why the pattern is copied into a
    // writable buffer with its own terminating null. If it fails, m_path stays empty and
    // is_ready() returns false; callers then print errno as the reason.
    TestDirectory()
    {
        // An unset and an empty TMPDIR both fall back to /tmp. With TMPDIR=/var/tmp the pattern
        // becomes /var/tmp/pwreport_test.XXXXXX.
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/pwreport_test.XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data()))
            m_path = name.data();
    }
    ~TestDirectory()
    {
        // The overload taking an error_code reports a failed removal without throwing; an
        // exception leaving a destructor would end the whole test program. The result is ignored,
        // so a directory that cannot be removed does not fail a test.
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    // The object owns its directory. A copy would delete it a second time, and possibly while the
    // other object still uses it.
    TestDirectory(const TestDirectory &) = delete;
    TestDirectory &operator=(const TestDirectory &) = delete;

    bool is_ready() const { return !m_path.empty(); }
    const std::string &path() const { return m_path; }
    // Plain joining with a slash, so a name with several parts such as "capture/stdout" works, and
    // nothing checks that the path exists.
    std::string operator/(const std::string &name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// What a finished child left behind. The out member stays empty when the caller sent standard
// output to a path of its own.
struct RunResult
{
    // Stays -1 when the child could not be started or waited for. No exit status has that value,
    // so such a run cannot pass as an expected result.
    int exit_code = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string without an error. Where missing and empty
// must be told apart, the caller has to check fs::exists first. Binary mode keeps the bytes as
// they are for the exact comparisons.
static std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. It does not create parent directories and reports no failure, so the
// directory must exist beforehand.
static void write_file(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A final newline adds no extra line: "a\nb\n" and "a\nb" both give two lines. Tests that count
// lines of standard error therefore don't notice a missing last newline.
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
    // Directories are listed as well as files, so an empty set means that nothing at all was
    // created. The iterator throws if the directory itself does not exist.
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(directory))
        paths.insert(fs::relative(entry.path(), directory).string());
    return paths;
}

// Runs pwreport with the arguments in the working directory; its output is
// captured in files of the capture directory, which the caller keeps apart
// from the directories it checks.
// Standard input is empty unless stdin_path names a file; standard output
// goes to stdout_path when one is given.
static RunResult run_pwreport(const std::vector<std::string> &arguments,
                              const std::string &working_directory,
                              const std::string &capture_directory,
                              const std::string &stdin_path = "/dev/null",
                              const std::string &stdout_path = "")
{
    RunResult result;
    // With a path of its own, such as /dev/full, standard output is not read back afterwards.
    // Capturing to files instead of pipes lets the parent wait for the child first, with no risk
    // of the child blocking on a full pipe.
    const std::string out_path = stdout_path.empty() ? capture_directory + "/stdout" : stdout_path;
    const std::string err_path = capture_directory + "/stderr";
    std::vector<std::string> words = {PWREPORT_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers refer to the strings held in words, so words must not be changed once this list
    // is filled. execv finds the end of the list by the null pointer added last.
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child == 0)
    {
        // The directory changes before the streams are reopened, so a relative stream path would
        // be taken from the working directory. Exit codes 126 (setup failed) and 127 (the program
        // could not be started) lie outside the runner's own 0 to 4, so a broken launch is not
        // taken for a result. _exit keeps the forked copy from flushing the buffers and running
        // the exit handlers it inherited from the test program.
        if (::chdir(working_directory.c_str()) != 0 ||
            !std::freopen(stdin_path.c_str(), "r", stdin) ||
            !std::freopen(out_path.c_str(), "w", stdout) ||
            !std::freopen(err_path.c_str(), "w", stderr))
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // Returning here leaves exit_code at -1 and both texts empty.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return result;
    // A child ended by a signal is reported as 128 plus the signal number, as shells do: a
    // segmentation fault, signal 11 on Linux, gives 139. A crash thus shows up as a wrong exit
    // code, not as a failure of the harness.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdout_path.empty())
        result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

// A run's layout: the output directory and the capture directory side by side.
class PwreportRun : public ::testing::Test
{
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so no test works with an empty
    // base path. The output directory has to exist before the run because the child changes into
    // it.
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
        // The file lands beside the output directory, not in it, so tests can still demand that
        // the output directory is empty after a failed run.
        write_file(m_top / name, text);
        return m_top / name;
    }
    // Running inside out_dir() means that a run without --out also writes into the directory under
    // examination.
    RunResult run(const std::vector<std::string> &arguments) const
    {
        return run_pwreport(arguments, out_dir(), m_top / "capture");
    }

    // Googletest builds a new fixture object for each test, so no test sees files left by another;
    // destroying this member removes the whole layout.
    TestDirectory m_top;
};

TEST_F(PwreportRun, WritesTheShippedExampleReportToTheCurrentDirectory)
{
    const RunResult result = run({});
    ASSERT_EQ(result.exit_code, 0) << result.err;
    ASSERT_TRUE(fs::exists(report_path())) << result.err;
    const std::string report = read_file(report_path());
    EXPECT_FALSE(report.empty());
    // Standard output carries exactly the bytes of the report file. The progress messages must go
    // to standard error for this to hold, which is where the next check looks for them.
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
    // Read before the second run, because that run replaces the same file.
    const std::string first_report = read_file(report_path());
    const RunResult second = run({EXAMPLE_DESIGN, "--out", out_dir()});
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_EQ(read_file(report_path()), first_report);
    EXPECT_EQ(second.out, first.out);
}

TEST_F(PwreportRun, DesignErrorNamesTheFileInOneLineAndWritesNothing)
{
    // A null text marks a design that is never written, which covers the missing file with the
    // same checks as the malformed ones.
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
        // ASSERT rather than EXPECT, because lines[0] is read next and would be out of range on
        // empty output. It ends the whole test, so later designs are not tried.
        ASSERT_EQ(lines.size(), 1u) << result.err;
        // rfind with start position 0 can match only at the beginning, so comparing its result
        // with 0 is a test for a prefix.
        EXPECT_EQ(lines[0].rfind("pwreport: " + path + ": ", 0), 0u) << lines[0];
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_TRUE(tree_of(out_dir()).empty());
    }
}

TEST_F(PwreportRun, FailedRunLeavesAnExistingReportUntouched)
{
    const std::string previous = "report of an earlier run\n";
    // A marker text that no run would produce, so any rewriting of the report shows up.
    write_file(report_path(), previous);
    const struct
    {
        const char *name;
        const char *text;
        // The two designs fail at different stages: the first is refused as a design error with
        // code 2, the second gets further and stops with an internal error, code 3. Both must
        // leave the old report as it was.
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
        // The earlier report must be the sole entry, which also rules out a pin-out file or a
        // temporary file left by the failed run.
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
    // Only the fixed start, the source file name and the closing bracket are checked. The line
    // number after "rpt_manager.cpp:" is left open, so moving code in that source does not break
    // the test.
    const std::string start = "Internal error: No support for old families (RPT, ";
    EXPECT_EQ(lines[0].compare(0, start.size(), start), 0) << lines[0];
    EXPECT_NE(lines[0].find("rpt_manager.cpp:"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].back(), ')') << lines[0];
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(tree_of(out_dir()).empty());
}

TEST_F(PwreportRun, HostileRevisionTouchesNothingOutsideTheOutputDirectory)
{
    // Taken over the parent of the output directory, because a revision such as "../evil" would
    // put its file there, outside the directory the run was given.
    const std::set<std::string> before = tree_of(m_top.path());
    // The last entry passes through two layers of escaping: the C++ literal yields a, two
    // backslashes and b in the design text, which JSON reads as one backslash between a and b.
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
        // These three files come from the test itself: the design and the two captured streams.
        // They are absent from the first snapshot and must be taken out before the sets are
        // compared.
        after.erase("hostile.json");
        after.erase("capture/stdout");
        after.erase("capture/stderr");
        EXPECT_EQ(after, before);
    }
    // An absolute revision would escape the test's directory altogether, so the tree comparison
    // cannot see it and the path is checked directly.
    EXPECT_FALSE(fs::exists("/tmp/evil.report.txt"));
}

TEST_F(PwreportRun, UsageErrorsExitOneWithTheUsageLine)
{
    // The panel values probe the number parsing: 0 and 106 lie just outside the range 1 to 105,
    // "1x" has trailing text, "+3" and " 7" are forms that strtol would accept, and the
    // twenty-digit value exceeds 64 bits. A repeated panel, a second design, a repeated --out and
    // --preplace together with --panel are refused as well.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"-x"},
        {"--out"},
        {"--out="},
        {EXAMPLE_DESIGN, "--out"},
        {EXAMPLE_DESIGN, EXAMPLE_DESIGN},
        {"--out", ".", "--out", "."},
        {""},
        {EXAMPLE_DESIGN, ""},
        {"--panel"},
        {"--panel="},
        {"--panel", "0"},
        {"--panel", "106"},
        {"--panel=abc"},
        {"--panel", "1x"},
        {"--panel", "+3"},
        {"--panel", " 7"},
        {"--panel", "-1"},
        {"--panel", "99999999999999999999"},
        {"--panel", "7", "--panel", "7"},
        {"--preplace", "--panel", "20"},
    };
    for (const std::vector<std::string> &arguments : cases)
    {
        // Shown with a failure to tell the cases apart, since they have no names of their own.
        std::string joined;
        for (const std::string &argument : arguments)
            joined += argument + " ";
        SCOPED_TRACE(joined);
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exit_code, 1);
        const std::vector<std::string> lines = lines_of(result.err);
        // Exactly two lines, the reason and then the usage line. A design error or an internal
        // error prints one line and no usage.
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
        // Help that was asked for is a normal result: it goes to standard output with code 0,
        // whereas a usage error writes to standard error.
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
    // A plain file where a directory is needed serves the first two cases: one path passes through
    // it, the other ends at it.
    write_file(m_top / "plain_file", "not a directory\n");
    fs::create_directory(report_path()); // the report's own name is taken
    const struct
    {
        std::string directory;
        // The part of the path the message must name. For the path below plain_file it is the file
        // in the way, not the directory that was asked for.
        const char *expected;
    } cases[] = {
        {m_top / "plain_file/below", "plain_file"},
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
    EXPECT_EQ(read_file(m_top / "plain_file"), "not a directory\n");
    // No temporary file is left beside the directory that took the report's name.
    for (const std::string &path : tree_of(out_dir()))
        EXPECT_TRUE(path == "example.report.txt" || path == "example.pin") << path;
}

// ---- the runner's options and outputs, one table -------------------------------

namespace
{

std::string example_text() { return read_file(EXAMPLE_DESIGN); }

// The shipped example with its revision renamed.
std::string example_with_revision(const std::string &revision)
{
    // The edit is made on the text, not on parsed JSON, so everything else in the example stays
    // byte for byte the same. The search needs this exact spacing; if it finds nothing, the
    // example comes back unchanged.
    std::string text = example_text();
    const std::string from = "\"revision\": \"example\"";
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), "\"revision\": \"" + revision + "\"");
    return text;
}

// The shipped example with no pin-out file allowed.
std::string example_without_pin_file()
{
    // Like the renaming helper, this depends on the exact spelling of the "compilation" member in
    // the example and returns the text unchanged if it is not there.
    std::string text = example_text();
    const std::string from = "\"compilation\": {\"hsadder_default\": 0}";
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(),
                     "\"compilation\": {\"hsadder_default\": 0, \"pin_file_disabled\": true}");
    return text;
}

// The shipped example that also dumps its netlist to <revision>.rpt_dump.
std::string example_with_netlist_dump()
{
    // The new member goes directly after the opening brace and brings its own comma, so the object
    // must already have at least one member; an empty one would end up with a trailing comma,
    // which is not valid JSON.
    std::string text = example_text();
    const std::string from = "\"config\": {";
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.insert(at + from.size(), "\"rpt_dump_initial_netlist\": \"on\", ");
    return text;
}

// Compared by content with the texts in RUNNER_CASE::before, so a file holding exactly this text
// cannot be set up.
const char *const DIRECTORY = "<directory>"; // a file's text: make a directory

// Rows are initialized by position, so a field added or moved in the middle shifts the values of
// every row. Fields from replaced onward have defaults, and short rows leave them out; a row that
// needs only stdout_full must still fill the five sets and lists and the input text before it.
struct RUNNER_CASE
{
    const char *label;
    // "{work}" in an argument stands for the run's directory.
    std::vector<std::string> arguments;
    // Files (and, with the text DIRECTORY, directories) made before the run,
    // relative to the run's directory.
    std::map<std::string, std::string> before;
    // Besides being compared itself, any value other than 0 makes the test demand an empty
    // standard output.
    int exit_code;
    // Matched against the whole standard error; "{work}" as above.
    std::string stderr_pattern;
    // Paths the run adds, replaces and removes, relative to its directory;
    // every other file is left exactly as it was, and nothing else appears.
    std::set<std::string> added;
    // Each path here must exist after the run with a text different from before. It must also be
    // in the before map, since the expected paths are built from before, removed and added.
    std::set<std::string> replaced = {};
    std::set<std::string> removed = {};
    // Matched somewhere in standard output; "{work}" as above.
    std::vector<std::string> stdout_patterns = {};
    // Plain texts, not patterns: they are searched for literally and without replacing "{work}".
    std::vector<std::string> stdout_absent = {};
    std::string stdin_text = "";
    bool stdout_full = false; // standard output is /dev/full
};

// The search goes on behind the inserted text, so a directory whose own name contained "{work}"
// would not be expanded again and the loop ends. Callers pass the plain path for arguments and the
// escaped one for patterns.
std::string substitute(std::string text, const std::string &work)
{
    const std::string key = "{work}";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
    {
        text.replace(at, key.size(), work);
        at += work.size();
    }
    return text;
}

std::string escaped(const std::string &text)
{
    // Matches the characters with a special meaning in a regular expression outside brackets.
    // Static, so the expression is compiled once.
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    // In the replacement "$&" stands for the matched character and the backslash is literal, so
    // "a.b" becomes "a\.b".
    return std::regex_replace(text, special, R"(\$&)");
}

// Path and text of every file below the directory ("/" after a directory).
std::map<std::string, std::string> contents_of(const std::string &directory)
{
    // Directories are recorded with the text "/", so a directory turned into a file, or the
    // reverse, shows as a changed entry even though the path is the same.
    std::map<std::string, std::string> contents;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(directory))
    {
        const std::string path = fs::relative(entry.path(), directory).string();
        contents[path] = entry.is_directory() ? "/" : read_file(entry.path().string());
    }
    return contents;
}

// This and the constants below are patterns, hence the escaped dots. The order counts, because
// standard error is matched as a whole: the pin-out file's message comes before the report's.
const std::string OK_MESSAGES = "pwreport: pin-out file out/example\\.pin\n"
                                "pwreport: report written to out/example\\.report\\.txt\n";
const std::string USAGE_TAIL = "\n" + escaped(USAGE_LINE) + "\n";
const std::string PANEL_TEXT = "Pin-Out File\nFile: {work}/out/example\\.pin\n";
const std::string EQUATIONS_TEXT = "Equations\nFile: {work}/out/example\\.fit\\.eqn\n";
const std::string MALFORMED = "{ \"format\": \"panelworks-design/1\", ";
// The end of a row of --timings: the step's time in milliseconds.
const std::string TIMING_ROW = " +[0-9]+\\.[0-9]{3} ms\n";

// The suffix ".report.txt" has 11 characters, so 255 - 11 = 244 remain for the revision, and the
// report's name reaches exactly the usual limit of 255 bytes. The table uses this length as the
// longest accepted one and adds one more "r", 245 bytes, for the refusal.
const std::string LONGEST_REVISION(255 - std::strlen(".report.txt"), 'r');

// The table is built on the first call, not at program start, so the example design is read while
// the test runs and the strings above are already initialized.
const std::vector<RUNNER_CASE> &runner_cases()
{
    static const std::vector<RUNNER_CASE> s_cases = {
        // ---- the output directory ----
        {"the output directory is made with its missing parents",
         {EXAMPLE_DESIGN, "--out", "{work}/a/b/c"}, {}, 0,
         "pwreport: pin-out file {work}/a/b/c/example\\.pin\n"
         "pwreport: report written to {work}/a/b/c/example\\.report\\.txt\n",
         {"a", "a/b", "a/b/c", "a/b/c/example.report.txt", "a/b/c/example.pin"}},
        {"a relative output directory is taken from the run's directory",
         {EXAMPLE_DESIGN, "--out", "out"}, {}, 0, OK_MESSAGES,
         {"out", "out/example.report.txt", "out/example.pin"}, {}, {}, {PANEL_TEXT}},
        {"an output directory that exists is used as it is",
         {EXAMPLE_DESIGN, "--out=out"}, {{"out", DIRECTORY}, {"out/other.txt", "mine\n"}}, 0,
         OK_MESSAGES, {"out/example.report.txt", "out/example.pin"}},
        {"an output directory that is a file",
         {EXAMPLE_DESIGN, "--out", "{work}/plain"}, {{"plain", "a file\n"}}, 4,
         "pwreport: output directory '{work}/plain': '{work}/plain' is not a directory\n",
         {}},
        {"an output directory below a file",
         {EXAMPLE_DESIGN, "--out", "plain/a/b"}, {{"plain", "a file\n"}}, 4,
         "pwreport: output directory 'plain/a/b': 'plain' is not a directory\n", {}},
        {"a malformed design makes no output directory",
         {"{work}/broken.json", "--out", "{work}/new/dir"}, {{"broken.json", MALFORMED}}, 2,
         "pwreport: {work}/broken\\.json: line 1, column [0-9]+: [^\n]*\n", {}},
        {"a missing design makes no output directory",
         {"{work}/missing.json", "--out", "new"}, {}, 2,
         "pwreport: {work}/missing\\.json: cannot open the file: No such file or directory\n",
         {}},
        {"an internal error removes the output directory the run made",
         {"{work}/old.json", "--out", "new/dir"},
         {{"old.json", "{\"format\": \"panelworks-design/1\", \"families\": [{\"family\": 60,"
                       " \"name\": \"Old\"}], \"device\": {\"base_family\": 60}}"}},
         3,
         "Internal error: No support for old families \\(RPT, [^\n]*\\)\n", {}},

        // ---- the design argument ----
        {"- reads the design from standard input",
         {"-", "--out", "out"}, {}, 0, OK_MESSAGES,
         {"out", "out/example.report.txt", "out/example.pin"}, {}, {}, {PANEL_TEXT},
         {"Files Read"}, example_text()},
        {"a malformed design on standard input",
         {"-", "--out", "out"}, {}, 2, "pwreport: <stdin>: line 1, column [0-9]+: [^\n]*\n", {},
         {}, {}, {}, {}, MALFORMED},
        {"--help to a failing standard output", {"--help"}, {}, 4,
         "pwreport: cannot write to standard output: No space left on device\n", {}, {}, {}, {},
         {}, "", true},
        {"an empty design argument", {"", "--out", "out"}, {}, 1,
         "pwreport: the design file name is empty" + USAGE_TAIL, {}},

        // ---- panels ----
        {"--panel 80 is the equations file's object",
         {EXAMPLE_DESIGN, "--out", "out", "--panel", "80"}, {}, 0,
         "pwreport: report written to out/example\\.report\\.txt\n",
         {"out", "out/example.report.txt"}, {}, {}, {"^" + EQUATIONS_TEXT + "$"}},
        {"--panel keeps the order given (80, 7)",
         {EXAMPLE_DESIGN, "--out", "out", "--panel", "80", "--panel=7"}, {}, 0,
         "pwreport: report written to out/example\\.report\\.txt\n",
         {"out", "out/example.report.txt"}, {}, {},
         {"^" + EQUATIONS_TEXT + "\n" + PANEL_TEXT + "$"}},
        {"--panel keeps the order given (7, 80)",
         {EXAMPLE_DESIGN, "--out", "out", "--panel=7", "--panel", "80"}, {}, 0,
         "pwreport: report written to out/example\\.report\\.txt\n",
         {"out", "out/example.report.txt"}, {}, {},
         {"^" + PANEL_TEXT + "\n" + EQUATIONS_TEXT + "$"}},
        {"--panel keeps the order given (20, 7)",
         {EXAMPLE_DESIGN, "--out", "out", "--panel", "20", "--panel", "7"}, {}, 0,
         OK_MESSAGES, {"out", "out/example.report.txt", "out/example.pin"}, {}, {},
         {"^== Fitter ==\n\nAll Package Pins\n", "\n== \\(top level\\) ==\n\n" + PANEL_TEXT + "$"},
         {"Fitter Resource Usage Summary", "Equations"}},
        {"--panel on an old family stops as the standard run does",
         {"{work}/old.json", "--out", "new", "--panel", "20"},
         {{"old.json", "{\"format\": \"panelworks-design/1\", \"families\": [{\"family\": 60,"
                       " \"name\": \"Old\"}], \"device\": {\"base_family\": 60}}"}},
         3, "Internal error: No support for old families \\(RPT, [^\n]*\\)\n", {}},
        {"--panel out of range", {EXAMPLE_DESIGN, "--out", "out", "--panel", "106"}, {}, 1,
         "pwreport: --panel needs a panel number from 1 to 105, not '106'" + USAGE_TAIL, {}},
        {"--panel 0", {"--panel", "0", "--out", "out"}, {}, 1,
         "pwreport: --panel needs a panel number from 1 to 105, not '0'" + USAGE_TAIL, {}},
        {"--panel that is no number", {"--panel", "abc", "--out", "out"}, {}, 1,
         "pwreport: --panel needs a panel number from 1 to 105, not 'abc'" + USAGE_TAIL, {}},
        {"--preplace runs the pre-placement list",
         {EXAMPLE_DESIGN, "--out", "out", "--preplace"}, {}, 0, OK_MESSAGES,
         {"out", "out/example.report.txt", "out/example.pin"}, {}, {},
         {PANEL_TEXT, "\nInput Pins\n", "\nAll Package Pins\n"},
         {"Fitter Resource Usage Summary"}},
        {"--timings prints one row per step to standard error",
         {EXAMPLE_DESIGN, "--out", "out", "--timings"}, {}, 0,
         OK_MESSAGES + "load" + TIMING_ROW + "(panel [0-9]+" + TIMING_ROW + "){105}reports" +
             TIMING_ROW + "report text" + TIMING_ROW + "write out/example\\.pin" + TIMING_ROW +
             "write out/example\\.report\\.txt" + TIMING_ROW + "total" + TIMING_ROW,
         {"out", "out/example.report.txt", "out/example.pin"}},
        {"--timings with --panel times the panels chosen",
         {EXAMPLE_DESIGN, "--out", "out", "--timings", "--panel", "80", "--panel", "2"}, {}, 0,
         "pwreport: report written to out/example\\.report\\.txt\n"
         "load" + TIMING_ROW + "panel 80" + TIMING_ROW + "panel 2" + TIMING_ROW + "reports" +
             TIMING_ROW + "report text" + TIMING_ROW + "write out/example\\.report\\.txt" +
             TIMING_ROW + "total" + TIMING_ROW,
         {"out", "out/example.report.txt"}},

        // ---- all or nothing ----
        {"a user's own <revision>.pin.tmp is left alone",
         {EXAMPLE_DESIGN, "--out", "out"},
         {{"out", DIRECTORY}, {"out/example.pin.tmp", "the user's own\n"}}, 0, OK_MESSAGES,
         {"out/example.report.txt", "out/example.pin"}},
        {"a leftover temporary file of an earlier run is left alone",
         {EXAMPLE_DESIGN, "--out", "out"},
         {{"out", DIRECTORY}, {"out/.pwtmp.AbC123", "a killed run's\n"}}, 0, OK_MESSAGES,
         {"out/example.report.txt", "out/example.pin"}},
        {"earlier outputs are replaced",
         {EXAMPLE_DESIGN, "--out", "out"},
         {{"out", DIRECTORY},
          {"out/example.report.txt", "earlier report\n"},
          {"out/example.pin", "earlier pins\n"}},
         0, OK_MESSAGES, {}, {"out/example.report.txt", "out/example.pin"}},
        {"a directory at the pin-out file's path",
         {EXAMPLE_DESIGN, "--out", "out"},
         {{"out", DIRECTORY},
          {"out/example.pin", DIRECTORY},
          {"out/example.pin/inside", "x\n"},
          {"out/example.report.txt", "earlier report\n"}},
         4, "pwreport: cannot write 'out/example\\.pin': Is a directory\n", {}},
        {"a directory at the report's path",
         {EXAMPLE_DESIGN, "--out", "out"},
         {{"out", DIRECTORY},
          {"out/example.report.txt", DIRECTORY},
          {"out/example.pin", "earlier pins\n"}},
         4, "pwreport: cannot write 'out/example\\.report\\.txt': Is a directory\n", {}},
        {"a failing standard output writes no file",
         {EXAMPLE_DESIGN, "--out", "out/new"},
         {{"out", DIRECTORY}, {"out/keep.txt", "kept\n"}}, 4,
         "pwreport: cannot write to standard output: No space left on device\n", {}, {}, {}, {},
         {}, "", true},
        {"a failing standard output keeps the earlier outputs",
         {EXAMPLE_DESIGN, "--out", "out"},
         {{"out", DIRECTORY},
          {"out/example.report.txt", "earlier report\n"},
          {"out/example.pin", "earlier pins\n"}},
         4, "pwreport: cannot write to standard output: No space left on device\n", {}, {}, {},
         {}, {}, "", true},
        {"a design without a pin-out file removes the earlier one",
         {"{work}/nopin.json", "--out", "out"},
         {{"nopin.json", example_without_pin_file()},
          {"out", DIRECTORY},
          {"out/example.pin", "earlier pins\n"}},
         0, "pwreport: report written to out/example\\.report\\.txt\n",
         {"out/example.report.txt"}, {}, {"out/example.pin"}},
        {"... but not when the run fails",
         {"{work}/nopin.json", "--out", "out"},
         {{"nopin.json", example_without_pin_file()},
          {"out", DIRECTORY},
          {"out/example.pin", "earlier pins\n"}},
         4, "pwreport: cannot write to standard output: No space left on device\n", {}, {}, {},
         {}, {}, "", true},
        {"the netlist dump goes in place with the other files",
         {"{work}/dump.json", "--out", "out"}, {{"dump.json", example_with_netlist_dump()}}, 0,
         OK_MESSAGES, {"out", "out/example.report.txt", "out/example.pin", "out/example.rpt_dump"}},
        {"... and not at all when the run fails",
         {"{work}/dump.json", "--out", "out"},
         {{"dump.json", example_with_netlist_dump()}, {"out", DIRECTORY}}, 4,
         "pwreport: cannot write to standard output: No space left on device\n", {}, {}, {}, {},
         {}, "", true},
        {"a revision too long for a file name",
         {"{work}/long.json", "--out", "out"},
         {{"long.json", example_with_revision(LONGEST_REVISION + "r")}}, 2,
         "pwreport: {work}/long\\.json: /revision: too long for a file name: 245 bytes, at "
         "most 244\n",
         {}},
        {"the longest revision a file name can take",
         {"{work}/long.json", "--out", "out"},
         {{"long.json", example_with_revision(LONGEST_REVISION)}}, 0,
         "pwreport: pin-out file out/r+\\.pin\npwreport: report written to out/r+\\.report\\.txt\n",
         {"out", "out/" + LONGEST_REVISION + ".report.txt", "out/" + LONGEST_REVISION + ".pin"}},
    };
    return s_cases;
}

} // namespace

TEST(PwreportCases, OptionsOutputDirectoriesAndAllOrNothingOutputs)
{
    for (const RUNNER_CASE &c : runner_cases())
    {
        SCOPED_TRACE(c.label);
        // Declared inside the loop, so each row starts from an empty directory that is removed
        // before the next row begins.
        TestDirectory top;
        ASSERT_TRUE(top.is_ready()) << std::strerror(errno);
        fs::create_directory(top / "work");
        fs::create_directory(top / "capture");
        // The runner prints some paths in full. If the temporary directory is reached through a
        // symbolic link, the resolved path differs from the one in TMPDIR, and patterns containing
        // "{work}" would not match without this.
        const std::string work = fs::canonical(top / "work").string();
        // A std::map iterates in sorted order, so "out" comes before "out/example.pin" and that
        // before "out/example.pin/inside". Directories thus exist before the files in them are
        // written, which write_file needs.
        for (const auto &file : c.before)
        {
            if (file.second == DIRECTORY)
                fs::create_directories(work + "/" + file.first);
            else
                write_file(work + "/" + file.first, file.second);
        }
        // Standard input is this file for every row, empty unless the row gives a text. It lies in
        // the capture directory to stay out of the compared tree.
        write_file(top / "capture/stdin", c.stdin_text);
        // Taken after the row's files are made and before the run, so every later difference is
        // the runner's doing.
        const std::map<std::string, std::string> before = contents_of(work);

        std::vector<std::string> arguments;
        for (const std::string &argument : c.arguments)
            arguments.push_back(substitute(argument, work));
        const RunResult result = run_pwreport(arguments, work, top / "capture",
                                              top / "capture/stdin",
                                              c.stdout_full ? "/dev/full" : "");

        EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
        // regex_match must cover the whole text, so an additional warning or a missing line fails
        // the row. The patterns for standard output below use regex_search and may match anywhere.
        EXPECT_TRUE(
            std::regex_match(result.err, std::regex(substitute(c.stderr_pattern, escaped(work)))))
            << "standard error:\n" << result.err;
        for (const std::string &pattern : c.stdout_patterns)
        {
            const std::regex expected(substitute(pattern, escaped(work)));
            EXPECT_TRUE(std::regex_search(result.out, expected))
                << pattern << "\nstandard output:\n" << result.out;
        }
        for (const std::string &text : c.stdout_absent)
            EXPECT_EQ(result.out.find(text), std::string::npos) << text;
        if (c.exit_code != 0)
        {
            // This checks something only when standard output was captured; for rows with
            // stdout_full, run_pwreport leaves the text empty in any case.
            EXPECT_TRUE(result.out.empty()) << result.out;
        }

        // The files: as before, with the ones added, replaced and removed.
        const std::map<std::string, std::string> after = contents_of(work);
        // Earlier paths minus the removed ones plus the added ones. For the design without a
        // pin-out file, {nopin.json, out, out/example.pin} loses out/example.pin and gains
        // out/example.report.txt, which leaves three paths.
        std::set<std::string> expected_paths;
        for (const auto &entry : before)
            if (!c.removed.count(entry.first))
                expected_paths.insert(entry.first);
        expected_paths.insert(c.added.begin(), c.added.end());
        std::set<std::string> paths;
        for (const auto &entry : after)
            paths.insert(entry.first);
        EXPECT_EQ(paths, expected_paths);
        for (const auto &entry : before)
        {
            // A path that has disappeared was already reported by the comparison of the sets.
            // Skipping it here keeps at() from throwing and ending the remaining checks.
            if (after.count(entry.first) && !c.replaced.count(entry.first))
            {
                EXPECT_EQ(after.at(entry.first), entry.second) << entry.first;
            }
        }
        for (const std::string &path : c.replaced)
        {
            if (after.count(path))
            {
                // The run must really have rewritten the file: finding the earlier text still in
                // place counts as a failure.
                EXPECT_NE(after.at(path), before.count(path) ? before.at(path) : "") << path;
            }
        }
        // A report written is the report printed.
        for (const std::string &path : c.added)
        {
            // 11 is the length of ".report.txt". The size is tested first because the subtraction
            // is unsigned and would wrap around for a shorter path. Reports listed under replaced
            // are not compared with standard output here.
            if (path.size() > 11 && path.compare(path.size() - 11, 11, ".report.txt") == 0)
            {
                EXPECT_EQ(after.count(path) ? after.at(path) : "", result.out) << path;
            }
        }
    }
}

TEST(PwreportCases, TimingRowsAreAligned)
{
    TestDirectory top;
    ASSERT_TRUE(top.is_ready()) << std::strerror(errno);
    fs::create_directory(top / "capture");
    const RunResult result =
        run_pwreport({EXAMPLE_DESIGN, "--out", top / "out", "--timings"}, top.path(),
                     top / "capture");
    ASSERT_EQ(result.exit_code, 0) << result.err;
    std::vector<std::string> rows;
    // Standard error mixes the usual messages with the timing rows; whatever lacks the "pwreport:
    // " prefix is taken to be a row.
    for (const std::string &line : lines_of(result.err))
        if (line.rfind("pwreport: ", 0) != 0)
            rows.push_back(line);
    // front() and back() are used next and need rows to exist.
    ASSERT_GE(rows.size(), 6u) << result.err;
    EXPECT_EQ(rows.front().rfind("load ", 0), 0u);
    EXPECT_EQ(rows.back().rfind("total ", 0), 0u);
    // Equal length for every row is what alignment means here: the names are padded and the times
    // end in the same column.
    for (const std::string &row : rows)
        EXPECT_EQ(row.size(), rows.front().size()) << row;
    // The panels in the order they ran.
    std::vector<std::string> panels;
    // The search for the space starts at position 6, just behind "panel ", so "panel 12   0.345
    // ms" is cut to "panel 12". The number has to follow that first space directly.
    for (const std::string &row : rows)
        if (row.rfind("panel ", 0) == 0)
            panels.push_back(row.substr(0, row.find(' ', 6)));
    // The standard run covers all 105 panels, the same upper limit that --panel accepts. Stopping
    // here on a mismatch avoids a long list of follow-up failures.
    ASSERT_EQ(panels.size(), 105u);
    for (size_t index = 0; index < panels.size(); ++index)
        EXPECT_EQ(panels[index], "panel " + std::to_string(index + 1));
}

// Runs into one folder at the same time never share a temporary file: both
// succeed and leave the same two files.
TEST(PwreportCases, RunsAtTheSameTimeIntoOneFolderDoNotInterfere)
{
    TestDirectory top;
    ASSERT_TRUE(top.is_ready()) << std::strerror(errno);
    // Each of the two runs needs its own capture directory; sharing one would let them overwrite
    // each other's stdout and stderr files.
    fs::create_directory(top / "a");
    fs::create_directory(top / "b");
    // The output directory does not exist in the first round, so both runs may try to create it.
    // The later rounds replace files that are already there.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        RunResult first;
        RunResult second;
        // run_pwreport waits for its child, so overlapping runs need a second process: the forked
        // copy performs one run while this process performs the other.
        const pid_t child = ::fork();
        if (child == 0)
        {
            // The copy must leave through _exit. Returning would run the destructor of its copy of
            // top, deleting the directory the other run is using, and would go on to the remaining
            // tests. Only success or failure can be passed back, as the exit code; the messages
            // are read from b/stderr.
            const RunResult run =
                run_pwreport({EXAMPLE_DESIGN, "--out", top / "out"}, top.path(), top / "b");
            ::_exit(run.exit_code == 0 ? 0 : 1);
        }
        first = run_pwreport({EXAMPLE_DESIGN, "--out", top / "out"}, top.path(), top / "a");
        int status = -1;
        // Waiting for the forked copy before checking any file ensures that both runs have
        // finished writing.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(first.exit_code, 0) << first.err;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << read_file(top / "b/stderr");
        // The parentheses around the set are needed because the macro would otherwise split its
        // arguments at the comma inside the braces.
        EXPECT_EQ(tree_of(top / "out"),
                  (std::set<std::string>{"example.pin", "example.report.txt"}));
        // Both runs produce the same bytes, so this holds whichever of them put its file in place
        // last.
        EXPECT_EQ(read_file(top / "out/example.report.txt"), first.out);
    }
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
    // Reached when the texts differ but their lines do not, which lines_of allows when only one of
    // them ends in a newline.
    return "the texts differ in their line ends";
}

static bool is_golden_update()
{
    // Only the exact value "1" turns rewriting on; "0", "yes" or an empty value still compare.
    const char *update = std::getenv("UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// Compares a produced file with its golden copy, or rewrites the copy.
static void check_golden(const std::string &golden_name, const std::string &actual)
{
    const std::string golden_path = std::string(PANELWORKS_GOLDEN_DIR) + "/" + golden_name;
    if (is_golden_update())
    {
        // In this mode nothing is compared and the test passes, so the changed golden file has to
        // be read as a diff.
        write_file(golden_path, actual);
        std::printf("rewrote %s\n", golden_path.c_str());
        return;
    }
    // A failed ASSERT leaves this function but not the calling test, so the pin-out file is still
    // checked when the report's golden copy is missing.
    ASSERT_TRUE(fs::exists(golden_path)) << golden_path << " is missing; run with UPDATE_GOLDEN=1";
    const std::string expected = read_file(golden_path);
    // Comparing with == inside EXPECT_TRUE keeps the failure message to the first differing line;
    // EXPECT_EQ would print both whole texts.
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
    // Files the report names are named by their full path; the output
    // directory's part of it is shown as "<output directory>".
    std::string report = read_file(report_path());
    // Resolved, because the report may hold the real path rather than one through a symbolic link.
    // The trailing slash keeps a longer name starting with the same letters, such as "/t/outer/"
    // for "/t/out", from matching.
    const std::string directory = fs::canonical(out_dir()).string() + "/";
    // The search can resume at the same position, since the inserted marker does not contain the
    // absolute path.
    for (size_t at = report.find(directory); at != std::string::npos;
         at = report.find(directory, at))
        report.replace(at, directory.size(), "<output directory>/");
    check_golden("example.report.txt", report);

    // The pin-out file is compared once the report writes one.
    const std::string pin_path = out_dir() + "/example.pin";
    const std::string golden_pin_path = std::string(PANELWORKS_GOLDEN_DIR) + "/example.pin";
    // The golden pin-out file must exist exactly when the run writes one. If the run writes none,
    // update mode deletes an outdated golden copy, and a normal run fails as long as such a copy
    // is still there.
    if (fs::exists(pin_path))
        check_golden("example.pin", read_file(pin_path));
    else if (is_golden_update())
        fs::remove(golden_pin_path);
    else
        EXPECT_FALSE(fs::exists(golden_pin_path)) << "the run wrote no pin-out file";
}
