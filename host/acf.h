// Assignment catalogue: the user-interface names of assignment variables,
// the texts of their enumerated values and the families each applies to.
// Texts come from the design's enumeration texts under the domains below;
// a text the design does not give is the number in decimal.
#pragma once

#include <string>

#include "host/hdb.h"

typedef int DEV_FAMILY_ENUM;

// Enumeration-text domains: variable -> user-interface name, and
// ACF_ENUM_VALUE_ENUM -> user-interface text.
extern const char *const ACF_VARIABLE_UI_NAME_DOMAIN;
extern const char *const ACF_ENUM_VALUE_UI_STRING_DOMAIN;

std::string acf_get_variable_ui_name_string(ACF_VARIABLE_TYPE_ENUM variable);
// The value's text; the variable does not change it.
std::string acf_variable_enum_to_ui_string(ACF_VARIABLE_TYPE_ENUM variable,
                                           ACF_ENUM_VALUE_ENUM value);
// Whether the catalogue lists the family for the variable.
bool acf_variable_includes_family(ACF_VARIABLE_TYPE_ENUM variable, DEV_FAMILY_ENUM family);
