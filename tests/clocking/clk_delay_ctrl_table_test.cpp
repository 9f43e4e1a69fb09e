// The clock delay control table (panel 62) as a whole table, requested
// through the report manager: rows in netlist order, atoms named by their
// preferred output term, the location, the mode (unknown when it cannot be
// read, never the mode of the row before) and the setting ("N/A" for none),
// no panel without a block, and the internal errors of the source pin.
#include "collector/rpt_collector.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cga.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM GENERIC = 20;
constexpr int CLK_DELAY_CTRL_TYPE = 480;
constexpr int PIN_TYPE = 2;
constexpr DB_INPUT_PORT_TYPE CLOCK_IN = 7;
constexpr DB_OUTPUT_PORT_TYPE OUT = 1;

class ClkDelayCtrlTableTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(GENERIC, "Family", true);
        m_design.base_family(GENERIC).internal_family(GENERIC);
        m_design.enum_text("CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM", 1, "static chain");
        m_design.enum_text("CDB_CLK_DELAY_CTRL_DELAY_CHAIN_MODE_ENUM", 2, "dynamic chain");
    }

    std::string panel_text()
    {
        RPT_MANAGER manager(&m_design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_CLK_DELAY_CTRL, true);
        if (!object)
            return "none";
        RDB_TABLE_OBJECT *table = object->dynamic_cast_to_RDB_TABLE_OBJECT();
        return table ? table_text(*table) : std::string("not a table");
    }

    // Names an atom's output term (made when absent).
    void name_output(uint32_t id, const std::string &name)
    {
        m_design.output(id, OUT, 0).set_instance_name(HDB_NAME_MGR::intern(name));
    }

    // A block, and a pin whose output (named pin_name) drives its clock input.
    void block(uint32_t id, const std::string &name, uint32_t pin, const std::string &pin_name)
    {
        m_design.atom(id, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
        if (!name.empty())
            m_design.name(id, name);
        m_design.atom(pin, PIN_TYPE, {"pin"});
        m_design.name(pin, pin_name + "~pad");
        name_output(pin, pin_name);
        m_design.connect(pin, OUT, 0, id, CLOCK_IN, 0);
    }

    void set_mode(uint32_t id, int mode)
    {
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_CLK_DELAY_CTRL_DELAY_CHAIN_MODE, mode);
    }
    void set_setting(uint32_t id, int setting)
    {
        m_design.attribute(id, HOST_ATTR_INT, CGA_INT_CLK_DELAY_CTRL_DELAY_CHAIN_SETTING, setting);
    }

    DESIGN_BUILDER m_design;
};

TEST_F(ClkDelayCtrlTableTest, OneRowPerBlockInNetlistOrder)
{
    // Named after its output term, placed without a pad, mode and setting 0.
    block(10, "top|cdc_b", 1, "clk_b");
    name_output(10, "top|cdc_b~delayed");
    m_design.place(10, 60);
    set_mode(10, 1);
    set_setting(10, 0);
    // Named after itself (no output term), unplaced, mode not readable,
    // setting left at -1.
    block(11, "top|cdc_a", 2, "clk_a");
    set_setting(11, -1);
    // Placed on a pad, no setting.
    block(12, "top|cdc_c", 3, "clk_c");
    m_design.pad(61).set_string_data(0, "PIN_K5");
    m_design.place(12, 61);
    set_mode(12, 2);
    m_design.atom(13, 1); // no block

    EXPECT_EQ(panel_text(),
              std::string(RDB_CLK_DELAY_CTRL_TABLE_NAME) + "\n" +
                  row_line({RDB_TBLE_HDR_NAME, RDB_TBLHDR_CLK_DELAY_CTRL_SOURCE_IO,
                            RDB_TBLHDR_CLK_DELAY_CTRL_LOCATION,
                            RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_MODE,
                            RDB_TBLHDR_CLK_DELAY_CTRL_DELAY_CHAIN_SETTING}) +
                  row_line({"top|cdc_b~delayed", "clk_b", "LOCATION_60", "static chain", "0"}) +
                  row_line({"top|cdc_a", "clk_a", RDB_UNASSIGNED, RDB_UNKNOWN, "N/A"}) +
                  row_line({"top|cdc_c", "clk_c", "PIN_K5", "dynamic chain", "N/A"}));
}

TEST_F(ClkDelayCtrlTableTest, NoBlockGivesNoPanel)
{
    m_design.atom(1, PIN_TYPE, {"pin"});
    msg_clear_debug_records();
    EXPECT_EQ(panel_text(), "none");
    const std::vector<std::string> texts = msg_get_debug_texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Entering CLK_DELAY_CTRL info collection"),
              texts.end());
}

// Without an action point the collector has no netlist: no panel, no stop.
TEST_F(ClkDelayCtrlTableTest, NoNetlistGivesNoPanel)
{
    block(10, "top|cdc", 1, "clk");
    m_design.no_action_point();
    EXPECT_EQ(panel_text(), "none");
}

TEST_F(ClkDelayCtrlTableTest, SourcePinAndNameInternalErrors)
{
    const struct
    {
        const char *what;
        std::function<void(DESIGN_BUILDER &)> design;
        const char *error;
    } cases[] = {
        {"no clock input",
         [](DESIGN_BUILDER &design) {
             design.atom(10, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
             design.name(10, "cdc");
         },
         "::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()"},
        {"clock input not driven",
         [](DESIGN_BUILDER &design) {
             design.atom(10, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
             design.name(10, "cdc");
             design.input(10, CLOCK_IN, 0);
         },
         "::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()"},
        {"clock input tied",
         [](DESIGN_BUILDER &design) {
             design.atom(10, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
             design.name(10, "cdc");
             design.input(10, CLOCK_IN, 0).set_tie(CDB_ATOM_ITERM::TIE_VCC);
         },
         "::cdb_is_connected(iterm) && !iterm->is_vcc_or_gnd()"},
        {"driven by no pin",
         [](DESIGN_BUILDER &design) {
             design.atom(10, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
             design.name(10, "cdc");
             design.atom(1, 1);
             design.connect(1, OUT, 0, 10, CLOCK_IN, 0);
         },
         "(src_atom != 0) && src_atom->is_pin()"},
        {"block without a name",
         [](DESIGN_BUILDER &design) {
             design.atom(10, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
             design.atom(1, PIN_TYPE, {"pin"});
             design.connect(1, OUT, 0, 10, CLOCK_IN, 0);
         },
         "iname != 0"},
        {"pin output without a name",
         [](DESIGN_BUILDER &design) {
             design.atom(10, CLK_DELAY_CTRL_TYPE, {"clk_delay_ctrl"});
             design.name(10, "cdc");
             design.atom(1, PIN_TYPE, {"pin"});
             design.name(1, "pin~pad");
             design.connect(1, OUT, 0, 10, CLOCK_IN, 0);
         },
         "iname != 0"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        c.design(m_design);
        EXPECT_EQ(internal_error_text([&] { panel_text(); }), c.error);
    }
}

} // namespace
