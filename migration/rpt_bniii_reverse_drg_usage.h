// The two measurements of the reverse Device Resource Guide of a BNIII
// design: what the design uses (one walk over the placed netlist, counted
// in BNLEs for logic and in atoms or pins for the rest) and what each
// candidate Corvane III part offers. Also the guide's cell rule and its row
// appender. The collectors themselves are RPT_COLLECTOR members
// (collector/rpt_collector.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "migration/rpt_drg_common.h"

class RDB_TABLE_OBJECT;

// What the BNIII design uses; every count starts at 0.
struct RPT_BNIII_REVERSE_DRG_USAGE
{
    // Building blocks by kind of atom: buffers (cell record types 5, 8, 9),
    // combinational and dual arithmetic cells, registers, DSP outputs, and
    // LUTRAMs whatever their record type.
    int32_t bnle_buf_count = 0;
    int32_t bnle_comb_count = 0;
    int32_t bnle_ff_count = 0;
    int32_t bnle_dsp_count = 0;
    int32_t bnle_lutram_count = 0;
    int32_t register_count = 0; // registers whose blocks went to bnle_ff_count
    int32_t lutram_count = 0;   // LUTRAM atoms with a Brennic cell
    // Entry k: combinational cells of k LUT inputs (wire LUTs and
    // arithmetic-mode cells not counted).
    int32_t lut_function_counts[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t arithmetic_mode_lcell = 0;
    int32_t lcell_hsadder = 0;     // dual arithmetic cells
    int32_t hssi_adders_count = 0; // 1 per arithmetic-mode cell, 2 per dual arithmetic cell
    int32_t total_pin_count = 0;
    int32_t lvds_ipin_count = 0;
    int32_t lvds_opin_count = 0;
    int32_t pci_pin_count = 0;
    int32_t dq_pin_count = 0;
    int32_t dqs_pin_count = 0;
    int32_t mram_count = 0; // physical blocks of target type 2
    int32_t meab_count = 0; // physical blocks of target type 1
    int32_t pll_count = 0;
    int32_t epll_count = 0;
    int32_t fpll_count = 0;
    int32_t dll_count = 0;
    int32_t lvds_rx_count = 0;
    int32_t lvds_tx_count = 0;
    // CRC and remote-update blocks have no place on a BNIII device; a design
    // that still holds some is counted here so that the guide shows them
    // instead of stopping.
    int32_t crc_count = 0;
    int32_t ru_count = 0;
    // RAM atoms of target type 0, which no guide row shows (skipped, logged).
    int32_t seab_count = 0;
    int32_t asmi_count = 0;
    int32_t jtag_count = 0;
    int32_t total_oct_count = 0;
    int32_t global_clock_count = 0;
    int32_t quadrant_clock_count = 0;
    int32_t periphery_clock_count = 0;
    int32_t bnle_resource_count = 0; // logic cells of the BNIII part
    int32_t bnle_user_logic_count = 0;
    int32_t bnle_reserved_logic_count = 0;
    int32_t bnle_total_logic_count = 0;
    int32_t estimated_alut_count = 0;
    int32_t estimated_alut_count_by_cut = 0; // dump only
    int32_t dsp_elements_used = 0;
};

// What one candidate part offers, from the device database.
struct RPT_BNIII_REVERSE_DRG_CAPACITY
{
    int32_t m_aluts = 0;
    int32_t m_registers = 0;
    int32_t m_dsp_blocks = 0;
    int32_t m_mlabs = 0;
    int32_t m_package_pins = 0;     // logged only
    int32_t m_package_user_ios = 0; // logged only
    int32_t m_user_ios = 0;
    int32_t m_lvds_input_pins = 0;
    int32_t m_lvds_output_pins = 0;
    int32_t m_pci_pins = 0;
    int32_t m_dq_pins = 0;
    int32_t m_dqs_pins = 0;
    int32_t m_oct_blocks = 0;
    int32_t m_mram_blocks = 0;
    int32_t m_meab_blocks = 0;
    int32_t m_plls = 0; // logged only
    int32_t m_enhanced_plls = 0;
    int32_t m_fast_plls = 0;
    int32_t m_dlls = 0;
    int32_t m_serdes_rx_channels = 0;
    int32_t m_serdes_tx_channels = 0;
    int32_t m_crc_blocks = 0;
    int32_t m_asmi_blocks = 0;
    int32_t m_remote_update_blocks = 0;
    int32_t m_jtag_blocks = 0;
    int32_t m_global_clocks = 0;
    int32_t m_quadrant_clocks = 0;
    int32_t m_periphery_clocks = 0;
};

// The ALUTs an FPGA would need for the design's LUT functions and adders:
// the weighted sum of the 2- to 6-input function counts and the adders,
// divided by the packing factor and rounded up.
int32_t rpt_bniii_estimate_aluts(const int32_t lut_function_counts[8], int32_t adders);

// The colour of the part cell of column k for `used` of `available`: green
// up to the green limit (percent), orange up to the orange limit, red
// above. With nothing available the percentage is 0 when nothing is used
// and infinite otherwise. An orange or red cell raises the column's level
// to the colour's level (never lowers it) and makes its constraint
// MC_RESOURCE. Internal error "Unexpected level" for a level outside 0 to 2.
RPT_DRG_COLOR get_bniii_rev_drg_cell_color(int k, int used, int available, int green_limit,
                                           int orange_limit, std::vector<uint32_t> &levels,
                                           std::vector<uint32_t> &constraints);

// Appends one coloured row to the table; the lists are consumed. Internal
// error "row_string_vec.size() == row_color_vec.size()".
void add_drg_colored_row(std::vector<std::string> &row_string_vec,
                         std::vector<RPT_DRG_COLOR> &row_color_vec, RDB_TABLE_OBJECT *table);
