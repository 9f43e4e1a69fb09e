// Row and table builders: rows from texts and colours, the standard two-cell
// rows, device element names, the column sort and the transposition.
#include "collector/rpt_table_builders.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "collector/rpt_collector.h"
#include "collector/rpt_module_statics.h"
#include "collector/rpt_table_row_utility.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb_text.h"
#include "tests/support/table_text.h"

// A table of text rows, row 0 the header.
static std::unique_ptr<RDB_TABLE_OBJECT>
text_table(const std::string &name, const std::vector<std::vector<std::string>> &rows)
{
    // Rows may differ in length, and several tests below pass short or empty cells on purpose.
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table(name));
    for (const std::vector<std::string> &row : rows)
        table->add_row(make_string_row(row));
    return table;
}

// Each pair holds the foreground first and the background second, the same order that
// make_colored_string_row takes, so results compare directly with the input lists.
static std::vector<RPT_COLOR_PAIR> colors_of_row(const RDB_TABLE_OBJECT &table, int row)
{
    std::vector<RPT_COLOR_PAIR> colors;
    for (int c = 0; c < table.get_number_of_cells_in_row(row); ++c)
    {
        const RDB_TABLE_ELEMENT *cell = table.get_element(row, c);
        colors.emplace_back(cell->get_foreground(), cell->get_background());
    }
    return colors;
}

// ---- tables and rows ---------------------------------------------------------

TEST(CreateTable, MakesAnEmptyTableOfThatName)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table("Control Signals"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->get_name(), "Control Signals");
    EXPECT_EQ(table->get_type(), RDB_OBJECT_TYPE_TABLE);
    // Unlike a chart table, a plain table starts without a header row; the caller has to add one
    // before sorting.
    EXPECT_EQ(table->get_number_of_rows(), 0);
}

TEST(CreateChartTable, AddsTheHeaderRowAndPassesTheBarCount)
{
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart(
        RPT_COLLECTOR::create_chart_table("Macrocells per LAB", "Macrocells", "Number of LABs", 7));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->get_type(), RDB_OBJECT_TYPE_CHART);
    // The bar count is stored as given and does not follow the rows: it is 7 here although the
    // chart holds only its header.
    EXPECT_EQ(chart->get_bar_count(), 7);
    EXPECT_EQ(table_text(*chart), "Macrocells per LAB\nMacrocells | Number of LABs\n");
}

TEST(MakeRows, TextRowsHoldOneUncolouredTextCellPerText)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table("T"));
    table->add_row(make_string_row({"Name", "", "Value"}));
    // An empty list still adds a row, one with no cells, which prints as an empty line. A blank
    // row is different: it has two cells, each holding one space.
    table->add_row(make_string_row({}));
    table->add_row(make_two_column_row("Label", "Value"));
    table->add_row(make_blank_row());
    // The count is turned into text when the row is made, so 1234567 is stored as "1,234,567" in a
    // text cell rather than as a number.
    table->add_row(make_count_row("Total registers", 1234567, 10));
    table->add_row(make_count_row("Total pins", 999, 10));

    EXPECT_EQ(table_text(*table), "T\n"
                                  "Name |  | Value\n"
                                  "\n"
                                  "Label | Value\n"
                                  "  |  \n"
                                  "Total registers | 1,234,567\n"
                                  "Total pins | 999\n");
    EXPECT_EQ(row_texts(*table, 3), (std::vector<std::string>{" ", " "}));
    // The loop covers each builder used above, so a row kind that sets a colour or uses another
    // cell class is reported with its position.
    for (int r = 0; r < table->get_number_of_rows(); ++r)
        for (int c = 0; c < table->get_number_of_cells_in_row(r); ++c)
        {
            SCOPED_TRACE(testing::Message() << "row " << r << " cell " << c);
            const RDB_TABLE_ELEMENT *cell = table->get_element(r, c);
            ASSERT_NE(dynamic_cast<const RDB_TABLE_STRING_ELEMENT *>(cell), nullptr);
            EXPECT_EQ(cell->get_foreground(), 0);
            EXPECT_EQ(cell->get_background(), 0);
        }
}

TEST(MakeColoredStringRow, ColoursEachCellWithItsPair)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table("T"));
    table->add_row(make_colored_string_row({"PLL", "On", "Off"}, {{4, 5}, {1, 5}, {13, 0}}));

    EXPECT_EQ(row_texts(*table, 0), (std::vector<std::string>{"PLL", "On", "Off"}));
    EXPECT_EQ(colors_of_row(*table, 0), (std::vector<RPT_COLOR_PAIR>{{4, 5}, {1, 5}, {13, 0}}));
}

TEST(MakeColoredStringRow, ListsOfDifferentLengthAreAnInternalError)
{
    // Too many colours, too few and none at all are refused alike; no list is padded or cut to fit
    // the other.
    EXPECT_EQ(internal_error_text(
                  [] {
                      make_colored_string_row({"a", "b"}, {{1, 2}, {3, 4}, {5, 6}});
                  }),
              "String vec & color vec size mismatch");
    EXPECT_EQ(internal_error_text(
                  [] {
                      make_colored_string_row({"a", "b", "c"}, {{1, 2}, {3, 4}});
                  }),
              "String vec & color vec size mismatch");
    EXPECT_EQ(internal_error_text([] { make_colored_string_row({"a"}, {}); }),
              "String vec & color vec size mismatch");
}

// ---- device element names ------------------------------------------------------

TEST(GetDeviceElementName, PrefersTheDisplayNameThenDatumZero)
{
    // The function under test takes no design argument. It finds the device through shared state
    // that the builder sets up, so the builder must stay alive during the calls.
    DESIGN_BUILDER design;
    DEV_ELEMENT_DESC &both = design.element(250);
    both.set_string_data(0, "mcell");
    both.set_string_data(2, "Macrocell");
    design.element(251).set_string_data(0, "sexp");
    design.element(252).set_string_data(1, "not a name");
    design.element(253);

    struct CASE
    {
        DEV_ELEMENT_ENUM element;
        const char *name;
    };
    // Element 250 has both texts and datum 2 wins over datum 0. Element 252 has only datum 1,
    // which is not used as a name, so it gets the same placeholder as an element with no data.
    const CASE cases[] = {
        {250, "Macrocell"},
        {251, "sexp"},
        {252, "<name not available>"},
        {253, "<name not available>"},
        {999, "<name not available>"}, // the device has no such element
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(get_device_element_name(c.element), c.name);
    }
}

// An empty result means there is no device information to ask, while the placeholder text means
// the device was asked and had no name for the element.
TEST(GetDeviceElementName, IsEmptyWithoutADeviceOrItsBasicInformation)
{
    {
        // The block ends this builder before the next one is created, which keeps the two setups
        // from overlapping.
        DESIGN_BUILDER design;
        design.element(250).set_string_data(2, "Macrocell");
        design.device().set_basic_info(nullptr);
        EXPECT_EQ(get_device_element_name(250), "");
    }
    DESIGN_BUILDER design;
    design.no_current_device();
    EXPECT_EQ(get_device_element_name(250), "");
}

// ---- sort ------------------------------------------------------------------------

TEST(SortTableByColumn, OrdersRowsBytewiseByTheNamedColumnAndKeepsTheHeaderFirst)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table = text_table("Pins", {{"Name", "Fan-Out", "Bank"},
                                                                  {"clk", "10", "2"},
                                                                  {"rst", "9", "1"},
                                                                  {"en", "100", "3"},
                                                                  {"d[1]", "abc", "4"},
                                                                  {"d[2]", "B", "5"},
                                                                  {"d[3]", "ab", "6"},
                                                                  {"d[4]", "\xc3\xa9", "7"},
                                                                  {"d[5]", "", "8"}});

    // The column is chosen by its header text, so the caller needs no index; here it resolves to
    // column 1.
    sort_table_by_column(table.get(), "Fan-Out");

    // Digits by their bytes, not their value; upper case before lower case;
    // a prefix before the longer text; bytes above 127 after ASCII.
    EXPECT_EQ(table_text(*table), "Pins\n"
                                  "Name | Fan-Out | Bank\n"
                                  "d[5] |  | 8\n"
                                  "clk | 10 | 2\n"
                                  "en | 100 | 3\n"
                                  "rst | 9 | 1\n"
                                  "d[2] | B | 5\n"
                                  "d[3] | ab | 6\n"
                                  "d[1] | abc | 4\n"
                                  "d[4] | \xc3\xa9 | 7\n");
    // The resolved index stays in this shared variable after the sort, and the row comparison
    // reads it while sorting.
    EXPECT_EQ(s_col_number, 1);
}

TEST(SortTableByColumn, RowsWithEqualTextsKeepTheirOrder)
{
    std::vector<std::vector<std::string>> rows = {{"Name", "Type"}};
    // An unstable sort can keep a handful of equal rows in order by chance. Forty rows with 13 or
    // 14 per type make a lost order far more likely to show.
    for (int i = 0; i < 40; ++i)
        rows.push_back(
            {"n" + std::to_string(i), i % 3 == 0 ? "Clock" : (i % 3 == 1 ? "Reset" : "Clear")});
    std::unique_ptr<RDB_TABLE_OBJECT> table = text_table("Signals", rows);

    sort_table_by_column(table.get(), "Type");

    std::string expected = "Signals\nName | Type\n";
    // The types are listed in byte order and the inner loop walks the rows as they were added, so
    // the expected table begins with n2, n5, n8. The + 1 skips the header in rows.
    for (const char *type : {"Clear", "Clock", "Reset"})
        for (int i = 0; i < 40; ++i)
            if (rows[static_cast<size_t>(i) + 1][1] == type)
                expected += "n" + std::to_string(i) + " | " + type + "\n";
    EXPECT_EQ(table_text(*table), expected);
}

TEST(SortTableByColumn, UsesTheFirstMatchingHeaderCellAndKeepsCellKinds)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table = text_table("T", {{"Name", "Count", "Count"}});
    // The two count columns would give different orders: by the first, x2, x1, x3, and by the
    // second, x1, x2, x3. The result therefore shows which column was used.
    const int counts[][2] = {{20, 1}, {100, 2}, {3, 3}};
    for (const auto &count : counts)
    {
        RPT_TABLE_ROW_UTILITY row;
        row.add_string("x" + std::to_string(count[1]));
        row.add_int(count[0]);
        row.add_int(count[1]);
        row.add_row_to_table(table.get());
    }

    sort_table_by_column(table.get(), "Count");

    // Numeric cells are also compared by their text, so "100" comes before "20" and "20" before
    // "3".
    EXPECT_EQ(table_text(*table),
              "T\nName | Count | Count\nx2 | 100 | 2\nx1 | 20 | 1\nx3 | 3 | 3\n");
    // Sorting moves the cells without rebuilding them as text, so a number cell is still numeric
    // afterwards.
    EXPECT_TRUE(table->get_element(1, 1)->is_numeric());
    EXPECT_EQ(s_col_number, 1);
}

TEST(SortTableByColumn, AHeaderOnlyTableStaysAsItIs)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table = text_table("T", {{"Name", "Value"}});
    sort_table_by_column(table.get(), "Value");
    EXPECT_EQ(table_text(*table), "T\nName | Value\n");
}

TEST(SortTableByColumn, BrokenTablesAreInternalErrors)
{
    // The row "b" has no second cell. That matters only once the sort compares it on the Value
    // column, so the header lookups below fail first with their own message.
    std::unique_ptr<RDB_TABLE_OBJECT> table =
        text_table("T", {{"Name", "Value"}, {"a", "1"}, {"b"}, {"c", "3"}});

    // The header must match exactly: a different case or a trailing space counts as not found.
    EXPECT_EQ(internal_error_text([&] { sort_table_by_column(table.get(), "value"); }),
              "Column to sort by not found");
    EXPECT_EQ(internal_error_text([&] { sort_table_by_column(table.get(), "Value "); }),
              "Column to sort by not found");
    EXPECT_EQ(internal_error_text([&] { sort_table_by_column(table.get(), "Value"); }),
              "s_col_number >= 0 && s_col_number < row1->size() && s_col_number < row2->size()");
    // A failed sort leaves every row where it was.
    EXPECT_EQ(table_text(*table), "T\nName | Value\na | 1\nb\nc | 3\n");

    EXPECT_EQ(internal_error_text([] { sort_table_by_column(nullptr, "Value"); }), "table != NULL");
    std::unique_ptr<RDB_TABLE_OBJECT> empty(RPT_COLLECTOR::create_table("Empty"));
    // A table with no rows has no header to search, which is reported as a missing row rather than
    // a missing column.
    EXPECT_EQ(internal_error_text([&] { sort_table_by_column(empty.get(), "Value"); }),
              "row != NULL");
    std::unique_ptr<RDB_TABLE_OBJECT> holed(RPT_COLLECTOR::create_table("Holed"));
    // This header row has one cell whose pointer is null, so the header search itself must check
    // each cell. The released row is handed over to the table.
    holed->add_row(std::make_unique<RDB_ROW>(RDB_ROW{nullptr}).release());
    EXPECT_EQ(internal_error_text([&] { sort_table_by_column(holed.get(), "Value"); }),
              "row_element != NULL");
}

// A text cell that sorts another table whenever it is read, as a cell that
// re-entered the sort would.
class SortingCell : public RDB_TABLE_ELEMENT
{
  public:
    // The other table is only pointed to, not owned, and must outlive this cell because reading
    // the cell uses it.
    SortingCell(std::string text, RDB_TABLE_OBJECT *other) : m_text(std::move(text)), m_other(other)
    {
    }
    std::string get_string() const override
    {
        // This inner sort picks column 0, while the outer sort in the test below uses column 1.
        // Both go through the same shared column index, so the outer sort breaks unless the index
        // is put back before the text is returned.
        sort_table_by_column(m_other, "Name");
        return m_text;
    }
    void set_string_element_data(const std::string &text) override { m_text = text; }

  private:
    std::string m_text;
    RDB_TABLE_OBJECT *m_other;
};

TEST(SortTableByColumn, ASortStartedWhileAnotherRunsLeavesTheOuterColumnAlone)
{
    // The inner table is declared first so that it is destroyed last, after the outer table whose
    // cells point to it.
    std::unique_ptr<RDB_TABLE_OBJECT> inner =
        text_table("Inner", {{"Name", "Key"}, {"z", "1"}, {"y", "2"}});
    std::unique_ptr<RDB_TABLE_OBJECT> outer = text_table("Outer", {{"Name", "Key"}});
    const char *const rows[][2] = {{"c", "2"}, {"a", "3"}, {"b", "1"}};
    for (const auto &texts : rows)
    {
        RPT_TABLE_ROW_UTILITY row;
        row.add_string(texts[0]);
        // The cell is created in a unique pointer and released because add_element takes a raw
        // pointer; from then on the row is responsible for it.
        row.add_element(std::make_unique<SortingCell>(texts[1], inner.get()).release());
        row.add_row_to_table(outer.get());
    }

    // Comparing keys reads the sorting cells, which starts inner sorts in the middle of this one.
    // With the column index left at 0 the rows would be ordered by name as a, b, c; the keys 1, 2,
    // 3 require b, c, a.
    sort_table_by_column(outer.get(), "Key");

    // Checked first: reading the outer table below sorts the inner one again.
    EXPECT_EQ(s_col_number, 1);
    EXPECT_EQ(table_text(*outer), "Outer\nName | Key\nb | 1\nc | 2\na | 3\n");
    EXPECT_EQ(table_text(*inner), "Inner\nName | Key\ny | 2\nz | 1\n");
}

// ---- transpose ------------------------------------------------------------------

TEST(TransposeTable, TurnsColumnsIntoRowsWithTheirColours)
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table("PLL Summary"));
    table->add_row(make_string_row({"Name", "Type"}));
    table->add_row(make_colored_string_row({"pll_a", "Fast"}, {{4, 5}, {1, 5}}));
    table->add_row(make_colored_string_row({"pll_b", "Enhanced"}, {{4, 5}, {4, 0}}));

    // The result is a new table that the caller owns. Three rows of two cells become two rows of
    // three, and the source table is checked at the end to be unchanged.
    std::unique_ptr<RDB_TABLE_OBJECT> turned(transpose_table(table.get()));

    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(table_text(*turned), "PLL Summary\n"
                                   "Name | pll_a | pll_b\n"
                                   "Type | Fast | Enhanced\n");
    // The leading pair comes from the uncoloured header cell, now the first cell of the row; the
    // others are the colours of that column from top to bottom.
    EXPECT_EQ(colors_of_row(*turned, 0), (std::vector<RPT_COLOR_PAIR>{{0, 0}, {4, 5}, {4, 5}}));
    EXPECT_EQ(colors_of_row(*turned, 1), (std::vector<RPT_COLOR_PAIR>{{0, 0}, {1, 5}, {4, 0}}));
    EXPECT_EQ(table_text(*table), "PLL Summary\nName | Type\npll_a | Fast\npll_b | Enhanced\n");
}

TEST(TransposeTable, AnEmptyCellEndsItsColumnAndAnEmptyHeaderEndsTheTable)
{
    // The second column is empty at hip0, so only its label survives and the later "32-bit" and
    // "64-bit" are dropped. The Size column ends after 128 because hip2 has no third cell. The
    // empty fourth header stops the whole walk, so "Hidden" is never reached although it has a
    // value.
    std::unique_ptr<RDB_TABLE_OBJECT> table =
        text_table("T", {{"Name", "BAR Registers", "Size", "", "Hidden"},
                         {"hip0", "", "64", "x", "y"},
                         {"hip1", "32-bit", "128"},
                         {"hip2", "64-bit"}});

    std::unique_ptr<RDB_TABLE_OBJECT> turned(transpose_table(table.get()));

    EXPECT_EQ(table_text(*turned), "T\n"
                                   "Name | hip0 | hip1 | hip2\n"
                                   "BAR Registers\n"
                                   "Size | 64 | 128\n");
}

TEST(TransposeTable, HandlesTablesBeyondFortyRowsAndAHundredColumns)
{
    const int rows = 60;
    const int columns = 150;
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table("Wide"));
    for (int r = 0; r < rows; ++r)
    {
        std::vector<std::string> texts;
        // Each text encodes its own position, such as r12c3, so a misplaced cell among the 9000
        // shows where it came from.
        for (int c = 0; c < columns; ++c)
            texts.push_back("r" + std::to_string(r) + "c" + std::to_string(c));
        table->add_row(make_string_row(texts));
    }

    std::unique_ptr<RDB_TABLE_OBJECT> turned(transpose_table(table.get()));

    // A wrong row count has to end the test here, since the loop below reads each of the 150 rows
    // by index.
    ASSERT_EQ(turned->get_number_of_rows(), columns);
    for (int k = 0; k < columns; ++k)
    {
        SCOPED_TRACE(k);
        std::vector<std::string> expected;
        for (int r = 0; r < rows; ++r)
            expected.push_back("r" + std::to_string(r) + "c" + std::to_string(k));
        ASSERT_EQ(row_texts(*turned, k), expected);
    }
}

TEST(TransposeTable, NoTableIsAnInternalError)
{
    EXPECT_EQ(internal_error_text([] { transpose_table(nullptr); }), "table != NULL");
}

// ---- yes / no ---------------------------------------------------------------------

TEST(GetYesNoText, SaysYesOnlyWhenAnOutputReachesAGlobalSignal)
{
    DESIGN_BUILDER design;
    design.atom(1, 0);
    design.atom(2, 0);
    design.atom(3, 0);
    design.atom(4, 0);
    // Atom 1 drives port 5 of atom 2, and the global mark is set on that receiving input, not on
    // the driver. Atom 3 drives atom 4 the same way but without the mark.
    design.connect(1, 0, 0, 2, 5, 0);
    design.input(2, 5).set_global(4);
    design.connect(3, 0, 0, 4, 5, 0);

    EXPECT_EQ(RPT_COLLECTOR::get_yes_no_text(&design.find_atom(1)), RDB_YES);
    EXPECT_EQ(RPT_COLLECTOR::get_yes_no_text(&design.find_atom(3)), RDB_NO);
    // Atom 4 only receives a signal and drives nothing, so having no fan-out at all also gives the
    // negative answer.
    EXPECT_EQ(RPT_COLLECTOR::get_yes_no_text(&design.find_atom(4)), RDB_NO);
}
