// Reads the `device` section of docs/design-format.md, its `migration` member:
// the migration chain and the parts with their packages and pin maps.
#include "tools/loader/design_reader.h"

#include "host/dev_migration.h"

namespace design_loader
{

// Migration information: {"nonsocket": bool, "chain": [parts], "parts":
// [{"part": n, "package": {"pins": [...]}, "pin_map": {"<pin>": <pin of that package>}}]}.
void DESIGN_READER::read_migration(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"nonsocket", "chain", "parts"});
    // Edited in place, so what is set before a later entry fails stays in the model.
    DEV_MIGRATION_INFO &info = *m_builder.device().edit_migration_info();
    if (const JSON_REF member = find(object, "nonsocket"))
        info.set_nonsocket_migration(bool_of(*member, JSON_PATH(path, "nonsocket")));
    if (const JSON_REF member = find(object, "chain"))
        info.set_migration_chain(int_list_of<int>(*member, JSON_PATH(path, "chain")));
    const JSON_REF parts_value = find(object, "parts");
    if (!parts_value)
        return;
    const JSON_PATH parts_path(path, "parts");
    const JSON::array_t &parts = array_of(*parts_value, parts_path);
    // Bounds the keys of every pin map below, so the device's own package pins have to be loaded
    // before this member is read; otherwise valid keys would be refused.
    const uint32_t own_pins = static_cast<uint32_t>(m_builder.pkg_info().get_number_of_pins());
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const JSON_PATH entry_path(parts_path, i);
        const JSON::object_t &entry = object_of(parts[i], entry_path);
        check_members(entry, entry_path, {"part", "package", "pin_map"});
        const int part = int_of<int>(need(entry, entry_path, "part"), JSON_PATH(entry_path, "part"));
        // k is the index the migration information gives the new part; the package lookup and each
        // pin mapping below use it, not the part number.
        const int k = info.add_migratable_part(part);
        DEV_PKG_INFO &package = *info.edit_pkg_info_of(k);
        if (const JSON_REF member = find(entry, "package"))
        {
            const JSON_PATH package_path(entry_path, "package");
            const JSON::object_t &package_object = object_of(*member, package_path);
            check_members(package_object, package_path, {"pins"}, true);
            parse_record(package_object, package_path).apply(package);
            // The constant stands where the device's own package passes its pad count, so pad ids
            // here are not compared with the number of pads of this device.
            if (const JSON_REF pins = find(package_object, "pins"))
                read_package_pins(*pins, JSON_PATH(package_path, "pins"), package,
                                  DEV_ILLEGAL_PIN_ID);
        }
        if (const JSON_REF member = find(entry, "pin_map"))
        {
            const JSON_PATH map_path(entry_path, "pin_map");
            // Counted after the part's pins were read above. With 100 own pins and 144 here, "99":
            // 143 is accepted, while "100": 5 and "99": 144 both fail.
            const uint32_t their_pins = static_cast<uint32_t>(package.get_number_of_pins());
            for (const auto &mapping : object_of(*member, map_path))
            {
                const JSON_PATH mapping_path(map_path, mapping.first);
                const int pin = key_number(mapping.first, mapping_path);
                // The key is a signed int, so negatives are ruled out before the cast to unsigned.
                if (pin < 0 || static_cast<uint32_t>(pin) >= own_pins)
                    fail(mapping_path, "no package pin " + std::string(mapping.first));
                const uint32_t target = int_of<uint32_t>(mapping.second, mapping_path);
                if (target >= their_pins)
                    fail(mapping_path, "no pin " + std::to_string(target) +
                                           " in the migration part's package");
                info.set_pin_mapping(k, static_cast<uint32_t>(pin), target);
            }
        }
    }
}
} // namespace design_loader
