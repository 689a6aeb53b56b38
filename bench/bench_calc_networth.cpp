#include "NetWorth.h"
#include "RentBuy.h"

#include <benchmark/benchmark.h>

namespace {

hw::RentBuyInputs inputsOver(int64_t years) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = static_cast<int32_t>(years);
    return in;
}

// The years alone, one pass of the method without the break-even rent: the chart's and the
// table's figures (the window computes them with netWorth(), below).
void BM_NetWorthYears(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    const hw::NetWorthAssumptions assumptions;
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::netWorthYears(in, assumptions));
}
BENCHMARK(BM_NetWorthYears)->Arg(8)->Arg(30)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_BreakEvenRent(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    const hw::NetWorthAssumptions assumptions;
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::breakEvenRent(in, assumptions));
}
BENCHMARK(BM_BreakEvenRent)->Arg(8)->Arg(30)->Arg(40)->Unit(benchmark::kMicrosecond);

// One netWorth(), what the Net Worth window and every `--net-worth` answer compute: the years,
// the verdict and the break-even rent.
void BM_NetWorthComplete(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    const hw::NetWorthAssumptions assumptions;
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::netWorth(in, assumptions));
}
BENCHMARK(BM_NetWorthComplete)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_NetWorthLedger(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(state.range(0));
    const hw::NetWorthAssumptions assumptions;
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::netWorthLedger(in, assumptions));
}
BENCHMARK(BM_NetWorthLedger)->Arg(30)->Unit(benchmark::kMicrosecond);

// The same 30-year comparison under each tax model (0 Simple, 1 Federal): the household's own
// returns should cost little beside the one-rate rule.
hw::NetWorthAssumptions withTaxModel(int64_t model) {
    hw::NetWorthAssumptions a;
    a.TaxModel = model == 1 ? hw::TaxModel::Federal : hw::TaxModel::Simple;
    return a;
}

void BM_NetWorthYearsByTaxModel(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(30);
    const hw::NetWorthAssumptions assumptions = withTaxModel(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::netWorthYears(in, assumptions));
}
BENCHMARK(BM_NetWorthYearsByTaxModel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NetWorthCompleteByTaxModel(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(30);
    const hw::NetWorthAssumptions assumptions = withTaxModel(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::netWorth(in, assumptions));
}
BENCHMARK(BM_NetWorthCompleteByTaxModel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same 30-year comparison with the loan fixed (0) and with every loan-over-time feature on
// (1): an adjustable rate, a refinance, points and extra payments, worked out month by month.
hw::NetWorthAssumptions withLoanOverTime(int64_t on) {
    hw::NetWorthAssumptions a;
    if (on == 1) {
        a.RateFixedYears = 5;
        a.RefinanceYear = 12;
        a.RefinanceCosts = 4000;
        a.DiscountPoints = 1;
        a.ExtraMonthlyPayment = 100;
        a.ExtraYearlyPayment = 1000;
    }
    return a;
}

void BM_NetWorthCompleteByLoan(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(30);
    const hw::NetWorthAssumptions assumptions = withLoanOverTime(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::netWorth(in, assumptions));
}
BENCHMARK(BM_NetWorthCompleteByLoan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
