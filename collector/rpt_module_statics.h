// Objects that live as long as the library stays loaded: the allocation
// tag, the switch read once at load, the sort column, and the module-level
// lists of the tables that keep rows between their steps. A table that
// uses a list empties it itself within each of its runs.
#pragma once

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

class MEM_INITIALIZER;
struct RPT_RAM_STANDARD_ROW;
struct RPT_IO_STANDARD_ROW;
struct IO_GROUP;

extern const MEM_INITIALIZER g_rpt_memory_initializer;
// "pin_table_display_debug_location", read once when the library is loaded.
extern const bool g_pin_table_display_debug_location;
// Column of the table sort in progress.
extern int32_t s_col_number;
// Texts of RDB_UNASSIGNED and RDB_RAM_LUTRAM_NAME, taken at load.
extern const char *const s_unassigned_text;
extern std::vector<RPT_RAM_STANDARD_ROW *> s_ram_row_list;
extern std::set<std::string> s_seen_lutram_names;
extern std::vector<RPT_IO_STANDARD_ROW *> s_io_standard_row_vec;
extern std::vector<int32_t> s_resource_guide_list;
