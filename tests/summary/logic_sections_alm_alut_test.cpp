// The ALM and ALUT logic-utilisation sections of the resource usage summary:
// every row of each family's section, the caps on estimated and exact
// counts, the Fastloom round trip of the ALM counts, the footers and the
// internal errors.
#include "collector/rpt_collector.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_device_info.h"
#include "collector/rpt_usage.h"
#include "host/cut_logic_statistics.h"
#include "host/cut_placement.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
// One inner vector for each table row, holding its cell texts. Rows may differ in length: in the
// ALM section a row with a percentage has three cells and a plain count has two.
typedef std::vector<std::vector<std::string>> ROWS;

const char *const TITLE = "Summary";
// The two sections separate their blocks differently: the ALM section with a single space in both
// cells, the ALUT section with empty cells. The expected text keeps the difference, so swapping
// BLANK and EMPTY makes a comparison fail.
const std::vector<std::string> BLANK = {" ", " "};
const std::vector<std::string> EMPTY = {"", ""};
// Label prefixes for nested rows. The ALM section nests with tabs and the indent mark (T, TI,
// TTI), the ALUT section with dashes behind spaces (SUB, SUB_SUB).
const std::string T = RDB_TAB;
const std::string TI = std::string(RDB_TAB) + RDB_INDENT;
const std::string TTI = std::string(RDB_TAB) + RDB_TAB + RDB_INDENT;
const std::string SUB = "    -- ";
const std::string SUB_SUB = "        -- ";

// Renders expected rows in the layout that table_text is compared with: the title line, one line
// per row with the cells joined by " | ", then a footer line if there is a footer. A row {"a",
// "b"} becomes "a | b".
std::string rows_text(const ROWS &rows, const std::string &footer = "")
{
    std::string text = std::string(TITLE) + "\n";
    for (const std::vector<std::string> &row : rows)
    {
        // The separator goes before every cell but the first, so a row of two cells and one of
        // three cells with an empty third give different texts.
        for (size_t i = 0; i < row.size(); ++i)
            text += (i ? " | " : "") + row[i];
        text += "\n";
    }
    // An empty footer adds no line. The ALUT footer ends in a newline of its own, so the expected
    // text then closes with an empty line.
    if (!footer.empty())
        text += "Footer: " + footer + "\n";
    return text;
}

// The calls the section made of the utilities whose name starts so.
std::vector<std::string> calls_of(const std::string &prefix)
{
    // Order and repetitions are kept, so comparing the result with a one-element vector also
    // proves that the call was made exactly once.
    std::vector<std::string> calls;
    for (const std::string &call : host_model().utility_calls)
        if (call.compare(0, prefix.size(), prefix) == 0)
            calls.push_back(call);
    return calls;
}

// A device of ten LABs of ten ALEs, whose families the capability record knows.
class LogicSectionTest : public testing::Test
{
  protected:
    // Registers both families with the design before the capability record is initialised. Mind
    // the argument order: this helper takes the base family first, while init takes the internal
    // one first. The mix-up would go unnoticed here, because the tests pass the same number for
    // both.
    void use_family(DEV_FAMILY_ENUM base, DEV_FAMILY_ENUM internal)
    {
        m_design.family(base, "Base", true);
        m_design.family(internal, "Internal", true);
        m_design.base_family(base);
        m_design.internal_family(internal);
        m_device_info.init(internal, base);
    }

    // Sets the device size from which the sections derive their capacities: 10 LABs of 10 ALEs
    // with 2 registers each make 100 ALEs and 200 register places. A test may call it again after
    // SetUp to replace the size.
    void use_device(int labs, int ales_per_lab, int registers_per_ale)
    {
        m_design.element(DEV_ELEMENT_LAB, labs)
            .set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "LAB");
        m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB, ales_per_lab);
        // This entry is addressed by its bare number, 33. In the ALM section it decides the
        // register capacity, and half of that is the limit shown for primary and for secondary
        // registers.
        m_design.basic_info().set_int_data(33, registers_per_ale);
    }

    // Sets what a host utility will answer under this name. The value stays in the model until it
    // is overwritten, so a loop over cases has to set again each count that an earlier case
    // changed.
    void count(const std::string &name, int64_t value)
    {
        m_design.model().utility_counts[name] = value;
    }

    // Applies the pairs in order through count(), so a later pair with the same name wins and
    // names that are not listed keep their value.
    void counts(const std::vector<std::pair<std::string, int64_t>> &values)
    {
        for (const auto &value : values)
            count(value.first, value.second);
    }

    // Creates the collector and then empties the call log and the debug records, so that calls_of
    // and msg_get_debug_texts report just what the section did afterwards. A test that looks at
    // either has to create its collector before running the section.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        auto collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        m_design.model().utility_calls.clear();
        msg_clear_debug_records();
        return collector;
    }

    // Takes ownership of the raw pointer from create_table. The table carries TITLE, which
    // rows_text expects as the first line.
    static std::unique_ptr<RDB_TABLE_OBJECT> make_table()
    {
        return std::unique_ptr<RDB_TABLE_OBJECT>(RPT_COLLECTOR::create_table(TITLE));
    }

    // The collector is given the addresses of these two members, so it must not outlive the
    // fixture. The tests keep their collectors in local variables, which go first.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};

// ---- ALM section ----------------------------------------------------------------------

// A CV design of 100 ALMs with 200 register places.
class AlmSectionTest : public LogicSectionTest
{
  protected:
    // The parts are chosen to add up: final ALMs 20 + 10 + 5 + 5 = 40, unavailable ALMs 1 + 2 + 3
    // + 2 = 8, registers 50 + 20 = 65 + 5 = 70. The 45 needed ALMs differ from 40 - 6 + 8 = 42, so
    // that row has to show its own count and not a sum made from the others.
    void SetUp() override
    {
        use_family(8, 8);
        use_device(10, 10, 2);
        // LUTs with 3 or fewer inputs are reported together: 5 + 6 + 7 + 8 = 26. For base family
        // 8, LUTRAMs of depth 5 down to 1 share the 32-address row: 2 + 1 + 1 + 1 + 1 = 6.
        counts({{"logic_utilization.final_alms", 40},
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
                {"atom_stats.lut_count", 50},
                {"atom_stats.nlut_count.7", 1},
                {"atom_stats.nlut_count.6", 2},
                {"atom_stats.nlut_count.5", 3},
                {"atom_stats.nlut_count.4", 4},
                {"atom_stats.nlut_count.3", 5},
                {"atom_stats.nlut_count.2", 6},
                {"atom_stats.nlut_count.1", 7},
                {"atom_stats.nlut_count.0", 8},
                {"atom_stats.wire_lut_count", 9},
                {"atom_stats.lutram_count", 12},
                {"atom_stats.lutram_depth_count.6", 3},
                {"atom_stats.lutram_depth_count.5", 2},
                {"atom_stats.lutram_depth_count.4", 1},
                {"atom_stats.lutram_depth_count.3", 1},
                {"atom_stats.lutram_depth_count.2", 1},
                {"atom_stats.lutram_depth_count.1", 1},
                {"atom_stats.lab_dff_count", 70},
                {"atom_stats.design_lab_ff_count", 65},
                {"atom_stats.router_duplicated_lab_ff_count", 5},
                {"atom_stats.io_dff_count", 7}});
    }

    // The section of the design above, row by row.
    static ROWS expected_rows()
    {
        // The plural is built from the name "LAB" that use_device stores for the element.
        const std::string labs = "LABs";
        // Other tests copy this list and patch rows by index: 0 to 2 for utilisation, needed and
        // final ALMs, 7 and 8 for recoverable and unavailable ones, 16 to 18 for the LABs, 33 and
        // 34 for the register types. Inserting or removing a row here shifts those indexes, which
        // must then be changed too.
        return {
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
            {std::string(RDB_TOTAL) + " " + labs + RDB_LU_PARTIAL_OR_COMPLETE, "5 / 10", "50 %"},
            {TI + RDB_LOGIC + " " + labs, "4"},
            {TI + RDB_MEMORY + " " + labs + " " + RDB_LU_LABS_MEM_NOTE, "1"},
            BLANK,
            {std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_LOGIC, "50"},
            {TI + RDB_TOTAL_7LUTS, "1"},
            {TI + RDB_TOTAL_6LUTS, "2"},
            {TI + RDB_TOTAL_5LUTS, "3"},
            {TI + RDB_TOTAL_4LUTS, "4"},
            {TI + RDB_TOTAL_LTE_3LUTS, "26"},
            {std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_WIRELUT, "9"},
            {RDB_LU_ALUT_MEM_BY_MODE, "12"},
            {TI + RDB_LU_MEM_BY_MODE_64, "3"},
            {TI + RDB_LU_MEM_BY_MODE_32, "6"},
            BLANK,
            {RDB_LU_FF_LOGIC_REGISTERS, "70"},
            {TI + RDB_LU_FF_BY_TYPE, " "},
            {TTI + RDB_LU_FF_BY_TYPE_PRIM, "50 / 100", "50 %"},
            {TTI + RDB_LU_FF_BY_TYPE_SEC, "20 / 100", "20 %"},
            {TI + RDB_LU_FF_BY_FUNCTION, " "},
            {TTI + RDB_LU_FF_BY_FUNCTION_DESIGN, "65"},
            {TTI + RDB_LU_FF_BY_FUNCTION_ROUTER, "5"},
            BLANK,
        };
    }
};

// Runs the whole section on the SetUp design as a fitted one and checks the rows, the footer and
// which utilities were asked.
TEST_F(AlmSectionTest, BuildsEveryRowOfAFittedDesign)
{
    auto collector = make_collector();
    auto table = make_table();
    // A footer is planted first, so the empty footer expected below proves that the section clears
    // it and does not merely leave it unset.
    table->set_footer("left by an earlier section");
    EXPECT_EQ(collector->add_alm_logic_utilization_rows(table.get(), true), 7);
    EXPECT_EQ(table_text(*table), rows_text(expected_rows()));
    EXPECT_EQ(table->get_footer(), "");
    EXPECT_EQ(
        calls_of("CUT_RPT_ATOM_LOCATIONS"),
        std::vector<std::string>{"CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist"});
    // The difficulty in SetUp is 1 and the design is fitted, so the statistics are requested
    // without the difficult flag.
    EXPECT_EQ(calls_of("CUT_RPT_WHITESPACE"),
              std::vector<std::string>{CUT_RPT_WHITESPACE::logic_utilization_stats_call(false)});
}

// A device of 65,536 LABs of 65,536 ALEs holds 2^32 ALMs, 2^33 register
// places; with 2,147,483,647 logic LABs and one memory LAB in an estimate,
// every count, product and sum shows whole.
TEST_F(AlmSectionTest, CountsBeyond32BitsShowWhole)
{
    // 65,536 x 65,536 = 4,294,967,296 ALMs, one more than an unsigned 32-bit integer can hold. A
    // product formed in 32 bits would wrap to 0.
    use_device(65536, 65536, 2);
    // 2,147,483,647 is the largest signed 32-bit value, so adding the one memory LAB overflows
    // unless the sum is formed in 64 bits. The stored clustering, together with fitted = false
    // below, makes the locations estimates; otherwise the LAB total would be cut to the device's
    // 65,536.
    counts({{"logic_lab_count", 2147483647},
            {"memory_lab_count", 1},
            {"clustering_stored_block_locations", 1}});
    auto collector = make_collector();
    auto table = make_table();
    collector->add_alm_logic_utilization_rows(table.get(), false);

    const std::string labs = "LABs";
    const std::string alms = "4,294,967,296";
    // Starts from the rows of the small design and replaces those that depend on the device size
    // or the LAB counts; the remaining rows stay as they were.
    ROWS rows = expected_rows();
    // A share above zero that is less than one percent reads "< 1 %", here 45 of 4,294,967,296. A
    // count of zero reads "0 %" instead, as the register capacity test shows.
    rows[0] = {RDB_LOGIC_UTILIZATION_ALM, "45 / " + alms, "< 1 %"};
    rows[2] = {T + RDB_LU_ALM_FINAL + RDB_LU_ALM_EQN, "40 / " + alms, "< 1 %"};
    rows[7] = {T + RDB_LU_ALM_RECOVERABLE, "6 / " + alms, "< 1 %"};
    rows[8] = {T + RDB_LU_ALM_UNAVAILABLE + RDB_LU_ALM_EQN, "8 / " + alms, "< 1 %"};
    // 2,147,483,648 / 65,536 = 32,768, that is 3,276,800 percent. Counts are written with
    // thousands separators, percentages without.
    rows[16] = {std::string(RDB_TOTAL) + " " + labs + RDB_LU_PARTIAL_OR_COMPLETE,
                "2,147,483,648 / 65,536", "3276800 %"};
    rows[17] = {TI + RDB_LOGIC + " " + labs, "2,147,483,647"};
    // Each register type has half of the 8,589,934,592 register places.
    rows[33] = {TTI + RDB_LU_FF_BY_TYPE_PRIM, "50 / " + alms, "< 1 %"};
    rows[34] = {TTI + RDB_LU_FF_BY_TYPE_SEC, "20 / " + alms, "< 1 %"};
    EXPECT_EQ(table_text(*table), rows_text(rows));
}

TEST_F(AlmSectionTest, ShowsWhatTheFastloomStateManagerGivesBack)
{
    // The values given back differ from the collected 40 and 45, so the table reveals which pair
    // the section uses.
    count("fastloom_loaded.final_alms", 33);
    count("fastloom_loaded.needed_alms", 44);
    auto collector = make_collector();
    auto table = make_table();
    collector->add_alm_logic_utilization_rows(table.get(), true);

    // Three rows change, since just the final and needed counts are given back. The parts below
    // the final count still come from the collected values and so no longer add up to it: 20 + 10
    // + 5 + 5 = 40 against 33.
    ROWS rows = expected_rows();
    rows[0] = {RDB_LOGIC_UTILIZATION_ALM, "44 / 100", "44 %"};
    rows[1] = {RDB_LU_ALM_NEEDED, "44"};
    rows[2] = {T + RDB_LU_ALM_FINAL + RDB_LU_ALM_EQN, "33 / 100", "33 %"};
    EXPECT_EQ(table_text(*table), rows_text(rows));
    // The collected counts went to the state manager before it gave them back.
    EXPECT_EQ(m_design.model().utility_counts["fastloom_stored.final_alms"], 40);
    // Together with the line before, this checks that the values handed over are the collected
    // ones, not those that were loaded.
    EXPECT_EQ(m_design.model().utility_counts["fastloom_stored.needed_alms"], 45);
    // The counts are collected once; a second collection after the load would bring back the
    // values that the load had just replaced.
    EXPECT_EQ(calls_of("CUT_RPT_LOGIC_UTILIZATION").size(), 1u);
    // The full log is used here because the order across two utilities matters, and calls_of would
    // drop the neighbours whose names start differently.
    const std::vector<std::string> &calls = m_design.model().utility_calls;
    auto collect =
        std::find(calls.begin(), calls.end(), "CUT_RPT_LOGIC_UTILIZATION::collect_counts");
    ASSERT_NE(collect, calls.end());
    // The entries at collect[1] and collect[2] are read next, so the log must hold at least three
    // entries from here on. ASSERT ends the test when it does not, where EXPECT would go on and
    // read past the end.
    ASSERT_GE(calls.end() - collect, 3);
    EXPECT_EQ(collect[1], "ZTK_FL_STATE_MANAGER::store_logic_utilization_values_for_fastloom");
    EXPECT_EQ(collect[2], "ZTK_FL_STATE_MANAGER::load_logic_utilization_values_for_fastloom");
}

// ALMs and LABs above the device's count only when the locations are estimates.
TEST_F(AlmSectionTest, CapsNeededAlmsAndLabsUnlessTheLocationsAreEstimates)
{
    // The first three flags are inputs that select the source of the locations. The field
    // estimated is the expected outcome: whether counts above the device's capacity may be shown.
    struct CASE
    {
        const char *name;
        bool fitted;
        bool clustering_stored;
        bool preplace_only;
        bool estimated;
        const char *locations_call;
    };
    // A fit takes precedence over a stored clustering, as the first case sets both. Without
    // either, the locations are made up, and then it is the pre-placement setting that decides
    // whether they count as estimates.
    const CASE cases[] = {
        {"fitted", true, true, false, false, "get_locations_from_placed_netlist"},
        {"clustered", false, true, false, true, "get_locations_from_clustered_netlist"},
        {"made up, routing netlist empty", false, false, false, false,
         "generate_fake_locations_for_estimation"},
        {"made up, pre-placement only", false, false, true, true,
         "generate_fake_locations_for_estimation"},
    };
    for (const CASE &test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        // Set in every round, because the setting stays in the design from one case to the next.
        m_design.preplace_only(test_case.preplace_only);
        // Both demands exceed the device: 120 ALMs needed of 100, and 9 + 3 = 12 LABs of 10.
        counts({{"logic_utilization.needed_alms", 120},
                {"logic_lab_count", 9},
                {"memory_lab_count", 3},
                {"clustering_stored_block_locations", test_case.clustering_stored ? 1 : 0}});
        auto collector = make_collector();
        auto table = make_table();
        collector->add_alm_logic_utilization_rows(table.get(), test_case.fitted);

        ROWS rows = expected_rows();
        const std::string labs = "LABs";
        // For estimates the excess is shown as it is, so the reader sees by how much the design is
        // too large: 120 percent for the ALMs and for the LABs.
        if (test_case.estimated)
        {
            rows[0] = {RDB_LOGIC_UTILIZATION_ALM, "120 / 100", "120 %"};
            rows[1] = {RDB_LU_ALM_NEEDED, "120"};
            rows[16] = {std::string(RDB_TOTAL) + " " + labs + RDB_LU_PARTIAL_OR_COMPLETE, "12 / 10",
                        "120 %"};
            rows[17] = {TI + RDB_LOGIC + " " + labs, "9"};
        }
        else
        {
            // Otherwise the needed ALMs stop at 100 and the LABs at 10. The memory LABs keep their
            // 3 and the logic LABs take the cut, 10 - 3 = 7, so that the two parts still add up to
            // the total.
            rows[0] = {RDB_LOGIC_UTILIZATION_ALM, "100 / 100", "100 %"};
            rows[1] = {RDB_LU_ALM_NEEDED, "100"};
            rows[16] = {std::string(RDB_TOTAL) + " " + labs + RDB_LU_PARTIAL_OR_COMPLETE, "10 / 10",
                        "100 %"};
            rows[17] = {TI + RDB_LOGIC + " " + labs, "7"};
        }
        // The memory LAB count is the same in both branches, since the cap does not touch it.
        rows[18] = {TI + RDB_MEMORY + " " + labs + " " + RDB_LU_LABS_MEM_NOTE, "3"};
        EXPECT_EQ(table_text(*table), rows_text(rows));
        // Exactly one source of locations is consulted in each case.
        EXPECT_EQ(calls_of("CUT_RPT_ATOM_LOCATIONS"),
                  std::vector<std::string>{std::string("CUT_RPT_ATOM_LOCATIONS::") +
                                           test_case.locations_call});
    }
}

// Only a clustering of the Fitter's own that the tracker finds unpackable is difficult.
TEST_F(AlmSectionTest, AsksForDifficultStatisticsOnlyForAnUnpackableClustering)
{
    // The field difficult is the flag expected in the statistics request; the others are the
    // inputs that decide it.
    struct CASE
    {
        const char *name;
        bool fitted;
        int difficulty;
        bool from_pre_checker;
        bool difficult;
    };
    // The first case meets all the conditions: no fit, difficulty 3 and a clustering that is not
    // the pre-checker's. Each later case changes one of them, which is enough to turn the flag
    // off.
    const CASE cases[] = {
        {"clustered, no fit", false, 3, false, true},
        {"clustered by the pre-checker", false, 3, true, false},
        {"clustered, high", false, 2, false, false},
        {"placed, no fit", true, 3, false, false},
    };
    for (const CASE &test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        // A clustering is stored in all the cases, so the unfitted ones work on clustered and not
        // on made-up locations.
        counts({{"clustering_stored_block_locations", 1},
                {"clustering_difficulty", test_case.difficulty},
                {"locations_from_pre_checker", test_case.from_pre_checker ? 1 : 0}});
        auto collector = make_collector();
        auto table = make_table();
        collector->add_alm_logic_utilization_rows(table.get(), test_case.fitted);
        EXPECT_EQ(calls_of("CUT_RPT_WHITESPACE"),
                  std::vector<std::string>{
                      CUT_RPT_WHITESPACE::logic_utilization_stats_call(test_case.difficult)});
    }
}

TEST_F(AlmSectionTest, PrintsThePackingDetailsWhenAsked)
{
    // With this setting on, one more call follows the statistics request. Without it, the
    // statistics request stands alone, as the first test of the section shows.
    m_design.cfg("logic_util_print_detailed_packing", "on");
    auto collector = make_collector();
    auto table = make_table();
    collector->add_alm_logic_utilization_rows(table.get(), false);
    // The parentheses around the vector are needed: the preprocessor does not treat braces as
    // grouping, so the comma between the two elements would otherwise split the macro argument.
    EXPECT_EQ(calls_of("CUT_RPT_WHITESPACE"),
              (std::vector<std::string>{CUT_RPT_WHITESPACE::logic_utilization_stats_call(false),
                                        "CUT_RPT_WHITESPACE::print_detailed_packing_details"}));
}

TEST_F(AlmSectionTest, NamesThePackingDifficulty)
{
    struct CASE
    {
        int difficulty;
        const char *text;
    };
    // 0, 1 and 3 have texts of their own. High covers 2 and also values outside the range, tried
    // here with 4 and -1.
    const CASE cases[] = {
        {0, RDB_LU_PACKING_DIFFICULTY_LOW},  {1, RDB_LU_PACKING_DIFFICULTY_MEDIUM},
        {2, RDB_LU_PACKING_DIFFICULTY_HIGH}, {3, RDB_LU_PACKING_DIFFICULTY_NO_FIT},
        {4, RDB_LU_PACKING_DIFFICULTY_HIGH}, {-1, RDB_LU_PACKING_DIFFICULTY_HIGH},
    };
    // One collector serves all the cases because the difficulty is passed straight to the row
    // method. The table is new in each round, since rows would otherwise pile up.
    auto collector = make_collector();
    for (const CASE &test_case : cases)
    {
        SCOPED_TRACE(test_case.difficulty);
        auto table = make_table();
        collector->add_packing_difficulty_row(table.get(), test_case.difficulty);
        // The method adds the separator row itself, so a caller must not add another one after it.
        EXPECT_EQ(table_text(*table),
                  rows_text({{RDB_LU_PACKING_DIFFICULTY, test_case.text}, BLANK}));
    }
}

// Base families 48 and 9 count depth 5 alone as 32-address deep and add a
// 16-address row; without LUTRAM there are no memory rows at all.
TEST_F(AlmSectionTest, SplitsMemoryAlutsByDepthOfTheFamily)
{
    // The expected rows include the closing separator, because that belongs to the memory block as
    // well.
    struct CASE
    {
        DEV_FAMILY_ENUM base;
        int lutrams;
        ROWS rows;
    };
    // With depth counts of 2 for depth 5 and 1 each for depths 4 to 1, families 8 and 41 show 2 +
    // 4 = 6 as 32-address deep, while 48 and 9 show 2 there and 4 as 16-address deep. The heading
    // shows the LUTRAM count itself, not the sum of the modes: 12 or 1,234 against 9. At zero
    // LUTRAMs the separator goes too.
    const CASE cases[] = {
        {8,
         12,
         {{RDB_LU_ALUT_MEM_BY_MODE, "12"},
          {TI + RDB_LU_MEM_BY_MODE_64, "3"},
          {TI + RDB_LU_MEM_BY_MODE_32, "6"},
          BLANK}},
        {41,
         12,
         {{RDB_LU_ALUT_MEM_BY_MODE, "12"},
          {TI + RDB_LU_MEM_BY_MODE_64, "3"},
          {TI + RDB_LU_MEM_BY_MODE_32, "6"},
          BLANK}},
        {48,
         12,
         {{RDB_LU_ALUT_MEM_BY_MODE, "12"},
          {TI + RDB_LU_MEM_BY_MODE_64, "3"},
          {TI + RDB_LU_MEM_BY_MODE_32, "2"},
          {TI + RDB_LU_MEM_BY_MODE_16, "4"},
          BLANK}},
        {9,
         1234,
         {{RDB_LU_ALUT_MEM_BY_MODE, "1,234"},
          {TI + RDB_LU_MEM_BY_MODE_64, "3"},
          {TI + RDB_LU_MEM_BY_MODE_32, "2"},
          {TI + RDB_LU_MEM_BY_MODE_16, "4"},
          BLANK}},
        {8, 0, {}},
    };
    for (const CASE &test_case : cases)
    {
        SCOPED_TRACE(test_case.base);
        // Switches the design, the capability record and, further down, the atom statistics to the
        // same family. If one of them were left behind, the depths could be split by the rule of
        // another family.
        m_design.family(test_case.base, "Base", true);
        m_design.base_family(test_case.base);
        m_design.internal_family(test_case.base);
        m_device_info.init(test_case.base, test_case.base);
        count("atom_stats.lutram_count", test_case.lutrams);
        auto collector = make_collector();
        auto table = make_table();
        // Calls the row method directly with its own statistics object, so the result does not
        // depend on the rest of the section.
        collector->add_memory_alut_by_mode_rows(
            table.get(), CUT_RPT_ATOM_STATS(m_design.chip().get_atom_netlist(), test_case.base));
        EXPECT_EQ(table_text(*table), rows_text(test_case.rows));
    }
}

TEST_F(AlmSectionTest, LeavesOutRouteThroughsOnFamiliesWithoutThem)
{
    // Setting trait 195 on family 8 is what removes the route-through row. The count of 9 from
    // SetUp is still there, so the row is left out because of the family and not because its count
    // is zero.
    m_design.family_trait(8, 195);
    auto collector = make_collector();
    auto table = make_table();
    collector->add_alut_usage_by_inputs_rows(
        table.get(), CUT_RPT_ATOM_STATS(m_design.chip().get_atom_netlist(), 8));
    // No separator row closes this block: in the full section the memory rows follow directly and
    // bring their own.
    EXPECT_EQ(table_text(*table),
              rows_text({{std::string(RDB_LU_COMB_ALUT) + " " + RDB_LU_LUTS_LOGIC, "50"},
                         {TI + RDB_TOTAL_7LUTS, "1"},
                         {TI + RDB_TOTAL_6LUTS, "2"},
                         {TI + RDB_TOTAL_5LUTS, "3"},
                         {TI + RDB_TOTAL_4LUTS, "4"},
                         {TI + RDB_TOTAL_LTE_3LUTS, "26"}}));
}

// Each register type has half the register places, rounded down.
TEST_F(AlmSectionTest, GivesEachRegisterTypeHalfTheCapacity)
{
    auto collector = make_collector();
    auto table = make_table();
    RPT_USAGE_RECORD record;
    // The percentage is a third cell that depends on this switch, so it has to be on for "67 %"
    // and "0 %" to appear.
    record.m_percentage_column = true;
    CUT_RPT_ALE_COUNT ale_count;
    // Set after the collector and ale_count were created and still shown in the rows, which means
    // that the register counts are read when the row method asks for them.
    count("primary_register_count", 2);
    count("secondary_register_count", 0);
    // With 7 register places each type gets 7 / 2 = 3, and 2 of 3 is 66.7 percent, shown as 67.
    // The odd capacity makes the rounding visible; an even one would not.
    collector->add_logic_register_rows(table.get(), ale_count,
                                       CUT_RPT_ATOM_STATS(m_design.chip().get_atom_netlist(), 8),
                                       record, 7);
    // The heading and the split by function come from the atom statistics, 70 = 65 + 5, and so are
    // not affected by the changed primary and secondary counts.
    EXPECT_EQ(table_text(*table), rows_text({{RDB_LU_FF_LOGIC_REGISTERS, "70"},
                                             {TI + RDB_LU_FF_BY_TYPE, " "},
                                             {TTI + RDB_LU_FF_BY_TYPE_PRIM, "2 / 3", "67 %"},
                                             {TTI + RDB_LU_FF_BY_TYPE_SEC, "0 / 3", "0 %"},
                                             {TI + RDB_LU_FF_BY_FUNCTION, " "},
                                             {TTI + RDB_LU_FF_BY_FUNCTION_DESIGN, "65"},
                                             {TTI + RDB_LU_FF_BY_FUNCTION_ROUTER, "5"},
                                             BLANK}));
}

TEST_F(AlmSectionTest, AddsNothingWithoutADevice)
{
    m_design.no_current_device();
    auto collector = make_collector();
    auto table = make_table();
    // A missing device is reported by -1 and an untouched table, not by an internal error. The
    // broken assumptions in the next test do stop the section.
    EXPECT_EQ(collector->add_alm_logic_utilization_rows(table.get(), true), -1);
    EXPECT_EQ(table->get_number_of_rows(), 0);
}

// Each block breaks one assumption and compares the text of the failed condition. The blocks share
// the fixture, so one that needs a valid family has to set it again.
TEST_F(AlmSectionTest, StopsOnABrokenAssumption)
{
    {
        SCOPED_TRACE("no capability record");
        auto collector = make_collector();
        // Cleared after construction, because the constructor is handed a valid record; the
        // section then meets the null pointer when it runs.
        collector->m_device_info = nullptr;
        auto table = make_table();
        EXPECT_EQ(internal_error_text(
                      [&] { collector->add_alm_logic_utilization_rows(table.get(), true); }),
                  "m_device_info != NULL");
    }
    {
        SCOPED_TRACE("not a CV family");
        // Family 7 is accepted by the ALUT section, but the ALM section insists on a CV family.
        use_family(7, 7);
        auto collector = make_collector();
        auto table = make_table();
        EXPECT_EQ(internal_error_text(
                      [&] { collector->add_alm_logic_utilization_rows(table.get(), true); }),
                  "is_cv");
    }
    {
        SCOPED_TRACE("no basic information");
        // Restores the valid family that the previous block replaced; otherwise the section would
        // stop at "is_cv" before it came to the basic information.
        use_family(8, 8);
        auto collector = make_collector();
        // Removed after the collector exists, so it is the section's own lookup that finds
        // nothing.
        m_design.device().set_basic_info(nullptr);
        auto table = make_table();
        EXPECT_EQ(internal_error_text(
                      [&] { collector->add_alm_logic_utilization_rows(table.get(), true); }),
                  "basic_info != NULL");
    }
}

// ---- ALUT section ---------------------------------------------------------------------

// A design of 200 ALUTs (ten LABs of ten ALEs) with the counts the utilities
// give for it; each family shows its own selection of them.
class AlutSectionTest : public LogicSectionTest
{
  protected:
    // No family is chosen here: each test calls use_family itself, because the choice of rows, the
    // labels and the capacities depend on it.
    void SetUp() override
    {
        use_device(10, 10, 2);
        // Elements 596 and 509 get different counts, so the LAB register row shows which of them
        // was used: 400 for families 7 and 9, 300 for family 6.
        m_design.element(596, 400);
        m_design.element(509, 300);
        // Related counts are kept different so that a mix-up shows: 80 ALUTs in use against 70
        // LUTs, 60 half ALEs made of 30 + 10 + 20. Entry 3 of the utilisation statistics is 99,
        // which none of the expected rows contains. Entry 12 is negative because the recoverable
        // figure is shown with its sign reversed. The 10 user pins lead to 60 I/O register places
        // on families 6 and 7.
        counts({{"user_pins_available", 10},
                {"packed_ale_count", 66},
                {"total_used_alut_count", 80},
                {"ale_count", 70},
                {"half_ale_count", 60},
                {"comb_only_half_ale_count", 30},
                {"reg_only_half_ale_count", 10},
                {"comb_with_reg_half_ale_count", 20},
                {"logic_lab_count", 4},
                {"memory_lab_count", 1},
                {"ddio_registers_used", 2},
                {"clustering_difficulty", 2},
                {"atom_stats.lut_count", 70},
                {"atom_stats.lutram_count", 10},
                {"atom_stats.lutreg_dff_count", 4},
                {"atom_stats.lab_dff_count", 90},
                {"atom_stats.io_dff_count", 20},
                {"atom_stats.dff_count", 160},
                {"atom_stats.nlut_count.7", 1},
                {"atom_stats.nlut_count.6", 2},
                {"atom_stats.nlut_count.5", 3},
                {"atom_stats.nlut_count.4", 4},
                {"atom_stats.nlut_count.3", 5},
                {"atom_stats.nlut_count.2", 6},
                {"atom_stats.nlut_count.1", 7},
                {"atom_stats.nlut_count.0", 8},
                {"atom_stats.normal_mode_lut_count", 40},
                {"atom_stats.extended_mode_lut_count", 3},
                {"atom_stats.arithmetic_mode_lut_count", 20},
                {"atom_stats.shared_arithmetic_mode_lut_count", 7},
                {"atom_stats.lutram_depth_count.6", 3},
                {"atom_stats.lutram_depth_count.5", 2},
                {"atom_stats.lutram_depth_count.4", 1},
                {"atom_stats.lutram_depth_count.3", 1},
                {"atom_stats.lutram_depth_count.2", 1},
                {"atom_stats.lutram_depth_count.1", 1},
                {"ale_utilization_stats.0", 85},
                {"ale_utilization_stats.1", 12},
                {"ale_utilization_stats.2", 1},
                {"ale_utilization_stats.3", 99},
                {"ale_utilization_stats.4", 2},
                {"ale_utilization_stats.5", 3},
                {"ale_utilization_stats.6", 0},
                {"ale_utilization_stats.7", 4},
                {"ale_utilization_stats.8", 1},
                {"ale_utilization_stats.9", 2},
                {"ale_utilization_stats.10", 0},
                {"ale_utilization_stats.11", 0},
                {"ale_utilization_stats.12", -5}});
    }

    // Runs the section with a new collector and returns the table, which the caller then owns. The
    // family and the counts must be set before. As make_collector clears the logs, calls_of
    // afterwards covers this run alone, even inside a loop.
    std::unique_ptr<RDB_TABLE_OBJECT> run(int registers = 150, bool fitted = true)
    {
        auto collector = make_collector();
        auto table = make_table();
        collector->add_alut_logic_utilization_rows(table.get(), registers, fitted);
        return table;
    }

    // The rows from LUTs by inputs to the logic utilisation line.
    static ROWS lut_rows()
    {
        // These 16 rows are the same for the three families tested. The modes add up to the LUT
        // count, 40 + 3 + 20 + 7 = 70, LUTs of up to 3 inputs are 5 + 6 + 7 + 8 = 26, and 85 of
        // 200 is 42.5 percent, rounded up to 43. The utilisation line must stay second to last,
        // because the large device test finds it by that position.
        return {
            EMPTY,
            {std::string(RDB_COMBINATIONAL) + " " + RDB_TOTAL_LUT_USAGE, ""},
            {SUB + RDB_TOTAL_7LUTS, "1"},
            {SUB + RDB_TOTAL_6LUTS, "2"},
            {SUB + RDB_TOTAL_5LUTS, "3"},
            {SUB + RDB_TOTAL_4LUTS, "4"},
            {SUB + RDB_TOTAL_LTE_3LUTS, "26"},
            EMPTY,
            {std::string(RDB_COMBINATIONAL) + " " + RDB_ALUTS_BY_MODE, ""},
            {SUB + RDB_LCELLS_BY_MODE_NORMAL, "40"},
            {SUB + RDB_LCELLS_BY_MODE_EXTENDED_LUT, "3"},
            {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "20"},
            {SUB + RDB_LCELLS_BY_MODE_SHARED_ARITHMETIC, "7"},
            EMPTY,
            {RDB_LOGIC_UTILIZATION, "85 / 200 ( 43 % )"},
            {SUB + "Difficulty Clustering Design", "High"},
        };
    }

    // The triples, the register and the memory LAB rows of a CV design in
    // triples (150 registers, 90 of 400 LAB register places).
    ROWS triples_to_memory_lab_rows() const
    {
        // The unavailable total is a count of its own, 12, while the reasons below it add up to
        // 13, so it cannot be checked by summing them. The memory modes follow the split of family
        // 9: depth 5 alone gives 2, and depths 4 to 1 give 4.
        return {
            {SUB + "Combinational ALUT/register/register triples used in final Placement", "60"},
            {SUB + "Estimated triples recoverable by pairing ALUTs and registers as design grows",
             "5"},
            {SUB + "Estimated Combinational ALUT/register/register triples unavailable", "12"},
            {SUB_SUB + "Unavailable due to Memory LAB use", "1"},
            {SUB_SUB + "Unavailable due to unpartnered 7 LUTs", "2"},
            {SUB_SUB + "Unavailable due to unpartnered 6 LUTs", "3"},
            {SUB_SUB + "Unavailable due to unpartnered 5 LUTs", "0"},
            {SUB_SUB + "Unavailable due to LAB-wide signal conflicts", "4"},
            {SUB_SUB + "Unavailable due to LAB input limits", "1"},
            {SUB_SUB + "Unavailable due to Virtual IOs", "2"},
            EMPTY,
            {m_registers_label, "150"},
            {SUB + RDB_TOTAL_LAB_REGISTERS, "90 / 400 ( 23 % )"},
            // No pin register layout is known for this family: nothing is available.
            {SUB + RDB_TOTAL_IO_REGISTERS, "20"},
            EMPTY,
            {"Memory LAB cells by mode", ""},
            {SUB + "64-address deep", "3"},
            {SUB + "32-address deep", "2"},
            {SUB + "16-address deep", "4"},
            EMPTY,
        };
    }

    static void append(ROWS &rows, const ROWS &more)
    {
        // Copies the rows to the end, which lets a test assemble its table from shared blocks and
        // rows of its own, in table order.
        rows.insert(rows.end(), more.begin(), more.end());
    }

    // The leading star answers the star in m_registers_label, and the closing newline is part of
    // the footer text, so both must stay.
    static std::string footer() { return std::string("*") + RDB_LU_FF_FOOTNOTE + "\n"; }

    // These labels are ordinary members, which is why triples_to_memory_lab_rows is not static
    // while lut_rows is.
    const std::string m_registers_label = std::string(RDB_TOTAL_REGISTERS) + "*  ";
    const std::string m_lab_label = std::string(RDB_TOTAL) + " LABs" + RDB_LU_PARTIAL_OR_COMPLETE;
};

TEST_F(AlutSectionTest, BuildsEveryRowOfAKolvarDesign)
{
    // Family 7 pairs each ALUT with one register, so the rows speak of pairs and have a LUTREG
    // line.
    use_family(7, 7);
    // Memory ALUTs are measured against half of the 200 ALUTs, hence 10 / 100. The LAB registers
    // appear twice with different limits: here against 200, and further down against the 400
    // places of element 596, where 22.5 percent becomes 23.
    ROWS rows = {
        {RDB_LOGIC_CELLS_USED, "80 / 200 ( 40 % )"},
        {SUB + RDB_TOTAL_COMB_ALUTS, "70 / 200 ( 35 % )"},
        {SUB + RDB_TOTAL_MLAB_ALUTS, "10 / 100 ( 10 % )"},
        {SUB + RDB_TOTAL_LUTREG_ALUTS, "4 / 200 ( 2 % )"},
        {RDB_TOTAL_LAB_REGISTERS, "90 / 200 ( 45 % )"},
    };
    append(rows, lut_rows());
    // The 32-address row gathers depths 5 to 1, 2 + 4 = 6, and there is no 16-address row. The
    // logic and memory LABs are shares of the 5 LABs in use, not of the 10 on the device: 4 / 5
    // and 1 / 5.
    append(rows,
           {
               {SUB + "Combinational ALUT/register pairs used in final Placement", "60"},
               {SUB_SUB + RDB_LOGIC_CELLS_NO_REGISTER, "30"},
               {SUB_SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "10"},
               {SUB_SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "20"},
               {SUB + "Estimated pairs recoverable by pairing ALUTs and registers as design grows",
                "5"},
               {SUB + "Estimated Combinational ALUT/register pairs unavailable", "12"},
               {SUB_SUB + "Unavailable due to Memory LAB use", "1"},
               {SUB_SUB + "Unavailable due to unpartnered 7 LUTs", "2"},
               {SUB_SUB + "Unavailable due to unpartnered 6 LUTs", "3"},
               {SUB_SUB + "Unavailable due to unpartnered 5 LUTs", "0"},
               {SUB_SUB + "Unavailable due to LAB-wide signal conflicts", "4"},
               {SUB_SUB + "Unavailable due to LAB input limits", "1"},
               {SUB_SUB + "Unavailable due to Virtual IOs", "2"},
               EMPTY,
               {m_registers_label, "150"},
               {SUB + RDB_TOTAL_LAB_REGISTERS, "90 / 400 ( 23 % )"},
               {SUB + RDB_TOTAL_IO_REGISTERS, "20 / 60 ( 33 % )"},
               {SUB + RDB_TOTAL_LUTREG_REGISTERS, "4"},
               EMPTY,
               {"Memory LAB cells by mode", ""},
               {SUB + "64-address deep", "3"},
               {SUB + "32-address deep", "6"},
               EMPTY,
               {RDB_TOTAL_ALES, "70 / 100 ( 70 % )"},
               EMPTY,
               {m_lab_label, "5 / 10 ( 50 % )"},
               {SUB + RDB_LOGIC + " LABs", "4 / 5 ( 80 % )"},
               {SUB + RDB_MEMORY + " LABs", "1 / 5 ( 20 % )"},
               EMPTY,
           });
    auto table = run();
    EXPECT_EQ(table_text(*table), rows_text(rows, footer()));

    // The debug messages are compared as a complete list, in order, so adding, rewording or moving
    // a message in the section requires a change here.
    std::vector<std::string> debug = {"Total Packed ALE count 66.",
                                      "Total ALUT count, not including partial logic 80."};
    // SetUp gives LUTs of n inputs the count 8 - n, from 8 for no inputs down to 1 for seven, so
    // the loop can compute the expected texts.
    for (int inputs = 0; inputs <= 7; ++inputs)
        debug.push_back("Exact " + std::to_string(inputs) + "luts: " + std::to_string(8 - inputs));
    // The register total passed in, 150, is logged next to the 160 flip-flops counted in the
    // netlist and the 2 DDIO registers. The table shows the 150.
    debug.insert(debug.end(), {"Exact DFFs: 160",
                               "register_count = 150; ale_count.dff_count = 160; get_ddio_regs = 2",
                               "LAB DFFs: 90", "I/O DFFs: 20", "LUTreg DFFs: 4"});
    EXPECT_EQ(msg_get_debug_texts(), debug);
}

TEST_F(AlutSectionTest, BuildsEveryRowOfACvDesignInTriples)
{
    use_family(9, 9);
    // Family 9 counts four register places per ALE, 4 x 100 = 400, where family 7 has 200 in this
    // row, and it has no LUTREG line.
    ROWS rows = {
        {RDB_LOGIC_CELLS_USED, "80 / 200 ( 40 % )"},
        {SUB + RDB_TOTAL_COMB_ALUTS, "70 / 200 ( 35 % )"},
        {SUB + RDB_TOTAL_MLAB_ALUTS, "10 / 100 ( 10 % )"},
        {RDB_TOTAL_LAB_REGISTERS, "90 / 400 ( 23 % )"},
    };
    append(rows, lut_rows());
    append(rows, triples_to_memory_lab_rows());
    append(
        rows,
        {
            {RDB_TOTAL_ALES, "70 / 100 ( 70 % )"},
            EMPTY,
            {m_lab_label, "5 / 10 ( 50 % )"},
            {SUB + RDB_LOGIC + " LABs", "4 / 5 ( 80 % )"},
            {SUB + RDB_MEMORY + " LABs", "1 / 5 ( 20 % )"},
            EMPTY,
        });
    auto table = run();
    EXPECT_EQ(table_text(*table), rows_text(rows, footer()));
}

// A CV device of 65,536 LABs of 32,768 ALEs: 2^31 ALEs, 2^32 ALUTs and
// 2^33 LAB register places; 2,147,483,647 logic LABs and one memory LAB.
TEST_F(AlutSectionTest, CountsBeyond32BitsShowWhole)
{
    use_family(9, 9);
    // 65,536 x 32,768 = 2^31 ALEs, already one more than a signed 32-bit integer holds. Twice that
    // are the ALUTs and four times that the register places, so each of the three capacities needs
    // 64 bits.
    use_device(65536, 32768, 2);
    // One below 2^31, so that adding the single memory LAB crosses the signed 32-bit limit.
    count("logic_lab_count", 2147483647);
    const std::string aluts = "4,294,967,296";
    ROWS rows = {
        {RDB_LOGIC_CELLS_USED, "80 / " + aluts + " ( < 1 % )"},
        {SUB + RDB_TOTAL_COMB_ALUTS, "70 / " + aluts + " ( < 1 % )"},
        {SUB + RDB_TOTAL_MLAB_ALUTS, "10 / 2,147,483,648 ( < 1 % )"},
        {RDB_TOTAL_LAB_REGISTERS, "90 / 8,589,934,592 ( < 1 % )"},
    };
    ROWS luts = lut_rows();
    // Replaces the utilisation line, second to last in lut_rows, as its limit is now the larger
    // ALUT count.
    luts[luts.size() - 2] = {RDB_LOGIC_UTILIZATION, "85 / " + aluts + " ( < 1 % )"};
    append(rows, luts);
    // These rows are unchanged by the larger device: the limit of 400 for the LAB registers comes
    // from element 596, which keeps its SetUp count.
    append(rows, triples_to_memory_lab_rows());
    // The LABs in use may exceed the device's here, even though the design is fitted: the total is
    // shown uncut at 3276800 percent. The logic share, 2,147,483,647 of 2,147,483,648, rounds to
    // 100 percent.
    append(
        rows,
        {
            {RDB_TOTAL_ALES, "70 / 2,147,483,648 ( < 1 % )"},
            EMPTY,
            {m_lab_label, "2,147,483,648 / 65,536 ( 3276800 % )"},
            {SUB + RDB_LOGIC + " LABs", "2,147,483,647 / 2,147,483,648 ( 100 % )"},
            {SUB + RDB_MEMORY + " LABs", "1 / 2,147,483,648 ( < 1 % )"},
            EMPTY,
        });
    auto table = run();
    EXPECT_EQ(table_text(*table), rows_text(rows, footer()));
}

TEST_F(AlutSectionTest, BuildsEveryRowOfAPelderDesign)
{
    use_family(6, 6);
    // Entries 10 and 11 feed the two rows this family has of its own, location constrained logic
    // with 3 and miscellaneous conflicts with 1. Entry 9, shown as Virtual IOs on the other
    // families, has no row here.
    counts({{"ale_utilization_stats.10", 3},
            {"ale_utilization_stats.11", 1},
            {"ale_utilization_stats.9", 0}});
    // The first row carries the 80 ALUTs in use under the label that the other families use for
    // their 70 LUTs. There are no memory rows, although SetUp still reports 10 LUTRAMs.
    ROWS rows = {
        {RDB_TOTAL_COMB_ALUTS, "80 / 200 ( 40 % )"},
        {RDB_TOTAL_LAB_REGISTERS, "90 / 200 ( 45 % )"},
    };
    append(rows, lut_rows());
    // The I/O registers are what remains of the total after the LAB registers, 150 - 90 = 60, and
    // not the 20 that the atom statistics give. The LAB total has no split into logic and memory
    // LABs.
    append(rows,
           {
               {SUB + "Combinational ALUT/register pairs used in final Placement", "60"},
               {SUB_SUB + RDB_LOGIC_CELLS_NO_REGISTER, "30"},
               {SUB_SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "10"},
               {SUB_SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "20"},
               {SUB + "Estimated pairs recoverable by pairing ALUTs and registers as design grows",
                "5"},
               {SUB + "Estimated Combinational ALUT/register pairs unavailable", "12"},
               {SUB_SUB + "Unavailable due to unpartnered 7 LUTs", "2"},
               {SUB_SUB + "Unavailable due to unpartnered 6 LUTs", "3"},
               {SUB_SUB + "Unavailable due to unpartnered 5 LUTs", "0"},
               {SUB_SUB + "Unavailable due to LAB-wide signal conflicts", "4"},
               {SUB_SUB + "Unavailable due to LAB input limits", "1"},
               {SUB_SUB + "Unavailable due to location constrained logic", "3"},
               {SUB_SUB + "Unavailable due to miscellaneous conflicts", "1"},
               EMPTY,
               // 300 LAB and 6 x 10 I/O register places.
               {m_registers_label, "150 / 360 ( 42 % )"},
               {SUB + RDB_TOTAL_LAB_REGISTERS, "90 / 300 ( 30 % )"},
               {SUB + RDB_TOTAL_IO_REGISTERS, "60 / 60 ( 100 % )"},
               EMPTY,
               {RDB_TOTAL_ALES, "70 / 100 ( 70 % )"},
               EMPTY,
               {m_lab_label, "5 / 10 ( 50 % )"},
               EMPTY,
           });
    auto table = run();
    EXPECT_EQ(table_text(*table), rows_text(rows, footer()));
}

// More ALUTs than the device has only when the locations are estimates.
TEST_F(AlutSectionTest, CapsTheLogicUtilizationUnlessTheLocationsAreEstimates)
{
    struct CASE
    {
        const char *name;
        bool fitted;
        const char *value;
    };
    // Both cases ask for 250 of 200 ALUTs: the fitted design is held at 200, the estimate keeps
    // its 250 and reads 125 percent.
    const CASE cases[] = {
        {"fitted", true, "200 / 200 ( 100 % )"},
        {"clustered", false, "250 / 200 ( 125 % )"},
    };
    use_family(7, 7);
    for (const CASE &test_case : cases)
    {
        SCOPED_TRACE(test_case.name);
        // The stored clustering matters for the unfitted case, where it supplies the estimated
        // locations. In the fitted case the placement goes first.
        counts({{"ale_utilization_stats.0", 250}, {"clustering_stored_block_locations", 1}});
        auto table = run(150, test_case.fitted);
        // Row 19 follows from the layout for family 7: five rows at the top, then the utilisation
        // line as the fifteenth row of lut_rows, 5 + 14 = 19. A new row above it moves the index.
        EXPECT_EQ(row_texts(*table, 19),
                  (std::vector<std::string>{RDB_LOGIC_UTILIZATION, test_case.value}));
    }
}

TEST_F(AlutSectionTest, ReadsTheRecoverablePairsWithTheirSignReversed)
{
    use_family(7, 7);
    // The value is negated and not clamped: -5 shows as 5, 7 shows as -7, and 0 stays "0" without
    // a sign.
    for (int recoverable : {-5, 0, 7})
    {
        SCOPED_TRACE(recoverable);
        count("ale_utilization_stats.12", recoverable);
        auto table = run();
        // Row 25 for family 7: 21 rows up to the difficulty line, then the pairs line with its
        // three parts.
        EXPECT_EQ(
            row_texts(*table, 25),
            (std::vector<std::string>{
                SUB + "Estimated pairs recoverable by pairing ALUTs and registers as design grows",
                std::to_string(-recoverable)}));
    }
}

// A clustering the tracker finds unpackable is difficult, whoever made it.
TEST_F(AlutSectionTest, AsksForDifficultStatisticsForAnUnpackableClustering)
{
    use_family(7, 7);
    struct CASE
    {
        bool fitted;
        int difficulty;
        bool difficult;
        const char *text;
    };
    // The request is difficult for an unfitted design at difficulty 3. A fit turns the flag off,
    // yet the table still names the difficulty as No-Fit, because the text depends on the number
    // alone.
    const CASE cases[] = {
        {false, 3, true, "No-Fit"},
        {false, 1, false, "Medium"},
        {true, 3, false, "No-Fit"},
        {true, 0, false, "Low"},
    };
    for (const CASE &test_case : cases)
    {
        SCOPED_TRACE(std::to_string(test_case.difficulty) + (test_case.fitted ? " fitted" : ""));
        // The pre-checker mark is set in all the cases. In the ALM section it would turn the
        // difficult flag off; here the first case shows that it does not.
        counts({{"clustering_stored_block_locations", 1},
                {"locations_from_pre_checker", 1},
                {"clustering_difficulty", test_case.difficulty}});
        auto table = run(150, test_case.fitted);
        EXPECT_EQ(calls_of("CUT_RPT_WHITESPACE"),
                  std::vector<std::string>{
                      CUT_RPT_WHITESPACE::logic_utilization_stats_call(test_case.difficult)});
        // Row 20 is the last row of lut_rows, behind the five rows at the top for family 7.
        EXPECT_EQ(row_texts(*table, 20),
                  (std::vector<std::string>{SUB + "Difficulty Clustering Design", test_case.text}));
    }
}

TEST_F(AlutSectionTest, ShowsLabSplitCountsWithoutAnyLabInUse)
{
    use_family(7, 7);
    // With no LAB in use the shares would have zero as their divisor, so the two split rows show
    // the bare count "0". The total still has the device's 10 LABs to divide by.
    counts({{"logic_lab_count", 0}, {"memory_lab_count", 0}});
    auto table = run();
    // Counted from the end, since the LAB block closes the table: the total, the logic LABs, the
    // memory LABs and an empty row.
    const int rows = table->get_number_of_rows();
    EXPECT_EQ(row_texts(*table, rows - 4),
              (std::vector<std::string>{m_lab_label, "0 / 10 ( 0 % )"}));
    EXPECT_EQ(row_texts(*table, rows - 3),
              (std::vector<std::string>{SUB + RDB_LOGIC + " LABs", "0"}));
    EXPECT_EQ(row_texts(*table, rows - 2),
              (std::vector<std::string>{SUB + RDB_MEMORY + " LABs", "0"}));
}

TEST_F(AlutSectionTest, LeavesOutMemoryLabCellsWithoutLutram)
{
    use_family(7, 7);
    // The block by mode disappears with its heading, but the memory ALUT line near the top remains
    // and reads zero. The depth counts from SetUp are still there, so it is the LUTRAM count that
    // decides.
    count("atom_stats.lutram_count", 0);
    auto table = run();
    std::string text = table_text(*table);
    EXPECT_EQ(text.find("Memory LAB cells by mode"), std::string::npos);
    EXPECT_EQ(row_texts(*table, 2),
              (std::vector<std::string>{SUB + RDB_TOTAL_MLAB_ALUTS, "0 / 100 ( 0 % )"}));
}

TEST_F(AlutSectionTest, AddsNothingWithoutADevice)
{
    use_family(7, 7);
    // The device is taken away before run creates the collector, so construction has to cope
    // without one as well.
    m_design.no_current_device();
    auto table = run();
    EXPECT_EQ(table->get_number_of_rows(), 0);
    // The footer stays empty too: the section leaves before it sets the note on the registers.
    EXPECT_EQ(table->get_footer(), "");
}

TEST_F(AlutSectionTest, StopsOnABrokenAssumption)
{
    {
        SCOPED_TRACE("not an ALUT family");
        // Family 15 is none of the three kinds the section handles, and the failed condition names
        // all three.
        use_family(15, 15);
        auto collector = make_collector();
        auto table = make_table();
        EXPECT_EQ(internal_error_text(
                      [&] { collector->add_alut_logic_utilization_rows(table.get(), 0, true); }),
                  "is_pelder || is_kolvar || is_cv");
    }
    {
        SCOPED_TRACE("no basic information");
        // Returns to an accepted family; with family 15 still in place, the family check would
        // stop the section first.
        use_family(7, 7);
        auto collector = make_collector();
        // Taken away between construction and the call, as in the ALM test, so that the section
        // itself runs into the missing information.
        m_design.device().set_basic_info(nullptr);
        auto table = make_table();
        EXPECT_EQ(internal_error_text(
                      [&] { collector->add_alut_logic_utilization_rows(table.get(), 0, true); }),
                  "basic_info != NULL");
    }
}
} // namespace
