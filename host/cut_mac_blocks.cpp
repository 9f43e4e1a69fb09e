// The DSP block count of a list of DSP outputs: how many multiplier-
// accumulator blocks they occupy once packed, from each output's fact.
#include "host/cut_rpt_utility_counts.h"

#include <algorithm>

int CUT_MAC_UTIL::get_num_mac_blocks_needed_for_list_of_slices(
    const std::vector<const CDB_ATOM_NODE *> &mac_outs, int *blocks)
{
    int64_t needed = 0;
    for (const CDB_ATOM_NODE *mac_out : mac_outs)
        if (mac_out)
            needed += std::max<int64_t>(0, mac_out->get_fact("mac_blocks_needed", 1));
    const int result = static_cast<int>(std::min<int64_t>(needed, INT32_MAX));
    if (blocks)
        *blocks = result;
    return result;
}
