// Panel 5, the reverse resource guide of a BNIII design, through the report
// manager: whole tables with their colours, the logic and pin thresholds,
// the column statuses, the usage counting rules seen through the dump, the
// device-manager account, the internal errors and the shipped sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/cfg.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "migration/rpt_bniii_reverse_drg_usage.h"
#include "migration/rpt_drg_common.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"
#include "tools/report_text_writer.h"

namespace
{
// These numbers are the keys under which parts enter the database. The expected tables list the
// columns as 11, 12, 13, so the order of the numbers is the order of the columns. The tests also
// use 14 as a further target and 99 as a part that does not exist; a new constant must avoid both.
constexpr DEV_PART_ENUM BNIII_PART = 1;
constexpr DEV_PART_ENUM PART_A = 11;
constexpr DEV_PART_ENUM PART_B = 12;
constexpr DEV_PART_ENUM PART_C = 13;

// Brennic cells of the BNIII device (index: record type, building blocks).
constexpr int CELL_COMB = 0;   // record type 3, 2 blocks
// A CELL_ value is the position of the cell in the add_cell sequence of add_design_parts, so the
// two lists must keep the same order.
constexpr int CELL_FF = 1;     // record type 4, 1 block
constexpr int CELL_BUFFER = 2; // record type 8, 4 blocks
constexpr int CELL_DSP = 3;    // record type 6, 3 blocks
constexpr int CELL_LUTRAM = 4; // record type 7, 2 blocks
constexpr int CELL_BIG = 5;    // record type 3, 1000 blocks

// What a Corvane III part offers.
struct OFFER
{
    // The defaults leave room for everything in add_mixed_atoms, so a test lowers just the figure
    // it is about. The pin figures are made by flagging pads, which limits them to user_ios:
    // lvds_in = 5 with user_ios = 3 would give 3. A negative registers value means that the part
    // has no register element at all, which is different from an element that counts 0.
    int aluts = 100, registers = 100, dsp = 4, mlabs = 10, user_ios = 8, lvds_in = 2, lvds_out = 2,
        pci = 2, dq = 2, dqs = 2, oct = 2, mram = 2, meab = 4, epll = 2, fpll = 2, dll = 1, rx = 2,
        tx = 2, crc = 1, asmi = 1, ru = 1, jtag = 1, gclk = 16, qclk = 8, pclk = 4;
    int oct_flag_36_only = 0; // further pads with flag 36 but not 37
};

// The bool members each leave out one piece of the base design. EachBrokenAssumptionStops clears
// bn_info, migration_info and die in turn to reach the matching internal error, while the logic
// tests clear reserve to control the BNIII percentage.
struct BASE_OPTIONS
{
    bool bn_info = true;
    bool migration_info = true;
    bool die = true;
    int lcell_count = 1000;
    bool reserve = true; // basic-info integers 48 (10) and 49 (50)
};

// Must run before add_ciii_part, which looks up the BNIII part by its number to extend its
// migration path. Called alone it gives a design with an empty path, which still yields a panel
// with two columns.
void add_design_parts(DESIGN_BUILDER &design, const BASE_OPTIONS &options)
{
    design.family(31, "Brennic III", true);
    design.family(51, "Corvane III", true);
    HOST_PART &bniii = design.part(BNIII_PART, "BN3A", 31);
    bniii.device = 100;
    bniii.package = 1;
    bniii.pin_count = 484;
    bniii.lcell_count = options.lcell_count;
    bniii.temperature_grade = 1;
    design.enum_text("device", 100, "BN3D");
    design.enum_text("package", 1, "FBGA");
    design.enum_text("package", 2, "UBGA");
    design.enum_text("temperature_grade", 1, "Commercial");
    design.enum_text("temperature_grade", 2, "Industrial");
    design.base_family(31);
    design.device_part(BNIII_PART);
    design.cfg("rpt_fitter_bniii_reverse_drg", "on");
    if (options.die)
        design.die_info();
    if (options.bn_info)
    {
        // The cells have to be added in the order of the CELL_ constants. An extra cell belongs at
        // the end, because inserting one earlier would shift the block counts of the atoms that
        // refer to later cells.
        DEV_BN_INFO &cells = design.bn_info();
        cells.add_cell(3, 2);
        cells.add_cell(4, 1);
        cells.add_cell(8, 4);
        cells.add_cell(6, 3);
        cells.add_cell(7, 2);
        cells.add_cell(3, 1000);
    }
    // This call gives the device its migration info. add_ciii_part makes the same call for an
    // enabled part, so a test that wants the info missing has to clear this option and also add
    // its parts as not enabled.
    if (options.migration_info)
        design.device().edit_migration_info();
    // Integer 48 is a fixed number of blocks and integer 49 a percentage of the user logic, and
    // the two are added. With 12 user blocks the reserve is 10 + 6 = 16; with 9 it is 10 + 4 = 14,
    // as the half block is dropped.
    if (options.reserve)
    {
        design.basic_info().set_int_data(48, 10);
        design.basic_info().set_int_data(49, 50);
    }
}

// A Corvane III part on the BNIII part's migration path with its device description.
void add_ciii_part(DESIGN_BUILDER &design, DEV_PART_ENUM number, const std::string &name,
                   int device, int package, int pins, int temperature, const OFFER &offer,
                   bool enabled)
{
    // Capacities come from two places: ALUTs, DSP blocks and serial channels from the part entry
    // filled here, the rest from elements and pads of the part's own device. Both must be filled
    // for a column without internal errors.
    HOST_PART &part = design.part(number, name, 51);
    part.device = device;
    part.package = package;
    part.pin_count = pins;
    part.io_count = offer.user_ios;
    // The ALUT capacity of the Logic row is read from this count, so aluts = 0 makes that row show
    // "--" when logic is used.
    part.lcell_count = offer.aluts;
    part.temperature_grade = temperature;
    // The keys select the resource: 7 feeds the DSP row, 14 the TX row and 15 the RX row.
    part.resource_counts = {{7, offer.dsp}, {14, offer.tx}, {15, offer.rx}};
    // Puts the part on the migration path, which is enough for a column. Being enabled is
    // separate: a part on the path that is not enabled starts as Medium with the package as its
    // constraint, an enabled one as High with no constraint.
    design.model().parts.at(BNIII_PART).migration_targets.insert(number);
    design.enum_text("device", device, "C3D" + std::to_string(device));
    if (enabled)
        design.device().edit_migration_info()->add_migratable_part(number);

    // From here to select_current_device the element and pad calls describe the target part's
    // device. Without the switch they would land on the BNIII device and the part would have no
    // elements.
    design.select_part_device(number);
    if (offer.registers >= 0)
        design.element(596, offer.registers);
    // A row of this table is a key followed by a count, and the key 391 marks the memory-LAB row.
    // DumpShowsTheCapacityRecord overwrites the table to test repeated and short rows.
    design.element(227).set_2d_int_data(0, {{391, offer.mlabs}});
    design.element(261, offer.mram);
    design.element(260, offer.meab);
    // The element's own count is the PLL total, while the table splits it into enhanced (key 27)
    // and fast (key 31). The two are read independently, so a test can change the split and keep
    // the total.
    design.element(50, offer.epll + offer.fpll)
        .set_2d_int_data(0, {{27, offer.epll}, {31, offer.fpll}});
    design.element(394, offer.dll);
    design.element(392, offer.crc);
    design.element(396, offer.asmi);
    design.element(393, offer.ru);
    design.element(27, offer.jtag);
    design.element(609, offer.gclk);
    design.element(610, offer.qclk);
    design.element(611, offer.pclk);
    for (int i = 0; i < offer.user_ios; ++i)
    {
        // These three flags make a pad an eligible user pin. All of them have to be set
        // explicitly: a pad with flag 59 left undefined is not counted, even if it carries the
        // other flags.
        DEV_PAD &pad = design.pad();
        pad.set_bool_data(0, true);
        pad.set_bool_data(59, false);
        pad.set_bool_data(50, false);
        // Every feature starts at the first pad, so features overlap on the low pads instead of
        // taking separate ones. With the defaults, pads 0 and 1 carry all of them and pads 2 to 7
        // are plain user pins.
        if (i < offer.lvds_in)
        {
            pad.set_bool_data(65, true);
            pad.set_bool_data(68, false);
        }
        if (i < offer.lvds_out)
        {
            pad.set_bool_data(66, true);
            pad.set_bool_data(68, false);
        }
        if (i < offer.pci)
        {
            pad.edit_io_standard_desc(16);
            pad.set_bool_data(2, true);
        }
        if (i < offer.dq)
            pad.set_bool_data(34, true);
        if (i < offer.dqs)
            pad.set_bool_data(26, true);
        // An impedance control block needs both flags, and the capacity is the smaller of the two
        // pad counts. Pads that carry flag 36 alone follow directly after these, so oct = 7 with 3
        // further pads gives 10 and 7, hence 7 blocks.
        if (i < offer.oct)
        {
            pad.set_bool_data(36, true);
            pad.set_bool_data(37, true);
        }
        else if (i < offer.oct + offer.oct_flag_36_only)
            pad.set_bool_data(36, true);
    }
    // Goes back to the BNIII device, so that calls after this function do not change the target
    // part.
    design.select_current_device();
}

// The design of the whole-table test: one atom of most kinds.
void add_mixed_atoms(DESIGN_BUILDER &design)
{
    // The numbers after the atom id are the input count and the cell index. This atom adds 2
    // blocks to the BNIII logic and one four-input function to the ALUT estimate.
    drg_comb_cell(design, 1, 4, CELL_COMB);
    drg_comb_cell(design, 2, 3, CELL_COMB);
    // In arithmetic mode the cell is estimated as an adder. Together with atom 1 this gives the 3
    // ALUTs of the Logic row.
    design.fact(2, "arithmetic_mode_lcell", 1);
    design.atom(3, 2, {"ff"});
    drg_bn_cell(design, 3, CELL_FF);
    design.atom(4, 3, {"mac_out"});
    drg_bn_cell(design, 4, CELL_DSP);
    // Has no cell, so the 3 DSP blocks of the design come from atom 4 alone, and the DSP row still
    // shows 1 used.
    design.atom(5, 4, {"mac_mult"});
    design.atom(6, 5, {"lutram"});
    drg_bn_cell(design, 6, CELL_LUTRAM);
    // A buffer cell separates the two logic measures: it adds 4 blocks on the BNIII side and
    // nothing to the ALUT estimate.
    drg_comb_cell(design, 7, 1, CELL_BUFFER);
    design.fact(7, "wire_lut", 1);
    design.atom(8, 6, {"ram"}).set_location_element(5);
    design.place(8, 10);
    // Type 2 goes to the M-RAM row and type 1 to the M9K row. The two blocks get different places,
    // so neither can be taken for a second slice of the other.
    design.ram(8).target_block_type = 2;
    design.atom(9, 6, {"ram"}).set_location_element(5);
    design.place(9, 11);
    design.ram(9).target_block_type = 1;
    design.atom(10, 7, {"pll"});
    design.pll(10).numbers[CUT_PLL_NUMBER_pll_type] = 0;
    design.atom(11, 7, {"pll"});
    design.pll(11).numbers[CUT_PLL_NUMBER_pll_type] = 1;
    design.atom(12, 8, {"dll"});
    design.atom(13, 9, {"lvds_rx"});
    design.atom(14, 10, {"lvds_tx"});
    design.atom(15, 11, {"pin", "input"});
    // Attribute 17 makes the pin differential and attribute 102 below makes a DQ pin. The
    // direction decides the row: this one is an input, so the differential output row stays at 0.
    design.attribute(15, HOST_ATTR_BOOL, 17, 1);
    design.atom(16, 11, {"pin", "output"});
    design.attribute(16, HOST_ATTR_BOOL, 102, 1);
    design.atom(17, 11, {"pin", "input", "output", "pci_io_enabled"});
    design.fact(17, "dqs", 1);
    design.atom(18, 12, {"asmi_block"});
    design.atom(19, 13, {"jtag_block"});
    // No atom kind is given here; the element type alone makes this atom an impedance control
    // block, the 1 in the control row.
    design.atom(20, 14).set_element_type(548);
}

// The panel the report manager files, or null.
const RDB_TABLE_OBJECT *collect_guide(DESIGN_BUILDER &design)
{
    return collect_drg_table(design, RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE);
}

// Gives the panel as plain text, or "none" when no panel was filed, which lets a test check for
// absence without handling a pointer.
std::string guide_text(DESIGN_BUILDER &design)
{
    return drg_table_text(design, RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE);
}

// One letter per cell: D plain, G/O/R green, orange, red text, g/o/r the
// cell colours, '-' no colour (the header row).
std::vector<std::string> colour_grid(const RDB_TABLE_OBJECT &table)
{
    return drg_colour_rows(table, DRG_LETTERS_TEXT_UPPER);
}

// Most table labels are character constants, and two of those cannot be joined with +. Wrapping
// the first one makes the expression a string concatenation.
std::string s(const char *text)
{
    return text;
}

class BniiiReverseGuide : public ::testing::Test
{
  protected:
    // Debug records outlive a single report, so lines of an earlier test could satisfy
    // has_debug_line or lengthen the lists that are compared whole. Tests that collect several
    // panels clear the records again in between.
    void SetUp() override { msg_clear_debug_records(); }
    // Takes out the clock that TimesPrintAsSixtyFourBitValues installs. That clock refers to a
    // local variable of the test, which is gone once the test body has returned, so it must not
    // stay for later reports.
    void TearDown() override { host_set_clock(nullptr); }
    DESIGN_BUILDER design;
};

// Three parts: A enabled with room for everything, B not enabled with room
// for everything, C not enabled with a full register file, no DLL and no
// memory LAB.
TEST_F(BniiiReverseGuide, WholeTableShowsEveryStatus)
{
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    add_ciii_part(design, PART_B, "C3B40", 112, 2, 780, 2, OFFER(), false);
    // Against the mixed atoms, 4 ALUTs give 3 of 4 = 75%, still green, and 1 register gives 1 of 1
    // = 100%, which is orange. The missing DLL and memory LABs are each 1 used of 0, which is red
    // and decides the column.
    OFFER tight;
    tight.aluts = 4;
    tight.registers = 1;
    tight.dll = 0;
    tight.mlabs = 0;
    add_ciii_part(design, PART_C, "C3C60", 113, 2, 780, 2, tight, false);
    add_mixed_atoms(design);

    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    // Logic: 2 + 2 combinational, 1 register, 3 DSP and 4 buffer blocks are
    // 12 user BNLEs, reserve 10 + 50% = 16, 28 of 1000 cells. ALUTs: one
    // 4-input function and one adder give 3.
    const std::string slash_blanks = "  ";
    // Cells are compared exactly, including the trailing blanks. Most capacity cells end in two
    // blanks, but those of the memory ALUT row have none. Percentages are rounded up: 28 of 1000
    // shows 3% and a single register of 1000 shows 1%.
    const std::vector<std::vector<std::string>> rows = {
        {RDB_RESOURCE_SP, s(RDB_BRENNICIII) + " BN3D", "C3D111  ", "C3D112  ", "C3D113  "},
        {RDB_MIGRATION_COMPATIBILITY, " ", RDB_HIGH, RDB_MEDIUM, RDB_MC_NONE},
        {RDB_PRIMARY_MIGRATION_CONSTRAINT, " ", " ", RDB_PACKAGE, RDB_RESOURCE},
        {RDB_PACKAGE, "FBGA - 484  ", "FBGA - 484  ", "UBGA - 780  ", "UBGA - 780  "},
        {RDB_TEMPERATURE_GRADE, "Commercial  ", "Commercial  ", "Industrial  ", "Industrial  "},
        {RDB_LOGIC, "3%", "3%", "3%", "75%"},
        {RDB_REGISTERS_SP, "1%", "1%", "1%", "100%"},
        {RDB_DSP_ELEMS_SP, "1%", "1 / 4  ", "1 / 4  ", "1 / 4  "},
        {RDB_MEMORY_ALUTs, "1%", "1 / 10", "1 / 10", "1 / 0"},
        {RDB_PINS_SP, " ", "", "", ""},
        {RDB_TOTAL_SP, "3", "3 / 8  ", "3 / 8  ", "3 / 8  "},
        {RDB_DIFF_INPUT_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_DIFF_OUTPUT_SP, "0", "0 / 2  ", "0 / 2  ", "0 / 2  "},
        {RDB_PCI_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_DQ_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_DQS_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_MEMORY_SP, " ", "", "", ""},
        {RDB_MRAM_M144K_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_MEAB_M9K_SP, "1", "1 / 4  ", "1 / 4  ", "1 / 4  "},
        {RDB_PLLS_SP, " ", "", "", ""},
        {RDB_ENHANCED_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_FAST_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_DLLS_SP, "1", "1 / 1  ", "1 / 1  ", "1 / 0  "},
        {RDB_SERDES_SP, " ", "", "", ""},
        {RDB_RX_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_TX_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_CONFIG_SP, " ", "", "", ""},
        {RDB_CRC_SP, RDB_NONE, "0 / 1  ", "0 / 1  ", "0 / 1  "},
        {RDB_ASMI_SP, "1", "1 / 1  ", "1 / 1  ", "1 / 1  "},
        {RDB_RU_SP, RDB_NONE, "0 / 1  ", "0 / 1  ", "0 / 1  "},
        {RDB_JTAG_SP, "1", "1 / 1  ", "1 / 1  ", "1 / 1  "},
        {RDB_Control_SP, "1", "1 / 2  ", "1 / 2  ", "1 / 2  "},
        {RDB_Clock_SP, " ", "", "", ""},
        {RDB_Global_CLK, "0", "0 / 16  ", "0 / 16  ", "0 / 16  "},
        {RDB_Quadrant_CLK, "0", "0 / 8  ", "0 / 8  ", "0 / 8  "},
        {RDB_Periphery_CLK, "0", "0 / 4  ", "0 / 4  ", "0 / 4  "},
    };
    EXPECT_EQ(table_text(*table), expected_table(RDB_BNX_REVERSE_DEVICE_RESOURCE_GUIDE, rows));

    // The first nine rows are written by hand because their colours differ between the parts. In
    // "DDgor" the label and design cells are plain, and the compatibility cells of A, B and C are
    // filled green, orange and red.
    std::vector<std::string> colours = {"-----", "DDgor", "DDDDD", "DDGOO", "DDGOO",
                                        "DDGGG", "DDGGO", "DDGGG", "DDGGR"};
    // The remaining rows follow a pattern: a heading row has " " in its design column and stays
    // plain, and a resource row is green for all three parts. Exceptions are patched afterwards by
    // row index, so a row inserted above the DLL row means changing that index.
    for (size_t row = colours.size(); row < rows.size(); ++row)
        colours.push_back(rows[row][1] == " " ? "DDDDD" : "DDGGG");
    colours[22] = "DDGGR"; // the DLL row
    EXPECT_EQ(colour_grid(*table), colours);

    EXPECT_EQ(table->get_header(), s(DRG_LEGEND_TITLE) + DRG_LEGEND_GREEN +
                                       DRG_LEGEND_FPGA_GREEN_PACKAGE + DRG_LEGEND_FPGA_GREEN_OTHER +
                                       DRG_LEGEND_ORANGE + DRG_LEGEND_FPGA_ORANGE_PACKAGE +
                                       DRG_LEGEND_FPGA_ORANGE_OTHER + DRG_LEGEND_RED +
                                       DRG_LEGEND_FPGA_RED_PACKAGE + DRG_LEGEND_FPGA_RED_OTHER);
    EXPECT_TRUE(table->get_footer().empty());
}

TEST_F(BniiiReverseGuide, LogicRowTurnsOrangeAboveEightyPercentAndRedAboveTheCapacity)
{
    struct CASE
    {
        // Four-input functions cost about 0.858 ALUT here and the sum is rounded up, so these
        // numbers are the last and first ones on either side of each threshold. At 933 the
        // estimate is 801, which passes 80% by one ALUT.
        int four_input_functions; // 932, 933, 1165, 1166 give 800, 801, 1000, 1001 ALUTs
        const char *cell;
        char colour;
        const char *compatibility;
        const char *constraint;
    };
    const CASE cases[] = {
        {932, "80%", 'G', RDB_HIGH, " "},
        {933, "81%", 'O', RDB_MEDIUM, RDB_RESOURCE},
        {1165, "100%", 'O', RDB_MEDIUM, RDB_RESOURCE},
        {1166, "101%", 'R', RDB_MC_NONE, RDB_RESOURCE},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.four_input_functions);
        DESIGN_BUILDER case_design;
        BASE_OPTIONS no_reserve;
        // The functions below have no BNIII cell and add no blocks. With the reserve left out as
        // well, the BNIII cell stays at 0% in all four cases.
        no_reserve.reserve = false;
        add_design_parts(case_design, no_reserve);
        OFFER offer;
        offer.aluts = 1000;
        add_ciii_part(case_design, PART_A, "C3A25", 111, 1, 484, 1, offer, true);
        // Starting the ids at 100 has no effect on the result; what matters is that they differ,
        // so that every function is counted.
        for (int i = 0; i < c.four_input_functions; ++i)
            drg_comb_cell(case_design, static_cast<uint32_t>(100 + i), 4);
        const RDB_TABLE_OBJECT *table = collect_guide(case_design);
        ASSERT_NE(table, nullptr);
        const int logic = drg_find_row(*table, RDB_LOGIC);
        EXPECT_EQ(row_texts(*table, logic), (std::vector<std::string>{RDB_LOGIC, "0%", c.cell}));
        EXPECT_EQ(colour_grid(*table)[logic], std::string("DD") + c.colour);
        // Compatibility and constraint change together with the colour of this one row, since the
        // design uses nothing else. An enabled part has a blank constraint until a cell leaves
        // green.
        EXPECT_EQ(row_texts(*table, 1)[2], c.compatibility);
        EXPECT_EQ(row_texts(*table, 2)[2], c.constraint);
    }
}

TEST_F(BniiiReverseGuide, PinRowIsGreenUpToTheCapacityAndRedAboveIt)
{
    // The pin rows have no orange band, unlike logic: 3 of 3 is still green and the fourth pin
    // turns the cell red.
    for (int pins : {3, 4})
    {
        SCOPED_TRACE(pins);
        DESIGN_BUILDER case_design;
        add_design_parts(case_design, BASE_OPTIONS());
        OFFER offer;
        offer.user_ios = 3;
        // The pads would otherwise carry these features too. The test pins use none of them, and 0
        // used of 0 is green, so the total row alone decides the compatibility.
        offer.pci = offer.dq = offer.dqs = offer.oct = 0;
        add_ciii_part(case_design, PART_A, "C3A25", 111, 1, 484, 1, offer, true);
        for (int i = 0; i < pins; ++i)
            case_design.atom(static_cast<uint32_t>(100 + i), 11, {"pin", "input"});
        const RDB_TABLE_OBJECT *table = collect_guide(case_design);
        ASSERT_NE(table, nullptr);
        const int total = drg_find_row(*table, RDB_TOTAL_SP);
        EXPECT_EQ(row_texts(*table, total),
                  (std::vector<std::string>{RDB_TOTAL_SP, std::to_string(pins),
                                            std::to_string(pins) + " / 3  "}));
        EXPECT_EQ(colour_grid(*table)[total], pins == 3 ? "DDG" : "DDR");
        EXPECT_EQ(row_texts(*table, 1)[2], pins == 3 ? RDB_HIGH : RDB_MC_NONE);
    }
}

// A part not enabled with one orange cell keeps Medium but its constraint
// becomes the resource; the package and temperature cells keep the status
// colour when the column ends as None.
TEST_F(BniiiReverseGuide, ColumnStatusOnlyWorsens)
{
    add_design_parts(design, BASE_OPTIONS());
    OFFER orange_registers;
    // One register used of one is exactly 100%, the orange cell both columns need. The second
    // offer is copied from this one, so it gets the orange cell first and the red pin row
    // afterwards.
    orange_registers.registers = 1;
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, orange_registers, false);
    OFFER red_pins = orange_registers;
    red_pins.user_ios = 0;
    red_pins.lvds_in = red_pins.lvds_out = red_pins.pci = red_pins.dq = red_pins.dqs = 0;
    red_pins.oct = 0;
    add_ciii_part(design, PART_B, "C3B40", 112, 2, 780, 2, red_pins, true);
    design.atom(3, 2, {"ff"});
    drg_bn_cell(design, 3, CELL_FF);
    design.atom(4, 11, {"pin", "input"});

    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    // Part A starts at Medium, and an orange cell cannot lower it further. Part B starts at High,
    // drops to Medium at the registers and to None at the pins, where 1 is used of 0.
    EXPECT_EQ(row_texts(*table, 1), (std::vector<std::string>{RDB_MIGRATION_COMPATIBILITY, " ",
                                                              RDB_MEDIUM, RDB_MC_NONE}));
    EXPECT_EQ(row_texts(*table, 2), (std::vector<std::string>{RDB_PRIMARY_MIGRATION_CONSTRAINT, " ",
                                                              RDB_RESOURCE, RDB_RESOURCE}));
    const std::vector<std::string> colours = colour_grid(*table);
    EXPECT_EQ(colours[1], "DDor");
    // The package and temperature cells are coloured by the starting status, orange for A and
    // green for B. B keeps its green although its compatibility cell ends up red, so these rows
    // cannot be derived from the final status.
    EXPECT_EQ(colours[3], "DDOG");
    EXPECT_EQ(colours[4], "DDOG");
    EXPECT_EQ(colours[drg_find_row(*table, RDB_REGISTERS_SP)], "DDOO");
    EXPECT_EQ(colours[drg_find_row(*table, RDB_TOTAL_SP)], "DDGR");
}

// A part or a BNIII device that offers none of a resource is device data,
// not a broken assumption: nothing used of nothing is 0%, green; anything
// used of nothing shows no number and is red.
TEST_F(BniiiReverseGuide, ZeroCapacitiesDoNotStopTheReport)
{
    BASE_OPTIONS options;
    // The BNIII side divides by this count. The comb cell adds 2 blocks, so the design's Logic
    // cell becomes "--", while its register and memory cells are 0 of 0 and show 0%.
    options.lcell_count = 0;
    add_design_parts(design, options);
    OFFER none;
    none.aluts = 0;
    none.registers = -1; // no register element at all
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, none, true);
    drg_comb_cell(design, 1, 4, CELL_COMB);

    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    const int logic = drg_find_row(*table, RDB_LOGIC);
    const int registers = drg_find_row(*table, RDB_REGISTERS_SP);
    const int lutram = drg_find_row(*table, RDB_MEMORY_ALUTs);
    // The design column stays uncoloured even when it has no number. For the part, 1 ALUT of 0 is
    // red and makes the whole column None.
    EXPECT_EQ(row_texts(*table, logic), (std::vector<std::string>{RDB_LOGIC, "--", "--"}));
    EXPECT_EQ(row_texts(*table, registers),
              (std::vector<std::string>{RDB_REGISTERS_SP, "0%", "0%"}));
    EXPECT_EQ(row_texts(*table, lutram),
              (std::vector<std::string>{RDB_MEMORY_ALUTs, "0%", "0 / 10"}));
    const std::vector<std::string> colours = colour_grid(*table);
    EXPECT_EQ(colours[logic], "DDR");
    EXPECT_EQ(colours[registers], "DDG");
    EXPECT_EQ(row_texts(*table, 1)[2], RDB_MC_NONE);
}

TEST(BniiiReverseGuideCellColour, DividesAsTheGuideDefines)
{
    struct CASE
    {
        // green and orange are inclusive percentages. With 80 and 100, 4 of 5 is exactly 80% and
        // green, 801 of 1000 is orange, and anything above 100% is red. With both at 100 no orange
        // range is left, so 5 of 5 is green and 6 of 5 red.
        int used, available, green, orange;
        RPT_DRG_COLOR colour;
        uint32_t level; // from level 0
    };
    const CASE cases[] = {
        {0, 0, 100, 100, DRG_COLOR_GREEN, 0}, {1, 0, 100, 100, DRG_COLOR_RED, 2},
        {5, 5, 100, 100, DRG_COLOR_GREEN, 0}, {6, 5, 100, 100, DRG_COLOR_RED, 2},
        {4, 5, 80, 100, DRG_COLOR_GREEN, 0},  {801, 1000, 80, 100, DRG_COLOR_ORANGE, 1},
        {1, 0, 80, 100, DRG_COLOR_RED, 2},    {0, 7, 80, 100, DRG_COLOR_GREEN, 0},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.available));
        // Two columns are passed but the call works on index 1, so the checks on index 0 show that
        // a neighbouring column is left alone. Column 1 starts with the package constraint, which
        // a green cell keeps and an orange or red one replaces with the resource.
        std::vector<uint32_t> levels = {0, 0};
        std::vector<uint32_t> constraints = {MC_NO_CONSTRAINT, MC_PACKAGE};
        EXPECT_EQ(get_bniii_rev_drg_cell_color(1, c.used, c.available, c.green, c.orange, levels,
                                               constraints),
                  c.colour);
        EXPECT_EQ(levels, (std::vector<uint32_t>{0, c.level}));
        EXPECT_EQ(constraints[1], c.level == 0 ? uint32_t(MC_PACKAGE) : uint32_t(MC_RESOURCE));
        EXPECT_EQ(constraints[0], uint32_t(MC_NO_CONSTRAINT));
    }
    // A red level stays red after an orange cell; an unknown level stops.
    std::vector<uint32_t> levels = {2};
    std::vector<uint32_t> constraints = {MC_RESOURCE};
    // The function returns the colour of this cell, orange for 81 of 100, but does not raise the
    // level back from 2 to 1.
    EXPECT_EQ(get_bniii_rev_drg_cell_color(0, 81, 100, 80, 100, levels, constraints),
              DRG_COLOR_ORANGE);
    EXPECT_EQ(levels[0], 2u);
    // Levels run from 0 to 2. The cell itself would be green with 0 used of 100, so the error
    // comes from the level check and not from the division.
    levels[0] = 3;
    try
    {
        get_bniii_rev_drg_cell_color(0, 0, 100, 80, 100, levels, constraints);
        ADD_FAILURE() << "no internal error";
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        EXPECT_EQ(error.get_condition(), "Unexpected level");
    }
}

TEST(BniiiReverseGuideAlutEstimate, WeighsFunctionsAndAdders)
{
    struct CASE
    {
        // The index is the number of inputs, so the array needs all eight entries, 0 to 7. The
        // first case puts 100 functions at index 4 and gives 86; ten adders alone cost 1.5 ALUTs
        // each and give 15.
        int32_t counts[8];
        int32_t adders;
        int32_t aluts;
    };
    const CASE cases[] = {
        {{0, 0, 0, 0, 100, 0, 0, 0}, 0, 86}, {{0, 0, 0, 0, 0, 0, 0, 0}, 10, 15},
        {{0, 0, 10, 10, 0, 0, 0, 0}, 0, 7},  {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
        {{50, 50, 0, 0, 0, 0, 0, 50}, 0, 0}, // 0-, 1- and 7-input functions do not count
    };
    for (const CASE &c : cases)
        EXPECT_EQ(rpt_bniii_estimate_aluts(c.counts, c.adders), c.aluts);
}

TEST_F(BniiiReverseGuide, ReserveIsCutToTheFreeLogicCells)
{
    struct CASE
    {
        int lcell_count;
        bool reserve;
        const char *logic_cell;
    };
    // 1000 user BNLEs; reserve 50 + 20% = 250.
    const CASE cases[] = {{1100, true, "100%"}, {900, true, "139%"}, {1100, false, "91%"}};
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.lcell_count);
        DESIGN_BUILDER case_design;
        BASE_OPTIONS options;
        options.lcell_count = c.lcell_count;
        options.reserve = false;
        add_design_parts(case_design, options);
        if (c.reserve)
        {
            case_design.basic_info().set_int_data(48, 50);
            case_design.basic_info().set_int_data(49, 20);
        }
        add_ciii_part(case_design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
        drg_comb_cell(case_design, 1, 4, CELL_BIG);
        // Without this the line about the cut reserve, written in the first case, would still be
        // found in the later ones, where it must be absent.
        msg_clear_debug_records();
        const RDB_TABLE_OBJECT *table = collect_guide(case_design);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(row_texts(*table, drg_find_row(*table, RDB_LOGIC))[1], c.logic_cell);
        EXPECT_EQ(has_debug_line("bnle_reserved_logic_count = 1100 - 1000 = 100"),
                  c.lcell_count == 1100 && c.reserve);
    }
}

// The counting rules, read from the dump: buffer-type LUTRAM blocks count
// as logic and LUTRAM, other LUTRAM blocks as LUTRAM only; one M-RAM block
// per location; a bidirectional differential pin counts both ways; an atom
// without a Brennic cell adds no blocks but still counts by kind and inputs.
TEST_F(BniiiReverseGuide, DumpShowsTheUsageRecord)
{
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    design.cfg("bniii_rev_drg_debug_dump", "on");
    // The two LUTRAM atoms differ in their cell alone. The buffer cell adds its 4 blocks to logic
    // and LUTRAM, the other its 2 blocks to LUTRAM, which gives 6 LUTRAM blocks and 4 buffer
    // blocks.
    design.atom(1, 5, {"lutram"});
    drg_bn_cell(design, 1, CELL_BUFFER);
    design.atom(2, 5, {"lutram"});
    drg_bn_cell(design, 2, CELL_LUTRAM);
    // Both atoms have location 40 and count as one M-RAM block. The next pair has no location to
    // compare, so each of its atoms counts, and the total is 3.
    for (uint32_t id : {3u, 4u})
    {
        design.atom(id, 6, {"ram"}).set_location_element(25);
        design.fact(id, "ram_uid_location", 40);
        design.ram(id).target_block_type = 2;
    }
    for (uint32_t id : {5u, 6u})
    {
        design.atom(id, 6, {"ram"});
        design.ram(id).target_block_type = 2;
    }
    design.atom(7, 11, {"pin", "input", "output"});
    design.attribute(7, HOST_ATTR_BOOL, 17, 1);
    design.atom(8, 11, {"pin", "input"});
    design.attribute(8, HOST_ATTR_BOOL, 102, 1);
    design.fact(8, "dqs", 1);
    // Leaves bnle_ff_count and also register_count at 0, so a flip-flop without a cell does not
    // appear as a register in this record.
    design.atom(9, 2, {"ff"}); // no Brennic cell
    drg_comb_cell(design, 10, 6); // no Brennic cell
    // One such cell counts as two adders, while its blocks (2) go to the combinational count.
    design.atom(11, 15, {"dual_arithmetic_cell"});
    drg_bn_cell(design, 11, CELL_COMB);
    design.atom(12, 3, {"mac_out"});
    drg_bn_cell(design, 12, CELL_DSP);

    ASSERT_NE(collect_guide(design), nullptr);
    // User logic: 4 buffer + 2 dual arithmetic + 3 DSP = 9; reserve 10 + 4.
    const std::vector<std::string> expected = {
        "total bnle logic count = user + reserved logic = 9 + 14 = 23",
        "total BN device bnle_resource_count: 1000",
        "total bnle_buf_count: 4",
        "total bnle_comb_count: 2",
        "total bnle_ff_count: 0",
        "total bnle_dsp_count: 3",
        "total bnle_lutram_count: 6",
        "total estimated_alut_count: 6",
        "total estimated_alut_count_by_cut: 0",
        "total X-Comb 2-6inputs: 3",
        "total hssi_adders_count: 2",
        "total arithmetic_mode_lcell: 0",
        "total lcell_hsadder: 1",
        "total register_count: 0",
        "total lutram_count: 2",
        "total total_pin_count: 2",
        "total lvds_ipin_count: 1",
        "total lvds_opin_count: 1",
        "total pci_pin_count: 0",
        "total dq_pin_count: 1",
        "total dqs_pin_count: 1",
        "total mram_count: 3",
        "total meab_count: 0",
        "total pll_count: 0",
        "total epll_count: 0",
        "total fpll_count: 0",
        "total dll_count: 0",
        "total lvds_rx_count: 0",
        "total lvds_tx_count: 0",
        "total crc_count: --",
        "total asmi_count: 0",
        "total ru_count: --",
        "total jtag_count: 0",
        "total total_oct_count: 0",
        "total global_clock_count: 0",
        "total quadrant_clock_count: 0",
        "total periphery_clock_count: 0",
    };
    EXPECT_EQ(debug_lines_starting("total "), expected);
    EXPECT_TRUE(
        has_debug_line("lutram found in design, estimated_alut_count_by_cut cannot be retrieved"));
    EXPECT_TRUE(has_debug_line("Reverse DRG found MRAM: atom id 3"));
    EXPECT_TRUE(has_debug_line(
        "DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING bnle_reserved_logic_count: 14"));
    EXPECT_TRUE(has_debug_line("Resources available in CIII part C3A25"));
    EXPECT_TRUE(has_debug_line("MLAB count available in CIII part = 10"));
    EXPECT_TRUE(has_debug_line("Impedance Control Block count available in CIII part = 2"));
    EXPECT_TRUE(has_debug_line("migration to this CIII part has been enabled by user: C3A25"));
}

// The capacity record, read from the dump: OCT blocks are the smaller pad
// count, a pad whose flag 59 is undefined counts nowhere, the last memory-LAB
// row counts, and a table row too short for its count counts 0.
TEST_F(BniiiReverseGuide, DumpShowsTheCapacityRecord)
{
    add_design_parts(design, BASE_OPTIONS());
    OFFER offer;
    offer.user_ios = 10;
    offer.oct = 7;
    offer.oct_flag_36_only = 3; // flag 36 on all ten eligible pads, 37 on seven
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, offer, true);
    design.cfg("bniii_rev_drg_debug_dump", "on");
    design.select_part_device(PART_A);
    // Replaces the table that add_ciii_part wrote. Two rows have the key 391, and the later one
    // decides: 6, not 4 or the sum of 10.
    design.element(227).set_2d_int_data(0, {{391, 4}, {12, 9}, {391, 6}});
    // The total of 6 comes from the element itself. The rows for 27 and 31 lack a count and give
    // 0, and the row for 28 adds its 3 to the enhanced PLLs, so the split is 3 and 0.
    design.element(50, 6).set_2d_int_data(0, {{27}, {28, 3}, {31}});
    // This pad carries both impedance flags but no flag 59. If it were counted, the dump would
    // show 11 user pins and 8 control blocks instead of 10 and 7.
    DEV_PAD &no_flag_59 = design.pad();
    no_flag_59.set_bool_data(0, true);
    no_flag_59.set_bool_data(50, false);
    no_flag_59.set_bool_data(36, true);
    no_flag_59.set_bool_data(37, true);
    design.select_current_device();

    ASSERT_NE(collect_guide(design), nullptr);
    const std::vector<std::string> lines = debug_lines_starting("");
    const std::vector<std::string> expected = {
        "Resources available in CIII part C3A25",
        "ALUT count available in CIII part = 100",
        "register count available in CIII part = 100",
        "DSP block count available in CIII part = 4",
        "MLAB count available in CIII part = 6",
        "User IO count available in CIII part = 10",
        "LVDS input pin count available in CIII part = 2",
        "LVDS output pin count available in CIII part = 2",
        "PCI/PCI-X pin count available in CIII part = 2",
        "DQ pin count available in CIII part = 2",
        "DQS pin count available in CIII part = 2",
        "MRAM count available in CIII part = 2",
        "MEAB count available in CIII part = 4",
        "Total PLL count available in CIII part = 6",
        "Enhanced PLL count available in CIII part = 3",
        "Fast PLL count available in CIII part = 0",
        "Total DLL count available in CIII part = 1",
        "SERDES RX channel count available in CIII part = 2",
        "SERDES TX channel count available in CIII part = 2",
        "Config CRC block count available in CIII part = 1",
        "Config ASMI block count available in CIII part = 1",
        "Config RU block count available in CIII part = 1",
        "Config JTAG block count available in CIII part = 1",
        "Impedance Control Block count available in CIII part = 7",
        "Global Clock count available in CIII part = 16",
        "Quadrant Clock count available in CIII part = 8",
        "Peripheray Clock count available in CIII part = 4",
    };
    // The capacity lines stand in the middle of the log, so the test looks for their heading and
    // compares the unbroken run after it. The length check has to come before the slice, which
    // would otherwise read past the end.
    auto first = std::find(lines.begin(), lines.end(), expected.front());
    ASSERT_NE(first, lines.end());
    ASSERT_GE(static_cast<size_t>(lines.end() - first), expected.size());
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(expected.size())),
              expected);
    EXPECT_TRUE(has_debug_line("User IO count from part mgr available in CIII part = 10"));

    // A last memory-LAB row without its count counts 0, like no row.
    DESIGN_BUILDER short_row;
    add_design_parts(short_row, BASE_OPTIONS());
    add_ciii_part(short_row, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    short_row.cfg("bniii_rev_drg_debug_dump", "on");
    short_row.select_part_device(PART_A);
    // The last matching row wins even when it has no count, so the 4 of the first row is not used
    // as a fallback.
    short_row.element(227).set_2d_int_data(0, {{391, 4}, {391}});
    short_row.select_current_device();
    msg_clear_debug_records();
    ASSERT_NE(collect_guide(short_row), nullptr);
    EXPECT_TRUE(has_debug_line("MLAB count available in CIII part = 0"));
}

TEST_F(BniiiReverseGuide, DumpLinesNeedTheirSwitch)
{
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    drg_comb_cell(design, 1, 4, CELL_COMB);
    ASSERT_NE(collect_guide(design), nullptr);
    // The switch is left unset here. Both dump records must be missing, while the progress lines
    // checked below are written without it.
    EXPECT_TRUE(debug_lines_starting("total bnle_buf_count").empty());
    EXPECT_TRUE(debug_lines_starting("Resources available in CIII part").empty());
    EXPECT_TRUE(has_debug_line("Starting RPT_PANEL_BNIII_REVERSE_DEVICE_RESOURCE_GUIDE"));
    EXPECT_TRUE(has_debug_line(
        "found a CIII part that is legal for migration, and enabled by the user: C3A25"));
    // This is the pin count of the package, 484, and not the 8 user pins that the pin rows compare
    // against.
    EXPECT_TRUE(has_debug_line("Total pin count available in CIII part = 484"));
}

// Wall-clock seconds are 64-bit: a time past 2^31 prints whole.
TEST_F(BniiiReverseGuide, TimesPrintAsSixtyFourBitValues)
{
    int64_t now = 5000000000LL;
    // Time advances by one second per reading, so the elapsed time depends on how often the clock
    // is read between start and end. The checks below therefore use ranges and not exact values.
    host_set_clock([&now]() { return now++; });
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    ASSERT_NE(collect_guide(design), nullptr);
    const std::vector<std::string> times = debug_lines_starting("BNIII Reverse DRG ");
    ASSERT_EQ(times.size(), 3u);
    const std::string start = "BNIII Reverse DRG start time: ";
    const std::string elapsed = "BNIII Reverse DRG elapsed time: ";
    ASSERT_EQ(times[0].compare(0, start.size(), start), 0);
    ASSERT_EQ(times[2].compare(0, elapsed.size(), elapsed), 0);
    EXPECT_GE(std::stoll(times[0].substr(start.size())), 5000000000LL);
    const long long seconds = std::stoll(times[2].substr(elapsed.size()));
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 1000);
}

// CRC and remote-update blocks have rows: a design that has some shows them
// against each part. A RAM block of type 0 has none and is left out, as is
// one of an unknown type; a PLL of an unknown type is in no PLL row.
TEST_F(BniiiReverseGuide, UnexpectedBlocksAreShownNotFatal)
{
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    OFFER no_config;
    // Gives the same used block a part with room and a part without: 1 of 1 is green and 1 of 0 is
    // red, in both configuration rows.
    no_config.crc = no_config.ru = 0;
    add_ciii_part(design, PART_B, "C3B40", 112, 2, 780, 2, no_config, true);
    design.atom(1, 16, {"crc_block"});
    design.atom(2, 17, {"remote_update_block"});
    design.atom(3, 6, {"ram"});
    design.ram(3).target_block_type = 0;
    design.atom(4, 6, {"ram"});
    design.ram(4).target_block_type = 3;
    design.atom(5, 7, {"pll"});
    design.pll(5).numbers[CUT_PLL_NUMBER_pll_type] = 2;

    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    const int crc = drg_find_row(*table, RDB_CRC_SP);
    const int ru = drg_find_row(*table, RDB_RU_SP);
    EXPECT_EQ(row_texts(*table, crc),
              (std::vector<std::string>{RDB_CRC_SP, "1", "1 / 1  ", "1 / 0  "}));
    EXPECT_EQ(row_texts(*table, ru),
              (std::vector<std::string>{RDB_RU_SP, "1", "1 / 1  ", "1 / 0  "}));
    EXPECT_EQ(colour_grid(*table)[crc], "DDGR");
    EXPECT_EQ(colour_grid(*table)[ru], "DDGR");
    EXPECT_EQ(row_texts(*table, drg_find_row(*table, RDB_MRAM_M144K_SP))[1], "0");
    EXPECT_EQ(row_texts(*table, drg_find_row(*table, RDB_MEAB_M9K_SP))[1], "0");
    EXPECT_EQ(row_texts(*table, drg_find_row(*table, RDB_ENHANCED_SP))[1], "0");
    EXPECT_EQ(row_texts(*table, drg_find_row(*table, RDB_FAST_SP))[1], "0");
    EXPECT_TRUE(has_debug_line("Reverse DRG skips a RAM block of type 0: atom id 3"));
    EXPECT_TRUE(has_debug_line("Unexpected RAM type 3 of atom 4: not counted"));
    EXPECT_TRUE(has_debug_line("Unexpected PLL type 2 of atom 5: counted in the PLL total only"));
}

// A migration path that cannot be read is no verdict: no panel. An empty
// path is one: the label and design columns alone.
TEST_F(BniiiReverseGuide, UnreadablePathGivesNoPanelAndAnEmptyPathNoColumns)
{
    add_design_parts(design, BASE_OPTIONS());
    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    // All 36 rows are present even without a part, including the headings; the path affects the
    // number of columns and not that of rows.
    EXPECT_EQ(table->get_number_of_rows(), 36);
    for (int row = 0; row < table->get_number_of_rows(); ++row)
        EXPECT_EQ(table->get_number_of_cells_in_row(row), 2) << row;
    EXPECT_EQ(row_texts(*table, 0),
              (std::vector<std::string>{RDB_RESOURCE_SP, s(RDB_BRENNICIII) + " BN3D"}));

    DESIGN_BUILDER unknown_part;
    add_design_parts(unknown_part, BASE_OPTIONS());
    // Overrides the part that add_design_parts selected, so this call has to come second.
    unknown_part.device_part(99); // no such part in the database
    msg_clear_debug_records();
    EXPECT_EQ(guide_text(unknown_part), "none");
    const std::vector<std::string> lines = debug_lines_starting("Migration path of part ");
    ASSERT_EQ(lines.size(), 1u);
    const std::string tail = "to family 51 cannot be read; no reverse DRG";
    // Only the fixed start and end of the line are checked, which leaves open how the part is
    // written in between.
    EXPECT_EQ(lines[0].substr(lines[0].size() - tail.size()), tail);
}

// One column per device, package and temperature grade: an enabled part
// takes the column of an equivalent one listed before it.
TEST_F(BniiiReverseGuide, EquivalentPartsShareOneColumn)
{
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), false);
    add_ciii_part(design, PART_B, "C3A25F", 111, 1, 484, 1, OFFER(), false);
    add_ciii_part(design, PART_C, "C3C60", 113, 2, 780, 2, OFFER(), false);
    // Parts 11, 12 and 14 agree in device, package and temperature grade and share one column. The
    // enabled part 14 takes it over, which also moves it behind the column of part 13: C3D113
    // comes first and C3D111 last. The High status shows which part won, as the label names the
    // device alone.
    add_ciii_part(design, 14, "C3A25E", 111, 1, 484, 1, OFFER(), true);
    const RDB_TABLE_OBJECT *table = collect_guide(design);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(row_texts(*table, 0),
              (std::vector<std::string>{RDB_RESOURCE_SP, s(RDB_BRENNICIII) + " BN3D", "C3D113  ",
                                        "C3D111  "}));
    EXPECT_EQ(row_texts(*table, 1),
              (std::vector<std::string>{RDB_MIGRATION_COMPATIBILITY, " ", RDB_MEDIUM, RDB_HIGH}));
}

TEST_F(BniiiReverseGuide, AccountIsClosedAlsoWhenAnInternalErrorLeaves)
{
    // Account numbers are handed out one after another, so opening and closing one tells which
    // number the panel will get, here before + 1. The check would lose its meaning if something
    // else opened an account in between.
    const DMGR_ACCOUNT before = DMGR_UTILITY::open_account();
    DMGR_UTILITY::close_account(before);
    add_design_parts(design, BASE_OPTIONS());
    add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    ASSERT_NE(collect_guide(design), nullptr);
    EXPECT_FALSE(DMGR_UTILITY::is_account_open(before + 1));

    // The second part's device lacks its M-RAM element.
    DESIGN_BUILDER broken;
    add_design_parts(broken, BASE_OPTIONS());
    add_ciii_part(broken, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
    HOST_PART &bare = broken.part(PART_B, "C3B40", 51);
    broken.model().parts.at(BNIII_PART).migration_targets.insert(PART_B);
    bare.device = 112;
    // The part does have a device, so the check for a missing device passes and the report fails
    // later, at the first element it cannot do without. By then the account is open, which is the
    // situation the test needs.
    broken.part_device(PART_B); // a device without any element
    const DMGR_ACCOUNT probe = DMGR_UTILITY::open_account();
    DMGR_UTILITY::close_account(probe);
    try
    {
        collect_guide(broken);
        ADD_FAILURE() << "no internal error";
    }
    catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
    {
        EXPECT_EQ(error.get_condition(), "mram_desc != NULL");
    }
    // The panel used the next account and closed it.
    EXPECT_FALSE(DMGR_UTILITY::is_account_open(probe + 1));
    const DMGR_ACCOUNT next = DMGR_UTILITY::open_account();
    DMGR_UTILITY::close_account(next);
    // The difference of exactly two shows that the panel opened one account. Without this, the
    // check above could pass because no account had been opened at all.
    EXPECT_EQ(next, probe + 2);
}

TEST(BniiiReverseGuideErrors, EachBrokenAssumptionStops)
{
    struct CASE
    {
        const char *condition;
        BASE_OPTIONS options;
        std::function<void(DESIGN_BUILDER &)> change;
    };
    BASE_OPTIONS no_bn_info;
    no_bn_info.bn_info = false;
    BASE_OPTIONS no_migration;
    no_migration.migration_info = false;
    BASE_OPTIONS no_die;
    no_die.die = false;
    const auto none = [](DESIGN_BUILDER &) {};
    // The condition is the text of the failed check and is compared as written, so rewording a
    // check in the report means changing it here. The first three cases take something out of the
    // base design, the others change a complete one.
    const CASE cases[] = {
        {"bn_info != NULL", no_bn_info, none},
        {"migr_info != 0", no_migration, none},
        {"die_info != 0", no_die, none},
        {"k>=0 && k<=max_lut_inputs", BASE_OPTIONS(),
         [](DESIGN_BUILDER &d) { drg_comb_cell(d, 1, 8); }},
        {"ciii_device != 0", BASE_OPTIONS(),
         [](DESIGN_BUILDER &d)
         {
             // The part is on the migration path but has no device, unlike the bare part of the
             // account test, which has one without elements.
             d.part(PART_B, "C3B40", 51);
             d.model().parts.at(BNIII_PART).migration_targets.insert(PART_B);
         }},
        {"num_cols > 1", BASE_OPTIONS(),
         [](DESIGN_BUILDER &d)
         {
             d.select_part_device(PART_A);
             // The first row of the memory-LAB table has a single column here, and that stops the
             // report. In the capacity test the first row is complete and just the last one is
             // short, which counts as 0.
             d.element(227).set_2d_int_data(0, {{5}, {391, 4}});
             d.select_current_device();
         }},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        DESIGN_BUILDER design;
        add_design_parts(design, c.options);
        // An enabled part would create the migration info that this case needs to be missing, so
        // the part is added as not enabled there.
        if (c.options.migration_info)
            add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), true);
        else
            add_ciii_part(design, PART_A, "C3A25", 111, 1, 484, 1, OFFER(), false);
        c.change(design);
        try
        {
            collect_guide(design);
            ADD_FAILURE() << "no internal error";
        }
        catch (const MSG_INTERNAL_ERROR_EXCEPTION &error)
        {
            EXPECT_EQ(error.get_condition(), c.condition);
            // The module is checked too, so that an error with the same text from elsewhere does
            // not pass.
            EXPECT_EQ(error.get_module(), "RPT");
        }
    }
}

// The shipped sample: the panel is filed in the results, and a standard
// run twice in one process gives the same report.
TEST(BniiiReverseGuideSample, StandardRunTwiceGivesTheSameReport)
{
    const std::string path =
        std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/bniii_reverse_drg.json";
    std::string reports[2];
    for (std::string &report : reports)
    {
        // A new builder is loaded for each run, so any difference between the two reports comes
        // from state that the process kept from the first run.
        DESIGN_BUILDER builder;
        load_design_file(path, builder);
        builder.output_directory(scratch_output_directory());
        {
            // The manager lives in its own block and is destroyed before the results are read, so
            // the table has to be held by the report database and not by the manager.
            RPT_MANAGER manager(&builder.facade());
            manager.do_fitter_reports(true);
        }
        const RDB_TABLE_OBJECT *table = find_table(*host_model().report->get_root_folder(),
                                                   RDB_BNX_REVERSE_DEVICE_RESOURCE_GUIDE);
        ASSERT_NE(table, nullptr);
        // More than three cells means the label, the design and at least two parts, so the sample
        // cannot shrink to a trivial table unnoticed.
        EXPECT_GT(table->get_number_of_cells_in_row(0), 3);
        report = report_text(*host_model().report->get_root_folder());
    }
    EXPECT_EQ(reports[0], reports[1]);
}
} // namespace
