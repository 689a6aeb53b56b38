/*
 * Turns the three move-year assumptions into a triangular distribution and weighs yearly net
 * worths by it. Validation comes first, since the weights rely on Earliest <= MostLikely <=
 * Latest. The probabilities then feed both the expected outcome over a run's rows and the
 * cumulative table from which the sampler draws years.
 */
#include "MoveYear.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace hw {

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();

// A year outside this range is already reported by the range table, so the order checks skip it.
bool inRange(int32_t value) {
    return value >= 0 && value <= MaxNetWorthYears;
}

} // namespace

std::optional<MoveYearDistribution> moveYearDistribution(const NetWorthAssumptions& a) {
    if (a.MoveYearMostLikely <= 0)
        return std::nullopt;
    MoveYearDistribution d;
    d.MostLikely = a.MoveYearMostLikely;
    d.Earliest = a.MoveYearEarliest > 0 ? a.MoveYearEarliest : d.MostLikely;
    d.Latest = a.MoveYearLatest > 0 ? a.MoveYearLatest : d.MostLikely;
    return d;
}

// For years 3, 5 and 6, rising is 3 and falling is 2, so the weights are 1/3, 2/3, 1 and 1/2.
// Their total of 2.5 makes the peak's chance 0.4.
std::vector<double> moveYearProbabilities(const MoveYearDistribution& d) {
    const int32_t rising = d.MostLikely - d.Earliest + 1;
    const int32_t falling = d.Latest - d.MostLikely + 1;
    std::vector<double> weights;
    weights.reserve(std::size_t(d.Latest - d.Earliest + 1));
    double total = 0;
    for (int32_t y = d.Earliest; y <= d.Latest; ++y) {
        const double w = y <= d.MostLikely ? double(y - d.Earliest + 1) / rising
                                           : double(d.Latest - y + 1) / falling;
        weights.push_back(w);
        total += w;
    }
    for (double& w : weights)
        w /= total;
    return weights;
}

void appendMoveYearProblems(const NetWorthAssumptions& a, std::vector<InputProblem>& problems) {
    using A = NetWorthAssumptions;
    if (a.MoveYearMostLikely <= 0 || !inRange(a.MoveYearMostLikely))
        return;
    const double m = a.MoveYearMostLikely;
    if (inRange(a.MoveYearEarliest) && a.MoveYearEarliest > a.MoveYearMostLikely) {
        problems.push_back({&A::MoveYearEarliest, InputProblemKind::LaterThanOther,
                            double(a.MoveYearEarliest), 0, true, m, &A::MoveYearMostLikely});
    }
    // Zero stands for the most likely year, so it must not count as too early. The check above
    // needs no such test, as zero cannot exceed a positive year.
    if (inRange(a.MoveYearLatest) && a.MoveYearLatest > 0 &&
        a.MoveYearLatest < a.MoveYearMostLikely) {
        problems.push_back({&A::MoveYearLatest, InputProblemKind::EarlierThanOther,
                            double(a.MoveYearLatest), m, true, Unbounded, &A::MoveYearMostLikely});
    }
}

int32_t yearsWithMove(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    const std::optional<MoveYearDistribution> d = moveYearDistribution(assumptions);
    const int32_t horizon = netWorthHorizon(inputs, assumptions);
    return d ? std::max(horizon, d->Latest) : horizon;
}

MoveYearOutcome moveYearOutcome(const MoveYearDistribution& d,
                                const std::vector<NetWorthYear>& rows) {
    // Rows are indexed by y - 1, so a year below 1 would wrap to a huge index.
    if (d.Earliest < 1 || rows.size() < std::size_t(d.Latest))
        throw std::invalid_argument("The net-worth rows do not reach the latest move year.");
    const std::vector<double> p = moveYearProbabilities(d);
    MoveYearOutcome out;
    for (int32_t y = d.Earliest; y <= d.Latest; ++y) {
        const NetWorthYear& row = rows[std::size_t(y - 1)];
        const double advantage = row.NetWorthBuy - row.NetWorthRent;
        const double chance = p[std::size_t(y - d.Earliest)];
        out.ExpectedAdvantage += chance * advantage;
        // A level year adds nothing to the chance.
        if (advantage > 0)
            out.ChanceBuyingAhead += chance;
    }
    return out;
}

std::optional<MoveYearOutcome> netWorthMoveOutcome(const RentBuyInputs& inputs,
                                                   const NetWorthAssumptions& assumptions,
                                                   const NetWorthResult* result) {
    const std::vector<InputProblem> problems = validateNetWorth(inputs, assumptions);
    if (!problems.empty())
        throw InputRefused(problems.front());
    const std::optional<MoveYearDistribution> d = moveYearDistribution(assumptions);
    if (!d)
        return std::nullopt;
    if (result && result->Years.size() >= std::size_t(d->Latest))
        return moveYearOutcome(*d, result->Years);
    // A year's figures do not depend on the horizon, so the rows run on to the latest year.
    RentBuyInputs longer = inputs;
    // Validation refuses renting out together with an uncertain move, so YearsUntilSell alone sets
    // the horizon and the new rows reach the latest year.
    longer.YearsUntilSell = std::max(inputs.YearsUntilSell, d->Latest);
    return moveYearOutcome(*d, netWorthYears(longer, assumptions));
}

MoveYearSampler::MoveYearSampler(const MoveYearDistribution& d) : m_earliest(d.Earliest) {
    const std::vector<double> p = moveYearProbabilities(d);
    m_cumulative.reserve(p.size());
    double sum = 0;
    for (double chance : p)
        m_cumulative.push_back(sum += chance);
    // Rounding can leave the sum just under 1, and a draw above it would find no entry.
    m_cumulative.back() = 1.0;
}

int32_t MoveYearSampler::draw(double uniform) const {
    // With cumulative chances 0.25, 0.75 and 1 from year 1, a draw of 0.25 gives year 2, because
    // the entry must be strictly greater. A draw of 1 finds none and is held to the last year.
    const auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), uniform);
    const auto index = std::min<std::ptrdiff_t>(it - m_cumulative.begin(),
                                                std::ptrdiff_t(m_cumulative.size()) - 1);
    return m_earliest + static_cast<int32_t>(index);
}

} // namespace hw
