#include "MoveYear.h"
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "NetWorthMethod.h"
#include "RentBuy.h"
#include "TodaysMoney.h"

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

// The 30-year loan alone, as every run needs it: exact (0), every balance from the closed form,
// and for screening (1), from the recurrence, as the flip points of the rate and the price make
// about 170 of them.
void BM_Loan(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(30);
    const hw::NetWorthAssumptions assumptions;
    for (auto _ : state) {
        if (state.range(0) == 0)
            benchmark::DoNotOptimize(hw::detail::makeLoan(in, assumptions, 30));
        else
            benchmark::DoNotOptimize(hw::detail::makeScreeningLoan(in, assumptions, 30));
    }
}
BENCHMARK(BM_Loan)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One 30-year run without its rows on a loan already made: each break-even probe, flip-point
// and tornado evaluation is one.
void BM_AdvantageRun(benchmark::State& state) {
    const hw::RentBuyInputs in = inputsOver(30);
    const hw::NetWorthAssumptions assumptions = withTaxModel(state.range(0));
    const hw::detail::NetWorthPlan plan = hw::detail::makePlan(in, assumptions, 30);
    for (auto _ : state)
        benchmark::DoNotOptimize(hw::detail::advantageAtHorizon(plan, plan.StartRent + 1));
}
BENCHMARK(BM_AdvantageRun)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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

// Every loan-and-life feature on at once (1) beside today's defaults (0), for one run as the Net
// Worth window and `--net-worth --real` make it: the years with the break-even rent, the bridge,
// the outcome over the move years and the figures in today's dollars. A feature that lands adds
// itself here, so that the ratio of the two stays in sight (it should stay within 2). Renting the
// home out after the move excludes an uncertain move, so (2) is (1) with the home let for the
// last five of its thirty years in place of the move years.
hw::NetWorthAssumptions withEveryFeature(int64_t on) {
    hw::NetWorthAssumptions a = withLoanOverTime(on == 0 ? 0 : 1);
    if (on >= 1) {
        a.FundFee = 0.5;
        a.SavingDiscipline = 80;
        a.Inflation = 2.5;
        a.MoveYearEarliest = 5;
        a.MoveYearMostLikely = 10;
        a.MoveYearLatest = 20;
        a.OneOffCosts = {{3, 40000, 50}, {12, 15000, 0}, {20, 8000, 0}};
        a.RentalIncome = 600;
        a.Vacancy = 10;
    }
    if (on == 2) {
        a.MoveYearEarliest = a.MoveYearMostLikely = a.MoveYearLatest = 0;
        a.AfterMove = hw::AfterMove::RentOut;
        a.RentOutYears = 5;
        a.RentOutRent = 2200;
    }
    return a;
}

// The inputs of withEveryFeature(): renting out counts its years after the move, so the move
// comes five years earlier and the horizon stays at thirty.
hw::RentBuyInputs everyFeatureInputs(int64_t on) {
    hw::RentBuyInputs in = inputsOver(30);
    if (on == 2)
        in.YearsUntilSell -= 5;
    return in;
}

void BM_NetWorthRunEveryFeature(benchmark::State& state) {
    const hw::RentBuyInputs in = everyFeatureInputs(state.range(0));
    const hw::NetWorthAssumptions assumptions = withEveryFeature(state.range(0));
    const hw::TodaysMoney money(assumptions.Inflation);
    for (auto _ : state) {
        const hw::NetWorthResult result = hw::netWorth(in, assumptions);
        benchmark::DoNotOptimize(hw::todaysMoneyMoveOutcome(in, assumptions, &result));
        benchmark::DoNotOptimize(hw::inTodaysMoney(result, money));
        benchmark::DoNotOptimize(hw::inTodaysMoney(hw::netWorthBridge(in, assumptions), money,
                                                   hw::netWorthHorizon(in, assumptions)));
    }
}
BENCHMARK(BM_NetWorthRunEveryFeature)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
