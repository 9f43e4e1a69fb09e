// Reads the `log[]` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

namespace design_loader
{

// Turns each array entry into one builder call, in array order, so the log keeps the order of the
// document. "kind" must be present, while an entry without "fields" is logged with an empty list.
void DESIGN_READER::read_log(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"kind", "fields"});
        const LOGDB_ENTRY_KIND kind =
            int_of<uint32_t>(need(entry, entry_path, "kind"), JSON_PATH(entry_path, "kind"));
        std::vector<std::string> fields;
        if (const JSON_REF member = find(entry, "fields"))
            fields = text_list_of(*member, JSON_PATH(entry_path, "fields"));
        m_builder.log_entry(kind, std::move(fields));
    }
}
} // namespace design_loader
