// Panels 7 and 80: report objects that name a file written elsewhere, the
// pin-out file (panel 20 writes it) and the equations file of the compile.
#include <string>
#include <vector>

#include "collector/rpt_collector.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/fio.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"

namespace
{
// Part trait of the parts that get no pin-out file.
constexpr int PART_TRAIT_NO_PINOUT_FILE = 9;
// Embedded object kinds: the equations file and the pin-out file.
constexpr int EMBEDDED_EQUATIONS_FILE = 6;
constexpr int EMBEDDED_PIN_FILE = 7;
// File extension kind of the equations file.
constexpr int EXTENSION_EQUATIONS_FILE = 131;

const char *const FITTED_SUFFIX = ".fit";
const char *const SYNTHESIZED_SUFFIX = ".map";
} // namespace

RDB_EMBEDDED_OBJECT *RPT_COLLECTOR::collect_pin_file_object()
{
    if (!m_dev_device || m_re_netlist_empty)
        return nullptr;

    // Unlike panel 20, a device without migration information is an ordinary
    // device here: only the current part counts.
    DEV_PART_MANAGER part_mgr;
    bool allowed = !part_mgr.test_part_trait_of(m_facade->get_device_part(),
                                                PART_TRAIT_NO_PINOUT_FILE);
    const DEV_MIGRATION_INFO *migration_info = m_dev_device->get_migration_info();
    if (allowed && migration_info)
        allowed = part_mgr.trait_matches_test_value_for_all_parts_in_list(
            migration_info->get_part_enum_list_in_migration_chain(), PART_TRAIT_NO_PINOUT_FILE,
            false);

    const bool make =
        (allowed && (!is_hssi_migrated_design() ||
                     cfg_is_on("enable_pinout_for_hssi_migrated_design", false))) ||
        cfg_is_on("rpt_dump_pin_file", false);
    if (!make)
        return nullptr;

    // A revision name that is not a plain file name would name a path outside
    // the output directory, and the writer writes no such file.
    if (!fio_is_plain_file_name(m_facade->get_revision_name()))
        return nullptr;

    RDB_EMBEDDED_OBJECT *object = new RDB_EMBEDDED_OBJECT(RDB_PINFILE, EMBEDDED_PIN_FILE);
    object->set_info_str(RPT_PINOUT_FILE::get_pinout_file_path(m_facade));
    return object;
}

RDB_EMBEDDED_OBJECT *RPT_COLLECTOR::collect_equation_file_object()
{
    RDB_EMBEDDED_OBJECT *object = new RDB_EMBEDDED_OBJECT(RDB_EQUATIONS, EMBEDDED_EQUATIONS_FILE);

    FIO_PATH path = m_facade->get_output_file_path();

    // The equations come from the Fitter once the chip has a routing-element
    // netlist, otherwise from synthesis.
    const CDB_DB_ENTRIES *db_entries = CDB_CMP_ENTRY::get_db_entries(m_facade->get_cap_instance());
    const CDB_CHIP_DB_ENTRY *chip = db_entries ? db_entries->get_chip_db_entry() : nullptr;
    const char *suffix = (!chip || chip->is_re_netlist_empty()) ? SYNTHESIZED_SUFFIX : FITTED_SUFFIX;

    path.base(m_facade->get_revision_name() + suffix);
    path.extension(FIO_EXTENSION_TYPE_INFO::get_extension_string(EXTENSION_EQUATIONS_FILE, ""));
    object->set_info_str(path.fullpath());
    return object;
}
