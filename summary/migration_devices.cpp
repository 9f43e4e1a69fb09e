// Migration queries asked by the pin, signal and I/O standard tables and the
// pin-out file, and the list of migration target devices. Nothing is cached:
// each answer reads the chip entry, the compile options and the device anew.
#include "summary/migration_devices.h"

#include <memory>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/hdb.h"
#include "host/rdb_text.h"

// Answers migration questions by combining the chip entry's list of target devices with family
// traits, compile options and package data. The target set is the common base: the design check
// needs it non-empty, the same-frame check turns its names into part numbers, and the panel prints
// one name per row. Being a std::set, it hands the names out sorted and without duplicates, which
// fixes the panel's row order. The queries share no state beyond the collector's members, so they
// can be asked in any order.
std::set<std::string> RPT_COLLECTOR::get_migration_target_devices() const
{
    RPT_ASSERT(m_cdb_chip!=NULL);
    const std::set<std::string> &targets = m_cdb_chip->get_dev_mig_targeted_device();
    return std::set<std::string>(targets.begin(), targets.end());
}

// True only when the family has the trait, the compile selects the mode and at least one target is
// listed. The trait comes first, so an unsupported family answers false before the compile action
// and the chip entry are asserted.
bool RPT_COLLECTOR::is_migration_design() const
{
    DEV_FAMILY_MANAGER family_mgr;
    if (!family_mgr.test_trait_of(m_base_device_family, RPT_MIGRATION_FAMILY_TRAIT))
        return false;

    const HDB_CMP_ACTION_PT_INSTANCE *cap_inst = m_facade->get_cap_instance();
    RPT_ASSERT(cap_inst != NULL);
    const HDB_ENUM_OPTION *option =
        HDB_ENUM_OPTION::get_enum_option(cap_inst, RPT_MIGRATION_MODE_OPTION);
    // An option the compile does not hold reads as no migration mode.
    const bool migration_mode = option && option->get_value() == RPT_MIGRATION_MODE_ENABLED;

    const std::set<std::string> targets = get_migration_target_devices();
    return !targets.empty() && migration_mode;
}

// Does not read the migration mode option, so its answer can differ from is_migration_design().
// Once the trait and the base-pin flag hold, an empty target list is an assertion failure and not
// a plain false.
bool RPT_COLLECTOR::is_same_frame_migration() const
{
    DEV_FAMILY_MANAGER family_mgr;
    const bool has_trait =
        family_mgr.test_trait_of(m_base_device_family, RPT_MIGRATION_FAMILY_TRAIT);
    RPT_ASSERT(m_cdb_chip != NULL);
    if (!has_trait || !m_cdb_chip->get_dev_mig_base_pin_sameframe())
        return false;

    DEV_PART_MANAGER part_mgr;
    const std::string &device_name = m_cdb_chip->get_device_name();
    RPT_ASSERT(part_mgr.exists_part_enum_by_string(device_name));
    const DEV_PART_ENUM part = part_mgr.get_part_enum_by_string(device_name);

    const std::set<std::string> selected_migration_devices = get_migration_target_devices();
    RPT_ASSERT(selected_migration_devices.size() != 0);

    std::vector<DEV_PART_ENUM> migration_part_enum_list;
    for (auto iter = selected_migration_devices.begin(); iter != selected_migration_devices.end();
         ++iter)
    {
        RPT_ASSERT(part_mgr.exists_part_enum_by_string(*iter));
        migration_part_enum_list.push_back(part_mgr.get_part_enum_by_string(*iter));
    }
    RPT_ASSERT(migration_part_enum_list.size() != 0);

    const int status = part_mgr.get_migration_status(part, migration_part_enum_list);
    // The status is a set of bits: 6 & 4 leaves 4 and gives true, 3 & 4 leaves 0 and gives false.
    return (status & RPT_MIGRATION_STATUS_SAME_FRAME) != 0;
}

// A null atom, an atom that is not a pin, an unplaced pin and a pin without the migration string
// all give RDB_UNASSIGNED. The device and its package are checked before the atom, so even a null
// atom needs a current device.
std::string RPT_COLLECTOR::get_migration_pin_id(const CDB_ATOM_NODE *atom) const
{
    std::string migration_pin_id = RDB_UNASSIGNED;

    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    if (!device)
        RPT_INTERNAL_ERROR("m_device != NULL");
    const DEV_PKG_INFO *pkg_info = device->get_pkg_info();
    RPT_ASSERT(pkg_info != NULL);

    if (!atom || !atom->is_pin())
        return migration_pin_id;

    const std::string location_name = CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
    if (location_name == RDB_UNASSIGNED)
        return migration_pin_id;

    const uint32_t pin_id = pkg_info->get_pin_id_by_string(location_name);
    RPT_ASSERT(pin_id != DEV_ILLEGAL_PIN_ID);
    if (pkg_info->is_valid_pin_string_enum(pin_id, RPT_MIGRATION_PIN_STRING))
        migration_pin_id = pkg_info->get_pin_string_data(pin_id, RPT_MIGRATION_PIN_STRING);
    return migration_pin_id;
}

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_migration_devices_table() const
{
    // Without an action point the collector has no chip entry and builders
    // find nothing; the panel is then simply absent.
    if (!m_cdb_chip)
        return nullptr;
    const std::set<std::string> targets = get_migration_target_devices();
    if (targets.empty())
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_MIGRATION_DEVICES_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);
    table_object->add_row(make_string_row({RDB_TBLHDR_MIGRATION_DEVICES}));
    for (const std::string &device_name : targets)
        table_object->add_row(make_string_row({device_name}));
    // The caller owns the table from here on; until then the unique_ptr frees it if adding a row
    // throws.
    return table_object.release();
}
