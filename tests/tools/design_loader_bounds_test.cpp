// Tests of the loader's limits: numbers that would size a table, a list or a
// loop of the report beyond what the design holds, ids that index a list and
// ranges with an order are refused at load with their place; numbers and file
// names are shown as written; the debug channel keeps a bounded record; the
// wildcard conflicts of a design file reach their panel.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "tests/support/scratch_directory.h"

namespace
{
// The label handed to load_design_text, which the loader puts in front of its messages. One check
// further down spells the prefix "t.json: " out as a literal, so a new value here has to be
// repeated there.
const char *const LABEL = "t.json";

// Wraps the members in the outer object behind the format member. The comma after the format is
// written in any case, so an empty argument would give malformed JSON. The members have to balance
// their own brackets, since only the outermost brace is closed here.
std::string doc(const std::string &members)
{
    return std::string("{\"format\": \"panelworks-design/1\", ") + members + "}";
}

// Returns the bytes of the file unchanged. A file that cannot be opened gives an empty text
// instead of an error: as a design that text then fails to parse, and as a report it fails the
// search for the expected table.
std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A shipped design (the example by default) with one value replaced, given
// as a JSON pointer.
std::string example_with(const std::string &pointer, const nlohmann::json &value,
                         const char *design_file = "example.json")
{
    // The design goes through a parsed form and is written out again, so the loader sees neither
    // the file's layout nor its member order: nlohmann::json sorts object members by key. Arrays
    // keep their order, which is what paths such as /atoms/8/location rely on. A missing or broken
    // file throws here.
    nlohmann::json design = nlohmann::json::parse(
        read_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/" + design_file));
    // Indexing a non-const JSON value with a pointer creates what is missing, so a stale pointer
    // would add a new member and leave the intended one unchanged. This check reports that case
    // with the pointer's text. It is an EXPECT because the fatal ASSERT macros can only be used in
    // functions returning void.
    EXPECT_TRUE(design.contains(nlohmann::json::json_pointer(pointer))) << pointer;
    // The type of the C++ argument decides the JSON type: false stays a boolean, and 4294967294LL
    // stays an exact integer although it does not fit a signed 32-bit one.
    design[nlohmann::json::json_pointer(pointer)] = value;
    return design.dump();
}

// One row of the refusal table: a design text and the error it has to cause. The text is an owned
// string because it is put together at run time; the other members point to string literals, which
// live as long as the program.
struct BAD_DESIGN
{
    // Used only for the trace, so that a failure inside the loop tells which row it belongs to.
    const char *name;
    std::string text;
    // The place the error has to name, compared as a whole. It is where the loader reports the
    // problem, which need not be the value that was changed: CellWithoutAGridCoordinate edits a
    // location descriptor of the LAB element and expects the error at /atoms/8/location.
    const char *path;
    // Because this is searched for inside the message, a row may leave out the part that another
    // row already pins, such as the allowed range of a size.
    const char *message; // a fragment of the message
};

// The device object is left open and ends in a comma, so at least one more device member has to
// follow, and then a brace that closes the device. In DEVICE + "pads": [...]} that last brace ends
// the device, and doc() adds the one for the document.
const std::string DEVICE = R"("device": {"base_family": 8, )";
// Family 8 as a family with new device-database support: a standard run of
// the design reaches the panels.
const std::string NEW_FAMILY_8 = R"("families": [{"family": 8, "new_ddb_support": true}], )";
// Closes its own array but not the device, so a caller can go on with the die. A size is the
// highest coordinate and not a count: size 10 allows 0 to 10, which makes 11 x 11 positions here,
// and a cell at coordinate 11 is the first one outside.
const std::string LAB_10_BY_10 =
    R"("elements": [{"element": 227, "total_count": 4, "location_descs":
        [{"location": 13, "size": 10}, {"location": 14, "size": 10}]}])";
// A RAM atom with an 8-bit content and the given slices.
std::string ram_atom(const std::string &slices)
{
    // Unlike DEVICE this is a complete member that goes straight into doc(). The argument may hold
    // several slice objects separated by commas. The content has eight characters, one per bit,
    // and the messages about slices that are too long or memories that are too large quote this 8,
    // so a longer content would change their expected texts.
    return R"("atoms": [{"id": 1, "type": 9003, "ram": {"content": "01101001", "slices": [)" +
           slices + "]}}]";
}

// Builds the rows afresh on each call, in groups by the part of the report that would use the
// value. A row is either a shipped design with a single value replaced, which shows that this
// value alone causes the refusal, or a minimal document that holds little beyond the members the
// check looks at. The order of the rows carries no meaning, since the test loads each one into its
// own builder. Because the function runs inside the test, a pointer that example_with cannot find
// is recorded as a failure of that test.
std::vector<BAD_DESIGN> bad_designs()
{
    // The largest value of a 32-bit int. It passes the general range check for integers, so the
    // refusal has to come from the narrower limit of the member itself; 2147483648, used in the
    // last row, already fails the general one.
    const long long big = 2147483647LL;
    // Several limits apply to products, so values that are allowed alone are refused together.
    // Sizes 65535 and 300 give 65536 x 301 = 19726336 positions, above 16777216. A descriptor
    // without a size takes the LAB count instead: 16777216 becomes 16777217 positions, times 2 for
    // the other axis. The 1001 logic elements for 125 LABs leave a remainder of 1, and 100000000
    // for 2 LABs divide evenly but give 50000000 per LAB, above 4096. A memory of width 2 and
    // depth 100000000 would need 200000000 bits against the 8 bits of content.
    return {
        // The LAB grid and the cells per LAB (the LAB vector and its charts).
        {"LabDescriptorSizeAtIntMax", example_with("/device/elements/1/location_descs/0/size", big),
         "/device/elements/1/location_descs/0/size",
         "a size of 2147483647 is out of range (-1 to 16777216)"},
        {"LabDescriptorSizeAt10To8",
         example_with("/device/elements/1/location_descs/1/size", 100000000),
         "/device/elements/1/location_descs/1/size", "a size of 100000000 is out of range"},
        {"LabGridTooLarge",
         doc(DEVICE + R"("elements": [{"element": 227, "location_descs": [{"location": 13,
             "size": 65535}, {"location": 14, "size": 300}]}]})"),
         "/device/elements/0/location_descs",
         "a LAB grid of 65536 x 301 positions is larger than 16777216"},
        {"LabGridGuessedFromTheLabCount",
         doc(DEVICE + R"("elements": [{"element": 227, "total_count": 16777216,
             "location_descs": [{"location": 13}, {"location": 14, "size": 1}]}]})"),
         "/device/elements/0/location_descs",
         "a LAB grid of 16777217 x 2 positions is larger than 16777216"},
        {"LabGridOfOneCoordinate", example_with("/device/elements/1/location_descs/0/size", -1),
         "/device/elements/1/location_descs",
         "the LAB element needs exactly 2 coordinates with a size, found 1"},
        {"LabCountAtIntMax", example_with("/device/elements/1/total_count", big),
         "/device/elements/1/total_count",
         "a LAB count of 2147483647 is out of range (0 to 16777216)"},
        {"CellsPerLabAt10To8", example_with("/device/elements/0/ints/1", 100000000),
         "/device/elements/0/ints/1",
         "a count per LAB of 100000000 is out of range (-2147483648 to 4096)"},
        {"AlesPerLabAt10To8", example_with("/device/basic_info/ints/23", 100000000),
         "/device/basic_info/ints/23", "a count per LAB of 100000000 is out of range"},
        {"LogicElementsNotAMultipleOfTheLabs",
         doc(DEVICE + R"("elements": [{"element": 7, "total_count": 1001},
             {"element": 227, "total_count": 125}]})"),
         "/device/elements/0",
         "a multiple of the LAB count, at most 4096 times it (1001 for 125 LABs)"},
        {"LogicElementsPerLabBeyondTheLimit",
         doc(DEVICE + R"("elements": [{"element": 227, "total_count": 2},
             {"element": 7, "total_count": 100000000}]})"),
         "/device/elements/1", "(100000000 for 2 LABs)"},
        {"LocationSizeAt10To8", example_with("/device/locations/3/ints/1", 100000000),
         "/device/locations/3/ints/1",
         "a size of 100000000 is out of range (-2147483648 to 16777216)"},

        // Banks and I/O groups (the bank table, the IOVCC and IOGND summaries).
        {"BankCountAt10To8", example_with("/device/pad_info/ints/4", 100000000),
         "/device/pad_info/ints/4", "a bank count of 100000000 is out of range (0 to 4096)"},
        {"IovccGroupsAtIntMax", example_with("/device/pad_info/ints/1", big),
         "/device/pad_info/ints/1",
         "an IOVCC group count of 2147483647 is out of range (0 to 65536)"},
        {"IogndGroupsNegative", example_with("/device/pad_info/ints/2", -1),
         "/device/pad_info/ints/2", "an IOGND group count of -1 is out of range (0 to 65536)"},
        {"PadOfAnIovccGroupBeyondTheCount", example_with("/device/pads/0/ints/8", 2),
         "/device/pads/0/ints/8", "an IOVCC group of 2 is out of range (0 to 1)"},
        {"PadOfANegativeIogndGroup", example_with("/device/pads/3/ints/9", -2147483648LL),
         "/device/pads/3/ints/9", "an IOGND group of -2147483648 is out of range (0 to 1)"},
        {"PadOfNoBank", example_with("/device/pads/0/ints/2", -1), "/device/pads/0/ints/2",
         "a bank of -1 is out of range (0 to 2)"},
        // The bank table counts pads and reference pins per bank of the count.
        {"PadOfTheBankAfterTheLast", example_with("/device/pads/0/ints/2", 3),
         "/device/pads/0/ints/2", "a bank of 3 is out of range (0 to 2)"},
        {"PadOfABankWithoutABankCount",
         doc(DEVICE + R"("pads": [{"global_id": 5, "ints": {"2": 0}}]})"), "/device/pads/0/ints/2",
         "bank 0 needs a bank count (device.pad_info.ints item 4) above it"},
        {"PinOfTheBankAfterTheLast", example_with("/device/package/pins/0/ints/2", 3),
         "/device/package/pins/0/ints/2", "a bank of 3 is out of range (0 to 2)"},
        {"ReferencePinOfABankBeyondTheCount",
         doc(DEVICE + R"("pad_info": {"ints": {"4": 2}}, "package": {"pins": [{"name": "A1",
             "vectors": {"3": [1, 2]}}]}})"),
         "/device/package/pins/0/vectors/3/1", "a bank of 2 is out of range (0 to 1)"},

        // The package-skew tables look a channel pin's delay up through its
        // pad's bonded package pin, in the device's and the migration parts'
        // packages.
        {"PadBondedToThePinAfterTheLast", example_with("/device/pads/0/ints/1", 14),
         "/device/pads/0/ints/1", "a bonded package pin of 14 is out of range (-1 to 13)"},
        {"PadBondedBelowNone", example_with("/device/pads/5/ints/1", -2), "/device/pads/5/ints/1",
         "a bonded package pin of -2 is out of range (-1 to 13)"},
        {"PadBondedWithoutAPackage", doc(DEVICE + R"("pads": [{"ints": {"1": 0}}]})"),
         "/device/pads/0/ints/1", "a bonded package pin of 0 is out of range (-1 to -1)"},
        {"PinOfANegativePackageDelay",
         doc(DEVICE + R"("package": {"pins": [{"name": "A1", "ints": {"9": 5}},
             {"name": "A2", "ints": {"9": -5}}]}})"),
         "/device/package/pins/1/ints/9",
         "a package delay of -5 is out of range (0 to 2147483647)"},
        {"MigrationPinOfANegativePackageDelay",
         doc(DEVICE + R"("migration": {"chain": [2], "parts": [{"part": 2, "package":
             {"pins": [{"name": "A1", "ints": {"9": -2147483648}}]}}]}})"),
         "/device/migration/parts/0/package/pins/0/ints/9",
         "a package delay of -2147483648 is out of range (0 to 2147483647)"},

        // Placement and clock regions.
        {"CellNotOnTheDie", example_with("/atoms/8/location", 4294967294LL), "/atoms/8/location",
         "location 4294967294 is not a location of the die"},
        {"CellOutsideTheLabGrid",
         doc(DEVICE + LAB_10_BY_10 + R"(, "die": {"locations": [{"location": 1,
             "items": {"13": 11, "14": 0}}]}}, "atoms": [{"id": 1, "type": 9001,
             "kinds": ["lcell_comb"], "location": 1}])"),
         "/atoms/0/location", "location 1 has coordinate 13 at 11, outside the LAB grid (0 to 10)"},
        // The LAB vector places placed cells on the LAB element's grid.
        {"PlacedCellOfALabElementWithoutDescriptors",
         doc(DEVICE + R"("elements": [{"element": 7, "total_count": 100}, {"element": 227,
             "total_count": 10}], "die": {"locations": [{"location": 1048576}]}},
             "atoms": [{"id": 3, "type": 9001, "kinds": ["lcell"], "location": 1048576}])"),
         "/device/elements/1",
         "the LAB element needs location descriptors (location_descs) with its 2 coordinates: "
         "the LAB vector places the design's placed logic cells on them"},
        {"CellWithoutAGridCoordinate",
         example_with("/device/elements/1/location_descs/0/location", 2147483647),
         "/atoms/8/location", "gives no coordinate 2147483647 of the LAB grid"},
        {"ClockRegionInverted",
         doc(DEVICE + R"("die": {"clock_regions": [{"kind": 1, "regions": [[0, 0, 9, 9],
             [5, 0, 4, 3]]}]}})"),
         "/device/die/clock_regions/0/regions/1",
         "the upper-right corner (4, 3) lies below or left of the lower-left one (5, 0)"},
        {"ClockRegionUpsideDown",
         doc(DEVICE + R"("die": {"clock_regions": [{"kind": 2, "regions": [[0, 7, 4, 3]]}]}})"),
         "/device/die/clock_regions/0/regions/0",
         "lies below or left of the lower-left one (0, 7)"},
        // The global signals table lists a clock buffer with the source of its
        // input clock; a migration design lists each pin with its package pin.
        {"ClockBufferWithoutItsInputClock", example_with("/connections/1/to/1", 70), "/atoms/6",
         "a clock buffer without a clock select needs its input clock (port 69, index 0) "
         "connected or tied"},
        // The pin-out file lists a user I/O pin's pads as bonded pads.
        {"UserIoPinOnAPadNotBonded",
         doc(DEVICE + R"("pads": [{}], "package": {"pins": [{"name": "A1", "pads": [0],
             "bools": {"0": true}}]}})"),
         "/device/package/pins/0/pads/0",
         "a user I/O pin (bool item 0) lists pad 0, which is not bonded (pad bool item 0)"},
        // The pin tables show where a pin's location was assigned from the
        // options of its instance name and its preferred output term's; the
        // input and bidirectional tables an I/O pad's Global cell from its
        // input buffer.
        {"ListedPinWithoutItsName",
         doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9006,
             "kinds": ["pin"], "bits": {"5": true}, "outputs": [{"port": 9, "name": "q"}]}])"),
         "/atoms/0", "a pin listed in a pin table (bit 4, 5 or 6) needs its instance name (name)"},
        {"ListedPinWithoutAnOutputTerm",
         doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9005,
             "kinds": ["pin"], "name": "a", "bits": {"4": true}}])"),
         "/atoms/0",
         "a pin listed in a pin table (bit 4, 5 or 6) needs an output term: the table reads the "
         "options of its preferred output term's instance name"},
        {"ListedPinsPreferredOutputWithoutItsName",
         doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9005,
             "kinds": ["pin"], "name": "a", "bits": {"6": true}, "outputs": [{"port": 9,
             "name": "a~input"}, {"port": 3, "preferred": true}]}])"),
         "/atoms/0",
         "the preferred output term (port 3, index 0) of a pin listed in a pin table needs its "
         "instance name (name)"},
        {"OutputIoPadWithoutItsOutputBuffer",
         doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9006,
             "kinds": ["pin", "io_pad"], "name": "q", "bits": {"5": true},
             "outputs": [{"port": 9, "name": "q~output"}]}])"),
         "/atoms/0",
         "an I/O pad (kind io_pad) with bit 5 (output) listed in a pin table needs its output "
         "buffer (fact io_output_buffer) with a named preferred output term"},
        // The pin-out file looks every pin's options up by its instance name.
        {"UnlistedPinWithoutItsName",
         doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9005,
             "kinds": ["pin"]}])"),
         "/atoms/0", "a pin needs its instance name (name) for the pin-out file"},
        {"InputIoPadWithoutItsInputBuffer",
         doc(R"("families": [{"family": 56, "new_ddb_support": true}],
             "device": {"base_family": 56}, "atoms": [{"id": 3, "type": 9005,
             "kinds": ["pin", "io_pad"], "name": "a", "bits": {"4": true},
             "outputs": [{"port": 9, "name": "a~input"}]}])"),
         "/atoms/0",
         "an I/O pad (kind io_pad) listed in the input or bidirectional pin table (bit 4 or 6) "
         "needs its input buffer (fact io_input_buffer)"},
        {"BidirIoPadWithAnInputBufferNotAnAtom",
         doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9005,
             "kinds": ["pin", "io_pad"], "name": "a", "bits": {"6": true},
             "outputs": [{"port": 9, "name": "a~input"}], "facts": {"io_input_buffer": 99}}])"),
         "/atoms/0/facts/io_input_buffer", "no atom with id 99"},
        {"MigratingPinOffThePackage",
         example_with("/device/pads/1/global_id", 100000000, "samples/pin_out_migration.json"),
         "/atoms/1/location",
         "the pin's location 65537 (\"LOCATION_65537\") is no package pin, which the migration "
         "table needs"},
        // The pin-out file gives each user I/O pad's pin its direction.
        {"PinOnAUserIoPadWithoutADirection", example_with("/atoms/2/bits/4", false), "/atoms/2",
         "a pin placed on pad 2 of a user I/O package pin sets none of the direction bits "
         "4 (input), 5 (output), 6 (bidir) and 23 (VREF)"},
        {"PinOnAUserIoPadWithoutBits",
         doc(R"("families": [{"family": 8, "new_ddb_support": true}], )" + DEVICE +
             R"("pads": [{}, {"global_id": 65538, "bools": {"0": true}}], "package": {"pins":
             [{"name": "A3", "pads": [1], "bools": {"0": true}}]}}, "atoms": [{"id": 2,
             "type": 9005, "kinds": ["pin"], "name": "en", "location": 65538}])"),
         "/atoms/0", "a pin placed on pad 1 of a user I/O package pin sets none of the direction"},

        // The periphery-clock row counts each instance of element 291 in the
        // kind-2 region that holds it.
        {"PeripheryClockInNoRegion",
         example_with("/device/die/clock_regions/1/regions/1",
                      nlohmann::json::array({0, 15, 39, 21})),
         "/device/die/elements/0/gids/1",
         "instance 139265 of element 291 at (39, 22) lies in no clock region of kind 2"},
        {"PeripheryClockWithoutItsRegions", example_with("/device/die/clock_regions/1/kind", 3),
         "/device/die/elements/0/gids/0",
         "instance 139264 of element 291 at (0, 7) lies in no clock region of kind 2"},
        {"PeripheryClockWithoutAPosition",
         doc(DEVICE + R"("elements": [{"element": 291}], "die": {"elements": [{"element": 291,
             "gids": [7, 8]}], "clock_regions": [{"kind": 2, "regions": [[0, 0, 4, 4]]}],
             "locations": [{"location": 7, "items": {"13": 4, "14": 4}},
                           {"location": 8, "items": {"13": 1}}]}})"),
         "/device/die/elements/0/gids/1",
         "instance 8 of element 291 has no position on the die (a location with items 13 and 14)"},
        {"ClockRegionOffTheDie",
         doc(DEVICE + R"("die": {"clock_regions": [{"kind": 1, "regions": [[0, -1, 4, 3]]}]}})"),
         "/device/die/clock_regions/0/regions/0/1",
         "corner coordinate -1 is outside the die (0 or more)"},

        // The global-signal tables keep one flag per kind of global network.
        {"InputOfGlobalType12",
         doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": 1, "global": 12}]}])"),
         "/atoms/0/inputs/0/global", "a global type of 12 is out of range (0 to 11)"},
        {"InputOfANegativeGlobalType", example_with("/atoms/16/inputs/1/global", -1),
         "/atoms/16/inputs/1/global", "a global type of -1 is out of range (0 to 11)"},

        // RAM widths, slices and their logical memories.
        {"RamPortWidthAt10To8",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [{"data_width": 100000000}]}}])"),
         "/atoms/0/ram/ports/0/data_width", "a width of 100000000 is out of range (0 to 65536)"},
        {"RamSliceWidthAt10To8", doc(ram_atom(R"({"port": 9, "logical_width": 100000000})")),
         "/atoms/0/ram/slices/0/logical_width", "a width of 100000000 is out of range"},
        {"RamSliceToTheLastAddress",
         doc(ram_atom(R"({"port": 9, "logical_name": "top|mem", "logical_width": 1,
             "logical_depth": 4294967295, "last_address": 4294967295})")),
         "/atoms/0/ram/slices/0/last_address",
         "a slice of addresses 0 to 4294967295 is longer than the content (8 bits)"},
        {"RamSliceDepthAt10To8",
         doc(ram_atom(R"({"port": 9, "logical_name": "top|mem", "logical_width": 2,
             "logical_depth": 100000000, "last_address": 3})")),
         "/atoms/0/ram/slices/0/logical_depth",
         "a logical memory of 200000000 bits is larger than the RAM contents of the design (8 "
         "bits)"},
        {"RamSliceAddressOutsideItsMemory",
         doc(ram_atom(R"({"port": 9, "logical_name": "top|mem", "logical_width": 1,
             "logical_depth": 2, "first_address": 1, "last_address": 2})")),
         "/atoms/0/ram/slices/0/last_address", "address 2 is outside the logical memory (depth 2)"},
        {"RamSliceBitOutsideItsMemory",
         doc(ram_atom(R"({"port": 9, "logical_name": "top|mem", "logical_width": 2,
             "logical_depth": 4, "last_address": 3, "bit_number": 2})")),
         "/atoms/0/ram/slices/0/bit_number", "bit 2 is outside the logical memory (width 2)"},
        {"RamSlicesOfOneMemoryDisagree",
         doc(ram_atom(R"({"port": 9, "logical_name": "top|mem", "logical_width": 2,
             "logical_depth": 4, "last_address": 3},
             {"port": 9, "index": 1, "logical_name": "top|mem", "logical_width": 1,
             "logical_depth": 8, "last_address": 3})")),
         "/atoms/0/ram/slices/1/logical_width",
         "logical memory \"top|mem\" is 2 x 4 in an earlier slice"},

        // A bit vector given by its bits.
        {"BitVectorTextWithOtherCharacter",
         doc(R"("atoms": [{"id": 1, "type": 950, "attributes": {"bit_vector":
             {"CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH": "1102"}}}])"),
         "/atoms/0/attributes/bit_vector/CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH",
         "a bit vector holds only '0' and '1' (character 3 is not)"},
        {"BitVectorNeitherListNorText",
         doc(R"("atoms": [{"id": 1, "type": 950, "attributes": {"bit_vector": {"2": 5}}}])"),
         "/atoms/0/attributes/bit_vector/2", "expected an array or a text, found the integer 5"},

        // The applied wildcard and its value, which the conflicts table shows.
        // A same-frame migration looks the chip's device and each target up as parts.
        {"SameFrameDeviceNotAPart",
         doc(R"("parts": [{"part": 1, "name": "CV5B"}], "chip": {"device_name": "CV5A",
             "switches": {"dev_mig_base_pin_sameframe": true}, "migration_targets": ["CV5B"]})"),
         "/chip/device_name",
         "a same-frame migration needs the chip's device among the parts: no part named \"CV5A\""},
        {"SameFrameWithoutTargets",
         doc(R"("parts": [{"part": 1, "name": "CV5A"}], "chip": {"device_name": "CV5A",
             "switches": {"dev_mig_base_pin_sameframe": true}})"),
         "/chip/switches/dev_mig_base_pin_sameframe",
         "a same-frame migration needs at least one migration target"},
        {"SameFrameTargetNotAPart",
         doc(R"("parts": [{"part": 1, "name": "CV5A"}], "chip": {"device_name": "CV5A",
             "switches": {"dev_mig_base_pin_sameframe": true}, "migration_targets": ["CV5B"]})"),
         "/chip/migration_targets/0", "no part named \"CV5B\""},
        {"WildcardConflictWithoutWildcards",
         doc(R"("wildcard_conflicts": [{"kind": 40, "node": "top|q", "value": "On"}])"),
         "/wildcard_conflicts/0/wildcards", "missing required member"},
        {"WildcardConflictOfAnEmptyList",
         doc(R"("wildcard_conflicts": [{"kind": 40, "node": "top|q", "wildcards": [],
             "value": "On"}])"),
         "/wildcard_conflicts/0/wildcards",
         "expected at least one wildcard, the applied one first"},
        {"WildcardConflictWithoutValue",
         doc(R"("wildcard_conflicts": [{"kind": 40, "node": "top|q", "wildcards": ["top|*"],
             "value": "On"}, {"kind": 40, "node": "top|r", "wildcards": ["*r"]}])"),
         "/wildcard_conflicts/1/value", "missing required member"},
        {"WildcardWithTwoValues",
         doc(R"("wildcard_conflicts": [{"kind": 40, "node": "top|q", "wildcards": ["top|*"],
             "value": "On"}, {"kind": 40, "node": "top|r", "wildcards": ["top|*", "*r"],
             "value": "Off"}])"),
         "/wildcard_conflicts/1/value",
         "wildcard \"top|*\" has the value \"On\" for kind 40 in an earlier conflict"},
        {"WildcardValueNotText",
         doc(R"("wildcard_conflicts": [{"kind": 40, "node": "a", "wildcards": ["*"],
             "value": 1}])"),
         "/wildcard_conflicts/0/value", "expected a text, found the integer 1"},

        // The netlist's integer attributes, keyed by attribute number.
        {"NetlistIntAttributeKeyNotANumber",
         doc(R"("chip": {"netlist_int_attributes": {"comb": 5}})"),
         "/chip/netlist_int_attributes/comb", "key \"comb\" is not a decimal integer"},
        {"NetlistIntAttributeBeyondInt",
         doc(R"("chip": {"netlist_int_attributes": {"31": 2147483648}})"),
         "/chip/netlist_int_attributes/31", "2147483648 is out of range"},
    };
}
} // namespace

// Loads the rows one after another and expects a DESIGN_LOAD_ERROR with the right place and
// message from each. The checks do not stop the test, so one run lists all rows whose error
// differs. An exception of another type is not caught here: it leaves the loop, and the remaining
// rows are not tried.
TEST(DesignLoaderBounds, RefusesWhatTheReportCannotServe)
{
    // The vector is returned by value and stays alive until the loop ends, so the reference to a
    // row is valid throughout its body.
    for (const BAD_DESIGN &design : bad_designs())
    {
        SCOPED_TRACE(design.name);
        // A new builder per row, so that whatever a refused load had already put into it cannot
        // influence the next row.
        DESIGN_BUILDER builder;
        try
        {
            load_design_text(design.text, LABEL, builder);
            // Reached only when the load returns normally, which means the design was accepted.
            ADD_FAILURE() << "loaded";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            // The path has to match completely, so an error raised at a parent or a sibling of the
            // expected place fails even when its message fits. The full error text is printed with
            // the mismatch.
            EXPECT_EQ(error.get_path(), design.path) << error.what();
            EXPECT_NE(error.get_message().find(design.message), std::string::npos)
                << error.what();
        }
    }
}

// The limits are limits: the largest values they allow still load.
TEST(DesignLoaderBounds, ValuesAtTheLimitsLoad)
{
    // The counterpart of the refusal table, with values on the allowed side of a limit. Two sizes
    // of 4095 give 4096 x 4096 = 16777216 positions, exactly the limit, and two slices of a 2 x 4
    // memory use exactly the 8 bits of content. The second of these slices runs from address 3
    // down to 0, so a descending range is accepted. A clock region whose corners are both (3, 3)
    // is a single position, not an inverted region. Other rows leave out what a check needs and
    // load because that check does not apply to them.
    const std::vector<std::string> designs = {
        example_with("/device/pad_info/ints/4", 4096),
        example_with("/device/pad_info/ints/1", 65536),
        example_with("/device/elements/0/ints/1", 4096),
        example_with("/device/locations/3/ints/1", 65535),
        doc(DEVICE + R"("elements": [{"element": 227, "total_count": 16777216,
            "location_descs": [{"location": 13, "size": 4095}, {"location": 14, "size": 4095}]},
            {"element": 7, "total_count": 16777216}]})"),
        doc(ram_atom(R"({"port": 9, "logical_name": "top|mem", "logical_width": 2,
            "logical_depth": 4, "first_address": 0, "last_address": 3, "bit_number": 1},
            {"port": 9, "index": 1, "logical_name": "top|mem", "logical_width": 2,
            "logical_depth": 4, "first_address": 3, "last_address": 0})")),
        doc(DEVICE + R"("die": {"clock_regions": [{"kind": 1, "regions": [[3, 3, 3, 3]]}]}})"),
        // A LAB element without descriptors: with its cells unplaced, or
        // counting no LABs.
        doc(DEVICE + R"("elements": [{"element": 7, "total_count": 100}, {"element": 227,
            "total_count": 10}], "die": {"locations": [{"location": 5}]}}, "atoms": [{"id": 3,
            "type": 9001, "kinds": ["lcell"]}])"),
        doc(DEVICE + R"("elements": [{"element": 227}], "die": {"locations": [{"location": 5}]}},
            "atoms": [{"id": 3, "type": 9001, "kinds": ["lcell"], "location": 5}])"),
        // Periphery-clock instances in their regions, the die's locations
        // written before or after the instances and regions; the instances
        // need no region on a device that does not describe the element.
        doc(DEVICE + R"("elements": [{"element": 291}], "die": {"locations": [{"location": 7,
            "items": {"13": 4, "14": 4}}], "elements": [{"element": 291, "gids": [7]}],
            "clock_regions": [{"kind": 2, "regions": [[0, 0, 4, 4]]}]}})"),
        doc(DEVICE + R"("elements": [{"element": 291}], "die": {"elements": [{"element": 291,
            "gids": [7, 4294967295]}], "clock_regions": [{"kind": 2, "regions": [[0, 5, 4, 9],
            [0, 0, 4, 4]]}], "locations": [{"location": 7, "items": {"13": 0, "14": 4}}]}})"),
        doc(DEVICE + R"("die": {"elements": [{"element": 291, "gids": [7]}]}})"),
        example_with("/device/pads/0/ints/2", 2),
        example_with("/device/pads/0/ints/1", 13),
        example_with("/device/pads/0/ints/1", -1),
        doc(DEVICE + R"("pads": [{"ints": {"1": -1}}], "package": {"pins": [{"name": "A1",
            "ints": {"9": 0}}, {"name": "A2", "ints": {"9": 2147483647}}]}})"),
        example_with("/device/package/pins/0/ints/2", 2),
        doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": 1, "global": 0},
            {"port": 2, "global": 11}]}])"),
        // A clock buffer with a tied input clock, or with a clock select.
        doc(R"("atoms": [{"id": 1, "type": 9007, "kinds": ["clkbuf"],
            "inputs": [{"port": 69, "tie": "gnd"}]}, {"id": 2, "type": 9007,
            "kinds": ["clkbuf"], "facts": {"clkbuf_uses_clkselect": 1}}])"),
        // A user I/O pin on bonded pads; another pin on a pad that is not.
        doc(DEVICE + R"("pads": [{"bools": {"0": true}}, {"bools": {"0": false}}],
            "package": {"pins": [{"name": "A1", "pads": [0], "bools": {"0": true}},
            {"name": "A2", "pads": [1], "bools": {"0": false}}]}})"),
        // Pins in the pin tables with their names and buffers: an input I/O
        // pad with its input buffer, an output one with its output buffer;
        // named pins the tables do not list: without a direction, differential.
        doc(NEW_FAMILY_8 + R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9005,
            "kinds": ["pin", "io_pad"], "name": "a", "bits": {"4": true},
            "outputs": [{"port": 9, "name": "a~input"}], "facts": {"io_input_buffer": 4}},
            {"id": 4, "type": 9100, "kinds": ["io_ibuf"]}, {"id": 5, "type": 9006,
            "kinds": ["pin", "io_pad"], "name": "q", "bits": {"5": true},
            "outputs": [{"port": 9, "name": "q~output"}], "facts": {"io_output_buffer": 8}},
            {"id": 8, "type": 9101, "kinds": ["io_obuf"], "outputs": [{"port": 9,
            "name": "q~obuf"}]}, {"id": 6, "type": 9005, "kinds": ["pin"], "name": "spare"},
            {"id": 7, "type": 9005, "kinds": ["pin", "io_pad"], "name": "d", "bits": {"6": true},
            "facts": {"io_differential": 1}}])"),
        // Unnamed pins of a design whose run stops before the panels (an old
        // family) or without a device.
        doc(R"("device": {"base_family": 8}, "atoms": [{"id": 3, "type": 9005,
            "kinds": ["pin", "io_pad"], "bits": {"4": true}}])"),
        doc(R"("device": null, "compilation": {"base_family": 8}, "atoms": [{"id": 3,
            "type": 9005, "kinds": ["pin", "io_pad"], "bits": {"4": true}}])"),
        // A pin off the package of a design that does not migrate.
        example_with("/device/pads/1/global_id", 100000000),
    };
    for (size_t i = 0; i < designs.size(); ++i)
    {
        // The designs have no names, so the trace shows the index, counted from 0. A row inserted
        // in the middle shifts the numbers of the rows behind it.
        SCOPED_TRACE(i);
        DESIGN_BUILDER builder;
        // Fails on any exception type, not only on the loader's own error, and then goes on with
        // the next design. Only the acceptance is tested: what the load put into the builder is
        // not looked at.
        EXPECT_NO_THROW(load_design_text(designs[i], LABEL, builder));
    }
}

// The loader has to quote a bad number with the digits and notation of the file, not as a
// converted value. The cases also pin which message wins. A number beyond the range of int is
// called out of range whatever its notation, as with -3e9, while one within the range but written
// with a fraction or an exponent is called no integer, as with 1e3 and 2147483647.0.
TEST(DesignLoaderBounds, NumbersOutOfRangeAreShownAsWritten)
{
    const struct
    {
        // Held as text, because a C++ number would lose the spelling under test: the capital E and
        // plus sign of 1E+30, or the last zero of 0.50. The first case is one more than the
        // largest unsigned 64-bit integer, so its digits cannot come back from any 64-bit integer
        // type.
        const char *number;
        const char *message;
    } cases[] = {
        {"18446744073709551616", "18446744073709551616 is out of range (-2147483648 to 2147483647)"},
        {"99999999999999999999999", "99999999999999999999999 is out of range (-2147483648 to 2147483647)"},
        {"1e3", "expected an integer, found the number 1e3"},
        {"1E+30", "1E+30 is out of range (-2147483648 to 2147483647)"},
        {"-3e9", "-3e9 is out of range (-2147483648 to 2147483647)"},
        {"0.50", "expected an integer, found the number 0.50"},
        {"2147483647.0", "expected an integer, found the number 2147483647.0"},
    };
    for (const auto &test : cases)
    {
        SCOPED_TRACE(test.number);
        DESIGN_BUILDER builder;
        try
        {
            // The number is pasted unquoted into the type of the only atom, a member that takes an
            // int, which is why the path in the check below is the same for all cases.
            load_design_text(doc(std::string(R"("atoms": [{"id": 1, "type": )") + test.number +
                                 "}]"),
                             LABEL, builder);
            ADD_FAILURE() << "loaded";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            // Compares the complete text here, label and path included, so that a changed
            // separator between the three parts is noticed too.
            EXPECT_EQ(error.what(), std::string(LABEL) + ": /atoms/0/type: " + test.message);
        }
    }
    // Where a number is not expected at all, it is still shown as written.
    DESIGN_BUILDER builder;
    try
    {
        // The revision takes a text, so the type of the value is wrong before its size matters.
        // The message therefore gives no range, but it still has to say 1e3 and not 1000.
        load_design_text(doc(R"("revision": 1e3)"), LABEL, builder);
        ADD_FAILURE() << "loaded";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        EXPECT_STREQ(error.what(), "t.json: /revision: expected a text, found the number 1e3");
    }
}

// File names may contain line breaks and other control characters, which would split an error
// message over several lines. The three loads cover the ways a file can fail: wrong content, a
// file that does not open, and a syntax error. In each the name has to appear with its control
// characters escaped.
TEST(DesignLoaderBounds, FileNamesWithControlCharactersStayOnOneLine)
{
    const std::string directory = scratch_output_directory();
    // The name holds a line feed, a tab and the delete character 0x7f. The hexadecimal escape ends
    // at the dot; a following letter from a to f or a digit would be taken as part of it.
    const std::string name = directory + "/bad\nname\t\x7f.json";
    {
        // The inner block ends the life of the stream, which flushes and closes the file before
        // the loader opens it.
        std::ofstream file(name, std::ios::binary);
        file << doc(R"("revision": 5)");
    }
    const std::string shown = directory + "/bad\\u000aname\\u0009\\u007f.json";
    struct
    {
        std::string file;
        // Only the beginning of the error text. For the file that was never created it stops
        // behind "cannot open the file: ", since the reason that follows comes from the system and
        // is not fixed by this test.
        std::string expected;
    } cases[] = {
        {name, shown + ": /revision: expected a text, found the integer 5"},
        {directory + "/no\nsuch.json", directory + "/no\\u000asuch.json: cannot open the file: "},
    };
    for (const auto &test : cases)
    {
        DESIGN_BUILDER builder;
        try
        {
            load_design_file(test.file, builder);
            ADD_FAILURE() << "loaded";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            const std::string what = error.what();
            // Searches the complete text, so a line break in the part behind the expected
            // beginning is found as well.
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
            // Compares as many characters as the expected text has. A message shorter than that
            // differs too, so a text that was cut off does not pass.
            EXPECT_EQ(what.compare(0, test.expected.size(), test.expected), 0) << what;
            EXPECT_EQ(error.get_file(), test.file); // the name itself is kept as given
        }
    }
    // A syntax error names the file the same way.
    {
        // Opening the same name for output empties the file, so the content from the first part of
        // the test is gone.
        std::ofstream file(name, std::ios::binary);
        // The first line holds just the brace, and on the second a comma stands where the value of
        // the format belongs. That is what fixes the line number 2 in the expected error.
        file << "{\n  \"format\": ,\n}";
    }
    DESIGN_BUILDER builder;
    try
    {
        load_design_file(name, builder);
        ADD_FAILURE() << "loaded";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the beginning of the text. The column and the wording behind it are left open, so
        // they may change without breaking the test; the escaped name and the line number may not.
        EXPECT_EQ(std::string(error.what()).rfind(shown + ": line 2, column ", 0), 0)
            << error.what();
    }
}

// Once the limit is reached the channel keeps what it has and only counts further messages; it
// does not push out the oldest. Sending five more than the limit tells the two behaviours apart,
// because the last record kept is then number MSG_DEBUG_RECORD_LIMIT - 1 and not the last one
// sent.
TEST(DebugChannel, KeepsTheFirstRecordsAndCountsTheRest)
{
    // The functions work on state shared by the process, so records left by earlier tests would
    // use up part of the limit and shift the numbers checked below.
    msg_clear_debug_records();
    for (size_t i = 0; i < MSG_DEBUG_RECORD_LIMIT + 5; ++i)
        msg_local_debug("RPT", 1, "message %zu", i);
    const std::vector<MSG_DEBUG_RECORD> &records = msg_get_debug_records();
    // Fatal on a mismatch, because front() and back() in the next lines are undefined for an empty
    // vector.
    ASSERT_EQ(records.size(), MSG_DEBUG_RECORD_LIMIT);
    EXPECT_EQ(records.front().text, "message 0");
    EXPECT_EQ(records.back().text, "message " + std::to_string(MSG_DEBUG_RECORD_LIMIT - 1));
    // The messages numbered from the limit up to the limit plus 4 were dropped, which makes five.
    EXPECT_EQ(msg_get_dropped_debug_count(), 5u);
    msg_clear_debug_records();
    EXPECT_TRUE(msg_get_debug_records().empty());
    // Clearing has to reset the counter together with the records; otherwise a later reader would
    // see dropped messages that belong to an earlier run.
    EXPECT_EQ(msg_get_dropped_debug_count(), 0u);
    // The channel was full before it was cleared. A message that is kept now shows that it takes
    // records again and did not stay closed.
    msg_local_debug("RPT", 1, "after");
    EXPECT_EQ(msg_get_debug_records().size(), 1u);
    // Leaves an empty channel for the tests that run after this one in the same process.
    msg_clear_debug_records();
}

// The shipped sample's conflicts, read from the file, make the whole panel:
// one row per node and assignment kind, in kind order and, within a kind, in
// the order the node names were first used (the atoms name top|inv before
// top|q); the applied wildcard's value, its path, and the other wildcards
// joined with ", " (empty when the list has only the applied one).
TEST(WildcardConflictsSample, RunnerShowsThePanel)
{
    // Serves as the output directory and also as the stem of two files next to it,
    // wildcard_sample.stdout and wildcard_sample.stderr. They lie in the scratch directory, so
    // they are removed with it.
    const std::string out = scratch_output_directory() + "/wildcard_sample";
    const std::string sample = std::string(PANELWORKS_EXAMPLES_DIR) +
                               "/samples/wildcard_conflicts.json";
    // The command goes through the shell, so the paths are put in double quotes to survive blanks.
    // The two output streams go to separate files, which keeps the error text readable by itself
    // when the run fails.
    const std::string command = std::string("\"") + PWREPORT_PATH + "\" \"" + sample +
                                "\" --out \"" + out + "\" > \"" + out + ".stdout\" 2> \"" + out +
                                ".stderr\"";
    // The -p option makes this succeed when the directory is already there. It has to come before
    // the run that is told to write into it. Its result is not checked; the status and the report
    // below are.
    std::system(("mkdir -p \"" + out + "\"").c_str());
    const int status = std::system(command.c_str());
    // Without a successful run there is no report worth searching, so the test stops here and
    // prints what the runner wrote to its error stream.
    ASSERT_EQ(status, 0) << read_file(out + ".stderr");
    const std::string report = read_file(out + "/wildcard_conflicts.report.txt");
    // The padding is part of the comparison: a column is as wide as its longest cell plus a blank
    // on either side. "Fast Output Register" has 20 characters, so its rule has 22 dashes, and
    // "Conflicting Wildcards" with 21 gives 23. A longer name in the sample therefore changes
    // every line of the table.
    const std::string expected =
        "Fitter Wildcard Conflicts\n"
        "+----------------------+-----------+-------+--------------------------+-----------------------+\n"
        "| Assignment Name      | Node Name | Value | Assignment from Wildcard | Conflicting Wildcards |\n"
        "+----------------------+-----------+-------+--------------------------+-----------------------+\n"
        "| Power-Up Don't Care  | top|inv   | On    | top|*                    |                       |\n"
        "| Power-Up Don't Care  | top|q     | On    | top|*                    | *|q, t*|q             |\n"
        "| Fast Output Register | top|q     | Off   | *q                       | top|*                 |\n"
        "+----------------------+-----------+-------+--------------------------+-----------------------+\n";
    // The panel may stand anywhere in the report, so it is searched for as one block; rows in
    // another order or a row between them still fail. The whole report is printed when it is not
    // found.
    EXPECT_NE(report.find(expected), std::string::npos) << report;
}

// Loading the member and building the same state give the same model.
TEST(WildcardConflictsSample, ValueIsTheAppliedWildcardsOption)
{
    DESIGN_BUILDER loaded;
    // The same wildcard is applied in both conflicts with different values. That is accepted
    // because the kinds differ, 40 and 41; a second value for the same kind is refused, as the row
    // WildcardWithTwoValues shows. The first name in each list is the applied wildcard.
    load_design_text(doc(R"("wildcard_conflicts": [{"kind": 40, "node": "top|q",
        "wildcards": ["top|*", "*|q"], "value": "On"}, {"kind": 41, "node": "top|q",
        "wildcards": ["top|*"], "value": "Off"}])"),
                     LABEL, loaded);
    // The name is looked up by its text, with no handle from the load. The test depends on intern
    // returning the same object that the loader gave the options to.
    const HDB_INSTANCE_NAME *applied = HDB_NAME_MGR::intern("top|*");
    // A kind without an option gives a null pointer, so this has to stop the test before the next
    // line reads through it.
    ASSERT_NE(applied->get_option(40), nullptr);
    EXPECT_EQ(applied->get_option(40)->get_value_str(), "On");
    ASSERT_NE(applied->get_option(41), nullptr);
    EXPECT_EQ(applied->get_option(41)->get_value_str(), "Off");
    // The second wildcard of the first conflict was not applied, so it must not receive the value
    // "On". An option here would mean that the loader had treated the whole list as applied.
    EXPECT_EQ(HDB_NAME_MGR::intern("*|q")->get_option(40), nullptr);
}
