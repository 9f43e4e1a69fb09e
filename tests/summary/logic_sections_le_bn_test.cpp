// The logic-element, Maskel logic-cell and Brennic sections of the resource
// usage summary: every row, per family kind, on small designs whose counts
// the compiler utilities take from the design.
#include "collector/rpt_collector.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "collector/rpt_device_info.h"
#include "host/cut_cell_counts.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb_text.h"
#include "tests/support/table_text.h"

namespace
{
// Plain family numbers; each fixture picks one through use_family. OTHER_FAMILY feeds the error
// cases of the logic-element and Brennic rows, where neither accepted family may match.
constexpr DEV_FAMILY_ENUM TESSARYII = 15;
constexpr DEV_FAMILY_ENUM ZEPHOR = 14;
constexpr DEV_FAMILY_ENUM MASKEL = 56;
constexpr DEV_FAMILY_ENUM BRENNIC = 30;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 8;

const char *const TITLE = "Fitter Resource Usage Summary";
// The indentation is part of the row label itself, so a row written with the wrong depth fails the
// text comparison.
const std::string SUB = "    -- ";
const std::string SUB_SUB = "        -- ";

typedef std::vector<std::vector<std::string>> ROWS;

// The canonical text of a summary table holding the header and these rows.
std::string expected_table(const ROWS &rows, const std::string &footer = std::string())
{
    // The title and the header row come first, matching what make_collector puts into the table.
    // Entry 0 of the expected rows is therefore row 1 of the real table.
    std::string text = std::string(TITLE) + "\n" + RDB_RESOURCE + " | " + RDB_USAGE + "\n";
    for (const std::vector<std::string> &row : rows)
        text += row_line(row);
    // An empty footer gives no line at all. A footer that ends in a newline of its own, as the
    // logic-element one does, leaves an empty line at the end of the text.
    if (!footer.empty())
        text += "Footer: " + footer + "\n";
    return text;
}

// Shared base of the three section fixtures. A test describes the design first, then calls
// make_collector, then one add_..._rows method, and compares the table text. Facts set on m_design
// before make_collector are in place for both the constructor and the row method.
class LogicSectionsTest : public testing::Test
{
protected:
    // A device of the family (base and internal) with LABs of 16 ALEs.
    void use_family(DEV_FAMILY_ENUM family)
    {
        // Both the design and the device information get the family, since the collector is given
        // both objects. With 50 LABs of 16 ALEs the logic capacity comes to 800, the figure behind
        // the logic-element percentages.
        m_design.family(family, "Family", true);
        m_design.base_family(family);
        m_device_info.init(family, family);
        m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB, 16);
        m_design.element(DEV_ELEMENT_LAB, 50);
    }

    // Setting a name again replaces its value, which lets a test call make_design and then
    // override single counts. The value is an int, so one count stops at 2,147,483,647 and larger
    // figures can come only from sums or products.
    void count(const std::string &name, int value) { m_design.model().utility_counts[name] = value; }

    // A fresh host model for the next case of a table; the old collector and
    // table go first, as they point into the old model.
    void start_case()
    {
        // Callers must describe the design again after this, because the family, elements and
        // counts of the previous case are not to be relied on.
        m_table.reset();
        m_collector.reset();
        host_reset();
    }

    // The collector, the summary table with its header, and no debug lines yet.
    void make_collector()
    {
        // The collector receives the addresses of the facade and of m_device_info, so both must
        // outlive it.
        m_collector = std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
        m_table.reset(RPT_COLLECTOR::create_table(TITLE));
        m_table->add_string_row(RDB_RESOURCE, RDB_USAGE, RDB_ROW_END);
        // Clearing comes last, so the debug texts a test reads afterwards were written by the row
        // method and not while the collector was being built.
        msg_clear_debug_records();
    }

    // Declaration order matters: members are destroyed in reverse, so the table and the collector
    // go before the device information and the design they were built on.
    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    std::unique_ptr<RPT_COLLECTOR> m_collector;
    std::unique_ptr<RDB_TABLE_OBJECT> m_table;
};

// ---- logic elements -------------------------------------------------------------

class LogicElementRowsTest : public LogicSectionsTest
{
protected:
    // 50 LABs of 16 LEs; 20 user pins, so the I/O register capacity is
    // 3 x 20 on Tessary II and 5 x 20 on Zephor.
    void make_design(DEV_FAMILY_ENUM family)
    {
        // The figures are chosen to tell sources apart. The cell total 410 is 200 + 62 + 148,
        // while the flip-flop statistics (250 in all, 200 in LABs, 45 in I/O) deliberately differ
        // from the 260 registers most tests pass in, so the expected rows reveal which source was
        // used.
        use_family(family);
        count("user_pins_available", 20);
        count("ale_count", 410);
        count("comb_only_half_ale_count", 200);
        count("reg_only_half_ale_count", 62);
        count("comb_with_reg_half_ale_count", 148);
        count("atom_stats.nlut_count.4", 180);
        count("atom_stats.nlut_count.3", 90);
        count("atom_stats.nlut_count.2", 50);
        count("atom_stats.nlut_count.1", 20);
        count("atom_stats.nlut_count.0", 10);
        count("atom_stats.normal_mode_lut_count", 300);
        count("atom_stats.arithmetic_mode_lut_count", 48);
        count("atom_stats.dff_count", 250);
        count("atom_stats.lab_dff_count", 200);
        count("atom_stats.io_dff_count", 45);
        count("ddio_registers_used", 4);
    }

    // The rows down to the register block, the same on both families.
    static ROWS logic_element_rows()
    {
        // Tests patch or extend this list by index, so the order is fixed: entry 0 is the cell
        // total and entry 8 the row for two or fewer inputs. That row adds three counts, 50 + 20 +
        // 10 = 80. The first row is 410 of 50 x 16 = 800, or 51.25 %, shown as 51 %.
        return {
            {RDB_TOTAL_LCELLS, "410 / 800 ( 51 % )"},
            {SUB + RDB_LOGIC_CELLS_NO_REGISTER, "200"},
            {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "62"},
            {SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "148"},
            {"", ""},
            {RDB_TOTAL_LCELL_LUT_USAGE, ""},
            {SUB + RDB_TOTAL_4LUTS, "180"},
            {SUB + RDB_TOTAL_3LUTS, "90"},
            {SUB + RDB_TOTAL_LTE_2LUTS, "80"},
            {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "62"},
            {"", ""},
            {RDB_LCELLS_BY_MODE, ""},
            {SUB + RDB_LCELLS_BY_MODE_NORMAL, "300"},
            {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "48"},
            {"", ""},
        };
    }

    // The asterisk in the label points to the footnote, whose text starts with the same mark. The
    // two trailing spaces are part of the label.
    static std::string register_label() { return std::string(RDB_TOTAL_REGISTERS) + "*  "; }
    static std::string footer() { return std::string("*") + RDB_LU_FF_FOOTNOTE + "\n"; }
};

// On this family element 509 gives the LAB register capacity, so the total is 700 + 60 = 760 and
// not 800 + 60. I/O registers are what remains after the LAB ones, 260 - 200 = 60, and the
// statistic of 45 is ignored.
TEST_F(LogicElementRowsTest, TessaryIIRegistersUseElement509AndDeriveTheIORegisters)
{
    make_design(TESSARYII);
    m_design.element(509, 700);
    make_collector();
    m_collector->add_logic_element_rows(m_table.get(), 260, true);

    ROWS rows = logic_element_rows();
    rows.push_back({register_label(), "260 / 760 ( 34 % )"});
    rows.push_back({SUB + RDB_TOTAL_LAB_REGISTERS, "200 / 700 ( 29 % )"});
    rows.push_back({SUB + RDB_TOTAL_IO_REGISTERS, "60 / 60 ( 100 % )"});
    rows.push_back({"", ""});
    EXPECT_EQ(table_text(*m_table), expected_table(rows, footer()));
    EXPECT_EQ(msg_get_debug_texts(), (std::vector<std::string>{"LAB DFFs: 200", "I/O DFFs: 60"}));
}

// Element 509 is present here too, but must have no effect: the LAB capacity stays 50 x 16 = 800
// and the total is 800 + 100 = 900. The I/O row shows the statistic 45, not the difference 260 -
// 200 = 60, and an extra debug line comes before the two shared ones.
TEST_F(LogicElementRowsTest, ZephorRegistersUseTheLECapacityAndTheAtomStatistics)
{
    make_design(ZEPHOR);
    m_design.element(509, 700);
    make_collector();
    m_collector->add_logic_element_rows(m_table.get(), 260, true);

    ROWS rows = logic_element_rows();
    rows.push_back({register_label(), "260 / 900 ( 29 % )"});
    rows.push_back({SUB + RDB_TOTAL_LAB_REGISTERS, "200 / 800 ( 25 % )"});
    rows.push_back({SUB + RDB_TOTAL_IO_REGISTERS, "45 / 100 ( 45 % )"});
    rows.push_back({"", ""});
    EXPECT_EQ(table_text(*m_table), expected_table(rows, footer()));
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{
                  "register_count = 260; le_count.dff_count = 250; get_ddio_regs = 4",
                  "LAB DFFs: 200", "I/O DFFs: 45"}));
}

// 50 LABs of 2,147,483,647 LEs, three LUT counts of 2,147,483,647 and a
// register count of 2^32: products and sums beyond 32 bits show whole.
TEST_F(LogicElementRowsTest, CountsBeyond32BitsShowWhole)
{
    // make_design runs first, as the lines below overwrite its 16 ALEs per LAB and its three
    // smallest LUT counts.
    make_design(ZEPHOR);
    m_design.basic_info().set_int_data(DEV_BASIC_INFO_INT_ALES_PER_LAB, 2147483647);
    for (const char *name :
         {"atom_stats.nlut_count.2", "atom_stats.nlut_count.1", "atom_stats.nlut_count.0"})
        count(name, 2147483647);
    make_collector();
    // The register count is 2^32, which would become 0 if it were cut to 32 bits anywhere on the
    // way to the table.
    m_collector->add_logic_element_rows(m_table.get(), 4294967296, true);

    ROWS rows = logic_element_rows();
    // 50 x 2,147,483,647 = 107,374,182,350. A share that is above zero but under one percent reads
    // "< 1 %" rather than "0 %".
    rows[0] = {RDB_TOTAL_LCELLS, "410 / 107,374,182,350 ( < 1 % )"};
    // 3 x 2,147,483,647 = 6,442,450,941. Plain count rows carry no thousands separators, unlike
    // the usage rows around them.
    rows[8] = {SUB + RDB_TOTAL_LTE_2LUTS, "6442450941"};
    // 107,374,182,350 LAB registers and 5 x 20 I/O registers.
    rows.push_back({register_label(), "4,294,967,296 / 107,374,182,450 ( 4 % )"});
    rows.push_back({SUB + RDB_TOTAL_LAB_REGISTERS, "200 / 107,374,182,350 ( < 1 % )"});
    rows.push_back({SUB + RDB_TOTAL_IO_REGISTERS, "45 / 100 ( 45 % )"});
    rows.push_back({"", ""});
    EXPECT_EQ(table_text(*m_table), expected_table(rows, footer()));
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{
                  "register_count = 4294967296; le_count.dff_count = 250; get_ddio_regs = 4",
                  "LAB DFFs: 200", "I/O DFFs: 45"}));
}

// With 150 registers and 200 LAB flip-flops the difference would be -50; the row and the debug
// line must both show 0.
TEST_F(LogicElementRowsTest, TessaryIIIORegistersNeverGoBelowZero)
{
    make_design(TESSARYII);
    m_design.element(509, 700);
    make_collector();
    m_collector->add_logic_element_rows(m_table.get(), 150, true);

    // The last row is the blank one that closes the block, so the I/O register row sits at the
    // number of rows minus 2.
    const int rows = m_table->get_number_of_rows();
    EXPECT_EQ(row_texts(*m_table, rows - 2),
              (std::vector<std::string>{SUB + RDB_TOTAL_IO_REGISTERS, "0 / 60 ( 0 % )"}));
    EXPECT_EQ(msg_get_debug_texts().back(), "I/O DFFs: 0");
}

TEST_F(LogicElementRowsTest, RowsWithNothingUsedOrAvailableVanish)
{
    // No LABs, no element 509, no pins and no register counts: the four
    // usage rows go, the text rows stay.
    m_design.family(TESSARYII, "Family", true);
    // use_family is skipped on purpose, because it would add the LABs and the ALEs per LAB that
    // this case must lack.
    m_design.base_family(TESSARYII);
    m_device_info.init(TESSARYII, TESSARYII);
    make_collector();
    m_collector->add_logic_element_rows(m_table.get(), 0, true);

    // The two blank rows at the end are the separator before the register block and the one after
    // it; they meet because the three register rows between them are gone. The footnote is still
    // added.
    ROWS rows = {
        {SUB + RDB_LOGIC_CELLS_NO_REGISTER, "0"},
        {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "0"},
        {SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "0"},
        {"", ""},
        {RDB_TOTAL_LCELL_LUT_USAGE, ""},
        {SUB + RDB_TOTAL_4LUTS, "0"},
        {SUB + RDB_TOTAL_3LUTS, "0"},
        {SUB + RDB_TOTAL_LTE_2LUTS, "0"},
        {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "0"},
        {"", ""},
        {RDB_LCELLS_BY_MODE, ""},
        {SUB + RDB_LCELLS_BY_MODE_NORMAL, "0"},
        {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "0"},
        {"", ""},
        {"", ""},
    };
    EXPECT_EQ(table_text(*m_table), expected_table(rows, footer()));
}

// Being fitted takes precedence: the first case also has stored clustering locations, yet the
// placed netlist is used. The stored locations decide between the other two sources when the
// design is not fitted.
TEST_F(LogicElementRowsTest, LocationsComeFromThePlacementTheClusteringOrAnEstimate)
{
    struct CASE
    {
        bool fitted;
        bool clustering_stored_locations;
        const char *call;
    };
    const CASE cases[] = {
        {true, true, "CUT_RPT_ATOM_LOCATIONS::get_locations_from_placed_netlist"},
        {false, true, "CUT_RPT_ATOM_LOCATIONS::get_locations_from_clustered_netlist"},
        {false, false, "CUT_RPT_ATOM_LOCATIONS::generate_fake_locations_for_estimation"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.call);
        start_case();
        make_design(ZEPHOR);
        count("clustering_stored_block_locations", c.clustering_stored_locations ? 1 : 0);
        make_collector();
        // Cleared after the collector is built, so the comparison covers just the calls of the row
        // method. Comparing whole vectors also fixes the order: locations first, then the ALE
        // counts derived from them.
        m_design.model().utility_calls.clear();
        m_collector->add_logic_element_rows(m_table.get(), 260, c.fitted);
        EXPECT_EQ(m_design.model().utility_calls,
                  (std::vector<std::string>{
                      c.call, "CUT_RPT_ALE_COUNT::update_ale_counts_from_placement"}));
    }
}

// The header stands alone, and the missing footer shows that the method leaves before the footnote
// is set.
TEST_F(LogicElementRowsTest, WithoutADeviceThereAreNoRowsAndNoFooter)
{
    make_design(ZEPHOR);
    m_design.no_current_device();
    make_collector();
    m_collector->add_logic_element_rows(m_table.get(), 260, true);
    EXPECT_EQ(table_text(*m_table), expected_table({}));
}

TEST_F(LogicElementRowsTest, InternalErrors)
{
    {
        SCOPED_TRACE("a family that counts no logic elements");
        make_design(OTHER_FAMILY);
        make_collector();
        // The expected text is the failed condition exactly as written in the collector, so
        // rewording that condition breaks this check.
        EXPECT_EQ(internal_error_text(
                      [&] { m_collector->add_logic_element_rows(m_table.get(), 1, true); }),
                  "is_tessaryii || is_zephor");
    }
    {
        SCOPED_TRACE("a device without basic information");
        start_case();
        make_design(ZEPHOR);
        // This follows make_design, which sets the ALEs per LAB in the basic information.
        m_design.device().set_basic_info(nullptr);
        make_collector();
        EXPECT_EQ(internal_error_text(
                      [&] { m_collector->add_logic_element_rows(m_table.get(), 1, true); }),
                  "basic_info != NULL");
        // One row means the header alone: the error is raised before anything is added to the
        // table.
        EXPECT_EQ(m_table->get_number_of_rows(), 1);
    }
}

// ---- Maskel logic cells -----------------------------------------------------------

class MaskelLogicCellRowsTest : public LogicSectionsTest
{
protected:
    // 50 LABs; 20 user pins, so the I/O register capacity is 6 x 20; 500
    // logic elements. Count k of the logic-cell record is 40 + k, count 0 is 321.
    void make_design()
    {
        // Giving each count its own value makes a swapped pair of rows visible, since a row
        // showing 44 can only have read count 4. Count 0, the cell total, is set apart at 321 and
        // is measured against the 500 logic elements.
        use_family(MASKEL);
        count("user_pins_available", 20);
        m_design.element(DEV_ELEMENT_LE, 500);
        count(CUT_RPT_MSK_COUNT::count_name(0), 321);
        for (int index = 1; index < CUT_RPT_MSK_COUNT::COUNT; ++index)
            count(CUT_RPT_MSK_COUNT::count_name(index), 40 + index);
    }

    // Even without figures the section keeps its closing blank row.
    static ROWS not_available_rows() { return {{RDB_TOTAL_LCELLS, RDB_NOT_AVAIL}, {"", ""}}; }
};

// The rows do not follow the order of the record: the register split reads counts 3, 1, 2, and the
// LUT rows run down from 15 to 11. The register capacity is 50 x 10 + 6 x 20 = 620, so 150
// registers make 24 %; using the 16 ALEs per LAB would give 920 instead.
TEST_F(MaskelLogicCellRowsTest, FittedDesignShowsEveryCount)
{
    make_design();
    make_collector();
    m_collector->add_maskel_logic_cell_rows(m_table.get(), 150, true, m_collector->m_atom_netlist);

    // Ten cells per LAB, whatever the device's ALEs per LAB; count 10 is not shown.
    const ROWS rows = {
        {RDB_TOTAL_LCELLS, "321 / 500 ( 64 % )"},
        {SUB + RDB_LOGIC_CELLS_NO_REGISTER, "43"},
        {SUB + RDB_LOGIC_CELLS_ONLY_REGISTER, "41"},
        {SUB + RDB_LOGIC_CELLS_COMB_REGISTER, "42"},
        {"", ""},
        {RDB_TOTAL_LCELL_LUT_USAGE, ""},
        {SUB + RDB_TOTAL_4LUTS, "55"},
        {SUB + RDB_TOTAL_3LUTS, "54"},
        {SUB + RDB_TOTAL_2LUTS, "53"},
        {SUB + RDB_TOTAL_1LUTS, "52"},
        {SUB + RDB_TOTAL_0LUTS, "51"},
        {"", ""},
        {RDB_LCELLS_BY_MODE, ""},
        {SUB + RDB_LCELLS_BY_MODE_NORMAL, "45"},
        {SUB + RDB_LCELLS_BY_MODE_ARITHMETIC, "44"},
        {SUB + RDB_LCELLS_BY_MODE_QFBK, "46"},
        {SUB + RDB_LCELLS_BY_MODE_REGCASC, "49"},
        {SUB + RDB_LCELLS_BY_MODE_SYNC, "47"},
        {SUB + RDB_LCELLS_BY_MODE_ASYNC, "48"},
        {"", ""},
        {RDB_TOTAL_REGISTERS, "150 / 620 ( 24 % )"},
    };
    // No footer is expected, and the register label has no asterisk, unlike in the logic-element
    // section.
    EXPECT_EQ(table_text(*m_table), expected_table(rows));
}

// Each case removes one condition and keeps the other, so either one alone must lead to the same
// two rows.
TEST_F(MaskelLogicCellRowsTest, UnfittedOrDevicelessDesignShowsNotAvailable)
{
    struct CASE
    {
        const char *name;
        bool fitted;
        bool device;
    };
    const CASE cases[] = {
        {"not fitted", false, true},
        {"no device", true, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        start_case();
        make_design();
        if (!c.device)
            m_design.no_current_device();
        make_collector();
        m_design.model().utility_calls.clear();
        m_collector->add_maskel_logic_cell_rows(m_table.get(), 150, c.fitted,
                                                m_collector->m_atom_netlist);
        EXPECT_EQ(table_text(*m_table), expected_table(not_available_rows()));
        // The counts must not even be requested when they cannot be shown. Clearing the record
        // after make_collector keeps calls from construction out of this check.
        EXPECT_TRUE(m_design.model().utility_calls.empty());
    }
}

TEST_F(MaskelLogicCellRowsTest, InternalErrors)
{
    {
        SCOPED_TRACE("no netlist");
        make_design();
        make_collector();
        EXPECT_EQ(internal_error_text([&] {
                      // Passing false for fitted shows that the netlist is checked before the
                      // shortcut to the not-available rows; otherwise this call would add those
                      // rows without an error.
                      m_collector->add_maskel_logic_cell_rows(m_table.get(), 1, false, nullptr);
                  }),
                  "netlist!=NULL");
    }
    {
        SCOPED_TRACE("a base family other than Maskel");
        start_case();
        make_design();
        // Only the design changes family, while m_device_info keeps Maskel from use_family. It
        // happens before make_collector, so the new collector is built on the changed base family.
        m_design.family(57, "Other", true);
        m_design.base_family(57);
        make_collector();
        EXPECT_EQ(internal_error_text([&] {
                      m_collector->add_maskel_logic_cell_rows(m_table.get(), 1, true,
                                                              m_collector->m_atom_netlist);
                  }),
                  "m_base_device_family == DEV_FAMILY_MASKEL");
        EXPECT_EQ(m_table->get_number_of_rows(), 1);
    }
}

// ---- Brennic ----------------------------------------------------------------------

class BrennicLogicRowsTest : public LogicSectionsTest
{
protected:
    // 1,000 BNLEs available; count k of the BNLE record is 10 + k.
    void make_design()
    {
        use_family(BRENNIC);
        // Element 547 supplies the capacity in the first row. As in the Maskel fixture, distinct
        // counts tie each expected figure to one index: 26 is count 16, for example.
        m_design.element(547, 1000);
        for (int index = 0; index < CUT_RPT_BNLE_COUNT::COUNT; ++index)
            count(CUT_RPT_BNLE_COUNT::count_name(index), 10 + index);
    }

    // The rows, with or without the BNRAM block.
    static ROWS brennic_rows(bool with_bnram)
    {
        // The macro total includes the 27 RAM macros whether or not the RAM block is shown, so
        // this row is the same for both values of with_bnram. The used share is 29 of 1,000, or
        // 2.9 %, shown as 3 %.
        ROWS rows = {
            // Used includes the reserved BNLEs: 14 + 15.
            {RDB_TOTAL_BNLES, "29 / 1,000 ( 3 % )"},
            // 16 + 17 + 18 + 19 + the RAM macros 27.
            {RDB_TOTAL_BNLE_MACROS, "97"},
            {std::string(RDB_COMB_BNLES) + " ", ""},
            {SUB + RDB_BNLES, "10"},
            {SUB + RDB_BNLE_MACROS, "16"},
            {RDB_FF_BNLES, ""},
            {SUB + RDB_BNLES, "11"},
            {SUB + RDB_BNLE_MACROS, "17"},
            {RDB_DSP_BNLES, ""},
            {SUB + RDB_BNLES, "12"},
            {SUB + RDB_BNLE_MACROS, "18"},
        };
        if (with_bnram)
        {
            rows.push_back({RDB_BNRAM_BNLES, ""});
            rows.push_back({SUB + RDB_BNLES, "26"});
            rows.push_back({SUB + RDB_BNLE_MACROS, "27"});
        }
        // The Routing, Clock and Delay rows split the buffer figures one level deeper: counts 10
        // to 12 for the BNLEs and 13 to 15 for the macros.
        const ROWS tail = {
            {RDB_BUFFER_BNLES, ""},
            {SUB + RDB_BNLES, "13"},
            {SUB_SUB + "Routing", "20"},
            {SUB_SUB + "Clock", "21"},
            {SUB_SUB + "Delay", "22"},
            {SUB + RDB_BNLE_MACROS, "19"},
            {SUB_SUB + "Routing", "23"},
            {SUB_SUB + "Clock", "24"},
            {SUB_SUB + "Delay", "25"},
            {RDB_RESERVED_BNLES, "15"},
            {"", ""},
        };
        rows.insert(rows.end(), tail.begin(), tail.end());
        return rows;
    }
};

TEST_F(BrennicLogicRowsTest, RamRowsOnlyWithElement601)
{
    for (bool with_bnram : {true, false})
    {
        SCOPED_TRACE(with_bnram ? "element 601" : "no element 601");
        // Without a fresh model, element 601 from the first pass could still be there in the
        // second and bring the RAM rows back.
        start_case();
        make_design();
        if (with_bnram)
            m_design.element(601); // a description without a count is enough
        make_collector();
        m_collector->add_brennic_logic_rows(m_table.get(), m_collector->m_atom_netlist);
        EXPECT_EQ(table_text(*m_table), expected_table(brennic_rows(with_bnram)));
    }
}

// Used BNLEs (counts 4 and 5) and the macro total (counts 6 to 9 and 17)
// are sums beyond 32 bits.
TEST_F(BrennicLogicRowsTest, CountsBeyond32BitsShowWhole)
{
    make_design();
    // The fourth count is at the int limit and the fifth adds 1, so the sum is the smallest that
    // no longer fits a signed 32-bit integer.
    count(CUT_RPT_BNLE_COUNT::count_name(4), 2147483647);
    count(CUT_RPT_BNLE_COUNT::count_name(5), 1);
    count(CUT_RPT_BNLE_COUNT::count_name(6), 2147483647);
    make_collector();
    m_collector->add_brennic_logic_rows(m_table.get(), m_collector->m_atom_netlist);

    ROWS rows = brennic_rows(false);
    // 2,147,483,648 of 1,000 is 214,748,364.8 %, rounded to 214748365. Usage above the capacity is
    // neither capped at 100 % nor rejected, and the percentage has no separators.
    rows[0] = {RDB_TOTAL_BNLES, "2,147,483,648 / 1,000 ( 214748365 % )"};
    // 2,147,483,647 + 17 + 18 + 19 + 27.
    rows[1] = {RDB_TOTAL_BNLE_MACROS, "2147483728"};
    // Overridden counts also appear in rows of their own: count 6 as the combinational macros at
    // entry 4, and count 5 as the reserved BNLEs just before the closing blank row.
    rows[4] = {SUB + RDB_BNLE_MACROS, "2147483647"};
    rows[rows.size() - 2] = {RDB_RESERVED_BNLES, "1"};
    EXPECT_EQ(table_text(*m_table), expected_table(rows));
}

TEST_F(BrennicLogicRowsTest, NothingUsedOrAvailableDropsOnlyTheFirstRow)
{
    use_family(BRENNIC);
    make_collector();
    m_collector->add_brennic_logic_rows(m_table.get(), m_collector->m_atom_netlist);
    // Without the RAM block there are 22 rows; the usage row drops out as 0 of 0, leaving 21 after
    // the header. The macro total thus moves up to row 1, and the reserved BNLEs are at row 20,
    // before the blank row 21.
    ASSERT_EQ(m_table->get_number_of_rows(), 1 + 21);
    EXPECT_EQ(row_texts(*m_table, 1), (std::vector<std::string>{RDB_TOTAL_BNLE_MACROS, "0"}));
    EXPECT_EQ(row_texts(*m_table, 20), (std::vector<std::string>{RDB_RESERVED_BNLES, "0"}));
}

// Unlike the Maskel section, this one has no not-available row: a missing device leaves just the
// header, and no counts are requested.
TEST_F(BrennicLogicRowsTest, WithoutADeviceThereAreNoRows)
{
    make_design();
    m_design.no_current_device();
    make_collector();
    m_design.model().utility_calls.clear();
    m_collector->add_brennic_logic_rows(m_table.get(), m_collector->m_atom_netlist);
    EXPECT_EQ(table_text(*m_table), expected_table({}));
    EXPECT_TRUE(m_design.model().utility_calls.empty());
}

TEST_F(BrennicLogicRowsTest, InternalErrors)
{
    struct CASE
    {
        const char *expected;
        DEV_FAMILY_ENUM family;
        bool netlist;
        bool basic_info;
    };
    // The order of the checks is tested as well. The second case breaks two conditions at once, a
    // null netlist and a wrong family, and the netlist must be the one reported.
    const CASE cases[] = {
        {"netlist!=NULL", BRENNIC, false, true},
        {"netlist!=NULL", OTHER_FAMILY, false, true},
        {"m_device_info->is_family_brennic()", OTHER_FAMILY, true, true},
        {"basic_info != NULL", BRENNIC, true, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.expected);
        start_case();
        use_family(c.family);
        if (!c.basic_info)
            m_design.device().set_basic_info(nullptr);
        make_collector();
        // The netlist is taken from the collector of the current case, so this has to come after
        // make_collector.
        const CDB_ATOM_NETLIST *netlist = c.netlist ? m_collector->m_atom_netlist : nullptr;
        EXPECT_EQ(internal_error_text(
                      [&] { m_collector->add_brennic_logic_rows(m_table.get(), netlist); }),
                  c.expected);
        // Each of these checks runs before the first row is added, so a failure leaves the table
        // with its header alone.
        EXPECT_EQ(m_table->get_number_of_rows(), 1);
    }
}
} // namespace
