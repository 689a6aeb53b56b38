/*
 * Steps a loan through its months, carrying balance, rate, payment and months left from one to the
 * next. At the start of a year a refinance or a rate reset may replace the rate and payment; the
 * month's interest, principal and insurance follow from what then holds. Once the balance reaches
 * zero, the later months carry no payment.
 */
#include "LoanOverTime.h"

#include "CheckedMath.h"
#include "LoanMath.h"

#include <algorithm>

namespace hw::detail {

namespace {

constexpr int32_t MonthlyPeriod = 6;

// The rate of a reset: towards index + margin by at most the periodic cap, and within the
// lifetime cap of the first rate either way.
double resetRate(double rate, double firstRate, const NetWorthAssumptions& a, double index) {
    const double target = index + a.RateMargin;
    // With rate and firstRate 5, a target of 9 and a periodic cap of 2, the rate moves to 7. The
    // lifetime clamp comes last, so it wins when the two disagree. Neither cap may be negative,
    // since std::clamp needs ordered bounds.
    const double moved = std::clamp(target, rate - a.RateCapPeriodic, rate + a.RateCapPeriodic);
    return std::clamp(moved, firstRate - a.RateCapLifetime, firstRate + a.RateCapLifetime);
}

} // namespace

double rateAfterPoints(double interestRate, double points) {
    const double lowered = interestRate - PointRateReduction * points;
    // The floor is 0 for a positive rate, while a rate already below 0 is its own floor and stays
    // as it was.
    return std::max(lowered, std::min(interestRate, 0.0));
}

std::vector<LoanMonth> changingLoanMonths(const LoanStart& start, const NetWorthAssumptions& a,
                                          int64_t months, const double* indexByYear) {
    std::vector<LoanMonth> out(static_cast<std::size_t>(std::max<int64_t>(months, 0)));
    // Without payments there is no loan, as in the fixed loan's closed form.
    double balance = start.TermMonths > 0 ? start.Borrowed : 0.0;
    double rate = start.Rate;
    double payment = start.Payment;
    int64_t left = std::max(start.TermMonths, 0);
    bool refinanced = false;
    for (int64_t m = 1; m <= months; ++m) {
        LoanMonth& l = out[static_cast<std::size_t>(m - 1)];
        const int64_t year = (m - 1) / 12 + 1;
        const double before = balance;
        if ((m - 1) % 12 == 0 && balance > 0) {
            if (a.RefinanceYear > 0 && year == a.RefinanceYear) {
                rate = a.RefinanceRate;
                left = checked::months(a.RefinanceTermYears);
                payment = CalcPayment(static_cast<int32_t>(left), MonthlyPeriod, balance, rate);
                l.Costs = a.RefinanceCosts;
                // Ends the resets for good: the refinanced rate holds from here on.
                refinanced = true;
            } else if (!refinanced && a.RateFixedYears > 0 && year > a.RateFixedYears && left > 0) {
                const double index =
                    indexByYear ? indexByYear[static_cast<std::size_t>(year - 1)] : a.RateIndex;
                const double next = resetRate(rate, start.Rate, a, index);
                // An unchanged rate keeps the old payment. Recomputing it would spread a balance
                // reduced by extra payments over the months left and so lower the payment.
                if (next != rate) {
                    rate = next;
                    payment = CalcPayment(static_cast<int32_t>(left), MonthlyPeriod, balance, rate);
                }
            }
        }
        if (balance > 0 && left > 0) {
            const double interest = balance * (rate / 1200.0);
            double paid = payment + a.ExtraMonthlyPayment;
            if (m % 12 == 0)
                paid += a.ExtraYearlyPayment;
            const bool last = left == 1 || paid >= balance + interest;
            if (last)
                paid = balance + interest;
            l.Payment = paid;
            l.Interest = interest;
            l.Principal = paid - interest;
            l.Rate = rate;
            // Set to exactly 0, so that no rounding residue keeps the loan alive in later months.
            balance = last ? 0.0 : balance - l.Principal;
            --left;
        }
        // Judged by the balance before this month's payment, so the month that crosses the
        // threshold still pays.
        l.PMI = before > start.PMIThreshold ? start.MonthlyPMI : 0.0;
        l.Balance = balance;
    }
    return out;
}

} // namespace hw::detail
