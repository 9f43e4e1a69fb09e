// Device database: typed items, element descriptors, die information with its
// loaded state, locations, clock regions, pads, package pins, the family and
// part tables, the current device and the facade's family view.
#include "host/dev.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cmp_facade.h"
#include "host/design_builder.h"

namespace
{

// Element enums take plain integers, so tests below also pass bare numbers such as 511, 291 and
// 1863 without naming a constant for them.
constexpr DEV_ELEMENT_ENUM ELEMENT_LE = 7;
constexpr DEV_ELEMENT_ENUM ELEMENT_LEB = 45;
constexpr DEV_ELEMENT_ENUM ELEMENT_LAB = 227;

} // namespace

// ---- typed items ------------------------------------------------------------------

TEST(DeviceRecord, MissingItemsAreNotValidAndReadAsEmpty)
{
    // Nothing is stored in this record, so each getter has to fall back to the empty value of its
    // type. False, 0 and "" can also be stored, so a caller can tell missing from stored only by
    // asking the matching is_valid function first.
    DEV_DATA_RECORD record;
    EXPECT_FALSE(record.is_valid_bool_enum(13));
    EXPECT_FALSE(record.get_bool_data(13));
    EXPECT_FALSE(record.is_valid_int_enum(23));
    EXPECT_EQ(record.get_int_data(23), 0);
    EXPECT_FALSE(record.is_valid_string_enum(2));
    EXPECT_EQ(record.get_string_data(2), "");
    EXPECT_FALSE(record.is_valid_2d_int_enum(4));
    EXPECT_TRUE(record.get_2d_int_data(4).empty());
    EXPECT_FALSE(record.is_valid_vec_int_enum(3));
    EXPECT_TRUE(record.get_vec_int_data(3).empty());
}

TEST(DeviceRecord, EachKindOfItemHasItsOwnNumbers)
{
    DEV_DATA_RECORD record;
    record.set_bool_data(1, false);
    record.set_int_data(2, -1);
    record.set_string_data(3, "");
    // 391 stands in column 0 twice with 5 in between, so a store that keyed or sorted the rows by
    // that column would lose or move one of them.
    record.set_2d_int_data(4, {{391, 1}, {5, 2}, {391, 3}});
    record.set_vec_int_data(5, {3, 4});

    // A stored false, -1 or empty text is still a valid item.
    EXPECT_TRUE(record.is_valid_bool_enum(1));
    EXPECT_FALSE(record.get_bool_data(1));
    EXPECT_TRUE(record.is_valid_int_enum(2));
    EXPECT_EQ(record.get_int_data(2), -1);
    EXPECT_TRUE(record.is_valid_string_enum(3));
    // Rows keep their order, duplicates of column 0 included.
    EXPECT_EQ(record.get_2d_int_data(4),
              (std::vector<std::vector<int>>{{391, 1}, {5, 2}, {391, 3}}));
    EXPECT_EQ(record.get_vec_int_data(5), (std::vector<int>{3, 4}));

    // Walks every pairing of the five kinds with the five numbers. Item 2, for example, must be
    // valid as an int and invalid as the other four kinds; a validity check shared between kinds
    // would fail here.
    for (int item : {1, 2, 3, 4, 5})
    {
        // The five checks are the same source lines on every pass, so the trace is what tells
        // which item number failed.
        SCOPED_TRACE(item);
        EXPECT_EQ(record.is_valid_bool_enum(item), item == 1);
        EXPECT_EQ(record.is_valid_int_enum(item), item == 2);
        EXPECT_EQ(record.is_valid_string_enum(item), item == 3);
        EXPECT_EQ(record.is_valid_2d_int_enum(item), item == 4);
        EXPECT_EQ(record.is_valid_vec_int_enum(item), item == 5);
    }
}

// ---- basic information ----------------------------------------------------------

TEST(DeviceBasicInfo, ElementsComeOutInTheOrderDescribed)
{
    DESIGN_BUILDER design;
    design.element(ELEMENT_LAB, 100);
    design.element(ELEMENT_LE, 1600).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "LEs");
    design.element(ELEMENT_LEB);
    design.element(ELEMENT_LAB, 120); // described again: same place, new count

    // Reads back through the global current device rather than through the builder, which also
    // proves that both work on the same device.
    const DEV_BASIC_INFO *info = DMGR_UTILITY::get_current_device()->get_basic_info();
    ASSERT_NE(info, nullptr);
    // Sorted by number the list would be 7, 45, 227. The expected 227, 7, 45 is the order of first
    // description, and the second call for 227 adds no fourth entry.
    EXPECT_EQ(info->get_element_enums(),
              (std::vector<DEV_ELEMENT_ENUM>{ELEMENT_LAB, ELEMENT_LE, ELEMENT_LEB}));
    const DEV_ELEMENT_DESC *lab = info->get_element_by_enum(ELEMENT_LAB);
    // An ASSERT, because the next lines dereference the pointer and a null would crash the whole
    // run instead of failing this one test.
    ASSERT_NE(lab, nullptr);
    EXPECT_EQ(lab->get_element_enum(), ELEMENT_LAB);
    EXPECT_EQ(lab->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT), 120);
    EXPECT_EQ(info->get_element_by_enum(ELEMENT_LE)->get_string_data(DEV_ELEMENT_DESC_STRING_NAME),
              "LEs");
    // This element was described without a count, and that must show as a missing item, not as a
    // count of 0.
    EXPECT_FALSE(info->get_element_by_enum(ELEMENT_LEB)->is_valid_int_enum(
        DEV_ELEMENT_DESC_INT_TOTAL_COUNT));
    EXPECT_EQ(info->get_element_by_enum(1863), nullptr);
}

TEST(DeviceBasicInfo, LocationDescriptorsAndElementCoordinates)
{
    DESIGN_BUILDER design;
    DEV_LOCATION_DESC *x = design.basic_info().add_location(DEV_LOCATION_X);
    x->set_string_data(2, "X");
    x->set_int_data(1, -1);
    // Y is listed as a coordinate of the element although no descriptor is added for it. The two
    // are independent: the element still reports Y below, while the lookup of the Y descriptor
    // gives null.
    design.element(ELEMENT_LAB).set_location_enums({DEV_LOCATION_X, DEV_LOCATION_Y});

    const DEV_BASIC_INFO &info = *DMGR_UTILITY::get_current_device()->get_basic_info();
    ASSERT_EQ(info.get_location_by_enum(DEV_LOCATION_X), x);
    EXPECT_EQ(info.get_location_by_enum(DEV_LOCATION_X)->get_location_enum(), DEV_LOCATION_X);
    EXPECT_EQ(info.get_location_by_enum(DEV_LOCATION_X)->get_string_data(2), "X");
    EXPECT_EQ(info.get_location_by_enum(DEV_LOCATION_Y), nullptr);
    // Adding a location that already exists returns the existing descriptor, so pointers handed
    // out earlier stay good and the data set through them is kept.
    EXPECT_EQ(design.basic_info().add_location(DEV_LOCATION_X), x);
    EXPECT_EQ(info.get_element_by_enum(ELEMENT_LAB)->get_location_enums(),
              (std::vector<DEV_LOCATION_ENUM>{DEV_LOCATION_X, DEV_LOCATION_Y}));
}

// ---- die information ------------------------------------------------------------

TEST(DeviceDie, LoadAndUnloadAreCountedPerDataType)
{
    DESIGN_BUILDER design;
    DEV_DIE_INFO &die = design.die_info();
    ASSERT_EQ(DMGR_UTILITY::get_current_device()->get_die_info(), &die);
    for (DEV_DIE_INFO_TYPE_ENUM type :
         {DEV_DIE_INFO_TYPE_GID_DATABASE, DEV_DIE_INFO_TYPE_ROUTE, DEV_DIE_INFO_TYPE_PLACE})
        EXPECT_FALSE(die.is_data_loaded(type)) << type;

    die.load_data(DEV_DIE_INFO_TYPE_PLACE);
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
    // Route is loaded while place is still loaded, so the unload that follows must clear its own
    // type only. A single loaded flag for the whole die would fail the two checks after it.
    die.load_data(DEV_DIE_INFO_TYPE_ROUTE);
    die.unload_data(DEV_DIE_INFO_TYPE_PLACE);
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_ROUTE));

    // The counters record calls, not the present state: place is no longer loaded, yet it keeps
    // one load and one unload.
    EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_PLACE), 1);
    EXPECT_EQ(die.get_unload_count(DEV_DIE_INFO_TYPE_PLACE), 1);
    EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_ROUTE), 1);
    EXPECT_EQ(die.get_unload_count(DEV_DIE_INFO_TYPE_ROUTE), 0);
    EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_GID_DATABASE), 0);
}

TEST(DeviceDie, InitialStateAndFailSwitches)
{
    DESIGN_BUILDER design;
    DEV_DIE_INFO &die = design.die_info();
    // Sets the state directly without going through load_data, which is why the load count is
    // still expected to be 0 further down.
    die.set_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE, true); // loaded before the run
    die.set_load_fails(DEV_DIE_INFO_TYPE_PLACE, true);
    die.set_unload_fails(DEV_DIE_INFO_TYPE_GID_DATABASE, true);

    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
    EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_GID_DATABASE), 0);

    // With the fail switch on, the call is counted but the state does not change: the count goes
    // to 1 and the data stays unloaded. Code under test can thus be checked both for trying and
    // for coping with the failure.
    die.load_data(DEV_DIE_INFO_TYPE_PLACE);
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_PLACE), 1);

    // The mirror case: the data stays loaded after a failed unload, and the attempt is still
    // counted.
    die.unload_data(DEV_DIE_INFO_TYPE_GID_DATABASE);
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
    EXPECT_EQ(die.get_unload_count(DEV_DIE_INFO_TYPE_GID_DATABASE), 1);

    // Switched back, the same calls work.
    die.set_load_fails(DEV_DIE_INFO_TYPE_PLACE, false);
    die.set_unload_fails(DEV_DIE_INFO_TYPE_GID_DATABASE, false);
    die.load_data(DEV_DIE_INFO_TYPE_PLACE);
    die.unload_data(DEV_DIE_INFO_TYPE_GID_DATABASE);
    EXPECT_TRUE(die.is_data_loaded(DEV_DIE_INFO_TYPE_PLACE));
    EXPECT_FALSE(die.is_data_loaded(DEV_DIE_INFO_TYPE_GID_DATABASE));
    // Two, because the failed attempt above counts as well as the one that succeeded.
    EXPECT_EQ(die.get_load_count(DEV_DIE_INFO_TYPE_PLACE), 2);
}

TEST(DeviceDie, ElementInstancesAndTheirGlobalIds)
{
    DESIGN_BUILDER design;
    // This reference is held while a second element is described and is used afterwards, so the
    // test relies on descriptors not moving when more are added.
    const DEV_ELEMENT_DESC &clock = design.element(511);
    const DEV_ELEMENT_DESC &absent = design.element(291);
    DEV_DIE_INFO &die = design.die_info();
    die.add_element_instance(511, 40);
    // An instance without a usable global id still takes a place in the list, so the id 12 added
    // next lands at index 2, not 1.
    die.add_element_instance(511, DEV_ILLEGAL_GLOBAL_ID);
    die.add_element_instance(511, 12);

    EXPECT_EQ(die.has_element(&clock), 3);
    EXPECT_EQ(die.get_element_gid(&clock, 0), 40u);
    EXPECT_EQ(die.get_element_gid(&clock, 1), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_EQ(die.get_element_gid(&clock, 2), 12u);
    // An index past the end or below zero gives the same value as the stored illegal id at index
    // 1. The id alone therefore can't show where the list ends; the count from has_element does.
    EXPECT_EQ(die.get_element_gid(&clock, 3), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_EQ(die.get_element_gid(&clock, -1), DEV_ILLEGAL_GLOBAL_ID);
    // An element that is described but has no instances counts 0, the same answer as for a null
    // descriptor.
    EXPECT_EQ(die.has_element(&absent), 0);
    EXPECT_EQ(die.has_element(nullptr), 0);
    EXPECT_EQ(die.get_element_gid(nullptr, 0), DEV_ILLEGAL_GLOBAL_ID);

    // Ids count as enabled until they are switched off, and the switch works per id: disabling 40
    // leaves 12 enabled.
    EXPECT_TRUE(die.is_global_id_enabled(40));
    die.set_global_id_enabled(40, false);
    EXPECT_FALSE(die.is_global_id_enabled(40));
    EXPECT_TRUE(die.is_global_id_enabled(12));
    die.set_global_id_enabled(40, true);
    EXPECT_TRUE(die.is_global_id_enabled(40));
}

TEST(DeviceDie, LocationItemsOfALocationIndexOrGlobalId)
{
    DESIGN_BUILDER design;
    DEV_DIE_INFO &die = design.die_info();
    DEV_LOCATION location;
    location.set_item(DEV_LOCATION_X, 3);
    // Zero is a real coordinate and must come back as 0; an item that was not set reads as -1.
    location.set_item(DEV_LOCATION_Y, 0);
    location.set_item(1, 2);
    die.set_location(0x100, location);

    EXPECT_EQ(die.get_location_index_item(0x100, DEV_LOCATION_X), 3);
    EXPECT_EQ(die.get_location_index_item(0x100, DEV_LOCATION_Y), 0);
    EXPECT_EQ(die.get_location_index_item(0x100, 1), 2);
    // Three different misses share the answer -1: an item not set in a known location, an index
    // with no location, and an index with all bits set.
    EXPECT_EQ(die.get_location_index_item(0x100, DEV_LOCATION_Z), -1);
    EXPECT_EQ(die.get_location_index_item(0x101, DEV_LOCATION_X), -1);
    EXPECT_EQ(die.get_location_index_item(0xFFFFFFFFu, DEV_LOCATION_X), -1);

    DEV_LOCATION out;
    // The LAB item is absent from the stored location, so its disappearance shows that a lookup
    // replaces the whole output and does not merge into it.
    out.set_item(DEV_LOCATION_LAB, 9); // overwritten by the lookup
    ASSERT_TRUE(die.get_location_item(0x100, out));
    EXPECT_TRUE(out.location_exists(DEV_LOCATION_X));
    EXPECT_TRUE(out.location_exists(DEV_LOCATION_Y));
    EXPECT_FALSE(out.location_exists(DEV_LOCATION_LAB));
    EXPECT_EQ(out[DEV_LOCATION_X], 3);
    EXPECT_EQ(out[DEV_LOCATION_Z], -1);
    EXPECT_FALSE(die.get_location_item(0x101, out));
    EXPECT_EQ(out[DEV_LOCATION_X], 3); // a failed lookup leaves it alone
}

TEST(DeviceDie, ClockRegionListsKeepTheirOrderPerKind)
{
    DESIGN_BUILDER design;
    DEV_DIE_INFO &die = design.die_info(true);
    DMSK_DIE_INFO *dmsk = die.dynamic_cast_to_DMSK_DIE_INFO();
    ASSERT_NE(dmsk, nullptr);
    DMSK_PLACE_INFO *place = dmsk->get_place_info();
    ASSERT_NE(place, nullptr);
    // Clock region information does not exist until make_clock_region_info is called; the plain
    // getter does not create it. A second make returns the same object, so earlier regions are not
    // dropped.
    EXPECT_EQ(place->get_clock_region_info(), nullptr);

    DMSK_CLOCK_REGION_INFO *regions = place->make_clock_region_info();
    EXPECT_EQ(place->make_clock_region_info(), regions);
    // The region starting at x = 5 is added before the one starting at x = 0, so a list sorted by
    // position would fail the checks on list[0] and list[1].
    regions->add_clock_region(2, DMSK_CLOCK_REGION({5, 0}, {9, 4}));
    regions->add_clock_region(2, DMSK_CLOCK_REGION({0, 0}, {4, 4}));
    regions->add_clock_region(8, DMSK_CLOCK_REGION({0, 0}, {9, 9}));

    ASSERT_EQ(place->get_clock_region_info(), regions);
    const std::vector<DMSK_CLOCK_REGION> &list = regions->get_clock_region_list(2);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get_lower_left_corner().x, 5);
    EXPECT_EQ(list[0].get_upper_right_corner().y, 4);
    EXPECT_EQ(list[1].get_lower_left_corner().x, 0);
    EXPECT_EQ(regions->get_clock_region_list(8).size(), 1u);
    // Kinds without any region give an empty list, so callers can loop over the result without
    // checking for the kind first.
    EXPECT_TRUE(regions->get_clock_region_list(1).empty());
    EXPECT_TRUE(regions->get_clock_region_list(6).empty());
    EXPECT_NE(dmsk->get_route_info(), nullptr);
}

TEST(DeviceDie, PlainDieInformationHasNoDieDatabaseView)
{
    DESIGN_BUILDER design;
    // Use this reference only before the die_info(true) call below, which replaces the information
    // it refers to.
    DEV_DIE_INFO &plain = design.die_info(false);
    EXPECT_EQ(plain.dynamic_cast_to_DMSK_DIE_INFO(), nullptr);
    // Asking for the die-database view later replaces it.
    EXPECT_NE(design.die_info(true).dynamic_cast_to_DMSK_DIE_INFO(), nullptr);

    design.device().remove_die_info();
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_die_info(), nullptr);
}

// ---- pads and package pins ------------------------------------------------------

TEST(DevicePads, PadsAreFoundByIndexAndByGlobalId)
{
    DESIGN_BUILDER design;
    DEV_PAD_INFO &pads = design.pad_info();
    DEV_PAD *first = pads.add_pad(0x500);
    // A pad without a global id still takes the next index, which is why the third pad has id 2.
    // The pointers are kept across later add_pad calls, so pads must not move in memory when the
    // list grows.
    DEV_PAD *unbonded = pads.add_pad(DEV_ILLEGAL_GLOBAL_ID);
    DEV_PAD *second = pads.add_pad(0x20);
    first->set_int_data(2, 3); // bank
    first->set_string_data(0, "IOPAD_X0_Y1");

    EXPECT_EQ(pads.get_number_of_pads(), 3);
    EXPECT_EQ(pads.get_pad(0), first);
    EXPECT_EQ(pads.get_pad(1), unbonded);
    EXPECT_EQ(pads.get_pad(2), second);
    EXPECT_EQ(pads.get_pad(3), nullptr);
    EXPECT_EQ(pads.get_pad(-1), nullptr);
    EXPECT_EQ(second->get_id(), 2u);

    EXPECT_EQ(pads.get_pad_by_global_id(0x500), first);
    EXPECT_EQ(pads.get_pad_by_global_id(0x20), second);
    EXPECT_EQ(pads.get_pad_id_by_global_id(0x20), 2u);
    EXPECT_EQ(pads.get_pad_by_global_id(0x21), nullptr);
    EXPECT_EQ(pads.get_pad_id_by_global_id(0x21), DEV_ILLEGAL_PIN_ID);
    // All bits set, in or out, means none.
    EXPECT_EQ(pads.get_pad_by_global_id(DEV_ILLEGAL_GLOBAL_ID), nullptr);
    // Pad 1 really holds this value, so a plain comparison against each pad would find it. The
    // lookup has to refuse the value itself, or a caller with no id would be handed an unrelated
    // pad.
    EXPECT_EQ(pads.get_pad_id_by_global_id(DEV_ILLEGAL_GLOBAL_ID), DEV_ILLEGAL_PIN_ID);

    const DEV_PAD_INFO *seen = DMGR_UTILITY::get_current_device()->get_pad_info();
    ASSERT_EQ(seen, &pads);
    EXPECT_EQ(seen->get_pad(0)->get_int_data(2), 3);
    EXPECT_EQ(seen->get_pad(0)->get_string_data(0), "IOPAD_X0_Y1");
}

TEST(DevicePackage, PinsAreFoundByNameWithTheirPadsAndData)
{
    DESIGN_BUILDER design;
    DEV_PKG_INFO &package = design.pkg_info();
    // A pin may have one pad, several or none, and the three pins cover each case. Keep the
    // returned ids, since every later query on a pin takes its id and not its name.
    uint32_t a1 = package.add_pin("A1", {0});
    uint32_t b2 = package.add_pin("B2", {1, 2});
    uint32_t gnd = package.add_pin("GND", {});
    package.get_pin_record(b2)->set_int_data(2, 4); // bank
    package.get_pin_record(b2)->set_vec_int_data(3, {4, 5});
    package.get_pin_record(gnd)->set_bool_data(29, true);

    EXPECT_EQ(package.get_number_of_pins(), 3);
    EXPECT_EQ(package.get_pin_id_by_string("A1"), a1);
    EXPECT_EQ(package.get_pin_id_by_string("B2"), b2);
    // Names match by exact case, and neither a near match nor an empty name falls back to some
    // pin.
    EXPECT_EQ(package.get_pin_id_by_string("b2"), DEV_ILLEGAL_PIN_ID);
    EXPECT_EQ(package.get_pin_id_by_string(""), DEV_ILLEGAL_PIN_ID);
    EXPECT_EQ(package.get_list_of_pad_ids(b2), (std::vector<uint32_t>{1, 2}));
    EXPECT_TRUE(package.get_list_of_pad_ids(gnd).empty());

    // The test does not set string item 0 itself: add_pin stores the pin name there.
    EXPECT_TRUE(package.is_valid_pin_string_enum(a1, 0));
    EXPECT_EQ(package.get_pin_string_data(b2, 0), "B2");
    EXPECT_TRUE(package.is_valid_pin_int_enum(b2, 2));
    EXPECT_EQ(package.get_pin_int_data(b2, 2), 4);
    EXPECT_FALSE(package.is_valid_pin_int_enum(a1, 2));
    EXPECT_TRUE(package.is_valid_pin_vec_int_enum(b2, 3));
    EXPECT_EQ(package.get_pin_vec_int_data(b2, 3), (std::vector<int>{4, 5}));
    EXPECT_TRUE(package.is_valid_pin_bool_enum(gnd, 29));
    EXPECT_TRUE(package.get_pin_bool_data(gnd, 29));

    // An illegal pin id has nothing at all.
    EXPECT_TRUE(package.get_list_of_pad_ids(DEV_ILLEGAL_PIN_ID).empty());
    EXPECT_FALSE(package.is_valid_pin_string_enum(DEV_ILLEGAL_PIN_ID, 0));
    EXPECT_EQ(package.get_pin_string_data(DEV_ILLEGAL_PIN_ID, 0), "");
    // Only three pins were added, and id 3 must behave like the illegal id: not valid, and empty
    // or 0 when read.
    EXPECT_FALSE(package.is_valid_pin_bool_enum(3, 29));
    EXPECT_EQ(package.get_pin_int_data(3, 2), 0);
    EXPECT_TRUE(package.get_pin_vec_int_data(3, 3).empty());
    EXPECT_EQ(package.get_pin_record(DEV_ILLEGAL_PIN_ID), nullptr);
}

// ---- families and parts ----------------------------------------------------------

TEST(DeviceFamilies, TraitsAndSupportComeFromTheFamilyTable)
{
    DESIGN_BUILDER design;
    design.family(30, "Lantry", true, {10, 22});
    design.family(6, "Pelder", false, {26}).bn_library_family = 31;

    // The manager is created once and still sees the traits added at the end of the test, so it
    // must read the shared family table on each query and not keep a copy.
    DEV_FAMILY_MANAGER families;
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        int trait;
        bool expected;
    };
    // Trait 26 belongs to family 6 and trait 10 to family 30, so each is also tried on the other
    // family to catch a shared set. Families 44 and 0 are not in the table and must answer false.
    const CASE traits[] = {{30, 10, true}, {30, 22, true},  {30, 26, false},
                           {6, 26, true},  {6, 10, false},  {44, 10, false},
                           {0, 10, false}};
    for (const CASE &c : traits)
    {
        SCOPED_TRACE(testing::Message() << "family " << c.family << ", trait " << c.trait);
        EXPECT_EQ(families.test_trait_of(c.family, c.trait), c.expected);
    }
    EXPECT_TRUE(families.has_new_ddb_support(30));
    EXPECT_FALSE(families.has_new_ddb_support(6));
    EXPECT_FALSE(families.has_new_ddb_support(44)); // unknown family
    EXPECT_FALSE(families.has_new_ddb_support(DEV_FAMILY_INVALID));
    EXPECT_EQ(families.get_bn_library_family_of(6), 31);
    // A family that was given no library family reports the invalid value, not its own number.
    EXPECT_EQ(families.get_bn_library_family_of(30), DEV_FAMILY_INVALID);
    EXPECT_EQ(families.get_family_name(30), "Lantry");
    EXPECT_EQ(families.get_family_name(44), "");

    // Traits given later add to the family's set.
    design.family(30, "Lantry", true, {26});
    // 10 comes from the first description and 26 from the second, so both being true shows that
    // the sets are merged. Family 30 did not have 26 when the table above was checked.
    EXPECT_TRUE(families.test_trait_of(30, 10));
    EXPECT_TRUE(families.test_trait_of(30, 26));
}

TEST(DeviceFamilies, PartsAreFoundByNameEvenWhenNumberedZero)
{
    DESIGN_BUILDER design;
    // Part number 0 is valid here, so a result of 0 from get_part_enum_by_string can't be read as
    // "not found". Ask exists_part_enum_by_string for that.
    design.part(0, "GENERIC", 0);
    design.part(17, "LT100F484C6", 30).traits = {9};

    DEV_PART_MANAGER parts;
    EXPECT_TRUE(DEV_PART_MANAGER::exists_part_enum_by_string("GENERIC"));
    EXPECT_EQ(DEV_PART_MANAGER::get_part_enum_by_string("GENERIC"), 0);
    EXPECT_TRUE(DEV_PART_MANAGER::exists_part_enum_by_string("LT100F484C6"));
    EXPECT_EQ(DEV_PART_MANAGER::get_part_enum_by_string("LT100F484C6"), 17);
    EXPECT_FALSE(DEV_PART_MANAGER::exists_part_enum_by_string("lt100f484c6"));
    EXPECT_FALSE(DEV_PART_MANAGER::exists_part_enum_by_string(""));
    EXPECT_EQ(parts.get_family_of(17), 30);
    // Part 18 was never described: its family is the invalid value, and the trait query below is
    // false even for trait 9, which part 17 has.
    EXPECT_EQ(parts.get_family_of(18), DEV_FAMILY_INVALID);
    EXPECT_EQ(parts.get_name_of(17), "LT100F484C6");
    EXPECT_TRUE(parts.test_part_trait_of(17, 9));
    EXPECT_FALSE(parts.test_part_trait_of(17, 13));
    EXPECT_FALSE(parts.test_part_trait_of(18, 9));
}

// ---- the current device and the facade --------------------------------------------------

TEST(DeviceCurrent, EveryFreshDesignHasACurrentDeviceUntilTakenAway)
{
    DESIGN_BUILDER design;
    DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device, &design.device());
    EXPECT_NE(device->get_basic_info(), nullptr);
    EXPECT_NE(device->get_pad_info(), nullptr);
    EXPECT_NE(device->get_pkg_info(), nullptr);
    EXPECT_EQ(device->get_die_info(), nullptr); // die information only when described

    // One call has to reach two readers: the basic information, through a device pointer fetched
    // before the call, and the facade.
    design.device_part(17);
    EXPECT_EQ(device->get_basic_info()->get_part_enum(), 17);
    EXPECT_EQ(design.facade().get_device_part(), 17);

    design.no_current_device();
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
    // device() returns a reference and so can't express "none"; it throws instead, while the
    // global getter returns null.
    EXPECT_THROW(design.device(), DESIGN_BUILDER_ERROR);

    // The first builder is still alive here. A new one must set up its own current device
    // regardless, so a test that took the device away does not affect the next.
    DESIGN_BUILDER next;
    EXPECT_NE(DMGR_UTILITY::get_current_device(), nullptr);
}

TEST(DeviceCurrent, TheFacadeAlwaysHasAnInternalFamilyView)
{
    // Built without any design, to show that the facade itself supplies a default view with an
    // invalid family.
    CMP_FACADE bare;
    ASSERT_NE(bare.get_internal_family_view(), nullptr);
    EXPECT_EQ(bare.get_internal_family_view()->get_internal_family_enum(), DEV_FAMILY_INVALID);
    EXPECT_EQ(bare.get_internal_device_family(), DEV_FAMILY_INVALID);
    // Setting null does not leave the facade without a view, so callers may use the result without
    // a null check.
    bare.set_internal_family_view(nullptr);
    EXPECT_NE(bare.get_internal_family_view(), nullptr);

    DESIGN_BUILDER design;
    // Setting the base family alone also moves the internal view to 44. Setting the internal
    // family afterwards changes only the view, to 11, and the base stays at 44.
    design.base_family(44);
    EXPECT_EQ(design.facade().get_base_device_family(), 44);
    EXPECT_EQ(design.facade().get_internal_family_view()->get_internal_family_enum(), 44);
    design.internal_family(11);
    EXPECT_EQ(design.facade().get_base_device_family(), 44);
    EXPECT_EQ(design.facade().get_internal_family_view()->get_internal_family_enum(), 11);
    EXPECT_EQ(design.facade().get_internal_device_family(), 11);

    // Without a chip entry behind the instances the view is still there.
    design.no_chip_entry();
    ASSERT_NE(design.facade().get_internal_family_view(), nullptr);
    // Only the agreement of the two getters is checked; the family they report in this state is
    // deliberately left open by the comparison.
    EXPECT_EQ(design.facade().get_internal_device_family(),
              design.facade().get_internal_family_view()->get_internal_family_enum());
}

TEST(DeviceCurrent, TheFacadeAnswersFromTheDesign)
{
    DESIGN_BUILDER design;
    design.revision("top_rev").preplace_only().fit_result_reused().pin_file_disabled();
    // Settings are stored by text name but read by interned name, so both must lead to the same
    // entry. Any other name, and a null one, gets the default of 2.
    design.facade().set_hsadder_setting("top|add", 34);
    design.facade().set_default_hsadder_setting(2);

    const CMP_FACADE &facade = design.facade();
    EXPECT_EQ(facade.get_revision_name(), "top_rev");
    EXPECT_FALSE(facade.get_name_text().empty());
    EXPECT_TRUE(facade.is_preplace_only());
    EXPECT_TRUE(facade.is_fit_result_reused());
    EXPECT_TRUE(facade.is_pin_file_output_disabled());
    EXPECT_EQ(facade.get_hsadder_setting(HDB_NAME_MGR::intern("top|add")), 34);
    EXPECT_EQ(facade.get_hsadder_setting(HDB_NAME_MGR::intern("top|other")), 2);
    EXPECT_EQ(facade.get_hsadder_setting(nullptr), 2);

    // The const reference taken above is read again after these calls, so the facade must reflect
    // later changes to the design.
    design.no_report().no_action_point().no_cap_instance();
    EXPECT_EQ(facade.get_report(), nullptr);
    EXPECT_EQ(facade.get_action_pt_instance(), nullptr);
    EXPECT_EQ(CDB_CMP_ENTRY::get_db_entries(facade.get_cap_instance()), nullptr);
}
