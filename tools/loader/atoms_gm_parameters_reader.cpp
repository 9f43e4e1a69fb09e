// Reads `atoms[].parameters` of docs/design-format.md: the values of an
// atom's parameters, named by parameter name and read by the symbol of that
// name (CGA_INTERFACE::get_*_data_by_symbol).
#include "tools/loader/design_reader.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "host/cga.h"

namespace design_loader
{

// Fills m_atom.parameters from one atom's parameter object. The outer member name picks the kind
// and decides how the inner value is read; the inner name becomes the parameter's name. Nothing
// reaches the builder here: build_parameters walks the collected list and does that.
void DESIGN_READER::parse_parameters(const JSON &value, const JSON_PATH &path)
{
    static const std::pair<const char *, HOST_ATTR_KIND_ENUM> s_kinds[] = {
        {"bool", HOST_ATTR_BOOL}, {"enum", HOST_ATTR_ENUM}, {"int", HOST_ATTR_INT},
        {"uint", HOST_ATTR_UINT}, {"time", HOST_ATTR_TIME}, {"bit_vector", HOST_ATTR_BIT_VECTOR},
    };
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"bool", "enum", "int", "uint", "time", "bit_vector"});
    // The kind each name was given in.
    std::map<std::string_view, const char *> kinds;
    // Member by member, so that a name given twice fails at its second kind.
    for (const auto &member : object)
    {
        // The result is dereferenced below without an end test, so this relies on check_members
        // having refused other names. A kind added to one of the two lists has to be added to the
        // other.
        const auto *kind = std::find_if(std::begin(s_kinds), std::end(s_kinds),
                                        [&](const auto &known) { return member.first == known.first; });
        const JSON_PATH map_path(path, member.first);
        for (const auto &entry : object_of(member.second, map_path))
        {
            const JSON_PATH entry_path(map_path, entry.first);
            if (entry.first.empty())
                fail(entry_path, "a parameter needs a name");
            // One map spans all the kinds, so a name has to be unique across them and not just
            // within its own. When the name is already there, emplace keeps the old entry: WIDTH
            // met under int and then under uint fails at the uint entry, and known.first->second
            // still says int.
            const auto known = kinds.emplace(entry.first, kind->first);
            if (!known.second)
                fail(entry_path, "parameter " + quote_text(entry.first) +
                                     " is also given as a parameter of kind " +
                                     known.first->second);
            PARAMETER_ITEMS parameter;
            parameter.kind = kind->second;
            parameter.name = entry.first;
            switch (kind->second)
            {
            case HOST_ATTR_BOOL:
                parameter.value.number = bool_of(entry.second, entry_path) ? 1 : 0;
                break;
            case HOST_ATTR_ENUM:
            case HOST_ATTR_INT:
                // An enum is given by its number, not by a value name, and has to fit an int just
                // as an int parameter does.
                parameter.value.number = int_of<int>(entry.second, entry_path);
                break;
            case HOST_ATTR_UINT:
                parameter.value.number = int_of<uint32_t>(entry.second, entry_path);
                break;
            case HOST_ATTR_TIME:
            {
                // Number and unit are stored apart, because build_parameters picks the way to make
                // the BIG_TIME by whether the unit is zero.
                const TIME_VALUE time = time_of(entry.second, entry_path);
                parameter.value.number = time.number;
                parameter.time_unit = time.unit;
                break;
            }
            case HOST_ATTR_BIT_VECTOR:
            {
                const std::string_view bits = text_of(entry.second, entry_path);
                // The position is counted from zero, so "10x1" is refused at character 2. An empty
                // string has no bad character and passes.
                const size_t bad = bits.find_first_not_of("01");
                if (bad != std::string_view::npos)
                    fail(entry_path, "a bit vector holds only '0' and '1' (character " +
                                         std::to_string(bad) + " is not)");
                parameter.value = cga_bit_vector_value(std::string(bits));
                break;
            }
            default:
                break;
            }
            m_atom.parameters.push_back(std::move(parameter));
        }
    }
}

void DESIGN_READER::build_parameters()
{
    for (PARAMETER_ITEMS &parameter : m_atom.parameters)
    {
        const std::string name(parameter.name);
        // The kind decides which member of the value is read: text for bit vectors, number for the
        // rest. A time with a nonzero unit is made from number and unit; with unit 0 the number
        // goes through from_storage with TU_PS. Bool, enum, int and uint share the last call,
        // where the kind argument tells them apart.
        if (parameter.kind == HOST_ATTR_BIT_VECTOR)
            m_builder.parameter_bits(m_atom.id, name, parameter.value.text);
        else if (parameter.kind == HOST_ATTR_TIME)
            m_builder.parameter_time(
                m_atom.id, name,
                parameter.time_unit != 0
                    ? BIG_TIME(parameter.value.number, parameter.time_unit)
                    : BIG_TIME::from_storage(parameter.value.number, BIG_TIME::TU_PS));
        else
            m_builder.parameter(m_atom.id, parameter.kind, name, parameter.value.number);
    }
}
} // namespace design_loader
