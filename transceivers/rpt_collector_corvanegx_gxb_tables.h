// The Corvane GX CDR tables (internal family 11 on the Maskel base family
// 56): the receiver and transmitter channel summaries, and the receiver and
// transmitter detail tables handed back turned (one column per channel).
// Each is a descriptor of the one-row-per-atom walk
// (transceivers/rpt_gxb_channel_table.h); the descriptors are exported for
// the loader's check of the rows they would make.
#pragma once

#include <string>
#include <vector>

#include "transceivers/rpt_gxb_channel_table.h"

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_rx_summary_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_tx_summary_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_rx_table_desc();
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_corvane_gx_cdr_tx_table_desc();

// The text of a CDR mode code: 0 RDB_MSK_CDR_MODE_NONE, 1
// RDB_MSK_CDR_MODE_GIGE, 2 RDB_MSK_CDR_MODE_XAUI; the empty text for any
// other code.
std::string get_cdr_mode_text(int mode);

// Each appends the header texts of one table, in column order, to the list.
void add_cdr_rx_summary_header_row(std::vector<std::string> &header);
void add_cdr_tx_summary_header_row(std::vector<std::string> &header);
void add_cdr_rx_table_header_row(std::vector<std::string> &header);
void add_cdr_tx_table_header_row(std::vector<std::string> &header);
