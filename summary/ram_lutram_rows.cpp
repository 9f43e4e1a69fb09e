// RAM summary rows of LUT-based memory atoms, reported as LUT-based memory or
// as RAM blocks of a structured-ASIC device; both merge the pieces of one
// logical memory into one row and count it in the last block column.
#include "summary/ram_summary.h"

#include <memory>
#include <unordered_set>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_module_statics.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_lutram.h"
#include "host/cut_ram_util.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb_text.h"

namespace
{
// Turns LUT-based memory atoms into rows of the RAM summary through two entry points, one for each
// way of reporting them. Both read the atom's flags and location text, walk its outputs, test
// whether the data reaches a user, and look up the logical memory's name in the row list shared
// with the block RAM code. A known name gets its address range, bit set and block count extended,
// while a new name gets a row of its own. One path also records the names it has met and relies on
// that set being emptied together with the row list.
constexpr DB_OUTPUT_PORT_TYPE DB_LUTRAM_DATA_OUT = 3;
constexpr DB_OUTPUT_PORT_TYPE DB_PORT_B_DATA_OUT = 42;
constexpr DB_OUTPUT_PORT_TYPE DB_REGISTER_OUT = 10;
constexpr DB_OUTPUT_PORT_TYPE DB_WIRE_LUT_OUT = 9;
constexpr int LUTRAM_BLOCK_COLUMN = 4;
constexpr uint32_t LUTRAM_FLAG_COUNT = 87;
constexpr int ATTR_FLAGS = 0;
constexpr int ATTR_MIF = 1;
constexpr int ATTR_LOGICAL_NAME = 5;
constexpr int ATTR_DEPTH = 126;
constexpr int ATTR_WIDTH = 127;
constexpr int ATTR_BIT_NUMBER = 129;
constexpr int ATTR_FIRST_ADDRESS = 130;
constexpr int ATTR_LAST_ADDRESS = 131;
constexpr int DIE_ATTR_LOCATION_VALUE = 5;

// An atom without an instance name gives an empty string, so the debug messages can print the
// result without a test.
std::string atom_hierarchy_path(const CDB_ATOM_NODE *atom)
{
    const HDB_INSTANCE_NAME *name = atom->get_instance_name();
    return name ? name->get_hierarchy_path() : std::string();
}

ZTL_BOOL_VECTOR read_flags(const CDB_ATOM_NODE *atom)
{
    // The vector gets its full size, with all flags false, before the platform fills it; the
    // highest index read from it here is 11.
    ZTL_BOOL_VECTOR flags(LUTRAM_FLAG_COUNT, false);
    cga_current_interface()->get_flags_data(atom, ATTR_FLAGS, flags);
    return flags;
}

// The first set flag in this order decides: with flags 3 and 1 both set the text is simple dual
// port and not ROM. With none of the three set the answer is simple dual port as well.
std::string lutram_mode_text(const ZTL_BOOL_VECTOR &flags)
{
    if (flags.get(3))
        return RDB_RAM_MODE_SIMPLE_DUAL_PORT;
    if (flags.get(1))
        return RDB_RAM_MODE_ROM;
    if (flags.get(4))
        return RDB_RAM_MODE_SINGLE_PORT;
    return RDB_RAM_MODE_SIMPLE_DUAL_PORT;
}

// Whether the data reaches a node that uses it: wire LUTs pass it on through
// their first fan-out, a register counts when its own output is used.
bool fanout_is_counted(const CDB_ATOM_ITERM *fanout)
{
    // Holds the nodes already passed, so that a ring of wire LUTs ends in false instead of looping
    // forever.
    std::unordered_set<const CDB_ATOM_NODE *> visited;
    while (fanout)
    {
        const CDB_ATOM_NODE *node = fanout->get_my_node();
        if (!node || !visited.insert(node).second)
            return false;
        if (node->is_ff())
        {
            const CDB_ATOM_OTERM *out = node->get_output_term_by_type(DB_REGISTER_OUT);
            // The walk stops at a register: it matters that the register's output has a fan-out,
            // not where that fan-out leads.
            return out && out->has_fanout();
        }
        if (!CUT_LCELL_UTIL::atom_is_wire_lut(node))
            return true;
        const CDB_ATOM_OTERM *out = node->get_output_term_by_type(DB_WIRE_LUT_OUT);
        if (!out || !out->has_fanout())
            return false;
        fanout = out->get_first_fanout();
    }
    return false;
}


// Never shrinks, so bits set by earlier pieces survive a piece of smaller width: a vector of 8
// asked for 4 stays at 8, and asked for 16 it gains 8 false bits.
void grow_to(ZTL_BOOL_VECTOR &bits, uint32_t width)
{
    if (bits.size() < width)
        bits.resize(width, false);
}

// These names stand for no initial contents, so a row whose slice carries one of them keeps its
// "None" text.
bool is_unset_mif_name(const std::string &name)
{
    return name.empty() || gen_stricmp(name.c_str(), "unused") == 0 ||
           gen_stricmp(name.c_str(), "none") == 0;
}

const CDB_RAM_SLICE_INFO *bnram_slice(const CDB_ATOM_NODE *atom, const CDB_ATOM_OTERM *oterm)
{
    // The slice is reached through a wrapper class that depends on the atom type, so a further
    // type needs its own case here; until it has one it ends in the internal error.
    switch (atom->get_atom_type())
    {
    case 40:
        return CDB_ATOM_BNX_LUTRAM(atom).get_slice_info(oterm);
    case 193:
        return CDB_ATOM_CORVANEV_LUTRAM(atom).get_slice_info(oterm);
    case 378:
        return CDB_ATOM_PHOLANV_LUTRAM(atom).get_slice_info(oterm);
    case 434:
        return CDB_ATOM_GLIMMOX_LUTRAM(atom).get_slice_info(oterm);
    default:
        RPT_INTERNAL_ERROR("Call to rpt_memory_process_bnram_atom on unsupported lutram");
    }
}
} // namespace

// Tries its sources in order: an unplaced atom gives the unassigned text, then the location's
// attribute is translated, and last location_name is passed through for two kinds of placement
// block. Whatever matches none of these stays unassigned. The device, die and placement data are
// asserted first, so they must exist even for an unplaced atom.
std::string get_lutram_location_text(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                     const DEV_DEVICE *dev_device)
{
    std::string result = s_unassigned_text;
    RPT_ASSERT(atom!= 0 && atom->is_lutram());
    RPT_ASSERT(dev_device != 0);
    DEV_DIE_INFO *die_info = dev_device->get_die_info();
    RPT_ASSERT(die_info != 0);
    const DEV_BASIC_INFO *basic_info = dev_device->get_basic_info();
    RPT_ASSERT(basic_info != 0);
    const DLOC_TRANSLATOR *translator = dloc_get_translator(basic_info->get_part_enum());
    DMSK_DIE_INFO *dmsk_die_info = die_info->dynamic_cast_to_DMSK_DIE_INFO();
    const DMSK_PLACE_INFO *place_info = dmsk_die_info ? dmsk_die_info->get_place_info() : nullptr;
    RPT_ASSERT(place_info != 0);

    const uint32_t location_index = atom->get_location_index();
    if (location_index == CDB_UNPLACED_LOCATION)
        return result;
    // The die's integer attributes of a location are the items of its record.
    DEV_LOCATION location;
    if (die_info->get_location_item(location_index, location) &&
        location.location_exists(DIE_ATTR_LOCATION_VALUE))
    {
        std::string text;
        // A failed translation leaves the unassigned text; the block kind below is not consulted
        // once the location has this attribute.
        if (translator->get_location_text(location[DIE_ATTR_LOCATION_VALUE], text))
            result = text;
        return result;
    }
    const DMSK_PLACE_BLOCK *place_block = place_info->get_place_block(location_index);
    RPT_ASSERT(place_block != 0);
    const int kind = place_block->get_block_type()->get_phys_impl_enum();
    if (kind == 391 || kind == 52)
        result = location_name;
    return result;
}

// Returns false and changes nothing when no row has this name, which tells the caller to create
// one. Otherwise the piece is added to the row, and the row's mode, size and file name stay as its
// first piece set them.
bool merge_into_lutram_row(const CDB_ATOM_NODE *atom, const std::string &name,
                           const std::string &location_name, const std::string &location_text,
                           DB_OUTPUT_PORT_TYPE use, uint32_t depth, uint32_t width)
{
    RPT_RAM_STANDARD_ROW *row = find_ram_row(name);
    if (!row)
        return false;
    if (!row->has_location(location_name))
    {
        const int element = atom->get_location_element();
        if ((element == 598 || element == 227) && atom->get_element_type() == 601)
        {
            // The count rises for each piece that gets here, but a location text is listed once.
            // When location_name differs from the text, two pieces with the same new text add 2 to
            // the count and 1 to the list.
            ++row->block_counts[LUTRAM_BLOCK_COLUMN];
            if (!row->has_lutram_location_text(location_text))
            {
                row->add_location(location_text);
                row->add_lutram_location_text(location_text);
            }
        }
        else
        {
            row->add_location(location_name);
        }
    }
    if (use == DB_LUTRAM_DATA_OUT && atom->is_lutram())
    {
        // Unplaced pieces share one location text. Once the row lists it, the location test above
        // skips them, so they are counted here, one block each.
        if (location_name == s_unassigned_text)
            ++row->block_counts[LUTRAM_BLOCK_COLUMN];
        // Depth and width are taken only while both are 0, so the first piece that brings them
        // sets them and later pieces leave them alone.
        if (row->porta_depth == 0 && row->porta_width == 0)
        {
            row->porta_depth = depth;
            row->porta_width = width;
        }
        if (row->portb_depth == 0 && row->portb_width == 0)
        {
            row->portb_depth = depth;
            row->portb_width = width;
        }
        const uint32_t first = cut_cga_get_uint_data(atom, ATTR_FIRST_ADDRESS, false);
        const uint32_t last = cut_cga_get_uint_data(atom, ATTR_LAST_ADDRESS, false);
        const uint32_t bit = cut_cga_get_uint_data(atom, ATTR_BIT_NUMBER, false);
        // The row gives both ports the same figures, so each update is made once for port A and
        // once for port B. A row holding addresses 0 to 31 that meets a piece for 32 to 63 ends
        // with 0 to 63.
        widen_range(row->porta_first_address, row->porta_last_address, first, last);
        widen_range(row->portb_first_address, row->portb_last_address, first, last);
        grow_to(row->n_implementation_porta_width, width);
        grow_to(row->n_implementation_portb_width, width);
        // The vectors must be grown first, or the bit could lie past their end. Eight pieces for
        // bits 0 to 7 set eight bits, while two pieces for the same bit at different addresses set
        // just one, so the count of set bits is the width covered.
        row->n_implementation_porta_width.set(bit, true);
        row->n_implementation_portb_width.set(bit, true);
    }
    return true;
}

void rpt_memory_process_lutram_atom(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                    const DEV_DEVICE *dev_device)
{
    RPT_ASSERT(atom != 0 && atom->is_lutram());
    // Name and file text live outside the loop, so an output that reads no name of its own still
    // adds its bits to the row named by an earlier output of this atom.
    std::string name;
    std::string mif = "None";
    const std::string location_text = get_lutram_location_text(atom, location_name, dev_device);

    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
    {
        const CDB_ATOM_OTERM *oterm = *it;
        if (!oterm)
            continue;
        if (oterm->is_used_as(DB_LUTRAM_DATA_OUT) && oterm->get_first_fanout())
        {
            if (!fanout_is_counted(oterm->get_first_fanout()))
            {
                rpt_debug_message("Lutram %s not counted due to dangling output.",
                                  atom_hierarchy_path(atom).c_str());
            }
            else
            {
                const ZTL_BOOL_VECTOR flags = read_flags(atom);
                // Flag 2 guards the file name; without it the row keeps "None".
                if (flags.get(2))
                    cga_current_interface()->get_string_data(atom, ATTR_MIF, mif);
                uint32_t name_id = 0;
                cga_current_interface()->get_pointer_data(atom, ATTR_LOGICAL_NAME, name_id);
                if (const HDB_INSTANCE_NAME *logical_name = HDB_NAME_MGR::get_iname(name_id))
                    name = logical_name->get_short_hpath();
                // insert() reports false for a name already in the set, so this is true from the
                // second piece on. Such a name must already have a row to merge into, which the
                // assertion below checks; clearing the rows without the names would break it.
                const bool lutram_slice_seen = !s_seen_lutram_names.insert(name).second;
                const uint32_t depth = cut_cga_get_uint_data(atom, ATTR_DEPTH, false);
                const uint32_t width = cut_cga_get_uint_data(atom, ATTR_WIDTH, false);
                if (!merge_into_lutram_row(atom, name, location_name, location_text,
                                           DB_LUTRAM_DATA_OUT, depth, width))
                {
                    RPT_ASSERT(lutram_slice_seen == false);
                    auto row = std::make_unique<RPT_RAM_STANDARD_ROW>();
                    row->name = name;
                    row->mif = mif;
                    row->mode = lutram_mode_text(flags);
                    row->clock_mode = RDB_NONE;
                    row->type = s_lutram_type_text;
                    row->porta_depth = row->portb_depth = depth;
                    row->porta_width = row->portb_width = width;
                    // Size of the whole logical memory, so merged pieces add nothing to it: depth
                    // 64 and width 8 give 512.
                    row->size = depth * width;
                    row->add_location(location_text);
                    row->add_lutram_location_text(location_text);
                    row->block_counts[LUTRAM_BLOCK_COLUMN] = 1;
                    row->porta_input_registered = true;
                    row->portb_input_registered = true;
                    row->porta_first_address = row->portb_first_address =
                        cut_cga_get_uint_data(atom, ATTR_FIRST_ADDRESS, false);
                    row->porta_last_address = row->portb_last_address =
                        cut_cga_get_uint_data(atom, ATTR_LAST_ADDRESS, false);
                    // With width 0 the vectors stay empty, and setting a bit would reach outside
                    // them.
                    if (width > 0)
                    {
                        const uint32_t bit = cut_cga_get_uint_data(atom, ATTR_BIT_NUMBER, false);
                        row->n_implementation_porta_width.resize(width, false);
                        row->n_implementation_portb_width.resize(width, false);
                        row->n_implementation_porta_width.set(bit, true);
                        row->n_implementation_portb_width.set(bit, true);
                    }
                    append_ram_row(std::move(row));
                }
            }
        }
        // Runs for each output that is not null, including those passed over above, and finds the
        // row by name, so a new row must be in the list by now. Outputs that hold no counted data
        // add 0.
        if (RPT_RAM_STANDARD_ROW *row = find_ram_row(name))
            row->implementation_bits +=
                static_cast<uint32_t>(get_ram_bits_used_by_output(atom, oterm));
    }
}

// Each counted port B output brings its own slice, so one atom can feed several logical memories.
// The row is therefore looked up per output, while mode, clock mode and register flags are read
// once for the atom.
void rpt_memory_process_bnram_atom(const CDB_ATOM_NODE *atom, const std::string &location_name,
                                   const DEV_DEVICE *dev_device)
{
    RPT_ASSERT(atom != 0 && atom->is_lutram());
    const std::string type = s_lutram_type_text;
    const std::string location_text = get_lutram_location_text(atom, location_name, dev_device);
    const ZTL_BOOL_VECTOR flags = read_flags(atom);
    const std::string mode = lutram_mode_text(flags);
    const bool input_registered = flags.get(11);
    const bool output_registered = flags.get(9);
    const std::string clock_mode = get_ram_clock_mode_text(atom);

    // Saves a lookup when successive outputs belong to the same memory. The pointer stays good
    // while the list grows, because the list holds pointers to rows and not the rows themselves.
    RPT_RAM_STANDARD_ROW *previous_row = nullptr;
    for (auto it = atom->begin_oterm(); it != atom->end_oterm(); ++it)
    {
        const CDB_ATOM_OTERM *oterm = *it;
        if (!oterm || !oterm->is_used_as(DB_PORT_B_DATA_OUT) || !oterm->get_first_fanout())
            continue;
        // A registered output counts without a look at its fan-outs. Otherwise one used fan-out is
        // enough and ends the loop; a message is written for each unused one met before it, so a
        // counted output can leave messages too.
        bool counted = output_registered;
        for (auto fanout = oterm->begin_iterm_fanout();
             !counted && fanout != oterm->end_iterm_fanout(); ++fanout)
        {
            counted = fanout_is_counted(*fanout);
            if (!counted)
                rpt_debug_message("BNRAM %s oterm not counted due to dangling output.",
                                  atom_hierarchy_path(atom).c_str());
        }
        if (!counted)
            continue;

        const CDB_RAM_SLICE_INFO *slice = bnram_slice(atom, oterm);
        const HDB_INSTANCE_NAME *logical_name = slice ? slice->get_logical_name() : nullptr;
        const std::string name = logical_name ? logical_name->get_short_hpath() : std::string();
        RPT_RAM_STANDARD_ROW *curr_ram_row =
            previous_row && previous_row->name == name ? previous_row : find_ram_row(name);
        const bool new_row = curr_ram_row == nullptr;
        if (new_row)
        {
            auto row = std::make_unique<RPT_RAM_STANDARD_ROW>();
            row->name = name;
            row->mode = mode;
            row->clock_mode = clock_mode;
            row->type = type;
            row->add_location(location_text);
            row->add_lutram_location_text(location_text);
            row->mif = "None";
            row->porta_input_registered = true;
            row->portb_input_registered = input_registered;
            row->portb_output_registered = output_registered;
            curr_ram_row = append_ram_row(std::move(row));
        }
        RPT_ASSERT(curr_ram_row!=NULL);

        // Goes up once per counted output whatever its location, whereas the location list further
        // down skips texts it already has.
        ++curr_ram_row->block_counts[LUTRAM_BLOCK_COLUMN];
        const uint32_t depth = slice ? slice->get_logical_depth() : 0;
        const uint32_t width = slice ? slice->get_logical_width() : 0;
        const uint32_t first = slice ? slice->get_first_address() : 0;
        const uint32_t last = slice ? slice->get_last_address() : 0;
        // A row made by the block RAM code has no LUT-based location text yet, so it may still
        // lack logical figures. Only fields that are still 0 are filled, which keeps what that
        // code has already found.
        if (new_row || curr_ram_row->lutram_location_texts.empty())
        {
            for (uint32_t *field : {&curr_ram_row->porta_depth, &curr_ram_row->portb_depth})
                if (*field == 0)
                    *field = depth;
            for (uint32_t *field : {&curr_ram_row->porta_width, &curr_ram_row->portb_width})
                if (*field == 0)
                    *field = width;
            if (curr_ram_row->size == 0)
                curr_ram_row->size = depth * width;
            // A last address of 0 is read as not set yet, and both ends are then taken from this
            // slice together.
            if (curr_ram_row->porta_last_address == 0)
            {
                curr_ram_row->porta_first_address = first;
                curr_ram_row->porta_last_address = last;
            }
            if (curr_ram_row->portb_last_address == 0)
            {
                curr_ram_row->portb_first_address = first;
                curr_ram_row->portb_last_address = last;
            }
        }
        if (new_row && slice && !is_unset_mif_name(slice->get_init_file_name()))
            curr_ram_row->mif = slice->get_init_file_name();
        if (!curr_ram_row->has_location(location_name) &&
            !curr_ram_row->has_lutram_location_text(location_text))
        {
            curr_ram_row->add_location(location_text);
            curr_ram_row->add_lutram_location_text(location_text);
        }
        // Changes nothing for a range just taken from this slice; for a later piece it joins the
        // two, so 0 to 63 and 64 to 127 become 0 to 127.
        widen_range(curr_ram_row->porta_first_address, curr_ram_row->porta_last_address, first,
                    last);
        widen_range(curr_ram_row->portb_first_address, curr_ram_row->portb_last_address, first,
                    last);
        grow_to(curr_ram_row->n_implementation_porta_width, width);
        grow_to(curr_ram_row->n_implementation_portb_width, width);
        const uint32_t bit_number = slice ? slice->get_bit_number() : 0;
        // After growing, the vectors are at least width long. A piece of width 0 on a row with
        // empty vectors stops here, before set() could go past the end.
        RPT_ASSERT(bit_number < curr_ram_row->n_implementation_porta_width.size());
        RPT_ASSERT(bit_number < curr_ram_row->n_implementation_portb_width.size());
        curr_ram_row->n_implementation_porta_width.set(bit_number, true);
        curr_ram_row->n_implementation_portb_width.set(bit_number, true);
        // Both ends of the range count, so addresses 0 to 63 add 64, and eight such outputs bring
        // the row to 512. The bits come straight from the slice here and not through
        // get_ram_bits_used_by_output().
        curr_ram_row->implementation_bits += last - first + 1;
        previous_row = curr_ram_row;
    }
}
