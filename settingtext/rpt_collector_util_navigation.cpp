// The generic setting texts, the header-list test and the navigation from
// one atom to a companion atom.
#include "collector/rpt_assert.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

// The comparison is exact, including case and spaces, so headers that differ only in those count
// as different columns.
bool RPT_COLLECTOR_UTIL::is_string_in_list(std::vector<std::string> list, std::string text)
{
    for (const std::string &element : list)
        if (element == text)
            return true;
    return false;
}

bool RPT_COLLECTOR_UTIL::get_bool_setting(const CDB_ATOM_NODE *atom, int attribute,
                                          std::string &text)
{
    bool bool_value = false;
    const bool found = cga_current_interface()->get_bool_data(atom, attribute, &bool_value);
    // The text is overwritten on failure too, unlike in rpt_read_enum_text, and a missing
    // attribute is an ordinary result here, not the internal error of rpt_get_bool.
    text = found ? rpt_on_off(bool_value) : "N/A";
    return found;
}

bool RPT_COLLECTOR_UTIL::get_enum_setting(const CDB_ATOM_NODE *atom, int attribute,
                                          std::string &text)
{
    // The enumeration type is not known at compile time, so the value is held in the untyped base
    // and its text is looked up by attribute and integer value.
    ZTL_ENUM_BASE enum_value;
    if (!cga_current_interface()->get_enum_data(atom, attribute, &enum_value))
    {
        text = "N/A";
        return false;
    }
    // A value without a user string falls back to its debug string and still counts as found;
    // false is returned only when the atom lacks the attribute.
    if (!astr_get_enum_data_user_string(attribute, enum_value.get_int_value(), text))
        astr_get_enum_data_debug_string(attribute, enum_value.get_int_value(), text);
    return true;
}

void RPT_COLLECTOR_UTIL::get_location_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    text = rpt_location_name(atom);
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::get_tx_output_buffer_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_hssi_tx_pma())
        return nullptr;
    std::vector<CDB_ATOM_NODE *> atom_vec;
    CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(atom, 3, 9, 199, atom_vec, 0, false);
    // The fan-out may hold atoms of other kinds; the first output buffer in list order wins, and
    // null is returned when there is none.
    for (CDB_ATOM_NODE *atom_vec_temp : atom_vec)
    {
        RPT_ASSERT(atom_vec_temp != NULL);
        if (atom_vec_temp->is_io_obuf())
            return atom_vec_temp;
    }
    return nullptr;
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::get_rx_pcs_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_hssi_rx_pma())
        return nullptr;
    std::vector<CDB_ATOM_NODE *> atom_vec;
    CUT_ATOM_UTIL::get_atoms_via_atom_oterm_iterm_type(atom, 22, 27, 173, atom_vec, 0, false);
    for (CDB_ATOM_NODE *atom_vec_temp : atom_vec)
    {
        // The error does not return, so the kind test below is reached only with a non-null atom.
        if (atom_vec_temp == NULL)
            RPT_INTERNAL_ERROR("atom_vec_temp!= NULL");
        if (atom_vec_temp->is_hssi_rx_pcs())
            return atom_vec_temp;
    }
    return nullptr;
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::get_tx_cmu_atom(const CDB_ATOM_NODE *atom)
{
    // Unlike rpt_cmu_of, this does not check that the atom is a transmitter PMA; the caller has to
    // pass one for port 733 to carry the intended meaning.
    CDB_ATOM_NODE *found = CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, 733, 0, false, nullptr);
    return found && found->is_hssi_cmu() ? found : nullptr;
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::get_first_fanout_atom(const CDB_ATOM_NODE *atom,
                                                         DB_OUTPUT_PORT_TYPE port)
{
    // The port must exist before its output term is fetched, and the term must be connected before
    // its fan-out is walked.
    if (!atom || !atom->has_output_port(port))
        return nullptr;
    const CDB_ATOM_OTERM *oterm = atom->get_output_term_by_type(port, 0);
    if (!cdb_is_connected(oterm))
        return nullptr;
    // Only the first fan-out term counts: the candidate is its atom when
    // that term is connected and not tied to a supply.
    int visited = 0;
    CDB_ATOM_NODE *candidate = nullptr;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        ++visited;
        if (iterm->is_connected() && !iterm->is_vcc_or_gnd())
        {
            candidate = iterm->get_my_node();
            break;
        }
    }
    // A candidate found after the first term is dropped: with a tied first term and a connected
    // second, visited is 2 and the result is null. With a connected first term the loop stops at 1
    // and returns its atom, however many follow. An empty fan-out leaves visited at 0.
    return visited == 1 ? candidate : nullptr;
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::get_pma_pad_atom(const CDB_ATOM_NODE *atom)
{
    // The buffer lies downstream of a transmitter and upstream of a receiver, hence the two
    // lookups. For any other atom it stays null and the test below ends the search.
    const CDB_ATOM_NODE *buffer = nullptr;
    if (atom && atom->is_hssi_tx_pma())
        buffer = get_first_fanout_atom(atom, 3);
    else if (atom && atom->is_hssi_rx_pma())
        buffer = CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, 19, 0, false, nullptr);
    // Either buffer direction is accepted on both paths, and anything else is rejected before the
    // pad lookup.
    if (!buffer || !(buffer->is_io_ibuf() || buffer->is_io_obuf()))
        return nullptr;
    return CUT_ATOM_IO::get_pad_from_buffer(buffer, true);
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::get_cmu_pll_cdr_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_cmu_pll())
        return nullptr;
    // The kind of the atom found is not tested, so a caller that depends on it must check.
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, 3154, 4510, 0, false, nullptr);
}

CDB_ATOM_NODE *RPT_COLLECTOR_UTIL::find_upstream_refclk_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom || !atom->is_fractional_pll())
        return nullptr;
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, 3259, 4510, 0, false, nullptr);
}
