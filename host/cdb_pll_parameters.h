// The PLL parameter views of the compiler utilities: the internal
// parameters (counters and their modes, charge pump, loop filter) and the
// external parameters (factors, phases, delays, duty cycles, bandwidth) of
// one PLL atom. Every value is the design's (host/cdb_pll_parameters.def);
// a value the design does not give reads as 0, false or the empty text,
// except the counter behind an output clock, which reads as -1.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

// Counters (CDB_PLL_COUNTER_TYPE_ENUM values) 0 to 24; 20 is the M counter
// and 21 the N counter.
constexpr int CDB_PLL_COUNTER_M = 20;
constexpr int CDB_PLL_COUNTER_N = 21;
constexpr int CDB_PLL_COUNTER_LAST = 24;

enum CDB_PLL_INTERNAL_VALUE_ENUM
{
#define PLL_INTERNAL_VALUE(name) PLL_INTERNAL_##name,
#include "host/cdb_pll_parameters.def"
#undef PLL_INTERNAL_VALUE
    PLL_INTERNAL_VALUE_COUNT
};

enum CDB_PLL_COUNTER_VALUE_ENUM
{
#define PLL_COUNTER_VALUE(name) PLL_COUNTER_##name,
#include "host/cdb_pll_parameters.def"
#undef PLL_COUNTER_VALUE
    PLL_COUNTER_VALUE_COUNT
};

enum CDB_PLL_EXTERNAL_VALUE_ENUM
{
#define PLL_EXTERNAL_VALUE(name) PLL_EXTERNAL_##name,
#include "host/cdb_pll_parameters.def"
#undef PLL_EXTERNAL_VALUE
    PLL_EXTERNAL_VALUE_COUNT
};

enum CDB_PLL_EXTERNAL_FLAG_ENUM
{
#define PLL_EXTERNAL_FLAG(name) PLL_EXTERNAL_FLAG_##name,
#include "host/cdb_pll_parameters.def"
#undef PLL_EXTERNAL_FLAG
    PLL_EXTERNAL_FLAG_COUNT
};

enum CDB_PLL_EXTERNAL_REAL_ENUM
{
#define PLL_EXTERNAL_REAL(name) PLL_EXTERNAL_REAL_##name,
#include "host/cdb_pll_parameters.def"
#undef PLL_EXTERNAL_REAL
    PLL_EXTERNAL_REAL_COUNT
};

enum CDB_PLL_CLOCK_VALUE_ENUM
{
#define PLL_CLOCK_VALUE(name) PLL_CLOCK_##name,
#include "host/cdb_pll_parameters.def"
#undef PLL_CLOCK_VALUE
    PLL_CLOCK_VALUE_COUNT
};

// The value numbers by the design's names; -1 for a name that is none.
int cdb_pll_internal_value_by_name(const std::string &name);
int cdb_pll_counter_value_by_name(const std::string &name);
int cdb_pll_external_value_by_name(const std::string &name);
int cdb_pll_external_flag_by_name(const std::string &name);
int cdb_pll_external_real_by_name(const std::string &name);
int cdb_pll_clock_value_by_name(const std::string &name);
// The design's name of a value number.
const char *cdb_pll_internal_value_name(int which);
const char *cdb_pll_counter_value_name(int which);
const char *cdb_pll_external_value_name(int which);
const char *cdb_pll_external_flag_name(int which);
const char *cdb_pll_external_real_name(int which);
const char *cdb_pll_clock_value_name(int which);

class CDB_ATOM_PLL_INTERNAL_PARAMETERS
{
  public:
    int get_m() const { return value(PLL_INTERNAL_m); }
    int get_n() const { return value(PLL_INTERNAL_n); }
    int get_m2() const { return value(PLL_INTERNAL_m2); }
    int get_n2() const { return value(PLL_INTERNAL_n2); }
    int get_ss() const { return value(PLL_INTERNAL_ss); }
    int get_m_initial() const { return value(PLL_INTERNAL_m_initial); }
    int get_charge_pump_current() const { return value(PLL_INTERNAL_charge_pump_current); }
    // Ohms.
    int get_loop_filter_r() const { return value(PLL_INTERNAL_loop_filter_r); }
    int get_loop_filter_c() const { return value(PLL_INTERNAL_loop_filter_c); }
    int get_dpa_divider() const { return value(PLL_INTERNAL_dpa_divider); }
    int get_vco_post_scale() const { return value(PLL_INTERNAL_vco_post_scale); }

    // The counter behind an output clock of that port type and index; -1
    // when the design gives none.
    int get_clk_counter(int port_type, int index) const;

    // Counter settings; the mode is 0 bypass, 1 odd, any other even.
    int get_counter_mode(int counter) const
    {
        return static_cast<int>(counter_value(counter, PLL_COUNTER_mode));
    }
    int get_counter_high(int counter) const
    {
        return static_cast<int>(counter_value(counter, PLL_COUNTER_high));
    }
    int get_counter_low(int counter) const
    {
        return static_cast<int>(counter_value(counter, PLL_COUNTER_low));
    }
    int get_counter_initial(int counter) const
    {
        return static_cast<int>(counter_value(counter, PLL_COUNTER_initial));
    }
    int get_counter_ph(int counter) const
    {
        return static_cast<int>(counter_value(counter, PLL_COUNTER_ph));
    }
    // Picoseconds.
    int64_t get_counter_time_delay(int counter) const
    {
        return counter_value(counter, PLL_COUNTER_time_delay);
    }
    bool get_counter_is_used(int counter) const
    {
        return counter_value(counter, PLL_COUNTER_is_used) != 0;
    }
    bool get_counter_use_casc_in(int counter) const
    {
        return counter_value(counter, PLL_COUNTER_use_casc_in) != 0;
    }

    // Host side.
    int64_t value_of(CDB_PLL_INTERNAL_VALUE_ENUM which) const { return m_values[which]; }
    void set_value(CDB_PLL_INTERNAL_VALUE_ENUM which, int64_t value) { m_values[which] = value; }
    // A counter value; 0 for a counter the design does not give, and -1 for
    // the next counter of the cascade chain (none).
    int64_t counter_value(int counter, CDB_PLL_COUNTER_VALUE_ENUM which) const;
    void set_counter_value(int counter, CDB_PLL_COUNTER_VALUE_ENUM which, int64_t value);
    void set_clk_counter(int port_type, int index, int counter)
    {
        m_clock_counters[{port_type, index}] = counter;
    }
    const std::map<std::pair<int, int>, int> &get_clock_counters() const
    {
        return m_clock_counters;
    }
    // The counters the design gives, ascending.
    const std::map<int, std::array<int64_t, PLL_COUNTER_VALUE_COUNT>> &get_counters() const
    {
        return m_counters;
    }

  private:
    int value(CDB_PLL_INTERNAL_VALUE_ENUM which) const { return static_cast<int>(m_values[which]); }

    std::array<int64_t, PLL_INTERNAL_VALUE_COUNT> m_values{};
    std::map<int, std::array<int64_t, PLL_COUNTER_VALUE_COUNT>> m_counters;
    std::map<std::pair<int, int>, int> m_clock_counters;
};

class CDB_ATOM_PLL_EXTERNAL_PARAMETERS
{
  public:
    int get_vco_multiply_by() const { return int_value(PLL_EXTERNAL_vco_multiply_by); }
    int get_vco_divide_by() const { return int_value(PLL_EXTERNAL_vco_divide_by); }
    int get_dpa_multiply_by() const { return int_value(PLL_EXTERNAL_dpa_multiply_by); }
    int get_dpa_divide_by() const { return int_value(PLL_EXTERNAL_dpa_divide_by); }
    // Picoseconds.
    int64_t get_vco_phase_shift_step() const { return m_values[PLL_EXTERNAL_vco_phase_shift_step]; }
    int get_vco_frequency_control() const { return int_value(PLL_EXTERNAL_vco_frequency_control); }
    // The bandwidth and its range as periods in picoseconds.
    int64_t get_bandwidth() const { return m_values[PLL_EXTERNAL_bandwidth]; }
    int64_t get_bandwidth_range_low() const { return m_values[PLL_EXTERNAL_bandwidth_range_low]; }
    int64_t get_bandwidth_range_high() const { return m_values[PLL_EXTERNAL_bandwidth_range_high]; }
    // CDB_PLL_BANDWIDTH_TYPE_ENUM; -1 when none.
    int get_bandwidth_type() const { return int_value(PLL_EXTERNAL_bandwidth_type); }
    // The spread period in picoseconds.
    int64_t get_spread_period() const { return m_values[PLL_EXTERNAL_spread_period]; }
    const std::string &get_down_spread() const { return m_down_spread; }

    bool is_only_bandwidth_range_specified() const
    {
        return m_flags[PLL_EXTERNAL_FLAG_only_bandwidth_range_specified];
    }
    bool is_bandwidth_range_specified() const
    {
        return m_flags[PLL_EXTERNAL_FLAG_bandwidth_range_specified];
    }
    bool is_phase_margin_specified() const
    {
        return m_flags[PLL_EXTERNAL_FLAG_phase_margin_specified];
    }
    bool is_phase_margin_range_specified() const
    {
        return m_flags[PLL_EXTERNAL_FLAG_phase_margin_range_specified];
    }
    bool is_jitter_peak_specified() const
    {
        return m_flags[PLL_EXTERNAL_FLAG_jitter_peak_specified];
    }
    bool is_jitter_peak_range_specified() const
    {
        return m_flags[PLL_EXTERNAL_FLAG_jitter_peak_range_specified];
    }

    // Seconds.
    float get_tau_zero() const { return m_reals[PLL_EXTERNAL_REAL_tau_zero]; }
    float get_tau_pole() const { return m_reals[PLL_EXTERNAL_REAL_tau_pole]; }
    // Degrees and decibels.
    float get_phase_margin() const { return m_reals[PLL_EXTERNAL_REAL_phase_margin]; }
    float get_phase_margin_range_low() const
    {
        return m_reals[PLL_EXTERNAL_REAL_phase_margin_range_low];
    }
    float get_phase_margin_range_high() const
    {
        return m_reals[PLL_EXTERNAL_REAL_phase_margin_range_high];
    }
    float get_jitter_peak() const { return m_reals[PLL_EXTERNAL_REAL_jitter_peak]; }
    float get_jitter_peak_range_low() const
    {
        return m_reals[PLL_EXTERNAL_REAL_jitter_peak_range_low];
    }
    float get_jitter_peak_range_high() const
    {
        return m_reals[PLL_EXTERNAL_REAL_jitter_peak_range_high];
    }

    // Per output clock of that port type and index.
    int get_clk_multiply_by(int port_type, int index) const
    {
        return static_cast<int>(clock_value(port_type, index, PLL_CLOCK_multiply_by));
    }
    int get_clk_divide_by(int port_type, int index) const
    {
        return static_cast<int>(clock_value(port_type, index, PLL_CLOCK_divide_by));
    }
    // Picoseconds.
    int64_t get_clk_phase_shift(int port_type, int index) const
    {
        return clock_value(port_type, index, PLL_CLOCK_phase_shift);
    }
    int64_t get_clk_time_delay(int port_type, int index) const
    {
        return clock_value(port_type, index, PLL_CLOCK_time_delay);
    }
    // Percent of the period.
    int get_clk_duty_cycle(int port_type, int index) const
    {
        return static_cast<int>(clock_value(port_type, index, PLL_CLOCK_duty_cycle));
    }
    bool get_clk_use_even_counter_mode(int port_type, int index) const
    {
        return clock_value(port_type, index, PLL_CLOCK_use_even_counter_mode) != 0;
    }
    bool get_clk_use_even_counter_value(int port_type, int index) const
    {
        return clock_value(port_type, index, PLL_CLOCK_use_even_counter_value) != 0;
    }

    // Host side. A fresh view has bandwidth type -1 (none).
    CDB_ATOM_PLL_EXTERNAL_PARAMETERS() { m_values[PLL_EXTERNAL_bandwidth_type] = -1; }
    int64_t value_of(CDB_PLL_EXTERNAL_VALUE_ENUM which) const { return m_values[which]; }
    void set_value(CDB_PLL_EXTERNAL_VALUE_ENUM which, int64_t value) { m_values[which] = value; }
    bool flag_of(CDB_PLL_EXTERNAL_FLAG_ENUM which) const { return m_flags[which]; }
    float real_of(CDB_PLL_EXTERNAL_REAL_ENUM which) const { return m_reals[which]; }
    void set_flag(CDB_PLL_EXTERNAL_FLAG_ENUM which, bool on) { m_flags[which] = on; }
    void set_real(CDB_PLL_EXTERNAL_REAL_ENUM which, float value) { m_reals[which] = value; }
    void set_down_spread(const std::string &text) { m_down_spread = text; }
    int64_t clock_value(int port_type, int index, CDB_PLL_CLOCK_VALUE_ENUM which) const;
    void set_clock_value(int port_type, int index, CDB_PLL_CLOCK_VALUE_ENUM which, int64_t value);
    // The output clocks the design gives values for, by (port type, index).
    const std::map<std::pair<int, int>, std::array<int64_t, PLL_CLOCK_VALUE_COUNT>> &
    get_clocks() const
    {
        return m_clocks;
    }

  private:
    int int_value(CDB_PLL_EXTERNAL_VALUE_ENUM which) const
    {
        return static_cast<int>(m_values[which]);
    }

    std::array<int64_t, PLL_EXTERNAL_VALUE_COUNT> m_values{};
    std::array<bool, PLL_EXTERNAL_FLAG_COUNT> m_flags{};
    std::array<float, PLL_EXTERNAL_REAL_COUNT> m_reals{};
    std::string m_down_spread;
    std::map<std::pair<int, int>, std::array<int64_t, PLL_CLOCK_VALUE_COUNT>> m_clocks;
};
