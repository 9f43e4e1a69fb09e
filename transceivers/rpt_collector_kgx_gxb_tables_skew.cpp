// The KGX PLL-to-transmitter skew table: for each transmitter and the CMU
// PLL that clocks it, the delay of the clock path from the PLL's row of the
// die to the transmitter's (a routing-element table delay chosen by the
// number of rows between them, plus the clock mux's when the transmitter
// uses it) and that delay in unit intervals of the transmitter's data rate.
#include "transceivers/rpt_collector_kgx_gxb_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_lutram.h"
#include "host/dev.h"
#include "host/dmsk_place_hierarchy.h"
#include "host/dtm_timing_info.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"
#include "transceivers/rpt_gxb_cells.h"

namespace
{
// Die block kinds.
constexpr DEV_ELEMENT_ENUM TRANSCEIVER_BLOCK = 699;
constexpr DEV_ELEMENT_ENUM CHANNEL_GROUP = 397;
constexpr DEV_ELEMENT_ENUM CMU_GROUP = 697;
constexpr DEV_ELEMENT_ENUM CHANNEL_MEMBER = 694;
constexpr DEV_ELEMENT_ENUM CMU_MEMBER = 194;

// The timing model's numbers of the clock path.
constexpr int RE_TYPE_PLL_CLOCK = 1500;
constexpr int RE_TYPE_TX_CLOCK = 1508;
constexpr int DTM_PLL_TO_TX_FIRST = 394;
constexpr int DTM_CLKMUX = 597;
constexpr int DTM_NODE_CLKMUX = 255;

// The base offset of a PLL on channel 0 and 1 of a quad.
constexpr int CHANNEL_0_BASE = 38;
constexpr int CHANNEL_1_BASE = 18;

struct DIE_CONTEXT
{
    DEV_DEVICE *device;
    const DEV_BASIC_INFO *basic_info;
    DEV_DIE_INFO *die_info;
    DMSK_DIE_INFO *dmsk_die_info;
    DMSK_PLACE_INFO *place_info;
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info;
    int half;
};

// The current device's die and its placement view, with the internal
// errors of a missing step; between the die view and its placement the
// collector, when given, makes sure the die data are loaded.
DIE_CONTEXT die_context(RPT_COLLECTOR *collector)
{
    DIE_CONTEXT context{};
    DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    RPT_ASSERT(device != 0);
    context.device = device;
    context.basic_info = device->get_basic_info();
    const DEV_BASIC_INFO *basic_info = context.basic_info;
    RPT_ASSERT(basic_info != 0);
    context.die_info = device->get_die_info();
    DEV_DIE_INFO *die_info = context.die_info;
    RPT_ASSERT(die_info != 0);
    context.dmsk_die_info = die_info->dynamic_cast_to_DMSK_DIE_INFO();
    DMSK_DIE_INFO *dmsk_die_info = context.dmsk_die_info;
    RPT_ASSERT(dmsk_die_info != 0);
    if (collector)
    {
        collector->load_die_place_and_route_data();
        collector->load_gid_database();
    }
    context.place_info = dmsk_die_info->get_place_info();
    DMSK_PLACE_INFO *place_info = context.place_info;
    RPT_ASSERT(place_info != 0);
    context.hierarchy_info = place_info->get_hierarchy_info();
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy_info = context.hierarchy_info;
    RPT_ASSERT(hierarchy_info != 0);
    context.half = place_info->get_nx() / 2;
    return context;
}

DEV_ELEMENT_ENUM block_kind(const DMSK_PLACE_INFO *place_info, uint32_t global_id)
{
    const DMSK_PLACE_BLOCK *block = place_info->get_place_block(global_id);
    return block ? block->get_element_enum() : -1;
}

// Item 13 (x) or 14 (y) of a die location; -1 when the die gives none.
int location_item(const DEV_DIE_INFO *die_info, uint32_t global_id, DEV_LOCATION_ENUM item)
{
    DEV_LOCATION location;
    die_info->get_location_item(global_id, location);
    return location[item];
}

// The enabled children of a block, in sibling order.
template <typename VISIT>
void for_each_enabled_child(const DIE_CONTEXT &context, uint32_t parent, VISIT visit)
{
    for (uint32_t child = context.hierarchy_info->get_first_child(parent);
         child != DEV_ILLEGAL_GLOBAL_ID; child = context.hierarchy_info->get_next_sibling(child))
        if (context.die_info->is_global_id_enabled(child))
            visit(child, block_kind(context.place_info, child));
}

// A placed PLL or transmitter: its row index, x and y.
struct PLACED_ROW
{
    int32_t row;
    int x;
    int y;
};

PLACED_ROW placed_row(const DIE_CONTEXT &context, const RPT_KGX_ROW_INDEX_MAP &row_index_map,
                      uint32_t global_id)
{
    const RPT_KGX_ROW_INDEX_MAP::const_iterator skew_map_iter = row_index_map.find(global_id);
    const RPT_KGX_ROW_INDEX_MAP::const_iterator skew_map_end = row_index_map.end();
    RPT_ASSERT(skew_map_iter != skew_map_end);
    return PLACED_ROW{skew_map_iter->second,
                      location_item(context.die_info, global_id, DEV_LOCATION_X),
                      location_item(context.die_info, global_id, DEV_LOCATION_Y)};
}

// The base offset of the PLL's table entries: 0 in a kind-697 group, else by
// its channel within the quad; false for a channel other than 0 and 1.
bool base_offset(const DIE_CONTEXT &context, uint32_t pll_gid, int &base)
{
    const uint32_t parent = context.hierarchy_info->get_parent(pll_gid);
    if (parent != DEV_ILLEGAL_GLOBAL_ID && block_kind(context.place_info, parent) == CMU_GROUP)
    {
        base = 0;
        return true;
    }
    DMSK_DIE_INFO *dmsk_die_info = context.dmsk_die_info;
    int channel_id = 0;
    RPT_ASSERT(dmsk_die_info->get_int_data(pll_gid, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_id));
    if (channel_id != 0 && channel_id != 1)
        return false;
    base = channel_id == 0 ? CHANNEL_0_BASE : CHANNEL_1_BASE;
    return true;
}

// How many y values of a sorted row list lie strictly between two y values.
int rows_between(const std::vector<int32_t> &sorted_ys, int a, int b)
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const auto first = std::upper_bound(sorted_ys.begin(), sorted_ys.end(), low);
    const auto last = std::lower_bound(sorted_ys.begin(), sorted_ys.end(), high);
    return first < last ? static_cast<int>(last - first) : 0;
}

// The delay in unit intervals, in thousandths: delay / (10^6 / q) x 1000
// with q the rate in millions of its storage unit. Computed in double
// precision, truncated toward zero and kept in 64 bits (clamped there).
int64_t unit_intervals(int64_t delay, int64_t rate)
{
    const int64_t q = rate / 1000000;
    if (q == 0)
        return 0;
    const double ui = std::trunc(static_cast<double>(delay) / (1000000.0 / static_cast<double>(q)) *
                                 1000.0);
    constexpr double LIMIT = 9.2e18;
    if (ui >= LIMIT)
        return std::numeric_limits<int64_t>::max();
    if (ui <= -LIMIT)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ui);
}

const char *const SKEW_HEADER[] = {RDB_TBLE_HDR_SRC_PLL,
                                   RDB_TBLE_HDR_PLL_TYPE,
                                   RDB_GXB_PLL_QUAD_LOCATION,
                                   RDB_GXB_PLL_LOCATION,
                                   RDB_TBLE_HDR_DEST_TX,
                                   RDB_GXB_TX_QUAD_LOCATION,
                                   RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
                                   RDB_GXB_TX_PIN_ASSIGNMENT,
                                   RDB_PLL_TO_TX_SKEW_DELAY_COL,
                                   RDB_PLL_TO_TX_SKEW_UI_COL};

// The cells a column operation appends, each with its header.
template <typename OP> void add_cells(RPT_GXB_LABELLED_ROW &row, OP op)
{
    RPT_GXB_TEXTS values;
    RPT_GXB_TEXTS headers;
    op(values, headers);
    RPT_ASSERT(values.size() == headers.size());
    for (size_t k = 0; k < values.size(); ++k)
        row.push_back({headers[k], values[k]});
}
} // namespace

void build_kgx_quad_index_map(const RPT_COLLECTOR *, uint32_t block_gid,
                              RPT_KGX_ROW_INDEX_MAP &row_index_map,
                              std::vector<int32_t> &left_rows, std::vector<int32_t> &right_rows)
{
    const DIE_CONTEXT context = die_context(nullptr);
    bool has_channel_group = false;
    for_each_enabled_child(context, block_gid, [&](uint32_t, DEV_ELEMENT_ENUM kind)
                           { has_channel_group = has_channel_group || kind == CHANNEL_GROUP; });
    if (!has_channel_group)
        return;

    // The members by ascending y; members of one y keep their order.
    std::multimap<int, uint32_t> rows;
    DMSK_DIE_INFO *dmsk_die_info = context.dmsk_die_info;
    for_each_enabled_child(
        context, block_gid,
        [&](uint32_t group, DEV_ELEMENT_ENUM group_kind)
        {
            if (group_kind == CHANNEL_GROUP)
                for_each_enabled_child(
                    context, group,
                    [&](uint32_t elem_gid, DEV_ELEMENT_ENUM kind)
                    {
                        bool is_cmu_pll = false;
                        if (kind == CMU_MEMBER)
                            RPT_ASSERT(dmsk_die_info->get_bool_data(elem_gid, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &is_cmu_pll));
                        if (kind == CHANNEL_MEMBER || (kind == CMU_MEMBER && is_cmu_pll))
                            rows.emplace(location_item(context.die_info, elem_gid, DEV_LOCATION_Y),
                                         elem_gid);
                    });
            else if (group_kind == CMU_GROUP)
                for_each_enabled_child(
                    context, group,
                    [&](uint32_t elem_gid, DEV_ELEMENT_ENUM kind)
                    {
                        if (kind != CMU_MEMBER)
                            return;
                        const int y = location_item(context.die_info, elem_gid, DEV_LOCATION_Y);
                        rows.emplace(y, elem_gid);
                        const int x = location_item(context.die_info, elem_gid, DEV_LOCATION_X);
                        (x < context.half ? left_rows : right_rows).push_back(y);
                    });
        });

    int32_t index = -1;
    int previous_y = -1;
    for (const std::pair<const int, uint32_t> &row : rows)
    {
        if (row.first > previous_y)
            ++index;
        row_index_map[row.second] = index;
        previous_y = row.first;
    }
}

RDB_TABLE_OBJECT *rpt_collect_kgx_pll_to_tx_skew_table(const RPT_GXB_DESIGN &design,
                                                       RPT_COLLECTOR *collector)
{
    // A design without transmitters has no table, and no die to ask.
    if (!design.netlist)
        return nullptr;
    const std::vector<CDB_ATOM_NODE *> &nodes = design.netlist->get_node_list();
    if (std::none_of(nodes.begin(), nodes.end(),
                     [](const CDB_ATOM_NODE *atom) { return atom && atom->is_hssi_tx_pma(); }))
        return nullptr;

    const DIE_CONTEXT context = die_context(collector);
    const DTM_TIMING_INFO *timing_info = context.device->get_timing_info();
    if (!timing_info)
    {
        DMGR_UTILITY::load_timing_info(context.device);
        timing_info = context.device->get_timing_info();
    }
    RPT_ASSERT(timing_info != 0);
    const DLOC_TRANSLATOR *loc = dloc_get_translator(context.basic_info->get_part_enum());

    // Row numbering of every enabled transceiver block.
    RPT_KGX_ROW_INDEX_MAP row_index_map;
    std::vector<int32_t> left_rows;
    std::vector<int32_t> right_rows;
    const int blocks = context.place_info->get_num_element(TRANSCEIVER_BLOCK);
    for (int i = 0; i < blocks; ++i)
    {
        const uint32_t global_id = context.place_info->get_global_id(TRANSCEIVER_BLOCK, i);
        if (context.die_info->is_global_id_enabled(global_id))
            build_kgx_quad_index_map(collector, global_id, row_index_map, left_rows, right_rows);
    }
    std::sort(left_rows.begin(), left_rows.end());
    std::sort(right_rows.begin(), right_rows.end());

    // The transmitters of each CMU PLL in netlist order, the PLLs by atom id.
    std::map<uint32_t, std::pair<CDB_ATOM_NODE *, std::vector<const CDB_ATOM_NODE *>>> pairs;
    for (const CDB_ATOM_NODE *tx_pma : nodes)
    {
        if (!tx_pma || !tx_pma->is_hssi_tx_pma())
            continue;
        CDB_ATOM_NODE *pll = CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(tx_pma);
        RPT_ASSERT(pll != 0);
        auto &entry = pairs[pll->get_id()];
        entry.first = pll;
        entry.second.push_back(tx_pma);
    }
    if (row_index_map.empty())
        return nullptr;

    const int clkmux_delay =
        timing_info->get_micro_node_delay(DTM_CLKMUX, DTM_NODE_CLKMUX, 0, 0, 0, 0, 0, 0, 0, 0, 0);

    RPT_GXB_SUMMARY_LIST list;
    for (const char *header : SKEW_HEADER)
        list.add_header(header);
    for (const auto &entry : pairs)
    {
        const CDB_ATOM_NODE *pll = entry.second.first;
        for (const CDB_ATOM_NODE *tx_pma : entry.second.second)
        {
            const bool pll_placed = pll->get_location_index() != CDB_UNPLACED_LOCATION;
            const bool tx_placed = tx_pma->get_location_index() != CDB_UNPLACED_LOCATION;
            PLACED_ROW pll_row{};
            PLACED_ROW tx_row{};
            if (pll_placed)
                pll_row = placed_row(context, row_index_map, pll->get_location_index());
            if (tx_placed)
                tx_row = placed_row(context, row_index_map, tx_pma->get_location_index());
            if (!pll_placed || !tx_placed)
                continue;
            int base = 0;
            const bool known_channel = base_offset(context, pll->get_location_index(), base);

            RPT_GXB_LABELLED_ROW row;
            row.push_back({RDB_TBLE_HDR_SRC_PLL, rpt_short_path(pll)});
            add_cells(row, [&](RPT_GXB_TEXTS &v, RPT_GXB_TEXTS &h)
                      { RPT_COLLECTOR_UTIL::add_pll_type_column(pll, v, h); });
            int pll_type = 0;
            if (rpt_kgx_pll_type(pll, pll_type) && (pll_type == 9 || pll_type == 12))
                add_cells(row,
                          [&](RPT_GXB_TEXTS &v, RPT_GXB_TEXTS &h)
                          {
                              add_gxb_side_quad_location_column(pll, v, h, context.die_info,
                                                                context.hierarchy_info, loc);
                          });
            else
                row.push_back({RDB_GXB_PLL_QUAD_LOCATION, RDB_NONE});
            add_cells(row, [&](RPT_GXB_TEXTS &v, RPT_GXB_TEXTS &h)
                      { add_gxb_pll_location_column(pll, v, h); });
            row.push_back({RDB_TBLE_HDR_DEST_TX, rpt_short_path(tx_pma)});
            add_cells(row,
                      [&](RPT_GXB_TEXTS &v, RPT_GXB_TEXTS &h)
                      {
                          add_gxb_side_quad_location_column(tx_pma, v, h, context.die_info,
                                                            context.hierarchy_info, loc);
                      });
            add_cells(row,
                      [&](RPT_GXB_TEXTS &v, RPT_GXB_TEXTS &h)
                      {
                          RPT_COLLECTOR_UTIL::add_tx_channel_location_with_channel_column(
                              tx_pma, v, h, context.die_info);
                      });
            add_cells(row, [&](RPT_GXB_TEXTS &v, RPT_GXB_TEXTS &h)
                      { RPT_COLLECTOR_UTIL::add_tx_pin_assignment_column(tx_pma, v, h); });

            // The table delay by the rows between the two, then the clock mux's.
            int64_t delay = 0;
            const int distance = std::abs(tx_row.row - pll_row.row);
            const std::vector<int32_t> &side_rows =
                pll_row.x >= context.half ? right_rows : left_rows;
            const int between = rows_between(side_rows, pll_row.y, tx_row.y);
            if (distance != 0 && known_channel)
                delay = timing_info->get_re_table_node_delay(
                    RE_TYPE_PLL_CLOCK, RE_TYPE_TX_CLOCK,
                    DTM_PLL_TO_TX_FIRST + distance + base - between, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0);
            bool enable_clkmux_delay = false;
            RPT_ASSERT(cga_current_interface()->get_bool_data(tx_pma, CGA_BOOL_CLKMUX_DELAY, &enable_clkmux_delay));
            if (enable_clkmux_delay)
                delay += clkmux_delay;

            const CDB_ATOM_NODE *tx_clock_divider =
                CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(tx_pma);
            RPT_ASSERT(tx_clock_divider != NULL);
            BIG_TIME effective_data_rate;
            RPT_ASSERT(cga_current_interface()->get_time_data(tx_clock_divider, CGA_TIME_EFFECTIVE_DATA_RATE, &effective_data_rate));
            if (known_channel)
            {
                const int64_t ui =
                    unit_intervals(delay, effective_data_rate.get_storage_number());
                row.push_back({RDB_PLL_TO_TX_SKEW_DELAY_COL,
                               BIG_TIME(delay, BIG_TIME::TU_PS).to_string(BIG_TIME::TU_PS, 2, true)});
                row.push_back({RDB_PLL_TO_TX_SKEW_UI_COL,
                               BIG_TIME(ui, BIG_TIME::TU_PS)
                                   .to_string_without_unit(BIG_TIME::TU_NS, 2, true)});
            }
            else
            {
                // A channel the timing model has no entries for has no delay.
                row.push_back({RDB_PLL_TO_TX_SKEW_DELAY_COL, RPT_GXB_NOT_AVAILABLE});
                row.push_back({RDB_PLL_TO_TX_SKEW_UI_COL, RPT_GXB_NOT_AVAILABLE});
            }
            list.add_row(row);
        }
    }
    if (list.empty())
        return nullptr;
    return list.make_table(RDB_TBLE_HDR_PLL_TO_TX_SKEW_TABLE);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_kgx_pll_to_tx_skew_table()
{
    return rpt_collect_kgx_pll_to_tx_skew_table(rpt_gxb_design_of(*this), this);
}
