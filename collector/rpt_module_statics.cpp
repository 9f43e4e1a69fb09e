#include "collector/rpt_module_statics.h"

#include "host/cfg.h"
#include "host/gen.h"
#include "host/rdb_text.h"

static bool read_pin_table_display_debug_location()
{
    return cfg_is_on("pin_table_display_debug_location", false);
}

// Defined in one file, in this order, so that they are made in this order at
// load and destroyed in the reverse order at unload.
const MEM_INITIALIZER g_rpt_memory_initializer("RPT");
bool g_pin_table_display_debug_location = read_pin_table_display_debug_location();
int32_t s_col_number = 0;
std::vector<RPT_RAM_STANDARD_ROW *> s_ram_row_list;
std::set<std::string> s_seen_lutram_names;
const char *const s_unassigned_text = RDB_UNASSIGNED;
const char *const s_lutram_type_text = RDB_RAM_LUTRAM_NAME;
std::vector<RPT_IO_STANDARD_ROW *> s_io_standard_row_vec;
std::vector<IO_GROUP> s_iovcc_row_vec;
std::vector<IO_GROUP> s_iognd_row_vec;
std::vector<int32_t> s_resource_guide_list;
int s_dont_use_new_mlab_estimate = -1;

void rpt_reload_module_switches()
{
    g_pin_table_display_debug_location = read_pin_table_display_debug_location();
    s_dont_use_new_mlab_estimate = cfg_is_on("rpt_dont_use_new_mlab_estimate", false) ? 1 : 0;
}
