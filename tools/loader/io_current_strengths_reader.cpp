// Reads the `io_current_strengths[]` section of docs/design-format.md: the
// current strength the I/O utility of a family gives a pad for an I/O
// standard and the strength asked for (CUT_ATOM_IO::get_current_strength_for).
#include "tools/loader/design_reader.h"

#include <set>
#include <tuple>

namespace design_loader
{

// Checks the entries one by one and passes each to the builder straight away, as a table that
// leads from family, I/O standard and asked strength to the given strength.
void DESIGN_READER::read_io_current_strengths(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    // `given` is left out of the key, because one question may have only one answer.
    std::set<std::tuple<int, int, int>> seen;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"family", "io_standard", "asked", "given"});
        const int family =
            int_of<int>(need(entry, entry_path, "family"), JSON_PATH(entry_path, "family"));
        const int io_standard = int_of<int>(need(entry, entry_path, "io_standard"),
                                            JSON_PATH(entry_path, "io_standard"));
        const int asked =
            int_of<int>(need(entry, entry_path, "asked"), JSON_PATH(entry_path, "asked"));
        const int given =
            int_of<int>(need(entry, entry_path, "given"), JSON_PATH(entry_path, "given"));
        // With (family 1, standard 2, asked 8) giving 6, a later entry for the same three numbers
        // is refused whatever it gives, while asked 12 is accepted as a new question.
        if (!seen.emplace(family, io_standard, asked).second)
            fail(entry_path, "duplicate current strength (family " + std::to_string(family) +
                                 ", I/O standard " + std::to_string(io_standard) +
                                 ", asked " + std::to_string(asked) + ")");
        m_builder.io_current_strength_for(family, io_standard, asked, given);
    }
}
} // namespace design_loader
