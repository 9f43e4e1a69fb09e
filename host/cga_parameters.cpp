/*
 * Implements the reads of atom parameters by symbol. They differ from the reads by number in their
 * source: find_parameter searches one table in the host model, not the atom's own attributes. Each
 * reader then converts the stored value to its type, and returns true only if a value was found
 * and the output pointer is not null; otherwise the output is left alone.
 */
#include "host/cga_parameters.h"

#include "host/cga.h"
#include "host/host_model.h"

static const HOST_ATTR_VALUE *find_parameter(const CDB_ATOM_NODE *atom, HOST_ATTR_KIND_ENUM kind,
                                             uint32_t symbol)
{
    if (!atom)
        return nullptr;
    const HOST_PARAMETER_VALUES &values = host_model().parameter_values;
    // The kind is part of the key, so a parameter stored as an int is not found by the uint
    // reader, even for the same atom and symbol.
    auto it = values.find({atom->get_id(), static_cast<int>(kind), symbol});
    // Points into the model's map, so it holds only while that entry exists; the readers copy from
    // it at once.
    return it == values.end() ? nullptr : &it->second;
}

bool CGA_INTERFACE::get_bool_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                            bool *value) const
{
    const HOST_ATTR_VALUE *found = find_parameter(atom, HOST_ATTR_BOOL, symbol);
    if (found && value)
        *value = found->number != 0;
    return found && value;
}

bool CGA_INTERFACE::get_enum_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                            ZTL_ENUM_BASE *value) const
{
    const HOST_ATTR_VALUE *found = find_parameter(atom, HOST_ATTR_ENUM, symbol);
    if (found && value)
        value->set_int_value(static_cast<int>(found->number));
    return found && value;
}

bool CGA_INTERFACE::get_int_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                           int *value) const
{
    const HOST_ATTR_VALUE *found = find_parameter(atom, HOST_ATTR_INT, symbol);
    if (found && value)
        *value = static_cast<int>(found->number);
    return found && value;
}

bool CGA_INTERFACE::get_uint_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                            uint32_t *value) const
{
    const HOST_ATTR_VALUE *found = find_parameter(atom, HOST_ATTR_UINT, symbol);
    if (found && value)
        *value = static_cast<uint32_t>(found->number);
    return found && value;
}

bool CGA_INTERFACE::get_time_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                            BIG_TIME *value) const
{
    const HOST_ATTR_VALUE *found = find_parameter(atom, HOST_ATTR_TIME, symbol);
    if (found && value)
        *value = BIG_TIME::from_storage(found->number,
                                        found->unit == 0 ? BIG_TIME::TU_PS : found->unit);
    return found && value;
}

bool CGA_INTERFACE::get_bit_vector_data_by_symbol(const CDB_ATOM_NODE *atom, uint32_t symbol,
                                                  ZTL_BOOL_VECTOR *value) const
{
    const HOST_ATTR_VALUE *found = find_parameter(atom, HOST_ATTR_BIT_VECTOR, symbol);
    // Also false for a vector stored as a list of numbers, which cga_bits_of refuses.
    return found && value && cga_bits_of(*found, *value);
}

int astr_get_cga_enum_data_enum_by_string(const std::string &name)
{
    const std::map<std::string, int> &names = host_model().cga_enum_attributes_by_name;
    auto it = names.find(name);
    // Test for -1 before using the result as an attribute number.
    return it == names.end() ? -1 : it->second;
}
