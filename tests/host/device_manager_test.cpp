// Device manager and part manager: devices of other parts made in accounts
// from the parts' device descriptions and released with the account, the
// part lists in database order with their family filters and criteria, the
// part properties, the Brennic building blocks, the first-row lookup of
// two-dimensional items and the user texts of parts and families.
#include "host/dev.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/design_builder.h"
#include "host/dev_bn_info.h"
#include "host/dstr_lookups.h"
#include "host/services.h"

namespace
{
// Checks devices made in accounts, part lists and properties, Brennic cells, row lookups and user
// texts. A DESIGN_BUILDER first starts a fresh host model, and most tests then fill it through
// build_parts; the managers take no model argument and read the current one. Builder calls write
// to the selected device: select_part_device turns them to a part's description and
// select_current_device turns them back, so the order of these calls decides what is written.
// Devices are created from the descriptions and belong to the account they were made in, so their
// pointers must not be used once it closes.
constexpr DEV_FAMILY_ENUM FPGA = 6;
constexpr DEV_FAMILY_ENUM LANTRY = 30;
constexpr DEV_FAMILY_ENUM BRENNIC = 31;
constexpr DEV_ELEMENT_ENUM ELEMENT_DSP = 282;

// An FPGA part (1) that can migrate to Lantry parts 40 and 12 and Brennic part
// 30, in migration group 9 with Lantry parts 5, 40 and 41 and Brennic part 50;
// Lantry part 60 is of another group.
void build_parts(DESIGN_BUILDER &design)
{
    design.family(FPGA, "Corvane II", true);
    design.family(LANTRY, "Lantry", true);
    design.family(BRENNIC, "", true);
    HOST_PART &fpga = design.part(1, "CV2A484", FPGA);
    // The targets are listed with 40 before 12, yet the tests expect 12, 30, 40. The order of a
    // result comes from the database and not from this list.
    fpga.migration_targets = {40, 12, 30};
    fpga.migration_group = 9;
    for (const auto &entry : std::vector<std::pair<int, DEV_FAMILY_ENUM>>{{5, LANTRY},
                                                                          {12, LANTRY},
                                                                          {30, BRENNIC},
                                                                          {40, LANTRY},
                                                                          {41, LANTRY},
                                                                          {50, BRENNIC},
                                                                          {60, LANTRY}})
        design.part(entry.first, "P" + std::to_string(entry.first), entry.second);
    // Parts 12 and 30 are targets of part 1 but get no group, while 5, 41 and 50 are in the group
    // without being targets. The two relations are independent, and the tests rely on both kinds
    // of part.
    for (int part : {5, 40, 41, 50})
        design.model().parts[part].migration_group = 9;
    // Same family as the Lantry parts above but another group, so a group query that filtered by
    // family alone would wrongly list it.
    design.model().parts[60].migration_group = 7;
}
} // namespace

// ---- accounts and the devices made in them -------------------------------------------

TEST(DeviceManager, DevicesOfAnAccountReadTheirPartsDescriptionUntilItCloses)
{
    DESIGN_BUILDER design;
    build_parts(design);
    // From here on the builder writes to the description of part 30, up to the call of
    // select_current_device.
    design.select_part_device(30);
    design.element(ELEMENT_DSP, 12).set_2d_int_data(31, {{2, 5, 6, 7}});
    design.pad().set_bool_data(0, true);
    design.bn_info().add_cell(3, 2);
    design.select_current_device();
    // The same element with another count: reading 12 or 99 later tells whether the answer came
    // from part 30's description or from the current device.
    design.element(ELEMENT_DSP, 99); // the current device's own element

    const DMGR_ACCOUNT first = DMGR_UTILITY::open_account();
    const DMGR_ACCOUNT second = DMGR_UTILITY::open_account();
    EXPECT_NE(first, second);
    // 0 must not be given out as an account, since a later test passes it to mean no account.
    EXPECT_NE(first, DMGR_ACCOUNT(0));
    // One part is created in both accounts, so that closing the first can be checked against a
    // device that should survive in the second.
    DEV_DEVICE *device = DMGR_UTILITY::create_device(first, 30);
    DEV_DEVICE *again = DMGR_UTILITY::create_device(second, 30);
    ASSERT_NE(device, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(device, again);
    EXPECT_NE(device, DMGR_UTILITY::get_current_device());

    const DEV_BASIC_INFO *basic = device->get_basic_info();
    ASSERT_NE(basic, nullptr);
    EXPECT_EQ(basic->get_part_enum(), 30);
    // The family was not written to the description by hand; it comes from the part's entry in
    // build_parts.
    EXPECT_EQ(basic->get_family_enum(), BRENNIC);
    const DEV_ELEMENT_DESC *dsp = basic->get_element_by_enum(ELEMENT_DSP);
    ASSERT_NE(dsp, nullptr);
    EXPECT_EQ(dsp->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT), 12);
    EXPECT_EQ(dsp->get_2d_int_data(31), (std::vector<std::vector<int>>{{2, 5, 6, 7}}));
    ASSERT_NE(device->get_pad_info(), nullptr);
    ASSERT_EQ(device->get_pad_info()->get_number_of_pads(), 1);
    EXPECT_TRUE(device->get_pad_info()->get_pad(0)->get_bool_data(0));
    ASSERT_NE(device->get_pkg_info(), nullptr);
    ASSERT_NE(device->get_bn_info(), nullptr);
    EXPECT_EQ(device->get_bn_info()->get_building_block_count(0), 2);
    // Part 30 was given no die or migration information, so these getters give null and callers
    // must check. Package information is there even though nothing was written to it.
    EXPECT_EQ(device->get_die_info(), nullptr);
    EXPECT_EQ(device->get_migration_info(), nullptr);
    // Devices of one part read the same records.
    EXPECT_EQ(again->get_basic_info(), basic);

    EXPECT_EQ(DMGR_UTILITY::get_device_count(first), 1);
    // The device made in this account goes with it, so its pointer is not used below this line.
    // The checks go through the account number, the second account's device and the current
    // device.
    DMGR_UTILITY::close_account(first);
    EXPECT_FALSE(DMGR_UTILITY::is_account_open(first));
    // Asking a closed account is not an error: it counts 0 devices and creates none.
    EXPECT_EQ(DMGR_UTILITY::get_device_count(first), 0);
    EXPECT_EQ(DMGR_UTILITY::create_device(first, 30), nullptr);
    // Closing one account leaves the other's devices alone.
    EXPECT_TRUE(DMGR_UTILITY::is_account_open(second));
    EXPECT_EQ(again->get_basic_info()
                  ->get_element_by_enum(ELEMENT_DSP)
                  ->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT),
              12);
    // The current device was made in neither account, so closing the first leaves its element at
    // 99.
    EXPECT_EQ(DMGR_UTILITY::get_current_device()
                  ->get_basic_info()
                  ->get_element_by_enum(ELEMENT_DSP)
                  ->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT),
              99);
}

TEST(DeviceManager, AnAccountNeverClosedKeepsItsDevicesForTheRun)
{
    DESIGN_BUILDER design;
    build_parts(design);
    // Both descriptions are made first, because create_device gives null for a part that has none.
    design.part_device(12);
    design.part_device(40);
    const DMGR_ACCOUNT kept = DMGR_UTILITY::open_account();
    DEV_DEVICE *device = DMGR_UTILITY::create_device(kept, 12);
    ASSERT_NE(device, nullptr);
    // Each round opens an account, makes two devices and closes it. After three rounds the kept
    // account must still count one device, so neither the creations nor the closings of other
    // accounts reach it.
    for (int run = 0; run < 3; ++run)
    {
        const DMGR_ACCOUNT account = DMGR_UTILITY::open_account();
        ASSERT_NE(DMGR_UTILITY::create_device(account, 40), nullptr);
        ASSERT_NE(DMGR_UTILITY::create_device(account, 12), nullptr);
        EXPECT_EQ(DMGR_UTILITY::get_device_count(account), 2);
        DMGR_UTILITY::close_account(account);
        DMGR_UTILITY::close_account(account); // a second close changes nothing
    }
    EXPECT_TRUE(DMGR_UTILITY::is_account_open(kept));
    EXPECT_EQ(DMGR_UTILITY::get_device_count(kept), 1);
    EXPECT_EQ(device->get_basic_info()->get_part_enum(), 12);

    // A fresh model has no accounts.
    DESIGN_BUILDER fresh;
    // Only the account number is asked about. The device pointer is not read again, as its account
    // went with the old model.
    EXPECT_FALSE(DMGR_UTILITY::is_account_open(kept));
}

TEST(DeviceManager, NoDeviceWithoutADescriptionOrAnOpenAccount)
{
    DESIGN_BUILDER design;
    build_parts(design);
    design.part_device(30);
    const DMGR_ACCOUNT open = DMGR_UTILITY::open_account();
    // The last account opened before the table. The final case uses closed + 1 as a number never
    // given out, so opening another account ahead of the loop could spoil it.
    const DMGR_ACCOUNT closed = DMGR_UTILITY::open_account();
    DMGR_UTILITY::close_account(closed);
    // The first three cases use an open account with a part that cannot be made; the last three
    // use part 30, which can be made, with an unusable account. Each null therefore has a single
    // cause.
    const struct
    {
        const char *name;
        DMGR_ACCOUNT account;
        DEV_PART_ENUM part;
    } cases[] = {
        {"part without a description", open, 12},
        {"unknown part", open, 999},
        {"the design's own part without a description", open, 1},
        {"closed account", closed, 30},
        {"no account", 0, 30},
        {"account never opened", closed + 1, 30},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DMGR_UTILITY::create_device(c.account, c.part), nullptr);
    }
    // Failed calls leave no device behind, and the creation after this shows that the account
    // still works.
    EXPECT_EQ(DMGR_UTILITY::get_device_count(open), 0);
    EXPECT_NE(DMGR_UTILITY::create_device(open, 30), nullptr);
}

TEST(DeviceManager, TheBuilderWritesTheSelectedDescriptionOnly)
{
    DESIGN_BUILDER design;
    build_parts(design);
    EXPECT_THROW(design.part_device(999), DESIGN_BUILDER_ERROR);
    EXPECT_THROW(design.select_part_device(999), DESIGN_BUILDER_ERROR);
    // Selecting also makes the description if the part has none yet: part_device was not called
    // for 40, and the lookups with at(40) below still find it.
    design.select_part_device(40);
    design.pad(500);
    design.base_family(FPGA); // the facade's family; the description keeps its own
    design.select_current_device();
    EXPECT_EQ(design.model().part_devices.at(40)->get_basic_info()->get_family_enum(), LANTRY);
    EXPECT_EQ(design.model().part_devices.at(40)->get_pad_info()->get_number_of_pads(), 1);
    // The pad went to part 40's description alone. A repeated global id throws within one device,
    // so the second pad(500) below also shows that global ids are kept apart by device.
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_pad_info()->get_number_of_pads(), 0);
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_bn_info(), nullptr);
    design.pad(500); // the same global id on another device
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_pad_info()->get_number_of_pads(), 1);
}

// ---- part lists -------------------------------------------------------------------------

TEST(DevicePartManager, MigrationPathHoldsTheListedFamiliesInDatabaseOrder)
{
    DESIGN_BUILDER design;
    build_parts(design);
    DEV_PART_MANAGER parts;
    // Part 1 lists 40, 12 and 30. Asking for Lantry drops 30 and leaves 12 and 40; asking for both
    // families gives 12, 30, 40, whatever the order in which they are named. A list without
    // families lets nothing through, rather than everything.
    const struct
    {
        DEV_PART_ENUM part;
        std::vector<DEV_FAMILY_ENUM> families;
        std::vector<DEV_PART_ENUM> path;
    } cases[] = {
        {1, {LANTRY}, {12, 40}},
        {1, {BRENNIC}, {30}},
        {1, {BRENNIC, LANTRY}, {12, 30, 40}},
        {1, {FPGA}, {}},
        {1, {}, {}},
        {40, {LANTRY, BRENNIC}, {}}, // a part without targets
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "part " << c.part << ", " << c.families.size() << " families");
        std::vector<DEV_PART_ENUM> path = {77}; // replaced, not appended to
        // The return value is the length of the path. The arguments true, 16 and true are the same
        // in each row, so the table does not show what they change.
        EXPECT_EQ(parts.get_migration_path(c.part, path, true, c.families, 16, true),
                  static_cast<int>(c.path.size()));
        EXPECT_EQ(path, c.path);
    }
}

TEST(DevicePartManager, NonMigratablePartsAreTheRestOfTheGroup)
{
    DESIGN_BUILDER design;
    build_parts(design);
    DEV_PART_MANAGER parts;
    std::vector<DEV_PART_ENUM> group;
    // Part 40 is in the group but a migration target; part 60 is of another group.
    EXPECT_EQ(parts.get_nonmigratable_parts_within_migration_group(1, group, true, {LANTRY}), 2);
    // Group 9 holds 1, 5, 40, 41 and 50. Part 1 is the one asked about, 40 is its target and 50 is
    // not Lantry, which leaves 5 and 41.
    EXPECT_EQ(group, (std::vector<DEV_PART_ENUM>{5, 41}));
    parts.get_nonmigratable_parts_within_migration_group(1, group, true, {BRENNIC, LANTRY});
    // Adding Brennic brings in 50 but not 30, which has no group. The list still holds 5 and 41
    // from the call before, and they are not repeated, so the call replaces its contents.
    EXPECT_EQ(group, (std::vector<DEV_PART_ENUM>{5, 41, 50}));
    // Seen from a group member without targets, the others of the group.
    parts.get_nonmigratable_parts_within_migration_group(41, group, true, {LANTRY});
    // Part 41 has no targets, so 40 is not dropped this time. Part 41 itself is left out, and part
    // 1 falls to the family filter.
    EXPECT_EQ(group, (std::vector<DEV_PART_ENUM>{5, 40}));
    // A part without a group has none.
    parts.get_nonmigratable_parts_within_migration_group(12, group, true, {LANTRY});
    EXPECT_TRUE(group.empty());
}

TEST(DevicePartManager, FilterMatchesEachCriterionOrAny)
{
    DESIGN_BUILDER design;
    build_parts(design);
    // The filter compares texts, so the numbers 31 and 3 can be asked for as "Brennic" and "FBGA"
    // only once these texts are registered.
    design.enum_text(DSTR_FAMILY_DOMAIN, BRENNIC, "Brennic");
    design.enum_text(DSTR_PACKAGE_DOMAIN, 3, "FBGA");
    // Pin count and speed grade become 484 and 5 for part 12, 484 and 4 for part 40, and 780 and 4
    // for part 41. Asking for 484 pins with grade 4 therefore leaves only 40. Lantry parts 5 and
    // 60 get no package here and drop out when FBGA is asked for.
    for (int part : {12, 40, 41})
    {
        HOST_PART &entry = design.model().parts[part];
        entry.package = 3;
        entry.pin_count = part == 41 ? 780 : 484;
        entry.speed_grade = part == 12 ? 5 : 4;
    }
    DEV_PART_MANAGER parts;
    // "Any" leaves a criterion out, and the others must all match. Rows with the same family show
    // the list shrinking: five Lantry parts, three with FBGA, two of these with 484 pins.
    const struct
    {
        std::vector<std::string> criteria; // family, package, pin count, speed grade
        std::vector<DEV_PART_ENUM> expected;
    } cases[] = {
        {{"Lantry", "Any", "Any", "Any"}, {5, 12, 40, 41, 60}},
        {{"Brennic", "Any", "Any", "Any"}, {30, 50}}, // a family without a name: its text
        {{"Corvane II", "Any", "Any", "Any"}, {1}},
        {{"Any", "Any", "Any", "Any"}, {1, 5, 12, 30, 40, 41, 50, 60}},
        {{"Lantry", "FBGA", "Any", "Any"}, {12, 40, 41}},
        {{"Lantry", "FBGA", "484", "Any"}, {12, 40}},
        {{"Lantry", "Any", "484", "4"}, {40}},
        {{"Lantry", "Any", "Any", "9"}, {}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.criteria[0] << "/" << c.criteria[1] << "/"
                                        << c.criteria[2] << "/" << c.criteria[3]);
        // 77 is not a part of this model, so it would stand out if the call appended to the list
        // instead of replacing it.
        std::vector<DEV_PART_ENUM> found = {77};
        EXPECT_EQ(parts.filter_part_list(found, c.criteria[0], c.criteria[1], c.criteria[2],
                                         c.criteria[3], true, true),
                  static_cast<int>(c.expected.size()));
        EXPECT_EQ(found, c.expected);
    }
}

// A query that cannot be answered says so with -1 and an empty list, so that
// a guide can tell it from a part without migration targets.
TEST(DevicePartManager, FailedListQueriesGiveMinusOne)
{
    DESIGN_BUILDER design;
    build_parts(design);
    DEV_PART_MANAGER parts;
    std::vector<DEV_PART_ENUM> found = {77};
    EXPECT_EQ(parts.get_migration_path(999, found, true, {LANTRY}, 16, true), -1); // unknown part
    EXPECT_TRUE(found.empty());
    // Filled again, because the list emptied by the previous call could not show that this one
    // clears it too.
    found = {77};
    // A family text no family has (texts are compared exactly).
    EXPECT_EQ(parts.filter_part_list(found, "lantry", "Any", "Any", "Any", true, true), -1);
    EXPECT_TRUE(found.empty());
    // A known family without matching parts is an answer: none.
    EXPECT_EQ(parts.filter_part_list(found, "Lantry", "Any", "Any", "9", true, true), 0);
}

// ---- part properties -------------------------------------------------------------------

TEST(DevicePartManager, PropertiesOfAPartAndZeroForWhatItDoesNotGive)
{
    DESIGN_BUILDER design;
    build_parts(design);
    // The properties set below all have different values, so a getter that read the wrong field
    // would be caught.
    HOST_PART &part = design.model().parts[1];
    part.family_variant = 7;
    part.device = 27;
    part.package = 3;
    part.pin_count = 484;
    part.io_count = 300;
    part.lcell_count = 25000;
    part.temperature_grade = 2;
    // Resource 14 is given as 0 and resource 15 is not given at all. Both read as 0, so a caller
    // cannot tell them apart through this getter.
    part.resource_counts = {{7, 48}, {14, 0}};
    DEV_PART_MANAGER parts;
    EXPECT_EQ(parts.get_family_of(1), FPGA);
    EXPECT_EQ(parts.get_family_variant_of(1), 7);
    EXPECT_EQ(parts.get_device_of(1), 27);
    EXPECT_EQ(parts.get_pkg_of(1), 3);
    EXPECT_EQ(parts.get_pin_count_of(1), 484);
    EXPECT_EQ(parts.get_io_count_of(1), 300);
    EXPECT_EQ(parts.get_lcell_count_of(1), 25000);
    EXPECT_EQ(parts.get_temperature_grade_of(1), 2);
    EXPECT_EQ(parts.get_device_resource_count_of(1, 7), 48);
    EXPECT_EQ(parts.get_device_resource_count_of(1, 14), 0);
    EXPECT_EQ(parts.get_device_resource_count_of(1, 15), 0);
    // 999 is no part at all, while 12 is a part whose properties were never set. Both give 0, so 0
    // here means not given and does not prove that the part exists.
    for (DEV_PART_ENUM unknown : {999, 12})
    {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(parts.get_pkg_of(unknown), 0);
        EXPECT_EQ(parts.get_pin_count_of(unknown), 0);
        EXPECT_EQ(parts.get_io_count_of(unknown), 0);
        EXPECT_EQ(parts.get_lcell_count_of(unknown), 0);
        EXPECT_EQ(parts.get_temperature_grade_of(unknown), 0);
        EXPECT_EQ(parts.get_device_resource_count_of(unknown, 7), 0);
    }
}

TEST(DevicePartManager, AnInstalledDeviceIsThePartsOwnAndDescribedUnlessToldOtherwise)
{
    DESIGN_BUILDER design;
    build_parts(design);
    // Gives each part a device number of its own, 200 plus the part number: 212, 230, 240 and 250.
    // The table can then pair a part with another part's device.
    for (int part : {12, 30, 40, 50})
        design.model().parts[part].device = 200 + part;
    design.part_device(12);
    design.part_device(30);
    // Without this setting, being installed follows from having a description. A value set here
    // overrides it both ways: 30 is described but not installed, and 40 is installed without a
    // description.
    design.model().parts[30].installed = false;
    design.model().parts[40].installed = true;
    DEV_PART_MANAGER parts;
    // The device must also be the part's own: part 12 is described and its device is 212, so
    // asking it about 240 gives false.
    const struct
    {
        const char *name;
        DEV_DEVICE_ENUM device;
        DEV_PART_ENUM part;
        bool installed;
    } cases[] = {
        {"described", 212, 12, true},
        {"described, another device", 240, 12, false},
        {"described, said not installed", 230, 30, false},
        {"not described, said installed", 240, 40, true},
        {"not described", 250, 50, false},
        {"unknown part", 0, 999, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parts.device_is_installed(c.device, c.part), c.installed);
    }
}

// ---- Brennic building blocks and two-dimensional items ------------------------------------

TEST(DeviceBnInfo, CellsByIndexAndNothingOutsideThem)
{
    DESIGN_BUILDER design;
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_bn_info(), nullptr);
    // The builder makes the Brennic information when it is first asked for; until then the device
    // gives null, as the line above checks.
    DEV_BN_INFO &info = design.bn_info();
    EXPECT_EQ(info.add_cell(8, 3), 0);
    // A cell with record type 0 and no blocks is still a cell: it takes index 1, and the next one
    // gets 2.
    EXPECT_EQ(info.add_cell(0, 0), 1);
    EXPECT_EQ(info.add_cell(5, 12), 2);
    const DEV_BN_INFO *read = DMGR_UTILITY::get_current_device()->get_bn_info();
    ASSERT_EQ(read, &info);
    EXPECT_EQ(read->get_number_of_cells(), 3);
    EXPECT_EQ(read->get_cell_record_type(0), 8);
    EXPECT_EQ(read->get_building_block_count(0), 3);
    EXPECT_EQ(read->get_cell_record_type(1), 0);
    EXPECT_EQ(read->get_building_block_count(2), 12);
    // Three cells make 0 to 2 the valid indexes, so these are one below, the first one past the
    // end and one far beyond. A count of 0 alone does not show that an index is outside, since
    // cell 1 has that count too.
    for (int index : {-1, 3, 1000})
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(read->get_cell_record_type(index), DEV_BN_INFO::NO_RECORD_TYPE);
        EXPECT_EQ(read->get_building_block_count(index), 0);
    }
}

TEST(DeviceRecord, TwoDimensionalLookupTakesTheFirstRowOfTheKey)
{
    DESIGN_BUILDER design;
    // Column 0 is the key. The first row has no columns, so the search must step over it without
    // reading a key. Key 2 occurs twice, and the earlier row {2, 80} is the one found, not {2,
    // 90}.
    design.basic_info().set_2d_int_data(4, {{}, {2, 80}, {0, 60}, {2, 90}, {7}});
    design.element(ELEMENT_DSP).set_2d_int_data(31, {{15, 1, 2, 3}});
    const DEV_BASIC_INFO &basic = *DMGR_UTILITY::get_current_device()->get_basic_info();
    ASSERT_NE(basic.find_2d_int_row(4, 2), nullptr);
    EXPECT_EQ(*basic.find_2d_int_row(4, 2), (std::vector<int>{2, 80}));
    EXPECT_EQ(*basic.find_2d_int_row(4, 0), (std::vector<int>{0, 60}));
    EXPECT_EQ(*basic.find_2d_int_row(4, 7), (std::vector<int>{7})); // a row of column 0 only
    EXPECT_EQ(basic.find_2d_int_row(4, 3), nullptr);
    EXPECT_EQ(basic.find_2d_int_row(6, 2), nullptr); // no such item
    const DEV_ELEMENT_DESC *dsp = basic.get_element_by_enum(ELEMENT_DSP);
    EXPECT_TRUE(dsp->is_valid_2d_int_enum(31));
    EXPECT_FALSE(dsp->is_valid_2d_int_enum(0));
    ASSERT_NE(dsp->find_2d_int_row(31, 15), nullptr);
    // The row comes back whole with its key in column 0, so index 3 of {15, 1, 2, 3} is 3.
    EXPECT_EQ((*dsp->find_2d_int_row(31, 15))[3], 3);
}

// ---- user texts ---------------------------------------------------------------------------

TEST(DeviceStrings, PartsAndFamiliesAreNamedByTheirRecords)
{
    DESIGN_BUILDER design;
    build_parts(design);
    // A part's name in its record wins over this text. Number 2 has no record, so its registered
    // text is used, and number 3 has neither, so the number itself is returned as "3".
    design.enum_text(DSTR_PART_DOMAIN, 1, "not the name");
    design.enum_text(DSTR_PART_DOMAIN, 2, "Part Two");
    design.enum_text(DSTR_FAMILY_DOMAIN, LANTRY, "not the name");
    design.enum_text(DSTR_FAMILY_DOMAIN, BRENNIC, "Brennic");
    design.enum_text(DSTR_DEVICE_DOMAIN, 27, "CV2D27");
    EXPECT_EQ(dstr_get_user_string(DSTR_PART_DOMAIN, 1), "CV2A484");
    EXPECT_EQ(dstr_get_user_string(DSTR_PART_DOMAIN, 2), "Part Two"); // not a part of the list
    EXPECT_EQ(dstr_get_user_string(DSTR_PART_DOMAIN, 3), "3");
    EXPECT_EQ(dstr_get_user_string(DSTR_FAMILY_DOMAIN, LANTRY), "Lantry");
    EXPECT_EQ(dstr_get_user_string(DSTR_FAMILY_DOMAIN, BRENNIC), "Brennic"); // no name
    EXPECT_EQ(dstr_get_user_string(DSTR_DEVICE_DOMAIN, 27), "CV2D27");
    EXPECT_EQ(dstr_get_user_string(DSTR_PACKAGE_DOMAIN, 3), "3");
    EXPECT_EQ(dstr_get_dev_part_enum_by_string("P41"), 41);
    // The lookup the other way finds a part by the name in its record, so a number turned into
    // text and back stays the same: 12 gives "P12", which gives 12.
    EXPECT_EQ(dstr_get_dev_part_enum_by_string(dstr_get_user_string(DSTR_PART_DOMAIN, 12)), 12);
    EXPECT_TRUE(dstr_exists_dev_part_enum_by_string("CV2A484"));
    // "Part Two" is a registered text but no part's name, so the lookup by name does not find it
    // even though number 2 is shown that way.
    EXPECT_FALSE(dstr_exists_dev_part_enum_by_string("Part Two"));
}
