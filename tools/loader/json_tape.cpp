// The flat JSON value store (json_tape.h).
#include "tools/loader/json_tape.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace design_loader
{
namespace
{
// Up to this many members a repeated name is looked for among the earlier
// ones; a larger object keeps its names in a hash set.
const size_t LINEAR_KEY_LIMIT = 16;
} // namespace

// Names are held as key entry indices and read through the tape on every hash and comparison,
// because the arena may move as it grows and a stored string_view would then dangle.
struct JSON_TAPE::KEY_SET
{
    struct HASH
    {
        const JSON_TAPE *tape;
        size_t operator()(uint32_t entry) const
        {
            return std::hash<std::string_view>()(tape->text_at(entry));
        }
    };
    struct EQUAL
    {
        const JSON_TAPE *tape;
        bool operator()(uint32_t a, uint32_t b) const
        {
            return tape->text_at(a) == tape->text_at(b);
        }
    };
    explicit KEY_SET(const JSON_TAPE *tape) : names(16, HASH{tape}, EQUAL{tape}) {}
    std::unordered_set<uint32_t, HASH, EQUAL> names;
    // Sets are kept by depth and reused, so only this flag tells whether the names belong to the
    // object now open there.
    bool active = false;
};

JSON_TAPE::JSON_TAPE()
{
    // Link offsets start at 1, so that a container's links never begin at an
    // empty vector's null data.
    m_links.push() = 0;
}

// Defined here because destroying m_key_sets needs KEY_SET to be a complete type.
JSON_TAPE::~JSON_TAPE() = default;

void JSON_TAPE::clear()
{
    m_entries.clear();
    m_arena.clear();
    // Slot 0, put there by the constructor, stays.
    m_links.resize(1);
    m_pending.clear();
    // end_container() switches off the set of each depth it closes, so only depths still open can
    // hold an active one. This must run before m_open is cleared, as its size bounds the loop.
    for (size_t depth = 0; depth < m_open.size() && depth < m_key_sets.size(); ++depth)
        if (m_key_sets[depth] && m_key_sets[depth]->active)
        {
            m_key_sets[depth]->names.clear();
            m_key_sets[depth]->active = false;
        }
    m_open.clear();
}

// Needs an open object as the innermost container. Closed inner containers have already removed
// their pending items, so this object's members are exactly those from first_pending to the end.
bool JSON_TAPE::key(std::string_view name)
{
    const size_t depth = m_open.size() - 1;
    const uint32_t first = m_open.back().first_pending;
    const size_t members = m_pending.size() - first;
    const uint64_t prefix = prefix_of(name);
    KEY_SET *set = depth < m_key_sets.size() ? m_key_sets[depth].get() : nullptr;
    if (set && set->active)
    {
        // The name goes into the arena first, so that the set can compare it.
        const uint32_t entry = put_text(JSON_KIND::KEY, name);
        if (!set->names.insert(entry).second)
        {
            // Inside an object put_text() adds no pending item, so the entry and its arena bytes
            // are all there is to undo.
            m_entries.pop_back();
            m_arena.resize(m_arena.size() - name.size());
            return false;
        }
        PENDING &member = m_pending.push();
        member.prefix = prefix;
        member.entry = entry;
        m_open.back().last_key = entry;
        return true;
    }
    // Equal prefixes don't prove equal names: "location_x" and "location_y" share "location", so
    // the full text decides.
    for (size_t i = first; i < m_pending.size(); ++i)
        if (m_pending[i].prefix == prefix && text_at(m_pending[i].entry) == name)
            return false;
    const uint32_t entry = put_text(JSON_KIND::KEY, name);
    PENDING &member = m_pending.push();
    member.prefix = prefix;
    member.entry = entry;
    m_open.back().last_key = entry;
    // With 15 earlier members the 16th was still checked by the scan above; it then fills the set,
    // itself included, and the 17th is the first to use it.
    if (members + 1 == LINEAR_KEY_LIMIT)
    {
        if (m_key_sets.size() <= depth)
            m_key_sets.resize(depth + 1);
        if (!m_key_sets[depth])
            m_key_sets[depth].reset(new KEY_SET(this));
        KEY_SET &names = *m_key_sets[depth];
        names.active = true;
        for (size_t i = first; i < m_pending.size(); ++i)
            names.names.insert(m_pending[i].entry);
    }
    return true;
}

// Moves the container's pending items into one run of m_links. On a fresh tape {"b":1,"a":[2]} has
// keys at entries 1 and 3 and the 2 at entry 5: the array closes first with links {5} at offset 1,
// then the object with {3, 1} at offset 2.
void JSON_TAPE::end_container()
{
    const OPEN open = m_open.back();
    const size_t depth = m_open.size() - 1;
    if (depth < m_key_sets.size() && m_key_sets[depth] && m_key_sets[depth]->active)
    {
        m_key_sets[depth]->names.clear();
        m_key_sets[depth]->active = false;
    }
    m_open.pop_back();
    PENDING *const first = m_pending.data() + open.first_pending;
    PENDING *const last = m_pending.data() + m_pending.size();
    // Arrays keep document order. The key order must match the comparison in JSON_OBJECT::find(),
    // which searches by halves.
    if (open.object)
        std::sort(first, last,
                  [this](const PENDING &a, const PENDING &b)
                  {
                      if (a.prefix != b.prefix)
                          return a.prefix < b.prefix;
                      return text_at(a.entry) < text_at(b.entry);
                  });
    const size_t offset = m_links.size();
    // The resize may move the links, so the pointer is taken after it.
    m_links.resize(offset + static_cast<size_t>(last - first));
    uint32_t *link = m_links.data() + offset;
    for (const PENDING *it = first; it != last; ++it)
        *link++ = it->entry;
    // If this container is an array element, its own index lies below first_pending and stays for
    // the outer array.
    m_pending.resize(open.first_pending);
    ENTRY &entry = m_entries[open.entry];
    entry.size = static_cast<uint32_t>(m_links.size() - offset);
    entry.data = offset;
}

// Values above the signed maximum need the unsigned reading: 18446744073709551615 would otherwise
// print as -1.
std::string JSON_VALUE::integer_text() const
{
    return kind() == JSON_KIND::INTEGER ? std::to_string(get_int64())
                                        : std::to_string(get_uint64());
}
} // namespace design_loader

namespace design_loader
{
// Binary search over the sorted key links; a miss gives end(). Until its object is closed the
// entry's size is 0, so nothing is found.
JSON_OBJECT::iterator JSON_OBJECT::find(std::string_view key) const
{
    const JSON_TAPE::ENTRY &e = m_tape->m_entries[m_index];
    const uint32_t *first = m_tape->m_links.data() + e.data;
    const uint32_t *last = first + e.size;
    const uint32_t *it = std::lower_bound(first, last, key,
                                          [this](uint32_t entry, std::string_view name)
                                          { return m_tape->text_at(entry) < name; });
    if (it != last && m_tape->text_at(*it) == key)
        return iterator(m_tape, it);
    return iterator(m_tape, last);
}
// Each input character is escaped once, so a "~" just written is not escaped again: "a/b~c" gives
// "a~1b~0c".
std::string json_pointer_escape(std::string_view key)
{
    std::string escaped;
    for (char c : key)
    {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}
} // namespace design_loader
