/*
 * Ties each panel number to a descriptor function and a device-family gate, both held as plain
 * function pointers, so building the list neither fetches a descriptor nor consults a design.
 */
#include "transceivers/rpt_gxb_summary_list_tables.h"

#include "collector/rpt_device_info.h"
#include "transceivers/rpt_collector_kgx_gxb_tables.h"
#include "transceivers/rpt_collector_tavrel_gxb_tables.h"

namespace
{
// Dereferences device_info unchecked, so the design must have it set before a gate is called.
bool tavrel_gate(const RPT_GXB_DESIGN &design)
{
    return design.device_info->enable_display_tavrel_gxb_reporting();
}

bool kgx_gate(const RPT_GXB_DESIGN &design)
{
    return design.device_info->enable_display_kgx_gxb_reporting();
}
} // namespace

// The list is built once, on the first call, and later calls return the same vector, so callers
// may keep the reference. New rows must be placed by hand in ascending panel number, as nothing
// here sorts them.
const std::vector<RPT_GXB_SUMMARY_LIST_ENTRY> &rpt_gxb_summary_list_tables()
{
    // A standard run sets the request's flag that panels 44 and 55 need too.
    static const std::vector<RPT_GXB_SUMMARY_LIST_ENTRY> tables = {
        {37, rpt_kgx_cdr_rx_summary_table_desc, kgx_gate},
        {38, rpt_tavrel_cdr_rx_summary_table_desc, tavrel_gate},
        {44, rpt_kgx_cdr_rx_table_desc, kgx_gate},
        {45, rpt_tavrel_cdr_rx_table_desc, tavrel_gate},
        {47, rpt_kgx_cdr_tx_summary_table_desc, kgx_gate},
        {48, rpt_tavrel_cdr_tx_summary_table_desc, tavrel_gate},
        {52, rpt_kgx_cdr_tx_table_desc, kgx_gate},
        {53, rpt_tavrel_cdr_tx_table_desc, tavrel_gate},
        {55, rpt_kgx_cmu_pll_table_desc, kgx_gate},
        {56, rpt_kgx_cmu_clock_divider_table_desc, kgx_gate},
    };
    return tables;
}
