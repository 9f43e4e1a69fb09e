// The LAB charts: cells per LAB, LAB-wide signals, signals sourced, signals
// sourced out of the LAB and distinct inputs, the histograms of macrocells,
// shareable expanders and PIA routing per LAB position and of expander
// chains; when they give no chart, and their internal errors.
#include "summary/lab_charts.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 8;
constexpr DEV_FAMILY_ENUM PELDER = 6;
// The element whose count per LAB is set for PELDER; the other family uses DEV_ELEMENT_LE instead.
constexpr DEV_ELEMENT_ENUM GROUPED_CELL = 508;
constexpr DB_INPUT_PORT_TYPE CLOCK_INPUT = 7;
constexpr DB_INPUT_PORT_TYPE CLOCK_ENABLE_INPUT = 8;
constexpr DB_INPUT_PORT_TYPE DATA_INPUT = 2;
// Outputs on ports 9 and 10 count as signals sourced and port 11 does not. In signal_design() cell
// 2 drives atom 20 from ports 10 and 11, and just one of these is counted.
constexpr DB_OUTPUT_PORT_TYPE SOURCED_OUTPUT = 9;
constexpr DB_OUTPUT_PORT_TYPE OTHER_SOURCED_OUTPUT = 10;
constexpr DB_OUTPUT_PORT_TYPE PLAIN_OUTPUT = 11;
// A link of an expander chain runs from an output on port 6 to an input on port 25 of the next
// macrocell.
constexpr DB_INPUT_PORT_TYPE EXPANDER_INPUT = 25;
constexpr DB_OUTPUT_PORT_TYPE EXPANDER_OUTPUT = 6;

// The chart's text, or "no chart".
std::string chart_text(RDB_CHART_TABLE_OBJECT *chart)
{
    // Takes ownership of the chart, so pass it a freshly collected pointer and do not use that
    // pointer afterwards.
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> owner(chart);
    return owner ? table_text(*owner) : "no chart";
}

// "title\nx | y\n" and one "label | count" line per bar.
std::string expected_chart(const std::string &title, const std::string &x_axis,
                           const std::string &y_axis,
                           const std::vector<std::pair<std::string, int>> &bars)
{
    std::string text = title + "\n" + x_axis + " | " + y_axis + "\n";
    for (const std::pair<std::string, int> &bar : bars)
        text += bar.first + " | " + std::to_string(bar.second) + "\n";
    return text;
}

// Numbered bars from first on.
std::vector<std::pair<std::string, int>> numbered_bars(int first, const std::vector<int> &counts)
{
    // Zero counts keep their bar. For example, first 1 with counts {0, 2} gives "1 | 0" and "2 |
    // 2", which lets a test check that a chart leaves no gaps.
    std::vector<std::pair<std::string, int>> bars;
    for (size_t i = 0; i < counts.size(); ++i)
        bars.emplace_back(std::to_string(first + static_cast<int>(i)), counts[i]);
    return bars;
}

// The total is the number of LABs the chart covers, not the number of cells or signals. A total of
// 3 ends the axis text with "(Total = 3)".
std::string labs_axis(int total)
{
    return std::string(RDB_LAB_CHART_Y_NAME) + "  (Total = " + std::to_string(total) + ")";
}

// The average is passed as text with two decimals, such as "8.00", so the test states the expected
// rounding instead of repeating the calculation.
std::string average_axis(const char *text, const char *average)
{
    return std::string(text) + "  (Average = " + average + ")";
}

// Builds a small placed and connected design and compares whole charts as text. The constructor
// sets up a default device; a test then adds cells and connections, makes a collector and passes
// the returned chart to chart_text(). A test that needs another device calls use_family() again
// before it adds its atoms, because that call starts from an empty host.
class LabChartsTest : public testing::Test
{
public:
    LabChartsTest() { use_family(OTHER_FAMILY); }

    // A device of 10 LABs on a 10 x 10 grid; LE capacity 10 (16 for Pelder).
    void use_family(DEV_FAMILY_ENUM family, int count_per_lab = 10)
    {
        // Drops the atoms, places and device data of an earlier call, so a loop over cases can use
        // the same atom ids again.
        host_reset();
        m_design.family(family, "Family", true);
        m_design.base_family(family);
        m_device_info.init(family, family);
        m_design.die_info();
        m_design.element(DEV_ELEMENT_LAB, 10);
        // The value is the last coordinate on the axis and not a count: 0 to 9 gives ten columns,
        // and likewise ten rows.
        m_design.element_location_desc(DEV_ELEMENT_LAB, DEV_LOCATION_X, 9);
        m_design.element_location_desc(DEV_ELEMENT_LAB, DEV_LOCATION_Y, 9);
        const bool grouping = family == PELDER;
        // The element count is for the whole device: 10 LABs with 10 cells each make 100. The
        // count per LAB is stored separately just below.
        DEV_ELEMENT_DESC &cells =
            m_design.element(grouping ? GROUPED_CELL : DEV_ELEMENT_LE, 10 * count_per_lab);
        cells.set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, count_per_lab);
        // For PELDER the capacity comes from this value and not from count_per_lab, so its chart
        // has 16 bars although the element above says 10 per LAB.
        if (grouping)
            m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB, 16);
    }

    // A logic cell placed at (x, y) with the third coordinate z.
    CDB_ATOM_NODE &cell(uint32_t id, int x, int y, int z = 0, const char *kind = "lcell")
    {
        CDB_ATOM_NODE &atom = m_design.atom(id, 0, {kind});
        // Each cell gets a location of its own, derived from its id. Two cells may thus share the
        // same x, y and z, as in signal_design(), and still be placed separately in one LAB.
        const uint32_t location = 1000 + id;
        m_design.die_location(
            location, {{DEV_LOCATION_X, x}, {DEV_LOCATION_Y, y}, {DEV_LOCATION_SUB_LOC, z}});
        m_design.place(id, location);
        return atom;
    }

    // The collector keeps pointers to the fixture's members and sees the design as it is when a
    // chart is collected, so tests may add atoms after making it.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // Two LABs: (1, 1) with cells 1 and 2, (2, 2) with cells 3 and 4. Atoms 10
    // to 14 and 20 lie outside them.
    void signal_design()
    {
        cell(1, 1, 1);
        cell(2, 1, 1);
        cell(3, 2, 2);
        cell(4, 2, 2);
        // These atoms are never placed, so they belong to no LAB and act as outside sources and
        // destinations.
        for (uint32_t id : {10u, 11u, 12u, 13u, 14u, 20u})
            m_design.atom(id, 0, {"pin"});
        // LAB (1, 1): two outside clocks, one outside clock enable, one outside
        // data signal, a clock source met again on a data input, and its own
        // output feeding itself.
        m_design.connect(10, 1, 0, 1, CLOCK_INPUT, 0);
        m_design.connect(12, 1, 0, 1, CLOCK_ENABLE_INPUT, 0);
        m_design.connect(13, 1, 0, 1, DATA_INPUT, 0);
        m_design.connect(11, 1, 0, 2, CLOCK_INPUT, 0);
        // Atom 10 already feeds the clock of cell 1. Meeting it again on a data input in the same
        // LAB must add neither a distinct input nor a control signal.
        m_design.connect(10, 1, 0, 2, DATA_INPUT, 0);
        // Source and destination share a LAB, so this is a signal sourced but not one sourced out
        // of the LAB, and it is no input from outside.
        m_design.connect(1, SOURCED_OUTPUT, 0, 2, DATA_INPUT, 1);
        m_design.connect(2, OTHER_SOURCED_OUTPUT, 0, 20, DATA_INPUT, 0);
        m_design.connect(2, PLAIN_OUTPUT, 0, 20, DATA_INPUT, 1);
        // LAB (2, 2): one outside source, first on a data input, then on a clock;
        // a sourced output without fan-out.
        m_design.connect(14, 1, 0, 3, DATA_INPUT, 0);
        // A source keeps the kind of the input on which it is first met. Atom 14 was first met on
        // a data input, so this clock connection adds no clock to the LAB-wide signals chart;
        // otherwise a "1" clock bar would appear there.
        m_design.connect(14, 1, 0, 4, CLOCK_INPUT, 0);
        // An output that drives nothing. It must not be counted, which leaves LAB (2, 2) in the
        // bar for 0.
        m_design.output(3, SOURCED_OUTPUT);
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// ---- cells per LAB --------------------------------------------------------------------

TEST_F(LabChartsTest, CellsPerLabHaveOneBarPerCountFromOneToTheCapacity)
{
    uint32_t id = 1;
    // Each entry is x, y and the number of cells. The average is (10 + 10 + 4) / 3 = 8.00, and the
    // chart shows one LAB at 4 and two at 10, with empty bars between them.
    const int lab_sizes[][3] = {{1, 1, 10}, {2, 2, 10}, {3, 3, 4}};
    for (const int *lab : lab_sizes)
        for (int i = 0; i < lab[2]; ++i)
            cell(id++, lab[0], lab[1], i);

    EXPECT_EQ(chart_text(make_collector()->collect_le_per_lab_chart()),
              expected_chart(std::string(RDB_LAB_CHART_NAME) + " " + RDB_LCELL_COUNT,
                             average_axis(RDB_LAB_CHART_X_NAME, "8.00"), labs_axis(3),
                             numbered_bars(1, {0, 0, 0, 1, 0, 0, 0, 0, 0, 2})));
}

TEST_F(LabChartsTest, CellGroupingFamiliesCountTheCellGroupsOfALab)
{
    struct CASE
    {
        const char *name;
        int group_size; // -1: the device has none
        int expected_groups;
    };
    // Third coordinates 7, 6, 3, 2, 1: with groups of 2 the quotients 3, 3, 1, 1, 0.
    const CASE cases[] = {
        {"groups of two", 2, 3},
        {"group size 0", 0, 5},
        {"no group size", -1, 5},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        use_family(PELDER);
        if (test.group_size >= 0)
            m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_LAB_CELL_GROUP_SIZE,
                                               test.group_size);
        uint32_t id = 1;
        // The order is mixed on purpose. With groups of two the quotients arrive as 1, 3, 0, 3, 1,
        // so equal groups are not next to each other and comparing a cell with the one before it
        // would count too many.
        for (int z : {3, 7, 1, 6, 2})
            cell(id++, 4, 4, z, "lcell_comb");
        std::vector<int> counts(16, 0);
        // The first bar stands for 1, so a LAB with 3 groups belongs at index 2.
        counts[static_cast<size_t>(test.expected_groups - 1)] = 1;
        const std::string average = std::to_string(test.expected_groups) + ".00";

        EXPECT_EQ(chart_text(make_collector()->collect_le_per_lab_chart()),
                  expected_chart(std::string(RDB_LAB_CHART_NAME) + " " + RDB_LCELL_COUNT,
                                 average_axis(RDB_LAB_CHART_X_NAME_PELDER, average.c_str()),
                                 labs_axis(1), numbered_bars(1, counts)));
    }
}

// ---- signals per LAB ----------------------------------------------------------------------

TEST_F(LabChartsTest, LabWideSignalsCountEachOutsideControlSourceOnceByItsKind)
{
    signal_design();
    // The label holds the count, the kind and a plural "s" when the count is above one. LAB (1, 1)
    // has the two clock sources 10 and 11 and the single clock enable source 12.
    const std::string clocks = std::string("2 ") + RDB_CLK + "s";
    const std::string clock_enables = std::string("1 ") + RDB_CE;
    std::vector<std::pair<std::string, int>> bars = {{clocks, 1}, {clock_enables, 1}};
    // The bars are expected in the order of their label texts. "1 ..." sorts before "2 ...", so
    // the clock enable bar comes first.
    std::sort(bars.begin(), bars.end());

    // The average is the sum of the bars over the LABs, (1 + 1) / 2 = 1.00. It does not use the
    // three signals themselves, which would give 1.50. LAB (2, 2) adds no bar but is part of the
    // total.
    EXPECT_EQ(chart_text(make_collector()->collect_lab_wide_signals_chart()),
              expected_chart(RDB_LAB_WIDE_SIGNALS_CHART_NAME,
                             average_axis(RDB_LAB_WIDE_SIGNALS_CHART_NAME, "1.00"), labs_axis(2),
                             bars));
}

TEST_F(LabChartsTest, DistinctInputsCountEveryOutsideSourceOncePerLab)
{
    signal_design();

    // LAB (1, 1) has the four sources 10, 11, 12 and 13, and LAB (2, 2) has source 14 alone, so
    // the average is (4 + 1) / 2 = 2.50. Cell 1 feeding cell 2 is left out because it lies inside
    // the LAB.
    EXPECT_EQ(chart_text(make_collector()->collect_distinct_inputs_per_lab_chart()),
              expected_chart(RDB_LAB_DISTINCT_INPUTS_CHART_NAME,
                             average_axis(RDB_NUM_DISTINCT_INPUTS, "2.50"), labs_axis(2),
                             numbered_bars(0, {0, 1, 0, 0, 1})));
}

TEST_F(LabChartsTest, SignalsSourcedCountUsedOutputsWithFanOutAndThoseThatLeaveTheLab)
{
    signal_design();
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    // LAB (1, 1) sources two signals, one from each of its cells, and LAB (2, 2) none: 2 / 2 =
    // 1.00. In the second chart just the output of cell 2 leaves the LAB, which gives 1 / 2 =
    // 0.50.
    EXPECT_EQ(chart_text(collector->collect_signals_sourced_per_lab_chart()),
              expected_chart(RDB_LAB_SIGNALS_SOURCED_CHART_NAME,
                             average_axis(RDB_NUM_SIGNALS_SOURCED, "1.00"), labs_axis(2),
                             numbered_bars(0, {1, 0, 1})));
    EXPECT_EQ(chart_text(collector->collect_signals_sourced_out_of_lab_chart()),
              expected_chart(RDB_LAB_SIGNALS_SOURCED_OUT_CHART_NAME,
                             average_axis(RDB_NUM_SIGNALS_SOURCED_OUT, "0.50"), labs_axis(2),
                             numbered_bars(0, {1, 1})));
}

TEST_F(LabChartsTest, ALabWithMoreOutputsThanTheFirstCellSuggestsGetsItsBar)
{
    // With a capacity of one cell per LAB, a LAB can still source several signals. The chart must
    // therefore grow beyond the size that the cells would suggest.
    use_family(OTHER_FAMILY, 1);
    cell(1, 1, 1);
    cell(2, 2, 2);
    m_design.atom(20, 0, {"pin"});
    m_design.connect(1, SOURCED_OUTPUT, 0, 20, DATA_INPUT, 0);
    // Three outputs on the same port type with different indexes count as three signals. The input
    // index starts at 1 because cell 1 already uses input 0 of atom 20. The average becomes (1 +
    // 3) / 2 = 2.00.
    for (int i = 0; i < 3; ++i)
        m_design.connect(2, SOURCED_OUTPUT, i, 20, DATA_INPUT, i + 1);

    EXPECT_EQ(chart_text(make_collector()->collect_signals_sourced_per_lab_chart()),
              expected_chart(RDB_LAB_SIGNALS_SOURCED_CHART_NAME,
                             average_axis(RDB_NUM_SIGNALS_SOURCED, "2.00"), labs_axis(2),
                             numbered_bars(0, {0, 1, 0, 1})));
}

TEST_F(LabChartsTest, LabsWithoutSignalsGiveNoSignalChart)
{
    // A single cell without connections. A LAB with zero signals is counted when another LAB has
    // some, but when no LAB has any, the result is null instead of a chart of zeros.
    cell(1, 1, 1);
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(chart_text(collector->collect_lab_wide_signals_chart()), "no chart");
    EXPECT_EQ(chart_text(collector->collect_signals_sourced_per_lab_chart()), "no chart");
    EXPECT_EQ(chart_text(collector->collect_signals_sourced_out_of_lab_chart()), "no chart");
    EXPECT_EQ(chart_text(collector->collect_distinct_inputs_per_lab_chart()), "no chart");
}

TEST_F(LabChartsTest, TheOutputCountsMustBeGiven)
{
    RPT_LAB_VECTOR lab_vector;
    // One element is too few, since the counts must have more than one entry. The two-element
    // vector is the smallest that passes, and with no LABs the function then returns 0.
    std::vector<int> one_count(1, 0);
    std::vector<int> counts(2, 0);
    EXPECT_EQ(internal_error_text([&] { count_lab_output_signals(nullptr, &counts, false); }),
              "m_lab_vector != NULL");
    EXPECT_EQ(internal_error_text([&] { count_lab_output_signals(&lab_vector, nullptr, false); }),
              "output_counts != NULL");
    EXPECT_EQ(internal_error_text([&] { count_lab_output_signals(&lab_vector, &one_count, true); }),
              "output_counts->size() > 1");
    EXPECT_EQ(count_lab_output_signals(&lab_vector, &counts, true), 0);
}

// ---- histograms per LAB position ------------------------------------------------------------

TEST_F(LabChartsTest, MacrocellAndShareableExpanderHistogramsCountPlacedAtomsPerLabPosition)
{
    // The two charts follow the same rules and differ in the atom kind, the element that must
    // exist and the texts, so one body runs both.
    struct CASE
    {
        const char *kind;
        DEV_ELEMENT_ENUM element;
        std::function<RDB_CHART_TABLE_OBJECT *(RPT_COLLECTOR &)> collect;
        const char *title;
        const char *x_axis;
    };
    const CASE cases[] = {
        {"macrocell", 250, [](RPT_COLLECTOR &c) { return c.collect_lab_macrocell_chart(); },
         RDB_LAB_MC_CHART_NAME, RDB_LAB_MC_CHART_X_NAME},
        {"shareable_expander", 253,
         [](RPT_COLLECTOR &c) { return c.collect_shareable_expander_chart(); },
         RDB_SHAREABLE_EXPANDER_TABLE_NAME, RDB_SHAREABLE_EXPANDER_CHART_X_NAME},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.kind);
        host_reset();
        m_design.family(OTHER_FAMILY, "Family", true);
        m_design.base_family(OTHER_FAMILY);
        m_design.location_desc(DEV_LOCATION_LAB).set_int_data(DEV_LOCATION_DESC_INT_SIZE, 4);
        m_design.element(test.element).set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, 16);
        // Positions 0 to 3 hold 2, 0, 1 and 0 atoms, which gives two positions at 0, one at 1 and
        // one at 2. The average covers all four positions, 3 / 4 = 0.75, while the total counts
        // just the two that are in use.
        const int labs[] = {0, 0, 2};
        for (uint32_t id = 1; id <= 3; ++id)
        {
            m_design.atom(id, 0, {test.kind}).set_lab_location(labs[id - 1]);
            m_design.place(id, 100 + id);
        }
        // Atom 4 has the right kind but no place, and atom 5 has a place but the wrong kind. If
        // either were counted, position 3 would no longer be empty and the average would rise to
        // 1.00.
        m_design.atom(4, 0, {test.kind}).set_lab_location(3); // not placed
        m_design.atom(5, 0, {"lcell"}).set_lab_location(3);
        m_design.place(5, 105);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

        EXPECT_EQ(chart_text(test.collect(*collector)),
                  expected_chart(test.title, average_axis(test.x_axis, "0.75"), labs_axis(2),
                                 numbered_bars(0, {2, 1, 1})));

        // An item at the LAB index equal to the number of positions.
        m_design.atom(6, 0, {test.kind}).set_lab_location(4);
        m_design.place(6, 106);
        // The error text is the failed condition itself, and each chart names its own vector in
        // it. Renaming such a vector in the collector changes this expectation.
        const std::string expected = std::string("lab_location < ") +
                                     (test.element == 250 ? "m_mc_used_vec" : "m_sexp_used_vec") +
                                     ".size()";
        EXPECT_EQ(internal_error_text([&] { chart_text(test.collect(*collector)); }), expected);
    }
}

TEST_F(LabChartsTest, PiaInterconnectCountsTheRoutingNodesOfKind14PerLabPosition)
{
    m_design.location_desc(DEV_LOCATION_LAB).set_int_data(DEV_LOCATION_DESC_INT_SIZE, 4);
    m_design.element(251).set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, 1);
    // The node of kind 15 is the only one at position 0 and is not counted. That leaves 0, 3, 0
    // and 1 nodes at the four positions, so the bars are 2, 1, 0 and 1, and the average is 4 / 4 =
    // 1.00.
    const int labs[] = {1, 1, 1, 3, 0};
    for (uint32_t gid = 1; gid <= 5; ++gid)
    {
        // The die location and the routing node share one id, which ties the node to its LAB
        // position.
        m_design.die_location(gid, {{DEV_LOCATION_LAB, labs[gid - 1]}});
        m_design.re_node(gid, 0, gid == 5 ? 15 : 14);
    }
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(chart_text(collector->collect_pia_interconnect_chart()),
              expected_chart(RDB_PIA_INTERCONNECT_CHART_NAME,
                             average_axis(RDB_PIA_INTERCONNECT_CHART_X_NAME, "1.00"), labs_axis(2),
                             numbered_bars(0, {2, 1, 0, 1})));

    // With four positions the last valid index is 3, so 4 is the first that must be rejected
    // rather than written past the end of the counts.
    m_design.die_location(6, {{DEV_LOCATION_LAB, 4}});
    m_design.re_node(6, 0, 14);
    EXPECT_EQ(internal_error_text([&] { chart_text(collector->collect_pia_interconnect_chart()); }),
              "lab_location < m_pia_used_vec.size()");
}

TEST_F(LabChartsTest, HistogramsNeedTheirDeviceDataAndACountAboveZero)
{
    struct CASE
    {
        const char *name;
        bool lab_location;
        bool element;
        bool items;
    };
    // Each case takes away one requirement and keeps the other two, so a chart that skips one of
    // the checks is found by the case for it.
    const CASE cases[] = {
        {"no LAB location descriptor", false, true, true},
        {"no resource element", true, false, true},
        {"nothing counted", true, true, false},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        use_family(OTHER_FAMILY);
        if (test.lab_location)
            m_design.location_desc(DEV_LOCATION_LAB).set_int_data(DEV_LOCATION_DESC_INT_SIZE, 4);
        if (test.element)
            for (DEV_ELEMENT_ENUM element : {250, 251, 253})
                m_design.element(element).set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, 1);
        if (test.items)
        {
            // One atom carries both kinds and so serves two of the charts; the location below,
            // with its routing node, serves the third.
            m_design.atom(1, 0, {"macrocell", "shareable_expander"}).set_lab_location(1);
            m_design.place(1, 101);
            m_design.die_location(7, {{DEV_LOCATION_LAB, 1}});
        }
        // A node exists in each case, so routing is present even when nothing is to be counted;
        // kind 15 merely keeps it out of the PIA chart.
        m_design.re_node(7, 0, test.items ? 14 : 15);
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

        EXPECT_EQ(chart_text(collector->collect_lab_macrocell_chart()), "no chart");
        EXPECT_EQ(chart_text(collector->collect_shareable_expander_chart()), "no chart");
        EXPECT_EQ(chart_text(collector->collect_pia_interconnect_chart()), "no chart");
    }
}

// ---- parallel expander chains -------------------------------------------------------------

TEST_F(LabChartsTest, ParallelExpanderChainsAreMeasuredFromTheirEnd)
{
    // 1 -> 2 -> 3 -> 4 through port 25, 4 without a port-6 output: length 3.
    for (uint32_t id = 1; id <= 4; ++id)
        m_design.atom(id, 0, {"macrocell"});
    // The length is the number of links, not of macrocells: four macrocells in a row give 3.
    // Macrocells 1 to 3 have a port-6 output, so they are not ends and start no chain of their
    // own.
    for (uint32_t id = 1; id <= 3; ++id)
        m_design.connect(id, EXPANDER_OUTPUT, 0, id + 1, EXPANDER_INPUT, 0);
    // 5: a port-25 input without a source: length 0.
    m_design.atom(5, 0, {"macrocell"});
    m_design.input(5, EXPANDER_INPUT);
    const std::string expected =
        expected_chart(RDB_PARALLEL_EXPANDER_CHART_NAME, RDB_EXPANDER_CHART_X_NAME,
                       RDB_EXPANDER_CHART_Y_NAME, numbered_bars(0, {1, 0, 0, 1}));
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

    EXPECT_EQ(chart_text(collector->collect_parallel_expander_chart()), expected);
    // Collecting twice from one collector must give the same chart, so the walk may not leave
    // marks behind that shorten or hide chains the next time.
    EXPECT_EQ(chart_text(collector->collect_parallel_expander_chart()), expected);
}

TEST_F(LabChartsTest, AnExpanderChainThatLoopsEndsWhereItMeetsAMacrocellAgain)
{
    // 1 and 2 feed each other; 2 also feeds the end 3.
    for (uint32_t id = 1; id <= 3; ++id)
        m_design.atom(id, 0, {"macrocell"});
    // Macrocells 1 and 2 both have a port-6 output, so 3 is the only end. The walk goes from 3 to
    // 2 and from 2 to 1, then meets 2 again and stops with length 2. Without that stop it would go
    // round for ever.
    m_design.connect(1, EXPANDER_OUTPUT, 0, 2, EXPANDER_INPUT, 0);
    m_design.connect(2, EXPANDER_OUTPUT, 0, 1, EXPANDER_INPUT, 0);
    m_design.connect(2, EXPANDER_OUTPUT, 0, 3, EXPANDER_INPUT, 0);

    EXPECT_EQ(chart_text(make_collector()->collect_parallel_expander_chart()),
              expected_chart(RDB_PARALLEL_EXPANDER_CHART_NAME, RDB_EXPANDER_CHART_X_NAME,
                             RDB_EXPANDER_CHART_Y_NAME, numbered_bars(0, {0, 0, 1})));
}

TEST_F(LabChartsTest, NoChainOrOnlyEmptyChainsGiveNoExpanderChart)
{
    m_design.atom(1, 0, {"macrocell"});
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    EXPECT_EQ(chart_text(collector->collect_parallel_expander_chart()), "no chart");

    // The input makes this a chain of length 0. Such a chain gets a bar when a longer one exists,
    // as shown above, but on its own it gives no chart.
    m_design.input(1, EXPANDER_INPUT);
    EXPECT_EQ(chart_text(collector->collect_parallel_expander_chart()), "no chart");
}

// ---- designs without die information or routing -------------------------------------------------

TEST_F(LabChartsTest, WithoutDieInformationOrRoutingNoChartStops)
{
    // The functions return the common base pointer, so the table and the charts can go through the
    // same loop.
    const std::vector<std::function<RDB_OBJECT *(RPT_COLLECTOR &)>> panels = {
        [](RPT_COLLECTOR &c) { return c.collect_routing_usage_summary_table(); },
        [](RPT_COLLECTOR &c) { return c.collect_pia_interconnect_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_lab_macrocell_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_le_per_lab_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_lab_wide_signals_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_signals_sourced_per_lab_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_signals_sourced_out_of_lab_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_distinct_inputs_per_lab_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_parallel_expander_chart(); },
        [](RPT_COLLECTOR &c) { return c.collect_shareable_expander_chart(); },
    };
    for (bool routed : {false, true})
    {
        SCOPED_TRACE(routed ? "routed, no die information" : "no routing, no die information");
        use_family(OTHER_FAMILY);
        // Gives the LAB charts cells and signals that would normally yield charts, so a null
        // result is due to the missing die information and not to an empty design.
        signal_design();
        m_design.element(251).set_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB, 1);
        if (routed)
            m_design.re_node(1, 0, 14);
        // This has to come after signal_design(), which enters die locations for its cells.
        m_design.device().remove_die_info();
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
        for (size_t panel = 0; panel < panels.size(); ++panel)
        {
            SCOPED_TRACE(panel);
            // Two checks in one: the inner one wants a null object, and the outer one an empty
            // error text, meaning that no internal error was raised. An object that is returned
            // after all is freed by the unique_ptr.
            EXPECT_EQ(internal_error_text([&] {
                          std::unique_ptr<RDB_OBJECT> object(panels[panel](*collector));
                          EXPECT_EQ(object, nullptr);
                      }),
                      "");
        }
    }
}
