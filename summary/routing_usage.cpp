// The routing usage summary: for every routing resource kind of the device,
// how many elements the routed design uses of how many exist, plus the direct
// links into LAB lines and one row recounted from the placement.
#include "summary/routing_usage.h"

#include <memory>
#include <set>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_usage.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/dev.h"
#include "host/rdb.h"
#include "host/rdb_text.h"

namespace
{
// The row recounted from the placement, and what it counts.
constexpr DEV_ELEMENT_ENUM RECOUNTED_ROUTING_ELEMENT = 300;
// The recount looks for atoms of the driver kind feeding this input of an atom of the driven kind,
// and reads the attribute on the driven atom, not on the driver.
constexpr DEV_ELEMENT_ENUM PLACED_DRIVER_ELEMENT = 50;
constexpr DEV_ELEMENT_ENUM DRIVEN_ELEMENT = 66;
constexpr DB_INPUT_PORT_TYPE DRIVEN_PORT = 33;
constexpr CGA_BOOL_DATA_ENUM DRIVEN_ATTRIBUTE = 36;
constexpr int DRIVER_BLOCK_TYPE = 31;
// The routing graph the network values index.
constexpr int ROUTING_GRAPH_TYPE = 0;
// The kind of an element the die does not know.
constexpr int UNKNOWN_KIND = -1;

// Every kind used as an index into resource_counts comes from here. A missing element and a kind
// outside 0 to DEV_ELEMENT_MAX - 1 both become UNKNOWN_KIND, so callers need one test before
// indexing. A kind equal to DEV_ELEMENT_MAX, for example, is already one past the last counter and
// gives -1.
int route_element_kind(const DMSK_ROUTE_INFO *route_info, uint32_t global_id)
{
    const DMSK_ROUTE_ELEMENT *element = route_info->get_route_element(global_id);
    if (!element)
        return UNKNOWN_KIND;
    const int kind = element->get_element_enum();
    return kind >= 0 && kind < DEV_ELEMENT_MAX ? kind : UNKNOWN_KIND;
}

// The netlist walk applies this test to a node and again to its driver, so a link is tracked only
// when both ends are used. The network walk relies on is_free instead.
bool is_used_routing_element(const CDB_RE_NODE *node)
{
    return node->get_global_id() != DEV_ILLEGAL_GLOBAL_ID && node->is_pass_through();
}

void count_tracked_connection(std::vector<uint32_t> &tracked_conn_counts,
                              const std::vector<RPT_TRACKED_CONNECTION> &tracked,
                              int driver_kind, int driven_kind)
{
    // The position in tracked is also the position in tracked_conn_counts, which is why
    // check_counters insists on equal sizes. The search stops at the first match, so one link
    // never raises two counters.
    for (size_t i = 0; i < tracked.size(); ++i)
    {
        if (tracked[i].first == driver_kind && tracked[i].second == driven_kind)
        {
            ++tracked_conn_counts[i];
            return;
        }
    }
}

void check_counters(const std::vector<uint32_t> &resource_counts,
                    const std::vector<uint32_t> &tracked_conn_counts,
                    const std::vector<RPT_TRACKED_CONNECTION> &tracked_connections)
{
    // These sizes are what make the unchecked indexing in both counting functions valid. The
    // functions only add to the counters, so the caller zeroes them once and may then pass them
    // through several calls.
    RPT_ASSERT(resource_counts.size() == static_cast<size_t>(DEV_ELEMENT_MAX));
    RPT_ASSERT(tracked_conn_counts.size() == tracked_connections.size());
}

// "es" after a name ending in "s" or "x", else "s".
std::string plural_label(const std::string &name)
{
    // The empty test has to come first because back() on an empty string is undefined. "mux"
    // becomes "muxes", "line" becomes "lines".
    const bool sibilant = !name.empty() && (name.back() == 's' || name.back() == 'x');
    return name + (sibilant ? "es" : "s");
}

// Brings a counter to the signed type of the totals it is printed beside. Values up to 2147483647
// pass unchanged.
int32_t as_count(uint32_t count)
{
    return static_cast<int32_t>(count);
}
} // namespace

void count_routing_elements_in_netlist(
    std::vector<uint32_t> &resource_counts, std::vector<uint32_t> &tracked_conn_counts,
    const std::vector<RPT_TRACKED_CONNECTION> &tracked_connections,
    const CDB_RE_NETLIST *re_netlist, const DMSK_ROUTE_INFO *dmsk_route_info)
{
    check_counters(resource_counts, tracked_conn_counts, tracked_connections);
    RPT_ASSERT(re_netlist != 0);
    RPT_ASSERT(dmsk_route_info != 0);
    for (auto node_i = re_netlist->begin_node(); node_i != re_netlist->end_node(); ++node_i)
    {
        const CDB_RE_NODE *node = *node_i;
        if (!node || !is_used_routing_element(node))
            continue;
        const int kind = route_element_kind(dmsk_route_info, node->get_global_id());
        // This must stay ahead of the increment: -1 converted to size_t would index far beyond the
        // vector.
        if (kind == UNKNOWN_KIND)
            continue;
        // The node is counted before its driver is examined, so an element with no driver, or with
        // one that is not used, still appears in the usage.
        ++resource_counts[static_cast<size_t>(kind)];
        if (tracked_connections.empty())
            continue;
        // Links are found from the driven end through the node's single source. A node therefore
        // adds at most one link, while a driver feeding three tracked nodes adds three.
        const CDB_RE_OBJECT *source = node->get_source();
        const CDB_RE_NODE *driver = source ? source->get_my_node() : nullptr;
        if (!driver || !is_used_routing_element(driver))
            continue;
        const int driver_kind = route_element_kind(dmsk_route_info, driver->get_global_id());
        if (driver_kind != UNKNOWN_KIND)
            count_tracked_connection(tracked_conn_counts, tracked_connections,
                                     driver_kind, kind);
    }
}

void count_routing_elements_in_network(
    std::vector<uint32_t> &resource_counts, std::vector<uint32_t> &tracked_conn_counts,
    const std::vector<RPT_TRACKED_CONNECTION> &tracked_connections,
    const ZGL::FOREST<int, int> *re_network, const DMSK_ROUTE_INFO *dmsk_route_info)
{
    check_counters(resource_counts, tracked_conn_counts, tracked_connections);
    RPT_ASSERT(re_network != 0);
    RPT_ASSERT(dmsk_route_info != 0);
    // A slot holds an index into the routing graph, not a global id, so it takes two lookups to
    // get from slot to kind. The lambda is used for a slot and for its parent.
    auto slot_kind = [&](int slot) {
        return route_element_kind(dmsk_route_info,
                                  dmsk_route_info->get_global_id(ROUTING_GRAPH_TYPE,
                                                                 re_network->get_value(slot)));
    };
    for (int slot = 0; slot < re_network->get_num_slots(); ++slot)
    {
        // The free test precedes slot_kind so that the value of an unoccupied slot is never looked
        // up.
        if (re_network->is_free(slot))
            continue;
        const int kind = slot_kind(slot);
        if (kind == UNKNOWN_KIND)
            continue;
        ++resource_counts[static_cast<size_t>(kind)];
        const int parent = re_network->get_parent(slot);
        // A parent slot that is free or out of range drives nothing.
        if (tracked_connections.empty() || parent < 0 || re_network->is_free(parent))
            continue;
        // If slot 5 is a LAB line, its parent slot 2 is a LEB and that pair is tracked, slot 5
        // adds one to the pair's counter. Slot 2 gets its own resource count when the loop visits
        // it.
        const int driver_kind = slot_kind(parent);
        if (driver_kind != UNKNOWN_KIND)
            count_tracked_connection(tracked_conn_counts, tracked_connections,
                                     driver_kind, kind);
    }
}

void update_routing_usage_row_from_placement(RDB_TABLE_OBJECT *table, const DEV_DEVICE *dev_device,
                                             const CDB_ATOM_NETLIST *atom_netlist)
{
    RPT_ASSERT(table != 0 && dev_device != 0 && atom_netlist != 0);
    // The row is found by its label text, so it must already be in the table when this runs, and
    // the label built here has to agree with the one written there.
    RDB_ROW *row = table->find_row(get_device_element_name(RECOUNTED_ROUTING_ELEMENT) + "s");
    if (!row || row->empty())
        return;

    // Stays 0 when the die has no DMSK view. The cell is rewritten even then, with the driver
    // count set against 0.
    int32_t available = 0;
    DEV_DIE_INFO *die_info = dev_device->get_die_info();
    DMSK_DIE_INFO *dmsk_die_info = die_info ? die_info->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    if (dmsk_die_info)
    {
        const DMSK_PLACE_INFO *place_info = dmsk_die_info->get_place_info();
        const int places = place_info->get_num_element(PLACED_DRIVER_ELEMENT);
        for (int i = 0; i < places; ++i)
        {
            const uint32_t global_id = place_info->get_global_id(PLACED_DRIVER_ELEMENT, i);
            // A place must be enabled and also have a block of the right type. Of 10 places with 2
            // disabled and 1 enabled place of another block type, 7 are available.
            if (!die_info->is_global_id_enabled(global_id))
                continue;
            const DMSK_PLACE_BLOCK *block = place_info->get_place_block(global_id);
            if (block && block->get_block_type()->get_phys_impl_enum() == DRIVER_BLOCK_TYPE)
                ++available;
        }
    }

    // A set of atom ids, because one driver may feed several driven atoms and must count once:
    // sources 4, 4 and 9 give 2.
    std::set<uint32_t> drivers;
    const CGA_INTERFACE *cga = cga_current_interface();
    for (auto atom_i = atom_netlist->begin_node_list(); atom_i != atom_netlist->end_node_list();
         ++atom_i)
    {
        const CDB_ATOM_NODE *atom = *atom_i;
        if (!atom || atom->get_element_type() != DRIVEN_ELEMENT)
            continue;
        bool value = false;
        // The value counts only if the read succeeds. Without a CGA interface every atom is
        // skipped and the used count is 0.
        if (!cga || !cga->get_bool_data(atom, DRIVEN_ATTRIBUTE, value) || !value)
            continue;
        // Any missing link between the input port and the driving atom leaves driver null, and the
        // atom then adds nothing.
        const CDB_ATOM_ITERM *iterm = atom->get_any_input_term_at_type(DRIVEN_PORT);
        const CDB_ATOM_OTERM *source = iterm ? iterm->get_source() : nullptr;
        const CDB_ATOM_NODE *driver = source ? source->get_my_node() : nullptr;
        if (driver && driver->get_element_type() == PLACED_DRIVER_ELEMENT)
            drivers.insert(driver->get_id());
    }
    // The last cell of the two-column row holds the usage, so this replaces the figure counted
    // from the routing and leaves the label alone.
    row->back()->set_string_element_data(
        format_value_with_detail(static_cast<int32_t>(drivers.size()), available));
}

// Chooses the links to track, counts used elements, writes one row per routing kind and per
// tracked link, then corrects one row from the placement and sorts. A null result means there is
// no table; otherwise the caller receives the released pointer.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_routing_usage_summary_table()
{
    if (!m_cdb_chip || !m_cdb_chip->has_routing_information())
        return nullptr;
    // Without a device or its die's routing view there is nothing to count against.
    const DEV_BASIC_INFO *basic_info = m_dev_device ? m_dev_device->get_basic_info() : nullptr;
    DEV_DIE_INFO *die_info = m_dev_device ? m_dev_device->get_die_info() : nullptr;
    DMSK_DIE_INFO *dmsk_die_info = die_info ? die_info->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
    if (!basic_info || !dmsk_die_info)
        return nullptr;

    const DEV_ELEMENT_DESC *leb_desc = basic_info->get_element_by_enum(DEV_ELEMENT_LEB);
    const DEV_ELEMENT_DESC *lab_re_desc = basic_info->get_element_by_enum(DEV_ELEMENT_LAB_RE);
    const DEV_ELEMENT_DESC *lab_line_desc = basic_info->get_element_by_enum(DEV_ELEMENT_LAB_LINE);
    std::vector<RPT_TRACKED_CONNECTION> tracked_connections;
    // A description with a total below 1 is treated like a missing one, so the link is tracked
    // only if the device really has such drivers.
    if (leb_desc && leb_desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) >= 1)
        tracked_connections.emplace_back(DEV_ELEMENT_LEB, DEV_ELEMENT_LAB_LINE);
    if (lab_re_desc && lab_re_desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT) >= 1)
    {
        // At most one pair may be tracked: a single label and a single available count are pushed
        // below, yet the row loop near the end reads one of each per pair.
        if (!tracked_connections.empty())
            RPT_INTERNAL_ERROR("Not expecting LEB & LAB_RE to exist simultaneously");
        tracked_connections.emplace_back(DEV_ELEMENT_LAB_RE, DEV_ELEMENT_LAB_LINE);
    }
    std::vector<std::string> tracked_conn_labels;
    std::vector<int32_t> tracked_conn_available;
    if (!tracked_connections.empty())
    {
        RPT_ASSERT(lab_line_desc != 0);
        RPT_ASSERT(lab_line_desc->get_int_data( DEV_ELEMENT_DESC_INT_TOTAL_COUNT ) >= 1);
        tracked_conn_labels.push_back(std::string(RDB_DIRECT_LINK) + "s");
        // Each link ends on a LAB line and a line has one source, so the number of LAB lines is
        // the upper limit for direct links.
        tracked_conn_available.push_back(
            lab_line_desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT));
    }

    const DMSK_ROUTE_INFO *route_info = dmsk_die_info->get_route_info();
    std::vector<uint32_t> resource_counts(static_cast<size_t>(DEV_ELEMENT_MAX), 0);
    std::vector<uint32_t> tracked_conn_counts(tracked_connections.size(), 0);
    const CDB_RE_NETLIST *re_netlist = m_cdb_chip->get_re_netlist();
    // The counts come from the netlist or from the networks, never both, which would count the
    // same routing twice. The three networks add into the same counters, and a null one trips the
    // assertion in the counting function.
    if (re_netlist && re_netlist->has_nodes())
    {
        count_routing_elements_in_netlist(resource_counts, tracked_conn_counts,
                                          tracked_connections, re_netlist, route_info);
    }
    else
    {
        for (const ZGL::FOREST<int, int> *network :
             {m_cdb_chip->get_blc_re_network(), m_cdb_chip->get_crf_re_network(),
              m_cdb_chip->get_fcd_re_network()})
            count_routing_elements_in_network(resource_counts, tracked_conn_counts,
                                              tracked_connections, network, route_info);
    }

    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_ROUTING_USAGE_SUMMARY_TABLE_NAME));
    table->add_string_row(RDB_TBLHDR_ROUTING_RESOURCE_TYPE, RDB_USAGE, RDB_ROW_END);
    for (DEV_ELEMENT_ENUM element : basic_info->get_element_enums())
    {
        const DEV_ELEMENT_DESC *desc = basic_info->get_element_by_enum(element);
        // Each validity check comes before the matching read, so the flag is read only from
        // descriptions that carry it. A kind without a name has no label and gets no row.
        if (!desc || !desc->is_valid_bool_enum(DEV_ELEMENT_DESC_BOOL_IS_ROUTING) ||
            !desc->get_bool_data(DEV_ELEMENT_DESC_BOOL_IS_ROUTING) ||
            !desc->is_valid_string_enum(DEV_ELEMENT_DESC_STRING_NAME))
            continue;
        const int32_t total = desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
        // Kinds the device does not contain are left out, so each row written in this loop has a
        // total of at least 1.
        if (total < 1)
            continue;
        // The element comes from the device's own list, so its range is checked before indexing.
        // One outside the range is shown as 0 used.
        const uint32_t used = element >= 0 && element < DEV_ELEMENT_MAX
                                  ? resource_counts[static_cast<size_t>(element)]
                                  : 0;
        table->add_row(make_two_column_row(plural_label(get_device_element_name(element)),
                                           format_value_with_detail(as_count(used), total)));
    }
    for (size_t i = 0; i < tracked_connections.size(); ++i)
        table->add_row(make_two_column_row(
            tracked_conn_labels[i],
            format_value_with_detail(as_count(tracked_conn_counts[i]), tracked_conn_available[i])));

    // Runs once all rows exist, since it searches by label. It asserts that the atom netlist is
    // not null, so a chip with routing information also needs a netlist here.
    update_routing_usage_row_from_placement(table.get(), m_dev_device, m_atom_netlist);
    // Sorting comes last so that the direct link row is placed among the resource rows.
    sort_table_by_column(table.get(), RDB_TBLHDR_ROUTING_RESOURCE_TYPE);
    return table.release();
}
