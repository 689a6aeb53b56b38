#pragma once

#include <cstdint>

namespace hw {

// getPower()'s cap on the exponent.
inline constexpr double PowerExponentCap = 88.0;

// Base raised to Exponent as e^(Exponent·ln Base), the exponent capped at 88 so that a power
// never overflows; a zero base gives 0 whatever the exponent. A negative base raises EInvalidOp.
double getPower(double Base, double Exponent);

// The level payment per period that repays Principal over NumberOfPayments periods at
// AnnualRate percent a year. PeriodType 1..9 picks the periods per year (365, 360, 52, 26, 24,
// 12, 4, 2, 1); any other code treats the rate as a yearly one.
double CalcPayment(int32_t NumberOfPayments, int32_t PeriodType, double Principal,
                   double AnnualRate);

// What is still owed on a monthly-paid loan after PaymentNumber payments of Payment.
double CalcBalanceAfterPaymentNumber(int32_t PaymentNumber, double Principal, double AnnualRate,
                                     double Payment);

} // namespace hw
