// Reads the `config` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

namespace design_loader
{

void DESIGN_READER::read_config(const JSON &value, const JSON_PATH &path)
{
    for (const auto &entry : object_of(value, path))
        m_builder.cfg(std::string(entry.first),
                      std::string(text_of(entry.second, JSON_PATH(path, entry.first))));
}
} // namespace design_loader
