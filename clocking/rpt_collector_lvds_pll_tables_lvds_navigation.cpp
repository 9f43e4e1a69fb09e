// LVDS atom navigation and the cell texts of one LVDS atom: the walks from an
// LVDS channel to the PLL, fractional PLL, IOPLL or DPA atom that clocks it,
// to the pins it reads or drives, and the texts the LVDS tables show for them.
#include <cstdint>
#include <string>
#include <unordered_set>

#include "clocking/rpt_lvds_navigation.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Answers what clocks an LVDS atom, how fast, and which pin it is tied to, by following netlist
// connections from input terms to their drivers or from an output to its loads. The PLL name and
// the data rate start alike: clock_source finds the driver of the clock input, the driver's kind
// selects the walk, and DPA clocking is tried only when there is no driver. They may stop at
// different atoms, since a rate can be held by an atom in front of the PLL. Nothing is kept
// between calls. Broken expectations raise internal errors, while an ordinary missing answer
// becomes a placeholder text.
constexpr DEV_FAMILY_ENUM DEV_FAMILY_CORVANEGX = 11;
// The fixed last argument of the PLL period queries.
constexpr int PLL_NO_PERIOD = -2147483647;

const char *const NO_LVDS_LAYOUT = "This report doesn't support LVDS display for this device yet.";
// Shown for a pin, PLL or rate that could not be determined. The port texts use RDB_NONE for an
// open port instead.
const char *const NOT_FOUND = "--";

// The default -1 for c means there is no third type. The guard keeps an atom whose type happened
// to be -1 from matching an omitted argument.
bool type_is(const CDB_ATOM_NODE *atom, int a, int b, int c = -1)
{
    const int type = atom->get_atom_type();
    return type == a || type == b || (c != -1 && type == c);
}

bool is_pll_lvds_output(const CDB_ATOM_NODE *atom)
{
    return type_is(atom, CDB_ATOM_CORVANEV_PLL_LVDS_OUTPUT_ENUM,
                   CDB_ATOM_PHOLANV_PLL_LVDS_OUTPUT_ENUM, CDB_ATOM_TESSARYV_PLL_LVDS_OUTPUT_ENUM);
}

bool is_fractional_pll_type(const CDB_ATOM_NODE *atom)
{
    return type_is(atom, CDB_ATOM_CORVANEV_FRACTIONAL_PLL_ENUM,
                   CDB_ATOM_PHOLANV_FRACTIONAL_PLL_ENUM, CDB_ATOM_TESSARYV_FRACTIONAL_PLL_ENUM);
}

// These two types reach their PLL through get_dpa_output_atom. IO SERDES DPA atoms have a walk of
// their own, get_io_serdes_dpa_iopll.
bool is_dpa_clocked_receiver_type(const CDB_ATOM_NODE *atom)
{
    return type_is(atom, CDB_ATOM_CORVANEV_LVDS_RX_ENUM, CDB_ATOM_PHOLANV_SERDES_DPA_ENUM);
}

// Fixes the trailing arguments of the utility call, so the walks below differ only in their pair
// of ports. What a walk finds is not checked here; its kind is for the caller to test.
CDB_ATOM_NODE *one_hop(const CDB_ATOM_NODE *atom, DB_INPUT_PORT_TYPE iport,
                       DB_OUTPUT_PORT_TYPE oport)
{
    return CUT_ATOM_UTIL::get_atom_via_atom_iterm_oterm(atom, iport, oport, 0, false, nullptr);
}

std::string short_path(const CDB_ATOM_NODE *atom) { return atom->get_string_hpath(); }

// The input port that clocks the LVDS atom.
DB_INPUT_PORT_TYPE clock_input_port(const CDB_ATOM_NODE *atom, bool alternate_clock_port)
{
    if (atom->is_io_serdes_dpa())
        return 8695;
    // The only kind for which the flag matters. Receiver rows pass true for 3367 and transmitter
    // rows false for 3366.
    if (atom->is_serdes_dpa())
        return alternate_clock_port ? 3367 : 3366;
    if (atom->is_io_serdes())
        return 6889;
    // The same port that both layouts of get_lvds_control_port_text give for index 0, so the clock
    // cell, the rate and the PLL of such an atom refer to one input.
    return 33;
}

// The output term that drives the atom's clock input, or none.
const CDB_ATOM_OTERM *clock_source(const CDB_ATOM_NODE *atom, bool alternate_clock_port)
{
    const CDB_ATOM_ITERM *iterm =
        atom->get_input_term_by_type(clock_input_port(atom, alternate_clock_port), 0);
    return iterm ? iterm->get_source() : nullptr;
}

// Whether the atom is clocked through its DPA path rather than its clock input.
bool uses_dpa_clocking(const CDB_ATOM_NODE *atom)
{
    if (atom->is_io_serdes_dpa())
    {
        ZTL_ENUM_TYPE<CDB_IO_SERDES_DPA_MODE_ENUM> mode;
        if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &mode))
            RPT_INTERNAL_ERROR(
                "cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &mode)");
        // Only mode 3 counts. The DPA table also lists atoms of mode 1, and those get a PLL and a
        // rate only through a driven clock input.
        return mode == 3;
    }
    // The query may fail without an error here: the flag starts as false, so an atom for which
    // nothing is set counts as clocked by its input.
    bool dpa_clocking = false;
    cga_current_interface()->get_bool_data(atom, CGA_BOOL_LVDS_DPA_CLOCKING, &dpa_clocking);
    return dpa_clocking;
}

// A frequency (or a period, which reads as its frequency) as the data-rate
// cell writes it: megahertz with one decimal, then " Mbps".
std::string rate_text(const BIG_TIME &frequency)
{
    return frequency.to_string_without_unit(BIG_TIME::TU_MHZ, 1, true) + " Mbps";
}

// The rate of a time attribute of the atom; "--" when the atom has no such
// value, so a failed query never shows as a rate.
std::string time_attribute_rate_text(const CDB_ATOM_NODE *atom, int attribute)
{
    BIG_TIME value;
    if (!cga_current_interface()->get_time_data(atom, attribute, &value))
        return NOT_FOUND;
    return rate_text(value);
}

// The IOPLL behind a clock-tree source; asserts what the walk found.
const CDB_ATOM_NODE *clock_tree_iopll(const CDB_ATOM_OTERM *oterm)
{
    // The oterm must not be null; the callers test the walk's result first. The two checks restate
    // what get_lvds_clock_tree_iopll_output promises about the term it returns.
    const CDB_ATOM_NODE *source_atom = oterm->get_my_node();
    if (!source_atom)
        RPT_INTERNAL_ERROR("source_atom != NULL");
    if (!source_atom->is_iopll())
        RPT_INTERNAL_ERROR("source_atom->is_iopll()");
    return source_atom;
}

// The IOPLL time attributes of its output clocks, by output number.
const int IOPLL_OUTPUT_FREQUENCIES[] = {
    CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_0, CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_1,
    CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_2, CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_3,
    CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_4, CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_5,
    CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_6, CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_7,
    CGA_TIME_IOPLL_OUTPUT_CLOCK_FREQUENCY_8,
};
} // namespace

// ---- navigation -------------------------------------------------------------

CDB_ATOM_NODE *get_pll_lvds_output_counter(const CDB_ATOM_NODE *atom)
{
    // Null or an atom of another type is a caller's mistake and raises an internal error. A hop
    // that finds nothing may return null, which the name and rate functions in turn treat as an
    // error.
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    if (!is_pll_lvds_output(atom))
        RPT_INTERNAL_ERROR("(atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_LVDS_OUTPUT_ENUM) || "
                           "(atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_LVDS_OUTPUT_ENUM) || "
                           "(atom->get_atom_type() == CDB_ATOM_TESSARYV_PLL_LVDS_OUTPUT_ENUM)");
    return one_hop(atom, 3309, 4424);
}

CDB_ATOM_NODE *get_output_counter_fractional_pll(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    if (!type_is(atom, CDB_ATOM_CORVANEV_PLL_OUTPUT_COUNTER_ENUM,
                 CDB_ATOM_PHOLANV_PLL_OUTPUT_COUNTER_ENUM,
                 CDB_ATOM_TESSARYV_PLL_OUTPUT_COUNTER_ENUM))
        RPT_INTERNAL_ERROR(
            "(atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_OUTPUT_COUNTER_ENUM) || "
            "(atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_OUTPUT_COUNTER_ENUM) || "
            "(atom->get_atom_type() == CDB_ATOM_TESSARYV_PLL_OUTPUT_COUNTER_ENUM)");
    // A counter without the attribute keeps the holder's 0: the first input.
    ZTL_ENUM_TYPE<CDB_PLL_C_CNT_FPLL_SRC_ENUM> source;
    cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_C_CNT_FPLL_SRC, &source);
    DB_INPUT_PORT_TYPE port;
    // The attribute tells which of two inputs is in use: 0 leads through 6983 and 1 through 6984.
    // With any other value there is no input to follow, and the result is null.
    if (source == 0)
        port = 6983;
    else if (source == 1)
        port = 6984;
    else
        return nullptr;
    return one_hop(atom, port, 4347);
}

CDB_ATOM_NODE *get_fractional_pll_refclk_select(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    // Accepts only the three fractional PLL types, so a caller holding the result of another walk
    // should test its type first, as get_lvds_pll_name does before it uses a name.
    if (!is_fractional_pll_type(atom))
        RPT_INTERNAL_ERROR("atom->get_atom_type() == CDB_ATOM_CORVANEV_FRACTIONAL_PLL_ENUM || "
                           "atom->get_atom_type() == CDB_ATOM_PHOLANV_FRACTIONAL_PLL_ENUM || "
                           "atom->get_atom_type() == CDB_ATOM_TESSARYV_FRACTIONAL_PLL_ENUM");
    return one_hop(atom, 3259, 4510);
}

CDB_ATOM_NODE *get_dpa_output_atom(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    if (!is_dpa_clocked_receiver_type(atom))
        RPT_INTERNAL_ERROR("(atom->get_atom_type() == CDB_ATOM_CORVANEV_LVDS_RX_ENUM) || "
                           "(atom->get_atom_type() == CDB_ATOM_PHOLANV_SERDES_DPA_ENUM)");
    // The two accepted types have different input ports, 3376 for the SERDES DPA atom and 227 for
    // the other, but both lead to output 7898.
    return one_hop(atom, atom->is_serdes_dpa() ? 3376 : 227, 7898);
}

CDB_ATOM_NODE *get_pll_dpa_output_fractional_pll(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    if (!type_is(atom, CDB_ATOM_CORVANEV_PLL_DPA_OUTPUT_ENUM, CDB_ATOM_PHOLANV_PLL_DPA_OUTPUT_ENUM))
        RPT_INTERNAL_ERROR("(atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_DPA_OUTPUT_ENUM) || "
                           "(atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_DPA_OUTPUT_ENUM)");
    // Output 4347 is also where the output counter's walk ends. The atom found is not checked
    // here, so get_lvds_pll_name tests its type before using the name.
    return one_hop(atom, 6970, 4347);
}

CDB_ATOM_NODE *get_io_serdes_dpa_iopll(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    if (!atom->is_io_serdes_dpa())
        RPT_INTERNAL_ERROR("atom->is_io_serdes_dpa()");
    // Null is an ordinary result for the callers and shows as "--", whereas an atom found here
    // that is not an IOPLL is an internal error there.
    return one_hop(atom, 8692, 4347);
}

// Climbs from tree to tree through input 8706 until the driver is something else. It returns the
// driving term and not the IOPLL atom, because the rate needs the term's port type and index to
// know which output clock is meant.
CDB_ATOM_OTERM *get_lvds_clock_tree_iopll_output(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != NULL");
    if (atom->get_atom_type() != CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM)
        RPT_INTERNAL_ERROR("atom->get_atom_type() == CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM");
    // Tree atoms already passed: a chain that comes back to one has no IOPLL.
    std::unordered_set<uint32_t> visited;
    const CDB_ATOM_NODE *tree = atom;
    for (;;)
    {
        // Record the tree before looking at its driver, so a tree that feeds itself is caught on
        // the first pass. If A is driven by B and B by A, the set holds both ids when A turns up
        // again, and the walk returns null instead of looping forever.
        visited.insert(tree->get_id());
        const CDB_ATOM_ITERM *iterm = tree->get_input_term_by_type(8706, 0);
        CDB_ATOM_OTERM *oterm = iterm ? iterm->get_source() : nullptr;
        if (!oterm)
            return nullptr;
        const CDB_ATOM_NODE *source_atom = oterm->get_my_node();
        if (source_atom && source_atom->get_atom_type() == CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM)
        {
            if (visited.count(source_atom->get_id()))
                return nullptr;
            tree = source_atom;
            continue;
        }
        // The test binds before the conditional: the term is returned only if it has an atom and
        // that atom is an IOPLL. A driver of any other kind ends the walk with null.
        return source_atom && source_atom->is_iopll() ? oterm : nullptr;
    }
}

// ---- cell texts ---------------------------------------------------------------

std::string RPT_COLLECTOR::get_lvds_port_source_text(const CDB_ATOM_NODE *atom,
                                                     DB_INPUT_PORT_TYPE port)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != 0");
    // The default stands for a missing or unconnected input, and also for a connected one with
    // neither a source nor a constant. For that last case get_lvds_control_port_text shows an
    // error text instead.
    std::string text = RDB_NONE;
    const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
    if (!iterm || !iterm->is_connected())
        return text;
    // A driving term wins over the constants, so VCC or GND is shown only when there is no source
    // to name.
    if (const CDB_ATOM_OTERM *source = iterm->get_source())
        return source->get_string_hpath();
    if (iterm->is_vcc_or_gnd())
    {
        if (iterm->is_vcc())
            text = RDB_VCC;
        else if (iterm->is_gnd())
            text = RDB_GND;
    }
    return text;
}

std::string RPT_COLLECTOR::get_lvds_control_port_text(int index, const CDB_ATOM_NODE *atom) const
{
    // Input ports of the control ports 0 to 6; 0 where a layout has none.
    static const DB_INPUT_PORT_TYPE FIRST_LAYOUT[] = {33, 185, 186, 201, 206, 72, 71};
    // Both arrays need seven entries, as the index check admits 0 to 6. Index 4 means port 206 in
    // either layout, while index 2 is 186 in the first and has no port in the second.
    static const DB_INPUT_PORT_TYPE SECOND_LAYOUT[] = {33, 185, 0, 0, 206, 72, 0};
    std::string text;
    const DB_INPUT_PORT_TYPE *ports = nullptr;
    // Tested in the same order as in the receiver header, so that ports and columns come from the
    // same layout if both flags are set.
    if (m_device_info->enable_display_msk_lvds_reporting())
        ports = FIRST_LAYOUT;
    else if (m_device_info->enable_display_cga_lvds_reporting())
        ports = SECOND_LAYOUT;
    else
    {
        rpt_debug_message("%s", NO_LVDS_LAYOUT);
        return text;
    }
    // The range tests must stay in front of the array read, which they protect by short-circuit.
    // An index without a port gives RDB_NONE plus a debug message, before the atom is looked at.
    if (index < 0 || index > 6 || ports[index] == 0)
    {
        rpt_debug_message("Illegal port input port.");
        return RDB_NONE;
    }
    if (!atom)
        RPT_INTERNAL_ERROR("atom != 0");
    const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(ports[index], 0);
    if (!iterm || !iterm->is_connected())
        return RDB_NONE;
    if (const CDB_ATOM_OTERM *source = iterm->get_source())
        return source->get_string_hpath();
    // Connected, yet neither driven nor constant: the cell itself carries the error text, and the
    // table goes on with its other cells.
    if (!iterm->is_vcc_or_gnd())
        return "* ERROR *  No source";
    if (iterm->is_vcc())
        text = RDB_VCC;
    else if (iterm->is_gnd())
        text = RDB_GND;
    return text;
}

std::string RPT_COLLECTOR::get_lvds_data_width_text(const CDB_ATOM_NODE *atom) const
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom != 0");
    uint32_t width = 0;
    if (m_device_info->enable_display_msk_lvds_reporting())
    {
        // The receiver cast is tried first, then the transmitter one. An atom that is neither
        // keeps width 0 and shows "0", with a debug message.
        if (const CDB_ATOM_MSK_LVDS_RX *rx = atom->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX())
            width = rx->get_data_width();
        else if (const CDB_ATOM_MSK_LVDS_TX *tx = atom->dynamic_cast_to_CDB_ATOM_MSK_LVDS_TX())
            width = tx->get_data_width();
        else
            rpt_debug_message("Unknown type for LVDS");
        return gen_itoa(width, 10);
    }
    if (m_device_info->enable_display_cga_lvds_reporting())
    {
        // A width the atom does not give stays 0.
        int int_width = 0;
        cga_current_interface()->get_int_data(atom, CGA_INT_LVDS_DATA_WIDTH, &int_width);
        return gen_itoa(int_width, 10);
    }
    // With no layout the cell is empty, which differs from the "0" of an atom whose width is not
    // known.
    rpt_debug_message("%s", NO_LVDS_LAYOUT);
    return std::string();
}

std::string get_lvds_tx_pin_name(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom");
    DB_OUTPUT_PORT_TYPE port = 3;
    // The port follows the atom's kind: 4604 for both DPA kinds, 7845 for an IO SERDES atom and 3
    // for the rest. The transmitter table may pass D here instead of the listed atom.
    if (atom->is_serdes_dpa() || atom->is_io_serdes_dpa())
        port = 4604;
    else if (atom->is_io_serdes())
        port = 7845;
    const CDB_ATOM_OTERM *oterm = atom->get_output_term_by_type(port, 0);
    // The output term itself must exist. An output without any load is accepted and shows "--".
    if (!oterm)
        RPT_INTERNAL_ERROR("oterm");
    std::string text = NOT_FOUND;
    if (!oterm->has_fanout())
        return text;
    for (CDB_ATOM_OTERM::FANOUT_ITERATOR it = oterm->begin_iterm_fanout();
         it != oterm->end_iterm_fanout(); ++it)
    {
        const CDB_ATOM_ITERM *iterm = *it;
        if (!iterm)
            RPT_INTERNAL_ERROR("iterm");
        const CDB_ATOM_NODE *fanout_node = iterm->get_my_node();
        if (!fanout_node)
            RPT_INTERNAL_ERROR("fanout_node");
        // An output buffer is replaced by its pad, so the pin test below sees the pad and not the
        // buffer. A buffer without a pad is an internal error.
        if (fanout_node->is_io_obuf())
        {
            fanout_node = CUT_ATOM_IO::get_pad_from_buffer(fanout_node, true);
            if (!fanout_node)
                RPT_INTERNAL_ERROR("fanout_node");
        }
        // Every pin overwrites the text: the last one in fan-out order wins.
        if (fanout_node->is_pin())
            text = short_path(fanout_node);
    }
    return text;
}

std::string get_lvds_rx_pin_name(const CDB_ATOM_NODE *atom)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom");
    DB_INPUT_PORT_TYPE port = 19;
    // For an IO SERDES atom the port is 6881, the one through which the receiver table looks for
    // D. When P stands in for a missing D, the pin is thus sought directly behind P.
    if (atom->is_serdes_dpa() || atom->is_io_serdes_dpa())
        port = 3375;
    else if (atom->is_io_serdes())
        port = 6881;
    std::string text = NOT_FOUND;
    const CDB_ATOM_ITERM *iterm = atom->get_input_term_by_type(port, 0);
    // A missing input or one tied to a constant has no pin and shows "--". Past this test a source
    // is required, so an input that is open but not constant raises an internal error.
    if (!iterm || iterm->is_vcc_or_gnd())
        return text;
    const CDB_ATOM_OTERM *oterm = iterm->get_source();
    if (!oterm)
        RPT_INTERNAL_ERROR("oterm");
    const CDB_ATOM_NODE *source_atom = oterm->get_my_node();
    if (!source_atom)
        RPT_INTERNAL_ERROR("source_atom");
    // As on the transmit side, a buffer is swapped for its pad before the pin test. Only one
    // driver is looked at, and if it is not a pin the text stays "--".
    if (source_atom->is_io_ibuf())
    {
        source_atom = CUT_ATOM_IO::get_pad_from_buffer(source_atom, true);
        if (!source_atom)
            RPT_INTERNAL_ERROR("source_atom");
    }
    if (source_atom->is_pin())
        text = short_path(source_atom);
    return text;
}

std::string get_lvds_pll_name(const CDB_ATOM_NODE *atom, bool alternate_clock_port)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom");
    std::string text = NOT_FOUND;
    const CDB_ATOM_OTERM *source = clock_source(atom, alternate_clock_port);
    // Evaluated even if a clock source exists, so an IO SERDES DPA atom that cannot give its mode
    // raises an internal error either way.
    const bool dpa_clocking = uses_dpa_clocking(atom);
    if (source)
    {
        const CDB_ATOM_NODE *source_atom = source->get_my_node();
        if (!source_atom)
            RPT_INTERNAL_ERROR("source_atom");
        if (source_atom->is_pll())
            return short_path(source_atom);
        // Two hops lead from the LVDS output through its counter to the fractional PLL. A missing
        // hop is an internal error, but an end point of another type only leaves "--".
        if (is_pll_lvds_output(source_atom))
        {
            const CDB_ATOM_NODE *counter = get_pll_lvds_output_counter(source_atom);
            if (!counter)
                RPT_INTERNAL_ERROR("source_atom != NULL");
            const CDB_ATOM_NODE *fractional_pll = get_output_counter_fractional_pll(counter);
            if (!fractional_pll)
                RPT_INTERNAL_ERROR("source_atom != NULL");
            if (is_fractional_pll_type(fractional_pll))
                text = short_path(fractional_pll);
            return text;
        }
        // Here a walk without an IOPLL is tolerated and leaves "--", unlike the counter walk
        // above.
        if (source_atom->get_atom_type() == CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM)
        {
            const CDB_ATOM_OTERM *iopll_output = get_lvds_clock_tree_iopll_output(source_atom);
            if (iopll_output)
                text = short_path(clock_tree_iopll(iopll_output));
        }
        // A driven clock input settles the answer. Even an unrecognised driver returns "--" here,
        // without a try at the DPA path.
        return text;
    }
    if (!dpa_clocking)
        return text;
    // Reached only without a clock driver. Both hops, to the DPA output and on to its PLL, must
    // succeed or an internal error follows.
    if (is_dpa_clocked_receiver_type(atom))
    {
        const CDB_ATOM_NODE *dpa_output = get_dpa_output_atom(atom);
        if (!dpa_output)
            RPT_INTERNAL_ERROR("source_atom != NULL");
        const CDB_ATOM_NODE *fractional_pll = get_pll_dpa_output_fractional_pll(dpa_output);
        if (!fractional_pll)
            RPT_INTERNAL_ERROR("source_atom != NULL");
        if (is_fractional_pll_type(fractional_pll))
            text = short_path(fractional_pll);
    }
    else if (atom->is_io_serdes_dpa())
    {
        const CDB_ATOM_NODE *iopll = get_io_serdes_dpa_iopll(atom);
        if (iopll)
        {
            if (!iopll->is_iopll())
                RPT_INTERNAL_ERROR("iopll->is_iopll()");
            text = short_path(iopll);
        }
    }
    return text;
}

std::string get_lvds_fifo_mode_text(const CDB_ATOM_NODE *atom, DEV_FAMILY_ENUM internal_family)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom");
    // Other families have no text for this column and get an empty one. The DPA table asks only
    // for its MSK receivers, so the "Bypass" at the end serves callers that pass another kind of
    // atom.
    if (internal_family != DEV_FAMILY_CORVANEGX)
    {
        rpt_debug_message("%s", NO_LVDS_LAYOUT);
        return std::string();
    }
    if (const CDB_ATOM_MSK_LVDS_RX *rx = atom->dynamic_cast_to_CDB_ATOM_MSK_LVDS_RX())
        return rx->is_fifo_enabled() ? "Enable" : "Bypass";
    rpt_debug_message("Unknown type for LVDS");
    return "Bypass";
}

std::string get_lvds_data_rate_text(const CDB_ATOM_NODE *atom, bool alternate_clock_port)
{
    if (!atom)
        RPT_INTERNAL_ERROR("atom");
    std::string text = NOT_FOUND;
    const CDB_ATOM_OTERM *source = clock_source(atom, alternate_clock_port);
    const bool dpa_clocking = uses_dpa_clocking(atom);
    if (source)
    {
        const CDB_ATOM_NODE *source_atom = source->get_my_node();
        if (!source_atom)
            RPT_INTERNAL_ERROR("source_atom");
        if (source_atom->is_pll())
        {
            const int type = source_atom->get_atom_type();
            // For these three types the rate comes from the very output that drives the clock,
            // given by its port type and index. For the other PLLs it comes from the nominal VCO
            // period, whichever output is used.
            const int64_t period =
                type == 262 || type == 184 || type == 106
                    ? CUT_PLL_UTIL::get_real_output_clock_period(
                          source_atom, source->get_port_type(), source->get_literal_index(),
                          PLL_NO_PERIOD)
                    : CUT_PLL_UTIL::get_nominal_vco_period(source_atom, PLL_NO_PERIOD);
            // A zero period has no frequency to convert, so it is answered before rate_text sees
            // it.
            if (period == 0)
                return "0 Mbps";
            return rate_text(BIG_TIME(period));
        }
        if (is_pll_lvds_output(source_atom))
        {
            const CDB_ATOM_NODE *counter_atom = get_pll_lvds_output_counter(source_atom);
            if (!counter_atom)
                RPT_INTERNAL_ERROR("counter_atom != NULL");
            // The rate is held by the counter, so this walk stops one hop before the PLL that
            // get_lvds_pll_name goes on to name.
            return time_attribute_rate_text(counter_atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY);
        }
        if (source_atom->get_atom_type() == CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM)
        {
            const CDB_ATOM_OTERM *iopll_output = get_lvds_clock_tree_iopll_output(source_atom);
            if (!iopll_output)
                return text;
            const CDB_ATOM_NODE *iopll = clock_tree_iopll(iopll_output);
            const int port = iopll_output->get_port_type();
            uint16_t index = static_cast<uint16_t>(iopll_output->get_literal_index());
            // Port 4538 numbers the outputs directly, 0 to 8, which are exactly the nine entries
            // of IOPLL_OUTPUT_FREQUENCIES. A port type other than the two handled here is an
            // internal error, as its index could not be mapped to an entry.
            if (port == 4538)
            {
                if (index > 8)
                    RPT_INTERNAL_ERROR("index <= 8");
            }
            else if (port == 9471)
            {
                if (index > 1)
                    RPT_INTERNAL_ERROR("index <= 1");
                // The two outputs of port 9471 use every second entry: index 0 stays 0 and index 1
                // becomes 2.
                index = static_cast<uint16_t>(2 * index);
            }
            else
                RPT_INTERNAL_ERROR("Unexpected IOPLL port type");
            return time_attribute_rate_text(iopll, IOPLL_OUTPUT_FREQUENCIES[index]);
        }
        return text;
    }
    if (!dpa_clocking)
        return text;
    if (is_dpa_clocked_receiver_type(atom))
    {
        const CDB_ATOM_NODE *dpa_output_atom = get_dpa_output_atom(atom);
        if (!dpa_output_atom)
            RPT_INTERNAL_ERROR("dpa_output_atom != NULL");
        // The DPA output atom holds the frequency itself, so the further hop to the fractional PLL
        // is needed only for the name.
        return time_attribute_rate_text(dpa_output_atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY);
    }
    if (atom->is_io_serdes_dpa())
    {
        const CDB_ATOM_NODE *iopll = get_io_serdes_dpa_iopll(atom);
        if (!iopll)
            return text;
        if (!iopll->is_iopll())
            RPT_INTERNAL_ERROR("iopll->is_iopll()");
        // On the DPA path the rate is the IOPLL's VCO frequency, whereas the clock tree path above
        // reads the frequency of one output clock.
        return time_attribute_rate_text(iopll, CGA_TIME_VCO_FREQUENCY);
    }
    return text;
}
