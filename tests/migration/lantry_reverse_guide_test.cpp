// Panel 4, the reverse resource guide of a Lantry design, through the report
// manager: whole tables with their colours, legend and footnotes, the colour
// rules at their thresholds, the column statuses, the usage counting rules,
// the dumps, the device-manager account, the internal errors and the
// shipped sample run twice in one process.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cut_pll.h"
#include "host/cut_ram_packing.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "migration/rpt_drg_common.h"
#include "migration/rpt_lantry_reverse_drg_usage.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace
{
constexpr DEV_PART_ENUM LANTRY_PART = 1;
constexpr DEV_PART_ENUM PART_A = 11;
constexpr DEV_PART_ENUM PART_B = 12;
constexpr DEV_PART_ENUM PART_C = 13;
constexpr DEV_PART_ENUM PART_D = 14;
constexpr DEV_PART_ENUM PART_OFF_PATH = 15;

// Brennic cells of the Lantry device (record type, building blocks).
constexpr int CELL_COMB = 0;  // 3, 2
constexpr int CELL_FF = 1;    // 4, 1
constexpr int CELL_OTHER = 2; // 8, 4
constexpr int CELL_DSP = 3;   // 6, 3

// What a Corvane II part offers; the DSP, M-RAM and MEAB counts sit in the
// Lantry device's tables, keyed by the part's device.
struct OFFER
{
    int aluts = 100, registers = 100, dsp = 4, user_ios = 8, lvds_in = 2, lvds_out = 2, pci = 2,
        dq = 2, dqs = 2, mram = 2, meab = 10, seab = 4, epll = 2, fpll = 2, dll = 1, rx = 2,
        tx = 2, crc = 1, asmi = 1, ru = 1, jtag = 1;
};

struct BASE_OPTIONS
{
    bool bn_info = true;
    bool migration_info = true;
    bool ram_utility = true;
    bool fpga_family = true;
    int lcell_count = 1000;
    DEV_ELEMENT_ENUM missing_table = 0; // a per-FPGA-device table the Lantry device lacks
};

void add_lantry_design(DESIGN_BUILDER &design, const BASE_OPTIONS &options = BASE_OPTIONS())
{
    design.revision("lantry_rev");
    design.family(30, "Lantry", true);
    if (options.fpga_family)
        design.family(6, "Corvane II", true);
    HOST_PART &lantry = design.part(LANTRY_PART, "LNT20F484", 30);
    lantry.device = 200;
    lantry.package = 1;
    lantry.pin_count = 484;
    lantry.lcell_count = options.lcell_count;
    lantry.temperature_grade = 1;
    design.enum_text("device", 200, "LNT20");
    design.enum_text("package", 1, "FBGA");
    design.enum_text("package", 2, "UBGA");
    design.enum_text("temperature_grade", 1, "Commercial");
    design.enum_text("temperature_grade", 2, "Industrial");
    design.base_family(30);
    design.device_part(LANTRY_PART);
    if (options.ram_utility)
        design.utility_count("cut_ram_util.family.30", 1);
    if (options.bn_info)
    {
        DEV_BN_INFO &cells = design.bn_info();
        cells.add_cell(3, 2);
        cells.add_cell(4, 1);
        cells.add_cell(8, 4);
        cells.add_cell(6, 3);
    }
    if (options.migration_info)
        design.device().edit_migration_info();
    design.basic_info().set_int_data(48, 10);
    design.basic_info().set_int_data(49, 50);
    for (DEV_ELEMENT_ENUM element : {262, 261, 260})
        if (element != options.missing_table)
            design.element(element).set_2d_int_data(18, {});
}

void add_lantry_table_row(DESIGN_BUILDER &design, DEV_ELEMENT_ENUM element, int device, int count)
{
    if (!design.basic_info().get_element_by_enum(element))
        return;
    DEV_ELEMENT_DESC &desc = design.element(element);
    std::vector<std::vector<int>> rows = desc.get_2d_int_data(18);
    rows.push_back({device, count});
    desc.set_2d_int_data(18, rows);
}

// A Corvane II part with its device description; on the Lantry part's
// migration path unless said otherwise.
void add_fpga_part(DESIGN_BUILDER &design, DEV_PART_ENUM number, int device, int package,
                   int pins, int temperature, const OFFER &offer, bool enabled,
                   bool on_path = true)
{
    HOST_PART &part = design.part(number, "C2P" + std::to_string(number), 6);
    part.device = device;
    part.package = package;
    part.pin_count = pins;
    part.io_count = offer.user_ios;
    part.lcell_count = offer.aluts;
    part.temperature_grade = temperature;
    if (on_path)
        design.model().parts.at(LANTRY_PART).migration_targets.insert(number);
    design.enum_text("device", device, "C2D" + std::to_string(device));
    if (enabled)
        design.device().edit_migration_info()->add_migratable_part(number);
    add_lantry_table_row(design, 262, device, offer.dsp);
    add_lantry_table_row(design, 261, device, offer.mram);
    add_lantry_table_row(design, 260, device, offer.meab);

    design.select_part_device(number);
    if (offer.registers >= 0)
        design.element(509, offer.registers);
    design.element(259, offer.seab);
    if (offer.epll >= 0)
        design.element(50, offer.epll + offer.fpll)
            .set_2d_int_data(0, {{27, offer.epll}, {31, offer.fpll}});
    design.element(394, offer.dll);
    design.element(392, offer.crc);
    design.element(396, offer.asmi);
    design.element(393, offer.ru);
    design.element(27, offer.jtag);
    for (int i = 0; i < offer.user_ios; ++i)
    {
        DEV_PAD &pad = design.pad();
        pad.set_bool_data(0, true);
        pad.set_bool_data(59, false);
        pad.set_bool_data(50, false);
        pad.set_bool_data(68, true);
        if (i < offer.lvds_in)
        {
            pad.set_bool_data(65, true);
            pad.set_bool_data(117, true);
        }
        if (i < offer.lvds_out)
        {
            pad.set_bool_data(66, true);
            pad.set_bool_data(118, true);
        }
        if (i < offer.pci)
            pad.edit_io_standard_desc(18);
        if (i < offer.dq)
            pad.set_bool_data(34, true);
        if (i < offer.dqs)
            pad.set_bool_data(24, true);
    }
    design.select_current_device();
}

void ram(DESIGN_BUILDER &design, uint32_t id, int block_type, uint32_t location)
{
    design.atom(id, 6, {"ram"}).set_location_element(5);
    design.place(id, location);
    design.ram(id).target_block_type = block_type;
}

void pll(DESIGN_BUILDER &design, uint32_t id, int type)
{
    design.atom(id, 7, {"pll"});
    design.pll(id).numbers[CUT_PLL_NUMBER_pll_type] = type;
}

// One atom of every kind the walk counts.
void add_mixed_atoms(DESIGN_BUILDER &design)
{
    drg_comb_cell(design, 1, 4, CELL_COMB);
    drg_comb_cell(design, 2, 3, CELL_COMB);
    design.fact(2, "arithmetic_mode_lcell", 1);
    design.atom(3, 1, {"dual_arithmetic_cell"});
    drg_bn_cell(design, 3, CELL_COMB);
    design.atom(4, 2, {"lcell_ff"});
    drg_bn_cell(design, 4, CELL_FF);
    design.atom(5, 3, {"mac_out"});
    drg_bn_cell(design, 5, CELL_DSP);
    drg_comb_cell(design, 6, 1, CELL_OTHER);
    design.fact(6, "wire_lut", 1);
    ram(design, 7, 2, 10);
    design.fact(7, CUT_FACT_RAM_PACKING_BASIC_SLICES, 6);
    design.fact(7, cut_ram_packing_per_block_fact_name(261), 4);
    ram(design, 8, 1, 11);
    ram(design, 9, 0, 12);
    ram(design, 10, 0, 12); // the same block as atom 9
    for (uint32_t id : {9u, 10u})
    {
        design.fact(id, CUT_FACT_RAM_PACKING_BASIC_SLICES, 1);
        design.fact(id, cut_ram_packing_per_block_fact_name(259), 2);
    }
    pll(design, 11, 0);
    pll(design, 12, 1);
    design.atom(13, 8, {"dll"});
    design.atom(14, 9, {"lvds_rx"});
    design.atom(15, 10, {"lvds_tx"});
    design.atom(16, 11, {"pin", "input"});
    design.attribute(16, HOST_ATTR_BOOL, 17, 1);
    design.atom(17, 11, {"pin", "output", "lantry_io", "pci_io_enabled"});
    design.attribute(17, HOST_ATTR_BOOL, 18, 1);
    design.fact(17, "dqs", 1);
    design.atom(18, 11, {"pin", "input"});
    design.attribute(18, HOST_ATTR_BOOL, 122, 1);
    design.atom(19, 12, {"crc_block"});
    design.atom(20, 13, {"asmi_block"});
    design.atom(21, 14, {"remote_update_block"});
    design.atom(22, 15, {"jtag_block"});
}

// The panel the report manager files, or null.
const RDB_TABLE_OBJECT *collect_guide(DESIGN_BUILDER &design)
{
    return collect_drg_table(design, RPT_PANEL_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE);
}

std::string guide_text(DESIGN_BUILDER &design)
{
    return drg_table_text(design, RPT_PANEL_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE);
}

// One letter per cell: D plain, G/O/R green, orange, red text, g/o/r the
// cell colours, '-' no colour (the header row).
char colour_letter(const RDB_TABLE_ELEMENT *element)
{
    return drg_colour_letter(*element, DRG_LETTERS_TEXT_UPPER);
}

std::vector<std::string> colour_grid(const RDB_TABLE_OBJECT &table)
{
    return drg_colour_rows(table, DRG_LETTERS_TEXT_UPPER);
}

std::string s(const char *text) { return text; }

std::string reverse_legend()
{
    return s(DRG_LEGEND_TITLE) + DRG_LEGEND_GREEN + DRG_LEGEND_FPGA_GREEN_PACKAGE +
           DRG_LEGEND_FPGA_GREEN_OTHER + DRG_LEGEND_ORANGE + DRG_LEGEND_FPGA_ORANGE_PACKAGE +
           DRG_LEGEND_FPGA_ORANGE_OTHER + DRG_LEGEND_RED + DRG_LEGEND_FPGA_RED_PACKAGE +
           DRG_LEGEND_FPGA_RED_OTHER;
}

class LantryReverseGuide : public ::testing::Test
{
  protected:
    void SetUp() override { msg_clear_debug_records(); }
    void TearDown() override { host_set_clock(nullptr); }
    DESIGN_BUILDER design;
};

// Four columns: A enabled with room for everything, B not enabled with room
// for everything, C enabled but short of ALUTs and registers, D not enabled
// with one DSP block, no DLL and no LVDS input pads.
// A fifth part of the family is off the migration path.
TEST_F(LantryReverseGuide, WholeTableShowsEveryStatus)
{
    add_lantry_design(design);
    add_fpga_part(design, PART_A, 301, 1, 484, 1, OFFER(), true);
    add_fpga_part(design, PART_B, 302, 2, 780, 2, OFFER(), false);
    OFFER tight;
    tight.aluts = 3;
    tight.registers = 1;
    add_fpga_part(design, PART_C, 303, 1, 484, 1, tight, true);
    OFFER small;
    small.dsp = 1;
    small.dll = 0;
    small.lvds_in = 0;
    add_fpga_part(design, PART_D, 304, 2, 780, 2, small, false);
    add_fpga_part(design, PART_OFF_PATH, 305, 1, 484, 1, OFFER(), true, false);
    add_mixed_atoms(design);

    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    // Logic: 6 combinational, 1 register, 3 DSP and 4 other blocks are 14,
    // reserve 10 + 50% of 14 = 17, 31 of 1000 cells. ALUTs: one 4-input
    // function, 3 adders and one register give ceiling(2.871212 / 1.14) = 3.
    const std::string b = "  ";
    const std::vector<std::vector<std::string>> rows = {
        {RDB_RESOURCE_SP, s(RDB_LANTRY) + " LNT20   ", "C2D301  ", "C2D302  ", "C2D303  ",
         "C2D304  "},
        {RDB_MIGRATION_COMPATIBILITY, " ", "High", "Medium", "Medium", "None"},
        {RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", " ", "Package", "Resource", "Resource"},
        {RDB_PACKAGE, "FBGA - 484  ", "FBGA - 484  ", "UBGA - 780  ", "FBGA - 484  ",
         "UBGA - 780  "},
        {"Temperature Grade  ", "Commercial  ", "Commercial  ", "Industrial  ", "Commercial  ",
         "Industrial  "},
        {RDB_LOGIC, "4%", "3%", "3%", "100%", "3%"},
        {RDB_REGISTERS_SP, "1%", "1%", "1%", "100%", "1%"},
        {RDB_DSP_ELEMS_SP, "1%", "1 / 4" + b, "1 / 4" + b, "1 / 4" + b, "1 / 1" + b},
        {RDB_PINS_SP, "", "", "", "", ""},
        {RDB_TOTAL_SP, "3", "3 / 8", "3 / 8", "3 / 8", "3 / 8"},
        {RDB_DIFF_INPUT_SP, "1", "1 / 2", "1 / 2", "1 / 2", "1 / 0"},
        {RDB_DIFF_OUTPUT_SP, "1", "1 / 2", "1 / 2", "1 / 2", "1 / 2"},
        {RDB_PCI_SP, "1", "1 / 2", "1 / 2", "1 / 2", "1 / 2"},
        {RDB_DQ_SP, "1", "1 / 2", "1 / 2", "1 / 2", "1 / 2"},
        {RDB_DQS_SP, "1", "1 / 2", "1 / 2", "1 / 2", "1 / 2"},
        {RDB_MEMORY_SP, "", "", "", "", ""},
        {RDB_MRAM, "1", "1 / 2" + b, "1 / 2" + b, "1 / 2" + b, "1 / 2" + b},
        {RDB_MEAB_SP, "1", "1 / 10" + b, "1 / 10" + b, "1 / 10" + b, "1 / 10" + b},
        {RDB_SEAB_SP, "1", "1 / 4" + b, "1 / 4" + b, "1 / 4" + b, "1 / 4" + b},
        {RDB_PLLS_SP, "", "", "", "", ""},
        {s(RDB_ENHANCED_SP) + b, "1", "1 / 2" + b, "1 / 2" + b, "1 / 2" + b, "1 / 2" + b},
        {s(RDB_FAST_SP) + b, "1", "1 / 2" + b, "1 / 2" + b, "1 / 2" + b, "1 / 2" + b},
        {RDB_DLLS_SP, "1", "1 / 1" + b, "1 / 1" + b, "1 / 1" + b, "1 / 0" + b},
        {RDB_SERDES_SP, "", "", "", "", ""},
        {RDB_RX_SP, "1", "1 / 2" + b, "1 / 2" + b, "1 / 2" + b, "1 / 0" + b},
        {RDB_TX_SP, "1", "1 / 2" + b, "1 / 2" + b, "1 / 2" + b, "1 / 2" + b},
        {RDB_CONFIG_SP, "", "", "", "", ""},
        {RDB_CRC_SP, "1", "1 / 1" + b, "1 / 1" + b, "1 / 1" + b, "1 / 1" + b},
        {RDB_ASMI_SP, "1", "1 / 1" + b, "1 / 1" + b, "1 / 1" + b, "1 / 1" + b},
        {RDB_RU_SP, "1", "1 / 1" + b, "1 / 1" + b, "1 / 1" + b, "1 / 1" + b},
        {RDB_JTAG_SP, "1", "1 / 1" + b, "1 / 1" + b, "1 / 1" + b, "1 / 1" + b},
    };
    EXPECT_EQ(table_text(*table), expected_table(RDB_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE, rows));
    const std::vector<std::string> colours = {
        "------", // header
        "DDgoor", // compatibility: the final statuses as cell colours
        "DDDDDD", // constraint
        "DDGOGO", // package: the initial statuses as text colours
        "DDGOGO", // temperature grade
        "DDGGOG", // logic: C at 100% is orange and raises C
        "DDGGOG", // registers: orange without raising
        "DDGGGO", // DSP: as many blocks as D offers
        "DDDDDD", "DDGGGG",
        "DDGGGO", // differential inputs: D, not enabled, offers none
        "DDGGGG", "DDGGGG", "DDGGGG", "DDGGGG",
        "DDDDDD", "DDGGGG", "DDGGGG", "DDGGGG",
        "DDDDDD", "DDGGGG", "DDGGGG",
        "DDGGGR", // DLLs: D has none
        "DDDDDD", "DDGGGR", "DDGGGG",
        "DDDDDD", "DDGGGG", "DDGGGG", "DDGGGG", "DDGGGG",
    };
    EXPECT_EQ(colour_grid(*table), colours);
    EXPECT_EQ(table->get_header(), reverse_legend());
    EXPECT_EQ(table->get_footer(), "");
    EXPECT_TRUE(has_debug_line("total bnle logic count = user + reserved logic = 14 + 17 = 31"));
    EXPECT_TRUE(has_debug_line("found a Corvane II part that is legal for migration, enabled by "
                               "the user and is correct temperature grade: C2P11"));
    EXPECT_TRUE(has_debug_line(
        "found a Corvane II part that is legal for migration but not enabled by user: C2P12"));
    // Without the dump flag the per-candidate target lines stay out.
    EXPECT_TRUE(debug_lines_starting("found a Corvane II part that is a potential").empty());
}

// An empty entry of the node list is passed over: the table is the one of
// the same design without it.
TEST_F(LantryReverseGuide, EmptyNetlistEntryIsPassedOver)
{
    add_lantry_design(design);
    add_fpga_part(design, PART_A, 301, 1, 484, 1, OFFER(), true);
    add_mixed_atoms(design);
    const std::string without = guide_text(design);
    design.netlist().add_empty_entry();
    design.atom(30, 11, {"pin", "input"});
    design.netlist().add_empty_entry();
    const std::string with = guide_text(design);
    ASSERT_NE(with, "none");
    // Only the new pin changes the table.
    std::string expected = without;
    const std::string total_row = row_line({RDB_TOTAL_SP, "3", "3 / 8"});
    expected.replace(expected.find(total_row), total_row.size(),
                     row_line({RDB_TOTAL_SP, "4", "4 / 8"}));
    EXPECT_EQ(with, expected);
}

// The colour rules at their thresholds, one row and one part each; the
// part is not enabled so that the pin rows show their own rule.
struct THRESHOLD_CASE
{
    const char *name;
    std::function<void(DESIGN_BUILDER &, OFFER &)> setup;
    const char *label;
    std::string cell;
    char colour;
};

TEST_F(LantryReverseGuide, ColourRulesAtTheirThresholds)
{
    auto user_pins = [](int used, int available)
    {
        return [=](DESIGN_BUILDER &d, OFFER &offer)
        {
            d.utility_count("user_pins_used", used);
            offer.user_ios = available;
        };
    };
    auto meab = [](int used, int available)
    {
        return [=](DESIGN_BUILDER &d, OFFER &offer)
        {
            for (int i = 0; i < used; ++i)
                ram(d, 100 + i, 1, 100 + i);
            offer.meab = available;
        };
    };
    auto dsp = [](int used, int available)
    {
        return [=](DESIGN_BUILDER &d, OFFER &offer)
        {
            d.atom(100, 3, {"mac_out"});
            drg_bn_cell(d, 100, CELL_DSP);
            d.fact(100, "mac_blocks_needed", used);
            offer.dsp = available;
        };
    };
    const THRESHOLD_CASE cases[] = {
        {"870 of 1000 pins is 87%", user_pins(870, 1000), RDB_TOTAL_SP, "870 / 1000", 'O'},
        {"869 of 1000 pins rounds up to 87%", user_pins(869, 1000), RDB_TOTAL_SP, "869 / 1000",
         'O'},
        {"860 of 1000 pins", user_pins(860, 1000), RDB_TOTAL_SP, "860 / 1000", 'G'},
        {"1001 of 1000 pins", user_pins(1001, 1000), RDB_TOTAL_SP, "1001 / 1000", 'R'},
        {"no pins offered", user_pins(0, 0), RDB_TOTAL_SP, "0 / 0", 'O'},
        {"8 of 10 MEABs", meab(8, 10), RDB_MEAB_SP, "8 / 10  ", 'G'},
        {"9 of 10 MEABs", meab(9, 10), RDB_MEAB_SP, "9 / 10  ", 'O'},
        {"10 of 10 MEABs", meab(10, 10), RDB_MEAB_SP, "10 / 10  ", 'O'},
        {"11 of 10 MEABs", meab(11, 10), RDB_MEAB_SP, "11 / 10  ", 'R'},
        {"no MEAB used or offered", meab(0, 0), RDB_MEAB_SP, "0 / 0  ", 'G'},
        {"one MEAB, none offered", meab(1, 0), RDB_MEAB_SP, "1 / 0  ", 'R'},
        {"as many DSP blocks as offered", dsp(2, 2), RDB_DSP_ELEMS_SP, "2 / 2  ", 'O'},
        {"one DSP block more", dsp(3, 2), RDB_DSP_ELEMS_SP, "3 / 2  ", 'R'},
        {"one DSP block fewer", dsp(1, 2), RDB_DSP_ELEMS_SP, "1 / 2  ", 'G'},
    };
    for (const THRESHOLD_CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER d;
        add_lantry_design(d);
        OFFER offer;
        c.setup(d, offer);
        add_fpga_part(d, PART_B, 302, 1, 484, 1, offer, false);
        const RDB_TABLE_OBJECT *table = collect_guide(d);
        ASSERT_NE(table, nullptr);
        const int row = drg_find_row(*table, c.label);
        ASSERT_GE(row, 0);
        EXPECT_EQ(row_texts(*table, row).at(2), c.cell);
        EXPECT_EQ(colour_letter(table->get_element(row, 2)), c.colour);
    }
}

// The legal-and-enabled override makes pin cells green and keeps the
// status; without it a part that offers none is orange.
TEST_F(LantryReverseGuide, EnabledPartsPassEveryPinRow)
{
    add_lantry_design(design);
    for (int i = 0; i < 20; ++i)
    {
        design.atom(100 + i, 11, {"pin", "input"});
        design.attribute(100 + i, HOST_ATTR_BOOL, 17, 1);
    }
    OFFER few_inputs;
    few_inputs.user_ios = 40;
    few_inputs.lvds_in = 10;
    add_fpga_part(design, PART_A, 301, 1, 484, 1, few_inputs, true);
    add_fpga_part(design, PART_B, 302, 2, 780, 1, few_inputs, false);
    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    const int row = drg_find_row(*table, RDB_DIFF_INPUT_SP);
    ASSERT_GE(row, 0);
    EXPECT_EQ(row_texts(*table, row), (std::vector<std::string>{RDB_DIFF_INPUT_SP, "20",
                                                                "20 / 10", "20 / 10"}));
    EXPECT_EQ(colour_grid(*table)[row], "DDGR");
    EXPECT_EQ(row_texts(*table, 1), (std::vector<std::string>{RDB_MIGRATION_COMPATIBILITY, " ",
                                                              "High", "None"}));
    EXPECT_EQ(row_texts(*table, 2), (std::vector<std::string>{RDB_PRIMARY_MIGRATION_CONSTRAINT,
                                                              " ", " ", "Resource"}));
}

// A PLL row is footnoted when some part has PLLs enough in all but too few
// of the row's kind; each row can carry its own footnote.
TEST_F(LantryReverseGuide, PllRowsCarryTheirFootnotes)
{
    struct CASE
    {
        const char *name;
        int enhanced_used, fast_used;
        int part_enhanced, part_fast; // the part's PLL total is their sum
        const char *enhanced_label, *fast_label;
        std::string footer;
        char enhanced_colour;
    };
    const std::string note = DRG_FOOTNOTE_PLL_FPGA;
    const CASE cases[] = {
        {"enhanced short, total enough", 3, 1, 2, 2, "Enhanced PLLs*  ", "Fast PLLs  ",
         "*" + note + "\n", 'R'},
        {"enhanced short, total short", 3, 1, 2, 1, "Enhanced PLLs  ", "Fast PLLs  ", "", 'R'},
        {"fast short, total enough", 1, 3, 2, 2, "Enhanced PLLs  ", "Fast PLLs*  ",
         "*" + note + "\n", 'G'},
        {"nothing short", 1, 1, 2, 2, "Enhanced PLLs  ", "Fast PLLs  ", "", 'G'},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER d;
        add_lantry_design(d);
        uint32_t id = 100;
        for (int i = 0; i < c.enhanced_used; ++i)
            pll(d, id++, 0);
        for (int i = 0; i < c.fast_used; ++i)
            pll(d, id++, 1);
        OFFER offer;
        offer.epll = c.part_enhanced;
        offer.fpll = c.part_fast;
        add_fpga_part(d, PART_A, 301, 1, 484, 1, offer, true);
        const RDB_TABLE_OBJECT *table = collect_guide(d);
        ASSERT_NE(table, nullptr);
        const int row = drg_find_row(*table, c.enhanced_label);
        ASSERT_GE(row, 0);
        EXPECT_EQ(row_texts(*table, row + 1).front(), c.fast_label);
        EXPECT_EQ(colour_letter(table->get_element(row, 2)), c.enhanced_colour);
        EXPECT_EQ(table->get_footer(), c.footer);
    }

    // Two parts, each short of one kind with PLLs enough in all: one
    // asterisk on the enhanced row, two on the fast row.
    DESIGN_BUILDER two;
    add_lantry_design(two);
    for (uint32_t id = 100; id < 103; ++id)
        pll(two, id, 0);
    for (uint32_t id = 103; id < 106; ++id)
        pll(two, id, 1);
    OFFER few_enhanced;
    few_enhanced.epll = 2;
    few_enhanced.fpll = 4;
    OFFER few_fast;
    few_fast.epll = 5;
    few_fast.fpll = 1;
    add_fpga_part(two, PART_A, 301, 1, 484, 1, few_enhanced, true);
    add_fpga_part(two, PART_B, 302, 1, 484, 2, few_fast, true);
    const RDB_TABLE_OBJECT *table = collect_guide(two);
    ASSERT_NE(table, nullptr);
    EXPECT_GE(drg_find_row(*table, "Enhanced PLLs*  "), 0);
    EXPECT_GE(drg_find_row(*table, "Fast PLLs**  "), 0);
    EXPECT_EQ(table->get_footer(), "*" + note + "\n**" + note + "\n");
}

// One red cell in a raising row makes a column None with Resource; the
// register row colours its cells but never raises; orange raises an
// enabled part to Medium.
TEST_F(LantryReverseGuide, StatusesRiseOnlyInRaisingRows)
{
    struct CASE
    {
        const char *name;
        std::function<void(OFFER &)> offer;
        bool enabled;
        const char *compatibility, *constraint;
    };
    const CASE cases[] = {
        {"enabled, all fits", [](OFFER &) {}, true, "High", " "},
        {"not enabled, all fits", [](OFFER &) {}, false, "Medium", "Package"},
        {"enabled, no registers offered", [](OFFER &o) { o.registers = 0; }, true, "High", " "},
        {"enabled, orange logic", [](OFFER &o) { o.aluts = 3; }, true, "Medium", "Resource"},
        {"not enabled, orange logic", [](OFFER &o) { o.aluts = 3; }, false, "Medium",
         "Package"},
        {"enabled, no JTAG", [](OFFER &o) { o.jtag = 0; }, true, "None", "Resource"},
        {"not enabled, no M-RAM", [](OFFER &o) { o.mram = 0; }, false, "None", "Resource"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER d;
        add_lantry_design(d);
        add_mixed_atoms(d);
        OFFER offer;
        c.offer(offer);
        add_fpga_part(d, PART_A, 301, 1, 484, 1, offer, c.enabled);
        const RDB_TABLE_OBJECT *table = collect_guide(d);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_texts(*table, 1).at(2), c.compatibility);
        EXPECT_EQ(row_texts(*table, 2).at(2), c.constraint);
    }
}

// Parts with nothing of a resource (device data) and a Lantry part without
// logic cells do not stop the report: the percentage has no number to show
// and the colour rules give their verdict for nothing offered.
TEST_F(LantryReverseGuide, ZeroCapacitiesAreNoStop)
{
    BASE_OPTIONS options;
    options.lcell_count = 0;
    add_lantry_design(design, options);
    add_mixed_atoms(design);
    OFFER none;
    none.aluts = 0;
    none.registers = 0;
    add_fpga_part(design, PART_A, 301, 1, 484, 1, none, true);
    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    const int logic = drg_find_row(*table, RDB_LOGIC);
    const int registers = drg_find_row(*table, RDB_REGISTERS_SP);
    const int dsp = drg_find_row(*table, RDB_DSP_ELEMS_SP);
    EXPECT_EQ(row_texts(*table, logic), (std::vector<std::string>{RDB_LOGIC, "--", "--"}));
    EXPECT_EQ(row_texts(*table, registers),
              (std::vector<std::string>{RDB_REGISTERS_SP, "--", "--"}));
    EXPECT_EQ(row_texts(*table, dsp).at(1), "--");
    EXPECT_EQ(colour_grid(*table)[logic], "DDO");
    EXPECT_EQ(colour_grid(*table)[registers], "DDO");
    EXPECT_EQ(row_texts(*table, 1).at(2), "Medium");
    // Without the reserve's room the total is used plus the whole reserve.
    EXPECT_TRUE(has_debug_line("total bnle logic count = user + reserved logic = 14 + 17 = 31"));
}

// PLL and RAM types come from the design: one the FPGA has no match for is
// left out of its kind with a debug line, and the report goes on.
TEST_F(LantryReverseGuide, UnexpectedPllAndRamTypesAreNoStop)
{
    add_lantry_design(design);
    pll(design, 1, 2);
    pll(design, 2, 0);
    ram(design, 3, 3, 10);
    OFFER offer;
    offer.epll = 0;
    offer.fpll = 1; // a PLL total of 1, below the design's 2
    add_fpga_part(design, PART_A, 301, 1, 484, 1, offer, true);
    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(has_debug_line("Unexpected PLL type 2 of atom 1: counted in the PLL total only"));
    EXPECT_TRUE(has_debug_line("Unexpected RAM type 3 of atom 3: not counted"));
    for (const char *label : {RDB_MRAM, RDB_MEAB_SP, RDB_SEAB_SP})
        EXPECT_EQ(row_texts(*table, drg_find_row(*table, label)).at(1), "0") << label;
    // The odd PLL counts in the total: 2 PLLs against the part's 1 leave
    // the short enhanced row without a footnote.
    const int enhanced = drg_find_row(*table, "Enhanced PLLs  ");
    ASSERT_GE(enhanced, 0);
    EXPECT_EQ(row_texts(*table, enhanced), (std::vector<std::string>{"Enhanced PLLs  ", "1",
                                                                     "1 / 0  "}));
    EXPECT_EQ(colour_letter(table->get_element(enhanced, 2)), 'R');
    EXPECT_EQ(table->get_footer(), "");
}

// The candidate's capacity, read from its own device and the Lantry
// device's tables: fallbacks, short table rows and pad flags that are not
// defined.
TEST_F(LantryReverseGuide, CapacityFollowsTheDeviceData)
{
    add_lantry_design(design);
    OFFER offer;
    offer.registers = -1; // no element 509: as many registers as ALUTs
    offer.epll = -1;      // no element 50: no PLLs at all
    offer.user_ios = 0;
    add_fpga_part(design, PART_A, 301, 1, 484, 1, offer, true);
    // A DSP row too short to hold a count counts as no row.
    design.element(262).set_2d_int_data(18, {{301}, {301, 9}});
    design.select_part_device(PART_A);
    DEV_PAD &eligible = design.pad();
    eligible.set_bool_data(0, true);
    eligible.set_bool_data(59, false);
    eligible.set_bool_data(50, false);
    eligible.set_bool_data(65, true);
    eligible.set_bool_data(68, false); // an LVDS input pin, but no receiver channel
    eligible.set_bool_data(66, true);  // flag 68 is defined: an LVDS output pin too
    DEV_PAD &lvds_undefined = design.pad();
    lvds_undefined.set_bool_data(0, true);
    lvds_undefined.set_bool_data(59, false);
    lvds_undefined.set_bool_data(50, false);
    lvds_undefined.set_bool_data(65, true); // flag 68 not defined: no LVDS input
    DEV_PAD &not_eligible = design.pad();
    not_eligible.set_bool_data(0, true);
    not_eligible.set_bool_data(50, false); // flag 59 not defined: passed over
    not_eligible.set_bool_data(34, true);
    design.select_current_device();

    RPT_DEVICE_INFO device_info;
    device_info.init(30, 30);
    RPT_COLLECTOR collector(&design.facade(), &device_info);
    const DMGR_ACCOUNT account = DMGR_UTILITY::open_account();
    const RPT_LANTRY_REVERSE_DRG_CAPACITY capacity = collector.get_lantry_reverse_drg_capacity(
        PART_A, account, design.device().get_basic_info(), false);
    DMGR_UTILITY::close_account(account);
    EXPECT_EQ(capacity.m_aluts, 100);
    EXPECT_EQ(capacity.m_registers, 100);
    EXPECT_EQ(capacity.m_dsp_blocks, 0);
    EXPECT_FALSE(has_debug_line("DSP block count of reverse DRG candidate part = 9"));
    EXPECT_EQ(capacity.m_mram_blocks, 2);
    EXPECT_EQ(capacity.m_meab_blocks, 10);
    EXPECT_EQ(capacity.m_plls, 0);
    EXPECT_EQ(capacity.m_enhanced_plls, 0);
    EXPECT_EQ(capacity.m_fast_plls, 0);
    EXPECT_EQ(capacity.m_package_pins, 484);
    EXPECT_EQ(capacity.m_user_ios, 2);
    EXPECT_EQ(capacity.m_lvds_input_pins, 1);
    EXPECT_EQ(capacity.m_lvds_output_pins, 1);
    EXPECT_EQ(capacity.m_lvds_rx_channels, 0);
    EXPECT_EQ(capacity.m_lvds_tx_channels, 0);
    EXPECT_EQ(capacity.m_dq_pins, 0);
    EXPECT_TRUE(has_debug_line("ALUT count of reverse DRG candidate part = 100"));
    EXPECT_FALSE(has_debug_line(
        "register count of reverse DRG candidate part using alt method = 100"));
    // Sub-type rows too short to hold a count add nothing.
    design.select_part_device(PART_A);
    design.element(50, 3).set_2d_int_data(0, {{27}, {28, 2}, {31, 1}, {31}});
    design.select_current_device();
    const DMGR_ACCOUNT second = DMGR_UTILITY::open_account();
    const RPT_LANTRY_REVERSE_DRG_CAPACITY plls = collector.get_lantry_reverse_drg_capacity(
        PART_A, second, design.device().get_basic_info(), false);
    DMGR_UTILITY::close_account(second);
    EXPECT_EQ(plls.m_plls, 3);
    EXPECT_EQ(plls.m_enhanced_plls, 2);
    EXPECT_EQ(plls.m_fast_plls, 1);
}

// The usage walk's counting rules that the table does not show one by one.
TEST_F(LantryReverseGuide, UsageWalkCountsByRecordTypeAndLocation)
{
    add_lantry_design(design);
    design.atom(1, 2, {"lcell_ff"});
    drg_bn_cell(design, 1, CELL_OTHER); // a register of record type 8
    design.atom(2, 2, {"lcell_ff"});
    drg_bn_cell(design, 2, CELL_FF);
    drg_comb_cell(design, 3, 5); // no Brennic cell: counted by inputs only
    design.atom(4, 1, {"dual_arithmetic_cell"});
    drg_bn_cell(design, 4, CELL_COMB);
    design.atom(5, 6, {"ram"}).set_location_element(5); // unplaced: no location
    design.ram(5).target_block_type = 0;
    design.atom(6, 6, {"ram"}).set_location_element(5);
    design.ram(6).target_block_type = 0;
    ram(design, 7, 2, 40);
    design.atom(8, 6, {"ram"}).set_location_element(25); // the block's location from the fact
    design.ram(8).target_block_type = 2;
    design.fact(8, "ram_uid_location", 40);
    ram(design, 9, 2, 0xFFFFFFFFu); // all bits set: no location
    design.atom(10, 1, {"lcell_comb"});
    design.fact(10, "num_lut_inputs", 2);
    design.fact(10, "wire_lut", 1); // a wire LUT: no function

    RPT_DEVICE_INFO device_info;
    device_info.init(30, 30);
    RPT_COLLECTOR collector(&design.facade(), &device_info);
    const RPT_LANTRY_REVERSE_DRG_USAGE usage = collector.count_lantry_reverse_drg_usage();
    EXPECT_EQ(usage.m_registers, 1);
    EXPECT_EQ(usage.m_register_building_blocks, 1);
    EXPECT_EQ(usage.m_other_building_blocks, 4);
    EXPECT_EQ(usage.m_logic_building_blocks, 2);
    EXPECT_EQ(usage.m_adders, 2);
    EXPECT_EQ(usage.m_lut_functions, (std::array<int32_t, 8>{0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(usage.m_ram_blocks, (std::array<int32_t, 3>{2, 0, 2}));
    // ceiling((1.405753 + 2 x 0.589989 + 0.845) / 1.14) = ceiling(3.0094)
    EXPECT_EQ(estimate_lantry_reverse_drg_aluts(usage), 4);
}

TEST(LantryReverseDerivedFigures, AlutEstimateAndLogicTotal)
{
    RPT_LANTRY_REVERSE_DRG_USAGE usage;
    usage.m_lut_functions[4] = 100;
    EXPECT_EQ(estimate_lantry_reverse_drg_aluts(usage), 23); // ceiling(25.6245 / 1.14)
    usage.m_lut_functions[4] = 0;
    usage.m_lut_functions[0] = 50; // 0-, 1- and 7-input functions do not count
    usage.m_lut_functions[1] = 50;
    usage.m_lut_functions[7] = 50;
    usage.m_registers = 100;
    EXPECT_EQ(estimate_lantry_reverse_drg_aluts(usage), 75); // ceiling(84.5 / 1.14)

    DEV_BASIC_INFO basic_info;
    basic_info.set_int_data(48, 50);
    basic_info.set_int_data(49, 20);
    RPT_LANTRY_REVERSE_DRG_USAGE blocks;
    blocks.m_logic_building_blocks = 1000;
    const RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL within = compute_lantry_reverse_drg_logic_total(
        blocks, basic_info, 1100);
    EXPECT_EQ(within.used, 1000);
    EXPECT_EQ(within.reserved, 100);
    EXPECT_EQ(within.total, 1100);
    const RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL beyond = compute_lantry_reverse_drg_logic_total(
        blocks, basic_info, 900);
    EXPECT_EQ(beyond.reserved, 250);
    EXPECT_EQ(beyond.total, 1250);
    DEV_BASIC_INFO no_reserve;
    EXPECT_EQ(compute_lantry_reverse_drg_logic_total(blocks, no_reserve, 900).total, 1000);
}

// With "rpt_lantry_rev_drg_dump" on: the ten dump groups, the RAM packing
// totals, the candidate lines and the times as 64-bit numbers.
TEST_F(LantryReverseGuide, DumpLines)
{
    host_set_clock([] { return int64_t(5000000000); });
    add_lantry_design(design);
    add_mixed_atoms(design);
    add_fpga_part(design, PART_A, 301, 1, 484, 1, OFFER(), true);
    add_fpga_part(design, PART_OFF_PATH, 305, 1, 484, 1, OFFER(), false, false);
    design.cfg("rpt_lantry_rev_drg_dump", "on");
    ASSERT_NE(collect_guide(design), nullptr);

    const std::string n = "lantry_rev ";
    const std::vector<std::string> dump = {
        "lantry_rev_drg_dump: bnle_total_logic_util bnle_avail alut_count alut_avail alut_util ",
        "lantry_rev_drg_dump: " + n + "4% 1000 3 100 3 ",
        "lantry_rev_drg_c_dump: alut_util_c ",
        "lantry_rev_drg_c_dump: " + n + "g ",
        "lantry_rev_drg_dump: bnle_total_regs bnle_regs_avail reg_count reg_avail reg_util ",
        "lantry_rev_drg_dump: " + n + "1 1000 1 100 1 ",
        "lantry_rev_drg_c_dump: reg_util_c ",
        "lantry_rev_drg_c_dump: " + n + "g ",
        "lantry_rev_drg_dump: bnle_total_dsp bnle_dsp_avail dsp_count dsp_avail ",
        "lantry_rev_drg_dump: " + n + "3 1000 1 4 ",
        "lantry_rev_drg_c_dump: dsp_c ",
        "lantry_rev_drg_c_dump: " + n + "g ",
        "lantry_rev_drg_dump total_pin_count total_pin_avail total_pin_util ",
        "lantry_rev_drg_dump: " + n + "3 8 38 ",
        "lantry_rev_drg_c_dump: total_pin_util_c ",
        "lantry_rev_drg_c_dump: " + n + "g ",
        "lantry_rev_drg_dump: lvds_ipin_count lvds_ipin_avail lvds_ipin_util lvds_opin_count "
        "lvds_opin_avail lvds_opin_util ",
        "lantry_rev_drg_dump: " + n + "1 2 50 1 2 50 ",
        "lantry_rev_drg_c_dump: lvds_ipin_util_c lvds_opin_util_c ",
        "lantry_rev_drg_c_dump: " + n + "g g ",
        "lantry_rev_drg_dump: pci_pin_count pci_pin_avail pci_pin_util dq_pin_count dq_pin_avail "
        "dq_pin_util dqs_pin_count dqs_pin_avail dqs_pin_util ",
        "lantry_rev_drg_dump: " + n + "1 2 50 1 2 50 1 2 50 ",
        "lantry_rev_drg_c_dump: pci_pin_util_c dq_pin_util_c dqs_pin_util_c ",
        "lantry_rev_drg_c_dump: " + n + "g g g ",
        "lantry_rev_drg_dump: mram_count mram_avail meab_count meab_avail seab_count seab_avail ",
        "lantry_rev_drg_dump: " + n + "1 2 1 10 1 4 ",
        "lantry_rev_drg_c_dump: mram_c meab_c seab_c ",
        "lantry_rev_drg_c_dump: " + n + "g g g ",
        "lantry_rev_drg_dump: epll_count epll_avail hpll_count hpll_avail ",
        "lantry_rev_drg_dump: " + n + "1 2 1 2 ",
        "lantry_rev_drg_c_dump: epll_c hpll_c ",
        "lantry_rev_drg_c_dump: " + n + "g g ",
        "lantry_rev_drg_dump: dll_count dll_avail rx_count rx_avail tx_count tx_avail ",
        "lantry_rev_drg_dump: " + n + "1 1 1 2 1 2 ",
        "lantry_rev_drg_c_dump: dll_c rx_c tx_c ",
        "lantry_rev_drg_c_dump: " + n + "g g g ",
        "lantry_rev_drg_dump: crc_count crc_avail asmi_count asmi_avail ru_count ru_avail "
        "jtag_count jtag_avail ",
        "lantry_rev_drg_dump: " + n + "1 1 1 1 1 1 1 1 ",
        "lantry_rev_drg_c_dump: crc_c asmi_c ru_c jtag_c ",
        "lantry_rev_drg_c_dump: " + n + "g g g g ",
    };
    std::vector<std::string> written = debug_lines_starting("lantry_rev_drg_");
    EXPECT_EQ(written, dump);

    // The RAM packing totals: one M-RAM slice of 6 basic slices in blocks
    // of 4; no packed MEAB; two SEAB slices of 1 in blocks of 2.
    EXPECT_EQ(debug_lines_starting("Total Corvane II "),
              (std::vector<std::string>{
                  "Total Corvane II MRAM slices needed = 6", "Total Corvane II MRAM blocks needed = 2",
                  "Total Corvane II MEAB slices needed = 0", "Total Corvane II MEAB blocks needed = 0",
                  "Total Corvane II SEAB slices needed = 2",
                  "Total Corvane II SEAB blocks needed = 2"}));
    EXPECT_TRUE(has_debug_line("found a Corvane II part that is a potential migration target: C2P11"));
    EXPECT_TRUE(has_debug_line("migration to this Corvane II device has been enabled: C2P11"));
    EXPECT_TRUE(has_debug_line("current Corvane II part is not legal for migration from current "
                               "Lantry device: C2P15"));
    EXPECT_TRUE(has_debug_line("User IO count of reverse DRG candidate part = 8"));
    EXPECT_TRUE(has_debug_line("Enhanced PLL count of reverse DRG candidate part = 2"));
    EXPECT_TRUE(has_debug_line("lantry_reverse_drg_elapsed_time= 00:00:00"));
    EXPECT_TRUE(has_debug_line("DRG Elapsed Time: 0"));
    EXPECT_TRUE(has_debug_line(
        "Start_Time: 5000000000  End_Time: 5000000000 DRG Elapsed Time: 0"));
}

// The logic-estimate lines for the enabled parts and the LUT statistics,
// each under its own switch.
TEST_F(LantryReverseGuide, LogicEstimateAndLcellStatisticLines)
{
    add_lantry_design(design);
    add_mixed_atoms(design);
    add_fpga_part(design, PART_A, 301, 1, 484, 1, OFFER(), true);
    OFFER no_aluts;
    no_aluts.aluts = 0;
    add_fpga_part(design, PART_B, 302, 1, 484, 2, no_aluts, false);
    ASSERT_NE(collect_guide(design), nullptr);
    EXPECT_TRUE(debug_lines_starting("Percentage of estimated").empty());
    EXPECT_TRUE(debug_lines_starting("Number of ").size() == 2u); // the migration path counts

    msg_clear_debug_records();
    design.cfg("reverse_drg_logic_estimate_dump", "on");
    design.cfg("rpt_show_debug_lantry_lcell_stats", "on");
    ASSERT_NE(collect_guide(design), nullptr);
    EXPECT_EQ(debug_lines_starting("Percentage of estimated"),
              (std::vector<std::string>{"Percentage of estimated logic estimation for C2P11 = 3"}));
    EXPECT_EQ(debug_lines_starting("Number of "),
              (std::vector<std::string>{
                  "Number of 0-input functions = 0", "Number of 1-input functions = 0",
                  "Number of 2-input functions = 0", "Number of 3-input functions = 0",
                  "Number of 4-input functions = 1", "Number of 5-input functions = 0",
                  "Number of 6-input functions = 0", "Number of 7-input functions = 0",
                  "Number of adders = 3",
                  "Number of possible Corvane II migratable parts from Lantry part = 2",
                  "Number of migratable parts enabled for this Lantry device = 1"}));
}

// No panel without candidates or when the part list or the migration path
// cannot be read; an empty column list still gives the labels and the
// design column.
TEST_F(LantryReverseGuide, NoPanelWithoutCandidatesOrAnswers)
{
    {
        SCOPED_TRACE("no Corvane II part");
        DESIGN_BUILDER d;
        add_lantry_design(d);
        EXPECT_EQ(guide_text(d), "none");
        EXPECT_TRUE(has_debug_line("Got 0 part candidates for reverse DRG"));
        EXPECT_TRUE(has_debug_line("Skipping generation of reverse device resource guide"));
    }
    {
        SCOPED_TRACE("the Lantry part unknown to the part database");
        msg_clear_debug_records();
        DESIGN_BUILDER d;
        add_lantry_design(d);
        add_fpga_part(d, PART_A, 301, 1, 484, 1, OFFER(), true);
        d.device_part(99);
        EXPECT_EQ(guide_text(d), "none");
        EXPECT_EQ(debug_lines_starting("Migration path of part").size(), 1u);
        EXPECT_TRUE(debug_lines_starting("Number of possible Corvane II").empty());
    }
    {
        SCOPED_TRACE("no Corvane II family in the database");
        msg_clear_debug_records();
        DESIGN_BUILDER d;
        BASE_OPTIONS options;
        options.fpga_family = false;
        add_lantry_design(d, options);
        EXPECT_EQ(guide_text(d), "none");
        EXPECT_EQ(debug_lines_starting("Part list of family").size(), 1u);
    }
    {
        SCOPED_TRACE("no part on the migration path");
        msg_clear_debug_records();
        DESIGN_BUILDER d;
        add_lantry_design(d);
        add_fpga_part(d, PART_A, 301, 1, 484, 1, OFFER(), true, false);
        const RDB_TABLE_OBJECT *table = collect_guide(d);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->get_number_of_rows(), 31);
        EXPECT_EQ(row_texts(*table, 0),
                  (std::vector<std::string>{RDB_RESOURCE_SP, s(RDB_LANTRY) + " LNT20   "}));
        EXPECT_EQ(row_texts(*table, 1),
                  (std::vector<std::string>{RDB_MIGRATION_COMPATIBILITY, " "}));
    }
    {
        SCOPED_TRACE("switched off");
        DESIGN_BUILDER d;
        add_lantry_design(d);
        add_fpga_part(d, PART_A, 301, 1, 484, 1, OFFER(), true);
        d.cfg("rpt_skip_lantry_reverse_drg", "on");
        EXPECT_EQ(guide_text(d), "none");
    }
}

// The report manager asks for panel 4 only for a Lantry base family and a
// run whose flag is set.
TEST_F(LantryReverseGuide, DispatchGate)
{
    add_lantry_design(design);
    add_fpga_part(design, PART_A, 301, 1, 484, 1, OFFER(), true);
    {
        RPT_MANAGER manager(&design.facade());
        EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_LANTRY_REVERSE_DEVICE_RESOURCE_GUIDE,
                                               false),
                  nullptr);
    }
    design.base_family(6);
    EXPECT_EQ(guide_text(design), "none");
    design.base_family(30);
    EXPECT_NE(guide_text(design), "none");
}

// Internal errors of broken assumptions, each with the device-manager
// account closed again when the error leaves the capacity reads.
TEST_F(LantryReverseGuide, InternalErrors)
{
    struct CASE
    {
        const char *name;
        std::function<void(DESIGN_BUILDER &)> change;
        BASE_OPTIONS options;
        const char *condition;
    };
    BASE_OPTIONS no_bn_info;
    no_bn_info.bn_info = false;
    BASE_OPTIONS no_migration;
    no_migration.migration_info = false;
    BASE_OPTIONS no_ram_utility;
    no_ram_utility.ram_utility = false;
    const CASE cases[] = {
        {"no Brennic cells", [](DESIGN_BUILDER &) {}, no_bn_info, "bn_info != NULL"},
        {"no migration information", [](DESIGN_BUILDER &) {}, no_migration, "migr_info != 0"},
        {"no RAM utility", [](DESIGN_BUILDER &) {}, no_ram_utility,
         "CUT_RAM_UTIL::family_uses_cut_ram_util(m_internal_device_family)"},
        {"eight LUT inputs", [](DESIGN_BUILDER &d) { drg_comb_cell(d, 50, 8); }, BASE_OPTIONS(),
         "k>=0 && k<=max_lut_inputs"},
        {"candidate without a device description",
         [](DESIGN_BUILDER &d) { d.model().part_devices.erase(PART_A); }, BASE_OPTIONS(),
         "rev_drg_device != 0"},
        {"candidate device without pads",
         [](DESIGN_BUILDER &d) { d.part_device(PART_A).remove_pad_info(); }, BASE_OPTIONS(),
         "pad_info != 0"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.name);
        DESIGN_BUILDER d;
        add_lantry_design(d, c.options);
        add_fpga_part(d, PART_A, 301, 1, 484, 1, OFFER(), c.options.migration_info);
        c.change(d);
        const DMGR_ACCOUNT before = DMGR_UTILITY::open_account();
        DMGR_UTILITY::close_account(before);
        EXPECT_EQ(internal_error_text([&] { collect_guide(d); }), c.condition);
        // The guide's own account, opened after `before`, is closed.
        EXPECT_FALSE(DMGR_UTILITY::is_account_open(before + 1));
    }
}

TEST_F(LantryReverseGuide, LantryTablesMustExist)
{
    for (DEV_ELEMENT_ENUM element : {262, 261, 260})
    {
        SCOPED_TRACE(element);
        DESIGN_BUILDER d;
        BASE_OPTIONS options;
        options.missing_table = element;
        add_lantry_design(d, options);
        add_fpga_part(d, PART_A, 301, 1, 484, 1, OFFER(), true);
        EXPECT_EQ(internal_error_text([&] { collect_guide(d); }),
                  element == 262 ? "dsp_desc != NULL" : "mem_desc != NULL");
    }
}

// The shipped sample prints the panel, the same twice in one process.
TEST(LantryReverseSample, StandardRunTwiceGivesTheSameGuide)
{
    const std::string path = std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/lantry_reverse_drg.json";
    std::string first;
    for (int run = 0; run < 2; ++run)
    {
        DESIGN_BUILDER design;
        load_design_file(path, design);
        const RDB_TABLE_OBJECT *table = collect_guide(design);
        ASSERT_NE(table, nullptr);
        const std::string text = table_text(*table) + table->get_header();
        if (run == 0)
            first = text;
        else
            EXPECT_EQ(text, first);
    }
    EXPECT_NE(first.find("High"), std::string::npos);
    EXPECT_NE(first.find("Medium"), std::string::npos);
    EXPECT_NE(first.find("None"), std::string::npos);
}
} // namespace
