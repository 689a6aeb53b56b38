#pragma once

// The home's life in the net-worth method: one-off costs, rent from part of the home, and
// renting the whole home out after the move. Everything here is the same on every path (the
// rents follow their own growth, not the market's draws), so it is worked out once per plan, a
// year at a time. Internal to the calc library.

#include "NetWorth.h"

#include <cstdint>
#include <vector>

namespace hw::detail {

struct LifeYear {
    double OneOffCost = 0;    // paid in the twelfth month
    double ValueAdded = 0;    // added to the home's value at the year's end
    double BasisAdded = 0;    // the value added so far, through this year: it raises the basis
    double MonthlyIncome = 0; // rent collected each month, after vacancy
    double MonthlyFee = 0;    // management fee each month, while rented out
    double TaxableRent = 0;   // the year's rent collected less its management fees
    bool RentedOut = false;   // the owner has moved out and pays rent too
};

struct PlanLife {
    std::vector<LifeYear> Years;  // 1..n at index year - 1; empty when nothing is on
    double RentOutUpkeepRate = 0; // fraction of the value per year, in place of maintenance
    double StateTaxRate = 0;      // the Federal model's state tax on rent, a fraction

    bool on() const { return !Years.empty(); }
};

// The plan's figures over years years; empty when homeLifeChanges() is false.
PlanLife makePlanLife(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                      int32_t years);

} // namespace hw::detail
