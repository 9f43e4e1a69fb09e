// Reads the `variable_user_names` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

namespace design_loader
{

void DESIGN_READER::read_variable_user_names(const JSON &value, const JSON_PATH &path)
{
    for (const auto &entry : object_of(value, path))
    {
        const JSON_PATH entry_path(path, entry.first);
        // JSON object keys are text, so the variable's number is read from the key; the key and
        // its text share one entry path.
        const int variable = key_number(entry.first, entry_path);
        m_builder.variable_user_name(variable, std::string(text_of(entry.second, entry_path)));
    }
}
} // namespace design_loader
