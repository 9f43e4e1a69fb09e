// PLL and output-counter setting texts: the value cells of the PLL and
// counter summary and of the transceiver PLL tables. Values come from atom
// attributes, from the PLL answers of the compiler utilities
// (CUT_FFPLL_INFO) or from enumerated options of the atom's instance.
#include "settingtext/rpt_collector_util.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
// Produces the text of PLL and output-counter settings, choosing the source of each value by the
// kind of atom. Members that show a single attribute pass a constant row to show_attribute, which
// finds the first kind that holds, reads the attribute through the checked readers and formats it.
// The M and N counters and the clock inputs have similar tables with helpers of their own. The
// remaining members ask CUT_FFPLL_INFO or the instance's options, and compute or map the answer.
// An atom that a member does not serve gets "N/A" in most of them, but the frequency members leave
// the caller's text alone.
typedef bool (CDB_ATOM_NODE::*ATOM_KIND_TEST)() const;

// Also serves as a marker: get_reference_clock_sourced_by_setting compares a returned std::string
// with it, by content, to learn whether a name was found.
const char *const NOT_APPLICABLE = "N/A";

// Assignment variables of the atom's instance and their values.
const ACF_VARIABLE_TYPE_ENUM PLL_BANDWIDTH_OPTION = 531;
// Read only for a fractional PLL; the IOPLL and CMU fPLL take their mode from an attribute
// instead.
const ACF_VARIABLE_TYPE_ENUM FPLL_OPERATION_MODE_OPTION = 534;
// Doubles as the value assumed when the instance has no bandwidth option.
const ACF_ENUM_VALUE_ENUM BANDWIDTH_AUTO = 33;
const ACF_ENUM_VALUE_ENUM BANDWIDTH_HIGH = 61;
const ACF_ENUM_VALUE_ENUM BANDWIDTH_LOW = 62;
// The numbers don't follow the strength of the setting: high is 61, low is 62 and medium is 87.
// Test them for equality only, never by order.
const ACF_ENUM_VALUE_ENUM BANDWIDTH_MEDIUM = 87;

// The value of the instance's enumerated option, false without one.
bool instance_enum_option(const CDB_ATOM_NODE *atom, ACF_VARIABLE_TYPE_ENUM variable,
                          ACF_ENUM_VALUE_ENUM &value)
{
    // The option belongs to the instance name and not to the atom's attributes, so this lookup
    // does not go through cga_current_interface().
    const HDB_ENUM_OPTION *option =
        HDB_ENUM_OPTION::get_enum_option(atom->get_instance_name(), variable);
    // The caller's value is left untouched here. Callers rely on this: they preset a default and
    // ignore the result, so a bandwidth of 33 stays 33 when the option is absent.
    if (!option)
        return false;
    value = option->get_value();
    return true;
}

// A failed query of an attribute: its condition text names the attribute by
// its constant, or by the parameter that brought it (parameter not null).
[[noreturn]] void query_failed(const char *query, CGA_ATTRIBUTE_KIND_ENUM kind, int attribute,
                               const char *parameter, const char *local)
{
    // This call must not return. If it did, the null parameter would be used to build the string
    // below, and the function would break its own noreturn promise.
    if (!parameter)
        rpt_query_failed(query, "atom", kind, attribute, local);
    // Rebuilds the text of the failed call. With parameter "bypass_enum" and local "bypass" it
    // reads: cga_current_interface()->get_bool_data(atom, bypass_enum, &bypass).
    const std::string condition = std::string("cga_current_interface()->") + query + "(atom, " +
                                  parameter + ", &" + local + ")";
    // The string is a named local, so its characters stay alive while the error is being raised.
    RPT_INTERNAL_ERROR(condition.c_str());
}

// Comes back only with a value that was really read, so callers need no failure check. The last
// two arguments affect nothing but the error text.
bool read_bool(const CDB_ATOM_NODE *atom, int attribute, const char *parameter, const char *local)
{
    bool value = false;
    if (!cga_current_interface()->get_bool_data(atom, attribute, &value))
        query_failed("get_bool_data", CGA_KIND_BOOL, attribute, parameter, local);
    return value;
}

// The integer counterpart of read_bool, with the same guarantee. The attribute must be an integer
// one, because the query is fixed here.
int read_int(const CDB_ATOM_NODE *atom, int attribute, const char *parameter, const char *local)
{
    int value = 0;
    if (!cga_current_interface()->get_int_data(atom, attribute, &value))
        query_failed("get_int_data", CGA_KIND_INT, attribute, parameter, local);
    return value;
}

// A time, frequency or data rate in its own unit at its full precision.
std::string own_unit_time(const BIG_TIME &value)
{
    // The unit is taken from the value itself and the precision from that unit, so nothing is
    // converted or rounded to a fixed unit chosen here.
    const int unit = value.get_time_unit();
    return value.to_string(unit, BIG_TIME::get_max_precision_for(unit), true);
}

std::string read_own_unit_time(const CDB_ATOM_NODE *atom, int attribute, const char *parameter,
                               const char *local)
{
    // Goes through the same formatting as the computed frequencies, so attribute values and
    // CUT_FFPLL_INFO values look alike in the report.
    BIG_TIME value;
    if (!cga_current_interface()->get_time_data(atom, attribute, &value))
        query_failed("get_time_data", CGA_KIND_TIME, attribute, parameter, local);
    return own_unit_time(value);
}

// The enumeration text of an attribute read into a holder of its type.
template <typename ENUM>
std::string read_enum_text(const CDB_ATOM_NODE *atom, int attribute, const char *local)
{
    // The holder's type must fit the attribute; the attribute is a plain int, so the compiler
    // doesn't check the pair.
    ZTL_ENUM_TYPE<ENUM> value;
    // Passes no parameter name, so a failure is reported by the attribute's constant.
    if (!cga_current_interface()->get_enum_data(atom, attribute, &value))
        query_failed("get_enum_data", CGA_KIND_ENUM, attribute, nullptr, local);
    return astr_get_user_string(value.get_value());
}

// ---- members that show one attribute of the first served kind -------------

enum VALUE_FORM
{
    // The form selects the query as well as the formatting, so it must suit every attribute in the
    // row.
    FORM_ON_OFF,   // a boolean attribute
    FORM_DECIMAL,  // an integer attribute
    FORM_OWN_UNIT, // a time attribute
};

// One served kind and the attribute it shows; attribute -1 takes the one the
// caller passes.
struct KIND_ATTRIBUTE
{
    // Null marks the end of the list. Entries left out of an initializer are zeroed, so a short
    // list ends itself.
    ATOM_KIND_TEST holds;
    int attribute;
};

// Has two roles. In a table it asks for the caller's attribute; as an argument it is a filler from
// members whose rows hold only fixed attributes, where it is never used.
const int GIVEN_ATTRIBUTE = -1;

// One row describes a whole member. The rows are initialized by position, so the order of these
// fields must not change without changing every row.
struct ATTRIBUTE_MEMBER
{
    // Shared by all kinds of the row; a member whose kinds need different formats can't be written
    // as one row.
    VALUE_FORM form;
    // Room for four kinds. A full list such as PLL_CLOCK_FREQUENCY has no null entry and ends with
    // the array instead.
    KIND_ATTRIBUTE kinds[4]; // in test order, ended by a null test
    // Appears only in the text of a failed query.
    const char *local;       // the local that receives the value
    // Must be set when a kind uses GIVEN_ATTRIBUTE, and is null in rows with only fixed
    // attributes. It decides how a failure names the attribute.
    const char *parameter;   // the parameter's name for a given attribute
    bool unserved_unchanged; // an unserved atom keeps the text, else "N/A"
};

// The atom must not be null, because the kind tests are called through it unchecked. For an IOPLL,
// PLL_ENABLE fails its first test, matches the second, reads CGA_BOOL_IOPLL_ENABLE and shows it as
// on or off.
void show_attribute(const ATTRIBUTE_MEMBER &member, const CDB_ATOM_NODE *atom, int given,
                    std::string &text)
{
    for (const KIND_ATTRIBUTE &kind : member.kinds)
    {
        // Has to come before the call below, which would otherwise go through a null member
        // pointer.
        if (!kind.holds)
            break;
        if (!(atom->*kind.holds)())
            continue;
        // Tests the table entry and not the argument, so a fixed attribute wins whatever the
        // caller passed.
        const bool is_given = kind.attribute == GIVEN_ATTRIBUTE;
        const int attribute = is_given ? given : kind.attribute;
        // The name is handed on only when the caller chose the attribute. Otherwise null makes
        // query_failed report the constant.
        const char *parameter = is_given ? member.parameter : nullptr;
        // A new VALUE_FORM needs a case here, since an unhandled form would return with the text
        // unchanged.
        switch (member.form)
        {
        case FORM_ON_OFF:
            text = rpt_on_off(read_bool(atom, attribute, parameter, member.local));
            break;
        case FORM_DECIMAL:
            text = gen_itoa(read_int(atom, attribute, parameter, member.local), 10);
            break;
        case FORM_OWN_UNIT:
            text = read_own_unit_time(atom, attribute, parameter, member.local);
            break;
        }
        // Only the first kind that holds is shown. This return also keeps the "N/A" below from
        // replacing the result.
        return;
    }
    // A fractional PLL passed with PLL_PHASE_SHIFT ends here with "N/A"; with
    // PLL_OUTPUT_COUNTER_FREQUENCY it keeps the text it came with.
    if (!member.unserved_unchanged)
        text = NOT_APPLICABLE;
}

// The last value makes this row leave the text of other kinds alone, unlike PLL_PHASE_SHIFT, which
// lists the same kinds.
const ATTRIBUTE_MEMBER PLL_OUTPUT_COUNTER_FREQUENCY = {
    FORM_OWN_UNIT,
    {{&CDB_ATOM_NODE::is_iopll, GIVEN_ATTRIBUTE}, {&CDB_ATOM_NODE::is_cmu_fpll, GIVEN_ATTRIBUTE}},
    "output_clock_frequency",
    "cga_time_data_enum",
    true};
// Each kind keeps its enable flag under a different attribute, so all three are fixed here and the
// member needs no attribute argument.
const ATTRIBUTE_MEMBER PLL_ENABLE = {FORM_ON_OFF,
                                     {{&CDB_ATOM_NODE::is_fractional_pll, CGA_BOOL_PLL_ENABLE},
                                      {&CDB_ATOM_NODE::is_iopll, CGA_BOOL_IOPLL_ENABLE},
                                      {&CDB_ATOM_NODE::is_cmu_fpll, CGA_BOOL_CMU_FPLL_ENABLE}},
                                     "bool_value",
                                     nullptr,
                                     false};
const ATTRIBUTE_MEMBER PLL_L_COUNTER = {
    FORM_DECIMAL, {{&CDB_ATOM_NODE::is_cmu_fpll, CGA_INT_CMU_FPLL_L_CNT_DIV}}, "l", nullptr, false};
// For an IOPLL this is fixed to the attribute of counter 0. Where the caller has to choose the
// attribute, get_pll_odd_div_even_duty_setting is the member to use.
const ATTRIBUTE_MEMBER C_COUNTER_EVEN_DUTY = {
    FORM_ON_OFF,
    {{&CDB_ATOM_NODE::is_pll_output_counter, CGA_BOOL_DPRIO0_CNT_ODD_DIV_EVEN_DUTY_EN},
     {&CDB_ATOM_NODE::is_iopll, CGA_BOOL_IOPLL_C_CNT_0_EVEN_DUTY_EN}},
    "bool_value",
    nullptr,
    false};
// Serves the IOPLL only, so a CMU fPLL gets "N/A" here although the integer row below serves it.
const ATTRIBUTE_MEMBER PLL_ODD_DIV_EVEN_DUTY = {FORM_ON_OFF,
                                                {{&CDB_ATOM_NODE::is_iopll, GIVEN_ATTRIBUTE}},
                                                "bool_value",
                                                "cga_bool_data_enum",
                                                false};
// Duty cycle, PH mux PRST and PRST of an IOPLL or CMU fPLL: the caller
// chooses the attribute.
const ATTRIBUTE_MEMBER PLL_INT_OF_GIVEN_ATTRIBUTE = {
    FORM_DECIMAL,
    {{&CDB_ATOM_NODE::is_iopll, GIVEN_ATTRIBUTE}, {&CDB_ATOM_NODE::is_cmu_fpll, GIVEN_ATTRIBUTE}},
    "int_value",
    "cga_int_data_enum",
    false};
// The phase shift of these PLLs is stored as a time and shown in its own unit. That of an output
// counter atom is shown in degrees by another member.
const ATTRIBUTE_MEMBER PLL_PHASE_SHIFT = {
    FORM_OWN_UNIT,
    {{&CDB_ATOM_NODE::is_iopll, GIVEN_ATTRIBUTE}, {&CDB_ATOM_NODE::is_cmu_fpll, GIVEN_ATTRIBUTE}},
    "phase_shift",
    "cga_time_data_enum",
    false};
// An output counter atom has a single attribute for this. An IOPLL or CMU fPLL goes through
// PLL_INT_OF_GIVEN_ATTRIBUTE, where the caller picks one.
const ATTRIBUTE_MEMBER C_COUNTER_PH_MUX_PRST = {
    FORM_DECIMAL,
    {{&CDB_ATOM_NODE::is_pll_output_counter, CGA_INT_C_CNT_PH_MUX_PRST}},
    "int_value",
    nullptr,
    false};
const ATTRIBUTE_MEMBER C_COUNTER_PRST = {
    FORM_DECIMAL,
    {{&CDB_ATOM_NODE::is_pll_output_counter, CGA_INT_C_CNT_PRST}},
    "int_value",
    nullptr,
    false};
// The output clock frequency of the transceiver PLLs and, as the VCO
// frequency, of an IOPLL or CMU fPLL (after the fractional PLL and counter
// branches).
const ATTRIBUTE_MEMBER PLL_CLOCK_FREQUENCY = {
    FORM_OWN_UNIT,
    {{&CDB_ATOM_NODE::is_cmu_pll, CGA_TIME_OUTPUT_CLOCK_FREQUENCY},
     {&CDB_ATOM_NODE::is_lc_pll, CGA_TIME_OUTPUT_CLOCK_FREQUENCY},
     {&CDB_ATOM_NODE::is_iopll, CGA_TIME_VCO_FREQUENCY},
     {&CDB_ATOM_NODE::is_cmu_fpll, CGA_TIME_VCO_FREQUENCY}},
    "output_clock_frequency",
    nullptr,
    true};

// ---- M and N counters ------------------------------------------------------

struct DIVIDER_COUNTER
{
    // Returns false when it has no divider to give; the number is then not shown.
    bool (*fractional_divider)(const CDB_ATOM_NODE *, int *);
    // The IOPLL needs three attributes for one counter, which iopll_counter combines.
    int iopll_bypass;
    int iopll_high;
    int iopll_low;
    // The CMU fPLL stores the whole divider in one attribute, with no bypass flag or halves to
    // combine.
    int cmu_fpll_divider;
    const char *cmu_fpll_local;
};

const DIVIDER_COUNTER M_COUNTER = {&CUT_FFPLL_INFO::get_fractional_pll_m_divider,
                                   CGA_BOOL_IOPLL_M_CNT_BYPASS_EN,
                                   CGA_INT_IOPLL_M_CNT_HI_DIV,
                                   CGA_INT_IOPLL_M_CNT_LO_DIV,
                                   CGA_INT_CMU_FPLL_M_CNT_DIV,
                                   "m"};
// Mirrors M_COUNTER field by field. The entries are plain ints and strings, so an M attribute left
// in this row would compile and show the wrong counter.
const DIVIDER_COUNTER N_COUNTER = {&CUT_FFPLL_INFO::get_fractional_pll_n_divider,
                                   CGA_BOOL_IOPLL_N_CNT_BYPASS_EN,
                                   CGA_INT_IOPLL_N_CNT_HI_DIV,
                                   CGA_INT_IOPLL_N_CNT_LO_DIV,
                                   CGA_INT_CMU_FPLL_N_CNT_DIV,
                                   "n"};

// An IOPLL counter: 1 when bypassed, else its high and low counts added.
// Null parameters name the attributes by their constants.
int iopll_counter(const CDB_ATOM_NODE *atom, int bypass_attribute, int high_attribute,
                  int low_attribute, const char *bypass_parameter, const char *high_parameter,
                  const char *low_parameter)
{
    // All three attributes are read before the choice is made, so a failed read of the high or low
    // count is an error even for a bypassed counter.
    const bool bypass = read_bool(atom, bypass_attribute, bypass_parameter, "bypass");
    const int high = read_int(atom, high_attribute, high_parameter, "high_value");
    const int low = read_int(atom, low_attribute, low_parameter, "low_value");
    // Bypassing means division by one. Otherwise a high count of 3 and a low count of 2 give 5.
    return bypass ? 1 : high + low;
}

void show_divider_counter(const DIVIDER_COUNTER &counter, const CDB_ATOM_NODE *atom,
                          std::string &text)
{
    // Shown only after the divider query returned true, so this zero never reaches the report.
    int divider = 0;
    // When the utilities give no divider, the chain goes on to the other kinds, and an atom that
    // is neither of them ends at "N/A".
    if (atom->is_fractional_pll() && counter.fractional_divider(atom, &divider))
        text = gen_itoa(divider, 10);
    else if (atom->is_iopll())
        text = gen_itoa(iopll_counter(atom, counter.iopll_bypass, counter.iopll_high,
                                      counter.iopll_low, nullptr, nullptr, nullptr),
                        10);
    else if (atom->is_cmu_fpll())
        text =
            gen_itoa(read_int(atom, counter.cmu_fpll_divider, nullptr, counter.cmu_fpll_local), 10);
    else
        text = NOT_APPLICABLE;
}

// ---- reference clock input sources ----------------------------------------

struct CLKIN_SOURCE
{
    ATOM_KIND_TEST holds;
    int attribute;
    // Points to a read_enum_text made for the right enumeration, which lets sources of different
    // types share one array.
    std::string (*text_of)(const CDB_ATOM_NODE *, int, const char *);
};

// The array size is part of the parameter type, so each table must hold exactly three filled
// sources; there is no end marker as in show_attribute.
void show_clkin_source(const CLKIN_SOURCE (&sources)[3], const char *local,
                       const CDB_ATOM_NODE *atom, std::string &text)
{
    // Set before the search, so an atom that matches no source leaves with this text.
    text = NOT_APPLICABLE;
    // The kind tests below are called through the atom, so it is asserted to be non-null first.
    RPT_ASSERT(atom != NULL);
    for (const CLKIN_SOURCE &source : sources)
        if ((atom->*source.holds)())
        {
            text = source.text_of(atom, source.attribute, local);
            return;
        }
}

// Attribute and reader must name the same enumeration in each row. The two refclk select kinds and
// the IOPLL each have their own.
const CLKIN_SOURCE CLKIN_0_SOURCES[3] = {
    {&CDB_ATOM_NODE::is_pll_refclk_select, CGA_ENUM_PLL_CLKIN_0_SRC,
     &read_enum_text<CDB_PLL_CLKIN_0_SRC_ENUM>},
    {&CDB_ATOM_NODE::is_iopll, CGA_ENUM_IOPLL_PLL_CLKIN_0_SRC,
     &read_enum_text<CDB_IOPLL_PLL_CLKIN_0_SRC_ENUM>},
    {&CDB_ATOM_NODE::is_cmu_fpll_refclk_select, CGA_ENUM_CMU_FPLL_PLL_CLKIN_0_SRC,
     &read_enum_text<CDB_CMU_FPLL_PLL_CLKIN_0_SRC_ENUM>},
};
// The same kinds in the same order as CLKIN_0_SOURCES, but with the attributes and types of input
// 1.
const CLKIN_SOURCE CLKIN_1_SOURCES[3] = {
    {&CDB_ATOM_NODE::is_pll_refclk_select, CGA_ENUM_PLL_CLKIN_1_SRC,
     &read_enum_text<CDB_PLL_CLKIN_1_SRC_ENUM>},
    {&CDB_ATOM_NODE::is_iopll, CGA_ENUM_IOPLL_PLL_CLKIN_1_SRC,
     &read_enum_text<CDB_IOPLL_PLL_CLKIN_1_SRC_ENUM>},
    {&CDB_ATOM_NODE::is_cmu_fpll_refclk_select, CGA_ENUM_CMU_FPLL_PLL_CLKIN_1_SRC,
     &read_enum_text<CDB_CMU_FPLL_PLL_CLKIN_1_SRC_ENUM>},
};

// Decimal of an unsigned 64-bit number, then " / " and the denominator.
std::string fraction_text(uint64_t numerator, uint64_t denominator)
{
    // The fraction is not reduced: 2147483648 over 4294967296 is written out in full and not as 1
    // / 2.
    return std::to_string(numerator) + " / " + std::to_string(denominator);
}
} // namespace

// ---- members that show one attribute ------------------------------------------

void RPT_COLLECTOR_UTIL::get_pll_output_counter_frequency_setting(const CDB_ATOM_NODE *atom,
                                                                  int cga_time_data_enum,
                                                                  std::string &text)
{
    // The caller picks the counter's time attribute. For an atom that is neither an IOPLL nor a
    // CMU fPLL the text must already hold what should be shown.
    show_attribute(PLL_OUTPUT_COUNTER_FREQUENCY, atom, cga_time_data_enum, text);
}

void RPT_COLLECTOR_UTIL::get_pll_enable_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // The argument is only a filler, because each kind in the row has a fixed attribute.
    show_attribute(PLL_ENABLE, atom, GIVEN_ATTRIBUTE, text);
}

void RPT_COLLECTOR_UTIL::get_pll_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_attribute(PLL_L_COUNTER, atom, GIVEN_ATTRIBUTE, text);
}

void RPT_COLLECTOR_UTIL::get_c_counter_even_duty_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text)
{
    show_attribute(C_COUNTER_EVEN_DUTY, atom, GIVEN_ATTRIBUTE, text);
}

void RPT_COLLECTOR_UTIL::get_pll_odd_div_even_duty_setting(const CDB_ATOM_NODE *atom,
                                                           int cga_bool_data_enum,
                                                           std::string &text)
{
    show_attribute(PLL_ODD_DIV_EVEN_DUTY, atom, cga_bool_data_enum, text);
}

void RPT_COLLECTOR_UTIL::get_pll_duty_cycle_setting(const CDB_ATOM_NODE *atom,
                                                    int cga_int_data_enum, std::string &text)
{
    // Shares its row with the PH mux PRST and PRST members below, so only the caller's attribute
    // makes the results differ. Passing the wrong integer attribute is not detected here.
    show_attribute(PLL_INT_OF_GIVEN_ATTRIBUTE, atom, cga_int_data_enum, text);
}

void RPT_COLLECTOR_UTIL::get_pll_phase_shift_setting(const CDB_ATOM_NODE *atom,
                                                     int cga_time_data_enum, std::string &text)
{
    // Expects a time attribute; an integer one would be sent to the wrong query.
    show_attribute(PLL_PHASE_SHIFT, atom, cga_time_data_enum, text);
}

void RPT_COLLECTOR_UTIL::get_c_counter_ph_mux_prst_setting(const CDB_ATOM_NODE *atom,
                                                           std::string &text)
{
    show_attribute(C_COUNTER_PH_MUX_PRST, atom, GIVEN_ATTRIBUTE, text);
}

void RPT_COLLECTOR_UTIL::get_pll_ph_mux_prst_setting(const CDB_ATOM_NODE *atom,
                                                     int cga_int_data_enum, std::string &text)
{
    show_attribute(PLL_INT_OF_GIVEN_ATTRIBUTE, atom, cga_int_data_enum, text);
}

void RPT_COLLECTOR_UTIL::get_c_counter_prst_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_attribute(C_COUNTER_PRST, atom, GIVEN_ATTRIBUTE, text);
}

void RPT_COLLECTOR_UTIL::get_pll_prst_setting(const CDB_ATOM_NODE *atom, int cga_int_data_enum,
                                              std::string &text)
{
    // A change to the shared row for this member's sake would also change the duty cycle and PH
    // mux PRST members.
    show_attribute(PLL_INT_OF_GIVEN_ATTRIBUTE, atom, cga_int_data_enum, text);
}

// ---- members that show a computed PLL value ---------------------------------

void RPT_COLLECTOR_UTIL::get_output_counter_duty_cycle_setting(const CDB_ATOM_NODE *atom,
                                                               std::string &text)
{
    // The answer is a fraction of one, scaled to percent: 0.5 is formatted as 50 with four
    // decimals. No percent sign is added. The kind test comes first, so other atoms never reach
    // the query.
    double duty_cycle = 0.0;
    if (atom->is_pll_output_counter() &&
        CUT_FFPLL_INFO::get_pll_output_counter_duty_cycle(atom, &duty_cycle, -1))
        text = gen_format_fixed(duty_cycle * 100.0, 4);
    else
        text = NOT_APPLICABLE;
}

void RPT_COLLECTOR_UTIL::get_output_counter_phase_shift_setting(const CDB_ATOM_NODE *atom,
                                                                std::string &text)
{
    // The answer is a fraction of a full turn, so 0.25 becomes 90 before " degrees" is added.
    double phase_shift = 0.0;
    if (atom->is_pll_output_counter() &&
        CUT_FFPLL_INFO::get_pll_output_counter_phase_shift(atom, &phase_shift, -1))
        text = gen_format_fixed(phase_shift * 360.0, 6) + " degrees";
    else
        text = NOT_APPLICABLE;
}

void RPT_COLLECTOR_UTIL::get_output_counter_c_counter_setting(const CDB_ATOM_NODE *atom,
                                                              std::string &text)
{
    // Shown only for an output counter atom whose divider could be determined; a failed query
    // gives "N/A" and not 0.
    int c = 0;
    if (atom->is_pll_output_counter() &&
        CUT_FFPLL_INFO::get_pll_output_counter_c_divider(atom, &c, -1))
        text = gen_itoa(c, 10);
    else
        text = NOT_APPLICABLE;
}

void RPT_COLLECTOR_UTIL::get_pll_type_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Means something only when the query returned true. Without that check, this initial false
    // would be shown as "Fractional PLL".
    bool integer_mode = false;
    if (atom->is_fractional_pll() &&
        CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(atom, &integer_mode))
        text = integer_mode ? "Integer PLL" : "Fractional PLL";
    else
        text = NOT_APPLICABLE;
}

void RPT_COLLECTOR_UTIL::get_pll_min_lock_frequency_setting(const CDB_ATOM_NODE *atom,
                                                            std::string &text)
{
    // The lower limit is rounded up to a whole hertz, so the text never shows a frequency below
    // the limit: 5000000.2 Hz becomes 5000001 Hz and is shown as 5.000001 MHz. Six decimals of a
    // megahertz are just enough for one hertz.
    double hertz = 0.0;
    if (atom->is_fractional_pll() && CUT_FFPLL_INFO::get_fractional_pll_min_fref(atom, &hertz))
        text = gen_format_fixed(std::ceil(hertz) / 1000000.0, 6) + " MHz";
    else
        text = NOT_APPLICABLE;
}

void RPT_COLLECTOR_UTIL::get_pll_max_lock_frequency_setting(const CDB_ATOM_NODE *atom,
                                                            std::string &text)
{
    // The upper limit is rounded down for the same reason: 800000000.7 Hz becomes 800000000 Hz.
    // Using the same rounding in both members would let one of them show a value outside the
    // range.
    double hertz = 0.0;
    if (atom->is_fractional_pll() && CUT_FFPLL_INFO::get_fractional_pll_max_fref(atom, &hertz))
        text = gen_format_fixed(std::floor(hertz) / 1000000.0, 6) + " MHz";
    else
        text = NOT_APPLICABLE;
}

// ---- members with their own rules ---------------------------------------------

void RPT_COLLECTOR_UTIL::get_output_clock_frequency_setting(const CDB_ATOM_NODE *atom,
                                                            std::string &text)
{
    BIG_TIME frequency;
    // No path through this member writes "N/A". When a query fails or the kind is not served, the
    // caller's text stays, so it must be set beforehand.
    if (atom->is_fractional_pll())
    {
        if (CUT_FFPLL_INFO::get_fractional_pll_output_frequency(atom, &frequency))
            text = own_unit_time(frequency);
    }
    else if (atom->is_pll_output_counter())
    {
        // The counter's own output frequency, computed by the utilities and not read from an
        // attribute of the atom.
        if (CUT_FFPLL_INFO::get_pll_output_counter_output_frequency(atom, &frequency))
            text = own_unit_time(frequency);
    }
    else
    {
        // The row covers four more kinds and also keeps the text of an unserved atom, in line with
        // the branches above.
        show_attribute(PLL_CLOCK_FREQUENCY, atom, GIVEN_ATTRIBUTE, text);
    }
}

void RPT_COLLECTOR_UTIL::get_pll_fractional_division_setting(const CDB_ATOM_NODE *atom,
                                                             std::string &text)
{
    bool integer_mode = false;
    uint64_t k = 0;
    uint64_t denominator = 0;
    // The order of the conditions matters: the mode must be known before it is tested, and the
    // fraction is asked for only outside integer mode.
    if (atom->is_fractional_pll() &&
        CUT_FFPLL_INFO::is_fractional_pll_in_integer_mode(atom, &integer_mode) && !integer_mode &&
        CUT_FFPLL_INFO::get_fractional_pll_k_denom_fraction(atom, &k, &denominator))
    {
        text = fraction_text(k, denominator);
        return;
    }
    // A fractional PLL in integer mode, or one whose queries failed, also comes here and gets
    // "N/A" unless it is a CMU fPLL.
    if (!atom->is_cmu_fpll())
    {
        text = NOT_APPLICABLE;
        return;
    }
    ZTL_ENUM_TYPE<CDB_CMU_FPLL_DSM_MODE_ENUM> dsm_mode;
    RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_CMU_FPLL_DSM_MODE, &dsm_mode));
    // Outside DSM mode 1 the fraction attribute isn't read and the cell says "0", so a CMU fPLL
    // without a fraction differs from an atom that can't have one.
    if (dsm_mode.get_int_value() != 1)
    {
        text = "0";
        return;
    }
    uint32_t uint_k = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_CMU_FPLL_FRACTIONAL_DIVISION,
                                                      &uint_k));
    // The 32-bit value is a fraction of 2 to the power 32: 1073741824 gives "1073741824 /
    // 4294967296", a quarter. The denominator is one more than a 32-bit number can hold, hence the
    // 64-bit arguments.
    text = fraction_text(static_cast<uint64_t>(uint_k), 4294967296ULL);
}

void RPT_COLLECTOR_UTIL::get_pll_m_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // The row decides everything, so a rule changed in show_divider_counter changes the N counter
    // as well.
    show_divider_counter(M_COUNTER, atom, text);
}

void RPT_COLLECTOR_UTIL::get_pll_n_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_divider_counter(N_COUNTER, atom, text);
}

void RPT_COLLECTOR_UTIL::get_pll_c_counter_setting(const CDB_ATOM_NODE *atom, int bypass_enum,
                                                   int high_div_enum, int low_div_enum,
                                                   std::string &text)
{
    // The IOPLL uses all three attributes. The CMU fPLL takes its whole divider from high_div_enum
    // and ignores the bypass and low ones, so the caller must pass the divider's attribute in that
    // place.
    if (atom->is_iopll())
        text = gen_itoa(iopll_counter(atom, bypass_enum, high_div_enum, low_div_enum, "bypass_enum",
                                      "high_div_enum", "low_div_enum"),
                        10);
    else if (atom->is_cmu_fpll())
        text = gen_itoa(read_int(atom, high_div_enum, "high_div_enum", "c"), 10);
    else
        text = NOT_APPLICABLE;
}

void RPT_COLLECTOR_UTIL::get_default_bandwidth_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // The word in brackets tells which bandwidth the automatic choice stands for on this kind. The
    // plain "Auto" can't come from get_pll_bandwidth_setting, which turns other kinds away first.
    if (atom->is_cmu_pll() || atom->is_cmu_fpll())
        text = "Auto (Medium)";
    else if (atom->is_lc_pll() || atom->is_fractional_pll() || atom->is_iopll())
        text = "Auto (Low)";
    else
        text = "Auto";
}

void RPT_COLLECTOR_UTIL::get_pll_bandwidth_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // The kinds are filtered before the option is looked up, so an option set on another kind of
    // atom is never shown.
    if (!atom->is_fractional_pll() && !atom->is_cmu_pll() && !atom->is_lc_pll() &&
        !atom->is_iopll() && !atom->is_cmu_fpll())
    {
        text = NOT_APPLICABLE;
        return;
    }
    // The preset matters because the result of the lookup is ignored: an instance without the
    // option is treated as automatic.
    ACF_ENUM_VALUE_ENUM bandwidth = BANDWIDTH_AUTO;
    instance_enum_option(atom, PLL_BANDWIDTH_OPTION, bandwidth);
    switch (bandwidth)
    {
    case BANDWIDTH_AUTO:
        // Automatic is the one choice whose text depends on the kind of PLL.
        get_default_bandwidth_setting(atom, text);
        break;
    case BANDWIDTH_HIGH:
        text = "High";
        break;
    case BANDWIDTH_LOW:
        text = "Low";
        break;
    case BANDWIDTH_MEDIUM:
        text = "Medium";
        break;
    // An option value outside the four known ones is not guessed at.
    default:
        text = NOT_APPLICABLE;
        break;
    }
}

void RPT_COLLECTOR_UTIL::get_pll_bandwidth_range_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text)
{
    // Written first because the function has several early returns that all rely on it.
    text = NOT_APPLICABLE;
    // Stands for "not given". It stays -1 for a CMU or LC PLL, which never ask for a divider, and
    // is passed to the range lookup like that.
    int m_divider = -1;
    int mode = 0;
    int pll_kind = 0;
    int bandwidth_type = 0;

    // The fractional M divider, when the utilities give one; without it the
    // divider stays "not given".
    auto take_m_divider = [&]
    {
        // A separate local, so a failed query can't disturb the -1 in m_divider.
        int m = 0;
        if (CUT_FFPLL_INFO::get_fractional_pll_m_divider(atom, &m))
            m_divider = m;
    };

    // These kinds take the bandwidth from the instance's option and leave mode at 0; the IOPLL and
    // CMU fPLL below take it from an attribute and set mode to 3.
    if (atom->is_cmu_pll() || atom->is_lc_pll() || atom->is_fractional_pll())
    {
        if (atom->is_cmu_pll())
            pll_kind = 1;
        else if (atom->is_lc_pll())
            pll_kind = 7;
        else
        {
            // Only the fractional PLL of this group passes on an M divider.
            pll_kind = 0;
            take_m_divider();
        }
        ACF_ENUM_VALUE_ENUM bandwidth = BANDWIDTH_AUTO;
        instance_enum_option(atom, PLL_BANDWIDTH_OPTION, bandwidth);
        // Translates option values to the numbers the range lookup takes: 33 to 0, 62 to 1, 87 to
        // 2 and 61 to 3. An unknown value returns with "N/A".
        switch (bandwidth)
        {
        case BANDWIDTH_AUTO:
            bandwidth_type = 0;
            break;
        case BANDWIDTH_LOW:
            bandwidth_type = 1;
            break;
        case BANDWIDTH_MEDIUM:
            bandwidth_type = 2;
            break;
        case BANDWIDTH_HIGH:
            bandwidth_type = 3;
            break;
        default:
            return;
        }
    }
    else if (atom->is_iopll() || atom->is_cmu_fpll())
    {
        // The CMU fPLL shares kind 0 with the fractional PLL, and only the mode set below tells
        // the two apart in the lookup.
        pll_kind = atom->is_iopll() ? 6 : 0;
        take_m_divider();
        mode = 3;
        ZTL_ENUM_TYPE<CDB_PLL_BANDWIDTH_SELECT_ENUM> pll_bw_type;
        RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_BANDWIDTH_SELECT,
                                                          &pll_bw_type));
        const int value = pll_bw_type.get_int_value();
        // Accepts the same 0 to 3 that the option switch yields. A value outside it returns before
        // the lookup can see it.
        if (value < 0 || value > 3)
            return;
        // Used as it is, with no translation, unlike the option values above.
        bandwidth_type = value;
    }
    else
    {
        return;
    }

    // A range the PLL library does not know keeps "N/A" rather than showing
    // an unfilled record.
    PLL_FREQ_RANGE range;
    if (!pll_get_freq_range_for_bandwidth_type(bandwidth_type, pll_kind, m_divider, mode, &range))
        return;
    static const char *const UNIT_TEXTS[] = {"Hz", "KHz", "MHz", "GHz"};
    // The bounds are checked before the table is indexed. Unit 2 gives "MHz", while 4 or -1 gives
    // "Unknown" and the numbers are still shown.
    const char *unit = range.unit >= 0 && range.unit <= 3 ? UNIT_TEXTS[range.unit] : "Unknown";
    text = std::to_string(range.low) + " to " + std::to_string(range.high) + " " + unit;
}

void RPT_COLLECTOR_UTIL::get_pll_operation_mode_setting(const CDB_ATOM_NODE *atom,
                                                        std::string &text)
{
    if (atom->is_fractional_pll())
    {
        // The preset makes an instance without the option show "Normal".
        ACF_ENUM_VALUE_ENUM mode = 70;
        instance_enum_option(atom, FPLL_OPERATION_MODE_OPTION, mode);
        switch (mode)
        {
        case 70:
            text = "Normal";
            break;
        case 113:
            text = "Direct";
            break;
        case 114:
            text = "LVDS";
            break;
        case 115:
            text = "Source Synchronous";
            break;
        case 116:
            text = "External Feedback";
            break;
        case 117:
            text = "Zero Delay Buffer";
            break;
        // A value other than 70 or 113 to 117 gives "N/A".
        default:
            text = NOT_APPLICABLE;
            break;
        }
    }
    else if (atom->is_iopll() || atom->is_cmu_fpll())
    {
        // These kinds show the user text of the enumeration itself, so the wording isn't fixed
        // here as it is for the fractional PLL.
        text = read_enum_text<CDB_PLL_COMPENSATION_MODE_ENUM>(atom, CGA_ENUM_PLL_COMPENSATION_MODE,
                                                              "compensation_mode");
    }
    else
    {
        text = NOT_APPLICABLE;
    }
}

void RPT_COLLECTOR_UTIL::get_port_source_name_setting(const CDB_ATOM_NODE *atom, std::string &text,
                                                      DB_INPUT_PORT_TYPE port, uint16_t index)
{
    text = NOT_APPLICABLE;
    RPT_ASSERT(atom != NULL);
    // Serves the same three kinds as the clock input tables; other atoms keep "N/A".
    if (!atom->is_pll_refclk_select() && !atom->is_iopll() && !atom->is_cmu_fpll_refclk_select())
        return;
    // The port is checked before it is followed, so an atom without it also keeps "N/A".
    if (!atom->has_input_port(port))
        return;
    const CDB_ATOM_NODE *source_atom =
        CUT_ATOM_UTIL::get_atom_via_atom_iterm(atom, port, index, false, nullptr);
    // There may be no source atom, or it may have no name. In both cases the "N/A" set at the top
    // stays.
    const HDB_INSTANCE_NAME *name = source_atom ? source_atom->get_instance_name() : nullptr;
    if (name)
        text = name->get_short_hpath();
}

void RPT_COLLECTOR_UTIL::get_pll_feedback_clock_type_setting(const CDB_ATOM_NODE *atom,
                                                             std::string &text)
{
    text = NOT_APPLICABLE;
    RPT_ASSERT(atom != NULL);
    if (!atom->is_fractional_pll())
        return;
    ZTL_ENUM_TYPE<CDB_PLL_MIMIC_FBCLK_ENUM> fbclk_type;
    RPT_ASSERT(
        cga_current_interface()->get_enum_data(atom, CGA_ENUM_MIMIC_FBCLK_TYPE, &fbclk_type));
    // The number is used for grouping only; the typed value is still needed for the text of values
    // outside both groups.
    const int value = fbclk_type.get_int_value();
    // Several values fold into one text: 0 to 2 are global and 3 to 5 regional, so 4 shows
    // "Regional Clock". Anything else shows its own enumeration text.
    if (value >= 0 && value <= 2)
        text = "Global Clock";
    else if (value >= 3 && value <= 5)
        text = "Regional Clock";
    else
        text = astr_get_user_string(fbclk_type.get_value());
}

void RPT_COLLECTOR_UTIL::get_pll_clkin_0_source_setting(const CDB_ATOM_NODE *atom,
                                                        std::string &text)
{
    // The second argument only names the receiving variable in the error text of a failed read.
    show_clkin_source(CLKIN_0_SOURCES, "clkin_0_src", atom, text);
}

void RPT_COLLECTOR_UTIL::get_pll_clkin_1_source_setting(const CDB_ATOM_NODE *atom,
                                                        std::string &text)
{
    show_clkin_source(CLKIN_1_SOURCES, "clkin_1_src", atom, text);
}

void RPT_COLLECTOR_UTIL::get_reference_clock_sourced_by_setting(const CDB_ATOM_NODE *atom,
                                                                std::string &text)
{
    const char *const RX_DATA_PIN = "RX Data Pin";
    // The starting answer, replaced only when one of the branches finds evidence of the other
    // source. A kind not tested below keeps it.
    text = "Dedicated Pin";
    std::string local;
    if (atom->is_fractional_pll())
    {
        // The fractional PLL is judged by the select atom upstream of it; without one the starting
        // answer stands.
        const CDB_ATOM_NODE *refclk = find_upstream_refclk_atom(atom);
        if (!refclk)
            return;
        get_port_source_name_setting(refclk, local, 7002, 0);
        // What the name is doesn't matter, only that one was found. "N/A" means the port is absent
        // or has no named source.
        if (local != NOT_APPLICABLE)
            text = RX_DATA_PIN;
    }
    else if (atom->is_cmu_pll())
    {
        // For a CMU PLL the text comes from its CDR atom, so that atom must exist and be a refclk
        // select before it is asked.
        const CDB_ATOM_NODE *cdr = get_cmu_pll_cdr_atom(atom);
        if (!cdr || !cdr->is_cdr_refclk_select())
            return;
        get_reference_clock_select_setting(cdr, local);
        // Looks for the longer "rx_iqclk", so a text that has only "iqclk" keeps "Dedicated Pin"
        // for a CMU PLL.
        if (local.find("rx_iqclk") != std::string::npos)
            text = RX_DATA_PIN;
    }
    else if (atom->is_lc_pll())
    {
        get_reference_clock_select_setting(atom, local);
        // The LC PLL is asked directly, and the shorter search text is the wider test: it also
        // matches every text containing "rx_iqclk". The two searches are therefore not
        // interchangeable.
        if (local.find("iqclk") != std::string::npos)
            text = RX_DATA_PIN;
    }
}
