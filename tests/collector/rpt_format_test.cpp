// Number formats of the report cells: thousands separators and value ranges.
#include "collector/rpt_format.h"

#include <climits>

#include <gtest/gtest.h>

TEST(FormatCountWithSeparators, GroupsDigitsInThreesFromTheRight)
{
    struct CASE
    {
        int32_t value;
        const char *text;
    };
    const CASE cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234, "1,234"},
        {12345, "12,345"},
        {100000, "100,000"},
        {123456, "123,456"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {INT32_MAX, "2,147,483,647"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(format_count_with_separators(c.value, 10), c.text);
    }
}

TEST(FormatCountWithSeparators, KeepsTheSignOutsideTheGroups)
{
    struct CASE
    {
        int32_t value;
        const char *text;
    };
    const CASE cases[] = {
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-123456, "-123,456"},
        {-1234567, "-1,234,567"},
        {INT32_MIN, "-2,147,483,648"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(format_count_with_separators(c.value, 10), c.text);
    }
}

TEST(FormatValueRange, JoinsTheBoundsWithASpacedDash)
{
    EXPECT_EQ(format_value_range(0, 10), "0 - 10");
    EXPECT_EQ(format_value_range(1800000009LL, 2000000009LL), "1800000009 - 2000000009");
}
