/*
 * Works out, year by year, what one-off costs and rent do to the home's cash flow, value and
 * basis. One-off costs are first sorted into their years; a second pass in year order then carries
 * the growing rents and the running basis forward, so it needs the first pass finished.
 */
#include "NetWorthLife.h"

#include <cstddef>

namespace hw::detail {

PlanLife makePlanLife(const RentBuyInputs& in, const NetWorthAssumptions& a, int32_t years) {
    PlanLife life;
    // Also keeps a negative horizon from becoming a huge size in the resize below.
    if (!homeLifeChanges(a) || years < 1)
        return life;
    life.Years.resize(static_cast<std::size_t>(years));
    life.RentOutUpkeepRate = a.RentOutUpkeep / 100.0;
    life.StateTaxRate = a.StateIncomeTaxRate / 100.0;
    for (const OneOffCost& c : a.OneOffCosts) {
        if (c.Year < 1 || c.Year > years)
            continue; // after the horizon: never paid
        LifeYear& y = life.Years[static_cast<std::size_t>(c.Year - 1)];
        // Added, not assigned, so several costs in one year sum up. A cost of 20000 at 50 percent
        // adds 20000 here and 10000 to ValueAdded.
        y.OneOffCost += c.Amount;
        y.ValueAdded += c.Amount * (c.ValuePercent / 100.0);
    }
    const bool rentOut = a.AfterMove == AfterMove::RentOut;
    const double growth = 1.0 + a.RentalIncomeGrowth / 100.0;
    const double occupied = 1.0 - a.Vacancy / 100.0;
    const double rentOutOccupied = 1.0 - a.RentOutVacancy / 100.0;
    const double fee = a.RentOutManagementFee / 100.0;
    // Compounded from year to year, as the market rent is.
    double partRent = a.RentalIncome;
    double wholeRent = a.RentOutRent;
    double basis = 0;
    for (int32_t year = 1; year <= years; ++year) {
        LifeYear& y = life.Years[static_cast<std::size_t>(year - 1)];
        // Year 1 keeps the entered rents: 1000 growing 3 percent gives 1000, 1030, then 1060.90.
        // The whole-home rent grows from year 1 too, even while the owner still lives there.
        if (year > 1) {
            partRent *= growth;
            wholeRent *= growth;
        }
        basis += y.ValueAdded;
        y.BasisAdded = basis;
        // With YearsUntilSell at 5, year 6 is the first year let out. From then on the whole-home
        // rent replaces the part rent.
        y.RentedOut = rentOut && year > in.YearsUntilSell;
        if (y.RentedOut) {
            y.MonthlyIncome = wholeRent * rentOutOccupied;
            // Charged on rent after vacancy: 2000 at 5 percent vacancy collects 1900, and a 10
            // percent fee takes 190, leaving 12 * 1710 = 20520 taxable.
            y.MonthlyFee = y.MonthlyIncome * fee;
        } else if (partRent != 0) {
            y.MonthlyIncome = partRent * occupied;
        }
        double taxable = 0;
        for (int32_t m = 0; m < 12; ++m)
            taxable += y.MonthlyIncome - y.MonthlyFee;
        y.TaxableRent = taxable;
    }
    return life;
}

} // namespace hw::detail
