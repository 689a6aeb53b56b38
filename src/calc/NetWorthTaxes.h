#pragma once

// The Federal model's part of the net-worth method: each household's own return for the year
// (FederalTax.h) and its gains stacked on it, with what is the same on every path worked out
// once per plan. yearTaxSaving() and saleTaxes() in NetWorthMethod.h choose between it and the
// one-rate rule. Internal to the calc library.

#include "FederalTax.h"
#include "NetWorth.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace hw::detail {

struct NetWorthPlan;

// One year's figures that are the same on every path: everything but the owner's property tax,
// which follows the home's value.
// A household's return for a year as the loop needs it: the same figures as
// householdTaxReturn() (which the Taxes view shows) without the lines nothing here reads.
struct OwnerYearTax {
    double SaltDeducted = 0;
    double Deduction = 0;
    double TaxableIncome = 0;
    double Tax = 0;
    bool Itemizes = false;
};

// One year's figures that are the same on every path: everything but the owner's property tax,
// which follows the home's value. Kept small: a plan holds one a year and is made often.
struct PlanTaxYear {
    HouseholdTaxInput Owner; // PropertyTax left 0; the renter's is this without the home
    OwnerYearTax Renter;
    double SaltCap = 0; // the same for both: it depends on the income only
    double OwnerDeductibleInterest = 0;
    double OwnerItemizedBesideSalt = 0; // deductible interest and PMI, other deductions
};

struct PlanTaxes {
    // Which taxes follow the household's federal returns rather than the one-rate rule; the two
    // are apart so that the bridge can switch each on its own.
    bool FederalIncomeTax = false;
    bool FederalGainsTax = false;
    // Years 1..n at index year - 1, when either is set; shared between the plans of one
    // household, whose stores keep them.
    std::span<const FederalTaxYear> Tables;
    std::span<const PlanTaxYear> Years;
    std::shared_ptr<const std::vector<FederalTaxYear>> TableStore;
    std::shared_ptr<const std::vector<PlanTaxYear>> YearStore;

    bool federal() const { return FederalIncomeTax || FederalGainsTax; }
};

// Fills plan.Taxes for the Federal model over the plan's horizon; the plan's loan must be in
// place. Throws std::invalid_argument for a tax year that no table covers.
void planFederalTaxes(NetWorthPlan& plan, const NetWorthAssumptions& assumptions);

// The owner's return for a year of the Federal model, given the year's property tax.
[[gnu::always_inline]] inline OwnerYearTax ownerYearTax(const FederalTaxYear& table,
                                                        const PlanTaxYear& y, double propertyTax) {
    OwnerYearTax o;
    o.SaltDeducted = std::min(y.Owner.StateIncomeTax + propertyTax, y.SaltCap);
    const double itemized = o.SaltDeducted + y.OwnerItemizedBesideSalt;
    o.Itemizes = itemized > table.StandardDeduction;
    o.Deduction = std::max(table.StandardDeduction, itemized);
    o.TaxableIncome = std::max(0.0, y.Owner.Income - o.Deduction);
    o.Tax = ordinaryTax(table, o.TaxableIncome);
    return o;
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

// The Federal model's taxes on selling everything at the year's end: the gains stacked on each
// household's ordinary taxable income of the year.
inline SaleTaxes federalSaleTaxes(const FederalTaxYear& table, const PlanTaxYear& y,
                                  double proceeds, double purchaseBasis, double ownerGain,
                                  double renterGain, const OwnerYearTax& owner) {
    SaleTaxes s;
    s.HomeGain = std::max(0.0, proceeds - purchaseBasis - table.HomeSaleExclusion);
    s.OwnerGains =
        gainsTax(table, y.Owner.Income, owner.TaxableIncome, std::max(0.0, ownerGain) + s.HomeGain);
    s.RenterGains =
        gainsTax(table, y.Owner.Income, y.Renter.TaxableIncome, std::max(0.0, renterGain));
    s.Owner = s.OwnerGains.total();
    s.Renter = s.RenterGains.total();
    return s;
}

// Copies the year's returns into its row (Federal model).
inline void recordTaxes(const PlanTaxes& t, int32_t year, const OwnerYearTax& owner,
                        const SaleTaxes& sale, NetWorthYear& row) {
    const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
    row.TaxYear = t.Tables[static_cast<std::size_t>(year - 1)].Year;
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

// Copies the year's returns into its twelfth month (Federal model).
inline void recordMonthTaxes(const PlanTaxes& t, int32_t year, const OwnerYearTax& owner,
                             NetWorthMonth& month) {
    const PlanTaxYear& y = t.Years[static_cast<std::size_t>(year - 1)];
    month.TaxYear = t.Tables[static_cast<std::size_t>(year - 1)].Year;
    month.RenterDeduction = y.Renter.Deduction;
    month.OwnerDeduction = owner.Deduction;
    month.RenterTaxableIncome = y.Renter.TaxableIncome;
    month.OwnerTaxableIncome = owner.TaxableIncome;
    month.RenterIncomeTax = y.Renter.Tax;
    month.OwnerIncomeTax = owner.Tax;
    month.RenterSALT = y.Renter.SaltDeducted;
    month.OwnerSALT = owner.SaltDeducted;
    month.DeductibleInterest = y.OwnerDeductibleInterest;
}

} // namespace hw::detail
