#pragma once

// The month-by-month loop of the net-worth comparison, shared by the fixed-rate comparison, its
// sensitivity and the Monte Carlo paths so that all of them compute the same thing. Internal to
// the calc library: callers outside it use NetWorth.h, Sensitivity.h and MonteCarlo.h.
//
// A run is a plan (everything fixed for it, the loan month by month included) and a state (what
// changes from year to year); runYear() advances the state by one year at given rates. Years can
// therefore be run one at a time with different rates, and paths resumed where they stopped.

#include "MathErrors.h"
#include "NetWorth.h"
#include "NetWorthLife.h"
#include "NetWorthTaxes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace hw::detail {

// The loan's part of one month, the same on every path.
struct LoanMonth {
    double Payment = 0; // 0 once the term is over
    double Interest = 0;
    double Principal = 0;
    double PMI = 0;
    double Balance = 0; // after this month's payment
    double Rate = 0;    // the yearly rate in percent, 0 once repaid
    double Costs = 0;   // a refinance's costs, paid in cash this month
};

// Consecutive months of one year whose loan part costs the same (a payment and mortgage
// insurance, bit for bit), so a run that does not list the months works them out once.
struct LoanStretch {
    int32_t Months = 0;
    double Payment = 0;
    double PMI = 0;
    double Costs = 0;
};

// One year of the loan as runYear() needs it when the months are not listed.
struct LoanYear {
    double Interest = 0;      // the 12 months' interest, summed in order
    int32_t FirstStretch = 0; // months 1..11 are Stretches[First .. First + Count)
    int32_t StretchCount = 0;
    double LastPayment = 0; // month 12, which also takes the year's tax saving
    double LastPMI = 0;
    double LastCosts = 0;
    double YearEndBalance = 0;
};

// The loan month by month over a horizon, which depends only on the price, the down payment,
// the term, the interest rate, the mortgage insurance and the loan-over-time assumptions: runs
// that change other inputs share it.
struct NetWorthLoan {
    int32_t Years = 0;      // the horizon it covers
    int32_t TermMonths = 0; // 12 * TermInYears: payments are made in months 1..TermMonths
    double DownPayment = 0;
    double Borrowed = 0;
    double Payment = 0;    // the first month's (scheduled) payment
    double PointsCost = 0; // discount points, paid in cash at purchase
    // Months 1..12 * Years at index month - 1, when asked for. Balances come from the classic
    // closed form while payments remain, and are 0 once the loan is repaid.
    std::vector<LoanMonth> Months;
    std::vector<LoanYear> ByYear; // the same months by year, index year - 1
    std::vector<LoanStretch> Stretches;
    // Made by makeScreeningLoan() with balances from the recurrence: good for telling on which
    // side of zero an advantage far from it lies, never for a figure that is shown.
    bool Screening = false;
    bool NearPMIThreshold = false; // a screening balance so close to it that the side may differ
};

// A figure added here that one of the bridge's factors covers needs its off value in
// switchFactors() (NetWorthBridge.cpp).
struct NetWorthPlan {
    int32_t Years = 0; // the horizon n, at most Loan->Years
    std::shared_ptr<const NetWorthLoan> Loan;
    double Price = 0;
    double DownPayment = 0;
    double Borrowed = 0;
    double Payment = 0;

    double StartRent = 0;
    double RentGrowth = 1;      // 1 + AnnualRentIncrease / 100
    double Appreciation = 0;    // HomeAppreciationPercentage, for fixed-rate runs
    double Growth = 1;          // monthly growth factor of InvestmentReturn, for fixed-rate runs
    double FeeFactor = 1;       // share of a month's grown balance the fund fee leaves, any run
    double Invested = 1;        // share of each month's difference invested (SavingDiscipline)
    double PropertyTaxRate = 0; // fraction of the value per year
    double MaintenanceRate = 0; // likewise
    double MonthlyInsurance = 0;
    double MonthlyHOA = 0;
    double TaxRate = 0;
    double StandardDeduction = 0;
    double OtherDeductions = 0;
    double DeductionWithoutHome = 0; // what the household deducts anyway
    double MonthlyRentersInsurance = 0;
    double SaleFactor = 1;    // share of the sale price that the seller keeps
    double PurchaseBasis = 0; // price plus closing costs
    double HomeSaleExclusion = 0;
    double GainsTaxRate = 0;
    double StartPortfolio = 0; // the renter's: the down payment and closing costs kept
    PlanTaxes Taxes;           // the Federal model's returns; the figures above are the Simple's
    // One-off costs and rental income; null when none is on. The switches are the bridge's.
    std::shared_ptr<const PlanLife> Life;
    double RentOutUpkeepRate = 0; // in place of MaintenanceRate while the home is rented out
    bool PayOneOffCosts = true;   // with the value they add
    bool PayLoanCosts = true;     // a refinance's costs
};

// The plan for a run over years years; the inputs are assumed valid (validateNetWorth()), except
// that years may differ from YearsUntilSell. Raises the classic loan functions' EMathError.
// Only a plan made withMonths can run with a month visitor (runYear()'s onMonth).
NetWorthPlan makePlan(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                      int32_t years, bool withMonths = false);

// The loan part of makePlan(), over years years. indexByYear, when given, holds at least `years`
// values: the index an adjustable rate follows at the start of each year (changingLoanMonths()).
std::shared_ptr<const NetWorthLoan> makeLoan(const RentBuyInputs& inputs,
                                             const NetWorthAssumptions& assumptions, int32_t years,
                                             bool withMonths = false,
                                             const double* indexByYear = nullptr);

// makeLoan() without its months, whose fixed-rate balances may differ from the exact ones in
// their last bits (NetWorthLoan::Screening says when they do). Raises what makeLoan() raises.
std::shared_ptr<const NetWorthLoan> makeScreeningLoan(const RentBuyInputs& inputs,
                                                      const NetWorthAssumptions& assumptions,
                                                      int32_t years);

// makePlan() with a loan already made by makeLoan() from the same price, down payment, term,
// interest rate and mortgage insurance rate over at least years years.
NetWorthPlan makePlan(std::shared_ptr<const NetWorthLoan> loan, const RentBuyInputs& inputs,
                      const NetWorthAssumptions& assumptions, int32_t years);

// The monthly factor by which invested money grows at a yearly return in percent.
inline double monthlyGrowth(double returnPercent) {
    return std::pow(1.0 + returnPercent / 100.0, 1.0 / 12.0);
}

// The monthly share of a balance that a yearly fee in percent leaves: twelve of them leave
// 1 - fee / 100. Exactly 1 without a fee.
inline double feeFactor(double feePercent) {
    return feePercent == 0 ? 1.0 : std::pow(1.0 - feePercent / 100.0, 1.0 / 12.0);
}

struct NetWorthState {
    double HomeValue = 0; // at the start of the coming year
    double Rent = 0;      // monthly rent of the coming year
    double OwnerPortfolio = 0;
    double OwnerPaidIn = 0;
    double RenterPortfolio = 0;
    double RenterPaidIn = 0;
};

inline NetWorthState startState(const NetWorthPlan& plan) {
    NetWorthState s;
    s.HomeValue = plan.Price;
    s.Rent = plan.StartRent;
    s.RenterPortfolio = plan.StartPortfolio;
    s.RenterPaidIn = plan.StartPortfolio;
    return s;
}

// What a plan may hold, for the run's helpers below: AnyPlan tests whether the home's life
// (PlanLife) and the Federal model are on; PlainPlan, for a plan with neither, leaves the tests
// out of its runs.
struct AnyPlan {
    static constexpr bool MayHaveLife = true;
    static constexpr bool MayBeFederal = true;
};
struct PlainPlan {
    static constexpr bool MayHaveLife = false;
    static constexpr bool MayBeFederal = false;
};

template <class Kind> [[gnu::always_inline]] inline bool hasLife(const NetWorthPlan& p) {
    return Kind::MayHaveLife && p.Life;
}

template <class Kind> [[gnu::always_inline]] inline bool federalTaxes(const NetWorthPlan& p) {
    return Kind::MayBeFederal && p.Taxes.federal();
}

// The income tax that owning saves in a year, from the year's interest and property tax; the
// saving may exceed the month's costs. Simple: only the part of the home's deductions above what
// would be deducted anyway saves tax, at the one rate. Federal: the renter's tax less the
// owner's, whose return is left in owner (also for the tax on gains).
// Rent collected is the owner's income: Simple, taxed at the one rate; Federal, added to the
// owner's taxable income, with the state's tax on it at its flat rate.
template <class Kind = AnyPlan>
[[gnu::always_inline]] inline double yearTaxSaving(const NetWorthPlan& p, int32_t year,
                                                   double interestPaid, double propertyTaxPaid,
                                                   OwnerYearTax& owner) {
    const double rent =
        hasLife<Kind>(p) ? p.Life->Years[static_cast<std::size_t>(year - 1)].TaxableRent : 0.0;
    if (federalTaxes<Kind>(p)) {
        const auto i = static_cast<std::size_t>(year - 1);
        const PlanTaxYear& y = p.Taxes.Years[i];
        owner = ownerYearTax(p.Taxes.Tables[i], y, propertyTaxPaid);
        if (rent != 0) {
            owner.TaxableIncome += rent;
            owner.Tax = ordinaryTax(p.Taxes.Tables[i], owner.TaxableIncome);
        }
        if (p.Taxes.FederalIncomeTax) {
            if (rent != 0)
                return y.Renter.Tax - owner.Tax - p.Life->StateTaxRate * rent;
            return y.Renter.Tax - owner.Tax;
        }
    }
    const double saving =
        p.TaxRate *
        (std::max(p.StandardDeduction, interestPaid + propertyTaxPaid + p.OtherDeductions) -
         p.DeductionWithoutHome);
    if (rent != 0)
        return saving - p.TaxRate * rent;
    return saving;
}

// The value one-off costs have added by the year's end, which raises the basis of the sale.
template <class Kind = AnyPlan>
[[gnu::always_inline]] inline double purchaseBasis(const NetWorthPlan& p, int32_t year) {
    if (hasLife<Kind>(p) && p.PayOneOffCosts)
        return p.PurchaseBasis + p.Life->Years[static_cast<std::size_t>(year - 1)].BasisAdded;
    return p.PurchaseBasis;
}

// The tax on the gains if everything were sold at the year's end.
template <class Kind = AnyPlan>
[[gnu::always_inline]] inline SaleTaxes saleTaxes(const NetWorthPlan& p, int32_t year,
                                                  double proceeds, double ownerGain,
                                                  double renterGain, const OwnerYearTax& owner) {
    if (Kind::MayBeFederal && p.Taxes.FederalGainsTax) {
        const auto i = static_cast<std::size_t>(year - 1);
        return federalSaleTaxes(p.Taxes.Tables[i], p.Taxes.Years[i], proceeds,
                                purchaseBasis(p, year), ownerGain, renterGain, owner);
    }
    SaleTaxes s;
    s.Home = p.GainsTaxRate *
             std::max(0.0, proceeds - purchaseBasis<Kind>(p, year) - p.HomeSaleExclusion);
    s.Owner = p.GainsTaxRate * std::max(0.0, ownerGain);
    s.Renter = p.GainsTaxRate * std::max(0.0, renterGain);
    return s;
}

// Pass as the month visitor when the months are not wanted; the compiler then drops them.
struct IgnoreMonths {};

[[noreturn]] inline void throwNotFinite(double value) {
    if (std::isnan(value))
        throw EInvalidOp();
    throw EOverflow();
}

// Whether growing nothing by a factor leaves nothing, of the same sign: a finite factor of at
// least 0.
inline bool keepsNothing(double growth) {
    return growth >= 0 && std::isfinite(growth);
}

// `months` months of growth, each followed by investing the share `invested` of the difference
// of the outlays on the side that pays less, as the month loop of runYear() does it. plainGrowth
// is keepsNothing(growth).
inline void investMonths(NetWorthState& s, double growth, bool plainGrowth, double outlayDifference,
                         double invested, int32_t months) {
    if (outlayDifference > 0) {
        const double difference = outlayDifference * invested;
        if (s.OwnerPortfolio == 0 && plainGrowth) {
            // The owner's empty portfolio stays empty.
#pragma GCC unroll 4
            for (int32_t m = 0; m < months; ++m) {
                s.RenterPortfolio = s.RenterPortfolio * growth + difference;
                s.RenterPaidIn += difference;
            }
            return;
        }
#pragma GCC unroll 4
        for (int32_t m = 0; m < months; ++m) {
            s.OwnerPortfolio *= growth;
            s.RenterPortfolio = s.RenterPortfolio * growth + difference;
            s.RenterPaidIn += difference;
        }
        return;
    }
    const double intoOwner = (0.0 - outlayDifference) * invested;
#pragma GCC unroll 4
    for (int32_t m = 0; m < months; ++m) {
        s.OwnerPortfolio = s.OwnerPortfolio * growth + intoOwner;
        s.RenterPortfolio *= growth;
        s.OwnerPaidIn += intoOwner;
    }
}

inline void investMonths(NetWorthState& s, double growth, double outlayDifference, double invested,
                         int32_t months) {
    investMonths(s, growth, keepsNothing(growth), outlayDifference, invested, months);
}

// What a year's months add up to for the tax saving.
struct YearSums {
    double InterestPaid = 0;
    double PropertyTaxPaid = 0;
    double TaxSaving = 0;
    OwnerYearTax OwnerTax; // the Federal model's owner's return
};

// A year's months as the home's life changes them (see NetWorthLife.h).
struct LifeMonths {
    const LifeYear* Year = nullptr; // null when nothing is on
    double Maintenance = 0;         // the month's upkeep: maintenance, or upkeep while let
    double Monthly = 0;             // added to each month's outlay
    double OneOff = 0;              // added to the twelfth month's
    double OwnerRent = 0;           // of Monthly, what the owner pays to live elsewhere
};

template <class Kind = AnyPlan>
[[gnu::always_inline]] inline LifeMonths lifeMonths(const NetWorthPlan& p, const NetWorthState& s,
                                                    int32_t year, double maintenance) {
    LifeMonths m;
    m.Maintenance = maintenance;
    if (!hasLife<Kind>(p))
        return m;
    const LifeYear& y = p.Life->Years[static_cast<std::size_t>(year - 1)];
    m.Year = &y;
    if (y.RentedOut) {
        m.Maintenance = p.RentOutUpkeepRate * s.HomeValue / 12.0;
        m.OwnerRent = s.Rent + p.MonthlyRentersInsurance;
    }
    m.Monthly = m.OwnerRent + y.MonthlyFee - y.MonthlyIncome;
    m.OneOff = p.PayOneOffCosts ? y.OneOffCost : 0.0;
    return m;
}

// The owner's part of one year's outlays for a run that does not list the months: the same
// operations as the month loop of runYear(), in the same order, with what is equal from month to
// month worked out once. Calls onOutlay(months, ownerOutlay) for consecutive months whose outlay
// is the same, in order, the last month (with the tax saving) on its own. Only in a year the
// home is let out (LifeYear::RentedOut, when the owner pays rent elsewhere) does an outlay
// depend on the rent. `year` must lie within the plan's horizon; s is read before the first call.
template <class Kind = AnyPlan, class OnOutlay>
[[gnu::always_inline]] inline YearSums ownerOutlays(const NetWorthPlan& p, const NetWorthState& s,
                                                    int32_t year, OnOutlay&& onOutlay) {
    const double propertyTax = p.PropertyTaxRate * s.HomeValue / 12.0;
    const LifeMonths life = lifeMonths<Kind>(p, s, year, p.MaintenanceRate * s.HomeValue / 12.0);
    const double maintenance = life.Maintenance;
    const LoanYear& ly = p.Loan->ByYear[static_cast<std::size_t>(year - 1)];
    YearSums sums;
    sums.InterestPaid = ly.Interest;
#pragma GCC unroll 12
    for (int32_t k = 1; k <= 12; ++k)
        sums.PropertyTaxPaid += propertyTax;
    const LoanStretch* stretch = p.Loan->Stretches.data() + ly.FirstStretch;
    for (int32_t i = 0; i < ly.StretchCount; ++i) {
        const LoanStretch& st = stretch[i];
        double ownerOutlay = st.Payment + propertyTax + maintenance + p.MonthlyInsurance +
                             p.MonthlyHOA + st.PMI + (p.PayLoanCosts ? st.Costs : 0.0);
        if (life.Year)
            ownerOutlay += life.Monthly;
        onOutlay(st.Months, ownerOutlay);
    }
    sums.TaxSaving =
        yearTaxSaving<Kind>(p, year, sums.InterestPaid, sums.PropertyTaxPaid, sums.OwnerTax);
    double lastOutlay = ly.LastPayment + propertyTax + maintenance + p.MonthlyInsurance +
                        p.MonthlyHOA + ly.LastPMI + (p.PayLoanCosts ? ly.LastCosts : 0.0);
    if (life.Year) {
        lastOutlay += life.Monthly;
        lastOutlay += life.OneOff;
    }
    lastOutlay -= sums.TaxSaving;
    onOutlay(1, lastOutlay);
    return sums;
}

// ownerOutlays() calling onStretch(months, difference) with the owner's outlay less the
// renter's.
template <class OnStretch>
[[gnu::always_inline]] inline YearSums yearOutlays(const NetWorthPlan& p, const NetWorthState& s,
                                                   int32_t year, OnStretch&& onStretch) {
    const double renterOutlay = s.Rent + p.MonthlyRentersInsurance;
    return ownerOutlays(p, s, year, [&](int32_t months, double ownerOutlay) {
        onStretch(months, ownerOutlay - renterOutlay);
    });
}

// The home's value and the rent of the coming year, at the end of a year.
inline void advanceHomeAndRent(const NetWorthPlan& p, NetWorthState& s,
                               double appreciationPercent) {
    s.HomeValue = s.HomeValue * (1.0 + appreciationPercent / 100.0);
    s.Rent = s.Rent * p.RentGrowth;
}

// The value the year's one-off costs add, after its appreciation.
template <class Kind = AnyPlan>
[[gnu::always_inline]] inline void addImprovements(const NetWorthPlan& p, NetWorthState& s,
                                                   int32_t year) {
    if (hasLife<Kind>(p) && p.PayOneOffCosts)
        s.HomeValue += p.Life->Years[static_cast<std::size_t>(year - 1)].ValueAdded;
}

// A year's row, into a row as it is made, from what its months and its end came to; s holds the
// year's end.
inline void writeYearRow(NetWorthYear& row, const NetWorthPlan& p, const NetWorthState& s,
                         int32_t year, const YearSums& sums, const SaleTaxes& sale,
                         double proceeds) {
    row.Year = year;
    row.HomeValue = s.HomeValue;
    const double balance = p.Loan->ByYear[static_cast<std::size_t>(year - 1)].YearEndBalance;
    row.Balance = balance;
    row.InterestPaid = sums.InterestPaid;
    row.PropertyTax = sums.PropertyTaxPaid;
    row.TaxSavings = sums.TaxSaving;
    row.OwnerPortfolio = s.OwnerPortfolio;
    row.RenterPortfolio = s.RenterPortfolio;
    row.NetWorthBuy = proceeds - balance - sale.Home + s.OwnerPortfolio - sale.Owner;
    row.NetWorthRent = s.RenterPortfolio - sale.Renter;
    if (p.Taxes.federal())
        recordTaxes(p.Taxes, year, sums.OwnerTax, sale, row);
    if (p.Life) {
        const LifeYear& y = p.Life->Years[static_cast<std::size_t>(year - 1)];
        row.OneOffCosts = p.PayOneOffCosts ? y.OneOffCost : 0.0;
        double collected = 0;
        for (int32_t k = 0; k < 12; ++k)
            collected += y.MonthlyIncome;
        row.RentalIncome = collected;
        row.RentedOut = y.RentedOut;
    }
}

// Runs year `year` (1-based; the state must hold the end of the year before) at a yearly home
// appreciation in percent and a monthly growth factor of invested money (before the plan's fund
// fee, which is netted from it here), calls onMonth with
// each month's NetWorthMonth, and returns the year's row. Throws EOverflow or EInvalidOp when
// the year's net worths are no longer finite numbers.
template <class OnMonth>
NetWorthYear runYear(const NetWorthPlan& p, NetWorthState& s, int32_t year,
                     double appreciationPercent, double growth, OnMonth&& onMonth) {
    growth *= p.FeeFactor;
    if (year < 1 || year > p.Years) [[unlikely]]
        throw std::out_of_range("A year outside the plan's horizon");
    const double propertyTax = p.PropertyTaxRate * s.HomeValue / 12.0;
    const LifeMonths life = lifeMonths(p, s, year, p.MaintenanceRate * s.HomeValue / 12.0);
    const double maintenance = life.Maintenance;
    const double renterOutlay = s.Rent + p.MonthlyRentersInsurance;
    const int32_t monthsBefore = 12 * (year - 1);
    // Only a plan made with its months has them (asked for with a month visitor).
    const LoanMonth* loan = p.Loan->Months.empty() ? nullptr : p.Loan->Months.data() + monthsBefore;

    double interestPaid = 0;
    double propertyTaxPaid = 0;
    double taxSaving = 0;
    OwnerYearTax ownerTax;
    if constexpr (std::is_same_v<std::decay_t<OnMonth>, IgnoreMonths>) {
        const YearSums sums = yearOutlays(p, s, year, [&](int32_t months, double difference) {
            investMonths(s, growth, difference, p.Invested, months);
        });
        interestPaid = sums.InterestPaid;
        propertyTaxPaid = sums.PropertyTaxPaid;
        taxSaving = sums.TaxSaving;
        ownerTax = sums.OwnerTax;
    } else {
        if (!loan) [[unlikely]]
            throw std::logic_error("A plan without its months cannot list them");
        for (int32_t k = 1; k <= 12; ++k) {
            const LoanMonth& l = loan[k - 1];
            const double loanCosts = p.PayLoanCosts ? l.Costs : 0.0;
            double ownerOutlay = l.Payment + propertyTax + maintenance + p.MonthlyInsurance +
                                 p.MonthlyHOA + l.PMI + loanCosts;
            if (life.Year)
                ownerOutlay += life.Monthly;
            interestPaid += l.Interest;
            propertyTaxPaid += propertyTax;
            if (k == 12) {
                taxSaving = yearTaxSaving(p, year, interestPaid, propertyTaxPaid, ownerTax);
                if (life.Year)
                    ownerOutlay += life.OneOff;
                ownerOutlay -= taxSaving;
            }

            s.OwnerPortfolio *= growth;
            s.RenterPortfolio *= growth;
            const double difference = ownerOutlay - renterOutlay;
            double intoOwner = 0;
            double intoRenter = 0;
            double spent = 0;
            if (difference > 0) {
                intoRenter = difference * p.Invested;
                spent = difference - intoRenter;
                s.RenterPortfolio += intoRenter;
                s.RenterPaidIn += intoRenter;
            } else {
                const double saved = 0.0 - difference; // never -0 in the ledger
                intoOwner = saved * p.Invested;
                spent = saved - intoOwner;
                s.OwnerPortfolio += intoOwner;
                s.OwnerPaidIn += intoOwner;
            }

            if constexpr (!std::is_same_v<std::decay_t<OnMonth>, IgnoreMonths>) {
                NetWorthMonth month;
                month.Year = year;
                month.Month = k;
                month.MonthNumber = monthsBefore + k;
                month.Rent = s.Rent;
                month.MortgagePayment = l.Payment;
                month.Interest = l.Interest;
                month.Principal = l.Principal;
                month.PMI = l.PMI;
                month.PropertyTax = propertyTax;
                month.Maintenance = maintenance;
                month.HomeownersInsurance = p.MonthlyInsurance;
                month.RentersInsurance = p.MonthlyRentersInsurance;
                month.HOAFees = p.MonthlyHOA;
                month.TaxSaving = k == 12 ? taxSaving : 0.0;
                month.InterestRate = l.Rate;
                month.LoanCosts = loanCosts;
                if (life.Year) {
                    month.OneOffCost = k == 12 ? life.OneOff : 0.0;
                    month.RentalIncome = life.Year->MonthlyIncome;
                    month.ManagementFee = life.Year->MonthlyFee;
                    month.OwnerRent = life.OwnerRent;
                }
                month.Spent = spent;
                month.OwnerOutlay = ownerOutlay;
                month.RenterOutlay = renterOutlay;
                month.PaidIntoOwnerPortfolio = intoOwner;
                month.PaidIntoRenterPortfolio = intoRenter;
                month.Balance = l.Balance;
                month.OwnerPortfolio = s.OwnerPortfolio;
                month.RenterPortfolio = s.RenterPortfolio;
                if (k == 12 && p.Taxes.federal())
                    recordMonthTaxes(p.Taxes, year, ownerTax, month);
                onMonth(month);
            }
        }
    }

    advanceHomeAndRent(p, s, appreciationPercent);
    addImprovements(p, s, year);

    const double proceeds = s.HomeValue * p.SaleFactor;
    const SaleTaxes sale = saleTaxes(p, year, proceeds, s.OwnerPortfolio - s.OwnerPaidIn,
                                     s.RenterPortfolio - s.RenterPaidIn, ownerTax);

    const YearSums sums{interestPaid, propertyTaxPaid, taxSaving, ownerTax};
    NetWorthYear row;
    writeYearRow(row, p, s, year, sums, sale, proceeds);
    if (!std::isfinite(row.NetWorthBuy)) [[unlikely]]
        throwNotFinite(row.NetWorthBuy);
    if (!std::isfinite(row.NetWorthRent)) [[unlikely]]
        throwNotFinite(row.NetWorthRent);
    return row;
}

// The two net worths at the end of a year.
struct NetWorths {
    double Buy = 0;
    double Rent = 0;
};

// Pass as runYearsQuietly()'s year visitor when the rows are not wanted.
struct IgnoreYears {
    void operator()(int32_t, const NetWorthState&, const YearSums&, const SaleTaxes&,
                    double) const {}
};

// Pass as runYearsQuietly()'s outlay visitor when the owner's outlays are not wanted.
struct IgnoreOutlays {
    void operator()(int32_t, int32_t, double) const {}
};

// runYearsQuietly() for a plan of the given kind.
template <class Kind, class OnYear, class OnOutlay>
NetWorths runYearsAs(const NetWorthPlan& p, NetWorthState& state, int32_t from, int32_t to,
                     double appreciationPercent, double growth, OnYear&& onYear,
                     OnOutlay&& onOutlay) {
    // What runYear() works out every year is the same from year to year.
    growth *= p.FeeFactor;
    const bool plainGrowth = keepsNothing(growth);
    const double appreciation = 1.0 + appreciationPercent / 100.0;
    const double invested = p.Invested;
    // A local copy, so that its stores cannot alias the plan's figures and force them reloaded.
    NetWorthState s = state;
    NetWorths w;
    for (int32_t year = from; year <= to; ++year) {
        // As yearOutlays() has it.
        const double renterOutlay = s.Rent + p.MonthlyRentersInsurance;
        const YearSums sums =
            ownerOutlays<Kind>(p, s, year, [&](int32_t months, double ownerOutlay) {
                onOutlay(year, months, ownerOutlay);
                investMonths(s, growth, plainGrowth, ownerOutlay - renterOutlay, invested, months);
            });
        s.HomeValue = s.HomeValue * appreciation;
        s.Rent = s.Rent * p.RentGrowth;
        addImprovements<Kind>(p, s, year);
        const double proceeds = s.HomeValue * p.SaleFactor;
        const SaleTaxes sale = saleTaxes<Kind>(p, year, proceeds, s.OwnerPortfolio - s.OwnerPaidIn,
                                               s.RenterPortfolio - s.RenterPaidIn, sums.OwnerTax);
        const double balance = p.Loan->ByYear[static_cast<std::size_t>(year - 1)].YearEndBalance;
        w.Buy = proceeds - balance - sale.Home + s.OwnerPortfolio - sale.Owner;
        w.Rent = s.RenterPortfolio - sale.Renter;
        if (!std::isfinite(w.Buy)) [[unlikely]]
            throwNotFinite(w.Buy);
        if (!std::isfinite(w.Rent)) [[unlikely]]
            throwNotFinite(w.Rent);
        onYear(year, std::as_const(s), sums, sale, proceeds);
    }
    state = s;
    return w;
}

// Runs years from..to (the state holding the end of year from - 1, 1 <= from <= to <= the plan's
// horizon) as runYear() runs them without a month visitor, with what they have in common worked
// out once: the net worths at the end of year `to`. onYear(year, s, sums, sale, proceeds) is
// called at each year's end, when its net worths are finite, with what writeYearRow() takes, and
// onOutlay(year, months, ownerOutlay) with each of ownerOutlays()'s. Throws what runYear() throws.
template <class OnYear = IgnoreYears, class OnOutlay = IgnoreOutlays>
NetWorths runYearsQuietly(const NetWorthPlan& p, NetWorthState& state, int32_t from, int32_t to,
                          double appreciationPercent, double growth, OnYear&& onYear = {},
                          OnOutlay&& onOutlay = {}) {
    if (!p.Life && !p.Taxes.federal())
        return runYearsAs<PlainPlan>(p, state, from, to, appreciationPercent, growth, onYear,
                                     onOutlay);
    return runYearsAs<AnyPlan>(p, state, from, to, appreciationPercent, growth, onYear, onOutlay);
}

// Runs the plan's whole horizon at its fixed rates, handing each year's row to onYear and each
// month to onMonth.
template <class OnYear, class OnMonth>
void runFixedRates(const NetWorthPlan& plan, OnYear&& onYear, OnMonth&& onMonth) {
    NetWorthState s = startState(plan);
    if constexpr (std::is_same_v<std::decay_t<OnMonth>, IgnoreMonths>) {
        if (plan.Years >= 1)
            runYearsQuietly(plan, s, 1, plan.Years, plan.Appreciation, plan.Growth,
                            [&](int32_t year, const NetWorthState& end, const YearSums& sums,
                                const SaleTaxes& sale, double proceeds) {
                                NetWorthYear row;
                                writeYearRow(row, plan, end, year, sums, sale, proceeds);
                                onYear(row);
                            });
    } else {
        for (int32_t y = 1; y <= plan.Years; ++y)
            onYear(runYear(plan, s, y, plan.Appreciation, plan.Growth, onMonth));
    }
}

// Runs of one plan at its fixed rates that differ only in the starting rent, each the same as
// netWorthsAtHorizon(plan, startRent, plan.Appreciation, plan.Growth): the home, the owner's
// outlays, the tax saving and the home's sale do not depend on the rent, so they are worked out
// once, and each run is left the two portfolios (and the years the home is let out, in which the
// owner pays rent as well). The plan must outlive it.
class RentRuns {
public:
    explicit RentRuns(const NetWorthPlan& plan);
    // The same, made by the run at the plan's own rent, whose rows it writes into `rows`. Throws
    // what that run throws.
    RentRuns(const NetWorthPlan& plan, std::vector<NetWorthYear>& rows);

    NetWorths atHorizon(double startRent) const;
    const NetWorthPlan& plan() const { return m_plan; }

private:
    template <class Kind> NetWorths runAs(double startRent) const;

    struct Outlay {
        int32_t Months = 0;
        double Owner = 0;
    };
    struct Year {
        int32_t FirstOutlay = 0; // in m_outlays
        int32_t OutlayCount = 0;
        bool RentedOut = false; // its outlays are worked out in each run
        double HomeValue = 0;   // at the year's start
        double Proceeds = 0;    // of the home sold at the year's end
        OwnerYearTax OwnerTax;
    };
    const NetWorthPlan& m_plan;
    std::vector<Year> m_years;
    std::vector<Outlay> m_outlays;
};

// The advantage of buying at the plan's horizon, at its fixed rates, with another starting rent.
double advantageAtHorizon(const NetWorthPlan& plan, double startRent);

// The net worths at the plan's horizon at other fixed rates and another starting rent.
NetWorths netWorthsAtHorizon(const NetWorthPlan& plan, double startRent, double appreciationPercent,
                             double growth);

// The advantage of buying at the plan's horizon at other fixed rates.
double advantageAtHorizon(const NetWorthPlan& plan, double startRent, double appreciationPercent,
                          double growth);

// advantageAtHorizon(plan, startRent, appreciationPercent, growths[j]) into out[j] for every j
// below count, computed together: the outlays do not depend on the growth of invested money, so
// each month's is worked out once for all of them.
void advantagesAtHorizon(const NetWorthPlan& plan, double startRent, double appreciationPercent,
                         const double* growths, std::size_t count, double* out);

// breakEvenRent() for a plan whose inputs were already checked; advantageAtStartRent, when
// given, is advantageAtHorizon(plan) as the caller has already worked it out.
std::optional<double> breakEvenRent(const NetWorthPlan& plan,
                                    std::optional<double> advantageAtStartRent = std::nullopt);

// The same with runs already made for the plan.
std::optional<double> breakEvenRent(const RentRuns& runs,
                                    std::optional<double> advantageAtStartRent = std::nullopt);

// Throws InputRefused with the first problem, if there is one.
void requireValid(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

} // namespace hw::detail
