// Report database: folder order, ownership and table access.
#include "host/rdb.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/design_builder.h"
#include "host/hdb.h"
#include "tests/support/table_text.h"

namespace
{

// A table that tells when it is destroyed, to see who deletes it.
class WATCHED_TABLE : public RDB_TABLE_OBJECT
{
public:
    // The counter is held by reference, so the caller's variable must outlive the table, including
    // a table that a folder deletes later.
    WATCHED_TABLE(const std::string &name, int &destroyed)
        : RDB_TABLE_OBJECT(name), m_destroyed(destroyed)
    {
    }
    ~WATCHED_TABLE() override { ++m_destroyed; }

private:
    int &m_destroyed;
};

// A cell that counts its destruction, to see that rows delete their cells.
class WATCHED_CELL : public RDB_TABLE_STRING_ELEMENT
{
public:
    WATCHED_CELL(const std::string &text, int &destroyed)
        : RDB_TABLE_STRING_ELEMENT(text), m_destroyed(destroyed)
    {
    }
    // Runs when the cell is deleted through a base class pointer too, which is how a row holds it.
    // Each destroyed cell adds exactly one to the shared counter.
    ~WATCHED_CELL() override { ++m_destroyed; }

private:
    int &m_destroyed;
};

// Builds a row with one watched cell per text. The caller receives an owning raw pointer and is
// expected to hand it to a table, which then deletes the row and its cells.
RDB_ROW *make_watched_row(const std::vector<std::string> &texts, int &destroyed)
{
    auto row = std::make_unique<RDB_ROW>();
    // The row stores plain pointers, so each cell is released from its unique_ptr as it goes in.
    // From then on the row is responsible for it.
    for (const std::string &text : texts)
        row->push_back(std::make_unique<WATCHED_CELL>(text, destroyed).release());
    return row.release();
}

// Lists the direct children in stored order, without descending into subfolders, so one comparison
// checks both membership and order.
std::vector<std::string> child_names(const RDB_FOLDER_OBJECT &folder)
{
    std::vector<std::string> names;
    for (int i = 0; i < folder.get_number_of_objects(); ++i)
        names.push_back(folder.get_object(i)->get_name());
    return names;
}

} // namespace

// ---- folders ------------------------------------------------------------------

TEST(RdbFolder, KeepsChildrenInOrderAndMovesToEnd)
{
    RDB_FOLDER_OBJECT folder("root");
    // Ownership of the three objects passes to the folder when they are added. The local pointers
    // are kept just to check identity and must not be deleted here.
    RDB_OBJECT *a = new RDB_TABLE_OBJECT("a");
    RDB_OBJECT *b = new RDB_FOLDER_OBJECT("b");
    RDB_OBJECT *c = new RDB_TABLE_OBJECT("c");
    folder.add_object(a);
    folder.add_object(b);
    folder.add_object(c);
    // The first child goes to the end and the others close up: a, b, c becomes b, c, a.
    EXPECT_TRUE(folder.move_object_to_end(a));
    ASSERT_EQ(folder.get_number_of_objects(), 3);
    EXPECT_EQ(folder.get_object(0)->get_name(), "b");
    EXPECT_EQ(folder.get_object(1)->get_name(), "c");
    EXPECT_EQ(folder.get_object(2)->get_name(), "a");
    EXPECT_EQ(folder.find_object("c"), c);
    EXPECT_EQ(folder.find_object("missing"), nullptr);
}

TEST(RdbFolder, MovingTheLastChildOrAStrangerKeepsTheOrder)
{
    RDB_FOLDER_OBJECT folder("root");
    folder.add_object(std::make_unique<RDB_TABLE_OBJECT>("a").release());
    RDB_OBJECT *b = std::make_unique<RDB_TABLE_OBJECT>("b").release();
    folder.add_object(b);
    // Bears the same name as a child but was never added, so a match by name instead of by address
    // would wrongly move the real "a".
    RDB_TABLE_OBJECT stranger("a");

    // A child that is already last still counts as moved: the result says whether the object
    // belongs to the folder, not whether the order changed.
    EXPECT_TRUE(folder.move_object_to_end(b));
    EXPECT_FALSE(folder.move_object_to_end(&stranger));
    EXPECT_FALSE(folder.move_object_to_end(nullptr));
    EXPECT_EQ(child_names(folder), (std::vector<std::string>{"a", "b"}));
}

TEST(RdbFolder, FindObjectMatchesTheWholeNameExactlyAndTakesTheFirst)
{
    RDB_FOLDER_OBJECT folder("root");
    folder.add_object(std::make_unique<RDB_TABLE_OBJECT>("Pin Table").release());
    // Two children share this name, a table and then a folder. The folder accepts duplicates, and
    // the lookup has to return the earlier one whatever its kind.
    RDB_OBJECT *first = std::make_unique<RDB_TABLE_OBJECT>("Pins").release();
    folder.add_object(first);
    folder.add_object(std::make_unique<RDB_FOLDER_OBJECT>("Pins").release());

    EXPECT_EQ(folder.find_object("Pins"), first);
    // The near misses cover different case, a shorter name, blanks at either end, a cut inside a
    // longer name and the empty string.
    for (const char *near_miss : {"pins", "Pin", "Pins ", " Pins", "Pin Tab", ""})
    {
        SCOPED_TRACE(near_miss);
        EXPECT_EQ(folder.find_object(near_miss), nullptr);
    }
}

TEST(RdbFolder, RemoveObjectUnlinksAndDeletesOnlyAChild)
{
    int destroyed = 0;
    RDB_FOLDER_OBJECT folder("root");
    // Kept to pass to remove_object later. That call deletes the table, so afterwards this pointer
    // must not be used, and the test goes on by name alone.
    RDB_OBJECT *doomed = std::make_unique<WATCHED_TABLE>("Device Options", destroyed).release();
    folder.add_object(std::make_unique<RDB_TABLE_OBJECT>("before").release());
    folder.add_object(doomed);
    folder.add_object(std::make_unique<RDB_TABLE_OBJECT>("after").release());

    // Lives on the stack under the same name as the doomed child. Removal must go by address,
    // because deleting this object through the folder would be an error and removing its namesake
    // would hit the wrong table.
    WATCHED_TABLE stranger("Device Options", destroyed);
    EXPECT_FALSE(folder.remove_object(&stranger));
    EXPECT_FALSE(folder.remove_object(nullptr));
    EXPECT_EQ(destroyed, 0);

    EXPECT_TRUE(folder.remove_object(doomed));
    // The count is read while the folder still exists, so the deletion must have happened inside
    // remove_object and not in the folder's destructor.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(folder.find_object("Device Options"), nullptr);
    EXPECT_EQ(child_names(folder), (std::vector<std::string>{"before", "after"}));
}

TEST(RdbFolder, ReplacingAPanelByRemoveAndAddLeavesOneOfThatName)
{
    RDB_FOLDER_OBJECT folder("root");
    folder.add_object(std::make_unique<RDB_TABLE_OBJECT>("Device Options").release());
    auto newer = std::make_unique<RDB_TABLE_OBJECT>("Device Options");
    // The footer is the mark that tells the new panel from the old one, since both carry the same
    // name.
    newer->set_footer("newer");

    ASSERT_TRUE(rdb_object_exists_in_folder(&folder, newer.get()));
    // The old panel has to go first. Adding does not replace a namesake, and a lookup by name
    // would go on returning the older object.
    EXPECT_TRUE(folder.remove_object(folder.find_object(newer->get_name())));
    folder.add_object(newer.release());

    ASSERT_EQ(folder.get_number_of_objects(), 1);
    EXPECT_EQ(folder.get_object(0)->get_footer(), "newer");
}

TEST(RdbFolder, GetFolderByNameCreatesOnceAndFindsAfterwards)
{
    RDB_FOLDER_OBJECT results("results");
    results.add_object(std::make_unique<RDB_TABLE_OBJECT>("Summary").release());

    // With false the call just looks and returns null when nothing is found. With true it adds an
    // empty folder behind the existing children, and a repeated call returns that same folder.
    EXPECT_EQ(rdb_get_folder_by_name(&results, "Fitter", false), nullptr);
    RDB_FOLDER_OBJECT *fitter = rdb_get_folder_by_name(&results, "Fitter", true);
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->get_name(), "Fitter");
    EXPECT_EQ(fitter->get_number_of_objects(), 0);
    EXPECT_EQ(rdb_get_folder_by_name(&results, "Fitter", true), fitter);
    EXPECT_EQ(rdb_get_folder_by_name(&results, "Fitter", false), fitter);
    EXPECT_EQ(child_names(results), (std::vector<std::string>{"Summary", "Fitter"}));

    // A subfolder is looked up in its own parent only.
    RDB_FOLDER_OBJECT *inner = rdb_get_folder_by_name(fitter, "GXB", true);
    // The search does not go down the tree: "GXB" lies inside "Fitter", so asking its grandparent
    // finds nothing.
    EXPECT_EQ(rdb_get_folder_by_name(&results, "GXB", false), nullptr);
    EXPECT_EQ(rdb_get_folder_by_name(fitter, "GXB", false), inner);

    // Without a parent there is nowhere to put a new folder, so even a request to create returns
    // null.
    EXPECT_EQ(rdb_get_folder_by_name(nullptr, "Fitter", true), nullptr);
}

TEST(RdbFolder, ATableOfTheSameNameIsNotAFolder)
{
    RDB_FOLDER_OBJECT results("results");
    RDB_OBJECT *table = std::make_unique<RDB_TABLE_OBJECT>("Fitter").release();
    results.add_object(table);

    // A table with the wanted name does not satisfy a folder lookup, and null is returned rather
    // than an object of the wrong kind.
    EXPECT_EQ(rdb_get_folder_by_name(&results, "Fitter", false), nullptr);
    RDB_FOLDER_OBJECT *folder = rdb_get_folder_by_name(&results, "Fitter", true);
    ASSERT_NE(folder, nullptr);
    // The cast brings both sides to the base type, so the comparison is about object identity.
    EXPECT_NE(static_cast<RDB_OBJECT *>(folder), table);
    EXPECT_EQ(folder->get_type(), RDB_OBJECT_TYPE_FOLDER);
    EXPECT_EQ(results.get_number_of_objects(), 2);
    // The table still stands before the folder, so the lookup has to pass over it and go on to the
    // folder. Stopping at the first namesake would create another folder on each call.
    EXPECT_EQ(rdb_get_folder_by_name(&results, "Fitter", true), folder);
}

TEST(RdbFolder, ObjectExistsInFolderComparesByName)
{
    RDB_FOLDER_OBJECT folder("root");
    folder.add_object(std::make_unique<RDB_TABLE_OBJECT>("Device Options").release());
    RDB_TABLE_OBJECT same_name("Device Options");
    // Kind plays no part in this check: a folder counts as present when a table has its name. Case
    // does matter, as the lower-case "options" below shows.
    RDB_FOLDER_OBJECT same_name_other_kind("Device Options");
    RDB_TABLE_OBJECT other_name("Device options");

    EXPECT_TRUE(rdb_object_exists_in_folder(&folder, &same_name));
    EXPECT_TRUE(rdb_object_exists_in_folder(&folder, &same_name_other_kind));
    EXPECT_FALSE(rdb_object_exists_in_folder(&folder, &other_name));
    // A null object or a null folder gives false instead of being dereferenced.
    EXPECT_FALSE(rdb_object_exists_in_folder(&folder, nullptr));
    EXPECT_FALSE(rdb_object_exists_in_folder(nullptr, &same_name));
}

TEST(RdbFolder, ReportStartsWithTheRootAsCurrentFolder)
{
    RDB_REPORT report;
    ASSERT_NE(report.get_current_folder(), nullptr);
    EXPECT_EQ(report.get_current_folder(), report.get_root_folder());
    // The new folder belongs to the root, and the report merely points to it as current. The
    // pointer therefore stays good as long as that folder is not removed.
    RDB_FOLDER_OBJECT *stage = rdb_get_folder_by_name(report.get_root_folder(), "Stage", true);
    report.set_current_folder(stage);
    EXPECT_EQ(report.get_current_folder(), stage);
    // Null does not leave the report without a current folder: it selects the root again.
    report.set_current_folder(nullptr);
    EXPECT_EQ(report.get_current_folder(), report.get_root_folder());
}

// ---- objects --------------------------------------------------------------------

TEST(RdbObject, OnlyAPlainTableHasType3AndChartsStillHaveATableView)
{
    RDB_TABLE_OBJECT table("table");
    RDB_CHART_TABLE_OBJECT chart("chart", 4);
    RDB_FOLDER_OBJECT folder("folder");
    RDB_EMBEDDED_OBJECT embedded("embedded", 7);
    RDB_MEMORY_OBJECT memory("memory", "title", 2, 2, 1);

    // The plain number is tested on purpose beside the named constants, so a change in the
    // numbering of the types shows up here.
    EXPECT_EQ(table.get_type(), 3);
    EXPECT_EQ(table.dynamic_cast_to_RDB_TABLE_OBJECT(), &table);

    // A chart has its own type number yet converts to a table. Code that wants plain tables must
    // compare the type, while code that just needs rows and cells can use the conversion.
    EXPECT_NE(chart.get_type(), 3);
    EXPECT_EQ(chart.dynamic_cast_to_RDB_TABLE_OBJECT(), &chart);

    // The inner loop starts behind the outer index, so each of the six pairs is compared once and
    // no object with itself.
    const std::vector<const RDB_OBJECT *> others = {&chart, &folder, &embedded, &memory};
    for (size_t i = 0; i < others.size(); ++i)
        for (size_t j = i + 1; j < others.size(); ++j)
            EXPECT_NE(others[i]->get_type(), others[j]->get_type())
                << others[i]->get_name() << " / " << others[j]->get_name();
    EXPECT_NE(folder.get_type(), 3);
    EXPECT_NE(embedded.get_type(), 3);
    EXPECT_NE(memory.get_type(), 3);

    // A conversion to the wrong kind returns null, so callers must test the result before using
    // it.
    EXPECT_EQ(folder.dynamic_cast_to_RDB_TABLE_OBJECT(), nullptr);
    EXPECT_EQ(embedded.dynamic_cast_to_RDB_TABLE_OBJECT(), nullptr);
    EXPECT_EQ(memory.dynamic_cast_to_RDB_TABLE_OBJECT(), nullptr);
    EXPECT_EQ(table.dynamic_cast_to_RDB_FOLDER_OBJECT(), nullptr);
    EXPECT_EQ(folder.dynamic_cast_to_RDB_FOLDER_OBJECT(), &folder);
}

TEST(RdbObject, KeepsNameFooterHeaderAndCreator)
{
    RDB_TABLE_OBJECT table("Routing Usage");
    // Replaces the name given to the constructor. The other three texts are separate fields, and
    // setting one must not disturb another.
    table.set_name("Fitter Routing Usage");
    table.set_footer("Note: a footer");
    table.set_header("Legend");
    table.set_creator_module("FIT");
    EXPECT_EQ(table.get_name(), "Fitter Routing Usage");
    EXPECT_EQ(table.get_footer(), "Note: a footer");
    EXPECT_EQ(table.get_header(), "Legend");
    EXPECT_EQ(table.get_creator_module(), "FIT");
}

TEST(RdbObject, ChartRowsAreLabelAndCountAfterAStringHeader)
{
    // The bar count is the constructor's number, not the number of rows: it stays 3 although just
    // two data rows are added. The string row serves as header, and the integer counts appear as
    // text below it.
    RDB_CHART_TABLE_OBJECT chart("LAB Usage", 3);
    chart.add_string_row("Number of LABs", "Count", RDB_ROW_END);
    chart.add_row("1", 12);
    chart.add_row("2", 0);
    EXPECT_EQ(chart.get_bar_count(), 3);
    EXPECT_EQ(table_text(chart), "LAB Usage\n"
                                 "Number of LABs | Count\n"
                                 "1 | 12\n"
                                 "2 | 0\n");
}

TEST(RdbObject, EmbeddedObjectKeepsItsKindAndPath)
{
    RDB_EMBEDDED_OBJECT pin_file("Pin-Out File", 7);
    // The path is stored as plain text next to the kind number given to the constructor.
    pin_file.set_info_str("/out/design.pin");
    EXPECT_EQ(pin_file.get_embedded_type(), 7);
    EXPECT_EQ(pin_file.get_info_str(), "/out/design.pin");
    EXPECT_EQ(RDB_EMBEDDED_OBJECT("Equations", 6).get_embedded_type(), 6);
}

TEST(RdbObject, MemoryObjectStoresBitsByAddressAndIgnoresOutOfRange)
{
    // The numbers are depth, width and address width: four words of three bits, reached with two
    // address bits. Valid addresses are thus 0 to 3 and valid bits 0 to 2.
    RDB_MEMORY_OBJECT memory("ram|content", "Memory Content", 4, 3, 2);
    EXPECT_EQ(memory.get_title(), "Memory Content");
    EXPECT_EQ(memory.get_depth(), 4u);
    EXPECT_EQ(memory.get_width(), 3u);
    EXPECT_EQ(memory.get_address_width(), 2u);

    memory.set_value_at(0, 0, true);
    memory.set_value_at(3, 2, true);
    // Setting this bit and then clearing it shows that false is written as well, and that word 1
    // ends as "000".
    memory.set_value_at(1, 2, true);
    memory.set_value_at(1, 2, false);
    memory.set_value_at(4, 0, true); // beyond the depth
    memory.set_value_at(0, 3, true); // beyond the width

    std::string bits;
    // Bits are gathered word by word with bit 0 first. The bit at address 3, position 2 becomes
    // character 3 * 3 + 2 = 11, the last of the twelve.
    for (uint32_t address = 0; address < 4; ++address)
        for (uint32_t bit = 0; bit < 3; ++bit)
            bits += memory.get_value_at(address, bit) ? '1' : '0';
    EXPECT_EQ(bits, "100"
                    "000"
                    "000"
                    "001");
    // Reading outside the memory returns false, in line with the ignored writes above.
    EXPECT_FALSE(memory.get_value_at(4, 0));
    EXPECT_FALSE(memory.get_value_at(0, 3));
}

// ---- tables -----------------------------------------------------------------------

TEST(RdbTable, StringRowsEndAtTheMarkerAndRowZeroIsTheHeader)
{
    // The created table belongs to the caller until it is put in a folder, so a unique_ptr deletes
    // it here.
    std::unique_ptr<RDB_TABLE_OBJECT> table(rdb_create_table("Fitter Summary"));
    EXPECT_EQ(table->get_number_of_rows(), 0);
    EXPECT_EQ(table->get_number_of_columns(), 0);

    // The row call mixes std::string objects and literals. RDB_ROW_END must close the list, since
    // it marks where the cells stop.
    const std::string resource = "Resource";
    table->add_string_row(resource, "Usage", RDB_ROW_END);
    table->add_string_row("Total pins", std::string("3 / 10"), "( 30 % )", RDB_ROW_END);
    // The marker alone still adds a row, one without cells, which is why three rows are counted
    // below.
    table->add_string_row(RDB_ROW_END);

    EXPECT_EQ(table->get_number_of_rows(), 3);
    EXPECT_EQ(table->get_number_of_columns(), 2); // row 0 decides, not the wider row 1
    EXPECT_EQ(table->get_number_of_cells_in_row(1), 3);
    EXPECT_EQ(table->get_number_of_cells_in_row(2), 0);
    EXPECT_EQ(row_texts(*table, 0), (std::vector<std::string>{"Resource", "Usage"}));
    EXPECT_EQ(row_texts(*table, 1), (std::vector<std::string>{"Total pins", "3 / 10", "( 30 % )"}));
}

TEST(RdbTable, ColumnsFollowTheHeaderWhenRowsAreAddedOnTop)
{
    RDB_TABLE_OBJECT table("Guide");
    table.add_row(rdb_create_row({"a", "b"}));
    // A row put on top becomes row 0 and with it the new header, so the column count goes from 2
    // to 3 although the old row keeps its two cells.
    table.add_row_to_top(rdb_create_row({"Heading", "x", "y"}));
    // A null row is ignored at either end: it neither adds an empty row nor changes the header.
    table.add_row(nullptr);
    table.add_row_to_top(nullptr);

    EXPECT_EQ(table.get_number_of_rows(), 2);
    EXPECT_EQ(table.get_number_of_columns(), 3);
    EXPECT_EQ(table_text(table), "Guide\nHeading | x | y\na | b\n");
}

TEST(RdbTable, GetElementIsNullOutsideEveryRow)
{
    RDB_TABLE_OBJECT table("t");
    table.add_string_row("h0", "h1", RDB_ROW_END);
    table.add_string_row("a", "b", "c", RDB_ROW_END);

    struct CASE
    {
        int row;
        int column;
        const char *text; // null: no cell
    };
    // Limits are taken from the row itself, not from the header: (1, 2) exists because row 1 has
    // three cells, while (0, 2) does not. Negative indexes and indexes far too large must give
    // null too.
    const CASE cases[] = {
        {0, 0, "h0"},     {0, 1, "h1"},    {0, 2, nullptr}, {1, 2, "c"},     {1, 3, nullptr},
        {2, 0, nullptr},  {-1, 0, nullptr}, {0, -1, nullptr}, {1000, 1000, nullptr},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "(" << c.row << ", " << c.column << ")");
        RDB_TABLE_ELEMENT *element = table.get_element(c.row, c.column);
        if (!c.text)
        {
            EXPECT_EQ(element, nullptr);
            continue;
        }
        // Stops the test when the cell is missing, since the next line dereferences it.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->get_string(), c.text);
    }
}

TEST(RdbTable, RemoveRowTakesTheLastRowAndFinallyTheHeader)
{
    int destroyed = 0;
    RDB_TABLE_OBJECT table("Package Skew");
    table.add_row(make_watched_row({"Pin", "Skew"}, destroyed));
    table.add_row(make_watched_row({"A1", "10"}, destroyed));
    table.add_row(make_watched_row({"B2", "12"}, destroyed));

    // Removal works from the bottom. Three rows of two cells make six watched cells: the first
    // call deletes two of them, and the two further calls bring the count to six, the header
    // included.
    table.remove_row();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(table_text(table), "Package Skew\nPin | Skew\nA1 | 10\n");
    table.remove_row();
    table.remove_row();
    EXPECT_EQ(destroyed, 6);
    EXPECT_EQ(table.get_number_of_rows(), 0);
    EXPECT_EQ(table.get_number_of_columns(), 0);
    EXPECT_EQ(table.get_element(0, 0), nullptr);

    table.remove_row(); // nothing left: no effect
    EXPECT_EQ(table.get_number_of_rows(), 0);

    // An emptied table takes new rows as if new.
    table.add_string_row("Message", RDB_ROW_END);
    // Removing the rows leaves the table's name alone, so the title is still printed above the new
    // header.
    EXPECT_EQ(table_text(table), "Package Skew\nMessage\n");
}

TEST(RdbTable, FindRowMatchesTheWholeFirstCell)
{
    RDB_TABLE_OBJECT table("Routing Usage");
    table.add_string_row("Routing Resource Type", "Usage", RDB_ROW_END);
    // Neither this row nor the next has a first cell to compare. The search has to step over both
    // without reading one, and they still count as rows 1 and 2.
    table.add_row(std::make_unique<RDB_ROW>().release());           // a row without cells
    table.add_row(std::make_unique<RDB_ROW>(1, nullptr).release()); // its first cell missing
    table.add_string_row("Block interconnects", "1", RDB_ROW_END);
    table.add_string_row("C4 interconnects", "2", RDB_ROW_END);
    table.add_string_row("Block interconnects", "3", RDB_ROW_END);
    table.add_string_row("Block", "4", RDB_ROW_END);

    // Two rows carry this label, and the usage "1" proves that the upper one is returned. A longer
    // label must not match a shorter one either, hence the row "Block".
    RDB_ROW *row = table.find_row("Block interconnects");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->back()->get_string(), "1");
    EXPECT_EQ(table.find_row("block interconnects"), nullptr);
    EXPECT_EQ(table.find_row("Block interconnect"), nullptr);
    EXPECT_EQ(table.find_row("1"), nullptr); // only the first cell is compared

    // The row found is the table's own: editing it edits the table.
    row->back()->set_string_element_data("1 / 10 ( 10 % )");
    // Row 3, because the header and the two rows without a usable first cell come before it.
    EXPECT_EQ(table.get_element(3, 1)->get_string(), "1 / 10 ( 10 % )");
}

// ---- cells ----------------------------------------------------------------------

TEST(RdbCell, EachKindGivesItsTextAndTakesANewOne)
{
    DESIGN_BUILDER design;
    // The instance name cell is given this pointer to the interned name and returns the name's
    // text. A null pointer is allowed and reads as an empty text.
    const HDB_INSTANCE_NAME *name = HDB_NAME_MGR::intern("top|pll|clk0");

    struct CASE
    {
        const char *label;
        std::unique_ptr<RDB_TABLE_ELEMENT> cell;
        const char *text;
    };
    // The smallest integer is written as a subtraction because 2147483648 does not fit an int, so
    // the direct literal with a minus sign would have a wider type.
    CASE cases[] = {
        {"string", std::make_unique<RDB_TABLE_STRING_ELEMENT>("Yes"), "Yes"},
        {"empty string", std::make_unique<RDB_TABLE_STRING_ELEMENT>(""), ""},
        {"integer", std::make_unique<RDB_TABLE_INT_ELEMENT>(1234), "1234"},
        {"negative integer", std::make_unique<RDB_TABLE_INT_ELEMENT>(-17), "-17"},
        {"largest integer", std::make_unique<RDB_TABLE_INT_ELEMENT>(2147483647), "2147483647"},
        {"smallest integer", std::make_unique<RDB_TABLE_INT_ELEMENT>(-2147483647 - 1),
         "-2147483648"},
        {"instance name", std::make_unique<RDB_TABLE_INAME_ELEMENT>(name), "top|pll|clk0"},
        {"no instance name", std::make_unique<RDB_TABLE_INAME_ELEMENT>(nullptr), ""},
    };
    // Taken by reference because each case owns its cell through a unique_ptr and cannot be
    // copied.
    for (CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.cell->get_string(), c.text);
        EXPECT_EQ(c.cell->get_foreground(), 0);
        EXPECT_EQ(c.cell->get_background(), 0);
        // Every kind accepts a replacement text, including the integer and instance name cells.
        // The new text then takes the place of the value they were built with.
        c.cell->set_string_element_data("N/A");
        EXPECT_EQ(c.cell->get_string(), "N/A");
    }
}

TEST(RdbCell, ColoursAreKeptApart)
{
    RDB_TABLE_STRING_ELEMENT cell("text");
    cell.set_foreground(4);
    // Each colour is read back after the other has been set, so a shared or swapped field would be
    // noticed. A colour that was not set stays 0.
    EXPECT_EQ(cell.get_foreground(), 4);
    EXPECT_EQ(cell.get_background(), 0);
    cell.set_background(5);
    EXPECT_EQ(cell.get_foreground(), 4);
    EXPECT_EQ(cell.get_background(), 5);
    // Changing the text must leave both colours as they are, so a cell can be coloured before its
    // final text is known.
    cell.set_string_element_data("other");
    EXPECT_EQ(cell.get_foreground(), 4);
    EXPECT_EQ(cell.get_background(), 5);
}

TEST(RdbCell, IntegerCellIsNumericUntilGivenAText)
{
    RDB_TABLE_INT_ELEMENT cell(7);
    EXPECT_TRUE(cell.is_numeric());
    EXPECT_EQ(cell.get_value(), 7);
    // A text turns the cell from numeric to not numeric, so code should ask is_numeric before it
    // relies on get_value.
    cell.set_string_element_data("N/A");
    EXPECT_FALSE(cell.is_numeric());
    // The kind of the cell decides, not what its text looks like: a string cell holding "7" is not
    // numeric.
    EXPECT_FALSE(RDB_TABLE_STRING_ELEMENT("7").is_numeric());
}

// ---- ownership ------------------------------------------------------------------

TEST(RdbOwnership, AFolderDeletesItsTreeWithEveryRowAndCell)
{
    // Both counters stand outside the block because the destructors write to them when the report
    // goes away at the closing brace.
    int tables_destroyed = 0;
    int cells_destroyed = 0;
    {
        RDB_REPORT report;
        RDB_FOLDER_OBJECT *root = report.get_root_folder();
        RDB_FOLDER_OBJECT *fitter = rdb_get_folder_by_name(root, "Fitter", true);
        RDB_FOLDER_OBJECT *gxb = rdb_get_folder_by_name(fitter, "GXB", true);

        auto table = std::make_unique<WATCHED_TABLE>("Summary", tables_destroyed);
        // Watched cells are counted as follows: two in this row, two in the next and one in the
        // heading, then one in the mixed row and one in the unfiled table, seven in all.
        table->add_row(make_watched_row({"Resource", "Usage"}, cells_destroyed));
        table->add_row(make_watched_row({"Pins", "3"}, cells_destroyed));
        table->add_row_to_top(make_watched_row({"Heading"}, cells_destroyed));
        // These cells are created by the table itself and are not watched, so they do not add to
        // the expected count.
        table->add_string_row("plain", "cells", RDB_ROW_END);
        fitter->add_object(table.release());

        auto mixed = std::make_unique<RDB_TABLE_OBJECT>("Mixed");
        // One row holds three kinds of cell, and the watched one comes last. It is counted if the
        // deletion gets past the integer and instance name cells before it.
        auto row = std::make_unique<RDB_ROW>();
        row->push_back(std::make_unique<RDB_TABLE_INT_ELEMENT>(3).release());
        row->push_back(std::make_unique<RDB_TABLE_INAME_ELEMENT>(nullptr).release());
        row->push_back(std::make_unique<WATCHED_CELL>("x", cells_destroyed).release());
        mixed->add_row(row.release());
        // The table sits two folders below the root, so its cells are reached just when the
        // deletion passes down through both levels.
        gxb->add_object(mixed.release());

        auto chart = std::make_unique<RDB_CHART_TABLE_OBJECT>("Chart", 2);
        chart->add_string_row("x", "y", RDB_ROW_END);
        chart->add_row("1", 1);
        // The chart, the embedded object and the memory object are filed next to the table, so the
        // folder has to delete children of different kinds through their common base.
        gxb->add_object(chart.release());
        gxb->add_object(std::make_unique<RDB_EMBEDDED_OBJECT>("Pin file", 7).release());
        gxb->add_object(std::make_unique<RDB_MEMORY_OBJECT>("Memory", "m", 8, 8, 3).release());

        // A table that is never filed is owned, and deleted, by its maker.
        std::unique_ptr<RDB_TABLE_OBJECT> unfiled(rdb_create_table("Dropped"));
        // Declared after the report in the same block, this table is destroyed before it. Its
        // single cell still belongs to the final count.
        unfiled->add_row(make_watched_row({"only header"}, cells_destroyed));

        // Children appear in the order they were added, which puts the folder "GXB" before
        // "Summary". Each level is indented by two more blanks, and the unfiled table does not
        // appear.
        EXPECT_EQ(folder_outline(*report.get_root_folder()),
                  "Fitter/\n  GXB/\n    Mixed\n    Chart\n    Pin file\n    Memory\n  Summary\n");
        // Handing rows to tables and tables to folders moves ownership and destroys nothing, so
        // the count is still zero at this point.
        EXPECT_EQ(cells_destroyed, 0);
    }
    // A single deletion of the one watched table is expected. A higher count would mean it was
    // deleted twice, and zero that the folder left it behind.
    EXPECT_EQ(tables_destroyed, 1);
    EXPECT_EQ(cells_destroyed, 7);
}
