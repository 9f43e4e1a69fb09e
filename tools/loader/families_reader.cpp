// Reads the `families[]` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <set>

namespace design_loader
{

// Reads each family entry in full, with defaults for what is left out, before the builder hears of
// it, so a bad member never leaves that family half described.
void DESIGN_READER::read_families(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &families = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < families.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(families[i], entry_path);
        check_members(object, entry_path,
                      {"family", "name", "new_ddb_support", "traits", "bn_library_family"});
        // The set spans the whole array, so a family number may appear in one entry only.
        const int number = unique_int(object, entry_path, "family", seen, "duplicate family");
        std::string name;
        if (const JSON_REF member = find(object, "name"))
            name = text_of(*member, JSON_PATH(entry_path, "name"));
        bool new_ddb_support = false;
        if (const JSON_REF member = find(object, "new_ddb_support"))
            new_ddb_support = bool_of(*member, JSON_PATH(entry_path, "new_ddb_support"));
        std::vector<int> traits;
        if (const JSON_REF member = find(object, "traits"))
            traits = int_list_of<int>(*member, JSON_PATH(entry_path, "traits"));
        // Kept optional so that an absent member differs from a given 0: 0 is passed on, absence
        // makes no call.
        std::optional<int> library;
        if (const JSON_REF member = find(object, "bn_library_family"))
            library = int_of<int>(*member, JSON_PATH(entry_path, "bn_library_family"));

        // The family goes first, as the calls after it refer to it by number.
        m_builder.family(number, name, new_ddb_support);
        for (int trait : traits)
            m_builder.family_trait(number, trait);
        if (library)
            m_builder.bn_library_family(number, *library);
    }
}
} // namespace design_loader
