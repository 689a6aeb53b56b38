#include "NetWorthBridge.h"

#include "NetWorthMethod.h"

#include <array>
#include <limits>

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

private:
    NetWorthPlan m_with;
    NetWorthPlan m_without; // empty when there is no mortgage insurance to leave out
    FactorTerms m_terms;
};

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
    for (uint32_t s = 0; s < subsets; ++s) {
        if (s & returnBit)
            continue;
        const std::array<double, 2> pair =
            plans.advantageWithoutAndWithReturn(NetWorthFactors::fromBits(s));
        v[s] = pair[0];
        v[s | returnBit] = pair[1];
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
