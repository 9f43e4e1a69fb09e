// The RAM packing checker of the compiler utilities, as the reverse resource
// guides use it: a packager that packs one RAM atom into a slice record, and
// a checker that tells how many basic slices a packed slice occupies and how
// many one RAM block of a given element holds. The answers are the packed
// atom's facts (host/cut_ram_packing.cpp).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/cdb.h"
#include "host/dev.h"

// One packed RAM slice. The packager fills it; it is the caller's to own.
class CUT_RAM_PACKING_CHECKER_SLICE_INFO
{
  public:
    // The RAM atom packed into the record; 0 before packing.
    uint32_t get_atom_id() const { return m_atom_id; }
    bool is_packed() const { return m_packed; }
    int get_basic_slices() const { return m_basic_slices; }
    // Basic slices one block of the element holds for this slice's shape; 0
    // when the packing gave none for the element.
    int get_basic_slices_per_block(DEV_ELEMENT_ENUM element) const;

    // Host side.
    void set_packing(uint32_t atom_id, int basic_slices);
    void set_basic_slices_per_block(DEV_ELEMENT_ENUM element, int slices)
    {
        m_per_block[element] = slices;
    }

  private:
    uint32_t m_atom_id = 0;
    bool m_packed = false;
    int m_basic_slices = 0;
    std::map<DEV_ELEMENT_ENUM, int> m_per_block;
};

// Facts of a RAM atom that the packing reads: the basic slices its packed
// slice occupies (CUT_FACT_RAM_PACKING_BASIC_SLICES; an atom without it
// cannot be packed) and, per RAM element E, the basic slices one block of E
// holds for it (cut_ram_packing_per_block_fact_name(E)).
extern const char *const CUT_FACT_RAM_PACKING_BASIC_SLICES; // "ram_packing_basic_slices"
std::string cut_ram_packing_per_block_fact_name(DEV_ELEMENT_ENUM element);

// The RAM elements of the Pelder-class FPGA families whose blocks the
// packing fills, as the checker is asked about them.
constexpr DEV_ELEMENT_ENUM CUT_RAM_PACKING_ELEMENT_SEAB = 259;
constexpr DEV_ELEMENT_ENUM CUT_RAM_PACKING_ELEMENT_MEAB = 260;
constexpr DEV_ELEMENT_ENUM CUT_RAM_PACKING_ELEMENT_MRAM = 261;

class CUT_RAM_CHECKER_ATOM_PACKAGER
{
  public:
    // Packs RAM atoms as the blocks of that family take them.
    explicit CUT_RAM_CHECKER_ATOM_PACKAGER(DEV_FAMILY_ENUM family) : m_family(family) {}
    DEV_FAMILY_ENUM get_family() const { return m_family; }
    // Packs the atom's data into the record: true when the atom is a RAM
    // atom with a packing (CUT_FACT_RAM_PACKING_BASIC_SLICES, 0 or more);
    // false, leaving the record unpacked, otherwise or without a record.
    bool package_atom_data(const CDB_ATOM_NODE *atom,
                           CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice) const;

  private:
    DEV_FAMILY_ENUM m_family;
};

class RUTIL_SAC_RAM_PACKING_CHECKER
{
  public:
    // Basic slices the packed slice occupies; 0 for none or an unpacked record.
    int get_num_basic_slices_occupied_by_ram_slice(
        const CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice) const;
    // Basic slices one RAM block of the element holds for the slice's shape;
    // 0 for none or an unpacked record. The flag, the atom and the port
    // count narrow the question in the checker; the model ignores them.
    int get_num_basic_slices_in_ram(DEV_ELEMENT_ENUM element,
                                    const CUT_RAM_PACKING_CHECKER_SLICE_INFO *slice, bool flag,
                                    const CDB_ATOM_NODE *atom, int port_count) const;
};
