/*
 * Reads typed attribute values from an atom by kind and number, converts bit strings to and from
 * their stored form, and translates between attribute names and numbers. The typed reads go
 * through lookup and write their output only on success, so a caller can preset its default and
 * ignore the result. The name and number queries touch no atom: they use an index built once from
 * the attribute table.
 */
#include "host/cga.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Turns a null atom into a missing attribute, so the readers need only one test. The returned
// value is borrowed, not owned by the caller.
static const HOST_ATTR_VALUE *lookup(const CDB_ATOM_NODE *atom, HOST_ATTR_KIND_ENUM kind,
                                     int attribute)
{
    return atom ? atom->find_attribute(kind, attribute) : nullptr;
}

bool CGA_INTERFACE::get_bool_data(const CDB_ATOM_NODE *atom, CGA_BOOL_DATA_ENUM attribute,
                                  bool &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_BOOL, attribute);
    if (found)
        value = found->number != 0;
    return found != nullptr;
}

bool CGA_INTERFACE::get_enum_data(const CDB_ATOM_NODE *atom, CGA_ENUM_DATA_ENUM attribute,
                                  ZTL_ENUM_BASE &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_ENUM, attribute);
    // Setting through the base class lets this one reader serve every enumeration type derived
    // from it.
    if (found)
        value.set_int_value(static_cast<int>(found->number));
    return found != nullptr;
}

bool CGA_INTERFACE::get_int_data(const CDB_ATOM_NODE *atom, CGA_INT_DATA_ENUM attribute,
                                 int &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_INT, attribute);
    if (found)
        value = static_cast<int>(found->number);
    return found != nullptr;
}

bool CGA_INTERFACE::get_uint_data(const CDB_ATOM_NODE *atom, CGA_UINT_DATA_ENUM attribute,
                                  uint32_t &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_UINT, attribute);
    if (found)
        value = static_cast<uint32_t>(found->number);
    return found != nullptr;
}

bool CGA_INTERFACE::get_string_data(const CDB_ATOM_NODE *atom, CGA_STRING_DATA_ENUM attribute,
                                    std::string &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_STRING, attribute);
    if (found)
        value = found->text;
    return found != nullptr;
}

bool CGA_INTERFACE::get_time_data(const CDB_ATOM_NODE *atom, CGA_TIME_DATA_ENUM attribute,
                                  int64_t &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_TIME, attribute);
    if (found)
        value = found->number;
    return found != nullptr;
}

// Unlike the int64_t overload, which returns the bare storage number, this one carries the unit
// along, so a frequency or data rate is not mistaken for a period. A null value pointer gives
// false.
bool CGA_INTERFACE::get_time_data(const CDB_ATOM_NODE *atom, int attribute, BIG_TIME *value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_TIME, attribute);
    if (!found || !value)
        return false;
    // The stored number is the storage number; unit 0 is a plain period.
    *value = BIG_TIME::from_storage(found->number,
                                    found->unit == 0 ? BIG_TIME::TU_PS : found->unit);
    return true;
}

bool CGA_INTERFACE::get_indexed_int_data(const CDB_ATOM_NODE *atom,
                                         CGA_INDEXED_INT_DATA_ENUM attribute, int index,
                                         int &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_INDEXED_INT, attribute);
    // With three stored numbers, indexes 0 to 2 succeed; a negative or larger index gives the same
    // result as a missing attribute.
    if (!found || index < 0 || static_cast<size_t>(index) >= found->numbers.size())
        return false;
    value = static_cast<int>(found->numbers[static_cast<size_t>(index)]);
    return true;
}

bool CGA_INTERFACE::get_bit_vector_data(const CDB_ATOM_NODE *atom,
                                        CGA_BIT_VECTOR_DATA_ENUM attribute,
                                        std::vector<int64_t> &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_BIT_VECTOR, attribute);
    // Replaces the caller's list rather than adding to it. This works for values given by their
    // bits too, because cga_bit_vector_value also fills numbers.
    if (found)
        value = found->numbers;
    return found != nullptr;
}

bool CGA_INTERFACE::get_bit_vector_data(const CDB_ATOM_NODE *atom,
                                        CGA_BIT_VECTOR_DATA_ENUM attribute,
                                        ZTL_BOOL_VECTOR &value) const
{
    const HOST_ATTR_VALUE *found = lookup(atom, HOST_ATTR_BIT_VECTOR, attribute);
    return found && cga_bits_of(*found, value);
}

bool cga_bits_of(const HOST_ATTR_VALUE &stored, ZTL_BOOL_VECTOR &value)
{
    // A list of set-bit numbers does not record the vector's width, so only a value given by its
    // bits can be rebuilt exactly. The size limit keeps the count within uint32_t for the cast
    // below.
    if (!stored.bits || stored.text.size() >= UINT32_MAX)
        return false;
    const uint32_t count = static_cast<uint32_t>(stored.text.size());
    ZTL_BOOL_VECTOR bits(count, false);
    for (uint32_t bit = 0; bit < count; ++bit)
        if (stored.text[count - 1 - bit] == '1')
            bits.set(bit, true);
    value = std::move(bits);
    return true;
}

// Fills both forms: text keeps the width and any leading zeros for cga_bits_of, while numbers
// lists the set bits in ascending order. For example, "0110" gives the numbers 1 and 2.
HOST_ATTR_VALUE cga_bit_vector_value(const std::string &bits)
{
    HOST_ATTR_VALUE value;
    value.bits = true;
    value.text = bits;
    const size_t count = bits.size();
    for (size_t bit = 0; bit < count; ++bit)
        if (bits[count - 1 - bit] == '1')
            value.numbers.push_back(static_cast<int64_t>(bit));
    return value;
}

// The interface has no data members, so all callers can share this one object; they must not
// delete it.
CGA_INTERFACE *cga_current_interface()
{
    static CGA_INTERFACE s_interface;
    return &s_interface;
}

// ---- the attribute table --------------------------------------------------------

namespace
{
struct ATTRIBUTE_ENTRY
{
    CGA_ATTRIBUTE_KIND_ENUM kind;
    int number;
    const char *name;
    // Empty, not null, when the attribute has no value type, since cga_enum_value_type reads its
    // first character.
    const char *value_type;
};

// Expanded from the same list as the constants in the header, so the names and numbers here cannot
// drift from them.
const ATTRIBUTE_ENTRY ATTRIBUTES[] = {
#define CGA_ATTRIBUTE(kind, name, number, value_type) {CGA_KIND_##kind, number, #name, value_type},
#include "host/cga_attributes.def"
#undef CGA_ATTRIBUTE
};

// The table indexed both ways, built on first use: the loader looks names
// up for every attribute it reads by name.
struct ATTRIBUTE_INDEX
{
    // The kind is part of the key because a number identifies an attribute only within its kind.
    // The pointers refer to the static table and stay valid for the whole run.
    std::map<std::pair<int, int>, const ATTRIBUTE_ENTRY *> by_number;
    std::map<std::string, const ATTRIBUTE_ENTRY *> by_name;
};

const ATTRIBUTE_INDEX &attribute_index()
{
    static const ATTRIBUTE_INDEX s_index = [] {
        ATTRIBUTE_INDEX index;
        for (const ATTRIBUTE_ENTRY &entry : ATTRIBUTES)
        {
            // emplace keeps the first entry for a key, so if two rows shared a kind and number,
            // the earlier row's name would be the one reported.
            index.by_number.emplace(std::make_pair(static_cast<int>(entry.kind), entry.number),
                                    &entry);
            index.by_name.emplace(entry.name, &entry);
        }
        return index;
    }();
    return s_index;
}

const ATTRIBUTE_ENTRY *find_entry(CGA_ATTRIBUTE_KIND_ENUM kind, int attribute)
{
    const auto &by_number = attribute_index().by_number;
    auto it = by_number.find({static_cast<int>(kind), attribute});
    return it == by_number.end() ? nullptr : it->second;
}
} // namespace

std::string cga_attribute_name(CGA_ATTRIBUTE_KIND_ENUM kind, int attribute)
{
    const ATTRIBUTE_ENTRY *entry = find_entry(kind, attribute);
    return entry ? entry->name : std::string();
}

bool cga_find_attribute(const std::string &name, CGA_ATTRIBUTE_KIND_ENUM &kind, int &attribute)
{
    const auto &by_name = attribute_index().by_name;
    auto it = by_name.find(name);
    // An unknown name leaves both kind and attribute as the caller set them.
    if (it == by_name.end())
        return false;
    kind = it->second->kind;
    attribute = it->second->number;
    return true;
}

std::string cga_enum_value_type(int attribute)
{
    const ATTRIBUTE_ENTRY *entry = find_entry(CGA_KIND_ENUM, attribute);
    if (!entry)
        return std::string();
    return *entry->value_type ? entry->value_type : entry->name;
}

bool cut_cga_get_bool_data(const CDB_ATOM_NODE *atom, int attribute, bool fallback)
{
    bool value = fallback;
    return cga_current_interface()->get_bool_data(atom, attribute, &value) ? value : fallback;
}
