// The LAB total and split rows, the HPS block rows, the power-tile rows and
// the interconnect usage rows of the resource usage summary.
#include "summary/lab_usage_rows.h"

#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_usage.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/cut_placement.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "host/ztl_bool_vector_sys.h"

namespace
{
// The base family whose total-LAB line carries no partial-or-complete note.
constexpr DEV_FAMILY_ENUM FAMILY_WITHOUT_PARTIAL_LAB_NOTE = 56;
// Routing nodes that carry a structured-ASIC wire with a physical path.
constexpr int RE_TYPE_PHYSICAL_WIRE = 395;
// These settings double as indexes: a tile's setting is its offset inside every group of three in
// RPT_POWER_TILE_COUNTS, so the values must keep matching that layout.
constexpr int HIGH_SPEED_TILE = 0;
constexpr int LOW_POWER_TILE = 1;
constexpr uint32_t LAST_TILE_SETTING = 2;

// A plain character pointer, so the text joined to it must be a std::string; that is why the
// power-tile labels are wrapped before the addition.
const char *const SUB_ROW_PREFIX = "    -- ";

// One HPS block kind: a primary element opens the next row; the further
// element after it adds its uses to the same row.
struct HPS_ELEMENT
{
    DEV_ELEMENT_ENUM element;
    // Decides two things in add_hps_usage_rows: whether the entry moves on to a new row, and
    // whether its places on the device count as available.
    bool primary;
};

// The order matters twice: a further element must directly follow the primary whose row it shares,
// and the primaries must stand in label order. For example 1761 is the 16th primary and takes the
// 16th label, the CAN row; 1205 after it adds to that row, and 1762 opens the next.
const HPS_ELEMENT s_hps_elements[] = {
    {1748, true}, {1749, true}, {1750, true}, {1754, true},  {1752, true},  {1755, true},
    {1753, true}, {1756, true}, {1757, true}, {1758, true},  {1759, true},  {1760, true},
    {1771, true}, {1772, true}, {1751, true}, {1761, true},  {1205, false}, {1762, true},
    {1207, false}, {1763, true}, {1211, false}, {1764, true}, {1215, false}, {1765, true},
    {1217, false}, {1766, true}, {1213, false}, {1767, true}, {1221, false}, {1768, true},
    {1219, false}, {1769, true}, {1223, false}, {1770, true}, {1225, false},
};

// The row labels, one per primary element in the order above.
const char *const *const s_hps_labels[] = {
    &RDB_HPS_BOOT_FROM_FPGA,        &RDB_HPS_CLOCKS_RESETS,
    &RDB_HPS_CROSS_TRIGGER,         &RDB_HPS_HPS2FPGA,
    &RDB_HPS_FPGA2HPS,              &RDB_HPS_HPS2FPGA_LIGHT_WEIGHT,
    &RDB_HPS_FPGA2SDRAM,            &RDB_HPS_INTERRUPTS,
    &RDB_HPS_JTAG,                  &RDB_HPS_LOAN_IO,
    &RDB_HPS_MPU_EVENT_STANDBY,     &RDB_HPS_MPU_GENERAL_PURPOSE,
    &RDB_HPS_STM_EVENT,             &RDB_HPS_TPIU_TRACE,
    &RDB_HPS_DMA,                   &RDB_HPS_PERIPHERAL_CAN,
    &RDB_HPS_PERIPHERAL_EMAC,       &RDB_HPS_PERIPHERAL_I2C,
    &RDB_HPS_PERIPHERAL_NAND,       &RDB_HPS_PERIPHERAL_QSPI,
    &RDB_HPS_PERIPHERAL_SDMMC,      &RDB_HPS_PERIPHERAL_SPI_MASTER,
    &RDB_HPS_PERIPHERAL_SPI_SLAVE,  &RDB_HPS_PERIPHERAL_UART,
    &RDB_HPS_PERIPHERAL_USB,
};

// The row count comes from the labels, while the walk over s_hps_elements advances by primary
// entries. Both are 25 now; add or remove a primary and its label together, or the row index no
// longer fits the records array.
constexpr size_t HPS_ROW_COUNT = sizeof(s_hps_labels) / sizeof(s_hps_labels[0]);
} // namespace

// Takes the LAB name from the device data and adds a plain "s", so the total row and the split
// rows use the same wording.
static std::string lab_element_plural()
{
    return get_device_element_name(DEV_ELEMENT_LAB) + "s";
}

// ---- LAB rows -------------------------------------------------------------------

void RPT_COLLECTOR::build_total_lab_line(const CUT_RPT_ALE_COUNT *ale_count, std::string &label,
                                         int64_t &used_labs)
{
    // 64 bits: the sum of two counts may pass INT_MAX.
    if (ale_count)
        used_labs = static_cast<int64_t>(ale_count->get_logic_lab_count()) +
                    ale_count->get_memory_lab_count();
    else if (m_lab_vector_built)
    {
        // Second choice after the ALE counts: a vector from an earlier build. The flag promises
        // that the pointer is set, so a null here means the two are out of step.
        RPT_ASSERT(m_lab_vector != NULL);
        used_labs = static_cast<int64_t>(m_lab_vector->size());
    }
    else if (build_lab_vector() > 0)
    {
        used_labs = static_cast<int64_t>(m_lab_vector->size());
        // build_lab_vector gives a positive result only after finding the vector non-empty, so the
        // size read above is valid. The flag spares later calls the placement checks; a result of
        // 0 or -1 leaves it clear and the line shows 0 LABs.
        m_lab_vector_built = true;
    }
    else
        used_labs = 0;

    label = std::string(RDB_TOTAL) + " " + lab_element_plural();
    if (m_base_device_family != FAMILY_WITHOUT_PARTIAL_LAB_NOTE)
        label += RDB_LU_PARTIAL_OR_COMPLETE;
}

// Only the availability is read from the record. The memory count is shown as it was counted; any
// correction falls on the local copy of the logic count, so the caller's counts stay unchanged.
void RPT_COLLECTOR::add_lab_split_rows(RDB_TABLE_OBJECT *table, const CUT_RPT_ALE_COUNT &ale_count,
                                       const RPT_USAGE_RECORD &record, bool estimated) const
{
    RPT_ASSERT(table != NULL);
    int64_t logic_labs = ale_count.get_logic_lab_count();
    const int64_t memory_labs = ale_count.get_memory_lab_count();
    // With 90 logic LABs, 20 memory LABs and 100 available, the excess is 10 and the logic row
    // shows 80. Estimated counts would keep 90. The strict comparison below also leaves the logic
    // count alone when the subtraction would bring it to 0 or less.
    const int64_t excess = logic_labs + memory_labs - record.m_available;
    // More LABs than the device has means some were counted twice; exact
    // counts give the excess back from the logic LABs when they can.
    if (excess > 0 && !estimated && logic_labs > excess)
        logic_labs -= excess;

    const std::string prefix = std::string(RDB_TAB) + RDB_INDENT;
    table->add_row(
        make_count_row(prefix + RDB_LOGIC + " " + lab_element_plural(), logic_labs, 10));
    table->add_row(make_count_row(prefix + RDB_MEMORY + " " + lab_element_plural() + " " +
                                      RDB_LU_LABS_MEM_NOTE,
                                  memory_labs, 10));
}

// ---- HPS rows -------------------------------------------------------------------

void RPT_COLLECTOR::add_hps_usage_rows(RDB_TABLE_OBJECT *table,
                                       const CUT_ATOM_COUNTER &atom_counter) const
{
    RPT_ASSERT(table != NULL);
    RPT_USAGE_RECORD records[HPS_ROW_COUNT];
    // The label table holds addresses of the text pointers, so the texts are read here, when the
    // rows are built, and not while the table is initialised.
    for (size_t i = 0; i < HPS_ROW_COUNT; ++i)
        records[i].m_label = *s_hps_labels[i];

    int64_t total_available = 0;
    size_t row = 0;
    bool first = true;
    for (const HPS_ELEMENT &entry : s_hps_elements)
    {
        // The first primary must stay on row 0, hence the extra flag; each later primary steps
        // forward, and a further element keeps the current row.
        if (entry.primary && !first)
            ++row;
        first = false;
        RPT_USAGE_RECORD &record = records[row];
        record.m_used += atom_counter.get_count_of(entry.element);
        if (entry.primary)
        {
            // Further elements add uses but no places, so their uses are measured against the
            // places of the primary alone.
            const int available = CUT_RPT_UTILITY::get_dev_elements_available(entry.element);
            record.m_available += available;
            total_available += available;
        }
        // Keeps a shared row from passing 100%: with 1 place, one use by the primary and one by
        // the further element, the sum 2 is cut to 1.
        if (record.m_used > record.m_available)
            record.m_used = record.m_available;
    }
    // A device without HPS places gets no rows, not even the heading. The test has to wait for the
    // whole walk, and nothing has been added to the table yet.
    if (total_available == 0)
        return;

    table->add_row(make_two_column_row(RDB_TOTAL_HPS, ""));
    for (const RPT_USAGE_RECORD &record : records)
        table->add_row(make_usage_row(SUB_ROW_PREFIX + record.m_label, record.m_used,
                                      record.m_available, false, false));
    table->add_row(make_two_column_row("", ""));
}

// ---- power-tile rows --------------------------------------------------------------

RPT_POWER_TILE_COUNTS count_power_tiles(const DEV_DEVICE *device,
                                        const CDB_PWR_TILE_SETTING_INFO *tile_setting_info)
{
    // A null device, a missing die info and a die of another kind all end as a null die_info, so
    // one assertion covers the three cases.
    DEV_DIE_INFO *dev_die_info = device ? device->get_die_info() : nullptr;
    DMSK_DIE_INFO *die_info =
        dev_die_info ? dev_die_info->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    RPT_ASSERT(die_info != 0);
    RPT_ASSERT(tile_setting_info != NULL);
    const DMSK_PLACE_INFO *place_info = die_info->get_place_info();
    const DMSK_BACK_BIAS_REGION_INFO *bb_region_info = place_info->get_back_bias_region_info();
    RPT_ASSERT(bb_region_info != NULL);

    // Tile ids start at 0, so the count must be the highest id plus one. This agreement lets the
    // ids from the region info index the tile settings and the flags below.
    RPT_ASSERT(tile_setting_info->get_num_pwr_setting_tiles() ==
               bb_region_info->get_max_tile_id() + 1);
    RPT_ASSERT(tile_setting_info->are_all_tiles_valid());
    const int num_tiles = tile_setting_info->get_num_pwr_setting_tiles();

    // One flag per tile rather than a counter: a tile that holds several LABs is still counted
    // once as a LAB tile.
    ZTL_BOOL_VECTOR lab_tiles;
    lab_tiles.resize(static_cast<uint32_t>(num_tiles), false);
    const int lab_places = place_info->get_num_element(DEV_ELEMENT_LAB);
    for (int i = 0; i < lab_places; ++i)
    {
        const DMSK_PLACE_BLOCK *block =
            place_info->get_place_block(place_info->get_global_id(DEV_ELEMENT_LAB, i));
        // A LAB place without a block lies on no tile.
        if (!block)
            continue;
        // A negative id means that the position belongs to no tile; it must be dropped before the
        // conversion to an unsigned index.
        const int tile_id = bb_region_info->get_tile_id(block->get_x(), block->get_y());
        if (tile_id < 0)
            continue;
        RPT_ASSERT(tile_id < num_tiles);
        lab_tiles.set(static_cast<uint32_t>(tile_id), true);
    }

    RPT_POWER_TILE_COUNTS counts{};
    for (int tile = 0; tile < num_tiles; ++tile)
    {
        const uint32_t tile_setting = tile_setting_info->has_uniform_setting()
                                          ? tile_setting_info->get_uniform_setting()
                                          : tile_setting_info->get_tile_setting(tile);
        // A larger setting would spill into the next group: 3 would raise [3], the used high-speed
        // tiles.
        RPT_ASSERT(tile_setting <= LAST_TILE_SETTING);
        const bool used = tile_setting_info->is_tile_used(tile);
        const bool lab_tile = lab_tiles.get(static_cast<uint32_t>(tile));
        // A used LAB tile with setting 1 raises [1], [4], [7] and [10]; an unused tile without a
        // LAB raises [1] alone.
        ++counts[tile_setting];
        if (used)
            ++counts[3 + tile_setting];
        if (lab_tile)
        {
            ++counts[6 + tile_setting];
            if (used)
                ++counts[9 + tile_setting];
        }
    }
    // Runs after the counting because it overwrites the third setting's own count: 10, 20 and 5
    // become 10, 20 and 35.
    for (size_t group = 0; group < 12; group += 3)
        counts[group + 2] = counts[group] + counts[group + 1] + counts[group + 2];
    return counts;
}

void add_power_tile_rows(RDB_TABLE_OBJECT *table, const DEV_DEVICE *device,
                         const CDB_PWR_TILE_SETTING_INFO *tile_setting_info, bool new_style)
{
    RPT_ASSERT(table != NULL);
    const RPT_POWER_TILE_COUNTS r = count_power_tiles(device, tile_setting_info);
    // The counts are unsigned; the signed copies match the parameters of add_usage and keep the
    // subtractions for the unused rows in signed arithmetic.
    const auto count = [&r](size_t index) { return static_cast<int32_t>(r[index]); };
    const auto add_usage = [table, new_style](const std::string &label, int32_t used,
                                              int32_t available, bool force) {
        table->add_row(RPT_COLLECTOR::make_usage_row(label, used, available, new_style, force));
    };
    const size_t high_speed = HIGH_SPEED_TILE;
    const size_t low_power = LOW_POWER_TILE;
    // Offset of the group sum that count_power_tiles leaves in the third slot, so 6 + all reads
    // [8], the total of LAB tiles.
    const size_t all = 2;

    table->add_row(make_blank_row());
    // Measured against tiles of all three settings. The third setting has no row of its own, so
    // the low-power and high-speed shares need not add up to 100%.
    add_usage(RDB_TOTAL_LOW_POWER_TILES, count(low_power), count(all), false);
    // The two sub-rows are shares of the low-power tiles, not of all tiles: with 40 low-power
    // tiles, 30 of them used, they show 30 of 40 and 10 of 40.
    add_usage(SUB_ROW_PREFIX + std::string(RDB_USED_LOW_POWER_TILES), count(3 + low_power),
              count(low_power), true);
    add_usage(SUB_ROW_PREFIX + std::string(RDB_UNUSED_LOW_POWER_TILES),
              count(low_power) - count(3 + low_power), count(low_power), true);
    add_usage(RDB_TOTAL_HIGH_SPEED_TILES, count(high_speed), count(all), true);
    table->add_row(make_blank_row());
    add_usage(RDB_TOTAL_LOW_POWER_LAB_TILES, count(6 + low_power), count(6 + all), false);
    add_usage(SUB_ROW_PREFIX + std::string(RDB_USED_LOW_POWER_LAB_TILES), count(9 + low_power),
              count(6 + low_power), true);
    // The difference cannot be negative, since a tile is counted in the used LAB group only after
    // it was counted in the LAB group.
    add_usage(SUB_ROW_PREFIX + std::string(RDB_UNUSED_LOW_POWER_LAB_TILES),
              count(6 + low_power) - count(9 + low_power), count(6 + low_power), true);
    add_usage(RDB_TOTAL_HIGH_SPEED_LAB_TILES, count(6 + high_speed), count(6 + all), false);
    table->add_row(make_blank_row());
}

// ---- interconnect rows ------------------------------------------------------------

void RPT_COLLECTOR::add_interconnect_usage_rows(RDB_TABLE_OBJECT *table) const
{
    RPT_ASSERT(table != NULL);
    const IDB_DATABASE *idb = IDB_DATABASE::get_instance();
    const CDB_RE_NETLIST *re_netlist = m_cdb_chip ? m_cdb_chip->get_re_netlist() : nullptr;
    // Both parts below depend on this: usage figures are shown only for a netlist with routing
    // nodes, and the length loop dereferences re_netlist without another check.
    const bool has_routing_nodes = re_netlist && re_netlist->has_nodes();

    if (idb && has_routing_nodes)
    {
        // Average total, horizontal and vertical usage, each followed by its peak.
        const int fields[] = {5, 4, 7, 6, 9, 8};
        int values[6] = {};
        bool found = true;
        for (size_t i = 0; i < 6 && found; ++i)
            found = idb->get_global_data(IDB_FIELD{0, fields[i]}, values[i]);
        // The reading stops at the first field that fails, so both rows appear together or not at
        // all, and no unread zero is shown as a usage.
        if (found)
        {
            // The even positions hold the averages (fields 5, 7 and 9), the odd ones the peaks (4,
            // 6 and 8); changing the order of the fields changes both rows.
            table->add_row(make_two_column_row(
                RDB_DETAILED_INTERCONNECT_AVERAGE_USAGE,
                stl_sprintf("%d%% / %d%% / %d%%", values[0], values[2], values[4])));
            table->add_row(make_two_column_row(
                RDB_DETAILED_INTERCONNECT_PEAK_USAGE,
                stl_sprintf("%d%% / %d%% / %d%%", values[1], values[3], values[5])));
        }
    }

    if (!m_device_info->is_family_brennic() || !has_routing_nodes)
        return;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    for (auto node_i = re_netlist->begin_node(); node_i != re_netlist->end_node(); ++node_i)
    {
        const CDB_RE_NODE *re_node = *node_i;
        if (!re_node)
            RPT_INTERNAL_ERROR("Got a NULL CDB_RE_NODE in the RE list");
        if (re_node->get_re_type() != RE_TYPE_PHYSICAL_WIRE)
            continue;
        const CDB_RE_LOCATION_DATA *src_loc = CDB_RE_LOCATION_DATA::get_ptr(re_node);
        RPT_ASSERT(src_loc != NULL);
        const CDB_RE_PHYSICAL_PATH_LOCATION *path = src_loc->get_physical_path();
        // A wire without a physical path, or with an empty one, adds no length and is not an
        // error, unlike a null node or missing location data.
        if (!path || !path->has_segments())
            continue;
        for (const CDB_RE_PHYSICAL_PATH_SEGMENT &segment : path->get_segments())
        {
            // Scales the stored length to the microns printed below: 2500 counts as 2.50 microns.
            const float length = static_cast<float>(segment.get_length()) / 1000.0f;
            const int layer = segment.get_layer();
            if (layer == CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL)
                horizontal += length;
            else
            {
                // A layer that is neither horizontal nor vertical is reported as an internal error
                // instead of being added to the vertical sum.
                RPT_ASSERT(layer == CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL);
                vertical += length;
            }
        }
    }
    // Both length rows are added even when no wire had a path; they then read 0.00 microns.
    table->add_row(make_two_column_row(RDB_HORIZONTAL_INTERCONNECT_LENGTH,
                                       stl_sprintf("%.2f microns", horizontal)));
    table->add_row(make_two_column_row(RDB_VERTICAL_INTERCONNECT_LENGTH,
                                       stl_sprintf("%.2f microns", vertical)));
}
