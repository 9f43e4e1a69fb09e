/*
 * Lists the one-row-per-atom tables, each as a panel number, a function that returns its
 * descriptor and an optional gate. Entries hold the functions and not the descriptors, so a
 * descriptor is fetched only when a reader calls its entry's function.
 */
#include "transceivers/rpt_gxb_channel_tables.h"

#include "collector/rpt_device_info.h"
#include "transceivers/rpt_collector_corvanegx_gxb_tables.h"
#include "transceivers/rpt_collector_corvaneiigx_gxb_tables.h"
#include "transceivers/rpt_collector_pcie_hips.h"

namespace
{
// The design must carry a capability record, since it is read here directly.
bool pcie_hip_gate(const RPT_GXB_DESIGN &design)
{
    return design.device_info->enable_display_pcie_hip_reporting();
}
} // namespace

const std::vector<RPT_GXB_CHANNEL_TABLE_ENTRY> &rpt_gxb_channel_tables()
{
    // Built on the first call and shared by later ones. Nothing sorts it, so a new entry must be
    // placed by its panel number.
    static const std::vector<RPT_GXB_CHANNEL_TABLE_ENTRY> tables = {
        {32, rpt_corvane_gx_cdr_rx_summary_table_desc, nullptr},
        {33, rpt_corvane_gx_cdr_tx_summary_table_desc, nullptr},
        {34, rpt_corvane_gx_cdr_rx_table_desc, nullptr},
        {35, rpt_corvane_gx_cdr_tx_table_desc, nullptr},
        {36, rpt_cii_gx_cdr_rx_summary_table_desc, nullptr},
        {39, rpt_cii_gx_cdr_rx_table_desc, nullptr},
        {46, rpt_cii_gx_cdr_tx_summary_table_desc, nullptr},
        {51, rpt_cii_gx_cdr_tx_table_desc, nullptr},
        {54, rpt_cii_gx_cmu_pll_table_desc, nullptr},
        {57, rpt_cii_gx_cmu_clock_divider_table_desc, nullptr},
        {74, rpt_pcie_hip_table_desc, pcie_hip_gate},
    };
    return tables;
}
