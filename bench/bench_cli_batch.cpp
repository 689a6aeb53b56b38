#include "CsvBatch.h"
#include "Scenario.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr int Rows = 100000;

// A sweep as a user would write it: every input column, varied row by row.
std::string sweep() {
    std::string csv = "CurrentRent,AnnualRentIncrease,PurchasePrice,DownPaymentPercentage,"
                      "TermInYears,InterestRate,YearsUntilSell,HomeAppreciationPercentage,"
                      "PropertyTaxRate,AnnualHomeownersInsurance,IncomeTaxRate\n";
    for (int i = 0; i < Rows; ++i) {
        csv += std::to_string(500 + i % 1500) + "," + std::to_string(i % 5) + ".5," +
               std::to_string(100000 + (i % 400) * 1000) + ",20," + std::to_string(15 + i % 16) +
               ",6.25," + std::to_string(1 + i % 30) + ",1.5,1.2," + "1500,25\n";
    }
    return csv;
}

// Input to output in the pieces the program reads, as `hearthwise-calc --batch` runs it.
void BM_Batch(benchmark::State& state) {
    const std::string input = sweep();
    const std::size_t piece = 1 << 20;
    std::string out;
    for (auto _ : state) {
        hw::cli::CsvBatch batch(hw::cli::resetScenario());
        for (std::size_t at = 0; at < input.size(); at += piece) {
            out.clear();
            batch.consume(std::string_view(input).substr(at, piece), out);
            benchmark::DoNotOptimize(out.data());
        }
        out.clear();
        batch.finish(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(input.size()));
}
BENCHMARK(BM_Batch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
