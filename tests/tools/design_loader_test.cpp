// Tests of the design-file loader: malformed documents with the exact place
// and message the format document gives, the shipped designs, the loader and
// the builder giving the same model, and file order kept in the netlist.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/dev_part_info.h"
#include "host/dtm.h"
#include "host/host_dump.h"
#include "host/services.h"
#include "host/ztk_report_utility.h"

namespace
{
// The name passed to the loader in place of a file path for documents held in memory. It is
// expected back from get_file() and as the first part of what(), as in "t.json: /format: ...", so
// the tests compare against this constant rather than repeat the text.
const char *const LABEL = "t.json";

// A document of the given members after the format line.
std::string doc(const std::string &members)
{
    // The members are pasted in as raw text, not built as JSON values, so a case can repeat a
    // member or nest without limit. doc("") gives {"format": "panelworks-design/1"}, and
    // doc("\"atoms\": []") gives {"format": "panelworks-design/1", "atoms": []}. The caller must
    // balance its own brackets; a missing one would turn a case about a value into a syntax error.
    return std::string("{\"format\": \"panelworks-design/1\"") +
           (members.empty() ? "" : ", " + members) + "}";
}

// Loads into a builder that is thrown away on return, so it suits the cases that expect an
// exception and have no use for a model. A DESIGN_LOAD_ERROR passes straight through to the
// caller. Tests that look at the loaded design make their own builder, which then lives as long as
// their checks.
void load(const std::string &text)
{
    DESIGN_BUILDER builder;
    load_design_text(text, LABEL, builder);
}

// Returns the whole file as bytes. A file that cannot be opened gives an empty string instead of
// an error, so the caller has to check for something it expects in the text, as the samples test
// does with its ASSERT on the section heading.
std::string read_file(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting the stream buffer copies everything up to the end of the file in one step. When no
    // character can be copied the insertion only sets the fail bit of the string stream, and str()
    // then gives an empty text.
    text << file.rdbuf();
    return text.str();
}

// One malformed document and the error it must give. The text is a std::string because most cases
// assemble it with doc() at run time; the other members point at string literals, which live as
// long as the program, so the rows can be copied freely.
struct PLACED_ERROR_CASE
{
    const char *name;
    std::string text;
    // The full place of the problem, compared for equality. Array elements count from 0, so the
    // fourth atom is /atoms/3. The document itself is "/", while an empty path is what syntax
    // errors give. Inside a key, "/" is written ~1 and "~" is written ~0, so the key a/b~ ends the
    // path as a~1b~0.
    const char *path;
    const char *message; // a fragment of the message
};

// Two small valid atoms with the ids 1 and 2, for cases whose error lies elsewhere: a connection
// needs existing atoms before a wrong end or a second source can be the thing reported.
const std::string ATOM_1 = R"({"id": 1, "type": 9001})";
const std::string ATOM_2 = R"({"id": 2, "type": 9002})";
// The start of a device object with its required base_family, left open after the comma. A case
// must add at least one member and the closing brace: DEVICE_START + "\"speed\": 6}" makes
// "device": {"base_family": 8, "speed": 6}. Without base_family the device would have a second
// error, at /device/base_family.
const std::string DEVICE_START = R"("device": {"base_family": 8, )";

// Builds the table of single-fault documents. A missing member is placed where it would have
// stood, such as /format for {}. A duplicate is placed on the later occurrence, so ids 1, 2, 1 are
// reported at /atoms/2/id. Where the key is a pair, the place is the whole item: input terms (1),
// (2) and (1, index 0) give /atoms/0/inputs/2, since an index left out counts as 0.
std::vector<PLACED_ERROR_CASE> placed_error_cases()
{
    // The number cases sit one step outside a range where that is possible: 4294967296 is one
    // above the largest unsigned 32-bit id, 2147483648 one above the largest signed type, and
    // 9223372036854775808 one above the largest 64-bit time. Form and size are told apart: 2.0 is
    // refused as not an integer although its value is whole, while 1e30 is reported as out of
    // range. Connection cases also come with "connections" ahead of "atoms", and the place must be
    // the same.
    return {
        // The document and its members.
        {"TopLevelArray", "[]", "/", "expected an object, found an array"},
        {"TopLevelNumber", "5", "/", "expected an object, found the integer 5"},
        {"MissingFormat", "{}", "/format", "missing required member"},
        {"WrongFormat", R"({"format": "panelworks-design/2"})", "/format",
         "unsupported format \"panelworks-design/2\" (expected \"panelworks-design/1\")"},
        {"FormatNotText", R"({"format": 1})", "/format", "expected a text, found the integer 1"},
        {"FormatAsObject", R"({"format": {}})", "/format", "expected a text, found an object"},
        {"UnknownTopMember", doc(R"("colour": "red")"), "/colour", "unknown member"},
        {"RepeatedMember", doc(R"("revision": "a", "revision": "b")"), "/revision",
         "duplicate member"},
        {"RepeatedStreamedMember", doc(R"("atoms": [], "atoms": [])"), "/atoms",
         "duplicate member"},
        {"RepeatedNestedMember", doc(R"("chip": {"routed": true, "routed": false})"),
         "/chip/routed", "duplicate member"},
        {"RevisionWithSlash", doc(R"("revision": "a/b")"), "/revision",
         "\"a/b\" is not a plain file name"},
        {"RevisionDotDot", doc(R"("revision": "..")"), "/revision",
         "\"..\" is not a plain file name"},
        {"RevisionEmpty", doc(R"("revision": "")"), "/revision", "is not a plain file name"},
        {"RevisionControlCharacter", doc(R"("revision": "a\nb")"), "/revision",
         "\"a\\u000ab\" is not a plain file name"},
        {"NullCompilation", doc(R"("compilation": null)"), "/compilation",
         "expected an object, found null"},
        {"UnknownCompilationMember", doc(R"("compilation": {"preplace": true})"),
         "/compilation/preplace", "unknown member"},
        {"SwitchNotBool", doc(R"("compilation": {"preplace_only": 1})"),
         "/compilation/preplace_only", "expected true or false, found the integer 1"},
        {"HsadderNotInteger", doc(R"("compilation": {"hsadder": {"top|a": "34"}})"),
         "/compilation/hsadder/top|a", "expected an integer, found a text"},
        {"FamiliesTwice", doc(R"("compilation": {"base_family": 8}, "device": {"base_family": 8})"),
         "/compilation/base_family", "the device gives the families of a design that has one"},
        {"AtomsNotArray", doc(R"("atoms": {})"), "/atoms", "expected an array, found an object"},
        {"ConnectionsNotArray", doc(R"("connections": null)"), "/connections",
         "expected an array, found null"},
        {"ConfigNotText", doc(R"("config": {"use_new_rpt": true})"), "/config/use_new_rpt",
         "expected a text, found true"},
        {"UtilityCountNotInteger", doc(R"("utility_counts": {"ale_count": "12"})"),
         "/utility_counts/ale_count", "expected an integer, found a text"},

        // Numbers.
        {"NegativeAtomId", doc(R"("atoms": [{"id": -1, "type": 1}])"), "/atoms/0/id",
         "-1 is out of range (0 to 4294967295)"},
        {"AtomIdTooLarge", doc(R"("atoms": [{"id": 4294967296, "type": 1}])"), "/atoms/0/id",
         "4294967296 is out of range (0 to 4294967295)"},
        {"TypeTooLarge", doc(R"("atoms": [{"id": 1, "type": 2147483648}])"), "/atoms/0/type",
         "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"TypeTooSmall", doc(R"("atoms": [{"id": 1, "type": -2147483649}])"), "/atoms/0/type",
         "-2147483649 is out of range (-2147483648 to 2147483647)"},
        {"HugeInteger", doc(R"("atoms": [{"id": 1, "type": 99999999999999999999}])"),
         "/atoms/0/type", "is out of range (-2147483648 to 2147483647)"},
        {"HugeExponent", doc(R"("atoms": [{"id": 1, "type": 1e30}])"), "/atoms/0/type",
         "is out of range (-2147483648 to 2147483647)"},
        {"Fraction", doc(R"("atoms": [{"id": 1, "type": 1.5}])"), "/atoms/0/type",
         "expected an integer, found the number 1.5"},
        {"WholeNumberWithFraction", doc(R"("atoms": [{"id": 1, "type": 2.0}])"), "/atoms/0/type",
         "expected an integer, found the number 2.0"},
        {"UintAttributeNegative", doc(R"("atoms": [{"id": 1, "type": 1,
            "attributes": {"uint": {"38": -1}}}])"),
         "/atoms/0/attributes/uint/38", "-1 is out of range (0 to 4294967295)"},
        {"IntAttributeTooLarge", doc(R"("atoms": [{"id": 1, "type": 1,
            "attributes": {"int": {"326": 4000000000}}}])"),
         "/atoms/0/attributes/int/326", "4000000000 is out of range"},
        {"TimeAttributeTooLarge", doc(R"("atoms": [{"id": 1, "type": 1,
            "attributes": {"time": {"5": 9223372036854775808}}}])"),
         "/atoms/0/attributes/time/5",
         "9223372036854775808 is out of range (-9223372036854775808 to 9223372036854775807)"},
        {"LogKindNegative", doc(R"("log": [{"kind": -5}])"), "/log/0/kind",
         "-5 is out of range (0 to 4294967295)"},

        // Map keys.
        {"KeyNotNumber", doc(R"("atoms": [{"id": 1, "type": 1, "bits": {"x": true}}])"),
         "/atoms/0/bits/x", "key \"x\" is not a decimal integer"},
        {"KeyLeadingZero", doc(R"("atoms": [{"id": 1, "type": 1, "bits": {"04": true}}])"),
         "/atoms/0/bits/04", "key \"04\" is not a decimal integer"},
        {"KeyWithSpace", doc(R"("atoms": [{"id": 1, "type": 1, "bits": {" 4": true}}])"),
         "/atoms/0/bits/ 4", "key \" 4\" is not a decimal integer"},
        {"KeyOutOfRange", doc(DEVICE_START + R"("basic_info": {"ints": {"99999999999": 1}}})"),
         "/device/basic_info/ints/99999999999",
         "key 99999999999 is out of range (-2147483648 to 2147483647)"},
        {"KeyWithSlashIsEscaped", doc(DEVICE_START + R"("basic_info": {"ints": {"a/b~": 1}}})"),
         "/device/basic_info/ints/a~1b~0", "key \"a/b~\" is not a decimal integer"},
        {"RecordValueWrongType", doc(DEVICE_START + R"("basic_info": {"bools": {"25": 1}}})"),
         "/device/basic_info/bools/25", "expected true or false, found the integer 1"},
        {"TableRowNotList", doc(DEVICE_START + R"("basic_info": {"tables": {"4": [1, 2]}}})"),
         "/device/basic_info/tables/4/0", "expected an array, found the integer 1"},
        {"UnknownRecordMember", doc(DEVICE_START + R"("basic_info": {"floats": {}}})"),
         "/device/basic_info/floats", "unknown member"},

        // Atoms.
        {"NullAtom", doc(R"("atoms": [null])"), "/atoms/0", "expected an object, found null"},
        {"MissingAtomId", doc(R"("atoms": [{"type": 1}])"), "/atoms/0/id",
         "missing required member"},
        {"MissingAtomType", doc(R"("atoms": [{"id": 1}])"), "/atoms/0/type",
         "missing required member"},
        {"UnknownAtomMember", doc(R"("atoms": [{"id": 1, "type": 1, "colour": 2}])"),
         "/atoms/0/colour", "unknown member"},
        {"DuplicateAtomId",
         doc(R"("atoms": [)" + ATOM_1 + ", " + ATOM_2 + R"(, {"id": 1, "type": 3}])"),
         "/atoms/2/id", "duplicate atom id 1"},
        {"UnknownAtomKind", doc(R"("atoms": [{"id": 1, "type": 1, "kinds": ["pin", "flux"]}])"),
         "/atoms/0/kinds/1", "unknown atom kind \"flux\""},
        {"KindNotText", doc(R"("atoms": [{"id": 1, "type": 1, "kinds": [3]}])"), "/atoms/0/kinds/0",
         "expected a text, found the integer 3"},
        {"MissingPortOfFourthAtom",
         doc(R"("atoms": [{"id": 1, "type": 1}, {"id": 2, "type": 1}, {"id": 3, "type": 1},
             {"id": 4, "type": 1, "inputs": [{"index": 0}]}])"),
         "/atoms/3/inputs/0/port", "missing required member"},
        {"PortNotInteger", doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": "d"}]}])"),
         "/atoms/0/inputs/0/port", "expected an integer, found a text"},
        {"UnknownInputMember",
         doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": 1, "registered": true}]}])"),
         "/atoms/0/inputs/0/registered", "unknown member"},
        {"DuplicateInputTerm",
         doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": 1}, {"port": 2},
             {"port": 1, "index": 0}]}])"),
         "/atoms/0/inputs/2", "duplicate input term (port 1, index 0)"},
        {"DuplicateOutputTerm",
         doc(R"("atoms": [{"id": 1, "type": 1, "outputs": [{"port": 9, "index": 1},
             {"port": 9, "index": 1}]}])"),
         "/atoms/0/outputs/1", "duplicate output term (port 9, index 1)"},
        {"BadTie", doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": 1, "tie": "up"}]}])"),
         "/atoms/0/inputs/0/tie", "expected \"vcc\" or \"gnd\", found \"up\""},
        {"BadLogicalTie",
         doc(R"("atoms": [{"id": 1, "type": 1, "inputs": [{"port": 1, "logical_tie": 1}]}])"),
         "/atoms/0/inputs/0/logical_tie", "expected a text, found the integer 1"},
        {"SecondPreferredOutput",
         doc(R"("atoms": [{"id": 1, "type": 1, "outputs": [{"port": 9, "preferred": true},
             {"port": 3, "preferred": true}]}])"),
         "/atoms/0/outputs/1/preferred", "a second preferred output term"},
        {"UnknownAttributeKind",
         doc(R"("atoms": [{"id": 1, "type": 1, "attributes": {"float": {}}}])"),
         "/atoms/0/attributes/float", "unknown member"},
        {"IndexedIntNotList",
         doc(R"("atoms": [{"id": 1, "type": 1, "attributes": {"indexed_int": {"12": 5}}}])"),
         "/atoms/0/attributes/indexed_int/12", "expected an array, found the integer 5"},
        {"FactNotInteger",
         doc(R"("atoms": [{"id": 1, "type": 1, "facts": {"router_created_wire": true}}])"),
         "/atoms/0/facts/router_created_wire", "expected an integer, found true"},

        // Connections.
        {"ConnectionFromUnknownAtom",
         doc(R"("atoms": [)" + ATOM_1 +
             R"(], "connections": [{"from": [9, 0, 0], "to": [1, 1, 0]}])"),
         "/connections/0/from/0", "no atom with id 9"},
        {"ConnectionToUnknownAtom",
         doc(R"("atoms": [)" + ATOM_1 +
             R"(], "connections": [{"from": [1, 0, 0], "to": [8, 1, 0]}])"),
         "/connections/0/to/0", "no atom with id 8"},
        {"ConnectionBeforeAtomsToUnknownAtom",
         doc(R"("connections": [{"from": [1, 0, 0], "to": [8, 1, 0]}], "atoms": [)" + ATOM_1 + "]"),
         "/connections/0/to/0", "no atom with id 8"},
        {"ConnectionWithoutAtoms", doc(R"("connections": [{"from": [1, 0, 0], "to": [2, 1, 0]}])"),
         "/connections/0/from/0", "no atom with id 1"},
        {"SecondSource", doc(R"("atoms": [)" + ATOM_1 + ", " + ATOM_2 + R"(], "connections": [
             {"from": [1, 0, 0], "to": [2, 1, 0]}, {"from": [1, 3, 0], "to": [2, 1, 0]}])"),
         "/connections/1/to", "input term (port 1, index 0) of atom 2 already has a source"},
        {"ShortTermReference",
         doc(R"("atoms": [)" + ATOM_1 + R"(], "connections": [{"from": [1, 0], "to": [1, 1, 0]}])"),
         "/connections/0/from", "expected [atom id, port, index], found 2 elements"},
        {"TermReferenceNotNumbers",
         doc(R"("atoms": [)" + ATOM_1 +
             R"(], "connections": [{"from": [1, "q", 0], "to": [1, 1, 0]}])"),
         "/connections/0/from/1", "expected an integer, found a text"},
        {"MissingConnectionEnd",
         doc(R"("atoms": [)" + ATOM_1 + R"(], "connections": [{"from": [1, 0, 0]}])"),
         "/connections/0/to", "missing required member"},
        {"UnknownConnectionMember",
         doc(R"("atoms": [)" + ATOM_1 +
             R"(], "connections": [{"from": [1, 0, 0], "to": [1, 1, 0], "weight": 1}])"),
         "/connections/0/weight", "unknown member"},

        // Families and parts.
        {"MissingFamilyNumber", doc(R"("families": [{"name": "x"}])"), "/families/0/family",
         "missing required member"},
        {"DuplicateFamily", doc(R"("families": [{"family": 8}, {"family": 8}])"),
         "/families/1/family", "duplicate family 8"},
        {"TraitNotInteger", doc(R"("families": [{"family": 8, "traits": ["fast"]}])"),
         "/families/0/traits/0", "expected an integer, found a text"},
        {"DuplicatePart", doc(R"("parts": [{"part": 1, "name": "A"}, {"part": 1, "name": "B"}])"),
         "/parts/1/part", "duplicate part 1"},
        {"DuplicatePartName",
         doc(R"("parts": [{"part": 1, "name": "P"}, {"part": 2, "name": "P"}])"), "/parts/1/name",
         "duplicate part name \"P\""},
        {"MissingPartName", doc(R"("parts": [{"part": 1}])"), "/parts/0/name",
         "missing required member"},
        {"PartNumberZero", doc(R"("parts": [{"part": 0, "name": "A"}])"), "/parts/0/part",
         "a part number of 0 is out of range (1 to 65534)"},
        {"PartNumberGeneric", doc(R"("parts": [{"part": 65535, "name": "A"}])"), "/parts/0/part",
         "a part number of 65535 is out of range (1 to 65534)"},
        {"InstalledPartWithoutDevice",
         doc(R"("parts": [{"part": 1, "name": "A", "installed": true}])"), "/parts/0/installed",
         "an installed part needs its device_description"},

        // The device.
        {"DeviceNotObject", doc(R"("device": [])"), "/device",
         "expected an object, found an array"},
        {"MissingBaseFamily", doc(R"("device": {"part": 1})"), "/device/base_family",
         "missing required member"},
        {"UnknownDeviceMember", doc(DEVICE_START + R"("speed": 6})"), "/device/speed",
         "unknown member"},
        {"MissingElementNumber", doc(DEVICE_START + R"("elements": [{"total_count": 5}]})"),
         "/device/elements/0/element", "missing required member"},
        {"DuplicateElement", doc(DEVICE_START + R"("elements": [{"element": 7}, {"element": 7}]})"),
         "/device/elements/1/element", "duplicate element 7"},
        {"TotalCountTwice",
         doc(DEVICE_START + R"("elements": [{"element": 7, "total_count": 5, "ints": {"2": 6}}]})"),
         "/device/elements/0/ints/2", "integer item 2 is also given as total_count"},
        {"LocationKindZero",
         doc(DEVICE_START + R"("elements": [{"element": 7, "locations": [13, 0]}]})"),
         "/device/elements/0/locations/1", "location kind 0 is not a location"},
        {"DuplicateLocationKind",
         doc(DEVICE_START + R"("locations": [{"location": 13}, {"location": 13}]})"),
         "/device/locations/1/location", "duplicate location kind 13"},
        {"DuplicatePadGlobalId",
         doc(DEVICE_START + R"("pads": [{"global_id": 500}, {"global_id": 500}]})"),
         "/device/pads/1/global_id", "duplicate pad global id 500"},
        {"PinOfUnknownPad",
         doc(DEVICE_START +
             R"("pads": [{}], "package": {"pins": [{"name": "A1", "pads": [0, 1]}]}})"),
         "/device/package/pins/0/pads/1", "no pad with id 1"},
        {"DuplicatePinName",
         doc(DEVICE_START + R"("package": {"pins": [{"name": "A1"}, {"name": "A1"}]}})"),
         "/device/package/pins/1/name", "duplicate pin name \"A1\""},
        {"MissingPinName", doc(DEVICE_START + R"("package": {"pins": [{"pads": []}]}})"),
         "/device/package/pins/0/name", "missing required member"},
        {"PinNameTwice",
         doc(DEVICE_START + R"("package": {"pins": [{"name": "A1", "strings": {"0": "B"}}]}})"),
         "/device/package/pins/0/strings/0", "string item 0 is the pin's name"},
        {"DieNotObject", doc(DEVICE_START + R"("die": true})"), "/device/die",
         "expected an object, found true"},
        {"BadDieDataType", doc(DEVICE_START + R"("die": {"loaded": ["gid", "all"]}})"),
         "/device/die/loaded/1", "expected \"gid\", \"route\" or \"place\", found \"all\""},
        {"DuplicateDieElement",
         doc(DEVICE_START + R"("die": {"elements": [{"element": 291}, {"element": 291}]}})"),
         "/device/die/elements/1/element", "duplicate die element 291"},
        {"DuplicateDieLocation",
         doc(DEVICE_START + R"("die": {"locations": [{"location": 100}, {"location": 100}]}})"),
         "/device/die/locations/1/location", "duplicate die location 100"},
        {"ClockRegionsWithoutView",
         doc(DEVICE_START + R"("die": {"dmsk": false, "clock_regions": []}})"),
         "/device/die/clock_regions", "clock regions need the die-database view (dmsk)"},
        {"RegionOfThreeCorners",
         doc(DEVICE_START + R"("die": {"clock_regions": [{"kind": 1, "regions": [[0, 0, 1]]}]}})"),
         "/device/die/clock_regions/0/regions/0", "expected 4 integers [x0, y0, x1, y1], found 3"},
        {"DuplicateClockRegionKind",
         doc(DEVICE_START + R"("die": {"clock_regions": [{"kind": 1}, {"kind": 1}]}})"),
         "/device/die/clock_regions/1/kind", "duplicate clock-region kind 1"},

        // Services, idb, texts.
        {"IdbAtomUnknown",
         doc(R"("idb": {"atoms": [{"atom": 7, "group": 0, "number": 11, "value": 1}]})"),
         "/idb/atoms/0/atom", "no atom with id 7"},
        {"IdbMissingValue", doc(R"("idb": {"global": [{"group": 0, "number": 4}]})"),
         "/idb/global/0/value", "missing required member"},
        {"IdbDuplicateGlobal", doc(R"("idb": {"global": [{"group": 0, "number": 4, "value": 1},
             {"group": 0, "number": 4, "value": 2}]})"),
         "/idb/global/1", "duplicate global data (0, 4)"},
        {"IdbDuplicateAtomData",
         doc(R"("atoms": [)" + ATOM_1 +
             R"(], "idb": {"atoms": [{"atom": 1, "group": 0, "number": 11, "value": 1},
             {"atom": 1, "group": 0, "number": 11, "value": 2}]})"),
         "/idb/atoms/1", "duplicate atom data (atom 1, 0, 11)"},
        {"DuplicateEnumText", doc(R"("enum_texts": [{"domain": "D", "value": 1, "text": "a"},
             {"domain": "D", "value": 1, "text": "b"}])"),
         "/enum_texts/1", "duplicate enumeration text (\"D\", 1)"},
        {"EnumTextMissingText", doc(R"("enum_texts": [{"domain": "D", "value": 1}])"),
         "/enum_texts/0/text", "missing required member"},
        {"MissingLogKind", doc(R"("log": [{"fields": []}])"), "/log/0/kind",
         "missing required member"},
        {"LogFieldNotText", doc(R"("log": [{"kind": 5, "fields": ["a", 2]}])"), "/log/0/fields/1",
         "expected a text, found the integer 2"},
        {"UnknownServicesMember", doc(R"("services": {"timing": true})"), "/services/timing",
         "unknown member"},
        {"FolderNotText", doc(R"("report": {"folders": [null]})"), "/report/folders/0",
         "expected a text, found null"},
        {"MissingRoutingGlobalId", doc(R"("routing": {"nodes": [{"index": 1}]})"),
         "/routing/nodes/0/global_id", "missing required member"},
        {"RoutingNodesNotArray", doc(R"("routing": {"nodes": {}})"), "/routing/nodes",
         "expected an array, found an object"},
        {"UnknownRoutingMember", doc(R"("routing": {"nodes": [], "edges": []})"), "/routing/edges",
         "unknown member"},
        {"DieLocationsNotArray", doc(DEVICE_START + R"("die": {"locations": 5}})"),
         "/device/die/locations", "expected an array, found the integer 5"},
        {"DieLocationItemKey",
         doc(DEVICE_START + R"("die": {"locations": [{"location": 1, "items": {"x": 1}}]}})"),
         "/device/die/locations/0/items/x", "key \"x\" is not a decimal integer"},
        {"DieLocationItemValue",
         doc(DEVICE_START + R"("die": {"locations": [{"location": 1}, {"location": 2,
             "items": {"13": 2147483648}}]}})"),
         "/device/die/locations/1/items/13", "2147483648 is out of range"},
        {"UnknownDieLocationMember",
         doc(DEVICE_START + R"("die": {"locations": [{"location": 1, "item": {}}]}})"),
         "/device/die/locations/0/item", "unknown member"},
        {"ChipSwitchNotBool", doc(R"("chip": {"switches": {"is_dev_clr": "yes"}})"),
         "/chip/switches/is_dev_clr", "expected true or false, found a text"},

        // Die placement grid and back-bias regions.
        {"PlaceBlocksWithoutView",
         doc(DEVICE_START + R"("die": {"dmsk": false, "place_blocks": []}})"),
         "/device/die/place_blocks", "place blocks need the die-database view (dmsk)"},
        {"DuplicatePlaceBlock",
         doc(DEVICE_START + R"("die": {"place_blocks": [{"gid": 5, "element": 227, "x": 1, "y": 1},
             {"gid": 5, "element": 227, "x": 2, "y": 1}]}})"),
         "/device/die/place_blocks/1/gid", "duplicate place block at global id 5"},
        {"PlaceBlockMissingY",
         doc(DEVICE_START + R"("die": {"place_blocks": [{"gid": 5, "element": 227, "x": 1}]}})"),
         "/device/die/place_blocks/0/y", "missing required member"},
        {"PlaceBlockPhysImplNotInteger",
         doc(DEVICE_START + R"("die": {"place_blocks": [{"gid": 5, "element": 227, "x": 1,
             "y": 1, "phys_impl": "mlab"}]}})"),
         "/device/die/place_blocks/0/phys_impl", "expected an integer, found a text"},
        {"BackBiasWithoutView", doc(DEVICE_START + R"("die": {"dmsk": false, "back_bias": {}}})"),
         "/device/die/back_bias", "back-bias regions need the die-database view (dmsk)"},
        {"BackBiasNegativeStride",
         doc(DEVICE_START + R"("die": {"back_bias": {"stride": -2, "tile_map": [0]}}})"),
         "/device/die/back_bias/stride", "a stride is 0 or more"},
        {"BackBiasTileNotInteger",
         doc(DEVICE_START + R"("die": {"back_bias": {"stride": 1, "tile_map": [0, null]}}})"),
         "/device/die/back_bias/tile_map/1", "expected an integer, found null"},
        {"UnknownBackBiasMember", doc(DEVICE_START + R"("die": {"back_bias": {"tiles": []}}})"),
         "/device/die/back_bias/tiles", "unknown member"},

        // Power tiles and routing nodes.
        {"PowerTileMissingSetting", doc(R"("chip": {"power_tiles": {"tiles": [{"used": true}]}})"),
         "/chip/power_tiles/tiles/0/setting", "missing required member"},
        {"PowerTileUniformNegative", doc(R"("chip": {"power_tiles": {"uniform": -1}})"),
         "/chip/power_tiles/uniform", "-1 is out of range (0 to 4294967295)"},
        {"PowerTileUsedNotBool",
         doc(R"("chip": {"power_tiles": {"tiles": [{"setting": 0, "used": 1}]}})"),
         "/chip/power_tiles/tiles/0/used", "expected true or false, found the integer 1"},
        {"RouteNodeReTypeNotInteger",
         doc(R"("routing": {"nodes": [{"global_id": 1, "re_type": "wire"}]})"),
         "/routing/nodes/0/re_type", "expected an integer, found a text"},
        {"RoutePathSegmentShape", doc(R"("routing": {"nodes": [{"global_id": 1},
             {"global_id": 2, "location_data": {"path": [[0, 5, 1]]}}]})"),
         "/routing/nodes/1/location_data/path/0", "expected 2 integers [layer, length], found 3"},
        {"RoutePathBadLayer", doc(R"("routing": {"nodes": [{"global_id": 1,
             "location_data": {"path": [[1, 5], [2, 5]]}}]})"),
         "/routing/nodes/0/location_data/path/1/0",
         "layer 2 is neither 0 (horizontal) nor 1 (vertical)"},
        {"RoutePathLengthTooLarge", doc(R"("routing": {"nodes": [{"global_id": 1,
             "location_data": {"path": [[0, 2147483648]]}}]})"),
         "/routing/nodes/0/location_data/path/0/1", "2147483648 is out of range"},
        {"UnknownLocationDataMember",
         doc(R"("routing": {"nodes": [{"global_id": 1, "location_data": {"wire": 1}}]})"),
         "/routing/nodes/0/location_data/wire", "unknown member"},

        // Migration and device options.
        {"DuplicateMigrationTarget", doc(R"("chip": {"migration_targets": ["CV5B", "CV5B"]})"),
         "/chip/migration_targets/1", "duplicate migration target \"CV5B\""},
        {"MigrationTargetNotText", doc(R"("chip": {"migration_targets": [2]})"),
         "/chip/migration_targets/0", "expected a text, found the integer 2"},
        {"MigrationStatusOfUnknownPart",
         doc(R"("parts": [{"part": 1, "name": "A", "migration_status":
             [{"targets": [1, 5], "status": 3}]}])"),
         "/parts/0/migration_status/0/targets/1", "no part 5"},
        {"DuplicateMigrationStatus", doc(R"("parts": [{"part": 1, "name": "A", "migration_status":
             [{"targets": [1], "status": 3}, {"targets": [1], "status": 4}]}])"),
         "/parts/0/migration_status/1/targets", "duplicate migration status for these targets"},
        {"MigrationStatusMissingStatus",
         doc(R"("parts": [{"part": 1, "name": "A", "migration_status": [{"targets": []}]}])"),
         "/parts/0/migration_status/0/status", "missing required member"},
        {"CapOptionsWithoutInstance",
         doc(R"("compilation": {"cap_instance": false, "cap_options": []})"),
         "/compilation/cap_options", "options need the compile-action instance (cap_instance)"},
        {"DuplicateCapOption", doc(R"("compilation": {"cap_options": [{"variable": 12, "value": 1},
             {"variable": 12, "value": 2}]})"),
         "/compilation/cap_options/1/variable", "duplicate option variable 12"},
        {"CapOptionMissingValue", doc(R"("compilation": {"cap_options": [{"variable": 12}]})"),
         "/compilation/cap_options/0/value", "missing required member"},
        {"ChipSectionWithoutActionPoint",
         doc(R"("compilation": {"action_point": false}, "chip": {"section": {"name": "c"}})"),
         "/chip/section", "a chip section needs the action point (compilation.action_point)"},
        {"ChipSectionMissingName", doc(R"("chip": {"section": {"bool_options": {}}})"),
         "/chip/section/name", "missing required member"},
        {"ChipSectionOptionKey", doc(R"("chip": {"section": {"name": "c",
             "subsection_21": {"x": true}}})"),
         "/chip/section/subsection_21/x", "key \"x\" is not a decimal integer"},
        {"ChipSectionOptionNotBool", doc(R"("chip": {"section": {"name": "c",
             "bool_options": {"90": "on"}}})"),
         "/chip/section/bool_options/90", "expected true or false, found a text"},
        {"DuplicateAcfVariable",
         doc(R"("acf_variables": [{"variable": 7, "ui_name": "A"}, {"variable": 7}])"),
         "/acf_variables/1/variable", "duplicate assignment variable 7"},
        {"AcfVariableNameAlsoAnEnumText",
         doc(R"("enum_texts": [{"domain": "acf_variable_ui_name", "value": 7, "text": "A"}],
             "acf_variables": [{"variable": 7, "ui_name": "B"}])"),
         "/acf_variables/0/ui_name",
         "also given as the enumeration text (\"acf_variable_ui_name\", 7)"},
        {"AcfVariableFamilyNotInteger",
         doc(R"("acf_variables": [{"variable": 7, "families": [8, "x"]}])"),
         "/acf_variables/0/families/1", "expected an integer, found a text"},

        // RAM atoms.
        {"RamThreePorts",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [{}, {}, {}]}}])"),
         "/atoms/0/ram/ports", "expected at most 2 ports (A and B), found 3"},
        {"RamFlagOutOfRange",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [{"flags": [76, 128]}]}}])"),
         "/atoms/0/ram/ports/0/flags/1", "flag 128 is out of range (0 to 127)"},
        {"RamNegativeFlag",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [{}, {"flags": [-1]}]}}])"),
         "/atoms/0/ram/ports/1/flags/0", "flag -1 is out of range (0 to 127)"},
        {"RamAddressNegative",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [{"last_address": -1}]}}])"),
         "/atoms/0/ram/ports/0/last_address", "-1 is out of range (0 to 4294967295)"},
        {"RamUnknownPortMember",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [{"width": 8}]}}])"),
         "/atoms/0/ram/ports/0/width", "unknown member"},
        {"RamBadContent", doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"content": "01x1"}}])"),
         "/atoms/0/ram/content", "a content holds only '0' and '1' (character 2 is not)"},
        {"RamBadContentView",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"content_view": "c"}}])"),
         "/atoms/0/ram/content_view", "expected \"a\" or \"b\", found \"c\""},
        {"RamBlockTypeNotInteger",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"block_type": "auto"}}])"),
         "/atoms/0/ram/block_type", "expected an integer, found a text"},
        {"RamDuplicateSlice",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"slices": [{"port": 9},
             {"port": 9, "index": 1}, {"port": 9, "index": 0}]}}])"),
         "/atoms/0/ram/slices/2", "duplicate slice (port 9, index 0)"},
        {"RamSliceMissingPort",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"slices": [{"index": 0}]}}])"),
         "/atoms/0/ram/slices/0/port", "missing required member"},
        {"RamSliceNameNotText",
         doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"slices": [{"port": 9,
             "logical_name": 4}]}}])"),
         "/atoms/0/ram/slices/0/logical_name", "expected a text, found the integer 4"},
        {"RamUnknownMember", doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"mode": 1}}])"),
         "/atoms/0/ram/mode", "unknown member"},

        // Wildcards, user names, report utility tables.
        {"DuplicateWildcardConflict",
         doc(R"("wildcard_conflicts": [{"kind": 4, "node": "top|a", "wildcards": ["*"],
             "value": "On"}, {"kind": 4, "node": "top|a"}])"),
         "/wildcard_conflicts/1", "duplicate wildcard conflict (kind 4, node \"top|a\")"},
        {"WildcardConflictMissingNode", doc(R"("wildcard_conflicts": [{"kind": 4}])"),
         "/wildcard_conflicts/0/node", "missing required member"},
        {"WildcardNotText",
         doc(R"("wildcard_conflicts": [{"kind": 4, "node": "a", "wildcards": [1]}])"),
         "/wildcard_conflicts/0/wildcards/0", "expected a text, found the integer 1"},
        {"VariableUserNameKey", doc(R"("variable_user_names": {"pins": "Pins"})"),
         "/variable_user_names/pins", "key \"pins\" is not a decimal integer"},
        {"VariableUserNameNotText", doc(R"("variable_user_names": {"4": 4})"),
         "/variable_user_names/4", "expected a text, found the integer 4"},
        {"UnknownReportUtilityTable",
         doc(R"("report_utility_tables": {"timing_summary": {"name": "T"}})"),
         "/report_utility_tables/timing_summary",
         "unknown report utility table \"timing_summary\""},
        {"ReportUtilityTableMissingName",
         doc(R"("report_utility_tables": {"partition_summary": {"rows": []}})"),
         "/report_utility_tables/partition_summary/name", "missing required member"},
        {"ReportUtilityCellNotText",
         doc(R"("report_utility_tables": {"dsp_block_summary": {"name": "D",
             "rows": [["a"], ["b", 2]]}})"),
         "/report_utility_tables/dsp_block_summary/rows/1/1",
         "expected a text, found the integer 2"},
    };
}
} // namespace

// Runs the table above through the loader. File and path must match exactly, the message only has
// to contain the given fragment, and what() must be the three joined in a fixed form. A new kind
// of placed error is covered by adding a row to the table.
TEST(DesignLoaderErrors, NameTheFilePlaceAndProblem)
{
    // The vector returned by the call is bound to the loop and lives until the loop ends, so the
    // references to its rows stay valid.
    for (const PLACED_ERROR_CASE &error_case : placed_error_cases())
    {
        // The rows share the same check lines, so a failure would not show which document caused
        // it; the trace adds the case name to the output.
        SCOPED_TRACE(error_case.name);
        try
        {
            load(error_case.text);
            // Reached only when the load returned normally. ADD_FAILURE does not leave the test,
            // so the remaining rows still run. An exception of another type is not caught here and
            // would end the whole loop at that row.
            ADD_FAILURE() << "no error";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            EXPECT_EQ(error.get_file(), LABEL);
            EXPECT_EQ(error.get_path(), error_case.path);
            // The fragment may stand anywhere in the message. This lets a row leave out the part
            // it does not fix, such as how a number of twenty digits is printed in front of "is
            // out of range". The full message is shown when the search fails.
            EXPECT_NE(error.get_message().find(error_case.message), std::string::npos)
                << error.get_message();
            // Rebuilt from the parts of the same exception, so the layout is checked in full even
            // where the row gives just a fragment. For {} the text starts "t.json: /format: " and
            // goes on with the message.
            EXPECT_EQ(std::string(error.what()),
                      std::string(LABEL) + ": " + error_case.path + ": " + error.get_message());
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
            // Errors about content are placed by path, and a line of 0 says that no text position
            // is given. Syntax errors work the other way round, with a line and column and an
            // empty path.
            EXPECT_EQ(error.get_line(), 0);
        }
    }
}

// Covers text that is not valid JSON. There is no member to name in that case, so the place is a
// position in the text. The checks differ from those of the table above mainly in that path and
// line swap roles.
TEST(DesignLoaderErrors, SyntaxErrorsGiveLineAndColumn)
{
    struct SYNTAX_CASE
    {
        const char *name;
        std::string text;
        int line;
        // Counted from 1 within the line. In MissingColon the second line is two spaces, the ten
        // characters of "revision" with its quotes in columns 3 to 12, a space in 13, and then the
        // 2 that stands where a colon was due, in column 14.
        int column;
        const char *message;
    };
    // The column is where reading stopped, which is not always the start of the bad token. For
    // tru} it is the brace in column 16, after the three letters in 13 to 15; for 1e999 it is the
    // last digit, also 16. For input that breaks off it is one past the end, so 44 characters give
    // 45. A number too large for a double counts as a syntax error, unlike 1e30, which parses and
    // is then refused by range.
    const SYNTAX_CASE cases[] = {
        {"Empty", "", 1, 1, "unexpected end of input"},
        {"MissingColon", "{\"format\": \"panelworks-design/1\",\n  \"revision\" 2}", 2, 14,
         "syntax error while parsing object separator"},
        {"TrailingText", "{\"format\": \"panelworks-design/1\"} x", 1, 35, "expected end of input"},
        {"BadLiteral", "{\n\n  \"format\": tru}", 3, 16, "invalid literal"},
        {"BadUtf8", "{\"format\": \"\xff\"}", 1, 13, "ill-formed UTF-8"},
        {"NumberOverflow", "{\"format\": 1e999}", 1, 16, "number overflow"},
        {"UnclosedArray", "{\"format\": \"panelworks-design/1\", \"atoms\": [", 1, 45,
         "unexpected end of input"},
    };
    for (const SYNTAX_CASE &syntax_case : cases)
    {
        SCOPED_TRACE(syntax_case.name);
        try
        {
            load(syntax_case.text);
            ADD_FAILURE() << "no error";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            // Must be empty even when the fault lies inside a member already begun, as in the
            // unclosed "atoms" array. A caller can therefore use the empty path to tell that line
            // and column apply.
            EXPECT_EQ(error.get_path(), "");
            EXPECT_EQ(error.get_line(), syntax_case.line);
            EXPECT_EQ(error.get_column(), syntax_case.column);
            EXPECT_NE(error.get_message().find(syntax_case.message), std::string::npos)
                << error.get_message();
            const std::string prefix = std::string(LABEL) + ": line " +
                                       std::to_string(syntax_case.line) + ", column " +
                                       std::to_string(syntax_case.column) + ": ";
            EXPECT_EQ(std::string(error.what()), prefix + error.get_message());
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
    }
}

// Repeats the syntax check through load_design_file, to show that the position survives reading
// from disk and that the path of the file takes the place of the label.
TEST(DesignLoaderErrors, SyntaxErrorInAFileIsPlacedOnItsLine)
{
    const std::string path = testing::TempDir() + "/design_loader_syntax.json";
    {
        // The inner block ends the life of the stream, which writes out and closes the file before
        // the loader opens it. Without that the loader could find an empty or partial file. Binary
        // mode keeps the line breaks as single characters, so the text on disk is the text given
        // here.
        std::ofstream file(path, std::ios::binary);
        file << "{\n  \"format\": \"panelworks-design/1\",\n  \"atoms\": [{\"id\": 1,, }]\n}\n";
    }
    DESIGN_BUILDER builder;
    try
    {
        load_design_file(path, builder);
        ADD_FAILURE() << "no error";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        EXPECT_EQ(error.get_file(), path);
        EXPECT_EQ(error.get_line(), 3);
        // On the third line, two spaces and "atoms" fill columns 1 to 9, the colon and space 10
        // and 11, the brackets 12 and 13, "id": 1 ends in column 20, the first comma is 21 and the
        // second, unexpected one is 22.
        EXPECT_EQ(error.get_column(), 22);
        // rfind with a start of 0 can match only at the beginning, so this asks whether the text
        // starts with the prefix. The rest of the message is left open and printed on failure.
        EXPECT_EQ(std::string(error.what()).rfind(path + ": line 3, column 22: ", 0), 0u)
            << error.what();
    }
    // The expectations above do not leave the test when they fail, so the temporary file is
    // removed after a failed check as well.
    std::remove(path.c_str());
}

// A reader that called itself once for each level could run out of stack on 100000 brackets, so
// depth has to be limited while reading. The brackets are balanced, which leaves depth rather than
// syntax as the reason for refusal. Two places are tried, one below "config" and one below an
// atom, because the levels above the brackets differ there.
TEST(DesignLoaderErrors, DeepNestingIsRefusedWithoutCrashing)
{
    std::string nested;
    for (int i = 0; i < 100000; ++i)
        nested += "[";
    for (int i = 0; i < 100000; ++i)
        nested += "]";
    for (const std::string &text : {doc("\"config\": {\"x\": " + nested + "}"),
                                    doc("\"atoms\": [{\"facts\": " + nested + "}]")})
    {
        try
        {
            load(text);
            ADD_FAILURE() << "no error";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            // The whole message is compared, so the limit of 64 is part of what the test fixes.
            // The arrays also have the wrong type for their places, but depth must be what is
            // reported. The top level has no path step of its own and each level below adds one,
            // so the container at level 65 has a path with 64 slashes.
            EXPECT_EQ(error.get_message(), "nesting deeper than 64 levels");
            // The path names the container that opens level 65.
            EXPECT_EQ(std::count(error.get_path().begin(), error.get_path().end(), '/'), 64);
        }
    }
}

// The counterpart of the test above: nesting that stays within the limit is no error by itself.
// What remains is that "config" must be an object.
TEST(DesignLoaderErrors, NestingUpToTheLimitIsOnlyATypeMatter)
{
    // 64 levels: the top level, "config" and 62 arrays.
    std::string nested;
    for (int i = 0; i < 62; ++i)
        nested += "[";
    for (int i = 0; i < 62; ++i)
        nested += "]";
    try
    {
        load(doc("\"config\": " + nested));
        ADD_FAILURE() << "no error";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        // The place is the outermost array, where the type first goes wrong, and not one of the
        // arrays inside it.
        EXPECT_EQ(error.get_path(), "/config");
        EXPECT_EQ(error.get_message(), "expected an object, found an array");
    }
}

// Text taken from a document can be of any length, and this keeps it from flooding the error. The
// kind is 500 letters followed by a JSON line-break escape, and the unknown kind is quoted in the
// message.
TEST(DesignLoaderErrors, QuotedTextsStayShortAndOnOneLine)
{
    const std::string long_kind(500, 'k');
    try
    {
        load(doc("\"atoms\": [{\"id\": 1, \"type\": 1, \"kinds\": [\"" + long_kind + "\\n\"]}]"));
        ADD_FAILURE() << "no error";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        // Compared whole: 80 letters, then three dots inside the closing quote. The cut at 80 also
        // drops the line break, which was character 501 of the value.
        EXPECT_EQ(error.get_message(), "unknown atom kind \"" + std::string(80, 'k') + "...\"");
    }
}

// Two ways a path can be unusable. A missing file fails when it is opened. A directory can often
// be opened for reading on Linux and then fails at the read, so it has a message of its own. One
// builder serves both calls, as neither gets as far as a document.
TEST(DesignLoaderErrors, UnreadableFilesAreNamed)
{
    DESIGN_BUILDER builder;
    const std::string missing = "/nonexistent/panelworks/design.json";
    try
    {
        load_design_file(missing, builder);
        ADD_FAILURE() << "no error";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        // With neither a path nor a line, the text is just the file and the message. The reason
        // after the colon is the wording that Linux gives for a missing file, so this expectation
        // depends on the platform.
        EXPECT_EQ(std::string(error.what()),
                  missing + ": cannot open the file: No such file or directory");
        EXPECT_EQ(error.get_path(), "");
    }
    const std::string directory = PANELWORKS_EXAMPLES_DIR;
    try
    {
        load_design_file(directory, builder);
        ADD_FAILURE() << "no error";
    }
    catch (const DESIGN_LOAD_ERROR &error)
    {
        EXPECT_EQ(error.get_file(), directory);
        // Only the start is compared here; the system's reason after it is left open.
        EXPECT_EQ(error.get_message().rfind("cannot read the file: ", 0), 0u) << error.what();
    }
}

// ---- documents that load ----------------------------------------------------------

TEST(DesignLoader, MinimalDocumentGivesTheDefaults)
{
    DESIGN_BUILDER builder;
    // The document holds nothing but the format member, so whatever the checks below find comes
    // from defaults. They are the reference for what leaving a section out means.
    load_design_text(doc(""), LABEL, builder);
    const CMP_FACADE &facade = builder.facade();
    EXPECT_EQ(facade.get_revision_name(), "design");
    EXPECT_NE(facade.get_report(), nullptr);
    EXPECT_NE(facade.get_action_pt_instance(), nullptr);
    EXPECT_NE(facade.get_cap_instance(), nullptr);
    EXPECT_FALSE(facade.is_preplace_only());
    EXPECT_TRUE(builder.netlist().empty());
    // Leaving "device" out still gives a device. To have none, the document must say "device":
    // null, which a later test covers.
    EXPECT_NE(DMGR_UTILITY::get_current_device(), nullptr);
    // Without an "idb" member there is no store at all, whereas an empty "idb" object makes one.
    // The two must stay distinct, since get_instance() is how the difference shows.
    EXPECT_EQ(IDB_DATABASE::get_instance(), nullptr);
    // The database is asked for after this call, as in the other test that reads log entries. The
    // document has no "log" member, so the check below shows that the log database exists without
    // entries being given.
    LOGDB_DATABASE::load_database();
    EXPECT_NE(LOGDB_DATABASE::get_database(), nullptr);
}

TEST(DesignLoader, EmptyArraysAndObjectsAreAccepted)
{
    // An empty section is valid and adds nothing. The document names many of the optional sections
    // at once, so a reader that wrongly required an element or a member in one of them would throw
    // here.
    DESIGN_BUILDER builder;
    load_design_text(doc(R"("compilation": {}, "families": [], "parts": [], "atoms": [],
        "connections": [], "routing": {}, "config": {}, "log": [], "enum_texts": [],
        "services": {}, "report": {"folders": []}, "chip": {},
        "device": {"base_family": 8, "basic_info": {}, "elements": [], "locations": [],
                   "pad_info": {}, "pads": [], "package": {"pins": []},
                   "die": {"loaded": [], "elements": [], "locations": [], "disabled_gids": []}})"),
                     LABEL, builder);
    EXPECT_TRUE(builder.netlist().empty());
    EXPECT_NE(builder.device().get_die_info(), nullptr);
    // The die is present because "die" was given, and it has the die-database view because "dmsk"
    // was not set to false. Clock-region data is a further step: it stays null until the document
    // has "clock_regions", and even an empty die object does not create it.
    EXPECT_EQ(builder.device()
                  .get_die_info()
                  ->dynamic_cast_to_DMSK_DIE_INFO()
                  ->get_place_info()
                  ->get_clock_region_info(),
              nullptr);
}

TEST(DesignLoader, DeviceNullAndFamiliesFromTheCompilation)
{
    // null is a value of its own for "device" and means a design without one. The families then
    // have to come from "compilation". Giving base_family there together with a device is refused,
    // as the FamiliesTwice row expects, so the two sources cannot disagree.
    DESIGN_BUILDER builder;
    load_design_text(
        doc(R"("device": null, "compilation": {"base_family": 8, "internal_family": 9})"), LABEL,
        builder);
    EXPECT_EQ(DMGR_UTILITY::get_current_device(), nullptr);
    EXPECT_EQ(builder.facade().get_base_device_family(), 8);
    EXPECT_EQ(builder.facade().get_internal_device_family(), 9);
}

TEST(DesignLoader, EmptyIdbMeansAStoreThatExists)
{
    // Shows that presence alone counts: {} holds no data, yet the store exists afterwards. The
    // minimal document above gives null for the same question.
    DESIGN_BUILDER builder;
    load_design_text(doc(R"("idb": {})"), LABEL, builder);
    EXPECT_NE(IDB_DATABASE::get_instance(), nullptr);
}

TEST(DesignLoader, AllBitsGlobalIdMeansNone)
{
    // 4294967295 is all 32 bits set and stands for "no global id". Two pads may therefore both
    // have it, although two pads with 500 are refused as duplicates.
    DESIGN_BUILDER builder;
    load_design_text(
        doc(R"("device": {"base_family": 8,
                           "pads": [{"global_id": 4294967295}, {"global_id": 4294967295}]})"),
        LABEL, builder);
    EXPECT_EQ(builder.pad_info().get_number_of_pads(), 2);
    // Both pads exist, but a lookup by the no-id value must not find either of them. An index that
    // stored the value like any other would return one.
    EXPECT_EQ(builder.pad_info().get_pad_by_global_id(DEV_ILLEGAL_GLOBAL_ID), nullptr);
}

TEST(DesignLoader, FileIsRecordedAsRead)
{
    DESIGN_BUILDER builder;
    const std::string path = std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/minimal.json";
    load_design_file(path, builder);
    // The list must hold this one path and nothing else, in the spelling that was passed in. Since
    // other tests in the same program load files too, their paths must not remain in the record
    // when this builder is used.
    EXPECT_EQ(host_get_files_read(), std::vector<std::string>{path});
}

// Returns the example first and then the samples in sorted order. Files in the samples directory
// with another extension are passed over. A missing directory makes the iterator throw, so it
// cannot be mistaken for an empty one.
static std::vector<std::string> shipped_designs()
{
    std::vector<std::string> paths = {std::string(PANELWORKS_EXAMPLES_DIR) + "/example.json"};
    for (const auto &entry :
         std::filesystem::directory_iterator(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples"))
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path().string());
    // Directory order is unspecified, so the samples are sorted to give the same order on every
    // run. The sort starts at the second element to keep the example in front. The format-document
    // test relies on this order when it compares names without sorting the files again.
    std::sort(paths.begin() + 1, paths.end());
    return paths;
}

TEST(ShippedDesigns, EveryOneLoads)
{
    const std::vector<std::string> paths = shipped_designs();
    // Guards against a loop that proves little: with the example alone the size is 1, and the test
    // would pass without having loaded a sample.
    EXPECT_GT(paths.size(), 1u);
    for (const std::string &path : paths)
    {
        SCOPED_TRACE(path);
        // A new builder for each file, so that no design starts from what the previous one left.
        // The load below reports an exception as a failure and goes on to the next file.
        DESIGN_BUILDER builder;
        EXPECT_NO_THROW(load_design_file(path, builder));
    }
}

// Compares the file names in the samples directory with the list in the format document, in both
// directions: a sample that is not described and a description without a file both make the lists
// differ. The same name listed twice differs as well.
TEST(ShippedDesigns, EverySampleIsListedInTheFormatDocument)
{
    const std::string format_doc =
        read_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/../docs/design-format.md");
    // The line break in front makes sure that a heading at the start of a line is found. An
    // unreadable document gives an empty text, which ends in the ASSERT below.
    const size_t samples = format_doc.find("\n## Samples");
    ASSERT_NE(samples, std::string::npos);
    // Runs to the end of the document, not to the next heading. A bullet that starts with a
    // backtick in any later section would be taken for a sample name.
    const std::string section = format_doc.substr(samples);
    std::vector<std::string> listed;
    // Finds the lines that begin with a dash and a backtick. The pattern is four characters, so
    // the name starts at at + 4 and ends before the next backtick. For "\n- `a.json`" with at = 0,
    // the name starts at 4, the closing backtick is at 10, and the length is 10 - 0 - 4 = 6.
    for (size_t at = section.find("\n- `"); at != std::string::npos;
         at = section.find("\n- `", at + 1))
        listed.push_back(section.substr(at + 4, section.find('`', at + 4) - at - 4));
    std::vector<std::string> files;
    for (const std::string &path : shipped_designs())
        if (path.find("/samples/") != std::string::npos)
            files.push_back(std::filesystem::path(path).filename().string());
    // The document may list the samples in any order. The file names come sorted already, because
    // their paths share one directory and so sort as their names do.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, files);
}

TEST(ShippedDesigns, ExampleIsAPlacedAndConnectedDesign)
{
    // The checks below hold numbers taken from example.json, such as 14 pins and 12 pads, so a
    // change to that file may need a change here. They make sure the example goes on showing a
    // placed, connected design with several kinds of atom.
    DESIGN_BUILDER builder;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/example.json", builder);
    EXPECT_EQ(builder.facade().get_revision_name(), "example");
    // The family is asked through a manager made on the spot, not through the builder, so this
    // also shows that the family data loaded from the file reaches code that has no access to the
    // builder.
    EXPECT_TRUE(
        DEV_FAMILY_MANAGER().has_new_ddb_support(builder.facade().get_internal_device_family()));
    const DEV_BASIC_INFO &basic = builder.basic_info();
    for (int element : {7, 227})
        EXPECT_NE(basic.get_element_by_enum(element), nullptr) << element;
    EXPECT_EQ(builder.pkg_info().get_number_of_pins(), 14);
    EXPECT_EQ(builder.pad_info().get_number_of_pads(), 12);
    DMSK_DIE_INFO *die = builder.device().get_die_info()->dynamic_cast_to_DMSK_DIE_INFO();
    // The ASSERTs end the test here when a pointer is null, because the lines after them follow
    // it.
    ASSERT_NE(die, nullptr);
    ASSERT_NE(die->get_place_info()->get_clock_region_info(), nullptr);
    EXPECT_EQ(die->get_place_info()->get_clock_region_info()->get_clock_region_list(1).size(), 4u);

    int placed = 0;
    int connected_inputs = 0;
    bool kinds[5] = {false, false, false, false, false};
    for (const CDB_ATOM_NODE *atom : builder.netlist().get_node_list())
    {
        // The comparison gives 0 or 1, so the sum is the number of atoms that have a location. It
        // must equal the size of the netlist further down, which means that no atom of the example
        // is unplaced.
        placed += atom->get_location_index() != CDB_UNPLACED_LOCATION;
        // Counts input terms driven by another term. Terms without a source do not count here. The
        // check needs more than 40, a lower bound that lets the example grow.
        for (const auto &iterm : atom->get_iterms())
            connected_inputs += iterm->get_source() != nullptr;
        // The five flags stand for PLL, clock buffer, RAM, multiplier and flip-flop, in this
        // order. Each stays true once an atom of that kind was seen, so the example must hold at
        // least one of each.
        kinds[0] = kinds[0] || atom->is_pll();
        kinds[1] = kinds[1] || atom->is_clkbuf();
        kinds[2] = kinds[2] || atom->is_ram();
        kinds[3] = kinds[3] || atom->is_mac_mult();
        kinds[4] = kinds[4] || atom->is_ff();
    }
    EXPECT_EQ(placed, static_cast<int>(builder.netlist().size()));
    EXPECT_GT(connected_inputs, 40);
    for (bool kind : kinds)
        EXPECT_TRUE(kind);
}

// ---- the loader and the builder give the same design ------------------------------------

static const char *const SAME_DESIGN_JSON = R"({
  "format": "panelworks-design/1",
  "revision": "same",
  "compilation": {"fit_result_reused": true, "cap_instance": false,
                  "hsadder": {"top|add": 34}, "hsadder_default": 3},
  "families": [{"family": 8, "name": "Corvane V", "new_ddb_support": true, "traits": [22, 10],
                "bn_library_family": 31},
               {"family": 9, "name": "Corvane VI"}],
  "parts": [{"part": 1, "name": "CV5A", "family": 8, "traits": [9], "ints": {"1": 36},
             "vectors": {"3": [1, 2]},
             "migration_status": [{"targets": [2], "status": 5}, {"targets": [2, 1], "status": 1}]},
            {"part": 2, "name": "CV5B", "family": 8}],
  "device": {
    "base_family": 8, "internal_family": 9, "family": 17, "part": 1,
    "basic_info": {"bools": {"25": true}, "tables": {"4": [[1, 2], [3]]},
                   "strings": {"-1": "neg"}},
    "elements": [{"element": 227, "total_count": 50, "locations": [13, 14],
                  "strings": {"2": "LAB"}},
                 {"element": 7, "ints": {"1": 10}}],
    "locations": [{"location": 16, "ints": {"1": 50}}],
    "die": {"loaded": ["place"], "load_fails": ["route"], "unload_fails": ["gid"],
            "elements": [{"element": 291, "gids": [100, 101]}],
            "locations": [{"location": 100, "items": {"13": 1, "14": 2}}],
            "disabled_gids": [101],
            "clock_regions": [{"kind": 1, "regions": [[0, 0, 4, 4], [5, 0, 9, 4]]},
                              {"kind": 2, "regions": []}],
            "place_blocks": [{"gid": 300, "element": 227, "x": 2, "y": 3, "phys_impl": 4},
                             {"gid": 301, "element": 227, "x": 2, "y": 4}],
            "back_bias": {"max_tile_id": 1, "stride": 2, "tile_map": [0, 0, 1, -1]}},
    "pad_info": {"ints": {"4": 2}},
    "pads": [{"global_id": 500, "ints": {"2": 1}}, {"strings": {"0": "PAD1"}}],
    "package": {"bools": {"3": true},
                "pins": [{"name": "A1", "pads": [0, 1], "ints": {"2": 1}}, {"name": "B1"}]}
  },
  "chip": {"device_name": "CV5A", "routed": true, "switches": {"is_dev_clr": true},
           "values": {"crc_clock_divisor": 2, "nominal_core_voltage": 900,
                      "min_junction_temperature": -40, "max_junction_temperature": 100},
           "power_tiles": {"uniform": 1, "tiles": [{"setting": 0, "used": true},
                                                   {"setting": 4294967295}]},
           "migration_targets": ["CV5C", "CV5B"],
           "section": {"name": "chip1", "bool_options": {"90": true},
                       "subsection_21": {"91": false, "92": true}}},
  "atoms": [
    {"id": 7, "type": 9005, "kinds": ["pin", "input"], "name": "top|clk", "location": 500,
     "location_element": 163, "element_type": 163,
     "outputs": [{"port": 9, "name": "top|clk~out", "global": true, "literal_index": 2,
                  "port_name": "o", "usages": [4]}]},
    {"id": 3, "type": 9002, "kinds": ["ff"], "name": "top|q", "lab": 1, "lcell_mode": 2,
     "register_mode": 390, "bits": {"4": true, "5": false},
     "attributes": {"bool": {"3": true}, "enum": {"35": 1}, "int": {"326": -4},
                    "uint": {"38": 4000000000}, "string": {"0": "x"}, "time": {"5": 10000000000},
                    "indexed_int": {"12": [1, 2]}, "bit_vector": {"1": [5, -6]}},
     "facts": {"router_created_wire": 1},
     "inputs": [{"port": 19, "tie": "gnd", "logical_tie": "vcc", "inverted": true, "global": 4,
                 "usages": [2, 1]},
                {"port": 7, "index": 1}, {"port": 33, "connected": true}],
     "outputs": [{"port": 3, "registered": true}, {"port": 9, "preferred": true, "re_node": 12}]},
    {"id": 11, "type": 9003, "kinds": ["ram"], "name": "top|ram", "routing_element": 9,
     "outputs": [{"port": 9, "index": 1, "literal_index": 1}],
     "ram": {"ports": [{"flags": [3, 55, 75, 76], "first_address": 0, "last_address": 3,
                        "data_width": 2},
                       {"flags": [11], "last_address": 7, "data_width": 1}],
             "block_type": 3, "target_block_type": 2, "content_view": "b",
             "content": "01101001",
             "slices": [{"port": 9, "index": 1, "logical_name": "top|mem", "logical_width": 2,
                         "logical_depth": 4, "first_address": 0, "last_address": 3,
                         "bit_number": 1, "init_file": "mem.mif"},
                        {"port": 9}]}},
    {"id": 17, "type": 17, "msk_lvds": {"data_width": 10, "dpa_enabled": true}},
    {"id": 18, "type": 18, "msk_lvds": {"data_width": 4}, "outputs": [{"port": 3}]},
    {"id": 19, "type": 17, "msk_lvds": {"fifo_enabled": false}}
  ],
  "connections": [{"from": [7, 9, 0], "to": [3, 7, 1]}, {"from": [3, 3, 0], "to": [7, 2, 0]},
                  {"from": [7, 9, 0], "to": [3, 8, 0]}],
  "routing": {"nodes": [{"global_id": 10, "index": 1, "re_type": 7,
                         "location_data": {"path": [[0, 300], [1, 120]]}},
                        {"global_id": 9}, {"global_id": 12, "location_data": {}},
                        {"global_id": 13, "location_data": {"path": []}, "source": 10}]},
  "config": {"use_new_rpt": "on"},
  "utility_counts": {"ale_count": 1200, "atom_counter.7": 950},
  "log": [{"kind": 5, "fields": ["a", "b"]}, {"kind": 19}],
  "idb": {"global": [{"group": 0, "number": 4, "value": 12}],
          "atoms": [{"atom": 3, "group": 0, "number": 11, "value": 2}]},
  "enum_texts": [{"domain": "CDB_PLL_TYPE_ENUM", "value": 1, "text": "Fast"},
                 {"domain": "acf_enum_value_ui_string", "value": 3, "text": "As input tri-stated"}],
  "acf_variables": [{"variable": 300, "ui_name": "Reserve all unused pins", "families": [9, 8]},
                    {"variable": 301}],
  "wildcard_conflicts": [{"kind": 40, "node": "top|q", "wildcards": ["top|*", "*|q"],
                          "value": "On"},
                         {"kind": 40, "node": "top|clk", "wildcards": ["top|*"], "value": "On"}],
  "variable_user_names": {"40": "Power-Up Don't Care"},
  "report_utility_tables": {"partition_summary": {"name": "Partition Summary",
                                                  "rows": [["Partition", "Status"], ["top", "ok"]]},
                            "dsp_block_detail": {"name": "DSP Block Details"}},
  "services": {"fastloom": true, "advanced_io_analysis": true, "log_database": false},
  "acf_assignments": [{"variable": 854, "term": [3, 9, 0], "source": [7, 9, 0], "int": 8},
                      {"variable": 854, "term": [3, 9, 0], "int": -2},
                      {"variable": 315, "term": [7, 9, 0], "source": [11, 9, 1],
                       "time": {"number": 400, "unit": 9}},
                      {"variable": 315, "term": [3, 3, 0], "time": 1250}],
  "timing_models": {"device": {"table": [{"keys": [1, 2], "value": 5}],
                               "io_table": [{"keys": [3, 12, 8, 46, 205], "value": 533}]},
                    "models": [{"timing_model": 0, "table": [{"keys": [103, 3, 111], "value": 35}],
                                "io_table": []},
                               {"timing_model": 1, "device_timing_model": 2, "table": [],
                                "io_table": [{"keys": [7], "value": -2147483647}]}],
                    "current_strengths": {"5": 12}},
  "io_current_strengths": [{"family": 14, "io_standard": 3, "asked": 2, "given": 5}],
  "report": {"folders": ["Advanced Fitter Data"]}
})";

// Makes with builder calls the design that SAME_DESIGN_JSON describes. The two must be changed
// together, since a fact present in just one makes the dumps differ. Values the JSON leaves out
// are left at their defaults here, which checks the defaults too. Where order is part of the
// model, as with atoms and connections, the calls follow the JSON; in a few places they differ on
// purpose-neutral data such as option keys.
static void build_same_design(DESIGN_BUILDER &b)
{
    b.revision("same").fit_result_reused(true).no_cap_instance().hsadder("top|add", 34);
    b.hsadder_default(3);
    b.family(8, "Corvane V", true, {22, 10});
    b.bn_library_family(8, 31);
    b.family(9, "Corvane VI", false);
    HOST_PART &part = b.part(1, "CV5A", 8);
    // Goes through the builder by part number, while the data items below are set on the part
    // itself. Both must end in the same part, which the JSON writes as one object.
    b.part_trait(1, 9);
    part.set_int_data(1, 36);
    part.set_vec_int_data(3, {1, 2});
    // Two statuses for the same part are allowed because their target lists differ: {2} and {2,
    // 1}. Repeating a list would be refused by the loader as a duplicate.
    b.migration_status(1, {2}, 5).migration_status(1, {2, 1}, 1);
    b.part(2, "CV5B", 8);

    b.base_family(8).internal_family(9).device_family(17).device_part(1);
    b.basic_info().set_bool_data(25, true);
    b.basic_info().set_2d_int_data(4, {{1, 2}, {3}});
    // The JSON key "-1" becomes the item number -1. Item keys are signed, so negative ones are
    // valid, unlike atom ids.
    b.basic_info().set_string_data(-1, "neg");
    // The 50 is the "total_count" of the JSON. It is the same fact as integer item 2, which is why
    // the loader refuses an element that gives both.
    DEV_ELEMENT_DESC &lab = b.element(227, 50);
    lab.set_location_enums({13, 14});
    lab.set_string_data(2, "LAB");
    b.element(7).set_int_data(1, 10);
    b.location_desc(16).set_int_data(1, 50);
    // The JSON has no "dmsk" member, and the clock regions, place blocks and back-bias data set
    // further down need the die-database view. The loader refuses those for a die with "dmsk":
    // false, so both sides must end with a die that has the view.
    DEV_DIE_INFO &die = b.die_info(true);
    // The three switches each name a different data type: place is loaded, route fails to load,
    // and gid fails to unload. A loader that mixed up the lists or the types would therefore give
    // another dump.
    die.set_loaded(DEV_DIE_INFO_TYPE_PLACE, true);
    die.set_load_fails(DEV_DIE_INFO_TYPE_ROUTE, true);
    die.set_unload_fails(DEV_DIE_INFO_TYPE_GID_DATABASE, true);
    die.add_element_instance(291, 100);
    die.add_element_instance(291, 101);
    DEV_LOCATION location;
    location.set_item(13, 1);
    location.set_item(14, 2);
    die.set_location(100, location);
    // The JSON lists what is disabled, and the call takes whether it is enabled, so the sense is
    // turned round. Id 101 is also an instance of element 291 above; disabling it does not take it
    // out of that list.
    die.set_global_id_enabled(101, false);
    b.clock_region(1, 0, 0, 4, 4).clock_region(1, 5, 0, 9, 4);
    // Asks for the clock-region data without adding to it. The JSON names kind 2 with an empty
    // list of regions, and the comparison expects that to leave the same model as not naming the
    // kind.
    b.clock_region_info();
    b.place_block(300, 227, 2, 3).edit_block_type().set_phys_impl_enum(4);
    b.place_block(301, 227, 2, 4);
    b.back_bias_region_info().set_max_tile_id(1);
    b.back_bias_region_info().set_tile_map(2, {0, 0, 1, -1});
    b.pad_info().set_int_data(4, 2);
    // Pads are numbered from 0 in the order they are made, so this is pad 0 and the one without a
    // global id is pad 1. Pin A1 below refers to those numbers, not to the global id 500. The pads
    // have to come first, since a pin that names an unknown pad is an error in a document.
    b.pad(500).set_int_data(2, 1);
    b.pad().set_string_data(0, "PAD1");
    b.pkg_info().set_bool_data(3, true);
    // pin() gives the number of the pin it made, and pin_record() takes that number to reach the
    // data items of the pin.
    b.pin_record(b.pin("A1", {0, 1})).set_int_data(2, 1);
    b.pin("B1");

    b.chip().set_device_name("CV5A");
    b.routed();
    b.chip().set_switch("is_dev_clr", true);
    b.chip().set_value("crc_clock_divisor", 2);
    // One call covers three members of the JSON's "values": the core voltage 900, the lowest
    // junction temperature -40 and the highest 100.
    b.operating_conditions(900, -40, 100);
    b.pwr_tile_settings().add_tile(0, true);
    // In the JSON this setting is written 4294967295, and "used" is left out, which must come to
    // the same as false.
    b.pwr_tile_settings().add_tile(CDB_PWR_TILE_SETTING_INFO::INVALID_SETTING, false);
    b.pwr_tile_settings().set_uniform_setting(1);
    // The JSON lists these two the other way round. The comparison thus also expects that the
    // order of migration targets does not show in the model, only which ones there are.
    b.migration_target("CV5B").migration_target("CV5C");
    HDB_SECTION &section = b.chip_section("chip1");
    // The option is handed over to the section as a unique_ptr, so the section owns it from here
    // on.
    section.set_option(90, std::make_unique<HDB_BOOL_OPTION>(true));
    // The JSON gives no name for the subsection; it has to take the name of the section that holds
    // it. The options below are set as 92 and then 91, the reverse of the JSON, so their order
    // must not matter.
    HDB_SECTION *subsection = section.add_section(21, "chip1");
    subsection->set_option(92, std::make_unique<HDB_BOOL_OPTION>(true));
    subsection->set_option(91, std::make_unique<HDB_BOOL_OPTION>(false));

    // Atoms are made in the order of the JSON, 7, 3, 11, 17, 18, 19, and not by id. The dump shows
    // that order, so moving one of these calls would break the comparison.
    b.atom(7, 9005, {"pin", "input"});
    b.name(7, "top|clk").place(7, 500);
    b.find_atom(7).set_location_element(163);
    b.find_atom(7).set_element_type(163);
    CDB_ATOM_OTERM &clock_out = b.output(7, 9);
    // Interning a name is itself visible in the dump, even if no object uses the name. A name
    // interned here must therefore also be one that the loader interns from the JSON.
    clock_out.set_instance_name(HDB_NAME_MGR::intern("top|clk~out"));
    clock_out.set_global(true);
    clock_out.set_literal_index(2);
    clock_out.set_wysiwyg_port_name("o");
    clock_out.add_usage(4);

    b.atom(3, 9002, {"ff"});
    b.name(3, "top|q");
    CDB_ATOM_NODE &q = b.find_atom(3);
    q.set_lab_location(1);
    q.set_lcell_mode(2);
    q.set_lcell_register_mode(390);
    // The first call uses the default of true. The second stores an explicit false, which is not
    // the same as leaving bit 5 out: the dump tests below expect a false bit to be seen.
    b.bit(3, 4).bit(3, 5, false);
    b.attribute(3, HOST_ATTR_BOOL, 3, 1).attribute(3, HOST_ATTR_ENUM, 35, 1);
    // 4000000000 does not fit a signed 32-bit integer but lies below the unsigned limit of
    // 4294967295, so it shows that the two kinds are kept apart. The time value of 10000000000 on
    // the next line needs more than 32 bits.
    b.attribute(3, HOST_ATTR_INT, 326, -4).attribute(3, HOST_ATTR_UINT, 38, 4000000000LL);
    b.attribute_text(3, 0, "x").attribute(3, HOST_ATTR_TIME, 5, 10000000000LL);
    b.attribute_numbers(3, HOST_ATTR_INDEXED_INT, 12, {1, 2});
    b.attribute_numbers(3, HOST_ATTR_BIT_VECTOR, 1, {5, -6});
    b.fact(3, "router_created_wire", 1);
    CDB_ATOM_ITERM &data = b.input(3, 19);
    // The tie and the logical tie get opposite values, so a loader that swapped the two or copied
    // one to the other would be caught.
    data.set_tie(CDB_ATOM_ITERM::TIE_GND);
    data.set_logical_tie(CDB_ATOM_ITERM::TIE_VCC);
    data.set_inverted(true);
    data.set_global(4);
    data.add_usage(2);
    data.add_usage(1);
    // The input is listed before a connection uses it. The connection from atom 7 further down
    // must find this term and not add a second one.
    b.input(3, 7, 1);
    b.input(3, 33).set_connected_undriven(true);
    b.output(3, 3).set_registered(true);
    // Makes the output term of port 9 and marks it as the preferred one, so no separate output()
    // call is needed. An atom can have one preferred output; a second is an error in a document.
    b.preferred_output(3, 9);

    b.atom(11, 9003, {"ram"});
    b.name(11, "top|ram");
    b.output(11, 9, 1).set_literal_index(1);
    HOST_RAM_ATOM &ram = b.ram(11);
    // Flags are bit numbers. 75 and 76 lie beyond the first 64 bits, so these values would be lost
    // if the flags were held in a single 64-bit word.
    for (int flag : {3, 55, 75, 76})
        ram.ports[CDB_RAM_PORT_A].flags.set(static_cast<size_t>(flag));
    // The JSON also gives a first address of 0 for this port. It is not set here, so the two agree
    // only if 0 is the default.
    ram.ports[CDB_RAM_PORT_A].last_address = 3;
    ram.ports[CDB_RAM_PORT_A].data_width = 2;
    // 1u << 11 has bit 11 alone set, which is the list [11] of the JSON. The assignment replaces
    // the whole set of flags, whereas the loop above adds to it.
    ram.ports[CDB_RAM_PORT_B].flags = 1u << 11;
    ram.ports[CDB_RAM_PORT_B].last_address = 7;
    ram.ports[CDB_RAM_PORT_B].data_width = 1;
    ram.block_type = CDB_RAM_BLOCK_TYPE_AUTO;
    ram.target_block_type = 2;
    ram.content_view = CDB_RAM_PORT_B;
    b.ram_content(11, "01101001");
    CDB_RAM_SLICE_INFO &slice = b.ram_slice(11, 9, 1);
    slice.set_logical_name(HDB_NAME_MGR::intern("top|mem"));
    slice.set_logical_size(2, 4);
    slice.set_address_range(0, 3);
    slice.set_bit_number(1);
    slice.set_init_file_name("mem.mif");
    // A slice with nothing but its port in the JSON, so its names, sizes and addresses stay at
    // their defaults. The index is 0 when left out.
    b.ram_slice(11, 9, 0);
    // Maskel LVDS views; an atom of type 17 has its view with the defaults
    // whether or not the design gives them.
    b.atom(17, 17);
    b.msk_lvds(17, 10, true);
    b.atom(18, 18);
    b.msk_lvds(18, 4);
    b.output(18, 3); // the transmitter table reads the data output's pins
    b.atom(19, 17);

    // Made after all the atoms, in the order of the JSON, because the order fixes the fan-out of
    // the output of atom 7. Atom 7 lists no input and atom 3 has none for port 8, so these
    // connections also create the terms they end in.
    b.connect(7, 9, 0, 3, 7, 1).connect(3, 3, 0, 7, 2, 0).connect(7, 9, 0, 3, 8, 0);
    // The JSON writes the path as [[0, 300], [1, 120]], where layer 0 is horizontal and 1 is
    // vertical. The reference is used up by the two segments before the next routing node is made.
    CDB_RE_PHYSICAL_PATH_LOCATION &path = b.re_node(10, 1, 7).make_location_data().make_physical_path();
    path.add_segment(CDB_RE_PHYSICAL_PATH_SEGMENT::HORIZONTAL, 300);
    path.add_segment(CDB_RE_PHYSICAL_PATH_SEGMENT::VERTICAL, 120);
    // Nodes 9, 12 and 13 cover three states that must not merge: no location data, location data
    // without a path, and a path with no segments. In the JSON they are a missing "location_data",
    // an empty object, and an empty "path".
    b.route_node(9, 0);
    b.re_node(12, 0, 0).make_location_data();
    b.re_node(13, 0, 0).make_location_data().make_physical_path();
    // Links between things that exist by now: node 13 gets node 10 as its source, atom 11 gets
    // routing element 9, and the output (3, 9, 0) gets node 12. The JSON writes the last two in
    // the atoms, ahead of the routing nodes they name.
    b.re_source(13, 10).routing_element(11, 9).re_oterm(3, 9, 0, 12);
    b.cfg("use_new_rpt", "on");
    b.utility_count("ale_count", 1200).utility_count("atom_counter.7", 950);
    b.log_entry(5, {"a", "b"}).log_entry(19, {});
    b.idb_global(0, 4, 12).idb_atom(3, 0, 11, 2);
    b.enum_text("CDB_PLL_TYPE_ENUM", 1, "Fast");
    b.acf_enum_text(3, "As input tri-stated");
    // The families are {8, 9} here and [9, 8] in the JSON, so the comparison expects their order
    // not to matter.
    b.acf_variable(300, "Reserve all unused pins", {8, 9});
    // This looks like an expression without effect, but indexing the map adds an empty entry for
    // 301. It matches the JSON's variable with neither a name nor families, which must still be
    // known to the model.
    b.model().acf_variable_families[301];
    b.wildcard_conflict(40, "top|q", {"top|*", "*|q"}).wildcard_conflict(40, "top|clk", {"top|*"});
    // One call serves both conflicts. The value belongs to kind 40 and the wildcard "top|*", which
    // is the first in both lists, and not to the node. The JSON repeats "On" for each conflict,
    // and "*|q" gets no value of its own.
    b.wildcard_value(40, "top|*", "On");
    b.variable_user_name(40, "Power-Up Don't Care");
    b.report_utility_table(HOST_TABLE_PARTITION_SUMMARY, "Partition Summary",
                           {{"Partition", "Status"}, {"top", "ok"}});
    b.report_utility_table(HOST_TABLE_DSP_BLOCK_DETAIL, "DSP Block Details", {});
    b.fastloom().advanced_io_analysis().log_database_available(false);
    b.results_folder("Advanced Fitter Data");
    // The lists name the assigned term and then the source; the empty braces of the second call
    // mean that there is no source. Both assignments have the same variable and term, so they form
    // one list, and their order is part of the model.
    b.acf_int_assignment(854, {3, 9, 0}, {7, 9, 0}, 8).acf_int_assignment(854, {3, 9, 0}, {}, -2);
    // An object with a number and a unit in the JSON becomes a BIG_TIME with that unit: 400 and 9
    // stand for 400 MHz. The bare number 1250 of the next assignment uses the default unit.
    b.acf_time_assignment(315, {7, 9, 0}, {11, 9, 1}, BIG_TIME(400, BIG_TIME::TU_MHZ));
    b.acf_time_assignment(315, {3, 3, 0}, {}, BIG_TIME(1250));
    // A key always has twelve numbers. The JSON gives just the leading ones, so [1, 2] must be
    // filled up with ten zeros to reach the same entry.
    b.dtm_root().set_table_value({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5);
    b.dtm_io_table_value({3, 12, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0}, 533);
    b.dtm_model_table_value(0, {103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 35);
    // The root belongs to the pair of timing model 1 and device timing model 2. The JSON writes
    // the value as the number -2147483647, which is DTM_NO_VALUE, so the entry exists although it
    // holds no delay.
    b.dtm_model_root(1, 2).set_io_table_value({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, DTM_NO_VALUE);
    b.current_strength_dtm_enum(5, 12);
    b.io_current_strength_for(14, 3, 2, 5);
}

TEST(DesignLoaderAndBuilder, GiveTheSameModel)
{
    // host_dump_model() takes no argument and describes the builder that is current. The dump of
    // the first design therefore has to be saved before the second builder is made; taken later,
    // it would compare the second design with itself.
    DESIGN_BUILDER built;
    build_same_design(built);
    const std::string from_builder = host_dump_model();

    DESIGN_BUILDER loaded;
    load_design_text(SAME_DESIGN_JSON, LABEL, loaded);
    const std::string from_loader = host_dump_model();

    // The dump is text, so a difference shows as the lines that differ. An equal result counts for
    // something only because the dump tests below prove that changes are seen.
    EXPECT_EQ(from_loader, from_builder);
}

TEST(DesignLoaderAndBuilder, GiveTheSameModelWhateverTheMemberOrder)
{
    DESIGN_BUILDER built;
    build_same_design(built);
    const std::string from_builder = host_dump_model();

    // Top-level members reversed: the idb and the connections come before the
    // atoms they name, the device before the families.
    const nlohmann::ordered_json original = nlohmann::ordered_json::parse(SAME_DESIGN_JSON);
    // An ordered object keeps its members as inserted. The ordinary nlohmann object would sort
    // them by name, and the reversal would be lost both on reading the original and on writing the
    // copy.
    nlohmann::ordered_json reversed = nlohmann::ordered_json::object();
    std::vector<std::string> names;
    for (const auto &member : original.items())
        names.push_back(member.key());
    // Only the top level is turned round; the members and arrays inside are copied as they are,
    // since their order can be part of the design. The format member now comes last, so the loader
    // has to accept a document whose format it learns at the end.
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        reversed[*it] = original[*it];
    // Confirms that the reversal took place, as "report" is the last member of the original.
    // Without this check the test could pass on an unchanged order.
    ASSERT_EQ(reversed.begin().key(), "report");

    DESIGN_BUILDER loaded;
    load_design_text(reversed.dump(), LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
}

// The comparison above is only worth something if the dump sees every kind
// of fact: each change below, one fact at a time, must change it.
TEST(HostDump, SeesEveryKindOfFact)
{
    struct CHANGE
    {
        const char *name;
        // A plain function pointer. The lambdas in the table capture nothing and so convert to it;
        // the builder to change comes in as the argument.
        void (*apply)(DESIGN_BUILDER &);
    };
    // Each entry starts from the design of build_same_design and relies on what it contains, such
    // as atom 3 or node 9. Several add a value of zero, false or empty text, because these are the
    // ones a dump could drop by mistake: bit 6 as false, fact "other" as 0, a location of 0, or
    // one more log entry with an empty field.
    const CHANGE changes[] = {
        {"Tie", [](DESIGN_BUILDER &b) { b.input(3, 7, 1).set_tie(CDB_ATOM_ITERM::TIE_VCC); }},
        {"LogicalTie",
         [](DESIGN_BUILDER &b) { b.input(3, 7, 1).set_logical_tie(CDB_ATOM_ITERM::TIE_GND); }},
        {"Usage", [](DESIGN_BUILDER &b) { b.output(3, 3).add_usage(5); }},
        {"Attribute", [](DESIGN_BUILDER &b) { b.attribute(3, HOST_ATTR_INT, 326, 5); }},
        {"Bit", [](DESIGN_BUILDER &b) { b.bit(3, 6, false); }},
        {"Fact", [](DESIGN_BUILDER &b) { b.fact(3, "other", 0); }},
        {"Kind", [](DESIGN_BUILDER &b) { b.kind(3, "lcell_ff"); }},
        {"Location", [](DESIGN_BUILDER &b) { b.place(3, 0); }},
        {"Preferred", [](DESIGN_BUILDER &b) { b.preferred_output(3, 3); }},
        {"BasicInfoItem", [](DESIGN_BUILDER &b) { b.basic_info().set_int_data(23, 0); }},
        {"Element", [](DESIGN_BUILDER &b) { b.element(1); }},
        {"DieLocation", [](DESIGN_BUILDER &b) { b.die_info().set_location(5, DEV_LOCATION()); }},
        {"DieLoaded",
         [](DESIGN_BUILDER &b) { b.die_info().set_loaded(DEV_DIE_INFO_TYPE_ROUTE, true); }},
        {"ClockRegion", [](DESIGN_BUILDER &b) { b.clock_region(2, 0, 0, 1, 1); }},
        {"PadGlobalId", [](DESIGN_BUILDER &b) { b.pad(7); }},
        {"PinRecord", [](DESIGN_BUILDER &b) { b.pin_record(1).set_bool_data(29, true); }},
        {"ChipValue", [](DESIGN_BUILDER &b) { b.chip().set_value("crc_clock_divisor", 0); }},
        {"RouteNode", [](DESIGN_BUILDER &b) { b.route_node(1, 1); }},
        {"Config", [](DESIGN_BUILDER &b) { b.cfg("use_new_rpt", "off"); }},
        {"UtilityCount", [](DESIGN_BUILDER &b) { b.utility_count("ale_count", 3); }},
        {"LogEntry", [](DESIGN_BUILDER &b) { b.log_entry(19, {""}); }},
        {"Idb", [](DESIGN_BUILDER &b) { b.idb_atom(3, 0, 11, 3); }},
        {"EnumText", [](DESIGN_BUILDER &b) { b.enum_text("CDB_PLL_TYPE_ENUM", 1, "Slow"); }},
        {"FamilyTrait", [](DESIGN_BUILDER &b) { b.family_trait(9, 1); }},
        {"PartTrait", [](DESIGN_BUILDER &b) { b.part_trait(1, 2); }},
        {"Hsadder", [](DESIGN_BUILDER &b) { b.hsadder("top|q", 1); }},
        {"Facade", [](DESIGN_BUILDER &b) { b.pin_file_disabled(); }},
        {"Services", [](DESIGN_BUILDER &b) { b.fastloom(false); }},
        {"ReportFolder", [](DESIGN_BUILDER &b) { b.results_folder("Synthesis"); }},
        {"NameText", [](DESIGN_BUILDER &b) { HDB_NAME_MGR::intern("unused"); }},
        {"PlaceBlock", [](DESIGN_BUILDER &b) { b.place_block(302, 227, 0, 0); }},
        {"PhysImpl",
         [](DESIGN_BUILDER &b) { b.place_block(303, 227, 0, 0).edit_block_type().set_phys_impl_enum(1); }},
        {"BackBias", [](DESIGN_BUILDER &b) { b.back_bias_region_info().set_max_tile_id(2); }},
        {"PowerTile", [](DESIGN_BUILDER &b) { b.pwr_tile_settings().add_tile(1, false); }},
        {"ReType",
         [](DESIGN_BUILDER &b) { b.chip().get_re_netlist()->find_node(9)->set_re_type(3); }},
        {"RoutePath", [](DESIGN_BUILDER &b)
         { b.chip().get_re_netlist()->find_node(12)->make_location_data().make_physical_path(); }},
        {"RouteSource", [](DESIGN_BUILDER &b) { b.re_source(12, 9); }},
        {"RoutingElement", [](DESIGN_BUILDER &b) { b.routing_element(3, 9); }},
        {"RoutingOutputTerm", [](DESIGN_BUILDER &b) { b.re_oterm(3, 3, 0, 9); }},
        {"MigrationTarget", [](DESIGN_BUILDER &b) { b.migration_target("CV5D"); }},
        {"MigrationStatus", [](DESIGN_BUILDER &b) { b.migration_status(2, {1}, 1); }},
        {"SectionOption", [](DESIGN_BUILDER &b)
         { b.chip_section("chip1").set_option(90, std::make_unique<HDB_BOOL_OPTION>(false)); }},
        {"SubsectionOption", [](DESIGN_BUILDER &b)
         {
             // The subsection 21 must already exist in the base design. A new option 93 with the
             // value false has to show, so an option that is off is not the same as one that is
             // absent.
             b.chip_section("chip1").find_section(21)->set_option(
                 93, std::make_unique<HDB_BOOL_OPTION>(false));
         }},
        {"AcfFamily", [](DESIGN_BUILDER &b) { b.acf_variable(301, "", {17}); }},
        {"VariableUserName", [](DESIGN_BUILDER &b) { b.variable_user_name(41, "x"); }},
        {"RamHighFlag", [](DESIGN_BUILDER &b) { b.ram(11).ports[CDB_RAM_PORT_B].flags.set(76); }},
        {"RamAddress", [](DESIGN_BUILDER &b) { b.ram(11).ports[CDB_RAM_PORT_B].first_address = 1; }},
        {"RamContent", [](DESIGN_BUILDER &b) { b.ram_content(11, "01101000"); }},
        {"RamSlice", [](DESIGN_BUILDER &b) { b.ram_slice(11, 9, 1).set_bit_number(0); }},
        {"RamSliceName", [](DESIGN_BUILDER &b) { b.ram_slice(11, 9, 0).set_init_file_name("a"); }},
        {"WildcardConflict", [](DESIGN_BUILDER &b) { b.wildcard_conflict(40, "top|q", {"*"}); }},
        {"InputConnected",
         [](DESIGN_BUILDER &b) { b.input(3, 7, 1).set_connected_undriven(true); }},
        {"MskLvdsWidth", [](DESIGN_BUILDER &b) { b.msk_lvds(18, 5); }},
        {"MskLvdsDpa", [](DESIGN_BUILDER &b) { b.msk_lvds(17, 10, false); }},
        {"MskLvdsFifo", [](DESIGN_BUILDER &b) { b.msk_lvds(19, 0, false, true); }},
        {"AcfIntAssignment", [](DESIGN_BUILDER &b) { b.acf_int_assignment(854, {7, 9, 0}, {}, 8); }},
        {"AcfTimeAssignment", [](DESIGN_BUILDER &b)
         { b.acf_time_assignment(315, {3, 9, 0}, {}, BIG_TIME(1250)); }},
        {"AcfAssignmentOrder", [](DESIGN_BUILDER &b)
         {
             // The key is the variable and the three numbers of the term. The base design has two
             // assignments under it, 8 with a source and -2 without, and swapping them changes
             // nothing but their order.
             auto &list = b.model().acf_assignments.integers[{854, 3, 9, 0}];
             std::swap(list[0], list[1]);
         }},
        {"AcfSource", [](DESIGN_BUILDER &b)
         { b.model().acf_assignments.integers[{854, 3, 9, 0}][1].source = {11, 9, 1}; }},
        {"AcfTimeValue", [](DESIGN_BUILDER &b)
         { b.model().acf_assignments.times[{315, 7, 9, 0}][0].value = BIG_TIME(401, BIG_TIME::TU_MHZ); }},
        {"DtmDelay", [](DESIGN_BUILDER &b) { b.dtm_root().set_delay(1, 0, 2, 3, 4); }},
        {"DtmDeviceTable", [](DESIGN_BUILDER &b)
         { b.dtm_root().set_table_value({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 6); }},
        {"DtmDeviceIoTable", [](DESIGN_BUILDER &b)
         { b.dtm_io_table_value({3, 12, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0}, 534); }},
        {"DtmModelTable", [](DESIGN_BUILDER &b)
         { b.dtm_model_table_value(0, {103, 4, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 35); }},
        {"DtmModelRoot", [](DESIGN_BUILDER &b)
         {
             // The old root is taken out first, and the new one gets the same table. This leaves
             // the device timing model, 3 instead of 2, as the only difference. Without the
             // removal the extra root alone would change the dump, and the test would not show
             // that the number is seen.
             b.model().timing.model_roots.erase({1, 2});
             b.dtm_model_root(1, 3).set_io_table_value({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                                       DTM_NO_VALUE);
         }},
        {"DtmCurrentStrength", [](DESIGN_BUILDER &b) { b.current_strength_dtm_enum(5, 13); }},
        {"IoCurrentStrength", [](DESIGN_BUILDER &b) { b.io_current_strength_for(14, 3, 2, 6); }},
        {"ReportUtilityRow", [](DESIGN_BUILDER &b)
         { b.report_utility_table(HOST_TABLE_DSP_BLOCK_DETAIL, "DSP Block Details", {{"a"}}); }},
    };
    DESIGN_BUILDER base;
    build_same_design(base);
    // The reference for the comparisons below. It is a copy, so it stays valid when later builders
    // take over the current model.
    const std::string unchanged = host_dump_model();
    EXPECT_EQ(host_dump_model(), unchanged); // dumping changes nothing
    // Asking for a timing root makes it, empty: the design is the same.
    DMGR_UTILITY::retrieve_dtm_root_node_for_model(5);
    EXPECT_EQ(host_dump_model(), unchanged);
    for (const CHANGE &change : changes)
    {
        SCOPED_TRACE(change.name);
        // A new design for each change, so that changes do not add up. If they did, one that the
        // dump misses would be hidden by an earlier one that it sees.
        DESIGN_BUILDER builder;
        build_same_design(builder);
        change.apply(builder);
        EXPECT_NE(host_dump_model(), unchanged);
    }
}

TEST(HostDump, SeesTheOrderOfAtomsAndFanOut)
{
    // Builds a small design with three atoms, where the output of atom 1 drives an input of atoms
    // 2 and 3, and returns its dump. The two switches change the order of creation and nothing
    // else: the same atoms and the same connections exist in each variant.
    auto dump = [](bool atoms_reversed, bool fanout_reversed)
    {
        DESIGN_BUILDER b;
        // Both choices are vectors of the same type, and the chosen one lives until the loop ends.
        // The reversed order swaps the first two atoms. All three exist before the first
        // connection is made.
        for (uint32_t id :
             atoms_reversed ? std::vector<uint32_t>{2, 1, 3} : std::vector<uint32_t>{1, 2, 3})
            b.atom(id, 1);
        if (fanout_reversed)
            b.connect(1, 9, 0, 3, 2, 0).connect(1, 9, 0, 2, 2, 0);
        else
            b.connect(1, 9, 0, 2, 2, 0).connect(1, 9, 0, 3, 2, 0);
        // The text is complete before the builder goes out of scope at the end of the lambda, so
        // the result does not depend on it.
        return host_dump_model();
    };
    const std::string plain = dump(false, false);
    // The same design built twice must give the same text. If the dump held anything that varies,
    // such as an address, the two inequality checks below would pass without proving anything.
    EXPECT_EQ(dump(false, false), plain);
    EXPECT_NE(dump(true, false), plain);
    EXPECT_NE(dump(false, true), plain);
}

// ---- file order is kept ------------------------------------------------------------------

TEST(DesignLoader, KeepsTheFileOrderOfAtomsTermsAndFanOut)
{
    // The connections stand before the atoms in this document, so they have to wait until the
    // atoms are known. The ids, ports and node numbers are chosen out of numeric order, so that
    // sorting anywhere on the way would show.
    DESIGN_BUILDER builder;
    load_design_text(doc(R"(
        "connections": [{"from": [30, 9, 0], "to": [20, 1, 0]},
                        {"from": [30, 9, 0], "to": [10, 4, 0]},
                        {"from": [30, 9, 0], "to": [10, 2, 0]},
                        {"from": [30, 9, 0], "to": [20, 1, 1]}],
        "atoms": [{"id": 30, "type": 1, "outputs": [{"port": 9}]},
                  {"id": 10, "type": 1, "inputs": [{"port": 5}, {"port": 2}]},
                  {"id": 20, "type": 1}],
        "routing": {"nodes": [{"global_id": 7}, {"global_id": 3}, {"global_id": 5}]})"),
                     LABEL, builder);

    std::vector<uint32_t> ids;
    for (const CDB_ATOM_NODE *atom : builder.netlist().get_node_list())
        ids.push_back(atom->get_id());
    // The order of the "atoms" array. By id it would be 10, 20, 30, and by first mention in the
    // connections 30, 20, 10.
    EXPECT_EQ(ids, (std::vector<uint32_t>{30, 10, 20}));

    // The listed terms first, then those the connections make, in their order.
    std::vector<int> ports;
    for (const auto &iterm : builder.find_atom(10).get_iterms())
        ports.push_back(iterm->get_port_type());
    EXPECT_EQ(ports, (std::vector<int>{5, 2, 4}));

    // Each sink is stored as its atom id and one number made of port times ten plus index. Port 1
    // with index 0 gives 10 and with index 1 gives 11, so two terms of the same port stay apart.
    std::vector<std::pair<uint32_t, int>> fanout;
    const CDB_ATOM_OTERM *source = builder.find_atom(30).get_output_term_by_type(9, 0);
    for (const CDB_ATOM_ITERM *sink : source->get_fanout())
        fanout.push_back(
            {sink->get_my_node()->get_id(), sink->get_port_type() * 10 + sink->get_index()});
    // The order of the "connections" array: to atom 20, twice to atom 10, and to atom 20 again.
    // Grouping the sinks by atom would put the two entries of atom 20 side by side.
    EXPECT_EQ(fanout,
              (std::vector<std::pair<uint32_t, int>>{{20, 10}, {10, 40}, {10, 20}, {20, 11}}));
    // The fan-out can be walked as a list or from one sink to the next, and both ways must agree.
    // This checks one step in the middle, from the second sink to the third.
    EXPECT_EQ(source->get_fanout()[1]->get_next_fanout(), source->get_fanout()[2]);

    std::vector<uint32_t> nodes;
    const CDB_RE_NETLIST &routing = *builder.chip().get_re_netlist();
    for (auto it = routing.begin_node(); it != routing.end_node(); ++it)
        nodes.push_back((*it)->get_global_id());
    EXPECT_EQ(nodes, (std::vector<uint32_t>{7, 3, 5}));
}

TEST(DesignLoader, KeepsTheFileOrderOfElementsLogEntriesAndFolders)
{
    // The same rule for other parts of the document, again with data that sorting would rearrange:
    // 262 before 7, kind 19 before 5, and "Z stage" before "A stage".
    DESIGN_BUILDER builder;
    load_design_text(doc(R"(
        "device": {"base_family": 8,
                   "elements": [{"element": 262}, {"element": 7}, {"element": 227}]},
        "log": [{"kind": 19, "fields": ["b"]}, {"kind": 5, "fields": ["a"]}],
        "report": {"folders": ["Z stage", "A stage"]})"),
                     LABEL, builder);
    EXPECT_EQ(builder.basic_info().get_element_enums(), (std::vector<int>{262, 7, 227}));
    LOGDB_DATABASE::load_database();
    const LOGDB_DATABASE *log = LOGDB_DATABASE::get_database();
    ASSERT_NE(log, nullptr);
    // The count is an ASSERT because the next lines use entries 0 and 1, which have to exist.
    ASSERT_EQ(log->get_number_of_entries(), 2);
    EXPECT_EQ(log->get_entry(0)->get_kind(), 19u);
    EXPECT_EQ(log->get_entry(1)->get_field(0), "a");
    // After the load, the report's current folder is the one that holds the listed folders, so the
    // two named in the document are found directly in it.
    const RDB_FOLDER_OBJECT *results = builder.report().get_current_folder();
    ASSERT_EQ(results->get_number_of_objects(), 2);
    EXPECT_EQ(results->get_object(0)->get_name(), "Z stage");
}

TEST(DesignLoader, ReadsTermDetails)
{
    DESIGN_BUILDER builder;
    load_design_text(doc(R"("atoms": [{"id": 1, "type": 1, "location": 4294967295,
        "inputs": [{"port": 1, "tie": "vcc"}, {"port": 2, "logical_tie": "gnd", "global": 11}],
        "outputs": [{"port": 9}, {"port": 3, "index": 2, "preferred": true}]}])"),
                     LABEL, builder);
    const CDB_ATOM_NODE &atom = builder.find_atom(1);
    // 4294967295 as a location means unplaced, just as leaving the member out would.
    EXPECT_EQ(atom.get_location_index(), CDB_UNPLACED_LOCATION);
    EXPECT_TRUE(atom.get_input_term_by_type(1)->is_vcc());
    // A term tied to VCC counts as connected although no other atom drives it.
    EXPECT_TRUE(atom.get_input_term_by_type(1)->is_connected());
    // A logical tie is a separate fact and does not make the term physically tied. Code that asks
    // for one must not get the other, so the next line checks that the logical tie itself is
    // there.
    EXPECT_FALSE(atom.get_input_term_by_type(2)->is_vcc_or_gnd());
    EXPECT_TRUE(atom.get_input_term_by_type(2)->is_logical_gnd());
    // "global" is a number for an input, and a nonzero one such as 11 makes the term global. For
    // outputs it is true or false, as in the design above.
    EXPECT_TRUE(atom.get_input_term_by_type(2)->is_global());
    EXPECT_EQ(atom.get_input_term_by_type(2)->get_global(), 11);
    // Compares addresses, so the preferred output must be the very term of the atom and not a
    // copy. It is the second one listed, which rules out that the first is simply taken.
    EXPECT_EQ(atom.get_prf_oterm(), atom.get_output_term_by_type(3, 2));
    EXPECT_EQ(atom.get_output_term_by_type(9)->get_literal_index(), -1);
}

TEST(DesignLoaderAndBuilder, GiveTheSameCompileActionOptions)
{
    DESIGN_BUILDER built;
    // The revision is set by hand because the document leaves it out and the loader then uses
    // "design". Otherwise the dumps would differ in the name and not in the options. The options
    // go in as 12 and then 7, as in the document.
    built.revision("design").cap_enum_option(12, 3).cap_enum_option(7, 1);
    const std::string from_builder = host_dump_model();

    DESIGN_BUILDER loaded;
    load_design_text(doc(R"("compilation": {"cap_options": [{"variable": 12, "value": 3},
                                                           {"variable": 7, "value": 1}]})"),
                     LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
    // Makes sure the options are in the dump at all. Two dumps that both left them out would be
    // equal as well.
    EXPECT_NE(from_builder.find("facade cap_option 12 enum 3"), std::string::npos);
}

TEST(DesignLoader, ReadsRamModeFlagsAboveTheLowWord)
{
    // Reads the flags back through the utility that other code uses, not through the stored bits.
    // The values lie on both sides of bit 64 and go up to 127, the largest that a document may
    // give.
    DESIGN_BUILDER builder;
    load_design_text(doc(R"("atoms": [{"id": 1, "type": 9003, "ram": {"ports": [
        {"flags": [1, 55, 75]}, {"flags": [76, 127]}]}}])"),
                     LABEL, builder);
    const CDB_ATOM_NODE *atom = &builder.find_atom(1);
    struct FLAG_CASE
    {
        CDB_RAM_PORT_ENUM port;
        CDB_RAM_FLAG_ENUM flag;
        bool set;
    };
    // 75 is set on port A alone and 76 on port B alone, so mixing up the ports or being off by one
    // is caught. Flag numbers outside 0 to 127, here 128 and -1, must answer false, and so must
    // port 2, which is neither A nor B.
    const FLAG_CASE cases[] = {
        {CDB_RAM_PORT_A, 1, true},    {CDB_RAM_PORT_A, 55, true},  {CDB_RAM_PORT_A, 75, true},
        {CDB_RAM_PORT_A, 76, false},  {CDB_RAM_PORT_A, 23, false}, {CDB_RAM_PORT_B, 76, true},
        {CDB_RAM_PORT_B, 127, true},  {CDB_RAM_PORT_B, 128, false}, {CDB_RAM_PORT_B, -1, false},
        {CDB_RAM_PORT_B, 75, false},  {2, 1, false},
    };
    for (const FLAG_CASE &c : cases)
        EXPECT_EQ(CUT_RAM_UTIL::ram_mode_is(atom, c.port, c.flag), c.set)
            << "port " << c.port << " flag " << c.flag;
}

// The device data of the pin-out file and the I/O tables: pad and default
// I/O standard descriptors, I/O rules, migration information, part
// information and numbers, and the version, checkpoint and voltage services.
TEST(DesignLoaderAndBuilder, GiveTheSamePinOutData)
{
    // As in the larger comparison, the first design is built by calls and its dump is saved before
    // the loader makes the second. The revision is set because the document below gives the same
    // one.
    DESIGN_BUILDER built;
    built.revision("design").base_family(8);
    HOST_PART &part = built.part(1, "P1", 8);
    part.family_variant = 13;
    part.speed_grade = 6;
    part.device = 455;
    built.part(2, "P2", 8);
    built.device_part(1);
    // These are the defaults for I/O standard 5, kept with the pad information. Pad 500 gets a
    // description of its own for the same standard further down. The items differ, 23 and 0, so
    // the two cannot be taken for each other.
    DEV_IO_STANDARD_DESC &default_desc = built.pad_info().edit_default_io_standard_desc(5);
    default_desc.set_int_data(23, 10);
    built.io_rule(3, "IO_000003", 1, 2, 4);
    DEV_PAD &pad = built.pad(500);
    pad.set_bool_data(0, true);
    DEV_IO_STANDARD_DESC &pad_desc = pad.edit_io_standard_desc(5);
    pad_desc.set_int_data(0, 7);
    // The order is current number, VCC current, GND current. In the JSON the number is the key,
    // and the pair is [12, 10].
    pad_desc.set_real_currents(1, 12, 10);
    built.pin("A1", {0});
    built.pin("A2", {});
    DEV_MIGRATION_INFO &migration = *built.device().edit_migration_info();
    migration.set_nonsocket_migration(true);
    migration.set_migration_chain({1, 2});
    // The position of the part within the migration list, not its part number 2. The next two
    // calls need this position.
    const int k = migration.add_migratable_part(2);
    // The pin is added before the mapping that points to it. It becomes pin 0 of the package of
    // the migration part. A document that maps to a pin missing there is refused, as the last case
    // of the next test shows.
    migration.edit_pkg_info_of(k)->add_pin("B7", {});
    // Maps pin 1 of this device, A2, to pin 0 of the other package, B7. In the JSON this is
    // "pin_map": {"1": 0}, and in the dump "migration map 0 1 0", with the position of the part in
    // front.
    migration.set_pin_mapping(k, 1, 0);
    // The JSON has no member for this. The presence of "part_info" is enough to mark the
    // information as initialized.
    built.part_info().set_initialized(true);
    built.part_info().set_supply_voltage(0, 0, 1100);
    built.product_version("Product", "2.0", "Build 9").checkpoint(19, "resumed");
    built.voltage_millivolts(1100, 11);
    const std::string from_builder = host_dump_model();

    DESIGN_BUILDER loaded;
    load_design_text(doc(R"(
        "revision": "design",
        "parts": [{"part": 1, "name": "P1", "family": 8, "family_variant": 13,
                   "speed_grade": 6, "device": 455},
                  {"part": 2, "name": "P2", "family": 8}],
        "device": {
            "base_family": 8, "part": 1,
            "pad_info": {"io_standards": [{"standard": 5, "ints": {"23": 10}}],
                         "io_rules": [{"rule": 3, "id": "IO_000003", "category": 1,
                                       "severity": 2, "area": 4}]},
            "pads": [{"global_id": 500, "bools": {"0": true},
                      "io_standards": [{"standard": 5, "ints": {"0": 7},
                                        "currents": {"1": [12, 10]}}]}],
            "package": {"pins": [{"name": "A1", "pads": [0]}, {"name": "A2"}]},
            "migration": {"nonsocket": true, "chain": [1, 2],
                          "parts": [{"part": 2, "package": {"pins": [{"name": "B7"}]},
                                     "pin_map": {"1": 0}}]},
            "part_info": {"supplies": [{"supply": 0, "region": 0, "millivolts": 1100}]}},
        "services": {"version": {"product": "Product", "version": "2.0", "build": "Build 9"},
                     "checkpoint": {"status": 19, "text": "resumed"},
                     "voltage_millivolts": {"1100": 11}})"),
                     LABEL, loaded);
    EXPECT_EQ(host_dump_model(), from_builder);
    // Looks for some facts by their text, so that equal dumps cannot come from a dump that ignores
    // this data. The trace value tells which fact was not found.
    for (const char *fact : {"device migration map 0 1 0", "io_standard 5 current 1 12 10",
                             "device io_rule 3", "services checkpoint 19",
                             "family_variant 13 speed_grade 6 device 455"})
        EXPECT_NE(from_builder.find(fact), std::string::npos) << fact;
}

// Error cases for the pin-out data. Unlike the big table, they give place and message as one text,
// which is searched for in what().
TEST(DesignLoaderErrors, PinOutDataIsChecked)
{
    struct CASE
    {
        const char *members;
        const char *expected;
    };
    // The last two cases are close but differ in which side is wrong. With "4" the device's own
    // package has no such pin. With "0" that pin exists, but the migration part has no pins, so
    // the target 0 is the problem. Both are placed on the key in "pin_map".
    const CASE cases[] = {
        {R"("device": {"base_family": 8, "pad_info": {"io_rules": [{"rule": 0}]}})",
         "/device/pad_info/io_rules/0/rule: an I/O rule number is 1 or more"},
        {R"("device": {"base_family": 8, "pads": [{"io_standards": [{"standard": 5},
                                                                 {"standard": 5}]}]})",
         "/device/pads/0/io_standards/1/standard: duplicate I/O standard 5"},
        {R"("device": {"base_family": 8, "pads": [{"io_standards": [{"standard": 5,
                                                    "currents": {"1": [3]}}]}]})",
         "/device/pads/0/io_standards/0/currents/1: expected [vcc current, gnd current]"},
        {R"("device": {"base_family": 8, "package": {"pins": [{"name": "A1"}]},
                       "migration": {"parts": [{"part": 2, "pin_map": {"4": 0}}]}})",
         "/device/migration/parts/0/pin_map/4: no package pin 4"},
        {R"("device": {"base_family": 8, "package": {"pins": [{"name": "A1"}]},
                       "migration": {"parts": [{"part": 2, "pin_map": {"0": 0}}]}})",
         "/device/migration/parts/0/pin_map/0: no pin 0 in the migration part's package"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.members);
        DESIGN_BUILDER builder;
        try
        {
            load_design_text(doc(c.members), LABEL, builder);
            ADD_FAILURE() << "no error";
        }
        catch (const DESIGN_LOAD_ERROR &error)
        {
            // The expected text starts with the path and may leave out the end of the message. The
            // search ties the two together, so the right message at a wrong place does not pass.
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
    }
}
