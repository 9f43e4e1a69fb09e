// Migration information of the current device: the parts it can migrate to,
// each with its package and the mapping of this device's package pins onto
// that package, the parts of its migration chain, and whether any target is
// not pin compatible (non-socket migration). Plain data set by the builder.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "host/dev.h"

constexpr uint32_t DEV_ILLEGAL_MIG_PIN_ID = 0xFFFFFFFFu;
constexpr int DEV_ILLEGAL_MIG_PART_ID = -1;

class DEV_MIGRATION_INFO
{
public:
    bool has_nonsocket_migration() const { return m_nonsocket; }
    int get_number_of_migratable_parts() const { return static_cast<int>(m_parts.size()); }
    // The part of migratable part index k; DEV_FAMILY_INVALID-like 0 outside the range.
    DEV_PART_ENUM get_part_enum_of(int k) const;
    // The package of migratable part k, or null.
    const DEV_PKG_INFO *get_pkg_info_of(int k) const;
    // The pin of part k's package that corresponds to package pin `pin` of
    // the current device; DEV_ILLEGAL_MIG_PIN_ID when it has none.
    uint32_t get_pin_mapping(int k, uint32_t pin) const;
    // The parts of the migration chain, in order.
    const std::vector<DEV_PART_ENUM> &get_part_enum_list_in_migration_chain() const
    {
        return m_chain;
    }

    // Host side.
    void set_nonsocket_migration(bool nonsocket) { m_nonsocket = nonsocket; }
    // Adds a migratable part and returns its index; its package starts empty.
    int add_migratable_part(DEV_PART_ENUM part);
    DEV_PKG_INFO *edit_pkg_info_of(int k);
    void set_pin_mapping(int k, uint32_t pin, uint32_t migration_pin);
    void set_migration_chain(std::vector<DEV_PART_ENUM> chain) { m_chain = std::move(chain); }
    // Read-only views for dumps.
    const std::map<std::pair<int, uint32_t>, uint32_t> &get_pin_mappings() const
    {
        return m_mappings;
    }

private:
    struct PART
    {
        DEV_PART_ENUM part = 0;
        std::unique_ptr<DEV_PKG_INFO> package;
    };
    bool m_nonsocket = false;
    std::vector<PART> m_parts;
    std::map<std::pair<int, uint32_t>, uint32_t> m_mappings;
    std::vector<DEV_PART_ENUM> m_chain;
};
