// Truth-table operations of LUT masks.
#include "host/cdb_lutmask.h"

#include <initializer_list>
#include <utility>

// Truth tables of the six inputs over six inputs.
static const uint64_t s_input_table[CDB_LUTMASK::MAX_INPUTS] = {
    0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull, 0xF0F0F0F0F0F0F0F0ull,
    0xFF00FF00FF00FF00ull, 0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};

static uint64_t table_bits(uint32_t num_inputs)
{
    // n inputs use 2^n rows, so two inputs give (1 << 4) - 1 = 0xF. Six inputs need their own case
    // because shifting a 64-bit value by 64 is undefined.
    return num_inputs >= CDB_LUTMASK::MAX_INPUTS ? ~0ull : (1ull << (1u << num_inputs)) - 1;
}

void CDB_LUTMASK::set_value(uint32_t num_inputs, uint64_t value)
{
    m_num_inputs = num_inputs;
    m_value = value & table_bits(num_inputs);
}

void CDB_LUTMASK::set_num_inputs(uint32_t num_inputs)
{
    if (num_inputs > MAX_INPUTS || m_num_inputs > MAX_INPUTS)
    {
        m_num_inputs = num_inputs;
        return;
    }
    uint64_t value = m_value & table_bits(m_num_inputs);
    // Each pass copies the table into the rows where the new input is 1: 0x8 over two inputs
    // becomes 0x88 over three and 0x8888 over four. When narrowing, the loop does not run and the
    // mask below cuts the table.
    for (uint32_t width = m_num_inputs; width < num_inputs; ++width)
        value |= value << (1u << width);
    m_num_inputs = num_inputs;
    m_value = value & table_bits(num_inputs);
}

bool CDB_LUTMASK::is_independent_of(uint32_t input) const
{
    if (input >= m_num_inputs || input >= MAX_INPUTS)
        return true;
    uint32_t shift = 1u << input;
    // Rows with the input at 0; the shift lines each up with its partner row at 1. For 0x8 over
    // two inputs and input 0, 0x4 & 0x5 differs from 0x8 & 0x5, so the function depends on it.
    uint64_t low_half = ~s_input_table[input] & table_bits(m_num_inputs);
    return ((m_value >> shift) & low_half) == (m_value & low_half);
}

void CDB_LUTMASK::switch_inputs(uint32_t first, uint32_t second)
{
    if (first == second || first >= m_num_inputs || second >= m_num_inputs || first >= MAX_INPUTS ||
        second >= MAX_INPUTS)
        return;
    // The unsigned shift below needs the lower input first, or it would wrap.
    if (first > second)
        std::swap(first, second);
    // Rows with the lower input at 1 and the higher at 0 trade places with
    // the rows the other way round; the others stay.
    const uint32_t shift = (1u << second) - (1u << first);
    // For inputs 0 and 1 of two, low_rows is 0x2, the shift is 1 and high_rows is 0x4, so the mask
    // 0x2 becomes 0x4.
    const uint64_t low_rows =
        s_input_table[first] & ~s_input_table[second] & table_bits(m_num_inputs);
    const uint64_t high_rows = low_rows << shift;
    m_value = (m_value & ~(low_rows | high_rows)) | ((m_value & low_rows) << shift) |
              ((m_value & high_rows) >> shift);
}

void CDB_LUTMASK::make_independent_of(uint32_t input)
{
    if (input >= m_num_inputs || input >= MAX_INPUTS)
        return;
    // Keep the rows with the input at 0 and close up the gaps.
    uint64_t value = 0;
    uint32_t rows = 1u << (m_num_inputs - 1);
    uint32_t low_mask = (1u << input) - 1;
    for (uint32_t row = 0; row < rows; ++row)
    {
        // Opens a 0 bit at the dropped input's position: with input 1, row 3 (binary 11) reads row
        // 5 (binary 101).
        uint32_t source = (row & low_mask) | ((row & ~low_mask) << 1);
        value |= ((m_value >> source) & 1) << row;
    }
    m_num_inputs -= 1;
    m_value = value & table_bits(m_num_inputs);
}

CDB_LUTMASK CDB_LUTMASK::get_sub_lutmask_from_4luts(bool lut0, bool lut1, bool lut2,
                                                    bool lut3) const
{
    CDB_LUTMASK full = *this;
    // Widening the copy fills all four quarters even for a narrower function.
    full.set_num_inputs(MAX_INPUTS);
    const bool selected[4] = {lut0, lut1, lut2, lut3};
    uint64_t quarters[4];
    for (int k = 0; k < 4; ++k)
        quarters[k] = (full.m_value >> (16 * k)) & 0xFFFFull;
    uint64_t value = 0;
    for (int k = 0; k < 4; ++k)
    {
        int source = -1;
        // Itself, then the quarter across input 4, across input 5, across both.
        for (int flip : {0, 1, 2, 3})
            if (selected[k ^ flip])
            {
                // With only lut0 set, quarter 3 tries 3, 2 and 1 before taking 0.
                source = k ^ flip;
                break;
            }
        if (source >= 0)
            value |= quarters[source] << (16 * k);
    }
    return CDB_LUTMASK(MAX_INPUTS, value);
}
