/*
 * Builds the location part of a pin table in two steps that must agree on width. The header step
 * scans the netlist for the placed reportable pin with the longest coordinate list, appends a
 * title per coordinate and returns how many titles it added. The row step takes that number back
 * for a pin and appends exactly as many cells, padding or cutting the pin's own list. Both steps
 * read the global debug switch, so it must not change between the header and the last row, or a
 * coordinate column would be taken for the debug column.
 */
#include "pins/pin_location_columns.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_module_statics.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/pin_cell_texts.h"

namespace
{
constexpr int LOCATION_DESC_STRING_TITLE = 2;

// The coordinates of the atom's location element; empty when the device
// does not describe the element.
const std::vector<DEV_LOCATION_ENUM> &coordinates_of(const DEV_BASIC_INFO *basic_info,
                                                     const CDB_ATOM_NODE *atom)
{
    // The function returns a reference, so the empty list has to outlive the call; a local vector
    // would leave the callers with a dangling reference.
    static const std::vector<DEV_LOCATION_ENUM> s_none;
    const DEV_ELEMENT_DESC *element = basic_info->get_element_by_enum(atom->get_location_element());
    return element ? element->get_location_enums() : s_none;
}

std::string column_title(const DEV_BASIC_INFO *basic_info, DEV_LOCATION_ENUM loc_enum)
{
    const DEV_LOCATION_DESC *desc = basic_info->get_location_by_enum(loc_enum);
    // The string is read only after its index is known to be valid. Otherwise the title shows the
    // number, so value 7 gives "DEV_LOCATION_ENUM(7)".
    if (desc && desc->is_valid_string_enum(LOCATION_DESC_STRING_TITLE))
        return desc->get_string_data(LOCATION_DESC_STRING_TITLE);
    return stl_sprintf("DEV_LOCATION_ENUM(%d)", loc_enum);
}
} // namespace

uint32_t add_debug_location_columns(const CDB_ATOM_NETLIST *atom_netlist,
                                    std::vector<std::string> &header, const CUT_ATOM_IO *cut_io)
{
    const DEV_DEVICE *dev_device = DMGR_UTILITY::get_current_device();
    // These tests come before the netlist assertion, so without device data the result is 0 and
    // the header is untouched even for a null netlist.
    if (!dev_device || !dev_device->get_die_info() || !dev_device->get_basic_info())
        return 0;
    const DEV_BASIC_INFO *basic_info = dev_device->get_basic_info();
    RPT_ASSERT(atom_netlist != NULL);

    // The first pin with the longest coordinate list names the columns: a
    // pin with fewer coordinates gets RDB_NONE in the columns it lacks.
    const std::vector<DEV_LOCATION_ENUM> *columns = nullptr;
    for (auto it = atom_netlist->begin_node_list(); it != atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != NULL);
        if (atom->get_location_index() == CDB_UNPLACED_LOCATION ||
            !is_reportable_io_atom(atom, cut_io))
            continue;
        const std::vector<DEV_LOCATION_ENUM> &loc_enums = coordinates_of(basic_info, atom);
        // The strict comparison keeps the earlier pin on a tie: with lists of 3, 4 and 4
        // coordinates the second pin names the columns.
        if (!loc_enums.empty() && (!columns || loc_enums.size() > columns->size()))
            columns = &loc_enums;
    }
    // Without coordinates there is no debug column either, whatever the switch says.
    if (!columns)
        return 0;

    uint32_t col_created = 0;
    for (DEV_LOCATION_ENUM loc_enum : *columns)
    {
        RPT_ASSERT(loc_enum != DEV_LOCATION_INVALID);
        header.push_back(column_title(basic_info, loc_enum));
        ++col_created;
    }
    // The debug column is part of the returned count: four coordinates give 4 with the switch off
    // and 5 with it on.
    if (g_pin_table_display_debug_location)
    {
        header.push_back(RDB_DEBUG_PIN_LOCATION);
        ++col_created;
    }
    return col_created;
}

uint32_t get_debug_location_cells(const CDB_ATOM_NODE *atom, std::vector<std::string> &row,
                                  uint32_t col_created)
{
    if (col_created == 0)
        return 0;
    RPT_ASSERT(atom != NULL);
    const uint32_t location_index = atom->get_location_index();
    // An unplaced pin has no location to look up, so the whole width is filled, debug column
    // included.
    if (location_index == CDB_UNPLACED_LOCATION)
    {
        row.insert(row.end(), col_created, RDB_NONE);
        return col_created;
    }
    const DEV_DEVICE *dev_device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(dev_device != NULL);
    const DEV_DIE_INFO *die_info = dev_device->get_die_info();
    RPT_ASSERT(die_info != NULL);
    const DEV_BASIC_INFO *basic_info = dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);

    const std::vector<DEV_LOCATION_ENUM> &loc_enums = coordinates_of(basic_info, atom);
    const std::string location_name = die_info->get_location_gid(location_index);
    DEV_LOCATION location;
    die_info->get_location_debug_text(location_name, location, true);
    // A pin the columns were not chosen from (a differential pin the table
    // admits) may have more coordinates than columns: the extra ones get no
    // cell, so the row keeps the header's width.
    const uint32_t coordinate_columns =
        g_pin_table_display_debug_location ? col_created - 1 : col_created;
    uint32_t col_added = 0;
    for (DEV_LOCATION_ENUM loc_enum : loc_enums)
    {
        RPT_ASSERT(loc_enum != DEV_LOCATION_INVALID);
        if (col_added == coordinate_columns)
            break;
        // A coordinate missing from the location still takes its cell, so the later values keep
        // their positions.
        row.push_back(location.location_exists(loc_enum) ? gen_itoa(location[loc_enum], 10)
                                                         : std::string(RDB_NONE));
        ++col_added;
    }
    // A pin with three coordinates under four columns gets one filler here, which also puts the
    // debug text in the last column.
    for (; col_added < coordinate_columns; ++col_added)
        row.push_back(RDB_NONE);

    if (g_pin_table_display_debug_location)
    {
        if (loc_enums.empty())
            row.push_back(RDB_NONE);
        else
        {
            DEV_LOCATION debug_location;
            die_info->get_location_debug_text(location_name, debug_location, false);
            std::string text = "GID(" + gen_itoa(location_index, 10) + ") = ";
            // The debug text runs over the pin's full list, including coordinates that got no cell
            // above. Index 57 with two coordinates gives "GID(57) = ", then each coordinate's
            // debug string and value, with "_" between the two. A missing value leaves only the
            // debug string.
            for (size_t k = 0; k < loc_enums.size(); ++k)
            {
                const DEV_LOCATION_ENUM loc_enum = loc_enums[k];
                RPT_ASSERT(loc_enum != DEV_LOCATION_INVALID);
                text += dstr_get_debug_string("location", loc_enum);
                if (debug_location.location_exists(loc_enum))
                    text += gen_itoa(debug_location[loc_enum], 10);
                if (k + 1 < loc_enums.size())
                    text += "_";
            }
            row.push_back(text);
        }
        ++col_added;
    }
    return col_added;
}
