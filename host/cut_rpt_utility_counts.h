// Compiler utilities of the resource usage summary: the utility object a
// panel holds while it asks the others, and the multiplier-block style.
// The resource counts themselves are CUT_RPT_UTILITY members (host/cut.h),
// implemented in cut_rpt_utility_counts.cpp from design counts and the netlist.
#pragma once

#include "host/cdb.h"
#include "host/gen.h"

extern const char *const CUT_PROGRAMMING_MODE_DOMAIN;

// Held by a panel for as long as it asks the compiler utilities; it keeps
// only the family it was made for.
class CUT_UTIL
{
  public:
    CUT_UTIL(MEM_SEGMENT *segment, DEV_FAMILY_ENUM family) : m_segment(segment), m_family(family) {}
    CUT_UTIL(const CUT_UTIL &) = delete;
    CUT_UTIL &operator=(const CUT_UTIL &) = delete;
    DEV_FAMILY_ENUM get_family() const { return m_family; }
    MEM_SEGMENT *get_segment() const { return m_segment; }
    // The user text of a programming mode (CDB_CHIP_DB_ENTRY::get_programming_mode):
    // the design's enumeration text of domain CUT_PROGRAMMING_MODE_DOMAIN (host/acf.cpp).
    static std::string get_user_string(int programming_mode);
    // Whether the pin is a DQS strobe pin: its fact "dqs" is not 0.
    static bool is_dqs(const CDB_ATOM_NODE *atom);

  private:
    MEM_SEGMENT *m_segment;
    DEV_FAMILY_ENUM m_family;
};

class CUT_MAC_UTIL
{
  public:
    // Whether DSP use is counted in 18-bit elements: the design count
    // "mac_block_uses_18_bit_elements" is not 0.
    static bool mac_block_uses_18_bit_elements();
};
