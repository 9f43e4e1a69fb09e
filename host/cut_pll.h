// PLL answers of the compiler utilities and the PLL calculation library:
// cascades between PLLs, the computed values of fractional PLLs and their
// output counters, and the lock-bandwidth ranges. Every answer is the
// design's (host/host_model.h); a value the design does not give is a false
// answer.
#pragma once

#include <cstdint>
#include <vector>

#include "host/big_time.h"

class CDB_ATOM_NODE;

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
