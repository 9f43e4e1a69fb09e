// The two measurements of the Lantry reverse Device Resource Guide: what a
// Lantry design uses, counted in one walk over its placed atom netlist
// (RPT_COLLECTOR::count_lantry_reverse_drg_usage), with the figures derived
// from it, and what one candidate FPGA part offers
// (RPT_COLLECTOR::get_lantry_reverse_drg_capacity).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/cut_ram_packing.h"
#include "host/dev.h"

class CDB_ATOM_NODE;

// Cells of the Brennic building-block information whose blocks are not
// logic, registers or DSP: record types 5, 8 and 9.
bool rpt_is_lantry_other_bn_record_type(int record_type);

// RAM block types as the walk counts them, and the FPGA element each maps to.
constexpr int RPT_LANTRY_RAM_SEAB = 0;
constexpr int RPT_LANTRY_RAM_MEAB = 1;
constexpr int RPT_LANTRY_RAM_MRAM = 2;
constexpr int RPT_LANTRY_RAM_TYPE_COUNT = 3;

// Combinational cells are counted by LUT inputs 0 to this.
constexpr int RPT_LANTRY_MAX_LUT_INPUTS = 7;

// One packed RAM slice of the design and the basic slices it occupies.
struct RPT_LANTRY_RAM_SLICE_ENTRY
{
    std::unique_ptr<CUT_RAM_PACKING_CHECKER_SLICE_INFO> slice;
    int32_t basic_slices = 0;
};

// The design usage record. Counts start at 0; the record owns the RAM
// packager and checker the walk made and every packed slice record, so the
// RAM totals can ask them again and all of it ends with the record.
struct RPT_LANTRY_REVERSE_DRG_USAGE
{
    int32_t m_logic_building_blocks = 0;
    int32_t m_register_building_blocks = 0;
    int32_t m_registers = 0;
    int32_t m_dsp_building_blocks = 0;
    std::vector<const CDB_ATOM_NODE *> m_dsp_outputs; // netlist order, not owned
    int32_t m_other_building_blocks = 0;
    // Combinational cells by LUT inputs; wire LUTs and arithmetic cells left out.
    std::array<int32_t, RPT_LANTRY_MAX_LUT_INPUTS + 1> m_lut_functions{};
    int32_t m_adders = 0;
    int32_t m_user_pins = 0;
    int32_t m_diff_input_pins = 0;
    int32_t m_diff_output_pins = 0;
    int32_t m_pci_pins = 0;
    int32_t m_dq_pins = 0;
    int32_t m_dqs_pins = 0;
    // Physical RAM blocks by block type (RPT_LANTRY_RAM_*).
    std::array<int32_t, RPT_LANTRY_RAM_TYPE_COUNT> m_ram_blocks{};
    // Packed slices by block type, in netlist order.
    std::array<std::vector<RPT_LANTRY_RAM_SLICE_ENTRY>, RPT_LANTRY_RAM_TYPE_COUNT> m_ram_slices;
    int32_t m_plls = 0;
    int32_t m_enhanced_plls = 0;
    int32_t m_fast_plls = 0;
    int32_t m_dlls = 0;
    int32_t m_lvds_rx = 0;
    int32_t m_lvds_tx = 0;
    int32_t m_crc_blocks = 0;
    int32_t m_asmi_blocks = 0;
    int32_t m_remote_update_blocks = 0;
    int32_t m_jtag_blocks = 0;

    std::unique_ptr<CUT_RAM_CHECKER_ATOM_PACKAGER> m_ram_packager;
    std::unique_ptr<RUTIL_SAC_RAM_PACKING_CHECKER> m_ram_checker;
};

// The capacity record of one candidate FPGA part.
struct RPT_LANTRY_REVERSE_DRG_CAPACITY
{
    int32_t m_aluts = 0;
    int32_t m_registers = 0;
    int32_t m_dsp_blocks = 0;
    int32_t m_package_pins = 0;     // logged only
    int32_t m_package_user_ios = 0; // logged only
    int32_t m_user_ios = 0;
    int32_t m_lvds_input_pins = 0;
    int32_t m_lvds_output_pins = 0;
    int32_t m_pci_pins = 0;
    int32_t m_dq_pins = 0;
    int32_t m_dqs_pins = 0;
    int32_t m_lvds_rx_channels = 0;
    int32_t m_lvds_tx_channels = 0;
    int32_t m_mram_blocks = 0;
    int32_t m_meab_blocks = 0;
    int32_t m_seab_blocks = 0;
    int32_t m_plls = 0;
    int32_t m_enhanced_plls = 0;
    int32_t m_fast_plls = 0;
    int32_t m_dlls = 0;
    int32_t m_crc_blocks = 0;
    int32_t m_asmi_blocks = 0;
    int32_t m_remote_update_blocks = 0;
    int32_t m_jtag_blocks = 0;
};

// ---- figures derived from the usage record ----------------------------------

// The design's logic in building blocks with the device's reserve added.
struct RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL
{
    int32_t used = 0;
    int32_t reserved = 0;
    int32_t total = 0;
};

// used is every building block of the record; the reserve is the Lantry
// basic information's integer 48 plus, when integer 49 is defined, that
// percentage of used (truncated), but never more than the room left in the
// `lcells` logic cells of the Lantry part while used fits them.
RPT_LANTRY_REVERSE_DRG_LOGIC_TOTAL
compute_lantry_reverse_drg_logic_total(const RPT_LANTRY_REVERSE_DRG_USAGE &usage,
                                       const DEV_BASIC_INFO &lantry_basic_info, int32_t lcells);

// The FPGA ALUTs the design's LUT functions, adders and registers need.
int32_t estimate_lantry_reverse_drg_aluts(const RPT_LANTRY_REVERSE_DRG_USAGE &usage);

// The FPGA DSP blocks the design's DSP outputs need.
int32_t get_lantry_reverse_drg_dsp_blocks_needed(const RPT_LANTRY_REVERSE_DRG_USAGE &usage);

// Basic slices and FPGA blocks the packed slices of one block type need;
// only the dump lines show them. A slice entry without a record is the
// internal error "mram_slice_info != 0", "meab_slice_info != 0" or
// "seab_slice_info != 0".
struct RPT_LANTRY_REVERSE_DRG_RAM_TOTAL
{
    int32_t slices = 0;
    int32_t blocks = 0;
};
RPT_LANTRY_REVERSE_DRG_RAM_TOTAL
compute_lantry_reverse_drg_ram_total(const RPT_LANTRY_REVERSE_DRG_USAGE &usage, int block_type);
