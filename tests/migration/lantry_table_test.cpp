// The Lantry forward guide's knowledge of its seven parts and its table
// phase: the display list (grouping, failure, clearing per compilation), the
// resource table with its thresholds and device-manager account, the cell
// colour rule, part equivalence and diagonal migration; then whole tables
// from a usage record: every colour and status, the footnotes and the dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_module_statics.h"
#include "host/cfg.h"
#include "host/design_builder.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "migration/rpt_lantry_drg_resources.h"
#include "migration/rpt_lantry_drg_table.h"
#include "tests/migration/drg_test_support.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace lantry_table_test
{
namespace
{
// These two ids tell the host model which family a part belongs to. The display list takes
// candidates from family 30, so parts created with family 6, the design part and the DSP
// references among them, do not reach it.
constexpr DEV_FAMILY_ENUM PELDER = 6;
constexpr DEV_FAMILY_ENUM LANTRY = 30;
constexpr DEV_PART_ENUM DESIGN_PART = 1;
constexpr int DESIGN_DEVICE = 27; // diagonal device of slots 0 and 1

// This must match the table's own title character for character, because the expected table text
// is compared as one string.
const std::string TITLE = "Lantry Device Resource Guide";

// What one Lantry part is and what its device offers.
struct LANTRY_PART
{
    // The defaults describe a part that holds the main design's usage in every kind, so a test
    // changes just the fields whose effect it wants to see. The pin count belongs to the package
    // and helps to form display groups, while the pads field is what the "Total pins" row counts
    // as available.
    DEV_PART_ENUM part;
    const char *name;
    int device;
    int package;
    int pins;
    int logic = 25000;
    int pads = 100;
    int diff_in = 20;
    int diff_out = 20;
    int pci = 10;
    int dq = 16;
    int dqs = 4;
    int m144k = 10;
    int m9k = 10;
    int epll = 2;
    int fpll = 4;
    int dll = 2;
    int rx = 8;
    int tx = 8;
    int crc = 1;
    int asmi = 1;
    int ru = 1;
    int jtag = 1;
    // Logic held back on the part: a fixed amount plus a percentage of the design's own logic. For
    // 138 used, that is 500 + 13 = 513, giving an estimate of 651.
    int reserved_constant = 500;
    int reserved_multiplier = 10;
};

LANTRY_PART lantry_part(DEV_PART_ENUM part, const char *name, int device, int package, int pins)
{
    // The default member initialisers fill the capacity fields here. The five fields without a
    // default are all assigned below, so no member is returned unset.
    LANTRY_PART entry;
    entry.part = part;
    entry.name = name;
    entry.device = device;
    entry.package = package;
    entry.pins = pins;
    return entry;
}

// The seven parts of the main design, in slot order (part numbers ascend).
std::vector<LANTRY_PART> seven_parts()
{
    std::vector<LANTRY_PART> parts = {
        lantry_part(11, "LT1F780", 301, 1, 780),   lantry_part(12, "LT2F780", 302, 1, 780),
        lantry_part(13, "LT3F484", 303, 2, 484),   lantry_part(14, "LT4F780", 304, 1, 780),
        lantry_part(15, "LT5F484", 305, 2, 484),   lantry_part(16, "LT6F1020", 306, 3, 1020),
        lantry_part(17, "LT7F1020", 307, 3, 1020),
    };
    // Slot 2 becomes the tight case for the smaller memory blocks: 3 used of 4 is orange there,
    // while 3 of 10 stays green on the other slots.
    parts[2].m9k = 4;
    // Slot 3 is reachable by migration, so this shortage (6 used of 5) is the one thing that turns
    // it to "None", with "Resource" as its constraint.
    parts[3].m144k = 5;
    // With no DLL offered, the single DLL of the main design already exceeds what slots 4 and 5
    // have, which covers red at an available count of zero.
    parts[4].dll = 0;
    parts[5].dll = 0;
    // The main design uses 8 receivers, so slot 5 goes red in the LVDS receiver row while its
    // transmitter row stays green.
    parts[5].rx = 4;
    return parts;
}

// The design record the main table is built from.
RPT_LANTRY_DRG_DESIGN_USAGE main_usage()
{
    // The usage is chosen so that each colour and status turns up once the seven parts differ as
    // above. Tests copy it and change single fields, so a new value here shifts many expected
    // rows, footnotes and dump lines.
    RPT_LANTRY_DRG_DESIGN_USAGE usage;
    usage.m_comb_bnles = 100;
    usage.m_ff_bnles = 20;
    // The total is the sum of its parts: 100 combinational, 20 flip-flop and 18 buffer BNLEs, with
    // none for DSP. The dump divides by this total, so keep it in step with the fields around it.
    usage.m_total_bnles = 138;
    usage.m_buffer_bnles = 18;
    usage.m_half_ales = 90;
    // Five elements lie below the lowest DSP limit of 10, so the logic row stays green, but a
    // count above zero still brings the DSP estimate footnote. Tests that check another footnote
    // as the first one set this to 0.
    usage.m_dsp_elements_used = 5;
    usage.m_dsp_elements_available = 8;
    // 90 of 100 pads is 90 percent, above the green threshold of 87. The main table shows it
    // orange on most slots but green on slots 0 and 3, the two parts enabled for migration.
    usage.m_user_pins = 90;
    usage.m_diff_input_pins = 2;
    usage.m_dq_pins = 16;
    usage.m_dqs_pins = 4;
    // Index 1 feeds the "MEAB/SEAB blocks" row and index 2 the "MRAM blocks" row, although the
    // table lists them the other way round. Index 0 holds M512 blocks, which are counted in the
    // MEAB/SEAB row.
    usage.m_ram_blocks[1] = 3;
    usage.m_ram_blocks[2] = 6;
    usage.m_enhanced_plls = 1;
    usage.m_fast_plls = 1;
    usage.m_dlls = 1;
    usage.m_lvds_rx = 8;
    usage.m_jtag_blocks = 1;
    return usage;
}

std::string repeat(const std::string &word, int times)
{
    std::string text;
    for (int k = 0; k < times; ++k)
        text += word;
    return text;
}

// Colours as letters: d plain, g o r text colours, G O R cell colours,
// . none (the header row).
std::string colors_of_row(const RDB_TABLE_OBJECT &table, int row)
{
    return drg_row_colours(table, row, DRG_LETTERS_CELL_UPPER);
}

std::string color_grid(const RDB_TABLE_OBJECT &table)
{
    return drg_colour_grid_text(table, DRG_LETTERS_CELL_UPPER);
}

size_t count_text(const std::vector<std::string> &texts, const std::string &text)
{
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

// Fixture that fills the host model with a Pelder design and a set of Lantry parts, then runs the
// table phase on it. The display list is global and survives between calls, so tests that build
// several tables reset it themselves before each one.
class LantryTableTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The list outlives a test, and building it again adds to what it holds. Without this
        // reset, groups left by an earlier test could push the count past seven and make the build
        // return false.
        rpt_reset_lantry_drg_display_list();
        msg_clear_debug_records();
    }
    // Leaves no display list behind for other tests that run in the same process.
    void TearDown() override { rpt_reset_lantry_drg_display_list(); }

    // The Pelder design part (device 27, "F780", 780 pins) migrating to the
    // path parts, with migration enabled for the migratable ones; the DSP
    // reference parts offer 10, 20, 30 and 40 DSP blocks.
    void build(const std::vector<LANTRY_PART> &parts, const std::vector<DEV_PART_ENUM> &path,
               const std::vector<DEV_PART_ENUM> &migratable, bool migration_info = true)
    {
        // Sets up the database in steps: families and enum texts, then the design part, the DSP
        // references and the Lantry parts, and last the current device with its migration
        // information. The path argument is what the design can reach at all, while migratable
        // marks which of those parts are enabled; the package row tells the two apart.
        m_design.family(PELDER, "Pelder", true);
        m_design.family(LANTRY, "Lantry", true);
        m_design.base_family(PELDER);
        // These texts become the column heading and the package cells: package 1 with 780 pins is
        // shown as "F780 - 780".
        m_design.enum_text("device", DESIGN_DEVICE, "PD3E");
        m_design.enum_text("package", 1, "F780");
        m_design.enum_text("package", 2, "F484");
        m_design.enum_text("package", 3, "F1020");
        HOST_PART &fpga = m_design.part(DESIGN_PART, "PD3E780", PELDER);
        fpga.device = DESIGN_DEVICE;
        fpga.package = 1;
        fpga.pin_count = 780;
        // A part that is in this set but not among the migratable ones gives an orange package
        // cell and "Medium"; a part outside the set gives a red one.
        fpga.migration_targets.insert(path.begin(), path.end());
        // The DSP limits look these parts up by name, so the strings must match exactly. They take
        // part numbers 2 to 5, clear of the design part 1 and of the Lantry parts, which start at
        // 11.
        const char *const references[] = {"PELDER3_EXP", "PELDER4_EXP", "PELDER5_EXP",
                                          "PELDER6_EXP"};
        for (int k = 0; k < 4; ++k)
            m_design.part(2 + k, references[k], PELDER).resource_counts[7] = 10 * (k + 1);
        for (const LANTRY_PART &lantry : parts)
            add_lantry_part(lantry);
        // Adding a Lantry part leaves that part's device selected in the builder. Going back to
        // the current device here makes the migration information below, and later edits by a
        // test, land on the design's device rather than on the last Lantry part's.
        m_design.select_current_device();
        m_design.device_part(DESIGN_PART);
        // Leaves the current device without any migration information, the state in which the
        // table phase stops with an internal error.
        if (!migration_info)
            return;
        DEV_MIGRATION_INFO *migration = m_design.device().edit_migration_info();
        for (DEV_PART_ENUM part : migratable)
            migration->add_migratable_part(part);
    }

    // Creates the part and fills its device through the builder's selected device, so the
    // selection must come before the element, basic info and pad calls. The selection stays on
    // this part afterwards, which matters to a test that calls this after the build and then edits
    // the design's device.
    void add_lantry_part(const LANTRY_PART &lantry)
    {
        HOST_PART &part = m_design.part(lantry.part, lantry.name, LANTRY);
        part.device = lantry.device;
        part.package = lantry.package;
        part.pin_count = lantry.pins;
        // Device numbers start at 301, so 301 reads "LT1" and 307 reads "LT7". Two parts on the
        // same device write the same text again.
        m_design.enum_text("device", lantry.device, "LT" + std::to_string(lantry.device - 300));
        m_design.select_part_device(lantry.part);
        m_design.element(547, lantry.logic);
        m_design.element(261, lantry.m144k);
        m_design.element(260, lantry.m9k);
        // Both PLL kinds share one element. Its count is their sum, 2 + 4 = 6 by default, and the
        // table beside it splits that sum, so the two must agree.
        m_design.element(50, lantry.epll + lantry.fpll)
            .set_2d_int_data(0, {{27, lantry.epll}, {31, lantry.fpll}});
        m_design.element(394, lantry.dll);
        m_design.element(392, lantry.crc);
        m_design.element(396, lantry.asmi);
        m_design.element(393, lantry.ru);
        m_design.element(27, lantry.jtag);
        // The fixed reserve and the percentage are stored with the part's basic info, not as
        // elements, yet the resource table returns them as its last two kinds, 18 and 19.
        m_design.basic_info().set_int_data(48, lantry.reserved_constant);
        m_design.basic_info().set_int_data(49, lantry.reserved_multiplier);
        // Each capability goes to the first pads in order, so one pad counts for several kinds at
        // once. A capability count is therefore capped by the number of pads: with no pads, the
        // pin and LVDS kinds all become zero whatever their fields say.
        for (int k = 0; k < lantry.pads; ++k)
        {
            DEV_PAD &pad = m_design.pad();
            pad.set_bool_data(0, true);
            pad.set_bool_data(50, false);
            pad.set_bool_data(59, false);
            pad.set_bool_data(68, true);
            pad.set_bool_data(65, k < lantry.diff_in);
            pad.set_bool_data(66, k < lantry.diff_out);
            pad.set_bool_data(117, k < lantry.rx);
            pad.set_bool_data(118, k < lantry.tx);
            pad.set_bool_data(34, k < lantry.dq);
            pad.set_bool_data(24, k < lantry.dqs);
            // PCI support comes from an I/O standard entry on the pad instead of a flag, so the
            // pad must be given that entry to be counted.
            if (k < lantry.pci)
                pad.edit_io_standard_desc(15);
        }
    }

    // The path holds the three F780 parts of slots 0, 1 and 3. Slot 1 (part 12) is reachable but
    // not enabled, which gives the main table its orange package cell.
    void build_main() { build(seven_parts(), {11, 12, 14}, {11, 14}); }

    // The table phase on the display list and resource table of the design.
    std::unique_ptr<RDB_TABLE_OBJECT> table_for(const RPT_LANTRY_DRG_DESIGN_USAGE &usage,
                                                const DEV_BASIC_INFO *basic_info = nullptr)
    {
        // The current device is asked for its basic info unless the caller passes one. A test
        // without a current device has to pass its own, or this line would fail before the code
        // under test is reached.
        if (!basic_info)
            basic_info = DMGR_UTILITY::get_current_device()->get_basic_info();
        // The list must exist before the resource table is constructed on the next line, because
        // the constructor reads the parts of the listed slots.
        EXPECT_TRUE(build_lantry_drg_display_list());
        RPT_LANTRY_DRG_RESOURCE_TABLE resources;
        RPT_DEVICE_INFO device_info;
        device_info.init(PELDER, PELDER);
        RPT_COLLECTOR collector(&m_design.facade(), &device_info);
        GEN_STOPWATCH stopwatch(true, 7);
        // The collector hands over ownership of the new table. The pointer is null when the
        // migration path query fails, so callers check it before reading rows.
        return std::unique_ptr<RDB_TABLE_OBJECT>(
            collector.build_lantry_drg_table(usage, resources, basic_info, stopwatch));
    }

    DESIGN_BUILDER m_design;
};

// ---- display list -----------------------------------------------------------

TEST_F(LantryTableTest, DisplayListKeepsTheFirstPartOfEachDeviceAndPackageGroup)
{
    // Nine Lantry parts: 18 repeats 11's (device, package, pin count) and 19
    // repeats 16's; 20 shares 11's device and package but not its pin count.
    // The Pelder parts are no candidates.
    std::vector<LANTRY_PART> parts = seven_parts();
    parts.push_back(lantry_part(18, "LT1F780B", 301, 1, 780));
    parts.push_back(lantry_part(19, "LT6F1020B", 306, 3, 1020));
    build(parts, {}, {});
    EXPECT_TRUE(build_lantry_drg_display_list());
    // Parts 18 and 19 are missing because the earlier part of their group was taken first. The
    // slots therefore follow ascending part numbers, and the other tests rely on slot 0 being part
    // 11 and slot 6 being part 17.
    EXPECT_EQ(s_resource_guide_list, (std::vector<int32_t>{11, 12, 13, 14, 15, 16, 17}));
    const std::vector<std::string> texts = msg_get_debug_texts();
    EXPECT_EQ(count_text(texts, "Adding part LT1F780 to DRG display list"), 1u);
    EXPECT_EQ(count_text(texts, "Adding part LT7F1020 to DRG display list"), 1u);
    EXPECT_EQ(debug_lines_starting("Adding part").size(), 7u);

    // The same database again adds nothing and still holds seven.
    msg_clear_debug_records();
    // A second call goes through the same parts, but finds each group already in the list. It
    // returns true without a duplicate entry or a second "Adding part" line.
    EXPECT_TRUE(build_lantry_drg_display_list());
    EXPECT_EQ(s_resource_guide_list.size(), 7u);
    EXPECT_TRUE(debug_lines_starting("Adding part").empty());

    // Another pin count is another group: eight, no guide.
    add_lantry_part(lantry_part(20, "LT1F780C", 301, 1, 672));
    // Part 20 differs from part 11 by 672 pins against 780, which is enough for a new group. The
    // guide needs exactly its seven slots, so the call returns false even though the list was
    // filled.
    EXPECT_FALSE(build_lantry_drg_display_list());
    EXPECT_EQ(s_resource_guide_list.size(), 8u);
}

TEST_F(LantryTableTest, DisplayListOfEightGroupsIsNoGuide)
{
    std::vector<LANTRY_PART> parts = seven_parts();
    parts.push_back(lantry_part(18, "LT8F780", 308, 1, 780));
    build(parts, {}, {});
    EXPECT_FALSE(build_lantry_drg_display_list());
    // A false result does not mean an empty list: the eighth group is still recorded. A caller has
    // to go by the return value, not by whether the list has entries.
    EXPECT_EQ(s_resource_guide_list.size(), 8u);
}

TEST_F(LantryTableTest, FailedPartQueryIsNoGuideAndNoList)
{
    // A database without the Lantry family cannot answer the part filter.
    m_design.family(PELDER, "Pelder", true);
    m_design.base_family(PELDER);
    m_design.part(DESIGN_PART, "PD3E780", PELDER);
    // The result is false as with eight groups, but here the query itself fails, so nothing is
    // added and one debug line reports the failure.
    EXPECT_FALSE(build_lantry_drg_display_list());
    EXPECT_TRUE(s_resource_guide_list.empty());
    EXPECT_EQ(debug_lines_starting("Lantry part list query failed").size(), 1u);
}

TEST_F(LantryTableTest, EachCompilationStartsWithAnEmptyDisplayList)
{
    // A list left from another database (eight groups) would keep this
    // database's seven parts from being shown at all.
    std::vector<LANTRY_PART> parts = seven_parts();
    parts.push_back(lantry_part(18, "LT8F780", 308, 1, 780));
    build(parts, {}, {});
    EXPECT_FALSE(build_lantry_drg_display_list());
    // Removing the part from the database does not remove it from the list. The next build still
    // counts eight entries, so the database now having seven groups does not help.
    host_model().parts.erase(18);
    EXPECT_FALSE(build_lantry_drg_display_list()) << "the earlier list is kept within a run";
    {
        // Running the fitter reports is one way to start a compilation. The list is checked after
        // the manager is gone, and the next build then finds just the seven remaining parts.
        RPT_MANAGER manager(&m_design.facade());
        manager.do_fitter_reports(false);
    }
    EXPECT_TRUE(s_resource_guide_list.empty());

    EXPECT_TRUE(build_lantry_drg_display_list());
    parts.push_back(lantry_part(18, "LT8F780", 308, 1, 780));
    add_lantry_part(parts.back());
    // The seven entries from the call above are kept and part 18 joins them, which gives the
    // second half of the test a full list to clear.
    EXPECT_FALSE(build_lantry_drg_display_list());
    {
        // The runner's single-panel run starts a compilation too.
        RPT_MANAGER manager(&m_design.facade());
        manager.prepare_panel_collection(false);
    }
    EXPECT_TRUE(s_resource_guide_list.empty());
}

TEST_F(LantryTableTest, SlotAccessAndReferenceLimits)
{
    build_main();
    ASSERT_TRUE(build_lantry_drg_display_list());
    EXPECT_EQ(get_lantry_drg_part(0), 11);
    EXPECT_EQ(get_lantry_drg_part(6), 17);
    EXPECT_EQ(get_lantry_drg_package(2), "F484 - 484");
    EXPECT_EQ(get_lantry_drg_package(5), "F1020 - 1020");
    // These are the first values outside the valid slots 0 to 6 on either side. Both must stop
    // with an internal error instead of reading past the list.
    for (int slot : {-1, 7})
    {
        EXPECT_EQ(internal_error_text([&] { get_lantry_drg_part(slot); }), "Unexpected device");
        EXPECT_EQ(internal_error_text([&] { get_lantry_drg_package(slot); }), "Unexpected device");
        EXPECT_EQ(internal_error_text([&] { get_lantry_drg_dsp_red_limit(slot); }),
                  "Unexpected device");
    }

    // Green and red reference limits of every slot.
    const int green[] = {10, 10, 20, 20, 30, 40, 40};
    const int red[] = {20, 20, 30, 30, 40, 40, 40};
    // A slot's limits are the DSP counts of two reference parts: slot 0 is green up to 10 and red
    // above 20. On slots 5 and 6 both limits are 40, so there is no orange range between them.
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        EXPECT_EQ(get_lantry_drg_dsp_green_limit(slot), green[slot]) << slot;
        EXPECT_EQ(get_lantry_drg_dsp_red_limit(slot), red[slot]) << slot;
    }
    // The 20-block reference is read four times: as the red limit of slots 0 and 1 and as the
    // green limit of slots 2 and 3. Each lookup writes its own debug line.
    EXPECT_EQ(count_text(msg_get_debug_texts(), "# DSP blocks in part PELDER4_EXP = 20"), 4u);
}

TEST_F(LantryTableTest, MissingReferencePartStops)
{
    build_main();
    ASSERT_TRUE(build_lantry_drg_display_list());
    // Part 5 was "PELDER6_EXP", so the new name makes that reference unknown. Slot 4 still gets
    // its green limit of 30 from "PELDER5_EXP", and the stop comes when its red limit needs the
    // missing name.
    m_design.part(5, "PELDER6_OTHER", PELDER);
    EXPECT_EQ(get_lantry_drg_dsp_green_limit(4), 30);
    EXPECT_EQ(internal_error_text([] { get_lantry_drg_dsp_red_limit(4); }),
              "::dstr_exists_dev_part_enum_by_string(fpga_part_str.c_str())");
}

// ---- resource table -----------------------------------------------------------

TEST_F(LantryTableTest, ResourceTableReadsEveryKindOfEverySlot)
{
    std::vector<LANTRY_PART> parts = seven_parts();
    parts[6].logic = 999;
    build(parts, {}, {});
    ASSERT_TRUE(build_lantry_drg_display_list());
    // Constructing the table opens a device-manager account. Its number is compared with the one
    // before, since by the time the constructor returns there is no open account left to look at.
    const DMGR_ACCOUNT before = host_model().device_accounts.last_opened;
    RPT_LANTRY_DRG_RESOURCE_TABLE table;
    // An account, closed again once the numbers are read.
    EXPECT_NE(host_model().device_accounts.last_opened, before);
    EXPECT_TRUE(host_model().device_accounts.open.empty());

    // Slot 3: 5 M-RAM; slot 5: no DLL and 4 LVDS receivers.
    const int slot3[] = {25000, 100, 20, 20, 10, 16, 4, 5, 10, 2, 4, 2, 8, 8, 1, 1, 1, 1, 500, 10};
    // The position in these arrays is the resource kind, in table order: logic, pins, the special
    // pins, memory, PLLs, DLLs, LVDS, configuration blocks, then the two reserve values. A new
    // kind in the middle would shift each entry after it.
    const int slot5[] = {25000, 100, 20, 20, 10, 16, 4, 10, 10, 2, 4, 0, 4, 8, 1, 1, 1, 1, 500, 10};
    for (int kind = 0; kind < LANTRY_DRG_RESOURCE_COUNT; ++kind)
    {
        EXPECT_EQ(table.m_available[kind][3], slot3[kind]) << kind;
        EXPECT_EQ(table.m_available[kind][5], slot5[kind]) << kind;
    }

    // Thresholds (green, orange) by kind on slot 3 (25000 logic, 5 M-RAM).
    const int green[] = {18000, 87, 101, 101, 101, 101, 101, 6, 9, 3, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0};
    // Kinds with an orange value of 0 have no orange range. Kind 9 offers 2, so its green
    // threshold is 3: a count of 2 is green and 3 is red. Kinds 12 to 19 get no thresholds and
    // stay at zero.
    const int orange[] = {25000, 100, 0, 0, 0, 0, 0, 5, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int kind = 0; kind < LANTRY_DRG_RESOURCE_COUNT; ++kind)
    {
        EXPECT_EQ(table.m_green_threshold[kind][3], green[kind]) << kind;
        EXPECT_EQ(table.m_orange_threshold[kind][3], orange[kind]) << kind;
    }
    // 999 logic: every estimate is at least orange.
    EXPECT_EQ(table.m_green_threshold[0][6], 0);
    EXPECT_EQ(table.m_orange_threshold[0][6], 999);
}

TEST_F(LantryTableTest, ThresholdsOfEachKindFromTheAvailableCount)
{
    build_main();
    ASSERT_TRUE(build_lantry_drg_display_list());
    RPT_LANTRY_DRG_RESOURCE_TABLE table;
    struct CASE
    {
        int kind;
        int available;
        int green;
        int orange;
    };
    // Logic thresholds come out in whole thousands, so 1999 gives 1000 and 999 gives 0. Kinds 1
    // and 6 are compared as percentages and ignore the available count. Kinds 7, 9 and 11 use one
    // more than the available count, so everything that fits is green.
    const CASE cases[] = {
        {0, 25000, 18000, 25000}, {0, 999, 0, 999}, {0, 1999, 1000, 1999}, {8, 10, 9, 10},
        {7, 10, 11, 10},          {9, 0, 1, 0},     {11, 4, 5, 0},         {1, 0, 87, 100},
        {6, 0, 101, 0},
    };
    for (const CASE &c : cases)
    {
        table.set_color_thresholds(c.kind, 0, c.available);
        EXPECT_EQ(table.m_green_threshold[c.kind][0], c.green) << c.kind << " " << c.available;
        EXPECT_EQ(table.m_orange_threshold[c.kind][0], c.orange) << c.kind << " " << c.available;
    }
    // Kinds 12 to 19 and others keep what they have.
    table.m_green_threshold[12][0] = 7;
    // The 7 written above is a marker: it survives only if the call leaves kind 12 alone. Kind 25
    // lies beyond the twenty kinds and must be ignored too.
    table.set_color_thresholds(12, 0, 50);
    table.set_color_thresholds(19, 0, 50);
    table.set_color_thresholds(25, 0, 50);
    EXPECT_EQ(table.m_green_threshold[12][0], 7);
    EXPECT_EQ(table.m_orange_threshold[19][0], 0);
}

TEST_F(LantryTableTest, DisplayPartWithoutDeviceStopsAndClosesTheAccount)
{
    build_main();
    ASSERT_TRUE(build_lantry_drg_display_list());
    // Part 14 is slot 3 of the list, so the list is still valid but one of its parts can no longer
    // supply a device.
    host_model().part_devices.erase(14);
    const DMGR_ACCOUNT before = host_model().device_accounts.last_opened;
    // The constructor is left by an internal error, so no table object comes to exist. The account
    // must nevertheless be closed on the way out, which the checks below confirm.
    EXPECT_EQ(internal_error_text([] { RPT_LANTRY_DRG_RESOURCE_TABLE table; }), "device!=0");
    // An account was opened for the parts and is closed again.
    EXPECT_NE(host_model().device_accounts.last_opened, before);
    EXPECT_TRUE(host_model().device_accounts.open.empty());
}

// ---- colour rule and part tests ------------------------------------------------

TEST(LantryResourceColor, ComparesCountsOrPercentagesWithTheThresholds)
{
    struct CASE
    {
        int kind, used, available, green, orange;
        RPT_DRG_COLOR expected;
    };
    // A value below the green threshold is green, from there up to and including the orange
    // threshold it is orange, and above that red. Kinds 1 to 6 compare the percentage rounded up:
    // 1 of 3 is 34, which reaches a threshold of 34. With nothing available, any use is red and no
    // use is green.
    const CASE cases[] = {
        {1, 87, 100, 87, 100, DRG_COLOR_ORANGE}, {1, 86, 100, 87, 100, DRG_COLOR_GREEN},
        {1, 101, 100, 87, 100, DRG_COLOR_RED},   {1, 1, 3, 34, 100, DRG_COLOR_ORANGE}, // 34%
        {2, 1, 0, 101, 0, DRG_COLOR_RED},        {2, 0, 0, 101, 0, DRG_COLOR_GREEN},
        {6, 4, 4, 101, 0, DRG_COLOR_GREEN},      {6, 5, 4, 101, 0, DRG_COLOR_RED},
        {7, 10, 10, 11, 10, DRG_COLOR_GREEN},    {7, 11, 10, 11, 10, DRG_COLOR_RED},
        {8, 9, 10, 9, 10, DRG_COLOR_ORANGE},     {8, 8, 10, 9, 10, DRG_COLOR_GREEN},
        {0, 0, 999, 0, 999, DRG_COLOR_ORANGE},   {0, 1000, 999, 0, 999, DRG_COLOR_RED},
        {10, 5, 4, 5, 0, DRG_COLOR_RED},         {11, 4, 4, 5, 0, DRG_COLOR_GREEN},
    };
    for (const CASE &c : cases)
        EXPECT_EQ(get_drg_resource_color(c.kind, c.used, c.available, c.green, c.orange),
                  c.expected)
            << c.kind << " " << c.used << "/" << c.available;
    // This function has no rule for kinds 12 and up. The LVDS receiver row (kind 12) and the JTAG
    // row (kind 17) do get colours in the table, so those are decided elsewhere.
    for (int kind : {-1, 12, 17, 19})
        EXPECT_EQ(internal_error_text([&] { get_drg_resource_color(kind, 1, 1, 0, 0); }),
                  "Unexpected Resource");
}

TEST_F(LantryTableTest, PartEquivalence)
{
    build_main();
    // The twin agrees with part 11 in device, package and pin count and differs in speed and
    // temperature grade, so the result depends on the two flags alone.
    HOST_PART &twin = m_design.part(20, "LT1F780X", LANTRY);
    twin.device = 301;
    twin.package = 1;
    twin.pin_count = 780;
    twin.speed_grade = 3;
    twin.temperature_grade = 2;
    EXPECT_TRUE(drg_parts_are_equivalent(11, 11, true, true));
    EXPECT_TRUE(drg_parts_are_equivalent(11, 20, false, false));
    // Each flag adds one grade to the comparison. Since both grades differ, either flag on its own
    // is enough to make the parts unequal.
    EXPECT_FALSE(drg_parts_are_equivalent(11, 20, true, false));
    EXPECT_FALSE(drg_parts_are_equivalent(11, 20, false, true));
    EXPECT_FALSE(drg_parts_are_equivalent(11, 12, false, false)); // another device
    // Parts 13 and 15 share package 2 and 484 pins but sit on devices 303 and 305, so a matching
    // package does not make up for another device.
    EXPECT_FALSE(drg_parts_are_equivalent(13, 15, false, false));
    // The special part values are not equivalent even to themselves, so an unset part cannot match
    // another unset part by accident.
    for (DEV_PART_ENUM none : {DEV_PART_INVALID, DEV_PART_GENERIC, DEV_PART_MAX})
    {
        EXPECT_FALSE(drg_parts_are_equivalent(none, none, false, false));
        EXPECT_FALSE(drg_parts_are_equivalent(11, none, false, false));
        EXPECT_FALSE(drg_parts_are_equivalent(none, 11, false, false));
    }
}

TEST_F(LantryTableTest, DiagonalMigrationNeedsTheStatusBitAndTheSlotsDevice)
{
    build_main();
    ASSERT_TRUE(build_lantry_drg_display_list());
    // A non-empty target list is a precondition. Breaking it stops with an internal error and does
    // not count as "not diagonal".
    EXPECT_EQ(internal_error_text([] { is_diagonal_migration(DESIGN_PART, {}); }),
              "!mig_part_list.empty()");

    EXPECT_FALSE(is_diagonal_migration(DESIGN_PART, {11})); // no status bit
    // The bit tested has the value 2: a status of 2 or 3 contains it, a status of 1 does not. The
    // entries for parts 13 and 14 have it as well, so their false results below come from the
    // device check alone.
    m_design.migration_status(DESIGN_PART, {11}, 2);
    m_design.migration_status(DESIGN_PART, {13}, 2);
    m_design.migration_status(DESIGN_PART, {14}, 2);
    m_design.migration_status(DESIGN_PART, {12, 11}, 3);
    msg_clear_debug_records();
    EXPECT_TRUE(is_diagonal_migration(DESIGN_PART, {11}));
    EXPECT_EQ(count_text(msg_get_debug_texts(), "found diagonal migration"), 1u);
    // The status is stored for the whole list of targets, so {12, 11} needs its own entry. The bit
    // may come together with others, as in 3.
    EXPECT_TRUE(is_diagonal_migration(DESIGN_PART, {12, 11}));
    EXPECT_FALSE(is_diagonal_migration(DESIGN_PART, {13})); // slot 2 has no diagonal device
    EXPECT_FALSE(is_diagonal_migration(DESIGN_PART, {14})); // slot 3's is 28
    // Overwrites the earlier status of 2. The device still matches, so the result now turns on the
    // missing bit.
    m_design.migration_status(DESIGN_PART, {11}, 1);
    EXPECT_FALSE(is_diagonal_migration(DESIGN_PART, {11}));

    // A part of device 28 migrates diagonally onto slot 3.
    m_design.part(DESIGN_PART, "PD3E780", PELDER).device = 28;
    // The status for part 14 was already set above. Changing the design part's device from 27 to
    // 28 is all it takes to turn the earlier false into true.
    EXPECT_TRUE(is_diagonal_migration(DESIGN_PART, {14}));
}

// ---- the table ----------------------------------------------------------------

TEST_F(LantryTableTest, WholeTableWithEachStatus)
{
    build_main();
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(main_usage());
    ASSERT_TRUE(table);

    // Most rows show the same text on each slot, so this repeats one text seven times. The row
    // helper then puts the label and the design column in front, nine cells in all.
    auto slots = [](const std::string &text) { return std::vector<std::string>(7, text); };
    auto row = [](const std::string &label, const std::string &design,
                  const std::vector<std::string> &cells)
    {
        std::vector<std::string> texts{label, design};
        texts.insert(texts.end(), cells.begin(), cells.end());
        return texts;
    };
    const std::vector<std::string> none = slots("None");
    const std::vector<std::string> empty = slots("");
    // Slot 0 has no red or orange package or resource cell and is "High". Slot 1's package is
    // orange, hence "Medium". Slot 3 has a green package but too few MRAM blocks, hence
    // "Resource". Slots 4 and 5 also lack DLLs, yet their red package is the constraint named.
    const std::string expected =
        expected_table(
            TITLE,
            {
                row("Resource", "Corvane II PD3E   ",
                    {"LT1  ", "LT2  ", "LT3  ", "LT4  ", "LT5  ", "LT6  ", "LT7  "}),
                row("Migration compatibility", " ",
                    {"High", "Medium", "None", "None", "None", "None", "None"}),
                row("Primary migration constraint", " ",
                    {" ", "Package", "Package", "Resource", "Package", "Package", "Package"}),
                row("Package  ", "F780 - 780  ",
                    {"F780 - 780  ", "F780 - 780  ", "F484 - 484  ", "F780 - 780  ", "F484 - 484  ",
                     "F1020 - 1020  ", "F1020 - 1020  "}),
                // 138 + 500 + 10% of 138 = 651 of 25000.
                row("Logic  ", "None", slots("3%  ")),
                row("Logic cells", "90", none),
                row("DSP elements*  ", "5  ", none),
                row("Pins", "", empty),
                row("Total pins", "90", slots("90 / 100  ")),
                row("Differential input pins", "2", slots("2 / 20  ")),
                row("Differential output pins", "0", slots("0 / 20  ")),
                row("PCI pins", "0", slots("0 / 10  ")),
                row("DQ pins", "16", slots("16 / 16  ")),
                row("DQS pins", "4", slots("4 / 4  ")),
                row("Memory", "", empty),
                row("MRAM blocks  ", "6",
                    {"6 / 10  ", "6 / 10  ", "6 / 10  ", "6 / 5  ", "6 / 10  ", "6 / 10  ",
                     "6 / 10  "}),
                row("MEAB/SEAB blocks  ", "3",
                    {"3 / 10  ", "3 / 10  ", "3 / 4  ", "3 / 10  ", "3 / 10  ", "3 / 10  ",
                     "3 / 10  "}),
                row("PLLs", "", empty),
                row("Enhanced PLLs  ", "1", slots("1 / 2  ")),
                row("Fast PLLs  ", "1", slots("1 / 4  ")),
                row("DLLs", "1",
                    {"1 / 2  ", "1 / 2  ", "1 / 2  ", "1 / 2  ", "1 / 0  ", "1 / 0  ", "1 / 2  "}),
                row("SERDES", "", empty),
                row("LVDS receivers", "8",
                    {"8 / 8  ", "8 / 8  ", "8 / 8  ", "8 / 8  ", "8 / 8  ", "8 / 4  ", "8 / 8  "}),
                row("LVDS transmitters", "0", slots("0 / 8  ")),
                row("Configuration", "", empty),
                row("CRC blocks", "0", slots("0 / 1  ")),
                row("ASMI blocks", "0", slots("0 / 1  ")),
                row("Remote update blocks", "0", slots("0 / 1  ")),
                row("JTAG blocks", "1", slots("1 / 1  ")),
            }) +
        "Footer: *" + DRG_FOOTNOTE_DSP_ESTIMATE + "\n\n";
    EXPECT_EQ(table_text(*table), expected);
    // Each line is one table row: label, design column, then slots 0 to 6. Row 1 is in capitals
    // because compatibility colours the cell and not the text. The headings "Pins", "Memory",
    // "PLLs", "SERDES" and "Configuration" stay plain, as do the logic cell and DSP rows.
    EXPECT_EQ(color_grid(*table), ".........\n"
                                  "ddGORRRRR\n"
                                  "ddddddddd\n"
                                  "ddgorgrrr\n"
                                  "ddggggggg\n"
                                  "ddddddddd\n"
                                  "ddddddddd\n"
                                  "ddddddddd\n"
                                  "ddgoogooo\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddddddddd\n"
                                  "ddgggrggg\n"
                                  "ddggogggg\n"
                                  "ddddddddd\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddggggrrg\n"
                                  "ddddddddd\n"
                                  "ddgggggrg\n"
                                  "ddggggggg\n"
                                  "ddddddddd\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n"
                                  "ddggggggg\n");
    EXPECT_EQ(table->get_header(), drg_bn_legend());
    // The last slot that turned green (slot 3) gives the migration target.
    EXPECT_EQ(
        count_text(host_model().utility_calls, "cut_rpt_generate_lantry_warning PD3E780 LT4F780"),
        1u);
    // Slot 0 turned green as well, but the target is replaced by later green slots, so there is a
    // single warning and it names slot 3's part.
    EXPECT_EQ(count_text(msg_get_debug_texts(),
                         "Warning: compile the Lantry companion revision for part LT4F780 to "
                         "confirm the migration from part PD3E780"),
              1u);
    EXPECT_EQ(debug_lines_starting("lantry_drg_elapsed_time= ").size(), 1u);
    // The dump lines start with "lantry_dsg" and the timing line with "lantry_drg". Without the
    // configuration value, the timing line is written and the dump is not.
    EXPECT_TRUE(debug_lines_starting("lantry_dsg").empty());
}

TEST_F(LantryTableTest, NoMigrationPathMakesEveryPackageRed)
{
    build(seven_parts(), {}, {});
    RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage();
    // Without DSP elements there is no DSP estimate footnote, so the single star in this table
    // belongs to the missing migration path.
    usage.m_dsp_elements_used = 0;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    ASSERT_TRUE(table);
    EXPECT_EQ(row_line(row_texts(*table, 1)),
              row_line({"Migration compatibility", " ", "None", "None", "None", "None", "None",
                        "None", "None"}));
    EXPECT_EQ(row_line(row_texts(*table, 2)),
              row_line({"Primary migration constraint", " ", "Package", "Package", "Package",
                        "Package", "Package", "Package", "Package"}));
    EXPECT_EQ(row_texts(*table, 3)[0], "Package*  ");
    // Slots 0, 1 and 3 have the design's own package and pin count and are red all the same. The
    // migration path decides this row, not equal package texts.
    EXPECT_EQ(colors_of_row(*table, 3), "ddrrrrrrr");
    // Nothing else gives a footnote here; no target, no warning.
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_NO_MIGRATION + "\n");
    EXPECT_TRUE(host_model().utility_calls.empty());
}

TEST_F(LantryTableTest, FailedMigrationPathQueryIsNoTable)
{
    build_main();
    // The design's part is one the part database does not hold.
    m_design.basic_info().set_part_enum(99);
    // An unknown design part is an ordinary failure: the result is a null table and one debug
    // line, not an internal error. The display list has been built successfully by then.
    EXPECT_FALSE(table_for(main_usage()));
    EXPECT_EQ(debug_lines_starting("Migration path query failed for part").size(), 1u);
}

TEST_F(LantryTableTest, MissingCurrentDeviceOrMigrationInformationStops)
{
    build(seven_parts(), {11}, {}, false);
    // The display list and the resource table are fine here. The stop comes because the current
    // device holds no migration information to ask whether part 11 is enabled.
    EXPECT_EQ(internal_error_text([&] { table_for(main_usage()); }), "migr_info!=0");

    // With no current device there is none to supply basic info, so the test brings its own. It
    // names the real design part, which keeps the missing device as the thing under test.
    DEV_BASIC_INFO basic_info;
    basic_info.set_part_enum(DESIGN_PART);
    m_design.no_current_device();
    rpt_reset_lantry_drg_display_list();
    EXPECT_EQ(internal_error_text([&] { table_for(main_usage(), &basic_info); }), "device!=0");
}

TEST_F(LantryTableTest, LogicEstimateWithReservedLogic)
{
    struct CASE
    {
        int total;
        const char *final_reserved;
        const char *cell;
        const char *colors;
    };
    // 25000 available, 500 reserved plus 10%: 1600 green; 24800 + 200 (what
    // is left) orange; 26000 + 3100 red.
    const CASE cases[] = {
        {1000, "Final bnle_logic_count_reserved is 600", "7%  ", "ddggggggg"},
        {24800, "Final bnle_logic_count_reserved is 200", "100%  ", "ddooooooo"},
        {26000, "Final bnle_logic_count_reserved is 3100", "117%  ", "ddrrrrrrr"},
    };
    build(seven_parts(), {11, 12, 14}, {11, 14});
    for (const CASE &c : cases)
    {
        // The checks below count debug lines per table, so records from the previous case must go
        // first.
        msg_clear_debug_records();
        rpt_reset_lantry_drg_display_list();
        RPT_LANTRY_DRG_DESIGN_USAGE usage;
        usage.m_total_bnles = c.total;
        std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
        ASSERT_TRUE(table);
        EXPECT_EQ(row_texts(*table, 4),
                  (std::vector<std::string>{"Logic  ", "None", c.cell, c.cell, c.cell, c.cell,
                                            c.cell, c.cell, c.cell}))
            << c.total;
        EXPECT_EQ(colors_of_row(*table, 4), c.colors) << c.total;
        const std::vector<std::string> texts = msg_get_debug_texts();
        // The estimate is made once per slot, so each line appears seven times although the parts
        // offer the same logic.
        EXPECT_EQ(count_text(texts, c.final_reserved), 7u) << c.total;
        EXPECT_EQ(count_text(texts, "bnle_logic_count_user is " + std::to_string(c.total)), 7u);
        EXPECT_EQ(count_text(texts, "reservation multiplier is 10"), 7u);
    }
}

TEST_F(LantryTableTest, DspLimitsOfEachSlot)
{
    build(seven_parts(), {11, 12, 14}, {11, 14});
    // Limits (green, red): 10/20 on slots 0 and 1, 20/30 on 2 and 3, 30/40
    // on 4, 40/40 on 5 and 6.
    const std::pair<int, const char *> cases[] = {
        {10, "ddggggggg"}, {15, "ddooggggg"}, {25, "ddrrooggg"}, {41, "ddrrrrrrr"}};
    for (const auto &c : cases)
    {
        rpt_reset_lantry_drg_display_list();
        RPT_LANTRY_DRG_DESIGN_USAGE usage;
        usage.m_dsp_elements_used = c.first;
        std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
        ASSERT_TRUE(table);
        // DSP use has no colour in its own row. It shows in the logic row, where the otherwise
        // empty usage leaves the logic estimate green.
        EXPECT_EQ(colors_of_row(*table, 4), c.second) << c.first;
    }
}

TEST_F(LantryTableTest, DiagonalMigrationMakesLogicOrangeWithPackageConstraint)
{
    // Only slot 0 is migratable, so its part is the target; the design's
    // device (27) is slot 0's diagonal device.
    build(seven_parts(), {11, 12}, {11});
    m_design.migration_status(DESIGN_PART, {11}, 2);
    RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage();
    usage.m_dsp_elements_used = 0;
    usage.m_ram_blocks[2] = 0;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    ASSERT_TRUE(table);
    // Slot 1 has the same diagonal device but stays green, because its part is not the migration
    // target. The logic estimate itself is still the small one, so the orange on slot 0 comes from
    // the diagonal check.
    EXPECT_EQ(colors_of_row(*table, 4), "ddogggggg");
    // The orange logic cell lowers slot 0 from "High" to "Medium", and the constraint is given as
    // the package even though the package cell is not the cause.
    EXPECT_EQ(row_texts(*table, 1)[2], "Medium");
    EXPECT_EQ(row_texts(*table, 2)[2], "Package");
    const std::vector<std::string> texts = msg_get_debug_texts();
    const std::vector<std::string> diagonal_lines = {
        "found diagonal migration", "Diagonal migration check: fpga = PD3E780, bnii = LT1F780",
        "Diagonal migration path, warning level orange",
        "Diagonal migration path, mig constraint is PACKAGE"};
    // The search finds the first of the four lines, and the comparison then requires the other
    // three right behind it, so their order and adjacency are checked as well as their texts.
    auto first = std::find(texts.begin(), texts.end(), diagonal_lines[0]);
    ASSERT_NE(first, texts.end());
    EXPECT_EQ(std::vector<std::string>(first, first + 4), diagonal_lines);
    EXPECT_EQ(
        count_text(host_model().utility_calls, "cut_rpt_generate_lantry_warning PD3E780 LT1F780"),
        1u);
}

TEST_F(LantryTableTest, DynamicDspIsUnsupportedEverywhere)
{
    build_main();
    RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage();
    // One flag for the whole design is enough to make the logic row red on all slots, whatever the
    // counts say, which is why the DSP count can be zero here.
    usage.m_dynamic_dsp_found = true;
    usage.m_dsp_elements_used = 0;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    ASSERT_TRUE(table);
    EXPECT_EQ(colors_of_row(*table, 4), "ddrrrrrrr");
    EXPECT_EQ(row_texts(*table, 4)[0], "Logic*  ");
    EXPECT_EQ(row_line(row_texts(*table, 1)),
              row_line({"Migration compatibility", " ", "None", "None", "None", "None", "None",
                        "None", "None"}));
    // An unsupported feature takes precedence over the package: slots 2, 4, 5 and 6 have a red
    // package too, yet the constraint names the feature.
    EXPECT_EQ(row_line(row_texts(*table, 2)),
              row_line({"Primary migration constraint", " ", "Unsupported feature",
                        "Unsupported feature", "Unsupported feature", "Unsupported feature",
                        "Unsupported feature", "Unsupported feature", "Unsupported feature"}));
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_DYNAMIC_DSP + "\n");
}

TEST_F(LantryTableTest, MemoryFootnotesFollowAnEarlierOne)
{
    build_main();
    RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage(); // the DSP footnote comes first
    // One M512 block and one initialised block of index 1 both concern the MEAB/SEAB row. The M512
    // block is added to the 3 already there, so the design column shows 4.
    usage.m_ram_blocks[0] = 1;
    usage.m_init_ram_blocks[1] = 1;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    ASSERT_TRUE(table);
    EXPECT_EQ(row_texts(*table, 15)[0], "MRAM blocks  ");
    // Stars are handed out in the order the footnotes arise: one for the DSP estimate, two for
    // M512, three for initialised memory. A row with two footnotes lists both marks, separated by
    // a comma.
    EXPECT_EQ(row_texts(*table, 16)[0], "MEAB/SEAB blocks**,***  ");
    EXPECT_EQ(row_texts(*table, 16)[1], "4");
    EXPECT_EQ(colors_of_row(*table, 16), "ddrrrrrrr");
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_DSP_ESTIMATE + "\n" + "**" +
                                       DRG_FOOTNOTE_M512 + "\n" + "***" + DRG_FOOTNOTE_INIT_RAM +
                                       "\n");
    EXPECT_EQ(row_line(row_texts(*table, 2)),
              row_line({"Primary migration constraint", " ", "Unsupported feature",
                        "Unsupported feature", "Unsupported feature", "Unsupported feature",
                        "Unsupported feature", "Unsupported feature", "Unsupported feature"}));
}

TEST_F(LantryTableTest, MemoryRowsWithoutInitialisedBlocks)
{
    build_main();
    RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage();
    usage.m_dsp_elements_used = 0;
    usage.m_ram_blocks[0] = 2; // M512 blocks: at least orange
    usage.m_ram_blocks[1] = 0;
    // The initialised block is of index 2, so it marks the MRAM row and turns it red. That row
    // comes before the MEAB/SEAB row, so its footnote gets the single star and the M512 one gets
    // two.
    usage.m_init_ram_blocks[2] = 1;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    ASSERT_TRUE(table);
    EXPECT_EQ(row_texts(*table, 15)[0], "MRAM blocks*  ");
    EXPECT_EQ(colors_of_row(*table, 15), "ddrrrrrrr");
    EXPECT_EQ(row_texts(*table, 16)[0], "MEAB/SEAB blocks**  ");
    // 2 of 10 is green, 2 of 4 (slot 2) too: the M512 blocks make both orange.
    EXPECT_EQ(colors_of_row(*table, 16), "ddooooooo");
    EXPECT_EQ(table->get_footer(),
              std::string("*") + DRG_FOOTNOTE_INIT_RAM + "\n" + "**" + DRG_FOOTNOTE_M512 + "\n");
}

TEST_F(LantryTableTest, PllFootnoteOnTheExceededKindOnly)
{
    build_main();
    RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage();
    usage.m_dsp_elements_used = 0;
    // Three enhanced PLLs exceed the 2 offered, so the row is red on all slots. The footnote goes
    // with the case where both kinds together still fit: 3 + 1 = 4 of 2 + 4 = 6. The fast PLL row,
    // 1 of 4, stays green and unmarked.
    usage.m_enhanced_plls = 3; // 2 offered, but 3 + 1 fit in 2 + 4
    usage.m_fast_plls = 1;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    ASSERT_TRUE(table);
    EXPECT_EQ(row_texts(*table, 18)[0], "Enhanced PLLs*  ");
    EXPECT_EQ(colors_of_row(*table, 18), "ddrrrrrrr");
    EXPECT_EQ(row_texts(*table, 19)[0], "Fast PLLs  ");
    EXPECT_EQ(colors_of_row(*table, 19), "ddggggggg");
    EXPECT_EQ(table->get_footer(), std::string("*") + DRG_FOOTNOTE_PLL_BN + "\n");
}

TEST_F(LantryTableTest, ConfigurationBlocksAndLvdsChannels)
{
    build_main();
    struct CASE
    {
        int crc, asmi, ru, jtag, tx;
        const char *colors; // rows 23 and 25 to 28, one after the other
    };
    // JTAG blocks and LVDS transmitters are green up to the offered 1 and 8 and red one above. The
    // other three kinds are stricter: one CRC, ASMI or remote update block is red even though each
    // part offers one.
    const CASE cases[] = {
        {0, 0, 0, 1, 8, "ddggggggg ddggggggg ddggggggg ddggggggg ddggggggg"},
        {1, 1, 1, 2, 9, "ddrrrrrrr ddrrrrrrr ddrrrrrrr ddrrrrrrr ddrrrrrrr"},
    };
    for (const CASE &c : cases)
    {
        rpt_reset_lantry_drg_display_list();
        RPT_LANTRY_DRG_DESIGN_USAGE usage = main_usage();
        usage.m_crc_blocks = c.crc;
        usage.m_asmi_blocks = c.asmi;
        usage.m_remote_update_blocks = c.ru;
        usage.m_jtag_blocks = c.jtag;
        usage.m_lvds_tx = c.tx;
        std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
        ASSERT_TRUE(table);
        // Row 24 is the plain "Configuration" heading and is left out. The five rows are joined
        // into one string so that a mismatch shows them together.
        const std::string colors = colors_of_row(*table, 23) + " " + colors_of_row(*table, 25) +
                                   " " + colors_of_row(*table, 26) + " " +
                                   colors_of_row(*table, 27) + " " + colors_of_row(*table, 28);
        EXPECT_EQ(colors, c.colors) << c.jtag;
    }
}

TEST_F(LantryTableTest, PartWithoutCapacityIsRedWithoutStopping)
{
    // Slot 6's part offers no logic and no pins at all: any use is above
    // every threshold, and its logic percentage has no number.
    std::vector<LANTRY_PART> parts = seven_parts();
    // With logic at 0 the percentage would divide by zero, so the cell shows "--" and the colour
    // still has to come out red.
    parts[6].logic = 0;
    parts[6].pads = 0;
    build(parts, {11, 12, 14}, {11, 14});
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(main_usage());
    ASSERT_TRUE(table);
    EXPECT_EQ(row_texts(*table, 4)[8], "--  ");
    EXPECT_EQ(colors_of_row(*table, 4), "ddggggggr");
    EXPECT_EQ(row_texts(*table, 8)[8], "90 / 0  ");
    EXPECT_EQ(row_texts(*table, 9)[8], "2 / 0  ");
    EXPECT_EQ(colors_of_row(*table, 9), "ddggggggr");
    EXPECT_EQ(colors_of_row(*table, 10), "ddggggggg"); // nothing used of nothing
}

TEST_F(LantryTableTest, DumpLines)
{
    build_main();
    cfg_set_value("rpt_lantry_dsg_dump", "on");
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(main_usage());
    // Turned off before the assertion, because a failing assertion leaves the test at once and the
    // dump would then stay on for later tests.
    cfg_unset_value("rpt_lantry_dsg_dump");
    ASSERT_TRUE(table);
    // The dump separates its columns with spaces, so spaces inside a value become underscores: the
    // cell "90 / 100" is written as "90_/_100".
    auto per_slot = [](const std::string &word) { return repeat(word + " ", 7); };
    const std::string d = "lantry_dsg_dump: ";
    const std::string c = "lantry_dsg_c_dump: ";
    // Groups of four lines: value names, values, colour names, colours. The first group has no
    // colours, so its colour lines hold just the prefix. These percentages are cut off, not
    // rounded up as in the table: 120 of 138 is 86.9 and shows as 86, 20 of 138 is 14.4 and shows
    // as 14.
    const std::vector<std::string> expected = {
        // 120, 100, 20, 0 and 18 of 138 BNLEs, in percent.
        d + "num_bnles_logic_pct num_bnles_comb_pct num_bnles_ff_pct num_bnles_dsp_pct "
            "num_bnles_buffers_pct ",
        d + "86 72 14 0 13 ",
        c,
        c,
        d + per_slot("logic_usage") + "half_ales dsp ",
        d + per_slot("3%") + "90 5 ",
        c + per_slot("logic_usage_c"),
        c + per_slot("g"),
        d + per_slot("pins_total"),
        d + per_slot("90_/_100"),
        c + per_slot("pins_total_c"),
        c + "g o o g o o o ",
        d + per_slot("pins_i_lvds") + per_slot("pins_o_lvds"),
        d + per_slot("2_/_20") + per_slot("0_/_20"),
        c + per_slot("pins_i_lvds_c") + per_slot("pins_o_lvds_c"),
        c + repeat("g ", 14),
        d + per_slot("pins_pci") + per_slot("pins_dq") + per_slot("pins_dqs"),
        d + per_slot("0_/_10") + per_slot("16_/_16") + per_slot("4_/_4"),
        c + per_slot("pins_pci_c") + per_slot("pins_dq_c") + per_slot("pins_dqs_c"),
        c + repeat("g ", 21),
        d + per_slot("mram") + per_slot("meab"),
        d + "6_/_10 6_/_10 6_/_10 6_/_5 6_/_10 6_/_10 6_/_10 " +
            "3_/_10 3_/_10 3_/_4 3_/_10 3_/_10 3_/_10 3_/_10 ",
        c + per_slot("mram_c") + per_slot("meab_c"),
        c + "g g g r g g g g g o g g g g ",
        d + per_slot("epll") + per_slot("fpll"),
        d + per_slot("1_/_2") + per_slot("1_/_4"),
        c + per_slot("epll_c") + per_slot("fpll_c"),
        c + repeat("g ", 14),
        d + per_slot("dll") + per_slot("rx") + per_slot("tx"),
        d + "1_/_2 1_/_2 1_/_2 1_/_2 1_/_0 1_/_0 1_/_2 " +
            "8_/_8 8_/_8 8_/_8 8_/_8 8_/_8 8_/_4 8_/_8 " + per_slot("0_/_8"),
        c + per_slot("dll_c") + per_slot("rx_c") + per_slot("tx_c"),
        c + "g g g g r r g " + "g g g g g r g " + repeat("g ", 7),
        d + per_slot("crc") + per_slot("asmi") + per_slot("ru") + per_slot("jtag"),
        d + repeat("0_/_1 ", 21) + per_slot("1_/_1"),
        c + per_slot("crc_c") + per_slot("asmi_c") + per_slot("ru_c") + per_slot("jtag_c"),
        c + repeat("g ", 28),
        d + per_slot("migr_comp"),
        d + "High Medium None None None None None ",
        c + per_slot("migr_comp_c"),
        c + "g o r r r r r ",
    };
    // The first ten characters cover both dump prefixes and leave out the other debug lines, such
    // as the elapsed time. The order is kept, since it is part of what is compared.
    std::vector<std::string> dump;
    for (const std::string &text : msg_get_debug_texts())
        if (text.compare(0, 10, "lantry_dsg") == 0)
            dump.push_back(text);
    EXPECT_EQ(dump, expected);
}

TEST_F(LantryTableTest, BnleDumpWithoutTotalShowsCounts)
{
    build_main();
    cfg_set_value("rpt_lantry_dsg_dump", "on");
    // An empty usage has a total of zero, so shares of the total cannot be formed. The dump then
    // writes the plain counts, and its column names drop the "_pct" ending.
    RPT_LANTRY_DRG_DESIGN_USAGE usage;
    std::unique_ptr<RDB_TABLE_OBJECT> table = table_for(usage);
    cfg_unset_value("rpt_lantry_dsg_dump");
    ASSERT_TRUE(table);
    const std::vector<std::string> dump = debug_lines_starting("lantry_dsg");
    // Ten groups of four lines, as many as in the full dump above, so an empty design leaves out
    // no group. The size is asserted first because the next lines index into the vector.
    ASSERT_EQ(dump.size(), 40u);
    EXPECT_EQ(dump[0], "lantry_dsg_dump: num_bnles_logic num_bnles_comb num_bnles_ff "
                       "num_bnles_dsp num_bnles_buffers ");
    EXPECT_EQ(dump[1], "lantry_dsg_dump: 0 0 0 0 0 ");
}
} // namespace
} // namespace lantry_table_test
