// The pin-out writer's per-pin texts: a package pin's name, migration name,
// type name and bank; the usage keyword of a pad no user pin occupies; the
// direction, name prefix, I/O standard, default voltage and termination of
// the pin on a pad; the reference-resistor (RREF) scan and usage rewrite;
// the VREFB name normalisation; and the check that an NC row carries no
// electrical data. None of these writes to the file.
#include "pins/pinout_file.h"

#include <cctype>
#include <cstring>

#include "collector/rpt_assert.h"
#include "collector/rpt_atom_queries.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_device_info.h"
#include "host/cfg.h"
#include "host/cut.h"
#include "host/dstr_lookups.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "pins/io_standard_records.h"

namespace
{
// All-ones id standing for "no pad". get_unused_pin_usage and get_io_standard_text skip their atom
// lookup for it, while get_pin_prefix treats it as an internal error.
constexpr uint32_t ILLEGAL_PAD_ID = 0xFFFFFFFFu;

// Package pin data.
constexpr int PIN_STRING_NAME = 0;
constexpr int PIN_STRING_TYPE_NAME = 1; // DEV_PIN_STRING_TYPE_NAME
constexpr int PIN_STRING_MIGRATION_NAME = 2;
// Item numbers count separately for string, integer and boolean data. Item 2 is the migration name
// when read as a string but the I/O bank when read as an integer, so each constant belongs with
// the getter of its own kind.
constexpr int PIN_INT_IO_BANK_ID = 2; // DEV_PIN_INT_IO_BANK_ID
constexpr int PIN_INT_POWER_SUPPLY = 11;
constexpr int PIN_BOOL_POWER = 4;
constexpr int PIN_BOOL_CONFIG_ONLY = 29;
constexpr int POWER_SUPPLY_RREF = 23;

// Pad data.
constexpr int PAD_STRING_NAME = 0;
constexpr int PAD_STRING_TYPE_NAME = 3;
constexpr int PAD_STRING_AUX_FUNCTION_NAME = 4;
// Either this flag or PAD_BOOL_USER_IO_KIND_B sends a pad through the user I/O branch of
// get_unused_pin_usage; get_pin_prefix looks at this one alone.
constexpr int PAD_BOOL_USER_IO_KIND_A = 7;
constexpr int PAD_BOOL_RESERVED_UNUSED = 8;
constexpr int PAD_BOOL_USER_IO_KIND_B = 10;
constexpr int PAD_BOOL_AUX_FUNCTION = 11;
constexpr int PAD_BOOL_JTAG = 50;
constexpr int PAD_BOOL_OUTPUT_FUNCTION_55 = 55;
constexpr int PAD_BOOL_DEDICATED_PROGRAMMING = 59;
constexpr int PAD_BOOL_DUAL_PURPOSE = 122;

// Atom bits of a pin.
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_INPUT = 4;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_OUTPUT = 5;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_BIDIR = 6;
constexpr CDB_ATOM_BITS_ENUM ATOM_BIT_VREF = 23;

constexpr int CDB_ATOM_MSK_IO_ENUM = 11;

// Option bits.
constexpr int OPTION_RREF = 3;
constexpr int OPTION_RREF_PER_SIDE = 7;

// Base families with special I/O standard and default-voltage handling.
constexpr DEV_FAMILY_ENUM IO_STANDARD_CHECK_FAMILY = 6;
constexpr DEV_IO_STANDARD_ENUM DEV_IO_STANDARD_1_2 = 14;
constexpr DEV_IO_STANDARD_ENUM IO_STANDARD_REPORTED_AS_1_2 = 44;
constexpr DEV_FAMILY_ENUM DEFAULT_IO_STANDARD_FAMILY_A = 37;
constexpr ACF_VARIABLE_TYPE_ENUM DEFAULT_IO_STANDARD_ASSIGNMENT_A = 564;
constexpr DEV_FAMILY_ENUM DEFAULT_IO_STANDARD_FAMILY_B = 56;
constexpr ACF_VARIABLE_TYPE_ENUM DEFAULT_IO_STANDARD_ASSIGNMENT_B = 569;

// Voltages: 0 none, 1 zero volts.
constexpr DEV_VOLTAGE_ENUM VOLTAGE_NONE = 0;
constexpr DEV_VOLTAGE_ENUM VOLTAGE_ZERO = 1;

// Asks whether the item is valid for the pin before reading it. The fallback ends up as the
// returned text, so callers choose wording that can stand in for the missing value.
std::string pin_string_or(const DEV_PKG_INFO *pkg_info, uint32_t pin_id, int item,
                          const char *fallback)
{
    return pkg_info->is_valid_pin_string_enum(pin_id, item)
               ? pkg_info->get_pin_string_data(pin_id, item)
               : std::string(fallback);
}

bool is_family_in(DEV_FAMILY_ENUM family, std::initializer_list<DEV_FAMILY_ENUM> families)
{
    for (DEV_FAMILY_ENUM member : families)
        if (family == member)
            return true;
    return false;
}

// Zero volts counts as unpowered here, just like no voltage at all. The RREF scan relies on this
// to tell a driven pin from a grounded one.
bool has_voltage(DEV_VOLTAGE_ENUM voltage)
{
    return voltage != VOLTAGE_NONE && voltage != VOLTAGE_ZERO;
}

// A text shorter than the prefix compares unequal rather than failing, because compare clips the
// length and position 0 is valid even in an empty string.
bool starts_with(const std::string &text, const char *prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}
} // namespace

// ---- side tests and name normalisation --------------------------------------------

bool parse_gxb_side(const char *usage, bool &left_side)
{
    // Cleared before any return, so a false result never leaves a stale side. The return value
    // says whether a side was found; with true, left_side false means right.
    left_side = false;
    const char *usage_str = usage;
    RPT_ASSERT(usage_str != 0);
    // Only the first "GXB" is examined, and the side letter must follow it directly or after
    // digits. "GXB12L" skips 12 and yields left, "GXBR4" yields right, and "GXB_TX" stops at the
    // underscore and yields no side.
    const char *gxb = std::strstr(usage_str, "GXB");
    if (!gxb || gxb[3] == '\0')
        return false;
    const char *p = gxb + 3;
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold.
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == 'L')
    {
        left_side = true;
        return true;
    }
    return *p == 'R';
}

// Tries the underscore markers first and the GXB form second. "_TL" and "_BL" need their own tests
// since neither contains "_L". A text carrying both left and right markers satisfies this and
// is_right_side_usage, so the two are not exclusive.
bool is_left_side_usage(const char *usage)
{
    const char *usage_str = usage;
    RPT_ASSERT(usage_str != 0);
    if (std::strstr(usage_str, "_L") || std::strstr(usage_str, "_BL") ||
        std::strstr(usage_str, "_TL"))
        return true;
    bool left_side = false;
    return parse_gxb_side(usage_str, left_side) && left_side;
}

bool is_right_side_usage(const char *usage)
{
    const char *usage_str = usage;
    RPT_ASSERT(usage_str != 0);
    if (std::strstr(usage_str, "_R") || std::strstr(usage_str, "_BR") ||
        std::strstr(usage_str, "_TR"))
        return true;
    bool left_side = false;
    // Both parts are needed: left_side is also false when no side was found, so testing it alone
    // would make every unmarked usage a right-side one.
    return parse_gxb_side(usage_str, left_side) && !left_side;
}

// Drops a trailing "N" plus digits from a VREFB name and returns any other shape unchanged.
// "VREFB3N0" gives "VREFB3", whereas "VREFB3AN0" stays whole because a letter other than N follows
// the digits.
std::string normalize_vrefb_name(const std::string &name)
{
    if (!starts_with(name, "VREFB"))
        return name;
    size_t position = 5;
    while (position < name.size() && std::isdigit(static_cast<unsigned char>(name[position])))
        ++position;
    if (position >= name.size() || name[position] != 'N')
        return name;
    // Everything after the N must be digits. An N that ends the name passes too, so "VREFB3N" also
    // becomes "VREFB3".
    for (size_t rest = position + 1; rest < name.size(); ++rest)
        if (!std::isdigit(static_cast<unsigned char>(name[rest])))
            return name;
    return name.substr(0, position);
}

// ---- per-pin texts ------------------------------------------------------------------

void RPT_PINOUT_FILE::get_pin_texts(uint32_t pin_id, std::string &name, std::string &migration_name,
                                    std::string &type_name, std::string &bank) const
{
    name = pin_string_or(m_pkg_info, pin_id, PIN_STRING_NAME, "Unable to get pin name from DEV.");
    // Outside migration mode migration_name is left untouched, and bank below is likewise written
    // only when the pin has a bank id. The caller's initial values survive in those cases.
    if (m_is_migration)
        migration_name = pin_string_or(m_pkg_info, pin_id, PIN_STRING_MIGRATION_NAME,
                                       "Unable to get migration pin name from DEV.");
    type_name = pin_string_or(m_pkg_info, pin_id, PIN_STRING_TYPE_NAME, "No usage!!");
    if (m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_IO_BANK_ID))
        bank = CUT_DEV_RESOURCE_UTIL::get_user_io_bank_name(
            m_pkg_info->get_pin_int_data(pin_id, PIN_INT_IO_BANK_ID));
}

std::string RPT_PINOUT_FILE::get_unused_pin_usage(uint32_t pin_id, const DEV_PAD *pad) const
{
    RPT_ASSERT(pad != NULL);
    const bool has_aux_name = pad->is_valid_string_enum(PAD_STRING_AUX_FUNCTION_NAME);

    // Configuration-only pins.
    if (is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_CONFIG_ONLY))
    {
        if (is_pad_bool_set(pad, PAD_BOOL_DEDICATED_PROGRAMMING) ||
            is_pad_bool_set(pad, PAD_BOOL_DUAL_PURPOSE) || is_pad_bool_set(pad, PAD_BOOL_JTAG))
            return pad->get_string_data(PAD_STRING_AUX_FUNCTION_NAME);
        // An auxiliary name of exactly "NC" is passed on as it is; any other name on such a pin
        // gives way to the configured usage, or to "GND*" when that setting is empty.
        if (has_aux_name && pad->get_string_data(PAD_STRING_AUX_FUNCTION_NAME) == "NC")
            return "NC";
        const std::string test_usage = cfg_get_value("rpt_test-oct-config_usage");
        return test_usage.empty() ? std::string("GND*") : test_usage;
    }

    // The unused transceiver keywords shared by user I/O and other pads.
    auto gxb_usage = [this, pad](std::string &usage) -> bool
    {
        // The receiver test is kept out of this helper because its family list differs between the
        // two callers: family 9 gives "GXB_GND*" on a user I/O pad but "GND" on others. When no
        // test matches, usage is not modified.
        if (is_unused_gxb_tx_pad(pad))
            usage = "GXB_NC";
        else if (is_gxb_vcc_pad(pad))
            usage = "GXB_VCC*";
        else if (is_gxb_gnd_pad(pad))
            usage = is_family_in(m_user_device_family, {46, 47}) ? "GND*" : "GXB_GND*";
        else
            return false;
        return true;
    };

    std::string usage;
    if (is_pad_bool_set(pad, PAD_BOOL_USER_IO_KIND_A) ||
        is_pad_bool_set(pad, PAD_BOOL_USER_IO_KIND_B))
    {
        // An atom on the pad means it is occupied after all, so the pad's own name is reported.
        // This must precede the keywords below, which describe unused pads.
        const uint32_t pad_id = pad->get_id();
        if (pad_id != ILLEGAL_PAD_ID && find_atom_at_pad(pad_id) &&
            pad->is_valid_string_enum(PAD_STRING_NAME))
            return pad->get_string_data(PAD_STRING_NAME);
        // The reserved setting outranks the auxiliary function name, so a pad with both flags
        // shows the reserved usage.
        if (is_pad_bool_set(pad, PAD_BOOL_RESERVED_UNUSED))
            return m_reserved_pin_usage;
        if (is_pad_bool_set(pad, PAD_BOOL_AUX_FUNCTION) && has_aux_name)
            return pad->get_string_data(PAD_STRING_AUX_FUNCTION_NAME);
        if (is_unused_gxb_rx_pad(pad))
            return is_family_in(m_user_device_family, {8, 17}) ? "GND" : "GXB_GND*";
        if (gxb_usage(usage))
            return usage;
        return "GND+";
    }

    // Pads that are not user I/O fall from the transceiver keywords to the auxiliary name, then
    // the type name, then an explanatory message. The transceiver tests come first, since a pad's
    // auxiliary name would otherwise hide them.
    if (is_unused_gxb_rx_pad(pad))
        return is_family_in(m_user_device_family, {48, 9, 8, 17}) ? "GND" : "GXB_GND*";
    if (gxb_usage(usage))
        return usage;
    if (has_aux_name)
        return pad->get_string_data(PAD_STRING_AUX_FUNCTION_NAME);
    if (pad->is_valid_string_enum(PAD_STRING_TYPE_NAME))
        return pad->get_string_data(PAD_STRING_TYPE_NAME);
    return "Unable to determine AUXILIARY_FUNCTION_NAME or STRING_TYPE_NAME for this pin.";
}

std::string RPT_PINOUT_FILE::get_pin_direction(uint32_t pad_id) const
{
    const CDB_ATOM_NODE *atom = find_atom_at_pad(pad_id);
    if (!atom)
        return std::string();
    // Bidirectional wins over the single directions: an atom with the input and bidir bits reports
    // "bidir". The VREF bit counts only when none of the other three is set, and an atom with no
    // known bit is an internal error.
    const bool bidir = atom->test_bit(ATOM_BIT_BIDIR);
    if (atom->test_bit(ATOM_BIT_INPUT) && !bidir)
        return "input";
    if (atom->test_bit(ATOM_BIT_OUTPUT) && !bidir)
        return "output";
    if (bidir)
        return "bidir";
    if (atom->test_bit(ATOM_BIT_VREF))
        return "VREF";
    RPT_INTERNAL_ERROR("Unknown pin direction");
    return std::string();
}

std::string RPT_PINOUT_FILE::get_pin_prefix(uint32_t pad_id) const
{
    if (pad_id == ILLEGAL_PAD_ID)
        RPT_INTERNAL_ERROR("Illegal Pad");
    const DEV_PAD *pad = m_pad_info->get_pad(static_cast<int>(pad_id));
    RPT_ASSERT(pad != NULL);
    const CDB_ATOM_NODE *atom = find_atom_at_pad(pad_id);

    // A user I/O pad is decided entirely in this branch. A single-ended or empty one gets no
    // prefix, even if its JTAG or programming flag is set.
    if (is_pad_bool_set(pad, PAD_BOOL_USER_IO_KIND_A))
    {
        if (!atom || !(m_cut_io->is_differential(atom) || rpt_is_differential_io_atom(atom)))
            return std::string();
        // A differential atom with the input bit gets "+", including one that also has the bidir
        // bit; the others get "*".
        return atom->test_bit(ATOM_BIT_INPUT) ? "+" : "*";
    }
    // Tested before dedicated programming, so a pad with both flags is marked "#" and not "^".
    if (is_pad_bool_set(pad, PAD_BOOL_JTAG))
        return "#";
    if (is_pad_bool_set(pad, PAD_BOOL_DEDICATED_PROGRAMMING))
        return "^";
    return std::string();
}

std::string RPT_PINOUT_FILE::get_io_standard_text(uint32_t pad_id) const
{
    if (pad_id == ILLEGAL_PAD_ID)
        return std::string();
    const CDB_ATOM_NODE *atom = find_atom_at_pad(pad_id);
    // Empty pads, JTAG blocks and differential atoms leave the column blank.
    if (!atom || atom->is_jtag_block() || rpt_is_differential_io_atom(atom))
        return std::string();
    const DEV_PAD *pad = m_pad_info->get_pad(static_cast<int>(pad_id));
    if (!pad)
        return std::string();

    DEV_IO_STANDARD_ENUM io_standard_enum = get_pin_io_standard(atom);
    if (m_base_device_family == IO_STANDARD_CHECK_FAMILY)
    {
        // The device database never gives this family's pins the 1.2 V
        // standard; its pads with pad flag 55 report standard 44 as it.
        RPT_ASSERT(DEV_IO_STANDARD_1_2 != io_standard_enum);
        // Standard 44 becomes 14 only with pad flag 55 set; without it 44 is reported unchanged.
        // The substitution has to follow the assertion above, which would otherwise fire on the
        // substituted value.
        if (io_standard_enum == IO_STANDARD_REPORTED_AS_1_2 &&
            is_pad_bool_set(pad, PAD_BOOL_OUTPUT_FUNCTION_55))
            io_standard_enum = DEV_IO_STANDARD_1_2;
    }
    return dstr_get_user_string("io_standard", io_standard_enum);
}

std::string RPT_PINOUT_FILE::get_default_io_voltage_text(const std::string &fallback) const
{
    // "INVALID" is the answer when the assignment exists but leads to no voltage: an unknown
    // standard name, enum 0, no default description, or voltage "none". The caller's fallback is
    // used only when the family has no such assignment or the option is not set.
    std::string voltage_text = "INVALID";
    const HDB_SECTION *hdb_chip = m_cdb_chip->get_chip();
    RPT_ASSERT(hdb_chip != NULL);

    ACF_VARIABLE_TYPE_ENUM assignment = 0;
    if (m_base_device_family == DEFAULT_IO_STANDARD_FAMILY_A)
        assignment = DEFAULT_IO_STANDARD_ASSIGNMENT_A;
    else if (m_base_device_family == DEFAULT_IO_STANDARD_FAMILY_B)
        assignment = DEFAULT_IO_STANDARD_ASSIGNMENT_B;
    else
        return fallback;

    const HDB_STRING_OPTION *option = HDB_STRING_OPTION::get_string_option(hdb_chip, assignment);
    if (!option)
        return fallback;

    const std::string &io_standard_name = option->get_value();
    // The existence check guards the conversion that follows, since the option's value is free
    // text.
    if (dstr_exists_dev_io_standard_enum_by_string(io_standard_name))
    {
        const DEV_IO_STANDARD_ENUM io_standard =
            dstr_get_dev_io_standard_enum_by_string(io_standard_name);
        const DEV_IO_STANDARD_DESC *desc =
            io_standard != 0 ? m_pad_info->get_default_desc_for_io_standard(io_standard) : nullptr;
        // Compares with VOLTAGE_NONE directly instead of calling has_voltage, so a zero-volt
        // standard is still printed as a voltage.
        if (desc && desc->get_voltage_enum() != VOLTAGE_NONE)
            voltage_text = dstr_get_user_string("voltage", desc->get_voltage_enum());
    }
    return voltage_text;
}

std::string RPT_PINOUT_FILE::get_termination_text(const CDB_ATOM_NODE *atom) const
{
    // Only MSK_IO atoms carry a termination type here; a null atom or another type gives RDB_NONE.
    // The type check also justifies the assertion after the cast.
    if (!atom || atom->get_atom_type() != CDB_ATOM_MSK_IO_ENUM)
        return RDB_NONE;
    const CDB_ATOM_MSK_IO *msk_io = atom->dynamic_cast_to_CDB_ATOM_MSK_IO();
    RPT_ASSERT(msk_io != NULL);
    return astr_get_user_string("CDB_OCT_TYPE_ENUM", msk_io->get_oct_type());
}

// ---- reference-resistor pins ------------------------------------------------------------

bool RPT_PINOUT_FILE::scan_rref_pins(const std::vector<RPT_PIN_ID *> &pin_ids)
{
    // Fills the two side flags that rewrite_rref_usage reads, so the scan has to run before any
    // usage is rewritten. Without this option the flags stay as they were, and true is returned
    // either way.
    if (!option(OPTION_RREF_PER_SIDE))
        return true;
    bool left_seen = false;
    bool right_seen = false;
    for (const RPT_PIN_ID *record : pin_ids)
    {
        // A side counts as seen once one of its RREF pins turns up, powered or not. The loop
        // therefore ends after both sides have shown a pin.
        if (left_seen && right_seen)
            break;
        const uint32_t pin_id = record->pin_id;
        // The supply item is checked for validity before it is read, and only power pins whose
        // supply is RREF go further.
        if (!is_pin_bool_set(m_pkg_info, pin_id, PIN_BOOL_POWER) ||
            !m_pkg_info->is_valid_pin_int_enum(pin_id, PIN_INT_POWER_SUPPLY) ||
            m_pkg_info->get_pin_int_data(pin_id, PIN_INT_POWER_SUPPLY) != POWER_SUPPLY_RREF)
            continue;

        // The empty fallback matches neither side, so a pin without a type name cannot set a side
        // through the tests below.
        const std::string type_name = pin_string_or(m_pkg_info, pin_id, PIN_STRING_TYPE_NAME, "");
        const bool powered = has_voltage(m_cdb_chip->get_voltage_at_pin(pin_id));
        if (is_left_side_usage(type_name.c_str()))
        {
            left_seen = true;
            if (powered)
                m_rref_left_used = true;
        }
        else if (is_right_side_usage(type_name.c_str()))
        {
            right_seen = true;
            if (powered)
                m_rref_right_used = true;
        }
        // One reference resistor serves the whole device in mode 0.
        if (m_device_info->get_rref_pin_mode() == 0 && powered)
        {
            // In mode 0 the left flag stands for the whole device. A powered right-side pin has
            // just set the right flag, so it is cleared here and the left one set, which is the
            // only flag the rewrite reads in that mode.
            m_rref_left_used = true;
            m_rref_right_used = false;
            break;
        }
    }
    return true;
}

bool RPT_PINOUT_FILE::rewrite_rref_usage(uint32_t, std::string &usage) const
{
    // Both options are required here, though the scan depends on the per-side one alone. With
    // either off, the usage keeps its original text.
    if (!option(OPTION_RREF) || !option(OPTION_RREF_PER_SIDE))
        return true;
    if (!starts_with(usage, "RREF"))
        return true;
    bool used = false;
    // Outside mode 0 the usage's own side selects the flag: "RREF_BL" needs the left one. A text
    // without a side marker counts as unused and becomes "GND".
    if (m_device_info->get_rref_pin_mode() == 0)
        used = m_rref_left_used;
    else
        used = (is_left_side_usage(usage.c_str()) && m_rref_left_used) ||
               (is_right_side_usage(usage.c_str()) && m_rref_right_used);
    // The side suffix is lost here, so the side has to be read first. Outside mode 0 a second call
    // on the resulting "RREF" would find no side and turn it into "GND"; rewrite each usage once.
    usage = used ? "RREF" : "GND";
    return true;
}

// ---- NC rows ---------------------------------------------------------------------------

void RPT_PINOUT_FILE::check_nc_pin_row(const std::string &usage, const std::string &name,
                                       const std::string &direction, const std::string &io_standard,
                                       const std::string &voltage, const std::string &bank) const
{
    // A bank of the text of RDB_NONE is the empty bank cell of the file.
    const bool no_bank = bank.empty() || bank == RDB_NONE;
    // Direction, I/O standard and voltage must be truly empty; only the bank may hold the RDB_NONE
    // text instead.
    if (direction.empty() && io_standard.empty() && voltage.empty() && no_bank)
        return;
    // The row's values are logged before the internal error is raised, because the error text
    // itself does not name the pin.
    rpt_debug_message("Pin:%s is %s and has direction:%s iostd:%s voltage:%s iobank:%s",
                      name.c_str(), usage.c_str(), direction.c_str(), io_standard.c_str(),
                      voltage.c_str(), bank.c_str());
    rpt_debug_message("NC pins are to be left unconnected on the board so we should not report "
                      "any power information for them.");
    RPT_INTERNAL_ERROR("NC pin reporting problem found.");
}
