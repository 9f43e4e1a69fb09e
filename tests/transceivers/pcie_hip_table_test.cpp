// The PCI Express hard-IP table (panel 74) through the report manager: the
// transposed panel (one row per setting, one column per block), the texts of
// the link, payload, MSI and identifier settings, the text of a bit vector,
// "N/A" where a block lacks a setting or a power of two does not fit 64 bits,
// and a panel of more blocks than a page of the transposition holds.
#include "transceivers/rpt_collector_pcie_hips.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cga.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/ztl_bool_vector_sys.h"
#include "manager/rpt_manager.h"
#include "tests/support/panel_text.h"
#include "tests/support/table_text.h"
#include "tools/design_loader.h"
#include "transceivers/rpt_bit_vector_text.h"

namespace
{
// Internal family 42 reports PCI Express hard IP; 41 does not.
constexpr DEV_FAMILY_ENUM PCIE_FAMILY = 42;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 41;
// The design text in DesignFileGivesBitsAsText spells this type out as 950, so the two have to
// change together.
constexpr int HIP_TYPE = 950;
// Given to atoms of the kind hssi_rx, which the panel has to pass over: beside blocks they add no
// column, and alone they give no panel.
constexpr int OTHER_TYPE = 951;

const char *const TITLE = "PCI Express Hard-IP Blocks";

// This array and the two below are indexed by BAR number in block(), in step with the six-element
// arrays of HIP_BLOCK. The entries must run from BAR0 to BAR5, or a setting lands in the row of
// another BAR.
const int BAR_64_BIT[] = {CGA_BOOL_PCIE_HIP_BAR0_64_BIT, CGA_BOOL_PCIE_HIP_BAR1_64_BIT,
                          CGA_BOOL_PCIE_HIP_BAR2_64_BIT, CGA_BOOL_PCIE_HIP_BAR3_64_BIT,
                          CGA_BOOL_PCIE_HIP_BAR4_64_BIT, CGA_BOOL_PCIE_HIP_BAR5_64_BIT};
const int BAR_PREFETCHABLE[] = {
    CGA_BOOL_PCIE_HIP_BAR0_PREFETCHABLE, CGA_BOOL_PCIE_HIP_BAR1_PREFETCHABLE,
    CGA_BOOL_PCIE_HIP_BAR2_PREFETCHABLE, CGA_BOOL_PCIE_HIP_BAR3_PREFETCHABLE,
    CGA_BOOL_PCIE_HIP_BAR4_PREFETCHABLE, CGA_BOOL_PCIE_HIP_BAR5_PREFETCHABLE};
const int BAR_SIZE[] = {CGA_UINT_PCIE_HIP_BAR0_SIZE, CGA_UINT_PCIE_HIP_BAR1_SIZE,
                        CGA_UINT_PCIE_HIP_BAR2_SIZE, CGA_UINT_PCIE_HIP_BAR3_SIZE,
                        CGA_UINT_PCIE_HIP_BAR4_SIZE, CGA_UINT_PCIE_HIP_BAR5_SIZE};

// Every setting of one block.
struct HIP_BLOCK
{
    std::string name;
    bool spec_2_0, gen2_rate;
    // Texts of 0 and 1 with the highest bit first, whose length counts too. For the link width,
    // "11110000" shows 4, "00000000" shows 8 and the other texts tried show 1. For the virtual
    // channels, seven zeros show 1 and the other texts tried show 2.
    std::string link_width, virtual_channels;
    // A power of two counted from 128 bytes, not a byte count: the panel shows 128 * 2^value, so 2
    // gives 512 and 0 gives 128.
    uint32_t max_payload;
    bool bar_64_bit[6], bar_prefetchable[6];
    // A number of address bits, shown as it is: 28 reads "28 bits". Zero is shown as "0 bits",
    // which differs from a missing size, shown as "N/A".
    uint32_t bar_size[6];
    // The number of an enumeration value, which the panel turns into its user text: 0 is "None", 1
    // is "16 bytes" and 2 is "256 bytes".
    int bar_io_size;
    uint32_t bar_prefetch, device_id, subsystem_id, revision_id, vendor_id, subsystem_vendor_id,
        class_code, link_port_number;
    // Chooses between two counts and not between Yes and No: true shows 64 and false shows 32.
    bool tags_64;
    // Also an enumeration value: 0 shows "None", 2 shows "Range B" and 3 shows "Range C".
    int completion_timeout;
    // The exponent of the message count: 5 shows 32 messages, and 0 shows 1, not none.
    uint32_t msi_log2;
    bool msix;
    // The table size and both offsets are shown in hexadecimal, the two BAR numbers in decimal.
    uint32_t msix_table_size, msix_offset, msix_bar, msix_pba_offset, msix_pba_bar;
    bool aer, ecrc_check, ecrc_generation, ecrc_forwarding, rx_buffer_ecc;
};

// The values are matched to the fields by position. Many neighbours share a type, so a field added
// or moved in HIP_BLOCK can shift them without a compiler error. The middle column of ROWS_A_B
// holds the texts of these values, for example 4466 as "0x1172" and 0x0A0B as "0xa0b" without the
// leading zero.
const HIP_BLOCK BLOCK_A = {"top|pcie_a",
                           true,
                           true,
                           "11110000",
                           "0000000",
                           2,
                           {true, false, true, false, false, false},
                           {true, false, false, false, true, false},
                           {28, 12, 20, 0, 16, 0},
                           1,
                           64,
                           0xE001,
                           0x0A0B,
                           1,
                           4466,
                           4466,
                           0xFF0000,
                           0,
                           true,
                           2,
                           5,
                           true,
                           0x3F,
                           0x1000,
                           2,
                           0x2000,
                           3,
                           true,
                           true,
                           false,
                           true,
                           false};
// The single flags are the opposite of those in BLOCK_A, so a column filled from the wrong block
// shows up in these rows. Many numbers are zero, which checks that a zero that is present is
// printed as "0" or "0x0" and not as "N/A".
const HIP_BLOCK BLOCK_B = {"top|pcie_b",
                           false,
                           false,
                           "00000000",
                           "0000001",
                           0,
                           {false, false, false, false, false, true},
                           {false, true, false, false, false, true},
                           {0, 4, 8, 0, 0, 64},
                           0,
                           0,
                           4,
                           0,
                           0,
                           0x10EE,
                           0,
                           0x58000,
                           1,
                           false,
                           0,
                           0,
                           false,
                           0,
                           0,
                           0,
                           0,
                           0,
                           false,
                           false,
                           true,
                           false,
                           true};

// The panel rows of BLOCK_A, placed at 4242, and BLOCK_B, unplaced.
const std::vector<std::vector<std::string>> ROWS_A_B = {
    {"Name", "top|pcie_a", "top|pcie_b"},
    {"Location", "LOCATION_4242", RDB_UNASSIGNED},
    {"Protocol Spec", "2.0", "1.1"},
    {"Datarate Spec", "5 Gbps", "2.5 Gbps"},
    {"Link Width", "4", "8"},
    {"Max Payload Size (bytes)", "512", "128"},
    {"Virtual Channels", "1", "2"},
    // The row ends at its first empty cell: the header stands alone.
    {"BAR Registers"},
    {" BAR0 Type", "64-bit Prefetchable", "32-bit Non-Prefetchable"},
    {" BAR0 Size", "28 bits", "0 bits"},
    {" BAR1 Type", "32-bit Non-Prefetchable", "32-bit Prefetchable"},
    {" BAR1 Size", "12 bits", "4 bits"},
    {" BAR2 Type", "64-bit Non-Prefetchable", "32-bit Non-Prefetchable"},
    {" BAR2 Size", "20 bits", "8 bits"},
    {" BAR3 Type", "32-bit Non-Prefetchable", "32-bit Non-Prefetchable"},
    {" BAR3 Size", "0 bits", "0 bits"},
    {" BAR4 Type", "32-bit Prefetchable", "32-bit Non-Prefetchable"},
    {" BAR4 Size", "16 bits", "0 bits"},
    {" BAR5 Type", "32-bit Non-Prefetchable", "64-bit Prefetchable"},
    {" BAR5 Size", "0 bits", "64 bits"},
    {"BAR I/O", "16 bytes", "None"},
    {"BAR Prefetch", "64", "0"},
    {"Device ID", "0xe001", "0x4"},
    {"Subsystem ID", "0xa0b", "0x0"},
    {"Revision ID", "0x1", "0x0"},
    {"Vendor ID", "0x1172", "0x10ee"},
    {"Subsystem Vendor ID", "0x1172", "0x0"},
    {"Class Code", "0xff0000", "0x58000"},
    {"Link Port Number", "0x0", "0x1"},
    {"Tags Supported", "64", "32"},
    {"Completion Timeout", "Range B", "None"},
    {"MSI Messages", "32", "1"},
    {"MSI-X", "Yes", "No"},
    {" MSI-X Table Size", "0x3f", "0x0"},
    {" MSI-X Offset", "0x1000", "0x0"},
    {" MSI-X BAR", "2", "0"},
    {" MSI-X PBA Offset", "0x2000", "0x0"},
    {" MSI-X PBA BAR", "3", "0"},
    {"Advanced Error Reporting", "Yes", "No"},
    {"ECRC Check", "Yes", "No"},
    {"ECRC Generation", "No", "Yes"},
    {"ECRC Forwarding", "Yes", "No"},
    {"RX/Retry Buffer ECC", "No", "Yes"},
};

// The collector's entry lines on the debug channel.
long entry_messages()
{
    // Only texts equal to the whole line are counted, over all records held at the time. A test
    // therefore clears the records just before it collects the panel, so that the count belongs to
    // that run alone.
    const std::vector<std::string> texts = msg_get_debug_texts();
    return std::count(texts.begin(), texts.end(), "Entering PCIe HIP rpt info");
}

// The tests add atoms to m_design and then call panel() for the whole text or panel_row() for one
// setting. Both collect the panel anew from the design as it stands, so atoms, attributes and the
// family can be changed between calls. SetUp has already chosen a family that reports the panel.
class PcieHipTableTest : public testing::Test
{
  protected:
    void SetUp() override { use_family(PCIE_FAMILY); }

    // A fresh design of the family, for the next case of a table.
    void restart()
    {
        // The reset comes first and the family after it, so that the family belongs to the fresh
        // model. Without the reset, the cases of a table, which all use atom 1, would build on one
        // another.
        host_reset();
        use_family(PCIE_FAMILY);
    }

    // May be called again in the middle of a test: the atoms stay and only the family changes,
    // which is how the gate is tested with a block still in the design.
    void use_family(DEV_FAMILY_ENUM family)
    {
        m_design.family(family, "Family", true);
        m_design.base_family(family).internal_family(family);
    }

    // A block without settings.
    void bare_block(uint32_t id, const std::string &name)
    {
        // The atom is made before its name and attributes, since those calls refer to it by its
        // id.
        m_design.atom(id, HIP_TYPE, {"hssi_pcie_hip"});
        m_design.name(id, name);
    }

    // Writes every setting, including those that are false or zero. A setting that is left out
    // gives "N/A", so skipping the zeros here would change the expected rows of BLOCK_B.
    void block(uint32_t id, const HIP_BLOCK &b)
    {
        bare_block(id, b.name);
        flag(id, CGA_BOOL_PCIE_HIP_SPEC_2_0, b.spec_2_0);
        flag(id, CGA_BOOL_PCIE_HIP_GEN2_RATE, b.gen2_rate);
        // Bit texts have a builder call of their own because their length matters as well as their
        // set bits: "0000" must not read like "00000000".
        m_design.bit_vector_attribute(id, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, b.link_width);
        m_design.bit_vector_attribute(id, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS,
                                      b.virtual_channels);
        number(id, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, b.max_payload);
        // One pass writes the three attributes of one BAR. The two flags together make the type
        // row, so true and false for BAR2 of BLOCK_A read "64-bit Non-Prefetchable".
        for (int bar = 0; bar < 6; ++bar)
        {
            flag(id, BAR_64_BIT[bar], b.bar_64_bit[bar]);
            flag(id, BAR_PREFETCHABLE[bar], b.bar_prefetchable[bar]);
            number(id, BAR_SIZE[bar], b.bar_size[bar]);
        }
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_PCIE_HIP_BAR_IO_SIZE, b.bar_io_size);
        number(id, CGA_UINT_PCIE_HIP_BAR_PREFETCH, b.bar_prefetch);
        number(id, CGA_UINT_PCIE_HIP_DEVICE_ID, b.device_id);
        number(id, CGA_UINT_PCIE_HIP_SUBSYSTEM_ID, b.subsystem_id);
        number(id, CGA_UINT_PCIE_HIP_REVISION_ID, b.revision_id);
        number(id, CGA_UINT_PCIE_HIP_VENDOR_ID, b.vendor_id);
        number(id, CGA_UINT_PCIE_HIP_SUBSYSTEM_VENDOR_ID, b.subsystem_vendor_id);
        number(id, CGA_UINT_PCIE_HIP_CLASS_CODE, b.class_code);
        number(id, CGA_UINT_PCIE_HIP_LINK_PORT_NUMBER, b.link_port_number);
        flag(id, CGA_BOOL_PCIE_HIP_64_TAGS, b.tags_64);
        m_design.attribute(id, HOST_ATTR_ENUM, CGA_ENUM_PCIE_HIP_COMPLETION_TIMEOUT,
                           b.completion_timeout);
        number(id, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, b.msi_log2);
        flag(id, CGA_BOOL_PCIE_HIP_MSIX, b.msix);
        number(id, CGA_UINT_PCIE_HIP_MSIX_TABLE_SIZE, b.msix_table_size);
        number(id, CGA_UINT_PCIE_HIP_MSIX_OFFSET, b.msix_offset);
        number(id, CGA_UINT_PCIE_HIP_MSIX_BAR, b.msix_bar);
        number(id, CGA_UINT_PCIE_HIP_MSIX_PBA_OFFSET, b.msix_pba_offset);
        number(id, CGA_UINT_PCIE_HIP_MSIX_PBA_BAR, b.msix_pba_bar);
        flag(id, CGA_BOOL_PCIE_HIP_ADVANCED_ERROR_REPORTING, b.aer);
        flag(id, CGA_BOOL_PCIE_HIP_ECRC_CHECK, b.ecrc_check);
        flag(id, CGA_BOOL_PCIE_HIP_ECRC_GENERATION, b.ecrc_generation);
        flag(id, CGA_BOOL_PCIE_HIP_ECRC_FORWARDING, b.ecrc_forwarding);
        flag(id, CGA_BOOL_PCIE_HIP_RX_BUFFER_ECC, b.rx_buffer_ecc);
    }

    // A false flag is stored as 0 and so is present: it shows "No", or the other text of its row,
    // where a missing flag shows "N/A".
    void flag(uint32_t id, int attribute, bool value)
    {
        m_design.attribute(id, HOST_ATTR_BOOL, attribute, value ? 1 : 0);
    }
    void number(uint32_t id, int attribute, uint32_t value)
    {
        m_design.attribute(id, HOST_ATTR_UINT, attribute, value);
    }

    // Gives the title line followed by one line per row, or "none" when no panel was made.
    std::string panel() { return collected_panel_text(m_design, RPT_PANEL_PCIE_HIP); }

    // The cells of the named panel row after its name; empty when the panel has no such row.
    std::vector<std::string> panel_row(const std::string &name)
    {
        // The manager lives until the function returns, so the table is read while it still
        // exists, and the cells are handed back as copies.
        RPT_MANAGER manager(&m_design.facade());
        RDB_OBJECT *object = manager.collect_report_panel(RPT_PANEL_PCIE_HIP, true);
        const RDB_TABLE_OBJECT *table =
            object ? object->dynamic_cast_to_RDB_TABLE_OBJECT() : nullptr;
        // A text that no setting shows, so a failing test tells a missing panel from a missing
        // row, which gives an empty list.
        if (!table)
            return {"no table"};
        // The panel is transposed, so the search for a setting runs down the rows and the cells
        // after the name are the blocks.
        for (int row = 0; row < table->get_number_of_rows(); ++row)
        {
            std::vector<std::string> cells = row_texts(*table, row);
            // The name must match in full, including the leading space of the indented rows: "
            // BAR3 Size" is found, "BAR3 Size" is not.
            if (!cells.empty() && cells[0] == name)
                return std::vector<std::string>(cells.begin() + 1, cells.end());
        }
        return {};
    }

    DESIGN_BUILDER m_design;
};

// The blocks are added with id 4 before id 2, and the expected columns keep that order, so sorting
// them by id would fail here. The receiver atom between them must leave no column.
TEST_F(PcieHipTableTest, TwoBlocksGiveOneRowPerSettingAndOneColumnPerBlock)
{
    block(4, BLOCK_A);
    m_design.find_atom(4).set_location_index(4242);
    m_design.atom(5, OTHER_TYPE, {"hssi_rx"});
    block(2, BLOCK_B); // unplaced

    // Cleared after the design is built and before the panel is collected, so that the single
    // entry line expected below comes from this collection.
    msg_clear_debug_records();
    EXPECT_EQ(panel(), expected_table(TITLE, ROWS_A_B));
    EXPECT_EQ(entry_messages(), 1);

    // The exported descriptor makes these rows: its headers are the row names.
    std::vector<std::string> names;
    for (const std::vector<std::string> &row : ROWS_A_B)
        names.push_back(row[0]);
    // Compares the names in order as well as in content, so a row added to the descriptor needs
    // its line in ROWS_A_B at the same place.
    EXPECT_EQ(rpt_gxb_channel_header(rpt_pcie_hip_table_desc()), names);
}

TEST_F(PcieHipTableTest, TheFitterFolderFilesThePanelUnderTheGateAlone)
{
    block(1, BLOCK_A);
    {
        // The block ends the manager's life before the outline is read: the panel has to remain in
        // the report's folder tree without it.
        RPT_MANAGER manager(&m_design.facade());
        ASSERT_NE(manager.collect_report_panel(RPT_PANEL_PCIE_HIP, true), nullptr);
    }
    EXPECT_EQ(folder_outline(*host_model().report->get_root_folder()),
              std::string(RDB_RESOURCE_USAGE_SECTION_NAME) + "/\n  " + TITLE + "\n");

    // A family without the capability: no panel, though blocks exist.
    use_family(OTHER_FAMILY);
    EXPECT_EQ(panel(), "none");
}

// The entry line still appears once, so the collector did run. The panel is absent because no
// block was found, not because the family gate stopped it.
TEST_F(PcieHipTableTest, NoBlockGivesNoPanel)
{
    m_design.atom(1, OTHER_TYPE, {"hssi_rx"});
    msg_clear_debug_records();
    EXPECT_EQ(panel(), "none");
    EXPECT_EQ(entry_messages(), 1);
}

// The settings whose texts the table computes, one block each.
TEST_F(PcieHipTableTest, ComputedSettingTexts)
{
    struct CASE
    {
        const char *row;
        // Decides which of the next two fields is stored: bits for a bit vector, number for the
        // other kinds.
        HOST_ATTR_KIND_ENUM kind;
        int attribute;
        int64_t number;   // for a number
        // Must not be null even where it is unused, because the trace text below is joined from
        // it; the number cases give an empty text.
        const char *bits; // for a bit vector
        const char *shown;
    };
    // The payload cases sit at the edges of 128 * 2^n, which is 2^(n+7): 25 gives 2^32, 56 gives
    // 2^63, and 57 would need 2^64 and shows "N/A". For 4294967295, adding 7 in 32 bits would wrap
    // to 6 and give 64, so that case guards the range check. The message count has no factor, so
    // its last fitting exponent is 63.
    const CASE cases[] = {
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "11110000",
         "4"},
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "00000000",
         "8"},
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "11111111",
         "1"},
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "10000000",
         "1"},
        // The whole text is compared: other lengths never match.
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "0000", "1"},
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "011110000",
         "1"},
        {"Link Width", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, 0, "", "1"},
        {"Virtual Channels", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS, 0,
         "0000000", "1"},
        {"Virtual Channels", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS, 0,
         "0000001", "2"},
        {"Virtual Channels", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS, 0,
         "1000000", "2"},
        {"Virtual Channels", HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS, 0,
         "00000000", "2"},
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 0, "",
         "128"},
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 2, "",
         "512"},
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 5, "",
         "4096"},
        // Exact beyond 32 bits, up to the largest power that fits 64 bits.
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 25, "",
         "4294967296"},
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 56, "",
         "9223372036854775808"},
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE, 57, "",
         "N/A"},
        {"Max Payload Size (bytes)", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MAX_PAYLOAD_SIZE,
         4294967295LL, "", "N/A"},
        {"MSI Messages", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, 0, "", "1"},
        {"MSI Messages", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, 5, "", "32"},
        {"MSI Messages", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, 32, "", "4294967296"},
        {"MSI Messages", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, 63, "",
         "9223372036854775808"},
        {"MSI Messages", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSI_MESSAGES_LOG2, 64, "", "N/A"},
        // Hexadecimal: "0x" and lower-case digits.
        {"Vendor ID", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_VENDOR_ID, 4466, "", "0x1172"},
        {"Vendor ID", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_VENDOR_ID, 0, "", "0x0"},
        {"Class Code", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_CLASS_CODE, 4294967295LL, "",
         "0xffffffff"},
        {" MSI-X PBA Offset", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSIX_PBA_OFFSET, 0xABCDE, "",
         "0xabcde"},
        // Decimal.
        {" MSI-X BAR", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_MSIX_BAR, 4294967295LL, "", "4294967295"},
        {" BAR3 Size", HOST_ATTR_UINT, CGA_UINT_PCIE_HIP_BAR3_SIZE, 4294967295LL, "",
         "4294967295 bits"},
        // An enumeration value without a user text shows its number.
        {"Completion Timeout", HOST_ATTR_ENUM, CGA_ENUM_PCIE_HIP_COMPLETION_TIMEOUT, 3, "",
         "Range C"},
        {"BAR I/O", HOST_ATTR_ENUM, CGA_ENUM_PCIE_HIP_BAR_IO_SIZE, 2, "", "256 bytes"},
        {"BAR I/O", HOST_ATTR_ENUM, CGA_ENUM_PCIE_HIP_BAR_IO_SIZE, 9, "", "9"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.row) + " " + c.bits + " " + std::to_string(c.number));
        restart();
        bare_block(1, "top|hip");
        if (c.kind == HOST_ATTR_BIT_VECTOR)
            m_design.bit_vector_attribute(1, c.attribute, c.bits);
        else
            m_design.attribute(1, c.kind, c.attribute, c.number);
        // Exactly one cell is expected, so the check also fails if a block of an earlier case is
        // still there and adds a second column.
        EXPECT_EQ(panel_row(c.row), std::vector<std::string>{c.shown});
    }
}
// A block lacks settings: each shows "N/A" (a BAR type when either flag is
// missing), never a value read for an earlier block; a bit vector given as
// a list of numbers is no bit vector the table can read.
TEST_F(PcieHipTableTest, MissingSettingsShowNotAvailableAndNothingCarriesOverFromAnEarlierBlock)
{
    // The complete block goes first on purpose: a value kept from it would appear in the columns
    // of the two sparse blocks after it.
    block(1, BLOCK_A);
    bare_block(2, "top|bare");
    // Only the 64-bit flag of BAR0 and the size of BAR1.
    bare_block(3, "top|partial");
    // One flag is not enough for a type, so the BAR0 type row still expects "N/A" for this block.
    flag(3, CGA_BOOL_PCIE_HIP_BAR0_64_BIT, true);
    number(3, CGA_UINT_PCIE_HIP_BAR1_SIZE, 12);
    // The numbers 4 to 7 name the same bits as "11110000" in BLOCK_A, yet the expected text is
    // "N/A" and not 4: a list does not say how long the vector is.
    m_design.attribute_numbers(3, HOST_ATTR_BIT_VECTOR, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH,
                               {4, 5, 6, 7});

    std::string expected = std::string(TITLE) + "\n";
    // The expected text is derived from ROWS_A_B, where row[1] is the column of BLOCK_A. Location
    // is a case of its own because that block is not placed here, unlike in the first test.
    for (const std::vector<std::string> &row : ROWS_A_B)
    {
        const std::string &name = row[0];
        if (name == "Name")
            expected += row_line({"Name", "top|pcie_a", "top|bare", "top|partial"});
        else if (name == "Location")
            expected += row_line({"Location", RDB_UNASSIGNED, RDB_UNASSIGNED, RDB_UNASSIGNED});
        else if (name == "BAR Registers")
            expected += row_line({"BAR Registers"});
        else if (name == " BAR1 Size")
            expected += row_line({name, row[1], "N/A", "12 bits"});
        else
            expected += row_line({name, row[1], "N/A", "N/A"});
    }
    EXPECT_EQ(panel(), expected);
}

// More blocks than the 40 rows a transposition page holds: every block has its column.
TEST_F(PcieHipTableTest, MoreThanFortyBlocksInOneTransposedTable)
{
    // Must stay above 40, or the second page of the transposition is never reached. Here 45 leaves
    // 5 blocks beyond the first page.
    const int blocks = 45;
    std::vector<std::string> names{"Name"}, locations{"Location"};
    for (int k = 0; k < blocks; ++k)
    {
        // A copy, because the name is replaced for each block. Even k take BLOCK_A and odd k
        // BLOCK_B, so a column lost or moved by one at the page border no longer matches its
        // neighbours.
        HIP_BLOCK settings = k % 2 == 0 ? BLOCK_A : BLOCK_B;
        settings.name = "top|pcie" + std::to_string(k);
        block(100 + k, settings);
        names.push_back(settings.name);
        if (k % 2 == 0)
        {
            // Only even blocks are placed, each at its own index from 5000 to 5044, so the
            // location row identifies the column and not just the kind of block.
            m_design.find_atom(100 + k).set_location_index(5000 + k);
            locations.push_back("LOCATION_" + std::to_string(5000 + k));
        }
        else
            locations.push_back(RDB_UNASSIGNED);
    }
    std::string expected = std::string(TITLE) + "\n";
    for (const std::vector<std::string> &row : ROWS_A_B)
    {
        if (row[0] == "Name")
            expected += row_line(names);
        else if (row[0] == "Location")
            expected += row_line(locations);
        else if (row.size() == 1)
            expected += row_line(row);
        else
        {
            // Repeats the two known columns in the order of the blocks: 23 cells from BLOCK_A and
            // 22 from BLOCK_B, after the row name.
            std::vector<std::string> cells{row[0]};
            for (int k = 0; k < blocks; ++k)
                cells.push_back(row[k % 2 == 0 ? 1 : 2]);
            expected += row_line(cells);
        }
    }
    EXPECT_EQ(panel(), expected);
}

// In the 33-bit case bits 32 and 31 give the leading "11", bits 30 to 1 give thirty zeros and bit
// 0 the final "1". A slip at the word border between bits 31 and 32 would break that text.
TEST(BitVectorToBinaryText, HighestBitFirstOneCharacterPerBit)
{
    struct CASE
    {
        uint32_t size;
        std::vector<uint32_t> set;
        std::string text;
    };
    const CASE cases[] = {
        {0, {}, ""},
        {3, {0}, "001"},
        {3, {2}, "100"},
        {8, {4, 5, 6, 7}, "11110000"},
        {40, {39}, "1" + std::string(39, '0')},
        // Across the 32-bit words of the vector.
        {33, {0, 31, 32}, "11" + std::string(29, '0') + "01"},
        {64, {}, std::string(64, '0')},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.text);
        ZTL_BOOL_VECTOR vector(c.size, false);
        for (uint32_t bit : c.set)
            vector.set(bit, true);
        // The out text is emptied first, and returned.
        std::string text = "left over";
        // Comparing addresses proves that the caller's own string is returned and not a copy,
        // which lets the call stand inside an expression as in the design file test.
        EXPECT_EQ(&bit_vector_to_binary_text(vector, text), &text);
        EXPECT_EQ(text, c.text);
    }
}

// The attribute interface gives a bit vector given by its bits exactly, as
// many bits as given, replacing what the out vector held; a list of numbers
// or a missing attribute answers false and leaves the vector alone.
TEST(CgaBitVector, ReadsTheGivenBitsExactly)
{
    DESIGN_BUILDER design;
    design.atom(1, HIP_TYPE, {"hssi_pcie_hip"});
    // The rightmost character is bit 0, so this text sets bit 1 alone in a vector of four bits.
    design.bit_vector_attribute(1, 2, "0010");
    design.bit_vector_attribute(1, 3, "");
    design.attribute_numbers(1, HOST_ATTR_BIT_VECTOR, 4, {1, 3});
    const CDB_ATOM_NODE *atom = &design.find_atom(1);
    const CGA_INTERFACE &cga = *cga_current_interface();

    // Starts longer than the four bits to be read and with every bit set, so a length or a bit
    // that was not replaced would show in the comparison.
    ZTL_BOOL_VECTOR vector(40, true);
    ASSERT_TRUE(cga.get_bit_vector_data(atom, 2, vector));
    ZTL_BOOL_VECTOR expected(4, false);
    expected.set(1, true);
    EXPECT_EQ(vector, expected);
    // An attribute with no bits is still present: the call answers true and empties the vector,
    // unlike the missing attribute 9 below.
    ASSERT_TRUE(cga.get_bit_vector_data(atom, 3, vector));
    EXPECT_TRUE(vector.empty());

    const ZTL_BOOL_VECTOR before(5, true);
    // Filled again because the empty text has just emptied it; an untouched vector can only be
    // told from a cleared one when it holds something.
    vector = before;
    EXPECT_FALSE(cga.get_bit_vector_data(atom, 4, vector));
    EXPECT_FALSE(cga.get_bit_vector_data(atom, 9, vector));
    EXPECT_EQ(vector, before);

    // The list readers see a bit text as the numbers of its set bits.
    std::vector<int64_t> numbers;
    ASSERT_TRUE(cga.get_bit_vector_data(atom, 2, numbers));
    EXPECT_EQ(numbers, std::vector<int64_t>{1});

    // Characters other than 0 and 1 are refused when the design is built, so a mistyped text
    // cannot turn into a shorter or different vector.
    EXPECT_THROW(design.bit_vector_attribute(1, 5, "01x"), DESIGN_BUILDER_ERROR);
}

// A design file gives a bit vector by its bits, keyed by number or name.
TEST(CgaBitVector, DesignFileGivesBitsAsText)
{
    DESIGN_BUILDER design;
    // The key "1" is read back below as the virtual channels, so it relies on the number of that
    // constant. The list under "3" is accepted by the loader but cannot be read as a vector.
    load_design_text(R"({"format": "panelworks-design/1", "atoms": [{"id": 1, "type": 950,
        "kinds": ["hssi_pcie_hip"], "attributes": {"bit_vector":
        {"CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH": "11110000", "1": "0000000", "3": [2]}}}]})",
                     "t.json", design);
    const CDB_ATOM_NODE *atom = &design.find_atom(1);
    ZTL_BOOL_VECTOR vector;
    std::string text;
    ASSERT_TRUE(cga_current_interface()->get_bit_vector_data(
        atom, CGA_BIT_VECTOR_PCIE_HIP_LINK_WIDTH, vector));
    // Both conversions share one vector and one string, which works because each call replaces the
    // earlier contents.
    EXPECT_EQ(bit_vector_to_binary_text(vector, text), "11110000");
    ASSERT_TRUE(cga_current_interface()->get_bit_vector_data(
        atom, CGA_BIT_VECTOR_PCIE_HIP_VIRTUAL_CHANNELS, vector));
    EXPECT_EQ(bit_vector_to_binary_text(vector, text), "0000000");
    EXPECT_FALSE(cga_current_interface()->get_bit_vector_data(atom, 3, vector));
}

// The sample's two blocks have the settings of BLOCK_A and BLOCK_B, with
// bit vectors given by their bits and attributes keyed by name and number.
TEST(PcieHipSample, PanelOfTheSample)
{
    DESIGN_BUILDER design;
    // The file is read from the examples directory, so an edit to the sample's settings, or to the
    // order or placement of its blocks, has to be matched in ROWS_A_B.
    load_design_file(std::string(PANELWORKS_EXAMPLES_DIR) + "/samples/pcie_hip.json", design);
    std::string expected = std::string(TITLE) + "\n";
    // Only the names differ from ROWS_A_B. The location row is taken as it is, so the first block
    // of the sample must sit at index 4242 and the second must be unplaced.
    for (const std::vector<std::string> &row : ROWS_A_B)
        expected +=
            row[0] == "Name" ? row_line({"Name", "pcie_x4|hip", "pcie_x8|hip"}) : row_line(row);
    EXPECT_EQ(collected_panel_text(design, RPT_PANEL_PCIE_HIP), expected);
}

} // namespace
