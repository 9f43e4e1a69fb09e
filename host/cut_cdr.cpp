// Clock and data recovery answers from the design's per-atom periods and
// common-mode texts (host/cut_cdr.h).
#include "host/cut_cdr.h"

#include "host/host_model.h"

namespace
{
// Common lookup of the five single-period getters. The periods array is indexed without a range
// check, so which must be below CUT_CDR_PERIOD_COUNT.
int period_of(const CDB_ATOM_NODE *atom, CUT_CDR_PERIOD_ENUM which)
{
    if (!atom)
        return 0;
    const std::map<uint32_t, HOST_CDR_PERIODS> &atoms = host_model().cdr.atoms;
    const auto it = atoms.find(atom->get_id());
    // An atom that is listed but lacks this period also gives 0, because the array starts out
    // zeroed.
    return it == atoms.end() ? 0 : it->second.periods[which];
}

// Matches the whole text exactly, so a setting that differs only in case or spacing counts as
// unlisted and comes back unchanged.
std::string true_vcm(const std::map<std::string, std::string> &texts, const std::string &vcm)
{
    const auto it = texts.find(vcm);
    return it == texts.end() ? vcm : it->second;
}
} // namespace

int CUT_CDR_UTIL::rx_get_cruclk_period(const CDB_ATOM_NODE *rx)
{
    return period_of(rx, CUT_CDR_RX_CRUCLK);
}

int CUT_CDR_UTIL::tx_get_serclk_period(const CDB_ATOM_NODE *tx)
{
    return period_of(tx, CUT_CDR_TX_SERCLK);
}

int CUT_CDR_UTIL::rx_get_clkout_period(const CDB_ATOM_NODE *rx)
{
    return period_of(rx, CUT_CDR_RX_CLKOUT);
}

int CUT_CDR_UTIL::tx_get_coreclk_period(const CDB_ATOM_NODE *tx)
{
    return period_of(tx, CUT_CDR_TX_CORECLK);
}

int CUT_CDR_UTIL::cmu_pll_get_output_period(const CDB_ATOM_NODE *cmu_pll)
{
    return period_of(cmu_pll, CUT_CDR_CMU_PLL_OUTPUT);
}

// A divider can have several outputs, so this reads the per-port map instead of going through
// period_of. It takes two lookups, first the atom and then the port, and a miss in either gives 0.
int CUT_CDR_UTIL::cmuclk_div_get_output_period(const CDB_ATOM_NODE *divider,
                                               DB_OUTPUT_PORT_TYPE port)
{
    if (!divider)
        return 0;
    const std::map<uint32_t, HOST_CDR_PERIODS> &atoms = host_model().cdr.atoms;
    const auto it = atoms.find(divider->get_id());
    if (it == atoms.end())
        return 0;
    const auto period = it->second.output_periods.find(port);
    return period == it->second.output_periods.end() ? 0 : period->second;
}

std::string CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm(const std::string &vcm)
{
    // Receivers and transmitters have separate tables, so the same setting text may be shown
    // differently for each.
    return true_vcm(host_model().cdr.rx_true_vcm, vcm);
}

std::string CUT_CDR_UTIL::tx_atom_vcm_to_true_vcm(const std::string &vcm)
{
    return true_vcm(host_model().cdr.tx_true_vcm, vcm);
}

// The names are string literals: callers may keep the pointer and must not free it.
const char *CUT_CDR_UTIL::period_member_name(CUT_CDR_PERIOD_ENUM which)
{
    switch (which)
    {
    case CUT_CDR_RX_CRUCLK:
        return "cruclk_period";
    case CUT_CDR_TX_SERCLK:
        return "serclk_period";
    case CUT_CDR_RX_CLKOUT:
        return "clkout_period";
    case CUT_CDR_TX_CORECLK:
        return "coreclk_period";
    case CUT_CDR_CMU_PLL_OUTPUT:
        return "output_period";
    // The count is no period; it shares the empty name with values outside the enumeration.
    case CUT_CDR_PERIOD_COUNT:
        break;
    }
    return "";
}
