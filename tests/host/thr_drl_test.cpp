// Dynamic loading by plain library name, and the file service whose
// plain-name rule the loader shares: paths and removal inside the output
// directory.
#include "host/thr_drl.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "host/design_builder.h"
#include "host/fio.h"
#include "host/rdb.h"
#include "tests/support/table_text.h"

namespace
{

// Also passed together with handles that must be refused. Since vorpel does have this function, a
// null result there comes from the handle and not from an unknown name.
const char *const VORPEL_FUNCTION = "vor_drl_get_files_read_panel";

bool contains(const std::string &text, const std::string &part)
{
    // An empty part is found at position 0 and would match any text, so the tests pass a real
    // fragment.
    return text.find(part) != std::string::npos;
}

// Loads and unloads are counted over the whole process: compare differences.
struct LOAD_COUNTS
{
    // The initializers take the snapshot when the object is created, so it has to be declared
    // before the first load a test wants counted.
    int loads = thr_drl_get_load_count();
    int unloads = thr_drl_get_unload_count();
    // Reads the counter again at each call. With 5 loads at the snapshot and 7 now, the result is
    // 2.
    int loads_since() const { return thr_drl_get_load_count() - loads; }
    int unloads_since() const { return thr_drl_get_unload_count() - unloads; }
};

} // namespace

// ---- the loader -------------------------------------------------------------------

TEST(ThrDrl, NamesWithAPathAreRefusedBeforeAnyFileIsTried)
{
    // The error is the loader's own, not the system's: no file was tried.
    const std::string refused[] = {"",        "/vorpel", "bin/vorpel", "../bin/vorpel",
                                   "..",      ".",       "..vorpel",   "vor..pel",
                                   "vorpel/", "a\\b",    "vor\npel"};
    LOAD_COUNTS counts;
    for (const std::string &name : refused)
    {
        // The quotes make the empty name visible in a failure report.
        SCOPED_TRACE(testing::Message() << '"' << name << '"');
        EXPECT_EQ(thr_drl_load(name.c_str()), nullptr);
        EXPECT_TRUE(contains(thr_drl_get_error(), "Invalid library name")) << thr_drl_get_error();
    }
    // Null is tried apart from the list because a std::string cannot hold it.
    EXPECT_EQ(thr_drl_load(nullptr), nullptr);
    EXPECT_TRUE(contains(thr_drl_get_error(), "Invalid library name"));
    EXPECT_EQ(counts.loads_since(), 0);
}

TEST(ThrDrl, AnUnknownLibraryGivesNullAndSaysWhich)
{
    LOAD_COUNTS counts;
    EXPECT_EQ(thr_drl_load("no_such_library_for_the_loader"), nullptr);
    // The message must carry the name asked for, so that a caller can report which library was
    // missing.
    EXPECT_TRUE(contains(thr_drl_get_error(), "no_such_library_for_the_loader"))
        << thr_drl_get_error();
    // A failed attempt is not counted as a load, so no unload is owed for it.
    EXPECT_EQ(counts.loads_since(), 0);
}

TEST(ThrDrl, VorpelIsFoundBesideThePlatformLibrary)
{
    const std::string directory = thr_drl_get_library_directory();
    // With an empty directory the paths below would point at the root of the file system, so the
    // test stops here.
    ASSERT_FALSE(directory.empty());
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(directory + "/libpanelworks_host.so"));
    // The plain name "vorpel" stands for libvorpel.so: callers leave out the prefix, the ending
    // and the directory.
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(directory + "/libvorpel.so"));

    LOAD_COUNTS counts;
    THR_DRL_HANDLE handle = thr_drl_load("vorpel");
    ASSERT_NE(handle, nullptr) << thr_drl_get_error();
    EXPECT_EQ(counts.loads_since(), 1);

    // A failed look-up leaves the handle usable; it is still unloaded normally below.
    EXPECT_EQ(thr_drl_find_function(handle, "no_such_function"), nullptr);
    EXPECT_TRUE(contains(thr_drl_get_error(), "no_such_function")) << thr_drl_get_error();
    EXPECT_EQ(thr_drl_find_function(handle, nullptr), nullptr);
    EXPECT_NE(std::string(thr_drl_get_error()), "");

    thr_drl_unload(handle);
    EXPECT_EQ(counts.unloads_since(), 1);

    // Once unloaded the handle is dead: no look-up, no second unload.
    EXPECT_EQ(thr_drl_find_function(handle, VORPEL_FUNCTION), nullptr);
    EXPECT_NE(std::string(thr_drl_get_error()), "");
    // Neither the repeated unload nor the null one may move the counter, which has to stay at 1.
    thr_drl_unload(handle);
    thr_drl_unload(nullptr);
    EXPECT_EQ(counts.unloads_since(), 1);
}

TEST(ThrDrl, HandlesThatTheLoaderNeverGaveAreRefused)
{
    LOAD_COUNTS counts;
    // The address of a local variable is valid and not null, so a null check alone would not
    // refuse it. The loader has to know which handles it gave out.
    int not_a_library = 0;
    EXPECT_EQ(thr_drl_find_function(&not_a_library, VORPEL_FUNCTION), nullptr);
    EXPECT_EQ(thr_drl_find_function(nullptr, VORPEL_FUNCTION), nullptr);
    EXPECT_NE(std::string(thr_drl_get_error()), "");
    thr_drl_unload(&not_a_library);
    EXPECT_EQ(counts.unloads_since(), 0);
}

TEST(ThrDrl, EachLoadNeedsItsOwnUnload)
{
    LOAD_COUNTS counts;
    THR_DRL_HANDLE first = thr_drl_load("vorpel");
    THR_DRL_HANDLE second = thr_drl_load("vorpel");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The second load of the same library counts as well. The test does not require the two
    // handles to differ or to be equal, only that each load is paired with an unload.
    EXPECT_EQ(counts.loads_since(), 2);

    thr_drl_unload(first);
    // Still loaded once: the look-up works through either handle.
    EXPECT_NE(thr_drl_find_function(second, VORPEL_FUNCTION), nullptr) << thr_drl_get_error();
    thr_drl_unload(second);
    EXPECT_EQ(counts.unloads_since(), 2);
}

TEST(ThrDrl, ThePanelOfVorpelOutlivesTheLibrary)
{
    DESIGN_BUILDER design;
    design.file_read("designs/top.json").file_read("designs/pins.json");

    THR_DRL_HANDLE handle = thr_drl_load("vorpel");
    ASSERT_NE(handle, nullptr) << thr_drl_get_error();
    THR_DRL_FUNCTION function = thr_drl_find_function(handle, VORPEL_FUNCTION);
    ASSERT_NE(function, nullptr) << thr_drl_get_error();
    // The loader returns a general function type. The cast must name the function's real
    // signature, because calling through a different one is undefined.
    auto get_panel = reinterpret_cast<RDB_OBJECT *(*)()>(function);
    // Ownership is taken at once, so the panel is deleted even if an assertion below ends the test
    // early.
    std::unique_ptr<RDB_OBJECT> panel(get_panel());
    // From here on function and get_panel must not be called, as the code they point to may no
    // longer be mapped.
    thr_drl_unload(handle);

    // Everything below runs with the library gone: the object, its virtual
    // functions and its cells must all belong to the platform.
    ASSERT_NE(panel, nullptr);
    RDB_TABLE_OBJECT *table = panel->dynamic_cast_to_RDB_TABLE_OBJECT();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_type(), 3);
    // Two files were recorded, and the table has one row more than that.
    ASSERT_EQ(table->get_number_of_rows(), 3);
    const std::string text = table_text(*table);
    EXPECT_TRUE(contains(text, "designs/top.json")) << text;
    EXPECT_TRUE(contains(text, "designs/pins.json")) << text;
    // Deletes the panel explicitly while the library is unloaded, so its destructor is covered by
    // the test too.
    panel.reset();
}

// ---- file names and paths ---------------------------------------------------------------

TEST(FioNames, PlainFileNamesHaveNoPathOrControlCharacters)
{
    struct CASE
    {
        const char *name;
        bool plain;
    };
    // Two dots inside a longer name are plain here, as in "a..b" and "..a", whereas the loader
    // refuses "vor..pel" and "..vorpel". Only the names "." and ".." themselves are turned down.
    const CASE cases[] = {
        {"design", true},   {"design.pin", true}, {"a..b", true},   {"..a", true},
        {"", false},        {".", false},         {"..", false},    {"a/b", false},
        {"/a", false},      {"a\\b", false},      {"a\tb", false},  {"a\x7f", false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.name << '"');
        EXPECT_EQ(fio_is_plain_file_name(c.name), c.plain);
    }
}

TEST(FioPath, PartsAreJoinedIntoAFullPath)
{
    // A relative path is taken from the current directory.
    const std::string here = std::filesystem::current_path().string();
    ASSERT_EQ(here.front(), '/');
    // If the tests run in the root directory, "/" + "/out/top.pin" would begin with two slashes.
    // An empty prefix gives "/out/top.pin".
    const std::string cwd = here == "/" ? "" : here;
    struct CASE
    {
        const char *label;
        FIO_PATH path;
        std::string expected;
    };
    // An extension is appended after the base, so "top.fit" with ".eqn" gives "top.fit.eqn", and a
    // missing dot is added. An absolute directory given to cd replaces what came before. Dot-dot
    // parts are kept because, if /proj/a is a symbolic link, /proj/a/.. need not be /proj, and
    // shortening the text could name another file.
    const CASE cases[] = {
        {"pin-out file", FIO_PATH().cd("out").base("top").extension(".pin"), cwd + "/out/top.pin"},
        {"extension without its dot", FIO_PATH().cd("out").base("top").extension("pin"),
         cwd + "/out/top.pin"},
        {"equations file from the output path",
         FIO_PATH("out/files").base("top.fit").extension(
             FIO_EXTENSION_TYPE_INFO::get_extension_string(131, "")),
         cwd + "/out/files/top.fit.eqn"},
        {"cd goes below the path given", FIO_PATH("out").cd("sub").base("top"),
         cwd + "/out/sub/top"},
        {"cd twice", FIO_PATH().cd("a").cd("b").base("x"), cwd + "/a/b/x"},
        {"cd to an absolute directory", FIO_PATH("out").cd("/tmp/run").base("x"), "/tmp/run/x"},
        {"a trailing separator", FIO_PATH("out/").cd("sub/").base("x"), cwd + "/out/sub/x"},
        {"no directory", FIO_PATH().base("top").extension(".rpt_dump"), cwd + "/top.rpt_dump"},
        {"a whole relative path", FIO_PATH("out/top.pin"), cwd + "/out/top.pin"},
        {"a whole absolute path", FIO_PATH("/proj/out/top.pin"), "/proj/out/top.pin"},
        {"the current directory", FIO_PATH(".").base("top").extension(".pin"), cwd + "/top.pin"},
        {"dot parts and doubled separators go",
         FIO_PATH("/proj//./out/.").base("top").extension(".pin"), "/proj/out/top.pin"},
        {"dot-dot parts stay as written", FIO_PATH("/proj/a/../out").base("top"),
         "/proj/a/../out/top"},
        {"an empty path names nothing", FIO_PATH(), ""},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.path.fullpath(), c.expected);
    }
    EXPECT_EQ(FIO_EXTENSION_TYPE_INFO::get_extension_string(127, ""), ".pin");
}

// ---- removal inside the output directory -------------------------------------------------

namespace
{

// Gives each test its own directory tree and a design whose output directory is "out" within it.
// "elsewhere" and the root of the tree lie outside, so a test can try both sides of the boundary.
class FioFileSystemTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's files.
        m_root = std::filesystem::temp_directory_path() /
                 ("panelworks_fio_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process id may have left; it does nothing
        // if the directory is absent.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "out" / "sub");
        std::filesystem::create_directories(m_root / "elsewhere");
        m_design = std::make_unique<DESIGN_BUILDER>();
        m_design->output_directory((m_root / "out").string());
    }
    void TearDown() override
    {
        // The design goes before the host is reset, and the directories go last, the reverse of
        // the order in which SetUp made the tree and the design.
        m_design.reset();
        host_reset();
        std::filesystem::remove_all(m_root);
    }

    // The directory must exist already, because an ofstream does not create one. The fixed content
    // "x\n" is what later tests look for when an earlier file should have survived.
    std::string make_file(const std::string &relative)
    {
        std::string path = (m_root / relative).string();
        // The unnamed stream is closed at the end of this statement, so the file is complete when
        // the path is returned.
        std::ofstream(path) << "x\n";
        return path;
    }

    std::filesystem::path m_root;
    std::unique_ptr<DESIGN_BUILDER> m_design;
};

} // namespace

TEST_F(FioFileSystemTest, RemovesFilesInsideTheOutputDirectory)
{
    std::string pin_file = make_file("out/top.pin");
    std::string deeper = make_file("out/sub/top.pin");
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(pin_file));
    EXPECT_TRUE(FIO_FILE_SYSTEM::remove(pin_file));
    EXPECT_FALSE(FIO_FILE_SYSTEM::exists(pin_file));
    EXPECT_TRUE(FIO_FILE_SYSTEM::remove(deeper));
    EXPECT_FALSE(FIO_FILE_SYSTEM::remove(pin_file)); // gone already
}

TEST_F(FioFileSystemTest, LeavesEverythingOutsideTheOutputDirectory)
{
    std::string outside = make_file("elsewhere/top.pin");
    // Its path begins with the same characters as the output directory, so comparing text alone,
    // without regard to the separator, would take "out_top.pin" for a file inside "out".
    std::string beside = make_file("out_top.pin");
    // The third path starts inside the output directory but leads out through dot-dot. The last
    // two name the output directory itself, which must not be removed either.
    const std::string attempts[] = {
        outside,
        beside,
        (m_root / "out" / ".." / "elsewhere" / "top.pin").string(),
        (m_root / "out").string(),
        (m_root / "out" / ".").string(),
    };
    for (const std::string &path : attempts)
    {
        SCOPED_TRACE(path);
        EXPECT_FALSE(FIO_FILE_SYSTEM::remove(path));
    }
    // A false result alone would not prove that nothing happened, so the files are looked for as
    // well.
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(outside));
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(beside));
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists((m_root / "out").string()));
}

TEST_F(FioFileSystemTest, ALinkInsideDoesNotReachOutside)
{
    std::string outside = make_file("elsewhere/top.pin");
    std::filesystem::create_directory_symlink(m_root / "elsewhere", m_root / "out" / "link");
    // As text this path lies below "out", but the link leads to "elsewhere". The decision has to
    // rest on where the path really ends.
    EXPECT_FALSE(FIO_FILE_SYSTEM::remove((m_root / "out" / "link" / "top.pin").string()));
    EXPECT_TRUE(FIO_FILE_SYSTEM::exists(outside));
}

// ---- output files put in place together ----------------------------------------------

namespace
{

std::string file_text(const std::filesystem::path &path)
{
    std::ifstream in(path);
    // The extra parentheses keep this from being read as a function declaration. A file that
    // cannot be opened gives an empty text.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text;
}

// Every name in the directory with its text ("name/" for a directory).
std::vector<std::string> listing(const std::filesystem::path &directory)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string() +
                        (entry.is_directory() ? "/" : " = " + file_text(entry.path())));
    // Directory iteration has no fixed order, so the names are sorted before lists are compared.
    // Comparing a whole listing also exposes temporary files left behind.
    std::sort(names.begin(), names.end());
    return names;
}

// Adds deferred commits to the directory fixture: a committed output is only staged until
// fio_commit_deferred_outputs puts the whole group in place.
class FioOutputTest : public FioFileSystemTest
{
protected:
    void SetUp() override
    {
        // The override hides the base version, so it must be called by hand. It comes first
        // because the outputs need the directory it makes.
        FioFileSystemTest::SetUp();
        fio_clear_output_records();
        fio_set_deferred_commits(true);
    }
    void TearDown() override
    {
        // Drops whatever a test left staged while the directory still exists and deferred mode is
        // still on, so nothing passes to the next test.
        fio_discard_deferred_outputs();
        fio_set_deferred_commits(false);
        fio_clear_output_records();
        FioFileSystemTest::TearDown();
    }
    // A complete output with the text, committed (and so, deferred, staged).
    std::string stage(const std::string &name, const std::string &text)
    {
        const std::string temporary = fio_create_output_temporary(out(name));
        // The stream closes at the end of the statement, so the text is written out before the
        // commit on the next line.
        std::ofstream(temporary) << text;
        EXPECT_TRUE(fio_commit_output(temporary));
        // Returned so that a test can interfere with the staged file later.
        return temporary;
    }
    std::string out(const std::string &name) const { return (m_root / "out" / name).string(); }
};

} // namespace

TEST_F(FioOutputTest, DeferredOutputsGoInPlaceTogetherAndStaleTargetsGoLast)
{
    make_file("out/top.report");
    make_file("out/stale.pin");
    stage("top.pin", "pins\n");
    stage("top.report", "report\n");
    // The removal is part of the group too: the listing after the commit has to be without
    // stale.pin.
    EXPECT_TRUE(fio_remove_output(out("stale.pin")));
    // Nothing is in place before the commit.
    EXPECT_EQ(file_text(out("top.report")), "x\n");
    EXPECT_FALSE(FIO_FILE_SYSTEM::exists(out("top.pin")));
    EXPECT_EQ(fio_check_deferred_outputs(), "");
    EXPECT_EQ(fio_commit_deferred_outputs(), "");
    EXPECT_EQ(listing(m_root / "out"),
              (std::vector<std::string>{"sub/", "top.pin = pins\n", "top.report = report\n"}));
    // The mask leaves only the owner's read bit, so the other permissions may be anything.
    EXPECT_EQ(std::filesystem::status(out("top.pin")).permissions() &
                  std::filesystem::perms::owner_read,
              std::filesystem::perms::owner_read);
}

TEST_F(FioOutputTest, AFailedOrBlockedOutputStopsTheCommitAndRemovesEveryTemporaryFile)
{
    make_file("out/top.report");
    const std::vector<std::string> before = listing(m_root / "out");
    // A writer that could not write its file.
    stage("top.report", "report\n");
    const std::string failed = fio_create_output_temporary(out("top.pin"));
    // The reason given here is what both the check and the commit must return, word for word.
    fio_discard_output(failed, "it could not be written completely");
    std::string target;
    EXPECT_EQ(fio_check_deferred_outputs(&target), "it could not be written completely");
    EXPECT_EQ(target, out("top.pin"));
    EXPECT_EQ(fio_commit_deferred_outputs(&target), "it could not be written completely");
    // One failure holds back the whole group: top.report keeps its old text although its own
    // output was complete, and no temporary file remains.
    EXPECT_EQ(listing(m_root / "out"), before);

    // A directory in a complete output's place.
    fio_clear_output_records();
    std::filesystem::create_directory(out("top.pin"));
    stage("top.report", "report\n");
    stage("top.pin", "pins\n");
    EXPECT_EQ(fio_commit_deferred_outputs(&target), std::strerror(EISDIR));
    EXPECT_EQ(target, out("top.pin"));
    // top.report was staged first and nothing stood in its way, yet it still holds "x\n".
    EXPECT_EQ(listing(m_root / "out"),
              (std::vector<std::string>{"sub/", "top.pin/", "top.report = x\n"}));
}

TEST_F(FioOutputTest, ARenameThatFailsGivesTheReplacedTargetsTheirEarlierFiles)
{
    make_file("out/top.report");
    stage("top.report", "new report\n");
    stage("new.txt", "new\n");
    // The last output's temporary file is taken away after the check.
    const std::string lost = stage("top.pin", "pins\n");
    EXPECT_EQ(fio_check_deferred_outputs(), "");
    // The check has already passed, so the trouble appears only during the commit, when the other
    // outputs may have been renamed.
    std::filesystem::remove(lost);
    std::string target;
    EXPECT_EQ(fio_commit_deferred_outputs(&target), std::strerror(ENOENT));
    EXPECT_EQ(target, out("top.pin"));
    // Both kinds of undoing show here: top.report has its earlier text back, and new.txt, which
    // had no earlier file, is gone.
    EXPECT_EQ(listing(m_root / "out"), (std::vector<std::string>{"sub/", "top.report = x\n"}));
}

TEST_F(FioOutputTest, ImmediateCommitsRenameAtOnceAndATemporaryNameIsNeverReused)
{
    fio_set_deferred_commits(false);
    const std::string first = fio_create_output_temporary(out("top.pin"));
    const std::string second = fio_create_output_temporary(out("top.pin"));
    // Two writers for the same target must not share a temporary file, or they would overwrite
    // each other's text.
    EXPECT_NE(first, second);
    std::ofstream(first) << "first\n";
    EXPECT_TRUE(fio_commit_output(first));
    EXPECT_EQ(file_text(out("top.pin")), "first\n");
    fio_discard_output(second);
    EXPECT_FALSE(fio_commit_output(second)); // gone
    // The refused commit of the second file must leave the first one's text in place.
    EXPECT_EQ(listing(m_root / "out"), (std::vector<std::string>{"sub/", "top.pin = first\n"}));
    // A target whose directory does not exist: recorded as failed.
    std::string problem;
    // An empty name signals the failure, and the reason comes back through the second argument.
    EXPECT_EQ(fio_create_output_temporary(out("gone/top.pin"), &problem), "");
    EXPECT_EQ(problem, std::strerror(ENOENT));
    // Calling back() on an empty container is undefined, so the test stops here if nothing was
    // recorded.
    ASSERT_FALSE(fio_get_output_records().empty());
    EXPECT_EQ(fio_get_output_records().back().state, FIO_OUTPUT_FAILED);
    EXPECT_EQ(fio_get_output_records().back().target, out("gone/top.pin"));
}
