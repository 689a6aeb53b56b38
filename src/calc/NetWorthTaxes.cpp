#include "NetWorthTaxes.h"

#include "NetWorthMethod.h"

#include <cmath>

namespace hw::detail {

void planTaxes(NetWorthPlan& p, const RentBuyInputs& in, const NetWorthAssumptions& a) {
    PlanTaxes& t = p.Taxes;
    t.Model = a.TaxModel;
    t.TaxRate = in.IncomeTaxRate / 100.0;
    t.StandardDeduction = a.StandardDeduction;
    t.OtherDeductions = a.OtherDeductions;
    t.DeductionWithoutHome = std::max(a.StandardDeduction, a.OtherDeductions);
    t.HomeSaleExclusion = a.HomeSaleExclusion;
    t.GainsTaxRate = a.CapitalGainsTaxRate / 100.0;
    t.Years.clear();
    if (a.TaxModel != hw::TaxModel::Federal)
        return;

    t.Years.resize(static_cast<std::size_t>(std::max<int32_t>(p.Years, 0)));
    const double incomeGrowth = 1.0 + a.IncomeGrowth / 100.0;
    double startBalance = p.TermMonths > 0 ? p.Borrowed : 0.0;
    for (int32_t y = 1; y <= p.Years; ++y) {
        PlanTaxYear& year = t.Years[static_cast<std::size_t>(y - 1)];
        year.Table = federalTaxYear(a.FirstTaxYear + y - 1, a.FilingStatus, a.TaxIndexation);
        const double income = a.HouseholdIncome * std::pow(incomeGrowth, double(y - 1));
        const double stateTax = income * a.StateIncomeTaxRate / 100.0;
        // Summed in the order runYear() sums the year's interest, so both agree to the bit.
        const LoanMonth* months = p.Loan.data() + std::size_t(12) * std::size_t(y - 1);
        double interest = 0;
        double pmi = 0;
        for (int k = 0; k < 12; ++k) {
            interest += months[k].Interest;
            pmi += months[k].PMI;
        }
        const double endBalance = months[11].Balance;

        HouseholdTaxInput renter;
        renter.Income = income;
        renter.StateIncomeTax = stateTax;
        renter.OtherDeductions = a.OtherDeductions;
        year.Renter = householdTaxReturn(year.Table, renter);

        year.Owner = renter;
        year.Owner.MortgageInterest = interest;
        year.Owner.AverageBalance = (startBalance + endBalance) / 2.0;
        year.Owner.PMI = pmi;
        year.OwnerDeductibleInterest =
            interest * mortgageInterestShare(year.Table, year.Owner.AverageBalance);
        // Added as householdTaxReturn() adds them, so that both give the same bits.
        year.OwnerItemizedBesideSalt = year.OwnerDeductibleInterest +
                                       deductiblePMI(year.Table, income, pmi) + a.OtherDeductions;
        startBalance = endBalance;
    }
}

} // namespace hw::detail
