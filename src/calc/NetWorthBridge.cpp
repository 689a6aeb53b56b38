#include "NetWorthBridge.h"

#include "NetWorthMethod.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace hw {

namespace {

using detail::NetWorthPlan;

// The plan's figures that the factors switch, as the scenario has them.
struct FactorTerms {
    double Growth = 1;
    double FeeFactor = 1;
    double Invested = 1;
    double SaleFactor = 1;
    double PurchaseBasis = 0;
    double StartPortfolio = 0;
    double MaintenanceRate = 0;
    double RentOutUpkeepRate = 0;
    double MonthlyHOA = 0;
    double MonthlyRentersInsurance = 0;
    double StandardDeduction = 0;
    double OtherDeductions = 0;
    double DeductionWithoutHome = 0;
    double GainsTaxRate = 0;
    bool FederalIncomeTax = false;
    bool FederalGainsTax = false;
};

FactorTerms termsOf(const NetWorthPlan& p) {
    FactorTerms t;
    t.Growth = p.Growth;
    t.FeeFactor = p.FeeFactor;
    t.Invested = p.Invested;
    t.SaleFactor = p.SaleFactor;
    t.PurchaseBasis = p.PurchaseBasis;
    t.StartPortfolio = p.StartPortfolio;
    t.MaintenanceRate = p.MaintenanceRate;
    t.RentOutUpkeepRate = p.RentOutUpkeepRate;
    t.MonthlyHOA = p.MonthlyHOA;
    t.MonthlyRentersInsurance = p.MonthlyRentersInsurance;
    t.StandardDeduction = p.StandardDeduction;
    t.OtherDeductions = p.OtherDeductions;
    t.DeductionWithoutHome = p.DeductionWithoutHome;
    t.GainsTaxRate = p.GainsTaxRate;
    t.FederalIncomeTax = p.Taxes.FederalIncomeTax;
    t.FederalGainsTax = p.Taxes.FederalGainsTax;
    return t;
}

// Every switch in one place. Mortgage insurance is part of the loan's months, so it is switched
// by choosing the plan (see LoanPlans); everything else is a figure of the plan.
void switchFactors(NetWorthPlan& p, const FactorTerms& on, NetWorthFactors factors) {
    using F = NetWorthFactor;
    // Off, money one household saves is kept as cash, every dollar of it, as the classic
    // comparison counts it: no return, no fund fee, and nothing of it spent. The fee and the
    // saving discipline are part of what investing does, so they switch with the return.
    const bool investing = factors.has(F::InvestmentReturn);
    p.Growth = investing ? on.Growth : 1.0;
    p.FeeFactor = investing ? on.FeeFactor : 1.0;
    p.Invested = investing ? on.Invested : 1.0;

    const bool costs = factors.has(F::BuyingSellingCosts);
    p.SaleFactor = costs ? on.SaleFactor : 1.0;
    p.PurchaseBasis = costs ? on.PurchaseBasis : p.Price;
    // Off, discount points (in StartPortfolio) and a refinance's costs are not paid either.
    p.StartPortfolio = costs ? on.StartPortfolio : p.DownPayment;
    p.PayLoanCosts = costs;

    // One-off costs are upkeep too: off, none is paid and none adds value.
    const bool upkeep = factors.has(F::Upkeep);
    p.MaintenanceRate = upkeep ? on.MaintenanceRate : 0.0;
    p.RentOutUpkeepRate = upkeep ? on.RentOutUpkeepRate : 0.0;
    p.MonthlyHOA = upkeep ? on.MonthlyHOA : 0.0;
    p.PayOneOffCosts = upkeep;

    p.MonthlyRentersInsurance = factors.has(F::RentersInsurance) ? on.MonthlyRentersInsurance : 0.0;

    // Off: every dollar of the year's interest and property tax saves tax at the income-tax
    // rate, as the classic comparison counts it; no floor of a standard deduction, even when
    // the two add up to less than nothing.
    const bool deductionRule = factors.has(F::IncomeTaxSaving);
    p.StandardDeduction =
        deductionRule ? on.StandardDeduction : -std::numeric_limits<double>::infinity();
    p.OtherDeductions = deductionRule ? on.OtherDeductions : 0.0;
    p.DeductionWithoutHome = deductionRule ? on.DeductionWithoutHome : 0.0;
    // The Federal model's returns are the on-state of both tax factors.
    p.Taxes.FederalIncomeTax = deductionRule && on.FederalIncomeTax;

    p.GainsTaxRate = factors.has(F::GainsTax) ? on.GainsTaxRate : 0.0;
    p.Taxes.FederalGainsTax = factors.has(F::GainsTax) && on.FederalGainsTax;
}

// The loan with and without mortgage insurance: the only factor that changes the loan's months.
// Every evaluation with the same insurance shares one plan, its other figures switched in place.
class LoanPlans {
public:
    LoanPlans(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions)
        : m_with(detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions))),
          m_terms(termsOf(m_with)) {
        if (assumptions.PMIRate != 0) {
            NetWorthAssumptions uninsured = assumptions;
            uninsured.PMIRate = 0;
            m_without = detail::makePlan(inputs, uninsured, netWorthHorizon(inputs, uninsured));
        }
    }

    double advantage(NetWorthFactors factors) {
        NetWorthPlan& plan =
            factors.has(NetWorthFactor::MortgageInsurance) || !m_without.Loan ? m_with : m_without;
        switchFactors(plan, m_terms, factors);
        return detail::advantageAtHorizon(plan, plan.StartRent);
    }

    // advantage() without and with the investment return, in one pass when the factor changes
    // only the growth, which the months' outlays do not depend on; a fund fee or money spent
    // changes more, and then each is run alone.
    std::array<double, 2> advantageWithoutAndWithReturn(NetWorthFactors without) {
        const NetWorthFactors with = without.with(NetWorthFactor::InvestmentReturn);
        if (m_terms.FeeFactor != 1.0 || m_terms.Invested != 1.0)
            return {advantage(without), advantage(with)};
        NetWorthPlan& plan =
            with.has(NetWorthFactor::MortgageInsurance) || !m_without.Loan ? m_with : m_without;
        switchFactors(plan, m_terms, with);
        const double growths[2] = {1.0, plan.Growth};
        std::array<double, 2> advantages{};
        detail::advantagesAtHorizon(plan, plan.StartRent, plan.Appreciation, growths, 2,
                                    advantages.data());
        return advantages;
    }

    // The plan the factors run on, switched to them.
    NetWorthPlan& planFor(NetWorthFactors factors) {
        NetWorthPlan& plan =
            factors.has(NetWorthFactor::MortgageInsurance) || !m_without.Loan ? m_with : m_without;
        switchFactors(plan, m_terms, factors);
        return plan;
    }
    const FactorTerms& terms() const { return m_terms; }
    bool insuranceChangesTheLoan() const { return m_without.Loan != nullptr; }
    // Whether the loans have a refinance's costs for BuyingSellingCosts to leave out.
    bool loanCosts() const {
        return hasCosts(*m_with.Loan) || (m_without.Loan && hasCosts(*m_without.Loan));
    }

private:
    static bool hasCosts(const detail::NetWorthLoan& loan) {
        const auto nonzero = [](double c) { return std::bit_cast<uint64_t>(c) != 0; };
        return std::any_of(loan.Stretches.begin(), loan.Stretches.end(),
                           [&](const detail::LoanStretch& s) { return nonzero(s.Costs); }) ||
               std::any_of(loan.ByYear.begin(), loan.ByYear.end(),
                           [&](const detail::LoanYear& y) { return nonzero(y.LastCosts); });
    }

    NetWorthPlan m_with;
    NetWorthPlan m_without; // empty when there is no mortgage insurance to leave out
    FactorTerms m_terms;
};

constexpr uint32_t bitOf(NetWorthFactor f) {
    return 1u << static_cast<int>(f);
}

// Far enough from overflow that a year's net worths, sums of these and of taxes that are a
// fraction of the gains, are finite.
constexpr double FarFromOverflow = 1e300;

// The advantages of all 128 sets of factors into v, with the runs that differ only in what some
// factors change at the start or at the sale worked out together: the investment return's growth
// (when it changes nothing else), the money the renter starts with and the sale's costs (when no
// refinance has costs to leave out), and the tax on gains, which only the sale pays. Each run
// keeps its own portfolios and takes the same steps as alone, so every advantage is the same to
// the bit. A factor that changes nothing (no renter's insurance, mortgage insurance that leaves
// the loan as it is) is run once. False, with v unfinished, when a run comes near overflow:
// then each is run alone, to raise what it raises.
bool advantagesTogether(LoanPlans& plans, std::array<double, 128>& v) {
    using F = NetWorthFactor;
    const FactorTerms& on = plans.terms();
    uint32_t cellBits = 0; // worked out together
    if (on.FeeFactor == 1.0 && on.Invested == 1.0)
        cellBits |= bitOf(F::InvestmentReturn);
    if (!plans.loanCosts())
        cellBits |= bitOf(F::BuyingSellingCosts);
    const uint32_t saleBits = bitOf(F::GainsTax);
    uint32_t sameBits = 0; // switching them changes nothing
    if (!plans.insuranceChangesTheLoan())
        sameBits |= bitOf(F::MortgageInsurance);
    if (std::bit_cast<uint64_t>(on.MonthlyRentersInsurance) == 0)
        sameBits |= bitOf(F::RentersInsurance);
    constexpr uint32_t all = (1u << NetWorthFactorCount) - 1;
    const uint32_t streamBits = all & ~cellBits & ~saleBits & ~sameBits;

    struct Cell {
        uint32_t Bits = 0;
        double Growth = 1;
        bool PlainGrowth = true;
        detail::NetWorthState State;
    };
    std::vector<Cell> cells;
    for (uint32_t stream = 0; stream <= all; ++stream) {
        if ((stream & ~streamBits) != 0)
            continue;
        // The outlays of the stream, with the tax on gains on so that the Federal owner's
        // return is worked out for the sale.
        NetWorthPlan& p = plans.planFor(NetWorthFactors::fromBits(stream | cellBits | saleBits));
        if (p.Years < 1)
            return false;
        cells.clear();
        for (uint32_t c = 0; c <= cellBits; ++c) {
            if ((c & ~cellBits) != 0)
                continue;
            Cell cell;
            cell.Bits = stream | c;
            const NetWorthFactors f = NetWorthFactors::fromBits(cell.Bits);
            const bool investing = f.has(F::InvestmentReturn);
            cell.Growth = (investing ? on.Growth : 1.0) * (investing ? on.FeeFactor : 1.0);
            cell.PlainGrowth = detail::keepsNothing(cell.Growth);
            cell.State = detail::startState(p);
            const double start = f.has(F::BuyingSellingCosts) ? on.StartPortfolio : p.DownPayment;
            cell.State.RenterPortfolio = start;
            cell.State.RenterPaidIn = start;
            cells.push_back(cell);
        }
        detail::NetWorthState shared = detail::startState(p);
        const double appreciation = 1.0 + p.Appreciation / 100.0;
        const double invested = p.Invested;
        for (int32_t year = 1; year <= p.Years; ++year) {
            const detail::YearSums sums =
                detail::yearOutlays(p, shared, year, [&](int32_t months, double difference) {
                    for (Cell& cell : cells)
                        detail::investMonths(cell.State, cell.Growth, cell.PlainGrowth, difference,
                                             invested, months);
                });
            shared.HomeValue = shared.HomeValue * appreciation;
            shared.Rent = shared.Rent * p.RentGrowth;
            detail::addImprovements(p, shared, year);
            const double balance = p.Loan->ByYear[std::size_t(year - 1)].YearEndBalance;
            if (year < p.Years) {
                double largest = std::max(
                    {std::fabs(shared.HomeValue), std::fabs(shared.HomeValue * on.SaleFactor),
                     std::fabs(balance), std::fabs(on.PurchaseBasis), std::fabs(p.Price),
                     std::fabs(detail::purchaseBasis(p, year)), std::fabs(p.HomeSaleExclusion)});
                for (const Cell& cell : cells)
                    largest = std::max({largest, std::fabs(cell.State.OwnerPortfolio),
                                        std::fabs(cell.State.RenterPortfolio),
                                        std::fabs(cell.State.OwnerPaidIn),
                                        std::fabs(cell.State.RenterPaidIn)});
                if (!(largest < FarFromOverflow))
                    return false;
                continue;
            }
            // The sale at the horizon, as a run alone has it, for each cell with and without
            // the tax on gains.
            for (const Cell& cell : cells) {
                for (uint32_t sale : {0u, saleBits}) {
                    const uint32_t bits = cell.Bits | sale;
                    switchFactors(p, on, NetWorthFactors::fromBits(bits));
                    const detail::NetWorthState& s = cell.State;
                    const double proceeds = shared.HomeValue * p.SaleFactor;
                    const detail::SaleTaxes taxes =
                        detail::saleTaxes(p, year, proceeds, s.OwnerPortfolio - s.OwnerPaidIn,
                                          s.RenterPortfolio - s.RenterPaidIn, sums.OwnerTax);
                    const double buy =
                        proceeds - balance - taxes.Home + s.OwnerPortfolio - taxes.Owner;
                    const double rent = s.RenterPortfolio - taxes.Renter;
                    if (!std::isfinite(buy) || !std::isfinite(rent))
                        return false;
                    v[bits] = buy - rent;
                }
            }
        }
    }
    // What the factors that change nothing leave as it is.
    for (uint32_t s = 0; s <= all; ++s) {
        if ((s & sameBits) != 0)
            v[s] = v[s & ~sameBits];
    }
    return true;
}

// |S|! (n - |S| - 1)! / n! for a coalition S without the factor, by |S|.
constexpr std::array<double, NetWorthFactorCount> shapleyWeights() {
    std::array<double, NetWorthFactorCount> w{};
    double factorial[NetWorthFactorCount + 1] = {1};
    for (int32_t k = 1; k <= NetWorthFactorCount; ++k)
        factorial[k] = factorial[k - 1] * k;
    for (int32_t s = 0; s < NetWorthFactorCount; ++s)
        w[std::size_t(s)] =
            factorial[s] * factorial[NetWorthFactorCount - s - 1] / factorial[NetWorthFactorCount];
    return w;
}

} // namespace

const char* netWorthFactorName(NetWorthFactor factor) {
    switch (factor) {
    case NetWorthFactor::InvestmentReturn:
        return "InvestmentReturn";
    case NetWorthFactor::BuyingSellingCosts:
        return "BuyingSellingCosts";
    case NetWorthFactor::Upkeep:
        return "Upkeep";
    case NetWorthFactor::MortgageInsurance:
        return "MortgageInsurance";
    case NetWorthFactor::RentersInsurance:
        return "RentersInsurance";
    case NetWorthFactor::IncomeTaxSaving:
        return "IncomeTaxSaving";
    case NetWorthFactor::GainsTax:
        return "GainsTax";
    }
    return "";
}

double netWorthAdvantage(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                         NetWorthFactors on) {
    detail::requireValid(inputs, assumptions);
    return LoanPlans(inputs, assumptions).advantage(on);
}

NetWorthBridge netWorthBridge(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    const RentBuyResults classic = compareRentBuy(inputs);

    constexpr uint32_t subsets = 1u << NetWorthFactorCount;
    std::array<double, subsets> v{};
    LoanPlans plans(inputs, assumptions);
    constexpr uint32_t returnBit = 1u << static_cast<int>(NetWorthFactor::InvestmentReturn);
    if (!advantagesTogether(plans, v)) {
        for (uint32_t s = 0; s < subsets; ++s) {
            if (s & returnBit)
                continue;
            const std::array<double, 2> pair =
                plans.advantageWithoutAndWithReturn(NetWorthFactors::fromBits(s));
            v[s] = pair[0];
            v[s | returnBit] = pair[1];
        }
    }

    constexpr std::array<double, NetWorthFactorCount> weight = shapleyWeights();
    NetWorthBridge b;
    b.Classic = classic.TotalPaidRent - classic.TotalPaidBuy;
    // Up to the term the two agree to the cent, and the difference is rounding, not years.
    double classicTerms = v[0];
    if (loanChangesOverTime(assumptions) || homeLifeChanges(assumptions)) {
        // The same with the fixed loan and the home sold at the move, without rent: as far as
        // the classic comparison can follow.
        NetWorthAssumptions plain = assumptions;
        const NetWorthAssumptions off;
        plain.RateFixedYears = off.RateFixedYears;
        plain.RefinanceYear = off.RefinanceYear;
        plain.DiscountPoints = off.DiscountPoints;
        plain.ExtraMonthlyPayment = off.ExtraMonthlyPayment;
        plain.ExtraYearlyPayment = off.ExtraYearlyPayment;
        plain.OneOffCosts.clear();
        plain.RentalIncome = off.RentalIncome;
        plain.AfterMove = off.AfterMove;
        classicTerms = LoanPlans(inputs, plain).advantage(NetWorthFactors::none());
        b.LoanAndHome = v[0] - classicTerms;
    }
    b.AllYears = inputs.YearsUntilSell > inputs.TermInYears ? classicTerms - b.Classic : 0.0;
    for (int32_t i = 0; i < NetWorthFactorCount; ++i) {
        const uint32_t bit = 1u << i;
        double share = 0;
        for (uint32_t s = 0; s < subsets; ++s) {
            if ((s & bit) == 0)
                share +=
                    weight[std::size_t(NetWorthFactors::fromBits(s).count())] * (v[s | bit] - v[s]);
        }
        b.Shares[std::size_t(i)] = share;
    }
    b.NetWorth = v[subsets - 1];
    return b;
}

} // namespace hw
