// The BNLE cost table: how many BNLEs (the logic-element cost unit of the
// Brennic structured-ASIC families) one look-up-table function of at most six
// inputs costs, counted from the nodes of its reduced ordered BDD. Results
// are remembered per function so that a function met again, or met with its
// inputs in another order, is computed once. Also used by other compiler
// stages, outside any report run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "host/cdb_lutmask.h"

class BDD_QBDD_MGR;
class BDD_QBDD;

class RPT_LUTMASK_BNLE_COST_TABLE
{
  public:
    // Empty table; writes "bnle cost table size was %d" (0) to the debug channel.
    RPT_LUTMASK_BNLE_COST_TABLE();
    ~RPT_LUTMASK_BNLE_COST_TABLE();
    RPT_LUTMASK_BNLE_COST_TABLE(const RPT_LUTMASK_BNLE_COST_TABLE &) = delete;
    RPT_LUTMASK_BNLE_COST_TABLE &operator=(const RPT_LUTMASK_BNLE_COST_TABLE &) = delete;

    // The BNLE count (0 or more) of the function under the counting rule:
    // mux_per_bnle 1 puts one 2:1 multiplexer in a BNLE, 2 up to two chained
    // ones. Counts are remembered per (function, rule), so each rule gets its
    // own count. Internal errors: "num_inputs <= 6" for a mask of more than
    // six inputs (refused before any input is touched), "mux_per_bnle ==
    // 1 || mux_per_bnle == 2" for another rule.
    int get_bnle_count_estimate_from_lutmask(CDB_LUTMASK lutmask, int mux_per_bnle);

    // Number of remembered entries (for tests and the benchmark).
    size_t get_entry_count() const { return m_cost_map.size(); }

  private:
    // The count without the memo: the BDD of the mask after dropping inputs
    // it does not depend on (never below three), with its variables
    // reordered when asked (every order when exhaustive, else sifting).
    int estimate_bnle_count_from_lutmask_optimized(CDB_LUTMASK lutmask, bool reorder,
                                                   bool exhaustive, int mux_per_bnle);
    // The BDD of the mask over the given variables (input i is variable i).
    BDD_QBDD calc_lutmask_bdd(BDD_QBDD_MGR *mgr, CDB_LUTMASK lutmask,
                              std::vector<BDD_QBDD *> *variables);

    // Key: six-input truth table and counting rule.
    std::map<std::pair<uint64_t, int>, int32_t> m_cost_map;
};
