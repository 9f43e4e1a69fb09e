// The device options table: one row per device-wide configuration setting
// of the compile, most of them only for the families the setting applies
// to, and the texts of the pin reservation modes.
#include "summary/device_options.h"

#include <memory>
#include <string>

#include "collector/rpt_assert.h"
#include "collector/rpt_collector.h"
#include "collector/rpt_debug.h"
#include "collector/rpt_table_builders.h"
#include "host/acf.h"
#include "host/cut_rpt_utility_counts.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "host/services.h"
#include "summary/migration_devices.h"

namespace
{
// Builds a two-column table of options and settings from a static list of rows, each naming a
// variable, a condition for being shown and a way to get its value. The collector's method fills
// one context and walks the list in order: row_is_shown filters, row_value makes the text, and the
// variable's UI name becomes the left cell. The order of the list matters, since a CRC error row
// that reads "On" sets a flag in the context which the later divisor row tests. Reservation modes
// and enumerated settings outside their ranges end in an internal error.
typedef CDB_CHIP_DB_ENTRY CHIP;
typedef CHIP::RESERVED_MODE RESERVED_MODE;
// Pointers to const getters let a row name its source of data as plain data. A setting that needs
// more than one such call gets a value kind of its own in row_value.
typedef bool (CHIP::*SWITCH_GETTER)() const;
typedef int (CHIP::*VALUE_GETTER)() const;
typedef RESERVED_MODE (CHIP::*MODE_GETTER)() const;

// Indexed by the numeric value of the mode, so the order has to follow the enum: mode 1 gives "As
// output driving ground" and mode 5 "Unreserved".
const char *const s_reserved_mode_texts[] = {
    "As input tri-stated",
    "As output driving ground",
    "As output driving an unspecified signal",
    "As input tri-stated with bus-hold",
    "As input tri-stated with weak pull-up",
    "Unreserved",
    "Compiler configured",
    "As output driving high",
};
// Derived from the array, so a text added there widens both range checks that use this count.
constexpr int RESERVED_MODE_COUNT =
    static_cast<int>(sizeof(s_reserved_mode_texts) / sizeof(s_reserved_mode_texts[0]));

// Variables whose rows depend on other rows.
constexpr ACF_VARIABLE_TYPE_ENUM CRC_ERROR_VARIABLE = 626;
// The family whose boolean chip option and VREF rows are shown.
constexpr DEV_FAMILY_ENUM VREF_OPTION_FAMILY = 37;
// Serves twice: it gives the row its name, and find_section_bool_option looks the chip option up
// by it.
constexpr ACF_VARIABLE_TYPE_ENUM VREF_CHIP_OPTION = 1044;

// The conditions look at different families: the ROW_FAMILY kinds and the CRC kinds test the
// internal family, the ROW_BASE_FAMILY and migration kinds the base family. A new condition needs
// its own case in row_is_shown, or its row ends in the internal error there.
enum ROW_CONDITION_ENUM
{
    ROW_ALWAYS,
    ROW_FAMILY,                  // the variable applies to the internal family
    ROW_FAMILY_WITHOUT_CRC_626,  // ... and variable 626 does not
    ROW_CRC_ON_AND_FAMILY,       // a CRC error row was added with "On", and family
    ROW_BASE_FAMILY_37,
    ROW_BASE_FAMILY_37_SAME_FACADE_FAMILY,
    ROW_MIGRATION_TRAIT,         // the base family supports pin migration
};

// Tells row_value which pointer of the row to follow: VALUE_SWITCH needs switch_getter,
// VALUE_RESERVATION mode_getter and VALUE_ENUMERATED setting. The other kinds leave all three
// null.
enum ROW_VALUE_ENUM
{
    VALUE_SWITCH,
    VALUE_RESERVATION,
    VALUE_ENUMERATED,
    VALUE_PROGRAMMING_MODE,
    VALUE_CRC_CLOCK_DIVISOR,
    VALUE_CONFIGURATION_VCCIO_LEVEL,
    VALUE_NCEO_OUTPUT,
    VALUE_CHIP_BOOL_OPTION,
};

// An enumerated setting: chip value v in 0 to count - 1 shows the text of
// catalogue value ui_values[v].
struct ENUMERATED_SETTING
{
    VALUE_GETTER getter;
    const ACF_ENUM_VALUE_ENUM *ui_values;
    // Has to equal the length of ui_values: the pointer carries no length, and this is the bound
    // checked before indexing.
    int count;
    const char *error_text;
};

// The position is the chip's value and the element the catalogue's, so a chip value of 2 picks
// 230. An element inserted in the middle would shift the meaning of every chip value after it.
const ACF_ENUM_VALUE_ENUM s_active_serial_clock_values[] = {228, 229, 230, 231, 232, 233, 234};
const ACF_ENUM_VALUE_ENUM s_initialization_clock_values[] = {144, 145, 146};
// Not consecutive, which is why a lookup array is used and not an offset: chip value 0 gives 3 and
// chip value 1 gives 129.
const ACF_ENUM_VALUE_ENUM s_cvp_mode_values[] = {3, 129, 130};

const ENUMERATED_SETTING s_active_serial_clock = {&CHIP::get_active_serial_clock,
                                                  s_active_serial_clock_values, 7,
                                                  "Unknown Active Serial Clock"};
const ENUMERATED_SETTING s_initialization_clock = {&CHIP::get_initialization_clock,
                                                   s_initialization_clock_values, 3,
                                                   "Unknown Initialization Clock"};
const ENUMERATED_SETTING s_cvp_mode = {&CHIP::get_cvp_mode, s_cvp_mode_values, 3,
                                       "Unknown CVP mode"};

// One line of the table as data. The variable supplies the UI name, is what the family conditions
// test, and for enumerated and chip option rows also selects the text or the option.
struct DEVICE_OPTION_ROW
{
    ACF_VARIABLE_TYPE_ENUM variable;
    ROW_CONDITION_ENUM condition;
    ROW_VALUE_ENUM value;
    // The collecting loop compares this with &CHIP::is_crc_error to find the rows that may set
    // crc_error_on.
    SWITCH_GETTER switch_getter;
    MODE_GETTER mode_getter;
    const ENUMERATED_SETTING *setting;
};

// Sets the value kind and the getter together so that the two agree. The condition stays a
// parameter because on/off rows occur under several conditions.
constexpr DEVICE_OPTION_ROW switch_row(ACF_VARIABLE_TYPE_ENUM variable,
                                       ROW_CONDITION_ENUM condition, SWITCH_GETTER getter)
{
    return {variable, condition, VALUE_SWITCH, getter, nullptr, nullptr};
}

constexpr DEVICE_OPTION_ROW reservation_row(ACF_VARIABLE_TYPE_ENUM variable, MODE_GETTER getter)
{
    return {variable, ROW_FAMILY, VALUE_RESERVATION, nullptr, getter, nullptr};
}

// Keeps just the address of the setting, which therefore has to outlive the row; the ones used
// here are constants of this file.
constexpr DEVICE_OPTION_ROW enumerated_row(ACF_VARIABLE_TYPE_ENUM variable,
                                           const ENUMERATED_SETTING *setting)
{
    return {variable, ROW_FAMILY, VALUE_ENUMERATED, nullptr, nullptr, setting};
}

// For the kinds that row_value works out without a pointer from the row. VALUE_SWITCH,
// VALUE_RESERVATION or VALUE_ENUMERATED passed here would leave it a null pointer to follow.
constexpr DEVICE_OPTION_ROW value_row(ACF_VARIABLE_TYPE_ENUM variable,
                                      ROW_CONDITION_ENUM condition, ROW_VALUE_ENUM value)
{
    return {variable, condition, value, nullptr, nullptr, nullptr};
}

// The rows in table order.
const DEVICE_OPTION_ROW s_device_option_rows[] = {
    switch_row(594, ROW_ALWAYS, &CHIP::is_user_start_up_clock),
    switch_row(600, ROW_ALWAYS, &CHIP::is_dev_clr),
    switch_row(601, ROW_ALWAYS, &CHIP::is_dev_oe),
    switch_row(603, ROW_ALWAYS, &CHIP::is_init_done),
    value_row(588, ROW_ALWAYS, VALUE_PROGRAMMING_MODE),
    switch_row(CRC_ERROR_VARIABLE, ROW_FAMILY, &CHIP::is_crc_error),
    switch_row(925, ROW_FAMILY_WITHOUT_CRC_626, &CHIP::is_crc_error),
    value_row(627, ROW_CRC_ON_AND_FAMILY, VALUE_CRC_CLOCK_DIVISOR),
    switch_row(631, ROW_FAMILY, &CHIP::is_cvp_confdone),
    switch_row(899, ROW_FAMILY, &CHIP::is_crc_error_open_drain),
    switch_row(632, ROW_FAMILY, &CHIP::is_cvp_confdone_open_drain),
    switch_row(604, ROW_FAMILY, &CHIP::is_init_done_open_drain),
    switch_row(618, ROW_FAMILY, &CHIP::is_major_configuration_pins),
    switch_row(619, ROW_FAMILY, &CHIP::is_jtag_pin_sharing),
    switch_row(620, ROW_FAMILY, &CHIP::is_nce),
    switch_row(621, ROW_FAMILY, &CHIP::is_boot_sel),
    switch_row(927, ROW_FAMILY, &CHIP::is_pr_pins_open_drain),
    switch_row(924, ROW_FAMILY, &CHIP::is_nceo_open_drain),
    switch_row(926, ROW_FAMILY, &CHIP::is_pr_pins),
    switch_row(930, ROW_FAMILY, &CHIP::is_tri_state_spi_pins),
    switch_row(628, ROW_FAMILY, &CHIP::is_internal_scrubbing),
    enumerated_row(909, &s_active_serial_clock),
    enumerated_row(595, &s_initialization_clock),
    enumerated_row(580, &s_cvp_mode),
    value_row(892, ROW_FAMILY, VALUE_CONFIGURATION_VCCIO_LEVEL),
    switch_row(893, ROW_FAMILY, &CHIP::get_enforce_configuration_vccio),
    // The chip keeps one nCEO reservation; 573 and 574 are two names of it.
    reservation_row(573, &CHIP::get_nceo_reserved_mode),
    reservation_row(574, &CHIP::get_nceo_reserved_mode),
    value_row(572, ROW_FAMILY, VALUE_NCEO_OUTPUT),
    reservation_row(605, &CHIP::get_nws_reserved_mode),
    reservation_row(606, &CHIP::get_rdynbusy_reserved_mode),
    reservation_row(609, &CHIP::get_data7to1_reserved_mode),
    reservation_row(610, &CHIP::get_data0_reserved_mode),
    reservation_row(607, &CHIP::get_data31to16_reserved_mode),
    reservation_row(611, &CHIP::get_sdo_reserved_mode),
    reservation_row(612, &CHIP::get_data1_reserved_mode),
    reservation_row(613, &CHIP::get_data7to2_reserved_mode),
    reservation_row(615, &CHIP::get_flash_nce_reserved_mode),
    reservation_row(616, &CHIP::get_other_apf_reserved_mode),
    reservation_row(617, &CHIP::get_dclk_reserved_mode),
    reservation_row(602, &CHIP::get_unused_pins_reserved_mode),
    reservation_row(608, &CHIP::get_data15to8_reserved_mode),
    reservation_row(614, &CHIP::get_data7to5_reserved_mode),
    value_row(VREF_CHIP_OPTION, ROW_BASE_FAMILY_37, VALUE_CHIP_BOOL_OPTION),
    switch_row(596, ROW_BASE_FAMILY_37_SAME_FACADE_FAMILY, &CHIP::is_enable_vref_a),
    switch_row(597, ROW_BASE_FAMILY_37_SAME_FACADE_FAMILY, &CHIP::is_enable_vref_b),
    switch_row(554, ROW_MIGRATION_TRAIT, &CHIP::get_dev_mig_base_pin_sameframe),
};

// What the rows read besides the chip entry.
struct DEVICE_OPTIONS_CONTEXT
{
    const CHIP *chip;
    DEV_FAMILY_ENUM base_family;
    DEV_FAMILY_ENUM internal_family;
    // Only narrows the rows of variables 596 and 597, which need it to equal the base family.
    DEV_FAMILY_ENUM facade_family;
    // May be null; a chip divisor of -1 then shows as 1.
    const DEV_DEVICE *device;
    const HDB_SECTION *chip_section;
    // Looked up by the section's name, so it stays null when the chip has no section.
    const HDB_OPTION_INTERFACE *chip_options;
    bool crc_error_on; // a CRC error row has been added with "On"
};

const char *on_off_text(bool on) { return on ? "On" : "Off"; }

// Takes a variable and not a row, because ROW_FAMILY_WITHOUT_CRC_626 also asks about a variable
// other than the row's own.
bool applies(ACF_VARIABLE_TYPE_ENUM variable, const DEVICE_OPTIONS_CONTEXT &context)
{
    return acf_variable_includes_family(variable, context.internal_family);
}

// Reads crc_error_on as it stands at the call, so the answer for the divisor row depends on the
// rows handled before it.
bool row_is_shown(const DEVICE_OPTION_ROW &row, const DEVICE_OPTIONS_CONTEXT &context)
{
    switch (row.condition)
    {
    case ROW_ALWAYS:
        return true;
    case ROW_FAMILY:
        return applies(row.variable, context);
    // Variables 626 and 925 both show is_crc_error; this keeps a family that has both from getting
    // two rows for one setting.
    case ROW_FAMILY_WITHOUT_CRC_626:
        return applies(row.variable, context) && !applies(CRC_ERROR_VARIABLE, context);
    case ROW_CRC_ON_AND_FAMILY:
        return context.crc_error_on && applies(row.variable, context);
    case ROW_BASE_FAMILY_37:
        return context.base_family == VREF_OPTION_FAMILY;
    // Stricter than the case above: with base family 37 and a different facade family the chip
    // option row is still shown, and these rows are not.
    case ROW_BASE_FAMILY_37_SAME_FACADE_FAMILY:
        return context.base_family == VREF_OPTION_FAMILY &&
               context.base_family == context.facade_family;
    case ROW_MIGRATION_TRAIT:
        return DEV_FAMILY_MANAGER().test_trait_of(context.base_family,
                                                  RPT_MIGRATION_FAMILY_TRAIT);
    }
    RPT_INTERNAL_ERROR("Unknown device option row condition");
}

// The chip's divisor; -1 takes the device's own, then its fallback, then 1.
int crc_clock_divisor(const DEVICE_OPTIONS_CONTEXT &context)
{
    const int divisor = context.chip->get_crc_clock_divisor();
    // Any other value is shown as it is, 0 included.
    if (divisor != -1)
        return divisor;
    // A missing device and missing basic information both end as a null pointer here, which skips
    // the two lookups below.
    const DEV_BASIC_INFO *info = context.device ? context.device->get_basic_info() : nullptr;
    if (info && info->is_valid_int_enum(DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR))
        return info->get_int_data(DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR);
    if (info && info->is_valid_int_enum(DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR_FALLBACK))
        return info->get_int_data(DEV_BASIC_INFO_INT_CRC_CLOCK_DIVISOR_FALLBACK);
    return 1;
}

// Turns the chip's small index into a catalogue value and asks the catalogue for its text. For
// variable 909 a chip value of 0 becomes 228, while 7 is out of range and stops with the setting's
// own error_text.
std::string enumerated_text(ACF_VARIABLE_TYPE_ENUM variable, const ENUMERATED_SETTING &setting,
                            const CHIP &chip)
{
    const int value = (chip.*setting.getter)();
    if (value < 0 || value >= setting.count)
        RPT_INTERNAL_ERROR(setting.error_text);
    return acf_variable_enum_to_ui_string(variable, setting.ui_values[value]);
}

// Enabled nCEO output is kept as reservation 1, disabled as 5. Another valid
// reservation (one made through the nCEO reservation setting) is shown as
// such rather than stopping the compile.
std::string nceo_output_text(RESERVED_MODE mode)
{
    if (mode == CHIP::RESERVED_MODE_AS_OUTPUT_DRIVING_GROUND)
        return "On";
    if (mode == CHIP::RESERVED_MODE_UNRESERVED)
        return "Off";
    // Checked here although get_reserved_mode_text checks as well, so that the error names this
    // setting. A valid mode such as 7 goes on and shows "As output driving high".
    if (mode < 0 || mode >= RESERVED_MODE_COUNT)
        RPT_INTERNAL_ERROR("Unknown state for ENABLE_NCEO_OUTPUT");
    return get_reserved_mode_text(mode);
}

// Called just for rows that passed row_is_shown, so a setting that holds an out-of-range value
// cannot stop the table for a family that does not show it.
std::string row_value(const DEVICE_OPTION_ROW &row, const DEVICE_OPTIONS_CONTEXT &context)
{
    const CHIP &chip = *context.chip;
    switch (row.value)
    {
    case VALUE_SWITCH:
        return on_off_text((chip.*row.switch_getter)());
    case VALUE_RESERVATION:
        return get_reserved_mode_text((chip.*row.mode_getter)());
    case VALUE_ENUMERATED:
        return enumerated_text(row.variable, *row.setting, chip);
    case VALUE_PROGRAMMING_MODE:
        return CUT_UTIL::get_user_string(chip.get_programming_mode());
    case VALUE_CRC_CLOCK_DIVISOR:
        return std::to_string(crc_clock_divisor(context));
    case VALUE_CONFIGURATION_VCCIO_LEVEL:
    {
        const int level = chip.get_configuration_vccio_level();
        // Level 0 leaves the setting cell empty, but the row is still added.
        return level == 0 ? std::string() : dstr_get_user_string("voltage", level);
    }
    case VALUE_NCEO_OUTPUT:
        return nceo_output_text(chip.get_nceo_reserved_mode());
    case VALUE_CHIP_BOOL_OPTION:
    {
        const HDB_BOOL_OPTION *option =
            find_section_bool_option(context.chip_section, context.chip_options, row.variable);
        // An option that is not found shows "Off", the same as one that is found and false.
        return on_off_text(option && option->get_value());
    }
    }
    RPT_INTERNAL_ERROR("Unknown device option row value");
}
} // namespace

std::string get_reserved_mode_text(CDB_CHIP_DB_ENTRY::RESERVED_MODE mode)
{
    // Both ends are checked because the mode indexes the array directly; 8 is the first value
    // refused at the upper end.
    if (mode < 0 || mode >= RESERVED_MODE_COUNT)
        RPT_INTERNAL_ERROR("Unknown programming mode");
    return s_reserved_mode_texts[mode];
}

// Returns a table that the caller takes over, or null without an action point. The unique_ptr owns
// it while the rows are made, and the release at the end gives it up.
RDB_TABLE_OBJECT *RPT_COLLECTOR::collect_device_options_table() const
{
    RPT_ASSERT(m_facade != NULL);
    // Without an action point there is no compile whose settings to show.
    if (!m_action_pt_instance)
        return nullptr;

    // The empty braces null the pointers and clear crc_error_on, so the divisor row stays hidden
    // until a CRC error row in the loop sets the flag.
    DEVICE_OPTIONS_CONTEXT context = {};
    context.facade_family = m_facade->get_internal_family_view()->get_internal_family_enum();
    context.base_family = m_base_device_family;
    context.internal_family = m_internal_device_family;
    context.device = m_dev_device;

    std::unique_ptr<RDB_TABLE_OBJECT> table_object(
        create_table(std::string(RDB_FITTER) + " " + RDB_DEVICE_SPECIFIC_INFO_TABLE_NAME));
    RPT_ASSERT(table_object != NULL);

    const CDB_DB_ENTRIES *db_entries = CDB_CMP_ENTRY::get_db_entries(m_action_pt_instance);
    // Missing database entries become a null chip, so the one assertion below covers both cases.
    const CHIP *chip = db_entries ? db_entries->get_chip_db_entry() : nullptr;
    RPT_ASSERT(chip != NULL);
    context.chip = chip;
    context.chip_section = chip->get_chip();
    if (context.chip_section)
        context.chip_options = m_action_pt_instance->find_chip(context.chip_section->get_name());

    // The headings are an ordinary row, so they have to be added before the loop.
    table_object->add_row(make_two_column_row(RDB_OPTION, RDB_SETTING));
    for (const DEVICE_OPTION_ROW &row : s_device_option_rows)
    {
        if (!row_is_shown(row, context))
            continue;
        const std::string value = row_value(row, context);
        // Recognises the row by its getter and not by its variable, so 626 and 925 both count. It
        // comes after the filter, so a hidden row cannot set the flag.
        if (row.switch_getter == &CHIP::is_crc_error && value == "On")
            context.crc_error_on = true;
        table_object->add_row(
            make_two_column_row(acf_get_variable_ui_name_string(row.variable), value));
    }
    return table_object.release();
}
