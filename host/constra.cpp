/*
 * Serves named text tables from the host model: load_device_database picks a part's list, and the
 * storage it returns searches that list linearly on each call.
 */
#include "host/constra.h"

#include <sstream>

#include "host/host_model.h"

namespace CONSTRA
{
std::vector<std::string> PROJECT_STORAGE::get_table_names(const std::string &category) const
{
    std::vector<std::string> names;
    if (!m_tables)
        return names;
    for (const HOST_DEVICE_DATABASE_TABLE &table : *m_tables)
        if (table.category == category)
            names.push_back(table.name);
    return names;
}

std::unique_ptr<std::istream> PROJECT_STORAGE::open_table_stream(const std::string &name) const
{
    if (!m_tables)
        return nullptr;
    // The first table of that name wins. The stream holds its own copy of the text.
    for (const HOST_DEVICE_DATABASE_TABLE &table : *m_tables)
        if (table.name == name)
            return std::make_unique<std::istringstream>(table.text);
    return nullptr;
}

std::unique_ptr<PROJECT_STORAGE> load_device_database(DEV_PART_ENUM part)
{
    const auto &texts = host_model().device_database_tables;
    auto it = texts.find(part);
    // The storage points into the host model's map, so that entry must outlive it.
    return std::make_unique<PROJECT_STORAGE>(it == texts.end() ? nullptr : &it->second);
}
} // namespace CONSTRA
