// Panel 87: the signals of the largest fan-out that use no global network.
// Fan-out is counted through router-created wires; a signal that reaches a
// global input anywhere on the way is left out. Each wire is expanded once
// per signal, so loops of wires end.
#include "pins/high_fanout_signals_table.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_fanout_facts.h"
#include "collector/rpt_table_row_utility.h"
#include "host/cfg.h"
#include "host/cut.h"
#include "host/rdb_text.h"

namespace
{
constexpr DB_INPUT_PORT_TYPE IBUF_PORT_A = 10;
constexpr DB_INPUT_PORT_TYPE IBUF_PORT_B = 11;
constexpr DB_INPUT_PORT_TYPE PAD_PORT = 24;

typedef std::unordered_set<const CDB_ATOM_NODE *> VISITED_WIRES;

// A listed signal: its fan-out and its place in the walk.
struct CANDIDATE
{
    int32_t count;
    uint32_t order;
    const HDB_INSTANCE_NAME *name;
};

// Larger counts first, and equal counts the later in the walk first; a
// total order, so the list is the same however the sort goes.
bool listed_before(const CANDIDATE &a, const CANDIDATE &b)
{
    return a.count != b.count ? a.count > b.count : a.order > b.order;
}

// A signal without a name has nothing to be listed under.
void add_candidate(std::vector<CANDIDATE> &candidates, int32_t count,
                   const HDB_INSTANCE_NAME *name)
{
    if (name)
        candidates.push_back({count, static_cast<uint32_t>(candidates.size()), name});
}
} // namespace

static bool s_limits_read = false;
static int32_t s_max_rows = 1000;
static int32_t s_min_fanouts = 500;

void rpt_reset_high_fanout_signal_limits()
{
    s_limits_read = false;
}

static void read_limits()
{
    if (s_limits_read)
        return;
    s_max_rows = cfg_get_int_value("rpt_non_global_high_fanout_signals_max_rows", 1000);
    s_min_fanouts = cfg_get_int_value("rpt_non_global_high_fanout_signals_min_fanouts", 500);
    s_limits_read = true;
}

static bool is_clkbuf_without_clkselect(const CDB_ATOM_NODE *node)
{
    return node->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(node);
}

static int32_t count_wire_fanout(const CDB_ATOM_NODE *wire, bool &global_seen,
                                 VISITED_WIRES &visited);

static int32_t count_nonglobal_fanout_walk(const CDB_ATOM_OTERM *oterm, bool &global_seen,
                                           VISITED_WIRES &visited)
{
    int32_t count = 0;
    bool seen_global = false;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        if (!iterm)
            continue;
        const CDB_ATOM_NODE *dst_node = iterm->get_my_node();
        RPT_ASSERT(dst_node != 0);
        if (!CUT_LCELL_UTIL::atom_is_router_created_wire(dst_node))
        {
            if (is_clkbuf_without_clkselect(dst_node))
                continue;
            ++count;
            if (iterm->is_global())
                seen_global = true;
        }
        else if (iterm->is_global())
            seen_global = true;
        else
            count += count_wire_fanout(dst_node, seen_global, visited);
    }
    if (seen_global)
    {
        global_seen = true;
        return 0;
    }
    return count;
}

// The fan-out behind a wire not yet expanded for this signal; 0 for one that was.
static int32_t count_wire_fanout(const CDB_ATOM_NODE *wire, bool &global_seen,
                                 VISITED_WIRES &visited)
{
    if (!visited.insert(wire).second)
        return 0;
    int32_t count = 0;
    for (auto it = wire->begin_oterm(); it != wire->end_oterm(); ++it)
        if (*it)
            count += count_nonglobal_fanout_walk(*it, global_seen, visited);
    return count;
}

int32_t count_nonglobal_signal_fanout(const CDB_ATOM_OTERM *oterm, bool &global_seen)
{
    VISITED_WIRES visited;
    return count_nonglobal_fanout_walk(oterm, global_seen, visited);
}

// Fan-out that only feeds a clock buffer, or the pad side of a pin, is not
// general routing.
static bool is_uncounted_destination(const CDB_ATOM_ITERM *iterm, const CDB_ATOM_NODE *node)
{
    if (is_clkbuf_without_clkselect(node))
        return true;
    if (node->is_io_ibuf() && (iterm->is_used_as(IBUF_PORT_A) || iterm->is_used_as(IBUF_PORT_B)))
        return true;
    return node->is_io_pad() && iterm->is_used_as(PAD_PORT);
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_non_global_high_fanout_signals_table()
{
    read_limits();

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_FANOUT_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    static const char *const s_header[2] = {RDB_NAME, RDB_FANOUT};
    RPT_TABLE_ROW_UTILITY row;
    row.add_strings(2, s_header);
    row.add_row_to_table(table_object.get());

    // The signals in walk order. The table lists them by count, largest
    // first, and equal counts the later in the walk first.
    std::vector<CANDIDATE> candidates;
    if (m_atom_netlist)
    {
        const RPT_FANOUT_FACTS *facts = get_fanout_facts();
        RPT_ASSERT(facts != NULL);
        const CDB_ATOM_NETLIST::NODE_ITERATOR first_node = m_atom_netlist->begin_node_list();
        for (auto node_it = first_node; node_it != m_atom_netlist->end_node_list(); ++node_it)
        {
            const CDB_ATOM_NODE *atom = *node_it;
            RPT_ASSERT(atom != NULL);
            if (CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
                continue;
            const RPT_OTERM_FANOUT *record =
                facts->oterms_of(static_cast<size_t>(node_it - first_node));
            for (auto oterm_it = atom->begin_oterm(); oterm_it != atom->end_oterm();
                 ++oterm_it, ++record)
            {
                if (record->has(RPT_OTERM_FANOUT::NO_TERM))
                    continue;
                int32_t count = 0;
                bool global = false;
                bool counted = false;
                if (!record->has(RPT_OTERM_FANOUT::WIRED))
                {
                    count = static_cast<int32_t>(record->general);
                    counted = count > 0;
                    global = record->has(RPT_OTERM_FANOUT::GENERAL_GLOBAL);
                    if (counted && !global)
                        add_candidate(candidates, count, (*oterm_it)->get_instance_name());
                    continue;
                }
                const CDB_ATOM_OTERM *oterm = *oterm_it;
                VISITED_WIRES visited;
                for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
                {
                    const CDB_ATOM_ITERM *iterm = *it;
                    if (!iterm)
                        continue;
                    const CDB_ATOM_NODE *dst_node = iterm->get_my_node();
                    RPT_ASSERT(dst_node!=0);
                    if (CUT_LCELL_UTIL::atom_is_router_created_wire(dst_node))
                    {
                        if (iterm->is_global())
                            global = true;
                        else
                        {
                            count += count_wire_fanout(dst_node, global, visited);
                            counted = true;
                        }
                    }
                    else if (!is_uncounted_destination(iterm, dst_node))
                    {
                        ++count;
                        counted = true;
                        if (iterm->is_global())
                            global = true;
                    }
                }
                if (counted && !global && count > 0)
                    add_candidate(candidates, count, oterm->get_instance_name());
            }
        }
    }

    // The first max_rows signals are listed, and every further one of at
    // least min_fanouts: those of at least min_fanouts come first, so the
    // list is the longer of the two leading runs. Only that many are sorted.
    const int64_t at_least_min = std::count_if(
        candidates.begin(), candidates.end(),
        [](const CANDIDATE &candidate) { return candidate.count >= s_min_fanouts; });
    const size_t listed = static_cast<size_t>(std::min<int64_t>(
        static_cast<int64_t>(candidates.size()),
        std::max<int64_t>(at_least_min, static_cast<int64_t>(s_max_rows))));
    if (listed < candidates.size())
    {
        std::nth_element(candidates.begin(), candidates.begin() + static_cast<ptrdiff_t>(listed),
                         candidates.end(), listed_before);
        candidates.resize(listed);
    }
    std::sort(candidates.begin(), candidates.end(), listed_before);
    for (const CANDIDATE &candidate : candidates)
    {
        row.add_iname(candidate.name);
        row.add_int(candidate.count);
        row.add_row_to_table(table_object.get());
    }
    return table_object.release();
}
