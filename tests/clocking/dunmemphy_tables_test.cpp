// The DUNMEMPHY pin summary (panel 73) as whole tables, requested through the
// report manager: the capability gate and the family-14 I/O rules on every
// family with the panel, pins without group assignment, one DQS anchor with
// its DQ pins under their capture clock, groups sharing a clock in
// anchor-map order, lists of groups in clock-map order with the sides mixed
// per list, groups without a clock, the capture-clock search, the maximum
// frequency by pin side, delay chains, DQS delays, the termination of output
// pins, pins and clocks without a location, I/O buffers standing for their
// pads, and the internal errors of missing inputs and unreadable pad
// attributes.
#include "clocking/rpt_collector_dunmemphy_tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/dtm.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DEV_FAMILY_ENUM MEMORY_FAMILY = 14;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 20; // no DUNMEMPHY reporting

// Atom types and ports of the netlist.
constexpr int PIN_TYPE = 284;
constexpr int BUFFER_PIN_TYPE = 287;
constexpr int PLAIN_TYPE = 50;
constexpr int PASS_TYPE = 2;
constexpr int REGISTER_TYPE = 3;
constexpr DB_OUTPUT_PORT_TYPE PAD_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE CLOCK_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE BUFFER_OUT = 114;
constexpr DB_OUTPUT_PORT_TYPE PASS_OUT = 9;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 20;
constexpr DB_INPUT_PORT_TYPE CLOCK_IN = 7;

constexpr ACF_VARIABLE_TYPE_ENUM DQ_GROUP = 854;
constexpr ACF_VARIABLE_TYPE_ENUM GROUP_FREQUENCY = 315;
constexpr int DQS_CHAIN_USED = 250;
constexpr int DQS_SETTING = 143;

// Device values and their texts.
constexpr int SSTL = 3;
constexpr int STRENGTH_8MA = 2;
constexpr int STRENGTH_12MA = 5;
constexpr int STRENGTH_16MA = 6;
constexpr int SERIES_50 = 4;

enum SIDE
{
    NO_SIDE = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4
};

constexpr uint32_t UNPLACED = CDB_UNPLACED_LOCATION;
const std::string INDENT = "     ";

const std::vector<std::string> &header()
{
    static const std::vector<std::string> s_header = {
        RDB_TBLHDR_DUNMEMPHY_IO_PAD_NAME,      RDB_TBLHDR_DUNMEMPHY_DQ_TYPE,
        RDB_TBLHDR_DUNMEMPHY_IO_PAD_DIR,       RDB_TBLHDR_DUNMEMPHY_IO_PAD_LOCATION,
        RDB_TBLHDR_DUNMEMPHY_LOCATION_X,       RDB_TBLHDR_DUNMEMPHY_LOCATION_Y,
        RDB_TBLHDR_DUNMEMPHY_LOCATION_Z,       RDB_TBLHDR_DUNMEMPHY_DQ_GROUP_VALUE,
        RDB_TBLHDR_DUNMEMPHY_IO_SIDE,          RDB_TBLHDR_DUNMEMPHY_IO_BANK,
        RDB_TBLHDR_DUNMEMPHY_FREQUENCY,        RDB_TBLHDR_DUNMEMPHY_MAX_FREQUENCY,
        RDB_TBLHDR_DUNMEMPHY_IO_STANDARD,      RDB_TBLHDR_DUNMEMPHY_CURRENT_STRENGTH,
        RDB_TBLHDR_DUNMEMPHY_OCT,              RDB_TBLHDR_DUNMEMPHY_DQS_DELAY,
        RDB_TBLHDR_DUNMEMPHY_DELAY_CHAIN};
    return s_header;
}

// Column positions of the pin rows that single cases look at.
constexpr int COL_NAME = 0;
constexpr int COL_MAX_FREQUENCY = 11;
constexpr int COL_STRENGTH = 13;
constexpr int COL_OCT = 14;
constexpr int COL_DQS_DELAY = 15;
constexpr int COL_DELAY_CHAIN = 16;

// A pin row as the summary writes it, filled with the texts a placed pin of
// the fixture gets; cases change what they are about.
struct PIN_ROW
{
    std::string name, type = RDB_VALUE_DUNMEMPHY_DQ_TYPE, direction = RDB_INPUT_PIN, pad_location,
                      x, y, z, group = "x8", side = RDB_VALUE_DUNMEMPHY_IO_SIDE_LEFT, bank = "3", frequency, max_frequency, io_standard = "SSTL-15",
                      strength = "8mA", oct, dqs_delay, delay_chain = "0";

    std::string line() const
    {
        return row_line({name, type, direction, pad_location, x, y, z, group, side, bank,
                         frequency, max_frequency, io_standard, strength, oct, dqs_delay,
                         delay_chain});
    }
};

// The row of a placed pin at location L (pad "PIN_L", X = L, Y = 7, Z = 1).
PIN_ROW placed_row(const std::string &name, uint32_t location)
{
    PIN_ROW row;
    row.name = name;
    row.pad_location = "PIN_" + std::to_string(location);
    row.x = std::to_string(location);
    row.y = "7";
    row.z = "1";
    return row;
}

PIN_ROW dqs_row(const std::string &name, uint32_t location)
{
    PIN_ROW row = placed_row(name, location);
    row.type = RDB_VALUE_DUNMEMPHY_DQS_TYPE;
    row.direction = RDB_BIDIR_PIN;
    return row;
}

// A clock row: the clock's name, the clock type, its X, Y, Z and the group's frequency.
std::string clock_line(const std::string &name, const std::string &x, const std::string &y,
                       const std::string &z, const std::string &frequency)
{
    return row_line({name, RDB_VALUE_DUNMEMPHY_CLOCK_TYPE, "", "", x, y, z, "", "", "", frequency,
                     "", "", "", "", "", ""});
}

std::string panel(const std::vector<std::string> &lines)
{
    std::string text = std::string(RDB_TABLE_DUNMEMPHY_SUMMARY) + "\n" + row_line(header());
    for (const std::string &line : lines)
        text += line;
    return text;
}

class DunmemphySummaryTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        use_family(MEMORY_FAMILY);
        m_design.enum_text("io_standard", SSTL, "SSTL-15")
            .enum_text("current_strength", STRENGTH_8MA, "8mA")
            .enum_text("current_strength", STRENGTH_12MA, "12mA")
            .enum_text("current_strength", STRENGTH_16MA, "16mA")
            .enum_text("oct_impedance_matching", SERIES_50, "Series 50 Ohm");
    }

    // A fresh host model (the builder keeps none of its own), set up again.
    void restart()
    {
        DESIGN_BUILDER fresh;
        m_omitted.clear();
        SetUp();
    }

    void use_family(DEV_FAMILY_ENUM family)
    {
        m_design.family(family, "Family", true);
        m_design.base_family(family).internal_family(family);
    }

    // The panel requested through the manager: null when it files nothing.
    RDB_TABLE_OBJECT *request_panel()
    {
        RPT_MANAGER manager(&m_design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_DUNMEMPHY_SUMMARY, false);
        return object ? object->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
    }
    // Its text; "none" when it files nothing. Every pin and clock row is
    // checked for foreground 4 and background 0, the header for no colours.
    std::string panel_text()
    {
        RDB_TABLE_OBJECT *table = request_panel();
        if (!table)
            return "none";
        for (int row = 0; row < table->get_number_of_rows(); ++row)
            for (int column = 0; column < table->get_number_of_cells_in_row(row); ++column)
            {
                const RDB_TABLE_ELEMENT *cell = table->get_element(row, column);
                EXPECT_EQ(cell->get_foreground(), row == 0 ? 0 : 4) << row << "," << column;
                EXPECT_EQ(cell->get_background(), 0) << row << "," << column;
            }
        return table_text(*table);
    }
    // One column of every row after the header.
    std::vector<std::string> column_texts(int column)
    {
        std::vector<std::string> texts;
        RDB_TABLE_OBJECT *table = request_panel();
        if (!table)
            return texts;
        for (int row = 1; row < table->get_number_of_rows(); ++row)
            texts.push_back(row_texts(*table, row)[column]);
        return texts;
    }

    void set(uint32_t id, HOST_ATTR_KIND_ENUM kind, int attribute, int64_t value)
    {
        if (m_omitted.count({kind, attribute}) == 0)
            m_design.attribute(id, kind, attribute, value);
    }

    // A memory-interface pin atom named by its pad output term, with the
    // pad attributes every pin needs, on a pad at the location unless
    // UNPLACED. Output pins get an output buffer with a termination.
    void pin(uint32_t id, const std::string &name, const char *direction, bool is_dqs,
             uint32_t location, SIDE side = LEFT, int atom_type = PIN_TYPE)
    {
        m_design.atom(id, atom_type, {"pin", direction});
        m_design.output(id, PAD_OUT).set_instance_name(HDB_NAME_MGR::intern(name));
        m_design.name(id, name + "_atom");
        pad_attributes(id, is_dqs);
        if (std::string(direction) == "output")
        {
            const uint32_t buffer = id + 500;
            m_design.atom(buffer, PLAIN_TYPE, {"io_obuf"});
            set(buffer, HOST_ATTR_ENUM, CGA_ENUM_OCT_TYPE, SERIES_50);
            m_design.fact(id, "io_output_buffer", buffer);
        }
        if (location != UNPLACED)
            pad(id, location, side);
    }
    void pad_attributes(uint32_t id, bool is_dqs)
    {
        set(id, HOST_ATTR_UINT, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, 0);
        set(id, HOST_ATTR_UINT, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1, 0);
        set(id, HOST_ATTR_BOOL, CGA_BOOL_IS_DQS, is_dqs ? 1 : 0);
        set(id, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, SSTL);
        set(id, HOST_ATTR_ENUM, CGA_ENUM_CURRENT_STRENGTH_ENUM, STRENGTH_8MA);
    }
    void pad(uint32_t id, uint32_t location, SIDE side)
    {
        m_design.place(id, location);
        DEV_PAD &device_pad = m_design.pad(location);
        device_pad.set_string_data(0, "PIN_" + std::to_string(location));
        device_pad.set_int_data(2, 2);
        if (side != NO_SIDE)
            device_pad.set_bool_data(side, true);
        m_design.die_location(location, {{DEV_LOCATION_X, static_cast<int>(location)},
                                         {DEV_LOCATION_Y, 7},
                                         {DEV_LOCATION_Z, 1}});
    }

    // A clock source atom named by its output term, at a location (X as
    // given, Y 40, Z 2) or unplaced.
    void clock(uint32_t id, const std::string &name, uint32_t location, int x = 30)
    {
        m_design.atom(id, PLAIN_TYPE);
        m_design.output(id, CLOCK_OUT).set_instance_name(HDB_NAME_MGR::intern(name));
        if (location != UNPLACED)
        {
            m_design.place(id, location);
            m_design.die_location(location, {{DEV_LOCATION_X, x}, {DEV_LOCATION_Y, 40},
                                             {DEV_LOCATION_Z, 2}});
        }
    }
    uint32_t clock_name_id(uint32_t id)
    {
        return m_design.find_atom(id).get_output_term_by_type(CLOCK_OUT, 0)->get_instance_name_id();
    }

    // The pin's input buffer feeds a capture register (through an atom of
    // type 2 when asked) clocked by the clock atom.
    void capture(uint32_t pin_id, uint32_t clock_id, bool through_pass_atom = false)
    {
        const uint32_t buffer = pin_id + 1000;
        const uint32_t capture_register = pin_id + 3000;
        m_design.atom(buffer, PLAIN_TYPE, {"io_ibuf"});
        m_design.fact(pin_id, "io_input_buffer", buffer);
        m_design.atom(capture_register, REGISTER_TYPE);
        if (through_pass_atom)
        {
            const uint32_t pass = pin_id + 2000;
            m_design.atom(pass, PASS_TYPE);
            m_design.connect(buffer, BUFFER_OUT, 0, pass, DATA_IN, 0);
            m_design.connect(pass, PASS_OUT, 0, capture_register, DATA_IN, 0);
        }
        else
            m_design.connect(buffer, BUFFER_OUT, 0, capture_register, DATA_IN, 0);
        m_design.connect(clock_id, CLOCK_OUT, 0, capture_register, CLOCK_IN, 0);
    }

    void assign(uint32_t pin_id, uint32_t anchor_id, int width)
    {
        m_design.acf_int_assignment(DQ_GROUP, {pin_id, PAD_OUT, 0}, {anchor_id, PAD_OUT, 0},
                                    width);
    }
    void frequency(uint32_t anchor_id, int64_t megahertz)
    {
        m_design.acf_time_assignment(GROUP_FREQUENCY, {anchor_id, PAD_OUT, 0}, {},
                                     BIG_TIME(megahertz, BIG_TIME::TU_MHZ));
    }
    // The I/O table's maximum frequency for SSTL-15 at 8 mA and a location key.
    void max_frequency(int location_key, int value)
    {
        m_design.dtm_io_table_value({SSTL, STRENGTH_8MA, 8, location_key, 205, 0, 0, 0, 0, 0, 0, 0},
                                    value);
    }

    // A DQS anchor (id 10, location 100) and one DQ pin (id 11, location
    // 101) in a group of width 8 at 400 MHz; the DQ pin captured by clock
    // 50 ("mem_clk", placed) unless told otherwise.
    void small_group(bool captured = true)
    {
        clock(50, "mem_clk", 200);
        pin(10, "dqs", "bidir", true, 100);
        pin(11, "dq0", "input", false, 101);
        if (captured)
            capture(11, 50);
        assign(11, 10, 8);
        frequency(10, 400);
    }

    DESIGN_BUILDER m_design;
    std::set<std::pair<HOST_ATTR_KIND_ENUM, int>> m_omitted; // attributes pins do not get
};

TEST_F(DunmemphySummaryTest, OnlyFamiliesWithTheCapabilityGetThePanelAllReadWithFamily14Rules)
{
    const struct
    {
        DEV_FAMILY_ENUM family;
        bool has_panel;
    } cases[] = {{14, true}, {16, true}, {49, true}, {57, true}, {44, true},
                 {OTHER_FAMILY, false}, {8, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.family);
        restart();
        use_family(c.family);
        // The I/O utility of family 14 answers 12 mA for the pads, that of
        // the device's own family 16 mA: the pads show family 14's answer.
        m_design.io_current_strength_for(14, SSTL, STRENGTH_8MA, STRENGTH_12MA);
        if (c.family != 14)
            m_design.io_current_strength_for(c.family, SSTL, STRENGTH_8MA, STRENGTH_16MA);
        small_group();
        if (!c.has_panel)
        {
            EXPECT_EQ(panel_text(), "none");
            continue;
        }
        PIN_ROW anchor = dqs_row(INDENT + "dqs", 100);
        PIN_ROW member = placed_row(INDENT + INDENT + "dq0", 101);
        for (PIN_ROW *row : {&anchor, &member})
        {
            row->frequency = "400.00 MHz";
            row->strength = "12mA";
        }
        EXPECT_EQ(panel_text(), panel({clock_line("mem_clk", "30", "40", "2", "400.00 MHz"),
                                       anchor.line(), member.line()}));
    }
}

TEST_F(DunmemphySummaryTest, PinsWithoutAGroupAssignmentGiveOnlyAHeaderWhichIsDropped)
{
    pin(10, "dqs", "bidir", true, 100);
    pin(11, "dq0", "input", false, 101);
    // A group assignment whose anchor names no term counts as none.
    m_design.acf_int_assignment(DQ_GROUP, {11, PAD_OUT, 0}, {99, PAD_OUT, 0}, 8);
    // An assignment on an atom that is no candidate pin is not looked at.
    m_design.atom(12, PLAIN_TYPE);
    m_design.output(12, PAD_OUT);
    assign(12, 10, 8);
    EXPECT_EQ(panel_text(), "none");

    // The collector itself returns the header alone.
    RDB_TABLE_OBJECT table("t");
    add_dunmemphy_header_row(&table);
    write_dunmemphy_rows(&m_design.netlist(), &table);
    EXPECT_EQ(table.get_number_of_rows(), 1);
}

TEST_F(DunmemphySummaryTest, ARunWithoutAtomNetlistFilesNoTableAndThePiecesNeedTheirInputs)
{
    m_design.no_action_point();
    EXPECT_EQ(panel_text(), "none");

    // Called directly, the functions insist on their netlist, table, atom and record.
    restart();
    small_group();
    RDB_TABLE_OBJECT table("t");
    const CDB_ATOM_NETLIST *netlist = &m_design.netlist();
    const CDB_ATOM_NODE *atom = &m_design.find_atom(11);
    RPT_DUNMEMPHY_PIN_DATA record;
    std::vector<CDB_ATOM_OTERM *> terms;
    RPT_DUNMEMPHY_CLOCK_MAP clock_map;
    const struct
    {
        const char *call;
        std::function<void()> run;
        const char *condition;
    } cases[] = {
        {"write rows without netlist", [&] { write_dunmemphy_rows(nullptr, &table); },
         "atom_netlist != NULL"},
        {"write rows without table", [&] { write_dunmemphy_rows(netlist, nullptr); },
         "table_object != NULL"},
        {"header without table", [&] { add_dunmemphy_header_row(nullptr); },
         "table_object != NULL"},
        {"grouping without netlist", [&] { group_dunmemphy_pins(nullptr, clock_map); },
         "atom_netlist != NULL"},
        {"candidates without netlist", [&] { find_dunmemphy_atoms(nullptr, terms); },
         "atom_netlist != NULL"},
        {"record without atom", [&] { fill_dunmemphy_pin_data(nullptr, &record); },
         "atom_node != NULL"},
        {"atom without record", [&] { fill_dunmemphy_pin_data(atom, nullptr); },
         "pin_data != NULL"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.call);
        try
        {
            c.run();
            ADD_FAILURE() << "no internal error";
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            EXPECT_EQ(error.get_condition(), c.condition);
            EXPECT_EQ(error.get_file(), "clocking/rpt_collector_dunmemphy_tables.cpp");
        }
    }
}

TEST_F(DunmemphySummaryTest, OneDqsAnchorWithEightDqPinsUnderTheirCaptureClock)
{
    clock(50, "mem_clk", 200);
    pin(10, "dqs", "bidir", true, 100);
    for (uint32_t k = 0; k < 8; ++k)
    {
        pin(11 + k, "dq" + std::to_string(k), "input", false, 101 + k);
        capture(11 + k, 50);
        assign(11 + k, 10, 8);
    }
    frequency(10, 400);
    // Left-side pins of one clock read location key 46, with the timing
    // models' current strength of 8 mA.
    m_design.current_strength_dtm_enum(STRENGTH_8MA, 77);
    m_design.dtm_io_table_value({SSTL, 77, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0}, 533);

    std::vector<std::string> lines = {clock_line("mem_clk", "30", "40", "2", "400.00 MHz")};
    PIN_ROW anchor = dqs_row(INDENT + "dqs", 100);
    anchor.frequency = "400.00 MHz";
    anchor.max_frequency = "533.00 MHz";
    lines.push_back(anchor.line());
    for (uint32_t k = 0; k < 8; ++k)
    {
        PIN_ROW member = placed_row(INDENT + INDENT + "dq" + std::to_string(k), 101 + k);
        member.frequency = "400.00 MHz";
        member.max_frequency = "533.00 MHz";
        lines.push_back(member.line());
    }
    EXPECT_EQ(panel_text(), panel(lines));
}

TEST_F(DunmemphySummaryTest, GroupsSharingAClockFollowTheAnchorMapOrder)
{
    // Anchors 5 and 66 share bucket 5 of the anchor map; group 5 is made
    // first, so group 66 is walked first. The clock row takes the frequency
    // of the first group it lists.
    clock(90, "ddr_clk", 300);
    pin(5, "dqs_a", "bidir", true, 105);
    pin(6, "dq_a0", "input", false, 106);
    pin(66, "dqs_b", "bidir", true, 166);
    pin(67, "dq_b0", "input", false, 167);
    capture(6, 90);
    capture(67, 90, true);
    assign(6, 5, 4);
    assign(67, 66, 9);
    frequency(5, 300);
    frequency(66, 533);

    PIN_ROW anchor_b = dqs_row(INDENT + "dqs_b", 166);
    PIN_ROW member_b = placed_row(INDENT + INDENT + "dq_b0", 167);
    anchor_b.group = member_b.group = "x9";
    anchor_b.frequency = member_b.frequency = "533.00 MHz";
    PIN_ROW anchor_a = dqs_row(INDENT + "dqs_a", 105);
    PIN_ROW member_a = placed_row(INDENT + INDENT + "dq_a0", 106);
    anchor_a.group = member_a.group = "x4";
    anchor_a.frequency = member_a.frequency = "300.00 MHz";
    EXPECT_EQ(panel_text(), panel({clock_line("ddr_clk", "30", "40", "2", "533.00 MHz"),
                                   anchor_b.line(), member_b.line(), anchor_a.line(),
                                   member_a.line()}));
}

TEST_F(DunmemphySummaryTest, ListsFollowTheClockMapAndEachListMixesSidesOnItsOwn)
{
    // Clock names get ids 1 (clk_a) and 2 (clk_b): clock-map buckets 1 and
    // 2, after bucket 0 of the groups without a clock.
    clock(50, "clk_a", 200);
    clock(60, "clk_b", 201, 31);
    ASSERT_LT(clock_name_id(50), clock_name_id(60));
    ASSERT_LT(clock_name_id(60), 61u);
    max_frequency(46, 800);
    max_frequency(47, 700);
    max_frequency(204, 600);

    // In candidate order: a clk_a group on the right side (anchor 40), a
    // group without clock at the bottom (anchor 7; its DQS anchor's input
    // buffer reaches a register of clk_a, which a DQS pin does not look
    // for), a clk_b group on the left (anchor 3) and a clk_a group at the
    // top (anchor 12). The anchor map walks 3, 7, 12, 40, so clk_b's list
    // is made first, yet the clock map walks 0, clk_a, clk_b.
    pin(40, "dqs_r", "bidir", true, 140, RIGHT);
    pin(41, "dq_r", "input", false, 141, RIGHT);
    capture(41, 50);
    assign(41, 40, 8);
    frequency(40, 400);

    pin(7, "dqs_n", "bidir", true, 107, BOTTOM);
    pin(8, "dq_n", "input", false, 108, BOTTOM);
    capture(7, 50);
    assign(8, 7, 16);

    pin(3, "dqs_l", "bidir", true, 103, LEFT);
    pin(4, "dq_l", "input", false, 104, LEFT);
    capture(4, 60, true);
    assign(4, 3, 9);
    frequency(3, 533);

    pin(12, "dqs_t", "bidir", true, 112, TOP);
    pin(13, "dq_t", "input", false, 113, TOP);
    capture(13, 50);
    assign(13, 12, 4);
    frequency(12, 300);

    auto group_rows = [](PIN_ROW anchor, PIN_ROW member, const std::string &side,
                         const std::string &width, const std::string &frequency,
                         const std::string &max_frequency)
    {
        std::vector<std::string> lines;
        for (PIN_ROW *row : {&anchor, &member})
        {
            row->side = side;
            row->group = width;
            row->frequency = frequency;
            row->max_frequency = max_frequency;
            lines.push_back(row->line());
        }
        return lines;
    };
    std::vector<std::string> lines;
    auto append = [&lines](const std::vector<std::string> &more)
    { lines.insert(lines.end(), more.begin(), more.end()); };
    // No clock: no row of its own, no indent; bottom pins alone read key 47.
    append(group_rows(dqs_row("dqs_n", 107), placed_row(INDENT + "dq_n", 108),
                      RDB_VALUE_DUNMEMPHY_IO_SIDE_BOTTOM, "x16",
                      "", "700.00 MHz"));
    // clk_a: its first group's frequency; top and right pins mix, key 204.
    lines.push_back(clock_line("clk_a", "30", "40", "2", "300.00 MHz"));
    append(group_rows(dqs_row(INDENT + "dqs_t", 112), placed_row(INDENT + INDENT + "dq_t", 113),
                      RDB_VALUE_DUNMEMPHY_IO_SIDE_TOP, "x4", "300.00 MHz", "600.00 MHz"));
    append(group_rows(dqs_row(INDENT + "dqs_r", 140), placed_row(INDENT + INDENT + "dq_r", 141),
                      RDB_VALUE_DUNMEMPHY_IO_SIDE_RIGHT, "x8", "400.00 MHz", "600.00 MHz"));
    // clk_b: left pins alone, key 46.
    lines.push_back(clock_line("clk_b", "31", "40", "2", "533.00 MHz"));
    append(group_rows(dqs_row(INDENT + "dqs_l", 103), placed_row(INDENT + INDENT + "dq_l", 104),
                      RDB_VALUE_DUNMEMPHY_IO_SIDE_LEFT, "x9", "533.00 MHz", "800.00 MHz"));
    EXPECT_EQ(panel_text(), panel(lines));
}

TEST_F(DunmemphySummaryTest, AGroupWithoutClockSourceHasNoClockRowAndLessIndent)
{
    pin(10, "dqs", "bidir", true, 100);
    pin(11, "dq0", "input", false, 101);
    pin(12, "dq1", "input", false, 102);
    // dq1's input buffer feeds nothing.
    m_design.atom(1012, PLAIN_TYPE, {"io_ibuf"});
    m_design.output(1012, BUFFER_OUT);
    m_design.fact(12, "io_input_buffer", 1012);
    assign(11, 10, 8);
    assign(12, 10, 8);

    // No frequency assignment: the frequency cells stay empty.
    PIN_ROW anchor = dqs_row("dqs", 100);
    PIN_ROW dq0 = placed_row(INDENT + "dq0", 101);
    PIN_ROW dq1 = placed_row(INDENT + "dq1", 102);
    EXPECT_EQ(panel_text(), panel({anchor.line(), dq0.line(), dq1.line()}));
}

TEST_F(DunmemphySummaryTest, TheCaptureClockIsFoundDirectlyOrThroughOneAtomOfTypeTwo)
{
    enum PATH
    {
        DIRECT,
        THROUGH_TYPE_2,
        TYPE_2_WITHOUT_FANOUT,
        OTHER_ATOM,
        REGISTER_WITHOUT_CLOCK
    };
    const struct
    {
        PATH path;
        bool clocked;
    } cases[] = {{DIRECT, true},
                 {THROUGH_TYPE_2, true},
                 {TYPE_2_WITHOUT_FANOUT, false},
                 {OTHER_ATOM, false},
                 {REGISTER_WITHOUT_CLOCK, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.path);
        restart();
        small_group(false);
        m_design.atom(1011, PLAIN_TYPE, {"io_ibuf"});
        m_design.fact(11, "io_input_buffer", 1011);
        switch (c.path)
        {
        case DIRECT:
        case REGISTER_WITHOUT_CLOCK:
            m_design.atom(3011, REGISTER_TYPE);
            m_design.connect(1011, BUFFER_OUT, 0, 3011, DATA_IN, 0);
            if (c.path == DIRECT)
                m_design.connect(50, CLOCK_OUT, 0, 3011, CLOCK_IN, 0);
            else
                m_design.connect(50, CLOCK_OUT, 0, 3011, DATA_IN + 1, 0);
            break;
        case THROUGH_TYPE_2:
        case TYPE_2_WITHOUT_FANOUT:
            m_design.atom(2011, PASS_TYPE);
            m_design.connect(1011, BUFFER_OUT, 0, 2011, DATA_IN, 0);
            m_design.atom(3011, REGISTER_TYPE);
            m_design.connect(50, CLOCK_OUT, 0, 3011, CLOCK_IN, 0);
            if (c.path == THROUGH_TYPE_2)
                m_design.connect(2011, PASS_OUT, 0, 3011, DATA_IN, 0);
            else // the register hangs off another output of the type-2 atom
                m_design.connect(2011, PASS_OUT + 1, 0, 3011, DATA_IN, 0);
            break;
        case OTHER_ATOM:
            m_design.atom(3011, 4);
            m_design.connect(1011, BUFFER_OUT, 0, 3011, DATA_IN, 0);
            m_design.connect(50, CLOCK_OUT, 0, 3011, CLOCK_IN, 0);
            break;
        }
        PIN_ROW anchor = dqs_row(c.clocked ? INDENT + "dqs" : "dqs", 100);
        PIN_ROW member = placed_row((c.clocked ? INDENT + INDENT : INDENT) + "dq0", 101);
        anchor.frequency = member.frequency = "400.00 MHz";
        std::vector<std::string> lines;
        if (c.clocked)
            lines.push_back(clock_line("mem_clk", "30", "40", "2", "400.00 MHz"));
        lines.push_back(anchor.line());
        lines.push_back(member.line());
        EXPECT_EQ(panel_text(), panel(lines));
    }
}

TEST_F(DunmemphySummaryTest, TheMaximumFrequencyTakesItsLocationKeyFromTheSidesOfOneClock)
{
    const struct
    {
        std::vector<SIDE> member_sides; // the anchor is on the first member's side
        std::vector<std::string> expected; // anchor first
    } cases[] = {
        {{LEFT, LEFT}, {"300.00 MHz", "300.00 MHz", "300.00 MHz"}},
        {{RIGHT}, {"300.00 MHz", "300.00 MHz"}},
        {{TOP, BOTTOM}, {"400.00 MHz", "400.00 MHz", "400.00 MHz"}},
        {{LEFT, TOP}, {"250.00 MHz", "250.00 MHz", "250.00 MHz"}},
        {{BOTTOM, RIGHT}, {"250.00 MHz", "250.00 MHz", "250.00 MHz"}},
        // Without a side and not mixed: no maximum frequency.
        {{LEFT, NO_SIDE}, {"300.00 MHz", "300.00 MHz", ""}},
        // Mixed: every pin reads key 204, even one without a side.
        {{TOP, NO_SIDE, RIGHT}, {"250.00 MHz", "250.00 MHz", "250.00 MHz", "250.00 MHz"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.expected));
        restart();
        max_frequency(46, 300);
        max_frequency(47, 400);
        max_frequency(204, 250);
        clock(50, "mem_clk", 200);
        pin(10, "dqs", "bidir", true, 100, c.member_sides[0]);
        for (size_t k = 0; k < c.member_sides.size(); ++k)
        {
            const uint32_t id = static_cast<uint32_t>(11 + k);
            pin(id, "dq" + std::to_string(k), "input", false, id + 90, c.member_sides[k]);
            capture(id, 50);
            assign(id, 10, 8);
        }
        std::vector<std::string> expected = {""}; // the clock row
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(column_texts(COL_MAX_FREQUENCY), expected);
    }
}

TEST_F(DunmemphySummaryTest, TheNoValueAnswerLeavesTheMaximumFrequencyEmpty)
{
    small_group();
    max_frequency(46, DTM_NO_VALUE);
    EXPECT_EQ(column_texts(COL_MAX_FREQUENCY), (std::vector<std::string>{"", "", ""}));
    max_frequency(46, 1066);
    EXPECT_EQ(column_texts(COL_MAX_FREQUENCY),
              (std::vector<std::string>{"", "1066.00 MHz", "1066.00 MHz"}));
}

TEST_F(DunmemphySummaryTest, DelayChainsShowOneSettingWhenBothAgree)
{
    const struct
    {
        int chain0, chain1;
        const char *text;
    } cases[] = {{4, 4, "4"}, {4, 6, "4, 6"}, {6, 4, "6, 4"}, {0, 0, "0"}};
    small_group();
    for (const auto &c : cases)
    {
        m_design.attribute(11, HOST_ATTR_UINT, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, c.chain0);
        m_design.attribute(11, HOST_ATTR_UINT, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1, c.chain1);
        EXPECT_EQ(column_texts(COL_DELAY_CHAIN), (std::vector<std::string>{"", "0", c.text}));
    }
}

TEST_F(DunmemphySummaryTest, DqsDelaysShowBothTimingModelsForADqsPinWithItsChainInUse)
{
    const struct
    {
        uint32_t pin;   // 10 the DQS anchor, 11 the DQ pin
        int chain_used; // -1: attribute 250 not given
        int setting;    // -1: attribute 143 not given
        const char *text;
    } cases[] = {
        {10, 1, 3, "35.00 ps, 40.00 ps"},
        {10, 0, 3, ""},
        {10, -1, 3, ""},
        {10, 1, -1, ""},
        {11, 1, 3, ""}, // a DQ pin has no DQS delay
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.text);
        restart();
        m_design.dtm_model_table_value(0, {103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 35)
            .dtm_model_table_value(1, {103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 40);
        small_group();
        if (c.chain_used >= 0)
            m_design.attribute(c.pin, HOST_ATTR_BOOL, DQS_CHAIN_USED, c.chain_used);
        if (c.setting >= 0)
            m_design.attribute(c.pin, HOST_ATTR_UINT, DQS_SETTING, c.setting);
        const std::vector<std::string> texts = column_texts(COL_DQS_DELAY);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[c.pin == 10 ? 1 : 2], c.text);
        EXPECT_EQ(texts[c.pin == 10 ? 2 : 1], "");
    }
}

// A timing model without a value for the DQS delay setting answers -2^31 + 1;
// its place in the cell reads "--", never that number as a time. The other
// model's time stays, and the rest of the table is as usual.
TEST_F(DunmemphySummaryTest, ADqsDelayTheTimingModelHasNoValueForShowsTwoDashes)
{
    const std::nullopt_t ABSENT = std::nullopt; // the model's table does not hold the keys
    const struct
    {
        std::optional<int> model0, model1;
        const char *text;
    } cases[] = {
        {ABSENT, 120, "--, 120.00 ps"},
        {35, ABSENT, "35.00 ps, --"},
        {ABSENT, ABSENT, "--, --"},
        // The design may give the no-value answer as a value: still no value.
        {DTM_NO_VALUE, 120, "--, 120.00 ps"},
        // A negative delay that is not the no-value answer is a time.
        {-5, 0, "-5.00 ps, 0.00 ps"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.text);
        restart();
        const DTM_NODE::KEY keys = {103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (c.model0)
            m_design.dtm_model_table_value(0, keys, *c.model0);
        if (c.model1)
            m_design.dtm_model_table_value(1, keys, *c.model1);
        small_group();
        m_design.attribute(10, HOST_ATTR_BOOL, DQS_CHAIN_USED, 1);
        m_design.attribute(10, HOST_ATTR_UINT, DQS_SETTING, 3);

        PIN_ROW anchor = dqs_row(INDENT + "dqs", 100);
        PIN_ROW member = placed_row(INDENT + INDENT + "dq0", 101);
        anchor.frequency = member.frequency = "400.00 MHz";
        anchor.dqs_delay = c.text;
        EXPECT_EQ(panel_text(), panel({clock_line("mem_clk", "30", "40", "2", "400.00 MHz"),
                                       anchor.line(), member.line()}));
    }
}

TEST_F(DunmemphySummaryTest, OnlyOutputPinsShowTheirTermination)
{
    clock(50, "mem_clk", 200);
    pin(10, "dqs", "bidir", true, 100);
    pin(11, "dq_in", "input", false, 101);
    pin(12, "dq_out", "output", false, 102);
    for (uint32_t id : {11u, 12u})
    {
        capture(id, 50);
        assign(id, 10, 8);
    }
    EXPECT_EQ(column_texts(COL_OCT), (std::vector<std::string>{"", "", "", "Series 50 Ohm"}));
}

TEST_F(DunmemphySummaryTest, APinWithoutLocationKeepsItsOwnCurrentStrength)
{
    // The pins are read with family 14's I/O rules also on a family-16
    // device: a placed pin's strength is 14's answer for SSTL-15 at 8 mA.
    use_family(16);
    m_design.io_current_strength_for(14, SSTL, STRENGTH_8MA, STRENGTH_12MA)
        .io_current_strength_for(16, SSTL, STRENGTH_8MA, STRENGTH_16MA);
    clock(50, "mem_clk", 200);
    pin(10, "dqs", "bidir", true, 100);
    pin(11, "dq0", "input", false, UNPLACED);
    capture(11, 50);
    assign(11, 10, 8);
    frequency(10, 400);

    PIN_ROW anchor = dqs_row(INDENT + "dqs", 100);
    anchor.frequency = "400.00 MHz";
    anchor.strength = "12mA";
    PIN_ROW member;
    member.name = INDENT + INDENT + "dq0";
    member.side = member.bank = "";
    member.frequency = "400.00 MHz";
    EXPECT_EQ(panel_text(), panel({clock_line("mem_clk", "30", "40", "2", "400.00 MHz"),
                                   anchor.line(), member.line()}));
}

TEST_F(DunmemphySummaryTest, AClockRowWithoutLocationHasEmptyCoordinates)
{
    clock(50, "mem_clk", UNPLACED);
    pin(10, "dqs", "bidir", true, 100);
    pin(11, "dq0", "input", false, 101);
    capture(11, 50);
    assign(11, 10, 8);
    frequency(10, 400);

    PIN_ROW anchor = dqs_row(INDENT + "dqs", 100);
    PIN_ROW member = placed_row(INDENT + INDENT + "dq0", 101);
    anchor.frequency = member.frequency = "400.00 MHz";
    EXPECT_EQ(panel_text(), panel({clock_line("mem_clk", "", "", "", "400.00 MHz"), anchor.line(),
                                   member.line()}));
}

TEST_F(DunmemphySummaryTest, AnIoBufferCandidateStandsForItsPadAndKeepsItsOwnAtomName)
{
    // The DQ pin is an I/O buffer (type 287) whose pad is a pin atom of no
    // candidate type; the row shows the pad.
    clock(50, "mem_clk", 200);
    pin(10, "dqs", "bidir", true, 100);
    pin(20, "dq_pad", "input", false, 101, LEFT, PLAIN_TYPE);
    m_design.atom(21, BUFFER_PIN_TYPE);
    m_design.output(21, PAD_OUT).set_instance_name(HDB_NAME_MGR::intern("dq_buffer_out"));
    m_design.name(21, "dq_buffer");
    m_design.fact(21, "io_pad", 20);
    capture(20, 50);
    assign(21, 10, 8);

    RPT_DUNMEMPHY_PIN_DATA record;
    record.m_dq_group = "x2";
    record.m_frequency = "1 MHz";
    record.m_max_frequency = "stale";
    fill_dunmemphy_pin_data(&m_design.find_atom(21), &record);
    EXPECT_EQ(record.m_atom_name, "dq_buffer");
    EXPECT_EQ(record.m_pad_name, "dq_pad");
    EXPECT_EQ(record.m_dq_group, "x2");
    EXPECT_EQ(record.m_frequency, "1 MHz");
    EXPECT_EQ(record.m_max_frequency, "");
    ASSERT_NE(record.m_clock_source, nullptr);
    EXPECT_EQ(record.m_clock_source_name_id,
              m_design.find_atom(50).get_output_term_by_type(CLOCK_OUT, 0)->get_instance_name_id());
    EXPECT_NE(record.m_clock_source_name_id, 0u);

    PIN_ROW anchor = dqs_row(INDENT + "dqs", 100);
    PIN_ROW member = placed_row(INDENT + INDENT + "dq_pad", 101);
    EXPECT_EQ(panel_text(),
              panel({clock_line("mem_clk", "30", "40", "2", ""), anchor.line(), member.line()}));
}

TEST_F(DunmemphySummaryTest, UnreadablePadAttributesAreInternalErrors)
{
    const struct
    {
        HOST_ATTR_KIND_ENUM kind;
        int attribute;
        const char *condition;
    } cases[] = {
        {HOST_ATTR_UINT, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0,
         "cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0, "
         "&delay_chain0_value)"},
        {HOST_ATTR_UINT, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1,
         "cga_current_interface()->get_uint_data(io_pad, CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1, "
         "&delay_chain1_value)"},
        {HOST_ATTR_BOOL, CGA_BOOL_IS_DQS,
         "cga_current_interface()->get_bool_data(io_pad, CGA_BOOL_IS_DQS, &is_dqs)"},
        {HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD,
         "cga_current_interface()->get_enum_data(io_pad, CGA_ENUM_IO_STANDARD, "
         "&io_standard_autil)"},
        {HOST_ATTR_ENUM, CGA_ENUM_CURRENT_STRENGTH_ENUM,
         "cga_current_interface()->get_enum_data(io_pad, CGA_ENUM_CURRENT_STRENGTH_ENUM, "
         "&current_strength_autil)"},
        {HOST_ATTR_ENUM, CGA_ENUM_OCT_TYPE,
         "cga_current_interface()->get_enum_data(io_output_buffer, CGA_ENUM_OCT_TYPE, "
         "&oct_imedance_matching_autil)"},
        // An I/O buffer candidate without a pad.
        {HOST_ATTR_BOOL, -1, "io_pad != NULL"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.condition);
        restart();
        m_omitted = {{c.kind, c.attribute}};
        pin(10, "dqs", "bidir", true, 100);
        pin(11, "dq0", "output", false, 101);
        assign(11, 10, 8);
        if (c.attribute < 0)
        {
            m_design.atom(21, BUFFER_PIN_TYPE);
            m_design.output(21, PAD_OUT);
            assign(21, 10, 8);
        }
        try
        {
            request_panel();
            ADD_FAILURE() << "no internal error";
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            EXPECT_EQ(error.get_condition(), c.condition);
            EXPECT_EQ(error.get_module(), "RPT");
            EXPECT_EQ(error.get_file(), "clocking/rpt_collector_dunmemphy_tables.cpp");
        }
    }
}
} // namespace
