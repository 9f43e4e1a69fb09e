// The routing usage summary: its rows from the routing-element netlist and
// from the routing networks, the direct links, the placement recount, the
// labels and their order, when there is no table, and its internal errors.
#include "summary/routing_usage.h"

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
constexpr DEV_FAMILY_ENUM FAMILY = 8;
constexpr DEV_ELEMENT_ENUM C4 = 100;
constexpr DEV_ELEMENT_ENUM CLOCK_MUX = 101;
constexpr DEV_ELEMENT_ENUM NOT_ROUTING = 102;
constexpr DEV_ELEMENT_ENUM LOCAL_BUS = 103;
constexpr DEV_ELEMENT_ENUM NAMELESS = 104;
constexpr DEV_ELEMENT_ENUM NONE_ON_DEVICE = 105;
constexpr DEV_ELEMENT_ENUM REGISTER_CHAIN = 300;
// The placement recount is tried with these two kinds: CHAIN_DRIVER for the places and driving
// atoms, CHAIN_SINK for the atoms they feed. CHAIN_DRIVER + 1 serves below as a driver of another
// kind that must not be counted.
constexpr DEV_ELEMENT_ENUM CHAIN_DRIVER = 50;
constexpr DEV_ELEMENT_ENUM CHAIN_SINK = 66;

// m_design fills the host model that the collector reads, so a test first describes the device and
// design and then asks for the table. Tests that loop over cases call host_reset() and declare the
// family again before each one.
class RoutingUsageTest : public testing::Test
{
public:
    RoutingUsageTest()
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_device_info.init(FAMILY, FAMILY);
    }

    // A routing element kind of the device; no name leaves the name out.
    void routing_element(DEV_ELEMENT_ENUM element, const char *name, int total,
                         bool routing = true)
    {
        DEV_ELEMENT_DESC &desc = m_design.element(element, total);
        desc.set_bool_data(DEV_ELEMENT_DESC_BOOL_IS_ROUTING, routing);
        if (name)
            desc.set_string_data(DEV_ELEMENT_DESC_STRING_NAME, name);
    }

    // A routing node at a global id whose die routing element is of that kind.
    CDB_RE_NODE &node(uint32_t global_id, DEV_ELEMENT_ENUM element, bool pass_through = true)
    {
        // The kind and the use of a node are kept apart and joined by the global id: the die maps
        // the id to an element kind, and the netlist node says whether it is a pass-through. A
        // node counts only when both are right.
        m_design.route_element(global_id, element);
        CDB_RE_NODE &re_node = m_design.re_node(global_id, 0, 0);
        re_node.set_pass_through(pass_through);
        return re_node;
    }

    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    // The collector hands over the table, so it is held in a unique_ptr and freed here. A null
    // result becomes "no table", which lets a test compare it like any other text.
    std::string table_of_collector()
    {
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            make_collector()->collect_routing_usage_summary_table());
        return table ? table_text(*table) : "no table";
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

// Every element and node here either adds to one expected row or must be left out for a single
// reason: no routing flag, no name, a device total of 0, no pass-through, no global id or no
// element on the die.
TEST_F(RoutingUsageTest, CountsTheUsedRoutingNodesOfEveryRoutingKindAgainstTheDevice)
{
    // Listed out of label order: the table sorts them.
    routing_element(REGISTER_CHAIN, "Register chain", 50);
    routing_element(LOCAL_BUS, "Local bus", 8);
    routing_element(C4, "C4 interconnect", 1000);
    routing_element(NOT_ROUTING, "Not routing", 10, false);
    routing_element(NAMELESS, nullptr, 10);
    routing_element(NONE_ON_DEVICE, "Absent wire", 0);
    routing_element(CLOCK_MUX, "Clock mux", 4);
    routing_element(DEV_ELEMENT_LAB_LINE, "LAB line", 200);
    // This element has no name and is not flagged as routing, so it gets no row. It is needed as
    // the driver kind that turns a LAB line into a direct link.
    m_design.element(DEV_ELEMENT_LEB, 10);

    node(1, C4);
    node(2, C4);
    node(3, C4, false);            // not a pass-through node
    node(DEV_ILLEGAL_GLOBAL_ID, C4); // no global id
    node(20, CLOCK_MUX);
    node(30, NOT_ROUTING);
    node(31, NAMELESS);
    node(32, NONE_ON_DEVICE);
    node(33, REGISTER_CHAIN);
    // Global id 40 gets no route_element() entry, so the node is used but has no kind. It must be
    // passed over without changing a count or raising an error.
    m_design.re_node(40, 0, 0).set_pass_through(true); // the die knows no element there
    node(10, DEV_ELEMENT_LEB);
    node(11, DEV_ELEMENT_LAB_LINE);
    // Node 11 is driven by node 10, a used LEB. Node 12 is driven by a C4, and the driver of node
    // 13 is an LEB that is not a pass-through. All three are LAB lines, giving 3, but just the
    // first is a direct link, giving 1.
    m_design.re_source(11, 10); // the one direct link
    node(12, DEV_ELEMENT_LAB_LINE);
    m_design.re_source(12, 1);
    node(13, DEV_ELEMENT_LAB_LINE);
    node(14, DEV_ELEMENT_LEB, false);
    m_design.re_source(13, 14); // a driver that is not a used routing element

    // The register chains come from the placement: enabled places of block
    // type 31, and the distinct drivers of enabled register-chain inputs.
    m_design.place_block(500, CHAIN_DRIVER, 0, 0).edit_block_type().set_phys_impl_enum(31);
    // Places 500 and 503 are enabled and have block type 31, so the available count is 2. Place
    // 501 is disabled and 502 has type 7. The 2 replaces the device total of 50 in the register
    // chain row.
    m_design.place_block(501, CHAIN_DRIVER, 0, 1).edit_block_type().set_phys_impl_enum(31);
    m_design.die_info().set_global_id_enabled(501, false);
    m_design.place_block(502, CHAIN_DRIVER, 0, 2).edit_block_type().set_phys_impl_enum(7);
    m_design.place_block(503, CHAIN_DRIVER, 0, 3).edit_block_type().set_phys_impl_enum(31);
    m_design.atom(1, 0).set_element_type(CHAIN_DRIVER);
    m_design.atom(2, 0).set_element_type(CHAIN_DRIVER);
    m_design.atom(8, 0).set_element_type(CHAIN_DRIVER + 1);
    struct SINK
    {
        uint32_t id;
        uint32_t driver;
        int attribute; // -1: none
    };
    // Sinks 3 and 4 share driver 1 and have the attribute set, so they count once. Driver 2 drops
    // out because its sinks have the attribute at 0 or not at all, and driver 8 because of its
    // element type. The used count is therefore 1.
    const SINK sinks[] = {{3, 1, 1}, {4, 1, 1}, {5, 2, 0}, {6, 2, -1}, {7, 8, 1}};
    for (const SINK &sink : sinks)
    {
        m_design.atom(sink.id, 0).set_element_type(CHAIN_SINK);
        m_design.connect(sink.driver, 1, 0, sink.id, 33, 0);
        if (sink.attribute >= 0)
            m_design.attribute(sink.id, HOST_ATTR_BOOL, 36, sink.attribute);
    }

    // The percentages show the rounding: 3 of 200 is 1.5 and prints as 2 %, 1 of 200 is 0.5 and
    // prints as < 1 %, and a count of zero prints as 0 %. The direct link row shares the LAB line
    // total of 200.
    EXPECT_EQ(table_of_collector(), std::string(RDB_ROUTING_USAGE_SUMMARY_TABLE_NAME) + "\n" +
                                        RDB_TBLHDR_ROUTING_RESOURCE_TYPE + " | " + RDB_USAGE +
                                        "\n"
                                        "C4 interconnects | 2 / 1,000 ( < 1 % )\n"
                                        "Clock muxes | 1 / 4 ( 25 % )\n" +
                                        RDB_DIRECT_LINK +
                                        "s | 1 / 200 ( < 1 % )\n"
                                        "LAB lines | 3 / 200 ( 2 % )\n"
                                        "Local buses | 0 / 8 ( 0 % )\n"
                                        "Register chains | 1 / 2 ( 50 % )\n");
}

// With no netlist nodes the counts come from the forests named blc, crf and fcd. Their nodes hold
// route graph indexes, so a kind is found in two steps: index to global id, then global id to
// element.
TEST_F(RoutingUsageTest, WithoutARoutingNetlistTheThreeNetworksAreCountedTogether)
{
    routing_element(C4, "C4 interconnect", 100);
    routing_element(DEV_ELEMENT_LAB_LINE, "LAB line", 20);
    m_design.element(DEV_ELEMENT_LAB_RE, 5);
    m_design.routed();
    // Each pair is a graph index and its global id. Indexes 2 and 3 both lead to global id 1, a
    // C4, so index 2 would add a third C4 if its freed slot were counted.
    const std::pair<int, uint32_t> graph[] = {{0, 10}, {1, 11}, {2, 1}, {3, 1}, {4, 12}, {5, 2}};
    for (const std::pair<int, uint32_t> &entry : graph)
        m_design.route_graph_global_id(0, entry.first, entry.second);
    m_design.route_element(1, C4);
    m_design.route_element(2, C4);
    m_design.route_element(10, DEV_ELEMENT_LAB_RE);
    m_design.route_element(11, DEV_ELEMENT_LAB_LINE);
    m_design.route_element(12, DEV_ELEMENT_LAB_LINE);

    // add_node() returns the slot of the new node, which is passed as the parent of the next one.
    // The parent link plays the part that re_source() has in the netlist: it tells which element
    // drives a LAB line.
    ZGL::FOREST<int, int> &blc = m_design.re_network("blc");
    const int root = blc.add_node(0);
    blc.add_node(1, root);                      // a LAB line driven by the LAB_RE
    blc.free_slot(blc.add_node(2, root));       // free: not counted
    ZGL::FOREST<int, int> &crf = m_design.re_network("crf");
    crf.add_node(4, crf.add_node(3));           // a LAB line driven by a C4
    // Index 5 leads to global id 2, a C4. With index 3 from crf that makes 2 of 100, so the row is
    // right only if the networks are added up.
    m_design.re_network("fcd").add_node(5);

    EXPECT_EQ(table_of_collector(), std::string(RDB_ROUTING_USAGE_SUMMARY_TABLE_NAME) + "\n" +
                                        RDB_TBLHDR_ROUTING_RESOURCE_TYPE + " | " + RDB_USAGE +
                                        "\n"
                                        "C4 interconnects | 2 / 100 ( 2 % )\n" +
                                        RDB_DIRECT_LINK +
                                        "s | 1 / 20 ( 5 % )\n"
                                        "LAB lines | 2 / 20 ( 10 % )\n");
}

// The tracked driver is whichever of LEB and LAB_RE the device has. Each pass declares just one of
// them, because a device with both is an internal error.
TEST_F(RoutingUsageTest, DirectLinksAreTheLabLinesThatTheTrackedElementDrives)
{
    const DEV_ELEMENT_ENUM drivers[] = {DEV_ELEMENT_LEB, DEV_ELEMENT_LAB_RE};
    for (DEV_ELEMENT_ENUM driver : drivers)
    {
        SCOPED_TRACE(driver);
        // Without the reset the first pass would leave LEB on the device when LAB_RE is declared.
        // The family has to be declared again afterwards; m_device_info keeps what the constructor
        // gave it.
        host_reset();
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        routing_element(DEV_ELEMENT_LAB_LINE, "LAB line", 4);
        m_design.element(driver, 3);
        node(1, driver);
        node(2, DEV_ELEMENT_LAB_LINE);
        m_design.re_source(2, 1);
        // This LAB line has no source. It counts as a used LAB line, giving 2 of 4, but not as a
        // direct link, which stays at 1 of 4.
        node(3, DEV_ELEMENT_LAB_LINE);

        EXPECT_EQ(table_of_collector(), std::string(RDB_ROUTING_USAGE_SUMMARY_TABLE_NAME) + "\n" +
                                            RDB_TBLHDR_ROUTING_RESOURCE_TYPE + " | " + RDB_USAGE +
                                            "\n" + RDB_DIRECT_LINK +
                                            "s | 1 / 4 ( 25 % )\n"
                                            "LAB lines | 2 / 4 ( 50 % )\n");
    }
}

// Sorting by label must be stable. Buses moves ahead of both Wires rows, while element 110 with 1
// of 5 stays before 112 with 0 of 6. Equal labels are not merged into one row either.
TEST_F(RoutingUsageTest, RowsWithTheSameLabelKeepTheOrderOfTheDevicesElementList)
{
    routing_element(110, "Wire", 5);
    routing_element(111, "Bus", 7);
    routing_element(112, "Wire", 6);
    node(1, 110);

    EXPECT_EQ(table_of_collector(), std::string(RDB_ROUTING_USAGE_SUMMARY_TABLE_NAME) + "\n" +
                                        RDB_TBLHDR_ROUTING_RESOURCE_TYPE + " | " + RDB_USAGE +
                                        "\n"
                                        "Buses | 0 / 7 ( 0 % )\n"
                                        "Wires | 1 / 5 ( 20 % )\n"
                                        "Wires | 0 / 6 ( 0 % )\n");
}

TEST_F(RoutingUsageTest, NoTableWithoutRoutingDataOrTheDiesRoutingView)
{
    struct CASE
    {
        const char *name;
        std::function<void(DESIGN_BUILDER &)> setup;
    };
    // Each setup takes away one thing the table needs. In the third case the die information is
    // removed first and then created again with false, so that a die exists but lacks the view.
    const CASE cases[] = {
        {"no routing information", [](DESIGN_BUILDER &) {}},
        {"no die information",
         [](DESIGN_BUILDER &design) {
             design.routed();
             design.device().remove_die_info();
         }},
        {"a die without the die-database view",
         [](DESIGN_BUILDER &design) {
             design.device().remove_die_info();
             design.die_info(false);
             design.routed();
         }},
        {"no current device",
         [](DESIGN_BUILDER &design) {
             design.routed();
             design.no_current_device();
         }},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        host_reset();
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        routing_element(C4, "C4 interconnect", 100);
        test.setup(m_design);

        // The empty text means that no internal error was raised: these designs must end quietly
        // with a null table. The inner check runs within the capture, so both results are tested
        // by one call.
        EXPECT_EQ(internal_error_text([&] { EXPECT_EQ(table_of_collector(), "no table"); }), "");
    }
}

TEST_F(RoutingUsageTest, InconsistentDirectLinkElementsStop)
{
    struct CASE
    {
        const char *name;
        int lab_re_count;
        int lab_line_count; // -1: no LAB line element
        const char *expected;
    };
    // Each case gets past the checks of the cases before it. A LAB_RE count of 0 avoids the clash
    // with LEB, and then -1 leaves the LAB line element undeclared while 0 declares it with no
    // lines.
    const CASE cases[] = {
        {"LEB and LAB_RE", 2, 4, "Not expecting LEB & LAB_RE to exist simultaneously"},
        {"no LAB line element", 0, -1, "lab_line_desc != 0"},
        {"no LAB lines",  0, 0,
         "lab_line_desc->get_int_data( DEV_ELEMENT_DESC_INT_TOTAL_COUNT ) >= 1"},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        host_reset();
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.routed();
        m_design.die_info();
        m_design.element(DEV_ELEMENT_LEB, 3);
        m_design.element(DEV_ELEMENT_LAB_RE, test.lab_re_count);
        if (test.lab_line_count >= 0)
            m_design.element(DEV_ELEMENT_LAB_LINE, test.lab_line_count);
        // The collector is built outside the capture, so an error raised while building it cannot
        // pass for the one expected from the table.
        std::unique_ptr<RPT_COLLECTOR> collector = make_collector();

        EXPECT_EQ(internal_error_text([&] {
                      std::unique_ptr<RDB_TABLE_OBJECT> table(
                          collector->collect_routing_usage_summary_table());
                  }),
                  test.expected);
    }
}

TEST_F(RoutingUsageTest, TheCountingFunctionsCheckWhatTheyAreGiven)
{
    const DMSK_ROUTE_INFO route_info;
    const CDB_RE_NETLIST re_netlist;
    const ZGL::FOREST<int, int> re_network;
    // One tracked pair means that the tracked counters must have exactly one entry. The "tracked
    // counters" case passes 0 entries to break that rule.
    const std::vector<RPT_TRACKED_CONNECTION> one_pair = {{DEV_ELEMENT_LEB, DEV_ELEMENT_LAB_LINE}};
    struct CASE
    {
        const char *name;
        size_t resource_count_size;
        size_t tracked_count_size;
        bool netlist;
        bool route;
        const char *expected;
    };
    // A null expected text marks the one case where the two functions report different conditions,
    // re_netlist or re_network. An empty text means that empty data is accepted without an error.
    const CASE cases[] = {
        {"resource counts", 10, 1, true, true,
         "resource_counts.size() == static_cast<size_t>(DEV_ELEMENT_MAX)"},
        {"tracked counters", DEV_ELEMENT_MAX, 0, true, true,
         "tracked_conn_counts.size() == tracked_connections.size()"},
        {"no routing data", DEV_ELEMENT_MAX, 1, false, true, nullptr},
        {"no route information", DEV_ELEMENT_MAX, 1, true, false, "dmsk_route_info != 0"},
        {"all given", DEV_ELEMENT_MAX, 1, true, true, ""},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        std::vector<uint32_t> resource_counts(test.resource_count_size, 0);
        std::vector<uint32_t> tracked(test.tracked_count_size, 0);
        const DMSK_ROUTE_INFO *route = test.route ? &route_info : nullptr;
        EXPECT_EQ(internal_error_text([&] {
                      count_routing_elements_in_netlist(resource_counts, tracked, one_pair,
                                                        test.netlist ? &re_netlist : nullptr,
                                                        route);
                  }),
                  test.expected ? test.expected : "re_netlist != 0");
        EXPECT_EQ(internal_error_text([&] {
                      count_routing_elements_in_network(resource_counts, tracked, one_pair,
                                                        test.netlist ? &re_network : nullptr,
                                                        route);
                  }),
                  test.expected ? test.expected : "re_network != 0");
    }
    // All three arguments share one condition, so the text is the same whichever of them is null.
    EXPECT_EQ(internal_error_text(
                  [] { update_routing_usage_row_from_placement(nullptr, nullptr, nullptr); }),
              "table != 0 && dev_device != 0 && atom_netlist != 0");
}
