// The Lantry I/O view of an atom: what the Lantry atom library tells about
// a pin beyond the common atom kinds. Its answers are the atom's facts.
#include "host/cdb.h"

const CDB_ATOM_LANTRY_IO *CDB_ATOM_NODE::dynamic_cast_to_CDB_ATOM_LANTRY_IO() const
{
    return is_lantry_io() && m_extras ? &m_extras->lantry_io : nullptr;
}

bool CDB_ATOM_LANTRY_IO::is_dqs() const { return m_node && m_node->get_fact("dqs") != 0; }
