/*
 * Walks a netlist once and condenses the fan-out of its atoms into two parallel arrays: an entry
 * per node-list position and a record per output. Each entry holds the index of its first output
 * record, so both arrays must keep the walk's order. The build classifies direct fan-outs through
 * the helper, but handles wires and missing inputs itself. The facts are a snapshot tied to one
 * netlist, which the final check compares by pointer and size.
 */
#include "collector/rpt_fanout_facts.h"

#include <algorithm>

#include "collector/rpt_atom_queries.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/rdb_text.h"
#include "pins/signal_table_functions.h"

namespace
{
constexpr DB_INPUT_PORT_TYPE CLKBUF_INCLK_PORT = 69;
constexpr DB_INPUT_PORT_TYPE IBUF_PORT_A = 10;
constexpr DB_INPUT_PORT_TYPE IBUF_PORT_B = 11;
constexpr DB_INPUT_PORT_TYPE PAD_PORT = 24;

bool is_plain_clkbuf(const CDB_ATOM_NODE *atom)
{
    return atom->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom);
}

// The record of a term none of whose direct fan-outs is a wire or missing.
void add_fanout(RPT_OTERM_FANOUT &record, const CDB_ATOM_ITERM *iterm, const CDB_ATOM_NODE *node)
{
    // An ordinary logic input adds one to reached, nonglobal and general; an input buffer's port A
    // or B adds to the first two; a plain clock buffer adds to reached alone.
    ++record.reached;
    const bool global = iterm->is_global();
    if (global)
        record.flags |= RPT_OTERM_FANOUT::GLOBAL;
    const bool plain_clkbuf = is_plain_clkbuf(node);
    if (!plain_clkbuf)
    {
        ++record.nonglobal;
        if (global)
            record.flags |= RPT_OTERM_FANOUT::SUMMARY_GLOBAL;
    }
    if (!plain_clkbuf &&
        !(node->is_io_ibuf() && (iterm->is_used_as(IBUF_PORT_A) || iterm->is_used_as(IBUF_PORT_B))) &&
        !(node->is_io_pad() && iterm->is_used_as(PAD_PORT)))
    {
        ++record.general;
        if (global)
            record.flags |= RPT_OTERM_FANOUT::GENERAL_GLOBAL;
    }
    // A plain clock buffer fed on its clock input leaves before NON_BUFFER; fed on another port,
    // it still sets that flag.
    if (plain_clkbuf && iterm->is_used_as(CLKBUF_INCLK_PORT))
        return;
    record.flags |= RPT_OTERM_FANOUT::NON_BUFFER;
    // One control use settles the flag for the whole term, so later fan-outs skip the lookups.
    if (record.has(RPT_OTERM_FANOUT::CONTROL))
        return;
    if (get_control_signal_usage_label(iterm) != RDB_NONE ||
        (iterm->is_connected() && !iterm->is_vcc_or_gnd() && is_latch_enable_iterm(iterm)))
        record.flags |= RPT_OTERM_FANOUT::CONTROL;
}
} // namespace

void RPT_FANOUT_FACTS::build(const CDB_ATOM_NETLIST *netlist)
{
    m_netlist = netlist;
    m_atom_count = netlist->size();
    m_atoms.clear();
    m_oterms.clear();
    m_atoms.reserve(m_atom_count);
    m_oterms.reserve(m_atom_count + m_atom_count / 4);
    std::vector<const CDB_ATOM_NODE *> nodes;
    for (auto it = netlist->begin_node_list(); it != netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        ATOM entry;
        entry.first_oterm = static_cast<uint32_t>(m_oterms.size());
        nodes.clear();
        // A null atom still gets an entry, with no outputs, keeping entries aligned with node-list
        // positions.
        if (atom)
        {
            for (auto out = atom->begin_oterm(); out != atom->end_oterm(); ++out)
            {
                const CDB_ATOM_OTERM *oterm = *out;
                RPT_OTERM_FANOUT record;
                if (!oterm)
                {
                    // The placeholder keeps later outputs at their own offset from first_oterm.
                    record.flags = RPT_OTERM_FANOUT::NO_TERM;
                    m_oterms.push_back(record);
                    continue;
                }
                for (auto fan = oterm->begin_iterm_fanout(); fan != oterm->end_iterm_fanout(); ++fan)
                {
                    const CDB_ATOM_ITERM *iterm = *fan;
                    const CDB_ATOM_NODE *node = iterm ? iterm->get_my_node() : nullptr;
                    if (!node || CUT_LCELL_UTIL::atom_is_router_created_wire(node))
                    {
                        // Wires and missing inputs stay out of the counters, though a wire still
                        // counts as a distinct node.
                        record.flags |= RPT_OTERM_FANOUT::WIRED;
                        if (iterm && iterm->is_global())
                            record.flags |= RPT_OTERM_FANOUT::GLOBAL;
                        if (node)
                            nodes.push_back(node);
                        continue;
                    }
                    nodes.push_back(node);
                    add_fanout(record, iterm, node);
                }
                // The summary counts no fan-out of a term that reaches a
                // global input outside the clock buffers.
                if (record.has(RPT_OTERM_FANOUT::SUMMARY_GLOBAL))
                    record.nonglobal = 0;
                entry.drives_global = entry.drives_global || record.has(RPT_OTERM_FANOUT::GLOBAL);
                m_oterms.push_back(record);
            }
        }
        // Sorting brings duplicates together, as unique drops only adjacent ones: fan-outs A, B, A
        // across an atom's outputs give 2.
        std::sort(nodes.begin(), nodes.end());
        entry.fanout_nodes =
            static_cast<int32_t>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
        m_atoms.push_back(entry);
    }
}

bool RPT_FANOUT_FACTS::is_built_for(const CDB_ATOM_NETLIST *netlist) const
{
    // Null never matches, even before the first build.
    return netlist && m_netlist == netlist && m_atom_count == netlist->size() &&
           m_atoms.size() == m_atom_count;
}
