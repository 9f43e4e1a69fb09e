// Compiler utilities of the resource usage summary: the utility object a
// panel holds while it asks the others, and the multiplier-block style.
// The resource counts themselves are CUT_RPT_UTILITY members (host/cut.h),
// implemented in cut_rpt_utility_counts.cpp from design counts and the netlist.
#pragma once

#include <vector>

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
    // DSP facts of an atom (host/cut_mac_util.cpp), 0 when not given: the
    // operation mode (fact "mac_mode"), the base-width code ("mac_base_width"),
    // whether an output block rounds or saturates ("mac_rounding_used",
    // "mac_saturation_used" not 0) and the Brennic cell of the block
    // ("bn_cell_id", an index of the device's DEV_BN_INFO; -1 when not given).
    static int get_mode(const CDB_ATOM_NODE *atom);
    static int get_base_width_enum(const CDB_ATOM_NODE *atom);
    static bool is_mac_out_rounding_used(const CDB_ATOM_NODE *mac_out);
    static bool is_mac_out_saturation_used(const CDB_ATOM_NODE *mac_out);
    static int get_bn_id_from_atom_properties(const class DEV_BN_INFO *bn_info,
                                              const CDB_ATOM_NODE *atom);
    // The atom that drives the output block's input (port, 0); null when
    // the input is missing, tied or undriven. The caller checks its kind.
    static const CDB_ATOM_NODE *get_mac_mult_from_mac_out(const CDB_ATOM_NODE *mac_out,
                                                          DB_INPUT_PORT_TYPE port);
    // Scan chains between multipliers: the multiplier that drives this one's
    // scan input (port, 0), and the first multiplier whose scan input
    // (port, 0) this one drives; null when there is none.
    static const CDB_ATOM_NODE *get_scan_in_mult(const CDB_ATOM_NODE *mult, DB_INPUT_PORT_TYPE port);
    static const CDB_ATOM_NODE *get_scan_out_mult(const CDB_ATOM_NODE *mult,
                                                  DB_INPUT_PORT_TYPE port);
    // DSP blocks the listed DSP outputs need together (host/cut_mac_blocks.cpp):
    // the sum of each output's fact "mac_blocks_needed", 1 when not given; a
    // null entry needs none. The second result, the blocks' list, is not
    // modelled: when given it is set to the same count.
    static int get_num_mac_blocks_needed_for_list_of_slices(
        const std::vector<const CDB_ATOM_NODE *> &mac_outs, int *blocks = nullptr);
};
