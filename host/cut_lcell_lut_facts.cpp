// Logic-cell facts the compiler utilities report for the resource guides:
// the number of LUT inputs a combinational cell uses and whether it is in
// arithmetic mode. Both come from the atom's facts.
#include "host/cut.h"

int CUT_LCELL_UTIL::get_num_lut_inputs(const CDB_ATOM_NODE *atom)
{
    return atom ? static_cast<int>(atom->get_fact("num_lut_inputs")) : 0;
}

bool CUT_LCELL_UTIL::atom_is_arithmetic_mode_lcell(const CDB_ATOM_NODE *atom)
{
    return atom && atom->get_fact("arithmetic_mode_lcell") != 0;
}
