// Internal errors of panelworks: always on, never compiled out. The
// stringified condition is the text the message service reports.
#pragma once

#include "host/msg.h"

#define RPT_ASSERT(cond)                                                                           \
    do                                                                                             \
    {                                                                                              \
        if (!(cond))                                                                               \
            MSG_INTERNAL_ERROR::report(#cond, "RPT", __FILE__, __LINE__);                          \
    } while (0)

#define RPT_INTERNAL_ERROR(text) MSG_INTERNAL_ERROR::report(text, "RPT", __FILE__, __LINE__)
