// Reads the `wildcard_conflicts[]` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <map>
#include <set>

namespace design_loader
{

void DESIGN_READER::read_wildcard_conflicts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    // The kind and node pairs met so far; a node may come back under another kind, but not twice
    // under the same one.
    std::set<std::pair<int, std::string>> seen;
    // Maps a kind and an applied wildcard to the value first given for them, so that later entries
    // can be compared with it.
    std::map<std::pair<int, std::string>, std::string> applied_values;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"kind", "node", "wildcards", "value"});
        const int kind =
            int_of<int>(need(entry, entry_path, "kind"), JSON_PATH(entry_path, "kind"));
        const std::string node(
            text_of(need(entry, entry_path, "node"), JSON_PATH(entry_path, "node")));
        if (!seen.insert({kind, node}).second)
            fail(entry_path, "duplicate wildcard conflict (kind " + std::to_string(kind) +
                                 ", node " + quote_text(node) + ")");
        // The table shows the applied wildcard (the first) and the value of its
        // assignment of the kind, so a conflict needs both; one wildcard has one
        // value per kind.
        const JSON_PATH wildcards_path(entry_path, "wildcards");
        const std::vector<std::string> wildcards =
            text_list_of(need(entry, entry_path, "wildcards"), wildcards_path);
        // front() below needs an element, so this check has to stay ahead of it.
        if (wildcards.empty())
            fail(wildcards_path, "expected at least one wildcard, the applied one first");
        const JSON_PATH value_path(entry_path, "value");
        const std::string applied_value(text_of(need(entry, entry_path, "value"), value_path));
        // emplace leaves an existing value alone and returns its entry, so known holds the
        // earliest value. If kind 3 and wildcard a* first come with ON, a second ON passes and OFF
        // fails.
        const auto known =
            applied_values.emplace(std::make_pair(kind, wildcards.front()), applied_value).first;
        if (known->second != applied_value)
            fail(value_path, "wildcard " + quote_text(wildcards.front()) + " has the value " +
                                 quote_text(known->second) + " for kind " +
                                 std::to_string(kind) + " in an earlier conflict");
        m_builder.wildcard_conflict(kind, node, wildcards);
        // Conflicts on different nodes can share the applied wildcard and kind, so this call may
        // repeat, but only with the same value.
        m_builder.wildcard_value(kind, wildcards.front(), applied_value);
    }
}
} // namespace design_loader
