// Reads the `timing_models` section of docs/design-format.md: the values of
// the timing roots' general and I/O tables (DTM_NODE::get_table_value,
// get_io_table_value) for the device's root and the roots of timing models,
// and the timing models' current strengths of device current strengths.
#include "tools/loader/design_reader.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/dtm.h"

namespace design_loader
{

namespace
{
// Fills the timing roots of a design: the device's own root, then one root for each pair of timing
// model and device timing model, and after them the current strength numbers. read_timing_models
// walks the section and gets each root from m_builder; read_timing_root fills whichever root it is
// handed, so both kinds share one table format. Entries are written as they are read, so a failure
// part-way comes after the earlier entries have been set.
std::string keys_text(const DTM_NODE::KEY &keys)
{
    std::string text;
    // Every position is printed, the zero padding included, so the given keys [3, 5] show as 3, 5,
    // 0, 0 and so on to the array's full length.
    for (size_t i = 0; i < keys.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(keys[i]);
    return text;
}
} // namespace

// `table` and `io_table` of one root: entries of 1 to 12 keys (the rest 0)
// and a value, each key list once per table.
void DESIGN_READER::read_timing_root(const JSON::object_t &object, const JSON_PATH &path,
                                     DTM_NODE &root)
{
    for (const char *table_name : {"table", "io_table"})
    {
        const JSON_REF table = find(object, table_name);
        if (!table)
            continue;
        const bool io_table = std::string(table_name) == "io_table";
        const JSON_PATH table_path(path, table_name);
        const JSON::array_t &entries = array_of(*table, table_path);
        // Made anew for each table, so the same keys may stand in both table and io_table.
        std::set<DTM_NODE::KEY> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(table_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path, {"keys", "value"});
            const JSON_PATH keys_path(entry_path, "keys");
            const std::vector<int> given = int_list_of<int>(need(entry, entry_path, "keys"), keys_path);
            // Positions not given stay 0, which makes [5] and [5, 0] the same key list: the second
            // one is refused as a duplicate.
            DTM_NODE::KEY keys{};
            // Must come before the copy, which would otherwise write past the end of the
            // fixed-size array.
            if (given.empty() || given.size() > keys.size())
                fail(keys_path, "expected 1 to " + std::to_string(keys.size()) + " keys, found " +
                                    std::to_string(given.size()));
            std::copy(given.begin(), given.end(), keys.begin());
            const int number =
                int_of<int>(need(entry, entry_path, "value"), JSON_PATH(entry_path, "value"));
            if (!seen.insert(keys).second)
                fail(keys_path, "duplicate keys (" + keys_text(keys) + ")");
            if (io_table)
                root.set_io_table_value(keys, number);
            else
                root.set_table_value(keys, number);
        }
    }
}

// Each of the three members may be absent, and an empty object leaves the builder untouched.
void DESIGN_READER::read_timing_models(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"device", "models", "current_strengths"});
    if (const JSON_REF device = find(object, "device"))
    {
        const JSON_PATH device_path(path, "device");
        const JSON::object_t &root = object_of(*device, device_path);
        // Checked here and not in read_timing_root, because an entry of models carries its tables
        // beside timing_model and device_timing_model, which would be unknown members of the
        // device.
        check_members(root, device_path, {"table", "io_table"});
        read_timing_root(root, device_path, m_builder.dtm_root());
    }
    if (const JSON_REF models = find(object, "models"))
    {
        const JSON_PATH models_path(path, "models");
        const JSON::array_t &entries = array_of(*models, models_path);
        std::set<std::pair<int, int>> seen;
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const JSON_PATH entry_path(models_path, i);
            const JSON::object_t &entry = object_of(entries[i], entry_path);
            check_members(entry, entry_path,
                          {"timing_model", "device_timing_model", "table", "io_table"});
            const int timing_model = int_of<int>(need(entry, entry_path, "timing_model"),
                                                 JSON_PATH(entry_path, "timing_model"));
            // Leaving the member out equals writing 0, so two entries with timing_model 4, one
            // without this member and one giving it as 0, clash.
            int device_timing_model = 0;
            if (const JSON_REF member = find(entry, "device_timing_model"))
                device_timing_model =
                    int_of<int>(*member, JSON_PATH(entry_path, "device_timing_model"));
            // Tested before the root is requested, so a repeated pair fails without adding to the
            // root its first entry filled.
            if (!seen.emplace(timing_model, device_timing_model).second)
                fail(JSON_PATH(entry_path, "timing_model"),
                     "duplicate timing model (" + std::to_string(timing_model) +
                         ", device timing model " + std::to_string(device_timing_model) + ")");
            read_timing_root(entry, entry_path,
                             m_builder.dtm_model_root(timing_model, device_timing_model));
        }
    }
    if (const JSON_REF strengths = find(object, "current_strengths"))
    {
        const JSON_PATH strengths_path(path, "current_strengths");
        for (const auto &entry : object_of(*strengths, strengths_path))
        {
            const JSON_PATH entry_path(strengths_path, entry.first);
            // The strength is the member's key and the number it maps to is the member's value.
            const int strength = key_number(entry.first, entry_path);
            m_builder.current_strength_dtm_enum(strength, int_of<int>(entry.second, entry_path));
        }
    }
}
} // namespace design_loader
