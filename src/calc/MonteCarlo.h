#pragma once

// How likely buying is to come out ahead when home prices and returns wander. Each path runs the
// net-worth method (NetWorthMethod.h) year by year with its own draws:
//   a_y = HomeAppreciationPercentage + AppreciationVolatility * z1
//   r_y = InvestmentReturn + ReturnVolatility * (Correlation * z1 + sqrt(1 - Correlation^2) * z2)
// with z1, z2 standard normal (RandomStream::normalPair(), Marsaglia's polar method, from the
// path's own xoshiro256** stream, RandomStream::forPath(Seed, path)); a rate at or below -100 %
// is taken as -99.99 %. The money invested grows by (1 + r_y / 100)^(1/12) a month in year y.
//
// Results depend only on the inputs and the seed: each path is computed alone and stored in its
// place, and the statistics are taken afterwards, so any number of threads gives the same bits
// (on one machine and C library; std::log, std::sqrt and std::pow are the only library
// functions involved). With both volatilities 0 every path is the fixed-rate comparison.
//
// An adjustable rate (RateFixedYears above 0) follows an index that wanders too:
//   I_0 = RateIndex,  I_y = clamp(I_{y-1} + IndexVolatility * w_y, 0, 100)
//   w_y = IndexCorrelation * e_y + sqrt(1 - IndexCorrelation^2) * z3
// where e_y = Correlation * z1 + sqrt(1 - Correlation^2) * z2 is year y's standardised return
// shock and z3 the first of a normal pair from the path's part-1 stream
// (RandomStream::forPath(Seed, path, 1)). The reset at the start of year y moves the rate
// towards I_{y-1} + RateMargin within its caps, as the fixed-rate run does with RateIndex. A fixed
// rate, or IndexVolatility 0, draws nothing for the index, so its paths are the same as before.
//
// With a move-year distribution (MoveYear.h) each path also draws its move year, from one
// uniform of its part-2 stream, and is sold at the end of that year: Move summarises the
// advantage at those years. The yearly figures and ChanceBuyingAhead stay those at the horizon.

#include "NetWorth.h"
#include "RentBuy.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace hw {

inline constexpr int32_t MinimumPaths = 100;
inline constexpr int32_t MaximumPaths = 1'000'000;

struct MonteCarloSettings {
    double AppreciationVolatility = 5; // points of yearly appreciation, 0-100
    double ReturnVolatility = 15;      // points of yearly return, 0-100
    double Correlation = 0.3;          // of appreciation and return, -1 to 1
    int32_t Paths = 10000;             // MinimumPaths to MaximumPaths
    uint64_t Seed = 1;                 // any value
    // The index of an adjustable rate (see above); unused when the rate is fixed.
    double IndexVolatility = 1;    // points of the index's yearly change, 0-100
    double IndexCorrelation = 0.3; // of the index's change and the return, -1 to 1
};

// The range the simulation accepts for each setting but the seed, in the order validate()
// checks them.
std::span<const InputRange> simulationRanges();

// Every setting outside its range, in that order; empty when all are usable.
std::vector<InputProblem> validate(const MonteCarloSettings& settings);

struct MonteCarloYear {
    int32_t Year = 0;
    double ChanceBuyingAhead = 0; // share of paths with Advantage >= 0 at this year's end
    double P10 = 0;               // percentiles of Advantage at this year's end (see percentile())
    double P50 = 0;
    double P90 = 0;
};

// Every path sold at the end of the year it drew from the move-year distribution.
struct MonteCarloMove {
    double ChanceBuyingAhead = 0; // share of paths with Advantage >= 0 at their move
    double MeanAdvantage = 0;     // the paths' advantages at their move, summed in path order
    double P10 = 0;
    double P50 = 0;
    double P90 = 0;
};

struct MonteCarloResult {
    int32_t Paths = 0;
    uint64_t Seed = 0;
    double ChanceBuyingAhead = 0;       // at the horizon, YearsUntilSell
    std::vector<MonteCarloYear> Years;  // 1..YearsUntilSell
    std::optional<MonteCarloMove> Move; // with a move-year distribution
    // Move with each path's advantage in today's money at its move year (Inflation), which the
    // figures above cannot give afterwards; the same as Move without inflation.
    std::optional<MonteCarloMove> MoveInTodaysMoney;
};

struct MonteCarloControl {
    // Threads that share the paths, the calling thread included; 0: one per processor the
    // process may use (usableProcessors()).
    int Threads = 1;
    // The threads the run starts work at a lower priority than the calling thread, so that an
    // interface sharing the processors stays responsive.
    bool LowerPriority = false;
    // Called on the calling thread with the share of the work done (0 to 1, never falling),
    // after each batch of paths that thread finishes and once more with 1 at the end.
    std::function<void(double)> Progress;
    // Checked before every batch of paths; once true, the run stops and returns nothing.
    const std::atomic<bool>* Cancel = nullptr;
    // The most advantages held in memory at once (8 bytes each); with more paths times years
    // than this the years are run in passes, each path resuming where the last pass left it.
    // At least one year of every path is always held.
    int64_t MaxHeldAdvantages = 4'000'000;
};

// The simulation. Returns nothing when cancelled. Throws InputRefused with the first problem
// for inputs that validateNetWorth() or validate(settings) refuse, and
// EMathError when a path's figures overflow (extreme volatility over very long horizons).
std::optional<MonteCarloResult> runMonteCarlo(const RentBuyInputs& inputs,
                                              const NetWorthAssumptions& assumptions,
                                              const MonteCarloSettings& settings,
                                              const MonteCarloControl& control = {});

// The yearly rates, in percent, that path `path` draws for years 1..years.
struct PathRates {
    double Appreciation = 0;
    double Return = 0;
};
std::vector<PathRates> pathRates(const RentBuyInputs& inputs,
                                 const NetWorthAssumptions& assumptions,
                                 const MonteCarloSettings& settings, uint64_t path, int32_t years);

// The percentile by linear interpolation between the closest ranks: with the values sorted as
// x[0] <= ... <= x[N-1] and h = (N - 1) * fraction, it is x[floor h] + (h - floor h) *
// (x[floor h + 1] - x[floor h]), so fraction 0 gives the least value, 1 the greatest and 0.5 the
// median. fraction lies in [0, 1]; values must not be empty. Reorders values.
double percentile(std::vector<double>& values, double fraction);

} // namespace hw
