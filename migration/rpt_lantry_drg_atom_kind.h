// The per-atom kind count both Lantry guides share: the forward guide's
// design record and the reverse guide's usage record count the same kinds
// into members of the same names. The walk counts RAM blocks, PLLs and pins
// its own way (count_ram, count_pll, count_pin).
#pragma once

#include "host/cdb.h"

// Counts the atom into the record when it is of one of the kinds below; an
// atom of no such kind is left alone.
template <typename WALK, typename USAGE>
void rpt_count_lantry_drg_atom_kind(WALK &walk, USAGE &usage, const CDB_ATOM_NODE *atom)
{
    if (atom->is_ram())
        walk.count_ram(atom);
    else if (atom->is_pll())
        walk.count_pll(atom);
    else if (atom->is_dll())
        ++usage.m_dlls;
    else if (atom->is_lvds_rx())
        ++usage.m_lvds_rx;
    else if (atom->is_lvds_tx())
        ++usage.m_lvds_tx;
    else if (atom->is_pin())
        walk.count_pin(atom);
    else if (atom->is_crc_block())
        ++usage.m_crc_blocks;
    else if (atom->is_asmi_block())
        ++usage.m_asmi_blocks;
    else if (atom->is_remote_update_block())
        ++usage.m_remote_update_blocks;
    else if (atom->is_jtag_block())
        ++usage.m_jtag_blocks;
}
