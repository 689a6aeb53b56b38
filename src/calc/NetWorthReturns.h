#pragma once

// Each year's federal returns of the renter and the owner, line by line, as the Federal model of
// the net-worth comparison files them: the figures behind NetWorthYear's tax columns, for a
// user to set beside their own return.

#include "FederalTax.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <cstdint>
#include <vector>

namespace hw {

struct NetWorthReturns {
    int32_t Year = 0; // 1.. from the purchase
    FederalTaxYear Table;
    HouseholdTaxReturn Renter;
    HouseholdTaxReturn Owner;
    double TaxSavings = 0; // the renter's income tax less the owner's
    // Rent collected less management fees, which Owner's taxable income includes, and the
    // state's tax on it (both 0 without rental income).
    double RentalIncome = 0;
    double StateTaxOnRent = 0;
};

// Years 1..netWorthHorizon() under the Federal model; empty under Simple, which files no return.
// Throws like netWorth().
std::vector<NetWorthReturns> netWorthReturns(const RentBuyInputs& inputs,
                                             const NetWorthAssumptions& assumptions);

} // namespace hw
