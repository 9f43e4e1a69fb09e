// What every Device Resource Guide shares: the resource kinds and what a
// target part's device offers of each, the cell colours with their levels,
// the primary migration constraint codes, the percentage and package texts,
// and the legend, note and footnote texts with the footnote markers.
// Everything here is a pure function of its arguments and the device data.
#pragma once

#include "collector/rpt_table_builders.h"
#include "host/dev.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DEV_DEVICE;

// ---- resource kinds ---------------------------------------------------------

enum RPT_DRG_RESOURCE_ENUM
{
    RPT_DRG_RESOURCE_LOGIC = 0,
    RPT_DRG_RESOURCE_TOTAL_PINS = 1,
    RPT_DRG_RESOURCE_DIFF_INPUT = 2,
    RPT_DRG_RESOURCE_DIFF_OUTPUT = 3,
    RPT_DRG_RESOURCE_PCI = 4,
    RPT_DRG_RESOURCE_DQ_PINS = 5,
    RPT_DRG_RESOURCE_DQS_PINS = 6,
    RPT_DRG_RESOURCE_M144K = 7,
    RPT_DRG_RESOURCE_M9K = 8,
    RPT_DRG_RESOURCE_ENHANCED_PLL = 9,
    RPT_DRG_RESOURCE_FAST_PLL = 10,
    RPT_DRG_RESOURCE_DLL = 11,
    RPT_DRG_RESOURCE_LVDS_RX = 12,
    RPT_DRG_RESOURCE_LVDS_TX = 13,
    RPT_DRG_RESOURCE_CRC = 14,
    RPT_DRG_RESOURCE_ASMI = 15,
    RPT_DRG_RESOURCE_RUB = 16,
    RPT_DRG_RESOURCE_JTAG = 17,
    RPT_DRG_RESOURCE_RESERVED_LOGIC_CONSTANT = 18,
    RPT_DRG_RESOURCE_RESERVED_LOGIC_MULTIPLIER = 19,
    RPT_DRG_RESOURCE_SECTION = 20, // a section heading row of a guide; no resource
    RPT_DRG_RESOURCE_OCT = 21,
    RPT_DRG_RESOURCE_GLOBAL_CLOCK = 22,
    RPT_DRG_RESOURCE_QUADRANT_CLOCK = 23,
    RPT_DRG_RESOURCE_PERIPHERY_CLOCK = 24,
    RPT_DRG_RESOURCE_DPA_BIST_BNLE = 25,
    RPT_DRG_RESOURCE_MAX_DSP_18_BIT = 26,
    RPT_DRG_RESOURCE_MAX_MLAB = 27,
    RPT_DRG_RESOURCE_NONE = 28, // no resource; never shown
    RPT_DRG_RESOURCE_IO_HSSI = 29,
    RPT_DRG_RESOURCE_TX_PMA = 30,
    RPT_DRG_RESOURCE_TX_PCS = 31,
    RPT_DRG_RESOURCE_RX_PMA = 32,
    RPT_DRG_RESOURCE_RX_PCS = 33,
    RPT_DRG_RESOURCE_HIP = 34,
    RPT_DRG_RESOURCE_LC_PLL = 35,
    RPT_DRG_RESOURCE_CMU_PLL = 36,
};

// How many kinds the guides walk (kinds 0 to count - 1): the Brennic guide
// for a design part of the GX family variant, for any other variant, and
// the Lantry forward guide.
constexpr int RPT_DRG_RESOURCE_COUNT = 37;
constexpr int RPT_DRG_RESOURCE_COUNT_NON_GX = 28;
constexpr int RPT_DRG_RESOURCE_COUNT_LANTRY = 20;

// The text the guide dumps print for a kind; null for the kinds without a
// name (18, 20, 28) and for any number outside 0 to 36.
const char *get_drg_resource_name(int kind);

// How many units of the kind the target part's device offers. Missing
// device data counts 0 (an absent element, an undefined value or table, a
// pad flag that is not defined). Internal errors: "device != 0",
// "basic_info != 0", "pad_info !=0", "pkg_info != NULL", "pad!=0",
// "result <= total_pll_count", "Unexpected Resource".
int get_drg_available_resource_count(int kind, const DEV_DEVICE *device, DEV_PART_ENUM part);

// An element count: the element's total count (DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
// 0 when the element is absent or the value is not defined.
int rpt_drg_element_count(const DEV_ELEMENT_DESC *desc);
int rpt_drg_element_count(const DEV_BASIC_INFO &basic_info, DEV_ELEMENT_ENUM element);
// A basic-info integer; 0 when the item is not defined.
int rpt_drg_basic_info_int(const DEV_BASIC_INFO &basic_info, int item);

// ---- pads -------------------------------------------------------------------
// A pad flag holds when the pad defines it and it is set; a flag the pad
// does not define is never read.
bool rpt_drg_pad_flag_holds(const DEV_PAD &pad, int flag);
// The flag is defined and not set.
bool rpt_drg_pad_flag_defined_and_false(const DEV_PAD &pad, int flag);
// A pad counts as a user I/O when it is usable and not excluded.
bool rpt_drg_pad_is_user_io(const DEV_PAD &pad);
// Whether the pad offers one of the PCI/PCI-X standards.
bool rpt_drg_pad_offers_pci_standard(const DEV_PAD &pad);

// Counts a candidate part's pad into the pad kinds both reverse guides count
// alike: user I/Os, differential input and output pins (the pair flag
// defined), DQ and DQS pins. A pad that is no user I/O counts nothing and
// gives false.
template <typename CAPACITY>
bool rpt_count_reverse_drg_user_io_pad(const DEV_PAD &pad, CAPACITY &capacity)
{
    if (!rpt_drg_pad_is_user_io(pad))
        return false;
    ++capacity.m_user_ios;
    const bool pair_defined = pad.is_valid_bool_enum(DEV_PAD_BOOL_DIFF_PAIR);
    if (rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_INPUT) && pair_defined)
        ++capacity.m_lvds_input_pins;
    if (rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_OUTPUT) && pair_defined)
        ++capacity.m_lvds_output_pins;
    if (rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DQ))
        ++capacity.m_dq_pins;
    if (rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DQS) ||
        rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DQS_ALT))
        ++capacity.m_dqs_pins;
    return true;
}

// ---- timing -----------------------------------------------------------------
// Writes a guide's elapsed-time debug lines, from its start (`_time64`
// seconds) to now; the seconds are printed as 64-bit numbers.
void rpt_drg_debug_elapsed_time(int64_t start_time);

// ---- colours ----------------------------------------------------------------

// First the foreground (text) colour, then the background colour, as
// make_colored_string_row takes them.
typedef RPT_COLOR_PAIR RPT_DRG_COLOR;

const RPT_DRG_COLOR DRG_COLOR_DEFAULT(4, 0); // plain text
const RPT_DRG_COLOR DRG_COLOR_GREEN(13, 0);
const RPT_DRG_COLOR DRG_COLOR_ORANGE(11, 0);
const RPT_DRG_COLOR DRG_COLOR_RED(1, 0);
const RPT_DRG_COLOR DRG_COLOR_SHADED(4, 15);
const RPT_DRG_COLOR DRG_CELL_GREEN(5, 13);
const RPT_DRG_COLOR DRG_CELL_ORANGE(5, 11);
const RPT_DRG_COLOR DRG_CELL_RED(5, 1);
const RPT_DRG_COLOR DRG_CELL_SHADED(5, 15);

// 0 for green, 1 for orange, 2 for red (text or cell colour): a higher
// level is a worse verdict. Any other colour: internal error "Unexpected color".
int get_drg_color_level(const RPT_DRG_COLOR &color);

// A green, orange or red text colour to the cell colour of the same hue;
// any other colour: internal error "Unexpected color".
RPT_DRG_COLOR drg_color_to_cell_color(const RPT_DRG_COLOR &color);

// The reverse, shaded included; any other colour gives DRG_COLOR_DEFAULT.
RPT_DRG_COLOR drg_cell_color_to_color(const RPT_DRG_COLOR &color);

// ---- primary migration constraint -------------------------------------------

enum RPT_DRG_CONSTRAINT_ENUM
{
    MC_PACKAGE = 0,             // the package limits the migration
    MC_RESOURCE = 1,            // a device resource limits it
    MC_UNSUPPORTED_FEATURE = 2, // the target does not support a feature
    MC_NO_CONSTRAINT = 3,       // nothing limits it
};

// ---- percentages ------------------------------------------------------------
//
// One division rule for every guide, whatever the denominator: with an
// available count above 0 the percentage is used x 100 / available; with
// none available (0 or less, device data may say so) it is 0 when nothing
// is used and infinite otherwise, so any use of a resource a part lacks is
// above every threshold.

// The percentage value used for colour decisions that compare it with the
// unrounded quotient; +infinity in the infinite case.
double compute_drg_percentage(int used, int available);

// The ceiling of that percentage as a whole number (a whole quotient is not
// raised); DRG_PERCENTAGE_INFINITE in the infinite case. Values beyond the
// int range are held at DRG_PERCENTAGE_INFINITE too.
constexpr int DRG_PERCENTAGE_INFINITE = 0x7fffffff;
int compute_drg_percentage_ceiling(int used, int available);

// The percentage text: the decimal ceiling followed by "%" ("34%" for 1 of
// 3, "0%" for nothing used, also of nothing). Used with nothing available
// gives DRG_PERCENTAGE_NO_CAPACITY_TEXT, there being no number to show.
constexpr const char DRG_PERCENTAGE_NO_CAPACITY_TEXT[] = "--";
std::string format_drg_percentage(int used, int denominator);

// The user text of the part's package, " - ", and the part's pin count.
std::string format_drg_package(DEV_PART_ENUM part);

// ---- legend and notes -------------------------------------------------------

constexpr const char DRG_LEGEND_TITLE[] = "Color Legend:\n";
constexpr const char DRG_LEGEND_GREEN[] = "  -- Green:\n";
constexpr const char DRG_LEGEND_ORANGE[] = "  -- Orange:\n";
constexpr const char DRG_LEGEND_RED[] = "  -- Red:\n";

// Guides whose columns are Brennic parts (forward guides).
constexpr const char DRG_LEGEND_BN_GREEN_PACKAGE[] =
    "      -- Package Resource:       The Brennic device package can be migrated from the "
    "selected FPGA device package, and the design has been fitted with the target device "
    "migration enabled.\n";
constexpr const char DRG_LEGEND_BN_GREEN_OTHER[] =
    "      -- Other Device Resources: The resource quantity is within the acceptable range of "
    "the Brennic device and package, indicating that migration from the selected FPGA device "
    "package will likely be successful. You must compile and check the Brennic companion "
    "revision to ensure migration is successful.\n";
constexpr const char DRG_LEGEND_BN_ORANGE_PACKAGE[] =
    "      -- Package Resource:       The Brennic device package can be migrated from the "
    "selected FPGA device package; however, the design has not been fitted with the target "
    "device migration enabled.\n";
constexpr const char DRG_LEGEND_BN_ORANGE_OTHER[] =
    "      -- Other Device Resources: The resource quantity is within the acceptable range of "
    "the Brennic device and package; however, the resource is constrained so much that the "
    "design may not migrate.\n";
constexpr const char DRG_LEGEND_BN_RED_PACKAGE[] =
    "      -- Package Resource:       The Brennic device package cannot be migrated from the "
    "selected FPGA device package.\n";
constexpr const char DRG_LEGEND_BN_RED_OTHER[] =
    "      -- Other Device Resources: The design did not migrate because the resource quantity "
    "exceeds the acceptable range of the Brennic device and package, or, for other reasons "
    "detailed in the footnotes.\n";

// Guides whose columns are FPGA parts (reverse guides).
constexpr const char DRG_LEGEND_FPGA_GREEN_PACKAGE[] =
    "      -- Package Resource:       The FPGA device package can be migrated from the selected "
    "Brennic device package, and the design has been fitted with the target device migration "
    "enabled.\n";
constexpr const char DRG_LEGEND_FPGA_GREEN_OTHER[] =
    "      -- Other Device Resources: The resource quantity is within the acceptable range of "
    "the FPGA device and package, indicating that migration from the selected Brennic device "
    "package will likely be successful.\n";
constexpr const char DRG_LEGEND_FPGA_ORANGE_PACKAGE[] =
    "      -- Package Resource:       The FPGA device package can be migrated from the selected "
    "Brennic device package; however, the design has not been fitted with the target device "
    "migration enabled.\n";
constexpr const char DRG_LEGEND_FPGA_ORANGE_OTHER[] =
    "      -- Other Device Resources: The resource quantity is within the acceptable range of "
    "the FPGA device and package; however, the resource is constrained so much that the "
    "design may not migrate.\n";
constexpr const char DRG_LEGEND_FPGA_RED_PACKAGE[] =
    "      -- Package Resource:       The FPGA device package cannot be migrated from the "
    "selected Brennic device package.\n";
constexpr const char DRG_LEGEND_FPGA_RED_OTHER[] =
    "      -- Other Device Resources: The design did not migrate because the resource quantity "
    "exceeds the acceptable range of the FPGA device and package, or, for other reasons "
    "detailed in the footnotes.\n";

constexpr const char DRG_NOTE_ESTIMATES[] =
    "Note: The used resource quantities listed for each Brennic device and package combination "
    "are estimates only.\n";
constexpr const char DRG_NOTE_ESTIMATES_ADVICE[] =
    "Migrate your design from the selected FPGA device and compile for the Brennic companion "
    "revision to obtain the most accurate measurement of Brennic resource utilization.\n";
constexpr const char DRG_NOTE_ROUTING[] =
    "Note: The Device Resource Guide cannot estimate the routing demand by the design in a "
    "Brennic device.\n";
constexpr const char DRG_NOTE_ROUTING_ADVICE[] =
    "Migrate your design from the selected FPGA device and compile for the Brennic companion "
    "revision to confirm routability of the design in the selected Brennic device.\n";

// The legend and notes of the forward guides (their table header).
std::string build_drg_color_legend();

// ---- footnotes --------------------------------------------------------------

// Each begins with two blanks and has no line break ("exceededed" is meant).
constexpr const char DRG_FOOTNOTE_DYNAMIC_DSP[] =
    "  Design contains one or more dynamic-mode DSP elements, which cannot be migrated to "
    "Brennic logic.";
constexpr const char DRG_FOOTNOTE_PLL_BN[] =
    "  Although this PLL resource may be exceeded for a target Brennic device, other PLL "
    "resources could possibly be used to achieve a successful fit.";
constexpr const char DRG_FOOTNOTE_PLL_FPGA[] =
    "  Although this PLL resource may be exceeded for a target FPGA device, other PLL resources "
    "could possibly be used to achieve a successful fit.";
constexpr const char DRG_FOOTNOTE_M512[] =
    "  Design contains one or more M512 blocks, which cannot be migrated to Brennic devices.";
constexpr const char DRG_FOOTNOTE_INIT_RAM[] =
    "  Design contains one or more initialized RAM blocks, which cannot be migrated to Brennic "
    "devices.";
constexpr const char DRG_FOOTNOTE_INIT_LUTRAM[] =
    "  Design contains one or more initialized lutrams, which cannot be migrated to Brennic "
    "devices.";
constexpr const char DRG_FOOTNOTE_NO_MIGRATION[] =
    "  The selected FPGA device cannot migrate to any Brennic device, regardless of the design. "
    "Try this design with a different FPGA device.";
constexpr const char DRG_FOOTNOTE_DSP_ESTIMATE[] =
    "  Estimating Brennic logic resource utilization and migration compatibility is difficult "
    "if your design contains FPGA DSP elements. Perform a compilation for the targeted Brennic "
    "device and package to obtain the actual Brennic logic utilization.";
constexpr const char DRG_FOOTNOTE_MLAB_ESTIMATE[] =
    "  The design contains FPGA Memory Labs resource that is exceeded for a target Brennic "
    "device, so the estimating Brennic logic resource utilization and migration compatibility "
    "is difficult. Perform a compilation for the targeted Brennic device and package to obtain "
    "the actual Brennic logic utilization. This is to ensure all the Memory Labs are able to "
    "fit in the targeted Brennic device.";
constexpr const char DRG_FOOTNOTE_MLAB_EXCEEDED[] =
    "  The design did not migrate because the FPGA Memory Labs resource and estimating Brennic "
    "logic resource utilization are exceededed the acceptable range of the Brennic device.";

// The marker of footnote k (counting from 1): k asterisks.
std::string drg_footnote_marker(size_t k);

// Adds a footnote to a guide's ordered footnote list: the next marker and
// `label_separator` are appended to `label` (the row's first cell), and
// the marker followed by `text` is appended to `footnotes`. The Brennic
// guide separates with one blank, the Lantry guide with two.
void add_drg_footnote(std::vector<std::string> &footnotes, std::string &label, const char *text,
                      const char *label_separator = " ");

// The table footer: every footnote line in list order, each followed by
// "\n"; empty for no footnotes.
std::string build_drg_footnote_footer(const std::vector<std::string> &footnotes);
