#include "host/services.h"

#include "host/host_model.h"

IDB_DATABASE *IDB_DATABASE::get_instance()
{
    static IDB_DATABASE s_database;
    return host_model().idb.available ? &s_database : nullptr;
}

bool IDB_DATABASE::get_global_data(IDB_FIELD field, int &value) const
{
    const std::map<std::pair<int, int>, int> &data = host_model().idb.global_data;
    auto it = data.find({field.group, field.number});
    if (it == data.end())
        return false;
    value = it->second;
    return true;
}

bool IDB_DATABASE::get_data(uint32_t atom_id, IDB_FIELD field, int &value) const
{
    const std::map<std::tuple<uint32_t, int, int>, int> &data = host_model().idb.atom_data;
    auto it = data.find(std::make_tuple(atom_id, field.group, field.number));
    if (it == data.end())
        return false;
    value = it->second;
    return true;
}

bool ZTK_FL_STATE_MANAGER::is_fastloom_enabled() { return host_model().fastloom_enabled; }

bool SIN_VALUE_UTILS::is_advanced_io_analysis_enabled(int, bool, bool, int)
{
    return host_model().advanced_io_analysis;
}

static std::string enum_text(const std::string &domain, int value)
{
    const std::map<std::pair<std::string, int>, std::string> &texts = host_model().enum_texts;
    auto it = texts.find({domain, value});
    return it == texts.end() ? std::to_string(value) : it->second;
}

std::string astr_get_user_string(const char *enum_type, int value)
{
    return enum_text(enum_type, value);
}

std::string dstr_get_user_string(const char *domain, int value) { return enum_text(domain, value); }

std::string dstr_get_debug_string(const char *domain, int value)
{
    return enum_text(std::string(domain) + ".debug", value);
}
