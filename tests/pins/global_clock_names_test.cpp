// Names of the clock lines behind global destinations: the clock-buffer and
// the general rules, the die items they read, the walk's stops (route
// sources, loops, missing routing) and the internal errors.
#include "pins/global_clock_names.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE CLOCK_PORT = 7;
constexpr uint32_t SOURCE = 1;
constexpr uint32_t SINK = 2;
constexpr uint32_t SOURCE_LOCATION = 500;
// The routing node at the sink's clock input, where the walk back towards the source starts.
constexpr uint32_t SINK_NODE = 1000;
// Marks a value that build() leaves unset in the host. It differs from 0, which is a valid clock
// number and index.
constexpr int NONE = -1;
constexpr DEV_FAMILY_ENUM FAMILY = 20;

// One routing node behind the destination, nearest first.
struct NODE
{
    // The cases fill these fields by position: {10, 292, 7} is global id 10 with element 292 and
    // clock number 7, and {11} is a node with no die data at all.
    uint32_t global_id;
    int element = NONE;      // die element of the global id
    int clock_number = NONE; // location item 1 of the global id
    int re_type = 0;
    int index = NONE;
    bool route_source = false;
    int internal_index = NONE;
    // Set both or neither: build() tests x alone and then stores the two together.
    int x = NONE, y = NONE; // location items 13 and 14
};

class GlobalClockNamesTest : public ::testing::Test
{
protected:
    void SetUp() override { reset(); }

    // A fresh design of a family of its own.
    void reset()
    {
        // Comes before the family is registered, so the registration belongs to the new state. The
        // table-driven tests call reset() for each row because build() reuses the same atom ids.
        host_reset();
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
    }

    // The source (a clock buffer when clkbuf is set) drives the sink's
    // clock input, whose routing runs back through the nodes in order; the
    // last node loops back to the first when loop is set.
    void build(const std::vector<NODE> &nodes, bool clkbuf, int clkbuf_index, bool loop = false)
    {
        // The atom's kind chooses the naming rule: "clkbuf" leads to the clock-buffer rule and
        // "lcell" to the general one.
        m_design.atom(SOURCE, 0, {clkbuf ? "clkbuf" : "lcell"});
        m_design.place(SOURCE, SOURCE_LOCATION);
        // Item 6 at the buffer's own location is its clock index. With NONE it is left out, which
        // the "no clock index" row needs.
        if (clkbuf_index != NONE)
            m_design.die_location(SOURCE_LOCATION, {{6, clkbuf_index}});
        m_design.atom(SINK, 0, {"ff"});
        m_design.connect(SOURCE, DATA_OUT, 0, SINK, CLOCK_PORT, 0);
        m_design.re_node(SINK_NODE, 0, 0);
        for (const NODE &node : nodes)
        {
            m_design.re_node(node.global_id, node.index, node.re_type);
            if (node.element != NONE)
                m_design.die_block(node.global_id, node.element);
            std::vector<std::pair<DEV_LOCATION_ENUM, int>> items;
            if (node.clock_number != NONE || node.x != NONE)
            {
                // A location is written only when the node has a clock number or coordinates, so
                // other nodes have none to read.
                DEV_LOCATION location;
                if (node.clock_number != NONE)
                    location.set_item(1, node.clock_number);
                if (node.x != NONE)
                {
                    location.set_item(DEV_LOCATION_X, node.x);
                    location.set_item(DEV_LOCATION_Y, node.y);
                }
                m_design.die_info().set_location(node.global_id, location);
            }
            if (node.internal_index != NONE)
                m_design.die_internal_index(node.global_id, node.internal_index);
            if (node.route_source)
                m_design.re_route_source(node.global_id);
        }
        // Links each node as the input of the one before it. For nodes 10 and 11, node 1000 is fed
        // by 10 and 10 by 11. With loop set, 11 is in turn fed by 10.
        uint32_t previous = SINK_NODE;
        for (const NODE &node : nodes)
        {
            m_design.re_input(previous, 0, node.global_id);
            previous = node.global_id;
        }
        if (loop && !nodes.empty())
            m_design.re_input(previous, 0, nodes.front().global_id);
        // Ties the sink's logical input to node 1000. Without this the walk has no routing to
        // start from, which MissingRoutingGivesNone tests first.
        m_design.equivalent_re_iterm(SINK, CLOCK_PORT, 0, SINK_NODE, 0);
    }

    std::string name()
    {
        // Names the clock at the sink's input, so the walk runs against the signal flow, from
        // destination to source.
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return get_global_clock_resource_info(&collector, &m_design.input(SINK, CLOCK_PORT));
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

std::string label(const char *text, const std::string &number) { return text + number; }
} // namespace

TEST_F(GlobalClockNamesTest, UnplacedSourceIsNotAvailableWithoutWalking)
{
    // Neither atom is placed. The result is the "not available" text, which is distinct from the
    // RDB_NONE given when a walk finds no clock.
    m_design.atom(SOURCE, 0, {"lcell"});
    m_design.atom(SINK, 0, {"ff"});
    m_design.connect(SOURCE, DATA_OUT, 0, SINK, CLOCK_PORT, 0);
    EXPECT_EQ(name(), RDB_TCO_NOT_AVAILABLE);
}

TEST_F(GlobalClockNamesTest, ClockBufferShowsItsOwnClockIndex)
{
    struct CASE
    {
        const char *what;
        std::vector<NODE> nodes;
        int clkbuf_index;
        std::string expected;
    };
    // The node supplies the kind of clock and the buffer supplies the number: in the first row the
    // node has number 7 but the label ends in 3. For element 511 the routing type decides the
    // kind, and type 47 ends the search with none even though a global clock node follows.
    const CASE cases[] = {
        {"global clock node", {{10, 292, 7}}, 3, label(RDB_GLOBAL_CLOCK, "3")},
        {"local clock node", {{10, 295}}, 2, label(RDB_LOCAL_CLOCK, "2")},
        {"buffer local clock node", {{10, 610}}, 2, label(RDB_LOCAL_CLOCK, "2")},
        {"fast clock node", {{10, 291}}, 0, label(RDB_FAST_CLOCK, "0")},
        {"network kind 45", {{10, 511, 45}}, 4, label(RDB_GLOBAL_CLOCK, "4")},
        {"network kind 204", {{10, 511, 204}}, 4, label(RDB_GLOBAL_CLOCK, "4")},
        {"network kind 218", {{10, 511, 218}}, 4, label(RDB_LOCAL_CLOCK, "4")},
        {"network kind 49", {{10, 511, 49}}, 4, label(RDB_PERIPHERY_CLOCK, "4")},
        {"network kind 47", {{10, 511, 47}, {11, 292}}, 4, RDB_NONE},
        {"other nodes first", {{10, 100}, {11}, {12, 292}}, 5, label(RDB_GLOBAL_CLOCK, "5")},
        {"no clock index", {{10, 292}}, NONE, RDB_NONE},
        {"route source first", {{10, 100, NONE, 0, NONE, true}, {11, 292}}, 1, RDB_NONE},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        reset();
        build(c.nodes, true, c.clkbuf_index);
        EXPECT_EQ(name(), c.expected);
    }
}

TEST_F(GlobalClockNamesTest, GeneralRuleReadsTheClockNodesNumber)
{
    struct CASE
    {
        const char *what;
        std::vector<NODE> nodes;
        std::string expected;
    };
    // The label joins the clock number and the region: number 2 at x 53, y 4 lies in region 5,
    // giving "2_5".
    NODE fast{10, 291, 2};
    fast.x = 53;
    fast.y = 4;
    // A local clock takes its number from the internal index, not from location item 1, which
    // stays unset here.
    NODE local{10, 295};
    local.internal_index = 6;
    // Elements 610 and 511 name a clock for a clock buffer but are passed over here. A route
    // source ends the walk only after it has been examined: an ordinary one hides node 11 behind
    // it, while one that is itself a clock node is still named.
    const CASE cases[] = {
        {"global clock node", {{10, 292, 4}}, label(RDB_GLOBAL_CLOCK, "4")},
        {"fast clock node in region 5", {fast}, label(RDB_FAST_CLOCK, "2_5")},
        {"local clock node", {local}, label(RDB_LOCAL_CLOCK, "6")},
        {"element 610 passed", {{10, 610, 1}, {11, 292, 8}}, label(RDB_GLOBAL_CLOCK, "8")},
        {"element 511 passed", {{10, 511, 45}, {11, 292, 8}}, label(RDB_GLOBAL_CLOCK, "8")},
        {"no clock node", {{10, 100}, {11}}, RDB_NONE},
        {"route source first", {{10, 100, NONE, 0, NONE, true}, {11, 292, 3}}, RDB_NONE},
        {"clock node is the route source", {{10, 292, 3, 0, NONE, true}}, label(RDB_GLOBAL_CLOCK, "3")},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        reset();
        // Fast-clock regions 0 to 5; region 5 spans x 50 to 59.
        m_design.clock_region(2, 0, 0, 1, 1);
        // Regions are numbered in the order they are added, with the small one above as region 0.
        // Region 3, for example, spans x 30 to 39 and y 0 to 9.
        for (int region = 1; region <= 5; ++region)
            m_design.clock_region(2, region * 10, 0, region * 10 + 9, 9);
        build(c.nodes, false, NONE);
        EXPECT_EQ(name(), c.expected);
    }
}

TEST_F(GlobalClockNamesTest, ClockNodesWithoutNumbersAreInternalErrors)
{
    struct CASE
    {
        const char *what;
        NODE node;
    };
    // Global and fast clocks lack location item 1 and the local clock lacks its internal index.
    // All three end in the same check, whereas a clock buffer without an index just gives
    // RDB_NONE.
    const CASE cases[] = {
        {"global clock without number", {10, 292}},
        {"fast clock without number", {10, 291}},
        {"local clock without index", {10, 295}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        reset();
        build({c.node}, false, NONE);
        EXPECT_EQ(internal_error_text([&] { name(); }), "glb_clk_num > -1");
    }
}

TEST_F(GlobalClockNamesTest, IndexedGlobalsComeFromTheRoutingNode)
{
    struct CASE
    {
        const char *what;
        std::vector<NODE> nodes;
        bool allow_no_globals_file;
        std::string expected; // empty: the internal error
    };
    const CASE cases[] = {
        {"type 397", {{10, 292, 1, 100}, {11, NONE, NONE, 397, 9}}, false,
         label(RDB_GLOBAL_CLOCK, "9")},
        {"type 398", {{10, NONE, NONE, 398, 0}}, false, label(RDB_GLOBAL_CLOCK, "0")},
        {"no index, allowed", {{10, NONE, NONE, 397, NONE}}, true, label(RDB_GLOBAL_CLOCK, "??")},
        {"no index", {{10, NONE, NONE, 397, NONE}}, false, ""},
        {"other types only", {{10, 292, 1, 100}}, false, RDB_NONE},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        reset();
        // This device flag switches to the indexed rule. It is set after reset() so that it
        // applies to the new design.
        m_design.basic_info().set_bool_data(26, true);
        if (c.allow_no_globals_file)
            m_design.cfg("corvane_brennic_allow_no_globals_file", "on");
        build(c.nodes, false, NONE);
        if (c.expected.empty())
            EXPECT_EQ(internal_error_text([&] { name(); }), "Unable to identify clock signal index");
        else
            EXPECT_EQ(name(), c.expected);
    }
}

TEST_F(GlobalClockNamesTest, RoutingLoopEndsTheWalk)
{
    // The nodes run 10, 11, 12 and back to 10 with no clock and no route source, so only noticing
    // a repeated node can end the walk.
    build({{10, 100}, {11}, {12}}, false, NONE, true);
    EXPECT_EQ(name(), RDB_NONE);
    reset();
    // The buffer has a valid index, so RDB_NONE here comes from the loop and not from a missing
    // number.
    build({{10, 100}, {11}}, true, 2, true);
    EXPECT_EQ(name(), RDB_NONE);
}

TEST_F(GlobalClockNamesTest, MissingRoutingGivesNone)
{
    m_design.atom(SOURCE, 0, {"lcell"});
    // Placing the source gets past the "not available" result, so the checks below reach the
    // routing.
    m_design.place(SOURCE, SOURCE_LOCATION);
    m_design.atom(SINK, 0, {"ff"});
    m_design.connect(SOURCE, DATA_OUT, 0, SINK, CLOCK_PORT, 0);
    EXPECT_EQ(name(), RDB_NONE); // no routing input
    m_design.re_node(SINK_NODE, 0, 0);
    // The node now exists and is tied to the sink, but its input holds the unplaced location
    // instead of a node to follow.
    m_design.re_input(SINK_NODE, 0, CDB_UNPLACED_LOCATION);
    m_design.equivalent_re_iterm(SINK, CLOCK_PORT, 0, SINK_NODE, 0);
    EXPECT_EQ(name(), RDB_NONE); // unconnected routing input
}

TEST_F(GlobalClockNamesTest, DestinationWithoutSourceIsAnInternalError)
{
    m_design.atom(SINK, 0, {"ff"});
    // The input is tied to VCC and never connected, so it has no source atom. That breaks a
    // precondition of the naming function and is reported as an error, not as RDB_NONE.
    m_design.input(SINK, CLOCK_PORT).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    EXPECT_EQ(internal_error_text([&] { name(); }), "iterm->get_source() != NULL");
}
