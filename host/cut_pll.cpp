// PLL answers from the design's PLL data (HOST_MODEL::plls).
#include "host/cut_pll.h"

#include "host/cdb.h"
#include "host/host_model.h"

namespace
{
// Finds the values by the atom's id. The pointer leads into the host model's map, which keeps
// ownership; null means a null atom or one without an entry.
const HOST_FFPLL_VALUES *ffpll_values(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        return nullptr;
    const std::map<uint32_t, HOST_FFPLL_VALUES> &values = host_model().plls.ffpll;
    auto it = values.find(atom->get_id());
    return it == values.end() ? nullptr : &it->second;
}

// Writes the value when the design gives it; answers whether it did.
template <typename VALUE, typename OUT>
bool answer(const CDB_ATOM_NODE *atom, std::optional<VALUE> HOST_FFPLL_VALUES::*field, OUT *out)
{
    // The field is a pointer to member, which lets one template serve every optional value of the
    // record, whatever its type.
    const HOST_FFPLL_VALUES *values = ffpll_values(atom);
    // All reasons for a false answer are tested before the write, so the output keeps its old
    // content. What counts is that the optional is filled, not its value: a stored integer_mode of
    // false is written and answered with true.
    if (!values || !(values->*field) || !out)
        return false;
    *out = *(values->*field);
    return true;
}

// Cascades are stored under the id of the PLL being fed. An empty list is treated like a missing
// one, so a non-null result has at least one entry.
const std::vector<HOST_PLL_CASCADE> *cascades_of(const CDB_ATOM_NODE *pll)
{
    if (!pll)
        return nullptr;
    const std::map<uint32_t, std::vector<HOST_PLL_CASCADE>> &cascades = host_model().plls.cascades;
    auto it = cascades.find(pll->get_id());
    return it == cascades.end() || it->second.empty() ? nullptr : &it->second;
}
} // namespace

bool CUT_PLL_UTIL::is_pll_cascaded(const CDB_ATOM_NODE *pll, std::vector<CDB_ATOM_NODE *> &sources)
{
    const std::vector<HOST_PLL_CASCADE> *cascades = cascades_of(pll);
    if (!cascades)
        return false;
    // Without a chip or a netlist the PLL still counts as cascaded, but every source in the list
    // is null.
    const CDB_CHIP_DB_ENTRY *chip = host_model().chip.get();
    const CDB_ATOM_NETLIST *netlist = chip ? chip->get_atom_netlist() : nullptr;
    // Clearing waits until the early return is past; done sooner, a false answer would lose the
    // caller's list.
    sources.clear();
    // One entry is pushed per cascade, so positions match the design's list: source ids 5 and 9,
    // with 9 unknown, give the atom of 5 and then null.
    for (const HOST_PLL_CASCADE &cascade : *cascades)
        sources.push_back(netlist ? netlist->find_atom(cascade.source) : nullptr);
    return true;
}

bool CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(const CDB_ATOM_NODE *destination,
                                                      const CDB_ATOM_NODE *source)
{
    const std::vector<HOST_PLL_CASCADE> *cascades = cascades_of(destination);
    if (!cascades || !source)
        return false;
    // The search goes on after a match that is not dedicated, since the same source may be listed
    // again with the dedicated path.
    for (const HOST_PLL_CASCADE &cascade : *cascades)
        if (cascade.source == source->get_id() && cascade.dedicated)
            return true;
    return false;
}

bool CUT_FFPLL_INFO::get_fractional_pll_output_frequency(const CDB_ATOM_NODE *atom,
                                                         BIG_TIME *frequency)
{
    return answer(atom, &HOST_FFPLL_VALUES::output_frequency, frequency);
}

bool CUT_FFPLL_INFO::get_pll_output_counter_output_frequency(const CDB_ATOM_NODE *atom,
                                                             BIG_TIME *frequency)
{
    // The lookup uses the id of the atom passed in, so a counter's values have to be stored under
    // the counter itself, not under its PLL.
    return answer(atom, &HOST_FFPLL_VALUES::output_frequency, frequency);
}

bool CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(const CDB_ATOM_NODE *atom,
                                                       bool *integer_mode)
{
    return answer(atom, &HOST_FFPLL_VALUES::integer_mode, integer_mode);
}

bool CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(const CDB_ATOM_NODE *atom, uint64_t *k,
                                                         uint64_t *denominator)
{
    const HOST_FFPLL_VALUES *values = ffpll_values(atom);
    // The fraction is one optional pair but has two outputs, so answer() does not fit. Both
    // pointers are checked before either write, so the caller never gets a numerator without its
    // denominator.
    if (!values || !values->k_fraction || !k || !denominator)
        return false;
    *k = values->k_fraction->first;
    *denominator = values->k_fraction->second;
    return true;
}

bool CUT_FFPLL_INFO::get_fractional_pll_m_divider(const CDB_ATOM_NODE *atom, int *m)
{
    return answer(atom, &HOST_FFPLL_VALUES::m_divider, m);
}

bool CUT_FFPLL_INFO::get_fractional_pll_n_divider(const CDB_ATOM_NODE *atom, int *n)
{
    return answer(atom, &HOST_FFPLL_VALUES::n_divider, n);
}

bool CUT_FFPLL_INFO::get_pll_output_counter_c_divider(const CDB_ATOM_NODE *atom, int *c, int)
{
    // With the index ignored, asking one atom for counter 0 and counter 3 gives the same divider.
    return answer(atom, &HOST_FFPLL_VALUES::c_divider, c);
}

bool CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(const CDB_ATOM_NODE *atom,
                                                       double *duty_cycle, int)
{
    // The stored fraction is passed on without scaling or a range check.
    return answer(atom, &HOST_FFPLL_VALUES::duty_cycle, duty_cycle);
}

bool CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(const CDB_ATOM_NODE *atom,
                                                        double *phase_shift, int)
{
    return answer(atom, &HOST_FFPLL_VALUES::phase_shift, phase_shift);
}

bool CUT_FFPLL_INFO::get_fractional_pll_min_fref(const CDB_ATOM_NODE *atom, double *frequency)
{
    // The two frequency limits are separate optionals, so one can be answered while the other is
    // not.
    return answer(atom, &HOST_FFPLL_VALUES::min_fref, frequency);
}

bool CUT_FFPLL_INFO::get_fractional_pll_max_fref(const CDB_ATOM_NODE *atom, double *frequency)
{
    return answer(atom, &HOST_FFPLL_VALUES::max_fref, frequency);
}

bool pll_get_freq_range_for_bandwidth_type(int bandwidth_type, int pll_kind, int m_divider,
                                           int mode, PLL_FREQ_RANGE *range)
{
    const std::map<std::tuple<int, int, int, int>, PLL_FREQ_RANGE> &ranges =
        host_model().plls.bandwidth_ranges;
    // All four numbers must match exactly. There is no nearest M divider, and an entry stored for
    // M -1 does not serve a query for M 20.
    auto it = ranges.find(std::make_tuple(bandwidth_type, pll_kind, m_divider, mode));
    // A null range answers false even when the entry exists.
    if (it == ranges.end() || !range)
        return false;
    *range = it->second;
    return true;
}
