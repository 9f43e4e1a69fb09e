/*
 * Answers catalogue and debug-name lookups from maps held by the host model; both use find, so
 * asking for an unknown key adds no entry.
 */
#include "host/cdb_atom_definitions.h"

#include "host/host_model.h"

const CDB_ATOM_DEFINITIONS *CDB_ATOM_DEFINITIONS::get_instance()
{
    return &host_model().atom_definitions;
}

const CDB_ATOM_DEFINITION *
CDB_ATOM_DEFINITIONS::get_definition(const CDB_ATOM_DEFINITION_TYPE_NAME &name) const
{
    auto it = m_definitions.find(name.get_text());
    // Points into the map's own entry, which later insertions do not move.
    return it == m_definitions.end() ? nullptr : &it->second;
}

std::string DBS_TRANSLATOR::get_debug_string_name(int atom_type) const
{
    const std::map<int, std::string> &names = host_model().atom_type_debug_names;
    auto it = names.find(atom_type);
    return it == names.end() ? std::to_string(atom_type) : it->second;
}
