/*
 * Turns logged reconfiguration cells into a three-level tree table. The entries are first copied
 * into records, so an empty log yields no table. They are then walked once, and each is compared
 * with the last component key and interface name to decide which heading rows go before its cell
 * row. Nothing is sorted, so entries share a heading only while they are adjacent in the log.
 */
#include "transceivers/rpt_collector_hssi_reconfig.h"

#include <memory>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/logdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "transceivers/rpt_gxb_log_entries.h"

namespace
{
constexpr int RECONFIG_ENTRY_FIELDS = 6;

// The kind-20 entries in log order, each with its six fields.
std::vector<HSSI_RECONFIG_ENTRY> read_reconfig_entries()
{
    std::vector<HSSI_RECONFIG_ENTRY> entries;
    for (const LOGDB_DATABASE_ENTRY *entry : rpt_gxb_logged_entries(
             LOGDB_KIND_HSSI_RECONFIG, RECONFIG_ENTRY_FIELDS, "HSSI reconfiguration"))
        entries.push_back(HSSI_RECONFIG_ENTRY{entry->get_field(0), entry->get_field(1),
                                              entry->get_field(2), entry->get_field(3),
                                              entry->get_field(4), entry->get_field(5)});
    return entries;
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_hssi_reconfig_table()
{
    const std::vector<HSSI_RECONFIG_ENTRY> entries = read_reconfig_entries();
    rpt_debug_message("number of reconfig location cell elements == %d",
                      static_cast<int>(entries.size()));
    if (entries.empty())
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_HSSI_RECONFIG_TABLE_NAME));
    table->add_row(
        make_string_row({RDB_HSSI_RECONFIG_INTERFACE_COMPONENT, RDB_HSSI_RECONFIG_INTERFACE_TYPE,
                         RDB_HSSI_RECONFIG_INTERFACE_NAME}));
    // A component or interface row starts wherever the text changes from the
    // entry before; the interface is not forgotten when the component changes.
    std::string component;
    // Both remembered texts start empty, so a first entry whose key or interface name is empty
    // gets no heading row for it.
    std::string interface_name;
    for (const HSSI_RECONFIG_ENTRY &entry : entries)
    {
        // Only neighbours are compared: the keys A, A, B, A give three component rows, the last
        // one repeating the first component. The row shows the component text, not the key.
        if (entry.component_key != component)
        {
            component = entry.component_key;
            table->add_row(make_string_row({entry.component, "", ""}));
        }
        if (entry.interface_name != interface_name)
        {
            interface_name = entry.interface_name;
            table->add_row(make_string_row(
                {std::string("    -- ") + RDB_HSSI_RECONFIG_INTERFACE + " " + entry.interface_name,
                 entry.interface_type, ""}));
        }
        table->add_row(make_string_row({std::string("         -- ") + RDB_HSSI_RECONFIG_CELL,
                                        entry.cell_type, entry.cell_name}));
    }
    return table.release();
}
