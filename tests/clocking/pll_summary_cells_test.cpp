// The cell texts of the PLL Summary, one table of cases per rule: each case
// builds a fresh design with one PLL atom, sets what the rule reads and
// compares the text (and, where the rule sends one, the debug message).
#include "clocking/rpt_collector_lvds_pll_tables.h"

#include <clocale>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/cdb.h"
#include "host/cut.h"
#include "host/cut_pll.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/msg.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"

namespace
{
// Checks the text cells that the PLL formatting functions return, by feeding them hand-built PLL
// atoms. A case travels as a pair of closures: the setup writes into the PLL's record or adds
// driving atoms to the design, and the text closure calls one formatter on the same atom.
// run_cases joins the two and also compares the debug messages sent, while tests whose cases need
// several texts or a plain value loop over their own tables. Each design is local to its case, but
// the debug message list and the numeric locale belong to the process, so the code clears the
// first before a call and restores the second after use.
constexpr uint32_t PLL_ID = 1;
constexpr int PLL_ATOM_TYPE = 100;
constexpr int PLAIN_ATOM_TYPE = 1;
// The family with rules of its own: the tests expect a different text from it for the second
// input's frequency, the bandwidth and real-time reconfiguration. KOLVAR stands in the same tests
// for the families without those exceptions.
constexpr DEV_FAMILY_ENUM MASKEL = 56;
constexpr DEV_FAMILY_ENUM KOLVAR = 7;

// Ports the rules read.
constexpr DB_INPUT_PORT_TYPE PLL_INCLK = 7;
// A clock buffer is followed upstream through this port, so the source tests must connect the
// buffer's driver here. A driver on another input would leave the buffer looking disconnected.
constexpr DB_INPUT_PORT_TYPE CLKBUF_INCLK = 69;
constexpr DB_INPUT_PORT_TYPE PLL_CLKSWITCH = 178;
constexpr DB_INPUT_PORT_TYPE PLL_SCANCLK = 180;
constexpr DB_INPUT_PORT_TYPE SINK_IN = 2;
// An output number that none of the special driver rules accept. The tests put it on pins, input
// buffers and PLLs too, to show that the right kind of atom with the wrong port does not count.
constexpr DB_OUTPUT_PORT_TYPE PLAIN_OUT = 1;
constexpr DB_OUTPUT_PORT_TYPE PIN_COMBOUT = 9;
constexpr DB_OUTPUT_PORT_TYPE PLL_CASCADE_OUT = 22;
constexpr DB_OUTPUT_PORT_TYPE IBUF_OUT = 114;
constexpr DB_OUTPUT_PORT_TYPE PAD_OUT = 116;
// The two enable outputs are passed to format_pll_enable_counter as port numbers, not as an index
// 0 or 1, and the same numbers key the clock counter entries in the PLL's record.
constexpr DB_OUTPUT_PORT_TYPE ENABLE0 = 112;
constexpr DB_OUTPUT_PORT_TYPE ENABLE1 = 113;

// A fresh design holding one PLL atom named "top|pll".
struct PLL_DESIGN
{
    // Must be declared in the struct itself, because the constructor and the helpers below work on
    // this one builder, and the atom pointers handed to the formatters come from it.
    DESIGN_BUILDER design;

    // The atom has to exist before it is named and before a setup touches its record. No input or
    // output term is added here, so a case without a setup also covers the path where a port has
    // no term.
    PLL_DESIGN()
    {
        design.atom(PLL_ID, PLL_ATOM_TYPE, {"pll"});
        design.name(PLL_ID, "top|pll");
    }
    // Returns a reference, so a setup changes the stored record itself. Taking the result by value
    // would leave the formatter reading the old settings.
    HOST_PLL_RECORD &record() { return design.pll(PLL_ID); }
    const CDB_ATOM_NODE *pll() { return &design.find_atom(PLL_ID); }
    // Shorthand for one entry of the record's number table. The value is 64 bits wide because
    // periods in picoseconds go through it as well as small counts and enum values; negative
    // values are stored unchanged.
    void number(CUT_PLL_NUMBER_ENUM which, int64_t value) { record().numbers[which] = value; }
    // Sets the flag when called with the name alone, as the switchover cases do. Passing a bool
    // lets parameterised setups write false explicitly.
    void flag(CUT_PLL_FLAG_ENUM which, bool on = true) { record().flags[which] = on; }
    // The PLL type gates many of the cells. The case labels below call 0 auto, 1 fast, 2 enhanced
    // and 7 fractional; a call replaces the type set before, which one charge pump case relies on.
    void type(int pll_type) { number(CUT_PLL_NUMBER_pll_type, pll_type); }

    // A new atom whose output term (named when a name is given) drives the
    // input term of the sink.
    CDB_ATOM_OTERM &drive(uint32_t driver, std::initializer_list<const char *> kinds,
                          DB_OUTPUT_PORT_TYPE port, const std::string &term_name, uint32_t sink,
                          DB_INPUT_PORT_TYPE sink_port, int sink_index = 0)
    {
        // The driver is created before it is connected, and the callers create the sink earlier
        // still. For a chain this means building from the PLL outwards: first the atom next to the
        // PLL, then the atom that drives it.
        design.atom(driver, PLAIN_ATOM_TYPE, kinds);
        design.connect(driver, port, 0, sink, sink_port, sink_index);
        // Fetches the term at index 0 of the port that was just connected, so the name and the
        // returned reference belong to the net feeding the sink. An empty name leaves the term
        // unnamed, which one source case expects to come out as an empty text.
        CDB_ATOM_OTERM &term = design.output(driver, port, 0);
        if (!term_name.empty())
            term.set_instance_name(HDB_NAME_MGR::intern(term_name));
        return term;
    }
    // The PLL input clock i driven by a plain atom's output named term_name.
    CDB_ATOM_OTERM &drive_inclk(int inclk, uint32_t driver, const std::string &term_name)
    {
        // The empty kind list makes the driver match none of the buffer, pin or PLL rules, so the
        // formatter has no reason to look past it and reports this term's own name.
        return drive(driver, {}, PLAIN_OUT, term_name, PLL_ID, PLL_INCLK, inclk);
    }
};

// Changes a fresh design before the text is read. It may be null, in which case run_cases leaves
// the design as the constructor made it, and the case tests the defaults.
typedef std::function<void(PLL_DESIGN &)> SETUP;
// Wraps the formatter to be tested. Formatters that take just the atom go in by address; those
// that need a family, an input index or a flag are bound in a lambda first.
typedef std::function<std::string(const CDB_ATOM_NODE *)> TEXT;

// Stays an aggregate so that the tables can be written as braced lists. The default on the last
// member lets a case leave out its messages, which then means that the call must send none.
struct CASE
{
    const char *what;
    SETUP setup;
    TEXT text;
    std::string expected;
    std::vector<std::string> messages = {}; // the debug texts the call sends
};

// A case failure does not stop the loop, since EXPECT_EQ records it and goes on; the label printed
// with it tells which case it was.
void run_cases(const std::vector<CASE> &cases)
{
    // The design is built inside the loop, so terms, facts and flags from one case cannot reach
    // the next one.
    for (const CASE &c : cases)
    {
        PLL_DESIGN d;
        if (c.setup)
            c.setup(d);
        // Clearing comes after the setup and right before the formatter, so the list compared
        // below holds what the call itself sent. Without it, messages from the setup or from an
        // earlier case would be counted.
        msg_clear_debug_records();
        EXPECT_EQ(c.text(d.pll()), c.expected) << c.what;
        // Compared even when the case names no messages, so an unexpected debug text fails an
        // otherwise correct cell.
        EXPECT_EQ(msg_get_debug_texts(), c.messages) << c.what;
    }
}

TEXT input_frequency(int inclk, DEV_FAMILY_ENUM family)
{
    // Captures by value because the closure outlives this call; references to the parameters would
    // dangle by the time run_cases uses it.
    return [=](const CDB_ATOM_NODE *pll) { return format_pll_input_frequency(inclk, pll, family); };
}

// The connection is checked before the period: an unconnected input gives RDB_NONE even with 10000
// ps stored, while a connected one with a period of zero or less gives RDB_NOT_AVAILABLE. A valid
// period in picoseconds becomes MHz as 1 000 000 / period, so 8000 gives 125.00.
TEST(PllSummaryCells, InputFrequency)
{
    // Connects the input and writes the period that belongs to the same index. A formatter that
    // read the other input's period would find the untouched one and miss the expected text.
    auto connected = [](int inclk, int64_t period, int pll_type)
    {
        return [=](PLL_DESIGN &d)
        {
            d.drive_inclk(inclk, 10, "clk");
            d.number(inclk == 1 ? CUT_PLL_NUMBER_inclk1_period : CUT_PLL_NUMBER_inclk0_period,
                     period);
            d.type(pll_type);
        };
    };
    // The last cases narrow down the Maskel exception. Input 1 turns to RDB_NONE only where
    // family, input index and fast type come together; changing one of the three brings back
    // 125.00 MHz.
    run_cases({
        {"input 0 unconnected", nullptr, input_frequency(0, KOLVAR), RDB_NONE},
        {"input 1 unconnected, its period given",
         [](PLL_DESIGN &d) { d.number(CUT_PLL_NUMBER_inclk1_period, 10000); },
         input_frequency(1, KOLVAR), RDB_NONE},
        {"connected, period 0", connected(0, 0, 0), input_frequency(0, KOLVAR), RDB_NOT_AVAILABLE},
        {"connected, period below 0", connected(0, -5, 0), input_frequency(0, KOLVAR),
         RDB_NOT_AVAILABLE},
        {"connected, 10000 ps", connected(0, 10000, 0), input_frequency(0, KOLVAR), "100.00 MHz"},
        {"input 1 reads its own period", connected(1, 8000, 0), input_frequency(1, KOLVAR),
         "125.00 MHz"},
        {"Maskel input 1 of a fast PLL", connected(1, 8000, 1), input_frequency(1, MASKEL),
         RDB_NONE},
        {"Maskel input 1 of an auto PLL", connected(1, 8000, 0), input_frequency(1, MASKEL),
         "125.00 MHz"},
        {"Maskel input 0 of a fast PLL", connected(0, 8000, 1), input_frequency(0, MASKEL),
         "125.00 MHz"},
        {"other families keep input 1 of a fast PLL", connected(1, 8000, 1),
         input_frequency(1, KOLVAR), "125.00 MHz"},
    });
}

// The PFD text is derived from the period: 4000 ps gives 250.0 MHz. For the VCO the period merely
// decides whether there is a value, and the number comes from the stored frequency: a period of
// 1000 ps would mean 1000.0 MHz, yet 1.25e9 Hz is shown as 1250.0 MHz. A zero period gives "0
// Mhz", with that spelling.
TEST(PllSummaryCells, PfdAndVcoFrequency)
{
    auto periods = [](int64_t pfd, int64_t vco, double vco_hertz)
    {
        return [=](PLL_DESIGN &d)
        {
            d.number(CUT_PLL_NUMBER_nominal_pfd_period, pfd);
            d.number(CUT_PLL_NUMBER_nominal_vco_period, vco);
            // Unlike the periods, the VCO frequency is a floating-point field of the record in
            // hertz, so it can hold the fraction that the last case needs.
            d.record().nominal_vco_frequency = vco_hertz;
        };
    };
    run_cases({
        {"PFD period 0", periods(0, 0, 0), &format_pll_pfd_frequency, "0 Mhz"},
        {"PFD 4000 ps", periods(4000, 0, 0), &format_pll_pfd_frequency, "250.0 MHz"},
        {"VCO period 0, a frequency given", periods(0, 0, 5e8), &format_pll_vco_frequency, "0 Mhz"},
        {"VCO from its frequency", periods(0, 1000, 1.25e9), &format_pll_vco_frequency,
         "1250.0 MHz"},
        // 1 049 999.9 Hz cut to 1 049 999 Hz shows 1.0; rounded it would be 1.1.
        {"VCO frequency cut towards zero", periods(0, 1000, 1049999.9), &format_pll_vco_frequency,
         "1.0 MHz"},
    });
}

// Periods and frequencies run in opposite directions, so the lowest lock frequency comes from the
// longest period. With 2000 and 4000 ps the range is 250.00 MHz to 500.00 MHz.
TEST(PllSummaryCells, LockRange)
{
    // Holds both expected texts because one pair of periods decides both cells, and the
    // interesting inputs are those where the two differ.
    struct LOCK_CASE
    {
        int64_t min_period, max_period;
        const char *min_frequency, *max_frequency;
    };
    // A cell first tests its own period for zero and then tests whether the range is crossed. For
    // 1000/0 the minimum frequency reads the zero maximum period and gives "0", while the maximum
    // frequency reads 1000, finds it above 0 and gives RDB_PLL_NEVER_LOCKED. Equal periods are a
    // valid range of one point.
    const LOCK_CASE cases[] = {
        {0, 0, "0", "0"},
        {0, 4000, "250.00 MHz", "0"},
        {1000, 0, "0", RDB_PLL_NEVER_LOCKED},
        {4000, 2000, RDB_PLL_NEVER_LOCKED, RDB_PLL_NEVER_LOCKED},
        {2000, 4000, "250.00 MHz", "500.00 MHz"},
        {2000, 2000, "500.00 MHz", "500.00 MHz"},
    };
    for (const LOCK_CASE &c : cases)
    {
        PLL_DESIGN d;
        d.number(CUT_PLL_NUMBER_min_lock_period, c.min_period);
        d.number(CUT_PLL_NUMBER_max_lock_period, c.max_period);
        // Both periods go into the failure text, since this table has no labels.
        const std::string what = std::to_string(c.min_period) + "/" + std::to_string(c.max_period);
        EXPECT_EQ(format_pll_min_lock_frequency(d.pll()), c.min_frequency) << what;
        EXPECT_EQ(format_pll_max_lock_frequency(d.pll()), c.max_frequency) << what;
    }
}

// Up to 1 000 000 ps the unit is MHz, above it KHz, so one picosecond more turns "1 MHz" into
// "1000 KHz".
TEST(PllSummaryCells, MaskelBandwidthRoundsToWholeNumbers)
{
    // Values below ten round to whole numbers, larger ones to tens. 400000 ps is 2.5 MHz and gives
    // 3; 80000 ps is 12.5 MHz and gives 10, while 64000 ps is 15.625 MHz and gives 20; 1600000 ps
    // is 625 KHz and gives 630.
    const std::pair<int64_t, const char *> cases[] = {
        {0, "0 MHz"},         {250000, "4 MHz"},  {400000, "3 MHz"},     {1600000, "630 KHz"},
        {3000000, "330 KHz"}, {1000000, "1 MHz"}, {1000001, "1000 KHz"}, {80000, "10 MHz"},
        {64000, "20 MHz"},    {90000, "10 MHz"},  {1000000000, "1 KHz"},
    };
    for (const auto &c : cases)
    {
        PLL_DESIGN d;
        d.record().real_external.set_value(PLL_EXTERNAL_bandwidth, c.first);
        // The hidden information is for the other families only.
        d.design.cfg("pll_rpt_show_hidden_bandwidth_info", "on");
        // With the switch on, the text must still end after the unit. The same switch adds two
        // more groups for KOLVAR, as the hidden information tests show.
        EXPECT_EQ(format_pll_bandwidth(d.pll(), MASKEL), c.second) << c.first;
    }
}

// A period above 1 000 000 ps is shown in KHz without decimals, otherwise in MHz with two. The
// unit is chosen once per cell: by the value when there is one, by the low end when just a range
// is given.
TEST(PllSummaryCells, BandwidthWithRange)
{
    // The low and high arguments name the ends of the frequency range but are given as periods, so
    // low is the larger number. Low 1000000 and high 250000 ps stand for 1.00 MHz and 4.00 MHz.
    auto bandwidth = [](int64_t value, int64_t low, int64_t high, bool only_range, bool range)
    {
        return [=](PLL_DESIGN &d)
        {
            CDB_ATOM_PLL_EXTERNAL_PARAMETERS &e = d.record().real_external;
            e.set_value(PLL_EXTERNAL_bandwidth, value);
            e.set_value(PLL_EXTERNAL_bandwidth_range_low, low);
            e.set_value(PLL_EXTERNAL_bandwidth_range_high, high);
            e.set_flag(PLL_EXTERNAL_FLAG_only_bandwidth_range_specified, only_range);
            e.set_flag(PLL_EXTERNAL_FLAG_bandwidth_range_specified, range);
        };
    };
    const TEXT text = [](const CDB_ATOM_NODE *pll) { return format_pll_bandwidth(pll, KOLVAR); };
    // Two cases show the single unit at work. A value of 2000000 ps selects KHz, so the high end
    // prints as 1000 KHz and not as 1.00 MHz. In the range-only case the low end of 2000000 ps
    // does the same for the high end of 500000 ps, giving 2000 KHz.
    run_cases({
        {"0", bandwidth(0, 0, 0, false, false), text, "0 MHz"},
        {"2 000 000 ps in KHz without decimals", bandwidth(2000000, 0, 0, false, false), text,
         "500 KHz"},
        {"500 000 ps in MHz with two", bandwidth(500000, 0, 0, false, false), text, "2.00 MHz"},
        {"value and range, high end first", bandwidth(500000, 1000000, 250000, false, true), text,
         "2.00 MHz (4.00 MHz to 1.00 MHz)"},
        {"value in KHz sets the range's unit", bandwidth(2000000, 4000000, 1000000, false, true),
         text, "500 KHz (1000 KHz to 250 KHz)"},
        {"only a range, unit by its low end", bandwidth(0, 2000000, 500000, true, true), text,
         "2000 KHz to 500 KHz"},
        {"only a range in MHz", bandwidth(0, 1000000, 250000, true, true), text,
         "4.00 MHz to 1.00 MHz"},
    });
}

// With the switch on, both groups appear after the bandwidth even when nothing is specified, and
// then stay empty after the colon. A range is nested inside its value's group, so it needs the
// value's flag as well as its own.
TEST(PllSummaryCells, HiddenBandwidthInformation)
{
    // Fixes the bandwidth at 500000 ps, which is the "2.00 MHz" that starts each expected text
    // here, so the cases differ just in what the fill function adds. A null fill leaves the extra
    // parameters at their defaults.
    auto hidden = [](std::function<void(CDB_ATOM_PLL_EXTERNAL_PARAMETERS &)> fill)
    {
        return [=](PLL_DESIGN &d)
        {
            d.record().real_external.set_value(PLL_EXTERNAL_bandwidth, 500000);
            if (fill)
                fill(d.record().real_external);
            d.design.cfg("pll_rpt_show_hidden_bandwidth_info", "on");
        };
    };
    const TEXT text = [](const CDB_ATOM_NODE *pll) { return format_pll_bandwidth(pll, KOLVAR); };
    // Numbers have two decimals and a minimum width of five, so 3.2 becomes " 3.20" and, after the
    // colon's own space, two spaces show. 45.5 already fills the width. The ranges here run from
    // low to high, unlike the bandwidth range, which starts with the high end.
    run_cases({
        {"nothing specified", hidden(nullptr), text, "2.00 MHz (phase_margin: ) (jitter_peak: )"},
        {"a phase margin padded to five",
         hidden(
             [](CDB_ATOM_PLL_EXTERNAL_PARAMETERS &e)
             {
                 e.set_flag(PLL_EXTERNAL_FLAG_phase_margin_specified, true);
                 e.set_real(PLL_EXTERNAL_REAL_phase_margin, 3.2f);
             }),
         text, "2.00 MHz (phase_margin:  3.20 degrees) (jitter_peak: )"},
        {"both with ranges",
         hidden(
             [](CDB_ATOM_PLL_EXTERNAL_PARAMETERS &e)
             {
                 e.set_flag(PLL_EXTERNAL_FLAG_phase_margin_specified, true);
                 e.set_flag(PLL_EXTERNAL_FLAG_phase_margin_range_specified, true);
                 e.set_flag(PLL_EXTERNAL_FLAG_jitter_peak_specified, true);
                 e.set_flag(PLL_EXTERNAL_FLAG_jitter_peak_range_specified, true);
                 e.set_real(PLL_EXTERNAL_REAL_phase_margin, 45.5f);
                 e.set_real(PLL_EXTERNAL_REAL_phase_margin_range_low, 40.0f);
                 e.set_real(PLL_EXTERNAL_REAL_phase_margin_range_high, 50.25f);
                 e.set_real(PLL_EXTERNAL_REAL_jitter_peak, 1.5f);
                 e.set_real(PLL_EXTERNAL_REAL_jitter_peak_range_low, 0.5f);
                 e.set_real(PLL_EXTERNAL_REAL_jitter_peak_range_high, 2.0f);
             }),
         text,
         "2.00 MHz (phase_margin: 45.50 degrees (40.00 deg to 50.25 deg)) (jitter_peak:  1.50 dB "
         "( 0.50 dB to  2.00 dB))"},
        {"a range flag without its value flag is not shown",
         hidden(
             [](CDB_ATOM_PLL_EXTERNAL_PARAMETERS &e)
             {
                 // Sets the range flag alone. The group must stay empty, because printing a range
                 // without the value it surrounds would have no place in the format.
                 e.set_flag(PLL_EXTERNAL_FLAG_jitter_peak_range_specified, true);
                 e.set_real(PLL_EXTERNAL_REAL_jitter_peak_range_low, 0.5f);
             }),
         text, "2.00 MHz (phase_margin: ) (jitter_peak: )"},
    });
}

// Uses one design for three calls on purpose. A formatter that kept the first answer of the switch
// in a static would pass the single-call cases but fail here, once when it is turned on and again
// when it is turned off.
TEST(PllSummaryCells, HiddenBandwidthSwitchIsReadOnEveryCall)
{
    PLL_DESIGN d;
    d.record().real_external.set_value(PLL_EXTERNAL_bandwidth, 500000);
    EXPECT_EQ(format_pll_bandwidth(d.pll(), KOLVAR), "2.00 MHz");
    d.design.cfg("pll_rpt_show_hidden_bandwidth_info", "on");
    EXPECT_EQ(format_pll_bandwidth(d.pll(), KOLVAR), "2.00 MHz (phase_margin: ) (jitter_peak: )");
    d.design.cfg("pll_rpt_show_hidden_bandwidth_info", "off");
    EXPECT_EQ(format_pll_bandwidth(d.pll(), KOLVAR), "2.00 MHz");
}

// The text is the reciprocal of the time constant in seconds, with three decimals and no further
// factor: 2.5e-7 gives 4 000 000 Hz, shown as 4.000 MHz. Zero is caught before the division. A
// huge constant such as 2e6 falls into the KHz branch and rounds to 0.000.
TEST(PllSummaryCells, TauZeroAndPole)
{
    const std::pair<float, const char *> cases[] = {
        {0.0f, "0 MHz"},         {1e-6f, "1.000 MHz"}, {2.5e-7f, "4.000 MHz"},
        {1e-9f, "1000.000 MHz"}, {2e6f, "0.000 KHz"},
    };
    for (const auto &c : cases)
    {
        PLL_DESIGN d;
        // Zero and pole get the same number here so that one table can serve both; the check after
        // the loop is what tells the two fields apart.
        d.record().real_external.set_real(PLL_EXTERNAL_REAL_tau_zero, c.first);
        d.record().real_external.set_real(PLL_EXTERNAL_REAL_tau_pole, c.first);
        EXPECT_EQ(format_pll_tau_zero(d.pll()), c.second) << c.first;
        EXPECT_EQ(format_pll_tau_pole(d.pll()), c.second) << c.first;
    }
    // Each reads its own value.
    PLL_DESIGN d;
    // Sets the pole and leaves the zero untouched, so a formatter that read the wrong field would
    // swap the two expected texts.
    d.record().real_external.set_real(PLL_EXTERNAL_REAL_tau_pole, 1e-6f);
    EXPECT_EQ(format_pll_tau_zero(d.pll()), "0 MHz");
    EXPECT_EQ(format_pll_tau_pole(d.pll()), "1.000 MHz");
}

// The same formatter has two outputs: with false it prints the physical value with its unit, with
// true it looks up the device setting for that value. A value without a setting gives "--", which
// differs from "setting 0", a setting that was found.
TEST(PllSummaryCells, ChargePumpAndLoopFilter)
{
    // Settings of the device for PLL type 2: the charge pump 20 and the loop
    // filter R 10000 have one; the setting table is part of the key.
    auto values = [](PLL_DESIGN &d)
    {
        d.type(2);
        d.record().internal.set_value(PLL_INTERNAL_charge_pump_current, 20);
        d.record().internal.set_value(PLL_INTERNAL_loop_filter_r, 10000);
        d.record().internal.set_value(PLL_INTERNAL_loop_filter_c, 20);
        // The arguments are the setting table, the PLL type, the value and the resulting setting.
        // The value 20 is registered in table 5 for the charge pump and is also the loop filter C
        // value, so a lookup that ignored the table would wrongly find setting 3 for the
        // capacitor.
        d.design.pll_loop_setting(5, 2, 20, 3).pll_loop_setting(6, 2, 10000, 0);
    };
    // Turns a two-argument formatter into the one-argument form a case holds. The function pointer
    // and the flag are copied into the closure, so it stays valid after this helper returns.
    auto with = [](std::string (*text)(const CDB_ATOM_NODE *, bool), bool flag)
    { return [=](const CDB_ATOM_NODE *pll) { return text(pll, flag); }; };
    run_cases({
        {"charge pump, value", values, with(&format_pll_charge_pump_current, false), "20 uA"},
        {"loop filter R, value", values, with(&format_pll_loop_filter_r, false), "10.000000 KOhm"},
        {"loop filter C, value", values, with(&format_pll_loop_filter_c, false), "20 pF"},
        {"charge pump, setting 3", values, with(&format_pll_charge_pump_current, true),
         "setting 3"},
        {"loop filter R, setting 0", values, with(&format_pll_loop_filter_r, true), "setting 0"},
        {"loop filter C, the same value has no setting in its table", values,
         with(&format_pll_loop_filter_c, true), "--"},
        {"settings are per PLL type",
         [&](PLL_DESIGN &d)
         {
             // Fills in the shared values first and changes the type afterwards; the other way
             // round, the shared setup would put type 2 back and the setting would be found.
             values(d);
             d.type(0);
         },
         with(&format_pll_charge_pump_current, true), "--"},
        {"loop filter R of 1234 ohm",
         [](PLL_DESIGN &d) { d.record().internal.set_value(PLL_INTERNAL_loop_filter_r, 1234); },
         with(&format_pll_loop_filter_r, false), "1.234000 KOhm"},
    });
}

// Formatting with printf or a stream in the usual way can follow the process locale, which would
// turn 1.000 into 1,000 on some systems. The test switches to a decimal comma, collects three
// texts with fractions and expects points in them.
TEST(PllSummaryCells, FractionsIgnoreTheProcessLocale)
{
    const char *comma_locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char *chosen = nullptr;
    // Copied into a string at once, because the pointer setlocale returns may point to storage
    // that a later setlocale call overwrites.
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const char *name : comma_locales)
        if (std::setlocale(LC_NUMERIC, name))
        {
            chosen = name;
            break;
        }
    // A failed setlocale changes nothing, so when no candidate was accepted the locale is still
    // the original one and the test can leave here without restoring it.
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma is installed";

    PLL_DESIGN d;
    d.record().internal.set_value(PLL_INTERNAL_loop_filter_r, 10000);
    d.record().real_external.set_real(PLL_EXTERNAL_REAL_tau_zero, 1e-6f);
    d.record().real_external.set_value(PLL_EXTERNAL_bandwidth, 500000);
    d.record().real_external.set_flag(PLL_EXTERNAL_FLAG_phase_margin_specified, true);
    d.record().real_external.set_real(PLL_EXTERNAL_REAL_phase_margin, 3.2f);
    d.design.cfg("pll_rpt_show_hidden_bandwidth_info", "on");
    // The texts are gathered before anything is checked, which keeps the time under the changed
    // locale short. The three calls cover six, three and two decimals.
    const std::string filter = format_pll_loop_filter_r(d.pll(), false);
    const std::string tau = format_pll_tau_zero(d.pll());
    const std::string bandwidth = format_pll_bandwidth(d.pll(), KOLVAR);
    // LC_NUMERIC applies to the whole process, so it is put back before the checks run and before
    // later tests format numbers.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(filter, "10.000000 KOhm");
    EXPECT_EQ(tau, "1.000 MHz");
    EXPECT_EQ(bandwidth, "2.00 MHz (phase_margin:  3.20 degrees) (jitter_peak: )");
}

// These cells differ in what counts as no value. The post-scale hides 1, the factors hide 0, and
// the DPA multiplier also hides -1. A factor of 1 is still printed, and so is a clock offset of 0,
// although a phase-shift step of 0 is not.
TEST(PllSummaryCells, CountsAndFactors)
{
    // Builds a setup that writes a single internal value, so the label, the value and the expected
    // text of a case can be read together.
    auto internal = [](CDB_PLL_INTERNAL_VALUE_ENUM which, int64_t value)
    { return [=](PLL_DESIGN &d) { d.record().internal.set_value(which, value); }; };
    // Does the same for the real external parameters. The user's external parameters are a
    // separate set and are not touched by it.
    auto external = [](CDB_PLL_EXTERNAL_VALUE_ENUM which, int64_t value)
    { return [=](PLL_DESIGN &d) { d.record().real_external.set_value(which, value); }; };
    run_cases({
        {"post-scale 1", internal(PLL_INTERNAL_vco_post_scale, 1), &format_pll_vco_post_scale,
         RDB_NONE},
        {"post-scale 2", internal(PLL_INTERNAL_vco_post_scale, 2), &format_pll_vco_post_scale, "2"},
        {"VCO multiply 0", external(PLL_EXTERNAL_vco_multiply_by, 0), &format_pll_vco_multiply,
         RDB_NONE},
        {"VCO multiply 1", external(PLL_EXTERNAL_vco_multiply_by, 1), &format_pll_vco_multiply,
         "1"},
        {"VCO divide 0", external(PLL_EXTERNAL_vco_divide_by, 0), &format_pll_vco_divide, RDB_NONE},
        {"VCO divide 4", external(PLL_EXTERNAL_vco_divide_by, 4), &format_pll_vco_divide, "4"},
        {"DPA multiply -1", external(PLL_EXTERNAL_dpa_multiply_by, -1), &format_pll_dpa_multiply,
         RDB_NONE},
        {"DPA multiply 8", external(PLL_EXTERNAL_dpa_multiply_by, 8), &format_pll_dpa_multiply,
         "8"},
        {"DPA divide 0", external(PLL_EXTERNAL_dpa_divide_by, 0), &format_pll_dpa_divide, RDB_NONE},
        {"DPA divide 2", external(PLL_EXTERNAL_dpa_divide_by, 2), &format_pll_dpa_divide, "2"},
        {"DPA divider counter 0", internal(PLL_INTERNAL_dpa_divider, 0),
         &format_pll_dpa_divider_counter, RDB_NONE},
        {"DPA divider counter 3", internal(PLL_INTERNAL_dpa_divider, 3),
         &format_pll_dpa_divider_counter, "3"},
        {"M initial", internal(PLL_INTERNAL_m_initial, 2), &format_pll_m_initial, "2"},
        {"M counter", internal(PLL_INTERNAL_m, 12), &format_pll_m_counter, "12"},
        {"N counter", internal(PLL_INTERNAL_n, 3), &format_pll_n_counter, "3"},
        {"M VCO tap is counter 20's tap",
         [](PLL_DESIGN &d)
         {
             // M and N get different taps, so the expected "5" can only come from the M entry;
             // with equal taps a lookup of the wrong counter would pass unseen.
             d.record().internal.set_counter_value(CDB_PLL_COUNTER_M, PLL_COUNTER_ph, 5);
             d.record().internal.set_counter_value(CDB_PLL_COUNTER_N, PLL_COUNTER_ph, 7);
         },
         &format_pll_m_vco_tap, "5"},
        {"VCO phase-shift step 0", nullptr, &format_pll_vco_phase_shift_step, RDB_NONE},
        {"VCO phase-shift step", external(PLL_EXTERNAL_vco_phase_shift_step, 125),
         &format_pll_vco_phase_shift_step, "125.00 ps"},
        {"clock offset 0 is shown", nullptr, &format_pll_clock_offset, "0.00 ps"},
        {"clock offset below 0", [](PLL_DESIGN &d) { d.number(CUT_PLL_NUMBER_clock_offset, -50); },
         &format_pll_clock_offset, "-50.00 ps"},
    });
}

// The delays are shown for the auto type alone. Fast and enhanced PLLs give RDB_NONE although the
// same delays of 150 and 75 are stored, which shows that the type decides and not a zero value.
TEST(PllSummaryCells, CounterDelays)
{
    auto delays = [](int pll_type)
    {
        return [=](PLL_DESIGN &d)
        {
            d.type(pll_type);
            d.record().internal.set_counter_value(CDB_PLL_COUNTER_M, PLL_COUNTER_time_delay, 150);
            d.record().internal.set_counter_value(CDB_PLL_COUNTER_N, PLL_COUNTER_time_delay, 75);
        };
    };
    run_cases({
        {"M delay of an auto PLL", delays(0), &format_pll_m_delay, "150.00 ps"},
        {"N delay of an auto PLL", delays(0), &format_pll_n_delay, "75.00 ps"},
        {"M delay of a fast PLL", delays(1), &format_pll_m_delay, RDB_NONE},
        {"N delay of an enhanced PLL", delays(2), &format_pll_n_delay, RDB_NONE},
    });
}

// Two conditions act separately once the type is 0. A nonzero spread counter opens the M2, N2, SS
// and down-spread cells, while the frequency depends on the spread period alone. The period
// converts to KHz as 1 000 000 000 / period, so 20000000 ps gives 50.00 KHz.
TEST(PllSummaryCells, SpreadSpectrum)
{
    // The counters get 7, 3 and mostly 5, so a formatter that read a neighbouring field would show
    // the wrong number. They are stored for fast PLLs as well, to prove that the type hides them.
    auto spread = [](int pll_type, int ss, int64_t period)
    {
        return [=](PLL_DESIGN &d)
        {
            d.type(pll_type);
            d.record().internal.set_value(PLL_INTERNAL_ss, ss);
            d.record().internal.set_value(PLL_INTERNAL_m2, 7);
            d.record().internal.set_value(PLL_INTERNAL_n2, 3);
            d.record().real_external.set_down_spread("0.500 %");
            d.record().real_external.set_value(PLL_EXTERNAL_spread_period, period);
        };
    };
    // One setup decides five cells, so this table lists them side by side instead of repeating the
    // setup in five entries for run_cases.
    struct SPREAD_CASE
    {
        const char *what;
        SETUP setup;
        const char *m2, *n2, *ss, *down, *frequency;
    };
    const SPREAD_CASE cases[] = {
        {"auto PLL, counter 5, period", spread(0, 5, 20000000), "7", "3", "5", "0.500 %",
         "50.00 KHz"},
        {"auto PLL, counter 0", spread(0, 0, 20000000), RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE,
         "50.00 KHz"},
        {"auto PLL, no spread period", spread(0, 5, 0), "7", "3", "5", "0.500 %", RDB_NONE},
        {"fast PLL", spread(1, 5, 20000000), RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE, RDB_NONE},
    };
    for (const SPREAD_CASE &c : cases)
    {
        PLL_DESIGN d;
        c.setup(d);
        EXPECT_EQ(format_pll_m2_counter(d.pll()), c.m2) << c.what;
        EXPECT_EQ(format_pll_n2_counter(d.pll()), c.n2) << c.what;
        EXPECT_EQ(format_pll_ss_counter(d.pll()), c.ss) << c.what;
        EXPECT_EQ(format_pll_down_spread(d.pll()), c.down) << c.what;
        EXPECT_EQ(format_pll_spread_frequency(d.pll()), c.frequency) << c.what;
    }
}

// The flag selects which clock count applies. A source equal to that count means no feedback clock
// and is tested before the range: 0 to 3 are legal for external clocks, 0 to 5 for clocks, and
// anything else gives "Illegal" with a debug message.
TEST(PllSummaryCells, FeedbackSource)
{
    // Both counts are set in each case, so that a comparison with the count that does not apply
    // can be caught.
    auto feedback = [](bool separate, int extclks, int clks, int source)
    {
        return [=](PLL_DESIGN &d)
        {
            d.flag(CUT_PLL_FLAG_separate_extclk_supported, separate);
            d.number(CUT_PLL_NUMBER_num_of_extclk, extclks);
            d.number(CUT_PLL_NUMBER_num_of_clk, clks);
            d.number(CUT_PLL_NUMBER_feedback_source, source);
        };
    };
    // The cell text "Illegal" does not say which PLL rule failed; the message does, and run_cases
    // requires it exactly once for each illegal source.
    const std::vector<std::string> unknown = {"Unknown feedback source for PLL"};
    // Two cases put the source equal to the wrong count. With the flag on, source 0 matches a
    // clock count of 0 and must still give RDB_PLL_EXTCLK0; with it off, source 2 matches the
    // external count of 2 and must still give RDB_PLL_CLK2.
    run_cases({
        {"equal to the external clocks", feedback(true, 2, 6, 2), &format_pll_feedback_source,
         RDB_NONE},
        {"equal to the clocks", feedback(false, 2, 6, 6), &format_pll_feedback_source, RDB_NONE},
        {"external clock 3", feedback(true, 5, 2, 3), &format_pll_feedback_source, RDB_PLL_EXTCLK3},
        {"external clock 0, the clock count aside", feedback(true, 4, 0, 0),
         &format_pll_feedback_source, RDB_PLL_EXTCLK0},
        {"clock 5", feedback(false, 0, 7, 5), &format_pll_feedback_source, RDB_PLL_CLK5},
        {"clock 2", feedback(false, 2, 6, 2), &format_pll_feedback_source, RDB_PLL_CLK2},
        {"external clock 4", feedback(true, 5, 6, 4), &format_pll_feedback_source, "Illegal",
         unknown},
        {"clock 6", feedback(false, 0, 8, 6), &format_pll_feedback_source, "Illegal", unknown},
        {"below 0", feedback(false, 0, 8, -1), &format_pll_feedback_source, "Illegal", unknown},
    });
}

// The chain number picks the wording and the scan clock decides whether the chain counts as used.
// With -1 the connection does not matter, so that case is given a driven scan clock.
TEST(PllSummaryCells, ScanChain)
{
    auto scan = [](int chain, bool connected)
    {
        // The unconnected branch still creates the input term, which is a different state from
        // having no term. Both must read as unused, and a separate case below leaves the term out.
        return [=](PLL_DESIGN &d)
        {
            d.number(CUT_PLL_NUMBER_scan_chain, chain);
            if (connected)
                d.drive(10, {}, PLAIN_OUT, "", PLL_ID, PLL_SCANCLK);
            else
                d.design.input(PLL_ID, PLL_SCANCLK, 0);
        };
    };
    // A value outside -1, 0 and 1 gives "Illegal" and one debug message. The test expects that
    // message text as it stands, although no family is passed to the formatter.
    run_cases({
        {"none", scan(-1, true), &format_pll_scan_chain, RDB_PLL_SCAN_NONE},
        {"short, scan clock connected", scan(0, true), &format_pll_scan_chain, RDB_PLL_SCAN_SHORT},
        {"short, scan clock unconnected", scan(0, false), &format_pll_scan_chain,
         RDB_PLL_SCAN_SHORT_UNUSED},
        {"short, no scan clock term", [](PLL_DESIGN &d) { d.number(CUT_PLL_NUMBER_scan_chain, 0); },
         &format_pll_scan_chain, RDB_PLL_SCAN_SHORT_UNUSED},
        {"long, scan clock connected", scan(1, true), &format_pll_scan_chain, RDB_PLL_SCAN_LONG},
        {"long, scan clock unconnected", scan(1, false), &format_pll_scan_chain,
         RDB_PLL_SCAN_LONG_UNUSED},
        {"another value",
         scan(2, true),
         &format_pll_scan_chain,
         "Illegal",
         {"Unsupported type for Maskel PLL"}},
    });
}

// The cell names the counter behind an enable output as "C" and its number. It needs a fast PLL
// and an output that really drives something; a term without fan-out and a missing term both give
// RDB_NONE.
TEST(PllSummaryCells, EnableCounters)
{
    // Counter 2 stands behind both enable outputs.
    auto enable = [](int pll_type, bool connect0, bool connect1)
    {
        return [=](PLL_DESIGN &d)
        {
            d.type(pll_type);
            // Enable 0 is mapped to counter 2 and enable 1 to counter 3, so the two expected
            // texts, "C2" and "C3", also prove that the port argument is used in the lookup.
            d.record().internal.set_clk_counter(ENABLE0, 0, 2);
            d.record().internal.set_clk_counter(ENABLE1, 0, 3);
            // One atom serves as the sink of both outputs, which is why the two connections below
            // use input index 0 and 1 of the same port.
            d.design.atom(20, PLAIN_ATOM_TYPE);
            if (connect0)
                d.design.connect(PLL_ID, ENABLE0, 0, 20, SINK_IN, 0);
            else
                d.design.output(PLL_ID, ENABLE0, 0);
            if (connect1)
                d.design.connect(PLL_ID, ENABLE1, 0, 20, SINK_IN, 1);
        };
    };
    auto counter = [](int port)
    { return [=](const CDB_ATOM_NODE *pll) { return format_pll_enable_counter(port, pll); }; };
    run_cases({
        {"fast PLL, enable 0 driving a sink", enable(1, true, false), counter(ENABLE0), "C2"},
        {"fast PLL, enable 1 driving a sink", enable(1, false, true), counter(ENABLE1), "C3"},
        {"fast PLL, enable 0 without fan-out", enable(1, false, true), counter(ENABLE0), RDB_NONE},
        {"fast PLL, no enable 1 term", enable(1, true, false), counter(ENABLE1), RDB_NONE},
        {"auto PLL", enable(0, true, true), counter(ENABLE0), RDB_NONE},
        {"enhanced PLL", enable(2, true, true), counter(ENABLE1), RDB_NONE},
    });
}

// The name shown is that of the signal a user would recognise, so the formatter walks upstream
// past pure clock buffers and router-created wires, and from an input buffer to its pad. A tie is
// reported instead of a name, and a logical tie wins even when a driver is connected.
TEST(PllSummaryCells, InputClockSource)
{
    auto source = [](int inclk)
    { return [=](const CDB_ATOM_NODE *pll) { return format_pll_inclk_source(pll, inclk); }; };
    // A clock buffer (pure unless told) on input 0, its own clock input driven
    // by "refclk".
    auto through_clkbuf = [](bool pure)
    {
        return [=](PLL_DESIGN &d)
        {
            d.drive(10, {"clkbuf"}, PLAIN_OUT, "clkbuf_out", PLL_ID, PLL_INCLK, 0);
            if (!pure)
                d.design.fact(10, CUT_FACT_CLKBUF_NOT_PURE, 1);
            // Atom 10 is the sink here, so the buffer must have been created by the call above
            // before its own clock can be connected.
            d.drive(11, {}, PLAIN_OUT, "refclk", 10, CLKBUF_INCLK, 0);
        };
    };
    // An input buffer used as port 114 on input 1; with a pad whose port-116
    // output is named "pad_in" when the pad is given.
    auto through_ibuf = [](bool with_pad, bool used_as_114)
    {
        return [=](PLL_DESIGN &d)
        {
            d.drive(10, {"io_ibuf"}, used_as_114 ? IBUF_OUT : PLAIN_OUT, "ibuf_out", PLL_ID,
                    PLL_INCLK, 1);
            if (with_pad)
            {
                d.design.atom(12, PLAIN_ATOM_TYPE, {"io_pad"});
                d.design.output(12, PAD_OUT, 0).set_instance_name(HDB_NAME_MGR::intern("pad_in"));
                // The pad is not connected by a net. The buffer finds it through a fact whose
                // value is the pad's atom id, so this number must match the atom created above.
                d.design.fact(10, CUT_IO_FACT_PAD, 12);
            }
        };
    };
    auto tied = [](CDB_ATOM_ITERM::TIE_ENUM tie)
    { return [=](PLL_DESIGN &d) { d.design.input(PLL_ID, PLL_INCLK, 0).set_tie(tie); }; };
    // Two results look alike but mean different things: RDB_NONE says that nothing feeds the
    // input, while an empty text says that a driver exists whose term has no name.
    run_cases({
        {"no input term", nullptr, source(0), RDB_NONE},
        {"unconnected input", [](PLL_DESIGN &d) { d.design.input(PLL_ID, PLL_INCLK, 0); },
         source(0), RDB_NONE},
        {"a plain driver", [](PLL_DESIGN &d) { d.drive_inclk(0, 10, "top|clk_a"); }, source(0),
         "top|clk_a"},
        {"input 1 is its own", [](PLL_DESIGN &d) { d.drive_inclk(0, 10, "clk_a"); }, source(1),
         RDB_NONE},
        {"a driver whose term has no name", [](PLL_DESIGN &d) { d.drive_inclk(0, 10, ""); },
         source(0), ""},
        {"through a pure clock buffer", through_clkbuf(true), source(0), "refclk"},
        {"a clock buffer that is not pure", through_clkbuf(false), source(0), "clkbuf_out"},
        {"past a router-created wire",
         [](PLL_DESIGN &d)
         {
             d.drive(10, {}, PLAIN_OUT, "wire_out", PLL_ID, PLL_INCLK, 0);
             d.design.fact(10, "router_created_wire", 1);
             d.drive(11, {}, PLAIN_OUT, "clk_b", 10, SINK_IN, 0);
         },
         source(0), "clk_b"},
        {"an input buffer names its pad's output", through_ibuf(true, true), source(1), "pad_in"},
        {"an input buffer's other output keeps its name", through_ibuf(true, false), source(1),
         "ibuf_out"},
        {"an input buffer without pad keeps its name", through_ibuf(false, true), source(1),
         "ibuf_out"},
        {"tied to ground", tied(CDB_ATOM_ITERM::TIE_GND), source(0), "GND"},
        {"tied to VCC", tied(CDB_ATOM_ITERM::TIE_VCC), source(0), "VCC"},
        {"driven, but logically ground",
         [](PLL_DESIGN &d)
         {
             d.drive_inclk(0, 10, "clk_a");
             d.design.input(PLL_ID, PLL_INCLK, 0).set_logical_tie(CDB_ATOM_ITERM::TIE_GND);
         },
         source(0), "GND"},
    });
}

// A clock buffer without a clock is treated as a broken netlist and raises an internal error, not
// a fallback to the buffer's own name.
TEST(PllSummaryCells, InputClockSourceThroughBrokenClockBuffer)
{
    PLL_DESIGN d;
    d.drive(10, {"clkbuf"}, PLAIN_OUT, "clkbuf_out", PLL_ID, PLL_INCLK, 0);
    EXPECT_EQ(internal_error_text([&] { format_pll_inclk_source(d.pll(), 0); }),
              "Found CLKBUF atom with disconnected inclk port");
    // Adds the missing input term but no driver to the same design, so the second call reaches the
    // other way of being disconnected. Both must give the same error text.
    d.design.input(10, CLKBUF_INCLK, 0);
    EXPECT_EQ(internal_error_text([&] { format_pll_inclk_source(d.pll(), 0); }),
              "Found CLKBUF atom with disconnected inclk port");
}

// A null atom is a caller's mistake and ends in an internal error, not in RDB_NONE. The texts are
// compared exactly, and the divider counter reports "atom != 0" where the input clock functions
// report "atom".
TEST(PllSummaryCells, InputClockOperationsNeedAnAtom)
{
    EXPECT_EQ(internal_error_text([] { format_pll_inclk_source(nullptr, 0); }), "atom");
    EXPECT_EQ(internal_error_text([] { format_pll_inclk_source_type(nullptr, 1); }), "atom");
    EXPECT_EQ(internal_error_text([] { format_pll_dpa_divider_counter(nullptr); }), "atom != 0");
}

// Two sources can supply the text: the global type stored on the input term, or the kind of the
// driver together with the port it uses. A dedicated pin or cascaded PLL is recognised only when
// kind and port both fit.
TEST(PllSummaryCells, InputClockSourceType)
{
    auto type = [](int inclk)
    { return [=](const CDB_ATOM_NODE *pll) { return format_pll_inclk_source_type(pll, inclk); }; };
    // The plain driver matches no dedicated rule, so the text in these cases can come from the
    // global type alone. Texts are registered for 3 and 6 but not for 8, which makes the mapping
    // of 8 to 6 visible.
    auto global = [](int global_type)
    {
        return [=](PLL_DESIGN &d)
        {
            d.drive_inclk(0, 10, "clk");
            d.design.input(PLL_ID, PLL_INCLK, 0).set_global(global_type);
            d.design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", 3, "Global clock");
            d.design.enum_text("CDB_ATOM_ITERM_GLOBAL_TYPE_ENUM", 6, "Regional clock");
        };
    };
    // Copying an initializer_list does not copy its elements. The kinds stay valid because
    // driven_by is called inside the argument of run_cases, whose temporaries live until that call
    // ends. Storing the returned setup in a variable and running it later would read a dead array;
    // a vector would be needed for that.
    auto driven_by = [](std::initializer_list<const char *> kinds, DB_OUTPUT_PORT_TYPE port)
    { return [=](PLL_DESIGN &d) { d.drive(10, kinds, port, "src", PLL_ID, PLL_INCLK, 1); }; };
    run_cases({
        {"no input term", nullptr, type(0), RDB_NONE},
        {"tied",
         [](PLL_DESIGN &d)
         { d.design.input(PLL_ID, PLL_INCLK, 0).set_tie(CDB_ATOM_ITERM::TIE_VCC); },
         type(0), RDB_NONE},
        {"global type 0", global(0), type(0), RDB_NONE},
        {"global type 2", global(2), type(0), RDB_NONE},
        {"global type 3", global(3), type(0), "Global clock"},
        {"global type 8 shows type 6", global(8), type(0), "Regional clock"},
        {"an input pin", driven_by({"pin", "input"}, PIN_COMBOUT), type(1), RDB_DEDICATED_PIN},
        {"a pin that is no input", driven_by({"pin"}, PIN_COMBOUT), type(1), RDB_NONE},
        {"an input pin's other port", driven_by({"pin", "input"}, PLAIN_OUT), type(1), RDB_NONE},
        {"an input buffer", driven_by({"io_ibuf"}, IBUF_OUT), type(1), RDB_DEDICATED_PIN},
        {"a cascaded PLL", driven_by({"pll"}, PLL_CASCADE_OUT), type(1),
         RDB_DEDICATED_CASCADED_PLL},
        {"a PLL's other port", driven_by({"pll"}, PLAIN_OUT), type(1), RDB_NONE},
        {"a plain atom", driven_by({}, PIN_COMBOUT), type(1), RDB_NONE},
        {"input 0 is its own", driven_by({"io_ibuf"}, IBUF_OUT), type(0), RDB_NONE},
    });
}

// The mode is chosen by the first set bit in the order 18, 20, 21, 45, with normal mode when none
// is set. The cases set several bits at once to fix this order: 21 and 45 together give
// RDB_NO_COMPENSATION.
TEST(PllSummaryCells, ModeAndCompensation)
{
    // The second list makes a bit known to the atom but leaves it clear, which differs from never
    // mentioning it. The vectors are copied into the returned closure, so it owns its bit numbers.
    auto bits = [](std::vector<int> set, std::vector<int> legal_only, int clock)
    {
        return [=](PLL_DESIGN &d)
        {
            for (int bit : set)
                d.design.bit(PLL_ID, bit, true);
            for (int bit : legal_only)
                d.design.bit(PLL_ID, bit, false);
            d.number(CUT_PLL_NUMBER_compensate_clock, clock);
            // Both possible text sources are filled in for each case, so that the compensated
            // clock number alone decides which one is read.
            d.design.element(299).set_string_data(2, "Global clock network");
            d.design.enum_text("CDB_PLL_CLOCK_TYPE_ENUM", 3, "Clock three");
        };
    };
    // For the compensated clock, bits 20 and 21 suppress the cell even with clock 13 stored, but
    // bit 18 does not. After that, 12 reads the device element, 13 to 16 map to external clocks 0
    // to 3, and another number such as 3 uses its enum text.
    run_cases({
        {"zero delay buffer first", bits({18, 20, 21}, {}, 0), &format_pll_mode,
         RDB_ZERO_DELAY_BUFFER_MODE},
        {"external feedback", bits({20, 21}, {}, 0), &format_pll_mode, RDB_EXTERNAL_FEEDBACK_MODE},
        {"no compensation", bits({21, 45}, {}, 0), &format_pll_mode, RDB_NO_COMPENSATION},
        {"source synchronous", bits({45}, {}, 0), &format_pll_mode, RDB_SOURCE_SYNCHRONOUS_MODE},
        {"bit 45 legal but clear", bits({}, {45}, 0), &format_pll_mode, RDB_NORMAL_MODE},
        {"normal", nullptr, &format_pll_mode, RDB_NORMAL_MODE},
        {"no compensation has no clock", bits({21}, {}, 13), &format_pll_compensated_clock,
         RDB_NONE},
        {"external feedback has no clock", bits({20}, {}, 13), &format_pll_compensated_clock,
         RDB_NONE},
        {"clock 12 is the device element", bits({}, {}, 12), &format_pll_compensated_clock,
         "Global clock network"},
        {"clock 13", bits({}, {}, 13), &format_pll_compensated_clock, RDB_PLL_EXTCLK0},
        {"clock 16", bits({}, {}, 16), &format_pll_compensated_clock, RDB_PLL_EXTCLK3},
        {"another clock by its text", bits({18}, {}, 3), &format_pll_compensated_clock,
         "Clock three"},
    });
}

// The switchover type needs just the switchover flag, so a fast PLL shows it too. The
// loss-of-clock and counter cells also require the auto type, and the counter needs one more
// reason to be in use.
TEST(PllSummaryCells, SwitchoverAndLocking)
{
    auto switchover = [](int pll_type, bool using_switchover, bool lossclk)
    {
        return [=](PLL_DESIGN &d)
        {
            d.type(pll_type);
            d.flag(CUT_PLL_FLAG_using_switch_over, using_switchover);
            d.flag(CUT_PLL_FLAG_switch_over_on_lossclk, lossclk);
            // The count is stored in each case, including those that expect RDB_NONE, so a hidden
            // cell is the work of the conditions and not of a missing number.
            d.number(CUT_PLL_NUMBER_switch_over_counter, 9);
            d.design.attribute(PLL_ID, HOST_ATTR_ENUM, 36, 1);
        };
    };
    // Starts from switchover on an auto PLL with loss of clock off, where the counter is hidden,
    // and then adds one trigger. Each trigger is thereby shown to be enough alone. The base has to
    // run first, since it writes the loss-of-clock flag and the type.
    auto counter_by = [&](std::function<void(PLL_DESIGN &)> extra)
    {
        return [=](PLL_DESIGN &d)
        {
            switchover(0, true, false)(d);
            extra(d);
        };
    };
    // The triggers are loss of clock, the enabled counter, gated lock and a driven clock switch
    // input. An input term without a driver is not a trigger. The gate lock counter follows a
    // simpler rule: its stored 7 is shown only with the gate lock signal flag.
    run_cases({
        {"type when switching over", switchover(1, true, false), &format_pll_switchover_type,
         "Manual"},
        {"type without switchover", switchover(0, false, false), &format_pll_switchover_type,
         RDB_NONE},
        {"on loss of clock", switchover(0, true, true), &format_pll_switchover_on_lossclk, "On"},
        {"not on loss of clock", switchover(0, true, false), &format_pll_switchover_on_lossclk,
         "Off"},
        {"loss of clock of a fast PLL", switchover(1, true, true),
         &format_pll_switchover_on_lossclk, RDB_NONE},
        {"loss of clock without switchover", switchover(0, false, true),
         &format_pll_switchover_on_lossclk, RDB_NONE},
        {"counter, on loss of clock", switchover(0, true, true), &format_pll_switchover_counter,
         "9"},
        {"counter enabled",
         counter_by([](PLL_DESIGN &d) { d.flag(CUT_PLL_FLAG_switch_over_counter_enabled); }),
         &format_pll_switchover_counter, "9"},
        {"counter, on gated lock",
         counter_by([](PLL_DESIGN &d) { d.flag(CUT_PLL_FLAG_switch_over_on_gated_lock); }),
         &format_pll_switchover_counter, "9"},
        {"counter, clock switch connected",
         counter_by([](PLL_DESIGN &d) { d.drive(10, {}, PLAIN_OUT, "", PLL_ID, PLL_CLKSWITCH); }),
         &format_pll_switchover_counter, "9"},
        {"counter, clock switch unconnected",
         counter_by([](PLL_DESIGN &d) { d.design.input(PLL_ID, PLL_CLKSWITCH, 0); }),
         &format_pll_switchover_counter, RDB_NONE},
        {"counter not in use", switchover(0, true, false), &format_pll_switchover_counter,
         RDB_NONE},
        {"counter of a fast PLL", switchover(1, true, true), &format_pll_switchover_counter,
         RDB_NONE},
        {"counter without switchover", switchover(0, false, true), &format_pll_switchover_counter,
         RDB_NONE},
        {"self reset on", [](PLL_DESIGN &d) { d.design.attribute(PLL_ID, HOST_ATTR_BOOL, 111, 1); },
         &format_pll_self_reset, "On"},
        {"self reset off", nullptr, &format_pll_self_reset, "Off"},
        {"gate lock counter",
         [](PLL_DESIGN &d)
         {
             d.flag(CUT_PLL_FLAG_gate_lock_signal);
             d.number(CUT_PLL_NUMBER_glocked_counter, 7);
         },
         &format_pll_gate_lock_counter, "7"},
        {"gate lock counter without the signal",
         [](PLL_DESIGN &d) { d.number(CUT_PLL_NUMBER_glocked_counter, 7); },
         &format_pll_gate_lock_counter, RDB_NONE},
    });
}

TEST(PllSummaryCells, TypesAndSettings)
{
    // Returns its argument unchanged. It gives an inline lambda the std::function type of a setup
    // and keeps the longer cases in the table readable.
    auto with = [](std::function<void(PLL_DESIGN &)> fill) { return fill; };
    auto reconfig = [](DEV_FAMILY_ENUM family) {
        return [=](const CDB_ATOM_NODE *pll) { return format_pll_real_time_reconfig(pll, family); };
    };
    // The clock number is stored for fast PLLs as well, so the RDB_NONE expected there comes from
    // the type, not from an unset number.
    auto primary = [](int pll_type, int clock)
    {
        return [=](PLL_DESIGN &d)
        {
            d.type(pll_type);
            d.number(CUT_PLL_NUMBER_primary_clock, clock);
        };
    };
    // The flag can be on for a fast PLL. Under the Maskel rule such a PLL gives RDB_NONE in spite
    // of it, while in the other family the flag alone decides between "On" and "Off".
    auto reconfigurable = [](int pll_type, bool on)
    {
        return [=](PLL_DESIGN &d)
        {
            d.type(pll_type);
            d.flag(CUT_PLL_FLAG_using_reconfig, on);
        };
    };
    // Primary clock 2 gives "Illegal" with no message listed, so this formatter must stay silent,
    // unlike the feedback source and the scan chain.
    run_cases({
        {"fractional type",
         with(
             [](PLL_DESIGN &d)
             {
                 // A user name is set along with type 7, so the expected "-" shows that the type
                 // is tested before the name is read.
                 d.type(7);
                 d.record().type_user_name = "Fractional PLL";
             }),
         &format_pll_type, "-"},
        {"other type by its user name",
         with(
             [](PLL_DESIGN &d)
             {
                 d.type(2);
                 d.record().type_user_name = "Enhanced PLL";
             }),
         &format_pll_type, "Enhanced PLL"},
        {"primary clock 0", primary(0, 0), &format_pll_prime_clock, RDB_PLL_INCLK0},
        {"primary clock 1", primary(0, 1), &format_pll_prime_clock, RDB_PLL_INCLK1},
        {"primary clock 2", primary(0, 2), &format_pll_prime_clock, "Illegal"},
        {"primary clock of a fast PLL", primary(1, 1), &format_pll_prime_clock, RDB_NONE},
        {"VCO frequency control is the user's",
         with(
             [](PLL_DESIGN &d)
             {
                 // The user and real parameters are given opposite values. "Manual" belongs to 1,
                 // so the cell must have read the user's setting and not the real one, which most
                 // other cells here use.
                 d.record().user_external.set_value(PLL_EXTERNAL_vco_frequency_control, 1);
                 d.record().real_external.set_value(PLL_EXTERNAL_vco_frequency_control, 0);
             }),
         &format_pll_vco_frequency_control, "Manual"},
        {"bandwidth type none", nullptr, &format_pll_bandwidth_type, RDB_NONE},
        {"bandwidth type 2",
         with([](PLL_DESIGN &d)
              { d.record().real_external.set_value(PLL_EXTERNAL_bandwidth_type, 2); }),
         &format_pll_bandwidth_type, "Medium"},
        {"MIF file none", nullptr, &format_pll_scan_chain_mif_file, RDB_NONE},
        {"MIF file", with([](PLL_DESIGN &d) { d.record().scan_chain_mif_file = "pll.mif"; }),
         &format_pll_scan_chain_mif_file, "pll.mif"},
        {"counter order kept",
         with([](PLL_DESIGN &d) { d.flag(CUT_PLL_FLAG_force_user_counter_order); }),
         &format_pll_preserve_counter_order, "On"},
        {"counter order free", nullptr, &format_pll_preserve_counter_order, "Off"},
        {"Maskel reconfiguration of a fast PLL", reconfigurable(1, true), reconfig(MASKEL),
         RDB_NONE},
        {"Maskel reconfiguration of an auto PLL", reconfigurable(0, true), reconfig(MASKEL), "On"},
        {"reconfiguration of a fast PLL elsewhere", reconfigurable(1, true), reconfig(KOLVAR),
         "On"},
        {"no reconfiguration", reconfigurable(0, false), reconfig(KOLVAR), "Off"},
    });
}
} // namespace
