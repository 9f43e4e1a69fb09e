// Rows of the resource usage summary that several sections share or that the
// summary adds in fixed places: LAB totals, HPS blocks, power tiles and
// interconnect usage. The RPT_COLLECTOR members are declared with the collector.
#pragma once

#include <array>
#include <cstdint>

class CDB_PWR_TILE_SETTING_INFO;
class DEV_DEVICE;
class RDB_TABLE_OBJECT;

// Power-tile counts by tile setting s (0 high speed, 1 low power, 2 the third):
// [s] tiles, [3 + s] used tiles, [6 + s] LAB tiles, [9 + s] used LAB tiles,
// with [2], [5], [8] and [11] replaced by the sums of their groups of three.
typedef std::array<uint32_t, 12> RPT_POWER_TILE_COUNTS;

// Counts the die's power tiles. Internal errors "die_info != 0",
// "tile_setting_info->get_num_pwr_setting_tiles() == bb_region_info->get_max_tile_id() + 1",
// "tile_setting_info->are_all_tiles_valid()".
RPT_POWER_TILE_COUNTS count_power_tiles(const DEV_DEVICE *device,
                                        const CDB_PWR_TILE_SETTING_INFO *tile_setting_info);

// The power-tile rows of the summary from count_power_tiles: low-power tiles
// (used and unused forced), high-speed tiles, the same for LAB tiles, with
// blank rows around each group; the percentage in its own cell in the new style.
void add_power_tile_rows(RDB_TABLE_OBJECT *table, const DEV_DEVICE *device,
                         const CDB_PWR_TILE_SETTING_INFO *tile_setting_info, bool new_style);
