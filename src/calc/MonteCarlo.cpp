#include "MonteCarlo.h"

#include "Processors.h"

#include "MoveYear.h"
#include "NetWorthMethod.h"
#include "RandomStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace hw {

namespace {

constexpr double LowestRate = -99.99;
// Paths handed to a thread at a time: small enough for smooth progress and quick cancelling.
constexpr int32_t BatchPaths = 256;

double keptAboveTotalLoss(double rate) {
    return rate <= -100.0 ? LowestRate : rate;
}

using S = MonteCarloSettings;

const InputRange settingRanges[] = {
    {&S::AppreciationVolatility, 0, true, 100},
    {&S::ReturnVolatility, 0, true, 100},
    {&S::Correlation, -1, true, 1},
    {&S::Paths, MinimumPaths, true, MaximumPaths},
    {&S::IndexVolatility, 0, true, 100},
    {&S::IndexCorrelation, -1, true, 1},
};

class RateSampler {
public:
    RateSampler(const RentBuyInputs& in, const NetWorthAssumptions& a, const MonteCarloSettings& s)
        : m_appreciation(in.HomeAppreciationPercentage), m_return(a.InvestmentReturn),
          m_appreciationVolatility(s.AppreciationVolatility),
          m_returnVolatility(s.ReturnVolatility), m_correlation(s.Correlation),
          m_independent(std::sqrt(1.0 - s.Correlation * s.Correlation)) {}

    PathRates draw(RandomStream& random) const {
        double shock = 0;
        return draw(random, shock);
    }

    // Also gives the return's standardised shock, which the rate index follows in part.
    PathRates draw(RandomStream& random, double& returnShock) const {
        const auto [z1, z2] = random.normalPair();
        returnShock = m_correlation * z1 + m_independent * z2;
        PathRates r;
        r.Appreciation = keptAboveTotalLoss(m_appreciation + m_appreciationVolatility * z1);
        r.Return = keptAboveTotalLoss(m_return + m_returnVolatility * returnShock);
        return r;
    }

private:
    double m_appreciation;
    double m_return;
    double m_appreciationVolatility;
    double m_returnVolatility;
    double m_correlation;
    double m_independent;
};

// The streams a path draws from besides its own.
constexpr uint64_t IndexStream = 1;
constexpr uint64_t MoveStream = 2;

constexpr double LowestIndex = 0;
constexpr double HighestIndex = 100;

// Whether the paths' loans differ: an adjustable rate that resets within the years run, under
// an index that moves.
bool indexWanders(const NetWorthAssumptions& a, const MonteCarloSettings& s, int32_t years) {
    return a.RateFixedYears > 0 && a.RateFixedYears < years && s.IndexVolatility > 0;
}

// The index at the start of years 1..returnShocks.size(), from the returns' shocks of the years
// before, as MonteCarlo.h writes it.
void indexPath(const NetWorthAssumptions& a, const MonteCarloSettings& s,
               const std::vector<double>& returnShocks, RandomStream random,
               std::vector<double>& out) {
    const double independent = std::sqrt(1.0 - s.IndexCorrelation * s.IndexCorrelation);
    out.resize(returnShocks.size());
    double index = a.RateIndex;
    for (std::size_t y = 0; y < returnShocks.size(); ++y) {
        out[y] = index;
        const double z3 = random.normalPair().first;
        const double w = s.IndexCorrelation * returnShocks[y] + independent * z3;
        index = std::clamp(index + s.IndexVolatility * w, LowestIndex, HighestIndex);
    }
}

void requireValid(const RentBuyInputs& in, const NetWorthAssumptions& a,
                  const MonteCarloSettings& s) {
    detail::requireValid(in, a);
    const std::vector<InputProblem> problems = validate(s);
    if (!problems.empty())
        throw InputRefused(problems.front());
}

double percentileInPlace(double* first, std::size_t count, double fraction) {
    const double h = static_cast<double>(count - 1) * fraction;
    const std::size_t low = static_cast<std::size_t>(std::floor(h));
    std::nth_element(first, first + low, first + count);
    const double lowValue = first[low];
    if (low + 1 >= count)
        return lowValue;
    const double highValue = *std::min_element(first + low + 1, first + count);
    return lowValue + (h - static_cast<double>(low)) * (highValue - lowValue);
}

// Where a path stands between two passes.
struct PathCheckpoint {
    detail::NetWorthState State;
    RandomStream::State Random{};
};

// The first failure by batch order, so that which error is reported does not depend on timing
// more than it must.
class FirstFailure {
public:
    void record(int64_t batch, std::exception_ptr failure) {
        std::lock_guard lock(m_mutex);
        if (!m_failure || batch < m_batch) {
            m_batch = batch;
            m_failure = std::move(failure);
        }
    }
    void rethrowIfAny() {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

private:
    std::mutex m_mutex;
    int64_t m_batch = 0;
    std::exception_ptr m_failure;
};

} // namespace

std::span<const InputRange> simulationRanges() {
    return settingRanges;
}

std::vector<InputProblem> validate(const MonteCarloSettings& s) {
    std::vector<InputProblem> problems;
    for (const InputRange& range : settingRanges) {
        if (auto problem = rangeProblem(range, s))
            problems.push_back(*problem);
    }
    return problems;
}

double percentile(std::vector<double>& values, double fraction) {
    if (values.empty())
        throw std::invalid_argument("A percentile needs at least one value.");
    if (!(fraction >= 0.0 && fraction <= 1.0))
        throw std::invalid_argument("A percentile's fraction must lie from 0 to 1.");
    return percentileInPlace(values.data(), values.size(), fraction);
}

std::vector<PathRates> pathRates(const RentBuyInputs& inputs,
                                 const NetWorthAssumptions& assumptions,
                                 const MonteCarloSettings& settings, uint64_t path, int32_t years) {
    requireValid(inputs, assumptions, settings);
    const RateSampler sampler(inputs, assumptions, settings);
    RandomStream random = RandomStream::forPath(settings.Seed, path);
    std::vector<PathRates> rates;
    for (int32_t y = 1; y <= std::min(years, MaxNetWorthYears); ++y)
        rates.push_back(sampler.draw(random));
    return rates;
}

std::optional<MonteCarloResult> runMonteCarlo(const RentBuyInputs& inputs,
                                              const NetWorthAssumptions& assumptions,
                                              const MonteCarloSettings& settings,
                                              const MonteCarloControl& control) {
    requireValid(inputs, assumptions, settings);
    const std::optional<MoveYearDistribution> move = moveYearDistribution(assumptions);
    const std::optional<MoveYearSampler> moveSampler =
        move ? std::optional<MoveYearSampler>(*move) : std::nullopt;
    // Paths run on past the horizon to a later move year; the yearly figures stop at the horizon.
    const int32_t runYears = yearsWithMove(inputs, assumptions);
    const detail::NetWorthPlan plan = detail::makePlan(inputs, assumptions, runYears);
    const bool wanders = indexWanders(assumptions, settings, runYears);
    const RateSampler sampler(inputs, assumptions, settings);
    const int32_t paths = settings.Paths;
    const int32_t years = netWorthHorizon(inputs, assumptions);
    const int32_t yearsPerPass =
        static_cast<int32_t>(std::clamp<int64_t>(control.MaxHeldAdvantages / paths, 1, years));
    const bool severalPasses = yearsPerPass < years;
    const int64_t batches = (paths + BatchPaths - 1) / BatchPaths;

    int threads = control.Threads > 0 ? control.Threads : usableProcessors();
    threads = static_cast<int>(std::clamp<int64_t>(threads, 1, batches));

    const auto cancelled = [&control] {
        return control.Cancel && control.Cancel->load(std::memory_order_relaxed);
    };
    const auto report = [&control](double fraction) {
        if (control.Progress)
            control.Progress(fraction);
    };

    std::vector<PathCheckpoint> checkpoints(severalPasses ? std::size_t(paths) : 0);
    std::vector<double> advantages(std::size_t(paths) * std::size_t(yearsPerPass));
    std::vector<double> moveAdvantages(move ? std::size_t(paths) : 0);
    const bool inflation = move && assumptions.Inflation != 0;
    const double prices = 1.0 + assumptions.Inflation / 100.0;
    std::vector<double> todaysMoveAdvantages(inflation ? std::size_t(paths) : 0);
    const double totalWork = static_cast<double>(paths) * years;
    std::atomic<int64_t> workDone{0};

    MonteCarloResult result;
    result.Paths = paths;
    result.Seed = settings.Seed;
    result.Years.resize(std::size_t(years));

    for (int32_t firstYear = 1; firstYear <= years; firstYear += yearsPerPass) {
        const int32_t lastYear = std::min(years, firstYear + yearsPerPass - 1);
        const int32_t span = lastYear - firstYear + 1;

        // What a thread reuses from path to path when the loans differ.
        struct PathScratch {
            detail::NetWorthPlan Plan;
            std::vector<PathRates> Rates;
            std::vector<double> Shocks;
            std::vector<double> Index;
        };
        const auto runPath = [&](int32_t path, PathScratch& scratch) {
            const bool resumed = firstYear > 1;
            const int32_t moveYear =
                moveSampler ? moveSampler->draw(
                                  RandomStream::forPath(settings.Seed, uint64_t(path), MoveStream)
                                      .uniform())
                            : 0;
            const int32_t lastRun = lastYear == years ? std::max(lastYear, moveYear) : lastYear;
            detail::NetWorthState state =
                resumed ? checkpoints[std::size_t(path)].State : detail::startState(plan);
            RandomStream random = resumed ? RandomStream(checkpoints[std::size_t(path)].Random)
                                          : RandomStream::forPath(settings.Seed, uint64_t(path));
            const detail::NetWorthPlan* pathPlan = &plan;
            if (wanders) {
                // The loan follows the index from year 1, so the path's draws are made again from
                // its start, and its own loan worked out through the last year run.
                random = RandomStream::forPath(settings.Seed, uint64_t(path));
                scratch.Rates.resize(std::size_t(lastRun));
                scratch.Shocks.resize(std::size_t(lastRun));
                for (int32_t y = 0; y < lastRun; ++y)
                    scratch.Rates[std::size_t(y)] =
                        sampler.draw(random, scratch.Shocks[std::size_t(y)]);
                indexPath(assumptions, settings, scratch.Shocks,
                          RandomStream::forPath(settings.Seed, uint64_t(path), IndexStream),
                          scratch.Index);
                scratch.Plan.Loan =
                    detail::makeLoan(inputs, assumptions, lastRun, false, scratch.Index.data());
                pathPlan = &scratch.Plan;
            }
            for (int32_t y = firstYear; y <= lastRun; ++y) {
                const PathRates rates =
                    wanders ? scratch.Rates[std::size_t(y - 1)] : sampler.draw(random);
                const NetWorthYear row =
                    detail::runYear(*pathPlan, state, y, rates.Appreciation,
                                    detail::monthlyGrowth(rates.Return), detail::IgnoreMonths{});
                const double advantage = row.NetWorthBuy - row.NetWorthRent;
                if (y <= lastYear)
                    advantages[std::size_t(y - firstYear) * std::size_t(paths) +
                               std::size_t(path)] = advantage;
                if (y == moveYear) {
                    moveAdvantages[std::size_t(path)] = advantage;
                    if (inflation)
                        todaysMoveAdvantages[std::size_t(path)] =
                            advantage / std::pow(prices, static_cast<double>(y));
                }
            }
            if (severalPasses)
                checkpoints[std::size_t(path)] = {state, random.state()};
        };

        std::atomic<int64_t> nextBatch{0};
        std::atomic<bool> stop{false};
        FirstFailure failure;
        const auto work = [&](bool reportsProgress) {
            PathScratch scratch;
            if (wanders)
                scratch.Plan = plan;
            for (;;) {
                if (stop.load(std::memory_order_relaxed) || cancelled()) {
                    stop = true;
                    return;
                }
                const int64_t batch = nextBatch.fetch_add(1);
                if (batch >= batches)
                    return;
                const int32_t first = static_cast<int32_t>(batch * BatchPaths);
                const int32_t end = std::min(paths, first + BatchPaths);
                try {
                    for (int32_t path = first; path < end; ++path)
                        runPath(path, scratch);
                } catch (...) {
                    failure.record(batch, std::current_exception());
                    stop = true;
                    return;
                }
                const int64_t done =
                    workDone.fetch_add(int64_t(end - first) * span) + int64_t(end - first) * span;
                if (reportsProgress)
                    report(static_cast<double>(done) / totalWork);
            }
        };
        {
            std::vector<std::jthread> workers;
            for (int t = 1; t < threads; ++t)
                workers.emplace_back([&work, &control] {
                    if (control.LowerPriority)
                        lowerCurrentThreadPriority();
                    work(false);
                });
            try {
                work(true);
            } catch (...) {
                // The progress report failed; the workers stop and are joined on the way out.
                stop = true;
                throw;
            }
        }
        failure.rethrowIfAny();
        if (cancelled())
            return std::nullopt;

        // Each year's column is read once more, so the percentiles may reorder it in place.
        const auto summarize = [&](int first) {
            for (int32_t y = firstYear + first; y <= lastYear; y += threads) {
                double* column =
                    advantages.data() + std::size_t(y - firstYear) * std::size_t(paths);
                const int64_t ahead =
                    std::count_if(column, column + paths, [](double v) { return v >= 0; });
                MonteCarloYear& out = result.Years[std::size_t(y - 1)];
                out.Year = y;
                out.ChanceBuyingAhead = static_cast<double>(ahead) / paths;
                out.P10 = percentileInPlace(column, std::size_t(paths), 0.1);
                out.P50 = percentileInPlace(column, std::size_t(paths), 0.5);
                out.P90 = percentileInPlace(column, std::size_t(paths), 0.9);
            }
        };
        {
            std::vector<std::jthread> summarizers;
            for (int t = 1; t < threads && t < span; ++t)
                summarizers.emplace_back([&summarize, &control, t] {
                    if (control.LowerPriority)
                        lowerCurrentThreadPriority();
                    summarize(t);
                });
            summarize(0);
        }
    }

    result.ChanceBuyingAhead = result.Years.back().ChanceBuyingAhead;
    const auto summarizeMove = [paths](std::vector<double>& advantages) {
        MonteCarloMove m;
        const int64_t ahead =
            std::count_if(advantages.begin(), advantages.end(), [](double v) { return v >= 0; });
        m.ChanceBuyingAhead = static_cast<double>(ahead) / paths;
        double sum = 0;
        for (double v : advantages)
            sum += v;
        m.MeanAdvantage = sum / paths;
        m.P10 = percentileInPlace(advantages.data(), advantages.size(), 0.1);
        m.P50 = percentileInPlace(advantages.data(), advantages.size(), 0.5);
        m.P90 = percentileInPlace(advantages.data(), advantages.size(), 0.9);
        return m;
    };
    if (move) {
        result.Move = summarizeMove(moveAdvantages);
        result.MoveInTodaysMoney = inflation ? summarizeMove(todaysMoveAdvantages) : result.Move;
    }
    report(1.0);
    return result;
}

} // namespace hw
