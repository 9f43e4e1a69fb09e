// Times, frequencies and data rates with a unit and a text form.
//
// A BIG_TIME holds one signed 64-bit storage number in the base unit of its
// dimension: picoseconds for a time (a period), hertz for a frequency, bits
// per second for a data rate. Its own unit is the unit it was made in; the
// text forms print it in its own unit or in any other. A period printed in a
// frequency unit reads as its frequency (250000 ps in MHz is 4 MHz), a
// frequency printed in a time unit as its period; a data rate counts like a
// frequency of the same number (1 bps as 1 Hz). Arithmetic works on the
// storage number, so doubling a frequency doubles the frequency.
//
// Unit codes and texts (the largest precision shows the storage number
// exactly):
//   2 "ps" (0)   3 "ns" (3)   4 "us" (6)   5 "ms" (9)   6 "s" (12)
//   7 "Hz" (0)   8 "KHz" (3)  9 "MHz" (6)  10 "GHz" (9)
//   11 "bps" (0) 12 "Kbps" (3) 13 "Mbps" (6) 14 "Gbps" (9)
// Any other code is taken as picoseconds.
//
// Numbers are printed with the decimal point '.', whatever the process
// locale, rounded half away from zero at the given precision.
#pragma once

#include <cstdint>
#include <string>

class BIG_TIME
{
public:
    enum TIME_UNIT
    {
        TU_PS = 2,
        TU_NS = 3,
        TU_US = 4,
        TU_MS = 5,
        TU_S = 6,
        TU_HZ = 7,
        TU_KHZ = 8,
        TU_MHZ = 9,
        TU_GHZ = 10,
        TU_BPS = 11,
        TU_KBPS = 12,
        TU_MBPS = 13,
        TU_GBPS = 14,
    };

    // 0 ps.
    BIG_TIME() = default;
    // A period of that many picoseconds.
    explicit BIG_TIME(int64_t picoseconds);
    // number counted in unit (2500, TU_MHZ is 2.5 GHz, storage 2500000000).
    BIG_TIME(int64_t number, int unit);
    // A number written in unit ("2.5", TU_NS is 2500 ps); a text that is no
    // number gives 0 in that unit.
    BIG_TIME(const std::string &text, int unit, bool);

    // A value of that storage number (base units of the unit's dimension)
    // with unit its own: from_storage(2500000000, TU_MHZ) is 2500 MHz.
    static BIG_TIME from_storage(int64_t storage, int unit)
    {
        BIG_TIME value;
        value.m_storage = storage;
        value.m_unit = unit;
        return value;
    }

    int64_t get_storage_number() const { return m_storage; }
    int get_time_unit() const { return m_unit; }
    // Makes the value number counted in unit, with unit its own.
    void set_time(int64_t number, int unit);

    // Multiplies or divides the storage number (division truncates toward
    // zero; by 0 the value is left alone).
    BIG_TIME operator*(int64_t factor) const;
    BIG_TIME &operator*=(int64_t factor);
    BIG_TIME operator/(int64_t divisor) const;
    BIG_TIME &operator/=(int64_t divisor);

    // Compares the values as their own dimension's quantity when both have
    // the same dimension; a period against a frequency compares the
    // frequencies. Zero is equal to zero of any dimension.
    bool operator>(const BIG_TIME &other) const;
    bool operator<(const BIG_TIME &other) const { return other > *this; }
    bool operator==(const BIG_TIME &other) const;
    bool operator!=(const BIG_TIME &other) const { return !(*this == other); }

    // The value in unit with precision decimals, then " " and the unit's
    // text when with_unit is set.
    std::string to_string(int unit, int precision, bool with_unit) const;
    // The value in its own unit with precision decimals and the unit's text.
    std::string to_string(int precision) const;
    std::string to_string_without_unit(int unit, int precision, bool) const;

    static std::string get_time_unit_string(int unit);
    static int get_max_precision_for(int unit);

    // The value as an integer delay in picoseconds (a frequency as its period).
    int64_t convert_to_tsm_delay() const;

private:
    int64_t m_storage = 0;
    int m_unit = TU_PS;
};

// A frequency in hertz, as the PLL utilities compute it.
class BIG_FREQUENCY
{
public:
    BIG_FREQUENCY() = default;
    explicit BIG_FREQUENCY(double hertz) : m_hertz(hertz) {}
    double get_value() const { return m_hertz; }

private:
    double m_hertz = 0.0;
};
