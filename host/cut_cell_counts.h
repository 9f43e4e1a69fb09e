// Logic-cell counts the compiler utilities give for the structured-ASIC
// (BNLE) and the Maskel families: fixed-size records of integer counts,
// filled by CUT_RPT_UTILITY::calculate_bnle_count and calculate_msk_count
// from the design's counts.
#pragma once

#include <array>
#include <string>

#include "host/cut.h"

// Counts of one kind, numbered from 0. Reading outside the record throws
// std::out_of_range.
template <int SIZE> class CUT_RPT_CELL_COUNT_RECORD
{
public:
    static constexpr int COUNT = SIZE;
    int operator[](int index) const { return m_counts.at(static_cast<size_t>(index)); }

    // Host side.
    void set_count(int index, int value) { m_counts.at(static_cast<size_t>(index)) = value; }

private:
    std::array<int, SIZE> m_counts{};
};

// The eighteen BNLE counts: BNLEs and macros by kind of logic, reserved BNLEs.
class CUT_RPT_BNLE_COUNT : public CUT_RPT_CELL_COUNT_RECORD<18>
{
public:
    // Host side: the design count that gives count index ("bnle_count.<index>").
    static std::string count_name(int index);
};

// The sixteen Maskel logic-cell counts: cells by register use, mode and LUT size.
class CUT_RPT_MSK_COUNT : public CUT_RPT_CELL_COUNT_RECORD<16>
{
public:
    // Host side: the design count that gives count index ("msk_count.<index>").
    static std::string count_name(int index);
};
