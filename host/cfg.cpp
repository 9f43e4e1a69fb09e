/*
 * Keeps one process-wide map of variable texts and interprets a text only when it is read. Setters
 * store whatever they are given, so a malformed value shows up as the reader's default, not as an
 * error.
 */
#include "host/cfg.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

// The map is built on the first call, so static initialisers elsewhere can use it whatever their
// order.
static std::map<std::string, std::string> &variables()
{
    static std::map<std::string, std::string> s_variables;
    return s_variables;
}

static std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool cfg_is_on(const char *name, bool default_value)
{
    auto it = variables().find(name);
    if (it == variables().end())
        return default_value;
    std::string value = lower(it->second);
    if (value == "on" || value == "true" || value == "1")
        return true;
    if (value == "off" || value == "false" || value == "0")
        return false;
    return default_value;
}

int cfg_get_int_value(const char *name, int default_value)
{
    auto it = variables().find(name);
    if (it == variables().end() || it->second.empty())
        return default_value;
    const char *text = it->second.c_str();
    char *end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    // The whole text must be a number that fits int: "12" gives 12, while "12k" stops at the k and
    // gives the default. errno is cleared beforehand because strtol sets it on overflow but does
    // not reset it.
    if (end == text || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return default_value;
    return static_cast<int>(value);
}

std::string cfg_get_value(const char *name)
{
    auto it = variables().find(name);
    return it == variables().end() ? std::string() : it->second;
}

void cfg_set_value(const std::string &name, const std::string &value) { variables()[name] = value; }
void cfg_unset_value(const std::string &name) { variables().erase(name); }
void cfg_clear_all() { variables().clear(); }
// Hands out the live map, so later sets and clears show through the reference.
const std::map<std::string, std::string> &cfg_get_all() { return variables(); }
