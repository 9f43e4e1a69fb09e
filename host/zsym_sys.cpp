/*
 * Interns texts in the host model's symbol table and wraps their numbers as symbols. A namespace
 * is interned first, under number 0, and its own number then forms part of the key of each text
 * inside it. The map leads from text to number, the entry list from number back to text.
 */
#include "host/zsym_sys.h"

#include "host/host_model.h"

static uint32_t intern(uint32_t name_space, const std::string &text)
{
    HOST_SYMBOL_TABLE &table = host_model().symbols;
    auto found = table.by_text.find({name_space, text});
    if (found != table.by_text.end())
        return found->second;
    // The entry goes in before its number is taken, so numbers start at 1 and 0 stays free for the
    // null symbol. In an empty table, getting "pma_mode" in namespace 6 gives "atom_parameter" 1
    // and "pma_mode" 2.
    table.entries.push_back({text, name_space});
    const uint32_t id = static_cast<uint32_t>(table.entries.size());
    table.by_text.emplace(std::make_pair(name_space, text), id);
    return id;
}

static const HOST_SYMBOL_TABLE::ENTRY *entry_of(uint32_t id)
{
    const HOST_SYMBOL_TABLE &table = host_model().symbols;
    if (id == 0 || id > table.entries.size())
        return nullptr;
    // Appending to a deque does not move its elements, so this pointer, and the text cname() takes
    // from it, survives later interning.
    return &table.entries[id - 1];
}

ZSYM ZSYM::get(ZSYM_NAMESPACE_ENUM name_space, const std::string &text)
{
    // Tested before the namespace is interned, so an empty text leaves the table untouched.
    if (text.empty())
        return ZSYM();
    const ZSYM space = use_namespace(zsym_get_debug_string(name_space));
    return ZSYM(intern(space.id(), text));
}

ZSYM ZSYM::use_namespace(const std::string &text)
{
    return text.empty() ? ZSYM() : ZSYM(intern(0, text));
}

const char *ZSYM::cname() const
{
    const HOST_SYMBOL_TABLE::ENTRY *entry = entry_of(m_id);
    return entry ? entry->text.c_str() : "";
}

ZSYM ZSYM::get_namespace() const
{
    const HOST_SYMBOL_TABLE::ENTRY *entry = entry_of(m_id);
    return entry ? ZSYM(entry->name_space) : ZSYM();
}

std::string ZSYM::get_full_name() const
{
    const ZSYM space = get_namespace();
    if (space.is_null())
        return cname();
    return std::string(space.cname()) + "::" + cname();
}

ZSYM ZSYM::from_id(uint32_t id) { return entry_of(id) ? ZSYM(id) : ZSYM(); }

ZSYM ZSYM::find(ZSYM_NAMESPACE_ENUM name_space, const std::string &text)
{
    const HOST_SYMBOL_TABLE &table = host_model().symbols;
    auto space = table.by_text.find({0, zsym_get_debug_string(name_space)});
    // A namespace not yet interned cannot hold the text, and a mere query must not add it.
    if (space == table.by_text.end())
        return ZSYM();
    auto found = table.by_text.find({space->second, text});
    return found == table.by_text.end() ? ZSYM() : ZSYM(found->second);
}

std::string zsym_get_debug_string(ZSYM_NAMESPACE_ENUM value)
{
    switch (value)
    {
    case ZSYM_NAMESPACE_ATOM_PARAMETER:
        return "atom_parameter";
    case ZSYM_NAMESPACE_ATOM_TYPE:
        return "atom_type";
    default:
        return "namespace_" + std::to_string(value);
    }
}
