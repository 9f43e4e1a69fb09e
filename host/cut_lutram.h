// The family views of LUT-based memory atoms, the device location translator
// and the test-mode switch. The views give the slice of an output from the
// RAM utility's record of the atom; the rest answers from enumeration texts
// and design counts. No family is special.
#pragma once

#include <cstdint>
#include <string>

#include "host/cdb.h"
#include "host/cut_ram_util.h"

typedef int DEV_PART_ENUM;

// One family's view of a LUT-based memory atom.
class CDB_ATOM_FAMILY_LUTRAM
{
public:
    explicit CDB_ATOM_FAMILY_LUTRAM(const CDB_ATOM_NODE *atom) : m_atom(atom) {}
    // The slice the output carries, or null.
    const CDB_RAM_SLICE_INFO *get_slice_info(const CDB_ATOM_OTERM *oterm) const
    {
        return CUT_RAM_UTIL::get_slice_info(m_atom, oterm);
    }

private:
    const CDB_ATOM_NODE *m_atom;
};

class CDB_ATOM_BNX_LUTRAM : public CDB_ATOM_FAMILY_LUTRAM
{
public:
    using CDB_ATOM_FAMILY_LUTRAM::CDB_ATOM_FAMILY_LUTRAM;
};

class CDB_ATOM_CORVANEV_LUTRAM : public CDB_ATOM_FAMILY_LUTRAM
{
public:
    using CDB_ATOM_FAMILY_LUTRAM::CDB_ATOM_FAMILY_LUTRAM;
};

class CDB_ATOM_PHOLANV_LUTRAM : public CDB_ATOM_FAMILY_LUTRAM
{
public:
    using CDB_ATOM_FAMILY_LUTRAM::CDB_ATOM_FAMILY_LUTRAM;
};

class CDB_ATOM_GLIMMOX_LUTRAM : public CDB_ATOM_FAMILY_LUTRAM
{
public:
    using CDB_ATOM_FAMILY_LUTRAM::CDB_ATOM_FAMILY_LUTRAM;
};

// An unsigned attribute of the atom; 0 when the atom lacks it.
uint32_t cut_cga_get_uint_data(const CDB_ATOM_NODE *atom, int attribute, bool flag);

// ---- device location translator ---------------------------------------------

// Turns a die location value into its location text: the enumeration text
// of domain "dloc_location" for the value, when the design gives one.
class DLOC_TRANSLATOR
{
public:
    bool get_location_text(int value, std::string &text) const;
    // The location text of a die block of the element kind at the global id:
    // the text the current device's die gives for its place block, else
    // "LOCATION_<global id>"; always true. The flags are not modelled.
    bool get_location_text(DEV_ELEMENT_ENUM element, uint32_t global_id, std::string &text,
                           bool, bool) const;
};

// The translator of a part; never null.
const DLOC_TRANSLATOR *dloc_get_translator(DEV_PART_ENUM part);

// ---- test-mode service --------------------------------------------------------

// The design count "regtest_mode" is not 0.
bool tst_is_regtest_mode();
