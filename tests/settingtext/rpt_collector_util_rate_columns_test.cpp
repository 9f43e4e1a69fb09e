// The data-rate, core clock, CRU clock and reference-clock-divider columns,
// run the way the Tavrel and the KGX transceiver tables run them: one header
// list for the table, one row per reported atom.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/settingtext/settingtext_fixture.h"

#include "collector/rpt_device_info.h"
#include "host/big_time.h"
#include "host/cga.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/rdb_text.h"
#include "settingtext/rpt_collector_util.h"

using namespace settingtext_test;

namespace
{
// Atom ids of the design.
constexpr uint32_t RX_PMA = 10;
constexpr uint32_t RX_PCS = 12;
constexpr uint32_t TX_PCS = 20;
constexpr uint32_t TX_PMA = 21;
constexpr uint32_t CMU_PLL = 30;      // transceiver PLL of type 3
constexpr uint32_t TX_DIVIDER = 31;   // clock divider of the transmitter and of CMU_PLL
constexpr uint32_t TYPE_9_PLL = 32;   // takes its rate from TX_DIVIDER
constexpr uint32_t TYPE_12_PLL = 33;  // has no clock divider
constexpr uint32_t RX_PLL = 40;
constexpr uint32_t REFCLK_DIVIDER = 41;
constexpr uint32_t CORE_CLKBUF = 50;
constexpr uint32_t CORE_CLOCK = 51;
constexpr uint32_t TX_CORE_CLOCK = 52;
// No atom of the design has this id. The cases labelled "null atom" use it, and the columns then
// append neither a cell nor a header.
constexpr uint32_t NO_ATOM = 0;

BIG_TIME mbps(int64_t number) { return BIG_TIME(number, BIG_TIME::TU_MBPS); }

// A receiver channel (PMA, RX PCS behind output port 22, RX PLL) and a
// transmitter channel (PMA driven by its TX PCS, CMU PLL, clock divider).
// Each PMA names its PCS for the platform (fact "hssi_pcs") as well. The
// receiver PCS takes its core clock through a clock buffer, the transmitter
// PCS straight from an atom; the RX PLL takes its reference through a
// reference clock divider that is in use.
class RATE_DESIGN : public SKIP_DESIGN
{
public:
    // The skip names one attribute of one atom to leave out. For that, attributes go through the
    // base class's time and set, while atoms, names, facts and connections are made on m_design
    // directly and do not depend on the skip.
    explicit RATE_DESIGN(SKIP skip = SKIP()) : SKIP_DESIGN(skip)
    {
        add_rx_channel(m_design, RX_PMA, RX_PCS);
        add_tx_channel(m_design, TX_PCS, TX_PMA);
        m_design.atom(CMU_PLL, 0, {"hssi_pll"});
        m_design.atom(TX_DIVIDER, 0, {"hssi_clock_divider"});
        m_design.atom(TYPE_9_PLL, 0, {"hssi_pll"});
        m_design.atom(TYPE_12_PLL, 0, {"hssi_pll"});
        m_design.atom(RX_PLL, 0, {"hssi_pll"});
        m_design.atom(REFCLK_DIVIDER, 0, {"hssi_refclk_divider"});
        m_design.atom(CORE_CLKBUF, 0, {"clkbuf"});
        m_design.atom(CORE_CLOCK, 0, {"pll"});
        m_design.atom(TX_CORE_CLOCK, 0, {"lcell"});
        // The core clock source column prints atom names. The buffer has a name of its own, so a
        // walk that stopped there would show top|core_clkbuf in place of top|core_pll.
        m_design.name(CORE_CLKBUF, "top|core_clkbuf");
        m_design.name(CORE_CLOCK, "top|core_pll");
        m_design.name(TX_CORE_CLOCK, "top|tx_core_clock");

        m_design.fact(RX_PMA, CUT_FACT_RX_PLL, RX_PLL);
        // The PCS is reached in two ways: the core clock frequency goes through this fact, the
        // core clock source through the PMA's connection. Both are needed for a full row; the
        // worked examples below get by with the fact, add_receiver_channel with the connection.
        m_design.fact(RX_PMA, CUT_FACT_PCS, RX_PCS);
        m_design.fact(TX_PMA, CUT_FACT_CMU_PLL, CMU_PLL);
        m_design.fact(TX_PMA, CUT_FACT_CLOCK_DIVIDER, TX_DIVIDER);
        m_design.fact(TX_PMA, CUT_FACT_PCS, TX_PCS);
        // CMU_PLL has a clock divider at 4000 Mbps but is of type 3, so its KGX row must still
        // show its own 5000 Mbps.
        m_design.fact(CMU_PLL, CUT_FACT_CLOCK_DIVIDER, TX_DIVIDER);
        // This PLL gets no effective rate of its own below; its 4000.00 Mbps cell can come only
        // through this fact.
        m_design.fact(TYPE_9_PLL, CUT_FACT_CLOCK_DIVIDER, TX_DIVIDER);
        // The arguments run from the driving atom and its output port to the driven atom and its
        // input port. Input 69 is where the walk enters a clock buffer, input 201 where it enters
        // a PCS.
        m_design.connect(CORE_CLOCK, 1, 0, CORE_CLKBUF, 69, 0);
        m_design.connect(CORE_CLKBUF, 1, 0, RX_PCS, 201, 0);
        m_design.connect(TX_CORE_CLOCK, 1, 0, TX_PCS, 201, 0);
        // The divider counts as used only through its output 384 into the PLL's input 7; a case
        // below uses output 385 and gets the disabled text.
        m_design.connect(REFCLK_DIVIDER, 384, 0, RX_PLL, 7, 0);

        // Tavrel paths: the channel's own rates.
        time(RX_PMA, CGA_TIME_EFFECTIVE_DATA_RATE, mbps(5000));
        set(RX_PMA, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, 1);
        // Differs from the 4000 Mbps of TX_DIVIDER, so the transmitter's cell tells whether its
        // own rate (Tavrel) or the divider's (KGX) was read.
        time(TX_PMA, CGA_TIME_EFFECTIVE_DATA_RATE, mbps(3125));
        // A transmitter's local divider is never read.
        set(TX_PMA, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, 1);
        // KGX paths: the PLLs and the clock divider.
        time(RX_PLL, CGA_TIME_EFFECTIVE_DATA_RATE, mbps(2500));
        // The effective cell of RX_PMA reads 2500.00 Mbps on both families, on Tavrel as 5000 / 2.
        // The base rate (5000 or 1250) and the core clock (200 or 100 MHz) are what tell the two
        // paths apart.
        time(RX_PLL, CGA_TIME_BASE_DATA_RATE, mbps(1250));
        time(RX_PLL, CGA_TIME_INPUT_CLOCK_FREQUENCY, BIG_TIME(125, BIG_TIME::TU_MHZ));
        set(CMU_PLL, HOST_ATTR_ENUM, CGA_ENUM_PLL_TYPE, 3);
        time(CMU_PLL, CGA_TIME_EFFECTIVE_DATA_RATE, mbps(5000));
        time(CMU_PLL, CGA_TIME_BASE_DATA_RATE, mbps(6250));
        // Read along three paths: as the divider's own rate on Tavrel, and on KGX for TX_PMA and
        // for TYPE_9_PLL. Changing it moves the expected cells of all three.
        time(TX_DIVIDER, CGA_TIME_EFFECTIVE_DATA_RATE, mbps(4000));
        set(TYPE_9_PLL, HOST_ATTR_ENUM, CGA_ENUM_PLL_TYPE, 9);
        time(TYPE_9_PLL, CGA_TIME_BASE_DATA_RATE, mbps(2000));
        set(TYPE_12_PLL, HOST_ATTR_ENUM, CGA_ENUM_PLL_TYPE, 12);
        time(TYPE_12_PLL, CGA_TIME_BASE_DATA_RATE, mbps(1000));
        // The PCS widths and codings.
        set(RX_PCS, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 20);
        set(RX_PCS, HOST_ATTR_ENUM, CGA_ENUM_DEC_8B10B_MODE, 1);
        set(TX_PCS, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, 16);
        set(TX_PCS, HOST_ATTR_ENUM, CGA_ENUM_8B10B_MODE, 0);
        set(REFCLK_DIVIDER, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, 1);
    }

    // One row per atom, every column in the order a transceiver table calls
    // them, one header list for all rows.
    TABLE run_table(int family, std::initializer_list<uint32_t> ids) const
    {
        // The first three columns take the device as a fourth argument. with_info binds it, so
        // that they can stand in one list with the three columns that do not take it.
        const RPT_DEVICE_INFO *info = device_info(family);
        // The qualification is needed: inside the class the name run_table finds this member first
        // and hides the fixture's function of the same name.
        return settingtext_test::run_table(
            atoms(ids), {
                            with_info(RPT_COLLECTOR_UTIL::add_effective_data_rate_column, info),
                            with_info(RPT_COLLECTOR_UTIL::add_base_data_rate_column, info),
                            with_info(RPT_COLLECTOR_UTIL::add_core_clock_frequency_column, info),
                            RPT_COLLECTOR_UTIL::add_core_clock_source_column,
                            RPT_COLLECTOR_UTIL::add_cru_clock_frequency_column,
                            RPT_COLLECTOR_UTIL::add_refclk_divider_used_column,
                        });
    }
};

// Each header stands once, however many rows the table has. The last two come from receivers
// alone, since a transmitter adds nothing in those columns; a table without a receiver PMA would
// have fewer headers.
const TEXTS ALL_HEADERS = {"Effective Data Rate", "Base Data Rate",      "Core Clock Frequency",
                           "Core Clock Source",   "CRU Clock Frequency", "Reference Clock Divider Used"};

// A further receiver channel: PMA 61 with its RX PCS 62.
void add_receiver_channel(DESIGN_BUILDER &d)
{
    // These ids are free in RATE_DESIGN. The channel has no facts, so the core clock source must
    // find the PCS through output port 22. The caller still has to drive input 201 of the PCS.
    d.atom(61, 0, {"hssi_rx_pma"});
    d.atom(62, 173, {"hssi_rx_pcs"});
    d.connect(61, 22, 0, 62, 27, 0);
}

} // namespace

TEST(RateColumns, TavrelTableReadsTheChannelsOwnRates)
{
    RATE_DESIGN design;
    // TX_DIVIDER is neither a receiver nor a transmitter PMA: it gets the two rate cells and
    // nothing from the other four columns, so its row is shorter.
    const TABLE table = design.run_table(TAVREL, {RX_PMA, TX_PMA, TX_DIVIDER});
    const std::vector<TEXTS> &rows = table.rows;
    const TEXTS &headers = table.headers;
    const std::vector<TEXTS> expected_rows = {
        // The receiver's local divider halves the effective rate only; the
        // core clock is 5000 Mbps x 8/10 over 20 bits.
        {"2500.00 Mbps", "5000.00 Mbps", "200.00 MHz", "top|core_pll", "125.00 MHz", RDB_ENABLED},
        // 3125 Mbps over 16 bits without coding; the local divider of a
        // transmitter does not count.
        {"3125.00 Mbps", "3125.00 Mbps", "195.31 MHz", "top|tx_core_clock"},
        // Any atom has its own rate on Tavrel devices.
        {"4000.00 Mbps", "4000.00 Mbps"},
    };
    EXPECT_EQ(rows, expected_rows);
    EXPECT_EQ(headers, ALL_HEADERS);
    EXPECT_EQ(headers[2], RDB_TBLE_HDR_CORE_CLOCK_FREQ);
    // Ties the literal texts above to the formatting of BIG_TIME: two decimals and the unit.
    EXPECT_EQ(rows[0][0], mbps(2500).to_string(BIG_TIME::TU_MBPS, 2, true));
}

TEST(RateColumns, KgxTableReadsThePllsAndClockDividers)
{
    RATE_DESIGN design;
    // Rows differ in length by what serves the atom. A PLL gets two rate cells and no core clock
    // cells. For TYPE_12_PLL the effective cell is empty but present, which keeps its base rate in
    // the second column.
    const TABLE table =
        design.run_table(KGX, {RX_PMA, TX_PMA, CMU_PLL, TYPE_9_PLL, TYPE_12_PLL, TX_DIVIDER});
    const std::vector<TEXTS> &rows = table.rows;
    const TEXTS &headers = table.headers;
    const std::vector<TEXTS> expected_rows = {
        // RX PLL rates; 2500 Mbps x 8/10 over 20 bits.
        {"2500.00 Mbps", "1250.00 Mbps", "100.00 MHz", "top|core_pll", "125.00 MHz", RDB_ENABLED},
        // The clock divider's effective rate, the CMU PLL's base rate; 4000
        // Mbps over 16 bits.
        {"4000.00 Mbps", "6250.00 Mbps", "250.00 MHz", "top|tx_core_clock"},
        {"5000.00 Mbps", "6250.00 Mbps"},
        // Type 9 takes its effective rate from its clock divider; type 12
        // without a clock divider has none to show.
        {"4000.00 Mbps", "2000.00 Mbps"},
        {"", "1000.00 Mbps"},
        // A clock divider is no atom of these columns off Tavrel: empty cells.
        {"", ""},
    };
    EXPECT_EQ(rows, expected_rows);
    EXPECT_EQ(headers, ALL_HEADERS);
}

TEST(RateColumns, CoreClockFrequencyWorkedExamples)
{
    // (rate storage number, width, 8B/10B mode) -> the quotient in hertz,
    // printed in MHz with two decimals; -1: the cell stays empty.
    struct CASE
    {
        int64_t rate;
        int width;
        int mode;
        int64_t hertz;
    };
    // The steps are integer steps: the rate, times 8 / 10 when the mode is not 0, then divided by
    // the width. 2500000000 x 8 = 20000000000 does not fit in 32 bits, so those rows need 64-bit
    // arithmetic to reach 100000000.
    const CASE cases[] = {
        {2500, 20, 1, 100},            // 2500 x 8 / 10 = 2000, / 20
        {2500, 20, 0, 125},
        {1001, 16, 1, 50},             // 800 (truncated) / 16
        {1001, 16, 0, 62},             // truncated
        {2500000000, 20, 1, 100000000},
        {2500000000, 20, 2, 100000000}, // any mode but 0 is 8B/10B coding
        {0, 20, 1, -1},                 // no rate
        {-5, 20, 1, -1},
        {2500000000, 0, 1, -1},         // no width: no frequency
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rate) + " / " + std::to_string(c.width) + " mode " +
                     std::to_string(c.mode));
        DESIGN_BUILDER design;
        design.atom(1, 0, {"hssi_rx_pma"});
        design.atom(2, 0, {"hssi_rx_pcs"});
        // The fact alone links PMA and PCS; this column needs no connection between them, and no
        // RX PLL on Tavrel.
        design.fact(1, CUT_FACT_PCS, 2);
        design.time_attribute(1, CGA_TIME_EFFECTIVE_DATA_RATE,
                              BIG_TIME(c.rate, BIG_TIME::TU_BPS));
        design.attribute(2, HOST_ATTR_UINT, CGA_UINT_DATA_WIDTH, c.width);
        design.attribute(2, HOST_ATTR_ENUM, CGA_ENUM_DEC_8B10B_MODE, c.mode);
        const RPT_DEVICE_INFO tavrel = device_info_of(TAVREL);
        TEXTS row, headers;
        // Called directly on empty lists, so the checks below see exactly what one call appends:
        // one cell and one header, also when the cell is empty.
        RPT_COLLECTOR_UTIL::add_core_clock_frequency_column(&design.find_atom(1), row, headers,
                                                            &tavrel);
        const std::string expected =
            c.hertz < 0 ? ""
                        : BIG_TIME(c.hertz, BIG_TIME::TU_HZ).to_string(BIG_TIME::TU_MHZ, 2, true);
        EXPECT_EQ(row, TEXTS{expected});
        EXPECT_EQ(headers, TEXTS{RDB_TBLE_HDR_CORE_CLOCK_FREQ});
    }
}

TEST(RateColumns, MissingCompanionsAndBrokenClockPaths)
{
    // Each case changes the design, then asks one column for one atom.
    struct CASE
    {
        const char *what;
        // Runs on the finished design, so it can override what the constructor set or add atoms
        // beside it.
        std::function<void(DESIGN_BUILDER &)> change;
        int family;
        std::function<void(const CDB_ATOM_NODE *, TEXTS &, TEXTS &, const RPT_DEVICE_INFO *)>
            column;
        uint32_t atom;
        std::string cell; // "<none>": nothing appended
    };
    auto effective = RPT_COLLECTOR_UTIL::add_effective_data_rate_column;
    auto base = RPT_COLLECTOR_UTIL::add_base_data_rate_column;
    auto core_frequency = RPT_COLLECTOR_UTIL::add_core_clock_frequency_column;
    // Wraps a three-argument column so that it fits the column field of CASE; the device is
    // dropped. The function pointer is captured by value because the wrapper outlives this call.
    auto without_info = [](void (*column)(const CDB_ATOM_NODE *, TEXTS &, TEXTS &)) {
        return [column](const CDB_ATOM_NODE *atom, TEXTS &row, TEXTS &headers,
                        const RPT_DEVICE_INFO *) { column(atom, row, headers); };
    };
    auto core_source = without_info(RPT_COLLECTOR_UTIL::add_core_clock_source_column);
    auto cru = without_info(RPT_COLLECTOR_UTIL::add_cru_clock_frequency_column);
    auto refclk = without_info(RPT_COLLECTOR_UTIL::add_refclk_divider_used_column);
    auto no_change = [](DESIGN_BUILDER &) {};
    // Points the fact at id 999, which no atom has, so the companion cannot be found. The atom
    // that was named before stays in the design.
    auto drop_fact = [](uint32_t id, const char *fact) {
        return [id, fact](DESIGN_BUILDER &d) { d.fact(id, fact, 999); };
    };
    const CASE cases[] = {
        {"tavrel local divider off", [](DESIGN_BUILDER &d) {
             // With the switch off the rate is shown unhalved: 5000 in place of 2500.
             d.attribute(RX_PMA, HOST_ATTR_BOOL, CGA_BOOL_ENABLE_LOCAL_DIVIDER, 0); },
         TAVREL, effective, RX_PMA, "5000.00 Mbps"},
        {"no RX PLL", drop_fact(RX_PMA, CUT_FACT_RX_PLL), KGX, effective, RX_PMA, ""},
        {"no RX PLL", drop_fact(RX_PMA, CUT_FACT_RX_PLL), KGX, base, RX_PMA, ""},
        {"no RX PLL", drop_fact(RX_PMA, CUT_FACT_RX_PLL), KGX, core_frequency, RX_PMA, ""},
        {"no RX PLL", drop_fact(RX_PMA, CUT_FACT_RX_PLL), KGX, cru, RX_PMA, ""},
        {"no RX PLL", drop_fact(RX_PMA, CUT_FACT_RX_PLL), KGX, refclk, RX_PMA, ""},
        {"no TX clock divider", drop_fact(TX_PMA, CUT_FACT_CLOCK_DIVIDER), KGX, effective,
         TX_PMA, ""},
        {"no TX clock divider", drop_fact(TX_PMA, CUT_FACT_CLOCK_DIVIDER), KGX, core_frequency,
         TX_PMA, ""},
        {"no CMU PLL", drop_fact(TX_PMA, CUT_FACT_CMU_PLL), KGX, base, TX_PMA, ""},
        {"no platform RX PCS", drop_fact(RX_PMA, CUT_FACT_PCS), TAVREL, core_frequency, RX_PMA,
         ""},
        {"no platform TX PCS", drop_fact(TX_PMA, CUT_FACT_PCS), KGX, core_frequency, TX_PMA, ""},
        // The Tavrel core clock needs no PLL or divider.
        {"tavrel without RX PLL", drop_fact(RX_PMA, CUT_FACT_RX_PLL), TAVREL, core_frequency,
         RX_PMA, "200.00 MHz"},
        {"PLL atom", no_change, KGX, core_frequency, CMU_PLL, "<none>"},
        {"PLL atom", no_change, KGX, core_source, CMU_PLL, "<none>"},
        {"transmitter", no_change, KGX, cru, TX_PMA, "<none>"},
        {"transmitter", no_change, KGX, refclk, TX_PMA, "<none>"},
        {"null atom", no_change, KGX, effective, NO_ATOM, "<none>"},
        {"null atom", no_change, TAVREL, base, NO_ATOM, "<none>"},
        {"null atom", no_change, TAVREL, core_frequency, NO_ATOM, "<none>"},
        // Core clock source: the buffer names itself when nothing drives it;
        // the chain breaks without a driving atom of the PCS clock.
        {"clock buffer input unconnected", [](DESIGN_BUILDER &d) {
             // The walk goes from PMA 61 to PCS 62, through input 201 to buffer 60, and on through
             // input 69. Buffer 60 has no such input, so the walk ends there and shows the
             // buffer's own name.
             add_receiver_channel(d);
             d.atom(60, 0, {"clkbuf"});
             d.name(60, "top|lonely_clkbuf");
             d.connect(60, 1, 0, 62, 201, 0); },
         KGX, core_source, 61, "top|lonely_clkbuf"},
        {"clock buffer input tied", [](DESIGN_BUILDER &d) {
             add_receiver_channel(d);
             d.atom(60, 0, {"clkbuf"});
             d.name(60, "top|tied_clkbuf");
             // Here the input exists but is tied to a constant. No atom drives it, so the result
             // is the same as for an unconnected one.
             d.input(60, 69).set_tie(CDB_ATOM_ITERM::TIE_VCC);
             d.connect(60, 1, 0, 62, 201, 0); },
         KGX, core_source, 61, "top|tied_clkbuf"},
        {"clock straight from a PLL", [](DESIGN_BUILDER &d) {
             add_receiver_channel(d);
             // Without a buffer in between, the atom that drives the PCS clock is itself the
             // source.
             d.connect(CORE_CLOCK, 1, 0, 62, 201, 0); },
         KGX, core_source, 61, "top|core_pll"},
        {"PCS clock tied", [](DESIGN_BUILDER &d) {
             // A transmitter's PCS drives the PMA, so it is found backwards from input 19. Its
             // clock input is tied and there is no atom to name, not even a buffer: the cell is
             // empty.
             d.atom(60, 0, {"hssi_tx_pcs"});
             d.input(60, 201).set_tie(CDB_ATOM_ITERM::TIE_GND);
             d.atom(61, 0, {"hssi_tx_pma"});
             d.connect(60, 1, 0, 61, 19, 0); },
         KGX, core_source, 61, ""},
        {"PCS clock missing", [](DESIGN_BUILDER &d) {
             d.atom(60, 0, {"hssi_tx_pcs"});
             d.atom(61, 0, {"hssi_tx_pma"});
             d.connect(60, 1, 0, 61, 19, 0); },
         KGX, core_source, 61, ""},
        {"no RX PCS", [](DESIGN_BUILDER &d) { d.atom(61, 0, {"hssi_rx_pma"}); }, KGX,
         core_source, 61, ""},
        // Reference clock divider used: every link of the chain counts.
        {"reference input tied to GND", [](DESIGN_BUILDER &d) {
             // Moves the RX PLL fact to a new PLL; the constructor's RX_PLL keeps its divider but
             // is no longer reached from RX_PMA.
             d.atom(60, 0, {"hssi_pll"});
             d.input(60, 7).set_tie(CDB_ATOM_ITERM::TIE_GND);
             d.fact(RX_PMA, CUT_FACT_RX_PLL, 60); },
         KGX, refclk, RX_PMA, RDB_DISABLED},
        {"no reference input", [](DESIGN_BUILDER &d) {
             // The PLL is found but has no input 7, and that reads as disabled. An empty cell is
             // kept for a receiver whose RX PLL itself is not found.
             d.atom(60, 0, {"hssi_pll"});
             d.fact(RX_PMA, CUT_FACT_RX_PLL, 60); },
         KGX, refclk, RX_PMA, RDB_DISABLED},
        {"divider not in use", [](DESIGN_BUILDER &d) {
             d.attribute(REFCLK_DIVIDER, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, 0); },
         KGX, refclk, RX_PMA, RDB_DISABLED},
        {"divider without the attribute", [](DESIGN_BUILDER &d) {
             // The switch is not set on this divider. That counts as not in use, unlike the rate
             // queries, where an unset attribute is an internal error.
             d.atom(60, 0, {"hssi_refclk_divider"});
             d.atom(61, 0, {"hssi_pll"});
             d.connect(60, 384, 0, 61, 7, 0);
             d.fact(RX_PMA, CUT_FACT_RX_PLL, 61); },
         KGX, refclk, RX_PMA, RDB_DISABLED},
        {"divider output of another use", [](DESIGN_BUILDER &d) {
             d.atom(60, 0, {"hssi_refclk_divider"});
             // The switch is on, so the output port, 385 in place of 384, is the one thing that
             // makes the difference.
             d.attribute(60, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, 1);
             d.atom(61, 0, {"hssi_pll"});
             d.connect(60, 385, 0, 61, 7, 0);
             d.fact(RX_PMA, CUT_FACT_RX_PLL, 61); },
         KGX, refclk, RX_PMA, RDB_DISABLED},
        {"reference from no divider", [](DESIGN_BUILDER &d) {
             d.atom(60, 0, {"lcell"});
             // The switch is set on a logic cell and the ports match, so the result depends on the
             // kind of the driving atom.
             d.attribute(60, HOST_ATTR_BOOL, CGA_BOOL_USE_REFCLK_DIVIDER, 1);
             d.atom(61, 0, {"hssi_pll"});
             d.connect(60, 384, 0, 61, 7, 0);
             d.fact(RX_PMA, CUT_FACT_RX_PLL, 61); },
         KGX, refclk, RX_PMA, RDB_DISABLED},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(std::string(c.what) + ", atom " + std::to_string(c.atom));
        RATE_DESIGN design;
        c.change(design.builder());
        const RPT_DEVICE_INFO *info = design.device_info(c.family);
        EXPECT_EQ(cell_of(with_info(c.column, info), design.atom(c.atom)), c.cell);
    }
}

// The expected texts are the query expressions as the columns spell them, local variable names
// included. Renaming such a variable in a column changes its error text, and the matching string
// here must follow.
TEST(RateColumns, FailedQueriesAreInternalErrorsWithTheQueryText)
{
    struct CASE
    {
        // Names the atom that is queried, which is often not the one the column is called with:
        // leaving out the rate of TX_DIVIDER makes the KGX call for TX_PMA fail.
        SKIP skip;
        int family;
        void (*column)(const CDB_ATOM_NODE *, TEXTS &, TEXTS &, const RPT_DEVICE_INFO *);
        uint32_t atom;
        const char *condition;
    };
    auto effective = RPT_COLLECTOR_UTIL::add_effective_data_rate_column;
    auto base = RPT_COLLECTOR_UTIL::add_base_data_rate_column;
    auto core = RPT_COLLECTOR_UTIL::add_core_clock_frequency_column;
    const CASE cases[] = {
        {{RX_PMA, CGA_TIME_EFFECTIVE_DATA_RATE}, TAVREL, effective, RX_PMA,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{RX_PMA, CGA_BOOL_ENABLE_LOCAL_DIVIDER}, TAVREL, effective, RX_PMA,
         "cga_current_interface()->get_bool_data(atom, CGA_BOOL_ENABLE_LOCAL_DIVIDER, "
         "&is_tavrel_local_divider_enabled)"},
        {{TX_DIVIDER, CGA_TIME_EFFECTIVE_DATA_RATE}, TAVREL, effective, TX_DIVIDER,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{RX_PLL, CGA_TIME_EFFECTIVE_DATA_RATE}, KGX, effective, RX_PMA,
         "cga_current_interface()->get_time_data(rx_pll_atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{TX_DIVIDER, CGA_TIME_EFFECTIVE_DATA_RATE}, KGX, effective, TX_PMA,
         "cga_current_interface()->get_time_data(tx_clock_divider, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{CMU_PLL, CGA_ENUM_PLL_TYPE}, KGX, effective, CMU_PLL,
         "cga_current_interface()->get_enum_data(atom, CGA_ENUM_PLL_TYPE, &pll_type_enum)"},
        {{CMU_PLL, CGA_TIME_EFFECTIVE_DATA_RATE}, KGX, effective, CMU_PLL,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{TX_DIVIDER, CGA_TIME_EFFECTIVE_DATA_RATE}, KGX, effective, TYPE_9_PLL,
         "cga_current_interface()->get_time_data(tx_clock_divider, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{RX_PMA, CGA_TIME_EFFECTIVE_DATA_RATE}, TAVREL, base, RX_PMA,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&base_data_rate)"},
        {{RX_PLL, CGA_TIME_BASE_DATA_RATE}, KGX, base, RX_PMA,
         "cga_current_interface()->get_time_data(rx_pll_atom, CGA_TIME_BASE_DATA_RATE, "
         "&base_data_rate)"},
        {{CMU_PLL, CGA_TIME_BASE_DATA_RATE}, KGX, base, TX_PMA,
         "cga_current_interface()->get_time_data(cmu_pll_atom, CGA_TIME_BASE_DATA_RATE, "
         "&base_data_rate)"},
        {{TYPE_9_PLL, CGA_TIME_BASE_DATA_RATE}, KGX, base, TYPE_9_PLL,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_BASE_DATA_RATE, "
         "&base_data_rate)"},
        {{RX_PMA, CGA_TIME_EFFECTIVE_DATA_RATE}, TAVREL, core, RX_PMA,
         "cga_current_interface()->get_time_data(atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{RX_PLL, CGA_TIME_EFFECTIVE_DATA_RATE}, KGX, core, RX_PMA,
         "cga_current_interface()->get_time_data(rx_pll_atom, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{TX_DIVIDER, CGA_TIME_EFFECTIVE_DATA_RATE}, KGX, core, TX_PMA,
         "cga_current_interface()->get_time_data(tx_clock_divider, CGA_TIME_EFFECTIVE_DATA_RATE, "
         "&effective_data_rate)"},
        {{RX_PCS, CGA_UINT_DATA_WIDTH}, KGX, core, RX_PMA,
         "cga_current_interface()->get_uint_data(rx_pcs_atom, CGA_UINT_DATA_WIDTH, &data_width)"},
        {{TX_PCS, CGA_UINT_DATA_WIDTH}, TAVREL, core, TX_PMA,
         "cga_current_interface()->get_uint_data(tx_pcs_atom, CGA_UINT_DATA_WIDTH, &data_width)"},
        {{RX_PCS, CGA_ENUM_DEC_8B10B_MODE}, TAVREL, core, RX_PMA,
         "cga_current_interface()->get_enum_data(rx_pcs_atom, CGA_ENUM_DEC_8B10B_MODE, "
         "&enum_8b10b_mode)"},
        {{TX_PCS, CGA_ENUM_8B10B_MODE}, KGX, core, TX_PMA,
         "cga_current_interface()->get_enum_data(tx_pcs_atom, CGA_ENUM_8B10B_MODE, "
         "&enum_8b10b_mode)"},
    };
    for (const CASE &c : cases)
    {
        SCOPED_TRACE(c.condition);
        RATE_DESIGN design(c.skip);
        EXPECT_EQ(column_error(with_info(c.column, design.device_info(c.family)),
                               design.atom(c.atom)),
                  c.condition);
    }

    // The CRU clock frequency has one query.
    RATE_DESIGN design(SKIP{RX_PLL, CGA_TIME_INPUT_CLOCK_FREQUENCY});
    // Stands outside the list because this column takes no device and does not fit the CASE
    // signature.
    EXPECT_EQ(column_error(RPT_COLLECTOR_UTIL::add_cru_clock_frequency_column, design.atom(RX_PMA)),
              "cga_current_interface()->get_time_data(rx_pll_atom, CGA_TIME_INPUT_CLOCK_FREQUENCY, "
              "&cru_input_clock_frequency)");
}

TEST(RateColumns, TheDeviceIsCheckedBeforeTheAtom)
{
    // These are the three columns that take a device; the others have no device to check.
    for (auto column : {RPT_COLLECTOR_UTIL::add_effective_data_rate_column,
                        RPT_COLLECTOR_UTIL::add_base_data_rate_column,
                        RPT_COLLECTOR_UTIL::add_core_clock_frequency_column})
    {
        // Even an atom the column does not serve, or none at all.
        RATE_DESIGN design;
        // The list mixes a receiver PMA that the columns serve, a PLL that the core clock column
        // skips, and no atom at all. The device check must come first for each of them.
        expect_device_checked_before_atom(column, design.builder(),
                                          design.atoms({RX_PMA, CMU_PLL, NO_ATOM}));
    }
}
