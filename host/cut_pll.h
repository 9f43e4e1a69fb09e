// PLL answers of the compiler utilities and the PLL calculation library:
// cascades between PLLs, the computed values of fractional PLLs and their
// output counters, and the lock-bandwidth ranges. Every answer is the
// design's (host/host_model.h); a value the design does not give is a false
// answer.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/big_time.h"
#include "host/cdb_pll_parameters.h"

class CDB_ATOM_NODE;

enum CUT_PLL_FLAG_ENUM
{
#define PLL_UTIL_FLAG(name) CUT_PLL_FLAG_##name,
#include "host/cut_pll_answers.def"
#undef PLL_UTIL_FLAG
    CUT_PLL_FLAG_COUNT
};

enum CUT_PLL_NUMBER_ENUM
{
#define PLL_UTIL_NUMBER(name, default_value) CUT_PLL_NUMBER_##name,
#include "host/cut_pll_answers.def"
#undef PLL_UTIL_NUMBER
    CUT_PLL_NUMBER_COUNT
};

// The answer numbers by the design's names; -1 for a name that is none.
int cut_pll_flag_by_name(const std::string &name);
int cut_pll_number_by_name(const std::string &name);
const char *cut_pll_flag_name(int which);
const char *cut_pll_number_name(int which);

// One output clock of a PLL: its port type and index. The design's records
// carry nothing else; the records a caller makes itself hold zero beyond them.
struct CUT_PLL_OUTPUT_CLOCK
{
    int port_type = 0;
    uint16_t index = 0;
};

// What the design gives of one PLL atom (DESIGN_BUILDER::pll).
struct HOST_PLL_RECORD
{
    CDB_ATOM_PLL_INTERNAL_PARAMETERS internal;
    CDB_ATOM_PLL_EXTERNAL_PARAMETERS real_external;
    CDB_ATOM_PLL_EXTERNAL_PARAMETERS user_external;
    std::array<bool, CUT_PLL_FLAG_COUNT> flags{};
    std::array<int64_t, CUT_PLL_NUMBER_COUNT> numbers = default_numbers();
    double nominal_vco_frequency = 0.0; // Hz
    std::string type_user_name;
    std::string scan_chain_mif_file;
    std::vector<CUT_PLL_OUTPUT_CLOCK> used_output_clocks;
    std::map<std::pair<int, int>, std::string> clock_port_names; // by (port type, index)
    std::map<std::pair<int, int>, int64_t> output_clock_periods; // ps, by (port type, index)

    static std::array<int64_t, CUT_PLL_NUMBER_COUNT> default_numbers();
};

class CUT_PLL_UTIL
{
  public:
    // Whether the PLL is cascaded from other PLLs; when it is, sources holds
    // them in the design's order (replacing what it held). A source id that
    // names no atom of the netlist stays in the list as a null entry, so the
    // callers' checks of each source see it; sources is left alone on false.
    static bool is_pll_cascaded(const CDB_ATOM_NODE *pll, std::vector<CDB_ATOM_NODE *> &sources);
    // Whether destination is fed from source through the dedicated cascade path.
    static bool is_cascaded_through_dedicaded_path(const CDB_ATOM_NODE *destination,
                                                   const CDB_ATOM_NODE *source);

    // ---- PLL parameters and settings (host/cut_pll_answers.cpp) ----
    // Every answer is the design's record of the atom (HOST_PLL_RECORD); an
    // atom without one, or none, reads as a PLL of all-default values.

    // The parameter views; one empty view serves every atom without a record.
    static const CDB_ATOM_PLL_INTERNAL_PARAMETERS &
    get_real_internal_parameters(const CDB_ATOM_NODE *pll);
    static const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &
    get_real_external_parameters(const CDB_ATOM_NODE *pll);
    static const CDB_ATOM_PLL_EXTERNAL_PARAMETERS &
    get_user_external_parameters(const CDB_ATOM_NODE *pll);

    // Capabilities of the PLL.
    static bool is_multiple_pll_types_supported(const CDB_ATOM_NODE *pll);
    static bool is_separate_gpp_egpp_supported(const CDB_ATOM_NODE *pll);
    static bool is_external_feedback_mode_supported(const CDB_ATOM_NODE *pll);
    static bool is_feedback_source_selection_supported(const CDB_ATOM_NODE *pll);
    static bool is_multiple_switch_over_types_supported(const CDB_ATOM_NODE *pll);
    static bool is_auto_switch_over_supported(const CDB_ATOM_NODE *pll);
    static bool is_self_reset_supported(const CDB_ATOM_NODE *pll);
    static bool is_gated_lock_supported(const CDB_ATOM_NODE *pll);
    static bool is_primary_clock_selection_supported(const CDB_ATOM_NODE *pll);
    static bool is_vco_post_scale_supported(const CDB_ATOM_NODE *pll);
    static bool is_dpa_programmability_supported(const CDB_ATOM_NODE *pll);
    static bool is_time_delay_supported(const CDB_ATOM_NODE *pll);
    static bool is_spread_spectrum_supported(const CDB_ATOM_NODE *pll);
    static bool is_scan_reconfig_supported(const CDB_ATOM_NODE *pll);
    static bool is_separate_sclkout_supported(const CDB_ATOM_NODE *pll);
    static bool is_counter_cascading_supported(const CDB_ATOM_NODE *pll);
    static bool is_separate_extclk_supported(const CDB_ATOM_NODE *pll);

    // Settings of the PLL.
    static bool is_using_switch_over(const CDB_ATOM_NODE *pll);
    static bool get_switch_over_on_lossclk(const CDB_ATOM_NODE *pll);
    static bool get_switch_over_on_gated_lock(const CDB_ATOM_NODE *pll);
    static bool enable_switch_over_counter(const CDB_ATOM_NODE *pll);
    static bool get_gate_lock_signal(const CDB_ATOM_NODE *pll);
    static bool is_using_reconfig(const CDB_ATOM_NODE *pll);
    // The counter order is the user's; when it is and text is given, text
    // gets the reason (the design gives none: it is left alone).
    static bool is_force_user_counter_order(const CDB_ATOM_NODE *pll, std::string *text = nullptr);
    // CDB_PLL_TYPE_ENUM.
    static int get_pll_type(const CDB_ATOM_NODE *pll);
    // The PLL type's name for the user (the design's text).
    static std::string get_pll_type_user_name(const CDB_ATOM_NODE *pll, int type);
    // CDB_PLL_SCAN_CHAIN_ENUM: -1 none, 0 short, 1 long.
    static int get_scan_chain(const CDB_ATOM_NODE *pll);
    static int get_feedback_source(const CDB_ATOM_NODE *pll);
    static int get_num_of_clk(const CDB_ATOM_NODE *pll);
    static int get_num_of_extclk(const CDB_ATOM_NODE *pll);
    // CDB_PLL_CLOCK_TYPE_ENUM.
    static int get_compensate_clock(const CDB_ATOM_NODE *pll);
    static int get_switch_over_counter(const CDB_ATOM_NODE *pll);
    static int get_glocked_counter(const CDB_ATOM_NODE *pll);
    static int get_primary_clock(const CDB_ATOM_NODE *pll);
    // The enumerated and yes/no attributes of that number of the atom
    // (host/cga.h values); 0 and false when the atom has none.
    static int get_pll_switch_over_type_data(const CDB_ATOM_NODE *pll, int enum_attribute);
    static bool get_bool_data(const CDB_ATOM_NODE *pll, int bool_attribute);
    // Writes the scan-chain MIF file name to text (the empty text when none).
    static void get_scan_chain_mif_file(const CDB_ATOM_NODE *pll, std::string &text);

    // Times in picoseconds.
    static int64_t get_pll_clock_offset(const CDB_ATOM_NODE *pll);
    // The period of input clock 0 or 1 (any other number reads clock 0's).
    static int64_t get_inclk_input_period(const CDB_ATOM_NODE *pll, int inclk);
    // The nominal PFD and VCO periods and VCO frequency; the second argument
    // is not modelled.
    static int64_t get_nominal_pfd_period(const CDB_ATOM_NODE *pll, int setting);
    static int64_t get_nominal_vco_period(const CDB_ATOM_NODE *pll, int setting);
    static BIG_FREQUENCY get_nominal_vco_frequency(const CDB_ATOM_NODE *pll, int setting);
    static int64_t get_min_lock_period(const CDB_ATOM_NODE *pll);
    static int64_t get_max_lock_period(const CDB_ATOM_NODE *pll);
    // The period of an output clock (0 when the design gives none); the
    // last argument is not modelled.
    static int64_t get_real_output_clock_period(const CDB_ATOM_NODE *pll, int port_type, int index,
                                                int setting);

    // The output clocks in use, in the design's order (replacing what the
    // list held).
    static void get_used_output_clocks_list(const CDB_ATOM_NODE *pll,
                                            std::vector<CUT_PLL_OUTPUT_CLOCK> &clocks);
    // The port name of an output clock; the empty text when the design gives none.
    static std::string get_clock_port_name(const CDB_ATOM_NODE *pll, int port_type, int index);
    // The counters next to a counter in the PLL's cascade chain: the next is
    // the counter's own next_casc value, the previous the lowest counter whose
    // next is this one; -1 when there is none.
    static int get_next_casc_counter(const CDB_ATOM_NODE *pll, int counter);
    static int get_previous_casc_counter(const CDB_ATOM_NODE *pll, int counter);

    // The bit setting the device uses for a charge pump or loop filter
    // value: the current device's entry for (setting table 5 charge pump, 6
    // loop filter R, 7 loop filter C; PLL type; value); -1 when it has none.
    static int get_bit_setting_for_charge_pump_or_loop_filter_value(int64_t value, int table,
                                                                    int pll_type);

    // ---- clock periods and port sizes (host/cut_pll_periods.cpp) ----
    // get_real_output_clock_period as a BIG_TIME of picoseconds.
    static BIG_TIME get_real_output_clock_period_big_time(const CDB_ATOM_NODE *pll, int port_type,
                                                          int index, int setting);
    // The number of input terms the port can hold: the highest index of the
    // atom's input terms of that port plus one; 0 when it has none.
    static int get_input_port_size(const CDB_ATOM_NODE *atom, int port_type);
};

// Values computed for a fractional PLL or one of its output counters. Each
// query writes its result and answers true when the design gives the value
// for the atom; otherwise it answers false and leaves the outputs alone. The
// counter index (-1: the counter itself) is not modelled, and the output
// frequency of a PLL and of an output counter is the one design value
// (DESIGN_BUILDER::ffpll_output_frequency).
class CUT_FFPLL_INFO
{
  public:
    static bool get_fractional_pll_output_frequency(const CDB_ATOM_NODE *atom, BIG_TIME *frequency);
    static bool get_pll_output_counter_output_frequency(const CDB_ATOM_NODE *atom,
                                                        BIG_TIME *frequency);
    static bool is_fractional_pll_in_integer_mode(const CDB_ATOM_NODE *atom, bool *integer_mode);
    static bool get_fractional_pll_k_denom_fraction(const CDB_ATOM_NODE *atom, uint64_t *k,
                                                    uint64_t *denominator);
    static bool get_fractional_pll_m_divider(const CDB_ATOM_NODE *atom, int *m);
    static bool get_fractional_pll_n_divider(const CDB_ATOM_NODE *atom, int *n);
    static bool get_pll_output_counter_c_divider(const CDB_ATOM_NODE *atom, int *c, int counter);
    // Fractions of the period: 0.5 is half.
    static bool get_pll_output_counter_duty_cycle(const CDB_ATOM_NODE *atom, double *duty_cycle,
                                                  int counter);
    static bool get_pll_output_counter_phase_shift(const CDB_ATOM_NODE *atom, double *phase_shift,
                                                   int counter);
    // Reference-clock frequency limits in Hz.
    static bool get_fractional_pll_min_fref(const CDB_ATOM_NODE *atom, double *frequency);
    static bool get_fractional_pll_max_fref(const CDB_ATOM_NODE *atom, double *frequency);
};

// A lock-bandwidth range: bounds counted in the unit (0 Hz, 1 KHz, 2 MHz, 3 GHz).
struct PLL_FREQ_RANGE
{
    uint64_t low = 0;
    uint64_t high = 0;
    int unit = 0;
};

// The range of a bandwidth type (0 auto, 1 low, 2 medium, 3 high) for a PLL
// kind (0 fractional, 1 CMU, 6 I/O, 7 LC), M divider (-1 when not given) and
// mode (0 or 3): the design's entry for those four numbers. Without one the
// range is left as it was and the answer is false.
bool pll_get_freq_range_for_bandwidth_type(int bandwidth_type, int pll_kind, int m_divider,
                                           int mode, PLL_FREQ_RANGE *range);
