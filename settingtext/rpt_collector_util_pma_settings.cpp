// PMA and transceiver PLL setting texts: the settings of the RX
// deserializer, RX buffer, TX serializer, TX buffer and TX clock generation
// block, and of the CMU, LC and CDR PLLs.
//
// Most members share one shape: the kinds they serve, tested in order, each
// with the attribute it reads; one query; one text form; and what a failed
// query gives ("N/A" or an internal error naming the query). Those members
// are rows of SETTING_ROW read by one body; the data-rate and VCCELA texts
// have steps of their own.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "collector/rpt_assert.h"
#include "host/big_time.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
// How a row reads its value and makes the text.
enum VALUE_FORM
{
    // Needs both row texts: they default to empty, so a boolean row that leaves them out would
    // show an empty text.
    FORM_BOOL,              // one of the row's two texts
    // The cast happens before gen_itoa sees the number, so 7 shows as 7, but 4294967295 arrives as
    // -1.
    FORM_UINT_DECIMAL,      // gen_itoa, the value taken as signed 32-bit
    FORM_INT_DECIMAL,       // gen_itoa
    // Needs a reader in every branch of the row, because the reader is called without a null test.
    FORM_ENUM_TEXT,         // the user text of the branch's enumeration type
    // Unlike FORM_ENUM_TEXT, this form needs no enumeration type: the attribute id and the integer
    // value are enough for the lookup, so its branches leave the reader null.
    FORM_ATTRIBUTE_ID_TEXT, // astr_get_enum_data_user_string into an empty text
    FORM_OWN_UNIT_TIME,     // the time in its own unit at that unit's largest precision
};

// Applies only after a kind has matched and its query has failed. An atom of none of the row's
// kinds, or a null atom, gets "N/A" under either value.
enum FAILED_QUERY_ENUM
{
    FAILED_INTERNAL_ERROR,
    FAILED_NOT_APPLICABLE,
};

// Pairs one kind test with the attribute to read when that test holds. Keeping the attribute here
// rather than in the row lets one setting read different attributes for different kinds, as
// TERMINATION does for RX and TX buffers.
struct SETTING_BRANCH
{
    SETTING_BRANCH(RPT_KIND_PREDICATE kind, int attribute_id, RPT_ENUM_TEXT_READER reader = nullptr)
        : is_kind(kind), attribute(attribute_id), read(reader)
    {
    }
    // A pointer to a member predicate of the atom, so it must be called through a non-null atom;
    // show_setting tests for null first.
    RPT_KIND_PREDICATE is_kind;
    int attribute;
    RPT_ENUM_TEXT_READER read; // FORM_ENUM_TEXT only
};

// Describes one setting completely, so a new setting of the common shape needs only a row and a
// member that passes it to show_setting. The form must suit the attribute of every branch, since
// it alone decides which typed query is made.
struct SETTING_ROW
{
    // The two text parameters come last and default to empty because only boolean rows use them.
    // The three text pointers are stored without copying the characters, so they must outlive the
    // row; the rows here pass string literals.
    SETTING_ROW(VALUE_FORM value_form, FAILED_QUERY_ENUM failed_query, const char *receiving_local,
                std::vector<SETTING_BRANCH> kinds, const char *text_of_true = "",
                const char *text_of_false = "")
        : form(value_form), failed(failed_query), local(receiving_local),
          branches(std::move(kinds)), true_text(text_of_true), false_text(text_of_false)
    {
    }
    VALUE_FORM form;
    FAILED_QUERY_ENUM failed;
    const char *local; // the receiving local named by the failed-query text
    // Order matters when an atom could satisfy more than one test: the first match is used and
    // later branches are not tried, even if its query fails.
    std::vector<SETTING_BRANCH> branches;
    const char *true_text; // FORM_BOOL only
    const char *false_text;
};

// The query of a form, for the failed-query text.
const char *query_name(VALUE_FORM form)
{
    // Must agree with the query that read_value_text makes for the same form, otherwise the error
    // text would name a call that was not made. The two enumeration forms share one answer. A new
    // form needs a case here, in attribute_kind and in read_value_text.
    switch (form)
    {
    case FORM_BOOL:
        return "get_bool_data";
    case FORM_UINT_DECIMAL:
        return "get_uint_data";
    case FORM_INT_DECIMAL:
        return "get_int_data";
    case FORM_ENUM_TEXT:
    case FORM_ATTRIBUTE_ID_TEXT:
        return "get_enum_data";
    case FORM_OWN_UNIT_TIME:
        return "get_time_data";
    }
    return "";
}

// Gives the attribute kind passed to the failed-query report along with the query name. It follows
// the same grouping as query_name: FORM_UINT_DECIMAL, for instance, pairs "get_uint_data" with
// CGA_KIND_UINT.
CGA_ATTRIBUTE_KIND_ENUM attribute_kind(VALUE_FORM form)
{
    switch (form)
    {
    case FORM_BOOL:
        return CGA_KIND_BOOL;
    case FORM_UINT_DECIMAL:
        return CGA_KIND_UINT;
    case FORM_INT_DECIMAL:
        return CGA_KIND_INT;
    case FORM_ENUM_TEXT:
    case FORM_ATTRIBUTE_ID_TEXT:
        return CGA_KIND_ENUM;
    case FORM_OWN_UNIT_TIME:
        return CGA_KIND_TIME;
    }
    // Reached only by a value outside the enumerators, as each form has a case above; it gives the
    // function a defined result on that path.
    return CGA_KIND_ENUM;
}

// A time in its own unit, at the largest precision of that unit.
std::string own_unit_time_text(const BIG_TIME &value)
{
    // The same unit picks the precision and the output unit, so the value is shown in the unit it
    // already carries instead of being converted to a fixed one.
    const int unit = value.get_time_unit();
    return value.to_string(unit, BIG_TIME::get_max_precision_for(unit), true);
}

// The attribute-id text of a value: whatever the lookup writes into a text
// that starts empty (its answer is not consulted).
std::string attribute_id_text(int attribute, int value)
{
    // If the lookup writes nothing, the empty text is returned as it is. Callers treat that as a
    // successful read, so the setting then shows as empty and not as "N/A".
    std::string value_text;
    astr_get_enum_data_user_string(attribute, value, value_text);
    return value_text;
}

// One query of the branch's attribute; false when the atom lacks it.
bool read_value_text(const CDB_ATOM_NODE *atom, const SETTING_ROW &row,
                     const SETTING_BRANCH &branch, std::string &value_text)
{
    // Rows hold only attribute ids and are built during static initialization; the interface is
    // looked up at the time of the read instead of being stored in them.
    CGA_INTERFACE *cga = cga_current_interface();
    switch (row.form)
    {
    case FORM_BOOL:
    {
        // Each case follows the same order: query into a local, return false on failure, and write
        // value_text only after success.
        bool bool_value = false;
        if (!cga->get_bool_data(atom, branch.attribute, &bool_value))
            return false;
        value_text = bool_value ? row.true_text : row.false_text;
        return true;
    }
    case FORM_UINT_DECIMAL:
    {
        uint32_t uint_value = 0;
        if (!cga->get_uint_data(atom, branch.attribute, &uint_value))
            return false;
        value_text = gen_itoa(static_cast<int32_t>(uint_value), 10);
        return true;
    }
    case FORM_INT_DECIMAL:
    {
        int int_value = 0;
        if (!cga->get_int_data(atom, branch.attribute, &int_value))
            return false;
        value_text = gen_itoa(int_value, 10);
        return true;
    }
    case FORM_ENUM_TEXT:
        // The reader makes both the query and the text. A false result from it takes the same
        // failed-query path in show_setting as a false result from the other forms.
        return branch.read(atom, branch.attribute, value_text);
    case FORM_ATTRIBUTE_ID_TEXT:
    {
        // The generic enumeration holder lets one case serve every attribute of this form; the
        // attribute id passed to the lookup tells it which enumeration the integer belongs to.
        ZTL_ENUM_BASE enum_value;
        if (!cga->get_enum_data(atom, branch.attribute, &enum_value))
            return false;
        value_text = attribute_id_text(branch.attribute, enum_value.get_int_value());
        return true;
    }
    case FORM_OWN_UNIT_TIME:
    {
        BIG_TIME time_value;
        if (!cga->get_time_data(atom, branch.attribute, &time_value))
            return false;
        value_text = own_unit_time_text(time_value);
        return true;
    }
    }
    // Only a form without a case gets here. Returning false sends it through the row's
    // failed-query handling instead of showing an unset text.
    return false;
}

// The first branch whose kind holds reads the value; "N/A" for an atom of
// none of the row's kinds.
void show_setting(const CDB_ATOM_NODE *atom, std::string &text, const SETTING_ROW &row)
{
    // For REFERENCE_CLOCK_SELECT, an LC PLL stops at the first branch and reads
    // CGA_ENUM_REFCLK_SEL; an atom that is only a CDR reference clock select skips that branch and
    // reads CGA_ENUM_CDR_REFCLK_SELECT from the second.
    for (const SETTING_BRANCH &branch : row.branches)
    {
        // The null test must come before the predicate call. With a null atom every branch is
        // skipped and the loop ends in the "N/A" below.
        if (!atom || !(atom->*branch.is_kind)())
            continue;
        // The value is read into a separate text so that anything a failing reader may have
        // written does not reach the caller's text.
        std::string value_text;
        if (read_value_text(atom, row, branch, value_text))
            text = value_text;
        else if (row.failed == FAILED_NOT_APPLICABLE)
            text = "N/A";
        else
            rpt_query_failed(query_name(row.form), "atom", attribute_kind(row.form),
                             branch.attribute, row.local);
        // Ends the search once a kind has matched, whatever the query gave. Without it the loop
        // would go on and the final "N/A" would overwrite the value just stored.
        return;
    }
    // Reached when no branch matched; this is not treated as an error, whichever failure choice
    // the row carries.
    text = "N/A";
}

// ---- the rows ---------------------------------------------------------------------

typedef CDB_ATOM_NODE NODE;

// One attribute read for every kind of the list.
std::vector<SETTING_BRANCH> kinds_reading(std::vector<RPT_KIND_PREDICATE> kinds, int attribute,
                                          RPT_ENUM_TEXT_READER reader = nullptr)
{
    // Branches keep the order of the kinds given. Three kinds with one attribute become three
    // branches that differ only in their test, so the order cannot change which attribute is read.
    std::vector<SETTING_BRANCH> branches;
    for (RPT_KIND_PREDICATE kind : kinds)
        branches.emplace_back(kind, attribute, reader);
    return branches;
}

// The kind lists must stay above the rows that use them: objects at namespace scope in one source
// file are initialized in order of definition, and each row copies its list while being built.
// Adding a kind here widens both PMA_MODE and AUTO_NEGOTIATION.
const std::vector<RPT_KIND_PREDICATE> PMA_BLOCKS = {
    &NODE::is_hssi_pma_rx_deser, &NODE::is_hssi_pma_tx_ser, &NODE::is_hssi_pma_tx_cgb};
const std::vector<RPT_KIND_PREDICATE> CMU_LC_CDR_PLLS = {&NODE::is_cmu_pll, &NODE::is_lc_pll,
                                                     &NODE::is_cdr_pll};
// Leaves out the LC PLL, so the two rows using this list show "N/A" for it; the LC PLL has the
// separate L_COUNTER row.
const std::vector<RPT_KIND_PREDICATE> CMU_CDR_PLLS = {&NODE::is_cmu_pll, &NODE::is_cdr_pll};

// RX deserializer, TX serializer and TX CGB.
const SETTING_ROW RX_DATA_SOURCE(FORM_BOOL, FAILED_INTERNAL_ERROR, "bool_value",
                                 kinds_reading({&NODE::is_hssi_pma_rx_deser}, CGA_BOOL_PMA_DIRECT),
                                 "PMA", "PCS");
const SETTING_ROW PMA_MODE(FORM_UINT_DECIMAL, FAILED_INTERNAL_ERROR, "uint_value",
                           kinds_reading(PMA_BLOCKS, CGA_UINT_MODE));
const SETTING_ROW AUTO_NEGOTIATION(FORM_BOOL, FAILED_INTERNAL_ERROR, "bool_value",
                                   kinds_reading(PMA_BLOCKS, CGA_BOOL_AUTO_NEGOTIATION), "On",
                                   "Off");
// With this failure choice "False" means that the attribute was read and is false, while a
// deserializer whose query fails shows "N/A".
const SETTING_ROW BIT_SLIP_ENABLE(FORM_BOOL, FAILED_NOT_APPLICABLE, "bool_value",
                                  kinds_reading({&NODE::is_hssi_pma_rx_deser},
                                                CGA_BOOL_DESER_BIT_SLIP_ENABLE),
                                  "True", "False");

// RX buffer.
const SETTING_ROW RX_BUF_DC_GAIN(FORM_UINT_DECIMAL, FAILED_NOT_APPLICABLE, "uint_value",
                                 kinds_reading({&NODE::is_hssi_pma_rx_buf},
                                               CGA_UINT_RX_BUF_DC_GAIN));
const SETTING_ROW RX_BUF_AC_GAIN(FORM_UINT_DECIMAL, FAILED_NOT_APPLICABLE, "uint_value",
                                 kinds_reading({&NODE::is_hssi_pma_rx_buf},
                                               CGA_UINT_RX_BUF_AC_GAIN));
// RX and TX buffers keep the setting under different attributes, so the branches are written out
// instead of using kinds_reading. The text lookup then uses the id of the branch that matched.
const SETTING_ROW
    TERMINATION(FORM_ATTRIBUTE_ID_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
                {SETTING_BRANCH(&NODE::is_hssi_pma_rx_buf, CGA_ENUM_PM_RX_SD_TERM_SEL),
                 SETTING_BRANCH(&NODE::is_hssi_pma_tx_buf, CGA_ENUM_PM_TX_TERM_SEL)});
const SETTING_ROW RX_BUF_EQ_BANDWIDTH(FORM_ATTRIBUTE_ID_TEXT, FAILED_NOT_APPLICABLE, "enum_value",
                                      kinds_reading({&NODE::is_hssi_pma_rx_buf},
                                                    CGA_ENUM_RX_BUF_EQ_BW_SEL));
const SETTING_ROW RX_BUF_SERIAL_LOOPBACK(FORM_ATTRIBUTE_ID_TEXT, FAILED_NOT_APPLICABLE,
                                         "enum_value",
                                         kinds_reading({&NODE::is_hssi_pma_rx_buf},
                                                       CGA_ENUM_RX_BUF_SERIAL_LOOPBACK));

// TX serializer and TX buffer.
const SETTING_ROW TX_DATA_SOURCE(FORM_BOOL, FAILED_INTERNAL_ERROR, "bool_value",
                                 kinds_reading({&NODE::is_hssi_pma_tx_ser}, CGA_BOOL_PMA_DIRECT),
                                 "Core", "PCS");
// Builds the common row of the TX buffer's numeric settings, which differ only in the attribute.
// It must be defined above the constants it initializes. The attribute has to be an unsigned one,
// because the form is fixed to FORM_UINT_DECIMAL.
SETTING_ROW tx_buf_decimal(int attribute)
{
    return SETTING_ROW(FORM_UINT_DECIMAL, FAILED_NOT_APPLICABLE, "uint_value",
                       kinds_reading({&NODE::is_hssi_pma_tx_buf}, attribute));
}
const SETTING_ROW TX_BUF_PRE_TAP = tx_buf_decimal(CGA_UINT_TX_BUF_PRE_TAP);
const SETTING_ROW TX_BUF_VOD_MAIN_TAP = tx_buf_decimal(CGA_UINT_TX_BUF_VOD_MAIN_TAP);
const SETTING_ROW TX_BUF_FIRST_POST_TAP = tx_buf_decimal(CGA_UINT_TX_BUF_FIRST_POST_TAP);
const SETTING_ROW TX_BUF_SECOND_POST_TAP = tx_buf_decimal(CGA_UINT_TX_BUF_SECOND_POST_TAP);
const SETTING_ROW TX_BUF_SLEW_RATE = tx_buf_decimal(CGA_UINT_TX_BUF_SLEW_RATE);
const SETTING_ROW TX_BUF_RX_DET = tx_buf_decimal(CGA_UINT_TX_BUF_RX_DET);
// Does not use tx_buf_decimal because this attribute is an enumeration shown by its user text,
// whereas TX_BUF_RX_DET is a number.
const SETTING_ROW TX_BUF_RX_DET_OUTPUT(FORM_ATTRIBUTE_ID_TEXT, FAILED_NOT_APPLICABLE, "enum_value",
                                       kinds_reading({&NODE::is_hssi_pma_tx_buf},
                                                     CGA_ENUM_TX_BUF_RX_DET_OUTPUT));

// TX CGB.
const SETTING_ROW
    X1_CLOCK_SOURCE(FORM_ENUM_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
                    kinds_reading({&NODE::is_hssi_pma_tx_cgb}, CGA_ENUM_X1_CLOCK_SOURCE_SEL,
                                  &rpt_read_enum_text<CDB_CORVANEV_CGB_X1_CLOCK_SOURCE_SEL_ENUM>));
// A plain number beside two enumerated clock sources, hence the unsigned query and no reader.
const SETTING_ROW X1_DIV_M(FORM_UINT_DECIMAL, FAILED_INTERNAL_ERROR, "uint_value",
                           kinds_reading({&NODE::is_hssi_pma_tx_cgb}, CGA_UINT_X1_DIV_M_SEL));
const SETTING_ROW XN_CLOCK_SOURCE(FORM_ENUM_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
                                  kinds_reading({&NODE::is_hssi_pma_tx_cgb},
                                                CGA_ENUM_XN_CLOCK_SOURCE_SEL,
                                                &rpt_read_enum_text<CDB_XN_CLOCK_SOURCE_SEL_ENUM>));

// Transceiver PLLs (and, for the reference clock frequency, the other PLLs).
const SETTING_ROW REFERENCE_CLOCK_FREQUENCY(
    FORM_OWN_UNIT_TIME, FAILED_INTERNAL_ERROR, "reference_clock_frequency",
    kinds_reading({&NODE::is_cmu_pll, &NODE::is_lc_pll, &NODE::is_fractional_pll,
                   &NODE::is_pll_output_counter, &NODE::is_cdr_pll, &NODE::is_iopll,
                   &NODE::is_cmu_fpll},
                  CGA_TIME_REFERENCE_CLOCK_FREQUENCY));
// Signed query, unlike X1_DIV_M: the form has to follow the type of the attribute, not merely the
// fact that both show decimals.
const SETTING_ROW M_COUNTER(FORM_INT_DECIMAL, FAILED_INTERNAL_ERROR, "int_value",
                            kinds_reading(CMU_LC_CDR_PLLS, CGA_INT_M_COUNTER));
const SETTING_ROW PCIE_FREQ_CONTROL(FORM_ENUM_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
                                    kinds_reading({&NODE::is_cmu_pll}, CGA_ENUM_PCIE_FREQ_CONTROL,
                                                  &rpt_read_enum_text<CDB_PCIE_FREQ_CONTROL_ENUM>));
const SETTING_ROW PD_L_COUNTER(FORM_INT_DECIMAL, FAILED_INTERNAL_ERROR, "int_value",
                               kinds_reading(CMU_CDR_PLLS, CGA_INT_PD_L_COUNTER));
const SETTING_ROW PFD_L_COUNTER(FORM_INT_DECIMAL, FAILED_INTERNAL_ERROR, "int_value",
                                kinds_reading(CMU_CDR_PLLS, CGA_INT_PFD_L_COUNTER));
const SETTING_ROW PFD_FEEDBACK_SOURCE(FORM_ENUM_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
                                      kinds_reading({&NODE::is_cmu_pll}, CGA_ENUM_FB_SEL,
                                                    &rpt_read_enum_text<CDB_CDR_PLL_FB_SEL_ENUM>));
const SETTING_ROW REFERENCE_CLOCK_DIVIDER(FORM_INT_DECIMAL, FAILED_INTERNAL_ERROR, "int_value",
                                          kinds_reading(CMU_LC_CDR_PLLS, CGA_INT_REF_CLK_DIV));
const SETTING_ROW L_COUNTER(FORM_INT_DECIMAL, FAILED_INTERNAL_ERROR, "int_value",
                            kinds_reading({&NODE::is_lc_pll}, CGA_INT_L_COUNTER));
const SETTING_ROW LC_VCO_SELECT(FORM_ENUM_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
                                kinds_reading({&NODE::is_lc_pll}, CGA_ENUM_LCVCO_SEL,
                                              &rpt_read_enum_text<CDB_LCVCO_SEL_ENUM>));
// Each branch pairs its attribute with a reader for that attribute's own enumeration type.
// Exchanging the readers would still compile, as both have the same function type, but would
// interpret the value through the wrong enumeration.
const SETTING_ROW REFERENCE_CLOCK_SELECT(
    FORM_ENUM_TEXT, FAILED_INTERNAL_ERROR, "enum_value",
    {SETTING_BRANCH(&NODE::is_lc_pll, CGA_ENUM_REFCLK_SEL, &rpt_read_enum_text<CDB_REFCLK_SEL_ENUM>),
     SETTING_BRANCH(&NODE::is_cdr_refclk_select, CGA_ENUM_CDR_REFCLK_SELECT,
                    &rpt_read_enum_text<CDB_CDR_REFCLK_SELECT_ENUM>)});

// The VCCELA voltage a part may run at without a setting: power supply 20
// at voltage 11 turns value 1 into value 2.
const int VCCELA_POWER_SUPPLY = 20;
const int VCCELA_HARDCODED_VOLTAGE = 11;
// Only this value can be replaced; any other value read from the atom keeps its own text.
const int VCCELA_VALUE_SET = 1;
const int VCCELA_VALUE_HARDCODED = 2;
} // namespace

// ---- RX deserializer, TX serializer, TX CGB --------------------------------------------

// The data-source texts serve one kind only: any other atom is a broken assumption.
void RPT_COLLECTOR_UTIL::get_rx_data_source_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Stricter than the row, which would quietly give "N/A" for a null atom or another kind. The
    // null test comes first because the kind test is called through the atom.
    if (!atom || !atom->is_hssi_pma_rx_deser())
        RPT_INTERNAL_ERROR("atom->is_hssi_pma_rx_deser()");
    show_setting(atom, text, RX_DATA_SOURCE);
}

void RPT_COLLECTOR_UTIL::get_pma_mode_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Serves the three kinds of PMA_BLOCKS; a failed query on one of them is an internal error,
    // not "N/A".
    show_setting(atom, text, PMA_MODE);
}

void RPT_COLLECTOR_UTIL::get_auto_negotiation_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, AUTO_NEGOTIATION);
}

void RPT_COLLECTOR_UTIL::get_bit_slip_enable_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Only the RX deserializer has this setting, so the other two PMA blocks show "N/A" here
    // although they do show a mode.
    show_setting(atom, text, BIT_SLIP_ENABLE);
}

// ---- RX buffer ---------------------------------------------------------------------

void RPT_COLLECTOR_UTIL::get_rx_buf_dc_gain_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, RX_BUF_DC_GAIN);
}

void RPT_COLLECTOR_UTIL::get_rx_buf_ac_gain_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, RX_BUF_AC_GAIN);
}

void RPT_COLLECTOR_UTIL::get_termination_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Serves both directions: an RX buffer and a TX buffer each reach their own attribute through
    // the row, so callers need not tell them apart.
    show_setting(atom, text, TERMINATION);
}

void RPT_COLLECTOR_UTIL::get_rx_buf_eq_bandwidth_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text)
{
    show_setting(atom, text, RX_BUF_EQ_BANDWIDTH);
}

void RPT_COLLECTOR_UTIL::get_rx_buf_serial_loopback_setting(const CDB_ATOM_NODE *atom,
                                                            std::string &text)
{
    show_setting(atom, text, RX_BUF_SERIAL_LOOPBACK);
}

// Value 1 reads as value 2 on a part that runs the supply at the hard-coded
// voltage. The utility is fetched for every atom, served or not.
void RPT_COLLECTOR_UTIL::get_rx_buf_vccela_voltage_setting(const CDB_ATOM_NODE *atom,
                                                           std::string &text)
{
    const CUT_CORVANEV_HSSI_PMA_UTIL *util = CUT_CORVANEV_HSSI_PMA_UTIL::get_util();
    // This text cannot be a row, because the value may be changed between the query and the text
    // lookup. Null atoms, other kinds and failed queries give "N/A", as with the neighbouring RX
    // buffer settings.
    if (!atom || !atom->is_hssi_pma_rx_buf())
    {
        text = "N/A";
        return;
    }
    ZTL_ENUM_BASE enum_value;
    if (!cga_current_interface()->get_enum_data(atom, CGA_ENUM_RX_BUF_VCCELA_VOLTAGE, &enum_value))
    {
        text = "N/A";
        return;
    }
    // Of the two numbers passed to the part check, the first is the supply and the second the
    // voltage; both are plain integers, so exchanging them would not be caught by the compiler.
    const int power_supply = VCCELA_POWER_SUPPLY;
    const int voltage = VCCELA_HARDCODED_VOLTAGE;
    // Without a utility no part is known to hard-code the voltage.
    if (enum_value == VCCELA_VALUE_SET && util != nullptr &&
        util->is_hardcoded_voltage_value_supported_by_part(power_supply, voltage))
        enum_value = VCCELA_VALUE_HARDCODED;
    // The lookup comes after the replacement. A stored 1 on a part that supports the hard-coded
    // voltage shows the text of 2; on another part, or without a utility, it shows the text of 1.
    text = attribute_id_text(CGA_ENUM_RX_BUF_VCCELA_VOLTAGE, enum_value.get_int_value());
}

// ---- TX serializer and TX buffer -----------------------------------------------------------

void RPT_COLLECTOR_UTIL::get_tx_data_source_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Same strict precondition as the RX data source, but for the serializer. Both rows read
    // CGA_BOOL_PMA_DIRECT, yet true is shown as "Core" here and as "PMA" on the RX side.
    if (!atom || !atom->is_hssi_pma_tx_ser())
        RPT_INTERNAL_ERROR("atom->is_hssi_pma_tx_ser()");
    show_setting(atom, text, TX_DATA_SOURCE);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_pre_tap_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, TX_BUF_PRE_TAP);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_vod_main_tap_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text)
{
    show_setting(atom, text, TX_BUF_VOD_MAIN_TAP);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_first_post_tap_setting(const CDB_ATOM_NODE *atom,
                                                           std::string &text)
{
    show_setting(atom, text, TX_BUF_FIRST_POST_TAP);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_second_post_tap_setting(const CDB_ATOM_NODE *atom,
                                                            std::string &text)
{
    show_setting(atom, text, TX_BUF_SECOND_POST_TAP);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_slew_rate_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, TX_BUF_SLEW_RATE);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_rx_det_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Shows the numeric receiver-detect attribute; the enumerated output setting has its own
    // member below.
    show_setting(atom, text, TX_BUF_RX_DET);
}

void RPT_COLLECTOR_UTIL::get_tx_buf_rx_det_output_setting(const CDB_ATOM_NODE *atom,
                                                          std::string &text)
{
    show_setting(atom, text, TX_BUF_RX_DET_OUTPUT);
}

// ---- TX CGB --------------------------------------------------------------------------

void RPT_COLLECTOR_UTIL::get_x1_clock_source_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, X1_CLOCK_SOURCE);
}

void RPT_COLLECTOR_UTIL::get_x1_div_m_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, X1_DIV_M);
}

void RPT_COLLECTOR_UTIL::get_xn_clock_source_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, XN_CLOCK_SOURCE);
}

// A TX CGB shows its data rate in Mbps; a CMU or CDR PLL shows twice its
// output clock frequency, counted in MHz, with the Mbps unit text.
void RPT_COLLECTOR_UTIL::get_data_rate_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Null is handled first because the kind tests below are called through the atom. The branches
    // read different attributes and build the unit text differently, which is why this setting has
    // no row.
    if (!atom)
        text = "N/A";
    else if (atom->is_hssi_pma_tx_cgb())
    {
        BIG_TIME data_rate;
        // The query is the argument of the assertion and also fills data_rate, so the result
        // depends on RPT_ASSERT evaluating its argument.
        RPT_ASSERT(cga_current_interface()->get_time_data(atom, CGA_TIME_DATA_RATE, &data_rate));
        text = data_rate.to_string(BIG_TIME::TU_MBPS, 2, true);
    }
    else if (atom->is_cmu_pll() || atom->is_cdr_pll())
    {
        BIG_TIME output_clock_frequency;
        RPT_ASSERT(cga_current_interface()->get_time_data(atom, CGA_TIME_OUTPUT_CLOCK_FREQUENCY,
                                                          &output_clock_frequency));
        // The doubling turns the clock frequency into the rate shown: an output clock of 2500 MHz
        // gives 5000.
        output_clock_frequency = output_clock_frequency * 2;
        // The doubled value is still a frequency, so it is counted in MHz without its unit and the
        // Mbps text is added by hand. The numbers agree because one million cycles per second and
        // one million bits per second share the same scale.
        text = output_clock_frequency.to_string_without_unit(BIG_TIME::TU_MHZ, 2, true) + " " +
               BIG_TIME::get_time_unit_string(BIG_TIME::TU_MBPS);
    }
    else
    {
        text = "N/A";
    }
}

// ---- transceiver PLLs ------------------------------------------------------------------

void RPT_COLLECTOR_UTIL::get_reference_clock_frequency_setting(const CDB_ATOM_NODE *atom,
                                                               std::string &text)
{
    // Accepts more kinds than the other PLL settings, and shows each value in the unit it is
    // stored with, so two PLLs may show different units.
    show_setting(atom, text, REFERENCE_CLOCK_FREQUENCY);
}

void RPT_COLLECTOR_UTIL::get_m_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, M_COUNTER);
}

void RPT_COLLECTOR_UTIL::get_pcie_freq_control_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Served for the CMU PLL only; the LC and CDR PLLs show "N/A".
    show_setting(atom, text, PCIE_FREQ_CONTROL);
}

void RPT_COLLECTOR_UTIL::get_pd_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, PD_L_COUNTER);
}

void RPT_COLLECTOR_UTIL::get_pfd_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, PFD_L_COUNTER);
}

void RPT_COLLECTOR_UTIL::get_pfd_feedback_source_setting(const CDB_ATOM_NODE *atom,
                                                         std::string &text)
{
    show_setting(atom, text, PFD_FEEDBACK_SOURCE);
}

void RPT_COLLECTOR_UTIL::get_reference_clock_divider_setting(const CDB_ATOM_NODE *atom,
                                                             std::string &text)
{
    show_setting(atom, text, REFERENCE_CLOCK_DIVIDER);
}

void RPT_COLLECTOR_UTIL::get_l_counter_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    // Served for the LC PLL only, the one kind of the three that the PD and PFD L counter settings
    // leave out.
    show_setting(atom, text, L_COUNTER);
}

void RPT_COLLECTOR_UTIL::get_lc_vco_select_setting(const CDB_ATOM_NODE *atom, std::string &text)
{
    show_setting(atom, text, LC_VCO_SELECT);
}

void RPT_COLLECTOR_UTIL::get_reference_clock_select_setting(const CDB_ATOM_NODE *atom,
                                                            std::string &text)
{
    // Besides the LC PLL this serves the separate CDR reference clock select atom. A CDR PLL atom
    // is not itself tested for, so asking for the setting there does not reach the select atom.
    show_setting(atom, text, REFERENCE_CLOCK_SELECT);
}
