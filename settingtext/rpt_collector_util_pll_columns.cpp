// PLL and clock columns: the factors of a receiver channel's clock-recovery
// PLL, and the counters, type, clocks, name, feedback source and cascades of
// the transceiver PLL atoms themselves.
#include "settingtext/rpt_collector_util.h"

#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util_common.h"

// The asserted queries below are the condition texts the internal errors
// report, so each stays on one line as written.
// clang-format off
namespace
{
bool is_hssi_pll(const CDB_ATOM_NODE *atom) { return atom && atom->is_hssi_pll(); }
bool is_clock_divider(const CDB_ATOM_NODE *atom) { return atom && atom->is_hssi_clock_divider(); }

// The receiver tables pass a receiver's RX PLL to the columns that serve
// transceiver PLLs; a receiver without one passes null, and such a column
// then appends the empty cell and its header, as for an absent RX PLL, so
// that the row keeps one cell per header.
void append_missing_pll_cell(std::vector<std::string> &values, std::vector<std::string> &headers,
                             const char *header)
{
    rpt_append_column(values, headers, std::string(), header);
}

// The columns that accept only a transceiver PLL; any other atom is an error.
void require_hssi_pll(const CDB_ATOM_NODE *atom)
{
    if (!is_hssi_pll(atom))
        RPT_INTERNAL_ERROR("atom->is_hssi_pll()");
}

// The short path written with hierarchy-path format 0; empty without a name.
std::string short_hpath_text(const CDB_ATOM_NODE *atom)
{
    std::string text;
    const HDB_INSTANCE_NAME *name = atom ? atom->get_instance_name() : nullptr;
    if (name)
        name->get_short_hpath(text, HDB_HPATH_FORMAT_SHORT);
    return text;
}

// A counter of the receiver's RX PLL (empty without one) or of a transceiver
// PLL itself, in decimal.
std::string pll_counter_text(const CDB_ATOM_NODE *atom, int attribute, const char *local)
{
    if (!rpt_is_rx_pma(atom))
        return gen_itoa(rpt_get_int(atom, "atom", attribute, local), 10);
    const CDB_ATOM_NODE *rx_pll_atom = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom);
    return rx_pll_atom ? gen_itoa(rpt_get_int(rx_pll_atom, "rx_pll_atom", attribute, local), 10) : std::string();
}

const char *cascade_path_text(const CDB_ATOM_NODE *destination, const CDB_ATOM_NODE *source)
{
    return CUT_PLL_UTIL::is_cascaded_through_dedicaded_path(destination, source) ? RDB_DEDICATED
                                                                                  : RDB_NON_DEDICATED;
}
} // namespace

void RPT_COLLECTOR_UTIL::add_cru_multiplication_factor_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    rpt_append_column(values, headers, pll_counter_text(atom, CGA_INT_M, "vco_multiply_by"), RDB_TBLE_HDR_CRU_MULTIPLICATION_FACTOR);
}

void RPT_COLLECTOR_UTIL::add_cru_division_factor_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_TBLE_HDR_CRU_DIVISION_FACTOR);
    if (!rpt_is_rx_pma(atom) && !is_hssi_pll(atom))
        return;
    rpt_append_column(values, headers, pll_counter_text(atom, CGA_INT_VCO_POST_SCALE, "vco_post_scale_divider"), RDB_TBLE_HDR_CRU_DIVISION_FACTOR);
}

void RPT_COLLECTOR_UTIL::add_multiply_by_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_TBLE_HDR_MULTIPLY_BY);
    if (!rpt_is_rx_pma(atom) && !is_hssi_pll(atom))
        return;
    rpt_append_column(values, headers, pll_counter_text(atom, CGA_INT_M, "m"), RDB_TBLE_HDR_MULTIPLY_BY);
}

void RPT_COLLECTOR_UTIL::add_divide_by_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_TBLE_HDR_DIVIDE_BY);
    std::string cell;
    if (rpt_is_rx_pma(atom) || is_hssi_pll(atom))
        cell = pll_counter_text(atom, CGA_INT_N, "n");
    else if (is_clock_divider(atom))
    {
        uint32_t divide_by = 0;
        RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_DIVIDE_BY, &divide_by));
        cell = rpt_uint_text(divide_by);
    }
    else
        return;
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_DIVIDE_BY);
}

void RPT_COLLECTOR_UTIL::add_pll_type_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_TBLE_HDR_PLL_TYPE);
    if (!atom->is_hssi_pll())
        return;
    ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> pll_type_enum;
    RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_TYPE, &pll_type_enum));
    rpt_append_column(values, headers, astr_get_user_string(pll_type_enum.get_value()), RDB_TBLE_HDR_PLL_TYPE);
}

void RPT_COLLECTOR_UTIL::add_pll_bandwidth_type_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, "PLL Bandwidth Type");
    if (!atom->is_hssi_pll())
        return;
    ZTL_ENUM_TYPE<CDB_PLL_BANDWIDTH_TYPE_ENUM> pll_bandwidth_type_enum;
    RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_BANDWIDTH_TYPE, &pll_bandwidth_type_enum));
    rpt_append_column(values, headers, astr_get_user_string(pll_bandwidth_type_enum.get_value()), "PLL Bandwidth Type");
}

// The output clock runs at half the base data rate.
void RPT_COLLECTOR_UTIL::add_output_clock_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY);
    if (!atom->is_hssi_pll())
        return;
    BIG_TIME base_data_rate;
    RPT_ASSERT(cga_current_interface()->get_time_data(atom, CGA_TIME_BASE_DATA_RATE, &base_data_rate));
    std::string cell;
    if (base_data_rate > BIG_TIME(0))
    {
        const int64_t half = base_data_rate.get_storage_number() / 2;
        const BIG_TIME output_clock_frequency(half, BIG_TIME::TU_HZ);
        cell = output_clock_frequency.to_string(BIG_TIME::TU_MHZ, 2, true);
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_OUTPUT_CLK_FREQUENCY);
}

// Shown under the period header although the value is the input clock's frequency.
void RPT_COLLECTOR_UTIL::add_inclk_period_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_TBLE_HDR_INCLK_PERIOD);
    if (!atom->is_hssi_pll())
        return;
    BIG_TIME in_clock_frequency;
    RPT_ASSERT(cga_current_interface()->get_time_data(atom, CGA_TIME_INPUT_CLOCK_FREQUENCY, &in_clock_frequency));
    rpt_append_column(values, headers, in_clock_frequency.to_string(2), RDB_TBLE_HDR_INCLK_PERIOD);
}

void RPT_COLLECTOR_UTIL::add_rx_pll_name_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_GXB_RX_PLL_NAME);
    require_hssi_pll(atom);
    rpt_append_column(values, headers, rpt_short_path(atom), RDB_GXB_RX_PLL_NAME);
}

// Two cells per cascade the PLL takes part in: as the source, each
// destination and its path; as a destination, the source and its path. The
// headers go in every time, one per cell.
void RPT_COLLECTOR_UTIL::add_src_dest_pll_columns(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers,
                                                  const RPT_PLL_SOURCE_TO_DESTINATION_MAP &src_to_dest_map)
{
    // A missing RX PLL takes part in no cascade.
    if (!atom)
        return;
    require_hssi_pll(atom);
    for (const auto &entry : src_to_dest_map)
    {
        const RPT_PLL_CASCADE &cascade = entry.second;
        if (cascade.source == atom)
        {
            for (const CDB_ATOM_NODE *destination : cascade.destinations)
            {
                values.push_back(short_hpath_text(destination));
                headers.push_back(RDB_TBLE_HDR_DEST_PLL);
                values.push_back(cascade_path_text(destination, atom));
                headers.push_back(RDB_TBLE_HDR_DEST_PLL_PATH);
            }
        }
        else
        {
            for (const CDB_ATOM_NODE *destination : cascade.destinations)
            {
                if (destination != atom)
                    continue;
                values.push_back(short_hpath_text(cascade.source));
                headers.push_back(RDB_TBLE_HDR_SRC_PLL);
                values.push_back(cascade_path_text(atom, cascade.source));
                headers.push_back(RDB_TBLE_HDR_SRC_PLL_PATH);
            }
        }
    }
}

void RPT_COLLECTOR_UTIL::add_pfd_feedback_source_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    if (!atom)
        return append_missing_pll_cell(values, headers, RDB_GXB_TX_PLL_PFD_FEEDBACK_SOURCE);
    require_hssi_pll(atom);
    ZTL_ENUM_TYPE<CDB_CDR_PFD_FB_SELECT_ENUM> pfd_fb_select_mode;
    RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_PFD_FB_SELECT, &pfd_fb_select_mode));
    rpt_append_column(values, headers, astr_get_user_string(pfd_fb_select_mode.get_value()), RDB_GXB_TX_PLL_PFD_FEEDBACK_SOURCE);
}
// clang-format on
