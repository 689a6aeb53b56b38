#include "NetWorth.h"

#include "CheckedMath.h"
#include "LoanMath.h"
#include "LoanOverTime.h"
#include "MoveYear.h"
#include "NetWorthMethod.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

namespace hw {

namespace {

constexpr double Unbounded = std::numeric_limits<double>::infinity();
constexpr int32_t MonthlyPeriod = 6;

// Net worths made of a few terms below this cannot overflow.
constexpr double FarFromOverflow = 1e300;

// The search for the break-even rent gives up above this rent, in cents a month.
constexpr int64_t RentSearchLimitCents = int64_t{100'000'000'000'000};

using A = NetWorthAssumptions;

const InputRange assumptionTable[] = {
    {&A::InvestmentReturn, -100, false, 100},
    {&A::BuyingCosts, 0, true, 100},
    {&A::SellingCosts, 0, true, 100},
    {&A::Maintenance, 0, true, 100},
    {&A::MonthlyHOA, 0, true, Unbounded},
    {&A::PMIRate, 0, true, 100},
    {&A::RentersInsurance, 0, true, Unbounded},
    {&A::CapitalGainsTaxRate, 0, true, 100},
    {&A::HomeSaleExclusion, 0, true, Unbounded},
    {&A::StandardDeduction, 0, true, Unbounded},
    {&A::OtherDeductions, 0, true, Unbounded},
    {&A::TaxModel, 0, true, TaxModelCount - 1, InputProblemKind::NotAChoice},
    {&A::FilingStatus, 0, true, FilingStatusCount - 1, InputProblemKind::NotAChoice},
    {&A::HouseholdIncome, 0, true, 100000000},
    {&A::IncomeGrowth, -50, true, 50},
    {&A::StateIncomeTaxRate, 0, true, 20},
    {&A::TaxIndexation, 0, true, 20},
    {&A::FirstTaxYear, EarliestFirstTaxYear, true, LatestFirstTaxYear},
    {&A::FundFee, 0, true, 100},
    {&A::SavingDiscipline, 0, true, 100},
    {&A::Inflation, -50, true, 100},
    {&A::RateFixedYears, 0, true, 100},
    {&A::RateIndex, 0, true, 100},
    {&A::RateMargin, 0, true, 100},
    {&A::RateCapPeriodic, 0, true, 100},
    {&A::RateCapLifetime, 0, true, 100},
    {&A::RefinanceRate, 0, true, 100},
    {&A::RefinanceCosts, 0, true, Unbounded},
    {&A::DiscountPoints, 0, true, 20},
    {&A::ExtraMonthlyPayment, 0, true, Unbounded},
    {&A::ExtraYearlyPayment, 0, true, Unbounded},
    {&A::RefinanceYear, 0, true, MaxNetWorthYears},
    {&A::RefinanceTermYears, 1, true, 100},
    {&A::MoveYearMostLikely, 0, true, MaxNetWorthYears},
    {&A::MoveYearEarliest, 0, true, MaxNetWorthYears},
    {&A::MoveYearLatest, 0, true, MaxNetWorthYears},
    {&A::RentalIncome, 0, true, Unbounded},
    {&A::RentalIncomeGrowth, -50, true, 50},
    {&A::Vacancy, 0, true, 100},
    {&A::AfterMove, 0, true, AfterMoveCount - 1, InputProblemKind::NotAChoice},
    {&A::RentOutYears, 1, true, MaxNetWorthYears},
    {&A::RentOutRent, 0, true, Unbounded},
    {&A::RentOutVacancy, 0, true, 100},
    {&A::RentOutManagementFee, 0, true, 100},
    {&A::RentOutUpkeep, 0, true, 100},
};

// The classic inputs the net-worth engines take as they are: any finite number will do.
constexpr double RentBuyInputs::*finiteClassics[] = {
    &RentBuyInputs::CurrentRent,     &RentBuyInputs::AnnualRentIncrease,
    &RentBuyInputs::PurchasePrice,   &RentBuyInputs::DownPaymentPercentage,
    &RentBuyInputs::InterestRate,    &RentBuyInputs::HomeAppreciationPercentage,
    &RentBuyInputs::PropertyTaxRate, &RentBuyInputs::AnnualHomeownersInsurance,
    &RentBuyInputs::IncomeTaxRate,
};

constexpr InputRange horizonRange = {&RentBuyInputs::YearsUntilSell, 1, true, MaxNetWorthYears};

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::vector<NetWorthYear> yearsOf(const detail::NetWorthPlan& plan) {
    std::vector<NetWorthYear> years;
    if (plan.Years < 1)
        return years;
    years.reserve(static_cast<std::size_t>(plan.Years));
    // Each row is written where it is kept.
    detail::NetWorthState s = detail::startState(plan);
    detail::runYearsQuietly(
        plan, s, 1, plan.Years, plan.Appreciation, plan.Growth,
        [&](int32_t year, const detail::NetWorthState& end, const detail::YearSums& sums,
            const detail::SaleTaxes& sale, double proceeds) {
            detail::writeYearRow(years.emplace_back(), plan, end, year, sums, sale, proceeds);
        });
    return years;
}

bool sameBits(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Two doubles worked lane by lane (SSE2 here): the same IEEE operations as on each alone, so
// the same bits, at half the instructions.
using Pair = double __attribute__((vector_size(16)));

Pair pairAt(const double* p) {
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void storePair(double* p, Pair v) {
    std::memcpy(p, &v, sizeof v);
}

// CalcBalanceAfterPaymentNumber(k, ...) with the same closed form and the same rounding, so every
// balance keeps its last bit (the ledger and the JSON output show them in full), but with the
// logarithm, the payment's quotient and the error checks worked out once: only the power is left
// per month.
class ClosedFormBalance {
    static constexpr double MaxRecurredExponent = 9.2; // powers up to about 10,000

public:
    ClosedFormBalance(double principal, double annualRate, double payment)
        : m_principal(principal), m_annualRate(annualRate), m_payment(payment) {
        const double r = checked::div(annualRate, 1200.0);
        const double base = r == 0.0 ? 0.0 : checked::add(1.0, r);
        // No interest, or a zero base whose power getPower() takes as 0: the classic function.
        m_classic = base == 0.0;
        if (!m_classic) {
            m_logBase = checked::ln(base);
            m_quotient = checked::div(payment, r);
        }
    }

    // Whether the recurrence B(k) = B(k - 1) * (1 + r) - (r' * M / r), with r' the r that 1 + r
    // keeps, follows after() over the first `payments` balances to within a few millionths of a
    // millionth of the amount: not for the classic function's cases, nor where a tiny rate
    // makes M / r or a large power makes after()'s own rounding that large, nor where after()
    // overflows.
    bool recurrenceFollows(int64_t payments) const {
        if (m_classic || std::fabs(m_annualRate) < 0.01)
            return false;
        const double exponent = static_cast<double>(payments) * m_logBase;
        return exponent < MaxRecurredExponent &&
               std::exp(exponent) * (std::fabs(m_principal) + std::fabs(m_quotient)) <
                   std::numeric_limits<double>::max() / 4;
    }
    double growthFactor() const { return 1.0 + m_annualRate / 1200.0; }
    double recurredPayment() const { return (growthFactor() - 1.0) * m_quotient; }

    double after(int32_t paymentNumber) const {
        if (m_classic) [[unlikely]]
            return CalcBalanceAfterPaymentNumber(paymentNumber, m_principal, m_annualRate,
                                                 m_payment);
        double x = static_cast<double>(paymentNumber) * m_logBase;
        if (x > PowerExponentCap)
            x = PowerExponentCap;
        const double power = std::exp(x);
        const double balance = power * m_principal - (power - 1.0) * m_quotient;
        // The operands are finite, so only an overflow can leave a product or the difference
        // infinite, and an infinite one leaves the result infinite or NaN.
        if (!std::isfinite(balance)) [[unlikely]]
            throw EOverflow();
        return balance;
    }

    // after(first), after(first + 1), ... into out[0 .. count), in order. Months up to
    // plainUpTo() can neither reach the exponent's cap nor overflow, so their checks are left out.
    void fill(int64_t first, int32_t count, double* out) const {
        if (m_classic || first + count - 1 > m_plainUpTo) [[unlikely]] {
            for (int32_t k = 0; k < count; ++k)
                out[k] = after(static_cast<int32_t>(first + k));
            return;
        }
        const double logBase = m_logBase;
        const double principal = m_principal;
        const double quotient = m_quotient;
        if (count == 12) {
            // A whole year in three passes, so that the first and the last are vectorised and
            // the middle one keeps nothing in registers across the calls. The months' numbers
            // are whole numbers far below 2^53, so first + k is the same however it is added.
            static constexpr double Offsets[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
            const auto from = static_cast<double>(first);
            double powers[12];
            for (int32_t k = 0; k < 12; ++k)
                powers[k] = (from + Offsets[k]) * logBase;
#pragma GCC unroll 12
            for (double& power : powers)
                power = std::exp(power);
            const Pair p = {principal, principal};
            const Pair q = {quotient, quotient};
            const Pair one = {1.0, 1.0};
            for (int32_t k = 0; k < 12; k += 2) {
                const Pair power = pairAt(powers + k);
                storePair(out + k, power * p - (power - one) * q);
            }
            return;
        }
        for (int32_t k = 0; k < count; ++k) {
            const double power = std::exp(static_cast<double>(first + k) * logBase);
            out[k] = power * principal - (power - 1.0) * quotient;
        }
    }

    // Sets the last month fill() may work out without the checks: with k * ln(1 + r) at most
    // the cap for every k up to it, and every power at most e^max(0, last * ln(1 + r)), the
    // products and their difference stay far below the largest double.
    void planFills(int64_t last) {
        if (m_classic || last < 1)
            return;
        const double exponent = static_cast<double>(last) * m_logBase;
        if (!(exponent <= PowerExponentCap))
            return;
        const double largestPower = std::exp(std::max(exponent, 0.0));
        if ((largestPower + 1.0) * (std::fabs(m_principal) + std::fabs(m_quotient)) <
            std::numeric_limits<double>::max() / 4)
            m_plainUpTo = last;
    }

private:
    double m_principal;
    double m_annualRate;
    double m_payment;
    bool m_classic = true;
    double m_logBase = 0;
    double m_quotient = 0;
    int64_t m_plainUpTo = 0; // fill() checks every month
};

} // namespace

std::span<const InputRange> assumptionRanges() {
    return assumptionTable;
}

bool homeLifeChanges(const NetWorthAssumptions& a) {
    return !a.OneOffCosts.empty() || a.RentalIncome != 0 || a.AfterMove == AfterMove::RentOut;
}

int32_t netWorthHorizon(const RentBuyInputs& inputs, const NetWorthAssumptions& a) {
    if (a.AfterMove != AfterMove::RentOut)
        return inputs.YearsUntilSell;
    // Both are checked to lie within 1..MaxNetWorthYears, so the sum cannot overflow.
    return inputs.YearsUntilSell + a.RentOutYears;
}

const char* afterMoveName(AfterMove afterMove) {
    return afterMove == AfterMove::RentOut ? "RentOut" : "Sell";
}

bool loanChangesOverTime(const NetWorthAssumptions& a) {
    return a.RateFixedYears > 0 || a.RefinanceYear > 0 || a.DiscountPoints != 0 ||
           a.ExtraMonthlyPayment != 0 || a.ExtraYearlyPayment != 0;
}

const char* taxModelName(TaxModel model) {
    return model == TaxModel::Federal ? "Federal" : "Simple";
}

std::optional<TaxModel> taxModelFromName(std::string_view name) {
    if (sameKey(name, "Simple"))
        return TaxModel::Simple;
    if (sameKey(name, "Federal"))
        return TaxModel::Federal;
    return std::nullopt;
}

std::vector<InputProblem> validate(const NetWorthAssumptions& assumptions) {
    std::vector<InputProblem> problems;
    for (const InputRange& range : assumptionTable) {
        if (auto problem = rangeProblem(range, assumptions))
            problems.push_back(*problem);
    }
    appendMoveYearProblems(assumptions, problems);
    if (const OneOffCostsProblem list = oneOffCostsProblem(assumptions.OneOffCosts); list.bad())
        problems.push_back({&A::OneOffCosts, InputProblemKind::BadList, list.Value,
                            double(list.Item), true, double(static_cast<int32_t>(list.Field)),
                            std::nullopt});
    // Renting out starts at the fixed move; an uncertain one would move it.
    if (assumptions.AfterMove == AfterMove::RentOut && assumptions.MoveYearMostLikely != 0)
        problems.push_back({&A::MoveYearMostLikely, InputProblemKind::ZeroWithOther,
                            double(assumptions.MoveYearMostLikely), 0, true,
                            double(static_cast<int32_t>(AfterMove::RentOut)), &A::AfterMove});
    return problems;
}

std::vector<InputProblem> validateNetWorth(const RentBuyInputs& inputs,
                                           const NetWorthAssumptions& assumptions) {
    std::vector<InputProblem> problems;
    for (double RentBuyInputs::*member : finiteClassics) {
        if (!std::isfinite(inputs.*member))
            problems.push_back(
                {member, InputProblemKind::NotFinite, inputs.*member, 0, true, 0, std::nullopt});
    }
    if (auto problem = rangeProblem(horizonRange, inputs))
        problems.push_back(*problem);
    if (assumptions.AfterMove == AfterMove::RentOut && !rangeProblem(horizonRange, inputs) &&
        assumptions.RentOutYears >= 1 && assumptions.RentOutYears <= MaxNetWorthYears &&
        inputs.YearsUntilSell + assumptions.RentOutYears > MaxNetWorthYears) {
        // Together they must stay within the longest horizon.
        problems.push_back({&NetWorthAssumptions::RentOutYears, InputProblemKind::OutOfRange,
                            double(assumptions.RentOutYears), 1, true,
                            double(MaxNetWorthYears - inputs.YearsUntilSell), std::nullopt});
    }
    for (InputProblem& p : validate(assumptions))
        problems.push_back(p);
    return problems;
}

const char* netWorthVerdictName(NetWorthVerdict verdict) {
    switch (verdict) {
    case NetWorthVerdict::BuyingAhead:
        return "BuyingAhead";
    case NetWorthVerdict::RentingAhead:
        return "RentingAhead";
    case NetWorthVerdict::TossUp:
        return "TossUp";
    }
    return "TossUp";
}

NetWorthVerdict netWorthVerdict(double advantage) {
    if (std::fabs(advantage) < TossUpMargin)
        return NetWorthVerdict::TossUp;
    return advantage > 0 ? NetWorthVerdict::BuyingAhead : NetWorthVerdict::RentingAhead;
}

namespace detail {

void requireValid(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    const std::vector<InputProblem> problems = validateNetWorth(inputs, assumptions);
    if (!problems.empty())
        throw InputRefused(problems.front());
}

namespace {

// What every month of a fixed loan has in common.
struct FixedLoanMonths {
    double Payment = 0;
    int64_t TermMonths = 0;
    double Rate = 0;
    double MonthlyPMI = 0;
    double PMIThreshold = 0;
    double PMIDoubt = -1; // see loanOver(); below 0 when no balance needs the test
};

// One year of a fixed loan, months m0 + 1 .. m0 + 12, from the balances b[0..12] before and after
// each of them: into ly and the loan's stretches, and into its months when they are listed. A
// year within the term, whose months all have the same payment, takes the same operations in
// the same order with the payment and the stretches' comparisons worked out once.
template <bool WithMonths>
void foldFixedYear(NetWorthLoan& p, LoanYear& ly, const double* b, int64_t m0,
                   const FixedLoanMonths& f) {
    ly.FirstStretch = static_cast<int32_t>(p.Stretches.size());
    const auto checkNear = [&] {
        // The first month's balance is the amount borrowed, exactly.
        for (int32_t k = m0 == 0 ? 1 : 0; k < 12; ++k) {
            if (std::fabs(b[k] - f.PMIThreshold) <= f.PMIDoubt)
                p.NearPMIThreshold = true;
        }
    };
    if (!WithMonths && m0 + 12 <= f.TermMonths) {
        const double payment = f.Payment;
        // Two months' interest at a time, summed in order.
        const Pair payments = {payment, payment};
        double interest = 0;
        for (int32_t k = 0; k < 12; k += 2) {
            const Pair two = payments - (pairAt(b + k) - pairAt(b + k + 1));
            interest += two[0];
            interest += two[1];
        }
        ly.Interest = interest;
        // Bit k: mortgage insurance is paid in month k + 1.
        constexpr uint32_t FirstEleven = 0x7FF;
        // The balances are finite numbers here; mostly the first eleven lie on one side.
        const double threshold = f.PMIThreshold;
        Pair low = pairAt(b);
        Pair high = low;
        for (int32_t k = 2; k < 10; k += 2) {
            const Pair two = pairAt(b + k);
            low = two < low ? two : low;
            high = two > high ? two : high;
        }
        const double lowest = std::min({low[0], low[1], b[10]});
        const double highest = std::max({high[0], high[1], b[10]});
        if (f.PMIDoubt >= 0) [[unlikely]] {
            // b - threshold rounds monotonically in b, so when it lies beyond the doubt for the
            // year's highest or lowest balance, it does for every balance of the year.
            const double below = std::max(highest, b[11]) - f.PMIThreshold;
            const double above = std::min(lowest, b[11]) - f.PMIThreshold;
            if (!(below < -f.PMIDoubt || above > f.PMIDoubt))
                checkNear();
        }
        uint32_t insured = 0;
        if (lowest > threshold) {
            insured = FirstEleven;
        } else if (highest > threshold) {
            for (int32_t k = 0; k < 11; ++k)
                insured |= static_cast<uint32_t>(b[k] > threshold) << k;
        }
        if (b[11] > threshold)
            insured |= 1u << 11;
        const auto pmiOf = [&](int32_t k) { return (insured >> k & 1) ? f.MonthlyPMI : 0.0; };
        if (sameBits(f.MonthlyPMI, 0.0) || (insured & FirstEleven) == 0 ||
            (insured & FirstEleven) == FirstEleven) {
            p.Stretches.push_back(LoanStretch{11, payment, pmiOf(0), 0.0});
        } else {
            int32_t months = 1;
            for (int32_t k = 1; k < 11; ++k) {
                if ((insured >> k & 1) == (insured >> (k - 1) & 1)) {
                    ++months;
                } else {
                    p.Stretches.push_back(LoanStretch{months, payment, pmiOf(k - 1), 0.0});
                    months = 1;
                }
            }
            p.Stretches.push_back(LoanStretch{months, payment, pmiOf(10), 0.0});
        }
        ly.LastPayment = payment;
        ly.LastPMI = pmiOf(11);
        ly.LastCosts = 0;
        ly.YearEndBalance = b[12];
        ly.StretchCount = static_cast<int32_t>(p.Stretches.size()) - ly.FirstStretch;
        return;
    }
    if (f.PMIDoubt >= 0) [[unlikely]]
        checkNear();
    LoanStretch* stretch = nullptr;
    for (int32_t k = 1; k <= 12; ++k) {
        const int64_t m = m0 + k;
        const double before = b[k - 1];
        const double after = b[k];
        const bool inTerm = m <= f.TermMonths;
        const double payment = inTerm ? f.Payment : 0.0;
        const double principal = inTerm ? before - after : 0.0;
        const double interest = inTerm ? payment - principal : 0.0;
        const double pmi = before > f.PMIThreshold ? f.MonthlyPMI : 0.0;
        if constexpr (WithMonths)
            p.Months[static_cast<std::size_t>(m - 1)] = {
                payment, interest, principal, pmi, after, inTerm ? f.Rate : 0.0, 0.0};
        ly.Interest += interest;
        if (k == 12) {
            ly.LastPayment = payment;
            ly.LastPMI = pmi;
            ly.LastCosts = 0;
            ly.YearEndBalance = after;
            break;
        }
        if (stretch && sameBits(payment, stretch->Payment) && sameBits(pmi, stretch->PMI)) {
            ++stretch->Months;
        } else {
            stretch = &p.Stretches.emplace_back(LoanStretch{1, payment, pmi, 0.0});
        }
    }
    ly.StretchCount = static_cast<int32_t>(p.Stretches.size()) - ly.FirstStretch;
}

// The fixed loan's years, their balances worked out a year at a time: by the closed form, or for
// a screening loan by the recurrence B(k) = B(k - 1) * (1 + r) - (r' * M / r), and 0 from month
// balanceCount on. closedForm is needed while some balance is.
template <bool WithMonths>
void fixedLoanYears(NetWorthLoan& p, const FixedLoanMonths& f, int64_t balanceCount,
                    const ClosedFormBalance* closedForm, bool recurrence) {
    const double growth = recurrence ? closedForm->growthFactor() : 1.0;
    const double recurredPayment = recurrence ? closedForm->recurredPayment() : 0.0;
    double b[13];
    b[0] = balanceCount <= 0 ? 0.0 : recurrence ? p.Borrowed : closedForm->after(0);
    int64_t m0 = 0;
    for (LoanYear& ly : p.ByYear) {
        const auto worked = static_cast<int32_t>(std::clamp<int64_t>(balanceCount - 1 - m0, 0, 12));
        if (recurrence) {
            double balance = b[0];
            if (worked == 12) {
                for (int32_t k = 1; k <= 12; ++k) {
                    balance = balance * growth - recurredPayment;
                    b[k] = balance;
                }
            } else {
                for (int32_t k = 1; k <= worked; ++k) {
                    balance = balance * growth - recurredPayment;
                    b[k] = balance;
                }
            }
            // Once infinite or undefined a recurred balance stays so (1 + r > 0 here).
            if (!std::isfinite(balance)) [[unlikely]]
                throw EOverflow();
        } else if (worked > 0) {
            closedForm->fill(m0 + 1, worked, b + 1);
        }
        for (int32_t k = worked + 1; k <= 12; ++k)
            b[k] = 0.0;
        foldFixedYear<WithMonths>(p, ly, b, m0, f);
        b[0] = b[12];
        m0 += 12;
    }
}

// The years of a loan whose rate, payment or term change, from its months.
void changingLoanYears(NetWorthLoan& p, const std::vector<LoanMonth>& schedule, bool withMonths) {
    int64_t m = 0;
    for (LoanYear& ly : p.ByYear) {
        ly.FirstStretch = static_cast<int32_t>(p.Stretches.size());
        LoanStretch* stretch = nullptr;
        for (int k = 0; k < 12; ++k) {
            ++m;
            const LoanMonth& l = schedule[static_cast<std::size_t>(m - 1)];
            if (withMonths)
                p.Months[static_cast<std::size_t>(m - 1)] = l;
            ly.Interest += l.Interest;
            if (k == 11) {
                ly.LastPayment = l.Payment;
                ly.LastPMI = l.PMI;
                ly.LastCosts = l.Costs;
                ly.YearEndBalance = l.Balance;
                break;
            }
            if (stretch && sameBits(l.Payment, stretch->Payment) && sameBits(l.PMI, stretch->PMI) &&
                sameBits(l.Costs, stretch->Costs)) {
                ++stretch->Months;
            } else {
                stretch = &p.Stretches.emplace_back(LoanStretch{1, l.Payment, l.PMI, l.Costs});
            }
        }
        ly.StretchCount = static_cast<int32_t>(p.Stretches.size()) - ly.FirstStretch;
    }
}

std::shared_ptr<const NetWorthLoan> loanOver(const RentBuyInputs& in, const NetWorthAssumptions& a,
                                             int32_t years, bool withMonths,
                                             const double* indexByYear, bool screening) {
    using namespace checked;
    auto loan = std::make_shared<NetWorthLoan>();
    NetWorthLoan& p = *loan;
    p.Years = std::max<int32_t>(years, 0);
    p.TermMonths = months(in.TermInYears);
    // The loan as the classic comparison computes it, so both windows show the same payment.
    p.DownPayment = mul(div(in.DownPaymentPercentage, 100.0), in.PurchasePrice);
    p.Borrowed = sub(in.PurchasePrice, p.DownPayment);
    const bool changing = loanChangesOverTime(a);
    const double firstRate =
        changing ? rateAfterPoints(in.InterestRate, a.DiscountPoints) : in.InterestRate;
    p.Payment = CalcPayment(p.TermMonths, MonthlyPeriod, p.Borrowed, firstRate);
    p.PointsCost = a.DiscountPoints / 100.0 * p.Borrowed;

    // B(k) for k below both the number of payments and the horizon's last month; later
    // balances are 0 or never needed.
    const int64_t horizonMonths = int64_t{12} * p.Years;
    const int64_t balanceCount = std::clamp<int64_t>(p.TermMonths, 0, horizonMonths + 1);
    // Made only when there is a balance to work out, so that its checks raise nothing otherwise.
    std::optional<ClosedFormBalance> closedForm;
    if (balanceCount > 0 && !changing)
        closedForm.emplace(p.Borrowed, in.InterestRate, p.Payment);
    // A screening loan takes each balance from the one before (two operations where the closed
    // form needs an exp); only the last bits differ.
    const bool recurrence = screening && closedForm && closedForm->recurrenceFollows(balanceCount);
    p.Screening = recurrence;
    if (closedForm && !recurrence)
        closedForm->planFills(balanceCount - 1);
    const double monthlyPMI = a.PMIRate / 100.0 * p.Borrowed / 12.0;
    const double pmiThreshold = 0.8 * in.PurchasePrice;
    if (withMonths)
        p.Months.resize(static_cast<std::size_t>(horizonMonths));
    // The months by year as well, for runs that do not list them.
    p.ByYear.resize(static_cast<std::size_t>(p.Years));
    // A fixed loan has one stretch a year, and one more in the year its insurance or its term
    // ends; the few bytes are then small enough for the allocator's quickest path.
    p.Stretches.reserve(changing ? std::size_t{3} * p.ByYear.size() : p.ByYear.size() + 2);
    if (changing) {
        // A loan whose rate, payment or term change is worked out month by month instead.
        changingLoanYears(p,
                          changingLoanMonths({p.Borrowed, firstRate, p.Payment, p.TermMonths,
                                              monthlyPMI, pmiThreshold},
                                             a, horizonMonths, indexByYear),
                          withMonths);
        return loan;
    }
    FixedLoanMonths f;
    f.Payment = p.Payment;
    f.TermMonths = p.TermMonths;
    f.Rate = in.InterestRate;
    f.MonthlyPMI = monthlyPMI;
    f.PMIThreshold = pmiThreshold;
    // Within this of the threshold a screening balance may fall on the other side of it.
    if (recurrence && monthlyPMI != 0)
        f.PMIDoubt = 1e-9 * std::fabs(p.Borrowed);
    const ClosedFormBalance* balances = closedForm ? &*closedForm : nullptr;
    if (withMonths)
        fixedLoanYears<true>(p, f, balanceCount, balances, recurrence);
    else
        fixedLoanYears<false>(p, f, balanceCount, balances, recurrence);
    return loan;
}

} // namespace

std::shared_ptr<const NetWorthLoan> makeLoan(const RentBuyInputs& in, const NetWorthAssumptions& a,
                                             int32_t years, bool withMonths,
                                             const double* indexByYear) {
    return loanOver(in, a, years, withMonths, indexByYear, false);
}

std::shared_ptr<const NetWorthLoan> makeScreeningLoan(const RentBuyInputs& in,
                                                      const NetWorthAssumptions& a, int32_t years) {
    return loanOver(in, a, years, false, nullptr, true);
}

NetWorthPlan makePlan(const RentBuyInputs& in, const NetWorthAssumptions& a, int32_t years,
                      bool withMonths) {
    return makePlan(makeLoan(in, a, years, withMonths), in, a, years);
}

NetWorthPlan makePlan(std::shared_ptr<const NetWorthLoan> loan, const RentBuyInputs& in,
                      const NetWorthAssumptions& a, int32_t years) {
    NetWorthPlan p;
    p.Years = years;
    p.Price = in.PurchasePrice;
    p.DownPayment = loan->DownPayment;
    p.Borrowed = loan->Borrowed;
    p.Payment = loan->Payment;
    p.Loan = std::move(loan);

    p.StartRent = in.CurrentRent;
    p.RentGrowth = 1.0 + in.AnnualRentIncrease / 100.0;
    p.Appreciation = in.HomeAppreciationPercentage;
    p.Growth = monthlyGrowth(a.InvestmentReturn);
    p.FeeFactor = feeFactor(a.FundFee);
    p.Invested = a.SavingDiscipline / 100.0;
    p.PropertyTaxRate = in.PropertyTaxRate / 100.0;
    p.MaintenanceRate = a.Maintenance / 100.0;
    p.MonthlyInsurance = in.AnnualHomeownersInsurance / 12.0;
    p.MonthlyHOA = a.MonthlyHOA;
    p.TaxRate = in.IncomeTaxRate / 100.0;
    p.StandardDeduction = a.StandardDeduction;
    p.OtherDeductions = a.OtherDeductions;
    p.DeductionWithoutHome = std::max(a.StandardDeduction, a.OtherDeductions);
    p.MonthlyRentersInsurance = a.RentersInsurance / 12.0;
    p.SaleFactor = 1.0 - a.SellingCosts / 100.0;
    p.PurchaseBasis = in.PurchasePrice * (1.0 + a.BuyingCosts / 100.0);
    p.HomeSaleExclusion = a.HomeSaleExclusion;
    p.GainsTaxRate = a.CapitalGainsTaxRate / 100.0;
    p.StartPortfolio = p.DownPayment + a.BuyingCosts / 100.0 * in.PurchasePrice;
    // Points are cash the buyer pays at purchase, which the renter keeps invested.
    if (p.Loan->PointsCost != 0)
        p.StartPortfolio += p.Loan->PointsCost;
    if (homeLifeChanges(a)) {
        p.Life = std::make_shared<const PlanLife>(makePlanLife(in, a, years));
        p.RentOutUpkeepRate = p.Life->RentOutUpkeepRate;
    }
    planFederalTaxes(p, a);
    return p;
}

NetWorths netWorthsAtHorizon(const NetWorthPlan& plan, double startRent, double appreciationPercent,
                             double growth) {
    if (plan.Years < 1)
        return {};
    NetWorthState s = startState(plan);
    s.Rent = startRent;
    return runYearsQuietly(plan, s, 1, plan.Years, appreciationPercent, growth);
}

RentRuns::RentRuns(const NetWorthPlan& plan) : m_plan(plan) {
    const NetWorthPlan& p = plan;
    m_years.reserve(static_cast<std::size_t>(std::max(p.Years, 0)));
    m_outlays.reserve(std::size_t{2} * m_years.capacity());
    // As runYearsQuietly() works out the home; the rent is left where it starts, as no outlay
    // kept here depends on it.
    NetWorthState s = startState(p);
    const double appreciation = 1.0 + p.Appreciation / 100.0;
    for (int32_t year = 1; year <= p.Years; ++year) {
        Year& y = m_years.emplace_back();
        y.FirstOutlay = static_cast<int32_t>(m_outlays.size());
        y.RentedOut = p.Life && p.Life->Years[static_cast<std::size_t>(year - 1)].RentedOut;
        y.HomeValue = s.HomeValue;
        const YearSums sums = ownerOutlays(p, s, year, [&](int32_t months, double owner) {
            if (!y.RentedOut)
                m_outlays.push_back({months, owner});
        });
        y.OutlayCount = static_cast<int32_t>(m_outlays.size()) - y.FirstOutlay;
        y.OwnerTax = sums.OwnerTax;
        s.HomeValue = s.HomeValue * appreciation;
        addImprovements(p, s, year);
        y.Proceeds = s.HomeValue * p.SaleFactor;
    }
}

RentRuns::RentRuns(const NetWorthPlan& plan, std::vector<NetWorthYear>& rows) : m_plan(plan) {
    const NetWorthPlan& p = plan;
    const auto years = static_cast<std::size_t>(std::max(p.Years, 0));
    m_years.reserve(years);
    m_outlays.reserve(2 * years);
    rows.reserve(years);
    if (p.Years < 1)
        return;
    const auto rentedOut = [&p](int32_t year) {
        return p.Life && p.Life->Years[static_cast<std::size_t>(year - 1)].RentedOut;
    };
    NetWorthState s = startState(p);
    double homeValue = s.HomeValue; // at the start of the coming year
    std::size_t firstOutlay = 0;
    runYearsQuietly(
        p, s, 1, p.Years, p.Appreciation, p.Growth,
        [&](int32_t year, const NetWorthState& end, const YearSums& sums, const SaleTaxes& sale,
            double proceeds) {
            Year& y = m_years.emplace_back();
            y.FirstOutlay = static_cast<int32_t>(firstOutlay);
            y.OutlayCount = static_cast<int32_t>(m_outlays.size() - firstOutlay);
            firstOutlay = m_outlays.size();
            y.RentedOut = rentedOut(year);
            y.HomeValue = homeValue;
            homeValue = end.HomeValue;
            y.Proceeds = proceeds;
            y.OwnerTax = sums.OwnerTax;
            writeYearRow(rows.emplace_back(), p, end, year, sums, sale, proceeds);
        },
        [&](int32_t year, int32_t months, double owner) {
            if (!rentedOut(year))
                m_outlays.push_back({months, owner});
        });
}

NetWorths RentRuns::atHorizon(double startRent) const {
    if (!m_plan.Life && !m_plan.Taxes.federal())
        return runAs<PlainPlan>(startRent);
    return runAs<AnyPlan>(startRent);
}

template <class Kind> NetWorths RentRuns::runAs(double startRent) const {
    const NetWorthPlan& p = m_plan;
    // What runYearsQuietly() does at the plan's rates, but for what is kept.
    const double growth = p.Growth * p.FeeFactor;
    const bool plainGrowth = keepsNothing(growth);
    const double invested = p.Invested;
    NetWorthState s = startState(p);
    s.Rent = startRent;
    const auto invest = [&](int32_t months, double difference) {
        investMonths(s, growth, plainGrowth, difference, invested, months);
    };
    NetWorths w;
    for (int32_t year = 1; year <= p.Years; ++year) {
        const Year& y = m_years[static_cast<std::size_t>(year - 1)];
        if (y.RentedOut) [[unlikely]] {
            s.HomeValue = y.HomeValue;
            yearOutlays(p, s, year, invest);
        } else {
            const double renterOutlay = s.Rent + p.MonthlyRentersInsurance;
            const Outlay* outlay = m_outlays.data() + y.FirstOutlay;
            for (int32_t i = 0; i < y.OutlayCount; ++i)
                invest(outlay[i].Months, outlay[i].Owner - renterOutlay);
        }
        s.Rent = s.Rent * p.RentGrowth;
        const SaleTaxes sale =
            saleTaxes<Kind>(p, year, y.Proceeds, s.OwnerPortfolio - s.OwnerPaidIn,
                            s.RenterPortfolio - s.RenterPaidIn, y.OwnerTax);
        const double balance = p.Loan->ByYear[static_cast<std::size_t>(year - 1)].YearEndBalance;
        w.Buy = y.Proceeds - balance - sale.Home + s.OwnerPortfolio - sale.Owner;
        w.Rent = s.RenterPortfolio - sale.Renter;
        if (!std::isfinite(w.Buy)) [[unlikely]]
            throwNotFinite(w.Buy);
        if (!std::isfinite(w.Rent)) [[unlikely]]
            throwNotFinite(w.Rent);
    }
    return w;
}

double advantageAtHorizon(const NetWorthPlan& plan, double startRent, double appreciationPercent,
                          double growth) {
    const NetWorths last = netWorthsAtHorizon(plan, startRent, appreciationPercent, growth);
    return last.Buy - last.Rent;
}

namespace {

// `months` months of balance = balance * growth (+ added), for each of count balances.
template <bool Add>
[[gnu::always_inline]] inline void growEach(double* __restrict balances,
                                            const double* __restrict growths, std::size_t count,
                                            int32_t months, double added) {
    // Eight at a time, which the compiler keeps in vector registers through the months.
    constexpr std::size_t Block = 8;
    std::size_t j = 0;
    for (; j + Block <= count; j += Block) {
        double b[Block];
        double g[Block];
        for (std::size_t k = 0; k < Block; ++k) {
            b[k] = balances[j + k];
            g[k] = growths[j + k];
        }
        for (int32_t m = 0; m < months; ++m) {
            for (std::size_t k = 0; k < Block; ++k) {
                if constexpr (Add)
                    b[k] = b[k] * g[k] + added;
                else
                    b[k] *= g[k];
            }
        }
        for (std::size_t k = 0; k < Block; ++k)
            balances[j + k] = b[k];
    }
    for (; j < count; ++j) {
        double b = balances[j];
        const double g = growths[j];
        for (int32_t m = 0; m < months; ++m) {
            if constexpr (Add)
                b = b * g + added;
            else
                b *= g;
        }
        balances[j] = b;
    }
}

// Made twice, for processors with AVX2 (four cells an instruction) and without, and chosen when
// the program loads. The same multiplications and additions either way (neither version may
// fuse them), so the bits do not depend on the processor.
[[gnu::target_clones("avx2", "default")]] void growMonths(double* balances, const double* growths,
                                                          std::size_t count, int32_t months,
                                                          double added, bool add) {
    if (add)
        growEach<true>(balances, growths, count, months, added);
    else
        growEach<false>(balances, growths, count, months, added);
}

} // namespace

void advantagesAtHorizon(const NetWorthPlan& p, double startRent, double appreciationPercent,
                         const double* growths, std::size_t count, double* out) {
    const auto oneByOne = [&] {
        for (std::size_t j = 0; j < count; ++j)
            out[j] = advantageAtHorizon(p, startRent, appreciationPercent, growths[j]);
    };
    const bool plainGrowths =
        std::all_of(growths, growths + count, [](double g) { return g >= 0 && std::isfinite(g); });
    if (p.Years < 1 || count == 0 || !plainGrowths) {
        oneByOne();
        return;
    }

    // The paid-in sums, the home and the rent do not depend on the growth either.
    NetWorthState shared = startState(p);
    shared.Rent = startRent;
    std::vector<double> ownerPortfolios(count, shared.OwnerPortfolio);
    std::vector<double> renterPortfolios(count, shared.RenterPortfolio);
    double* __restrict owner = ownerPortfolios.data();
    double* __restrict renter = renterPortfolios.data();
    // The fund fee is netted from every growth, as runYear() nets it.
    std::vector<double> feeNetted;
    if (p.FeeFactor != 1.0) {
        feeNetted.resize(count);
        for (std::size_t j = 0; j < count; ++j)
            feeNetted[j] = growths[j] * p.FeeFactor;
    }
    const double* netGrowths = feeNetted.empty() ? growths : feeNetted.data();
    bool ownerEmpty = shared.OwnerPortfolio == 0; // then growing it changes nothing
    // Each portfolio goes through the stretch's months on its own, as runYear() takes it, kept
    // in a register: the cells are independent, so the order across them changes no bit.
    const auto invest = [&](int32_t months, double outlayDifference) {
        if (outlayDifference > 0) {
            const double difference = outlayDifference * p.Invested;
            if (!ownerEmpty)
                growMonths(owner, netGrowths, count, months, 0.0, false);
            growMonths(renter, netGrowths, count, months, difference, true);
            for (int32_t m = 0; m < months; ++m)
                shared.RenterPaidIn += difference;
            return;
        }
        const double intoOwner = (0.0 - outlayDifference) * p.Invested;
        ownerEmpty = false;
        growMonths(owner, netGrowths, count, months, intoOwner, true);
        growMonths(renter, netGrowths, count, months, 0.0, false);
        for (int32_t m = 0; m < months; ++m)
            shared.OwnerPaidIn += intoOwner;
    };
    for (int32_t y = 1; y <= p.Years; ++y) {
        const YearSums sums = yearOutlays(p, shared, y, invest);
        advanceHomeAndRent(p, shared, appreciationPercent);
        addImprovements(p, shared, y);
        if (y == p.Years) {
            // The horizon's net worths as runYear() has them, each from its own portfolios.
            const double proceeds = shared.HomeValue * p.SaleFactor;
            const double balance = p.Loan->ByYear[std::size_t(y - 1)].YearEndBalance;
            for (std::size_t j = 0; j < count; ++j) {
                const SaleTaxes sale = saleTaxes(p, y, proceeds, owner[j] - shared.OwnerPaidIn,
                                                 renter[j] - shared.RenterPaidIn, sums.OwnerTax);
                const double buy = proceeds - balance - sale.Home + owner[j] - sale.Owner;
                const double rent = renter[j] - sale.Renter;
                if (!std::isfinite(buy) || !std::isfinite(rent)) [[unlikely]] {
                    oneByOne(); // raises what the first run that fails raises
                    return;
                }
                out[j] = buy - rent;
            }
            return;
        }
        // runYear() checks every year's net worths; with every term this far from overflow they
        // are finite (either model's taxes on gains are a fraction of the gains), and otherwise
        // each run is repeated alone to raise what it raises.
        double largest = std::max({std::fabs(shared.HomeValue * p.SaleFactor),
                                   std::fabs(p.Loan->ByYear[std::size_t(y - 1)].YearEndBalance),
                                   std::fabs(p.PurchaseBasis), std::fabs(p.HomeSaleExclusion),
                                   std::fabs(shared.OwnerPaidIn), std::fabs(shared.RenterPaidIn)});
        for (std::size_t j = 0; j < count; ++j)
            largest = std::max({largest, std::fabs(owner[j]), std::fabs(renter[j])});
        if (!(largest < FarFromOverflow)) {
            oneByOne();
            return;
        }
    }
}

double advantageAtHorizon(const NetWorthPlan& plan, double startRent) {
    return advantageAtHorizon(plan, startRent, plan.Appreciation, plan.Growth);
}

namespace {

// breakEvenRent() with advantage(cents), the advantage at a starting rent of that many cents.
template <class Advantage>
std::optional<double> breakEvenRentBy(const NetWorthPlan& plan,
                                      std::optional<double> advantageAtStartRent,
                                      Advantage&& advantage) {
    // The current rent, when it is a whole number of cents whose advantage the caller knows,
    // brackets the search from one side, and the advantage does not fall as the rent rises.
    std::optional<int64_t> known;
    if (advantageAtStartRent && plan.StartRent >= 0 &&
        plan.StartRent * 100.0 < static_cast<double>(RentSearchLimitCents)) {
        const auto cents = static_cast<int64_t>(std::llround(plan.StartRent * 100.0));
        if (static_cast<double>(cents) / 100.0 == plan.StartRent)
            known = cents;
    }

    int64_t below = 0; // Advantage < 0 here
    double advantageBelow = 0;
    int64_t above = 0; // Advantage >= 0 here
    double advantageAbove = 0;
    if (known && *advantageAtStartRent >= 0) {
        if (*known == 0)
            return std::nullopt;
        above = *known;
        advantageAbove = *advantageAtStartRent;
        advantageBelow = advantage(0);
        if (advantageBelow >= 0)
            return std::nullopt;
    } else {
        if (known) {
            below = *known;
            advantageBelow = *advantageAtStartRent;
        } else {
            advantageBelow = advantage(0);
            if (advantageBelow >= 0)
                return std::nullopt;
        }
        // A first guess above the current rent, doubled until buying is level or ahead.
        above = 100;
        if (plan.StartRent > 0 &&
            plan.StartRent * 200.0 < static_cast<double>(RentSearchLimitCents))
            above =
                std::max<int64_t>(above, static_cast<int64_t>(std::ceil(plan.StartRent * 200.0)));
        advantageAbove = advantage(above);
        while (advantageAbove < 0) {
            if (above > RentSearchLimitCents / 2)
                return std::nullopt;
            below = above;
            advantageBelow = advantageAbove;
            above *= 2;
            advantageAbove = advantage(above);
        }
    }

    // The advantage is piecewise linear in the rent and does not fall as the rent rises, so the
    // cent where it turns from behind to level or ahead is one and the same however it is
    // bracketed. A secant step finds it at once within one linear piece; the cent below the step
    // is tried with the cent above it so that a good step closes the bracket; a step that does
    // not at least halve the bracket is followed by a bisection.
    bool bisectNext = false;
    while (above - below > 1) {
        const int64_t width = above - below;
        int64_t probe = below + width / 2;
        if (!bisectNext) {
            const double share = advantageBelow / (advantageBelow - advantageAbove);
            const double step = std::floor(share * static_cast<double>(width));
            probe = below + std::clamp<int64_t>(static_cast<int64_t>(step), 1, width - 1);
        }
        const auto tryCent = [&](int64_t cents) {
            const double a = advantage(cents);
            if (a < 0) {
                below = cents;
                advantageBelow = a;
            } else {
                above = cents;
                advantageAbove = a;
            }
        };
        tryCent(probe);
        if (!bisectNext) {
            const int64_t across = probe == below ? probe + 1 : probe - 1;
            if (across > below && across < above)
                tryCent(across);
        }
        bisectNext = !bisectNext && 2 * (above - below) > width;
    }
    // The advantage is linear within the cent (or nearly so); place the zero there and round.
    const double fraction = advantageBelow / (advantageBelow - advantageAbove);
    const int64_t cents = fraction < 0.5 ? below : above;
    return static_cast<double>(cents) / 100.0;
}

double advantageOf(const RentRuns& runs, int64_t cents) {
    const NetWorths w = runs.atHorizon(static_cast<double>(cents) / 100.0);
    return w.Buy - w.Rent;
}

} // namespace

std::optional<double> breakEvenRent(const NetWorthPlan& plan,
                                    std::optional<double> advantageAtStartRent) {
    // Made at the first probe: every probe differs from the plan in its rent alone.
    std::optional<RentRuns> runs;
    return breakEvenRentBy(plan, advantageAtStartRent, [&plan, &runs](int64_t cents) {
        if (!runs)
            runs.emplace(plan);
        return advantageOf(*runs, cents);
    });
}

std::optional<double> breakEvenRent(const RentRuns& runs,
                                    std::optional<double> advantageAtStartRent) {
    return breakEvenRentBy(runs.plan(), advantageAtStartRent,
                           [&runs](int64_t cents) { return advantageOf(runs, cents); });
}

} // namespace detail

std::vector<NetWorthYear> netWorthYears(const RentBuyInputs& inputs,
                                        const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    return yearsOf(detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions)));
}

std::vector<NetWorthMonth> netWorthLedger(const RentBuyInputs& inputs,
                                          const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    const detail::NetWorthPlan plan =
        detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions), true);
    std::vector<NetWorthMonth> months;
    months.reserve(static_cast<std::size_t>(plan.Years) * 12);
    detail::runFixedRates(
        plan, [](const NetWorthYear&) {},
        [&months](const NetWorthMonth& m) { months.push_back(m); });
    return months;
}

std::optional<int32_t> netWorthBreakEvenYear(const std::vector<NetWorthYear>& years) {
    std::optional<int32_t> from;
    for (auto it = years.rbegin(); it != years.rend() && it->NetWorthBuy >= it->NetWorthRent; ++it)
        from = it->Year;
    return from;
}

std::optional<double> breakEvenRent(const RentBuyInputs& inputs,
                                    const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    return detail::breakEvenRent(
        detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions)));
}

NetWorthResult netWorth(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    detail::requireValid(inputs, assumptions);
    const detail::NetWorthPlan plan =
        detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions));
    NetWorthResult r;
    r.MonthlyPayment = plan.Payment;
    // The rows, and what the break-even rent's runs share with them.
    const detail::RentRuns runs(plan, r.Years);
    r.HomeLife = plan.Life != nullptr;
    const NetWorthYear& last = r.Years.back();
    r.NetWorthBuy = last.NetWorthBuy;
    r.NetWorthRent = last.NetWorthRent;
    r.Advantage = r.NetWorthBuy - r.NetWorthRent;
    r.Verdict = netWorthVerdict(r.Advantage);
    r.BreakEvenYear = netWorthBreakEvenYear(r.Years);
    r.BreakEvenRent = detail::breakEvenRent(runs, r.Advantage);
    return r;
}

} // namespace hw
