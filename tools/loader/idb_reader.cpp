// Reads the `idb` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <set>
#include <tuple>

namespace design_loader
{

// Collects the global and the per-atom data in two local lists, checking as it goes, and calls the
// builder only after both have passed, so a bad entry leaves the builder without any data from
// this section. Atoms must be in the netlist before it runs.
void DESIGN_READER::read_idb(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"global", "atoms"});
    // Each item is ((group, number), value), in the order of the text.
    std::vector<std::pair<std::pair<int, int>, int>> global;
    if (const JSON_REF member = find(object, "global"))
    {
        const JSON_PATH list_path(path, "global");
        const JSON::array_t &entries = array_of(*member, list_path);
        std::set<std::pair<int, int>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"group", "number", "value"});
            const int group =
                int_of<int>(need(entry, entry_path, "group"), JSON_PATH(entry_path, "group"));
            const int number =
                int_of<int>(need(entry, entry_path, "number"), JSON_PATH(entry_path, "number"));
            const int data =
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
            // The value is not in the key, so (1, 2) given a second time fails even when it
            // repeats the same value.
            if (!seen.insert({group, number}).second)
                fail(entry_path, "duplicate global data (" + std::to_string(group) + ", " +
                                     std::to_string(number) + ")");
            global.push_back({{group, number}, data});
        }
    }
    std::vector<std::pair<std::tuple<uint32_t, int, int>, int>> atoms;
    if (const JSON_REF member = find(object, "atoms"))
    {
        const JSON_PATH list_path(path, "atoms");
        const JSON::array_t &entries = array_of(*member, list_path);
        // The atom is part of this key: atoms 5 and 6 may both have data for group 1, number 2,
        // but atom 5 may have it only once.
        std::set<std::tuple<uint32_t, int, int>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(list_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"atom", "group", "number", "value"});
            const JSON_PATH atom_path(entry_path, "atom");
            const uint32_t atom = int_of<uint32_t>(need(entry, entry_path, "atom"), atom_path);
            // Checked here so that the error can point at the `atom` member of the entry.
            if (!m_builder.netlist().find_atom(atom))
                fail(atom_path, "no atom with id " + std::to_string(atom));
            const int group =
                int_of<int>(need(entry, entry_path, "group"), JSON_PATH(entry_path, "group"));
            const int number =
                int_of<int>(need(entry, entry_path, "number"), JSON_PATH(entry_path, "number"));
            const int data =
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
            if (!seen.insert(std::make_tuple(atom, group, number)).second)
                fail(entry_path, "duplicate atom data (atom " + std::to_string(atom) + ", " +
                                     std::to_string(group) + ", " + std::to_string(number) + ")");
            atoms.push_back({std::make_tuple(atom, group, number), data});
        }
    }
    // Called even when both lists are empty, so "idb": {} still tells the builder that the data is
    // available, unlike leaving the section out. It comes ahead of the data calls.
    m_builder.idb_available();
    for (const auto &entry : global)
        m_builder.idb_global(entry.first.first, entry.first.second, entry.second);
    // The tuple unpacks as atom, group and number, the order it was packed in above.
    for (const auto &entry : atoms)
        m_builder.idb_atom(std::get<0>(entry.first), std::get<1>(entry.first),
                           std::get<2>(entry.first), entry.second);
}
} // namespace design_loader
