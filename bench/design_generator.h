// Synthetic design generator: writes a placed design of N atoms in the
// design description format (docs/design-format.md) for the benchmarks and the
// smoke test. The output depends only on the options; it is streamed atom by
// atom, so time and memory grow linearly with the atom count.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// The numbers the generated design uses. Atom types are opaque to the report
// except for the PLL, which carries the Corvane V fractional PLL type, and the
// periphery blocks the clock and memory-interface panels read: the LVDS
// receiver and transmitter, the DLL and the clock delay control block.
namespace GEN_DESIGN
{
constexpr int FAMILY = 8; // "Corvane V", new device-database support
constexpr int PART = 1;

// Atom types.
constexpr int ATOM_LOGIC_CELL = 9001;
constexpr int ATOM_REGISTER = 9002;
constexpr int ATOM_RAM = 9003;
constexpr int ATOM_DSP = 9004;
constexpr int ATOM_INPUT_PIN = 9005;
constexpr int ATOM_OUTPUT_PIN = 9006;
constexpr int ATOM_CLOCK_BUFFER = 9007;
constexpr int ATOM_PLL = 738;
constexpr int ATOM_LVDS_RX = 223;
constexpr int ATOM_LVDS_TX = 224;
constexpr int ATOM_DLL = 303;
constexpr int ATOM_CLK_DELAY_CTRL = 480;

// Device elements: the element type of the atoms and, except for registers,
// which sit in logic element sites, their location element.
constexpr int ELEMENT_LE = 7;
constexpr int ELEMENT_LAB = 227;
constexpr int ELEMENT_REGISTER = 250;
constexpr int ELEMENT_RAM = 259;
constexpr int ELEMENT_DSP = 262;
constexpr int ELEMENT_IO = 163;
constexpr int ELEMENT_PERIPHERY_CLOCK = 291;
constexpr int ELEMENT_GLOBAL_CLOCK = 292;
constexpr int ELEMENT_REGIONAL_CLOCK = 295;
constexpr int ELEMENT_CLOCK_BUFFER = 511;
constexpr int ELEMENT_PLL = 520;
constexpr int ELEMENT_LVDS_RX = 514;
constexpr int ELEMENT_LVDS_TX = 515;
constexpr int ELEMENT_DLL = 524;
constexpr int ELEMENT_CLK_DELAY_CTRL = 526;

// Input ports.
constexpr int IN_DATA_A = 2;  // logic cells: 2 to 5 (dataa .. datad); RAM and DSP data: 2
constexpr int IN_ADDRESS = 3; // RAM address, DSP second operand
constexpr int IN_CLEAR = 6;
constexpr int IN_CLOCK = 7;
constexpr int IN_ENABLE = 8;
constexpr int IN_REG_DATA = 19; // register data, output pin data
constexpr int IN_WRITE_ENABLE = 32;
constexpr int IN_INCLK = 69;          // clock buffer and PLL reference clock
constexpr int IN_LVDS_SERIAL = 19;    // LVDS receiver: the serial data from its pin
constexpr int IN_LVDS_CLOCK = 33;     // LVDS receiver and transmitter: the fast clock
constexpr int IN_LVDS_ENABLE = 185;   // LVDS receiver: load enable; transmitter: tied high
constexpr int IN_LVDS_BITSLIP = 206;  // LVDS receiver with DPA: bit slip
constexpr int IN_LVDS_DPA_RESET = 72; // LVDS receiver with DPA: DPA reset, tied low
constexpr int IN_LVDS_TX_DATA = 2;    // LVDS transmitter: the parallel data, one index a bit

// Output ports.
constexpr int OUT_REG = 3;
constexpr int OUT_PLL_CLK = 7;
constexpr int OUT_COMB = 9; // logic cells, pins, RAM and DSP outputs
constexpr int OUT_CLKBUF = 22;
constexpr int OUT_PLL_LVDS_CLK = 22;  // the PLL's clock to its LVDS channels
constexpr int OUT_LVDS_RX_DATA = 4;   // LVDS receiver: the parallel data (not connected)
constexpr int OUT_LVDS_SERIAL = 3;    // LVDS transmitter: the serial data to its pin
constexpr int OUT_DLL_DELAYCTRL = 26; // DLL: the delay control bus (not connected)
constexpr int OUT_CLK_DELAY_CTRL = 1; // clock delay control block: the delayed clock

// LVDS channels: data widths and the receivers that use DPA.
constexpr int LVDS_DATA_WIDTHS[3] = {10, 10, 8};
constexpr uint32_t LVDS_DPA_EVERY = 4; // receiver r uses DPA when r % 4 == 1

// Global types of the clock inputs fed by clock buffer b: GLOBAL_TYPES[b % 3].
constexpr int GLOBAL_TYPES[3] = {4, 6, 5};

// Die global ids: pads, PLLs, clock buffers, periphery clocks, core sites.
constexpr uint32_t PAD_GID_BASE = 0x10000;
constexpr uint32_t PLL_GID_BASE = 0x20000;
constexpr uint32_t CLOCK_BUFFER_GID_BASE = 0x21000;
constexpr uint32_t PERIPHERY_CLOCK_GID_BASE = 0x22000;
constexpr uint32_t LVDS_GID_BASE = 0x23000; // receivers, then transmitters
constexpr uint32_t DLL_GID_BASE = 0x24000;
constexpr uint32_t CLK_DELAY_CTRL_GID_BASE = 0x25000;
constexpr uint32_t CORE_GID_BASE = 0x100000;

// The Brennic-guide design (GENERATOR_OPTIONS::bnx_guide): a Kolvar device
// (internal family 7) whose part migrates to Brennic IV parts (family 32),
// each with the device description the guide reads, and one more Brennic
// part in the migration group only. Its logic cells carry the Kolvar
// combinational-cell mode and a LUT mask.
constexpr int BNX_GUIDE_FAMILY = 7;
constexpr int BNX_GUIDE_BRENNIC_FAMILY = 32;
constexpr int BNX_GUIDE_BRENNIC_PARTS = 4; // parts 2 to 5; 2 to 4 on the migration path
constexpr int BNX_GUIDE_LOGIC_CELL = 242;

// The Lantry guide's design (GENERATOR_GUIDE::LANTRY): a Pelder device (base
// family 6) whose device database holds seven installed Lantry parts (family
// 30, parts 11 to 17, one more speed grade of the first as part 18), the
// DSP reference parts 2 to 5, and a migration path to Lantry parts 12 to 15
// of which 14 is enabled. Logic cells carry the Pelder combinational mode
// and a LUT mask, registers the Pelder register mode.
constexpr int LANTRY_GUIDE_FAMILY = 6;
constexpr int LANTRY_FAMILY = 30;
constexpr int LANTRY_GUIDE_LANTRY_PARTS = 7;
constexpr int LANTRY_GUIDE_FIRST_LANTRY_PART = 11;
constexpr int LANTRY_GUIDE_LOGIC_CELL = 0;
constexpr int LANTRY_GUIDE_REGISTER = 1;

// The reverse guides' designs: a Lantry device (GENERATOR_GUIDE::
// LANTRY_REVERSE) with Corvane II (family 6) candidates, or a Brennic III
// device (GENERATOR_GUIDE::BNIII_REVERSE, family 31) with Corvane III
// (family 51) candidates; candidates are parts 11 to 15, the first four on
// the migration path, part 12 enabled. Core atoms name their cell of the
// device's building-block information (integer attribute 191).
constexpr int LANTRY_REVERSE_FAMILY = 30;
constexpr int LANTRY_REVERSE_FPGA_FAMILY = 6;
constexpr int BNIII_REVERSE_FAMILY = 31;
constexpr int BNIII_REVERSE_FPGA_FAMILY = 51;
constexpr int REVERSE_GUIDE_CANDIDATES = 5;
constexpr int REVERSE_GUIDE_FIRST_CANDIDATE = 11;
constexpr int GUIDE_BN_CELL_ATTRIBUTE = 191;

constexpr uint32_t CORE_ATOMS_PER_LAB = 12;

// Transceiver atoms: per receiver, per transmitter, per CMU PLL group; the
// smallest design whose netlist holds its channels; their locations.
constexpr uint32_t GXB_RX_ATOMS = 8;
constexpr uint32_t GXB_TX_ATOMS = 6;
constexpr uint32_t GXB_GROUP_ATOMS = 2;
constexpr uint32_t GXB_GROUP_CHANNELS = 4;
constexpr uint32_t GXB_NETLIST_MIN_ATOMS = 2000;
constexpr uint32_t GXB_GID_BASE = 0x26000;
constexpr uint32_t MIN_ATOMS = 24;
constexpr uint32_t MAX_ATOMS = 50000000;
} // namespace GEN_DESIGN

// The family the design is of: the plain Corvane V design, or the same
// netlist as a design that one Device Resource Guide serves (above).
enum class GENERATOR_GUIDE : uint8_t
{
    NONE,
    BNX,            // panel 3's Brennic guide: Kolvar with Brennic IV targets
    LANTRY,         // panel 3's Lantry guide: Pelder with seven Lantry parts
    LANTRY_REVERSE, // panel 4: Lantry with Corvane II candidates
    BNIII_REVERSE   // panel 5: Brennic III with Corvane III candidates
};

// The mode's option value ("bnx", "lantry", "lantry-reverse",
// "bniii-reverse"; "none" for the plain design); false for any other name.
bool parse_generator_guide(const std::string &name, GENERATOR_GUIDE &guide);

struct GENERATOR_OPTIONS
{
    uint32_t atom_count = 10000;
    uint32_t seed = 1;
    std::string revision = "bench";
    GENERATOR_GUIDE guide = GENERATOR_GUIDE::NONE;
};

// How many atoms of each kind a design of atom_count atoms has. The node list
// holds them in this order: clock pins, data input pins (the first is the
// reset), the LVDS receivers' input pins, PLLs, clock buffers, the core (logic
// cells, registers, RAM and DSP blocks mixed, the first few logic cells being
// high fan-out enable hubs), the LVDS receivers, the LVDS transmitters, the
// DLLs, the clock delay control blocks, output pins, the LVDS transmitters'
// output pins, the transceiver atoms. Atom ids run from 1 in that order.
struct GENERATOR_MIX
{
    uint32_t clock_pins = 0;
    uint32_t data_pins = 0;
    uint32_t plls = 0;
    uint32_t clock_buffers = 0;
    uint32_t logic_cells = 0;
    uint32_t registers = 0;
    uint32_t rams = 0;
    uint32_t dsps = 0;
    uint32_t output_pins = 0;
    uint32_t hubs = 0;
    // Each LVDS channel has a pin of its own: an input pin per receiver, an
    // output pin per transmitter.
    uint32_t lvds_receivers = 0;
    uint32_t lvds_transmitters = 0;
    uint32_t dlls = 0;
    uint32_t clock_delay_ctrls = 0;
    // Transceiver channels that the Fitter's log database describes: one
    // reconfiguration cell each, and a transmitter PLL merged away for every
    // second one.
    uint32_t gxb_channels = 0;
    // Of those, the channels whose atoms the netlist holds (none in the
    // smallest designs): a receiver of GXB_RX_ATOMS and a transmitter of
    // GXB_TX_ATOMS atoms each, standard and 10G PCS in turn, and for every
    // GXB_GROUP_CHANNELS of them a transmitter CMU PLL with its reference
    // clock select, which clocks their clock generation blocks.
    uint32_t gxb_netlist_channels = 0;

    uint32_t core() const { return logic_cells + registers + rams + dsps; }
    uint32_t input_pins() const { return clock_pins + data_pins + lvds_receivers; }
    uint32_t pins() const { return input_pins() + output_pins + lvds_transmitters; }
    uint32_t periphery() const
    {
        return lvds_receivers + lvds_transmitters + dlls + clock_delay_ctrls;
    }
    uint32_t gxb_groups() const
    {
        return (gxb_netlist_channels + GEN_DESIGN::GXB_GROUP_CHANNELS - 1) /
               GEN_DESIGN::GXB_GROUP_CHANNELS;
    }
    uint32_t gxb_atoms() const
    {
        return gxb_netlist_channels * (GEN_DESIGN::GXB_RX_ATOMS + GEN_DESIGN::GXB_TX_ATOMS) +
               gxb_groups() * GEN_DESIGN::GXB_GROUP_ATOMS;
    }
    uint32_t total() const
    {
        return pins() + plls + clock_buffers + core() + periphery() + gxb_atoms();
    }
};

// Throws std::invalid_argument when the count is outside MIN_ATOMS .. MAX_ATOMS.
GENERATOR_MIX generator_mix(uint32_t atom_count);

// Writes the design; throws std::invalid_argument for a bad atom count or a
// revision that is not a plain name. Core atoms carry a LAB index; pins, PLLs
// and clock buffers sit on periphery sites and have none.
void write_design_json(const GENERATOR_OPTIONS &options, std::ostream &out);
std::string generate_design_json(const GENERATOR_OPTIONS &options);

// Writes the same netlist (the same options give the same atoms and links) as
// one flat module "top" of a Yosys JSON netlist, for the side-by-side
// benchmark: every atom a cell with its input and output ports, every output
// bit a net. Throws as write_design_json does.
void write_yosys_json(const GENERATOR_OPTIONS &options, std::ostream &out);
std::string generate_yosys_json(const GENERATOR_OPTIONS &options);
