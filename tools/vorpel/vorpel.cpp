// The stand-in vorpel library, loaded by name at run time: it answers the
// files-read panel from the files the run read. The library is unloaded
// before the panel is filed, so the table and its cells are made only by the
// platform library's own functions; no code of this library stays behind.
#include <memory>
#include <string>
#include <vector>

#include "host/host_model.h"
#include "host/rdb.h"

static const char *const FILE_NAME_COLUMN = "File Name";

// A new table owned by the caller: a header row, then one row per file read.
extern "C" RDB_OBJECT *vor_drl_get_files_read_panel()
{
    std::unique_ptr<RDB_TABLE_OBJECT> table(rdb_create_table(RDB_FILES_READ_TABLE_NAME));
    table->add_text_row(std::vector<std::string>{FILE_NAME_COLUMN});
    for (const std::string &path : host_get_files_read())
        table->add_text_row(std::vector<std::string>{path});
    return table.release();
}
