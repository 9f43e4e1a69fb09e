// Compiler utilities that read the placement: atom locations and the
// logic-element packing counts. Counts come from the design; each call is
// recorded in the host model so that callers' use can be observed.
#pragma once

#include <cstdint>
#include <vector>

#include "host/cdb.h"

class CMP_FACADE;
class CDB_ATOM_NODE;

class CUT_RPT_ATOM_LOCATIONS
{
public:
    explicit CUT_RPT_ATOM_LOCATIONS(const CDB_ATOM_NETLIST *netlist) : m_netlist(netlist) {}
    void get_locations_from_placed_netlist();
    void get_locations_from_clustered_netlist();
    void generate_fake_locations_for_estimation(bool flag);
    bool did_clustering_store_block_locations() const;
    bool did_locations_come_from_pre_checker() const;

private:
    const CDB_ATOM_NETLIST *m_netlist;
};

// The ALE and LAB counts of the placed design. Every getter reads the
// design's count of that name (0 when the design gives none).
class CUT_RPT_ALE_COUNT
{
public:
    void update_ale_counts_from_placement(const CDB_ATOM_NETLIST *netlist,
                                          const CUT_RPT_ATOM_LOCATIONS *locations,
                                          DEV_FAMILY_ENUM family, const CMP_FACADE *facade,
                                          const std::vector<std::vector<CDB_ATOM_NODE *> *> *labs,
                                          bool flag);
    int get_ale_count() const;
    int get_packed_ale_count() const;
    int get_total_used_alut_count() const;
    int get_half_ale_count() const;
    int get_comb_only_half_ale_count() const;
    int get_reg_only_half_ale_count() const;
    int get_comb_with_reg_half_ale_count() const;
    int get_logic_lab_count() const;
    int get_memory_lab_count() const;
    // The registers of the ALM families by type.
    int get_primary_register_count() const;
    int get_secondary_register_count() const;
};

// Host side: a count the utilities report for the design.
int64_t host_utility_count(const char *name, int64_t default_value = 0);
// The atom of the chip's netlist whose id an atom's fact holds; null when the
// fact is absent or names no atom.
CDB_ATOM_NODE *host_linked_atom(const CDB_ATOM_NODE *atom, const char *fact);
void host_record_utility_call(const char *call);
