// Reads `parts[].database_tables` of docs/design-format.md: the named texts
// the device database keeps for a part (CONSTRA::PROJECT_STORAGE).
#include "tools/loader/design_reader.h"

#include <set>

namespace design_loader
{

// Hands each named text of one part to the builder under that part's number. read_parts calls it
// once the builder has the part. The set of seen names lives for one call, so a name may occur
// once per part but again under another part. An empty array adds nothing.
void DESIGN_READER::read_part_database_tables(int part, const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &tables = array_of(value, path);
    std::set<std::string> seen_names;
    for (size_t i = 0; i < tables.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(tables[i], entry_path);
        check_members(object, entry_path, {"name", "category", "text"});
        const JSON_PATH name_path(entry_path, "name");
        const std::string name(text_of(need(object, entry_path, "name"), name_path));
        // insert reports false in second when the name was there already, so the second of two
        // equal names fails, whatever their categories or texts.
        if (!seen_names.insert(name).second)
            fail(name_path, "duplicate database table " + quote_text(name));
        const std::string category(
            text_of(need(object, entry_path, "category"), JSON_PATH(entry_path, "category")));
        const std::string text(
            text_of(need(object, entry_path, "text"), JSON_PATH(entry_path, "text")));
        m_builder.device_database_table(part, name, category, text);
    }
}
} // namespace design_loader
