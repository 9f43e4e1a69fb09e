/*
 * Keeps the wildcard conflicts and the variable names in the shared host model, so what one call
 * records the next reader sees.
 */
#include "host/hdb_synonyms.h"

#include "host/host_model.h"

const HDB_WILDCARD_CONFLICTS_TABLE &HDB_SYNONYMS_MANAGER::get_wildcard_conflicts_table()
{
    return host_model().wildcard_conflicts;
}

void HDB_SYNONYMS_MANAGER::add_wildcard_conflict(ACF_VARIABLE_TYPE_ENUM kind, uint32_t node_id,
                                                 const std::vector<uint32_t> *wildcard_ids)
{
    std::unique_ptr<HDB_WILDCARD_ID_LIST> list;
    if (wildcard_ids)
        list = std::make_unique<HDB_WILDCARD_ID_LIST>(*wildcard_ids);
    // Both index steps make a missing entry, so a null list still leaves the node in the table.
    host_model().wildcard_conflicts[kind][node_id] = std::move(list);
}

std::string acf_get_variable_user_name(ACF_VARIABLE_TYPE_ENUM variable)
{
    const auto &names = host_model().variable_user_names;
    auto it = names.find(variable);
    return it == names.end() ? std::to_string(variable) : it->second;
}
