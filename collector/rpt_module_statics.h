// Objects that live as long as the library stays loaded: the allocation
// tag, the switch read once at load, the sort column, and the module-level
// lists of the tables that keep rows between their steps. Nothing here is
// reset between two manager runs: a table that uses a list empties it
// itself within each of its runs. One manager runs at a time.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "collector/rpt_io_group.h"

class MEM_INITIALIZER;
struct RPT_RAM_STANDARD_ROW;
struct RPT_IO_STANDARD_ROW;

// Tags the module's tracked allocations with "RPT".
extern const MEM_INITIALIZER g_rpt_memory_initializer;

// "pin_table_display_debug_location", read once when the library is loaded;
// the tables only read it.
extern bool g_pin_table_display_debug_location;

// Column of the table sort in progress; keeps the last sort's column.
extern int32_t s_col_number;

// Rows of the RAM summary in creation order; the rows are the RAM summary's
// to delete, and the list is empty whenever that panel is not running.
extern std::vector<RPT_RAM_STANDARD_ROW *> s_ram_row_list;
// Logical names of LUT-based memories that already have a RAM summary row.
extern std::set<std::string> s_seen_lutram_names;
// Texts of RDB_UNASSIGNED (default location of RAM rows) and of
// RDB_RAM_LUTRAM_NAME (type cell of LUT-based RAM rows), taken at load.
extern const char *const s_unassigned_text;
extern const char *const s_lutram_type_text;

// Rows of the I/O standard table in creation order; the records are the
// table's to delete.
extern std::vector<RPT_IO_STANDARD_ROW *> s_io_standard_row_vec;
// IOVCC and IOGND groups; element i is group number i.
extern std::vector<IO_GROUP> s_iovcc_row_vec;
extern std::vector<IO_GROUP> s_iognd_row_vec;

// Entries of the Device Resource Guide display: the Lantry parts the forward
// guide shows, in column order. Unlike the rest, emptied at the start of
// every compilation (rpt_reset_lantry_drg_display_list), since it is built
// from the device database of the compilation that filled it.
extern std::vector<int32_t> s_resource_guide_list;

// "rpt_dont_use_new_mlab_estimate" as the Brennic guide's design count
// read it on its first use: 1 on, 0 off, -1 not read yet.
extern int s_dont_use_new_mlab_estimate;

// Reads the load-time switches again from the configuration variables.
// A hook for tests and the runner, which set the variables after the
// library is loaded; the report code itself never calls it.
void rpt_reload_module_switches();
