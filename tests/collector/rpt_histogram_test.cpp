// Histogram charts: bin width and count, bin labels and counts, and the
// samples and bin counts that give no chart or an internal error.
#include "collector/rpt_histogram.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/internal_error.h"

#include "host/msg.h"
#include "host/rdb.h"
#include "tests/support/table_text.h"

// Feeds samples to a histogram, builds its chart and checks the bin labels, counts and bar count
// read back from the chart's cells. Most tests go through this helper, which adds the samples
// first and builds afterwards; the ones about repeated builds and bad samples use the histogram
// directly. Row 0 of a chart is the header, so bin number k, counted from one, is found in row k
// with its label in cell 0 and its count in cell 1.
static std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart_of(const std::vector<int32_t> &values,
                                                        int32_t n_bin = 10)
{
    RPT_HISTOGRAM histogram("Macrocells per LAB", "Macrocells", "LABs", n_bin);
    for (int32_t value : values)
        histogram.add_value(value);
    // The caller owns the built chart. A null result becomes an empty pointer, which is how the
    // tests recognise that no chart was made.
    return std::unique_ptr<RDB_CHART_TABLE_OBJECT>(histogram.build());
}

// The last value is included, so range_of_samples(100) gives 101 samples.
static std::vector<int32_t> range_of_samples(int32_t last)
{
    std::vector<int32_t> values;
    for (int32_t v = 0; v <= last; ++v)
        values.push_back(v);
    return values;
}

TEST(RptHistogram, NoSampleAboveZeroGivesNoChart)
{
    EXPECT_EQ(chart_of({}), nullptr);
    // Zeros are valid samples, but with nothing above them there is still no chart.
    EXPECT_EQ(chart_of({0, 0, 0}), nullptr);
}

TEST(RptHistogram, SmallSamplesGetOneBinPerValue)
{
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart = chart_of({1, 1, 2});
    ASSERT_NE(chart, nullptr);
    // Bins start at 0 even when no sample is 0, hence the leading row with count 0.
    EXPECT_EQ(table_text(*chart), "Macrocells per LAB\n"
                                  "Macrocells | LABs\n"
                                  "0 | 0\n"
                                  "1 | 2\n"
                                  "2 | 1\n");
    EXPECT_EQ(chart->get_bar_count(), 3);
    EXPECT_TRUE(chart->get_element(1, 1)->is_numeric());
}

TEST(RptHistogram, WideSamplesGetRangeLabels)
{
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart = chart_of(range_of_samples(100));
    ASSERT_NE(chart, nullptr);
    // The bins are 11 wide. Nine full bins take the values 0 to 98, which leaves only 99 and 100
    // for the last one.
    EXPECT_EQ(table_text(*chart), "Macrocells per LAB\n"
                                  "Macrocells | LABs\n"
                                  "0 - 10 | 11\n"
                                  "11 - 21 | 11\n"
                                  "22 - 32 | 11\n"
                                  "33 - 43 | 11\n"
                                  "44 - 54 | 11\n"
                                  "55 - 65 | 11\n"
                                  "66 - 76 | 11\n"
                                  "77 - 87 | 11\n"
                                  "88 - 98 | 11\n"
                                  "99 - 109 | 2\n");
    EXPECT_EQ(chart->get_bar_count(), 10);
}

TEST(RptHistogram, BinsJustCoverTheLargestSample)
{
    struct CASE
    {
        int32_t largest;
        int bins;
        const char *first_label;
        const char *last_label;
    };
    // The requested ten bins are a guide, not a limit: a largest sample of 15 gives 16 bins of
    // width 1. In each case the bin count is the largest sample divided by the width, rounded
    // down, plus one: 100 / 11 + 1 = 10 and 50 / 5 + 1 = 11.
    const CASE cases[] = {
        {100, 10, "0 - 10", "99 - 109"},
        {95, 10, "0 - 9", "90 - 99"},
        {50, 11, "0 - 4", "50 - 54"},
        {15, 16, "0", "15"},
        {20, 11, "0 - 1", "20 - 21"},
        {10, 11, "0", "10"},
        {9, 10, "0", "9"},
        {4, 5, "0", "4"},
        {1, 2, "0", "1"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.largest);
        std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart = chart_of({c.largest});
        ASSERT_NE(chart, nullptr);
        // This must stop the test on failure, because the row numbers used below rely on it.
        ASSERT_EQ(chart->get_number_of_rows(), c.bins + 1);
        EXPECT_EQ(chart->get_bar_count(), c.bins);
        EXPECT_EQ(chart->get_element(1, 0)->get_string(), c.first_label);
        EXPECT_EQ(chart->get_element(c.bins, 0)->get_string(), c.last_label);
        EXPECT_EQ(chart->get_element(c.bins, 1)->get_string(), "1");
    }
}

TEST(RptHistogram, BinCountsAddUpToTheNumberOfSamples)
{
    for (int32_t bins : {1, 3, 10, 25})
        for (int32_t largest = 1; largest <= 300; ++largest)
        {
            SCOPED_TRACE(testing::Message() << bins << " bins, largest " << largest);
            std::vector<int32_t> values = range_of_samples(largest);
            // The extra samples at both ends make the expected total largest + 3, and a sample
            // dropped from the first or last bin shows up in the sum.
            values.push_back(largest);
            values.push_back(0);
            std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart = chart_of(values, bins);
            ASSERT_NE(chart, nullptr);
            long long total = 0;
            // Starting at row 1 skips the header, whose text std::stoll could not convert.
            for (int r = 1; r < chart->get_number_of_rows(); ++r)
                total += std::stoll(chart->get_element(r, 1)->get_string());
            ASSERT_EQ(total, static_cast<long long>(values.size()));
        }
}

TEST(RptHistogram, LargeSamplesDoNotOverflowTheBinArithmetic)
{
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> chart = chart_of({0, 2000000000});
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->get_number_of_rows(), 11);
    EXPECT_EQ(row_texts(*chart, 1), (std::vector<std::string>{"0 - 200000000", "1"}));
    // With a bin width of 200000001 the tenth bin starts at 9 * 200000001 = 1800000009 and ends at
    // 2000000009, still inside 32 bits.
    EXPECT_EQ(row_texts(*chart, 10), (std::vector<std::string>{"1800000009 - 2000000009", "1"}));
}

TEST(RptHistogram, BuildingAgainMakesAnEqualNewChart)
{
    RPT_HISTOGRAM histogram("Chart", "X", "Y", 10);
    for (int32_t value : {3, 50, 7, 7, 0, 21})
        histogram.add_value(value);
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> first(histogram.build());
    std::unique_ptr<RDB_CHART_TABLE_OBJECT> second(histogram.build());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each build must return a separate object, since both pointers delete what they hold.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(table_text(*first), table_text(*second));
}

TEST(RptHistogram, NegativeSamplesAndMissingBinsAreInternalErrors)
{
    RPT_HISTOGRAM histogram("Chart", "X", "Y", 10);
    EXPECT_EQ(internal_error_text([&] { histogram.add_value(-1); }), "value >= m_min_value");
    EXPECT_EQ(internal_error_text([&] { histogram.add_value(-15); }), "value >= m_min_value");

    for (int32_t bins : {0, -3})
    {
        SCOPED_TRACE(bins);
        // The helper constructs, fills and builds inside the checked call, so this does not fix
        // which of those steps reports the bad bin count.
        EXPECT_EQ(internal_error_text([&] { chart_of({1, 5}, bins); }), "m_n_bin > 0");
    }
}
