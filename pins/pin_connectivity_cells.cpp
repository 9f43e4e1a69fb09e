// Pin-table cells that follow the connections of a pin through the atom
// netlist or the routing-element netlist.
#include "pins/pin_tables.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cut.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "pins/pin_cell_texts.h"

namespace
{
// Port, mode and kind numbers of the atom and routing libraries.
constexpr DB_OUTPUT_PORT_TYPE IBUF_DATA_OUT_PORT = 114;
// Terms used as this port are dropped when a combinational count passes through a clock buffer, so
// the loads behind them do not appear in the total.
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_UNFOLLOWED_OUT_PORT = 378;
constexpr DB_OUTPUT_PORT_TYPE CHAIN_DATA_OUT_PORT = 3;
constexpr DB_OUTPUT_PORT_TYPE LCELL_COMB_OUT_PORT = 9;
constexpr DB_INPUT_PORT_TYPE DATA_IN_PORT = 19;
constexpr DB_INPUT_PORT_TYPE OBUF_DATA_IN_PORT = 9;
constexpr DB_INPUT_PORT_TYPE PSEUDO_DIFF_DATA_IN_PORT = 10;
constexpr DB_INPUT_PORT_TYPE OE_PORT = 21;
constexpr DB_INPUT_PORT_TYPE TERMINATION_CONTROL_PORT = 390;
constexpr DB_INPUT_PORT_TYPE TERMINATION_TRACE_PORT = 555;
constexpr DB_INPUT_PORT_TYPE TERMINATION_TRACE_ALT_PORT = 7201;
constexpr int PASS_THROUGH_REGISTER_MODE = 394;
constexpr int IO_BYPASS_RE_TYPE = 430;
constexpr ACF_VARIABLE_TYPE_ENUM OE_GROUP_VARIABLE = 669;
constexpr int NO_ACTION_POINT_FLAG = 9;
// Limits how many output chain atoms get_output_register_text() looks through between the output
// buffer and the register.
constexpr int MAX_OUTPUT_CHAIN_HOPS = 2;

// What one output term contributes to a fan-out count: loads counted at it
// directly, and the output terms of pass-through atoms it feeds (once per
// feeding input term, so a path is counted as often as it exists).
struct FANOUT_STEP
{
    int64_t direct = 0;
    std::vector<const CDB_ATOM_OTERM *> followed;
};

// A step function judges one term and fills a step that starts out empty; count_fanout_from() does
// the walking. The combinational and registered walks therefore differ only in their start terms
// and in this function.
typedef void (*FANOUT_STEP_FUNCTION)(const CDB_ATOM_OTERM *term, FANOUT_STEP &step);

int64_t saturating_add(int64_t a, int64_t b)
{
    // Comparing with INT32_MAX - b avoids forming a sum above the limit. With a = 2147483640 and b
    // = 10 the bound is 2147483637, so the result is 2147483647. Both counts must be zero or more.
    // The cap matters because paths multiply: each stage that splits and rejoins doubles the
    // total.
    return a > INT32_MAX - b ? INT32_MAX : a + b;
}

void push_connected_oterms(const CDB_ATOM_NODE *atom, bool skip_unfollowed_clock_out,
                           std::vector<const CDB_ATOM_OTERM *> &terms)
{
    // Appends to what the list already holds, so one step can gather the outputs of several
    // pass-through atoms. Unconnected terms are left out.
    for (const auto &oterm : atom->get_oterms())
    {
        if (!oterm || !cdb_is_connected(oterm))
            continue;
        if (skip_unfollowed_clock_out && oterm->is_used_as(CLKBUF_UNFOLLOWED_OUT_PORT))
            continue;
        terms.push_back(oterm);
    }
}

// Sorts each load of the term into one of three groups, in this order: passed through, left out,
// or counted. An atom that matches a pass-through kind is followed even if it would also match one
// of the exclusions below.
void combinational_step(const CDB_ATOM_OTERM *term, FANOUT_STEP &step)
{
    const CDB_ATOM_NODE *driver = term->get_my_node();
    // When the driver itself is of this kind, each of its loads is followed through to its
    // outputs, even one that would otherwise count as a plain load.
    const bool driver_passes = driver && driver->is_comb_fanout_pass_kind_a();
    for (const CDB_ATOM_ITERM *iterm : term->get_fanout())
    {
        const CDB_ATOM_NODE *fanout = iterm ? iterm->get_my_node() : nullptr;
        if (!fanout)
            continue;
        const bool pure_clkbuf = fanout->is_clkbuf() && CUT_CLKBUF_UTIL::is_pure_clkbuf(fanout);
        if (driver_passes || fanout->is_comb_fanout_pass_kind_a() ||
            fanout->is_comb_fanout_pass_kind_b() || pure_clkbuf)
        {
            // The passed atom is not counted itself; the loads of its outputs stand in for it, so
            // one without a connected output adds nothing.
            push_connected_oterms(fanout, fanout->is_clkbuf(), step.followed);
            continue;
        }
        if (fanout->is_io_output_chain_kind())
            continue;
        // For input path atoms, and for flip-flops in pass-through mode below, only arrival at the
        // data port is left out. A signal that enters such an atom by another port still counts as
        // a load.
        if (fanout->is_io_input_path_kind() && iterm->is_used_as(DATA_IN_PORT))
            continue;
        if (fanout->is_ff() && fanout->get_lcell_register_mode() == PASS_THROUGH_REGISTER_MODE &&
            iterm->is_used_as(DATA_IN_PORT))
            continue;
        ++step.direct;
    }
}

void registered_step(const CDB_ATOM_OTERM *term, FANOUT_STEP &step)
{
    // A flip-flop or a kind a atom ends the walk: all its fan-out nodes count at once and nothing
    // is followed. A kind a atom met as a load is thus passed once, and the count is then taken at
    // its outputs.
    const CDB_ATOM_NODE *node = term->get_my_node();
    if (node && (node->is_ff() || node->is_reg_fanout_pass_kind_a()))
    {
        step.direct = term->get_number_of_fanout_nodes();
        return;
    }
    for (const CDB_ATOM_ITERM *iterm : term->get_fanout())
    {
        const CDB_ATOM_NODE *fanout = iterm ? iterm->get_my_node() : nullptr;
        if (!fanout)
            continue;
        if (fanout->is_reg_fanout_pass_kind_b() || fanout->is_reg_fanout_pass_kind_a())
            push_connected_oterms(fanout, false, step.followed);
        else
            ++step.direct;
    }
}

// The loads reached from the start terms. Each term's total is worked out
// once (depth first, without recursion) and reused wherever the term is
// reached again, so shared pass-through paths cost no more than one visit;
// a term reached again while its own total is still open closes a loop and
// adds nothing there.
int64_t count_fanout_from(const std::vector<const CDB_ATOM_OTERM *> &start_terms,
                          FANOUT_STEP_FUNCTION step_function)
{
    // One term whose total is still being built. The total starts with the direct loads and
    // gathers those of followed terms, and next is the index of the followed term to visit next.
    struct FRAME
    {
        const CDB_ATOM_OTERM *term;
        FANOUT_STEP step;
        size_t next = 0;
        int64_t total = 0;
    };
    // Marks a term whose frame is still on the stack. Finished totals are zero or more, so -1
    // cannot be mistaken for one.
    const int64_t OPEN = -1;
    std::unordered_map<const CDB_ATOM_OTERM *, int64_t> totals;
    std::vector<FRAME> stack;
    auto open_frame = [&](const CDB_ATOM_OTERM *term)
    {
        // The mark must be in place before any followed term is visited, otherwise a loop back to
        // this term would open it again without end.
        totals[term] = OPEN;
        FRAME frame;
        frame.term = term;
        step_function(term, frame.step);
        frame.total = frame.step.direct;
        stack.push_back(std::move(frame));
    };

    int64_t count = 0;
    for (const CDB_ATOM_OTERM *start : start_terms)
    {
        auto known = totals.find(start);
        if (known != totals.end())
        {
            // A start term that an earlier walk has already totalled adds its stored total again,
            // because it is a start in its own right.
            if (known->second != OPEN)
                count = saturating_add(count, known->second);
            continue;
        }
        open_frame(start);
        // Example: term A has 2 direct loads and feeds term B twice, and B has 3 loads. B is
        // opened once and hands 3 to A when it closes; the second time its 3 comes from totals. A
        // ends at 2 + 3 + 3 = 8.
        while (!stack.empty())
        {
            // This reference is good only until open_frame() pushes, since the vector may then
            // move its frames. So next is advanced before that call, and the loop starts over and
            // fetches the top frame anew.
            FRAME &frame = stack.back();
            if (frame.next < frame.step.followed.size())
            {
                const CDB_ATOM_OTERM *child = frame.step.followed[frame.next++];
                auto child_total = totals.find(child);
                if (child_total == totals.end())
                    open_frame(child);
                else if (child_total->second != OPEN)
                    frame.total = saturating_add(frame.total, child_total->second);
                continue;
            }
            // The total is copied out and stored first, because pop_back() destroys the frame that
            // the reference names.
            const int64_t total = frame.total;
            totals[frame.term] = total;
            stack.pop_back();
            // A finished term passes its total to the frame below, which opened it; with no frame
            // below it was the start term, and its total goes to the result.
            if (stack.empty())
                count = saturating_add(count, total);
            else
                stack.back().total = saturating_add(stack.back().total, total);
        }
    }
    return count;
}

std::string count_text(int64_t count)
{
    return std::to_string(count);
}

// Loads on the non-pad pin's own output terms, registered or not.
int64_t count_own_fanout(const CDB_ATOM_NODE *atom, bool registered)
{
    // A term matches exactly one value of registered, so the combinational and registered cells
    // split the pin's fan-out between them without overlap.
    int64_t count = 0;
    for (const auto &oterm : atom->get_oterms())
        if (oterm && oterm->is_registered() == registered)
            count = saturating_add(count, oterm->get_number_of_fanout_nodes());
    return count;
}

bool is_usable_input(const CDB_ATOM_ITERM *iterm)
{
    // Takes null, so the result of a term lookup can be passed in directly. A tied input is
    // refused because it has no register behind it.
    return iterm && iterm->is_connected() && !iterm->is_vcc_or_gnd();
}

// The output-enable source: the source term's name, marked when the enable
// acts inverted, or the empty text when there is none.
std::string get_output_enable_source_text(const CDB_ATOM_NODE *pin, const CUT_ATOM_IO &cut_io,
                                          DEV_FAMILY_ENUM internal_family)
{
    const CDB_ATOM_NODE *obuf = pin->is_io_pad() ? cut_io.get_output_buffer(pin) : nullptr;
    // An I/O pad has its enable on the output buffer, any other pin on the atom itself; a pad
    // without that buffer has no source to name.
    const CDB_ATOM_NODE *buffer = pin->is_io_pad() ? obuf : pin;
    if (!buffer)
        return std::string();
    const CDB_ATOM_ITERM *oe = buffer->get_input_term_by_type(OE_PORT);
    bool open_drain = false;
    // When the enable is missing or tied high, an open-drain output is switched by its data, so
    // the data input takes the enable's place. If a real enable is present, open_drain stays false
    // and the enable is reported in the usual way.
    if ((!oe || oe->is_logical_vcc()) && cut_io.get_open_drain(buffer))
    {
        if (!pin->is_io_pad())
            oe = pin->get_input_term_by_type(DATA_IN_PORT);
        else if (obuf)
            oe = obuf->get_input_term_by_type(OBUF_DATA_IN_PORT);
        open_drain = true;
    }
    if (!oe)
        return std::string();
    // The enable is active low when exactly one of the port's own polarity and
    // the term's inversion applies; an open-drain output enables its driver
    // while its data input is low, which turns that sense around once more.
    const bool active_low = pin->is_active_low_input(oe->get_any_usage_as()) != oe->is_inverted();
    // Example: an active-low port without inversion makes active_low true. An ordinary enable is
    // then marked as inverted, while an open-drain data input gives true != true and gets no mark.
    const bool inverted = active_low != open_drain;
    const CDB_ATOM_ITERM *wire_iterm = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(oe);
    const CDB_ATOM_OTERM *source = wire_iterm ? wire_iterm->get_source() : nullptr;
    if (!source)
        return std::string();
    if (internal_family == 56 || internal_family == 11)
    {
        const CDB_ATOM_NODE *source_atom = source->get_my_node();
        if (source->is_used_as(LCELL_COMB_OUT_PORT) && source_atom && source_atom->is_lcell())
        {
            const CDB_ATOM_NODE *lcell = source_atom->get_family_lcell();
            const int64_t mask = lcell ? lcell->get_lut_mask_for_output(source) : -1;
            // A mask of all zeros or all ones gives the same output for each input combination, so
            // the enable is constant and has no source worth naming. The -1 used when there is no
            // lcell matches neither value and lets the name through.
            if (mask == 0 || mask == 0xFFFF)
                return std::string();
        }
    }
    return source->get_string_hpath() + (inverted ? " (inverted)" : "");
}

const HDB_INT_OPTION *find_group_option(const HDB_INSTANCE_NAME *name)
{
    // Callers may pass the name of a preferred term that does not exist, so null counts as having
    // no assignment.
    return name ? HDB_INT_OPTION::get_int_option(name, OE_GROUP_VARIABLE) : nullptr;
}

std::string group_text(int value)
{
    return "Group " + std::to_string(value);
}

// The group assignment on the pin's own preferred output term decides over
// the source: a group when it names one, nothing at all when it is negative.
void apply_own_group_or_source(const CDB_ATOM_NODE *pin, const std::string &source_text,
                               std::string &source, std::string &group)
{
    const CDB_ATOM_OTERM *prf = pin->get_prf_oterm();
    const HDB_INT_OPTION *own = find_group_option(prf ? prf->get_instance_name() : nullptr);
    // Without an own assignment only source is written. Callers must set both texts beforehand,
    // which get_output_enable_cells() does with "-".
    if (!own)
    {
        source = source_text.empty() ? "-" : source_text;
        return;
    }
    // Zero is a valid group and gives "Group 0". A negative value leaves both texts as the caller
    // set them, which hides the source on purpose of the assignment.
    if (own->get_value() >= 0)
    {
        group = group_text(own->get_value());
        source = "-";
    }
}
} // namespace

std::string count_combinational_fanout(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL);
    if (!atom->is_io_pad())
        return count_text(count_own_fanout(atom, false));
    RPT_ASSERT(cut_io != NULL);
    bool flag = false;
    const CDB_ATOM_NODE *ibuf = cut_io->get_input_buffer(atom, flag);
    // A set flag gives zero even when a buffer was returned.
    if (flag || !ibuf)
        return count_text(0);
    const CDB_ATOM_OTERM *out = ibuf->get_output_term_by_type(IBUF_DATA_OUT_PORT);
    if (!cdb_is_connected(out))
        return count_text(0);
    // The walk starts at the buffer's one data output, whereas the registered count starts at all
    // connected outputs of the input register.
    return count_text(count_fanout_from({out}, combinational_step));
}

std::string count_registered_fanout(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL);
    if (!atom->is_io_pad())
        return count_text(count_own_fanout(atom, true));
    RPT_ASSERT(cut_io != NULL);
    bool flag = false;
    const CDB_ATOM_NODE *ibuf = cut_io->get_input_buffer(atom, flag);
    if (flag || !ibuf)
        return count_text(0);
    const CDB_ATOM_NODE *in_reg = cut_io->get_in_reg_from_ibuf(ibuf);
    // Registered loads are looked for only behind the input register, so a pad without one reports
    // zero however many loads its buffer drives.
    if (!in_reg)
        return count_text(0);
    std::vector<const CDB_ATOM_OTERM *> start_terms;
    push_connected_oterms(in_reg, false, start_terms);
    return count_text(count_fanout_from(start_terms, registered_step));
}

std::string get_output_register_text(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL && cut_io != NULL);
    // The utility's yes is final. After a no, the data path is traced back from the output buffer,
    // since a register may sit behind chain atoms.
    if (cut_io->has_output_register(atom))
        return RDB_YES;
    const CDB_ATOM_NODE *obuf = atom->is_io_pad() ? cut_io->get_output_buffer(atom) : nullptr;
    if (!obuf)
        return RDB_NO;
    // If the buffer is fed through a pseudo-differential atom, the trace begins at that atom's
    // data input in place of the buffer's own.
    const CDB_ATOM_NODE *pseudo_diff = cut_io->get_pseudo_diff_output_from_obuf(obuf);
    const CDB_ATOM_ITERM *data = pseudo_diff
                                     ? pseudo_diff->get_input_term_by_type(PSEUDO_DIFF_DATA_IN_PORT)
                                     : obuf->get_input_term_by_type(OBUF_DATA_IN_PORT);
    // Each hop moves data to the input of the chain atom that feeds it. For register, chain,
    // chain, buffer, two hops leave data at the input fed by the register, which is tested after
    // the loop. With three chain atoms the third would be tested as the source.
    for (int hop = 0; hop < MAX_OUTPUT_CHAIN_HOPS && is_usable_input(data); ++hop)
    {
        const CDB_ATOM_NODE *chain =
            CUT_ATOM_UTIL::get_atom_via_iterm_oterm(data, CHAIN_DATA_OUT_PORT);
        // Leaving here keeps data unchanged, so the source that is no chain atom is the one tested
        // below.
        if (!chain || !chain->is_io_output_chain_kind())
            break;
        data = CUT_ATOM_UTIL::get_input_term_by_type(chain, DATA_IN_PORT);
    }
    // Checked again because the last hop may have ended on a missing, unconnected or tied input.
    if (!is_usable_input(data))
        return RDB_NO;
    const CDB_ATOM_NODE *source = CUT_ATOM_UTIL::get_atom_via_iterm(data);
    return source && source->is_io_output_register_kind() ? RDB_YES : RDB_NO;
}

// The node driving a term that is neither tied nor unconnected; null when
// there is none. A source without its node is a broken netlist.
static const CDB_ATOM_NODE *traced_source(const CDB_ATOM_ITERM *iterm)
{
    if (!iterm || iterm->is_vcc_or_gnd() || !iterm->get_source())
        return nullptr;
    const CDB_ATOM_NODE *traversal_atom = iterm->get_source()->get_my_node();
    RPT_ASSERT(traversal_atom != NULL);
    return traversal_atom;
}

std::string get_termination_control_block_text(const CDB_ATOM_NODE *atom, const CUT_ATOM_IO *cut_io)
{
    RPT_ASSERT(atom != NULL);
    RPT_ASSERT(cut_io != NULL);
    const CDB_ATOM_NODE *obuf = atom->is_io_pad() ? cut_io->get_output_buffer(atom) : nullptr;
    if (!obuf)
        return RDB_NONE;
    const CDB_ATOM_NODE *node =
        traced_source(obuf->get_input_term_by_type(TERMINATION_CONTROL_PORT));
    if (!node)
        return RDB_NONE;
    // A kind a atom driving the buffer's control port is the block itself. A kind b atom is looked
    // through one step further, and other drivers give RDB_NONE.
    if (node->is_pin_trace_kind_a())
        return node->get_string_hpath();
    if (!node->is_pin_trace_kind_b())
        return RDB_NONE;
    // Only the first port is probed; if the alternative has no term either, traced_source() turns
    // the null into RDB_NONE.
    const DB_INPUT_PORT_TYPE port = node->has_input_port(TERMINATION_TRACE_PORT)
                                        ? TERMINATION_TRACE_PORT
                                        : TERMINATION_TRACE_ALT_PORT;
    const CDB_ATOM_NODE *block = traced_source(node->get_input_term_by_type(port));
    if (block && block->is_pin_trace_kind_a())
        return block->get_string_hpath();
    return RDB_NONE;
}

std::string get_io_bypass_out_text(const CDB_ATOM_NODE *atom)
{
    RPT_ASSERT(atom != NULL);
    const CDB_ATOM_ITERM *data = atom->get_input_term_by_type(DATA_IN_PORT);
    const CDB_ATOM_OTERM *data_source = data ? data->get_source() : nullptr;
    const CDB_ATOM_NODE *driver = data_source ? data_source->get_my_node() : nullptr;
    if (!driver)
        return RDB_NO;
    // The atom netlist has named the driver; from here the routing elements are walked backwards
    // from the pin's data input until a bypass element or the driver's element turns up.
    const CDB_RE_NODE *current_re = atom->get_routing_element();
    const CDB_RE_OBJECT *current_re_iterm =
        current_re ? current_re->get_input_term_by_type(DATA_IN_PORT) : nullptr;
    if (!current_re_iterm || !current_re_iterm->is_connected())
        return RDB_NO;
    const CDB_RE_NODE *driver_re = driver->get_routing_element();
    // A driver that shares the pin's routing element leaves no route between the two to examine.
    if (!driver_re || driver_re == current_re)
        return RDB_NO;
    // A route that comes back to an element already passed never reaches
    // the driver's element; it ends there as no bypass.
    std::set<const CDB_RE_NODE *> passed;
    while (passed.insert(current_re).second)
    {
        // Tested before stepping back, so the pin's own element is included. The driver's element
        // is not, because reaching it returns first.
        if (current_re->get_re_type() == IO_BYPASS_RE_TYPE)
            return RDB_YES;
        const CDB_RE_OBJECT *current_re_oterm = current_re_iterm->get_source();
        RPT_ASSERT(current_re_oterm != NULL);
        current_re = current_re_oterm->get_my_node();
        RPT_ASSERT(current_re != NULL);
        if (current_re == driver_re)
            return RDB_NO;
        // The walk has no branches: each element between pin and driver must offer a single input
        // term, and a missing one is an error.
        current_re_iterm = current_re->get_single_iterm();
        RPT_ASSERT(current_re_iterm != NULL);
    }
    return RDB_NO;
}

void RPT_COLLECTOR::get_output_enable_cells(const CDB_ATOM_NODE *atom, std::string &source,
                                            std::string &group) const
{
    RPT_ASSERT(atom != NULL);
    std::unique_ptr<CUT_ATOM_IO> cut_io(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), m_base_device_family, false));
    // On this return both texts keep what the caller put in them. An atom that is not reportable
    // still goes on when test_pin_kind(atom, 1) accepts it.
    if (!atom->is_pin() ||
        !(is_reportable_io_atom(atom, cut_io.get()) || cut_io->test_pin_kind(atom, 1)))
        return;

    // Bits 5 and 6 have the numbers that pin_cell_texts.cpp calls ATOM_BIT_OUTPUT and
    // ATOM_BIT_BIDIR. Were both set, the second block would overwrite the result of this one.
    if (atom->test_bit(5))
    {
        // An output pin must have a named preferred output term, on its buffer when it is an I/O
        // pad; a missing link in that chain is an internal error.
        const CDB_ATOM_NODE *named = atom->is_io_pad() ? cut_io->get_output_buffer(atom) : atom;
        const CDB_ATOM_OTERM *named_prf = named ? named->get_prf_oterm() : nullptr;
        const HDB_INSTANCE_NAME *iname = named_prf ? named_prf->get_instance_name() : nullptr;
        if (!iname)
            RPT_INTERNAL_ERROR("iname!=NULL");
        source = "-";
        group = "-";

        std::vector<const HDB_INT_OPTION *> unflagged;
        std::vector<const HDB_INT_OPTION *> flagged;
        std::set<const HDB_INSTANCE_NAME *> examined;
        for (const HDB_INSTANCE_NAME *name :
             cut_io->collect_all_inames_for_io_assignments_reading(atom, false, false, false))
        {
            // The same name may be collected more than once; the set lets it through the first
            // time only, and the lists keep the order of first appearance.
            if (!name || !examined.insert(name).second)
                continue;
            const HDB_INT_OPTION *option = find_group_option(name);
            if (!option)
                continue;
            if (option->get_assignment()->test_flag(NO_ACTION_POINT_FLAG))
                flagged.push_back(option);
            else
                unflagged.push_back(option);
        }
        // An unflagged assignment wins over a flagged one wherever it stood in the list. With a
        // flagged group 3 met first and an unflagged group 5 later, the cell reads "Group 5".
        const HDB_INT_OPTION *chosen = !unflagged.empty() ? unflagged.front()
                                       : !flagged.empty() ? flagged.front()
                                                          : nullptr;
        // A chosen group leaves source at "-". A negative value hands the decision to the pin's
        // own assignment and then to the enable source; with no assignment found both cells stay
        // "-".
        if (chosen && chosen->get_value() >= 0)
            group = group_text(chosen->get_value());
        else if (chosen)
            apply_own_group_or_source(
                atom, get_output_enable_source_text(atom, *cut_io, m_internal_device_family),
                source, group);
    }

    if (atom->test_bit(6))
    {
        source = "-";
        group = "-";
        // A bidirectional pin skips the collected names: its own preferred term's assignment
        // decides, and without one the enable source is shown.
        apply_own_group_or_source(
            atom, get_output_enable_source_text(atom, *cut_io, m_internal_device_family), source,
            group);
    }
}
