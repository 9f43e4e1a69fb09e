// The LVDS atom navigation and the free cell texts: the one-hop walks with
// their kind checks, the fractional-PLL source of an output counter, the
// clock-tree walk (through further tree atoms, missing terms and a chain
// that comes back on itself), the PLL name and data rate of each clock
// source, the pins read and driven, and the FIFO-mode text.
#include "clocking/rpt_lvds_navigation.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "tests/support/internal_error.h"

namespace
{
// Checks the LVDS walks and text functions against small netlists assembled in memory. Most tests
// run a table of cases: each case resets the host, builds a fresh design around atom 1 as the
// starting point, calls the function, and compares the atom, the text or the wording of the failed
// internal check. A walk starts at an input port, goes to the output term driving it, and on to
// the atom owning that term, so the port numbers given to connect decide what is reachable. The
// expected results keep two outcomes apart: a source that is simply absent gives a null pointer or
// "--", while a broken structure raises an internal error.
constexpr DB_OUTPUT_PORT_TYPE PLAIN_OUT = 1;
constexpr int PLAIN_TYPE = 1;

// Frequencies are held as BIG_TIME values in the MHz unit, and the rate text shows that number
// unchanged as Mbps: mhz(1250) is expected back as "1250.0 Mbps".
BIG_TIME mhz(int64_t value)
{
    return BIG_TIME(value, BIG_TIME::TU_MHZ);
}

// Holds one design for the tests that build it step by step. The table tests use a local
// DESIGN_BUILDER for each case instead, so that every case can use the same small atom ids again.
class LvdsNavigationTest : public testing::Test
{
  protected:
    // Adds an atom to the shared design. With an empty name the naming call is skipped altogether,
    // so the atom stays as the builder made it.
    CDB_ATOM_NODE *atom(uint32_t id, int type, std::initializer_list<const char *> kinds = {},
                        const std::string &name = std::string())
    {
        CDB_ATOM_NODE &node = m_design.atom(id, type, kinds);
        if (!name.empty())
            m_design.name(id, name);
        return &node;
    }
    CDB_ATOM_NODE *find(uint32_t id) { return &m_design.find_atom(id); }
    // Joins one output port to one input port, with the builder's remaining two position arguments
    // fixed at 0. A negative literal_index leaves the output term's index untouched; 0 is a real
    // index and is written.
    void connect(uint32_t from, DB_OUTPUT_PORT_TYPE oport, uint32_t to, DB_INPUT_PORT_TYPE iport,
                 int literal_index = -1)
    {
        m_design.connect(from, oport, 0, to, iport, 0);
        if (literal_index >= 0)
            m_design.output(from, oport).set_literal_index(literal_index);
    }
    void name_output(uint32_t id, DB_OUTPUT_PORT_TYPE port, const std::string &name)
    {
        m_design.output(id, port).set_instance_name(HDB_NAME_MGR::intern(name));
    }
    // Matches a whole recorded text, not a part of it, and looks at everything recorded so far. A
    // test that asks whether one call produced a text must therefore clear the records first.
    bool debug_said(const std::string &text)
    {
        const std::vector<std::string> texts = msg_get_debug_texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // GoogleTest creates a new fixture object for each test, so atoms added here do not carry over
    // from one test to the next.
    DESIGN_BUILDER m_design;
};

// ---- one-hop navigation ---------------------------------------------------

TEST_F(LvdsNavigationTest, OneHopWalksFollowTheirPortsAndCheckTheirAtom)
{
    // A common signature lets one loop drive all the walks, which differ only in the accepted atom
    // type, the two ports and the check they fail with.
    typedef std::function<CDB_ATOM_NODE *(const CDB_ATOM_NODE *)> WALK;
    const struct
    {
        const char *what;
        WALK walk;
        int type;
        const char *kind; // nullptr: the type alone makes the atom accepted
        DB_INPUT_PORT_TYPE iport;
        DB_OUTPUT_PORT_TYPE oport;
        // This is the source text of the failed condition, so it must match the check in the walk
        // character for character, including its parentheses and spacing. Rewording a condition
        // there breaks the test even if its meaning is the same.
        const char *wrong_kind_error;
    } cases[] = {
        {"PLL LVDS output to counter", get_pll_lvds_output_counter, 559, nullptr, 3309, 4424,
         "(atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_LVDS_OUTPUT_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_LVDS_OUTPUT_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_TESSARYV_PLL_LVDS_OUTPUT_ENUM)"},
        {"IO SERDES DPA to IOPLL", get_io_serdes_dpa_iopll, 900, "io_serdes_dpa", 8692, 4347,
         "atom->is_io_serdes_dpa()"},
        {"receiver to DPA output", get_dpa_output_atom, 223, nullptr, 227, 7898,
         "(atom->get_atom_type() == CDB_ATOM_CORVANEV_LVDS_RX_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_PHOLANV_SERDES_DPA_ENUM)"},
        {"SERDES DPA receiver to DPA output", get_dpa_output_atom, 385, "serdes_dpa", 3376, 7898,
         "(atom->get_atom_type() == CDB_ATOM_CORVANEV_LVDS_RX_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_PHOLANV_SERDES_DPA_ENUM)"},
        {"DPA output to fractional PLL", get_pll_dpa_output_fractional_pll, 557, nullptr, 6970,
         4347,
         "(atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_DPA_OUTPUT_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_DPA_OUTPUT_ENUM)"},
        {"fractional PLL to reference-clock select", get_fractional_pll_refclk_select, 613, nullptr,
         3259, 4510,
         "atom->get_atom_type() == CDB_ATOM_CORVANEV_FRACTIONAL_PLL_ENUM || "
         "atom->get_atom_type() == CDB_ATOM_PHOLANV_FRACTIONAL_PLL_ENUM || "
         "atom->get_atom_type() == CDB_ATOM_TESSARYV_FRACTIONAL_PLL_ENUM"},
        {"output counter to fractional PLL", get_output_counter_fractional_pll, 777, nullptr, 6983,
         4347,
         "(atom->get_atom_type() == CDB_ATOM_CORVANEV_PLL_OUTPUT_COUNTER_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_PHOLANV_PLL_OUTPUT_COUNTER_ENUM) || "
         "(atom->get_atom_type() == CDB_ATOM_TESSARYV_PLL_OUTPUT_COUNTER_ENUM)"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        DESIGN_BUILDER design;
        // The kind is attached only where the row names one. Rows with a null kind prove that the
        // type number alone gets the atom past the check.
        CDB_ATOM_NODE &from = c.kind ? design.atom(1, c.type, {c.kind}) : design.atom(1, c.type);
        CDB_ATOM_NODE &found = design.atom(2, PLAIN_TYPE);
        CDB_ATOM_NODE &other = design.atom(3, PLAIN_TYPE);
        CDB_ATOM_NODE &wrong = design.atom(4, PLAIN_TYPE);
        // The next three expectations take the same atom through growing states: no term, a term
        // without a driver, and a term driven from the wrong port. Each builds on the one before,
        // so their order cannot be changed.
        EXPECT_EQ(c.walk(&from), nullptr) << "no input term";
        design.input(1, c.iport);
        EXPECT_EQ(c.walk(&from), nullptr) << "input term not driven";
        // For the first row this drives input 3309 from output 4425 instead of 4424. The walk must
        // return null even though an atom sits at the other end, which shows that it compares the
        // driving port too.
        design.connect(3, c.oport + 1, 0, 1, c.iport, 0);
        EXPECT_EQ(c.walk(&from), nullptr) << "driven through another output port";
        // Atom 1 already has its input driven by atom 3, so the successful walk starts from a
        // second atom of the same type and kind.
        design.atom(5, c.type,
                    c.kind ? std::initializer_list<const char *>{c.kind}
                           : std::initializer_list<const char *>{});
        design.connect(2, c.oport, 0, 5, c.iport, 0);
        // Compares addresses, using a reference taken before atom 5 was added. This relies on the
        // builder keeping existing atoms in place while the design grows.
        EXPECT_EQ(c.walk(&design.find_atom(5)), &found);
        // Atom 4 has the plain type and no kind, so it fails the kind check. The null call below
        // expects a different text, because the pointer has to be tested before the type can be
        // read through it.
        EXPECT_EQ(internal_error_text([&] { c.walk(&wrong); }), c.wrong_kind_error);
        EXPECT_EQ(internal_error_text([&] { c.walk(nullptr); }), "atom != NULL");
        (void)other;
    }
}

TEST_F(LvdsNavigationTest, CounterSourceAttributeChoosesTheFractionalPllInput)
{
    // Both inputs are driven in every row, by atom 10 on 6983 and atom 11 on 6984. The id that
    // comes back therefore tells which input was read, and source 2 finds nothing although both
    // drivers exist.
    const struct
    {
        const char *what;
        int source; // -1: no attribute
        uint32_t expected;
    } cases[] = {
        {"source 0 reads input 6983", 0, 10},
        {"source 1 reads input 6984", 1, 11},
        {"any other source finds none", 2, 0},
        {"no attribute keeps the holder's 0", -1, 10},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        DESIGN_BUILDER design;
        design.atom(1, 619);
        design.atom(10, 738);
        design.atom(11, 506);
        design.connect(10, 4347, 0, 1, 6983, 0);
        design.connect(11, 4347, 0, 1, 6984, 0);
        // Source -1 leaves the attribute off the counter, which is not the same as setting it to
        // 0, though both are expected to end at atom 10.
        if (c.source >= 0)
            design.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_PLL_C_CNT_FPLL_SRC, c.source);
        CDB_ATOM_NODE *found = get_output_counter_fractional_pll(&design.find_atom(1));
        // Id 0 stands for a null result; it cannot be confused with a hit, since the two possible
        // sources have ids 10 and 11.
        EXPECT_EQ(found ? found->get_id() : 0u, c.expected);
    }
}

// ---- clock tree --------------------------------------------------------------

TEST_F(LvdsNavigationTest, ClockTreeWalkReachesTheIopllOutputOrNone)
{
    constexpr int TREE = CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM;
    // Each design function only adds to atom 1, the tree atom the loop creates beforehand. The
    // walk repeats the step through port 8706 while it meets tree atoms, and gives an output term
    // only if it ends at an IOPLL.
    const struct
    {
        const char *what;
        std::function<void(DESIGN_BUILDER &)> design;
        bool found;
    } cases[] = {
        {"through two further tree atoms",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, TREE);
             d.atom(3, TREE);
             d.atom(9, 700, {"iopll"});
             // Going upstream the walk passes 1, 2 and 3 and stops at atom 9. The result is the
             // output term of port 9471 on atom 9, not one of the tree atoms' own outputs on port
             // 1.
             d.connect(2, 1, 0, 1, 8706, 0);
             d.connect(3, 1, 0, 2, 8706, 0);
             d.connect(9, 9471, 0, 3, 8706, 0);
         },
         true},
        {"no term of port 8706", [](DESIGN_BUILDER &) {}, false},
        {"term of port 8706 not driven", [](DESIGN_BUILDER &d) { d.input(1, 8706); }, false},
        {"fed by an atom that is no IOPLL",
         [](DESIGN_BUILDER &d)
         {
             // The driver uses the same port 9471 as the successful case but has the kind "pll",
             // so the result depends on the kind of the atom and not on the port number.
             d.atom(9, 700, {"pll"});
             d.connect(9, 9471, 0, 1, 8706, 0);
         },
         false},
        {"a chain that comes back to a tree atom already passed",
         [](DESIGN_BUILDER &d)
         {
             // The walk runs 1, 2, 3 and then 2 again. The starting atom is not part of the loop,
             // so comparing each atom with the start alone would never end the walk; every atom
             // passed has to be remembered or the steps bounded.
             d.atom(2, TREE);
             d.atom(3, TREE);
             d.connect(2, 1, 0, 1, 8706, 0);
             d.connect(3, 1, 0, 2, 8706, 0);
             d.connect(2, 1, 0, 3, 8706, 0);
         },
         false},
        {"a tree atom that feeds itself", [](DESIGN_BUILDER &d) { d.connect(1, 1, 0, 1, 8706, 0); },
         false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        DESIGN_BUILDER design;
        design.atom(1, TREE);
        c.design(design);
        CDB_ATOM_OTERM *oterm = get_lvds_clock_tree_iopll_output(&design.find_atom(1));
        if (c.found)
        {
            ASSERT_NE(oterm, nullptr);
            // The term is checked by owner and by port, because the data rate is later chosen from
            // the port and index of this very term.
            EXPECT_EQ(oterm->get_my_node()->get_id(), 9u);
            EXPECT_EQ(oterm->get_port_type(), 9471);
        }
        else
            EXPECT_EQ(oterm, nullptr);
    }
    // The kind and null checks need only a bare atom, so they run once on a new design outside the
    // table.
    host_reset();
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &other = design.atom(1, 707);
    EXPECT_EQ(internal_error_text([&] { get_lvds_clock_tree_iopll_output(&other); }),
              "atom->get_atom_type() == CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM");
    EXPECT_EQ(internal_error_text([&] { get_lvds_clock_tree_iopll_output(nullptr); }),
              "atom != NULL");
}

// ---- PLL name and data rate ---------------------------------------------------

// One receiver (atom 1, type 41, clock input 33) and the clock structure behind it.
struct CLOCK_CASE
{
    const char *what;
    std::function<void(DESIGN_BUILDER &)> design;
    const char *pll;  // nullptr: the internal error below
    const char *rate; // nullptr: the internal error below
    // One text serves both functions. Where only one of pll and rate is null, the other function
    // must still give its text on the same design; where both are null, both must fail with this
    // condition.
    const char *error;
};

// Builds each case around atom 1 and asks for the name and the rate in turn. The receiver's type
// and kinds are fixed for the whole table, since they decide which clock input is read and whether
// DPA clocking can apply.
void run_clock_cases(const std::vector<CLOCK_CASE> &cases, int receiver_type,
                     std::initializer_list<const char *> receiver_kinds, bool alternate)
{
    for (const CLOCK_CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        DESIGN_BUILDER design;
        design.atom(1, receiver_type, receiver_kinds);
        c.design(design);
        const CDB_ATOM_NODE *receiver = &design.find_atom(1);
        if (c.pll)
            EXPECT_EQ(get_lvds_pll_name(receiver, alternate), c.pll);
        else
            EXPECT_EQ(internal_error_text([&] { get_lvds_pll_name(receiver, alternate); }),
                      c.error);
        if (c.rate)
            EXPECT_EQ(get_lvds_data_rate_text(receiver, alternate), c.rate);
        else
            EXPECT_EQ(internal_error_text([&] { get_lvds_data_rate_text(receiver, alternate); }),
                      c.error);
    }
}

// A PLL LVDS output (2) driven by counter 3 whose source is fractional PLL 4.
void lvds_output_chain(DESIGN_BUILDER &d, int counter_source, int counter_frequency_mhz)
{
    // The name comes from the end of the chain, atom 4, while the rate comes from the counter,
    // atom 3. That is why a counter source of 2 loses the name but keeps the rate.
    d.atom(2, 776);
    d.atom(3, 777);
    d.atom(4, 738);
    d.name(4, "top|fpll");
    d.connect(2, 1, 0, 1, 33, 0);
    d.connect(3, 4424, 0, 2, 3309, 0);
    // Only input 6983 is driven, so the fractional PLL is found just when the counter source is 0.
    d.connect(4, 4347, 0, 3, 6983, 0);
    d.attribute(3, HOST_ATTR_ENUM, CGA_ENUM_PLL_C_CNT_FPLL_SRC, counter_source);
    // A frequency of 0 means that the attribute is not set at all, and the expected rate is then
    // "--" and not "0 Mbps".
    if (counter_frequency_mhz)
        d.time_attribute(3, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz(counter_frequency_mhz));
}

// IOPLL 9 feeding the receiver's clock through tree atoms 2 and 3.
void clock_tree_chain(DESIGN_BUILDER &d, DB_OUTPUT_PORT_TYPE port, int index)
{
    d.atom(2, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
    d.atom(3, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
    d.atom(9, 700, {"iopll"});
    d.name(9, "top|iopll");
    d.connect(2, 1, 0, 1, 33, 0);
    d.connect(3, 1, 0, 2, 8706, 0);
    d.connect(9, port, 0, 3, 8706, 0);
    // The port and this index together select the frequency attribute. Port 9471 accepts indexes 0
    // and 1, port 4538 accepts up to 8, and anything beyond is an internal error for the rate
    // only; the name does not depend on them.
    d.output(9, port).set_literal_index(index);
    // Each attribute gets its own value, so the rate reveals which one was read: 26 holds 100 MHz,
    // 27 holds 200, 28 holds 300, and so on up to 112 with 900. Port 9471 with index 1 must give
    // "300.0 Mbps", hence attribute 28.
    const int attributes[] = {26, 27, 28, 29, 104, 106, 108, 110, 112};
    for (int k = 0; k < 9; ++k)
        d.time_attribute(9, attributes[k], mhz(100 * (k + 1)));
}

TEST_F(LvdsNavigationTest, PllNameAndDataRateOfEachClockSource)
{
    const std::vector<CLOCK_CASE> cases = {
        {"PLL of a real-output-clock type: the output's period",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 262, {"pll"});
             d.name(2, "top|pll");
             d.connect(2, 5, 0, 1, 33, 0);
             d.output(2, 5).set_literal_index(3);
             // The period is stored under output port and literal index, here 5 and 3. The rate is
             // 1,000,000 divided by the period: 1600 gives 625.0, while the VCO period of 800
             // would give 1250.0, so the text shows which of the two was used.
             d.pll(2).output_clock_periods[{5, 3}] = 1600;
             d.pll(2).numbers[CUT_PLL_NUMBER_nominal_vco_period] = 800;
         },
         "top|pll", "625.0 Mbps", nullptr},
        {"PLL of another type: the nominal VCO period",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 300, {"pll"});
             d.name(2, "top|pll");
             d.connect(2, 5, 0, 1, 33, 0);
             // Both periods are present again, but for type 300 the nominal VCO period must win:
             // 1,000,000 / 800 = 1250.0.
             d.pll(2).output_clock_periods[{5, -1}] = 1600;
             d.pll(2).numbers[CUT_PLL_NUMBER_nominal_vco_period] = 800;
         },
         "top|pll", "1250.0 Mbps", nullptr},
        {"PLL with a zero period",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 184, {"pll"});
             d.name(2, "top|pll");
             d.connect(2, 5, 0, 1, 33, 0);
             d.output(2, 5).set_literal_index(0);
             // A zero period must not reach the division. The text is then "0 Mbps" without a
             // decimal place, unlike the computed rates, and the PLL is still named.
             d.pll(2).output_clock_periods[{5, 0}] = 0;
         },
         "top|pll", "0 Mbps", nullptr},
        {"PLL the design gives no period: a period of 0",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 300, {"pll"});
             d.name(2, "top|pll");
             d.connect(2, 5, 0, 1, 33, 0);
         },
         "top|pll", "0 Mbps", nullptr},
        {"PLL LVDS output: the fractional PLL and the counter's frequency",
         [](DESIGN_BUILDER &d) { lvds_output_chain(d, 0, 1250); }, "top|fpll", "1250.0 Mbps",
         nullptr},
        {"PLL LVDS output whose counter has no frequency",
         [](DESIGN_BUILDER &d) { lvds_output_chain(d, 0, 0); }, "top|fpll", "--", nullptr},
        {"counter source neither 0 nor 1: no fractional PLL for the name",
         [](DESIGN_BUILDER &d) { lvds_output_chain(d, 2, 1250); }, nullptr, "1250.0 Mbps",
         "source_atom != NULL"},
        {"clock tree from IOPLL port 9471 index 1 reads attribute 28",
         [](DESIGN_BUILDER &d) { clock_tree_chain(d, 9471, 1); }, "top|iopll", "300.0 Mbps",
         nullptr},
        {"clock tree from IOPLL port 9471 index 0 reads attribute 26",
         [](DESIGN_BUILDER &d) { clock_tree_chain(d, 9471, 0); }, "top|iopll", "100.0 Mbps",
         nullptr},
        {"clock tree from IOPLL port 4538 index 8 reads attribute 112",
         [](DESIGN_BUILDER &d) { clock_tree_chain(d, 4538, 8); }, "top|iopll", "900.0 Mbps",
         nullptr},
        {"clock tree from IOPLL port 4538 index 9",
         [](DESIGN_BUILDER &d) { clock_tree_chain(d, 4538, 9); }, "top|iopll", nullptr,
         "index <= 8"},
        {"clock tree from IOPLL port 9471 index 2",
         [](DESIGN_BUILDER &d) { clock_tree_chain(d, 9471, 2); }, "top|iopll", nullptr,
         "index <= 1"},
        {"clock tree from another IOPLL port",
         [](DESIGN_BUILDER &d) { clock_tree_chain(d, 4347, 0); }, "top|iopll", nullptr,
         "Unexpected IOPLL port type"},
        {"clock tree whose tree atom lacks its 8706 term",
         [](DESIGN_BUILDER &d)
         {
             // Atom 2 is a tree atom with nothing behind it. Not finding an IOPLL is an ordinary
             // result here, so both texts are "--" and no check fails.
             d.atom(2, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
             d.connect(2, 1, 0, 1, 33, 0);
         },
         "--", "--", nullptr},
        {"clock tree that comes back on itself",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
             d.atom(3, CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM);
             d.connect(2, 1, 0, 1, 33, 0);
             d.connect(3, 1, 0, 2, 8706, 0);
             // The loop closes through output port 2 of atom 2, while port 1 feeds the receiver. A
             // guard against loops has to recognise the atom, because the output term is a
             // different one the second time.
             d.connect(2, 2, 0, 3, 8706, 0);
         },
         "--", "--", nullptr},
        {"clocked by a plain atom",
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, PLAIN_TYPE);
             d.connect(2, 1, 0, 1, 33, 0);
         },
         "--", "--", nullptr},
        {"no clock source and no DPA clocking", [](DESIGN_BUILDER &) {}, "--", "--", nullptr},
        {"no clock source, DPA clocking of another kind",
         [](DESIGN_BUILDER &d) { d.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_LVDS_DPA_CLOCKING, 1); },
         "--", "--", nullptr},
    };
    // Type 41 without kinds reads its clock from port 33, the port all the designs above connect
    // to.
    run_clock_cases(cases, 41, {}, false);

    // A PLL LVDS output without a counter fails both texts, each with its own condition.
    host_reset();
    // This stands outside the table because a CLOCK_CASE holds a single error text, and here the
    // two functions fail at different points: the name at the missing PLL, the rate already at the
    // missing counter.
    DESIGN_BUILDER design;
    design.atom(1, 41);
    design.atom(2, 618);
    design.connect(2, 1, 0, 1, 33, 0);
    EXPECT_EQ(internal_error_text([&] { get_lvds_pll_name(&design.find_atom(1), false); }),
              "source_atom != NULL");
    EXPECT_EQ(internal_error_text([&] { get_lvds_data_rate_text(&design.find_atom(1), false); }),
              "counter_atom != NULL");
}

TEST_F(LvdsNavigationTest, DpaClockedReceiversReachTheirPllWithoutAClockSource)
{
    // Type 223 receivers: DPA output 2 (port 227 -> 7898) fed by fractional PLL 3.
    const std::vector<CLOCK_CASE> receivers = {
        {"DPA output with a fractional PLL",
         [](DESIGN_BUILDER &d)
         {
             // With no driver on the clock input, this attribute is what sends the lookup along
             // the DPA path: from receiver port 227 to atom 2, then from its port 6970 to atom 3.
             d.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_LVDS_DPA_CLOCKING, 1);
             d.atom(2, 774);
             d.atom(3, 506);
             d.name(3, "top|fpll");
             d.connect(2, 7898, 0, 1, 227, 0);
             d.connect(3, 4347, 0, 2, 6970, 0);
             // The frequency is set on the DPA output and not on the fractional PLL, so the rate
             // needs only the first hop and the name needs both.
             d.time_attribute(2, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz(800));
         },
         "top|fpll", "800.0 Mbps", nullptr},
        {"DPA output without a fractional PLL",
         [](DESIGN_BUILDER &d)
         {
             // Without atom 3 the second hop finds nothing. The name then fails its check, while
             // the rate is still read from atom 2.
             d.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_LVDS_DPA_CLOCKING, 1);
             d.atom(2, 774);
             d.connect(2, 7898, 0, 1, 227, 0);
             d.time_attribute(2, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, mhz(800));
         },
         nullptr, "800.0 Mbps", "source_atom != NULL"},
        {"DPA clocking off", [](DESIGN_BUILDER &) {}, "--", "--", nullptr},
    };
    run_clock_cases(receivers, 223, {}, false);

    // With DPA clocking on but no DPA output at all, even the first hop fails, and the rate
    // reports a check of its own.
    host_reset();
    {
        DESIGN_BUILDER design;
        design.atom(1, 223);
        design.attribute(1, HOST_ATTR_BOOL, CGA_BOOL_LVDS_DPA_CLOCKING, 1);
        EXPECT_EQ(
            internal_error_text([&] { get_lvds_data_rate_text(&design.find_atom(1), false); }),
            "dpa_output_atom != NULL");
    }

    // IO SERDES DPA atoms: mode 3 is DPA clocking through the IOPLL on port 8692.
    auto io_serdes_dpa = [](int mode)
    {
        // The mode is captured by value because the returned function runs later, inside
        // run_clock_cases, when the call that received the mode has already ended.
        return [mode](DESIGN_BUILDER &d)
        {
            d.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, mode);
            // Creates the clock input term without a driver. It must count as having no clock
            // source, just like a missing term, so that the DPA path is tried.
            d.input(1, 8695);
            d.atom(9, 700, {"iopll"});
            d.name(9, "top|iopll");
            d.connect(9, 4347, 0, 1, 8692, 0);
            // On this path the rate is the VCO frequency of the IOPLL itself, 1600 MHz giving
            // "1600.0 Mbps", not one of its output frequencies.
            d.time_attribute(9, CGA_TIME_VCO_FREQUENCY, mhz(1600));
        };
    };
    // A missing IOPLL in mode 3 gives "--", in contrast to the fractional PLL path, where a
    // missing PLL is an internal error. A missing mode attribute fails both texts, because the
    // mode is read inside a check.
    const std::vector<CLOCK_CASE> io_serdes = {
        {"mode 3 with an unconnected clock input", io_serdes_dpa(3), "top|iopll", "1600.0 Mbps",
         nullptr},
        {"mode 4", io_serdes_dpa(4), "--", "--", nullptr},
        {"mode 3 without an IOPLL",
         [](DESIGN_BUILDER &d) { d.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, 3); },
         "--", "--", nullptr},
        {"no mode attribute", [](DESIGN_BUILDER &) {}, nullptr, nullptr,
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_IO_SERDES_DPA_MODE, &mode)"},
    };
    run_clock_cases(io_serdes, 950, {"io_serdes_dpa"}, true);
}

TEST_F(LvdsNavigationTest, ClockInputPortFollowsTheAtomKind)
{
    // Only the port named in the row is driven, so the PLL name can come back only if that port
    // was read. The alternate flag matters for the SERDES DPA kind alone, switching 3366 to 3367;
    // the IO SERDES and plain rows set it and keep their usual port.
    const struct
    {
        const char *what;
        std::initializer_list<const char *> kinds;
        bool alternate;
        DB_INPUT_PORT_TYPE port;
    } cases[] = {
        {"IO SERDES DPA", {"io_serdes_dpa"}, false, 8695},
        {"SERDES DPA", {"serdes_dpa"}, false, 3366},
        {"SERDES DPA, alternate clock port", {"serdes_dpa"}, true, 3367},
        {"IO SERDES", {"io_serdes"}, true, 6889},
        {"other", {}, true, 33},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        DESIGN_BUILDER design;
        design.atom(1, 500, c.kinds);
        // An IO SERDES DPA atom without a mode can end in an internal error. Mode 0 avoids that,
        // and since it is not 3 it does not select DPA clocking.
        design.attribute(1, HOST_ATTR_ENUM, CGA_ENUM_IO_SERDES_DPA_MODE, 0);
        design.atom(2, 300, {"pll"});
        design.name(2, "top|pll");
        design.connect(2, 5, 0, 1, c.port, 0);
        EXPECT_EQ(get_lvds_pll_name(&design.find_atom(1), c.alternate), "top|pll");
    }
}

// ---- pins and FIFO mode ---------------------------------------------------------

TEST_F(LvdsNavigationTest, TransmitterPinIsTheLastPinInFanoutOrder)
{
    // The atom has no output term yet, which is an internal error. Once the term exists but drives
    // nothing, the result becomes "--".
    atom(1, 42);
    EXPECT_EQ(internal_error_text([&] { get_lvds_tx_pin_name(find(1)); }), "oterm");
    m_design.output(1, 3);
    EXPECT_EQ(get_lvds_tx_pin_name(find(1)), "--");
    atom(2, 2, {"pin"}, "tx_a");
    atom(3, PLAIN_TYPE, {}, "not_a_pin");
    atom(4, 5, {"io_obuf"}, "obuf");
    atom(5, 2, {"pin"}, "tx_b");
    // Makes atom 5 the pad of the output buffer. The buffer is replaced by its pad before the pin
    // test, so its own name "obuf" never appears.
    m_design.fact(4, "io_pad", 5);
    // The fanout is visited in the order of these connections: atom 2 gives "tx_a", atom 3 is no
    // pin and is passed over, and atom 4 leads to pad 5 and gives "tx_b", which overwrites the
    // earlier name.
    connect(1, 3, 2, 1);
    connect(1, 3, 3, 1);
    connect(1, 3, 4, 1);
    EXPECT_EQ(get_lvds_tx_pin_name(find(1)), "tx_b");
    atom(6, PLAIN_TYPE);
    connect(1, 3, 6, 1);
    EXPECT_EQ(get_lvds_tx_pin_name(find(1)), "tx_b") << "a later non-pin leaves the text";

    // Output ports by kind.
    atom(10, 500, {"io_serdes"});
    // The atom kind selects the data output: 7845 for IO SERDES, 4604 for SERDES DPA, and 3 for
    // the plain transmitter above.
    atom(11, 2, {"pin"}, "serdes_pin");
    connect(10, 7845, 11, 1);
    EXPECT_EQ(get_lvds_tx_pin_name(find(10)), "serdes_pin");
    atom(12, 500, {"serdes_dpa"});
    atom(13, 2, {"pin"}, "dpa_pin");
    connect(12, 4604, 13, 1);
    EXPECT_EQ(get_lvds_tx_pin_name(find(12)), "dpa_pin");

    atom(20, 42);
    // This buffer has no pad recorded, so replacing it yields null and the check on the replaced
    // node fails, where an ordinary non-pin would just be skipped.
    atom(21, 5, {"io_obuf"});
    connect(20, 3, 21, 1);
    EXPECT_EQ(internal_error_text([&] { get_lvds_tx_pin_name(find(20)); }), "fanout_node");
}

TEST_F(LvdsNavigationTest, ReceiverPinIsThePinBehindItsDataInput)
{
    // The rows separate harmless gaps from broken ones. A missing term, a tied term or a driver
    // that is no pin gives "--", but a term that is neither tied nor driven fails a check, so the
    // tie has to be examined before the driver is fetched.
    const struct
    {
        const char *what;
        std::initializer_list<const char *> kinds;
        DB_INPUT_PORT_TYPE port;
        std::function<void(DESIGN_BUILDER &)> design;
        const char *pin; // nullptr: the error
        const char *error;
    } cases[] = {
        {"pin on port 19",
         {},
         19,
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 2, {"pin"});
             d.name(2, "rx_p");
             d.connect(2, 1, 0, 1, 19, 0);
         },
         "rx_p",
         nullptr},
        {"input buffer replaced by its pad",
         {"io_serdes"},
         6881,
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 6, {"io_ibuf"});
             d.atom(3, 2, {"pin"});
             d.name(3, "rx_pad");
             // The lookup goes from the input term to buffer 2 and then to its pad, atom 3, whose
             // name is reported. Without this fact the last row ends in an internal error.
             d.fact(2, "io_pad", 3);
             d.connect(2, 1, 0, 1, 6881, 0);
         },
         "rx_pad",
         nullptr},
        {"SERDES DPA reads port 3375",
         {"serdes_dpa"},
         3375,
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 2, {"pin"});
             d.name(2, "rx_dpa");
             d.connect(2, 1, 0, 1, 3375, 0);
         },
         "rx_dpa",
         nullptr},
        {"fed by no pin",
         {},
         19,
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, PLAIN_TYPE);
             d.connect(2, 1, 0, 1, 19, 0);
         },
         "--",
         nullptr},
        {"no input term", {}, 19, [](DESIGN_BUILDER &) {}, "--", nullptr},
        {"tied input",
         {},
         19,
         [](DESIGN_BUILDER &d) { d.input(1, 19).set_tie(CDB_ATOM_ITERM::TIE_GND); },
         "--",
         nullptr},
        {"input term not driven",
         {},
         19,
         [](DESIGN_BUILDER &d) { d.input(1, 19); },
         nullptr,
         "oterm"},
        {"buffer without a pad",
         {},
         19,
         [](DESIGN_BUILDER &d)
         {
             d.atom(2, 6, {"io_ibuf"});
             d.connect(2, 1, 0, 1, 19, 0);
         },
         nullptr,
         "source_atom"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        host_reset();
        DESIGN_BUILDER design;
        design.atom(1, 41, c.kinds);
        c.design(design);
        if (c.pin)
            EXPECT_EQ(get_lvds_rx_pin_name(&design.find_atom(1)), c.pin);
        else
            EXPECT_EQ(internal_error_text([&] { get_lvds_rx_pin_name(&design.find_atom(1)); }),
                      c.error);
    }
    // The expected text is just "atom", because this function tests the pointer directly; the
    // navigation functions compare it with NULL and so report "atom != NULL".
    EXPECT_EQ(internal_error_text([&] { get_lvds_rx_pin_name(nullptr); }), "atom");
}

TEST_F(LvdsNavigationTest, FifoModeTextOnlyForInternalFamily11)
{
    // Atoms 1 and 2 differ only in the last flag, so that flag alone decides between "Enable" and
    // "Bypass".
    atom(1, CDB_ATOM_MSK_LVDS_RX_ENUM);
    m_design.msk_lvds(1, 10, true, true);
    atom(2, CDB_ATOM_MSK_LVDS_RX_ENUM);
    m_design.msk_lvds(2, 10, true, false);
    atom(3, 41);
    msg_clear_debug_records();
    EXPECT_EQ(get_lvds_fifo_mode_text(find(1), 11), "Enable");
    EXPECT_EQ(get_lvds_fifo_mode_text(find(2), 11), "Bypass");
    // This must be asked before the next call, which records exactly this text for an atom of
    // another type while still returning "Bypass".
    EXPECT_FALSE(debug_said("Unknown type for LVDS"));
    EXPECT_EQ(get_lvds_fifo_mode_text(find(3), 11), "Bypass");
    EXPECT_TRUE(debug_said("Unknown type for LVDS"));
    // Clears the records again so that the message expected below can only come from the call with
    // family 8. The atom is the one that gave "Enable" for family 11, so only the family number
    // makes the difference.
    msg_clear_debug_records();
    EXPECT_EQ(get_lvds_fifo_mode_text(find(1), 8), "");
    EXPECT_TRUE(debug_said("This report doesn't support LVDS display for this device yet."));
}

} // namespace
