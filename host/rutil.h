// RAM estimation utilities: the estimator of the RAM blocks that the RAM atoms
// of a design not yet placed will need. Made by the RAM panels, kept and
// deleted by the collector. Its answers are design counts and atom facts.
#pragma once

#include <string>

#include "host/cdb.h"

class CDB_ATOM_NETLIST;
class CDB_RAM_SLICE_INFO;
class DEV_BASIC_INFO;

class RUTIL_RAM_ESTIMATOR
{
public:
    RUTIL_RAM_ESTIMATOR(const DEV_BASIC_INFO *basic_info, const CDB_ATOM_NETLIST *netlist,
                        const std::string &revision_name, bool flag);
    ~RUTIL_RAM_ESTIMATOR();
    RUTIL_RAM_ESTIMATOR(const RUTIL_RAM_ESTIMATOR &) = delete;
    RUTIL_RAM_ESTIMATOR &operator=(const RUTIL_RAM_ESTIMATOR &) = delete;

    // The design count "ram_estimator.family.<family>" is not 0.
    static bool works_on_this_family(DEV_FAMILY_ENUM family);
    // Whether the set-up succeeded: the design count "ram_estimator.set_up"
    // (default 1) is not 0. Afterwards the estimator is initialised as the
    // count "ram_estimator.initialized" says (default: the set-up result).
    bool set_up_rutil_estimator();
    bool is_initialized() const { return m_initialized; }
    // The three block counts of an unplaced slice: the facts "ram_estimator_eab_count.0"
    // to ".2" of the slice's atom, 0 when absent. False when the atom has none
    // of them (the counts are then 0).
    bool get_eab_count(const CDB_RAM_SLICE_INFO *slice, const CDB_ATOM_NODE *atom,
                       unsigned &count0, unsigned &count1, unsigned &count2) const;
    // The design's estimated block counts: the design counts
    // "ram_estimator.memory_blocks.<element>" for 259, 260 and 261, 0 when not
    // given (host/cut_rpt_utility_counts.cpp).
    void get_memory_block_counts(int &m1, int &m2, int &m3) const;

    const DEV_BASIC_INFO *get_basic_info() const { return m_basic_info; }
    const CDB_ATOM_NETLIST *get_netlist() const { return m_netlist; }
    const std::string &get_revision_name() const { return m_revision_name; }
    bool get_flag() const { return m_flag; }

    // Host side: estimators made and not yet deleted, and set-ups run.
    static int get_live_count();
    static int get_set_up_count();

private:
    const DEV_BASIC_INFO *m_basic_info;
    const CDB_ATOM_NETLIST *m_netlist;
    std::string m_revision_name;
    bool m_flag;
    bool m_initialized = false;
};
