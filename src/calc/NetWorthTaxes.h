#pragma once

// The income tax part of the net-worth method, kept apart from the month-by-month loop so that
// the rule in force is decided in one place. Simple: one marginal rate times the home's
// deductions above what is deducted anyway, and one flat rate on gains. Federal: each
// household's own return for the year (FederalTax.h) and its gains stacked on it. Internal to
// the calc library.

#include "FederalTax.h"
#include "NetWorth.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace hw::detail {

struct NetWorthPlan;

// One year's figures that are the same on every path: everything but the owner's property tax,
// which follows the home's value.
struct PlanTaxYear {
    FederalTaxYear Table;
    HouseholdTaxReturn Renter;
    HouseholdTaxInput Owner; // PropertyTax left 0
};

struct PlanTaxes {
    hw::TaxModel Model = hw::TaxModel::Simple;
    // Simple
    double TaxRate = 0;
    double StandardDeduction = 0;
    double OtherDeductions = 0;
    double DeductionWithoutHome = 0; // what the household deducts anyway
    double HomeSaleExclusion = 0;
    double GainsTaxRate = 0;
    // Federal: years 1..n at index year - 1
    std::vector<PlanTaxYear> Years;
};

// Fills plan.Taxes for the plan's horizon; the plan's loan must be in place. Throws
// std::invalid_argument for a tax year that no table covers.
void planTaxes(NetWorthPlan& plan, const RentBuyInputs& inputs,
               const NetWorthAssumptions& assumptions);

// The owner's return for a year of the Federal model, given the year's property tax.
inline HouseholdTaxReturn ownerTaxReturn(const PlanTaxes& t, int32_t year, double propertyTax) {
    const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
    HouseholdTaxInput owner = y.Owner;
    owner.PropertyTax = propertyTax;
    return householdTaxReturn(y.Table, owner);
}

// The income tax that owning saves in a year, from the year's interest and property tax; in the
// Federal model the owner's return is left in ownerReturn. The saving may exceed the month's
// costs.
inline double yearTaxSaving(const PlanTaxes& t, int32_t year, double interestPaid,
                            double propertyTaxPaid, HouseholdTaxReturn& ownerReturn) {
    if (t.Model == hw::TaxModel::Federal) {
        ownerReturn = ownerTaxReturn(t, year, propertyTaxPaid);
        return t.Years[static_cast<std::size_t>(year - 1)].Renter.Tax - ownerReturn.Tax;
    }
    // Only the part of the home's deductions above what would be deducted anyway saves tax.
    return t.TaxRate *
           (std::max(t.StandardDeduction, interestPaid + propertyTaxPaid + t.OtherDeductions) -
            t.DeductionWithoutHome);
}

// What selling everything at the year's end would cost in tax on gains.
struct SaleTaxes {
    double Home = 0;      // on the home's gain (0 in the Federal model: in Owner)
    double Owner = 0;     // on the owner's portfolio (Federal: on all of the owner's gains)
    double Renter = 0;    // on the renter's portfolio
    GainsTax OwnerGains;  // Federal only: the owner's gains tax by band
    GainsTax RenterGains; // likewise the renter's
    double HomeGain = 0;  // Federal only: the home's taxable gain after the exclusion
};

inline SaleTaxes saleTaxes(const PlanTaxes& t, int32_t year, double proceeds, double purchaseBasis,
                           double ownerGain, double renterGain,
                           const HouseholdTaxReturn& ownerReturn) {
    SaleTaxes s;
    if (t.Model == hw::TaxModel::Federal) {
        const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
        s.HomeGain = std::max(0.0, proceeds - purchaseBasis - y.Table.HomeSaleExclusion);
        s.OwnerGains = gainsTax(y.Table, ownerReturn.Income, ownerReturn.TaxableIncome,
                                std::max(0.0, ownerGain) + s.HomeGain);
        s.RenterGains =
            gainsTax(y.Table, y.Renter.Income, y.Renter.TaxableIncome, std::max(0.0, renterGain));
        s.Owner = s.OwnerGains.total();
        s.Renter = s.RenterGains.total();
        return s;
    }
    s.Home = t.GainsTaxRate * std::max(0.0, proceeds - purchaseBasis - t.HomeSaleExclusion);
    s.Owner = t.GainsTaxRate * std::max(0.0, ownerGain);
    s.Renter = t.GainsTaxRate * std::max(0.0, renterGain);
    return s;
}

// Copies the year's returns into its row (Federal model).
void recordTaxes(const PlanTaxes& t, int32_t year, const HouseholdTaxReturn& ownerReturn,
                 const SaleTaxes& sale, NetWorthYear& row);

} // namespace hw::detail
