// PMA and transceiver PLL setting texts. One table lists every member with
// atoms of the kinds it serves and the exact texts they show, what a served
// atom without the attribute gives (the query's internal error or "N/A"),
// and what an atom of no served kind gives.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "host/big_time.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "settingtext/rpt_collector_util.h"

namespace
{
// Plain function pointer, so it can only hold static members of RPT_COLLECTOR_UTIL. Every setting
// in the table shares this shape: it reads an atom, which may be null, and leaves its result in
// the caller's string.
typedef void (*SETTING_TEXT)(const CDB_ATOM_NODE *atom, std::string &text);

// Id of the single atom each design here contains. The helpers and tests all address that atom by
// this constant, so a test that needs different contents builds a new design or changes the atom's
// kinds instead of using a second id.
constexpr uint32_t ATOM = 1;

// One served atom: its kind, the attribute it holds and the text shown.
// For an enumeration, text_domain is where the test puts the value's text
// (the enumeration type, or "cga_enum.<attribute>" for an attribute-id text).
struct SERVED
{
    // Kind name as the design builder takes it. The test for unserved kinds also collects these
    // names to know which kinds to leave off its atom.
    const char *kind;
    // Selects how give_attribute stores the value: HOST_ATTR_TIME takes the BIG_TIME route, the
    // others store the raw number under this kind.
    HOST_ATTR_KIND_ENUM attribute_kind;
    int attribute;
    // One wide signed field carries every form: 1 or 0 for a boolean, a count, a signed counter
    // such as -1, the number of an enumeration value, or a time's amount in its unit.
    int64_t value;
    int unit; // times only: the BIG_TIME unit of the value
    // Null for rows that are not enumerations, which is how give_attribute knows that there are no
    // texts to register.
    const char *text_domain;
    const char *expected;
};

// A served atom without the attribute: the text "N/A", or the internal
// error's condition.
struct FAILED
{
    const char *kind;
    // Decides what expected is compared with. When true it is the text of the raised error; when
    // false no error may be raised and it is the text left in the caller's string.
    bool internal_error;
    const char *expected;
};

// Filled by position in the table, so the field order is part of the contract: MEMBER_OF supplies
// the first two fields, and the braces after it follow the order below.
struct MEMBER
{
    // Used only in the failure trace, where it tells which row of the table a failed check belongs
    // to.
    const char *name;
    SETTING_TEXT member;
    // Serves two tests. Each row is checked by itself for its text, and together the rows tell the
    // unserved-kind test which kinds to leave out and which attributes to supply. A served kind
    // with no row here would therefore be put on the unserved atom and make that test fail.
    std::vector<SERVED> served;
    // May name fewer kinds than served does. The auto-negotiation member, for example, has rows
    // for three served kinds but a failure row only for TX_CGB.
    std::vector<FAILED> failed;
    // An atom of no served kind: "N/A", or the internal error's condition.
    bool unserved_internal_error;
    const char *unserved;
};

// Expands to two initializers, the member's name as a string and its address, so the name in a
// trace cannot drift from the function called. It fits only at the start of a MEMBER initializer.
#define MEMBER_OF(member) #member, &RPT_COLLECTOR_UTIL::member

const char *const RX_DESER = "hssi_pma_rx_deser";
const char *const TX_SER = "hssi_pma_tx_ser";
const char *const TX_CGB = "hssi_pma_tx_cgb";
const char *const RX_BUF = "hssi_pma_rx_buf";
const char *const TX_BUF = "hssi_pma_tx_buf";
const char *const CMU_PLL = "cmu_pll";
const char *const LC_PLL = "lc_pll";
const char *const CDR_PLL = "cdr_pll";
const char *const CDR_REFCLK_SELECT = "cdr_refclk_select";
const char *const FPLL = "fractional_pll";
const char *const OUTPUT_COUNTER = "pll_output_counter";
const char *const IOPLL = "iopll";
const char *const CMU_FPLL = "cmu_fpll";
// Pool from which the unserved-kind test fills its atom, and the list of kinds cleared between the
// cases of the two-kinds test. The last four names belong to no served row, so they are on the
// unserved atom for every member. A kind that is absent here is neither tried as unserved nor
// cleared.
const char *const ALL_KINDS[] = {RX_DESER,
                                 TX_SER,
                                 TX_CGB,
                                 RX_BUF,
                                 TX_BUF,
                                 CMU_PLL,
                                 LC_PLL,
                                 CDR_PLL,
                                 CDR_REFCLK_SELECT,
                                 FPLL,
                                 OUTPUT_COUNTER,
                                 IOPLL,
                                 CMU_FPLL,
                                 "hssi_rx_pma",
                                 "hssi_tx_pma",
                                 "pll_refclk_select",
                                 "cmu_fpll_refclk_select"};

// Readable values for the internal_error and unserved_internal_error flags, so that a table row
// says which outcome it expects instead of a bare true or false.
const bool RAISES = true;
const bool NOT_APPLICABLE = false;

// Served atoms of the common forms.
SERVED boolean(const char *kind, int attribute, bool value, const char *expected)
{
    // The unit is 0 and the text domain null because neither applies to a boolean; the flag is
    // stored as 1 or 0.
    return SERVED{kind, HOST_ATTR_BOOL, attribute, value ? 1 : 0, 0, nullptr, expected};
}
// Takes the attribute kind as a parameter because the table has both unsigned numbers, such as the
// PMA mode, and signed ones, such as the M counter, whose CDR PLL row expects -1 to show as "-1".
SERVED number(const char *kind, HOST_ATTR_KIND_ENUM attribute_kind, int attribute, int64_t value,
              const char *expected)
{
    return SERVED{kind, attribute_kind, attribute, value, 0, nullptr, expected};
}
// The expected text does double duty: give_attribute registers it for the value in text_domain,
// and the test then looks for the same text in the member's result.
SERVED enumeration(const char *kind, int attribute, int64_t value, const char *text_domain,
                   const char *expected)
{
    return SERVED{kind, HOST_ATTR_ENUM, attribute, value, 0, text_domain, expected};
}
// Keeps the amount and its unit apart, so a row can state the unit the attribute is held in. That
// matters where the unit shapes the text: 1 in TU_GHZ is expected as "1.000000000 GHz", while
// 50000000 in TU_HZ is expected as "50000000 Hz".
SERVED time_value(const char *kind, int attribute, int64_t number_in_unit, int unit,
                  const char *expected)
{
    return SERVED{kind, HOST_ATTR_TIME, attribute, number_in_unit, unit, nullptr, expected};
}

// Builds the whole table anew on each call. The rows point to string literals and static
// functions, so copies of the vector stay valid for as long as the program runs.
std::vector<MEMBER> members()
{
    // Worked numbers for the time rows: a CDR PLL output clock of 1562500 KHz is 1562.5 MHz, and
    // twice that is "3125.00 Mbps"; 3 Gbps on a TX CGB is "3000.00 Mbps". Reference clocks are not
    // converted: KHz is shown with three decimals, MHz with six, GHz with nine, Hz and ps with
    // none. The VCCELA row uses value 2, which the part's hard-coded voltage does not alter, so
    // the row needs no voltage set up.
    return {
        // ---- RX deserializer, TX serializer, TX CGB
        {MEMBER_OF(get_rx_data_source_setting),
         {boolean(RX_DESER, CGA_BOOL_PMA_DIRECT, true, "PMA"),
          boolean(RX_DESER, CGA_BOOL_PMA_DIRECT, false, "PCS")},
         {{RX_DESER, RAISES,
           "cga_current_interface()->get_bool_data(atom, CGA_BOOL_PMA_DIRECT, &bool_value)"}},
         RAISES,
         "atom->is_hssi_pma_rx_deser()"},
        {MEMBER_OF(get_pma_mode_setting),
         {number(RX_DESER, HOST_ATTR_UINT, CGA_UINT_MODE, 4, "4"),
          number(TX_SER, HOST_ATTR_UINT, CGA_UINT_MODE, 20, "20"),
          number(TX_CGB, HOST_ATTR_UINT, CGA_UINT_MODE, 0, "0")},
         {{RX_DESER, RAISES,
           "cga_current_interface()->get_uint_data(atom, CGA_UINT_MODE, &uint_value)"},
          {TX_SER, RAISES,
           "cga_current_interface()->get_uint_data(atom, CGA_UINT_MODE, &uint_value)"},
          {TX_CGB, RAISES,
           "cga_current_interface()->get_uint_data(atom, CGA_UINT_MODE, &uint_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_auto_negotiation_setting),
         {boolean(RX_DESER, CGA_BOOL_AUTO_NEGOTIATION, true, "On"),
          boolean(TX_SER, CGA_BOOL_AUTO_NEGOTIATION, false, "Off"),
          boolean(TX_CGB, CGA_BOOL_AUTO_NEGOTIATION, true, "On")},
         {{TX_CGB, RAISES,
           "cga_current_interface()->get_bool_data(atom, CGA_BOOL_AUTO_NEGOTIATION, &bool_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_bit_slip_enable_setting),
         {boolean(RX_DESER, CGA_BOOL_DESER_BIT_SLIP_ENABLE, true, "True"),
          boolean(RX_DESER, CGA_BOOL_DESER_BIT_SLIP_ENABLE, false, "False")},
         {{RX_DESER, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},

        // ---- RX buffer
        {MEMBER_OF(get_rx_buf_dc_gain_setting),
         {number(RX_BUF, HOST_ATTR_UINT, CGA_UINT_RX_BUF_DC_GAIN, 3, "3")},
         {{RX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_rx_buf_ac_gain_setting),
         {number(RX_BUF, HOST_ATTR_UINT, CGA_UINT_RX_BUF_AC_GAIN, 12, "12")},
         {{RX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_termination_setting),
         {enumeration(RX_BUF, CGA_ENUM_PM_RX_SD_TERM_SEL, 2, "cga_enum.4977", "R_100"),
          enumeration(TX_BUF, CGA_ENUM_PM_TX_TERM_SEL, 1, "cga_enum.4990", "R_85")},
         {{RX_BUF, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PM_RX_SD_TERM_SEL, &enum_value)"},
          {TX_BUF, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PM_TX_TERM_SEL, &enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_rx_buf_eq_bandwidth_setting),
         {enumeration(RX_BUF, CGA_ENUM_RX_BUF_EQ_BW_SEL, 3, "cga_enum.12470", "eq_bw_3")},
         {{RX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_rx_buf_serial_loopback_setting),
         {enumeration(RX_BUF, CGA_ENUM_RX_BUF_SERIAL_LOOPBACK, 1, "cga_enum.12473",
                      "lpbk_enabled")},
         {{RX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_rx_buf_vccela_voltage_setting),
         {enumeration(RX_BUF, CGA_ENUM_RX_BUF_VCCELA_VOLTAGE, 2, "cga_enum.12474", "vccela 1.0V")},
         {{RX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},

        // ---- TX serializer and TX buffer
        {MEMBER_OF(get_tx_data_source_setting),
         {boolean(TX_SER, CGA_BOOL_PMA_DIRECT, true, "Core"),
          boolean(TX_SER, CGA_BOOL_PMA_DIRECT, false, "PCS")},
         {{TX_SER, RAISES,
           "cga_current_interface()->get_bool_data(atom, CGA_BOOL_PMA_DIRECT, &bool_value)"}},
         RAISES,
         "atom->is_hssi_pma_tx_ser()"},
        {MEMBER_OF(get_tx_buf_pre_tap_setting),
         {number(TX_BUF, HOST_ATTR_UINT, CGA_UINT_TX_BUF_PRE_TAP, 7, "7")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_tx_buf_vod_main_tap_setting),
         {number(TX_BUF, HOST_ATTR_UINT, CGA_UINT_TX_BUF_VOD_MAIN_TAP, 50, "50")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_tx_buf_first_post_tap_setting),
         {number(TX_BUF, HOST_ATTR_UINT, CGA_UINT_TX_BUF_FIRST_POST_TAP, 9, "9")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_tx_buf_second_post_tap_setting),
         {number(TX_BUF, HOST_ATTR_UINT, CGA_UINT_TX_BUF_SECOND_POST_TAP, 2, "2")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_tx_buf_slew_rate_setting),
         {number(TX_BUF, HOST_ATTR_UINT, CGA_UINT_TX_BUF_SLEW_RATE, 5, "5")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_tx_buf_rx_det_setting),
         {number(TX_BUF, HOST_ATTR_UINT, CGA_UINT_TX_BUF_RX_DET, 1, "1")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_tx_buf_rx_det_output_setting),
         {enumeration(TX_BUF, CGA_ENUM_TX_BUF_RX_DET_OUTPUT, 1, "cga_enum.8502",
                      "rx_det_pcie_out")},
         {{TX_BUF, NOT_APPLICABLE, "N/A"}},
         NOT_APPLICABLE,
         "N/A"},

        // ---- TX CGB
        {MEMBER_OF(get_x1_clock_source_setting),
         {enumeration(TX_CGB, CGA_ENUM_X1_CLOCK_SOURCE_SEL, 3,
                      "CDB_CORVANEV_CGB_X1_CLOCK_SOURCE_SEL_ENUM", "x1 ch1 lcpll")},
         {{TX_CGB, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_X1_CLOCK_SOURCE_SEL, "
           "&enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_x1_div_m_setting),
         {number(TX_CGB, HOST_ATTR_UINT, CGA_UINT_X1_DIV_M_SEL, 8, "8")},
         {{TX_CGB, RAISES,
           "cga_current_interface()->get_uint_data(atom, CGA_UINT_X1_DIV_M_SEL, &uint_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_xn_clock_source_setting),
         {enumeration(TX_CGB, CGA_ENUM_XN_CLOCK_SOURCE_SEL, 2, "CDB_XN_CLOCK_SOURCE_SEL_ENUM",
                      "xn up")},
         {{TX_CGB, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_XN_CLOCK_SOURCE_SEL, "
           "&enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        // A TX CGB shows its data rate in Mbps at precision 2; a CMU or CDR PLL
        // twice its output clock frequency counted in MHz, with the Mbps unit.
        {MEMBER_OF(get_data_rate_setting),
         {time_value(TX_CGB, CGA_TIME_DATA_RATE, 3, BIG_TIME::TU_GBPS, "3000.00 Mbps"),
          time_value(CMU_PLL, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, 2500, BIG_TIME::TU_MHZ,
                     "5000.00 Mbps"),
          time_value(CDR_PLL, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, 1562500, BIG_TIME::TU_KHZ,
                     "3125.00 Mbps")},
         {{TX_CGB, RAISES,
           "cga_current_interface()->get_time_data(atom, CGA_TIME_DATA_RATE, &data_rate)"},
          {CMU_PLL, RAISES,
           "cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "
           "&output_clock_frequency)"},
          {CDR_PLL, RAISES,
           "cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, "
           "&output_clock_frequency)"}},
         NOT_APPLICABLE,
         "N/A"},

        // ---- transceiver PLLs
        // The reference clock frequency in its own unit at that unit's largest precision.
        {MEMBER_OF(get_reference_clock_frequency_setting),
         {time_value(CMU_PLL, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 125, BIG_TIME::TU_MHZ,
                     "125.000000 MHz"),
          time_value(LC_PLL, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 644531, BIG_TIME::TU_KHZ,
                     "644531.000 KHz"),
          time_value(FPLL, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 100, BIG_TIME::TU_MHZ,
                     "100.000000 MHz"),
          time_value(OUTPUT_COUNTER, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 50000000, BIG_TIME::TU_HZ,
                     "50000000 Hz"),
          time_value(CDR_PLL, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 156, BIG_TIME::TU_MHZ,
                     "156.000000 MHz"),
          time_value(IOPLL, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 1, BIG_TIME::TU_GHZ,
                     "1.000000000 GHz"),
          time_value(CMU_FPLL, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 8000, BIG_TIME::TU_PS,
                     "8000 ps")},
         {{IOPLL, RAISES,
           "cga_current_interface()->get_time_data(atom, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, "
           "&reference_clock_frequency)"},
          {CMU_PLL, RAISES,
           "cga_current_interface()->get_time_data(atom, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, "
           "&reference_clock_frequency)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_m_counter_setting),
         {number(CMU_PLL, HOST_ATTR_INT, CGA_INT_M_COUNTER, 25, "25"),
          number(LC_PLL, HOST_ATTR_INT, CGA_INT_M_COUNTER, 40, "40"),
          number(CDR_PLL, HOST_ATTR_INT, CGA_INT_M_COUNTER, -1, "-1")},
         {{LC_PLL, RAISES,
           "cga_current_interface()->get_int_data(atom, CGA_INT_M_COUNTER, &int_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_pcie_freq_control_setting),
         {enumeration(CMU_PLL, CGA_ENUM_PCIE_FREQ_CONTROL, 1, "CDB_PCIE_FREQ_CONTROL_ENUM",
                      "pcie_100mhz")},
         {{CMU_PLL, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PCIE_FREQ_CONTROL, "
           "&enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_pd_l_counter_setting),
         {number(CMU_PLL, HOST_ATTR_INT, CGA_INT_PD_L_COUNTER, 2, "2"),
          number(CDR_PLL, HOST_ATTR_INT, CGA_INT_PD_L_COUNTER, 4, "4")},
         {{CDR_PLL, RAISES,
           "cga_current_interface()->get_int_data(atom, CGA_INT_PD_L_COUNTER, &int_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_pfd_l_counter_setting),
         {number(CMU_PLL, HOST_ATTR_INT, CGA_INT_PFD_L_COUNTER, 8, "8"),
          number(CDR_PLL, HOST_ATTR_INT, CGA_INT_PFD_L_COUNTER, 1, "1")},
         {{CMU_PLL, RAISES,
           "cga_current_interface()->get_int_data(atom, CGA_INT_PFD_L_COUNTER, &int_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_pfd_feedback_source_setting),
         {enumeration(CMU_PLL, CGA_ENUM_FB_SEL, 2, "CDB_CDR_PLL_FB_SEL_ENUM", "iqtxrxclk_fb")},
         {{CMU_PLL, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_FB_SEL, &enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_reference_clock_divider_setting),
         {number(CMU_PLL, HOST_ATTR_INT, CGA_INT_REF_CLK_DIV, 1, "1"),
          number(LC_PLL, HOST_ATTR_INT, CGA_INT_REF_CLK_DIV, 2, "2"),
          number(CDR_PLL, HOST_ATTR_INT, CGA_INT_REF_CLK_DIV, 4, "4")},
         {{CMU_PLL, RAISES,
           "cga_current_interface()->get_int_data(atom, CGA_INT_REF_CLK_DIV, &int_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_l_counter_setting),
         {number(LC_PLL, HOST_ATTR_INT, CGA_INT_L_COUNTER, 16, "16")},
         {{LC_PLL, RAISES,
           "cga_current_interface()->get_int_data(atom, CGA_INT_L_COUNTER, &int_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_lc_vco_select_setting),
         {enumeration(LC_PLL, CGA_ENUM_LCVCO_SEL, 1, "CDB_LCVCO_SEL_ENUM", "high_freq_vco")},
         {{LC_PLL, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_LCVCO_SEL, &enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
        {MEMBER_OF(get_reference_clock_select_setting),
         {enumeration(LC_PLL, CGA_ENUM_REFCLK_SEL, 4, "CDB_REFCLK_SEL_ENUM", "iqclk_sel_2"),
          enumeration(CDR_REFCLK_SELECT, CGA_ENUM_CDR_REFCLK_SELECT, 6,
                      "CDB_CDR_REFCLK_SELECT_ENUM", "rx_iqclk_sel")},
         {{LC_PLL, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_REFCLK_SEL, &enum_value)"},
          {CDR_REFCLK_SELECT, RAISES,
           "cga_current_interface()->get_enum_data(atom, CGA_ENUM_CDR_REFCLK_SELECT, "
           "&enum_value)"}},
         NOT_APPLICABLE,
         "N/A"},
    };
}

#undef MEMBER_OF

// Gives the atom the served atom's attribute, and for an enumeration the
// value's text in the expected domain; the value's texts in the other
// domain (attribute-id texts against enumeration types) differ, so a member
// reading the wrong one shows a wrong text.
void give_attribute(DESIGN_BUILDER &design, const SERVED &served)
{
    // Times are handled first because they are stored as a BIG_TIME made from amount and unit, not
    // as a raw number, and they have no enumeration text to register.
    if (served.attribute_kind == HOST_ATTR_TIME)
    {
        design.time_attribute(ATOM, served.attribute, BIG_TIME(served.value, served.unit));
        return;
    }
    design.attribute(ATOM, served.attribute_kind, served.attribute, served.value);
    // Only enumeration rows carry a text domain; booleans and numbers are complete once the
    // attribute is stored.
    if (served.text_domain == nullptr)
        return;
    // The cast loses nothing for the table's enumeration values, which are all single digits.
    const int value = static_cast<int>(served.value);
    // Builds the attribute-id domain from the attribute's number. The termination row for RX_BUF
    // spells its domain as "cga_enum.4977", so the two strings match when that attribute's number
    // is 4977. The PCIe row names an enumeration type instead, so there they differ.
    const std::string attribute_domain = "cga_enum." + std::to_string(served.attribute);
    design.enum_text(served.text_domain, value, served.expected);
    // The comparison goes through std::string, so it compares characters and not pointers.
    // Whichever domain the row did not name receives the misleading text: the attribute-id domain
    // for a row that names a type, the value type's domain for a row that names an attribute id.
    if (attribute_domain != served.text_domain)
        design.enum_text(attribute_domain, value, "text of the attribute id");
    else
        design.enum_text(cga_enum_value_type(served.attribute), value, "text of the value type");
}

// Runs a member on a string that already holds something. Comparing the whole result then also
// shows whether the member replaced the earlier contents or merely added to them.
std::string call(SETTING_TEXT member, const CDB_ATOM_NODE &atom, const std::string &before)
{
    std::string text = before;
    member(&atom, text);
    return text;
}
} // namespace

// Each served row gets a design of its own. Rows of one member often set the same attribute to
// different values, such as CGA_BOOL_PMA_DIRECT true and then false, and a shared atom would mix
// them.
TEST(PmaSettingTexts, AServedAtomShowsItsAttributeInTheMemberTextForm)
{
    for (const MEMBER &member : members())
        for (const SERVED &served : member.served)
        {
            // The checks do not stop the loop on a failure, so the trace has to identify the row
            // by member, kind and expected text. Starting from a std::string makes the following +
            // operators join text.
            SCOPED_TRACE(std::string(member.name) + " / " + served.kind + " -> " + served.expected);
            DESIGN_BUILDER design;
            // The atom has to exist before give_attribute, which finds it by its id.
            design.atom(ATOM, 0, {served.kind});
            give_attribute(design, served);
            // The starting text "before" must be gone: a PMA mode of 4 has to give exactly "4",
            // and "before4" would fail.
            EXPECT_EQ(call(member.member, design.find_atom(ATOM), "before"), served.expected);
        }
}

// The atom has a served kind but no attributes, so the member enters its branch and the query
// finds nothing. Each row then expects one of two outcomes, an internal error with an exact
// condition text or a quiet "N/A".
TEST(PmaSettingTexts, AServedAtomWithoutTheAttributeGivesTheMemberFailureRule)
{
    for (const MEMBER &member : members())
        for (const FAILED &failed : member.failed)
        {
            SCOPED_TRACE(std::string(member.name) + " / " + failed.kind);
            DESIGN_BUILDER design;
            design.atom(ATOM, 0, {failed.kind});
            // A non-empty start makes the "N/A" rows meaningful, since a member that returned
            // without writing would leave "before" behind.
            std::string text = "before";
            // Runs the member and hands back the condition text of the internal error it raised,
            // or an empty string when it raised none.
            const std::string error =
                internal_error_text([&] { member.member(&design.find_atom(ATOM), text); });
            if (failed.internal_error)
            {
                // Only the condition is compared here; what the caller's string holds after an
                // error is left open.
                EXPECT_EQ(error, failed.expected);
            }
            else
            {
                // Checked ahead of the text, so that an unexpected internal error is reported with
                // its condition and not just as a wrong string.
                EXPECT_EQ(error, "");
                EXPECT_EQ(text, failed.expected);
            }
        }
}

// An atom of every kind but the served ones, holding every attribute the
// member reads.
TEST(PmaSettingTexts, AnAtomOfNoServedKindGetsNotApplicableOrTheKindAssertion)
{
    // One atom per member carries all the unserved kinds at once, since an atom can hold several
    // kinds together. For the termination member that means 15 of the 17 listed kinds, all but
    // RX_BUF and TX_BUF.
    for (const MEMBER &member : members())
    {
        SCOPED_TRACE(member.name);
        // Holds std::string and not const char *, so the lookup below compares the names
        // themselves and not their addresses. Kinds that appear in several served rows collapse
        // into one entry.
        std::set<std::string> served_kinds;
        for (const SERVED &served : member.served)
            served_kinds.insert(served.kind);
        DESIGN_BUILDER design;
        // Created without a kind; the loop below adds just those the member does not serve.
        design.atom(ATOM, 0);
        for (const char *kind : ALL_KINDS)
            if (!served_kinds.count(kind))
                design.kind(ATOM, kind);
        // Supplying the attributes proves that the outcome comes from the atom's kind and not from
        // a failed query. Rows that share an attribute write it more than once, and which value
        // remains does not matter because no branch should read it.
        for (const SERVED &served : member.served)
            give_attribute(design, served);

        std::string text = "before";
        const std::string error =
            internal_error_text([&] { member.member(&design.find_atom(ATOM), text); });
        if (member.unserved_internal_error)
        {
            // Reached by the RX and TX data source members, which assert the atom's kind instead
            // of answering "N/A".
            EXPECT_EQ(error, member.unserved);
        }
        else
        {
            EXPECT_EQ(error, "");
            EXPECT_EQ(text, member.unserved);
        }
    }
}

// A missing atom is taken as an atom of no served kind: the same "N/A" or
// kind assertion, never a crash.
TEST(PmaSettingTexts, AMissingAtomIsAnAtomOfNoServedKind)
{
    // No atom is ever added and nothing is set per member, so one design can stand for the whole
    // loop.
    DESIGN_BUILDER design;
    for (const MEMBER &member : members())
    {
        SCOPED_TRACE(member.name);
        std::string text = "before";
        // Passes a null pointer directly, so a member must get through its kind tests without
        // reading the atom.
        const std::string error = internal_error_text([&] { member.member(nullptr, text); });
        if (member.unserved_internal_error)
        {
            EXPECT_EQ(error, member.unserved);
        }
        else
        {
            EXPECT_EQ(error, "");
            EXPECT_EQ(text, member.unserved);
        }
    }
}

// The kinds are tested in the member's order; the first that holds reads
// its own attribute.
TEST(PmaSettingTexts, AnAtomOfTwoServedKindsTakesTheEarlierBranch)
{
    // Lists two served kinds for the atom to hold at once, the one the member tests first written
    // first, and the text that only that first branch can give.
    struct CASE
    {
        SETTING_TEXT member;
        std::vector<const char *> kinds;
        const char *expected;
    };
    DESIGN_BUILDER design;
    // A single atom holds the attributes of both branches for all the cases, so neither branch
    // could fail for want of data and only the order of the kind tests decides the result.
    design.atom(ATOM, 0);
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_PM_RX_SD_TERM_SEL, 1);
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_PM_TX_TERM_SEL, 1);
    // Both termination attributes have value 1, so the texts must differ by domain to show which
    // attribute was read. The reference clock selects below are set up in the same way.
    design.enum_text("cga_enum.4977", 1, "rx termination");
    design.enum_text("cga_enum.4990", 1, "tx termination");
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_REFCLK_SEL, 1);
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_CDR_REFCLK_SELECT, 1);
    design.enum_text("CDB_REFCLK_SEL_ENUM", 1, "lc refclk");
    design.enum_text("CDB_CDR_REFCLK_SELECT_ENUM", 1, "cdr refclk");
    // The two times also lead to different texts: the TX CGB branch shows 1250.00 Mbps, while the
    // PLL branch would double 100 MHz to 200.00 Mbps.
    design.time_attribute(ATOM, CGA_TIME_DATA_RATE, BIG_TIME(1250, BIG_TIME::TU_MBPS));
    design.time_attribute(ATOM, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, BIG_TIME(100, BIG_TIME::TU_MHZ));
    const CASE cases[] = {
        {&RPT_COLLECTOR_UTIL::get_termination_setting, {RX_BUF, TX_BUF}, "rx termination"},
        {&RPT_COLLECTOR_UTIL::get_reference_clock_select_setting,
         {LC_PLL, CDR_REFCLK_SELECT},
         "lc refclk"},
        {&RPT_COLLECTOR_UTIL::get_data_rate_setting, {TX_CGB, CMU_PLL}, "1250.00 Mbps"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        // Clears the kinds left by the previous case, because the atom is shared and each case
        // must hold exactly its own two.
        for (const char *kind : ALL_KINDS)
            design.find_atom(ATOM).set_kind(
                static_cast<CDB_ATOM_KIND_ENUM>(cdb_atom_kind_by_name(kind)), false);
        for (const char *kind : c.kinds)
            design.kind(ATOM, kind);
        EXPECT_EQ(call(c.member, design.find_atom(ATOM), ""), c.expected);
    }
}

// Value 1 reads as value 2 on a part that runs power supply 20 at voltage 11
// without a setting; any other value, or another part, keeps the value.
TEST(PmaSettingTexts, TheVccelaVoltageOfValueOneFollowsThePartHardCodedVoltage)
{
    // Pairs a stored enumeration value with the hard-coded voltages of the part and the text that
    // must result.
    struct CASE
    {
        int value;
        std::vector<std::pair<int, int>> hardcoded; // (supply, voltage) pairs of the part
        const char *expected;
    };
    // In the first case value 1 meets supply 20 at voltage 11, reads as 2 and shows "vccela 1.0V".
    // The third case has the right supply at voltage 10 and the right voltage on supply 19;
    // neither pair matches as a whole, so value 1 stays "vccela 0.85V". The last case shows that
    // value 0 is not remapped even on a matching part.
    const CASE cases[] = {
        {1, {{20, 11}}, "vccela 1.0V"},
        {1, {}, "vccela 0.85V"},
        {1, {{20, 10}, {19, 11}}, "vccela 0.85V"},
        {2, {{20, 11}}, "vccela 1.0V"},
        {2, {}, "vccela 1.0V"},
        {0, {{20, 11}}, "vccela auto"},
    };
    for (const CASE &c : cases)
    {
        // The value and the number of pairs are together enough to tell the six cases apart.
        SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.hardcoded.size()));
        // A new design per case keeps the hard-coded voltages of one part from carrying over into
        // the next.
        DESIGN_BUILDER design;
        design.atom(ATOM, 0, {RX_BUF});
        design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_RX_BUF_VCCELA_VOLTAGE, c.value);
        // All three texts are registered in every case, so a wrongly remapped value shows another
        // real text, and the failure tells which value was used.
        design.enum_text("cga_enum.12474", 0, "vccela auto");
        design.enum_text("cga_enum.12474", 1, "vccela 0.85V");
        design.enum_text("cga_enum.12474", 2, "vccela 1.0V");
        for (const auto &pair : c.hardcoded)
            design.hardcoded_voltage(pair.first, pair.second);
        std::string text;
        RPT_COLLECTOR_UTIL::get_rx_buf_vccela_voltage_setting(&design.find_atom(ATOM), text);
        EXPECT_EQ(text, c.expected);
    }
}

// An attribute-id text starts from an empty text: a value without a text
// shows no trace of the caller's text.
TEST(PmaSettingTexts, AnAttributeIdTextReplacesTheCallerText)
{
    DESIGN_BUILDER design;
    design.atom(ATOM, 0, {TX_BUF});
    // Value 77 is given no text. The domain itself is not empty, as value 1 is registered just
    // below, so the lookup fails on the value alone.
    design.attribute(ATOM, HOST_ATTR_ENUM, CGA_ENUM_PM_TX_TERM_SEL, 77);
    design.enum_text("cga_enum.4990", 1, "R_85");
    std::string text = "caller's text";
    RPT_COLLECTOR_UTIL::get_termination_setting(&design.find_atom(ATOM), text);
    // An empty result is what a value without a text must give: neither the caller's old contents
    // nor "N/A", which here is for an atom of another kind.
    EXPECT_EQ(text, "");
}

// The reference clock frequency serves the IOPLL (the sixth kind tested);
// the M counter serves only the CMU, LC and CDR PLLs.
TEST(PmaSettingTexts, AnIopllShowsItsReferenceClockButNoMCounter)
{
    DESIGN_BUILDER design;
    design.atom(ATOM, 0, {IOPLL});
    design.time_attribute(ATOM, CGA_TIME_REFERENCE_CLOCK_FREQUENCY,
                          BIG_TIME(100, BIG_TIME::TU_MHZ));
    // The counter is present on purpose, so the "N/A" below can only come from the IOPLL not being
    // a kind that the M counter member serves.
    design.attribute(ATOM, HOST_ATTR_INT, CGA_INT_M_COUNTER, 12);
    std::string text;
    RPT_COLLECTOR_UTIL::get_reference_clock_frequency_setting(&design.find_atom(ATOM), text);
    EXPECT_EQ(text, "100.000000 MHz");
    // Reuses the string that still holds "100.000000 MHz", so this call must also replace the
    // earlier setting's text.
    RPT_COLLECTOR_UTIL::get_m_counter_setting(&design.find_atom(ATOM), text);
    EXPECT_EQ(text, "N/A");
}
