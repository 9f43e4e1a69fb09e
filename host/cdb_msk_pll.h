// A PLL seen as a PLL of the mask-level atom library
// (CDB_ATOM_NODE::dynamic_cast_to_CDB_ATOM_MSK_PLL): every atom of kind pll
// has the view, which answers from the PLL record of the compiler utilities
// (CUT_PLL_UTIL, host/cut_pll.h).
#pragma once

#include <cstdint>

class CDB_ATOM_NODE;

class CDB_ATOM_MSK_PLL
{
  public:
    explicit CDB_ATOM_MSK_PLL(const CDB_ATOM_NODE *node) : m_node(node) {}
    const CDB_ATOM_NODE *get_atom() const { return m_node; }
    // The real period in picoseconds of the output clock of that port type
    // and index: CUT_PLL_UTIL::get_real_output_clock_period, 0 when the
    // design gives none.
    int64_t get_real_output_clock_period(int port_type, int index) const;

  private:
    const CDB_ATOM_NODE *m_node;
};
