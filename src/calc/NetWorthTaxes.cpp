#include "NetWorthTaxes.h"

#include "NetWorthMethod.h"

#include <bit>
#include <cmath>
#include <memory>

namespace hw::detail {

namespace {

// What the household's returns depend on besides the loan, compared bit for bit.
struct Household {
    int32_t FirstTaxYear = 0;
    FilingStatus Status = FilingStatus::Single;
    uint64_t Indexation = 0;
    uint64_t Income = 0;
    uint64_t IncomeGrowth = 0;
    uint64_t StateIncomeTaxRate = 0;
    uint64_t OtherDeductions = 0;

    Household() = default;
    explicit Household(const NetWorthAssumptions& a)
        : FirstTaxYear(a.FirstTaxYear), Status(a.FilingStatus),
          Indexation(std::bit_cast<uint64_t>(a.TaxIndexation)),
          Income(std::bit_cast<uint64_t>(a.HouseholdIncome)),
          IncomeGrowth(std::bit_cast<uint64_t>(a.IncomeGrowth)),
          StateIncomeTaxRate(std::bit_cast<uint64_t>(a.StateIncomeTaxRate)),
          OtherDeductions(std::bit_cast<uint64_t>(a.OtherDeductions)) {}
    bool operator==(const Household&) const = default;
};

// The flip points, the tornado, the bridge and the paths of one comparison make hundreds of
// plans for one household: the renter's returns do not depend on the loan, and the owner's
// depend only on it. So the last household's returns worked out on this thread are kept, the
// owner's with the loan they were worked out for; a shorter horizon is their beginning, as each
// year follows from the one before. Plans share them rather than copy them: what a plan holds
// is never written again, and the kept years are written in place only while no plan holds them.
struct Kept {
    Household Of;
    std::shared_ptr<const std::vector<FederalTaxYear>> Tables; // for Of's year, status, indexation
    std::shared_ptr<std::vector<PlanTaxYear>> Years;           // the renter's part for Of
    std::shared_ptr<const NetWorthLoan> Loan;                  // the owner's part is this loan's
    std::size_t OwnerYears = 0;                                // for years 1..OwnerYears

    bool sameTables(const Household& h, std::size_t years) const {
        return Tables && Of.FirstTaxYear == h.FirstTaxYear && Of.Status == h.Status &&
               Of.Indexation == h.Indexation && Tables->size() >= years;
    }
    std::vector<PlanTaxYear>& writableYears() {
        if (!Years)
            Years = std::make_shared<std::vector<PlanTaxYear>>();
        else if (Years.use_count() > 1)
            Years = std::make_shared<std::vector<PlanTaxYear>>(*Years);
        return *Years;
    }
};

// householdTaxReturn() for a household without a home, its lines added in the same order so
// that both give the same bits, without the lines nothing here reads.
OwnerYearTax renterYearTax(const FederalTaxYear& table, const HouseholdTaxInput& in, double cap) {
    constexpr double noPropertyTax = 0.0;
    constexpr double noInterest = 0.0; // no interest times a share of 1
    constexpr double noPMI = 0.0;
    OwnerYearTax r;
    r.SaltDeducted = std::min(in.StateIncomeTax + noPropertyTax, cap);
    const double itemized = r.SaltDeducted + (noInterest + noPMI + in.OtherDeductions);
    r.Itemizes = itemized > table.StandardDeduction;
    r.Deduction = std::max(table.StandardDeduction, itemized);
    r.TaxableIncome = std::max(0.0, in.Income - r.Deduction);
    r.Tax = ordinaryTax(table, r.TaxableIncome);
    return r;
}

// Years 1..count of the household's returns without the home: the income, the state tax and
// the renter's return. The owner's loan figures already in years are left as they are.
void workOutRenter(std::vector<PlanTaxYear>& years, const std::vector<FederalTaxYear>& tables,
                   const NetWorthAssumptions& a, std::size_t count) {
    years.resize(count);
    const double incomeGrowth = 1.0 + a.IncomeGrowth / 100.0;
    // Compounded from year to year: the same as HouseholdIncome x growth^(year - 1) but for
    // rounding in the last bits.
    double income = a.HouseholdIncome;
    for (std::size_t i = 0; i < count; ++i) {
        PlanTaxYear& year = years[i];
        if (i > 0)
            income *= incomeGrowth;
        HouseholdTaxInput& owner = year.Owner;
        owner.Income = income;
        owner.StateIncomeTax = income * a.StateIncomeTaxRate / 100.0;
        owner.OtherDeductions = a.OtherDeductions;
        year.SaltCap = saltCap(tables[i], income);
        year.Renter = renterYearTax(tables[i], owner, year.SaltCap);
    }
}

// The owner's itemized deductions besides SALT, added as householdTaxReturn() adds them so
// that both give the same bits.
double ownerItemizedBesideSalt(const FederalTaxYear& table, const PlanTaxYear& year,
                               const NetWorthAssumptions& a) {
    return year.OwnerDeductibleInterest + deductiblePMI(table, year.Owner.Income, year.Owner.PMI) +
           a.OtherDeductions;
}

// The owner's part of years 1..count from the loan, on the renter's part already in years.
void workOutOwner(std::vector<PlanTaxYear>& years, const std::vector<FederalTaxYear>& tables,
                  const NetWorthLoan& loan, const NetWorthAssumptions& a, std::size_t count) {
    double startBalance = loan.TermMonths > 0 ? loan.Borrowed : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const FederalTaxYear& table = tables[i];
        PlanTaxYear& year = years[i];
        const LoanYear& ly = loan.ByYear[i];
        const double interest = ly.Interest;
        // The year's mortgage insurance, month by month in order.
        double pmi = 0;
        for (int32_t k = 0; k < ly.StretchCount; ++k) {
            const LoanStretch& st = loan.Stretches[static_cast<std::size_t>(ly.FirstStretch + k)];
            // Adding no insurance leaves the sum's bits as they are: it starts at +0.
            if (st.PMI == 0.0)
                continue;
            for (int32_t m = 0; m < st.Months; ++m)
                pmi += st.PMI;
        }
        pmi += ly.LastPMI;
        const double endBalance = ly.YearEndBalance;

        HouseholdTaxInput& owner = year.Owner;
        owner.MortgageInterest = interest;
        owner.AverageBalance = (startBalance + endBalance) / 2.0;
        owner.PMI = pmi;
        year.OwnerDeductibleInterest =
            interest * mortgageInterestShare(table, owner.AverageBalance);
        year.OwnerItemizedBesideSalt = ownerItemizedBesideSalt(table, year, a);
        startBalance = endBalance;
    }
}

} // namespace

void planFederalTaxes(NetWorthPlan& p, const NetWorthAssumptions& a) {
    PlanTaxes& t = p.Taxes;
    t.FederalIncomeTax = a.TaxModel == hw::TaxModel::Federal;
    t.FederalGainsTax = t.FederalIncomeTax;
    t.Years = {};
    t.YearStore.reset();
    if (!t.federal())
        return;
    if (p.Years <= 0) {
        t.Tables = {};
        t.TableStore.reset();
        return;
    }

    thread_local Kept k;
    const Household household(a);
    const auto years = static_cast<std::size_t>(p.Years);
    if (!k.sameTables(household, years)) {
        auto tables = std::make_shared<const std::vector<FederalTaxYear>>(
            federalTaxYears(a.FirstTaxYear, p.Years, a.FilingStatus, a.TaxIndexation));
        k.Tables = std::move(tables);
        k.Years.reset();
        k.Loan.reset();
        k.OwnerYears = 0;
    }
    if (!k.Years || k.Of != household || k.Years->size() < years) {
        const bool otherHousehold = k.Years && k.Of != household;
        std::vector<PlanTaxYear>& ys = k.writableYears();
        k.Of = household;
        k.OwnerYears = std::min(k.OwnerYears, years);
        workOutRenter(ys, *k.Tables, a, years);
        // The loan's figures stay; only what the household's income changes in the owner's part.
        if (otherHousehold) {
            for (std::size_t i = 0; i < k.OwnerYears; ++i)
                ys[i].OwnerItemizedBesideSalt = ownerItemizedBesideSalt((*k.Tables)[i], ys[i], a);
        }
    }
    if (k.Loan != p.Loan || k.OwnerYears < years) {
        workOutOwner(k.writableYears(), *k.Tables, *p.Loan, a, years);
        k.Loan = p.Loan;
        k.OwnerYears = years;
    }
    t.Tables = std::span<const FederalTaxYear>(k.Tables->data(), years);
    t.TableStore = k.Tables;
    t.Years = std::span<const PlanTaxYear>(k.Years->data(), years);
    t.YearStore = k.Years;
}

} // namespace hw::detail
