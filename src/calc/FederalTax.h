#pragma once

// U.S. federal income tax of one household in one tax year, as the net-worth comparison works
// it out: ordinary income tax by bracket after the larger of the standard and the itemized
// deduction, the capped deduction of state and local taxes (SALT), the mortgage-interest debt
// limit, mortgage insurance with its income phase-out, and long-term gains stacked on ordinary
// income in their bands plus the net investment income tax. Pure functions over the tables of
// FederalTaxTables.h; nothing is rounded.

#include "FederalTaxTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hw {

// Everything the functions below need of one tax year and filing status: the year's table (the
// last published one raised by the indexation for later years) and the rules in force.
struct FederalTaxYear {
    int32_t Year = 0;
    int32_t TableYear = 0; // the published table the figures come from
    FilingStatus Status = FilingStatus::Single;
    double IndexFactor = 1;             // by which the table's figures were raised for Year
    std::array<double, 7> Rates{};      // fractions, lowest first
    std::array<double, 7> RateStarts{}; // taxable income at which each rate begins; [0] is 0
    // The tax on all brackets below each, summed bracket by bracket from the lowest.
    std::array<double, 7> TaxBelow{};
    double StandardDeduction = 0;
    std::array<double, 3> GainsRates{}; // fractions
    double GainsMiddleFrom = 0;
    double GainsTopFrom = 0;
    // The SALT cap's figures for the year, their growth already applied.
    double SaltCapBase = 0;
    double SaltCapThreshold = 0;
    double SaltCapPhaseDown = 0;
    double SaltCapFloor = 0;
    double MortgageDebtLimit = 0;
    bool PmiDeductible = false;
    double PmiPhaseOutStart = 0;
    double PmiPhaseOutStep = 1;
    double PmiPhaseOutCut = 0;
    double NiitRate = 0;
    double NiitThreshold = 0;
    double HomeSaleExclusion = 0;
};

// The figures for a tax year from the first published table's on; years after the last table
// use its figures times (1 + indexationPercent / 100)^(year - its year). Throws
// std::invalid_argument for an earlier year or a status outside the enumeration.
FederalTaxYear federalTaxYear(int32_t year, FilingStatus status, double indexationPercent);

// federalTaxYear() for count consecutive years from firstYear, the indexation compounded from
// year to year (so equal to it up to rounding in the last bits).
std::vector<FederalTaxYear> federalTaxYears(int32_t firstYear, int32_t count, FilingStatus status,
                                            double indexationPercent);

// The tax on ordinary taxable income, bracket by bracket; 0 for taxable income <= 0. The
// brackets below the income's are the year's TaxBelow, summed in the same order, so the sum is
// the same to the bit.
inline double ordinaryTax(const FederalTaxYear& t, double taxableIncome) {
    if (taxableIncome <= t.RateStarts[0])
        return 0;
    std::size_t i = 0;
    while (i + 1 < t.Rates.size() && taxableIncome > t.RateStarts[i + 1])
        ++i;
    return t.TaxBelow[i] + t.Rates[i] * (taxableIncome - t.RateStarts[i]);
}

// The rate in percent on the next dollar of ordinary taxable income.
double marginalRate(const FederalTaxYear& t, double taxableIncome);

// The most of state and local taxes that may be deducted at this income.
inline double saltCap(const FederalTaxYear& t, double income) {
    return std::max(t.SaltCapFloor, t.SaltCapBase - t.SaltCapPhaseDown *
                                                        std::max(0.0, income - t.SaltCapThreshold));
}

// The part of the state and local taxes paid that is deducted.
inline double saltDeduction(const FederalTaxYear& t, double income, double stateAndLocalTaxes) {
    return std::min(stateAndLocalTaxes, saltCap(t, income));
}

// The share of the year's mortgage interest that is deductible: min(1, limit / average
// balance), 1 when the average balance is 0.
inline double mortgageInterestShare(const FederalTaxYear& t, double averageBalance) {
    if (averageBalance <= 0)
        return 1.0;
    return std::min(1.0, t.MortgageDebtLimit / averageBalance);
}

// The deductible part of the year's mortgage insurance at this income.
inline double deductiblePMI(const FederalTaxYear& t, double income, double pmi) {
    if (!t.PmiDeductible || pmi == 0.0)
        return 0.0;
    const double steps = std::ceil(std::max(0.0, income - t.PmiPhaseOutStart) / t.PmiPhaseOutStep);
    return pmi * std::max(0.0, 1.0 - t.PmiPhaseOutCut * steps);
}

// The tax on a long-term gain stacked on ordinary taxable income, by band, and the net
// investment income tax on it.
struct GainsTax {
    double Gain = 0;
    double AtZero = 0; // the parts of the gain in each band
    double AtMiddle = 0;
    double AtTop = 0;
    double BandTax = 0; // middle and top rates on their parts
    double Niit = 0;
    double total() const { return BandTax + Niit; }
};

// gain <= 0 is no gain. income is the household's income other than the gain (for the NIIT).
inline GainsTax gainsTax(const FederalTaxYear& t, double income, double ordinaryTaxable,
                         double gain) {
    GainsTax g;
    if (!(gain > 0))
        return g;
    const double low = ordinaryTaxable;
    const double high = ordinaryTaxable + gain;
    g.Gain = gain;
    g.AtZero = std::max(0.0, std::min(high, t.GainsMiddleFrom) - low);
    g.AtMiddle = std::max(0.0, std::min(high, t.GainsTopFrom) - std::max(low, t.GainsMiddleFrom));
    g.AtTop = std::max(0.0, high - std::max(low, t.GainsTopFrom));
    g.BandTax =
        t.GainsRates[0] * g.AtZero + t.GainsRates[1] * g.AtMiddle + t.GainsRates[2] * g.AtTop;
    g.Niit = t.NiitRate * std::min(gain, std::max(0.0, income + gain - t.NiitThreshold));
    return g;
}

// What one household pays in ordinary income tax for a year.
struct HouseholdTaxInput {
    double Income = 0;           // before deductions, investment income left out
    double StateIncomeTax = 0;   // state and local income tax paid
    double PropertyTax = 0;      // 0 for a renter
    double MortgageInterest = 0; // the year's interest
    double AverageBalance = 0;   // of the loan over the year: (start + end) / 2
    double PMI = 0;              // the year's mortgage insurance
    double OtherDeductions = 0;  // itemized deductions other than taxes, interest and PMI
};

// The household's return, line by line.
struct HouseholdTaxReturn {
    double Income = 0;
    double StateAndLocalTaxes = 0; // income tax plus property tax
    double SaltCap = 0;
    double SaltDeducted = 0;
    double MortgageInterest = 0;
    double InterestShare = 1;
    double DeductibleInterest = 0;
    double PMI = 0;
    double DeductiblePMI = 0;
    double OtherDeductions = 0;
    double Itemized = 0; // the sum of the four deductions above
    double StandardDeduction = 0;
    bool Itemizes = false; // the itemized deductions are larger than the standard one
    double Deduction = 0;  // the larger of the two
    double TaxableIncome = 0;
    double Tax = 0;
    double MarginalRate = 0; // percent
};

HouseholdTaxReturn householdTaxReturn(const FederalTaxYear& t, const HouseholdTaxInput& in);

} // namespace hw
