#pragma once

// The monthly ledger as CSV, one writer for hearthwise-calc and the net-worth window, so that
// a file exported from either reads the same.

#include "NetWorth.h"

#include <string>
#include <vector>

namespace hw {

// A header line "Year,Month,MonthNumber,Rent,..." and one line per month with every field of
// NetWorthMonth, in the order NetWorthMonth declares them; numbers as plain decimals that read
// back to the same double; lines end in '\n'. A ledger of the Federal model adds TaxYear and the
// year's returns, filled in each twelfth month and blank in the others. With loanColumns (when
// the loan changes over time) InterestRate and LoanCosts come after them; with spentColumn (a
// saving discipline below 100 %) Spent, the share of the month's difference not invested; with
// lifeColumns (one-off costs or rental income, homeLifeChanges()) OneOffCost, RentalIncome,
// ManagementFee and OwnerRent; with todaysMoney (months already in today's dollars) a last
// column Money, "today's dollars".
std::string netWorthLedgerCsv(const std::vector<NetWorthMonth>& months, bool loanColumns = false,
                              bool spentColumn = false, bool todaysMoney = false,
                              bool lifeColumns = false);

} // namespace hw
