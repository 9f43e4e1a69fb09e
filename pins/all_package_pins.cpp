// Panel 20: the all-package-pins table and the pin-out file. The collector
// decides whether the design gets a pin-out file at all; the writer's write()
// orders the work: the pad-to-atom map, the file's heading, the header row,
// the separator, one row per package pin in pin-name order and the EPAD row.
// The HSSI-migration test is shared with the pin-file object (panel 7).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cga.h"
#include "host/cmp_facade.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/hdb.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"

namespace
{
// Part trait of the parts that get no pin-out file.
constexpr int PART_TRAIT_NO_PINOUT_FILE = 9;
// Base family that has no pin-out file without migration information.
constexpr DEV_FAMILY_ENUM FAMILY_WITHOUT_MIGRATION_INFO = 41;
// The atom kind and its boolean attribute that mark an HSSI-migrated design.
constexpr int ATOM_TYPE_HSSI = 166;
constexpr CGA_BOOL_DATA_ENUM ATTR_HSSI_MIGRATED = 400;
// Boolean assignment on a pin: show the package delay.
constexpr ACF_VARIABLE_TYPE_ENUM ACF_PACKAGE_DELAY = 264;
// Package pin booleans that pick the row builder.
constexpr int PIN_BOOL_USER_IO = 0;
constexpr int PIN_BOOL_POWER = 4;
constexpr int PIN_BOOL_VREF = 15;
constexpr int PIN_BOOL_POWER_OTHER = 25;
// Pad-information boolean: VREF pins are supply pins.
constexpr int PAD_INFO_BOOL_VREF_SUPPLY = 2;
const char *const FILE_PROBLEM_NOTE = "Note: The pin-out file was not written: ";

// The parts of the device's migration chain; none without migration
// information.
std::vector<DEV_PART_ENUM> migration_chain(const DEV_MIGRATION_INFO *migration_info)
{
    if (!migration_info)
        return std::vector<DEV_PART_ENUM>();
    return migration_info->get_part_enum_list_in_migration_chain();
}

// Neither the current part nor any part of the migration chain is one that
// gets no pin-out file.
bool is_pinout_file_allowed(DEV_PART_ENUM part, const std::vector<DEV_PART_ENUM> &chain)
{
    DEV_PART_MANAGER part_mgr;
    return !part_mgr.test_part_trait_of(part, PART_TRAIT_NO_PINOUT_FILE) &&
           part_mgr.trait_matches_test_value_for_all_parts_in_list(
               chain, PART_TRAIT_NO_PINOUT_FILE, false);
}
} // namespace

bool RPT_COLLECTOR::is_hssi_migrated_design() const
{
    if (!m_atom_netlist)
        return false;
    const CGA_INTERFACE *cga = cga_current_interface();
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        if (!atom || atom->get_atom_type() != ATOM_TYPE_HSSI)
            continue;
        bool migrated = false;
        if (cga->get_bool_data(atom, ATTR_HSSI_MIGRATED, migrated) && migrated)
            return true;
    }
    return false;
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_all_package_pins_table()
{
    // The writer needs the device with its pads and package, the chip entry
    // and its netlist; without them there is no panel.
    if (!m_dev_device || !m_dev_device->get_pad_info() || !m_dev_device->get_pkg_info())
        return nullptr;
    if (!m_action_pt_instance || !m_cdb_chip || !m_atom_netlist)
        return nullptr;

    // A device without migration information has an empty migration chain,
    // except on the one family that then gets no pin-out file.
    const DEV_MIGRATION_INFO *migration_info = m_dev_device->get_migration_info();
    if (!migration_info && m_base_device_family == FAMILY_WITHOUT_MIGRATION_INFO)
        return nullptr;

    const bool allowed =
        is_pinout_file_allowed(m_facade->get_device_part(), migration_chain(migration_info));
    const bool produce =
        (allowed && (!is_hssi_migrated_design() ||
                     cfg_is_on("enable_pinout_for_hssi_migrated_design", false))) ||
        cfg_is_on("rpt_dump_pin_file", false);
    if (!produce)
        return nullptr;

    RPT_PINOUT_FILE writer(this, m_device_info, m_facade);
    // The table is the caller's once write() returns; until then an internal
    // error must not leak it.
    std::unique_ptr<RDB_TABLE_OBJECT> table(writer.m_table);
    writer.write(); // hands back that same table
    writer.finish_file();

    std::string footer = std::string("Note: ") + RDB_PIN_DIRECTIONS_IN_USER_MODE_NOTICE;
    if (!writer.m_file_problem.empty() && !m_facade->is_pin_file_output_disabled())
        footer += "\n" + std::string(FILE_PROBLEM_NOTE) + writer.m_file_problem + ".";
    table->set_footer(footer);
    return table.release();
}

RDB_TABLE_OBJECT *RPT_PINOUT_FILE::write()
{
    // Pad-to-atom map (the first pin atom of a pad in netlist order keeps
    // it) and the package-delay flag: each pin that carries the assignment
    // sets the flag to its value until one has set it true.
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != NULL);
        if (!atom->is_pin())
            continue;
        const uint32_t pad_id = m_pad_info->get_pad_id_by_global_id(atom->get_location_index());
        m_pad_atom_map.emplace(pad_id, atom);
        const HDB_INSTANCE_NAME *iname = atom->get_instance_name();
        RPT_ASSERT(iname != NULL);
        if (!m_has_package_delay)
        {
            const HDB_BOOL_OPTION *option =
                HDB_BOOL_OPTION::get_bool_option(iname, ACF_PACKAGE_DELAY);
            if (option)
                m_has_package_delay = option->get_value();
        }
    }

    const bool enabled = !m_facade->is_pin_file_output_disabled();

    // The heading: notice and legend, checkpoint text, version, chip and
    // migration list lines; then the column headers (always a table row) and
    // the separator.
    if (enabled)
    {
        write_legend();
        write_file_header();
    }
    write_header_row(enabled);
    if (enabled)
        write_separator_line();

    // The pins in pin-name order; records that compare equal keep their
    // index order, so one design always gives one file.
    std::vector<RPT_PIN_ID *> pin_ids;
    struct PIN_ID_OWNER
    {
        std::vector<RPT_PIN_ID *> &ids;
        ~PIN_ID_OWNER()
        {
            for (RPT_PIN_ID *id : ids)
                delete id;
        }
    } owner{pin_ids};
    create_pin_ids(m_pkg_info, pin_ids);
    std::stable_sort(pin_ids.begin(), pin_ids.end(), compare_pin_ids_by_name);
    scan_rref_pins(pin_ids);

    const bool vref_supply = m_pad_info->is_valid_bool_enum(PAD_INFO_BOOL_VREF_SUPPLY) &&
                             m_pad_info->get_bool_data(PAD_INFO_BOOL_VREF_SUPPLY);
    for (const RPT_PIN_ID *pin : pin_ids)
    {
        const uint32_t pin_id = pin->pin_id;
        if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_USER_IO))
            write_io_pin_row(pin_id, enabled);
        else if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_POWER) ||
                 (vref_supply && is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_VREF)) ||
                 is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_POWER_OTHER))
            write_power_pin_row(pin_id, enabled);
        else
            write_other_pin_row(pin_id, enabled);
    }

    write_epad_row(enabled);

    m_write_complete = true;
    return m_table;
}
