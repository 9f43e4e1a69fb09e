// The RAM utility's intrinsic-ROM test: a RAM atom the compiler made to hold
// a constant table of the device itself, read from the atom's facts.
#include "host/cut_ram_util.h"

bool CUT_RAM_UTIL::is_intrinsic_rom(const CDB_ATOM_NODE *atom)
{
    return atom != nullptr && atom->get_fact("ram_intrinsic_rom", 0) != 0;
}
