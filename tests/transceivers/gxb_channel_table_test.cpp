// The walk shared by the one-row-per-atom transceiver tables: rows in
// node-list order, the header at the first reported atom, the family test
// and the per-atom refusal, "N/A" for a setting the atom lacks, and the
// transposed copy of a detail table with more channels than a page holds.
#include "transceivers/rpt_gxb_channel_table.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "tests/support/table_text.h"
#include "transceivers/rpt_gxb_cells.h"

namespace
{
// Stands for the device, base and internal family alike in SetUp; the family test then changes
// them separately.
constexpr DEV_FAMILY_ENUM SERVED = 20;
constexpr int CHANNEL_TYPE = 900;
constexpr int OTHER_TYPE = 901;

// Decides once for the whole table and looks at the internal family, whereas refuse_base_family is
// asked for each channel atom and looks at the base family. Keeping the two on different fields
// lets a test fail one and pass the other.
bool serves_family(const RPT_GXB_DESIGN &design)
{
    return design.internal_family == SERVED;
}
// Selects by the kind given to the atom; the atom type numbers play no part.
bool is_channel(const CDB_ATOM_NODE *atom)
{
    return atom->is_hssi_rx();
}
// A null result accepts the atom; a text refuses it and becomes the debug message.
const char *refuse_base_family(const RPT_GXB_DESIGN &design)
{
    return design.base_family == SERVED ? nullptr : "Unknown device family for this HSSI atom.";
}

// Initialised by position, so the entries must follow the field order of the descriptor. Each
// column pairs a heading with the function that fills its cell, and the settings are chosen by
// template argument.
RPT_GXB_CHANNEL_TABLE_DESC table_desc(bool transposed)
{
    return RPT_GXB_CHANNEL_TABLE_DESC{
        "Entering test table",
        serves_family,
        is_channel,
        refuse_base_family,
        nullptr,
        nullptr,
        "Test Channels",
        {{"Name", rpt_gxb_name_cell},
         {"Channel", rpt_gxb_uint_cell<CGA_UINT_CHANNEL_NUM>},
         {"Run Length", rpt_gxb_on_off_cell<CGA_BOOL_RUN_LENGTH_ENABLE>}},
        transposed,
        false};
}

class GxbChannelTableTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(SERVED, "Family", true);
        m_design.base_family(SERVED).internal_family(SERVED);
    }

    // Sets both settings. A test that needs an atom without them has to create it directly, as the
    // first test does with atom 8.
    void channel(uint32_t id, const std::string &name, int number, bool run_length)
    {
        m_design.atom(id, CHANNEL_TYPE, {"hssi_rx"});
        m_design.name(id, name);
        m_design.attribute(id, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, number);
        m_design.attribute(id, HOST_ATTR_BOOL, CGA_BOOL_RUN_LENGTH_ENABLE, run_length);
    }

    std::string collected(bool transposed)
    {
        RPT_DEVICE_INFO info;
        // Stays at SERVED even when a test changes the family of the design, so the refusals come
        // from the design's own values.
        info.init(SERVED, SERVED);
        RPT_COLLECTOR collector(&m_design.facade(), &info);
        // The caller owns the returned table, and null means that nothing was reported.
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            rpt_collect_gxb_channel_table(collector, table_desc(transposed)));
        return table ? table_text(*table) : "none";
    }

    DESIGN_BUILDER m_design;
};

// Atoms are added in the order 5, 6, 3, 8, so sorting by id would put rx_a first. The transmitter
// 6 between them leaves no gap.
TEST_F(GxbChannelTableTest, RowsFollowTheNodeListAndMissingSettingsShowNotAvailable)
{
    channel(5, "top|rx_b", 1, true);
    m_design.atom(6, OTHER_TYPE, {"hssi_tx"});
    channel(3, "top|rx_a", 0, false);
    m_design.atom(8, CHANNEL_TYPE, {"hssi_rx"});
    m_design.name(8, "top|rx_bare");

    EXPECT_EQ(collected(false), "Test Channels\n" + row_line({"Name", "Channel", "Run Length"}) +
                                    row_line({"top|rx_b", "1", "On"}) +
                                    row_line({"top|rx_a", "0", "Off"}) +
                                    row_line({"top|rx_bare", "N/A", "N/A"}));
}

TEST_F(GxbChannelTableTest, FamilyTestAndBaseFamilyRefusal)
{
    channel(1, "top|rx", 0, true);
    m_design.internal_family(SERVED + 1);
    // Drops earlier messages so that the exact comparison covers this collection alone. The entry
    // message appears even though the family test fails, and no refusal follows because no atom is
    // visited.
    msg_clear_debug_records();
    EXPECT_EQ(collected(false), "none");
    EXPECT_EQ(msg_get_debug_texts(), std::vector<std::string>{"Entering test table"});

    // A served internal family on another base family: one refusal per atom, no table.
    channel(2, "top|rx2", 1, true);
    // The internal family passes again while the base family is now 22, so the walk starts and
    // refuses both channels.
    m_design.internal_family(SERVED).base_family(SERVED + 2);
    m_design.family(SERVED + 2, "Other", true);
    msg_clear_debug_records();
    EXPECT_EQ(collected(false), "none");
    EXPECT_EQ(msg_get_debug_texts(),
              (std::vector<std::string>{"Entering test table",
                                        "Unknown device family for this HSSI atom.",
                                        "Unknown device family for this HSSI atom."}));
}

// Transposed, each setting is one row of 46 cells: the heading and 45 channels. The last channel,
// k = 44, contributes "top|rx44", "44" and "On". A copy that stopped at a page or split there
// would not match these three rows.
TEST_F(GxbChannelTableTest, TransposedTableHoldsEveryChannelOfALargeDesign)
{
    const int channels = 45;
    std::vector<std::string> names{"Name"}, numbers{"Channel"}, run_lengths{"Run Length"};
    for (int k = 0; k < channels; ++k)
    {
        channel(100 + k, "top|rx" + std::to_string(k), k, k % 2 == 0);
        names.push_back("top|rx" + std::to_string(k));
        numbers.push_back(std::to_string(k));
        run_lengths.push_back(k % 2 == 0 ? "On" : "Off");
    }
    EXPECT_EQ(collected(true),
              "Test Channels\n" + row_line(names) + row_line(numbers) + row_line(run_lengths));
}
} // namespace
