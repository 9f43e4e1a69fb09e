// BIG_TIME: storage in base units with the value's own unit, the worked
// numbers of the transceiver columns, conversions between a period and a
// frequency, rounding, and texts that do not follow the process locale.
#include "host/big_time.h"

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "host/gen.h"

namespace
{

TEST(BigTime, TransceiverWorkedNumbers)
{
    // A CMU PLL's output clock of 2500 MHz doubled reads 5000 in MHz, with
    // the data-rate unit's text after it.
    const BIG_TIME doubled = BIG_TIME(2500, BIG_TIME::TU_MHZ) * 2;
    EXPECT_EQ(doubled.get_storage_number(), 5000000000LL);
    EXPECT_EQ(doubled.to_string_without_unit(BIG_TIME::TU_MHZ, 2, true), "5000.00");
    EXPECT_EQ(BIG_TIME::get_time_unit_string(BIG_TIME::TU_MBPS), "Mbps");
    EXPECT_EQ(BIG_TIME::get_time_unit_string(BIG_TIME::TU_MHZ), "MHz");

    // A data rate of storage 2500 with 8B/10B over a width of 20 is 100,
    // set in hertz: 100 Hz is 0.00 MHz and keeps storage 100.
    const BIG_TIME rate = BIG_TIME::from_storage(2500, BIG_TIME::TU_BPS);
    const int64_t n = (rate.get_storage_number() * 8 / 10) / 20;
    EXPECT_EQ(n, 100);
    BIG_TIME core;
    core.set_time(n, BIG_TIME::TU_HZ);
    EXPECT_EQ(core.get_storage_number(), 100);
    EXPECT_EQ(core.get_time_unit(), BIG_TIME::TU_HZ);
    EXPECT_EQ(core.to_string(BIG_TIME::TU_MHZ, 2, true), "0.00 MHz");

    // 10000 / 2 in hertz, then divided by 1, 5, 2 and 2.
    BIG_TIME refclk(10000 / 2, BIG_TIME::TU_HZ);
    refclk /= 1;
    refclk /= 5;
    refclk /= 2;
    refclk /= 2;
    EXPECT_EQ(refclk.get_storage_number(), 250);
    EXPECT_EQ(refclk.get_time_unit(), BIG_TIME::TU_HZ);
    EXPECT_EQ(refclk.to_string(BIG_TIME::TU_HZ, 0, true), "250 Hz");
}

TEST(BigTime, PeriodShownAsFrequencyAndBack)
{
    // A period of 250000 ps reads as 4 MHz.
    const BIG_TIME period(250000);
    EXPECT_EQ(period.get_time_unit(), BIG_TIME::TU_PS);
    EXPECT_EQ(period.to_string(BIG_TIME::TU_MHZ, 0, true), "4 MHz");
    EXPECT_EQ(period.to_string(BIG_TIME::TU_KHZ, 2, true), "4000.00 KHz");
    EXPECT_EQ(period.to_string(BIG_TIME::TU_NS, 3, true), "250.000 ns");

    // A frequency of 400 MHz reads as a 2500 ps (2.5 ns) period.
    const BIG_TIME frequency(400, BIG_TIME::TU_MHZ);
    EXPECT_EQ(frequency.to_string(BIG_TIME::TU_PS, 0, true), "2500 ps");
    EXPECT_EQ(frequency.to_string(BIG_TIME::TU_NS, 2, false), "2.50");
    // A data rate counts like a frequency of the same number.
    EXPECT_EQ(BIG_TIME(400, BIG_TIME::TU_MBPS).to_string(BIG_TIME::TU_PS, 0, true), "2500 ps");
    EXPECT_EQ(BIG_TIME(3125, BIG_TIME::TU_MBPS).to_string(BIG_TIME::TU_MHZ, 1, true), "3125.0 MHz");
    // A zero value is zero in every unit.
    EXPECT_EQ(BIG_TIME().to_string(BIG_TIME::TU_MHZ, 2, true), "0.00 MHz");
}

TEST(BigTime, RoundsHalfAwayFromZero)
{
    struct CASE
    {
        int64_t storage;
        int own_unit;
        int unit;
        int precision;
        const char *text;
    } cases[] = {
        {1500, BIG_TIME::TU_PS, BIG_TIME::TU_NS, 0, "2"},       // 1.5 -> 2
        {2500, BIG_TIME::TU_PS, BIG_TIME::TU_NS, 0, "3"},       // 2.5 -> 3, not to even
        {-2500, BIG_TIME::TU_PS, BIG_TIME::TU_NS, 0, "-3"},     // away from zero
        {1234, BIG_TIME::TU_PS, BIG_TIME::TU_NS, 2, "1.23"},    // 1.234
        {1235, BIG_TIME::TU_PS, BIG_TIME::TU_NS, 2, "1.24"},    // 1.235 exactly
        {2500, BIG_TIME::TU_PS, BIG_TIME::TU_PS, 2, "2500.00"}, // more decimals than exist
        {1, BIG_TIME::TU_HZ, BIG_TIME::TU_GHZ, 12, "0.000000001000"},
        {3333333, BIG_TIME::TU_HZ, BIG_TIME::TU_MHZ, 2, "3.33"},
        {6666667, BIG_TIME::TU_HZ, BIG_TIME::TU_MHZ, 0, "7"},
        // Through a period: 3 ps is 333.333... GHz; 8 ps is exactly 125 GHz.
        {3, BIG_TIME::TU_PS, BIG_TIME::TU_GHZ, 3, "333.333"},
        {8, BIG_TIME::TU_PS, BIG_TIME::TU_GHZ, 1, "125.0"},
        // 1600 ps is 625 MHz; 1/1.6 ns at one decimal in KHz.
        {1600, BIG_TIME::TU_PS, BIG_TIME::TU_KHZ, 1, "625000.0"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.storage << " in " << c.unit << " at " << c.precision);
        EXPECT_EQ(
            BIG_TIME::from_storage(c.storage, c.own_unit).to_string(c.unit, c.precision, false),
            c.text);
    }
}

TEST(BigTime, OwnUnitTextsAndPrecisions)
{
    EXPECT_EQ(BIG_TIME(2500, BIG_TIME::TU_MHZ).to_string(2), "2500.00 MHz");
    EXPECT_EQ(BIG_TIME(125, BIG_TIME::TU_NS).to_string(1), "125.0 ns");
    const BIG_TIME rate = BIG_TIME::from_storage(2500000001LL, BIG_TIME::TU_MBPS);
    EXPECT_EQ(rate.to_string(BIG_TIME::get_max_precision_for(rate.get_time_unit())),
              "2500.000001 Mbps");

    struct UNIT
    {
        int code;
        const char *text;
        int precision;
    } units[] = {
        {2, "ps", 0},    {3, "ns", 3},    {4, "us", 6},    {5, "ms", 9},   {6, "s", 12},
        {7, "Hz", 0},    {8, "KHz", 3},   {9, "MHz", 6},   {10, "GHz", 9}, {11, "bps", 0},
        {12, "Kbps", 3}, {13, "Mbps", 6}, {14, "Gbps", 9}, {99, "ps", 0},
    };
    for (const UNIT &unit : units)
    {
        SCOPED_TRACE(unit.code);
        EXPECT_EQ(BIG_TIME::get_time_unit_string(unit.code), unit.text);
        EXPECT_EQ(BIG_TIME::get_max_precision_for(unit.code), unit.precision);
        // At the largest precision a value of one unit shows exactly.
        const BIG_TIME one(1, unit.code);
        EXPECT_EQ(one.to_string(unit.code, unit.precision, false),
                  unit.precision ? "1." + std::string(static_cast<size_t>(unit.precision), '0')
                                 : "1");
    }
}

TEST(BigTime, ArithmeticAndComparison)
{
    BIG_TIME value(7, BIG_TIME::TU_HZ);
    EXPECT_EQ((value / 2).get_storage_number(), 3); // truncates
    EXPECT_EQ((BIG_TIME(-7) / 2).get_storage_number(), -3);
    value /= 0; // by 0: left alone
    EXPECT_EQ(value.get_storage_number(), 7);
    value *= 3;
    EXPECT_EQ(value.get_storage_number(), 21);
    EXPECT_EQ(value.get_time_unit(), BIG_TIME::TU_HZ);
    // Overflow saturates instead of wrapping.
    EXPECT_EQ((BIG_TIME(INT64_MAX / 2 + 1) * 4).get_storage_number(), INT64_MAX);

    // Same dimension: the storage numbers.
    EXPECT_TRUE(BIG_TIME(2, BIG_TIME::TU_MHZ) > BIG_TIME(1999, BIG_TIME::TU_KHZ));
    EXPECT_FALSE(BIG_TIME(1, BIG_TIME::TU_NS) > BIG_TIME(1000));
    EXPECT_TRUE(BIG_TIME(1, BIG_TIME::TU_NS) == BIG_TIME(1000));
    // The transceiver columns fill a cell only for a rate above zero.
    EXPECT_TRUE(BIG_TIME(1, BIG_TIME::TU_MBPS) > BIG_TIME(0));
    EXPECT_FALSE(BIG_TIME::from_storage(0, BIG_TIME::TU_MBPS) > BIG_TIME(0));
    EXPECT_TRUE(BIG_TIME::from_storage(0, BIG_TIME::TU_MBPS) == BIG_TIME(0));
    EXPECT_FALSE(BIG_TIME(0) > BIG_TIME(5, BIG_TIME::TU_HZ));

    // A period against a frequency compares the frequencies: 1000 ps is 1 GHz.
    const BIG_TIME period(1000);
    EXPECT_TRUE(period > BIG_TIME(999, BIG_TIME::TU_MHZ));
    EXPECT_FALSE(period > BIG_TIME(1, BIG_TIME::TU_GHZ));
    EXPECT_TRUE(period == BIG_TIME(1, BIG_TIME::TU_GHZ));
    EXPECT_TRUE(BIG_TIME(1001, BIG_TIME::TU_MHZ) > period);
    EXPECT_TRUE(BIG_TIME(2000) < BIG_TIME(1, BIG_TIME::TU_GHZ)); // 500 MHz below 1 GHz
    EXPECT_TRUE(BIG_TIME(1, BIG_TIME::TU_GHZ) != BIG_TIME(999));
}

TEST(BigTime, TimingModelDelayIsThePeriodInPicoseconds)
{
    EXPECT_EQ(BIG_TIME(840).convert_to_tsm_delay(), 840);
    EXPECT_EQ(BIG_TIME(3, BIG_TIME::TU_NS).convert_to_tsm_delay(), 3000);
    // 1190 MHz is 840.34 ps, 1189 MHz 841.04 ps: either side of the 840 threshold.
    EXPECT_EQ(BIG_TIME(1190, BIG_TIME::TU_MHZ).convert_to_tsm_delay(), 840);
    EXPECT_EQ(BIG_TIME(1189, BIG_TIME::TU_MHZ).convert_to_tsm_delay(), 841);
    EXPECT_EQ(BIG_TIME(400, BIG_TIME::TU_MHZ).convert_to_tsm_delay(), 2500);
    EXPECT_EQ(BIG_TIME(0, BIG_TIME::TU_MHZ).convert_to_tsm_delay(), 0);
}

TEST(BigTime, TextConstructorReadsTheUnitsNumber)
{
    EXPECT_EQ(BIG_TIME("2.5", BIG_TIME::TU_NS, true).get_storage_number(), 2500);
    // The megahertz text before its unit, as the PLL output frequency rebuilds it.
    const BIG_TIME input("155.52 ", BIG_TIME::TU_MHZ, true);
    EXPECT_EQ(input.get_storage_number(), 155520000);
    EXPECT_EQ(input.get_time_unit(), BIG_TIME::TU_MHZ);
    BIG_TIME output = input;
    output *= 4;
    output /= 3;
    EXPECT_EQ(output.to_string(BIG_TIME::TU_MHZ, 2, true), "207.36 MHz");
    // Digits past the unit's precision round half away from zero.
    EXPECT_EQ(BIG_TIME("1.0005", BIG_TIME::TU_NS, true).get_storage_number(), 1001);
    EXPECT_EQ(BIG_TIME("-1.0005", BIG_TIME::TU_NS, true).get_storage_number(), -1001);
    EXPECT_EQ(BIG_TIME("12", BIG_TIME::TU_HZ, true).get_storage_number(), 12);
    // Not a number: 0 in the unit.
    for (const char *text : {"", "abc", "1.2.3", "1,5", "5 MHz", "."})
    {
        SCOPED_TRACE(text);
        const BIG_TIME bad(text, BIG_TIME::TU_MHZ, true);
        EXPECT_EQ(bad.get_storage_number(), 0);
        EXPECT_EQ(bad.get_time_unit(), BIG_TIME::TU_MHZ);
    }
}

// A numeric locale whose decimal point is not '.', when the machine has one.
const char *comma_locale()
{
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name))
        {
            std::setlocale(LC_NUMERIC, "C");
            return name;
        }
    return nullptr;
}

TEST(BigTime, TextsIgnoreTheNumericLocale)
{
    const char *name = comma_locale();
    if (!name)
        GTEST_SKIP() << "no locale with a decimal comma on this machine";
    std::setlocale(LC_NUMERIC, name);
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    const std::string big_time =
        BIG_TIME(2500, BIG_TIME::TU_MHZ).to_string(BIG_TIME::TU_GHZ, 2, true);
    const std::string parsed =
        BIG_TIME("2.25", BIG_TIME::TU_NS, true).to_string(BIG_TIME::TU_NS, 2, false);
    const std::string fixed = gen_format_fixed(0.5 * 100, 4);
    std::setlocale(LC_NUMERIC, "C");
    ASSERT_EQ(std::string(probe), "1,5") << "the locale did not change printf";
    EXPECT_EQ(big_time, "2.50 GHz");
    EXPECT_EQ(parsed, "2.25");
    EXPECT_EQ(fixed, "50.0000");
}

TEST(GenFormatFixed, WritesAsPrintfInTheCLocale)
{
    struct CASE
    {
        double value;
        int precision;
        const char *text;
    } cases[] = {
        {0.5 * 100, 4, "50.0000"},
        {0.25 * 360, 6, "90.000000"},
        {2.500001, 6, "2.500001"},
        {2.500001, 4, "2.5000"},
        {2.5, 0, "2"}, // the binary value 2.5 is a tie: printf rounds it to even
        {3.5, 0, "4"},
        {-0.125, 2, "-0.12"},
        {1e20, 1, "100000000000000000000.0"},
        {0.0, 3, "0.000"},
        {123.456, -1, "123.456000"}, // no precision: six decimals
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " at " << c.precision);
        EXPECT_EQ(gen_format_fixed(c.value, c.precision), c.text);
        char printed[400];
        std::snprintf(printed, sizeof printed, "%.*f", c.precision, c.value);
        EXPECT_EQ(gen_format_fixed(c.value, c.precision), printed);
    }
    EXPECT_EQ(gen_format_fixed(1.7976931348623157e308, 2).size(), 309u + 3u);
}

} // namespace
