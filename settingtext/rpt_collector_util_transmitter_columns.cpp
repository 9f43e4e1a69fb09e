// Transmitter and clock-divider columns: a transmitter channel's PLL post
// divider, its signed pre-emphasis taps, its location with the channel
// number within its quad and the pin it drives; a clock divider's output
// frequencies, its two post-divider switches and its quad bonding mode.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util_common.h"

// The asserted queries below are the condition texts the internal errors
// report, so each stays on one line as written; three of them carry a blank
// before a comma and are spelled out.
// clang-format off
namespace
{
// A location index with every bit set: the atom is not placed.
constexpr uint32_t NO_LOCATION = 0xFFFFFFFFu;

bool is_clock_divider(const CDB_ATOM_NODE *atom) { return atom && atom->is_hssi_clock_divider(); }

// The magnitude, negated when the inversion flag is set, as a signed 32-bit
// value (computed on unsigned numbers so that no magnitude overflows).
std::string signed_tap_text(uint32_t magnitude, bool inverted)
{
    const uint32_t value = inverted ? 0u - magnitude : magnitude;
    return gen_itoa(static_cast<int32_t>(value), 10);
}

// A clock divider's serial rate as the frequency of one of its outputs: half
// the rate, divided by the pre-divide and divide values and by 2 for each
// post divider in use. Empty when the rate is not positive or a divider is 0.
std::string clock_divider_output_frequency(const CDB_ATOM_NODE *atom, bool core_clock_output)
{
    BIG_TIME effective_data_rate;
    RPT_ASSERT(cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, &effective_data_rate));
    uint32_t pre_divide_by = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_PRE_DIVIDE_BY, &pre_divide_by));
    uint32_t divide_by = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_DIVIDE_BY, &divide_by));
    bool refclk_post_divider = false;
    RPT_ASSERT(cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_REFCLK_POST_DIVIDER, &refclk_post_divider));
    bool coreclk_out_post_divider = false;
    if (core_clock_output)
        RPT_ASSERT(cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, &coreclk_out_post_divider));

    if (!(effective_data_rate > BIG_TIME(0)) || pre_divide_by == 0 || divide_by == 0)
        return std::string();
    BIG_TIME frequency(effective_data_rate.get_storage_number() / 2, BIG_TIME::TU_HZ);
    frequency /= pre_divide_by;
    frequency /= divide_by;
    if (refclk_post_divider)
        frequency /= 2;
    if (coreclk_out_post_divider)
        frequency /= 2;
    return frequency.to_string(BIG_TIME::TU_MHZ, 2, true);
}
} // namespace

// Shown as the post divider; the value is the divider's pre-divide attribute.
void RPT_COLLECTOR_UTIL::add_pll_post_divider_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    std::string cell;
    const CDB_ATOM_NODE *clock_divider = CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(atom);
    if (clock_divider)
    {
        uint32_t pre_divide_by = 0;
        RPT_ASSERT(cga_current_interface()->get_uint_data(clock_divider, CGA_UINT_PRE_DIVIDE_BY, &pre_divide_by));
        cell = rpt_uint_text(pre_divide_by);
    }
    rpt_append_column(values, headers, cell, "PLL Post Divider");
}

void RPT_COLLECTOR_UTIL::add_preemphasis_tap2_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    uint32_t preemphasis_second_post_tap = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_TAP_2, &preemphasis_second_post_tap));
    bool preemphasis_second_post_tap_inv = false;
    RPT_ASSERT(cga_current_interface()->get_bool_data(atom, CGA_BOOL_PREEMP_TAP_2_INV, &preemphasis_second_post_tap_inv));
    rpt_append_column(values, headers, signed_tap_text(preemphasis_second_post_tap, preemphasis_second_post_tap_inv), RDB_TBLE_HDR_PREEMPHASIS_TAP2);
}

void RPT_COLLECTOR_UTIL::add_preemphasis_pretap_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    uint32_t preemphasis_pre_tap = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_PREEMP_PRETAP, &preemphasis_pre_tap));
    bool preemphasis_pre_tap_inv = false;
    RPT_ASSERT(cga_current_interface()->get_bool_data(atom, CGA_BOOL_PREEMP_PRETAP_INV, &preemphasis_pre_tap_inv));
    rpt_append_column(values, headers, signed_tap_text(preemphasis_pre_tap, preemphasis_pre_tap_inv), RDB_TBLE_HDR_PREEMPHASIS_PRETAP);
}

// "CH<channel within the quad> (<PMA location>[, <TX PCS location>])" for a
// placed PMA, the bare location text for an unplaced one.
void RPT_COLLECTOR_UTIL::add_tx_channel_location_with_channel_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers,
                                                                     const DEV_DIE_INFO *die_info)
{
    if (!rpt_is_tx_pma(atom))
        return;
    std::string text = rpt_location_name(atom);
    const CDB_ATOM_NODE *tx_pcs_atom = rpt_tx_pcs_of(atom);
    if (tx_pcs_atom)
        text += ", " + rpt_location_name(tx_pcs_atom);
    const uint32_t location_index = atom->get_location_index();
    if (location_index != NO_LOCATION)
    {
        // Asking for the die-database view changes nothing.
        const DMSK_DIE_INFO *dmsk_die_info = die_info ? const_cast<DEV_DIE_INFO *>(die_info)->dynamic_cast_to_DMSK_DIE_INFO() : nullptr;
        RPT_ASSERT(dmsk_die_info != 0);
        // A location without the datum keeps channel 0.
        int channel_number = 0;
        die_info->get_int_data(location_index, DEV_DIE_INFO_INT_QUAD_CHANNEL_NUM_ID, &channel_number);
        text = "CH" + gen_itoa(channel_number, 10) + " (" + text + ")";
    }
    rpt_append_column(values, headers, text, RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION);
}

// The name (string 0) of the device pad at the location of the PMA's pad
// atom; empty when there is no pad atom, it is unplaced, or the current
// device, its pad information or the device pad is missing.
void RPT_COLLECTOR_UTIL::add_tx_pin_assignment_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    std::string cell;
    const CDB_ATOM_NODE *pad = get_pma_pad_atom(atom);
    if (pad && pad->get_location_index() != NO_LOCATION)
    {
        const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
        const DEV_PAD_INFO *pad_info = device ? device->get_pad_info() : nullptr;
        const DEV_PAD *device_pad = pad_info ? pad_info->get_pad_by_global_id(pad->get_location_index()) : nullptr;
        if (device_pad)
            cell = device_pad->get_string_data(0);
    }
    rpt_append_column(values, headers, cell, RDB_GXB_TX_PIN_ASSIGNMENT);
}

void RPT_COLLECTOR_UTIL::add_coreclk_out_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!is_clock_divider(atom))
        return;
    rpt_append_column(values, headers, clock_divider_output_frequency(atom, true), RDB_TBLE_HDR_CORECLK_OUT_FREQUENCY);
}

void RPT_COLLECTOR_UTIL::add_reference_clock_output_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!is_clock_divider(atom))
        return;
    rpt_append_column(values, headers, clock_divider_output_frequency(atom, false), "Reference Clock Output Frequency");
}

void RPT_COLLECTOR_UTIL::add_digital_refclk_post_divider_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!is_clock_divider(atom))
        return;
    bool digital_refclk_post_divider = false;
    if (!cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_REFCLK_POST_DIVIDER, &digital_refclk_post_divider))
        RPT_INTERNAL_ERROR("cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_REFCLK_POST_DIVIDER , &digital_refclk_post_divider)");
    rpt_append_column(values, headers, rpt_on_off(digital_refclk_post_divider), RDB_TBLE_HDR_DIGITAL_REFCLK_POST_DIVIDER);
}

void RPT_COLLECTOR_UTIL::add_coreclk_out_post_divider_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!is_clock_divider(atom))
        return;
    bool core_clock_output_post_divider = false;
    RPT_ASSERT(cga_current_interface()->get_bool_data(atom, CGA_BOOL_USE_CORECLK_OUT_POST_DIVIDER, &core_clock_output_post_divider));
    rpt_append_column(values, headers, rpt_on_off(core_clock_output_post_divider), RDB_TBLE_HDR_CORECLK_OUT_POST_DIVIDER);
}

// "Receiver" without the local reference clock; with it, "Driver" when the
// dynamic divider is enabled, else "None".
void RPT_COLLECTOR_UTIL::add_quad_bonding_mode_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!is_clock_divider(atom))
        return;
    bool select_local_refclk = false;
    if (!cga_current_interface()->get_bool_data(atom, CGA_BOOL_SELECT_LOCAL_REFCLK, &select_local_refclk))
        RPT_INTERNAL_ERROR("cga_current_interface()->get_bool_data(atom, CGA_BOOL_SELECT_LOCAL_REFCLK , &select_local_refclk)");
    bool enable_dynamic_divider = false;
    if (!cga_current_interface()->get_bool_data(atom, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER, &enable_dynamic_divider))
        RPT_INTERNAL_ERROR("cga_current_interface()->get_bool_data(atom, CGA_BOOL_ENABLE_DYNAMIC_DIVIDER , &enable_dynamic_divider)");
    const char *cell = !select_local_refclk ? "Receiver" : enable_dynamic_divider ? "Driver" : "None";
    rpt_append_column(values, headers, cell, "Quad Bonding Mode");
}
// clang-format on
