// The PLL Summary (panel 22) and PLL Usage (panel 23) tables: their cell
// texts, shared by the two collectors, and the three configuration switches
// that are read once per process.
#pragma once

#include <string>
#include <vector>

#include "host/cdb.h"
#include "host/cut_pll.h"

class RPT_COLLECTOR;

// ---- switches read once (clocking/rpt_pll_cached_switches.cpp) ----------------

// Whether the PLL Summary shows the loop-setting and bandwidth properties:
// "rpt_force_pll_bandwidth_reporting" (read on the first call only), or a
// family other than 15 and 52.
bool should_report_pll_bandwidth(DEV_FAMILY_ENUM family);
// "pll_enable_use_even_counter_mode" and "pll_enable_use_even_counter_value",
// each read on its first call only.
bool use_pll_even_counter_mode();
bool use_pll_even_counter_value();
// Forgets the three switches, so the next call reads its variable again
// (for tests that change the configuration).
void rpt_reset_pll_cached_switches();

// ---- PLL Usage cells (clocking/rpt_collector_lvds_pll_tables_pll_usage.cpp) -----

// The counter name: "Illegal" above 24 (compared unsigned), else the
// counter's user text.
std::string get_pll_counter_name_text(int counter);
// The counter name of the counter behind an output clock.
std::string get_pll_output_clock_counter_text(int port_type, int index, const CDB_ATOM_NODE *pll);
// The rows of one PLL in the PLL Usage table: each connected output clock
// (the used ones, then the base family's extra clocks where the PLL has
// separate sclkout ports), then, where the PLL cascades counters, each other
// used counter from the last down; phase_shift_step adds that column.
std::vector<std::vector<std::string>> get_pll_usage_rows(const CDB_ATOM_NODE *pll,
                                                         DEV_FAMILY_ENUM family,
                                                         bool phase_shift_step);
// Appends the extra output clocks of the base family.
void list_extra_pll_output_clocks(std::vector<CUT_PLL_OUTPUT_CLOCK> &clocks, DEV_FAMILY_ENUM family);
// Appends the header texts and answers true when the device shows PLLs;
// otherwise leaves the list empty, emits the debug message and answers false.
bool add_pll_usage_header_row(const RPT_COLLECTOR &collector, std::vector<std::string> &header);

// ---- PLL Summary cells (clocking/rpt_collector_lvds_pll_tables_pll_summary_cells.cpp) ----

std::string format_pll_type(const CDB_ATOM_NODE *pll);
std::string format_pll_scan_chain(const CDB_ATOM_NODE *pll);
std::string format_pll_mode(const CDB_ATOM_NODE *pll);
std::string format_pll_feedback_source(const CDB_ATOM_NODE *pll);
std::string format_pll_compensated_clock(const CDB_ATOM_NODE *pll);
std::string format_pll_switchover_type(const CDB_ATOM_NODE *pll);
std::string format_pll_switchover_on_lossclk(const CDB_ATOM_NODE *pll);
std::string format_pll_switchover_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_self_reset(const CDB_ATOM_NODE *pll);
std::string format_pll_gate_lock_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_prime_clock(const CDB_ATOM_NODE *pll);
std::string format_pll_input_frequency(int inclk, const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family);
std::string format_pll_pfd_frequency(const CDB_ATOM_NODE *pll);
std::string format_pll_vco_frequency(const CDB_ATOM_NODE *pll);
std::string format_pll_vco_post_scale(const CDB_ATOM_NODE *pll);
std::string format_pll_vco_frequency_control(const CDB_ATOM_NODE *pll);
std::string format_pll_vco_phase_shift_step(const CDB_ATOM_NODE *pll);
std::string format_pll_vco_multiply(const CDB_ATOM_NODE *pll);
std::string format_pll_vco_divide(const CDB_ATOM_NODE *pll);
std::string format_pll_dpa_multiply(const CDB_ATOM_NODE *pll);
std::string format_pll_dpa_divide(const CDB_ATOM_NODE *pll);
std::string format_pll_dpa_divider_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_min_lock_frequency(const CDB_ATOM_NODE *pll);
std::string format_pll_max_lock_frequency(const CDB_ATOM_NODE *pll);
std::string format_pll_clock_offset(const CDB_ATOM_NODE *pll);
std::string format_pll_m_vco_tap(const CDB_ATOM_NODE *pll);
std::string format_pll_m_initial(const CDB_ATOM_NODE *pll);
std::string format_pll_m_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_n_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_m_delay(const CDB_ATOM_NODE *pll);
std::string format_pll_n_delay(const CDB_ATOM_NODE *pll);
std::string format_pll_m2_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_n2_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_ss_counter(const CDB_ATOM_NODE *pll);
std::string format_pll_down_spread(const CDB_ATOM_NODE *pll);
std::string format_pll_spread_frequency(const CDB_ATOM_NODE *pll);
std::string format_pll_charge_pump_current(const CDB_ATOM_NODE *pll, bool loop_setting);
std::string format_pll_loop_filter_r(const CDB_ATOM_NODE *pll, bool loop_setting);
std::string format_pll_loop_filter_c(const CDB_ATOM_NODE *pll, bool loop_setting);
std::string format_pll_tau_zero(const CDB_ATOM_NODE *pll);
std::string format_pll_tau_pole(const CDB_ATOM_NODE *pll);
std::string format_pll_bandwidth(const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family);
std::string format_pll_bandwidth_type(const CDB_ATOM_NODE *pll);
std::string format_pll_enable_counter(int port_type, const CDB_ATOM_NODE *pll);
std::string format_pll_real_time_reconfig(const CDB_ATOM_NODE *pll, DEV_FAMILY_ENUM family);
std::string format_pll_scan_chain_mif_file(const CDB_ATOM_NODE *pll);
std::string format_pll_preserve_counter_order(const CDB_ATOM_NODE *pll);
std::string format_pll_inclk_source(const CDB_ATOM_NODE *pll, int inclk);
std::string format_pll_inclk_source_type(const CDB_ATOM_NODE *pll, int inclk);

// ---- PLL Summary name list (clocking/rpt_collector_lvds_pll_tables_pll_summary.cpp) ----

// Appends the property names; nothing, and the debug message, when the
// device shows no PLLs.
void add_pll_summary_row_names(const RPT_COLLECTOR &collector, std::vector<std::string> &names,
                               DEV_FAMILY_ENUM family);
