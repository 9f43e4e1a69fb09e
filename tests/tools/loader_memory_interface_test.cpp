// Tests of the design file's memory-interface pin data: term assignments,
// the timing models' tables and current strengths, and the I/O utility's
// current strengths reach the host's answers; the shipped sample gives the
// whole DUNMEMPHY pin summary; bad values of the new members are refused
// with their place and message.
#include "tools/design_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/big_time.h"
#include "host/cut.h"
#include "host/cut_acf_assignment.h"
#include "host/design_builder.h"
#include "host/dev.h"
#include "host/dtm.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "tests/support/design_load_error.h"
#include "tests/support/table_text.h"

namespace
{
// Loads design texts and asks the host's static utilities, not the loader, what arrived. Three
// tests share MEMORY_DESIGN and query assignments, timing tables and current strengths; another
// loads a sample file and compares a complete report table as text. The rest builds small designs,
// partly as raw text and partly as JSON objects, and checks which are refused and which load. The
// JSON helpers start from a pin atom that has its pad data and take single attributes away, so
// that a refusal can be traced to the one thing left out.
const char *const LABEL = "mem.json";

// Atom 1 has output (9, 0) listed; atom 2's output (9, 1) is made by a
// connection that comes after the assignments naming it. Neither is a
// candidate pin of the pin summary, which needs nothing of them.
const char *const MEMORY_DESIGN = R"({
  "format": "panelworks-design/1",
  "acf_assignments": [
    {"variable": 854, "term": [1, 9, 0], "source": [2, 9, 1], "int": 8},
    {"variable": 854, "term": [1, 9, 0], "int": -4},
    {"variable": 315, "term": [2, 9, 1], "time": {"number": 400, "unit": 9}},
    {"variable": 315, "term": [2, 9, 1], "source": [1, 9, 0], "time": 2500}
  ],
  "atoms": [
    {"id": 1, "type": 50, "outputs": [{"port": 9}]},
    {"id": 2, "type": 50},
    {"id": 3, "type": 3}
  ],
  "connections": [{"from": [2, 9, 1], "to": [3, 20, 0]}],
  "timing_models": {
    "device": {"table": [{"keys": [1], "value": 5}],
               "io_table": [{"keys": [3, 12, 8, 46, 205], "value": 533},
                            {"keys": [3, 12, 8, 47, 205], "value": -2147483647},
                            {"keys": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "value": -2147483648}]},
    "models": [{"timing_model": 0, "table": [{"keys": [103, 3, 111], "value": 35}]},
               {"timing_model": 1, "io_table": [{"keys": [103, 3, 111], "value": 40}]},
               {"timing_model": 1, "device_timing_model": 2,
                "table": [{"keys": [103, 3, 111], "value": 45}]}],
    "current_strengths": {"5": 12, "-1": 0}
  },
  "io_current_strengths": [{"family": 14, "io_standard": 3, "asked": 2, "given": 5},
                           {"family": 16, "io_standard": 3, "asked": 2, "given": 6}]
})";

// Looks up an output on port 9. The atom must exist, since the result of find_atom is dereferenced
// unchecked, while a term that does not exist is left for the caller to notice.
CDB_ATOM_OTERM *output(const DESIGN_BUILDER &builder, uint32_t id, int index)
{
    return builder.netlist().find_atom(id)->get_output_term_by_type(9, index);
}

TEST(LoaderMemoryInterface, AssignmentsAnswerInFileOrderWithTheirSourcesAndValues)
{
    DESIGN_BUILDER builder;
    load_design_text(MEMORY_DESIGN, LABEL, builder);
    CDB_ATOM_OTERM *pin = output(builder, 1, 0);
    CDB_ATOM_OTERM *anchor = output(builder, 2, 1);
    // Output (9, 1) of atom 2 is not listed under the atom; the connection alone makes it. The
    // check matters because a null anchor would equal a lost source in the comparison below, and
    // the test would pass for the wrong reason.
    ASSERT_NE(anchor, nullptr);
    const CUT_ACF_ASSIGNMENT_UTIL::OTERM_LIST no_terms;

    CUT_ACF_ASSIGNMENT_UTIL::INT_ASSIGNMENTS integers;
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(854, true, no_terms, pin, integers);
    ASSERT_EQ(integers.size(), 2u);
    // The entries come in file order: the one from atom 2 with value 8, then the one without a
    // source with value -4.
    EXPECT_EQ(integers[0].first, anchor);
    EXPECT_EQ(integers[0].second, 8);
    EXPECT_EQ(integers[1].first, nullptr); // no source
    EXPECT_EQ(integers[1].second, -4);
    // The vector still holds the two entries of the previous call, so finding it empty shows that
    // the call replaces old results. It also shows that an assignment belongs to its term: the
    // anchor is the source of one with variable 854 but the term of none.
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(854, true, no_terms, anchor, integers);
    EXPECT_TRUE(integers.empty());

    CUT_ACF_ASSIGNMENT_UTIL::TIME_ASSIGNMENTS times;
    CUT_ACF_ASSIGNMENT_UTIL::get_acf_assignments(315, true, no_terms, anchor, times);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0].first, nullptr);
    // This time was written as a number with a unit, 400 with unit 9, and has to come out as a
    // frequency.
    EXPECT_EQ(times[0].second.to_string(2), "400.00 MHz");
    EXPECT_EQ(times[1].first, pin);
    // A bare 2500 in the file must mean the same as BIG_TIME(2500). Comparing the printed forms
    // keeps the expectation independent of how that time is displayed.
    EXPECT_EQ(times[1].second.to_string(2), BIG_TIME(2500).to_string(2));
}

TEST(LoaderMemoryInterface, TimingTablesAnswerTheirValuesAndTheNoValueAnswerOtherwise)
{
    DESIGN_BUILDER builder;
    load_design_text(MEMORY_DESIGN, LABEL, builder);
    // The node comes from a static call that is not told about the builder, so the load itself
    // must have made this design the one the host answers from.
    const DTM_NODE *device = DMGR_UTILITY::retrieve_dtm_root_node(false);
    // Keys not written are 0.
    EXPECT_EQ(device->get_table_value(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 5);
    // The same key was written to "table" alone. The I/O table is a separate store and must not
    // answer with the other one's 5.
    EXPECT_EQ(device->get_io_table_value(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);
    EXPECT_EQ(device->get_io_table_value(3, 12, 8, 46, 205, 0, 0, 0, 0, 0, 0, 0), 533);
    // The file does hold an entry for key 47, with value -2147483647, and it reads as the no-value
    // answer. A caller cannot tell it from a key that was not written, such as 204 below.
    EXPECT_EQ(device->get_io_table_value(3, 12, 8, 47, 205, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);
    // One below that value, -2147483648, is an ordinary entry again. It is written as a
    // subtraction because 2147483648 does not fit an int, so the plain literal would have a wider
    // type. This entry also uses all twelve key positions, which would show up a swapped or
    // dropped key.
    EXPECT_EQ(device->get_io_table_value(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12), -2147483647 - 1);
    EXPECT_EQ(device->get_io_table_value(3, 12, 8, 204, 205, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);

    const DTM_NODE *model0 = DMGR_UTILITY::retrieve_dtm_root_node_for_model(0);
    const DTM_NODE *model1 = DMGR_UTILITY::retrieve_dtm_root_node_for_model(1);
    // Model 1 appears twice in the file, and the pair of timing model and device timing model
    // tells the two apart. An entry without "device_timing_model" counts as 0 there.
    const DTM_NODE *model1_2 = DMGR_UTILITY::retrieve_dtm_root_node_for_model(1, 2);
    EXPECT_EQ(model0->get_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), 35);
    // The same keys hold 35 for model 0 and 45 for the pair (1, 2). Model 1 on its own has just an
    // I/O table, so neither number may leak into its plain table.
    EXPECT_EQ(model1->get_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), DTM_NO_VALUE);
    EXPECT_EQ(model1->get_io_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), 40);
    EXPECT_EQ(model1_2->get_table_value(103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0), 45);

    EXPECT_EQ(DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(5), 12);
    EXPECT_EQ(DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(-1), 0);
    // The file maps 5 to 12 and -1 to 0 but says nothing of 6, and a strength without a mapping
    // comes back unchanged.
    EXPECT_EQ(DTM_NODE::get_current_strength_dtm_enum_from_dev_enum(6), 6);
}

TEST(LoaderMemoryInterface, IoCurrentStrengthsAnswerByTheUtilitysFamily)
{
    DESIGN_BUILDER builder;
    load_design_text(MEMORY_DESIGN, LABEL, builder);
    // The caller owns the utility that create_util returns, so a unique_ptr takes it at once. The
    // family is fixed at creation, which is why the test needs one utility for 14 and another for
    // 16.
    const std::unique_ptr<CUT_ATOM_IO> family14(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), 14, false));
    const std::unique_ptr<CUT_ATOM_IO> family16(
        CUT_ATOM_IO::create_util(MEM_MANAGER::get_default_segment(), 16, false));
    EXPECT_EQ(family14->get_current_strength_for(3, 2, nullptr), 5);
    // Same I/O standard 3 and same asked strength 2 as the line above, so the family alone makes
    // the difference between 5 and 6.
    EXPECT_EQ(family16->get_current_strength_for(3, 2, nullptr), 6);
    // No entry has 4 as the asked strength, and the answer is then the asked value itself.
    EXPECT_EQ(family14->get_current_strength_for(3, 4, nullptr), 4);
}

// The shipped sample's panel, written from what its design gives: four
// groups, walked by anchor id mod 61 (130, 100, 110, 120), listed under
// their clocks in clock-map order (none first, then clk0 and read_clk, whose
// names the file gives first).
TEST(LoaderMemoryInterface, TheSampleGivesTheWholePinSummary)
{
    DESIGN_BUILDER builder;
    // The expected rows below are tied to this file's contents, so a change to the sample needs
    // the matching change here.
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/dunmemphy_summary.json",
                     builder);
    // The manager is given the address of the builder's facade. Declared after the builder, it is
    // destroyed before it.
    RPT_MANAGER manager(&builder.facade());
    // The walk order follows from the remainders: 130 mod 61 is 8, 100 gives 39, 110 gives 49 and
    // 120 gives 59. Anchor 130 therefore comes first although its id is the largest, and
    // renumbering an anchor in the sample can move its rows.
    RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_DUNMEMPHY_SUMMARY, false);
    ASSERT_NE(object, nullptr);
    const RDB_TABLE_OBJECT *table = object->dynamic_cast_to_RDB_TABLE_OBJECT();
    // The cast gives null if the panel is not a table, and the table is dereferenced at the end of
    // the test.
    ASSERT_NE(table, nullptr);

    const std::string in = RDB_INPUT_PIN, out = RDB_OUTPUT_PIN, bidir = RDB_BIDIR_PIN;
    const std::string dq = RDB_VALUE_DUNMEMPHY_DQ_TYPE, dqs = RDB_VALUE_DUNMEMPHY_DQS_TYPE;
    const std::string top = RDB_VALUE_DUNMEMPHY_IO_SIDE_TOP;
    const std::string bottom = RDB_VALUE_DUNMEMPHY_IO_SIDE_BOTTOM;
    const std::string left = RDB_VALUE_DUNMEMPHY_IO_SIDE_LEFT;
    const std::string right = RDB_VALUE_DUNMEMPHY_IO_SIDE_RIGHT;
    const std::string clock = RDB_VALUE_DUNMEMPHY_CLOCK_TYPE;
    // Rows are indented five spaces a level. Under a clock row the DQS pin takes i1 and its DQ
    // pins i2; the group without a clock has no row above it, so its DQS pin starts at the margin
    // and its DQ pin takes i1.
    const std::string i1 = "     ", i2 = "          ";
    const std::string sstl = "SSTL-15";
    // Name, type, direction, pad location, X, Y, Z, group, side, bank,
    // frequency, maximum frequency, standard, strength, OCT, DQS delay, delay chain.
    const std::vector<std::vector<std::string>> rows = {
        {RDB_TBLHDR_DUNMEMPHY_IO_PAD_NAME, RDB_TBLHDR_DUNMEMPHY_DQ_TYPE,
         RDB_TBLHDR_DUNMEMPHY_IO_PAD_DIR, RDB_TBLHDR_DUNMEMPHY_IO_PAD_LOCATION,
         RDB_TBLHDR_DUNMEMPHY_LOCATION_X, RDB_TBLHDR_DUNMEMPHY_LOCATION_Y,
         RDB_TBLHDR_DUNMEMPHY_LOCATION_Z, RDB_TBLHDR_DUNMEMPHY_DQ_GROUP_VALUE,
         RDB_TBLHDR_DUNMEMPHY_IO_SIDE, RDB_TBLHDR_DUNMEMPHY_IO_BANK, RDB_TBLHDR_DUNMEMPHY_FREQUENCY,
         RDB_TBLHDR_DUNMEMPHY_MAX_FREQUENCY, RDB_TBLHDR_DUNMEMPHY_IO_STANDARD,
         RDB_TBLHDR_DUNMEMPHY_CURRENT_STRENGTH, RDB_TBLHDR_DUNMEMPHY_OCT,
         RDB_TBLHDR_DUNMEMPHY_DQS_DELAY, RDB_TBLHDR_DUNMEMPHY_DELAY_CHAIN},
        // No capture clock: no clock row; bottom pins alone read location key 47.
        {"mem_dqs[3]", dqs, bidir, "PIN_T3", "3", "0", "0", "x1", bottom, "8", "", "800.00 MHz",
         sstl, "12mA", "", "", "0"},
        {i1 + "mem_dq[8]", dq, out, "PIN_T4", "4", "0", "1", "x1", bottom, "8", "", "400.00 MHz",
         sstl, "16mA", "Series 50 Ohm", "", "0"},
        // clk0 with the frequency of its first group; top and left pins mix (key 204).
        {"ddr|pll|clk0", clock, "", "", "0", "18", "0", "", "", "", "400.00 MHz", "", "", "", "",
         "", ""},
        {i1 + "mem_dqs[0]", dqs, bidir, "PIN_A4", "4", "27", "0", "x4", top, "3A", "400.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "35.00 ps, 40.00 ps", "0"},
        {i2 + "mem_dq[0]", dq, in, "PIN_A5", "5", "27", "0", "x4", top, "3A", "400.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "2, 3"},
        {i2 + "mem_dq[1]", dq, in, "PIN_A6", "6", "27", "1", "x4", top, "3A", "400.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "0"},
        {i2 + "mem_dq[2]", dq, in, "PIN_A7", "7", "27", "0", "x4", top, "3A", "400.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "0"},
        {i2 + "mem_dq[3]", dq, in, "PIN_A8", "8", "27", "1", "x4", top, "3A", "400.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "0"},
        {i1 + "mem_dqs[1]", dqs, bidir, "PIN_C1", "0", "12", "0", "x2", left, "4A", "300.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "0"},
        {i2 + "mem_dq[4]", dq, in, "PIN_D1", "0", "13", "0", "x2", left, "4A", "300.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "4"},
        {i2 + "mem_dq[5]", dq, bidir, "PIN_E1", "0", "14", "1", "x2", left, "4A", "300.00 MHz",
         "667.00 MHz", sstl, "12mA", "", "", "0"},
        // read_clk has no location; the timing models have no value for key 46.
        {"ddr|read_clk", clock, "", "", "", "", "", "", "", "", "533.00 MHz", "", "", "", "", "",
         ""},
        {i1 + "mem_dqs[2]", dqs, bidir, "PIN_K16", "41", "9", "0", "x2", right, "6", "533.00 MHz",
         "", sstl, "12mA", "", "", "0"},
        {i2 + "mem_dq[6]", dq, in, "PIN_L16", "41", "8", "0", "x2", right, "6", "533.00 MHz", "",
         sstl, "12mA", "", "", "0"},
        // Not placed: no pad, and the strength asked for.
        {i2 + "mem_dq[7]", dq, in, "", "", "", "", "x2", "", "", "533.00 MHz", "", sstl, "8mA", "",
         "", "0"},
    };
    // Title and rows are joined into one text and compared in one go, so an extra, missing or
    // misplaced row fails as surely as a wrong cell.
    std::string expected = std::string(RDB_TABLE_DUNMEMPHY_SUMMARY) + "\n";
    for (const std::vector<std::string> &row : rows)
        expected += row_line(row);
    EXPECT_EQ(table_text(*table), expected);
}

struct BAD_MEMORY_DATA
{
    const char *name;
    // A complete design document, unlike the "members" that the helpers below wrap.
    std::string text;
    const char *place;
    std::string message; // the whole message
};

// Atoms 1 (output (9, 0)) and 2 (none), and the given members.
std::string with_atoms(const std::string &members)
{
    // The given members follow the comma after the atoms, so they must not be empty. Atom 2
    // deliberately has no outputs, which makes [2, 9, 0] a term missing on an existing atom, as
    // opposed to a missing atom such as 9.
    return design_document(R"("atoms": [{"id": 1, "type": 50, "outputs": [{"port": 9}]},
                           {"id": 2, "type": 50}], )" +
                           members);
}

// A pin atom (type 284, a candidate of the summary, unless told otherwise;
// 287 is a candidate I/O buffer) with output (9, 0) and the pad attributes
// the summary reads, but those left out.
nlohmann::json pin_atom(uint32_t id, const std::string &direction,
                        const std::vector<std::string> &left_out = {}, int type = 284)
{
    // The number of braces matters. nlohmann::json reads a list of name and value pairs as an
    // object, so the extra pair around {"port", 9} is what makes "outputs" an array holding one
    // object.
    nlohmann::json atom = {{"id", id}, {"type", type}, {"outputs", {{{"port", 9}}}}};
    // For type 287 the direction argument is dropped with the kinds. GroupPinWithoutPad relies on
    // this: its atom 1 is neither a pin nor does it name a pad.
    if (type != 287) // an I/O buffer is no pin
        atom["kinds"] = {"pin", direction};
    // Attributes are grouped by value type, and the refusals quote that group, as in "lacks the
    // uint attribute".
    nlohmann::json attributes = {
        {"uint",
         {{"CGA_UINT_PAD_TO_CORE_DELAY_CHAIN0", 0}, {"CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1", 0}}},
        {"bool", {{"CGA_BOOL_IS_DQS", false}}},
        {"enum", {{"CGA_ENUM_IO_STANDARD", 3}, {"CGA_ENUM_CURRENT_STRENGTH_ENUM", 2}}}};
    // The caller gives a name without its group, so the name is tried in each one; erasing a key
    // that is not there does nothing. A misspelled name would therefore leave nothing out, and the
    // design would no longer be refused for the intended reason.
    for (const std::string &name : left_out)
        for (auto &kind : attributes.items())
            kind.value().erase(name);
    atom["attributes"] = attributes;
    return atom;
}

// A design of the atoms with pin 1 assigned to the group of anchor 2.
std::string group_design(const std::vector<nlohmann::json> &atoms)
{
    // Both atoms 1 and 2 must be among the given atoms with an output (9, 0), or the assignment is
    // refused for a missing atom or term first. Further atoms can be added as pads or buffers.
    // With a single assignment, a complaint about the pin is placed at /acf_assignments/0/term and
    // one about the anchor at /acf_assignments/0/source.
    nlohmann::json design = {
        {"format", "panelworks-design/1"},
        {"atoms", atoms},
        {"acf_assignments",
         {{{"variable", 854}, {"term", {1, 9, 0}}, {"source", {2, 9, 0}}, {"int", 8}}}}};
    // nlohmann::json keeps object members sorted by name, so the text has "acf_assignments" ahead
    // of "atoms" whatever the order above. The loader thus meets the assignment before the atoms
    // it names.
    return design.dump();
}

// Takes the whole value of "timing_models", its braces included, where with_atoms takes bare
// members.
std::string timing(const std::string &members)
{
    return design_document(R"("timing_models": )" + members);
}

// Number cases sit just past a limit: 2147483648 is one above the largest 32-bit integer,
// -2147483649 one below the smallest, and 13 and 0 keys lie on either side of 1 to 12.
// TimingKeysTwice writes (103, 3, 111) and (103, 3, 111, 0), which are the same key once both are
// filled up with zeros to twelve. TimingModelTwice does the same with a device timing model left
// out and one written as 0.
std::vector<BAD_MEMORY_DATA> bad_memory_data()
{
    return {
        // Assignments.
        {"AssignmentOnAMissingAtom",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [9, 9, 0], "int": 1}])"),
         "/acf_assignments/0/term/0", "no atom with id 9"},
        {"AssignmentOnAMissingTerm",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [2, 9, 0], "int": 1}])"),
         "/acf_assignments/0/term", "atom 2 has no output term (port 9, index 0)"},
        {"AssignmentFromAMissingTerm",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [1, 9, 0],
             "source": [1, 9, 1], "int": 1}])"),
         "/acf_assignments/0/source", "atom 1 has no output term (port 9, index 1)"},
        {"AssignmentFromAMissingAtom",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [1, 9, 0],
             "source": [7, 9, 0], "int": 1}])"),
         "/acf_assignments/0/source/0", "no atom with id 7"},
        {"AssignmentTermShape",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [1, 9], "int": 1}])"),
         "/acf_assignments/0/term", "expected [atom id, port, index], found 2 elements"},
        {"AssignmentWithoutTerm", with_atoms(R"("acf_assignments": [{"variable": 854, "int": 1}])"),
         "/acf_assignments/0/term", "missing required member"},
        {"AssignmentWithoutVariable",
         with_atoms(R"("acf_assignments": [{"term": [1, 9, 0], "int": 1}])"),
         "/acf_assignments/0/variable", "missing required member"},
        {"AssignmentWithoutValue",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [1, 9, 0]}])"),
         "/acf_assignments/0", "an assignment needs its value (int or time)"},
        {"AssignmentWithTwoValues",
         with_atoms(R"("acf_assignments": [{"variable": 315, "term": [1, 9, 0], "int": 1,
             "time": 5}])"),
         "/acf_assignments/0/time", "an assignment has one value: int is also given"},
        {"AssignmentIntBeyond32Bits",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [1, 9, 0],
             "int": 2147483648}])"),
         "/acf_assignments/0/int", "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"AssignmentTimeUnit",
         with_atoms(R"("acf_assignments": [{"variable": 315, "term": [1, 9, 0],
             "time": {"number": 400, "unit": 1}}])"),
         "/acf_assignments/0/time/unit", "a time unit of 1 is out of range (2 to 14)"},
        {"AssignmentUnknownMember",
         with_atoms(R"("acf_assignments": [{"variable": 854, "term": [1, 9, 0], "int": 1,
             "width": 8}])"),
         "/acf_assignments/0/width", "unknown member"},
        {"AssignmentsNotAnArray", with_atoms(R"("acf_assignments": {})"), "/acf_assignments",
         "expected an array, found an object"},

        // The pins a DQ-group assignment puts into the pin summary, and
        // their anchors, give what it reads of their pads.
        {"GroupPinWithoutPad", group_design({pin_atom(1, "input", {}, 287), pin_atom(2, "bidir")}),
         "/acf_assignments/0/term",
         "a DQ-group pin: atom 1 has no pad: it is no pin (kind pin) and names none (fact io_pad)"},
        {"GroupPinWithoutDelayChain",
         group_design(
             {pin_atom(1, "input", {"CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1"}), pin_atom(2, "bidir")}),
         "/acf_assignments/0/term",
         "a DQ-group pin: atom 1 lacks the uint attribute CGA_UINT_PAD_TO_CORE_DELAY_CHAIN1"},
        {"GroupBufferWhosePadLacksItsStandard",
         []
         {
             // The buffer and its pad atom 5 both lack the I/O standard, yet the expected message
             // names atom 5. The attribute is thus looked for on the pad that the fact points to,
             // not on the buffer.
             nlohmann::json buffer = pin_atom(1, "input", {"CGA_ENUM_IO_STANDARD"}, 287);
             // The fact has to be added after pin_atom returns, which takes statements; hence a
             // lambda that is called in place within the table.
             buffer["facts"] = {{"io_pad", 5}};
             return group_design({buffer, pin_atom(2, "bidir"),
                                  pin_atom(5, "input", {"CGA_ENUM_IO_STANDARD"}, 50)});
         }(),
         "/acf_assignments/0/term",
         "a DQ-group pin: pad atom 5 of atom 1 lacks the enum attribute CGA_ENUM_IO_STANDARD"},
        {"GroupAnchorWithoutDqsFlag",
         group_design({pin_atom(1, "input"), pin_atom(2, "bidir", {"CGA_BOOL_IS_DQS"})}),
         "/acf_assignments/0/source",
         "a DQ-group anchor: atom 2 lacks the bool attribute CGA_BOOL_IS_DQS"},
        {"GroupAnchorWithoutCurrentStrength",
         group_design(
             {pin_atom(1, "input"), pin_atom(2, "bidir", {"CGA_ENUM_CURRENT_STRENGTH_ENUM"}, 50)}),
         "/acf_assignments/0/source",
         "a DQ-group anchor: atom 2 lacks the enum attribute CGA_ENUM_CURRENT_STRENGTH_ENUM"},
        {"GroupOutputPinWithoutTermination",
         []
         {
             nlohmann::json output = pin_atom(1, "output");
             // Atom 6 exists but carries no attributes. The fact therefore leads to a real buffer,
             // and the termination type is what is lacking. The input pins in the other cases need
             // no such buffer.
             output["facts"] = {{"io_output_buffer", 6}};
             return group_design({output, pin_atom(2, "bidir"), {{"id", 6}, {"type", 51}}});
         }(),
         "/acf_assignments/0/term",
         "a DQ-group pin: the output atom 1 needs an output buffer (fact io_output_buffer) with "
         "the enum attribute CGA_ENUM_OCT_TYPE"},

        // Timing tables.
        {"TimingKeysTooMany",
         timing(R"({"device": {"table": [{"keys": [1,2,3,4,5,6,7,8,9,10,11,12,13],
             "value": 1}]}})"),
         "/timing_models/device/table/0/keys", "expected 1 to 12 keys, found 13"},
        {"TimingKeysNone", timing(R"({"device": {"io_table": [{"keys": [], "value": 1}]}})"),
         "/timing_models/device/io_table/0/keys", "expected 1 to 12 keys, found 0"},
        {"TimingKeysTwice",
         timing(R"({"models": [{"timing_model": 0, "table": [{"keys": [103, 3, 111], "value": 1},
             {"keys": [103, 3, 111, 0], "value": 2}]}]})"),
         "/timing_models/models/0/table/1/keys",
         "duplicate keys (103, 3, 111, 0, 0, 0, 0, 0, 0, 0, 0, 0)"},
        {"TimingValueBeyond32Bits",
         timing(R"({"device": {"io_table": [{"keys": [1], "value": -2147483649}]}})"),
         "/timing_models/device/io_table/0/value",
         "-2147483649 is out of range (-2147483648 to 2147483647)"},
        {"TimingValueMissing", timing(R"({"device": {"table": [{"keys": [1]}]}})"),
         "/timing_models/device/table/0/value", "missing required member"},
        {"TimingModelTwice",
         timing(
             R"({"models": [{"timing_model": 1}, {"timing_model": 1, "device_timing_model": 0}]})"),
         "/timing_models/models/1/timing_model",
         "duplicate timing model (1, device timing model 0)"},
        {"TimingModelMissing", timing(R"({"models": [{"table": []}]})"),
         "/timing_models/models/0/timing_model", "missing required member"},
        {"TimingDeviceUnknownMember", timing(R"({"device": {"delays": []}})"),
         "/timing_models/device/delays", "unknown member"},
        {"TimingCurrentStrengthKey", timing(R"({"current_strengths": {"8mA": 1}})"),
         "/timing_models/current_strengths/8mA", "key \"8mA\" is not a decimal integer"},
        {"TimingCurrentStrengthValue", timing(R"({"current_strengths": {"2": "x"}})"),
         "/timing_models/current_strengths/2", "expected an integer, found a text"},

        // The I/O utility's current strengths.
        {"IoCurrentStrengthTwice",
         design_document(
             R"("io_current_strengths": [{"family": 14, "io_standard": 3, "asked": 2, "given": 5},
             {"family": 14, "io_standard": 3, "asked": 2, "given": 6}])"),
         "/io_current_strengths/1",
         "duplicate current strength (family 14, I/O standard 3, asked 2)"},
        {"IoCurrentStrengthWithoutGiven",
         design_document(
             R"("io_current_strengths": [{"family": 14, "io_standard": 3, "asked": 2}])"),
         "/io_current_strengths/0/given", "missing required member"},
    };
}
} // namespace

// Only the first DQ-group assignment of a candidate's preferred output
// term, when it names an anchor, asks for the pads.
TEST(LoaderMemoryInterface, PinsTheSummaryPassesOverNeedNoPadData)
{
    // A candidate type with neither a pin kind nor attributes. Asking it for pad data would end in
    // a refusal, so a load that succeeds proves it was passed over. Its second output, (9, 1), is
    // there for the assignment on another term.
    const nlohmann::json bare = {
        {"id", 1}, {"type", 284}, {"outputs", {{{"port", 9}}, {{"port", 9}, {"index", 1}}}}};
    // The anchor has its pad data, so a refusal could come from the bare atom alone.
    const nlohmann::json anchor = pin_atom(2, "bidir");
    const nlohmann::json no_source = {{"variable", 854}, {"term", {1, 9, 0}}, {"int", 8}};
    const nlohmann::json with_source = {
        {"variable", 854}, {"term", {1, 9, 0}}, {"source", {2, 9, 0}}, {"int", 8}};
    const nlohmann::json on_other_term = {
        {"variable", 854}, {"term", {1, 9, 1}}, {"source", {2, 9, 0}}, {"int", 8}};
    const nlohmann::json other_variable = {
        {"variable", 855}, {"term", {1, 9, 0}}, {"source", {2, 9, 0}}, {"int", 8}};
    // The order in the first case is the point: the assignment without a source comes first and
    // settles the matter, although the second one names an anchor. Swapped, the pair would ask for
    // the pads. The other two cases miss on the term, index 1 instead of 0, and on the variable,
    // 855 instead of 854.
    const std::vector<nlohmann::json> cases[] = {
        {no_source, with_source}, {on_other_term}, {other_variable}};
    for (const std::vector<nlohmann::json> &assignments : cases)
    {
        // These cases have no names, so a failure is labelled with the assignments themselves.
        SCOPED_TRACE(nlohmann::json(assignments).dump());
        const nlohmann::json design = {{"format", "panelworks-design/1"},
                                       {"atoms", {bare, anchor}},
                                       {"acf_assignments", assignments}};
        // A new builder for each round keeps one case's atoms, which reuse the ids 1 and 2, out of
        // the next.
        DESIGN_BUILDER builder;
        EXPECT_NO_THROW(load_design_text(design.dump(), LABEL, builder));
    }
    // A pin that is no candidate type is not looked at either.
    nlohmann::json plain = bare;
    // The assignment used here names an anchor and would ask a type 284 atom for its pad. The type
    // is the one thing changed, so it alone explains why this design loads.
    plain["type"] = 50;
    const nlohmann::json design = {{"format", "panelworks-design/1"},
                                   {"atoms", {plain, anchor}},
                                   {"acf_assignments", {with_source}}};
    DESIGN_BUILDER builder;
    EXPECT_NO_THROW(load_design_text(design.dump(), LABEL, builder));
}

TEST(LoaderMemoryInterface, BadValuesAreRefusedWithTheirPlace)
{
    for (const BAD_MEMORY_DATA &bad : bad_memory_data())
    {
        SCOPED_TRACE(bad.name);
        // The message is compared with the case's full text, so rewording a message in the loader
        // means changing it here as well.
        expect_load_error(bad.text, LABEL, bad.place, bad.message);
    }
}
