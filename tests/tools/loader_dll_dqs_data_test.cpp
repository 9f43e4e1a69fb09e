// Tests of the design file's data for the DLL, DQS and clock delay control
// panels: the routing links (a node's source, an atom's routing element, an
// output term's routing node) reach the host wherever the members stand in
// the file, and what those panels could not show is refused with its place.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/design_builder.h"
#include "tests/support/design_load_error.h"

namespace
{
const char *const LABEL = "dll.json";

// A device with die information, which the DLL and DQS Summaries need.
const std::string DEVICE_WITH_DIE =
    R"("device": {"base_family": 8, "die": {"locations": [{"location": 5, "items": {"13": 1}}]}})";

TEST(LoaderDllDqsData, RoutingLinksReachTheHostWhereverTheyStand)
{
    // The atoms name nodes that come after them, node 11 a source after it,
    // and an output its routing node before its port and index.
    const std::string text =
        design_document(R"("atoms": [{"id": 1, "type": 11, "routing_element": 10,
                   "outputs": [{"port": 1}, {"re_node": 12, "port": 9, "index": 2}]},
                  {"id": 2, "type": 1, "outputs": [{"re_node": 10, "port": 9}]}],
        "routing": {"nodes": [{"global_id": 10}, {"global_id": 11, "source": 12},
                              {"global_id": 12, "re_type": 304, "source": 10}]})");
    DESIGN_BUILDER builder;
    load_design_text(text, LABEL, builder);
    const CDB_RE_NETLIST *routing = builder.chip().get_re_netlist();
    const CDB_RE_NODE *n10 = routing->find_node(10);
    const CDB_RE_NODE *n11 = routing->find_node(11);
    const CDB_RE_NODE *n12 = routing->find_node(12);
    ASSERT_TRUE(n10 && n11 && n12);
    EXPECT_EQ(n12->get_re_type(), 304);
    EXPECT_EQ(n12->get_source(), n10);
    EXPECT_EQ(n11->get_source(), n12);
    EXPECT_EQ(n10->get_source(), nullptr);
    ASSERT_EQ(n12->get_fanout().size(), 1u);
    EXPECT_EQ(n12->get_fanout().front(), n11);

    const CDB_ATOM_NODE *atom = builder.netlist().find_atom(1);
    ASSERT_NE(atom, nullptr);
    EXPECT_EQ(atom->get_routing_element(), n10);
    EXPECT_EQ(atom->get_output_term_by_type(9, 2)->get_equivalent_re_oterm(), n12);
    EXPECT_EQ(atom->get_output_term_by_type(1, 0)->get_equivalent_re_oterm(), nullptr);
    EXPECT_EQ(builder.netlist().find_atom(2)->get_routing_element(), nullptr);
    EXPECT_EQ(
        builder.netlist().find_atom(2)->get_output_term_by_type(9, 0)->get_equivalent_re_oterm(),
        n10);
}

struct BAD_DLL_DATA
{
    const char *name;
    std::string text;
    const char *path;
    const char *message; // a fragment of the message
};

std::vector<BAD_DLL_DATA> bad_dll_data()
{
    return {
        // Routing links name nodes of routing.nodes.
        {"NodeSourceUnknown",
         design_document(
             R"("routing": {"nodes": [{"global_id": 1}, {"global_id": 2, "source": 99}]})"),
         "/routing/nodes/1/source", "no routing node with global id 99"},
        {"NodeSourceNotANumber",
         design_document(R"("routing": {"nodes": [{"global_id": 2, "source": "1"}]})"),
         "/routing/nodes/0/source", "expected an integer, found a text"},
        {"RoutingElementUnknown",
         design_document(R"("atoms": [{"id": 1, "type": 11, "routing_element": 7}])"),
         "/atoms/0/routing_element", "no routing node with global id 7"},
        {"OutputRoutingNodeUnknown", design_document(R"("routing": {"nodes": [{"global_id": 1}]},
             "atoms": [{"id": 1, "type": 11, "outputs": [{"port": 1}, {"port": 9, "re_node": 2}]}])"),
         "/atoms/0/outputs/1/re_node", "no routing node with global id 2"},

        // The DLL Summary writes phase shifts 0, 1 and 2 only.
        {"DllPhaseShiftOf3",
         design_document(DEVICE_WITH_DIE + R"(, "atoms": [{"id": 1, "type": 303, "kinds": ["dll"],
             "attributes": {"enum": {"CGA_ENUM_PHASE_SHIFT": 3}}}])"),
         "/atoms/0/attributes/enum/CGA_ENUM_PHASE_SHIFT",
         "a DLL phase shift of 3 is out of range (0 to 2)"},
        {"DllPhaseShiftOfMinus1ByNumber",
         design_document(DEVICE_WITH_DIE + R"(, "atoms": [{"id": 1, "type": 999, "kinds": ["dll"],
             "attributes": {"enum": {"43": -1}}}])"),
         "/atoms/0/attributes/enum/43", "a DLL phase shift of -1 is out of range (0 to 2)"},

        // The summaries place their DLLs and DQS pins on the die.
        {"DllWithoutDie", design_document(R"("atoms": [{"id": 1, "type": 303, "kinds": ["dll"]}])"),
         "/atoms/0", "a DLL of type 303 needs the device's die information (device.die)"},
        {"DllOfAHeaderTypeWithoutDevice",
         design_document(R"("device": null, "compilation": {"base_family": 8},
             "atoms": [{"id": 4, "type": 1}, {"id": 1, "type": 341}])"),
         "/atoms/1", "a DLL of type 341 needs the device's die information (device.die)"},
        {"DqsPinWithoutDie", design_document(R"("device": {"base_family": 8},
             "atoms": [{"id": 1, "type": 11, "kinds": ["pin"], "facts": {"dqs": 1}}])"),
         "/atoms/0", "a DQS pin (fact dqs) needs the device's die information (device.die)"},

        // Lock cycles are known for the five header types, or with low jitter.
        {"DllOfAnotherTypeWithoutJitterReduction",
         design_document(DEVICE_WITH_DIE + R"(, "atoms": [{"id": 1, "type": 26, "kinds": ["dll"]},
             {"id": 2, "type": 999, "kinds": ["dll"],
              "attributes": {"bool": {"CGA_BOOL_JITTER_REDUCTION": false}}}])"),
         "/atoms/1",
         "a DLL of type 999 needs jitter reduction on (bool attribute 91): the DLL Summary "
         "knows the lock cycles of other DLLs only for types 303, 26, 205, 386 and 341"},

        // A DQS pin's DLL is a DLL.
        {"DqsDllNotADll",
         design_document(DEVICE_WITH_DIE + R"(, "atoms": [{"id": 1, "type": 11, "kinds": ["pin"],
             "facts": {"dqs": 1, "dqs_dll": 2}, "inputs": [{"port": 269}]},
             {"id": 2, "type": 303}])"),
         "/atoms/0/facts/dqs_dll", "atom 2 is not a DLL (kind dll)"},

        // A clock delay control block is driven by a pin, and both are named.
        {"ClockDelayControlWithoutClockInput",
         design_document(
             R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc"}])"),
         "/atoms/0",
         "a clock delay control block needs its clock input (port 7, index 0) driven by a pin "
         "(kind pin), not tied"},
        {"ClockDelayControlClockTied",
         design_document(
             R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc",
             "inputs": [{"port": 7, "tie": "vcc"}]}])"),
         "/atoms/0", "driven by a pin (kind pin), not tied"},
        {"ClockDelayControlClockConnectedButUndriven",
         design_document(
             R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc",
             "inputs": [{"port": 7, "connected": true}]}])"),
         "/atoms/0", "driven by a pin (kind pin), not tied"},
        {"ClockDelayControlDrivenAndTied",
         design_document(
             R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc",
             "inputs": [{"port": 7, "tie": "gnd"}]},
             {"id": 2, "type": 9005, "kinds": ["pin"], "outputs": [{"port": 9, "name": "clk"}]}],
             "connections": [{"from": [2, 9, 0], "to": [1, 7, 0]}])"),
         "/atoms/0", "driven by a pin (kind pin), not tied"},
        {"ClockDelayControlDrivenByNoPin",
         design_document(
             R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc"},
             {"id": 2, "type": 9001, "name": "lc", "outputs": [{"port": 9, "name": "lc"}]}],
             "connections": [{"from": [2, 9, 0], "to": [1, 7, 0]}])"),
         "/atoms/0", "driven by a pin (kind pin), not tied"},
        {"ClockDelayControlWithoutName",
         design_document(R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"],
             "outputs": [{"port": 1}]},
             {"id": 2, "type": 9005, "kinds": ["pin"], "outputs": [{"port": 9, "name": "clk"}]}],
             "connections": [{"from": [2, 9, 0], "to": [1, 7, 0]}])"),
         "/atoms/0",
         "a clock delay control block needs an instance name: its preferred output term's, or "
         "its own when it has no output term"},
        {"ClockDelayControlPinWithoutName",
         design_document(
             R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc"},
             {"id": 2, "type": 9005, "kinds": ["pin"], "name": "clk~pad",
              "outputs": [{"port": 9}]}],
             "connections": [{"from": [2, 9, 0], "to": [1, 7, 0]}])"),
         "/atoms/0",
         "the pin (atom 2) that drives a clock delay control block needs an instance name"},
    };
}

TEST(LoaderDllDqsData, BadValuesAreRefusedWithTheirPlace)
{
    for (const BAD_DLL_DATA &bad : bad_dll_data())
    {
        SCOPED_TRACE(bad.name);
        const std::optional<DESIGN_LOAD_ERROR> error = design_load_error(bad.text, LABEL);
        if (!error)
        {
            ADD_FAILURE() << "loaded";
            continue;
        }
        EXPECT_EQ(error->get_path(), bad.path) << error->what();
        EXPECT_NE(error->get_message().find(bad.message), std::string::npos) << error->what();
    }
}

// Next to each refusal, the nearest design the panels can show still loads.
TEST(LoaderDllDqsData, DesignsThePanelsCanShowLoad)
{
    const std::vector<std::string> designs = {
        // Phase shifts 0 to 2, and any value on an atom that is no DLL.
        design_document(DEVICE_WITH_DIE + R"(, "atoms": [
            {"id": 1, "type": 303, "kinds": ["dll"], "attributes": {"enum": {"43": 0}}},
            {"id": 2, "type": 303, "kinds": ["dll"], "attributes": {"enum": {"43": 2}}},
            {"id": 3, "type": 40, "attributes": {"enum": {"43": 7}}}])"),
        // A DLL of another type: with low jitter, or without a DLL of the
        // header types (no computed table), also without a die.
        design_document(DEVICE_WITH_DIE + R"(, "atoms": [{"id": 1, "type": 26, "kinds": ["dll"]},
            {"id": 2, "type": 999, "kinds": ["dll"],
             "attributes": {"bool": {"CGA_BOOL_JITTER_REDUCTION": true}}}])"),
        design_document(R"("atoms": [{"id": 2, "type": 999, "kinds": ["dll"]}])"),
        // A DQS pin's DLL fact naming no atom: the pin shows no DLL.
        design_document(DEVICE_WITH_DIE + R"(, "atoms": [{"id": 1, "type": 11, "kinds": ["pin"],
            "facts": {"dqs": 1, "dqs_dll": 9}}])"),
        // A block without output terms goes by its own name; the pin by its
        // preferred output term's.
        design_document(
            R"("atoms": [{"id": 1, "type": 480, "kinds": ["clk_delay_ctrl"], "name": "cdc"},
            {"id": 2, "type": 9005, "kinds": ["pin"],
             "outputs": [{"port": 1}, {"port": 9, "name": "clk", "preferred": true}]}],
            "connections": [{"from": [2, 9, 0], "to": [1, 7, 0]}])"),
    };
    for (size_t i = 0; i < designs.size(); ++i)
    {
        SCOPED_TRACE(i);
        DESIGN_BUILDER builder;
        EXPECT_NO_THROW(load_design_text(designs[i], LABEL, builder));
    }
}
} // namespace
