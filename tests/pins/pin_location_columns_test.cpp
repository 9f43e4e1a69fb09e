// The location columns of the pin tables: their titles, every pin's cells
// and the debug column.
#include "pins/pin_location_columns.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_module_statics.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
constexpr DEV_ELEMENT_ENUM IO_ELEMENT = 163;
constexpr DEV_ELEMENT_ENUM SHORT_ELEMENT = 164;
constexpr DEV_ELEMENT_ENUM LONG_ELEMENT = 165;
// This item gets a debug name in SetUp but no title, so its column has to fall back to the printed
// enum, "DEV_LOCATION_ENUM(40)".
constexpr DEV_LOCATION_ENUM UNTITLED = 40;

typedef std::vector<std::string> TEXTS;

// SetUp describes three elements with coordinate lists of different lengths. A test then places
// pins, calls columns() for the header and cells() for the rows. That order matters, because
// cells() asks for as many cells as the last columns() call created.
class PinLocationColumnsTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(6, "Six", true);
        m_util.reset(CUT_ATOM_IO::create_util(nullptr, 6, false));
        m_design.location_desc(DEV_LOCATION_X).set_string_data(2, "X coordinate");
        m_design.location_desc(DEV_LOCATION_Y).set_string_data(2, "Y coordinate");
        m_design.location_desc(DEV_LOCATION_Z).set_string_data(2, "Z coordinate");
        // The order of this list is the order of the title columns and of the parts in the debug
        // text.
        m_design.element(IO_ELEMENT)
            .set_location_enums({DEV_LOCATION_X, DEV_LOCATION_Y, DEV_LOCATION_Z});
        m_design.element(SHORT_ELEMENT).set_location_enums({DEV_LOCATION_X});
        m_design.element(LONG_ELEMENT)
            .set_location_enums({DEV_LOCATION_X, DEV_LOCATION_Y, DEV_LOCATION_Z, UNTITLED});
        m_design.enum_text("location.debug", DEV_LOCATION_X, "X");
        m_design.enum_text("location.debug", DEV_LOCATION_Y, "Y");
        // Z is written as N in the debug text, so the items 4, 7 and 0 come out as X4_Y7_N0.
        m_design.enum_text("location.debug", DEV_LOCATION_Z, "N");
        m_design.enum_text("location.debug", UNTITLED, "Q");
        m_design.die_info();
        // The switch is a global, so its value is kept here and put back in TearDown. Otherwise a
        // test that turns it on would change the tests that run after it.
        m_saved_switch = g_pin_table_display_debug_location;
        g_pin_table_display_debug_location = false;
    }

    void TearDown() override { g_pin_table_display_debug_location = m_saved_switch; }

    // A pin on the element, placed at the location with the items.
    CDB_ATOM_NODE &pin(uint32_t id, DEV_ELEMENT_ENUM element, uint32_t location,
                       std::initializer_list<std::pair<DEV_LOCATION_ENUM, int>> items = {})
    {
        CDB_ATOM_NODE &atom = m_design.atom(id, 1, {"pin"});
        atom.set_location_element(element);
        m_design.place(id, location);
        // An unplaced pin has no location that could hold items, so none are described for it.
        if (location != CDB_UNPLACED_LOCATION)
            m_design.die_location(location, items);
        return atom;
    }

    TEXTS columns()
    {
        // The header starts with one title, so the comparisons also show that new columns are
        // appended and the existing title stays.
        TEXTS header{"Name"};
        m_created = add_debug_location_columns(&m_design.netlist(), header, m_util.get());
        return header;
    }

    TEXTS cells(uint32_t id)
    {
        TEXTS row;
        const uint32_t added = get_debug_location_cells(&m_design.find_atom(id), row, m_created);
        // A row has to be as wide as the created columns, whatever the pin lacks. A shorter row
        // would shift the cells of the columns that come later in a table.
        EXPECT_EQ(added, m_created);
        EXPECT_EQ(row.size(), added);
        return row;
    }

    DESIGN_BUILDER m_design;
    std::unique_ptr<CUT_ATOM_IO> m_util;
    uint32_t m_created = 0;
    bool m_saved_switch = false;
};
} // namespace

TEST_F(PinLocationColumnsTest, CoordinatesOfThePlacedPins)
{
    // Z is 0 here and its cell is "0": zero is a real coordinate, while RDB_NONE stands for an
    // item the location lacks.
    pin(1, IO_ELEMENT, 100, {{DEV_LOCATION_X, 4}, {DEV_LOCATION_Y, 7}, {DEV_LOCATION_Z, 0}});
    pin(2, IO_ELEMENT, 101, {{DEV_LOCATION_X, 5}});
    pin(3, SHORT_ELEMENT, 102, {{DEV_LOCATION_X, 9}});
    pin(4, IO_ELEMENT, CDB_UNPLACED_LOCATION);
    EXPECT_EQ(columns(), (TEXTS{"Name", "X coordinate", "Y coordinate", "Z coordinate"}));
    EXPECT_EQ(m_created, 3u);

    struct CASE
    {
        uint32_t id;
        TEXTS expected;
    };
    const CASE cases[] = {
        {1, {"4", "7", "0"}},
        {2, {"5", RDB_NONE, RDB_NONE}},      // items the location lacks
        {3, {"9", RDB_NONE, RDB_NONE}},      // fewer coordinates than the columns
        {4, {RDB_NONE, RDB_NONE, RDB_NONE}}, // unplaced
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(cells(c.id), c.expected);
    }
}

TEST_F(PinLocationColumnsTest, DebugColumnWithTheSwitch)
{
    g_pin_table_display_debug_location = true;
    pin(1, IO_ELEMENT, 100, {{DEV_LOCATION_X, 4}, {DEV_LOCATION_Y, 7}, {DEV_LOCATION_Z, 0}});
    pin(2, IO_ELEMENT, 101, {{DEV_LOCATION_X, 5}});
    pin(3, IO_ELEMENT, CDB_UNPLACED_LOCATION);
    // The pin is placed at 103, yet without a coordinate list even its debug cell is RDB_NONE.
    pin(4, 0, 103); // on an element the device does not describe
    EXPECT_EQ(columns(), (TEXTS{"Name", "X coordinate", "Y coordinate", "Z coordinate",
                                RDB_DEBUG_PIN_LOCATION}));
    // The count covers the three coordinates and the debug column, so cells() asks for four cells.
    EXPECT_EQ(m_created, 4u);
    EXPECT_EQ(cells(1), (TEXTS{"4", "7", "0", "GID(100) = X4_Y7_N0"}));
    // The coordinate cells show RDB_NONE for the two missing items, while the debug text keeps
    // their bare names.
    EXPECT_EQ(cells(2), (TEXTS{"5", RDB_NONE, RDB_NONE, "GID(101) = X5_Y_N"}));
    EXPECT_EQ(cells(3), (TEXTS{RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE}));
    EXPECT_EQ(cells(4), (TEXTS{RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE}));
}

// Each atom misses one condition: 1 is unplaced, 2 is differential, 3 has no coordinate list and 4
// is not of the pin kind. With no coordinate columns the debug column is left out too, although
// its switch is on.
TEST_F(PinLocationColumnsTest, NoColumnsWithoutPlacedReportablePins)
{
    g_pin_table_display_debug_location = true;
    pin(1, IO_ELEMENT, CDB_UNPLACED_LOCATION);
    CDB_ATOM_NODE &differential = pin(2, IO_ELEMENT, 100, {{DEV_LOCATION_X, 1}});
    m_design.fact(differential.get_id(), "io_differential", 1);
    pin(3, 0, 101);                                       // no coordinates
    m_design.atom(4, 1).set_location_element(IO_ELEMENT); // not a pin
    m_design.place(4, 102);
    EXPECT_EQ(columns(), TEXTS{"Name"});
    EXPECT_EQ(m_created, 0u);
    TEXTS row;
    EXPECT_EQ(get_debug_location_cells(&m_design.find_atom(1), row, 0), 0u);
    EXPECT_TRUE(row.empty());
}

TEST_F(PinLocationColumnsTest, NoColumnsWithoutDeviceData)
{
    pin(1, IO_ELEMENT, 100, {{DEV_LOCATION_X, 4}});
    m_design.device().remove_die_info();
    TEXTS header;
    EXPECT_EQ(add_debug_location_columns(&m_design.netlist(), header, m_util.get()), 0u);
    // The null netlist goes unreported here because the device data is checked first.
    // InternalErrors passes the same null with the die present and gets an error.
    EXPECT_EQ(add_debug_location_columns(nullptr, header, m_util.get()), 0u);
    EXPECT_TRUE(header.empty());
    TEXTS row;
    // Adding columns without a die just returns 0, but asking for a cell is an internal error.
    // Callers therefore have to pass on the count they were given.
    EXPECT_EQ(
        internal_error_text([&] { get_debug_location_cells(&m_design.find_atom(1), row, 1); }),
        "die_info != NULL");
    m_design.no_current_device();
    EXPECT_EQ(add_debug_location_columns(&m_design.netlist(), header, m_util.get()), 0u);
    EXPECT_EQ(
        internal_error_text([&] { get_debug_location_cells(&m_design.find_atom(1), row, 1); }),
        "dev_device != NULL");
}

TEST_F(PinLocationColumnsTest, UntitledCoordinateAndTheLongestList)
{
    // A later pin with more coordinates than the first widens the columns:
    // every pin's coordinates find a column whatever the netlist order.
    pin(1, IO_ELEMENT, 100, {{DEV_LOCATION_X, 4}, {DEV_LOCATION_Y, 7}, {DEV_LOCATION_Z, 0}});
    pin(2, LONG_ELEMENT, 101,
        {{DEV_LOCATION_X, 1}, {DEV_LOCATION_Y, 2}, {DEV_LOCATION_Z, 3}, {UNTITLED, 8}});
    EXPECT_EQ(columns(), (TEXTS{"Name", "X coordinate", "Y coordinate", "Z coordinate",
                                "DEV_LOCATION_ENUM(40)"}));
    EXPECT_EQ(cells(1), (TEXTS{"4", "7", "0", RDB_NONE}));
    EXPECT_EQ(cells(2), (TEXTS{"1", "2", "3", "8"}));
}

TEST_F(PinLocationColumnsTest, PinOutsideTheChosenColumnsKeepsTheRowWidth)
{
    pin(1, SHORT_ELEMENT, 100, {{DEV_LOCATION_X, 4}});
    // Differential: not considered for the columns, but a table may list it.
    pin(2, IO_ELEMENT, 101, {{DEV_LOCATION_X, 1}, {DEV_LOCATION_Y, 2}});
    m_design.fact(2, "io_differential", 1);
    EXPECT_EQ(columns(), (TEXTS{"Name", "X coordinate"}));
    // The element lists three coordinates but one column was created, so the cells stop after X.
    EXPECT_EQ(cells(2), TEXTS{"1"});
    g_pin_table_display_debug_location = true;
    EXPECT_EQ(columns(), (TEXTS{"Name", "X coordinate", RDB_DEBUG_PIN_LOCATION}));
    // The debug text follows the pin's own element and not the created columns: Y2 appears without
    // a Y column, and N has no number because the location lacks Z.
    EXPECT_EQ(cells(2), (TEXTS{"1", "GID(101) = X1_Y2_N"}));
}

TEST_F(PinLocationColumnsTest, InternalErrors)
{
    TEXTS header;
    m_design.netlist(); // the device and die are there
    EXPECT_EQ(
        internal_error_text([&] { add_debug_location_columns(nullptr, header, m_util.get()); }),
        "atom_netlist != NULL");
    m_design.element(166).set_location_enums({DEV_LOCATION_X, DEV_LOCATION_INVALID});
    pin(1, 166, 100, {{DEV_LOCATION_X, 4}});
    EXPECT_EQ(internal_error_text(
                  [&] { add_debug_location_columns(&m_design.netlist(), header, m_util.get()); }),
              "loc_enum != DEV_LOCATION_INVALID");
    TEXTS row;
    // Two cells are requested so that the walk goes past X and reaches the invalid entry.
    EXPECT_EQ(
        internal_error_text([&] { get_debug_location_cells(&m_design.find_atom(1), row, 2); }),
        "loc_enum != DEV_LOCATION_INVALID");
    // Pin 1 still has the invalid list, so this message shows that the helper is checked before
    // the coordinates are read.
    EXPECT_EQ(internal_error_text(
                  [&] { add_debug_location_columns(&m_design.netlist(), header, nullptr); }),
              "atom != NULL && cut_io != NULL");
}

TEST_F(PinLocationColumnsTest, LocationNamesRoundTrip)
{
    // A negative item here and a location without items below are the edge cases of the text form.
    m_design.die_location(100, {{DEV_LOCATION_X, 4}, {DEV_LOCATION_Y, -2}});
    m_design.die_location(101, {});
    const DEV_DIE_INFO &die = *m_design.device().get_die_info();
    for (uint32_t location : {100u, 101u})
    {
        SCOPED_TRACE(location);
        DEV_LOCATION original;
        ASSERT_TRUE(die.get_location_item(location, original));
        // The parse has to give the same items back with the flag either way.
        for (bool coordinates : {true, false})
        {
            DEV_LOCATION parsed;
            EXPECT_TRUE(
                die.get_location_debug_text(die.get_location_gid(location), parsed, coordinates));
            EXPECT_EQ(parsed.get_items(), original.get_items());
        }
    }
    DEV_LOCATION parsed;
    // Location 555 was never described, so it has no text to parse.
    EXPECT_EQ(die.get_location_gid(555), "");
    EXPECT_FALSE(die.get_location_debug_text("", parsed, true));
    EXPECT_FALSE(die.get_location_debug_text("13=x", parsed, true));
    EXPECT_TRUE(parsed.get_items().empty());
}
