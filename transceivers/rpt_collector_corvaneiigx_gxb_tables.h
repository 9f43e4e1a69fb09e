// The Corvane II GX transceiver tables (internal families 46 and 47 on base
// family 6): the receiver and transmitter channel summaries, the receiver
// and transmitter detail tables handed back turned (one column per channel),
// and the CMU PLL and CMU clock divider tables. Each is a descriptor of the
// one-row-per-atom walk (transceivers/rpt_gxb_channel_table.h); the texts and
// look-ups the tables share are declared here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/cdb.h"
#include "transceivers/rpt_gxb_channel_table.h"

class CGA_INTERFACE;

// The descriptors of the six tables, for the collectors and the loader's
// check of the rows they would make.
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_rx_summary_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_tx_summary_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_rx_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cdr_tx_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cmu_pll_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_cii_gx_cmu_clock_divider_table_desc();

// A descriptor of the frame the six tables share: the family test
// (internal family 46 or 47), for each picked atom on a base family other
// than 6 the debug message "Unknown device family for this HSSI atom."
// instead of a row, no family view and no I/O utility.
RPT_GXB_CHANNEL_TABLE_DESC
rpt_cii_gx_table_desc(const char *entry_message, bool (*is_reported)(const CDB_ATOM_NODE *atom),
                      const char *table_name, std::vector<RPT_GXB_COLUMN> columns, bool transposed);

// A data rate from a clock period in picoseconds: the frequency of half the
// period in MHz without decimals, then " " and RDB_MEGABITS_PER_SECOND
// ("3125 Mbps" for 640 ps).
std::string rpt_cii_gx_data_rate_text(int64_t period);
// A clock's frequency from its period in picoseconds, in MHz without
// decimals and with the unit ("156 MHz" for 6400 ps).
std::string rpt_cii_gx_clock_frequency_text(int64_t period);
// The same two texts of a period the compiler utility gives, which is 0
// when it has none: "N/A" then.
std::string rpt_cii_gx_utility_data_rate_text(int period);
std::string rpt_cii_gx_utility_clock_frequency_text(int period);

// The cells the summaries and the detail tables share: a receiver's CRU
// clock frequency (CUT_CDR_UTIL::rx_get_cruclk_period), its reference-clock
// divider (input port 198, CGA_UINT_RX_REFCLK_SEL) and its data rate
// (CGA_UINT_SERIAL_CLOCK_PERIOD); a transmitter's data rate
// (CUT_CDR_UTIL::tx_get_serclk_period).
std::string rpt_cii_gx_rx_cruclk_frequency_cell(const RPT_GXB_ROW_CONTEXT &row);
std::string rpt_cii_gx_rx_refclk_divider_cell(const RPT_GXB_ROW_CONTEXT &row);
std::string rpt_cii_gx_rx_data_rate_cell(const RPT_GXB_ROW_CONTEXT &row);
std::string rpt_cii_gx_tx_data_rate_cell(const RPT_GXB_ROW_CONTEXT &row);

// Whether the atom's reference clock passes through a reference-clock
// divider in use: the input of refclk_port at the index the unsigned
// attribute select_attribute gives is driven through output port 384 of a
// reference-clock divider whose CGA_BOOL_USE_REFCLK_DIVIDER is on. An index
// beyond 16 bits names no input. "N/A" for an atom without the select, else
// RDB_ENABLED or RDB_DISABLED. Internal errors "src_oterm != 0" (a connected,
// untied input without a driver) and "src_atom != 0".
std::string rpt_cii_gx_refclk_divider_text(const CDB_ATOM_NODE *atom,
                                           DB_INPUT_PORT_TYPE refclk_port, int select_attribute);

// The CMU that clocks a receiver or transmitter channel: the atom driving
// its input port 458. Never null; every failure is an internal error.
CDB_ATOM_NODE *get_cii_gx_channel_cmu_atom(const CDB_ATOM_NODE *channel_atom);

// The five equalizer control settings (A, B, C, D, V) of each equalizer
// control number, the row index.
struct CII_GX_EQUALIZER_CONTROL_ROW
{
    uint32_t ctrl_a;
    uint32_t ctrl_b;
    uint32_t ctrl_c;
    uint32_t ctrl_d;
    uint32_t ctrl_v;
};
constexpr int CII_GX_EQUALIZER_CONTROL_COUNT = 16;
extern const CII_GX_EQUALIZER_CONTROL_ROW
    CII_GX_EQUALIZER_CONTROL_TABLE[CII_GX_EQUALIZER_CONTROL_COUNT];

// The equalizer control number of a receiver channel: true with the index
// of the first row equal to its five settings; false, leaving index alone,
// when no row is, when a setting is above 7 (logged first, as every
// inference is) or when the channel lacks a setting (nothing logged).
bool infer_cii_gx_equalizer_control(const CGA_INTERFACE *cga, const CDB_ATOM_NODE *channel_atom,
                                    int &index);
