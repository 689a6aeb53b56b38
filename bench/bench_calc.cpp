#include "RentBuy.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Comparison(benchmark::State& state) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = static_cast<int32_t>(state.range(0));
    hw::RentBuyComparison c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.run(in).TotalSavings);
    }
}
BENCHMARK(BM_Comparison)->Arg(8)->Arg(30);

} // namespace

BENCHMARK_MAIN();
