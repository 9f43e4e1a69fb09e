/*
 * Stores and looks up the options held by names and settings sections, and turns name texts into
 * shared name objects. The typed getters go through typed_option, which asks the holder's option
 * map and then checks the kind of what it finds. Name objects live in the host model's table:
 * intern finds or makes one, and get_iname leads back to it from its id. Sections and chips are
 * owned by their parent and searched in the order they were added.
 */
#include "host/hdb.h"

#include "host/host_model.h"

HDB_OPTION *HDB_OPTION_INTERFACE::get_option(ACF_VARIABLE_TYPE_ENUM variable) const
{
    if (!m_options)
        return nullptr;
    auto it = m_options->find(variable);
    return it == m_options->end() ? nullptr : it->second.get();
}

void HDB_OPTION_INTERFACE::set_option(ACF_VARIABLE_TYPE_ENUM variable,
                                      std::unique_ptr<HDB_OPTION> option)
{
    // The map is made on the first store, so get_option and get_options must both cope with a
    // holder that has none. Storing again under the same variable destroys the earlier option, and
    // pointers handed out for it dangle.
    if (!m_options)
        m_options = std::make_unique<OPTION_MAP>();
    (*m_options)[variable] = std::move(option);
}

const HDB_OPTION_INTERFACE::OPTION_MAP &HDB_OPTION_INTERFACE::get_options() const
{
    static const OPTION_MAP s_none;
    return m_options ? *m_options : s_none;
}

template <typename OPTION>
static const OPTION *typed_option(const HDB_OPTION_INTERFACE *options,
                                  ACF_VARIABLE_TYPE_ENUM variable)
{
    // A null holder, a missing option and an option of another kind all come back as null: asking
    // for an int where a bool is stored gives null, not a converted value.
    return options ? dynamic_cast<const OPTION *>(options->get_option(variable)) : nullptr;
}

const HDB_BOOL_OPTION *HDB_BOOL_OPTION::get_bool_option(const HDB_OPTION_INTERFACE *options,
                                                        ACF_VARIABLE_TYPE_ENUM variable)
{
    return typed_option<HDB_BOOL_OPTION>(options, variable);
}

const HDB_INT_OPTION *HDB_INT_OPTION::get_int_option(const HDB_OPTION_INTERFACE *options,
                                                     ACF_VARIABLE_TYPE_ENUM variable)
{
    return typed_option<HDB_INT_OPTION>(options, variable);
}

const HDB_LOCATION_OPTION *HDB_LOCATION_OPTION::get_option(const HDB_OPTION_INTERFACE *name)
{
    return typed_option<HDB_LOCATION_OPTION>(name, VARIABLE);
}

const HDB_ENUM_OPTION *HDB_ENUM_OPTION::get_enum_option(const HDB_OPTION_INTERFACE *options,
                                                        ACF_VARIABLE_TYPE_ENUM variable)
{
    return typed_option<HDB_ENUM_OPTION>(options, variable);
}

const HDB_STRING_OPTION *
HDB_STRING_OPTION::get_string_option(const HDB_OPTION_INTERFACE *options,
                                     ACF_VARIABLE_TYPE_ENUM variable)
{
    return typed_option<HDB_STRING_OPTION>(options, variable);
}

void HDB_INSTANCE_NAME::set_hierarchy_path(const std::string &full_path)
{
    if (full_path.empty())
        m_full_path.reset();
    else if (m_full_path)
        *m_full_path = full_path;
    else
        m_full_path = std::make_unique<std::string>(full_path);
}

void HDB_INSTANCE_NAME::get_short_hpath(std::string &out, HDB_HPATH_FORMAT_TYPE format) const
{
    out = format == HDB_HPATH_FORMAT_FULL ? get_hierarchy_path() : m_path;
}

uint32_t HDB_NAME_MGR::get_iname_id(const std::string &name) { return intern(name)->get_id(); }

uint32_t HDB_NAME_MGR::get_iname_id(const HDB_INSTANCE_NAME *name)
{
    return name ? name->get_id() : 0;
}

HDB_INSTANCE_NAME *HDB_NAME_MGR::get_iname(uint32_t id)
{
    HOST_NAME_TABLE &names = host_model().names;
    // Ids start at 1 and the vector at 0, so id 3 is by_id[2]; id 0 and ids past the end give
    // null.
    if (id == 0 || id > names.by_id.size())
        return nullptr;
    return names.by_id[id - 1];
}

HDB_INSTANCE_NAME *HDB_NAME_MGR::intern(const std::string &name)
{
    HOST_NAME_TABLE &names = host_model().names;
    auto it = names.by_text.find(std::string_view(name));
    if (it != names.by_text.end())
        return it->second;
    // The id must be taken before the push: with two names stored it is 3, and the push then puts
    // the name at by_id[2], where get_iname looks for it.
    uint32_t id = static_cast<uint32_t>(names.by_id.size() + 1);
    HDB_INSTANCE_NAME *created = names.pool.make(id, name);
    names.by_id.push_back(created);
    // The key is the name's own text, which stays where it is.
    names.by_text.emplace(std::string_view(created->get_short_hpath()), created);
    return created;
}

HDB_SECTION *HDB_SECTION::find_section(int kind) const
{
    for (const std::unique_ptr<HDB_SECTION> &section : m_sections)
        if (section->get_kind() == kind)
            return section.get();
    return nullptr;
}

HDB_SECTION *HDB_SECTION::add_section(int kind, const std::string &name)
{
    m_sections.push_back(std::make_unique<HDB_SECTION>(kind, name));
    return m_sections.back().get();
}

HDB_SECTION *HDB_CMP_ACTION_PT_INSTANCE::find_chip(const std::string &chip_name) const
{
    for (const std::unique_ptr<HDB_SECTION> &chip : m_chips)
        if (chip->get_name() == chip_name)
            return chip.get();
    return nullptr;
}

HDB_SECTION *HDB_CMP_ACTION_PT_INSTANCE::add_chip(const std::string &chip_name)
{
    HDB_SECTION *existing = find_chip(chip_name);
    if (existing)
        return existing;
    // A chip is looked up by name alone, so each one gets the same kind, 0.
    m_chips.push_back(std::make_unique<HDB_SECTION>(0, chip_name));
    return m_chips.back().get();
}
