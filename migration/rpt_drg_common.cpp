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
#include "host/gen.h"
#include "host/services.h"

namespace
{
// Device database numbers the counts are read from.
constexpr int ELEMENT_LOGIC = 547;
constexpr int ELEMENT_HIP = 695;
constexpr int ELEMENT_LC_PLL = 697;
constexpr int ELEMENT_CMU_PLL = 194;
constexpr int CMU_PLL_SUB_TYPE = 470;
// The numbers in this group index different things (elements, tables, strings, integer items), so
// equal or neighbouring values have no relation to each other.
constexpr int ELEMENT_SUB_TYPE_TABLE = 0;
constexpr int BASIC_INFO_CLOCK_TABLE = 13;
constexpr int PKG_STRING_DISABLED_ELEMENTS = 1;
constexpr int BASIC_INFO_INT_DPA_BIST_BNLE = 72;
constexpr int BASIC_INFO_INT_MAX_MLAB = 73;
constexpr int BASIC_INFO_INT_MAX_DSP_18_BIT = 74;

// Sub-types of the PLL element that make up each kind. The two lists share no value, so a table
// row adds to one kind at most; a sub-type in neither list is left out of both counts.
const int ENHANCED_PLL_SUB_TYPES[] = {27, 157, 158, 159};
const int FAST_PLL_SUB_TYPES[] = {31, 32, 162, 163, 165, 167, 168, 330, 350, 351, 352, 353};

// The part whose transceiver PLL counts the database does not describe right.
constexpr int SPECIAL_GX_DEVICE = 272;
constexpr int SPECIAL_GX_PIN_COUNT = 1152;
// Fixed counts returned in place of the database figures when family, variant, device and pin
// count all match the special part.
constexpr int SPECIAL_GX_LC_PLL_COUNT = 2;
constexpr int SPECIAL_GX_CMU_PLL_COUNT = 8;

// Indexed directly by resource kind, so the order has to follow the enumeration. A null entry
// marks a kind without a name, and its slot must stay or the names after it shift.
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

// Asks only whether the database defines the flag for this pad, whatever its value. Use
// rpt_drg_pad_flag_holds() where the flag must also be true.
bool flag_defined(const DEV_PAD &pad, int flag)
{
    return pad.is_valid_bool_enum(flag);
}

// Whether an eligible pad counts for one of the pad kinds that count pads
// one by one (all but OCT and receiver PMA).
bool pad_counts_for(int kind, const DEV_PAD &pad, bool brennic_target)
{
    switch (kind)
    {
    case RPT_DRG_RESOURCE_TOTAL_PINS:
        return true;
    // The pair flag only has to be defined, so a pad with a pair flag of false still counts. The
    // LVDS kinds below are stricter and want it true.
    case RPT_DRG_RESOURCE_DIFF_INPUT:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_INPUT) &&
               flag_defined(pad, DEV_PAD_BOOL_DIFF_PAIR);
    // Brennic targets need one more flag than the others, so the same pads can give a lower count
    // for them.
    case RPT_DRG_RESOURCE_DIFF_OUTPUT:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_OUTPUT) &&
               flag_defined(pad, DEV_PAD_BOOL_DIFF_PAIR) &&
               (!brennic_target || rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_OUTPUT_TRUE));
    case RPT_DRG_RESOURCE_PCI:
        return rpt_drg_pad_offers_pci_standard(pad);
    case RPT_DRG_RESOURCE_DQ_PINS:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DQ);
    case RPT_DRG_RESOURCE_DQS_PINS:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DQS) ||
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DQS_ALT);
    case RPT_DRG_RESOURCE_LVDS_RX:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_INPUT) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_PAIR) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_LVDS_RX);
    case RPT_DRG_RESOURCE_LVDS_TX:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_OUTPUT) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_DIFF_PAIR) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_LVDS_TX);
    case RPT_DRG_RESOURCE_IO_HSSI:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_RX) ||
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_TX);
    // The transceiver kinds build on each other: PCS asks for everything PMA asks for and the PCS
    // flag as well. A transmitter pad with PCS is thus counted under both kinds.
    case RPT_DRG_RESOURCE_TX_PMA:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_TX) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_PMA);
    case RPT_DRG_RESOURCE_TX_PCS:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_TX) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_PMA) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_PCS);
    case RPT_DRG_RESOURCE_RX_PCS:
        return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_RX) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_PMA) &&
               rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_HSSI_PCS);
    // Kinds that do not count pads one by one, including OCT and receiver PMA, end here.
    // count_pads() handles those two itself and does not ask for them.
    default:
        return false;
    }
}

// Walks the pads once for a single kind. Most kinds add up pads that pass pad_counts_for(); OCT
// and receiver PMA collect two figures each and choose between them after the loop, when all pads
// have been seen.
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
        // Applies to every kind, so a pad that is not user I/O is left out of the transceiver and
        // OCT counts as well.
        if (!rpt_drg_pad_is_user_io(*pad))
            continue;
        switch (kind)
        {
        case RPT_DRG_RESOURCE_OCT:
            oct_a += rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_OCT_A) ? 1 : 0;
            oct_b += rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_OCT_B) ? 1 : 0;
            break;
        // A pad that matches as a receiver is not looked at as a transmitter. The transmitter test
        // only looks for pads that definitely lack the PCS; a pad whose PCS flag is undefined does
        // not count as lacking it.
        case RPT_DRG_RESOURCE_RX_PMA:
            if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_HSSI_RX) &&
                rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_HSSI_PMA))
            {
                ++counted;
                if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_HSSI_PCS))
                    ++rx_pcs;
            }
            else if (rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_HSSI_TX) &&
                     rpt_drg_pad_flag_holds(*pad, DEV_PAD_BOOL_HSSI_PMA) &&
                     rpt_drg_pad_flag_defined_and_false(*pad, DEV_PAD_BOOL_HSSI_PCS))
                ++tx_without_pcs;
            break;
        default:
            counted += pad_counts_for(kind, *pad, brennic_target) ? 1 : 0;
            break;
        }
    }
    // One OCT needs a pad of each sort, so the scarcer sort sets the limit: 12 A pads and 10 B
    // pads give 10.
    if (kind == RPT_DRG_RESOURCE_OCT)
        return std::min(oct_a, oct_b);
    // Without any transmitter lacking the PCS, only receivers with the PCS count; otherwise all
    // PMA receivers do. With 24 receivers, 16 of them with PCS, the result is 16 in the first case
    // and 24 in the second.
    if (kind == RPT_DRG_RESOURCE_RX_PMA)
        return tx_without_pcs == 0 ? rx_pcs : counted;
    return counted;
}

// Rows of the element's sub-type table hold a sub-type and a count; a row
// too short to hold a count adds nothing.
template <size_t N>
int sub_type_sum(const DEV_BASIC_INFO &basic_info, DEV_ELEMENT_ENUM element,
                 const int (&sub_types)[N])
{
    // A device without the element, or without its table, has none of these sub-types, so 0 is an
    // ordinary answer here.
    const DEV_ELEMENT_DESC *desc = basic_info.get_element_by_enum(element);
    if (!desc || !desc->is_valid_2d_int_enum(ELEMENT_SUB_TYPE_TABLE))
        return 0;
    // Matching rows are added up, and a sub-type that occurs in two rows counts with both. For the
    // enhanced list, rows {27, 4}, {31, 6} and {157, 2} give 4 + 2 = 6.
    int sum = 0;
    for (const std::vector<int> &row : desc->get_2d_int_data(ELEMENT_SUB_TYPE_TABLE))
        if (row.size() >= 2 && std::find(std::begin(sub_types), std::end(sub_types), row[0]) !=
                                   std::end(sub_types))
            sum += row[1];
    return sum;
}

// A column of the last row of the clock table; 0 when the table, the row or
// the column is missing.
int clock_table_value(const DEV_BASIC_INFO &basic_info, size_t column)
{
    if (!basic_info.is_valid_2d_int_enum(BASIC_INFO_CLOCK_TABLE))
        return 0;
    const std::vector<std::vector<int>> &rows = basic_info.get_2d_int_data(BASIC_INFO_CLOCK_TABLE);
    // The size test covers short rows: column 3 needs a last row of at least four values.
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
    // Without this return the loop would run once on an empty piece and log a disabled element
    // that does not exist.
    if (list.empty())
        return 0;
    int disabled = 0;
    size_t start = 0;
    // Cuts the list at its commas. The end is tested after the piece has been handled, so the text
    // behind the last comma is not lost. "PLL_A,XYZ,PLL_B" gives three pieces and a result of 2.
    while (true)
    {
        const size_t comma = list.find(',', start);
        const std::string piece =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        rpt_debug_message("Element has been disabled: %s", piece.c_str());
        // Matches the first three characters exactly, with case. A piece shorter than three
        // characters cannot match, nor can one with a space before the name.
        if (piece.compare(0, 3, "PLL") == 0)
            ++disabled;
        if (comma == std::string::npos)
            break;
        // After a trailing comma, start equals the length of the list. substr() accepts that
        // position and gives an empty piece, which is logged but not counted.
        start = comma + 1;
    }
    rpt_debug_message("number of PLL to reduce = %d", disabled);
    return disabled;
}

int pll_count(int kind, const DEV_BASIC_INFO &basic_info, const DEV_PKG_INFO &pkg_info,
              bool brennic_target)
{
    // Used only as an upper bound for the check at the end, since the sub-type sums are read from
    // a different table than the total.
    const int total_pll_count = rpt_drg_element_count(basic_info, DEV_ELEMENT_PLL);
    int result = 0;
    if (kind == RPT_DRG_RESOURCE_ENHANCED_PLL)
        result = sub_type_sum(basic_info, DEV_ELEMENT_PLL, ENHANCED_PLL_SUB_TYPES);
    else
    {
        // The disabled elements of the package are taken from the fast PLLs only, and only for
        // Brennic targets: 8 fast PLLs with 2 disabled leave 6. Enhanced PLLs are reported as the
        // table has them.
        result = sub_type_sum(basic_info, DEV_ELEMENT_PLL, FAST_PLL_SUB_TYPES);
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
    // Widened before the multiplication, because 30,000,000 x 100 no longer fits in 32 bits. Whole
    // numbers also avoid the rounding of a double, which could lift an exact 50% to 51%.
    const int64_t numerator = static_cast<int64_t>(used) * 100;
    // For 1 of 3 this is 100 / 3 = 33 with a remainder, raised to 34. For 1 of 2 there is no
    // remainder and 50 stands. The available count must not be 0, which the callers check first.
    int64_t quotient = numerator / available;
    // Division truncates towards zero, which is the ceiling for negative quotients.
    if (numerator % available != 0 && numerator > 0)
        ++quotient;
    return quotient;
}
} // namespace

int rpt_drg_element_count(const DEV_ELEMENT_DESC *desc)
{
    // Accepts a null description, which lets the overload below pass on its lookup without a check
    // of its own. An absent element and a missing total both count as 0.
    if (!desc || !desc->is_valid_int_enum(DEV_ELEMENT_DESC_INT_TOTAL_COUNT))
        return 0;
    return desc->get_int_data(DEV_ELEMENT_DESC_INT_TOTAL_COUNT);
}

int rpt_drg_element_count(const DEV_BASIC_INFO &basic_info, DEV_ELEMENT_ENUM element)
{
    return rpt_drg_element_count(basic_info.get_element_by_enum(element));
}

int rpt_drg_basic_info_int(const DEV_BASIC_INFO &basic_info, int item)
{
    // The item is tested before it is read. A result of 0 can therefore mean a missing item as
    // well as a stored 0.
    return basic_info.is_valid_int_enum(item) ? basic_info.get_int_data(item) : 0;
}

void rpt_drg_debug_elapsed_time(int64_t start_time)
{
    // _time64() counts whole seconds, so start_time must come from the same clock, and a run
    // shorter than a second may show 0.
    const int64_t end_time = _time64(nullptr);
    rpt_debug_message("DRG Elapsed Time: %lld", static_cast<long long>(end_time - start_time));
    rpt_debug_message("Start_Time: %lld  End_Time: %lld DRG Elapsed Time: %lld",
                      static_cast<long long>(start_time), static_cast<long long>(end_time),
                      static_cast<long long>(end_time - start_time));
}

bool rpt_drg_pad_flag_holds(const DEV_PAD &pad, int flag)
{
    // The flag is read only once it is known to be defined, so an undefined flag counts as not
    // holding.
    return pad.is_valid_bool_enum(flag) && pad.get_bool_data(flag);
}

bool rpt_drg_pad_flag_defined_and_false(const DEV_PAD &pad, int flag)
{
    // Not the opposite of rpt_drg_pad_flag_holds(): for an undefined flag both functions return
    // false. Replacing one with the negation of the other would change the pad counts.
    return pad.is_valid_bool_enum(flag) && !pad.get_bool_data(flag);
}

bool rpt_drg_pad_offers_pci_standard(const DEV_PAD &pad)
{
    // The PCI/PCI-X standards, asked in this order.
    static constexpr DEV_IO_STANDARD_ENUM pci_standards[] = {15, 18, 16, 19};
    // One supported standard is enough, and the search stops at the first one the pad describes.
    return std::any_of(std::begin(pci_standards), std::end(pci_standards),
                       [&](DEV_IO_STANDARD_ENUM standard)
                       { return pad.get_io_standard_desc_by_enum(standard) != nullptr; });
}

bool rpt_drg_pad_is_user_io(const DEV_PAD &pad)
{
    // All three flags must be defined. A pad for which the database leaves out either exclusion
    // flag is not taken as user I/O, and so is not counted at all.
    return rpt_drg_pad_flag_holds(pad, DEV_PAD_BOOL_USABLE) &&
           rpt_drg_pad_flag_defined_and_false(pad, DEV_PAD_BOOL_EXCLUDED_A) &&
           rpt_drg_pad_flag_defined_and_false(pad, DEV_PAD_BOOL_EXCLUDED_B);
}

const char *get_drg_resource_name(int kind)
{
    // Null is returned both for a number outside the table and for a kind without a name, so
    // callers have to expect it even for valid kinds.
    if (kind < 0 || kind >= RPT_DRG_RESOURCE_COUNT)
        return nullptr;
    return RESOURCE_NAMES[kind];
}

// Answers one kind per call from the device's database, with no result kept between calls. The
// device supplies the counts while the part decides family rules and exceptions, so the two have
// to belong together.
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
    const bool brennic_target = family == DEV_FAMILY_BNX || family == DEV_FAMILY_BNIV;
    const bool special_gx_part =
        family == DEV_FAMILY_BNIV &&
        part_manager.get_family_variant_of(part) == DEV_FAMILY_VARIANT_GX &&
        part_manager.get_device_of(part) == SPECIAL_GX_DEVICE &&
        part_manager.get_pin_count_of(part) == SPECIAL_GX_PIN_COUNT;

    // Checked before the cast below, so that the switch works on a number inside the enumeration's
    // range.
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
        // These kinds are properties of single pads, so the pads are counted instead of reading an
        // element total. Each call walks all pads again.
        return count_pads(kind, *pad_info, brennic_target);

    case RPT_DRG_RESOURCE_LOGIC:
        return rpt_drg_element_count(*basic_info, ELEMENT_LOGIC);
    case RPT_DRG_RESOURCE_M144K:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_MRAM);
    case RPT_DRG_RESOURCE_M9K:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_MEAB);
    case RPT_DRG_RESOURCE_DLL:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_DLL);
    case RPT_DRG_RESOURCE_CRC:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_CRC);
    case RPT_DRG_RESOURCE_ASMI:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_ASMI);
    case RPT_DRG_RESOURCE_RUB:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_RU);
    case RPT_DRG_RESOURCE_JTAG:
        return rpt_drg_element_count(*basic_info, DEV_ELEMENT_JTAG);
    case RPT_DRG_RESOURCE_HIP:
        return rpt_drg_element_count(*basic_info, ELEMENT_HIP);
    case RPT_DRG_RESOURCE_LC_PLL:
        return special_gx_part ? SPECIAL_GX_LC_PLL_COUNT
                               : rpt_drg_element_count(*basic_info, ELEMENT_LC_PLL);
    case RPT_DRG_RESOURCE_CMU_PLL:
    {
        // A named array because sub_type_sum() takes its list by reference to an array and derives
        // the length from it.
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
        // Logged only when the item exists. The returned 0 alone does not show whether the
        // constant is missing or really 0, but the log does.
        if (basic_info->is_valid_int_enum(item))
            rpt_debug_message("Reserved_LOGIC_CONSTANT: %d", basic_info->get_int_data(item));
        return rpt_drg_basic_info_int(*basic_info, item);
    }
    case RPT_DRG_RESOURCE_RESERVED_LOGIC_MULTIPLIER:
    {
        const int item = DEV_BASIC_INFO_INT_BNLE_USAGE_MULTIPLIER_FOR_REPORTING;
        if (basic_info->is_valid_int_enum(item))
            rpt_debug_message("Reserved_LOGIC_MULTIPLIER: %d", basic_info->get_int_data(item));
        return rpt_drg_basic_info_int(*basic_info, item);
    }
    case RPT_DRG_RESOURCE_DPA_BIST_BNLE:
        return rpt_drg_basic_info_int(*basic_info, BASIC_INFO_INT_DPA_BIST_BNLE);
    case RPT_DRG_RESOURCE_MAX_DSP_18_BIT:
        return rpt_drg_basic_info_int(*basic_info, BASIC_INFO_INT_MAX_DSP_18_BIT);
    case RPT_DRG_RESOURCE_MAX_MLAB:
        return rpt_drg_basic_info_int(*basic_info, BASIC_INFO_INT_MAX_MLAB);
    case RPT_DRG_RESOURCE_GLOBAL_CLOCK:
        // The three clock kinds share one table row and differ in the column: 3 for global, 0 for
        // quadrant and 1 for periphery clocks.
        return clock_table_value(*basic_info, 3);
    case RPT_DRG_RESOURCE_QUADRANT_CLOCK:
        return clock_table_value(*basic_info, 0);
    case RPT_DRG_RESOURCE_PERIPHERY_CLOCK:
        return clock_table_value(*basic_info, 1);

    case RPT_DRG_RESOURCE_SECTION:
    case RPT_DRG_RESOURCE_NONE:
        // These kinds have no capacity of their own, so 0 is returned instead of raising the error
        // below.
        return 0;
    }
    // The switch has no default, so a kind without a case of its own ends up here.
    RPT_INTERNAL_ERROR("Unexpected Resource");
}

// ---- colours ----------------------------------------------------------------

int get_drg_color_level(const RPT_DRG_COLOR &color)
{
    // Text colour and cell colour of the same name share a level, so either form can be passed.
    // Levels rise from green (0) to red (2), which lets callers compare them. Shaded and default
    // colours have no level and raise the error.
    if (color == DRG_COLOR_GREEN || color == DRG_CELL_GREEN)
        return 0;
    if (color == DRG_COLOR_ORANGE || color == DRG_CELL_ORANGE)
        return 1;
    if (color == DRG_COLOR_RED || color == DRG_CELL_RED)
        return 2;
    RPT_INTERNAL_ERROR("Unexpected color");
}

// Takes the three level colours only. The way back is wider: drg_cell_color_to_color() also knows
// the shaded cell and answers anything else with the default colour instead of an error.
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
    // Avoids dividing by zero: nothing used of nothing available is 0%, while any use without
    // capacity is infinite.
    if (available <= 0)
        return used == 0 ? 0.0 : std::numeric_limits<double>::infinity();
    // Converted before the multiplication, so large counts do not overflow an int. Unlike the
    // ceiling version, the fraction is kept.
    return static_cast<double>(used) * 100.0 / static_cast<double>(available);
}

int compute_drg_percentage_ceiling(int used, int available)
{
    if (available <= 0)
        return used == 0 ? 0 : DRG_PERCENTAGE_INFINITE;
    const int64_t ceiling = percentage_ceiling(used, available);
    // Limited in 64 bits before narrowing, since 2,000,000,000 used of 1 would not fit in an int.
    // A percentage at or above DRG_PERCENTAGE_INFINITE looks the same as one without capacity.
    return static_cast<int>(std::clamp<int64_t>(ceiling, std::numeric_limits<int>::min(),
                                                DRG_PERCENTAGE_INFINITE));
}

std::string format_drg_percentage(int used, int denominator)
{
    if (denominator <= 0)
        return used == 0 ? std::string("0%") : std::string(DRG_PERCENTAGE_NO_CAPACITY_TEXT);
    // Rounded up like compute_drg_percentage_ceiling() but not limited, so very large values are
    // printed in full. 1 of 3 gives "34%".
    return std::to_string(percentage_ceiling(used, denominator)) + "%";
}

std::string format_drg_package(DEV_PART_ENUM part)
{
    const DEV_PART_MANAGER part_manager;
    // For a part with 1152 pins the text ends in " - 1152".
    return dstr_get_user_string(DSTR_PACKAGE_DOMAIN, part_manager.get_pkg_of(part)) + " - " +
           std::to_string(part_manager.get_pin_count_of(part));
}

// ---- legend and footnotes ---------------------------------------------------

std::string build_drg_color_legend()
{
    std::string legend;
    // The pieces are joined with nothing between them, so line breaks have to come from the texts
    // themselves and the two "\n" entries.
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
    // The footnote number is shown as that many stars: 3 gives "***", and 0 gives an empty text.
    return std::string(k, '*');
}

void add_drg_footnote(std::vector<std::string> &footnotes, std::string &label, const char *text,
                      const char *label_separator)
{
    // The number comes from the length of the list, so it has to be taken before the new note is
    // added. With two notes present, the third gets "***". Removing or reordering notes later
    // would break the match with labels already marked.
    const std::string marker = drg_footnote_marker(footnotes.size() + 1);
    label += marker;
    // The separator follows the marker, so a second footnote on the same label does not run into
    // the first one's stars, provided the separator is not empty.
    label += label_separator;
    footnotes.push_back(marker + text);
}

std::string build_drg_footnote_footer(const std::vector<std::string> &footnotes)
{
    // Notes appear in the order they were added, which is the order of their star counts. The
    // markers are already part of the lines, and an empty list gives an empty footer.
    std::string footer;
    for (const std::string &line : footnotes)
    {
        footer += line;
        footer += '\n';
    }
    return footer;
}
