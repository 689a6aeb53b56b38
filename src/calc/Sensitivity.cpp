#include "Sensitivity.h"

#include "NetWorthMethod.h"
#include "Processors.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <memory>
#include <thread>
#include <type_traits>

namespace hw {

namespace {

constexpr int GridCells = 64;
constexpr double LowestReturn = -99.99;

double keptAboveTotalLoss(double returnPercent) {
    return returnPercent <= -100.0 ? LowestReturn : returnPercent;
}

using Loan = std::shared_ptr<const detail::NetWorthLoan>;

// The loan every run of the sensitivity shares unless it changes the loan itself: long enough for
// the tornado's longer horizon and for MinimumYears (a loan's months do not depend on how many
// of them are worked out).
Loan sharedLoan(const RentBuyInputs& in, const NetWorthAssumptions& a) {
    return detail::makeLoan(in, a, std::max(netWorthHorizon(in, a) + 3, MinimumYearsHorizon));
}

double advantageWith(const RentBuyInputs& in, const NetWorthAssumptions& a) {
    const detail::NetWorthPlan plan = detail::makePlan(in, a, netWorthHorizon(in, a));
    return detail::advantageAtHorizon(plan, plan.StartRent);
}

// advantageWith(in, a) when a run with a screening loan places it clearly on one side of zero,
// else nullopt. Its figure is not the exact one: it only tells the side.
std::optional<double> screenedAdvantage(const RentBuyInputs& in, const NetWorthAssumptions& a) {
    try {
        const int32_t years = netWorthHorizon(in, a);
        Loan loan = detail::makeScreeningLoan(in, a, years);
        if (!loan->Screening || loan->NearPMIThreshold)
            return std::nullopt;
        const detail::NetWorthPlan plan = detail::makePlan(std::move(loan), in, a, years);
        const detail::NetWorths last =
            detail::netWorthsAtHorizon(plan, plan.StartRent, plan.Appreciation, plan.Growth);
        // The balances differ from the exact ones by a few units in their last places, and the
        // run adds them into figures no larger than these; far more than that is left for them.
        const double advantage = last.Buy - last.Rent;
        const double scale = std::fabs(last.Buy) + std::fabs(last.Rent) + std::fabs(plan.Price) +
                             std::fabs(plan.StartPortfolio);
        if (std::fabs(advantage) > 1e-7 * scale)
            return advantage;
    } catch (const std::exception&) {
        // The exact run says what went wrong.
    }
    return std::nullopt;
}

// The same with the loan of the unchanged inputs, for inputs that leave the loan as it is.
double advantageWith(const Loan& loan, const RentBuyInputs& in, const NetWorthAssumptions& a) {
    const detail::NetWorthPlan plan = detail::makePlan(loan, in, a, netWorthHorizon(in, a));
    return detail::advantageAtHorizon(plan, plan.StartRent);
}

// Whether an input is one the loan is made from.
bool changesTheLoan(double RentBuyInputs::*member) {
    return member == &RentBuyInputs::PurchasePrice || member == &RentBuyInputs::InterestRate ||
           member == &RentBuyInputs::DownPaymentPercentage;
}

double roundTo(double value, int decimals) {
    const double scale = decimals == 3 ? 1000.0 : 100.0;
    return std::round(value * scale) / scale;
}

// No cheaper stand-in: every value is the exact one.
struct NoScreen {
    std::optional<double> operator()(double) const { return std::nullopt; }
};

// No way to work the grid out together: each point is worked out alone.
struct OneByOne {};

// A sign change of f between two grid points, refined to the crossing nearest to x0. Where
// screen(x) gives a value, it has the sign f(x) has and stands in for it; only the two values
// that place the crossing within its final interval must be f's own.
// grid(xs, n, out), when given, puts f(xs[i]) into out[i] for every i below n, the same values
// worked out together.
// outward: run the grid's points from the current value outward, only as far as the search
// needs them, instead of all of them first. The answer is the same; only a run that fails is
// seen by the whole grid alone, so outward is for inputs whose runs cannot fail
// (runsCannotFail()).
template <class F, class S = NoScreen, class G = OneByOne>
std::optional<FlipPoint> nearestCrossing(F&& f, double x0, const FlipRange& range, S&& screen = {},
                                         G&& grid = {}, bool outward = false) {
    struct Value {
        double v;
        bool exact;
    };
    const auto value = [&](double x) {
        if (const std::optional<double> rough = screen(x))
            return Value{*rough, false};
        return Value{f(x), true};
    };
    if (!(range.High > range.Low))
        return std::nullopt;
    std::vector<double> xs;
    xs.reserve(GridCells + 2);
    for (int i = 0; i <= GridCells; ++i) {
        const double x =
            i == GridCells ? range.High : range.Low + (range.High - range.Low) * i / GridCells;
        if (!xs.empty() && xs.back() < x0 && x0 < x)
            xs.push_back(x0);
        xs.push_back(x);
    }
    std::vector<std::optional<Value>> fs(xs.size());
    if constexpr (std::is_same_v<std::decay_t<G>, OneByOne>) {
        if (!outward) {
            for (std::size_t i = 0; i < xs.size(); ++i)
                fs[i] = value(xs[i]);
        }
    } else {
        std::vector<double> exact(xs.size());
        grid(xs.data(), xs.size(), exact.data());
        for (std::size_t i = 0; i < xs.size(); ++i)
            fs[i] = Value{exact[i], true};
    }
    const auto at = [&](std::size_t i) {
        if (!fs[i])
            fs[i] = value(xs[i]);
        return *fs[i];
    };

    // Every cell by its distance from the current value, nearest first and, at one distance,
    // lowest first: the order in which the crossings are refined.
    struct Cell {
        std::size_t index;
        double distance;
    };
    std::vector<Cell> cells;
    cells.reserve(xs.size());
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double distance = x0 < xs[i] ? xs[i] - x0 : x0 > xs[i + 1] ? x0 - xs[i + 1] : 0.0;
        cells.push_back({i, distance});
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.distance < b.distance; });

    const double precision = (range.Decimals == 3 ? 0.001 : 0.01) / 8;
    std::optional<FlipPoint> best;
    double bestDistance = 0;
    for (const Cell& cell : cells) {
        // No crossing further away can be nearer than the nearest found.
        if (best && cell.distance > bestDistance)
            break;
        Value flo = at(cell.index), fhi = at(cell.index + 1);
        if ((flo.v >= 0) == (fhi.v >= 0))
            continue;
        double lo = xs[cell.index], hi = xs[cell.index + 1];
        const bool aheadAbove = fhi.v >= 0;
        for (int step = 0; step < 200 && hi - lo > precision; ++step) {
            const double mid = lo + (hi - lo) / 2;
            if (mid <= lo || mid >= hi)
                break;
            const Value fm = value(mid);
            if ((fm.v >= 0) == aheadAbove) {
                hi = mid;
                fhi = fm;
            } else {
                lo = mid;
                flo = fm;
            }
        }
        if (!flo.exact)
            flo = {f(lo), true};
        if (!fhi.exact)
            fhi = {f(hi), true};
        // Piecewise linear, and nearly linear within so small an interval.
        const double t = flo.v == fhi.v ? 0.5 : flo.v / (flo.v - fhi.v);
        const double root =
            std::clamp(roundTo(lo + (hi - lo) * t, range.Decimals), range.Low, range.High);
        const double distance = std::fabs(root - x0);
        if (!best || distance < bestDistance) {
            best = FlipPoint{root, aheadAbove};
            bestDistance = distance;
        }
    }
    return best;
}

// The sides of zero of an advantage that does not fall as its input rises, told from a few runs:
// the advantage as the rent rises (breakEvenRent() rests on the same). A computed advantage
// lies within a few units in the last place of its run's figures of that rising function, and
// those figures lie between the ones at the two ends of the range (each net worth rises or falls
// with the rent, and is finite between two finite ones). So a run whose advantage lies further
// than Margin below zero places every input below it below zero too, and one further than
// Margin above places every input above it at or above zero; nearestCrossing() then runs only
// what lies between, and finds the same crossing with the same final values as over the whole
// grid. The runs that narrow the gap are secant steps, since the advantage is piecewise linear.
class RisingSides {
public:
    // Throws what the runs at the range's ends throw.
    RisingSides(std::function<detail::NetWorths(double)> run, const FlipRange& range,
                double precision, double fixedScale)
        : m_run(std::move(run)), m_precision(precision), m_low(range.Low), m_high(range.High) {
        const detail::NetWorths low = m_run(range.Low);
        const detail::NetWorths high = m_run(range.High);
        // Far more than the rounding of runs that add up to a few hundred figures no larger.
        m_margin = 2e-7 * (std::fabs(low.Buy) + std::fabs(low.Rent) + std::fabs(high.Buy) +
                           std::fabs(high.Rent) + fixedScale);
        keep(range.Low, low.Buy - low.Rent);
        keep(range.High, high.Buy - high.Rent);
    }

    // The advantage itself, run once for each input.
    double exact(double x) {
        if (const Known* k = find(x))
            return k->Advantage;
        const detail::NetWorths w = m_run(x);
        return keep(x, w.Buy - w.Rent);
    }

    // A value of the advantage's sign at x, or nullopt where only its run can tell.
    std::optional<double> side(double x) {
        for (int step = 0; step < 64; ++step) {
            if (const Known* k = find(x))
                return k->Advantage;
            if (m_below && x <= *m_below)
                return -1.0;
            if (m_above && x >= *m_above)
                return 1.0;
            if (!narrow())
                break;
        }
        return std::nullopt;
    }

private:
    struct Known {
        double X;
        double Advantage;
    };

    const Known* find(double x) const {
        for (const Known& k : m_known) {
            if (k.X == x)
                return &k;
        }
        return nullptr;
    }

    double keep(double x, double advantage) {
        m_known.push_back({x, advantage});
        if (advantage < -m_margin && (!m_below || x > *m_below))
            m_below = x;
        if (advantage >= m_margin && (!m_above || x < *m_above))
            m_above = x;
        return advantage;
    }

    // One more run near the crossing, so that the inputs beyond it are known by the margin: just
    // past a secant step's crossing on the side not yet known that closely, or halfway across
    // the gap when two steps did not halve it. False when the gap is too narrow to be worth a
    // run, or the known values do not rise.
    bool narrow() {
        const Known* lo = nullptr; // the last input known below zero
        const Known* hi = nullptr; // the first known at or above it
        for (const Known& k : m_known) {
            if (k.Advantage < 0 && (!lo || k.X > lo->X))
                lo = &k;
            if (k.Advantage >= 0 && (!hi || k.X < hi->X))
                hi = &k;
        }
        if (!lo || !hi || !(lo->X < hi->X))
            return false;
        const double from = m_below ? *m_below : m_low;
        const double to = m_above ? *m_above : m_high;
        const double gap = to - from;
        if (!(gap > 16 * m_precision))
            return false;
        double x = from + gap / 2;
        if (!m_halveNext) {
            const double slope = (hi->Advantage - lo->Advantage) / (hi->X - lo->X);
            const double crossing = std::clamp(lo->X - lo->Advantage / slope, lo->X, hi->X);
            // Far enough past it that the run lies beyond the margin.
            const double past = 2 * m_margin / slope + m_precision;
            const double below = std::max(crossing - past, m_low);
            const double above = std::min(crossing + past, m_high);
            if (!(from >= below) && !find(below))
                x = below;
            else if (!(to <= above) && !find(above))
                x = above;
        }
        if (find(x) || !(x > from && x < to))
            return false;
        exact(x);
        if (m_halveNext) {
            m_halveNext = false;
            m_secants = 0;
        } else {
            // Two secant steps that together did not halve the gap are followed by halving.
            if (m_secants == 0)
                m_gapBefore = gap;
            if (++m_secants == 2) {
                const double narrowed =
                    (m_above ? *m_above : m_high) - (m_below ? *m_below : m_low);
                m_halveNext = narrowed * 2 > m_gapBefore;
                m_secants = 0;
            }
        }
        return true;
    }

    std::function<detail::NetWorths(double)> m_run;
    double m_precision = 0;
    double m_margin = 0;
    std::vector<Known> m_known;
    std::optional<double> m_below; // the largest input known to lie below zero by the margin
    std::optional<double> m_above; // the smallest known to lie at or above it by the margin
    double m_low = 0;              // the range's ends
    double m_high = 0;
    bool m_halveNext = false;
    int m_secants = 0; // secant steps since the gap was last measured
    double m_gapBefore = 0;
};

// The rent's flip point. Where the advantage rises with the rent in the plan's terms (rents that
// grow, not alternate in sign), the runs far from the crossing are left out.
std::optional<FlipPoint> rentFlipPoint(const detail::NetWorthPlan& plan, double rent,
                                       const FlipRange& range) {
    const auto advantage = [&plan](double r) { return detail::advantageAtHorizon(plan, r); };
    const bool rising = plan.RentGrowth >= 0 && plan.Invested >= 0 && plan.Invested <= 1 &&
                        plan.FeeFactor >= 0 && plan.GainsTaxRate >= 0 && plan.GainsTaxRate <= 1;
    if (!rising || !(range.High > range.Low))
        return nearestCrossing(advantage, rent, range);
    std::optional<RisingSides> sides;
    try {
        sides.emplace(
            [&plan](double r) {
                return detail::netWorthsAtHorizon(plan, r, plan.Appreciation, plan.Growth);
            },
            range, (range.Decimals == 3 ? 0.001 : 0.01) / 8,
            std::fabs(plan.Price) + std::fabs(plan.StartPortfolio));
    } catch (const std::exception&) {
        // The whole grid raises what it raises.
        return nearestCrossing(advantage, rent, range);
    }
    return nearestCrossing([&sides](double r) { return sides->exact(r); }, rent, range,
                           [&sides](double r) { return sides->side(r); });
}

// Whether no run with the interest rate, the price, the appreciation or the household income
// anywhere in its flip point's range can fail, so that the grid may be run outward: every amount
// within 10^12 (the price ten times that), every percentage that compounds within 100 and the
// others within 1,000, and 100 years at most, which keeps every figure of every run below 10^100,
// and a loan that does not change (whose rate could leave the classic functions' domain).
bool runsCannotFail(const RentBuyInputs& in, const NetWorthAssumptions& a) {
    const auto within = [](double limit, std::initializer_list<double> values) {
        return std::all_of(values.begin(), values.end(),
                           [limit](double v) { return std::fabs(v) <= limit; });
    };
    const bool amounts =
        within(1e12, {in.PurchasePrice, in.CurrentRent, in.AnnualHomeownersInsurance, a.MonthlyHOA,
                      a.RentersInsurance, a.HomeSaleExclusion, a.StandardDeduction,
                      a.OtherDeductions, a.HouseholdIncome, a.RentalIncome, a.RentOutRent});
    const bool compounding =
        within(100, {in.AnnualRentIncrease, in.HomeAppreciationPercentage, a.InvestmentReturn,
                     a.IncomeGrowth, a.RentalIncomeGrowth, a.TaxIndexation, a.FundFee});
    const bool others =
        within(1000, {in.DownPaymentPercentage, in.InterestRate, in.PropertyTaxRate,
                      in.IncomeTaxRate, a.BuyingCosts, a.SellingCosts, a.Maintenance, a.PMIRate,
                      a.CapitalGainsTaxRate, a.StateIncomeTaxRate, a.Vacancy, a.RentOutVacancy,
                      a.RentOutManagementFee, a.RentOutUpkeep, a.SavingDiscipline});
    const bool costs =
        std::all_of(a.OneOffCosts.begin(), a.OneOffCosts.end(), [](const OneOffCost& c) {
            return std::fabs(c.Amount) <= 1e12 && std::fabs(c.ValuePercent) <= 1000;
        });
    return amounts && compounding && others && costs && netWorthHorizon(in, a) <= 100 &&
           in.TermInYears >= 0 && in.TermInYears <= 100 && !loanChangesOverTime(a);
}

std::optional<FlipPoint> flipPointChecked(FlipInput input, const RentBuyInputs& in,
                                          const NetWorthAssumptions& a,
                                          const detail::NetWorthPlan& plan) {
    const FlipRange range = flipRange(input, in, a);
    // Only the grid's points near the current value decide the answer; where no run can fail,
    // those beyond the nearest crossing are left out.
    const bool outward = runsCannotFail(in, a);
    switch (input) {
    case FlipInput::CurrentRent:
        return rentFlipPoint(plan, in.CurrentRent, range);
    case FlipInput::HomeAppreciationPercentage:
        return nearestCrossing(
            [&plan](double appreciation) {
                return detail::advantageAtHorizon(plan, plan.StartRent, appreciation, plan.Growth);
            },
            in.HomeAppreciationPercentage, range, NoScreen{}, OneByOne{}, outward);
    case FlipInput::InvestmentReturn:
        // The outlays do not depend on the return, so the grid's runs go together as the
        // map's do.
        return nearestCrossing(
            [&plan](double r) {
                return detail::advantageAtHorizon(plan, plan.StartRent, plan.Appreciation,
                                                  detail::monthlyGrowth(keptAboveTotalLoss(r)));
            },
            a.InvestmentReturn, range, NoScreen{},
            [&plan](const double* returns, std::size_t count, double* out) {
                std::vector<double> growths(count);
                for (std::size_t i = 0; i < count; ++i)
                    growths[i] = detail::monthlyGrowth(keptAboveTotalLoss(returns[i]));
                detail::advantagesAtHorizon(plan, plan.StartRent, plan.Appreciation, growths.data(),
                                            count, out);
            });
    case FlipInput::InterestRate:
        return nearestCrossing(
            [&in, &a](double rate) {
                RentBuyInputs changed = in;
                changed.InterestRate = rate;
                return advantageWith(changed, a);
            },
            in.InterestRate, range,
            [&in, &a](double rate) {
                RentBuyInputs changed = in;
                changed.InterestRate = rate;
                return screenedAdvantage(changed, a);
            },
            OneByOne{}, outward);
    case FlipInput::PurchasePrice:
        return nearestCrossing(
            [&in, &a](double price) {
                RentBuyInputs changed = in;
                changed.PurchasePrice = price;
                return advantageWith(changed, a);
            },
            in.PurchasePrice, range,
            [&in, &a](double price) {
                RentBuyInputs changed = in;
                changed.PurchasePrice = price;
                return screenedAdvantage(changed, a);
            },
            OneByOne{}, outward);
    case FlipInput::HouseholdIncome:
        if (a.TaxModel != TaxModel::Federal)
            return std::nullopt;
        return nearestCrossing(
            [&in, &a, &plan](double income) {
                NetWorthAssumptions changed = a;
                changed.HouseholdIncome = income;
                return advantageWith(plan.Loan, in, changed);
            },
            a.HouseholdIncome, range, NoScreen{}, OneByOne{}, outward);
    }
    return std::nullopt;
}

std::optional<int32_t> minimumYearsChecked(const Loan& loan, const RentBuyInputs& in,
                                           const NetWorthAssumptions& a) {
    const detail::NetWorthPlan plan = detail::makePlan(loan, in, a, MinimumYearsHorizon);
    std::vector<NetWorthYear> years;
    years.reserve(MinimumYearsHorizon);
    detail::runFixedRates(
        plan, [&years](const NetWorthYear& y) { years.push_back(y); }, detail::IgnoreMonths{});
    return netWorthBreakEvenYear(years);
}

FlipPoints flipPointsChecked(const Loan& loan, const RentBuyInputs& in,
                             const NetWorthAssumptions& a) {
    const detail::NetWorthPlan plan = detail::makePlan(loan, in, a, netWorthHorizon(in, a));
    FlipPoints p;
    p.CurrentRent = flipPointChecked(FlipInput::CurrentRent, in, a, plan);
    p.HomeAppreciationPercentage =
        flipPointChecked(FlipInput::HomeAppreciationPercentage, in, a, plan);
    p.InvestmentReturn = flipPointChecked(FlipInput::InvestmentReturn, in, a, plan);
    p.InterestRate = flipPointChecked(FlipInput::InterestRate, in, a, plan);
    p.PurchasePrice = flipPointChecked(FlipInput::PurchasePrice, in, a, plan);
    p.HouseholdIncome = flipPointChecked(FlipInput::HouseholdIncome, in, a, plan);
    p.MinimumYears = minimumYearsChecked(loan, in, a);
    return p;
}

std::vector<AssumptionFlipPoint>
assumptionFlipPointsChecked(const RentBuyInputs& in, const NetWorthAssumptions& a,
                            std::span<const FlipRequest> requests) {
    std::vector<AssumptionFlipPoint> points;
    points.reserve(requests.size());
    for (const FlipRequest& request : requests) {
        AssumptionFlipPoint p;
        p.Key = request.Key;
        if (request.Set) {
            p.Point = nearestCrossing(
                [&](double value) {
                    NetWorthAssumptions changed = a;
                    request.Set(changed, value);
                    return advantageWith(in, changed);
                },
                request.Current, request.Range);
        }
        points.push_back(p);
    }
    return points;
}

TornadoRow tornadoRow(TornadoInput input, double low, double high, const Loan& loan,
                      const RentBuyInputs& in, const NetWorthAssumptions& a,
                      double RentBuyInputs::*inputMember) {
    RentBuyInputs changed = in;
    TornadoRow row{input, low, high, 0, 0};
    const auto advantage = [&] {
        return changesTheLoan(inputMember) ? advantageWith(changed, a)
                                           : advantageWith(loan, changed, a);
    };
    changed.*inputMember = low;
    row.AdvantageLow = advantage();
    changed.*inputMember = high;
    row.AdvantageHigh = advantage();
    return row;
}

// The assumptions in the tornado leave the loan as it is (the mortgage insurance rate is not
// among them).
TornadoRow tornadoRow(TornadoInput input, double low, double high, const Loan& loan,
                      const RentBuyInputs& in, const NetWorthAssumptions& a,
                      double NetWorthAssumptions::*member) {
    NetWorthAssumptions changed = a;
    TornadoRow row{input, low, high, 0, 0};
    changed.*member = low;
    row.AdvantageLow = advantageWith(loan, in, changed);
    changed.*member = high;
    row.AdvantageHigh = advantageWith(loan, in, changed);
    return row;
}

std::vector<TornadoRow> tornadoChecked(const Loan& loan, const RentBuyInputs& in,
                                       const NetWorthAssumptions& a) {
    const auto notBelowZero = [](double v) { return std::max(0.0, v); };
    std::vector<TornadoRow> rows;
    rows.reserve(10);
    rows.push_back(tornadoRow(TornadoInput::CurrentRent, in.CurrentRent * 0.9, in.CurrentRent * 1.1,
                              loan, in, a, &RentBuyInputs::CurrentRent));
    rows.push_back(tornadoRow(TornadoInput::AnnualRentIncrease, in.AnnualRentIncrease - 1,
                              in.AnnualRentIncrease + 1, loan, in, a,
                              &RentBuyInputs::AnnualRentIncrease));
    rows.push_back(tornadoRow(TornadoInput::HomeAppreciationPercentage,
                              in.HomeAppreciationPercentage - 2, in.HomeAppreciationPercentage + 2,
                              loan, in, a, &RentBuyInputs::HomeAppreciationPercentage));
    rows.push_back(tornadoRow(TornadoInput::InvestmentReturn,
                              keptAboveTotalLoss(a.InvestmentReturn - 2), a.InvestmentReturn + 2,
                              loan, in, a, &NetWorthAssumptions::InvestmentReturn));
    rows.push_back(tornadoRow(TornadoInput::InterestRate, notBelowZero(in.InterestRate - 1),
                              in.InterestRate + 1, loan, in, a, &RentBuyInputs::InterestRate));
    {
        TornadoRow row{TornadoInput::YearsUntilSell, 0, 0, 0, 0};
        RentBuyInputs changed = in;
        changed.YearsUntilSell = std::max(1, in.YearsUntilSell - 3);
        row.Low = changed.YearsUntilSell;
        row.AdvantageLow = advantageWith(loan, changed, a);
        changed.YearsUntilSell = in.YearsUntilSell + 3;
        row.High = changed.YearsUntilSell;
        row.AdvantageHigh = advantageWith(loan, changed, a);
        rows.push_back(row);
    }
    rows.push_back(tornadoRow(TornadoInput::Maintenance, notBelowZero(a.Maintenance - 0.5),
                              a.Maintenance + 0.5, loan, in, a, &NetWorthAssumptions::Maintenance));
    rows.push_back(tornadoRow(TornadoInput::SellingCosts, notBelowZero(a.SellingCosts - 2),
                              a.SellingCosts + 2, loan, in, a, &NetWorthAssumptions::SellingCosts));
    rows.push_back(tornadoRow(TornadoInput::PropertyTaxRate, notBelowZero(in.PropertyTaxRate - 0.5),
                              in.PropertyTaxRate + 0.5, loan, in, a,
                              &RentBuyInputs::PropertyTaxRate));
    rows.push_back(tornadoRow(TornadoInput::PurchasePrice, in.PurchasePrice * 0.9,
                              in.PurchasePrice * 1.1, loan, in, a, &RentBuyInputs::PurchasePrice));
    return rows;
}

double axisPoint(double current, int index) {
    const int middle = MapPoints / 2;
    return current + MapSpan * (index - middle) / middle;
}

} // namespace

FlipRange flipRange(FlipInput input, const RentBuyInputs& in, const NetWorthAssumptions& a) {
    switch (input) {
    case FlipInput::CurrentRent:
        return {0, 100 * in.CurrentRent, 2};
    case FlipInput::HomeAppreciationPercentage:
    case FlipInput::InvestmentReturn:
        return {-10, 20, 3};
    case FlipInput::InterestRate:
        return {0, 25, 3};
    case FlipInput::PurchasePrice:
        return {0.01 * in.PurchasePrice, 10 * in.PurchasePrice, 2};
    case FlipInput::HouseholdIncome:
        return {0, std::clamp(10 * a.HouseholdIncome, 1e6, 1e8), 2};
    }
    return {};
}

const std::optional<FlipPoint>& FlipPoints::operator[](FlipInput input) const {
    switch (input) {
    case FlipInput::CurrentRent:
        return CurrentRent;
    case FlipInput::HomeAppreciationPercentage:
        return HomeAppreciationPercentage;
    case FlipInput::InvestmentReturn:
        return InvestmentReturn;
    case FlipInput::InterestRate:
        return InterestRate;
    case FlipInput::PurchasePrice:
        return PurchasePrice;
    case FlipInput::HouseholdIncome:
        break;
    }
    return HouseholdIncome;
}

std::optional<FlipPoint> flipPoint(FlipInput input, const RentBuyInputs& inputs,
                                   const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    return flipPointChecked(
        input, inputs, assumptions,
        detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions)));
}

std::optional<int32_t> minimumYears(const RentBuyInputs& inputs,
                                    const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    return minimumYearsChecked(detail::makeLoan(inputs, assumptions, MinimumYearsHorizon), inputs,
                               assumptions);
}

FlipPoints flipPoints(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    return flipPointsChecked(sharedLoan(inputs, assumptions), inputs, assumptions);
}

std::vector<AssumptionFlipPoint> assumptionFlipPoints(const RentBuyInputs& inputs,
                                                      const NetWorthAssumptions& assumptions,
                                                      std::span<const FlipRequest> requests) {
    detail::requireValid(inputs, assumptions);
    return assumptionFlipPointsChecked(inputs, assumptions, requests);
}

std::vector<TornadoRow> tornado(const RentBuyInputs& inputs,
                                const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    return tornadoChecked(sharedLoan(inputs, assumptions), inputs, assumptions);
}

SensitivityResult sensitivity(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                              std::span<const FlipRequest> requests) {
    detail::requireValid(inputs, assumptions);
    const Loan loan = sharedLoan(inputs, assumptions);
    SensitivityResult r;
    r.Advantage = advantageWith(loan, inputs, assumptions);
    r.Flip = flipPointsChecked(loan, inputs, assumptions);
    r.Tornado = tornadoChecked(loan, inputs, assumptions);
    r.FederalTaxes = assumptions.TaxModel == TaxModel::Federal;
    r.More = assumptionFlipPointsChecked(inputs, assumptions, requests);
    return r;
}

AdvantageMap advantageMap(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                          int threads) {
    detail::requireValid(inputs, assumptions);
    const detail::NetWorthPlan plan =
        detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions));
    AdvantageMap map;
    map.Appreciation.resize(MapPoints);
    map.Return.resize(MapPoints);
    std::vector<double> growth(MapPoints);
    for (int i = 0; i < MapPoints; ++i) {
        map.Appreciation[i] = axisPoint(inputs.HomeAppreciationPercentage, i);
        map.Return[i] = keptAboveTotalLoss(axisPoint(assumptions.InvestmentReturn, i));
        growth[i] = detail::monthlyGrowth(map.Return[i]);
    }
    map.Advantage.resize(std::size_t{MapPoints} * MapPoints);

    // Rows are dealt out in a fixed pattern and each cell is computed alone, so the thread count
    // changes no result; a failure is reported for the first row that failed.
    if (threads <= 0)
        threads = usableProcessors();
    threads = std::min(threads, MapPoints);
    std::vector<std::exception_ptr> failures(MapPoints);
    const auto fillRows = [&](int first) {
        for (int i = first; i < MapPoints; i += threads) {
            try {
                detail::advantagesAtHorizon(plan, plan.StartRent, map.Appreciation[i],
                                            growth.data(), MapPoints,
                                            map.Advantage.data() + std::size_t(i) * MapPoints);
            } catch (...) {
                failures[std::size_t(i)] = std::current_exception();
                return;
            }
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(fillRows, t);
        fillRows(0);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return map;
}

} // namespace hw
