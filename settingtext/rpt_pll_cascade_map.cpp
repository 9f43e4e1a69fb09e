#include "settingtext/rpt_pll_cascade_map.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cut_pll.h"

void build_pll_source_to_destination_map(const RPT_COLLECTOR *collector,
                                         RPT_PLL_SOURCE_TO_DESTINATION_MAP *src_to_dest_map)
{
    // A collector without a netlist has no PLLs to visit.
    build_pll_source_to_destination_map(collector ? collector->m_atom_netlist : nullptr,
                                        src_to_dest_map);
}

void build_pll_source_to_destination_map(const CDB_ATOM_NETLIST *netlist,
                                         RPT_PLL_SOURCE_TO_DESTINATION_MAP *src_to_dest_map)
{
    RPT_ASSERT(src_to_dest_map != 0);
    if (!netlist)
        return;

    std::vector<CDB_ATOM_NODE *> sources;
    for (CDB_ATOM_NODE *atom : netlist->get_node_list())
    {
        if (!atom->is_hssi_pll() && !atom->is_pll())
            continue;
        sources.clear();
        if (!CUT_PLL_UTIL::is_pll_cascaded(atom, sources))
            continue;
        for (CDB_ATOM_NODE *src_pll : sources)
        {
            RPT_ASSERT(src_pll != 0);
            RPT_ASSERT(src_pll->is_hssi_pll() || src_pll->is_pll());
            RPT_PLL_CASCADE &cascade = (*src_to_dest_map)[src_pll->get_id()];
            cascade.source = src_pll;
            // The atoms are visited once each, so a destination already in
            // the list is the last one: a source listed twice adds it once.
            if (cascade.destinations.empty() || cascade.destinations.back() != atom)
                cascade.destinations.push_back(atom);
        }
    }
}
