// The Corvane V PLL property table (panel 42) through the report manager:
// a block per CMU PLL that clocks transmitters and per ATX (LC) PLL, with
// the clock divider rows of the dividers each feeds in the order of its
// output and input pairs, and the settings that stop the run.
#include "transceivers/rpt_collector_corvanev_gxb_tables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"
#include "tests/transceivers/corvanev_gxb_fixture.h"

namespace cv_gxb_test
{
namespace
{
const SETTINGS LC_PLL_SETTINGS = {
    {HOST_ATTR_INT, CGA_INT_L_COUNTER, 2},
    {HOST_ATTR_ENUM, CGA_ENUM_LCVCO_SEL, 0}, // "Low range"
    {HOST_ATTR_INT, CGA_INT_M_COUNTER, 40},
    {HOST_ATTR_INT, CGA_INT_REF_CLK_DIV, 2},
    {HOST_ATTR_ENUM, CGA_ENUM_REFCLK_SEL, 1}, // "Reference clock 1"
};

class CvPllTableTest : public CvTxDesignTest
{
  protected:
    std::string pll_panel() { return panel(RPT_PANEL_CV_GXB_PLL); }
    static std::string table(const ROWS &rows)
    {
        ROWS all = {HEADER};
        append(all, rows);
        return expected_table(RDB_CV_GXB_CMU_PLL_TABLE_NAME, all);
    }
    // A CMU PLL "top|<name>" that clocks transmitters or not.
    void cmu_pll(uint32_t id, const std::string &name, bool use_as_tx_pll,
                 const SETTINGS &settings = CHANNEL_PLL_SETTINGS)
    {
        channel_pll(id, "cmu_pll", "top|" + name, settings);
        m_design.attribute(id, HOST_ATTR_BOOL, CGA_BOOL_CGB_CLK_ENABLE, use_as_tx_pll);
    }
    // An ATX PLL "top|<name>": reference clock 100 MHz, output clock 5000 MHz.
    void atx_pll(uint32_t id, const std::string &name)
    {
        atom(id, "lc_pll", "top|" + name, LC_PLL_SETTINGS);
        set_mhz(id, CGA_TIME_REFERENCE_CLOCK_FREQUENCY, 100);
        set_mhz(id, CGA_TIME_OUTPUT_CLOCK_FREQUENCY, 5000);
    }
    // A clock divider "top|cgb<n>" of the basic type the table lists.
    void listed_divider(uint32_t id, const std::string &n)
    {
        clock_divider(id, n);
        m_design.fact(id, CUT_FACT_BASIC_TYPE, 166);
    }
    static ROWS cmu_pll_rows(const std::string &name, const std::string &select_source)
    {
        ROWS rows = {{"top|" + name, ""},
                     {at(1, "PLL Type"), "CMU PLL"},
                     {at(1, "PLL Location"), RDB_UNASSIGNED},
                     {at(1, "PLL Bandwidth"), "Auto (Medium)"},
                     {at(1, "Reference Clock Frequency"), "125.000000 MHz"},
                     {at(1, "Reference Clock Sourced by"), "Dedicated Pin"},
                     {at(1, "Output Clock Frequency"), "2500.000000 MHz"},
                     {at(1, "L counter PD Clock Disable"), "On"},
                     {at(1, "M Counter"), "20"},
                     {at(1, "PCIE Frequency Control"), "2.5 Gbps"},
                     {at(1, "PD L Counter"), "2"},
                     {at(1, "PFD L Counter"), "4"},
                     {at(1, "PFD Feedback Source"), "External"},
                     {at(1, "Powerdown"), "Off"},
                     {at(1, "Reference Clock Divider"), "1"},
                     {at(1, "Reverse Serial Loopback"), "Off"}};
        if (!select_source.empty())
            rows.push_back({at(1, "Reference Clock Select Source"), select_source});
        return rows;
    }
    static ROWS atx_pll_rows(const std::string &name)
    {
        return {{"top|" + name, ""},
                {at(1, "PLL Type"), "ATX PLL"},
                {at(1, "PLL Location"), RDB_UNASSIGNED},
                {at(1, "PLL Bandwidth"), "Auto (Low)"},
                {at(1, "Reference Clock Frequency"), "100.000000 MHz"},
                {at(1, "Reference Clock Sourced by"), "Dedicated Pin"},
                {at(1, "Output Clock Frequency"), "5000.000000 MHz"},
                {at(1, "L Counter"), "2"},
                {at(1, "Voltage Controlled Oscillator (VCO) Select ion"), "Low range"},
                {at(1, "M Counter"), "40"},
                {at(1, "Reference Clock Divider"), "2"},
                {at(1, "Reference Clock Selection"), "Reference clock 1"}};
    }
};

TEST_F(CvPllTableTest, TransmitterCmuPllsAndAtxPllsWithTheDividersTheyFeed)
{
    // A CMU PLL of a receiver has no block.
    cmu_pll(1, "rx_cdr_pll", false);
    cmu_pll(2, "tx_cmu_pll", true);
    atom(3, "cdr_refclk_select", "top|refclk_sel", REFCLK_SELECT_SETTINGS);
    m_design.connect(3, 4510, 0, 2, 3154, 0);
    listed_divider(10, "0");
    listed_divider(11, "1");
    listed_divider(12, "2");
    // Connected in another order than the pairs list them; an atom of
    // another basic type on a listed pair is not a divider of the table.
    m_design.connect(2, 6872, 0, 11, 6782, 0);
    m_design.connect(2, 6872, 0, 12, 6781, 0);
    m_design.connect(2, 6872, 0, 10, 6783, 0);
    clock_divider(13, "3");
    m_design.connect(2, 6872, 0, 13, 6783, 0);
    // Another output of the PLL or another input of a divider lists nothing.
    m_design.connect(2, 1, 0, 11, 6783, 0);
    m_design.connect(2, 6872, 0, 12, 9569, 0);
    // Two ATX PLLs, one feeding two dividers on one pair and one on the
    // other, one feeding none; a transmitter fPLL has no block.
    atx_pll(4, "atx_a");
    m_design.connect(4, 10371, 0, 12, 9570, 0);
    m_design.connect(4, 10371, 0, 11, 9569, 0);
    m_design.connect(4, 10371, 0, 10, 9569, 0);
    atom(5, "tx_fpll", "top|fpll");
    m_design.connect(5, 7898, 0, 10, 6785, 0);
    atx_pll(6, "atx_b");

    ROWS rows = cmu_pll_rows("tx_cmu_pll", "Global clock");
    rows.push_back({at(1, "Clock Divider"), ""});
    append(rows, clock_divider_rows("0", "Reserved"));
    append(rows, clock_divider_rows("2", "Reserved"));
    append(rows, clock_divider_rows("1", "Reserved"));
    rows.push_back(BLANK);
    append(rows, atx_pll_rows("atx_a"));
    rows.push_back({at(1, "Clock Divider"), ""});
    append(rows, clock_divider_rows("1", "Reserved"));
    append(rows, clock_divider_rows("0", "Reserved"));
    append(rows, clock_divider_rows("2", "Reserved"));
    rows.push_back(BLANK);
    append(rows, atx_pll_rows("atx_b"));
    rows.push_back(BLANK);
    EXPECT_EQ(pll_panel(), table(rows));
}

TEST_F(CvPllTableTest, ReferenceClockRowsOfACmuPll)
{
    cmu_pll(2, "tx_cmu_pll", true);
    EXPECT_EQ(pll_panel(), table(
                               []
                               {
                                   ROWS rows = cmu_pll_rows("tx_cmu_pll", "");
                                   rows.push_back(BLANK);
                                   return rows;
                               }()));
    // A select block whose text names the receiver's clock: sourced by a data pin.
    atom(3, "cdr_refclk_select", "top|refclk_sel", REFCLK_SELECT_SETTINGS);
    m_design.connect(3, 4510, 0, 2, 3154, 0);
    m_design.enum_text("CDB_CDR_REFCLK_SELECT_ENUM", 1, "from rx_iqclk 3");
    ROWS rows = cmu_pll_rows("tx_cmu_pll", "from rx_iqclk 3");
    rows[5][1] = "RX Data Pin";
    rows.push_back(BLANK);
    EXPECT_EQ(pll_panel(), table(rows));
    // An atom of another kind there has no row.
    change_kind(3, "cdr_refclk_select", "pin");
    rows = cmu_pll_rows("tx_cmu_pll", "");
    rows.push_back(BLANK);
    EXPECT_EQ(pll_panel(), table(rows));
}

TEST_F(CvPllTableTest, OnlyFractionalTransmitterPllsGiveNoTable)
{
    atom(5, "tx_fpll", "top|fpll");
    cmu_pll(1, "rx_cdr_pll", false);
    EXPECT_EQ(pll_panel(), "none");
}

TEST_F(CvPllTableTest, AssertedSettingsStopTheRunWithTheirCondition)
{
    struct ASSERTED_CASE
    {
        int attribute;
        const char *condition;
    };
    const std::vector<ASSERTED_CASE> cases = {
        {CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE,
         "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_L_COUNTER_PD_CLOCK_DISABLE, "
         "&text)"},
        {CGA_BOOL_POWERDOWN,
         "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_POWERDOWN, &text)"},
        {CGA_BOOL_REVERSE_SERIAL_LPBK,
         "RPT_COLLECTOR_UTIL::get_bool_setting(tx_pll, CGA_BOOL_REVERSE_SERIAL_LPBK, &text)"},
    };
    for (const ASSERTED_CASE &test : cases)
    {
        SCOPED_TRACE(test.condition);
        start_over(CV_BASE, CV_INTERNAL);
        cmu_pll(2, "tx_cmu_pll", true, without(CHANNEL_PLL_SETTINGS, test.attribute));
        EXPECT_EQ(internal_error_text([&] { pll_panel(); }), test.condition);
    }
    // A CMU PLL that does not say whether it clocks transmitters.
    start_over(CV_BASE, CV_INTERNAL);
    channel_pll(2, "cmu_pll", "top|cmu_pll");
    EXPECT_EQ(internal_error_text([&] { pll_panel(); }),
              "cga_current_interface()->get_bool_data(tx_pll, CGA_BOOL_CGB_CLK_ENABLE, "
              "&use_as_txpll)");
    // An atom of the dividers' basic type that is no divider.
    start_over(CV_BASE, CV_INTERNAL);
    atx_pll(4, "atx_a");
    atom(10, "pin", "top|not_a_divider");
    m_design.fact(10, CUT_FACT_BASIC_TYPE, 166);
    m_design.connect(4, 10371, 0, 10, 9569, 0);
    EXPECT_EQ(internal_error_text([&] { pll_panel(); }), "cgb_atom->is_hssi_pma_tx_cgb()");
}
} // namespace
} // namespace cv_gxb_test
