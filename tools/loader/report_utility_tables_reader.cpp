// Reads the `report_utility_tables` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include "host/ztk_report_utility.h"

namespace design_loader
{

// Walks an object whose member names say which report call a table belongs to, and gives the
// builder the table's name and rows under that call. A member name that is not in the list of
// calls ends the read.
void DESIGN_READER::read_report_utility_tables(const JSON &value, const JSON_PATH &path)
{
    // A table for a further call is rejected until its constant is added here.
    static const char *const s_calls[] = {
        HOST_TABLE_PARTITION_SUMMARY,     HOST_TABLE_PARTITION_SUMMARY_FRACTIONAL,
        HOST_TABLE_HALVICK_REGION_SUMMARY, HOST_TABLE_HALVICK_REGION_SUMMARY_FRACTIONAL,
        HOST_TABLE_DSP_BLOCK_SUMMARY,     HOST_TABLE_DSP_BLOCK_DETAIL,
        HOST_TABLE_ENTITY_UTILIZATION,    HOST_TABLE_ENTITY_UTILIZATION_FRACTIONAL,
    };
    for (const auto &entry : object_of(value, path))
    {
        const JSON_PATH entry_path(path, entry.first);
        bool known = false;
        // Compares the text, not the pointers, and has to match in full.
        for (const char *call : s_calls)
            known = known || entry.first == call;
        if (!known)
            fail(entry_path, "unknown report utility table " + quote_text(entry.first));
        const JSON::object_t &table = object_of(entry.second, entry_path);
        check_members(table, entry_path, {"name", "rows"});
        const std::string name(
            text_of(need(table, entry_path, "name"), JSON_PATH(entry_path, "name")));
        std::vector<std::vector<std::string>> rows;
        // Without "rows" the table is still registered, with no rows. Each row is its own list of
        // texts, and their lengths are not compared here.
        if (const JSON_REF member = find(table, "rows"))
        {
            const JSON_PATH rows_path(entry_path, "rows");
            const JSON::array_t &list = array_of(*member, rows_path);
            for (size_t i = 0; i < list.size(); ++i)
                rows.push_back(text_list_of(list[i], JSON_PATH(rows_path, i)));
        }
        m_builder.report_utility_table(std::string(entry.first), name, rows);
    }
}
} // namespace design_loader
