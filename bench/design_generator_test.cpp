// Tests of the synthetic design generator: the mix adds up, the text depends
// only on the options, the netlist is well formed (every link between existing
// atoms, from an earlier atom, one source per input), the periphery blocks are
// linked as the clock and memory-interface panels read them, the design loads
// and a standard run on it fills those panels.
#include "bench/design_generator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

using namespace GEN_DESIGN;

static std::string generate(uint32_t atoms, uint32_t seed = 1)
{
    GENERATOR_OPTIONS options;
    options.atom_count = atoms;
    options.seed = seed;
    return generate_design_json(options);
}

TEST(GeneratorMix, AddsUpToTheAtomCount)
{
    std::vector<uint32_t> counts = {MIN_ATOMS, 25,    99,     1000,    2000,
                                    12345,     99999, 100000, 1000000, 3000001};
    for (uint32_t atoms = MIN_ATOMS; atoms < 600; ++atoms)
        counts.push_back(atoms);
    for (uint32_t atoms : counts)
    {
        GENERATOR_MIX mix = generator_mix(atoms);
        EXPECT_EQ(mix.total(), atoms);
        EXPECT_GE(mix.hubs, 1u) << atoms;
        EXPECT_LE(mix.hubs, mix.logic_cells) << atoms;
        EXPECT_GE(mix.data_pins, 4u) << atoms;
        EXPECT_EQ(mix.clock_pins, mix.plls + 1) << atoms;
        EXPECT_GT(mix.logic_cells, mix.registers) << atoms;
    }
}

// The periphery grows with the design and stops at what a large device has.
TEST(GeneratorMix, PeripheryScalesWithTheAtomCountUpToItsCaps)
{
    struct CASE
    {
        uint32_t atoms, receivers, transmitters, dlls, clock_delay_ctrls, gxb_channels;
    };
    const CASE cases[] = {
        {MIN_ATOMS, 2, 1, 1, 1, 2},  {10000, 2, 1, 1, 1, 2},      {100000, 6, 3, 1, 1, 4},
        {399999, 17, 8, 1, 2, 11},   {1000000, 42, 21, 3, 6, 27}, {1150000, 48, 24, 3, 6, 30},
        {3000001, 48, 24, 4, 8, 48},
    };
    for (const CASE &c : cases)
    {
        GENERATOR_MIX mix = generator_mix(c.atoms);
        EXPECT_EQ(mix.lvds_receivers, c.receivers) << c.atoms;
        EXPECT_EQ(mix.lvds_transmitters, c.transmitters) << c.atoms;
        EXPECT_EQ(mix.dlls, c.dlls) << c.atoms;
        EXPECT_EQ(mix.clock_delay_ctrls, c.clock_delay_ctrls) << c.atoms;
        EXPECT_EQ(mix.gxb_channels, c.gxb_channels) << c.atoms;
        EXPECT_EQ(mix.total(), c.atoms);
    }
}

TEST(GeneratorMix, RejectsCountsOutOfRange)
{
    EXPECT_THROW(generator_mix(MIN_ATOMS - 1), std::invalid_argument);
    EXPECT_THROW(generator_mix(MAX_ATOMS + 1), std::invalid_argument);
    EXPECT_THROW(generate(0), std::invalid_argument);
}

// 3000 atoms have every kind of atom, a receiver with DPA among them.
TEST(DesignGenerator, SameOptionsGiveTheSameText)
{
    std::string first = generate(3000, 42);
    EXPECT_EQ(first, generate(3000, 42));

    std::ostringstream streamed;
    GENERATOR_OPTIONS options;
    options.atom_count = 3000;
    options.seed = 42;
    write_design_json(options, streamed);
    EXPECT_EQ(first, streamed.str());
}

TEST(DesignGenerator, SeedChangesTheNetlist)
{
    nlohmann::json first = nlohmann::json::parse(generate(3000, 1));
    nlohmann::json second = nlohmann::json::parse(generate(3000, 2));
    EXPECT_EQ(first["atoms"].size(), second["atoms"].size());
    EXPECT_NE(first["connections"], second["connections"]);
}

TEST(DesignGenerator, RejectsRevisionThatIsNotAPlainName)
{
    GENERATOR_OPTIONS options;
    options.atom_count = 100;
    for (const char *revision : {"", "a/b", "..", "with space", "quote\""})
    {
        options.revision = revision;
        EXPECT_THROW(generate_design_json(options), std::invalid_argument) << revision;
    }
    options.revision = "rev_1.0-a";
    EXPECT_NO_THROW(generate_design_json(options));
}

// The netlist's shape, checked on the JSON itself.
class GeneratedNetlist : public ::testing::TestWithParam<uint32_t>
{
protected:
    void SetUp() override
    {
        m_design = nlohmann::json::parse(generate(GetParam(), 5));
        for (const nlohmann::json &atom : m_design["atoms"])
        {
            uint32_t id = atom["id"];
            EXPECT_TRUE(m_atoms.emplace(id, &atom).second) << "duplicate atom id " << id;
        }
    }

    const nlohmann::json &atom(uint32_t id) const { return *m_atoms.at(id); }
    static bool has_kind(const nlohmann::json &atom, const char *kind)
    {
        for (const nlohmann::json &entry : atom["kinds"])
            if (entry == kind)
                return true;
        return false;
    }

    nlohmann::json m_design;
    std::map<uint32_t, const nlohmann::json *> m_atoms;
};

TEST_P(GeneratedNetlist, HasExactlyTheRequestedAtoms)
{
    uint32_t atoms = GetParam();
    ASSERT_EQ(m_design["atoms"].size(), atoms);
    EXPECT_EQ(m_atoms.begin()->first, 1u);
    EXPECT_EQ(m_atoms.rbegin()->first, atoms);

    GENERATOR_MIX mix = generator_mix(atoms);
    std::map<int, uint32_t> by_type;
    for (const nlohmann::json &entry : m_design["atoms"])
        ++by_type[entry["type"].get<int>()];
    EXPECT_EQ(by_type[ATOM_LOGIC_CELL], mix.logic_cells);
    EXPECT_EQ(by_type[ATOM_REGISTER], mix.registers);
    EXPECT_EQ(by_type[ATOM_RAM], mix.rams);
    EXPECT_EQ(by_type[ATOM_DSP], mix.dsps);
    EXPECT_EQ(by_type[ATOM_INPUT_PIN], mix.clock_pins + mix.data_pins + mix.lvds_receivers);
    EXPECT_EQ(by_type[ATOM_OUTPUT_PIN], mix.output_pins + mix.lvds_transmitters);
    EXPECT_EQ(by_type[ATOM_CLOCK_BUFFER], mix.clock_buffers);
    EXPECT_EQ(by_type[ATOM_PLL], mix.plls);
    EXPECT_EQ(by_type[ATOM_LVDS_RX], mix.lvds_receivers);
    EXPECT_EQ(by_type[ATOM_LVDS_TX], mix.lvds_transmitters);
    EXPECT_EQ(by_type[ATOM_DLL], mix.dlls);
    EXPECT_EQ(by_type[ATOM_CLK_DELAY_CTRL], mix.clock_delay_ctrls);
    EXPECT_EQ(by_type.size(), mix.gxb_atoms() > 0 ? 14u : 12u);
    // Transceiver atoms: the clock generation blocks (type 166) and the rest.
    EXPECT_EQ(by_type[166], mix.gxb_netlist_channels);
    EXPECT_EQ(by_type[166] + by_type[9300], mix.gxb_atoms());
}

// The transceiver atoms fed from outside the netlist: the receivers' serial
// data inputs, the reference clock selects and the transmitters' PCS blocks;
// the serial pins (no kinds) of the transmitters are fed by their buffers.
static bool is_transceiver_source(const nlohmann::json &atom)
{
    const nlohmann::json &kinds = atom["kinds"];
    if (atom["type"] != 9300)
        return false;
    if (kinds.empty())
        return true;
    const std::string kind = kinds[0];
    return kind == "cdr_refclk_select" || kind == "hssi_8g_tx_pcs" || kind == "hssi_10g_tx_pcs";
}

TEST_P(GeneratedNetlist, ConnectionsLinkExistingAtomsFromEarlierOnes)
{
    std::set<std::tuple<uint32_t, int, int>> driven_inputs;
    std::map<uint32_t, int> fan_in;
    for (const nlohmann::json &connection : m_design["connections"])
    {
        uint32_t from = connection["from"][0];
        uint32_t to = connection["to"][0];
        ASSERT_EQ(m_atoms.count(from), 1u) << connection.dump();
        ASSERT_EQ(m_atoms.count(to), 1u) << connection.dump();
        EXPECT_LT(from, to) << connection.dump();
        EXPECT_TRUE(driven_inputs
                        .emplace(to, connection["to"][1].get<int>(), connection["to"][2].get<int>())
                        .second)
            << "input with two sources: " << connection.dump();
        ++fan_in[to];
    }
    for (const auto &[id, entry] : m_atoms)
    {
        int type = (*entry)["type"];
        if (type == ATOM_LOGIC_CELL)
        {
            EXPECT_GE(fan_in[id], 2) << id;
            EXPECT_LE(fan_in[id], 4) << id;
        }
        else if (is_transceiver_source(*entry))
            EXPECT_LE(fan_in[id], 1) << id;
        else if (type != ATOM_INPUT_PIN)
            EXPECT_GE(fan_in[id], 1) << id;
        else
            EXPECT_EQ(fan_in[id], 0) << id;
    }
}

TEST_P(GeneratedNetlist, RegistersAreClockedThroughGlobalClockBuffers)
{
    std::map<uint32_t, uint32_t> clock_source;
    for (const nlohmann::json &connection : m_design["connections"])
        if (connection["to"][1] == IN_CLOCK)
            clock_source[connection["to"][0]] = connection["from"][0];
    for (const auto &[id, entry] : m_atoms)
    {
        if ((*entry)["type"] != ATOM_REGISTER)
            continue;
        ASSERT_EQ(clock_source.count(id), 1u) << id;
        const nlohmann::json &buffer = atom(clock_source[id]);
        EXPECT_TRUE(has_kind(buffer, "clkbuf")) << id;
        EXPECT_TRUE(buffer["outputs"][0]["global"].get<bool>());
        const nlohmann::json &clock_input = (*entry)["inputs"][0];
        EXPECT_EQ(clock_input["port"], IN_CLOCK);
        EXPECT_TRUE(clock_input.contains("global")) << id;
    }
}

TEST_P(GeneratedNetlist, ResetNetReachesEveryRegister)
{
    GENERATOR_MIX mix = generator_mix(GetParam());
    uint32_t reset = 1 + mix.clock_pins;
    uint32_t reset_fan_out = 0;
    for (const nlohmann::json &connection : m_design["connections"])
        if (connection["from"][0] == reset)
        {
            EXPECT_EQ(atom(connection["to"][0])["type"], ATOM_REGISTER);
            EXPECT_EQ(connection["to"][1], IN_CLEAR);
            ++reset_fan_out;
        }
    EXPECT_EQ(reset_fan_out, mix.registers);
}

TEST_P(GeneratedNetlist, PinsSitOnPadsOfNamedPackagePins)
{
    const nlohmann::json &device = m_design["device"];
    std::map<uint32_t, size_t> pad_by_gid;
    for (size_t pad = 0; pad < device["pads"].size(); ++pad)
        pad_by_gid[device["pads"][pad]["global_id"]] = pad;
    std::set<size_t> bonded_pads;
    std::set<std::string> names;
    for (const nlohmann::json &pin : device["package"]["pins"])
    {
        EXPECT_TRUE(names.insert(pin["name"].get<std::string>()).second) << pin.dump();
        for (size_t pad : pin["pads"])
            EXPECT_TRUE(bonded_pads.insert(pad).second) << pin.dump();
    }
    std::set<uint32_t> used_locations;
    for (const auto &[id, entry] : m_atoms)
    {
        uint32_t location = (*entry)["location"];
        EXPECT_TRUE(used_locations.insert(location).second) << "shared location, atom " << id;
        if (!has_kind(*entry, "pin"))
            continue;
        ASSERT_EQ(pad_by_gid.count(location), 1u) << id;
        EXPECT_EQ(bonded_pads.count(pad_by_gid[location]), 1u) << id;
    }
}

// The package-skew tables reach a pin's package delay through its pad's
// integer 1, the bonded package pin; the delays must differ for rows.
TEST_P(GeneratedNetlist, PadsNameTheirPackagePinsAndPinsCarryDifferentDelays)
{
    const nlohmann::json &device = m_design["device"];
    const nlohmann::json &pins = device["package"]["pins"];
    std::set<int> delays;
    for (size_t pin = 0; pin < pins.size(); ++pin)
    {
        for (size_t pad : pins[pin]["pads"])
            EXPECT_EQ(device["pads"][pad]["ints"]["1"], pin) << pins[pin].dump();
        ASSERT_TRUE(pins[pin]["ints"].contains("9")) << pins[pin].dump();
        int delay = pins[pin]["ints"]["9"];
        EXPECT_GE(delay, 0) << pins[pin].dump();
        delays.insert(delay);
    }
    EXPECT_GT(delays.size(), pins.size() / 8);
}

// LVDS receivers take serial data from a pin and the fast clock from a PLL's
// LVDS clock (output 22), an enable or, with DPA, a bit slip from the core;
// transmitters the fast clock and their parallel data, and drive one output
// pin; DLLs run on a PLL clock and clock delay control blocks on a pin.
TEST_P(GeneratedNetlist, PeripheryBlocksAreLinkedAsThePanelsReadThem)
{
    using END = std::tuple<uint32_t, int, int>;
    std::map<END, END> source;
    std::map<std::pair<uint32_t, int>, std::vector<END>> fan_out;
    for (const nlohmann::json &connection : m_design["connections"])
    {
        const nlohmann::json &from = connection["from"];
        const nlohmann::json &to = connection["to"];
        END from_end{from[0], from[1], from[2]};
        END to_end{to[0], to[1], to[2]};
        source[to_end] = from_end;
        fan_out[{from[0].get<uint32_t>(), from[1].get<int>()}].push_back(to_end);
    }
    auto driver = [&](uint32_t id, int port, int index) -> END {
        auto found = source.find(END{id, port, index});
        return found == source.end() ? END{0, -1, -1} : found->second;
    };
    auto type_of = [&](const END &end) { return atom(std::get<0>(end))["type"].get<int>(); };
    auto tie_of = [&](const nlohmann::json &entry, int port) {
        for (const nlohmann::json &input : entry.value("inputs", nlohmann::json::array()))
            if (input["port"] == port)
                return input.value("tie", std::string());
        return std::string();
    };
    auto is_pll_lvds_clock = [&](const END &end) {
        return std::get<0>(end) != 0 && type_of(end) == ATOM_PLL &&
               std::get<1>(end) == OUT_PLL_LVDS_CLK && std::get<2>(end) == 0;
    };

    GENERATOR_MIX mix = generator_mix(GetParam());
    uint32_t dpa_receivers = 0;
    for (const auto &[id, entry] : m_atoms)
    {
        const nlohmann::json &attributes = entry->value("attributes", nlohmann::json::object());
        switch ((*entry)["type"].get<int>())
        {
        case ATOM_LVDS_RX:
        {
            EXPECT_TRUE(has_kind(*entry, "lvds_rx")) << id;
            EXPECT_GT(attributes["int"]["90"].get<int>(), 0) << id;
            END data = driver(id, IN_LVDS_SERIAL, 0);
            ASSERT_NE(std::get<0>(data), 0u) << id;
            EXPECT_TRUE(has_kind(atom(std::get<0>(data)), "pin") &&
                        has_kind(atom(std::get<0>(data)), "input"))
                << id;
            EXPECT_TRUE(is_pll_lvds_clock(driver(id, IN_LVDS_CLOCK, 0))) << id;
            const bool dpa = attributes.contains("bool") && attributes["bool"].value("36", false);
            dpa_receivers += dpa;
            END control = driver(id, dpa ? IN_LVDS_BITSLIP : IN_LVDS_ENABLE, 0);
            ASSERT_NE(std::get<0>(control), 0u) << id;
            EXPECT_EQ(type_of(control), ATOM_LOGIC_CELL) << id;
            EXPECT_EQ(std::get<0>(driver(id, dpa ? IN_LVDS_ENABLE : IN_LVDS_BITSLIP, 0)), 0u)
                << id;
            EXPECT_EQ(tie_of(*entry, IN_LVDS_DPA_RESET), dpa ? "gnd" : "") << id;
            break;
        }
        case ATOM_LVDS_TX:
        {
            EXPECT_TRUE(has_kind(*entry, "lvds_tx")) << id;
            EXPECT_TRUE(is_pll_lvds_clock(driver(id, IN_LVDS_CLOCK, 0))) << id;
            EXPECT_EQ(tie_of(*entry, IN_LVDS_ENABLE), "vcc") << id;
            const int width = attributes["int"]["90"];
            for (int bit = 0; bit < width; ++bit)
                EXPECT_NE(std::get<0>(driver(id, IN_LVDS_TX_DATA, bit)), 0u) << id << ' ' << bit;
            EXPECT_EQ(std::get<0>(driver(id, IN_LVDS_TX_DATA, width)), 0u) << id;
            const std::vector<END> &loads = fan_out[{id, OUT_LVDS_SERIAL}];
            ASSERT_EQ(loads.size(), 1u) << id;
            const nlohmann::json &pin = atom(std::get<0>(loads[0]));
            EXPECT_TRUE(has_kind(pin, "pin") && has_kind(pin, "output")) << id;
            EXPECT_EQ(std::get<1>(loads[0]), IN_REG_DATA) << id;
            break;
        }
        case ATOM_DLL:
        {
            EXPECT_TRUE(has_kind(*entry, "dll")) << id;
            END clock = driver(id, IN_CLOCK, 0);
            ASSERT_NE(std::get<0>(clock), 0u) << id;
            EXPECT_EQ(type_of(clock), ATOM_PLL) << id;
            EXPECT_EQ(std::get<1>(clock), OUT_PLL_CLK) << id;
            break;
        }
        case ATOM_CLK_DELAY_CTRL:
        {
            EXPECT_TRUE(has_kind(*entry, "clk_delay_ctrl")) << id;
            END clock = driver(id, IN_CLOCK, 0);
            ASSERT_NE(std::get<0>(clock), 0u) << id;
            EXPECT_TRUE(has_kind(atom(std::get<0>(clock)), "pin")) << id;
            break;
        }
        default:
            break;
        }
    }
    // Some receivers use DPA, at most half.
    EXPECT_GT(dpa_receivers, 0u);
    EXPECT_LE(2 * dpa_receivers, mix.lvds_receivers);
}

TEST_P(GeneratedNetlist, CoreAtomsSitInLabsOfTheGrid)
{
    const nlohmann::json &device = m_design["device"];
    int labs = 0;
    for (const nlohmann::json &location : device["locations"])
        if (location["location"] == 16)
            labs = location["ints"]["1"];
    ASSERT_GT(labs, 0);
    std::set<uint32_t> die_locations;
    for (const nlohmann::json &location : device["die"]["locations"])
        die_locations.insert(location["location"].get<uint32_t>());
    for (const auto &[id, entry] : m_atoms)
    {
        EXPECT_EQ(die_locations.count((*entry)["location"]), 1u) << id;
        if ((*entry)["location"] < CORE_GID_BASE)
            continue;
        int lab = (*entry)["lab"];
        EXPECT_GE(lab, 0) << id;
        EXPECT_LT(lab, labs) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GeneratedNetlist, ::testing::Values(MIN_ATOMS, 2000u, 10000u));

// Through the design loader into the host model.
TEST(DesignGenerator, LoadsIntoTheHostModel)
{
    const uint32_t atoms = 5000;
    GENERATOR_MIX mix = generator_mix(atoms);
    DESIGN_BUILDER builder;
    load_design_text(generate(atoms), "generated.json", builder);

    CDB_ATOM_NETLIST &netlist = builder.netlist();
    ASSERT_EQ(netlist.size(), atoms);
    EXPECT_EQ(builder.facade().get_revision_name(), "bench");
    EXPECT_EQ(builder.facade().get_base_device_family(), FAMILY);

    const CDB_ATOM_NODE *reset = netlist.find_atom(1 + mix.clock_pins);
    ASSERT_NE(reset, nullptr);
    const CDB_ATOM_OTERM *reset_out = reset->get_output_term_by_type(OUT_COMB, 0);
    ASSERT_NE(reset_out, nullptr);
    EXPECT_EQ(reset_out->get_fanout().size(), mix.registers);

    uint32_t registers = 0;
    uint32_t connected_inputs = 0;
    for (const CDB_ATOM_NODE *node : netlist.get_node_list())
    {
        for (const CDB_ATOM_ITERM *iterm : node->get_iterms())
            connected_inputs += iterm->get_source() != nullptr;
        if (!node->is_ff())
            continue;
        ++registers;
        const CDB_ATOM_ITERM *clock = node->get_input_term_by_type(IN_CLOCK, 0);
        ASSERT_NE(clock, nullptr);
        EXPECT_TRUE(clock->is_global());
        ASSERT_NE(clock->get_source(), nullptr);
        EXPECT_TRUE(clock->get_source()->get_my_node()->is_clkbuf());
        EXPECT_NE(node->get_location_index(), CDB_UNPLACED_LOCATION);
    }
    EXPECT_EQ(registers, mix.registers);
    nlohmann::json design = nlohmann::json::parse(generate(atoms));
    EXPECT_EQ(connected_inputs, design["connections"].size());

    DEV_DIE_INFO *die = builder.device().get_die_info();
    ASSERT_NE(die, nullptr);
    ASSERT_NE(die->dynamic_cast_to_DMSK_DIE_INFO(), nullptr);
    const DMSK_CLOCK_REGION_INFO *regions =
        die->dynamic_cast_to_DMSK_DIE_INFO()->get_place_info()->get_clock_region_info();
    ASSERT_NE(regions, nullptr);
    EXPECT_EQ(regions->get_clock_region_list(1).size(), 4u);
    EXPECT_EQ(regions->get_clock_region_list(2).size(), 8u);
    EXPECT_EQ(regions->get_clock_region_list(8).size(), 16u);

    const CDB_ATOM_NODE *first_core =
        netlist.find_atom(1 + mix.input_pins() + mix.plls + mix.clock_buffers);
    ASSERT_NE(first_core, nullptr);
    EXPECT_EQ(die->get_location_index_item(first_core->get_location_index(), 13), 1);
    EXPECT_EQ(die->get_location_index_item(first_core->get_location_index(), 14), 1);
    EXPECT_EQ(first_core->get_lab_location(), 0);
    uint32_t id = first_core->get_id();
    EXPECT_EQ(first_core->get_string_hpath(),
              "top|blk" + std::to_string(id / 1024) + "|cell" + std::to_string(id));

    const DEV_PKG_INFO *package = builder.device().get_pkg_info();
    EXPECT_GE(package->get_number_of_pins(), static_cast<int>(mix.pins()));

    // Each PLL carries its general PLL record: the M counter the PLL panels
    // admit it by, and its two output clocks with their counters.
    for (uint32_t pll = 0; pll < mix.plls; ++pll)
    {
        const CDB_ATOM_NODE *node = netlist.find_atom(1 + mix.input_pins() + pll);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->is_pll());
        EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(node).get_m(), 12);
        std::vector<CUT_PLL_OUTPUT_CLOCK> clocks;
        CUT_PLL_UTIL::get_used_output_clocks_list(node, clocks);
        ASSERT_EQ(clocks.size(), 2u);
        for (uint16_t index = 0; index < 2; ++index)
        {
            EXPECT_EQ(clocks[index].port_type, OUT_PLL_CLK);
            EXPECT_EQ(clocks[index].index, index);
            EXPECT_EQ(CUT_PLL_UTIL::get_real_internal_parameters(node).get_clk_counter(
                          OUT_PLL_CLK, index),
                      index);
            EXPECT_TRUE(cdb_is_connected(node->get_output_term_by_type(OUT_PLL_CLK, index)));
        }
    }
}

// The cells of one column of a table, row by row after the header row.
static std::vector<std::string> column_texts(const RDB_TABLE_OBJECT &table, size_t column)
{
    std::vector<std::string> cells;
    for (int row = 1; row < table.get_number_of_rows(); ++row)
    {
        std::vector<std::string> texts = row_texts(table, row);
        cells.push_back(column < texts.size() ? texts[column] : "(no cell)");
    }
    return cells;
}

static std::string atom_name(uint32_t id)
{
    return "top|blk" + std::to_string(id / 1024) + "|cell" + std::to_string(id);
}

// A standard run on the generated design fills the panels of its periphery:
// the DLL Summary, the LVDS receiver, receiver DPA and transmitter tables,
// both package-skew tables (with rows, not the message that the package has
// no delays) and the clock delay control table, each row naming the atoms
// and pins the generator linked.
TEST(DesignGenerator, StandardRunFillsThePeripheryPanels)
{
    const uint32_t atoms = 10000;
    const GENERATOR_MIX mix = generator_mix(atoms);
    ASSERT_EQ(mix.plls, 1u);
    ASSERT_EQ(mix.lvds_receivers, 2u);
    ASSERT_EQ(mix.lvds_transmitters, 1u);
    DESIGN_BUILDER builder;
    load_design_text(generate(atoms), "generated.json", builder);
    builder.output_directory(scratch_output_directory());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    const RDB_FOLDER_OBJECT &root = *host_model().report->get_root_folder();

    const uint32_t pll = 1 + mix.input_pins();
    const uint32_t first_receiver = pll + mix.plls + mix.clock_buffers + mix.core();
    const uint32_t transmitter = first_receiver + mix.lvds_receivers;
    const uint32_t dll = transmitter + mix.lvds_transmitters;
    const uint32_t clock_delay_ctrl = dll + mix.dlls;
    const uint32_t receiver_pin = 1 + mix.clock_pins + mix.data_pins;
    const uint32_t transmitter_pin = clock_delay_ctrl + mix.clock_delay_ctrls + mix.output_pins;
    const std::string pll_name = atom_name(pll);
    // Receiver 0 samples without DPA, receiver 1 with it.
    const std::string receiver = atom_name(first_receiver);
    const std::string dpa_receiver = atom_name(first_receiver + 1);
    using TEXTS = std::vector<std::string>;

    const RDB_TABLE_OBJECT *rx = find_table(root, RDB_LVDS_RX_TABLE_NAME);
    ASSERT_NE(rx, nullptr);
    EXPECT_EQ(column_texts(*rx, 0), TEXTS{receiver});
    EXPECT_EQ(column_texts(*rx, 1), TEXTS{pll_name + "~lvdsclk"});
    const uint32_t first_hub = pll + mix.plls + mix.clock_buffers;
    EXPECT_EQ(column_texts(*rx, 2), TEXTS{atom_name(first_hub) + "~enable"});
    EXPECT_EQ(column_texts(*rx, 4), TEXTS{atom_name(receiver_pin)});
    EXPECT_EQ(column_texts(*rx, 6), TEXTS{pll_name});

    const RDB_TABLE_OBJECT *rx_dpa = find_table(root, RDB_LVDS_RX_DPA_TABLE_NAME);
    ASSERT_NE(rx_dpa, nullptr);
    EXPECT_EQ(column_texts(*rx_dpa, 0), TEXTS{dpa_receiver});
    EXPECT_EQ(column_texts(*rx_dpa, 3), TEXTS{RDB_GND});
    EXPECT_EQ(column_texts(*rx_dpa, 5), TEXTS{atom_name(receiver_pin + 1)});

    const RDB_TABLE_OBJECT *tx = find_table(root, RDB_LVDS_TX_TABLE_NAME);
    ASSERT_NE(tx, nullptr);
    EXPECT_EQ(column_texts(*tx, 0), TEXTS{atom_name(transmitter)});
    EXPECT_EQ(column_texts(*tx, 2), TEXTS{RDB_VCC});
    EXPECT_EQ(column_texts(*tx, 4), TEXTS{atom_name(transmitter_pin)});
    EXPECT_EQ(column_texts(*tx, 6), TEXTS{pll_name});

    // The receiver with DPA is counted, so the group of two channels ends
    // in the reduction; the transmitter group of one in "-".
    const RDB_TABLE_OBJECT *rx_skew =
        find_table(root, RDB_LVDS_RX_PKG_SKEW_COMPENSATION_TABLE_NAME);
    ASSERT_NE(rx_skew, nullptr);
    EXPECT_EQ(column_texts(*rx_skew, 0), (TEXTS{receiver, pll_name, " "}));
    EXPECT_EQ(column_texts(*rx_skew, 1), (TEXTS{atom_name(receiver_pin), "--", " "}));
    ASSERT_EQ(rx_skew->get_number_of_rows(), 4);
    EXPECT_NE(row_texts(*rx_skew, 1)[2], "0ps");
    EXPECT_NE(row_texts(*rx_skew, 3)[3], "-");
    const RDB_TABLE_OBJECT *tx_skew =
        find_table(root, RDB_LVDS_TX_PKG_SKEW_COMPENSATION_TABLE_NAME);
    ASSERT_NE(tx_skew, nullptr);
    EXPECT_EQ(column_texts(*tx_skew, 0), (TEXTS{atom_name(transmitter), " "}));
    EXPECT_EQ(column_texts(*tx_skew, 1), (TEXTS{atom_name(transmitter_pin), " "}));
    EXPECT_EQ(column_texts(*tx_skew, 3), (TEXTS{" ", "-"}));

    const RDB_TABLE_OBJECT *dlls = find_table(root, RDB_DLL_SUMMARY_TABLE_NAME);
    ASSERT_NE(dlls, nullptr);
    EXPECT_EQ(column_texts(*dlls, 0), TEXTS{atom_name(dll)});
    ASSERT_EQ(row_texts(*dlls, 1).size(), 11u);
    EXPECT_NE(row_texts(*dlls, 1)[1], RDB_NONE);

    const RDB_TABLE_OBJECT *delay_ctrls = find_table(root, RDB_CLK_DELAY_CTRL_TABLE_NAME);
    ASSERT_NE(delay_ctrls, nullptr);
    EXPECT_EQ(column_texts(*delay_ctrls, 0), TEXTS{atom_name(clock_delay_ctrl) + "~clkout"});
    EXPECT_EQ(column_texts(*delay_ctrls, 1), TEXTS{"top|pin1"});

    // The transceiver channels: each receiver and transmitter is named after
    // its serial pin, the PLL table after the group's CMU PLL first.
    ASSERT_EQ(mix.gxb_netlist_channels, 2u);
    const uint32_t first_gxb = mix.total() - mix.gxb_atoms() + 1;
    TEXTS receivers, transmitters;
    for (uint32_t c = 0; c < mix.gxb_netlist_channels; ++c)
    {
        const uint32_t channel = first_gxb + GXB_GROUP_ATOMS + c * (GXB_RX_ATOMS + GXB_TX_ATOMS);
        receivers.push_back(atom_name(channel));
        transmitters.push_back(atom_name(channel + GXB_RX_ATOMS + GXB_TX_ATOMS - 1));
    }
    auto top_labels = [&root](const char *table_name)
    {
        TEXTS labels;
        const RDB_TABLE_OBJECT *table = find_table(root, table_name);
        if (table == nullptr)
            return labels;
        for (const std::string &label : column_texts(*table, 0))
            if (!label.empty() && label[0] != ' ')
                labels.push_back(label);
        return labels;
    };
    EXPECT_EQ(top_labels(RDB_CV_CDR_RX_TABLE_NAME), receivers);
    EXPECT_EQ(top_labels(RDB_CV_CDR_TX_TABLE_NAME), transmitters);
    const TEXTS plls = top_labels(RDB_CV_GXB_CMU_PLL_TABLE_NAME);
    ASSERT_FALSE(plls.empty());
    EXPECT_EQ(plls[0], atom_name(first_gxb + 1));

    // The log database's two transceiver channels: one reconfiguration cell
    // each, and the second channel's transmitter PLL merged into the first's.
    ASSERT_EQ(mix.gxb_channels, 2u);
    const RDB_TABLE_OBJECT *merging = find_table(root, RDB_GXB_MERGING_TABLE_NAME);
    ASSERT_NE(merging, nullptr);
    EXPECT_EQ(table_text(*merging),
              std::string(RDB_GXB_MERGING_TABLE_NAME) + "\n" +
                  row_line({RDB_TBLE_HDR_GXB_TYPE, RDB_TBLE_HDR_NAME_REMOVED}) +
                  row_line({"GXB Transmitter PLLs", ""}) + row_line({" top|xcvr:ch0|tx_pll", ""}) +
                  row_line({"  -- ", "top|xcvr:ch1|tx_pll"}));
    const RDB_TABLE_OBJECT *reconfig = find_table(root, RDB_HSSI_RECONFIG_TABLE_NAME);
    ASSERT_NE(reconfig, nullptr);
    const std::string interface = std::string("    -- ") + RDB_HSSI_RECONFIG_INTERFACE + " ";
    const std::string cell = std::string("         -- ") + RDB_HSSI_RECONFIG_CELL;
    EXPECT_EQ(table_text(*reconfig),
              std::string(RDB_HSSI_RECONFIG_TABLE_NAME) + "\n" +
                  row_line({RDB_HSSI_RECONFIG_INTERFACE_COMPONENT, RDB_HSSI_RECONFIG_INTERFACE_TYPE,
                            RDB_HSSI_RECONFIG_INTERFACE_NAME}) +
                  row_line({"top|xcvr_reconfig:reconfig0", "", ""}) +
                  row_line({interface + "ch0", "Analog", ""}) +
                  row_line({cell, "PMA", "top|xcvr:ch0|pma"}) +
                  row_line({interface + "ch1", "Analog", ""}) +
                  row_line({cell, "PMA", "top|xcvr:ch1|pma"}));
}

// The guide designs: the same netlist (atoms, kinds and links) as the plain
// design on a device of a family that one Device Resource Guide serves, and
// a standard run files that guide with one column per part it shows and the
// verdicts the generated parts give.
//
// Brennic guide (Kolvar, panel 3): the migratable part with room to spare
// "High", the part on the path without migration enabled "Medium" (its
// package), the group-only part "None" (its package) and the smallest part,
// whose logic the design exceeds, "None" (a resource).
//
// Lantry guide (Pelder, panel 3): seven Lantry parts of 0.5 to 12 BNLEs per
// core atom, the second speed grade of the first left out; the design needs
// about 2.8, so the three smallest are exceeded ("None"): the first is not on
// the migration path, so its package is the primary constraint, the next
// two are on it and their logic is. The fourth, on the path with migration
// enabled, fits ("High"); the fifth is on the path without migration
// enabled ("Medium", its package); the last two are off the path ("None",
// package).
//
// Lantry and Brennic III reverse guides (panels 4 and 5): the four
// candidates on the migration path, the fifth left out; the first has a
// quarter of an ALUT per core atom and is exceeded ("None", a resource), the
// second, enabled, fits ("High"), the third and the fourth (industrial) are
// not enabled ("Medium", their package).
struct GUIDE_DESIGN_CASE
{
    GENERATOR_GUIDE guide;
    uint32_t atoms;
    int base_family;
    const char *table;
    std::vector<std::string> header;
    std::vector<std::string> compatibility;
    std::vector<std::string> constraint;
};

class GuideDesign : public ::testing::TestWithParam<GUIDE_DESIGN_CASE>
{
};

TEST_P(GuideDesign, KeepsTheNetlistAndFilesTheGuide)
{
    const GUIDE_DESIGN_CASE &c = GetParam();
    GENERATOR_OPTIONS options;
    options.atom_count = c.atoms;
    const nlohmann::json plain = nlohmann::json::parse(generate_design_json(options));
    options.guide = c.guide;
    const std::string text = generate_design_json(options);
    const nlohmann::json guide = nlohmann::json::parse(text);
    EXPECT_EQ(guide["connections"], plain["connections"]);
    ASSERT_EQ(guide["atoms"].size(), plain["atoms"].size());
    for (size_t k = 0; k < plain["atoms"].size(); ++k)
    {
        ASSERT_EQ(guide["atoms"][k]["id"], plain["atoms"][k]["id"]) << k;
        ASSERT_EQ(guide["atoms"][k]["type"], plain["atoms"][k]["type"]) << k;
        ASSERT_EQ(guide["atoms"][k]["kinds"], plain["atoms"][k]["kinds"]) << k;
    }
    EXPECT_EQ(guide["device"]["base_family"], c.base_family);

    DESIGN_BUILDER builder;
    load_design_text(text, "generated.json", builder);
    builder.output_directory(scratch_output_directory());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    const RDB_TABLE_OBJECT *table = find_table(*host_model().report->get_root_folder(), c.table);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_texts(*table, 0), c.header);
    EXPECT_EQ(row_texts(*table, 1), c.compatibility);
    EXPECT_EQ(row_texts(*table, 2), c.constraint);
}

static const char *guide_name(GENERATOR_GUIDE guide)
{
    static const char *const NAMES[] = {"Plain", "Bnx", "Lantry", "LantryReverse", "BniiiReverse"};
    return NAMES[static_cast<int>(guide)];
}

static std::string guide_case_name(const ::testing::TestParamInfo<GUIDE_DESIGN_CASE> &info)
{
    return guide_name(info.param.guide);
}

// Failure messages name the mode rather than the case's bytes.
void PrintTo(const GUIDE_DESIGN_CASE &c, std::ostream *out)
{
    *out << guide_name(c.guide) << " at " << c.atoms << " atoms";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GuideDesign,
    ::testing::Values(
        GUIDE_DESIGN_CASE{
            GENERATOR_GUIDE::BNX,
            5000,
            BNX_GUIDE_FAMILY,
            RDB_BN_DEVICE_RESOURCE_GUIDE,
            {RDB_RESOURCE_SP, "Corvane IV-E KVGEN1   ", "BN4GEN0L ", "BN4GEN1F ", "BN4GEN2L ",
             "BN4GEN3F "},
            {RDB_MIGRATION_COMPATIBILITY, " ", "None", "High", "Medium", "None"},
            {RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", "Resource", " ", "Package", "Package"}},
        GUIDE_DESIGN_CASE{GENERATOR_GUIDE::LANTRY,
                          10000,
                          LANTRY_GUIDE_FAMILY,
                          RDB_LANTRY_DEVICE_RESOURCE_GUIDE,
                          {RDB_RESOURCE_SP, "Corvane II PDR2GEN   ", "LTGEN1  ", "LTGEN2  ",
                           "LTGEN3  ", "LTGEN4  ", "LTGEN5  ", "LTGEN6  ", "LTGEN7  "},
                          {RDB_MIGRATION_COMPATIBILITY, " ", "None", "None", "None", "High",
                           "Medium", "None", "None"},
                          {RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", "Package", "Resource", "Resource",
                           " ", "Package", "Package", "Package"}},
        GUIDE_DESIGN_CASE{
            GENERATOR_GUIDE::LANTRY_REVERSE,
            10000,
            LANTRY_REVERSE_FAMILY,
            RDB_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE,
            {RDB_RESOURCE_SP, "Lantry LNTGEN   ", "C2GEN1  ", "C2GEN2  ", "C2GEN3  ", "C2GEN4  "},
            {RDB_MIGRATION_COMPATIBILITY, " ", "None", "High", "Medium", "Medium"},
            {RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", "Resource", " ", "Package", "Package"}},
        GUIDE_DESIGN_CASE{
            GENERATOR_GUIDE::BNIII_REVERSE,
            10000,
            BNIII_REVERSE_FAMILY,
            RDB_BNX_REVERSE_DEVICE_RESOURCE_GUIDE,
            {RDB_RESOURCE_SP, "Brennic III BN3GEN", "C3GEN1  ", "C3GEN2  ", "C3GEN3  ", "C3GEN4  "},
            {RDB_MIGRATION_COMPATIBILITY, " ", "None", "High", "Medium", "Medium"},
            {RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", "Resource", " ", "Package", "Package"}}),
    guide_case_name);

// The Yosys netlist of the side-by-side benchmark holds the design's netlist:
// one cell per atom under the atom's name, every net driven exactly once, and
// every link of the design a net from the source's output bit to the input.
TEST(YosysNetlist, HoldsTheDesignsAtomsAndLinks)
{
    GENERATOR_OPTIONS options;
    options.atom_count = 1000;
    options.seed = 3;
    const std::string text = generate_yosys_json(options);
    EXPECT_EQ(text, generate_yosys_json(options));
    const nlohmann::json netlist = nlohmann::json::parse(text);
    const nlohmann::json design = nlohmann::json::parse(generate_design_json(options));
    ASSERT_EQ(netlist["modules"].size(), 1u);
    const nlohmann::json &top = netlist["modules"]["top"];
    const nlohmann::json &cells = top["cells"];
    ASSERT_EQ(cells.size(), options.atom_count);

    using END = std::tuple<std::string, std::string, size_t>; // cell or port, port, bit index
    std::map<int, END> driver;
    std::vector<std::pair<int, END>> loads;
    for (const auto &[name, port] : top["ports"].items())
        for (size_t i = 0; i < port["bits"].size(); ++i)
        {
            END end{"", name, i};
            if (port["direction"] == "input")
                EXPECT_TRUE(driver.emplace(port["bits"][i].get<int>(), end).second) << name;
            else
                loads.emplace_back(port["bits"][i].get<int>(), end);
        }
    std::map<std::string, uint32_t> by_type;
    size_t input_bits = 0;
    for (const auto &[name, cell] : cells.items())
    {
        ++by_type[cell["type"].get<std::string>()];
        ASSERT_EQ(cell["port_directions"].size(), cell["connections"].size()) << name;
        for (const auto &[port, bits] : cell["connections"].items())
        {
            const std::string direction = cell["port_directions"].value(port, "");
            for (size_t i = 0; i < bits.size(); ++i)
            {
                ASSERT_TRUE(bits[i].is_number_integer()) << name << ' ' << port;
                END end{name, port, i};
                if (direction == "output")
                    EXPECT_TRUE(driver.emplace(bits[i].get<int>(), end).second)
                        << "net " << bits[i] << " driven twice, by " << name << ' ' << port;
                else
                {
                    ASSERT_EQ(direction, "input") << name << ' ' << port;
                    loads.emplace_back(bits[i].get<int>(), end);
                    input_bits += port != "pad";
                }
            }
        }
    }
    for (const auto &[bit, end] : loads)
        EXPECT_EQ(driver.count(bit), 1u) << "net " << bit << " into " << std::get<0>(end) << ' '
                                         << std::get<1>(end) << " has no driver";
    std::set<int> named;
    for (const auto &[name, net] : top["netnames"].items())
        for (const nlohmann::json &bit : net["bits"])
            EXPECT_TRUE(named.insert(bit.get<int>()).second) << name;
    for (const auto &[bit, end] : driver)
        EXPECT_EQ(named.count(bit), 1u) << "net " << bit << " has no name";

    GENERATOR_MIX mix = generator_mix(options.atom_count);
    EXPECT_EQ(by_type["lcell_comb"], mix.logic_cells);
    EXPECT_EQ(by_type["lcell_ff"], mix.registers);
    EXPECT_EQ(by_type["ram"], mix.rams);
    EXPECT_EQ(by_type["mac_mult"], mix.dsps);
    EXPECT_EQ(by_type["input_pin"], mix.input_pins());
    EXPECT_EQ(by_type["output_pin"], mix.output_pins + mix.lvds_transmitters);
    EXPECT_EQ(by_type["clkbuf"], mix.clock_buffers);
    EXPECT_EQ(by_type["fractional_pll"], mix.plls);
    EXPECT_EQ(by_type["lvds_rx"], mix.lvds_receivers);
    EXPECT_EQ(by_type["lvds_tx"], mix.lvds_transmitters);
    EXPECT_EQ(by_type["dll"], mix.dlls);
    EXPECT_EQ(by_type["clk_delay_ctrl"], mix.clock_delay_ctrls);
    EXPECT_EQ(by_type.size(), 12u);
    EXPECT_EQ(top["ports"].size(), mix.pins());

    // Each link of the design, and no other, as a net.
    std::map<uint32_t, std::string> names;
    for (const nlohmann::json &atom : design["atoms"])
    {
        names[atom["id"]] = atom["name"];
        EXPECT_EQ(cells.count(atom["name"].get<std::string>()), 1u) << atom["name"];
    }
    EXPECT_EQ(input_bits, design["connections"].size());
    for (const nlohmann::json &link : design["connections"])
    {
        const nlohmann::json &from = link["from"];
        const nlohmann::json &to = link["to"];
        const nlohmann::json &input =
            cells[names.at(to[0])]["connections"]["in" + std::to_string(to[1].get<int>())];
        ASSERT_GT(input.size(), to[2].get<size_t>()) << link.dump();
        const auto found = driver.find(input[to[2].get<size_t>()].get<int>());
        ASSERT_NE(found, driver.end()) << link.dump();
        EXPECT_EQ(found->second, END(names.at(from[0]), "out" + std::to_string(from[1].get<int>()),
                                     from[2].get<size_t>()))
            << link.dump();
    }
}
