/*
 * Defines the report's named texts by expanding the shared table.
 */
#include "host/rdb_text.h"

// The names get external linkage from the header's extern declarations; a namespace-scope const
// alone would be local to its file.
#define RDB_TEXT(name, text) const char *const name = text;
#include "host/rdb_text_table.def"
#undef RDB_TEXT
