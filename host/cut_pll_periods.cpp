// PLL output clock periods as times, and input port sizes from the atom's
// own terms.
#include "host/cdb.h"
#include "host/cut_pll.h"

BIG_TIME CUT_PLL_UTIL::get_real_output_clock_period_big_time(const CDB_ATOM_NODE *pll,
                                                             int port_type, int index, int setting)
{
    return BIG_TIME(get_real_output_clock_period(pll, port_type, index, setting));
}

int CUT_PLL_UTIL::get_input_port_size(const CDB_ATOM_NODE *atom, int port_type)
{
    if (!atom)
        return 0;
    int size = 0;
    for (const CDB_ATOM_ITERM *iterm : atom->get_iterms())
        if (iterm && iterm->get_port_type() == port_type && iterm->get_index() + 1 > size)
            size = iterm->get_index() + 1;
    return size;
}
