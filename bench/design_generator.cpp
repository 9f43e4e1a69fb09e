// Writes a synthetic placed design: a Corvane V device whose LAB grid is sized
// to the core, a package with one pad per pin, clock regions, and a netlist of
// pins, PLLs, clock buffers, a mixed core and the periphery blocks of a large
// design (LVDS channels, DLLs, clock delay control blocks, transceiver
// channels with their PLLs), each atom fed only by earlier ones.
#include "bench/design_generator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

using namespace GEN_DESIGN;

namespace
{
// Collects text and hands it to the stream in large pieces.
class JSON_OUT
{
public:
    explicit JSON_OUT(std::ostream &out) : m_out(out) { m_buffer.reserve(FLUSH_SIZE + 1024); }

    JSON_OUT &operator<<(const char *text)
    {
        m_buffer += text;
        return maybe_flush();
    }
    JSON_OUT &operator<<(const std::string &text)
    {
        m_buffer += text;
        return maybe_flush();
    }
    JSON_OUT &operator<<(char c)
    {
        m_buffer += c;
        return *this;
    }
    template <typename INT, std::enable_if_t<std::is_integral_v<INT>, int> = 0>
    JSON_OUT &operator<<(INT number)
    {
        char digits[24];
        std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, number);
        m_buffer.append(digits, result.ptr);
        return *this;
    }
    void flush()
    {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_buffer.clear();
    }

private:
    static constexpr size_t FLUSH_SIZE = 1 << 20;
    JSON_OUT &maybe_flush()
    {
        if (m_buffer.size() >= FLUSH_SIZE)
            flush();
        return *this;
    }
    std::ostream &m_out;
    std::string m_buffer;
};

// The engine's sequence is fixed by the standard; the mapping to a range is
// ours, so the output is the same with every standard library.
class GEN_RANDOM
{
public:
    explicit GEN_RANDOM(uint32_t seed) : m_engine(seed) {}
    uint32_t below(uint32_t bound)
    {
        return static_cast<uint32_t>((static_cast<uint64_t>(m_engine()) * bound) >> 32);
    }
    bool percent(uint32_t chance) { return below(100) < chance; }

private:
    std::mt19937 m_engine;
};

enum CORE_KIND_ENUM : uint8_t
{
    CORE_LOGIC_CELL,
    CORE_REGISTER,
    CORE_RAM,
    CORE_DSP
};

struct POINT
{
    int x;
    int y;
    int z;
};

struct RECT
{
    int x0;
    int y0;
    int x1;
    int y1;
};

struct TERM
{
    uint32_t atom;
    int port;
    int index;
};

struct LAYOUT
{
    GENERATOR_MIX mix;
    uint32_t first_data_pin = 0;
    uint32_t first_lvds_rx_pin = 0;
    uint32_t first_pll = 0;
    uint32_t first_clock_buffer = 0;
    uint32_t first_core = 0;
    uint32_t first_lvds_rx = 0;
    uint32_t first_lvds_tx = 0;
    uint32_t first_dll = 0;
    uint32_t first_clk_delay_ctrl = 0;
    uint32_t first_output_pin = 0;
    uint32_t first_lvds_tx_pin = 0;
    uint32_t first_gxb = 0;
    uint32_t labs_used = 0;
    int grid_width = 0;
    int grid_height = 0;
    uint32_t package_pins = 0;
    uint32_t pads_per_edge_site = 0;
    uint32_t banks = 0;
    uint32_t clock_buffer_sites = 0;
    uint32_t pll_sites = 0;
    uint32_t lvds_rx_sites = 0;
    uint32_t lvds_tx_sites = 0;
    std::vector<CORE_KIND_ENUM> core_kinds;
    GENERATOR_GUIDE guide = GENERATOR_GUIDE::NONE;

    bool bnx_guide() const { return guide == GENERATOR_GUIDE::BNX; }
    bool reverse_guide() const
    {
        return guide == GENERATOR_GUIDE::LANTRY_REVERSE || guide == GENERATOR_GUIDE::BNIII_REVERSE;
    }
    // A design of one of the guides that read the pins' flags, the RAM block
    // types and, for the reverse guides, the building-block cells.
    bool counting_guide() const { return guide == GENERATOR_GUIDE::LANTRY || reverse_guide(); }
    int family() const
    {
        switch (guide)
        {
        case GENERATOR_GUIDE::BNX:
            return BNX_GUIDE_FAMILY;
        case GENERATOR_GUIDE::LANTRY:
            return LANTRY_GUIDE_FAMILY;
        case GENERATOR_GUIDE::LANTRY_REVERSE:
            return LANTRY_REVERSE_FAMILY;
        case GENERATOR_GUIDE::BNIII_REVERSE:
            return BNIII_REVERSE_FAMILY;
        case GENERATOR_GUIDE::NONE:
            break;
        }
        return FAMILY;
    }

    uint32_t lab_count() const { return static_cast<uint32_t>(grid_width) * grid_height; }
    // Atom id of pin q, counting clock, data and LVDS receiver pins, then
    // output and LVDS transmitter pins. Pin q sits on pad q.
    uint32_t pin_atom(uint32_t pin) const
    {
        uint32_t inputs = mix.input_pins();
        return pin < inputs ? 1 + pin : first_output_pin + (pin - inputs);
    }
    uint32_t lvds_rx_pin(uint32_t receiver) const
    {
        return mix.clock_pins + mix.data_pins + receiver;
    }
    uint32_t lvds_tx_pin(uint32_t transmitter) const
    {
        return mix.input_pins() + mix.output_pins + transmitter;
    }
    // The PLL whose LVDS clock feeds channel c (receivers and transmitters
    // counted apart).
    uint32_t lvds_pll(uint32_t channel) const { return first_pll + channel % mix.plls; }
    static bool lvds_uses_dpa(uint32_t receiver)
    {
        return receiver % LVDS_DPA_EVERY == 1;
    }
    static int lvds_data_width(uint32_t channel) { return LVDS_DATA_WIDTHS[channel % 3]; }
};

} // namespace

constexpr uint32_t PINS_PER_BANK = 48;
constexpr uint32_t PERIPHERY_CLOCKS_PER_OCTANT = 4;
constexpr uint32_t LOCAL_WINDOW = 256;
constexpr uint32_t SPARE_CLOCK_PADS = 4;
constexpr uint32_t DLL_SITES = 4;
constexpr uint32_t CLK_DELAY_CTRL_SITES = 8;

static uint32_t clamp_count(uint32_t value, uint32_t low, uint32_t high)
{
    return std::min(std::max(value, low), high);
}

static LAYOUT make_layout(const GENERATOR_OPTIONS &options, GEN_RANDOM &random)
{
    LAYOUT layout;
    layout.mix = generator_mix(options.atom_count);
    layout.guide = options.guide;
    const GENERATOR_MIX &mix = layout.mix;
    layout.first_data_pin = 1 + mix.clock_pins;
    layout.first_lvds_rx_pin = layout.first_data_pin + mix.data_pins;
    layout.first_pll = layout.first_lvds_rx_pin + mix.lvds_receivers;
    layout.first_clock_buffer = layout.first_pll + mix.plls;
    layout.first_core = layout.first_clock_buffer + mix.clock_buffers;
    layout.first_lvds_rx = layout.first_core + mix.core();
    layout.first_lvds_tx = layout.first_lvds_rx + mix.lvds_receivers;
    layout.first_dll = layout.first_lvds_tx + mix.lvds_transmitters;
    layout.first_clk_delay_ctrl = layout.first_dll + mix.dlls;
    layout.first_output_pin = layout.first_clk_delay_ctrl + mix.clock_delay_ctrls;
    layout.first_lvds_tx_pin = layout.first_output_pin + mix.output_pins;
    layout.first_gxb = layout.first_lvds_tx_pin + mix.lvds_transmitters;

    // About 85% of the LABs are used.
    layout.labs_used = (mix.core() + CORE_ATOMS_PER_LAB - 1) / CORE_ATOMS_PER_LAB;
    uint32_t labs_wanted = (layout.labs_used * 100 + 84) / 85;
    layout.grid_width =
        std::max(4, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(labs_wanted)))));
    layout.grid_height =
        std::max(4, static_cast<int>((labs_wanted + layout.grid_width - 1) / layout.grid_width));

    layout.package_pins = mix.pins() + mix.pins() / 4 + 8;
    uint32_t edge_sites = 2 * static_cast<uint32_t>(layout.grid_width + layout.grid_height);
    layout.pads_per_edge_site = (layout.package_pins + edge_sites - 1) / edge_sites;
    layout.banks = (layout.package_pins + PINS_PER_BANK - 1) / PINS_PER_BANK;
    layout.clock_buffer_sites = std::max(16u, 2 * mix.clock_buffers);
    layout.pll_sites = std::max(4u, 2 * mix.plls);
    layout.lvds_rx_sites = std::max(8u, 2 * mix.lvds_receivers);
    layout.lvds_tx_sites = std::max(8u, 2 * mix.lvds_transmitters);

    // The hubs lead the core; the rest is mixed.
    layout.core_kinds.reserve(mix.core());
    layout.core_kinds.insert(layout.core_kinds.end(), mix.logic_cells, CORE_LOGIC_CELL);
    layout.core_kinds.insert(layout.core_kinds.end(), mix.registers, CORE_REGISTER);
    layout.core_kinds.insert(layout.core_kinds.end(), mix.rams, CORE_RAM);
    layout.core_kinds.insert(layout.core_kinds.end(), mix.dsps, CORE_DSP);
    for (uint32_t i = mix.core() - 1; i > mix.hubs; --i)
    {
        uint32_t j = mix.hubs + random.below(i - mix.hubs + 1);
        std::swap(layout.core_kinds[i], layout.core_kinds[j]);
    }
    return layout;
}

// ---- placement ----

static POINT core_point(const LAYOUT &layout, uint32_t core)
{
    uint32_t lab = core / CORE_ATOMS_PER_LAB;
    return {1 + static_cast<int>(lab % layout.grid_width),
            1 + static_cast<int>(lab / layout.grid_width),
            static_cast<int>(core % CORE_ATOMS_PER_LAB)};
}

// Pads walk the edge of the die: bottom, right, top, left.
static POINT pad_point(const LAYOUT &layout, uint32_t pad)
{
    int site = static_cast<int>(pad / layout.pads_per_edge_site);
    int z = static_cast<int>(pad % layout.pads_per_edge_site);
    int width = layout.grid_width;
    int height = layout.grid_height;
    if (site < width)
        return {1 + site, 0, z};
    site -= width;
    if (site < height)
        return {width + 1, 1 + site, z};
    site -= height;
    if (site < width)
        return {width - site, height + 1, z};
    site -= width;
    return {0, height - site, z};
}

static POINT pll_point(const LAYOUT &layout, uint32_t site)
{
    int right = layout.grid_width + 1;
    int top = layout.grid_height + 1;
    static const int corner_x[4] = {0, 1, 1, 0};
    static const int corner_y[4] = {0, 0, 1, 1};
    return {corner_x[site % 4] * right, corner_y[site % 4] * top, static_cast<int>(site / 4)};
}

static POINT clock_buffer_point(const LAYOUT &layout, uint32_t site)
{
    return {layout.grid_width / 2 + 1, layout.grid_height / 2 + 1, static_cast<int>(site)};
}

// An LVDS channel's SERDES sits beside its pin's pad; a DLL in a corner, by
// the PLLs; a clock delay control block beside the pad of the clock pin that
// drives it.
constexpr int PERIPHERY_BLOCK_Z = 32;

static POINT lvds_rx_point(const LAYOUT &layout, uint32_t receiver)
{
    POINT point = pad_point(layout, layout.lvds_rx_pin(receiver));
    point.z += PERIPHERY_BLOCK_Z;
    return point;
}

static POINT lvds_tx_point(const LAYOUT &layout, uint32_t transmitter)
{
    POINT point = pad_point(layout, layout.lvds_tx_pin(transmitter));
    point.z += PERIPHERY_BLOCK_Z;
    return point;
}

static POINT dll_point(const LAYOUT &layout, uint32_t dll)
{
    POINT point = pll_point(layout, dll);
    point.z += PERIPHERY_BLOCK_Z;
    return point;
}

// Transceiver atom `offset` (counted from the first): the transceiver
// column right of the core, sixteen blocks a row.
static POINT gxb_point(const LAYOUT &layout, uint32_t offset)
{
    return {layout.grid_width + 1, static_cast<int>(offset / 16), static_cast<int>(offset % 16)};
}

static uint32_t clk_delay_ctrl_clock_pin(const LAYOUT &layout, uint32_t block)
{
    return block % layout.mix.clock_pins;
}

static POINT clk_delay_ctrl_point(const LAYOUT &layout, uint32_t block)
{
    POINT point = pad_point(layout, clk_delay_ctrl_clock_pin(layout, block));
    point.z += PERIPHERY_BLOCK_Z + 1 + static_cast<int>(block / layout.mix.clock_pins);
    return point;
}

// The die split into columns x rows rectangles, row by row from the bottom.
static std::vector<RECT> split_die(const LAYOUT &layout, int columns, int rows)
{
    int width = layout.grid_width + 2;
    int height = layout.grid_height + 2;
    std::vector<RECT> regions;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            regions.push_back({column * width / columns, row * height / rows,
                               (column + 1) * width / columns - 1, (row + 1) * height / rows - 1});
    return regions;
}

static POINT periphery_clock_point(const LAYOUT &layout, uint32_t instance)
{
    RECT octant = split_die(layout, 4, 2)[instance / PERIPHERY_CLOCKS_PER_OCTANT];
    return {(octant.x0 + octant.x1) / 2, (octant.y0 + octant.y1) / 2,
            static_cast<int>(instance % PERIPHERY_CLOCKS_PER_OCTANT)};
}

// ---- device ----

// Items of a die location: 1 the index within the site, 13 to 15 x, y, z and,
// for core sites, 16 the LAB.
static void write_location(JSON_OUT &out, uint32_t gid, POINT point, int index, int lab = -1)
{
    out << "{\"location\":" << gid << ",\"items\":{\"1\":" << index << ",\"13\":" << point.x
        << ",\"14\":" << point.y << ",\"15\":" << point.z;
    if (lab >= 0)
        out << ",\"16\":" << lab;
    out << "}}";
}

// An element with its short name (string 0), its name (string 2), its total
// count and what else the record holds (a fragment such as ,"ints":{...}).
static void write_element(JSON_OUT &out, int element, const char *short_name, const char *name,
                          uint32_t total, const std::string &more = std::string())
{
    out << "{\"element\":" << element << ",\"total_count\":" << total
        << ",\"locations\":[13,14,15],\"strings\":{\"0\":\"" << short_name << "\",\"2\":\"" << name
        << "\"}" << more << '}';
}

static std::string per_lab_count(int count)
{
    return ",\"ints\":{\"1\":" + std::to_string(count) + "}";
}

static void write_gid_list(JSON_OUT &out, int element, uint32_t base, uint32_t count)
{
    out << "{\"element\":" << element << ",\"gids\":[";
    for (uint32_t i = 0; i < count; ++i)
        out << (i ? "," : "") << base + i;
    out << "]}";
}

static void write_regions(JSON_OUT &out, int kind, const std::vector<RECT> &regions)
{
    out << "{\"kind\":" << kind << ",\"regions\":[";
    for (size_t i = 0; i < regions.size(); ++i)
        out << (i ? "," : "") << '[' << regions[i].x0 << ',' << regions[i].y0 << ','
            << regions[i].x1 << ',' << regions[i].y1 << ']';
    out << "]}";
}

static std::string pin_name(uint32_t pin)
{
    // Rows A .. Z, then AA .. AZ and so on; 32 columns a row.
    uint32_t row = pin / 32;
    std::string name;
    if (row >= 26)
        name += static_cast<char>('A' + row / 26 - 1);
    name += static_cast<char>('A' + row % 26);
    return name + std::to_string(pin % 32 + 1);
}

static bool is_clock_pad(const LAYOUT &layout, uint32_t pad)
{
    return pad < layout.mix.clock_pins || pad >= layout.package_pins - SPARE_CLOCK_PADS;
}

// The package trace delay of a pin in ps: it grows with the ball's distance
// from the middle of the ball grid (32 balls a row), with up to 15 ps of spread,
// so the LVDS package-skew tables have delays to compensate.
static int package_delay(const LAYOUT &layout, uint32_t pin)
{
    const int rows = static_cast<int>((layout.package_pins + 31) / 32);
    const int row = static_cast<int>(pin / 32);
    const int column = static_cast<int>(pin % 32);
    const int distance = std::abs(2 * row - (rows - 1)) + std::abs(2 * column - 31);
    const uint32_t spread = pin * 2654435761u >> 28; // 0 to 15
    return 30 + distance * 3 / 2 + static_cast<int>(spread);
}

// ---- what the other guides read of the design's device ----

// The building-block cells of the guides' designs (device bn_info): cell 0 a
// logic cell (record type 3, 2 blocks), 1 a register (4, 1 block), 2 a RAM
// block (8, counted as other blocks, 4), 3 a DSP output (6, 3 blocks; the
// netlist's DSP atoms are multipliers, which no guide prices by their cell).
// The Lantry guide needs the information to be there at all.
enum GUIDE_BN_CELL_ENUM : int
{
    GUIDE_BN_CELL_LOGIC,
    GUIDE_BN_CELL_REGISTER,
    GUIDE_BN_CELL_RAM,
    GUIDE_BN_CELL_DSP
};

static void write_guide_bn_info(JSON_OUT &out)
{
    out << "\n\"bn_info\":{\"cells\":[{\"record_type\":3,\"building_blocks\":2},"
           "{\"record_type\":4,\"building_blocks\":1},{\"record_type\":8,\"building_blocks\":4},"
           "{\"record_type\":6,\"building_blocks\":3}]},";
}

// The candidates' sizes: candidate k of the reverse guides (0 to
// REVERSE_GUIDE_CANDIDATES - 1) holds the design's core atoms times
// REVERSE_GUIDE_SCALE[k] / 4 of each kind; the first is too small for the
// logic, the others have room.
static const uint32_t REVERSE_GUIDE_SCALE[REVERSE_GUIDE_CANDIDATES] = {1, 4, 6, 8, 12};

static uint32_t reverse_guide_share(uint32_t count, int k)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(count) * REVERSE_GUIDE_SCALE[k] / 4);
}

// The Lantry device's counts of the blocks of each Corvane II device
// (element table 18: device, count).
enum GUIDE_BLOCK_ENUM : uint8_t
{
    GUIDE_BLOCK_DSP,
    GUIDE_BLOCK_MRAM,
    GUIDE_BLOCK_MEAB
};

static uint32_t guide_block_count(const GENERATOR_MIX &mix, GUIDE_BLOCK_ENUM block, int k)
{
    switch (block)
    {
    case GUIDE_BLOCK_DSP:
        return std::max(4u, reverse_guide_share(2 * mix.dsps, k));
    case GUIDE_BLOCK_MRAM:
        return std::max(2u, reverse_guide_share(mix.rams / 5, k));
    case GUIDE_BLOCK_MEAB:
        break;
    }
    return std::max(4u, reverse_guide_share(mix.rams, k));
}

static std::string lantry_reverse_block_table(const LAYOUT &layout, GUIDE_BLOCK_ENUM block)
{
    if (layout.guide != GENERATOR_GUIDE::LANTRY_REVERSE)
        return std::string();
    std::string table = ",\"tables\":{\"18\":[";
    for (int k = 0; k < REVERSE_GUIDE_CANDIDATES; ++k)
        table += std::string(k ? "," : "") + "[" + std::to_string(301 + k) + "," +
                 std::to_string(guide_block_count(layout.mix, block, k)) + "]";
    return table + "]}";
}

static void write_device(JSON_OUT &out, const LAYOUT &layout)
{
    const GENERATOR_MIX &mix = layout.mix;
    uint32_t labs = layout.lab_count();
    uint32_t ram_sites = std::max(4u, mix.rams + mix.rams / 4 + 1);
    uint32_t dsp_sites = std::max(4u, mix.dsps + mix.dsps / 4 + 1);
    uint32_t periphery_clocks = 8 * PERIPHERY_CLOCKS_PER_OCTANT;

    // Basic information: a LAB holds all its core atoms as logic elements (23),
    // LAB cell groups of 2 (31).
    out << "\"device\":{\"base_family\":" << layout.family() << ",\"part\":" << PART
        << ",\n\"basic_info\":{\"bools\":{\"25\":false},\"ints\":{\"23\":" << CORE_ATOMS_PER_LAB
        << ",\"31\":2,\"33\":2";
    // The reverse guides' logic reserve: 200 building blocks and 5% of the
    // design's (48, 49).
    if (layout.reverse_guide())
        out << ",\"48\":200,\"49\":5";
    out << "}},";
    if (layout.counting_guide())
        write_guide_bn_info(out);
    out << "\n\"elements\":[\n";
    write_element(out, ELEMENT_LE, "le", "Logic element", labs * CORE_ATOMS_PER_LAB,
                  per_lab_count(CORE_ATOMS_PER_LAB));
    out << ",\n";
    // The LAB grid: x and y descriptors with the grid's size.
    write_element(out, ELEMENT_LAB, "lab", "LAB", labs,
                  ",\"location_descs\":[{\"location\":13,\"size\":" +
                      std::to_string(layout.grid_width + 2) + "},{\"location\":14,\"size\":" +
                      std::to_string(layout.grid_height + 2) + "}]");
    out << ",\n";
    write_element(out, ELEMENT_REGISTER, "reg", "Register", labs * 20, per_lab_count(20));
    out << ",\n";
    // Integer 7: the bits of one memory block.
    write_element(out, ELEMENT_RAM, "m10k", "M10K block", ram_sites, ",\"ints\":{\"7\":10240}");
    out << ",\n";
    write_element(out, ELEMENT_DSP, "dsp", "DSP block", dsp_sites,
                  lantry_reverse_block_table(layout, GUIDE_BLOCK_DSP));
    out << ",\n";
    // The Lantry reverse guide reads the candidates' MRAM and MEAB blocks
    // from the Lantry device's own elements.
    if (layout.guide == GENERATOR_GUIDE::LANTRY_REVERSE)
    {
        write_element(out, 261, "mram", "MRAM block", 0,
                      lantry_reverse_block_table(layout, GUIDE_BLOCK_MRAM));
        out << ",\n";
        write_element(out, 260, "meab", "MEAB block", 0,
                      lantry_reverse_block_table(layout, GUIDE_BLOCK_MEAB));
        out << ",\n";
    }
    // Boolean 5: the I/O elements have termination control.
    write_element(out, ELEMENT_IO, "io", "I/O pin", layout.package_pins, ",\"bools\":{\"5\":true}");
    out << ",\n";
    write_element(out, ELEMENT_PERIPHERY_CLOCK, "pclk", "Periphery clock", periphery_clocks);
    out << ",\n";
    write_element(out, ELEMENT_GLOBAL_CLOCK, "gclk", "Global clock", 16);
    out << ",\n";
    write_element(out, ELEMENT_REGIONAL_CLOCK, "rclk", "Regional clock", 32);
    out << ",\n";
    write_element(out, ELEMENT_CLOCK_BUFFER, "clkctrl", "Clock control block",
                  layout.clock_buffer_sites);
    out << ",\n";
    write_element(out, ELEMENT_PLL, "fpll", "Fractional PLL", layout.pll_sites);
    out << ",\n";
    write_element(out, ELEMENT_LVDS_RX, "lvdsrx", "LVDS receiver", layout.lvds_rx_sites);
    out << ",\n";
    write_element(out, ELEMENT_LVDS_TX, "lvdstx", "LVDS transmitter", layout.lvds_tx_sites);
    out << ",\n";
    write_element(out, ELEMENT_DLL, "dll", "DLL", DLL_SITES);
    out << ",\n";
    write_element(out, ELEMENT_CLK_DELAY_CTRL, "clkdelayctrl", "Clock delay control block",
                  CLK_DELAY_CTRL_SITES);
    out << "],\n\"locations\":[{\"location\":13,\"ints\":{\"1\":" << layout.grid_width + 2
        << "}},{\"location\":14,\"ints\":{\"1\":" << layout.grid_height + 2
        << "}},{\"location\":15,\"ints\":{\"1\":" << CORE_ATOMS_PER_LAB
        << "}},{\"location\":16,\"ints\":{\"1\":" << labs << "}}],\n";

    out << "\"die\":{\"dmsk\":true,\"loaded\":[\"gid\"],\n\"elements\":[";
    write_gid_list(out, ELEMENT_PERIPHERY_CLOCK, PERIPHERY_CLOCK_GID_BASE, periphery_clocks);
    out << ",\n";
    write_gid_list(out, ELEMENT_CLOCK_BUFFER, CLOCK_BUFFER_GID_BASE, layout.clock_buffer_sites);
    out << ",\n";
    write_gid_list(out, ELEMENT_PLL, PLL_GID_BASE, layout.pll_sites);
    out << "],\n\"clock_regions\":[";
    write_regions(out, 1, split_die(layout, 2, 2));
    out << ',';
    write_regions(out, 2, split_die(layout, 4, 2));
    out << ',';
    write_regions(out, 8, split_die(layout, 4, 4));
    out << "],\n\"locations\":[\n";
    for (uint32_t pad = 0; pad < layout.package_pins; ++pad)
    {
        POINT point = pad_point(layout, pad);
        write_location(out, PAD_GID_BASE + pad, point, point.z);
        out << ",\n";
    }
    for (uint32_t site = 0; site < layout.pll_sites; ++site)
    {
        write_location(out, PLL_GID_BASE + site, pll_point(layout, site), 0);
        out << ",\n";
    }
    for (uint32_t site = 0; site < layout.clock_buffer_sites; ++site)
    {
        write_location(out, CLOCK_BUFFER_GID_BASE + site, clock_buffer_point(layout, site),
                       static_cast<int>(site % 4));
        out << ",\n";
    }
    for (uint32_t instance = 0; instance < periphery_clocks; ++instance)
    {
        write_location(out, PERIPHERY_CLOCK_GID_BASE + instance,
                       periphery_clock_point(layout, instance),
                       static_cast<int>(instance % PERIPHERY_CLOCKS_PER_OCTANT));
        out << ",\n";
    }
    // The used sites of the periphery blocks: LVDS receivers from the LVDS
    // base, transmitters after the receiver sites.
    for (uint32_t receiver = 0; receiver < mix.lvds_receivers; ++receiver)
    {
        write_location(out, LVDS_GID_BASE + receiver, lvds_rx_point(layout, receiver), 0);
        out << ",\n";
    }
    for (uint32_t transmitter = 0; transmitter < mix.lvds_transmitters; ++transmitter)
    {
        write_location(out, LVDS_GID_BASE + layout.lvds_rx_sites + transmitter,
                       lvds_tx_point(layout, transmitter), 0);
        out << ",\n";
    }
    for (uint32_t dll = 0; dll < mix.dlls; ++dll)
    {
        write_location(out, DLL_GID_BASE + dll, dll_point(layout, dll), 0);
        out << ",\n";
    }
    for (uint32_t block = 0; block < mix.clock_delay_ctrls; ++block)
    {
        write_location(out, CLK_DELAY_CTRL_GID_BASE + block, clk_delay_ctrl_point(layout, block),
                       0);
        out << ",\n";
    }
    for (uint32_t offset = 0; offset < mix.gxb_atoms(); ++offset)
    {
        write_location(out, GXB_GID_BASE + offset, gxb_point(layout, offset), 0);
        out << ",\n";
    }
    for (uint32_t core = 0; core < mix.core(); ++core)
    {
        POINT point = core_point(layout, core);
        write_location(out, CORE_GID_BASE + core, point, point.z,
                       static_cast<int>(core / CORE_ATOMS_PER_LAB));
        out << (core + 1 < mix.core() ? ",\n" : "\n");
    }
    out << "]},\n";

    out << "\"pad_info\":{\"ints\":{\"4\":" << layout.banks << "}},\n\"pads\":[\n";
    for (uint32_t pad = 0; pad < layout.package_pins; ++pad)
    {
        // Boolean 0: a user I/O pad, 9: a clock pad; integers 1 and 2: the
        // package pin bonded to the pad (pad q is pin q's) and the bank (0 to
        // the bank count - 1).
        POINT point = pad_point(layout, pad);
        out << "{\"global_id\":" << PAD_GID_BASE + pad << ",\"bools\":{\"0\":true"
            << (is_clock_pad(layout, pad) ? ",\"9\":true" : "") << "},\"ints\":{\"1\":" << pad
            << ",\"2\":" << pad / PINS_PER_BANK << "},\"strings\":{\"0\":\"IOPAD_X" << point.x
            << "_Y" << point.y << "_N" << point.z << "\"}}"
            << (pad + 1 < layout.package_pins ? ",\n" : "\n");
    }
    // Package integer 14: the number of pins; pin integers 2 and 9: the bank
    // and the package trace delay in ps, string 1: the pin type (row pads on
    // the left and right edge, column pads on the bottom and top).
    out << "],\n\"package\":{\"ints\":{\"14\":" << layout.package_pins << "},\"pins\":[\n";
    for (uint32_t pin = 0; pin < layout.package_pins; ++pin)
    {
        POINT point = pad_point(layout, pin);
        bool row = point.x == 0 || point.x == layout.grid_width + 1;
        out << "{\"name\":\"" << pin_name(pin) << "\",\"pads\":[" << pin
            << "],\"ints\":{\"2\":" << pin / PINS_PER_BANK
            << ",\"9\":" << package_delay(layout, pin) << "},\"strings\":{\"1\":\""
            << (row ? "Row I/O" : "Column I/O") << "\"}}"
            << (pin + 1 < layout.package_pins ? ",\n" : "\n");
    }
    out << "]}";
    // Migration is enabled for the first two Brennic parts of the path; for
    // the Lantry guide to the second Lantry part of the path, for the reverse
    // guides to the second candidate.
    if (layout.bnx_guide())
        out << ",\n\"migration\":{\"parts\":[{\"part\":" << PART + 1 << "},{\"part\":" << PART + 2
            << "}]}";
    else if (layout.guide == GENERATOR_GUIDE::LANTRY)
        out << ",\n\"migration\":{\"parts\":[{\"part\":" << LANTRY_GUIDE_FIRST_LANTRY_PART + 3
            << "}]}";
    else if (layout.reverse_guide())
        out << ",\n\"migration\":{\"parts\":[{\"part\":" << REVERSE_GUIDE_FIRST_CANDIDATE + 1
            << "}]}";
    out << "},\n";
}

// ---- the Brennic guide's parts ----

// The device description of Brennic part k (0 to BNX_GUIDE_BRENNIC_PARTS - 1),
// sized to the design: logic (element 547) for 1.5, 3, 6 and 12 BNLEs per
// core atom, memory blocks, PLLs by sub-type (element 50, table 0), the
// reserved-logic multiplier and DPA BIST logic (49, 72), the memory-LAB and
// DSP limits (73, 74), the register costs (table 14), the clock networks
// (table 13), green and orange thresholds (tables 4 and 6) and one eligible
// pad per pin.
static void write_brennic_part(JSON_OUT &out, const LAYOUT &layout, int k)
{
    const GENERATOR_MIX &mix = layout.mix;
    const uint32_t scale = 1u << k;
    const uint32_t pins = 1152 + 256 * static_cast<uint32_t>(k);
    const uint64_t logic = static_cast<uint64_t>(mix.core()) * 3 * scale / 2;
    out << "{\"part\":" << PART + 1 + k << ",\"name\":\"BN4GEN" << (k % 2 ? "F" : "L") << pins
        << "\",\"family\":" << BNX_GUIDE_BRENNIC_FAMILY << ",\"device\":" << 320 + k
        << ",\"package\":" << 2 + k % 2 << ",\"pin_count\":" << pins
        << (k + 1 < BNX_GUIDE_BRENNIC_PARTS ? "" : ",\"migration_group\":1")
        << ",\n\"device_description\":{\"basic_info\":{\"ints\":{\"49\":10,\"72\":50,\"73\":"
        << mix.rams * scale << ",\"74\":" << mix.dsps * scale
        << "},\"tables\":{\"14\":[[0,1],[1,1]],"
           "\"4\":[[0,80],[1,85],[2,85],[3,75],[5,80],[6,80],[10,85],[12,90],[13,101]],"
           "\"6\":[[0,95],[1,100],[2,100],[3,100],[5,95],[6,95],[10,100],[12,100],[13,101]],"
           "\"13\":[[16,"
        << 16 * scale << ",0,16]]}},\n\"elements\":[{\"element\":547,\"total_count\":" << logic
        << "},{\"element\":260,\"total_count\":" << mix.rams * scale
        << "},{\"element\":261,\"total_count\":" << mix.rams * scale / 8
        << "},{\"element\":50,\"total_count\":" << 8 * scale << ",\"tables\":{\"0\":[[27,"
        << 4 * scale << "],[31," << 4 * scale << "]]}},{\"element\":394,\"total_count\":4}"
        << ",{\"element\":392,\"total_count\":1},{\"element\":396,\"total_count\":1}"
        << ",{\"element\":393,\"total_count\":1},{\"element\":27,\"total_count\":1}],\n"
           "\"pads\":[";
    for (uint32_t pad = 0; pad < pins; ++pad)
        out << (pad ? "," : "") << "{\"bools\":{\"0\":true,\"50\":false,\"59\":false"
            << (pad % 4 == 0 ? ",\"65\":true,\"68\":true,\"117\":true" : "")
            << (pad % 4 == 1 ? ",\"66\":true,\"68\":true,\"118\":true,\"127\":true" : "")
            << (pad % 8 == 2 ? ",\"34\":true" : "") << (pad % 32 == 3 ? ",\"24\":true" : "")
            << "}}";
    out << "]}}";
}

// The design part and the Brennic parts: the first three on its migration
// path, the last in its migration group only.
static void write_bnx_guide_parts(JSON_OUT &out, const LAYOUT &layout)
{
    out << "\"parts\":[{\"part\":" << PART << ",\"name\":\"KVGEN1\",\"family\":"
        << BNX_GUIDE_FAMILY << ",\"device\":70,\"package\":1,\"pin_count\":" << layout.package_pins
        << ",\"migration_group\":1,\"migration_targets\":[";
    for (int k = 0; k + 1 < BNX_GUIDE_BRENNIC_PARTS; ++k)
        out << (k ? "," : "") << PART + 1 + k;
    out << "],\"strings\":{\"0\":\"KVGEN1-F1517\"}}";
    for (int k = 0; k < BNX_GUIDE_BRENNIC_PARTS; ++k)
    {
        out << ",\n";
        write_brennic_part(out, layout, k);
    }
    out << "],\n";
}

// ---- the other guides' parts ----

// One pad per pin of a candidate or display part: every pad a user I/O pad;
// every fourth from the first a differential receiver pad, from the second
// a differential transmitter pad; every eighth from the third a DQ pad,
// every 32nd from the fourth a DQS pad, every 16th from the seventh a PCI
// pad (flag 1 and the PCI standard 18); with `oct`, every 32nd from the
// eighth has termination blocks (36, 37).
static void write_guide_pads(JSON_OUT &out, uint32_t pads, bool oct)
{
    out << "\"pads\":[";
    for (uint32_t pad = 0; pad < pads; ++pad)
    {
        out << (pad ? "," : "") << "{\"bools\":{\"0\":true,\"50\":false,\"59\":false"
            << (pad % 4 == 0 ? ",\"65\":true,\"68\":true,\"117\":true" : "")
            << (pad % 4 == 1 ? ",\"66\":true,\"68\":true,\"118\":true" : "")
            << (pad % 8 == 2 ? ",\"34\":true" : "") << (pad % 32 == 3 ? ",\"24\":true" : "")
            << (pad % 16 == 6 ? ",\"1\":true" : "")
            << (oct && pad % 32 == 7 ? ",\"36\":true,\"37\":true" : "") << '}'
            << (pad % 16 == 6 ? ",\"io_standards\":[{\"standard\":18}]" : "") << '}';
    }
    out << ']';
}

// The pads of display or candidate part k: room for the design's pins,
// growing with k.
static uint32_t guide_part_pads(const GENERATOR_MIX &mix, int k)
{
    return mix.pins() * static_cast<uint32_t>(5 + k) / 4 + 16;
}

// The configuration blocks every part has one of (CRC, ASMI, remote update,
// JTAG) and its DLLs (394).
static void write_guide_fixed_elements(JSON_OUT &out, int dlls)
{
    out << ",{\"element\":394,\"total_count\":" << dlls
        << "},{\"element\":392,\"total_count\":1},{\"element\":396,\"total_count\":1}"
           ",{\"element\":393,\"total_count\":1},{\"element\":27,\"total_count\":1}";
}

// PLLs (element 50) by sub-type: enhanced (27) and fast (31).
static void write_guide_plls(JSON_OUT &out, uint32_t enhanced, uint32_t fast)
{
    out << ",{\"element\":50,\"total_count\":" << enhanced + fast << ",\"tables\":{\"0\":[[27,"
        << enhanced << "],[31," << fast << "]]}}";
}

// The Lantry guide's seven Lantry parts grow by LANTRY_GUIDE_SCALE[k] / 2
// BNLEs per core atom.
static const uint32_t LANTRY_GUIDE_SCALE[LANTRY_GUIDE_LANTRY_PARTS] = {1, 2, 4, 8, 12, 16, 24};

// Lantry part `part` of display slot k: the logic (547) in BNLEs, MRAM (261)
// and MEAB (260) blocks, PLLs, DLLs and the configuration blocks, and its
// pads; the BNLE reserve of 400 blocks and 10% (48, 49).
static void write_lantry_display_part(JSON_OUT &out, const LAYOUT &layout, int part, int k,
                                      const char *suffix, int speed_grade)
{
    const GENERATOR_MIX &mix = layout.mix;
    const uint32_t scale = LANTRY_GUIDE_SCALE[k];
    const uint64_t logic = static_cast<uint64_t>(mix.core()) * scale / 2;
    const uint32_t pins = guide_part_pads(mix, k);
    out << "{\"part\":" << part << ",\"name\":\"LTGEN" << k + 1 << "F" << pins << suffix
        << "\",\"family\":" << LANTRY_FAMILY << ",\"device\":" << 101 + k
        << ",\"package\":2,\"pin_count\":" << pins;
    if (speed_grade > 0)
        out << ",\"speed_grade\":" << speed_grade;
    out << ",\n\"device_description\":{\"basic_info\":{\"ints\":{\"48\":400,\"49\":10}},"
           "\"elements\":[{\"element\":547,\"total_count\":"
        << logic << "},{\"element\":261,\"total_count\":" << std::max(1u, mix.rams * scale / 40)
        << "},{\"element\":260,\"total_count\":" << std::max(4u, mix.rams * scale / 2) << '}';
    write_guide_plls(out, 2 * mix.plls * scale, 4);
    write_guide_fixed_elements(out, 4);
    out << "],\n";
    write_guide_pads(out, pins, false);
    out << "}}";
}

// The Pelder part (on the path to Lantry parts 12 to 15), the DSP reference
// parts, the seven Lantry display parts and a second speed grade of the
// first, which the display list leaves out.
static void write_lantry_guide_parts(JSON_OUT &out, const LAYOUT &layout)
{
    const int first = LANTRY_GUIDE_FIRST_LANTRY_PART;
    out << "\"parts\":[{\"part\":" << PART
        << ",\"name\":\"PDR2GEN1\",\"family\":" << LANTRY_GUIDE_FAMILY
        << ",\"device\":27,\"package\":1,\"pin_count\":" << layout.package_pins
        << ",\"migration_targets\":[" << first + 1 << ',' << first + 2 << ',' << first + 3 << ','
        << first + 4 << "]}";
    static const char *const REFERENCES[] = {"PELDER3_EXP", "PELDER4_EXP", "PELDER5_EXP",
                                             "PELDER6_EXP"};
    for (int r = 0; r < 4; ++r)
        out << ",\n{\"part\":" << PART + 1 + r << ",\"name\":\"" << REFERENCES[r]
            << "\",\"family\":" << LANTRY_GUIDE_FAMILY
            << ",\"resources\":{\"7\":" << (layout.mix.dsps << r) / 2 + 8 << "}}";
    for (int k = 0; k < LANTRY_GUIDE_LANTRY_PARTS; ++k)
    {
        out << ",\n";
        write_lantry_display_part(out, layout, first + k, k, "", 0);
    }
    out << ",\n";
    write_lantry_display_part(out, layout, first + LANTRY_GUIDE_LANTRY_PARTS, 0, "I", 2);
    out << "],\n";
}

// The reverse guides' candidate k: the FPGA family's part with its ALUTs
// (lcell_count), user I/Os, temperature grade (the fourth industrial) and
// device description.
static void write_reverse_candidate(JSON_OUT &out, const LAYOUT &layout, int k)
{
    const GENERATOR_MIX &mix = layout.mix;
    const bool bniii = layout.guide == GENERATOR_GUIDE::BNIII_REVERSE;
    const uint32_t pads = guide_part_pads(mix, k);
    const uint32_t pins = pads;
    out << "{\"part\":" << REVERSE_GUIDE_FIRST_CANDIDATE + k << ",\"name\":\""
        << (bniii ? "C3GEN" : "C2GEN") << k + 1 << "F" << pins << (k == 3 ? "I" : "C")
        << "\",\"family\":" << (bniii ? BNIII_REVERSE_FPGA_FAMILY : LANTRY_REVERSE_FPGA_FAMILY)
        << ",\"device\":" << (bniii ? 111 : 301) + k << ",\"package\":" << 1 + k % 2
        << ",\"pin_count\":" << pins << ",\"io_count\":" << pads
        << ",\"lcell_count\":" << reverse_guide_share(mix.core(), k)
        << ",\"temperature_grade\":" << (k == 3 ? 2 : 1);
    // Corvane III parts give their DSP blocks and SERDES channels as part
    // resources (7, 14, 15), their registers as element 596, MLABs as the
    // LAB's table 0 and clock networks as elements 609 to 611; Corvane II
    // parts their registers as element 509 and SEAB blocks as 259 (their
    // DSP, MRAM and MEAB blocks are in the Lantry device).
    if (bniii)
        out << ",\"resources\":{\"7\":" << guide_block_count(mix, GUIDE_BLOCK_DSP, k)
            << ",\"14\":" << pads / 4 << ",\"15\":" << pads / 4 << '}';
    out << ",\n\"device_description\":{\"elements\":[{\"element\":" << (bniii ? 596 : 509)
        << ",\"total_count\":" << reverse_guide_share(mix.core(), k) << '}';
    if (bniii)
        out << ",{\"element\":227,\"tables\":{\"0\":[[391,"
            << reverse_guide_share(mix.core(), k) / 20 << "]]}},{\"element\":261,\"total_count\":"
            << guide_block_count(mix, GUIDE_BLOCK_MRAM, k)
            << "},{\"element\":260,\"total_count\":" << guide_block_count(mix, GUIDE_BLOCK_MEAB, k)
            << "},{\"element\":609,\"total_count\":16},{\"element\":610,\"total_count\":32}"
               ",{\"element\":611,\"total_count\":64}";
    else
        out << ",{\"element\":259,\"total_count\":"
            << std::max(4u, reverse_guide_share(mix.rams * 2 / 5, k)) << '}';
    write_guide_plls(out, 2 * mix.plls + 2, 2);
    write_guide_fixed_elements(out, 4);
    out << "],\n";
    write_guide_pads(out, pads, bniii);
    out << "}}";
}

// The design's Lantry or Brennic III part, its capacity in building blocks
// (lcell_count) and its migration path through the first four candidates,
// then the candidates.
static void write_reverse_guide_parts(JSON_OUT &out, const LAYOUT &layout)
{
    const bool bniii = layout.guide == GENERATOR_GUIDE::BNIII_REVERSE;
    out << "\"parts\":[{\"part\":" << PART << ",\"name\":\"" << (bniii ? "BN3GEN1" : "LNTGEN1")
        << "\",\"family\":" << layout.family() << ",\"device\":" << (bniii ? 100 : 200)
        << ",\"package\":1,\"pin_count\":" << layout.package_pins
        << ",\"lcell_count\":" << static_cast<uint64_t>(layout.mix.core()) * 4
        << ",\"temperature_grade\":1,\"migration_targets\":[";
    for (int k = 0; k + 1 < REVERSE_GUIDE_CANDIDATES; ++k)
        out << (k ? "," : "") << REVERSE_GUIDE_FIRST_CANDIDATE + k;
    out << "]}";
    for (int k = 0; k < REVERSE_GUIDE_CANDIDATES; ++k)
    {
        out << ",\n";
        write_reverse_candidate(out, layout, k);
    }
    out << "],\n";
}

// ---- atoms ----

static void write_atom_head(JSON_OUT &out, uint32_t id, int type, const char *kinds)
{
    out << "{\"id\":" << id << ",\"type\":" << type << ",\"kinds\":[" << kinds
        << "],\"name\":\"top|blk" << id / 1024 << "|cell" << id << '"';
}

static void write_placement(JSON_OUT &out, uint32_t location, int location_element,
                            int element_type, int lab = -1)
{
    out << ",\"location\":" << location << ",\"location_element\":" << location_element;
    if (lab >= 0)
        out << ",\"lab\":" << lab;
    out << ",\"element_type\":" << element_type;
}

// The LUT of a Brennic-guide logic cell (its second LUT function, the one the
// Kolvar estimate reads; for the Lantry guide its only one, `mask_fact`
// "lut_mask"; for the reverse guides, which count LUTs by their inputs, no
// mask): one of a few common functions of up to four inputs (the 16-bit
// truth table repeated over the 64-bit mask), so the BNLE estimate meets
// the same masks again and again, as in a real design.
static void write_bnx_guide_lut(JSON_OUT &out, uint32_t id, const char *mask_fact = "lut_mask_b")
{
    struct LUT
    {
        uint16_t table;
        int inputs;
    };
    static const LUT s_luts[] = {{0x8888, 2}, {0x6666, 2}, {0xEEEE, 2}, {0xCACA, 3},
                                 {0x8000, 4}, {0x6996, 4}, {0xFE00, 4}, {0xE8E8, 3}};
    const LUT &lut = s_luts[id % (sizeof s_luts / sizeof s_luts[0])];
    const uint64_t mask = lut.table * UINT64_C(0x0001000100010001);
    out << ",\"facts\":{";
    if (mask_fact)
        out << '"' << mask_fact << "\":" << static_cast<int64_t>(mask) << ',';
    out << "\"num_lut_inputs\":" << lut.inputs << "}";
}

// The building-block cell of a reverse-guide core atom, an integer
// attribute after other attribute groups (`after`) or alone.
static void write_guide_bn_cell(JSON_OUT &out, const LAYOUT &layout, GUIDE_BN_CELL_ENUM cell,
                                bool after = true)
{
    if (layout.reverse_guide())
        out << (after ? "," : "") << "\"int\":{\"" << GUIDE_BN_CELL_ATTRIBUTE
            << "\":" << static_cast<int>(cell) << '}';
}

// The flags of pin q for the guides that count pins: the LVDS receivers'
// pins are differential inputs (17), the transmitters' differential outputs
// (18), and every eighth data or output pin from the fourth a DQ pin (122).
static void write_guide_pin_flags(JSON_OUT &out, const LAYOUT &layout, uint32_t pin)
{
    if (!layout.counting_guide())
        return;
    const GENERATOR_MIX &mix = layout.mix;
    const uint32_t first_rx_pin = mix.clock_pins + mix.data_pins;
    const uint32_t first_tx_pin = mix.input_pins() + mix.output_pins;
    int flag = 0;
    if (pin >= first_rx_pin && pin < mix.input_pins())
        flag = 17;
    else if (pin >= first_tx_pin)
        flag = 18;
    else if (pin >= mix.clock_pins && pin % 8 == 3)
        flag = 122;
    if (flag)
        out << ",\"attributes\":{\"bool\":{\"" << flag << "\":true}}";
}

// The block type of a RAM atom for the guides that count them: one in ten
// an MRAM block (2), the rest M4K blocks (1) but, for the reverse guides,
// two in ten M512 blocks (0). A Pelder design meant for migration has no
// M512 blocks: the Lantry guide holds every part with one to "Medium".
static int guide_ram_block_type(const LAYOUT &layout, uint32_t id)
{
    const uint32_t tenth = id % 10;
    return tenth == 0 ? 2 : tenth < 3 && layout.reverse_guide() ? 0 : 1;
}

static int clock_domain_of_core(const LAYOUT &layout, uint32_t core)
{
    uint64_t lab = core / CORE_ATOMS_PER_LAB;
    return static_cast<int>(lab * layout.mix.clock_buffers / layout.labs_used);
}

static void write_clock_input(JSON_OUT &out, const LAYOUT &layout, uint32_t core)
{
    out << ",\"inputs\":[{\"port\":" << IN_CLOCK
        << ",\"index\":0,\"global\":" << GLOBAL_TYPES[clock_domain_of_core(layout, core) % 3]
        << "}]";
}

// The general PLL record of PLL number pll (atoms[].pll): a 50 MHz reference,
// M 12 and N 1 for a 600 MHz VCO, output clock 0 at 250 MHz through counter
// C0 and output clock 1 at 150 or 100 MHz through C1, a bandwidth and the
// loop filter. Every other PLL shifts output clock 0 by a quarter period.
static void write_pll_record(JSON_OUT &out, uint32_t pll)
{
    const int divider = pll % 2 ? 6 : 4;
    out << "\"pll\":{\"settings\":{\"multiple_pll_types_supported\":true,"
           "\"time_delay_supported\":true,\"pll_type\":0,\"inclk0_period\":20000,"
           "\"nominal_pfd_period\":20000,\"nominal_vco_period\":1667,"
           "\"min_lock_period\":2500,\"max_lock_period\":100000},"
           "\"type_name\":\"Fractional PLL\",\"nominal_vco_frequency\":600000000,"
           "\"internal\":{\"m\":12,\"n\":1,\"m_initial\":1,\"charge_pump_current\":20,"
           "\"loop_filter_r\":10000,\"loop_filter_c\":5,\"counters\":["
           "{\"counter\":0,\"mode\":1,\"high\":2,\"low\":1,\"initial\":1,\"is_used\":true},"
           "{\"counter\":1,\"mode\":2,\"high\":"
        << divider / 2 << ",\"low\":" << divider / 2
        << ",\"initial\":1,\"ph\":1,\"is_used\":true},"
           "{\"counter\":20,\"mode\":2,\"high\":6,\"low\":6,\"is_used\":true},"
           "{\"counter\":21,\"mode\":0,\"is_used\":true}],\"clock_counters\":["
           "{\"port\":"
        << OUT_PLL_CLK << ",\"index\":0,\"counter\":0},{\"port\":" << OUT_PLL_CLK
        << ",\"index\":1,\"counter\":1}]},"
           "\"real_external\":{\"vco_multiply_by\":12,\"vco_divide_by\":1,"
           "\"bandwidth\":1000000,\"bandwidth_type\":0,\"clocks\":[{\"port\":"
        << OUT_PLL_CLK << ",\"index\":0,\"multiply_by\":5,\"divide_by\":1,\"phase_shift\":"
        << (pll % 2 ? 1000 : 0) << ",\"duty_cycle\":50},{\"port\":" << OUT_PLL_CLK
        << ",\"index\":1,\"multiply_by\":12,\"divide_by\":" << divider
        << ",\"duty_cycle\":50}]},"
           "\"output_clocks\":[{\"port\":"
        << OUT_PLL_CLK << ",\"index\":0,\"name\":\"outclk[0]\",\"period\":4000},{\"port\":"
        << OUT_PLL_CLK << ",\"index\":1,\"name\":\"outclk[1]\",\"period\":"
        << 1667 * divider << "}]}";
}

// The DLL settings: input clock period 3000 ps (118), phase shift 90
// degrees (43 at 2), low jitter (91), normal delay control output (30), delay
// chain length 8 (55), high delay buffer mode (31); every other DLL has a
// static offset control output (32 at 0) with offset 4 (123), the rest a
// dynamic one (32 at 1).
static void write_dll_attributes(JSON_OUT &out, uint32_t dll)
{
    const bool static_offset = dll % 2 == 0;
    out << ",\"attributes\":{\"int\":{\"118\":3000";
    if (static_offset)
        out << ",\"123\":4";
    out << "},\"enum\":{\"43\":2,\"30\":0,\"31\":1,\"32\":" << (static_offset ? 0 : 1)
        << "},\"bool\":{\"91\":true},\"uint\":{\"55\":8}}";
}

// The LVDS channels, the DLLs and the clock delay control blocks, in the
// order of GENERATOR_MIX. Their links come from CONNECTION_MAKER.
static void write_periphery_atoms(JSON_OUT &out, const LAYOUT &layout)
{
    const GENERATOR_MIX &mix = layout.mix;
    for (uint32_t receiver = 0; receiver < mix.lvds_receivers; ++receiver)
    {
        // Integer 90: the data width; boolean 36: the receiver uses DPA,
        // its DPA reset tied low.
        write_atom_head(out, layout.first_lvds_rx + receiver, ATOM_LVDS_RX, "\"lvds_rx\"");
        write_placement(out, LVDS_GID_BASE + receiver, ELEMENT_LVDS_RX, ELEMENT_LVDS_RX);
        out << ",\"attributes\":{\"int\":{\"90\":" << LAYOUT::lvds_data_width(receiver) << '}';
        if (LAYOUT::lvds_uses_dpa(receiver))
            out << ",\"bool\":{\"36\":true}},\"inputs\":[{\"port\":" << IN_LVDS_DPA_RESET
                << ",\"index\":0,\"tie\":\"gnd\"}]";
        else
            out << '}';
        out << "},\n";
    }
    for (uint32_t transmitter = 0; transmitter < mix.lvds_transmitters; ++transmitter)
    {
        // Integer 90: the data width; the enable is tied high.
        write_atom_head(out, layout.first_lvds_tx + transmitter, ATOM_LVDS_TX, "\"lvds_tx\"");
        write_placement(out, LVDS_GID_BASE + layout.lvds_rx_sites + transmitter, ELEMENT_LVDS_TX,
                        ELEMENT_LVDS_TX);
        out << ",\"attributes\":{\"int\":{\"90\":" << LAYOUT::lvds_data_width(transmitter)
            << "}},\"inputs\":[{\"port\":" << IN_LVDS_ENABLE
            << ",\"index\":0,\"tie\":\"vcc\"}]},\n";
    }
    for (uint32_t dll = 0; dll < mix.dlls; ++dll)
    {
        write_atom_head(out, layout.first_dll + dll, ATOM_DLL, "\"dll\"");
        write_placement(out, DLL_GID_BASE + dll, ELEMENT_DLL, ELEMENT_DLL);
        write_dll_attributes(out, dll);
        out << "},\n";
    }
    for (uint32_t block = 0; block < mix.clock_delay_ctrls; ++block)
    {
        // Enumeration 44: the delay chain mode, static (1) and dynamic (2) in
        // turn; integer 183: the delay chain setting.
        uint32_t id = layout.first_clk_delay_ctrl + block;
        write_atom_head(out, id, ATOM_CLK_DELAY_CTRL, "\"clk_delay_ctrl\"");
        write_placement(out, CLK_DELAY_CTRL_GID_BASE + block, ELEMENT_CLK_DELAY_CTRL,
                        ELEMENT_CLK_DELAY_CTRL);
        out << ",\"attributes\":{\"enum\":{\"44\":" << 1 + block % 2 << "},\"int\":{\"183\":"
            << block * 3 % 16 << "}},\"outputs\":[{\"port\":" << OUT_CLK_DELAY_CTRL
            << ",\"index\":0,\"name\":\"top|blk" << id / 1024 << "|cell" << id << "~clkout\"}]},\n";
    }
}

// ---- transceivers ----

// Corvane V transceiver channels as the receiver, transmitter and PLL
// property tables read them. A group starts with its reference clock select
// and CMU PLL; then each channel: the receiver's serial pin, buffer,
// reference clock select, CDR PLL, deserializer, PCS interface, common PCS
// interface and PCS, then the transmitter's PCS, PCS interface, clock
// generation block, serializer, buffer and serial pin. Every atom is fed
// only by earlier ones. Even channels use the standard PCS, odd ones the 10G
// PCS.
namespace
{
struct GXB_ATOM_TEMPLATE
{
    int type;
    const char *kinds;      // members of the kinds array
    const char *attributes; // members of the attributes object, or ""
    int outputs[2];         // the output ports it drives (index 0)
    int output_count;
};

struct GXB_LINK_TEMPLATE
{
    uint32_t from;
    int from_port;
    uint32_t to;
    int to_port;
};

constexpr uint32_t GXB_GROUP_SPAN =
    GXB_GROUP_ATOMS + GXB_GROUP_CHANNELS * (GXB_RX_ATOMS + GXB_TX_ATOMS);
constexpr uint32_t GXB_CHANNEL_ATOMS = GXB_RX_ATOMS + GXB_TX_ATOMS;
constexpr uint32_t GXB_CGB = 10;    // the channel's clock generation block
constexpr uint32_t GXB_CMU_PLL = 1; // the group's CMU PLL
constexpr int GXB_CMU_CLOCK_OUT = 6872;
constexpr int GXB_CGB_CLOCK_IN = 6783;

// The attributes of a transceiver PLL; the PLLs differ only in whether they
// clock the clock generation blocks (the group's CMU PLL) or not (a
// receiver's CDR PLL).
#define GXB_PLL_ATTRIBUTES(CGB_CLK_ENABLE)                                                         \
    "\"bool\":{\"CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE\":false,\"CGA_BOOL_POWERDOWN\":false,"        \
    "\"CGA_BOOL_REVERSE_SERIAL_LPBK\":false,\"CGA_BOOL_CGB_CLK_ENABLE\":" CGB_CLK_ENABLE "},"      \
    "\"int\":{\"CGA_INT_M_COUNTER\":20,\"CGA_INT_PD_L_COUNTER\":2,\"CGA_INT_PFD_L_COUNTER\":2,"    \
    "\"CGA_INT_REF_CLK_DIV\":1},"                                                                  \
    "\"enum\":{\"CGA_ENUM_PCIE_FREQ_CONTROL\":0,\"CGA_ENUM_FB_SEL\":0},"                           \
    "\"time\":{\"CGA_TIME_REFERENCE_CLOCK_FREQUENCY\":{\"number\":125,\"unit\":9},"                \
    "\"CGA_TIME_OUTPUT_CLOCK_FREQUENCY\":{\"number\":2500,\"unit\":9}}"

const GXB_ATOM_TEMPLATE GXB_GROUP_TEMPLATE[GXB_GROUP_ATOMS] = {
    {9300, "\"cdr_refclk_select\"", "\"enum\":{\"CGA_ENUM_CDR_REFCLK_SELECT\":1}", {4510, 0}, 1},
    {9300, "\"cmu_pll\"", GXB_PLL_ATTRIBUTES("true"), {GXB_CMU_CLOCK_OUT, 0}, 1},
};

const GXB_ATOM_TEMPLATE GXB_CHANNEL_TEMPLATE[GXB_CHANNEL_ATOMS] = {
    {9300, "", "", {1, 0}, 1},
    {9300,
     "\"hssi_pma_rx_buf\"",
     "\"uint\":{\"CGA_UINT_RX_BUF_DC_GAIN\":1,\"CGA_UINT_RX_BUF_AC_GAIN\":2},"
     "\"enum\":{\"CGA_ENUM_PM_RX_SD_TERM_SEL\":1,\"CGA_ENUM_RX_BUF_EQ_BW_SEL\":0,"
     "\"CGA_ENUM_RX_BUF_SERIAL_LOOPBACK\":0,\"CGA_ENUM_RX_BUF_VCCELA_VOLTAGE\":1}",
     {4775, 0},
     1},
    {9300, "\"cdr_refclk_select\"", "\"enum\":{\"CGA_ENUM_CDR_REFCLK_SELECT\":0}", {4510, 0}, 1},
    {9300, "\"cmu_pll\"", GXB_PLL_ATTRIBUTES("false"), {6871, 4256}, 2},
    {9300,
     "\"hssi_pma_rx_deser\"",
     "\"uint\":{\"CGA_UINT_MODE\":40},\"bool\":{\"CGA_BOOL_AUTO_NEGOTIATION\":false,"
     "\"CGA_BOOL_DESER_BIT_SLIP_ENABLE\":false,\"CGA_BOOL_SDCLK_ENABLE\":true,"
     "\"CGA_BOOL_PMA_DIRECT\":false}",
     {7747, 0},
     1},
    {9300, "\"hssi_rx_pcs_pma_interface\"", "", {7773, 0}, 1},
    {9300,
     "\"hssi_common_pcs_pma_interface\"",
     "\"enum\":{\"CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL\":3,"
     "\"CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY\":0,"
     "\"CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_COUNTER_LIMIT\":2}",
     {0, 0},
     0},
    {9300,
     "\"hssi_8g_rx_pcs\"",
     "\"enum\":{\"CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE\":10,\"CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE\":"
     "0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_PCS_BYPASS\":0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_WA_BOUNDARY_LOCK_CTRL\":1,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK\":1,\"CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW\":0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_RATE_MATCH\":0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_EIGHTB_TENB_DECODER\":1,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_DESERIALIZER\":1,\"CGA_ENUM_HD_PCS8G_DIGI_RX_BYTE_ORDER\":0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_RX_PHASE_COMPENSATION_FIFO\":1}",
     {0, 0},
     0},
    {9300,
     "\"hssi_8g_tx_pcs\"",
     "\"enum\":{\"CGA_ENUM_HD_PCS8G_DIGI_TX_PROT_MODE\":10,\"CGA_ENUM_HD_PCS8G_DIGI_TX_PCS_"
     "BYPASS\":0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_TX_PHASE_COMPENSATION_FIFO\":1,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_TX_BYTE_SERIALIZER\":1,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_TX_EIGHTB_TENB_ENCODER\":1,\"CGA_ENUM_HD_PCS8G_DIGI_TX_TX_BITSLIP\":"
     "0,"
     "\"CGA_ENUM_HD_PCS8G_DIGI_TX_CTRL_PLANE_BONDING_CONSUMPTION\":1}",
     {4775, 0},
     1},
    {9300, "\"hssi_tx_pcs_pma_interface\"", "", {7817, 0}, 1},
    {166,
     "\"hssi_pma_tx_cgb\"",
     "\"uint\":{\"CGA_UINT_MODE\":20,\"CGA_UINT_X1_DIV_M_SEL\":1},"
     "\"bool\":{\"CGA_BOOL_AUTO_NEGOTIATION\":false},\"enum\":{\"CGA_ENUM_X1_CLOCK_SOURCE_SEL\":0,"
     "\"CGA_ENUM_XN_CLOCK_SOURCE_SEL\":1},\"time\":{\"CGA_TIME_DATA_RATE\":{\"number\":5000,"
     "\"unit\":13}}",
     {4191, 0},
     1},
    {9300,
     "\"hssi_pma_tx_ser\"",
     "\"uint\":{\"CGA_UINT_MODE\":20},\"bool\":{\"CGA_BOOL_PM_SER_SER_LOOPBACK\":false,"
     "\"CGA_BOOL_PRE_TAP_EN\":false,\"CGA_BOOL_POST_TAP_1_EN\":true,"
     "\"CGA_BOOL_AUTO_NEGOTIATION\":false,\"CGA_BOOL_PMA_DIRECT\":false}",
     {4775, 0},
     1},
    {9300,
     "\"hssi_pma_tx_buf\"",
     "\"uint\":{\"CGA_UINT_TX_BUF_PRE_TAP\":0,\"CGA_UINT_TX_BUF_VOD_MAIN_TAP\":25,"
     "\"CGA_UINT_TX_BUF_FIRST_POST_TAP\":6,\"CGA_UINT_TX_BUF_SECOND_POST_TAP\":0,"
     "\"CGA_UINT_TX_BUF_SLEW_RATE\":5,\"CGA_UINT_TX_BUF_RX_DET\":0},"
     "\"enum\":{\"CGA_ENUM_PM_TX_TERM_SEL\":1,\"CGA_ENUM_TX_BUF_RX_DET_OUTPUT\":0},"
     "\"bool\":{\"CGA_BOOL_TX_BUF_SIG_INV_PRE_TAP\":false,"
     "\"CGA_BOOL_TX_BUF_SIG_INV_2ND_TAP\":false}",
     {4775, 0},
     1},
    {9300, "", "", {0, 0}, 0},
};

// The 10G PCS of an odd channel replaces atoms 5 (its interface's output),
// 7 and 8 of the template.
const GXB_ATOM_TEMPLATE GXB_10G_RX_INTERFACE = {
    9300, "\"hssi_rx_pcs_pma_interface\"", "", {10280, 0}, 1};
const GXB_ATOM_TEMPLATE GXB_10G_RX_PCS = {
    9300,
    "\"hssi_10g_rx_pcs\"",
    "\"enum\":{\"CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE\":2,\"CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_"
    "IDWIDTH\":4,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_GB_RX_ODWIDTH\":3,\"CGA_ENUM_HD_PCS10G_RX_CHNL_LPBK_MODE\":0,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_BYPASS\":0,\"CGA_ENUM_HD_PCS10G_RX_CHNL_DESCRM_MODE\":0,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS\":0,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH\":0,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS\":0,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_RX_SM_BYPASS\":0,\"CGA_ENUM_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS\":1,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_RXFIFO_MODE\":1,\"CGA_ENUM_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL\":0,"
    "\"CGA_ENUM_HD_PCS10G_RX_CHNL_RD_CLK_SEL\":1}",
    {0, 0},
    0};
const GXB_ATOM_TEMPLATE GXB_10G_TX_PCS = {
    9300,
    "\"hssi_10g_tx_pcs\"",
    "\"enum\":{\"CGA_ENUM_HD_PCS10G_TX_CHNL_PROT_MODE\":2,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_CTRL_PLANE_BONDING\":0,\"CGA_ENUM_HD_PCS10G_TX_CHNL_WR_CLK_SEL\":"
    "0,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_IDWIDTH\":3,\"CGA_ENUM_HD_PCS10G_TX_CHNL_GB_TX_ODWIDTH\":4,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_TXFIFO_MODE\":1,\"CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS\":0,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH\":0,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS\":0,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS\":0,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_BYPASS\":1,\"CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_SEED\":0,"
    "\"CGA_ENUM_HD_PCS10G_TX_CHNL_SCRM_MODE\":0}",
    {9966, 0},
    1};

// The links within one channel; the standard PCS's ports, then the 10G
// PCS's for the two links that differ.
const GXB_LINK_TEMPLATE GXB_CHANNEL_LINKS[] = {
    {0, 1, 1, 6335},     {1, 4775, 3, 2895},   {2, 4510, 3, 3154},   {3, 6871, 4, 6766},
    {3, 4256, 6, 3223},  {4, 7747, 5, 6815},   {5, 7773, 7, 6505},   {8, 4775, 9, 6825},
    {9, 7817, 11, 6335}, {10, 4191, 11, 3075}, {11, 4775, 12, 6335}, {12, 4775, 13, 1},
};
const GXB_LINK_TEMPLATE GXB_10G_RX_PCS_LINK = {5, 10280, 7, 9258};
const GXB_LINK_TEMPLATE GXB_10G_TX_PCS_LINK = {8, 9966, 9, 9580};

uint32_t gxb_group_first(const LAYOUT &layout, uint32_t group)
{
    return layout.first_gxb + group * GXB_GROUP_SPAN;
}
uint32_t gxb_channel_first(const LAYOUT &layout, uint32_t channel)
{
    return gxb_group_first(layout, channel / GXB_GROUP_CHANNELS) + GXB_GROUP_ATOMS +
           channel % GXB_GROUP_CHANNELS * GXB_CHANNEL_ATOMS;
}

// The template of transceiver atom `id`.
const GXB_ATOM_TEMPLATE &gxb_atom_template(const LAYOUT &layout, uint32_t id)
{
    const uint32_t offset = id - layout.first_gxb;
    const uint32_t within = offset % GXB_GROUP_SPAN;
    if (within < GXB_GROUP_ATOMS)
        return GXB_GROUP_TEMPLATE[within];
    const uint32_t channel = offset / GXB_GROUP_SPAN * GXB_GROUP_CHANNELS +
                             (within - GXB_GROUP_ATOMS) / GXB_CHANNEL_ATOMS;
    const uint32_t k = (within - GXB_GROUP_ATOMS) % GXB_CHANNEL_ATOMS;
    if (channel % 2 == 1 && k == 5)
        return GXB_10G_RX_INTERFACE;
    if (channel % 2 == 1 && k == 7)
        return GXB_10G_RX_PCS;
    if (channel % 2 == 1 && k == 8)
        return GXB_10G_TX_PCS;
    return GXB_CHANNEL_TEMPLATE[k];
}
} // namespace

static void write_gxb_atoms(JSON_OUT &out, const LAYOUT &layout)
{
    const uint32_t atoms = layout.mix.gxb_atoms();
    for (uint32_t offset = 0; offset < atoms; ++offset)
    {
        const uint32_t id = layout.first_gxb + offset;
        const GXB_ATOM_TEMPLATE &atom = gxb_atom_template(layout, id);
        write_atom_head(out, id, atom.type, atom.kinds);
        out << ",\"location\":" << GXB_GID_BASE + offset;
        if (*atom.attributes)
            out << ",\"attributes\":{" << atom.attributes << '}';
        out << '}' << (offset + 1 < atoms ? ",\n" : "\n");
    }
}

static void write_atoms(JSON_OUT &out, const LAYOUT &layout)
{
    const GENERATOR_MIX &mix = layout.mix;
    out << "\"atoms\":[\n";
    for (uint32_t pin = 0; pin < mix.input_pins(); ++pin)
    {
        write_atom_head(out, layout.pin_atom(pin), ATOM_INPUT_PIN, "\"pin\",\"io_pad\",\"input\"");
        write_placement(out, PAD_GID_BASE + pin, ELEMENT_IO, ELEMENT_IO);
        // The pad is its own input buffer: the pin tables follow the link.
        write_guide_pin_flags(out, layout, pin);
        out << ",\"bits\":{\"4\":true},\"facts\":{\"io_input_buffer\":" << layout.pin_atom(pin)
            << "},\"outputs\":[{\"port\":" << OUT_COMB << ",\"name\":\"top|pin" << layout.pin_atom(pin)
            << "\"}]},\n";
    }
    for (uint32_t pll = 0; pll < mix.plls; ++pll)
    {
        // PLL type 1 (35), global feedback clock (3519), enabled (514), M
        // counter 12 (326), reference divider 1 (330), output and reference
        // clock periods in ps (5, 8).
        uint32_t id = layout.first_pll + pll;
        write_atom_head(out, id, ATOM_PLL, "\"pll\",\"fractional_pll\"");
        write_placement(out, PLL_GID_BASE + pll, ELEMENT_PLL, ELEMENT_PLL);
        out << ",\"attributes\":{\"enum\":{\"35\":1,\"3519\":0},\"bool\":{\"514\":true},"
               "\"int\":{\"326\":12,\"330\":1},\"time\":{\"5\":4000,\"8\":20000}},\"outputs\":[";
        for (int index = 0; index < 2; ++index)
            out << (index ? "," : "") << "{\"port\":" << OUT_PLL_CLK << ",\"index\":" << index
                << ",\"name\":\"top|blk" << id / 1024 << "|cell" << id << "~outclk" << index
                << (index ? "\"}" : "\",\"preferred\":true}");
        // The fast clock of the PLL's LVDS channels.
        out << ",{\"port\":" << OUT_PLL_LVDS_CLK << ",\"index\":0,\"name\":\"top|blk" << id / 1024
            << "|cell" << id << "~lvdsclk\"}],";
        write_pll_record(out, pll);
        out << "},\n";
    }
    for (uint32_t buffer = 0; buffer < mix.clock_buffers; ++buffer)
    {
        write_atom_head(out, layout.first_clock_buffer + buffer, ATOM_CLOCK_BUFFER, "\"clkbuf\"");
        write_placement(out, CLOCK_BUFFER_GID_BASE + buffer, ELEMENT_CLOCK_BUFFER,
                        ELEMENT_CLOCK_BUFFER);
        out << ",\"outputs\":[{\"port\":" << OUT_CLKBUF << ",\"index\":0,\"global\":true}]},\n";
    }
    for (uint32_t core = 0; core < mix.core(); ++core)
    {
        uint32_t id = layout.first_core + core;
        int lab = static_cast<int>(core / CORE_ATOMS_PER_LAB);
        uint32_t location = CORE_GID_BASE + core;
        switch (layout.core_kinds[core])
        {
        case CORE_LOGIC_CELL:
            write_atom_head(out, id, ATOM_LOGIC_CELL, "\"lcell\",\"lcell_comb\"");
            write_placement(out, location, ELEMENT_LE, ELEMENT_LE, lab);
            out << ",\"lcell_mode\":"
                << (layout.bnx_guide()                        ? BNX_GUIDE_LOGIC_CELL
                    : layout.guide == GENERATOR_GUIDE::LANTRY ? LANTRY_GUIDE_LOGIC_CELL
                                                              : 1);
            if (layout.bnx_guide())
                write_bnx_guide_lut(out, id);
            else if (layout.guide == GENERATOR_GUIDE::LANTRY)
                write_bnx_guide_lut(out, id, "lut_mask");
            else if (layout.reverse_guide())
            {
                write_bnx_guide_lut(out, id, nullptr);
                out << ",\"attributes\":{";
                write_guide_bn_cell(out, layout, GUIDE_BN_CELL_LOGIC, false);
                out << '}';
            }
            // The enable hubs' nets are named: the LVDS tables show them.
            if (core < mix.hubs)
                out << ",\"outputs\":[{\"port\":" << OUT_COMB << ",\"index\":0,\"name\":\"top|blk"
                    << id / 1024 << "|cell" << id << "~enable\"}]";
            break;
        case CORE_REGISTER:
            // The register sits in a logic element site; register mode 390.
            write_atom_head(out, id, ATOM_REGISTER, "\"ff\",\"lcell_ff\"");
            write_placement(out, location, ELEMENT_LE, ELEMENT_REGISTER, lab);
            out << ",\"register_mode\":390";
            if (layout.guide == GENERATOR_GUIDE::LANTRY)
                out << ",\"lcell_mode\":" << LANTRY_GUIDE_REGISTER;
            else if (layout.reverse_guide())
            {
                out << ",\"attributes\":{";
                write_guide_bn_cell(out, layout, GUIDE_BN_CELL_REGISTER, false);
                out << '}';
            }
            write_clock_input(out, layout, core);
            out << ",\"outputs\":[{\"port\":" << OUT_REG << ",\"index\":0,\"registered\":true}]";
            break;
        case CORE_RAM:
            // Data width 2 (unsigned 38).
            write_atom_head(out, id, ATOM_RAM, "\"ram\"");
            write_placement(out, location, ELEMENT_RAM, ELEMENT_RAM, lab);
            out << ",\"attributes\":{\"uint\":{\"38\":2}";
            write_guide_bn_cell(out, layout, GUIDE_BN_CELL_RAM);
            out << '}';
            if (layout.counting_guide())
                out << ",\"ram\":{\"target_block_type\":" << guide_ram_block_type(layout, id)
                    << '}';
            write_clock_input(out, layout, core);
            break;
        case CORE_DSP:
            // Bit 2: a multiplier.
            write_atom_head(out, id, ATOM_DSP, "\"mac_mult\"");
            write_placement(out, location, ELEMENT_DSP, ELEMENT_DSP, lab);
            out << ",\"bits\":{\"2\":true}";
            write_clock_input(out, layout, core);
            break;
        }
        out << "},\n";
    }
    write_periphery_atoms(out, layout);
    const uint32_t output_pins = mix.output_pins + mix.lvds_transmitters;
    for (uint32_t pin = 0; pin < output_pins; ++pin)
    {
        uint32_t pin_index = mix.input_pins() + pin;
        write_atom_head(out, layout.pin_atom(pin_index), ATOM_OUTPUT_PIN,
                        "\"pin\",\"io_pad\",\"output\"");
        write_placement(out, PAD_GID_BASE + pin_index, ELEMENT_IO, ELEMENT_IO);
        write_guide_pin_flags(out, layout, pin_index);
        out << ",\"bits\":{\"5\":true},\"facts\":{\"io_output_buffer\":"
            << layout.pin_atom(pin_index) << "},\"outputs\":[{\"port\":" << OUT_COMB
            << ",\"name\":\"top|pin" << layout.pin_atom(pin_index) << "\"}]}"
            << (pin + 1 < output_pins || mix.gxb_atoms() > 0 ? ",\n" : "\n");
    }
    write_gxb_atoms(out, layout);
    out << "],\n";
}

// ---- connections ----

namespace
{
// Makes the netlist's links in their fixed order, each atom's inputs together,
// and hands each to the sink: the design text and the Yosys netlist are made
// from the same sequence.
class CONNECTION_MAKER
{
public:
    using SINK = std::function<void(const TERM &from, const TERM &to)>;

    CONNECTION_MAKER(const LAYOUT &layout, GEN_RANDOM &random, SINK sink)
        : m_layout(layout), m_random(random), m_sink(std::move(sink))
    {
    }

    void make_all()
    {
        const GENERATOR_MIX &mix = m_layout.mix;
        uint32_t last_clock_pin = mix.clock_pins;
        for (uint32_t pll = 0; pll < mix.plls; ++pll)
            connect({1 + pll, OUT_COMB, 0}, {m_layout.first_pll + pll, IN_INCLK, 0});
        for (uint32_t buffer = 0; buffer < mix.clock_buffers; ++buffer)
        {
            TERM source = {last_clock_pin, OUT_COMB, 0};
            if (mix.plls > 0 && buffer % 3 != 2)
                source = {m_layout.first_pll + buffer % mix.plls, OUT_PLL_CLK,
                          static_cast<int>(buffer / mix.plls % 2)};
            connect(source, {m_layout.first_clock_buffer + buffer, IN_INCLK, 0});
        }
        for (uint32_t core = 0; core < mix.core(); ++core)
            connect_core(core);
        connect_periphery();
        for (uint32_t pin = 0; pin < mix.output_pins; ++pin)
        {
            uint32_t pin_index = mix.input_pins() + pin;
            connect(core_output(m_random.below(mix.core())),
                    {m_layout.pin_atom(pin_index), IN_REG_DATA, 0});
        }
        for (uint32_t transmitter = 0; transmitter < mix.lvds_transmitters; ++transmitter)
            connect({m_layout.first_lvds_tx + transmitter, OUT_LVDS_SERIAL, 0},
                    {m_layout.pin_atom(m_layout.lvds_tx_pin(transmitter)), IN_REG_DATA, 0});
        connect_gxb();
    }

private:
    void connect(TERM from, TERM to) { m_sink(from, to); }

    // Each group's reference clock select feeds its CMU PLL, which clocks
    // the clock generation block of each of its channels; within a channel
    // the template's links, with the 10G PCS's ports on odd channels.
    void connect_gxb()
    {
        const GENERATOR_MIX &mix = m_layout.mix;
        for (uint32_t group = 0; group < mix.gxb_groups(); ++group)
        {
            const uint32_t first = gxb_group_first(m_layout, group);
            connect({first, 4510, 0}, {first + GXB_CMU_PLL, 3154, 0});
        }
        for (uint32_t channel = 0; channel < mix.gxb_netlist_channels; ++channel)
        {
            const uint32_t first = gxb_channel_first(m_layout, channel);
            const uint32_t cmu_pll =
                gxb_group_first(m_layout, channel / GXB_GROUP_CHANNELS) + GXB_CMU_PLL;
            connect({cmu_pll, GXB_CMU_CLOCK_OUT, 0}, {first + GXB_CGB, GXB_CGB_CLOCK_IN, 0});
            for (GXB_LINK_TEMPLATE link : GXB_CHANNEL_LINKS)
            {
                if (channel % 2 == 1 && link.from == GXB_10G_RX_PCS_LINK.from)
                    link = GXB_10G_RX_PCS_LINK;
                else if (channel % 2 == 1 && link.from == GXB_10G_TX_PCS_LINK.from)
                    link = GXB_10G_TX_PCS_LINK;
                connect({first + link.from, link.from_port, 0}, {first + link.to, link.to_port, 0});
            }
        }
    }

    // Receivers take their serial data from their pin and their fast clock
    // from a PLL's LVDS clock; a load enable (or, with DPA, the bit slip)
    // comes from an enable hub of the core. Transmitters take the fast clock
    // and their parallel data from the core. DLLs run on a PLL's first
    // output clock, clock delay control blocks on a clock pin.
    void connect_periphery()
    {
        const GENERATOR_MIX &mix = m_layout.mix;
        for (uint32_t receiver = 0; receiver < mix.lvds_receivers; ++receiver)
        {
            uint32_t id = m_layout.first_lvds_rx + receiver;
            connect({m_layout.pin_atom(m_layout.lvds_rx_pin(receiver)), OUT_COMB, 0},
                    {id, IN_LVDS_SERIAL, 0});
            connect({m_layout.lvds_pll(receiver), OUT_PLL_LVDS_CLK, 0}, {id, IN_LVDS_CLOCK, 0});
            connect({m_layout.first_core + receiver % mix.hubs, OUT_COMB, 0},
                    {id, LAYOUT::lvds_uses_dpa(receiver) ? IN_LVDS_BITSLIP : IN_LVDS_ENABLE, 0});
        }
        for (uint32_t transmitter = 0; transmitter < mix.lvds_transmitters; ++transmitter)
        {
            uint32_t id = m_layout.first_lvds_tx + transmitter;
            for (int bit = 0; bit < LAYOUT::lvds_data_width(transmitter); ++bit)
                connect(core_output(m_random.below(mix.core())), {id, IN_LVDS_TX_DATA, bit});
            connect({m_layout.lvds_pll(transmitter), OUT_PLL_LVDS_CLK, 0}, {id, IN_LVDS_CLOCK, 0});
        }
        for (uint32_t dll = 0; dll < mix.dlls; ++dll)
            connect({m_layout.first_pll + dll % mix.plls, OUT_PLL_CLK, 0},
                    {m_layout.first_dll + dll, IN_CLOCK, 0});
        for (uint32_t block = 0; block < mix.clock_delay_ctrls; ++block)
            connect({1 + clk_delay_ctrl_clock_pin(m_layout, block), OUT_COMB, 0},
                    {m_layout.first_clk_delay_ctrl + block, IN_CLOCK, 0});
    }

    TERM data_pin_output()
    {
        // Data pin 0 is the reset; it drives only the register clears.
        uint32_t pin = 1 + m_random.below(m_layout.mix.data_pins - 1);
        return {m_layout.first_data_pin + pin, OUT_COMB, 0};
    }

    TERM core_output(uint32_t core)
    {
        uint32_t id = m_layout.first_core + core;
        switch (m_layout.core_kinds[core])
        {
        case CORE_LOGIC_CELL:
            return {id, OUT_COMB, 0};
        case CORE_REGISTER:
            return {id, OUT_REG, 0};
        case CORE_RAM:
        case CORE_DSP:
            break;
        }
        return {id, OUT_COMB, static_cast<int>(m_random.below(2))};
    }

    // Mostly a near neighbour, sometimes any earlier core atom or a data pin.
    TERM driver_of(uint32_t core)
    {
        uint32_t choice = m_random.below(100);
        if (core < m_layout.mix.hubs || choice < 5)
            return data_pin_output();
        if (choice < 90)
        {
            uint32_t window = std::min(core, LOCAL_WINDOW);
            return core_output(core - 1 - m_random.below(window));
        }
        return core_output(m_random.below(core));
    }

    void connect_drivers(uint32_t core, int port, int count)
    {
        for (int index = 0; index < count; ++index)
            connect(driver_of(core), {m_layout.first_core + core, port, index});
    }

    void connect_clock(uint32_t core)
    {
        uint32_t buffer = static_cast<uint32_t>(clock_domain_of_core(m_layout, core));
        connect({m_layout.first_clock_buffer + buffer, OUT_CLKBUF, 0},
                {m_layout.first_core + core, IN_CLOCK, 0});
    }

    void connect_core(uint32_t core)
    {
        uint32_t id = m_layout.first_core + core;
        switch (m_layout.core_kinds[core])
        {
        case CORE_LOGIC_CELL:
            for (int input = 0, count = 2 + static_cast<int>(m_random.below(3)); input < count;
                 ++input)
                connect(driver_of(core), {id, IN_DATA_A + input, 0});
            break;
        case CORE_REGISTER:
            connect(driver_of(core), {id, IN_REG_DATA, 0});
            connect_clock(core);
            connect({m_layout.first_data_pin, OUT_COMB, 0}, {id, IN_CLEAR, 0});
            if (m_random.percent(25))
                connect({m_layout.first_core + m_random.below(m_layout.mix.hubs), OUT_COMB, 0},
                        {id, IN_ENABLE, 0});
            break;
        case CORE_RAM:
            connect_drivers(core, IN_DATA_A, 2);
            connect_drivers(core, IN_ADDRESS, 4);
            connect_drivers(core, IN_WRITE_ENABLE, 1);
            connect_clock(core);
            break;
        case CORE_DSP:
            connect_drivers(core, IN_DATA_A, 2);
            connect_drivers(core, IN_ADDRESS, 2);
            connect_clock(core);
            break;
        }
    }

    const LAYOUT &m_layout;
    GEN_RANDOM &m_random;
    SINK m_sink;
};
} // namespace

// The revision names the report file and is written into the JSON unescaped.
static void check_revision(const std::string &revision)
{
    bool plain = !revision.empty() && revision != "." && revision != "..";
    for (char c : revision)
        plain = plain &&
                (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.');
    if (!plain)
        throw std::invalid_argument("the revision must be a plain name of letters, digits, "
                                    "'_', '-' and '.'");
}

GENERATOR_MIX generator_mix(uint32_t atom_count)
{
    if (atom_count < MIN_ATOMS || atom_count > MAX_ATOMS)
        throw std::invalid_argument("the atom count must lie between " + std::to_string(MIN_ATOMS) +
                                    " and " + std::to_string(MAX_ATOMS));
    GENERATOR_MIX mix;
    mix.plls = std::min(8u, 1 + atom_count / 200000);
    mix.clock_buffers = std::min(32u, 2 + atom_count / 50000);
    mix.clock_pins = mix.plls + 1;
    mix.data_pins = clamp_count(atom_count / 200, 4, 1500);
    mix.output_pins = clamp_count(atom_count / 400, 2, 1000);
    mix.rams = atom_count / 250;
    mix.dsps = atom_count / 500;
    // A large design's periphery: LVDS links of a few dozen receivers and
    // half as many transmitters, a DLL per external memory interface, a few
    // clock delay control blocks.
    mix.lvds_receivers = std::min(48u, 2 + atom_count / 25000);
    mix.lvds_transmitters = std::max(1u, mix.lvds_receivers / 2);
    mix.dlls = std::min(DLL_SITES, 1 + atom_count / 400000);
    mix.clock_delay_ctrls = std::min(CLK_DELAY_CTRL_SITES, 1 + atom_count / 200000);
    mix.gxb_channels = std::min(48u, 2 + atom_count / 40000);
    mix.gxb_netlist_channels = atom_count >= GXB_NETLIST_MIN_ATOMS ? mix.gxb_channels : 0;
    uint32_t fixed = mix.pins() + mix.plls + mix.clock_buffers + mix.rams + mix.dsps +
                     mix.periphery() + mix.gxb_atoms();
    uint32_t rest = atom_count - fixed;
    mix.registers = static_cast<uint32_t>(static_cast<uint64_t>(rest) * 3 / 10);
    mix.logic_cells = rest - mix.registers;
    mix.hubs = std::min(mix.logic_cells, atom_count >= 100000 ? 8u : 4u);
    return mix;
}

// The log database's transceiver entries: for channel c a reconfiguration
// cell (kind 20) behind one interface per channel and one reconfiguration
// component per four channels, and for every odd c the merge (kind 10) of its
// transmitter PLL into the one of channel c - 1.
static void write_gxb_log(JSON_OUT &out, const GENERATOR_MIX &mix)
{
    out << "\"log\":[";
    const char *separator = "\n";
    for (uint32_t c = 0; c < mix.gxb_channels; ++c)
    {
        const std::string channel = std::to_string(c);
        const std::string component = std::to_string(c / 4);
        out << separator << "{\"kind\":20,\"fields\":[\"reconfig" << component
            << "\",\"top|xcvr_reconfig:reconfig" << component << "\",\"ch" << channel
            << "\",\"Analog\",\"PMA\",\"top|xcvr:ch" << channel << "|pma\"]}";
        separator = ",\n";
        if (c % 2 == 1)
            out << separator << "{\"kind\":10,\"fields\":[\"GXB Transmitter PLL\",\"" << c / 2
                << "\",\"top|xcvr:ch" << c - 1 << "|tx_pll\",\"top|xcvr:ch" << channel
                << "|tx_pll\"]}";
    }
    out << "\n]\n";
}

void write_design_json(const GENERATOR_OPTIONS &options, std::ostream &stream)
{
    check_revision(options.revision);
    GEN_RANDOM random(options.seed);
    LAYOUT layout = make_layout(options, random);
    JSON_OUT out(stream);
    out << "{\"format\":\"panelworks-design/1\",\"revision\":\"" << options.revision << "\",\n";
    if (layout.bnx_guide())
    {
        out << "\"families\":[{\"family\":" << BNX_GUIDE_FAMILY
            << ",\"name\":\"Kolvar\",\"new_ddb_support\":true},{\"family\":"
            << BNX_GUIDE_BRENNIC_FAMILY
            << ",\"name\":\"Brennic IV\"}],\n";
        write_bnx_guide_parts(out, layout);
    }
    else if (layout.guide == GENERATOR_GUIDE::LANTRY)
    {
        out << "\"families\":[{\"family\":" << LANTRY_GUIDE_FAMILY
            << ",\"name\":\"Corvane II\",\"new_ddb_support\":true},{\"family\":" << LANTRY_FAMILY
            << ",\"name\":\"Lantry\",\"new_ddb_support\":true}],\n";
        write_lantry_guide_parts(out, layout);
    }
    else if (layout.reverse_guide())
    {
        const bool bniii = layout.guide == GENERATOR_GUIDE::BNIII_REVERSE;
        out << "\"families\":[{\"family\":" << layout.family() << ",\"name\":\""
            << (bniii ? "Brennic III" : "Lantry") << "\",\"new_ddb_support\":true},{\"family\":"
            << (bniii ? BNIII_REVERSE_FPGA_FAMILY : LANTRY_REVERSE_FPGA_FAMILY) << ",\"name\":\""
            << (bniii ? "Corvane III" : "Corvane II") << "\",\"new_ddb_support\":true}],\n";
        write_reverse_guide_parts(out, layout);
    }
    else
    {
        out << "\"families\":[{\"family\":" << FAMILY
            << ",\"name\":\"Corvane V\",\"new_ddb_support\":true,\"traits\":[10,22]}],\n";
        out << "\"parts\":[{\"part\":" << PART << ",\"name\":\"CVGEN1\",\"family\":" << FAMILY
            << ",\"strings\":{\"0\":\"CVGEN1-F1517\"}}],\n";
    }
    write_device(out, layout);
    static const char *const DEVICE_NAMES[] = {"CVGEN1", "KVGEN1", "PDR2GEN1", "LNTGEN1",
                                               "BN3GEN1"};
    out << "\"chip\":{\"device_name\":\"" << DEVICE_NAMES[static_cast<int>(layout.guide)]
        << "\",\"routed\":true,\"values\":{\"crc_clock_divisor\":2}},\n";
    // The Lantry guides count the design's RAM through the RAM utility; the
    // forward guide shows the placement's half-ALE count and the DSP
    // elements used and available.
    if (layout.guide == GENERATOR_GUIDE::LANTRY)
        out << "\"utility_counts\":{\"cut_ram_util.family." << LANTRY_GUIDE_FAMILY
            << "\":1,\"half_ale_count\":" << layout.mix.logic_cells + layout.mix.registers
            << ",\"dsp_mac_elements_used\":" << layout.mix.dsps
            << ",\"dsp_mac_elements_available\":"
            << std::max(4u, layout.mix.dsps + layout.mix.dsps / 4 + 1) << "},\n";
    else if (layout.guide == GENERATOR_GUIDE::LANTRY_REVERSE)
        out << "\"utility_counts\":{\"cut_ram_util.family." << LANTRY_REVERSE_FAMILY << "\":1},\n";
    // The Brennic III reverse guide is made only when asked for.
    if (layout.guide == GENERATOR_GUIDE::BNIII_REVERSE)
        out << "\"config\":{\"rpt_fitter_bniii_reverse_drg\":\"on\"},\n";
    // The Brennic guide counts the design's RAM through the RAM utility and
    // shows the logic-cell count the placement gives.
    if (layout.bnx_guide())
        out << "\"utility_counts\":{\"cut_ram_util.family." << BNX_GUIDE_FAMILY
            << "\":1,\"ale_count\":" << layout.mix.logic_cells << "},\n";
    // The user texts of the PLL type and of the DLL and clock delay control
    // settings the panels show.
    out << "\"enum_texts\":[{\"domain\":\"CDB_PLL_TYPE_ENUM\",\"value\":1,"
           "\"text\":\"Fractional PLL\"},\n"
           "{\"domain\":\"CDB_PDR_DLL_DELAYCTRLOUT_MODE_ENUM\",\"value\":0,\"text\":\"Normal\"},\n"
           "{\"domain\":\"CDB_PDR_DLL_DELAY_BUFFER_MODE_ENUM\",\"value\":1,\"text\":\"High\"},\n"
           "{\"domain\":\"CDB_PDR_DLL_OFFSETCTRLOUT_MODE_ENUM\",\"value\":0,\"text\":\"Static\"},\n"
           "{\"domain\":\"CDB_PDR_DLL_OFFSETCTRLOUT_MODE_ENUM\",\"value\":1,"
           "\"text\":\"Dynamic\"},\n"
           "{\"domain\":\"CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM\",\"value\":1,"
           "\"text\":\"Static\"},\n"
           "{\"domain\":\"CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM\",\"value\":2,"
           "\"text\":\"Dynamic\"}";
    // The device and package names of the Brennic guide's columns.
    if (layout.bnx_guide())
    {
        out << ",\n{\"domain\":\"device\",\"value\":70,\"text\":\"KVGEN1\"}"
               ",\n{\"domain\":\"package\",\"value\":1,\"text\":\"F"
            << layout.package_pins
            << "\"}"
               ",\n{\"domain\":\"package\",\"value\":2,\"text\":\"F1152\"}"
               ",\n{\"domain\":\"package\",\"value\":3,\"text\":\"H1152\"}";
        for (int k = 0; k < BNX_GUIDE_BRENNIC_PARTS; ++k)
            out << ",\n{\"domain\":\"device\",\"value\":" << 320 + k << ",\"text\":\"BN4GEN"
                << k << "\"}";
    }
    // The device and package names of the other guides' columns, and the
    // temperature grades of the reverse guides.
    if (layout.guide == GENERATOR_GUIDE::LANTRY)
    {
        out << ",\n{\"domain\":\"device\",\"value\":27,\"text\":\"PDR2GEN\"}"
               ",\n{\"domain\":\"package\",\"value\":1,\"text\":\"FBGA\"}"
               ",\n{\"domain\":\"package\",\"value\":2,\"text\":\"HCFBGA\"}";
        for (int k = 0; k < LANTRY_GUIDE_LANTRY_PARTS; ++k)
            out << ",\n{\"domain\":\"device\",\"value\":" << 101 + k << ",\"text\":\"LTGEN" << k + 1
                << "\"}";
    }
    else if (layout.reverse_guide())
    {
        const bool bniii = layout.guide == GENERATOR_GUIDE::BNIII_REVERSE;
        out << ",\n{\"domain\":\"device\",\"value\":" << (bniii ? 100 : 200) << ",\"text\":\""
            << (bniii ? "BN3GEN" : "LNTGEN")
            << "\"}"
               ",\n{\"domain\":\"package\",\"value\":1,\"text\":\"FBGA\"}"
               ",\n{\"domain\":\"package\",\"value\":2,\"text\":\"UBGA\"}"
               ",\n{\"domain\":\"temperature_grade\",\"value\":1,\"text\":\"Commercial\"}"
               ",\n{\"domain\":\"temperature_grade\",\"value\":2,\"text\":\"Industrial\"}";
        for (int k = 0; k < REVERSE_GUIDE_CANDIDATES; ++k)
            out << ",\n{\"domain\":\"device\",\"value\":" << (bniii ? 111 : 301) + k
                << ",\"text\":\"" << (bniii ? "C3GEN" : "C2GEN") << k + 1 << "\"}";
    }
    out << "],\n";
    write_atoms(out, layout);
    out << "\"connections\":[\n";
    bool first = true;
    CONNECTION_MAKER(layout, random, [&out, &first](const TERM &from, const TERM &to) {
        out << (first ? "" : ",\n") << "{\"from\":[" << from.atom << ',' << from.port << ','
            << from.index << "],\"to\":[" << to.atom << ',' << to.port << ',' << to.index << "]}";
        first = false;
    }).make_all();
    out << "\n],\n";
    write_gxb_log(out, layout.mix);
    out << "}\n";
    out.flush();
}

bool parse_generator_guide(const std::string &name, GENERATOR_GUIDE &guide)
{
    static const std::pair<const char *, GENERATOR_GUIDE> NAMES[] = {
        {"none", GENERATOR_GUIDE::NONE},
        {"bnx", GENERATOR_GUIDE::BNX},
        {"lantry", GENERATOR_GUIDE::LANTRY},
        {"lantry-reverse", GENERATOR_GUIDE::LANTRY_REVERSE},
        {"bniii-reverse", GENERATOR_GUIDE::BNIII_REVERSE}};
    for (const auto &entry : NAMES)
        if (name == entry.first)
        {
            guide = entry.second;
            return true;
        }
    return false;
}

std::string generate_design_json(const GENERATOR_OPTIONS &options)
{
    std::ostringstream text;
    write_design_json(options, text);
    return text.str();
}

// ---- the same netlist as a Yosys JSON netlist ----
//
// One flat module "top": every atom is a cell named as in the design, its
// inputs ports in<port> and its outputs ports out<port> (a PLL has two: its
// output clocks and its LVDS clock), one bit per index; each
// output bit is a net, numbered from 2 in atom order. Every pin is also a port
// of the module: an input pin's cell reads it on its port "pad", an output
// pin's output is the module's output port. Placement goes into a cell
// attribute, the atoms' modes and sizes into parameters.

namespace
{
enum NETLIST_KIND_ENUM : uint8_t
{
    NETLIST_INPUT_PIN,
    NETLIST_PLL,
    NETLIST_CLOCK_BUFFER,
    NETLIST_LOGIC_CELL,
    NETLIST_REGISTER,
    NETLIST_RAM,
    NETLIST_DSP,
    NETLIST_LVDS_RX,
    NETLIST_LVDS_TX,
    NETLIST_DLL,
    NETLIST_CLK_DELAY_CTRL,
    NETLIST_OUTPUT_PIN,
    NETLIST_GXB
};

struct NETLIST_OUTPUT
{
    int port;
    int width;
};

// A cell's output ports, one or two, their bits numbered in this order.
struct NETLIST_CELL
{
    NETLIST_KIND_ENUM kind;
    uint32_t number; // among the atoms of its kind: the receiver, DLL, ... number
    POINT point;
    NETLIST_OUTPUT outputs[2];
    int output_count;

    int width() const
    {
        int bits = 0;
        for (int i = 0; i < output_count; ++i)
            bits += outputs[i].width;
        return bits;
    }
    // The position of output bit (port, index) among the cell's output
    // bits; -1 when the cell has no such bit.
    int bit_of(int port, int index) const
    {
        int first = 0;
        for (int i = 0; i < output_count; ++i)
        {
            if (outputs[i].port == port)
                return index >= 0 && index < outputs[i].width ? first + index : -1;
            first += outputs[i].width;
        }
        return -1;
    }
};

struct NAMED_VALUE
{
    const char *name;
    uint32_t value;
};
} // namespace

static NETLIST_CELL one_output_cell(NETLIST_KIND_ENUM kind, uint32_t number, POINT point,
                                    int port, int width)
{
    return {kind, number, point, {{port, width}, {0, 0}}, 1};
}

static NETLIST_CELL netlist_cell(const LAYOUT &layout, uint32_t id)
{
    if (id < layout.first_pll)
        return one_output_cell(NETLIST_INPUT_PIN, id - 1, pad_point(layout, id - 1), OUT_COMB, 1);
    if (id < layout.first_clock_buffer)
    {
        uint32_t pll = id - layout.first_pll;
        return {NETLIST_PLL, pll, pll_point(layout, pll),
                {{OUT_PLL_CLK, 2}, {OUT_PLL_LVDS_CLK, 1}}, 2};
    }
    if (id < layout.first_core)
    {
        uint32_t buffer = id - layout.first_clock_buffer;
        return one_output_cell(NETLIST_CLOCK_BUFFER, buffer, clock_buffer_point(layout, buffer),
                               OUT_CLKBUF, 1);
    }
    if (id < layout.first_lvds_rx)
    {
        uint32_t core = id - layout.first_core;
        POINT point = core_point(layout, core);
        switch (layout.core_kinds[core])
        {
        case CORE_LOGIC_CELL:
            return one_output_cell(NETLIST_LOGIC_CELL, core, point, OUT_COMB, 1);
        case CORE_REGISTER:
            return one_output_cell(NETLIST_REGISTER, core, point, OUT_REG, 1);
        case CORE_RAM:
            return one_output_cell(NETLIST_RAM, core, point, OUT_COMB, 2);
        case CORE_DSP:
            break;
        }
        return one_output_cell(NETLIST_DSP, core, point, OUT_COMB, 2);
    }
    if (id < layout.first_lvds_tx)
    {
        uint32_t receiver = id - layout.first_lvds_rx;
        return one_output_cell(NETLIST_LVDS_RX, receiver, lvds_rx_point(layout, receiver),
                               OUT_LVDS_RX_DATA, LAYOUT::lvds_data_width(receiver));
    }
    if (id < layout.first_dll)
    {
        uint32_t transmitter = id - layout.first_lvds_tx;
        return one_output_cell(NETLIST_LVDS_TX, transmitter, lvds_tx_point(layout, transmitter),
                               OUT_LVDS_SERIAL, 1);
    }
    if (id < layout.first_clk_delay_ctrl)
    {
        uint32_t dll = id - layout.first_dll;
        return one_output_cell(NETLIST_DLL, dll, dll_point(layout, dll), OUT_DLL_DELAYCTRL, 1);
    }
    if (id < layout.first_output_pin)
    {
        uint32_t block = id - layout.first_clk_delay_ctrl;
        return one_output_cell(NETLIST_CLK_DELAY_CTRL, block, clk_delay_ctrl_point(layout, block),
                               OUT_CLK_DELAY_CTRL, 1);
    }
    if (id >= layout.first_gxb)
    {
        const GXB_ATOM_TEMPLATE &atom = gxb_atom_template(layout, id);
        return {NETLIST_GXB,
                id - layout.first_gxb,
                gxb_point(layout, id - layout.first_gxb),
                {{atom.outputs[0], 1}, {atom.outputs[1], 1}},
                atom.output_count};
    }
    uint32_t pin = layout.mix.input_pins() + (id - layout.first_output_pin);
    return one_output_cell(NETLIST_OUTPUT_PIN, pin, pad_point(layout, pin), OUT_COMB, 1);
}

static const char *cell_type(NETLIST_KIND_ENUM kind)
{
    static const char *const TYPES[] = {
        "input_pin", "fractional_pll", "clkbuf", "lcell_comb",     "lcell_ff",   "ram", "mac_mult",
        "lvds_rx",   "lvds_tx",        "dll",    "clk_delay_ctrl", "output_pin", "hssi"};
    return TYPES[kind];
}

// The parameters of a cell, as the design's atom attributes give them.
static std::vector<NAMED_VALUE> cell_parameters(const NETLIST_CELL &cell)
{
    const uint32_t number = cell.number;
    switch (cell.kind)
    {
    case NETLIST_PLL:
        return {{"PLL_TYPE", 1}, {"M", 12}, {"N", 1}, {"OUTPUT_PERIOD_PS", 4000},
                {"REFERENCE_PERIOD_PS", 20000}};
    case NETLIST_LOGIC_CELL:
        return {{"MODE", 1}};
    case NETLIST_REGISTER:
        return {{"MODE", 390}};
    case NETLIST_RAM:
        return {{"DATA_WIDTH", 2}};
    case NETLIST_DSP:
        return {{"MULTIPLIER", 1}};
    case NETLIST_LVDS_RX:
        return {{"DATA_WIDTH", static_cast<uint32_t>(LAYOUT::lvds_data_width(number))},
                {"USE_DPA", LAYOUT::lvds_uses_dpa(number) ? 1u : 0u}};
    case NETLIST_LVDS_TX:
        return {{"DATA_WIDTH", static_cast<uint32_t>(LAYOUT::lvds_data_width(number))}};
    case NETLIST_DLL:
        return {{"INPUT_PERIOD_PS", 3000}, {"PHASE_SHIFT", 2}, {"DELAY_CHAIN_LENGTH", 8},
                {"OFFSET_CTRL_MODE", number % 2}};
    case NETLIST_CLK_DELAY_CTRL:
        return {{"DELAY_CHAIN_MODE", 1 + number % 2}, {"DELAY_CHAIN_SETTING", number * 3 % 16}};
    default:
        return {};
    }
}

// A parameter value as Yosys writes one: 32 binary digits.
static void write_binary_value(JSON_OUT &out, uint32_t value)
{
    char digits[33];
    for (int bit = 0; bit < 32; ++bit)
        digits[bit] = (value >> (31 - bit)) & 1 ? '1' : '0';
    digits[32] = '\0';
    out << '"' << static_cast<const char *>(digits) << '"';
}

static void write_bits(JSON_OUT &out, uint32_t first, int count)
{
    out << '[';
    for (int i = 0; i < count; ++i)
        out << (i ? "," : "") << first + static_cast<uint32_t>(i);
    out << ']';
}

void write_yosys_json(const GENERATOR_OPTIONS &options, std::ostream &stream)
{
    check_revision(options.revision);
    GEN_RANDOM random(options.seed);
    LAYOUT layout = make_layout(options, random);
    const GENERATOR_MIX &mix = layout.mix;
    const uint32_t atoms = mix.total();

    // The links of the design, by the input they feed.
    std::vector<std::pair<TERM, TERM>> links;
    CONNECTION_MAKER(layout, random, [&links](const TERM &from, const TERM &to) {
        links.emplace_back(from, to);
    }).make_all();
    std::stable_sort(links.begin(), links.end(), [](const auto &a, const auto &b) {
        return std::tie(a.second.atom, a.second.port, a.second.index) <
               std::tie(b.second.atom, b.second.port, b.second.index);
    });

    // Net numbers: the output bits of atom a from first_bit[a], then one for
    // the module port of each input pin.
    std::vector<uint32_t> first_bit(atoms + 2);
    first_bit[1] = 2;
    for (uint32_t id = 1; id <= atoms; ++id)
        first_bit[id + 1] = first_bit[id] + netlist_cell(layout, id).width();
    const uint32_t input_pins = mix.input_pins();
    auto pad_bit = [&](uint32_t id) { return first_bit[atoms + 1] + (id - 1); };
    auto cell_name = [](JSON_OUT &out, uint32_t id) {
        out << "\"top|blk" << id / 1024 << "|cell" << id << '"';
    };

    JSON_OUT out(stream);
    out << "{\n\"creator\": \"pwgen (panelworks benchmark netlist, revision " << options.revision
        << ")\",\n\"modules\": {\n\"top\": {\n\"attributes\": {\"top\": ";
    write_binary_value(out, 1);
    out << "},\n\"ports\": {\n";
    for (uint32_t pin = 0; pin < mix.pins(); ++pin)
    {
        uint32_t id = layout.pin_atom(pin);
        bool input = pin < input_pins;
        out << (pin ? ",\n" : "") << "\"pin" << id << "\": {\"direction\": \""
            << (input ? "input" : "output") << "\", \"bits\": ["
            << (input ? pad_bit(id) : first_bit[id]) << "]}";
    }
    out << "\n},\n\"cells\": {\n";
    size_t next = 0;
    for (uint32_t id = 1; id <= atoms; ++id)
    {
        NETLIST_CELL cell = netlist_cell(layout, id);
        out << (id > 1 ? ",\n" : "");
        cell_name(out, id);
        out << ": {\"hide_name\": 0, \"type\": \"" << cell_type(cell.kind)
            << "\", \"parameters\": {";
        std::vector<NAMED_VALUE> parameters = cell_parameters(cell);
        for (size_t i = 0; i < parameters.size(); ++i)
        {
            out << (i ? ", " : "") << '"' << parameters[i].name << "\": ";
            write_binary_value(out, parameters[i].value);
        }
        out << "}, \"attributes\": {\"location\": \"X" << cell.point.x << "_Y" << cell.point.y
            << "_N" << cell.point.z << "\"}";

        // The inputs, port by port, each index in order.
        size_t end = next;
        while (end < links.size() && links[end].second.atom == id)
            ++end;
        std::string directions;
        std::string connections;
        for (size_t i = next; i < end;)
        {
            int port = links[i].second.port;
            std::string bits;
            int index = 0;
            for (; i < end && links[i].second.port == port; ++i, ++index)
            {
                const TERM &from = links[i].first;
                const int bit = from.atom < 1 || from.atom > atoms
                                    ? -1
                                    : netlist_cell(layout, from.atom).bit_of(from.port, from.index);
                if (links[i].second.index != index || bit < 0)
                    throw std::logic_error("the generated netlist has a bad link into atom " +
                                           std::to_string(id));
                bits += (index ? "," : "") + std::to_string(first_bit[from.atom] + bit);
            }
            std::string name = "\"in" + std::to_string(port) + "\"";
            directions += name + ": \"input\", ";
            connections += name + ": [" + bits + "], ";
        }
        next = end;
        if (cell.kind == NETLIST_INPUT_PIN)
        {
            directions += "\"pad\": \"input\", ";
            connections += "\"pad\": [" + std::to_string(pad_bit(id)) + "], ";
        }
        out << ", \"port_directions\": {" << directions;
        for (int i = 0; i < cell.output_count; ++i)
            out << (i ? ", " : "") << "\"out" << cell.outputs[i].port << "\": \"output\"";
        out << "}, \"connections\": {" << connections;
        for (int i = 0, bit = 0; i < cell.output_count; bit += cell.outputs[i].width, ++i)
        {
            out << (i ? ", " : "") << "\"out" << cell.outputs[i].port << "\": ";
            write_bits(out, first_bit[id] + static_cast<uint32_t>(bit), cell.outputs[i].width);
        }
        out << "}}";
    }
    if (next != links.size())
        throw std::logic_error("the generated netlist has a link into no atom");

    // A name for every net: the design's output names where it has them.
    out << "\n},\n\"netnames\": {\n";
    for (uint32_t id = 1; id <= atoms; ++id)
    {
        NETLIST_CELL cell = netlist_cell(layout, id);
        out << (id > 1 ? ",\n" : "");
        switch (cell.kind)
        {
        case NETLIST_INPUT_PIN:
            out << "\"pin" << id << "\": {\"hide_name\": 0, \"bits\": [" << pad_bit(id)
                << "], \"attributes\": {}},\n\"top|pin" << id << '"';
            break;
        case NETLIST_OUTPUT_PIN:
            out << "\"pin" << id << '"';
            break;
        case NETLIST_PLL:
            out << "\"top|blk" << id / 1024 << "|cell" << id << "~outclk0\": {\"hide_name\": 0, "
                << "\"bits\": [" << first_bit[id] << "], \"attributes\": {}},\n\"top|blk"
                << id / 1024 << "|cell" << id << "~outclk1\": {\"hide_name\": 0, \"bits\": ["
                << first_bit[id] + 1 << "], \"attributes\": {}},\n\"top|blk" << id / 1024
                << "|cell" << id << "~lvdsclk\": {\"hide_name\": 0, \"bits\": ["
                << first_bit[id] + 2 << "], \"attributes\": {}}";
            continue;
        case NETLIST_LOGIC_CELL:
            if (cell.number < mix.hubs)
            {
                out << "\"top|blk" << id / 1024 << "|cell" << id << "~enable\"";
                break;
            }
            [[fallthrough]];
        default:
            out << "\"top|blk" << id / 1024 << "|cell" << id << "~out" << cell.outputs[0].port
                << '"';
            break;
        }
        out << ": {\"hide_name\": 0, \"bits\": ";
        write_bits(out, first_bit[id], cell.outputs[0].width);
        out << ", \"attributes\": {}}";
    }
    out << "\n}\n}\n}\n}\n";
    out.flush();
}

std::string generate_yosys_json(const GENERATOR_OPTIONS &options)
{
    std::ostringstream text;
    write_yosys_json(options, text);
    return text.str();
}
