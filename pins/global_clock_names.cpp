// Names of the clock networks behind global destinations. The routing is
// walked backwards from the destination's routing input until a node of a
// clock network is met; each routing node is visited once, so a routing
// loop ends the walk with what was found so far.
#include "pins/global_clock_names.h"

#include <set>

#include "collector/rpt_assert.h"
#include "collector/rpt_clock_regions.h"
#include "collector/rpt_collector.h"
#include "host/cfg.h"
#include "host/dev.h"
#include "host/rdb_text.h"

namespace
{
// Starts at a destination's routing input and hops from routing node to routing node towards the
// source, handing each node to one of two rules. The kind of source atom picks the rule for the
// whole walk: a clock buffer is numbered by its own index, other sources by what the node itself
// reports. A rule writes the shared result text and returns an outcome that tells the loop whether
// to hop again. The text starts as RDB_NONE, so a walk that runs out without a match returns that.
constexpr DEV_ELEMENT_ENUM FAST_CLOCK_ELEMENT = 291;
constexpr DEV_ELEMENT_ENUM GLOBAL_CLOCK_ELEMENT = 292;
constexpr DEV_ELEMENT_ENUM LOCAL_CLOCK_ELEMENT = 295;
constexpr DEV_ELEMENT_ENUM CLOCK_NETWORK_ELEMENT = 511;
constexpr DEV_ELEMENT_ENUM BUFFER_LOCAL_CLOCK_ELEMENT = 610;
constexpr DEV_LOCATION_ENUM CLOCK_NUMBER_ITEM = 1;
constexpr DEV_LOCATION_ENUM CLKBUF_INDEX_ITEM = 6;
constexpr DEV_BASIC_INFO_BOOL_DATA_ENUM INDEXED_GLOBALS_BOOL = 26;
constexpr int GLOBAL_ROUTE_TYPE_A = 397;
constexpr int GLOBAL_ROUTE_TYPE_B = 398;
constexpr uint32_t NO_GLOBAL_ID = 0xFFFFFFFFu;

// What a rule made of one routing node.
enum RULE_OUTCOME
{
    RULE_CONTINUE, // not a clock node: walk on
    RULE_STOP,     // stop with the result so far
    RULE_DONE      // the result is found
};

// Gives -1 both without a die and for an id the die has no descriptor for. No element constant
// above is negative, so such a node matches no rule and the walk goes on. A match also proves that
// die is not null, which lets the rules dereference it afterwards without a test.
DEV_ELEMENT_ENUM element_of(const DEV_DIE_INFO *die, uint32_t global_id)
{
    const DEV_ELEMENT_DESC *desc = die ? die->get_element_desc(global_id) : nullptr;
    return desc ? desc->get_element_enum() : -1;
}

bool is_one_of(int value, std::initializer_list<int> values)
{
    for (int candidate : values)
        if (candidate == value)
            return true;
    return false;
}

// A clock buffer's source: the number shown is the buffer's own clock index.
RULE_OUTCOME apply_clkbuf_rule(const RPT_COLLECTOR *collector, const DEV_DIE_INFO *die,
                               const CDB_ATOM_NODE *source_atom, uint32_t location,
                               uint32_t global_id, std::string &result)
{
    // The collector's index wins, and the die is asked only when that gives exactly -1. Another
    // negative value skips the die lookup and ends the walk just below.
    int32_t clock_index = collector ? collector->get_atom_location_index(source_atom->get_id()) : -1;
    if (clock_index == -1)
        clock_index = die ? die->get_location_index_item(location, CLKBUF_INDEX_ITEM) : -1;
    if (clock_index < 0)
        return RULE_STOP;
    // Tested after the index, so a buffer without an index stops at the first node, while a node
    // without a global id is merely passed over.
    if (global_id == NO_GLOBAL_ID)
        return RULE_CONTINUE;

    const std::string number = std::to_string(clock_index);
    const DEV_ELEMENT_ENUM element = element_of(die, global_id);
    if (element == GLOBAL_CLOCK_ELEMENT)
        result = RDB_GLOBAL_CLOCK + number;
    else if (element == LOCAL_CLOCK_ELEMENT || element == BUFFER_LOCAL_CLOCK_ELEMENT)
        result = RDB_LOCAL_CLOCK + number;
    else if (element == FAST_CLOCK_ELEMENT)
        result = RDB_FAST_CLOCK + number;
    else if (element == CLOCK_NETWORK_ELEMENT)
    {
        // This element is shared by several kinds of network, so the kind picks the label: with
        // index 5, kind 50 gives the global label and 5, kind 48 the local label and 5. An
        // unlisted kind ends the walk with RDB_NONE.
        const int kind = die->get_location_index_item(global_id, CLOCK_NUMBER_ITEM);
        if (is_one_of(kind, {45, 50, 51, 200, 204}))
            result = RDB_GLOBAL_CLOCK + number;
        else if (is_one_of(kind, {46, 48, 218, 222}))
            result = RDB_LOCAL_CLOCK + number;
        else if (kind == 49)
            result = RDB_PERIPHERY_CLOCK + number;
        else
            result = RDB_NONE;
    }
    else
        return RULE_CONTINUE;
    return RULE_DONE;
}

RULE_OUTCOME apply_general_rule(const DEV_DEVICE *device, const DEV_DIE_INFO *die,
                                const CDB_RE_NODE *node, uint32_t global_id, std::string &result)
{
    const DEV_BASIC_INFO *basic_info = device ? device->get_basic_info() : nullptr;
    if (basic_info && basic_info->is_valid_bool_enum(INDEXED_GLOBALS_BOOL) &&
        basic_info->get_bool_data(INDEXED_GLOBALS_BOOL))
    {
        // On devices with indexed globals the route type alone marks a clock node, and the element
        // checks further down are not reached.
        if (node->get_re_type() != GLOBAL_ROUTE_TYPE_A && node->get_re_type() != GLOBAL_ROUTE_TYPE_B)
            return RULE_CONTINUE;
        const int index = node->get_index();
        if (index >= 0)
            result = RDB_GLOBAL_CLOCK + std::to_string(index);
        else if (cfg_is_on("corvane_brennic_allow_no_globals_file", false))
            result = std::string(RDB_GLOBAL_CLOCK) + "??";
        else
            RPT_INTERNAL_ERROR("Unable to identify clock signal index");
        return RULE_DONE;
    }

    const DEV_ELEMENT_ENUM element = element_of(die, global_id);
    if (element != GLOBAL_CLOCK_ELEMENT && element != LOCAL_CLOCK_ELEMENT &&
        element != FAST_CLOCK_ELEMENT)
        return RULE_CONTINUE;
    DEV_LOCATION location;
    die->get_location_item(global_id, location);
    if (element == LOCAL_CLOCK_ELEMENT)
    {
        // Local clocks take their number from the die's internal index, not from the location item
        // used for the other two.
        const int glb_clk_num = die->get_internal_index_of_global_id(global_id);
        RPT_ASSERT(glb_clk_num > -1);
        result = RDB_LOCAL_CLOCK + std::to_string(glb_clk_num);
        return RULE_DONE;
    }
    // The fast clock label also carries the octant of the node's X and Y: number 3 in octant 2
    // ends in "3_2".
    const int glb_clk_num = location[CLOCK_NUMBER_ITEM];
    RPT_ASSERT(glb_clk_num > -1);
    if (element == GLOBAL_CLOCK_ELEMENT)
        result = RDB_GLOBAL_CLOCK + std::to_string(glb_clk_num);
    else
        result = RDB_FAST_CLOCK + std::to_string(glb_clk_num) + "_" +
                 std::to_string(get_fclk_octant_of_location(location[DEV_LOCATION_X],
                                                            location[DEV_LOCATION_Y]));
    return RULE_DONE;
}
} // namespace

std::string get_global_clock_resource_info(const RPT_COLLECTOR *collector,
                                           const CDB_ATOM_ITERM *iterm)
{
    std::string result = RDB_NONE;
    RPT_ASSERT(iterm->get_source() != NULL);
    const CDB_ATOM_NODE *src_atom = iterm->get_source()->get_my_node();
    RPT_ASSERT(src_atom!=0);
    const uint32_t location = src_atom->get_location_index();
    // An unplaced source is answered before the device or the routing is looked at.
    if (location == CDB_UNPLACED_LOCATION)
        return RDB_TCO_NOT_AVAILABLE;

    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_DIE_INFO *die = device ? device->get_die_info() : nullptr;
    std::set<const CDB_RE_NODE *> seen;
    const CDB_RE_OBJECT *re_iterm = iterm->get_equivalent_re_iterm();
    while (re_iterm && re_iterm->is_connected() && re_iterm->get_source())
    {
        const CDB_RE_NODE *node = re_iterm->get_source()->get_my_node();
        if (!node || !seen.insert(node).second)
            break;
        const uint32_t global_id = node->get_global_id();
        const RULE_OUTCOME outcome =
            src_atom->is_clkbuf()
                ? apply_clkbuf_rule(collector, die, src_atom, location, global_id, result)
                : apply_general_rule(device, die, node, global_id, result);
        // The route source is tested after the rule has run, so the last node of the route can
        // still supply the name.
        if (outcome != RULE_CONTINUE || node->is_route_source())
            break;
        re_iterm = node->get_single_iterm();
    }
    return result;
}
