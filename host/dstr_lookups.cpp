/*
 * Finds the value a name stands for: I/O standards and current strengths by scanning the host
 * model's texts, parts by asking the part manager. The scan reports success apart from the value,
 * so the existence test and the value lookup can share it.
 */
#include "host/dstr_lookups.h"

#include <limits>
#include <map>
#include <utility>

#include "host/gen.h"
#include "host/host_model.h"

namespace
{
const char *const IO_STANDARD_DOMAIN = "io_standard";
const char *const CURRENT_STRENGTH_DOMAIN = "current_strength";

// The first value of the domain whose text matches, in ascending value order.
bool find_enum_by_text(const std::string &domain, const std::string &name, int &value)
{
    // Entries sort by domain, then value, so one domain's texts lie side by side. The scan starts
    // at the lowest possible value and stops at the first entry of another domain.
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    for (auto it = texts.lower_bound({domain, std::numeric_limits<int>::min()});
         it != texts.end() && it->first.first == domain; ++it)
    {
        if (gen_stricmp(it->second.c_str(), name.c_str()) == 0)
        {
            value = it->first.second;
            return true;
        }
    }
    return false;
}
} // namespace

bool dstr_exists_dev_io_standard_enum_by_string(const std::string &name)
{
    int value = 0;
    return find_enum_by_text(IO_STANDARD_DOMAIN, name, value);
}

DEV_IO_STANDARD_ENUM dstr_get_dev_io_standard_enum_by_string(const std::string &name)
{
    int value = 0;
    // A standard whose value is 0 would look the same as no match here; the existence function
    // tells the two apart.
    return find_enum_by_text(IO_STANDARD_DOMAIN, name, value) ? value : 0;
}

DEV_CURRENT_STRENGTH_ENUM dstr_get_dev_current_strength_enum_by_string(const std::string &name)
{
    int value = 0;
    return find_enum_by_text(CURRENT_STRENGTH_DOMAIN, name, value) ? value : 0;
}

bool dstr_exists_dev_part_enum_by_string(const std::string &name)
{
    return DEV_PART_MANAGER::exists_part_enum_by_string(name);
}

DEV_PART_ENUM dstr_get_dev_part_enum_by_string(const std::string &name)
{
    return DEV_PART_MANAGER::get_part_enum_by_string(name);
}
