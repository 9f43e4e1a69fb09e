/*
 * Reads and fills the log database held in the host model, so a host reset also returns it to the
 * unloaded state. Lookups give null until load_database has run, or while the database is marked
 * unavailable.
 */
#include "host/logdb.h"

#include "host/host_model.h"

std::string LOGDB_DATABASE_ENTRY::get_field(int index) const
{
    if (index < 0 || index >= get_number_of_fields())
        return std::string();
    return m_fields[static_cast<size_t>(index)];
}

void LOGDB_DATABASE::load_database()
{
    LOGDB_DATABASE &database = host_model().log_database;
    ++database.m_load_calls;
    database.m_loaded = true;
}

LOGDB_DATABASE *LOGDB_DATABASE::get_database()
{
    LOGDB_DATABASE &database = host_model().log_database;
    return database.m_available && database.m_loaded ? &database : nullptr;
}

const LOGDB_DATABASE_ENTRY *LOGDB_DATABASE::get_entry(int index) const
{
    if (index < 0 || index >= get_number_of_entries())
        return nullptr;
    return &m_entries[static_cast<size_t>(index)];
}

void LOGDB_DATABASE::add_entry(LOGDB_ENTRY_KIND kind, std::vector<std::string> fields)
{
    // Growth can move the entries, invalidating pointers from get_entry.
    m_entries.emplace_back(kind, std::move(fields));
}
