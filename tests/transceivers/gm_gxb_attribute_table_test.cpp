// The Glimmox attribute table: entries from the lines of the file named by
// "bcm_attr_table_fpath" (fields 2, 3 and 11, first line of a key winning,
// trimming only at the line's ends, bytes of 128 and more kept, keys in
// unsigned byte order), the device database's texts when no file is named,
// and the files it does not read: a missing one, a directory, one beyond
// the size or line bounds. The files live in a scratch directory.
#include "transceivers/rpt_collector_gm_gxb_tables.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/design_builder.h"
#include "host/msg.h"
#include "tests/support/scratch_directory.h"

namespace
{
namespace fs = std::filesystem;

constexpr DEV_PART_ENUM PART = 5;

// A file of the scratch directory with exactly that content.
std::string scratch_file(const std::string &name, const std::string &content)
{
    const fs::path directory = fs::path(scratch_output_directory()) / "gm_attributes";
    fs::create_directories(directory);
    const fs::path path = directory / name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << content;
    return path.string();
}

// A design with a current device of PART, its database texts and, when
// path is not empty, the attribute-table file named.
void start_design(DESIGN_BUILDER &design, const std::string &path)
{
    design.part(PART, "GM1", 41);
    design.device_part(PART);
    if (!path.empty())
        design.cfg("bcm_attr_table_fpath", path);
    msg_clear_debug_records();
}

// The entries of the loaded table in map order, one "kind|parameter -> text" each.
std::vector<std::string> loaded_entries()
{
    GM_ATTRIBUTE_TABLE table;
    std::vector<std::string> entries;
    for (const auto &entry : load_gm_attribute_table(table))
        entries.push_back(entry.first.first + "|" + entry.first.second + " -> " + entry.second);
    return entries;
}

std::string entry_line(const std::string &kind, const std::string &parameter,
                       const std::string &display)
{
    return "a,b," + kind + "," + parameter + ",4,5,6,7,8,9,10," + display;
}
} // namespace

TEST(GmAttributeTable, FileLinesGiveEntriesByFieldsTwoThreeAndEleven)
{
    const std::string content =
        // A header line of twelve fields is an entry like any other.
        "Block,Id,Kind,Parameter,4,5,6,7,8,9,10,Display\n" +
        entry_line("pma_rx", "mode", "<NONE>") + "\r\n" +
        // The first line of a key wins.
        entry_line("pma_rx", "mode", "<PARAM>") + "\n" +
        entry_line("pma_rx", "rate", "Data Rate") + ",12,13\n" +
        // Eleven fields define nothing; twelve with an empty last one do.
        "a,b,pma_rx,short,4,5,6,7,8,9,<PARAM>\n" + entry_line("pma_rx", "empty", "") + "\n" +
        " \t \n\n" +
        // Blanks and tabs go at the line's ends only.
        "  \t" + entry_line("pma_tx", "vod", "Swing") + " \t\n" + "a,b, pma_tx,pre,4,5,6,7,8,9,10,Inner\n" +
        entry_line("PMA_TX", "pre", "Upper") + "\n" +
        // Bytes of 128 and more stay, also at the line's end, and sort after ASCII.
        entry_line("pma_tx", "\xC3\xA9t\xC3\xA9", "\xE2\x80\x93 Deg\xA0") + "\n" +
        // The last line needs no line end.
        entry_line("pma_tx", "last", "Last");
    DESIGN_BUILDER design;
    start_design(design, scratch_file("lines.csv", content));
    design.device_database_table(PART, "ignored", "attr_cat_tables",
                                 entry_line("pma_rx", "db", "From the database"));

    const std::vector<std::string> expected = {
        " pma_tx|pre -> Inner",
        "Kind|Parameter -> Display",
        "PMA_TX|pre -> Upper",
        "pma_rx|empty -> ",
        "pma_rx|mode -> <NONE>",
        "pma_rx|rate -> Data Rate",
        "pma_tx|last -> Last",
        "pma_tx|vod -> Swing",
        "pma_tx|\xC3\xA9t\xC3\xA9 -> \xE2\x80\x93 Deg\xA0",
    };
    EXPECT_EQ(loaded_entries(), expected);
    EXPECT_TRUE(msg_get_debug_texts().empty());
}

TEST(GmAttributeTable, DeviceDatabaseTextsOfTheCategoryWhenNoFileIsNamed)
{
    DESIGN_BUILDER design;
    start_design(design, "");
    design.device_database_table(PART, "first", "attr_cat_tables",
                                 entry_line("pma_rx", "mode", "First") + "\n");
    design.device_database_table(PART, "io", "io_tables", entry_line("pma_rx", "rate", "Other"));
    // An earlier text's entry wins over the same key in a later one.
    design.device_database_table(PART, "second", "attr_cat_tables",
                                 entry_line("pma_rx", "mode", "Second") + "\n" +
                                     entry_line("pma_rx", "rate", "Rate"));
    const std::vector<std::string> expected = {"pma_rx|mode -> First", "pma_rx|rate -> Rate"};
    EXPECT_EQ(loaded_entries(), expected);

    // Another part's texts and a design without a current device give none.
    DESIGN_BUILDER other;
    start_design(other, "");
    other.part(6, "GM2", 41);
    other.device_database_table(6, "first", "attr_cat_tables", entry_line("pma_rx", "mode", "X"));
    EXPECT_TRUE(loaded_entries().empty());
    DESIGN_BUILDER no_device;
    no_device.no_current_device();
    EXPECT_TRUE(loaded_entries().empty());
}

TEST(GmAttributeTable, MissingFileGivesAnEmptyTableWithoutFallbackAndIsNotMade)
{
    const fs::path missing = fs::path(scratch_output_directory()) / "gm_attributes" / "missing.csv";
    DESIGN_BUILDER design;
    start_design(design, missing.string());
    design.device_database_table(PART, "first", "attr_cat_tables",
                                 entry_line("pma_rx", "mode", "First"));
    EXPECT_TRUE(loaded_entries().empty());
    EXPECT_TRUE(msg_get_debug_texts().empty());
    EXPECT_FALSE(fs::exists(missing));
}

TEST(GmAttributeTable, FilesBeyondTheBoundsAreNotRead)
{
    const std::string entry = entry_line("pma_rx", "mode", "Mode") + "\n";
    // Lines of blanks, each within the line bound, that fill a file to a size.
    auto padded = [&](uint64_t size)
    {
        std::string content = entry;
        const std::string blanks(1023, ' ');
        while (content.size() + 1024 <= size)
            content += blanks + "\n";
        content.append(static_cast<size_t>(size - content.size()), ' ');
        return content;
    };
    // Display texts that make a line of exactly the bound, and one byte more.
    const size_t at_bound = 65536 - entry_line("pma_rx", "long", "").size();
    const std::string long_text(at_bound, 'x');
    const std::string directory = scratch_output_directory() + "/gm_attributes/a_directory";
    fs::create_directories(directory);
    struct CASE
    {
        const char *name;
        std::string path;
        std::vector<std::string> entries;
        std::vector<std::string> messages;
    };
    const std::vector<CASE> cases = {
        {"Directory",
         directory,
         {},
         {"Attribute table file " + directory +
          " is a directory, not a file: no attribute table is read"}},
        {"AtTheSizeBound", scratch_file("at_size.csv", padded(16777216)), {"pma_rx|mode -> Mode"}, {}},
        {"BeyondTheSizeBound",
         scratch_file("beyond_size.csv", padded(16777217)),
         {},
         {"Attribute table file " + scratch_output_directory() +
          "/gm_attributes/beyond_size.csv is larger than 16777216 bytes: no attribute table is "
          "read"}},
        {"AtTheLineBound",
         scratch_file("at_line.csv", entry + entry_line("pma_rx", "long", long_text)),
         {"pma_rx|long -> " + long_text, "pma_rx|mode -> Mode"},
         {}},
        {"BeyondTheLineBound",
         scratch_file("beyond_line.csv",
                      entry + entry_line("pma_rx", "long", long_text + "x") + "\n"),
         {},
         {"Attribute table file " + scratch_output_directory() +
          "/gm_attributes/beyond_line.csv has a line longer than 65536 bytes: no attribute "
          "table is read"}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        DESIGN_BUILDER design;
        start_design(design, test.path);
        design.device_database_table(PART, "first", "attr_cat_tables",
                                     entry_line("pma_rx", "db", "Database"));
        EXPECT_EQ(loaded_entries(), test.entries);
        EXPECT_EQ(msg_get_debug_texts(), test.messages);
    }
}

TEST(GmAttributeText, TrimsControlBytesAndSplitsAtEveryDelimiter)
{
    EXPECT_EQ(trim_whitespace(" \t\x01\x7F" "a b\r\n "), "\x7F" "a b");
    EXPECT_EQ(trim_whitespace("\xA0x\xA0"), "\xA0x\xA0");
    EXPECT_EQ(trim_whitespace(" \t\r\n"), "");
    EXPECT_EQ(trim_whitespace(""), "");

    struct CASE
    {
        const char *text;
        bool drop_empty;
        std::vector<std::string> fields;
    };
    const std::vector<CASE> cases = {
        {"a,,b,", false, {"a", "", "b", ""}},
        {"a,,b,", true, {"a", "b"}},
        {"", false, {""}},
        {"abc", false, {"abc"}},
        {",", false, {"", ""}},
        {"a;b,c", false, {"a", "b", "c"}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(split_string_by_delimiters(test.text, ",;", test.drop_empty), test.fields);
    }
}
