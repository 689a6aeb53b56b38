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
#include "NetWorthTaxes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace hw::detail {

// The loan's part of one month, the same on every path.
struct LoanMonth {
    double Payment = 0; // 0 once the term is over
    double Interest = 0;
    double Principal = 0;
    double PMI = 0;
    double Balance = 0; // after this month's payment
};

struct NetWorthPlan {
    int32_t Years = 0;      // the horizon n
    int32_t TermMonths = 0; // 12 * TermInYears: payments are made in months 1..TermMonths
    double Price = 0;
    double DownPayment = 0;
    double Borrowed = 0;
    double Payment = 0;
    // Months 1..12 * Years at index month - 1. Balances come from the classic closed form while
    // payments remain, and are 0 once the loan is repaid.
    std::vector<LoanMonth> Loan;

    double StartRent = 0;
    double RentGrowth = 1;      // 1 + AnnualRentIncrease / 100
    double Appreciation = 0;    // HomeAppreciationPercentage, for fixed-rate runs
    double Growth = 1;          // monthly growth factor of InvestmentReturn, for fixed-rate runs
    double PropertyTaxRate = 0; // fraction of the value per year
    double MaintenanceRate = 0; // likewise
    double MonthlyInsurance = 0;
    double MonthlyHOA = 0;
    double MonthlyRentersInsurance = 0;
    double SaleFactor = 1;     // share of the sale price that the seller keeps
    double PurchaseBasis = 0;  // price plus closing costs
    double StartPortfolio = 0; // the renter's: the down payment and closing costs kept
    PlanTaxes Taxes;           // income tax and tax on gains, by the model chosen
};

// The plan for a run over years years; the inputs are assumed valid (validateNetWorth()), except
// that years may differ from YearsUntilSell. Raises the classic loan functions' EMathError.
NetWorthPlan makePlan(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                      int32_t years);

// The monthly factor by which invested money grows at a yearly return in percent.
inline double monthlyGrowth(double returnPercent) {
    return std::pow(1.0 + returnPercent / 100.0, 1.0 / 12.0);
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

// Pass as the month visitor when the months are not wanted; the compiler then drops them.
struct IgnoreMonths {};

[[noreturn]] inline void throwNotFinite(double value) {
    if (std::isnan(value))
        throw EInvalidOp();
    throw EOverflow();
}

// Runs year `year` (1-based; the state must hold the end of the year before) at a yearly home
// appreciation in percent and a monthly growth factor of invested money, calls onMonth with
// each month's NetWorthMonth, and returns the year's row. Throws EOverflow or EInvalidOp when
// the year's net worths are no longer finite numbers.
template <class OnMonth>
NetWorthYear runYear(const NetWorthPlan& p, NetWorthState& s, int32_t year,
                     double appreciationPercent, double growth, OnMonth&& onMonth) {
    const double propertyTax = p.PropertyTaxRate * s.HomeValue / 12.0;
    const double maintenance = p.MaintenanceRate * s.HomeValue / 12.0;
    const double renterOutlay = s.Rent + p.MonthlyRentersInsurance;
    const int32_t monthsBefore = 12 * (year - 1);
    if (year < 1 || year > p.Years) [[unlikely]]
        throw std::out_of_range("A year outside the plan's horizon");
    const LoanMonth* loan = p.Loan.data() + monthsBefore;

    double interestPaid = 0;
    double propertyTaxPaid = 0;
    double taxSaving = 0;
    OwnerYearTax ownerTax;
    for (int32_t k = 1; k <= 12; ++k) {
        const LoanMonth& l = loan[k - 1];
        double ownerOutlay =
            l.Payment + propertyTax + maintenance + p.MonthlyInsurance + p.MonthlyHOA + l.PMI;
        interestPaid += l.Interest;
        propertyTaxPaid += propertyTax;
        if (k == 12) {
            taxSaving = yearTaxSaving(p.Taxes, year, interestPaid, propertyTaxPaid, ownerTax);
            ownerOutlay -= taxSaving;
        }

        s.OwnerPortfolio *= growth;
        s.RenterPortfolio *= growth;
        const double difference = ownerOutlay - renterOutlay;
        double intoOwner = 0;
        double intoRenter = 0;
        if (difference > 0) {
            intoRenter = difference;
            s.RenterPortfolio += intoRenter;
            s.RenterPaidIn += intoRenter;
        } else {
            intoOwner = 0.0 - difference; // never -0 in the ledger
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
            month.OwnerOutlay = ownerOutlay;
            month.RenterOutlay = renterOutlay;
            month.PaidIntoOwnerPortfolio = intoOwner;
            month.PaidIntoRenterPortfolio = intoRenter;
            month.Balance = l.Balance;
            month.OwnerPortfolio = s.OwnerPortfolio;
            month.RenterPortfolio = s.RenterPortfolio;
            onMonth(month);
        }
    }

    s.HomeValue = s.HomeValue * (1.0 + appreciationPercent / 100.0);
    s.Rent = s.Rent * p.RentGrowth;

    const double proceeds = s.HomeValue * p.SaleFactor;
    const SaleTaxes sale =
        saleTaxes(p.Taxes, year, proceeds, p.PurchaseBasis, s.OwnerPortfolio - s.OwnerPaidIn,
                  s.RenterPortfolio - s.RenterPaidIn, ownerTax);

    NetWorthYear row;
    row.Year = year;
    row.HomeValue = s.HomeValue;
    const double balance = loan[11].Balance;
    row.Balance = balance;
    row.InterestPaid = interestPaid;
    row.PropertyTax = propertyTaxPaid;
    row.TaxSavings = taxSaving;
    row.OwnerPortfolio = s.OwnerPortfolio;
    row.RenterPortfolio = s.RenterPortfolio;
    row.NetWorthBuy = proceeds - balance - sale.Home + s.OwnerPortfolio - sale.Owner;
    row.NetWorthRent = s.RenterPortfolio - sale.Renter;
    if (p.Taxes.Model == hw::TaxModel::Federal)
        recordTaxes(p.Taxes, year, ownerTax, sale, row);
    if (!std::isfinite(row.NetWorthBuy)) [[unlikely]]
        throwNotFinite(row.NetWorthBuy);
    if (!std::isfinite(row.NetWorthRent)) [[unlikely]]
        throwNotFinite(row.NetWorthRent);
    return row;
}

// Runs the plan's whole horizon at its fixed rates, handing each year's row to onYear and each
// month to onMonth.
template <class OnYear, class OnMonth>
void runFixedRates(const NetWorthPlan& plan, OnYear&& onYear, OnMonth&& onMonth) {
    NetWorthState s = startState(plan);
    for (int32_t y = 1; y <= plan.Years; ++y)
        onYear(runYear(plan, s, y, plan.Appreciation, plan.Growth, onMonth));
}

// The advantage of buying at the plan's horizon, at its fixed rates, with another starting rent.
double advantageAtHorizon(const NetWorthPlan& plan, double startRent);

// The advantage of buying at the plan's horizon at other fixed rates.
double advantageAtHorizon(const NetWorthPlan& plan, double startRent, double appreciationPercent,
                          double growth);

// breakEvenRent() for a plan whose inputs were already checked.
std::optional<double> breakEvenRent(const NetWorthPlan& plan);

// Throws std::invalid_argument with the first problem's reason, if there is one.
void requireValid(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

} // namespace hw::detail
