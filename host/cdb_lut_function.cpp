// LUT accessors of logic cells, served from the atom's facts.
#include "host/cdb_lut_function.h"

#include <string>

#include "host/cdb.h"

const char *const CDB_FACT_LUT_MASK = "lut_mask";
const char *const CDB_FACT_LUT_MASK_A = "lut_mask_a";
const char *const CDB_FACT_LUT_MASK_B = "lut_mask_b";
const char *const CDB_FACT_LUT_MASK_OF_TRUE_SUFFIX = "_of_true";

uint64_t CDB_ATOM_LUT_FUNCTION::get_lut_mask() const
{
    // The cast keeps the bit pattern, so a fact of -1 reads as a mask of 64 ones.
    return m_atom ? static_cast<uint64_t>(m_atom->get_fact(m_mask_fact)) : 0;
}

uint64_t CDB_ATOM_LUT_FUNCTION::get_lut_mask_of(bool value) const
{
    if (!value || !m_atom)
        return get_lut_mask();
    // For the mask fact "lut_mask_a" this builds "lut_mask_a_of_true".
    const std::string name = std::string(m_mask_fact) + CDB_FACT_LUT_MASK_OF_TRUE_SUFFIX;
    // Tests whether the fact exists, not its value: a mask for true given as 0 is returned as 0
    // instead of falling back to the plain mask.
    if (m_atom->get_facts().find(name) == nullptr)
        return get_lut_mask();
    return static_cast<uint64_t>(m_atom->get_fact(name));
}

CDB_ATOM_LUT_FUNCTION CDB_ATOM_NODE::get_lut_function() const
{
    return CDB_ATOM_LUT_FUNCTION(this, CDB_FACT_LUT_MASK);
}

CDB_ATOM_LUT_FUNCTION CDB_ATOM_NODE::get_lut_function_a() const
{
    return CDB_ATOM_LUT_FUNCTION(this, CDB_FACT_LUT_MASK_A);
}

CDB_ATOM_LUT_FUNCTION CDB_ATOM_NODE::get_lut_function_b() const
{
    return CDB_ATOM_LUT_FUNCTION(this, CDB_FACT_LUT_MASK_B);
}
