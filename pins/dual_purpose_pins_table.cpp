// The dual-purpose pins table: the package pins that serve a configuration
// or test function as well as user I/O and that the design uses, with how
// each stays reserved after configuration, and the dedicated programming and
// JTAG pads that carry a design signal.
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
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "pins/pinout_file.h"
#include "summary/device_options.h"

namespace
{
typedef CDB_CHIP_DB_ENTRY CHIP;
// Pointers to CHIP's const getters, so the classification table can name which setting to read
// before any chip exists; get_reserved_type applies them with chip->*.
typedef bool (CHIP::*SWITCH_GETTER)() const;
typedef CHIP::RESERVED_MODE (CHIP::*MODE_GETTER)() const;

// Pad booleans.
constexpr int PAD_BOOL_USER_IO = 0;
constexpr int PAD_BOOL_JTAG = 50;
constexpr int PAD_BOOL_DEDICATED_PROGRAMMING = 59;
// This boolean counts twice: is_dual_purpose_pad accepts a pad by it even without
// PAD_BOOL_DUAL_PURPOSE, and the classification table lists 92 again to pick the reserve mode.
constexpr int PAD_BOOL_DCLK = 92;
constexpr int PAD_BOOL_DUAL_PURPOSE = 122;
// Pad string: the auxiliary (configuration) function name.
constexpr int PAD_STRING_AUX_FUNCTION_NAME = 4;
// Package pin booleans and strings.
constexpr int PIN_BOOL_USER_IO = 0;
constexpr int PIN_BOOL_CONFIG_ONLY = 29;
constexpr int PIN_STRING_NAME = 0;
// The pin kind of the utility whose name carries the configuration prefix.
constexpr int PIN_KIND_PREFIXED_CONFIG = 2;

// Fills a table cell that has nothing to show, so that each row keeps its five cells.
const char *const NO_VALUE_TEXT = "-";
const char *const RESERVED_SECONDARY_TEXT = "Reserved as secondary function";
const char *const REGULAR_IO_TEXT = "Use as regular IO";
const char *const PROGRAMMING_PIN_TEXT = "Use as programming pin";
// Compared with the finished text of a reserve mode, not printed from here, so it must match what
// get_reserved_mode_text returns letter for letter.
const char *const UNRESERVED_TEXT = "Unreserved";
const char *const CONFIG_ONLY_PIN_TEXT = "Configuration Only Pin";
const char *const DUAL_PURPOSE_PIN_TEXT = "Dual Purpose Pin";
const char *const CONFIG_NAME_PREFIX = "~DUNMERE_";

enum RESERVATION_KIND_ENUM
{
    RESERVATION_MODE,            // the text of a reserve mode
    RESERVATION_SWITCH,          // secondary function when the switch is on
    RESERVATION_REVERSED_SWITCH, // regular I/O when the switch is on
    RESERVATION_PROGRAMMING,     // always a programming pin
};

// One line of the classification: the pad booleans that select it (the
// unused entries are -1), and how its reservation reads.
struct RESERVATION_CLASS
{
    // One set boolean is enough to select the class. Unused entries need an explicit -1: an entry
    // left out would become 0, which is PAD_BOOL_USER_IO, and the class would then match every
    // user I/O pad.
    int pad_bools[4];
    RESERVATION_KIND_ENUM kind;
    // Set for RESERVATION_MODE only and null for the other kinds; the kind must agree with the
    // pointer that is filled in, since get_reserved_type calls it unchecked.
    MODE_GETTER mode;
    // Set for the two switch kinds, null for RESERVATION_MODE and RESERVATION_PROGRAMMING.
    SWITCH_GETTER on;
};

constexpr RESERVATION_CLASS mode_class(int pad_bool, MODE_GETTER mode)
{
    return {{pad_bool, -1, -1, -1}, RESERVATION_MODE, mode, nullptr};
}

constexpr RESERVATION_CLASS switch_class(int pad_bool, SWITCH_GETTER on)
{
    return {{pad_bool, -1, -1, -1}, RESERVATION_SWITCH, nullptr, on};
}

// The first class whose pad boolean is set wins.
const RESERVATION_CLASS s_reservation_classes[] = {
    mode_class(77, &CHIP::get_unused_pins_reserved_mode),
    {{98, -1, -1, -1}, RESERVATION_PROGRAMMING, nullptr, nullptr},
    switch_class(78, &CHIP::is_init_done),
    switch_class(79, &CHIP::is_dev_clr),
    switch_class(80, &CHIP::is_dev_oe),
    mode_class(92, &CHIP::get_dclk_reserved_mode),
    switch_class(81, &CHIP::is_user_start_up_clock),
    mode_class(82, &CHIP::get_unused_pins_reserved_mode),
    mode_class(83, &CHIP::get_unused_pins_reserved_mode),
    mode_class(84, &CHIP::get_rdynbusy_reserved_mode),
    mode_class(130, &CHIP::get_flash_nce_reserved_mode),
    mode_class(128, &CHIP::get_data1_reserved_mode),
    mode_class(86, &CHIP::get_data7to1_reserved_mode),
    mode_class(129, &CHIP::get_data7to2_reserved_mode),
    mode_class(88, &CHIP::get_data0_reserved_mode),
    switch_class(89, &CHIP::is_crc_error),
    mode_class(85, &CHIP::get_other_apf_reserved_mode),
    mode_class(93, &CHIP::get_sdo_reserved_mode),
    mode_class(91, &CHIP::get_sdo_reserved_mode),
    {{94, 95, 102, -1}, RESERVATION_SWITCH, nullptr, &CHIP::is_major_configuration_pins},
    switch_class(97, &CHIP::is_nce),
    switch_class(105, &CHIP::is_boot_sel),
    switch_class(58, &CHIP::is_jtag_pin_sharing),
    {{55, 53, 56, 54}, RESERVATION_REVERSED_SWITCH, nullptr, &CHIP::is_jtag_pin_sharing},
};

std::string switch_text(bool on)
{
    return on ? RESERVED_SECONDARY_TEXT : REGULAR_IO_TEXT;
}

// How a dual-purpose pad stays reserved after configuration.
std::string get_reserved_type(const DEV_PAD *pad, const CHIP *chip)
{
    // Table order is priority: a pad with both 77 and 92 set reads the unused-pins mode, not the
    // DCLK mode, because 77 is listed earlier. Moving an entry can change the text of pads that
    // match several classes.
    for (const RESERVATION_CLASS &entry : s_reservation_classes)
    {
        bool selected = false;
        for (int pad_bool : entry.pad_bools)
            selected = selected || (pad_bool >= 0 && is_pad_bool_set(pad, pad_bool));
        if (!selected)
            continue;
        switch (entry.kind)
        {
        case RESERVATION_MODE:
            return get_reserved_mode_text((chip->*entry.mode)());
        case RESERVATION_SWITCH:
            return switch_text((chip->*entry.on)());
        // The same switch drives both JTAG sharing classes in opposite directions. With
        // is_jtag_pin_sharing on, a pad with boolean 58 reads "Reserved as secondary function",
        // while one with 53, 54, 55 or 56 reads "Use as regular IO".
        case RESERVATION_REVERSED_SWITCH:
            return switch_text(!(chip->*entry.on)());
        case RESERVATION_PROGRAMMING:
            return PROGRAMMING_PIN_TEXT;
        }
    }
    // A pad that matches no class, for example one with only booleans 0 and 122 set, falls back to
    // the same mode as classes 93 and 91.
    return get_reserved_mode_text(chip->get_sdo_reserved_mode());
}

// The text with the first occurrence of the part taken out.
std::string remove_first(std::string text, const std::string &part)
{
    const std::string::size_type at = text.find(part);
    if (at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

// Dedicated programming pads are turned away here even when they also have the dual-purpose
// boolean, which leaves them to the second branch of the collector.
bool is_dual_purpose_pad(const DEV_PAD *pad)
{
    return is_pad_bool_set(pad, PAD_BOOL_USER_IO) &&
           !is_pad_bool_set(pad, PAD_BOOL_DEDICATED_PROGRAMMING) &&
           (is_pad_bool_set(pad, PAD_BOOL_DUAL_PURPOSE) || is_pad_bool_set(pad, PAD_BOOL_DCLK));
}
} // namespace

// Maps pads to the design's pin atoms first, then walks package pins and their pads, so rows
// follow package pin order. Each pad takes the first branch that fits: dual-purpose, dedicated
// programming, then JTAG. The caller owns the returned table, which holds just the title row when
// no pad qualifies.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_dual_purpose_pins_table() const
{
    // Nothing to report without a device or a design.
    if (!m_dev_device || !m_atom_netlist)
        return nullptr;

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(create_table(RDB_DUAL_PURPOSE_PIN_TABLE_NAME));
    RPT_ASSERT(table_object);
    table_object->add_row(make_string_row(
        {RDB_TBLHDR_DUAL_PURPOSE_PIN_LOCATION, RDB_TBLHDR_DUAL_PURPOSE_PIN_NAME,
         RDB_TBLHDR_DUAL_PURPOSE_RESERVED_TYPE, RDB_TBLHDR_DUAL_PURPOSE_USER_SIGNAL_NAME,
         RDB_TBLHDR_DUAL_PURPOSE_PIN_TYPE}));

    const DEV_PAD_INFO *pad_info = m_dev_device->get_pad_info();
    RPT_ASSERT(pad_info);
    RPT_PAD_ATOM_MAP pad_atoms;
    for (const CDB_ATOM_NODE *atom : m_atom_netlist->get_node_list())
    {
        RPT_ASSERT(atom != NULL);
        // Atoms know their place by a global id, while the pads below are looked up by pad id, so
        // the key is converted here.
        if (atom->is_pin())
            pad_atoms.emplace(pad_info->get_pad_id_by_global_id(atom->get_location_index()), atom);
    }

    const DEV_PKG_INFO *pkg_info = m_dev_device->get_pkg_info();
    RPT_ASSERT(pkg_info);
    for (uint32_t pin = 0; pin < static_cast<uint32_t>(pkg_info->get_number_of_pins()); ++pin)
    {
        if (!is_pin_bool_set(pkg_info, pin, PIN_BOOL_USER_IO))
            continue;
        const bool config_only = is_pin_bool_set(pkg_info, pin, PIN_BOOL_CONFIG_ONLY);
        // A pin may list several pads, and each is judged by itself, so one pin can give more than
        // one row.
        for (uint32_t listed_pad_id : pkg_info->get_list_of_pad_ids(pin))
        {
            const DEV_PAD *pad = pad_info->get_pad(static_cast<int>(listed_pad_id));
            RPT_ASSERT(pad);
            const uint32_t pad_id = pad->get_id();
            const bool has_function_name = pad->is_valid_string_enum(PAD_STRING_AUX_FUNCTION_NAME);
            const std::string function_name =
                pad->get_string_data(PAD_STRING_AUX_FUNCTION_NAME);

            if (is_dual_purpose_pad(pad))
            {
                const CDB_ATOM_NODE *atom = find_pad_atom(pad_atoms, pad_id);
                // A dual-purpose pad that the design leaves unused gets no row.
                if (!atom)
                    continue;
                std::string user_signal_name = CUT_RPT_UTILITY::get_atom_name(atom);
                const std::string location =
                    CUT_RPT_UTILITY::get_atom_location_name(atom, false, false);
                // These dashes stay when the atom has no instance name; only the branch below
                // looks up the function name and the reservation.
                std::string pin_name = NO_VALUE_TEXT;
                std::string reserved_type = NO_VALUE_TEXT;
                std::string pin_type;
                if (const HDB_INSTANCE_NAME *iname = atom->get_instance_name())
                {
                    iname->get_short_hpath(user_signal_name, HDB_HPATH_FORMAT_SHORT);
                    const CDB_DB_ENTRIES *entries =
                        m_action_pt_instance ? CDB_CMP_ENTRY::get_db_entries(m_action_pt_instance)
                                             : nullptr;
                    const CHIP *chip = entries ? entries->get_chip_db_entry() : nullptr;
                    // The chip entry is needed for the reserve settings, so a missing action point
                    // instance or database entry ends in this assertion.
                    RPT_ASSERT(chip);
                    if (!has_function_name)
                        RPT_INTERNAL_ERROR("Unable to look up the auxiliary function name.");
                    pin_name = function_name;
                    reserved_type = get_reserved_type(pad, chip);
                }
                if (config_only)
                {
                    pin_type = CONFIG_ONLY_PIN_TEXT;
                    // The function name gives way to one cut from the signal name. The prefix must
                    // go first, as it starts with "~" itself: "~DUNMERE_DATA0~" becomes "DATA0~",
                    // then "DATA0".
                    if (m_atom_io_util &&
                        m_atom_io_util->test_pin_kind(atom, PIN_KIND_PREFIXED_CONFIG))
                        pin_name = remove_first(remove_first(user_signal_name, CONFIG_NAME_PREFIX),
                                                "~");
                }
                else
                {
                    pin_type = DUAL_PURPOSE_PIN_TEXT;
                    // Only dual-purpose pins have "Unreserved" reworded; a configuration-only pin
                    // keeps it.
                    if (reserved_type == UNRESERVED_TEXT)
                        reserved_type = REGULAR_IO_TEXT;
                }
                table_object->add_row(make_string_row(
                    {location, pin_name, reserved_type, user_signal_name, pin_type}));
            }
            else if (is_pad_bool_set(pad, PAD_BOOL_USER_IO) &&
                     is_pad_bool_set(pad, PAD_BOOL_DEDICATED_PROGRAMMING))
            {
                // No atom is looked up here: the row depends on the pin name and function name
                // alone, and the signal cell is always a dash.
                if (pkg_info->is_valid_pin_string_enum(pin, PIN_STRING_NAME) && has_function_name)
                    table_object->add_row(make_string_row(
                        {pkg_info->get_pin_string_data(pin, PIN_STRING_NAME), function_name,
                         NO_VALUE_TEXT, NO_VALUE_TEXT, RDB_DEDICATED_PROG_IO}));
            }
            else if (is_pad_bool_set(pad, PAD_BOOL_USER_IO) &&
                     is_pad_bool_set(pad, PAD_BOOL_JTAG))
            {
                // Unlike the dedicated programming pads, a JTAG pad is listed only when an atom of
                // the design sits on it.
                if (const CDB_ATOM_NODE *atom = find_pad_atom(pad_atoms, pad_id))
                    table_object->add_row(make_string_row(
                        {CUT_RPT_UTILITY::get_atom_location_name(atom, false, false),
                         function_name, NO_VALUE_TEXT, CUT_RPT_UTILITY::get_atom_name(atom),
                         RDB_JTAG_IO}));
            }
        }
    }
    return table_object.release();
}
