// The name, channel, protocol, location, CMU, PCIE hard-IP and bonding
// columns, run the way a transceiver table runs them: one header list for
// the table, one row per reported atom.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settingtext/settingtext_fixture.h"

#include "host/cga.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"

using namespace settingtext_test;

namespace
{
// Atom ids of the design.
constexpr uint32_t RX_PMA = 10;
constexpr uint32_t RX_INPUT_BUFFER = 11;
constexpr uint32_t RX_PCS = 12;
constexpr uint32_t CMU = 13;
constexpr uint32_t TX_PCS = 20;
constexpr uint32_t TX_PMA = 21;
constexpr uint32_t TX_OUTPUT_BUFFER = 22;
constexpr uint32_t PLL = 30;
constexpr uint32_t CLOCK_DIVIDER = 31;
constexpr uint32_t LOGIC_CELL = 40;
// No atom of the design gets this id; the cases use it to call a column without a real atom.
constexpr uint32_t NO_ATOM = 0;

// A receiver channel (PMA fed by an input buffer, its RX PCS behind output
// port 22) and a transmitter channel (PMA driven by its TX PCS, driving an
// output buffer), both served by one CMU, plus a transceiver PLL, a clock
// divider and a logic cell.
class CHANNEL_DESIGN : public SKIP_DESIGN
{
public:
    // The skip pairs an atom id with an attribute and goes straight to the base class. The
    // failed-query test passes one per case so that a single query has no answer; the other tests
    // take the default and see the full design.
    explicit CHANNEL_DESIGN(SKIP skip = SKIP()) : SKIP_DESIGN(skip)
    {
        add_rx_channel(m_design, RX_PMA, RX_PCS);
        m_design.atom(RX_INPUT_BUFFER, 0, {"io_ibuf"});
        add_tx_channel(m_design, TX_PCS, TX_PMA);
        // This takes the ids of both PMAs, so it follows the two channel helpers. Sharing one CMU
        // is why both channel rows expect LOCATION_102.
        add_cmu(m_design, CMU, RX_PMA, TX_PMA);
        // The search for a transmitter's output buffer tests the basic type, 199, as well as the
        // io_obuf kind, so both must be set here for the transmitter row to get a name.
        m_design.atom(TX_OUTPUT_BUFFER, 199, {"io_obuf"});
        m_design.atom(PLL, 0, {"hssi_pll"});
        m_design.atom(CLOCK_DIVIDER, 0, {"hssi_clock_divider"});
        m_design.atom(LOGIC_CELL, 0, {"lcell"});

        // The PMAs get no name of their own. A channel row shows the name of its buffer, so RX_PMA
        // is expected as "top|rx_serial_in", while the PLL and the divider show their own names.
        m_design.name(RX_INPUT_BUFFER, "top|rx_serial_in");
        m_design.name(TX_OUTPUT_BUFFER, "top|tx_serial_out");
        m_design.name(PLL, "top|cmu_pll");
        m_design.name(CLOCK_DIVIDER, "top|tx_clock_divider");
        // Named on purpose: the name column must leave this atom out because of its kind, not
        // because there is no name to show.
        m_design.name(LOGIC_CELL, "top|logic");
        // Each placed atom has its own number, so a location cell tells which atoms it came from
        // and in which order: "LOCATION_100, LOCATION_101" is the PMA followed by its PCS.
        m_design.place(RX_PMA, 100);
        m_design.place(RX_PCS, 101);
        m_design.place(CMU, 102);
        m_design.place(TX_PMA, 200);
        m_design.place(TX_PCS, 201);

        // Arguments run from driver to load: output port 1 of the buffer feeds input port 19 of
        // the PMA, the input from which the receiver's buffer is found.
        m_design.connect(RX_INPUT_BUFFER, 1, 0, RX_PMA, 19, 0);
        // Output port 3 into input port 9 is the route from a transmitter PMA to its output
        // buffer; on other ports the name cell of the transmitter row would be empty.
        m_design.connect(TX_PMA, 3, 0, TX_OUTPUT_BUFFER, 9, 0);

        set(RX_PMA, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, 2);
        set(RX_PCS, HOST_ATTR_INT, CGA_INT_LOGICAL_CHANNEL_ADDRESS, -1);
        set(RX_PCS, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 20);
        set(RX_PCS, HOST_ATTR_ENUM, CGA_ENUM_PROTOCOL_HINT, 3);
        set(RX_PCS, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, 0);
        set(RX_PCS, HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, 1);
        set(TX_PMA, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, 3);
        set(TX_PCS, HOST_ATTR_INT, CGA_INT_LOGICAL_CHANNEL_ADDRESS, 6);
        set(TX_PCS, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 16);
        set(TX_PCS, HOST_ATTR_ENUM, CGA_ENUM_PROTOCOL_HINT, 4);
        set(TX_PCS, HOST_ATTR_BOOL, CGA_BOOL_HIP_ENABLE, 1);
        set(TX_PCS, HOST_ATTR_ENUM, CGA_ENUM_CHANNEL_BONDING, 2);

        // The two PCS atoms hold different values, 3 on the receiver and 4 on the transmitter, so
        // a column that read the wrong PCS would show the wrong text.
        enum_texts(m_design, "CDB_CDR_PROTOCOL_HINT_ENUM", {{3, "Basic"}, {4, "PCI Express"}});
        enum_texts(m_design, "CDB_CDR_CHANNEL_BONDING_ENUM", {{1, "x4"}, {2, "x8"}});
    }
};

// Every column of this family, in the order a table calls them.
const std::vector<COLUMN> ALL_COLUMNS = {
    RPT_COLLECTOR_UTIL::add_name_column,
    RPT_COLLECTOR_UTIL::add_channel_number_column,
    RPT_COLLECTOR_UTIL::add_logical_channel_number_column,
    RPT_COLLECTOR_UTIL::add_channel_width_column,
    RPT_COLLECTOR_UTIL::add_transmit_protocol_column,
    RPT_COLLECTOR_UTIL::add_protocol_hint_column,
    RPT_COLLECTOR_UTIL::add_transmitter_channel_location_column,
    RPT_COLLECTOR_UTIL::add_receiver_channel_location_column,
    RPT_COLLECTOR_UTIL::add_cmu_location_column,
    RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column,
    RPT_COLLECTOR_UTIL::add_channel_bonding_column,
};
} // namespace

// Five atoms share one header list, and each column decides by the atom's kind whether to append a
// cell. Rows therefore differ in length: nine cells for a PMA, two for the PLL and the divider,
// one for the logic cell.
TEST(ChannelColumns, ATableOfReceiverTransmitterPllAndDividerRows)
{
    CHANNEL_DESIGN design;
    const TABLE table =
        run_table(design.atoms({RX_PMA, TX_PMA, PLL, CLOCK_DIVIDER, LOGIC_CELL}), ALL_COLUMNS);
    const std::vector<TEXTS> &rows = table.rows;
    const TEXTS &headers = table.headers;

    // Cells stand in the order the columns were called, which is not the header order. Cell 4 of
    // the transmitter row is "PCI Express", yet header 4 is "Protocol Hint" and "Transmit
    // Protocol" is header 9.
    const std::vector<TEXTS> expected_rows = {
        {"top|rx_serial_in", "2", "-1", "20", "Basic", "LOCATION_100, LOCATION_101",
         "LOCATION_102", "Off", "x4"},
        {"top|tx_serial_out", "3", "6", "16", "PCI Express", "LOCATION_200, LOCATION_201",
         "LOCATION_102", "On", "x8"},
        // Only the name and the PCIE HIP Enable column take the PLL and the
        // divider; PCIE HIP Enable gives every other atom the empty cell.
        {"top|cmu_pll", ""},
        {"top|tx_clock_divider", ""},
        {""},
    };
    EXPECT_EQ(rows, expected_rows);
    // The receiver row set the first headers; the transmitter-only headers
    // follow in the order the transmitter row reached them.
    const TEXTS expected_headers = {"Name",
                                    "Channel Number",
                                    "Logical Channel Number",
                                    "Channel Width",
                                    "Protocol Hint",
                                    "Receiver Channel Location",
                                    "CMU Location",
                                    "PCIE HIP Enable",
                                    "Channel Bonding",
                                    "Transmit Protocol",
                                    "Transmitter Channel Location"};
    // Eleven headers come from seven that both channel kinds use, two for receivers only and two
    // for transmitters only.
    EXPECT_EQ(headers, expected_headers);
    // The literals above fix the visible wording; these two checks tie the first and last of them
    // to the host's header constants.
    EXPECT_EQ(headers[0], RDB_TBLE_HDR_NAME);
    EXPECT_EQ(headers[10], RDB_TBLE_HDR_TRANSMITTER_CHANNEL_LOCATION);
}

// A missing companion empties a cell but does not remove it: a PMA still fills its nine cells, so
// a sparse channel keeps the same layout as a complete one.
TEST(ChannelColumns, ChannelsWithoutCompanionsGetEmptyCells)
{
    // Built from scratch, because CHANNEL_DESIGN already gives its PMAs the buffers, PCS atoms and
    // CMU that have to be absent here.
    DESIGN_BUILDER design;
    // A receiver PMA with nothing on its data input, no RX PCS and no CMU
    // (port 767 is driven by a logic cell).
    design.atom(1, 0, {"hssi_rx_pma"});
    design.place(1, 300);
    // The channel number is read from the PMA itself, and a failed read is an internal error
    // rather than an empty cell, so both PMAs need this attribute.
    design.attribute(1, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, 7);
    design.atom(3, 0, {"lcell"});
    // The input does have a driver, so the empty CMU cell shows that the driver's kind is tested,
    // not just its presence.
    design.connect(3, 1, 0, 1, 767, 0);
    // A transmitter PMA whose port 19 is driven by no transmitter PCS, with
    // no output buffer behind it, unplaced.
    design.atom(2, 0, {"hssi_tx_pma"});
    design.attribute(2, HOST_ATTR_UINT, CGA_UINT_CHANNEL_NUM, 8);
    design.connect(3, 1, 0, 2, 19, 0);
    // The PCS-looking atom behind port 22 is no RX PCS of basic type 173.
    design.atom(4, 172, {"hssi_rx_pcs"});
    // Kind and ports (22 to 27) are those of a real RX PCS; only the basic type, 172 instead of
    // 173, rules it out. The atom has no attributes, so a column that accepted it would have
    // nothing to read.
    design.connect(1, 22, 0, 4, 27, 0);

    const TABLE table = run_table({&design.find_atom(1), &design.find_atom(2)}, ALL_COLUMNS);
    // Seven of the nine cells are empty. The location cell is the exception: with no PCS it holds
    // the PMA's location alone, without a comma, and an unplaced PMA shows the unassigned text
    // instead of an empty cell.
    const std::vector<TEXTS> expected_rows = {
        {"", "7", "", "", "", "LOCATION_300", "", "", ""},
        {"", "8", "", "", "", RDB_UNASSIGNED, "", "", ""},
    };
    EXPECT_EQ(table.rows, expected_rows);
    // The same count as in the full design: headers follow from the kind of PMA, even where each
    // cell below them is empty.
    EXPECT_EQ(table.headers.size(), 11u);
}

TEST(ChannelColumns, AHeaderIsAddedOnceAndComparedExactly)
{
    CHANNEL_DESIGN design;
    // Already in the list, not at its end: nothing appended.
    TEXTS headers = {"Other", "Channel Number", "More"};
    // Separate rows, since each call appends its own cell; the header list is the part shared
    // between the calls.
    TEXTS row_a, row_b;
    RPT_COLLECTOR_UTIL::add_channel_number_column(design.atom(RX_PMA), row_a, headers);
    RPT_COLLECTOR_UTIL::add_channel_number_column(design.atom(TX_PMA), row_b, headers);
    EXPECT_EQ(row_a, TEXTS{"2"});
    EXPECT_EQ(row_b, TEXTS{"3"});
    EXPECT_EQ(headers, (TEXTS{"Other", "Channel Number", "More"}));

    // A header that differs in letter case, or is a longer text, is another header.
    TEXTS other_case = {"channel number", "Channel Number "};
    // The second entry ends in a space. Neither entry equals "Channel Number" byte for byte, so
    // the column appends its header as a third.
    TEXTS row;
    RPT_COLLECTOR_UTIL::add_channel_number_column(design.atom(RX_PMA), row, other_case);
    EXPECT_EQ(other_case, (TEXTS{"channel number", "Channel Number ", "Channel Number"}));
}

// A column can turn an atom down in two ways: leave row and headers untouched, or, for PCIE HIP
// Enable with a real atom, append an empty cell together with its header.
TEST(ChannelColumns, AtomsAColumnDoesNotServe)
{
    CHANNEL_DESIGN design;
    struct CASE
    {
        const char *column_name;
        COLUMN column;
        uint32_t atom;
        bool empty_cell; // else nothing is appended
    };
    // PCS atoms are refused too, although the width and the hard-IP flag are stored on them: the
    // columns expect the PMA and find the PCS from there. The receiver and transmitter variants
    // also refuse each other's PMA.
    const CASE cases[] = {
        {"name", RPT_COLLECTOR_UTIL::add_name_column, LOGIC_CELL, false},
        {"name", RPT_COLLECTOR_UTIL::add_name_column, CMU, false},
        {"name", RPT_COLLECTOR_UTIL::add_name_column, NO_ATOM, false},
        {"channel number", RPT_COLLECTOR_UTIL::add_channel_number_column, PLL, false},
        {"channel number", RPT_COLLECTOR_UTIL::add_channel_number_column, CLOCK_DIVIDER, false},
        {"logical channel number", RPT_COLLECTOR_UTIL::add_logical_channel_number_column, PLL,
         false},
        {"logical channel number", RPT_COLLECTOR_UTIL::add_logical_channel_number_column,
         CLOCK_DIVIDER, false},
        {"channel width", RPT_COLLECTOR_UTIL::add_channel_width_column, PLL, false},
        {"channel width", RPT_COLLECTOR_UTIL::add_channel_width_column, CLOCK_DIVIDER, false},
        {"channel width", RPT_COLLECTOR_UTIL::add_channel_width_column, RX_PCS, false},
        {"transmit protocol", RPT_COLLECTOR_UTIL::add_transmit_protocol_column, RX_PMA, false},
        {"protocol hint", RPT_COLLECTOR_UTIL::add_protocol_hint_column, TX_PMA, false},
        {"transmitter location", RPT_COLLECTOR_UTIL::add_transmitter_channel_location_column,
         RX_PMA, false},
        {"receiver location", RPT_COLLECTOR_UTIL::add_receiver_channel_location_column, TX_PMA,
         false},
        {"cmu location", RPT_COLLECTOR_UTIL::add_cmu_location_column, CMU, false},
        {"channel bonding", RPT_COLLECTOR_UTIL::add_channel_bonding_column, PLL, false},
        {"pcie hip enable", RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column, PLL, true},
        {"pcie hip enable", RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column, CLOCK_DIVIDER, true},
        {"pcie hip enable", RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column, RX_PCS, true},
        {"pcie hip enable", RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column, NO_ATOM, false},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.column_name) + " of atom " + std::to_string(c.atom));
        // Both lists start with an entry, so the checks show that a column appends behind existing
        // content and that a refusal leaves that content alone.
        TEXTS row = {"before"};
        TEXTS headers = {"Header"};
        c.column(design.atom(c.atom), row, headers);
        if (c.empty_cell)
        {
            EXPECT_EQ(row, (TEXTS{"before", ""}));
            // The header can be spelled out because the cases with empty_cell set all belong to
            // this one column.
            EXPECT_EQ(headers, (TEXTS{"Header", "PCIE HIP Enable"}));
        }
        else
        {
            EXPECT_EQ(row, TEXTS{"before"});
            // A refusing column must not add its header either, or the table would gain a heading
            // for a column that took no part.
            EXPECT_EQ(headers, TEXTS{"Header"});
        }
    }
}

// Each case leaves out one attribute and runs the column that needs it. The expected text repeats
// the query down to its variable names, so renaming rx_pcs_atom or hip_enable in the columns means
// changing these strings as well.
TEST(ChannelColumns, FailedQueriesAreInternalErrorsWithTheQueryText)
{
    struct CASE
    {
        SKIP skip;
        COLUMN column;
        // The atom handed to the column, a PMA in each case. It differs from the atom in the skip
        // wherever the attribute is stored on the PCS, as with the data width.
        uint32_t atom;
        const char *condition;
    };
    // Twelve cases: five columns are tried on both the receiver and the transmitter side, and the
    // two protocol columns once each, since each serves one side only.
    const CASE cases[] = {
        {{RX_PMA, CGA_UINT_CHANNEL_NUM}, RPT_COLLECTOR_UTIL::add_channel_number_column, RX_PMA,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_CHANNEL_NUM, &channel_number)"},
        {{TX_PMA, CGA_UINT_CHANNEL_NUM}, RPT_COLLECTOR_UTIL::add_channel_number_column, TX_PMA,
         "cga_current_interface()->get_uint_data(atom, CGA_UINT_CHANNEL_NUM, &channel_number)"},
        {{RX_PCS, CGA_INT_LOGICAL_CHANNEL_ADDRESS},
         RPT_COLLECTOR_UTIL::add_logical_channel_number_column, RX_PMA,
         "cga_current_interface()->get_int_data(rx_pcs_atom, CGA_INT_LOGICAL_CHANNEL_ADDRESS, "
         "&logical_channel_number)"},
        {{TX_PCS, CGA_INT_LOGICAL_CHANNEL_ADDRESS},
         RPT_COLLECTOR_UTIL::add_logical_channel_number_column, TX_PMA,
         "cga_current_interface()->get_int_data(tx_pcs_atom, CGA_INT_LOGICAL_CHANNEL_ADDRESS, "
         "&logical_channel_number)"},
        {{RX_PCS, CGA_UINT_DATA_WIDTH}, RPT_COLLECTOR_UTIL::add_channel_width_column, RX_PMA,
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_DATA_WIDTH, "
         "&channel_width)"},
        {{TX_PCS, CGA_UINT_DATA_WIDTH}, RPT_COLLECTOR_UTIL::add_channel_width_column, TX_PMA,
         "cga_current_interface()->get_uint_data(tx_pcs_atom, CGA_UINT_DATA_WIDTH, "
         "&channel_width)"},
        {{TX_PCS, CGA_ENUM_PROTOCOL_HINT}, RPT_COLLECTOR_UTIL::add_transmit_protocol_column,
         TX_PMA,
         "cga_current_interface()->get_enum_data(tx_pcs_atom, CGA_ENUM_PROTOCOL_HINT, "
         "&protocol_hint)"},
        {{RX_PCS, CGA_ENUM_PROTOCOL_HINT}, RPT_COLLECTOR_UTIL::add_protocol_hint_column, RX_PMA,
         "cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_PROTOCOL_HINT, "
         "&protocol_hint)"},
        {{RX_PCS, CGA_BOOL_HIP_ENABLE}, RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column, RX_PMA,
         "cga_current_interface()->get_bool_data(rx_pcs_atom, CGA_BOOL_HIP_ENABLE, &hip_enable)"},
        {{TX_PCS, CGA_BOOL_HIP_ENABLE}, RPT_COLLECTOR_UTIL::add_pcie_hip_enable_column, TX_PMA,
         "cga_current_interface()->get_bool_data(tx_pcs_atom, CGA_BOOL_HIP_ENABLE, &hip_enable)"},
        {{RX_PCS, CGA_ENUM_CHANNEL_BONDING}, RPT_COLLECTOR_UTIL::add_channel_bonding_column,
         RX_PMA,
         "cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_CHANNEL_BONDING, "
         "&channel_bonding)"},
        {{TX_PCS, CGA_ENUM_CHANNEL_BONDING}, RPT_COLLECTOR_UTIL::add_channel_bonding_column,
         TX_PMA,
         "cga_current_interface()->get_enum_data(tx_pcs_atom, CGA_ENUM_CHANNEL_BONDING, "
         "&channel_bonding)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        // A new design for each case, because the skip is given at construction and must not carry
        // over into the next case.
        CHANNEL_DESIGN design(c.skip);
        EXPECT_EQ(column_error(c.column, design.atom(c.atom)), c.condition);
    }
}
