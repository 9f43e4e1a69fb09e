// The Lantry forward guide's display list, resource table, cell colour rule
// and part tests, read from the device database through the part manager
// and devices made in a device-manager account.
#include "migration/rpt_lantry_drg_resources.h"

#include <cmath>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_module_statics.h"
#include "host/dmgr_account_scope.h"
#include "host/dstr_lookups.h"
#include "host/services.h"

// The Lantry family's number in the device database, and the resource that
// counts a part's DSP blocks.
static constexpr DEV_RESOURCE_ENUM LANTRY_DRG_DSP_BLOCK_RESOURCE = 7;
// Status bit of DEV_PART_MANAGER::get_migration_status that allows a
// diagonal migration.
static constexpr int LANTRY_DRG_DIAGONAL_STATUS_BIT = 2;

// The entries match the display list by position, so they hold only while the part filter returns
// the Lantry parts in that same order. Device 27 covers slots 0 and 1; the 0 in slots 2, 5 and 6
// is skipped by is_diagonal_migration, so no FPGA part counts as diagonal to them.
const DEV_DEVICE_ENUM LANTRY_DRG_DIAGONAL_FPGA_DEVICE[LANTRY_DRG_PART_COUNT] = {27, 27, 0, 28,
                                                                                29, 0,  0};

// The FPGA reference parts whose DSP block counts bound each slot's DSP
// colour: green up to the first, orange up to the second.
static const char *const LANTRY_DRG_DSP_GREEN_REFERENCE[LANTRY_DRG_PART_COUNT] = {
    "PELDER3_EXP", "PELDER3_EXP", "PELDER4_EXP", "PELDER4_EXP",
    "PELDER5_EXP", "PELDER6_EXP", "PELDER6_EXP"};
// Slots 5 and 6 name the same part here as in the green list, so their two limits are equal and
// their DSP colour turns from green to red with no orange between.
static const char *const LANTRY_DRG_DSP_RED_REFERENCE[LANTRY_DRG_PART_COUNT] = {
    "PELDER4_EXP", "PELDER4_EXP", "PELDER5_EXP", "PELDER5_EXP",
    "PELDER6_EXP", "PELDER6_EXP", "PELDER6_EXP"};

static std::string part_user_string(DEV_PART_ENUM part)
{
    return dstr_get_user_string(DSTR_PART_DOMAIN, part);
}

// ---- display list -----------------------------------------------------------

bool build_lantry_drg_display_list()
{
    DEV_PART_MANAGER part_manager;
    std::vector<DEV_PART_ENUM> lantry_parts;
    const std::string family_text = dstr_get_user_string(DSTR_FAMILY_DOMAIN, DEV_FAMILY_LANTRY);
    const int filtered = part_manager.filter_part_list(
        lantry_parts, family_text, DEV_PART_MANAGER::FILTER_ANY, DEV_PART_MANAGER::FILTER_ANY,
        DEV_PART_MANAGER::FILTER_ANY, true, true);
    if (filtered < 0)
    {
        // A failed query says nothing about which parts exist: no guide.
        rpt_debug_message("Lantry part list query failed for family %s", family_text.c_str());
        return false;
    }

    // This refers to the process-wide list itself, and nothing here empties it. Parts left from an
    // earlier call take part in the duplicate test and in the final size, so
    // rpt_reset_lantry_drg_display_list has to run before a list for another database is built.
    std::vector<int32_t> &display_list = s_resource_guide_list;
    for (DEV_PART_ENUM part : lantry_parts)
    {
        // Speed and temperature grades are not compared, so parts that differ only in these share
        // one column, shown by whichever the filter returned first.
        bool already_shown = false;
        for (DEV_PART_ENUM shown : display_list)
            if (part_manager.get_device_of(shown) == part_manager.get_device_of(part) &&
                part_manager.get_pkg_of(shown) == part_manager.get_pkg_of(part) &&
                part_manager.get_pin_count_of(shown) == part_manager.get_pin_count_of(part))
            {
                already_shown = true;
                break;
            }
        if (already_shown)
            continue;
        display_list.push_back(part);
        rpt_debug_message("Adding part %s to DRG display list", part_user_string(part).c_str());
    }
    // Both a shorter and a longer list give false, and the parts already added then stay in the
    // list.
    return display_list.size() == static_cast<size_t>(LANTRY_DRG_PART_COUNT);
}

void rpt_reset_lantry_drg_display_list()
{
    s_resource_guide_list.clear();
}

static void check_slot(int slot)
{
    if (slot < 0 || slot >= LANTRY_DRG_PART_COUNT)
        RPT_INTERNAL_ERROR("Unexpected device");
}

DEV_PART_ENUM get_lantry_drg_part(int slot)
{
    check_slot(slot);
    // A list shorter than the slots (the guide checks it holds all seven
    // before it asks) names no part.
    if (static_cast<size_t>(slot) >= s_resource_guide_list.size())
        RPT_INTERNAL_ERROR("Unexpected device");
    return s_resource_guide_list[static_cast<size_t>(slot)];
}

std::string get_lantry_drg_package(int slot)
{
    return format_drg_package(get_lantry_drg_part(slot));
}

static int get_reference_dsp_block_count(const char *const references[], int slot)
{
    check_slot(slot);
    const std::string fpga_part_str = references[slot];
    // The lookup below needs a name the database knows, so the test comes first. The asserted
    // expression is also the text of the internal error the header documents, so renaming
    // fpga_part_str would change that message.
    RPT_ASSERT(::dstr_exists_dev_part_enum_by_string(fpga_part_str.c_str()));
    const DEV_PART_ENUM part = dstr_get_dev_part_enum_by_string(fpga_part_str);
    const int count =
        DEV_PART_MANAGER().get_device_resource_count_of(part, LANTRY_DRG_DSP_BLOCK_RESOURCE);
    rpt_debug_message("# DSP blocks in part %s = %d", part_user_string(part).c_str(), count);
    return count;
}

int get_lantry_drg_dsp_green_limit(int slot)
{
    return get_reference_dsp_block_count(LANTRY_DRG_DSP_GREEN_REFERENCE, slot);
}

int get_lantry_drg_dsp_red_limit(int slot)
{
    return get_reference_dsp_block_count(LANTRY_DRG_DSP_RED_REFERENCE, slot);
}

// ---- resource table ----------------------------------------------------------

RPT_LANTRY_DRG_RESOURCE_TABLE::RPT_LANTRY_DRG_RESOURCE_TABLE()
{
    // The -1 marks a count not read yet, distinct from a part that offers 0. Thresholds are set
    // here too because set_color_thresholds leaves those of kinds 12 to 19 alone, which would
    // otherwise stay uninitialised.
    for (int kind = 0; kind < LANTRY_DRG_RESOURCE_COUNT; ++kind)
        for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
        {
            m_available[kind][slot] = -1;
            m_green_threshold[kind][slot] = 0;
            m_orange_threshold[kind][slot] = 0;
        }
    fill_available_resources();
}

void RPT_LANTRY_DRG_RESOURCE_TABLE::fill_available_resources()
{
    // The devices are made in this account, which is closed when the function is left, so the
    // device pointers must not be kept beyond it; only plain numbers go into the table.
    DMGR_ACCOUNT_SCOPE account;
    for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
    {
        const DEV_PART_ENUM part = get_lantry_drg_part(slot);
        const DEV_DEVICE *device = DMGR_UTILITY::create_device(account.get(), part);
        if (device == nullptr)
            RPT_INTERNAL_ERROR("device!=0");
        for (int kind = 0; kind < LANTRY_DRG_RESOURCE_COUNT; ++kind)
        {
            const int available = get_drg_available_resource_count(kind, device, part);
            m_available[kind][slot] = available;
            set_color_thresholds(kind, slot, available);
        }
    }
}

void RPT_LANTRY_DRG_RESOURCE_TABLE::set_color_thresholds(int kind, int slot, int available)
{
    if (kind < 0 || kind >= LANTRY_DRG_RESOURCE_COUNT || slot < 0 || slot >= LANTRY_DRG_PART_COUNT)
        return;
    int &green = m_green_threshold[kind][slot];
    int &orange = m_orange_threshold[kind][slot];
    switch (kind)
    {
    // With 113600 available, three quarters are 85200 and the green threshold becomes 85000: 84999
    // is green, 85000 to 113600 orange and 113601 red.
    case RPT_DRG_RESOURCE_LOGIC:
        // Orange from three quarters of the logic, rounded down to thousands.
        green = static_cast<int>(std::trunc(available * 0.75 / 1000)) * 1000;
        orange = available;
        break;
    case RPT_DRG_RESOURCE_TOTAL_PINS:
        // These are percentages: 86 is green, 87 to 100 orange, 101 and above red.
        green = 87;
        orange = 100;
        break;
    case RPT_DRG_RESOURCE_DIFF_INPUT:
    case RPT_DRG_RESOURCE_DIFF_OUTPUT:
    case RPT_DRG_RESOURCE_PCI:
    case RPT_DRG_RESOURCE_DQ_PINS:
    case RPT_DRG_RESOURCE_DQS_PINS:
        // Percentages with no orange band: 100 is still below 101 and green, while 101 fails that
        // test and is above 0, so red. The 0 works only because get_drg_resource_color tests green
        // first.
        green = 101;
        orange = 0;
        break;
    case RPT_DRG_RESOURCE_M144K:
        // Using every block is still green and one more is red: with 22 available, 22 is below 23,
        // and 23 is above 22.
        green = available + 1;
        orange = available;
        break;
    case RPT_DRG_RESOURCE_M9K:
        // With 639 available, 575.1 is cut to 575, so 574 is green, 575 to 639 orange and 640 red.
        green = static_cast<int>(std::trunc(available * 0.9));
        orange = available;
        break;
    case RPT_DRG_RESOURCE_ENHANCED_PLL:
    case RPT_DRG_RESOURCE_FAST_PLL:
    case RPT_DRG_RESOURCE_DLL:
        green = available + 1;
        orange = 0;
        break;
    default:
        // Kinds 12 to 19 are not coloured through thresholds.
        break;
    }
}

// ---- colour rule and part tests ------------------------------------------------

RPT_DRG_COLOR get_drg_resource_color(int kind, int used, int available, int green_threshold,
                                     int orange_threshold)
{
    // With nothing available any use is above every threshold (and nothing
    // used of nothing is 0%), the one division rule of the guides.
    const int percentage = compute_drg_percentage_ceiling(used, available);
    int compared = 0;
    // The thresholds are counts for the first group and percentages for the second, so the
    // grouping here must match the units that set_color_thresholds writes.
    switch (kind)
    {
    case RPT_DRG_RESOURCE_LOGIC:
    case RPT_DRG_RESOURCE_M144K:
    case RPT_DRG_RESOURCE_M9K:
    case RPT_DRG_RESOURCE_ENHANCED_PLL:
    case RPT_DRG_RESOURCE_FAST_PLL:
    case RPT_DRG_RESOURCE_DLL:
        compared = used;
        break;
    case RPT_DRG_RESOURCE_TOTAL_PINS:
    case RPT_DRG_RESOURCE_DIFF_INPUT:
    case RPT_DRG_RESOURCE_DIFF_OUTPUT:
    case RPT_DRG_RESOURCE_PCI:
    case RPT_DRG_RESOURCE_DQ_PINS:
    case RPT_DRG_RESOURCE_DQS_PINS:
        compared = percentage;
        break;
    default:
        RPT_INTERNAL_ERROR("Unexpected Resource");
    }
    // Green has to be tested first. With 4 PLLs of a kind available the thresholds are 5 and 0,
    // and a use of 3 is above 0 too, so testing red first would turn it red.
    if (compared < green_threshold)
        return DRG_COLOR_GREEN;
    if (compared > orange_threshold)
        return DRG_COLOR_RED;
    return DRG_COLOR_ORANGE;
}

static bool is_real_part(DEV_PART_ENUM part)
{
    return part != DEV_PART_INVALID && part != DEV_PART_GENERIC && part != DEV_PART_MAX;
}

bool drg_parts_are_equivalent(DEV_PART_ENUM a, DEV_PART_ENUM b, bool compare_speed,
                              bool compare_temperature_grade)
{
    // The placeholder values never match, not even themselves, so an unset part cannot pass as
    // equal to another unset one.
    if (!is_real_part(a) || !is_real_part(b))
        return false;
    DEV_PART_MANAGER part_manager;
    if (part_manager.get_device_of(a) != part_manager.get_device_of(b) ||
        part_manager.get_pkg_of(a) != part_manager.get_pkg_of(b) ||
        part_manager.get_pin_count_of(a) != part_manager.get_pin_count_of(b))
        return false;
    if (compare_speed && part_manager.get_speed_of(a) != part_manager.get_speed_of(b))
        return false;
    if (compare_temperature_grade &&
        part_manager.get_temperature_grade_of(a) != part_manager.get_temperature_grade_of(b))
        return false;
    return true;
}

bool is_diagonal_migration(DEV_PART_ENUM fpga_part, const std::vector<DEV_PART_ENUM> &mig_part_list)
{
    RPT_ASSERT(!mig_part_list.empty());
    DEV_PART_MANAGER part_manager;
    if ((part_manager.get_migration_status(fpga_part, mig_part_list) &
         LANTRY_DRG_DIAGONAL_STATUS_BIT) == 0)
        return false;
    const DEV_DEVICE_ENUM fpga_device = part_manager.get_device_of(fpga_part);
    // One migration part is enough. It must be equivalent to a slot's part in device, package and
    // pin count, and that slot's entry must name the FPGA part's device. The display list must be
    // full by now, since the search may ask for any slot.
    for (DEV_PART_ENUM mig_part : mig_part_list)
        for (int slot = 0; slot < LANTRY_DRG_PART_COUNT; ++slot)
            if (drg_parts_are_equivalent(get_lantry_drg_part(slot), mig_part, false, false) &&
                LANTRY_DRG_DIAGONAL_FPGA_DEVICE[slot] != 0 &&
                LANTRY_DRG_DIAGONAL_FPGA_DEVICE[slot] == fpga_device)
            {
                rpt_debug_message("found diagonal migration");
                return true;
            }
    return false;
}
