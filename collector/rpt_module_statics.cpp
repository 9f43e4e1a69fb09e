#include "collector/rpt_module_statics.h"

#include "host/cfg.h"
#include "host/gen.h"
#include "host/rdb_text.h"

const MEM_INITIALIZER g_rpt_memory_initializer("RPT");
const bool g_pin_table_display_debug_location = cfg_is_on("pin_table_display_debug_location", false);
int32_t s_col_number = 0;
const char *const s_unassigned_text = RDB_UNASSIGNED;
std::vector<RPT_RAM_STANDARD_ROW *> s_ram_row_list;
std::set<std::string> s_seen_lutram_names;
std::vector<RPT_IO_STANDARD_ROW *> s_io_standard_row_vec;
std::vector<int32_t> s_resource_guide_list;
