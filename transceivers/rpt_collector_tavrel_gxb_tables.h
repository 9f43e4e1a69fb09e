// The Tavrel transceiver channel tables (internal family 44): the receiver
// and transmitter channel summaries and the receiver and transmitter tables
// handed back turned (one column per channel). Each is a list of summary
// columns (transceivers/rpt_gxb_summary_list_table.h) on the receiver or
// transmitter PMA atoms; the capability record's Tavrel flag makes the rate,
// core clock and word-aligner columns read the channel's own atoms. The
// collectors test no family: the dispatch gate decides.
#pragma once

#include "transceivers/rpt_gxb_summary_list_table.h"

// The descriptors of the four tables, for the collectors and the loader's
// check of the rows they would make.
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_rx_summary_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_rx_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_tx_summary_table_desc();
const RPT_GXB_SUMMARY_LIST_DESC &rpt_tavrel_cdr_tx_table_desc();
