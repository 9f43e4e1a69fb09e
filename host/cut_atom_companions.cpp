// Atom look-ups from an atom's own terms, and the companions of transceiver
// blocks.
#include "host/cdb.h"
#include "host/cut.h"
#include "host/cut_placement.h"
#include "host/host_model.h"

namespace
{
// Walks from an atom across one net to a neighbouring atom, and finds the companions of
// transceiver atoms through facts that hold atom ids. Walks against the signal start at an input
// term and delegate to the term-based look-ups; walks along it scan the fanout of an output term.
// The single-atom walks end in this filter step, which turns a rejected atom into null. Companion
// look-ups go through host_linked_atom instead and follow no nets.
CDB_ATOM_NODE *filtered(CDB_ATOM_NODE *atom, CUT_ATOM_UTIL::ATOM_FILTER filter)
{
    // A missing filter accepts the atom, and the null test comes first so that a filter is not
    // called with null.
    return atom && (!filter || filter(atom)) ? atom : nullptr;
}
} // namespace

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_atom_via_atom_iterm(const CDB_ATOM_NODE *atom,
                                                      DB_INPUT_PORT_TYPE port, int index, bool,
                                                      ATOM_FILTER filter)
{
    if (!atom)
        return nullptr;
    // The filter judges the one driver of this input; a rejected driver gives null and no other
    // input is tried.
    return filtered(get_atom_via_iterm(atom->get_input_term_by_type(port, index)), filter);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(const CDB_ATOM_NODE *atom,
                                                            DB_INPUT_PORT_TYPE port,
                                                            DB_OUTPUT_PORT_TYPE oport, int index,
                                                            bool, ATOM_FILTER filter)
{
    if (!atom)
        return nullptr;
    // The driver must also leave through oport: an input fed from another output port of the same
    // atom gives null.
    return filtered(get_atom_via_iterm_oterm(atom->get_input_term_by_type(port, index), oport),
                    filter);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_atom_via_atom_oterm(const CDB_ATOM_NODE *atom,
                                                      DB_OUTPUT_PORT_TYPE oport, ATOM_FILTER filter)
{
    const CDB_ATOM_OTERM *oterm = atom ? atom->get_output_term_by_type(oport, 0) : nullptr;
    if (!oterm)
        return nullptr;
    // The first fanout input that has a node decides the answer. The filter is applied to that
    // node alone, so with sinks A and B and a filter that accepts just B the result is null, not
    // B.
    for (const CDB_ATOM_ITERM *iterm : oterm->get_fanout())
        if (iterm->get_my_node())
            return filtered(iterm->get_my_node(), filter);
    return nullptr;
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_atom_via_atom_oterm_iterm(const CDB_ATOM_NODE *atom,
                                                            DB_OUTPUT_PORT_TYPE oport,
                                                            DB_INPUT_PORT_TYPE iport,
                                                            ATOM_FILTER filter)
{
    const CDB_ATOM_OTERM *oterm = atom ? atom->get_output_term_by_type(oport, 0) : nullptr;
    if (!oterm)
        return nullptr;
    // Sinks entered through another port are skipped, but the first one used as iport is final
    // even when the filter then rejects it.
    for (const CDB_ATOM_ITERM *iterm : oterm->get_fanout())
        if (iterm->get_my_node() && iterm->is_used_as(iport))
            return filtered(iterm->get_my_node(), filter);
    return nullptr;
}

void CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(const CDB_ATOM_NODE *atom,
                                                        DB_OUTPUT_PORT_TYPE oport,
                                                        DB_INPUT_PORT_TYPE iport, int basic_type,
                                                        std::vector<CDB_ATOM_NODE *> &atoms,
                                                        int index, bool)
{
    const CDB_ATOM_OTERM *oterm = atom ? atom->get_output_term_by_type(oport, index) : nullptr;
    if (!oterm)
        return;
    // Matches are appended and the vector is not cleared, so a caller can gather over several
    // calls. An atom that the net enters through two matching inputs is added twice.
    for (const CDB_ATOM_ITERM *iterm : oterm->get_fanout())
    {
        CDB_ATOM_NODE *node = iterm->get_my_node();
        if (!node || !iterm->is_used_as(iport))
            continue;
        // The atom type stands in when no basic type is recorded: an atom of type 7 without the
        // fact matches 7, while one with the fact set to 3 matches 3 and no longer 7.
        if (node->get_fact(CUT_FACT_BASIC_TYPE, node->get_atom_type()) == basic_type)
            atoms.push_back(node);
    }
}

const char *const CUT_FACT_BASIC_TYPE = "basic_type";
const char *const CUT_FACT_RX_PLL = "hssi_rx_pll";
const char *const CUT_FACT_CMU_PLL = "hssi_cmu_pll";
const char *const CUT_FACT_CLOCK_DIVIDER = "hssi_clock_divider";
// Shared by the receive and the transmit look-up; which block is found depends on the atom whose
// fact is read.
const char *const CUT_FACT_PCS = "hssi_pcs";

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(const CDB_ATOM_NODE *rx_pma)
{
    return host_linked_atom(rx_pma, CUT_FACT_RX_PLL);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(const CDB_ATOM_NODE *tx_pma)
{
    return host_linked_atom(tx_pma, CUT_FACT_CMU_PLL);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(const CDB_ATOM_NODE *tx_pma)
{
    return host_linked_atom(tx_pma, CUT_FACT_CLOCK_DIVIDER);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_clock_divider_from_cmu_pll(const CDB_ATOM_NODE *cmu_pll)
{
    // Reads the same fact name as the look-up from the transmit PMA, but on the PLL atom, so the
    // link has to be recorded on both atoms for both look-ups to answer.
    return host_linked_atom(cmu_pll, CUT_FACT_CLOCK_DIVIDER);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(const CDB_ATOM_NODE *rx_pma)
{
    return host_linked_atom(rx_pma, CUT_FACT_PCS);
}

CDB_ATOM_NODE *CUT_ATOM_UTIL::get_tx_pcs_from_tx_pma(const CDB_ATOM_NODE *tx_pma)
{
    return host_linked_atom(tx_pma, CUT_FACT_PCS);
}

// ---- transceiver PMA answers ------------------------------------------------------

CUT_CORVANEV_HSSI_PMA_UTIL *CUT_CORVANEV_HSSI_PMA_UTIL::get_util()
{
    // Built on the first call and shared by later callers, who must not delete it.
    static CUT_CORVANEV_HSSI_PMA_UTIL s_util;
    return &s_util;
}

bool CUT_CORVANEV_HSSI_PMA_UTIL::is_hardcoded_voltage_value_supported_by_part(
    const int &supply, const int &voltage) const
{
    const HOST_MODEL &model = host_model();
    // Without a current device the answer is false whatever the table holds. The pair is ordered
    // supply first, then voltage.
    return model.current_device &&
           model.plls.hardcoded_voltages.count(std::make_pair(supply, voltage)) != 0;
}

const char *const CUT_FACT_CGB_BONDED_MODE = "cgb_bonded_mode";
const char *const CUT_FACT_CGB_BONDING_MASTER = "cgb_bonding_master";

bool CUT_CORVANEV_HSSI_PMA_UTIL::is_tx_cgb_bonded_mode(const CDB_ATOM_NODE *cgb)
{
    return cgb && cgb->get_fact(CUT_FACT_CGB_BONDED_MODE, 0) != 0;
}

CDB_ATOM_NODE *CUT_CORVANEV_HSSI_PMA_UTIL::get_bonding_master_cgb(const CDB_ATOM_NODE *cgb)
{
    return host_linked_atom(cgb, CUT_FACT_CGB_BONDING_MASTER);
}
