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
    double OwnerDeductibleInterest = 0;
    double OwnerItemizedBesideSalt = 0; // deductible interest and PMI, other deductions
};

// The owner's return for a year as the loop needs it; the same figures as
// householdTaxReturn() (which the Taxes view shows) without the lines nothing here reads.
struct OwnerYearTax {
    double SaltDeducted = 0;
    double Deduction = 0;
    double TaxableIncome = 0;
    double Tax = 0;
    bool Itemizes = false;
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
inline OwnerYearTax ownerYearTax(const PlanTaxYear& y, double propertyTax) {
    OwnerYearTax o;
    o.SaltDeducted = std::min(y.Owner.StateIncomeTax + propertyTax, y.Renter.SaltCap);
    const double itemized = o.SaltDeducted + y.OwnerItemizedBesideSalt;
    o.Itemizes = itemized > y.Table.StandardDeduction;
    o.Deduction = std::max(y.Table.StandardDeduction, itemized);
    o.TaxableIncome = std::max(0.0, y.Owner.Income - o.Deduction);
    o.Tax = ordinaryTax(y.Table, o.TaxableIncome);
    return o;
}

// The income tax that owning saves in a year, from the year's interest and property tax; in the
// Federal model the owner's return is left in owner. The saving may exceed the month's costs.
inline double yearTaxSaving(const PlanTaxes& t, int32_t year, double interestPaid,
                            double propertyTaxPaid, OwnerYearTax& owner) {
    if (t.Model == hw::TaxModel::Federal) {
        const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
        owner = ownerYearTax(y, propertyTaxPaid);
        return y.Renter.Tax - owner.Tax;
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
                           double ownerGain, double renterGain, const OwnerYearTax& owner) {
    SaleTaxes s;
    if (t.Model == hw::TaxModel::Federal) {
        const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
        s.HomeGain = std::max(0.0, proceeds - purchaseBasis - y.Table.HomeSaleExclusion);
        s.OwnerGains = gainsTax(y.Table, y.Owner.Income, owner.TaxableIncome,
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
inline void recordTaxes(const PlanTaxes& t, int32_t year, const OwnerYearTax& owner,
                        const SaleTaxes& sale, NetWorthYear& row) {
    const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
    row.TaxYear = y.Table.Year;
    row.RenterDeduction = y.Renter.Deduction;
    row.OwnerDeduction = owner.Deduction;
    row.RenterItemizes = y.Renter.Itemizes;
    row.OwnerItemizes = owner.Itemizes;
    row.RenterTaxableIncome = y.Renter.TaxableIncome;
    row.OwnerTaxableIncome = owner.TaxableIncome;
    row.RenterIncomeTax = y.Renter.Tax;
    row.OwnerIncomeTax = owner.Tax;
    row.RenterSALT = y.Renter.SaltDeducted;
    row.OwnerSALT = owner.SaltDeducted;
    row.DeductibleInterest = y.OwnerDeductibleInterest;
    row.RenterGainsTax = sale.Renter;
    row.OwnerGainsTax = sale.Owner;
}

} // namespace hw::detail
