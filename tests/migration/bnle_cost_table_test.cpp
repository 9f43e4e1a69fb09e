// The BNLE cost table and the pieces it stands on: LUT-mask operations, the
// small BDD package, the two counting rules, the memo and its canonical form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "host/bdd.h"
#include "host/cdb_lutmask.h"
#include "host/msg.h"
#include "migration/rpt_lutmask_bnle_cost_table.h"
#include "tests/support/internal_error.h"

// The six-input truth table of a function of the input bits of each row.
static uint64_t truth_table(const std::function<bool(uint32_t)> &function)
{
    uint64_t value = 0;
    for (uint32_t row = 0; row < 64; ++row)
        if (function(row))
            value |= 1ull << row;
    return value;
}

static bool input(uint32_t row, int k)
{
    return ((row >> k) & 1) != 0;
}

// Inputs 0 and 1 select one of inputs 2 to 5.
static uint64_t mux4_mask()
{
    return truth_table([](uint32_t row) { return input(row, 2 + static_cast<int>(row & 3)); });
}

// ---- LUT masks ---------------------------------------------------------------

TEST(CdbLutmask, WideningRepeatsTheTruthTable)
{
    CDB_LUTMASK mask(3, 0xE4);
    mask.set_num_inputs(6);
    EXPECT_EQ(mask.get_num_inputs(), 6u);
    EXPECT_EQ(mask.get_value(), 0xE4E4E4E4E4E4E4E4ull);
    for (uint32_t k = 3; k < 6; ++k)
        EXPECT_TRUE(mask.is_independent_of(k)) << k;
    for (uint32_t k = 0; k < 3; ++k)
        EXPECT_FALSE(mask.is_independent_of(k)) << k;
    // Bits above the table of a narrow mask are not part of it.
    EXPECT_EQ(CDB_LUTMASK(2, 0xFFF6).get_value(), 0x6ull);
}

TEST(CdbLutmask, SwitchAndDropInputs)
{
    // x0 & !x1 over two inputs becomes x1 & !x0 when they change places.
    CDB_LUTMASK mask(2, 0x2);
    mask.switch_inputs(0, 1);
    EXPECT_EQ(mask.get_value(), 0x4ull);
    mask.switch_inputs(1, 0);
    EXPECT_EQ(mask.get_value(), 0x2ull);
    mask.switch_inputs(1, 1);
    EXPECT_EQ(mask.get_value(), 0x2ull);

    // The 2:1 multiplexer widened to six inputs, with inputs 3 and 1 exchanged
    // and then input 1 (now unused) dropped: the multiplexer over x0, x3->x2, x2->x1.
    CDB_LUTMASK mux(6, 0xE4E4E4E4E4E4E4E4ull);
    mux.switch_inputs(1, 3);
    EXPECT_TRUE(mux.is_independent_of(1));
    mux.make_independent_of(1);
    EXPECT_EQ(mux.get_num_inputs(), 5u);
    const uint64_t expected =
        truth_table([](uint32_t row) { return input(row, 0) ? input(row, 1) : input(row, 2); });
    EXPECT_EQ(mux.get_value(), expected & 0xFFFFFFFFull);
}

TEST(CdbLutmask, SubMasksOfTheFourLuts)
{
    const uint64_t lut = 0x4444333322221111ull; // quarter k holds k+1 in each digit
    struct CASE
    {
        bool flags[4];
        uint64_t expected;
    };
    const CASE cases[] = {
        {{true, false, false, false}, 0x1111111111111111ull},
        {{false, false, true, false}, 0x3333333333333333ull},
        {{true, false, true, false}, 0x3333333311111111ull}, // input 4 at 0
        {{false, true, false, true}, 0x4444444422222222ull}, // input 4 at 1
        {{true, true, true, true}, lut},
        {{false, false, false, false}, 0},
    };
    for (const CASE &c : cases)
    {
        CDB_LUTMASK sub = CDB_LUTMASK(6, lut).get_sub_lutmask_from_4luts(c.flags[0], c.flags[1],
                                                                         c.flags[2], c.flags[3]);
        EXPECT_EQ(sub.get_num_inputs(), 6u);
        EXPECT_EQ(sub.get_value(), c.expected)
            << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3];
    }
}

// ---- BDD package -------------------------------------------------------------

TEST(BddQbdd, ComplementEdgesShareOneNode)
{
    BDD_QBDD_MGR mgr(3, 1000, 10000, true, false);
    {
        BDD_QBDD x = mgr.ithvar(1);
        BDD_QBDD not_x = !x;
        EXPECT_EQ(not_x.index(), -x.index());
        EXPECT_GE(x.index(), 2);
        EXPECT_EQ(x.size(), 1);
        EXPECT_TRUE(x.high_child().is_constant());
        EXPECT_EQ(x.high_child().get_truth_table(), 0xFFull);
        EXPECT_EQ(x.low_child().get_truth_table(), 0x0ull);
        // The complement's children are complemented too.
        EXPECT_EQ(not_x.high_child().get_truth_table(), 0x0ull);
        EXPECT_TRUE(mgr.false_bdd().is_constant());
        EXPECT_EQ(mgr.false_bdd().index(), -1);
        EXPECT_EQ(mgr.true_bdd().index(), 1);
    }
}

TEST(BddQbdd, FourToOneMultiplexerWithSelectsOnTop)
{
    BDD_QBDD_MGR mgr(6, 1000, 10000, true, false);
    {
        std::vector<BDD_QBDD> vars;
        for (int k = 0; k < 6; ++k)
            vars.push_back(mgr.ithvar(k));
        std::vector<BDD_QBDD *> list;
        for (BDD_QBDD &var : vars)
            list.push_back(&var);
        BDD_QBDD f = mgr.false_bdd();
        const uint64_t table = mux4_mask();
        for (uint64_t m = 0; m < 64; ++m)
            if ((table >> m) & 1)
                f |= mgr.build_cube(list, m, 6);
        EXPECT_EQ(f.get_truth_table(), table);
        // Order 0..5 puts the selects on top: 1 + 2 + 4 nodes.
        EXPECT_EQ(f.size(), 7);
        std::vector<BDD_QBDD> order;
        f.get_top_order(order, false);
        ASSERT_EQ(order.size(), 7u);
        EXPECT_EQ(order.back().index(), std::abs(f.index()));
        // Every node comes after the nodes below it.
        for (size_t p = 0; p < order.size(); ++p)
            for (const BDD_QBDD &child : {order[p].high_child(), order[p].low_child()})
            {
                if (child.is_constant())
                    continue;
                bool earlier = false;
                for (size_t q = 0; q < p; ++q)
                    earlier = earlier || order[q].index() == std::abs(child.index());
                EXPECT_TRUE(earlier) << p;
            }
        // A data input on top makes it larger; every order is tried back to the best.
        mgr.exhaustive_perm();
        EXPECT_EQ(f.size(), 7);
        EXPECT_EQ(f.get_truth_table(), table);
    }
}

// x1 ? x0 : x2, built in the manager's current order.
static BDD_QBDD x1_selects_x0_or_x2(BDD_QBDD_MGR &mgr)
{
    BDD_QBDD when_one = mgr.ithvar(1);
    when_one &= mgr.ithvar(0);
    BDD_QBDD when_zero = !mgr.ithvar(1);
    when_zero &= mgr.ithvar(2);
    BDD_QBDD f = when_one;
    f |= when_zero;
    return f;
}

TEST(BddQbdd, ExhaustiveOrderTiesKeepTheFirstOrder)
{
    BDD_QBDD_MGR mgr(3, 1000, 10000, true, false);
    {
        // x1 ? x0 : x2 is smallest with x1 on top; of (1, 0, 2) and (1, 2, 0)
        // the first is kept.
        BDD_QBDD f = x1_selects_x0_or_x2(mgr);
        mgr.exhaustive_perm();
        EXPECT_EQ(mgr.get_order(), (std::vector<int>{1, 0, 2}));
        EXPECT_EQ(f.get_variable(), 1);
        EXPECT_EQ(f.size(), 3);
        // x2 and x0 is as small under every order: the first order comes
        // back, whatever order the manager had.
        f = mgr.ithvar(2);
        f &= mgr.ithvar(0);
        mgr.exhaustive_perm();
        EXPECT_EQ(mgr.get_order(), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(f.get_variable(), 0);
    }
}

TEST(BddQbdd, SiftingMovesAVariableOnlyWhenSmaller)
{
    BDD_QBDD_MGR mgr(3, 1000, 10000, true, false);
    {
        BDD_QBDD f = x1_selects_x0_or_x2(mgr);
        EXPECT_EQ(f.size(), 4);
        mgr.sifting_reorder(0, 0, -1);
        EXPECT_EQ(mgr.get_order(), (std::vector<int>{1, 0, 2}));
        EXPECT_EQ(f.size(), 3);
        EXPECT_EQ(f.get_variable(), 1);
    }
}

TEST(BddQbdd, GarbageCollectionKeepsLiveNodeNumbers)
{
    BDD_QBDD_MGR mgr(4, 1000, 10000, true, false);
    {
        BDD_QBDD kept = mgr.ithvar(0);
        kept |= mgr.ithvar(1);
        const int index = kept.index();
        {
            BDD_QBDD dropped = mgr.ithvar(2);
            dropped &= mgr.ithvar(3);
            EXPECT_GE(dropped.index(), 2);
        }
        mgr.garbage_collect();
        EXPECT_EQ(kept.index(), index);
        EXPECT_EQ(mgr.get_live_node_count(), 2);
    }
}

// ---- cost table ---------------------------------------------------------------

TEST(BnleCostTable, ConstructionWritesTheTableSize)
{
    msg_clear_debug_records();
    RPT_LUTMASK_BNLE_COST_TABLE table;
    EXPECT_EQ(msg_get_debug_texts(), (std::vector<std::string>{"bnle cost table size was 0"}));
}

TEST(BnleCostTable, EdgeCasesUnderBothRules)
{
    struct CASE
    {
        const char *what;
        uint32_t inputs;
        uint64_t value;
        int one_mux;
        int two_mux;
    };
    const CASE cases[] = {
        {"constant 0", 6, 0, 0, 0},
        {"constant 1", 6, ~0ull, 0, 0},
        {"constant 1 of two inputs", 2, 0xF, 0, 0},
        {"constant 0 of no input", 0, 0, 0, 0},
        {"buffer", 1, 0x2, 0, 0},
        {"inverter", 4, 0x00FF, 0, 0},
        {"2:1 multiplexer", 6, 0xE4E4E4E4E4E4E4E4ull, 1, 1},
        {"4:1 multiplexer", 6, mux4_mask(), 3, 2},
        {"and of two", 2, 0x8, 1, 1},
        {"parity of three", 3, 0x96, 2, 2},
    };
    for (const CASE &c : cases)
    {
        RPT_LUTMASK_BNLE_COST_TABLE one;
        RPT_LUTMASK_BNLE_COST_TABLE two;
        EXPECT_EQ(one.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(c.inputs, c.value), 1),
                  c.one_mux)
            << c.what;
        EXPECT_EQ(two.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(c.inputs, c.value), 2),
                  c.two_mux)
            << c.what;
    }
}

TEST(BnleCostTable, CachedEstimatorMasksArePinned)
{
    // The masks the per-atom estimates cache; their counts depend on the
    // order the BDD package keeps among equally small ones.
    struct CASE
    {
        const char *what;
        uint64_t value;
        int mux_per_bnle;
        int expected;
    };
    const CASE cases[] = {
        {"multiplexer, two per BNLE", 0xE4E4E4E4E4E4E4E4ull, 2, 1},
        {"multiplexer", 0xE4E4E4E4E4E4E4E4ull, 1, 1},
        {"x1 == x2", 0xC3C3C3C3C3C3C3C3ull, 1, 1},
        {"x1 and not x2", 0x0C0C0C0C0C0C0C0Cull, 1, 1},
        {"even parity of three", 0x6969696969696969ull, 1, 2},
        {"majority of x0, x1, not x2", 0x8E8E8E8E8E8E8E8Eull, 1, 3},
    };
    RPT_LUTMASK_BNLE_COST_TABLE table;
    for (const CASE &c : cases)
        EXPECT_EQ(
            table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, c.value), c.mux_per_bnle),
            c.expected)
            << c.what;
}

TEST(BnleCostTable, OrderOfTheChosenBddDecidesTheTwoMuxCount)
{
    // Not x4 and a 2:1 multiplexer: with x4 on top the multiplexer joins the
    // root's BNLE (1); the first order of fewest nodes puts x4 on top.
    const uint64_t value =
        truth_table([](uint32_t row)
                    { return !input(row, 4) && (input(row, 0) ? input(row, 2) : input(row, 1)); });
    RPT_LUTMASK_BNLE_COST_TABLE table;
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, value), 2), 1);
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, value), 1), 2);
}

TEST(BnleCostTable, NarrowAndWidenedMaskShareTheirEntry)
{
    RPT_LUTMASK_BNLE_COST_TABLE table;
    EXPECT_EQ(table.get_entry_count(), 0u);
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(3, 0xE4), 1), 1);
    const size_t entries = table.get_entry_count();
    EXPECT_GE(entries, 1u);
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, 0xE4E4E4E4E4E4E4E4ull), 1),
              1);
    EXPECT_EQ(table.get_entry_count(), entries);
}

TEST(BnleCostTable, ExchangedInputsFindTheCanonicalEntry)
{
    RPT_LUTMASK_BNLE_COST_TABLE table;
    // x0 and not x1; its canonical value is itself.
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(2, 0x2), 1), 1);
    EXPECT_EQ(table.get_entry_count(), 1u);
    // x1 and not x0 reaches that value: one more entry, its own packed value.
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(2, 0x4), 1), 1);
    EXPECT_EQ(table.get_entry_count(), 2u);
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(2, 0x4), 1), 1);
    EXPECT_EQ(table.get_entry_count(), 2u);
}

TEST(BnleCostTable, EachCountingRuleKeepsItsOwnCount)
{
    // The memo is kept per rule: asking rule 1 after rule 2 gives rule 1's count.
    RPT_LUTMASK_BNLE_COST_TABLE table;
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, mux4_mask()), 2), 2);
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, mux4_mask()), 1), 3);
    EXPECT_EQ(table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, mux4_mask()), 2), 2);
}

TEST(BnleCostTable, RefusedArguments)
{
    RPT_LUTMASK_BNLE_COST_TABLE table;
    for (int rule : {0, 3})
        EXPECT_EQ(internal_error_text(
                      [&]
                      { table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, 0x8), rule); }),
                  "mux_per_bnle == 1 || mux_per_bnle == 2")
            << rule;
    // A stored mask does not make another rule acceptable.
    table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, 0x8), 1);
    EXPECT_EQ(internal_error_text(
                  [&] { table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, 0x8), 3); }),
              "mux_per_bnle == 1 || mux_per_bnle == 2");
    // More inputs than a truth table holds: refused before any input is read.
    for (uint32_t inputs : {7u, 64u, 1000u})
        EXPECT_EQ(
            internal_error_text(
                [&] { table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(inputs, ~0ull), 1); }),
            "num_inputs <= 6")
            << inputs;
}
