// Used-of-available lines: the ratio and percentage texts, the one- and
// two-cell usage rows, and the fill methods that take the used count from
// the atom counter and the available count from the device.
#include "collector/rpt_usage.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/rdb.h"

namespace
{
// These numbers also end the utility_counts keys used below, such as "dev_elements_available.7"
// and "user_hssi_channels_available.400", so a changed constant needs its key changed too.
constexpr DEV_ELEMENT_ENUM LE = 7;
constexpr DEV_ELEMENT_ENUM CHANNEL = 400;

// The cell texts of a row the caller owns; the row and its cells are freed.
std::vector<std::string> take_row_texts(RDB_ROW *row)
{
    std::vector<std::string> texts;
    // A null row gives an empty list rather than a failure, so tests that expect no row compare
    // the pointer with nullptr themselves.
    if (!row)
        return texts;
    // The temporary table takes over the row and frees it together with its cells when it goes out
    // of scope; the texts are copied out as strings before that. The caller must not use the row
    // afterwards.
    std::unique_ptr<RDB_TABLE_OBJECT> table(RPT_COLLECTOR::create_table("rows"));
    table->add_row(row);
    for (int c = 0; c < table->get_number_of_cells_in_row(0); ++c)
        texts.push_back(table->get_element(0, c)->get_string());
    return texts;
}
} // namespace

TEST(FormatUsageRatio, GivesTheRatioAndTheRoundedPercentage)
{
    struct CASE
    {
        int64_t used;
        int64_t available;
        const char *ratio;
        const char *percentage;
    };
    // The edge of "< 1 %" lies between 1 of 101 (0.99) and 1 of 100 (exactly 1), and it is tested
    // before rounding: 5 of 1,000 is 0.5 and still reads "< 1 %". From there on the value is
    // rounded, so 2 of 3 (66.67) gives 67. Nothing used is a plain "0 %". With nothing available,
    // a used count stands alone with an empty percentage, while 0 of 0 reads "--". A negative used
    // count also falls under "< 1 %".
    const CASE cases[] = {
        {5, 1000, "5 / 1,000", "< 1 %"},
        {1, 101, "1 / 101", "< 1 %"},
        {1, 100, "1 / 100", "1 %"},
        {1, 2, "1 / 2", "50 %"},
        {2, 3, "2 / 3", "67 %"},
        {1, 3, "1 / 3", "33 %"},
        {0, 1000, "0 / 1,000", "0 %"},
        {1234, 1234, "1,234 / 1,234", "100 %"},
        {12, 10, "12 / 10", "120 %"},
        {7, 0, "7", ""},
        {0, 0, "0 / 0", "--"},
        {INT32_MAX, 1, "2,147,483,647 / 1", "214748364700 %"},
        // 64-bit counts; a percentage beyond 64 bits shows the largest one.
        {2147483648LL, 125, "2,147,483,648 / 125", "1717986918 %"},
        {1, 4294967296LL, "1 / 4,294,967,296", "< 1 %"},
        {INT64_MAX, 1, "9,223,372,036,854,775,807 / 1", "9223372036854775807 %"},
        {INT64_MIN, 1, "-9,223,372,036,854,775,808 / 1", "< 1 %"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.available));
        const RPT_USAGE_RATIO ratio = format_usage_ratio(c.used, c.available);
        EXPECT_EQ(ratio.m_ratio, c.ratio);
        EXPECT_EQ(ratio.m_percentage, c.percentage);
    }
}

TEST(CountProduct, FormsProductsOfCountsIn64BitsCutAtItsEnds)
{
    // 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits.
    EXPECT_EQ(rpt_count_product(65536, 65536), 4294967296LL);
    EXPECT_EQ(rpt_count_product(2147483647, 2147483647), 4611686014132420609LL);
    EXPECT_EQ(rpt_count_product(-3, 7), -21);
    // 2^62 * 2 is 2^63, one more than INT64_MAX, so the result stops at that end.
    EXPECT_EQ(rpt_count_product(4611686018427387904LL, 2), INT64_MAX);
    // Negating INT64_MIN also gives 2^63, a case that a check on the size of the factors alone
    // could miss.
    EXPECT_EQ(rpt_count_product(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(rpt_count_product(4611686018427387904LL, -4), INT64_MIN);
}

TEST(FormatValueWithDetail, PutsThePercentageInParenthesesAfterTheRatio)
{
    struct CASE
    {
        int64_t used;
        int64_t available;
        const char *text;
    };
    // The parentheses depend on the percentage text: 7 of 0 has an empty one and loses them, while
    // 0 of 0 keeps them around "--". The last case is 429,496,729,400 / 60 = 7158278823.3, so
    // neither the used count nor the percentage fits in 32 bits.
    const CASE cases[] = {
        {5, 1000, "5 / 1,000 ( < 1 % )"},
        {1, 2, "1 / 2 ( 50 % )"},
        {0, 1000, "0 / 1,000 ( 0 % )"},
        {7, 0, "7"},
        {0, 0, "0 / 0 ( -- )"},
        {4294967294LL, 60, "4,294,967,294 / 60 ( 7158278823 % )"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.available));
        EXPECT_EQ(format_value_with_detail(c.used, c.available), c.text);
    }
}

TEST(MakeUsageRow, HasOneValueCellOrTheRatioAndPercentageApart)
{
    // The first flag puts the percentage into a cell of its own; the second forces a row even when
    // there is nothing to show.
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row("Pins", 5, 1000, false, false)),
              (std::vector<std::string>{"Pins", "5 / 1,000 ( < 1 % )"}));
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row("Pins", 5, 1000, true, false)),
              (std::vector<std::string>{"Pins", "5 / 1,000", "< 1 %"}));
    // The empty percentage still gets its cell, so the row keeps three columns like its
    // neighbours.
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row("Pins", 7, 0, true, false)),
              (std::vector<std::string>{"Pins", "7", ""}));
}

TEST(MakeUsageRow, NothingUsedAndNothingAvailableGivesNoRowUnlessForced)
{
    // Counts below zero are treated like zero here: -1 of 0 and 0 of -3 give no row either. One
    // positive count is enough for a row, as 0 of 4 shows below.
    EXPECT_EQ(RPT_COLLECTOR::make_usage_row("Pins", 0, 0, false, false), nullptr);
    EXPECT_EQ(RPT_COLLECTOR::make_usage_row("Pins", -1, 0, false, false), nullptr);
    EXPECT_EQ(RPT_COLLECTOR::make_usage_row("Pins", 0, -3, true, false), nullptr);
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row("Pins", 0, 0, false, true)),
              (std::vector<std::string>{"Pins", "0 / 0 ( -- )"}));
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row("Pins", 0, 4, false, false)),
              (std::vector<std::string>{"Pins", "0 / 4 ( 0 % )"}));
}

TEST(MakeUsageRow, TheRecordFormIsNeverForced)
{
    // Only the label is set, so the null result also relies on the default counts of a new record
    // being nothing used and nothing available.
    RPT_USAGE_RECORD record;
    record.m_label = "Registers";
    EXPECT_EQ(RPT_COLLECTOR::make_usage_row(record), nullptr);
    record.m_used = 3;
    record.m_available = 4;
    record.m_percentage_column = true;
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row(record)),
              (std::vector<std::string>{"Registers", "3 / 4", "75 %"}));
}

// ---- filling records ------------------------------------------------------------

namespace
{
// A device with 100 logic elements named "LE", 24 transceiver channel
// elements of which 16 are for the user, and a netlist of three LE atoms.
class UsageFillTest : public testing::Test
{
protected:
    // The tests below rely on these counts: three LE atoms of 100, and one channel atom of 24, or
    // of 16 when the user channels are asked for. The channel atom takes id 4, after the ids of
    // the loop.
    void SetUp() override
    {
        m_design.base_family(8);
        m_design.element(LE, 100).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "LE");
        m_design.element(CHANNEL, 24).set_string_data(DEV_ELEMENT_DESC_STRING_NAME, "Channel");
        m_design.model().utility_counts["user_hssi_channels_available.400"] = 16;
        for (uint32_t id = 1; id <= 3; ++id)
            m_design.atom(id, 0).set_element_type(LE);
        m_design.atom(4, 0).set_element_type(CHANNEL);
    }

    // The collector is given pointers into the fixture, so it must not outlive the test. Changes
    // made to the design after this call still show in later fills.
    std::unique_ptr<RPT_COLLECTOR> make_collector()
    {
        return std::make_unique<RPT_COLLECTOR>(&m_design.facade(), &m_device_info);
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
};
} // namespace

TEST_F(UsageFillTest, ElementRowsAreNamedAfterTheElement)
{
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    RPT_USAGE_RECORD record;
    // Set before the fills to show that they leave the column choice alone; they replace only the
    // label and the two counts.
    record.m_percentage_column = true;
    collector->fill_element_usage_from_atom_counter(record, LE);
    EXPECT_EQ(record.m_label, "LEs");
    EXPECT_EQ(record.m_used, 3);
    EXPECT_EQ(record.m_available, 100);
    EXPECT_TRUE(record.m_percentage_column);

    // Here the caller supplies the used count, so 60 replaces the 3 atoms counted above, while
    // label and available count still come from the element.
    collector->fill_element_usage(record, 60, LE);
    EXPECT_EQ(record.m_label, "LEs");
    EXPECT_EQ(record.m_used, 60);
    EXPECT_EQ(record.m_available, 100);
    EXPECT_TRUE(record.m_percentage_column);

    // A label passed in is used as it stands, with no "s" added.
    collector->fill_usage_from_atom_counter(record, "Logic cells", LE);
    EXPECT_EQ(record.m_label, "Logic cells");
    EXPECT_EQ(record.m_used, 3);
    EXPECT_EQ(record.m_available, 100);
}

TEST_F(UsageFillTest, TheUsedCountIsCutToTheAvailableUnlessAllowedAbove)
{
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    // This entry takes precedence over the 100 elements of the fixture, so 12 used lies above the
    // available count.
    m_design.model().utility_counts["dev_elements_available.7"] = 10;
    RPT_USAGE_RECORD record;
    collector->fill_usage(record, "LABs", 12, LE, false);
    EXPECT_EQ(record.m_used, 10);
    EXPECT_EQ(record.m_available, 10);
    // With the last argument true the 12 is kept, and the row shows 12 of 10 as 120 %.
    collector->fill_usage(record, "LABs", 12, LE, true);
    EXPECT_EQ(record.m_label, "LABs");
    EXPECT_EQ(record.m_used, 12);
    EXPECT_EQ(take_row_texts(RPT_COLLECTOR::make_usage_row(record)),
              (std::vector<std::string>{"LABs", "12 / 10 ( 120 % )"}));
}

TEST_F(UsageFillTest, TransceiverRowsMayCountTheUserChannels)
{
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    RPT_USAGE_RECORD record;
    collector->fill_hssi_element_usage(record, CHANNEL, false);
    EXPECT_EQ(record.m_label, "Channels");
    EXPECT_EQ(record.m_used, 1);
    EXPECT_EQ(record.m_available, 24);
    // The flag changes only the available count, from 24 to 16; the used count stays at the one
    // channel atom.
    collector->fill_hssi_element_usage(record, CHANNEL, true);
    EXPECT_EQ(record.m_label, "Channels");
    EXPECT_EQ(record.m_used, 1);
    EXPECT_EQ(record.m_available, 16);
}

TEST_F(UsageFillTest, AnElementWithoutANameOrADeviceStillGetsALabel)
{
    std::unique_ptr<RPT_COLLECTOR> collector = make_collector();
    RPT_USAGE_RECORD record;
    // The device has no element 999, so the placeholder stands in for the name and still gets the
    // plural "s".
    collector->fill_element_usage(record, 2, 999);
    EXPECT_EQ(record.m_label, "<name not available>s");
    EXPECT_EQ(record.m_available, 0);

    // Without a device the name is empty, not the placeholder, which leaves the bare "s". The used
    // count stays 2 although nothing is available, so this fill does not cut it.
    m_design.no_current_device();
    collector->fill_element_usage(record, 2, LE);
    EXPECT_EQ(record.m_label, "s");
    EXPECT_EQ(record.m_used, 2);
    EXPECT_EQ(record.m_available, 0);
}
