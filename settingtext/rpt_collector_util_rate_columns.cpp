// Summary columns of a transceiver channel's serial data rates, the clock it
// hands to the core (frequency and source), the input clock of the receiver's
// clock-recovery PLL and whether that PLL takes its reference through a
// reference clock divider.
//
// The rate and core-clock columns take the collector's capability record:
// Tavrel devices read the rates from the channel's own atoms, the others
// from the PLLs and clock dividers that serve the channel. Those three
// columns need the current device and its basic information before they
// look at the atom. A null atom leaves the row and the header list alone.
#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_device_info.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
// Data rates are shown in Mbps with two decimals.
std::string data_rate_text(const BIG_TIME &rate)
{
    return rate.to_string(BIG_TIME::TU_MBPS, 2, true);
}

// The rate attribute of the atom that holds the channel's rate, under the
// name its failure text gives it; empty when that atom is missing.
std::string rate_cell(const CDB_ATOM_NODE *holder, const char *holder_name, int attribute,
                      const char *local)
{
    if (!holder)
        return std::string();
    return data_rate_text(rpt_get_time(holder, holder_name, attribute, local));
}

// The transceiver PLL types that take their rate from their clock divider.
bool pll_type_uses_clock_divider(int pll_type) { return pll_type == 9 || pll_type == 12; }

} // namespace

void RPT_COLLECTOR_UTIL::add_effective_data_rate_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                        TEXTS &headers,
                                                        const RPT_DEVICE_INFO *device_info)
{
    rpt_require_current_device_basic_info();
    const bool tavrel = rpt_tavrel_flag(device_info);
    if (!atom)
        return;
    std::string cell;
    if (tavrel)
    {
        BIG_TIME effective_data_rate;
        RPT_ASSERT(cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE,
                                                          &effective_data_rate));
        if (atom->is_hssi_rx_pma())
        {
            bool is_tavrel_local_divider_enabled = false;
            RPT_ASSERT(cga_current_interface()->get_bool_data(atom, CGA_BOOL_ENABLE_LOCAL_DIVIDER,
                                                              &is_tavrel_local_divider_enabled));
            if (is_tavrel_local_divider_enabled)
                effective_data_rate = effective_data_rate / 2;
        }
        cell = data_rate_text(effective_data_rate);
    }
    else if (atom->is_hssi_rx_pma())
        cell = rate_cell(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom), "rx_pll_atom",
                         CGA_TIME_EFFECTIVE_DATA_RATE, "effective_data_rate");
    else if (atom->is_hssi_tx_pma())
        cell = rate_cell(CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(atom), "tx_clock_divider",
                         CGA_TIME_EFFECTIVE_DATA_RATE, "effective_data_rate");
    else if (atom->is_hssi_pll())
    {
        ZTL_ENUM_TYPE<CDB_PLL_TYPE_ENUM> pll_type_enum;
        RPT_ASSERT(cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_TYPE, &pll_type_enum));
        // A PLL of the types that take their rate from their clock divider has
        // no rate to show when that divider is missing.
        if (pll_type_uses_clock_divider(pll_type_enum.get_int_value()))
            cell = rate_cell(CUT_ATOM_UTIL::get_clock_divider_from_cmu_pll(atom),
                             "tx_clock_divider", CGA_TIME_EFFECTIVE_DATA_RATE,
                             "effective_data_rate");
        else
            cell = rate_cell(atom, "atom", CGA_TIME_EFFECTIVE_DATA_RATE, "effective_data_rate");
    }
    rpt_append_column(values, headers, cell, "Effective Data Rate");
}

void RPT_COLLECTOR_UTIL::add_base_data_rate_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                   TEXTS &headers,
                                                   const RPT_DEVICE_INFO *device_info)
{
    rpt_require_current_device_basic_info();
    const bool tavrel = rpt_tavrel_flag(device_info);
    if (!atom)
        return;
    std::string cell;
    if (tavrel)
        cell = rate_cell(atom, "atom", CGA_TIME_EFFECTIVE_DATA_RATE, "base_data_rate");
    else if (atom->is_hssi_rx_pma())
        cell = rate_cell(CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom), "rx_pll_atom",
                         CGA_TIME_BASE_DATA_RATE, "base_data_rate");
    else if (atom->is_hssi_tx_pma())
        cell = rate_cell(CUT_ATOM_UTIL::get_cmu_pll_from_tx_pma(atom), "cmu_pll_atom",
                         CGA_TIME_BASE_DATA_RATE, "base_data_rate");
    else if (atom->is_hssi_pll())
        cell = rate_cell(atom, "atom", CGA_TIME_BASE_DATA_RATE, "base_data_rate");
    rpt_append_column(values, headers, cell, "Base Data Rate");
}

void RPT_COLLECTOR_UTIL::add_core_clock_frequency_column(const CDB_ATOM_NODE *atom,
                                                         TEXTS &values, TEXTS &headers,
                                                         const RPT_DEVICE_INFO *device_info)
{
    rpt_require_current_device_basic_info();
    const bool tavrel = rpt_tavrel_flag(device_info);
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;

    // The rate, the width and the 8B/10B mode, each read when the companions
    // the channel needs are all present: its PCS, and off Tavrel the RX PLL of
    // a receiver or the clock divider of a transmitter, which hold the rate.
    const bool receiver = atom->is_hssi_rx_pma();
    const CDB_ATOM_NODE *pcs = receiver ? CUT_ATOM_UTIL::get_rx_pcs_from_rx_pma(atom)
                                        : CUT_ATOM_UTIL::get_tx_pcs_from_tx_pma(atom);
    const char *pcs_name = receiver ? "rx_pcs_atom" : "tx_pcs_atom";
    const CDB_ATOM_NODE *rate_holder =
        tavrel     ? atom
        : receiver ? CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom)
                   : CUT_ATOM_UTIL::get_clock_divider_from_tx_pma(atom);
    const char *rate_holder_name = tavrel ? "atom" : receiver ? "rx_pll_atom" : "tx_clock_divider";
    const int coding = receiver ? CGA_ENUM_DEC_8B10B_MODE : CGA_ENUM_8B10B_MODE;

    bool have_inputs = false;
    BIG_TIME effective_data_rate;
    uint32_t data_width = 0;
    ZTL_ENUM_TYPE<CDB_CDR_8B10B_MODE_ENUM> enum_8b10b_mode;
    if (pcs && rate_holder)
    {
        effective_data_rate = rpt_get_time(rate_holder, rate_holder_name,
                                           CGA_TIME_EFFECTIVE_DATA_RATE, "effective_data_rate");
        data_width = rpt_get_uint(pcs, pcs_name, CGA_UINT_DATA_WIDTH, "data_width");
        if (!cga_current_interface()->get_enum_data(pcs, coding, &enum_8b10b_mode))
            rpt_query_failed("get_enum_data", pcs_name, CGA_KIND_ENUM, coding, "enum_8b10b_mode");
        have_inputs = true;
    }

    std::string cell;
    // The parallel clock is the serial rate over the width, scaled by 8/10
    // under 8B/10B coding. A width of 0 gives no frequency: the cell stays empty.
    if (have_inputs && effective_data_rate > BIG_TIME() && data_width != 0)
    {
        int64_t number = effective_data_rate.get_storage_number();
        if (enum_8b10b_mode.get_int_value() != 0)
            number = (number * 8) / 10;
        BIG_TIME core_clock_frequency;
        core_clock_frequency.set_time(number / static_cast<int64_t>(data_width), BIG_TIME::TU_HZ);
        cell = core_clock_frequency.to_string(BIG_TIME::TU_MHZ, 2, true);
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_CORE_CLOCK_FREQ);
}

void RPT_COLLECTOR_UTIL::add_core_clock_source_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                      TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;
    std::string cell;
    const CDB_ATOM_NODE *pcs = rpt_pcs_of(atom);
    // The atom look-up takes a missing PCS as no driver.
    const CDB_ATOM_NODE *source =
        CUT_ATOM_UTIL::get_atom_via_atom_iterm(pcs, 201, 0, false, nullptr);
    if (source)
    {
        // Look through one clock buffer to the atom that feeds it; a buffer
        // whose input has no driving atom names itself.
        if (source->is_clkbuf())
            if (const CDB_ATOM_NODE *buffer_driver =
                    CUT_ATOM_UTIL::get_atom_via_atom_iterm(source, 69, 0, false, nullptr))
                source = buffer_driver;
        cell = rpt_short_path(source);
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_CORE_CLOCK_SOURCE);
}

void RPT_COLLECTOR_UTIL::add_cru_clock_frequency_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                        TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    std::string cell;
    if (const CDB_ATOM_NODE *rx_pll_atom = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom))
    {
        BIG_TIME cru_input_clock_frequency;
        RPT_ASSERT(cga_current_interface()->get_time_data(rx_pll_atom,
                                                          CGA_TIME_INPUT_CLOCK_FREQUENCY,
                                                          &cru_input_clock_frequency));
        cell = cru_input_clock_frequency.to_string(2);
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_CRU_CLK_FREQ);
}

void RPT_COLLECTOR_UTIL::add_refclk_divider_used_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                        TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    std::string cell;
    if (const CDB_ATOM_NODE *rx_pll_atom = CUT_ATOM_UTIL::get_rx_pll_from_rx_pma(atom))
    {
        // The PLL's reference input must come, untied, from a reference clock
        // divider's output used as its divided clock, with the divider on.
        bool used = false;
        const CDB_ATOM_ITERM *refclk = rx_pll_atom->get_input_term_by_type(7, 0);
        if (refclk && refclk->is_connected() && !refclk->is_vcc_or_gnd())
        {
            const CDB_ATOM_OTERM *source = refclk->get_source();
            const CDB_ATOM_NODE *divider = source ? source->get_my_node() : nullptr;
            used = divider && divider->is_hssi_refclk_divider() && source->is_used_as(384) &&
                   cut_cga_get_bool_data(divider, CGA_BOOL_USE_REFCLK_DIVIDER, false);
        }
        cell = used ? RDB_ENABLED : RDB_DISABLED;
    }
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_REFCLK_DIVIDER_USED);
}
