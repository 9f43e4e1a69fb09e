// Reads the `parts[]` section of docs/design-format.md: the parts with their
// properties, migration data and device descriptions.
#include "tools/loader/design_reader.h"

#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace design_loader
{
namespace
{
// Runs the action when the scope ends, also when a read fails.
template <typename ACTION> class AT_SCOPE_END
{
  public:
    // Explicit, so that no callable turns into a guard unnoticed. The guard owns its copy of the
    // action, but what a lambda captured by reference must still outlive the guard.
    explicit AT_SCOPE_END(ACTION action) : m_action(std::move(action)) {}
    // A copy would run the action a second time, which for a swap would undo the restoring.
    AT_SCOPE_END(const AT_SCOPE_END &) = delete;
    AT_SCOPE_END &operator=(const AT_SCOPE_END &) = delete;
    ~AT_SCOPE_END() { m_action(); }

  private:
    ACTION m_action;
};
} // namespace

// The part's device description: the records of a `device` object that a
// device of another part has, read by the device's own readers into the
// builder's description of the part.
void DESIGN_READER::read_part_device(int part, const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"basic_info", "elements", "locations", "pad_info", "pads", "package",
                   "migration", "bn_info"});
    // The checks that span a device's members start afresh for the
    // description and find the current device's facts as they were.
    std::optional<int> pad_counts[3];
    // These locals start empty and play two roles. Until the first swap they are the fresh state
    // for the description; after it they hold the current device's facts until the second swap
    // puts them back.
    std::vector<std::pair<size_t, uint32_t>> bonded_pads;
    ELEMENT_FACTS lab_element;
    ELEMENT_FACTS le_element;
    // Exchanging is its own inverse, so the same lambda both sets the facts aside and brings them
    // back. It has to name every member fact that the device readers check across members, or
    // facts of the description would leak into the current device.
    auto swap_facts = [&]
    {
        std::swap(pad_counts, m_pad_counts);
        std::swap(bonded_pads, m_bonded_pads);
        std::swap(lab_element, m_lab_element);
        std::swap(le_element, m_le_element);
    };
    swap_facts();
    m_builder.select_part_device(part);
    // Undoes both steps above: the builder goes back to the current device and the facts gathered
    // for the description end up in the locals, which are then dropped.
    auto restore = [&]
    {
        m_builder.select_current_device();
        swap_facts();
    };
    // Declared after the locals that restore refers to. Destruction runs in reverse order, so the
    // guard acts while they still exist, both on a normal return and when a reader below throws.
    AT_SCOPE_END<decltype(restore)> at_end(restore);
    read_device_layout(object, path);
    read_device_io(object, path);
    if (const JSON_REF member = find(object, "bn_info"))
        read_bn_info(*member, JSON_PATH(path, "bn_info"));
}

// Reads each part in two stages. All plain members are first parsed into locals, then the part is
// created in the builder and filled from them. Traits, migration statuses, the device description
// and the database tables follow, since they are attached to the part by its number. References to
// other parts are only collected on the way and are checked after the last entry.
void DESIGN_READER::read_parts(const JSON &value, const JSON_PATH &path)
{
    const JSON::array_t &parts = array_of(value, path);
    std::set<int> seen_numbers;
    std::set<std::string> seen_names;
    // A part may name a target that stands later in the array, so each reference is kept with the
    // path to report. If part 10 lists 20 and 20 is the next entry, the check after the loop
    // passes; if no entry has the number 20, it fails at the stored path.
    std::vector<std::pair<int, std::string>> migration_target_refs;
    // The parts' migration targets (target, member that names it).
    std::vector<std::pair<int, std::string>> path_target_refs;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const JSON_PATH entry_path(path, i);
        const JSON::object_t &object = object_of(parts[i], entry_path);
        check_members(object, entry_path,
                      {"part", "name", "family", "traits", "migration_status", "family_variant",
                       "speed_grade", "device", "package", "pin_count", "io_count", "lcell_count",
                       "temperature_grade", "resources", "migration_targets", "migration_group",
                       "installed", "device_description", "database_tables"},
                      true);
        // Also records the number in seen_numbers, which the check of the targets after the loop
        // relies on.
        const int number = unique_int(object, entry_path, "part", seen_numbers, "duplicate part");
        // The numbers of no part, the generic part and the end of the
        // numbering are no real parts.
        if (number <= DEV_PART_INVALID || number >= DEV_PART_GENERIC)
            fail(JSON_PATH(entry_path, "part"),
                 "a part number of " + std::to_string(number) + " is out of range " +
                     range_text(DEV_PART_INVALID + 1, DEV_PART_GENERIC - 1));
        const JSON_PATH name_path(entry_path, "name");
        const std::string name(text_of(need(object, entry_path, "name"), name_path));
        if (!seen_names.insert(name).second)
            fail(name_path, "duplicate part name " + quote_text(name));
        // seen_names finds duplicates within this call only, while this member keeps the names
        // after the call ends.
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
            // Whole lists are compared, order included: [3, 5] twice is a duplicate, but [3, 5]
            // and [5, 3] count as two different keys.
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
                // Must run before the list is moved into statuses below, which leaves targets
                // without its numbers. For the second target of the first status the stored path
                // ends in "/migration_status/0/targets/1".
                for (size_t t = 0; t < targets.size(); ++t)
                    migration_target_refs.push_back(
                        {targets[t], list_path.text() + "/" + std::to_string(k) + "/targets/" +
                                         std::to_string(t)});
                statuses.emplace_back(std::move(targets),
                                      int_of<int>(need(status, status_path, "status"),
                                                  JSON_PATH(status_path, "status")));
            }
        }

        // Slots match number_members by position, and the assignments to the part further down use
        // the same order: 0 is the family variant, 1 the speed grade, 2 the device. A member that
        // is absent leaves 0.
        int numbers[3] = {0, 0, 0};
        static const char *const number_members[3] = {"family_variant", "speed_grade", "device"};
        for (int n = 0; n < 3; ++n)
            if (const JSON_REF member = find(object, number_members[n]))
                numbers[n] = int_of<int>(*member, JSON_PATH(entry_path, number_members[n]));
        int package = 0;
        int temperature_grade = 0;
        if (const JSON_REF member = find(object, "package"))
            package = int_of<int>(*member, JSON_PATH(entry_path, "package"));
        if (const JSON_REF member = find(object, "temperature_grade"))
            temperature_grade = int_of<int>(*member, JSON_PATH(entry_path, "temperature_grade"));
        // Counts are 0 or more.
        auto count_of = [&](const JSON &member, const JSON_PATH &count_path, const char *what)
        {
            // Read as a signed int, so that a negative count gets the range message with its own
            // wording. A pin_count of -1 is reported as "a pin count of -1 is out of range",
            // followed by the range.
            const int count = int_of<int>(member, count_path);
            if (count < 0)
                fail(count_path, std::string(what) + " " + std::to_string(count) +
                                     " is out of range " +
                                     range_text(0, std::numeric_limits<int>::max()));
            return count;
        };
        // As with numbers, the position ties each slot to its entry in s_counts and to the part's
        // field: 0 pins, 1 user I/Os, 2 logic cells.
        int counts[3] = {0, 0, 0};
        static const struct
        {
            const char *member;
            const char *what;
        } s_counts[3] = {{"pin_count", "a pin count of"},
                         {"io_count", "a user I/O count of"},
                         {"lcell_count", "a logic-cell count of"}};
        for (int n = 0; n < 3; ++n)
            if (const JSON_REF member = find(object, s_counts[n].member))
                counts[n] =
                    count_of(*member, JSON_PATH(entry_path, s_counts[n].member), s_counts[n].what);
        std::map<int, int> resources;
        if (const JSON_REF member = find(object, "resources"))
        {
            const JSON_PATH resources_path(entry_path, "resources");
            for (const auto &entry : object_of(*member, resources_path))
            {
                const JSON_PATH resource_path(resources_path, entry.first);
                // The member name itself is the resource's number, so it is converted from text
                // and a bad one is reported at the path of that member.
                const int resource = key_number(entry.first, resource_path);
                resources[resource] = count_of(entry.second, resource_path, "a resource count of");
            }
        }
        std::set<int> targets;
        if (const JSON_REF member = find(object, "migration_targets"))
        {
            const JSON_PATH targets_path(entry_path, "migration_targets");
            const std::vector<int> listed = int_list_of<int>(*member, targets_path);
            for (size_t t = 0; t < listed.size(); ++t)
            {
                const JSON_PATH target_path(targets_path, t);
                // Needs only this part's number and can be decided at once, unlike whether the
                // target exists, which has to wait for the whole list.
                if (listed[t] == number)
                    fail(target_path,
                         "part " + std::to_string(number) + " is not a migration target of itself");
                if (!targets.insert(listed[t]).second)
                    fail(target_path, "duplicate migration target " + std::to_string(listed[t]));
                path_target_refs.push_back(
                    {listed[t], targets_path.text() + "/" + std::to_string(t)});
            }
        }
        // Stays empty when the member is absent, so that a part with no group differs from one in
        // group 0.
        std::optional<int> migration_group;
        if (const JSON_REF member = find(object, "migration_group"))
            migration_group = int_of<int>(*member, JSON_PATH(entry_path, "migration_group"));
        // Three states reach the part: absent, false and true. The check for a description further
        // down treats absent like false.
        std::optional<bool> installed;
        if (const JSON_REF member = find(object, "installed"))
            installed = bool_of(*member, JSON_PATH(entry_path, "installed"));

        RECORD_ITEMS items = parse_record(object, entry_path);

        // Everything read so far sits in locals, so a bad value in any of those members ends the
        // read before the builder is asked for this part.
        HOST_PART &part = m_builder.part(number, name, family);
        // Comes before the assignments below, so for the fields they set, the values read here win
        // over whatever the record items may have written.
        items.apply(part);
        part.family_variant = numbers[0];
        part.speed_grade = numbers[1];
        part.device = numbers[2];
        part.package = package;
        part.temperature_grade = temperature_grade;
        part.pin_count = counts[0];
        part.io_count = counts[1];
        part.lcell_count = counts[2];
        part.resource_counts = std::move(resources);
        part.migration_targets = std::move(targets);
        part.migration_group = migration_group;
        part.installed = installed;
        // The builder finds the part by its number, so this and the calls below have to follow the
        // creation of the part.
        for (int trait : traits)
            m_builder.part_trait(number, trait);
        // The target lists are moved out, so statuses must not be used after this loop.
        for (auto &status : statuses)
            m_builder.migration_status(number, std::move(status.first), status.second);
        const JSON_REF description = find(object, "device_description");
        // The device manager makes an installed part's device from its
        // description: an installed part without one is no device at all.
        if (installed.value_or(false) && !description)
            fail(JSON_PATH(entry_path, "installed"),
                 "an installed part needs its device_description");
        // A description is read whether or not the part is installed. On return the builder is
        // back at the current device, so the next part starts from the same state.
        if (description)
            read_part_device(number, *description, JSON_PATH(entry_path, "device_description"));
        if (const JSON_REF member = find(object, "database_tables"))
            read_part_database_tables(number, *member, JSON_PATH(entry_path, "database_tables"));
    }
    // The targets of a migration status and the migration targets are parts of the list.
    for (const auto *references : {&migration_target_refs, &path_target_refs})
        for (const auto &reference : *references)
            if (!seen_numbers.count(reference.first))
                fail_at(reference.second, "no part " + std::to_string(reference.first));
}
} // namespace design_loader
