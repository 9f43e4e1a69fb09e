// Panel 86: every signal that runs on a global clock network, and every DQS
// strobe on its dedicated fast routing, with its fan-out, the kinds of global
// network it uses and the name of the clock line that carries it.
#include "pins/global_signals_table.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_fanout_facts.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_table_row_utility.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/dev.h"
#include "host/rdb_text.h"
#include "host/ztk_pr_utility.h"
#include "pins/global_clock_names.h"
#include "pins/signal_table_functions.h"

namespace
{
// Builds the table in one pass over the netlist, reading each atom's output terms side by side
// with a precomputed run of fan-out records. A term that is global by its record or by the
// place-and-route utility is filled in directly; any other must pass as a DQS strobe or is
// skipped. Both paths fill the same SIGNAL_ROW, and one shared tail turns it into cells. The
// column flags are settled before the header is written and steer the rows too, so headers and
// cells stay aligned. Sorting by name comes last.
constexpr DEV_ELEMENT_ENUM CLOCK_NETWORK_ELEMENT = 511;
constexpr int DELAYED_CLOCK_TRAIT = 148;
constexpr DB_INPUT_PORT_TYPE DB_INCLK = 69;
constexpr DB_OUTPUT_PORT_TYPE DB_DQS_DELAYED_OUT = 7;
constexpr DB_OUTPUT_PORT_TYPE DB_COMB_OUT = 9;
constexpr DB_OUTPUT_PORT_TYPE DB_CLKBUF_OUT = 22;
constexpr DB_OUTPUT_PORT_TYPE DB_DQS_OUT = 260;
constexpr DEV_FAMILY_ENUM DQS_BUS_FAMILY_A = 56;
constexpr DEV_FAMILY_ENUM DQS_BUS_FAMILY_B = 11;

const char *const DQS_WIDTH_NOT_AVAILABLE = "not available";

// Routing kinds of the DQS local bus and the bus element of each.
struct DQS_BUS_KIND
{
    int re_type;
    DEV_ELEMENT_ENUM element;
};
// These three elements also stand in the width table below, at widths 8, 16 and 32, so both ways
// of finding a strobe's resource can give the same name.
const DQS_BUS_KIND s_dqs_bus_kinds[] = {{304, 377}, {306, 379}, {308, 381}};

// DQS group widths and the DQS bus element of each.
struct DQS_WIDTH_ELEMENT
{
    int width;
    DEV_ELEMENT_ENUM element;
};
const DQS_WIDTH_ELEMENT s_dqs_width_elements[] = {
    {4, 376}, {8, 377}, {9, 378}, {16, 379}, {18, 380}, {32, 381}, {36, 382},
};

// What feeds a clock buffer that takes a single clock: the signal behind
// any router-created wires, or the tie of its input.
struct BUFFER_INPUT
{
    // At most one of the two is set. Both stay null when the input has neither a source nor a tie,
    // and the row is then dropped for want of a name.
    const CDB_ATOM_OTERM *source = nullptr;
    const char *tie_text = nullptr;
};

// The cells of one row before the clock-buffer columns.
struct SIGNAL_ROW
{
    // The name is written when there is one, otherwise the tie text. Only a clock buffer whose
    // input has no source can bring a tie text.
    const HDB_INSTANCE_NAME *name = nullptr;
    const char *tie_text = nullptr;
    std::string location;
    std::string fanout;
    std::string delayed_fanout;
    std::string resource;
};
} // namespace

// Searches two levels of routing fan-out and returns at the first node whose kind is in the table,
// so fan-out order decides if several would match. For example, a node of kind 306 gives element
// 379.
DEV_ELEMENT_ENUM get_dqs_local_bus_element(const CDB_ATOM_OTERM *dqs_oterm)
{
    RPT_ASSERT(dqs_oterm != 0);
    RPT_ASSERT(dqs_oterm->is_used_as(DB_COMB_OUT));
    const CDB_RE_OBJECT *re_oterm = dqs_oterm->get_equivalent_re_oterm();
    if (re_oterm)
    {
        for (const CDB_RE_OBJECT *first_fanout : re_oterm->get_fanout())
        {
            const CDB_RE_NODE *first_node = first_fanout->get_my_node();
            // A node without a single output offers no second level to search, so the next branch
            // is tried.
            const CDB_RE_OBJECT *next_oterm = first_node ? first_node->get_single_oterm() : nullptr;
            if (!next_oterm)
                continue;
            for (const CDB_RE_OBJECT *second_fanout : next_oterm->get_fanout())
            {
                const CDB_RE_NODE *re_node = second_fanout->get_my_node();
                RPT_ASSERT(re_node != 0);
                for (const DQS_BUS_KIND &kind : s_dqs_bus_kinds)
                    if (re_node->get_re_type() == kind.re_type)
                        return kind.element;
            }
        }
    }
    // Reached when the term has no routing output or no branch matches. No return follows, so the
    // function relies on this macro not handing control back.
    RPT_INTERNAL_ERROR("DQS signal not routed using DQS local bus!");
}

// Meant for clock buffers without clock select, and the caller asks only for those, because an
// unconnected clock input is an internal error here.
static BUFFER_INPUT get_buffer_input(const CDB_ATOM_NODE *atom)
{
    BUFFER_INPUT input;
    const CDB_ATOM_ITERM *inclk = atom->get_input_term_by_type(DB_INCLK, 0);
    if (!inclk || !inclk->is_connected())
        RPT_INTERNAL_ERROR("Found CLKBUF atom with disconnected inclk port");
    // Stepping back over router-created wires comes first, so that both the source and a VCC or
    // GND tie are read at the far end of the wires.
    const CDB_ATOM_ITERM *iterm = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(inclk);
    input.source = iterm ? iterm->get_source() : nullptr;
    if (input.source)
    {
        // The owner is checked here, so later code may take a null source atom to mean that there
        // is no source at all.
        const CDB_ATOM_NODE *src_atom = input.source->get_my_node();
        RPT_ASSERT(src_atom!=0);
    }
    else if (iterm && iterm->is_logical_vcc())
        input.tie_text = "VCC";
    else if (iterm && iterm->is_logical_gnd())
        input.tie_text = "GND";
    return input;
}

// Tells apart the buffers listed under their input signal from those with clock select, which are
// listed under their own output.
static bool is_clkbuf_without_clkselect(const CDB_ATOM_NODE *atom)
{
    return atom->is_clkbuf() && !CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(atom);
}

// The clock line of the signal's first connected global destination; the
// later destinations are not asked.
static std::string get_global_line_name(const RPT_COLLECTOR *collector,
                                        const CDB_ATOM_OTERM *oterm)
{
    // With no routing netlist there is nothing to walk, so the cell says "not available" text
    // rather than the text for no clock line found.
    if (collector->m_re_netlist_empty)
        return RDB_TCO_NOT_AVAILABLE;
    RPT_TEXT_LIST line_names;
    for (auto it = oterm->begin_iterm_fanout(); it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *fanout = *it;
        // Constant, unconnected and non-global destinations are passed over and do not use up the
        // one lookup.
        if (!fanout || !fanout->is_connected() || !fanout->is_global() || fanout->is_vcc_or_gnd())
            continue;
        const std::string name = get_global_clock_resource_info(
            collector, CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(fanout));
        if (name != RDB_NONE)
            line_names.push_back(name);
        // Leaves the loop even when the lookup gave RDB_NONE, so the list holds one name at the
        // most and the join below has nothing to separate.
        break;
    }
    if (line_names.empty())
        return RDB_NONE;
    std::string text;
    join_texts(&text, line_names);
    return text;
}

static std::string get_dqs_width_resource_text(const CDB_ATOM_NODE *atom)
{
    // Starts at 0, a width that is not in the table, so if the query leaves it untouched the
    // result is the "not available" text. A width of 9 gives the name of element 378.
    int width = 0;
    cga_current_interface()->get_int_data(atom, CGA_INT_DQS_WIDTH, width);
    for (const DQS_WIDTH_ELEMENT &entry : s_dqs_width_elements)
        if (entry.width == width)
            return get_device_element_name(entry.element);
    return DQS_WIDTH_NOT_AVAILABLE;
}

// The cells of a DQS strobe that runs on fast routing; false when the term
// is no such strobe.
static bool fill_dqs_row(const RPT_COLLECTOR *collector, const CDB_ATOM_NODE *atom,
                         const CDB_ATOM_OTERM *oterm, bool delayed_clock_column, SIGNAL_ROW &row)
{
    // The local bus is read from the routing, so besides the family and a bidirectional atom it
    // needs a routing netlist. Without one the same atom is judged by the other branch, by its
    // group width.
    const bool local_bus = (collector->m_internal_device_family == DQS_BUS_FAMILY_A ||
                            collector->m_internal_device_family == DQS_BUS_FAMILY_B) &&
                           atom->is_bidir() && !collector->m_re_netlist_empty;
    if (local_bus)
    {
        if (!oterm->is_used_as(DB_COMB_OUT) || !CUT_UTIL::is_dqs(atom))
            return false;
        // The row is named after the delayed output, though its location comes from the atom and
        // its fan-out from the term being walked. A strobe without that output is not listed.
        const CDB_ATOM_OTERM *delayed = atom->get_output_term_by_type(DB_DQS_DELAYED_OUT, 0);
        if (!delayed)
            return false;
        row.name = delayed->get_instance_name();
        row.resource = get_device_element_name(get_dqs_local_bus_element(oterm));
    }
    else
    {
        // Here another output type marks the strobe, and the row takes the name of the atom
        // itself.
        if (!CUT_UTIL::is_dqs(atom) || !oterm->is_used_as(DB_DQS_OUT))
            return false;
        row.name = atom->get_instance_name();
        row.resource = get_dqs_width_resource_text(atom);
    }
    row.location = CUT_RPT_UTILITY::get_atom_location_name(atom, true, false);
    row.fanout = std::to_string(oterm->get_number_of_fanout_nodes());
    // The strobe's registers are counted as for a global signal, so that the
    // column holds the same kind of count on every row.
    if (delayed_clock_column)
        row.delayed_fanout = std::to_string(count_fanout_nodes(oterm, 1));
    return true;
}

// The clock-buffer enable cell and, with the clock-select columns, exactly
// four input-clock and two clock-select cells.
static void add_clkbuf_source_cells(RPT_TABLE_ROW_UTILITY &row_utility, const CDB_ATOM_NODE *atom,
                                    bool clkselect_columns)
{
    std::unique_ptr<RDB_TABLE_ELEMENT> ena_src;
    RPT_ELEMENT_LIST inclk_src;
    RPT_ELEMENT_LIST clksel_src;
    get_clkbuf_sources(&ena_src, &inclk_src, &clksel_src, atom, clkselect_columns);
    // release() gives up the local pointer, so from here on the cell is no longer freed by this
    // function. The enable cell goes first to match the header order.
    row_utility.add_element(ena_src.release());
    if (!clkselect_columns)
        return;
    // The header has six clock-select columns, four inputs and two selects. A different number of
    // cells would shift the row against its headers.
    RPT_ASSERT(inclk_src.size() == 4);
    RPT_ASSERT(clksel_src.size() == 2);
    for (std::unique_ptr<RDB_TABLE_ELEMENT> &cell : inclk_src)
        row_utility.add_element(cell.release());
    for (std::unique_ptr<RDB_TABLE_ELEMENT> &cell : clksel_src)
        row_utility.add_element(cell.release());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_global_signals_table()
{
    // A design without a device or a netlist (no action point) has no
    // signals to list: no panel rather than a stopped report.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    load_die_place_and_route_data();
    // May be null; the row loop then treats no term as a place-and-route clock and relies on the
    // fan-out records alone.
    const ZTK_PR_UTILITY *pr_utility = ZTK_PR_UTILITY::get_instance(false);

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(rdb_create_table(RDB_GLOBAL_SIGNAL_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(basic_info != NULL);

    // Depends on the device having the clock network element, not on the design using it, so the
    // enable column can appear in a table without clock buffers.
    bool clkbuf_columns = false;
    for (DEV_ELEMENT_ENUM element : basic_info->get_element_enums())
        if (element == CLOCK_NETWORK_ELEMENT)
            clkbuf_columns = true;
    // Clock-select columns imply the enable column, which is why the row code tests only
    // clkbuf_columns before adding any buffer cells.
    const bool clkselect_columns = clkbuf_columns && design_uses_clkselect(m_atom_netlist);
    const bool delayed_clock_column =
        DEV_FAMILY_MANAGER().test_trait_of(m_base_device_family, DELAYED_CLOCK_TRAIT);
    const bool migration_column = is_migration_design() && is_same_frame_migration();

    static const char *const s_name_headers[2] = {RDB_NAME, RDB_TBLE_HDR_LOCATION};
    static const char *const s_global_headers[2] = {RDB_GLOBAL_RESOURCE_USED,
                                                    RDB_GLOBAL_LINE_NAME};
    static const char *const s_clkselect_headers[6] = {RDB_INCLK_0, RDB_INCLK_1,  RDB_INCLK_2,
                                                       RDB_INCLK_3, RDB_CLKSEL_0, RDB_CLKSEL_1};
    // The same row object serves the header and every row. Cells are appended left to right, so a
    // column added here needs its cell at the same place in the row code below.
    RPT_TABLE_ROW_UTILITY row_utility;
    row_utility.add_strings(2, s_name_headers);
    if (migration_column)
        row_utility.add_string(RDB_MIGRATION_LOCATION);
    row_utility.add_string(RDB_FANOUT);
    if (delayed_clock_column)
        row_utility.add_string(RDB_FANOUT_USING_DELAYED_CLOCK);
    row_utility.add_strings(2, s_global_headers);
    if (clkbuf_columns)
        row_utility.add_string(RDB_CLKBUF_ENA);
    if (clkselect_columns)
        row_utility.add_strings(6, s_clkselect_headers);
    row_utility.add_row_to_table(table_object.get());

    const RPT_FANOUT_FACTS *facts = get_fanout_facts();
    RPT_ASSERT(facts != NULL);
    // Kept as the base for turning an iterator into the atom's position, which is the index into
    // the fan-out facts.
    const CDB_ATOM_NETLIST::NODE_ITERATOR first_node = m_atom_netlist->begin_node_list();
    for (auto node_it = first_node; node_it != m_atom_netlist->end_node_list(); ++node_it)
    {
        const CDB_ATOM_NODE *atom = *node_it;
        RPT_ASSERT(atom != NULL);
        const bool single_clock_buffer = is_clkbuf_without_clkselect(atom);
        BUFFER_INPUT buffer_input;
        // Read once per atom, ahead of its output terms, as each output of the buffer shares this
        // input.
        if (single_clock_buffer)
            buffer_input = get_buffer_input(atom);

        const RPT_OTERM_FANOUT *record =
            facts->oterms_of(static_cast<size_t>(node_it - first_node));
        // The record advances in the loop header together with the term, so every continue below,
        // including the one for a null term, keeps the two in step.
        for (auto oterm_it = atom->begin_oterm(); oterm_it != atom->end_oterm();
             ++oterm_it, ++record)
        {
            const CDB_ATOM_OTERM *oterm = *oterm_it;
            // Lets a clock buffer output that the place-and-route utility reports as global be
            // listed even with no fan-out or without the GLOBAL mark in its record.
            const bool pr_clock = atom->is_clkbuf() && oterm && pr_utility &&
                                  pr_utility->is_global_clock_output(oterm);
            if (CUT_CLKBUF_UTIL::is_pll_clock_feedback_clkbuf(atom) || !oterm ||
                (!oterm->has_fanout() && !pr_clock))
                continue;
            // Decides whose identity the row shows: for the output of a single-clock buffer, name,
            // location and migration pin come from the signal feeding it, while fan-out and
            // resource still describe the buffer's output.
            const bool buffer_output = single_clock_buffer && oterm->is_used_as(DB_CLKBUF_OUT);
            const CDB_ATOM_NODE *buffer_source_atom =
                buffer_input.source ? buffer_input.source->get_my_node() : nullptr;

            SIGNAL_ROW row;
            if (record->has(RPT_OTERM_FANOUT::GLOBAL) || pr_clock)
            {
                // Only the global path leaves out router-created wires here; the strobe path has
                // its own tests on the atom.
                if (CUT_LCELL_UTIL::atom_is_router_created_wire(atom))
                    continue;
                if (buffer_output)
                {
                    row.tie_text = buffer_input.tie_text;
                    // A tied input has no source to locate, so the row shows VCC or GND with the
                    // unassigned text as its location.
                    if (buffer_input.source)
                    {
                        row.name = get_signal_instance_name(buffer_input.source);
                        get_signal_location_name(row.location, buffer_input.source);
                    }
                    else
                        row.location = RDB_UNASSIGNED;
                }
                else
                {
                    row.name = get_signal_instance_name(oterm);
                    get_signal_location_name(row.location, oterm);
                }
                // The same counter fills both fan-out columns, with 0 as its second argument for
                // the plain one and 1 for the delayed clock.
                row.fanout = std::to_string(count_fanout_nodes(oterm, 0));
                if (delayed_clock_column)
                    row.delayed_fanout = std::to_string(count_fanout_nodes(oterm, 1));
                get_global_type_list_text(row.resource, oterm);
            }
            else if (!fill_dqs_row(this, atom, oterm, delayed_clock_column, row))
                continue;

            // A signal without a name has nothing to be listed under; the
            // control signals table leaves such a signal out the same way.
            if (!row.name && !row.tie_text)
                continue;
            // Looked up after the name test, so a signal that will not be listed costs no routing
            // walk.
            const std::string line_name = get_global_line_name(this, oterm);

            if (row.name)
                row_utility.add_iname(row.name);
            else
                row_utility.add_string(row.tie_text);
            row_utility.add_string(row.location);
            if (migration_column)
            {
                // The pin follows the same atom as the name: the buffer's source for a buffer
                // output, the atom itself otherwise. A tied buffer input has no atom to ask, so
                // the cell reads unassigned.
                if (!buffer_output)
                    row_utility.add_string(get_migration_pin_id(atom));
                else if (buffer_source_atom)
                    row_utility.add_string(get_migration_pin_id(buffer_source_atom));
                else
                    row_utility.add_string(RDB_UNASSIGNED);
            }
            row_utility.add_string(row.fanout);
            if (delayed_clock_column)
                row_utility.add_string(row.delayed_fanout);
            row_utility.add_string(row.resource);
            row_utility.add_string(line_name);
            // These cells always describe the atom being walked, even where the row is named after
            // the signal feeding it.
            if (clkbuf_columns)
                add_clkbuf_source_cells(row_utility, atom, clkselect_columns);
            row_utility.add_row_to_table(table_object.get());
        }
    }

    // Rows were added in netlist order, so the sort has to wait until the last one is in the
    // table.
    sort_table_by_column(table_object.get(), RDB_NAME);
    // Until this point the table is freed on any early exit; now the caller receives the raw
    // pointer.
    return table_object.release();
}
