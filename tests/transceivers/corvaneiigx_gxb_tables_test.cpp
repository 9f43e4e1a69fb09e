// The Corvane II GX channel summaries (panels 36, 46) and CMU tables (panels
// 54, 57) through the report manager: whole tables in node-list order, the
// data-rate and clock-frequency texts, the reference-clock-divider test at
// the selected index, "N/A" for what an atom lacks, the family test and the
// base-family refusal of all six panels, and the internal errors of the
// reference-clock path.
#include "transceivers/rpt_collector_corvaneiigx_gxb_tables.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/msg.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/transceivers/corvaneiigx_gxb_fixture.h"

namespace cii_gx_test
{
namespace
{
// Small designs are built atom by atom, one report panel is collected from them, and its text is
// compared with a whole expected table. The fixture helpers write periods, attributes, connections
// and placements into m_design, and panel() then collects the table from that state, so everything
// a row should show has to be set before the call. A cell reads "N/A" when the atom lacks the
// value behind it, which many of the rows here rely on. The family tests also read the debug lines
// a collection leaves, and the last test expects the collection to stop with an internal error.
class CiiGxSummaryTest : public CiiGxDesignTest
{
};

TEST_F(CiiGxSummaryTest, ReceiverSummaryListsEveryReceiverInNodeOrder)
{
    cmu(1, "top|gxb|cmu");
    // Its selected reference clock (index 1) comes through a divider in use.
    rx(10, "top|gxb|rx_a", 1);
    // 1000000 / 6400 is 156.25, which the table prints as "156 MHz".
    m_design.cdr_period(10, CUT_CDR_RX_CRUCLK, 6400);
    set_uint(10, CGA_UINT_RX_REFCLK_SEL, 1);
    // Half of 640 ps is 320 ps, and 1000000 / 320 gives the 3125 of the expected row.
    set_uint(10, CGA_UINT_SERIAL_CLOCK_PERIOD, 640);
    // The 12 is a location number and has nothing to do with atom 12, which is the next receiver.
    m_design.place(10, 12);
    refclk_divider(5, "top|gxb|refclk_div", true);
    m_design.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 1);
    // Input 0 exists but nothing drives it, so "enabled" can only come from looking at input 1,
    // the selected one.
    m_design.input(10, RX_REFCLK, 0);
    // A transmitter between the receivers has no row here.
    tx(11, "top|gxb|tx_a", 1);
    rx(12, "top|gxb|rx_b", 1);
    m_design.cdr_period(12, CUT_CDR_RX_CRUCLK, 8000);
    // This receiver has a select but no reference-clock input, which gives "disabled". The third
    // receiver has no select at all, and its cell is "N/A" instead.
    set_uint(12, CGA_UINT_RX_REFCLK_SEL, 0);
    set_uint(12, CGA_UINT_SERIAL_CLOCK_PERIOD, 800);
    // A receiver the design says nothing more of.
    rx(13, "top|gxb|rx_c", 1);

    EXPECT_EQ(
        panel(RPT_PANEL_CII_GX_CDR_RX_SUMMARY),
        expected_table(RDB_CDR_RX_SUMMARY_TABLE_NAME,
                       {RX_SUMMARY_HEADER,
                        {"top|gxb|rx_a", "156 MHz", RDB_ENABLED, mbps("3125"), "LOCATION_12"},
                        {"top|gxb|rx_b", "125 MHz", RDB_DISABLED, mbps("2500"), RDB_UNASSIGNED},
                        {"top|gxb|rx_c", "N/A", "N/A", "N/A", RDB_UNASSIGNED}}));
}

TEST_F(CiiGxSummaryTest, TransmitterSummaryHalvesTheUtilitysSerialClockPeriod)
{
    cmu(1, "top|gxb|cmu");
    tx(10, "top|gxb|tx", 1);
    // Half of 640 ps is 320 ps, hence 3125. The 800 set just below would give 2500 if the
    // receiver's attribute were read by mistake.
    m_design.cdr_period(10, CUT_CDR_TX_SERCLK, 640);
    // The serial clock attribute of a receiver is not what a transmitter shows.
    set_uint(10, CGA_UINT_SERIAL_CLOCK_PERIOD, 800);
    m_design.place(10, 3);
    // Two channels of one name give two rows.
    tx(11, "top|gxb|tx", 1);
    // Half of 1000 ps is 500 ps, hence 2000. The different rate shows that the second row of the
    // same name belongs to this channel and is not a copy of the first.
    m_design.cdr_period(11, CUT_CDR_TX_SERCLK, 1000);
    tx(12, "top|gxb|tx_none", 1);

    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CDR_TX_SUMMARY),
              expected_table(RDB_CDR_TX_SUMMARY_TABLE_NAME,
                             {TX_SUMMARY_HEADER,
                              {"top|gxb|tx", mbps("3125"), "LOCATION_3"},
                              {"top|gxb|tx", mbps("2000"), RDB_UNASSIGNED},
                              {"top|gxb|tx_none", "N/A", RDB_UNASSIGNED}}));
    // Without receivers there is no receiver summary.
    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CDR_RX_SUMMARY), "none");
}

// The divider cell of a receiver whose select is 2, by what feeds its
// reference-clock inputs.
TEST_F(CiiGxSummaryTest, ReferenceClockDividerIsTheSelectedInputsDividerInUse)
{
    // Each case adds only what feeds the receiver; the receiver itself is the same in all cases
    // and is built in the loop.
    struct DIVIDER_CASE
    {
        const char *name;
        std::function<void(DESIGN_BUILDER &)> feed; // of receiver 10
        const char *cell;
    };
    // The fixture's own refclk_divider() writes to m_design, while every case here has a builder
    // of its own, so the builder is passed in.
    auto divider = [](DESIGN_BUILDER &design, uint32_t id, bool in_use)
    {
        design.atom(id, REFCLK_DIVIDER_TYPE, {"hssi_refclk_divider"});
        design.attribute(id, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, in_use);
    };
    // Only the first two cases give "enabled". Each later one breaks a single condition: an input
    // at the selected index, a driver on it, the divider's clock output, the divider kind of atom,
    // or the setting switched on.
    const std::vector<DIVIDER_CASE> cases = {
        {"divider in use at the selected index",
         [&](DESIGN_BUILDER &d)
         {
             divider(d, 5, true);
             d.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 2);
         },
         RDB_ENABLED},
        {"an output used as the divider output",
         [&](DESIGN_BUILDER &d)
         {
             divider(d, 5, true);
             // Port 500 is not the divider output by its type; the added usage makes it count. The
             // later case with the same port and no usage gives "disabled".
             d.output(5, 500).add_usage(REFCLK_DIVIDER_OUT);
             d.connect(5, 500, 0, 10, RX_REFCLK, 2);
         },
         RDB_ENABLED},
        {"no input at the selected index", [&](DESIGN_BUILDER &) {}, RDB_DISABLED},
        {"divider in use at index 0 only",
         [&](DESIGN_BUILDER &d)
         {
             // A divider in use at index 0 must not stand in for the selected input 2, which
             // exists but has no driver.
             divider(d, 5, true);
             d.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 0);
             d.input(10, RX_REFCLK, 2);
         },
         RDB_DISABLED},
        {"unconnected input", [&](DESIGN_BUILDER &d) { d.input(10, RX_REFCLK, 2); }, RDB_DISABLED},
        {"input tied to VCC",
         [&](DESIGN_BUILDER &d) { d.input(10, RX_REFCLK, 2).set_tie(CDB_ATOM_ITERM::TIE_VCC); },
         RDB_DISABLED},
        {"input tied to GND",
         [&](DESIGN_BUILDER &d) { d.input(10, RX_REFCLK, 2).set_tie(CDB_ATOM_ITERM::TIE_GND); },
         RDB_DISABLED},
        {"divider not in use",
         [&](DESIGN_BUILDER &d)
         {
             divider(d, 5, false);
             d.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 2);
         },
         RDB_DISABLED},
        {"divider without its setting",
         [&](DESIGN_BUILDER &d)
         {
             // The setting is left out rather than set to false. A missing setting counts as off
             // and does not turn the cell into "N/A".
             d.atom(5, REFCLK_DIVIDER_TYPE, {"hssi_refclk_divider"});
             d.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 2);
         },
         RDB_DISABLED},
        {"another output of the divider",
         [&](DESIGN_BUILDER &d)
         {
             divider(d, 5, true);
             d.connect(5, 500, 0, 10, RX_REFCLK, 2);
         },
         RDB_DISABLED},
        {"an atom that is no divider",
         [&](DESIGN_BUILDER &d)
         {
             // The setting and the output port both match a divider here, so the kind of atom
             // alone has to decide.
             d.atom(5, LOGIC_TYPE);
             d.attribute(5, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, true);
             d.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 2);
         },
         RDB_DISABLED},
    };
    for (const DIVIDER_CASE &test : cases)
    {
        SCOPED_TRACE(test.name);
        DESIGN_BUILDER design;
        // The fixture's SetUp prepared only m_design, so the families are set again for this
        // builder. Without a matching family there would be no table to compare.
        design.family(PELDER, "Base", true);
        design.family(CII_GX, "Internal", true);
        design.base_family(PELDER).internal_family(CII_GX);
        design.atom(10, CDB_ATOM_CORVANEIIGX_HSSI_RX_ENUM, {"hssi_rx"});
        design.name(10, "top|rx");
        // Without a select the cell would be "N/A" in every case, and the feeds would make no
        // difference.
        design.attribute(10, HOST_ATTR_UINT, CGA_UINT_RX_REFCLK_SEL, 2);
        // The feed comes after the receiver is made, because it connects to atom 10.
        test.feed(design);
        // The receiver has no periods and no placement, so the divider cell is the only one that
        // changes from case to case.
        EXPECT_EQ(collected_panel_text(design, RPT_PANEL_CII_GX_CDR_RX_SUMMARY),
                  expected_table(
                      RDB_CDR_RX_SUMMARY_TABLE_NAME,
                      {RX_SUMMARY_HEADER, {"top|rx", "N/A", test.cell, "N/A", RDB_UNASSIGNED}}));
    }
}

// A select beyond the 16 bits of a port index names no input: it does not
// wrap to the input its low bits name.
TEST_F(CiiGxSummaryTest, SelectBeyondAPortIndexNamesNoInput)
{
    cmu(1, "top|gxb|cmu");
    rx(10, "top|gxb|rx", 1);
    // 65536 is 2 to the power of 16, so its low 16 bits are 0. Cut down to a port index it would
    // name input 0, where a divider in use is connected, and the cell would wrongly read
    // "enabled".
    set_uint(10, CGA_UINT_RX_REFCLK_SEL, 65536);
    refclk_divider(5, "top|gxb|refclk_div", true);
    m_design.connect(5, REFCLK_DIVIDER_OUT, 0, 10, RX_REFCLK, 0);
    EXPECT_EQ(panel_row(RPT_PANEL_CII_GX_CDR_RX_SUMMARY, "top|gxb|rx"),
              (CELLS{"top|gxb|rx", "N/A", RDB_DISABLED, "N/A", RDB_UNASSIGNED}));
    // The counter-check: with the same connections a select of 0 finds the divider. It shows that
    // "disabled" above came from the select and not from a faulty set-up.
    set_uint(10, CGA_UINT_RX_REFCLK_SEL, 0);
    EXPECT_EQ(panel_row(RPT_PANEL_CII_GX_CDR_RX_SUMMARY, "top|gxb|rx"),
              (CELLS{"top|gxb|rx", "N/A", RDB_ENABLED, "N/A", RDB_UNASSIGNED}));
}

TEST_F(CiiGxSummaryTest, DataRateAndClockFrequencyTexts)
{
    // The same period in picoseconds goes to both functions. The rate uses half of it, so apart
    // from rounding the rate is twice the frequency: 8000 ps gives 250 and 125.
    struct TEXT_CASE
    {
        int64_t period;
        const char *data_rate;
        const char *frequency;
    };
    // Both texts are whole numbers, and a half is rounded up. The last case leaves the two-to-one
    // relation: half of 1 ps is 0 in whole numbers, and the rate is then "0" rather than a
    // division by zero.
    const std::vector<TEXT_CASE> cases = {
        {640, "3125", "1563 MHz"}, // half of 640 ps is 3125 MHz; 1562.5 rounds up
        {6400, "313", "156 MHz"},  // 312.5 rounds away from zero
        {8000, "250", "125 MHz"},
        {1, "0", "1000000 MHz"}, // half a picosecond is no period at all
    };
    for (const TEXT_CASE &test : cases)
    {
        SCOPED_TRACE(test.period);
        EXPECT_EQ(rpt_cii_gx_data_rate_text(test.period), mbps(test.data_rate));
        EXPECT_EQ(rpt_cii_gx_clock_frequency_text(test.period), test.frequency);
    }
    // A period the utility does not give.
    EXPECT_EQ(rpt_cii_gx_utility_data_rate_text(0), "N/A");
    // The same 0 means "not known" to both utility functions, so the text carries neither a number
    // nor a unit.
    EXPECT_EQ(rpt_cii_gx_utility_clock_frequency_text(0), "N/A");
}

// ---- family and base family -------------------------------------------------------

struct PANEL_ENTRY
{
    RPT_COLLECTOR_PANEL_ENUM panel;
    // Compared character for character with the first debug line of the collection.
    const char *entry_message;
};
// The device name is spelled differently from one message to the next. These are the exact texts
// expected from the collectors, so making them uniform here alone would fail the tests.
const std::vector<PANEL_ENTRY> PANELS = {
    {RPT_PANEL_CII_GX_CDR_RX_SUMMARY, "Entering Corvane II GX GXB RX summary info"},
    {RPT_PANEL_CII_GX_CDR_TX_SUMMARY, "Entering Corvane II GXB TX summary info collection"},
    {RPT_PANEL_CII_GX_CDR_RX, "Entering CorvaneII GX GXB RX info collection"},
    {RPT_PANEL_CII_GX_CDR_TX, "Entering CorvaneII GX GXB TX info collection"},
    {RPT_PANEL_CII_GX_CMU_PLL, "Entering CorvaneII GX GXB CMU PLL info collection"},
    {RPT_PANEL_CII_GX_CMU_CLOCK_DIVIDER,
     "Entering CorvaneII GX GXB CMU clock divider info collection"},
};

class CiiGxFamilyTest : public CiiGxDesignTest
{
  protected:
    // One atom of each reported kind, twice.
    void two_of_each()
    {
        // Gives the ids 101 to 104 and 201 to 204, with each pair of channels on the CMU of its
        // own group. Two atoms of a kind are needed to tell one message per atom from one message
        // per panel.
        for (uint32_t base : {100u, 200u})
        {
            cmu(base + 1, "top|cmu" + std::to_string(base));
            rx(base + 2, "top|rx" + std::to_string(base), base + 1);
            tx(base + 3, "top|tx" + std::to_string(base), base + 1);
            m_design.atom(base + 4, CMU_DIVIDER_TYPE, {"hssi_cmu_clock_divider"});
        }
    }

    // Returns the debug lines and hands the panel's text back through the reference, so that both
    // come from one and the same collection.
    std::vector<std::string> debug_lines_of(RPT_COLLECTOR_PANEL_ENUM value, std::string &text)
    {
        // Cleared right before the collection, since lines left by an earlier panel would
        // otherwise be counted with this one.
        msg_clear_debug_records();
        text = panel(value);
        // The collector's own lines, without those of the report manager.
        std::vector<std::string> lines;
        // rfind with start position 0 can match only at the very beginning, which makes it a
        // prefix test. A line that merely contains the words further on is kept.
        for (const std::string &line : msg_get_debug_texts())
            if (line.rfind("RPT_MANAGER ", 0) != 0)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(CiiGxFamilyTest, BothInternalFamiliesOnBaseFamily6HaveEveryPanel)
{
    two_of_each();
    for (DEV_FAMILY_ENUM internal : {CII_GX, CII_GX_SECOND})
    {
        // Only the families change between rounds; the atoms made above stay in the design.
        use_family(PELDER, internal);
        for (const PANEL_ENTRY &entry : PANELS)
        {
            SCOPED_TRACE(entry.entry_message);
            std::string text;
            const std::vector<std::string> lines = debug_lines_of(entry.panel, text);
            // Any table will do here. The contents are checked in the tests of the single panels.
            EXPECT_NE(text, "none");
            // An assertion rather than an expectation, because lines[0] below must not be read
            // from an empty list. Further lines after the first are allowed in this test.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0], entry.entry_message);
        }
    }
}

TEST_F(CiiGxFamilyTest, OtherInternalFamiliesHaveNoPanelAndOnlyTheEntryMessage)
{
    two_of_each();
    // 45 and 48 are the direct neighbours of the accepted pair 46 and 47, so a range that is one
    // too wide on either side is caught.
    for (DEV_FAMILY_ENUM internal : {45, 48, 11})
    {
        use_family(PELDER, internal);
        for (const PANEL_ENTRY &entry : PANELS)
        {
            SCOPED_TRACE(entry.entry_message);
            std::string text;
            // The whole list is compared, so the entry message comes even when the family is
            // turned down, and nothing may follow it. The design has atoms of each kind, so the
            // missing panel is due to the family alone.
            EXPECT_EQ(debug_lines_of(entry.panel, text),
                      std::vector<std::string>{entry.entry_message});
            EXPECT_EQ(text, "none");
        }
    }
}

TEST_F(CiiGxFamilyTest, AnotherBaseFamilyRefusesEachAtomOfTheKind)
{
    two_of_each();
    // The internal family is still an accepted one, so collection gets past the family test and
    // reaches the atoms, where the base family is turned down.
    use_family(8, CII_GX);
    const char *const refusal = "Unknown device family for this HSSI atom.";
    for (const PANEL_ENTRY &entry : PANELS)
    {
        SCOPED_TRACE(entry.entry_message);
        std::string text;
        // One refusal for each of the two atoms of the panel's own kind, not for all eight atoms
        // of the design. With both refused no row is left, and the panel is absent rather than an
        // empty table.
        EXPECT_EQ(debug_lines_of(entry.panel, text),
                  (std::vector<std::string>{entry.entry_message, refusal, refusal}));
        EXPECT_EQ(text, "none");
    }
}

// ---- CMU tables ----------------------------------------------------------------------

class CiiGxCmuTest : public CiiGxDesignTest
{
  protected:
    void SetUp() override
    {
        // The base call sets the families; without it no panel would be collected.
        CiiGxDesignTest::SetUp();
        // The texts are set here so that the expected cells do not depend on the built-in ones.
        // VCO range 2 reads "VCO high" in these tests but "High" in the sample run.
        m_design.enum_text("CDB_PLL_TYPE_ENUM", 4, "CMU type four");
        m_design.enum_text("CDB_CDR_VCO_RANGE_ENUM", 1, "VCO low");
        m_design.enum_text("CDB_CDR_VCO_RANGE_ENUM", 2, "VCO high");
    }
};

TEST_F(CiiGxCmuTest, CmuPllTableReadsTheSelectedReferenceClockForBothCells)
{
    // Reference clock 1: its period and a divider in use.
    cmu(20, "top|gxb|cmu_a");
    // The output period is not halved as a serial clock period is: 1000000 / 400 gives 2500 MHz.
    m_design.cdr_period(20, CUT_CDR_CMU_PLL_OUTPUT, 400);
    // Index 1 picks 6400 from the list below, which is 156.25 MHz and prints as 156. Index 0 would
    // give 125 MHz, so a wrong index is visible.
    set_uint(20, CGA_UINT_CMU_REFCLK_SEL, 1);
    m_design.attribute_numbers(20, HOST_ATTR_INDEXED_INT, CGA_INDEXED_INT_INCLK_PERIOD,
                               {8000, 6400});
    // Multiplier and divisor are shown as set. They are not used to work out the output frequency:
    // 156.25 times 25 over 2 is about 1953, not the 2500 in the row.
    set_uint(20, CGA_UINT_MULTIPLY_BY, 25);
    set_uint(20, CGA_UINT_DIVIDE_BY, 2);
    set_enum(20, CGA_ENUM_PLL_TYPE, 4);
    set_enum(20, CGA_ENUM_VCO_RANGE, 1);
    m_design.place(20, 40);
    refclk_divider(5, "top|gxb|refclk_div", true);
    m_design.connect(5, REFCLK_DIVIDER_OUT, 0, 20, PLL_REFCLK, 1);
    // Reference clock 0; the divider in use feeds input 1, which is not looked at.
    cmu(21, "top|gxb|cmu_b");
    // Index 0 has a period of 10000 ps, or 100 MHz, but no input is made for it, so one cell has a
    // value while the divider cell is "disabled".
    set_uint(21, CGA_UINT_CMU_REFCLK_SEL, 0);
    m_design.attribute_numbers(21, HOST_ATTR_INDEXED_INT, CGA_INDEXED_INT_INCLK_PERIOD, {10000});
    set_enum(21, CGA_ENUM_VCO_RANGE, 2);
    refclk_divider(6, "top|gxb|refclk_div_b", true);
    m_design.connect(6, REFCLK_DIVIDER_OUT, 0, 21, PLL_REFCLK, 1);
    // A select without an input clock of its index; no select at all.
    cmu(22, "top|gxb|cmu_c");
    // The list has a single period, so index 3 lies beyond its end and the frequency is "N/A". The
    // divider cell is still "disabled" because a select is given; only the PLL without a select
    // has "N/A" in both.
    set_uint(22, CGA_UINT_CMU_REFCLK_SEL, 3);
    m_design.attribute_numbers(22, HOST_ATTR_INDEXED_INT, CGA_INDEXED_INT_INCLK_PERIOD, {10000});
    cmu(23, "top|gxb|cmu_d");

    EXPECT_EQ(panel(RPT_PANEL_CII_GX_CMU_PLL),
              expected_table(RDB_GXB_CMU_PLL_TABLE_NAME,
                             {CMU_PLL_HEADER,
                              {"top|gxb|cmu_a", "2500 MHz", "156 MHz", "25", "2", RDB_ENABLED,
                               "CMU type four", "VCO low", "LOCATION_40"},
                              {"top|gxb|cmu_b", "N/A", "100 MHz", "N/A", "N/A", RDB_DISABLED, "N/A",
                               "VCO high", RDB_UNASSIGNED},
                              {"top|gxb|cmu_c", "N/A", "N/A", "N/A", "N/A", RDB_DISABLED, "N/A",
                               "N/A", RDB_UNASSIGNED},
                              {"top|gxb|cmu_d", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A", "N/A",
                               RDB_UNASSIGNED}}));
}

TEST_F(CiiGxCmuTest, CmuClockDividerTableShowsEachOutputAndFlag)
{
    m_design.atom(30, CMU_DIVIDER_TYPE, {"hssi_cmu_clock_divider"});
    m_design.name(30, "top|gxb|cmu_div_a");
    // Port 395 fills the digital reference clock column and port 398 the core clock column. The
    // two periods differ, 156 MHz against 125 MHz, so exchanged ports would be seen.
    m_design.cdr_output_period(30, 395, 6400);
    m_design.cdr_output_period(30, 398, 8000);
    // The value is a signed attribute, and a negative number has to keep its sign in the cell.
    set_int(30, CGA_INT_CLOCK_DIVIDER_DIVIDE_BY, -2);
    // All three flags are given as false, which reads "Off". That differs from a flag that is not
    // given.
    set_bool(30, CGA_BOOL_DIGITAL_REFCLK_POST_DIVIDER_ENABLE, false);
    set_bool(30, CGA_BOOL_CORECLK_OUT_POST_DIVIDER_ENABLE, false);
    set_bool(30, CGA_BOOL_SELECT_NEIGHBOR_PCLK, false);
    m_design.place(30, 41);
    // The flags are independent of each other; a flag not given is "N/A".
    m_design.atom(31, CMU_DIVIDER_TYPE, {"hssi_cmu_clock_divider"});
    m_design.name(31, "top|gxb|cmu_div_b");
    // Only port 398 has a period, 4000 ps or 250 MHz, so the other frequency cell stays "N/A"
    // instead of borrowing this one.
    m_design.cdr_output_period(31, 398, 4000);
    set_int(31, CGA_INT_CLOCK_DIVIDER_DIVIDE_BY, 4);
    set_bool(31, CGA_BOOL_DIGITAL_REFCLK_POST_DIVIDER_ENABLE, true);
    // The flag between these two is left out. Its "N/A" between "On" and "Off" shows that each
    // cell follows its own flag.
    set_bool(31, CGA_BOOL_SELECT_NEIGHBOR_PCLK, false);

    EXPECT_EQ(
        panel(RPT_PANEL_CII_GX_CMU_CLOCK_DIVIDER),
        expected_table(
            RDB_GXB_CMU_CLOCK_DIVIDER_TABLE_NAME,
            {CMU_CLOCK_DIVIDER_HEADER,
             {"top|gxb|cmu_div_a", "156 MHz", "125 MHz", "-2", "Off", "Off", "Off", "LOCATION_41"},
             {"top|gxb|cmu_div_b", "N/A", "250 MHz", "4", "On", "N/A", "Off", RDB_UNASSIGNED}}));
}

// ---- internal errors of the reference-clock path ---------------------------------

// A selected reference-clock input that counts as connected but has no
// driver stops the receiver summary and the CMU PLL table alike.
TEST_F(CiiGxCmuTest, ConnectedReferenceClockWithoutDriverIsAnInternalError)
{
    cmu(20, "top|gxb|cmu");
    set_uint(20, CGA_UINT_CMU_REFCLK_SEL, 1);
    // This state differs from a plain unconnected input, which just gives "disabled": the input
    // claims a connection, so the search goes on to the driver and finds none.
    m_design.input(20, PLL_REFCLK, 1).set_connected_undriven(true);
    rx(10, "top|gxb|rx", 20);
    // The receiver gets the same state on its own input 0. Its fault is separate from that of the
    // PLL, and each panel meets the one on its own atoms.
    set_uint(10, CGA_UINT_RX_REFCLK_SEL, 0);
    m_design.input(10, RX_REFCLK, 0).set_connected_undriven(true);
    // The expected text is the condition that failed. Each collection runs in a call of its own,
    // so the test can go on to the next panel after an internal error.
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CMU_PLL); }), "src_oterm != 0");
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CDR_RX_SUMMARY); }),
              "src_oterm != 0");
    // The receiver detail panel also shows the divider cell and stops on the same condition.
    EXPECT_EQ(internal_error_text([&] { panel(RPT_PANEL_CII_GX_CDR_RX); }), "src_oterm != 0");
}
} // namespace
} // namespace cii_gx_test
