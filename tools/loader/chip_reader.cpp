// Reads the `chip` section of docs/design-format.md: settings of the chip
// database entry, its section and the migration targets.
#include "tools/loader/design_reader.h"

#include <memory>
#include <set>

namespace design_loader
{

// Applies the `chip` object to the builder's chip database entry one member at a time; an absent
// member leaves the matching setting as the builder has it. Lists that could fail halfway, such as
// the power tiles and the migration targets, are first read whole into locals and then applied.
// The nested section goes through read_chip_section, which reads both of its option lists with
// bool_options_of. The same-frame check comes last because it asks the chip for the switch and
// device name set here, and relies on m_migration_targets, also set here.
void DESIGN_READER::read_chip(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path,
                  {"device_name", "routed", "switches", "values", "power_tiles",
                   "migration_targets", "section", "netlist_int_attributes"});
    CDB_CHIP_DB_ENTRY &chip = m_builder.chip();
    if (const JSON_REF member = find(object, "device_name"))
        chip.set_device_name(std::string(text_of(*member, JSON_PATH(path, "device_name"))));
    if (const JSON_REF member = find(object, "routed"))
        m_builder.routed(bool_of(*member, JSON_PATH(path, "routed")));
    if (const JSON_REF member = find(object, "switches"))
    {
        const JSON_PATH switches_path(path, "switches");
        for (const auto &entry : object_of(*member, switches_path))
            chip.set_switch(std::string(entry.first),
                            bool_of(entry.second, JSON_PATH(switches_path, entry.first)));
    }
    if (const JSON_REF member = find(object, "values"))
    {
        const JSON_PATH values_path(path, "values");
        for (const auto &entry : object_of(*member, values_path))
            chip.set_value(std::string(entry.first),
                           int_of<int>(entry.second, JSON_PATH(values_path, entry.first)));
    }
    if (const JSON_REF member = find(object, "netlist_int_attributes"))
    {
        const JSON_PATH attributes_path(path, "netlist_int_attributes");
        // These attributes go to the netlist rather than to the chip entry, and the netlist is
        // asked for only when the member is given. JSON member names are text, so key_number turns
        // each one into the attribute number.
        CDB_ATOM_NETLIST &netlist = m_builder.netlist();
        for (const auto &entry : object_of(*member, attributes_path))
        {
            const JSON_PATH entry_path(attributes_path, entry.first);
            netlist.set_int_attribute(key_number(entry.first, entry_path),
                                      int_of<int>(entry.second, entry_path));
        }
    }
    if (const JSON_REF member = find(object, "power_tiles"))
    {
        const JSON_PATH tiles_path(path, "power_tiles");
        const JSON::object_t &info = object_of(*member, tiles_path);
        check_members(info, tiles_path, {"uniform", "tiles"});
        // Optional, so that a given setting of 0 is still applied while an absent one makes no
        // call.
        std::optional<uint32_t> uniform;
        if (const JSON_REF item = find(info, "uniform"))
            uniform = int_of<uint32_t>(*item, JSON_PATH(tiles_path, "uniform"));
        std::vector<std::pair<uint32_t, bool>> tiles;
        if (const JSON_REF item = find(info, "tiles"))
        {
            const JSON_PATH list_path(tiles_path, "tiles");
            const JSON::array_t &entries = array_of(*item, list_path);
            for (size_t i = 0; i < entries.size(); ++i)
            {
                const JSON_PATH entry_path(list_path, i);
                const JSON::object_t &entry = object_of(entries[i], entry_path);
                check_members(entry, entry_path, {"setting", "used"});
                const uint32_t setting = int_of<uint32_t>(need(entry, entry_path, "setting"),
                                                          JSON_PATH(entry_path, "setting"));
                // A tile must give its setting, but one without the used flag counts as unused.
                bool used = false;
                if (const JSON_REF flag = find(entry, "used"))
                    used = bool_of(*flag, JSON_PATH(entry_path, "used"));
                tiles.emplace_back(setting, used);
            }
        }
        // Reached only once every tile has been read, so a bad third tile leaves neither the
        // uniform setting nor the first two tiles applied.
        CDB_PWR_TILE_SETTING_INFO &settings = m_builder.pwr_tile_settings();
        if (uniform)
            settings.set_uniform_setting(*uniform);
        for (const auto &tile : tiles)
            settings.add_tile(tile.first, tile.second);
    }
    if (const JSON_REF member = find(object, "migration_targets"))
    {
        const JSON_PATH targets_path(path, "migration_targets");
        const std::vector<std::string> targets = text_list_of(*member, targets_path);
        // insert().second is false for a name already in the set, so the list A, B, A fails at
        // index 2, the repeat and not the first use. The whole list is checked before the loop
        // below hands any target to the builder.
        std::set<std::string> seen;
        for (size_t i = 0; i < targets.size(); ++i)
            if (!seen.insert(targets[i]).second)
                fail(JSON_PATH(targets_path, i),
                     "duplicate migration target " + quote_text(targets[i]));
        for (const std::string &target : targets)
            m_builder.migration_target(target);
        // An empty list counts as having no targets, just as an absent member does.
        // check_same_frame_migration depends on this.
        m_migration_targets = !targets.empty();
    }
    if (const JSON_REF member = find(object, "section"))
        read_chip_section(*member, JSON_PATH(path, "section"));
    // Must stay after the members above, since it reads back what they stored.
    check_same_frame_migration(object, path);
}

// The same-frame migration test looks the chip's device and every migration
// target up as parts, and needs at least one target.
void DESIGN_READER::check_same_frame_migration(const JSON::object_t &object,
                                               const JSON_PATH &path) const
{
    const JSON_PATH switches_path(path, "switches");
    const JSON_PATH switch_path(switches_path, "dev_mig_base_pin_sameframe");
    // Asks the chip entry and not the JSON, so the value in effect decides. With the switch off,
    // the device and target names are not looked up among the parts.
    if (!m_builder.chip().get_dev_mig_base_pin_sameframe())
        return;
    const std::string &device_name = m_builder.chip().get_device_name();
    // The error points at device_name when the design gives it, and otherwise at the switch that
    // made the name necessary.
    if (!m_part_names.count(device_name))
        fail(find(object, "device_name") ? JSON_PATH(path, "device_name") : switch_path,
             "a same-frame migration needs the chip's device among the parts: no part named " +
                 quote_text(device_name));
    const JSON_REF member = find(object, "migration_targets");
    // Also guards the use of member below: the flag is set only from a member that was found and
    // held at least one target, so member is not null after this test.
    if (!m_migration_targets)
        fail(switch_path, "a same-frame migration needs at least one migration target");
    const JSON_PATH targets_path(path, "migration_targets");
    const JSON::array_t targets = member->array();
    for (size_t i = 0; i < targets.size(); ++i)
    {
        // The elements can be taken as text without another check because read_chip already read
        // the same list through text_list_of.
        const std::string target(targets[i].text());
        if (!m_part_names.count(target))
            fail(JSON_PATH(targets_path, i), "no part named " + quote_text(target));
    }
}

// Bool options of a settings section, keyed by assignment variable.
std::vector<std::pair<int, bool>> DESIGN_READER::bool_options_of(const JSON &value,
                                                                 const JSON_PATH &path) const
{
    // Keeps the options in the order the object yields them. A member "12": true becomes the pair
    // (12, true).
    std::vector<std::pair<int, bool>> options;
    for (const auto &entry : object_of(value, path))
    {
        const JSON_PATH entry_path(path, entry.first);
        options.emplace_back(key_number(entry.first, entry_path),
                             bool_of(entry.second, entry_path));
    }
    return options;
}

// Reads the name and both option lists before asking the builder for the section, so a malformed
// option fails with no section made.
void DESIGN_READER::read_chip_section(const JSON &value, const JSON_PATH &path)
{
    const JSON::object_t &object = object_of(value, path);
    check_members(object, path, {"name", "bool_options", "subsection_21"});
    const std::string name(text_of(need(object, path, "name"), JSON_PATH(path, "name")));
    std::vector<std::pair<int, bool>> options;
    if (const JSON_REF member = find(object, "bool_options"))
        options = bool_options_of(*member, JSON_PATH(path, "bool_options"));
    // The reference is kept beside sub_options because an empty object is still a request: it
    // yields no options, yet subsection 21 is made.
    const JSON_REF subsection = find(object, "subsection_21");
    std::vector<std::pair<int, bool>> sub_options;
    if (subsection)
        sub_options = bool_options_of(*subsection, JSON_PATH(path, "subsection_21"));
    // Tested before chip_section is called. The action point is absent when
    // compilation.action_point is false, so that setting has to be applied before the chip is
    // read.
    if (!m_builder.facade().get_action_pt_instance())
        fail(path, "a chip section needs the action point (compilation.action_point)");

    HDB_SECTION &section = m_builder.chip_section(name);
    for (const auto &option : options)
        section.set_option(option.first, std::make_unique<HDB_BOOL_OPTION>(option.second));
    if (subsection)
    {
        // Looks for the subsection first so that an existing one is reused and receives the
        // options. A new one takes the name of its parent section.
        HDB_SECTION *sub = section.find_section(21);
        if (!sub)
            sub = section.add_section(21, name);
        for (const auto &option : sub_options)
            sub->set_option(option.first, std::make_unique<HDB_BOOL_OPTION>(option.second));
    }
}
} // namespace design_loader
