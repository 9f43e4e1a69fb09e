// Clock-region queries: region counts, the region of an atom or a die
// position, the per-region clock resource counts and the per-atom analysis
// of the regions that global fan-outs reach.
#include "collector/rpt_clock_regions.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "collector/rpt_collector.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/msg.h"

namespace
{
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;

// Item 1 of a location is the slot the tests use for a value or index: the per-region element
// tests match it against the region value, and the fast-clock tests read it as the clock's index.
DEV_LOCATION position(int x, int y, int index = 0)
{
    DEV_LOCATION location;
    location.set_item(DEV_LOCATION_X, x);
    location.set_item(DEV_LOCATION_Y, y);
    location.set_item(1, index);
    return location;
}

// Starts each test with a fresh design, so a missing die, device or region list is the default
// state and a test adds just what it needs.
class ClockRegionTest : public testing::Test
{
protected:
    // An atom placed at die location index `location`, which lies at (x, y).
    CDB_ATOM_NODE &placed_atom(uint32_t id, uint32_t location, int x, int y)
    {
        // Placing takes two steps: the die learns where the location index lies, and the atom is
        // bound to that index. An atom without the second step counts as unplaced.
        CDB_ATOM_NODE &atom = m_design.atom(id, 0);
        m_design.die_info().set_location(location, position(x, y));
        m_design.place(id, location);
        return atom;
    }

    DESIGN_BUILDER m_design;
};
} // namespace

TEST_F(ClockRegionTest, CountsTheRegionsOfAListKind)
{
    EXPECT_EQ(count_clock_regions(1), 0); // no die information
    m_design.die_info(false);
    EXPECT_EQ(count_clock_regions(1), 0); // no die-database view
    m_design.device().remove_die_info();
    // List 1 gets two regions and list 2 gets one. List 8 stays empty and must give 0 instead of
    // an error.
    m_design.clock_region(1, 0, 0, 9, 9).clock_region(1, 10, 0, 19, 9).clock_region(2, 0, 0, 5, 5);
    EXPECT_EQ(count_clock_regions(1), 2);
    EXPECT_EQ(count_clock_regions(2), 1);
    EXPECT_EQ(count_clock_regions(8), 0);
    // The count takes no device argument and reads the current one, so the regions just added no
    // longer matter once that is gone.
    m_design.no_current_device();
    EXPECT_EQ(count_clock_regions(1), 0);
}

// A missing device, die or die-database view gives a quiet 0, but a die that has the view and no
// clock-region information breaks an assumption and is reported.
TEST_F(ClockRegionTest, ADieWithoutClockRegionInformationIsAnInternalError)
{
    m_design.die_info(true);
    EXPECT_EQ(internal_error_text([] { count_clock_regions(1); }),
              "msk_clock_region_info != NULL");
}

TEST_F(ClockRegionTest, QuadrantsCountFromOneAndZeroIsNone)
{
    // The order of these calls sets the numbering: a quadrant is the one-based place of its region
    // in list 1.
    m_design.clock_region(1, 0, 0, 9, 9).clock_region(1, 10, 0, 19, 9);
    m_design.clock_region(1, 0, 0, 19, 19); // overlaps both: the first region holding a point wins
    struct CASE
    {
        int x;
        int y;
        int quad;
    };
    // The bounds are inclusive, so (9,9) is still in region 1 and (19,9) in region 2. (5,5) lies
    // in regions 1 and 3 and gives 1, while (12,15) is above y 9 and is left to region 3. (20,0)
    // and (-1,5) are outside all three and give 0.
    const CASE cases[] = {
        {5, 5, 1},   {0, 0, 1},  {9, 9, 1},  {12, 3, 2},
        {19, 9, 2},  {12, 15, 3}, {20, 0, 0}, {-1, 5, 0},
    };
    uint32_t id = 1;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Each atom gets its own location index, starting at 101, so that a later case does not
        // move an earlier atom.
        const CDB_ATOM_NODE &atom = placed_atom(id, 100 + id, c.x, c.y);
        ++id;
        EXPECT_EQ(get_lclk_quad_of_atom(&atom, &m_design.device()), c.quad);
    }
    const CDB_ATOM_NODE &unplaced = m_design.atom(50, 0);
    EXPECT_EQ(get_lclk_quad_of_atom(&unplaced, &m_design.device()), 0);
    EXPECT_EQ(get_lclk_quad_of_atom(nullptr, &m_design.device()), 0);
    // Atom 1 sits at (5,5), which is quadrant 1 on the real device, so the 0 here comes from the
    // null device alone.
    EXPECT_EQ(get_lclk_quad_of_atom(&m_design.find_atom(1), nullptr), 0);
}

// List 6 is consulted just while list 1 is empty. At (15,5) the second region of list 6 gives 2;
// once list 1 has a region covering the point, its number 1 is returned and list 6 is ignored.
TEST_F(ClockRegionTest, QuadrantsFallBackToListSixWhenListOneIsEmpty)
{
    m_design.clock_region(6, 0, 0, 9, 9).clock_region(6, 10, 0, 19, 9).clock_region(2, 0, 0, 1, 1);
    const CDB_ATOM_NODE &atom = placed_atom(1, 100, 15, 5);
    EXPECT_EQ(get_lclk_quad_of_atom(&atom, &m_design.device()), 2);
    m_design.clock_region(1, 0, 0, 30, 30);
    EXPECT_EQ(get_lclk_quad_of_atom(&atom, &m_design.device()), 1);
}

// Fast-clock octants come from list 2 and periphery octants from list 8. Because numbering starts
// at 0, (3,3) in the first region and (50,50) in none both give 0, and a caller that must tell
// them apart cannot rely on this result.
TEST_F(ClockRegionTest, OctantsCountFromZeroAndNoneIsZeroToo)
{
    m_design.clock_region(2, 0, 0, 9, 9).clock_region(2, 10, 0, 19, 9);
    m_design.clock_region(8, 0, 0, 4, 4).clock_region(8, 5, 5, 9, 9);
    EXPECT_EQ(get_fclk_octant_of_location(3, 3), 0);
    EXPECT_EQ(get_fclk_octant_of_location(10, 9), 1);
    EXPECT_EQ(get_fclk_octant_of_location(50, 50), 0);
    // The point (12,2) is in the second region of list 2 but in no region of list 8, so the two
    // lookups give 1 and 0 for the same atom.
    const CDB_ATOM_NODE &atom = placed_atom(1, 100, 12, 2);
    EXPECT_EQ(get_fclk_octant_of_atom(&atom), 1);
    EXPECT_EQ(get_pclk_octant_of_atom(&atom, &m_design.device()), 0);
    const CDB_ATOM_NODE &inner = placed_atom(2, 101, 7, 7);
    EXPECT_EQ(get_pclk_octant_of_atom(&inner, &m_design.device()), 1);
    EXPECT_EQ(get_fclk_octant_of_atom(nullptr), 0);
    EXPECT_EQ(get_pclk_octant_of_atom(&inner, nullptr), 0);
}

// ---- per-region element counts -------------------------------------------------

TEST_F(ClockRegionTest, DieElementsInRegionFallBackWithoutPlacementData)
{
    // The device's total of 12 for element 611 is the fallback while no placement data can be
    // searched.
    m_design.element(611, 12);
    EXPECT_EQ(count_die_elements_in_region(49, 611), 12); // no die information
    DEV_DIE_INFO &die = m_design.die_info();
    EXPECT_EQ(count_die_elements_in_region(49, 611), 12); // placement not loaded
    EXPECT_EQ(count_die_elements_in_region(49, 0), 0);
    // With placement loaded the answer comes from the die's instances of element 511, and finding
    // none gives 0, not the total of 12.
    die.set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    EXPECT_EQ(count_die_elements_in_region(49, 611), 0); // no element 511
}

// A query for element 611 walks the instances of element 511 and counts those whose location item
// 1 equals the requested value. The values 49, 3, 49, 49 therefore give 3 for 49, 1 for 3 and 0
// for 7.
TEST_F(ClockRegionTest, DieElementsInRegionCountsTheInstancesOfThatValue)
{
    m_design.element(511, 4);
    DEV_DIE_INFO &die = m_design.die_info();
    die.set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    const int values[] = {49, 3, 49, 49};
    for (uint32_t i = 0; i < 4; ++i)
    {
        die.add_element_instance(511, 200 + i);
        die.set_location(200 + i, position(0, 0, values[i]));
    }
    // An instance with the illegal id has no location to read and must be skipped without changing
    // the counts.
    die.add_element_instance(511, DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_EQ(count_die_elements_in_region(49, 611), 3);
    EXPECT_EQ(count_die_elements_in_region(3, 611), 1);
    EXPECT_EQ(count_die_elements_in_region(7, 611), 0);
}

namespace
{
// Two fast-clock regions and a third one without clock resources.
class FastClockCountTest : public ClockRegionTest
{
protected:
    void SetUp() override
    {
        // The total of 40 differs from what the instances in these tests would add up to, so a
        // result of 40 proves that the fallback was taken.
        m_design.element(291, 40);
        m_design.clock_region(2, 0, 0, 9, 9).clock_region(2, 10, 0, 19, 9);
        m_design.clock_region(2, 20, 0, 29, 9);
        m_die = &m_design.die_info();
        m_die->set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
        m_die->set_loaded(DEV_DIE_INFO_TYPE_ROUTE, true);
    }

    void add_fast_clock(uint32_t gid, int x, int y, int index)
    {
        m_die->add_element_instance(291, gid);
        m_die->set_location(gid, position(x, y, index));
    }

    // Borrowed from the design, which outlives each test body; set in SetUp.
    DEV_DIE_INFO *m_die = nullptr;
};
} // namespace

// Region 0 has indices 0 and 3 and gives 4, region 1 has index 1 and gives 2. Region 2 has no
// clock, yet still adds 1, since its highest index stays at 0. The instance with the illegal id
// adds nothing.
TEST_F(FastClockCountTest, EachRegionCountsItsHighestIndexPlusOne)
{
    add_fast_clock(1, 1, 1, 0);
    add_fast_clock(2, 2, 2, 3);
    add_fast_clock(3, 15, 1, 1);
    m_die->add_element_instance(291, DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_EQ(count_used_elements_per_clock_region(), 4 + 2 + 1);
}

// Both kinds of data are required. Counting the one instance would give 6 + 1 + 1 = 8, so 40 shows
// that either missing kind is enough to fall back.
TEST_F(FastClockCountTest, FallsBackWithoutPlacementAndRoutingData)
{
    add_fast_clock(1, 1, 1, 5);
    m_die->set_loaded(DEV_DIE_INFO_TYPE_ROUTE, false);
    EXPECT_EQ(count_used_elements_per_clock_region(), 40);
    m_die->set_loaded(DEV_DIE_INFO_TYPE_ROUTE, true);
    m_die->set_loaded(DEV_DIE_INFO_TYPE_PLACE, false);
    EXPECT_EQ(count_used_elements_per_clock_region(), 40);
}

// The public octant lookup gives 0 for (50,50), which would raise region 0 to 8 without a sign of
// trouble. The count has to tell "no region" from "first region" and stop.
TEST_F(FastClockCountTest, AnInstanceNoRegionHoldsIsNotTakenForRegionZero)
{
    add_fast_clock(1, 1, 1, 0);
    add_fast_clock(2, 50, 50, 7);
    EXPECT_EQ(internal_error_text([] { count_used_elements_per_clock_region(); }),
              "octant >= 0 && octant < number_of_fclk_regions");
}

TEST_F(ClockRegionTest, FastClockCountWithoutTheElementIsZero)
{
    m_design.die_info().set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    m_design.die_info().set_loaded(DEV_DIE_INFO_TYPE_ROUTE, true);
    EXPECT_EQ(count_used_elements_per_clock_region(), 0);
}

// ---- global clock regions of an atom -------------------------------------------------

namespace
{
// The five totals that the analysis takes by reference and adds to. They start at 0 so that a test
// sees just what one call added.
struct COUNTERS
{
    int32_t global_clocks = 0;
    int32_t lclk_regions = 0;
    int32_t fclk_regions = 0;
    int32_t type7_clocks = 0;
    int32_t pclk_regions = 0;

    bool operator==(const COUNTERS &other) const
    {
        return global_clocks == other.global_clocks && lclk_regions == other.lclk_regions &&
               fclk_regions == other.fclk_regions && type7_clocks == other.type7_clocks &&
               pclk_regions == other.pclk_regions;
    }
};

// Found by the test framework through the argument's namespace, so a failed comparison prints the
// counters. The letters A to E follow the parameter order of make_counters.
void PrintTo(const COUNTERS &c, std::ostream *out)
{
    *out << "A=" << c.global_clocks << " B=" << c.lclk_regions << " C=" << c.fclk_regions
         << " D=" << c.type7_clocks << " E=" << c.pclk_regions;
}

COUNTERS make_counters(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e)
{
    COUNTERS counters;
    counters.global_clocks = a;
    counters.lclk_regions = b;
    counters.fclk_regions = c;
    counters.type7_clocks = d;
    counters.pclk_regions = e;
    return counters;
}

// Atom 1 drives sinks placed on a die with two regions in each of lists 1,
// 2 and 8: the left half x 0-9 and the right half x 10-19.
class GlobalRegionTest : public ClockRegionTest
{
protected:
    // The three lists have the same geometry, so one x coordinate picks the same half for each
    // kind of clock and a difference in the counts comes from the global type.
    void SetUp() override
    {
        for (int kind : {1, 2, 8})
            m_design.clock_region(kind, 0, 0, 9, 9).clock_region(kind, 10, 0, 19, 9);
        m_design.atom(1, 0);
    }

    // A sink of atom 1's output (port DATA_OUT, index) fed by a global of that type.
    void add_sink(uint32_t id, int global_type, int x, int y, int index = 0)
    {
        // The location index is 100 plus the atom id; a test that gives another device a position
        // for the same sink depends on this.
        placed_atom(id, 100 + id, x, y);
        m_design.connect(1, DATA_OUT, index, id, DATA_IN, 0);
        m_design.input(id, DATA_IN).set_global(global_type);
    }

    // Works on a copy of m_counters, so repeated calls in one test start from the same values. A
    // null device selects the design's own, which is why the test without a device calls the
    // collector directly.
    COUNTERS analyze(bool one_region = false, const DEV_DEVICE *device = nullptr)
    {
        COUNTERS c = m_counters;
        RPT_COLLECTOR::analyze_global_clock_regions(
            device ? device : &m_design.device(), &m_design.find_atom(1), c.global_clocks,
            c.lclk_regions, c.fclk_regions, c.type7_clocks, c.pclk_regions, one_region);
        return c;
    }

    COUNTERS m_counters;
};
} // namespace

// Types 5 and 9 reach quadrants 1, 2 and 1 again, which makes two. The two sinks of type 4 count
// as one global clock, and type 7 adds one of its own. Type 6 at (3,3) and type 10 at (15,5) give
// one fast-clock and one periphery region.
TEST_F(GlobalRegionTest, CountsTheDistinctRegionsEachKindReaches)
{
    add_sink(2, 5, 1, 1);
    add_sink(3, 9, 12, 1);
    add_sink(4, 5, 2, 2); // the same quadrant again
    add_sink(5, 6, 3, 3);
    add_sink(6, 8, 4, 4);
    add_sink(7, 10, 15, 5);
    add_sink(8, 4, 0, 0);
    add_sink(9, 4, 0, 0);
    add_sink(10, 7, 0, 0);
    add_sink(11, 11, 0, 0); // a type the analysis does not count
    EXPECT_EQ(analyze(), make_counters(1, 2, 1, 1, 1));
}

TEST_F(GlobalRegionTest, NonGlobalAndFeedbackFanoutsAreLeftOut)
{
    add_sink(2, 5, 1, 1);
    placed_atom(3, 103, 12, 1);
    m_design.connect(1, DATA_OUT, 0, 3, DATA_IN, 0); // not global
    add_sink(4, 5, 15, 2);
    // The fact on the sink atom, named after its input port and index, marks the connection as
    // feedback. Without it the sink at (15,2) would add quadrant 2 and the second counter would be
    // 2.
    m_design.fact(4, CUT_CLKBUF_UTIL::fpll_feedback_fact_name(DATA_IN, 0), 1);
    EXPECT_EQ(analyze(), make_counters(0, 1, 0, 0, 0));
}

// Octant 0 also stands for "none" in the public lookups, so the analysis must keep the two cases
// apart. The second half of the test shows that a real hit in region 0 still adds one.
TEST_F(GlobalRegionTest, AFanoutThatNoRegionHoldsCountsForNone)
{
    add_sink(2, 5, 50, 50);
    add_sink(3, 6, 50, 50);
    add_sink(4, 10, 50, 50);
    EXPECT_EQ(analyze(), make_counters(0, 0, 0, 0, 0));
    // A fan-out in the first region does count.
    add_sink(5, 6, 1, 1);
    add_sink(6, 10, 1, 1);
    EXPECT_EQ(analyze(), make_counters(0, 0, 1, 0, 1));
}

TEST_F(GlobalRegionTest, UnplacedFanoutsCountForNone)
{
    m_design.atom(2, 0);
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.input(2, DATA_IN).set_global(6);
    EXPECT_EQ(analyze(), make_counters(0, 0, 0, 0, 0));
}

// Normally the type 5 sinks reach two quadrants and the sinks at (50,50) reach nothing. With
// one_region set positions are ignored: the quadrants fall to one, and the type 10 sink outside
// all regions now adds a periphery region.
TEST_F(GlobalRegionTest, OneRegionPutsEveryFanoutIntoTheFirstRegion)
{
    add_sink(2, 5, 1, 1);
    add_sink(3, 5, 12, 1);
    add_sink(4, 9, 50, 50);
    add_sink(5, 6, 12, 1);
    add_sink(6, 10, 50, 50);
    EXPECT_EQ(analyze(false), make_counters(0, 2, 1, 0, 0));
    EXPECT_EQ(analyze(true), make_counters(0, 1, 1, 0, 1));
}

// Distinct regions are gathered per output term, not per atom: both terms reach quadrant 1 and
// each adds one, so 20 becomes 22, and likewise 10 becomes 12. The nonzero start shows that the
// analysis adds to the counters instead of resetting them.
TEST_F(GlobalRegionTest, EachOutputTermCountsItsOwnRegions)
{
    add_sink(2, 5, 1, 1, 0);
    add_sink(3, 5, 2, 2, 1);
    add_sink(4, 4, 0, 0, 0);
    add_sink(5, 4, 0, 0, 1);
    m_counters = make_counters(10, 20, 30, 40, 50);
    EXPECT_EQ(analyze(), make_counters(12, 22, 30, 40, 50));
}

TEST_F(ClockRegionTest, ListSixStandsInForAnEmptyListOne)
{
    m_design.clock_region(6, 0, 0, 9, 9).clock_region(6, 10, 0, 19, 9);
    m_design.clock_region(6, 20, 0, 29, 9);
    m_design.atom(1, 0);
    // The sinks land at x 0, 10 and 20, one in each region of list 6, which gives the expected
    // three.
    for (uint32_t id = 2; id <= 4; ++id)
    {
        placed_atom(id, 100 + id, static_cast<int>(id - 2) * 10, 0);
        m_design.connect(1, DATA_OUT, 0, id, DATA_IN, 0);
        m_design.input(id, DATA_IN).set_global(9);
    }
    COUNTERS c;
    RPT_COLLECTOR::analyze_global_clock_regions(&m_design.device(), &m_design.find_atom(1),
                                                c.global_clocks, c.lclk_regions, c.fclk_regions,
                                                c.type7_clocks, c.pclk_regions, false);
    EXPECT_EQ(c, make_counters(0, 3, 0, 0, 0));
}

TEST_F(GlobalRegionTest, AFanoutWithoutAnAtomIsAnInternalError)
{
    CDB_ATOM_ITERM orphan(nullptr, DATA_IN, 0);
    // A global type is needed to get as far as the check, since fan-outs that are not global are
    // left out.
    orphan.set_global(5);
    m_design.output(1, DATA_OUT).connect(&orphan);
    EXPECT_EQ(internal_error_text([&] { analyze(); }), "atom != 0 && iterm_atom != 0");
    host_reset(); // the netlist must not outlive the orphan it points at
}

TEST_F(GlobalRegionTest, RegionsBeyondTheCurrentDevicesAreInternalErrors)
{
    // The quadrant and periphery lookups use the device given, the region
    // counts the current device: a device with more regions breaks the count.
    DEV_DEVICE other;
    DMSK_DIE_INFO *die = other.make_die_info(true)->dynamic_cast_to_DMSK_DIE_INFO();
    DMSK_CLOCK_REGION_INFO *regions = die->get_place_info()->make_clock_region_info();
    for (int kind : {1, 8})
        for (int left : {0, 10, 20})
            regions->add_clock_region(kind, DMSK_CLOCK_REGION({left, 0}, {left + 9, 9}));
    // Location 102 is that of sink 2. The given device puts it in its third region, while the
    // current device has just two per list: quadrant 3 exceeds the limit 2, and octant 2 is not
    // below 2.
    die->set_location(102, position(25, 5));
    add_sink(2, 5, 1, 1);
    EXPECT_EQ(internal_error_text([&] { analyze(false, &other); }),
              "quad >= 0 && quad <= number_of_lclk_regions");
    // Retyping the same sink moves it from the quadrant check to the periphery check.
    m_design.input(2, DATA_IN).set_global(10);
    EXPECT_EQ(internal_error_text([&] { analyze(false, &other); }),
              "octant >= 0 && octant < number_of_pclk_regions");
}

TEST_F(GlobalRegionTest, WithoutADeviceNothingIsCounted)
{
    add_sink(2, 5, 1, 1);
    add_sink(3, 10, 1, 1);
    add_sink(4, 4, 1, 1);
    m_design.no_current_device();
    COUNTERS c;
    RPT_COLLECTOR::analyze_global_clock_regions(nullptr, &m_design.find_atom(1), c.global_clocks,
                                                c.lclk_regions, c.fclk_regions, c.type7_clocks,
                                                c.pclk_regions, false);
    // The type 4 sink needs no region lookup and still counts, while the region kinds find nothing
    // without a device.
    EXPECT_EQ(c, make_counters(1, 0, 0, 0, 0));
    // The counters are carried over from the first call, so the unchanged result shows that a null
    // atom adds nothing.
    RPT_COLLECTOR::analyze_global_clock_regions(nullptr, nullptr, c.global_clocks, c.lclk_regions,
                                                c.fclk_regions, c.type7_clocks, c.pclk_regions,
                                                false);
    EXPECT_EQ(c, make_counters(1, 0, 0, 0, 0));
}
