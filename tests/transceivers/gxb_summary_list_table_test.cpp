// The column-built table shape: every cell stays under the header it was
// appended with, though the atoms of one table get different columns; the
// header row gathers the headers of all rows in the order first met, and a
// row shows "N/A" under a header its atom has no cell for. A header an atom
// gives several times names as many columns. Detail tables come back turned.
#include "transceivers/rpt_gxb_summary_list_table.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_device_info.h"
#include "host/cdb.h"
#include "host/cga.h"
#include "host/cmp_facade.h"
#include "host/design_builder.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"
#include "tests/support/table_text.h"

namespace
{
typedef RPT_COLLECTOR_UTIL U;
typedef std::vector<std::string> CELLS;

constexpr DB_INPUT_PORT_TYPE PMA_DATA_IN = 19;
constexpr DB_OUTPUT_PORT_TYPE PMA_SERIAL_OUT = 3;
constexpr DB_INPUT_PORT_TYPE OUTPUT_BUFFER_IN = 9;
constexpr int OUTPUT_BUFFER_TYPE = 199;

bool is_channel(const CDB_ATOM_NODE *atom) { return atom->is_hssi_rx_pma() || atom->is_hssi_tx_pma(); }

// One cell "Lane" per unit of the atom's channel number: a header that an
// atom gives as often as it has lanes.
void lane_columns(const RPT_GXB_LIST_ROW &row, RPT_GXB_TEXTS &values, RPT_GXB_TEXTS &headers)
{
    uint32_t lanes = 0;
    cga_current_interface()->get_uint_data(row.atom, CGA_UINT_CHANNEL_NUM, &lanes);
    for (uint32_t k = 0; k < lanes; ++k)
    {
        values.push_back("lane " + std::to_string(k));
        headers.push_back("Lane");
    }
}

RPT_GXB_SUMMARY_LIST_DESC channel_desc(bool transposed)
{
    return {"Channels",
            is_channel,
            nullptr,
            {rpt_gxb_list_op<U::add_name_column>, rpt_gxb_list_op<U::add_receiver_channel_location_column>,
             lane_columns, rpt_gxb_list_op<U::add_transmitter_channel_location_column>},
            transposed};
}

class GxbSummaryListTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        m_design.family(44, "Tavrel", true);
        m_design.base_family(44);
    }

    // A channel PMA of the kind, named after the atom driving its port 19
    // (a receiver) or the output buffer it drives (a transmitter).
    void channel(uint32_t id, const char *kind, const std::string &name, uint32_t location,
                 uint32_t lanes)
    {
        m_design.atom(id, 0, {kind});
        if (m_design.find_atom(id).is_hssi_rx_pma())
        {
            m_design.atom(id + 100, 0);
            m_design.connect(id + 100, 1, 0, id, PMA_DATA_IN, 0);
        }
        else
        {
            m_design.atom(id + 100, OUTPUT_BUFFER_TYPE, {"io_obuf"});
            m_design.connect(id, PMA_SERIAL_OUT, 0, id + 100, OUTPUT_BUFFER_IN, 0);
        }
        m_design.name(id + 100, name);
        m_design.place(id, location);
        m_design.attribute(id, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, lanes);
    }

    std::string collected(bool transposed)
    {
        RPT_DEVICE_INFO info;
        info.init(44, 44);
        const RPT_GXB_DESIGN design{44, 44, &info, &m_design.device(), &m_design.netlist()};
        std::unique_ptr<RDB_TABLE_OBJECT> table(
            rpt_collect_gxb_summary_list_table(design, channel_desc(transposed)));
        return table ? table_text(*table) : "none";
    }

    DESIGN_BUILDER m_design;
};

// Receivers and transmitters in one table: a transmitter first fixes no
// header row; the receiver's location goes under its own header, not under
// the transmitter's, and the second lane of the last receiver opens a
// column of its own.
TEST_F(GxbSummaryListTest, EveryCellStaysUnderItsOwnHeader)
{
    channel(1, "hssi_tx_pma", "top|tx0", 10, 0);
    channel(2, "hssi_rx_pma", "top|rx0", 20, 1);
    channel(3, "hssi_tx_pma", "top|tx1", 30, 1);
    channel(4, "hssi_rx_pma", "top|rx1", 40, 2);
    EXPECT_EQ(collected(false),
              expected_table("Channels",
                             {{RDB_TBLE_HDR_NAME, RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION,
                               RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, "Lane", "Lane"},
                              {"top|tx0", "LOCATION_10", "N/A", "N/A", "N/A"},
                              {"top|rx0", "N/A", "LOCATION_20", "lane 0", "N/A"},
                              {"top|tx1", "LOCATION_30", "N/A", "lane 0", "N/A"},
                              {"top|rx1", "N/A", "LOCATION_40", "lane 0", "lane 1"}}));
    // Turned, each column is a row that reaches every channel.
    EXPECT_EQ(collected(true),
              expected_table("Channels",
                             {{RDB_TBLE_HDR_NAME, "top|tx0", "top|rx0", "top|tx1", "top|rx1"},
                              {RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION, "LOCATION_10", "N/A",
                               "LOCATION_30", "N/A"},
                              {RDB_TBLE_HDR_RECEIVER_CHANNEL_LOCATION, "N/A", "LOCATION_20", "N/A",
                               "LOCATION_40"},
                              {"Lane", "N/A", "lane 0", "lane 0", "lane 0"},
                              {"Lane", "N/A", "N/A", "N/A", "lane 1"}}));
}

TEST_F(GxbSummaryListTest, NoReportedAtomGivesNoTable)
{
    m_design.atom(1, 0, {"hssi_rx_pcs"});
    EXPECT_EQ(collected(false), "none");
    EXPECT_EQ(collected(true), "none");
}

// The list on its own: cells in a row's order, an empty cell kept as it is.
TEST(GxbSummaryList, RowsInHeaderOrder)
{
    RPT_GXB_SUMMARY_LIST list;
    list.add_row({{"A", "a1"}, {"B", ""}, {"B", "b2"}});
    list.add_row({{"C", "c1"}, {"A", "a2"}});
    list.add_row({});
    EXPECT_EQ(list.get_header(), (CELLS{"A", "B", "B", "C"}));
    EXPECT_EQ(list.get_row(0), (CELLS{"a1", "", "b2", "N/A"}));
    EXPECT_EQ(list.get_row(1), (CELLS{"a2", "N/A", "N/A", "c1"}));
    EXPECT_EQ(list.get_row(2), (CELLS{"N/A", "N/A", "N/A", "N/A"}));
    std::unique_ptr<RDB_TABLE_OBJECT> table(list.make_table("T"));
    EXPECT_EQ(table_text(*table), expected_table("T", {{"A", "B", "B", "C"},
                                                       {"a1", "", "b2", "N/A"},
                                                       {"a2", "N/A", "N/A", "c1"},
                                                       {"N/A", "N/A", "N/A", "N/A"}}));
}
} // namespace
