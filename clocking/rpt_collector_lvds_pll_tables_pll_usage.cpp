// Panel 23, the PLL Usage table: one row per connected output clock of every
// admitted PLL, then, for PLLs whose counters can be cascaded, one row per
// used internal counter that no clock row showed.
//
// Output clocks of port types 112 and 113 stand for port 22 with index 0 and
// 1 (the remapped port) in the factor, frequency and phase cells; port type
// 350 is the VCO itself. Counter cells always read the clock's own port.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clocking/rpt_collector_lvds_pll_tables.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cut_pll.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// Shared by the header builder and the collector loop, so both report an unsupported device with
// the same words.
const char *const NO_PLL_DISPLAY_MESSAGE =
    "This report doesn't support PLL display for this device yet.";

// Tested in list_extra_pll_output_clocks, where this family gets the two sclkout ports but not the
// VCO port.
const DEV_FAMILY_ENUM DEV_FAMILY_MASKEL = 56;

// The separate sclkout ports, the port they stand for, and the VCO port.
const int SCLKOUT0_PORT = 112;
const int SCLKOUT1_PORT = 113;
const int SCLKOUT_SOURCE_PORT = 22;
const int VCO_PORT = 350;

// The last argument of the output-period query.
const int OUTPUT_PERIOD_SETTING = -2147483647;

// "--" stands in for degrees that cannot be computed.
const char *const NO_DEGREES = "--";

bool is_sclkout_port(int port_type)
{
    return port_type == SCLKOUT0_PORT || port_type == SCLKOUT1_PORT;
}

// The port a clock's factors, frequency and phase are read from.
struct CLOCK_PORT
{
    int port_type;
    int index;
};

// Maps (112, 0) to (22, 0) and (113, 0) to (22, 1); other pairs, the VCO port included, come back
// unchanged. Counter lookups must not go through here, because they need the clock's own port.
CLOCK_PORT remapped_port(int port_type, int index)
{
    if (is_sclkout_port(port_type))
    {
        // The given index is dropped for a sclkout port, since the port type alone decides the new
        // one. The assert holds callers to index 0, the value list_extra_pll_output_clocks
        // appends.
        RPT_ASSERT(index == 0);
        return {SCLKOUT_SOURCE_PORT, port_type == SCLKOUT0_PORT ? 0 : 1};
    }
    return {port_type, index};
}

// Shared by the delay cells and the phase step, so times in picoseconds get the same two-decimal
// form.
std::string ps_text(int64_t picoseconds)
{
    return BIG_TIME(picoseconds).to_string(BIG_TIME::TU_PS, 2, true);
}

// Single point of access to the real internal parameters, from which the counter cells read modes,
// counts and delays. The result is a reference, so callers here bind it to a reference rather than
// copy it.
const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal_of(const CDB_ATOM_NODE *pll)
{
    return CUT_PLL_UTIL::get_real_internal_parameters(pll);
}

// Real external parameters, used for factors, phase, delay and duty cycle. The even counter cells
// are the exception: they read the user parameters instead.
const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external_of(const CDB_ATOM_NODE *pll)
{
    return CUT_PLL_UTIL::get_real_external_parameters(pll);
}

// Takes the clock's own port, so a sclkout clock is looked up as 112 or 113 and not as port 22.
// Row building also uses the result to note which counters already have a row.
int clock_counter(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    return internal_of(pll).get_clk_counter(port_type, index);
}

// Casts without a range check. A counter number that may lie outside the enum should go through
// get_pll_counter_name_text, which tests it first.
std::string counter_user_text(int counter)
{
    return astr_get_user_string(static_cast<CDB_PLL_COUNTER_TYPE_ENUM>(counter));
}

// A whole number of degrees; a value beyond the 64-bit range keeps its
// digits without a decimal part.
std::string whole_degrees_text(double truncated)
{
    // The limits sit just inside the signed 64-bit range of about 9.223e18, because converting a
    // double outside that range to long long is undefined. A NaN fails both comparisons and so
    // also takes the formatting path.
    if (truncated > -9.2e18 && truncated < 9.2e18)
        return gen_itoa(static_cast<long long>(truncated));
    return gen_format_fixed(truncated, 0);
}

// ---- counter cells ---------------------------------------------------------------

std::string counter_delay_text(int counter, const CDB_ATOM_NODE *pll)
{
    return ps_text(internal_of(pll).get_counter_time_delay(counter));
}

// The modulo is high plus low, so high 5 and low 4 give 9. Mode 0 is bypass, where the counts are
// not read.
std::string counter_modulo_text(int counter, const CDB_ATOM_NODE *pll)
{
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = internal_of(pll);
    if (internal.get_counter_mode(counter) == 0)
        return RDB_PLL_BYPASS;
    // The first operand is widened before the addition, so two large counts cannot overflow an
    // int.
    return gen_itoa(static_cast<long long>(internal.get_counter_high(counter)) +
                    internal.get_counter_low(counter));
}

// Mode 0 has no counts to show. High 5 and low 4 in mode 1 give "5/4 " followed by RDB_PLL_ODD; a
// mode other than 0 or 1 is labelled even.
std::string counter_high_low_text(int counter, const CDB_ATOM_NODE *pll)
{
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = internal_of(pll);
    const int mode = internal.get_counter_mode(counter);
    if (mode == 0)
        return RDB_NONE;
    return gen_itoa(internal.get_counter_high(counter)) + "/" +
           gen_itoa(internal.get_counter_low(counter)) + " " +
           (mode == 1 ? RDB_PLL_ODD : RDB_PLL_EVEN);
}

// Names the counter that feeds this one. The use_casc_in flag is tested first, so the previous
// counter is looked up just when the cascade input is in use.
std::string counter_cascade_in_text(int counter, const CDB_ATOM_NODE *pll)
{
    if (!internal_of(pll).get_counter_use_casc_in(counter))
        return RDB_NONE;
    return counter_user_text(CUT_PLL_UTIL::get_previous_casc_counter(pll, counter));
}

std::string counter_initial_text(int counter, const CDB_ATOM_NODE *pll)
{
    return gen_itoa(internal_of(pll).get_counter_initial(counter));
}

std::string counter_vco_tap_text(int counter, const CDB_ATOM_NODE *pll)
{
    return gen_itoa(internal_of(pll).get_counter_ph(counter));
}

// The short path of a term's instance name; empty when it has none.
std::string term_name(const CDB_ATOM_OTERM *oterm)
{
    // The instance name may be null, which gives an empty cell. The term itself is dereferenced
    // unchecked, so callers test cdb_is_connected before they come here.
    const HDB_INSTANCE_NAME *name = oterm->get_instance_name();
    return name ? name->get_short_hpath() : std::string();
}

// The used output clocks of the PLL and the family's extra clocks.
std::vector<CUT_PLL_OUTPUT_CLOCK> output_clocks(const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family,
                                                bool with_extra)
{
    std::vector<CUT_PLL_OUTPUT_CLOCK> clocks;
    CUT_PLL_UTIL::get_used_output_clocks_list(pll, clocks);
    // Extra clocks go after the used ones, so their rows come last among the clock rows. They are
    // candidates only: callers still skip those whose term is not connected.
    if (with_extra)
        list_extra_pll_output_clocks(clocks, family);
    return clocks;
}

// The name of a counter row: the first connected clock the counter drives;
// else the name of the next counter of the cascade chain, when that counter
// takes its cascade input, with "~cascade_in"; else "(Counter X)". A counter
// met a second time on the chain ends it with the last rule, so a chain that
// loops back still ends.
std::string counter_row_name(int counter, const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family)
{
    // The extra clocks are included here whatever the PLL's separate sclkout support, so a counter
    // that drives one of those ports can still take its name.
    const std::vector<CUT_PLL_OUTPUT_CLOCK> clocks = output_clocks(pll, family, true);
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = internal_of(pll);
    std::vector<int> chain;
    std::string suffix;
    // Walks down the cascade chain from the given counter. If counter A feeds B, B feeds C and C
    // drives a connected clock "clk", the row for A is named "clk~cascade_in~cascade_in". A clock
    // on the current counter wins over going further, so the nearest name is taken.
    for (int current = counter;;)
    {
        // Visited counters are checked before anything else in the pass. Without this, a chain
        // that loops back and drives no connected clock would never end.
        for (int seen : chain)
            if (seen == current)
                return "(Counter " + counter_user_text(current) + ")" + suffix;
        chain.push_back(current);
        for (const CUT_PLL_OUTPUT_CLOCK &clock : clocks)
        {
            if (internal.get_clk_counter(clock.port_type, clock.index) != current)
                continue;
            const CDB_ATOM_OTERM *oterm =
                pll->get_output_term_by_type(clock.port_type, clock.index);
            if (cdb_is_connected(oterm))
                return term_name(oterm) + suffix;
        }
        const int next = CUT_PLL_UTIL::get_next_casc_counter(pll, current);
        // A next counter exists unless the result is -1, and that test must come first so the flag
        // is not queried for -1. A neighbour that does not take its cascade input is not part of
        // the chain.
        if (next == -1 || !internal.get_counter_use_casc_in(next))
            return "(Counter " + counter_user_text(current) + ")" + suffix;
        suffix = "~cascade_in" + suffix;
        current = next;
    }
}

// ---- output-clock cells ------------------------------------------------------------

int clock_multiply_by(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external = external_of(pll);
    // The VCO has its own pair of factors and is handled before remapping, which would pass port
    // 350 through unchanged to the per-clock query.
    if (port_type == VCO_PORT)
        return external.get_vco_multiply_by();
    const CLOCK_PORT port = remapped_port(port_type, index);
    return external.get_clk_multiply_by(port.port_type, port.index);
}

int clock_divide_by(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external = external_of(pll);
    if (port_type == VCO_PORT)
        return external.get_vco_divide_by();
    const CLOCK_PORT port = remapped_port(port_type, index);
    return external.get_clk_divide_by(port.port_type, port.index);
}

// Derived from the two-decimal megahertz text of the input frequency, so the
// cell agrees with the input frequency the user reads.
std::string clock_output_frequency_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    const int user_mult = clock_multiply_by(port_type, index, pll);
    const int user_div = clock_divide_by(port_type, index, pll);
    const int64_t input_period =
        CUT_PLL_UTIL::get_inclk_input_period(pll, CUT_PLL_UTIL::get_primary_clock(pll));
    // A zero multiplier or an unknown input period gives a plain "0" with no unit. This comes
    // before the divider assert, so a zero divider is tolerated in these cases.
    if (user_mult == 0 || input_period == 0)
        return "0";
    RPT_ASSERT(user_div != 0);
    // Rounding happens before the factors are applied. An input period of 30000 ps reads as 33.33
    // MHz, so a multiplier of 3 and a divider of 1 show 99.99 and not 100.00.
    std::string input_text = BIG_TIME(input_period).to_string(BIG_TIME::TU_MHZ, 2, true);
    const size_t unit_at = input_text.find('M');
    // Cuts the text from the "M" of the unit onward, so that just the number is parsed back as
    // megahertz.
    if (unit_at != std::string::npos)
        input_text.erase(unit_at);
    BIG_TIME frequency(input_text, BIG_TIME::TU_MHZ, true);
    frequency *= user_mult;
    frequency /= user_div;
    return frequency.to_string(BIG_TIME::TU_MHZ, 2, true);
}

// Degrees rounded half away from zero on the side of the phase's sign; "--"
// when the output period is 0.
std::string clock_phase_shift_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    // Phase and period must be read from the same remapped port, or the ratio below would mix two
    // clocks.
    const CLOCK_PORT port = remapped_port(port_type, index);
    const int64_t phase = external_of(pll).get_clk_phase_shift(port.port_type, port.index);
    const int64_t period = CUT_PLL_UTIL::get_real_output_clock_period(
        pll, port.port_type, port.index, OUTPUT_PERIOD_SETTING);
    std::string degrees = NO_DEGREES;
    if (period != 0)
    {
        double value = static_cast<double>(phase) / static_cast<double>(period) * 360.0;
        // Adding half a degree toward the phase's sign and then truncating rounds halves away from
        // zero. A phase of 625 ps in a period of 10000 ps is 22.5 degrees, becomes 23.0 and shows
        // "23 (625 ps)"; -625 ps gives -23.
        value += phase >= 0 ? 0.5 : -0.5;
        degrees = whole_degrees_text(std::trunc(value));
    }
    return degrees + " (" + gen_itoa(phase) + " ps)";
}

// The VCO phase step in degrees of the clock's counter output; "--" when an
// odd or even counter has high + low of 0.
std::string clock_phase_shift_step_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = internal_of(pll);
    const int counter = clock_counter(port_type, index, pll);
    // A bypassed counter divides by 1, so its step stays at the full 45 degrees.
    long long divisor = 1;
    if (internal.get_counter_mode(counter) != 0)
        divisor = static_cast<long long>(internal.get_counter_low(counter)) +
                  internal.get_counter_high(counter);
    const std::string step = ps_text(external_of(pll).get_vco_phase_shift_step());
    // One VCO step is 45 degrees of the VCO cycle, and the counter's output cycle is high + low
    // VCO cycles long. High 3 and low 2 therefore give 45 / 5, shown as "9.00". The picosecond
    // figure beside it is the same for all counters of the PLL.
    const std::string degrees = divisor == 0
                                    ? std::string(NO_DEGREES)
                                    : gen_format_fixed(45.0 / static_cast<double>(divisor), 2);
    return degrees + " (" + step + ")";
}

// Reads the clock's own port without remapping, unlike the phase shift cell.
std::string clock_delay_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    return ps_text(external_of(pll).get_clk_time_delay(port_type, index));
}

std::string clock_duty_cycle_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    if (is_sclkout_port(port_type))
        return RDB_NONE;
    // The VCO is shown as 50/50 without a query. For other ports the value is the high share in
    // percent, so 40 prints "40/60".
    const long long duty =
        port_type == VCO_PORT ? 50 : external_of(pll).get_clk_duty_cycle(port_type, index);
    return gen_itoa(duty) + "/" + gen_itoa(100 - duty);
}

// Pointer to a const member query, so one function can fill both even counter columns.
typedef bool (CDB_ATOM_PLL_EXTERNAL_PARAMETERS::*EVEN_COUNTER_QUERY)(int, int) const;

std::string clock_even_counter_text(int port_type, int index, const CDB_ATOM_NODE *pll,
                                    EVEN_COUNTER_QUERY query)
{
    if (is_sclkout_port(port_type) || port_type == VCO_PORT)
        return RDB_NONE;
    // These cells show what the user asked for, hence the user parameters and not the real ones
    // that external_of returns.
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &user = CUT_PLL_UTIL::get_user_external_parameters(pll);
    return (user.*query)(port_type, index) ? "On" : "Off";
}

std::string clock_counter_delay_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    // Clock rows show a counter delay just for PLL type 0. Counter rows call counter_delay_text
    // directly and have no such test.
    if (CUT_PLL_UTIL::get_pll_type(pll) != 0)
        return RDB_NONE;
    return counter_delay_text(clock_counter(port_type, index, pll), pll);
}

// Common signature of the counter cell functions, which lets clock_counter_cell apply the VCO port
// rule in one place.
typedef std::string (*COUNTER_CELL)(int, const CDB_ATOM_NODE *);

// A counter cell of the clock's counter; RDB_NONE for the VCO port.
std::string clock_counter_cell(int port_type, int index, const CDB_ATOM_NODE *pll,
                               COUNTER_CELL cell)
{
    if (port_type == VCO_PORT)
        return RDB_NONE;
    return cell(clock_counter(port_type, index, pll), pll);
}

std::string timing_name(const std::string &pll_name, const CDB_ATOM_OTERM *oterm)
{
    // Works on a copy, so the lowercasing does not touch the term. Only the letters A to Z change,
    // whatever the locale. Port "CLK" with index 0 on PLL "top|p" gives "top|p|clk[0]".
    std::string port = oterm->get_wysiwyg_port_name();
    for (char &c : port)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return pll_name + "|" + port + "[" + gen_itoa(oterm->get_literal_index()) + "]";
}

// The cell gates that hold for one PLL.
struct ROW_GATES
{
    // Optional columns of a row. The flags are set once per PLL and passed to both row builders,
    // which keeps clock rows and counter rows in step.
    bool step;
    bool time_delay;
    bool even_counter_mode;
    bool even_counter_value;
    bool cascading;
};

// Cells are pushed in the column order of add_pll_usage_header_row, and nothing else ties a value
// to its heading. A column added, moved or gated here needs the same change in the header and in
// counter_row. The term must be connected, since its name is read without a check.
std::vector<std::string> output_clock_row(const CUT_PLL_OUTPUT_CLOCK &clock,
                                          const CDB_ATOM_OTERM *oterm, const CDB_ATOM_NODE *pll,
                                          const std::string &pll_name, const ROW_GATES &gates)
{
    const int t = clock.port_type;
    const int i = clock.index;
    const int counter = clock_counter(t, i, pll);
    std::vector<std::string> row;
    row.push_back(term_name(oterm));
    row.push_back(CUT_PLL_UTIL::get_clock_port_name(pll, t, i));
    row.push_back(gen_itoa(clock_multiply_by(t, i, pll)));
    row.push_back(gen_itoa(clock_divide_by(t, i, pll)));
    row.push_back(clock_output_frequency_text(t, i, pll));
    row.push_back(clock_phase_shift_text(t, i, pll));
    if (gates.step)
        row.push_back(clock_phase_shift_step_text(t, i, pll));
    // This one flag governs both the Delay and the Counter Delay cell, while the header asks the
    // device about the two separately. The answers have to agree for later cells to stay under
    // their headings.
    if (gates.time_delay)
        row.push_back(clock_delay_text(t, i, pll));
    row.push_back(clock_duty_cycle_text(t, i, pll));
    if (gates.even_counter_mode)
        row.push_back(clock_even_counter_text(
            t, i, pll, &CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_use_even_counter_mode));
    if (gates.even_counter_value)
        row.push_back(clock_even_counter_text(
            t, i, pll, &CDB_ATOM_PLL_EXTERNAL_PARAMETERS::get_clk_use_even_counter_value));
    row.push_back(get_pll_output_clock_counter_text(t, i, pll));
    if (gates.time_delay)
        row.push_back(clock_counter_delay_text(t, i, pll));
    row.push_back(clock_counter_cell(t, i, pll, &counter_modulo_text));
    row.push_back(clock_counter_cell(t, i, pll, &counter_high_low_text));
    if (gates.cascading)
        row.push_back(counter_cascade_in_text(counter, pll));
    row.push_back(clock_counter_cell(t, i, pll, &counter_initial_text));
    row.push_back(counter_vco_tap_text(counter, pll));
    row.push_back(timing_name(pll_name, oterm));
    return row;
}

// Row for a counter that no clock row showed. Cells that describe an output clock hold RDB_NONE as
// placeholders, so the counter cells land in the same columns as in output_clock_row.
std::vector<std::string> counter_row(int counter, const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family,
                                     const ROW_GATES &gates)
{
    std::vector<std::string> row;
    row.push_back(counter_row_name(counter, pll, family));
    // Five placeholders, because the factors take two columns, Mult and Div.
    row.insert(row.end(), 5, RDB_NONE); // port, factors, frequency, phase
    if (gates.step)
        row.push_back(RDB_NONE);
    if (gates.time_delay)
        row.push_back(RDB_NONE);
    row.push_back(RDB_NONE); // duty cycle
    if (gates.even_counter_mode)
        row.push_back(RDB_NONE);
    if (gates.even_counter_value)
        row.push_back(RDB_NONE);
    row.push_back(get_pll_counter_name_text(counter));
    if (gates.time_delay)
        row.push_back(counter_delay_text(counter, pll));
    row.push_back(counter_modulo_text(counter, pll));
    row.push_back(counter_high_low_text(counter, pll));
    if (gates.cascading)
        row.push_back(counter_cascade_in_text(counter, pll));
    row.push_back(counter_initial_text(counter, pll));
    row.push_back(counter_vco_tap_text(counter, pll));
    return row;
}

} // namespace

// Builds the clock rows first and notes their counters, then adds rows for the remaining counters.
// That order matters, as the second part depends on the complete list of counters already shown.
// The step flag comes from the caller, which reads it from the same device query as the header.
std::vector<std::vector<std::string>> get_pll_usage_rows(const CDB_ATOM_NODE *pll,
                                                         DEV_FAMILY_ENUM family, bool step)
{
    std::vector<std::vector<std::string>> rows;
    const ROW_GATES gates = {step, CUT_PLL_UTIL::is_time_delay_supported(pll),
                             use_pll_even_counter_mode(), use_pll_even_counter_value(),
                             CUT_PLL_UTIL::is_counter_cascading_supported(pll)};
    const std::vector<CUT_PLL_OUTPUT_CLOCK> clocks =
        output_clocks(pll, family, CUT_PLL_UTIL::is_separate_sclkout_supported(pll));

    // Stays empty when the PLL has no instance name; the timing names then start with "|".
    std::string pll_name;
    if (const HDB_INSTANCE_NAME *name = pll->get_instance_name())
        name->get_short_hpath(pll_name, HDB_HPATH_FORMAT_FULL);

    std::vector<int> used_counters;
    for (const CUT_PLL_OUTPUT_CLOCK &clock : clocks)
    {
        const CDB_ATOM_OTERM *oterm = pll->get_output_term_by_type(clock.port_type, clock.index);
        // An unconnected clock gets no row and its counter is not noted, so that counter can still
        // appear as a counter row below.
        if (!cdb_is_connected(oterm))
            continue;
        used_counters.push_back(clock_counter(clock.port_type, clock.index, pll));
        rows.push_back(output_clock_row(clock, oterm, pll, pll_name, gates));
    }

    if (!gates.cascading)
        return rows;
    const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal = internal_of(pll);
    // Counts down from the last counter to 0, which sets the order of the rows. M and N are left
    // out even when used.
    for (int counter = CDB_PLL_COUNTER_LAST; counter >= 0; --counter)
    {
        if (!internal.get_counter_is_used(counter) || counter == CDB_PLL_COUNTER_M ||
            counter == CDB_PLL_COUNTER_N)
            continue;
        bool shown = false;
        // Several clocks may share a counter, so the list can hold duplicates; they do not affect
        // this search.
        for (int used : used_counters)
            shown = shown || used == counter;
        if (!shown)
            rows.push_back(counter_row(counter, pll, family, gates));
    }
    return rows;
}

std::string get_pll_counter_name_text(int counter)
{
    // The unsigned cast lets one comparison catch both ends: -1 turns into the largest unsigned
    // value and is reported as "Illegal", as is a number above the last counter.
    if (static_cast<unsigned>(counter) > static_cast<unsigned>(CDB_PLL_COUNTER_LAST))
        return "Illegal";
    return counter_user_text(counter);
}

std::string get_pll_output_clock_counter_text(int port_type, int index, const CDB_ATOM_NODE *pll)
{
    return get_pll_counter_name_text(clock_counter(port_type, index, pll));
}

// Appends to the list and leaves existing entries alone. One family gets the two sclkout ports,
// two others get those plus VCO indexes 0 and 1, and the remaining families get nothing.
void list_extra_pll_output_clocks(std::vector<CUT_PLL_OUTPUT_CLOCK> &clocks, DEV_FAMILY_ENUM family)
{
    auto append = [&clocks](int port_type, uint16_t index)
    {
        CUT_PLL_OUTPUT_CLOCK clock;
        clock.port_type = port_type;
        clock.index = index;
        clocks.push_back(clock);
    };
    if (family == DEV_FAMILY_MASKEL)
    {
        append(SCLKOUT0_PORT, 0);
        append(SCLKOUT1_PORT, 0);
    }
    else if (family == DEV_FAMILY_PELDER || family == DEV_FAMILY_LANTRY)
    {
        append(SCLKOUT0_PORT, 0);
        append(SCLKOUT1_PORT, 0);
        append(VCO_PORT, 0);
        append(VCO_PORT, 1);
    }
}

bool add_pll_usage_header_row(const RPT_COLLECTOR &collector, std::vector<std::string> &header)
{
    const RPT_DEVICE_INFO &info = *collector.m_device_info;
    // On an unsupported device the header is left as it was passed in and the result is false.
    if (!info.enable_display_pll_reporting())
    {
        rpt_debug_message("%s", NO_PLL_DISPLAY_MESSAGE);
        return false;
    }
    header.push_back(RDB_NAME);
    header.push_back("Output Clock");
    header.push_back("Mult");
    header.push_back("Div");
    header.push_back("Output Frequency");
    header.push_back("Phase Shift");
    // Optional headings follow device queries, except for the two even counter ones, which use the
    // same global switches as the row gates.
    if (info.enable_display_pll_phase_shift_step_reporting())
        header.push_back(RDB_PHASE_SHIFT_STEP);
    if (info.enable_display_pll_delay_reporting())
        header.push_back("Delay");
    header.push_back("Duty Cycle");
    if (use_pll_even_counter_mode())
        header.push_back(RDB_USE_EVEN_COUNTER_MODE);
    if (use_pll_even_counter_value())
        header.push_back(RDB_USE_EVEN_COUNTER_VALUE);
    header.push_back("Counter");
    if (info.enable_display_pll_counter_delay_reporting())
        header.push_back("Counter Delay");
    header.push_back(RDB_MODULO);
    header.push_back(RDB_HIGH_LOW);
    if (info.enable_display_pll_counter_cascade_in_reporting())
        header.push_back(RDB_COUNTER_CASCADE_IN);
    header.push_back("Initial");
    header.push_back("VCO Tap");
    header.push_back(RDB_PLL_VX_FRIENDLY_NAME);
    return true;
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_pll_usage_table()
{
    std::vector<std::string> header;
    add_pll_usage_header_row(*this, header);
    // Held until returned, so an internal error does not leak it.
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_PLL_USAGE_TABLE_NAME));
    // The header goes in before the netlist test, so a run without a netlist still returns a table
    // with this one row.
    table->add_row(make_string_row(header));

    // A run without a placed netlist has no PLLs to show.
    if (!m_atom_netlist)
        return table.release();
    const bool step = m_device_info->enable_display_pll_phase_shift_step_reporting();
    for (CDB_ATOM_NETLIST::NODE_ITERATOR it = m_atom_netlist->begin_node_list();
         it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != NULL);
        if (!atom->is_pll())
            continue;
        // Tested after is_pll, so the message is logged per PLL and other atoms pass silently.
        if (!m_device_info->enable_display_pll_reporting())
        {
            rpt_debug_message("%s", NO_PLL_DISPLAY_MESSAGE);
            continue;
        }
        // A PLL whose M value is 0 adds no rows at all.
        if (internal_of(atom).get_m() == 0)
            continue;
        for (const std::vector<std::string> &row :
             get_pll_usage_rows(atom, m_base_device_family, step))
            table->add_row(make_string_row(row));
    }
    // Ownership passes to the caller, as at the early return above.
    return table.release();
}
