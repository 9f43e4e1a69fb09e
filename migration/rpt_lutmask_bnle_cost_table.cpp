// The BNLE cost table: memo, canonical form and the two BNLE counting rules
// over the nodes of a LUT function's BDD.
#include "migration/rpt_lutmask_bnle_cost_table.h"

#include <cstdlib>
#include <unordered_map>

#include "collector/rpt_assert.h"
#include "collector/rpt_debug.h"
#include "host/bdd.h"

RPT_LUTMASK_BNLE_COST_TABLE::RPT_LUTMASK_BNLE_COST_TABLE()
{
    rpt_debug_message("bnle cost table size was %d", static_cast<int>(m_cost_map.size()));
}

RPT_LUTMASK_BNLE_COST_TABLE::~RPT_LUTMASK_BNLE_COST_TABLE() = default;

int RPT_LUTMASK_BNLE_COST_TABLE::get_bnle_count_estimate_from_lutmask(CDB_LUTMASK lutmask,
                                                                      int mux_per_bnle)
{
    // A wider mask cannot be held in the truth table; refuse it before any
    // input position is used.
    const uint32_t num_inputs = lutmask.get_num_inputs();
    RPT_ASSERT(num_inputs <= 6);
    if (num_inputs < 6)
        lutmask.set_num_inputs(6);

    // Move the inputs the function depends on to the lowest positions.
    int low = 0;
    int high = 5;
    while (low <= high)
    {
        if (lutmask.is_independent_of(low))
        {
            while (high > low)
            {
                if (!lutmask.is_independent_of(high))
                {
                    lutmask.switch_inputs(low, high);
                    break;
                }
                --high;
            }
        }
        ++low;
    }

    const uint64_t packed = lutmask.get_value();
    auto found = m_cost_map.find(std::make_pair(packed, mux_per_bnle));
    if (found != m_cost_map.end())
        return found->second;

    // The smallest value that pairwise exchanges of the first inputs reach,
    // so that one function with its inputs in another order meets the same entry.
    uint64_t best = packed;
    for (uint32_t i = 0; i < num_inputs; ++i)
        for (uint32_t j = 0; j < num_inputs; ++j)
        {
            lutmask.switch_inputs(i, j);
            if (lutmask.get_value() > best)
                lutmask.switch_inputs(i, j);
            else
                best = lutmask.get_value();
        }

    if (best != packed)
    {
        auto canonical = m_cost_map.find(std::make_pair(best, mux_per_bnle));
        if (canonical != m_cost_map.end())
        {
            const int32_t count = canonical->second;
            m_cost_map.emplace(std::make_pair(packed, mux_per_bnle), count);
            return count;
        }
    }

    const int32_t count =
        estimate_bnle_count_from_lutmask_optimized(lutmask, true, true, mux_per_bnle);
    m_cost_map.emplace(std::make_pair(packed, mux_per_bnle), count);
    m_cost_map.emplace(std::make_pair(best, mux_per_bnle), count);
    return count;
}

BDD_QBDD RPT_LUTMASK_BNLE_COST_TABLE::calc_lutmask_bdd(BDD_QBDD_MGR *mgr, CDB_LUTMASK lutmask,
                                                       std::vector<BDD_QBDD *> *variables)
{
    BDD_QBDD result = mgr->false_bdd();
    const uint32_t var_count = static_cast<uint32_t>(variables->size());
    if (lutmask.get_num_inputs() < var_count)
        lutmask.set_num_inputs(var_count);
    else if (lutmask.get_num_inputs() > var_count)
        RPT_INTERNAL_ERROR("Invalid lutmask size");
    const uint32_t n = lutmask.get_num_inputs();
    const uint64_t value = lutmask.get_value();
    for (uint64_t m = 0; m < (1ull << n); ++m)
        if ((value >> m) & 1)
            result |= mgr->build_cube(*variables, m, static_cast<int>(n));
    return result;
}

// One 2:1 multiplexer per BNLE: every node that is more than a plain input
// or its complement.
static int count_one_mux_per_bnle(const BDD_QBDD &bdd_head, const std::vector<BDD_QBDD> &bdd_vec)
{
    int trivial_bdd_cnt = 0;
    for (auto node_iter = bdd_vec.begin(); node_iter != bdd_vec.end(); ++node_iter)
    {
        RPT_ASSERT(!((*node_iter).is_constant()));
        if ((*node_iter).high_child().is_constant() && (*node_iter).low_child().is_constant())
            ++trivial_bdd_cnt;
    }
    RPT_ASSERT(bdd_head.size() >= trivial_bdd_cnt);
    return bdd_head.size() - trivial_bdd_cnt;
}

// Up to two chained multiplexers per BNLE: each node may take one child that
// no other node shares into its own BNLE; the cheapest cover per node is
// chosen bottom-up and the chosen covers are collected from the root.
static int count_two_mux_per_bnle(const BDD_QBDD &bdd_head, const std::vector<BDD_QBDD> &bdd_vec)
{
    RPT_ASSERT(bdd_head.size() == (int)bdd_vec.size());
    const int node_count = static_cast<int>(bdd_vec.size());
    if (node_count < 2)
        return 0;

    // Positions by node identity.
    std::unordered_map<int, int> position_of;
    for (auto node_iter = bdd_vec.begin(); node_iter != bdd_vec.end(); ++node_iter)
    {
        RPT_ASSERT((*node_iter).index() >= 0);
        position_of[(*node_iter).index()] = static_cast<int>(node_iter - bdd_vec.begin());
    }
    auto position = [&position_of](const BDD_QBDD &child)
    {
        auto found = position_of.find(std::abs(child.index()));
        return found == position_of.end() ? -1 : found->second;
    };

    struct NODE_INFO
    {
        int high = -1; // position of a non-constant child, -1 for a constant
        int low = -1;
        bool trivial = false;
        int parents = 0;
        bool cut = false;
        int cost = 0;
        std::vector<int> inputs;
    };
    std::vector<NODE_INFO> info(node_count);
    for (int p = 0; p < node_count; ++p)
    {
        const BDD_QBDD high_child = bdd_vec[p].high_child();
        const BDD_QBDD low_child = bdd_vec[p].low_child();
        if (!high_child.is_constant())
        {
            int hi_index = position(high_child);
            RPT_ASSERT(hi_index >= 0);
            info[p].high = hi_index;
            ++info[hi_index].parents;
        }
        if (!low_child.is_constant())
        {
            int lo_index = position(low_child);
            RPT_ASSERT(lo_index >= 0);
            info[p].low = lo_index;
            ++info[lo_index].parents;
        }
        info[p].trivial = high_child.is_constant() && low_child.is_constant();
    }
    for (NODE_INFO &node : info)
        node.cut = node.trivial || node.parents >= 2;

    auto cover_cost = [&info](const std::vector<int> &inputs)
    {
        int cost = 1;
        for (int input : inputs)
            cost += info[input].cost;
        return cost;
    };
    auto add_if_node = [](std::vector<int> &inputs, int index)
    {
        if (index >= 0)
            inputs.push_back(index);
    };

    for (int p = 0; p < node_count; ++p)
    {
        NODE_INFO &node = info[p];
        if (node.trivial)
            continue;
        // The node alone.
        std::vector<int> best_inputs;
        add_if_node(best_inputs, node.high);
        add_if_node(best_inputs, node.low);
        int best_cost = cover_cost(best_inputs);
        // With one child merged in (a child that is not cut): its inputs
        // take its place beside the other child; kept when strictly cheaper.
        auto try_merged = [&](int child, int other)
        {
            if (child < 0 || info[child].cut)
                return;
            std::vector<int> inputs;
            add_if_node(inputs, other);
            add_if_node(inputs, info[child].low);
            add_if_node(inputs, info[child].high);
            const int cost = cover_cost(inputs);
            if (cost < best_cost)
            {
                best_cost = cost;
                best_inputs = inputs;
            }
        };
        try_merged(node.high, node.low);
        try_merged(node.low, node.high);
        node.cost = node.cut ? 0 : best_cost; // a shared node is paid for once, by itself
        node.inputs = best_inputs;
    }

    // The BNLEs are the covers reached from the root.
    std::vector<bool> marked(node_count, false);
    std::vector<int> work;
    marked[node_count - 1] = true;
    work.push_back(node_count - 1);
    int count = 1;
    while (!work.empty())
    {
        int p = work.back();
        work.pop_back();
        for (int input : info[p].inputs)
            if (!marked[input] && !info[input].trivial)
            {
                marked[input] = true;
                ++count;
                work.push_back(input);
            }
    }
    return count;
}

int RPT_LUTMASK_BNLE_COST_TABLE::estimate_bnle_count_from_lutmask_optimized(CDB_LUTMASK lutmask,
                                                                            bool reorder,
                                                                            bool exhaustive,
                                                                            int mux_per_bnle)
{
    RPT_ASSERT(mux_per_bnle == 1 || mux_per_bnle == 2);

    // Drop the inputs the function ignores, keeping at least three so that
    // the manager always has the same small shape.
    uint32_t input_count = lutmask.get_num_inputs();
    for (int input = static_cast<int>(input_count) - 1; input >= 0 && input_count > 3; --input)
        if (lutmask.is_independent_of(input))
        {
            lutmask.make_independent_of(input);
            --input_count;
        }
    const uint32_t num_inputs = lutmask.get_num_inputs();
    RPT_ASSERT(num_inputs <= 6);
    RPT_ASSERT(num_inputs >= 3);

    // Declared first so that every BDD of the computation goes before it.
    BDD_QBDD_MGR mgr(static_cast<int>(num_inputs), 1000, 10000, true, false);
    std::vector<BDD_QBDD> variable_store;
    variable_store.reserve(num_inputs);
    for (uint32_t var = 0; var < num_inputs; ++var)
        variable_store.push_back(mgr.ithvar(static_cast<int>(var)));
    std::vector<BDD_QBDD *> variables;
    for (BDD_QBDD &var : variable_store)
        variables.push_back(&var);

    BDD_QBDD bdd_head = calc_lutmask_bdd(&mgr, lutmask, &variables);
    mgr.garbage_collect();
    if (reorder)
    {
        if (exhaustive)
            mgr.exhaustive_perm();
        else
            mgr.sifting_reorder(0, 0, -1);
    }
    std::vector<BDD_QBDD> bdd_vec;
    bdd_head.get_top_order(bdd_vec, false);

    return mux_per_bnle == 1 ? count_one_mux_per_bnle(bdd_head, bdd_vec)
                             : count_two_mux_per_bnle(bdd_head, bdd_vec);
}
