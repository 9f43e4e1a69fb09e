// The functions the signal tables share: names and locations of signals,
// fan-out counts and destinations through router-created wires (loops
// included), clock-buffer source cells, global-type lists, latch enables,
// clock-select detection and the joining of texts.
#include "pins/signal_table_functions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cut.h"
#include "host/cut_latch_info.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
// Ports are plain numbers here, and DATA_IN shows up again in the expected destination texts:
// "10.2.1" is atom 10, port 2, index 1.
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_INPUT_PORT_TYPE CLOCK_PORT = 7;
constexpr DB_INPUT_PORT_TYPE ENABLE_PORT = 8;
constexpr DB_INPUT_PORT_TYPE INCLK = 69;
constexpr DB_INPUT_PORT_TYPE CLKSELECT_PORT = 272;
constexpr DB_OUTPUT_PORT_TYPE IBUF_OUT = 114;
constexpr DEV_ELEMENT_ENUM LAB_LINE = 276;

// GoogleTest builds a new fixture object for each test, so m_design starts empty and tests can
// reuse the same atom ids without affecting one another.
class SignalTableFunctionsTest : public ::testing::Test
{
protected:
    CDB_ATOM_NODE &cell(uint32_t id, const char *kind = "lcell")
    {
        return m_design.atom(id, 0, {kind});
    }
    // The name goes on the DATA_OUT term and not on the atom, because the functions under test are
    // handed an output term and read the signal's name from it.
    CDB_ATOM_NODE &named_cell(uint32_t id, const std::string &name, const char *kind = "lcell")
    {
        CDB_ATOM_NODE &node = cell(id, kind);
        m_design.output(id, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern(name));
        return node;
    }
    // A wire is an ordinary cell plus one fact. That fact alone makes the fan-out walks pass
    // through it; without it the wire would itself be counted and listed as a destination.
    void wire(uint32_t id)
    {
        cell(id);
        m_design.fact(id, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    }
    // Passes 0 as the third argument of DESIGN_BUILDER::connect. The loop tests need 1 there for a
    // wire's second connection and so call m_design.connect directly.
    void connect(uint32_t from, uint32_t to, DB_INPUT_PORT_TYPE port = DATA_IN, int index = 0)
    {
        m_design.connect(from, DATA_OUT, 0, to, port, index);
    }
    const CDB_ATOM_OTERM *out(uint32_t id) { return &m_design.output(id, DATA_OUT); }
    CDB_ATOM_ITERM *in(uint32_t id, DB_INPUT_PORT_TYPE port, int index = 0)
    {
        return &m_design.input(id, port, index);
    }

    // Texts of the destination terms as "<atom>.<port>.<index>".
    std::vector<std::string> destinations(uint32_t id)
    {
        // The list's order is kept in the texts, so comparing the vectors checks the order of the
        // walk as well as its contents.
        RPT_ITERM_LIST list;
        collect_destination_iterms(&list, out(id));
        std::vector<std::string> texts;
        for (const CDB_ATOM_ITERM *iterm : list)
            texts.push_back(std::to_string(iterm->get_my_node()->get_id()) + "." +
                            std::to_string(iterm->get_port_type()) + "." +
                            std::to_string(iterm->get_index()));
        return texts;
    }

    DESIGN_BUILDER m_design;
};
} // namespace

TEST_F(SignalTableFunctionsTest, JoinTextsSeparatesEntriesWithCommas)
{
    struct CASE
    {
        RPT_TEXT_LIST texts;
        const char *expected;
    };
    // The last case shows that the separator depends on an entry's position, not on whether any
    // text has been written yet: an empty first entry still yields ", x".
    const CASE cases[] = {
        {{}, ""},
        {{"CLK"}, "CLK"},
        {{"b", "a", "c"}, "b, a, c"},
        {{"", "x"}, ", x"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        // Starting from a non-empty text proves that join_texts replaces the old contents instead
        // of appending, even for an empty list.
        std::string text = "old";
        join_texts(&text, c.texts);
        EXPECT_EQ(text, c.expected);
    }
    // internal_error_text runs the callable and hands back the text of the internal error it
    // raises, which for a failed check is the condition itself.
    EXPECT_EQ(internal_error_text([] { join_texts(nullptr, {"a"}); }), "result != NULL");
}

TEST_F(SignalTableFunctionsTest, FanOutCountsEachAtomOnceThroughWires)
{
    // 1 drives two inputs of 10; 2 drives wire 20 whose output drives 11,
    // 12, 13 and wire 21, which loops back into 20 and drives 13 again; 3
    // drives wire 20 twice (two inputs) and 11 directly.
    named_cell(1, "pair");
    cell(10);
    connect(1, 10, DATA_IN, 0);
    connect(1, 10, DATA_IN, 1);
    named_cell(2, "through_wires");
    wire(20);
    wire(21);
    cell(11);
    cell(12);
    cell(13);
    connect(2, 20, DATA_IN, 0);
    connect(20, 11);
    connect(20, 12);
    connect(20, 13);
    connect(20, 21);
    // Closes the loop 20 -> 21 -> 20. The walk ends only because it remembers the nodes it has
    // visited.
    connect(21, 20, DATA_IN, 1);
    // Gives 13 a second input, reached by another path, so that counting terms instead of atoms
    // would give 4 for atom 2.
    m_design.connect(21, DATA_OUT, 1, 13, DATA_IN, 1);
    named_cell(3, "twice");
    wire(22);
    cell(14);
    connect(3, 22, DATA_IN, 0);
    connect(3, 22, DATA_IN, 1);
    connect(3, 14);
    // Atom 14 is now reached both directly and through wire 22, on two different inputs, and must
    // still count once.
    connect(22, 14, DATA_IN, 1);
    named_cell(4, "no_fanout");

    struct CASE
    {
        uint32_t id;
        int32_t expected;
    };
    // Atom 2 gives 3: wires 20 and 21 add nothing themselves, 11, 12 and 13 add one each, and the
    // second way into 13 is ignored. Atom 3 gives 1, as all its paths end at 14.
    const CASE cases[] = {{1, 1}, {2, 3}, {3, 1}, {4, 0}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(count_fanout_nodes(out(c.id), RPT_COUNT_ALL_FANOUT_NODES), c.expected);
    }
}

TEST_F(SignalTableFunctionsTest, DestinationsListEveryRealTermDepthFirst)
{
    named_cell(1, "pair");
    cell(10);
    connect(1, 10, DATA_IN, 0);
    connect(1, 10, DATA_IN, 1);
    // 2 -> wire 20 -> (11, wire 21 -> (12, back into 20)), then 13 directly.
    named_cell(2, "looped");
    wire(20);
    wire(21);
    cell(11);
    cell(12);
    cell(13);
    connect(2, 20);
    connect(20, 11);
    connect(20, 21);
    connect(21, 12);
    // Leads back into wire 20 at another input. Since 20 has been visited, this term must neither
    // restart the walk nor appear in the list.
    m_design.connect(21, DATA_OUT, 1, 20, DATA_IN, 1);
    connect(2, 13, CLOCK_PORT);

    // Both inputs of atom 10 are listed, whereas the count for the same shape is 1: destinations
    // are per term, counts are per atom.
    EXPECT_EQ(destinations(1), (std::vector<std::string>{"10.2.0", "10.2.1"}));
    // The branch through wire 20 is finished, including 12 behind the nested wire 21, before the
    // direct connection to 13. No term of a wire is listed.
    EXPECT_EQ(destinations(2), (std::vector<std::string>{"11.2.0", "12.2.0", "13.7.0"}));
}

TEST_F(SignalTableFunctionsTest, WalksCheckTheirArguments)
{
    named_cell(1, "a");
    RPT_ITERM_LIST list;
    RPT_VISITED_NODES visited;
    EXPECT_EQ(internal_error_text([&] { count_fanout_nodes_walk(out(1), 0, nullptr); }),
              "oterm != NULL && visited_nodes != NULL");
    // The two functions without a visited set in their arguments report the same condition as the
    // walks, so callers see one error text for either entry point.
    EXPECT_EQ(internal_error_text([&] { count_fanout_nodes(nullptr, 0); }),
              "oterm != NULL && visited_nodes != NULL");
    EXPECT_EQ(internal_error_text([&] { collect_destination_iterms_walk(nullptr, out(1), &visited); }),
              "iterm_list != NULL && oterm != NULL && visited_nodes != NULL");
    EXPECT_EQ(internal_error_text([&] { collect_destination_iterms(&list, nullptr); }),
              "iterm_list != NULL && oterm != NULL && visited_nodes != NULL");
}

TEST_F(SignalTableFunctionsTest, UnexpectedCountingTypeFailsOnlyAtAFanOutNode)
{
    named_cell(1, "driver");
    named_cell(2, "idle");
    cell(10);
    connect(1, 10);
    // Atom 2 has no fan-out, so the type is never looked at and the result is 0. Atom 1 reaches
    // one node, where the type has to be interpreted and the error is raised.
    for (int32_t type : {2, -1})
    {
        SCOPED_TRACE(type);
        EXPECT_EQ(internal_error_text([&] { count_fanout_nodes(out(1), type); }),
                  "Unexpected node counting type");
        EXPECT_EQ(count_fanout_nodes(out(2), type), 0);
    }
}

TEST_F(SignalTableFunctionsTest, DelayedClockCountsRegistersClockedThroughALabLine)
{
    // Routing: 100 is the register's input node, driven by pass-through 101,
    // driven by 102 of the LAB line element, driven by 103. Node 200 loops
    // on itself without a LAB line.
    m_design.die_block(102, LAB_LINE);
    m_design.re_node(100, 0, 0);
    m_design.re_node(101, 0, 0);
    m_design.re_node(102, 0, 0);
    m_design.re_node(103, 0, 0);
    // The trace runs backwards from the register, from a node to its driver: 100 to 101 to 102. It
    // can go on past 101 because that node is marked as a pass-through.
    m_design.re_input(100, 0, 101);
    m_design.re_pass_through(101);
    m_design.re_input(101, 0, 102);
    m_design.re_pass_through(102);
    m_design.re_input(102, 0, 103);
    m_design.re_node(200, 0, 0);
    m_design.re_node(201, 0, 0);
    m_design.re_input(200, 0, 201);
    m_design.re_pass_through(201);
    // Node 201 is its own driver and a pass-through, so a trace without a loop check would never
    // end. The "routing loop" case expects it to stop and answer false.
    m_design.re_input(201, 0, 201);

    struct CASE
    {
        const char *what;
        const char *kind;
        int register_mode;
        DB_INPUT_PORT_TYPE port;
        uint32_t route; // the routing node of the input; 0 for none
        bool expected;
    };
    // Each false row changes one condition of a row that counts: the register mode, the kind of
    // atom, the input port or the route. The two mac rows count with register mode 0, so the mode
    // test does not apply to them as it does to "ff".
    const CASE cases[] = {
        {"register mode 390", "ff", 390, CLOCK_PORT, 100, true},
        {"register mode 392", "ff", 392, CLOCK_PORT, 100, true},
        {"register mode 394", "ff", 394, CLOCK_PORT, 100, false},
        {"DSP multiplier", "mac_mult", 0, CLOCK_PORT, 100, true},
        {"DSP output", "mac_out", 0, CLOCK_PORT, 100, true},
        {"logic cell", "lcell", 390, CLOCK_PORT, 100, false},
        {"data input", "ff", 390, DATA_IN, 100, false},
        {"no routing", "ff", 390, CLOCK_PORT, 0, false},
        {"routing loop", "ff", 390, CLOCK_PORT, 200, false},
    };
    uint32_t id = 10;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets its own driver and sink, 10 and 11, then 12 and 13, so each driver has
        // exactly one fan-out and the counts below can only be 0 or 1.
        named_cell(id, "driver" + std::to_string(id));
        CDB_ATOM_NODE &sink = cell(id + 1, c.kind);
        sink.set_lcell_register_mode(c.register_mode);
        connect(id, id + 1, c.port);
        // Route 0 leaves the input without a routing node, which must give false rather than an
        // error.
        if (c.route)
        {
            m_design.routing_element(id + 1, c.route);
            m_design.equivalent_re_iterm(id + 1, c.port, 0, c.route, 0);
        }
        EXPECT_EQ(is_countable_fanout_node(in(id + 1, c.port), RPT_COUNT_DELAYED_CLOCK_NODES),
                  c.expected);
        EXPECT_EQ(count_fanout_nodes(out(id), RPT_COUNT_DELAYED_CLOCK_NODES), c.expected ? 1 : 0);
        // Counting all nodes gives 1 even for the false rows. This proves that their 0 above comes
        // from the delayed-clock condition and not from a missing connection.
        EXPECT_EQ(count_fanout_nodes(out(id), RPT_COUNT_ALL_FANOUT_NODES), 1);
        id += 2;
    }
}

TEST_F(SignalTableFunctionsTest, GlobalTypeListNamesEachKindOnce)
{
    // Texts are registered for 4, 5 and 6 only. Type 11 has none, so its number is shown instead.
    m_design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", 4, "Global Clock");
    m_design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", 5, "Regional Clock");
    m_design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", 6, "Fast Clock");
    struct CASE
    {
        std::vector<int> types; // -1: a fan-out that is not global
        std::string expected;
    };
    // Types 0 and 2 add no entry. In the fourth row "Fast Clock" comes first although type 6 is on
    // the last input, so the list does not follow the order of the fan-out. Types 8 and 9 have no
    // text either, yet they do not appear as numbers.
    const CASE cases[] = {
        {{}, RDB_NONE},
        {{0, 2}, RDB_NONE},
        {{5, 9}, "Regional Clock"},
        {{8, 4, 6}, "Fast Clock, Global Clock"},
        {{-1, 11}, "11"},
    };
    uint32_t id = 10;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        named_cell(id, "s" + std::to_string(id));
        cell(id + 1);
        for (size_t i = 0; i < c.types.size(); ++i)
        {
            // All terms of a case end at the same sink, on input indexes 0, 1 and so on, so the
            // types are collected per term and not per atom.
            connect(id, id + 1, DATA_IN, static_cast<int>(i));
            if (c.types[i] >= 0)
                in(id + 1, DATA_IN, static_cast<int>(i))->set_global(c.types[i]);
        }
        std::string text = "old";
        // The function both fills the text and returns it; the two checks cover both ways of using
        // it.
        EXPECT_EQ(get_global_type_list_text(text, out(id)), c.expected);
        EXPECT_EQ(text, c.expected);
        id += 2;
    }

    named_cell(1, "bad");
    cell(2);
    connect(1, 2);
    // Type 11 was accepted above, so 12 is the first value past the end of the range, which
    // excludes its upper bound.
    in(2, DATA_IN)->set_global(12);
    std::string text;
    EXPECT_EQ(internal_error_text([&] { get_global_type_list_text(text, out(1)); }),
              "global_type >= CDB_ATOM_ITERM_GLOBAL_TYPE_BEGIN && "
              "global_type < CDB_ATOM_ITERM_GLOBAL_TYPE_END");
}

TEST_F(SignalTableFunctionsTest, ClockBufferSourceCellNamesWhatDrivesTheInput)
{
    named_cell(1, "clock_pin");
    wire(20);
    cell(30, "clkbuf");
    connect(1, 20);
    connect(20, 30, ENABLE_PORT, 0); // through the wire
    connect(1, 30, INCLK, 0);        // direct
    in(30, INCLK, 1)->set_tie(CDB_ATOM_ITERM::TIE_VCC);
    in(30, INCLK, 2)->set_tie(CDB_ATOM_ITERM::TIE_GND);
    // Asking for the term without connecting or tying it provides the unconnected input for the
    // table below.
    in(30, INCLK, 3); // unconnected

    struct CASE
    {
        const char *what;
        const CDB_ATOM_ITERM *iterm;
        bool follow_wires;
        const char *expected;
    };
    // A tied input is named by its level, and no source atom is needed for it. "clock_pin" is
    // reached once directly and once by stepping back through wire 20.
    const CASE cases[] = {
        {"no term", nullptr, true, RDB_NONE},
        {"unconnected", in(30, INCLK, 3), true, RDB_NONE},
        {"VCC", in(30, INCLK, 1), true, RDB_VCC},
        {"GND", in(30, INCLK, 2), false, RDB_GND},
        {"direct source", in(30, INCLK, 0), false, "clock_pin"},
        {"behind a wire", in(30, ENABLE_PORT, 0), true, "clock_pin"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(make_clkbuf_source_element(c.iterm, c.follow_wires)->get_string(), c.expected);
    }
    // Without following, the wire itself is the source; it has no name.
    EXPECT_EQ(make_clkbuf_source_element(in(30, ENABLE_PORT, 0), false)->get_string(), "");
}

TEST_F(SignalTableFunctionsTest, ClockBufferSourcesFillTheColumnsTheCallerAsks)
{
    named_cell(1, "enable_signal");
    named_cell(2, "clock_a");
    named_cell(3, "select_0");
    cell(30, "clkbuf"); // plain buffer
    connect(1, 30, ENABLE_PORT);
    cell(31, "clkbuf"); // buffer with a clock select of 3 input clocks and 1 select
    cell(40, "clkselect");
    // Two facts on buffer 31 are set together: one holds the id of its clock select, atom 40, the
    // other says that the select is used.
    m_design.fact(31, CUT_FACT_CLKSELECT_ATOM, 40);
    m_design.fact(31, CUT_FACT_CLKBUF_USES_CLKSELECT, 1);
    connect(2, 40, INCLK, 0);
    // Index 1 is skipped on purpose. The list must still hold three entries, with the gap shown as
    // RDB_NONE, so that each clock stays in the column of its index.
    in(40, INCLK, 2)->set_tie(CDB_ATOM_ITERM::TIE_GND);
    connect(3, 40, CLKSELECT_PORT, 0);
    cell(50); // not a clock buffer

    struct CASE
    {
        const char *what;
        uint32_t atom;
        bool add_clkselect_srcs;
        std::string expected; // enable cell, then "|" and the input clocks, "|" and the selects
    };
    // Without select columns both lists stay empty. With them, an atom that has no clock select
    // gets four clock and two select placeholders, while buffer 31 gets as many entries as atom 40
    // has inputs, 3 and 1.
    const CASE cases[] = {
        {"plain buffer, no select columns", 30, false, "enable_signal||"},
        {"plain buffer, select columns", 30, true,
         std::string("enable_signal|") + RDB_NONE + "," + RDB_NONE + "," + RDB_NONE + "," +
             RDB_NONE + "|" + RDB_NONE + "," + RDB_NONE},
        {"buffer with clock select", 31, true,
         std::string(RDB_NONE) + "|clock_a," + RDB_NONE + "," + RDB_GND + "|select_0"},
        {"other atom, no select columns", 50, false, std::string(RDB_NONE) + "||"},
        {"other atom, select columns", 50, true,
         std::string(RDB_NONE) + "|" + RDB_NONE + "," + RDB_NONE + "," + RDB_NONE + "," +
             RDB_NONE + "|" + RDB_NONE + "," + RDB_NONE},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        std::unique_ptr<RDB_TABLE_ELEMENT> ena;
        RPT_ELEMENT_LIST inclks;
        RPT_ELEMENT_LIST selects;
        get_clkbuf_sources(&ena, &inclks, &selects, &m_design.find_atom(c.atom),
                           c.add_clkselect_srcs);
        std::string text = ena->get_string() + "|";
        for (size_t i = 0; i < inclks.size(); ++i)
            text += (i ? "," : "") + inclks[i]->get_string();
        text += "|";
        for (size_t i = 0; i < selects.size(); ++i)
            text += (i ? "," : "") + selects[i]->get_string();
        EXPECT_EQ(text, c.expected);
    }

    std::unique_ptr<RDB_TABLE_ELEMENT> ena;
    RPT_ELEMENT_LIST inclks;
    RPT_ELEMENT_LIST selects;
    // A buffer that uses a clock select may only be queried with the select columns on; the caller
    // has to decide this beforehand, for which design_uses_clkselect gives the answer.
    EXPECT_EQ(internal_error_text([&] {
                  get_clkbuf_sources(&ena, &inclks, &selects, &m_design.find_atom(31), false);
              }),
              "add_clkselect_srcs");
    EXPECT_EQ(internal_error_text(
                  [&] { get_clkbuf_sources(&ena, nullptr, &selects, &m_design.find_atom(30), true); }),
              "ena_src != NULL && inclk_src != NULL && clksel_src != NULL && atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_clkbuf_sources(&ena, &inclks, &selects, nullptr, true); }),
              "ena_src != NULL && inclk_src != NULL && clksel_src != NULL && atom != NULL");
}

TEST_F(SignalTableFunctionsTest, DesignUsesClockSelectWhenAnyAtomHasOne)
{
    EXPECT_FALSE(design_uses_clkselect(nullptr));
    cell(1, "clkbuf");
    EXPECT_FALSE(design_uses_clkselect(&m_design.netlist()));
    // The fact on a buffer is enough by itself, with no clock select atom in the design. The
    // second design shows the reverse: an atom of kind "clkselect" is enough without the fact.
    m_design.fact(1, CUT_FACT_CLKBUF_USES_CLKSELECT, 1);
    EXPECT_TRUE(design_uses_clkselect(&m_design.netlist()));

    DESIGN_BUILDER other;
    other.atom(1, 0, {"clkselect"});
    EXPECT_TRUE(design_uses_clkselect(&other.netlist()));
}

TEST_F(SignalTableFunctionsTest, LatchEnableIsTheRecordsEnablePortAtIndexZero)
{
    constexpr DB_INPUT_PORT_TYPE LATCH_ENABLE = 30;
    struct CASE
    {
        const char *what;
        int64_t flags;          // -1: no record
        int64_t enable_port;    // -1: not given
        DB_INPUT_PORT_TYPE port;
        int index;
        bool expected;
    };
    // Flags 1 and 3 pass and 2 fails, so the lowest bit marks a latch. In the row "no enable port"
    // the term's port equals the recorded one and the answer is still false, so 9662 must be ruled
    // out before the ports are compared.
    const CASE cases[] = {
        {"enable input", 1, LATCH_ENABLE, LATCH_ENABLE, 0, true},
        {"other flags too", 3, LATCH_ENABLE, LATCH_ENABLE, 0, true},
        {"index 1", 1, LATCH_ENABLE, LATCH_ENABLE, 1, false},
        {"other input", 1, LATCH_ENABLE, CLOCK_PORT, 0, false},
        {"not a latch", 2, LATCH_ENABLE, LATCH_ENABLE, 0, false},
        {"no record", -1, LATCH_ENABLE, LATCH_ENABLE, 0, false},
        {"no enable port", 1, 9662, 9662, 0, false},
        {"enable port not given", 1, -1, 9662, 0, false},
    };
    uint32_t id = 10;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        cell(id, "ff");
        // A value of -1 leaves the fact unset, which differs from storing a value and gives the
        // rows for a missing record and a missing port.
        if (c.flags >= 0)
            m_design.fact(id, CUT_FACT_LATCH_FLAGS, c.flags);
        if (c.enable_port >= 0)
            m_design.fact(id, CUT_FACT_LATCH_ENABLE_PORT, c.enable_port);
        EXPECT_EQ(is_latch_enable_iterm(in(id, c.port, c.index)), c.expected);
        ++id;
    }
    EXPECT_EQ(internal_error_text([] { is_latch_enable_iterm(nullptr); }), "iterm != 0");
    // A term without an atom fails a second, separate check, because the latch record is looked up
    // through the atom.
    CDB_ATOM_ITERM orphan(nullptr, LATCH_ENABLE, 0);
    EXPECT_EQ(internal_error_text([&] { is_latch_enable_iterm(&orphan); }), "atom != 0");
}

TEST_F(SignalTableFunctionsTest, PinInputSignalIsShownUnderThePadsName)
{
    m_design.pad(7);
    m_design.pin("PIN_A1", {0});
    m_design.atom(1, 0, {"io_pad"});
    m_design.name(1, "data_pin");
    m_design.place(1, 7);
    m_design.atom(2, 0, {"io_ibuf"});
    // Links the input buffer to atom 1, the pad, which carries the name "data_pin" and sits at
    // location 7.
    m_design.fact(2, CUT_IO_FACT_PAD, 1);
    m_design.place(2, 900);
    m_design.output(2, IBUF_OUT).set_instance_name(HDB_NAME_MGR::intern("data_pin~input"));
    m_design.output(2, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern("other_output"));
    named_cell(3, "unplaced_cell");

    struct CASE
    {
        const CDB_ATOM_OTERM *oterm;
        const char *name;
        std::string location;
    };
    // The first two rows use the same atom. Only its IBUF_OUT output takes the pad's name and pin;
    // DATA_OUT keeps its own name and the buffer's location 900, so the choice depends on the
    // output port as well as the atom.
    const CASE cases[] = {
        {&m_design.output(2, IBUF_OUT), "data_pin", "PIN_A1"},
        {&m_design.output(2, DATA_OUT), "other_output", "LOCATION_900"},
        {out(3), "unplaced_cell", RDB_UNASSIGNED},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        const HDB_INSTANCE_NAME *name = get_signal_instance_name(c.oterm);
        // ASSERT_NE ends the test here, since the next check dereferences the name.
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->get_short_hpath(), c.name);
        std::string text = "old";
        EXPECT_EQ(get_signal_location_name(text, c.oterm), c.location);
        EXPECT_EQ(text, c.location);
    }
}
