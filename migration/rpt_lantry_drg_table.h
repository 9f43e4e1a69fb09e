// The Lantry forward Device Resource Guide's design usage record and its
// table phase: rows, colours, the two summary rows, footnotes, legend and
// dump lines, built by RPT_COLLECTOR::build_lantry_drg_table
// (migration/rpt_lantry_drg_table.cpp) from the record and the resource
// table of the seven display parts (migration/rpt_lantry_drg_resources.h).
#pragma once

#include <cstdint>

#include "migration/rpt_lantry_drg_resources.h"

// What the design uses, filled by the guide's walk over the placed netlist
// and read by the table phase. Every count starts at 0.
struct RPT_LANTRY_DRG_DESIGN_USAGE
{
    // BNLE estimates: combinational cells (the netlist's stored estimate
    // when it has one), registers and DSP outputs; whether some DSP output
    // is in the dynamic mode; the total with the buffer allowance,
    // ceiling((comb + FF + DSP) x 1.15), and the buffer share of it.
    int32_t m_comb_bnles = 0;
    int32_t m_ff_bnles = 0;
    int32_t m_dsp_bnles = 0;
    bool m_dynamic_dsp_found = false;
    int32_t m_total_bnles = 0;
    int32_t m_buffer_bnles = 0;
    int32_t m_half_ales = 0;
    int32_t m_dsp_elements_used = 0;
    int32_t m_dsp_elements_available = 0;
    int32_t m_user_pins = 0;
    int32_t m_diff_input_pins = 0;
    int32_t m_diff_output_pins = 0;
    int32_t m_pci_pins = 0;
    int32_t m_dq_pins = 0;
    int32_t m_dqs_pins = 0;
    // By target block type 0, 1, 2: RAM blocks and the initialised ones.
    int32_t m_ram_blocks[3] = {0, 0, 0};
    int32_t m_init_ram_blocks[3] = {0, 0, 0};
    int32_t m_enhanced_plls = 0; // PLL type 0
    int32_t m_fast_plls = 0;     // PLL type 1
    int32_t m_dlls = 0;
    int32_t m_lvds_rx = 0;
    int32_t m_lvds_tx = 0;
    int32_t m_crc_blocks = 0;
    int32_t m_asmi_blocks = 0;
    int32_t m_remote_update_blocks = 0;
    int32_t m_jtag_blocks = 0;
};

// The table phase is RPT_COLLECTOR::build_lantry_drg_table (declared in
// collector/rpt_collector.h):
//
//   RDB_TABLE_OBJECT *build_lantry_drg_table(const RPT_LANTRY_DRG_DESIGN_USAGE &usage,
//                                            const RPT_LANTRY_DRG_RESOURCE_TABLE &resources,
//                                            const DEV_BASIC_INFO *basic_info,
//                                            GEN_STOPWATCH &stopwatch);
//
// It returns the new table RDB_LANTRY_DEVICE_RESOURCE_GUIDE, owned by the
// caller. The stopwatch is the one the guide started before building the
// resource table; its lap text goes into the debug line
// "lantry_drg_elapsed_time= %s". Null (and a debug line) when the migration
// path query of the design's part fails: a failed query is not shown as a
// part that cannot migrate.
