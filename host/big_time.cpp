// BIG_TIME arithmetic and text forms (host/big_time.h). Values of the same
// dimension are converted exactly in 128-bit integers; a period shown as a
// frequency, or the reverse, goes through long double.
#include "host/big_time.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace
{
// Wide enough for the product of two 64-bit numbers, so the code multiplies first and clamps or
// divides afterwards without an overflow in between.
typedef __int128 WIDE;

// Two values of one dimension share a base unit and convert by powers of ten; across dimensions
// the conversion is 1e12 divided by the storage number.
enum DIMENSION
{
    DIM_TIME,
    DIM_FREQUENCY, // hertz and bits per second alike
};

// decimals does two jobs: it scales a number into base units, and it is the number of decimals
// beyond which an exact text has just zeros.
struct UNIT_INFO
{
    const char *text;
    DIMENSION dimension;
    int decimals; // the unit is 10^decimals base units
};

// TU_PS has no case of its own and comes out of the default, together with unknown codes, so a
// lookup cannot fail.
UNIT_INFO unit_info(int unit)
{
    switch (unit)
    {
    case BIG_TIME::TU_NS:
        return {"ns", DIM_TIME, 3};
    case BIG_TIME::TU_US:
        return {"us", DIM_TIME, 6};
    case BIG_TIME::TU_MS:
        return {"ms", DIM_TIME, 9};
    case BIG_TIME::TU_S:
        return {"s", DIM_TIME, 12};
    case BIG_TIME::TU_HZ:
        return {"Hz", DIM_FREQUENCY, 0};
    case BIG_TIME::TU_KHZ:
        return {"KHz", DIM_FREQUENCY, 3};
    case BIG_TIME::TU_MHZ:
        return {"MHz", DIM_FREQUENCY, 6};
    case BIG_TIME::TU_GHZ:
        return {"GHz", DIM_FREQUENCY, 9};
    case BIG_TIME::TU_BPS:
        return {"bps", DIM_FREQUENCY, 0};
    case BIG_TIME::TU_KBPS:
        return {"Kbps", DIM_FREQUENCY, 3};
    case BIG_TIME::TU_MBPS:
        return {"Mbps", DIM_FREQUENCY, 6};
    case BIG_TIME::TU_GBPS:
        return {"Gbps", DIM_FREQUENCY, 9};
    default:
        return {"ps", DIM_TIME, 0};
    }
}

// Picoseconds times hertz of a period and its frequency.
constexpr long double PS_HZ = 1e12L;

// An exponent of 0 gives 1. The callers stay at 12 or below, the decimals of seconds, far from the
// 128-bit limit near 10^38.
WIDE power_of_ten(int exponent)
{
    WIDE value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// Clamps where a plain cast would wrap and could flip the sign: 10000000 s is 1e19 ps, which
// becomes the int64_t maximum of about 9.22e18.
int64_t saturate(WIDE value)
{
    if (value > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

// numerator / denominator rounded half away from zero (denominator > 0).
WIDE divide_rounded(WIDE numerator, WIDE denominator)
{
    const WIDE quotient = numerator / denominator;
    // The remainder takes the numerator's sign. For -2500 / 1000 the quotient is -2 and the
    // remainder -500; twice its size reaches 1000, so the result moves away from zero to -3.
    const WIDE remainder = numerator % denominator;
    const WIDE twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice >= denominator)
        return numerator < 0 ? quotient - 1 : quotient + 1;
    return quotient;
}

// A count of 10^-precision units written with precision decimals.
std::string format_scaled(WIDE scaled, int precision)
{
    // The sign comes off first because % on a negative number would give negative digits. A value
    // that was rounded to 0 prints without a minus: -4 ps in ns at 2 decimals is "0.00".
    const bool negative = scaled < 0;
    if (negative)
        scaled = -scaled;
    std::string digits;
    // The body runs before the test so that 0 still yields one digit.
    do
    {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(scaled % 10)));
        scaled /= 10;
    } while (scaled != 0);
    // Pads until a digit stands before the point: 5 at precision 3 becomes "0005", then "0.005".
    if (digits.size() <= static_cast<size_t>(precision))
        digits.insert(0, static_cast<size_t>(precision) + 1 - digits.size(), '0');
    if (precision > 0)
        digits.insert(digits.size() - static_cast<size_t>(precision), 1, '.');
    return negative ? "-" + digits : digits;
}

// The largest precision computed in 128 bits; further decimals are zeros.
constexpr int MAX_WIDE_PRECISION = 18;

std::string with_zeros(std::string text, int precision, int computed)
{
    if (precision > computed)
        text.append(static_cast<size_t>(precision - computed), '0');
    return text;
}

// storage base units shown in a unit of the same dimension.
std::string format_exact(int64_t storage, int decimals, int precision)
{
    // Digits past the unit's own decimals are zeros, so they are appended as text and not
    // computed. 2500 ps in ns at precision 1 divides by 10^2 to 25 and prints "2.5"; at precision
    // 5 it prints "2.500" and then "00".
    const int computed = precision < decimals ? precision : decimals;
    WIDE scaled = divide_rounded(storage, power_of_ten(decimals - computed));
    std::string text = format_scaled(scaled, computed);
    // With no computed decimals format_scaled wrote no point, so it is added before the zeros: 7
    // ps at precision 2 is "7", then ".", then "00".
    if (precision > computed && computed == 0)
        text += '.';
    return with_zeros(text, precision, computed);
}

// A value converted through long double.
std::string format_inexact(long double value, int precision)
{
    const int computed = precision < MAX_WIDE_PRECISION ? precision : MAX_WIDE_PRECISION;
    const long double scaled = std::round(value * std::pow(10.0L, computed));
    std::string text;
    // Casting a long double that is not finite or does not fit is undefined, so the bound lies
    // below the 128-bit maximum of about 1.7e38.
    if (std::isfinite(scaled) && std::fabs(scaled) < 1e36L)
        text = format_scaled(static_cast<WIDE>(scaled), computed);
    else
    {
        char buffer[128];
        const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                          std::chars_format::fixed, computed);
        text.assign(buffer, result.ec == std::errc() ? result.ptr : buffer);
        if (text.empty())
            text = std::isnan(value) ? "nan" : "inf";
    }
    if (precision > computed && computed == 0)
        text += '.';
    return with_zeros(text, precision, computed);
}

// Parses "[-+]digits[.digits]" surrounded by blanks into base units of a
// unit with that many decimals, rounding half away from zero; false for
// anything else.
bool parse_number(const std::string &text, int decimals, int64_t &storage)
{
    size_t at = 0;
    const size_t end = text.size();
    auto blank = [&](size_t i) { return text[i] == ' ' || text[i] == '\t'; };
    while (at < end && blank(at))
        ++at;
    bool negative = false;
    // The sign must touch the number: in "- 5" no digit follows it, and the text is rejected.
    if (at < end && (text[at] == '-' || text[at] == '+'))
        negative = text[at++] == '-';
    WIDE whole = 0;
    WIDE fraction = 0;
    int fraction_digits = 0;
    bool round_up = false;
    bool any_digit = false;
    // Once whole reaches this limit, further digits are checked but not added. The value is then
    // beyond int64_t anyway and saturates, while whole * 10^12 still fits in 128 bits.
    const WIDE limit = static_cast<WIDE>(std::numeric_limits<int64_t>::max()) * 10;
    for (; at < end && text[at] >= '0' && text[at] <= '9'; ++at)
    {
        any_digit = true;
        if (whole < limit)
            whole = whole * 10 + (text[at] - '0');
    }
    if (at < end && text[at] == '.')
    {
        ++at;
        for (; at < end && text[at] >= '0' && text[at] <= '9'; ++at)
        {
            any_digit = true;
            // Keeps as many digits as the unit has decimals, lets the next one decide the rounding
            // and ignores the rest. "1.2345" in ns keeps 234, rounds up on the 5 and gives 1235
            // ps.
            if (fraction_digits < decimals)
            {
                fraction = fraction * 10 + (text[at] - '0');
                ++fraction_digits;
            }
            else if (fraction_digits == decimals)
            {
                round_up = text[at] >= '5';
                ++fraction_digits;
            }
        }
    }
    while (at < end && blank(at))
        ++at;
    // A digit on either side of the point is enough, so "5." and ".5" pass while "", "." and "5
    // ns" fail. storage is untouched on failure.
    if (!any_digit || at != end)
        return false;
    // fraction_digits is one more than decimals once a rounding digit was seen, hence the cap.
    // "2.5" in ns keeps one digit: 2 * 1000 + 5 * 100 = 2500.
    const int kept = fraction_digits < decimals ? fraction_digits : decimals;
    WIDE value = whole * power_of_ten(decimals) + fraction * power_of_ten(decimals - kept);
    // Rounding acts on the magnitude before the sign is applied, which makes it go away from zero
    // for negative numbers too.
    if (round_up)
        ++value;
    storage = saturate(negative ? -value : value);
    return true;
}

// A frequency in hertz of a value of either dimension (0 stays 0).
long double as_frequency(int64_t storage, DIMENSION dimension)
{
    // The zero test also prevents a division by zero for a period of 0.
    if (dimension == DIM_FREQUENCY || storage == 0)
        return static_cast<long double>(storage);
    return PS_HZ / static_cast<long double>(storage);
}
} // namespace

BIG_TIME::BIG_TIME(int64_t picoseconds) : m_storage(picoseconds), m_unit(TU_PS)
{
}

BIG_TIME::BIG_TIME(int64_t number, int unit)
{
    set_time(number, unit);
}

BIG_TIME::BIG_TIME(const std::string &text, int unit, bool) : m_unit(unit)
{
    if (!parse_number(text, unit_info(unit).decimals, m_storage))
        m_storage = 0;
}

void BIG_TIME::set_time(int64_t number, int unit)
{
    m_storage = saturate(static_cast<WIDE>(number) * power_of_ten(unit_info(unit).decimals));
    m_unit = unit;
}

BIG_TIME BIG_TIME::operator*(int64_t factor) const
{
    BIG_TIME result = *this;
    result *= factor;
    return result;
}

BIG_TIME &BIG_TIME::operator*=(int64_t factor)
{
    m_storage = saturate(static_cast<WIDE>(m_storage) * factor);
    return *this;
}

BIG_TIME BIG_TIME::operator/(int64_t divisor) const
{
    BIG_TIME result = *this;
    result /= divisor;
    return result;
}

BIG_TIME &BIG_TIME::operator/=(int64_t divisor)
{
    // The wide division covers the one quotient that does not fit, the int64_t minimum divided by
    // -1, which saturates to the maximum.
    if (divisor != 0)
        m_storage = saturate(static_cast<WIDE>(m_storage) / divisor);
    return *this;
}

bool BIG_TIME::operator>(const BIG_TIME &other) const
{
    const DIMENSION mine = unit_info(m_unit).dimension;
    const DIMENSION theirs = unit_info(other.m_unit).dimension;
    // The units may still differ, as the storage numbers share a base unit: 1 ns is 1000 and
    // compares directly with 999 ps.
    if (mine == theirs)
        return m_storage > other.m_storage;
    // A positive period p and a frequency f: 1e12 / p > f is 1e12 > f * p.
    const int64_t period = mine == DIM_TIME ? m_storage : other.m_storage;
    const int64_t frequency = mine == DIM_TIME ? other.m_storage : m_storage;
    // Multiplying by the period keeps the direction of the comparison just for a positive period.
    // 4000 ps against 200 MHz gives 8e11, below 1e12, so the period is the higher frequency (250
    // MHz).
    if (period > 0 && frequency >= 0)
    {
        const WIDE product = static_cast<WIDE>(frequency) * period;
        const WIDE one = static_cast<WIDE>(1000000000000LL);
        return mine == DIM_TIME ? one > product : product > one;
    }
    // Reached with a zero or negative period or a negative frequency. A period of 0 counts as 0 Hz
    // here, so it is less than 1 Hz.
    return as_frequency(m_storage, mine) > as_frequency(other.m_storage, theirs);
}

bool BIG_TIME::operator==(const BIG_TIME &other) const
{
    const DIMENSION mine = unit_info(m_unit).dimension;
    const DIMENSION theirs = unit_info(other.m_unit).dimension;
    if (mine == theirs || (m_storage == 0 && other.m_storage == 0))
        return m_storage == other.m_storage;
    const int64_t period = mine == DIM_TIME ? m_storage : other.m_storage;
    const int64_t frequency = mine == DIM_TIME ? other.m_storage : m_storage;
    if (period == 0 || frequency == 0)
        return false;
    // Equality is exact, without tolerance: 4000 ps equals 250 MHz, but 3 ps and 333333333333 Hz
    // multiply to 999999999999 and differ.
    return static_cast<WIDE>(frequency) * period == static_cast<WIDE>(1000000000000LL);
}

std::string BIG_TIME::to_string(int unit, int precision, bool with_unit) const
{
    // Later steps cast the precision to size_t, where a negative number would become huge.
    if (precision < 0)
        precision = 0;
    const UNIT_INFO target = unit_info(unit);
    const DIMENSION mine = unit_info(m_unit).dimension;
    std::string text;
    // Zero takes the exact path in every unit, which keeps it out of the division below.
    if (mine == target.dimension || m_storage == 0)
        text = format_exact(m_storage, target.decimals, precision);
    else
    {
        // The other dimension's base units of the value, then the unit's.
        const long double converted = PS_HZ / static_cast<long double>(m_storage);
        // The same quotient works in both directions: 200 MHz in ns is 1e12 / 2e8 = 5000 ps, then
        // 5000 / 10^3 = 5.
        text = format_inexact(converted / std::pow(10.0L, target.decimals), precision);
    }
    if (with_unit)
        text += std::string(" ") + target.text;
    return text;
}

std::string BIG_TIME::to_string(int precision) const
{
    return to_string(m_unit, precision, true);
}

// The unnamed bool has no effect on the text.
std::string BIG_TIME::to_string_without_unit(int unit, int precision, bool) const
{
    return to_string(unit, precision, false);
}

std::string BIG_TIME::get_time_unit_string(int unit)
{
    return unit_info(unit).text;
}

int BIG_TIME::get_max_precision_for(int unit)
{
    return unit_info(unit).decimals;
}

int64_t BIG_TIME::convert_to_tsm_delay() const
{
    if (unit_info(m_unit).dimension == DIM_TIME || m_storage == 0)
        return m_storage;
    // Rounds to whole picoseconds: 3 GHz gives 333, and a frequency above 2e12 Hz gives 0.
    return saturate(static_cast<WIDE>(std::round(PS_HZ / static_cast<long double>(m_storage))));
}
