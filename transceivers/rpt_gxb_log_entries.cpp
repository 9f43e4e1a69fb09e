/*
 * Filters the log database by kind and field count and returns borrowed pointers in index order.
 * An empty result can mean either no database or no matching entry; only the debug line tells them
 * apart.
 */
#include "transceivers/rpt_gxb_log_entries.h"

#include "collector/rpt_debug.h"

std::vector<const LOGDB_DATABASE_ENTRY *>
rpt_gxb_logged_entries(LOGDB_ENTRY_KIND kind, int fields_needed, const char *label)
{
    std::vector<const LOGDB_DATABASE_ENTRY *> entries;
    LOGDB_DATABASE::load_database();
    const LOGDB_DATABASE *database = LOGDB_DATABASE::get_database();
    if (!database)
    {
        rpt_debug_message("Could not open logdb.");
        return entries;
    }
    for (int index = 0; index < database->get_number_of_entries(); ++index)
    {
        const LOGDB_DATABASE_ENTRY *entry = database->get_entry(index);
        // Kind is tested before length, so short entries of other kinds are dropped without a
        // debug line.
        if (!entry || entry->get_kind() != kind)
            continue;
        // With 5 fields needed, an entry of 4 is skipped and one of 5 or more is kept.
        if (entry->get_number_of_fields() < fields_needed)
        {
            rpt_debug_message("Skipping %s entry %d: %d fields, %d needed", label, index,
                              entry->get_number_of_fields(), fields_needed);
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}
