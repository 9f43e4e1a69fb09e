// Reads the `pll_bandwidth_ranges[]` section of docs/design-format.md: the
// lock-bandwidth ranges pll_get_freq_range_for_bandwidth_type gives.
#include "tools/loader/design_reader.h"

#include <set>
#include <tuple>

namespace design_loader
{

// Checks each entry and passes it to the builder as a range keyed by bandwidth type, PLL kind, M
// divider and mode. All seven members are required. The range and its unit are not part of the
// key, so a second entry with the same four numbers fails even if its bounds differ.
void DESIGN_READER::read_pll_bandwidth_ranges(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &entries = array_of(value, path);
    std::set<std::tuple<int, int, int, int>> seen;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path,
                      {"bandwidth_type", "pll_kind", "m_divider", "mode", "low", "high", "unit"});
        // Serves the members of type int; the bounds are read apart because they are 64-bit
        // unsigned.
        auto number = [&](const char *name)
        { return int_of<int>(need(entry, entry_path, name), JSON_PATH(entry_path, name)); };
        const int bandwidth_type = number("bandwidth_type");
        const int pll_kind = number("pll_kind");
        const int m_divider = number("m_divider");
        const int mode = number("mode");
        PLL_FREQ_RANGE range;
        range.low = int_of<uint64_t>(need(entry, entry_path, "low"), JSON_PATH(entry_path, "low"));
        const JSON_PATH high_path(entry_path, "high");
        range.high = int_of<uint64_t>(need(entry, entry_path, "high"), high_path);
        range.unit = number("unit");
        // Equal bounds pass, giving a range of a single value: low 5 and high 5 is accepted, low 6
        // and high 5 is reported at "high".
        if (range.low > range.high)
            fail(high_path, "the high bound " + std::to_string(range.high) +
                                " lies below the low bound " + std::to_string(range.low));
        // Tested after the bounds, so an entry with both faults is reported for its bounds.
        if (!seen.emplace(bandwidth_type, pll_kind, m_divider, mode).second)
            fail(entry_path, "duplicate bandwidth range (bandwidth type " +
                                 std::to_string(bandwidth_type) + ", PLL kind " +
                                 std::to_string(pll_kind) + ", M divider " +
                                 std::to_string(m_divider) + ", mode " + std::to_string(mode) +
                                 ")");
        m_builder.pll_bandwidth_range(bandwidth_type, pll_kind, m_divider, mode, range);
    }
}
} // namespace design_loader
