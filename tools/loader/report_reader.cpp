// Reads the `report` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

namespace design_loader
{

// Passes the folder names to the builder one by one in list order; a report without "folders" is
// accepted and adds none.
void DESIGN_READER::read_report(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"folders"});
    if (const JSON_REF member = find(object, "folders"))
        for (const std::string &name : text_list_of(*member, JSON_PATH(path, "folders")))
            m_builder.results_folder(name);
}
} // namespace design_loader
