/*
 * Creates the pad information's I/O rule records and turns names back into rule and status values.
 * Both name lookups share one scan of the host model's enumeration texts and differ just in the
 * domain and in the value given for no match.
 */
#include "host/dev_io_rule.h"

#include <climits>
#include <map>
#include <memory>
#include <utility>

#include "host/host_model.h"

const char *const DEV_IO_RULE_DOMAIN = "io_rule";
const char *const DEV_IO_RULE_STATUS_DOMAIN = "io_rule_status";
const char *const DEV_IO_RULE_CATEGORY_DOMAIN = "io_rule_category";
const char *const DEV_IO_RULE_SEVERITY_DOMAIN = "io_rule_severity";
const char *const DEV_IO_RULE_AREA_DOMAIN = "io_rule_area";

DEV_IO_RULE &DEV_PAD_INFO::add_io_rule(DEV_IO_RULE_ENUM rule)
{
    std::shared_ptr<DEV_IO_RULE> record = std::make_shared<DEV_IO_RULE>(rule);
    m_io_rules.push_back(record);
    // This list holds a plain pointer to the record m_io_rules shares ownership of, so the pointer
    // and the returned reference depend on that entry staying there.
    m_io_rule_list.push_back(record.get());
    return *record;
}

namespace
{
// The values of the domain's debug texts are walked in ascending order, so
// the lowest value of a shared name wins.
int value_by_debug_text(const char *domain, const std::string &name, int none)
{
    if (name.empty())
        return none;
    const std::string debug_domain = std::string(domain) + ".debug";
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    // INT_MIN sorts before any other value paired with the domain, so the scan starts at the
    // domain's first text, negative values included.
    for (auto it = texts.lower_bound({debug_domain, INT_MIN});
         it != texts.end() && it->first.first == debug_domain; ++it)
    {
        if (it->second == name)
            return it->first.second;
    }
    return none;
}
} // namespace

DEV_IO_RULE_ENUM dstr_get_dev_io_rule_enum_by_string(const std::string &name)
{
    return value_by_debug_text(DEV_IO_RULE_DOMAIN, name, DEV_IO_RULE_NONE);
}

DEV_IO_RULE_STATUS_ENUM dstr_get_dev_io_rule_status_enum_by_string(const std::string &name)
{
    return value_by_debug_text(DEV_IO_RULE_STATUS_DOMAIN, name, DEV_IO_RULE_STATUS_NONE);
}
