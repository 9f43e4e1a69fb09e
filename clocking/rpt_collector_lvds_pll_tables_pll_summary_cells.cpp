// The cell texts of the PLL Summary: one operation per property of one PLL
// atom, read through the PLL utilities and the atom netlist. A property that
// does not apply gives a fixed text (mostly "None"); numbers with a fraction
// are written with '.' whatever the process locale.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "clocking/rpt_collector_lvds_pll_tables.h"
#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"

namespace
{
// The one family with its own rules in these texts: for the second input clock, the bandwidth and
// the real-time reconfiguration.
const DEV_FAMILY_ENUM DEV_FAMILY_MASKEL = 56;

// PLL types with rules of their own.
const int PLL_TYPE_AUTO = 0;
// The enable counter rows have a value for this type alone.
const int PLL_TYPE_FAST = 1;
// A PLL of this type shows a dash in place of a type name.
const int PLL_TYPE_FRACTIONAL = 7;

// Atom bits of the operation mode.
const CDB_ATOM_BITS_ENUM BIT_ZERO_DELAY_BUFFER = 18;
// Read in two places: it decides the mode text and also empties the compensated clock row. The
// next bit is used in the same way.
const CDB_ATOM_BITS_ENUM BIT_EXTERNAL_FEEDBACK = 20;
const CDB_ATOM_BITS_ENUM BIT_NO_COMPENSATION = 21;
const CDB_ATOM_BITS_ENUM BIT_SOURCE_SYNCHRONOUS = 45;

// Ports.
const DB_INPUT_PORT_TYPE PLL_INCLK = 7;
const DB_INPUT_PORT_TYPE CLKBUF_INCLK = 69;
const DB_INPUT_PORT_TYPE PLL_CLKSWITCH = 178;
const DB_INPUT_PORT_TYPE PLL_SCANCLK = 180;
const DB_OUTPUT_PORT_TYPE PIN_COMBOUT = 9;
const DB_OUTPUT_PORT_TYPE PLL_CASCADE_OUT = 22;
const DB_OUTPUT_PORT_TYPE IBUF_OUT = 114;
const DB_OUTPUT_PORT_TYPE PAD_OUT = 116;

// Atom attributes read by number.
const int ATTR_ENUM_SWITCH_OVER_TYPE = 36;
const int ATTR_BOOL_SELF_RESET = 111;

// Charge pump and loop filter setting tables.
const int SETTING_TABLE_CHARGE_PUMP = 5;
// The table number goes into the setting lookup together with the value and the PLL type, so each
// formatter has to pass the number of its own quantity.
const int SETTING_TABLE_LOOP_FILTER_R = 6;
const int SETTING_TABLE_LOOP_FILTER_C = 7;

// Compensated clocks with their own names.
const int CLOCK_TYPE_DEVICE_CLOCK = 12;
const DEV_ELEMENT_ENUM ELEMENT_COMPENSATED_CLOCK = 299;

// The second argument of the nominal PFD and VCO queries.
const int NOMINAL_SETTING = std::numeric_limits<int>::min() + 1;

// The two zero texts differ in the case of the z. The PFD and VCO rows use this one, the tau and
// bandwidth rows the other, so a search for zero frequencies has to look for both.
const char *const MHZ_ZERO_LOWER = "0 Mhz";
const char *const MHZ_ZERO = "0 MHz";

// Hands on a reference and makes no copy here. These are the parameters most counter rows read,
// the same ones the table tests for a zero M counter.
const CDB_ATOM_PLL_INTERNAL_PARAMETERS &internal_of(const CDB_ATOM_NODE *pll)
{
    return CUT_PLL_UTIL::get_real_internal_parameters(pll);
}

// Reads the real external parameters. The VCO frequency control row is the exception and asks for
// the user's ones.
const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external_of(const CDB_ATOM_NODE *pll)
{
    return CUT_PLL_UTIL::get_real_external_parameters(pll);
}

// Takes a long long so that plain counters and the rounded 64-bit bandwidth go through the same
// conversion.
std::string decimal(long long value)
{
    return gen_itoa(value, 10);
}

std::string on_off(bool on)
{
    return on ? "On" : "Off";
}

// A period (or delay) in picoseconds written in the unit.
std::string time_text(int64_t picoseconds, int unit, int precision)
{
    // The unit may be a time or a frequency. Asked for a frequency, a period is turned into its
    // reciprocal: 10 000 ps reads as 100 MHz. Callers deal with a period of zero beforehand where
    // it would have no frequency.
    return BIG_TIME(picoseconds).to_string(unit, precision, true);
}

// "%d" of a factor that counts from 1; "None" below.
std::string factor_text(int value)
{
    // 0 and negative numbers count as "no factor set", while 1 is a real factor and is shown as
    // "1".
    return value >= 1 ? decimal(value) : RDB_NONE;
}

// printf's "%5.2f": two decimals, padded with blanks to five characters.
std::string padded_two_decimals(float value)
{
    std::string text = gen_format_fixed(static_cast<double>(value), 2);
    // The size test must come first: size() is unsigned, so for a longer text 5 - size() would
    // wrap to a huge count. 7.5 becomes "7.50" and gets one blank, "45.00" fits exactly, and
    // "100.00" stays at six characters.
    if (text.size() < 5)
        text.insert(0, 5 - text.size(), ' ');
    return text;
}

// Needs both the auto type and a counter other than zero. The M2, N2, SS and down spread rows
// share this test and so switch to "None" together.
bool is_spread_spectrum_on(const CDB_ATOM_NODE *pll)
{
    return CUT_PLL_UTIL::get_pll_type(pll) == PLL_TYPE_AUTO && internal_of(pll).get_ss() != 0;
}

std::string spread_counter_text(const CDB_ATOM_NODE *pll, int value)
{
    // The caller has already read the value; it is simply dropped when spread spectrum is off.
    return is_spread_spectrum_on(pll) ? decimal(value) : RDB_NONE;
}

std::string counter_delay_text(const CDB_ATOM_NODE *pll, int counter)
{
    // Only the auto type shows counter delays. Other types get "None" before the delay is read.
    if (CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_AUTO)
        return RDB_NONE;
    return time_text(internal_of(pll).get_counter_time_delay(counter), BIG_TIME::TU_PS, 2);
}

// The bit setting of a charge pump or loop filter value when the device
// shows settings; the physical value otherwise.
std::string loop_value_text(const CDB_ATOM_NODE *pll, int64_t value, int table, bool loop_setting,
                            const std::string &physical)
{
    // The caller has built the physical text in either case, so choosing it costs no lookup in the
    // setting table.
    if (!loop_setting)
        return physical;
    const int setting = CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value(
        value, table, CUT_PLL_UTIL::get_pll_type(pll));
    // A negative lookup result has no setting to show and becomes "--"; 0 is a valid setting and
    // reads "setting 0".
    return setting < 0 ? std::string("--") : "setting " + decimal(setting);
}

// Tau zero and tau pole: the frequency 1/t, in KHz when t itself is above
// 1 000 000, else in MHz.
std::string tau_text(float tau)
{
    // Tested before the division below, which would otherwise give infinity.
    if (tau == 0.0f)
        return MHZ_ZERO;
    const float frequency = 1.0f / tau;
    if (tau > 1000000.0f)
        return gen_format_fixed(static_cast<double>(frequency / 1000.0f), 3) + " KHz";
    return gen_format_fixed(static_cast<double>(frequency / 1000000.0f), 3) + " MHz";
}

// The bandwidth of the Maskel family: the frequency of the period in MHz (at
// most 1 000 000 ps) or KHz, to the nearest whole number below 10 and to the
// nearest multiple of 10 from 10 on, an exact middle going up.
std::string maskel_bandwidth_text(int64_t bandwidth)
{
    // Zero is caught first because the value is a divisor further down.
    if (bandwidth == 0)
        return MHZ_ZERO;
    const bool in_mhz = bandwidth <= 1000000;
    // A period in ps gives MHz as 1 000 000 / period and KHz as 1 000 000 000 / period. 400 000 ps
    // is 2.5 MHz and 2 000 000 ps is 500 KHz. The divisor is cast to double so that the fraction
    // survives for the rounding.
    const double x = (in_mhz ? 1000000.0 : 1000000000.0) / static_cast<double>(bandwidth);
    double low, high, middle;
    if (x < 10.0)
    {
        // For a whole x the floor and the ceiling are equal. x = 4 gives low 4, high 4 and middle
        // 4.5, so the result is 4.
        low = std::floor(x);
        high = std::ceil(x);
        middle = low + 0.5;
    }
    else
    {
        // From 10 on the steps are tens: 80 000 ps gives x = 12.5, low 10, middle 15 and high 20,
        // which reads "10 MHz". 1 000 001 ps gives just under 1000 KHz, low 990 and middle 995,
        // and reads "1000 KHz".
        low = std::floor(x / 10.0) * 10.0;
        high = low + 10.0;
        middle = low + 5.0;
    }
    // The strict comparison is what sends an exact middle up: x = 2.5 has the middle 2.5, which is
    // not above x, so 3 is taken.
    const double rounded = middle > x ? low : high;
    // A whole number held in a double: written as an integer.
    return decimal(static_cast<long long>(rounded)) + (in_mhz ? " MHz" : " KHz");
}

// The phase margin and jitter peak the PLL calculation aimed at, shown only
// on request.
std::string hidden_bandwidth_info(const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external)
{
    // Both pairs of brackets are written even when nothing was specified, so the text then reads "
    // (phase_margin: ) (jitter_peak: )". The leading blank separates it from the bandwidth it is
    // appended to.
    std::string text = " (phase_margin: ";
    if (external.is_phase_margin_specified())
    {
        text += padded_two_decimals(external.get_phase_margin()) + " degrees";
        // A range is shown only behind a specified value; a range without one is left out. The
        // jitter peak below follows the same rule.
        if (external.is_phase_margin_range_specified())
            text += " (" + padded_two_decimals(external.get_phase_margin_range_low()) + " deg to " +
                    padded_two_decimals(external.get_phase_margin_range_high()) + " deg)";
    }
    text += ") (jitter_peak: ";
    if (external.is_jitter_peak_specified())
    {
        text += padded_two_decimals(external.get_jitter_peak()) + " dB";
        if (external.is_jitter_peak_range_specified())
            text += " (" + padded_two_decimals(external.get_jitter_peak_range_low()) + " dB to " +
                    padded_two_decimals(external.get_jitter_peak_range_high()) + " dB)";
    }
    text += ")";
    return text;
}

// The bandwidth of every other family: the value, its range (high end
// first) or both, in KHz without decimals above 1 000 000 ps, else in MHz.
std::string bandwidth_with_range_text(const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external)
{
    // When only the range was given there is no single value to judge by, so the low end of the
    // range chooses the unit.
    const bool only_range = external.is_only_bandwidth_range_specified();
    const int64_t unit_value =
        only_range ? external.get_bandwidth_range_low() : external.get_bandwidth();
    // The unit is picked once and used for the value and both ends of the range, so the numbers in
    // a cell can be compared directly. 2 000 000 ps is shown as 500 KHz and 500 000 ps as 2 MHz
    // with two decimals; exactly 1 000 000 ps still counts as MHz.
    const bool in_khz = unit_value > 1000000;
    const int unit = in_khz ? BIG_TIME::TU_KHZ : BIG_TIME::TU_MHZ;
    const int precision = in_khz ? 0 : 2;

    std::string text;
    if (!only_range)
    {
        const int64_t bandwidth = external.get_bandwidth();
        // A zero period has no frequency, so it gets the fixed text and skips the conversion.
        text = bandwidth == 0 ? std::string(MHZ_ZERO) : time_text(bandwidth, unit, precision);
    }
    if (external.is_bandwidth_range_specified())
    {
        // The brackets depend on a value standing in front: "value (high to low)" with one, the
        // bare "high to low" without. The closing bracket below must test the same condition.
        if (!only_range)
            text += " (";
        text += time_text(external.get_bandwidth_range_high(), unit, precision) + " to " +
                time_text(external.get_bandwidth_range_low(), unit, precision);
        if (!only_range)
            text += ")";
    }
    return text;
}

// The hertz of a frequency cut to a whole number towards zero, held to the
// 64-bit range (a value beyond it, or none, cannot be a real VCO frequency).
int64_t whole_hertz(double hertz)
{
    // NaN has to be caught first. It compares false with both limits and would otherwise reach the
    // cast, where converting it to an integer is undefined.
    if (std::isnan(hertz))
        return 0;
    // Lies a little below 2 to the power of 63, about 9.223e18, so the limit itself can be
    // converted to int64_t in either sign.
    const double limit = 9.2e18;
    if (hertz >= limit)
        return static_cast<int64_t>(limit);
    if (hertz <= -limit)
        return -static_cast<int64_t>(limit);
    // The fraction is dropped, not rounded: 600 000 000.9 Hz becomes 600 000 000.
    return static_cast<int64_t>(std::trunc(hertz));
}

// The PLL's input clock term followed past router-created wires.
const CDB_ATOM_ITERM *inclk_signal_term(const CDB_ATOM_NODE *pll, int inclk)
{
    // The source row and the source type row both start from this term, so they talk about the
    // same signal. Both test the result for null before they use it.
    return CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(
        pll->get_input_term_by_type(PLL_INCLK, inclk));
}
} // namespace

std::string format_pll_type(const CDB_ATOM_NODE *pll)
{
    // Checked first, so the user name of this type is never asked for.
    if (CUT_PLL_UTIL::get_pll_type(pll) == PLL_TYPE_FRACTIONAL)
        return "-";
    return CUT_PLL_UTIL::get_pll_type_user_name(pll, -1);
}

std::string format_pll_scan_chain(const CDB_ATOM_NODE *pll)
{
    const int scan_chain = CUT_PLL_UTIL::get_scan_chain(pll);
    const CDB_ATOM_ITERM *scanclk = pll->get_input_term_by_type(PLL_SCANCLK, 0);
    // A missing scan clock term counts as unused, just like one that is there but not connected.
    const bool used = scanclk && scanclk->is_connected();
    // Whether the scan clock is used matters for the short chain (0) and the long one (1) only; -1
    // means there is no chain, whatever the clock is connected to.
    switch (scan_chain)
    {
    case -1:
        return RDB_PLL_SCAN_NONE;
    case 0:
        return used ? RDB_PLL_SCAN_SHORT : RDB_PLL_SCAN_SHORT_UNUSED;
    case 1:
        return used ? RDB_PLL_SCAN_LONG : RDB_PLL_SCAN_LONG_UNUSED;
    default:
        rpt_debug_message("Unsupported type for Maskel PLL");
        return "Illegal";
    }
}

std::string format_pll_mode(const CDB_ATOM_NODE *pll)
{
    // The first bit that is set decides, so the order of the tests is a ranking: an atom with both
    // the zero delay and the external feedback bit reads as zero delay buffer.
    if (pll->test_bit(BIT_ZERO_DELAY_BUFFER))
        return RDB_ZERO_DELAY_BUFFER_MODE;
    if (pll->test_bit(BIT_EXTERNAL_FEEDBACK))
        return RDB_EXTERNAL_FEEDBACK_MODE;
    if (pll->test_bit(BIT_NO_COMPENSATION))
        return RDB_NO_COMPENSATION;
    // The bit is tested only on atoms for which it is legal; where it is not, the PLL falls
    // through to normal mode. The other mode bits are read without that question.
    if (pll->bit_is_legal(BIT_SOURCE_SYNCHRONOUS) && pll->test_bit(BIT_SOURCE_SYNCHRONOUS))
        return RDB_SOURCE_SYNCHRONOUS_MODE;
    return RDB_NORMAL_MODE;
}

std::string format_pll_feedback_source(const CDB_ATOM_NODE *pll)
{
    static const char *const EXTCLKS[] = {RDB_PLL_EXTCLK0, RDB_PLL_EXTCLK1, RDB_PLL_EXTCLK2,
                                          RDB_PLL_EXTCLK3};
    static const char *const CLKS[] = {RDB_PLL_CLK0, RDB_PLL_CLK1, RDB_PLL_CLK2,
                                       RDB_PLL_CLK3, RDB_PLL_CLK4, RDB_PLL_CLK5};
    const int source = CUT_PLL_UTIL::get_feedback_source(pll);
    const bool separate_extclk = CUT_PLL_UTIL::is_separate_extclk_supported(pll);
    // External clocks are counted when the PLL has separate ones, its ordinary clocks otherwise.
    // The same choice picks the name array below.
    const int outputs =
        separate_extclk ? CUT_PLL_UTIL::get_num_of_extclk(pll) : CUT_PLL_UTIL::get_num_of_clk(pll);
    // The number one past the last output stands for "none", so this test must come before the
    // lookups. With 2 external clocks, 0 and 1 are outputs and 2 reads "None", although the array
    // has a name at index 2.
    if (source == outputs)
        return RDB_NONE;
    // The bounds here and in the next test are the lengths of the two arrays. A number outside
    // them ends as "Illegal" and leaves a debug message.
    if (separate_extclk && source >= 0 && source < 4)
        return EXTCLKS[source];
    if (!separate_extclk && source >= 0 && source < 6)
        return CLKS[source];
    rpt_debug_message("Unknown feedback source for PLL");
    return "Illegal";
}

std::string format_pll_compensated_clock(const CDB_ATOM_NODE *pll)
{
    static const char *const EXTCLKS[] = {RDB_PLL_EXTCLK0, RDB_PLL_EXTCLK1, RDB_PLL_EXTCLK2,
                                          RDB_PLL_EXTCLK3};
    // With either bit set there is no compensated clock to name, so the stored clock number is not
    // looked at.
    if (pll->test_bit(BIT_NO_COMPENSATION) || pll->test_bit(BIT_EXTERNAL_FEEDBACK))
        return RDB_NONE;
    const int clock = CUT_PLL_UTIL::get_compensate_clock(pll);
    // 12 takes its name from a device element, and the next test handles 13 to 16; other numbers
    // get the user string of the enum.
    if (clock == CLOCK_TYPE_DEVICE_CLOCK)
        return get_device_element_name(ELEMENT_COMPENSATED_CLOCK);
    if (clock >= 13 && clock <= 16)
        return EXTCLKS[clock - 13];
    return astr_get_user_string(static_cast<CDB_PLL_CLOCK_TYPE_ENUM>(clock));
}

std::string format_pll_switchover_type(const CDB_ATOM_NODE *pll)
{
    // Without switchover in use, the stored type is not shown, whatever its value.
    if (!CUT_PLL_UTIL::is_using_switch_over(pll))
        return RDB_NONE;
    return astr_get_user_string(static_cast<CDB_PLL_SWITCH_OVER_TYPE_ENUM>(
        CUT_PLL_UTIL::get_pll_switch_over_type_data(pll, ATTR_ENUM_SWITCH_OVER_TYPE)));
}

std::string format_pll_switchover_on_lossclk(const CDB_ATOM_NODE *pll)
{
    // Both conditions are needed for an On or Off; "None" says that the question does not arise,
    // which is not the same as "Off".
    if (CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_AUTO ||
        !CUT_PLL_UTIL::is_using_switch_over(pll))
        return RDB_NONE;
    return on_off(CUT_PLL_UTIL::get_switch_over_on_lossclk(pll));
}

std::string format_pll_switchover_counter(const CDB_ATOM_NODE *pll)
{
    // Any one of three settings puts the counter in use. The clock switch port is looked up only
    // when none of them does, and a connected port then counts as a fourth reason.
    bool in_use = CUT_PLL_UTIL::enable_switch_over_counter(pll) ||
                  CUT_PLL_UTIL::get_switch_over_on_gated_lock(pll) ||
                  CUT_PLL_UTIL::get_switch_over_on_lossclk(pll);
    if (!in_use)
    {
        const CDB_ATOM_ITERM *clkswitch = pll->get_input_term_by_type(PLL_CLKSWITCH, 0);
        in_use = clkswitch && clkswitch->is_connected();
    }
    // Being in use is not enough: the counter is shown only for the auto type with switchover in
    // use.
    if (CUT_PLL_UTIL::get_pll_type(pll) == PLL_TYPE_AUTO && in_use &&
        CUT_PLL_UTIL::is_using_switch_over(pll))
        return decimal(CUT_PLL_UTIL::get_switch_over_counter(pll));
    return RDB_NONE;
}

std::string format_pll_self_reset(const CDB_ATOM_NODE *pll)
{
    // Always On or Off; unlike most switch rows, this one has no "None" of its own, so the gate
    // alone decides whether the row applies.
    return on_off(CUT_PLL_UTIL::get_bool_data(pll, ATTR_BOOL_SELF_RESET));
}

std::string format_pll_gate_lock_counter(const CDB_ATOM_NODE *pll)
{
    // Without a gate lock signal the counter has no effect to report, so its value is not read.
    if (!CUT_PLL_UTIL::get_gate_lock_signal(pll))
        return RDB_NONE;
    return decimal(CUT_PLL_UTIL::get_glocked_counter(pll));
}

std::string format_pll_prime_clock(const CDB_ATOM_NODE *pll)
{
    if (CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_AUTO)
        return RDB_NONE;
    // Only input clocks 0 and 1 can be primary; another number is reported as "Illegal" and not
    // mapped to either.
    switch (CUT_PLL_UTIL::get_primary_clock(pll))
    {
    case 0:
        return RDB_PLL_INCLK0;
    case 1:
        return RDB_PLL_INCLK1;
    default:
        return "Illegal";
    }
}

std::string format_pll_input_frequency(int inclk, const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family)
{
    const int64_t period = CUT_PLL_UTIL::get_inclk_input_period(pll, inclk);
    // Any number other than 1 reads port index 0, while the period above is fetched with the
    // number as given. The table asks for 0 and 1 only.
    const CDB_ATOM_ITERM *input = pll->get_input_term_by_type(PLL_INCLK, inclk == 1 ? 1 : 0);
    if (!input || !input->is_connected())
        return RDB_NONE;
    // On this family the second input clock is shown for the auto type alone, even when the port
    // of another type is connected.
    if (family == DEV_FAMILY_MASKEL && CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_AUTO &&
        inclk == 1)
        return RDB_NONE;
    // Comes after the connection test, so the two texts mean different things: "None" is an input
    // that is not connected, this one a connected input whose period is unknown.
    if (period <= 0)
        return RDB_NOT_AVAILABLE;
    return time_text(period, BIG_TIME::TU_MHZ, 2);
}

std::string format_pll_pfd_frequency(const CDB_ATOM_NODE *pll)
{
    const int64_t period = CUT_PLL_UTIL::get_nominal_pfd_period(pll, NOMINAL_SETTING);
    // A zero period cannot be turned into a frequency, so the fixed text stands in for it.
    if (period == 0)
        return MHZ_ZERO_LOWER;
    return time_text(period, BIG_TIME::TU_MHZ, 1);
}

std::string format_pll_vco_frequency(const CDB_ATOM_NODE *pll)
{
    // The period serves only as the test for zero. The number shown comes from the frequency
    // query, which avoids going through a period in whole picoseconds.
    if (CUT_PLL_UTIL::get_nominal_vco_period(pll, NOMINAL_SETTING) == 0)
        return MHZ_ZERO_LOWER;
    const double hertz = CUT_PLL_UTIL::get_nominal_vco_frequency(pll, NOMINAL_SETTING).get_value();
    // The value enters as whole hertz and not as a period, hence the unit in the constructor.
    return BIG_TIME(whole_hertz(hertz), BIG_TIME::TU_HZ).to_string(BIG_TIME::TU_MHZ, 1, true);
}

std::string format_pll_vco_post_scale(const CDB_ATOM_NODE *pll)
{
    const int post_scale = internal_of(pll).get_vco_post_scale();
    // Dividing by 1 changes nothing, so a factor of 1 reads "None" and the first one shown is 2.
    // The multiply and divide rows differ here: they show a 1.
    return post_scale < 2 ? std::string(RDB_NONE) : decimal(post_scale);
}

std::string format_pll_vco_frequency_control(const CDB_ATOM_NODE *pll)
{
    // Reads the user's parameters, so the row shows the requested control setting and not a
    // calculated one.
    return astr_get_user_string(static_cast<CDB_PLL_VCO_FREQUENCY_CONTROL_ENUM>(
        CUT_PLL_UTIL::get_user_external_parameters(pll).get_vco_frequency_control()));
}

std::string format_pll_vco_phase_shift_step(const CDB_ATOM_NODE *pll)
{
    const int64_t step = external_of(pll).get_vco_phase_shift_step();
    // A step of 0 is taken as "no step" and not as a delay of 0 ps.
    return step == 0 ? std::string(RDB_NONE) : time_text(step, BIG_TIME::TU_PS, 2);
}

std::string format_pll_vco_multiply(const CDB_ATOM_NODE *pll)
{
    return factor_text(external_of(pll).get_vco_multiply_by());
}

std::string format_pll_vco_divide(const CDB_ATOM_NODE *pll)
{
    return factor_text(external_of(pll).get_vco_divide_by());
}

std::string format_pll_dpa_multiply(const CDB_ATOM_NODE *pll)
{
    return factor_text(external_of(pll).get_dpa_multiply_by());
}

std::string format_pll_dpa_divide(const CDB_ATOM_NODE *pll)
{
    return factor_text(external_of(pll).get_dpa_divide_by());
}

std::string format_pll_dpa_divider_counter(const CDB_ATOM_NODE *pll)
{
    const CDB_ATOM_NODE *atom = pll;
    // Checked before internal_of uses the pointer on the next line.
    RPT_ASSERT(atom != 0);
    return factor_text(internal_of(atom).get_dpa_divider());
}

std::string format_pll_min_lock_frequency(const CDB_ATOM_NODE *pll)
{
    // Both ends are read because their order tells whether the PLL can lock. Periods and
    // frequencies run opposite ways: lock periods of 2 000 and 4 000 ps give a minimum of 250 MHz
    // here and a maximum of 500 MHz in the next row.
    const int64_t low = CUT_PLL_UTIL::get_min_lock_period(pll);
    const int64_t high = CUT_PLL_UTIL::get_max_lock_period(pll);
    // The minimum lock frequency comes from the longest period.
    if (high == 0)
        return "0";
    // A longest period below the shortest leaves no period in between, so no input frequency
    // locks. Equal ends still count as a range of one value.
    if (high < low)
        return RDB_PLL_NEVER_LOCKED;
    return time_text(high, BIG_TIME::TU_MHZ, 2);
}

std::string format_pll_max_lock_frequency(const CDB_ATOM_NODE *pll)
{
    const int64_t low = CUT_PLL_UTIL::get_min_lock_period(pll);
    const int64_t high = CUT_PLL_UTIL::get_max_lock_period(pll);
    // The mirror of the minimum row: the shortest period gives the highest frequency, so this row
    // tests and shows the low end.
    if (low == 0)
        return "0";
    if (low > high)
        return RDB_PLL_NEVER_LOCKED;
    return time_text(low, BIG_TIME::TU_MHZ, 2);
}

std::string format_pll_clock_offset(const CDB_ATOM_NODE *pll)
{
    return time_text(CUT_PLL_UTIL::get_pll_clock_offset(pll), BIG_TIME::TU_PS, 2);
}

std::string format_pll_m_vco_tap(const CDB_ATOM_NODE *pll)
{
    // Phase tap of the M counter, a plain number in which 0 is a valid tap and is shown as such.
    return decimal(internal_of(pll).get_counter_ph(CDB_PLL_COUNTER_M));
}

std::string format_pll_m_initial(const CDB_ATOM_NODE *pll)
{
    return decimal(internal_of(pll).get_m_initial());
}

std::string format_pll_m_counter(const CDB_ATOM_NODE *pll)
{
    return decimal(internal_of(pll).get_m());
}

std::string format_pll_n_counter(const CDB_ATOM_NODE *pll)
{
    return decimal(internal_of(pll).get_n());
}

std::string format_pll_m_delay(const CDB_ATOM_NODE *pll)
{
    // Shares its rule with the N delay; only the counter asked for differs.
    return counter_delay_text(pll, CDB_PLL_COUNTER_M);
}

std::string format_pll_n_delay(const CDB_ATOM_NODE *pll)
{
    return counter_delay_text(pll, CDB_PLL_COUNTER_N);
}

std::string format_pll_m2_counter(const CDB_ATOM_NODE *pll)
{
    // The raw counter is read in any case, and the helper decides whether it is shown. The N2 and
    // SS rows work alike.
    return spread_counter_text(pll, internal_of(pll).get_m2());
}

std::string format_pll_n2_counter(const CDB_ATOM_NODE *pll)
{
    return spread_counter_text(pll, internal_of(pll).get_n2());
}

std::string format_pll_ss_counter(const CDB_ATOM_NODE *pll)
{
    return spread_counter_text(pll, internal_of(pll).get_ss());
}

std::string format_pll_down_spread(const CDB_ATOM_NODE *pll)
{
    return is_spread_spectrum_on(pll) ? external_of(pll).get_down_spread() : std::string(RDB_NONE);
}

std::string format_pll_spread_frequency(const CDB_ATOM_NODE *pll)
{
    const int64_t period = external_of(pll).get_spread_period();
    // Unlike the other spread rows this one does not look at the SS counter: it wants the auto
    // type and a period other than zero, the latter because the period is turned into a frequency.
    if (CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_AUTO || period == 0)
        return RDB_NONE;
    return time_text(period, BIG_TIME::TU_KHZ, 2);
}

std::string format_pll_charge_pump_current(const CDB_ATOM_NODE *pll, bool loop_setting)
{
    const int value = internal_of(pll).get_charge_pump_current();
    // The raw number goes into the setting lookup, while the text with its unit is used only when
    // settings are not shown. The two loop filter rows follow the same pattern with their own
    // table number and unit.
    return loop_value_text(pll, value, SETTING_TABLE_CHARGE_PUMP, loop_setting,
                           decimal(value) + " uA");
}

std::string format_pll_loop_filter_r(const CDB_ATOM_NODE *pll, bool loop_setting)
{
    const int value = internal_of(pll).get_loop_filter_r();
    // Scales by a thousandth and keeps six decimals: a stored 1500 reads "1.500000 KOhm". The
    // lookup still gets the unscaled 1500.
    return loop_value_text(pll, value, SETTING_TABLE_LOOP_FILTER_R, loop_setting,
                           gen_format_fixed(value * 0.001, 6) + " KOhm");
}

std::string format_pll_loop_filter_c(const CDB_ATOM_NODE *pll, bool loop_setting)
{
    const int value = internal_of(pll).get_loop_filter_c();
    return loop_value_text(pll, value, SETTING_TABLE_LOOP_FILTER_C, loop_setting,
                           decimal(value) + " pF");
}

std::string format_pll_tau_zero(const CDB_ATOM_NODE *pll)
{
    return tau_text(external_of(pll).get_tau_zero());
}

std::string format_pll_tau_pole(const CDB_ATOM_NODE *pll)
{
    return tau_text(external_of(pll).get_tau_pole());
}

std::string format_pll_bandwidth(const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family)
{
    const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &external = external_of(pll);
    // This family leaves early, so it shows one rounded number, without a range and without the
    // extra information below.
    if (family == DEV_FAMILY_MASKEL)
        return maskel_bandwidth_text(external.get_bandwidth());
    std::string text = bandwidth_with_range_text(external);
    if (cfg_is_on("pll_rpt_show_hidden_bandwidth_info", false))
        text += hidden_bandwidth_info(external);
    return text;
}

std::string format_pll_bandwidth_type(const CDB_ATOM_NODE *pll)
{
    const int type = external_of(pll).get_bandwidth_type();
    // -1 means that no type is set and is caught before the cast to the enum.
    if (type == -1)
        return RDB_NONE;
    return astr_get_user_string(static_cast<CDB_PLL_BANDWIDTH_TYPE_ENUM>(type));
}

std::string format_pll_enable_counter(int port_type, const CDB_ATOM_NODE *pll)
{
    // The enable outputs are reported for the fast type only; other types do not have their ports
    // looked up.
    if (CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_FAST)
        return RDB_NONE;
    const CDB_ATOM_OTERM *output = pll->get_output_term_by_type(port_type, 0);
    // The output must be connected and also drive something. The order matters, since has_fanout
    // is called on the term only after the connection test has passed.
    if (!cdb_is_connected(output) || !output->has_fanout())
        return RDB_NONE;
    return get_pll_output_clock_counter_text(port_type, 0, pll);
}

std::string format_pll_real_time_reconfig(const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family)
{
    // On this family only the auto type gets an On or Off; on other families every PLL that passed
    // the gate does.
    if (family == DEV_FAMILY_MASKEL && CUT_PLL_UTIL::get_pll_type(pll) != PLL_TYPE_AUTO)
        return RDB_NONE;
    return on_off(CUT_PLL_UTIL::is_using_reconfig(pll));
}

std::string format_pll_scan_chain_mif_file(const CDB_ATOM_NODE *pll)
{
    std::string file;
    CUT_PLL_UTIL::get_scan_chain_mif_file(pll, file);
    // The name comes back through the string argument, which stays empty when there is no file; an
    // empty name is shown as "None".
    return file.empty() ? std::string(RDB_NONE) : file;
}

std::string format_pll_preserve_counter_order(const CDB_ATOM_NODE *pll)
{
    return on_off(CUT_PLL_UTIL::is_force_user_counter_order(pll, nullptr));
}

std::string format_pll_inclk_source(const CDB_ATOM_NODE *pll, int inclk)
{
    const CDB_ATOM_NODE *atom = pll;
    RPT_ASSERT(atom);
    const CDB_ATOM_ITERM *signal = inclk_signal_term(atom, inclk);
    if (!signal)
        return RDB_NONE;

    // A pure clock buffer in front of the PLL is looked through: the source
    // is what drives the buffer.
    if (signal->is_connected() && !signal->is_vcc_or_gnd())
    {
        const CDB_ATOM_OTERM *source_oterm = signal->get_source();
        RPT_ASSERT(source_oterm != NULL);
        // The atom behind the output term tells whether a buffer stands in between.
        const CDB_ATOM_NODE *inclk_signal = source_oterm->get_my_node();
        RPT_ASSERT(inclk_signal != NULL);
        // One buffer is looked through, not a chain: if a second one drives the first, the second
        // is named as the source.
        if (inclk_signal->is_clkbuf() && CUT_CLKBUF_UTIL::is_pure_clkbuf(inclk_signal))
        {
            const CDB_ATOM_ITERM *clkbuf_inclk =
                inclk_signal->get_input_term_by_type(CLKBUF_INCLK, 0);
            if (!clkbuf_inclk || !clkbuf_inclk->is_connected())
                RPT_INTERNAL_ERROR("Found CLKBUF atom with disconnected inclk port");
            // The buffer's own input may again sit behind wires the router created, so it is
            // followed in the same way as the PLL's input.
            signal = CUT_LCELL_UTIL::get_iterm_from_non_router_created_wire(clkbuf_inclk);
        }
    }

    // Tested again because the term may have been replaced by the buffer's input, which can be
    // null.
    if (!signal || !signal->is_connected())
        return RDB_NONE;
    // The constants are tested after the buffer step, so a PLL fed by a buffer whose input is tied
    // to ground reads "GND" too. They must come before the source lookup, which the rest of the
    // function relies on.
    if (signal->is_logical_gnd())
        return "GND";
    if (signal->is_logical_vcc())
        return "VCC";
    // Fetched anew, because the term may now be the buffer's input and no longer the PLL's.
    const CDB_ATOM_OTERM *source_oterm = signal->get_source();
    RPT_ASSERT(source_oterm != NULL);
    const CDB_ATOM_NODE *inclk_signal = source_oterm->get_my_node();
    RPT_ASSERT(inclk_signal != NULL);
    // Both the atom and the output used must match: another output of an input buffer keeps its
    // own name.
    if (inclk_signal->is_io_ibuf() && source_oterm->is_used_as(IBUF_OUT))
    {
        // An input buffer is named by its pad's output. A buffer without a
        // pad (or a pad without that output) keeps its own name.
        const CDB_ATOM_NODE *pad = CUT_ATOM_IO::get_pad_from_buffer(inclk_signal, true);
        const CDB_ATOM_OTERM *pad_oterm = pad ? pad->get_output_term_by_type(PAD_OUT, 0) : nullptr;
        if (pad_oterm)
            source_oterm = pad_oterm;
    }
    return source_oterm->get_string_hpath();
}

std::string format_pll_inclk_source_type(const CDB_ATOM_NODE *pll, int inclk)
{
    const CDB_ATOM_NODE *atom = pll;
    RPT_ASSERT(atom);
    const CDB_ATOM_ITERM *signal = inclk_signal_term(atom, inclk);
    // A constant input has no source type and reads "None", although the source row names it as
    // GND or VCC.
    if (!signal || !signal->is_connected() || signal->is_vcc_or_gnd())
        return RDB_NONE;
    // A global signal is settled here, before its driver is looked at. This row does not look
    // through clock buffers as the source row does, so for a buffered clock the two rows may speak
    // of different atoms.
    if (signal->is_global())
    {
        const int type = signal->get_global();
        // Global kinds 0 and 2 read "None"; the others get their clock type text.
        return type == 0 || type == 2 ? std::string(RDB_NONE) : get_global_clock_type_text(signal);
    }
    const CDB_ATOM_OTERM *source_oterm = signal->get_source();
    const CDB_ATOM_NODE *inclk_signal = source_oterm ? source_oterm->get_my_node() : nullptr;
    RPT_ASSERT(inclk_signal);
    // A pin counts as dedicated only as an input and through its combinational output; the next
    // test does the same for an input buffer.
    if (inclk_signal->is_pin() && inclk_signal->is_input() && source_oterm->is_used_as(PIN_COMBOUT))
        return RDB_DEDICATED_PIN;
    if (inclk_signal->is_io_ibuf() && source_oterm->is_used_as(IBUF_OUT))
        return RDB_DEDICATED_PIN;
    // A PLL as driver counts as cascaded only through its cascade output. Through another output
    // it falls to the last line and reads "None", as does ordinary logic.
    if (inclk_signal->is_pll() && source_oterm->is_used_as(PLL_CASCADE_OUT))
        return RDB_DEDICATED_CASCADED_PLL;
    return RDB_NONE;
}
