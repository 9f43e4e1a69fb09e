// General utilities, profilers and the tracked allocator's small surface.
// The clock is injectable so that timings and lifetime messages can be
// asserted in tests.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/msg.h" // HOST_PRINTF_LIKE

// ---- clock --------------------------------------------------------------
int64_t host_time_seconds();                          // wall clock, seconds since the epoch
void host_set_clock(std::function<int64_t()> clock); // null: the real clock
int64_t _time64(int64_t *out);

// ---- profilers ----------------------------------------------------------
enum HOST_PROFILE_EVENT_KIND_ENUM
{
    HOST_PROFILER_START,
    HOST_PROFILER_END,
    HOST_BIN_OPEN,
    HOST_BIN_CLOSE,
};

struct HOST_PROFILE_EVENT
{
    HOST_PROFILE_EVENT_KIND_ENUM kind;
    std::string category; // profiler category, or the bin's tag
    std::string name;
    int64_t time;
    // A steady clock's reading in nanoseconds, for durations finer than the
    // injectable clock's seconds; only differences between events mean anything.
    int64_t steady_ns = 0;
};

const std::vector<HOST_PROFILE_EVENT> &host_get_profile_events();
void host_clear_profile_events();

// A scoped profiler: logs its start when made and its end when destroyed.
class ZTL_PROFILER
{
public:
    ZTL_PROFILER(const char *category, const char *name, uint32_t limit, bool enabled);
    ~ZTL_PROFILER();
    ZTL_PROFILER(const ZTL_PROFILER &) = delete;
    ZTL_PROFILER &operator=(const ZTL_PROFILER &) = delete;

private:
    std::string m_category;
    std::string m_name;
};

class GEN_PROFILE_BINS
{
public:
    static void open_with_tag(const char *name, const char *tag, int limit, void *parent);
    static void close(const char *name);
};

// Elapsed-time texts from the injectable clock: lap gives "HH:MM:SS" of the
// whole seconds since start ("00:00:00" before start, or when the clock went
// back).
class GEN_STOPWATCH
{
public:
    GEN_STOPWATCH(bool start_now, int precision);
    void start();
    std::string lap(int precision);

private:
    int64_t m_start = 0;
    bool m_started = false;
};

// ---- texts ----------------------------------------------------------------
std::string gen_itoa(long long value, int base = 10);
// The value as printf's "%.<precision>f" writes it in the "C" locale, with
// '.' as the decimal point whatever the process locale (host/gen.cpp).
std::string gen_format_fixed(double value, int precision);
int gen_stricmp(const char *left, const char *right);
// Order of pin and part names, negative, zero or positive as strcmp. Letters
// compare without regard to case. Where both texts have a run of decimal
// digits at the same place, the runs compare by numeric value, of any length
// and ignoring leading zeros: "A2" < "A10" < "B1", and "A01" equals "A1". Any
// other character, a digit met by a non-digit included, compares by its
// upper-case character code, so "A-1" < "A1" < "AB" < "A_". A text that is
// the start of the other comes first. Texts that differ only in case or in
// leading zeros compare equal.
int gen_ilexcmp(const char *left, const char *right);
std::string gen_toupper(const std::string &text);
std::string gen_get_legal_text(const char *prefix);
std::string gen_get_project_output_directory();
std::string stl_sprintf(const char *format, ...) HOST_PRINTF_LIKE(1, 2);
std::string stl_vsprintf(const char *format, va_list args);

// ---- tracked allocator --------------------------------------------------
class MEM_SEGMENT
{
};

class MEM_MANAGER
{
public:
    static MEM_SEGMENT *get_default_segment();
};

// Tags the module's allocations; the stand-in only remembers the tag.
class MEM_INITIALIZER
{
public:
    explicit MEM_INITIALIZER(const char *tag) : m_tag(tag) {}
    const std::string &get_tag() const { return m_tag; }

private:
    std::string m_tag;
};

// ---- enumeration holders ------------------------------------------------
class ZTL_ENUM_BASE
{
public:
    ZTL_ENUM_BASE() = default;
    explicit ZTL_ENUM_BASE(int value) : m_value(value) {}
    virtual ~ZTL_ENUM_BASE() = default;
    ZTL_ENUM_BASE(const ZTL_ENUM_BASE &) = default;
    ZTL_ENUM_BASE &operator=(const ZTL_ENUM_BASE &) = default;
    int get_int_value() const { return m_value; }
    void set_int_value(int value) { m_value = value; }
    ZTL_ENUM_BASE &operator=(int value)
    {
        m_value = value;
        return *this;
    }
    bool operator==(int value) const { return m_value == value; }
    bool operator!=(int value) const { return m_value != value; }

private:
    int m_value = 0;
};

template <typename ENUM> class ZTL_ENUM_TYPE : public ZTL_ENUM_BASE
{
public:
    ZTL_ENUM_TYPE() = default;
    explicit ZTL_ENUM_TYPE(ENUM value) : ZTL_ENUM_BASE(static_cast<int>(value)) {}
    ENUM get_value() const { return static_cast<ENUM>(get_int_value()); }
    using ZTL_ENUM_BASE::operator=;
};

// Splits a text on a separator, keeping the pieces in order.
class ZTL_TOKENIZER
{
public:
    ZTL_TOKENIZER(const char *separators, bool skip_empty, const char *a = "", const char *b = "",
                  const char *c = "", bool d = false);
    std::vector<std::string> tokenize(const std::string &text) const;

private:
    std::string m_separators;
    bool m_skip_empty;
};
