#include "CommandLine.h"
#include "CsvBatch.h"
#include "InputText.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <random>
#include <string>

namespace {

constexpr int Rows = 100000;
// Few enough for callgrind to count them in seconds (bench/instructions.py).
constexpr int NetWorthRows = 2000;

// A sweep of random scenarios as bench/batch_input.py writes them: every input column, each
// decimal input with two or three decimals.
std::string sweep(int rows = Rows) {
    struct Column {
        const char* name;
        double low, high;
        bool whole;
    };
    constexpr Column columns[] = {
        {"CurrentRent", 300, 4000, false},
        {"AnnualRentIncrease", 0, 8, false},
        {"PurchasePrice", 50000, 900000, false},
        {"DownPaymentPercentage", 0, 40, false},
        {"TermInYears", 5, 40, true},
        {"InterestRate", 1, 12, false},
        {"YearsUntilSell", 1, 40, true},
        {"HomeAppreciationPercentage", -3, 8, false},
        {"PropertyTaxRate", 0, 3, false},
        {"AnnualHomeownersInsurance", 300, 4000, false},
        {"IncomeTaxRate", 0, 45, false},
    };
    std::mt19937_64 random(1);
    std::string csv;
    for (const Column& c : columns)
        (csv += csv.empty() ? "" : ",") += c.name;
    csv += '\n';
    char text[32];
    for (int i = 0; i < rows; ++i) {
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            if (c > 0)
                csv += ',';
            const Column& column = columns[c];
            const double v =
                std::uniform_real_distribution<double>(column.low, column.high)(random);
            const auto end =
                column.whole ? std::to_chars(text, text + sizeof text, static_cast<int>(v)).ptr
                             : std::to_chars(text, text + sizeof text, v, std::chars_format::fixed,
                                             2 + static_cast<int>(random() % 2))
                                   .ptr;
            csv.append(text, end);
        }
        csv += '\n';
    }
    return csv;
}

// The rows alone: input to output in the pieces the program reads.
void BM_BatchRows(benchmark::State& state) {
    const std::string input = sweep();
    const std::size_t piece = 1 << 20;
    std::string out;
    for (auto _ : state) {
        hw::cli::CsvBatch batch(hw::defaultScenario());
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
BENCHMARK(BM_BatchRows)->Unit(benchmark::kMillisecond);

// The same rows with their net-worth figures (break-even rent included), as `--batch
// --net-worth` answers them; the argument is the tax model (0 Simple, 1 Federal).
void BM_BatchNetWorthRows(benchmark::State& state) {
    const std::string input = sweep(NetWorthRows);
    hw::NetWorthAssumptions assumptions;
    assumptions.TaxModel = state.range(0) == 1 ? hw::TaxModel::Federal : hw::TaxModel::Simple;
    std::string out;
    for (auto _ : state) {
        hw::cli::CsvBatch batch(hw::defaultScenario(), assumptions);
        out.clear();
        batch.consume(input, out);
        batch.finish(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * NetWorthRows);
}
BENCHMARK(BM_BatchNetWorthRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// End to end as `hearthwise-calc --batch in.csv > out.csv` runs: a file read, a file written.
void BM_BatchFileToFile(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string in = QDir(dir.path()).filePath("in.csv").toStdString();
    const std::string out = QDir(dir.path()).filePath("out.csv").toStdString();
    const std::string input = sweep();
    std::FILE* f = std::fopen(in.c_str(), "wb");
    if (!f || std::fwrite(input.data(), 1, input.size(), f) != input.size()) {
        state.SkipWithError("cannot write the input file");
        return;
    }
    std::fclose(f);
    const QStringList arguments{"hearthwise-calc", "--batch", QString::fromStdString(in)};
    for (auto _ : state) {
        std::FILE* output = std::fopen(out.c_str(), "wb");
        const int status = hw::cli::runCommandLine(arguments, stdin, output, stderr);
        std::fclose(output);
        if (status != 0)
            state.SkipWithError("the batch failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}
BENCHMARK(BM_BatchFileToFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
