// The value readers of the design loader (value_readers.h).
#include "tools/loader/value_readers.h"

#include <cstdio>

namespace design_loader
{

std::string range_text(int64_t lowest, int64_t highest)
{
    return "(" + std::to_string(lowest) + " to " + std::to_string(highest) + ")";
}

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

std::string quote_text(std::string_view text)
{
    return "\"" + printable(text) + "\"";
}

// One segment of a JSON pointer: "~" and "/" are escaped as "~0" and "~1".
std::string pointer_segment(std::string_view key)
{
    return printable(json_pointer_escape(key));
}

std::string raw_number_text(const JSON &value)
{
    return std::string(value.raw_number_text());
}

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
        const size_t colon = message.find(": ", column);
        if (colon != std::string::npos)
            return printable(message.substr(colon + 2), 200, true);
    }
    if (!message.empty() && message[0] == '[')
    {
        const size_t bracket = message.find("] ");
        if (bracket != std::string::npos)
            message = message.substr(bracket + 2);
    }
    return printable(message, 200, true);
}

int VALUE_READER::unique_int(const JSON::object_t &object, const JSON_PATH &path,
                              const char *name, std::set<int> &seen, const char *what) const
{
    const JSON_PATH number_path(path, name);
    const int number = int_of<int>(need(object, path, name), number_path);
    if (!seen.insert(number).second)
        fail(number_path, std::string(what) + " " + std::to_string(number));
    return number;
}

std::optional<int> VALUE_READER::int_item(const RECORD_ITEMS &items, int item)
{
    std::optional<int> value;
    for (const auto &entry : items.ints)
        if (entry.first == item)
            value = entry.second;
    return value;
}

void VALUE_READER::check_int_item(const RECORD_ITEMS &items, const JSON_PATH &record_path,
                                   int item, int64_t lowest, int64_t highest,
                                   const char *what) const
{
    const std::optional<int> value = int_item(items, item);
    if (value && (*value < lowest || *value > highest))
    {
        const JSON_PATH ints_path(record_path, "ints");
        fail(JSON_PATH(ints_path, std::to_string(item)),
             std::string(what) + " " + std::to_string(*value) + " is out of range " +
                 range_text(lowest, highest));
    }
}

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
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        fail(path, "key " + printable(key) + " is out of range (" +
                       std::to_string(std::numeric_limits<int>::min()) + " to " +
                       std::to_string(std::numeric_limits<int>::max()) + ")");
    return static_cast<int>(number);
}

static const char *const s_record_members[] = {"bools", "ints", "strings", "tables", "vectors"};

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

CDB_ATOM_ITERM::TIE_ENUM VALUE_READER::tie_of(const JSON &value, const JSON_PATH &path) const
{
    const std::string_view text = text_of(value, path);
    if (text == "vcc")
        return CDB_ATOM_ITERM::TIE_VCC;
    if (text == "gnd")
        return CDB_ATOM_ITERM::TIE_GND;
    fail(path, "expected \"vcc\" or \"gnd\", found " + quote_text(text));
}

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

RECORD_ITEMS VALUE_READER::parse_record(const JSON::object_t &object, const JSON_PATH &path) const
{
    RECORD_ITEMS record;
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

DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, const std::string &path,
                                     const std::string &message)
    : std::runtime_error(design_loader::shown_file_name(file) + ": " + path + ": " + message), m_file(file),
      m_path(path), m_message(message)
{
}

DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, int line, int column,
                                     const std::string &message)
    : std::runtime_error(design_loader::shown_file_name(file) + ": line " + std::to_string(line) +
                         ", column " + std::to_string(column) + ": " + message),
      m_file(file), m_message(message), m_line(line), m_column(column)
{
}

DESIGN_LOAD_ERROR::DESIGN_LOAD_ERROR(const std::string &file, const std::string &message)
    : std::runtime_error(design_loader::shown_file_name(file) + ": " + message), m_file(file), m_message(message)
{
}
