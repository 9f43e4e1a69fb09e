/*
 * Tells from a fact on an output term's atom whether that output is a global clock. Callers reach
 * the one shared object through get_instance, which looks at the design's counts on each call.
 */
#include "host/ztk_pr_utility.h"

#include "host/host_model.h"

const char *const ZTK_PR_UTILITY_AVAILABLE_COUNT = "pr_utility_available";

ZTK_PR_UTILITY *ZTK_PR_UTILITY::get_instance(bool)
{
    static ZTK_PR_UTILITY s_instance;
    const auto &counts = host_model().utility_counts;
    const auto it = counts.find(ZTK_PR_UTILITY_AVAILABLE_COUNT);
    // Only an explicit 0 takes the utility away.
    if (it != counts.end() && it->second == 0)
        return nullptr;
    return &s_instance;
}

bool ZTK_PR_UTILITY::is_global_clock_output(const CDB_ATOM_OTERM *oterm) const
{
    if (!oterm || !oterm->get_my_node())
        return false;
    return oterm->get_my_node()->get_fact(
               global_clock_output_fact_name(oterm->get_port_type(), oterm->get_index())) != 0;
}

std::string ZTK_PR_UTILITY::global_clock_output_fact_name(DB_OUTPUT_PORT_TYPE port, int index)
{
    // Port type 3 with index 1 gives "pr_global_clock_output.3.1".
    return "pr_global_clock_output." + std::to_string(port) + "." + std::to_string(index);
}
