// Panel 64, the TCO load table: the default output load and termination of
// every I/O standard of the device. The built-in loads and the termination
// texts by standard are shared here for the tests.
#pragma once

#include <cstdint>
#include <string>

#include "host/dev.h"

// The built-in default output load of the standard in pF; 0 for a standard
// the table does not know.
int32_t get_default_load_of_io_standard(DEV_IO_STANDARD_ENUM io_standard);

// The default termination of the standard as a report text: a value, a blank
// and a kind ("25 Ohm (Parallel)"), two of them joined by RDB_RAM_COMMA_SPACE,
// a reference to another standard, or RDB_TCO_NOT_AVAILABLE. The family is
// the internal family; with family trait 102 the 25 Ohm parallel termination
// of the standards 15, 16, 18 and 19 is not available.
void get_termination_text(DEV_IO_STANDARD_ENUM io_standard, DEV_FAMILY_ENUM family,
                          std::string &text);
