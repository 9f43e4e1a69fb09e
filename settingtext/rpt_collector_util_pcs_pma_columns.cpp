// Summary columns of single PMA settings (serializer, deserializer, output
// driver, analog supplies, common mode) and PCS settings (8B/10B coding,
// byte serializer, polarity, symbol and bit order, run-length check,
// rate-match FIFO, word aligner) of a transceiver channel.
//
// An atom of a kind a column does not serve leaves the row and the header
// list alone, except in the VCCA, VCCEHT and word aligner mode columns,
// which append their default cell; a null atom leaves them alone in every
// column.
#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
// The transmitter PCS flags shown as "On" or "Off": the attribute and the
// local its failure text names.
struct TX_PCS_FLAG_COLUMN
{
    int attribute;
    // Text only: the query writes to a variable called value, while this name appears after the
    // "&" in the failure text.
    const char *local;
    const char *header;
};

// Shared frame of the polarity, symbol swap and bit reversal columns. It reads the flag from the
// PCS that drives the PMA, not from the PMA itself, and reports a failed read with the names given
// in the column record.
void add_tx_pcs_flag_column(const TX_PCS_FLAG_COLUMN &column, const CDB_ATOM_NODE *atom,
                            std::vector<std::string> &values, std::vector<std::string> &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    // Stays empty when the PMA has no PCS, which keeps an absent PCS distinct from a flag that is
    // "Off". The cell is still appended so that later cells keep their positions.
    std::string cell;
    if (const CDB_ATOM_NODE *tx_pcs_atom = rpt_tx_pcs_of(atom))
    {
        bool value = false;
        if (!cga_current_interface()->get_bool_data(tx_pcs_atom, column.attribute, &value))
            rpt_query_failed("get_bool_data", "tx_pcs_atom", CGA_KIND_BOOL, column.attribute,
                             column.local);
        cell = rpt_on_off(value);
    }
    rpt_append_column(values, headers, cell, column.header);
}
} // namespace

void RPT_COLLECTOR_UTIL::add_output_differential_voltage_column(const CDB_ATOM_NODE *atom,
                                                                TEXTS &values, TEXTS &headers)
{
    // The attribute belongs to the PMA itself, so no PCS is looked up and a transmitter without
    // one still gets its value.
    rpt_add_atom_uint_column(atom, rpt_is_tx_pma, CGA_UINT_VOD_SELECTION, "vod_selection",
                             RDB_TBLE_HDR_OUTPUT_BUFFER_DIFFERENTIAL_VOLTAGE, values, headers);
}

void RPT_COLLECTOR_UTIL::add_8b10b_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers)
{
    // Declared ahead of the kind tests so both directions share one append. A PMA without a PCS
    // reaches the append with an empty cell, while an atom that is no PMA returns before it.
    std::string cell;
    if (rpt_is_rx_pma(atom))
    {
        if (const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom))
        {
            ZTL_ENUM_TYPE<CDB_CDR_8B10B_MODE_ENUM> enum_8b10b_mode;
            // The receiver PCS keeps its mode under the decoder's attribute and the transmitter
            // PCS under another one, though both use the same enumeration type. Swapping the
            // attributes would query the wrong one for the direction.
            RPT_ASSERT(cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_DEC_8B10B_MODE,
                                                              &enum_8b10b_mode));
            cell = astr_get_user_string(enum_8b10b_mode.get_value());
        }
    }
    else if (rpt_is_tx_pma(atom))
    {
        if (const CDB_ATOM_NODE *tx_pcs_atom = rpt_tx_pcs_of(atom))
        {
            ZTL_ENUM_TYPE<CDB_CDR_8B10B_MODE_ENUM> enum_8b10b_mode;
            RPT_ASSERT(cga_current_interface()->get_enum_data(tx_pcs_atom, CGA_ENUM_8B10B_MODE,
                                                              &enum_8b10b_mode));
            cell = astr_get_user_string(enum_8b10b_mode.get_value());
        }
    }
    else
        return;
    rpt_append_column(values, headers, cell, RDB_TBLE_8B_10B_MODE);
}

void RPT_COLLECTOR_UTIL::add_byte_serializer_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                    TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    // The default is "Off" rather than empty, so a transmitter without a PCS reads the same as one
    // whose double-data flag is clear. The flag columns built on add_tx_pcs_flag_column differ
    // here.
    std::string cell = "Off";
    if (const CDB_ATOM_NODE *tx_pcs_atom = rpt_tx_pcs_of(atom))
    {
        bool use_double_data_mode_bool = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(tx_pcs_atom,
                                                          CGA_BOOL_USE_DOUBLE_DATA_MODE,
                                                          &use_double_data_mode_bool));
        if (use_double_data_mode_bool)
            cell = "On";
    }
    rpt_append_column(values, headers, cell, "Byte Serializer");
}

void RPT_COLLECTOR_UTIL::add_serialization_factor_column(const CDB_ATOM_NODE *atom,
                                                         TEXTS &values, TEXTS &headers)
{
    rpt_add_atom_uint_column(atom, rpt_is_tx_pma, CGA_UINT_SERIALIZATION_FACTOR, "serialization_factor",
                             RDB_SERIALIZATION_FACTOR, values, headers);
}

void RPT_COLLECTOR_UTIL::add_polarity_inversion_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                       TEXTS &headers)
{
    // The failure text is built from the attribute and the local name given here, so the two
    // should be changed together.
    add_tx_pcs_flag_column({CGA_BOOL_ALLOW_POLARITY_INVERSION, "allow_polarity_inversion",
                            RDB_TBLE_HDR_POLARITY_INVERSION},
                           atom, values, headers);
}

void RPT_COLLECTOR_UTIL::add_symbol_swap_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                TEXTS &headers)
{
    add_tx_pcs_flag_column(
        {CGA_BOOL_ENABLE_SYMBOL_SWAP, "enable_symbol_swap", RDB_TBLE_HDR_SYMBOL_SWAP}, atom,
        values, headers);
}

void RPT_COLLECTOR_UTIL::add_bit_reversal_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                 TEXTS &headers)
{
    add_tx_pcs_flag_column(
        {CGA_BOOL_ENABLE_BIT_REVERSAL, "enable_bit_reversal", RDB_TBLE_HDR_BIT_REVERSAL}, atom,
        values, headers);
}

void RPT_COLLECTOR_UTIL::add_preemphasis_tap1_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                     TEXTS &headers)
{
    rpt_add_atom_uint_column(atom, rpt_is_tx_pma, CGA_UINT_PREEMP_TAP_1, "preemphasis_first_post_tap",
                             RDB_TBLE_HDR_PREEMPHASIS_TAP1, values, headers);
}

void RPT_COLLECTOR_UTIL::add_vcca_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    // Null is the only input that skips the column. An atom that is no PMA, or a PMA without a
    // CMU, gets a null from rpt_cmu_of and so an empty cell.
    if (!atom)
        return;
    std::string cell;
    // Only the CMU's voltage attribute gives the supply.
    if (const CDB_ATOM_NODE *cmu = rpt_cmu_of(atom))
    {
        ZTL_ENUM_TYPE<DEV_VOLTAGE_ENUM> vcca;
        RPT_ASSERT(cga_current_interface()->get_enum_data(cmu, CGA_ENUM_VCCEH_VOLTAGE, &vcca));
        // The voltage is a device enumeration, so its text comes from the device string lookup
        // under the "voltage" key, not from astr_get_user_string as for the atom enumerations.
        cell = dstr_get_user_string("voltage", vcca.get_value());
    }
    rpt_append_column(values, headers, cell, "VCCA");
}

void RPT_COLLECTOR_UTIL::add_vcceht_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                           TEXTS &headers)
{
    if (!atom)
        return;
    std::string cell;
    // The direct call relies on the null test above. Only a transmitter PMA is queried; a receiver
    // PMA or any other atom keeps the empty cell, so rows of mixed kinds still line up under this
    // header.
    if (atom->is_hssi_tx_pma())
    {
        ZTL_ENUM_TYPE<CDB_CDR_ANALOG_POWER_ENUM> vcceht;
        RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_ANALOG_POWER, &vcceht));
        cell = astr_get_user_string(vcceht.get_value());
    }
    rpt_append_column(values, headers, cell, "VCCEHT");
}

void RPT_COLLECTOR_UTIL::add_common_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                TEXTS &headers)
{
    std::string cell;
    // Each direction has its own attribute and its own enumeration type, so the holder is declared
    // inside the branch. Both are read from the PMA, which means a missing PCS does not matter
    // here.
    if (rpt_is_rx_pma(atom))
    {
        ZTL_ENUM_TYPE<CDB_CDR_RX_COMMON_MODE_ENUM> common_mode_data;
        RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_RX_COMMON_MODE,
                                                          &common_mode_data));
        cell = astr_get_user_string(common_mode_data.get_value());
    }
    else if (rpt_is_tx_pma(atom))
    {
        ZTL_ENUM_TYPE<CDB_CDR_TX_COMMON_MODE_ENUM> common_mode_data;
        RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_TX_COMMON_MODE,
                                                          &common_mode_data));
        cell = astr_get_user_string(common_mode_data.get_value());
    }
    else
        return;
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_COMMON_MODE);
}

void RPT_COLLECTOR_UTIL::add_run_length_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                               TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    // Three outcomes are possible: empty without a receiver PCS, "Off" when the check is disabled,
    // and otherwise the length in decimal, so an enabled check with length 40 shows "40".
    std::string cell;
    if (const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom))
    {
        bool run_length_enable = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_RUN_LENGTH_ENABLE,
                                                          &run_length_enable));
        cell = "Off";
        if (run_length_enable)
        {
            // The length is queried only once the check is known to be enabled, so a PCS with the
            // check disabled never fails for lack of a length.
            uint32_t run_length_int = 0;
            RPT_ASSERT(cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_RUN_LENGTH,
                                                              &run_length_int));
            cell = rpt_uint_text(run_length_int);
        }
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_RUN_LENGTH);
}

void RPT_COLLECTOR_UTIL::add_rate_match_fifo_mode_column(const CDB_ATOM_NODE *atom,
                                                         TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    std::string cell;
    if (const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom))
    {
        bool rmfifomode = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom,
                                                          CGA_BOOL_RATE_MATCH_FIFO_MODE,
                                                          &rmfifomode));
        // A PCS that is present always gives one of the two texts; the cell is empty only when the
        // receiver has no PCS.
        cell = rmfifomode ? RDB_ENABLED : RDB_DISABLED;
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_RATE_MATCH_FIFO_MODE);
}

void RPT_COLLECTOR_UTIL::add_deserialization_factor_column(const CDB_ATOM_NODE *atom,
                                                           TEXTS &values, TEXTS &headers)
{
    // Receiver counterpart of the serialization factor column: the kind test passed here makes
    // transmitters skip it, so each direction fills only its own factor.
    rpt_add_atom_uint_column(atom, rpt_is_rx_pma, CGA_UINT_DESERIALIZATION_FACTOR, "deserialization_factor",
                             RDB_DESERIALIZATION_FACTOR, values, headers);
}

void RPT_COLLECTOR_UTIL::add_word_aligner_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                      TEXTS &headers,
                                                      const RPT_DEVICE_INFO *device_info)
{
    // The device and capability record are checked before the atom, so a missing one raises its
    // internal error even for a null atom. Moving the null test up would hide that error.
    rpt_require_current_device_basic_info();
    const bool tavrel = rpt_tavrel_flag(device_info);
    if (!atom)
        return;
    std::string cell;
    // This lookup answers null for an atom that is not a receiver PMA, so it can run before the
    // kind test below.
    const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom);
    if (atom->is_hssi_rx_pma() && rx_pcs_atom)
    {
        // The state machine takes precedence over bit slip: with its flag set and double data
        // clear, the bit-slip flag is not even read. With double data set, the state-machine flag
        // has no effect and the bit-slip flag chooses between the other two modes.
        if (rpt_alignment_state_machine_in_use(rx_pcs_atom, tavrel))
            cell = RDB_CORVANEIIGX_MODE_ALIGNMENT_STATE_MACHINE;
        else
        {
            bool bit_slip_enable = false;
            RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_BIT_SLIP_ENABLE,
                                                              &bit_slip_enable));
            cell = bit_slip_enable ? RDB_CORVANEIIGX_MODE_BIT_SLIP
                                   : RDB_CORVANEIIGX_MODE_ENABLE_PATTERN_ALIGN;
        }
    }
    // Reached by any non-null atom; a transmitter, or a receiver without a PCS, appends the empty
    // cell.
    rpt_append_column(values, headers, cell, RDB_TBLE_WORD_ALIGNER_MODE);
}
