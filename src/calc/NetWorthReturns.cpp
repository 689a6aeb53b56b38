/*
 * Joins two computations of the same years to file each household's federal return: the plan,
 * which holds the tax tables and the figures known before the run, and the run's rows, which
 * supply the property tax. Both households go through householdTaxReturn() with the same table,
 * and rent collected is then laid on the owner's result.
 */
#include "NetWorthReturns.h"

#include "NetWorthMethod.h"

namespace hw {

std::vector<NetWorthReturns> netWorthReturns(const RentBuyInputs& inputs,
                                             const NetWorthAssumptions& assumptions) {
    std::vector<NetWorthReturns> returns;
    if (assumptions.TaxModel != TaxModel::Federal)
        return returns;
    detail::requireValid(inputs, assumptions);
    const detail::NetWorthPlan plan =
        detail::makePlan(inputs, assumptions, netWorthHorizon(inputs, assumptions));
    // The owner's property tax follows the home's value, which only the run itself knows.
    const std::vector<NetWorthYear> years = netWorthYears(inputs, assumptions);
    returns.reserve(years.size());
    for (const NetWorthYear& row : years) {
        // Years count from 1 and the plan's arrays from 0, so year 1 reads index 0.
        const auto i = static_cast<std::size_t>(row.Year - 1);
        const detail::PlanTaxYear& y = plan.Taxes.Years[i];
        NetWorthReturns r;
        r.Year = row.Year;
        r.Table = plan.Taxes.Tables[i];
        // Only these three fields are filled; the home's fields keep their defaults, so the renter
        // deducts no interest, insurance or property tax.
        HouseholdTaxInput renter;
        renter.Income = y.Owner.Income;
        renter.StateIncomeTax = y.Owner.StateIncomeTax;
        renter.OtherDeductions = y.Owner.OtherDeductions;
        r.Renter = householdTaxReturn(r.Table, renter);
        HouseholdTaxInput owner = y.Owner;
        owner.PropertyTax = row.PropertyTax;
        r.Owner = householdTaxReturn(r.Table, owner);
        r.TaxSavings = r.Renter.Tax - r.Owner.Tax;
        // Rent collected is taxed on top of the owner's return, as the engine taxes it.
        if (plan.Life && plan.Life->Years[i].TaxableRent != 0) {
            r.RentalIncome = plan.Life->Years[i].TaxableRent;
            // The income must be raised first, since the tax and the marginal rate below are both
            // read from it.
            r.Owner.TaxableIncome += r.RentalIncome;
            r.Owner.Tax = ordinaryTax(r.Table, r.Owner.TaxableIncome);
            r.Owner.MarginalRate = marginalRate(r.Table, r.Owner.TaxableIncome);
            r.StateTaxOnRent = plan.Life->StateTaxRate * r.RentalIncome;
            // Replaces the saving taken before the rent was added: a renter's tax of 10000, an
            // owner's of 9000 and 300 of state tax on rent leave 700. It can be negative.
            r.TaxSavings = r.Renter.Tax - r.Owner.Tax - r.StateTaxOnRent;
        }
        returns.push_back(r);
    }
    return returns;
}

} // namespace hw
