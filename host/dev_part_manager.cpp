// The part manager's part properties and part lists: what the device
// database tells about parts other than the design's own, read from the
// parts' records. Lists come in database order (ascending part number).
#include "host/dev.h"

#include <algorithm>

#include "host/host_model.h"
#include "host/services.h"

namespace
{
bool family_listed(const std::vector<DEV_FAMILY_ENUM> &families, DEV_FAMILY_ENUM family)
{
    // An empty family list matches no family, so a caller that passes one gets an empty result.
    return std::find(families.begin(), families.end(), family) != families.end();
}

// The part's text of a criterion is made only when the criterion names one.
template <typename TEXT> bool criterion_matches(const std::string &criterion, TEXT &&text)
{
    // The text is built only after the wildcard test fails, which spares a lookup per part for
    // FILTER_ANY. Otherwise the match is exact, case included.
    return criterion == DEV_PART_MANAGER::FILTER_ANY || criterion == text();
}
// Whether some family of the database, described or given to a part, has
// that user text.
bool family_text_is_known(const std::string &text)
{
    // Both tables are searched because a part may carry a family that model.families does not
    // describe. filter_part_list uses the answer to tell an unknown family from a known one
    // without matching parts.
    const HOST_MODEL &model = host_model();
    for (const auto &family : model.families)
        if (dstr_get_user_string(DSTR_FAMILY_DOMAIN, family.first) == text)
            return true;
    for (const auto &part : model.parts)
        if (dstr_get_user_string(DSTR_FAMILY_DOMAIN, part.second.family) == text)
            return true;
    return false;
}
} // namespace

DEV_PACKAGE_ENUM DEV_PART_MANAGER::get_pkg_of(DEV_PART_ENUM part) const
{
    // The member pointer tells part_property which field of the part's record to read; the next
    // four getters work the same way.
    return part_property(part, &HOST_PART::package);
}

int DEV_PART_MANAGER::get_pin_count_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::pin_count);
}

int DEV_PART_MANAGER::get_io_count_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::io_count);
}

int DEV_PART_MANAGER::get_lcell_count_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::lcell_count);
}

DEV_TEMPERATURE_ENUM DEV_PART_MANAGER::get_temperature_grade_of(DEV_PART_ENUM part) const
{
    return part_property(part, &HOST_PART::temperature_grade);
}

int DEV_PART_MANAGER::get_device_resource_count_of(DEV_PART_ENUM part,
                                                   DEV_RESOURCE_ENUM resource) const
{
    const HOST_PART *entry = find_part(part);
    if (!entry)
        return 0;
    auto it = entry->resource_counts.find(resource);
    return it == entry->resource_counts.end() ? 0 : it->second;
}

bool DEV_PART_MANAGER::device_is_installed(DEV_DEVICE_ENUM device, DEV_PART_ENUM part) const
{
    const HOST_PART *entry = find_part(part);
    // A part asked for under a device other than its own counts as not installed, whatever its
    // record says.
    if (!entry || entry->device != device)
        return false;
    // An explicit setting wins, even when it is false. Without one, the part counts as installed
    // when the model holds a device description for it, which create_device also needs.
    if (entry->installed)
        return *entry->installed;
    return host_model().part_devices.count(part) != 0;
}

int DEV_PART_MANAGER::get_migration_path(DEV_PART_ENUM part, std::vector<DEV_PART_ENUM> &path, bool,
                                         const std::vector<DEV_FAMILY_ENUM> &families, int,
                                         bool) const
{
    // Clearing first means no old entries survive a failure. An unknown part then gives -1, while
    // a known part with no target in the listed families gives 0.
    path.clear();
    const HOST_PART *entry = find_part(part);
    if (!entry)
        return -1;
    for (DEV_PART_ENUM target : entry->migration_targets)
        if (family_listed(families, get_family_of(target)))
            path.push_back(target);
    return static_cast<int>(path.size());
}

int DEV_PART_MANAGER::get_nonmigratable_parts_within_migration_group(
    DEV_PART_ENUM part, std::vector<DEV_PART_ENUM> &parts, bool,
    const std::vector<DEV_FAMILY_ENUM> &families) const
{
    parts.clear();
    const HOST_PART *entry = find_part(part);
    // Unlike in get_migration_path, an unknown part gives 0 here, the same as a part without a
    // migration group.
    if (!entry || !entry->migration_group)
        return 0;
    // Collects the other parts of the group that are not targets of this part. If parts 1 to 4
    // form a group and part 1 has target 2, asking for part 1 lists 3 and 4 and returns 2,
    // provided their families are listed.
    for (const auto &other : host_model().parts)
        if (other.first != part && other.second.migration_group == entry->migration_group &&
            entry->migration_targets.count(other.first) == 0 &&
            family_listed(families, other.second.family))
            parts.push_back(other.first);
    return static_cast<int>(parts.size());
}

int DEV_PART_MANAGER::filter_part_list(std::vector<DEV_PART_ENUM> &parts, const std::string &family,
                                       const std::string &package, const std::string &pin_count,
                                       const std::string &speed_grade, bool, bool) const
{
    parts.clear();
    // Only the family is checked up front. An unknown package, pin count or speed grade simply
    // matches no part and gives 0, not -1.
    if (family != FILTER_ANY && !family_text_is_known(family))
        return -1;
    for (const auto &entry : host_model().parts)
    {
        const HOST_PART &part = entry.second;
        // A part must meet all four criteria. Numbers are compared as decimal text, so "484"
        // matches a pin count of 484 but "0484" does not.
        if (criterion_matches(family, [&]
                              { return dstr_get_user_string(DSTR_FAMILY_DOMAIN, part.family); }) &&
            criterion_matches(
                package, [&] { return dstr_get_user_string(DSTR_PACKAGE_DOMAIN, part.package); }) &&
            criterion_matches(pin_count, [&] { return std::to_string(part.pin_count); }) &&
            criterion_matches(speed_grade, [&] { return std::to_string(part.speed_grade); }))
            parts.push_back(entry.first);
    }
    return static_cast<int>(parts.size());
}
