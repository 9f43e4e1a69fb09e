// The HSSI reconfiguration table (panel 105) through the report manager:
// component, interface and cell rows in log order, each started where its
// text changes from the entry before (the remembered texts start empty and
// the interface is kept across components), other entry kinds in between,
// entries too short to read, no log database, the debug lines and the folder.
#include "transceivers/rpt_collector_hssi_reconfig.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/logdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace
{
using namespace gxb_panel_test;
typedef std::vector<std::string> TEXTS;

constexpr DEV_FAMILY_ENUM FAMILY = 20;

// Every row has three cells to match the header. A component fills only the first, so the other
// two are padded with empty text.
CELLS component_row(const std::string &component)
{
    return {component, "", ""};
}
CELLS interface_row(const std::string &name, const std::string &type)
{
    // The leading spaces are part of the expected cell text: four here and nine for a cell row,
    // which is how a flat table shows the tree. The interface's name joins the label in the first
    // column, while a cell's name has the third column to itself.
    return {std::string("    -- ") + RDB_HSSI_RECONFIG_INTERFACE + " " + name, type, ""};
}
CELLS cell_row(const std::string &type, const std::string &name)
{
    return {std::string("         -- ") + RDB_HSSI_RECONFIG_CELL, type, name};
}

// Callers list body rows only. The rows are taken by value, so putting the header in front leaves
// the caller's list alone.
std::string reconfig_table(std::vector<CELLS> rows)
{
    rows.insert(rows.begin(), {RDB_HSSI_RECONFIG_INTERFACE_COMPONENT,
                               RDB_HSSI_RECONFIG_INTERFACE_TYPE, RDB_HSSI_RECONFIG_INTERFACE_NAME});
    return expected_table(RDB_HSSI_RECONFIG_TABLE_NAME, rows);
}

class HssiReconfigTableTest : public GxbPanelTest
{
  protected:
    void SetUp() override { use_family(FAMILY, FAMILY); }

    // Field order, as the expected rows show: key, component, interface, interface type, cell
    // type, cell name. The key is compared but not shown.
    void cell(const TEXTS &fields) { m_design.log_entry(LOGDB_KIND_HSSI_RECONFIG, fields); }

    // The base class name must be spelled out, because this overload hides the base one that takes
    // a panel number.
    std::string panel() { return GxbPanelTest::panel(RPT_PANEL_HSSI_RECONFIG); }
    TEXTS debug_lines()
    {
        return GxbPanelTest::debug_lines(&RPT_COLLECTOR::collect_hssi_reconfig_table);
    }
};

TEST_F(HssiReconfigTableTest, ComponentsInterfacesAndCellsFormATree)
{
    cell({"K", "comp", "IfA", "typeA", "cellA", "nameA"});
    cell({"K", "comp", "IfA", "typeA", "cellB", "nameB"});
    cell({"K", "comp", "IfB", "typeB", "cellC", "nameC"});
    // Three entries give six rows: the first starts all three levels, the second adds only its
    // cell, and the third starts a new interface under the same component.
    EXPECT_EQ(panel(), reconfig_table({component_row("comp"), interface_row("IfA", "typeA"),
                                       cell_row("cellA", "nameA"), cell_row("cellB", "nameB"),
                                       interface_row("IfB", "typeB"), cell_row("cellC", "nameC")}));
    EXPECT_EQ(folder_outline(*host_model().report->get_root_folder()),
              std::string(RDB_RESOURCE_USAGE_SECTION_NAME) + "/\n  " + RDB_GXB_REPORT_FOLDER_NAME +
                  "/\n    " + RDB_HSSI_RECONFIG_TABLE_NAME + "\n");
}

TEST_F(HssiReconfigTableTest, RowsStartWhereTheTextChangesFromTheEntryBefore)
{
    // Empty first texts start no rows; a new component keeps the interface
    // of the entry before; entries of other kinds do not interrupt; a
    // component whose entries resume later gets its row again.
    cell({"", "hidden", "", "typeX", "cell0", "name0"});
    m_design.log_entry(LOGDB_KIND_GXB_MERGING, {"a", "1", "b", "c"});
    cell({"K1", "comp1", "IfA", "typeA", "cell1", "name1"});
    // The interface name is unchanged, so no interface row starts and typeA2 is not shown: the
    // name decides, not the type.
    cell({"K2", "comp2", "IfA", "typeA2", "cell2", "name2"});
    m_design.log_entry(LOGDB_KIND_IO_RULE, {"x"});
    // The key K2 is unchanged, so the differing component text starts no row. Only the new
    // interface IfB does.
    cell({"K2", "comp2 again", "IfB", "typeB", "cell3", "name3"});
    // Only the entry just before counts, so K1 gets a second component row. IfB carries over from
    // the K2 entry, and cell4 follows comp1 directly.
    cell({"K1", "comp1", "IfB", "typeB", "cell4", "name4"});
    EXPECT_EQ(panel(), reconfig_table({cell_row("cell0", "name0"), component_row("comp1"),
                                       interface_row("IfA", "typeA"), cell_row("cell1", "name1"),
                                       component_row("comp2"), cell_row("cell2", "name2"),
                                       interface_row("IfB", "typeB"), cell_row("cell3", "name3"),
                                       component_row("comp1"), cell_row("cell4", "name4")}));
}

// An entry without its six fields is left out with a debug line; fields
// beyond the sixth are not shown.
TEST_F(HssiReconfigTableTest, ShortEntriesAreSkippedWithADebugLine)
{
    cell({"K", "comp", "If", "type", "cell"});
    cell({"K", "comp", "If", "type", "cell0", "name0", "extra"});
    cell({});
    // Skipped entries keep their position in the numbering, hence 0 and 2, but the final count
    // covers only the one entry that was read. The extra parentheses keep the commas in the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(debug_lines(), (TEXTS{"Skipping HSSI reconfiguration entry 0: 5 fields, 6 needed",
                                    "Skipping HSSI reconfiguration entry 2: 0 fields, 6 needed",
                                    "number of reconfig location cell elements == 1"}));
    // Entry 0 carried the same key and interface, yet both rows still appear with entry 1, so a
    // skipped entry does not update the remembered texts.
    EXPECT_EQ(panel(), reconfig_table({component_row("comp"), interface_row("If", "type"),
                                       cell_row("cell0", "name0")}));

    // Without a fresh design the complete entry above would still produce a table.
    start_over(FAMILY, FAMILY);
    cell({"K", "comp"});
    EXPECT_EQ(panel(), "none");
}

TEST_F(HssiReconfigTableTest, NoEntryOrNoLogDatabaseGivesNoTable)
{
    m_design.log_entry(LOGDB_KIND_GXB_MERGING, {"a", "1", "b", "c"});
    EXPECT_EQ(panel(), "none");
    EXPECT_EQ(debug_lines(), TEXTS{"number of reconfig location cell elements == 0"});

    cell({"K", "comp", "If", "type", "cell", "name"});
    // A complete entry is logged first, so the missing table can only come from the unavailable
    // database, not from an empty log.
    m_design.log_database_available(false);
    EXPECT_EQ(panel(), "none");
    // Failing to open the database does not end the collection early: the count line still
    // follows, with 0.
    EXPECT_EQ(debug_lines(),
              (TEXTS{"Could not open logdb.", "number of reconfig location cell elements == 0"}));
}
TEST(HssiReconfigTableSamples, PanelsOfTheSamples)
{
    EXPECT_EQ(
        sample_panel("cii_gx_core_clock_merging", RPT_PANEL_HSSI_RECONFIG),
        reconfig_table({component_row("top|reconfig0"), interface_row("ch0", "Analog"),
                        cell_row("Transmitter", "top|gxb|tx0"), cell_row("Receiver", "top|gxb|rx0"),
                        interface_row("ch1", "Analog"), cell_row("Transmitter", "top|gxb|tx1"),
                        component_row("top|reconfig1"), interface_row("ch2", "Offset cancellation"),
                        cell_row("Receiver", "top|gxb|rx2")}));
    EXPECT_EQ(sample_panel("cv_gxb_merging", RPT_PANEL_HSSI_RECONFIG),
              reconfig_table({component_row("top|xcvr_reconfig"), interface_row("ch0", "Channel"),
                              cell_row("TX PMA", "top|xcvr|tx_pma0"),
                              cell_row("RX PMA", "top|xcvr|rx_pma0")}));
}

} // namespace
