/*
 * Finds the clock region that holds an atom or die point, and counts regions and clock resources.
 * An atom's location index is turned into x and y through the die information, then tested against
 * the rectangles of a region list picked by kind. The helpers in the unnamed namespace answer -1
 * for no region; the public lookups build on them and shift or fold that value. The resource
 * counts walk the instances of one element on the current device, while
 * analyze_global_clock_regions walks an atom's fan-out and adds to counters its caller owns.
 */
#include "collector/rpt_clock_regions.h"

#include <algorithm>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cut.h"

// The public lookups answer 0 both for "the first region" and for "no
// region", as their callers expect. The counts below must not take a
// position outside every region for the first region, so they use the
// lookups of this file, which answer -1 for none.
namespace
{
constexpr int LCLK_REGION_LIST = 1;
// Consulted when list 1 is empty. lclk_region_list and the count in analyze_global_clock_regions
// must both fall back the same way, or a quadrant number could exceed the flags set aside for it.
constexpr int LCLK_REGION_LIST_FALLBACK = 6;
constexpr int FCLK_REGION_LIST = 2;
constexpr int PCLK_REGION_LIST = 8;
constexpr DEV_ELEMENT_ENUM REGION_CLOCK_ELEMENT = 511;
constexpr DEV_ELEMENT_ENUM FCLK_ELEMENT = 291;
constexpr DEV_LOCATION_ENUM LOCATION_INDEX_ITEM = 1;

// The region lists of the device's die; null when the device has no die
// information or no die-database view.
const DMSK_CLOCK_REGION_INFO *find_clock_region_info(const DEV_DEVICE *device)
{
    DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    DMSK_DIE_INFO *msk_die_info = die_info ? die_info->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    if (!msk_die_info)
        return nullptr;
    const DMSK_CLOCK_REGION_INFO *msk_clock_region_info =
        msk_die_info->get_place_info()->get_clock_region_info();
    // A die that has the database view but lacks region information is an internal error, not an
    // empty answer.
    RPT_ASSERT(msk_clock_region_info != NULL);
    return msk_clock_region_info;
}

// The list is static because region_list hands out a reference; a local vector would be gone by
// the time the caller reads it.
const std::vector<DMSK_CLOCK_REGION> &no_regions()
{
    static const std::vector<DMSK_CLOCK_REGION> s_none;
    return s_none;
}

const std::vector<DMSK_CLOCK_REGION> &region_list(const DEV_DEVICE *device, int kind)
{
    const DMSK_CLOCK_REGION_INFO *info = find_clock_region_info(device);
    return info ? info->get_clock_region_list(kind) : no_regions();
}

const std::vector<DMSK_CLOCK_REGION> &lclk_region_list(const DEV_DEVICE *device)
{
    const std::vector<DMSK_CLOCK_REGION> &regions = region_list(device, LCLK_REGION_LIST);
    return regions.empty() ? region_list(device, LCLK_REGION_LIST_FALLBACK) : regions;
}

// The 0-based index of the first region holding the point, -1 for none.
int find_region(const std::vector<DMSK_CLOCK_REGION> &regions, int x, int y)
{
    // Both corners belong to the region and the first match wins. With regions (0,0)-(10,10) and
    // (10,0)-(20,10), the point (10,5) is in both and gives index 0.
    for (size_t i = 0; i < regions.size(); ++i)
    {
        const DMSK_POINT low = regions[i].get_lower_left_corner();
        const DMSK_POINT high = regions[i].get_upper_right_corner();
        if (low.x <= x && x <= high.x && low.y <= y && y <= high.y)
            return static_cast<int>(i);
    }
    return -1;
}

// The x and y of a location index or global id on the device's die; false
// when the die does not place it.
bool find_position(const DEV_DEVICE *device, uint32_t location, int &x, int &y)
{
    const DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    DEV_LOCATION position;
    if (!die_info || !die_info->get_location_item(location, position) ||
        !position.location_exists(DEV_LOCATION_X) || !position.location_exists(DEV_LOCATION_Y))
        return false;
    x = position[DEV_LOCATION_X];
    y = position[DEV_LOCATION_Y];
    return true;
}

// The 0-based index of the region of the list holding the atom, -1 for none.
int find_region_of_atom(const std::vector<DMSK_CLOCK_REGION> &regions, const CDB_ATOM_NODE *atom,
                        const DEV_DEVICE *device)
{
    int x = 0;
    int y = 0;
    // The empty-list test comes first and spares the position lookup. A null atom also ends here,
    // so callers may pass a fan-out's atom untested.
    if (regions.empty() || !atom || !find_position(device, atom->get_location_index(), x, y))
        return -1;
    return find_region(regions, x, y);
}

int find_fclk_octant_of_location(int x, int y)
{
    return find_region(region_list(DMGR_UTILITY::get_current_device(), FCLK_REGION_LIST), x, y);
}

int find_fclk_octant_of_atom(const CDB_ATOM_NODE *atom)
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    return find_region_of_atom(region_list(device, FCLK_REGION_LIST), atom, device);
}

int find_pclk_octant_of_atom(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device)
{
    return find_region_of_atom(region_list(device, PCLK_REGION_LIST), atom, device);
}

int count_set(const std::vector<bool> &bits)
{
    return static_cast<int>(std::count(bits.begin(), bits.end(), true));
}
} // namespace

int count_clock_regions(int kind)
{
    return static_cast<int>(region_list(DMGR_UTILITY::get_current_device(), kind).size());
}

int get_lclk_quad_of_atom(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device)
{
    // Adding 1 turns -1 into 0 for no region and index 0 into quadrant 1, so this result, unlike
    // that of the octant lookups, keeps the two apart.
    return find_region_of_atom(lclk_region_list(device), atom, device) + 1;
}

int get_fclk_octant_of_location(int x, int y)
{
    // Raising -1 to 0 merges no region with the first one; code that must tell them apart calls
    // find_fclk_octant_of_location.
    return std::max(find_fclk_octant_of_location(x, y), 0);
}

int get_fclk_octant_of_atom(const CDB_ATOM_NODE *atom)
{
    return std::max(find_fclk_octant_of_atom(atom), 0);
}

int get_pclk_octant_of_atom(const CDB_ATOM_NODE *atom, const DEV_DEVICE *device)
{
    return std::max(find_pclk_octant_of_atom(atom, device), 0);
}

int count_die_elements_in_region(int value, DEV_ELEMENT_ENUM fallback)
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    // The fallback is not narrowed by value: without placement data each value gets the same
    // number.
    if (!die_info || !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE))
        return CUT_RPT_UTILITY::get_dev_elements_available(fallback);
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    const DEV_ELEMENT_DESC *element =
        basic_info ? basic_info->get_element_by_enum(REGION_CLOCK_ELEMENT) : nullptr;
    if (!element)
        return 0;
    int count = 0;
    const int instances = die_info->has_element(element);
    for (int i = 0; i < instances; ++i)
    {
        const uint32_t gid = die_info->get_element_gid(element, i);
        if (gid != DEV_ILLEGAL_GLOBAL_ID &&
            die_info->get_location_index_item(gid, LOCATION_INDEX_ITEM) == value)
            ++count;
    }
    return count;
}

// An instance that no region holds is inconsistent die data, reported as
// the out-of-range region it would otherwise be counted in.
int count_used_elements_per_clock_region()
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO *die_info = device ? device->get_die_info() : nullptr;
    if (!die_info || !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_PLACE) ||
        !die_info->is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE))
        return CUT_RPT_UTILITY::get_dev_elements_available(FCLK_ELEMENT);
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    const DEV_ELEMENT_DESC *element =
        basic_info ? basic_info->get_element_by_enum(FCLK_ELEMENT) : nullptr;
    if (!element)
        return 0;
    const int number_of_fclk_regions = count_clock_regions(FCLK_REGION_LIST);
    // Sized by the same list that find_fclk_octant_of_location searches, so octant can index it
    // once the assert below has passed.
    std::vector<int> highest(static_cast<size_t>(number_of_fclk_regions), 0);
    const int instances = die_info->has_element(element);
    for (int i = 0; i < instances; ++i)
    {
        const uint32_t gid = die_info->get_element_gid(element, i);
        if (gid == DEV_ILLEGAL_GLOBAL_ID)
            continue;
        int x = 0;
        int y = 0;
        // An instance without a position is given -1 as well, so one assert catches both a missing
        // position and one outside the regions before the value becomes an index.
        const int octant = find_position(device, gid, x, y) ? find_fclk_octant_of_location(x, y)
                                                            : -1;
        RPT_ASSERT(octant >= 0 && octant < number_of_fclk_regions);
        int &region_highest = highest[static_cast<size_t>(octant)];
        region_highest =
            std::max(region_highest, die_info->get_location_index_item(gid, LOCATION_INDEX_ITEM));
    }
    // The plus one turns a highest index into a count: regions whose highest items are 3 and 2 add
    // 4 + 3 = 7.
    int sum = 0;
    for (int region_highest : highest)
        sum += region_highest + 1;
    return sum;
}

// Works per output term: fan-outs first mark flags, then the flags are counted into the reference
// parameters. The counters are added to and not reset, so a caller can sum over many atoms but
// must initialise them; a null atom leaves them as they are.
void RPT_COLLECTOR::analyze_global_clock_regions(const DEV_DEVICE *device,
                                                 const CDB_ATOM_NODE *atom,
                                                 int32_t &global_clocks, int32_t &lclk_regions,
                                                 int32_t &fclk_regions, int32_t &type7_clocks,
                                                 int32_t &pclk_regions, bool one_region)
{
    if (!atom)
        return;
    // Only global fan-out is counted: an atom without any (nearly every
    // atom) adds nothing, and needs no region lists.
    bool any_global = false;
    for (const auto &oterm : atom->get_oterms())
    {
        if (!oterm)
            continue;
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout() && !any_global;
             ++it)
            any_global = *it && (*it)->is_global();
        if (any_global)
            break;
    }
    // The scan above does not test for feedback paths, so an atom can pass it and still add
    // nothing in the main loop.
    if (!any_global)
        return;
    // Mirrors the choice in lclk_region_list, but for the current device, while quadrants are
    // looked up on the device passed in. The range assert on quad guards the index if the two
    // differ.
    int number_of_lclk_regions = count_clock_regions(LCLK_REGION_LIST);
    if (number_of_lclk_regions == 0)
        number_of_lclk_regions = count_clock_regions(LCLK_REGION_LIST_FALLBACK);
    const int number_of_fclk_regions = count_clock_regions(FCLK_REGION_LIST);
    const int number_of_pclk_regions = count_clock_regions(PCLK_REGION_LIST);
    // One flag per region makes repeated hits count once: fan-outs in quadrants 1, 1 and 3 set two
    // flags and add 2 to lclk_regions.
    std::vector<bool> lclk_reached(static_cast<size_t>(number_of_lclk_regions), false);
    std::vector<bool> fclk_reached(static_cast<size_t>(number_of_fclk_regions), false);
    std::vector<bool> pclk_reached(static_cast<size_t>(number_of_pclk_regions), false);

    for (const auto &oterm : atom->get_oterms())
    {
        if (!oterm || !oterm->has_fanout())
            continue;
        bool drives_type4 = false;
        bool drives_type7 = false;
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
        {
            const CDB_ATOM_ITERM *iterm = *it;
            if (!iterm || !iterm->is_global() ||
                CUT_CLKBUF_UTIL::is_fpll_clock_feedback_path(atom, oterm, iterm))
                continue;
            const CDB_ATOM_NODE *iterm_atom = iterm->get_my_node();
            switch (iterm->get_global())
            {
            case 4:
                drives_type4 = true;
                break;
            case 5:
            case 9:
                // Without regions the type is passed over. This also keeps one_region from marking
                // slot 0 of an empty vector.
                if (number_of_lclk_regions >= 1)
                {
                    RPT_ASSERT(atom != 0 && iterm_atom != 0);
                    // Quadrants count from 1 here, so one_region yields 1 and the index below is
                    // quad - 1; 0 means no region holds the fan-out.
                    const int quad = one_region ? 1 : get_lclk_quad_of_atom(iterm_atom, device);
                    RPT_ASSERT(quad >= 0 && quad <= number_of_lclk_regions);
                    if (quad != 0)
                        lclk_reached[static_cast<size_t>(quad - 1)] = true;
                }
                break;
            case 6:
            case 8:
                if (number_of_fclk_regions >= 1)
                {
                    // Octants count from 0, so one_region yields 0. Without one_region a null
                    // iterm_atom gives -1 and is passed over, whereas types 5 and 9 assert on it.
                    const int octant = one_region ? 0 : find_fclk_octant_of_atom(iterm_atom);
                    if (octant < 0)
                        break; // no region holds the fan-out
                    RPT_ASSERT(octant >= 0 && octant < number_of_fclk_regions);
                    fclk_reached[static_cast<size_t>(octant)] = true;
                }
                break;
            case 7:
                drives_type7 = true;
                break;
            case 10:
                if (number_of_pclk_regions >= 1)
                {
                    const int octant =
                        one_region ? 0 : find_pclk_octant_of_atom(iterm_atom, device);
                    // This break leaves the switch only; the loop goes on with the next fan-out.
                    if (octant < 0)
                        break; // no region holds the fan-out
                    RPT_ASSERT(octant >= 0 && octant < number_of_pclk_regions);
                    pclk_reached[static_cast<size_t>(octant)] = true;
                }
                break;
            default:
                break;
            }
        }
        if (drives_type4)
            ++global_clocks;
        // Added per output term, with the flags cleared afterwards: two terms that both reach
        // quadrants 1 and 3 add 4 in all, not 2.
        lclk_regions += count_set(lclk_reached);
        fclk_regions += count_set(fclk_reached);
        pclk_regions += count_set(pclk_reached);
        if (drives_type7)
            ++type7_clocks;
        std::fill(lclk_reached.begin(), lclk_reached.end(), false);
        std::fill(fclk_reached.begin(), fclk_reached.end(), false);
        std::fill(pclk_reached.begin(), pclk_reached.end(), false);
    }
}
