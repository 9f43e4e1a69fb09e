// Tests of the synthetic design generator: the mix adds up, the text depends
// only on the options, the netlist is well formed (every link between existing
// atoms, from an earlier atom, one source per input) and the design loads.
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

TEST(GeneratorMix, RejectsCountsOutOfRange)
{
    EXPECT_THROW(generator_mix(MIN_ATOMS - 1), std::invalid_argument);
    EXPECT_THROW(generator_mix(MAX_ATOMS + 1), std::invalid_argument);
    EXPECT_THROW(generate(0), std::invalid_argument);
}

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
    EXPECT_EQ(by_type[ATOM_INPUT_PIN], mix.clock_pins + mix.data_pins);
    EXPECT_EQ(by_type[ATOM_OUTPUT_PIN], mix.output_pins);
    EXPECT_EQ(by_type[ATOM_CLOCK_BUFFER], mix.clock_buffers);
    EXPECT_EQ(by_type[ATOM_PLL], mix.plls);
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
        netlist.find_atom(1 + mix.clock_pins + mix.data_pins + mix.plls + mix.clock_buffers);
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
        const CDB_ATOM_NODE *node = netlist.find_atom(1 + mix.clock_pins + mix.data_pins + pll);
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
    EXPECT_EQ(by_type["input_pin"], mix.clock_pins + mix.data_pins);
    EXPECT_EQ(by_type["output_pin"], mix.output_pins);
    EXPECT_EQ(by_type["clkbuf"], mix.clock_buffers);
    EXPECT_EQ(by_type["fractional_pll"], mix.plls);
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
