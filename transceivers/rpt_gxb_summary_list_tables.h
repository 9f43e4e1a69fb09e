// Every column-built transceiver table of the report, with the dispatch
// gate that decides whether a standard run asks for it. The design loader's
// check builds their rows for the loaded design through this list.
#pragma once

#include <vector>

#include "transceivers/rpt_gxb_summary_list_table.h"

struct RPT_GXB_SUMMARY_LIST_ENTRY
{
    int panel;
    const RPT_GXB_SUMMARY_LIST_DESC &(*desc)();
    // The dispatch gate of a standard run.
    bool (*gate)(const RPT_GXB_DESIGN &design);
};

// In panel order.
const std::vector<RPT_GXB_SUMMARY_LIST_ENTRY> &rpt_gxb_summary_list_tables();
