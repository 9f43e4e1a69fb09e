// Texts of the unused-pin and dual-purpose-pin reservation modes, shared by
// the device options and dual-purpose pins tables.
#pragma once

#include <string>

#include "host/cdb.h"

// The text of a reservation mode, 0 to 7; any other value is the internal
// error "Unknown programming mode".
std::string get_reserved_mode_text(CDB_CHIP_DB_ENTRY::RESERVED_MODE mode);
