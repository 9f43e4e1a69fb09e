// The routing usage summary: used routing elements counted by element kind
// from the routing-element netlist or from the chip's routing networks, and
// the direct links tracked between a driver kind and a driven kind.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/zgl_forest.h"

class CDB_ATOM_NETLIST;
class CDB_RE_NETLIST;
class DEV_DEVICE;
class DMSK_ROUTE_INFO;
class RDB_TABLE_OBJECT;

// A tracked connection: (driver element, driven element).
typedef std::pair<int, int> RPT_TRACKED_CONNECTION;

// Adds each used routing node (a pass-through node with a global id) to the
// count of its kind, and to the counter of the first tracked connection from
// its driver's kind when the driver is a used routing node too. Nodes whose
// kind the die does not know are not counted. Internal errors
// "resource_counts.size() == static_cast<size_t>(DEV_ELEMENT_MAX)",
// "tracked_conn_counts.size() == tracked_connections.size()",
// "re_netlist != 0", "dmsk_route_info != 0".
void count_routing_elements_in_netlist(
    std::vector<uint32_t> &resource_counts, std::vector<uint32_t> &tracked_conn_counts,
    const std::vector<RPT_TRACKED_CONNECTION> &tracked_connections,
    const CDB_RE_NETLIST *re_netlist, const DMSK_ROUTE_INFO *dmsk_route_info);
// The same over the used slots of a routing network: every slot is a used
// element, its parent slot the driver. Internal error "re_network != 0" and
// the size and route-information checks above.
void count_routing_elements_in_network(
    std::vector<uint32_t> &resource_counts, std::vector<uint32_t> &tracked_conn_counts,
    const std::vector<RPT_TRACKED_CONNECTION> &tracked_connections,
    const ZGL::FOREST<int, int> *re_network, const DMSK_ROUTE_INFO *dmsk_route_info);
// Rewrites the usage cell of the row of element 300 from the placement:
// distinct element-50 atoms feeding port 33 of an element-66 atom with
// boolean attribute 36, of the enabled element-50 places of block type 31.
// No row: nothing. Internal error "table != 0 && dev_device != 0 && atom_netlist != 0".
void update_routing_usage_row_from_placement(RDB_TABLE_OBJECT *table, const DEV_DEVICE *dev_device,
                                             const CDB_ATOM_NETLIST *atom_netlist);
