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
    int32_t m_used = 0;
    int32_t m_available = 0;
    // True: ratio and percentage in two cells of their own; false: one cell
    // with the ratio followed by the percentage in parentheses.
    bool m_percentage_column = false;
};

// The ratio and percentage texts of a used-of-available line.
struct RPT_USAGE_RATIO
{
    std::string m_ratio;
    std::string m_percentage;
};

// "1,234 / 5,000" and "25 %" (rounded half up); "< 1 %" for a used count
// below one percent but not 0; used alone and an empty percentage when
// nothing is available; "0 / 0" and "--" when both are 0.
RPT_USAGE_RATIO format_usage_ratio(int32_t used, int32_t available);
// One cell: the ratio followed by " ( percentage )", or the ratio alone when
// nothing is available but something is used.
std::string format_value_with_detail(int32_t used, int32_t available);
