// Reads the `services` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

namespace design_loader
{

// Passes the product-level settings of a design description to m_builder. Member names are checked
// first, so an unknown one fails before the builder is touched. The three switches then go to the
// builder in one chain even when none is given, while the version, the checkpoint and the voltages
// are passed on only when their member is present.
void DESIGN_READER::read_services(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"fastloom", "advanced_io_analysis", "log_database", "version", "checkpoint",
                   "voltage_millivolts"});
    // An absent switch keeps its value from here, so only log_database starts as true. The order
    // must match that of names.
    bool switches[3] = {false, false, true};
    const char *const names[3] = {"fastloom", "advanced_io_analysis", "log_database"};
    for (int k = 0; k < 3; ++k)
        if (const JSON_REF member = find(object, names[k]))
            switches[k] = bool_of(*member, JSON_PATH(path, names[k]));
    m_builder.fastloom(switches[0])
        .advanced_io_analysis(switches[1])
        .log_database_available(switches[2]);
    if (const JSON_REF member = find(object, "version"))
    {
        const JSON_PATH version_path(path, "version");
        const JSON::object_t &version = object_of(*member, version_path);
        check_members(version, version_path, {"product", "version", "build"});
        // An absent part stays an empty text, so an empty version object still reaches the
        // builder, with three empty texts.
        std::string texts[3];
        const char *const parts[3] = {"product", "version", "build"};
        for (int k = 0; k < 3; ++k)
            if (const JSON_REF text = find(version, parts[k]))
                texts[k] = text_of(*text, JSON_PATH(version_path, parts[k]));
        m_builder.product_version(texts[0], texts[1], texts[2]);
    }
    if (const JSON_REF member = find(object, "checkpoint"))
    {
        const JSON_PATH checkpoint_path(path, "checkpoint");
        const JSON::object_t &checkpoint = object_of(*member, checkpoint_path);
        check_members(checkpoint, checkpoint_path, {"status", "text"});
        // Status 0 and an empty text stand in for whichever of the two members is absent.
        int status = 0;
        std::string text;
        if (const JSON_REF item = find(checkpoint, "status"))
            status = int_of<int>(*item, JSON_PATH(checkpoint_path, "status"));
        if (const JSON_REF item = find(checkpoint, "text"))
            text = text_of(*item, JSON_PATH(checkpoint_path, "text"));
        m_builder.checkpoint(status, text);
    }
    if (const JSON_REF member = find(object, "voltage_millivolts"))
    {
        const JSON_PATH table_path(path, "voltage_millivolts");
        for (const auto &entry : object_of(*member, table_path))
        {
            // key_number accepts one spelling per integer: "7" is read as 7, while "07" or "+7"
            // fails at this path.
            const JSON_PATH entry_path(table_path, entry.first);
            m_builder.voltage_millivolts(key_number(entry.first, entry_path),
                                         int_of<int>(entry.second, entry_path));
        }
    }
}
} // namespace design_loader
