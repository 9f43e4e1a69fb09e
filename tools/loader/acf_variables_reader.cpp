// Reads the `acf_variables[]` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <set>
#include "host/acf.h"

namespace design_loader
{

// Turns an array of assignment-variable entries into two records in the builder: an enumeration
// text for the variable's user-interface name, and its list of families in the model's catalogue.
// An entry is parsed and checked in full before either record is made, and the first bad entry
// ends the load. The set of variable numbers lives for one call, so duplicates are caught across
// the whole array.
void DESIGN_READER::read_acf_variables(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    std::set<int> seen;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"variable", "ui_name", "families"});
        const int variable = unique_int(entry, entry_path, "variable", seen,
                                        "duplicate assignment variable");
        std::optional<std::string_view> ui_name;
        if (const JSON_REF member = find(entry, "ui_name"))
        {
            const JSON_PATH name_path(entry_path, "ui_name");
            ui_name = text_of(*member, name_path);
            // The same text may come from one place only. This sees just the keys recorded so far,
            // so enumeration texts must be read before this section for the clash to be found.
            if (m_enum_text_keys.count({ACF_VARIABLE_UI_NAME_DOMAIN, variable}))
                fail(name_path, "also given as the enumeration text (\"" +
                                    std::string(ACF_VARIABLE_UI_NAME_DOMAIN) + "\", " +
                                    std::to_string(variable) + ")");
        }
        std::vector<int> families;
        if (const JSON_REF member = find(entry, "families"))
            families = int_list_of<int>(*member, JSON_PATH(entry_path, "families"));
        if (ui_name)
            m_builder.enum_text(ACF_VARIABLE_UI_NAME_DOMAIN, variable, std::string(*ui_name));
        // A variable named without families still enters the catalogue.
        m_builder.model().acf_variable_families[variable].insert(families.begin(),
                                                                 families.end());
    }
}
} // namespace design_loader
