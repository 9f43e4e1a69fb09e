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
std::string format_count_with_separators(int64_t value, int radix);

// "low - high", the label of a value range such as a histogram bin.
std::string format_value_range(int64_t low, int64_t high);

// The text as valid UTF-8 that keeps to one line: printable ASCII and valid
// UTF-8 sequences stay; byte 0xB0 outside a sequence (a degree sign of a
// single-byte code page) becomes the UTF-8 degree sign; any other byte, every
// control character (line breaks, tabs and NUL included) among them, becomes
// "\xNN" with two upper-case hexadecimal digits. The report text and the
// pin-out file show names so.
std::string readable_text(const std::string &bytes);
