// The transceiver cluster utility: the atoms that form one transceiver
// cluster, found from the cluster's start atom and the cluster kind (7
// receiver, 8 transmitter, 4 to 6 the PLL kinds). The clusters are data the
// design lists (DESIGN_BUILDER::hssi_cluster), each member in the utility's order.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CDB_ATOM_NETLIST;
class CDB_ATOM_NODE;
typedef int DEV_FAMILY_ENUM;
typedef int DEV_ELEMENT_ENUM;

class CUT_HSSI_CLUSTER
{
public:
    // The member atoms, in the utility's order.
    const std::vector<CDB_ATOM_NODE *> &get_atoms() const { return m_atoms; }
    // The first member that implements the element kind, or null.
    CDB_ATOM_NODE *find_atom(DEV_ELEMENT_ENUM element) const;

    // Host side.
    void add_atom(CDB_ATOM_NODE *atom) { m_atoms.push_back(atom); }

private:
    std::vector<CDB_ATOM_NODE *> m_atoms;
};

// The design's clusters by (cluster kind, start atom id).
typedef std::map<std::pair<int, uint32_t>, CUT_HSSI_CLUSTER> HOST_HSSI_CLUSTERS;

class CUT_HSSI_NETLIST_UTIL
{
public:
    // A utility over the netlist's clusters, the caller's until destroy.
    static CUT_HSSI_NETLIST_UTIL *create(const CDB_ATOM_NETLIST *netlist,
                                         DEV_FAMILY_ENUM base_family,
                                         DEV_FAMILY_ENUM internal_family);
    static void destroy(CUT_HSSI_NETLIST_UTIL *util);

    // The cluster of that kind the atom starts, or null.
    const CUT_HSSI_CLUSTER *get_cluster(int kind, const CDB_ATOM_NODE *start_atom);
    // One debug line (module "CUT") on the cluster asked for last.
    void dump_debug(const char *label) const;

private:
    CUT_HSSI_NETLIST_UTIL(const CDB_ATOM_NETLIST *netlist, DEV_FAMILY_ENUM base_family,
                          DEV_FAMILY_ENUM internal_family)
        : m_netlist(netlist), m_base_family(base_family), m_internal_family(internal_family)
    {
    }

    const CDB_ATOM_NETLIST *m_netlist;
    DEV_FAMILY_ENUM m_base_family;
    DEV_FAMILY_ENUM m_internal_family;
    // The last request: kind, start atom id, cluster found (null: none).
    int m_last_kind = 0;
    uint32_t m_last_start = 0;
    bool m_asked = false;
    const CUT_HSSI_CLUSTER *m_last_cluster = nullptr;
};
