// The mask-level PLL view: its answers are those of the PLL record.
#include "host/cdb_msk_pll.h"

#include "host/cdb.h"
#include "host/cut_pll.h"

// The setting argument of the utility's period query, which the record does
// not distinguish.
static constexpr int ANY_SETTING = 0;

int64_t CDB_ATOM_MSK_PLL::get_real_output_clock_period(int port_type, int index) const
{
    return CUT_PLL_UTIL::get_real_output_clock_period(m_node, port_type, index, ANY_SETTING);
}

const CDB_ATOM_MSK_PLL *CDB_ATOM_NODE::dynamic_cast_to_CDB_ATOM_MSK_PLL() const
{
    return is_pll() && m_extras ? &m_extras->msk_pll : nullptr;
}
