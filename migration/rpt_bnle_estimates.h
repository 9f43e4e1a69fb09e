// Per-atom BNLE estimates: what one atom of the placed netlist would cost in
// BNLEs on a Brennic structured-ASIC device. Logic cells are priced through
// the BNLE cost table; registers, LUTRAMs and DSP blocks from device tables.
// The Kolvar, Pelder and basic-information functions are also used by other
// compiler stages. The LUTRAM and DSP-output estimates are members of
// RPT_BNX_DRG_INFO (migration/rpt_bnx_drg_info.h) and live with these.
#pragma once

class CDB_ATOM_NODE;
class DEV_DEVICE;
class DEV_BASIC_INFO;
class DEV_BN_INFO;
class RPT_LUTMASK_BNLE_COST_TABLE;

// BNLEs of a Kolvar or KGX combinational cell (type code 242 or 152). The
// adder cost is the price the caller puts on the cell's adder outputs. The
// first call computes the cached multiplexer cost with its table.
int rpt_compute_bnle_count_for_kolvar_lcell_comb(RPT_LUTMASK_BNLE_COST_TABLE &cost_table,
                                                 const CDB_ATOM_NODE *lcell_comb, int adder_cost);

// BNLEs of a Kolvar or KGX register: the row of two-dimensional item 14 of the
// Brennic basic information for the register's input code; 0 without a row.
int rpt_compute_bnle_count_for_kolvar_lcell_ff(const CDB_ATOM_NODE *lcell_ff, const DEV_DEVICE *dev,
                                               const DEV_BASIC_INFO *bn_basic_info);

// BNLEs of a Pelder combinational cell (type code 0) or register (1). The
// first call computes the cached Pelder costs with its table and reads
// "rpt_fixup_adder_estimate" once.
int rpt_estimate_bnle_count_for_pelder_lcell(RPT_LUTMASK_BNLE_COST_TABLE &cost_table,
                                             const CDB_ATOM_NODE *atom, int adder_cost);

// The basic information of the first Brennic part the Brennic guide record
// of the device lists whose device can be made; null when there is none. It
// stays valid for the rest of the run. (Implemented with the record, in
// migration/rpt_bnx_drg_info.cpp.)
const DEV_BASIC_INFO *rpt_get_bn_basic_info_for_kolvar(const DEV_DEVICE *dev);

// Whether a DSP output block takes a multiplier of a scan chain on any of its
// multiplier inputs (ports 12 to 15).
bool mac_out_uses_scan_chain(const CDB_ATOM_NODE *mac_out);

// BNLEs of a DSP block of a Pelder design: the building blocks of its
// Brennic cell. A dynamic-mode block (mode 8) costs 0 and sets dynamic_mode;
// a mode the estimate does not know costs 0 (with a debug line).
int estimate_bnle_count_for_dsp(const CDB_ATOM_NODE *atom, const DEV_BN_INFO *bn_info,
                                bool &dynamic_mode);

// Forgets the cached costs and the once-read "rpt_fixup_adder_estimate", so
// that the next call computes them again (tests; a new compilation).
void rpt_reset_bnle_estimate_cache();
