// Panel 19: the I/O bank usage table. One row per bonded bank of the package:
// its name, its used out of available user I/O pads and, on families with new
// device-database support, its VCCIO, VREF, VCCPD and VCCCLKIN voltages.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "collector/rpt_usage.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cmp_facade.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/rdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/pinout_file.h"

namespace
{
// Passes once over the design's pin atoms and once over the package's pins, then turns what it
// gathered into rows. The atom pass maps each pad to the atom on it; the package pass uses that
// map to count used pads and to decide whether a shared VREF pad still gives a reference. Counts
// and voltages are held in local vectors and maps keyed by bank number. The header is built only
// after the package pass, because the VCCPD and VCCCLKIN columns depend on whether a pin supplied
// a value.
constexpr int PAD_INFO_INT_NUM_BANKS = 4;
constexpr int PAD_INFO_BOOL_VREF_PIN_MODE = 2;

// These keys are read from a DEV_PAD, while the PIN_ keys below are read from the package by pin
// number. The two numberings are separate: VREF is bool 18 on a pad but bool 15 on a pin, so the
// groups must not be mixed.
constexpr int PAD_BOOL_USER_IO = 0;
constexpr int PAD_BOOL_IO_KIND_A = 7;
constexpr int PAD_BOOL_IO_KIND_B = 70;
constexpr int PAD_BOOL_IO_KIND_C = 71;
constexpr int PAD_BOOL_SHARED_VREF_A = 6;
constexpr int PAD_BOOL_VREF = 18;
constexpr int PAD_INT_BANK = 2;

constexpr int PIN_BOOL_USER_IO = 0;
constexpr int PIN_BOOL_VCCPD = 10;
constexpr int PIN_BOOL_VREF = 15;
constexpr int PIN_INT_BANK = 2; // DEV_PIN_INT_IO_BANK_ID
constexpr int PIN_INT_SUPPLY_KIND = 11;
constexpr int PIN_VEC_INT_BANKS = 3;
constexpr int SUPPLY_KIND_VCCCLKIN = 17;

constexpr int FAMILY_TRAIT_PIN_SPECIFIC_VOLTAGE = 115;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_VREF_USE = 23;

// Two different markers. NO_VOLTAGE is the starting value of each VREF slot and means nothing is
// recorded yet; INVALID_VOLTAGE is what the row code tests to print RDB_NONE.
constexpr DEV_VOLTAGE_ENUM NO_VOLTAGE = 1;
constexpr DEV_VOLTAGE_ENUM INVALID_VOLTAGE = 0;

std::string voltage_text(DEV_VOLTAGE_ENUM voltage)
{
    return dstr_get_user_string("voltage", voltage);
}

// A bank number read from the device must name one of its banks.
void check_bank(int bank, int num_banks)
{
    const int pin_bank_num = bank;
    // With a bank count of 0, no bank number passes.
    RPT_ASSERT(pin_bank_num < num_banks);
    RPT_ASSERT(pin_bank_num >= 0);
}

// Keeps the first reference voltage seen for a bank; a different one later
// is a broken device description.
void record_vref(std::vector<DEV_VOLTAGE_ENUM> &vref, int bank, DEV_VOLTAGE_ENUM voltage)
{
    // The check must precede the indexing, since a negative bank cast to size_t would become a
    // huge index.
    check_bank(bank, static_cast<int>(vref.size()));
    DEV_VOLTAGE_ENUM &slot = vref[static_cast<size_t>(bank)];
    // Callers filter out NO_VOLTAGE first. If a slot holds 5, another 5 changes nothing and a 6
    // raises the error, but so would a NO_VOLTAGE (1) passed at that point.
    if (slot == NO_VOLTAGE)
        slot = voltage;
    else if (slot != voltage)
        RPT_INTERNAL_ERROR("Inconsistent VREF voltage for IO bank");
}
} // namespace

RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_io_bank_usage_table()
{
    // Nothing to count without a device or a design, and the bank data is
    // only described for families with new device-database support.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;
    DEV_FAMILY_MANAGER family_manager;
    if (!family_manager.has_new_ddb_support(m_base_device_family))
        return nullptr;

    const DEV_PAD_INFO *pad_info = m_dev_device->get_pad_info();
    RPT_ASSERT(pad_info != 0);
    const int num_banks = pad_info->is_valid_int_enum(PAD_INFO_INT_NUM_BANKS)
                              ? pad_info->get_int_data(PAD_INFO_INT_NUM_BANKS)
                              : 0;
    // A missing, zero or negative bank count gives empty vectors; casting -1 directly would ask
    // for an enormous size. The row loop then runs zero times.
    const size_t bank_count = num_banks > 0 ? static_cast<size_t>(num_banks) : 0;
    std::vector<int32_t> used(bank_count, 0);
    std::vector<int32_t> available(bank_count, 0);
    std::vector<DEV_VOLTAGE_ENUM> vref(bank_count, NO_VOLTAGE);
    // Maps rather than vectors, so that a bank without a supply pin has no entry and an empty map
    // drops the whole column.
    std::map<int32_t, DEV_VOLTAGE_ENUM> vccpd;
    std::map<int32_t, DEV_VOLTAGE_ENUM> vccclkin;
    std::map<uint32_t, const CDB_ATOM_NODE *> pad_atoms;
    int32_t unplaced_pins = 0;

    const CDB_CHIP_DB_ENTRY_INTERNAL_FAMILY_VIEW *view = m_facade->get_internal_family_view();
    // This tests the internal family, whereas the early return above tested the base family. The
    // table can therefore still be made with only the bank and usage columns, which is also the
    // result when the view is null.
    const bool new_ddb =
        view && family_manager.has_new_ddb_support(view->get_internal_family_enum());
    const bool vref_pin_mode = pad_info->is_valid_bool_enum(PAD_INFO_BOOL_VREF_PIN_MODE) &&
                               pad_info->get_bool_data(PAD_INFO_BOOL_VREF_PIN_MODE);
    const bool pin_voltages =
        family_manager.test_trait_of(m_base_device_family, FAMILY_TRAIT_PIN_SPECIFIC_VOLTAGE);

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_IO_BANK_USAGE_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);

    for (const CDB_ATOM_NODE *atom : m_atom_netlist->get_node_list())
    {
        RPT_ASSERT(atom != NULL);
        if (!atom->is_pin())
            continue;
        const uint32_t location = atom->get_location_index();
        const uint32_t pad_id = pad_info->get_pad_id_by_global_id(location);
        // emplace keeps the first atom entered for a pad; a later atom with the same pad id is
        // ignored.
        pad_atoms.emplace(pad_id, atom);
        if (location == 0xFFFFFFFFu)
            ++unplaced_pins;
    }

    const DEV_PKG_INFO *pkg_info = m_dev_device->get_pkg_info();
    RPT_ASSERT(pkg_info != 0);

    auto atom_on_pad = [&pad_atoms](uint32_t pad_id) -> const CDB_ATOM_NODE * {
        // Atoms without a pad may have been entered under this id, so a lookup with it must not
        // find one of them.
        if (pad_id == DEV_ILLEGAL_PIN_ID)
            return nullptr;
        auto it = pad_atoms.find(pad_id);
        return it == pad_atoms.end() ? nullptr : it->second;
    };

    // Once set, the flag stays set for the rest of the walk. The counting block runs before the
    // VREF block of the same pin, so a pin whose own pad sets it is already treated as shared when
    // its reference is read.
    bool shared_vref = false;
    const uint32_t num_pins = static_cast<uint32_t>(pkg_info->get_number_of_pins());
    for (uint32_t p = 0; p < num_pins; ++p)
    {
        if (is_pin_bool_set(pkg_info, p, PIN_BOOL_USER_IO))
        {
            // Counting is per pad, not per pin: a pin bonded to two qualifying pads of a bank adds
            // 2 to that bank's available count.
            for (uint32_t pad_id : pkg_info->get_list_of_pad_ids(p))
            {
                const DEV_PAD *pad = pad_info->get_pad(static_cast<int>(pad_id));
                RPT_ASSERT(pad != NULL);
                if (!is_pad_bool_set(pad, PAD_BOOL_USER_IO) ||
                    !(is_pad_bool_set(pad, PAD_BOOL_IO_KIND_A) || is_pad_bool_set(pad, PAD_BOOL_IO_KIND_B) ||
                      is_pad_bool_set(pad, PAD_BOOL_IO_KIND_C)))
                    continue;
                if (pad->is_valid_int_enum(PAD_INT_BANK))
                {
                    const int bank = pad->get_int_data(PAD_INT_BANK);
                    check_bank(bank, num_banks);
                    const std::string bank_name = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(bank);
                    // Used and available are counted independently. An occupied pad on a
                    // configuration-only pin adds 1 to used and 0 to available.
                    if (atom_on_pad(pad_id))
                        ++used[static_cast<size_t>(bank)];
                    if (!is_config_only_pin(pkg_info, p, bank_name))
                        ++available[static_cast<size_t>(bank)];
                }
                if (!shared_vref && is_pad_bool_set(pad, PAD_BOOL_VREF) &&
                    is_pad_bool_set(pad, PAD_BOOL_SHARED_VREF_A))
                    shared_vref = true;
            }
        }

        if (pin_voltages)
        {
            if (is_pin_bool_set(pkg_info, p, PIN_BOOL_VCCPD))
            {
                const DEV_VOLTAGE_ENUM v = m_cdb_chip->get_voltage_at_pin(p);
                // A pin names its bank either as a single number or as a list. Unlike record_vref,
                // a later pin simply overwrites an earlier one. The bank is not range-checked, but
                // the rows only look up banks from 0 to num_banks - 1.
                if (pkg_info->is_valid_pin_int_enum(p, PIN_INT_BANK))
                    vccpd[pkg_info->get_pin_int_data(p, PIN_INT_BANK)] = v;
                else if (pkg_info->is_valid_pin_vec_int_enum(p, PIN_VEC_INT_BANKS))
                {
                    for (int bank : pkg_info->get_pin_vec_int_data(p, PIN_VEC_INT_BANKS))
                        vccpd[bank] = v;
                }
                else
                    RPT_INTERNAL_ERROR("Missing bank information for VCCPD");
            }
            // A VCCCLKIN pin without a bank number is skipped silently, where a VCCPD pin without
            // one is an internal error.
            if (pkg_info->is_valid_pin_int_enum(p, PIN_INT_SUPPLY_KIND) &&
                pkg_info->get_pin_int_data(p, PIN_INT_SUPPLY_KIND) == SUPPLY_KIND_VCCCLKIN &&
                pkg_info->is_valid_pin_int_enum(p, PIN_INT_BANK))
                vccclkin[pkg_info->get_pin_int_data(p, PIN_INT_BANK)] =
                    m_cdb_chip->get_voltage_at_pin(p);
        }

        DEV_VOLTAGE_ENUM v = NO_VOLTAGE;
        // check_bank admits only 0 to num_banks - 1, so num_banks itself is free as a marker: with
        // 8 banks, 0 to 7 are real and 8 means none.
        int bank = num_banks; // no bank
        if (vref_pin_mode && is_pin_bool_set(pkg_info, p, PIN_BOOL_VREF))
        {
            v = pin_voltages ? m_cdb_chip->get_voltage_at_pin(p)
                             : m_atom_io_util->get_vref_voltage(p, m_atom_netlist);
            if (pkg_info->is_valid_pin_int_enum(p, PIN_INT_BANK))
            {
                bank = pkg_info->get_pin_int_data(p, PIN_INT_BANK);
                check_bank(bank, num_banks);
            }
            else if (pkg_info->is_valid_pin_vec_int_enum(p, PIN_VEC_INT_BANKS))
            {
                // One pin can serve several banks, so they are recorded here directly. The
                // variable bank keeps its marker value, which stops the record_vref call after the
                // branches from running for this pin.
                if (v != NO_VOLTAGE)
                {
                    for (int vector_bank : pkg_info->get_pin_vec_int_data(p, PIN_VEC_INT_BANKS))
                        record_vref(vref, vector_bank, v);
                }
            }
            else
                RPT_INTERNAL_ERROR("Incomplete Bank ID info at vref pin");
        }
        else if (is_pin_bool_set(pkg_info, p, PIN_BOOL_USER_IO))
        {
            for (uint32_t pad_id : pkg_info->get_list_of_pad_ids(p))
            {
                const DEV_PAD *pad = pad_info->get_pad(static_cast<int>(pad_id));
                RPT_ASSERT(pad != NULL);
                if (!is_pad_bool_set(pad, PAD_BOOL_VREF))
                    continue;
                v = pin_voltages ? m_cdb_chip->get_voltage_at_pin(p)
                                 : m_cdb_chip->get_voltage_at_vref_pad(pad_id);
                // A shared VREF pad that carries a design signal gives no reference.
                const CDB_ATOM_NODE *atom = shared_vref ? atom_on_pad(pad_id) : nullptr;
                // The atom is looked up only when VREF pads are shared; otherwise it is null and
                // the voltage stands whatever occupies the pad.
                if (atom && !atom->test_bit(ATOM_BIT_VREF_USE))
                    v = NO_VOLTAGE;
                if (pad->is_valid_int_enum(PAD_INT_BANK))
                {
                    bank = pad->get_int_data(PAD_INT_BANK);
                    check_bank(bank, num_banks);
                }
                // The first pad that yields a voltage decides for the pin; a pad without one lets
                // the search go on.
                if (v != NO_VOLTAGE)
                    break;
            }
        }
        if (v != NO_VOLTAGE && bank != num_banks)
            record_vref(vref, bank, v);
    }

    // Cells are pushed further down under the same conditions and in the same order as these
    // headers, so a new column must be added in both places.
    std::vector<std::string> header = {RDB_BANK_ID, RDB_USAGE};
    const bool vccpd_column = new_ddb && !vccpd.empty();
    const bool vccclkin_column = new_ddb && !vccclkin.empty();
    if (new_ddb)
    {
        header.push_back(RDB_TBLHDR_VCCIO_VOLTAGE);
        header.push_back(RDB_TBLHDR_VREF_VOLTAGE);
    }
    if (vccpd_column)
        header.push_back(RDB_TBLHDR_VCCPD_VOLTAGE);
    if (vccclkin_column)
        header.push_back(RDB_TBLHDR_VCCCLKIN_VOLTAGE);
    table_object->add_row(make_string_row(header));

    const std::vector<bool> bonded = CUT_ATOM_IO::find_io_banks_bonded(m_dev_device, num_banks);
    for (int b = 0; b < num_banks; ++b)
    {
        const size_t index = static_cast<size_t>(b);
        // An unbonded bank gets no row. Its counts and voltages go only to the debug channel, and
        // only when the setting is on.
        if (!bonded[index])
        {
            if (cfg_is_on("rpt_debug_unbonded_banks", false))
            {
                std::string name = RDB_NONE;
                name = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(b);
                if (used[index] != 0)
                    rpt_debug_message("Unbonded bank %s has %d user I/O", name.c_str(), used[index]);
                if (available[index] != 0)
                    rpt_debug_message("Unbonded bank %s has %d user I/O available", name.c_str(),
                                      available[index]);
                const DEV_VOLTAGE_ENUM v =
                    m_atom_io_util->get_vccio_voltage_at_io_bank(b, pkg_info, m_action_pt_instance);
                if (v == NO_VOLTAGE)
                    rpt_debug_message("Unbonded bank %s has VCCIO %s", name.c_str(),
                                      voltage_text(v).c_str());
                else if (v == INVALID_VOLTAGE)
                {
                    rpt_debug_message("Invalid voltage value for UNBONDED bank %s from "
                                      "CUT_ATOM_IO::get_vccio_voltage_at_io_bank.",
                                      name.c_str());
                    rpt_debug_message("Family without HAS_PIN_SPECIFIC_VOLTAGE_SUPPORT trait?");
                }
                if (vref[index] == NO_VOLTAGE)
                    rpt_debug_message("Unbonded bank %s has VREF %s", name.c_str(),
                                      voltage_text(NO_VOLTAGE).c_str());
            }
            continue;
        }

        const bool transceiver = CUT_ATOM_IO::is_transceiver_bank(b);
        std::vector<std::string> cells;
        std::string name = RDB_NONE;
        name = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(b);
        cells.push_back(name);
        cells.push_back(format_value_with_detail(used[index], available[index]));
        RPT_ASSERT(m_cdb_chip != 0);
        if (new_ddb)
        {
            const DEV_VOLTAGE_ENUM v =
                m_atom_io_util->get_vccio_voltage_at_io_bank(b, pkg_info, m_action_pt_instance);
            // Both markers print RDB_NONE, but only INVALID_VOLTAGE is also reported on the debug
            // channel. A transceiver bank hides its VCCIO even when a real voltage was returned.
            if (v == INVALID_VOLTAGE)
            {
                rpt_debug_message("Invalid voltage value for bank %d from "
                                  "CUT_ATOM_IO::get_vccio_voltage_at_io_bank.",
                                  b);
                rpt_debug_message("Family without HAS_PIN_SPECIFIC_VOLTAGE_SUPPORT trait?");
                cells.push_back(RDB_NONE);
            }
            else if (v == NO_VOLTAGE || transceiver)
                cells.push_back(RDB_NONE);
            else
                cells.push_back(voltage_text(v));

            const DEV_VOLTAGE_ENUM r = vref[index];
            cells.push_back(r != INVALID_VOLTAGE && r != NO_VOLTAGE && !transceiver
                                ? voltage_text(r)
                                : std::string(RDB_NONE));
        }
        if (vccpd_column)
        {
            auto it = vccpd.find(b);
            // Only INVALID_VOLTAGE is blanked here; NO_VOLTAGE goes through voltage_text, unlike
            // in the VCCIO and VREF cells.
            cells.push_back(!transceiver && it != vccpd.end() && it->second != INVALID_VOLTAGE
                                ? voltage_text(it->second)
                                : std::string(RDB_NONE));
        }
        if (vccclkin_column)
        {
            auto it = vccclkin.find(b);
            // Unlike the other voltage cells, this one is also filled for transceiver banks.
            cells.push_back(it != vccclkin.end() && it->second != INVALID_VOLTAGE
                                ? voltage_text(it->second)
                                : std::string(RDB_NONE));
        }
        table_object->add_row(make_string_row(cells));
    }

    // Pins without a location belong to no bank and are absent from the counts above, so they
    // share one last row that gives their number without an available total.
    if (new_ddb && unplaced_pins > 0)
        table_object->add_row(
            make_string_row({RDB_UNKNOWN_IOBANK, std::to_string(unplaced_pins), RDB_NONE}));

    // Ownership passes to the caller here; until this point the unique_ptr holds the table.
    return table_object.release();
}
