// Pin-table cells that follow connections: fan-out counts, output register,
// termination control block, I/O bypass and the output-enable cells.
#include "pins/pin_tables.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
// Builds small netlists by hand and checks the text that the pin-table functions return for one
// pin. The fixture owns a design builder and an I/O helper. Tests add atoms by numeric id, attach
// facts that link a pad to its buffers and registers, wire ports, and then ask for a cell. Derived
// fixtures add a routing graph for the bypass cell and a report collector for the output-enable
// cells. Several tests change the design between expectations, so the order of statements inside a
// test matters.
constexpr DEV_FAMILY_ENUM FAMILY = 6;
constexpr int ATOM_TYPE = 1;
constexpr DB_OUTPUT_PORT_TYPE OUT = 3;
constexpr DB_OUTPUT_PORT_TYPE IBUF_OUT = 114;
constexpr DB_INPUT_PORT_TYPE IN = 1;
// Port 19 has more than one role below: it is the data input of a non-pad pin and of an output
// chain atom, and it is also the port on which some loads drop out of the combinational count.
constexpr DB_INPUT_PORT_TYPE DATA_IN = 19;
constexpr DB_INPUT_PORT_TYPE OE_IN = 21;
constexpr DB_INPUT_PORT_TYPE OBUF_DATA_IN = 9;

// The design and the helper are separate objects. Tests that loop over cases build a local design
// for each case and still pass this fixture's helper, which works because the helper is created
// with a null first argument instead of this design.
class PinConnectivityTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        m_cut_io.reset(CUT_ATOM_IO::create_util(nullptr, FAMILY, false));
    }

    CDB_ATOM_NODE &atom(uint32_t id, std::initializer_list<const char *> kinds = {})
    {
        return m_design.atom(id, ATOM_TYPE, kinds);
    }
    // An I/O pad with its input buffer, whose data output feeds nothing yet.
    CDB_ATOM_NODE &pad_with_ibuf(uint32_t pad, uint32_t ibuf)
    {
        atom(pad, {"pin", "io_pad"});
        atom(ibuf, {"io_ibuf"});
        m_design.fact(pad, CUT_IO_FACT_INPUT_BUFFER, ibuf);
        return m_design.find_atom(pad);
    }
    // The output index is fixed at 0, so one source port is one output term however many loads it
    // gets. in_index separates several inputs on the same port of one sink, which is how a test
    // drives the same atom twice.
    void wire(uint32_t from, DB_OUTPUT_PORT_TYPE port, uint32_t to, DB_INPUT_PORT_TYPE in_port,
              int in_index = 0)
    {
        m_design.connect(from, port, 0, to, in_port, in_index);
    }
    // The atom is looked up again on each call, so a count taken after a later wire() or fact()
    // reflects the changed design.
    std::string combinational(uint32_t id)
    {
        return count_combinational_fanout(&m_design.find_atom(id), m_cut_io.get());
    }
    std::string registered(uint32_t id)
    {
        return count_registered_fanout(&m_design.find_atom(id), m_cut_io.get());
    }

    DESIGN_BUILDER m_design;
    std::unique_ptr<CUT_ATOM_IO> m_cut_io;
};
} // namespace

// ---- fan-out counts --------------------------------------------------------------

TEST_F(PinConnectivityTest, NonPadPinCountsItsOwnTermsBySplittingRegistered)
{
    // Without the io_pad kind there is no buffer to follow, so the pin's own output terms are
    // counted. Port 3 drives atoms 10 and 11, which gives 2, and port 4 drives atom 12, which
    // gives 1.
    atom(1, {"pin"});
    atom(10);
    atom(11);
    atom(12);
    wire(1, OUT, 10, IN);
    wire(1, OUT, 11, IN);
    wire(1, OUT, 11, IN, 1); // the same atom twice is one fan-out node
    // The registered flag sits on the output term, not on the atom, so it moves only the loads of
    // port 4 into the registered count.
    m_design.output(1, 4).set_registered(true);
    wire(1, 4, 12, IN);
    EXPECT_EQ(combinational(1), "2");
    EXPECT_EQ(registered(1), "1");
}

// A pad is counted through its facts. The combinational count starts at the output of the linked
// input buffer, here with atom 10 as its load, and the registered count starts at the input
// register linked from that buffer, here with atom 11 as its load.
TEST_F(PinConnectivityTest, PadWithInputBufferFlagOrWithoutBufferReportsZero)
{
    pad_with_ibuf(1, 2);
    atom(10, {"ff"});
    wire(2, IBUF_OUT, 10, IN);
    m_design.fact(2, CUT_IO_FACT_INPUT_REGISTER, 10);
    atom(11);
    wire(10, OUT, 11, IN);
    EXPECT_EQ(combinational(1), "1");
    EXPECT_EQ(registered(1), "1");
    // The flag on the pad overrides the buffer link. Buffer, register and loads are all still
    // connected, yet both counts drop to zero.
    m_design.fact(1, CUT_IO_FACT_INPUT_BUFFER_FLAG, 1);
    EXPECT_EQ(combinational(1), "0");
    EXPECT_EQ(registered(1), "0");
    atom(3, {"pin", "io_pad"});
    EXPECT_EQ(combinational(3), "0");
    EXPECT_EQ(registered(3), "0");
}

// A pure clock buffer is transparent: the count skips atom 3 and takes its loads 10 and 11, while
// atom 12 on output port 378 is left out, giving 2.
TEST_F(PinConnectivityTest, PureClockBufferIsCountedAtItsLoadsExceptPort378)
{
    pad_with_ibuf(1, 2);
    atom(3, {"clkbuf"});
    wire(2, IBUF_OUT, 3, IN);
    atom(10);
    atom(11);
    atom(12);
    wire(3, 5, 10, IN);
    wire(3, 5, 11, IN);
    wire(3, 378, 12, IN);
    EXPECT_EQ(combinational(1), "2");
    // A clock buffer that does more than buffer is itself the load.
    m_design.fact(3, CUT_FACT_CLKBUF_NOT_PURE, 1);
    EXPECT_EQ(combinational(1), "1");
}

// Each row hangs a single load on the input buffer, so the result is 1 if that load counts and 0
// if it does not. The rows pair kind, port and register mode because two of the exclusions need a
// combination: an input path atom or a register in mode 394 is dropped on port 19 but counted on
// another port.
TEST_F(PinConnectivityTest, LoadsThatAreNotCombinationalAreLeftOut)
{
    struct CASE
    {
        const char *label;
        const char *kind;
        DB_INPUT_PORT_TYPE port;
        int register_mode;
        const char *expected;
    };
    const CASE cases[] = {
        {"output chain", "io_output_chain_kind", IN, 0, "0"},
        {"input path on port 19", "io_input_path_kind", DATA_IN, 0, "0"},
        {"input path on another port", "io_input_path_kind", IN, 0, "1"},
        {"register mode 394 on port 19", "ff", DATA_IN, 394, "0"},
        {"register mode 394 on another port", "ff", IN, 394, "1"},
        {"register mode 395 on port 19", "ff", DATA_IN, 395, "1"},
        {"plain load", "lcell", DATA_IN, 0, "1"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        // A local design per row keeps the load of one row from adding to the count of the next.
        DESIGN_BUILDER design;
        design.family(FAMILY, "Family", true);
        design.atom(1, ATOM_TYPE, {"pin", "io_pad"});
        design.atom(2, ATOM_TYPE, {"io_ibuf"});
        design.fact(1, CUT_IO_FACT_INPUT_BUFFER, 2);
        design.atom(10, ATOM_TYPE, {c.kind});
        design.find_atom(10).set_lcell_register_mode(c.register_mode);
        design.connect(2, IBUF_OUT, 0, 10, c.port, 0);
        EXPECT_EQ(count_combinational_fanout(&design.find_atom(1), m_cut_io.get()), c.expected);
    }
}

// Atoms 3 and 4 feed each other, so a walk without a guard would never return. Going round once
// finds load 10 behind atom 3 and load 11 behind atom 4, and the way back into atom 3 adds
// nothing, hence 2.
TEST_F(PinConnectivityTest, PassThroughLoopEndsAndCountsEachLoadOnce)
{
    pad_with_ibuf(1, 2);
    atom(3, {"comb_fanout_pass_kind_b"});
    atom(4, {"comb_fanout_pass_kind_b"});
    atom(10);
    atom(11);
    wire(2, IBUF_OUT, 3, IN);
    wire(3, OUT, 4, IN);
    wire(3, OUT, 10, IN);
    wire(4, OUT, 3, 2);
    wire(4, OUT, 11, IN);
    EXPECT_EQ(combinational(1), "2");
}

// Atom 5 is reached through 3 and again through 4, and its one load is counted both times. This
// limits how the loop guard may work: a set of visited atoms kept for the whole walk would stop
// the loop in the previous test but would give 1 here instead of 2.
TEST_F(PinConnectivityTest, ReconvergingPassThroughPathsCountOncePerPath)
{
    pad_with_ibuf(1, 2);
    atom(3, {"comb_fanout_pass_kind_b"});
    atom(4, {"comb_fanout_pass_kind_b"});
    atom(5, {"comb_fanout_pass_kind_b"});
    atom(10);
    wire(2, IBUF_OUT, 3, IN);
    wire(2, IBUF_OUT, 4, IN);
    wire(3, OUT, 5, IN);
    wire(4, OUT, 5, 2);
    wire(5, OUT, 10, IN);
    EXPECT_EQ(combinational(1), "2");
}

// Starting from an atom that is not a register kind, the walk counts input terms, not distinct
// atoms: 10 and 11 give one each and 12 gives two, for a total of 4. The pass-through atoms 6 and
// 7 are not counted themselves.
TEST_F(PinConnectivityTest, RegisteredCountFollowsPassThroughAtomsFromTheInputRegister)
{
    pad_with_ibuf(1, 2);
    atom(5); // the input register's atom is not a register kind itself
    m_design.fact(2, CUT_IO_FACT_INPUT_REGISTER, 5);
    atom(6, {"reg_fanout_pass_kind_b"});
    atom(7, {"reg_fanout_pass_kind_b"});
    atom(10);
    atom(11);
    atom(12);
    wire(5, OUT, 6, IN);
    wire(5, OUT, 10, IN);
    wire(6, OUT, 7, IN);
    wire(7, OUT, 11, IN);
    wire(7, OUT, 12, IN);
    wire(7, OUT, 12, 2); // one load per fan-out input term
    // 10 directly, then through 6 and 7 the three input terms of 11 and 12.
    EXPECT_EQ(registered(1), "4");
    wire(7, 4, 6, 2); // a loop back into the pass-through atom adds nothing
    EXPECT_EQ(registered(1), "4");
}

// A register start is counted differently from the plain start in the previous test. Two
// connections from one output term to atom 10 count once, but atom 11 counts twice because two
// different output terms drive it.
TEST_F(PinConnectivityTest, RegisteredCountTakesARegistersFanOutAtoms)
{
    pad_with_ibuf(1, 2);
    atom(5, {"ff"});
    m_design.fact(2, CUT_IO_FACT_INPUT_REGISTER, 5);
    atom(10);
    atom(11);
    wire(5, OUT, 10, IN);
    wire(5, OUT, 10, 2);
    wire(5, OUT, 11, IN);
    wire(5, 4, 11, 2);
    // Per output term, the distinct atoms it drives: 2 and 1.
    EXPECT_EQ(registered(1), "3");
    // An atom of pass kind a counts the same way when the walk reaches it.
    m_design.find_atom(5).set_kind(CDB_ATOM_KIND_ff, false);
    // The register kind has been cleared first, so the second result of 3 comes from the pass kind
    // alone.
    m_design.kind(5, "reg_fanout_pass_kind_a");
    EXPECT_EQ(registered(1), "3");
}

// The expected strings are the asserted expressions themselves, so rewording a check in the
// tables, even with the same meaning, fails this test. The output register check names both
// arguments in one expression, unlike the others.
TEST_F(PinConnectivityTest, NullPinIsAnInternalError)
{
    EXPECT_EQ(internal_error_text([&] { count_combinational_fanout(nullptr, m_cut_io.get()); }),
              "atom != NULL");
    EXPECT_EQ(internal_error_text([&] { count_registered_fanout(nullptr, m_cut_io.get()); }),
              "atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_output_register_text(nullptr, m_cut_io.get()); }),
              "atom != NULL && cut_io != NULL");
    EXPECT_EQ(
        internal_error_text([&] { get_termination_control_block_text(nullptr, m_cut_io.get()); }),
        "atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_io_bypass_out_text(nullptr); }), "atom != NULL");
}

// ---- output register -------------------------------------------------------------

TEST_F(PinConnectivityTest, OutputRegisterIsFoundThroughAtMostTwoChainAtoms)
{
    // Lengths 0, 1 and 2 give yes and length 3 gives no, which pins the search depth on both sides
    // of its limit.
    for (int chain_length = 0; chain_length <= 3; ++chain_length)
    {
        SCOPED_TRACE(chain_length);
        DESIGN_BUILDER design;
        design.family(FAMILY, "Family", true);
        design.atom(1, ATOM_TYPE, {"pin", "io_pad"});
        design.atom(2, ATOM_TYPE, {"io_obuf"});
        design.fact(1, CUT_IO_FACT_OUTPUT_BUFFER, 2);
        design.atom(9, ATOM_TYPE, {"io_output_register_kind"});
        uint32_t sink = 2;
        DB_INPUT_PORT_TYPE sink_port = OBUF_DATA_IN;
        for (int k = 0; k < chain_length; ++k)
        {
            // The chain is built backwards from the buffer: each new atom drives the current sink
            // and then becomes the sink, to be fed on its port 19. With length 2 the path is 9 to
            // 21 to 20 to buffer 2.
            const uint32_t chain = 20 + static_cast<uint32_t>(k);
            design.atom(chain, ATOM_TYPE, {"io_output_chain_kind"});
            design.connect(chain, OUT, 0, sink, sink_port, 0);
            sink = chain;
            sink_port = DATA_IN;
        }
        // With length 0 the sink is still the buffer, so the register drives its data input
        // directly.
        design.connect(9, OUT, 0, sink, sink_port, 0);
        EXPECT_EQ(get_output_register_text(&design.find_atom(1), m_cut_io.get()),
                  chain_length <= 2 ? RDB_YES : RDB_NO);
    }
}

// One design is changed step by step, and each expectation depends on the state left by the
// earlier ones.
TEST_F(PinConnectivityTest, OutputRegisterCases)
{
    atom(1, {"pin", "io_pad"});
    atom(2, {"io_obuf"});
    atom(3, {"pseudo_diff_out"});
    atom(9, {"io_output_register_kind"});
    m_design.fact(1, CUT_IO_FACT_OUTPUT_BUFFER, 2);
    const CDB_ATOM_NODE *pin = &m_design.find_atom(1);
    EXPECT_EQ(get_output_register_text(pin, m_cut_io.get()), RDB_NO); // no data input
    // A data input tied to ground has no driving atom to trace, so the answer stays no.
    m_design.input(2, OBUF_DATA_IN).set_tie(CDB_ATOM_ITERM::TIE_GND);
    EXPECT_EQ(get_output_register_text(pin, m_cut_io.get()), RDB_NO);
    // A pseudo-differential output is read at its port 10 instead.
    m_design.fact(2, CUT_IO_FACT_PSEUDO_DIFF_OUTPUT, 3);
    // The buffer's own data input is still tied here, so the yes can only come from following the
    // link to atom 3.
    wire(9, OUT, 3, 10);
    EXPECT_EQ(get_output_register_text(pin, m_cut_io.get()), RDB_YES);
    m_design.kind(9, "lcell");
    m_design.find_atom(9).set_kind(CDB_ATOM_KIND_io_output_register_kind, false);
    EXPECT_EQ(get_output_register_text(pin, m_cut_io.get()), RDB_NO);
    // The fact on the pad settles the answer by itself: the traced source is no longer a register,
    // yet the result becomes yes.
    m_design.fact(1, CUT_IO_FACT_HAS_OUTPUT_REGISTER, 1);
    EXPECT_EQ(get_output_register_text(pin, m_cut_io.get()), RDB_YES);
    // A plain pin without a pad kind or an output buffer gives no, not an error.
    atom(4, {"pin"});
    EXPECT_EQ(get_output_register_text(&m_design.find_atom(4), m_cut_io.get()), RDB_NO);
}

// ---- termination control block ------------------------------------------------------

TEST_F(PinConnectivityTest, TerminationControlBlockIsTracedOneOrTwoSteps)
{
    struct CASE
    {
        const char *label;
        const char *first_kind;
        DB_INPUT_PORT_TYPE second_port; // 0: no second step
        bool tie_first;
        std::string expected;
    };
    const CASE cases[] = {
        {"block on port 390", "pin_trace_kind_a", 0, false, "top|tcb_a"},
        {"through kind b on port 555", "pin_trace_kind_b", 555, false, "top|tcb_b"},
        {"through kind b on port 7201", "pin_trace_kind_b", 7201, false, "top|tcb_b"},
        {"port 390 tied", "pin_trace_kind_a", 0, true, RDB_NONE},
        {"other source", "lcell", 0, false, RDB_NONE},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.label);
        DESIGN_BUILDER design;
        design.family(FAMILY, "Family", true);
        design.atom(1, ATOM_TYPE, {"pin", "io_pad"});
        design.atom(2, ATOM_TYPE, {"io_obuf"});
        design.fact(1, CUT_IO_FACT_OUTPUT_BUFFER, 2);
        design.atom(3, ATOM_TYPE, {c.first_kind});
        // Atom 3 carries this name in every row, so a result of top|tcb_b shows that the second
        // step was really taken, and the none rows show that a named source alone is not enough.
        design.name(3, "top|tcb_a");
        design.connect(3, OUT, 0, 2, 390, 0);
        // The tie is set on top of the existing connection, so this row checks that a tied port
        // gives no block even though atom 3 is wired to it.
        if (c.tie_first)
            design.input(2, 390).set_tie(CDB_ATOM_ITERM::TIE_VCC);
        if (c.second_port != 0)
        {
            design.atom(4, ATOM_TYPE, {"pin_trace_kind_a"});
            design.name(4, "top|tcb_b");
            design.connect(4, OUT, 0, 3, c.second_port, 0);
        }
        EXPECT_EQ(get_termination_control_block_text(&design.find_atom(1), m_cut_io.get()),
                  c.expected);
    }
}

// ---- I/O bypass ---------------------------------------------------------------------

class PinBypassTest : public PinConnectivityTest
{
  protected:
    // Pin 1 fed on port 19 by atom 2; routing: the pin's element 100 is
    // driven on port 19 by 101, which is driven by 102, the driver's element.
    void SetUp() override
    {
        // This override replaces the base version, so without the explicit call the design would
        // have no family and the helper would stay null.
        PinConnectivityTest::SetUp();
        atom(1, {"pin"});
        atom(2);
        wire(2, OUT, 1, DATA_IN);
        m_design.re_node(100, 0, 1);
        m_design.re_node(101, 0, 1);
        m_design.re_node(102, 0, 1);
        m_design.routing_element(1, 100).routing_element(2, 102);
        m_design.re_input(100, DATA_IN, 101).re_input(101, 0, 102);
    }
    // Returns the element held by the design, so a test can change its type in place and ask
    // again.
    CDB_RE_NODE &re(uint32_t global_id)
    {
        return *m_design.chip().get_re_netlist()->find_node(global_id);
    }
    std::string bypass() { return get_io_bypass_out_text(&m_design.find_atom(1)); }
};

TEST_F(PinBypassTest, BypassElementOnTheRouteGivesYes)
{
    // The plain route is checked first: the walk goes from 100 to 101 and reaches the driver's
    // element 102 without meeting type 430. Changing only element 101 then turns the answer to
    // yes.
    EXPECT_EQ(bypass(), RDB_NO);
    re(101).set_re_type(430);
    EXPECT_EQ(bypass(), RDB_YES);
}

// The pin's own element belongs to the searched route, so a bypass there counts even though no
// step has been taken yet.
TEST_F(PinBypassTest, BypassOnThePinsOwnElementGivesYes)
{
    re(100).set_re_type(430);
    EXPECT_EQ(bypass(), RDB_YES);
}

// When driver and pin share one element there is no route between them, so the type 430 that gives
// yes in the previous test gives no here. Atom 3 has neither a driver nor a routing element.
TEST_F(PinBypassTest, DriverOnTheSameElementOrWithoutRoutingGivesNo)
{
    m_design.routing_element(2, 100);
    re(100).set_re_type(430);
    EXPECT_EQ(bypass(), RDB_NO);
    atom(3, {"pin"});
    EXPECT_EQ(get_io_bypass_out_text(&m_design.find_atom(3)), RDB_NO);
}

TEST_F(PinBypassTest, RouteLoopingAwayFromTheDriverEndsWithNo)
{
    // 101 is now driven by 103, which is driven by 101 again.
    DESIGN_BUILDER design;
    design.family(FAMILY, "Family", true);
    design.atom(1, ATOM_TYPE, {"pin"});
    design.atom(2, ATOM_TYPE);
    design.connect(2, OUT, 0, 1, DATA_IN, 0);
    design.re_node(100, 0, 1);
    design.re_node(101, 0, 1);
    design.re_node(102, 0, 1);
    design.re_node(103, 0, 1);
    design.routing_element(1, 100).routing_element(2, 102);
    // From 100 the walk goes 101, 103, 101 and so on, and never meets the driver's element 102. It
    // therefore needs an end condition other than reaching the driver.
    design.re_input(100, DATA_IN, 101).re_input(101, 0, 103).re_input(103, 0, 101);
    EXPECT_EQ(get_io_bypass_out_text(&design.find_atom(1)), RDB_NO);
}

// The pin's element is entered at port 19, but from 101 onwards the walk relies on the element
// having a single input. With both 102 and 104 feeding 101 the way back is ambiguous, which is
// reported as an error instead of a guess.
TEST_F(PinBypassTest, ElementWithoutSingleInputIsAnInternalError)
{
    m_design.re_node(104, 0, 1);
    m_design.re_input(101, 1, 104); // 101 now has two inputs
    EXPECT_EQ(internal_error_text([&] { bypass(); }), "current_re_iterm != NULL");
}

// ---- output enable -------------------------------------------------------------------

class OutputEnableTest : public PinConnectivityTest
{
  protected:
    void SetUp() override
    {
        PinConnectivityTest::SetUp();
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }
    // An output pin (not a pad) named "top|out" with a named preferred output.
    void output_pin(uint32_t id, bool bidir = false)
    {
        atom(id, {"pin", "output"});
        m_design.bit(id, bidir ? 6 : 5);
        m_design.name(id, "top|out");
        m_design.preferred_output(id, OUT);
        // The pin name and this term name are two separate keys for group assignments, and the
        // tests below set them independently. An output pin without the term name ends in an
        // internal error.
        m_design.output(id, OUT).set_instance_name(HDB_NAME_MGR::intern("top|out~prf"));
    }
    // Only the output term is named, not the atom, so a source name in a cell must come from the
    // term on port 9. Connections from this atom have to use that port.
    void source(uint32_t id, const std::string &name)
    {
        atom(id, {"lcell"});
        m_design.output(id, 9).set_instance_name(HDB_NAME_MGR::intern(name));
    }
    // A fresh design for the next case of a table.
    void restart()
    {
        m_collector.reset();
        DESIGN_BUILDER fresh;
        SetUp();
    }
    // Both texts start as a dash and are passed in to be filled. A dash in the result therefore
    // means either that the text was left alone or that a dash was written, and the tests cannot
    // tell these apart.
    std::pair<std::string, std::string> cells(uint32_t id)
    {
        std::string source_text = "-";
        std::string group_text = "-";
        m_collector->get_output_enable_cells(&m_design.find_atom(id), source_text, group_text);
        return {source_text, group_text};
    }

    RPT_DEVICE_INFO m_device_info;
    // Declared after m_device_info and therefore destroyed before it, since the collector is
    // constructed with pointers to the device info and to the facade of the base fixture's design.
    std::unique_ptr<RPT_COLLECTOR> m_collector;
};

// Each of the three properties flips the polarity once, so the mark appears when an odd number of
// them is set. Active low together with inverted cancels to the plain name, and adding open drain
// brings the mark back.
TEST_F(OutputEnableTest, InvertedMarkFollowsTheEffectivePolarity)
{
    struct CASE
    {
        bool open_drain;
        bool active_low;
        bool inverted;
        const char *expected;
    };
    const CASE cases[] = {
        {false, false, false, "top|oe"},
        {false, true, false, "top|oe (inverted)"},
        {false, false, true, "top|oe (inverted)"},
        {false, true, true, "top|oe"},
        {true, false, false, "top|oe (inverted)"},
        {true, true, false, "top|oe"},
        {true, false, true, "top|oe"},
        {true, true, true, "top|oe (inverted)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "open drain " << c.open_drain << " active low "
                                        << c.active_low << " inverted " << c.inverted);
        restart();
        output_pin(1, true);
        source(2, "top|oe");
        // An open-drain pin is switched by its data, so the source is read at port 19 instead of
        // the enable port. The inversion and the active-low fact must be set on that same port to
        // have an effect.
        const DB_INPUT_PORT_TYPE port = c.open_drain ? DATA_IN : OE_IN;
        m_design.connect(2, 9, 0, 1, port, 0);
        m_design.input(1, port).set_inverted(c.inverted);
        if (c.active_low)
            m_design.fact(1, CDB_ATOM_NODE::active_low_fact_name(port), 1);
        if (c.open_drain)
            m_design.fact(1, CUT_IO_FACT_OPEN_DRAIN, 1);
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        EXPECT_EQ(cells(1), std::make_pair(std::string(c.expected), std::string("-")));
    }
}

// For a pad the open-drain fact sits on the output buffer, and the source is the driver of the
// buffer's port 9. The enable input is tied to VCC, so the name cannot come from there, and open
// drain alone accounts for the inverted mark.
TEST_F(OutputEnableTest, OpenDrainPadReadsTheOutputBufferDataInput)
{
    atom(1, {"pin", "io_pad", "output"});
    m_design.bit(1, 6).name(1, "top|pad");
    m_design.preferred_output(1, OUT);
    atom(2, {"io_obuf"});
    m_design.fact(1, CUT_IO_FACT_OUTPUT_BUFFER, 2).fact(2, CUT_IO_FACT_OPEN_DRAIN, 1);
    m_design.input(2, OE_IN).set_tie(CDB_ATOM_ITERM::TIE_VCC);
    source(3, "top|data");
    m_design.connect(3, 9, 0, 2, OBUF_DATA_IN, 0);
    EXPECT_EQ(cells(1), std::make_pair(std::string("top|data (inverted)"), std::string("-")));
}

// An output-only pin shows its enable source only when a negative group asks for it. The connected
// source top|oe is therefore absent from every result here.
TEST_F(OutputEnableTest, GroupAssignmentsOnAnOutputPin)
{
    output_pin(1);
    source(2, "top|oe");
    m_design.connect(2, 9, 0, 1, OE_IN, 0);
    // No group assignment: both texts stay "-".
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("-")));
    // The unflagged assignment wins over the flagged one on the first name.
    m_design.int_assignment("top|out", 669, 4, true);
    m_design.int_assignment("top|out~prf", 669, 7);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("Group 7")));
    // Now neither name has an unflagged assignment, so the pin name comes first and its group 4 is
    // shown, not the 2 on the term name.
    m_design.int_assignment("top|out~prf", 669, 2, true);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("Group 4")));
    // A negative group shows the source, unless the pin's own term has a group.
    m_design.int_assignment("top|out", 669, -1);
    m_design.int_assignment("top|out~prf", 669, -1);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("-")));
}

// Differs from the end of the previous test only in that the term name has no assignment, and that
// is enough for the negative group to show the source.
TEST_F(OutputEnableTest, NegativeGroupWithoutOwnGroupShowsTheSource)
{
    output_pin(1);
    source(2, "top|oe");
    m_design.connect(2, 9, 0, 1, OE_IN, 0);
    m_design.int_assignment("top|out", 669, -1);
    EXPECT_EQ(cells(1), std::make_pair(std::string("top|oe"), std::string("-")));
}

TEST_F(OutputEnableTest, NegativeGroupWithoutSourceGivesDashTwice)
{
    output_pin(1);
    m_design.int_assignment("top|out", 669, -1);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("-")));
}

// A bidirectional pin shows its source without any group assignment, unlike an output-only pin.
// Once its term has a group the source disappears: 3 is shown as a group, while -2 leaves both
// cells as dashes and does not bring the source back.
TEST_F(OutputEnableTest, BidirectionalPinUsesItsOwnGroupOrTheSource)
{
    output_pin(1, true);
    source(2, "top|oe");
    m_design.connect(2, 9, 0, 1, OE_IN, 0);
    EXPECT_EQ(cells(1), std::make_pair(std::string("top|oe"), std::string("-")));
    m_design.int_assignment("top|out~prf", 669, 3);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("Group 3")));
    m_design.int_assignment("top|out~prf", 669, -2);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("-")));
}

// The same netlist runs in three families. In 56 and 11 a cell with a constant output is not named
// as the source, while family 6, the control case, still names it.
TEST_F(OutputEnableTest, ConstantEnableOfALogicCellIsNoSourceInFamilies56And11)
{
    for (DEV_FAMILY_ENUM family : {56, 11, 6})
    {
        SCOPED_TRACE(family);
        restart();
        // This has to follow restart(), which runs SetUp and sets the fixture's default family
        // again.
        m_design.family(family, "Other", true);
        m_design.internal_family(family);
        output_pin(1, true);
        source(2, "top|oe");
        m_design.connect(2, 9, 0, 1, OE_IN, 0);
        // A mask of 0xFFFF has all 16 entries set, so the cell outputs 1 whatever its inputs are.
        // The fact is keyed by port 9, the port that drives the enable.
        m_design.fact(2, CDB_ATOM_NODE::lut_mask_fact_name(9, 0), 0xFFFF);
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        EXPECT_EQ(cells(1).first, family == 6 ? "top|oe" : "-");
    }
}

// The pin has no preferred output term, so there is no second name for the group lookup, and the
// lookup asserts instead of continuing with the pin name alone.
TEST_F(OutputEnableTest, OutputPinWithoutNamedPreferredTermIsAnInternalError)
{
    atom(1, {"pin", "output"});
    m_design.bit(1, 5);
    EXPECT_EQ(internal_error_text([&] { cells(1); }), "iname!=NULL");
}

TEST_F(OutputEnableTest, PinThatIsNotReportableKeepsBothTexts)
{
    output_pin(1, true);
    m_design.fact(1, "io_differential", 1);
    source(2, "top|oe");
    m_design.connect(2, 9, 0, 1, OE_IN, 0);
    EXPECT_EQ(cells(1), std::make_pair(std::string("-"), std::string("-")));
    // The differential fact is still set, so this one fact is what makes the pin reportable. The
    // source then appears, which shows that the earlier dashes were not due to a missing
    // connection.
    m_design.fact(1, CUT_ATOM_IO::pin_kind_fact_name(1), 1);
    EXPECT_EQ(cells(1), std::make_pair(std::string("top|oe"), std::string("-")));
}
