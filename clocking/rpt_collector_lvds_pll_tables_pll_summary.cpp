// Panel 22, the PLL Summary: one column per admitted PLL, one row per
// property. The table is built with one row per PLL under a row of property
// names, then turned so that the names form the first column.
//
// The property list below is walked once for the names and once per PLL, so
// a name and its cells stay in step. A property's name gate is asked of the
// device, its value gate mostly of the PLL; the two differ for some
// properties, and names and cells are matched by position only.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clocking/rpt_collector_lvds_pll_tables.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/hdb.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"

namespace
{
// Goes to the debug messages and not into the table. It is logged once while the names are
// gathered and once more for every PLL atom met, so a device without PLL display ends with an
// empty name row.
const char *const NO_PLL_DISPLAY_MESSAGE =
    "This report doesn't support PLL display for this device yet.";
// The leading blank belongs to the marker, because it is appended straight to the file text
// without a separator.
const char *const MIF_MISMATCH_MARKER =
    " (mismatches detected between MIF file settings and PLL settings)";

// Cell colours: the usual pair, and the one of a mismatched MIF file.
const RPT_COLOR_PAIR NORMAL_COLOR(4, 5);
// Differs from the usual pair in its first number only, 1 in place of 4; the second number stays
// 5.
const RPT_COLOR_PAIR MISMATCH_COLOR(1, 5);

// Output ports of the two enable counters.
const int ENABLE0_PORT = 112;
// Both ports are template arguments of enable_counter, so they have to stay compile-time
// constants.
const int ENABLE1_PORT = 113;

// Shown for a PLL without instance name in its name rows, which must not be
// empty: an empty cell would end its turned row early.
const char *const NO_NAME = "--";

// What the cells of one run read besides the PLL.
struct SUMMARY_CONTEXT
{
    // Held by reference, so the context must not outlive the collector's device info. It is built
    // on the stack of one collect run and dropped with it.
    const RPT_DEVICE_INFO &device_info;
    // The base family chooses between text rules inside the cells. The gates are given the
    // internal family instead, so the two must not be swapped.
    DEV_FAMILY_ENUM base_family;
    std::set<std::string> mif_mismatches;                  // full hierarchy paths
    std::map<std::string, std::string> compensated_inputs; // by short path
};

// A pointer to a const member function lets the property list name a device flag as plain data;
// gate_holds calls it later on the device info it is given.
typedef bool (RPT_DEVICE_INFO::*DEVICE_FLAG)() const;
typedef bool (*PLL_PREDICATE)(const CDB_ATOM_NODE *);
// A cell returns its text and may overwrite the colour handed in by reference. The caller presets
// the usual pair, so a cell with nothing special to show leaves the colour alone.
typedef std::string (*CELL)(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *, RPT_COLOR_PAIR &);

// A gate holds when every part that is set holds: the device flag, the
// bandwidth switch of the internal family and the PLL predicates. A name
// gate sets no predicate.
struct GATE
{
    // Null means that no device flag is asked for.
    DEVICE_FLAG flag;
    bool bandwidth;
    // Predicates receive the PLL exactly as gate_holds got it. The name pass hands in a null PLL,
    // which is why a predicate may be set in a value gate only.
    PLL_PREDICATE first;
    PLL_PREDICATE second;
};

// One row of the finished table. The position in PROPERTIES fixes the place of both the name and
// the cells, so moving an entry moves the whole row.
struct PROPERTY
{
    const char *name;
    GATE name_gate;
    // Asked again for every PLL, so two PLLs of one device may answer differently.
    GATE value_gate;
    CELL cell;
};

// The parts are joined by "and", and a part left null or false is skipped; a gate with nothing set
// therefore holds. The checks stop at the first failure, so the second predicate runs only for a
// PLL that passed the first.
bool gate_holds(const GATE &gate, const RPT_DEVICE_INFO &info, DEV_FAMILY_ENUM internal_family,
                const CDB_ATOM_NODE *pll)
{
    if (gate.flag && !(info.*gate.flag)())
        return false;
    // The switch depends on the family alone, so it gives the same answer in the name pass and in
    // the value pass as long as both hand in the same family.
    if (gate.bandwidth && !should_report_pll_bandwidth(internal_family))
        return false;
    if (gate.first && !gate.first(pll))
        return false;
    if (gate.second && !gate.second(pll))
        return false;
    return true;
}

// ---- gates ----------------------------------------------------------------------

const GATE ALWAYS = {nullptr, false, nullptr, nullptr};
// Used as name gate and value gate alike for the charge pump, loop filter and bandwidth rows,
// which therefore appear or vanish together.
const GATE BANDWIDTH = {nullptr, true, nullptr, nullptr};
// The tau rows need two things at once: the device flag for tau and the bandwidth switch. With the
// flag on and the switch off they stay out, just like the other bandwidth rows.
const GATE BANDWIDTH_AND_TAU = {&RPT_DEVICE_INFO::enable_display_pll_tau_reporting, true, nullptr,
                                nullptr};

// GATE is filled by position here, so a new or moved member of the struct means changing this
// function, pll_gate and the three constants above together.
constexpr GATE flag_gate(DEVICE_FLAG flag)
{
    return {flag, false, nullptr, nullptr};
}
// One predicate is enough for most callers; the second defaults to null and is then skipped. The
// feedback source row passes two, and both must hold for its cell to appear.
constexpr GATE pll_gate(PLL_PREDICATE first, PLL_PREDICATE second = nullptr)
{
    return {nullptr, false, first, second};
}

// ---- cells ----------------------------------------------------------------------

// A cell of one of the plain texts, with the usual colour.
template <std::string (*TEXT)(const CDB_ATOM_NODE *)>
std::string plain(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *pll, RPT_COLOR_PAIR &)
{
    return TEXT(pll);
}

// Adapts a text function that also wants a device family to the common CELL signature, taking the
// base family from the context. Like the other adapters it is instantiated per text function, so
// each list entry holds a plain function pointer.
template <std::string (*TEXT)(const CDB_ATOM_NODE *, DEV_FAMILY_ENUM)>
std::string with_base_family(const SUMMARY_CONTEXT &context, const CDB_ATOM_NODE *pll,
                             RPT_COLOR_PAIR &)
{
    return TEXT(pll, context.base_family);
}

// The clock input number is fixed at compile time, which gives inputs 0 and 1 a cell function each
// although both end in the same formatter.
template <int INCLK>
std::string input_frequency(const SUMMARY_CONTEXT &context, const CDB_ATOM_NODE *pll,
                            RPT_COLOR_PAIR &)
{
    return format_pll_input_frequency(INCLK, pll, context.base_family);
}

// Hands the formatter the device's choice between bit settings and physical values. The flag is a
// property of the device, so the cells of one such row are all asked for the same kind of value.
template <std::string (*TEXT)(const CDB_ATOM_NODE *, bool)>
std::string with_loop_setting(const SUMMARY_CONTEXT &context, const CDB_ATOM_NODE *pll,
                              RPT_COLOR_PAIR &)
{
    return TEXT(pll, context.device_info.enable_display_pll_loop_setting_reporting());
}

// The port number picks the enable output; the rest of the work is the same for both ports.
template <int PORT>
std::string enable_counter(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *pll, RPT_COLOR_PAIR &)
{
    return format_pll_enable_counter(PORT, pll);
}

// Serves the source rows and the source type rows: the first template argument picks the question
// and the second picks the clock input.
template <std::string (*TEXT)(const CDB_ATOM_NODE *, int), int INCLK>
std::string inclk(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *pll, RPT_COLOR_PAIR &)
{
    return TEXT(pll, INCLK);
}

// The short path printed here is also the key under which compensated_inputs looks up its text.
std::string pll_name(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *pll, RPT_COLOR_PAIR &)
{
    const HDB_INSTANCE_NAME *name = pll->get_instance_name();
    return name ? name->get_short_hpath() : std::string(NO_NAME);
}

// Asks for the short path in the full format, so this row may read differently from the name row
// above it.
std::string pll_friendly_name(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *pll, RPT_COLOR_PAIR &)
{
    const HDB_INSTANCE_NAME *name = pll->get_instance_name();
    if (!name)
        return NO_NAME;
    std::string text;
    name->get_short_hpath(text, HDB_HPATH_FORMAT_FULL);
    return text;
}

// The text the Fitter logged for the PLL's name as row 1 shows it.
std::string compensated_inputs(const SUMMARY_CONTEXT &context, const CDB_ATOM_NODE *pll,
                               RPT_COLOR_PAIR &)
{
    const HDB_INSTANCE_NAME *name = pll->get_instance_name();
    if (!name)
        return RDB_NONE;
    // A lookup with find leaves the map as it is; the context is const here, so operator[] would
    // not compile. A PLL the log has no entry for reads as RDB_NONE.
    auto it = context.compensated_inputs.find(name->get_short_hpath());
    return it == context.compensated_inputs.end() ? std::string(RDB_NONE) : it->second;
}

// The MIF file, marked when the Fitter found its settings at odds with the
// PLL's; the PLL is known there by its full hierarchy path.
std::string scan_chain_mif_file(const SUMMARY_CONTEXT &context, const CDB_ATOM_NODE *pll,
                                RPT_COLOR_PAIR &color)
{
    std::string text = format_pll_scan_chain_mif_file(pll);
    const HDB_INSTANCE_NAME *name = pll->get_instance_name();
    // Tests the full hierarchy path and not the short one, because the mismatch set is filled with
    // full paths. A PLL without an instance name cannot be matched and keeps the plain text.
    if (name && context.mif_mismatches.count(name->get_hierarchy_path()) != 0)
    {
        text += MIF_MISMATCH_MARKER;
        // The one place where a cell changes its colour; text and colour are set together so that
        // the marker never appears in the usual pair.
        color = MISMATCH_COLOR;
    }
    return text;
}

std::string location(const SUMMARY_CONTEXT &, const CDB_ATOM_NODE *pll, RPT_COLOR_PAIR &)
{
    return CUT_RPT_UTILITY::get_atom_location_name(pll, false, false);
}

// ---- the property list ------------------------------------------------------------

typedef RPT_DEVICE_INFO INFO;
// Short names for the two classes whose members the list below refers to in almost every
// conditional entry.
typedef CUT_PLL_UTIL PLL;

// To add a property, put one entry at the row where it should appear. The name gate may use the
// device flag and the bandwidth switch, the value gate also PLL predicates. Both passes run
// through this array from front to back, so its order is the order of the report.
const PROPERTY PROPERTIES[] = {
    {RDB_NAME, ALWAYS, ALWAYS, &pll_name},
    {RDB_PLL_VX_FRIENDLY_NAME_ALT, ALWAYS, ALWAYS, &pll_friendly_name},
    {RDB_PLL_TYPE, flag_gate(&INFO::enable_display_pll_type_reporting),
     pll_gate(&PLL::is_multiple_pll_types_supported), &plain<&format_pll_type>},
    {RDB_PLL_SCAN_CHAIN, flag_gate(&INFO::enable_display_pll_scan_chain_reporting),
     pll_gate(&PLL::is_separate_gpp_egpp_supported), &plain<&format_pll_scan_chain>},
    {RDB_PLL_MODE, ALWAYS, ALWAYS, &plain<&format_pll_mode>},
    {RDB_FEEDBACK_SRC, flag_gate(&INFO::enable_display_pll_feedback_source_reporting),
     pll_gate(&PLL::is_external_feedback_mode_supported,
              &PLL::is_feedback_source_selection_supported),
     &plain<&format_pll_feedback_source>},
    {RDB_COMPENSATE_MODE, ALWAYS, ALWAYS, &plain<&format_pll_compensated_clock>},
    {RDB_COMPENSATED_INPUTS, ALWAYS, ALWAYS, &compensated_inputs},
    {RDB_SWITCHOVER_TYPE, flag_gate(&INFO::enable_display_pll_switchover_type_reporting),
     pll_gate(&PLL::is_multiple_switch_over_types_supported), &plain<&format_pll_switchover_type>},
    {RDB_SWITCHOVER_LOSSCLK, flag_gate(&INFO::enable_display_pll_switchover_lossclk_reporting),
     pll_gate(&PLL::is_auto_switch_over_supported), &plain<&format_pll_switchover_on_lossclk>},
    {RDB_SWITCHOVER_COUNTER, flag_gate(&INFO::enable_display_pll_switchover_lossclk_reporting),
     pll_gate(&PLL::is_auto_switch_over_supported), &plain<&format_pll_switchover_counter>},
    {RDB_SELF_RESET_ON_GATED_LOSS_LOCK, flag_gate(&INFO::enable_display_pll_self_reset_reporting),
     pll_gate(&PLL::is_self_reset_supported), &plain<&format_pll_self_reset>},
    {RDB_GATE_LOCK_COUNTER, flag_gate(&INFO::enable_display_pll_gate_lock_counter_reporting),
     pll_gate(&PLL::is_gated_lock_supported), &plain<&format_pll_gate_lock_counter>},
    {RDB_PRIME_CLK, flag_gate(&INFO::enable_display_pll_prime_clock_reporting),
     pll_gate(&PLL::is_primary_clock_selection_supported), &plain<&format_pll_prime_clock>},
    {RDB_INPUT_FREQ0, ALWAYS, ALWAYS, &input_frequency<0>},
    {RDB_INPUT_FREQ1, ALWAYS, ALWAYS, &input_frequency<1>},
    {RDB_PFD_FREQ, ALWAYS, ALWAYS, &plain<&format_pll_pfd_frequency>},
    {RDB_VCO_FREQ, ALWAYS, ALWAYS, &plain<&format_pll_vco_frequency>},
    {RDB_VCO_POST_SCALE, flag_gate(&INFO::enable_display_pll_vco_post_scale_reporting),
     pll_gate(&PLL::is_vco_post_scale_supported), &plain<&format_pll_vco_post_scale>},
    {RDB_VCO_FREQUENCY_CONTROL,
     flag_gate(&INFO::enable_display_pll_vco_frequency_control_reporting),
     flag_gate(&INFO::enable_display_pll_vco_frequency_control_value_reporting),
     &plain<&format_pll_vco_frequency_control>},
    {RDB_VCO_PHASE_SHIFT_STEP, flag_gate(&INFO::enable_display_pll_vco_frequency_control_reporting),
     flag_gate(&INFO::enable_display_pll_vco_phase_shift_step_value_reporting),
     &plain<&format_pll_vco_phase_shift_step>},
    {RDB_VCO_MULTIPLY, flag_gate(&INFO::enable_display_pll_vco_multiply_divide_reporting),
     flag_gate(&INFO::enable_display_pll_vco_multiply_divide_reporting),
     &plain<&format_pll_vco_multiply>},
    {RDB_VCO_DIVIDE, flag_gate(&INFO::enable_display_pll_vco_multiply_divide_reporting),
     flag_gate(&INFO::enable_display_pll_vco_multiply_divide_reporting),
     &plain<&format_pll_vco_divide>},
    {RDB_DPA_MULTIPLY, flag_gate(&INFO::enable_display_pll_dpa_divider_reporting),
     pll_gate(&PLL::is_dpa_programmability_supported), &plain<&format_pll_dpa_multiply>},
    {RDB_DPA_DIVIDE, flag_gate(&INFO::enable_display_pll_dpa_divider_reporting),
     pll_gate(&PLL::is_dpa_programmability_supported), &plain<&format_pll_dpa_divide>},
    {RDB_DPA_DIVIDER_COUNTER, flag_gate(&INFO::enable_display_pll_dpa_divider_reporting),
     pll_gate(&PLL::is_dpa_programmability_supported), &plain<&format_pll_dpa_divider_counter>},
    {RDB_PLL_MIN_LOCK, ALWAYS, ALWAYS, &plain<&format_pll_min_lock_frequency>},
    {RDB_PLL_MAX_LOCK, ALWAYS, ALWAYS, &plain<&format_pll_max_lock_frequency>},
    {RDB_PLL_CLOCK_OFFSET, flag_gate(&INFO::enable_display_pll_clock_offset_reporting),
     flag_gate(&INFO::enable_display_pll_clock_offset_reporting), &plain<&format_pll_clock_offset>},
    {RDB_M_VCO_TAP, ALWAYS, ALWAYS, &plain<&format_pll_m_vco_tap>},
    {RDB_M_INITIAL, ALWAYS, ALWAYS, &plain<&format_pll_m_initial>},
    {RDB_M_COUNTER, ALWAYS, ALWAYS, &plain<&format_pll_m_counter>},
    {RDB_N_COUNTER, ALWAYS, ALWAYS, &plain<&format_pll_n_counter>},
    {RDB_M_DELAY, flag_gate(&INFO::enable_display_pll_mn_delay_reporting),
     pll_gate(&PLL::is_time_delay_supported), &plain<&format_pll_m_delay>},
    {RDB_N_DELAY, flag_gate(&INFO::enable_display_pll_mn_delay_reporting),
     pll_gate(&PLL::is_time_delay_supported), &plain<&format_pll_n_delay>},
    {RDB_M2_COUNTER, flag_gate(&INFO::enable_display_pll_spread_spectrum_reporting),
     pll_gate(&PLL::is_spread_spectrum_supported), &plain<&format_pll_m2_counter>},
    {RDB_N2_COUNTER, flag_gate(&INFO::enable_display_pll_spread_spectrum_reporting),
     pll_gate(&PLL::is_spread_spectrum_supported), &plain<&format_pll_n2_counter>},
    {RDB_SS_COUNTER, flag_gate(&INFO::enable_display_pll_spread_spectrum_reporting),
     pll_gate(&PLL::is_spread_spectrum_supported), &plain<&format_pll_ss_counter>},
    {RDB_DWNSPREAD, flag_gate(&INFO::enable_display_pll_spread_spectrum_reporting),
     pll_gate(&PLL::is_spread_spectrum_supported), &plain<&format_pll_down_spread>},
    {RDB_SPREAD_FREQ, flag_gate(&INFO::enable_display_pll_spread_spectrum_reporting),
     pll_gate(&PLL::is_spread_spectrum_supported), &plain<&format_pll_spread_frequency>},
    {RDB_PUMP_CURRENT, BANDWIDTH, BANDWIDTH, &with_loop_setting<&format_pll_charge_pump_current>},
    {RDB_FILT_R, BANDWIDTH, BANDWIDTH, &with_loop_setting<&format_pll_loop_filter_r>},
    {RDB_FILT_C, BANDWIDTH, BANDWIDTH, &with_loop_setting<&format_pll_loop_filter_c>},
    {RDB_TAU_ZERO, BANDWIDTH_AND_TAU, BANDWIDTH_AND_TAU, &plain<&format_pll_tau_zero>},
    {RDB_BANDWIDTH, BANDWIDTH, BANDWIDTH, &with_base_family<&format_pll_bandwidth>},
    {RDB_BANDWIDTH_TYPE, BANDWIDTH, BANDWIDTH, &plain<&format_pll_bandwidth_type>},
    {RDB_TAU_POLE, BANDWIDTH_AND_TAU, BANDWIDTH_AND_TAU, &plain<&format_pll_tau_pole>},
    {RDB_PLL_ENABLE0_COUNTER, flag_gate(&INFO::enable_display_pll_enable_counter_reporting),
     flag_gate(&INFO::enable_display_pll_enable_counter_reporting), &enable_counter<ENABLE0_PORT>},
    {RDB_PLL_ENABLE1_COUNTER, flag_gate(&INFO::enable_display_pll_enable_counter_reporting),
     flag_gate(&INFO::enable_display_pll_enable_counter_reporting), &enable_counter<ENABLE1_PORT>},
    {RDB_REAL_TIME_RECONFIGURE, flag_gate(&INFO::enable_display_pll_real_time_reconfig_reporting),
     pll_gate(&PLL::is_scan_reconfig_supported), &with_base_family<&format_pll_real_time_reconfig>},
    {RDB_SCAN_CHAIN_MIF_FILE, flag_gate(&INFO::enable_display_pll_real_time_reconfig_reporting),
     pll_gate(&PLL::is_scan_reconfig_supported), &scan_chain_mif_file},
    {RDB_PRESERVE_PLL_COUNTER_ORDER, ALWAYS, ALWAYS, &plain<&format_pll_preserve_counter_order>},
    {RDB_PLL_LOCATION, ALWAYS, ALWAYS, &location},
    {RDB_PLL_INCLK0_SOURCE, ALWAYS, ALWAYS, &inclk<&format_pll_inclk_source, 0>},
    {RDB_PLL_INCLK1_SOURCE, ALWAYS, ALWAYS, &inclk<&format_pll_inclk_source, 1>},
    {RDB_PLL_INCLK0_SOURCE_TYPE, ALWAYS, ALWAYS, &inclk<&format_pll_inclk_source_type, 0>},
    {RDB_PLL_INCLK1_SOURCE_TYPE, ALWAYS, ALWAYS, &inclk<&format_pll_inclk_source_type, 1>},
};

// ---- the Fitter log ------------------------------------------------------------------

// The MIF mismatches (kind 15) and the compensated inputs (kind 19) the
// Fitter logged; an entry without the fields it needs is passed over.
void read_log_database(SUMMARY_CONTEXT &context)
{
    const LOGDB_DATABASE *database = LOGDB_DATABASE::get_database();
    // The log is loaded on first need. If another part of the program has already loaded it, that
    // copy is used and no second load takes place.
    if (!database)
    {
        LOGDB_DATABASE::load_database();
        // The pointer has to be fetched again, since load_database hands nothing back here and the
        // first answer was null.
        database = LOGDB_DATABASE::get_database();
    }
    if (!database)
        RPT_INTERNAL_ERROR("No LOGDB database loaded!");

    const int count = database->get_number_of_entries();
    for (int i = 0; i < count; ++i)
    {
        const LOGDB_DATABASE_ENTRY *entry = database->get_entry(i);
        if (!entry)
            continue;
        // Entries of other kinds match neither branch below and are passed over without a debug
        // message.
        const LOGDB_ENTRY_KIND kind = entry->get_kind();
        const int fields = entry->get_number_of_fields();
        if (kind == LOGDB_KIND_PLL_MIF_MISMATCH || kind == LOGDB_KIND_PLL_SUMMARY_TEXT)
        {
            // A mismatch needs field 0, the PLL's path, while a summary text needs fields 0 and 1,
            // the path and the text. With one field a mismatch is kept and a summary text is
            // skipped.
            const int needed = kind == LOGDB_KIND_PLL_MIF_MISMATCH ? 1 : 2;
            if (fields < needed)
            {
                rpt_debug_message("Skipping PLL log entry %d of kind %u: %d fields", i, kind,
                                  fields);
                // Leaves before the field reads below, so get_field is never asked for an index
                // the entry does not have.
                continue;
            }
        }
        if (kind == LOGDB_KIND_PLL_MIF_MISMATCH)
            context.mif_mismatches.insert(entry->get_field(0));
        else if (kind == LOGDB_KIND_PLL_SUMMARY_TEXT)
        {
            // Works on a copy, because the separators are rewritten before the text is stored:
            // "a;b" becomes "a,b".
            std::string text = entry->get_field(1);
            for (char &c : text)
                if (c == ';')
                    c = ',';
            // Assignment through operator[] means that a later entry for the same path replaces an
            // earlier one. The mismatch set, in contrast, simply absorbs duplicates.
            context.compensated_inputs[entry->get_field(0)] = text;
        }
    }
}
} // namespace

// Appends to the caller's list without clearing it, so an empty vector has to be handed in to get
// the names alone. On a device without PLL display the list is left as it was.
void add_pll_summary_row_names(const RPT_COLLECTOR &collector, std::vector<std::string> &names,
                               DEV_FAMILY_ENUM family)
{
    const RPT_DEVICE_INFO &info = *collector.m_device_info;
    if (!info.enable_display_pll_reporting())
    {
        rpt_debug_message("%s", NO_PLL_DISPLAY_MESSAGE);
        return;
    }
    // The PLL is null in this pass because no particular PLL is meant. That works since the name
    // gates in the list set nothing beyond the device flag and the bandwidth switch.
    for (const PROPERTY &property : PROPERTIES)
        if (gate_holds(property.name_gate, info, family, nullptr))
            names.push_back(property.name);
}

// Builds the table in three steps: the name row, then the log data the cells will look up, then
// one row for each admitted PLL. The caller gets a raw pointer, either to the turned table or to
// the untouched one.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_pll_summary_table()
{
    // Owned here until the end, so the table is freed if anything on the way throws.
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_PLL_SUMMARY_TABLE_NAME));

    std::vector<std::string> names;
    // The internal family passed here is the one the value gates get further down, which keeps the
    // bandwidth rows in step between names and cells.
    add_pll_summary_row_names(*this, names, m_internal_device_family);
    table->add_row(make_string_row(names));

    // The two containers start empty and are filled by the next call, which must come before the
    // loop because the cells read them.
    SUMMARY_CONTEXT context{*m_device_info, m_base_device_family, {}, {}};
    read_log_database(context);

    const RPT_DEVICE_INFO &info = *m_device_info;
    // Asked once up front; the loop then only tests the result for each PLL atom.
    const bool shows_plls = info.enable_display_pll_reporting();
    // A run without a placed netlist has no PLLs to show.
    const std::vector<CDB_ATOM_NODE *> no_atoms;
    const std::vector<CDB_ATOM_NODE *> &atoms =
        m_atom_netlist ? m_atom_netlist->get_node_list() : no_atoms;
    for (auto it = atoms.begin(); it != atoms.end(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != NULL);
        if (!atom->is_pll())
            continue;
        if (!shows_plls)
        {
            rpt_debug_message("%s", NO_PLL_DISPLAY_MESSAGE);
            // Keeps the PLLs out when the device shows none, matching the name pass, which added
            // no names in that case.
            continue;
        }
        // A PLL whose M counter is 0 gets no column at all; the test stands before any cell of it
        // is formatted.
        if (CUT_PLL_UTIL::get_real_internal_parameters(atom).get_m() == 0)
            continue;

        std::vector<std::string> texts;
        // Grows together with the texts, one colour for each text, so both vectors have the same
        // length when the row is made.
        std::vector<RPT_COLOR_PAIR> colors;
        for (const PROPERTY &property : PROPERTIES)
        {
            if (!gate_holds(property.value_gate, info, m_internal_device_family, atom))
                continue;
            // Reset for every cell, so that a mismatch colour stays with its own cell and does not
            // run on into the following ones.
            RPT_COLOR_PAIR color = NORMAL_COLOR;
            texts.push_back(property.cell(context, atom, color));
            colors.push_back(color);
        }
        table->add_row(make_colored_string_row(texts, colors));
    }

    // A count of 1 means that only the name row exists and there is nothing to turn. Two PLLs give
    // 3 rows and hence, once turned, 3 columns: the names and one for each PLL. The original is
    // freed on return, so the turned table has to be an object of its own.
    if (table->get_number_of_rows() > 1)
        return transpose_table(table.get());
    return table.release();
}
