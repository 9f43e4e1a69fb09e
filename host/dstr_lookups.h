// Device strings read backwards: the enumeration value a user text names.
// I/O standards are looked up among the design's texts of domain
// "io_standard" (the texts dstr_get_user_string gives), parts by part name.
#pragma once

#include <string>

#include "host/dev.h"

// Whether some I/O standard's user text equals the name, ignoring case.
bool dstr_exists_dev_io_standard_enum_by_string(const std::string &name);
// That standard (the smallest value when several share the text); 0 when none does.
DEV_IO_STANDARD_ENUM dstr_get_dev_io_standard_enum_by_string(const std::string &name);
// The same for current strengths, among the texts of domain "current_strength".
DEV_CURRENT_STRENGTH_ENUM dstr_get_dev_current_strength_enum_by_string(const std::string &name);

// Whether a known part has exactly that name; the part, or 0 when none has.
bool dstr_exists_dev_part_enum_by_string(const std::string &name);
DEV_PART_ENUM dstr_get_dev_part_enum_by_string(const std::string &name);
