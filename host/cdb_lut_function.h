// The LUT of a logic cell as the atom's LUT accessors hand it out
// (CDB_ATOM_NODE::get_lut_function, _a and _b): its 64-bit LUT masks, taken
// from the atom's facts "lut_mask<suffix>" and "lut_mask<suffix>_of_true"
// (suffix "", "_a" or "_b"; a fact holds the mask's 64 bits as a signed
// number). A mask not given is 0; the mask for true falls back to the plain mask.
#pragma once

#include <cstdint>

class CDB_ATOM_NODE;

extern const char *const CDB_FACT_LUT_MASK;   // "lut_mask"
extern const char *const CDB_FACT_LUT_MASK_A; // "lut_mask_a"
extern const char *const CDB_FACT_LUT_MASK_B; // "lut_mask_b"
// Appended to one of the names above for the mask that get_lut_mask_of(true) gives.
extern const char *const CDB_FACT_LUT_MASK_OF_TRUE_SUFFIX; // "_of_true"

class CDB_ATOM_LUT_FUNCTION
{
  public:
    CDB_ATOM_LUT_FUNCTION(const CDB_ATOM_NODE *atom, const char *mask_fact)
        : m_atom(atom), m_mask_fact(mask_fact)
    {
    }
    const CDB_ATOM_NODE *get_atom() const { return m_atom; }
    uint64_t get_lut_mask() const;
    // The mask for true (see above); for false the plain mask.
    uint64_t get_lut_mask_of(bool value) const;

  private:
    const CDB_ATOM_NODE *m_atom;
    const char *m_mask_fact;
};
