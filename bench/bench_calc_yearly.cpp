#include "RentBuy.h"
#include "YearlySchedule.h"

#include <benchmark/benchmark.h>

namespace {

// The year-by-year window recomputes the schedule after every comparison.
void BM_YearlySchedule(benchmark::State& state) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.TermInYears = 40;
    in.YearsUntilSell = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        const std::vector<hw::YearlyRow> rows = hw::yearlySchedule(in);
        benchmark::DoNotOptimize(hw::breakEvenYear(rows));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_YearlySchedule)->Arg(8)->Arg(30)->Arg(40);

} // namespace

BENCHMARK_MAIN();
