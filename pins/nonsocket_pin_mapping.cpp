// Panel 8: the non-socket pin mapping table. For every package pin and every
// migration part whose package is not pin compatible, the pin of that
// part's package that corresponds to it, with the design signal on the pin
// or what the pin is used for.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_table_builders.h"
#include "host/cdb.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"

namespace
{
// Package pin strings: the pin name and the pin's type name.
constexpr int PIN_STRING_NAME = 0;
constexpr int PIN_STRING_TYPE_NAME = 1; // DEV_PIN_STRING_TYPE_NAME
constexpr uint32_t ILLEGAL_PAD_ID = 0xFFFFFFFFu;

std::string pin_string(const DEV_PKG_INFO *package, uint32_t pin, int item)
{
    if (!package || !package->is_valid_pin_string_enum(pin, item))
        return std::string();
    return package->get_pin_string_data(pin, item);
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_nonsocket_pin_mapping_table()
{
    // The writer object below needs the device and the compiled netlist.
    if (!m_dev_device || !m_action_pt_instance || !m_cdb_chip || !m_atom_netlist)
        return nullptr;

    const DEV_MIGRATION_INFO *migration_info = m_dev_device->get_migration_info();
    RDB_TABLE_OBJECT *table_object = create_table(RDB_NONSOCKET_PIN_MAPPING_TABLE_NAME);
    RPT_ASSERT(table_object != NULL);
    std::unique_ptr<RDB_TABLE_OBJECT> table(table_object);

    if (!migration_info || migration_info->get_number_of_migratable_parts() == 0 ||
        !migration_info->has_nonsocket_migration())
        return table.release();

    table->add_row(make_string_row(
        {RDB_TBLHDR_PIN_NAME, RDB_TBLHDR_PIN_ID, RDB_TBLHDR_MIGRATION_PIN_ID}));

    const DEV_PKG_INFO *pkg_info = m_dev_device->get_pkg_info();
    const DEV_BASIC_INFO *basic_info = m_dev_device->get_basic_info();
    const DEV_PAD_INFO *pad_info = m_dev_device->get_pad_info();
    const int pin_count = pkg_info ? pkg_info->get_number_of_pins() : 0;
    const int part_count = migration_info->get_number_of_migratable_parts();

    // Only the writer's unused-pin usage is needed. It never writes a
    // pin-out file (write() is not called), and the table it makes is not
    // handed on, so it goes with the writer.
    RPT_PINOUT_FILE writer(this, m_device_info, m_facade);
    std::unique_ptr<RDB_TABLE_OBJECT> unused_writer_table(writer.m_table);
    writer.m_table = nullptr;

    RPT_PAD_ATOM_MAP pad_atoms;
    for (auto it = m_atom_netlist->begin_node_list(); it != m_atom_netlist->end_node_list(); ++it)
    {
        const CDB_ATOM_NODE *atom = *it;
        RPT_ASSERT(atom != NULL);
        if (atom->is_pin())
            pad_atoms.emplace(pad_info->get_pad_id_by_global_id(atom->get_location_index()), atom);
    }

    const DEV_PART_ENUM current_part = basic_info->get_part_enum();
    for (int pin = 0; pin < pin_count; ++pin)
    {
        const uint32_t pin_id = static_cast<uint32_t>(pin);
        for (int part = 0; part < part_count; ++part)
        {
            const uint32_t migration_pin = migration_info->get_pin_mapping(part, pin_id);
            if (migration_pin == DEV_ILLEGAL_MIG_PIN_ID ||
                migration_info->get_part_enum_of(part) == current_part)
                continue;

            const std::vector<uint32_t> &pad_ids = pkg_info->get_list_of_pad_ids(pin_id);
            const uint32_t first_pad = pad_ids.empty() ? ILLEGAL_PAD_ID : pad_ids.front();
            const CDB_ATOM_NODE *atom = find_pad_atom(pad_atoms, first_pad);

            const std::string location = pin_string(pkg_info, pin_id, PIN_STRING_NAME);
            const std::string migration_location =
                pin_string(migration_info->get_pkg_info_of(part), migration_pin, PIN_STRING_NAME);

            std::string name;
            if (atom)
                name = CUT_RPT_UTILITY::get_atom_name(atom);
            else if (!pad_ids.empty())
                name = writer.get_unused_pin_usage(
                    pin_id, pad_info->get_pad(static_cast<int>(first_pad)));
            else
                name = pin_string(pkg_info, pin_id, PIN_STRING_TYPE_NAME);

            table->add_row(make_string_row({name, location, migration_location}));
        }
    }
    return table.release();
}
