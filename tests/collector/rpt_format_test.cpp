// Number formats of the report cells: thousands separators (64-bit counts
// included), value ranges and readable texts.
#include "collector/rpt_format.h"

#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

// Pins the exact text that report cells get for numbers, ranges and names, by comparing each
// formatter's result with a literal string. The larger tests hold their cases in a local table and
// loop over it under a scoped trace, so a mismatch names its case and the remaining ones still
// run. No state passes between the tests.
TEST(FormatCountWithSeparators, GroupsDigitsInThreesFromTheRight)
{
    struct CASE
    {
        int64_t value;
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
        // Sums and products of counts pass 32 bits.
        {2147483648LL, "2,147,483,648"},
        {4294967296LL, "4,294,967,296"},
        {INT64_MAX, "9,223,372,036,854,775,807"},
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
        int64_t value;
        const char *text;
    };
    // The sign is no digit of a group, so -123456 must not become "-,123,456". INT64_MIN has no
    // positive counterpart in 64 bits, so negating it before formatting would overflow.
    const CASE cases[] = {
        {-1, "-1"},
        {-999, "-999"},
        {-1000, "-1,000"},
        {-123456, "-123,456"},
        {-1234567, "-1,234,567"},
        {INT32_MIN, "-2,147,483,648"},
        {-2147483649LL, "-2,147,483,649"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(format_count_with_separators(c.value, 10), c.text);
    }
}

TEST(FormatValueRange, JoinsTheBoundsWithASpacedDash)
{
    // Range bounds carry no separators, unlike counts.
    EXPECT_EQ(format_value_range(0, 10), "0 - 10");
    EXPECT_EQ(format_value_range(1800000009LL, 2000000009LL), "1800000009 - 2000000009");
}

TEST(ReadableText, EscapesControlCharactersAndStrayBytesKeepingTheTextWhole)
{
    struct CASE
    {
        // A std::string with an explicit length keeps the embedded NUL that a plain char pointer
        // would cut off.
        std::string bytes;
        const char *text;
    };
    // The "25\xB0" literal is split because the following C is a hex digit and would be read into
    // the escape.
    const CASE cases[] = {
        {"plain name[3]", "plain name[3]"},
        {"a\nb", "a\\x0Ab"},
        {"a\tb\rc", "a\\x09b\\x0Dc"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7F", "\\x7F"},
        {"caf\xC3\xA9", "caf\xC3\xA9"}, // valid UTF-8 stays
        {"25\xB0" "C", "25\xC2\xB0" "C"}, // a single-byte degree sign
        {"\xC3", "\\xC3"},             // a sequence cut short
        {"\xFF", "\\xFF"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readable_text(c.bytes), c.text);
    }
}
