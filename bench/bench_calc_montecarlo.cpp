#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <benchmark/benchmark.h>

namespace {

// The default 10,000 paths; the arguments are the years, the threads and the tax model (0 Simple,
// 1 Federal). Per path and year in items; bench/instructions.py counts instructions per path
// with one thread.
void BM_MonteCarlo(benchmark::State& state) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = static_cast<int32_t>(state.range(0));
    hw::NetWorthAssumptions assumptions;
    assumptions.TaxModel = state.range(2) == 1 ? hw::TaxModel::Federal : hw::TaxModel::Simple;
    const hw::MonteCarloSettings settings;
    hw::MonteCarloControl control;
    control.Threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::runMonteCarlo(in, assumptions, settings, control));
    state.SetItemsProcessed(state.iterations() * settings.Paths * state.range(0));
}
BENCHMARK(BM_MonteCarlo)
    ->Args({30, 1, 0})
    ->Args({30, 1, 1})
    ->Args({30, 2, 0})
    ->Args({8, 2, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same 30 years on one thread with an adjustable rate and a move year drawn per path, most
// likely in year 12 between 5 and 25; the argument is the index volatility in tenths of a point:
// 10 (the default) has each path work out its own loan, 0 shares the fixed-rate run's. Beside
// BM_MonteCarlo/30/1/0, the cost of both.
void BM_MonteCarloWanderingIndexAndMove(benchmark::State& state) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = 30;
    hw::NetWorthAssumptions assumptions;
    assumptions.RateFixedYears = 5;
    assumptions.MoveYearEarliest = 5;
    assumptions.MoveYearMostLikely = 12;
    assumptions.MoveYearLatest = 25;
    hw::MonteCarloSettings settings;
    settings.IndexVolatility = state.range(0) / 10.0;
    hw::MonteCarloControl control;
    control.Threads = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::runMonteCarlo(in, assumptions, settings, control));
    state.SetItemsProcessed(state.iterations() * settings.Paths * 30);
}
BENCHMARK(BM_MonteCarloWanderingIndexAndMove)
    ->Arg(10)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
