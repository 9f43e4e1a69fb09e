// The PCI Express hard-IP table (panel 74): one row of settings per hard-IP
// block, handed back transposed, so that the panel shows one row per
// setting and one column per block.
#pragma once

#include "transceivers/rpt_gxb_channel_table.h"

// The table's descriptor: its 43 columns, the blocks of kind hssi_pcie_hip
// in node-list order, every family served (the dispatch gate decides).
const RPT_GXB_CHANNEL_TABLE_DESC &rpt_pcie_hip_table_desc();
