// Column choice of the reverse Device Resource Guides: the equivalence of
// FPGA parts, the five column lists and the enabled migration targets.
#include "migration/rpt_reverse_drg_targets.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "host/dev_migration.h"
#include "host/services.h"

namespace
{
// Entry `index` taken out of a column list, the others keeping their order.
template <typename LIST> void erase_entry(LIST &list, size_t index)
{
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}
} // namespace

bool reverse_drg_parts_are_equivalent(DEV_PART_ENUM first, DEV_PART_ENUM second)
{
    // Building the manager as a local suffices because the function only reads from it. The
    // comparisons are joined with &&, so the later lookups are skipped at the first property that
    // differs.
    const DEV_PART_MANAGER part_manager;
    return part_manager.get_family_of(first) == part_manager.get_family_of(second) &&
           part_manager.get_device_of(first) == part_manager.get_device_of(second) &&
           part_manager.get_pkg_of(first) == part_manager.get_pkg_of(second) &&
           part_manager.get_temperature_grade_of(first) ==
               part_manager.get_temperature_grade_of(second);
}

bool can_add_reverse_drg_part(DEV_PART_ENUM part, bool replace,
                              std::vector<DEV_PART_ENUM> &rev_drg_parts_to_display,
                              std::vector<RPT_DRG_COLOR> &migr_status_color_vec,
                              std::vector<uint32_t> &migr_constraint_vec,
                              std::vector<bool> &pkg_migration_legal_and_enabled_vec,
                              std::vector<uint32_t> &migr_level_vec)
{
    // The first match ends the search. That covers the whole list as long as a part is appended
    // only after this check has accepted it, since at most one equivalent entry can then be
    // listed.
    for (size_t k = 0; k < rev_drg_parts_to_display.size(); ++k)
    {
        if (!reverse_drg_parts_are_equivalent(rev_drg_parts_to_display[k], part))
            continue;
        if (!replace)
            return false;
        // The lists are kept in step by their users; an entry missing from a
        // shorter list is not there to remove.
        erase_entry(rev_drg_parts_to_display, k);
        // The part list has already shrunk here, so k is measured against each remaining list's
        // own length. With k = 2 and a color list of two entries, the colors stay as they are.
        if (k < migr_status_color_vec.size())
            erase_entry(migr_status_color_vec, k);
        if (k < migr_constraint_vec.size())
            erase_entry(migr_constraint_vec, k);
        if (k < pkg_migration_legal_and_enabled_vec.size())
            erase_entry(pkg_migration_legal_and_enabled_vec, k);
        if (k < migr_level_vec.size())
            erase_entry(migr_level_vec, k);
        return true;
    }
    return true;
}

void append_reverse_drg_part(DEV_PART_ENUM part, bool enabled,
                             std::vector<DEV_PART_ENUM> &rev_drg_parts_to_display,
                             std::vector<RPT_DRG_COLOR> &migr_status_color_vec,
                             std::vector<uint32_t> &migr_constraint_vec,
                             std::vector<bool> &pkg_migration_legal_and_enabled_vec,
                             std::vector<uint32_t> &migr_level_vec)
{
    // All five lists grow by one entry, whatever `enabled` is. That keeps one index pointing at
    // the same part in each of them, which can_add_reverse_drg_part relies on when it removes
    // entry k.
    rev_drg_parts_to_display.push_back(part);
    migr_status_color_vec.push_back(enabled ? DRG_CELL_GREEN : DRG_CELL_ORANGE);
    migr_constraint_vec.push_back(enabled ? MC_NO_CONSTRAINT : MC_PACKAGE);
    pkg_migration_legal_and_enabled_vec.push_back(enabled);
    migr_level_vec.push_back(enabled ? 0u : 1u);
}

bool reverse_drg_part_is_enabled(const DEV_MIGRATION_INFO &migr_info, DEV_PART_ENUM part)
{
    // With a count of zero the loop body does not run and the part counts as not enabled.
    const int count = migr_info.get_number_of_migratable_parts();
    for (int i = 0; i < count; ++i)
        if (migr_info.get_part_enum_of(i) == part)
            return true;
    return false;
}

bool get_reverse_drg_migration_path(DEV_PART_ENUM current_part, DEV_FAMILY_ENUM target_family,
                                    std::vector<DEV_PART_ENUM> &path)
{
    const DEV_PART_MANAGER part_manager;
    path.clear();
    // Only a negative result is a failure. A result of zero or more returns true even if the path
    // is empty, so callers must not read true as "has targets".
    if (part_manager.get_migration_path(current_part, path, true, {target_family}, 16, true) >= 0)
        return true;
    // Drops whatever the failed call may have put into the list, so that false goes with an empty
    // path.
    path.clear();
    rpt_debug_message("Migration path of part %s to family %d cannot be read; no reverse DRG",
                      dstr_get_user_string(DSTR_PART_DOMAIN, current_part).c_str(),
                      static_cast<int>(target_family));
    return false;
}

bool get_reverse_drg_family_parts(DEV_FAMILY_ENUM family, std::vector<DEV_PART_ENUM> &parts)
{
    const DEV_PART_MANAGER part_manager;
    // The filter selects the family by its text, so the enumeration value is translated first. The
    // debug line below uses the same text.
    const std::string family_text = dstr_get_user_string(DSTR_FAMILY_DOMAIN, family);
    parts.clear();
    if (part_manager.filter_part_list(parts, family_text, DEV_PART_MANAGER::FILTER_ANY,
                                      DEV_PART_MANAGER::FILTER_ANY, DEV_PART_MANAGER::FILTER_ANY,
                                      true, true) >= 0)
        return true;
    // As with the migration path, a failed query must not leave a partial list behind.
    parts.clear();
    rpt_debug_message("Part list of family %s cannot be read; no reverse DRG",
                      family_text.c_str());
    return false;
}

bool RPT_COLLECTOR::part_is_reverse_migration_target(DEV_PART_ENUM part) const
{
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    // A missing device and a device without migration information both end as a null pointer, so
    // the one assertion below covers both before the pointer is dereferenced.
    const DEV_MIGRATION_INFO *rev_migr_info = device ? device->get_migration_info() : nullptr;
    RPT_ASSERT(rev_migr_info != 0);
    return reverse_drg_part_is_enabled(*rev_migr_info, part);
}
