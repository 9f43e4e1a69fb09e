// The RAM packing checker: packing reads the atom's packing facts into the
// slice record, and the checker answers from the record.
#include "host/cut_ram_packing.h"

#include <string>

const char *const CUT_FACT_RAM_PACKING_BASIC_SLICES = "ram_packing_basic_slices";

std::string cut_ram_packing_per_block_fact_name(DEV_ELEMENT_ENUM element)
{
    // The element is written as its decimal number: CUT_RAM_PACKING_ELEMENT_SEAB, 259, gives
    // "ram_packing_slices_per_block.259".
    return "ram_packing_slices_per_block." + std::to_string(element);
}

int CUT_RAM_PACKING_CHECKER_SLICE_INFO::get_basic_slices_per_block(DEV_ELEMENT_ENUM element) const
{
    auto it = m_per_block.find(element);
    return it == m_per_block.end() ? 0 : it->second;
}

void CUT_RAM_PACKING_CHECKER_SLICE_INFO::set_packing(uint32_t atom_id, int basic_slices)
{
    m_atom_id = atom_id;
    m_basic_slices = basic_slices;
    m_packed = true;
}

bool CUT_RAM_CHECKER_ATOM_PACKAGER::package_atom_data(
    const CDB_ATOM_NODE *atom, CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice) const
{
    if (!atom || !slice || !atom->is_ram())
        return false;
    // The default of -1 tells a missing fact from a stored 0, which is a valid packing of no
    // slices.
    const int64_t basic_slices = atom->get_fact(CUT_FACT_RAM_PACKING_BASIC_SLICES, -1);
    // The upper bound keeps the cast to int below exact.
    if (basic_slices < 0 || basic_slices > INT32_MAX)
        return false;
    // The record is first touched here, after every check that can fail, so a refused atom changes
    // nothing in it.
    slice->set_packing(atom->get_id(), static_cast<int>(basic_slices));
    for (DEV_ELEMENT_ENUM element : {CUT_RAM_PACKING_ELEMENT_SEAB, CUT_RAM_PACKING_ELEMENT_MEAB,
                                     CUT_RAM_PACKING_ELEMENT_MRAM})
    {
        const int64_t per_block = atom->get_fact(cut_ram_packing_per_block_fact_name(element), 0);
        // A count that is missing, not positive or too large for an int is skipped without failing
        // the packing. If only the fact for 260 is given, the atom still packs and MEAB is the one
        // element set here.
        if (per_block > 0 && per_block <= INT32_MAX)
            slice->set_basic_slices_per_block(element, static_cast<int>(per_block));
    }
    return true;
}

int RUTIL_SAC_RAM_PACKING_CHECKER::get_num_basic_slices_occupied_by_ram_slice(
    const CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice) const
{
    return slice && slice->is_packed() ? slice->get_basic_slices() : 0;
}

int RUTIL_SAC_RAM_PACKING_CHECKER::get_num_basic_slices_in_ram(
    DEV_ELEMENT_ENUM element, const CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice, bool,
    const CDB_ATOM_NODE *, int) const
{
    return slice && slice->is_packed() ? slice->get_basic_slices_per_block(element) : 0;
}
