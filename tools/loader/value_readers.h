// Reading the values of a design description (docs/design-format.md,
// "Values"): the JSON path of a place, the texts messages show, and the typed
// readers every section uses, which refuse a value with a one-line error at its
// path. The section readers read values only through these.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/cdb.h"
#include "host/dev.h"
#include "tools/design_loader.h"
#include "tools/loader/json_tape.h"

namespace design_loader
{
// A value of the document: a view into the tape that holds it.
using JSON = JSON_VALUE;

// What find() gives: a member's value, or none.
class JSON_REF
{
public:
    JSON_REF() = default;
    explicit JSON_REF(JSON value) : m_value(value), m_present(true) {}
    explicit operator bool() const { return m_present; }
    const JSON &operator*() const { return m_value; }
    const JSON *operator->() const { return &m_value; }

private:
    JSON m_value;
    bool m_present = false;
};

// "(lowest to highest)", the range a message names.
std::string range_text(int64_t lowest, int64_t highest);
// Control characters are escaped and long texts shortened, so that a message
// built from document texts stays on one line. The parser's excerpts of a
// broken text may hold any byte: with all_bytes, bytes above 0x7F are escaped too.
std::string printable(std::string_view text, size_t limit = 80, bool all_bytes = false);
// A text quoted and made printable.
std::string quote_text(std::string_view text);
// One segment of a JSON pointer: "~" and "/" are escaped as "~0" and "~1".
std::string pointer_segment(std::string_view key);
// A number with a fraction or an exponent (or an integer too large for 64
// bits) as written, so that a message shows it so ("1e3", not "1000.0").
std::string raw_number_text(const JSON &value);
// What a value is, as a message names it ("the integer 5", "a text").
std::string describe(const JSON &value);

// Line and column (from 1) of a byte position as the parser counts it: the
// number of bytes read, the last of them the offending one.
template <typename ITERATOR>
std::pair<int, int> line_and_column(ITERATOR begin, ITERATOR end, size_t position)
{
    const size_t offending = position == 0 ? 0 : position - 1;
    int line = 1;
    size_t line_start = 0;
    size_t i = 0;
    for (ITERATOR it = begin; it != end && i < offending; ++it, ++i)
        if (*it == '\n')
        {
            ++line;
            line_start = i + 1;
        }
    const size_t column = position > line_start ? position - line_start : 1;
    return {line, static_cast<int>(std::min<size_t>(column, std::numeric_limits<int>::max()))};
}

// The parser's message without its prefix and its own position.
std::string syntax_message(const std::string &what);

// A place in the document, as a chain of segments on the stack; the text is
// made only when an error names it.
class JSON_PATH
{
public:
    JSON_PATH() = default;
    JSON_PATH(const JSON_PATH &parent, std::string_view key)
        : m_parent(&parent), m_key(key), m_is_key(true)
    {
    }
    JSON_PATH(const JSON_PATH &parent, size_t index) : m_parent(&parent), m_index(index) {}
    // A path points at its parent, so the parent is a named path that outlives it.
    JSON_PATH(const JSON_PATH &&parent, std::string_view key) = delete;
    JSON_PATH(const JSON_PATH &&parent, size_t index) = delete;

    std::string text() const
    {
        std::vector<const JSON_PATH *> chain;
        for (const JSON_PATH *segment = this; segment->m_parent; segment = segment->m_parent)
            chain.push_back(segment);
        if (chain.empty())
            return "/";
        std::string path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            path += "/" + ((*it)->m_is_key ? pointer_segment((*it)->m_key)
                                           : std::to_string((*it)->m_index));
        return path;
    }

private:
    const JSON_PATH *m_parent = nullptr;
    std::string_view m_key;
    size_t m_index = 0;
    bool m_is_key = false;
};

// The typed items of a device record, read in full before the record is touched.
struct RECORD_ITEMS
{
    std::vector<std::pair<int, bool>> bools;
    std::vector<std::pair<int, int>> ints;
    std::vector<std::pair<int, std::string_view>> strings;
    std::vector<std::pair<int, std::vector<std::vector<int>>>> tables;
    std::vector<std::pair<int, std::vector<int>>> vectors;

    void apply(DEV_DATA_RECORD &record)
    {
        for (const auto &item : bools)
            record.set_bool_data(item.first, item.second);
        for (const auto &item : ints)
            record.set_int_data(item.first, item.second);
        for (const auto &item : strings)
            record.set_string_data(item.first, std::string(item.second));
        for (auto &item : tables)
            record.set_2d_int_data(item.first, std::move(item.second));
        for (auto &item : vectors)
            record.set_vec_int_data(item.first, std::move(item.second));
    }
};

// A time value: an integer, the storage number in picoseconds, or an object
// {"number": 2500, "unit": 9}, a number counted in a BIG_TIME unit.
struct TIME_VALUE
{
    int64_t number = 0; // the storage number when unit is 0, else counted in unit
    int unit = 0;       // a BIG_TIME unit code (2 to 14); 0: a plain storage number
};

// The typed readers. Each fails with DESIGN_LOAD_ERROR naming the file by its
// label and the value by its path.
class VALUE_READER
{
public:
    explicit VALUE_READER(const std::string &label) : m_label(label) {}
    VALUE_READER(const VALUE_READER &) = delete;
    VALUE_READER &operator=(const VALUE_READER &) = delete;

    [[noreturn]] void fail_at(const std::string &path, const std::string &message) const
    {
        throw DESIGN_LOAD_ERROR(m_label, path, message);
    }

protected:
    ~VALUE_READER() = default;

    [[noreturn]] void fail(const JSON_PATH &path, const std::string &message) const
    {
        fail_at(path.text(), message);
    }
    [[noreturn]] void fail_type(const JSON &value, const JSON_PATH &path,
                                const char *expected) const
    {
        fail(path, std::string("expected ") + expected + ", found " + describe(value));
    }

    // ---- typed access ----
    JSON::object_t object_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_object())
            fail_type(value, path, "an object");
        return value.object();
    }
    JSON::array_t array_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_array())
            fail_type(value, path, "an array");
        return value.array();
    }
    bool bool_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_boolean())
            fail_type(value, path, "true or false");
        return value.get_bool();
    }
    // The text lives as long as the tape that holds the value.
    std::string_view text_of(const JSON &value, const JSON_PATH &path) const
    {
        if (!value.is_string())
            fail_type(value, path, "a text");
        return value.text();
    }
    template <typename T> T int_of(const JSON &value, const JSON_PATH &path) const;
    // A finite number, with or without a fraction or an exponent.
    double number_of(const JSON &value, const JSON_PATH &path) const;
    // A time value (TIME_VALUE); a number in a unit must have a storage
    // number (the number times the unit's factor) that fits 64 bits.
    TIME_VALUE time_of(const JSON &value, const JSON_PATH &path) const;
    template <typename T> std::vector<T> int_list_of(const JSON &value, const JSON_PATH &path) const
    {
        const JSON::array_t items = array_of(value, path);
        std::vector<T> numbers;
        numbers.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            numbers.push_back(int_of<T>(items[i], JSON_PATH(path, i)));
        return numbers;
    }
    std::vector<std::string> text_list_of(const JSON &value, const JSON_PATH &path) const
    {
        const JSON::array_t items = array_of(value, path);
        std::vector<std::string> texts;
        texts.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i)
            texts.emplace_back(text_of(items[i], JSON_PATH(path, i)));
        return texts;
    }
    // A map key that is an item number; path is the member's own path.
    int key_number(std::string_view key, const JSON_PATH &path) const;
    void check_members(const JSON::object_t &object, const JSON_PATH &path,
                       std::initializer_list<const char *> names, bool record = false) const;
    static JSON_REF find(const JSON::object_t &object, const char *name)
    {
        auto it = object.find(name);
        return it == object.end() ? JSON_REF() : JSON_REF(it->second);
    }
    // A required integer member that differs from that of every earlier
    // entry of its list; a repeat fails with "<what> <number>".
    int unique_int(const JSON::object_t &object, const JSON_PATH &path, const char *name,
                   std::set<int> &seen, const char *what) const;
    JSON need(const JSON::object_t &object, const JSON_PATH &path, const char *name) const
    {
        const JSON_REF value = find(object, name);
        if (!value)
            fail(JSON_PATH(path, name), "missing required member");
        return *value;
    }
    // The typed items of a record (bools, ints, strings, tables, vectors).
    RECORD_ITEMS parse_record(const JSON::object_t &object, const JSON_PATH &path) const;
    // The value of an integer item of a record, if it gives one.
    static std::optional<int> int_item(const RECORD_ITEMS &items, int item);
    // An integer item of a record, when given, lies in the range.
    void check_int_item(const RECORD_ITEMS &items, const JSON_PATH &record_path, int item,
                        int64_t lowest, int64_t highest, const char *what) const;
    CDB_ATOM_ITERM::TIE_ENUM tie_of(const JSON &value, const JSON_PATH &path) const;
    int die_type_mask(const JSON &value, const JSON_PATH &path) const;

    const std::string &m_label;
};

template <typename T> T VALUE_READER::int_of(const JSON &value, const JSON_PATH &path) const
{
    constexpr T lowest = std::numeric_limits<T>::min();
    constexpr T highest = std::numeric_limits<T>::max();
    auto out_of_range = [&]()
    {
        fail(path, value.integer_text() + " is out of range (" + std::to_string(lowest) + " to " +
                       std::to_string(highest) + ")");
    };
    if (value.is_number_unsigned())
    {
        const uint64_t number = value.get_uint64();
        if (number > static_cast<uint64_t>(highest))
            out_of_range();
        return static_cast<T>(number);
    }
    if (value.is_number_integer())
    {
        const int64_t number = value.get_int64();
        if (number < static_cast<int64_t>(lowest) ||
            (number > 0 && static_cast<uint64_t>(number) > static_cast<uint64_t>(highest)))
            out_of_range();
        return static_cast<T>(number);
    }
    if (value.is_raw_number())
    {
        // Written with a fraction or an exponent: a whole number beyond the
        // range is out of range, anything else is not an integer.
        const std::string text = raw_number_text(value);
        const double number = std::strtod(text.c_str(), nullptr);
        const bool whole = !std::isfinite(number) || std::trunc(number) == number;
        if (whole && (!std::isfinite(number) || number < static_cast<double>(lowest) ||
                      number > static_cast<double>(highest)))
            fail(path, printable(text) + " is out of range (" + std::to_string(lowest) + " to " +
                           std::to_string(highest) + ")");
    }
    fail_type(value, path, "an integer");
}
} // namespace design_loader
