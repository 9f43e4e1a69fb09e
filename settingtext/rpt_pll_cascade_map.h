// The map from each source PLL to the PLLs cascaded from it, which the
// transceiver PLL tables build before their first row and the source and
// destination PLL columns read.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
class RPT_COLLECTOR;

// One source PLL and the PLLs cascaded from it, each once, in netlist order.
struct RPT_PLL_CASCADE
{
    CDB_ATOM_NODE *source = nullptr;
    std::vector<CDB_ATOM_NODE *> destinations;
};

// Keyed by the source's atom id, so the order is that of the ids.
typedef std::map<uint32_t, RPT_PLL_CASCADE> RPT_PLL_SOURCE_TO_DESTINATION_MAP;

// Fills the map from the collector's netlist: every transceiver PLL or PLL
// that is cascaded is added to the list of each of its sources. Internal
// errors "src_to_dest_map != 0", "src_pll != 0",
// "src_pll->is_hssi_pll() || src_pll->is_pll()".
void build_pll_source_to_destination_map(const RPT_COLLECTOR *collector,
                                         RPT_PLL_SOURCE_TO_DESTINATION_MAP *src_to_dest_map);
// The same from a netlist (none: nothing to visit), for the design loader's
// checks, which have the netlist but no collector.
void build_pll_source_to_destination_map(const CDB_ATOM_NETLIST *netlist,
                                         RPT_PLL_SOURCE_TO_DESTINATION_MAP *src_to_dest_map);
