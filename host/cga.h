// Atom-attribute interface: typed configuration values of atoms, read by
// attribute number from each atom's attribute map.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    bool get_indexed_int_data(const CDB_ATOM_NODE *atom, CGA_INDEXED_INT_DATA_ENUM attribute,
                              int index, int &value) const;
    bool get_bit_vector_data(const CDB_ATOM_NODE *atom, CGA_BIT_VECTOR_DATA_ENUM attribute,
                             std::vector<int64_t> &value) const;
    // A flag set (host/cut_lutram.cpp): the bit-vector attribute lists the numbers
    // of the set flags; they are set in value, which grows to hold them.
    bool get_flags_data(const CDB_ATOM_NODE *atom, int attribute, ZTL_BOOL_VECTOR &value) const;
    // A pointer attribute naming an instance (host/cut_lutram.cpp): the string
    // attribute of that number is the name, and value its interned id.
    bool get_pointer_data(const CDB_ATOM_NODE *atom, int attribute, uint32_t &value) const;
};

CGA_INTERFACE *cga_current_interface();
// Readies the interface for reads of the family's atoms; the model needs nothing.
inline void cga_init_for(DEV_FAMILY_ENUM) {}
