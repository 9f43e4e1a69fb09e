// A look-up-table function of at most six inputs: its number of inputs and
// its 64-bit truth table (bit m is the output when input i carries bit i of
// m). Operations keep the function consistent with the input count.
#pragma once

#include <cstdint>

class CDB_LUTMASK
{
  public:
    // The largest number of inputs a 64-bit truth table holds.
    static constexpr uint32_t MAX_INPUTS = 6;

    CDB_LUTMASK() = default;
    CDB_LUTMASK(uint32_t num_inputs, uint64_t value) { set_value(num_inputs, value); }

    uint32_t get_num_inputs() const { return m_num_inputs; }
    uint64_t get_value() const { return m_value; }

    // Sets both fields. Bits above the 2^n used by n inputs are dropped; an
    // input count above MAX_INPUTS is kept as given (with the whole value),
    // so that callers can refuse such a mask.
    void set_value(uint32_t num_inputs, uint64_t value);
    // The same function over n inputs: widening repeats the truth table (the
    // new inputs at the top do not matter); narrowing keeps the low part.
    // Counts above MAX_INPUTS are kept without changing the value.
    void set_num_inputs(uint32_t num_inputs);
    // True when the output never depends on input i (also for i at or above
    // the input count).
    bool is_independent_of(uint32_t input) const;
    // Inputs i and j change places; i == j or an input outside the truth
    // table changes nothing.
    void switch_inputs(uint32_t first, uint32_t second);
    // Drops input i (on which the function must not depend); the inputs
    // above it move down by one and the count falls by one.
    void make_independent_of(uint32_t input);
    // The part of a six-input LUT that the four flags select, as a six-input
    // mask. The LUT is four four-input LUTs over inputs 0-3: quarter k is
    // bits 16k to 16k+15, picked by input 4 (bit 0 of k) and input 5 (bit 1).
    // Selected quarters stay; every other quarter takes the selected quarter
    // that differs from it in input 4 only, else in input 5 only, else the
    // remaining one. So one flag gives that LUT's four-input function,
    // flags (0, 2) or (1, 3) the half of the LUT for input 4 at 0 or 1. No
    // flag gives the constant 0.
    CDB_LUTMASK get_sub_lutmask_from_4luts(bool lut0, bool lut1, bool lut2, bool lut3) const;

  private:
    uint32_t m_num_inputs = 0;
    uint64_t m_value = 0;
};
