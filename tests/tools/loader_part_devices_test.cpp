// Tests of the design file's part-manager data and device descriptions: the
// parts' properties, migration targets and groups, their device
// descriptions and the devices' Brennic building blocks reach the host as a
// builder would set them; a description is checked by the device's own rules
// at its own path and leaves the current device's checks alone.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/design_builder.h"
#include "host/dev.h"
#include "host/dev_bn_info.h"
#include "host/dev_migration.h"
#include "host/host_dump.h"
#include "tests/support/design_load_error.h"

namespace
{
// Builds one model by hand through DESIGN_BUILDER and a second by loading text, and requires their
// host dumps to be equal. The dump and several lookups take no builder, so the order of steps
// counts: the first dump is taken before the second builder exists. Within a builder, calls go to
// the part or device selected last. The refusal table wraps fragments in helpers that fix where
// the bad record sits, and the last test loads two devices side by side to show that their checks
// stay apart.
const char *const LABEL = "parts.json";

// Holds bare members without the outer braces, since design_document adds the rest. Any change
// here needs its counterpart among the builder calls of the first test, or the dumps differ.
const char *const PARTS_DESIGN = R"(
    "families": [{"family": 6, "name": "Corvane II"}, {"family": 30, "name": "Lantry"}],
    "parts": [
        {"part": 1, "name": "CV2A484", "family": 6, "device": 27, "package": 3,
         "pin_count": 484, "io_count": 300, "lcell_count": 25000, "temperature_grade": 2,
         "resources": {"7": 48, "14": 0}, "migration_targets": [40, 12], "migration_group": 9},
        {"part": 12, "name": "LT12", "family": 30, "device": 212, "installed": false,
         "device_description": {
             "basic_info": {"ints": {"48": 50}},
             "elements": [{"element": 262, "total_count": 4, "tables": {"18": [[27, 6], [28, 8]]}}],
             "pad_info": {"ints": {"4": 2}},
             "pads": [{"global_id": 500, "bools": {"0": true, "50": false, "59": false},
                       "ints": {"2": 1, "1": 0}, "io_standards": [{"standard": 15}]}],
             "package": {"strings": {"1": "PLL_1,PLL_2"}, "pins": [{"name": "A1", "pads": [0]}]},
             "migration": {"parts": [{"part": 1}]},
             "bn_info": {"cells": [{"record_type": 8, "building_blocks": 3}]}}},
        {"part": 40, "name": "LT40", "family": 30, "migration_group": 9}],
    "device": {"base_family": 6, "part": 1,
               "bn_info": {"cells": [{"record_type": 0, "building_blocks": 2},
                                     {"record_type": 5, "building_blocks": 1}]}})";

TEST(LoaderPartDevices, LoaderAndBuilderGiveTheSamePartsDescriptionsAndBuildingBlocks)
{
    DESIGN_BUILDER built;
    // PARTS_DESIGN names no revision, so the name given here has to match what the loaded model
    // ends up with, or the dumps differ.
    built.revision("design");
    built.family(6, "Corvane II", false);
    built.family(30, "Lantry", false);
    HOST_PART &fpga = built.part(1, "CV2A484", 6);
    fpga.device = 27;
    fpga.package = 3;
    fpga.pin_count = 484;
    fpga.io_count = 300;
    fpga.lcell_count = 25000;
    fpga.temperature_grade = 2;
    fpga.resource_counts = {{7, 48}, {14, 0}};
    // The text lists 40 before 12, and the dump shows [12,40] for both models, so the order
    // written in the file does not carry through.
    fpga.migration_targets = {12, 40};
    fpga.migration_group = 9;
    HOST_PART &lantry = built.part(12, "LT12", 30);
    lantry.device = 212;
    lantry.installed = false;
    // From here the device calls, from basic_info to bn_info, fill part 12's description instead
    // of the current device, until select_current_device switches back.
    built.select_part_device(12);
    built.basic_info().set_int_data(48, 50);
    built.element(262, 4).set_2d_int_data(18, {{27, 6}, {28, 8}});
    built.pad_info().set_int_data(4, 2);
    // 500 is the pad's global id. Its id within the device is 0, being the first pad, and that is
    // the number the pin A1 below and the dump's "pad 0" use.
    DEV_PAD &pad = built.pad(500);
    pad.set_bool_data(0, true);
    pad.set_bool_data(50, false);
    pad.set_bool_data(59, false);
    pad.set_int_data(1, 0);
    // Item 2 is the pad's bank, which the loader requires to be below the bank count in pad_info
    // item 4: bank 1 fits the count of 2 set above. Item 1 is the bonded package pin, and 0 stands
    // for A1, the package's first pin.
    pad.set_int_data(2, 1);
    // Called for its effect: asking to edit the description of standard 15 creates it, and the
    // lookup near the end of the test expects to find it on the loaded side.
    pad.edit_io_standard_desc(15);
    built.pkg_info().set_string_data(1, "PLL_1,PLL_2");
    built.pin("A1", {0});
    built.device().edit_migration_info()->add_migratable_part(1);
    built.bn_info().add_cell(8, 3);
    // Without this switch the base family and the building-block cells 0 and 5 below would land in
    // part 12's description.
    built.select_current_device();
    built.part(40, "LT40", 30).migration_group = 9;
    built.base_family(6).device_part(1);
    built.bn_info().add_cell(0, 2);
    built.bn_info().add_cell(5, 1);
    // Must be taken before the second builder is made, because host_dump_model has no argument
    // saying which model it describes.
    const std::string from_builder = host_dump_model();

    DESIGN_BUILDER loaded;
    load_design_text(design_document(PARTS_DESIGN), LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
    // Equal dumps would also result if the dump left something out on both sides. These lines make
    // sure that the properties under test really appear in it.
    for (const char *fact :
         {"part 1 package 3 pin_count 484 io_count 300 lcell_count 25000 temperature_grade 2",
          "part 1 resource 7 48", "part 1 migration_targets [12,40] migration_group 9",
          "part 12 migration_targets [] migration_group none installed 0",
          "part 12 device_description basic_info part 12 family 30",
          "part 12 device_description element 262 table 18",
          "part 12 device_description pad 0 int 2 1",
          "part 12 device_description package string 1 \"PLL_1,PLL_2\"",
          "part 12 device_description migration part 0 1",
          "part 12 device_description bn_info cell 0 record_type 8 building_blocks 3",
          "device bn_info cell 1 record_type 5 building_blocks 1"})
        EXPECT_NE(from_builder.find(fact), std::string::npos) << fact;

    // The loaded parts as the guides read them.
    DEV_PART_MANAGER parts;
    std::vector<DEV_PART_ENUM> path;
    // Part 12 is a listed target of part 1; part 40 is one too and shares group 9 with it. Both
    // are of family 30, and they come back in ascending order.
    parts.get_migration_path(1, path, true, {30}, 16, true);
    EXPECT_EQ(path, (std::vector<DEV_PART_ENUM>{12, 40}));
    EXPECT_FALSE(parts.device_is_installed(212, 12));
    // Devices are created through this account, and it is closed after the last read of the
    // device.
    const DMGR_ACCOUNT account = DMGR_UTILITY::open_account();
    const DEV_DEVICE *device = DMGR_UTILITY::create_device(account, 12);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->get_pkg_info()->get_pin_string_data(0, 0), "A1");
    EXPECT_NE(device->get_pad_info()->get_pad(0)->get_io_standard_desc_by_enum(15), nullptr);
    EXPECT_EQ(device->get_migration_info()->get_part_enum_of(0), 1);
    // Part 40 exists but has no device description, so there is no device to create and the answer
    // is null.
    EXPECT_EQ(DMGR_UTILITY::create_device(account, 40), nullptr);
    DMGR_UTILITY::close_account(account);
}

// A part description's records, each alone, are refused where the device's
// would be, at the description's path; the checks that span a device's
// members see only the device they are read for.
struct BAD_PARTS
{
    const char *name;
    // Bare members like PARTS_DESIGN; the test wraps them with design_document.
    std::string members;
    const char *place;
    const char *message;
};

// Part 2 exists so that a case can name one valid target before the bad one. In [2, 9] the 2
// resolves, and the refusal falls on index 1.
std::string part_with(const std::string &members)
{
    return R"("parts": [{"part": 1, "name": "P1", )" + members + "}, " +
           R"({"part": 2, "name": "P2"}])";
}

// Goes through part_with, so the places of these cases start with /parts/0/device_description.
std::string description_with(const std::string &members)
{
    return part_with(R"("device_description": {)" + members + "}");
}

// Counts are checked in two stages. A value such as -3 fits 32 bits and gets the property's own
// message with the range from 0, while 2147483648 already fails as a 32-bit integer and is quoted
// with the full signed range. Some limits follow from the record itself: with one package pin, a
// bonded pin may be -1 or 0, so 1 is refused. A building-block count of 0 is accepted, which is
// why that refusal falls on the second cell.
const BAD_PARTS BAD_PARTS_CASES[] = {
    {"PinCountBelowZero", part_with(R"("pin_count": -1)"), "/parts/0/pin_count",
     "a pin count of -1 is out of range (0 to 2147483647)"},
    {"IoCountBelowZero", part_with(R"("io_count": -2)"), "/parts/0/io_count",
     "a user I/O count of -2 is out of range (0 to 2147483647)"},
    {"LcellCountBelowZero", part_with(R"("lcell_count": -3)"), "/parts/0/lcell_count",
     "a logic-cell count of -3 is out of range (0 to 2147483647)"},
    {"LcellCountTooLarge", part_with(R"("lcell_count": 2147483648)"), "/parts/0/lcell_count",
     "2147483648 is out of range (-2147483648 to 2147483647)"},
    {"ResourceCountBelowZero", part_with(R"("resources": {"7": -3})"), "/parts/0/resources/7",
     "a resource count of -3 is out of range (0 to 2147483647)"},
    {"ResourceKeyNotANumber", part_with(R"("resources": {"dsp": 3})"), "/parts/0/resources/dsp",
     "key \"dsp\" is not a decimal integer"},
    {"MigrationTargetItself", part_with(R"("migration_targets": [2, 1])"),
     "/parts/0/migration_targets/1", "part 1 is not a migration target of itself"},
    {"MigrationTargetTwice", part_with(R"("migration_targets": [2, 2])"),
     "/parts/0/migration_targets/1", "duplicate migration target 2"},
    {"MigrationTargetUnknown", part_with(R"("migration_targets": [2, 9])"),
     "/parts/0/migration_targets/1", "no part 9"},
    {"MigrationGroupNotAnInteger", part_with(R"("migration_group": "A")"),
     "/parts/0/migration_group", "expected an integer, found a text"},
    {"InstalledNotABool", part_with(R"("installed": 1)"), "/parts/0/installed",
     "expected true or false, found the integer 1"},
    {"DescriptionNotAnObject", part_with(R"("device_description": true)"),
     "/parts/0/device_description", "expected an object, found true"},
    {"DescriptionWithADie", description_with(R"("die": {})"), "/parts/0/device_description/die",
     "unknown member"},
    {"DescriptionWithFamilies", description_with(R"("base_family": 6)"),
     "/parts/0/device_description/base_family", "unknown member"},
    {"DescriptionPadsTwiceAtAGlobalId",
     description_with(R"("pads": [{"global_id": 500}, {"global_id": 500}])"),
     "/parts/0/device_description/pads/1/global_id", "duplicate pad global id 500"},
    {"DescriptionLabGridOfOneCoordinate",
     description_with(R"("elements": [{"element": 227, "total_count": 4,
         "location_descs": [{"location": 13, "size": 3}]}])"),
     "/parts/0/device_description/elements/0/location_descs",
     "the LAB element needs exactly 2 coordinates with a size, found 1"},
    {"DescriptionBondedPinOutsideItsPackage",
     description_with(R"("pads": [{"ints": {"1": 1}}], "package": {"pins": [{"name": "A1"}]})"),
     "/parts/0/device_description/pads/0/ints/1",
     "a bonded package pin of 1 is out of range (-1 to 0)"},
    {"DescriptionPinOfAPadItDoesNotHave",
     description_with(R"("package": {"pins": [{"name": "A1", "pads": [0]}]})"),
     "/parts/0/device_description/package/pins/0/pads/0", "no pad with id 0"},
    {"DescriptionPinMapOutsideItsPackage",
     description_with(R"("package": {"pins": [{"name": "A1"}]},
         "migration": {"parts": [{"part": 2, "package": {"pins": [{"name": "B1"}]},
                                  "pin_map": {"1": 0}}]})"),
     "/parts/0/device_description/migration/parts/0/pin_map/1", "no package pin 1"},
    // The device's bank count does not serve the description's pads, nor the
    // description's the device's.
    {"DescriptionBankWithTheDevicesBankCountOnly",
     description_with(R"("pads": [{"ints": {"2": 1}}])") +
         R"(, "device": {"base_family": 6, "pad_info": {"ints": {"4": 4}}})",
     "/parts/0/device_description/pads/0/ints/2",
     "bank 1 needs a bank count (device.pad_info.ints item 4) above it"},
    {"DeviceBankWithTheDescriptionsBankCountOnly",
     description_with(R"("pad_info": {"ints": {"4": 4}}, "pads": [{"ints": {"2": 3}}])") +
         R"(, "device": {"base_family": 6, "pads": [{"ints": {"2": 1}}]})",
     "/device/pads/0/ints/2", "bank 1 needs a bank count (device.pad_info.ints item 4) above it"},
    {"BuildingBlocksBelowZero",
     R"("device": {"base_family": 6, "bn_info": {"cells": [{"record_type": 1,
         "building_blocks": 0}, {"record_type": 1, "building_blocks": -1}]}})",
     "/device/bn_info/cells/1/building_blocks",
     "a building-block count of -1 is out of range (0 to 2147483647)"},
    {"BuildingBlockCellWithoutRecordType",
     R"("device": {"base_family": 6, "bn_info": {"cells": [{"building_blocks": 1}]}})",
     "/device/bn_info/cells/0/record_type", "missing required member"},
    {"BuildingBlockInfoWithUnknownMember",
     R"("device": {"base_family": 6, "bn_info": {"cells": [], "blocks": []}})",
     "/device/bn_info/blocks", "unknown member"},
    {"DescriptionBuildingBlocksNotAnObject", description_with(R"("bn_info": [])"),
     "/parts/0/device_description/bn_info", "expected an object, found an array"},
    {"DescriptionBuildingBlocksBelowZero",
     description_with(R"("bn_info": {"cells": [{"record_type": 1, "building_blocks": -4}]})"),
     "/parts/0/device_description/bn_info/cells/0/building_blocks",
     "a building-block count of -4 is out of range (0 to 2147483647)"},
};

TEST(LoaderPartDevices, RefusesBadPartDataAndDescriptionsAtTheirPlace)
{
    for (const BAD_PARTS &c : BAD_PARTS_CASES)
    {
        SCOPED_TRACE(c.name);
        // Wrapping happens here, once for the whole table, so the cases hold nothing but the
        // members that matter.
        expect_load_error(design_document(c.members), LABEL, c.place, c.message);
    }
}

// What the bad cases refuse loads when it is right: the same records with
// each device's own bank count, and a description beside a device without one.
TEST(LoaderPartDevices, EachDeviceChecksItsPadsAgainstItsOwnBankCount)
{
    // The description has bank 1 under a count of 2 and the device bank 3 under a count of 4.
    // Checked against the description's count, the device's bank 3 would be refused, so the load
    // succeeds only if the counts are kept apart.
    DESIGN_BUILDER builder;
    load_design_text(
        design_document(
            description_with(R"("pad_info": {"ints": {"4": 2}}, "pads": [{"ints": {"2": 1}}])") +
            R"(, "device": {"base_family": 6, "pad_info": {"ints": {"4": 4}},
                            "pads": [{"ints": {"2": 3}}]})"),
        LABEL, builder);
    // The description is read from the builder's model by part number, where at() throws if part 1
    // got no device. The current device below comes from the host's static call. Both pads have id
    // 0, and the different banks, 1 and 3, show that they were not mixed up.
    EXPECT_EQ(builder.model().part_devices.at(1)->get_pad_info()->get_pad(0)->get_int_data(2), 1);
    EXPECT_EQ(DMGR_UTILITY::get_current_device()->get_pad_info()->get_pad(0)->get_int_data(2), 3);
}
} // namespace
