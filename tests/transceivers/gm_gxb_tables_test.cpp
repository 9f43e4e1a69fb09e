// The Glimmox transceiver tables (panels 75 to 77) through the report
// manager: one block per start atom in node-list order (the companion or
// the start atom, the channel location, every cluster member with its kind,
// name, location and parameters in the catalogue's order, an empty row),
// the attribute table's hidden, own-name and custom labels, each parameter
// type's value text, the debug switch's markers, the PLL start tests'
// order, the gate and the folder.
#include "transceivers/rpt_collector_gm_gxb_tables.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/big_time.h"
#include "host/cdb_atom_definitions.h"
#include "host/cga.h"
#include "host/design_builder.h"
#include "host/host_model.h"
#include "host/msg.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "manager/rpt_manager.h"
#include "tests/support/internal_error.h"
#include "tests/support/panel_text.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/table_text.h"
#include "tests/transceivers/gxb_panel_test_design.h"

namespace
{
using namespace gxb_panel_test;

// The base family stays GM_FAMILY in both uses of start_design, and just the internal family
// switches to OTHER_FAMILY. The gate test therefore shows that the internal family decides whether
// the panel is filed.
constexpr DEV_FAMILY_ENUM GM_FAMILY = 41;
constexpr DEV_FAMILY_ENUM OTHER_FAMILY = 42;
constexpr DEV_PART_ENUM PART = 5;
// Links two lookups in receiver_cluster: the parameter name "mode" maps to enum 2001, and the text
// table "cga_enum.2001" turns its value 3 into "Auto Lock".
constexpr int MODE_ENUM = 2001;

// Element kinds: the receiver and transmitter channels are the companions.
constexpr DEV_ELEMENT_ENUM RX_CHANNEL = 599;
constexpr DEV_ELEMENT_ENUM TX_CHANNEL = 600;
constexpr DEV_ELEMENT_ENUM RX_DESER = 601;
constexpr DEV_ELEMENT_ENUM RX_BUFFER = 602;
constexpr DEV_ELEMENT_ENUM TX_SER = 603;
constexpr DEV_ELEMENT_ENUM PLL = 604;

// Atom types with definitions (deserializer, channel) and without (the rest).
constexpr int DESER_TYPE = 1001;
constexpr int CHANNEL_TYPE = 1002;
constexpr int PLAIN_TYPE = 1003;

const char *const HEADER_NAME = "Block Name";
const char *const HEADER_VALUE = "Value";

// Nesting exists only as leading text in the first cell: four spaces and "-- " for a member, eight
// spaces for its name, location and parameters. The second cell of a member row stays empty, as
// its kind is a heading without a value.
CELLS member_row(const std::string &element_name) { return {"    -- " + element_name, ""}; }
CELLS leaf_row(const std::string &label, const std::string &value)
{
    return {"        -- " + label, value};
}
// Closes a block. For a start atom without a cluster it is the whole output, so two of them in a
// row are a valid result.
const CELLS BLANK = {"", ""};

// Takes the rows by value because the header is inserted in front of them; a caller's vector, such
// as the one built up in the receiver test, stays unchanged.
std::string gm_table(const char *title, std::vector<CELLS> rows)
{
    rows.insert(rows.begin(), {HEADER_NAME, HEADER_VALUE});
    return expected_table(title, rows);
}

// Builds one line of twelve comma-separated fields: the kind is the third, the parameter the
// fourth and the display text the last, with seven empty fields between. For example,
// ("pma_rx_deser", "hidden", "<NONE>") gives "id,group,pma_rx_deser,hidden,,,,,,,,<NONE>". Nothing
// is quoted, so a comma inside an argument would shift the later fields.
std::string attribute_line(const std::string &kind, const std::string &parameter,
                           const std::string &display)
{
    return "id,group," + kind + "," + parameter + ",,,,,,,," + display + "\n";
}

// Tests add atoms, clusters, parameter definitions and values to the inherited design, then
// request a panel and compare its whole text. Definitions belong to an atom type name while values
// belong to an atom id, so a parameter can be defined without having a value.
class GmGxbTablesTest : public GxbPanelTest
{
  protected:
    void SetUp() override { start_design(GM_FAMILY); }

    // Can be called again in the middle of a test: the part, element kinds and atom type names are
    // registered anew after start_over, so the same atom ids can then be built a second time.
    void start_design(DEV_FAMILY_ENUM internal)
    {
        start_over(GM_FAMILY, internal);
        m_design.part(PART, "GM1", GM_FAMILY);
        m_design.device_part(PART);
        element(RX_CHANNEL, "HSSI_RX_CHANNEL", "Receiver Channel");
        element(TX_CHANNEL, "HSSI_TX_CHANNEL", "Transmitter Channel");
        element(RX_DESER, "PMA_RX_DESER", "RX Deserializer");
        element(RX_BUFFER, "PMA_RX_BUF", "RX Buffer");
        element(TX_SER, "PMA_TX_SER", "TX Serializer");
        element(PLL, "HSSI_PLL", "Transceiver PLL");
        // These names are the keys under which atom_definition_param adds parameters. "gm_plain"
        // gets no definitions in these tests, so members of that type show just their name and
        // location.
        m_design.atom_type_name(DESER_TYPE, "gm_pma_rx_deser");
        m_design.atom_type_name(CHANNEL_TYPE, "gm_rx_channel");
        m_design.atom_type_name(PLAIN_TYPE, "gm_plain");
    }

    // An element kind with its debug name (the attribute table's block kind,
    // lower-cased) and its display name.
    void element(DEV_ELEMENT_ENUM element, const std::string &debug_name, const std::string &name)
    {
        m_design.enum_text("element.debug", element, debug_name);
        // This text becomes the member's heading row, while the debug name above serves the
        // attribute lookup; the two can differ freely.
        m_design.element(element).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, name);
    }

    // Passing nullptr as the kind makes an atom that can be a cluster member but does not start a
    // block. Leaving out the location keeps the atom unplaced, which the tables show as
    // RDB_UNASSIGNED.
    void atom(uint32_t id, int type, const char *kind, DEV_ELEMENT_ENUM element,
              const std::string &name, uint32_t location = CDB_UNPLACED_LOCATION)
    {
        if (kind)
            m_design.atom(id, type, {kind});
        else
            m_design.atom(id, type);
        // The element type, not the atom type, selects the heading of the member and whether it
        // can be the companion; the kind given above decides whether the atom starts a block.
        m_design.find_atom(id).set_element_type(element);
        m_design.name(id, name);
        if (location != CDB_UNPLACED_LOCATION)
            m_design.place(id, location);
    }

    // The table is stored for PART, the part start_design gives to the device, so start_design has
    // to run first.
    void attributes(const std::string &text)
    {
        m_design.device_database_table(PART, "gm_attributes", "attr_cat_tables", text);
    }

    // A receiver cluster of three members (channel, deserializer, buffer)
    // started by the deserializer 10, whose definition has a parameter of
    // each type and the attribute table's three kinds of label.
    void receiver_cluster()
    {
        atom(10, DESER_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|xcvr|rx_deser", 100);
        atom(11, CHANNEL_TYPE, nullptr, RX_CHANNEL, "top|xcvr|rx_ch0", 200);
        atom(12, PLAIN_TYPE, nullptr, RX_BUFFER, "top|xcvr|rx_buf");
        // The start atom 10 stands second in the member list on purpose. The expected rows follow
        // 11, 10, 12, which shows that members keep the cluster's order instead of beginning with
        // the start atom or sorting by id.
        m_design.hssi_cluster(7, 10, {11, 10, 12});

        m_design.atom_definition_param("gm_rx_channel", "lanes", CDB_ATOM_PARAM_TYPE_UINT);
        m_design.parameter(11, HOST_ATTR_UINT, "lanes", 4);

        // The order of these definitions is the order of the expected rows; the order in which
        // values are set further down has no part in it.
        m_design.atom_definition_param("gm_pma_rx_deser", "mode", CDB_ATOM_PARAM_TYPE_ENUM);
        m_design.atom_definition_param("gm_pma_rx_deser", "width", CDB_ATOM_PARAM_TYPE_UINT);
        m_design.atom_definition_param("gm_pma_rx_deser", "offset", CDB_ATOM_PARAM_TYPE_INT);
        m_design.atom_definition_param("gm_pma_rx_deser", "enabled", CDB_ATOM_PARAM_TYPE_BOOL);
        m_design.atom_definition_param("gm_pma_rx_deser", "pattern",
                                       CDB_ATOM_PARAM_TYPE_BIT_VECTOR);
        m_design.atom_definition_param("gm_pma_rx_deser", "rate", CDB_ATOM_PARAM_TYPE_TIME);
        m_design.atom_definition_param("gm_pma_rx_deser", "hidden", CDB_ATOM_PARAM_TYPE_UINT);
        // This definition alone passes false here, and in the debug test its value alone carries
        // [INVALID VALUE]. Without the debug switch the value 7 is shown as usual.
        m_design.atom_definition_param("gm_pma_rx_deser", "custom", CDB_ATOM_PARAM_TYPE_UINT,
                                       false);
        // Has a definition but gets no value below, so its row appears with an empty value cell
        // instead of being dropped.
        m_design.atom_definition_param("gm_pma_rx_deser", "missing", CDB_ATOM_PARAM_TYPE_UINT);
        m_design.cga_enum_name("mode", MODE_ENUM);
        m_design.enum_text("cga_enum." + std::to_string(MODE_ENUM), 3, "Auto Lock");
        m_design.parameter(10, HOST_ATTR_ENUM, "mode", 3);
        m_design.parameter(10, HOST_ATTR_UINT, "width", 20);
        m_design.parameter(10, HOST_ATTR_INT, "offset", -3);
        // The stored 1 is shown as "true", not as a number, because the definition declares the
        // parameter a BOOL.
        m_design.parameter(10, HOST_ATTR_BOOL, "enabled", 1);
        // Shown as "0x0aa (10101010)": the hexadecimal form comes first, with the extra leading
        // zero to_hex_string gives a length divisible by four, then the bits as stored.
        m_design.parameter_bits(10, "pattern", "10101010");
        m_design.parameter_time(10, "rate", BIG_TIME(2500, BIG_TIME::TU_MHZ));
        m_design.parameter(10, HOST_ATTR_UINT, "hidden", 9);
        m_design.parameter(10, HOST_ATTR_UINT, "custom", 7);

        // "<NONE>" hides a parameter, "<PARAM>" shows it under its own name, and other text is put
        // in parentheses after the name, as in "custom (Custom Label)". A parameter without a
        // matching line, such as "offset", is shown under its own name too, so "<PARAM>" differs
        // from no line just in the debug markers.
        attributes(attribute_line("pma_rx_deser", "hidden", "<NONE>") +
                   attribute_line("pma_rx_deser", "custom", "Custom Label") +
                   attribute_line("pma_rx_deser", "mode", "<PARAM>") +
                   attribute_line("hssi_rx_channel", "lanes", "<PARAM>") +
                   // Stored keys are taken as read: upper case never matches.
                   attribute_line("PMA_RX_DESER", "width", "Upper"));
    }

    // The block receiver_cluster must produce with the debug switch off. Its title and channel
    // location come from atom 11, the receiver channel, although atom 10 starts the block; atom 11
    // is still listed again as a member. "hidden" has no row at all.
    std::vector<CELLS> receiver_rows()
    {
        return {
            {"top|xcvr|rx_ch0", ""},
            {"    -- Channel Location", "LOCATION_200"},
            member_row("Receiver Channel"),
            leaf_row("Name", "top|xcvr|rx_ch0"),
            leaf_row("Location", "LOCATION_200"),
            leaf_row("lanes", "4"),
            member_row("RX Deserializer"),
            leaf_row("Name", "top|xcvr|rx_deser"),
            leaf_row("Location", "LOCATION_100"),
            leaf_row("mode", "Auto Lock"),
            leaf_row("width", "20"),
            leaf_row("offset", "-3"),
            leaf_row("enabled", "true"),
            leaf_row("pattern", "0x0aa (10101010)"),
            leaf_row("rate", "2500.00 MHz"),
            leaf_row("custom (Custom Label)", "7"),
            leaf_row("missing", ""),
            member_row("RX Buffer"),
            leaf_row("Name", "top|xcvr|rx_buf"),
            leaf_row("Location", RDB_UNASSIGNED),
            BLANK,
        };
    }
};
} // namespace

// Three receiver start atoms cover the three shapes of a block: with a companion, with no cluster,
// and with a cluster that holds no channel. All go into one table.
TEST_F(GmGxbTablesTest, ReceiverClustersInNodeListOrder)
{
    // A transmitter and a PLL start atom belong to the other tables.
    atom(1, PLAIN_TYPE, "hssi_pma_tx_ser", TX_SER, "top|xcvr|tx_ser");
    m_design.hssi_cluster(8, 1, {1});
    atom(2, PLAIN_TYPE, "hssi_pll_kind_cluster5", PLL, "top|pll");
    m_design.hssi_cluster(5, 2, {2});
    receiver_cluster();
    // A start atom the utility finds no cluster for adds its empty row.
    atom(20, PLAIN_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|xcvr2|rx_deser");
    // Without a channel member the start atom heads its block.
    atom(30, PLAIN_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|xcvr3|rx_deser", 300);
    // The block of atom 30 has no "Channel Location" row, because that row belongs to a companion;
    // its own location 300 appears just in the member's rows.
    m_design.hssi_cluster(7, 30, {30});

    std::vector<CELLS> rows = receiver_rows();
    // The complete output of atom 20. It stands between the blocks of atoms 10 and 30, so a start
    // atom without a cluster still keeps its place in the order.
    rows.push_back(BLANK);
    for (const CELLS &row : std::vector<CELLS>{{"top|xcvr3|rx_deser", ""},
                                               member_row("RX Deserializer"),
                                               leaf_row("Name", "top|xcvr3|rx_deser"),
                                               leaf_row("Location", "LOCATION_300"),
                                               BLANK})
        rows.push_back(row);
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX), gm_table(RDB_CV_CDR_RX_TABLE_NAME, rows));
    // The outline lists the full tree, so it also proves that the transmitter and PLL start atoms
    // left no table of their own when the receiver panel was requested.
    EXPECT_EQ(folder_outline(*host_model().report->get_root_folder()),
              std::string(RDB_RESOURCE_USAGE_SECTION_NAME) + "/\n  " + RDB_GXB_REPORT_FOLDER_NAME +
                  "/\n    " + RDB_CV_CDR_RX_TABLE_NAME + "\n");
}

TEST_F(GmGxbTablesTest, TransmitterClusterHeadedByItsChannel)
{
    // Needed for more than proving that receiver clusters stay out of this panel: it also defines
    // "lanes" for the atom type shared by atom 41. Without it the expected "lanes" row would be
    // missing.
    receiver_cluster();
    atom(40, PLAIN_TYPE, "hssi_pma_tx_ser", TX_SER, "top|xcvr|tx_ser", 400);
    atom(41, CHANNEL_TYPE, nullptr, TX_CHANNEL, "top|xcvr|tx_ch0", 410);
    // A receiver channel in a transmitter cluster is no companion.
    atom(42, PLAIN_TYPE, nullptr, RX_CHANNEL, "top|xcvr|rx_ch9");
    // The receiver channel 42 precedes the transmitter channel 41, so a search that accepted the
    // first channel of either direction would head the block with rx_ch9.
    m_design.hssi_cluster(8, 40, {40, 42, 41});
    // "lanes" is empty because its value was set on atom 11; atom 41 shares the definition but has
    // no value.
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_TX),
              gm_table(RDB_CV_CDR_TX_TABLE_NAME,
                       {{"top|xcvr|tx_ch0", ""},
                        {"    -- Channel Location", "LOCATION_410"},
                        member_row("TX Serializer"),
                        leaf_row("Name", "top|xcvr|tx_ser"),
                        leaf_row("Location", "LOCATION_400"),
                        member_row("Receiver Channel"),
                        leaf_row("Name", "top|xcvr|rx_ch9"),
                        leaf_row("Location", RDB_UNASSIGNED),
                        member_row("Transmitter Channel"),
                        leaf_row("Name", "top|xcvr|tx_ch0"),
                        leaf_row("Location", "LOCATION_410"),
                        // The channel's parameter is not in the table for
                        // transmitter channels: it shows under its own name.
                        leaf_row("lanes", ""),
                        BLANK}));
}

TEST_F(GmGxbTablesTest, PllStartTestsInTheirOrder)
{
    // Both PLL kinds: the cluster of kind 5 only.
    atom(50, PLAIN_TYPE, "hssi_pll_kind_cluster5", PLL, "top|pll_a");
    // Atom 50 now passes both PLL tests, and each of its clusters holds a different atom. If kind
    // 4 were tested first, the block would list pll_a_kind4; the expected rows hold pll_a alone,
    // so the kind 5 test wins and the other is not reported as well.
    m_design.kind(50, "hssi_pll_kind_cluster4");
    atom(51, PLAIN_TYPE, nullptr, PLL, "top|pll_a_kind4");
    m_design.hssi_cluster(5, 50, {50}).hssi_cluster(4, 50, {51});
    atom(52, PLAIN_TYPE, "hssi_pll_kind_cluster4", PLL, "top|pll_b");
    atom(53, PLAIN_TYPE, nullptr, RX_CHANNEL, "top|pll_b_channel");
    // The second member is a receiver channel, which would be the companion in a receiver table;
    // here it is listed as an ordinary member.
    m_design.hssi_cluster(4, 52, {52, 53});
    atom(54, PLAIN_TYPE, "cmu_fpll", PLL, "top|fpll");
    // The third start kind, "cmu_fpll", goes with clusters of kind 6.
    m_design.hssi_cluster(6, 54, {54});
    // A receiver start atom is none of the PLL table's.
    atom(55, PLAIN_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|rx");
    m_design.hssi_cluster(7, 55, {55});

    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_PLL),
              gm_table(RDB_CV_GXB_CMU_PLL_TABLE_NAME,
                       {{"top|pll_a", ""},
                        member_row("Transceiver PLL"),
                        leaf_row("Name", "top|pll_a"),
                        leaf_row("Location", RDB_UNASSIGNED),
                        BLANK,
                        // A PLL cluster has no companion: the start atom heads it.
                        {"top|pll_b", ""},
                        member_row("Transceiver PLL"),
                        leaf_row("Name", "top|pll_b"),
                        leaf_row("Location", RDB_UNASSIGNED),
                        member_row("Receiver Channel"),
                        leaf_row("Name", "top|pll_b_channel"),
                        leaf_row("Location", RDB_UNASSIGNED),
                        BLANK,
                        {"top|fpll", ""},
                        member_row("Transceiver PLL"),
                        leaf_row("Name", "top|fpll"),
                        leaf_row("Location", RDB_UNASSIGNED),
                        BLANK}));
}

// Uses the same cluster as the receiver test, so the differences between the two expected tables
// are exactly what the switch adds.
TEST_F(GmGxbTablesTest, DebugSwitchMarksValuesAndLabels)
{
    receiver_cluster();
    // Has to be set before the panel is requested, since the markers are written into the cells
    // while the table is built.
    m_design.cfg("gm_gxb_rpt_debug", "on");
    const std::string not_in_table = " [PAIR NOT IN TABLE]";
    // "mode" and "lanes" stay unmarked because they have "<PARAM>" lines. "width" is marked in
    // spite of its line, whose upper-case kind does not match. "hidden" comes back with its value
    // 9, and "missing" collects two markers after an empty value, which is why its cell starts
    // with a space.
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX),
              gm_table(RDB_CV_CDR_RX_TABLE_NAME,
                       {{"top|xcvr|rx_ch0", ""},
                        {"    -- Channel Location", "LOCATION_200"},
                        member_row("Receiver Channel"),
                        leaf_row("Name", "top|xcvr|rx_ch0"),
                        leaf_row("Location", "LOCATION_200"),
                        leaf_row("lanes", "4"),
                        member_row("RX Deserializer"),
                        leaf_row("Name", "top|xcvr|rx_deser"),
                        leaf_row("Location", "LOCATION_100"),
                        leaf_row("mode", "Auto Lock"),
                        leaf_row("width", "20" + not_in_table),
                        leaf_row("offset", "-3" + not_in_table),
                        leaf_row("enabled", "true" + not_in_table),
                        leaf_row("pattern", "0x0aa (10101010)" + not_in_table),
                        leaf_row("rate", "2500.00 MHz" + not_in_table),
                        leaf_row("hidden", "9 [NOT REPORTED]"),
                        leaf_row("custom (Custom Label) [CUSTOM NAME]", "7 [INVALID VALUE]"),
                        leaf_row("missing", " [UNABLE TO GET VALUE FROM CGA_IF]" + not_in_table),
                        member_row("RX Buffer"),
                        leaf_row("Name", "top|xcvr|rx_buf"),
                        leaf_row("Location", RDB_UNASSIGNED),
                        BLANK}));
    // Runs the collector directly to read its messages. The count of 3 covers all members, the
    // start atom included.
    EXPECT_EQ(debug_lines(&RPT_COLLECTOR::collect_gm_gxb_rx_table),
              std::vector<std::string>{"gm_ling_rx: cluster of kind 7 at atom 10 has 3 atoms"});
}

// Neither parameter of type 5 is given a value, so "N/A" comes from the type and not from a failed
// read, which would leave the cell empty. "width" is defined last to show that the remaining
// parameters are still reported.
TEST_F(GmGxbTablesTest, UnsupportedParameterTypeShowsNotAvailableWhereShown)
{
    atom(10, DESER_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|rx");
    m_design.hssi_cluster(7, 10, {10});
    m_design.atom_definition_param("gm_pma_rx_deser", "shown", 5);
    m_design.atom_definition_param("gm_pma_rx_deser", "hidden", 5);
    m_design.atom_definition_param("gm_pma_rx_deser", "width", CDB_ATOM_PARAM_TYPE_UINT);
    m_design.parameter(10, HOST_ATTR_UINT, "width", 16);
    // Hides one of the two unsupported parameters. The single message expected below shows that
    // the table is consulted before the type is examined.
    attributes(attribute_line("pma_rx_deser", "hidden", "<NONE>"));
    const std::string table = gm_table(RDB_CV_CDR_RX_TABLE_NAME,
                                       {{"top|rx", ""},
                                        member_row("RX Deserializer"),
                                        leaf_row("Name", "top|rx"),
                                        leaf_row("Location", RDB_UNASSIGNED),
                                        leaf_row("shown", "N/A"),
                                        leaf_row("width", "16"),
                                        BLANK});
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX), table);
    // The hidden one is never read.
    EXPECT_EQ(debug_lines(&RPT_COLLECTOR::collect_gm_gxb_rx_table),
              std::vector<std::string>{
                  "Parameter shown of atom top|rx has the unsupported type 5 and is shown as N/A"});
}

// The two sources hide opposite parameters, so the result tells which was read: the database alone
// would leave "mode", both together would leave neither, and the file alone leaves "width" with
// 16.
TEST_F(GmGxbTablesTest, AttributeFileTakesThePlaceOfTheDeviceDatabase)
{
    atom(10, DESER_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|rx");
    m_design.hssi_cluster(7, 10, {10});
    m_design.atom_definition_param("gm_pma_rx_deser", "width", CDB_ATOM_PARAM_TYPE_UINT);
    m_design.atom_definition_param("gm_pma_rx_deser", "mode", CDB_ATOM_PARAM_TYPE_UINT);
    m_design.parameter(10, HOST_ATTR_UINT, "width", 16).parameter(10, HOST_ATTR_UINT, "mode", 2);
    attributes(attribute_line("pma_rx_deser", "width", "<NONE>"));
    const std::string path = scratch_output_directory() + "/gm_panel_attributes.csv";
    {
        // The inner scope closes the stream, so the line is on disk before the panel reads it.
        // Truncation drops what an earlier run left, and binary mode keeps the line ending as
        // written.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << attribute_line("pma_rx_deser", "mode", "<NONE>");
    }
    m_design.cfg("bcm_attr_table_fpath", path);
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX), gm_table(RDB_CV_CDR_RX_TABLE_NAME,
                                                   {{"top|rx", ""},
                                                    member_row("RX Deserializer"),
                                                    leaf_row("Name", "top|rx"),
                                                    leaf_row("Location", RDB_UNASSIGNED),
                                                    leaf_row("width", "16"),
                                                    BLANK}));
}

// Each step removes one condition for a table and expects no panel. Rebuilding the complete
// cluster in between makes sure that the changed condition is the cause.
TEST_F(GmGxbTablesTest, NoStartAtomOrAnotherFamilyFilesNothing)
{
    // The element type is that of a deserializer but the atom has no kind, so the element type
    // alone does not make a start atom.
    atom(1, PLAIN_TYPE, nullptr, RX_DESER, "top|rx");
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX), "none");
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_PLL), "none");

    start_design(OTHER_FAMILY);
    receiver_cluster();
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX), "none");
    start_design(GM_FAMILY);
    receiver_cluster();
    {
        // This design gives a table in the receiver test, so the null result comes from the false
        // argument alone.
        RPT_MANAGER manager(&m_design.facade());
        EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_GM_GXB_RX, false), nullptr);
    }
    // Without an action point the collector has no netlist to walk.
    m_design.no_action_point();
    EXPECT_EQ(panel(RPT_PANEL_GM_GXB_RX), "none");
}

// The symbol is registered under the atom type namespace although it is used as a parameter. The
// request must stop with an error naming both namespaces rather than print a row for it.
TEST_F(GmGxbTablesTest, ParameterSymbolOfAnotherNamespaceIsAnInternalError)
{
    atom(10, DESER_TYPE, "hssi_pma_rx_deser", RX_DESER, "top|rx");
    m_design.hssi_cluster(7, 10, {10});
    m_design.atom_definition_param("gm_pma_rx_deser", "stray", CDB_ATOM_PARAM_TYPE_UINT, true,
                                   ZSYM_NAMESPACE_ATOM_TYPE);
    // The panel is requested inside the lambda so that internal_error_text can capture the error;
    // its table text is not needed.
    EXPECT_EQ(internal_error_text([this] { panel(RPT_PANEL_GM_GXB_RX); }),
              "Symbol atom_type::stray does not belong to namespace atom_parameter");
}

// The result has length / 4 + 1 digits, so a length divisible by four gains a leading zero: "1111"
// gives "0x0f" and "0000" gives "0x00", while the nine bits of "111111111" split into 1, 1111,
// 1111 and give "0x1ff". Empty input still yields one digit.
TEST(GmHexText, FourBitsADigitFromTheRight)
{
    struct CASE
    {
        const char *bits;
        const char *hex;
    };
    const CASE cases[] = {
        {"", "0x0"},         {"1", "0x1"},       {"101", "0x5"},      {"1111", "0x0f"},
        {"10001", "0x11"},   {"10101010", "0x0aa"}, {"0000", "0x00"}, {"111111111", "0x1ff"},
    };
    // The bits are added to the failure message, since the loop would otherwise not tell which
    // case failed.
    for (const CASE &test : cases)
        EXPECT_EQ(to_hex_string(test.bits), test.hex) << test.bits;
}
