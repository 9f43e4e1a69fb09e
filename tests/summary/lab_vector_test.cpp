// The lab vector: which cells it groups into which LABs and in what order,
// when it cannot be built, its internal errors, that it is built once and
// kept, and that the placement data it loads is unloaded with the collector.
#include "summary/lab_vector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "tests/support/internal_error.h"

namespace
{
// The one family here that does not sort cells within a LAB. Its capacity comes from the per-LAB
// count of the logic elements, and the others take theirs from the ALEs per LAB.
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 8;
constexpr DEV_FAMILY_ENUM PELDER = 6;
constexpr DEV_FAMILY_ENUM KOLVAR = 7;
constexpr DEV_FAMILY_ENUM ZEPHOR = 14;
constexpr DEV_ELEMENT_ENUM GROUPED_CELL = 508;
constexpr DEV_ELEMENT_ENUM KOLVAR_CELL = 597;

const char *const LOADING_PLACEMENT = "Loading PLACE_INFO data...";
// Issued when a LAB location has no size and the LAB count is used in its place.
const char *const SIZE_WARNING =
    "WARNING: location size unavailable guessing by the # LABs - not reliable!";

// What the device describes; the defaults give a 10 x 10 LAB grid of 10 LABs
// and the family's cell element.
struct DEVICE_SHAPE
{
    // False leaves the LAB element out of the device, along with its locations.
    bool lab_element = true;
    int lab_count = 10;
    // The numbers are the highest coordinates and not the counts, so 9 allows positions 0 to 9.
    std::vector<std::pair<DEV_LOCATION_ENUM, int>> lab_locations = {{DEV_LOCATION_X, 9},
                                                                    {DEV_LOCATION_Y, 9}};
    bool cell_element = true;
    int cell_count = 100;
    int count_per_lab = 10; // -1: none
    // Read for the cell-grouping families alone; their capacity is then the 16 set in
    // use_family().
    bool ales_per_lab = true;
};

// A placed design: the device of a DEVICE_SHAPE and one die location per
// placed cell (location index 1000 + atom id).
class LabVectorTest : public testing::Test
{
public:
    // Change the shape before calling this and the design after it: the shape is read here, and
    // host_reset() clears what was set up earlier.
    void use_family(DEV_FAMILY_ENUM family, const DEVICE_SHAPE &shape = DEVICE_SHAPE())
    {
        host_reset();
        m_design.family(family, "Family", true);
        m_design.base_family(family);
        m_device_info.init(family, family);
        m_design.die_info();
        if (shape.lab_element)
        {
            m_design.element(DEV_ELEMENT_LAB, shape.lab_count);
            for (const std::pair<DEV_LOCATION_ENUM, int> &location : shape.lab_locations)
                m_design.element_location_desc(DEV_ELEMENT_LAB, location.first, location.second);
        }
        const bool grouping = family != OTHER_FAMILY;
        if (shape.cell_element)
        {
            // The cell element depends on the family: logic elements for the family that does not
            // group, and two different cell elements for KOLVAR and for the other grouping
            // families.
            const DEV_ELEMENT_ENUM cell_element =
                !grouping ? DEV_ELEMENT_LE : family == KOLVAR ? KOLVAR_CELL : GROUPED_CELL;
            DEV_ELEMENT_DESC &element = m_design.element(cell_element, shape.cell_count);
            // A negative count leaves the value undefined, which is not the same as zero: the
            // capacity is then worked out from the cell and LAB counts.
            if (shape.count_per_lab >= 0)
                element.set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, shape.count_per_lab);
        }
        if (grouping && shape.ales_per_lab)
            m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB, 16);
    }

    // An atom of the given kinds at (x, y, z); no position leaves it unplaced.
    CDB_ATOM_NODE &cell(uint32_t id, std::initializer_list<const char *> kinds, int x = -1,
                        int y = -1, int z = 0)
    {
        CDB_ATOM_NODE &atom = m_design.atom(id, 0, kinds);
        // A negative x means no location and no placement; y and z are then ignored.
        if (x >= 0)
        {
            const uint32_t location = 1000 + id;
            // Z is 10 - z, the reverse of the sub-location, so a test can tell from the resulting
            // order which of the two was used for sorting.
            m_design.die_location(location,
                                  {{DEV_LOCATION_X, x}, {DEV_LOCATION_Y, y},
                                   {DEV_LOCATION_SUB_LOC, z}, {DEV_LOCATION_Z, 10 - z}});
            m_design.place(id, location);
        }
        return atom;
    }

    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // "1 3 | 2": the atom ids of each LAB, LABs in order.
    static std::string lab_text(const RPT_COLLECTOR &collector)
    {
        // Makes a failed build readable in a comparison, and keeps it apart from a vector without
        // LABs, which would give an empty string.
        if (!collector.m_lab_vector)
            return "no lab vector";
        std::string text;
        for (const std::vector<CDB_ATOM_NODE *> *lab : *collector.m_lab_vector)
        {
            if (!text.empty())
                text += " | ";
            std::string cells;
            for (const CDB_ATOM_NODE *atom : *lab)
                cells += (cells.empty() ? "" : " ") + std::to_string(atom->get_id());
            text += cells;
        }
        return text;
    }

    // Dereferences the die information, so it may not be used once a test has removed that or the
    // current device.
    DEV_DIE_INFO &die() { return *m_design.device().get_die_info(); }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- grouping -----------------------------------------------------------------------

TEST_F(LabVectorTest, KeepsTheLabsInTheOrderTheirFirstCellIsMet)
{
    // The position (5, 2) is met first, then (1, 1), then (3, 0), and the LABs keep that order
    // rather than one by coordinates. Cells 1, 3 and 5 have sub-locations 0, 4 and 2; sorting
    // would have given 3 5 1.
    use_family(OTHER_FAMILY);
    cell(1, {"lcell"}, 5, 2, 0);
    cell(2, {"lcell"}, 1, 1, 0);
    cell(3, {"lcell"}, 5, 2, 4);
    cell(4, {"lcell"}, 3, 0, 0);
    cell(5, {"lcell"}, 5, 2, 2);
    // A pin without a placement: it is not a logic cell, so it neither fails the placement check
    // nor joins a LAB.
    m_design.atom(6, 0, {"pin"});
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(collector->build_lab_vector(), 10);
    // Not a cell-grouping family: netlist order inside each LAB.
    EXPECT_EQ(lab_text(*collector), "1 3 5 | 2 | 4");
    // The flag is not set by build_lab_vector itself, even after a successful build; it becomes
    // true when build_total_lab_line builds the vector.
    EXPECT_FALSE(collector->m_lab_vector_built);
}

TEST_F(LabVectorTest, CellGroupingFamiliesSortTheCellsOfALabByTheirThirdCoordinateDescending)
{
    // Cells 1, 2 and 3 share a LAB with sub-locations 0, 3 and 1, which puts them in the order 2 3
    // 1. The result of 16 is the number of ALEs per LAB, as this family does not use the per-LAB
    // cell count.
    use_family(PELDER);
    cell(1, {"lcell_comb"}, 2, 2, 0);
    cell(2, {"lcell_ff"}, 2, 2, 3);
    cell(3, {"lcell_comb"}, 2, 2, 1);
    cell(4, {"lcell_comb"}, 4, 4, 0);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(collector->build_lab_vector(), 16);
    EXPECT_EQ(lab_text(*collector), "2 3 1 | 4");
}

TEST_F(LabVectorTest, TheDevicesThirdCoordinateKindOrdersTheCells)
{
    use_family(PELDER);
    // Makes Z the sort key in place of the sub-location. The cells then have Z 10, 7 and 9, so
    // descending order is 1 3 2, where the sub-location would give 2 3 1.
    m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_THIRD_COORD_ENUM, DEV_LOCATION_Z);
    // The fixture's z runs opposite to the sub-location.
    cell(1, {"lcell_comb"}, 2, 2, 0);
    cell(2, {"lcell_comb"}, 2, 2, 3);
    cell(3, {"lcell_comb"}, 2, 2, 1);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(collector->build_lab_vector(), 16);
    EXPECT_EQ(lab_text(*collector), "1 3 2");
}

TEST_F(LabVectorTest, WhichAtomsAreCheckedAndWhichAreGroupedDependsOnTheFamily)
{
    struct CASE
    {
        const char *name;
        DEV_FAMILY_ENUM family;
        // Whether atom 4 has a position. It is part of the placement check on the grouping
        // families, yet it is left out of their LABs even when placed.
        bool mode_394_register_placed;
        int expected_result;
        const char *expected_labs;
    };
    // Atoms: 1 comb, 2 register of mode 390, 3 register of mode 392, 4 register of
    // mode 394 (placed or not), 5 LUT RAM, 6 plain logic cell, all in one LAB.
    const CASE cases[] = {
        {"kolvar", KOLVAR, true, 16, "3 2 1 5"},
        {"kolvar, mode 394 register unplaced", KOLVAR, false, -1, "no lab vector"},
        {"zephor", ZEPHOR, true, 16, "3 2 1"},
        {"zephor, mode 394 register unplaced", ZEPHOR, false, -1, "no lab vector"},
        {"other family", OTHER_FAMILY, false, 10, "6"},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        use_family(test.family);
        cell(1, {"lcell_comb"}, 2, 2, 1);
        cell(2, {"ff"}, 2, 2, 2).set_lcell_register_mode(390);
        cell(3, {"ff"}, 2, 2, 3).set_lcell_register_mode(392);
        if (test.mode_394_register_placed)
            cell(4, {"ff"}, 2, 2, 4).set_lcell_register_mode(394);
        else
            cell(4, {"ff"}).set_lcell_register_mode(394);
        cell(5, {"lutram"}, 2, 2, 0);
        // Placed for the other family only. For the grouping families x is -1, and the unplaced
        // cell must not make the build fail.
        cell(6, {"lcell"}, test.family == OTHER_FAMILY ? 2 : -1, 2, 5);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

        EXPECT_EQ(collector->build_lab_vector(), test.expected_result);
        EXPECT_EQ(lab_text(*collector), test.expected_labs);
    }
}

TEST_F(LabVectorTest, AGroupedLogicCellOutsideThePlacementCheckIsLeftOutWhenUnplaced)
{
    use_family(ZEPHOR);
    cell(1, {"lcell_comb"}, 2, 2, 1);
    // Has no position. The placement check for this family does not cover a plain logic cell, so
    // the build goes on with 16 and simply omits it instead of returning -1.
    cell(2, {"lcell"});
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(collector->build_lab_vector(), 16);
    EXPECT_EQ(lab_text(*collector), "1");
}

// ---- the LE capacity ----------------------------------------------------------------

TEST_F(LabVectorTest, WithoutAPerLabCountTheCapacityIsTheCellCountOverTheLabCount)
{
    DEVICE_SHAPE shape;
    // Without this value the capacity is 100 cells / 10 LABs = 10, which happens to equal the
    // default per-LAB count.
    shape.count_per_lab = -1;
    use_family(OTHER_FAMILY, shape);
    cell(1, {"lcell"}, 0, 0);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->build_lab_vector(), 10);

    // 101 cells do not divide evenly among 10 LABs. The error also shows that the capacity is
    // worked out again on a later call, although the vector was already built.
    m_design.element(DEV_ELEMENT_LE, 101);
    EXPECT_EQ(internal_error_text([&] { collector->build_lab_vector(); }),
              "Inconsistent LE vs LAB count!");
}

// ---- no lab vector ------------------------------------------------------------------

TEST_F(LabVectorTest, MissingOrUnplacedDesignDataGivesNoLabVector)
{
    struct CASE
    {
        const char *name;
        // Two hooks because of the order of setup: this one changes the shape before the device is
        // built from it, and the other changes the finished design.
        std::function<void(DEVICE_SHAPE &)> device;
        std::function<void(LabVectorTest &)> design;
    };
    const auto keep = [](DEVICE_SHAPE &) {};
    // A valid cell, so that the device data is the sole reason for the -1 in the cases that use
    // it.
    const auto placed_cell = [](LabVectorTest &t) { t.cell(1, {"lcell"}, 0, 0); };
    // Each of these ends in a plain -1 with no vector and no internal error. For the counts, -1
    // and 0 are treated alike.
    const CASE cases[] = {
        {"no current device", keep,
         [&](LabVectorTest &t) {
             placed_cell(t);
             t.m_design.no_current_device();
         }},
        {"no die information", keep,
         [&](LabVectorTest &t) {
             placed_cell(t);
             t.m_design.device().remove_die_info();
         }},
        {"no cell in the netlist", keep, [](LabVectorTest &t) { t.cell(1, {"pin"}, 0, 0); }},
        {"an unplaced cell", keep,
         [&](LabVectorTest &t) {
             placed_cell(t);
             t.cell(2, {"lcell"});
         }},
        {"no LAB element", [](DEVICE_SHAPE &shape) { shape.lab_element = false; }, placed_cell},
        {"no LAB count", [](DEVICE_SHAPE &shape) { shape.lab_count = -1; }, placed_cell},
        {"no LAB", [](DEVICE_SHAPE &shape) { shape.lab_count = 0; }, placed_cell},
        {"no cell element", [](DEVICE_SHAPE &shape) { shape.cell_element = false; }, placed_cell},
        {"no cell count", [](DEVICE_SHAPE &shape) { shape.cell_count = -1; }, placed_cell},
        {"no cell", [](DEVICE_SHAPE &shape) { shape.cell_count = 0; }, placed_cell},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        DEVICE_SHAPE shape;
        test.device(shape);
        use_family(OTHER_FAMILY, shape);
        test.design(*this);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

        EXPECT_EQ(collector->build_lab_vector(), -1);
        EXPECT_EQ(collector->m_lab_vector, nullptr);
    }
}

TEST_F(LabVectorTest, AnEmptyNetlistGivesNoLabVector)
{
    use_family(OTHER_FAMILY);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->build_lab_vector(), -1);
    EXPECT_EQ(collector->m_lab_vector, nullptr);
    // The build gives up before it loads the placement data, since there are no cells to look up.
    EXPECT_EQ(die().get_load_count(DEV_DIE_INFO_TYPE_PLACE), 0);
}

TEST_F(LabVectorTest, ACallAfterAFailedOneCanStillBuild)
{
    use_family(OTHER_FAMILY);
    cell(1, {"lcell"}, 0, 0);
    cell(2, {"lcell"});
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // The unplaced cell 2 fails the check. Nothing of this attempt may be kept, or the call after
    // the placement below could not succeed.
    EXPECT_EQ(collector->build_lab_vector(), -1);

    // Describes the location only now, under an index outside the range used by cell().
    m_design.die_location(5000, {{DEV_LOCATION_X, 3}, {DEV_LOCATION_Y, 4}});
    m_design.place(2, 5000);
    EXPECT_EQ(collector->build_lab_vector(), 10);
    EXPECT_EQ(lab_text(*collector), "1 | 2");
}

// ---- built once ---------------------------------------------------------------------

TEST_F(LabVectorTest, IsBuiltOnceAndKeptWhileEveryCallChecksTheDesignAgain)
{
    use_family(OTHER_FAMILY);
    cell(1, {"lcell"}, 0, 0);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    ASSERT_EQ(collector->build_lab_vector(), 10);
    // The raw address is kept to show that later calls leave the same vector object in place, not
    // an equal new one.
    const RPT_LAB_VECTOR *first = collector->m_lab_vector.get();

    // A changed netlist does not rebuild it...
    cell(2, {"lcell"}, 4, 4);
    // The capacity is returned as before, but the new cell at (4, 4) does not appear in the LABs.
    EXPECT_EQ(collector->build_lab_vector(), 10);
    EXPECT_EQ(collector->m_lab_vector.get(), first);
    EXPECT_EQ(lab_text(*collector), "1");

    // ...but the checks still run: an unplaced cell now gives -1 and keeps it.
    cell(3, {"lcell"});
    EXPECT_EQ(collector->build_lab_vector(), -1);
    EXPECT_EQ(collector->m_lab_vector.get(), first);
    // Three calls, one of them failing, have loaded the placement data a single time.
    EXPECT_EQ(die().get_load_count(DEV_DIE_INFO_TYPE_PLACE), 1);
}

TEST_F(LabVectorTest, ThePlacementDataItLoadsIsUnloadedWithTheCollector)
{
    use_family(OTHER_FAMILY);
    cell(1, {"lcell"}, 0, 0);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // Drops the messages recorded so far, so the comparison below covers the two builds alone.
    msg_clear_debug_records();

    ASSERT_EQ(collector->build_lab_vector(), 10);
    ASSERT_EQ(collector->build_lab_vector(), 10);
    EXPECT_EQ(msg_get_debug_texts(), std::vector<std::string>{LOADING_PLACEMENT});
    EXPECT_TRUE(die().is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_EQ(die().get_load_count(DEV_DIE_INFO_TYPE_PLACE), 1);
    // Records the state before the build. False means that the collector loaded the data itself
    // and must unload it when it is destroyed.
    EXPECT_FALSE(collector->m_placement_was_loaded);

    // The unloading happens in the destructor, so the die must still exist at this point.
    collector.reset();
    EXPECT_FALSE(die().is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_EQ(die().get_unload_count(DEV_DIE_INFO_TYPE_PLACE), 1);
    EXPECT_EQ(die().get_load_count(DEV_DIE_INFO_TYPE_ROUTE), 0);
}

TEST_F(LabVectorTest, PlacementDataLoadedBeforehandIsLeftLoaded)
{
    use_family(OTHER_FAMILY);
    cell(1, {"lcell"}, 0, 0);
    // Marks the data as loaded without counting a load. The collector finds it there, loads
    // nothing, writes no message, and leaves the data in place when it is destroyed.
    die().set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    msg_clear_debug_records();

    ASSERT_EQ(collector->build_lab_vector(), 10);
    collector.reset();
    EXPECT_TRUE(msg_get_debug_texts().empty());
    EXPECT_TRUE(die().is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_EQ(die().get_load_count(DEV_DIE_INFO_TYPE_PLACE), 0);
    EXPECT_EQ(die().get_unload_count(DEV_DIE_INFO_TYPE_PLACE), 0);
}

// ---- the LAB grid -------------------------------------------------------------------

TEST_F(LabVectorTest, ALocationWithoutASizeTakesTheLabCountAfterAWarning)
{
    DEVICE_SHAPE shape;
    // NO_SIZE keeps the location but gives it no size, so the LAB count of 10 takes over as the
    // limit. With the usual 9, a cell at x 10 would be an internal error.
    shape.lab_locations = {{DEV_LOCATION_X, DESIGN_BUILDER::NO_SIZE}, {DEV_LOCATION_Y, 1}};
    use_family(OTHER_FAMILY, shape);
    // x 10 is within the LAB count standing in for the size.
    cell(1, {"lcell"}, 10, 1);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    msg_clear_debug_records();

    EXPECT_EQ(collector->build_lab_vector(), 10);
    EXPECT_EQ(lab_text(*collector), "1");
    // The order matters as well: the placement data is loaded before the grid size is worked out.
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{LOADING_PLACEMENT, SIZE_WARNING}));
}

TEST_F(LabVectorTest, AZCoordinateWithoutSizeIsAllowedOnKolvar)
{
    DEVICE_SHAPE shape;
    // A third location with size -1 adds no size, so the two for x and y remain. With a real size
    // there would be three, which is an internal error, as the next test shows.
    shape.lab_locations.push_back({DEV_LOCATION_Z, -1});
    use_family(KOLVAR, shape);
    cell(1, {"lcell_comb"}, 9, 9);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(collector->build_lab_vector(), 16);
    EXPECT_EQ(lab_text(*collector), "1");
}

TEST_F(LabVectorTest, InconsistentDeviceDataIsAnInternalError)
{
    typedef std::vector<std::pair<DEV_LOCATION_ENUM, int>> LOCATIONS;
    struct CASE
    {
        const char *expected;
        DEV_FAMILY_ENUM family;
        std::function<void(DEVICE_SHAPE &)> device;
        std::function<void(LabVectorTest &)> design;
    };
    const auto keep = [](DEVICE_SHAPE &) {};
    const auto nothing = [](LabVectorTest &) {};
    // Builds the hook that replaces the LAB locations. The inner function holds its own copy of
    // the list, because the parameter is gone by the time the hook runs.
    const auto lab_locations = [](LOCATIONS locations) {
        return [locations](DEVICE_SHAPE &shape) { shape.lab_locations = locations; };
    };
    // The location cases break one rule at a time: at least two locations, no sub-location, a
    // third one without size just on KOLVAR and ZEPHOR and just of kind Z, and exactly two sizes
    // in the end. A Y of -1 leaves one size, and a Z of 4 makes three. The cell cases put x or y
    // at 10, one above the limit of 9.
    const CASE cases[] = {
        {"lab_locs.size() >= 2", OTHER_FAMILY, lab_locations({{DEV_LOCATION_X, 9}}), nothing},
        {"lab_loc_enum != DEV_LOCATION_SUB_LOC", OTHER_FAMILY,
         lab_locations({{DEV_LOCATION_X, 9}, {DEV_LOCATION_SUB_LOC, 9}}), nothing},
        {"kolvar_family || zephor_family", PELDER,
         lab_locations({{DEV_LOCATION_X, 9}, {DEV_LOCATION_Y, 9}, {DEV_LOCATION_Z, -1}}),
         nothing},
        {"lab_loc_enum == DEV_LOCATION_Z", ZEPHOR,
         lab_locations({{DEV_LOCATION_X, 9}, {DEV_LOCATION_Y, 9}, {DEV_LOCATION_LAB, -1}}),
         nothing},
        {"xy_size.size() == 2", KOLVAR,
         lab_locations({{DEV_LOCATION_X, 9}, {DEV_LOCATION_Y, 9}, {DEV_LOCATION_Z, 4}}), nothing},
        {"xy_size.size() == 2", OTHER_FAMILY,
         lab_locations({{DEV_LOCATION_X, 9}, {DEV_LOCATION_Y, -1}}), nothing},
        {"x <= xy_size[0]", OTHER_FAMILY, keep,
         [](LabVectorTest &t) { t.cell(2, {"lcell"}, 10, 0); }},
        {"y <= xy_size[1]", OTHER_FAMILY, keep,
         [](LabVectorTest &t) { t.cell(2, {"lcell"}, 0, 10); }},
        {"x >= 0", OTHER_FAMILY, keep,
         [](LabVectorTest &t) {
             // Placed at a location the die does not describe.
             t.m_design.atom(2, 0, {"lcell"});
             // No location 77 was described, so looking up its x gives a negative number.
             t.m_design.place(2, 77);
         }},
        {"third_coord_enum == DEV_LOCATION_SUB_LOC || third_coord_enum == DEV_LOCATION_Z",
         OTHER_FAMILY, keep,
         [](LabVectorTest &t) {
             // The third coordinate must be a sub-location or Z. This is checked even on a family
             // that does not sort by it.
             t.m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_THIRD_COORD_ENUM,
                                                  DEV_LOCATION_X);
         }},
        {"basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_ALES_PER_LAB)", PELDER,
         [](DEVICE_SHAPE &shape) { shape.ales_per_lab = false; }, nothing},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.expected);
        DEVICE_SHAPE shape;
        test.device(shape);
        use_family(test.family, shape);
        // Carries both kinds so that it counts as a cell in each family used here; otherwise the
        // build could return -1 before reaching the check under test.
        cell(1, {"lcell", "lcell_comb"}, 0, 0);
        test.design(*this);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

        EXPECT_EQ(internal_error_text([&] { collector->build_lab_vector(); }), test.expected);
        // An internal error leaves no half-built vector behind.
        EXPECT_EQ(collector->m_lab_vector, nullptr);
    }
}

TEST_F(LabVectorTest, NoNetlistGivesNoLabsAndNoBasicInformationStops)
{
    use_family(OTHER_FAMILY);
    m_design.no_action_point();
    {
        // Without an action point there is no netlist: no LABs, no error.
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        EXPECT_EQ(collector->build_lab_vector(), -1);
        EXPECT_EQ(collector->m_lab_vector, nullptr);
    }
    // Gives the netlist back, still without atoms. An empty netlist normally yields -1, so the
    // error below shows that the basic information is checked before that result is returned.
    m_design.facade().set_action_pt_instance(host_model().action_pt.get());
    m_design.device().set_basic_info(nullptr);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(internal_error_text([&] { collector->build_lab_vector(); }), "basic_info != NULL");
}

// ---- the cell order -----------------------------------------------------------------

TEST_F(LabVectorTest, CompareLabCellLocationsChecksItsCells)
{
    use_family(PELDER);
    // Cells 1, 2 and 4 share the position (2, 2) and cell 3 does not. The pin therefore fails on
    // its kind, and cell 3, which is of an accepted kind, on its position.
    CDB_ATOM_NODE &low = cell(1, {"lcell_comb"}, 2, 2, 1);
    CDB_ATOM_NODE &high = cell(2, {"ff"}, 2, 2, 5);
    CDB_ATOM_NODE &elsewhere = cell(3, {"lutram"}, 3, 2, 9);
    CDB_ATOM_NODE &not_a_cell = cell(4, {"pin"}, 2, 2, 0);

    // Returns true when the first cell has the higher third coordinate, here 5 against 1, which is
    // what puts a LAB in descending order. Equal cells give false, as a sort comparison has to.
    EXPECT_TRUE(compare_lab_cell_locations(&high, &low));
    EXPECT_FALSE(compare_lab_cell_locations(&low, &high));
    EXPECT_FALSE(compare_lab_cell_locations(&low, &low));

    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(nullptr, &low); }), "a != NULL");
    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(&low, nullptr); }), "b != NULL");
    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(&not_a_cell, &low); }),
              "(a->is_lcell_comb()) || (a->is_lcell_ff()) || (a->is_ff()) || (a->is_lutram())");
    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(&low, &not_a_cell); }),
              "(b->is_lcell_comb()) || (b->is_lcell_ff()) || (b->is_ff()) || (b->is_lutram())");
    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(&low, &elsewhere); }),
              "(x1 == x2) && (y1 == y2)");

    m_design.device().remove_die_info();
    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(&low, &high); }),
              "dev_die_info != 0");
    // The die information is still absent here, yet the error names the device, so the device is
    // checked first.
    m_design.no_current_device();
    EXPECT_EQ(internal_error_text([&] { compare_lab_cell_locations(&low, &high); }),
              "dev_device != 0");
}
