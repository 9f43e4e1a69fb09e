// Tests of DESIGN_BUILDER: misuse throws DESIGN_BUILDER_ERROR and leaves the
// model as it was; the additions the design format needs do what they say.
#include "host/design_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_dump.h"
#include "host/services.h"

namespace
{
// A small design every misuse case starts from: two connected atoms, a pad,
// a pin and a family.
void build_base(DESIGN_BUILDER &b)
{
    // The misuse cases depend on which ids exist here: family 8, part 1, pad 0, pin 0 and atoms 1
    // and 2. Atom 9, family 7, part 2, pad 1 and pin 1 must stay unknown, or the cases that expect
    // an error for them would fail.
    b.family(8, "Corvane V", true);
    b.part(1, "CV5A", 8);
    b.base_family(8);
    // The pad comes before the pin because a pin that names a missing pad throws. 500 is the
    // global id, while the pad's own id is 0, which is the number the pin names.
    b.pad(500);
    b.pin("A1", {0});
    b.atom(1, 9005, {"pin"});
    b.atom(2, 9002, {"ff"});
    // This gives input 19/0 of atom 2 its source, which the SecondSource case then runs into with
    // another output of atom 1.
    b.connect(1, 9, 0, 2, 19, 0);
}
} // namespace

TEST(DesignBuilderMisuse, ThrowsAndChangesNothing)
{
    struct MISUSE
    {
        const char *name;
        void (*apply)(DESIGN_BUILDER &);
        // Looked for anywhere in the error's text, so an entry may give just a part of it.
        const char *message;
        void (*prepare)(DESIGN_BUILDER &) = nullptr; // before the reference dump
    };
    const MISUSE cases[] = {
        {"DuplicateAtomId", [](DESIGN_BUILDER &b) { b.atom(2, 1); }, "duplicate atom id 2"},
        {"UnknownKindOnNewAtom",
         [](DESIGN_BUILDER &b) {
             // The first kind is valid and the second is not. Should the builder add the atom or
             // its first kind before it rejects "flux", the dumps could differ.
             b.atom(3, 1, {"ff", "flux"});
         },
         "unknown atom kind \"flux\""},
        {"UnknownKind", [](DESIGN_BUILDER &b) { b.kind(1, "flux"); }, "unknown atom kind"},
        {"KindOfUnknownAtom", [](DESIGN_BUILDER &b) { b.kind(9, "ff"); }, "no atom with id 9"},
        {"FindUnknownAtom", [](DESIGN_BUILDER &b) { b.find_atom(9); }, "no atom with id 9"},
        {"NameUnknownAtom", [](DESIGN_BUILDER &b) { b.name(9, "top|x"); }, "no atom with id 9"},
        {"PlaceUnknownAtom", [](DESIGN_BUILDER &b) { b.place(9, 1); }, "no atom with id 9"},
        {"InputOfUnknownAtom", [](DESIGN_BUILDER &b) { b.input(9, 1); }, "no atom with id 9"},
        {"OutputOfUnknownAtom", [](DESIGN_BUILDER &b) { b.output(9, 1); }, "no atom with id 9"},
        {"ConnectFromUnknownAtom", [](DESIGN_BUILDER &b) { b.connect(9, 9, 0, 2, 7, 0); },
         "no atom with id 9"},
        {"ConnectToUnknownAtom", [](DESIGN_BUILDER &b) { b.connect(1, 9, 0, 9, 7, 0); },
         "no atom with id 9"},
        {"SecondSource", [](DESIGN_BUILDER &b) { b.connect(1, 3, 0, 2, 19, 0); },
         "input 19/0 of atom 2 already has a source"},
        {"AttributeOfUnknownAtom", [](DESIGN_BUILDER &b) { b.attribute(9, HOST_ATTR_INT, 1, 1); },
         "no atom with id 9"},
        {"TextAttributeOfUnknownAtom", [](DESIGN_BUILDER &b) { b.attribute_text(9, 0, "x"); },
         "no atom with id 9"},
        {"NumbersOfUnknownAtom",
         [](DESIGN_BUILDER &b) { b.attribute_numbers(9, HOST_ATTR_BIT_VECTOR, 1, {1}); },
         "no atom with id 9"},
        {"BitOfUnknownAtom", [](DESIGN_BUILDER &b) { b.bit(9, 4); }, "no atom with id 9"},
        {"FactOfUnknownAtom", [](DESIGN_BUILDER &b) { b.fact(9, "f", 1); }, "no atom with id 9"},
        {"PreferredOfUnknownAtom", [](DESIGN_BUILDER &b) { b.preferred_output(9, 9); },
         "no atom with id 9"},
        {"TraitOfUnknownFamily", [](DESIGN_BUILDER &b) { b.family_trait(7, 1); }, "no family 7"},
        {"LibraryOfUnknownFamily", [](DESIGN_BUILDER &b) { b.bn_library_family(7, 31); },
         "no family 7"},
        {"TraitOfUnknownPart", [](DESIGN_BUILDER &b) { b.part_trait(2, 1); }, "no part 2"},
        {"DuplicatePadGlobalId", [](DESIGN_BUILDER &b) { b.pad(500); },
         "duplicate pad global id 500"},
        {"DuplicatePinName", [](DESIGN_BUILDER &b) { b.pin("A1"); }, "duplicate pin name \"A1\""},
        {"PinOfUnknownPad",
         [](DESIGN_BUILDER &b) {
             // Pad 0 exists and pad 1 does not, so the list fails only at its second id and no
             // half-made pin may remain.
             b.pin("B1", {0, 1});
         },
         "no pad with id 1"},
        {"RecordOfUnknownPin", [](DESIGN_BUILDER &b) { b.pin_record(1); }, "no pin with id 1"},
        {"ClockRegionsOnDieWithoutView", [](DESIGN_BUILDER &b) { b.clock_region(1, 0, 0, 1, 1); },
         "the die has no die-database view",
         [](DESIGN_BUILDER &b) { b.device().make_die_info(false); }},
        {"ElementOfDesignWithoutDevice", [](DESIGN_BUILDER &b) { b.element(7); },
         "the design has no current device", [](DESIGN_BUILDER &b) { b.no_current_device(); }},
    };
    for (const MISUSE &misuse : cases)
    {
        SCOPED_TRACE(misuse.name);
        // A new builder starts from a fresh model, so each case meets the same base design
        // whatever the case before it did.
        DESIGN_BUILDER builder;
        build_base(builder);
        // Runs before the reference dump, so that its own change, such as dropping the current
        // device, is not counted against the misuse.
        if (misuse.prepare)
            misuse.prepare(builder);
        const std::string before = host_dump_model();
        try
        {
            misuse.apply(builder);
            // Reached only when apply returns without throwing. The failure is recorded without
            // leaving the loop, so the dumps are still compared and the remaining cases still run.
            // An exception of another type is not caught here and would end the whole test.
            ADD_FAILURE() << "no error";
        }
        catch (const DESIGN_BUILDER_ERROR &error)
        {
            EXPECT_NE(std::string(error.what()).find(misuse.message), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(host_dump_model(), before);
    }
}

TEST(DesignBuilder, StartsFromAFreshModelUnlessToldToKeepIt)
{
    {
        DESIGN_BUILDER first;
        first.atom(1, 1);
        // With false the builder works on the model already there, so it counts the atom added
        // through the first builder.
        DESIGN_BUILDER kept(false);
        EXPECT_EQ(kept.netlist().size(), 1u);
    }
    DESIGN_BUILDER fresh;
    EXPECT_TRUE(fresh.netlist().empty());
}

TEST(DesignBuilder, PadsAndPinsAreNumberedInOrder)
{
    DESIGN_BUILDER b;
    // Pad ids count up from 0 in order of creation, with or without a global id: 500 gets 0, the
    // pad without one gets 1 and 501 gets 2. The lookup by global id 501 therefore gives 2.
    EXPECT_EQ(b.pad(500).get_id(), 0u);
    EXPECT_EQ(b.pad().get_id(), 1u);
    EXPECT_EQ(b.pad(501).get_id(), 2u);
    EXPECT_EQ(b.pad_info().get_pad_id_by_global_id(501), 2u);
    // Pins have a count of their own from 0, and pin returns the id itself where pad returns the
    // record. The list holds pad ids, not global ids.
    EXPECT_EQ(b.pin("A1", {0, 2}), 0u);
    EXPECT_EQ(b.pin("B1"), 1u);
    // The record takes the item and then the value; the getter below takes the pin and then the
    // item. Item 2 of pin 1 is thus 3.
    b.pin_record(1).set_int_data(2, 3);
    EXPECT_EQ(b.pkg_info().get_pin_int_data(1, 2), 3);
    EXPECT_EQ(b.pkg_info().get_pin_string_data(0, 0), "A1");
    EXPECT_EQ(b.pkg_info().get_list_of_pad_ids(0), (std::vector<uint32_t>{0, 2}));
}

TEST(DesignBuilder, ClockRegionsMakeTheDieViewWhenThereIsNoDie)
{
    DESIGN_BUILDER b;
    // A fresh device has no die, and the first clock_region call makes one with the view. A die
    // that already exists without the view is not changed: there the call throws, as the misuse
    // table shows.
    EXPECT_EQ(b.device().get_die_info(), nullptr);
    b.clock_region(2, 0, 0, 9, 4).clock_region(2, 0, 5, 9, 9);
    DMSK_DIE_INFO *die = b.device().get_die_info()->dynamic_cast_to_DMSK_DIE_INFO();
    ASSERT_NE(die, nullptr);
    const DMSK_CLOCK_REGION_INFO *regions = die->get_place_info()->get_clock_region_info();
    ASSERT_NE(regions, nullptr);
    // Both regions are kept under 2 in the order of the calls, so index 1 is the second one, with
    // a lower left y of 5. Asking for 1, which has no regions, gives an empty list.
    ASSERT_EQ(regions->get_clock_region_list(2).size(), 2u);
    EXPECT_EQ(regions->get_clock_region_list(2)[1].get_lower_left_corner().y, 5);
    EXPECT_TRUE(regions->get_clock_region_list(1).empty());
}

TEST(DesignBuilder, FamiliesPartsAndFacadeSettings)
{
    DESIGN_BUILDER b;
    b.family(8, "Corvane V", true);
    b.family_trait(8, 22).bn_library_family(8, 31);
    b.part(1, "CV5A", 8);
    b.part_trait(1, 9);
    // The two families are separate settings: 8 is read back through the facade and 17 through the
    // basic information, so neither replaces the other.
    b.base_family(8).device_family(17).device_part(1);
    b.hsadder("top|add", 34).hsadder_default(3);
    EXPECT_TRUE(DEV_FAMILY_MANAGER().test_trait_of(8, 22));
    EXPECT_EQ(DEV_FAMILY_MANAGER().get_bn_library_family_of(8), 31);
    EXPECT_TRUE(DEV_PART_MANAGER().test_part_trait_of(1, 9));
    EXPECT_EQ(b.basic_info().get_family_enum(), 17);
    EXPECT_EQ(b.basic_info().get_part_enum(), 1);
    EXPECT_EQ(b.facade().get_internal_device_family(), 8);
    // Interning the same text gives the same name object, which is how this lookup meets the
    // setting of 34. A name without a setting, and a null name, get the default of 3.
    EXPECT_EQ(b.facade().get_hsadder_setting(HDB_NAME_MGR::intern("top|add")), 34);
    EXPECT_EQ(b.facade().get_hsadder_setting(HDB_NAME_MGR::intern("top|sub")), 3);
    EXPECT_EQ(b.facade().get_hsadder_setting(nullptr), 3);
}

TEST(DesignBuilder, AtomAdditions)
{
    DESIGN_BUILDER b;
    b.atom(1, 1);
    b.output(1, 3);
    // No output 9/1 exists yet, so this call makes it as well as marking it preferred. That is why
    // two outputs are counted.
    b.preferred_output(1, 9, 1);
    const CDB_ATOM_NODE &atom = b.find_atom(1);
    ASSERT_EQ(atom.get_oterms().size(), 2u);
    EXPECT_EQ(atom.get_prf_oterm(), atom.get_output_term_by_type(9, 1));
    // Passing false makes the bit legal without setting it: bit 5 is legal but tests false, while
    // bit 4 tests true.
    b.bit(1, 4).bit(1, 5, false);
    EXPECT_TRUE(atom.bit_is_legal(5));
    EXPECT_FALSE(atom.test_bit(5));
    EXPECT_TRUE(atom.test_bit(4));
    b.fact(1, "router_created_wire", 1);
    EXPECT_EQ(atom.get_fact("router_created_wire"), 1);
    b.attribute_numbers(1, HOST_ATTR_INDEXED_INT, 12, {4, 5});
    ASSERT_NE(atom.find_attribute(HOST_ATTR_INDEXED_INT, 12), nullptr);
    EXPECT_EQ(atom.find_attribute(HOST_ATTR_INDEXED_INT, 12)->numbers,
              (std::vector<int64_t>{4, 5}));
}

TEST(DesignBuilder, RoutingAndServices)
{
    DESIGN_BUILDER b;
    EXPECT_TRUE(b.chip().is_re_netlist_empty());
    // The flag alone makes the routing count as not empty, without any node. It is taken back
    // before route_node.
    b.routed();
    EXPECT_FALSE(b.chip().is_re_netlist_empty());
    b.routed(false).route_node(10, 2);
    EXPECT_TRUE(b.chip().get_re_netlist()->has_nodes());

    EXPECT_EQ(IDB_DATABASE::get_instance(), nullptr);
    b.idb_available();
    EXPECT_NE(IDB_DATABASE::get_instance(), nullptr);
    // Once the log database is made unavailable, load_database leaves get_database null.
    b.log_database_available(false);
    LOGDB_DATABASE::load_database();
    EXPECT_EQ(LOGDB_DATABASE::get_database(), nullptr);
}
