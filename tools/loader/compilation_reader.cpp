// Reads the `compilation` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <set>

namespace design_loader
{

// Reads the whole `compilation` object into locals first and only then, from the first builder
// call on, applies it, so a value that fails to read leaves the builder untouched. Absent flags
// take defaults that are passed on like given ones. When the caller says the design has a device
// object, both family members are refused, because the device supplies them. Some steps depend on
// earlier ones: cap_options needs cap_instance already read, and the internal family falls back on
// the base family.
void DESIGN_READER::read_compilation(const JSON &value, const JSON_PATH &path, bool device_object)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"preplace_only", "fit_result_reused", "pin_file_disabled", "action_point",
                   "cap_instance", "chip_entry", "report", "hsadder", "hsadder_default",
                   "base_family", "internal_family", "cap_options"});
    auto family = [&](const char *name)
    {
        // An empty result means the member is absent, which keeps it apart from a family numbered
        // 0.
        std::optional<int> number;
        if (const JSON_REF member = find(object, name))
        {
            const JSON_PATH family_path(path, name);
            if (device_object)
                fail(family_path, "the device gives the families of a design that has one");
            number = int_of<int>(*member, family_path);
        }
        return number;
    };
    const std::optional<int> base_family = family("base_family");
    const std::optional<int> internal_family = family("internal_family");
    // The names are views into the JSON value, which outlives this list; they are copied into
    // strings when handed to the builder.
    std::vector<std::pair<std::string_view, int>> hsadder;
    if (const JSON_REF settings = find(object, "hsadder"))
    {
        const JSON_PATH settings_path(path, "hsadder");
        for (const auto &setting : object_of(*settings, settings_path))
            hsadder.emplace_back(
                setting.first,
                int_of<int>(setting.second, JSON_PATH(settings_path, setting.first)));
    }
    auto flag = [&](const char *name, bool default_value)
    {
        const JSON_REF member = find(object, name);
        return member ? bool_of(*member, JSON_PATH(path, name)) : default_value;
    };
    const bool preplace_only = flag("preplace_only", false);
    const bool fit_result_reused = flag("fit_result_reused", false);
    const bool pin_file_disabled = flag("pin_file_disabled", false);
    // This flag and the next three default to true: the part exists unless the design turns it
    // off, and the builder is called below only for a false one.
    const bool action_point = flag("action_point", true);
    const bool cap_instance = flag("cap_instance", true);
    const bool chip_entry = flag("chip_entry", true);
    const bool report = flag("report", true);
    int hsadder_default = 0;
    if (const JSON_REF member = find(object, "hsadder_default"))
        hsadder_default = int_of<int>(*member, JSON_PATH(path, "hsadder_default"));
    // Enumerated options of the compile-action instance.
    std::vector<std::pair<int, int>> cap_options;
    if (const JSON_REF member = find(object, "cap_options"))
    {
        const JSON_PATH options_path(path, "cap_options");
        // Even an empty list is refused when the instance is turned off, since the test comes
        // before the entries are looked at.
        if (!cap_instance)
            fail(options_path, "options need the compile-action instance (cap_instance)");
        const JSON::array_t &entries = array_of(*member, options_path);
        // Shared by all entries, so a variable may occur once in the list; a second entry for
        // variable 5 fails at its own position.
        std::set<int> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(options_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"variable", "value"});
            const int variable = unique_int(entry, entry_path, "variable", seen,
                                            "duplicate option variable");
            cap_options.emplace_back(
                variable,
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value")));
        }
    }

    m_builder.preplace_only(preplace_only)
        .fit_result_reused(fit_result_reused)
        .pin_file_disabled(pin_file_disabled)
        .hsadder_default(hsadder_default);
    if (!action_point)
        m_builder.no_action_point();
    if (!cap_instance)
        m_builder.no_cap_instance();
    if (!chip_entry)
        m_builder.no_chip_entry();
    if (!report)
        m_builder.no_report();
    for (const auto &setting : hsadder)
        m_builder.hsadder(std::string(setting.first), setting.second);
    for (const auto &option : cap_options)
        m_builder.cap_enum_option(option.first, option.second);
    if (base_family)
        m_builder.base_family(*base_family);
    // A base family given alone serves as both: base_family 7 makes the internal family 7 too. An
    // internal family given alone leaves the base family unset here.
    if (internal_family)
        m_builder.internal_family(*internal_family);
    else if (base_family)
        m_builder.internal_family(*base_family);
}
} // namespace design_loader
