// The Fitter resource usage summary as whole tables: the frame rows, their
// gates and labels in both styles, the generic logic rows, each family's
// logic section in place (ALM, ALUT, logic elements, Maskel cells, Brennic),
// the transceiver, SERDES, LVDS and power-tile rows, the RAM estimator
// checkpoint, the memory block fallbacks, the debug trace, both panels
// requested through the report manager, the cost on large designs and the
// internal errors.
#include "collector/rpt_collector.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/design_generator.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/cut.h"
#include "host/cut_cell_counts.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/rutil.h"
#include "manager/rpt_manager.h"
#include "tools/design_loader.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// These numbers are passed to use_family. The value 20 is also spelled out in count names such as
// "ram_estimator.family.20", so changing GENERIC means changing those strings too; otherwise the
// estimator counts no longer apply to the family under test.
constexpr DEV_FAMILY_ENUM GENERIC = 20;
constexpr DEV_FAMILY_ENUM REGISTERS_ONLY = 37;
constexpr DEV_FAMILY_ENUM BRENNIC = 30;
// The data ports used for ordinary connections between atoms. The Maskel test connects output 0 to
// input 2 instead, because a carry connection must be told apart from these.
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 3;

// Prefix of a row one level below its heading. It is part of the cell text, so the number of
// spaces counts in the comparison; SUB_SUB further down is the next level with eight spaces.
const std::string SUB = "    -- ";
typedef std::vector<std::vector<std::string>> ROWS;

// Builds the text that table_text gives for a whole table: title line, header line, rows, then the
// footer. Only the header depends on the style here. The rows go through row_line with the cells
// they have, so a new-style table may mix rows of two cells, such as a plain count, with rows of
// three.
std::string expected_table(bool new_style, const ROWS &rows, const std::string &footer = "")
{
    std::string text = std::string("Fitter ") + RDB_RESOURCE_USAGE_SUMMARY_NAME + "\n" +
                       RDB_RESOURCE + " | " + RDB_USAGE +
                       (new_style ? std::string(" | ") + RDB_PERCENTAGE : std::string()) + "\n";
    for (const std::vector<std::string> &row : rows)
        text += row_line(row);
    // The footer gets its own line end here. FOOTNOTES below already ends in one, so a table with
    // footnotes ends in two line ends, and both belong to the expected text.
    if (!footer.empty())
        text += "Footer: " + footer + "\n";
    return text;
}

// Both cells hold one space, unlike EMPTY below, whose cells hold nothing. The frame rows use this
// one, as does the ALM section, while the ALUT and logic-element sections use EMPTY.
const std::vector<std::string> BLANK = {" ", " "};

// Common base of the table tests. A test picks a family, describes a design through the builder,
// then calls summary_text and compares the result as one string, so a missing, extra or misplaced
// row fails as surely as a wrong number.
class ResourceUsageSummaryTest : public testing::Test
{
  protected:
    // Gives family, base family and device family the same number and then sets up the device info
    // with it. In the tests that loop over cases it has to run again after host_reset, before
    // anything else is added to the design.
    void use_family(DEV_FAMILY_ENUM family)
    {
        // The last argument is the one InternalErrors sets to false to reach the
        // has_new_ddb_support check, so a family that should produce a table needs true here.
        m_design.family(family, "Family", true);
        m_design.base_family(family);
        m_design.device_family(family);
        m_device_info.init(family, family);
    }

    // Registers an element with its total and name. The block rows take their label from this name
    // with an "s" added: "M512 block" becomes "M512 blocks" and "X691" becomes "X691s". The
    // descriptor is returned so that a caller can add data such as the bits per block.
    DEV_ELEMENT_DESC &named_element(DEV_ELEMENT_ENUM element, int total, const char *name)
    {
        DEV_ELEMENT_DESC &desc = m_design.element(element, total);
        desc.set_string_data(DEV_ELEMENT_DESC_STRING_NAME, name);
        return desc;
    }

    // Registers a pad that counts as available to the user. Bool 0 is set on each pad made here,
    // and the listed bools add the special roles. The pad is returned by reference so that
    // differential tests can name its partner.
    DEV_PAD &usable_pad(uint32_t global_id, std::initializer_list<int> bools)
    {
        DEV_PAD &pad = m_design.pad(global_id);
        pad.set_bool_data(0, true);
        for (int item : bools)
            pad.set_bool_data(item, true);
        return pad;
    }

    // Two logic cells of element 250 (the first registered) driving a pin on
    // a clock pad; a dedicated input pad and a plain pad stay free.
    void small_design()
    {
        named_element(250, 100, "Logic cell");
        named_element(DEV_ELEMENT_LE, 50, "Logic element");
        // Bool 9 makes pad 100 a clock pad and bool 62 makes pad 101 a dedicated input, while pad
        // 102 has no role. All three count as user pins, which gives the 1 / 3 for pins, 1 / 1 for
        // clock pins and 0 / 1 for dedicated inputs.
        usable_pad(100, {9});
        usable_pad(101, {62});
        usable_pad(102, {});
        m_design.atom(1, 0, {"lcell"}).set_element_type(250);
        m_design.atom(2, 0, {"lcell"}).set_element_type(250);
        m_design.atom(3, 0, {"pin"});
        // The pin sits on pad 100, the clock pad, and brings two I/O registers. Together with the
        // registered output of atom 1 on the next line they make the 3 in the register rows.
        m_design.bit(3, 4).place(3, 100).fact(3, "io_registers", 2);
        m_design.output(1, DATA_OUT).set_registered(true);
        // Three connections in all: atom 1 drives two inputs and atom 2 drives one. The maximum is
        // therefore 2 and the total 3, and over three atoms the average is 1.00. A test that adds
        // an atom without fan-out has to expect 3 / 4 = 0.75 instead.
        m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
        m_design.connect(1, DATA_OUT, 0, 3, DATA_IN, 0);
        m_design.connect(2, DATA_OUT, 0, 3, DATA_IN, 1);
    }

    // Stores the numbers the utility functions report, by name. A second call adds to the first
    // and replaces a count of the same name, so a test can start from a shared list and extend it.
    void counts(const std::vector<std::pair<std::string, int64_t>> &values)
    {
        for (const auto &value : values)
            m_design.model().utility_counts[value.first] = value.second;
    }

    // Ten LABs named "LAB" of ten ALEs, two registers per ALE.
    void ten_labs()
    {
        named_element(DEV_ELEMENT_LAB, 10, "LAB");
        // Ten LABs of ten ALEs give the 100 that the ALM and ALE rows of the family tests show as
        // available.
        m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB, 10);
        // With 100 ALEs this makes 200 registers, the capacity in the first LAB register row of
        // family 7. Other families take the capacity elsewhere: family 14 counts one register per
        // logic element, and family 8 uses the total of element 596.
        m_design.basic_info().set_int_data(33, 2);
    }

    // Produces the panel with a new collector, so nothing gathered for an earlier call is reused
    // after a test has changed the design. The collector stays in the fixture afterwards, which
    // lets a test look at what it created on the way.
    std::string summary_text(bool new_style)
    {
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        // The collector hands over the table, so it is owned and freed here. A null result is
        // turned into "none", which lets the tests for a missing panel use the same comparison as
        // the others.
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            m_collector->collect_resource_usage_summary(new_style));
        return table ? table_text(*table) : std::string("none");
    }

    // Members are destroyed in reverse order, so the collector, which holds on to the facade and
    // the device info it was given, goes before both. Keep it declared last.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
};

// The fan-out rows of small_design: 1 reaches 2 and 3, 2 reaches 3.
const ROWS SMALL_FANOUT_ROWS = {
    {RDB_MAX_FANOUT, "2"},
    {RDB_HIGHEST_NONGLOBAL_FANOUT, "2"},
    {RDB_TOTAL_FANOUT, "3"},
    {RDB_AVERAGE_FANOUT, "1.00"},
};
} // namespace

TEST_F(ResourceUsageSummaryTest, GenericFamilyClassicStyle)
{
    use_family(GENERIC);
    small_design();
    // The register capacity is the sum of both cell elements, 100 + 50 = 150, so 3 registers are 2
    // %. Percentages are rounded to whole numbers, and in this style they stand in brackets in the
    // usage cell.
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_TOTAL_LOGIC_ELEMENTS, "2 / 50 ( 4 % )"},
        {RDB_REGISTERS, "3 / 150 ( 2 % )"},
        {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
        {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

TEST_F(ResourceUsageSummaryTest, GenericFamilyNewStyleAddsThePercentageColumnAndIoRegisters)
{
    use_family(GENERIC);
    small_design();
    // The same numbers as in the classic style, with the percentage moved to a third cell. A row
    // without an available count, such as the I/O registers or the global signals, keeps two
    // cells. The 2 I/O registers come from the pin atom.
    ROWS rows = {
        {"Logic cells", "2 / 100", "2 %"},
        {RDB_TOTAL_LOGIC_ELEMENTS, "2 / 50", "4 %"},
        {RDB_REGISTERS, "3 / 150", "2 %"},
        {RDB_USER_IO_PINS, "1 / 3", "33 %"},
        {SUB + RDB_CLOCK_PINS, "1 / 1", "100 %"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1", "0 %"},
        {RDB_TOTAL_IO_REGISTERS, "2"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    EXPECT_EQ(summary_text(true), expected_table(true, rows));
}

TEST_F(ResourceUsageSummaryTest, RegistersOnlyFamilyShowsRegistersAndMemoryLabels)
{
    use_family(REGISTERS_ONLY);
    small_design();
    // This family must have no logic elements, so the 50 from small_design are taken back. That
    // also leaves 100 as the register capacity instead of 150.
    m_design.element(DEV_ELEMENT_LE, 0);
    // Int 7 is the number of bits in a block, so four blocks offer 4 x 512 = 2,048 bits. The RAM
    // atom below uses 300 of them, which is 15 %, but it occupies a whole block, so the block bits
    // row shows 512, or 25 %.
    named_element(259, 4, "M512 block").set_int_data(7, 512);
    m_design.atom(4, 0, {"ram"}).set_element_type(259);
    m_design.place(4, 7).fact(4, "ram_bits", 300);
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_REGISTERS, "3 / 100 ( 3 % )"},
        {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
        {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        {RDB_NUM_IO_REGISTERS, "2"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
        {"M512 blocks", "1 / 4 ( 25 % )"},
        {RDB_TOTAL_MEMORY_BITS, "300 / 2,048 ( 15 % )"},
        {RDB_TOTAL_RAM_BLOCK_BITS, "512 / 2,048 ( 25 % )"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    // The RAM atom adds one atom without fan-out to the average.
    rows.back() = {RDB_AVERAGE_FANOUT, "0.75"};
    EXPECT_EQ(summary_text(false), expected_table(false, rows));

    // Putting logic elements back breaks the family's rule and has to stop the panel with an
    // internal error. The assertion text is compared literally, spaces included, so rewording the
    // condition in the collector means changing this string.
    m_design.element(DEV_ELEMENT_LE, 5);
    EXPECT_EQ(internal_error_text([this] { summary_text(false); }),
              "CUT_RPT_UTILITY::get_dev_elements_available( DEV_ELEMENT_LE ) == 0");
}

TEST_F(ResourceUsageSummaryTest, BrennicSectionAndTheUserInsertedMacroLabel)
{
    use_family(BRENNIC);
    small_design();
    // Ten of this element are the available count of the first BNLE row. None is in use, so the
    // whole section reads zero and the test checks its labels, order and indents.
    m_design.element(547, 10);
    m_design.atom(5, 0, {"user_inserted"});
    const std::string zero = "0";
    // The comparison is exact: the space after the combinational label, the headings with an empty
    // second cell and the row of two empty cells before the user-inserted macros are all part of
    // the expected table. The logic element and register rows of the generic family do not appear
    // here.
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_TOTAL_BNLES, "0 / 10 ( 0 % )"},
        {RDB_TOTAL_BNLE_MACROS, zero},
        {std::string(RDB_COMB_BNLES) + " ", ""},
        {SUB + RDB_BNLES, zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {RDB_FF_BNLES, ""},
        {SUB + RDB_BNLES, zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {RDB_DSP_BNLES, ""},
        {SUB + RDB_BNLES, zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {RDB_BUFFER_BNLES, ""},
        {SUB + RDB_BNLES, zero},
        {"        -- Routing", zero},
        {"        -- Clock", zero},
        {"        -- Delay", zero},
        {SUB + RDB_BNLE_MACROS, zero},
        {"        -- Routing", zero},
        {"        -- Clock", zero},
        {"        -- Delay", zero},
        {RDB_RESERVED_BNLES, zero},
        {"", ""},
        {RDB_USER_INSERTED_BNCELL_MACROS, "1"},
        {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
        {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
        {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        BLANK,
        {RDB_GLOBAL_SIGNALS, "0"},
    };
    rows.insert(rows.end(), SMALL_FANOUT_ROWS.begin(), SMALL_FANOUT_ROWS.end());
    // The user-inserted atom is the fourth atom and drives nothing, so the average falls to 3 / 4.
    rows.back() = {RDB_AVERAGE_FANOUT, "0.75"};
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

TEST_F(ResourceUsageSummaryTest, ClockPinsOfADifferentialPairCountOnce)
{
    use_family(GENERIC);
    named_element(250, 10, "Logic cell");
    // Pad 0 leads the pair (68) and names pad 1 as partner; pad 1 points back.
    usable_pad(100, {9, 65, 68}).set_int_data(6, 1);
    // Int 6 holds the partner's position in the order of registration, not its global id: pad 100
    // is number 0 and pad 101 is number 1. Both carry the clock bool, but only the leader has bool
    // 68.
    usable_pad(101, {9, 65}).set_int_data(6, 0);
    for (uint32_t id : {1u, 2u})
    {
        m_design.atom(id, 0, {"pin"});
        // Atom 1 goes on pad 100 and atom 2 on pad 101, so both halves of the pair are occupied.
        // Counting pads would give 2 / 2; the row has to read 1 / 1.
        m_design.bit(id, 4).place(id, 99 + id);
    }
    const std::string text = summary_text(false);
    EXPECT_NE(text.find(SUB + RDB_CLOCK_PINS + " | 1 / 1 ( 100 % )"), std::string::npos) << text;
}

TEST_F(ResourceUsageSummaryTest, GlobalSignalsAndTheClockNetworkRows)
{
    use_family(GENERIC);
    named_element(292, 8, "Global clock");
    m_design.atom(1, 0, {"lcell"});
    m_design.atom(2, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 2, DATA_IN, 0);
    // Marks the only connected input as global. One global signal on 8 clocks is 12.5 %, shown as
    // 13 %. As there is no other connection, the row for the highest non-global fan-out is left
    // out of the table below.
    m_design.input(2, DATA_IN, 0).set_global(4);
    // No cell element is registered, so the logic elements row is a plain count without an
    // available number, and without pads there are no pin rows. The average is one connection over
    // two atoms.
    const ROWS rows = {
        {RDB_TOTAL_LOGIC_ELEMENTS, "2"}, BLANK,
        {RDB_GLOBAL_SIGNALS, "1"},       {"Global clocks", "1 / 8 ( 13 % )"},
        {RDB_MAX_FANOUT, "1"},           {RDB_TOTAL_FANOUT, "1"},
        {RDB_AVERAGE_FANOUT, "0.50"},
    };
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

TEST_F(ResourceUsageSummaryTest, MemoryBlocksFallBackToTheGlobalDataThenTheEstimator)
{
    use_family(GENERIC);
    named_element(259, 10, "M512 block");
    named_element(260, 10, "M4K block");
    m_design.atom(1, 0, {"ram"});
    // Makes the estimator usable for family 20 and lets it report three blocks of element 259. The
    // RAM atom has neither an element type nor a place, so its blocks cannot be counted from the
    // placement.
    m_design.model().utility_counts["ram_estimator.family.20"] = 1;
    m_design.model().utility_counts["ram_estimator.memory_blocks.259"] = 3;
    // The global data report two M4K blocks. While these data are available they decide both rows:
    // M512 reads 0 although the estimator would say 3.
    m_design.idb_global(0, 13, 2);
    std::string text = summary_text(false);
    EXPECT_NE(text.find("M4K blocks | 2 / 10 ( 20 % )"), std::string::npos) << text;
    EXPECT_NE(text.find("M512 blocks | 0 / 10 ( 0 % )"), std::string::npos) << text;
    // The estimator exists after the first panel even though its numbers were not shown. This
    // confirms that the zero for M512 comes from the order of the sources and not from a missing
    // estimator.
    ASSERT_TRUE(m_collector->m_ram_estimator);

    // With the global data gone the same design falls through to the estimator, and M512 changes
    // from 0 to its 3 blocks.
    m_design.idb_available(false);
    text = summary_text(false);
    EXPECT_NE(text.find("M512 blocks | 3 / 10 ( 30 % )"), std::string::npos) << text;
}

TEST_F(ResourceUsageSummaryTest, NoPanelWithoutDeviceOrChipEntry)
{
    use_family(GENERIC);
    m_design.no_current_device();
    // A missing device is no internal error: the collector returns null and summary_text turns
    // that into "none".
    EXPECT_EQ(summary_text(false), "none");

    m_collector.reset();
    DESIGN_BUILDER fresh;
    use_family(GENERIC);
    m_design.no_action_point();
    EXPECT_EQ(summary_text(true), "none");
}

TEST_F(ResourceUsageSummaryTest, InternalErrors)
{
    use_family(GENERIC);
    // The device's internal family is switched to 21, which is registered without the new database
    // support. The user family stays as use_family left it.
    m_design.internal_family(21);
    m_design.family(21, "Old", false);
    EXPECT_EQ(internal_error_text([this] { summary_text(false); }),
              "fam_info.has_new_ddb_support(user_device)");

    // Family 21 is still in place, so this also fixes the order of the checks: the missing basic
    // info has to be reported before the family is looked at.
    m_design.device().set_basic_info(nullptr);
    EXPECT_EQ(internal_error_text([this] { summary_text(false); }), "basic_info != NULL");
}

// ---- the family logic sections in place --------------------------------------------

namespace
{
// Label prefixes of the ALM section, which indents with table markers instead of the "-- " of the
// classic rows. T is one level, TI adds an indent to it, and TTI is one level deeper.
const std::string T = RDB_TAB;
const std::string TI = std::string(RDB_TAB) + RDB_INDENT;
const std::string TTI = std::string(RDB_TAB) + RDB_TAB + RDB_INDENT;
const std::string SUB_SUB = "        -- ";
const std::vector<std::string> EMPTY = {"", ""};
// The star after the label refers to the footnote in FOOTNOTES, so tables with this row are
// expected together with that footer.
const std::string REGISTERS_LABEL = std::string(RDB_TOTAL_REGISTERS) + "*  ";
const std::string LAB_LABEL = std::string(RDB_TOTAL) + " LABs" + RDB_LU_PARTIAL_OR_COMPLETE;
const std::string FOOTNOTES = std::string("*") + RDB_LU_FF_FOOTNOTE + "\n";

// Adds rows at the end. The two arguments have to be different tables, since inserting a vector's
// own range into itself is undefined.
void append(ROWS &rows, const ROWS &more) { rows.insert(rows.end(), more.begin(), more.end()); }

// The counts the compiler utilities give for the ALM and ALUT designs below.
const std::vector<std::pair<std::string, int64_t>> ALM_ALUT_COUNTS = {
    {"logic_utilization.final_alms", 40},
    {"logic_utilization.lut_and_register_alms", 20},
    {"logic_utilization.lut_only_alms", 10},
    {"logic_utilization.register_only_alms", 5},
    {"logic_utilization.memory_alms", 5},
    {"logic_utilization.unavailable_alms", 8},
    {"logic_utilization.unavailable_location_constrained_alms", 1},
    {"logic_utilization.unavailable_lab_wide_signal_alms", 2},
    {"logic_utilization.unavailable_lab_input_limit_alms", 3},
    {"logic_utilization.unavailable_virtual_io_alms", 2},
    {"logic_utilization.recoverable_alms", 6},
    {"logic_utilization.needed_alms", 45},
    {"clustering_difficulty", 1},
    {"logic_lab_count", 4},
    {"memory_lab_count", 1},
    {"primary_register_count", 50},
    {"secondary_register_count", 20},
    {"total_used_alut_count", 80},
    {"ale_count", 70},
    {"half_ale_count", 60},
    {"comb_only_half_ale_count", 30},
    {"reg_only_half_ale_count", 10},
    {"comb_with_reg_half_ale_count", 20},
    {"atom_stats.lut_count", 50},
    {"atom_stats.nlut_count.7", 1},
    {"atom_stats.nlut_count.4", 4},
    {"atom_stats.nlut_count.3", 5},
    {"atom_stats.wire_lut_count", 9},
    {"atom_stats.normal_mode_lut_count", 30},
    {"atom_stats.arithmetic_mode_lut_count", 20},
    {"atom_stats.lutreg_dff_count", 4},
    {"atom_stats.lab_dff_count", 72},
    {"atom_stats.design_lab_ff_count", 67},
    {"atom_stats.router_duplicated_lab_ff_count", 5},
    {"atom_stats.io_dff_count", 7},
    {"ale_utilization_stats.0", 85},
    {"ale_utilization_stats.1", 12},
    {"ale_utilization_stats.2", 1},
    {"ale_utilization_stats.4", 2},
    {"ale_utilization_stats.5", 3},
    {"ale_utilization_stats.7", 4},
    {"ale_utilization_stats.8", 1},
    {"ale_utilization_stats.12", -5},
};

// The ALUT rows from the LUTs by inputs to the difficulty line.
ROWS alut_lut_rows()
{
    // The LUT rows show the counts by number of inputs: 1, 4 and 5 for seven, four and three
    // inputs, and 0 where ALM_ALUT_COUNTS names nothing. The utilization is
    // ale_utilization_stats.0, where 85 of 200 is 42.5 % and rounds to 43. Clustering difficulty 1
    // reads "Medium".
    return {
        EMPTY,
        {std::string(RDB_COMBINATIONAL) + " " + RDB_TOTAL_LUT_USAGE, ""},
        {SUB + RDB_TOTAL_7LUTS, "1"},
        {SUB + RDB_TOTAL_6LUTS, "0"},
        {SUB + RDB_TOTAL_5LUTS, "0"},
        {SUB + RDB_TOTAL_4LUTS, "4"},
        {SUB + RDB_TOTAL_LTE_3LUTS, "5"},
        EMPTY,
        {std::string(RDB_COMBINATIONAL) + " " + RDB_ALUTS_BY_MODE, ""},
        {SUB + RDB_LCELLS_BY_MODE_NORMAL, "30"},
        {SUB + RDB_LCELLS_BY_MODE_EXTENDED_LUT, "0"},
        {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "20"},
        {SUB + RDB_LCELLS_BY_MODE_SHARED_ARITHMETIC, "0"},
        EMPTY,
        {RDB_LOGIC_UTILIZATION, "85 / 200 ( 43 % )"},
        {SUB + "Difficulty Clustering Design", "Medium"},
    };
}

// The reason rows both ALUT families with memory LABs show for these counts.
ROWS alut_reason_rows()
{
    // The values come from ale_utilization_stats 2, 4, 5, 6, 7 and 8 in that order. Number 6 is
    // not set and so gives the 0 for the 5 LUTs. The neighbouring values are chosen to differ, so
    // two swapped rows show up.
    return {
        {SUB_SUB + "Unavailable due to Memory LAB use", "1"},
        {SUB_SUB + "Unavailable due to unpartnered 7 LUTs", "2"},
        {SUB_SUB + "Unavailable due to unpartnered 6 LUTs", "3"},
        {SUB_SUB + "Unavailable due to unpartnered 5 LUTs", "0"},
        {SUB_SUB + "Unavailable due to LAB-wide signal conflicts", "4"},
        {SUB_SUB + "Unavailable due to LAB input limits", "1"},
        EMPTY,
    };
}

// Adds the ten-LAB design and the rows shared by the families with a logic section of their own.
// Each test still writes out the section under test, so that its place in the frame is checked as
// well.
class FamilySummaryTest : public ResourceUsageSummaryTest
{
  protected:
    // The small design on ten LABs, routed; 400 LAB register places.
    void alm_alut_design(DEV_FAMILY_ENUM family)
    {
        use_family(family);
        small_design();
        ten_labs();
        m_design.element(596, 400);
        counts(ALM_ALUT_COUNTS);
        m_design.routed();
    }

    // The frame rows after the logic section down to the global signals.
    static ROWS pin_rows(bool new_style)
    {
        // The blank row after the pins is left to the caller, because some families place an I/O
        // register row between the two.
        if (new_style)
            return {
                {RDB_USER_IO_PINS, "1 / 3", "33 %"},
                {SUB + RDB_CLOCK_PINS, "1 / 1", "100 %"},
                {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1", "0 %"},
            };
        return {
            {RDB_USER_IO_PINS, "1 / 3 ( 33 % )"},
            {SUB + RDB_CLOCK_PINS, "1 / 1 ( 100 % )"},
            {SUB + RDB_DEDICATED_INPUT_PINS, "0 / 1 ( 0 % )"},
        };
    }
};
} // namespace

// A new-style family: panel 10 has the ALM section and the I/O registers it
// returns; panel 9 on the same collector has the ALUT section in triples.
TEST_F(FamilySummaryTest, AlmFamilyBothPanels)
{
    alm_alut_design(8);
    // Atom 4 below uses one of these four DSP elements, while nothing uses the floating-point
    // ones; a row with 0 used is still shown. Atom 4 is also the fourth atom, hence the average of
    // 0.75 in both tables.
    named_element(262, 4, "DSP BNLE");
    named_element(1277, 2, "FP DSP");
    m_design.atom(4, 0).set_element_type(262);

    // The parts add up where the labels say so: 20 + 10 + 5 + 5 = 40 ALMs in the final placement,
    // 1 + 2 + 3 + 2 = 8 unavailable, 4 + 1 = 5 LABs, and 67 + 5 = 72 registers by function. The 45
    // needed ALMs are a count of their own and appear twice, first with the total of 100 and then
    // alone.
    ROWS alm = {
        {"Logic cells", "2 / 100", "2 %"},
        {RDB_LOGIC_UTILIZATION_ALM, "45 / 100", "45 %"},
        {RDB_LU_ALM_NEEDED, "45"},
        {T + RDB_LU_ALM_FINAL + RDB_LU_ALM_EQN, "40 / 100", "40 %"},
        {T + T + RDB_LU_ALM_LUT_FF, "20"},
        {T + T + RDB_LU_ALM_LUT, "10"},
        {T + T + RDB_LU_ALM_FF, "5"},
        {T + T + RDB_LU_ALM_MEM + " " + RDB_LU_ALMS_MEM_NOTE, "5"},
        {T + RDB_LU_ALM_RECOVERABLE, "6 / 100", "6 %"},
        {T + RDB_LU_ALM_UNAVAILABLE + RDB_LU_ALM_EQN, "8 / 100", "8 %"},
        {T + T + RDB_LU_ALM_UNAVAILABLE_LOCATION_CONSTRAINED_LOGIC, "1"},
        {T + T + RDB_LU_ALM_UNAVAILABLE_LAB_WIDE_SIGNALS, "2"},
        {T + T + RDB_LU_ALM_UNAVAILABLE_LAB_INPUT_LIMITS, "3"},
        {T + T + RDB_LU_ALM_UNAVAILABLE_VIRTUAL_IOS, "2"},
        BLANK,
        {RDB_LU_PACKING_DIFFICULTY, RDB_LU_PACKING_DIFFICULTY_MEDIUM},
        BLANK,
        {LAB_LABEL, "5 / 10", "50 %"},
        {TI + RDB_LOGIC + " LABs", "4"},
        {TI + RDB_MEMORY + " LABs " + RDB_LU_LABS_MEM_NOTE, "1"},
        BLANK,
        {std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_LOGIC, "50"},
        {TI + RDB_TOTAL_7LUTS, "1"},
        {TI + RDB_TOTAL_6LUTS, "0"},
        {TI + RDB_TOTAL_5LUTS, "0"},
        {TI + RDB_TOTAL_4LUTS, "4"},
        {TI + RDB_TOTAL_LTE_3LUTS, "5"},
        {std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_WIRELUT, "9"},
        {RDB_LU_FF_LOGIC_REGISTERS, "72"},
        {TI + RDB_LU_FF_BY_TYPE, " "},
        {TTI + RDB_LU_FF_BY_TYPE_PRIM, "50 / 100", "50 %"},
        {TTI + RDB_LU_FF_BY_TYPE_SEC, "20 / 100", "20 %"},
        {TI + RDB_LU_FF_BY_FUNCTION, " "},
        {TTI + RDB_LU_FF_BY_FUNCTION_DESIGN, "67"},
        {TTI + RDB_LU_FF_BY_FUNCTION_ROUTER, "5"},
        BLANK,
    };
    append(alm, pin_rows(true));
    append(alm, {
                    // The ALM section's count, not the 2 of the pin atom.
                    {RDB_TOTAL_IO_REGISTERS, "7"},
                    BLANK,
                    {RDB_GLOBAL_SIGNALS, "0"},
                    {RDB_DSP_BNLES, "1 / 4", "25 %"},
                    {RDB_FP_DSP_BNLES, "0 / 2", "0 %"},
                    {RDB_MAX_FANOUT, "2"},
                    {RDB_HIGHEST_NONGLOBAL_FANOUT, "2"},
                    {RDB_TOTAL_FANOUT, "3"},
                    {RDB_AVERAGE_FANOUT, "0.75"},
                });

    // The same design in the classic style. The LAB registers are measured against element 596, so
    // 72 of 400 is 18 % here and again in the register section further down.
    ROWS alut = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_LOGIC_CELLS_USED, "80 / 200 ( 40 % )"},
        {SUB + RDB_TOTAL_COMB_ALUTS, "50 / 200 ( 25 % )"},
        {SUB + RDB_TOTAL_MLAB_ALUTS, "0 / 100 ( 0 % )"},
        {RDB_TOTAL_LAB_REGISTERS, "72 / 400 ( 18 % )"},
    };
    append(alut, alut_lut_rows());
    // The 60 is half_ale_count. The recoverable triples are given to the report as -5 in
    // ale_utilization_stats.12 and shown without the sign; the 12 unavailable ones are
    // ale_utilization_stats.1.
    append(alut,
           {
               {SUB + "Combinational ALUT/register/register triples used in final Placement", "60"},
               {SUB + "Estimated triples recoverable by pairing ALUTs and registers as design grows",
                "5"},
               {SUB + "Estimated Combinational ALUT/register/register triples unavailable", "12"},
           });
    append(alut, alut_reason_rows());
    append(alut, {
                     // The summary's registers: the registered cell and the pin's two.
                     {REGISTERS_LABEL, "3"},
                     {SUB + RDB_TOTAL_LAB_REGISTERS, "72 / 400 ( 18 % )"},
                     // No pin register layout is known for this family.
                     {SUB + RDB_TOTAL_IO_REGISTERS, "7"},
                     EMPTY,
                     {RDB_TOTAL_ALES, "70 / 100 ( 70 % )"},
                     EMPTY,
                     {LAB_LABEL, "5 / 10 ( 50 % )"},
                     {SUB + RDB_LOGIC + " LABs", "4 / 5 ( 80 % )"},
                     {SUB + RDB_MEMORY + " LABs", "1 / 5 ( 20 % )"},
                     EMPTY,
                 });
    append(alut, pin_rows(false));
    append(alut, {
                     BLANK,
                     {RDB_GLOBAL_SIGNALS, "0"},
                     {RDB_DSP_BNLES, "1 / 4 ( 25 % )"},
                     {RDB_FP_DSP_BNLES, "0 / 2 ( 0 % )"},
                     {RDB_MAX_FANOUT, "2"},
                     {RDB_HIGHEST_NONGLOBAL_FANOUT, "2"},
                     {RDB_TOTAL_FANOUT, "3"},
                     {RDB_AVERAGE_FANOUT, "0.75"},
                 });

    // Both panels have to come from one collector, so summary_text, which would replace it in
    // between, is not used. This shows that what the first panel stores, such as the I/O register
    // count of the ALM section, does not disturb the second.
    m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> fractional(m_collector->collect_resource_usage_summary(true));
    ASSERT_TRUE(fractional);
    EXPECT_EQ(table_text(*fractional), expected_table(true, alm));
    std::unique_ptr<RDB_TABLE_OBJECT> classic(m_collector->collect_resource_usage_summary(false));
    ASSERT_TRUE(classic);
    // Only the classic table has the footnotes; the fractional one above is expected without a
    // footer.
    EXPECT_EQ(table_text(*classic), expected_table(false, alut, FOOTNOTES));
}

// A classic-style family of ALUTs and registers with pairs, LUT registers
// and a pin register layout (6 per regular pin, 2 per clock and dedicated pin).
TEST_F(FamilySummaryTest, AlutFamily)
{
    alm_alut_design(7);
    // The flag selects the 18-bit label for the DSP row, with the 8 as its available count. The
    // logic-element test leaves the flag unset and expects a 9-bit label.
    counts({{"dsp_mac_elements_available", 8}, {"mac_block_uses_18_bit_elements", 1}});
    // Unlike family 8, this family has a row for ALUTs used as registers, and its first LAB
    // register row counts against 200, two per ALE. The register section further down still uses
    // the 400 of element 596 for the same 72 registers.
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        {RDB_LOGIC_CELLS_USED, "80 / 200 ( 40 % )"},
        {SUB + RDB_TOTAL_COMB_ALUTS, "50 / 200 ( 25 % )"},
        {SUB + RDB_TOTAL_MLAB_ALUTS, "0 / 100 ( 0 % )"},
        {SUB + RDB_TOTAL_LUTREG_ALUTS, "4 / 200 ( 2 % )"},
        {RDB_TOTAL_LAB_REGISTERS, "72 / 200 ( 36 % )"},
    };
    append(rows, alut_lut_rows());
    // Pairs, where family 8 has triples, and split further: 30 without a register, 10 with only a
    // register and 20 with both make up the 60.
    append(rows,
           {
               {SUB + "Combinational ALUT/register pairs used in final Placement", "60"},
               {SUB_SUB + RDB_LOGIC_CELLS_NO_REGISTER, "30"},
               {SUB_SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "10"},
               {SUB_SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "20"},
               {SUB + "Estimated pairs recoverable by pairing ALUTs and registers as design grows",
                "5"},
               {SUB + "Estimated Combinational ALUT/register pairs unavailable", "12"},
           });
    append(rows, alut_reason_rows());
    // The I/O register capacity follows from the three pads: 6 for the plain one and 2 each for
    // the clock and the dedicated pad make 10, so 7 are 70 %.
    append(rows, {
                     {REGISTERS_LABEL, "3"},
                     {SUB + RDB_TOTAL_LAB_REGISTERS, "72 / 400 ( 18 % )"},
                     {SUB + RDB_TOTAL_IO_REGISTERS, "7 / 10 ( 70 % )"},
                     {SUB + RDB_TOTAL_LUTREG_REGISTERS, "4"},
                     EMPTY,
                     {RDB_TOTAL_ALES, "70 / 100 ( 70 % )"},
                     EMPTY,
                     {LAB_LABEL, "5 / 10 ( 50 % )"},
                     {SUB + RDB_LOGIC + " LABs", "4 / 5 ( 80 % )"},
                     {SUB + RDB_MEMORY + " LABs", "1 / 5 ( 20 % )"},
                     EMPTY,
                 });
    append(rows, pin_rows(false));
    append(rows, {
                     BLANK,
                     {RDB_GLOBAL_SIGNALS, "0"},
                     {RDB_DSP_18_BIT_BLOCK_ELEMENTS, "0 / 8 ( 0 % )"},
                 });
    append(rows, SMALL_FANOUT_ROWS);
    EXPECT_EQ(summary_text(false), expected_table(false, rows, FOOTNOTES));
}

// Tessary II and Zephor: the logic-element section, the LAB row of the frame
// (not available before the fit) and the family's register capacities.
TEST_F(FamilySummaryTest, LogicElementFamilies)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        bool fitted;
        // The whole LAB row, since label and value both change: an unfitted design has the plain
        // label and "not available", a fitted one the longer label and a count.
        std::vector<std::string> lab_row;
        ROWS register_rows;
        // The debug messages in the order they are sent. Family 14 sends one more than family 15,
        // with the numbers it compares.
        std::vector<std::string> debug;
    };
    // Family 15 has 90 + 3 = 93 registers: only the plain pad counts for I/O, and 3 registers less
    // 2 in LABs leave 1. Family 14 has 100 + 9 = 109, where the 9 are 5 for the plain pad and 2
    // each for the clock and dedicated pads. The 1 is thus subtracted in one case and read from a
    // count in the other.
    const CASE cases[] = {
        // LAB registers: element 509; I/O: 3 per regular pin; the I/O
        // registers are the summary's registers less the LAB registers.
        {15,
         false,
         {std::string(RDB_TOTAL) + " LABs", RDB_NOT_AVAIL},
         {{REGISTERS_LABEL, "3 / 93 ( 3 % )"},
          {SUB + RDB_TOTAL_LAB_REGISTERS, "2 / 90 ( 2 % )"},
          {SUB + RDB_TOTAL_IO_REGISTERS, "1 / 3 ( 33 % )"}},
         {"LAB DFFs: 2", "I/O DFFs: 1"}},
        // LAB registers: one per LE; I/O: 5 per regular pin, 2 per clock and
        // dedicated pin; the I/O registers come from the atom statistics.
        {14,
         true,
         {LAB_LABEL, "0 / 10 ( 0 % )"},
         {{REGISTERS_LABEL, "3 / 109 ( 3 % )"},
          {SUB + RDB_TOTAL_LAB_REGISTERS, "2 / 100 ( 2 % )"},
          {SUB + RDB_TOTAL_IO_REGISTERS, "1 / 9 ( 11 % )"}},
         {"register_count = 3; le_count.dff_count = 4; get_ddio_regs = 0", "LAB DFFs: 2",
          "I/O DFFs: 1"}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.family);
        // The fixture outlives a pass of the loop. The collector of the previous case goes first,
        // then the host state is cleared, and then the design is built again from the family on.
        // The other loops in these tests keep the same order.
        m_collector.reset();
        host_reset();
        use_family(test.family);
        small_design();
        ten_labs();
        // Set for both families although only family 15 takes its LAB capacity from it. Family 14
        // has to show 100 all the same.
        m_design.element(509, 90);
        // The counts describe 40 cells in three ways: 20 + 5 + 15 by register use, 20 + 10 + 5 + 3
        // + 2 by LUT inputs and 30 + 10 by mode. The table joins the last three LUT counts into
        // one row of 10. The dff_count of 4 shows up only in the debug text of family 14.
        counts({{"ale_count", 40},
                {"comb_only_half_ale_count", 20},
                {"reg_only_half_ale_count", 5},
                {"comb_with_reg_half_ale_count", 15},
                {"atom_stats.nlut_count.4", 20},
                {"atom_stats.nlut_count.3", 10},
                {"atom_stats.nlut_count.2", 5},
                {"atom_stats.nlut_count.1", 3},
                {"atom_stats.nlut_count.0", 2},
                {"atom_stats.normal_mode_lut_count", 30},
                {"atom_stats.arithmetic_mode_lut_count", 10},
                {"atom_stats.dff_count", 4},
                {"atom_stats.lab_dff_count", 2},
                {"atom_stats.io_dff_count", 1},
                {"dsp_mac_elements_available", 6}});
        if (test.fitted)
            m_design.routed();
        ROWS rows = {
            {"Logic cells", "2 / 100 ( 2 % )"},
            {RDB_TOTAL_LCELLS, "40 / 100 ( 40 % )"},
            {SUB + RDB_LOGIC_CELLS_NO_REGISTER, "20"},
            {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "5"},
            {SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "15"},
            EMPTY,
            {RDB_TOTAL_LCELL_LUT_USAGE, ""},
            {SUB + RDB_TOTAL_4LUTS, "20"},
            {SUB + RDB_TOTAL_3LUTS, "10"},
            {SUB + RDB_TOTAL_LTE_2LUTS, "10"},
            {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "5"},
            EMPTY,
            {RDB_LCELLS_BY_MODE, ""},
            {SUB + RDB_LCELLS_BY_MODE_NORMAL, "30"},
            {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "10"},
            EMPTY,
        };
        append(rows, test.register_rows);
        append(rows, {EMPTY, test.lab_row});
        append(rows, pin_rows(false));
        append(rows, {
                         BLANK,
                         {RDB_GLOBAL_SIGNALS, "0"},
                         {RDB_DSP_9_BIT_BLOCK_ELEMENTS_TESSARYII, "0 / 6 ( 0 % )"},
                     });
        append(rows, SMALL_FANOUT_ROWS);
        // Building the design may leave records behind, so they are cleared right before the
        // panel. The debug texts can then be compared as a complete list.
        msg_clear_debug_records();
        EXPECT_EQ(summary_text(false), expected_table(false, rows, FOOTNOTES));
        EXPECT_EQ(msg_get_debug_texts(), test.debug);
    }
}

// Maskel: the logic-cell section of a fitted design, the LAB row without the
// partial note, carry chains, user-inserted cells, the classic I/O register
// row and the older memory labels.
TEST_F(FamilySummaryTest, MaskelFamily)
{
    // Element 259 carries an M4K block here, so the memory rows count in 4,096 bits: four blocks
    // offer 16,384, the 1,000 bits in use are 6 %, and the one block in use is 25 %.
    use_family(56);
    small_design();
    ten_labs();
    m_design.routed();
    // Cell 1's carry out feeds cell 2's carry in: both are in a carry chain.
    m_design.connect(1, 0, 0, 2, 2, 0);
    m_design.atom(5, 0, {"user_inserted"});
    named_element(259, 4, "M4K block").set_int_data(7, 4096);
    m_design.atom(6, 0, {"ram"}).set_element_type(259);
    m_design.place(6, 7).fact(6, "ram_bits", 1000);
    // Count 0 is the number of cells in use. The loop gives the other counts their own index as
    // value, so a row that reads the wrong count shows which one it took: 3 without a register is
    // count 3, and 15 for the 4 LUTs is count 15. The parts are not meant to add up to 30.
    counts({{CUT_RPT_MSK_COUNT::count_name(0), 30}});
    for (int index = 1; index < CUT_RPT_MSK_COUNT::COUNT; ++index)
        counts({{CUT_RPT_MSK_COUNT::count_name(index), index}});
    ROWS rows = {
        {"Logic cells", "2 / 100 ( 2 % )"},
        // Ten cells per LAB, whatever the ALEs per LAB.
        {RDB_TOTAL_LCELLS, "30 / 100 ( 30 % )"},
        {SUB + RDB_LOGIC_CELLS_NO_REGISTER, "3"},
        {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "1"},
        {SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "2"},
        EMPTY,
        {RDB_TOTAL_LCELL_LUT_USAGE, ""},
        {SUB + RDB_TOTAL_4LUTS, "15"},
        {SUB + RDB_TOTAL_3LUTS, "14"},
        {SUB + RDB_TOTAL_2LUTS, "13"},
        {SUB + RDB_TOTAL_1LUTS, "12"},
        {SUB + RDB_TOTAL_0LUTS, "11"},
        EMPTY,
        {RDB_LCELLS_BY_MODE, ""},
        {SUB + RDB_LCELLS_BY_MODE_NORMAL, "5"},
        {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "4"},
        {SUB + RDB_LCELLS_BY_MODE_QFBK, "6"},
        {SUB + RDB_LCELLS_BY_MODE_REGCASC, "9"},
        {SUB + RDB_LCELLS_BY_MODE_SYNC, "7"},
        {SUB + RDB_LCELLS_BY_MODE_ASYNC, "8"},
        EMPTY,
        // I/O capacity 6 x 1 + 2 x 1 + 2 x 1, and 50 logic elements.
        {RDB_TOTAL_REGISTERS, "3 / 60 ( 5 % )"},
        {std::string(RDB_TOTAL) + " LABs", "0 / 10 ( 0 % )"},
        {"Logic elements in carry chains", "2"},
        {RDB_USER_INSERTED_LCELLS, "1"},
    };
    append(rows, pin_rows(false));
    // There are four connections, but the carry connection raises only the maximum. The total
    // stays at 3, and over the five atoms the average is 0.60.
    append(rows, {
                     {RDB_NUM_IO_REGISTERS, "2"},
                     BLANK,
                     {RDB_GLOBAL_SIGNALS, "0"},
                     {"M4K blocks", "1 / 4 ( 25 % )"},
                     {RDB_TOTAL_MEMORY_BITS, "1,000 / 16,384 ( 6 % )"},
                     {RDB_TOTAL_RAM_BLOCK_BITS, "4,096 / 16,384 ( 25 % )"},
                     // Cell 1 reaches cells 2 and 3 through its data output
                     // and cell 2 again through its carry output.
                     {RDB_MAX_FANOUT, "3"},
                     {RDB_HIGHEST_NONGLOBAL_FANOUT, "2"},
                     {RDB_TOTAL_FANOUT, "3"},
                     {RDB_AVERAGE_FANOUT, "0.60"},
                 });
    EXPECT_EQ(summary_text(false), expected_table(false, rows));
}

// ---- periphery, transceiver and power-tile rows -------------------------------------

namespace
{
// An element row as the tables below give it: element, used, available.
struct ELEMENT_ROW
{
    DEV_ELEMENT_ENUM element;
    int used;
    int available;
};

// Base for rows that depend on element counts alone. Its designs start without atoms and pads,
// which keeps the pin and fan-out rows out and leaves the expected tables short.
class PeripherySummaryTest : public ResourceUsageSummaryTest
{
  protected:
    // An element named "X<number>" whose atoms the atom counters count as used.
    void element_in_use(const ELEMENT_ROW &row)
    {
        // The name carries the element number, so the label in the table tells which element a row
        // came from. The used count is set directly instead of being built from atoms, which would
        // bring rows of their own.
        const std::string name = "X" + std::to_string(row.element);
        named_element(row.element, row.available, name.c_str());
        counts({{"atom_counter." + std::to_string(row.element), row.used}});
    }

    // The table of a design without atoms or pins: the blank row and the
    // global signals, then the rows given.
    static std::string table_with(const ROWS &rows)
    {
        ROWS all = {BLANK, {RDB_GLOBAL_SIGNALS, "0"}};
        append(all, rows);
        return expected_table(false, all);
    }
};
} // namespace

TEST_F(PeripherySummaryTest, TransceiverRowsOfEachDeviceKind)
{
    struct CASE
    {
        const char *name;
        std::vector<ELEMENT_ROW> elements;
        // Adds four PLL blocks and four PLL atoms to the case, since those rows are counted from
        // placed blocks and atom attributes and not from an element total.
        bool pll_blocks;
        ROWS rows;
    };
    // The extra elements in a case test what is left out: 190 has a row only when none of the
    // channel kinds is present, and 825 has none in the last case, where no element selects the
    // HSSI channel rows. Elements that a case does not register give no row.
    const CASE cases[] = {
        {"channel elements without PLL blocks",
         {{691, 1, 4}, {692, 0, 4}, {693, 2, 4}, {694, 3, 4}, {190, 1, 2}},
         false,
         {{"X691s", "1 / 4 ( 25 % )"},
          {"X692s", "0 / 4 ( 0 % )"},
          {"X693s", "2 / 4 ( 50 % )"},
          {"X694s", "3 / 4 ( 75 % )"}}},
        // Blocks 900 and 902 are CMU PLLs (902 disabled), 901 and 903 ATX
        // PLLs; the PLL atoms are one CMU and two ATX PLLs.
        {"channel elements with PLL blocks",
         {{694, 3, 4}},
         true,
         {{"X694s", "3 / 4 ( 75 % )"},
          {"HSSI CMU PLLs", "1 / 1 ( 100 % )"},
          {"HSSI ATX PLLs", "2 / 2 ( 100 % )"}}},
        {"HSSI channels",
         {{1854, 1, 8},
          {1746, 2, 8},
          {1774, 1, 6},
          {825, 2, 6},
          {1782, 3, 6},
          {1775, 0, 6},
          {828, 1, 6},
          {1785, 2, 6},
          {1743, 1, 2},
          {1838, 1, 4},
          {812, 2, 4},
          {1840, 3, 4},
          {190, 1, 2}},
         false,
         // 1854 has 3 user channels, the others as many as the device has.
         {{"X1854s", "1 / 3 ( 33 % )"},
          {"X1746s", "2 / 8 ( 25 % )"},
          {"X1774s", "1 / 6 ( 17 % )"},
          {"X825s", "2 / 6 ( 33 % )"},
          {"X1782s", "3 / 6 ( 50 % )"},
          {"X1775s", "0 / 6 ( 0 % )"},
          {"X828s", "1 / 6 ( 17 % )"},
          {"X1785s", "2 / 6 ( 33 % )"},
          {"X1743s", "1 / 2 ( 50 % )"},
          {"HSSI CDR PLL", "1 / 4 ( 25 % )"},
          {"HSSI ATX PLL", "2 / 4 ( 50 % )"},
          {"HSSI ATX PLL", "3 / 4 ( 75 % )"}}},
        {"neither",
         {{190, 1, 2}, {191, 0, 3}, {825, 1, 1}},
         false,
         {{"X190s", "1 / 2 ( 50 % )"}, {"X191s", "0 / 3 ( 0 % )"}}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        m_collector.reset();
        host_reset();
        use_family(GENERIC);
        for (const ELEMENT_ROW &row : test.elements)
            element_in_use(row);
        // Only element 1854 has a user channel count, so it shows 1 / 3 although the element has
        // 8, while its neighbours keep their element totals.
        counts({{"user_hssi_channels_available.1854", 3}});
        if (test.pll_blocks)
        {
            m_design.element(194, 4);
            DEV_DIE_INFO &die = m_design.die_info();
            m_design.clock_region_info();
            // Two parallel arrays: entry n describes block 900 + n and the PLL type of atom 10 +
            // n. The blocks give the available counts and the atoms the used ones. Four atoms
            // yield only three PLLs in the rows, so one of the types counts as neither kind.
            const int kinds[] = {470, 474, 470, 474};
            const int pll_types[] = {9, 10, 13, 11};
            for (uint32_t index = 0; index < 4; ++index)
            {
                die.add_element_instance(194, 900 + index);
                m_design.place_block(900 + index, 194, 1, static_cast<int>(index))
                    .edit_block_type()
                    .set_phys_impl_enum(kinds[index]);
                // These atoms are not connected to anything, so no fan-out rows appear and
                // table_with still fits.
                m_design.atom(10 + index, 0);
                m_design.attribute(10 + index, HOST_ATTR_ENUM, 35, pll_types[index]);
            }
            // Without this, blocks 900 and 902 would both count and the CMU row would read 1 / 2.
            // A disabled block has to drop out of the available count.
            die.set_global_id_enabled(902, false);
        }
        EXPECT_EQ(summary_text(false), table_with(test.rows));
    }
}

TEST_F(PeripherySummaryTest, SerdesRowsShareTheAvailableCount)
{
    struct CASE
    {
        const char *name;
        std::vector<ELEMENT_ROW> elements;
        ROWS rows;
    };
    // Element 1068 wins when both are present: its 6 are shown, not 40 / 4 = 10. With only 1791,
    // 10 / 4 gives 2 for transmitters and receivers alike. Without either element there are no
    // rows, although FIFOs are in use.
    const CASE cases[] = {
        {"element 1068", {{1068, 0, 6}, {1791, 0, 40}},
         {{"SERDES Transmitters", "2 / 6 ( 33 % )"}, {"SERDES Receivers", "1 / 6 ( 17 % )"}}},
        // A quarter of element 1791, rounded down.
        {"element 1791", {{1791, 0, 10}},
         {{"SERDES Transmitters", "2 / 2 ( 100 % )"}, {"SERDES Receivers", "1 / 2 ( 50 % )"}}},
        {"neither", {}, {}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        m_collector.reset();
        host_reset();
        use_family(GENERIC);
        for (const ELEMENT_ROW &row : test.elements)
            element_in_use(row);
        counts({{"serdes_tx_fifos_used", 2}, {"serdes_rx_fifos_used", 1}});
        EXPECT_EQ(summary_text(false), table_with(test.rows));
    }
}

// With trait 153 the LVDS rows count the device's channels from its pads;
// without it they are the element rows of the device.
TEST_F(PeripherySummaryTest, LvdsRowsWithAndWithoutTrait153)
{
    struct CASE
    {
        bool trait;
        ROWS rows;
    };
    // The used counts are the same in both cases; only the available count moves, from the one
    // channel of each kind found on the pads to the 9 of the elements.
    const CASE cases[] = {
        {true, {{"X67s", "1 / 1 ( 100 % )"}, {"X66s", "0 / 1 ( 0 % )"}}},
        {false, {{"X67s", "1 / 9 ( 11 % )"}, {"X66s", "0 / 9 ( 0 % )"}}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.trait);
        m_collector.reset();
        host_reset();
        use_family(GENERIC);
        if (test.trait)
            m_design.family_trait(GENERIC, 153);
        element_in_use({67, 1, 9});
        element_in_use({66, 0, 9});
        // Pads 0 and 1: a receiver pair; pads 2 and 3: a transmitter pair.
        usable_pad(10, {6, 68, 65, 117, 3}).set_int_data(6, 1);
        usable_pad(11, {});
        // Int 6 is again a position: pad 12 is number 2 and names number 3, which is pad 13. The
        // two partner pads carry no role of their own, so each pair gives one channel.
        usable_pad(12, {6, 68, 66, 118}).set_int_data(6, 3);
        usable_pad(13, {});
        // Four usable pads bring in the pin row, so table_with, which expects a design without
        // pads, cannot be used here.
        ROWS rows = {{RDB_USER_IO_PINS, "0 / 4 ( 0 % )"}, BLANK, {RDB_GLOBAL_SIGNALS, "0"}};
        append(rows, test.rows);
        EXPECT_EQ(summary_text(false), expected_table(false, rows));
    }
}

// Tile 0 runs in low power and is used, tile 1 runs at high speed; no tile
// holds a LAB. The rows need a routed design and family trait 146.
TEST_F(PeripherySummaryTest, PowerTileRowsOfARoutedDesign)
{
    // Two tiles with one in each state give 50 % for both totals. The LAB tile rows have nothing
    // to divide by, and 0 / 0 is shown as "--" instead of a percentage.
    const ROWS tile_rows = {
        BLANK,
        {RDB_TOTAL_LOW_POWER_TILES, "1 / 2 ( 50 % )"},
        {SUB + RDB_USED_LOW_POWER_TILES, "1 / 1 ( 100 % )"},
        {SUB + RDB_UNUSED_LOW_POWER_TILES, "0 / 1 ( 0 % )"},
        {RDB_TOTAL_HIGH_SPEED_TILES, "1 / 2 ( 50 % )"},
        BLANK,
        {SUB + RDB_USED_LOW_POWER_LAB_TILES, "0 / 0 ( -- )"},
        {SUB + RDB_UNUSED_LOW_POWER_LAB_TILES, "0 / 0 ( -- )"},
        BLANK,
    };
    struct CASE
    {
        bool routed;
        bool trait;
    };
    // The first case meets both conditions and has to show the rows. The other two each lack one,
    // and either lack has to remove the whole block, blank rows included.
    for (const CASE &test : {CASE{true, true}, CASE{false, true}, CASE{true, false}})
    {
        SCOPED_TRACE(std::to_string(test.routed) + " " + std::to_string(test.trait));
        m_collector.reset();
        host_reset();
        use_family(GENERIC);
        if (test.trait)
            m_design.family_trait(GENERIC, 146);
        m_design.routed(test.routed);
        // Tile ids start at 0, so a highest id of 1 means two tiles. They are added below in the
        // opposite order of their ids.
        m_design.back_bias_region_info().set_max_tile_id(1);
        m_design.pwr_tile_settings().add_tile(1, true);
        m_design.pwr_tile_settings().add_tile(0, false);
        EXPECT_EQ(summary_text(false),
                  table_with(test.routed && test.trait ? tile_rows : ROWS{}));
    }
}

// ---- debug trace -------------------------------------------------------------------

// Each unplaced RAM met while the estimator is not ready sends the
// checkpoint with the seconds since the panel started; the new style sends
// the I/O register count.
TEST_F(ResourceUsageSummaryTest, DebugMessages)
{
    struct CASE
    {
        bool new_style;
        // Whether the estimator counts as set up once it has been asked. With 1 the second RAM
        // finds it ready and sends nothing; with 0 each of the two RAMs sends a checkpoint.
        int set_up;
        std::vector<std::string> expected;
    };
    const std::string checkpoint = "collect_resource_usage_summary checkpoint #1 = ";
    const CASE cases[] = {
        {false, 1, {checkpoint + "3"}},
        {false, 0, {checkpoint + "3", checkpoint + "6"}},
        {true, 1, {checkpoint + "3", "I/O DFFs: 2"}},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(std::to_string(test.new_style) + " " + std::to_string(test.set_up));
        m_collector.reset();
        host_reset();
        use_family(GENERIC);
        small_design();
        // Two RAM atoms without element type or place, so both take the path through the
        // estimator. One would not show the difference between the two set_up values.
        m_design.atom(4, 0, {"ram"});
        m_design.atom(5, 0, {"ram"});
        counts({{"ram_estimator.family.20", 1}, {"ram_estimator.set_up", test.set_up}});
        // Every reading of the clock is three seconds later than the one before.
        int64_t now = 0;
        // The start of the panel reads 3, the first checkpoint 6 and the second 9, hence the 3 and
        // 6 seconds expected. One more reading of the clock in between would change these numbers.
        host_set_clock([&now] { return now += 3; });
        msg_clear_debug_records();
        summary_text(test.new_style);
        // The clock function refers to the local variable now, so it has to be removed before the
        // pass of the loop ends.
        host_set_clock(nullptr);
        EXPECT_EQ(msg_get_debug_texts(), test.expected);
    }
}

// ---- the panels through the report manager -----------------------------------------

class RptManagerTestAccess
{
  public:
    // Runs only the step that reads the style, without producing a set of reports. The class
    // stands outside the unnamed namespace so that it has a name other files can refer to.
    static void update_style(RPT_MANAGER &manager) { manager.update_logic_util_report_style(); }
};

// Each panel requested alone: its gate by style and family, and the filed
// table's title and header width.
TEST_F(ResourceUsageSummaryTest, EachPanelRequestedAloneThroughTheManager)
{
    struct CASE
    {
        DEV_FAMILY_ENUM family;
        const char *style; // "" leaves the variable unset
        // The next two fields say which of the panels the manager is expected to return for this
        // family and style.
        bool classic;
        bool fractional;
    };
    // Family 8 gets the fractional panel with the variable unset or at "1", the classic one at "0"
    // and both at "2". The generic family gets the classic panel alone, even at "2", so the family
    // limits what the style can ask for.
    const CASE cases[] = {
        {8, "", false, true},  {9, "1", false, true},  {17, "1", false, true},
        {41, "1", false, true}, {48, "1", false, true}, {8, "0", true, false},
        {8, "2", true, true},  {GENERIC, "", true, false}, {GENERIC, "2", true, false},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(std::to_string(test.family) + " style '" + test.style + "'");
        m_collector.reset();
        host_reset();
        use_family(test.family);
        small_design();
        // The variable has to be set before update_style runs, as that is when the manager reads
        // it.
        if (*test.style)
            m_design.cfg("logic_util_rpt_style", test.style);
        RPT_MANAGER manager(&m_design.facade());
        RptManagerTestAccess::update_style(manager);
        for (bool fractional : {false, true})
        {
            SCOPED_TRACE(fractional);
            // The panel is not freed here, unlike the tables the collector returns directly.
            RDB_OBJECT *panel = manager.collect_report_panel(
                fractional ? RPT_PANEL_RESOURCE_USAGE_SUMMARY_FRACTIONAL
                           : RPT_PANEL_RESOURCE_USAGE_SUMMARY,
                true);
            const bool expected = fractional ? test.fractional : test.classic;
            ASSERT_EQ(panel != nullptr, expected);
            if (!panel)
                continue;
            EXPECT_EQ(panel->get_name(), std::string("Fitter ") + RDB_RESOURCE_USAGE_SUMMARY_NAME);
            RDB_TABLE_OBJECT *table = panel->dynamic_cast_to_RDB_TABLE_OBJECT();
            ASSERT_NE(table, nullptr);
            // Row 0 is the header, and its width tells the two panels apart, since they share the
            // title checked above.
            EXPECT_EQ(row_texts(*table, 0).size(), fractional ? 3u : 2u);
        }
    }
}

// Before the manager has read the style, a caller gets the classic panel only.
TEST_F(ResourceUsageSummaryTest, PanelsRequestedBeforeTheReportsRan)
{
    use_family(8);
    small_design();
    // update_style is left out on purpose. Family 8 would otherwise get the fractional panel and
    // not the classic one, the reverse of what is expected here.
    RPT_MANAGER manager(&m_design.facade());
    EXPECT_NE(manager.collect_report_panel(RPT_PANEL_RESOURCE_USAGE_SUMMARY, true), nullptr);
    EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_RESOURCE_USAGE_SUMMARY_FRACTIONAL, true),
              nullptr);
}

// ---- cost ----------------------------------------------------------------------------

namespace
{
#if defined(__SANITIZE_ADDRESS__)
// A smaller design under the address sanitizer, which slows the code down a great deal. GCC
// defines a macro for it and Clang answers through __has_feature. That test stands in an #if of
// its own, because a preprocessor without __has_feature could not parse it in the same condition.
constexpr uint32_t SMALL_DESIGN_ATOMS = 5000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr uint32_t SMALL_DESIGN_ATOMS = 5000;
#else
constexpr uint32_t SMALL_DESIGN_ATOMS = 50000;
#endif
#else
constexpr uint32_t SMALL_DESIGN_ATOMS = 50000;
#endif

// Seconds the summary of a generated design of that many atoms takes, the
// best of two runs.
double summary_seconds(uint32_t atoms)
{
    // The design is generated and loaded once, outside the timed part, so only the collection of
    // the panel is measured.
    GENERATOR_OPTIONS options;
    options.atom_count = atoms;
    DESIGN_BUILDER design;
    load_design_text(generate_design_json(options), "generated", design);
    RPT_DEVICE_INFO device_info;
    device_info.init(GEN_DESIGN::FAMILY, GEN_DESIGN::FAMILY);
    // Larger than any real run, so the first result replaces it.
    double best = 1e9;
    for (int run = 0; run < 2; ++run)
    {
        // A new collector for each run keeps the second from using results of the first. It is
        // built before the clock starts, and the table is freed after the time is taken.
        RPT_COLLECTOR collector(&design.facade(), &device_info);
        const auto start = std::chrono::steady_clock::now();
        std::unique_ptr<RDB_TABLE_OBJECT> table(collector.collect_resource_usage_summary(true));
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(table);
        // The shorter of the two runs is the one least disturbed by other work on the machine.
        best = std::min(best, elapsed.count());
    }
    return best;
}
} // namespace

// Four times the atoms take about four times as long: well below the
// sixteen times of a walk per atom over the netlist.
TEST(ResourceUsageSummaryCost, GrowsWithTheAtomCount)
{
    const double small = summary_seconds(SMALL_DESIGN_ATOMS);
    const double large = summary_seconds(4 * SMALL_DESIGN_ATOMS);
    // The factor 10 lies between linear and quadratic growth. If the small design takes 0.1 s the
    // limit is 1.05 s: linear growth gives 0.4 s and passes, quadratic growth gives 1.6 s and
    // fails. The added 0.05 s keeps very short runs from failing on noise alone.
    EXPECT_LT(large, 10 * small + 0.05) << small << " s for " << SMALL_DESIGN_ATOMS << " atoms, "
                                        << large << " s for four times as many";
}
