// Reads the `parts[]` section of docs/design-format.md.
#include "tools/loader/design_reader.h"

#include <set>

namespace design_loader
{

void DESIGN_READER::read_parts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &parts = array_of(value, path);
    std::set<int> seen_numbers;
    std::set<std::string> seen_names;
    std::vector<std::pair<int, std::string>> migration_target_refs;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(parts[i], entry_path);
        check_members(object, entry_path,
                      {"part", "name", "family", "traits", "migration_status", "family_variant",
                       "speed_grade", "device"},
                      true);
        const int number = unique_int(object, entry_path, "part", seen_numbers, "duplicate part");
        const JSON_PATH name_path(entry_path, "name");
        const std::string name(text_of(need(object, entry_path, "name"), name_path));
        if (!seen_names.insert(name).second)
            fail(name_path, "duplicate part name " + quote_text(name));
        m_part_names.insert(name);
        int family = 0;
        if (const JSON_REF member = find(object, "family"))
            family = int_of<int>(*member, JSON_PATH(entry_path, "family"));
        std::vector<int> traits;
        if (const JSON_REF member = find(object, "traits"))
            traits = int_list_of<int>(*member, JSON_PATH(entry_path, "traits"));

        std::vector<std::pair<std::vector<int>, int>> statuses;
        if (const JSON_REF member = find(object, "migration_status"))
        {
            const JSON_PATH list_path(entry_path, "migration_status");
            const JSON::array_t &entries = array_of(*member, list_path);
            std::set<std::vector<int>> seen_targets;
            for (size_t k = 0; k < entries.size(); ++k)
            {
                const JSON_PATH status_path(list_path, k);
                const JSON::object_t &status = object_of(entries[k], status_path);
                check_members(status, status_path, {"targets", "status"});
                const JSON_PATH targets_path(status_path, "targets");
                std::vector<int> targets =
                    int_list_of<int>(need(status, status_path, "targets"), targets_path);
                if (!seen_targets.insert(targets).second)
                    fail(targets_path, "duplicate migration status for these targets");
                for (size_t t = 0; t < targets.size(); ++t)
                    migration_target_refs.push_back(
                        {targets[t], list_path.text() + "/" + std::to_string(k) + "/targets/" +
                                         std::to_string(t)});
                statuses.emplace_back(
                    std::move(targets),
                    int_of<int>(need(status, status_path, "status"), JSON_PATH(status_path, "status")));
            }
        }

        int numbers[3] = {0, 0, 0};
        static const char *const number_members[3] = {"family_variant", "speed_grade", "device"};
        for (int n = 0; n < 3; ++n)
            if (const JSON_REF member = find(object, number_members[n]))
                numbers[n] = int_of<int>(*member, JSON_PATH(entry_path, number_members[n]));

        RECORD_ITEMS items = parse_record(object, entry_path);

        HOST_PART &part = m_builder.part(number, name, family);
        items.apply(part);
        part.family_variant = numbers[0];
        part.speed_grade = numbers[1];
        part.device = numbers[2];
        for (int trait : traits)
            m_builder.part_trait(number, trait);
        for (auto &status : statuses)
            m_builder.migration_status(number, std::move(status.first), status.second);
    }
    // The targets of a migration status are parts of the list.
    for (const auto &reference : migration_target_refs)
        if (!seen_numbers.count(reference.first))
            fail_at(reference.second, "no part " + std::to_string(reference.first));
}
} // namespace design_loader
