/*
 * Lists the property tables in a vector built on the first call, each entry pairing a panel number
 * with a descriptor function and the one capability gate they share.
 */
#include "transceivers/rpt_gxb_property_tables.h"

#include "collector/rpt_device_info.h"
#include "transceivers/rpt_collector_corvanev_gxb_tables.h"

static bool cv_gxb_gate(const RPT_GXB_DESIGN &design)
{
    // The design's capability record must be set before the gate is asked.
    return design.device_info->enable_display_cv_gxb_reporting();
}

const std::vector<RPT_GXB_PROPERTY_TABLE_ENTRY> &rpt_gxb_property_tables()
{
    static const std::vector<RPT_GXB_PROPERTY_TABLE_ENTRY> tables = {
        {40, rpt_cv_cdr_rx_table_desc, cv_gxb_gate},
        {41, rpt_cv_cdr_tx_table_desc, cv_gxb_gate},
        {42, rpt_cv_gxb_pll_table_desc, cv_gxb_gate},
    };
    return tables;
}
