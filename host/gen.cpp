/*
 * Supplies the clock, an in-memory log of profile events, and text helpers for formatting,
 * comparing and splitting. Calendar time goes through host_time_seconds, so a clock set with
 * host_set_clock governs stopwatches and event times alike, while steady_now_ns keeps reading the
 * real steady clock. Profilers and bins append to one shared event list, which grows until
 * host_clear_profile_events empties it.
 */
#include "host/gen.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>

// ---- clock --------------------------------------------------------------

static std::function<int64_t()> &clock_function()
{
    // A function-local static is made on first use, so the clock works even when called while
    // other globals are being initialized.
    static std::function<int64_t()> s_clock;
    return s_clock;
}

int64_t host_time_seconds()
{
    if (clock_function())
        return clock_function()();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void host_set_clock(std::function<int64_t()> clock) { clock_function() = std::move(clock); }

int64_t _time64(int64_t *out)
{
    int64_t now = host_time_seconds();
    if (out)
        *out = now;
    return now;
}

// ---- profilers ----------------------------------------------------------

static std::vector<HOST_PROFILE_EVENT> &profile_events()
{
    static std::vector<HOST_PROFILE_EVENT> s_events;
    return s_events;
}

static int64_t steady_now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

const std::vector<HOST_PROFILE_EVENT> &host_get_profile_events() { return profile_events(); }
void host_clear_profile_events() { profile_events().clear(); }

ZTL_PROFILER::ZTL_PROFILER(const char *category, const char *name, uint32_t, bool)
    : m_category(category), m_name(name)
{
    profile_events().push_back(
        {HOST_PROFILER_START, m_category, m_name, host_time_seconds(), steady_now_ns()});
}

ZTL_PROFILER::~ZTL_PROFILER()
{
    // Start and end are separate events with the same category and name. Nested scopes end in
    // reverse order, which lets a reader pair them.
    profile_events().push_back(
        {HOST_PROFILER_END, m_category, m_name, host_time_seconds(), steady_now_ns()});
}

void GEN_PROFILE_BINS::open_with_tag(const char *name, const char *tag, int, void *)
{
    profile_events().push_back({HOST_BIN_OPEN, tag, name, host_time_seconds(), steady_now_ns()});
}

void GEN_PROFILE_BINS::close(const char *name)
{
    // A close carries no tag, so it can be matched to its open event by name only.
    profile_events().push_back({HOST_BIN_CLOSE, "", name, host_time_seconds(), steady_now_ns()});
}

GEN_STOPWATCH::GEN_STOPWATCH(bool start_now, int)
{
    if (start_now)
        start();
}

void GEN_STOPWATCH::start()
{
    // Calling start again restarts the measurement; lap reads the time without resetting it.
    m_start = host_time_seconds();
    m_started = true;
}

std::string GEN_STOPWATCH::lap(int)
{
    int64_t elapsed = m_started ? host_time_seconds() - m_start : 0;
    if (elapsed < 0)
        elapsed = 0;
    char text[32];
    // Hours are not wrapped at a day: 3725 seconds give "01:02:05" and 360000 give "100:00:00".
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(elapsed / 3600),
                  static_cast<long long>(elapsed / 60 % 60), static_cast<long long>(elapsed % 60));
    return text;
}

// ---- texts ----------------------------------------------------------------

std::string gen_itoa(long long value, int base)
{
    char text[32];
    if (base == 16)
        std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    else
        std::snprintf(text, sizeof text, "%lld", value);
    return text;
}

std::string gen_format_fixed(double value, int precision)
{
    // printf takes a negative precision as none given: six decimals.
    if (precision < 0)
        precision = 6;
    // The largest double has 309 digits before the point.
    std::string text(static_cast<size_t>(precision) + 330, '\0');
    const std::to_chars_result result = std::to_chars(
        text.data(), text.data() + text.size(), value, std::chars_format::fixed, precision);
    // to_chars writes no terminator, so the text is cut at the end it reports; on an error the
    // result is empty.
    text.resize(result.ec == std::errc() ? static_cast<size_t>(result.ptr - text.data()) : 0);
    return text;
}

int gen_stricmp(const char *left, const char *right)
{
    for (;; ++left, ++right)
    {
        int a = std::toupper(static_cast<unsigned char>(*left));
        int b = std::toupper(static_cast<unsigned char>(*right));
        // Testing one side for the end is enough, since both are equal at that point. "ab" against
        // "ABC" stops at 0 - 'C', which is negative. Both pointers must be non-null.
        if (a != b || a == 0)
            return a - b;
    }
}

int gen_ilexcmp(const char *left, const char *right)
{
    left = left ? left : "";
    right = right ? right : "";
    while (*left && *right)
    {
        if (std::isdigit(static_cast<unsigned char>(*left)) &&
            std::isdigit(static_cast<unsigned char>(*right)))
        {
            // With leading zeros gone, the longer run is the larger number, so no conversion is
            // needed and none can overflow: "010" against "9" compares two digits with one and
            // gives 1. A run of zeros alone becomes empty and equals another such run.
            while (*left == '0')
                ++left;
            while (*right == '0')
                ++right;
            const char *left_end = left;
            const char *right_end = right;
            while (std::isdigit(static_cast<unsigned char>(*left_end)))
                ++left_end;
            while (std::isdigit(static_cast<unsigned char>(*right_end)))
                ++right_end;
            if (left_end - left != right_end - right)
                return (left_end - left) < (right_end - right) ? -1 : 1;
            for (; left < left_end; ++left, ++right)
                if (*left != *right)
                    return *left < *right ? -1 : 1;
            // Both pointers now stand just past their runs, so the comparison goes on with the
            // text behind the numbers.
            continue;
        }
        int a = std::toupper(static_cast<unsigned char>(*left));
        int b = std::toupper(static_cast<unsigned char>(*right));
        if (a != b)
            return a < b ? -1 : 1;
        ++left;
        ++right;
    }
    // One text has ended without a difference, so the one with characters left comes later: "A1"
    // comes before "A1B".
    if (*left)
        return 1;
    if (*right)
        return -1;
    return 0;
}

std::string gen_toupper(const std::string &text)
{
    std::string upper = text;
    // The unsigned char parameter matters: toupper is undefined for negative values other than
    // EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

std::string gen_get_legal_text(const char *prefix)
{
    std::string p = prefix ? prefix : "";
    return p + "Copyright (C) The panelworks authors. All rights reserved.\n" + p +
           "This file was generated by the Fitter and may be freely distributed.\n";
}

std::string stl_vsprintf(const char *format, va_list args)
{
    va_list copy;
    // Measuring the length uses up an argument list, so it is done on a copy and args is kept for
    // the real output. The caller must not read further arguments from args afterwards.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // Covers both a formatting error, which is negative, and an empty result.
    if (length <= 0)
        return std::string();
    std::string text(static_cast<size_t>(length), '\0');
    // The size includes the terminator, which lands on the string's own closing null.
    std::vsnprintf(&text[0], text.size() + 1, format, args);
    return text;
}

std::string stl_sprintf(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = stl_vsprintf(format, args);
    va_end(args);
    return text;
}

MEM_SEGMENT *MEM_MANAGER::get_default_segment()
{
    // One segment shared by the whole process; callers do not own it and must not delete it.
    static MEM_SEGMENT s_segment;
    return &s_segment;
}

ZTL_TOKENIZER::ZTL_TOKENIZER(const char *separators, bool skip_empty, const char *, const char *,
                             const char *, bool)
    : m_separators(separators), m_skip_empty(skip_empty)
{
}

std::vector<std::string> ZTL_TOKENIZER::tokenize(const std::string &text) const
{
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text)
    {
        // Each character of m_separators splits by itself; they are not matched as one string.
        if (m_separators.find(c) != std::string::npos)
        {
            if (!current.empty() || !m_skip_empty)
                pieces.push_back(current);
            current.clear();
        }
        else
            current += c;
    }
    // The last piece has no separator behind it. "a,,b" on "," gives "a", "", "b", or "a", "b"
    // when empty pieces are skipped; an empty text gives one empty piece or none.
    if (!current.empty() || !m_skip_empty)
        pieces.push_back(current);
    return pieces;
}
