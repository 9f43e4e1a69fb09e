// Configuration-variable service: switches read by name. A value is a text;
// "on", "true" and "1" (any case) count as on, "off", "false" and "0" as off.
#pragma once

#include <map>
#include <string>

bool cfg_is_on(const char *name, bool default_value = false);
int cfg_get_int_value(const char *name, int default_value);
std::string cfg_get_value(const char *name); // empty when unset

// Host side.
void cfg_set_value(const std::string &name, const std::string &value);
void cfg_unset_value(const std::string &name);
void cfg_clear_all();
const std::map<std::string, std::string> &cfg_get_all();
