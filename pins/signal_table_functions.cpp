// Shared functions of the signal tables. Fan-out walks look through the
// wires the router left in the atom netlist; a visited set per walk bounds
// each wire to one expansion, so loops of wires end.
#include "pins/signal_table_functions.h"

#include <algorithm>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "host/cut.h"
#include "host/cut_latch_info.h"
#include "host/dev.h"
#include "host/rdb_text.h"

namespace
{
// Turns netlist queries into the names, counts, term lists and cells that the signal tables print.
// Counting and collecting are each split into an entry function that owns a visited set and a
// recursive step that shares it. The counting step passes non-wire atoms to
// is_countable_fanout_node, which for type 1 follows the routing upstream through
// routing_passes_lab_line. get_clkbuf_sources makes its cells with make_clkbuf_source_element, so
// clock sources are named by the same pad rule as other signals. Results go to the caller's
// objects and nothing is kept between calls, so no call depends on an earlier one.
constexpr DB_OUTPUT_PORT_TYPE IBUF_DATA_OUT = 114;
constexpr DB_INPUT_PORT_TYPE CLOCK_USAGE = 7;
constexpr DB_INPUT_PORT_TYPE CLKBUF_ENABLE_PORT = 8;
constexpr DB_INPUT_PORT_TYPE CLKSELECT_INCLK_PORT = 69;
constexpr DB_INPUT_PORT_TYPE CLKSELECT_SELECT_PORT = 272;
// A flip-flop counts as a delayed clock node only in one of these two register modes.
constexpr int REGISTER_MODE_A = 390;
constexpr int REGISTER_MODE_B = 392;
constexpr DEV_ELEMENT_ENUM LAB_LINE_ELEMENT = 276;
constexpr int CDB_ATOM_ITERM_GLOBAL_TYPE_BEGIN = 0;
// Exclusive bound: types 0 to 11 are accepted. It also sizes the array in
// get_global_type_list_text, so raising it widens the check and the array together.
constexpr int CDB_ATOM_ITERM_GLOBAL_TYPE_END = 12;
// Placeholder cells for a row without a clock select, 4 + 2 = 6 in all. A row with one gets as
// many cells as the utility reports inputs, so the rows match in length only while it reports 4
// and 2.
constexpr int INCLK_CELLS = 4;
constexpr int CLKSEL_CELLS = 2;

// The atom whose name and location a signal is shown with.
const CDB_ATOM_NODE *signal_atom(const CDB_ATOM_OTERM *oterm)
{
    const CDB_ATOM_NODE *node = oterm->get_my_node();
    // Only the data output is moved to the pad; another output of an input buffer keeps the
    // buffer's own atom. A null node skips the test and is returned as null.
    if (node && node->is_io_ibuf() && oterm->is_used_as(IBUF_DATA_OUT))
        return CUT_ATOM_IO::get_pad_from_buffer(node, true);
    return node;
}

std::unique_ptr<RDB_TABLE_ELEMENT> text_cell(const char *text)
{
    return std::make_unique<RDB_TABLE_STRING_ELEMENT>(text);
}

// Adds behind the cells the list already holds and clears nothing.
void append_none_cells(RPT_ELEMENT_LIST *list, int count)
{
    for (int i = 0; i < count; ++i)
        list->push_back(text_cell(RDB_NONE));
}

// Whether the routing that drives R passes a LAB line before it stops.
// Routing nodes met once end the walk, so a loop of pass-through nodes ends.
bool routing_passes_lab_line(const CDB_RE_OBJECT *re_iterm, const DEV_DIE_INFO *die)
{
    std::set<const CDB_RE_NODE *> seen;
    bool found = false;
    // Each round goes one step upstream: from an input to its driver, to the driver's node, then
    // to that node's single input. A null input, at the start or after a step, ends the walk.
    while (re_iterm)
    {
        const CDB_RE_OBJECT *driver = re_iterm->get_source();
        if (!driver)
            break;
        // Once set, found is never reset, so leaving here gives the same answer as walking on and
        // only saves the remaining steps.
        if (found)
            return true;
        const CDB_RE_NODE *node = driver->get_my_node();
        if (!node || !seen.insert(node).second)
            break;
        // Without die information no element can be identified, so the answer stays false.
        const DEV_ELEMENT_DESC *desc = die ? die->get_element_desc(node->get_global_id()) : nullptr;
        if (desc && desc->get_element_enum() == LAB_LINE_ELEMENT)
            found = true;
        // Comes after the element test so that a LAB line that is not a pass-through is still
        // noted before the walk stops at it.
        if (!node->is_pass_through())
            break;
        re_iterm = node->get_single_iterm();
    }
    return found;
}
} // namespace

const HDB_INSTANCE_NAME *get_signal_instance_name(const CDB_ATOM_OTERM *oterm)
{
    const CDB_ATOM_NODE *node = oterm->get_my_node();
    if (node && node->is_io_ibuf() && oterm->is_used_as(IBUF_DATA_OUT))
    {
        const CDB_ATOM_NODE *pad = CUT_ATOM_IO::get_pad_from_buffer(node, true);
        // A buffer without a pad gives null; there is no fallback to the buffer's own name.
        return pad ? pad->get_instance_name() : nullptr;
    }
    // The term's name is wanted here, not its atom's, which is why signal_atom cannot replace the
    // test above.
    return oterm->get_instance_name();
}

const std::string &get_signal_location_name(std::string &text, const CDB_ATOM_OTERM *oterm)
{
    text = CUT_RPT_UTILITY::get_atom_location_name(signal_atom(oterm), true, false);
    // This is the caller's own string, so the reference stays valid only as long as text does.
    return text;
}

int32_t count_fanout_nodes(const CDB_ATOM_OTERM *oterm, int32_t counting_type)
{
    // Without wires among the fan-out every node counts once: the distinct
    // nodes, found by sorting, with no set to fill.
    if (oterm && counting_type == RPT_COUNT_ALL_FANOUT_NODES)
    {
        std::vector<const CDB_ATOM_NODE *> nodes;
        bool wire = false;
        // Stops after the first wire, because the partial list is then dropped and the walk below
        // counts from the start.
        for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout() && !wire; ++it)
        {
            const CDB_ATOM_NODE *node = (*it)->get_my_node();
            wire = CUT_LCELL_UTIL::atom_is_router_created_wire(node);
            nodes.push_back(node);
        }
        if (!wire)
        {
            // std::unique removes only neighbouring duplicates, so equal pointers must first be
            // brought together. Fan-out atoms A, B, A sort to A, A, B and give 2.
            std::sort(nodes.begin(), nodes.end());
            return static_cast<int32_t>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
        }
    }
    // Reached for type 1, for a fan-out with a wire, and for a null term, which the assertion in
    // the walk then reports.
    RPT_VISITED_NODES visited;
    return count_fanout_nodes_walk(oterm, counting_type, &visited);
}

int32_t count_fanout_nodes_walk(const CDB_ATOM_OTERM *oterm, int32_t counting_type,
                                RPT_VISITED_NODES *visited_nodes)
{
    RPT_ASSERT(oterm != NULL && visited_nodes != NULL);
    int32_t count = 0;
    // Suppose the term drives atom A and wire W, and W drives A and B. For type 0, A adds 1, W
    // adds nothing itself but is expanded, the second A is skipped and B adds 1, so the result is
    // 2.
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *fanout = *it;
        const CDB_ATOM_NODE *node = fanout->get_my_node();
        // Wires and ordinary atoms share the set, so this one test both ends loops of wires and
        // keeps an atom behind two wires from counting twice.
        if (!visited_nodes->insert(node).second)
            continue;
        if (CUT_LCELL_UTIL::atom_is_router_created_wire(node))
        {
            // Null output entries are skipped, since the recursive call asserts a term.
            for (auto out = node->begin_oterm(); out != node->end_oterm(); ++out)
                if (*out)
                    count += count_fanout_nodes_walk(*out, counting_type, visited_nodes);
        }
        else if (is_countable_fanout_node(fanout, counting_type))
        {
            ++count;
        }
    }
    return count;
}

bool is_countable_fanout_node(const CDB_ATOM_ITERM *iterm, int32_t counting_type)
{
    if (counting_type == RPT_COUNT_ALL_FANOUT_NODES)
        return true;
    if (counting_type != RPT_COUNT_DELAYED_CLOCK_NODES)
        RPT_INTERNAL_ERROR("Unexpected node counting type");

    const CDB_ATOM_NODE *node = iterm->get_my_node();
    // The register mode is asked only of flip-flops; multiplier and MAC output atoms pass the next
    // test without one.
    const bool register_mode = node->is_ff() && (node->get_lcell_register_mode() == REGISTER_MODE_A ||
                                                 node->get_lcell_register_mode() == REGISTER_MODE_B);
    if (!register_mode && !node->is_mac_mult() && !node->is_mac_out())
        return false;
    // These tests need no routing walk, so terms that cannot count are dropped before the costly
    // part.
    if (iterm->get_any_usage_as() != CLOCK_USAGE || !node->get_routing_element())
        return false;
    const CDB_RE_OBJECT *re_iterm = iterm->get_equivalent_re_iterm();
    if (!re_iterm)
        return false;
    // Without a current device the die is null, the walk recognises no LAB line and the term does
    // not count.
    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    return routing_passes_lab_line(re_iterm, device ? device->get_die_info() : nullptr);
}

void collect_destination_iterms(RPT_ITERM_LIST *iterm_list, const CDB_ATOM_OTERM *oterm)
{
    // The set is fresh for each call, but iterm_list is not cleared: the terms go behind those
    // already in it.
    RPT_VISITED_NODES visited;
    collect_destination_iterms_walk(iterm_list, oterm, &visited);
}

void collect_destination_iterms_walk(RPT_ITERM_LIST *iterm_list, const CDB_ATOM_OTERM *oterm,
                                     RPT_VISITED_NODES *visited_nodes)
{
    RPT_ASSERT(iterm_list != NULL && oterm != NULL && visited_nodes != NULL);
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *fanout = *it;
        const CDB_ATOM_NODE *node = fanout->get_my_node();
        if (!CUT_LCELL_UTIL::atom_is_router_created_wire(node))
        {
            // Ordinary atoms do not enter the visited set, so an atom driven at two inputs is
            // listed with both terms, where count_fanout_nodes counts it once.
            iterm_list->push_back(fanout);
        }
        else if (visited_nodes->insert(node).second)
        {
            for (auto out = node->begin_oterm(); out != node->end_oterm(); ++out)
                if (*out)
                    collect_destination_iterms_walk(iterm_list, *out, visited_nodes);
        }
    }
}

std::unique_ptr<RDB_TABLE_ELEMENT> make_clkbuf_source_element(const CDB_ATOM_ITERM *iterm,
                                                              bool follow_wires)
{
    if (!iterm || !iterm->is_connected())
        return text_cell(RDB_NONE);
    // Tied inputs are answered before the source is looked up, so the assertion on src below
    // concerns only inputs with a real driver.
    if (iterm->is_vcc())
        return text_cell(RDB_VCC);
    if (iterm->is_gnd())
        return text_cell(RDB_GND);
    if (follow_wires)
    {
        // Steps back to the input whose source is not a router-created wire, so the cell names the
        // real driver and not the wire.
        iterm = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(iterm);
        RPT_ASSERT(iterm != NULL);
    }
    const CDB_ATOM_OTERM *src = iterm->get_source();
    RPT_ASSERT(src != NULL);
    return std::make_unique<RDB_TABLE_INAME_ELEMENT>(get_signal_instance_name(src));
}

void get_clkbuf_sources(std::unique_ptr<RDB_TABLE_ELEMENT> *ena_src, RPT_ELEMENT_LIST *inclk_src,
                        RPT_ELEMENT_LIST *clksel_src, const CDB_ATOM_NODE *atom,
                        bool add_clkselect_srcs)
{
    RPT_ASSERT(ena_src != NULL && inclk_src != NULL && clksel_src != NULL && atom != NULL);
    if (!atom->is_clkbuf())
    {
        *ena_src = text_cell(RDB_NONE);
        // Without the flag both lists are left as they are and only the enable cell is written.
        if (add_clkselect_srcs)
        {
            append_none_cells(inclk_src, INCLK_CELLS);
            append_none_cells(clksel_src, CLKSEL_CELLS);
        }
        return;
    }

    *ena_src = make_clkbuf_source_element(atom->get_input_term_by_type(CLKBUF_ENABLE_PORT, 0), true);
    // The cells below are appended, so both lists are emptied first to hold this buffer's sources
    // only.
    inclk_src->clear();
    clksel_src->clear();
    const CDB_ATOM_NODE *clkselect = CUT_CLKBUF_UTIL::find_clkselect_atom(atom);
    if (clkselect)
    {
        // A caller that did not ask for these cells has no place for them, so finding a clock
        // select here is an internal error.
        RPT_ASSERT(add_clkselect_srcs);
        const int inclks = CUT_CLKBUF_UTIL::get_max_num_inclks(clkselect);
        // Input clocks show their direct source, even a router-created wire; the enable and the
        // select inputs look behind such wires.
        for (int i = 0; i < inclks; ++i)
            inclk_src->push_back(make_clkbuf_source_element(
                clkselect->get_input_term_by_type(CLKSELECT_INCLK_PORT, i), false));
        const int selects = CUT_CLKBUF_UTIL::get_max_num_clkselects(clkselect);
        for (int j = 0; j < selects; ++j)
            clksel_src->push_back(make_clkbuf_source_element(
                clkselect->get_input_term_by_type(CLKSELECT_SELECT_PORT, j), true));
    }
    else if (add_clkselect_srcs)
    {
        append_none_cells(inclk_src, INCLK_CELLS);
        append_none_cells(clksel_src, CLKSEL_CELLS);
    }
}

bool design_uses_clkselect(const CDB_ATOM_NETLIST *netlist)
{
    if (!netlist)
        return false;
    for (auto it = netlist->begin_node_list(); it != netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        // One match settles the answer: the clock select itself or a buffer that uses one. Null
        // list entries are passed over.
        if (atom && (CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom) || atom->is_clkselect()))
            return true;
    }
    return false;
}

const std::string &get_global_type_list_text(std::string &text, const CDB_ATOM_OTERM *oterm)
{
    bool used[CDB_ATOM_ITERM_GLOBAL_TYPE_END] = {};
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const int global_type = (*it)->get_global();
        // Checked before the type is used as an index into used.
        RPT_ASSERT(global_type >= CDB_ATOM_ITERM_GLOBAL_TYPE_BEGIN &&
                   global_type < CDB_ATOM_ITERM_GLOBAL_TYPE_END);
        used[global_type] = true;
    }
    // Types 0 and 2 are never listed.
    used[0] = false;
    used[2] = false;

    RPT_TEXT_LIST texts;
    for (int global_type = 0; global_type < CDB_ATOM_ITERM_GLOBAL_TYPE_END; ++global_type)
        if (used[global_type])
            texts.push_back(get_global_signal_type_text(global_type));
    // The list's unique drops only adjacent equals, so the sort must come first. It merges types
    // that share one text.
    texts.sort();
    texts.unique();
    if (texts.empty())
        text = RDB_NONE;
    else
        join_texts(&text, texts);
    return text;
}

bool is_latch_enable_iterm(const CDB_ATOM_ITERM *iterm)
{
    RPT_ASSERT(iterm != 0);
    const CDB_ATOM_NODE *atom = iterm->get_my_node();
    RPT_ASSERT(atom != 0);
    const std::unique_ptr<const CDB_ATOM_LATCH_INFO> info = cut_get_atom_latch_info(atom);
    if (!info || (info->get_flags() & CDB_ATOM_LATCH_INFO_IS_LATCH) == 0)
        return false;
    const DB_INPUT_PORT_TYPE port = info->get_latch_enable_port_type();
    // A latch may have no enable port, and then no term can match.
    if (port == CDB_ATOM_LATCH_INFO_NO_ENABLE_PORT)
        return false;
    // Compares the term itself, so an input of the same port type at another index is not taken
    // for the enable.
    return atom->get_input_term_by_type(port, 0) == iterm;
}

void join_texts(std::string *result, const RPT_TEXT_LIST &texts)
{
    RPT_ASSERT(result != NULL);
    // Result must not be one of the listed texts, since clearing it would empty that text before
    // it is read.
    result->clear();
    bool first = true;
    for (const std::string &text : texts)
    {
        if (!first)
            *result += ", ";
        *result += text;
        // From the second text on the separator goes in front: "a" and "b" give "a, b", one text
        // stays bare and an empty list gives an empty string.
        first = false;
    }
}
