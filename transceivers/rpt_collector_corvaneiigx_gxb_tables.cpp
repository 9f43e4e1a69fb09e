// The Corvane II GX transceiver tables: the family test, the texts and
// look-ups the six tables share, the channel summaries, the CMU PLL and CMU
// clock divider tables, and the six collectors. The detail tables' columns
// are in rpt_collector_corvaneiigx_gxb_tables_detail.cpp.
#include "transceivers/rpt_collector_corvaneiigx_gxb_tables.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_cdr.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "transceivers/rpt_gxb_cells.h"

// ---- family --------------------------------------------------------------------

static bool serves_family(const RPT_GXB_DESIGN &design)
{
    // Internal family only decides whether the tables apply to a design. The base family is tested
    // separately by base_family_refusal, so a design can pass here and still have its atoms
    // refused.
    return design.internal_family == 46 || design.internal_family == 47;
}

// A null return accepts the atom's base family. Any other return is the message to log in place of
// a row, so the text doubles as the refusal flag.
static const char *base_family_refusal(const RPT_GXB_DESIGN &design)
{
    return design.base_family == DEV_FAMILY_PELDER ? nullptr
                                                   : "Unknown device family for this HSSI atom.";
}

// ---- texts -----------------------------------------------------------------------

std::string rpt_cii_gx_data_rate_text(int64_t period)
{
    // Halving the period doubles the rate, as for two bits per clock period: 800 ps becomes 400
    // ps, which is 2500 MHz and so 2500 Mbps.
    return rpt_gxb_half_period_rate_text(period, 0, ' ');
}

// Takes the period as it comes and has no "N/A" case; a caller whose period may be 0 for "none"
// goes through rpt_cii_gx_utility_clock_frequency_text instead.
std::string rpt_cii_gx_clock_frequency_text(int64_t period)
{
    return BIG_TIME(period, BIG_TIME::TU_PS).to_string(BIG_TIME::TU_MHZ, 0, true);
}

// The zero test comes before the conversion because 0 here means that no period is known, and a
// rate cannot be derived from it.
std::string rpt_cii_gx_utility_data_rate_text(int period)
{
    return period == 0 ? RPT_GXB_NOT_AVAILABLE : rpt_cii_gx_data_rate_text(period);
}

// Same rule as for the data rate: 0 is answered here and any other period, widened to 64 bits,
// goes to the plain clock text.
std::string rpt_cii_gx_utility_clock_frequency_text(int period)
{
    return period == 0 ? RPT_GXB_NOT_AVAILABLE : rpt_cii_gx_clock_frequency_text(period);
}

// ---- reference-clock divider ---------------------------------------------------

std::string rpt_cii_gx_refclk_divider_text(const CDB_ATOM_NODE *atom,
                                           DB_INPUT_PORT_TYPE refclk_port, int select_attribute)
{
    // The divider's output that counts as the divided clock. A reference clock taken from another
    // output of the same atom is reported as disabled.
    static const DB_OUTPUT_PORT_TYPE REFCLK_DIVIDER_OUTPUT = 384;
    uint32_t select = 0;
    // Only a missing select attribute gives "N/A". Once a select is known, every later way out
    // gives enabled or disabled, or is an internal error.
    if (!cga_current_interface()->get_uint_data(atom, select_attribute, &select))
        return RPT_GXB_NOT_AVAILABLE;
    // Port indices are 16 bits wide: a larger select names no input rather
    // than the input its low bits would name.
    const CDB_ATOM_ITERM *iterm =
        select <= 0xFFFFu ? atom->get_input_term_by_type(refclk_port, static_cast<uint16_t>(select))
                          : nullptr;
    // The null test also catches a select above 0xFFFF: 65536 would otherwise be cut to 0 and
    // report on input 0. Unconnected inputs and inputs tied to a constant carry no clock, so they
    // count as disabled, and they must leave here because the code below demands a driving atom.
    if (!iterm || !iterm->is_connected() || iterm->is_vcc_or_gnd())
        return RDB_DISABLED;
    const CDB_ATOM_OTERM *src_oterm = iterm->get_source();
    RPT_ASSERT(src_oterm != 0);
    const CDB_ATOM_NODE *src_atom = src_oterm->get_my_node();
    RPT_ASSERT(src_atom != 0);
    // All three conditions must hold, and their order matters: the use flag is read only from an
    // atom already known to be a reference-clock divider. A divider that is present with its flag
    // off is therefore reported as disabled.
    const bool uses_divider = src_atom->is_hssi_refclk_divider() &&
                              src_oterm->is_used_as(REFCLK_DIVIDER_OUTPUT) &&
                              cut_cga_get_bool_data(src_atom, CGA_BOOL_USE_REFCLK_DIVIDER, false);
    return uses_divider ? RDB_ENABLED : RDB_DISABLED;
}

// ---- the CMU of a channel ------------------------------------------------------

CDB_ATOM_NODE *get_cii_gx_channel_cmu_atom(const CDB_ATOM_NODE *channel_atom)
{
    // One port number serves both channel types, so the receiver and transmitter detail tables can
    // share this look-up.
    static const DB_INPUT_PORT_TYPE CMU_CLOCK_INPUT = 458;
    RPT_ASSERT(channel_atom != NULL);
    // Callers must pass a Corvane II GX receiver or transmitter atom. Port 458 is looked up on the
    // strength of that type, so a new channel type has to be added here before its atoms may be
    // passed in.
    RPT_ASSERT((channel_atom->get_atom_type() == CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM) ||
               (channel_atom->get_atom_type() == CDB_ATOM_CORVANEIIGX_HSSI_TX_ENUM));
    const CDB_ATOM_ITERM *channel_iterm = channel_atom->get_input_term_by_type(CMU_CLOCK_INPUT, 0);
    // Each link from the channel to its CMU is checked before it is followed: the input exists, it
    // has a source, and the source belongs to an atom. Callers use the result without a null test
    // of their own.
    RPT_ASSERT(channel_iterm != NULL);
    RPT_ASSERT(channel_iterm->get_source() != NULL);
    CDB_ATOM_NODE *cmu_atom = channel_iterm->get_source()->get_my_node();
    RPT_ASSERT(cmu_atom != NULL);
    return cmu_atom;
}

// ---- equalizer control ---------------------------------------------------------

// Rows by equalizer control number: A, B, C, D, V.
const CII_GX_EQUALIZER_CONTROL_ROW CII_GX_EQUALIZER_CONTROL_TABLE[CII_GX_EQUALIZER_CONTROL_COUNT] =
    {
        {0, 0, 0, 0, 0}, // 0
        {0, 0, 0, 7, 0}, // 1
        {0, 0, 0, 7, 4}, // 2
        {0, 0, 0, 7, 7}, // 3
        {0, 0, 7, 7, 0}, // 4
        {0, 0, 7, 7, 4}, // 5
        {0, 0, 7, 7, 7}, // 6
        {0, 7, 7, 7, 0}, // 7
        {0, 7, 7, 7, 4}, // 8
        {0, 7, 7, 7, 5}, // 9
        {0, 7, 7, 7, 7}, // 10
        {7, 7, 7, 7, 0}, // 11
        {7, 7, 7, 7, 3}, // 12
        {7, 7, 7, 7, 4}, // 13
        {7, 7, 7, 7, 5}, // 14
        {7, 7, 7, 7, 7}, // 15
};

// The result travels in two parts: the return value says whether a number was found, and index is
// written only on a match. A false return does not tell a missing setting from an unmatched one,
// so a caller that must show the difference reads the settings itself first.
bool infer_cii_gx_equalizer_control(const CGA_INTERFACE *cga, const CDB_ATOM_NODE *channel_atom,
                                    int &index)
{
    uint32_t ctrl_a = 0, ctrl_b = 0, ctrl_c = 0, ctrl_d = 0, ctrl_v = 0;
    // The reads stop at the first setting the channel lacks, and the log below is skipped with
    // them, so a logged line holds five values that were really read.
    if (!cga->get_uint_data(channel_atom, CGA_UINT_EQUALIZER_CTRL_A, &ctrl_a) ||
        !cga->get_uint_data(channel_atom, CGA_UINT_EQUALIZER_CTRL_B, &ctrl_b) ||
        !cga->get_uint_data(channel_atom, CGA_UINT_EQUALIZER_CTRL_C, &ctrl_c) ||
        !cga->get_uint_data(channel_atom, CGA_UINT_EQUALIZER_CTRL_D, &ctrl_d) ||
        !cga->get_uint_data(channel_atom, CGA_UINT_EQUALIZER_CTRL_V, &ctrl_v))
        return false;
    // The casts give the %d conversions the int arguments they require. Logging precedes the range
    // test so that an out-of-range setting still shows up in the debug output.
    rpt_debug_message("Corvane II GX GXB RX summary info:  Inferring Equalizer Control value using "
                      "Ctrl_A=%d Ctrl_B=%d Ctrl_C=%d Ctrl_D=%d Ctrl_V=%d",
                      static_cast<int>(ctrl_a), static_cast<int>(ctrl_b), static_cast<int>(ctrl_c),
                      static_cast<int>(ctrl_d), static_cast<int>(ctrl_v));
    // A setting above 7 is a design value no row can hold: the control is
    // then indeterminable rather than a stop of the run.
    if (ctrl_a > 7 || ctrl_b > 7 || ctrl_c > 7 || ctrl_d > 7 || ctrl_v > 7)
        return false;
    // The row position is the answer, so rows must not be reordered or inserted in the middle. No
    // two rows are equal, which means at most one can match.
    for (int k = 0; k < CII_GX_EQUALIZER_CONTROL_COUNT; ++k)
    {
        const CII_GX_EQUALIZER_CONTROL_ROW &row = CII_GX_EQUALIZER_CONTROL_TABLE[k];
        // All five settings must match exactly; no nearest row is chosen. A=0, B=0, C=7, D=7, V=4
        // gives 5, while A=0, B=7, C=7, D=7, V=3 matches nothing, since V=3 occurs only with the
        // other four at 7.
        if (row.ctrl_a == ctrl_a && row.ctrl_b == ctrl_b && row.ctrl_c == ctrl_c &&
            row.ctrl_d == ctrl_d && row.ctrl_v == ctrl_v)
        {
            index = k;
            return true;
        }
    }
    return false;
}

// ---- cells the summaries and the detail tables share -------------------------

std::string rpt_cii_gx_rx_cruclk_frequency_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // The utility's period may be 0 for "none", hence the text variant that turns 0 into "N/A".
    return rpt_cii_gx_utility_clock_frequency_text(CUT_CDR_UTIL::rx_get_cruclk_period(row.atom));
}

std::string rpt_cii_gx_rx_refclk_divider_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // The port type and the select attribute belong together: the select is an index among the
    // inputs of this port type.
    static const DB_INPUT_PORT_TYPE RX_REFCLK_INPUT = 198;
    return rpt_cii_gx_refclk_divider_text(row.atom, RX_REFCLK_INPUT, CGA_UINT_RX_REFCLK_SEL);
}

std::string rpt_cii_gx_rx_data_rate_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // This period is an attribute of the atom, so its absence is told by the failed read and not
    // by a 0 as with the utility periods. The unsigned value is widened to 64 bits and so stays
    // positive.
    uint32_t period = 0;
    if (!row.cga->get_uint_data(row.atom, CGA_UINT_SERIAL_CLOCK_PERIOD, &period))
        return RPT_GXB_NOT_AVAILABLE;
    return rpt_cii_gx_data_rate_text(period);
}

std::string rpt_cii_gx_tx_data_rate_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // Unlike the receiver's rate, this one comes from the compiler utility, so the variant that
    // understands 0 as "none" is needed.
    return rpt_cii_gx_utility_data_rate_text(CUT_CDR_UTIL::tx_get_serclk_period(row.atom));
}

// ---- the CMU PLL and CMU clock divider cells ---------------------------------

static std::string cmu_pll_output_frequency_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_cii_gx_utility_clock_frequency_text(
        CUT_CDR_UTIL::cmu_pll_get_output_period(row.atom));
}

// The input clock of the reference clock the PLL selects, as a frequency.
static std::string cmu_pll_input_clock_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // Two look-ups in sequence: the select names a reference clock, and that number then indexes
    // the list of input clock periods. The select is tested against 0x7FFFFFFF in between because
    // the index is a signed int, and a larger value could not be carried over unchanged. A failure
    // at either stage gives "N/A"; a period of 10000 ps gives 100 MHz.
    uint32_t select = 0;
    int period = 0;
    if (!row.cga->get_uint_data(row.atom, CGA_UINT_CMU_REFCLK_SEL, &select) ||
        select > 0x7FFFFFFFu ||
        !row.cga->get_indexed_int_data(row.atom, CGA_INDEXED_INT_INCLK_PERIOD,
                                       static_cast<int>(select), period))
        return RPT_GXB_NOT_AVAILABLE;
    return rpt_cii_gx_clock_frequency_text(period);
}

static std::string cmu_pll_refclk_divider_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // Uses the same select attribute as cmu_pll_input_clock_cell, so the frequency and the divider
    // columns of a row describe the same reference clock.
    static const DB_INPUT_PORT_TYPE CMU_PLL_REFCLK_INPUT = 7;
    return rpt_cii_gx_refclk_divider_text(row.atom, CMU_PLL_REFCLK_INPUT, CGA_UINT_CMU_REFCLK_SEL);
}

// The output port is a template argument so that each instance takes only the row context, the
// form a column's cell function must have.
template <DB_OUTPUT_PORT_TYPE PORT>
static std::string cmu_clock_divider_output_frequency_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_cii_gx_utility_clock_frequency_text(
        CUT_CDR_UTIL::cmuclk_div_get_output_period(row.atom, PORT));
}

// ---- descriptors ---------------------------------------------------------------

RPT_GXB_CHANNEL_TABLE_DESC
rpt_cii_gx_table_desc(const char *entry_message, bool (*is_reported)(const CDB_ATOM_NODE *atom),
                      const char *table_name, std::vector<RPT_GXB_COLUMN> columns, bool transposed)
{
    // The fields are filled by position, so this list must follow the order of the members in
    // RPT_GXB_CHANNEL_TABLE_DESC. The columns arrive by value and are moved on, which spares a
    // second copy of the list.
    return RPT_GXB_CHANNEL_TABLE_DESC{
        entry_message, serves_family, is_reported,        base_family_refusal, nullptr,
        nullptr,       table_name,    std::move(columns), transposed,          false};
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_rx_summary_table_desc()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The other descriptor functions work the same way. The order of the entries is the column
    // order, and each header is paired with the function that fills its cells.
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = rpt_cii_gx_table_desc(
        "Entering Corvane II GX GXB RX summary info", rpt_gxb_is_rx, RDB_CDR_RX_SUMMARY_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_CRU_CLK_FREQ, rpt_cii_gx_rx_cruclk_frequency_cell},
         {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, rpt_cii_gx_rx_refclk_divider_cell},
         {RDB_TBLE_HDR_DATARATE, rpt_cii_gx_rx_data_rate_cell},
         {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, rpt_gxb_view_location_cell}},
        false);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_tx_summary_table_desc()
{
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = rpt_cii_gx_table_desc(
        "Entering Corvane II GXB TX summary info collection", rpt_gxb_is_tx,
        RDB_CDR_TX_SUMMARY_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_DATARATE, rpt_cii_gx_tx_data_rate_cell},
         {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, rpt_gxb_view_location_cell}},
        false);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cmu_pll_table_desc()
{
    // The atom test is a lambda without captures, since only such a lambda converts to the plain
    // function pointer that rpt_cii_gx_table_desc takes.
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = rpt_cii_gx_table_desc(
        "Entering CorvaneII GX GXB CMU PLL info collection",
        [](const CDB_ATOM_NODE *atom) { return atom->is_hssi_cmu_pll(); },
        RDB_GXB_CMU_PLL_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY, cmu_pll_output_frequency_cell},
         {RDB_TBLE_HDR_INCLK_PERIOD, cmu_pll_input_clock_cell},
         {RDB_TBLE_HDR_MULTIPLY_BY, rpt_gxb_uint_cell<CGA_UINT_MULTIPLY_BY>},
         {RDB_TBLE_HDR_DIVIDE_BY, rpt_gxb_uint_cell<CGA_UINT_DIVIDE_BY>},
         {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, cmu_pll_refclk_divider_cell},
         {RDB_TBLE_HDR_PLL_TYPE, rpt_gxb_enum_cell<CGA_ENUM_PLL_TYPE>},
         {RDB_TBLE_HDR_VCO_RANGE, rpt_gxb_enum_cell<CGA_ENUM_VCO_RANGE>},
         {RDB_TBLE_HDR_LOCATION, rpt_gxb_view_location_cell}},
        false);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cmu_clock_divider_table_desc()
{
    // These port numbers serve as template arguments below, so they must remain compile-time
    // constants.
    static const DB_OUTPUT_PORT_TYPE DIGITAL_REFCLK_OUTPUT = 395;
    static const DB_OUTPUT_PORT_TYPE CORE_CLOCK_OUTPUT = 398;
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = rpt_cii_gx_table_desc(
        "Entering CorvaneII GX GXB CMU clock divider info collection",
        [](const CDB_ATOM_NODE *atom) { return atom->is_hssi_cmu_clock_divider(); },
        RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_DIGITAL_REFCLK_OUT_FREQUENCY,
          cmu_clock_divider_output_frequency_cell<DIGITAL_REFCLK_OUTPUT>},
         {RDB_TBLE_HDR_CORECLK_OUT_FREQUENCY,
          cmu_clock_divider_output_frequency_cell<CORE_CLOCK_OUTPUT>},
         {RDB_TBLE_HDR_DIVIDE_BY, rpt_gxb_int_cell<CGA_INT_CLOCK_DIVIDER_DIVIDE_BY>},
         {RDB_TBLE_HDR_DIGITAL_REFCLK_POST_DIVIDER,
          rpt_gxb_on_off_cell<CGA_BOOL_DIGITAL_REFCLK_POST_DIVIDER_ENABLE>},
         {RDB_TBLE_HDR_CORECLK_OUT_POST_DIVIDER,
          rpt_gxb_on_off_cell<CGA_BOOL_CORECLK_OUT_POST_DIVIDER_ENABLE>},
         {RDB_TBLE_HDR_SELECT_NEIGHBOR_PCLK, rpt_gxb_on_off_cell<CGA_BOOL_SELECT_NEIGHBOR_PCLK>},
         {RDB_TBLE_HDR_LOCATION, rpt_gxb_view_location_cell}},
        false);
    return s_desc;
}

// Panels 36 and 46, the channel summaries.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_cdr_rx_summary_table()
{
    // The collectors hold no logic of their own: what a table shows is settled by its descriptor,
    // and the shared walk does the work. A change to columns or atom choice therefore belongs in
    // the descriptor.
    return rpt_collect_gxb_channel_table(*this, rpt_cii_gx_cdr_rx_summary_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_cdr_tx_summary_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_cii_gx_cdr_tx_summary_table_desc());
}

// Panels 39 and 51, the detail tables, turned.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_cdr_rx_table()
{
    // The turning is asked for by the descriptor, whose transposed argument is true for both
    // detail tables, so nothing is turned here.
    return rpt_collect_gxb_channel_table(*this, rpt_cii_gx_cdr_rx_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_cdr_tx_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_cii_gx_cdr_tx_table_desc());
}

// Panels 54 and 57, the CMU tables.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_cmu_pll_table()
{
    // The CMU descriptors pass false for transposed, so each PLL or clock divider stays a row.
    return rpt_collect_gxb_channel_table(*this, rpt_cii_gx_cmu_pll_table_desc());
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_cii_gx_cmu_clock_divider_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_cii_gx_cmu_clock_divider_table_desc());
}
