// DSP queries of the compiler utilities: modes and widths from the atom's
// facts, multipliers and scan chains from the netlist's connections.
#include "host/cut_rpt_utility_counts.h"

#include "host/dev_bn_info.h"

int CUT_MAC_UTIL::get_mode(const CDB_ATOM_NODE *atom)
{
    // A null atom reads as mode 0, so callers need no null check of their own.
    return atom ? static_cast<int>(atom->get_fact("mac_mode")) : 0;
}

int CUT_MAC_UTIL::get_base_width_enum(const CDB_ATOM_NODE *atom)
{
    return atom ? static_cast<int>(atom->get_fact("mac_base_width")) : 0;
}

bool CUT_MAC_UTIL::is_mac_out_rounding_used(const CDB_ATOM_NODE *mac_out)
{
    return mac_out && mac_out->get_fact("mac_rounding_used") != 0;
}

bool CUT_MAC_UTIL::is_mac_out_saturation_used(const CDB_ATOM_NODE *mac_out)
{
    return mac_out && mac_out->get_fact("mac_saturation_used") != 0;
}

int CUT_MAC_UTIL::get_bn_id_from_atom_properties(const DEV_BN_INFO *, const CDB_ATOM_NODE *atom)
{
    // The default of -1 keeps "no cell" apart from a cell with id 0. The device information is not
    // consulted.
    return atom ? static_cast<int>(atom->get_fact("bn_cell_id", -1)) : -1;
}

// Walks backwards from term 0 of the given input port to the output that feeds it, and on to that
// output's atom. A null atom, a missing term or an unconnected term ends in null.
static const CDB_ATOM_NODE *driver_of(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE port)
{
    const CDB_ATOM_ITERM *iterm = atom ? atom->get_input_term_by_type(port, 0) : nullptr;
    const CDB_ATOM_OTERM *source = iterm ? iterm->get_source() : nullptr;
    return source ? source->get_my_node() : nullptr;
}

const CDB_ATOM_NODE *CUT_MAC_UTIL::get_mac_mult_from_mac_out(const CDB_ATOM_NODE *mac_out,
                                                             DB_INPUT_PORT_TYPE port)
{
    // The driver is returned whatever kind of atom it is, whereas get_scan_in_mult accepts
    // multipliers only.
    return driver_of(mac_out, port);
}

const CDB_ATOM_NODE *CUT_MAC_UTIL::get_scan_in_mult(const CDB_ATOM_NODE *mult,
                                                    DB_INPUT_PORT_TYPE port)
{
    const CDB_ATOM_NODE *driver = driver_of(mult, port);
    // A driver of another kind means that no multiplier precedes this one in the chain.
    return driver && driver->is_mac_mult() ? driver : nullptr;
}

const CDB_ATOM_NODE *CUT_MAC_UTIL::get_scan_out_mult(const CDB_ATOM_NODE *mult,
                                                     DB_INPUT_PORT_TYPE port)
{
    if (!mult)
        return nullptr;
    // The forward direction has no single term to follow, so the fanout of every output is
    // searched and the first match wins.
    for (const CDB_ATOM_OTERM *oterm : mult->get_oterms())
        for (const CDB_ATOM_ITERM *sink : oterm->get_fanout())
        {
            const CDB_ATOM_NODE *node = sink->get_my_node();
            // Port and index 0 mirror driver_of, so get_scan_in_mult on the result with the same
            // port looks at this very connection. A multiplier feeding itself is not counted as
            // its own successor.
            if (node && node != mult && node->is_mac_mult() && sink->get_port_type() == port &&
                sink->get_index() == 0)
                return node;
        }
    return nullptr;
}
