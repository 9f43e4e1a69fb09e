// Panel 5: the reverse Device Resource Guide of a BNIII design. One column
// per Corvane III part the BNIII part can migrate back to; each resource
// row sets the design's use beside the part's offer and colours the part
// cell, which raises the column's compatibility level and constraint.
#include "migration/rpt_bniii_reverse_drg_usage.h"

#include <memory>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/cfg.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/gen.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "migration/rpt_reverse_drg_targets.h"

namespace
{
// Appended to most part cells and to the design cells of the package and temperature rows; logic,
// register and memory ALUT cells go without it.
constexpr const char TWO_BLANKS[] = "  ";

// What a resource row shows in the design cell and in each part cell.
enum DESIGN_CELL_ENUM
{
    DESIGN_CELL_SECTION,      // a section heading: " " and empty part cells
    DESIGN_CELL_PERCENTAGE,   // the percentage of the BNIII part's logic cells
    DESIGN_CELL_DECIMAL,      // the used count
    DESIGN_CELL_NONE_OR_USED, // RDB_NONE, or the count of blocks a BNIII design should not have
};
enum PART_CELL_ENUM
{
    // Used by the section rows, which leave the row loop before the part cell is chosen.
    PART_CELL_NONE,
    PART_CELL_PERCENTAGE,  // used of available in percent
    PART_CELL_SLASH,       // "used / available"
    PART_CELL_SLASH_BLANKS // the same followed by two blanks
};

// One line of the resource table. The member pointers let a single loop read a different count and
// capacity for each row. Section rows hold null in all three pointers, so they must be handled
// before `available` is applied to a capacity.
struct RESOURCE_ROW
{
    const char *label;
    DESIGN_CELL_ENUM design_cell;
    // The design figure of a percentage design cell.
    int32_t RPT_BNIII_REVERSE_DRG_USAGE::*design_figure;
    // The used count; null counts 0.
    int32_t RPT_BNIII_REVERSE_DRG_USAGE::*used;
    // Read from the capacity of each column's part. Null only in section rows.
    int32_t RPT_BNIII_REVERSE_DRG_CAPACITY::*available;
    PART_CELL_ENUM part_cell;
    // Both limits are percentages of the available amount and are inclusive: up to green_limit is
    // green, above it and up to orange_limit is orange, beyond that red. With both at 100 no value
    // can turn orange.
    int green_limit;
    int orange_limit;
};

typedef RPT_BNIII_REVERSE_DRG_USAGE USAGE;
typedef RPT_BNIII_REVERSE_DRG_CAPACITY CAPACITY;

// Gives "12 / 40" for 12 used of 40. Nothing is divided, so an available count of 0 prints as it
// is.
std::string slash_text(int used, int available)
{
    return gen_itoa(used, 10) + " / " + gen_itoa(available, 10);
}

// Goes through the part's device, so parts that differ only in package or temperature grade give
// the same text.
std::string device_text(const DEV_PART_MANAGER &part_manager, DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_DEVICE_DOMAIN, part_manager.get_device_of(part));
}

// The five column lists, kept in step.
struct COLUMNS
{
    // The position k in this list is the column number, and it also indexes the other lists and
    // the capacities.
    std::vector<DEV_PART_ENUM> ciii_parts_to_display;
    // Settled while the columns are chosen. The package and temperature rows show it; resource
    // rows leave it alone.
    std::vector<RPT_DRG_COLOR> dev_support_color_vec;
    // MC_NO_CONSTRAINT, MC_PACKAGE or MC_RESOURCE. A resource cell that is not green overwrites
    // whatever was there with MC_RESOURCE.
    std::vector<uint32_t> pri_migr_constr_vec;
    // Filled and consulted only while the columns are chosen; no row reads it.
    std::vector<bool> pkg_migration_legal_and_enabled_vec;
    // 0 is shown as high, 1 as medium and 2 as none. Resource rows can raise a level but never
    // lower it, so the worst cell decides.
    std::vector<uint32_t> migr_level_vec;
};

// The Corvane III parts of the BNIII part's migration path, one column per
// device, package and temperature grade. False (no columns) when the part
// list cannot be read: that is no verdict on the migration.
bool choose_columns(const DEV_DEVICE &device, DEV_PART_ENUM bniii_part, bool dump, COLUMNS &columns)
{
    const DEV_PART_MANAGER part_manager;
    rpt_debug_message("Begin determining migratable Corvane III devices");
    std::vector<DEV_PART_ENUM> path;
    // Returns before any list is touched. An empty path that was read successfully is different:
    // it gives true with no columns, and the table then has only its label and design cells.
    if (!get_reverse_drg_migration_path(bniii_part, DEV_FAMILY_CORVANEIII, path))
        return false;
    rpt_debug_message("Number of possible Corvane III migratable parts from BNIII part = %d",
                      static_cast<int>(path.size()));
    const DEV_MIGRATION_INFO *migr_info = device.get_migration_info();
    // Every pass of the loop dereferences this pointer to ask whether the part is enabled.
    RPT_ASSERT(migr_info != 0);

    for (DEV_PART_ENUM part : path)
    {
        const std::string part_name = dstr_get_user_string(DSTR_PART_DOMAIN, part);
        // A part the user has not enabled can still get a column. The flag is handed to the
        // helpers along with the part, and here it only selects the debug message.
        const bool enabled = reverse_drg_part_is_enabled(*migr_info, part);
        if (dump)
        {
            rpt_debug_message("Part name: %s", part_name.c_str());
            rpt_debug_message("Device name: %s", device_text(part_manager, part).c_str());
            rpt_debug_message("Package name: %s", format_drg_package(part).c_str());
            if (enabled)
                rpt_debug_message("migration to this CIII part has been enabled by user: %s",
                                  part_name.c_str());
        }
        // Must be asked before appending, since the answer depends on the columns gathered so far.
        // A part that is turned down adds no column.
        if (can_add_reverse_drg_part(part, enabled, columns.ciii_parts_to_display,
                                     columns.dev_support_color_vec, columns.pri_migr_constr_vec,
                                     columns.pkg_migration_legal_and_enabled_vec,
                                     columns.migr_level_vec))
        {
            // Takes all five lists in one call so that a new column gets its entry in each at the
            // same position.
            append_reverse_drg_part(part, enabled, columns.ciii_parts_to_display,
                                    columns.dev_support_color_vec, columns.pri_migr_constr_vec,
                                    columns.pkg_migration_legal_and_enabled_vec,
                                    columns.migr_level_vec);
            if (enabled)
                rpt_debug_message(
                    "found a CIII part that is legal for migration, and enabled by the user: %s",
                    part_name.c_str());
            else
                rpt_debug_message(
                    "found a CIII part that is legal for migration but not enabled by user: %s",
                    part_name.c_str());
        }
        else if (dump)
            rpt_debug_message("CIII part %s already exists in list, so do nothing",
                              part_name.c_str());
    }
    // These are references to the lists in columns, not copies, so the checks below see what the
    // loop built.
    const std::vector<DEV_PART_ENUM> &ciii_parts_to_display = columns.ciii_parts_to_display;
    const std::vector<RPT_DRG_COLOR> &dev_support_color_vec = columns.dev_support_color_vec;
    const std::vector<uint32_t> &pri_migr_constr_vec = columns.pri_migr_constr_vec;
    // Later loops run over the part list and use its index on the colours and constraints; a
    // shorter list would be read past its end.
    RPT_ASSERT(ciii_parts_to_display.size() == dev_support_color_vec.size());
    RPT_ASSERT(ciii_parts_to_display.size() == pri_migr_constr_vec.size());
    rpt_debug_message("Done determining CIII devices that has been enabled by user for migration");
    return true;
}

// The package or temperature row: each part cell in its column's status colour.
void add_status_coloured_row(RDB_TABLE_OBJECT *table, const COLUMNS &columns, const char *label,
                             const std::string &design_text,
                             std::string (*part_text)(DEV_PART_ENUM), bool package)
{
    // The first two cells are the label and the design's own value. Neither belongs to a column,
    // so both keep the default colour and the part cells start at position 2.
    std::vector<std::string> texts = {label, design_text + TWO_BLANKS};
    std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (size_t k = 0; k < columns.ciii_parts_to_display.size(); ++k)
    {
        // part_text is the same formatter that made the design's text, so the design cell and the
        // part cells can be compared directly.
        texts.push_back(part_text(columns.ciii_parts_to_display[k]) + TWO_BLANKS);
        colors.push_back(drg_cell_color_to_color(columns.dev_support_color_vec[k]));
    }
    // The flag does not affect the row. Both branches make the same check, that each text has a
    // colour, under different local names.
    if (package)
    {
        const std::vector<std::string> &row_pack_vec = texts;
        const std::vector<RPT_DRG_COLOR> &row_pack_c_vec = colors;
        RPT_ASSERT(row_pack_vec.size() == row_pack_c_vec.size());
    }
    else
    {
        const std::vector<std::string> &row_temp_vec = texts;
        const std::vector<RPT_DRG_COLOR> &row_temp_c_vec = colors;
        RPT_ASSERT(row_temp_vec.size() == row_temp_c_vec.size());
    }
    table->add_row(make_colored_string_row(texts, colors));
}

// Takes nothing but the part, and builds its own part manager, so that it fits the part_text
// function pointer of add_status_coloured_row.
std::string temperature_text(DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_TEMPERATURE_DOMAIN,
                                DEV_PART_MANAGER().get_temperature_grade_of(part));
}

// Adds the resource rows and, as a side effect of colouring them, updates the levels and
// constraints in columns. The compatibility and constraint rows must therefore be built after this
// call. capacities needs one entry per column, in column order.
void add_resource_rows(RDB_TABLE_OBJECT *table, const USAGE &usage,
                       const std::vector<CAPACITY> &capacities, COLUMNS &columns)
{
    // The array order is the order of the rows in the table. The design figure is set only for the
    // four percentage rows. There the design cell and the part cells use different counts: the
    // logic row shows bnle_total_logic_count of the BNIII part's resources, but compares
    // estimated_alut_count with each part's m_aluts.
    const RESOURCE_ROW rows[] = {
        {RDB_LOGIC, DESIGN_CELL_PERCENTAGE, &USAGE::bnle_total_logic_count,
         &USAGE::estimated_alut_count, &CAPACITY::m_aluts, PART_CELL_PERCENTAGE, 80, 100},
        {RDB_REGISTERS_SP, DESIGN_CELL_PERCENTAGE, &USAGE::bnle_ff_count, &USAGE::register_count,
         &CAPACITY::m_registers, PART_CELL_PERCENTAGE, 80, 100},
        {RDB_DSP_ELEMS_SP, DESIGN_CELL_PERCENTAGE, &USAGE::bnle_dsp_count,
         &USAGE::dsp_elements_used, &CAPACITY::m_dsp_blocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_MEMORY_ALUTs, DESIGN_CELL_PERCENTAGE, &USAGE::bnle_lutram_count, &USAGE::lutram_count,
         &CAPACITY::m_mlabs, PART_CELL_SLASH, 100, 100},
        {RDB_PINS_SP, DESIGN_CELL_SECTION, nullptr, nullptr, nullptr, PART_CELL_NONE, 0, 0},
        {RDB_TOTAL_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::total_pin_count, &CAPACITY::m_user_ios,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_DIFF_INPUT_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::lvds_ipin_count,
         &CAPACITY::m_lvds_input_pins, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_DIFF_OUTPUT_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::lvds_opin_count,
         &CAPACITY::m_lvds_output_pins, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_PCI_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::pci_pin_count, &CAPACITY::m_pci_pins,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_DQ_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::dq_pin_count, &CAPACITY::m_dq_pins,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_DQS_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::dqs_pin_count, &CAPACITY::m_dqs_pins,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_MEMORY_SP, DESIGN_CELL_SECTION, nullptr, nullptr, nullptr, PART_CELL_NONE, 0, 0},
        {RDB_MRAM_M144K_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::mram_count,
         &CAPACITY::m_mram_blocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_MEAB_M9K_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::meab_count,
         &CAPACITY::m_meab_blocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_PLLS_SP, DESIGN_CELL_SECTION, nullptr, nullptr, nullptr, PART_CELL_NONE, 0, 0},
        {RDB_ENHANCED_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::epll_count,
         &CAPACITY::m_enhanced_plls, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_FAST_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::fpll_count, &CAPACITY::m_fast_plls,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_DLLS_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::dll_count, &CAPACITY::m_dlls,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_SERDES_SP, DESIGN_CELL_SECTION, nullptr, nullptr, nullptr, PART_CELL_NONE, 0, 0},
        {RDB_RX_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::lvds_rx_count,
         &CAPACITY::m_serdes_rx_channels, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_TX_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::lvds_tx_count,
         &CAPACITY::m_serdes_tx_channels, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_CONFIG_SP, DESIGN_CELL_SECTION, nullptr, nullptr, nullptr, PART_CELL_NONE, 0, 0},
        {RDB_CRC_SP, DESIGN_CELL_NONE_OR_USED, nullptr, &USAGE::crc_count, &CAPACITY::m_crc_blocks,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_ASMI_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::asmi_count, &CAPACITY::m_asmi_blocks,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_RU_SP, DESIGN_CELL_NONE_OR_USED, nullptr, &USAGE::ru_count,
         &CAPACITY::m_remote_update_blocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_JTAG_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::jtag_count, &CAPACITY::m_jtag_blocks,
         PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_Control_SP, DESIGN_CELL_DECIMAL, nullptr, &USAGE::total_oct_count,
         &CAPACITY::m_oct_blocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_Clock_SP, DESIGN_CELL_SECTION, nullptr, nullptr, nullptr, PART_CELL_NONE, 0, 0},
        {RDB_Global_CLK, DESIGN_CELL_DECIMAL, nullptr, &USAGE::global_clock_count,
         &CAPACITY::m_global_clocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_Quadrant_CLK, DESIGN_CELL_DECIMAL, nullptr, &USAGE::quadrant_clock_count,
         &CAPACITY::m_quadrant_clocks, PART_CELL_SLASH_BLANKS, 100, 100},
        {RDB_Periphery_CLK, DESIGN_CELL_DECIMAL, nullptr, &USAGE::periphery_clock_count,
         &CAPACITY::m_periphery_clocks, PART_CELL_SLASH_BLANKS, 100, 100},
    };

    for (const RESOURCE_ROW &row : rows)
    {
        std::vector<std::string> texts = {row.label};
        // Colours for the label and design cells go in together, while the design text is added
        // further down. The two lists have equal length again once that text is pushed.
        std::vector<RPT_DRG_COLOR> colors = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
        if (row.design_cell == DESIGN_CELL_SECTION)
        {
            // A heading still needs a cell for each column, so that its texts and colours match
            // the width of the other rows.
            texts.push_back(" ");
            for (size_t k = 0; k < columns.ciii_parts_to_display.size(); ++k)
            {
                texts.push_back(std::string());
                colors.push_back(DRG_COLOR_DEFAULT);
            }
            add_drg_colored_row(texts, colors, table);
            // Skipping the rest is required: the section row's null `available` must not be
            // applied to a capacity, and a heading must not affect any column's level.
            continue;
        }
        const int used = row.used ? usage.*row.used : 0;
        switch (row.design_cell)
        {
        case DESIGN_CELL_PERCENTAGE:
            // The whole is the BNIII part's own resource count, so this cell does not depend on
            // the columns.
            texts.push_back(
                format_drg_percentage(usage.*row.design_figure, usage.bnle_resource_count));
            break;
        case DESIGN_CELL_DECIMAL:
            texts.push_back(gen_itoa(used, 10));
            break;
        case DESIGN_CELL_NONE_OR_USED:
            // Only the design cell swaps zero for RDB_NONE; the part cells of the same row still
            // print "0 / n".
            texts.push_back(used == 0 ? std::string(RDB_NONE) : gen_itoa(used, 10));
            break;
        // Section rows have already left the loop; the case only completes the enumeration.
        case DESIGN_CELL_SECTION:
            break;
        }
        for (size_t k = 0; k < columns.ciii_parts_to_display.size(); ++k)
        {
            // The same used count is set against each part in turn, so one row can be green in one
            // column and red in the next.
            const int available = capacities[k].*row.available;
            switch (row.part_cell)
            {
            case PART_CELL_PERCENTAGE:
                texts.push_back(format_drg_percentage(used, available));
                break;
            case PART_CELL_SLASH:
                texts.push_back(slash_text(used, available));
                break;
            case PART_CELL_SLASH_BLANKS:
                texts.push_back(slash_text(used, available) + TWO_BLANKS);
                break;
            case PART_CELL_NONE:
                texts.push_back(std::string());
                break;
            }
            // More than a colour lookup: the call also raises the level and sets the constraint of
            // column k. It should run once for each part cell, whatever the cell's text format.
            colors.push_back(get_bniii_rev_drg_cell_color(
                static_cast<int>(k), used, available, row.green_limit, row.orange_limit,
                columns.migr_level_vec, columns.pri_migr_constr_vec));
        }
        add_drg_colored_row(texts, colors, table);
    }
}

// Turns each column's final level into a word and a matching cell colour. The levels are final
// only after add_resource_rows has coloured its last cell.
RDB_ROW *make_migration_compatibility_row(const COLUMNS &columns)
{
    // The design has no compatibility of its own, so its cell is a blank that keeps the part cells
    // aligned.
    std::vector<std::string> row_mc_vec = {RDB_MIGRATION_COMPATIBILITY, " "};
    std::vector<RPT_DRG_COLOR> row_mc_c_vec = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (uint32_t level : columns.migr_level_vec)
    {
        if (level == 0)
        {
            row_mc_vec.push_back(RDB_HIGH);
            row_mc_c_vec.push_back(DRG_CELL_GREEN);
        }
        else if (level == 1)
        {
            row_mc_vec.push_back(RDB_MEDIUM);
            row_mc_c_vec.push_back(DRG_CELL_ORANGE);
        }
        else if (level == 2)
        {
            row_mc_vec.push_back(RDB_MC_NONE);
            row_mc_c_vec.push_back(DRG_CELL_RED);
        }
        else
            RPT_INTERNAL_ERROR("Unexpected migration compatibility level");
    }
    RPT_ASSERT(row_mc_vec.size() == row_mc_c_vec.size());
    return make_colored_string_row(row_mc_vec, row_mc_c_vec);
}

// Names what limits each column. Since resource cells overwrite the constraint, a column that
// began with MC_PACKAGE and has one resource cell that is not green shows RDB_RESOURCE.
RDB_ROW *make_primary_migration_constraint_row(const COLUMNS &columns)
{
    std::vector<std::string> row_pmc_vec = {RDB_PRIMARY_MIGRATION_CONSTRAINT, " "};
    std::vector<RPT_DRG_COLOR> row_pmc_c_vec = {DRG_COLOR_DEFAULT, DRG_COLOR_DEFAULT};
    for (uint32_t constraint : columns.pri_migr_constr_vec)
    {
        if (constraint == MC_PACKAGE)
            row_pmc_vec.push_back(RDB_PACKAGE);
        else if (constraint == MC_RESOURCE)
            row_pmc_vec.push_back(RDB_RESOURCE);
        else if (constraint == MC_NO_CONSTRAINT)
            row_pmc_vec.push_back(" ");
        else
            RPT_INTERNAL_ERROR("Unexpected Primary Migration Constraint");
        // Constraint cells are not coloured by severity; the default colour is added once per
        // column to keep both lists the same length.
        row_pmc_c_vec.push_back(DRG_COLOR_DEFAULT);
    }
    RPT_ASSERT(row_pmc_vec.size() == row_pmc_c_vec.size());
    return make_colored_string_row(row_pmc_vec, row_pmc_c_vec);
}
} // namespace

// Colours one part cell and records its effect on column k. k must be a valid index into both
// levels and constraints, which are changed in place.
RPT_DRG_COLOR get_bniii_rev_drg_cell_color(int k, int used, int available, int green_limit,
                                           int orange_limit, std::vector<uint32_t> &levels,
                                           std::vector<uint32_t> &constraints)
{
    // Nothing available: 0 when nothing is used, infinite (red) otherwise.
    const double percentage = compute_drg_percentage(used, available);
    // With limits 80 and 100, 40 used of 50 is 80 percent and green, 45 is 90 percent and orange,
    // and 51 is 102 percent and red. With limits 100 and 100, 5 of 5 is still green and 6 of 5
    // goes straight to red.
    const RPT_DRG_COLOR color = percentage <= green_limit    ? DRG_COLOR_GREEN
                                : percentage <= orange_limit ? DRG_COLOR_ORANGE
                                                             : DRG_COLOR_RED;
    // A reference, so the assignment below changes the caller's list.
    uint32_t &level = levels[static_cast<size_t>(k)];
    if (level > 2)
        RPT_INTERNAL_ERROR("Unexpected level");
    // Green cells leave the column untouched, so a column keeps the level and constraint it was
    // given when chosen until some resource runs short.
    if (color != DRG_COLOR_GREEN)
    {
        const uint32_t color_level = static_cast<uint32_t>(get_drg_color_level(color));
        // Keeps the maximum: an orange cell after a red one does not improve the column.
        if (color_level > level)
            level = color_level;
        // Set even when the level does not rise, so a resource shortage replaces a package
        // constraint already recorded.
        constraints[static_cast<size_t>(k)] = MC_RESOURCE;
    }
    return color;
}

// Adds one row and empties both vectors, so a caller can fill them again for the next row but
// cannot read the cells afterwards. The two must have equal length on entry.
void add_drg_colored_row(std::vector<std::string> &row_string_vec,
                         std::vector<RPT_DRG_COLOR> &row_color_vec, RDB_TABLE_OBJECT *table)
{
    RPT_ASSERT(row_string_vec.size() == row_color_vec.size());
    table->add_row(make_colored_string_row(row_string_vec, row_color_vec));
    row_string_vec.clear();
    row_color_vec.clear();
}

// Runs in a fixed order: choose the columns, count the design's use and the parts' capacities, add
// the body rows, then put the summary rows and the column titles on top. Returns a new table that
// the caller owns, or null when the migration path cannot be read.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_bniii_reverse_device_resource_guide()
{
    rpt_debug_message("Create FPGA Device Resource Guide (DRG) for BNIII");
    // Read only for the debug messages at the end.
    const int64_t start_time = _time64(nullptr);
    const bool dump = cfg_is_on("bniii_rev_drg_debug_dump", false);

    RPT_ASSERT(m_dev_device != NULL);
    const DEV_BASIC_INFO *bniii_basic_info = m_dev_device->get_basic_info();
    RPT_ASSERT(bniii_basic_info != NULL);
    // The counts, labels and migration path below apply to this family alone, so the caller must
    // have selected the panel by family.
    RPT_ASSERT(m_base_device_family == DEV_FAMILY_BNX);
    const DEV_BN_INFO *bn_info = m_dev_device->get_bn_info();
    RPT_ASSERT(bn_info != NULL);
    const DEV_PART_ENUM bniii_part = bniii_basic_info->get_part_enum();

    // Held by a unique_ptr so that the early return below frees the table.
    std::unique_ptr<RDB_TABLE_OBJECT> table(create_table(RDB_BNX_REVERSE_DEVICE_RESOURCE_GUIDE));
    COLUMNS columns;
    if (!choose_columns(*m_dev_device, bniii_part, dump, columns))
        return nullptr;
    const RPT_BNIII_REVERSE_DRG_USAGE usage = count_bniii_reverse_drg_usage(dump);
    // Asked for with the finished column list, so that capacities[k] belongs to column k. The list
    // must not change after this.
    const std::vector<RPT_BNIII_REVERSE_DRG_CAPACITY> capacities =
        get_bniii_reverse_drg_capacities(columns.ciii_parts_to_display, dump);

    rpt_debug_message("Start constructing rows for reverse DRG table");
    // Package and temperature come first in the body, and their colours depend only on the choice
    // of columns, not on resource use.
    add_status_coloured_row(table.get(), columns, RDB_PACKAGE, format_drg_package(bniii_part),
                            &format_drg_package, true);
    add_status_coloured_row(table.get(), columns, RDB_TEMPERATURE_GRADE,
                            temperature_text(bniii_part), &temperature_text, false);
    if (dump)
        rpt_debug_message("Creating resources rows");
    add_resource_rows(table.get(), usage, capacities, columns);

    // Has to follow add_resource_rows, which settles the constraints and levels. Each call puts
    // its row above the previous one, so the rows are added bottom up. The finished table reads:
    // column titles, compatibility, constraint, package, temperature, resources.
    table->add_row_to_top(make_primary_migration_constraint_row(columns));
    if (dump)
        rpt_debug_message("Creating migration compatibility row");
    table->add_row_to_top(make_migration_compatibility_row(columns));
    const DEV_PART_MANAGER part_manager;
    // The titles name devices, not full parts. Two columns may carry the same title and be told
    // apart by their package and temperature rows.
    std::vector<std::string> header = {RDB_RESOURCE_SP, std::string(RDB_BRENNICIII) + " " +
                                                            device_text(part_manager, bniii_part)};
    for (DEV_PART_ENUM part : columns.ciii_parts_to_display)
        header.push_back(device_text(part_manager, part) + TWO_BLANKS);
    table->add_row_to_top(make_string_row(header));

    // The table's header text is the colour legend, with a package part and an other part for each
    // of green, orange and red. The column titles are an ordinary row, added above.
    table->set_header(std::string(DRG_LEGEND_TITLE) + DRG_LEGEND_GREEN +
                      DRG_LEGEND_FPGA_GREEN_PACKAGE + DRG_LEGEND_FPGA_GREEN_OTHER +
                      DRG_LEGEND_ORANGE + DRG_LEGEND_FPGA_ORANGE_PACKAGE +
                      DRG_LEGEND_FPGA_ORANGE_OTHER + DRG_LEGEND_RED + DRG_LEGEND_FPGA_RED_PACKAGE +
                      DRG_LEGEND_FPGA_RED_OTHER);

    rpt_debug_message("Done generating reverse device resource guide");
    // _time64 counts whole seconds, so a quick run can log an elapsed time of 0.
    const int64_t end_time = _time64(nullptr);
    rpt_debug_message("BNIII Reverse DRG start time: %lld", static_cast<long long>(start_time));
    rpt_debug_message("BNIII Reverse DRG end time: %lld", static_cast<long long>(end_time));
    rpt_debug_message("BNIII Reverse DRG elapsed time: %lld",
                      static_cast<long long>(end_time - start_time));
    // Hands ownership to the caller; without the release the table would be destroyed on return.
    return table.release();
}
