/*
 * Keeps the migratable parts in a vector whose index k also keys the pin mappings, so a part is
 * added first and its index then used to fill in its package and pins. Lookups that find nothing
 * return 0, null or the illegal pin id.
 */
#include "host/dev_migration.h"

DEV_PART_ENUM DEV_MIGRATION_INFO::get_part_enum_of(int k) const
{
    if (k < 0 || k >= get_number_of_migratable_parts())
        return 0;
    return m_parts[static_cast<size_t>(k)].part;
}

const DEV_PKG_INFO *DEV_MIGRATION_INFO::get_pkg_info_of(int k) const
{
    if (k < 0 || k >= get_number_of_migratable_parts())
        return nullptr;
    return m_parts[static_cast<size_t>(k)].package.get();
}

uint32_t DEV_MIGRATION_INFO::get_pin_mapping(int k, uint32_t pin) const
{
    auto it = m_mappings.find(std::make_pair(k, pin));
    return it == m_mappings.end() ? DEV_ILLEGAL_MIG_PIN_ID : it->second;
}

int DEV_MIGRATION_INFO::add_migratable_part(DEV_PART_ENUM part)
{
    PART entry;
    entry.part = part;
    // The package sits behind its own pointer, so addresses from edit_pkg_info_of stay good when
    // m_parts grows and moves its entries.
    entry.package = std::make_unique<DEV_PKG_INFO>();
    m_parts.push_back(std::move(entry));
    return get_number_of_migratable_parts() - 1;
}

DEV_PKG_INFO *DEV_MIGRATION_INFO::edit_pkg_info_of(int k)
{
    if (k < 0 || k >= get_number_of_migratable_parts())
        return nullptr;
    return m_parts[static_cast<size_t>(k)].package.get();
}

void DEV_MIGRATION_INFO::set_pin_mapping(int k, uint32_t pin, uint32_t migration_pin)
{
    m_mappings[std::make_pair(k, pin)] = migration_pin;
}
