// Panel 3's Lantry Device Resource Guide for Pelder designs, end to end
// through the report manager: the usage walk over the netlist, the BNLE
// totals kept in the netlist between runs, the skips that give no panel,
// and every verdict the walk's counts lead to.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/cut_pll.h"
#include "host/cut_ram_util.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "manager/rpt_panel_enum.h"
#include "migration/rpt_drg_common.h"
#include "migration/rpt_lantry_drg_resources.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"

namespace
{
constexpr DEV_FAMILY_ENUM PELDER = 6;
constexpr DEV_FAMILY_ENUM LANTRY = 30;
constexpr DEV_PART_ENUM DESIGN_PART = 1;
constexpr DEV_PART_ENUM FIRST_LANTRY_PART = 11;
constexpr int DESIGN_DEVICE = 20;
constexpr int FIRST_LANTRY_DEVICE = 101;
constexpr int PACKAGE = 1;
constexpr int PIN_COUNT = 484;

// Atom types of the walk's atoms; the kinds decide, the types only name them.
constexpr int FF_TYPE = 1;
constexpr int COMB_TYPE = 2;
constexpr int PIN_TYPE = 3;
constexpr int RAM_TYPE = 4;
constexpr int OTHER_TYPE = 5;

// A Pelder design (part 1, device 20) beside seven Lantry parts 11 to 17
// (devices 101 to 107), each offering 25000 logic, 10 pins (2 differential
// inputs that are also LVDS receivers, 2 differential outputs that are also
// LVDS transmitters, one PCI, one DQ, one DQS pin), 2 M-RAM and 10 MEAB
// blocks, 2 enhanced and 2 fast PLLs, one DLL and one block of each
// configuration kind, with 500 reserved BNLEs and a multiplier of 10 %.
// The design part can migrate to parts 11 and 12; the fit enabled part 11.
class LantryGuide : public testing::Test
{
  protected:
    LantryGuide() { make_design(); }

    // Fills the host model with the design above; after a fresh
    // DESIGN_BUILDER (which empties the model) it starts a case anew.
    void make_design(bool reset_display_list = true)
    {
        if (reset_display_list)
            rpt_reset_lantry_drg_display_list();
        design.family(PELDER, "Pelder", true);
        design.family(LANTRY, "Lantry", true);
        design.enum_text("package", PACKAGE, "FBGA");
        design.enum_text("device", DESIGN_DEVICE, "PD20");

        HOST_PART &fpga = design.part(DESIGN_PART, "PELDER2_F484", PELDER);
        fpga.device = DESIGN_DEVICE;
        fpga.package = PACKAGE;
        fpga.pin_count = PIN_COUNT;
        const char *const references[] = {"PELDER3_EXP", "PELDER4_EXP", "PELDER5_EXP",
                                          "PELDER6_EXP"};
        for (int i = 0; i < 4; ++i)
            design.part(2 + i, references[i], PELDER).resource_counts[7] = 10 << i;
        for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
            add_lantry_part(FIRST_LANTRY_PART + slot, FIRST_LANTRY_DEVICE + slot);
        fpga.migration_targets = {FIRST_LANTRY_PART, FIRST_LANTRY_PART + 1};

        design.select_current_device();
        design.base_family(PELDER);
        design.device_part(DESIGN_PART);
        if (m_with_bn_info)
            design.bn_info();
        design.device().edit_migration_info()->add_migratable_part(FIRST_LANTRY_PART);
        design.utility_count("cut_ram_util.family.6", 1);
        design.utility_count("half_ale_count", 40);
        msg_clear_debug_records();
    }

    void add_lantry_part(DEV_PART_ENUM number, int device)
    {
        HOST_PART &part = design.part(number, "LANTRY_" + std::to_string(number), LANTRY);
        part.device = device;
        part.package = PACKAGE;
        part.pin_count = PIN_COUNT;
        design.enum_text("device", device, "LT" + std::to_string(device));
        design.select_part_device(number);
        design.basic_info().set_int_data(48, 500);
        design.basic_info().set_int_data(49, 10);
        design.element(547, 25000);
        design.element(261, 2);
        design.element(260, 10);
        design.element(50, 4).set_2d_int_data(0, {{27, 2}, {31, 2}});
        for (int element : {394, 392, 396, 393, 27})
            design.element(element, 1);
        design.pad_info();
        design.pkg_info();
        const std::vector<std::vector<int>> pad_flags = {
            {65, 68, 117}, {65, 68, 117}, {66, 68, 118}, {66, 68, 118}, {34}, {24}, {}, {}, {}, {}};
        for (size_t i = 0; i < pad_flags.size(); ++i)
        {
            DEV_PAD &pad = design.pad();
            pad.set_bool_data(0, true);
            pad.set_bool_data(59, false);
            pad.set_bool_data(50, false);
            for (int flag : pad_flags[i])
                pad.set_bool_data(flag, true);
            if (i == 6)
                pad.edit_io_standard_desc(15);
        }
    }

    // The design's atoms: ten registers, an empty entry, three pins, two M4K blocks packed
    // into one, an M-RAM block, an enhanced PLL, a DLL, an LVDS receiver and
    // a JTAG block.
    void add_usage()
    {
        for (uint32_t id = 1; id <= 10; ++id)
            register_atom(id);
        // A netlist may hold empty entries; the walk passes over them.
        design.netlist().add_empty_entry();
        design.atom(20, PIN_TYPE, {"pin", "input"});
        design.attribute(20, HOST_ATTR_BOOL, 17, 1);
        design.atom(21, PIN_TYPE, {"pin", "output"});
        design.attribute(21, HOST_ATTR_BOOL, 18, 1);
        // Neither input nor output: no differential count despite 17.
        design.atom(22, PIN_TYPE, {"pin", "pdr_io", "pci_io_enabled"});
        design.attribute(22, HOST_ATTR_BOOL, 17, 1);
        design.attribute(22, HOST_ATTR_BOOL, 122, 1);
        design.fact(22, "dqs", 1);
        ram_atom(30, 1, 7, 100);
        ram_atom(31, 1, 7, 100);
        ram_atom(32, 2, 7, 101);
        design.atom(40, OTHER_TYPE, {"pll"});
        design.pll(40);
        design.atom(41, OTHER_TYPE, {"dll"});
        design.atom(42, OTHER_TYPE, {"lvds_rx"});
        design.atom(43, OTHER_TYPE, {"jtag_block"});
    }

    // A Pelder register without inputs: 3 BNLEs.
    void register_atom(uint32_t id) { design.atom(id, FF_TYPE, {"lcell_ff"}).set_lcell_mode(1); }
    // A Pelder combinational cell whose LUT is constant and whose sum output
    // is used: it costs only its adder outputs.
    void adder_atom(uint32_t id, const std::string &name, uint32_t sink)
    {
        design.atom(id, COMB_TYPE, {"lcell_comb"}).set_lcell_mode(0);
        if (!name.empty())
        {
            design.name(id, name);
            design.output(id, 8).set_instance_name(design.find_atom(id).get_instance_name());
            design.preferred_output(id, 8);
        }
        design.connect(id, 8, 0, sink, 1, static_cast<int>(id));
    }
    void ram_atom(uint32_t id, int block_type, int location_element, uint32_t location)
    {
        design.atom(id, RAM_TYPE, {"ram"});
        design.ram(id).target_block_type = block_type;
        design.find_atom(id).set_location_element(location_element);
        design.place(id, location);
    }

    const RDB_TABLE_OBJECT *collect()
    {
        return collect_drg_table(design, RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE);
    }
    std::string collect_text()
    {
        return drg_table_text(design, RPT_PANEL_BN_DEVICE_RESOURCE_GUIDE);
    }

    DESIGN_BUILDER design;
    // The current device has Brennic building-block information.
    bool m_with_bn_info = true;
};

// The colours of the seven slot cells of a row: g, o, r for the text
// colours, G, O, R for the cell (background) colours, "." for the default
// colour.
std::string slot_colors(const RDB_TABLE_OBJECT &table, int row)
{
    return drg_row_colours(table, row, DRG_LETTERS_CELL_UPPER_PLAIN_DOT, 2,
                           2 + LANTRY_DRG_PART_COUNT);
}

// A row with the label, the design cell and the same text in every slot.
std::vector<std::string> row(const std::string &label, const std::string &design_cell,
                             const std::string &slot_cell)
{
    std::vector<std::string> cells = {label, design_cell};
    cells.insert(cells.end(), LANTRY_DRG_PART_COUNT, slot_cell);
    return cells;
}

std::string s(const char *text)
{
    return std::string(text);
}

} // namespace

TEST_F(LantryGuide, WholeTableOfADesignThatMigratesToOnePart)
{
    add_usage();
    const RDB_TABLE_OBJECT *table = collect();
    ASSERT_NE(table, nullptr);

    const std::string none = RDB_NONE;
    const std::string package = "FBGA - 484  ";
    std::vector<std::string> header = {s(RDB_RESOURCE_SP), s(RDB_CORVANEII) + " PD20   "};
    for (int device = FIRST_LANTRY_DEVICE; device < FIRST_LANTRY_DEVICE + 7; ++device)
        header.push_back("LT" + std::to_string(device) + "  ");
    const std::vector<std::vector<std::string>> rows = {
        header,
        {s(RDB_MIGRATION_COMPATIBILITY), " ", "High", "Medium", "None", "None", "None", "None",
         "None"},
        {s(RDB_PRIMARY_MIGRATION_CONSTRAINT), " ", " ", "Package", "Package", "Package", "Package",
         "Package", "Package"},
        row(s(RDB_PACKAGE) + "  ", package, package),
        // 30 register BNLEs, 35 with buffers, 500 + 3 reserved: 538 of 25000.
        row(s(RDB_LOGIC) + "  ", none, "3%  "),
        row(RDB_LOGIC_CELLS_SP, "40", none),
        row(s(RDB_DSP_ELEMS_SP) + "  ", "0  ", none),
        row(RDB_PINS_SP, "", ""),
        row(RDB_TOTAL_SP, "3", "3 / 10  "),
        row(RDB_DIFF_INPUT_SP, "1", "1 / 2  "),
        row(RDB_DIFF_OUTPUT_SP, "1", "1 / 2  "),
        row(RDB_PCI_SP, "1", "1 / 1  "),
        row(RDB_DQ_SP, "1", "1 / 1  "),
        row(RDB_DQS_SP, "1", "1 / 1  "),
        row(RDB_MEMORY_SP, "", ""),
        row(s(RDB_MRAM) + "  ", "1", "1 / 2  "),
        // The two M4K blocks share a location: one block.
        row(s(RDB_MEAB_SEAB) + "  ", "1", "1 / 10  "),
        row(RDB_PLLS_SP, "", ""),
        row(s(RDB_ENHANCED_SP) + "  ", "1", "1 / 2  "),
        row(s(RDB_FAST_SP) + "  ", "0", "0 / 2  "),
        row(RDB_DLLS_SP, "1", "1 / 1  "),
        row(RDB_SERDES_SP, "", ""),
        row(RDB_RX_SP, "1", "1 / 2  "),
        row(RDB_TX_SP, "0", "0 / 2  "),
        row(RDB_CONFIG_SP, "", ""),
        row(RDB_CRC_SP, "0", "0 / 1  "),
        row(RDB_ASMI_SP, "0", "0 / 1  "),
        row(RDB_RU_SP, "0", "0 / 1  "),
        row(RDB_JTAG_SP, "1", "1 / 1  "),
    };
    EXPECT_EQ(table_text(*table), expected_table(RDB_LANTRY_DEVICE_RESOURCE_GUIDE, rows));
    EXPECT_EQ(table->get_header(), build_drg_color_legend());

    // Slot 0 is on the path and enabled, slot 1 only on the path.
    EXPECT_EQ(slot_colors(*table, 1), "GORRRRR");
    EXPECT_EQ(slot_colors(*table, 2), ".......");
    EXPECT_EQ(slot_colors(*table, 3), "gorrrrr");
    for (int judged : {4, 8, 9, 10, 11, 12, 13, 15, 16, 18, 19, 20, 22, 23, 25, 26, 27, 28})
    {
        SCOPED_TRACE(judged);
        EXPECT_EQ(slot_colors(*table, judged), "ggggggg");
    }
    for (int plain : {5, 6, 7, 14, 17, 21, 24})
    {
        SCOPED_TRACE(plain);
        EXPECT_EQ(slot_colors(*table, plain), ".......");
    }
}

// The five total lines in order, from the first of them.
std::vector<std::string> total_lines()
{
    const std::vector<std::string> lines = msg_get_debug_texts();
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const std::string &line)
                              { return line.rfind("bnle logic count", 0) == 0; });
    if (lines.end() - first < 5)
        return {};
    return std::vector<std::string>(first, first + 5);
}

TEST_F(LantryGuide, TotalsAddTheBufferAllowanceRaisedToAWholeNumber)
{
    // Five registers with input 8 in use, 4 BNLEs each: 20 FF BNLEs.
    design.atom(100, OTHER_TYPE, {});
    for (uint32_t id = 1; id <= 5; ++id)
    {
        register_atom(id);
        design.connect(100, 1, static_cast<int>(id), id, 8, 0);
    }
    struct CASE
    {
        int stored_comb;
        std::vector<std::string> lines;
    };
    const CASE cases[] = {
        // 120 x 1.15 = 138.0
        {100,
         {"bnle logic count (combs, ffs, no buffers, no dsps) is 120", "bnle_combs count is 100",
          "bnle_ffs count is 20", "bnle_dsps count is 0", "bnle_buffer count is 18"}},
        // 121 x 1.15 = 139.15, raised to 140
        {101,
         {"bnle logic count (combs, ffs, no buffers, no dsps) is 121", "bnle_combs count is 101",
          "bnle_ffs count is 20", "bnle_dsps count is 0", "bnle_buffer count is 19"}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.stored_comb);
        design.netlist().set_int_attribute(31, c.stored_comb);
        msg_clear_debug_records();
        ASSERT_NE(collect(), nullptr);
        EXPECT_EQ(total_lines(), c.lines);
    }
}

TEST_F(LantryGuide, LogicEstimateAddsTheReservedShareAndJudgesItAgainstThePart)
{
    // 25000 available, 500 reserved, multiplier 10 %, green below 18000.
    struct CASE
    {
        int stored_comb;  // total = ceiling(comb x 1.15)
        const char *cell; // estimate / 25000
        const char *colors;
        std::vector<std::string> compatibility; // slots 0 and 1
        std::vector<std::string> constraint;
    };
    const CASE cases[] = {
        // Total 1000: reserved 600, estimate 1600.
        {869, "7%  ", "ggggggg", {"High", "Medium"}, {" ", "Package"}},
        // Total 24800: reserved 2980 cut to 200, estimate 25000.
        {21565, "100%  ", "ooooooo", {"Medium", "Medium"}, {"Resource", "Package"}},
        // Total 26000: reserved 3100, estimate 29100.
        {22608, "117%  ", "rrrrrrr", {"None", "None"}, {"Resource", "Resource"}},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.stored_comb);
        design.netlist().set_int_attribute(31, c.stored_comb);
        const RDB_TABLE_OBJECT *table = collect();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_texts(*table, 4), row(s(RDB_LOGIC) + "  ", RDB_NONE, c.cell));
        EXPECT_EQ(slot_colors(*table, 4), c.colors);
        const std::vector<std::string> compatibility = row_texts(*table, 1);
        const std::vector<std::string> constraint = row_texts(*table, 2);
        EXPECT_EQ(std::vector<std::string>(compatibility.begin() + 2, compatibility.begin() + 4),
                  c.compatibility);
        EXPECT_EQ(std::vector<std::string>(constraint.begin() + 2, constraint.begin() + 4),
                  c.constraint);
    }
}

TEST_F(LantryGuide, CombEstimateIsStoredInTheNetlistAndReadBackByTheNextRun)
{
    design.atom(200, OTHER_TYPE, {});
    adder_atom(50, "top|add0", 200);
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), -1);

    ASSERT_NE(collect(), nullptr);
    EXPECT_TRUE(has_debug_line("bnle_combs count is 4"));
    EXPECT_TRUE(has_debug_line("Setting estimated BNLE Comb Count to 4"));
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), 4);

    // A second run on the same netlist takes the stored total and estimates
    // no cell, not even one added since.
    adder_atom(51, "top|add1", 200);
    msg_clear_debug_records();
    ASSERT_NE(collect(), nullptr);
    EXPECT_TRUE(has_debug_line("bnle_combs count is 4"));
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), 4);

    // A stored total of another run is used as it is and stored again.
    design.netlist().set_int_attribute(31, 1200);
    msg_clear_debug_records();
    ASSERT_NE(collect(), nullptr);
    EXPECT_TRUE(has_debug_line("bnle_combs count is 1200"));
    EXPECT_TRUE(has_debug_line("Setting estimated BNLE Comb Count to 1200"));
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), 1200);

    // -1 means none: the cells are estimated again.
    design.netlist().set_int_attribute(31, -1);
    msg_clear_debug_records();
    ASSERT_NE(collect(), nullptr);
    EXPECT_TRUE(has_debug_line("bnle_combs count is 8"));
    EXPECT_EQ(design.netlist().get_int_attribute(31, -1), 8);
}

TEST_F(LantryGuide, AdderCostIsDecidedByTheFirstNamedCombinationalCell)
{
    // Each cell costs its adder outputs only. The unnamed cell comes first
    // and is priced before the decision, at 4; the named one decides.
    design.atom(200, OTHER_TYPE, {});
    adder_atom(50, "", 200);
    adder_atom(51, "top|add0", 200);
    struct CASE
    {
        const char *title;
        int option;  // -1: no option 479
        int setting; // the facade's adder setting of the instance
        const char *combs;
    };
    const CASE cases[] = {
        {"no option, setting off", -1, 34, "bnle_combs count is 6"},
        {"no option, other setting", -1, 0, "bnle_combs count is 8"},
        {"automatic, setting off", 33, 34, "bnle_combs count is 6"},
        {"on", 2, 34, "bnle_combs count is 8"},
        {"off", ACF_ENUM_VALUE_OFF, 0, "bnle_combs count is 6"},
        // A value the estimate does not know counts as automatic.
        {"unknown value", 7, 34, "bnle_combs count is 6"},
        {"unknown value, other setting", 7, 0, "bnle_combs count is 8"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.title);
        if (c.option >= 0)
            design.enum_assignment("top|add0", 479, c.option);
        design.hsadder("top|add0", c.setting);
        design.netlist().set_int_attribute(31, -1);
        msg_clear_debug_records();
        ASSERT_NE(collect(), nullptr);
        EXPECT_TRUE(has_debug_line(c.combs));
        EXPECT_EQ(has_debug_line("DRG adder option value 7 not known; using the automatic setting"),
                  c.option == 7);
    }
}

TEST_F(LantryGuide, AtomsOfAKindWithoutRowAreLeftOutWithADebugLine)
{
    add_usage();
    design.atom(44, OTHER_TYPE, {"pll"});
    design.pll(44).numbers[CUT_PLL_NUMBER_pll_type] = 2;
    design.atom(45, OTHER_TYPE, {"pll"});
    design.pll(45).numbers[CUT_PLL_NUMBER_pll_type] = 1;
    ram_atom(46, 3, 7, 102);
    // Left out before its location is seen: the block at 102 still counts.
    ram_atom(47, 0, 7, 102);
    const RDB_TABLE_OBJECT *table = collect();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_texts(*table, 15), row(s(RDB_MRAM) + "  ", "1", "1 / 2  "));
    EXPECT_EQ(row_texts(*table, 18), row(s(RDB_ENHANCED_SP) + "  ", "1", "1 / 2  "));
    EXPECT_EQ(row_texts(*table, 19), row(s(RDB_FAST_SP) + "  ", "1", "1 / 2  "));
    EXPECT_TRUE(has_debug_line("DRG skipped PLL 44 of unexpected PLL type 2"));
    EXPECT_TRUE(has_debug_line("DRG skipped RAM block 46 of unexpected RAM type 3"));
    // Type 0 is an M512 block: counted with the MEAB/SEAB blocks.
    EXPECT_EQ(row_texts(*table, 16)[1], "2");
}

TEST_F(LantryGuide, RamBlocksArePackedByLocationAndInitialisedUnlessIntrinsicRoms)
{
    struct CASE
    {
        const char *title;
        int element; // location element of both blocks
        bool same_index;
        bool same_unique_location;
        bool initialised;
        bool intrinsic_rom;
        const char *design_cell;
        const char *colors;
    };
    const CASE cases[] = {
        // Element 25 places blocks by their unique location, others by index.
        {"same index", 7, true, false, false, false, "1", "ggggggg"},
        {"other index", 7, false, true, false, false, "2", "ggggggg"},
        {"25, same unique location", 25, false, true, false, false, "1", "ggggggg"},
        {"25, other unique location", 25, true, false, false, false, "2", "ggggggg"},
        {"no location element: each counts", 0, true, true, false, false, "2", "ggggggg"},
        {"initialised", 7, false, false, true, false, "2", "rrrrrrr"},
        {"intrinsic ROM", 7, false, false, true, true, "2", "ggggggg"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.title);
        for (uint32_t id : {60u, 61u})
        {
            if (!design.netlist().find_atom(id))
                design.atom(id, RAM_TYPE, {"ram"});
            HOST_RAM_ATOM &ram = design.ram(id);
            ram.target_block_type = 2;
            ram.ports[id == 60 ? 0 : 1].flags.set(2, c.initialised);
            design.find_atom(id).set_location_element(c.element);
            design.place(id, c.same_index || id == 60 ? 300 : 301);
            design.fact(id, "ram_uid_location", c.same_unique_location || id == 60 ? 7 : 8);
            design.fact(id, "ram_intrinsic_rom", c.intrinsic_rom ? 1 : 0);
        }
        msg_clear_debug_records();
        const RDB_TABLE_OBJECT *table = collect();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_texts(*table, 15)[1], c.design_cell);
        EXPECT_EQ(slot_colors(*table, 15), c.colors);
        EXPECT_EQ(has_debug_line("DRG found packed RAM block already accounted for"),
                  std::string(c.design_cell) == "1");
        EXPECT_EQ(row_texts(*table, 15)[0],
                  c.initialised && !c.intrinsic_rom ? s(RDB_MRAM) + "*  " : s(RDB_MRAM) + "  ");
    }
}

TEST_F(LantryGuide, ConfigurationBlocksAndTheOneJtagBlockAllowed)
{
    struct CASE
    {
        const char *kind;
        int count;
        int row;
        const char *colors;
    };
    const CASE cases[] = {
        {"jtag_block", 1, 28, "ggggggg"},          {"jtag_block", 2, 28, "rrrrrrr"},
        {"crc_block", 1, 25, "rrrrrrr"},           {"asmi_block", 1, 26, "rrrrrrr"},
        {"remote_update_block", 1, 27, "rrrrrrr"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.kind) + " x" + std::to_string(c.count));
        DESIGN_BUILDER empty_model;
        make_design();
        for (int i = 0; i < c.count; ++i)
            design.atom(500 + static_cast<uint32_t>(i), OTHER_TYPE, {c.kind});
        const RDB_TABLE_OBJECT *table = collect();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_texts(*table, c.row)[1], std::to_string(c.count));
        EXPECT_EQ(slot_colors(*table, c.row), c.colors);
    }
}

TEST_F(LantryGuide, DynamicModeDspMakesEveryPartUnsupported)
{
    design.atom(70, OTHER_TYPE, {"mac_out"});
    design.fact(70, "mac_mode", 8);
    const RDB_TABLE_OBJECT *table = collect();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_texts(*table, 1), row(RDB_MIGRATION_COMPATIBILITY, " ", "None"));
    EXPECT_EQ(row_texts(*table, 2),
              row(RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", "Unsupported feature"));
    EXPECT_EQ(row_texts(*table, 4)[0], s(RDB_LOGIC) + "*  ");
    EXPECT_EQ(slot_colors(*table, 4), "rrrrrrr");
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_DYNAMIC_DSP + "\n");
}

TEST_F(LantryGuide, NoPanelWithoutSevenDistinctInstalledLantryParts)
{
    struct CASE
    {
        const char *title;
        void (*change)(DESIGN_BUILDER &);
        const char *reason; // a debug line written before, or none
        bool skip_line;     // the guide's skip line precedes the elapsed times
    };
    const CASE cases[] = {
        {"six distinct parts", [](DESIGN_BUILDER &d) { d.model().parts[17].device = 106; }, nullptr,
         true},
        {"eight distinct parts",
         [](DESIGN_BUILDER &d)
         {
             HOST_PART &extra = d.part(18, "LANTRY_18", LANTRY);
             extra.device = 108;
             extra.package = PACKAGE;
             extra.pin_count = PIN_COUNT;
         },
         nullptr, true},
        {"a part not installed", [](DESIGN_BUILDER &d) { d.model().parts[13].installed = false; },
         nullptr, true},
        // Failed part queries are no verdict on the parts: no panel either.
        {"the part list query fails",
         [](DESIGN_BUILDER &d)
         {
             d.model().families.erase(LANTRY);
             for (auto &part : d.model().parts)
                 if (part.second.family == LANTRY)
                     part.second.family = 31;
         },
         "Lantry part list query failed for family ", true},
        {"the migration path query fails",
         [](DESIGN_BUILDER &d)
         {
             d.model().parts.erase(DESIGN_PART);
             d.enum_text("part", DESIGN_PART, "PELDER2_F484");
         },
         "Migration path query failed for part ", false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.title);
        DESIGN_BUILDER empty_model;
        make_design();
        add_usage();
        c.change(design);
        msg_clear_debug_records();
        EXPECT_EQ(collect_text(), "none");
        std::vector<std::string> lines = msg_get_debug_texts();
        // The manager's own last line.
        ASSERT_GE(lines.size(), 4u);
        lines.pop_back();
        if (c.reason)
        {
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string &line)
                                    { return line.rfind(c.reason, 0) == 0; }));
        }
        EXPECT_EQ(lines[lines.size() - 3] ==
                      "Brennic II Device Resource Guide generation skipped - lantry devices not "
                      "installed.",
                  c.skip_line);
        EXPECT_EQ(lines[lines.size() - 2].rfind("DRG Elapsed Time: ", 0), 0u);
        EXPECT_EQ(lines[lines.size() - 1].rfind("Start_Time: ", 0), 0u);
    }
}

TEST_F(LantryGuide, ElapsedTimesArePrintedWhole)
{
    // Seconds since the epoch beyond 32 bits.
    host_set_clock([] { return int64_t(5000000000); });
    msg_clear_debug_records();
    EXPECT_NE(collect(), nullptr);
    host_set_clock(nullptr);
    EXPECT_TRUE(has_debug_line("DRG Elapsed Time: 0"));
    EXPECT_TRUE(has_debug_line("Start_Time: 5000000000  End_Time: 5000000000 DRG Elapsed Time: 0"));
}

TEST_F(LantryGuide, PanelThreeIsTheLantryGuideOnlyForItsFamilies)
{
    struct CASE
    {
        const char *title;
        void (*change)(DESIGN_BUILDER &);
        bool lantry_guide;
    };
    const CASE cases[] = {
        {"Pelder", [](DESIGN_BUILDER &) {}, true},
        {"internal family 46", [](DESIGN_BUILDER &d) { d.internal_family(46); }, false},
        {"internal family 47", [](DESIGN_BUILDER &d) { d.internal_family(47); }, false},
        {"switched off", [](DESIGN_BUILDER &d) { d.cfg("rpt_skip_lantry_drg", "on"); }, false},
        {"fit reused", [](DESIGN_BUILDER &d) { d.fit_result_reused(); }, false},
        // The Lantry debug switch of the other guides changes nothing here.
        {"lcell statistics on",
         [](DESIGN_BUILDER &d) { d.cfg("rpt_show_debug_lantry_lcell_stats", "on"); }, true},
    };
    std::string pelder_text;
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.title);
        DESIGN_BUILDER empty_model;
        make_design();
        add_usage();
        c.change(design);
        msg_clear_debug_records();
        const std::string text = collect_text();
        if (pelder_text.empty())
            pelder_text = text;
        EXPECT_EQ(text, c.lantry_guide ? pelder_text : std::string("none"));
        const std::vector<std::string> lines = msg_get_debug_texts();
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string &line)
                              { return line.rfind("DRG Elapsed Time: ", 0) == 0; }),
                  c.lantry_guide);
        EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                                 [](const std::string &line)
                                 { return line.rfind("Number of ", 0) == 0; }));
    }
    EXPECT_EQ(pelder_text.rfind(std::string(RDB_LANTRY_DEVICE_RESOURCE_GUIDE) + "\n", 0), 0u);
}

namespace
{
// The standard run of a design file in a fresh model: the Lantry guide's
// table text from the results folder, "none" without one.
std::string standard_run_guide(const std::string &path)
{
    DESIGN_BUILDER builder;
    load_design_file(path, builder);
    builder.output_directory(testing::TempDir());
    {
        RPT_MANAGER manager(&builder.facade());
        manager.do_fitter_reports(true);
    }
    const RDB_TABLE_OBJECT *table =
        find_table(*host_model().report->get_root_folder(), RDB_LANTRY_DEVICE_RESOURCE_GUIDE);
    return table ? table_text(*table) : std::string("none");
}

const std::string SAMPLE = std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/lantry_drg.json";
} // namespace

TEST(LantryGuideSample, StandardRunTwiceInOneProcessGivesTheSameGuide)
{
    const std::string first = standard_run_guide(SAMPLE);
    const std::string second = standard_run_guide(SAMPLE);
    EXPECT_EQ(first, second);
    // The seven distinct parts, in the database's order; the eighth part
    // shares the first one's device, package and pin count.
    std::vector<std::string> header = {s(RDB_RESOURCE_SP), s(RDB_CORVANEII) + " PDR2   "};
    for (int device = 101; device <= 107; ++device)
        header.push_back("LT" + std::to_string(device) + "  ");
    EXPECT_EQ(first.substr(0, first.find('\n', first.find('\n') + 1) + 1),
              std::string(RDB_LANTRY_DEVICE_RESOURCE_GUIDE) + "\n" + row_line(header));
}

TEST_F(LantryGuide, ASecondCompilationStartsWithAnEmptyDisplayList)
{
    auto guide_of_standard_run = [this]() -> std::vector<std::string>
    {
        design.output_directory(testing::TempDir());
        {
            RPT_MANAGER manager(&design.facade());
            manager.do_fitter_reports(true);
        }
        const RDB_TABLE_OBJECT *table =
            find_table(*host_model().report->get_root_folder(), RDB_LANTRY_DEVICE_RESOURCE_GUIDE);
        return table ? row_texts(*table, 0) : std::vector<std::string>();
    };
    std::vector<std::string> header = {s(RDB_RESOURCE_SP), s(RDB_CORVANEII) + " PD20   "};
    for (int device = 101; device <= 107; ++device)
        header.push_back("LT" + std::to_string(device) + "  ");
    EXPECT_EQ(guide_of_standard_run(), header);

    // Another device database: part 11 is gone and part 18 is new. A list
    // kept from the first compilation would hold eight parts, one unknown.
    DESIGN_BUILDER empty_model;
    make_design(false);
    design.model().parts.erase(FIRST_LANTRY_PART);
    add_lantry_part(18, 108);
    design.select_current_device();
    header.erase(header.begin() + 2);
    header.push_back("LT108  ");
    EXPECT_EQ(guide_of_standard_run(), header);
}

TEST_F(LantryGuide, BuildingBlocksAreNeededOnlyWhenTheGuideIsBuilt)
{
    DESIGN_BUILDER empty_model;
    m_with_bn_info = false;
    make_design();
    EXPECT_EQ(internal_error_text([this] { collect(); }), "bn_info != NULL");

    // Without Lantry parts there is no guide to price DSP blocks for.
    for (DEV_PART_ENUM part = FIRST_LANTRY_PART; part < FIRST_LANTRY_PART + 7; ++part)
        design.model().parts.erase(part);
    EXPECT_EQ(internal_error_text([this] { EXPECT_EQ(collect(), nullptr); }), "");
    EXPECT_TRUE(has_debug_line(
        "Brennic II Device Resource Guide generation skipped - lantry devices not installed."));
}
