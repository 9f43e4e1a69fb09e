// The project toolkit's partial-reconfiguration utility: whether a clock
// buffer's output is a global clock. The design gives the answer per output
// term as an atom fact, and whether the utility is there at all.
#pragma once

#include <string>

#include "host/cdb.h"

// The design count (HOST_MODEL::utility_counts) that takes the utility away
// when it is 0; the utility is there when the count is not given.
extern const char *const ZTK_PR_UTILITY_AVAILABLE_COUNT;

class ZTK_PR_UTILITY
{
public:
    // The process-wide utility, or null when the design has none; not owned
    // by the caller. The flag is passed on as the platform takes it.
    static ZTK_PR_UTILITY *get_instance(bool create);
    // The fact global_clock_output_fact_name (port, index) of the term's atom.
    bool is_global_clock_output(const CDB_ATOM_OTERM *oterm) const;

    // Host side: the atom fact that marks an output term as a global clock.
    static std::string global_clock_output_fact_name(DB_OUTPUT_PORT_TYPE port, int index);
};
