// Reads the `utility_counts` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

namespace design_loader
{

void DESIGN_READER::read_utility_counts(const JSON &value, const JSON_PATH &path)
{
    for (const auto &entry : object_of(value, path))
        m_builder.utility_count(std::string(entry.first),
                                int_of<int64_t>(entry.second, JSON_PATH(path, entry.first)));
}
} // namespace design_loader
