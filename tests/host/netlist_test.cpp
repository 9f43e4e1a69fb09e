// Atom netlist: atoms and terms in build order, fan-out lists and their walk,
// kind predicates, bits, attributes by kind, and instance names.
#include "host/cdb.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/hdb.h"

namespace
{

// Builds small atom netlists and checks them from both ends: what the builder or the netlist was
// told, and what the atoms, terms and utility queries then answer. Atoms own a place in the build
// order and are looked up by id; their terms are made on first request and linked from one output
// to many inputs. Fan-out is read both with iterators and by following each input to the next, and
// the two views must agree after links change. Facts, kinds, bits, flags, attributes and instance
// names hang on the same atoms, and their tests mostly contrast a stored value with the answer for
// an absent one. The type numbers and port numbers below are plain test inputs.
constexpr int LCELL = 5;
// An atom's type number and its kind names are independent: passing PIN does not by itself make
// is_pin() true, so tests that need the predicate also give the kind "pin".
constexpr int PIN = 11;
constexpr int CLKBUF = 12;
constexpr DB_OUTPUT_PORT_TYPE OUT_COMBOUT = 3;
constexpr DB_OUTPUT_PORT_TYPE OUT_REGOUT = 4;
constexpr DB_INPUT_PORT_TYPE IN_DATAA = 1;
constexpr DB_INPUT_PORT_TYPE IN_DATAB = 2;
constexpr DB_INPUT_PORT_TYPE IN_CLK = 7;

// The ids are returned in list order and not sorted, so comparing them checks the order as well as
// the contents.
std::vector<uint32_t> node_ids(const CDB_ATOM_NETLIST &netlist)
{
    std::vector<uint32_t> ids;
    for (auto it = netlist.begin_node_list(); it != netlist.end_node_list(); ++it)
        ids.push_back((*it)->get_id());
    return ids;
}

// The fan-out of an output term, read with the iterators.
std::vector<uint32_t> fanout_ids(const CDB_ATOM_OTERM &oterm)
{
    // There is one entry per connected input, not per atom: an atom driven on two inputs appears
    // twice.
    std::vector<uint32_t> ids;
    for (auto it = oterm.begin_iterm_fanout(); it != oterm.end_iterm_fanout(); ++it)
        ids.push_back((*it)->get_my_node()->get_id());
    return ids;
}

// The same fan-out walked from the first term with get_next_fanout.
std::vector<uint32_t> walked_fanout_ids(const CDB_ATOM_OTERM &oterm)
{
    std::vector<uint32_t> ids;
    // The walk relies on the last input answering null, so a broken link shows up as a short list
    // or a walk that never ends.
    for (const CDB_ATOM_ITERM *iterm = oterm.get_first_fanout(); iterm;
         iterm = iterm->get_next_fanout())
        ids.push_back(iterm->get_my_node()->get_id());
    return ids;
}

} // namespace

// ---- atoms and terms ------------------------------------------------------------

TEST(Netlist, NodeListKeepsBuildOrderAndFindAtomUsesTheId)
{
    DESIGN_BUILDER design;
    EXPECT_TRUE(design.netlist().empty());
    // The ids are deliberately out of numeric order, so the expected list 30, 10, 20 can come only
    // from the build order.
    design.atom(30, LCELL);
    design.atom(10, PIN, {"pin", "input"});
    design.atom(20, CLKBUF, {"clkbuf"});

    EXPECT_FALSE(design.netlist().empty());
    EXPECT_EQ(design.netlist().size(), 3u);
    EXPECT_EQ(node_ids(design.netlist()), (std::vector<uint32_t>{30, 10, 20}));
    ASSERT_NE(design.netlist().find_atom(10), nullptr);
    EXPECT_EQ(design.netlist().find_atom(10)->get_atom_type(), PIN);
    EXPECT_EQ(design.netlist().find_atom(11), nullptr);
    // The unplaced marker is the all-ones number. As an id it is simply not found here, because no
    // atom was given it.
    EXPECT_EQ(design.netlist().find_atom(CDB_UNPLACED_LOCATION), nullptr);
}

TEST(Netlist, ADuplicateIdIsRejectedAndChangesNothing)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &first = design.atom(1, LCELL);
    // The two layers report a duplicate differently: the netlist returns null, while the builder
    // throws. In both cases the size stays 1 and the first atom keeps its type.
    EXPECT_EQ(design.netlist().add_atom(1, PIN), nullptr);
    EXPECT_THROW(design.atom(1, PIN), DESIGN_BUILDER_ERROR);
    EXPECT_EQ(design.netlist().size(), 1u);
    EXPECT_EQ(design.netlist().find_atom(1), &first);
    EXPECT_EQ(first.get_atom_type(), LCELL);

    // Id 0 and the all-ones id are ids like any other.
    EXPECT_NE(design.netlist().add_atom(0, LCELL), nullptr);
    EXPECT_NE(design.netlist().add_atom(0xFFFFFFFFu, LCELL), nullptr);
    EXPECT_EQ(node_ids(design.netlist()), (std::vector<uint32_t>{1, 0, 0xFFFFFFFFu}));
}

TEST(Netlist, AFreshAtomIsUnplacedWithNoTerms)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &atom = design.atom(1, LCELL);
    // The location is unsigned, so the marker for "not placed" reads as -1 only after the cast to
    // a signed 32-bit number.
    EXPECT_EQ(atom.get_location_index(), CDB_UNPLACED_LOCATION);
    EXPECT_EQ(static_cast<int32_t>(atom.get_location_index()), -1);
    EXPECT_EQ(atom.get_instance_name(), nullptr);
    EXPECT_EQ(atom.get_string_hpath(), "");
    EXPECT_EQ(atom.get_prf_oterm(), nullptr);
    EXPECT_EQ(atom.begin_iterm(), atom.end_iterm());
    EXPECT_EQ(atom.begin_oterm(), atom.end_oterm());
    EXPECT_EQ(atom.get_number_of_fanout_nodes(), 0);
    EXPECT_FALSE(atom.has_registered_oterm());

    // Placing by id changes the atom that the reference already points to; no second lookup is
    // needed.
    design.place(1, 0x1234);
    EXPECT_EQ(atom.get_location_index(), 0x1234u);
}

// Facts read by name, and the two facts the fan-out walks ask about through
// CUT_LCELL_UTIL and CUT_CLKBUF_UTIL: the last value set is the one read, by
// every way of asking, and other names leave them alone.
TEST(Netlist, FactsAreReadByNameAndTheWalkFactsFollowTheLastValueSet)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &atom = design.atom(1, LCELL);
    EXPECT_EQ(atom.get_fact("router_created_wire"), 0);
    // Without a fallback a missing fact reads as 0; with one, the caller's number comes back, so
    // the two cases can be told apart.
    EXPECT_EQ(atom.get_fact(std::string("latch_flags"), -7), -7);
    EXPECT_FALSE(CUT_LCELL_UTIL::atom_is_router_created_wire(&atom));
    EXPECT_FALSE(CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(&atom));

    // Both names merely extend a name asked about here, one with a suffix and one with a dotted
    // index. Matching must be on the whole name, so the walk questions stay false.
    atom.set_fact("router_created_wire_count", 1);
    atom.set_fact("clkbuf_uses_clkselect.0", 1);
    EXPECT_FALSE(CUT_LCELL_UTIL::atom_is_router_created_wire(&atom));
    EXPECT_FALSE(CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(&atom));

    // Nonzero values, including -1, count as set. The zeros in between check that a fact can be
    // turned off again, which would fail if a quick-access copy were only ever switched on.
    const struct
    {
        int64_t value;
        bool set;
    } cases[] = {{2, true}, {0, false}, {-1, true}, {0, false}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.value);
        atom.set_fact(CUT_FACT_ROUTER_CREATED_WIRE, c.value);
        atom.set_fact(CUT_FACT_CLKBUF_USES_CLKSELECT, c.value);
        EXPECT_EQ(atom.get_fact(CUT_FACT_ROUTER_CREATED_WIRE), c.value);
        EXPECT_EQ(atom.get_fact(std::string(CUT_FACT_CLKBUF_USES_CLKSELECT)), c.value);
        EXPECT_EQ(CUT_LCELL_UTIL::atom_is_router_created_wire(&atom), c.set);
        EXPECT_EQ(CUT_CLKBUF_UTIL::does_clkbuf_use_clkselect(&atom), c.set);
    }
    // Ten writes leave four facts: the two lookalike names and the two constants. Setting a name
    // again overwrites it, and asking for a missing name adds nothing.
    EXPECT_EQ(atom.get_facts().size(), 4u);
    EXPECT_FALSE(CUT_LCELL_UTIL::atom_is_router_created_wire(nullptr));
}

TEST(Netlist, TermsAreFoundByPortAndIndex)
{
    DESIGN_BUILDER design;
    design.atom(1, LCELL);
    // The builder makes a term the first time its port and index are asked for, so these calls
    // create the terms that the lookups below must find.
    CDB_ATOM_ITERM &a0 = design.input(1, IN_DATAA, 0);
    CDB_ATOM_ITERM &a1 = design.input(1, IN_DATAA, 1);
    CDB_ATOM_OTERM &comb = design.output(1, OUT_COMBOUT);
    CDB_ATOM_OTERM &reg = design.output(1, OUT_REGOUT);
    reg.set_registered(true);
    CDB_ATOM_NODE &atom = design.find_atom(1);

    EXPECT_EQ(&design.input(1, IN_DATAA, 1), &a1); // asked again: the same term
    EXPECT_EQ(atom.get_input_term_by_type(IN_DATAA, 0), &a0);
    EXPECT_EQ(atom.get_input_term_by_type(IN_DATAA, 1), &a1);
    // Lookups on the atom do not create terms, unlike the builder's input(): index 2 was never
    // made and gives null.
    EXPECT_EQ(atom.get_input_term_by_type(IN_DATAA, 2), nullptr);
    EXPECT_EQ(atom.get_input_term_by_type(IN_DATAB, 0), nullptr);
    EXPECT_EQ(atom.get_any_input_term_at_type(IN_DATAA), &a0);
    EXPECT_TRUE(atom.has_input_port(IN_DATAA));
    EXPECT_FALSE(atom.has_input_port(IN_DATAB));
    EXPECT_EQ(atom.get_output_term_by_type(OUT_REGOUT), &reg);
    EXPECT_TRUE(atom.has_output_port(OUT_COMBOUT));
    EXPECT_FALSE(atom.has_output_port(99));
    EXPECT_EQ(a1.get_my_node(), &atom);
    EXPECT_EQ(a1.get_port_type(), IN_DATAA);
    EXPECT_EQ(a1.get_index(), 1);
    EXPECT_EQ(reg.get_my_node(), &atom);

    // Terms come out in the order they were made; the first output is preferred.
    std::vector<const CDB_ATOM_OTERM *> oterms;
    for (auto it = atom.begin_oterm(); it != atom.end_oterm(); ++it)
        oterms.push_back(*it);
    EXPECT_EQ(oterms, (std::vector<const CDB_ATOM_OTERM *>{&comb, &reg}));
    EXPECT_EQ(atom.get_prf_oterm(), &comb);
    // The preferred output is the first one made until it is set explicitly, so it moves here from
    // comb to reg.
    atom.set_prf_oterm(&reg);
    EXPECT_EQ(atom.get_prf_oterm(), &reg);
    // The answer comes from the flag set on reg earlier; one registered output among the atom's
    // two is enough.
    EXPECT_TRUE(atom.has_registered_oterm());
}

TEST(Netlist, InputTermTiesAndUsages)
{
    DESIGN_BUILDER design;
    design.atom(1, LCELL);
    CDB_ATOM_ITERM &open = design.input(1, IN_DATAA, 0);
    CDB_ATOM_ITERM &vcc = design.input(1, IN_DATAA, 1);
    CDB_ATOM_ITERM &logical_gnd = design.input(1, IN_DATAA, 2);
    // A physical tie also answers as a logical one, but not the other way round: the input tied
    // only logically to ground is still not connected below.
    vcc.set_tie(CDB_ATOM_ITERM::TIE_VCC);
    logical_gnd.set_logical_tie(CDB_ATOM_ITERM::TIE_GND);

    EXPECT_FALSE(open.is_connected());
    EXPECT_FALSE(cdb_is_connected(&open));
    EXPECT_FALSE(cdb_is_connected(nullptr));
    // Connected does not require a source term, since this input has a tie and no driver.
    EXPECT_TRUE(cdb_is_connected(&vcc));
    EXPECT_TRUE(vcc.is_vcc_or_gnd());
    EXPECT_TRUE(vcc.is_vcc());
    EXPECT_FALSE(vcc.is_gnd());
    EXPECT_TRUE(vcc.is_logical_vcc());
    EXPECT_FALSE(logical_gnd.is_vcc_or_gnd());
    EXPECT_TRUE(logical_gnd.is_logical_gnd());
    EXPECT_FALSE(logical_gnd.is_connected());

    // Usages: the port type itself, plus any added; the smallest added one is "any".
    EXPECT_TRUE(open.is_used_as(IN_DATAA));
    EXPECT_EQ(open.get_any_usage_as(), IN_DATAA);
    // The usages are added with the larger number first, so the later answer of 33 is not just the
    // first one added. It also wins over the port's own usage, 1, which is smaller but was not
    // added.
    open.add_usage(69);
    open.add_usage(33);
    EXPECT_TRUE(open.is_used_as(69));
    EXPECT_TRUE(open.is_used_as(IN_DATAA));
    EXPECT_FALSE(open.is_used_as(IN_CLK));
    EXPECT_EQ(open.get_any_usage_as(), 33);

    EXPECT_FALSE(open.is_global());
    open.set_global(9);
    EXPECT_TRUE(open.is_global());
    EXPECT_EQ(open.get_global(), 9);
}

// ---- fan-out --------------------------------------------------------------------

TEST(NetlistFanout, FollowsConnectOrderNotIdsAndWalksWithGetNextFanout)
{
    DESIGN_BUILDER design;
    design.atom(1, LCELL).set_instance_name(HDB_NAME_MGR::intern("top|src"));
    for (uint32_t id : {30u, 10u, 20u})
        design.atom(id, LCELL);
    // Each call names the source atom, port and index, then the sink atom, port and index. Atom 10
    // is connected twice, on different inputs with another sink between them, so the expected walk
    // is 30, 10, 20, 10.
    design.connect(1, OUT_COMBOUT, 0, 30, IN_DATAA, 0)
        .connect(1, OUT_COMBOUT, 0, 10, IN_DATAB, 0)
        .connect(1, OUT_COMBOUT, 0, 20, IN_DATAA, 0)
        .connect(1, OUT_COMBOUT, 0, 10, IN_DATAA, 0);

    const CDB_ATOM_OTERM &source = design.output(1, OUT_COMBOUT);
    EXPECT_TRUE(source.has_fanout());
    EXPECT_EQ(fanout_ids(source), (std::vector<uint32_t>{30, 10, 20, 10}));
    EXPECT_EQ(walked_fanout_ids(source), fanout_ids(source));
    ASSERT_NE(source.get_first_fanout(), nullptr);
    EXPECT_EQ(source.get_first_fanout()->get_port_type(), IN_DATAA);
    EXPECT_EQ(source.get_first_fanout()->get_source(), &source);

    // Each sink knows its source, and the walk can start anywhere in the list.
    const CDB_ATOM_ITERM &middle = design.input(20, IN_DATAA);
    EXPECT_EQ(middle.get_source(), &source);
    ASSERT_NE(middle.get_next_fanout(), nullptr);
    // The next sink after atom 20 is the IN_DATAA input of atom 10, connected last. Comparing the
    // term, and not just the atom, tells it from that atom's IN_DATAB input earlier in the list.
    EXPECT_EQ(middle.get_next_fanout(), &design.input(10, IN_DATAA));
    EXPECT_EQ(design.input(10, IN_DATAA).get_next_fanout(), nullptr);

    // An input without a source has no next fan-out.
    EXPECT_EQ(design.input(30, IN_DATAB).get_source(), nullptr);
    EXPECT_EQ(design.input(30, IN_DATAB).get_next_fanout(), nullptr);

    // Asking the builder makes this output on atom 30, which so far was only a sink, so it starts
    // with no connections.
    const CDB_ATOM_OTERM &unused = design.output(30, OUT_COMBOUT);
    EXPECT_FALSE(unused.has_fanout());
    EXPECT_EQ(unused.get_first_fanout(), nullptr);
    EXPECT_EQ(unused.get_number_of_fanout_nodes(), 0);
}

TEST(NetlistFanout, FanoutNodesCountDistinctAtoms)
{
    DESIGN_BUILDER design;
    for (uint32_t id : {1u, 2u, 3u, 4u})
        design.atom(id, LCELL);
    // Output 3 of atom 1 drives atom 2 twice and atom 3 once; output 4 drives
    // atom 2 again and atom 4, and atom 1 itself.
    design.connect(1, OUT_COMBOUT, 0, 2, IN_DATAA, 0)
        .connect(1, OUT_COMBOUT, 0, 2, IN_DATAB, 0)
        .connect(1, OUT_COMBOUT, 0, 3, IN_DATAA, 0)
        .connect(1, OUT_REGOUT, 0, 2, IN_CLK, 0)
        .connect(1, OUT_REGOUT, 0, 4, IN_DATAA, 0)
        .connect(1, OUT_REGOUT, 0, 1, IN_DATAA, 0);

    // Three connections reach two atoms, 2 and 3, because both inputs of atom 2 count once.
    EXPECT_EQ(design.output(1, OUT_COMBOUT).get_number_of_fanout_nodes(), 2);
    EXPECT_EQ(design.output(1, OUT_REGOUT).get_number_of_fanout_nodes(), 3);
    // The atom's count is a union over its outputs and not a sum: 2 and 3 would add up to 5, but
    // atom 2 is on both lists, so the answer is 4. A loop back to the atom itself counts.
    EXPECT_EQ(design.find_atom(1).get_number_of_fanout_nodes(), 4); // atoms 1, 2, 3 and 4
    EXPECT_EQ(design.find_atom(2).get_number_of_fanout_nodes(), 0);
}

TEST(NetlistFanout, ASecondSourceIsRefusedByTheBuilder)
{
    DESIGN_BUILDER design;
    design.atom(1, LCELL);
    design.atom(2, LCELL);
    design.atom(3, LCELL);
    design.connect(1, OUT_COMBOUT, 0, 3, IN_DATAA, 0);
    // The builder treats a second driver as an input error and leaves the first link alone.
    // Connecting directly on the output term instead moves the sink, as the next test shows.
    EXPECT_THROW(design.connect(2, OUT_COMBOUT, 0, 3, IN_DATAA, 0), DESIGN_BUILDER_ERROR);
    EXPECT_EQ(design.input(3, IN_DATAA).get_source(), &design.output(1, OUT_COMBOUT));
}

TEST(NetlistFanout, ReconnectingASinkTakesItOffItsOldList)
{
    DESIGN_BUILDER design;
    for (uint32_t id : {1u, 2u, 10u, 11u, 12u})
        design.atom(id, LCELL);
    design.connect(1, OUT_COMBOUT, 0, 10, IN_DATAA, 0)
        .connect(1, OUT_COMBOUT, 0, 11, IN_DATAA, 0)
        .connect(1, OUT_COMBOUT, 0, 12, IN_DATAA, 0);
    CDB_ATOM_OTERM &old_source = design.output(1, OUT_COMBOUT);
    CDB_ATOM_OTERM &new_source = design.output(2, OUT_COMBOUT);
    // The middle sink is chosen because taking it out needs a link repaired on both sides: 10 must
    // now lead to 12.
    CDB_ATOM_ITERM &moved = design.input(11, IN_DATAA);

    new_source.connect(&moved);
    new_source.connect(&moved); // again: no duplicate
    // A null sink is ignored, so the new list still holds one entry.
    new_source.connect(nullptr);

    EXPECT_EQ(moved.get_source(), &new_source);
    EXPECT_EQ(fanout_ids(old_source), (std::vector<uint32_t>{10, 12}));
    // The iterator and the walk are both checked because a sink could be gone from the list while
    // its neighbour still led to it.
    EXPECT_EQ(walked_fanout_ids(old_source), (std::vector<uint32_t>{10, 12}));
    EXPECT_EQ(walked_fanout_ids(new_source), (std::vector<uint32_t>{11}));
    // Before the move this input was followed by atom 12. The old successor must be forgotten, or
    // a walk of the new net would run on into the old one.
    EXPECT_EQ(moved.get_next_fanout(), nullptr);
}

TEST(NetlistFanout, WalkingALargeClockNetStaysLinear)
{
    // One clock net of many sinks: walking it term by term and counting its
    // atoms must not cost the square of its size.
    constexpr uint32_t SINKS = 200000;
    DESIGN_BUILDER design;
    CDB_ATOM_NETLIST &netlist = design.netlist();
    // The net is built straight on the netlist. There add_atom returns null for a duplicate id, so
    // using its result at once depends on the ids 0 to 200000 being distinct.
    CDB_ATOM_OTERM *clock = netlist.add_atom(0, CLKBUF)->add_oterm(OUT_COMBOUT, 0);
    for (uint32_t id = 1; id <= SINKS; ++id)
        clock->connect(netlist.add_atom(id, LCELL)->add_iterm(IN_CLK, 0));

    // Searching the list from its start for every next sink would take about 200000 × 200000 / 2,
    // or 20 billion, steps, so each input has to reach its successor directly.
    uint32_t walked = 0;
    uint32_t last_id = 0;
    for (const CDB_ATOM_ITERM *iterm = clock->get_first_fanout(); iterm;
         iterm = iterm->get_next_fanout())
    {
        ++walked;
        last_id = iterm->get_my_node()->get_id();
    }
    EXPECT_EQ(walked, SINKS);
    // Sinks were connected in rising id order, so ending on the highest id shows that the walk
    // reached the end in order.
    EXPECT_EQ(last_id, SINKS);
    EXPECT_EQ(clock->get_number_of_fanout_nodes(), static_cast<int>(SINKS));
    EXPECT_EQ(netlist.find_atom(0)->get_number_of_fanout_nodes(), static_cast<int>(SINKS));
}

// ---- kinds, bits and flags ----------------------------------------------------------

TEST(NetlistKinds, PredicatesFollowTheKindsGivenByName)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &pin = design.atom(1, PIN, {"pin", "io_pad", "bidir"});
    CDB_ATOM_NODE &plain = design.atom(2, LCELL);
    // Kinds can also be added after the atom is made. They are not hierarchical: "lcell_comb" does
    // not make is_lcell() true.
    design.kind(2, "lcell_comb");

    EXPECT_TRUE(pin.is_pin());
    EXPECT_TRUE(pin.is_io_pad());
    EXPECT_TRUE(pin.is_bidir());
    EXPECT_FALSE(pin.is_input());
    EXPECT_FALSE(pin.is_clkbuf());
    EXPECT_TRUE(plain.is_lcell_comb());
    EXPECT_FALSE(plain.is_lcell());
    EXPECT_FALSE(plain.is_pin());

    EXPECT_THROW(design.atom(3, LCELL, {"no_such_kind"}), DESIGN_BUILDER_ERROR);
    // The kind names are checked before the atom becomes part of the netlist, so a rejected call
    // leaves no half-made atom under id 3.
    EXPECT_EQ(design.netlist().find_atom(3), nullptr);
    // Kind names are case-sensitive: "pin" is known and "Pin" is not.
    EXPECT_THROW(design.kind(2, "Pin"), DESIGN_BUILDER_ERROR);
}

TEST(NetlistKinds, EveryKindNameRoundTripsToItsOwnPredicate)
{
    DESIGN_BUILDER design;
    // This depends on the kind values running from 0 without gaps up to CDB_ATOM_KIND_COUNT. A new
    // kind needs a unique name and its own value to pass.
    for (int kind = 0; kind < CDB_ATOM_KIND_COUNT; ++kind)
    {
        const char *name = cdb_atom_kind_name(static_cast<CDB_ATOM_KIND_ENUM>(kind));
        SCOPED_TRACE(name);
        EXPECT_EQ(cdb_atom_kind_by_name(name), kind);
        // The kind value doubles as the atom id, which gives a fresh atom each round. The inner
        // loop then tests it against every kind, so two names sharing one kind would be noticed.
        CDB_ATOM_NODE &atom = design.atom(static_cast<uint32_t>(kind), LCELL, {name});
        for (int other = 0; other < CDB_ATOM_KIND_COUNT; ++other)
            EXPECT_EQ(atom.is_kind(static_cast<CDB_ATOM_KIND_ENUM>(other)), other == kind);
    }
    // Unknown names give -1, which cannot be confused with the first kind because that is 0.
    EXPECT_EQ(cdb_atom_kind_by_name(""), -1);
    EXPECT_EQ(cdb_atom_kind_by_name("is_pin"), -1);
}

TEST(NetlistKinds, BitsAreLegalOnceSetAndSetOnlyWhenTrue)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &atom = design.atom(1, PIN);
    atom.set_bit(4, true);
    // Writing false still makes the bit legal, so "legal and clear" differs from "never written":
    // bit 5 ends as the first, bit 6 as the second.
    atom.set_bit(5, false);
    atom.set_bit(23, true);
    atom.set_bit(23, false);

    struct CASE
    {
        int bit;
        bool legal;
        bool set;
    };
    const CASE cases[] = {{4, true, true}, {5, true, false}, {23, true, false}, {6, false, false}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.bit);
        EXPECT_EQ(atom.bit_is_legal(c.bit), c.legal);
        EXPECT_EQ(atom.test_bit(c.bit), c.set);
    }
}

TEST(NetlistKinds, FlagsAreClearedAtomByAtomOrAllAtOnce)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &a = design.atom(1, LCELL);
    CDB_ATOM_NODE &b = design.atom(2, LCELL);
    // Flags accumulate: 16 and then 1 leave 17. A test asks whether the mask shares a bit with
    // them, so 1 | 2 matches through the 1, while 2 alone does not.
    a.set_flags(16);
    a.set_flags(1);
    b.set_flags(16);
    EXPECT_TRUE(a.test_flags(16));
    EXPECT_TRUE(a.test_flags(1 | 2));
    EXPECT_FALSE(a.test_flags(2));
    // Clearing removes just the given bits: 17 without 16 leaves 1.
    a.clear_flags(16);
    EXPECT_FALSE(a.test_flags(16));
    EXPECT_TRUE(a.test_flags(1));
    design.netlist().clear_all_flags();
    // The all-ones mask would match if a single flag were left.
    EXPECT_FALSE(a.test_flags(0xFFFFFFFFu));
    EXPECT_FALSE(b.test_flags(0xFFFFFFFFu));
}

TEST(NetlistKinds, NetlistIntegerAttributesKeepTheirValue)
{
    DESIGN_BUILDER design;
    // The second argument is the answer for an attribute that was never set; once 120 is stored,
    // the same call ignores it.
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), -1);
    design.netlist().set_int_attribute(31, 120);
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), 120);
    EXPECT_EQ(design.netlist().get_int_attribute(32, 0), 0);
}

TEST(NetlistKinds, MacrocellRecordAndProductTerms)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NODE &plain = design.atom(1, LCELL);
    CDB_ATOM_NODE &macrocell = design.atom(2, 40, {"macrocell"});
    CDB_ATOM_ITERM &clock_literal = design.input(2, IN_DATAA, 0);
    CDB_ATOM_ITERM &other_literal = design.input(2, IN_DATAA, 1);

    // An atom that is no macrocell can still be asked; it answers with zero control bits and empty
    // product terms, so readers need no check beforehand.
    EXPECT_EQ(plain.get_macrocell_info().get_pterm_control_bits(), 0u);
    EXPECT_TRUE(plain.get_pterm_list().get_pterm(3).empty());

    // The mask is 9, so the questions for 1 and 8 below are true and those for 2 and 4 are false.
    macrocell.edit_macrocell_info().set_pterm_control_bits(1 | 8);
    CDB_PTERM_LIST &pterms = macrocell.edit_pterm_list();
    pterms.add_literal(3, CDB_PTERM_LITERAL_USAGE(&clock_literal, false));
    // A literal without an input term is a constant. It keeps its place between the other two, so
    // the list has three entries and callers must check for a null term.
    pterms.add_literal(3, CDB_PTERM_LITERAL_USAGE(nullptr, true));
    pterms.add_literal(3, CDB_PTERM_LITERAL_USAGE(&other_literal, false));

    const CDB_MACROCELL_INFO &info = macrocell.get_macrocell_info();
    EXPECT_TRUE(info.test_pterm_control(1));
    EXPECT_FALSE(info.test_pterm_control(2));
    EXPECT_FALSE(info.test_pterm_control(4));
    EXPECT_TRUE(info.test_pterm_control(8));
    const std::vector<CDB_PTERM_LITERAL_USAGE> &literals = macrocell.get_pterm_list().get_pterm(3);
    ASSERT_EQ(literals.size(), 3u);
    EXPECT_EQ(literals[0].get_iterm(), &clock_literal);
    EXPECT_FALSE(literals[0].is_vcc_or_gnd());
    EXPECT_TRUE(literals[1].is_vcc_or_gnd());
    EXPECT_EQ(literals[2].get_iterm(), &other_literal);
    EXPECT_TRUE(macrocell.get_pterm_list().get_pterm(2).empty());
}

// ---- attributes -----------------------------------------------------------------------

TEST(NetlistAttributes, EachKindIsFoundOnlyAsThatKind)
{
    const int number = 36; // the same attribute number under every kind
    const HOST_ATTR_KIND_ENUM kinds[] = {HOST_ATTR_BOOL, HOST_ATTR_ENUM, HOST_ATTR_INT,
                                         HOST_ATTR_UINT, HOST_ATTR_TIME};
    // The interface is fetched once, before a design exists, and is then used for every design in
    // the loop. It must therefore find values through the atom it is given.
    CGA_INTERFACE *cga = cga_current_interface();
    ASSERT_NE(cga, nullptr);
    EXPECT_EQ(cga_current_interface(), cga);

    for (HOST_ATTR_KIND_ENUM stored : kinds)
    {
        SCOPED_TRACE(testing::Message() << "stored as kind " << stored);
        // Each round starts a new design; without that, atom 1 would be a duplicate id on the
        // second round and the builder would throw.
        DESIGN_BUILDER design;
        design.atom(1, PIN, {"pin"});
        design.attribute(1, stored, number, 7);
        const CDB_ATOM_NODE *atom = &design.find_atom(1);

        // The starting values differ from what a stored 7 reads as, so an output written by a
        // failed lookup would be seen. For the boolean kind, 7 reads as true.
        bool flag = false;
        ZTL_ENUM_BASE enumeration(-1);
        int integer = -1;
        uint32_t unsigned_integer = 99;
        int64_t time = -1;
        EXPECT_EQ(cga->get_bool_data(atom, number, flag), stored == HOST_ATTR_BOOL);
        EXPECT_EQ(cga->get_enum_data(atom, number, enumeration), stored == HOST_ATTR_ENUM);
        EXPECT_EQ(cga->get_int_data(atom, number, integer), stored == HOST_ATTR_INT);
        EXPECT_EQ(cga->get_uint_data(atom, number, unsigned_integer), stored == HOST_ATTR_UINT);
        EXPECT_EQ(cga->get_time_data(atom, number, time), stored == HOST_ATTR_TIME);

        // Found values are written; for the other kinds the output is left alone.
        EXPECT_EQ(flag, stored == HOST_ATTR_BOOL);
        EXPECT_EQ(enumeration.get_int_value(), stored == HOST_ATTR_ENUM ? 7 : -1);
        EXPECT_EQ(integer, stored == HOST_ATTR_INT ? 7 : -1);
        EXPECT_EQ(unsigned_integer, stored == HOST_ATTR_UINT ? 7u : 99u);
        EXPECT_EQ(time, stored == HOST_ATTR_TIME ? 7 : -1);
    }
}

TEST(NetlistAttributes, ValuesReadBackByKindAndNumber)
{
    DESIGN_BUILDER design;
    design.atom(1, PIN, {"pin"});
    // The value is passed as a wide integer for all number kinds. That is why -3 keeps its sign
    // and 0xFFFFFFFF comes back whole as an unsigned number, and why a stored 0 is found as false.
    design.attribute(1, HOST_ATTR_ENUM, 15, 14)        // an I/O standard
        .attribute(1, HOST_ATTR_INT, 326, -3)
        .attribute(1, HOST_ATTR_UINT, 38, 0xFFFFFFFFll)
        .attribute(1, HOST_ATTR_TIME, 5, 2500000)
        .attribute(1, HOST_ATTR_BOOL, 17, 0)
        .attribute_text(1, 0, "K28.5");
    HOST_ATTR_VALUE indexed;
    indexed.numbers = {100, 200};
    design.find_atom(1).set_attribute(HOST_ATTR_INDEXED_INT, 12, indexed);
    HOST_ATTR_VALUE bits;
    bits.numbers = {1, 0, 1};
    design.find_atom(1).set_attribute(HOST_ATTR_BIT_VECTOR, 2, bits);

    CGA_INTERFACE &cga = *cga_current_interface();
    const CDB_ATOM_NODE *atom = &design.find_atom(1);
    ZTL_ENUM_TYPE<int> standard;
    ASSERT_TRUE(cga.get_enum_data(atom, 15, standard));
    EXPECT_EQ(standard.get_int_value(), 14);
    int integer = 0;
    ASSERT_TRUE(cga.get_int_data(atom, 326, integer));
    EXPECT_EQ(integer, -3);
    uint32_t unsigned_integer = 0;
    ASSERT_TRUE(cga.get_uint_data(atom, 38, unsigned_integer));
    EXPECT_EQ(unsigned_integer, 0xFFFFFFFFu);
    int64_t time = 0;
    ASSERT_TRUE(cga.get_time_data(atom, 5, time));
    EXPECT_EQ(time, 2500000);
    bool flag = true;
    ASSERT_TRUE(cga.get_bool_data(atom, 17, flag));
    EXPECT_FALSE(flag); // a stored false is found, and is false
    std::string text;
    ASSERT_TRUE(cga.get_string_data(atom, 0, text));
    EXPECT_EQ(text, "K28.5");

    int element = 0;
    ASSERT_TRUE(cga.get_indexed_int_data(atom, 12, 1, element));
    EXPECT_EQ(element, 200);
    // Elements count from 0, so two values allow the indexes 0 and 1. Both 2 and -1 are answered
    // with false instead of being read out of bounds.
    EXPECT_FALSE(cga.get_indexed_int_data(atom, 12, 2, element));
    EXPECT_FALSE(cga.get_indexed_int_data(atom, 12, -1, element));
    std::vector<int64_t> vector;
    ASSERT_TRUE(cga.get_bit_vector_data(atom, 2, vector));
    EXPECT_EQ(vector, (std::vector<int64_t>{1, 0, 1}));

    // Another number of the same kind, or another atom, has nothing.
    EXPECT_FALSE(cga.get_enum_data(atom, 16, standard));
    design.atom(2, PIN);
    EXPECT_FALSE(cga.get_enum_data(&design.find_atom(2), 15, standard));
    EXPECT_FALSE(cga.get_enum_data(nullptr, 15, standard));
    // Three failed lookups, by number, by atom and by null atom, have left the 14 from the first
    // one in place.
    EXPECT_EQ(standard.get_int_value(), 14);
}

// ---- instance names -------------------------------------------------------------------

TEST(NetlistNames, InterningGivesOneObjectAndAStableIdPerText)
{
    DESIGN_BUILDER design;
    HDB_INSTANCE_NAME *a = HDB_NAME_MGR::intern("top|a");
    HDB_INSTANCE_NAME *b = HDB_NAME_MGR::intern("top|b");
    // Equal texts share one object, so names can be compared by pointer.
    EXPECT_EQ(HDB_NAME_MGR::intern("top|a"), a);
    EXPECT_NE(a, b);
    // Id 0 is kept for "no name": a null name maps to 0, and 0 maps back to null.
    EXPECT_NE(a->get_id(), 0u);
    EXPECT_NE(a->get_id(), b->get_id());
    EXPECT_EQ(HDB_NAME_MGR::get_iname_id("top|a"), a->get_id());
    EXPECT_EQ(HDB_NAME_MGR::get_iname_id(b), b->get_id());
    // The cast picks the overload for name objects, since a bare null could also be taken as a
    // text.
    EXPECT_EQ(HDB_NAME_MGR::get_iname_id(static_cast<const HDB_INSTANCE_NAME *>(nullptr)), 0u);
    EXPECT_EQ(HDB_NAME_MGR::get_iname(a->get_id()), a);
    EXPECT_EQ(HDB_NAME_MGR::get_iname(b->get_id()), b);
    EXPECT_EQ(HDB_NAME_MGR::get_iname(0), nullptr);
    // Only two names were interned here, so an id 100 past the second belongs to neither and must
    // give null rather than a neighbouring name.
    EXPECT_EQ(HDB_NAME_MGR::get_iname(b->get_id() + 100), nullptr);
    EXPECT_NE(HDB_NAME_MGR::intern("TOP|A"), a); // names are case-sensitive
}

TEST(NetlistNames, ShortPathAndFullHierarchyPath)
{
    DESIGN_BUILDER design;
    design.atom(1, LCELL);
    design.name(1, "top|pll_inst|pll1");
    const HDB_INSTANCE_NAME *name = design.find_atom(1).get_instance_name();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(design.find_atom(1).get_string_hpath(), "top|pll_inst|pll1");

    std::string text;
    name->get_short_hpath(text, HDB_HPATH_FORMAT_SHORT);
    EXPECT_EQ(text, name->get_short_hpath());
    // Until a longer form is set, the full path is the same text as the short one.
    name->get_short_hpath(text, HDB_HPATH_FORMAT_FULL);
    EXPECT_EQ(text, "top|pll_inst|pll1");
    EXPECT_EQ(name->get_hierarchy_path(), "top|pll_inst|pll1");

    // A design may give the full path a longer form; the short path stays.
    HDB_NAME_MGR::intern("top|pll_inst|pll1")->set_hierarchy_path("top:t|pll:pll_inst|pll1");
    EXPECT_EQ(name->get_short_hpath(), "top|pll_inst|pll1");
    EXPECT_EQ(name->get_hierarchy_path(), "top:t|pll:pll_inst|pll1");
    // The string still held the short path from an earlier call; each call replaces the text and
    // does not append to it.
    name->get_short_hpath(text, HDB_HPATH_FORMAT_FULL);
    EXPECT_EQ(text, "top:t|pll:pll_inst|pll1");
    name->get_short_hpath(text, HDB_HPATH_FORMAT_SHORT);
    EXPECT_EQ(text, "top|pll_inst|pll1");
}
