// The lab vector: the LABs in use, each with the placed logic cells it
// holds, grouped through a dense (x, y) grid in two passes over the netlist.
// Built once per collector and kept; every call checks the design again.
#include "summary/lab_vector.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/dev.h"

namespace
{
// The element whose cells fill the LABs of the cell-grouping families.
constexpr DEV_ELEMENT_ENUM GROUPED_CELL_ELEMENT = 508;
constexpr DEV_ELEMENT_ENUM KOLVAR_CELL_ELEMENT = 597;
// Register modes whose registers take a cell of their own in a LAB.
constexpr int LAB_REGISTER_MODE_A = 390;
constexpr int LAB_REGISTER_MODE_B = 392;

// The cell-grouping families; at most one flag is set.
struct LAB_FAMILY
{
    bool pelder = false;
    bool tessaryii = false;
    bool kolvar = false;
    bool zephor = false;

    bool groups_cells() const { return pelder || tessaryii || kolvar || zephor; }
};
} // namespace

static bool is_lab_register(const CDB_ATOM_NODE *atom)
{
    const int mode = atom->get_lcell_register_mode();
    return atom->is_ff() && (mode == LAB_REGISTER_MODE_A || mode == LAB_REGISTER_MODE_B);
}

// The atoms whose placement decides whether the design can be grouped.
static bool is_placement_cell(const CDB_ATOM_NODE *atom, const LAB_FAMILY &family)
{
    if (family.pelder || family.tessaryii)
        return atom->is_lcell_comb() || atom->is_lcell_ff();
    if (family.kolvar)
        return atom->is_lcell_comb() || atom->is_ff() || atom->is_lutram();
    if (family.zephor)
        return atom->is_lcell_comb() || atom->is_ff();
    return atom->is_lcell();
}

// The atoms that go into the LABs; on Kolvar and Zephor only the registers of
// the LAB register modes, though every register is checked for placement.
static bool is_grouped_cell(const CDB_ATOM_NODE *atom, const LAB_FAMILY &family)
{
    if (family.pelder || family.tessaryii)
        return atom->is_lcell_comb() || atom->is_lcell_ff();
    if (family.kolvar)
        return atom->is_lcell() || atom->is_lcell_comb() || is_lab_register(atom) ||
               atom->is_lutram();
    if (family.zephor)
        return atom->is_lcell() || atom->is_lcell_comb() || is_lab_register(atom);
    return atom->is_lcell();
}

static DEV_ELEMENT_ENUM cell_element_of(const LAB_FAMILY &family)
{
    if (family.pelder || family.tessaryii || family.zephor)
        return GROUPED_CELL_ELEMENT;
    if (family.kolvar)
        return KOLVAR_CELL_ELEMENT;
    return DEV_ELEMENT_LE;
}

static bool has_count_above_zero(const DEV_ELEMENT_DESC *element)
{
    return element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) &&
           element->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) >= 1;
}

// The third coordinate kind the device names, checked; false when it names none.
// The spaced conditions in this file are the texts the internal errors report.
// clang-format off
static bool get_third_coord_enum(const DEV_BASIC_INFO *basic_info,
                                 DEV_LOCATION_ENUM &third_coord_enum)
{
    if (!basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_THIRD_COORD_ENUM))
        return false;
    third_coord_enum = basic_info->get_int_data(DEV_BASIC_INFO_INT_THIRD_COORD_ENUM);
    RPT_ASSERT(third_coord_enum == DEV_LOCATION_SUB_LOC || third_coord_enum == DEV_LOCATION_Z);
    return true;
}

bool compare_lab_cell_locations(const CDB_ATOM_NODE *a, const CDB_ATOM_NODE *b)
{
    RPT_ASSERT(a != NULL);
    RPT_ASSERT(b != NULL);
    RPT_ASSERT((a->is_lcell_comb()) || (a->is_lcell_ff()) || (a->is_ff()) || (a->is_lutram()));
    RPT_ASSERT((b->is_lcell_comb()) || (b->is_lcell_ff()) || (b->is_ff()) || (b->is_lutram()));

    const DEV_DEVICE *dev_device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(dev_device != 0);
    const DEV_DIE_INFO *dev_die_info = dev_device->get_die_info();
    RPT_ASSERT(dev_die_info != 0);
    const DEV_BASIC_INFO *basic_info = dev_device->get_basic_info();
    RPT_ASSERT(basic_info != 0);

    DEV_LOCATION_ENUM third_coord_enum = DEV_LOCATION_SUB_LOC;
    get_third_coord_enum(basic_info, third_coord_enum);

    DEV_LOCATION a_location;
    DEV_LOCATION b_location;
    dev_die_info->get_location_item(a->get_location_index(), a_location);
    dev_die_info->get_location_item(b->get_location_index(), b_location);
    const int x1 = a_location[DEV_LOCATION_X];
    const int y1 = a_location[DEV_LOCATION_Y];
    const int x2 = b_location[DEV_LOCATION_X];
    const int y2 = b_location[DEV_LOCATION_Y];
    RPT_ASSERT((x1 == x2) && (y1 == y2));
    return a_location[third_coord_enum] > b_location[third_coord_enum];
}

int RPT_COLLECTOR::build_lab_vector()
{
    LAB_FAMILY family;
    family.pelder = m_device_info->is_family_pelder();
    family.tessaryii = m_device_info->is_family_tessaryii();
    family.kolvar = m_device_info->is_family_kolvar();
    family.zephor = m_device_info->is_family_zephor();
    const bool kolvar_family = family.kolvar;
    const bool zephor_family = family.zephor;

    // Without a die or a netlist (no action point) there are no LABs to list.
    if (!m_dev_device || !m_dev_device->get_die_info() || !m_atom_netlist)
        return -1;
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);

    const DEV_ELEMENT_DESC *lab_element = basic_info->get_element_by_enum(DEV_ELEMENT_LAB);
    const DEV_ELEMENT_DESC *cell_element =
        basic_info->get_element_by_enum(cell_element_of(family));
    if (m_atom_netlist->empty())
        return -1;

    int placed_cells = 0;
    int unplaced_cells = 0;
    const CDB_ATOM_NETLIST::NODE_ITERATOR end_atom = m_atom_netlist->end_node_list();
    for (auto atom_i = m_atom_netlist->begin_node_list(); atom_i != end_atom; ++atom_i)
    {
        const CDB_ATOM_NODE *atom = *atom_i;
        RPT_ASSERT(atom != NULL);
        if (!is_placement_cell(atom, family))
            continue;
        if (atom->get_location_index() == CDB_UNPLACED_LOCATION)
            ++unplaced_cells;
        else
            ++placed_cells;
    }
    if (placed_cells == 0 || unplaced_cells > 0 || !lab_element)
        return -1;

    if (!has_count_above_zero(lab_element))
        return -1;
    const int lab_count = lab_element->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
    if (!cell_element || !has_count_above_zero(cell_element))
        return -1;
    const int cell_count = cell_element->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);

    int max_le_per_lab = 0;
    if (family.groups_cells())
    {
        RPT_ASSERT(basic_info->is_valid_int_enum(DEV_BASIC_INFO_INT_ALES_PER_LAB));
        max_le_per_lab = basic_info->get_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB);
    }
    else if (cell_element->is_valid_int_enum(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB))
        max_le_per_lab = cell_element->get_int_data(DEV_ELEMENT_DESC_INT_COUNT_PER_LAB);
    else
    {
        if (cell_count % lab_count != 0)
            RPT_INTERNAL_ERROR("Inconsistent LE vs LAB count!");
        max_le_per_lab = cell_count / lab_count;
    }

    if (!m_lab_vector)
    {
        DEV_DIE_INFO *die_info = m_dev_device->get_die_info();
        RPT_ASSERT(die_info != NULL);
        if (!die_info->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE))
        {
            rpt_debug_message("Loading PLACE_INFO data...");
            // Recorded like every other load of the collector, so that the
            // destructor unloads it.
            m_placement_was_loaded = false;
            die_info->load_data(DEV_DIE_INFO_TYPE_PLACE);
        }

        // Built aside and kept only once complete: an internal error on the
        // way leaves no half-built vector behind.
        std::unique_ptr<RPT_LAB_VECTOR> lab_vector = std::make_unique<RPT_LAB_VECTOR>();
        lab_vector->reserve(static_cast<size_t>(lab_count) + 1);

        const DEV_ELEMENT_DESC::LOCATION_DESC_LIST &lab_locs =
            lab_element->get_location_descs();
        RPT_ASSERT(lab_locs.size() >= 2);
        DEV_LOCATION_ENUM x_enum = DEV_LOCATION_INVALID;
        DEV_LOCATION_ENUM y_enum = DEV_LOCATION_INVALID;
        std::vector<int> xy_size;
        for (size_t i = 0; i < lab_locs.size(); ++i)
        {
            const DEV_LOCATION_DESC *lab_loc = lab_locs[i].get();
            const DEV_LOCATION_ENUM lab_loc_enum = lab_loc->get_location_enum();
            RPT_ASSERT(lab_loc_enum != DEV_LOCATION_SUB_LOC);
            if (i == 0)
                x_enum = lab_loc_enum;
            else if (i == 1)
                y_enum = lab_loc_enum;
            else
            {
                RPT_ASSERT(kolvar_family || zephor_family);
                RPT_ASSERT(lab_loc_enum == DEV_LOCATION_Z);
            }
            if (!lab_loc->is_valid_int_enum(DEV_LOCATION_DESC_INT_SIZE))
            {
                rpt_debug_message(
                    "WARNING: location size unavailable guessing by the # LABs - not reliable!");
                xy_size.push_back(lab_count);
            }
            else if (lab_loc->get_int_data(DEV_LOCATION_DESC_INT_SIZE) != -1)
                xy_size.push_back(lab_loc->get_int_data(DEV_LOCATION_DESC_INT_SIZE));
        }
        RPT_ASSERT(xy_size.size() == 2);
        RPT_ASSERT(xy_size[0] >= 0 && xy_size[1] >= 0);

        // One LAB index per grid position, -1 for none yet.
        const size_t grid_height = static_cast<size_t>(xy_size[1]) + 1;
        std::vector<int> lab_grid((static_cast<size_t>(xy_size[0]) + 1) * grid_height, -1);
        const DEV_DIE_INFO *dev_die_info = die_info;
        DEV_LOCATION_ENUM third_coord_enum = DEV_LOCATION_SUB_LOC;
        for (auto atom_i = m_atom_netlist->begin_node_list(); atom_i != end_atom; ++atom_i)
        {
            CDB_ATOM_NODE *atom = *atom_i;
            RPT_ASSERT(atom != NULL);
            if (!is_grouped_cell(atom, family))
                continue;
            // Only the LAB cells that are not checked for placement can get
            // here unplaced; they belong to no LAB.
            if (atom->get_location_index() == CDB_UNPLACED_LOCATION)
                continue;
            DEV_LOCATION location;
            dev_die_info->get_location_item(atom->get_location_index(), location);
            const int x = location[x_enum];
            const int y = location[y_enum];
            RPT_ASSERT(x >= 0);
            RPT_ASSERT(x <= xy_size[0]);
            RPT_ASSERT(y >= 0);
            RPT_ASSERT(y <= xy_size[1]);
            get_third_coord_enum(basic_info, third_coord_enum);

            int &lab_index =
                lab_grid[static_cast<size_t>(x) * grid_height + static_cast<size_t>(y)];
            if (lab_index == -1)
            {
                auto lab = std::make_unique<std::vector<CDB_ATOM_NODE *>>();
                lab->reserve(static_cast<size_t>(std::max(max_le_per_lab, 0)));
                lab_vector->push_back(nullptr);
                lab_vector->back() = lab.release();
                lab_index = static_cast<int>(lab_vector->size()) - 1;
            }
            (*lab_vector)[static_cast<size_t>(lab_index)]->push_back(atom);
        }

        if (family.groups_cells())
        {
            for (auto tmp_lab_i = lab_vector->begin(); tmp_lab_i != lab_vector->end(); ++tmp_lab_i)
            {
                RPT_ASSERT((*tmp_lab_i) != NULL);
                std::sort((*tmp_lab_i)->begin(), (*tmp_lab_i)->end(), compare_lab_cell_locations);
            }
        }
        m_lab_vector = std::move(lab_vector);
    }

    if (m_lab_vector->empty())
        return -1;
    return max_le_per_lab;
}
// clang-format on
