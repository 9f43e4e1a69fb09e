// The Corvane V receiver property table (panel 40) through the report
// manager: whole tables of both deserializer kinds in node-list order, the
// sections each atom of a channel brings or leaves out, the third-generation
// data rate, the suppressed PCS rows, the PPM detector's settings that may
// be missing and those that stop the run, and the gate.
#include "transceivers/rpt_collector_corvanev_gxb_tables.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"
#include "tests/transceivers/corvanev_gxb_fixture.h"

namespace cv_gxb_test
{
namespace
{
class CvRxTableTest : public CvGxbTest
{
  protected:
    std::string rx_panel() { return panel(RPT_PANEL_CV_CDR_RX); }
    static std::string table(const ROWS &rows)
    {
        ROWS all = {HEADER};
        append(all, rows);
        return expected_table(RDB_CV_CDR_RX_TABLE_NAME, all);
    }
    // The block of a complete first-kind channel made by rx_channel.
    static ROWS complete_block(const std::string &n, bool is_8g)
    {
        const std::string top = "top|ch" + n + "|";
        ROWS rows = {{"rx_serial_" + n, ""}, {at(1, "Receiver Channel Location"), RDB_UNASSIGNED}};
        append(rows, rx_deserializer_rows(top, "5000.00 Mbps"));
        append(rows, rx_buffer_rows(top));
        append(rows, RX_INTERFACE_ROWS);
        append(rows, ppm_detector_rows(top));
        append(rows, is_8g ? rx_standard_pcs_rows(top) : rx_10g_pcs_rows(top));
        append(rows, rx_pll_rows(top, "Global clock"));
        rows.push_back(BLANK);
        return rows;
    }
};

TEST_F(CvRxTableTest, EveryDeserializerOfEitherKindGetsItsBlockInNodeOrder)
{
    rx_channel(10, "0");
    // Atoms of other kinds between the channels add nothing.
    atom(5, "cmu_pll", "top|lone_pll");
    rx_kind_b_channel(30, "1");
    RX_CHANNEL_SETTINGS ten_g;
    ten_g.pcs_kind = "hssi_10g_rx_pcs";
    rx_channel(20, "2", ten_g);
    m_design.place(32, 7);

    ROWS rows = complete_block("0", true);
    append(rows, {{"kb_serial_1", ""},
                  {at(1, "Receiver Channel Location"), "LOCATION_7"},
                  {at(1, "Receiver Deserializer"), ""},
                  {at(2, "Name"), "top|kb1|rx_deser"},
                  {at(2, "Receiver Deserializer Location"), RDB_UNASSIGNED},
                  {at(2, "Data Rate"), "5000.00 Mbps"},
                  {at(1, "Receiver Buffer"), ""},
                  {at(2, "Name"), "top|kb1|rx_buf"},
                  {at(2, "Receiver Buffer Location"), RDB_UNASSIGNED},
                  {at(2, "Termination"), "100 Ohms"},
                  {at(1, "Receiver PLL"), ""},
                  {at(2, "Name"), "top|kb1|cdr_pll"},
                  {at(2, "PLL Location"), RDB_UNASSIGNED},
                  {at(2, "PLL Type"), "CDR PLL"},
                  // A CDR PLL has no bandwidth and shows no output clock frequency.
                  {at(2, "PLL Bandwidth Type"), "N/A"},
                  {at(2, "PLL Bandwidth Range"), "N/A"},
                  {at(2, "Reference Clock Frequency"), "125.000000 MHz"},
                  {at(2, "Output Clock Frequency"), "N/A"},
                  {at(2, "M Counter"), "20"},
                  {at(2, "PD L Counter"), "2"},
                  {at(2, "PFD L Counter"), "4"},
                  {at(2, "Reference Clock Divider"), "1"},
                  {at(2, "Reverse Serial Loopback"), "Off"},
                  BLANK});
    append(rows, complete_block("2", false));
    EXPECT_EQ(rx_panel(), table(rows));
}

TEST_F(CvRxTableTest, TheGateAndAnEmptyTable)
{
    // Without a receiver the manager drops the header-only table.
    atom(5, "cmu_pll", "top|lone_pll");
    EXPECT_EQ(rx_panel(), "none");
    // The collector itself still hands back the header.
    RPT_DEVICE_INFO info;
    info.init(CV_INTERNAL, CV_BASE);
    RPT_COLLECTOR collector(&m_design.facade(), &info);
    std::unique_ptr<RDB_TABLE_OBJECT> header_only(collector.collect_cv_cdr_rx_table());
    EXPECT_EQ(table_text(*header_only), table({}));

    rx_kind_b_channel(30, "1");
    RPT_MANAGER manager(&m_design.facade());
    EXPECT_EQ(manager.collect_report_panel(RPT_PANEL_CV_CDR_RX, false), nullptr);
    EXPECT_NE(rx_panel(), "none");
    start_over(OTHER_FAMILY, OTHER_FAMILY);
    rx_kind_b_channel(30, "1");
    EXPECT_EQ(rx_panel(), "none");
}

// A channel whose buffer is missing has no channel head and no buffer
// section, and keeps its other sections.
TEST_F(CvRxTableTest, ChannelHeadAndBufferRowsNeedTheBuffer)
{
    struct BUFFER_CASE
    {
        const char *name;
        const char *buffer_kind; // of atom 11, or null for no driver of the PLL's input
        bool head;               // atom 12 drives the buffer
        bool head_rows;
        bool buffer_rows;
    };
    const std::vector<BUFFER_CASE> cases = {
        {"buffer and head", "hssi_pma_rx_buf", true, true, true},
        {"buffer without head", "hssi_pma_rx_buf", false, false, true},
        {"the PLL's input driven by another kind", "hssi_pma_tx_buf", true, false, false},
        {"no driver of the PLL's input", nullptr, true, false, false},
    };
    for (const BUFFER_CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        start_over(CV_BASE, CV_INTERNAL);
        const RX_CHANNEL ch(10);
        atom(ch.deserializer, "hssi_pma_rx_deser", "top|ch0|rx_deser", RX_DESERIALIZER_SETTINGS);
        channel_pll(ch.cdr_pll, "cmu_pll", "top|ch0|cdr_pll");
        m_design.connect(ch.cdr_pll, 6871, 0, ch.deserializer, 6766, 0);
        atom(ch.head, "pin", "rx_serial_0");
        if (test.buffer_kind)
        {
            atom(ch.buffer, test.buffer_kind, "top|ch0|rx_buf", RX_BUFFER_SETTINGS);
            m_design.connect(ch.buffer, 4775, 0, ch.cdr_pll, 2895, 0);
            if (test.head)
                m_design.connect(ch.head, 1, 0, ch.buffer, 6335, 0);
        }
        ROWS rows;
        if (test.head_rows)
            rows = {{"rx_serial_0", ""}, {at(1, "Receiver Channel Location"), RDB_UNASSIGNED}};
        append(rows, rx_deserializer_rows("top|ch0|", "5000.00 Mbps"));
        if (test.buffer_rows)
            append(rows, rx_buffer_rows("top|ch0|"));
        append(rows, RX_INTERFACE_ROWS);
        append(rows, rx_pll_rows("top|ch0|", ""));
        rows.push_back(BLANK);
        EXPECT_EQ(rx_panel(), table(rows));
    }
}

// Without a CDR PLL the deserializer has no data rate and the channel no
// buffer, interface or PLL; a PLL of another kind than a CMU PLL gives the
// data rate and the interface but no PLL section; the PCS comes through
// either output of the PCS-PMA interface, and only from that interface.
TEST_F(CvRxTableTest, SectionsFollowTheAtomsTheChannelReaches)
{
    const std::string top = "top|ch0|";
    // No PLL: the PCS is still reached.
    const RX_CHANNEL ch(10);
    atom(ch.deserializer, "hssi_pma_rx_deser", top + "rx_deser", RX_DESERIALIZER_SETTINGS);
    atom(ch.pcs_pma_interface, "hssi_rx_pcs_pma_interface", top + "rx_if");
    atom(ch.pcs, "hssi_10g_rx_pcs", top + "rx_pcs", RX_10G_PCS_SETTINGS);
    m_design.connect(ch.deserializer, 7747, 0, ch.pcs_pma_interface, 6815, 0);
    m_design.connect(ch.pcs_pma_interface, 10280, 0, ch.pcs, 9258, 0);
    ROWS rows = rx_deserializer_rows(top, "");
    append(rows, RX_INTERFACE_ROWS);
    append(rows, rx_10g_pcs_rows(top));
    rows.push_back(BLANK);
    EXPECT_EQ(rx_panel(), table(rows));

    // A PLL that is no CMU PLL: data rate and PPM detector, no buffer, no PLL rows.
    channel_pll(ch.cdr_pll, "cdr_pll", top + "cdr_pll");
    m_design.connect(ch.cdr_pll, 6871, 0, ch.deserializer, 6766, 0);
    atom(ch.buffer, "hssi_pma_rx_buf", top + "rx_buf", RX_BUFFER_SETTINGS);
    m_design.connect(ch.buffer, 4775, 0, ch.cdr_pll, 2895, 0);
    atom(ch.interface, "hssi_common_pcs_pma_interface", top + "com_if", PPM_DETECTOR_SETTINGS);
    m_design.connect(ch.cdr_pll, 4256, 0, ch.interface, 3223, 0);
    rows = rx_deserializer_rows(top, "5000.00 Mbps");
    append(rows, RX_INTERFACE_ROWS);
    append(rows, ppm_detector_rows(top));
    append(rows, rx_10g_pcs_rows(top));
    rows.push_back(BLANK);
    EXPECT_EQ(rx_panel(), table(rows));

    // A PCS fed by a deserializer output other than the interface's is not the channel's.
    start_over(CV_BASE, CV_INTERNAL);
    atom(ch.deserializer, "hssi_pma_rx_deser", top + "rx_deser", RX_DESERIALIZER_SETTINGS);
    atom(ch.pcs, "hssi_8g_rx_pcs", top + "rx_pcs", RX_8G_PCS_SETTINGS);
    m_design.connect(ch.deserializer, 7747, 0, ch.pcs, 6815, 0);
    rows = rx_deserializer_rows(top, "");
    append(rows, RX_INTERFACE_ROWS);
    rows.push_back(BLANK);
    EXPECT_EQ(rx_panel(), table(rows));
}

TEST_F(CvRxTableTest, ReferenceClockSelectionNeedsAReferenceClockSelectBlock)
{
    const RX_CHANNEL ch = rx_channel(10, "0");
    ROWS rows = complete_block("0", true);
    EXPECT_EQ(rx_panel(), table(rows));
    // The PLL's reference clock comes from an atom of another kind.
    change_kind(ch.refclk_select, "cdr_refclk_select", "pin");
    const auto last_pll_row = std::find(rows.begin(), rows.end(),
                                        CELLS{at(2, "Reference Clock Selection"), "Global clock"});
    rows.erase(last_pll_row);
    EXPECT_EQ(rx_panel(), table(rows));
}

// The data rate of an 8G channel whose protocol reads exactly as the
// third-generation value of the receiver's protocol enumeration.
TEST_F(CvRxTableTest, ThirdGenerationChannelsShowTheirDataRateAsGen3)
{
    struct GEN3_CASE
    {
        const char *name;
        const char *pcs_kind;
        int protocol_attribute;
        const char *protocol_enum;
        int protocol;
        const char *protocol_text; // given to the protocol value by the design; null: none
        bool gen3;
    };
    const std::vector<GEN3_CASE> cases = {
        {"8G, value 10", "hssi_8g_rx_pcs", CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE,
         "CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 10, nullptr, true},
        {"8G, another value", "hssi_8g_rx_pcs", CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE,
         "CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 2, nullptr, false},
        {"8G, another value of the same text", "hssi_8g_rx_pcs",
         CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE, "CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 4, "Bus Gen3",
         true},
        {"8G, the text in another case", "hssi_8g_rx_pcs", CGA_ENUM_HD_PCS8G_DIGI_RX_PROT_MODE,
         "CDB_HD_PCS8G_DIGI_RX_PROT_MODE_ENUM", 4, "bus gen3", false},
        {"10G of the same text", "hssi_10g_rx_pcs", CGA_ENUM_HD_PCS10G_RX_CHNL_PROT_MODE,
         "CDB_HD_PCS10G_RX_CHNL_PROT_MODE_ENUM", 1, "Bus Gen3", false},
    };
    for (const GEN3_CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        start_over(CV_BASE, CV_INTERNAL);
        RX_CHANNEL_SETTINGS settings;
        settings.pcs_kind = test.pcs_kind;
        const RX_CHANNEL ch = rx_channel(10, "0", settings);
        set_enum(ch.pcs, test.protocol_attribute, test.protocol);
        if (test.protocol_text)
            m_design.enum_text(test.protocol_enum, test.protocol, test.protocol_text);
        const std::string rate = test.gen3 ? "Gen 3 ..." : "5000.00 Mbps";
        EXPECT_NE(rx_panel().find(at(2, "Data Rate") + " | " + rate + "\n"), std::string::npos);
    }
}

TEST_F(CvRxTableTest, HipModeAndDeskewRowsAreLeftOutOnlyForTheirExactDisabledText)
{
    const std::string top = "top|ch0|";
    const RX_CHANNEL ch = rx_channel(10, "0");
    auto pcs_rows = [&] { return rx_standard_pcs_rows(top); };
    auto block = [&](const ROWS &pcs)
    {
        ROWS rows = {{"rx_serial_0", ""}, {at(1, "Receiver Channel Location"), RDB_UNASSIGNED}};
        append(rows, rx_deserializer_rows(top, "5000.00 Mbps"));
        append(rows, rx_buffer_rows(top));
        append(rows, RX_INTERFACE_ROWS);
        append(rows, ppm_detector_rows(top));
        append(rows, pcs);
        append(rows, rx_pll_rows(top, "Global clock"));
        rows.push_back(BLANK);
        return table(rows);
    };

    // The disabled values: only their own rows go.
    set_enum(ch.pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_HIP_MODE, 0);
    set_enum(ch.pcs, CGA_ENUM_HD_PCS8G_DIGI_RX_DESKEW, 0);
    ROWS both_left_out = pcs_rows();
    both_left_out.erase(both_left_out.begin() + 8);
    both_left_out.erase(both_left_out.begin() + 4);
    EXPECT_EQ(rx_panel(), block(both_left_out));

    // Texts that begin with the disabled text are shown.
    m_design.enum_text("CDB_HD_PCS8G_DIGI_RX_HIP_MODE_ENUM", 0, "dis_hip_pipe");
    m_design.enum_text("CDB_HD_PCS8G_DIGI_RX_DESKEW_ENUM", 0, "dis_deskew ");
    ROWS shown = pcs_rows();
    shown[4][1] = "dis_hip_pipe";
    shown[8][1] = "dis_deskew ";
    EXPECT_EQ(rx_panel(), block(shown));
}

TEST_F(CvRxTableTest, PpmDetectorSettingsThatCannotBeReadShowNotApplicable)
{
    const std::string top = "top|ch0|";
    RX_CHANNEL_SETTINGS settings;
    for (int optional : {CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_AUTO_SPEED_NEGOTIATION,
                         CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_COUNTER_LIMIT,
                         CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DETECTOR_START_CYCLE})
        settings.interface = without(settings.interface, optional);
    rx_channel(10, "0", settings);
    // The attributes' user names come from the design when it gives them.
    m_design.enum_text("CGA_ENUM_DATA_ENUM", CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL, "ppm %s sel");
    ROWS ppm = ppm_detector_rows(top);
    ppm[3][0] = at(2, "PPM Threshold (+/-) for freqlock (ppm %s sel)");
    for (size_t row = 5; row < 8; ++row)
        ppm[row][1] = "N/A";
    const std::string text = rx_panel();
    std::string ppm_text;
    for (const CELLS &cells : ppm)
        ppm_text += row_line(cells);
    EXPECT_NE(text.find(ppm_text), std::string::npos) << text;
}

// The settings whose query the table asserts, one missing at a time.
TEST_F(CvRxTableTest, AssertedSettingsStopTheRunWithTheirCondition)
{
    struct ASSERTED_CASE
    {
        int attribute; // of the deserializer, the PLL or the PPM detector
        const char *condition;
    };
    const std::vector<ASSERTED_CASE> cases = {
        {CGA_BOOL_SDCLK_ENABLE,
         "RPT_COLLECTOR_UTIL::get_bool_setting(rx_pma, CGA_BOOL_SDCLK_ENABLE, &text)"},
        {CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE,
         "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, "
         "&text)"},
        {CGA_BOOL_POWERDOWN,
         "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_POWERDOWN, &text)"},
        {CGA_BOOL_REVERSE_SERIAL_LPBK,
         "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_REVERSE_SERIAL_LPBK, &text)"},
        {CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL,
         "RPT_COLLECTOR_UTIL::get_enum_setting(common_pcs_pma_interface, "
         "CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPMSEL, &text)"},
        {CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY,
         "RPT_COLLECTOR_UTIL::get_enum_setting(common_pcs_pma_interface, "
         "CGA_ENUM_HD_KWDT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY, &text)"},
    };
    for (const ASSERTED_CASE &test : cases)
    {
        SCOPED_TRACE(test.condition);
        start_over(CV_BASE, CV_INTERNAL);
        RX_CHANNEL_SETTINGS settings;
        settings.deserializer = without(settings.deserializer, test.attribute);
        settings.pll = without(settings.pll, test.attribute);
        settings.interface = without(settings.interface, test.attribute);
        rx_channel(10, "0", settings);
        EXPECT_EQ(internal_error_text([&] { rx_panel(); }), test.condition);
    }
    // The second kind asserts the loop-back setting of its CDR PLL only.
    start_over(CV_BASE, CV_INTERNAL);
    rx_kind_b_channel(30, "1",
                      without(without(CHANNEL_PLL_SETTINGS, CGA_BOOL_POWERDOWN),
                              CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE));
    EXPECT_EQ(internal_error_text([&] { rx_panel(); }), "");
    start_over(CV_BASE, CV_INTERNAL);
    rx_kind_b_channel(30, "1", without(CHANNEL_PLL_SETTINGS, CGA_BOOL_REVERSE_SERIAL_LPBK));
    EXPECT_EQ(internal_error_text([&] { rx_panel(); }),
              "RPT_COLLECTOR_UTIL::get_bool_setting(cdr_pll, CGA_BOOL_REVERSE_SERIAL_LPBK, &text)");
}

// A second-kind channel: its buffer comes from a CDR PLL only, its head
// from the buffer's own input.
TEST_F(CvRxTableTest, SecondKindSectionsFollowItsBufferAndPll)
{
    rx_kind_b_channel(30, "1");
    // The PLL is a CMU PLL: data rate only.
    change_kind(33, "cdr_pll", "cmu_pll");
    EXPECT_EQ(rx_panel(), table({{at(1, "Receiver Deserializer"), ""},
                                 {at(2, "Name"), "top|kb1|rx_deser"},
                                 {at(2, "Receiver Deserializer Location"), RDB_UNASSIGNED},
                                 {at(2, "Data Rate"), "5000.00 Mbps"},
                                 BLANK}));
}
} // namespace
} // namespace cv_gxb_test
