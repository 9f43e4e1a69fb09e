// Atom-attribute interface: typed configuration values of atoms, read by
// attribute number from each atom's attribute map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/big_time.h"
#include "host/cdb.h"
#include "host/gen.h"
#include "host/ztl_bool_vector_sys.h"

typedef int CGA_BOOL_DATA_ENUM;
typedef int CGA_ENUM_DATA_ENUM;
typedef int CGA_INT_DATA_ENUM;
typedef int CGA_UINT_DATA_ENUM;
typedef int CGA_STRING_DATA_ENUM;
typedef int CGA_TIME_DATA_ENUM;
typedef int CGA_INDEXED_INT_DATA_ENUM;
typedef int CGA_BIT_VECTOR_DATA_ENUM;

// The named attributes, one constant each (host/cga_attributes.def).
#define CGA_ATTRIBUTE(kind, name, number, value_type) constexpr int name = number;
#include "host/cga_attributes.def"
#undef CGA_ATTRIBUTE

// The attribute kinds are the model's value kinds (host/cdb.h).
typedef HOST_ATTR_KIND_ENUM CGA_ATTRIBUTE_KIND_ENUM;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_BOOL = HOST_ATTR_BOOL;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_ENUM = HOST_ATTR_ENUM;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_INT = HOST_ATTR_INT;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_UINT = HOST_ATTR_UINT;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_TIME = HOST_ATTR_TIME;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_STRING = HOST_ATTR_STRING;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_INDEXED_INT = HOST_ATTR_INDEXED_INT;
constexpr CGA_ATTRIBUTE_KIND_ENUM CGA_KIND_BIT_VECTOR = HOST_ATTR_BIT_VECTOR;

// The constant's name of an attribute ("CGA_UINT_CHANNEL_NUM"); empty for
// a number the table does not name.
std::string cga_attribute_name(CGA_ATTRIBUTE_KIND_ENUM kind, int attribute);
// The attribute of a name, false when the table has none.
bool cga_find_attribute(const std::string &name, CGA_ATTRIBUTE_KIND_ENUM &kind, int &attribute);
// The enumeration that shows an enumeration attribute's values: its value
// type, or the attribute's own name when it has none; empty for a number
// the table does not name.
std::string cga_enum_value_type(int attribute);

class CGA_INTERFACE
{
public:
    // Each returns false, leaving the output alone, when the atom has no such attribute.
    bool get_bool_data(const CDB_ATOM_NODE *atom, CGA_BOOL_DATA_ENUM attribute, bool &value) const;
    bool get_enum_data(const CDB_ATOM_NODE *atom, CGA_ENUM_DATA_ENUM attribute,
                       ZTL_ENUM_BASE &value) const;
    bool get_int_data(const CDB_ATOM_NODE *atom, CGA_INT_DATA_ENUM attribute, int &value) const;
    bool get_uint_data(const CDB_ATOM_NODE *atom, CGA_UINT_DATA_ENUM attribute,
                       uint32_t &value) const;
    bool get_string_data(const CDB_ATOM_NODE *atom, CGA_STRING_DATA_ENUM attribute,
                         std::string &value) const;
    // A time attribute as its storage number (picoseconds for periods).
    bool get_time_data(const CDB_ATOM_NODE *atom, CGA_TIME_DATA_ENUM attribute,
                       int64_t &value) const;
    // The same reads with the value's address, as the report code writes them.
    bool get_bool_data(const CDB_ATOM_NODE *atom, int attribute, bool *value) const
    {
        return get_bool_data(atom, attribute, *value);
    }
    bool get_enum_data(const CDB_ATOM_NODE *atom, int attribute, ZTL_ENUM_BASE *value) const
    {
        return get_enum_data(atom, attribute, *value);
    }
    bool get_int_data(const CDB_ATOM_NODE *atom, int attribute, int *value) const
    {
        return get_int_data(atom, attribute, *value);
    }
    bool get_uint_data(const CDB_ATOM_NODE *atom, int attribute, uint32_t *value) const
    {
        return get_uint_data(atom, attribute, *value);
    }
    bool get_string_data(const CDB_ATOM_NODE *atom, int attribute, std::string *value) const
    {
        return get_string_data(atom, attribute, *value);
    }
    // A time, frequency or data rate with its own unit: the attribute's
    // storage number and unit (a time without a unit is picoseconds).
    bool get_time_data(const CDB_ATOM_NODE *atom, int attribute, BIG_TIME *value) const;
    bool get_indexed_int_data(const CDB_ATOM_NODE *atom, CGA_INDEXED_INT_DATA_ENUM attribute,
                              int index, int &value) const;
    bool get_bit_vector_data(const CDB_ATOM_NODE *atom, CGA_BIT_VECTOR_DATA_ENUM attribute,
                             std::vector<int64_t> &value) const;
    // A bit vector given by its bits (cga_bit_vector_value): value becomes
    // exactly those bits, as many as were given. False, leaving value alone,
    // when the atom has no such attribute or has it as a list of numbers.
    bool get_bit_vector_data(const CDB_ATOM_NODE *atom, CGA_BIT_VECTOR_DATA_ENUM attribute,
                             ZTL_BOOL_VECTOR &value) const;
    // A flag set (host/cut_lutram.cpp): the bit-vector attribute lists the numbers
    // of the set flags; they are set in value, which grows to hold them.
    bool get_flags_data(const CDB_ATOM_NODE *atom, int attribute, ZTL_BOOL_VECTOR &value) const;
    // A pointer attribute naming an instance (host/cut_lutram.cpp): the string
    // attribute of that number is the name, and value its interned id.
    bool get_pointer_data(const CDB_ATOM_NODE *atom, int attribute, uint32_t &value) const;

    // The same reads of an atom parameter, named by the number of its name's
    // symbol (host/cga_parameters.h); a time keeps its own unit.
    bool get_bool_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol, bool *value) const;
    bool get_enum_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                 ZTL_ENUM_BASE *value) const;
    bool get_int_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol, int *value) const;
    bool get_uint_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                 uint32_t *value) const;
    bool get_time_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                 BIG_TIME *value) const;
    bool get_bit_vector_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                       ZTL_BOOL_VECTOR *value) const;
};

CGA_INTERFACE *cga_current_interface();
// The stored value of a bit vector given by its bits: '0' and '1'
// characters, highest bit first (the last character is bit 0); the list
// readers see the numbers of the set bits. Any other character is a 0.
HOST_ATTR_VALUE cga_bit_vector_value(const std::string &bits);
// The bits of a stored bit vector given by its bits; false, leaving value
// alone, for one given as a list of numbers.
bool cga_bits_of(const HOST_ATTR_VALUE &stored, ZTL_BOOL_VECTOR &value);
// A boolean attribute, or fallback when the atom has none.
bool cut_cga_get_bool_data(const CDB_ATOM_NODE *atom, int attribute, bool fallback);
// Readies the interface for reads of the family's atoms; the model needs nothing.
inline void cga_init_for(DEV_FAMILY_ENUM) {}
