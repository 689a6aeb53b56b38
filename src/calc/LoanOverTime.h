#pragma once

// The loan month by month when its rate, payment or term change: an adjustable rate after its
// fixed years, a refinance, discount points and extra payments. Internal to the calc library.

#include "NetWorthMethod.h"

#include <cstdint>
#include <vector>

namespace hw::detail {

// The rate after the discount points bought at purchase; points never turn a rate negative.
double rateAfterPoints(double interestRate, double points);

// What the loan schedule needs beyond the loan-over-time assumptions.
struct LoanStart {
    double Borrowed = 0;
    double Rate = 0;    // after the points
    double Payment = 0; // the level payment at Rate over TermMonths
    int32_t TermMonths = 0;
    double MonthlyPMI = 0;
    double PMIThreshold = 0; // mortgage insurance is paid while the balance is above this
};

// Months 1..months. A rate reset or a refinance happens at the start of a year and recomputes
// the payment over the months left; an extra payment never pays more than is owed, and the loan's
// last payment pays off what is left. A reset at the start of year y follows indexByYear[y - 1]
// when given (the simulation's index path, one value for each year of the months), else the
// fixed RateIndex.
std::vector<LoanMonth> changingLoanMonths(const LoanStart& start, const NetWorthAssumptions& a,
                                          int64_t months, const double* indexByYear = nullptr);

} // namespace hw::detail
