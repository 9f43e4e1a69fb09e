// The control signals table: one row per output that drives a control input
// somewhere, with its name and location, fan-out, control usages, global
// network use and, on devices with clock-buffer elements, what feeds the
// clock buffer.
#include "collector/rpt_collector.h"

#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "collector/rpt_fanout_facts.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_table_row_utility.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/rdb_text.h"
#include "pins/global_clock_names.h"
#include "pins/signal_table_functions.h"

namespace
{
constexpr DEV_ELEMENT_ENUM CLKBUF_ELEMENT = 511;
constexpr DB_INPUT_PORT_TYPE CLKBUF_INCLK_PORT = 69;
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_OUT_PORT = 22;
constexpr DEV_FAMILY_ENUM PTERM_CONTROL_FAMILY = 37;
// Marks an atom that the second pass of the product-term family has already handled. The table
// collector clears the netlist's flags before it relies on this one.
constexpr uint32_t PTERM_ROW_FLAG = 16;
const char *const LATCH_ENABLE_TEXT = "Latch enable";
const char *const TIE_GND_TEXT = "GND";
const char *const TIE_VCC_TEXT = "VCC";

// The headers are split into groups because optional columns stand between them. The counts passed
// to add_strings (2, 5 and 6) must follow the lengths of these arrays.
const char *const NAME_HEADERS[] = {RDB_NAME, RDB_TBLE_HDR_LOCATION};
const char *const SIGNAL_HEADERS[] = {RDB_FANOUT, RDB_USAGE, RDB_TBLHDR_GLOBAL,
                                      RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME};
const char *const CLKSELECT_HEADERS[] = {RDB_INCLK_0, RDB_INCLK_1, RDB_INCLK_2,
                                         RDB_INCLK_3, RDB_CLKSEL_0, RDB_CLKSEL_1};

// A clock buffer whose input clock is the signal it passes on.
bool is_plain_clkbuf(const CDB_ATOM_NODE *atom)
{
    return atom->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom);
}

// The input clock of a plain clock buffer: the buffers report the signal.
bool is_plain_clkbuf_input(const CDB_ATOM_ITERM *iterm)
{
    return iterm->is_used_as(CLKBUF_INCLK_PORT) && is_plain_clkbuf(iterm->get_my_node());
}

// What feeds a plain clock buffer's input clock.
struct BUFFER_INPUT
{
    // The input clock is connected; otherwise the buffer's outputs are
    // shown as signals of their own.
    bool known = false;
    // Null while `known` is true means that the input is tied, or that neither a source nor a tie
    // was found.
    const CDB_ATOM_OTERM *source = nullptr;
    const char *tie_text = nullptr; // "GND" or "VCC" for a tied input without source
};

// Gives one of four results: not known (no connected input clock), a source term, a tie text, or
// known with neither. In the last case the buffer's output has no name to show and gets no row.
BUFFER_INPUT find_buffer_input(const CDB_ATOM_NODE *atom)
{
    BUFFER_INPUT input;
    const CDB_ATOM_ITERM *inclk = atom->get_input_term_by_type(CLKBUF_INCLK_PORT, 0);
    if (!inclk || !inclk->is_connected())
        return input;
    input.known = true;
    // The lookup may give null, so both the source and the tie tests check the result before using
    // it.
    const CDB_ATOM_ITERM *iterm = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(inclk);
    input.source = iterm ? iterm->get_source() : nullptr;
    if (input.source)
    {
        const CDB_ATOM_NODE *src_atom = input.source->get_my_node();
        RPT_ASSERT(src_atom!=0);
    }
    else if (iterm && iterm->is_logical_gnd())
        input.tie_text = TIE_GND_TEXT;
    else if (iterm && iterm->is_logical_vcc())
        input.tie_text = TIE_VCC_TEXT;
    return input;
}

// The direct fan-out of the term that is not the input clock of a plain
// clock buffer.
int count_non_buffer_fanout(const CDB_ATOM_OTERM *oterm)
{
    // A result of zero means that the term feeds nothing but plain clock buffers, or nothing at
    // all.
    int count = 0;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        RPT_ASSERT(iterm!=0);
        const CDB_ATOM_NODE *dst_atom = iterm->get_my_node();
        RPT_ASSERT(dst_atom!=0);
        if (!is_plain_clkbuf_input(iterm))
            ++count;
    }
    return count;
}

void sort_unique(RPT_TEXT_LIST &texts)
{
    // unique() drops only neighboring duplicates, so the list has to be sorted first. Three loads
    // that report "Latch enable" then leave a single entry.
    texts.sort();
    texts.unique();
}

std::string joined(const RPT_TEXT_LIST &texts)
{
    std::string text;
    join_texts(&text, texts);
    return text;
}

bool has_element(const DEV_BASIC_INFO *basic_info, DEV_ELEMENT_ENUM element)
{
    for (DEV_ELEMENT_ENUM candidate : basic_info->get_element_enums())
        if (candidate == element)
            return true;
    return false;
}
} // namespace

// A single walk over the netlist writes the ordinary rows. On the product-term family it also
// gathers the non-global terms in a map, and a second pass turns that map into rows. The cells of
// a row are added in the order of the header row, so a new column has to be added in both places
// and under the same condition.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_control_signals_table()
{
    // A design without a device or without a netlist (no action point) has
    // no control signals to list: no panel rather than a stopped report.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    load_die_place_and_route_data();
    load_gid_database();

    // The table is owned here until the final release(), so leaving early does not leak it.
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_CONTROL_SIGNAL_TABLE_NAME));
    RDB_TABLE_OBJECT *table_object = table.get();
    RPT_ASSERT(table_object != NULL);
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);

    const bool clkbuf_columns = has_element(basic_info, CLKBUF_ELEMENT);
    // Clock-select columns appear only together with the clock-buffer column. The table is thus
    // seven columns wide at the least and fifteen at the most: 7, plus 1 for migration, 1 for the
    // enable and 6 for clock select.
    const bool clkselect_columns = clkbuf_columns && design_uses_clkselect(m_atom_netlist);
    // Asked again for the header and for each row. The answer must not change during the
    // collection, or the cells would shift against their headers.
    auto migration_column = [this]() { return is_migration_design() && is_same_frame_migration(); };

    RPT_TABLE_ROW_UTILITY row;
    row.add_strings(2, NAME_HEADERS);
    if (migration_column())
        row.add_string(RDB_MIGRATION_LOCATION);
    row.add_strings(5, SIGNAL_HEADERS);
    if (clkbuf_columns)
        row.add_string(RDB_CLKBUF_ENA);
    if (clkselect_columns)
        row.add_strings(6, CLKSELECT_HEADERS);
    row.add_row_to_table(table_object);

    // A PTERM_ROW_FLAG left over from earlier use would make the second pass skip an atom that has
    // no row yet.
    m_atom_netlist->clear_all_flags();

    RPT_CONTROL_SIGNAL_MAP pterm_signals;
    const RPT_FANOUT_FACTS *facts = get_fanout_facts();
    RPT_ASSERT(facts != NULL);
    const CDB_ATOM_NETLIST::NODE_ITERATOR first_node = m_atom_netlist->begin_node_list();
    for (auto node = first_node; node != m_atom_netlist->end_node_list(); ++node)
    {
        const CDB_ATOM_NODE *atom = *node;
        if (!atom)
            continue;
        const bool plain_clkbuf = is_plain_clkbuf(atom);
        const BUFFER_INPUT buffer_input = plain_clkbuf ? find_buffer_input(atom) : BUFFER_INPUT();

        // The facts are found by the node's position in the netlist, counted from first_node. Null
        // nodes count as positions too, so the facts must have been built over the same list in
        // the same order.
        const RPT_OTERM_FANOUT *record = facts->oterms_of(static_cast<size_t>(node - first_node));
        // The fact record advances together with the output term in the loop header, so the
        // `continue` statements below cannot put the two out of step.
        for (auto out = atom->begin_oterm(); out != atom->end_oterm(); ++out, ++record)
        {
            // A term without wires among its fan-out and without a control,
            // latch-enable or global fan-out has no row and asks nothing of
            // its fan-out; only the product-term family looks at it further.
            const bool simple = !record->has(RPT_OTERM_FANOUT::WIRED);
            const bool no_row =
                simple && !record->has(RPT_OTERM_FANOUT::CONTROL | RPT_OTERM_FANOUT::GLOBAL);
            // Leaves before the term itself is touched, which keeps the walk cheap for the terms
            // that the facts already rule out.
            if (no_row && m_base_device_family != PTERM_CONTROL_FAMILY)
                continue;
            const CDB_ATOM_OTERM *oterm = *out;
            if (!oterm || !oterm->has_fanout())
                continue;
            // Such an output is reported under the signal that feeds the buffer instead of its own
            // name.
            const bool buffer_output =
                plain_clkbuf && buffer_input.known && oterm->is_used_as(CLKBUF_OUT_PORT);
            // A term that feeds only plain clock buffers gets no row, because the buffers' outputs
            // stand for it. Where no wires are involved the recorded fact answers this; otherwise
            // the fan-out is counted here.
            if (clkbuf_columns && (simple ? !record->has(RPT_OTERM_FANOUT::NON_BUFFER)
                                          : count_non_buffer_fanout(oterm) < 1))
                continue;
            if (CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) ||
                CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
                continue;
            // Non-global terms of this family are only collected here and get their rows after the
            // walk. Global ones go on to the ordinary row below.
            if (m_base_device_family == PTERM_CONTROL_FAMILY && !oterm->is_global())
            {
                map_pterm_control_signals(oterm, pterm_signals);
                continue;
            }
            // Other families have already left at the earlier test, so this concerns only global
            // terms of the product-term family whose facts show neither a control nor a global
            // fan-out.
            if (no_row)
                continue;

            RPT_TEXT_LIST usages;
            RPT_TEXT_LIST resources;
            RPT_ITERM_LIST destinations;
            collect_destination_iterms(&destinations, oterm);
            for (const CDB_ATOM_ITERM *iterm : destinations)
            {
                RPT_ASSERT(iterm);
                if (is_plain_clkbuf_input(iterm))
                    continue;
                // Inputs that are tied or unconnected add no global resource and no latch enable,
                // though their control usage is still asked for below.
                const bool driven = iterm->is_connected() && !iterm->is_vcc_or_gnd();
                if (!m_re_netlist_empty && driven && iterm->is_global())
                    resources.push_back(get_global_clock_resource_info(
                        this, CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(iterm)));
                const std::string usage = get_control_signal_usage_text(iterm);
                // RDB_NONE stands for "no control usage". If it were stored, the list would not be
                // empty and terms without a control use would get rows.
                if (usage != RDB_NONE)
                    usages.push_back(usage);
                if (driven && is_latch_enable_iterm(iterm))
                    usages.push_back(LATCH_ENABLE_TEXT);
            }
            sort_unique(usages);
            sort_unique(resources);
            // A global fan-out alone is not enough for a row; at least one usage must have been
            // found.
            if (usages.empty())
                continue;

            const HDB_INSTANCE_NAME *name = nullptr;
            const char *tie_text = nullptr;
            std::string location;
            // Name and location come from the buffer's source, while fan-out and usages still come
            // from the buffer's output. If signal S feeds buffer B and B's output drives a clear,
            // the row shows S with the fan-out of B's output.
            if (buffer_output)
            {
                if (buffer_input.source)
                {
                    name = get_signal_instance_name(buffer_input.source);
                    get_signal_location_name(location, buffer_input.source);
                }
                else
                {
                    tie_text = buffer_input.tie_text;
                    location = RDB_UNASSIGNED;
                }
            }
            else
            {
                name = get_signal_instance_name(oterm);
                get_signal_location_name(location, oterm);
            }
            if (!name && !tie_text)
                continue;

            const bool global = oterm_drives_global(oterm);
            std::string resource_used = RDB_NONE;
            std::string line_name = RDB_NONE;
            if (global)
            {
                get_global_type_list_text(resource_used, oterm);
                // The line name has three forms: RDB_NONE for a signal that is not global, the
                // not-available text when no resources could be gathered, and otherwise the sorted
                // resource names.
                line_name = m_re_netlist_empty ? std::string(RDB_TCO_NOT_AVAILABLE) : joined(resources);
            }

            if (name)
                row.add_iname(name);
            else
                row.add_string(tie_text);
            row.add_string(location);
            if (migration_column())
                row.add_string(get_migration_pin_id(atom));
            row.add_string(std::to_string(count_fanout_nodes(oterm, RPT_COUNT_ALL_FANOUT_NODES)));
            row.add_string(joined(usages));
            row.add_string(global ? RDB_YES : RDB_NO);
            row.add_string(resource_used);
            row.add_string(line_name);
            if (clkbuf_columns)
            {
                std::unique_ptr<RDB_TABLE_ELEMENT> ena_src;
                RPT_ELEMENT_LIST inclk_src;
                RPT_ELEMENT_LIST clksel_src;
                get_clkbuf_sources(&ena_src, &inclk_src, &clksel_src, atom, clkselect_columns);
                // release() passes the cell on to the row, so the local pointer must not free it
                // afterwards.
                row.add_element(ena_src.release());
                if (clkselect_columns)
                {
                    // Four input clocks and two selects fill the six CLKSELECT_HEADERS in that
                    // order. A different count would shift the cells against their headers.
                    RPT_ASSERT(inclk_src.size() == 4);
                    RPT_ASSERT(clksel_src.size() == 2);
                    for (std::unique_ptr<RDB_TABLE_ELEMENT> &cell : inclk_src)
                        row.add_element(cell.release());
                    for (std::unique_ptr<RDB_TABLE_ELEMENT> &cell : clksel_src)
                        row.add_element(cell.release());
                }
            }
            row.add_row_to_table(table_object);
        }
    }

    if (m_base_device_family == PTERM_CONTROL_FAMILY)
    {
        for (const auto &entry : pterm_signals)
        {
            const CDB_ATOM_OTERM *tmp_oterm = entry.first;
            RPT_ASSERT(tmp_oterm != NULL);
            CDB_ATOM_NODE *tmp_atom = tmp_oterm->get_my_node();
            RPT_ASSERT(tmp_atom != NULL);
            // The flag sits on the atom, not on the term, so an atom with several mapped terms
            // gets one row, built from the term that comes first in the map.
            if (tmp_atom->test_flags(PTERM_ROW_FLAG))
                continue;
            tmp_atom->set_flags(PTERM_ROW_FLAG);
            RPT_TEXT_LIST labels(entry.second.begin(), entry.second.end());
            sort_unique(labels);
            const HDB_INSTANCE_NAME *name = tmp_atom->get_instance_name();
            if (!name)
                continue;
            row.add_iname(name);
            row.add_string(CUT_RPT_UTILITY::get_atom_location_name(tmp_atom, true, false));
            if (migration_column())
                row.add_string(get_migration_pin_id(tmp_atom));
            row.add_string(std::to_string(tmp_oterm->get_number_of_fanout_nodes()));
            row.add_string(joined(labels));
            // Only non-global terms enter the map, so the three global cells are fixed.
            row.add_string(RDB_NO);
            row.add_string(RDB_NONE);
            row.add_string(RDB_NONE);
            row.add_row_to_table(table_object);
        }
    }

    // Both passes append in their own order, so the sort has to wait until the last row is in.
    sort_table_by_column(table_object, RDB_NAME);
    return table.release();
}
