// The Corvane II GX receiver and transmitter detail tables: one row of
// settings per channel, handed back turned so that each channel is a
// column. Settings a channel lacks show "N/A".
#include "transceivers/rpt_collector_corvaneiigx_gxb_tables.h"

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_cdr.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "transceivers/rpt_gxb_cells.h"

// ---- cells of both tables ------------------------------------------------------

// The on-chip termination of CGA_ENUM_OCT_TYPE.
static std::string on_chip_termination_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // The setting is an enumeration value, and its integer code is what the shared termination
    // text is chosen by. A channel without the attribute is answered before the code is read.
    ZTL_ENUM_BASE oct;
    if (!row.cga->get_enum_data(row.atom, CGA_ENUM_OCT_TYPE, &oct))
        return RPT_GXB_NOT_AVAILABLE;
    return rpt_gxb_termination_text(oct.get_int_value());
}

static std::string cmu_location_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // There is no "N/A" case: a channel whose CMU clock input is missing or has no driver stops at
    // an assertion in get_cii_gx_channel_cmu_atom.
    return CUT_RPT_UTILITY::get_atom_location_name(get_cii_gx_channel_cmu_atom(row.atom), false,
                                                   false);
}

// The atom that drives the channel's core clock input, seen through a clock
// buffer. An unconnected core clock input has no source to show.
static std::string core_clock_source_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    static const DB_INPUT_PORT_TYPE CORE_CLOCK_INPUT = 201;
    static const DB_INPUT_PORT_TYPE CLKBUF_INPUT = 69;
    // The port must exist on every channel atom this cell is given, connected or not. An absent
    // port is an internal error, while an unconnected one is an ordinary result handled just
    // below.
    const CDB_ATOM_ITERM *iterm = row.atom->get_input_term_by_type(CORE_CLOCK_INPUT, 0);
    RPT_ASSERT(iterm != 0);
    if (!iterm->is_connected())
        return RPT_GXB_NOT_AVAILABLE;
    const CDB_ATOM_OTERM *oterm = iterm->get_source();
    RPT_ASSERT(oterm != 0);
    const CDB_ATOM_NODE *coreclock = oterm->get_my_node();
    RPT_ASSERT(coreclock != 0);
    // One buffer is looked through, not a chain: if the atom behind this buffer is itself a clock
    // buffer, that second buffer is what gets named. Without this step the cell would show the
    // buffer instead of the atom feeding it.
    if (coreclock->is_clkbuf())
    {
        iterm = coreclock->get_input_term_by_type(CLKBUF_INPUT, 0);
        RPT_ASSERT(iterm != 0);
        // An unconnected input is treated differently here than on the channel: a buffer that
        // drives a core clock is expected to have an input, so this is an internal error and not
        // "N/A".
        if (!iterm_is_connected(iterm))
            RPT_INTERNAL_ERROR("cdb_is_connected(iterm)");
        // A buffer whose input is tied has no atom behind it: the same
        // internal errors as a tied core clock input.
        oterm = iterm->get_source();
        RPT_ASSERT(oterm != 0);
        coreclock = oterm->get_my_node();
        RPT_ASSERT(coreclock != 0);
    }
    // An atom without an instance name gives an empty cell, which keeps it apart from the "N/A" of
    // an unconnected clock.
    const HDB_INSTANCE_NAME *name = coreclock->get_instance_name();
    return name ? name->get_short_hpath() : std::string();
}

// The channel's common-mode voltage as CUT_CDR_UTIL shows the user text of
// its setting.
template <int ATTRIBUTE, std::string (*TRUE_VCM)(const std::string &)>
static std::string common_mode_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // The setting is turned into text in two stages: the attribute's enumeration type and the
    // stored code give the user text, and TRUE_VCM turns that into the voltage shown. The
    // attribute and the converter must be for the same direction, receiver or transmitter, as the
    // two descriptors pair them.
    ZTL_ENUM_BASE value;
    if (!row.cga->get_enum_data(row.atom, ATTRIBUTE, &value))
        return RPT_GXB_NOT_AVAILABLE;
    return TRUE_VCM(
        astr_get_user_string(cga_enum_value_type(ATTRIBUTE).c_str(), value.get_int_value()));
}

// ---- receiver cells ------------------------------------------------------------

static std::string run_length_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // Three outcomes: "N/A" when the enable flag is missing, "Off" when it is off, and the run
    // length only when it is on. A run length stored while the check is disabled is thus never
    // shown.
    bool enabled = false;
    if (!row.cga->get_bool_data(row.atom, CGA_BOOL_RUN_LENGTH_ENABLE, &enabled))
        return RPT_GXB_NOT_AVAILABLE;
    return enabled ? rpt_gxb_uint_text(row.atom, CGA_UINT_RUN_LENGTH) : "Off";
}

// Whether the receiver's word aligner runs its alignment state machine: the
// deserializer is not in double data mode and the state machine is on.
enum ALIGNER_STATE_ENUM
{
    ALIGNER_STATE_MACHINE,
    ALIGNER_OTHER,
    ALIGNER_UNKNOWN // the flags the atom has leave it open
};

// Decides from two flags, either of which may be missing. One flag that rules the state machine
// out is enough for ALIGNER_OTHER, but ALIGNER_STATE_MACHINE needs both flags present. The mode
// cell and the count cells all ask here, so the rows of one channel cannot contradict each other.
static ALIGNER_STATE_ENUM aligner_state(const RPT_GXB_ROW_CONTEXT &row)
{
    // The false starting values are not evidence of a setting, so the result of each read is kept
    // and tested along with its flag. Note that the deserializer flag read here is a different
    // attribute from the one behind the "Byte Deserializer" entry.
    bool double_data = false, state_machine = false;
    const bool has_double_data =
        row.cga->get_bool_data(row.atom, CGA_BOOL_USE_DESERIALIZER_DOUBLE_DATA_MODE, &double_data);
    const bool has_state_machine =
        row.cga->get_bool_data(row.atom, CGA_BOOL_USE_ALIGNMENT_STATE_MACHINE, &state_machine);
    // Double data on with the state machine flag missing ends here as ALIGNER_OTHER. Double data
    // off with that flag missing does not, because the absent flag could still decide either way.
    if ((has_double_data && double_data) || (has_state_machine && !state_machine))
        return ALIGNER_OTHER;
    // At this point no flag that was read speaks against the state machine, so having both means
    // it runs, and lacking either leaves the question open.
    return has_double_data && has_state_machine ? ALIGNER_STATE_MACHINE : ALIGNER_UNKNOWN;
}

static std::string word_aligner_mode_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    switch (aligner_state(row))
    {
    case ALIGNER_STATE_MACHINE:
        return RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE;
    case ALIGNER_OTHER:
        // With the state machine ruled out, the bit-slip flag alone separates the two remaining
        // modes: on is bit slip, off is manual pattern alignment.
        return rpt_gxb_bool_text(row.atom, CGA_BOOL_BIT_SLIP_ENABLE, RDB_CORVANEIIGX_MODE_BIT_SLIP,
                                 RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN);
    // The undecided case leaves the switch for the shared "N/A" below. Naming it, with no default
    // label, lets a compiler warn if the enumeration gains a value.
    case ALIGNER_UNKNOWN:
        break;
    }
    return RPT_GXB_NOT_AVAILABLE;
}

// A count of the alignment state machine, "-" outside state-machine mode.
template <int ATTRIBUTE> static std::string alignment_count_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    switch (aligner_state(row))
    {
    case ALIGNER_STATE_MACHINE:
        return rpt_gxb_uint_text(row.atom, ATTRIBUTE);
    case ALIGNER_OTHER:
        // The dash says that the count does not apply in this mode, whereas "N/A" says that the
        // mode or the count could not be determined. A count stored on the atom is not shown here.
        return "-";
    case ALIGNER_UNKNOWN:
        break;
    }
    return RPT_GXB_NOT_AVAILABLE;
}

static std::string equalizer_control_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    static const int CONTROLS[] = {CGA_UINT_EQUALIZER_CTRL_A, CGA_UINT_EQUALIZER_CTRL_B,
                                   CGA_UINT_EQUALIZER_CTRL_C, CGA_UINT_EQUALIZER_CTRL_D,
                                   CGA_UINT_EQUALIZER_CTRL_V};
    // This pass only checks that every setting exists and discards the values.
    // infer_cii_gx_equalizer_control returns false both for a missing setting and for an unmatched
    // set, so this check is what lets the cell show "N/A" for the first and "Indeterminable" for
    // the second.
    for (int control : CONTROLS)
    {
        uint32_t value = 0;
        if (!row.cga->get_uint_data(row.atom, control, &value))
            return RPT_GXB_NOT_AVAILABLE;
    }
    int index = 0;
    // The index is read only after a true return. Settings of 0, 0, 0, 7, 4 show as "2"; settings
    // of 0, 0, 0, 7, 5 equal no row and show as "Indeterminable".
    return infer_cii_gx_equalizer_control(row.cga, row.atom, index) ? gen_itoa(index, 10)
                                                                    : "Indeterminable";
}

static std::string rx_core_clock_frequency_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // The receiver's figure is the period of its clock output, while the transmitter's entry under
    // the same header uses the core clock period. A period of 0 shows as "N/A" in both.
    return rpt_cii_gx_utility_clock_frequency_text(CUT_CDR_UTIL::rx_get_clkout_period(row.atom));
}

// ---- transmitter cells ---------------------------------------------------------

// A pre-emphasis tap in signed decimal, negated when its inversion flag is on.
template <int TAP, int INVERSION>
static std::string inverted_tap_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // Both the tap and its inversion flag must be present. A tap without its flag shows "N/A",
    // since a bare number would claim a sign that is not known.
    uint32_t tap = 0;
    bool inverted = false;
    if (!row.cga->get_uint_data(row.atom, TAP, &tap) ||
        !row.cga->get_bool_data(row.atom, INVERSION, &inverted))
        return RPT_GXB_NOT_AVAILABLE;
    // Widened to a signed 64-bit type before the negation: an inverted tap of 3 gives "-3", while
    // negating the unsigned 32-bit value would wrap to 4294967293. An inverted tap of 0 still
    // shows "0".
    const long long value = static_cast<long long>(tap);
    return gen_itoa(inverted ? -value : value, 10);
}

static std::string tx_core_clock_frequency_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    return rpt_cii_gx_utility_clock_frequency_text(CUT_CDR_UTIL::tx_get_coreclk_period(row.atom));
}

// ---- descriptors ---------------------------------------------------------------

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_rx_table_desc()
{
    // As the table is turned, the order of this list is the order of the lines from top to bottom.
    // The data rate, CRU clock and reference-clock divider entries use the same cell functions as
    // the receiver summary, so both tables show the same values for a channel. The final true asks
    // for the turning.
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = rpt_cii_gx_table_desc(
        "Entering CorvaneII GX GXB RX info collection", rpt_gxb_is_rx, RDB_CDR_RX_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_PROTOCOL_HINT, rpt_gxb_enum_cell<CGA_ENUM_PROTOCOL_HINT>},
         {RDB_TBLE_HDR_CHANNEL_NUMBER, rpt_gxb_uint_cell<CGA_UINT_CHANNEL_NUM>},
         {RDB_TBLE_HDR_CHANNEL_WIDTH, rpt_gxb_uint_cell<CGA_UINT_DATA_WIDTH>},
         {RDB_TBLE_HDR_DATARATE, rpt_cii_gx_rx_data_rate_cell},
         {RDB_TBLE_HDR_RUN_LENGTH, run_length_cell},
         {RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE, rpt_gxb_enum_cell<CGA_ENUM_RATE_MATCH_FIFO_MODE>},
         {RDB_TBLE_WORD_ALIGNER_MODE, word_aligner_mode_cell},
         {RDB_TBLE_HDR_ALIGN_PATTERN, rpt_gxb_string_cell<CGA_STRING_ALIGN_PATTERN>},
         {RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM,
          alignment_count_cell<CGA_UINT_ALIGN_LOSS_SYNC_ERROR_NUM>},
         {RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA,
          alignment_count_cell<CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA>},
         {RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT, alignment_count_cell<CGA_UINT_NUM_ALIGN_CONS_PAT>},
         {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, on_chip_termination_cell},
         {RDB_TBLE_HDR_PPM_SELECTION, rpt_gxb_uint_cell<CGA_UINT_PPMSELECT>},
         {RDB_TBLE_8B_10B_MODE, rpt_gxb_enum_cell<CGA_ENUM_DEC_8B10B_MODE>},
         {"Byte Deserializer", rpt_gxb_on_off_cell<CGA_BOOL_USE_DOUBLE_DATA_MODE>},
         {RDB_DESERIALIZATION_FACTOR, rpt_gxb_uint_cell<CGA_UINT_DESERIALIZATION_FACTOR>},
         {RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR,
          rpt_gxb_uint_cell<CGA_UINT_CRU_MULTIPLICATION_FACTOR>},
         {RDB_TBLE_HDR_CRU_DIVISION_FACTOR, rpt_gxb_uint_cell<CGA_UINT_CRU_DIVISION_FACTOR>},
         {RDB_TBLE_HDR_CRU_PRE_DIVISION_FACTOR,
          rpt_gxb_uint_cell<CGA_UINT_CRU_PRE_DIVISION_FACTOR>},
         {RDB_TBLE_HDR_CRU_CLK_FREQ, rpt_cii_gx_rx_cruclk_frequency_cell},
         {RDB_TBLE_HDR_REFCLK_DIVIDER_USED, rpt_cii_gx_rx_refclk_divider_cell},
         {RDB_TBLE_BYTE_ORDERING_MODE, rpt_gxb_enum_cell<CGA_ENUM_BYTE_ORDERING_MODE>},
         {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, rpt_gxb_view_location_cell},
         {RDB_TBLE_HDR_CMU_LOCATION, cmu_location_cell},
         {RDB_TBLE_HDR_CHANNEL_BONDING, rpt_gxb_enum_cell<CGA_ENUM_CHANNEL_BONDING>},
         {RDB_TBLE_HDR_EQUALIZER_CTRL, equalizer_control_cell},
         {RDB_TBLE_HDR_EQUALIZER_DC_GAIN, rpt_gxb_uint_cell<CGA_UINT_EQUALIZER_DC_GAIN>},
         {RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE,
          rpt_gxb_enum_cell<CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE>},
         {RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT, rpt_gxb_uint_cell<CGA_UINT_EQ_MAX_GRADIENT_CONTROL>},
         {"Core clock frequency", rx_core_clock_frequency_cell},
         {"Core clock source", core_clock_source_cell},
         {"VCM", common_mode_cell<CGA_ENUM_RX_COMMON_MODE, CUT_CDR_UTIL::rx_atom_vcm_to_true_vcm>}},
        true);
    return s_desc;
}

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_tx_table_desc()
{
    // The pre-tap and tap 2 go through inverted_tap_cell because each has an inversion flag; tap 1
    // is read without one and shown unsigned. The termination, CMU location and core clock source
    // cells are the receiver table's own functions, so a change to one of them alters both tables.
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = rpt_cii_gx_table_desc(
        "Entering CorvaneII GX GXB TX info collection", rpt_gxb_is_tx, RDB_CDR_TX_TABLE_NAME,
        {{RDB_TBLE_HDR_NAME, rpt_gxb_name_cell},
         {RDB_TBLE_HDR_CHANNEL_NUMBER, rpt_gxb_uint_cell<CGA_UINT_CHANNEL_NUM>},
         {RDB_TBLE_HDR_CHANNEL_WIDTH, rpt_gxb_uint_cell<CGA_UINT_DATA_WIDTH>},
         {RDB_TBLE_HDR_DATARATE, rpt_cii_gx_tx_data_rate_cell},
         {RDB_TBLE_HDR_TRANSMIT_PROTOCOL, rpt_gxb_enum_cell<CGA_ENUM_CDR_MODE>},
         {RDB_TBLE_HDR_ON_CHIP_TERMINATION_RESISTANCE, on_chip_termination_cell},
         {RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE,
          rpt_gxb_uint_cell<CGA_UINT_VOD_SELECTION>},
         {RDB_USE_8B_10B_MODE, rpt_gxb_enum_cell<CGA_ENUM_8B10B_MODE>},
         {"Byte Serializer", rpt_gxb_on_off_cell<CGA_BOOL_USE_DOUBLE_DATA_MODE>},
         {RDB_SERIALIZATION_FACTOR, rpt_gxb_uint_cell<CGA_UINT_SERIALIZATION_FACTOR>},
         {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, rpt_gxb_view_location_cell},
         {RDB_TBLE_HDR_CMU_LOCATION, cmu_location_cell},
         {RDB_TBLE_HDR_CHANNEL_BONDING, rpt_gxb_enum_cell<CGA_ENUM_CHANNEL_BONDING>},
         {RDB_TBLE_HDR_POLARITY_INVERSION, rpt_gxb_on_off_cell<CGA_BOOL_ALLOW_POLARITY_INVERSION>},
         {RDB_TBLE_HDR_SYMBOL_SWAP, rpt_gxb_on_off_cell<CGA_BOOL_ENABLE_SYMBOL_SWAP>},
         {RDB_TBLE_HDR_BIT_REVERSAL, rpt_gxb_on_off_cell<CGA_BOOL_ENABLE_BIT_REVERSAL>},
         {RDB_TBLE_HDR_PREEMPHASIS_PRETAP,
          inverted_tap_cell<CGA_UINT_PREEMP_PRETAP, CGA_BOOL_PREEMP_PRETAP_INV>},
         {RDB_TBLE_HDR_PREEMPHASIS_TAP1, rpt_gxb_uint_cell<CGA_UINT_PREEMP_TAP_1>},
         {RDB_TBLE_HDR_PREEMPHASIS_TAP2,
          inverted_tap_cell<CGA_UINT_PREEMP_TAP_2, CGA_BOOL_PREEMP_TAP_2_INV>},
         {"Core clock frequency", tx_core_clock_frequency_cell},
         {"Core clock source", core_clock_source_cell},
         {"VCM", common_mode_cell<CGA_ENUM_TX_COMMON_MODE, CUT_CDR_UTIL::tx_atom_vcm_to_true_vcm>}},
        true);
    return s_desc;
}
