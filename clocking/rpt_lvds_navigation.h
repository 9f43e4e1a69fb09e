// Walks from an LVDS atom through the atom netlist to the atoms that clock
// it, and the cell texts of one LVDS atom, shared by the LVDS receiver,
// transmitter and DPA tables and the package-skew compensation tables.
// Navigation answers an atom (or term) of the netlist, or none; the caller
// does not own it.
#pragma once

#include <string>

#include "host/cdb.h"

// Atom types the LVDS walks test.
constexpr int CDB_ATOM_CORVANEV_LVDS_RX_ENUM = 223;
constexpr int CDB_ATOM_PHOLANV_SERDES_DPA_ENUM = 385;
constexpr int CDB_ATOM_CORVANEV_PLL_LVDS_OUTPUT_ENUM = 776;
constexpr int CDB_ATOM_PHOLANV_PLL_LVDS_OUTPUT_ENUM = 559;
constexpr int CDB_ATOM_TESSARYV_PLL_LVDS_OUTPUT_ENUM = 618;
constexpr int CDB_ATOM_CORVANEV_PLL_DPA_OUTPUT_ENUM = 774;
constexpr int CDB_ATOM_PHOLANV_PLL_DPA_OUTPUT_ENUM = 557;
constexpr int CDB_ATOM_CORVANEV_PLL_OUTPUT_COUNTER_ENUM = 777;
constexpr int CDB_ATOM_PHOLANV_PLL_OUTPUT_COUNTER_ENUM = 560;
constexpr int CDB_ATOM_TESSARYV_PLL_OUTPUT_COUNTER_ENUM = 619;
constexpr int CDB_ATOM_CORVANEV_FRACTIONAL_PLL_ENUM = 738;
constexpr int CDB_ATOM_PHOLANV_FRACTIONAL_PLL_ENUM = 506;
constexpr int CDB_ATOM_TESSARYV_FRACTIONAL_PLL_ENUM = 613;
constexpr int CDB_ATOM_CORVANEV_PLL_REFCLK_SELECT_ENUM = 779;
constexpr int CDB_ATOM_PHOLANV_PLL_REFCLK_SELECT_ENUM = 562;
constexpr int CDB_ATOM_TESSARYV_PLL_REFCLK_SELECT_ENUM = 621;
constexpr int CDB_ATOM_GLIMMOX_LVDS_CLOCK_TREE_ENUM = 708;

// The output counter that drives a PLL LVDS-output atom (types 776, 559, 618).
CDB_ATOM_NODE *get_pll_lvds_output_counter(const CDB_ATOM_NODE *atom);
// The fractional PLL that feeds an output counter (types 777, 560, 619).
CDB_ATOM_NODE *get_output_counter_fractional_pll(const CDB_ATOM_NODE *atom);
// The reference-clock select of a fractional PLL (types 738, 506, 613).
CDB_ATOM_NODE *get_fractional_pll_refclk_select(const CDB_ATOM_NODE *atom);
// The PLL DPA-output atom that clocks a receiver (types 223, 385).
CDB_ATOM_NODE *get_dpa_output_atom(const CDB_ATOM_NODE *atom);
// The fractional PLL that feeds a PLL DPA-output atom (types 774, 557).
CDB_ATOM_NODE *get_pll_dpa_output_fractional_pll(const CDB_ATOM_NODE *atom);
// The IOPLL that clocks an IO SERDES DPA atom.
CDB_ATOM_NODE *get_io_serdes_dpa_iopll(const CDB_ATOM_NODE *atom);
// The IOPLL output term that feeds a clock-tree atom (type 708), through
// further clock-tree atoms; none when the chain comes back to a tree atom
// already visited.
CDB_ATOM_OTERM *get_lvds_clock_tree_iopll_output(const CDB_ATOM_NODE *atom);

// Cell texts (the collector's own are RPT_COLLECTOR members).
std::string get_lvds_tx_pin_name(const CDB_ATOM_NODE *atom);
std::string get_lvds_rx_pin_name(const CDB_ATOM_NODE *atom);
std::string get_lvds_pll_name(const CDB_ATOM_NODE *atom, bool alternate_clock_port);
std::string get_lvds_fifo_mode_text(const CDB_ATOM_NODE *atom, DEV_FAMILY_ENUM internal_family);
std::string get_lvds_data_rate_text(const CDB_ATOM_NODE *atom, bool alternate_clock_port);
