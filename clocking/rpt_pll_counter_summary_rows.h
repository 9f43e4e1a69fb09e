// The rows of the PLL and counter summary (panel 79) as a walk over the
// netlist: the panel builds its table from it, and the design loader checks
// with the same walk that every value the panel shows can be read.
#pragma once

#include <functional>
#include <string>

#include "host/cdb.h"

class RPT_PLL_COUNTER_SUMMARY_ROWS
{
  public:
    // Writes a row's value into a fresh, empty text.
    typedef std::function<void(std::string &)> VALUE;

    virtual ~RPT_PLL_COUNTER_SUMMARY_ROWS() = default;
    // One row: its label and, for a value read of an atom, that atom and the
    // operation that writes the value (none: the value stays empty).
    virtual void add(const std::string &label, const CDB_ATOM_NODE *atom, const VALUE &value) = 0;
};

// The rows of every fractional PLL, IOPLL and CMU fPLL of the netlist, in
// node-list order, after the table's empty first row.
void rpt_walk_pll_and_counter_summary(const CDB_ATOM_NETLIST &netlist,
                                      RPT_PLL_COUNTER_SUMMARY_ROWS &rows);
