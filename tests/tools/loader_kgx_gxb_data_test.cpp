// Tests of the design file's data for the KGX quad tables: the die's width
// (device.die.nx), the place blocks' parents and location texts, the die
// booleans of a location, and the device's timing information
// (device.timing_info) reach the host's answers and the same model as the
// builder makes; bad values are refused with their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cut_lutram.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/dmsk_place_hierarchy.h"
#include "host/dtm_timing_info.h"
#include "host/host_dump.h"
#include "tests/support/design_load_error.h"

namespace
{
const char *const LABEL = "kgx.json";

// The blocks are listed out of tree order on purpose of the checks below: 812 names parent 810
// before 810 itself appears, so parents have to be resolved once the whole list is known. The tree
// is 800 above 810, and 810 above 812 and 811. Reordering the entries changes the sibling order
// that the tests expect.
const char *const KGX_DESIGN = R"({
  "format": "panelworks-design/1",
  "device": {
    "base_family": 42,
    "die": {
      "nx": 20,
      "locations": [
        {"location": 811, "items": {"13": 15, "14": 1}, "ints": {"16": 1}, "bools": {"1": true}},
        {"location": 812, "bools": {"1": false, "7": true}}
      ],
      "place_blocks": [
        {"gid": 800, "element": 699, "x": 15, "y": 0, "location_text": "HSSI_X15"},
        {"gid": 812, "element": 194, "x": 15, "y": 2, "parent": 810},
        {"gid": 810, "element": 397, "x": 15, "y": 0, "parent": 800},
        {"gid": 811, "element": 694, "x": 15, "y": 1, "parent": 810}
      ]
    },
    "timing_info": {
      "loaded": false,
      "micro_node_delays": [{"dtm": 597, "nodes": [255], "delay": 35}],
      "re_table_delays": [
        {"re_types": [1500, 1508], "dtm": 397, "delay": 120},
        {"re_types": [1500, 1508], "dtm": 398, "nodes": [0, 0, 1], "delay": -5}
      ]
    }
  }
})";

// Repeats KGX_DESIGN call by call. The two models are compared as dumped text, so a value changed
// in the JSON has to change here too, and the other way round.
void build_kgx_design(DESIGN_BUILDER &b)
{
    b.revision("design"); // the loader's default
    // The JSON gives just base_family 42, while the builder is told the internal and device
    // families as well.
    b.base_family(42).internal_family(42).device_family(42);
    b.die_location(811, {{13, 15}, {14, 1}});
    b.die_int(811, 16, 1);
    b.die_bool(811, 1, true);
    b.die_location(812, {});
    b.die_bool(812, 1, false).die_bool(812, 7, true);
    b.place_block(800, 699, 15, 0).set_location_text("HSSI_X15");
    b.place_block(812, 194, 15, 2);
    b.place_block(810, 397, 15, 0);
    b.place_block(811, 694, 15, 1);
    // Parents are set after the blocks exist, because place_block_parent throws when either id is
    // not yet a place block. The calls keep the listing order, 812 before 811, which is the child
    // order looked for in the dump.
    b.place_block_parent(812, 810).place_block_parent(810, 800).place_block_parent(811, 810);
    b.die_width(20);
    DTM_TIMING_INFO &timing = b.timing_info();
    b.device().set_timing_info_loaded(false);
    timing.set_micro_node_delay(597, {255}, 35);
    timing.set_re_table_node_delay(1500, 1508, 397, {}, 120);
    // The node list is positional: {0, 0, 1} sets the third node argument, and the arguments after
    // it count as 0. The empty list above therefore means ten zeros.
    timing.set_re_table_node_delay(1500, 1508, 398, {0, 0, 1}, -5);
}
} // namespace

TEST(LoaderKgxData, DieHierarchyAndTimingReachTheHost)
{
    DESIGN_BUILDER builder;
    load_design_text(KGX_DESIGN, LABEL, builder);
    DEV_DEVICE &device = builder.device();
    DEV_DIE_INFO *die = device.get_die_info();
    ASSERT_NE(die, nullptr);
    const DMSK_PLACE_INFO *place = die->dynamic_cast_to_DMSK_DIE_INFO()->get_place_info();
    EXPECT_EQ(place->get_nx(), 20);
    const DMSK_PLACE_BLOCK_HIERARCHY_INFO *hierarchy = place->get_hierarchy_info();
    ASSERT_NE(hierarchy, nullptr);
    EXPECT_EQ(hierarchy->get_parent(811), 810u);
    // Block 800 has no parent member, so it is a root and the lookup gives the illegal id instead
    // of a block.
    EXPECT_EQ(hierarchy->get_parent(800), DEV_ILLEGAL_GLOBAL_ID);
    // Children in the order the blocks are listed.
    EXPECT_EQ(hierarchy->get_first_child(810), 812u);
    EXPECT_EQ(hierarchy->get_next_sibling(812), 811u);
    EXPECT_EQ(hierarchy->get_next_sibling(811), DEV_ILLEGAL_GLOBAL_ID);
    EXPECT_EQ(hierarchy->get_first_child(811), DEV_ILLEGAL_GLOBAL_ID);

    bool flag = false;
    EXPECT_TRUE(die->get_bool_data(811, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &flag));
    EXPECT_TRUE(flag);
    // The return value says whether the location has the boolean, and flag carries its value.
    // Location 812 stores false, so the call succeeds and has to overwrite the true left in flag
    // by the lookup for 811.
    EXPECT_TRUE(die->get_bool_data(812, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &flag));
    EXPECT_FALSE(flag);
    // Block 810 has no entry under locations, so the boolean is absent, which differs from a
    // stored false.
    EXPECT_FALSE(die->get_bool_data(810, DEV_DIE_INFO_BOOL_IS_HSSI_CMU_CHANNEL, &flag));

    // The translator gives a block's own text, else the block's location name.
    std::string text;
    const DLOC_TRANSLATOR *loc = dloc_get_translator(0);
    EXPECT_TRUE(loc->get_location_text(699, 800, text, false, false));
    EXPECT_EQ(text, "HSSI_X15");
    EXPECT_TRUE(loc->get_location_text(397, 810, text, false, false));
    EXPECT_EQ(text, "LOCATION_810");

    // The timing information waits for its load.
    EXPECT_EQ(device.get_timing_info(), nullptr);
    DMGR_UTILITY::load_timing_info(&device);
    const DTM_TIMING_INFO *timing = device.get_timing_info();
    ASSERT_NE(timing, nullptr);
    // The design lists one node, [255]; the query spells out all ten, with the missing nine as 0.
    EXPECT_EQ(timing->get_micro_node_delay(597, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0), 35);
    // With 0 in place of 255 the key matches no entry, and an unlisted delay reads as 0, not as an
    // error.
    EXPECT_EQ(timing->get_micro_node_delay(597, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(timing->get_re_table_node_delay(1500, 1508, 397, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 120);
    EXPECT_EQ(timing->get_re_table_node_delay(1500, 1508, 398, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0), -5);
    // The pair of routing-element types is ordered: 1500 to 1508 has a delay of 120, but the
    // reverse was not given and reads as 0.
    EXPECT_EQ(timing->get_re_table_node_delay(1508, 1500, 397, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0);
}

TEST(LoaderKgxData, LoaderAndBuilderGiveTheSameModel)
{
    DESIGN_BUILDER built;
    build_kgx_design(built);
    // host_dump_model takes no builder, so this text has to be captured before the second builder
    // is made and filled.
    const std::string from_builder = host_dump_model();
    // These two searches keep the final comparison from passing emptily: if the dump left out the
    // hierarchy or the timing state, both sides could agree without testing them.
    EXPECT_NE(from_builder.find("die hierarchy 810 children [812,811]"), std::string::npos)
        << from_builder;
    EXPECT_NE(from_builder.find("timing_info loaded 0"), std::string::npos);

    DESIGN_BUILDER loaded;
    load_design_text(KGX_DESIGN, LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
}

TEST(LoaderKgxData, BuilderRefusesParentsThatAreNoBlocks)
{
    DESIGN_BUILDER builder;
    builder.place_block(1, 694, 0, 0);
    // Block 1 exists but parent 2 does not; the next call has a valid parent, 1, and an unknown
    // child, 3.
    EXPECT_THROW(builder.place_block_parent(1, 2), DESIGN_BUILDER_ERROR);
    EXPECT_THROW(builder.place_block_parent(3, 1), DESIGN_BUILDER_ERROR);
    // The width 4 is itself acceptable; the throw comes from the die information made with false.
    // WidthWithoutDieDatabaseView below is the same refusal through the loader.
    builder.device().make_die_info(false);
    EXPECT_THROW(builder.die_width(4), DESIGN_BUILDER_ERROR);
}

TEST(LoaderKgxData, BadValuesAreRefusedWithTheirPlace)
{
    struct BAD_KGX_DESIGN
    {
        const char *name;
        // One member of the device object as JSON text, key included but without enclosing braces,
        // so that it can be spliced in after base_family.
        std::string device;
        // Path of the refused value. For a missing member it names the absent key, and for a
        // duplicate it points at the second entry, index 1.
        const char *place;
        const char *message;
    };
    auto with_die = [](const std::string &die) { return R"("die": )" + die; };
    auto with_timing = [](const std::string &timing) { return R"("timing_info": )" + timing; };
    // Each case breaks one rule. DuplicateMicroNode shows the zero padding: [255] and [255, 0]
    // become the same ten nodes and collide. TooManyNodes has eleven, one above the limit, and
    // DelayBeyond32Bits is one above the largest 32-bit signed value. OwnParent needs its own
    // check, since block 1 does exist and a plain lookup would accept it.
    const std::vector<BAD_KGX_DESIGN> cases = {
        {"ParentNotABlock",
         with_die(R"({"place_blocks": [{"gid": 1, "element": 694, "x": 0, "y": 0, "parent": 9}]})"),
         "/device/die/place_blocks/0/parent", "no place block at global id 9"},
        {"OwnParent",
         with_die(R"({"place_blocks": [{"gid": 1, "element": 694, "x": 0, "y": 0, "parent": 1}]})"),
         "/device/die/place_blocks/0/parent", "place block 1 cannot be its own parent"},
        {"ParentNegative",
         with_die(R"({"place_blocks": [{"gid": 1, "element": 694, "x": 0, "y": 0, "parent": -1}]})"),
         "/device/die/place_blocks/0/parent",
         "-1 is out of range (0 to 4294967295)"},
        {"LocationTextNotAText",
         with_die(R"({"place_blocks": [{"gid": 1, "element": 694, "x": 0, "y": 0, "location_text": 3}]})"),
         "/device/die/place_blocks/0/location_text", "expected a text, found the integer 3"},
        {"WidthNegative", with_die(R"({"nx": -1})"), "/device/die/nx",
         "a die width of -1 is out of range (0 to 2147483647)"},
        {"WidthWithoutDieDatabaseView", with_die(R"({"dmsk": false, "nx": 4})"), "/device/die/nx",
         "the die width needs the die-database view (dmsk)"},
        {"DieBoolNotABool", with_die(R"({"locations": [{"location": 1, "bools": {"1": 1}}]})"),
         "/device/die/locations/0/bools/1", "expected true or false, found the integer 1"},
        {"DieBoolKeyNotANumber",
         with_die(R"({"locations": [{"location": 1, "bools": {"cmu": true}}]})"),
         "/device/die/locations/0/bools/cmu", "key \"cmu\" is not a decimal integer"},
        {"TimingUnknownMember", with_timing(R"({"delays": []})"), "/device/timing_info/delays",
         "unknown member"},
        {"TimingLoadedNotABool", with_timing(R"({"loaded": 1})"), "/device/timing_info/loaded",
         "expected true or false, found the integer 1"},
        {"TooManyNodes",
         with_timing(R"({"micro_node_delays": [{"dtm": 597, "nodes": [1,2,3,4,5,6,7,8,9,10,11], "delay": 1}]})"),
         "/device/timing_info/micro_node_delays/0/nodes",
         "expected 0 to 10 node arguments, found 11"},
        {"MicroNodeWithoutDelay", with_timing(R"({"micro_node_delays": [{"dtm": 597}]})"),
         "/device/timing_info/micro_node_delays/0/delay", "missing required member"},
        {"DuplicateMicroNode",
         with_timing(R"({"micro_node_delays": [{"dtm": 597, "nodes": [255], "delay": 1},
                                                {"dtm": 597, "nodes": [255, 0], "delay": 2}]})"),
         "/device/timing_info/micro_node_delays/1",
         "duplicate micro node delay (597, nodes 255, 0, 0, 0, 0, 0, 0, 0, 0, 0)"},
        {"OneRoutingElementType",
         with_timing(R"({"re_table_delays": [{"re_types": [1500], "dtm": 397, "delay": 1}]})"),
         "/device/timing_info/re_table_delays/0/re_types",
         "expected 2 routing-element types, found 1"},
        {"DuplicateTableDelay",
         with_timing(R"({"re_table_delays": [{"re_types": [1500, 1508], "dtm": 397, "delay": 1},
                                              {"re_types": [1500, 1508], "dtm": 397, "delay": 2}]})"),
         "/device/timing_info/re_table_delays/1",
         "duplicate routing-element table delay (1500, 1508, 397, nodes 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"},
        {"DelayBeyond32Bits",
         with_timing(R"({"re_table_delays": [{"re_types": [1500, 1508], "dtm": 397, "delay": 2147483648}]})"),
         "/device/timing_info/re_table_delays/0/delay",
         "2147483648 is out of range (-2147483648 to 2147483647)"},
    };
    for (const BAD_KGX_DESIGN &bad : cases)
    {
        SCOPED_TRACE(bad.name);
        // For WidthNegative this makes "device": {"base_family": 42, "die": {"nx": -1}}. The comma
        // is already in the prefix, so an empty device text would be malformed JSON and fail for
        // another reason.
        expect_load_error(design_document(R"("device": {"base_family": 42, )" + bad.device + "}"),
                          LABEL, bad.place, bad.message);
    }
}
