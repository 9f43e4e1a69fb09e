// The control signals table, checked whole: header columns switched on and
// off by the device and the design, the rows of plain, global, latch,
// clock-buffer and product-term signals, their order, walks through looping
// wires and routing, and the internal errors.
#include "collector/rpt_collector.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_device_info.h"
#include "host/cut.h"
#include "host/cut_latch_info.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "summary/migration_devices.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM FAMILY = 20;
constexpr DEV_FAMILY_ENUM PTERM_FAMILY = 37;
constexpr DEV_PART_ENUM BASE_PART = 10;
constexpr DEV_PART_ENUM TARGET_PART = 11;
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE MACROCELL_OUT = 3;
constexpr DB_OUTPUT_PORT_TYPE CLKBUF_OUT = 22;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_INPUT_PORT_TYPE CLEAR_PORT = 6;
constexpr DB_INPUT_PORT_TYPE CLOCK_PORT = 7;
constexpr DB_INPUT_PORT_TYPE ENABLE_PORT = 8;
constexpr DB_INPUT_PORT_TYPE LATCH_ENABLE_PORT = 30;
constexpr DB_INPUT_PORT_TYPE INCLK = 69;
constexpr DB_INPUT_PORT_TYPE CLKSELECT_PORT = 272;
constexpr DEV_ELEMENT_ENUM CLKBUF_ELEMENT = 511;
constexpr DEV_ELEMENT_ENUM GLOBAL_CLOCK_ELEMENT = 292;
constexpr int GLOBAL_CLOCK_TYPE = 4;
const char *const GLOBAL_CLOCK_TYPE_TEXT = "Global clock network";

// Texts sorted ascending and joined with ", ", as the usage cells show them.
std::string sorted(std::vector<std::string> texts)
{
    std::sort(texts.begin(), texts.end());
    std::string text;
    for (size_t i = 0; i < texts.size(); ++i)
        text += (i ? ", " : "") + texts[i];
    return text;
}

std::string line(const std::vector<std::string> &cells)
{
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i)
        text += (i ? " | " : "") + cells[i];
    return text + "\n";
}

// Rows sorted by their first cell, as the table sorts them.
std::string rows(std::vector<std::vector<std::string>> cells)
{
    std::stable_sort(cells.begin(), cells.end(),
                     [](const std::vector<std::string> &a, const std::vector<std::string> &b)
                     { return a.front() < b.front(); });
    std::string text;
    for (const std::vector<std::string> &row : cells)
        text += line(row);
    return text;
}

class ControlSignalsTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", GLOBAL_CLOCK_TYPE,
                           GLOBAL_CLOCK_TYPE_TEXT);
    }

    // A logic cell whose data output carries the name; placed at location
    // `location` unless it is 0.
    void signal(uint32_t id, const std::string &name, uint32_t location = 0,
                const char *kind = "lcell")
    {
        m_design.atom(id, 0, {kind});
        m_design.output(id, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern(name));
        if (location)
            m_design.place(id, location);
    }
    void sink(uint32_t id, const char *kind = "ff") { m_design.atom(id, 0, {kind}); }
    void drive(uint32_t from, uint32_t to, DB_INPUT_PORT_TYPE port, int index = 0,
               DB_OUTPUT_PORT_TYPE out = DATA_OUT)
    {
        m_design.connect(from, out, 0, to, port, index);
    }
    // The input is fed by a global clock network whose routing passes a
    // global clock node with that clock number.
    void global_input(uint32_t id, DB_INPUT_PORT_TYPE port, uint32_t node, int clock_number,
                      int index = 0)
    {
        m_design.input(id, port, index).set_global(GLOBAL_CLOCK_TYPE);
        m_design.re_node(node, 0, 0);
        m_design.re_node(node + 1, 0, 0);
        m_design.die_block(node + 1, GLOBAL_CLOCK_ELEMENT);
        m_design.die_location(node + 1, {{1, clock_number}});
        m_design.re_input(node, 0, node + 1);
        m_design.equivalent_re_iterm(id, port, index, node, 0);
    }
    void plain_clkbuf(uint32_t id, const std::string &output_name)
    {
        m_design.atom(id, 0, {"clkbuf"});
        m_design.output(id, CLKBUF_OUT).set_instance_name(HDB_NAME_MGR::intern(output_name));
    }
    void migration()
    {
        m_design.family_trait(FAMILY, RPT_MIGRATION_FAMILY_TRAIT);
        m_design.part(BASE_PART, "BASE", FAMILY);
        m_design.part(TARGET_PART, "TARGET", FAMILY);
        m_design.chip().set_device_name("BASE");
        m_design.cap_enum_option(RPT_MIGRATION_MODE_OPTION, RPT_MIGRATION_MODE_ENABLED);
        m_design.migration_target("TARGET");
        m_design.chip().set_switch("dev_mig_base_pin_sameframe", true);
        m_design.migration_status(BASE_PART, {TARGET_PART}, 4);
    }

    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(collector.collect_control_signals_table());
    }
    std::string collect_text() { return table_text(*collect()); }
    std::string collect_error()
    {
        return internal_error_text([this] { collect(); });
    }

    static std::string header(bool migration, bool clkbuf, bool clkselect)
    {
        std::vector<std::string> cells = {RDB_NAME, RDB_TBLE_HDR_LOCATION};
        if (migration)
            cells.push_back(RDB_MIGRATION_LOCATION);
        for (const char *text : {RDB_FANOUT, RDB_USAGE, RDB_TBLHDR_GLOBAL,
                                 RDB_GLOBAL_RESOURCE_USED, RDB_GLOBAL_LINE_NAME})
            cells.push_back(text);
        if (clkbuf)
            cells.push_back(RDB_CLKBUF_ENA);
        if (clkselect)
            for (const char *text : {RDB_INCLK_0, RDB_INCLK_1, RDB_INCLK_2, RDB_INCLK_3,
                                     RDB_CLKSEL_0, RDB_CLKSEL_1})
                cells.push_back(text);
        return std::string(RDB_CONTROL_SIGNAL_TABLE_NAME) + "\n" + line(cells);
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

TEST_F(ControlSignalsTableTest, HeaderColumnsFollowDeviceAndDesign)
{
    struct CASE
    {
        const char *what;
        bool clkbuf_element;
        bool clkselect_atom;
        bool migration;
    };
    const CASE cases[] = {
        {"no optional column", false, false, false},
        {"clock-select atom without clock-buffer element", false, true, false},
        {"clock-buffer element", true, false, false},
        {"clock-buffer element and clock select", true, true, false},
        {"migration", false, false, true},
        {"everything", true, true, true},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        if (c.clkbuf_element)
            m_design.element(CLKBUF_ELEMENT);
        if (c.clkselect_atom)
            m_design.atom(1, 0, {"clkselect"});
        if (c.migration)
            migration();
        EXPECT_EQ(collect_text(),
                  header(c.migration, c.clkbuf_element, c.clkbuf_element && c.clkselect_atom));
    }
}

TEST_F(ControlSignalsTableTest, PlainAndGlobalSignalsWithRouting)
{
    // "reset" clocks two registers (the second on two inputs) and clears a
    // third; "data" drives only data inputs; "gate" enables a latch; "gclk"
    // runs on global clock 5 to one register and directly to another's
    // clear; "wired" reaches its clock destinations through router-created
    // wires that loop into each other.
    signal(1, "reset", 100);
    sink(10);
    sink(11);
    sink(12);
    drive(1, 10, CLOCK_PORT);
    drive(1, 11, CLOCK_PORT, 0);
    drive(1, 11, CLOCK_PORT, 1);
    drive(1, 12, CLEAR_PORT);
    drive(1, 12, DATA_IN);
    signal(2, "data", 101);
    drive(2, 10, DATA_IN);
    drive(2, 11, DATA_IN);
    signal(3, "gate");
    sink(13);
    m_design.fact(13, CUT_FACT_LATCH_FLAGS, 1);
    m_design.fact(13, CUT_FACT_LATCH_ENABLE_PORT, LATCH_ENABLE_PORT);
    drive(3, 13, LATCH_ENABLE_PORT);
    signal(4, "gclk", 102);
    sink(14);
    sink(15);
    drive(4, 14, CLOCK_PORT);
    global_input(14, CLOCK_PORT, 1000, 5);
    drive(4, 15, CLEAR_PORT);
    signal(5, "wired", 103);
    for (uint32_t wire : {20u, 21u})
    {
        m_design.atom(wire, 0, {"lcell"});
        m_design.fact(wire, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    }
    sink(16);
    sink(17);
    drive(5, 20, DATA_IN);
    drive(20, 21, DATA_IN);
    drive(21, 20, DATA_IN, 1);
    drive(20, 16, CLOCK_PORT);
    m_design.connect(21, DATA_OUT, 1, 17, ENABLE_PORT, 0);

    const std::string clock_clear = sorted({RDB_CLK, RDB_CLR});
    EXPECT_EQ(collect_text(),
              header(false, false, false) +
                  rows({
                      {"reset", "LOCATION_100", "3", clock_clear, RDB_NO, RDB_NONE, RDB_NONE},
                      {"gate", RDB_UNASSIGNED, "1", "Latch enable", RDB_NO, RDB_NONE, RDB_NONE},
                      {"gclk", "LOCATION_102", "2", clock_clear, RDB_YES, GLOBAL_CLOCK_TYPE_TEXT,
                       std::string(RDB_GLOBAL_CLOCK) + "5"},
                      {"wired", "LOCATION_103", "2", sorted({RDB_CLK, RDB_CE}), RDB_NO, RDB_NONE,
                       RDB_NONE},
                  }));
}

TEST_F(ControlSignalsTableTest, GlobalLineNamesWithoutRoutingAndWithoutNames)
{
    // Without any routing the line name is not available; with routing that
    // yields no clock node it is the text of RDB_NONE; a global signal whose
    // only global destination is a clock buffer's input clock has no line
    // names, so the cell is empty.
    signal(1, "gclk", 100);
    sink(10);
    drive(1, 10, CLOCK_PORT);
    m_design.input(10, CLOCK_PORT).set_global(GLOBAL_CLOCK_TYPE);
    const std::string row_start = line({"gclk", "LOCATION_100", "1", RDB_CLK, RDB_YES,
                                        GLOBAL_CLOCK_TYPE_TEXT, RDB_TCO_NOT_AVAILABLE});
    EXPECT_EQ(collect_text(), header(false, false, false) + row_start);

    m_design.re_node(1000, 0, 0);
    EXPECT_EQ(collect_text(),
              header(false, false, false) + line({"gclk", "LOCATION_100", "1", RDB_CLK, RDB_YES,
                                                  GLOBAL_CLOCK_TYPE_TEXT, RDB_NONE}));

    signal(2, "to_buffer", 101);
    plain_clkbuf(30, "buffered");
    drive(2, 30, INCLK);
    m_design.input(30, INCLK).set_global(GLOBAL_CLOCK_TYPE);
    drive(2, 10, CLEAR_PORT);
    EXPECT_EQ(collect_text(),
              header(false, false, false) +
                  rows({{"gclk", "LOCATION_100", "1", RDB_CLK, RDB_YES, GLOBAL_CLOCK_TYPE_TEXT,
                         RDB_NONE},
                        {"to_buffer", "LOCATION_101", "2", RDB_CLR, RDB_YES, GLOBAL_CLOCK_TYPE_TEXT,
                         ""}}));
}

TEST_F(ControlSignalsTableTest, ClockBufferColumnsNameTheBufferSource)
{
    m_design.element(CLKBUF_ELEMENT);
    // The pin feeds only clock buffer 30, whose output row carries the pin's
    // name and location; the buffer's enable comes from "ena", which gets a
    // row of its own. Buffer 31's input is tied high; buffer 32's input is
    // unconnected, so its output is shown under its own name.
    signal(1, "clk_pin", 100);
    signal(2, "ena", 101);
    plain_clkbuf(30, "buf30_out");
    drive(1, 30, INCLK);
    drive(2, 30, ENABLE_PORT);
    sink(10);
    sink(11);
    drive(30, 10, CLOCK_PORT, 0, CLKBUF_OUT);
    drive(30, 11, CLOCK_PORT, 0, CLKBUF_OUT);
    plain_clkbuf(31, "buf31_out");
    m_design.input(31, INCLK).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    sink(12);
    drive(31, 12, CLEAR_PORT, 0, CLKBUF_OUT);
    plain_clkbuf(32, "buf32_out");
    m_design.place(32, 102);
    m_design.input(32, INCLK);
    sink(13);
    drive(32, 13, CLOCK_PORT, 0, CLKBUF_OUT);

    EXPECT_EQ(collect_text(),
              header(false, true, false) +
                  rows({
                      {"clk_pin", "LOCATION_100", "2", RDB_CLK, RDB_NO, RDB_NONE, RDB_NONE, "ena"},
                      {"ena", "LOCATION_101", "1", RDB_CE, RDB_NO, RDB_NONE, RDB_NONE, RDB_NONE},
                      {"VCC", RDB_UNASSIGNED, "1", RDB_CLR, RDB_NO, RDB_NONE, RDB_NONE, RDB_NONE},
                      {"buf32_out", "LOCATION_102", "1", RDB_CLK, RDB_NO, RDB_NONE, RDB_NONE,
                       RDB_NONE},
                  }));

    // Without the clock-buffer element the pin's fan-out into the buffer is
    // not left out: the pin gets a row for the buffer's input clock (a
    // clock usage), the buffers keep theirs and no buffer cells are shown.
    host_reset();
    SetUp();
    signal(1, "clk_pin", 100);
    plain_clkbuf(30, "buf30_out");
    drive(1, 30, INCLK);
    sink(10);
    drive(30, 10, CLOCK_PORT, 0, CLKBUF_OUT);
    EXPECT_EQ(collect_text(), header(false, false, false) +
                                  line({"clk_pin", "LOCATION_100", "1", RDB_CLK, RDB_NO, RDB_NONE,
                                        RDB_NONE}));
}

TEST_F(ControlSignalsTableTest, ClockSelectColumnsListTheSelectSources)
{
    m_design.element(CLKBUF_ELEMENT);
    // Buffer 30 uses clock select 40 (input clocks "clk_a" and tied low,
    // selects "sel" and unconnected); "clk_a" feeds the clock select and
    // gets a row with empty clock-buffer cells; a clock-select input is no
    // control usage, so "sel" gets none.
    signal(1, "clk_a", 100);
    signal(2, "sel", 101);
    m_design.atom(40, 0, {"clkselect"});
    m_design.fact(40, CUT_FACT_CLKSELECT_MAX_INCLKS, 4);
    m_design.fact(40, CUT_FACT_CLKSELECT_MAX_CLKSELECTS, 2);
    drive(1, 40, INCLK, 0);
    m_design.input(40, INCLK, 1).set_tie(CDB_ATOM_ITERM::TIE_GND);
    drive(2, 40, CLKSELECT_PORT, 0);
    plain_clkbuf(30, "selected_clock");
    m_design.fact(30, CUT_FACT_CLKBUF_USES_CLKSELECT, 1);
    m_design.fact(30, CUT_FACT_CLKSELECT_ATOM, 40);
    m_design.place(30, 102);
    sink(10);
    drive(30, 10, CLOCK_PORT, 0, CLKBUF_OUT);

    const std::string none = RDB_NONE;
    EXPECT_EQ(collect_text(),
              header(false, true, true) +
                  rows({
                      {"clk_a", "LOCATION_100", "1", RDB_CLK, RDB_NO, none, none, none, none,
                       none, none, none, none, none},
                      {"selected_clock", "LOCATION_102", "1", RDB_CLK, RDB_NO, none, none, none,
                       "clk_a", RDB_GND, none, none, "sel", none},
                  }));

    // A clock select of three input clocks cannot fill the four columns.
    m_design.fact(40, CUT_FACT_CLKSELECT_MAX_INCLKS, 3);
    EXPECT_EQ(collect_error(), "inclk_src.size() == 4");
    m_design.fact(40, CUT_FACT_CLKSELECT_MAX_INCLKS, 4);
    m_design.fact(40, CUT_FACT_CLKSELECT_MAX_CLKSELECTS, 1);
    EXPECT_EQ(collect_error(), "clksel_src.size() == 2");
}

TEST_F(ControlSignalsTableTest, MigrationColumnShowsTheMigrationPin)
{
    migration();
    m_design.pad(7);
    const uint32_t pin = m_design.pin("PIN_A1", {0});
    m_design.pin_record(pin).set_string_data(RPT_MIGRATION_PIN_STRING, "MIG_B2");
    m_design.atom(1, 0, {"pin"});
    m_design.output(1, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern("clk_pin"));
    m_design.place(1, 7);
    signal(2, "internal", 100);
    sink(10);
    drive(1, 10, CLOCK_PORT);
    drive(2, 10, CLEAR_PORT);

    EXPECT_EQ(collect_text(),
              header(true, false, false) +
                  rows({
                      {"clk_pin", "PIN_A1", "MIG_B2", "1", RDB_CLK, RDB_NO, RDB_NONE, RDB_NONE},
                      {"internal", "LOCATION_100", RDB_UNASSIGNED, "1", RDB_CLR, RDB_NO, RDB_NONE,
                       RDB_NONE},
                  }));
}

TEST_F(ControlSignalsTableTest, ProductTermControlsOfMacrocellRegisters)
{
    m_design.family(PTERM_FAMILY, "Product terms", true);
    m_design.base_family(PTERM_FAMILY);
    // "pt_clk" feeds product term 3 of macrocells 50 and 51 (clock and clock
    // enable of 50, clock of 51); "pt_clr" feeds product term 2 of 50 as the
    // clear. "gclk" is global and goes through the main walk.
    signal(1, "pt_clk", 100);
    signal(2, "pt_clr", 101);
    signal(3, "gclk", 102);
    // Rows of the product-term pass are named after the source atom.
    m_design.name(1, "pt_clk");
    m_design.name(2, "pt_clr");
    for (uint32_t id : {50u, 51u})
    {
        m_design.atom(id, 0, {"macrocell"});
        m_design.output(id, MACROCELL_OUT).set_registered(true);
        drive(1, id, DATA_IN, 0);
        m_design.find_atom(id).edit_pterm_list().add_literal(
            3, CDB_PTERM_LITERAL_USAGE(&m_design.input(id, DATA_IN, 0), false));
        m_design.find_atom(id).edit_pterm_list().add_literal(
            3, CDB_PTERM_LITERAL_USAGE(nullptr, true));
    }
    m_design.find_atom(50).edit_macrocell_info().set_pterm_control_bits(1 | 2 | 8);
    m_design.find_atom(51).edit_macrocell_info().set_pterm_control_bits(1);
    drive(2, 50, DATA_IN, 1);
    m_design.find_atom(50).edit_pterm_list().add_literal(
        2, CDB_PTERM_LITERAL_USAGE(&m_design.input(50, DATA_IN, 1), false));
    drive(3, 50, CLOCK_PORT);
    m_design.output(3, DATA_OUT).set_global(true);
    m_design.input(50, CLOCK_PORT).set_global(GLOBAL_CLOCK_TYPE);
    // The macrocells' outputs feed a register so that they are walked too.
    sink(10);
    drive(50, 10, DATA_IN, 0, MACROCELL_OUT);
    drive(51, 10, DATA_IN, 1, MACROCELL_OUT);

    EXPECT_EQ(collect_text(),
              header(false, false, false) +
                  rows({
                      {"pt_clk", "LOCATION_100", "2", sorted({RDB_CLK, RDB_CE}), RDB_NO,
                       RDB_NONE, RDB_NONE},
                      {"pt_clr", "LOCATION_101", "1", RDB_CLR, RDB_NO, RDB_NONE, RDB_NONE},
                      {"gclk", "LOCATION_102", "1", RDB_CLK, RDB_YES, GLOBAL_CLOCK_TYPE_TEXT,
                       RDB_TCO_NOT_AVAILABLE},
                  }));
}

TEST_F(ControlSignalsTableTest, SignalsWithoutNameOrControlUsageGetNoRow)
{
    m_design.atom(1, 0, {"lcell"}); // no name
    sink(10);
    drive(1, 10, CLOCK_PORT);
    signal(2, "data_only");
    drive(2, 10, DATA_IN);
    signal(3, "feedback");
    m_design.fact(3, "pll_clock_feedback_clkbuf", 1);
    m_design.kind(3, "clkbuf");
    drive(3, 10, CLEAR_PORT);
    EXPECT_EQ(collect_text(), header(false, false, false));
}

TEST_F(ControlSignalsTableTest, NoDeviceOrNoNetlistGivesNoTable)
{
    for (void (*prepare)(DESIGN_BUILDER &) :
         {+[](DESIGN_BUILDER &d) { d.no_current_device(); },
          +[](DESIGN_BUILDER &d) { d.no_action_point(); }})
    {
        DESIGN_BUILDER design;
        design.family(8, "Served", true);
        design.base_family(8);
        prepare(design);
        RPT_DEVICE_INFO device_info;
        device_info.init(8, 8);
        RPT_COLLECTOR collector(&design.facade(), &device_info);
        EXPECT_EQ(collector.collect_control_signals_table(), nullptr);
    }
}

TEST_F(ControlSignalsTableTest, InternalErrors)
{
    struct CASE
    {
        const char *what;
        void (*prepare)(DESIGN_BUILDER &);
        const char *expected;
    };
    const CASE cases[] = {
        {"global type above 11",
         [](DESIGN_BUILDER &d)
         {
             d.atom(1, 0, {"lcell"});
             d.output(1, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern("s"));
             d.atom(10, 0, {"ff"});
             d.connect(1, DATA_OUT, 0, 10, CLOCK_PORT, 0);
             d.input(10, CLOCK_PORT).set_global(12);
         },
         "global_type >= CDB_ATOM_ITERM_GLOBAL_TYPE_BEGIN && "
         "global_type < CDB_ATOM_ITERM_GLOBAL_TYPE_END"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        SetUp();
        c.prepare(m_design);
        EXPECT_EQ(collect_error(), c.expected);
    }
}
