/*
 * Looks up display texts by pairing a fixed domain name with an enumeration number, and answers
 * from the host model whether a variable applies to a family. It keeps no state of its own, so
 * each call asks the text lookup or the host model again.
 */
#include "host/acf.h"

#include "host/cut_rpt_utility_counts.h"
#include "host/host_model.h"
#include "host/services.h"

const char *const ACF_VARIABLE_UI_NAME_DOMAIN = "acf_variable_ui_name";
const char *const ACF_ENUM_VALUE_UI_STRING_DOMAIN = "acf_enum_value_ui_string";
const char *const CUT_PROGRAMMING_MODE_DOMAIN = "programming_mode";

std::string acf_get_variable_ui_name_string(ACF_VARIABLE_TYPE_ENUM variable)
{
    return dstr_get_user_string(ACF_VARIABLE_UI_NAME_DOMAIN, variable);
}

std::string acf_variable_enum_to_ui_string(ACF_VARIABLE_TYPE_ENUM, ACF_ENUM_VALUE_ENUM value)
{
    return dstr_get_user_string(ACF_ENUM_VALUE_UI_STRING_DOMAIN, value);
}

bool acf_variable_includes_family(ACF_VARIABLE_TYPE_ENUM variable, DEV_FAMILY_ENUM family)
{
    const auto &families = host_model().acf_variable_families;
    auto it = families.find(variable);
    // A variable without an entry applies to no family; the end test comes first because
    // it->second cannot be read at the end.
    return it != families.end() && it->second.count(family) != 0;
}

// The programming mode is a device-option setting, so its texts sit with the
// setting texts of the catalogue.
std::string CUT_UTIL::get_user_string(int programming_mode)
{
    return dstr_get_user_string(CUT_PROGRAMMING_MODE_DOMAIN, programming_mode);
}
