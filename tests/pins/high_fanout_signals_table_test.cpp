// The non-global high fan-out signals table: what counts as fan-out, which
// signals are left out, the order of the rows, the two row limits and the
// walk through router-created wires, loops included.
#include "pins/high_fanout_signals_table.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "collector/rpt_collector.h"
#include "collector/rpt_device_info.h"
#include "host/cut.h"
#include "host/design_builder.h"
#include "host/hdb.h"
#include "host/rdb_text.h"
#include "tests/support/internal_error.h"
#include "tests/support/table_text.h"

namespace
{
constexpr DB_OUTPUT_PORT_TYPE DATA_OUT = 1;
constexpr DB_INPUT_PORT_TYPE DATA_IN = 2;
constexpr DB_INPUT_PORT_TYPE INCLK = 69;
constexpr DB_INPUT_PORT_TYPE IBUF_PORT_A = 10;
constexpr DB_INPUT_PORT_TYPE IBUF_PORT_B = 11;
constexpr DB_INPUT_PORT_TYPE PAD_PORT = 24;
constexpr int GLOBAL_CLOCK_TYPE = 4;
constexpr DEV_FAMILY_ENUM FAMILY = 8;

const char *const MAX_ROWS = "rpt_non_global_high_fanout_signals_max_rows";
const char *const MIN_FANOUTS = "rpt_non_global_high_fanout_signals_min_fanouts";

class HighFanoutSignalsTest : public ::testing::Test
{
protected:
    void SetUp() override { fresh_design(); }
    void TearDown() override { rpt_reset_high_fanout_signal_limits(); }

    // A new design and the limits read anew.
    void fresh_design()
    {
        m_design = DESIGN_BUILDER();
        m_design.family(FAMILY, "Family", true);
        m_design.base_family(FAMILY);
        rpt_reset_high_fanout_signal_limits();
    }

    // A logic cell whose named data output drives `fanout` data inputs of a
    // sink of its own.
    void signal(uint32_t id, const std::string &name, int fanout)
    {
        source(id, name);
        const uint32_t sink = next_sink();
        m_design.atom(sink, 0, {"lcell"});
        for (int i = 0; i < fanout; ++i)
            m_design.connect(id, DATA_OUT, 0, sink, DATA_IN, i);
    }

    void source(uint32_t id, const std::string &name)
    {
        m_design.atom(id, 0, {"lcell"});
        m_design.output(id, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern(name));
    }

    void wire(uint32_t id)
    {
        m_design.atom(id, 0, {"lcell"});
        m_design.fact(id, CUT_FACT_ROUTER_CREATED_WIRE, 1);
    }

    uint32_t next_sink() { return m_next_sink++; }

    std::unique_ptr<RDB_TABLE_OBJECT> collect()
    {
        RPT_COLLECTOR collector(&m_design.facade(), &m_device_info);
        return std::unique_ptr<RDB_TABLE_OBJECT>(
            collector.collect_non_global_high_fanout_signals_table());
    }

    std::string collect_text() { return table_text(*collect()); }

    static std::string header() { return std::string(RDB_FANOUT_TABLE_NAME) + "\n" +
                                         RDB_NAME + " | " + RDB_FANOUT + "\n"; }

    // "name | count" lines of `count` signals named prefix<number>, numbers
    // from `last` down to `first`.
    static std::string rows(const std::string &prefix, int last, int first, int fanout)
    {
        std::string text;
        for (int number = last; number >= first; --number)
            text += prefix + std::to_string(number) + " | " + std::to_string(fanout) + "\n";
        return text;
    }

    DESIGN_BUILDER m_design;
    RPT_DEVICE_INFO m_device_info;
    uint32_t m_next_sink = 1000000;
};
} // namespace

TEST_F(HighFanoutSignalsTest, ADesignWithoutSignalsHasOnlyTheHeader)
{
    EXPECT_EQ(collect_text(), header());
}

TEST_F(HighFanoutSignalsTest, RowsFallByFanOutAndEqualCountsComeLastMetFirst)
{
    signal(1, "low", 2);
    signal(2, "tie_first", 5);
    signal(3, "high", 9);
    signal(4, "tie_second", 5);
    signal(5, "single", 1);
    EXPECT_EQ(collect_text(), header() +
                                  "high | 9\n"
                                  "tie_second | 5\n"
                                  "tie_first | 5\n"
                                  "low | 2\n"
                                  "single | 1\n");
}

TEST_F(HighFanoutSignalsTest, ClockBufferAndPinPortsAreNoFanOut)
{
    // Each destination kind once beside two counted data inputs; the signal
    // that reaches only such destinations is not listed.
    source(1, "mixed");
    m_design.atom(10, 0, {"clkbuf"});
    m_design.connect(1, DATA_OUT, 0, 10, INCLK, 0);
    m_design.atom(11, 0, {"clkbuf"});
    m_design.fact(11, CUT_FACT_CLKBUF_USES_CLKSELECT, 1);
    m_design.connect(1, DATA_OUT, 0, 11, INCLK, 0);
    m_design.atom(12, 0, {"io_ibuf"});
    m_design.connect(1, DATA_OUT, 0, 12, IBUF_PORT_A, 0);
    m_design.connect(1, DATA_OUT, 0, 12, IBUF_PORT_B, 0);
    m_design.connect(1, DATA_OUT, 0, 12, DATA_IN, 0);
    m_design.atom(13, 0, {"io_pad"});
    m_design.connect(1, DATA_OUT, 0, 13, PAD_PORT, 0);
    m_design.connect(1, DATA_OUT, 0, 13, DATA_IN, 0);

    source(2, "pin_only");
    m_design.atom(20, 0, {"clkbuf"});
    m_design.connect(2, DATA_OUT, 0, 20, INCLK, 0);
    m_design.atom(21, 0, {"io_pad"});
    m_design.connect(2, DATA_OUT, 0, 21, PAD_PORT, 0);

    // The clock buffer with a clock select, the input buffer's data input
    // and the pad's data input count.
    EXPECT_EQ(collect_text(), header() + "mixed | 3\n");
}

TEST_F(HighFanoutSignalsTest, FanOutBehindRouterCreatedWiresCounts)
{
    // 1 -> wire 10 -> (wire 11 -> two inputs of 12, one input of 13), and
    // one direct input of 13.
    source(1, "through_wires");
    wire(10);
    wire(11);
    m_design.atom(12, 0, {"lcell"});
    m_design.atom(13, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 10, DATA_IN, 0);
    m_design.connect(10, DATA_OUT, 0, 11, DATA_IN, 0);
    m_design.connect(11, DATA_OUT, 0, 12, DATA_IN, 0);
    m_design.connect(11, DATA_OUT, 0, 12, DATA_IN, 1);
    m_design.connect(10, DATA_OUT, 0, 13, DATA_IN, 0);
    m_design.connect(1, DATA_OUT, 0, 13, DATA_IN, 1);
    // The wires themselves are never listed, even with a name.
    m_design.output(10, DATA_OUT).set_instance_name(HDB_NAME_MGR::intern("wire"));
    EXPECT_EQ(collect_text(), header() + "through_wires | 4\n");
}

TEST_F(HighFanoutSignalsTest, ASignalThatReachesAGlobalInputIsLeftOut)
{
    struct CASE
    {
        const char *where;
        int depth; // wires between the signal and the global input
        bool global_into_wire;
    };
    const CASE cases[] = {
        {"directly", 0, false},
        {"into a wire", 1, true},
        {"behind one wire", 1, false},
        {"behind two wires", 2, false},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.where);
        fresh_design();
        signal(1, "plain", 3);
        source(2, "global");
        uint32_t from = 2;
        for (int level = 0; level < test.depth; ++level)
        {
            const uint32_t id = 10 + static_cast<uint32_t>(level);
            wire(id);
            m_design.connect(from, DATA_OUT, 0, id, DATA_IN, 0);
            if (test.global_into_wire && level == 0)
                m_design.input(id, DATA_IN).set_global(GLOBAL_CLOCK_TYPE);
            from = id;
        }
        m_design.atom(20, 0, {"lcell"});
        for (int i = 0; i < 5; ++i)
            m_design.connect(from, DATA_OUT, 0, 20, DATA_IN, i);
        if (!test.global_into_wire)
            m_design.input(20, DATA_IN, 2).set_global(GLOBAL_CLOCK_TYPE);
        m_design.connect(2, DATA_OUT, 0, 20, DATA_IN, 9);
        EXPECT_EQ(collect_text(), header() + "plain | 3\n");
    }
}

TEST_F(HighFanoutSignalsTest, ALoopOfWiresIsWalkedOnceAndEnds)
{
    // 1 -> wire 10 -> wire 11 -> wire 10 (a loop), each wire also drives
    // one input of 12.
    source(1, "looped");
    wire(10);
    wire(11);
    m_design.atom(12, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 10, DATA_IN, 0);
    m_design.connect(10, DATA_OUT, 0, 11, DATA_IN, 0);
    m_design.connect(11, DATA_OUT, 0, 10, DATA_IN, 1);
    m_design.connect(10, DATA_OUT, 0, 12, DATA_IN, 0);
    m_design.connect(11, DATA_OUT, 0, 12, DATA_IN, 1);
    EXPECT_EQ(collect_text(), header() + "looped | 2\n");

    bool global_seen = false;
    EXPECT_EQ(count_nonglobal_signal_fanout(&m_design.output(1, DATA_OUT), global_seen), 2);
    EXPECT_FALSE(global_seen);
}

TEST_F(HighFanoutSignalsTest, CountNonglobalSignalFanoutSetsTheFlagOnAGlobalInput)
{
    source(1, "signal");
    wire(10);
    m_design.atom(12, 0, {"lcell"});
    m_design.connect(1, DATA_OUT, 0, 10, DATA_IN, 0);
    m_design.connect(10, DATA_OUT, 0, 12, DATA_IN, 0);
    m_design.connect(1, DATA_OUT, 0, 12, DATA_IN, 1);
    // Unlike the table, this count keeps the pin ports and leaves out only
    // clock buffers without a clock select.
    m_design.atom(13, 0, {"io_pad"});
    m_design.connect(1, DATA_OUT, 0, 13, PAD_PORT, 0);
    m_design.atom(14, 0, {"clkbuf"});
    m_design.connect(1, DATA_OUT, 0, 14, INCLK, 0);

    bool global_seen = false;
    EXPECT_EQ(count_nonglobal_signal_fanout(&m_design.output(1, DATA_OUT), global_seen), 3);
    EXPECT_FALSE(global_seen);

    m_design.input(12, DATA_IN, 0).set_global(GLOBAL_CLOCK_TYPE);
    EXPECT_EQ(count_nonglobal_signal_fanout(&m_design.output(1, DATA_OUT), global_seen), 0);
    EXPECT_TRUE(global_seen);
}

TEST_F(HighFanoutSignalsTest, ANamelessSignalIsNotListed)
{
    signal(1, "named", 2);
    m_design.atom(2, 0, {"lcell"});
    m_design.atom(3, 0, {"lcell"});
    m_design.connect(2, DATA_OUT, 0, 3, DATA_IN, 0);
    EXPECT_EQ(collect_text(), header() + "named | 2\n");
}

TEST_F(HighFanoutSignalsTest, TheDefaultLimitsShowAThousandRowsThenFanOutsOfFiveHundred)
{
    struct CASE
    {
        const char *what;
        const char *max_rows; // null: the default
        int small_signals;
        std::string expected_rows;
    };
    const CASE cases[] = {
        {"1001 small signals", nullptr, 1001, rows("s", 1001, 2, 1)},
        // With no rows always shown, only the default fan-out of 500 counts.
        {"no rows always shown", "0", 2, rows("big", 1, 1, 500)},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.what);
        fresh_design();
        if (test.max_rows)
            m_design.cfg(MAX_ROWS, test.max_rows);
        for (int i = 1; i <= test.small_signals; ++i)
            signal(static_cast<uint32_t>(i), "s" + std::to_string(i), 1);
        if (test.max_rows)
        {
            signal(5001, "big1", 500);
            signal(5002, "under", 499);
        }
        EXPECT_EQ(collect_text(), header() + test.expected_rows);
    }
}

TEST_F(HighFanoutSignalsTest, RowsBeyondTheLimitNeedTheMinimumFanOut)
{
    struct CASE
    {
        const char *what;
        int big;   // signals of fan-out 6
        int small; // signals of fan-out 1
        std::string expected_rows;
    };
    // Limits 10 rows, fan-out 6: the edge cases of the default limits, scaled down.
    const CASE cases[] = {
        {"twelve small", 0, 12, rows("s", 12, 3, 1)},
        {"three big and nine small", 3, 9, rows("b", 3, 1, 6) + rows("s", 9, 3, 1)},
        {"eleven big", 11, 0, rows("b", 11, 1, 6)},
        {"nine big and two small", 9, 2, rows("b", 9, 1, 6) + rows("s", 2, 2, 1)},
    };
    for (const CASE &test : cases)
    {
        SCOPED_TRACE(test.what);
        fresh_design();
        m_design.cfg(MAX_ROWS, "10").cfg(MIN_FANOUTS, "6");
        for (int i = 1; i <= test.big; ++i)
            signal(static_cast<uint32_t>(i), "b" + std::to_string(i), 6);
        for (int i = 1; i <= test.small; ++i)
            signal(static_cast<uint32_t>(100 + i), "s" + std::to_string(i), 1);
        EXPECT_EQ(collect_text(), header() + test.expected_rows);
    }
}

TEST_F(HighFanoutSignalsTest, TheLimitsAreReadOnceUntilReset)
{
    m_design.cfg(MAX_ROWS, "1").cfg(MIN_FANOUTS, "100");
    signal(1, "a", 3);
    signal(2, "b", 2);
    EXPECT_EQ(collect_text(), header() + "a | 3\n");

    m_design.cfg(MAX_ROWS, "5");
    EXPECT_EQ(collect_text(), header() + "a | 3\n");

    rpt_reset_high_fanout_signal_limits();
    EXPECT_EQ(collect_text(), header() + "a | 3\nb | 2\n");
}

TEST_F(HighFanoutSignalsTest, AFanOutTermWithoutItsAtomIsAnInternalError)
{
    // The model gives every term its atom, so the check is reached with a
    // term made apart from any atom.
    source(1, "signal");
    CDB_ATOM_ITERM orphan(nullptr, DATA_IN, 0);
    m_design.output(1, DATA_OUT).connect(&orphan);
    EXPECT_EQ(internal_error_text([&] { collect(); }), "dst_node!=0");
    bool global_seen = false;
    EXPECT_EQ(internal_error_text([&] {
                  count_nonglobal_signal_fanout(&m_design.output(1, DATA_OUT), global_seen);
              }),
              "dst_node != 0");
}
