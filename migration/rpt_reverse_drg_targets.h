// The FPGA parts a reverse Device Resource Guide shows as its columns: one
// column per family, device, package and temperature grade, kept in five
// lists that grow and shrink together, and whether migration to a part is
// enabled for the design's device.
#pragma once

#include <cstdint>
#include <vector>

#include "host/dev.h"
#include "migration/rpt_drg_common.h"

class DEV_MIGRATION_INFO;

// Whether two parts have the same family, device, package and temperature
// grade (speed grade and every other property ignored).
bool reverse_drg_parts_are_equivalent(DEV_PART_ENUM first, DEV_PART_ENUM second);

// Keeps the column lists free of equivalent parts. Looks for the first
// listed part equivalent to `part`: none listed gives true and changes
// nothing; one listed and `replace` false gives false and changes nothing;
// one listed at k and `replace` true removes entry k from all five lists
// (the others keep their order) and gives true. It never adds: after true
// the caller appends the part's entries (append_reverse_drg_part).
bool can_add_reverse_drg_part(DEV_PART_ENUM part, bool replace,
                              std::vector<DEV_PART_ENUM> &rev_drg_parts_to_display,
                              std::vector<RPT_DRG_COLOR> &migr_status_color_vec,
                              std::vector<uint32_t> &migr_constraint_vec,
                              std::vector<bool> &pkg_migration_legal_and_enabled_vec,
                              std::vector<uint32_t> &migr_level_vec);

// Appends a newly accepted part's initial entries: enabled for the current
// device gives DRG_CELL_GREEN, MC_NO_CONSTRAINT, true and level 0 (high);
// legal but not enabled gives DRG_CELL_ORANGE, MC_PACKAGE, false and 1 (medium).
void append_reverse_drg_part(DEV_PART_ENUM part, bool enabled,
                             std::vector<DEV_PART_ENUM> &rev_drg_parts_to_display,
                             std::vector<RPT_DRG_COLOR> &migr_status_color_vec,
                             std::vector<uint32_t> &migr_constraint_vec,
                             std::vector<bool> &pkg_migration_legal_and_enabled_vec,
                             std::vector<uint32_t> &migr_level_vec);

// Whether the migration information lists the part among the parts that
// migration is enabled for (scanned from index 0, stopping at the first match).
bool reverse_drg_part_is_enabled(const DEV_MIGRATION_INFO &migr_info, DEV_PART_ENUM part);

// The parts the current part can migrate to within the target family, in
// the database's order, into `path` (made empty first). False, with a debug
// line and an empty path, when the part manager cannot answer: the guide
// then shows no panel rather than a part without migration targets.
bool get_reverse_drg_migration_path(DEV_PART_ENUM current_part, DEV_FAMILY_ENUM target_family,
                                    std::vector<DEV_PART_ENUM> &path);

// The parts of the family (by its user text, every other criterion "Any"),
// in the database's order, into `parts` (made empty first). False, with a
// debug line and an empty list, when the part manager cannot answer.
bool get_reverse_drg_family_parts(DEV_FAMILY_ENUM family, std::vector<DEV_PART_ENUM> &parts);

// RPT_COLLECTOR::part_is_reverse_migration_target (declared with the other
// collector members) reads the current device's migration information;
// without it, internal error "rev_migr_info != 0".
