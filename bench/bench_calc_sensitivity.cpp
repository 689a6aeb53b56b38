#include "NetWorth.h"
#include "RentBuy.h"
#include "Sensitivity.h"

#include <benchmark/benchmark.h>

namespace {

hw::RentBuyInputs inputsOver(int64_t years) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = static_cast<int32_t>(years);
    return in;
}

// sensitivity(): the flip points, MinimumYears and the tornado, as `--sensitivity` computes
// them; the window adds the map (BM_WhatWouldHaveToBeTrue).
void BM_FlipPointsAndTornado(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    const hw::NetWorthAssumptions assumptions;
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::sensitivity(in, assumptions));
}
BENCHMARK(BM_FlipPointsAndTornado)->Arg(8)->Arg(30)->Arg(40)->Unit(benchmark::kMillisecond);

// What the What Would Have to Be True window computes on the interface thread whenever the
// inputs change: sensitivity() and the map, on one thread. The arguments are the years and the
// tax model (0 Simple, 1 Federal).
void BM_WhatWouldHaveToBeTrue(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    hw::NetWorthAssumptions assumptions;
    assumptions.TaxModel = state.range(1) == 1 ? hw::TaxModel::Federal : hw::TaxModel::Simple;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hw::sensitivity(in, assumptions));
        benchmark::DoNotOptimize(hw::advantageMap(in, assumptions, 1));
    }
}
BENCHMARK(BM_WhatWouldHaveToBeTrue)
    ->Args({8, 0})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond);

// The 41 x 41 map alone; the second argument is the number of threads (the window uses one, the
// report as many as the processors the process may use).
void BM_AdvantageMap(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    const hw::NetWorthAssumptions assumptions;
    const int threads = static_cast<int>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::advantageMap(in, assumptions, threads));
}
BENCHMARK(BM_AdvantageMap)
    ->Args({8, 1})
    ->Args({30, 1})
    ->Args({30, 2})
    ->Args({40, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
