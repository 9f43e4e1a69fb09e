// The value readers of the design loader (value_readers.h).
#include "tools/loader/value_readers.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "host/big_time.h"

namespace design_loader
{

// Turns JSON values into checked C++ values and builds the texts that errors show. A typed reader
// tests the kind of a value first and its form or range next, and on a mismatch throws
// DESIGN_LOAD_ERROR through fail, which renders the path only then. The larger readers, such as
// time_of and parse_record, are built from the smaller ones, so an error names the innermost
// place. Document text goes through printable before it enters a message, and the error
// constructors at the end join file, place and message.
std::string range_text(int64_t lowest, int64_t highest)
{
    return "(" + std::to_string(lowest) + " to " + std::to_string(highest) + ")";
}

// The limit counts bytes of the input, not of the result: with 80, a text of 80 bytes is shown
// whole and one of 81 is cut to 80 and gets "...". An escaped byte counts once although it prints
// as six characters.
std::string printable(std::string_view text, size_t limit, bool all_bytes)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (i == limit)
        {
            shown += "...";
            break;
        }
        // Where char is signed, a byte such as 0xC3 would be negative and pass the test for
        // control characters below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || (all_bytes && c > 0x7F))
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            shown += escaped;
        }
        else
            shown += static_cast<char>(c);
    }
    return shown;
}

// A file name as errors show it: whole, with control characters escaped so
// that the error stays on one line.
static std::string shown_file_name(const std::string &file)
{
    return printable(file, std::string::npos);
}

// The quotes are added after the shortening, so a cut text still has its closing quote.
std::string quote_text(std::string_view text)
{
    return "\"" + printable(text) + "\"";
}

// One segment of a JSON pointer: "~" and "/" are escaped as "~0" and "~1".
std::string pointer_segment(std::string_view key)
{
    // The pointer escapes come first, so the key a/b gives a~1b, and the length limit applies to
    // the escaped form.
    return printable(json_pointer_escape(key));
}

std::string raw_number_text(const JSON &value)
{
    return std::string(value.raw_number_text());
}

// Numbers and booleans are shown by value, but texts, arrays and objects only by kind, which keeps
// the message short whatever they hold.
std::string describe(const JSON &value)
{
    switch (value.kind())
    {
    case JSON_KIND::NUL:
        return "null";
    case JSON_KIND::BOOLEAN:
        return value.get_bool() ? "true" : "false";
    case JSON_KIND::INTEGER:
    case JSON_KIND::UNSIGNED:
        return "the integer " + value.integer_text();
    case JSON_KIND::STRING:
        return "a text";
    case JSON_KIND::ARRAY:
        return "an array";
    case JSON_KIND::OBJECT:
        return "an object";
    case JSON_KIND::RAW_NUMBER:
        // A number with a fraction or an exponent, kept as written.
        return "the number " + printable(value.raw_number_text());
    case JSON_KIND::KEY:
        break;
    }
    return "an unusable value";
}

// The parser's message without its prefix and its own position.
std::string syntax_message(const std::string &what)
{
    std::string message = what;
    const size_t column = message.find(", column ");
    if (column != std::string::npos)
    {
        // Searching from the column onwards skips any ": " that stands earlier in the message.
        const size_t colon = message.find(": ", column);
        if (colon != std::string::npos)
            return printable(message.substr(colon + 2), 200, true);
    }
    // Reached only when no position was found; then just a leading part in square brackets is
    // dropped.
    if (!message.empty() && message[0] == '[')
    {
        const size_t bracket = message.find("] ");
        if (bracket != std::string::npos)
            message = message.substr(bracket + 2);
    }
    return printable(message, 200, true);
}

// The caller owns the set and must pass the same one for all entries of a list, and a fresh one
// for the next list. The error points at the repeated number itself, not at its entry.
int VALUE_READER::unique_int(const JSON::object_t &object, const JSON_PATH &path,
                              const char *name, std::set<int> &seen, const char *what) const
{
    const JSON_PATH number_path(path, name);
    const int number = int_of<int>(need(object, path, name), number_path);
    if (!seen.insert(number).second)
        fail(number_path, std::string(what) + " " + std::to_string(number));
    return number;
}

// The scan runs to the end, so the last entry with this number wins.
std::optional<int> VALUE_READER::int_item(const RECORD_ITEMS &items, int item)
{
    std::optional<int> value;
    for (const auto &entry : items.ints)
        if (entry.first == item)
            value = entry.second;
    return value;
}

// An item that is not given passes: only a present value is held against the range, whose two ends
// are allowed.
void VALUE_READER::check_int_item(const RECORD_ITEMS &items, const JSON_PATH &record_path,
                                   int item, int64_t lowest, int64_t highest,
                                   const char *what) const
{
    const std::optional<int> value = int_item(items, item);
    if (value && (*value < lowest || *value > highest))
    {
        const JSON_PATH ints_path(record_path, "ints");
        // The path keeps only a view of the to_string text, which lives until the end of this
        // statement, long enough for fail to render it. The number gives back the key as written,
        // because key_number accepts one spelling only.
        fail(JSON_PATH(ints_path, std::to_string(item)),
             std::string(what) + " " + std::to_string(*value) + " is out of range " +
                 range_text(lowest, highest));
    }
}

// The decimal magnitude of a JSON number's text: above 0 when its value is 1
// or more in size. Only its sign matters, to tell a number too large for a
// double from one too small; the exponent saturates.
static int64_t decimal_magnitude(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    // Counts digits before the point from the first nonzero one, or minus the zeros that follow
    // the point when there is none: 12.5 gives 2, 0.5 gives 0 and 0.001 gives -2.
    int64_t magnitude = 0;
    bool nonzero = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (nonzero || text[i] != '0')
        {
            nonzero = true;
            ++magnitude;
        }
    if (i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            if (!nonzero)
            {
                if (text[i] != '0')
                    nonzero = true;
                else
                    --magnitude;
            }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        int64_t exponent = 0;
        // Capping at every step keeps the product within 64 bits however many digits follow.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min<int64_t>(exponent * 10 + (text[i] - '0'), 1000000000);
        // So 1e400 ends at 401 and 1e-400 at -399.
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude;
}

// Integers are converted directly, and those beyond 2^53 in size may be rounded to the nearest
// double. Other numbers are parsed from their text.
double VALUE_READER::number_of(const JSON &value, const JSON_PATH &path) const
{
    if (value.is_number_unsigned())
        return static_cast<double>(value.get_uint64());
    if (value.is_number_integer())
        return static_cast<double>(value.get_int64());
    if (!value.is_raw_number())
        fail_type(value, path, "a number");
    // Read whatever the process locale: the decimal point is '.'.
    const std::string_view text = value.raw_number_text();
    double number = 0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), number);
    bool finite = read.ec == std::errc() && std::isfinite(number);
    // from_chars reports both extremes with this one code and leaves number unchanged, so the text
    // has to decide: 1e-400 is accepted as 0, while 1e400 is refused.
    if (read.ec == std::errc::result_out_of_range)
    {
        // Too small for a double is as good as 0; too large is no finite number.
        finite = decimal_magnitude(text) <= 0;
        // The sign survives the rounding to zero: -1e-400 gives -0.0.
        number = !text.empty() && text[0] == '-' ? -0.0 : 0.0;
    }
    if (!finite)
        fail(path, printable(text) + " is not a finite number");
    return number;
}

namespace
{
// One unit a time value may be given in; text serves only the range error.
struct TIME_UNIT
{
    int code;
    int64_t factor; // storage numbers per number in the unit
    const char *text;
};

// Three families, each counted in its smallest unit: picoseconds, hertz and bits per second.
// time_of finds a row by its code, so the order of rows does not matter.
const TIME_UNIT TIME_UNITS[] = {
    {BIG_TIME::TU_PS, 1, "ps"},
    {BIG_TIME::TU_NS, 1000, "ns"},
    {BIG_TIME::TU_US, 1000000, "us"},
    {BIG_TIME::TU_MS, 1000000000, "ms"},
    {BIG_TIME::TU_S, 1000000000000, "s"},
    {BIG_TIME::TU_HZ, 1, "Hz"},
    {BIG_TIME::TU_KHZ, 1000, "KHz"},
    {BIG_TIME::TU_MHZ, 1000000, "MHz"},
    {BIG_TIME::TU_GHZ, 1000000000, "GHz"},
    {BIG_TIME::TU_BPS, 1, "bps"},
    {BIG_TIME::TU_KBPS, 1000, "Kbps"},
    {BIG_TIME::TU_MBPS, 1000000, "Mbps"},
    {BIG_TIME::TU_GBPS, 1000000000, "Gbps"},
};
} // namespace

// A bare integer leaves unit at 0. The object form needs both members, and its number is returned
// as written, still counted in the unit and not multiplied by the factor.
TIME_VALUE VALUE_READER::time_of(const JSON &value, const JSON_PATH &path) const
{
    TIME_VALUE time;
    if (!value.is_object())
    {
        // Raw numbers are let through so that int_of can tell one that is out of range from one
        // that is not whole.
        if (!value.is_number_integer() && !value.is_raw_number())
            fail_type(value, path, "an integer or an object");
        time.number = int_of<int64_t>(value, path);
        return time;
    }
    const JSON::object_t &object = value.object();
    check_members(object, path, {"number", "unit"});
    const JSON_PATH unit_path(path, "unit");
    // The unit is read before the number, because the number's range depends on the unit's factor.
    time.unit = int_of<int>(need(object, path, "unit"), unit_path);
    const TIME_UNIT *unit = nullptr;
    for (const TIME_UNIT &known : TIME_UNITS)
        if (known.code == time.unit)
            unit = &known;
    if (!unit)
        fail(unit_path, "a time unit of " + std::to_string(time.unit) + " is out of range " +
                            range_text(BIG_TIME::TU_PS, BIG_TIME::TU_GBPS));
    const JSON_PATH number_path(path, "number");
    time.number = int_of<int64_t>(need(object, path, "number"), number_path);
    // Dividing the limits avoids the overflow that multiplying the number could cause. With the
    // factor for seconds, 9223372 is accepted and 9223373 is refused.
    const int64_t highest = std::numeric_limits<int64_t>::max() / unit->factor;
    const int64_t lowest = std::numeric_limits<int64_t>::min() / unit->factor;
    if (time.number < lowest || time.number > highest)
        fail(number_path, std::to_string(time.number) + " " + unit->text + " is out of range (" +
                              std::to_string(lowest) + " to " + std::to_string(highest) + " " +
                              unit->text + ")");
    return time;
}

// Each integer has exactly one accepted spelling, so "5" and "05" cannot both name item 5. An
// empty key, "+5", "05" and "-0" are all refused.
int VALUE_READER::key_number(std::string_view key, const JSON_PATH &path) const
{
    const bool negative = !key.empty() && key[0] == '-';
    const std::string_view digits = negative ? key.substr(1) : key;
    bool canonical = !digits.empty() && (digits == "0" || digits[0] != '0');
    for (char c : digits)
        canonical = canonical && c >= '0' && c <= '9';
    if (canonical && negative && digits == "0")
        canonical = false;
    if (!canonical)
        fail(path, "key " + quote_text(key) + " is not a decimal integer");
    // More than 11 digits is out of range whatever they are.
    const long long number =
        digits.size() > 11 ? std::numeric_limits<long long>::max() : std::stoll(std::string(key));
    // At most 11 digits reach stoll, which fit a long long, so 2147483648 is read exactly and
    // refused here instead of wrapping in the cast.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(path, "key " + printable(key) + " is out of range (" +
                       std::to_string(std::numeric_limits<int>::min()) + " to " +
                       std::to_string(std::numeric_limits<int>::max()) + ")");
    return static_cast<int>(number);
}

// The members parse_record reads; a name missing here would be refused as unknown before its items
// could be read.
static const char *const s_record_members[] = {"bools", "ints", "strings", "tables", "vectors"};

// Without this check a misspelt optional member would look the same as an absent one and be
// ignored. Absent members are not reported here; need does that for required ones.
void VALUE_READER::check_members(const JSON::object_t &object, const JSON_PATH &path,
                                  std::initializer_list<const char *> names, bool record) const
{
    for (const auto &member : object)
    {
        bool known = false;
        for (const char *name : names)
            known = known || member.first == name;
        if (record)
            for (const char *name : s_record_members)
                known = known || member.first == name;
        if (!known)
            fail(JSON_PATH(path, member.first), "unknown member");
    }
}

// The match is exact, so "VCC" is refused.
CDB_ATOM_ITERM::TIE_ENUM VALUE_READER::tie_of(const JSON &value, const JSON_PATH &path) const
{
    const std::string_view text = text_of(value, path);
    if (text == "vcc")
        return CDB_ATOM_ITERM::TIE_VCC;
    if (text == "gnd")
        return CDB_ATOM_ITERM::TIE_GND;
    fail(path, "expected \"vcc\" or \"gnd\", found " + quote_text(text));
}

// The names are combined bit by bit, so their order and repeats make no difference, and an empty
// array gives 0.
int VALUE_READER::die_type_mask(const JSON &value, const JSON_PATH &path) const
{
    const JSON::array_t names = array_of(value, path);
    int mask = 0;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const JSON_PATH name_path(path, i);
        const std::string_view name = text_of(names[i], name_path);
        if (name == "gid")
            mask |= DEV_DIE_INFO_TYPE_GID_DATABASE;
        else if (name == "route")
            mask |= DEV_DIE_INFO_TYPE_ROUTE;
        else if (name == "place")
            mask |= DEV_DIE_INFO_TYPE_PLACE;
        else
            fail(name_path, "expected \"gid\", \"route\" or \"place\", found " + quote_text(name));
    }
    return mask;
}

// Nothing is written to a device record here, so a bad item fails before apply can change one. The
// strings are views into the tape, which must therefore outlive the result until apply has copied
// them.
RECORD_ITEMS VALUE_READER::parse_record(const JSON::object_t &object, const JSON_PATH &path) const
{
    RECORD_ITEMS record;
    // Walks one member of the record and hands read the item's number, value and path. An absent
    // member leaves its list empty.
    auto each_item = [&](const char *member, auto &&read)
    {
        const JSON_REF items = find(object, member);
        if (!items)
            return;
        const JSON_PATH items_path(path, member);
        for (const auto &item : object_of(*items, items_path))
        {
            const JSON_PATH item_path(items_path, item.first);
            read(key_number(item.first, item_path), item.second, item_path);
        }
    };
    each_item("bools", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.bools.emplace_back(key, bool_of(item, item_path)); });
    each_item("ints", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.ints.emplace_back(key, int_of<int>(item, item_path)); });
    each_item("strings", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.strings.emplace_back(key, text_of(item, item_path)); });
    each_item("tables",
              [&](int key, const JSON &item, const JSON_PATH &item_path)
              {
                  // Rows are read one by one and may differ in length.
                  const JSON::array_t rows = array_of(item, item_path);
                  std::vector<std::vector<int>> table;
                  table.reserve(rows.size());
                  for (size_t row = 0; row < rows.size(); ++row)
                      table.push_back(int_list_of<int>(rows[row], JSON_PATH(item_path, row)));
                  record.tables.emplace_back(key, std::move(table));
              });
    each_item("vectors", [&](int key, const JSON &item, const JSON_PATH &item_path)
              { record.vectors.emplace_back(key, int_list_of<int>(item, item_path)); });
    return record;
}
} // namespace design_loader

// The file name is escaped only in the what() text; m_file keeps it as given, and path and message
// are also stored apart for callers that need them singly.
DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, const std::string &path,
                                     const std::string &message)
    : std::runtime_error(design_loader::shown_file_name(file) + ": " + path + ": " + message), m_file(file),
      m_path(path), m_message(message)
{
}

// For an error known by its position in the text, so a line and a column take the place of the
// path.
DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, int line, int column,
                                     const std::string &message)
    : std::runtime_error(design_loader::shown_file_name(file) + ": line " + std::to_string(line) +
                         ", column " + std::to_string(column) + ": " + message),
      m_file(file), m_message(message), m_line(line), m_column(column)
{
}

// For an error that concerns the file as a whole and has neither path nor position.
DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, const std::string &message)
    : std::runtime_error(design_loader::shown_file_name(file) + ": " + message), m_file(file), m_message(message)
{
}
