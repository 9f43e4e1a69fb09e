// The three row builders of the pin-out file: bonded user I/O pins (one
// table row per pad, one file line per pin), supply and reference pins, and
// every other package pin.
#include <string>
#include <vector>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/acf.h"
#include "host/cdb.h"
#include "host/cfg.h"
#include "host/cut.h"
#include "host/dev.h"
#include "host/dev_migration.h"
#include "host/dev_part_info.h"
#include "host/gen.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/pin_cell_texts.h"
#include "pins/pinout_file.h"

namespace
{
// Keys for pin data in the package info. Pads have their own keys further down and the numbers
// overlap: 2 is the bank type name flag for a pin and a column I/O flag for a pad. A key must
// therefore go with the matching call, is_pin_bool_set or is_pad_bool_set.
constexpr int PIN_BOOL_USER_IO = 0;
constexpr int PIN_BOOL_BANK_TYPE_NAME = 2;
constexpr int PIN_BOOL_GND = 6;
constexpr int PIN_BOOL_BANK_VOLTAGE_A = 5;
constexpr int PIN_BOOL_BANK_VOLTAGE_B = 8;
constexpr int PIN_BOOL_PAD_INFO_VOLTAGE = 10;
constexpr int PIN_BOOL_VREF = 15;
constexpr int PIN_BOOL_NO_DIRECTION = 26;
constexpr int PIN_BOOL_CONFIG_ONLY = 29;
constexpr int PIN_INT_BANK = 2; // DEV_PIN_INT_IO_BANK_ID
constexpr int PIN_INT_VOLTAGE = 3;
constexpr int PIN_INT_PACKAGE_DELAY = 9;
constexpr int PIN_INT_SUPPLY_KIND = 11;
constexpr int PIN_STRING_TYPE_NAME = 1; // DEV_PIN_STRING_TYPE_NAME

constexpr int PAD_BOOL_BONDED = 0;
constexpr int PAD_BOOL_COLUMN_IO_A = 1;
constexpr int PAD_BOOL_COLUMN_IO_B = 2;
constexpr int PAD_BOOL_ROW_IO_A = 3;
constexpr int PAD_BOOL_ROW_IO_B = 4;
constexpr int PAD_BOOL_USER_IO = 7;
constexpr int PAD_BOOL_AUX_USAGE = 11;
constexpr int PAD_BOOL_VREF_A = 18;
constexpr int PAD_BOOL_NO_PULL = 19;
constexpr int PAD_BOOL_POWER = 20;
constexpr int PAD_BOOL_BANK_VOLTAGE = 21;
constexpr int PAD_BOOL_DEFAULT_VOLTAGE = 22;
constexpr int PAD_BOOL_GND = 23;
constexpr int PAD_BOOL_HASH_PREFIX = 50;
constexpr int PAD_BOOL_CARET_PREFIX = 59;
constexpr int PAD_BOOL_NON_MIGRATABLE = 110;
constexpr int PAD_BOOL_NO_BUS_HOLD = 113;
constexpr int PAD_BOOL_NO_WEAK_PULL_UP = 114;
constexpr int PAD_BOOL_WEAK_PULL_UP = 116;
constexpr int PAD_BOOL_VREF_B = 119;
constexpr int PAD_INT_BANK = 2;
constexpr int PAD_STRING_VREF_NAME = 1;
constexpr int PAD_STRING_AUX_NAME = 4;

constexpr int PAD_INFO_BOOL_VREF_SUPPLY = 2;
constexpr int PAD_INFO_INT_VOLTAGE = 15;

constexpr int FAMILY_TRAIT_PIN_SPECIFIC_VOLTAGE = 115;
constexpr DEV_FAMILY_ENUM BASE_FAMILY_NO_AUX_DIRECTION = 8;
constexpr DEV_FAMILY_ENUM BASE_FAMILY_GXB_VCC_24 = 56;
constexpr DEV_FAMILY_ENUM FAMILY_VCCINT_A = 53;
constexpr DEV_FAMILY_ENUM FAMILY_VCCINT_B = 40;
constexpr DEV_FAMILY_ENUM FAMILY_NO_SUPPLY_BANK_A = 46;
constexpr DEV_FAMILY_ENUM FAMILY_NO_SUPPLY_BANK_B = 47;
constexpr DEV_FAMILY_ENUM FAMILY_NO_BANK_TYPE_NAME_A = 31;
constexpr DEV_FAMILY_ENUM FAMILY_NO_BANK_TYPE_NAME_B = 32;

constexpr int PIN_KIND_RESERVED = 2;
// Where a reserved output's data arrives: on this port of the output buffer when the atom is an
// I/O pad, otherwise on the pin atom's own port in the next constant.
constexpr DB_INPUT_PORT_TYPE OBUF_PORT_DATA_IN = 9;
constexpr DB_INPUT_PORT_TYPE PIN_PORT_DATA_IN = 19;
constexpr ACF_VARIABLE_TYPE_ENUM ASSIGNMENT_PACKAGE_DELAY = 264;
constexpr ACF_VARIABLE_TYPE_ENUM ASSIGNMENT_TEMPDIODE_TO_GND = 942;
constexpr CDB_CHIP_DB_ENTRY::RESERVED_MODE RESERVED_WITH_BUS_HOLD =
    CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_INPUT_TRI_STATED_WITH_BUS_HOLD;
constexpr CDB_CHIP_DB_ENTRY::RESERVED_MODE RESERVED_WITH_WEAK_PULL_UP =
    CDB_CHIP_DB_ENTRY::RESERVED_MODE_AS_INPUT_TRI_STATED_WITH_WEAK_PULL_UP;

// "No voltage" and "0 V" are different values. Both leave the voltage cell of a supply pin empty,
// but 0 V also makes write_power_pin_row look at the supply kind to see whether the pin is a
// ground.
constexpr DEV_VOLTAGE_ENUM NO_VOLTAGE = 0;
constexpr DEV_VOLTAGE_ENUM ZERO_VOLTS = 1;
constexpr DEV_VOLTAGE_ENUM VOLTAGE_1_2 = 19;
constexpr DEV_VOLTAGE_ENUM VOLTAGE_VCCH_B = 24;
constexpr DEV_VOLTAGE_ENUM VOLTAGE_VCCA = 30;
constexpr DEV_VOLTAGE_ENUM VOLTAGE_AUTO = 33;
// The flag list is indexed by the voltage enum, so it covers values 0 to 36. The indexes set by
// hand below, up to 29, lie inside it.
constexpr size_t NUM_VOLTAGE_FLAGS = 37;

constexpr int SUPPLY_KIND_GND = 10;
constexpr int SUPPLY_KIND_GND_FIRST = 19;
constexpr int SUPPLY_KIND_GND_LAST = 24;
constexpr int SUPPLY_KIND_UNCHANGED = 15;
constexpr int SUPPLY_KIND_CONFIGURATION = 16;
// Kinds 23 and 24 also lie in the ground range 19 to 24. Which reading applies depends on the
// pin's voltage: at 0 V the kind makes it a ground, and with VOLTAGE_AUTO it selects a pair of
// voltages.
constexpr int SUPPLY_KIND_AUTO_A = 23;
constexpr int SUPPLY_KIND_AUTO_B = 24;

std::string voltage_text(DEV_VOLTAGE_ENUM voltage)
{
    return dstr_get_user_string("voltage", voltage);
}

bool starts_with(const std::string &text, const char *prefix)
{
    // A text shorter than the prefix compares as unequal, so short and empty names need no length
    // test first.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool contains(const std::string &text, const char *part)
{
    return text.find(part) != std::string::npos;
}

bool is_family(DEV_FAMILY_ENUM family, DEV_FAMILY_ENUM first, DEV_FAMILY_ENUM second)
{
    return family == first || family == second;
}

// The reservation suffix of a reserved user pin; weak_pull_up becomes "On"
// for a reserved input with weak pull-up.
std::string reservation_suffix(const CUT_ATOM_IO *cut_io, const CDB_ATOM_NODE *atom,
                               std::string &weak_pull_up)
{
    // An input leaves here with one of two suffixes. The weak pull-up cell is changed in the first
    // case and stays as the caller set it in all others.
    if (atom->is_input())
    {
        if (cut_io->is_weak_pull_up_used(atom))
        {
            weak_pull_up = "On";
            return " / RESERVED_INPUT_WITH_WEAK_PULLUP";
        }
        return " / RESERVED_INPUT";
    }
    // A reserved atom that is neither input nor output gets no suffix, so its row shows the plain
    // atom name.
    if (!atom->is_output())
        return std::string();
    const CDB_ATOM_ITERM *driven = nullptr;
    if (atom->is_io_pad())
    {
        const CDB_ATOM_NODE *obuf = cut_io->get_output_buffer(atom);
        RPT_ASSERT(obuf != NULL);
        driven = obuf->get_input_term_by_type(OBUF_PORT_DATA_IN);
    }
    else
        driven = atom->get_input_term_by_type(PIN_PORT_DATA_IN);
    // Open drain is tested before the driven value, so such an output keeps this suffix even when
    // its data input is tied to ground or VCC.
    if (cut_io->get_open_drain(atom))
        return " / RESERVED_OUTPUT_OPEN_DRAIN";
    // The port may be absent or unconnected, and both cases end in the general suffix at the
    // bottom, as does an output driven by an ordinary signal. An output tied to ground gets no
    // suffix at all.
    if (driven && driven->is_connected())
    {
        if (driven->is_gnd())
            return std::string();
        if (driven->is_logical_vcc())
            return " / RESERVED_OUTPUT_DRIVEN_HIGH";
    }
    return " / RESERVED";
}
} // namespace

// Works out the cells pad by pad and hands them to write_pin_row. The strings live outside the
// loop: bank, bus hold, weak pull-up and package delay keep the last pad's value unless the
// current pad sets them, while the other per-pad cells are set anew. A pin without pads produces
// no row.
void RPT_PINOUT_FILE::write_io_pin_row(uint32_t pin_id, bool write_line)
{
    std::string pad_id_text;
    std::string name_usage = "NC";
    std::string location;
    std::string migration_location;
    std::string direction;
    std::string io_standard;
    std::string voltage;
    std::string bank = RDB_NONE;
    std::string user_assignment;
    std::string location_type = RDB_NONE;
    std::string termination = RDB_NONE;
    std::string bus_hold = RDB_NO;
    std::string weak_pull_up = "Off";
    std::string package_delay = "--";
    std::string prefix;
    // Location and migration location come from this call alone; name and bank are starting values
    // that the pad loop can replace.
    get_pin_texts(pin_id, location, migration_location, name_usage, bank);

    DEV_FAMILY_MANAGER family_manager;
    // Decides where the voltage of a reference pad is looked up: by pin for families with this
    // trait, by pad for the rest.
    const bool pin_specific_voltage =
        family_manager.test_trait_of(m_base_device_family, FAMILY_TRAIT_PIN_SPECIFIC_VOLTAGE);
    const std::vector<uint32_t> &pad_ids = m_pkg_info->get_list_of_pad_ids(pin_id);
    bool first_pad = true;
    for (uint32_t pad_id : pad_ids)
    {
        const DEV_PAD *pad = m_pad_info->get_pad(static_cast<int>(pad_id));
        RPT_ASSERT(pad != NULL);
        // The caller's pin came from the package data, and the pad data must agree that it is
        // bonded; a mismatch between the two databases is an internal error.
        if (!is_pad_bool_set(pad, PAD_BOOL_BONDED))
            RPT_INTERNAL_ERROR("PACKAGE_INFO says pin is bonded, but PAD_INFO disagrees.");

        pad_id_text = gen_itoa(pad_id);
        // A first value that later steps may replace: the power and ground flags, an idle
        // reference pad and the pad's special function each override it.
        direction = get_pin_direction(pad_id);
        io_standard = get_io_standard_text(pad_id);
        voltage.clear();

        const CDB_ATOM_NODE *atom = find_atom_at_pad(pad_id);
        // Set when an atom sits on the pad and the prefix option is off. It keeps the prefix away
        // from user names, while unused pads get theirs regardless of the option.
        bool plain_name = false;
        if (atom)
        {
            plain_name = !cfg_is_on("rpt_add_pin_prefixes");
            // The cell has three states: "Y" or "N" for a pad in use and empty for an unused one.
            // The NC check in write_pin_row relies on the empty state.
            user_assignment = is_pin_location_user_assigned(atom) ? "Y" : "N";
        }
        else
            user_assignment.clear();

        // A pad flagged as both power and ground is reported as "power", since that flag is asked
        // first.
        if (is_pad_bool_set(pad, PAD_BOOL_POWER))
            direction = "power";
        else if (is_pad_bool_set(pad, PAD_BOOL_GND))
            direction = "gnd";

        if (pad->is_valid_int_enum(PAD_INT_BANK))
            bank = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(pad->get_int_data(PAD_INT_BANK));

        location_type = RDB_NONE;
        // The row flags are asked before the column flags, so they win if a pad has both. A pad
        // that is not user I/O keeps the "none" text.
        if (is_pad_bool_set(pad, PAD_BOOL_USER_IO))
        {
            if (is_pad_bool_set(pad, PAD_BOOL_ROW_IO_A) || is_pad_bool_set(pad, PAD_BOOL_ROW_IO_B))
                location_type = RDB_ROW_IO;
            else if (is_pad_bool_set(pad, PAD_BOOL_COLUMN_IO_A) ||
                     is_pad_bool_set(pad, PAD_BOOL_COLUMN_IO_B))
                location_type = RDB_COLUMN_IO;
        }

        termination = get_termination_text(atom);

        bool with_prefix = true;
        // A reference pad has three outcomes. With a real reference voltage it shows its reference
        // name and that voltage; without one, a pad that can be user I/O is shown as ordinary I/O;
        // a dedicated pad without a voltage is shown as ground.
        if (is_pad_bool_set(pad, PAD_BOOL_VREF_A) || is_pad_bool_set(pad, PAD_BOOL_VREF_B))
        {
            const DEV_VOLTAGE_ENUM vref = pin_specific_voltage
                                              ? m_cdb_chip->get_voltage_at_pin(pin_id)
                                              : m_cdb_chip->get_voltage_at_vref_pad(pad_id);
            if (vref != NO_VOLTAGE && vref != ZERO_VOLTS)
            {
                voltage = voltage_text(vref);
                if (is_pad_bool_set(pad, PAD_BOOL_USER_IO))
                {
                    // A dual-purpose pad takes its reference name from the auxiliary function, a
                    // dedicated one from its own name entry. Each entry is tested before it is
                    // read, and a missing one is an internal error.
                    if (!pad->is_valid_string_enum(PAD_STRING_AUX_NAME))
                        RPT_INTERNAL_ERROR("Found a VREF pin that can also be used as a regular "
                                           "IO, but was unable to look up the auxiliary "
                                           "function name.");
                    name_usage = pad->get_string_data(PAD_STRING_AUX_NAME);
                }
                else
                {
                    if (!pad->is_valid_string_enum(PAD_STRING_VREF_NAME))
                        RPT_INTERNAL_ERROR("Unable to determine the name of a VREF pin");
                    name_usage = pad->get_string_data(PAD_STRING_VREF_NAME);
                }
                name_usage = gen_toupper(name_usage);
                // The name is now that of a dedicated function, so no prefix goes in front of it.
                with_prefix = false;
            }
            else if (is_pad_bool_set(pad, PAD_BOOL_USER_IO))
                name_usage =
                    atom ? CUT_RPT_UTILITY::get_atom_name(atom) : get_unused_pin_usage(pin_id, pad);
            else
            {
                // Bank becomes an empty text here and not the "none" text, so the cell is empty in
                // the table as well as in the file.
                name_usage = "GND";
                direction = "gnd";
                io_standard.clear();
                bank.clear();
            }
        }
        else
        {
            if (atom)
            {
                name_usage = CUT_RPT_UTILITY::get_atom_name(atom);
                // The suffix goes behind the atom name, so a reserved input named "a" reads "a /
                // RESERVED_INPUT". The call can also switch the weak pull-up cell to "On".
                if (m_cut_io->test_pin_kind(atom, PIN_KIND_RESERVED))
                    name_usage += reservation_suffix(m_cut_io, atom, weak_pull_up);
            }
            else
            {
                name_usage = get_unused_pin_usage(pin_id, pad);
                if (is_pad_bool_set(pad, PAD_BOOL_POWER))
                {
                    const DEV_VOLTAGE_ENUM default_voltage =
                        DEV_OPERATING_CONDITIONS::get_default_voltage(
                            m_basic_info->get_part_enum());
                    const std::string default_text = default_voltage == NO_VOLTAGE
                                                         ? std::string()
                                                         : voltage_text(default_voltage);
                    // For an unused power pad the default-voltage flag goes before the
                    // bank-voltage flag. With the latter, the voltage of the pad's bank is used; a
                    // pad without a bank falls back to a text derived from the default. With
                    // neither flag the cell stays empty.
                    if (is_pad_bool_set(pad, PAD_BOOL_DEFAULT_VOLTAGE))
                        voltage = default_text;
                    else if (is_pad_bool_set(pad, PAD_BOOL_BANK_VOLTAGE))
                    {
                        if (pad->is_valid_int_enum(PAD_INT_BANK))
                        {
                            const DEV_VOLTAGE_ENUM bank_voltage =
                                m_cut_io->get_vccio_voltage_at_io_bank(
                                    pad->get_int_data(PAD_INT_BANK), m_pkg_info,
                                    m_action_pt_instance);
                            // A bank without a voltage leaves the cell empty instead of printing
                            // the text of enum value 0.
                            if (bank_voltage != NO_VOLTAGE)
                                voltage = voltage_text(bank_voltage);
                        }
                        else
                            voltage = get_default_io_voltage_text(default_text);
                    }
                }
            }
            // When the row shows the pad's auxiliary name, the pad is listed for its special
            // function, so the direction is taken from that function. Input is asked first, then
            // output, then bidirectional; if none fits, the direction found earlier stays. Pads
            // with the caret flag are exempt in one base family.
            if (!(m_base_device_family == BASE_FAMILY_NO_AUX_DIRECTION &&
                  is_pad_bool_set(pad, PAD_BOOL_CARET_PREFIX)) &&
                pad->is_valid_string_enum(PAD_STRING_AUX_NAME) &&
                name_usage == pad->get_string_data(PAD_STRING_AUX_NAME))
            {
                if (is_input_function_pad(pad))
                    direction = "input";
                else if (is_output_function_pad(pad))
                    direction = "output";
                else if (is_bidir_function_pad(pad))
                    direction = "bidir";
            }
        }

        if (with_prefix && !plain_name)
            prefix = get_pin_prefix(pad_id);

        // Comes after the name is final, because it compares the text, and replaces any voltage
        // found above. The base family selects which of the two values is shown.
        if (is_gxb_vcc_pad(pad) && name_usage == "GXB_VCC*")
            voltage = voltage_text(m_base_device_family == BASE_FAMILY_GXB_VCC_24 ? VOLTAGE_VCCH_B
                                                                                  : VOLTAGE_1_2);

        if (atom)
        {
            // These tests only switch the cells on; they do not set them back to "No" or "Off".
            if (m_cut_io->is_bus_hold_used(atom))
                bus_hold = RDB_YES;
            if (m_cut_io->is_weak_pull_up_used(atom))
                weak_pull_up = "On";
        }
        else if (is_pad_bool_set(pad, PAD_BOOL_HASH_PREFIX) ||
                 is_pad_bool_set(pad, PAD_BOOL_CARET_PREFIX) ||
                 is_pad_bool_set(pad, PAD_BOOL_AUX_USAGE) ||
                 is_pad_bool_set(pad, PAD_BOOL_NO_PULL) || is_pad_bool_set(pad, PAD_BOOL_VREF_A))
        {
            // Pads with one of these flags are not treated as plain unused I/O, so neither setting
            // applies and the chip's mode for unused pins is not consulted.
            bus_hold = RDB_NONE;
            weak_pull_up = RDB_NONE;
        }
        else
        {
            // Plain unused I/O follows the chip-wide reserved mode. A pad flag saying that the
            // feature does not exist goes before the mode, so such a pad shows "none" even if the
            // mode asks for the feature.
            const CDB_CHIP_DB_ENTRY::RESERVED_MODE mode =
                m_cdb_chip->get_unused_pins_reserved_mode();
            if (is_pad_bool_set(pad, PAD_BOOL_NO_BUS_HOLD))
                bus_hold = RDB_NONE;
            else if (mode == RESERVED_WITH_BUS_HOLD)
                bus_hold = RDB_YES;
            if (is_pad_bool_set(pad, PAD_BOOL_NO_WEAK_PULL_UP))
                weak_pull_up = RDB_NONE;
            else if (mode == RESERVED_WITH_WEAK_PULL_UP)
                weak_pull_up = "On";
        }
        // Has to come last: it overrides a "none" set above and replaces the row or column text in
        // the location type.
        if (is_pad_bool_set(pad, PAD_BOOL_WEAK_PULL_UP))
        {
            weak_pull_up = "On";
            location_type = RDB_WEAK_PULL_UP;
        }

        if (atom && m_has_package_delay)
        {
            const HDB_INSTANCE_NAME *atom_iname = atom->get_instance_name();
            RPT_ASSERT(atom_iname != 0);
            const HDB_BOOL_OPTION *delay_option =
                HDB_BOOL_OPTION::get_bool_option(atom_iname, ASSIGNMENT_PACKAGE_DELAY);
            // The delay appears only when the assignment on this atom is switched on; otherwise
            // "--" stays. The number belongs to the pin, not the pad, so a stored 35 gives "35ps".
            if (delay_option && delay_option->get_value())
                package_delay =
                    gen_itoa(m_pkg_info->get_pin_int_data(pin_id, PIN_INT_PACKAGE_DELAY)) + "ps";
        }

        if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_CONFIG_ONLY) && name_usage == "NC")
            bank.clear();

        // Every pad adds a table row, but only the first one may write a line; otherwise a pin
        // with two pads would appear twice in the file.
        write_pin_row(pad_id_text, name_usage, location, migration_location, direction, io_standard,
                      voltage, bank, user_assignment, location_type, termination, bus_hold,
                      weak_pull_up, package_delay, prefix, write_line && first_pad);
        // The prefix is assigned only under a condition, so without this a pad that gets none
        // would show the one of the pad before it.
        prefix.clear();
        first_pad = false;
    }
}

// Builds one row per supply pin, in a fixed order: name, voltage value, voltage text, bank. The
// tests on the name use its original spelling, so the change to upper case has to stay behind
// them.
void RPT_PINOUT_FILE::write_power_pin_row(uint32_t pin_id, bool write_line)
{
    std::string name_usage = "NC";
    std::string location;
    std::string migration_location;
    std::string direction;
    std::string bank = RDB_NONE;
    const bool vref_supply = m_pad_info->is_valid_bool_enum(PAD_INFO_BOOL_VREF_SUPPLY) &&
                             m_pad_info->get_bool_data(PAD_INFO_BOOL_VREF_SUPPLY);
    get_pin_texts(pin_id, location, migration_location, name_usage, bank);

    direction = "power";
    // Replaces whatever name get_pin_texts delivered. A pin without a type name still gets a row,
    // with this sentence in the name cell.
    name_usage = m_pkg_info->is_valid_pin_string_enum(pin_id, PIN_STRING_TYPE_NAME)
                     ? m_pkg_info->get_pin_string_data(pin_id, PIN_STRING_TYPE_NAME)
                     : std::string("This VCC IO pin has no name.");

    const bool has_bank = m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_BANK);
    // The VCCIO voltage of the pin's bank; no voltage when the pin has no bank.
    auto bank_voltage = [&]() -> DEV_VOLTAGE_ENUM
    {
        if (!has_bank)
            return NO_VOLTAGE;
        return m_cut_io->get_vccio_voltage_at_io_bank(
            m_pkg_info->get_pin_int_data(pin_id, PIN_INT_BANK), m_pkg_info, m_action_pt_instance);
    };
    const bool vref_pin = vref_supply && is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_VREF);

    DEV_FAMILY_MANAGER family_manager;
    DEV_VOLTAGE_ENUM v = NO_VOLTAGE;
    if (!family_manager.test_trait_of(m_base_device_family, FAMILY_TRAIT_PIN_SPECIFIC_VOLTAGE))
    {
        // The first rule that fits decides, so the order matters: pin flags go before name tests,
        // and "VCCH_B" must be tested before the general "VCCH" start, which would match it too. A
        // pin that fits no rule gets the part's default voltage.
        if (vref_pin)
        {
            v = m_cut_io->get_vref_voltage(pin_id, m_atom_netlist);
            name_usage = normalize_vrefb_name(name_usage);
        }
        else if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_PAD_INFO_VOLTAGE))
            v = m_pad_info->get_int_data(PAD_INFO_INT_VOLTAGE);
        else if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_BANK_VOLTAGE_B) ||
                 is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_BANK_VOLTAGE_A))
            v = bank_voltage();
        else if (contains(name_usage, "VCCH_B"))
        {
            v = bank_voltage();
            // Two values are accepted for these pins, and anything else becomes VOLTAGE_VCCH_B.
            // That includes "no voltage", which bank_voltage returns for a pin without a bank.
            if (v != VOLTAGE_1_2 && v != VOLTAGE_VCCH_B)
                v = VOLTAGE_VCCH_B;
        }
        else if (gen_toupper(name_usage.substr(0, 4)) == "VCCH")
            v = bank_voltage();
        else if (name_usage == "VCCA")
            v = VOLTAGE_VCCA;
        else
            v = DEV_OPERATING_CONDITIONS::get_default_voltage(m_basic_info->get_part_enum());
        // A voltage stored for the pin itself overrides every rule above, the reference voltage
        // included.
        if (m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_VOLTAGE))
            v = m_pkg_info->get_pin_int_data(pin_id, PIN_INT_VOLTAGE);
    }
    else
    {
        v = m_cdb_chip->get_voltage_at_pin(pin_id);
        // The chip reports 0 V and the pin has a supply kind, with -1 standing for none. The kind
        // then tells whether the pin really is a ground.
        if (v == ZERO_VOLTS && m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_SUPPLY_KIND) &&
            m_pkg_info->get_pin_int_data(pin_id, PIN_INT_SUPPLY_KIND) != -1)
        {
            const int kind = m_pkg_info->get_pin_int_data(pin_id, PIN_INT_SUPPLY_KIND);
            // Kinds 10 and 19 to 24 turn the row into a ground row without a direction. Kind 15 is
            // accepted silently, and any other kind leaves the row as it is but writes a debug
            // message. The voltage cell is empty in all of these cases.
            if (kind == SUPPLY_KIND_GND ||
                (kind >= SUPPLY_KIND_GND_FIRST && kind <= SUPPLY_KIND_GND_LAST))
            {
                name_usage = "GND";
                direction.clear();
            }
            else if (kind != SUPPLY_KIND_UNCHANGED)
                rpt_debug_message("Pin %d (%s) has %s == 0V", static_cast<int>(pin_id),
                                  name_usage.c_str(),
                                  astr_get_user_string("DEV_POWER_SUPPLY_ENUM", kind).c_str());
        }
    }
    if (vref_pin)
        name_usage = normalize_vrefb_name(name_usage);

    std::string voltage;
    // Stands before the name test, so a VCCH_B pin without a voltage gets an empty cell and not
    // the pair of values.
    if (v == NO_VOLTAGE || v == ZERO_VOLTS)
        voltage.clear();
    else if (contains(name_usage, "VCCH_B"))
    {
        // The single value is printed only if the pin has a bank and that bank reports one of the
        // two accepted voltages. Otherwise the exact value is open and both are shown, so a pin
        // without a bank reads "1.2V/1.5V".
        const DEV_VOLTAGE_ENUM at_bank = bank_voltage();
        voltage = has_bank && (at_bank == VOLTAGE_1_2 || at_bank == VOLTAGE_VCCH_B)
                      ? voltage_text(v)
                      : std::string("1.2V/1.5V");
    }
    else if (v == VOLTAGE_AUTO)
    {
        // An automatic voltage stands for several possible values, and the supply kind tells which
        // ones. A pin without a kind, or with a kind not handled below, is an internal error.
        if (!m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_SUPPLY_KIND))
            RPT_INTERNAL_ERROR("Auto voltage on a non-power pin type");
        std::vector<bool> flags(NUM_VOLTAGE_FLAGS, false);
        const int kind = m_pkg_info->get_pin_int_data(pin_id, PIN_INT_SUPPLY_KIND);
        if (kind == SUPPLY_KIND_CONFIGURATION)
        {
            if (!CUT_DEV_RESOURCE_UTIL::find_configuration_device_support_voltage(
                    m_cdb_chip->get_programming_mode(), flags))
                rpt_debug_message("Warning: Programming voltage not defined for %s family! Check "
                                  "PAD_INFO 2D_INT_CONFIGURATION_VOLTAGES",
                                  dstr_get_debug_string("family", m_user_device_family).c_str());
        }
        else if (kind == SUPPLY_KIND_AUTO_A)
            flags[28] = flags[29] = true;
        else if (kind == SUPPLY_KIND_AUTO_B)
            flags[23] = flags[24] = true;
        else
            RPT_INTERNAL_ERROR("Auto voltage on a unsupported power pin type");
        // Joins the flagged voltages in enum order with "/" between them. Kind 23 sets flags 28
        // and 29, so the cell holds the text of 28, a slash and the text of 29; with no flag set
        // it stays empty.
        for (size_t k = 0; k < flags.size(); ++k)
            if (flags[k])
                voltage += (voltage.empty() ? "" : "/") + voltage_text(static_cast<int>(k));
    }
    else if (is_family(m_user_device_family, FAMILY_VCCINT_A, FAMILY_VCCINT_B) &&
             v == VOLTAGE_VCCA && name_usage == "VCCINT")
        voltage = "2.5V/3.3V";
    else
        voltage = voltage_text(v);

    // These supplies are shown without a bank. The PLL names are compared by their start, so a
    // number behind "VCCA_PLL" does not matter, and three more names count for two families only.
    // Upper and lower case matter here.
    if (name_usage == "VCCINT" || name_usage == "NC" || name_usage == "GND" ||
        starts_with(name_usage, "VCCA_PLL") || starts_with(name_usage, "VCCD_PLL") ||
        starts_with(name_usage, "VCCG_PLL") ||
        (is_family(m_user_device_family, FAMILY_NO_SUPPLY_BANK_A, FAMILY_NO_SUPPLY_BANK_B) &&
         (name_usage == "VCCA" || name_usage == "VCCP" || name_usage == "VCCR")))
        bank.clear();
    name_usage = gen_toupper(name_usage);

    const std::string none = RDB_NONE;
    write_pin_row(std::string(), name_usage, location, migration_location, direction, std::string(),
                  voltage, bank, std::string(), none, none, none, none, "--", std::string(),
                  write_line);
}

// The name passes through several steps, and a later one overrides an earlier one: diode option,
// reference resistor, pads, migration and finally the type name. Moving a step changes which text
// wins.
void RPT_PINOUT_FILE::write_other_pin_row(uint32_t pin_id, bool write_line)
{
    std::string name_usage = "NC";
    std::string location;
    std::string migration_location;
    std::string direction;
    std::string bank = RDB_NONE;
    std::string prefix;
    get_pin_texts(pin_id, location, migration_location, name_usage, bank);

    if ((name_usage == "TEMPDIODEp" || name_usage == "TEMPDIODEn") &&
        acf_variable_includes_family(ASSIGNMENT_TEMPDIODE_TO_GND, m_user_device_family) &&
        m_action_pt_instance && m_cdb_chip)
    {
        const HDB_SECTION *chip_section = m_cdb_chip->get_chip();
        const HDB_OPTION_INTERFACE *chip_options =
            chip_section ? m_action_pt_instance->find_chip(chip_section->get_name()) : nullptr;
        // The section and its options may both be null here and are handed on like that; without
        // an option that is set to true, the diode pin keeps its name.
        const HDB_BOOL_OPTION *to_gnd =
            find_section_bool_option(chip_section, chip_options, ASSIGNMENT_TEMPDIODE_TO_GND);
        if (to_gnd && to_gnd->get_value())
            name_usage = "GND";
    }

    // Drops the bank that get_pin_texts delivered. The cell stays empty unless the bank type name
    // step below fills it again.
    bank.clear();
    rewrite_rref_usage(pin_id, name_usage);

    const bool gnd_pin = is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_GND);
    // The no-direction flag goes before the ground flag, so a ground pin that carries both has an
    // empty direction.
    if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_NO_DIRECTION))
        direction.clear();
    else if (gnd_pin)
        direction = "gnd";

    // Each pad can overwrite the name, so for a pin that is not a ground the last pad decides. A
    // ground pin keeps its name unless a pad is marked non-migratable, and a pin without pads
    // passes through unchanged.
    for (uint32_t pad_id : m_pkg_info->get_list_of_pad_ids(pin_id))
    {
        const DEV_PAD *pad = m_pad_info->get_pad(static_cast<int>(pad_id));
        RPT_ASSERT(pad != NULL);
        if (is_pad_bool_set(pad, PAD_BOOL_NON_MIGRATABLE))
            name_usage = "NON-MIGRATABLE";
        else if (!gnd_pin)
            name_usage = "NC";
    }

    const DEV_DEVICE *device = DMGR_UTILITY::get_current_device();
    const DEV_MIGRATION_INFO *migration_info = device ? device->get_migration_info() : nullptr;
    if (name_usage.empty() && migration_info &&
        migration_info->get_number_of_migratable_parts() > 0)
    {
        const DEV_PART_ENUM part = m_basic_info->get_part_enum();
        // Searches for the current part's position in the migration list, since the comparison
        // below works with that index: in a list A, B, C with B as the current part it is 1. The
        // current part must be in the list, or the assertion fires.
        int original_mig_part_id = DEV_ILLEGAL_MIG_PART_ID;
        for (int k = 0; k < migration_info->get_number_of_migratable_parts(); ++k)
            if (migration_info->get_part_enum_of(k) == part)
            {
                original_mig_part_id = k;
                break;
            }
        RPT_ASSERT(original_mig_part_id != DEV_ILLEGAL_MIG_PART_ID);
        if (!migration_pin_bool_matches(pin_id, original_mig_part_id, PIN_BOOL_USER_IO))
            name_usage = m_reserved_pin_usage;
    }

    if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_BANK_TYPE_NAME))
    {
        // The two families named here keep the name found so far and an empty bank, but they still
        // get the prefix below.
        if (!is_family(m_user_device_family, FAMILY_NO_BANK_TYPE_NAME_A,
                       FAMILY_NO_BANK_TYPE_NAME_B))
        {
            // Both entries are needed for the row, so each is tested before it is read and a
            // missing one is an internal error.
            if (!m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_BANK))
                RPT_INTERNAL_ERROR(
                    "m_pkg_info->is_valid_pin_int_enum( pin_id, DEV_PIN_INT_IO_BANK_ID )");
            if (!m_pkg_info->is_valid_pin_string_enum(pin_id, PIN_STRING_TYPE_NAME))
                RPT_INTERNAL_ERROR(
                    "m_pkg_info->is_valid_pin_string_enum( pin_id, DEV_PIN_STRING_TYPE_NAME )");
            name_usage = m_pkg_info->get_pin_string_data(pin_id, PIN_STRING_TYPE_NAME);
            bank = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(
                m_pkg_info->get_pin_int_data(pin_id, PIN_INT_BANK));
        }
        prefix = "^";
    }

    const std::string none = RDB_NONE;
    // Passes no pad id, I/O standard, voltage or user assignment. Because the assignment is empty,
    // a row named "NC" goes through the NC check in write_pin_row.
    write_pin_row(std::string(), name_usage, location, migration_location, direction, std::string(),
                  std::string(), bank, std::string(), none, none, none, none, "--", prefix,
                  write_line);
}
