#pragma once

// The monthly ledger as CSV, one writer for hearthwise-calc and the net-worth window, so that
// a file exported from either reads the same.

#include "NetWorth.h"

#include <string>
#include <vector>

namespace hw {

// A header line "Year,Month,MonthNumber,Rent,..." and one line per month with the fields of
// NetWorthMonth, in the order NetWorthMonth declares them, but InterestRate and LoanCosts, which
// come last and only with loanColumns (when the loan changes over time); numbers as plain
// decimals that read back to the same double; lines end in '\n'.
std::string netWorthLedgerCsv(const std::vector<NetWorthMonth>& months, bool loanColumns = false);

} // namespace hw
