/*
 * Looks up transceiver clusters in the host model by kind and start atom id, and searches a
 * cluster's members by element type. A utility object comes from create and must go back through
 * destroy. In between, get_cluster stores each request and its result in the object, and
 * dump_debug reports from that stored state. The clusters themselves stay owned by the model.
 */
#include "host/cut_hssi_netlist.h"

#include "host/cdb.h"
#include "host/host_model.h"
#include "host/msg.h"

CDB_ATOM_NODE *CUT_HSSI_CLUSTER::find_atom(DEV_ELEMENT_ENUM element) const
{
    for (CDB_ATOM_NODE *atom : m_atoms)
        if (atom->get_element_type() == element)
            return atom;
    return nullptr;
}

CUT_HSSI_NETLIST_UTIL *CUT_HSSI_NETLIST_UTIL::create(const CDB_ATOM_NETLIST *netlist,
                                                     DEV_FAMILY_ENUM base_family,
                                                     DEV_FAMILY_ENUM internal_family)
{
    return new CUT_HSSI_NETLIST_UTIL(netlist, base_family, internal_family);
}

void CUT_HSSI_NETLIST_UTIL::destroy(CUT_HSSI_NETLIST_UTIL *util) { delete util; }

const CUT_HSSI_CLUSTER *CUT_HSSI_NETLIST_UTIL::get_cluster(int kind,
                                                           const CDB_ATOM_NODE *start_atom)
{
    m_asked = true;
    m_last_kind = kind;
    // A null start atom is remembered as id 0, which is what dump_debug then prints.
    m_last_start = start_atom ? start_atom->get_id() : 0;
    // Cleared before the lookup so that a miss cannot leave the previous request's cluster behind.
    m_last_cluster = nullptr;
    // The model holds the clusters of its one netlist.
    if (start_atom && m_netlist && m_netlist->find_atom(m_last_start) == start_atom)
    {
        const HOST_HSSI_CLUSTERS &clusters = host_model().hssi_clusters;
        auto it = clusters.find({kind, m_last_start});
        if (it != clusters.end())
            m_last_cluster = &it->second;
    }
    return m_last_cluster;
}

void CUT_HSSI_NETLIST_UTIL::dump_debug(const char *label) const
{
    if (!m_asked)
        msg_local_debug("CUT", 2, "%s: HSSI netlist utility of families %d/%d, no cluster asked",
                        label, m_base_family, m_internal_family);
    else if (!m_last_cluster)
        msg_local_debug("CUT", 2, "%s: no cluster of kind %d starts at atom %u", label,
                        m_last_kind, m_last_start);
    else
        msg_local_debug("CUT", 2, "%s: cluster of kind %d at atom %u has %zu atoms", label,
                        m_last_kind, m_last_start, m_last_cluster->get_atoms().size());
}
