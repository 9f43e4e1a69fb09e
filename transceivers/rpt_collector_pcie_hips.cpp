/*
 * Describes the table of PCI Express hard-IP blocks as data: a list of headers paired with cell
 * functions, a predicate that picks the atoms, and a flag that turns the table on its side. The
 * collector hands that description to the shared channel-table routine. Plain settings use the
 * shared cell helpers, while the link width, virtual channels, payload, message count and
 * address-register cells are worked out here. Those cells read the current atom-attribute
 * interface and fall back to "N/A" when a setting cannot be read.
 */
#include "transceivers/rpt_collector_pcie_hips.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/gen.h"
#include "host/ztl_bool_vector_sys.h"
#include "transceivers/rpt_bit_vector_text.h"
#include "transceivers/rpt_gxb_cells.h"

namespace
{
// These texts are named arrays because rpt_gxb_bool_cell takes them as template arguments, and C++
// does not accept a string literal there.
constexpr char SPEC_2_0[] = "2.0";
constexpr char SPEC_1_1[] = "1.1";
constexpr char RATE_5_GBPS[] = "5 Gbps";
constexpr char RATE_2_5_GBPS[] = "2.5 Gbps";
constexpr char TAGS_64[] = "64";
constexpr char TAGS_32[] = "32";

// The settings of one base address register, and the headers of its two rows.
struct PCIE_HIP_BAR
{
    const char *type_header;
    const char *size_header;
    CGA_BOOL_DATA_ENUM is_64_bit;
    CGA_BOOL_DATA_ENUM prefetchable;
    CGA_UINT_DATA_ENUM size;
};

// The position in this array is the index that the cell templates below take, and the order here
// is the order of the rows. A new entry brings its two rows with it, since the count is taken from
// the array.
const PCIE_HIP_BAR PCIE_HIP_BARS[] = {
    {" BAR0 Type", " BAR0 Size", CGA_BOOL_PCIE_HIP_BAR0_64_BIT, CGA_BOOL_PCIE_HIP_BAR0_PREFETCHABLE,
     CGA_UINT_PCIE_HIP_BAR0_SIZE},
    {" BAR1 Type", " BAR1 Size", CGA_BOOL_PCIE_HIP_BAR1_64_BIT, CGA_BOOL_PCIE_HIP_BAR1_PREFETCHABLE,
     CGA_UINT_PCIE_HIP_BAR1_SIZE},
    {" BAR2 Type", " BAR2 Size", CGA_BOOL_PCIE_HIP_BAR2_64_BIT, CGA_BOOL_PCIE_HIP_BAR2_PREFETCHABLE,
     CGA_UINT_PCIE_HIP_BAR2_SIZE},
    {" BAR3 Type", " BAR3 Size", CGA_BOOL_PCIE_HIP_BAR3_64_BIT, CGA_BOOL_PCIE_HIP_BAR3_PREFETCHABLE,
     CGA_UINT_PCIE_HIP_BAR3_SIZE},
    {" BAR4 Type", " BAR4 Size", CGA_BOOL_PCIE_HIP_BAR4_64_BIT, CGA_BOOL_PCIE_HIP_BAR4_PREFETCHABLE,
     CGA_UINT_PCIE_HIP_BAR4_SIZE},
    {" BAR5 Type", " BAR5 Size", CGA_BOOL_PCIE_HIP_BAR5_64_BIT, CGA_BOOL_PCIE_HIP_BAR5_PREFETCHABLE,
     CGA_UINT_PCIE_HIP_BAR5_SIZE},
};
constexpr size_t PCIE_HIP_BAR_COUNT = sizeof PCIE_HIP_BARS / sizeof PCIE_HIP_BARS[0];

bool is_pcie_hip(const CDB_ATOM_NODE *atom)
{
    return atom->is_hssi_pcie_hip();
}

// Gives the heading row its cell, as a column pairs a header with a function even when it has
// nothing to show. The result is empty rather than "N/A", so no text stands beside the heading.
std::string empty_cell(const RPT_GXB_ROW_CONTEXT &)
{
    return std::string();
}

// "64-bit " or "32-bit ", then "Prefetchable" or "Non-Prefetchable"; "N/A"
// when the block lacks either flag.
template <size_t BAR> std::string bar_type_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    const PCIE_HIP_BAR &bar = PCIE_HIP_BARS[BAR];
    bool is_64_bit = false;
    bool prefetchable = false;
    // Both reads must succeed, because the text joins the two flags. The second read is skipped
    // once the first fails.
    if (!cga_current_interface()->get_bool_data(row.atom, bar.is_64_bit, &is_64_bit) ||
        !cga_current_interface()->get_bool_data(row.atom, bar.prefetchable, &prefetchable))
        return RPT_GXB_NOT_AVAILABLE;
    return std::string(is_64_bit ? "64-bit " : "32-bit ") +
           (prefetchable ? "Prefetchable" : "Non-Prefetchable");
}

// The register is a template argument because a cell is handed the row and nothing else. The
// number is shown as stored, so 20 reads "20 bits".
template <size_t BAR> std::string bar_size_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    uint32_t size = 0;
    if (!cga_current_interface()->get_uint_data(row.atom, PCIE_HIP_BARS[BAR].size, &size))
        return RPT_GXB_NOT_AVAILABLE;
    return gen_itoa(size, 10) + " bits";
}

// Expands once per index, left to right as the comma operator guarantees, so the list gets BAR0
// type, BAR0 size, BAR1 type and so on. Six registers append twelve columns.
template <size_t... BAR>
void add_bar_columns(std::vector<RPT_GXB_COLUMN> &columns, std::index_sequence<BAR...>)
{
    (columns.insert(columns.end(), {{PCIE_HIP_BARS[BAR].type_header, bar_type_cell<BAR>},
                                    {PCIE_HIP_BARS[BAR].size_header, bar_size_cell<BAR>}}),
     ...);
}

// The block's bit-vector setting as text, read into a vector of its own,
// so that a block without it never shows the vector of an earlier block.
bool bit_vector_setting_text(const CDB_ATOM_NODE *atom, CGA_BIT_VECTOR_DATA_ENUM attribute,
                             std::string &text)
{
    // The text is written on success alone, so a caller must test the result before comparing it.
    ZTL_BOOL_VECTOR bits;
    if (!cga_current_interface()->get_bit_vector_data(atom, attribute, bits))
        return false;
    bit_vector_to_binary_text(bits, text);
    return true;
}

// The lane mask: "11110000" is a x4 link, "00000000" a x8 link, any other a x1 link.
std::string link_width_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    std::string mask;
    if (!bit_vector_setting_text(row.atom, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, mask))
        return RPT_GXB_NOT_AVAILABLE;
    // The comparison covers the whole text, so the order of the bits matters: "00001111" gives
    // "1", not "4".
    if (mask == "11110000")
        return "4";
    return mask == "00000000" ? "8" : "1";
}

// Seven zeros give "1". A mask with a bit set, such as "0000001", gives "2", whichever bit it is.
std::string virtual_channels_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    std::string mask;
    if (!bit_vector_setting_text(row.atom, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS, mask))
        return RPT_GXB_NOT_AVAILABLE;
    return mask == "0000000" ? "1" : "2";
}

// 2 to the power of the attribute's value times 2 to the power scale_log2,
// in decimal, computed exactly in 64 bits; "N/A" when the block lacks the
// code or the result does not fit.
std::string power_of_two_text(const CDB_ATOM_NODE *atom, CGA_UINT_DATA_ENUM attribute,
                              uint32_t scale_log2)
{
    uint32_t exponent = 0;
    if (!cga_current_interface()->get_uint_data(atom, attribute, &exponent))
        return RPT_GXB_NOT_AVAILABLE;
    // Widened before the addition: in 32 bits, 4294967295 plus 7 would wrap to 6, pass the limit
    // below and show 64.
    const uint64_t shift = static_cast<uint64_t>(exponent) + scale_log2;
    // Shifting a 64-bit value by 64 or more is undefined in C++, so 63 is the last shift allowed.
    // With a scale of 7, code 56 still fits and code 57 gives "N/A".
    if (shift > 63)
        return RPT_GXB_NOT_AVAILABLE;
    return std::to_string(uint64_t{1} << shift);
}

// Code 0 gives "128"; code 2 shifts by 2 + 7 = 9 and gives "512".
std::string max_payload_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // 128 bytes times 2 to the power of the code.
    return power_of_two_text(row.atom, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 7);
}

std::string msi_messages_cell(const RPT_GXB_ROW_CONTEXT &row)
{
    // A scale of 0 leaves the bare power of two: code 0 gives "1" and code 5 gives "32".
    return power_of_two_text(row.atom, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, 0);
}

// Joins three runs of columns: 8 up to the address-register heading, 12 for the registers and 23
// after them.
RPT_GXB_CHANNEL_TABLE_DESC make_pcie_hip_table_desc()
{
    std::vector<RPT_GXB_COLUMN> columns = {
        {"Name", rpt_gxb_name_cell},
        {"Location", rpt_gxb_view_location_cell},
        {"Protocol Spec", rpt_gxb_bool_cell<CGA_BOOL_PCIE_HIP_SPEC_2_0, SPEC_2_0, SPEC_1_1>},
        {"Datarate Spec",
         rpt_gxb_bool_cell<CGA_BOOL_PCIE_HIP_GEN2_RATE, RATE_5_GBPS, RATE_2_5_GBPS>},
        {"Link Width", link_width_cell},
        {"Max Payload Size (bytes)", max_payload_cell},
        {"Virtual Channels", virtual_channels_cell},
        // A header alone: the transposed row ends at its first empty cell.
        {"BAR Registers", empty_cell},
    };
    // Has to run between the two lists, since columns are appended in display order and these
    // belong directly under the "BAR Registers" heading.
    add_bar_columns(columns, std::make_index_sequence<PCIE_HIP_BAR_COUNT>());
    const std::vector<RPT_GXB_COLUMN> rest = {
        {"BAR I/O", rpt_gxb_enum_cell<CGA_ENUM_PCIE_HIP_BAR_IO_SIZE>},
        {"BAR Prefetch", rpt_gxb_uint_cell<CGA_UINT_PCIE_HIP_BAR_PREFETCH>},
        {"Device ID", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_DEVICE_ID>},
        {"Subsystem ID", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_SUBSYSTEM_ID>},
        {"Revision ID", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_REVISION_ID>},
        {"Vendor ID", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_VENDOR_ID>},
        {"Subsystem Vendor ID", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_SUBSYSTEM_VENDOR_ID>},
        {"Class Code", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_CLASS_CODE>},
        {"Link Port Number", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_LINK_PORT_NUMBER>},
        {"Tags Supported", rpt_gxb_bool_cell<CGA_BOOL_PCIE_HIP_64_TAGS, TAGS_64, TAGS_32>},
        {"Completion Timeout", rpt_gxb_enum_cell<CGA_ENUM_PCIE_HIP_COMPLETION_TIMEOUT>},
        {"MSI Messages", msi_messages_cell},
        {"MSI-X", rpt_gxb_yes_no_cell<CGA_BOOL_PCIE_HIP_MSIX>},
        {" MSI-X Table Size", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_MSIX_TABLE_SIZE>},
        {" MSI-X Offset", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_MSIX_OFFSET>},
        {" MSI-X BAR", rpt_gxb_uint_cell<CGA_UINT_PCIE_HIP_MSIX_BAR>},
        {" MSI-X PBA Offset", rpt_gxb_hex_cell<CGA_UINT_PCIE_HIP_MSIX_PBA_OFFSET>},
        {" MSI-X PBA BAR", rpt_gxb_uint_cell<CGA_UINT_PCIE_HIP_MSIX_PBA_BAR>},
        {"Advanced Error Reporting",
         rpt_gxb_yes_no_cell<CGA_BOOL_PCIE_HIP_ADVANCED_ERROR_REPORTING>},
        {"ECRC Check", rpt_gxb_yes_no_cell<CGA_BOOL_PCIE_HIP_ECRC_CHECK>},
        {"ECRC Generation", rpt_gxb_yes_no_cell<CGA_BOOL_PCIE_HIP_ECRC_GENERATION>},
        {"ECRC Forwarding", rpt_gxb_yes_no_cell<CGA_BOOL_PCIE_HIP_ECRC_FORWARDING>},
        {"RX/Retry Buffer ECC", rpt_gxb_yes_no_cell<CGA_BOOL_PCIE_HIP_RX_BUFFER_ECC>},
    };
    columns.insert(columns.end(), rest.begin(), rest.end());

    // The empty braces value-initialise the descriptor, so a member that is not assigned below
    // does not hold an indeterminate value.
    RPT_GXB_CHANNEL_TABLE_DESC desc{};
    desc.entry_message = "Entering PCIe HIP rpt info";
    desc.is_reported = is_pcie_hip;
    desc.table_name = "PCI Express Hard-IP Blocks";
    desc.columns = std::move(columns);
    desc.transposed = true;
    return desc;
}
} // namespace

const RPT_GXB_CHANNEL_TABLE_DESC &rpt_pcie_hip_table_desc()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. C++ initialises such a local once, even when several threads arrive together.
    static const RPT_GXB_CHANNEL_TABLE_DESC s_desc = make_pcie_hip_table_desc();
    return s_desc;
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_pcie_hip_table()
{
    return rpt_collect_gxb_channel_table(*this, rpt_pcie_hip_table_desc());
}
