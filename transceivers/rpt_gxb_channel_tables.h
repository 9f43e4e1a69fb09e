// Every one-row-per-atom transceiver table of the report, with the
// dispatch gate that decides whether a run asks for it. The design
// loader's check builds their rows for the loaded design through this list.
#pragma once

#include <vector>

#include "transceivers/rpt_gxb_channel_table.h"

struct RPT_GXB_CHANNEL_TABLE_ENTRY
{
    int panel;
    const RPT_GXB_CHANNEL_TABLE_DESC &(*desc)();
    // The dispatch gate beside the table's own family test; null: always asked for.
    bool (*gate)(const RPT_GXB_DESIGN &design);
};

// In panel order.
const std::vector<RPT_GXB_CHANNEL_TABLE_ENTRY> &rpt_gxb_channel_tables();
