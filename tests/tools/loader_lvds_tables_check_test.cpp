// Tests of what the loader refuses for the LVDS receiver, receiver DPA and
// transmitter tables: the atoms whose rows would stop the tables are refused
// at load with their place, on a device with the tables' layouts; the
// nearest designs that load are served by the three tables.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/design_builder.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/design_load_error.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/sample_design.h"

namespace
{
const char *const LABEL = "lvds.json";

// The second-layout sample (a Corvane V design, base and internal family 8)
// with a change. Its atoms, by position: 4 the receiver pin's input buffer
// (atom 5), 5 the transmitter pin's output buffer (atom 6), 8 the output
// counter (atom 22), 9 the LVDS clock (atom 23), 10 the DPA output (atom 24),
// 13 receiver rx0 (atom 40), 14 the DPA receiver rx1 (atom 41), 15 the
// transmitter tx0 (atom 42). Connections: 3 counter to LVDS clock, 4
// fractional PLL to DPA output, 9 pin to rx1, 10 DPA output to rx1, 13 tx0
// to its output buffer.
nlohmann::json sample()
{
    return sample_design("lvds_tables_second_layout");
}

std::string sample_with(const std::function<void(nlohmann::json &)> &change)
{
    return sample_design_with("lvds_tables_second_layout", change);
}

// The sample's device (families, part, chip) with these atoms and
// connections instead of its own.
std::string device_with(const char *atoms, const char *connections = "[]")
{
    nlohmann::json design = sample();
    design["atoms"] = nlohmann::json::parse(atoms);
    design["connections"] = nlohmann::json::parse(connections);
    return design.dump();
}

// The same design on base and internal family 14, which has no LVDS layout.
std::string without_layout(const std::string &text)
{
    nlohmann::json design = nlohmann::json::parse(text);
    design["families"][0]["family"] = 14;
    design["parts"][0]["family"] = 14;
    design["device"]["base_family"] = 14;
    return design.dump();
}

void redirect(nlohmann::json &design, int connection, int port)
{
    design["connections"][connection]["to"][1] = port;
}

// An I/O SERDES receiver (FIFO mode 3) of the receiver table with its data
// width, but without the output-clock use that the transmitter table reads.
const char *const IO_SERDES_RX = R"([{"id": 1, "type": 700, "kinds": ["io_serdes"],
    "attributes": {"enum": {"CGA_ENUM_A_RB_FIFO_MODE": 3},
                   "uint": {"CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH": 8}}}])";

// An I/O SERDES DPA receiver (mode 4) with its width, clocked through an
// LVDS clock tree (type 708) by IOPLL 3 (of a type without a PLL summary
// section) through the output given.
std::string io_serdes_dpa_through_a_tree(const char *iopll_output)
{
    return device_with(
        (std::string(R"([{"id": 1, "type": 701, "kinds": ["io_serdes_dpa"],
            "attributes": {"enum": {"CGA_ENUM_IO_SERDES_DPA_MODE": 4},
                           "uint": {"CGA_UINT_DATA_WIDTH": 8}}},
           {"id": 2, "type": 708}, {"id": 3, "type": 9300, "kinds": ["iopll"], "outputs": [)") +
         iopll_output + "]}]")
            .c_str(),
        R"([{"from": [3, 4538, 0], "to": [2, 8706, 0]}, {"from": [2, 1, 0], "to": [1, 8695, 0]}])");
}

struct BAD_ATOMS
{
    const char *name;
    std::string text;
    const char *path;
    const char *message; // the message before " for the LVDS tables"
};

std::vector<BAD_ATOMS> bad_atoms()
{
    return {
        // The pin paths.
        {"ReceiverPinBufferWithoutItsPad",
         sample_with([](nlohmann::json &d) { d["atoms"][4].erase("facts"); }), "/atoms/13",
         "the I/O buffer (atom 5) on the pin path needs its pad (fact io_pad)"},
        // The fuzzer's first finding here: a receiver fed by a buffer alone.
        {"ReceiverFedByABufferWithoutItsPad",
         device_with(R"([{"id": 5, "type": 9100, "kinds": ["io_ibuf"]}, {"id": 40, "type": 223}])",
                     R"([{"from": [5, 9, 0], "to": [40, 19, 0]}])"),
         "/atoms/1", "the I/O buffer (atom 5) on the pin path needs its pad (fact io_pad)"},
        {"ReceiverPinInputWithoutDriverOrTie",
         sample_with(
             [](nlohmann::json &d)
             {
                 redirect(d, 9, 18);
                 d["atoms"][14]["inputs"].push_back({{"port", 19}, {"connected", true}});
             }),
         "/atoms/14", "the receiver input (port 19, index 0) of atom 41 needs a driver or a tie"},
        {"TransmitterWithoutItsDataOutput",
         sample_with(
             [](nlohmann::json &d)
             {
                 d["atoms"][15]["outputs"][0]["port"] = 5;
                 d["connections"][13]["from"][1] = 5;
             }),
         "/atoms/15", "the transmitter atom 42 needs its data output (port 3, index 0)"},
        {"TransmitterPinBufferWithoutItsPad",
         sample_with([](nlohmann::json &d) { d["atoms"][5].erase("facts"); }), "/atoms/15",
         "the I/O buffer (atom 6) on the pin path needs its pad (fact io_pad)"},
        // The clock of the data-rate and PLL cells.
        {"LvdsClockWithoutItsCounter", sample_with([](nlohmann::json &d) { redirect(d, 3, 3310); }),
         "/atoms/13",
         "the PLL LVDS output (atom 23) needs its output counter (input 3309 driven by output "
         "port 4424)"},
        {"CounterOfAnotherType",
         sample_with([](nlohmann::json &d) { d["atoms"][8]["type"] = 778; }), "/atoms/13",
         "the output counter (atom 22) of the PLL LVDS output (atom 23) needs type 777, 560 or "
         "619, found type 778"},
        {"CounterWithoutAFractionalPll",
         sample_with([](nlohmann::json &d)
                     { d["atoms"][8]["attributes"]["enum"]["CGA_ENUM_PLL_C_CNT_FPLL_SRC"] = 2; }),
         "/atoms/13",
         "the output counter (atom 22) needs its fractional PLL (input 6983 or 6984, as "
         "attribute 5023 chooses, driven by output port 4347)"},
        {"DpaReceiverWithoutItsDpaOutput",
         sample_with([](nlohmann::json &d) { redirect(d, 10, 228); }), "/atoms/14",
         "atom 41, clocked through its DPA path, needs its PLL DPA output (input 227 driven by "
         "output port 7898)"},
        {"DpaOutputOfAnotherType",
         sample_with([](nlohmann::json &d) { d["atoms"][10]["type"] = 775; }), "/atoms/14",
         "the PLL DPA output (atom 24) of atom 41 needs type 774 or 557, found type 775"},
        {"DpaOutputWithoutItsFractionalPll",
         sample_with([](nlohmann::json &d) { redirect(d, 4, 6971); }), "/atoms/14",
         "the PLL DPA output (atom 24) needs its fractional PLL (input 6970 driven by output "
         "port 4347)"},
        {"ClockTreeFedByAnIopllOutputWithoutItsIndex",
         io_serdes_dpa_through_a_tree(R"({"port": 4538})"), "/atoms/0",
         "the IOPLL output that feeds the LVDS clock tree (atom 3, output port 4538, literal "
         "index 65535) needs port 4538 with literal index 0 to 8 or port 9471 with 0 or 1"},
        {"DpaClockedSerdesBehindAnotherAtom",
         device_with(R"([{"id": 1, "type": 701, "kinds": ["io_serdes_dpa"],
             "attributes": {"enum": {"CGA_ENUM_IO_SERDES_DPA_MODE": 3},
                            "uint": {"CGA_UINT_DATA_WIDTH": 8}}},
             {"id": 2, "type": 738, "kinds": ["pll"], "outputs": [{"port": 4347}]}])",
                     R"([{"from": [2, 4347, 0], "to": [1, 8692, 0]}])"),
         "/atoms/0",
         "atom 1, clocked through its DPA path, needs an IOPLL (kind iopll) behind input 8692, "
         "found atom 2"},
        // The attributes the rows assert.
        {"IoSerdesWithoutItsFifoMode",
         device_with(R"([{"id": 1, "type": 700, "kinds": ["io_serdes"]}])"), "/atoms/0",
         "an I/O SERDES (kind io_serdes) needs its FIFO mode (CGA_ENUM_A_RB_FIFO_MODE)"},
        {"IoSerdesReceiverWithoutItsWidth",
         device_with(R"([{"id": 1, "type": 700, "kinds": ["io_serdes"],
             "attributes": {"enum": {"CGA_ENUM_A_RB_FIFO_MODE": 3}}}])"),
         "/atoms/0",
         "an I/O SERDES (kind io_serdes) with a row needs its data width "
         "(CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH)"},
        // The transmitter table reads the output-clock use of every I/O
        // SERDES, with a row or not.
        {"IoSerdesWithoutItsOutputClockUse", device_with(IO_SERDES_RX), "/atoms/0",
         "an I/O SERDES (kind io_serdes) needs its transmitter output-clock use "
         "(CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK)"},
        {"IoSerdesDpaWithoutItsMode",
         device_with(R"([{"id": 1, "type": 701, "kinds": ["io_serdes_dpa"]}])"), "/atoms/0",
         "an I/O SERDES DPA (kind io_serdes_dpa) needs its DPA mode "
         "(CGA_ENUM_IO_SERDES_DPA_MODE)"},
        {"IoSerdesDpaWithoutItsWidth",
         device_with(R"([{"id": 1, "type": 701, "kinds": ["io_serdes_dpa"],
             "attributes": {"enum": {"CGA_ENUM_IO_SERDES_DPA_MODE": 0}}}])"),
         "/atoms/0",
         "an I/O SERDES DPA (kind io_serdes_dpa) with a row needs its data width "
         "(CGA_UINT_DATA_WIDTH)"},
        // The channel of an I/O SERDES receiver's row is its partner.
        {"PartnerWithoutItsDpaMode",
         device_with(R"([{"id": 1, "type": 700, "kinds": ["io_serdes"],
             "attributes": {"enum": {"CGA_ENUM_A_RB_FIFO_MODE": 3},
                            "uint": {"CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH": 8}}},
             {"id": 2, "type": 700, "kinds": ["io_serdes", "io_serdes_dpa"],
              "attributes": {"enum": {"CGA_ENUM_A_RB_FIFO_MODE": 2}},
              "outputs": [{"port": 7834}]}])",
                     R"([{"from": [2, 7834, 0], "to": [1, 6880, 0]}])"),
         "/atoms/0",
         "the I/O SERDES DPA (atom 2, kind io_serdes_dpa) of the row needs its DPA mode "
         "(CGA_ENUM_IO_SERDES_DPA_MODE)"},
    };
}

TEST(LoaderLvdsTables, RefusesAtomsThatWouldStopTheTables)
{
    for (const BAD_ATOMS &c : bad_atoms())
    {
        SCOPED_TRACE(c.name);
        const std::optional<DESIGN_LOAD_ERROR> error = design_load_error(c.text, LABEL);
        if (!error)
        {
            ADD_FAILURE() << "loaded";
            continue;
        }
        EXPECT_EQ(error->get_path(), c.path) << error->what();
        EXPECT_EQ(error->get_message(), std::string(c.message) + " for the LVDS tables")
            << error->what();
    }
}

// The designs nearest to the refused ones load, and the three tables serve
// them: the same breaks on a device without an LVDS layout (each table ends
// at its first row, before the I/O SERDES atoms), tied or absent inputs,
// attributes that only rows read on atoms without a row, a DPA receiver with
// a clock of its own, IOPLL outputs at the largest index.
TEST(LoaderLvdsTables, AcceptsWhatTheTablesServe)
{
    const std::string broken = sample_with(
        [](nlohmann::json &d)
        {
            d["atoms"][4].erase("facts");
            d["atoms"][5].erase("facts");
            redirect(d, 3, 3310);
            redirect(d, 10, 228);
            d["atoms"].push_back({{"id", 50}, {"type", 700}, {"kinds", {"io_serdes"}}});
            d["atoms"].push_back({{"id", 51}, {"type", 701}, {"kinds", {"io_serdes_dpa"}}});
        });
    const std::vector<std::pair<const char *, std::string>> designs = {
        {"WithoutLayout", without_layout(broken)},
        {"TiedReceiverInput",
         sample_with(
             [](nlohmann::json &d)
             {
                 redirect(d, 9, 18);
                 d["atoms"][14]["inputs"].push_back({{"port", 19}, {"tie", "gnd"}});
             })},
        {"DpaReceiverWithAClock",
         sample_with(
             [](nlohmann::json &d)
             {
                 redirect(d, 10, 228);
                 d["connections"].push_back({{"from", {23, 7, 0}}, {"to", {41, 33, 0}}});
             })},
        {"IoSerdesWithoutRows", device_with(R"([{"id": 1, "type": 700, "kinds": ["io_serdes"],
             "attributes": {"enum": {"CGA_ENUM_A_RB_FIFO_MODE": 2},
                            "bool": {"CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK": false}}},
             {"id": 2, "type": 701, "kinds": ["io_serdes_dpa"],
              "attributes": {"enum": {"CGA_ENUM_IO_SERDES_DPA_MODE": 2}}}])")},
        {"IoSerdesReceiverWithItsAttributes",
         device_with(R"([{"id": 1, "type": 700, "kinds": ["io_serdes"],
             "attributes": {"enum": {"CGA_ENUM_A_RB_FIFO_MODE": 3},
                            "uint": {"CGA_UINT_IR_FIFO_USERDES_A_RB_DATA_WIDTH": 8},
                            "bool": {"CGA_BOOL_IR_FIFO_USERDES_A_RB_TX_OUTCLK": false}}}])")},
        {"ClockTreeFedByIopllOutput8",
         io_serdes_dpa_through_a_tree(R"({"port": 4538, "literal_index": 8})")},
    };
    for (const auto &design : designs)
    {
        SCOPED_TRACE(design.first);
        DESIGN_BUILDER builder;
        ASSERT_NO_THROW(load_design_text(design.second, LABEL, builder));
        for (const RPT_COLLECTOR_PANEL_ENUM panel :
             {RPT_PANEL_LVDS_RX, RPT_PANEL_LVDS_RX_DPA, RPT_PANEL_LVDS_TX})
            EXPECT_EQ(internal_error_text([&] { collected_panel_text(builder, panel); }), "")
                << panel;
    }
}
} // namespace
