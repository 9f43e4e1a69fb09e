// Shared atom and signal queries: pin I/O standards, the texts of global
// types and control-signal usages, the search for a global signal behind
// clock buffers and router-created wires, and the product-term map.
#include "collector/rpt_atom_queries.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "collector/rpt_collector.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb_text.h"

namespace
{
// INCLK and DATA_IN must stay distinct ports: the clock buffer tests feed the same buffer through
// one or the other and expect opposite answers. The input numbers also occur in the usage table
// below, 69 in the RDB_CLK row and 2 in the RDB_NONE row.
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_INPUT_PORT_TYPE INCLK = 69;
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE OUTCLK = 22;
constexpr DB_OUTPUT_PORT_TYPE REGISTER_OUT = 3;

} // namespace

// ---- pins and texts ---------------------------------------------------------------

TEST(GetPinIoStandard, ReadsTheAttributeOfThePin)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"pin"});
    design.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_IO_STANDARD, 4);
    design.enum_text("io_standard", 4, "3.3-V LVTTL");
    // Atom 2 is a pin without the attribute, which reads as 0 and is not an internal error.
    design.atom(2, 0, {"pin"});
    EXPECT_EQ(get_pin_io_standard(&design.find_atom(1)), 4);
    EXPECT_EQ(get_pin_name_and_io_standard_text(&design.find_atom(1)), "3.3-V LVTTL");
    EXPECT_EQ(get_pin_io_standard(&design.find_atom(2)), 0);
}

TEST(GetPinIoStandard, OnlyPinsHaveOne)
{
    DESIGN_BUILDER design;
    design.atom(1, 0, {"lcell"});
    // The expected text is the condition that failed, so rewording a check in the library breaks
    // this test. The null check and the pin check are told apart by it.
    EXPECT_EQ(internal_error_text([] { get_pin_io_standard(nullptr); }), "atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_pin_name_and_io_standard_text(&design.find_atom(1)); }),
              "atom->is_pin()");
}

TEST(GetGlobalSignalTypeText, TypesEightAndNineShareTheTextsOfSixAndFive)
{
    DESIGN_BUILDER design;
    // Every type gets a text of its own, so the result shows which entry was looked up: type 8
    // must return the text of entry 6 although entry 8 has one too.
    for (int type = 0; type <= 11; ++type)
        design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", type, "global " + std::to_string(type));
    const std::pair<int, const char *> cases[] = {
        {4, "global 4"}, {5, "global 5"}, {6, "global 6"}, {7, "global 7"},
        {8, "global 6"}, {9, "global 5"}, {10, "global 10"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(get_global_signal_type_text(c.first), c.second);
    }

    design.atom(1, 0);
    // The same folding must apply when the type is read from a term: 9 is stored on the input and
    // the text of 5 comes back. A null term yields RDB_UNKNOWN and raises nothing.
    design.input(1, DATA_IN).set_global(9);
    EXPECT_EQ(get_global_clock_type_text(&design.input(1, DATA_IN)), "global 5");
    EXPECT_EQ(get_global_clock_type_text(nullptr), RDB_UNKNOWN);
}

TEST(GetControlSignalUsageText, NamesTheControlKindOfEveryUsage)
{
    struct CASE
    {
        std::vector<int> usages;
        const char *text;
    };
    // The last row holds near misses, so matching by range would fail: 35 lies between 34 (clock)
    // and 37 (clear), 182 follows 181, 364 precedes 365, 369 follows 368 and 581 follows 580.
    const CASE cases[] = {
        {{7, 33, 34, 66, 69, 82, 83, 94, 95, 180, 365, 366, 579, 580}, RDB_CLK},
        {{8, 39, 40, 67, 68, 70, 86, 87, 98, 99, 367, 368}, RDB_CE},
        {{6, 37, 38, 71, 84, 85, 96, 97, 181, 373, 374}, RDB_CLR},
        {{1}, RDB_ALOAD},
        {{21}, RDB_OE},
        {{26, 161}, RDB_PRESET},
        {{29}, RDB_SCLEAR},
        {{31}, RDB_SLOAD},
        {{32, 88, 100}, RDB_WE},
        {{44, 89, 101}, RDB_RE},
        {{59}, RDB_SPRESET},
        {{167}, RDB_INVERTA},
        {{281, 282}, RDB_ADDNSUB},
        {{0, 2, 3, 5, 9, 35, 181 + 1, 364, 369, 581}, RDB_NONE},
    };
    DESIGN_BUILDER design;
    design.atom(1, 0);
    for (const CASE &c : cases)
        for (int usage : c.usages)
        {
            SCOPED_TRACE(usage);
            // The number goes in as the port of a bare term with no usage added, so the whole
            // table runs through the fallback from usage to port.
            CDB_ATOM_ITERM iterm(&design.find_atom(1), usage, 0);
            EXPECT_EQ(get_control_signal_usage_text(&iterm), c.text);
        }
}

TEST(GetControlSignalUsageText, ReadsTheUsageBeforeThePort)
{
    DESIGN_BUILDER design;
    design.atom(1, 0);
    // With no usage the port decides, and DATA_IN is 2, which has no control kind. Once usage 365
    // is added it wins over the port, and the same term reads as a clock.
    CDB_ATOM_ITERM &iterm = design.input(1, DATA_IN);
    EXPECT_EQ(get_control_signal_usage_text(&iterm), RDB_NONE);
    iterm.add_usage(365);
    EXPECT_EQ(get_control_signal_usage_text(&iterm), RDB_CLK);
}

TEST(ItermIsConnected, NeedsATermWithASourceOrATie)
{
    DESIGN_BUILDER design;
    design.atom(1, 0);
    design.atom(2, 0);
    // The three inputs of atom 2 cover the cases: index 0 has a source, index 1 has only a tie to
    // ground, and index 2 has neither and so counts as unconnected.
    design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    design.input(2, DATA_IN, 1).set_tie(CDB_ATOM_ITERM::TIE_GND);
    EXPECT_FALSE(iterm_is_connected(nullptr));
    EXPECT_FALSE(iterm_is_connected(&design.input(2, DATA_IN, 2)));
    EXPECT_TRUE(iterm_is_connected(&design.input(2, DATA_IN, 0)));
    EXPECT_TRUE(iterm_is_connected(&design.input(2, DATA_IN, 1)));
}

// ---- reaching a global signal -----------------------------------------------------

namespace
{
// Atom 1 drives whatever each test puts behind it.
class FanoutPathTest : public testing::Test
{
protected:
    void SetUp() override { m_design.atom(1, 0); }

    const CDB_ATOM_OTERM *source() { return &m_design.output(1, DATA_OUT); }

    // A clock buffer whose output feeds a global clock input of atom sink_id.
    void add_clock_buffer(uint32_t id, uint32_t sink_id, bool clkselect)
    {
        // The caller still has to connect atom 1 to the buffer, because the input port it picks is
        // part of what the tests vary. The global mark sits on the sink, one hop past the buffer,
        // so it is found only if the search goes through the buffer.
        m_design.atom(id, 0, {"clkbuf"});
        if (clkselect)
            m_design.fact(id, CUT_FACT_CLKBUF_USES_CLKSELECT, 1);
        m_design.atom(sink_id, 0);
        m_design.connect(id, OUTCLK, 0, sink_id, INCLK, 0);
        m_design.input(sink_id, INCLK).set_global(4);
    }

    void add_wire(uint32_t id)
    {
        // The fact, not the cell type, makes this a wire: an lcell whose fact is 0 ends the
        // search.
        m_design.atom(id, 0, {"lcell"});
        m_design.fact(id, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    }

    DESIGN_BUILDER m_design;
};
} // namespace

TEST_F(FanoutPathTest, AGlobalFanoutIsReachedDirectly)
{
    m_design.atom(2, 0);
    m_design.atom(3, 0);
    // The global mark goes on the second of two sinks, so a search that looked only at the first
    // fan-out would miss it.
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.connect(1, DATA_OUT, 0, 3, DATA_IN, 0);
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
    EXPECT_FALSE(RPT_COLLECTOR::oterm_drives_global(source()));
    m_design.input(3, DATA_IN).set_global(5);
    EXPECT_TRUE(is_fanout_path_of_kind(source()));
    EXPECT_TRUE(RPT_COLLECTOR::oterm_drives_global(source()));
    EXPECT_FALSE(is_fanout_path_of_kind(nullptr));
    EXPECT_FALSE(RPT_COLLECTOR::oterm_drives_global(nullptr));
}

TEST_F(FanoutPathTest, AClockBufferWithoutClockSelectPassesTheGlobalOn)
{
    add_clock_buffer(2, 3, false);
    // The path is atom 1 to INCLK of buffer 2, then OUTCLK to INCLK of atom 3, which is global.
    m_design.connect(1, DATA_OUT, 0, 2, INCLK, 0);
    EXPECT_TRUE(is_fanout_path_of_kind(source()));
    // Only the direct fan-out counts for oterm_drives_global.
    EXPECT_FALSE(RPT_COLLECTOR::oterm_drives_global(source()));
}

TEST_F(FanoutPathTest, AClockBufferWithClockSelectDoesNot)
{
    // The netlist equals that of the previous test except for the clock select fact, so the fact
    // alone turns the answer to false.
    add_clock_buffer(2, 3, true);
    m_design.connect(1, DATA_OUT, 0, 2, INCLK, 0);
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
}

TEST_F(FanoutPathTest, AClockBufferFedAtAnotherInputDoesNot)
{
    add_clock_buffer(2, 3, false);
    // The buffer would pass a global on, but the signal enters at DATA_IN instead of INCLK, so its
    // output does not count as a continuation of this path.
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
}

TEST_F(FanoutPathTest, RouterCreatedWiresAreLookedThrough)
{
    add_wire(2);
    add_wire(3);
    m_design.atom(4, 0);
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    // Output 0 of wire 2 has no fan-out and the path goes on from output 1, so the search has to
    // try all outputs of a wire and not stop at the first.
    m_design.output(2, DATA_OUT, 0);
    m_design.connect(2, DATA_OUT, 1, 3, DATA_IN, 0);
    m_design.connect(3, DATA_OUT, 0, 4, DATA_IN, 0);
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
    m_design.input(4, DATA_IN).set_global(6);
    EXPECT_TRUE(is_fanout_path_of_kind(source()));
    EXPECT_TRUE(node_has_output_of_kind(&m_design.find_atom(1)));
    // An ordinary cell in between stops the search.
    m_design.find_atom(3).set_fact(CUT_FACT_ROUTER_CREATED_WIRE, 0);
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
    EXPECT_FALSE(node_has_output_of_kind(&m_design.find_atom(1)));
}

TEST_F(FanoutPathTest, WiresThatFeedEachOtherAreWalkedOnce)
{
    // 1 -> 2 -> 3 -> 2 and 3 -> 4: a loop of wires with a way out.
    add_wire(2);
    add_wire(3);
    m_design.atom(4, 0);
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.connect(2, DATA_OUT, 0, 3, DATA_IN, 0);
    // The loop comes back into input 1 of atom 2, since input 0 already has atom 1 as its source.
    m_design.connect(3, DATA_OUT, 0, 2, DATA_IN, 1);
    m_design.connect(3, DATA_OUT, 0, 4, DATA_IN, 0);
    // Without a global the search has to cover the whole loop and still return. With one on atom 4
    // it must also take the exit, which was connected after the edge back to atom 2.
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
    m_design.input(4, DATA_IN).set_global(7);
    EXPECT_TRUE(is_fanout_path_of_kind(source()));
}

TEST_F(FanoutPathTest, AWireThatDrivesItselfEndsTheSearch)
{
    add_wire(2);
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    m_design.connect(2, DATA_OUT, 0, 2, DATA_IN, 1);
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
    // Here the search starts at the looping wire itself and must end just the same.
    EXPECT_FALSE(node_has_output_of_kind(&m_design.find_atom(2)));
}

TEST_F(FanoutPathTest, ALongChainOfWiresDoesNotExhaustTheStack)
{
    // The wires have ids 2 to 200001. No sink is global, so the search cannot stop early and has
    // to follow the full chain; one nested call per wire would mean 200000 stack frames.
    const uint32_t wires = 200000;
    for (uint32_t id = 2; id < 2 + wires; ++id)
        add_wire(id);
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    for (uint32_t id = 2; id + 1 < 2 + wires; ++id)
        m_design.connect(id, DATA_OUT, 0, id + 1, DATA_IN, 0);
    // Atom 1 + wires is the last wire, 200001. Its edge back to atom 2 makes the chain a loop, so
    // visited wires have to be remembered at this size too.
    m_design.connect(1 + wires, DATA_OUT, 0, 2, DATA_IN, 1); // and back to the start
    EXPECT_FALSE(is_fanout_path_of_kind(source()));
}

TEST_F(FanoutPathTest, AnyOutputOfTheAtomMayReachTheGlobal)
{
    m_design.atom(2, 0);
    // Output 0 leads nowhere and only output 1 reaches the global input, so looking at the first
    // output is not enough.
    m_design.output(1, DATA_OUT, 0);
    m_design.connect(1, DATA_OUT, 1, 2, DATA_IN, 0);
    m_design.input(2, DATA_IN).set_global(4);
    EXPECT_TRUE(node_has_output_of_kind(&m_design.find_atom(1)));
    // Atom 2 has a global input but no output that drives one, and its own input does not count.
    EXPECT_FALSE(node_has_output_of_kind(&m_design.find_atom(2)));
    EXPECT_FALSE(node_has_output_of_kind(nullptr));
}

// ---- product-term control signals ---------------------------------------------------

namespace
{
// Macrocell 10 with a registered output; its product terms read the
// outputs of atoms 1 to 3.
class PtermMapTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Atoms are made from 3 down to 1, the reverse of the id order in which the map entries
        // are expected.
        for (uint32_t id = 3; id >= 1; --id)
            m_design.atom(id, 0);
        CDB_ATOM_NODE &macrocell = m_design.atom(10, 0, {"macrocell"});
        // Only a registered output is mapped, so without this flag the tests that expect entries
        // would get an empty map.
        m_design.output(10, REGISTER_OUT).set_registered(true);
        m_macrocell = &macrocell;
    }

    // Product term number pterm reads the output of atom source_id.
    void add_literal(int pterm, uint32_t source_id, int input_index)
    {
        // The input is connected before it becomes a literal, because mapping a literal whose
        // input has no source raises an internal error. Use a new input_index for each literal in
        // a test; the same source atom may appear in several.
        m_design.connect(source_id, DATA_OUT, 0, 10, DATA_IN, input_index);
        m_macrocell->edit_pterm_list().add_literal(
            pterm, CDB_PTERM_LITERAL_USAGE(&m_design.input(10, DATA_IN, input_index), false));
    }

    std::vector<std::pair<uint32_t, std::vector<std::string>>> map_entries()
    {
        // The map is new on each call, so a test can change the control bits and call again
        // without entries left from before. Keys are reduced to atom ids, which is enough while
        // each source atom uses a single output.
        RPT_CONTROL_SIGNAL_MAP map;
        RPT_COLLECTOR::map_pterm_control_signals(&m_design.output(10, REGISTER_OUT), map);
        std::vector<std::pair<uint32_t, std::vector<std::string>>> entries;
        for (const auto &entry : map)
            entries.emplace_back(entry.first->get_my_node()->get_id(), entry.second);
        return entries;
    }

    DESIGN_BUILDER m_design;
    // Points to atom 10 inside m_design, which SetUp creates; the fixture does not own it
    // separately.
    CDB_ATOM_NODE *m_macrocell = nullptr;
};

typedef std::vector<std::pair<uint32_t, std::vector<std::string>>> ENTRIES;
} // namespace

TEST_F(PtermMapTest, ClockAndClockEnableBothMapProductTermThree)
{
    add_literal(3, 2, 0);
    add_literal(2, 1, 1);
    // Bits 1 and 8 both select product term 3, read from atom 2, as clock and clock enable, in
    // that order. Product term 2 has a literal as well, but bit 2 is clear, so atom 1 stays out of
    // the map.
    m_macrocell->edit_macrocell_info().set_pterm_control_bits(1 | 8);
    EXPECT_EQ(map_entries(), (ENTRIES{{2, {RDB_CLK, RDB_CE}}}));
}

TEST_F(PtermMapTest, EachControlBitMapsItsOwnProductTerm)
{
    add_literal(2, 1, 0);
    add_literal(3, 2, 1);
    add_literal(4, 3, 2);
    add_literal(4, 1, 3);
    // Bit 1 maps term 3 as clock, bit 2 term 2 as clear, bit 4 term 4 as preset and bit 8 term 3
    // as clock enable. Atom 1 feeds terms 2 and 4, so its single entry collects both clear and
    // preset.
    m_macrocell->edit_macrocell_info().set_pterm_control_bits(1 | 2 | 4 | 8);
    EXPECT_EQ(map_entries(), (ENTRIES{{1, {RDB_CLR, RDB_PRESET}},
                                      {2, {RDB_CLK, RDB_CE}},
                                      {3, {RDB_PRESET}}}));
    m_macrocell->edit_macrocell_info().set_pterm_control_bits(2);
    EXPECT_EQ(map_entries(), (ENTRIES{{1, {RDB_CLR}}}));
}

TEST_F(PtermMapTest, LiteralsTiedToVccOrGndAddNothing)
{
    add_literal(3, 2, 0);
    // The true flag marks the literal as tied, which makes the null input legal. The same null
    // with false is an internal error, as BrokenTermsAreInternalErrors shows.
    m_macrocell->edit_pterm_list().add_literal(3, CDB_PTERM_LITERAL_USAGE(nullptr, true));
    m_macrocell->edit_macrocell_info().set_pterm_control_bits(1);
    EXPECT_EQ(map_entries(), (ENTRIES{{2, {RDB_CLK}}}));
}

TEST_F(PtermMapTest, OnlyRegisteredMacrocellOutputsAreMapped)
{
    add_literal(3, 2, 0);
    m_macrocell->edit_macrocell_info().set_pterm_control_bits(1);
    m_design.output(10, REGISTER_OUT).set_registered(false);
    EXPECT_TRUE(map_entries().empty());

    RPT_CONTROL_SIGNAL_MAP map;
    // Being registered is not enough: this output is on port 5, not on REGISTER_OUT, and adds
    // nothing.
    m_design.output(10, 5).set_registered(true);
    RPT_COLLECTOR::map_pterm_control_signals(&m_design.output(10, 5), map);
    EXPECT_TRUE(map.empty());
}

TEST_F(PtermMapTest, TheMapIsOrderedByAtomPortAndIndexNotByAddress)
{
    // The terms are made in an order that differs from the key order, so
    // that an order by address would show.
    CDB_ATOM_OTERM &high_index = m_design.output(1, DATA_OUT, 1);
    // This term has port 2 and index 0, the other port 1 and index 1. Expecting "i" before "p"
    // therefore pins down that the port is compared before the index.
    CDB_ATOM_OTERM &high_port = m_design.output(1, DATA_OUT + 1, 0);
    RPT_CONTROL_SIGNAL_MAP map;
    map[&m_design.output(3, DATA_OUT)].push_back("c");
    map[&high_port].push_back("p");
    map[&high_index].push_back("i");
    map[&m_design.output(2, DATA_OUT)].push_back("b");
    map[&m_design.output(1, DATA_OUT)].push_back("a");
    std::vector<std::string> order;
    for (const auto &entry : map)
        order.push_back(entry.second.front());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "i", "p", "b", "c"}));
}

TEST_F(PtermMapTest, BrokenTermsAreInternalErrors)
{
    // One map is shared by all the failing calls, so the final check proves that none of them left
    // an entry behind before raising.
    RPT_CONTROL_SIGNAL_MAP map;
    EXPECT_EQ(internal_error_text([&] { RPT_COLLECTOR::map_pterm_control_signals(nullptr, map); }),
              "aoterm != NULL");

    // An output whose usage names a port the atom has no term of.
    CDB_ATOM_OTERM &misnamed = m_design.output(1, 7);
    misnamed.add_usage(REGISTER_OUT);
    EXPECT_EQ(
        internal_error_text([&] { RPT_COLLECTOR::map_pterm_control_signals(&misnamed, map); }),
        "oterm != 0");

    // This case and the next two break the chain one link further each time: first the literal has
    // no input term, then the input has no source, then the source has no atom. Each link has its
    // own check and text.
    CDB_PTERM_LIST pterms;
    pterms.add_literal(3, CDB_PTERM_LITERAL_USAGE(nullptr, false));
    EXPECT_EQ(internal_error_text(
                  [&] { RPT_COLLECTOR::map_pterm_literal_sources(pterms, 3, map, RDB_CLK); }),
              "lit_iterm != NULL");

    CDB_PTERM_LIST unconnected;
    unconnected.add_literal(3, CDB_PTERM_LITERAL_USAGE(&m_design.input(10, DATA_IN, 5), false));
    EXPECT_EQ(internal_error_text(
                  [&] { RPT_COLLECTOR::map_pterm_literal_sources(unconnected, 3, map, RDB_CLK); }),
              "tmp_oterm != NULL");

    // A source term that belongs to no atom.
    CDB_ATOM_OTERM orphan(nullptr, DATA_OUT, 0);
    CDB_ATOM_ITERM sink(nullptr, DATA_IN, 0);
    orphan.connect(&sink);
    CDB_PTERM_LIST orphaned;
    orphaned.add_literal(3, CDB_PTERM_LITERAL_USAGE(&sink, false));
    EXPECT_EQ(internal_error_text(
                  [&] { RPT_COLLECTOR::map_pterm_literal_sources(orphaned, 3, map, RDB_CLK); }),
              "tmp_atom != NULL");
    EXPECT_TRUE(map.empty());
}
