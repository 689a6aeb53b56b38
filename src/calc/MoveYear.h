#pragma once

// An uncertain move: the household does not know the year it will sell, only that it is most
// likely year m, and somewhere from year a to year b. The chance of selling at the end of year y
// is a discrete triangular distribution over the whole years a..b with its peak at m:
//   w(y) = (y - a + 1) / (m - a + 1)  for a <= y <= m
//   w(y) = (b - y + 1) / (b - m + 1)  for m <= y <= b
//   p(y) = w(y) / (w(a) + ... + w(b)) = 2 w(y) / (b - a + 2)
// that is, the density of the continuous triangle over (a - 1, b + 1) with its apex at m, taken
// at each whole year and normalised. a = b = m puts all of it on year m, which then gives the
// fixed-year answer exactly.
//
// Over it, the fixed-rate run gives the expected advantage of buying, the sum of p(y) times the
// advantage if sold at the end of year y, and the chance that buying comes out ahead, the sum of
// p(y) over the years whose advantage is above 0. The simulation draws the year of each path.

#include "NetWorth.h"
#include "RentBuy.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hw {

struct MoveYearDistribution {
    int32_t Earliest = 1;
    int32_t MostLikely = 1;
    int32_t Latest = 1;
};

// The assumptions' distribution, 0 for the earliest or the latest year read as the most likely
// one; none when MoveYearMostLikely is 0. The assumptions must be valid (validate()).
std::optional<MoveYearDistribution> moveYearDistribution(const NetWorthAssumptions& assumptions);

// p(y) for y = Earliest..Latest, at index y - Earliest; they add up to 1.
std::vector<double> moveYearProbabilities(const MoveYearDistribution& distribution);

// The move-year inputs out of order (the earliest year after the most likely one, or the latest
// before it); appended to validate()'s problems, after their ranges (assumptionRanges()).
void appendMoveYearProblems(const NetWorthAssumptions& assumptions,
                            std::vector<InputProblem>& problems);

// The years the net-worth rows must reach for the distribution: its latest year or the
// horizon, whichever is later.
int32_t yearsWithMove(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

struct MoveYearOutcome {
    double ExpectedAdvantage = 0; // sum of p(y) * advantage(y)
    double ChanceBuyingAhead = 0; // sum of p(y) over the years with advantage(y) > 0
};

// The outcome over rows that reach the distribution's latest year (rows[y - 1] is year y).
// Throws std::invalid_argument when they do not.
MoveYearOutcome moveYearOutcome(const MoveYearDistribution& distribution,
                                const std::vector<NetWorthYear>& rows);

// The outcome of the fixed-rate run, or none without a distribution. `result`, when given, is
// netWorth() of the same inputs, whose rows are used when they reach far enough. Throws like
// netWorth().
std::optional<MoveYearOutcome> netWorthMoveOutcome(const RentBuyInputs& inputs,
                                                   const NetWorthAssumptions& assumptions,
                                                   const NetWorthResult* result = nullptr);

// Draws a year of the distribution from a uniform number in [0, 1): the first year whose
// cumulative chance exceeds it.
class MoveYearSampler {
public:
    explicit MoveYearSampler(const MoveYearDistribution& distribution);

    int32_t draw(double uniform) const;

private:
    int32_t m_earliest;
    std::vector<double> m_cumulative; // through year Earliest + i at index i; the last is 1
};

} // namespace hw
