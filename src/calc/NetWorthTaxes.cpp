#include "NetWorthTaxes.h"

#include "NetWorthMethod.h"

#include <cmath>

namespace hw::detail {

void planFederalTaxes(NetWorthPlan& p, const NetWorthAssumptions& a) {
    PlanTaxes& t = p.Taxes;
    t.FederalIncomeTax = a.TaxModel == hw::TaxModel::Federal;
    t.FederalGainsTax = t.FederalIncomeTax;
    t.Years.clear();
    if (!t.federal())
        return;

    t.Tables = federalTaxYears(a.FirstTaxYear, p.Years, a.FilingStatus, a.TaxIndexation);
    t.Years.resize(t.Tables.size());
    const double incomeGrowth = 1.0 + a.IncomeGrowth / 100.0;
    // Compounded from year to year: the same as HouseholdIncome x growth^(year - 1) but for
    // rounding in the last bits.
    double income = a.HouseholdIncome;
    const NetWorthLoan& loan = *p.Loan;
    double startBalance = loan.TermMonths > 0 ? loan.Borrowed : 0.0;
    for (int32_t y = 1; y <= p.Years; ++y) {
        const auto i = static_cast<std::size_t>(y - 1);
        const FederalTaxYear& table = t.Tables[i];
        PlanTaxYear& year = t.Years[i];
        if (y > 1)
            income *= incomeGrowth;
        const LoanYear& ly = loan.ByYear[i];
        const double interest = ly.Interest;
        // The year's mortgage insurance, month by month in order.
        double pmi = 0;
        for (int32_t k = 0; k < ly.StretchCount; ++k) {
            const LoanStretch& st = loan.Stretches[static_cast<std::size_t>(ly.FirstStretch + k)];
            for (int32_t m = 0; m < st.Months; ++m)
                pmi += st.PMI;
        }
        pmi += ly.LastPMI;
        const double endBalance = ly.YearEndBalance;

        HouseholdTaxInput& owner = year.Owner;
        owner.Income = income;
        owner.StateIncomeTax = income * a.StateIncomeTaxRate / 100.0;
        owner.OtherDeductions = a.OtherDeductions;
        const HouseholdTaxReturn renter = householdTaxReturn(table, owner);
        year.Renter.SaltDeducted = renter.SaltDeducted;
        year.Renter.Deduction = renter.Deduction;
        year.Renter.TaxableIncome = renter.TaxableIncome;
        year.Renter.Tax = renter.Tax;
        year.Renter.Itemizes = renter.Itemizes;
        year.SaltCap = renter.SaltCap;

        owner.MortgageInterest = interest;
        owner.AverageBalance = (startBalance + endBalance) / 2.0;
        owner.PMI = pmi;
        year.OwnerDeductibleInterest =
            interest * mortgageInterestShare(table, owner.AverageBalance);
        // Added as householdTaxReturn() adds them, so that both give the same bits.
        year.OwnerItemizedBesideSalt =
            year.OwnerDeductibleInterest + deductiblePMI(table, income, pmi) + a.OtherDeductions;
        startBalance = endBalance;
    }
}

} // namespace hw::detail
