// The debug trace every collector writes to, and the boolean-option lookup
// with its fallback to the compile settings' subsection 21.
#pragma once

#include "host/hdb.h"
#include "host/msg.h"

#define RPT_PRINTF_LIKE(fmt_index, first_arg) HOST_PRINTF_LIKE(fmt_index, first_arg)

// Sends a printf-style message to the local debug channel, module "RPT", level 2.
void rpt_debug_message(const char *format, ...) RPT_PRINTF_LIKE(1, 2);

// The option set's own boolean option when it has one; otherwise that of its
// subsection 21, or null.
const HDB_BOOL_OPTION *find_section_bool_option(const HDB_SECTION *section,
                                                const HDB_OPTION_INTERFACE *options,
                                                ACF_VARIABLE_TYPE_ENUM option);
