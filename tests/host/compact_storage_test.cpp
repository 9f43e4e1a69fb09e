// The compact model storage behind the netlist, the names and the die: atoms
// found by any 32-bit id however sparse, term lists and fan-out in build
// order past the sizes the storage grows at, facts and attributes in key
// order, interned names by text, and die locations set in any order.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/cdb.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/hdb.h"

namespace
{

std::vector<uint32_t> node_ids(const CDB_ATOM_NETLIST &netlist)
{
    std::vector<uint32_t> ids;
    for (const CDB_ATOM_NODE *node : netlist.get_node_list())
        ids.push_back(node->get_id());
    return ids;
}

// Ids dense and sparse, mixed: every one is found, each only once, the node
// list keeps the order of adding, and an id first kept apart (far beyond the
// atom count) is still one id once the dense index has grown past it.
TEST(CompactNetlist, AnyIdIsFoundOnceWhateverTheSpread)
{
    DESIGN_BUILDER design;
    CDB_ATOM_NETLIST &netlist = design.netlist();
    std::vector<uint32_t> added = {5000, 0xFFFFFFFFu, 0, 7, 0x80000000u, 4999};
    for (uint32_t id : added)
        ASSERT_NE(netlist.add_atom(id, 1), nullptr) << id;
    for (uint32_t id = 1; id <= 4000; ++id)
        if (id != 7)
        {
            ASSERT_NE(netlist.add_atom(id, 2), nullptr) << id;
            added.push_back(id);
        }
    EXPECT_EQ(node_ids(netlist), added);
    EXPECT_EQ(netlist.size(), added.size());
    for (uint32_t id : added)
    {
        const CDB_ATOM_NODE *node = netlist.find_atom(id);
        ASSERT_NE(node, nullptr) << id;
        EXPECT_EQ(node->get_id(), id);
        EXPECT_EQ(netlist.add_atom(id, 3), nullptr) << "duplicate " << id;
    }
    for (uint32_t missing : {4001u, 5001u, 0xFFFFFFFEu, 0x7FFFFFFFu, 100000u})
        EXPECT_EQ(netlist.find_atom(missing), nullptr) << missing;
    EXPECT_EQ(netlist.size(), added.size());
    // The atoms keep their addresses while the netlist grows.
    const CDB_ATOM_NODE *first = netlist.find_atom(5000);
    for (uint32_t id = 10000; id < 12000; ++id)
        netlist.add_atom(id, 4);
    EXPECT_EQ(netlist.find_atom(5000), first);
    EXPECT_EQ(netlist.get_node_list().front(), first);
}

// An atom with hundreds of terms and an output with thousands of sinks: terms
// in the order they were made, lookups by port and index, the first term of
// a repeated (port, index) found, and the fan-out walk in connection order.
TEST(CompactNetlist, LongTermListsAndFanoutsKeepBuildOrder)
{
    DESIGN_BUILDER design;
    design.reserve_atoms(3000);
    design.atom(1, 1);
    design.atom(2, 1);
    CDB_ATOM_NODE &wide = design.find_atom(2);
    std::vector<std::pair<int, int>> made;
    for (int i = 0; i < 300; ++i)
    {
        const int port = (i * 7) % 13;
        design.input(2, port, i);
        made.emplace_back(port, i);
    }
    // A second term of the same port and index: lookups still find the first.
    CDB_ATOM_ITERM *repeat = wide.add_iterm(made[3].first, made[3].second);
    ASSERT_EQ(wide.get_iterms().size(), 301u);
    for (size_t i = 0; i < made.size(); ++i)
    {
        const CDB_ATOM_ITERM *iterm = wide.get_iterms()[i];
        EXPECT_EQ(iterm->get_port_type(), made[i].first);
        EXPECT_EQ(iterm->get_index(), made[i].second);
        EXPECT_EQ(wide.get_input_term_by_type(made[i].first, made[i].second), iterm);
        EXPECT_EQ(iterm->get_my_node(), &wide);
    }
    EXPECT_EQ(wide.get_iterms().back(), repeat);
    EXPECT_EQ(wide.get_any_input_term_at_type(0), wide.get_iterms()[0]);

    for (uint32_t id = 10; id < 2010; ++id)
    {
        design.atom(id, 1);
        design.connect(1, 4, 0, id, 1, 0);
    }
    const CDB_ATOM_OTERM *source = design.find_atom(1).get_output_term_by_type(4, 0);
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->get_fanout().size(), 2000u);
    uint32_t expected = 10;
    for (const CDB_ATOM_ITERM *sink = source->get_first_fanout(); sink;
         sink = sink->get_next_fanout())
        EXPECT_EQ(sink->get_my_node()->get_id(), expected++);
    EXPECT_EQ(expected, 2010u);
    EXPECT_EQ(source->get_number_of_fanout_nodes(), 2000);
}

// try_connect reports why a connection is refused, in the order connect
// checks, and leaves the netlist as it was; connect throws the same cases.
TEST(CompactNetlist, TryConnectRefusesWithoutChanges)
{
    DESIGN_BUILDER design;
    design.atom(1, 1);
    design.atom(2, 1);
    EXPECT_EQ(design.try_connect(9, 4, 0, 8, 1, 0), DESIGN_BUILDER::CONNECT_NO_SOURCE_ATOM);
    EXPECT_EQ(design.try_connect(1, 4, 0, 8, 1, 0), DESIGN_BUILDER::CONNECT_NO_SINK_ATOM);
    EXPECT_TRUE(design.find_atom(1).get_oterms().empty());
    EXPECT_EQ(design.try_connect(1, 4, 0, 2, 1, 0), DESIGN_BUILDER::CONNECT_DONE);
    EXPECT_EQ(design.try_connect(2, 5, 0, 2, 1, 0), DESIGN_BUILDER::CONNECT_SINK_HAS_SOURCE);
    EXPECT_TRUE(design.find_atom(2).get_oterms().empty());
    EXPECT_THROW(design.connect(2, 5, 0, 2, 1, 0), DESIGN_BUILDER_ERROR);
    EXPECT_THROW(design.connect(1, 4, 0, 7, 1, 0), DESIGN_BUILDER_ERROR);
    // An atom feeding itself: the output is made first, then the input.
    design.atom(3, 1);
    EXPECT_EQ(design.try_connect(3, 4, 0, 3, 1, 0), DESIGN_BUILDER::CONNECT_DONE);
    const CDB_ATOM_NODE &loop = design.find_atom(3);
    ASSERT_EQ(loop.get_iterms().size(), 1u);
    EXPECT_EQ(loop.get_iterms()[0]->get_source(), loop.get_oterms()[0]);
}

// Facts and attributes given in any order come back in key order; facts of
// the same name on many atoms share one text; bits and usages stay sets.
TEST(CompactNetlist, FactsAttributesBitsAndUsagesInKeyOrder)
{
    DESIGN_BUILDER design;
    design.atom(1, 1);
    design.atom(2, 1);
    design.fact(1, "zeta", 1).fact(1, "alpha", 2).fact(1, "mid", 3).fact(1, "alpha", 4);
    design.fact(2, "mid", 5);
    design.attribute(1, HOST_ATTR_INT, 9, 90).attribute(1, HOST_ATTR_BOOL, 12, 1);
    design.attribute(1, HOST_ATTR_INT, 2, 20).attribute(1, HOST_ATTR_INT, 9, 91);
    design.bit(1, 30).bit(1, 4, false).bit(1, 17).bit(1, 30, false).bit(1, 4);

    const CDB_ATOM_NODE &atom = design.find_atom(1);
    std::vector<std::pair<std::string, int64_t>> facts;
    for (const auto &entry : atom.get_facts())
        facts.emplace_back(*entry.first, entry.second);
    EXPECT_EQ(facts, (std::vector<std::pair<std::string, int64_t>>{
                         {"alpha", 4}, {"mid", 3}, {"zeta", 1}}));
    EXPECT_EQ(atom.get_fact("mid"), 3);
    EXPECT_EQ(atom.get_fact(std::string("none"), -7), -7);
    EXPECT_EQ(atom.get_facts().count("zeta"), 1u);
    EXPECT_EQ(design.find_atom(2).get_facts().begin()->first, (++atom.get_facts().begin())->first);

    std::vector<std::pair<int, int>> keys;
    for (const auto &entry : atom.get_attributes())
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{
                        {HOST_ATTR_BOOL, 12}, {HOST_ATTR_INT, 2}, {HOST_ATTR_INT, 9}}));
    ASSERT_NE(atom.find_attribute(HOST_ATTR_INT, 9), nullptr);
    EXPECT_EQ(atom.find_attribute(HOST_ATTR_INT, 9)->number, 91);
    EXPECT_EQ(atom.find_attribute(HOST_ATTR_INT, 12), nullptr);
    EXPECT_EQ(design.find_atom(2).find_attribute(HOST_ATTR_INT, 9), nullptr);

    EXPECT_EQ(std::vector<int>(atom.get_legal_bits().begin(), atom.get_legal_bits().end()),
              (std::vector<int>{4, 17, 30}));
    EXPECT_EQ(std::vector<int>(atom.get_set_bits().begin(), atom.get_set_bits().end()),
              (std::vector<int>{4, 17}));
    EXPECT_TRUE(atom.test_bit(4));
    EXPECT_FALSE(atom.test_bit(30));
    EXPECT_TRUE(atom.bit_is_legal(30));
    EXPECT_FALSE(atom.bit_is_legal(5));

    CDB_ATOM_ITERM &iterm = design.input(1, 6);
    for (int usage : {40, 8, 40, 21})
        iterm.add_usage(usage);
    EXPECT_EQ(std::vector<int>(iterm.get_usages().begin(), iterm.get_usages().end()),
              (std::vector<int>{8, 21, 40}));
    EXPECT_EQ(iterm.get_any_usage_as(), 8);
    EXPECT_TRUE(iterm.is_used_as(21));
    EXPECT_TRUE(iterm.is_used_as(6));
    EXPECT_FALSE(iterm.is_used_as(9));
}

// Names are interned by text, with ids from 1 in order of first use, and keep
// their own text and full path.
TEST(CompactNames, InternedOncePerText)
{
    DESIGN_BUILDER design;
    std::vector<HDB_INSTANCE_NAME *> made;
    for (int i = 0; i < 3000; ++i)
        made.push_back(HDB_NAME_MGR::intern("top|block" + std::to_string(i % 1000) + "|cell" +
                                            std::to_string(i)));
    HDB_INSTANCE_NAME *again = HDB_NAME_MGR::intern("top|block7|cell7");
    EXPECT_EQ(again, made[7]);
    for (size_t i = 0; i < made.size(); ++i)
    {
        EXPECT_EQ(made[i]->get_id(), i + 1);
        EXPECT_EQ(HDB_NAME_MGR::get_iname(static_cast<uint32_t>(i + 1)), made[i]);
    }
    EXPECT_EQ(HDB_NAME_MGR::get_iname(3001), nullptr);
    EXPECT_EQ(HDB_NAME_MGR::intern("a")->get_id(), 3001u);
    made[5]->set_hierarchy_path("top:t|block5|cell5");
    EXPECT_EQ(made[5]->get_hierarchy_path(), "top:t|block5|cell5");
    EXPECT_EQ(made[5]->get_short_hpath(), "top|block5|cell5");
    made[5]->set_hierarchy_path("");
    EXPECT_EQ(made[5]->get_hierarchy_path(), "top|block5|cell5");
    EXPECT_TRUE(made[6]->get_options().empty());
    EXPECT_EQ(made[6]->get_option(3), nullptr);
}

// Die locations set in ascending, descending and mixed order, some replaced:
// each is found with its items, and the table iterates in location order.
TEST(CompactDieLocations, AnyOrderIteratesInLocationOrder)
{
    DESIGN_BUILDER design;
    DEV_DIE_INFO &die = design.die_info();
    std::vector<uint32_t> order;
    for (uint32_t i = 0; i < 3000; ++i)
        order.push_back(10000 + i); // ascending
    for (uint32_t i = 0; i < 3000; ++i)
        order.push_back(9999 - i * 3); // descending, below the first
    for (uint32_t i = 0; i < 500; ++i)
        order.push_back(10001 + i * 5); // replacing some
    order.push_back(0xFFFFFFFFu);
    for (uint32_t location : order)
    {
        DEV_LOCATION items;
        items.set_item(15, static_cast<int>(location % 97));
        items.set_item(1, static_cast<int>(location % 1000));
        if (location % 2)
            items.set_item(13, 1);
        die.set_location(location, items);
    }
    std::vector<uint32_t> expected = order;
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    ASSERT_EQ(die.get_locations().size(), expected.size());
    std::vector<uint32_t> seen;
    for (const auto &entry : die.get_locations())
    {
        seen.push_back(entry.first);
        std::vector<int> items;
        for (const auto &item : entry.second.get_items())
            items.push_back(item.first);
        EXPECT_EQ(items,
                  entry.first % 2 ? (std::vector<int>{1, 13, 15}) : (std::vector<int>{1, 15}))
            << entry.first;
    }
    EXPECT_EQ(seen, expected);
    for (uint32_t location : expected)
    {
        EXPECT_EQ(die.get_location_index_item(location, 15), static_cast<int>(location % 97));
        EXPECT_EQ(die.get_location_index_item(location, 14), -1);
        DEV_LOCATION out;
        ASSERT_TRUE(die.get_location_item(location, out));
        EXPECT_EQ(out[1], static_cast<int>(location % 1000));
        EXPECT_EQ(die.get_locations().count(location), 1u);
    }
    EXPECT_EQ(die.get_locations().count(10000 + 3000), 0u);
    EXPECT_EQ(die.get_location_index_item(9998, 1), -1);
    DEV_LOCATION untouched;
    untouched.set_item(2, 2);
    EXPECT_FALSE(die.get_location_item(9998, untouched));
}

} // namespace
