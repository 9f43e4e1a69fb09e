// Term assignments, answered from the host model's assignment tables.
#include "host/cut_acf_assignment.h"

#include "host/host_model.h"

namespace
{
// Answers which assignments of a variable are made on an output term, turning the stored source
// references into term pointers of the loaded netlist. The two public overloads pick the integer
// or the time table and share one lookup template. References are resolved at query time, so a
// missing chip, netlist or atom yields a null source instead of dropping the entry.
CDB_ATOM_OTERM *resolve(const HOST_OTERM_REF &ref)
{
    const HOST_MODEL &model = host_model();
    const CDB_ATOM_NETLIST *netlist = model.chip ? model.chip->get_atom_netlist() : nullptr;
    const CDB_ATOM_NODE *atom = netlist ? netlist->find_atom(ref.atom) : nullptr;
    return atom ? atom->get_output_term_by_type(ref.port, ref.index) : nullptr;
}

template <typename VALUE>
void collect(const std::map<HOST_ACF_ASSIGNMENT_DATA::KEY, std::vector<HOST_ACF_ASSIGNMENT<VALUE>>>
                 &table,
             ACF_VARIABLE_TYPE_ENUM variable, const CDB_ATOM_OTERM *term,
             std::vector<std::pair<CDB_ATOM_OTERM *, VALUE>> &result)
{
    // Emptied before the early returns, so a caller that reuses its vector does not see the
    // entries of an earlier query.
    result.clear();
    if (!term || !term->get_my_node())
        return;
    auto found = table.find(HOST_ACF_ASSIGNMENT_DATA::KEY(
        variable, term->get_my_node()->get_id(), term->get_port_type(), term->get_index()));
    if (found == table.end())
        return;
    result.reserve(found->second.size());
    // Entries with a null source stay in, so the result has the same length and order as the
    // stored list.
    for (const HOST_ACF_ASSIGNMENT<VALUE> &assignment : found->second)
        result.emplace_back(resolve(assignment.source), assignment.value);
}
} // namespace

void CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(ACF_VARIABLE_TYPE_ENUM variable, bool,
                                                  const OTERM_LIST &, const CDB_ATOM_OTERM *term,
                                                  INT_ASSIGNMENTS &result)
{
    collect(host_model().acf_assignments.integers, variable, term, result);
}

void CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(ACF_VARIABLE_TYPE_ENUM variable, bool,
                                                  const OTERM_LIST &, const CDB_ATOM_OTERM *term,
                                                  TIME_ASSIGNMENTS &result)
{
    collect(host_model().acf_assignments.times, variable, term, result);
}
