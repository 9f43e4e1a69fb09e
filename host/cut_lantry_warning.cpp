// The compiler utilities' Lantry migration warning: the host records each
// call (with both part texts) among the utility calls, so callers' use can
// be observed, and writes the warning as one line on the message channel.
#include "host/cut.h"

#include "host/cut_placement.h"
#include "host/msg.h"

void CUT_RPT_UTILITY::cut_rpt_generate_lantry_warning(const std::string &fpga_part,
                                                      const std::string &lantry_part)
{
    const std::string call = "cut_rpt_generate_lantry_warning " + fpga_part + " " + lantry_part;
    host_record_utility_call(call.c_str());
    msg_local_debug("CUT", 1,
                    "Warning: compile the Lantry companion revision for part %s to confirm the "
                    "migration from part %s",
                    lantry_part.c_str(), fpga_part.c_str());
}
