/*
 * Forwards trace messages to the host's message channel and looks up boolean options, trying the
 * caller's option set before the section.
 */
#include "collector/rpt_debug.h"

#include <cstdarg>

void rpt_debug_message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    msg_local_vdebug("RPT", 2, format, args);
    va_end(args);
}

const HDB_BOOL_OPTION *find_section_bool_option(const HDB_SECTION *section,
                                                const HDB_OPTION_INTERFACE *options,
                                                ACF_VARIABLE_TYPE_ENUM option)
{
    const HDB_BOOL_OPTION *found = HDB_BOOL_OPTION::get_bool_option(options, option);
    if (found)
        return found;
    // A null section skips the fallback, giving null just as a missing subsection does.
    const HDB_SECTION *subsection = section ? section->find_section(21) : nullptr;
    return subsection ? HDB_BOOL_OPTION::get_bool_option(subsection, option) : nullptr;
}
