// Small counts of the resource usage summary: registers, pad properties and
// usable pads, I/O register capacity, LVDS channels, carry chains, user flash
// memories, non-global fan-out and memory block bits. They read the atom
// netlist and the device database only.
#include "summary/resource_counting.h"

#include <algorithm>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cut.h"

// Answers separate queries by walking pads, atoms or fan-out terms and testing numbered
// properties, keeping no state between calls. Device properties are read only after their validity
// check, so a property that a device lacks counts as absent. Register capacity builds on the pad
// counter, whose two kinds must not overlap for its subtraction to hold. The fan-out count is the
// one recursive walk and reports through both its return value and a running total. The constant
// below marks an unset location, pad id or package pin.
static constexpr uint32_t ALL_ONES = 0xFFFFFFFFu;

// A pad boolean counts only when it is valid and true.
static bool pad_bool(const DEV_PAD *pad, int item)
{
    return pad->is_valid_bool_enum(item) && pad->get_bool_data(item);
}

// A bit that is not legal for this kind of atom reads as clear, so callers need not know the
// atom's kind first.
static bool atom_bit_set(const CDB_ATOM_NODE *atom, CDB_ATOM_BITS_ENUM bit)
{
    return atom->bit_is_legal(bit) && atom->test_bit(bit);
}

int get_atom_register_count(const CDB_ATOM_NODE *atom)
{
    RPT_ASSERT(atom != NULL);
    // This test comes first because an atom with bit 41 set contributes no registers, whatever its
    // kind.
    if (atom_bit_set(atom, 41))
        return 0;
    // Only a pin can yield more than one register here; every later case adds at most one per
    // atom.
    if (atom->is_pin())
        return CUT_ATOM_IO::get_number_of_io_registers(atom);
    if ((atom->is_lcell() || atom->is_macrocell()) && atom->has_registered_oterm())
        return 1;
    if (atom->is_lcell_ff())
        return 1;
    const int register_mode = atom->get_lcell_register_mode();
    // A plain flip-flop atom counts only in register mode 390 or 392; in any other mode it falls
    // through to 0.
    if (atom->is_ff() && (register_mode == 390 || register_mode == 392))
        return 1;
    return 0;
}

// Goes from the atom's location index to a pad id and then to the pad. A missing device, an unset
// location or an unmapped pad gives false, whereas a device family without new database support
// fails the assertion.
bool atom_pad_has_property(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device, int property)
{
    if (!device)
        return false;
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    const bool use_dev =
        basic_info && DEV_FAMILY_MANAGER().has_new_ddb_support(basic_info->get_family_enum());
    RPT_ASSERT(use_dev);
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    RPT_ASSERT(pad_info != NULL);
    RPT_ASSERT(atom != NULL);
    // At least one of bits 4, 5 and 6 must be set on the pin before its location is looked up.
    if (!atom->is_pin() || !(atom->test_bit(4) || atom->test_bit(5) || atom->test_bit(6)))
        return false;
    const uint32_t location = atom->get_location_index();
    if (location == ALL_ONES)
        return false;
    const uint32_t pad_id = pad_info->get_pad_id_by_global_id(location);
    if (pad_id == ALL_ONES)
        return false;
    const DEV_PAD *pad = pad_info->get_pad(static_cast<int>(pad_id));
    return pad && pad_bool(pad, property);
}

// The pad's package pin is marked excluded (package pin boolean 29).
static bool is_excluded_package_pin(const DEV_PAD *pad, const DEV_PKG_INFO *pkg_info)
{
    if (!pad->is_valid_int_enum(1))
        return false;
    // The cast turns a stored -1 into all ones, so a pad with no package pin is not excluded.
    const uint32_t pin = static_cast<uint32_t>(pad->get_int_data(1));
    return pin != ALL_ONES && pkg_info->is_valid_pin_bool_enum(pin, 29) &&
           pkg_info->get_pin_bool_data(pin, 29);
}

// Handles kinds 62 and 9 only; any other kind gives 0. The flag include_all matters for kind 9
// alone, where false leaves out the second pad of a pair.
unsigned count_available_pads_of_kind(const DEV_DEVICE *device, int kind, bool include_all)
{
    if (!device)
        return 0;
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    RPT_ASSERT(pad_info != NULL);
    const DEV_PKG_INFO *pkg_info = device->get_pkg_info();
    RPT_ASSERT(NULL != pkg_info);
    unsigned count = 0;
    for (int index = 0; index < pad_info->get_number_of_pads(); ++index)
    {
        const DEV_PAD *pad = pad_info->get_pad(index);
        RPT_ASSERT(pad != 0);
        if (!pad_bool(pad, 0) || is_excluded_package_pin(pad, pkg_info))
            continue;
        // Integer 6 holds the partner pad's index, or -1 for none. A paired pad with neither
        // boolean 68 nor 72 is taken as the second one.
        const bool second_of_pair = pad->is_valid_int_enum(6) && pad->get_int_data(6) != -1 &&
                                    !pad_bool(pad, 68) && !pad_bool(pad, 72);
        // A pad with both booleans 62 and 9 counts as kind 9 only, so that adding the two kinds
        // never counts it twice.
        if (kind == 62 && pad_bool(pad, 62) && !pad_bool(pad, 9))
            ++count;
        else if (kind == 9 && pad_bool(pad, 9) && (include_all || !second_of_pair))
            ++count;
    }
    return count;
}

// I/O registers per regular, clock and dedicated-input pin, by internal family.
struct RPT_IO_REGISTER_LAYOUT
{
    std::vector<DEV_FAMILY_ENUM> families;
    int per_regular;
    int per_clock;
    int per_dedicated;
};

// A family appears in at most one layout, so the order of the entries does not affect the result.
static const RPT_IO_REGISTER_LAYOUT s_io_register_layouts[] = {
    {{6, 7, 11, 30, 31, 32, 42, 46, 47, 50, 51, 56}, 6, 2, 2},
    {{14, 16, 44, 49, 57}, 5, 2, 2},
    {{15, 52}, 3, 0, 0},
};

// Splits the user pins into three groups and weights each by the family's layout. With 100 user
// pins, 8 clock and 4 dedicated, 88 are regular: the first layout gives 6*88 + 2*8 + 2*4 = 552,
// the last 3*88 = 264. A family in no layout gives 0.
int64_t get_io_registers_available(const DEV_DEVICE *device, DEV_FAMILY_ENUM internal_family)
{
    const int64_t user_pins = CUT_RPT_UTILITY::get_user_pins_available();
    // Passing true includes both pads of a pair, since each one takes up a user pin.
    const int64_t clock = count_available_pads_of_kind(device, 9, true);
    const int64_t dedicated = count_available_pads_of_kind(device, 62, true);
    const int64_t regular = user_pins - dedicated - clock;
    for (const RPT_IO_REGISTER_LAYOUT &layout : s_io_register_layouts)
        if (std::find(layout.families.begin(), layout.families.end(), internal_family) !=
            layout.families.end())
            return layout.per_regular * regular + layout.per_clock * clock +
                   layout.per_dedicated * dedicated;
    return 0;
}

// Counts each pair once, from the pad that has boolean 68, and overwrites both totals at the end
// rather than adding to them.
void RPT_COLLECTOR::count_lvds_channels(const DEV_DEVICE *device, int *total_rx_count,
                                        int *total_tx_count)
{
    RPT_ASSERT(device != 0);
    RPT_ASSERT(total_rx_count != 0);
    RPT_ASSERT(total_tx_count != 0);
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    RPT_ASSERT(pad_info != 0);
    int receivers = 0;
    int transmitters = 0;
    for (int index = 0; index < pad_info->get_number_of_pads(); ++index)
    {
        const DEV_PAD *pad = pad_info->get_pad(index);
        RPT_ASSERT(pad != 0);
        if (!pad_bool(pad, 0) || !pad_bool(pad, 6) || !pad_bool(pad, 68) ||
            !pad->is_valid_int_enum(6))
            continue;
        const DEV_PAD *negative_lvds_pad = pad_info->get_pad(pad->get_int_data(6));
        RPT_ASSERT(negative_lvds_pad != 0);
        // Both pads of the pair must have boolean 0, otherwise the channel is dropped.
        if (!pad_bool(negative_lvds_pad, 0))
            continue;
        // Boolean 65 decides the direction first: a pad that has it but fails the receiver
        // conditions is not tried as a transmitter.
        if (pad_bool(pad, 65))
        {
            if (pad_bool(pad, 117) && (pad_bool(pad, 3) || pad_bool(pad, 4)))
                ++receivers;
        }
        else if (pad_bool(pad, 66) && pad_bool(pad, 118))
        {
            ++transmitters;
        }
    }
    *total_rx_count = receivers;
    *total_tx_count = transmitters;
}

// Looks only at index 0 of each carry port type, and returns at the first connected term found.
bool atom_has_connected_carry_port(const CDB_ATOM_NODE *atom)
{
    // The condition is the reported text, spelled as it stands.
    // clang-format off
    RPT_ASSERT(atom!=0);
    // clang-format on
    static const DB_INPUT_PORT_TYPE s_carry_inputs[] = {2, 105, 106};
    static const DB_OUTPUT_PORT_TYPE s_carry_outputs[] = {0, 44, 45};
    for (DB_INPUT_PORT_TYPE port : s_carry_inputs)
    {
        if (!atom->has_input_port(port))
            continue;
        const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
        if (iterm && iterm->is_connected())
            return true;
    }
    // An output term is connected when it drives something.
    for (DB_OUTPUT_PORT_TYPE port : s_carry_outputs)
    {
        if (!atom->has_output_port(port))
            continue;
        const CDB_ATOM_OTERM *oterm = atom->get_output_term_by_type(port, 0);
        if (oterm && oterm->has_fanout())
            return true;
    }
    return false;
}

int count_ufm_atoms(const CDB_ATOM_NETLIST *netlist)
{
    if (!netlist)
        return 0;
    return static_cast<int>(std::count_if(netlist->begin_node_list(), netlist->end_node_list(),
                                          [](const CDB_ATOM_NODE *atom)
                                          { return atom && atom->is_ufm(); }));
}

// wire_path holds the router-created wires being walked, so that a loop of
// wires ends instead of recursing forever; a wire reached twice through
// different paths is still walked for each path.
static int count_nonglobal_fanout(const CDB_ATOM_OTERM *term, int &reached,
                                  std::vector<const CDB_ATOM_NODE *> &wire_path)
{
    int count = 0;
    bool visited = false;
    // Set only by direct destinations of this term; a global input behind a wire cancels just the
    // count of that wire's output.
    bool global = false;
    for (auto it = term->begin_iterm_fanout(); it != term->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        if (!iterm)
            continue;
        const CDB_ATOM_NODE *dst_node = iterm->get_my_node();
        RPT_ASSERT(dst_node != 0);
        if (CUT_LCELL_UTIL::atom_is_router_created_wire(dst_node))
        {
            if (std::find(wire_path.begin(), wire_path.end(), dst_node) != wire_path.end())
                continue;
            wire_path.push_back(dst_node);
            // A wire is not itself a destination: the fan-out of its outputs is added in its
            // place.
            for (auto oterm = dst_node->begin_oterm(); oterm != dst_node->end_oterm(); ++oterm)
                if (*oterm)
                    count += count_nonglobal_fanout(*oterm, reached, wire_path);
            // Taking the wire off the path again is what lets another path walk it.
            wire_path.pop_back();
            visited = true;
        }
        else if (dst_node->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(dst_node))
        {
            // Such a clock buffer adds to the running total but not to the returned count.
            ++reached;
        }
        else
        {
            ++count;
            ++reached;
            visited = true;
            if (iterm->is_global())
                global = true;
        }
    }
    // One global destination discards the whole count of this term, including what came through
    // wires, but leaves the running total. Two plain inputs plus a wire driving three give 5 and
    // raise the total by 5; if one of the two is global, the result is 0 and the total still rises
    // by 5.
    return visited && !global ? count : 0;
}

// The total is added to, never reset, so the caller must initialise it; a null term leaves it
// unchanged.
int count_nonglobal_fanout(const CDB_ATOM_OTERM *term, int &reached)
{
    if (!term)
        return 0;
    std::vector<const CDB_ATOM_NODE *> wire_path;
    return count_nonglobal_fanout(term, reached, wire_path);
}

// Element E's bits per block (element integer 7), 0 when absent.
static uint32_t block_bits(const DEV_BASIC_INFO *basic_info, DEV_ELEMENT_ENUM element)
{
    const DEV_ELEMENT_DESC *desc = basic_info ? basic_info->get_element_by_enum(element) : nullptr;
    if (!desc || !desc->is_valid_int_enum(7))
        return 0;
    return static_cast<uint32_t>(desc->get_int_data(7));
}

// Each count is multiplied by the bits per block of its own element, and an element the device
// lacks adds 0.
uint32_t compute_block_memory_bits(uint32_t m1, uint32_t m2, uint32_t m3, uint32_t m4,
                                   const DEV_BASIC_INFO *basic_info)
{
    // The last count covers elements 257 and 203 together: if only 257 exists, with 100 bits, m4 =
    // 3 adds 300.
    return block_bits(basic_info, 259) * m1 + block_bits(basic_info, 260) * m2 +
           block_bits(basic_info, 261) * m3 +
           (block_bits(basic_info, 257) + block_bits(basic_info, 203)) * m4;
}

// Gives the device's total of element 518, independent of the netlist, while count_ufm_atoms
// counts what the design uses. Missing device information or a missing element gives 0.
int get_device_ufm_count(const DEV_BASIC_INFO *basic_info)
{
    const DEV_ELEMENT_DESC *desc = basic_info ? basic_info->get_element_by_enum(518) : nullptr;
    if (!desc || !desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT))
        return 0;
    return desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
}
