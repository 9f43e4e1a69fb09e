// Panel 3's Brennic Device Resource Guide, whole, through the report manager:
// part columns and their order, the package, logic and resource rows with
// their colours, the three summary rows, the footnotes and the legend; the
// guide variants of the families with and without the GX variant; and the
// dispatch selection of panel 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "migration/rpt_drg_common.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace bnx_guide_test
{
namespace
{
constexpr DEV_FAMILY_ENUM KOLVAR = 7;
constexpr DEV_FAMILY_ENUM BRENNIC_IV = 32;
constexpr DEV_PART_ENUM DESIGN_PART = 1;
// Brennic parts: on the migration path and migratable, on the path only,
// and in the migration group only.
constexpr DEV_PART_ENUM BN_MIGRATABLE = 20;
constexpr DEV_PART_ENUM BN_PATH_ONLY = 21;
constexpr DEV_PART_ENUM BN_GROUP_ONLY = 22;

const std::string TITLE = "Brennic Device Resource Guide";

// What one Brennic part's device offers.
struct BN_PART
{
    DEV_PART_ENUM part;
    const char *name;
    int device;
    const char *device_name;
    int package;
    int pins;
    int logic;                            // element 547
    int max_mlab;                         // basic-info integer 73
    int pads;                             // eligible pads
    int enhanced;                         // PLL sub-type 27
    int fast;                             // PLL sub-type 31
    int m144k;                            // element 261
    std::vector<std::vector<int>> green;  // basic-info table 4
    std::vector<std::vector<int>> orange; // basic-info table 6
};

class BnxGuideTest : public testing::Test
{
  protected:
    // A Kolvar design part (family variant 7 with gx) of package "F780",
    // migrating to the given Brennic parts; migration is enabled for
    // BN_MIGRATABLE only.
    void build(bool gx, const std::vector<BN_PART> &parts, std::vector<DEV_PART_ENUM> path,
               bool migration_info = true)
    {
        m_design.family(KOLVAR, "Kolvar", false);
        m_design.family(BRENNIC_IV, "Brennic IV", false);
        m_design.base_family(KOLVAR);
        m_design.enum_text("device", 70, "KV4E70");
        m_design.enum_text("package", 1, "F780");
        m_design.enum_text("package", 2, "F484");
        m_design.enum_text("package", 3, "F1152");
        HOST_PART &fpga = m_design.part(DESIGN_PART, "KV4E780", KOLVAR);
        fpga.device = 70;
        fpga.package = 1;
        fpga.pin_count = 780;
        fpga.family_variant = gx ? 7 : 0;
        fpga.migration_targets.insert(path.begin(), path.end());
        fpga.migration_group = 5;
        for (const BN_PART &bn : parts)
        {
            HOST_PART &part = m_design.part(bn.part, bn.name, BRENNIC_IV);
            part.device = bn.device;
            part.package = bn.package;
            part.pin_count = bn.pins;
            if (path.end() == std::find(path.begin(), path.end(), bn.part))
                part.migration_group = 5;
            m_design.enum_text("device", bn.device, bn.device_name);
            m_design.select_part_device(bn.part);
            m_design.element(547, bn.logic);
            m_design.element(261, bn.m144k);
            m_design.element(50, bn.enhanced + bn.fast)
                .set_2d_int_data(0, {{27, bn.enhanced}, {31, bn.fast}});
            // The Brennic DSP element, for the DSP estimate.
            m_design.element(282, 1);
            DEV_BASIC_INFO &info = m_design.basic_info();
            info.set_int_data(49, 10); // reserved logic multiplier
            info.set_int_data(72, 50); // DPA BIST BNLEs
            info.set_int_data(73, bn.max_mlab);
            info.set_int_data(74, 10); // DSP elements
            info.set_2d_int_data(4, bn.green);
            info.set_2d_int_data(6, bn.orange);
            for (int pad = 0; pad < bn.pads; ++pad)
            {
                DEV_PAD &eligible = m_design.pad();
                eligible.set_bool_data(0, true);
                eligible.set_bool_data(50, false);
                eligible.set_bool_data(59, false);
            }
        }
        m_design.select_current_device();
        m_design.device_part(DESIGN_PART);
        m_design.utility_count("cut_ram_util.family." + std::to_string(KOLVAR), 1);
        m_design.die_info(true);
        if (migration_info)
            m_design.device().edit_migration_info()->add_migratable_part(BN_MIGRATABLE);
    }

    // The stored combinational total that makes the logic used count: the
    // count is the total times 1.1, rounded up.
    void logic_bnle(int stored_total) { m_design.netlist().set_int_attribute(31, stored_total); }

    void plls(uint32_t first_id, int count, int pll_type)
    {
        for (int k = 0; k < count; ++k)
        {
            m_design.atom(first_id + k, 1, {"pll"});
            m_design.pll(first_id + k).numbers[CUT_PLL_NUMBER_pll_type] = pll_type;
        }
    }

    const RDB_TABLE_OBJECT *guide()
    {
        RPT_MANAGER manager(&m_design.facade());
        manager.collect_report_panel(RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE, true);
        return find_table(*m_design.report().get_root_folder(), TITLE);
    }

    DESIGN_BUILDER m_design;
};

// The three parts of the whole-table test: 484 pins (on the path only),
// 780 pins (migratable) and 1152 pins (group only); columns in that order.
std::vector<BN_PART> three_parts()
{
    return {
        {BN_MIGRATABLE, "BN4L780", 200, "BN4A", 1, 780, 4000, 2, 4, 4, 0, 4, {}, {}},
        {BN_PATH_ONLY, "BN4F484", 201, "BN4B", 2, 484, 2000, 5, 2, 2, 2, 0, {{0, 50}}, {{0, 90}}},
        {BN_GROUP_ONLY, "BN4X1152", 202, "BN4C", 3, 1152, 1000, 0, 6, 0, 4, 0, {}, {}},
    };
}

// Colours as letters: d plain, g o r text colours, G O R cell colours,
// . none (the header row).
std::string color_grid(const RDB_TABLE_OBJECT &table)
{
    return drg_colour_grid_text(table, DRG_LETTERS_CELL_UPPER);
}

// The row of the table whose first cell is the label.
std::vector<std::string> row_of(const RDB_TABLE_OBJECT &table, const std::string &label)
{
    for (int row = 0; row < table.get_number_of_rows(); ++row)
        if (row_texts(table, row)[0] == label)
            return row_texts(table, row);
    return {};
}

std::string colors_of(const RDB_TABLE_OBJECT &table, const std::string &label)
{
    const int row = drg_find_row(table, label);
    return row < 0 ? "no row" : drg_row_colours(table, row, DRG_LETTERS_CELL_UPPER);
}

// Three parts, one of each package verdict, without the GX variant: the
// parts by pin count, the column suffixes (the 1152-pin part, whose name
// has neither L, W nor F, keeps the L of the column before), the logic
// percentages with the reserved logic (1000 used, multiplier 10, 50 DPA
// BIST BNLEs: 1150 of 2000 is 58%), memory-LAB marks of both kinds, the
// pins over capacity, the enhanced-PLL footnote, and verdicts that only
// worsen.
TEST_F(BnxGuideTest, WholeTableWithoutTheGxVariant)
{
    build(false, three_parts(), {BN_MIGRATABLE, BN_PATH_ONLY});
    logic_bnle(909);
    m_design.utility_count("ale_count", 1234);
    m_design.utility_count("memory_lab_count", 3);
    m_design.utility_count("dsp_mac_elements_used", 4);
    m_design.utility_count("user_pins_used", 3);
    plls(100, 3, 0);

    const RDB_TABLE_OBJECT *table = guide();
    ASSERT_NE(table, nullptr);
    // clang-format off
    const std::string section = " |  |  | ";
    EXPECT_EQ(table_text(*table),
              TITLE + "\n" +
                  "Resource | Corvane IV-E KV4E70    | BN4BF  | BN4AL  | BN4CL \n"
                  "Migration compatibility |   | None | Medium | None\n"
                  "Primary migration constraint |   | Resource | Resource | Package\n"
                  "Package | F780 - 780  | F484 - 484  | F780 - 780  | F1152 - 1152 \n"
                  "Logic | None | 58%  | 29%  | 115% \n"
                  "Logic cells | 1234 | None | None | None\n"
                  "DSP elements | 4   | None | None | None\n"
                  "Memory ALUTs | 3   | None | ** | *\n"
                  "Pins" + section + "\n"
                  "Total pins | 3 | 3 / 2  | 3 / 4  | 3 / 6 \n"
                  "Differential input pins | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Differential output pins | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "PCI pins | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "DQ pins | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "DQS pins | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Memory" + section + "\n"
                  "M144K blocks | 0 | 0 / 0  | 0 / 4  | 0 / 0 \n"
                  "M9K blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "PLLs" + section + "\n"
                  "Enhanced PLLs***  | 3 | 3 / 2  | 3 / 4  | 3 / 0 \n"
                  "Fast PLLs | 0 | 0 / 2  | 0 / 0  | 0 / 4 \n"
                  "DLLs | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "SERDES" + section + "\n"
                  "LVDS receivers | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "LVDS transmitters | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Configuration" + section + "\n"
                  "CRC blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "ASMI blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Remote update blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "JTAG blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Control blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Clocks" + section + "\n"
                  "Global clocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Quadrant clocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Periphery clocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"
                  "Footer: *" + DRG_FOOTNOTE_MLAB_EXCEEDED + "\n**" + DRG_FOOTNOTE_MLAB_ESTIMATE +
                  "\n***" + DRG_FOOTNOTE_PLL_BN + "\n\n");
    const std::string resource_green = "ddggg\n";
    const std::string expected_colors = ".....\n"   // header
                      "ddROR\n"   // compatibility: the verdicts
                      "ddddd\n"   // constraint
                      "ddogr\n"   // package
                      "ddoor\n"   // logic: 58% orange, 29% with a memory mark, 115%
                      "ddddd\n"   // logic cells
                      "ddddd\n"   // DSP elements
                      "ddddd\n"   // memory
                      "dggg\n"    // section heading
                      "ddrgg\n" + // total pins
                      resource_green + resource_green + resource_green + resource_green +
                      resource_green + "dggg\n" + resource_green + resource_green + "dggg\n" +
                      "ddrgr\n" + // enhanced PLLs
                      resource_green + resource_green + "dggg\n" + resource_green +
                      resource_green + "dggg\n" + resource_green + resource_green +
                      resource_green + resource_green + resource_green + "dggg\n" +
                      resource_green + resource_green + resource_green;
    // clang-format on
    EXPECT_EQ(color_grid(*table), expected_colors);
    EXPECT_EQ(table->get_header(), drg_bn_legend());
}

// The GX variant: the HSSI pin row and the transceiver rows, the GX family
// name; one migratable part within every threshold shows "High" and a
// blank constraint.
TEST_F(BnxGuideTest, WholeTableWithTheGxVariant)
{
    build(true, {three_parts()[0]}, {BN_MIGRATABLE});
    logic_bnle(9); // 10 used, 1 reserved, 50 DPA BIST: 61 of 4000 is 2%

    const RDB_TABLE_OBJECT *table = guide();
    ASSERT_NE(table, nullptr);
    // clang-format off
    const std::string zero = " | 0 | 0 / 0 \n";
    EXPECT_EQ(table_text(*table),
              TITLE + "\n" +
                  "Resource | Corvane IV-GX KV4E70    | BN4AL \n"
                  "Migration compatibility |   | High\n"
                  "Primary migration constraint |   |  \n"
                  "Package | F780 - 780  | F780 - 780 \n"
                  "Logic | None | 2% \n"
                  "Logic cells | 0 | None\n"
                  "DSP elements | 0   | None\n"
                  "Memory ALUTs | 0   | None\n"
                  "Pins | \n"
                  "Total pins | 0 | 0 / 4 \n"
                  "HSSI pins" + zero + "Differential input pins" + zero +
                  "Differential output pins" + zero + "PCI pins" + zero + "DQ pins" + zero +
                  "DQS pins" + zero +
                  "Memory | \n"
                  "M144K blocks | 0 | 0 / 4 \n"
                  "M9K blocks" + zero +
                  "PLLs | \n"
                  "Enhanced PLLs | 0 | 0 / 4 \n"
                  "Fast PLLs" + zero + "DLLs" + zero +
                  "SERDES | \n"
                  "LVDS receivers" + zero + "LVDS transmitters" + zero +
                  "Configuration | \n"
                  "CRC blocks" + zero + "ASMI blocks" + zero + "Remote update blocks" + zero +
                  "JTAG blocks" + zero + "Control blocks" + zero +
                  "Clocks | \n"
                  "Global clocks" + zero + "Quadrant clocks" + zero + "Periphery clocks" + zero +
                  "GXB Channel | \n"
                  "GXB Transmitter | \n"
                  "GXB PMA" + zero + "GXB PCS" + zero +
                  "GXB Receiver | \n"
                  "GXB PMA" + zero + "GXB PCS" + zero + "Hard IP blocks" + zero + "LC PLLs" + zero +
                  "CMU PLLs" + zero);
    // clang-format on
    EXPECT_EQ(colors_of(*table, "Migration compatibility"), "ddG");
    EXPECT_EQ(colors_of(*table, "Package"), "ddg");
    EXPECT_EQ(colors_of(*table, "Logic"), "ddg");
    EXPECT_EQ(colors_of(*table, "GXB Channel"), "dg");
    EXPECT_EQ(table->get_footer(), "");
}

// A dynamic-mode DSP block cannot migrate: every logic cell is red, every
// constraint (the red package one too) is the unsupported feature, and the
// logic label carries the first footnote's marker.
TEST_F(BnxGuideTest, DynamicModeDspMakesEveryColumnUnsupported)
{
    build(false, three_parts(), {BN_MIGRATABLE, BN_PATH_ONLY});
    logic_bnle(9);
    m_design.atom(100, 1, {"mac_out"});
    m_design.bit(100, 38, false);

    const RDB_TABLE_OBJECT *table = guide();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_of(*table, "Migration compatibility"),
              (std::vector<std::string>{"Migration compatibility", " ", "None", "None", "None"}));
    EXPECT_EQ(row_of(*table, "Primary migration constraint"),
              (std::vector<std::string>{"Primary migration constraint", " ", "Unsupported Feature",
                                        "Unsupported Feature", "Unsupported Feature"}));
    EXPECT_EQ(row_of(*table, "Logic*  "),
              (std::vector<std::string>{"Logic*  ", "None", "4% ", "2% ", "7% "}));
    EXPECT_EQ(colors_of(*table, "Logic*  "), "ddrrr");
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_DYNAMIC_DSP + "\n");
}

// Initialised M144K blocks cannot migrate, even where they fit: the row is
// red for every part, the constraint the unsupported feature, and the label
// points at the initialised-RAM footnote.
TEST_F(BnxGuideTest, InitializedM144kBlocksAreRedEvenWhenTheyFit)
{
    build(false, {three_parts()[0]}, {BN_MIGRATABLE});
    logic_bnle(9);
    m_design.atom(100, 1, {"ram"});
    HOST_RAM_ATOM &ram = m_design.ram(100);
    ram.target_block_type = 2;
    ram.ports[CDB_RAM_PORT_A].flags.set(CDB_RAM_FLAG_INIT_CONTENT);

    const RDB_TABLE_OBJECT *table = guide();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_of(*table, "M144K blocks* "),
              (std::vector<std::string>{"M144K blocks* ", "1", "1 / 4 "}));
    EXPECT_EQ(colors_of(*table, "M144K blocks* "), "ddr");
    EXPECT_EQ(row_of(*table, "Migration compatibility"),
              (std::vector<std::string>{"Migration compatibility", " ", "None"}));
    EXPECT_EQ(
        row_of(*table, "Primary migration constraint"),
        (std::vector<std::string>{"Primary migration constraint", " ", "Unsupported Feature"}));
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_INIT_RAM + "\n");
}

// Initialised LUTRAM cannot migrate: the memory row is red for every part,
// every constraint the unsupported feature, and the memory label carries the
// initialised-LUTRAM footnote, after a comma when the memory-LAB footnotes
// came just before it.
TEST_F(BnxGuideTest, InitializedLutramMakesTheMemoryRowRed)
{
    struct CASE
    {
        int stored_comb_bnle; // 909: the 1152-pin part's logic is red, its memory mark too
        int memory_labs;
        std::vector<std::string> memory_row;
        std::string footer;
    };
    const CASE cases[] = {
        {909,
         3,
         {"Memory ALUTs,***  ", "3  ", "None", "**", "*"},
         std::string("*") + DRG_FOOTNOTE_MLAB_EXCEEDED + "\n**" + DRG_FOOTNOTE_MLAB_ESTIMATE +
             "\n***" + DRG_FOOTNOTE_INIT_LUTRAM + "\n"},
        {9,
         0,
         {"Memory ALUTs*  ", "0  ", "None", "None", "None"},
         std::string("*") + DRG_FOOTNOTE_INIT_LUTRAM + "\n"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.memory_labs);
        m_design = DESIGN_BUILDER();
        build(false, three_parts(), {BN_MIGRATABLE, BN_PATH_ONLY});
        logic_bnle(c.stored_comb_bnle);
        m_design.utility_count("memory_lab_count", c.memory_labs);
        // A LUTRAM with initial contents (flag 2) whose write clock (port 7) is driven.
        m_design.atom(200, 1, {"lutram"});
        m_design.attribute_numbers(200, HOST_ATTR_BIT_VECTOR, 0, {2});
        m_design.atom(201, 1, {"pin", "input"});
        m_design.connect(201, 9, 0, 200, 7, 0);

        const RDB_TABLE_OBJECT *table = guide();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_of(*table, c.memory_row[0]), c.memory_row);
        EXPECT_EQ(colors_of(*table, c.memory_row[0]), "ddrrr");
        EXPECT_EQ(
            row_of(*table, "Migration compatibility"),
            (std::vector<std::string>{"Migration compatibility", " ", "None", "None", "None"}));
        EXPECT_EQ(
            row_of(*table, "Primary migration constraint"),
            (std::vector<std::string>{"Primary migration constraint", " ", "Unsupported Feature",
                                      "Unsupported Feature", "Unsupported Feature"}));
        EXPECT_EQ(table->get_footer(), c.footer);
    }
}

// Enhanced PLLs used 3 of 2 with 2 fast PLLs free: the enhanced row is red
// and gets the PLL footnote, the fast row (0 of 2) does not. Without the
// spare fast PLLs there is no footnote.
TEST_F(BnxGuideTest, PllFootnoteOnlyWhenTheOtherKindHasRoom)
{
    struct CASE
    {
        int fast_available;
        const char *label;
        const char *footer_marker;
    };
    for (const CASE &c : {CASE{2, "Enhanced PLLs* ", "*"}, CASE{0, "Enhanced PLLs", ""}})
    {
        SCOPED_TRACE(c.fast_available);
        m_design = DESIGN_BUILDER();
        BN_PART part = three_parts()[1];
        part.fast = c.fast_available;
        part.green = {};
        part.orange = {};
        build(false, {part}, {BN_PATH_ONLY});
        logic_bnle(9);
        plls(100, 3, 0);
        const RDB_TABLE_OBJECT *table = guide();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_of(*table, c.label), (std::vector<std::string>{c.label, "3", "3 / 2 "}));
        EXPECT_EQ(colors_of(*table, c.label), "ddr");
        EXPECT_EQ(row_of(*table, "Fast PLLs"),
                  (std::vector<std::string>{"Fast PLLs", "0",
                                            "0 / " + std::to_string(c.fast_available) + " "}));
        EXPECT_EQ(table->get_footer(),
                  std::string(c.footer_marker) +
                      (*c.footer_marker ? std::string(DRG_FOOTNOTE_PLL_BN) + "\n" : ""));
    }
}

// A Brennic part whose device offers no logic is device data, not a broken
// assumption: its logic cell has no percentage to show and is red, and the
// report goes on.
TEST_F(BnxGuideTest, PartWithoutLogicCapacityIsRedWithoutStopping)
{
    BN_PART part = three_parts()[0];
    part.logic = 0;
    build(false, {part}, {BN_MIGRATABLE});
    logic_bnle(9);
    const RDB_TABLE_OBJECT *table = guide();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_of(*table, "Logic"),
              (std::vector<std::string>{"Logic", "None",
                                        std::string(DRG_PERCENTAGE_NO_CAPACITY_TEXT) + " "}));
    EXPECT_EQ(colors_of(*table, "Logic"), "ddr");
    EXPECT_EQ(row_of(*table, "Migration compatibility"),
              (std::vector<std::string>{"Migration compatibility", " ", "None"}));
    EXPECT_EQ(row_of(*table, "Primary migration constraint"),
              (std::vector<std::string>{"Primary migration constraint", " ", "Resource"}));
}

// The builder's own internal errors: called for a family without the guide,
// and a part on the migration path of a device without migration
// information.
TEST_F(BnxGuideTest, InternalErrors)
{
    build(false, {three_parts()[0]}, {BN_MIGRATABLE}, false);
    logic_bnle(9);
    EXPECT_EQ(internal_error_text([this] { guide(); }), "migr_info != 0");

    RPT_DEVICE_INFO device_info;
    device_info.init(8, KOLVAR);
    RPT_COLLECTOR collector(&m_design.facade(), &device_info);
    EXPECT_EQ(internal_error_text([&collector] { collector.collect_bn_device_resource_guide(); }),
              "m_device_info->enable_display_bnx_style_drg_info_reporting()");
}

// No installed Brennic part on the migration path: no table, and the debug
// line says why.
TEST_F(BnxGuideTest, NoInstalledBrennicPartGivesNoTable)
{
    build(false, {}, {});
    msg_clear_debug_records();
    EXPECT_EQ(collected_panel_text(m_design, RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE), "none");
    const std::vector<std::string> lines = msg_get_debug_texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Brennic Device Resource Guide is not generated - Brennic devices are "
                        "not installed"),
              lines.end());
}

// The times of the elapsed-time lines are whole seconds since the epoch,
// beyond 32 bits; they are written in full.
TEST_F(BnxGuideTest, ElapsedTimeLinesKeepSixtyFourBitTimes)
{
    build(false, {three_parts()[0]}, {BN_MIGRATABLE});
    logic_bnle(9);
    host_set_clock([] { return INT64_C(5000000000); });
    msg_clear_debug_records();
    EXPECT_NE(guide(), nullptr);
    host_set_clock(nullptr);
    const std::vector<std::string> lines = msg_get_debug_texts();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DRG Elapsed Time: 0"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Start_Time: 5000000000  End_Time: 5000000000 DRG Elapsed Time: 0"),
              lines.end());
}

// Panel 3's dispatch: only when the fit ran; the Lantry branch of Pelder
// designs comes first; the Brennic guide only for the families that have
// it.
TEST_F(BnxGuideTest, DispatchSelectsTheBrennicGuide)
{
    struct CASE
    {
        const char *what;
        DEV_FAMILY_ENUM base;
        DEV_FAMILY_ENUM internal;
        bool fit_result_reused;
        bool skip_lantry;
        bool brennic_guide; // the Brennic guide's builder runs
    };
    const CASE cases[] = {
        {"Kolvar", KOLVAR, KOLVAR, false, false, true},
        {"fit result reused", KOLVAR, KOLVAR, true, false, false},
        {"family without the guide", KOLVAR, 8, false, false, false},
        {"Pelder with a guide family: the Lantry branch", 6, 50, false, false, false},
        {"Lantry guide switched off", 6, 50, false, true, true},
        {"Pelder internal family 46 never takes the Lantry branch", 6, 46, false, false, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.what);
        m_design = DESIGN_BUILDER();
        build(false, {three_parts()[0]}, {BN_MIGRATABLE});
        logic_bnle(9);
        m_design.base_family(c.base).internal_family(c.internal);
        m_design.fit_result_reused(c.fit_result_reused);
        if (c.skip_lantry)
            m_design.cfg("rpt_skip_lantry_drg", "on");
        // The Lantry guide reads the device's Brennic building blocks.
        m_design.bn_info();
        msg_clear_debug_records();
        const std::string text = collected_panel_text(m_design, RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE);
        const std::vector<std::string> lines = msg_get_debug_texts();
        const bool ran = std::find(lines.begin(), lines.end(), "Starting BNX DRG") != lines.end() ||
                         std::find(lines.begin(), lines.end(),
                                   "Brennic Device Resource Guide is not generated - Brennic "
                                   "devices are not installed") != lines.end();
        EXPECT_EQ(ran, c.brennic_guide);
        EXPECT_EQ(text.rfind(TITLE, 0) == 0, c.brennic_guide && c.base == KOLVAR);
    }
}
// The shipped sample in a standard run: panel 3 in the results folder with
// one part of each compatibility; a second compilation of the same design in
// the process, and a second guide run on the same netlist (which reads the
// stored combinational total back), give the same table.
TEST(BnxGuideSample, StandardRunFilesTheGuideAndRepeatsIt)
{
    auto standard_run = []
    {
        DESIGN_BUILDER design;
        load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/bnx_drg.json", design);
        design.output_directory(scratch_output_directory());
        RPT_MANAGER manager(&design.facade());
        manager.do_fitter_reports(true);
        const RDB_TABLE_OBJECT *table = find_table(*design.report().get_root_folder(), TITLE);
        EXPECT_NE(table, nullptr);
        std::string text = table ? table_text(*table) : std::string();
        EXPECT_GE(design.netlist().get_int_attribute(31, -1), 0);
        // Again on the same netlist, now with the stored total.
        text += "---\n" + collected_panel_text(design, RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE);
        return text;
    };
    const std::string first = standard_run();
    EXPECT_EQ(first.substr(0, first.find("\nPackage | ") + 1),
              TITLE + "\n" +
                  "Resource | Corvane IV-E KV4E70    | BN4BF  | BN4AL  | BN4CL \n"
                  "Migration compatibility |   | Medium | High | None\n"
                  "Primary migration constraint |   | Package |   | Package\n");
    const std::string once = first.substr(0, first.find("---\n"));
    EXPECT_EQ(first.substr(first.find("---\n") + 4), once);
    EXPECT_EQ(standard_run(), first);
}

// The GX-variant sample: the same parts under the GX family name, with the
// HSSI pin row and the transceiver rows of the 37 resource kinds.
TEST(BnxGuideSample, GxVariantShowsTheTransceiverRows)
{
    DESIGN_BUILDER design;
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/bnx_gx_drg.json", design);
    const std::string text = collected_panel_text(design, RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE);
    EXPECT_EQ(text.substr(0, text.find("\nPackage | ") + 1),
              TITLE + "\n" +
                  "Resource | Corvane IV-GX KV4E70    | BN4BF  | BN4AL  | BN4CL \n"
                  "Migration compatibility |   | Medium | High | None\n"
                  "Primary migration constraint |   | Package |   | Package\n");
    for (const char *row :
         {"HSSI pins | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n", "GXB Channel | ", "GXB Transmitter | ",
          "GXB Receiver | ", "Hard IP blocks | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n",
          "LC PLLs | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n", "CMU PLLs | 0 | 0 / 0  | 0 / 0  | 0 / 0 \n"})
        EXPECT_NE(text.find(row), std::string::npos) << row;
}
} // namespace
} // namespace bnx_guide_test
