// Reads the `pll_loop_settings[]` section of docs/design-format.md: the bit
// settings the device uses for charge pump and loop filter values
// (CUT_PLL_UTIL::get_bit_setting_for_charge_pump_or_loop_filter_value).
#include "tools/loader/design_reader.h"

#include <set>
#include <tuple>

namespace design_loader
{

// Maps a table, a PLL type and a value to one bit setting and hands each such entry to the
// builder. All four members are required. The setting is left out of the key, so two entries that
// agree on the other three fail even when their settings are equal.
void DESIGN_READER::read_pll_loop_settings(const JSON &value, const JSON_PATH &path)
{
    // Setting tables 5 (charge pump), 6 (loop filter R) and 7 (loop filter C).
    constexpr int FIRST_TABLE = 5;
    constexpr int LAST_TABLE = 7;
    const JSON::array_t &entries = array_of(value, path);
    std::set<std::tuple<int, int, int64_t>> seen;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &entry = object_of(entries[i], entry_path);
        check_members(entry, entry_path, {"table", "pll_type", "value", "setting"});
        const JSON_PATH table_path(entry_path, "table");
        const int table = int_of<int>(need(entry, entry_path, "table"), table_path);
        // Both limits are included: 5 and 7 pass, 4 and 8 fail.
        if (table < FIRST_TABLE || table > LAST_TABLE)
            fail(table_path, "a setting table of " + std::to_string(table) +
                                 " is out of range " + range_text(FIRST_TABLE, LAST_TABLE));
        const int pll_type =
            int_of<int>(need(entry, entry_path, "pll_type"), JSON_PATH(entry_path, "pll_type"));
        const int64_t number =
            int_of<int64_t>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
        const int setting =
            int_of<int>(need(entry, entry_path, "setting"), JSON_PATH(entry_path, "setting"));
        // The table is part of the key, so the same value for the same PLL type may stand in table
        // 5 and again in table 6.
        if (!seen.emplace(table, pll_type, number).second)
            fail(entry_path, "duplicate loop setting (table " + std::to_string(table) +
                                 ", PLL type " + std::to_string(pll_type) + ", value " +
                                 std::to_string(number) + ")");
        m_builder.pll_loop_setting(table, pll_type, number, setting);
    }
}
} // namespace design_loader
