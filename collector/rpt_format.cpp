// Number formats of the report cells: counts with thousands separators and
// value ranges; and the readable form of a text written to a file.
#include "collector/rpt_format.h"

#include "host/gen.h"

std::string format_count_with_separators(int64_t value, int radix)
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

// ---- readable texts ---------------------------------------------------------

// Length of the valid UTF-8 sequence at the position, 0 when none starts there.
static size_t utf8_sequence_length(const std::string &bytes, size_t pos)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[pos]);
    size_t length = 0;
    unsigned char low = 0x80; // allowed range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
    {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    }
    else if (lead >= 0xF0 && lead <= 0xF4)
    {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        else if (lead == 0xF4)
            high = 0x8F; // beyond U+10FFFF
    }
    else
        return 0;
    if (pos + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
    {
        const unsigned char next = static_cast<unsigned char>(bytes[pos + i]);
        if (i == 1 ? (next < low || next > high) : (next < 0x80 || next > 0xBF))
            return 0;
    }
    return length;
}

static void append_escaped_byte(std::string &out, unsigned char byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

std::string readable_text(const std::string &bytes)
{
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size())
    {
        const unsigned char byte = static_cast<unsigned char>(bytes[pos]);
        if (byte >= 0x20 && byte < 0x7F)
        {
            out += static_cast<char>(byte);
            ++pos;
            continue;
        }
        const size_t length = byte >= 0x80 ? utf8_sequence_length(bytes, pos) : 0;
        if (length > 0)
        {
            out.append(bytes, pos, length);
            pos += length;
            continue;
        }
        if (byte == 0xB0)
            out += "\xC2\xB0";
        else
            append_escaped_byte(out, byte);
        ++pos;
    }
    return out;
}
