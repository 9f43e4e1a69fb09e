// Number formats of the report cells: counts with thousands separators and
// value ranges.
#include "collector/rpt_format.h"

#include "host/gen.h"

std::string format_count_with_separators(int32_t value, int radix)
{
    std::string digits = gen_itoa(value, radix);
    if (digits.size() <= 3)
        return digits;

    // The sign stays outside the groups, so "-123456" does not become "-,123,456".
    std::string sign;
    if (digits[0] == '-')
    {
        sign = "-";
        digits.erase(0, 1);
    }
    size_t leading = digits.size() % 3;
    if (leading == 0)
        leading = 3;
    std::string text = sign + digits.substr(0, leading);
    for (size_t pos = leading; pos < digits.size(); pos += 3)
        text += "," + digits.substr(pos, 3);
    return text;
}

std::string format_value_range(int64_t low, int64_t high)
{
    return stl_sprintf("%lld - %lld", static_cast<long long>(low), static_cast<long long>(high));
}
