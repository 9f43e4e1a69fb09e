// The report database's named texts: panel titles, column headers, folder
// names and cell values. Each is defined once, in rdb_text_table.def.
#pragma once

#define RDB_TEXT(name, text) extern const char *const name;
#include "host/rdb_text_table.def"
#undef RDB_TEXT
