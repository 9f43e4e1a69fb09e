// The readable report text: folder headings, grids measured from their
// widest cells, charts, embedded and memory objects, and the rendering of
// bytes that are not UTF-8. Expected texts are written out by hand.
#include "tools/report_text_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/rdb.h"

// A cell of a test row: a text cell, or an integer cell when numeric.
struct TEST_CELL
{
    // Both constructors are left implicit so that a braced list such as {"Pins", -1234} converts
    // straight into a row of cells.
    TEST_CELL(const char *cell_text) : text(cell_text) {}
    // A literal 0 is an exact match for int, so {"Memory bits", 0} gives an integer cell and not a
    // null text pointer.
    TEST_CELL(int cell_value) : numeric(true), value(cell_value) {}
    std::string text;
    bool numeric = false;
    int value = 0;
};

// Appends one row to the table. The first row added is the one the expected texts show as the
// header, and an empty list adds a row without cells.
static void add_cells(RDB_TABLE_OBJECT &table, const std::vector<TEST_CELL> &cells)
{
    auto row = std::make_unique<RDB_ROW>();
    for (const TEST_CELL &cell : cells)
    {
        std::unique_ptr<RDB_TABLE_ELEMENT> element;
        if (cell.numeric)
            element = std::make_unique<RDB_TABLE_INT_ELEMENT>(cell.value);
        else
            element = std::make_unique<RDB_TABLE_STRING_ELEMENT>(cell.text);
        // The row takes a raw pointer, so the unique_ptr must give up its element here or it would
        // delete it at the end of the loop pass.
        row->push_back(element.release());
    }
    table.add_row(row.release());
}

// Moves the object into the folder and returns it under its concrete type, so callers can go on
// with calls such as add_row or set_info_str without a cast. The reference relies on the folder
// keeping that same object.
template <typename OBJECT>
static OBJECT &add_to(RDB_FOLDER_OBJECT &folder, std::unique_ptr<OBJECT> object)
{
    // Taken before release(), which leaves the unique_ptr empty and no longer fit to dereference.
    OBJECT &added = *object;
    folder.add_object(object.release());
    return added;
}

static RDB_TABLE_OBJECT &add_table(RDB_FOLDER_OBJECT &folder, const std::string &name)
{
    return add_to(folder, std::make_unique<RDB_TABLE_OBJECT>(name));
}

static RDB_FOLDER_OBJECT &add_folder(RDB_FOLDER_OBJECT &folder, const std::string &name)
{
    return add_to(folder, std::make_unique<RDB_FOLDER_OBJECT>(name));
}

TEST(ReportTextWriter, RendersAWholeTree)
{
    RDB_FOLDER_OBJECT root("");
    RDB_FOLDER_OBJECT &fitter = add_folder(root, "Fitter");

    RDB_TABLE_OBJECT &summary = add_table(fitter, "Resource Usage Summary");
    summary.set_header("Header line");
    add_cells(summary, {"Resource", "Usage"});
    // Integers are aligned right, so 12 is padded to the five columns of "Usage". This label, at
    // 20 characters, is the widest and sets the first column: 20 plus a space on each side gives
    // 22 dashes.
    add_cells(summary, {"Total logic elements", 12});
    add_cells(summary, {"Pins", -1234});
    add_cells(summary, {"Note"});
    add_cells(summary, {"Memory bits", 0});
    // Row 4 counts the header as row 0. The cell was built as an integer, and the expected text
    // aligns it left once it holds text.
    summary.get_element(4, 1)->set_string_element_data("N/A"); // no longer a number
    summary.set_footer("First footer line\nSecond footer line");

    RDB_FOLDER_OBJECT &section = add_folder(fitter, "Resource Section");
    RDB_CHART_TABLE_OBJECT &chart =
        add_to(section, std::make_unique<RDB_CHART_TABLE_OBJECT>("LAB Chart", 2));
    chart.add_text_row({"Cells used", "LABs"});
    // The largest count is 12, below the 50-character limit, so bars are drawn one '#' per unit.
    // Rows stay in the order added, here 1, 16, 8.
    chart.add_row("1", 3);
    chart.add_row("16", 12);
    chart.add_row("8", 0);

    RDB_EMBEDDED_OBJECT &pin_file =
        add_to(section, std::make_unique<RDB_EMBEDDED_OBJECT>("Pin-Out File", 7));
    pin_file.set_info_str("./design.pin");

    RDB_MEMORY_OBJECT &memory = add_to(
        section, std::make_unique<RDB_MEMORY_OBJECT>("ram0", "Contents of ram0", 2, 8, 1));
    // Bit 0 is the lowest, so bits 0 to 5 give 3F.
    for (uint32_t bit : {0u, 1u, 2u, 3u, 4u, 5u})
        memory.set_value_at(0, bit, true);
    // Bits 5 and 7 give 20 + 80 = A0 in hex.
    memory.set_value_at(1, 5, true);
    memory.set_value_at(1, 7, true);

    // Back in the Fitter folder after its subfolder: the heading comes again.
    RDB_TABLE_OBJECT &conditions = add_table(fitter, "Operating Conditions");
    add_cells(conditions, {"Condition", "Value"});
    // The literal is split because C is a hex digit and would otherwise be read as part of the
    // \xB0 escape.
    add_cells(conditions, {"Junction", "25 \xB0" "C"});
    add_cells(conditions, {"Stray byte", "\xFF"});

    // The nameless root adds no heading of its own, and one blank line separates headings and
    // panels.
    EXPECT_EQ(report_text(root), R"(== Fitter ==

Resource Usage Summary
Header line
+----------------------+-------+
| Resource             | Usage |
+----------------------+-------+
| Total logic elements |    12 |
| Pins                 | -1234 |
| Note                 |       |
| Memory bits          | N/A   |
+----------------------+-------+
First footer line
Second footer line

== Fitter / Resource Section ==

LAB Chart
Cells used | LABs
1          |    3 ###
16         |   12 ############
8          |    0

Pin-Out File
File: ./design.pin

ram0
Title: Contents of ram0
Depth: 2 words, width: 8 bits
0: 3F
1: A0

== Fitter ==

Operating Conditions
+------------+-------+
| Condition  | Value |
+------------+-------+
| Junction   | 25 °C |
| Stray byte | \xFF  |
+------------+-------+
)");
}

TEST(ReportTextWriter, PadsShortRowsAndWidensForLongRows)
{
    RDB_TABLE_OBJECT table("Ragged");
    add_cells(table, {"A", "B"});
    add_cells(table, {"x"});
    // The longest row sets the number of columns, so the header and the shorter rows gain a blank
    // third cell.
    add_cells(table, {"1", "2", "third"});
    add_cells(table, {});
    EXPECT_EQ(report_object_text(table), R"(Ragged
+---+---+-------+
| A | B |       |
+---+---+-------+
| x |   |       |
| 1 | 2 | third |
|   |   |       |
+---+---+-------+
)");
}

TEST(ReportTextWriter, RendersTablesWithoutBody)
{
    RDB_TABLE_OBJECT header_only("Header Only");
    add_cells(header_only, {"Name", "Value"});
    EXPECT_EQ(report_object_text(header_only), "Header Only\n"
                                               "+------+-------+\n"
                                               "| Name | Value |\n"
                                               "+------+-------+\n");

    // With no rows at all, a placeholder replaces the grid, while the footer is still printed.
    RDB_TABLE_OBJECT empty("Empty");
    empty.set_footer("Nothing to show");
    EXPECT_EQ(report_object_text(empty), "Empty\n(empty table)\nNothing to show\n");
}

TEST(ReportTextWriter, ScalesChartBarsToFiftyCharacters)
{
    RDB_CHART_TABLE_OBJECT chart("Wide Chart", 4);
    chart.add_text_row({"Bin", "Count"});
    // The largest count gets the full 50 characters and the others scale by it: 500 * 50 / 1000 =
    // 25, and 1 gives 0.05.
    chart.add_row("a", 1000);
    chart.add_row("b", 500);
    chart.add_row("c", 1); // rounds to no '#', but a count is never hidden
    chart.add_row("d", 0);
    const std::string fifty(50, '#');
    const std::string twenty_five(25, '#');
    EXPECT_EQ(report_object_text(chart), "Wide Chart\n"
                                         "Bin | Count\n"
                                         "a   |  1000 " + fifty + "\n"
                                         "b   |   500 " + twenty_five + "\n"
                                         "c   |     1 #\n"
                                         "d   |     0\n");
}

TEST(ReportTextWriter, RendersWideMemoryWordsWithPaddedAddresses)
{
    // Ten bits need three hex digits, so bit 9 alone reads 200. The last address, 16, is 10 in
    // hex, so every address has two digits. The empty title leaves out the Title line.
    RDB_MEMORY_OBJECT memory("rom", "", 17, 10, 5);
    memory.set_value_at(0, 9, true);
    // Bits 0, 4 and 8 each set the lowest bit of one hex digit, giving 111.
    memory.set_value_at(16, 0, true);
    memory.set_value_at(16, 4, true);
    memory.set_value_at(16, 8, true);
    EXPECT_EQ(report_object_text(memory), R"(rom
Depth: 17 words, width: 10 bits
00: 200
01: 000
02: 000
03: 000
04: 000
05: 000
06: 000
07: 000
08: 000
09: 000
0A: 000
0B: 000
0C: 000
0D: 000
0E: 000
0F: 000
10: 111
)");
}

TEST(ReportTextWriter, NamesEveryFolderByItsPathAndMarksAnEmptyReport)
{
    EXPECT_EQ(report_text(RDB_FOLDER_OBJECT("")), "No report panels.\n");

    RDB_FOLDER_OBJECT root("");
    RDB_TABLE_OBJECT &top = add_table(root, "Top");
    add_cells(top, {"T"});
    RDB_FOLDER_OBJECT &outer = add_folder(root, "Outer");
    RDB_FOLDER_OBJECT &inner = add_folder(outer, "Inner");
    add_folder(inner, "Deepest \xB0");
    add_folder(root, "Second");
    // Added to the root after its subfolders, so it needs the "(top level)" heading; without one
    // it would seem to belong to Second. The table Top comes before any folder and needs none.
    add_table(root, "Last");
    EXPECT_EQ(report_text(root), R"(Top
+---+
| T |
+---+

== Outer ==

== Outer / Inner ==

== Outer / Inner / Deepest ° ==

== Second ==

== (top level) ==

Last
(empty table)
)");

    // A named folder given as the root is the first part of every path.
    EXPECT_EQ(report_object_text(outer), R"(== Outer ==

== Outer / Inner ==

== Outer / Inner / Deepest ° ==
)");
}

TEST(ReadableText, KeepsUtf8AndEscapesOtherBytes)
{
    const struct
    {
        const char *bytes;
        const char *readable;
        // Counts display columns, not bytes: the degree sign takes two bytes but one column, while
        // an escaped byte such as \xFF takes four.
        size_t width;
    } cases[] = {
        {"plain ASCII", "plain ASCII", 11},
        {"", "", 0},
        {"25 \xB0" "C", "25 \xC2\xB0" "C", 5},           // single-byte degree sign
        {"25 \xC2\xB0" "C", "25 \xC2\xB0" "C", 5},       // already UTF-8
        {"caf\xC3\xA9", "caf\xC3\xA9", 4},               // two-byte sequence kept
        {"\xE2\x82\xAC" "5", "\xE2\x82\xAC" "5", 2},     // three-byte sequence kept
        {"\xF0\x9F\x93\x8C", "\xF0\x9F\x93\x8C", 1},     // four-byte sequence kept
        {"\xFF\xFE", "\\xFF\\xFE", 8},                   // never valid
        {"end\xC3", "end\\xC3", 7},                      // truncated sequence
        {"\xC3(", "\\xC3(", 5},                          // lead byte without continuation
        {"\xC0\xAF", "\\xC0\\xAF", 8},                   // overlong
        {"\xED\xA0\x80", "\\xED\\xA0\\x80", 12},         // surrogate
        {"\xE9\xB0", "\\xE9\xC2\xB0", 5},                // 0xB0 after a broken lead byte
        {"a\tb\nc\x7F", "a\\x09b\\x0Ac\\x7F", 15},       // control characters
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.readable);
        const std::string readable = readable_text(c.bytes);
        EXPECT_EQ(readable, c.readable);
        // Measured on the converted text, since escaping changes the width: two stray bytes become
        // eight columns.
        EXPECT_EQ(text_display_width(readable), c.width);
    }
}
