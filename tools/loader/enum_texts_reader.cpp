// Reads the `enum_texts[]` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <set>

namespace design_loader
{

// Checks each entry and passes it to the builder at once, so entries ahead of a bad one have
// already been delivered when the load fails.
void DESIGN_READER::read_enum_texts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    // A member of the reader, not a local set as in other sections, so the keys outlast this call.
    std::set<std::pair<std::string, int>> &seen = m_enum_text_keys;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"domain", "value", "text"});
        const std::string domain(
            text_of(need(entry, entry_path, "domain"), JSON_PATH(entry_path, "domain")));
        const int number =
            int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
        const std::string text(
            text_of(need(entry, entry_path, "text"), JSON_PATH(entry_path, "text")));
        // The text is not part of the key: ("a", 1) given twice fails even with equal texts, while
        // ("a", 2) is a new entry.
        if (!seen.insert({domain, number}).second)
            fail(entry_path, "duplicate enumeration text (" + quote_text(domain) + ", " +
                                 std::to_string(number) + ")");
        m_builder.enum_text(domain, number, text);
    }
}
} // namespace design_loader
