// Used-of-available lines: the record that carries one such line and the
// texts of its ratio and percentage. The record is filled and turned into a
// row by the RPT_COLLECTOR usage methods.
#pragma once

#include <cstdint>
#include <string>

// One used-of-available line. The fill methods set label, used and
// available and leave the percentage-column flag as the caller set it.
struct RPT_USAGE_RECORD
{
    std::string m_label;
    // 64 bits: a used or available count may be a sum or product of counts.
    int64_t m_used = 0;
    int64_t m_available = 0;
    // True: ratio and percentage in two cells of their own; false: one cell
    // with the ratio followed by the percentage in parentheses.
    bool m_percentage_column = false;
};

// The product of two counts (a count per block times the blocks, say) in 64
// bits; a product beyond 64 bits is cut to the nearest end.
int64_t rpt_count_product(int64_t first, int64_t second);

// A percentage plus one half, cut to an integer, in 64 bits: a count far
// above the available one may pass INT_MAX percent. Beyond 64 bits the
// nearest end is given.
int64_t rpt_rounded_percent(double percent);

// The ratio and percentage texts of a used-of-available line.
struct RPT_USAGE_RATIO
{
    std::string m_ratio;
    std::string m_percentage;
};

// "1,234 / 5,000" and "25 %" (rounded half up); "< 1 %" for a used count
// below one percent but not 0; used alone and an empty percentage when
// nothing is available; "0 / 0" and "--" when both are 0.
RPT_USAGE_RATIO format_usage_ratio(int64_t used, int64_t available);
// One cell: the ratio followed by " ( percentage )", or the ratio alone when
// nothing is available but something is used.
std::string format_value_with_detail(int64_t used, int64_t available);
