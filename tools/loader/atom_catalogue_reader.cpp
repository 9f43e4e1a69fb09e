// Reads `atom_catalogue` of docs/design-format.md: the debug names of atom
// types (DBS_TRANSLATOR), the atom definitions with their parameters
// (CDB_ATOM_DEFINITIONS) and the enumeration attributes of parameter names.
#include "tools/loader/design_reader.h"

#include <set>

namespace design_loader
{

// Walks three optional parts of the catalogue object and passes each item to the builder as soon
// as it is parsed. Type names are keyed by number and enumeration attributes by name, while
// definitions map a type name to an ordered array of parameters. Errors carry the path of the
// member or array element at fault. Items before a faulty one have already reached the builder
// when the load fails.
void DESIGN_READER::read_atom_catalogue(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"type_names", "definitions", "enum_attributes"});
    if (const JSON_REF names = find(object, "type_names"))
    {
        const JSON_PATH names_path(path, "type_names");
        for (const auto &entry : object_of(*names, names_path))
        {
            const JSON_PATH entry_path(names_path, entry.first);
            // JSON member names are strings, so the atom type number has to be parsed from the
            // key: "12" gives type 12.
            const int type = key_number(entry.first, entry_path);
            m_builder.atom_type_name(type, std::string(text_of(entry.second, entry_path)));
        }
    }
    if (const JSON_REF definitions = find(object, "definitions"))
    {
        const JSON_PATH definitions_path(path, "definitions");
        for (const auto &definition : object_of(*definitions, definitions_path))
        {
            const JSON_PATH definition_path(definitions_path, definition.first);
            const std::string type_name(definition.first);
            const JSON::array_t &params = array_of(definition.second, definition_path);
            // Made before the parameters are looked at, so a type with an empty array still gets a
            // definition.
            m_builder.atom_definition(type_name);
            // Starts empty for each definition: two atom types may share a parameter name, but one
            // type may not list it twice.
            std::set<std::string> seen;
            for (size_t i = 0; i < params.size(); ++i)
            {
                const JSON_PATH param_path(definition_path, i);
                const JSON::object_t &param = object_of(params[i], param_path);
                check_members(param, param_path, {"name", "type", "valid"});
                const JSON_PATH name_path(param_path, "name");
                const std::string name(text_of(need(param, param_path, "name"), name_path));
                if (name.empty())
                    fail(name_path, "a parameter needs a name");
                if (!seen.insert(name).second)
                    fail(name_path, "duplicate parameter " + quote_text(name));
                const int type =
                    int_of<int>(need(param, param_path, "type"), JSON_PATH(param_path, "type"));
                // A parameter counts as valid unless the entry says otherwise.
                bool valid = true;
                if (const JSON_REF member = find(param, "valid"))
                    valid = bool_of(*member, JSON_PATH(param_path, "valid"));
                m_builder.atom_definition_param(type_name, name, type, valid);
            }
        }
    }
    if (const JSON_REF enums = find(object, "enum_attributes"))
    {
        const JSON_PATH enums_path(path, "enum_attributes");
        for (const auto &entry : object_of(*enums, enums_path))
        {
            const JSON_PATH entry_path(enums_path, entry.first);
            m_builder.cga_enum_name(std::string(entry.first), int_of<int>(entry.second, entry_path));
        }
    }
}
} // namespace design_loader
