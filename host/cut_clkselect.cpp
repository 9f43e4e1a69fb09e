// Clock-select links of clock buffers and the pad behind an I/O buffer.
// Every answer is a fact of the design.
#include "host/cut.h"

#include <algorithm>

#include "host/cut_placement.h"
#include "host/host_model.h"

const char *const CUT_FACT_CLKSELECT_ATOM = "clkselect_atom";
const char *const CUT_FACT_CLKSELECT_MAX_INCLKS = "clkselect_max_inclks";
const char *const CUT_FACT_CLKSELECT_MAX_CLKSELECTS = "clkselect_max_clkselects";
const char *const CUT_IO_FACT_PAD = "io_pad";

namespace
{
constexpr DB_INPUT_PORT_TYPE CLKSELECT_INCLK_PORT = 69;
constexpr DB_INPUT_PORT_TYPE CLKSELECT_SELECT_PORT = 272;

// The fact when given, else one more than the highest index of the atom's
// input terms of the port.
int port_width(const CDB_ATOM_NODE *atom, const char *fact, DB_INPUT_PORT_TYPE port)
{
    if (!atom)
        return 0;
    const int64_t given = atom->get_fact(fact, -1);
    if (given >= 0)
        return static_cast<int>(given);
    int width = 0;
    for (const auto &iterm : atom->get_iterms())
        if (iterm && iterm->get_port_type() == port)
            width = std::max(width, iterm->get_index() + 1);
    return width;
}
} // namespace

CDB_ATOM_NODE *CUT_CLKBUF_UTIL::find_clkselect_atom(const CDB_ATOM_NODE *clkbuf)
{
    return host_linked_atom(clkbuf, CUT_FACT_CLKSELECT_ATOM);
}

int CUT_CLKBUF_UTIL::get_max_num_inclks(const CDB_ATOM_NODE *clkselect)
{
    return port_width(clkselect, CUT_FACT_CLKSELECT_MAX_INCLKS, CLKSELECT_INCLK_PORT);
}

int CUT_CLKBUF_UTIL::get_max_num_clkselects(const CDB_ATOM_NODE *clkselect)
{
    return port_width(clkselect, CUT_FACT_CLKSELECT_MAX_CLKSELECTS, CLKSELECT_SELECT_PORT);
}

CDB_ATOM_NODE *CUT_ATOM_IO::get_pad_from_buffer(const CDB_ATOM_NODE *buffer, bool)
{
    return host_linked_atom(buffer, CUT_IO_FACT_PAD);
}
