// The helpers every Device Resource Guide shares: available counts of a
// target part's device, colours and levels, percentage and package texts,
// the legend and the footnote list.
#include "migration/rpt_drg_common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/design_builder.h"
#include "host/msg.h"
#include "host/services.h"
#include "tests/support/internal_error.h"

namespace
{
constexpr DEV_PART_ENUM TARGET = 12;
constexpr DEV_FAMILY_ENUM FPGA_FAMILY = 6;
// BNX and BNIV stand for the Brennic targets, whose extra rules cover flag 127 on differential
// outputs and disabled PLLs. FPGA_FAMILY is the contrast for which those rules must have no
// effect.
constexpr DEV_FAMILY_ENUM BNX = 31;
constexpr DEV_FAMILY_ENUM BNIV = 32;

// A design whose part TARGET of the given family has a device description
// selected for the device setters.
class DrgTarget : public testing::Test
{
  protected:
    // The part has to exist before its device can be selected, and later calls such as
    // design.element() or design.pad() then fill that device. Clearing the debug records last lets
    // a test compare the whole log with exactly what its own counts wrote.
    void make_target(DEV_FAMILY_ENUM family)
    {
        design.part(TARGET, "TARGET", family);
        design.select_part_device(TARGET);
        msg_clear_debug_records();
    }
    // The device is looked up again on each call, so a test can add pads or remove device data
    // between two counts and see the effect.
    int count(int kind)
    {
        return get_drg_available_resource_count(kind, &design.part_device(TARGET), TARGET);
    }
    // A pad with the flags given as (flag, value) pairs; flags 0, 59 and 50
    // make it eligible unless the list says otherwise.
    DEV_PAD &pad(std::initializer_list<std::pair<int, bool>> flags, bool eligible = true)
    {
        DEV_PAD &made = design.pad();
        if (eligible)
        {
            // The defaults go in before the caller's list, so a pair for the same flag wins:
            // pad({{50, true}}) first gets false for flag 50 and ends with true, which makes the
            // pad ineligible.
            made.set_bool_data(0, true);
            made.set_bool_data(59, false);
            made.set_bool_data(50, false);
        }
        for (const auto &flag : flags)
            made.set_bool_data(flag.first, flag.second);
        return made;
    }

    DESIGN_BUILDER design;
};

// These are the kinds expected to be 0 on a device that has pad information but no pads.
const int PAD_KINDS[] = {1, 2, 3, 4, 5, 6, 12, 13, 21, 29, 30, 31, 32, 33};
} // namespace

TEST(DrgResourceNames, NamedKindsAndTheKindsWithoutName)
{
    // A missing name does not mean an unknown kind: 18, 20 and 28 have no name, yet the available
    // count accepts them. Kinds 37 and -1 are outside the range; the name lookup answers null for
    // them, whereas the count raises an internal error.
    const struct
    {
        int kind;
        const char *name; // null: no name
    } cases[] = {
        {0, "LOGIC"},          {4, "PCI/PCI-X"},      {7, "M 144K"},
        {18, nullptr},         {19, "Reserved Logic Multiplier"},
        {20, nullptr},         {26, "Max 18-Bit DSP Element Limit"},
        {28, nullptr},         {29, "IO (HSSI)"},     {36, "CMU PLL"},
        {37, nullptr},         {-1, nullptr},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.kind);
        const char *name = get_drg_resource_name(c.kind);
        if (c.name)
            EXPECT_STREQ(name, c.name);
        else
            EXPECT_EQ(name, nullptr);
    }
}

// ---- pad kinds --------------------------------------------------------------

TEST_F(DrgTarget, ADeviceWithoutPadsHasNoneOfAnyPadKind)
{
    make_target(FPGA_FAMILY);
    for (int kind : PAD_KINDS)
    {
        SCOPED_TRACE(kind);
        EXPECT_EQ(count(kind), 0);
    }
}

TEST_F(DrgTarget, OnlyEligiblePadsCountAndEachKindByItsFlags)
{
    make_target(FPGA_FAMILY);
    // Not eligible: no flag 0, flag 59 undefined, flag 50 set.
    pad({{65, true}, {68, true}}, false);
    pad({{59, true}});
    // The helper would define flag 59 as false, so this pad is set up by hand to leave that flag
    // undefined. An undefined flag must not pass for a false one here.
    DEV_PAD &undefined = design.pad();
    undefined.set_bool_data(0, true);
    undefined.set_bool_data(50, false);
    pad({{50, true}, {34, true}});
    // Eligible pads.
    pad({{65, true}, {68, false}});              // differential input: flag 68 defined and false
    pad({{65, true}});                           // flag 68 undefined: no differential input
    pad({{66, true}, {68, true}, {118, true}});  // differential output, LVDS TX
    pad({{65, true}, {68, true}, {117, true}});  // differential input, LVDS RX
    pad({{34, true}, {24, false}, {26, true}});  // DQ, DQS by the second flag
    pad({{24, true}});                           // DQS
    pad({}).edit_io_standard_desc(16);           // PCI by the third standard
    pad({{70, true}});                           // HSSI
    pad({{71, true}, {72, true}, {73, true}});   // HSSI, TX PMA, TX PCS
    pad({{70, true}, {72, true}, {73, true}});   // HSSI, RX PMA, RX PCS
    // Ten pads are eligible, hence 10 for kind 1. Kind 2 finds the two pads with flag 65 and a
    // defined flag 68, whatever its value. Kind 6 finds the pad with flag 24 and the one with flag
    // 26, and kind 29 finds the three pads with flag 70 or 71. The four ineligible pads would
    // raise several of these numbers if they slipped through.
    const struct
    {
        int kind;
        int expected;
    } cases[] = {
        {1, 10}, {2, 2},  {3, 1},  {4, 1},  {5, 1},  {6, 2},  {12, 1},
        {13, 1}, {29, 3}, {30, 1}, {31, 1}, {32, 1}, {33, 1},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(count(c.kind), c.expected);
    }
}

TEST_F(DrgTarget, DifferentialOutputOfABrennicTargetNeedsFlag127)
{
    for (DEV_FAMILY_ENUM family : {BNX, BNIV, FPGA_FAMILY})
    {
        SCOPED_TRACE(family);
        // Constructing another builder empties the host model that the fixture's builder also
        // fills. The pads of the previous family are therefore gone before make_target sets up the
        // next one.
        DESIGN_BUILDER fresh;
        make_target(family);
        pad({{66, true}, {68, true}, {127, true}});
        pad({{66, true}, {68, true}});
        // Both pads carry flags 66 and 68, but just the first has flag 127. The Brennic families
        // therefore count 1 and the FPGA family counts 2.
        EXPECT_EQ(count(RPT_DRG_RESOURCE_DIFF_OUTPUT), family == FPGA_FAMILY ? 2 : 1);
    }
}

TEST_F(DrgTarget, OctIsTheSmallerOfItsTwoPadCounts)
{
    make_target(FPGA_FAMILY);
    // Flag 36 is true on all ten pads and flag 37 on the first seven, so the smaller of 10 and 7
    // is expected.
    for (int n = 0; n < 10; ++n)
        pad({{36, true}, {37, n < 7}});
    EXPECT_EQ(count(RPT_DRG_RESOURCE_OCT), 7);
}

TEST_F(DrgTarget, ReceiverPmaCountsPcsPadsUnlessATransmitterLacksItsPcs)
{
    make_target(FPGA_FAMILY);
    pad({{70, true}, {72, true}, {73, true}});
    pad({{70, true}, {72, true}, {73, true}});
    pad({{70, true}, {72, true}});                // receiver PMA without PCS
    pad({{71, true}, {72, true}, {73, true}});    // a transmitter with its PCS
    pad({{71, true}, {72, true}});                // PCS flag undefined: does not count as lacking
    // Three receiver pads have flag 72, but one of them lacks flag 73. While no transmitter has
    // flag 73 defined as false, the pads with flag 73 decide, which gives 2.
    EXPECT_EQ(count(RPT_DRG_RESOURCE_RX_PMA), 2);
    // Added after the first count on purpose: this one transmitter pad switches the rule for the
    // whole device. The receivers are then counted by flag 72 alone, so the same three pads give
    // 3.
    pad({{71, true}, {72, true}, {73, false}});   // a transmitter whose PCS is off
    EXPECT_EQ(count(RPT_DRG_RESOURCE_RX_PMA), 3);
}

// ---- element, PLL and basic-info kinds --------------------------------------

TEST_F(DrgTarget, ElementKindsGiveTheElementTotalOrZero)
{
    make_target(FPGA_FAMILY);
    design.element(547, 12000);
    design.element(261, 4);
    design.element(260); // no total count
    design.element(27, 1);
    design.element(697, 3);
    // Rows are pairs of sub-type and count. Kind 36 adds the rows of sub-type 470, 6 + 2 = 8,
    // passes over sub-type 471, and must tolerate the last row, which has no count.
    design.element(194).set_2d_int_data(0, {{470, 6}, {471, 9}, {470, 2}, {470}});
    // Kind 8 is 0 because its element has no total count, while kinds 11 and 34 are 0 because no
    // element was added for them. Neither case is an error.
    const struct
    {
        int kind;
        int expected;
    } cases[] = {
        {0, 12000}, {7, 4}, {8, 0}, {11, 0}, {17, 1}, {34, 0}, {35, 3}, {36, 8},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(count(c.kind), c.expected);
    }
}

TEST_F(DrgTarget, TheOneGxPartHasFixedTransceiverPllCounts)
{
    for (int pin_count : {1152, 1517})
    {
        SCOPED_TRACE(pin_count);
        DESIGN_BUILDER fresh;
        make_target(BNIV);
        // The part is created by make_target, so its variant, device and pin count can be changed
        // only after that call.
        HOST_PART &part = design.model().parts[TARGET];
        part.family_variant = 7;
        part.device = 272;
        part.pin_count = pin_count;
        // The element data differ from the fixed counts so that the source of each result shows.
        // With 1152 pins the fixed 2 and 8 replace them; with 1517 pins the part no longer matches
        // and 5 and 20 come from the elements.
        design.element(697, 5);
        design.element(194).set_2d_int_data(0, {{470, 20}});
        EXPECT_EQ(count(RPT_DRG_RESOURCE_LC_PLL), pin_count == 1152 ? 2 : 5);
        EXPECT_EQ(count(RPT_DRG_RESOURCE_CMU_PLL), pin_count == 1152 ? 8 : 20);
    }
}

TEST_F(DrgTarget, PllKindsSumTheirSubTypes)
{
    make_target(FPGA_FAMILY);
    // The enhanced PLLs are sub-types 27 and 157, 2 + 1 = 3, and the fast PLLs are 31 and 353, 4 +
    // 3 = 7. Sub-type 40 belongs to neither sum. The total of 12 has to be at least as large as
    // each sum, or the count raises an internal error.
    design.element(50, 12).set_2d_int_data(0, {{27, 2}, {157, 1}, {31, 4}, {353, 3}, {40, 2}});
    EXPECT_EQ(count(RPT_DRG_RESOURCE_ENHANCED_PLL), 3);
    EXPECT_EQ(count(RPT_DRG_RESOURCE_FAST_PLL), 7);
}

TEST_F(DrgTarget, DisabledPllsLowerTheFastPllsOfBrennicTargetsOnly)
{
    // Just the entries that begin with PLL lower the count: PLL_1 and PLL_3 do, while LVDS_2 and
    // XPLL_4 do not, although the latter contains the letters. Five fast PLLs less two leave 3.
    const std::string list = "PLL_1,LVDS_2,PLL_3,,XPLL_4";
    for (DEV_FAMILY_ENUM family : {BNX, FPGA_FAMILY})
    {
        SCOPED_TRACE(family);
        DESIGN_BUILDER fresh;
        make_target(family);
        design.element(50, 12).set_2d_int_data(0, {{31, 5}});
        design.pkg_info().set_string_data(1, list);
        EXPECT_EQ(count(RPT_DRG_RESOURCE_FAST_PLL), family == BNX ? 3 : 5);
        // The log order is part of the expectation: the raw list, one line for each entry whether
        // or not it lowers the count, then the reduction. The FPGA family must not even log the
        // list.
        if (family == BNX)
            EXPECT_EQ(msg_get_debug_texts(),
                      (std::vector<std::string>{list, "Element has been disabled: PLL_1",
                                                "Element has been disabled: LVDS_2",
                                                "Element has been disabled: PLL_3",
                                                "Element has been disabled: ",
                                                "Element has been disabled: XPLL_4",
                                                "number of PLL to reduce = 2"}));
        else
            EXPECT_TRUE(msg_get_debug_texts().empty());
    }
}

TEST_F(DrgTarget, AnEmptyDisabledListIsLoggedAndChangesNothing)
{
    make_target(BNIV);
    design.element(50, 12).set_2d_int_data(0, {{31, 5}});
    design.pkg_info().set_string_data(1, "");
    EXPECT_EQ(count(RPT_DRG_RESOURCE_FAST_PLL), 5);
    EXPECT_EQ(msg_get_debug_texts(), std::vector<std::string>{""});
}

// More disabled PLLs than the device has of the kind leave none (not a
// negative number of PLLs).
TEST_F(DrgTarget, DisabledPllsNeverMakeTheCountNegative)
{
    make_target(BNX);
    design.element(50, 12).set_2d_int_data(0, {{31, 1}});
    design.pkg_info().set_string_data(1, "PLL_1,PLL_2,PLL_3");
    // One PLL less three disabled ones would be -2, which is raised to 0.
    EXPECT_EQ(count(RPT_DRG_RESOURCE_FAST_PLL), 0);
}

TEST_F(DrgTarget, MorePllsOfAKindThanInTotalIsAnInternalError)
{
    make_target(FPGA_FAMILY);
    // Each kind alone has 3 PLLs against a total of 2, so both queries must fail, each on its own
    // sum.
    design.element(50, 2).set_2d_int_data(0, {{27, 3}, {31, 3}});
    EXPECT_EQ(internal_error_text([&] { count(RPT_DRG_RESOURCE_ENHANCED_PLL); }),
              "result <= total_pll_count");
    EXPECT_EQ(internal_error_text([&] { count(RPT_DRG_RESOURCE_FAST_PLL); }),
              "result <= total_pll_count");
}

TEST_F(DrgTarget, BasicInfoKindsAndTheClockTable)
{
    make_target(BNX);
    DEV_BASIC_INFO &info = design.basic_info();
    // Fields and kinds do not run in parallel: kind 26 reads field 74 and kind 27 reads field 73.
    // The values all differ, so a swapped field would show.
    info.set_int_data(48, 250);
    info.set_int_data(49, 10);
    info.set_int_data(72, 40);
    info.set_int_data(73, 30);
    info.set_int_data(74, 96);
    // The clock counts come from the last row of the table. Kind 22 takes its fourth column, 20;
    // kind 23 the first, 16; kind 24 the second, 88. The row before it holds other numbers to show
    // that it is not used.
    info.set_2d_int_data(13, {{1, 2, 3, 4}, {16, 88, 0, 20}});
    const struct
    {
        int kind;
        int expected;
    } cases[] = {
        {18, 250}, {19, 10}, {25, 40}, {26, 96}, {27, 30},
        {22, 20},  {23, 16}, {24, 88}, {20, 0},  {28, 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(count(c.kind), c.expected);
    }
    // Of the kinds asked for above, just the two reserved-logic ones write a debug line, and they
    // do so in the order of the queries.
    EXPECT_EQ(msg_get_debug_texts(), (std::vector<std::string>{"Reserved_LOGIC_CONSTANT: 250",
                                                               "Reserved_LOGIC_MULTIPLIER: 10"}));
}

TEST_F(DrgTarget, MissingBasicInfoDataGivesZeroWithoutLog)
{
    make_target(BNX);
    for (int kind : {18, 19, 22, 23, 24, 25, 26, 27})
    {
        SCOPED_TRACE(kind);
        EXPECT_EQ(count(kind), 0);
    }
    design.basic_info().set_2d_int_data(13, {});
    EXPECT_EQ(count(RPT_DRG_RESOURCE_QUADRANT_CLOCK), 0);
    // A last row too short for the column counts as missing.
    design.basic_info().set_2d_int_data(13, {{1, 2, 3, 4}, {5, 6}});
    // The fourth column is missing from the last row {5, 6}. The count is 0 and does not fall back
    // to the 4 in the row above, while the second column still gives 6.
    EXPECT_EQ(count(RPT_DRG_RESOURCE_GLOBAL_CLOCK), 0);
    EXPECT_EQ(count(RPT_DRG_RESOURCE_PERIPHERY_CLOCK), 6);
    // Kinds 18 and 19 log their value when it is present, so an empty log shows that missing data
    // is not reported as a reserved amount of 0.
    EXPECT_TRUE(msg_get_debug_texts().empty());
}

TEST_F(DrgTarget, InternalErrorsOfTheAvailableCount)
{
    make_target(FPGA_FAMILY);
    DEV_DEVICE &device = design.part_device(TARGET);
    EXPECT_EQ(internal_error_text([&] { get_drg_available_resource_count(0, nullptr, TARGET); }),
              "device != 0");
    EXPECT_EQ(internal_error_text([&] { count(37); }), "Unexpected Resource");
    EXPECT_EQ(internal_error_text([&] { count(-1); }), "Unexpected Resource");
    // The data are removed in the reverse of the order in which they are checked. Pad information
    // is tested before package information, and basic information before both, so each further
    // removal brings up a new message. Kinds 0 and 20 fail here although their results need none
    // of the removed data.
    device.remove_pkg_info();
    EXPECT_EQ(internal_error_text([&] { count(0); }), "pkg_info != NULL");
    device.remove_pad_info();
    EXPECT_EQ(internal_error_text([&] { count(0); }), "pad_info !=0");
    device.set_basic_info(nullptr);
    EXPECT_EQ(internal_error_text([&] { count(20); }), "basic_info != 0");
}

// ---- colours ----------------------------------------------------------------

TEST(DrgColors, LevelsAndConversions)
{
    const struct
    {
        RPT_DRG_COLOR text;
        RPT_DRG_COLOR cell;
        int level;
    } hues[] = {
        {DRG_COLOR_GREEN, DRG_CELL_GREEN, 0},
        {DRG_COLOR_ORANGE, DRG_CELL_ORANGE, 1},
        {DRG_COLOR_RED, DRG_CELL_RED, 2},
    };
    for (const auto &hue : hues)
    {
        SCOPED_TRACE(hue.level);
        // The level function takes the text colour and the cell colour of a verdict alike, whereas
        // each conversion accepts one direction only. A higher level is a worse verdict.
        EXPECT_EQ(get_drg_color_level(hue.text), hue.level);
        EXPECT_EQ(get_drg_color_level(hue.cell), hue.level);
        EXPECT_EQ(drg_color_to_cell_color(hue.text), hue.cell);
        EXPECT_EQ(drg_cell_color_to_color(hue.cell), hue.text);
    }
    // The report database's colour numbers: foreground, then background.
    EXPECT_EQ(DRG_CELL_ORANGE, RPT_DRG_COLOR(5, 11));
    EXPECT_EQ(DRG_COLOR_RED, RPT_DRG_COLOR(1, 0));
    // Shaded converts from cell to text but not back: drg_color_to_cell_color raises an internal
    // error for DRG_COLOR_SHADED. The cell-to-text direction is the lenient one and answers the
    // default colour for input it does not know.
    EXPECT_EQ(drg_cell_color_to_color(DRG_CELL_SHADED), DRG_COLOR_SHADED);
    // A text colour is no cell colour.
    EXPECT_EQ(drg_cell_color_to_color(DRG_COLOR_GREEN), DRG_COLOR_DEFAULT);
    EXPECT_EQ(drg_cell_color_to_color(DRG_COLOR_DEFAULT), DRG_COLOR_DEFAULT);
}

TEST(DrgColors, ColoursWithoutAVerdictAreInternalErrors)
{
    for (const RPT_DRG_COLOR &color : {DRG_COLOR_DEFAULT, DRG_COLOR_SHADED, DRG_CELL_SHADED})
    {
        EXPECT_EQ(internal_error_text([&] { get_drg_color_level(color); }), "Unexpected color");
        EXPECT_EQ(internal_error_text([&] { drg_color_to_cell_color(color); }),
                  "Unexpected color");
    }
    // A green cell has a level, but it is already a cell colour and so is no valid input for this
    // conversion.
    EXPECT_EQ(internal_error_text([] { drg_color_to_cell_color(DRG_CELL_GREEN); }),
              "Unexpected color");
}

// ---- percentages and packages -----------------------------------------------

// Without capacity the percentage is 0 when nothing is used and infinite
// (above every threshold) otherwise; the text then has no number to show.
TEST(DrgPercentage, CeilingTextsAndTheRuleWithoutCapacity)
{
    const int infinite = DRG_PERCENTAGE_INFINITE;
    // Percentages are rounded up, so any use shows: 1 of 1000 is 0.1 and becomes 1%, and 8 of 7 is
    // 114.29 and becomes 115%. An exact 3 of 300 must stay 1%. A negative capacity is treated like
    // none. In the last case the text still prints the full number, but the ceiling does not fit
    // an int and becomes the infinite value.
    const struct
    {
        int used;
        int available;
        const char *text;
        int ceiling;
    } cases[] = {
        {1, 3, "34%", 34},
        {0, 3, "0%", 0},
        {7, 7, "100%", 100},
        {8, 7, "115%", 115},
        {3, 300, "1%", 1},
        {1, 1000, "1%", 1},
        {0, 0, "0%", 0},
        {5, 0, "--", infinite},
        {0, -2, "0%", 0},
        {1, -2, "--", infinite},
        {2147483647, 1, "214748364700%", infinite},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.used << " of " << c.available);
        EXPECT_EQ(format_drg_percentage(c.used, c.available), c.text);
        EXPECT_EQ(compute_drg_percentage_ceiling(c.used, c.available), c.ceiling);
    }
    // This function returns the unrounded value, so a threshold can tell 114.29 from 115.
    EXPECT_DOUBLE_EQ(compute_drg_percentage(8, 7), 800.0 / 7.0);
    EXPECT_EQ(compute_drg_percentage(0, 0), 0.0);
    EXPECT_TRUE(std::isinf(compute_drg_percentage(1, 0)));
    // std::isinf also accepts negative infinity, which would fall below every threshold, so the
    // sign is checked separately.
    EXPECT_GT(compute_drg_percentage(1, 0), 0.0);
}

TEST(DrgPackage, PackageTextAndPinCount)
{
    DESIGN_BUILDER design;
    design.part(TARGET, "TARGET", BNX);
    design.model().parts[TARGET].package = 3;
    design.model().parts[TARGET].pin_count = 484;
    // The package is stored as a number and its text comes from this domain, so the entry must use
    // the same 3 as the part. The pin count is appended as it is.
    design.enum_text(DSTR_PACKAGE_DOMAIN, 3, "FBGA");
    EXPECT_EQ(format_drg_package(TARGET), "FBGA - 484");
}

// ---- legend and footnotes ---------------------------------------------------

TEST(DrgLegend, TheForwardGuidesLegendAndNotes)
{
    // The text is spelled out instead of being built from the legend constants, so a change to any
    // constant, blank line or indent shows up here. The Lantry guide files the same text as its
    // table header.
    const std::string expected =
        "Color Legend:\n"
        "  -- Green:\n"
        "      -- Package Resource:       The Brennic device package can be migrated from the "
        "selected FPGA device package, and the design has been fitted with the target device "
        "migration enabled.\n"
        "      -- Other Device Resources: The resource quantity is within the acceptable range of "
        "the Brennic device and package, indicating that migration from the selected FPGA device "
        "package will likely be successful. You must compile and check the Brennic companion "
        "revision to ensure migration is successful.\n"
        "  -- Orange:\n"
        "      -- Package Resource:       The Brennic device package can be migrated from the "
        "selected FPGA device package; however, the design has not been fitted with the target "
        "device migration enabled.\n"
        "      -- Other Device Resources: The resource quantity is within the acceptable range of "
        "the Brennic device and package; however, the resource is constrained so much that the "
        "design may not migrate.\n"
        "  -- Red:\n"
        "      -- Package Resource:       The Brennic device package cannot be migrated from the "
        "selected FPGA device package.\n"
        "      -- Other Device Resources: The design did not migrate because the resource "
        "quantity exceeds the acceptable range of the Brennic device and package, or, for other "
        "reasons detailed in the footnotes.\n"
        "\n"
        "Note: The used resource quantities listed for each Brennic device and package "
        "combination are estimates only.\n"
        "Migrate your design from the selected FPGA device and compile for the Brennic companion "
        "revision to obtain the most accurate measurement of Brennic resource utilization.\n"
        "\n"
        "Note: The Device Resource Guide cannot estimate the routing demand by the design in a "
        "Brennic device.\n"
        "Migrate your design from the selected FPGA device and compile for the Brennic companion "
        "revision to confirm routability of the design in the selected Brennic device.\n";
    EXPECT_EQ(build_drg_color_legend(), expected);
}

TEST(DrgFootnotes, MarkersGrowByOneAsteriskAndTheFooterListsThemInOrder)
{
    // The list is shared by all labels of a guide, and its length gives the next marker. The
    // second note therefore gets two asterisks although it is the first one on its own label.
    std::vector<std::string> footnotes;
    EXPECT_EQ(build_drg_footnote_footer(footnotes), "");
    std::string logic = "Logic";
    std::string pll = "Fast PLL";
    add_drg_footnote(footnotes, logic, DRG_FOOTNOTE_DYNAMIC_DSP);
    add_drg_footnote(footnotes, pll, DRG_FOOTNOTE_PLL_BN, "  ");
    add_drg_footnote(footnotes, logic, DRG_FOOTNOTE_MLAB_EXCEEDED);
    // A label can collect several markers. Without a last argument a single space follows the
    // marker, so the first and third notes give "* " and "*** "; the PLL label passes two spaces
    // instead.
    EXPECT_EQ(logic, "Logic* *** ");
    EXPECT_EQ(pll, "Fast PLL**  ");
    // The footer rebuilds each marker from the note's position in the list, so the notes must stay
    // in the order in which they were added.
    EXPECT_EQ(build_drg_footnote_footer(footnotes),
              "*  Design contains one or more dynamic-mode DSP elements, which cannot be migrated "
              "to Brennic logic.\n"
              "**  Although this PLL resource may be exceeded for a target Brennic device, other "
              "PLL resources could possibly be used to achieve a successful fit.\n"
              "***  The design did not migrate because the FPGA Memory Labs resource and "
              "estimating Brennic logic resource utilization are exceededed the acceptable range "
              "of the Brennic device.\n");
}
