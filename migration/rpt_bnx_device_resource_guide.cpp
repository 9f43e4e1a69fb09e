// Panel 3's Brennic Device Resource Guide: one column per installed Brennic
// part on the design part's migration path, one row per resource kind, each
// comparison cell coloured by that part's thresholds, and three summary rows
// on top (compatibility, primary constraint, package) that keep the worst
// verdict each column reached.
#include "collector/rpt_collector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "collector/rpt_table_builders.h"
#include "host/cfg.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "migration/rpt_bnx_drg_info.h"
#include "migration/rpt_drg_common.h"

namespace
{
// One row of the resource part of the guide, in table order. Section
// headings carry kind RPT_DRG_RESOURCE_SECTION; gx_only rows exist only for
// a design part of the GX family variant.
struct BNX_GUIDE_ROW
{
    // Holds the address of the label variable, not its text. The collector dereferences it only
    // when it adds the row, so this table does not depend on the label's value at its own
    // initialisation.
    const char *const *label;
    // Used three ways by add_resource_row: as the key of get_used_count and as the first index of
    // the availability and threshold tables.
    int kind;
    bool gx_only;
};

// Rows are appended in this order, so each entry belongs to the heading above it. The PMA and PCS
// labels occur twice and only their position under the transmitter or receiver heading tells them
// apart.
const BNX_GUIDE_ROW s_resource_rows[] = {
    {&RDB_PINS_SP, RPT_DRG_RESOURCE_SECTION, false},
    {&RDB_TOTAL_SP, RPT_DRG_RESOURCE_TOTAL_PINS, false},
    {&RDB_IO_HSSI, RPT_DRG_RESOURCE_IO_HSSI, true},
    {&RDB_DIFF_INPUT_SP, RPT_DRG_RESOURCE_DIFF_INPUT, false},
    {&RDB_DIFF_OUTPUT_SP, RPT_DRG_RESOURCE_DIFF_OUTPUT, false},
    {&RDB_PCI_SP, RPT_DRG_RESOURCE_PCI, false},
    {&RDB_DQ_SP, RPT_DRG_RESOURCE_DQ_PINS, false},
    {&RDB_DQS_SP, RPT_DRG_RESOURCE_DQS_PINS, false},
    {&RDB_MEMORY_SP, RPT_DRG_RESOURCE_SECTION, false},
    {&RDB_M144K_SP, RPT_DRG_RESOURCE_M144K, false},
    {&RDB_M9K_SP, RPT_DRG_RESOURCE_M9K, false},
    {&RDB_PLLS_SP, RPT_DRG_RESOURCE_SECTION, false},
    {&RDB_ENHANCED_SP, RPT_DRG_RESOURCE_ENHANCED_PLL, false},
    {&RDB_FAST_SP, RPT_DRG_RESOURCE_FAST_PLL, false},
    {&RDB_DLLS_SP, RPT_DRG_RESOURCE_DLL, false},
    {&RDB_SERDES_SP, RPT_DRG_RESOURCE_SECTION, false},
    {&RDB_RX_SP, RPT_DRG_RESOURCE_LVDS_RX, false},
    {&RDB_TX_SP, RPT_DRG_RESOURCE_LVDS_TX, false},
    {&RDB_CONFIG_SP, RPT_DRG_RESOURCE_SECTION, false},
    {&RDB_CRC_SP, RPT_DRG_RESOURCE_CRC, false},
    {&RDB_ASMI_SP, RPT_DRG_RESOURCE_ASMI, false},
    {&RDB_RU_SP, RPT_DRG_RESOURCE_RUB, false},
    {&RDB_JTAG_SP, RPT_DRG_RESOURCE_JTAG, false},
    {&RDB_Control_SP, RPT_DRG_RESOURCE_OCT, false},
    {&RDB_Clock_SP, RPT_DRG_RESOURCE_SECTION, false},
    {&RDB_Global_CLK, RPT_DRG_RESOURCE_GLOBAL_CLOCK, false},
    {&RDB_Quadrant_CLK, RPT_DRG_RESOURCE_QUADRANT_CLOCK, false},
    {&RDB_Periphery_CLK, RPT_DRG_RESOURCE_PERIPHERY_CLOCK, false},
    {&RDB_DRG_GXB_CHANNEL, RPT_DRG_RESOURCE_SECTION, true},
    {&RDB_DRG_GXB_TRANSMITTER, RPT_DRG_RESOURCE_SECTION, true},
    {&RDB_DRG_GXB_PMA, RPT_DRG_RESOURCE_TX_PMA, true},
    {&RDB_DRG_GXB_PCS, RPT_DRG_RESOURCE_TX_PCS, true},
    {&RDB_DRG_GXB_RECEIVER, RPT_DRG_RESOURCE_SECTION, true},
    {&RDB_DRG_GXB_PMA, RPT_DRG_RESOURCE_RX_PMA, true},
    {&RDB_DRG_GXB_PCS, RPT_DRG_RESOURCE_RX_PCS, true},
    {&RDB_DRG_HIP, RPT_DRG_RESOURCE_HIP, true},
    {&RDB_DRG_LC_PLL, RPT_DRG_RESOURCE_LC_PLL, true},
    {&RDB_DRG_CMU_PLL, RPT_DRG_RESOURCE_CMU_PLL, true},
};

// The number the migration-path query takes for the guide's parts.
constexpr int MIGRATION_PATH_NUMBER = 16;

// What the memory-LAB check of the logic row found for one part, kept so that the memory row can
// choose its footnote. Red means the logic cell was already red when the limit was found exceeded;
// orange means the check itself left the cell orange.
enum MEMORY_MARK_ENUM
{
    MEMORY_MARK_NONE,
    MEMORY_MARK_ORANGE,
    MEMORY_MARK_RED,
};

std::string part_text(DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_PART_DOMAIN, part);
}

// Goes through the part's device, so parts of the same device share one text; the header row adds
// a suffix to it.
std::string device_text(DEV_PART_ENUM part)
{
    DEV_PART_MANAGER part_manager;
    return dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(part));
}

int part_count(const RPT_BNX_DRG_INFO &drg)
{
    return static_cast<int>(drg.m_bn_parts.size());
}

// The colour of a percentage against one kind's thresholds of part j.
RPT_DRG_COLOR threshold_color(const RPT_BNX_DRG_INFO &drg, int kind, int part_index, int percentage)
{
    // Both limits are exclusive. With a green limit of 80 and an orange limit of 95, 79 is green,
    // 80 is orange, 94 is orange and 95 is red.
    if (percentage < drg.m_green_thresholds[kind][part_index])
        return DRG_COLOR_GREEN;
    if (percentage < drg.m_orange_thresholds[kind][part_index])
        return DRG_COLOR_ORANGE;
    return DRG_COLOR_RED;
}

// Verdicts only worsen: the column takes the colour (as a cell colour) and
// the constraint only when the colour is of a higher level. True when it did.
bool worsen_column(RPT_BNX_DRG_INFO &drg, int column, const RPT_DRG_COLOR &color, int constraint)
{
    // An equal level changes nothing, so the first constraint to bring a column to a level keeps
    // its place: a column already orange for its package still says package after an orange
    // resource row.
    if (get_drg_color_level(drg.m_column_colors[column]) >= get_drg_color_level(color))
        return false;
    // The list holds cell colours, not plain ones, because the compatibility row compares its
    // entries with the DRG_CELL constants and uses the list as its row colours.
    drg.m_column_colors[column] = drg_color_to_cell_color(color);
    drg.m_column_constraints[column] = constraint;
    return true;
}

void append_row(RPT_BNX_DRG_INFO &drg, const std::vector<std::string> &texts,
                const std::vector<RPT_DRG_COLOR> &colors)
{
    drg.m_table->add_row(make_colored_string_row(texts, colors));
}

// Package row: the design part's package, then each part's package coloured
// by whether the part is on the migration path and migration is enabled
// for it; these verdicts open the two column lists.
void add_package_row(RPT_BNX_DRG_INFO &drg, const DEV_DEVICE *device)
{
    RPT_ASSERT(device != 0);
    DEV_PART_MANAGER part_manager;
    const DEV_PART_ENUM design_part = drg.m_basic_info->get_part_enum();
    std::vector<DEV_PART_ENUM> path;
    part_manager.get_migration_path(design_part, path, true,
                                    {drg.m_device_info->get_bn_migration_target_family()},
                                    MIGRATION_PATH_NUMBER, true);

    std::vector<std::string> texts = {RDB_PACKAGE, format_drg_package(design_part) + " "};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    // The two leading entries stand for the label and design columns. They put part j at index j +
    // 2 in both lists, which the later rows and the summary rows rely on.
    drg.m_column_colors.assign(2, DRG_COLOR_DEFAULT);
    drg.m_column_constraints.assign(2, MC_NO_CONSTRAINT);

    for (DEV_PART_ENUM part : drg.m_bn_parts)
    {
        // A part off the migration path keeps this red package verdict. One on the path becomes
        // green when the device's migration information lists it, and orange when it does not.
        RPT_DRG_COLOR color = DRG_COLOR_RED;
        int constraint = MC_PACKAGE;
        if (std::find(path.begin(), path.end(), part) != path.end())
        {
            const DEV_MIGRATION_INFO *migr_info = device->get_migration_info();
            RPT_ASSERT(migr_info != 0);
            bool migratable = false;
            for (int k = 0; k < migr_info->get_number_of_migratable_parts() && !migratable; ++k)
                migratable = migr_info->get_part_enum_of(k) == part;
            color = migratable ? DRG_COLOR_GREEN : DRG_COLOR_ORANGE;
            constraint = migratable ? MC_NO_CONSTRAINT : MC_PACKAGE;
        }
        texts.push_back(format_drg_package(part) + " ");
        colors.push_back(color);
        // Both lists grow by one entry for each part, in the order of m_bn_parts. That order must
        // also match the part index of the availability and threshold tables.
        drg.m_column_colors.push_back(drg_color_to_cell_color(color));
        drg.m_column_constraints.push_back(constraint);
    }
    append_row(drg, texts, colors);
}

// The four logic rows: the estimated BNLE use against each part's logic,
// the logic cells, the DSP elements and the memory LABs, with their
// footnotes.
void add_logic_rows(RPT_BNX_DRG_INFO &drg)
{
    // This is the design's own logic count, the same for each part; the reserve and the DPA BIST
    // share are added per part in the loop below.
    const int logic_used = drg.get_used_count(RPT_DRG_RESOURCE_LOGIC);
    // estimate_bnle_count_for_mac_out adds fractional weights per DSP output block, so the sum is
    // rounded up only here. Two blocks of 0.5 and one of 0.67 make 1.67, which counts as 2
    // elements.
    const int dsp_elements = static_cast<int>(std::ceil(drg.m_normalized_dsp_elements));
    rpt_debug_message("****** Total Normalize DSP Elems Used: %d", dsp_elements);
    const int parts = part_count(drg);
    const std::vector<std::vector<int>> &available = drg.m_available;

    // Logic row.
    std::string logic_label = RDB_LOGIC;
    // Starts with the design cell and leaves out the label, which is inserted at the front after
    // the footnote step has had it. The colour list holds both leading entries from the start.
    std::vector<std::string> texts = {RDB_NONE};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    std::vector<MEMORY_MARK_ENUM> memory_marks(parts, MEMORY_MARK_NONE);
    for (int j = 0; j < parts; ++j)
    {
        const std::string name = part_text(drg.m_bn_parts[j]);
        // The quotient first, as a double: 100 with multiplier 7 reserves 8.
        const double multiplier = available[RPT_DRG_RESOURCE_RESERVED_LOGIC_MULTIPLIER][j] / 100.0;
        // The double nearest 0.07 times 100 lands just above 7, so the ceiling gives 8;
        // multiplying before dividing would give exactly 7. Reordering this arithmetic changes the
        // reserved counts and so the percentages.
        const int reserved = static_cast<int>(std::ceil(logic_used * multiplier));
        // With 1000 BNLEs used, a multiplier of 5 and 20 BNLEs for DPA BIST, the total is 1000 +
        // 50 + 20 = 1070. This total, not the bare use, is set against the part's logic.
        const int total = logic_used + reserved + available[RPT_DRG_RESOURCE_DPA_BIST_BNLE][j];
        rpt_debug_message("BNLE Logic Count Reserved for %s = %d", name.c_str(), reserved);
        rpt_debug_message(
            "BNLE Logic Count User (combs, ffs, lutram, lutreg, dsp, buffer)for %s = %d",
            name.c_str(), logic_used);
        rpt_debug_message("Total BNLE Used for %s = %d", name.c_str(), total);

        const int logic_available = available[RPT_DRG_RESOURCE_LOGIC][j];
        texts.push_back(format_drg_percentage(total, logic_available) + " ");
        rpt_debug_message("DRG estimated BNCell count for %s = %d", name.c_str(), total);

        const int percentage = compute_drg_percentage_ceiling(total, logic_available);
        RPT_DRG_COLOR color = threshold_color(drg, RPT_DRG_RESOURCE_LOGIC, j, percentage);
        if (cfg_is_on("drg_bnle_estimate_dump", false) && drg.part_is_migration_enabled(j))
            rpt_debug_message("Percentage of BNLE Used for %s = %d", name.c_str(), percentage);

        // Too many memory LABs lift a green cell to orange but leave a red one alone. The mark
        // records which case applied, before the DSP tests below can still turn the cell red, so
        // an orange mark can go with a red cell.
        if (drg.m_memory_labs > available[RPT_DRG_RESOURCE_MAX_MLAB][j])
        {
            if (color == DRG_COLOR_RED)
                memory_marks[j] = MEMORY_MARK_RED;
            else
            {
                memory_marks[j] = MEMORY_MARK_ORANGE;
                color = DRG_COLOR_ORANGE;
            }
        }
        // Exceeding the DSP limit makes the logic cell red whatever its percentage; using exactly
        // the limit does not.
        if (dsp_elements > available[RPT_DRG_RESOURCE_MAX_DSP_18_BIT][j] && color != DRG_COLOR_RED)
            color = DRG_COLOR_RED;
        // A dynamic-mode DSP block is priced at 0 BNLEs, so the percentage understates the
        // design's need. The cell is therefore red for each part, even when the percentage is low.
        if (drg.m_has_dynamic_mode_dsp)
            color = DRG_COLOR_RED;

        const int column = j + 2;
        const int constraint = drg.m_has_dynamic_mode_dsp ? MC_UNSUPPORTED_FEATURE : MC_RESOURCE;
        // worsen_column refuses when the column is already red, for instance for its package, and
        // then leaves the old constraint. The unsupported feature has to replace it, so it is
        // written directly.
        if (!worsen_column(drg, column, color, constraint) && drg.m_has_dynamic_mode_dsp)
            drg.m_column_constraints[column] = MC_UNSUPPORTED_FEATURE;
        colors.push_back(color);
    }
    if (drg.m_has_dynamic_mode_dsp)
        add_drg_footnote(drg.m_footnotes, logic_label, DRG_FOOTNOTE_DYNAMIC_DSP, "  ");
    // Brings the text list to the length of the colour list: label, design cell, then one cell per
    // part.
    texts.insert(texts.begin(), logic_label);
    append_row(drg, texts, colors);

    const std::vector<RPT_DRG_COLOR> plain_colors(parts + 2, DRG_COLOR_DEFAULT);

    // Logic-cells row.
    texts = {RDB_LOGIC_CELLS_SP, std::to_string(drg.m_logic_cells)};
    texts.resize(parts + 2, RDB_NONE);
    append_row(drg, texts, plain_colors);

    // DSP row: a part whose DSP limit the design exceeds points at the DSP
    // estimate footnote.
    const std::string dsp_marker = drg_footnote_marker(drg.m_footnotes.size() + 1);
    bool dsp_marked = false;
    texts = {RDB_DSP_ELEMS_SP, std::to_string(drg.m_dsp_mac_elements) + "  "};
    for (int j = 0; j < parts; ++j)
    {
        // The same test that turned the logic cell red. This row only points at the explanation
        // and changes no column verdict.
        const bool exceeded = dsp_elements > available[RPT_DRG_RESOURCE_MAX_DSP_18_BIT][j];
        texts.push_back(exceeded ? dsp_marker : std::string(RDB_NONE));
        dsp_marked = dsp_marked || exceeded;
    }
    // Pushed once after the loop, so that several exceeding parts share a single note.
    if (dsp_marked)
        drg.m_footnotes.push_back(dsp_marker + DRG_FOOTNOTE_DSP_ESTIMATE);
    append_row(drg, texts, plain_colors);

    // Memory row: the memory marks of the logic row point at the memory-LAB
    // footnotes; initialised LUTRAM cannot migrate at all.
    const size_t footnote_count = drg.m_footnotes.size();
    const std::string first_marker = drg_footnote_marker(footnote_count + 1);
    const std::string second_marker = drg_footnote_marker(footnote_count + 2);
    // Markers depend on which kinds of mark occur at all, hence this pass before the cells are
    // built. With one note already listed, red and orange marks together take numbers 2 and 3,
    // while orange marks alone take number 2.
    bool any_red = false;
    bool any_orange = false;
    for (MEMORY_MARK_ENUM mark : memory_marks)
    {
        any_red = any_red || mark == MEMORY_MARK_RED;
        any_orange = any_orange || mark == MEMORY_MARK_ORANGE;
    }
    std::string memory_label = RDB_MEMORY_ALUTs;
    texts = {std::to_string(drg.m_memory_labs) + "  "};
    colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (int j = 0; j < parts; ++j)
    {
        if (memory_marks[j] == MEMORY_MARK_RED)
            texts.push_back(first_marker);
        else if (memory_marks[j] == MEMORY_MARK_ORANGE)
            texts.push_back(any_red ? second_marker : first_marker);
        else
            texts.push_back(RDB_NONE);
        // Initialised LUTRAM turns the memory cell red for each part, whatever the memory-LAB
        // count is.
        if (drg.m_has_initialized_lutram)
        {
            colors.push_back(DRG_COLOR_RED);
            worsen_column(drg, j + 2, DRG_COLOR_RED, MC_UNSUPPORTED_FEATURE);
            // Written even when worsen_column returned false, so that a column already red for its
            // package or resources names the unsupported feature instead.
            drg.m_column_constraints[j + 2] = MC_UNSUPPORTED_FEATURE;
        }
        else
            colors.push_back(DRG_COLOR_DEFAULT);
    }
    // The push order has to follow the markers: the exceeded note takes the first number and the
    // estimate note the second. When one kind of mark is absent, the other's note takes the first.
    if (any_orange && any_red)
    {
        drg.m_footnotes.push_back(first_marker + DRG_FOOTNOTE_MLAB_EXCEEDED);
        drg.m_footnotes.push_back(second_marker + DRG_FOOTNOTE_MLAB_ESTIMATE);
    }
    else if (any_orange)
        drg.m_footnotes.push_back(first_marker + DRG_FOOTNOTE_MLAB_ESTIMATE);
    else if (any_red)
        drg.m_footnotes.push_back(first_marker + DRG_FOOTNOTE_MLAB_EXCEEDED);
    // This note comes after the memory-LAB notes, since their numbers were worked out from the
    // list length before any of them was added.
    if (drg.m_has_initialized_lutram)
    {
        if (any_orange || any_red)
            memory_label += ",";
        add_drg_footnote(drg.m_footnotes, memory_label, DRG_FOOTNOTE_INIT_LUTRAM, "  ");
    }
    texts.insert(texts.begin(), memory_label);
    append_row(drg, texts, colors);
}

// One resource row: the design's use beside each part's offer. Section
// headings, and kinds the design has no count of, hold the label and one
// empty green cell per part.
void add_resource_row(RPT_BNX_DRG_INFO &drg, const std::string &label, int kind)
{
    const int parts = part_count(drg);
    // A count of -1 means that the design has no count for this kind, which differs from a count
    // of 0: zero use still gets compared with each part.
    const int used = drg.get_used_count(kind);
    std::vector<std::string> texts = {label};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT};
    if (used != -1)
    {
        texts.push_back(std::to_string(used));
        colors.push_back(DRG_COLOR_DEFAULT);
    }
    // Returns before the availability and threshold tables are read and without touching the
    // column verdicts. The green here is only the fill of empty cells.
    if (used == -1 || kind == RPT_DRG_RESOURCE_SECTION)
    {
        texts.resize(texts.size() + parts);
        colors.resize(colors.size() + parts, DRG_COLOR_GREEN);
        append_row(drg, texts, colors);
        return;
    }

    // Each memory kind looks at its own count of initialised blocks, so initialised M9K blocks do
    // not turn the M144K row red, and the reverse.
    const bool initialized_ram = (kind == RPT_DRG_RESOURCE_M144K && drg.m_m144k_initialized > 0) ||
                                 (kind == RPT_DRG_RESOURCE_M9K && drg.m_m9k_initialized > 0);
    const bool pll_kind =
        kind == RPT_DRG_RESOURCE_ENHANCED_PLL || kind == RPT_DRG_RESOURCE_FAST_PLL;
    // Set when this PLL kind falls short on some part although both kinds together suffice. With 3
    // enhanced PLLs used of 2 and 1 fast PLL used of 4, the sums are 4 and 6, so the enhanced row
    // gets the note. The note does not soften the cell colour or the column verdict.
    bool pll_note = false;
    for (int j = 0; j < parts; ++j)
    {
        const int available = drg.m_available[kind][j];
        texts.push_back(std::to_string(used) + " / " + std::to_string(available) + " ");
        RPT_DRG_COLOR color;
        // Without any on offer there is no percentage to take, so the case is decided directly: 0
        // of 0 is green and 1 of 0 is red.
        if (available > 0)
            color = threshold_color(drg, kind, j, compute_drg_percentage_ceiling(used, available));
        else
            color = used > 0 ? DRG_COLOR_RED : DRG_COLOR_GREEN;

        const int column = j + 2;
        if (initialized_ram)
        {
            // Replaces the colour from the percentage, because initialised RAM rules the part out
            // however many blocks it offers.
            color = DRG_COLOR_RED;
            worsen_column(drg, column, color, MC_UNSUPPORTED_FEATURE);
            // As with initialised LUTRAM, this overwrites the constraint of a column that was
            // already red.
            drg.m_column_constraints[column] = MC_UNSUPPORTED_FEATURE;
        }
        else
        {
            // Another PLL kind may take up what this one lacks.
            if (pll_kind &&
                drg.get_used_count(RPT_DRG_RESOURCE_ENHANCED_PLL) +
                        drg.get_used_count(RPT_DRG_RESOURCE_FAST_PLL) <=
                    drg.m_available[RPT_DRG_RESOURCE_ENHANCED_PLL][j] +
                        drg.m_available[RPT_DRG_RESOURCE_FAST_PLL][j] &&
                used > available)
                pll_note = true;
            // A green cell changes nothing here, since the package row left each part column at
            // green or worse.
            worsen_column(drg, column, color, MC_RESOURCE);
        }
        colors.push_back(color);
    }
    // Only one note can apply, as a row is either a memory kind or a PLL kind. The label in
    // texts[0] is handed over before the row is appended, while it can still change.
    if (initialized_ram)
        add_drg_footnote(drg.m_footnotes, texts[0], DRG_FOOTNOTE_INIT_RAM, " ");
    else if (pll_note)
        add_drg_footnote(drg.m_footnotes, texts[0], DRG_FOOTNOTE_PLL_BN, " ");
    append_row(drg, texts, colors);
}

// Reads the final constraint of each column, so it may run only after each row that can worsen a
// column. A value outside the four known constraints is an internal error.
void add_migration_constraint_row(RPT_BNX_DRG_INFO &drg)
{
    std::vector<std::string> texts = {RDB_PRIMARY_MIGRATION_CONSTRAINT, " "};
    for (int j = 0; j < part_count(drg); ++j)
    {
        switch (drg.m_column_constraints[j + 2])
        {
        case MC_PACKAGE:
            texts.push_back("Package");
            break;
        case MC_RESOURCE:
            texts.push_back("Resource");
            break;
        case MC_UNSUPPORTED_FEATURE:
            texts.push_back("Unsupported Feature");
            break;
        case MC_NO_CONSTRAINT:
            texts.push_back(" ");
            break;
        default:
            RPT_INTERNAL_ERROR("Unexpected migration constraint reason");
        }
    }
    drg.m_table->add_row_to_top(make_colored_string_row(
        texts, std::vector<RPT_DRG_COLOR>(texts.size(), DRG_COLOR_DEFAULT)));
}

void add_migration_compatibility_row(RPT_BNX_DRG_INFO &drg)
{
    std::vector<std::string> texts = {RDB_MIGRATION_COMPATIBILITY, " "};
    for (int j = 0; j < part_count(drg); ++j)
    {
        // The verdicts were stored as cell colours, hence the DRG_CELL constants. The two leading
        // entries hold the default colour, which would raise the internal error, and the loop
        // starts past them.
        const RPT_DRG_COLOR &verdict = drg.m_column_colors[j + 2];
        if (verdict == DRG_CELL_RED)
            texts.push_back("None");
        else if (verdict == DRG_CELL_ORANGE)
            texts.push_back("Medium");
        else if (verdict == DRG_CELL_GREEN)
            texts.push_back("High");
        else
            RPT_INTERNAL_ERROR("Unexpected color");
    }
    // The verdict list serves as the row's colours as it stands; its two leading default entries
    // cover the label and the blank design cell.
    drg.m_table->add_row_to_top(make_colored_string_row(texts, drg.m_column_colors));
}

// The part suffix of the header: "L" for a name with an L, none for one
// with a W, "F" for one with an F; any other name keeps the suffix before.
void add_header_row(RPT_BNX_DRG_INFO &drg, DEV_FAMILY_ENUM base_family)
{
    // Family 0 stands for no migration target, and a header for such a design is an internal
    // error.
    if (drg.m_device_info->get_bn_migration_target_family() == 0)
        RPT_INTERNAL_ERROR("Invalid FPGA device support");
    DEV_PART_MANAGER part_manager;
    const DEV_PART_ENUM design_part = drg.m_basic_info->get_part_enum();
    std::string family_name;
    if (base_family == DEV_FAMILY_CORVANEIII)
        family_name = "Corvane III";
    else if (part_manager.get_family_variant_of(design_part) == DEV_FAMILY_VARIANT_GX)
        family_name = "Corvane IV-GX";
    else
        family_name = "Corvane IV-E";

    std::vector<std::string> texts = {RDB_RESOURCE_SP,
                                      family_name + " " + device_text(design_part) + "   "};
    // Declared outside the loop so that a name without L, W or F inherits the suffix of the part
    // before it, or none if it is the first. The tests run in that order, so a name with both L
    // and F gets L.
    std::string suffix;
    for (DEV_PART_ENUM part : drg.m_bn_parts)
    {
        const std::string name = part_text(part);
        if (name.find('L') != std::string::npos)
            suffix = "L";
        else if (name.find('W') != std::string::npos)
            suffix.clear();
        else if (name.find('F') != std::string::npos)
            suffix = "F";
        texts.push_back(device_text(part) + suffix + " ");
    }
    drg.m_table->add_row_to_top(make_string_row(texts));
}
} // namespace

// Counts the design's use once, appends the package, logic and resource rows while the column
// verdicts worsen, and then puts the summary and header rows on top. The caller owns the returned
// table, which is null when no Brennic parts are installed.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_bn_device_resource_guide()
{
    const int64_t start_time = _time64(nullptr);
    RPT_ASSERT(m_device_info->enable_display_bnx_style_drg_info_reporting());

    RPT_BNX_DRG_INFO drg(m_dev_device, m_facade, m_device_info);
    std::unique_ptr<RDB_TABLE_OBJECT> table;
    if (!drg.m_has_bn_parts)
        rpt_debug_message(
            "Brennic Device Resource Guide is not generated - Brennic devices are not installed");
    else
    {
        // Has to come before the rows, which read the counts and the DSP and LUTRAM flags that the
        // atom estimates set.
        drg.count_design_resources(m_atom_netlist, m_internal_device_family, m_dev_device);
        table.reset(create_table(RDB_BN_DEVICE_RESOURCE_GUIDE));
        // A borrowed pointer for the row functions; the unique_ptr keeps ownership until the
        // release at the end.
        drg.m_table = table.get();

        // Must be the first row function, because it resets and fills the two column lists that
        // the others index at j + 2.
        add_package_row(drg, m_dev_device);
        add_logic_rows(drg);
        // The full number of kinds marks a GX design part; for others the GX rows are skipped and
        // their kinds are never looked up.
        const bool gx = drg.get_kind_count() == RPT_DRG_RESOURCE_COUNT;
        for (const BNX_GUIDE_ROW &row : s_resource_rows)
            if (gx || !row.gx_only)
                add_resource_row(drg, *row.label, row.kind);

        // Each of these three calls inserts at the top, so they run in reverse of the reading
        // order: the finished table shows header, compatibility, constraint and then the package
        // row.
        add_migration_constraint_row(drg);
        add_migration_compatibility_row(drg);
        add_header_row(drg, m_base_device_family);

        // Built last because the rows collect the footnotes as they are added.
        table->set_footer(build_drg_footnote_footer(drg.m_footnotes));
        table->set_header(build_drg_color_legend());
    }

    rpt_drg_debug_elapsed_time(start_time);

    // Outside the branch above, so the cost table is dumped even when no guide was made.
    if (cfg_is_on("test_bnx_drg", false))
        drg.dump_dsp_cost_table();
    return table.release();
}
