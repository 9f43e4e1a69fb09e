// Number and text formats of the report cells. Every count, ratio and range
// shown in a table is turned into text here, so that one number looks the
// same in every panel.
#pragma once

#include <cstdint>
#include <string>

// The value written in the radix (10 in every table) with "," between groups
// of three digits counted from the right: 1234 gives "1,234", 999 stays
// "999". A negative value keeps its sign in front of the grouped digits
// ("-1,234").
std::string format_count_with_separators(int32_t value, int radix);

// "low - high", the label of a value range such as a histogram bin.
std::string format_value_range(int64_t low, int64_t high);
