// Receiver alignment and equalizer columns: how a receiver channel finds its
// word boundary, its clock-recovery and PCS data-path settings, and its
// receive equalizer. Every column is given a receiver PMA; most read its
// RX PCS, the equalizer columns and PPM selection the PMA itself.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util_common.h"

// The asserted queries below are the condition texts the internal errors
// report, so each stays on one line as written.
// clang-format off
namespace
{
// The count of one word-alignment column: its attribute and the local its
// failure text names. The count is read only when the alignment state
// machine is used and the double-data flag is clear; empty otherwise.
struct ALIGN_COUNT
{
    // Selects which unsigned attribute rpt_get_uint reads from the PCS atom. It must stay paired
    // with the local beside it, because both go into the same call and a mismatched pair would
    // report a failure under the wrong name.
    int attribute;
    const char *local;
};
const ALIGN_COUNT ALIGN_LOSS_SYNC_ERROR = {CGA_UINT_NUM_ALIGN_LOSS_SYNC_ERROR, "bad_pattern_count_for_sync_loss"};
const ALIGN_COUNT ALIGN_CONS_GOOD_DATA = {CGA_UINT_NUM_ALIGN_CONS_GOOD_DATA, "patterns_to_reduce_error_count"};
const ALIGN_COUNT ALIGN_CONS_PAT = {CGA_UINT_NUM_ALIGN_CONS_PAT, "number_of_patterns_until_sync"};

// Turns one count into cell text for the three alignment count columns. The caller has already
// resolved the PCS atom and checked it for null, so this function does not test it again.
std::string align_count_text(const CDB_ATOM_NODE *rx_pcs_atom, bool tavrel, const ALIGN_COUNT &count)
{
    // The test comes before the query, so the count attribute is never requested in a mode where
    // the column is meant to be blank. The tavrel flag is handed on because the test depends on it
    // as well as on the atom.
    if (!rpt_alignment_state_machine_in_use(rx_pcs_atom, tavrel))
        return std::string();
    return rpt_uint_text(rpt_get_uint(rx_pcs_atom, "rx_pcs_atom", count.attribute, count.local));
}

// The device check comes first, then the atom. An atom that is no receiver
// PMA gets the empty cell, except where unserved_appends is false.
void add_align_count_column(const CDB_ATOM_NODE *atom, std::vector<std::string> &values,
                            std::vector<std::string> &headers, bool tavrel, const ALIGN_COUNT &count,
                            bool unserved_appends, const char *header)
{
    // Two different outcomes are possible here. With unserved_appends true the header is still
    // passed on with an empty cell; with it false the function returns without touching either
    // vector, so the column is absent for this atom.
    if (!rpt_is_rx_pma(atom))
    {
        if (unserved_appends)
            rpt_append_column(values, headers, std::string(), header);
        return;
    }
    std::string cell;
    // A receiver PMA with no RX PCS is not an error. The cell stays empty and the column is still
    // appended below, so a blank can mean either a missing PCS or an unused state machine.
    const CDB_ATOM_NODE *rx_pcs_atom = RPT_COLLECTOR_UTIL::get_rx_pcs_atom(atom);
    if (rx_pcs_atom)
        cell = align_count_text(rx_pcs_atom, tavrel, count);
    rpt_append_column(values, headers, cell, header);
}

// Equalizer control settings 0 to 15: the (Ctrl_A, Ctrl_B, Ctrl_C, Ctrl_D,
// Ctrl_V) values of each.
const uint32_t EQUALIZER_CONTROL_TABLE[16][5] = {
    {0, 0, 0, 0, 0}, {3, 0, 0, 0, 7}, {4, 0, 0, 0, 0}, {7, 0, 0, 0, 0},
    {7, 0, 0, 0, 7}, {5, 5, 0, 0, 0}, {7, 7, 0, 0, 0}, {7, 7, 0, 0, 4},
    {7, 7, 0, 0, 7}, {7, 7, 7, 0, 1}, {7, 7, 7, 0, 4}, {7, 7, 7, 7, 0},
    {7, 7, 7, 7, 1}, {7, 7, 7, 7, 4}, {7, 7, 7, 7, 6}, {7, 7, 7, 7, 7},
};
} // namespace

// Copies the PCS pattern string into the cell as it is. An atom that is no receiver PMA adds no
// column, while a receiver without a PCS adds an empty one.
void RPT_COLLECTOR_UTIL::add_align_pattern_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    std::string cell;
    const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom);
    if (rx_pcs_atom)
    {
        std::string word_alignment_pattern;
        // The query that fills the string is itself the asserted condition, so the fetch relies on
        // RPT_ASSERT evaluating its argument. The same holds for the other asserted queries below.
        RPT_ASSERT(cga_current_interface()->get_string_data(rx_pcs_atom, CGA_STRING_ALIGN_PATTERN, &word_alignment_pattern));
        cell = word_alignment_pattern;
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_ALIGN_PATTERN);
}

void RPT_COLLECTOR_UTIL::add_align_loss_sync_error_num_column(const CDB_ATOM_NODE *atom,
                                                              TEXTS &values, TEXTS &headers,
                                                              const RPT_DEVICE_INFO *device_info)
{
    rpt_require_current_device_basic_info();
    const bool tavrel = rpt_tavrel_flag(device_info);
    // The flag is passed twice for separate purposes: first to choose how the alignment state
    // machine is tested, then as unserved_appends. For an atom that is no receiver PMA, this
    // column is therefore blank when tavrel is true and left out when it is false.
    add_align_count_column(atom, values, headers, tavrel, ALIGN_LOSS_SYNC_ERROR, tavrel,
                           RDB_TBLE_HDR_ALIGN_LOSS_SYNC_ERROR_NUM);
}

void RPT_COLLECTOR_UTIL::add_num_align_cons_good_data_column(const CDB_ATOM_NODE *atom,
                                                             TEXTS &values, TEXTS &headers,
                                                             const RPT_DEVICE_INFO *device_info)
{
    rpt_require_current_device_basic_info();
    // Here unserved_appends is fixed at true, so the header is passed on for any atom, whatever
    // the tavrel flag says.
    add_align_count_column(atom, values, headers, rpt_tavrel_flag(device_info), ALIGN_CONS_GOOD_DATA,
                           true, RDB_TBLE_HDR_NUM_ALIGN_CONS_GOOD_DATA);
}

void RPT_COLLECTOR_UTIL::add_num_align_cons_pat_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                       TEXTS &headers,
                                                       const RPT_DEVICE_INFO *device_info)
{
    rpt_require_current_device_basic_info();
    add_align_count_column(atom, values, headers, rpt_tavrel_flag(device_info), ALIGN_CONS_PAT, true,
                           RDB_TBLE_HDR_NUM_ALIGN_CONS_PAT);
}

void RPT_COLLECTOR_UTIL::add_ppm_selection_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers)
{
    rpt_add_atom_uint_column(atom, rpt_is_rx_pma, CGA_UINT_PPMSELECT, "ppm_selection", RDB_TBLE_HDR_PPM_SELECTION, values, headers);
}

void RPT_COLLECTOR_UTIL::add_low_latency_pcs_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                         TEXTS &headers)
{
    std::string cell;
    // The PCS lookup is made only for a receiver PMA. Other atoms take the null path and still get
    // an empty cell, unlike the byte deserializer column, which returns early for them.
    const CDB_ATOM_NODE *rx_pcs_atom = rpt_is_rx_pma(atom) ? get_rx_pcs_atom(atom) : nullptr;
    if (rx_pcs_atom)
    {
        bool low_latency_mode = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_DATAPATH_LOW_LATENCY_MODE, &low_latency_mode));
        cell = rpt_on_off(low_latency_mode);
    }
    rpt_append_column(values, headers, cell, "Low Latency PCS Mode Enable");
}

void RPT_COLLECTOR_UTIL::add_byte_deserializer_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                      TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    // The default is text rather than an empty cell, so a receiver without a PCS reads "Off", just
    // like one whose double-data flag is false.
    std::string cell = "Off";
    const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom);
    if (rx_pcs_atom)
    {
        bool use_double_data_mode_bool = false;
        RPT_ASSERT(cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_USE_DOUBLE_DATA_MODE, &use_double_data_mode_bool));
        if (use_double_data_mode_bool)
            cell = "On";
    }
    rpt_append_column(values, headers, cell, "Byte Deserializer");
}

void RPT_COLLECTOR_UTIL::add_byte_ordering_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                       TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    std::string cell;
    const CDB_ATOM_NODE *rx_pcs_atom = get_rx_pcs_atom(atom);
    if (rx_pcs_atom)
    {
        // The wrapper receives the enum from the query, and its value is turned into user text
        // only after the assert, so an unset value is not converted.
        ZTL_ENUM_TYPE<CDB_HSSI_BYTE_ORDER_MODE_ENUM> byte_ordering_mode;
        RPT_ASSERT(cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_BYTE_ORDER_MODE, &byte_ordering_mode));
        cell = astr_get_user_string(byte_ordering_mode.get_value());
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_BYTE_ORDERING_MODE);
}

void RPT_COLLECTOR_UTIL::add_equalizer_dc_gain_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                      TEXTS &headers)
{
    rpt_add_atom_uint_column(atom, rpt_is_rx_pma, CGA_UINT_EQ_DC_GAIN, "equalizer_dc_gain", RDB_TBLE_HDR_EQUALIZER_DC_GAIN, values, headers);
}

void RPT_COLLECTOR_UTIL::add_equalizer_max_gradient_column(const CDB_ATOM_NODE *atom,
                                                           TEXTS &values, TEXTS &headers)
{
    rpt_add_atom_uint_column(atom, rpt_is_rx_pma, CGA_UINT_EQ_MAX_GRADIENT_CONTROL, "equalizer_max_gradient", RDB_TBLE_HDR_EQUALIZER_MAX_GRADIENT, values, headers);
}

// Works backwards from the five control values stored on the PMA to the single setting number that
// stands for them, by searching EQUALIZER_CONTROL_TABLE for an exact match.
void RPT_COLLECTOR_UTIL::add_equalizer_ctrl_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                   TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    uint32_t ctrl_a = 0;
    uint32_t ctrl_b = 0;
    uint32_t ctrl_c = 0;
    uint32_t ctrl_d = 0;
    uint32_t ctrl_v = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_EQA_CTRL, &ctrl_a));
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_EQB_CTRL, &ctrl_b));
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_EQC_CTRL, &ctrl_c));
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_EQD_CTRL, &ctrl_d));
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_EQV_CTRL, &ctrl_v));

    // Logged ahead of the range asserts, so the raw values are already reported if one of them is
    // out of range. The casts make the unsigned values match the %d conversions.
    rpt_debug_message("KGX GXB RX summary info:  Inferring Equalizer Control value using "
                      "Ctrl_A=%d Ctrl_B=%d Ctrl_C=%d Ctrl_D=%d Ctrl_V=%d",
                      static_cast<int>(ctrl_a), static_cast<int>(ctrl_b),
                      static_cast<int>(ctrl_c), static_cast<int>(ctrl_d),
                      static_cast<int>(ctrl_v));

    // The values are unsigned, so only the upper bound needs checking. No table entry exceeds 7
    // either.
    RPT_ASSERT(ctrl_a <= 7);
    RPT_ASSERT(ctrl_b <= 7);
    RPT_ASSERT(ctrl_c <= 7);
    RPT_ASSERT(ctrl_d <= 7);
    RPT_ASSERT(ctrl_v <= 7);

    // The order must match the table's columns, A, B, C, D, then V, because the search compares by
    // position.
    const uint32_t controls[5] = {ctrl_a, ctrl_b, ctrl_c, ctrl_d, ctrl_v};
    // Stays in place when no row matches. For example, (7, 7, 0, 0, 5) passes the range asserts
    // but equals no row.
    std::string cell = "Indeterminable";
    // The row index is the setting itself, so reordering rows would change the reported numbers.
    // For (7, 7, 0, 0, 4), row 6 agrees on the first four values and fails on the last, then row 7
    // matches in full and the cell becomes "7". No two rows are equal, so stopping at the first
    // match loses nothing.
    for (int setting = 0; setting < 16; ++setting)
    {
        const uint32_t *row = EQUALIZER_CONTROL_TABLE[setting];
        bool match = true;
        // The match test in the loop condition stops at the first difference, so a later equal
        // value cannot turn a failed row back into a match.
        for (int k = 0; k < 5 && match; ++k)
            match = row[k] == controls[k];
        if (match)
        {
            cell = gen_itoa(setting, 10);
            break;
        }
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_EQUALIZER_CTRL);
}

void RPT_COLLECTOR_UTIL::add_adaptive_equalization_mode_column(const CDB_ATOM_NODE *atom,
                                                               TEXTS &values, TEXTS &headers)
{
    // Returning here adds neither a cell nor a header, as in the equalizer control column.
    if (!rpt_is_rx_pma(atom))
        return;
    ZTL_ENUM_TYPE<CDB_CDR_ADAPTIVE_EQUALIZATION_MODE_ENUM> adaptive_equalization_mode;
    RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_ADAPTIVE_EQUALIZATION_MODE, &adaptive_equalization_mode));
    rpt_append_column(values, headers, astr_get_user_string(adaptive_equalization_mode.get_value()),
                      RDB_TBLE_HDR_ADAPTIVE_EQUALIZATION_MODE);
}
// clang-format on
