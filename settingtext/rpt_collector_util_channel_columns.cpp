// Summary columns that name a transceiver channel: its name, channel numbers
// and width, protocol, locations, CMU, PCIE hard-IP use and bonding.
//
// Every column appends its cell to the row and its header to the header
// list unless an equal header is there already (rpt_append_column). An atom
// of a kind a column does not serve leaves both vectors alone, except in the
// PCIE HIP Enable column, which appends the empty cell; a null atom leaves
// them alone in every column.
#include <cstdint>
#include <string>

#include "collector/rpt_assert.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "settingtext/rpt_collector_util.h"
#include "settingtext/rpt_collector_util_common.h"

namespace
{
// The PCS of a receiver or transmitter PMA with the name its queries carry in
// their failure texts; a null atom when the PCS is absent.
struct PMA_PCS
{
    const CDB_ATOM_NODE *atom;
    const char *name;
};

PMA_PCS rx_pcs_of(const CDB_ATOM_NODE *rx_pma)
{
    return {RPT_COLLECTOR_UTIL::get_rx_pcs_atom(rx_pma), "rx_pcs_atom"};
}

PMA_PCS tx_pcs_of(const CDB_ATOM_NODE *tx_pma) { return {rpt_tx_pcs_of(tx_pma), "tx_pcs_atom"}; }

PMA_PCS pcs_of(const CDB_ATOM_NODE *pma)
{
    return rpt_is_rx_pma(pma) ? rx_pcs_of(pma) : tx_pcs_of(pma);
}

// The protocol hint of the PMA's PCS; empty without a PCS.
std::string protocol_hint_text(const PMA_PCS &pcs)
{
    if (!pcs.atom)
        return std::string();
    return rpt_get_enum_user_text<CDB_CDR_PROTOCOL_HINT_ENUM>(pcs.atom, pcs.name,
                                                              CGA_ENUM_PROTOCOL_HINT,
                                                              "protocol_hint");
}

// The PCIE hard-IP flag of the PMA's PCS; empty without a PCS.
std::string hip_enable_text(const PMA_PCS &pcs)
{
    if (!pcs.atom)
        return std::string();
    return rpt_on_off(rpt_get_bool(pcs.atom, pcs.name, CGA_BOOL_HIP_ENABLE, "hip_enable"));
}

// The location of a PMA, followed by ", " and that of its PCS when present.
std::string channel_location(const CDB_ATOM_NODE *pma, const CDB_ATOM_NODE *pcs)
{
    std::string location = rpt_location_name(pma);
    if (pcs)
        location += ", " + rpt_location_name(pcs);
    return location;
}
} // namespace

void RPT_COLLECTOR_UTIL::add_name_column(const CDB_ATOM_NODE *atom, TEXTS &values, TEXTS &headers)
{
    std::string name;
    if (rpt_is_rx_pma(atom))
        name = rpt_short_path(rpt_data_input_driver_of(atom));
    else if (rpt_is_tx_pma(atom))
        name = rpt_short_path(get_tx_output_buffer_atom(atom));
    else if (atom && (atom->is_hssi_pll() || atom->is_hssi_clock_divider()))
        name = rpt_short_path(atom);
    else
        return;
    rpt_append_column(values, headers, name, RDB_TBLE_HDR_NAME);
}

void RPT_COLLECTOR_UTIL::add_channel_number_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                   TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;
    uint32_t channel_number = 0;
    RPT_ASSERT(cga_current_interface()->get_uint_data(atom, CGA_UINT_CHANNEL_NUM, &channel_number));
    rpt_append_column(values, headers, rpt_uint_text(channel_number),
                      RDB_TBLE_HDR_CHANNEL_NUMBER);
}

void RPT_COLLECTOR_UTIL::add_logical_channel_number_column(const CDB_ATOM_NODE *atom,
                                                           TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;
    std::string cell;
    const PMA_PCS pcs = pcs_of(atom);
    if (pcs.atom)
        cell = gen_itoa(rpt_get_int(pcs.atom, pcs.name, CGA_INT_LOGICAL_CHANNEL_ADDRESS,
                                    "logical_channel_number"),
                        10);
    rpt_append_column(values, headers, cell, "Logical Channel Number");
}

void RPT_COLLECTOR_UTIL::add_channel_width_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;
    std::string cell;
    const PMA_PCS pcs = pcs_of(atom);
    if (pcs.atom)
        cell = rpt_uint_text(
            rpt_get_uint(pcs.atom, pcs.name, CGA_UINT_DATA_WIDTH, "channel_width"));
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_CHANNEL_WIDTH);
}

void RPT_COLLECTOR_UTIL::add_transmit_protocol_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                      TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    rpt_append_column(values, headers, protocol_hint_text(tx_pcs_of(atom)),
                      RDB_TBLE_HDR_TRANSMIT_PROTOCOL);
}

void RPT_COLLECTOR_UTIL::add_protocol_hint_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                  TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    rpt_append_column(values, headers, protocol_hint_text(rx_pcs_of(atom)),
                      RDB_TBLE_HDR_PROTOCOL_HINT);
}

void RPT_COLLECTOR_UTIL::add_transmitter_channel_location_column(const CDB_ATOM_NODE *atom,
                                                                 TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_tx_pma(atom))
        return;
    rpt_append_column(values, headers, channel_location(atom, rpt_tx_pcs_of(atom)),
                      RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION);
}

void RPT_COLLECTOR_UTIL::add_receiver_channel_location_column(const CDB_ATOM_NODE *atom,
                                                              TEXTS &values, TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom))
        return;
    rpt_append_column(values, headers, channel_location(atom, get_rx_pcs_atom(atom)),
                      RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION);
}

void RPT_COLLECTOR_UTIL::add_cmu_location_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                 TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;
    std::string cell;
    if (const CDB_ATOM_NODE *cmu = rpt_cmu_of(atom))
        cell = rpt_location_name(cmu);
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_CMU_LOCATION);
}

void RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                    TEXTS &headers)
{
    if (!atom)
        return;
    std::string cell;
    // The receiver test and the transmitter test each run on their own.
    if (rpt_is_rx_pma(atom))
        cell = hip_enable_text(rx_pcs_of(atom));
    if (rpt_is_tx_pma(atom))
        cell = hip_enable_text(tx_pcs_of(atom));
    rpt_append_column(values, headers, cell, "PCIE HIP Enable");
}

void RPT_COLLECTOR_UTIL::add_channel_bonding_column(const CDB_ATOM_NODE *atom, TEXTS &values,
                                                    TEXTS &headers)
{
    if (!rpt_is_rx_pma(atom) && !rpt_is_tx_pma(atom))
        return;
    std::string cell;
    const PMA_PCS pcs = pcs_of(atom);
    if (pcs.atom)
        cell = rpt_get_enum_user_text<CDB_CDR_CHANNEL_BONDING_ENUM>(
            pcs.atom, pcs.name, CGA_ENUM_CHANNEL_BONDING, "channel_bonding");
    rpt_append_column(values, headers, cell, RDB_TBLE_HDR_CHANNEL_BONDING);
}
