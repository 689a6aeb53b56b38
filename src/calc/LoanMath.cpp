#include "LoanMath.h"

#include "CheckedMath.h"

#include <cmath>

namespace hw {

namespace {

double periodsPerYear(int32_t periodType) {
    switch (periodType) {
    case 1:
        return 365;
    case 2:
        return 360;
    case 3:
        return 52;
    case 4:
        return 26;
    case 5:
        return 24;
    case 6:
        return 12;
    case 7:
        return 4;
    case 8:
        return 2;
    default:
        return 1;
    }
}

} // namespace

double getPower(double Base, double Exponent) {
    if (Base == 0.0)
        return 0.0;
    double x = checked::mul(Exponent, checked::ln(Base));
    if (x > PowerExponentCap)
        x = PowerExponentCap;
    return std::exp(x); // may underflow to 0, which is not an error
}

double CalcPayment(int32_t NumberOfPayments, int32_t PeriodType, double Principal,
                   double AnnualRate) {
    if (NumberOfPayments == 0)
        return 0.0;
    // A loan without interest is repaid in equal parts; a payment of 0 would never repay it.
    if (AnnualRate == 0.0)
        return checked::div(Principal, NumberOfPayments);
    const double i = checked::div(checked::div(AnnualRate, 100.0), periodsPerYear(PeriodType));
    const double g = getPower(checked::add(1.0, i), -static_cast<double>(NumberOfPayments));
    return checked::div(checked::mul(Principal, i), checked::sub(1.0, g));
}

double CalcBalanceAfterPaymentNumber(int32_t PaymentNumber, double Principal, double AnnualRate,
                                     double Payment) {
    const double r = checked::div(AnnualRate, 1200.0);
    if (r == 0.0)
        return checked::sub(Principal, checked::mul(PaymentNumber, Payment));
    const double p = getPower(checked::add(1.0, r), PaymentNumber);
    return checked::sub(checked::mul(p, Principal),
                        checked::mul(checked::sub(p, 1.0), checked::div(Payment, r)));
}

} // namespace hw
