// pwbnlebench: how many LUT masks per second the BNLE cost table prices,
// uncached (every mask computed: its BDD built and every variable order
// tried) and cached (every mask, or the same function with its inputs in
// another order, already in the table). Masks per second is items_per_second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "host/cdb_lutmask.h"
#include "migration/rpt_lutmask_bnle_cost_table.h"

namespace
{
// Distinct six-input functions from a fixed seed, so runs compare.
std::vector<uint64_t> make_masks(size_t count)
{
    std::mt19937_64 random(20);
    std::vector<uint64_t> masks;
    masks.reserve(count);
    for (size_t k = 0; k < count; ++k)
        masks.push_back(random());
    return masks;
}

// The same function with inputs k and k+1 exchanged (k from the mask's place).
uint64_t with_inputs_exchanged(uint64_t value, uint32_t k)
{
    CDB_LUTMASK mask(6, value);
    mask.switch_inputs(k % 5, k % 5 + 1);
    return mask.get_value();
}

// The BNLEs of every mask, priced one after the other in the table.
int64_t price_all(RPT_LUTMASK_BNLE_COST_TABLE &table, const std::vector<uint64_t> &masks,
                  int mux_per_bnle)
{
    int64_t total = 0;
    for (uint64_t value : masks)
        total += table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, value), mux_per_bnle);
    return total;
}

void BnleCostUncached(benchmark::State &state)
{
    const std::vector<uint64_t> masks = make_masks(static_cast<size_t>(state.range(0)));
    const int mux_per_bnle = static_cast<int>(state.range(1));
    for (auto _ : state)
    {
        RPT_LUTMASK_BNLE_COST_TABLE table;
        benchmark::DoNotOptimize(price_all(table, masks, mux_per_bnle));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(masks.size()));
}

void BnleCostCached(benchmark::State &state)
{
    const std::vector<uint64_t> masks = make_masks(static_cast<size_t>(state.range(0)));
    const int mux_per_bnle = static_cast<int>(state.range(1));
    RPT_LUTMASK_BNLE_COST_TABLE table;
    std::vector<uint64_t> asked;
    for (size_t k = 0; k < masks.size(); ++k)
    {
        table.get_bnle_count_estimate_from_lutmask(CDB_LUTMASK(6, masks[k]), mux_per_bnle);
        // Half the asks are the same functions with two inputs exchanged.
        asked.push_back(k % 2 ? with_inputs_exchanged(masks[k], static_cast<uint32_t>(k))
                              : masks[k]);
    }
    price_all(table, asked, mux_per_bnle);
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(price_all(table, asked, mux_per_bnle));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(asked.size()));
}
} // namespace

BENCHMARK(BnleCostUncached)->Args({200, 1})->Args({200, 2})->Unit(benchmark::kMillisecond);
BENCHMARK(BnleCostCached)->Args({10000, 1})->Args({10000, 2})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
