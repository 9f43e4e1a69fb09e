// PLL and output-counter setting texts: each family of members on a one-atom
// design (plus the atoms a case connects to it), for every served kind in
// test order, an unserved atom, the failed queries and the edge cases.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "tests/support/internal_error.h"

namespace
{
// A short name keeps the tables readable, since rows and bindings take the address of its static
// members, as in &UTIL::get_pll_enable_setting.
typedef RPT_COLLECTOR_UTIL UTIL;
// The one call shape run_cases knows: an atom and a text changed in place. Members with further
// parameters, such as an attribute id or a port and index, are first wrapped in a lambda that
// fixes them.
typedef std::function<void(const CDB_ATOM_NODE *, std::string &)> SETTING;
// A step that adds to a case's design. It may be empty, so code that runs one has to test it
// first, as run_cases does.
typedef std::function<void(DESIGN_BUILDER &)> SETUP;

// The atom under test, and the name its instance gets.
const uint32_t ATOM = 1;
// option() files its assignments under this name rather than under the atom id, so run_cases must
// give the atom exactly this name for an assignment to belong to it.
const char *const ATOM_NAME = "top|pll_0";
// The text the caller holds before the call.
const char *const EARLIER = "earlier text";

// Attribute numbers a caller passes to the members that take one.
const int GIVEN_BOOL = 9001;
// The GIVEN_ numbers differ from one another, and a case stores its value under the same number
// that with_attribute hands to the member. The expected value therefore shows that the member
// reads the attribute it was passed.
const int GIVEN_INT = 9002;
// Used for both the counter frequency and the phase shift. Sharing it is harmless because every
// case builds its own design.
const int GIVEN_TIME = 9003;

// Assignment variable the bandwidth cases set through option(). The number has to agree with the
// variable the bandwidth members look up, or those rows would show the text for a missing option.
const ACF_VARIABLE_TYPE_ENUM BANDWIDTH_OPTION = 531;
// Besides the operation mode rows, one bandwidth row sets this variable to 61, the value that
// means High for the bandwidth option, and still expects "Auto (Low)". That shows the lookup goes
// by variable and not by value alone.
const ACF_VARIABLE_TYPE_ENUM OPERATION_MODE_OPTION = 534;

// One case: the atom's kinds, what the design gives, and either the text
// the member leaves or the condition text of the internal error it raises.
struct CASE
{
    // Goes into the trace of a failure, which is what tells the rows of one table apart; keep it
    // distinct within a table.
    const char *what;
    SETTING setting;
    // Kinds added to the one atom. Two kinds in a row test which branch wins when both match, and
    // some rows list the losing kind first, as in {"iopll", "cmu_pll"}, so the result cannot come
    // from list order.
    std::vector<const char *> kinds;
    // Left empty by nothing() for an atom that has its kinds and name but no attributes, which is
    // how most failed-query rows are made.
    SETUP setup;
    // Compared only when no error is expected. EARLIER here means the member must leave the
    // caller's text alone, which is a different result from writing "N/A".
    std::string text;
    // Empty when the call must succeed. Otherwise it is the complete condition text, compared for
    // equality, so even the name of the member's local variable counts.
    std::string error;
};

// Runs each row on a design of its own: one atom with the row's kinds and name, then the setup,
// then the member, then the comparison of error and text. Expectations do not stop the loop, so
// one run reports every failing row.
void run_cases(const std::vector<CASE> &cases)
{
    for (const CASE &c : cases)
    {
        // The trace lasts until the end of this iteration, so a failure carries the label of its
        // own row and no other.
        SCOPED_TRACE(c.what);
        // Built anew for each row. Attributes, option assignments or extra atoms left from an
        // earlier row could otherwise satisfy a query that is meant to fail.
        DESIGN_BUILDER design;
        // The atom starts without kinds; the loop below adds them one at a time, which lets a row
        // combine kinds freely.
        design.atom(ATOM, 0);
        for (const char *kind : c.kinds)
            design.kind(ATOM, kind);
        // Unlike kinds and attributes, the name is the same in every row, so setups can refer to
        // the atom by ATOM_NAME without being told it.
        design.name(ATOM, ATOM_NAME);
        // nothing() yields an empty std::function, and calling one throws std::bad_function_call;
        // the test is what makes a row without setup possible.
        if (c.setup)
            c.setup(design);
        // Looked up after the setup because a setup may add atoms 2, 3 and 4; the pointer then
        // need not survive those additions.
        const CDB_ATOM_NODE *atom = &design.find_atom(ATOM);
        // Starts from a text no member produces, so "left unchanged" can be told from "N/A" and
        // from an empty result.
        std::string text = EARLIER;
        // Gives the condition text of the internal error the call raises, or an empty string when
        // it raises none, so success and failure go through the same comparison.
        const std::string error = internal_error_text([&] { c.setting(atom, text); });
        // Checked for successful rows too: an unexpected error fails the row by showing its
        // condition against the empty string.
        EXPECT_EQ(error, c.error);
        // After an expected error the text is not compared here. What it holds at that point is
        // checked just for the missing-atom calls, in the last test.
        if (c.error.empty())
        {
            EXPECT_EQ(text, c.text);
        }
    }
}

// ---- what a case's design gives the atom ----

SETUP nothing()
{
    // Deliberately an empty function rather than a lambda that does nothing; run_cases skips it.
    // Do not put it in the list of all(), which calls its entries without testing them.
    return SETUP();
}
// Joins several setups into one, run in list order. Rows use it when a member reads more than one
// thing, for example a bypass flag with a high and a low count.
SETUP all(std::vector<SETUP> setups)
{
    // The list is captured by value because the parameter is gone by the time run_cases calls the
    // returned function.
    return [setups](DESIGN_BUILDER &design)
    {
        // Entries are called untested, so each must hold a function; an empty one would throw
        // std::bad_function_call.
        for (const SETUP &setup : setups)
            setup(design);
    };
}
// The attribute helpers from here on all act on ATOM and return a deferred step, since the design
// does not exist yet when the table is written.
SETUP boolean(int attribute, bool value)
{
    // The design takes attribute values as integers, so the flag is stored as 1 or 0 under the
    // boolean attribute class.
    return [=](DESIGN_BUILDER &design)
    { design.attribute(ATOM, HOST_ATTR_BOOL, attribute, value ? 1 : 0); };
}
// Signed attribute; the duty cycle row with -3 relies on the sign being kept.
SETUP integer(int attribute, int64_t value)
{
    return [=](DESIGN_BUILDER &design) { design.attribute(ATOM, HOST_ATTR_INT, attribute, value); };
}
// Separate from integer() because the attribute class is part of what is stored: the members fetch
// these with get_uint_data. The int64_t parameter lets a row give 4294967295, which a 32-bit int
// could not hold.
SETUP uinteger(int attribute, int64_t value)
{
    return [=](DESIGN_BUILDER &design)
    { design.attribute(ATOM, HOST_ATTR_UINT, attribute, value); };
}
// The value is signed so that rows can give codes outside an enumeration's usual range, such as -1
// for the feedback clock type or the bandwidth select.
SETUP enumeration(int attribute, int64_t value)
{
    return [=](DESIGN_BUILDER &design)
    { design.attribute(ATOM, HOST_ATTR_ENUM, attribute, value); };
}
SETUP time_value(int attribute, const BIG_TIME &value)
{
    // Capturing by copy matters here: rows pass temporaries such as BIG_TIME(125,
    // BIG_TIME::TU_PS), and the reference parameter would not outlive them, while the lambda holds
    // its own BIG_TIME.
    return [=](DESIGN_BUILDER &design) { design.time_attribute(ATOM, attribute, value); };
}
// Registers the text shown for one value of a named enumeration. It sets no attribute, so a row
// pairs it with enumeration() of the same value.
SETUP enum_text(const char *domain, int value, const char *text)
{
    // Just the two pointers are copied, not the characters, so domain and text must outlive the
    // setup; string literals do.
    return [=](DESIGN_BUILDER &design) { design.enum_text(domain, value, text); };
}
// Models an assignment a user makes to the instance, as opposed to an attribute of the atom. It is
// keyed by ATOM_NAME and the variable.
SETUP option(ACF_VARIABLE_TYPE_ENUM variable, ACF_ENUM_VALUE_ENUM value)
{
    return [=](DESIGN_BUILDER &design) { design.enum_assignment(ATOM_NAME, variable, value); };
}
// Registers one answer for the bandwidth range lookup under four codes: bandwidth type, PLL kind,
// M divider (-1 when there is none) and mode. A member that asks with another combination does not
// get this answer, and the row's text then differs.
SETUP range(int bandwidth_type, int pll_kind, int m_divider, int mode, uint64_t low, uint64_t high,
            int unit)
{
    return [=](DESIGN_BUILDER &design)
    {
        PLL_FREQ_RANGE frequencies;
        // The bounds are 64 bits wide; one row uses 5000000000 to 6000000000, which a 32-bit field
        // would cut off.
        frequencies.low = low;
        frequencies.high = high;
        // A code, not a scale applied to the bounds. The rows show 0 as Hz, 1 as KHz, 2 as MHz and
        // 3 as GHz, while 4 and -1 come out as "Unknown" with the numbers unchanged.
        frequencies.unit = unit;
        design.pll_bandwidth_range(bandwidth_type, pll_kind, m_divider, mode, frequencies);
    };
}

// Builds the condition text of a failed attribute query as it is spelled in the member's source.
// The attribute argument is therefore either the constant's name or, for members that are handed
// an id, the name of their parameter; the last argument is the name of the local receiving the
// value. Renaming any of these in a member changes the text expected here.
std::string failed(const char *query, const char *attribute, const char *local)
{
    // For example failed("get_int_data", "CGA_INT_C_CNT_PRST", "int_value") gives
    // cga_current_interface()->get_int_data(atom, CGA_INT_C_CNT_PRST, &int_value). The first
    // argument is always spelled atom, so the helper does not fit a query made on another
    // variable.
    return std::string("cga_current_interface()->") + query + "(atom, " + attribute + ", &" +
           local + ")";
}

// Members that take an attribute id, bound to the one a case gives.
SETTING with_attribute(void (*member)(const CDB_ATOM_NODE *, int, std::string &), int attribute)
{
    // Holds the member pointer and the id by value, and places the id between atom and text, where
    // these members expect it.
    return [=](const CDB_ATOM_NODE *atom, std::string &text) { member(atom, attribute, text); };
}
} // namespace

// ---- members that show one attribute --------------------------------------------

TEST(PllSettingTexts, MembersShowingOneAttributeOfTheFirstServedKind)
{
    // Serves IOPLL and CMU fPLL. An unserved atom leaves the caller's text as it was, whereas the
    // members below that take an attribute write "N/A". The unit is that of the stored value: 1500
    // KHz stays "1500.000 KHz" and does not become 1.5 MHz.
    const SETTING counter_frequency =
        with_attribute(&UTIL::get_pll_output_counter_frequency_setting, GIVEN_TIME);
    // Each served kind has its own enable attribute. The branches are tried in the order fPLL,
    // IOPLL, CMU fPLL; the rows with two kinds set just the winner's attribute, so taking the
    // other branch would end in a failed query.
    const SETTING enable = &UTIL::get_pll_enable_setting;
    // Reads a CMU fPLL attribute and serves that kind alone among those tried: the IOPLL row has
    // the attribute set and still gives "N/A", so the kind decides and not the presence of the
    // value.
    const SETTING l_counter = &UTIL::get_pll_l_counter_setting;
    // Takes the output counter branch before the IOPLL branch, each with an attribute of its own.
    const SETTING even_duty = &UTIL::get_c_counter_even_duty_setting;
    // The caller chooses the flag, so a failed query names the parameter cga_bool_data_enum and
    // not a constant. A CMU fPLL is not served here, although the integer members below do serve
    // it.
    const SETTING odd_div = with_attribute(&UTIL::get_pll_odd_div_even_duty_setting, GIVEN_BOOL);
    // The integer is printed as stored, without a percent sign, scaling or range check: 50 gives
    // "50" and -3 gives "-3". The computed duty cycle in the next test works differently.
    const SETTING duty_cycle = with_attribute(&UTIL::get_pll_duty_cycle_setting, GIVEN_INT);
    // Zero is an ordinary value and must appear as "0"; it is not treated as missing.
    const SETTING ph_mux_prst = with_attribute(&UTIL::get_pll_ph_mux_prst_setting, GIVEN_INT);
    const SETTING prst = with_attribute(&UTIL::get_pll_prst_setting, GIVEN_INT);
    // The unit is kept and sets the decimals: 125 ps gives "125 ps", 2 ns gives "2.000 ns". Here
    // an unserved atom does get "N/A", in contrast to the counter frequency, which is also a time
    // value.
    const SETTING phase_shift = with_attribute(&UTIL::get_pll_phase_shift_setting, GIVEN_TIME);
    // The counterpart of ph_mux_prst for a separate output counter atom: the attribute is fixed,
    // and an IOPLL, served there, is unserved here.
    const SETTING c_ph_mux_prst = &UTIL::get_c_counter_ph_mux_prst_setting;
    const SETTING c_prst = &UTIL::get_c_counter_prst_setting;
    // Which attribute is read depends on the kind: output clock frequency for CMU PLL and LC PLL,
    // VCO frequency for IOPLL and CMU fPLL. One IOPLL row sets both, 250 MHz and 1200 MHz, and
    // must show 1200. The fPLL and output counter branches of the same member are covered in the
    // next test.
    const SETTING clock_frequency = &UTIL::get_output_clock_frequency_setting;

    // Shared by the duty cycle, PH mux PRST and PRST rows, whose members use the same parameter
    // and local names. If one of them renames either, it needs a text of its own.
    const std::string given_int_failed = failed("get_int_data", "cga_int_data_enum", "int_value");
    const BIG_TIME mhz_250(250, BIG_TIME::TU_MHZ);

    // clang-format off
    run_cases({
        // output-counter frequency of an IOPLL or CMU fPLL, in its own unit
        {"counter frequency, IOPLL", counter_frequency, {"iopll"},
         time_value(GIVEN_TIME, mhz_250), "250.000000 MHz", ""},
        {"counter frequency, CMU fPLL", counter_frequency, {"cmu_fpll"},
         time_value(GIVEN_TIME, BIG_TIME(1500, BIG_TIME::TU_KHZ)), "1500.000 KHz", ""},
        {"counter frequency, unserved atom keeps the text", counter_frequency, {"fractional_pll"},
         time_value(GIVEN_TIME, mhz_250), EARLIER, ""},
        {"counter frequency, failed query", counter_frequency, {"cmu_fpll"}, nothing(), "",
         failed("get_time_data", "cga_time_data_enum", "output_clock_frequency")},

        // enable flag
        {"enable, fPLL", enable, {"fractional_pll"}, boolean(CGA_BOOL_PLL_ENABLE, true), "On", ""},
        {"enable, IOPLL", enable, {"iopll"}, boolean(CGA_BOOL_IOPLL_ENABLE, false), "Off", ""},
        {"enable, CMU fPLL", enable, {"cmu_fpll"}, boolean(CGA_BOOL_CMU_FPLL_ENABLE, true), "On",
         ""},
        {"enable, an fPLL that is also an IOPLL takes the fPLL branch", enable,
         {"fractional_pll", "iopll"}, boolean(CGA_BOOL_PLL_ENABLE, false), "Off", ""},
        {"enable, an IOPLL that is also a CMU fPLL takes the IOPLL branch", enable,
         {"cmu_fpll", "iopll"}, boolean(CGA_BOOL_IOPLL_ENABLE, true), "On", ""},
        {"enable, unserved atom", enable, {"pll_output_counter"},
         boolean(CGA_BOOL_PLL_ENABLE, true), "N/A", ""},
        {"enable, fPLL failed query", enable, {"fractional_pll"}, nothing(), "",
         failed("get_bool_data", "CGA_BOOL_PLL_ENABLE", "bool_value")},
        {"enable, IOPLL failed query", enable, {"iopll"}, nothing(), "",
         failed("get_bool_data", "CGA_BOOL_IOPLL_ENABLE", "bool_value")},
        {"enable, CMU fPLL failed query", enable, {"cmu_fpll"}, nothing(), "",
         failed("get_bool_data", "CGA_BOOL_CMU_FPLL_ENABLE", "bool_value")},

        // L counter
        {"L counter, CMU fPLL", l_counter, {"cmu_fpll"}, integer(CGA_INT_CMU_FPLL_L_CNT_DIV, 5),
         "5", ""},
        {"L counter, unserved atom", l_counter, {"iopll"},
         integer(CGA_INT_CMU_FPLL_L_CNT_DIV, 5), "N/A", ""},
        {"L counter, failed query", l_counter, {"cmu_fpll"}, nothing(), "",
         failed("get_int_data", "CGA_INT_CMU_FPLL_L_CNT_DIV", "l")},

        // C counter even duty
        {"even duty, output counter", even_duty, {"pll_output_counter"},
         boolean(CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN, true), "On", ""},
        {"even duty, IOPLL", even_duty, {"iopll"},
         boolean(CGA_BOOL_IOPLL_C_CNT_0_EVEN_DUTY_EN, false), "Off", ""},
        {"even duty, a counter that is also an IOPLL takes the counter branch", even_duty,
         {"iopll", "pll_output_counter"}, boolean(CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN, false),
         "Off", ""},
        {"even duty, unserved atom", even_duty, {"fractional_pll"}, nothing(), "N/A", ""},
        {"even duty, output counter failed query", even_duty, {"pll_output_counter"}, nothing(),
         "", failed("get_bool_data", "CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN", "bool_value")},
        {"even duty, IOPLL failed query", even_duty, {"iopll"}, nothing(), "",
         failed("get_bool_data", "CGA_BOOL_IOPLL_C_CNT_0_EVEN_DUTY_EN", "bool_value")},

        // odd division even duty, of the attribute the caller gives
        {"odd div even duty, IOPLL", odd_div, {"iopll"}, boolean(GIVEN_BOOL, true), "On", ""},
        {"odd div even duty, unserved atom", odd_div, {"cmu_fpll"}, boolean(GIVEN_BOOL, true),
         "N/A", ""},
        {"odd div even duty, failed query", odd_div, {"iopll"}, nothing(), "",
         failed("get_bool_data", "cga_bool_data_enum", "bool_value")},

        // duty cycle, PH mux PRST and PRST of an IOPLL or CMU fPLL
        {"duty cycle, IOPLL", duty_cycle, {"iopll"}, integer(GIVEN_INT, 50), "50", ""},
        {"duty cycle, CMU fPLL", duty_cycle, {"cmu_fpll"}, integer(GIVEN_INT, -3), "-3", ""},
        {"duty cycle, unserved atom", duty_cycle, {"pll_output_counter"}, integer(GIVEN_INT, 50),
         "N/A", ""},
        {"duty cycle, failed query", duty_cycle, {"iopll"}, nothing(), "", given_int_failed},
        {"PH mux PRST, IOPLL", ph_mux_prst, {"iopll"}, integer(GIVEN_INT, 4), "4", ""},
        {"PH mux PRST, CMU fPLL", ph_mux_prst, {"cmu_fpll"}, integer(GIVEN_INT, 0), "0", ""},
        {"PH mux PRST, unserved atom", ph_mux_prst, {"lc_pll"}, integer(GIVEN_INT, 4), "N/A", ""},
        {"PH mux PRST, failed query", ph_mux_prst, {"cmu_fpll"}, nothing(), "", given_int_failed},
        {"PRST, IOPLL", prst, {"iopll"}, integer(GIVEN_INT, 11), "11", ""},
        {"PRST, CMU fPLL", prst, {"cmu_fpll"}, integer(GIVEN_INT, 2), "2", ""},
        {"PRST, unserved atom", prst, {"fractional_pll"}, integer(GIVEN_INT, 2), "N/A", ""},
        {"PRST, failed query", prst, {"iopll"}, nothing(), "", given_int_failed},

        // phase shift of an IOPLL or CMU fPLL, in its own unit
        {"phase shift, IOPLL", phase_shift, {"iopll"},
         time_value(GIVEN_TIME, BIG_TIME(125, BIG_TIME::TU_PS)), "125 ps", ""},
        {"phase shift, CMU fPLL", phase_shift, {"cmu_fpll"},
         time_value(GIVEN_TIME, BIG_TIME(2, BIG_TIME::TU_NS)), "2.000 ns", ""},
        {"phase shift, unserved atom", phase_shift, {"fractional_pll"},
         time_value(GIVEN_TIME, BIG_TIME(125, BIG_TIME::TU_PS)), "N/A", ""},
        {"phase shift, failed query", phase_shift, {"iopll"}, nothing(), "",
         failed("get_time_data", "cga_time_data_enum", "phase_shift")},

        // output counter PH mux PRST and PRST
        {"counter PH mux PRST", c_ph_mux_prst, {"pll_output_counter"},
         integer(CGA_INT_C_CNT_PH_MUX_PRST, 6), "6", ""},
        {"counter PH mux PRST, unserved atom", c_ph_mux_prst, {"iopll"},
         integer(CGA_INT_C_CNT_PH_MUX_PRST, 6), "N/A", ""},
        {"counter PH mux PRST, failed query", c_ph_mux_prst, {"pll_output_counter"}, nothing(),
         "", failed("get_int_data", "CGA_INT_C_CNT_PH_MUX_PRST", "int_value")},
        {"counter PRST", c_prst, {"pll_output_counter"}, integer(CGA_INT_C_CNT_PRST, 1), "1", ""},
        {"counter PRST, unserved atom", c_prst, {"cmu_fpll"}, integer(CGA_INT_C_CNT_PRST, 1),
         "N/A", ""},
        {"counter PRST, failed query", c_prst, {"pll_output_counter"}, nothing(), "",
         failed("get_int_data", "CGA_INT_C_CNT_PRST", "int_value")},

        // output clock frequency of the transceiver PLLs, VCO frequency of
        // an IOPLL or CMU fPLL
        {"clock frequency, CMU PLL", clock_frequency, {"cmu_pll"},
         time_value(CGA_TIME_OUTPUT_CLOCK_FREQUENCY, BIG_TIME(5, BIG_TIME::TU_GHZ)),
         "5.000000000 GHz", ""},
        {"clock frequency, LC PLL", clock_frequency, {"lc_pll"},
         time_value(CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz_250), "250.000000 MHz", ""},
        {"clock frequency, IOPLL shows the VCO frequency", clock_frequency, {"iopll"},
         all({time_value(CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz_250),
              time_value(CGA_TIME_VCO_FREQUENCY, BIG_TIME(1200, BIG_TIME::TU_MHZ))}),
         "1200.000000 MHz", ""},
        {"clock frequency, CMU fPLL shows the VCO frequency", clock_frequency, {"cmu_fpll"},
         time_value(CGA_TIME_VCO_FREQUENCY, BIG_TIME(800, BIG_TIME::TU_MHZ)), "800.000000 MHz",
         ""},
        {"clock frequency, a CMU PLL that is also an IOPLL takes the CMU PLL branch",
         clock_frequency, {"iopll", "cmu_pll"},
         time_value(CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz_250), "250.000000 MHz", ""},
        {"clock frequency, unserved atom keeps the text", clock_frequency, {"pll_refclk_select"},
         time_value(CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz_250), EARLIER, ""},
        {"clock frequency, CMU PLL failed query", clock_frequency, {"cmu_pll"}, nothing(), "",
         failed("get_time_data", "CGA_TIME_OUTPUT_CLOCK_FREQUENCY", "output_clock_frequency")},
        {"clock frequency, LC PLL failed query", clock_frequency, {"lc_pll"}, nothing(), "",
         failed("get_time_data", "CGA_TIME_OUTPUT_CLOCK_FREQUENCY", "output_clock_frequency")},
        {"clock frequency, IOPLL failed query", clock_frequency, {"iopll"}, nothing(), "",
         failed("get_time_data", "CGA_TIME_VCO_FREQUENCY", "output_clock_frequency")},
        {"clock frequency, CMU fPLL failed query", clock_frequency, {"cmu_fpll"}, nothing(), "",
         failed("get_time_data", "CGA_TIME_VCO_FREQUENCY", "output_clock_frequency")},
    });
    // clang-format on
}

// ---- members that show a value the PLL utilities compute ----------------------------

TEST(PllSettingTexts, MembersShowingComputedPllValues)
{
    // The computed fraction is shown as a percentage with four decimals: 0.5 gives "50.0000" and
    // 0.333333 gives "33.3333". When the utilities have no answer the result is "N/A" and no
    // internal error, unlike a failed attribute query.
    const SETTING duty_cycle = &UTIL::get_output_counter_duty_cycle_setting;
    // The computed shift is a fraction of a full turn and is shown in degrees: 0.25 * 360 gives
    // "90.000000 degrees".
    const SETTING phase_shift = &UTIL::get_output_counter_phase_shift_setting;
    const SETTING c_divider = &UTIL::get_output_counter_c_counter_setting;
    // Three outcomes from one yes-or-no answer: integer mode, fractional mode, and "N/A" when no
    // mode is known. A missing answer must not be taken for false, which would read as "Fractional
    // PLL".
    const SETTING type = &UTIL::get_pll_type_setting;
    // Rounds towards the inside of the lock range, so the shown minimum is never below the
    // computed one: 2500000.4 Hz becomes 2500001 Hz, shown as "2.500001 MHz".
    const SETTING min_lock = &UTIL::get_pll_min_lock_frequency_setting;
    // Rounds the other way for the same reason: 2500000.6 Hz becomes 2500000 Hz, "2.500000 MHz".
    // Rounding to nearest would give 2.500001 and promise more than the computed maximum.
    const SETTING max_lock = &UTIL::get_pll_max_lock_frequency_setting;
    // For an fPLL or an output counter the frequency is computed, and no answer ends the call with
    // the text untouched. The rows that add "cmu_pll" or "iopll" as second kind prove it: going on
    // to those branches would raise a failed query, as neither attribute is set.
    const SETTING clock_frequency = &UTIL::get_output_clock_frequency_setting;

    // Also given to the unserved IOPLL row, so that "N/A" there is due to the kind and not to a
    // missing answer. The setups below are reused in the same way.
    const SETUP duty_half = [](DESIGN_BUILDER &d) { d.ffpll_duty_cycle(ATOM, 0.5); };
    const SETUP quarter_phase = [](DESIGN_BUILDER &d) { d.ffpll_phase_shift(ATOM, 0.25); };
    const SETUP integer_mode = [](DESIGN_BUILDER &d) { d.ffpll_integer_mode(ATOM, true); };
    // The fraction .4 is chosen so that rounding to nearest would go down; just rounding up gives
    // the expected 2500001.
    const SETUP min_fref = [](DESIGN_BUILDER &d) { d.ffpll_min_fref(ATOM, 2500000.4); };
    // The fraction .6 is chosen so that rounding to nearest would go up; just rounding down gives
    // the expected 2500000.
    const SETUP max_fref = [](DESIGN_BUILDER &d) { d.ffpll_max_fref(ATOM, 2500000.6); };
    // Serves both the fPLL and the output counter rows, since either kind takes its frequency from
    // this computed answer.
    const SETUP output_100mhz = [](DESIGN_BUILDER &d)
    { d.ffpll_output_frequency(ATOM, BIG_TIME(100, BIG_TIME::TU_MHZ)); };

    // clang-format off
    run_cases({
        {"duty cycle 0.5", duty_cycle, {"pll_output_counter"}, duty_half, "50.0000", ""},
        {"duty cycle with four decimals", duty_cycle, {"pll_output_counter"},
         [](DESIGN_BUILDER &d) { d.ffpll_duty_cycle(ATOM, 0.333333); }, "33.3333", ""},
        {"duty cycle without an answer", duty_cycle, {"pll_output_counter"}, nothing(), "N/A", ""},
        {"duty cycle, unserved atom", duty_cycle, {"iopll"}, duty_half, "N/A", ""},

        {"phase shift 0.25", phase_shift, {"pll_output_counter"}, quarter_phase,
         "90.000000 degrees", ""},
        {"phase shift without an answer", phase_shift, {"pll_output_counter"}, nothing(), "N/A",
         ""},
        {"phase shift, unserved atom", phase_shift, {"fractional_pll"}, quarter_phase, "N/A", ""},

        {"C divider", c_divider, {"pll_output_counter"},
         [](DESIGN_BUILDER &d) { d.ffpll_c_divider(ATOM, 12); }, "12", ""},
        {"C divider without an answer", c_divider, {"pll_output_counter"}, nothing(), "N/A", ""},
        {"C divider, unserved atom", c_divider, {"fractional_pll"},
         [](DESIGN_BUILDER &d) { d.ffpll_c_divider(ATOM, 12); }, "N/A", ""},

        {"type in integer mode", type, {"fractional_pll"}, integer_mode, "Integer PLL", ""},
        {"type in fractional mode", type, {"fractional_pll"},
         [](DESIGN_BUILDER &d) { d.ffpll_integer_mode(ATOM, false); }, "Fractional PLL", ""},
        {"type without an answer", type, {"fractional_pll"}, nothing(), "N/A", ""},
        {"type, unserved atom", type, {"iopll"}, integer_mode, "N/A", ""},

        {"minimum lock frequency is rounded up to a whole Hz", min_lock, {"fractional_pll"},
         min_fref, "2.500001 MHz", ""},
        {"minimum lock frequency without an answer", min_lock, {"fractional_pll"}, nothing(),
         "N/A", ""},
        {"minimum lock frequency, unserved atom", min_lock, {"cmu_fpll"}, min_fref, "N/A", ""},
        {"maximum lock frequency is rounded down to a whole Hz", max_lock, {"fractional_pll"},
         max_fref, "2.500000 MHz", ""},
        {"maximum lock frequency without an answer", max_lock, {"fractional_pll"}, nothing(),
         "N/A", ""},
        {"maximum lock frequency, unserved atom", max_lock, {"iopll"}, max_fref, "N/A", ""},

        {"output frequency of an fPLL", clock_frequency, {"fractional_pll"}, output_100mhz,
         "100.000000 MHz", ""},
        {"output frequency of an fPLL without an answer keeps the text", clock_frequency,
         {"fractional_pll", "cmu_pll"}, nothing(), EARLIER, ""},
        {"output frequency of an output counter", clock_frequency, {"pll_output_counter"},
         output_100mhz, "100.000000 MHz", ""},
        {"output frequency of an output counter without an answer keeps the text",
         clock_frequency, {"pll_output_counter", "iopll"}, nothing(), EARLIER, ""},
    });
    // clang-format on
}

// ---- M, N and C counters and the fractional division --------------------------------

TEST(PllSettingTexts, CountersAndFractionalDivision)
{
    // An fPLL shows its computed divider, but without an answer the member goes on to test the
    // other kinds. An atom that is also an IOPLL then shows high plus low, 4 + 3 = 7, and a plain
    // fPLL ends at "N/A". The clock frequency member stops in that situation instead.
    const SETTING m_counter = &UTIL::get_pll_m_counter_setting;
    // Follows the scheme of the M counter with N attributes throughout. One row gives an fPLL just
    // an M divider and expects "N/A", which guards against the two being mixed up.
    const SETTING n_counter = &UTIL::get_pll_n_counter_setting;
    // Shows "k / divisor". An fPLL needs fractional mode and a known fraction; if either is
    // lacking the member goes on to the CMU fPLL test. There DSM mode 1 gives k over 4294967296 (2
    // to the 32nd), and the other modes tried, 0, 2 and 3, give "0".
    const SETTING fraction = &UTIL::get_pll_fractional_division_setting;
    // The three numbers are distinct, so a member that swapped bypass, high and low would miss its
    // value. HIGH alone also serves the CMU fPLL rows.
    const int BYPASS = 9101;
    const int HIGH = 9102;
    const int LOW = 9103;
    // Order of the ids is bypass, high, low. An IOPLL reads all three; a CMU fPLL reads just the
    // high one and shows it as the whole count, so its rows set nothing else.
    const SETTING c_counter = [=](const CDB_ATOM_NODE *atom, std::string &text)
    { UTIL::get_pll_c_counter_setting(atom, BYPASS, HIGH, LOW, text); };

    // With the bypass on, the result is 1 and not 4 + 3 = 7. The counts are still needed: the
    // member reads both before it applies the bypass, and the rows that leave one out expect a
    // failed query although the bypass is on.
    const SETUP m_bypassed =
        all({boolean(CGA_BOOL_IOPLL_M_CNT_BYPASS_EN, true), integer(CGA_INT_IOPLL_M_CNT_HI_DIV, 4),
             integer(CGA_INT_IOPLL_M_CNT_LO_DIV, 3)});
    // Same counts with the bypass off, giving 4 + 3 = 7. The LC PLL row uses it as well, to show
    // that an unserved kind ignores values that are present.
    const SETUP m_counted =
        all({boolean(CGA_BOOL_IOPLL_M_CNT_BYPASS_EN, false), integer(CGA_INT_IOPLL_M_CNT_HI_DIV, 4),
             integer(CGA_INT_IOPLL_M_CNT_LO_DIV, 3)});
    // High 2 plus low 2 gives "4". The bypassed N row repeats these counts with the flag on and
    // expects "1".
    const SETUP n_counted =
        all({boolean(CGA_BOOL_IOPLL_N_CNT_BYPASS_EN, false), integer(CGA_INT_IOPLL_N_CNT_HI_DIV, 2),
             integer(CGA_INT_IOPLL_N_CNT_LO_DIV, 2)});
    const SETUP fractional_k = [](DESIGN_BUILDER &d)
    {
        // Fractional mode has to be stated: without a known mode the fraction is not shown.
        d.ffpll_integer_mode(ATOM, false);
        // Numerator 2 to the 40th and denominator 2 to the 32nd, both too large for 32 bits, so a
        // narrowing anywhere on the way to the text would change the result. The fraction is
        // printed as given and not reduced to 256 / 1.
        d.ffpll_k_fraction(ATOM, 1099511627776ULL, 4294967296ULL);
    };

    // clang-format off
    run_cases({
        // M counter
        {"M, fPLL divider", m_counter, {"fractional_pll"},
         [](DESIGN_BUILDER &d) { d.ffpll_m_divider(ATOM, 20); }, "20", ""},
        {"M, fPLL without an answer goes on to the next kinds", m_counter, {"fractional_pll"},
         nothing(), "N/A", ""},
        {"M, fPLL without an answer that is also an IOPLL counts as an IOPLL", m_counter,
         {"fractional_pll", "iopll"}, m_counted, "7", ""},
        {"M, IOPLL bypassed is 1 whatever the counts", m_counter, {"iopll"}, m_bypassed, "1", ""},
        {"M, IOPLL high plus low", m_counter, {"iopll"}, m_counted, "7", ""},
        {"M, CMU fPLL", m_counter, {"cmu_fpll"}, integer(CGA_INT_CMU_FPLL_M_CNT_DIV, 9), "9", ""},
        {"M, unserved atom", m_counter, {"lc_pll"}, m_counted, "N/A", ""},
        {"M, IOPLL without bypass", m_counter, {"iopll"}, nothing(), "",
         failed("get_bool_data", "CGA_BOOL_IOPLL_M_CNT_BYPASS_EN", "bypass")},
        {"M, IOPLL without high count", m_counter, {"iopll"},
         boolean(CGA_BOOL_IOPLL_M_CNT_BYPASS_EN, true), "",
         failed("get_int_data", "CGA_INT_IOPLL_M_CNT_HI_DIV", "high_value")},
        {"M, IOPLL without low count", m_counter, {"iopll"},
         all({boolean(CGA_BOOL_IOPLL_M_CNT_BYPASS_EN, true),
              integer(CGA_INT_IOPLL_M_CNT_HI_DIV, 4)}),
         "", failed("get_int_data", "CGA_INT_IOPLL_M_CNT_LO_DIV", "low_value")},
        {"M, CMU fPLL failed query", m_counter, {"cmu_fpll"}, nothing(), "",
         failed("get_int_data", "CGA_INT_CMU_FPLL_M_CNT_DIV", "m")},

        // N counter
        {"N, fPLL divider", n_counter, {"fractional_pll"},
         [](DESIGN_BUILDER &d) { d.ffpll_n_divider(ATOM, 3); }, "3", ""},
        {"N, the M divider is not the N divider", n_counter, {"fractional_pll"},
         [](DESIGN_BUILDER &d) { d.ffpll_m_divider(ATOM, 20); }, "N/A", ""},
        {"N, IOPLL high plus low", n_counter, {"iopll"}, n_counted, "4", ""},
        {"N, IOPLL bypassed", n_counter, {"iopll"},
         all({boolean(CGA_BOOL_IOPLL_N_CNT_BYPASS_EN, true),
              integer(CGA_INT_IOPLL_N_CNT_HI_DIV, 2), integer(CGA_INT_IOPLL_N_CNT_LO_DIV, 2)}),
         "1", ""},
        {"N, CMU fPLL", n_counter, {"cmu_fpll"}, integer(CGA_INT_CMU_FPLL_N_CNT_DIV, 1), "1", ""},
        {"N, unserved atom", n_counter, {"pll_output_counter"}, nothing(), "N/A", ""},
        {"N, IOPLL without bypass", n_counter, {"iopll"}, nothing(), "",
         failed("get_bool_data", "CGA_BOOL_IOPLL_N_CNT_BYPASS_EN", "bypass")},
        {"N, IOPLL without high count", n_counter, {"iopll"},
         boolean(CGA_BOOL_IOPLL_N_CNT_BYPASS_EN, false), "",
         failed("get_int_data", "CGA_INT_IOPLL_N_CNT_HI_DIV", "high_value")},
        {"N, IOPLL without low count", n_counter, {"iopll"},
         all({boolean(CGA_BOOL_IOPLL_N_CNT_BYPASS_EN, false),
              integer(CGA_INT_IOPLL_N_CNT_HI_DIV, 2)}),
         "", failed("get_int_data", "CGA_INT_IOPLL_N_CNT_LO_DIV", "low_value")},
        {"N, CMU fPLL failed query", n_counter, {"cmu_fpll"}, nothing(), "",
         failed("get_int_data", "CGA_INT_CMU_FPLL_N_CNT_DIV", "n")},

        // C counter of the attributes the caller gives
        {"C, IOPLL high plus low", c_counter, {"iopll"},
         all({boolean(BYPASS, false), integer(HIGH, 5), integer(LOW, 6)}), "11", ""},
        {"C, IOPLL bypassed", c_counter, {"iopll"},
         all({boolean(BYPASS, true), integer(HIGH, 5), integer(LOW, 6)}), "1", ""},
        {"C, CMU fPLL is its high count alone, the low count is never read", c_counter,
         {"cmu_fpll"}, integer(HIGH, 5), "5", ""},
        {"C, unserved atom", c_counter, {"fractional_pll"},
         all({boolean(BYPASS, false), integer(HIGH, 5), integer(LOW, 6)}), "N/A", ""},
        {"C, IOPLL without bypass", c_counter, {"iopll"}, nothing(), "",
         failed("get_bool_data", "bypass_enum", "bypass")},
        {"C, IOPLL without high count", c_counter, {"iopll"}, boolean(BYPASS, false), "",
         failed("get_int_data", "high_div_enum", "high_value")},
        {"C, IOPLL without low count", c_counter, {"iopll"},
         all({boolean(BYPASS, false), integer(HIGH, 5)}), "",
         failed("get_int_data", "low_div_enum", "low_value")},
        {"C, CMU fPLL failed query", c_counter, {"cmu_fpll"}, nothing(), "",
         failed("get_int_data", "high_div_enum", "c")},

        // fractional division
        {"fraction of an fPLL in fractional mode, 64-bit numbers", fraction, {"fractional_pll"},
         fractional_k, "1099511627776 / 4294967296", ""},
        {"fraction of an fPLL in integer mode", fraction, {"fractional_pll"},
         [](DESIGN_BUILDER &d) {
             // Integer mode is what suppresses the fraction in this row.
             d.ffpll_integer_mode(ATOM, true);
             // A usable fraction is given on purpose. Without it, "N/A" could come from the
             // missing fraction and the row would not test the mode.
             d.ffpll_k_fraction(ATOM, 3, 8);
         },
         "N/A", ""},
        {"fraction of an fPLL without a fraction", fraction, {"fractional_pll"},
         [](DESIGN_BUILDER &d) { d.ffpll_integer_mode(ATOM, false); }, "N/A", ""},
        {"fraction of an fPLL without answers", fraction, {"fractional_pll"}, nothing(), "N/A",
         ""},
        {"fraction of a CMU fPLL whose DSM mode is not 1", fraction, {"cmu_fpll"},
         enumeration(CGA_ENUM_CMU_FPLL_DSM_MODE, 0), "0", ""},
        {"fraction of a CMU fPLL in DSM mode 2", fraction, {"cmu_fpll"},
         enumeration(CGA_ENUM_CMU_FPLL_DSM_MODE, 2), "0", ""},
        {"fraction of a CMU fPLL in DSM mode 1", fraction, {"cmu_fpll"},
         all({enumeration(CGA_ENUM_CMU_FPLL_DSM_MODE, 1),
              uinteger(CGA_UINT_CMU_FPLL_FRACTIONAL_DIVISION, 1048576)}),
         "1048576 / 4294967296", ""},
        {"fraction of a CMU fPLL widens k without sign", fraction, {"cmu_fpll"},
         all({enumeration(CGA_ENUM_CMU_FPLL_DSM_MODE, 1),
              uinteger(CGA_UINT_CMU_FPLL_FRACTIONAL_DIVISION, 4294967295LL)}),
         "4294967295 / 4294967296", ""},
        {"fraction of an fPLL in integer mode that is also a CMU fPLL", fraction,
         {"fractional_pll", "cmu_fpll"},
         all({[](DESIGN_BUILDER &d) { d.ffpll_integer_mode(ATOM, true); },
              enumeration(CGA_ENUM_CMU_FPLL_DSM_MODE, 3)}),
         "0", ""},
        {"fraction, unserved atom", fraction, {"iopll"}, fractional_k, "N/A", ""},
        {"fraction of a CMU fPLL without DSM mode", fraction, {"cmu_fpll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_CMU_FPLL_DSM_MODE", "dsm_mode")},
        {"fraction of a CMU fPLL in DSM mode 1 without k", fraction, {"cmu_fpll"},
         enumeration(CGA_ENUM_CMU_FPLL_DSM_MODE, 1), "",
         failed("get_uint_data", "CGA_UINT_CMU_FPLL_FRACTIONAL_DIVISION", "uint_k")},
    });
    // clang-format on
}

// ---- bandwidth, its default and its range -----------------------------------------

TEST(PllSettingTexts, BandwidthAndBandwidthRange)
{
    // Depends on the kind alone, which is why its rows need no setup: Medium for CMU PLL and CMU
    // fPLL, Low for LC PLL, fPLL and IOPLL, and a bare "Auto" for an unserved atom. CMU fPLL is
    // tested before LC PLL.
    const SETTING default_bandwidth = &UTIL::get_default_bandwidth_setting;
    // Turns the option's value into a text: 61 High, 62 Low, 87 Medium. With value 33, or no
    // option, it shows the same text as the default above, so the kind matters again. Another
    // value such as 70 gives "N/A", and so does an unserved atom, even though the default member
    // would say "Auto" for it.
    const SETTING bandwidth = &UTIL::get_pll_bandwidth_setting;
    // Finds the bandwidth type code first, then looks up the range. For CMU PLL, LC PLL and fPLL
    // the code comes from the option: none or 33 gives 0, 62 gives 1, 87 gives 2, 61 gives 3.
    // IOPLL and CMU fPLL ignore the option and pass their bandwidth select, where 0 to 3 is
    // accepted and -1 or 4 gives "N/A". The mode code passed is 3 for these two and 0 for the
    // others.
    const SETTING bandwidth_range = &UTIL::get_pll_bandwidth_range_setting;
    // The divider is part of the lookup key, so rows using this register their range under 40.
    // Rows without it register under -1, the code passed when no M divider is known.
    const SETUP m_divider_40 = [](DESIGN_BUILDER &d) { d.ffpll_m_divider(ATOM, 40); };

    // clang-format off
    run_cases({
        {"default, CMU PLL", default_bandwidth, {"cmu_pll"}, nothing(), "Auto (Medium)", ""},
        {"default, CMU fPLL", default_bandwidth, {"cmu_fpll"}, nothing(), "Auto (Medium)", ""},
        {"default, LC PLL", default_bandwidth, {"lc_pll"}, nothing(), "Auto (Low)", ""},
        {"default, fPLL", default_bandwidth, {"fractional_pll"}, nothing(), "Auto (Low)", ""},
        {"default, IOPLL", default_bandwidth, {"iopll"}, nothing(), "Auto (Low)", ""},
        {"default, an LC PLL that is also a CMU fPLL takes the CMU fPLL branch",
         default_bandwidth, {"lc_pll", "cmu_fpll"}, nothing(), "Auto (Medium)", ""},
        {"default, unserved atom", default_bandwidth, {"pll_output_counter"}, nothing(), "Auto",
         ""},

        {"bandwidth without option, LC PLL", bandwidth, {"lc_pll"}, nothing(), "Auto (Low)", ""},
        {"bandwidth without option, CMU PLL", bandwidth, {"cmu_pll"}, nothing(), "Auto (Medium)",
         ""},
        {"bandwidth auto, CMU fPLL", bandwidth, {"cmu_fpll"}, option(BANDWIDTH_OPTION, 33),
         "Auto (Medium)", ""},
        {"bandwidth auto, fPLL", bandwidth, {"fractional_pll"}, option(BANDWIDTH_OPTION, 33),
         "Auto (Low)", ""},
        {"bandwidth high, IOPLL", bandwidth, {"iopll"}, option(BANDWIDTH_OPTION, 61), "High", ""},
        {"bandwidth low", bandwidth, {"fractional_pll"}, option(BANDWIDTH_OPTION, 62), "Low", ""},
        {"bandwidth medium", bandwidth, {"cmu_pll"}, option(BANDWIDTH_OPTION, 87), "Medium", ""},
        {"bandwidth of another value", bandwidth, {"lc_pll"}, option(BANDWIDTH_OPTION, 70), "N/A",
         ""},
        {"bandwidth, another variable is no bandwidth option", bandwidth, {"lc_pll"},
         option(OPERATION_MODE_OPTION, 61), "Auto (Low)", ""},
        {"bandwidth, unserved atom", bandwidth, {"pll_output_counter"},
         option(BANDWIDTH_OPTION, 61), "N/A", ""},

        // range: the codes passed select the design's entry, so a wrong code
        // shows in the text
        {"range, CMU PLL without option asks type 0", bandwidth_range, {"cmu_pll"},
         range(0, 1, -1, 0, 10, 20, 2), "10 to 20 MHz", ""},
        {"range, LC PLL high asks type 3", bandwidth_range, {"lc_pll"},
         all({option(BANDWIDTH_OPTION, 61), range(3, 7, -1, 0, 1, 2, 3)}), "1 to 2 GHz", ""},
        {"range, LC PLL auto option asks type 0", bandwidth_range, {"lc_pll"},
         all({option(BANDWIDTH_OPTION, 33), range(0, 7, -1, 0, 300, 1500, 1)}),
         "300 to 1500 KHz", ""},
        {"range, fPLL low with its M divider", bandwidth_range, {"fractional_pll"},
         all({option(BANDWIDTH_OPTION, 62), m_divider_40, range(1, 0, 40, 0, 5, 9, 2)}),
         "5 to 9 MHz", ""},
        {"range, fPLL medium without an M divider passes -1", bandwidth_range,
         {"fractional_pll"},
         all({option(BANDWIDTH_OPTION, 87), range(2, 0, -1, 0, 6, 8, 2)}), "6 to 8 MHz", ""},
        {"range, option of another value", bandwidth_range, {"cmu_pll"},
         all({option(BANDWIDTH_OPTION, 70), range(0, 1, -1, 0, 10, 20, 2)}), "N/A", ""},
        {"range, IOPLL bandwidth select 2", bandwidth_range, {"iopll"},
         all({enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, 2), range(2, 6, -1, 3, 7, 11, 2)}),
         "7 to 11 MHz", ""},
        {"range, IOPLL with an M divider", bandwidth_range, {"iopll"},
         all({enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, 3), m_divider_40,
              range(3, 6, 40, 3, 1, 4, 2)}),
         "1 to 4 MHz", ""},
        {"range, CMU fPLL bandwidth select 0, bounds above 32 bits", bandwidth_range,
         {"cmu_fpll"},
         all({enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, 0),
              range(0, 0, -1, 3, 5000000000ULL, 6000000000ULL, 0)}),
         "5000000000 to 6000000000 Hz", ""},
        {"range, CMU fPLL bandwidth select 1", bandwidth_range, {"cmu_fpll"},
         all({enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, 1), range(1, 0, -1, 3, 2, 3, 1)}),
         "2 to 3 KHz", ""},
        {"range, the option is no bandwidth select", bandwidth_range, {"iopll"},
         all({option(BANDWIDTH_OPTION, 61), enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, 0),
              range(0, 6, -1, 3, 4, 5, 2)}),
         "4 to 5 MHz", ""},
        {"range, bandwidth select 4", bandwidth_range, {"iopll"},
         all({enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, 4), range(4, 6, -1, 3, 4, 5, 2)}), "N/A",
         ""},
        {"range, negative bandwidth select", bandwidth_range, {"cmu_fpll"},
         enumeration(CGA_ENUM_PLL_BANDWIDTH_SELECT, -1), "N/A", ""},
        {"range, unit code 4 is unknown", bandwidth_range, {"cmu_pll"},
         range(0, 1, -1, 0, 10, 20, 4), "10 to 20 Unknown", ""},
        {"range, negative unit code is unknown", bandwidth_range, {"cmu_pll"},
         range(0, 1, -1, 0, 10, 20, -1), "10 to 20 Unknown", ""},
        {"range, no range known for the codes", bandwidth_range, {"cmu_pll"},
         range(1, 1, -1, 0, 10, 20, 2), "N/A", ""},
        {"range, unserved atom", bandwidth_range, {"pll_output_counter"},
         range(0, 0, -1, 0, 10, 20, 2), "N/A", ""},
        {"range, IOPLL failed query", bandwidth_range, {"iopll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_PLL_BANDWIDTH_SELECT", "pll_bw_type")},
        {"range, CMU fPLL failed query", bandwidth_range, {"cmu_fpll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_PLL_BANDWIDTH_SELECT", "pll_bw_type")},
    });
    // clang-format on
}

// ---- operation mode, feedback clock type and reference clock inputs -----------------

TEST(PllSettingTexts, ModesAndClockInputs)
{
    // An fPLL takes its mode from the option, with 70 and a missing option both meaning "Normal".
    // IOPLL and CMU fPLL show the enumeration text of the compensation mode attribute. The fPLL
    // test comes first: an atom of both kinds with no option shows "Normal" although the attribute
    // is set.
    const SETTING operation_mode = &UTIL::get_pll_operation_mode_setting;
    // Codes are grouped into ranges: the rows test the ends, 0 and 2 for "Global Clock", 3 and 5
    // for "Regional Clock". Codes on either side, -1 and 6, fall back to the text registered for
    // the enumeration.
    const SETTING feedback = &UTIL::get_pll_feedback_clock_type_setting;
    // Three kinds are served, each with its own attribute and its own enumeration for the text.
    // The PLL reference clock select wins over the IOPLL. For a CMU fPLL the served atom is its
    // reference clock select, not the fPLL itself.
    const SETTING clkin_0 = &UTIL::get_pll_clkin_0_source_setting;
    // Built like input 0 but with the attributes and enumerations of input 1. One row sets just
    // input 0 and expects the failed query for input 1, so a copied constant would be noticed.
    const SETTING clkin_1 = &UTIL::get_pll_clkin_1_source_setting;
    // The same value 2 must appear in both steps, since the text is registered per value. The rows
    // for an fPLL and for an unserved atom also use it, to show that the attribute is not
    // consulted there.
    const SETUP compensation =
        all({enumeration(CGA_ENUM_PLL_COMPENSATION_MODE, 2),
             enum_text("CDB_PLL_COMPENSATION_MODE_ENUM", 2, "compensated direct")});
    // Texts for the two codes just outside the grouped ranges. Their wording is unlike the grouped
    // texts, so it is clear which path produced the result.
    const SETUP fbclk_texts = all({enum_text("CDB_PLL_MIMIC_FBCLK_ENUM", 6, "mimic six"),
                                   enum_text("CDB_PLL_MIMIC_FBCLK_ENUM", -1, "mimic none")});

    // clang-format off
    run_cases({
        {"operation mode without option", operation_mode, {"fractional_pll"}, nothing(),
         "Normal", ""},
        {"operation mode 70", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 70), "Normal", ""},
        {"operation mode 113", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 113), "Direct", ""},
        {"operation mode 114", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 114), "LVDS", ""},
        {"operation mode 115", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 115), "Source Synchronous", ""},
        {"operation mode 116", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 116), "External Feedback", ""},
        {"operation mode 117", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 117), "Zero Delay Buffer", ""},
        {"operation mode 71", operation_mode, {"fractional_pll"},
         option(OPERATION_MODE_OPTION, 71), "N/A", ""},
        {"operation mode of an IOPLL", operation_mode, {"iopll"}, compensation,
         "compensated direct", ""},
        {"operation mode of a CMU fPLL", operation_mode, {"cmu_fpll"}, compensation,
         "compensated direct", ""},
        {"operation mode of an fPLL that is also an IOPLL", operation_mode,
         {"iopll", "fractional_pll"}, compensation, "Normal", ""},
        {"operation mode, unserved atom", operation_mode, {"pll_output_counter"}, compensation,
         "N/A", ""},
        {"operation mode failed query", operation_mode, {"iopll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_PLL_COMPENSATION_MODE", "compensation_mode")},

        {"feedback 0", feedback, {"fractional_pll"}, enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, 0),
         "Global Clock", ""},
        {"feedback 2", feedback, {"fractional_pll"}, enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, 2),
         "Global Clock", ""},
        {"feedback 3", feedback, {"fractional_pll"}, enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, 3),
         "Regional Clock", ""},
        {"feedback 5", feedback, {"fractional_pll"}, enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, 5),
         "Regional Clock", ""},
        {"feedback 6 shows its enumeration text", feedback, {"fractional_pll"},
         all({enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, 6), fbclk_texts}), "mimic six", ""},
        {"feedback -1 shows its enumeration text", feedback, {"fractional_pll"},
         all({enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, -1), fbclk_texts}), "mimic none", ""},
        {"feedback, unserved atom", feedback, {"iopll"},
         enumeration(CGA_ENUM_MIMIC_FBCLK_TYPE, 0), "N/A", ""},
        {"feedback failed query", feedback, {"fractional_pll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_MIMIC_FBCLK_TYPE", "fbclk_type")},

        {"clkin 0, PLL reference clock select", clkin_0, {"pll_refclk_select"},
         all({enumeration(CGA_ENUM_PLL_CLKIN_0_SRC, 1),
              enum_text("CDB_PLL_CLKIN_0_SRC_ENUM", 1, "refclk pin 1")}),
         "refclk pin 1", ""},
        {"clkin 0, IOPLL", clkin_0, {"iopll"},
         all({enumeration(CGA_ENUM_IOPLL_PLL_CLKIN_0_SRC, 2),
              enum_text("CDB_IOPLL_PLL_CLKIN_0_SRC_ENUM", 2, "io clock 2")}),
         "io clock 2", ""},
        {"clkin 0, CMU fPLL reference clock select", clkin_0, {"cmu_fpll_refclk_select"},
         all({enumeration(CGA_ENUM_CMU_FPLL_PLL_CLKIN_0_SRC, 3),
              enum_text("CDB_CMU_FPLL_PLL_CLKIN_0_SRC_ENUM", 3, "cmu clock 3")}),
         "cmu clock 3", ""},
        {"clkin 0, an IOPLL that is also a reference clock select", clkin_0,
         {"iopll", "pll_refclk_select"},
         all({enumeration(CGA_ENUM_PLL_CLKIN_0_SRC, 1),
              enum_text("CDB_PLL_CLKIN_0_SRC_ENUM", 1, "refclk pin 1")}),
         "refclk pin 1", ""},
        {"clkin 0, unserved atom", clkin_0, {"fractional_pll"},
         enumeration(CGA_ENUM_PLL_CLKIN_0_SRC, 1), "N/A", ""},
        {"clkin 0, PLL reference clock select failed query", clkin_0, {"pll_refclk_select"},
         nothing(), "", failed("get_enum_data", "CGA_ENUM_PLL_CLKIN_0_SRC", "clkin_0_src")},
        {"clkin 0, IOPLL failed query", clkin_0, {"iopll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_IOPLL_PLL_CLKIN_0_SRC", "clkin_0_src")},
        {"clkin 0, CMU fPLL reference clock select failed query", clkin_0,
         {"cmu_fpll_refclk_select"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_CMU_FPLL_PLL_CLKIN_0_SRC", "clkin_0_src")},

        {"clkin 1, PLL reference clock select", clkin_1, {"pll_refclk_select"},
         all({enumeration(CGA_ENUM_PLL_CLKIN_1_SRC, 1),
              enum_text("CDB_PLL_CLKIN_1_SRC_ENUM", 1, "second pin")}),
         "second pin", ""},
        {"clkin 1, IOPLL", clkin_1, {"iopll"},
         all({enumeration(CGA_ENUM_IOPLL_PLL_CLKIN_1_SRC, 0),
              enum_text("CDB_IOPLL_PLL_CLKIN_1_SRC_ENUM", 0, "io second")}),
         "io second", ""},
        {"clkin 1, CMU fPLL reference clock select", clkin_1, {"cmu_fpll_refclk_select"},
         all({enumeration(CGA_ENUM_CMU_FPLL_PLL_CLKIN_1_SRC, 4),
              enum_text("CDB_CMU_FPLL_PLL_CLKIN_1_SRC_ENUM", 4, "cmu second")}),
         "cmu second", ""},
        {"clkin 1 does not read input 0", clkin_1, {"pll_refclk_select"},
         enumeration(CGA_ENUM_PLL_CLKIN_0_SRC, 1), "",
         failed("get_enum_data", "CGA_ENUM_PLL_CLKIN_1_SRC", "clkin_1_src")},
        {"clkin 1, unserved atom", clkin_1, {"cmu_fpll"},
         enumeration(CGA_ENUM_CMU_FPLL_PLL_CLKIN_1_SRC, 4), "N/A", ""},
        {"clkin 1, IOPLL failed query", clkin_1, {"iopll"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_IOPLL_PLL_CLKIN_1_SRC", "clkin_1_src")},
        {"clkin 1, CMU fPLL reference clock select failed query", clkin_1,
         {"cmu_fpll_refclk_select"}, nothing(), "",
         failed("get_enum_data", "CGA_ENUM_CMU_FPLL_PLL_CLKIN_1_SRC", "clkin_1_src")},
    });
    // clang-format on
}

// ---- where an input or the reference clock comes from -------------------------------

TEST(PllSettingTexts, PortSourceNameAndReferenceClockSource)
{
    // Any number would do, as long as the setups connect the same port that port_source asks for.
    const int PORT = 3001;
    // The text comes before the port and the index in this member, unlike the members with an
    // attribute id. Index 1 is asked for so that a connection at index 0 can serve as the wrong
    // one.
    const SETTING port_source = [=](const CDB_ATOM_NODE *atom, std::string &text)
    { UTIL::get_port_source_name_setting(atom, text, PORT, 1); };
    // Answers with one of two texts, "RX Data Pin" or "Dedicated Pin", and the second is also the
    // fallback for a missing upstream atom or an unserved kind. How it decides depends on the
    // kind: the fPLL follows connections, the CMU PLL reads the atom driving it, and the LC PLL
    // reads its own attribute.
    const SETTING sourced_by = &UTIL::get_reference_clock_sourced_by_setting;

    // Atom 2 named "top|refclk_pin" drives input (PORT, 1) of the atom.
    const SETUP driven_input = [=](DESIGN_BUILDER &d)
    {
        d.atom(2, 0);
        d.name(2, "top|refclk_pin");
        // Source atom, output port and index come first, then the driven atom, its input port and
        // index.
        d.connect(2, 0, 0, ATOM, PORT, 1);
    };
    // The input exists but nothing drives it. The row with nothing() covers the other case, where
    // the atom has no such port; both give "N/A".
    const SETUP unconnected_input = [=](DESIGN_BUILDER &d) { d.input(ATOM, PORT, 1); };
    const SETUP other_index_driven = [=](DESIGN_BUILDER &d)
    {
        d.atom(2, 0);
        d.name(2, "top|refclk_pin");
        // Index 0 while port_source asks for index 1. The driver is named, so "N/A" can come just
        // from the index being respected.
        d.connect(2, 0, 0, ATOM, PORT, 0);
    };
    // Like driven_input but without a name for atom 2: the connection is found, yet there is
    // nothing to show, and the result is "N/A" rather than an empty text.
    const SETUP unnamed_driver = [=](DESIGN_BUILDER &d)
    {
        d.atom(2, 0);
        d.connect(2, 0, 0, ATOM, PORT, 1);
    };

    // The fPLL's upstream reference clock atom 3, driving its input 3259
    // through output 4510; its input 7002 is driven by atom 4 when driven.
    auto upstream = [](const char *kind, bool driven) -> SETUP
    {
        // Captured by value, so the returned setup stays valid after this call; kind is a pointer
        // to a literal.
        return [=](DESIGN_BUILDER &d)
        {
            // With kind "cmu_pll" this atom is one whose port source name is "N/A", so the fPLL
            // falls back to "Dedicated Pin" even when input 7002 is driven.
            d.atom(3, 0, {kind});
            d.connect(3, 4510, 0, ATOM, 3259, 0);
            // Created whether or not it is driven, so the undriven row has an input without a
            // driver and not a missing port.
            d.input(3, 7002, 0);
            if (driven)
            {
                d.atom(4, 0);
                // The name is needed for the "RX Data Pin" outcome, because a driver without a
                // name has no port source name. Its wording is not what decides: the expected text
                // is fixed and does not contain it.
                d.name(4, "top|rx_data_pin");
                d.connect(4, 0, 0, 3, 7002, 0);
            }
        };
    };
    // The CMU PLL's CDR atom 3, driving its input 3154 through output 4510,
    // with a reference clock select text.
    auto cdr = [](const char *kind, const char *select_text) -> SETUP
    {
        // The two conditions are varied separately by the rows: the right kind with a text lacking
        // rx_iqclk, and the wrong kind with a text that has it. Either way the answer is
        // "Dedicated Pin".
        return [=](DESIGN_BUILDER &d)
        {
            d.atom(3, 0, {kind});
            d.connect(3, 4510, 0, ATOM, 3154, 0);
            // Set on atom 3 and not on ATOM, which is why the enumeration() helper cannot be used.
            // The value 5 just links the attribute to the text registered below.
            d.attribute(3, HOST_ATTR_ENUM, CGA_ENUM_CDR_REFCLK_SELECT, 5);
            d.enum_text("CDB_CDR_REFCLK_SELECT_ENUM", 5, select_text);
        };
    };
    // For an LC PLL the attribute sits on the PLL itself, and iqclk anywhere in the text is
    // enough: "lc_iqclk1" gives "RX Data Pin". The CMU PLL is stricter, since "iqclk0" without the
    // rx_ prefix gives "Dedicated Pin" there.
    auto lc_select = [](const char *select_text) -> SETUP
    {
        // Both steps use the value 2. The rows for an atom that is also a CMU PLL and for a
        // non-PLL atom reuse this with "rx_iqclk" and still expect "Dedicated Pin", so the text
        // must not be consulted for them.
        return all({enumeration(CGA_ENUM_REFCLK_SEL, 2),
                    enum_text("CDB_REFCLK_SEL_ENUM", 2, select_text)});
    };

    // clang-format off
    run_cases({
        {"port source of a PLL reference clock select", port_source, {"pll_refclk_select"},
         driven_input, "top|refclk_pin", ""},
        {"port source of an IOPLL", port_source, {"iopll"}, driven_input, "top|refclk_pin", ""},
        {"port source of a CMU fPLL reference clock select", port_source,
         {"cmu_fpll_refclk_select"}, driven_input, "top|refclk_pin", ""},
        {"port source of an unconnected IOPLL input", port_source, {"iopll"}, unconnected_input,
         "N/A", ""},
        {"port source without the port", port_source, {"iopll"}, nothing(), "N/A", ""},
        {"port source of another index of the port", port_source, {"iopll"}, other_index_driven,
         "N/A", ""},
        {"port source driven by an atom without a name", port_source, {"iopll"}, unnamed_driver,
         "N/A", ""},
        {"port source, unserved atom", port_source, {"fractional_pll"}, driven_input, "N/A", ""},

        {"fPLL whose upstream select is driven from a pin", sourced_by, {"fractional_pll"},
         upstream("pll_refclk_select", true), "RX Data Pin", ""},
        {"fPLL whose upstream select input is undriven", sourced_by, {"fractional_pll"},
         upstream("pll_refclk_select", false), "Dedicated Pin", ""},
        {"fPLL whose upstream atom has no port source name", sourced_by, {"fractional_pll"},
         upstream("cmu_pll", true), "Dedicated Pin", ""},
        {"fPLL without upstream atom", sourced_by, {"fractional_pll"}, nothing(),
         "Dedicated Pin", ""},
        {"CMU PLL whose CDR select text holds rx_iqclk", sourced_by, {"cmu_pll"},
         cdr("cdr_refclk_select", "ch1_rx_iqclk_in"), "RX Data Pin", ""},
        {"CMU PLL whose CDR select text holds only iqclk", sourced_by, {"cmu_pll"},
         cdr("cdr_refclk_select", "iqclk0"), "Dedicated Pin", ""},
        {"CMU PLL whose CDR atom is no CDR reference clock select", sourced_by, {"cmu_pll"},
         cdr("lc_pll", "rx_iqclk"), "Dedicated Pin", ""},
        {"CMU PLL without CDR atom", sourced_by, {"cmu_pll"}, nothing(), "Dedicated Pin", ""},
        {"LC PLL whose select text holds rx_iqclk", sourced_by, {"lc_pll"},
         lc_select("rx_iqclk"), "RX Data Pin", ""},
        {"LC PLL whose select text holds iqclk", sourced_by, {"lc_pll"}, lc_select("lc_iqclk1"),
         "RX Data Pin", ""},
        {"LC PLL whose select text has no iqclk", sourced_by, {"lc_pll"}, lc_select("refclk0"),
         "Dedicated Pin", ""},
        {"an LC PLL that is also a CMU PLL takes the CMU PLL branch", sourced_by,
         {"lc_pll", "cmu_pll"}, lc_select("rx_iqclk"), "Dedicated Pin", ""},
        {"non-PLL atom", sourced_by, {"pll_output_counter"}, lc_select("rx_iqclk"),
         "Dedicated Pin", ""},
    });
    // clang-format on
}

// ---- members that take a possibly missing atom -----------------------------------

TEST(PllSettingTexts, MissingAtomIsAnInternalErrorAfterTheTextBecomesNotApplicable)
{
    // A smaller row type than CASE: there is no atom to give kinds or attributes, and the expected
    // error and text are the same for every row.
    struct NULL_CASE
    {
        const char *what;
        SETTING setting;
    };
    // Includes just members that check the atom themselves. The port and index given to the first
    // one do not matter, since the check on the atom fails before they could be used.
    const NULL_CASE cases[] = {
        {"port source name", [](const CDB_ATOM_NODE *atom, std::string &text)
         { UTIL::get_port_source_name_setting(atom, text, 7002, 0); }},
        {"feedback clock type", &UTIL::get_pll_feedback_clock_type_setting},
        {"clkin 0 source", &UTIL::get_pll_clkin_0_source_setting},
        {"clkin 1 source", &UTIL::get_pll_clkin_1_source_setting},
    };
    for (const NULL_CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starting from another text proves that the member itself wrote "N/A" before it raised
        // the error.
        std::string text = EARLIER;
        // The condition is spelled with NULL, as in the member's own check; the comparison is on
        // the characters, so writing nullptr there would change it.
        EXPECT_EQ(internal_error_text([&] { c.setting(nullptr, text); }), "atom != NULL");
        // Fixes the order inside these members: the text is set first and the atom checked after,
        // so a caller that survives the error is left with "N/A" and not with its earlier text.
        EXPECT_EQ(text, "N/A");
    }
}
