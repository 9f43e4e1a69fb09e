// One panel requested through the report manager, as the canonical table
// text of tests/support/table_text.h.
#pragma once

#include <string>

#include "host/design_builder.h"
#include "host/rdb.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/table_text.h"

// The table the panel request files for the design; "none" when it files
// nothing, "not a table" for another kind of object.
inline std::string collected_panel_text(DESIGN_BUILDER &design, RPT_COLLECTOR_PANEL_ENUM panel)
{
    RPT_MANAGER manager(&design.facade());
    RDB_OBJECT *object = manager.collect_report_panel(panel, true);
    if (!object)
        return "none";
    const RDB_TABLE_OBJECT *table = object->dynamic_cast_to_RDB_TABLE_OBJECT();
    return table ? table_text(*table) : std::string("not a table");
}
