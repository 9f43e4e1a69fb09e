// The Device Resource Guide helpers every guide shares: what a target part's
// device offers of each resource kind, colour levels and conversions,
// percentage and package texts, the legend and the footnote list.
#include "migration/rpt_drg_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/services.h"

namespace
{
// Device database numbers the counts are read from.
constexpr int ELEMENT_LOGIC = 547;
constexpr int ELEMENT_M144K = 261;
constexpr int ELEMENT_M9K = 260;
constexpr int ELEMENT_DLL = 394;
constexpr int ELEMENT_CRC = 392;
constexpr int ELEMENT_ASMI = 396;
constexpr int ELEMENT_RUB = 393;
constexpr int ELEMENT_JTAG = 27;
constexpr int ELEMENT_HIP = 695;
constexpr int ELEMENT_LC_PLL = 697;
constexpr int ELEMENT_CMU_PLL = 194;
constexpr int ELEMENT_PLL = 50;
constexpr int CMU_PLL_SUB_TYPE = 470;
constexpr int ELEMENT_SUB_TYPE_TABLE = 0;
constexpr int BASIC_INFO_CLOCK_TABLE = 13;
constexpr int PKG_STRING_DISABLED_ELEMENTS = 1;
constexpr int BASIC_INFO_INT_DPA_BIST_BNLE = 72;
constexpr int BASIC_INFO_INT_MAX_MLAB = 73;
constexpr int BASIC_INFO_INT_MAX_DSP_18_BIT = 74;

constexpr DEV_FAMILY_ENUM FAMILY_BNX = 31;
constexpr DEV_FAMILY_ENUM FAMILY_BNIV = 32;
constexpr int FAMILY_VARIANT_GX = 7;

// Pad flags.
constexpr int PAD_USABLE = 0;
constexpr int PAD_EXCLUDED_A = 59;
constexpr int PAD_EXCLUDED_B = 50;
constexpr int PAD_DIFF_INPUT = 65;
constexpr int PAD_DIFF_OUTPUT = 66;
constexpr int PAD_DIFF_PAIR = 68;
constexpr int PAD_DIFF_OUTPUT_TRUE = 127;
constexpr int PAD_DQ = 34;
constexpr int PAD_DQS = 24;
constexpr int PAD_DQS_ALT = 26;
constexpr int PAD_LVDS_RX = 117;
constexpr int PAD_LVDS_TX = 118;
constexpr int PAD_OCT_A = 36;
constexpr int PAD_OCT_B = 37;
constexpr int PAD_HSSI_RX = 70;
constexpr int PAD_HSSI_TX = 71;
constexpr int PAD_HSSI_PMA = 72;
constexpr int PAD_HSSI_PCS = 73;

// The PCI/PCI-X standards, asked in this order.
constexpr DEV_IO_STANDARD_ENUM PCI_STANDARDS[] = {15, 18, 16, 19};

const int ENHANCED_PLL_SUB_TYPES[] = {27, 157, 158, 159};
const int FAST_PLL_SUB_TYPES[] = {31, 32, 162, 163, 165, 167, 168, 330, 350, 351, 352, 353};

// The part whose transceiver PLL counts the database does not describe right.
constexpr int SPECIAL_GX_DEVICE = 272;
constexpr int SPECIAL_GX_PIN_COUNT = 1152;
constexpr int SPECIAL_GX_LC_PLL_COUNT = 2;
constexpr int SPECIAL_GX_CMU_PLL_COUNT = 8;

const char *const RESOURCE_NAMES[RPT_DRG_RESOURCE_COUNT] = {
    "LOGIC",
    "Total Pins",
    "Differential Input",
    "Differential Output",
    "PCI/PCI-X",
    "DQ Pins",
    "DQS Pins",
    "M 144K",
    "M 9K",
    "Enhanced PLL",
    "Fast PLL",
    "DLL",
    "LVDS RX",
    "LVDS TX",
    "CRC",
    "ASMI",
    "RUB",
    "JTAG",
    nullptr,
    "Reserved Logic Multiplier",
    nullptr,
    "OCT",
    "Global Clock",
    "Quadrant Clock",
    "Periphery Clock",
    "DPA BIST BNLE",
    "Max 18-Bit DSP Element Limit",
    "Max MLAB Limit",
    nullptr,
    "IO (HSSI)",
    "Transmitter PMA",
    "Transmitter PCS",
    "Receiver PMA",
    "Receiver PCS",
    "HIP",
    "LC PLL",
    "CMU PLL",
};

bool flag_holds(const DEV_PAD &pad, int flag)
{
    return pad.is_valid_bool_enum(flag) && pad.get_bool_data(flag);
}

bool flag_defined(const DEV_PAD &pad, int flag)
{
    return pad.is_valid_bool_enum(flag);
}

bool flag_defined_and_false(const DEV_PAD &pad, int flag)
{
    return pad.is_valid_bool_enum(flag) && !pad.get_bool_data(flag);
}

bool pad_is_eligible(const DEV_PAD &pad)
{
    return flag_holds(pad, PAD_USABLE) && flag_defined_and_false(pad, PAD_EXCLUDED_A) &&
           flag_defined_and_false(pad, PAD_EXCLUDED_B);
}

// Whether an eligible pad counts for one of the pad kinds that count pads
// one by one (all but OCT and receiver PMA).
bool pad_counts_for(int kind, const DEV_PAD &pad, bool brennic_target)
{
    switch (kind)
    {
    case RPT_DRG_RESOURCE_TOTAL_PINS:
        return true;
    case RPT_DRG_RESOURCE_DIFF_INPUT:
        return flag_holds(pad, PAD_DIFF_INPUT) && flag_defined(pad, PAD_DIFF_PAIR);
    case RPT_DRG_RESOURCE_DIFF_OUTPUT:
        return flag_holds(pad, PAD_DIFF_OUTPUT) && flag_defined(pad, PAD_DIFF_PAIR) &&
               (!brennic_target || flag_holds(pad, PAD_DIFF_OUTPUT_TRUE));
    case RPT_DRG_RESOURCE_PCI:
        return std::any_of(std::begin(PCI_STANDARDS), std::end(PCI_STANDARDS),
                           [&](DEV_IO_STANDARD_ENUM standard)
                           { return pad.get_io_standard_desc_by_enum(standard) != nullptr; });
    case RPT_DRG_RESOURCE_DQ_PINS:
        return flag_holds(pad, PAD_DQ);
    case RPT_DRG_RESOURCE_DQS_PINS:
        return flag_holds(pad, PAD_DQS) || flag_holds(pad, PAD_DQS_ALT);
    case RPT_DRG_RESOURCE_LVDS_RX:
        return flag_holds(pad, PAD_DIFF_INPUT) && flag_holds(pad, PAD_DIFF_PAIR) &&
               flag_holds(pad, PAD_LVDS_RX);
    case RPT_DRG_RESOURCE_LVDS_TX:
        return flag_holds(pad, PAD_DIFF_OUTPUT) && flag_holds(pad, PAD_DIFF_PAIR) &&
               flag_holds(pad, PAD_LVDS_TX);
    case RPT_DRG_RESOURCE_IO_HSSI:
        return flag_holds(pad, PAD_HSSI_RX) || flag_holds(pad, PAD_HSSI_TX);
    case RPT_DRG_RESOURCE_TX_PMA:
        return flag_holds(pad, PAD_HSSI_TX) && flag_holds(pad, PAD_HSSI_PMA);
    case RPT_DRG_RESOURCE_TX_PCS:
        return flag_holds(pad, PAD_HSSI_TX) && flag_holds(pad, PAD_HSSI_PMA) &&
               flag_holds(pad, PAD_HSSI_PCS);
    case RPT_DRG_RESOURCE_RX_PCS:
        return flag_holds(pad, PAD_HSSI_RX) && flag_holds(pad, PAD_HSSI_PMA) &&
               flag_holds(pad, PAD_HSSI_PCS);
    default:
        return false;
    }
}

int count_pads(int kind, const DEV_PAD_INFO &pad_info, bool brennic_target)
{
    int counted = 0;
    int oct_a = 0;
    int oct_b = 0;
    int rx_pcs = 0;        // receiver pads with the PCS
    int tx_without_pcs = 0; // transmitter pads whose PCS flag is defined and false
    for (int index = 0; index < pad_info.get_number_of_pads(); ++index)
    {
        const DEV_PAD *pad = pad_info.get_pad(index);
        RPT_ASSERT(pad!=0);
        if (!pad_is_eligible(*pad))
            continue;
        switch (kind)
        {
        case RPT_DRG_RESOURCE_OCT:
            oct_a += flag_holds(*pad, PAD_OCT_A) ? 1 : 0;
            oct_b += flag_holds(*pad, PAD_OCT_B) ? 1 : 0;
            break;
        case RPT_DRG_RESOURCE_RX_PMA:
            if (flag_holds(*pad, PAD_HSSI_RX) && flag_holds(*pad, PAD_HSSI_PMA))
            {
                ++counted;
                if (flag_holds(*pad, PAD_HSSI_PCS))
                    ++rx_pcs;
            }
            else if (flag_holds(*pad, PAD_HSSI_TX) && flag_holds(*pad, PAD_HSSI_PMA) &&
                     flag_defined_and_false(*pad, PAD_HSSI_PCS))
                ++tx_without_pcs;
            break;
        default:
            counted += pad_counts_for(kind, *pad, brennic_target) ? 1 : 0;
            break;
        }
    }
    if (kind == RPT_DRG_RESOURCE_OCT)
        return std::min(oct_a, oct_b);
    if (kind == RPT_DRG_RESOURCE_RX_PMA)
        return tx_without_pcs == 0 ? rx_pcs : counted;
    return counted;
}

int element_count(const DEV_BASIC_INFO &basic_info, DEV_ELEMENT_ENUM element)
{
    const DEV_ELEMENT_DESC *desc = basic_info.get_element_by_enum(element);
    if (!desc || !desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT))
        return 0;
    return desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
}

// Rows of the element's sub-type table hold a sub-type and a count; a row
// too short to hold a count adds nothing.
template <size_t N>
int sub_type_sum(const DEV_BASIC_INFO &basic_info, DEV_ELEMENT_ENUM element,
                 const int (&sub_types)[N])
{
    const DEV_ELEMENT_DESC *desc = basic_info.get_element_by_enum(element);
    if (!desc || !desc->is_valid_2d_int_enum(ELEMENT_SUB_TYPE_TABLE))
        return 0;
    int sum = 0;
    for (const std::vector<int> &row : desc->get_2d_int_data(ELEMENT_SUB_TYPE_TABLE))
        if (row.size() >= 2 && std::find(std::begin(sub_types), std::end(sub_types), row[0]) !=
                                   std::end(sub_types))
            sum += row[1];
    return sum;
}

int basic_info_int(const DEV_BASIC_INFO &basic_info, int item)
{
    return basic_info.is_valid_int_enum(item) ? basic_info.get_int_data(item) : 0;
}

// A column of the last row of the clock table; 0 when the table, the row or
// the column is missing.
int clock_table_value(const DEV_BASIC_INFO &basic_info, size_t column)
{
    if (!basic_info.is_valid_2d_int_enum(BASIC_INFO_CLOCK_TABLE))
        return 0;
    const std::vector<std::vector<int>> &rows = basic_info.get_2d_int_data(BASIC_INFO_CLOCK_TABLE);
    if (rows.empty() || rows.back().size() <= column)
        return 0;
    return rows.back()[column];
}

// How many PLLs the package's list of disabled elements takes away (0 when
// it names none); every piece of the list is logged.
int count_disabled_plls(const DEV_PKG_INFO &pkg_info)
{
    if (!pkg_info.is_valid_string_enum(PKG_STRING_DISABLED_ELEMENTS))
        return 0;
    const std::string list = pkg_info.get_string_data(PKG_STRING_DISABLED_ELEMENTS);
    rpt_debug_message("%s", list.c_str());
    if (list.empty())
        return 0;
    int disabled = 0;
    size_t start = 0;
    while (true)
    {
        const size_t comma = list.find(',', start);
        const std::string piece =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        rpt_debug_message("Element has been disabled: %s", piece.c_str());
        if (piece.compare(0, 3, "PLL") == 0)
            ++disabled;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    rpt_debug_message("number of PLL to reduce = %d", disabled);
    return disabled;
}

int pll_count(int kind, const DEV_BASIC_INFO &basic_info, const DEV_PKG_INFO &pkg_info,
              bool brennic_target)
{
    const int total_pll_count = element_count(basic_info, ELEMENT_PLL);
    int result = 0;
    if (kind == RPT_DRG_RESOURCE_ENHANCED_PLL)
        result = sub_type_sum(basic_info, ELEMENT_PLL, ENHANCED_PLL_SUB_TYPES);
    else
    {
        result = sub_type_sum(basic_info, ELEMENT_PLL, FAST_PLL_SUB_TYPES);
        // More disabled PLLs than the device has leave none, not fewer.
        if (brennic_target)
            result = std::max(0, result - count_disabled_plls(pkg_info));
    }
    RPT_ASSERT(result <= total_pll_count);
    return result;
}

// The exact ceiling of used x 100 / available for an available count above 0.
int64_t percentage_ceiling(int used, int available)
{
    const int64_t numerator = static_cast<int64_t>(used) * 100;
    int64_t quotient = numerator / available;
    // Division truncates towards zero, which is the ceiling for negative quotients.
    if (numerator % available != 0 && numerator > 0)
        ++quotient;
    return quotient;
}
} // namespace

const char *get_drg_resource_name(int kind)
{
    if (kind < 0 || kind >= RPT_DRG_RESOURCE_COUNT)
        return nullptr;
    return RESOURCE_NAMES[kind];
}

int get_drg_available_resource_count(int kind, const DEV_DEVICE *device, DEV_PART_ENUM part)
{
    RPT_ASSERT(device != 0);
    const DEV_BASIC_INFO *basic_info = device->get_basic_info();
    const DEV_PAD_INFO *pad_info = device->get_pad_info();
    const DEV_PKG_INFO *pkg_info = device->get_pkg_info();
    RPT_ASSERT(basic_info != 0);
    RPT_ASSERT(pad_info !=0);
    RPT_ASSERT(pkg_info != NULL);

    const DEV_PART_MANAGER part_manager;
    const DEV_FAMILY_ENUM family = part_manager.get_family_of(part);
    const bool brennic_target = family == FAMILY_BNX || family == FAMILY_BNIV;
    const bool special_gx_part = family == FAMILY_BNIV &&
                                 part_manager.get_family_variant_of(part) == FAMILY_VARIANT_GX &&
                                 part_manager.get_device_of(part) == SPECIAL_GX_DEVICE &&
                                 part_manager.get_pin_count_of(part) == SPECIAL_GX_PIN_COUNT;

    if (kind < 0 || kind >= RPT_DRG_RESOURCE_COUNT)
        RPT_INTERNAL_ERROR("Unexpected Resource");
    switch (static_cast<RPT_DRG_RESOURCE_ENUM>(kind))
    {
    case RPT_DRG_RESOURCE_TOTAL_PINS:
    case RPT_DRG_RESOURCE_DIFF_INPUT:
    case RPT_DRG_RESOURCE_DIFF_OUTPUT:
    case RPT_DRG_RESOURCE_PCI:
    case RPT_DRG_RESOURCE_DQ_PINS:
    case RPT_DRG_RESOURCE_DQS_PINS:
    case RPT_DRG_RESOURCE_LVDS_RX:
    case RPT_DRG_RESOURCE_LVDS_TX:
    case RPT_DRG_RESOURCE_OCT:
    case RPT_DRG_RESOURCE_IO_HSSI:
    case RPT_DRG_RESOURCE_TX_PMA:
    case RPT_DRG_RESOURCE_TX_PCS:
    case RPT_DRG_RESOURCE_RX_PMA:
    case RPT_DRG_RESOURCE_RX_PCS:
        return count_pads(kind, *pad_info, brennic_target);

    case RPT_DRG_RESOURCE_LOGIC:
        return element_count(*basic_info, ELEMENT_LOGIC);
    case RPT_DRG_RESOURCE_M144K:
        return element_count(*basic_info, ELEMENT_M144K);
    case RPT_DRG_RESOURCE_M9K:
        return element_count(*basic_info, ELEMENT_M9K);
    case RPT_DRG_RESOURCE_DLL:
        return element_count(*basic_info, ELEMENT_DLL);
    case RPT_DRG_RESOURCE_CRC:
        return element_count(*basic_info, ELEMENT_CRC);
    case RPT_DRG_RESOURCE_ASMI:
        return element_count(*basic_info, ELEMENT_ASMI);
    case RPT_DRG_RESOURCE_RUB:
        return element_count(*basic_info, ELEMENT_RUB);
    case RPT_DRG_RESOURCE_JTAG:
        return element_count(*basic_info, ELEMENT_JTAG);
    case RPT_DRG_RESOURCE_HIP:
        return element_count(*basic_info, ELEMENT_HIP);
    case RPT_DRG_RESOURCE_LC_PLL:
        return special_gx_part ? SPECIAL_GX_LC_PLL_COUNT
                               : element_count(*basic_info, ELEMENT_LC_PLL);
    case RPT_DRG_RESOURCE_CMU_PLL:
    {
        static const int cmu_sub_types[] = {CMU_PLL_SUB_TYPE};
        return special_gx_part ? SPECIAL_GX_CMU_PLL_COUNT
                               : sub_type_sum(*basic_info, ELEMENT_CMU_PLL, cmu_sub_types);
    }

    case RPT_DRG_RESOURCE_ENHANCED_PLL:
    case RPT_DRG_RESOURCE_FAST_PLL:
        return pll_count(kind, *basic_info, *pkg_info, brennic_target);

    case RPT_DRG_RESOURCE_RESERVED_LOGIC_CONSTANT:
    {
        const int item = DEV_BASIC_INFO_INT_BNLE_USAGE_CONSTANT_FOR_REPORTING;
        if (basic_info->is_valid_int_enum(item))
            rpt_debug_message("Reserved_LOGIC_CONSTANT: %d", basic_info->get_int_data(item));
        return basic_info_int(*basic_info, item);
    }
    case RPT_DRG_RESOURCE_RESERVED_LOGIC_MULTIPLIER:
    {
        const int item = DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING;
        if (basic_info->is_valid_int_enum(item))
            rpt_debug_message("Reserved_LOGIC_MULTIPLIER: %d", basic_info->get_int_data(item));
        return basic_info_int(*basic_info, item);
    }
    case RPT_DRG_RESOURCE_DPA_BIST_BNLE:
        return basic_info_int(*basic_info, BASIC_INFO_INT_DPA_BIST_BNLE);
    case RPT_DRG_RESOURCE_MAX_DSP_18_BIT:
        return basic_info_int(*basic_info, BASIC_INFO_INT_MAX_DSP_18_BIT);
    case RPT_DRG_RESOURCE_MAX_MLAB:
        return basic_info_int(*basic_info, BASIC_INFO_INT_MAX_MLAB);
    case RPT_DRG_RESOURCE_GLOBAL_CLOCK:
        return clock_table_value(*basic_info, 3);
    case RPT_DRG_RESOURCE_QUADRANT_CLOCK:
        return clock_table_value(*basic_info, 0);
    case RPT_DRG_RESOURCE_PERIPHERY_CLOCK:
        return clock_table_value(*basic_info, 1);

    case RPT_DRG_RESOURCE_SECTION:
    case RPT_DRG_RESOURCE_NONE:
        return 0;
    }
    RPT_INTERNAL_ERROR("Unexpected Resource");
}

// ---- colours ----------------------------------------------------------------

int get_drg_color_level(const RPT_DRG_COLOR &color)
{
    if (color == DRG_COLOR_GREEN || color == DRG_CELL_GREEN)
        return 0;
    if (color == DRG_COLOR_ORANGE || color == DRG_CELL_ORANGE)
        return 1;
    if (color == DRG_COLOR_RED || color == DRG_CELL_RED)
        return 2;
    RPT_INTERNAL_ERROR("Unexpected color");
}

RPT_DRG_COLOR drg_color_to_cell_color(const RPT_DRG_COLOR &color)
{
    if (color == DRG_COLOR_GREEN)
        return DRG_CELL_GREEN;
    if (color == DRG_COLOR_ORANGE)
        return DRG_CELL_ORANGE;
    if (color == DRG_COLOR_RED)
        return DRG_CELL_RED;
    RPT_INTERNAL_ERROR("Unexpected color");
}

RPT_DRG_COLOR drg_cell_color_to_color(const RPT_DRG_COLOR &color)
{
    if (color == DRG_CELL_GREEN)
        return DRG_COLOR_GREEN;
    if (color == DRG_CELL_ORANGE)
        return DRG_COLOR_ORANGE;
    if (color == DRG_CELL_RED)
        return DRG_COLOR_RED;
    if (color == DRG_CELL_SHADED)
        return DRG_COLOR_SHADED;
    return DRG_COLOR_DEFAULT;
}

// ---- percentages ------------------------------------------------------------

double compute_drg_percentage(int used, int available)
{
    if (available <= 0)
        return used == 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return static_cast<double>(used) * 100.0 / static_cast<double>(available);
}

int compute_drg_percentage_ceiling(int used, int available)
{
    if (available <= 0)
        return used == 0 ? 0 : DRG_PERCENTAGE_INFINITE;
    const int64_t ceiling = percentage_ceiling(used, available);
    return static_cast<int>(std::clamp<int64_t>(ceiling, std::numeric_limits<int>::min(),
                                                DRG_PERCENTAGE_INFINITE));
}

std::string format_drg_percentage(int used, int denominator)
{
    if (denominator <= 0)
        return used == 0 ? std::string("0%") : std::string(DRG_PERCENTAGE_NO_CAPACITY_TEXT);
    return std::to_string(percentage_ceiling(used, denominator)) + "%";
}

std::string format_drg_package(DEV_PART_ENUM part)
{
    const DEV_PART_MANAGER part_manager;
    return dstr_get_user_string(DSTR_PACKAGE_DOMAIN, part_manager.get_pkg_of(part)) + " - " +
           std::to_string(part_manager.get_pin_count_of(part));
}

// ---- legend and footnotes ---------------------------------------------------

std::string build_drg_color_legend()
{
    std::string legend;
    for (const char *line :
         {DRG_LEGEND_TITLE, DRG_LEGEND_GREEN, DRG_LEGEND_BN_GREEN_PACKAGE, DRG_LEGEND_BN_GREEN_OTHER,
          DRG_LEGEND_ORANGE, DRG_LEGEND_BN_ORANGE_PACKAGE, DRG_LEGEND_BN_ORANGE_OTHER,
          DRG_LEGEND_RED, DRG_LEGEND_BN_RED_PACKAGE, DRG_LEGEND_BN_RED_OTHER, "\n",
          DRG_NOTE_ESTIMATES, DRG_NOTE_ESTIMATES_ADVICE, "\n", DRG_NOTE_ROUTING,
          DRG_NOTE_ROUTING_ADVICE})
        legend += line;
    return legend;
}

std::string drg_footnote_marker(size_t k)
{
    return std::string(k, '*');
}

void add_drg_footnote(std::vector<std::string> &footnotes, std::string &label, const char *text,
                      const char *label_separator)
{
    const std::string marker = drg_footnote_marker(footnotes.size() + 1);
    label += marker;
    label += label_separator;
    footnotes.push_back(marker + text);
}

std::string build_drg_footnote_footer(const std::vector<std::string> &footnotes)
{
    std::string footer;
    for (const std::string &line : footnotes)
    {
        footer += line;
        footer += '\n';
    }
    return footer;
}
