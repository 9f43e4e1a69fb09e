// The mixed-kind row collector: cell kinds and order, handing rows over one
// after another, and freeing every cell that is never handed over.
#include "collector/rpt_table_row_utility.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "tests/support/table_text.h"

// A text cell that counts its own destruction.
class CountedCell : public RDB_TABLE_STRING_ELEMENT
{
  public:
    // The cell keeps a reference to the caller's counter, so the counter has to outlive every
    // place that may still hold the cell, whether a row or a table.
    CountedCell(const std::string &text, int &deleted)
        : RDB_TABLE_STRING_ELEMENT(text), m_deleted(deleted)
    {
    }
    ~CountedCell() override { ++m_deleted; }

  private:
    int &m_deleted;
};

// Returns a raw pointer that nobody owns yet; the row it is passed to takes it over. A cell that
// is never passed on would leak and never be counted.
static RDB_TABLE_ELEMENT *counted(const std::string &text, int &deleted)
{
    return std::make_unique<CountedCell>(text, deleted).release();
}

TEST(RptTableRowUtility, CollectsCellsOfEachKindInColumnOrder)
{
    DESIGN_BUILDER design;
    const HDB_INSTANCE_NAME *name = HDB_NAME_MGR::intern("top|ctrl|clk_en");
    RDB_TABLE_OBJECT table("Control Signals");
    const char *const header[] = {"Name", "Location", "Fan-Out", "Usage", "Global"};

    RPT_TABLE_ROW_UTILITY row;
    row.add_strings(5, header);
    // Handing over leaves the row empty, so the same object collects the next line from its first
    // column again.
    row.add_row_to_table(&table);
    row.add_iname(name);
    row.add_string(std::string("LCCOMB_X1_Y2"));
    row.add_int(-42);
    row.add_elements({std::make_unique<RDB_TABLE_STRING_ELEMENT>("Clock enable").release(),
                      std::make_unique<RDB_TABLE_STRING_ELEMENT>("no").release()});
    row.add_row_to_table(&table);

    EXPECT_EQ(table_text(table), "Control Signals\n"
                                 "Name | Location | Fan-Out | Usage | Global\n"
                                 "top|ctrl|clk_en | LCCOMB_X1_Y2 | -42 | Clock enable | no\n");
    // The joined text can't tell cell kinds apart, so the casts check them. Row 1 is the second
    // line, since the header went in as row 0.
    const auto *iname_cell = dynamic_cast<const RDB_TABLE_INAME_ELEMENT *>(table.get_element(1, 0));
    ASSERT_NE(iname_cell, nullptr);
    // Compares pointers, not texts: the cell has to hand back the very interned name it was given.
    EXPECT_EQ(iname_cell->get_instance_name(), name);
    const auto *int_cell = dynamic_cast<const RDB_TABLE_INT_ELEMENT *>(table.get_element(1, 2));
    ASSERT_NE(int_cell, nullptr);
    EXPECT_EQ(int_cell->get_value(), -42);
    EXPECT_NE(dynamic_cast<const RDB_TABLE_STRING_ELEMENT *>(table.get_element(1, 1)), nullptr);
}

TEST(RptTableRowUtility, AddsNoRowWhenNothingWasCollected)
{
    RDB_TABLE_OBJECT table("T");
    RPT_TABLE_ROW_UTILITY row;
    // The first and third hand-overs find nothing collected and must not leave blank lines, so "a"
    // stays the sole row.
    row.add_row_to_table(&table);
    row.add_string("a");
    row.add_row_to_table(&table);
    row.add_row_to_table(&table);
    EXPECT_EQ(table_text(table), "T\na\n");
}

TEST(RptTableRowUtility, RowsNeverHandedOverAreFreed)
{
    // Declared before the table, so it is still alive when the table is destroyed at the end of
    // the test.
    int deleted = 0;
    {
        RPT_TABLE_ROW_UTILITY row;
        row.add_element(counted("a", deleted));
        row.add_element(counted("b", deleted));
        row.add_element(counted("c", deleted));
    }
    EXPECT_EQ(deleted, 3);

    deleted = 0;
    RDB_TABLE_OBJECT table("T");
    {
        RPT_TABLE_ROW_UTILITY row;
        row.add_element(counted("kept", deleted));
        row.add_row_to_table(&table);
        row.add_element(counted("dropped", deleted));
        // Frees "dropped" at once, which is why the count is already 1 inside the block, and the
        // hand-over after it adds no row.
        row.clear();
        row.add_row_to_table(&table);
        EXPECT_EQ(deleted, 1);
    }
    // Still 1 after the row is gone: "kept" belongs to the table now and is not freed by the row.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(table_text(table), "T\nkept\n");
}

TEST(RptTableRowUtility, NullCellsAndTextsAreInternalErrors)
{
    int deleted = 0;
    {
        RPT_TABLE_ROW_UTILITY row;
        EXPECT_EQ(internal_error_text([&] { row.add_element(nullptr); }), "element != NULL");
        EXPECT_EQ(internal_error_text(
                      [&] {
                          // All three pointers exist before the call starts, so a stop at the null
                          // one must still account for "c", which was never reached.
                          row.add_elements({counted("a", deleted), nullptr, counted("c", deleted)});
                      }),
                  "element != NULL");
        // The cell after the null one is freed at once, the one before with the row.
        EXPECT_EQ(deleted, 1);
        EXPECT_EQ(internal_error_text([&] { row.add_string(static_cast<const char *>(nullptr)); }),
                  "text != NULL");
        EXPECT_EQ(internal_error_text([&] { row.add_row_to_table(nullptr); }), "table != NULL");
    }
    // One for "c" during the failed call and one for "a" when the row was destroyed.
    EXPECT_EQ(deleted, 2);
}
