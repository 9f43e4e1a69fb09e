// Every transceiver property table of the report, with the dispatch gate
// that decides whether a run asks for it. The design loader's check builds
// their blocks for the loaded design through this list.
#pragma once

#include <vector>

#include "transceivers/rpt_gxb_channel_table.h"
#include "transceivers/rpt_gxb_property_table.h"

struct RPT_GXB_PROPERTY_TABLE_ENTRY
{
    int panel;
    const RPT_GXB_PROPERTY_TABLE_DESC &(*desc)();
    // The dispatch gate beside the run's flag.
    bool (*gate)(const RPT_GXB_DESIGN &design);
};

// In panel order.
const std::vector<RPT_GXB_PROPERTY_TABLE_ENTRY> &rpt_gxb_property_tables();
