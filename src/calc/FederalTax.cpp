#include "FederalTax.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hw {

namespace {

double ruleValue(TaxRuleName name, int32_t year, FilingStatus status) {
    const TaxRule* rule = taxRuleFor(name, year);
    if (rule == nullptr) [[unlikely]]
        throw std::invalid_argument("No federal tax rule is in force for " + std::to_string(year) +
                                    ".");
    return rule->Values[static_cast<std::size_t>(status)];
}

} // namespace

FederalTaxYear federalTaxYear(int32_t year, FilingStatus status, double indexationPercent) {
    const std::span<const PublishedTaxTable> tables = publishedTaxTables();
    const auto s = static_cast<int32_t>(status);
    if (s < 0 || s >= FilingStatusCount)
        throw std::invalid_argument("Not a filing status.");
    if (tables.empty() || year < tables.front().Year)
        throw std::invalid_argument("No federal tax table for " + std::to_string(year) + ".");

    const PublishedTaxTable& table = year >= tables.back().Year
                                         ? tables.back()
                                         : tables[std::size_t(year - tables.front().Year)];
    const StatusTable& st = table.Statuses[std::size_t(s)];
    FederalTaxYear t;
    t.Year = year;
    t.TableYear = table.Year;
    t.Status = status;
    t.IndexFactor = year > table.Year
                        ? std::pow(1.0 + indexationPercent / 100.0, double(year - table.Year))
                        : 1.0;
    for (std::size_t i = 0; i < t.Rates.size(); ++i)
        t.Rates[i] = table.Rates[i] / 100.0;
    t.RateStarts[0] = 0;
    for (std::size_t i = 0; i < st.RateStarts.size(); ++i)
        t.RateStarts[i + 1] = st.RateStarts[i] * t.IndexFactor;
    t.StandardDeduction = st.StandardDeduction * t.IndexFactor;
    for (std::size_t i = 0; i < t.GainsRates.size(); ++i)
        t.GainsRates[i] = table.GainsRates[i] / 100.0;
    t.GainsMiddleFrom = st.GainsMiddleFrom * t.IndexFactor;
    t.GainsTopFrom = st.GainsTopFrom * t.IndexFactor;

    const TaxRule* growthRule = taxRuleFor(TaxRuleName::SaltCapGrowth, year);
    if (growthRule == nullptr) [[unlikely]]
        throw std::invalid_argument("No SALT rule is in force for " + std::to_string(year) + ".");
    const double saltGrowth =
        std::pow(1.0 + growthRule->Values[std::size_t(s)], double(year - growthRule->From));
    t.SaltCapBase = ruleValue(TaxRuleName::SaltCapBase, year, status) * saltGrowth;
    t.SaltCapThreshold = ruleValue(TaxRuleName::SaltCapThreshold, year, status) * saltGrowth;
    t.SaltCapPhaseDown = ruleValue(TaxRuleName::SaltCapPhaseDown, year, status);
    t.SaltCapFloor = ruleValue(TaxRuleName::SaltCapFloor, year, status);
    t.MortgageDebtLimit = ruleValue(TaxRuleName::MortgageDebtLimit, year, status);
    t.PmiDeductible = ruleValue(TaxRuleName::PmiDeductible, year, status) != 0.0;
    t.PmiPhaseOutStart = ruleValue(TaxRuleName::PmiPhaseOutStart, year, status);
    t.PmiPhaseOutStep = ruleValue(TaxRuleName::PmiPhaseOutStep, year, status);
    t.PmiPhaseOutCut = ruleValue(TaxRuleName::PmiPhaseOutCut, year, status);
    t.NiitRate = ruleValue(TaxRuleName::NiitRate, year, status);
    t.NiitThreshold = ruleValue(TaxRuleName::NiitThreshold, year, status);
    t.HomeSaleExclusion = ruleValue(TaxRuleName::HomeSaleExclusion, year, status);
    return t;
}

double ordinaryTax(const FederalTaxYear& t, double taxableIncome) {
    double tax = 0;
    for (std::size_t i = 0; i < t.Rates.size(); ++i) {
        if (taxableIncome <= t.RateStarts[i])
            break;
        const double top =
            i + 1 < t.Rates.size() ? std::min(taxableIncome, t.RateStarts[i + 1]) : taxableIncome;
        tax += t.Rates[i] * (top - t.RateStarts[i]);
    }
    return tax;
}

double marginalRate(const FederalTaxYear& t, double taxableIncome) {
    std::size_t i = 0;
    while (i + 1 < t.Rates.size() && taxableIncome >= t.RateStarts[i + 1])
        ++i;
    return t.Rates[i] * 100.0;
}

double saltCap(const FederalTaxYear& t, double income) {
    return std::max(t.SaltCapFloor, t.SaltCapBase - t.SaltCapPhaseDown *
                                                        std::max(0.0, income - t.SaltCapThreshold));
}

double saltDeduction(const FederalTaxYear& t, double income, double stateAndLocalTaxes) {
    return std::min(stateAndLocalTaxes, saltCap(t, income));
}

double mortgageInterestShare(const FederalTaxYear& t, double averageBalance) {
    if (averageBalance <= 0)
        return 1.0;
    return std::min(1.0, t.MortgageDebtLimit / averageBalance);
}

double deductiblePMI(const FederalTaxYear& t, double income, double pmi) {
    if (!t.PmiDeductible)
        return 0.0;
    const double steps = std::ceil(std::max(0.0, income - t.PmiPhaseOutStart) / t.PmiPhaseOutStep);
    return pmi * std::max(0.0, 1.0 - t.PmiPhaseOutCut * steps);
}

GainsTax gainsTax(const FederalTaxYear& t, double income, double ordinaryTaxable, double gain) {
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

HouseholdTaxReturn householdTaxReturn(const FederalTaxYear& t, const HouseholdTaxInput& in) {
    HouseholdTaxReturn r;
    r.Income = in.Income;
    r.StateAndLocalTaxes = in.StateIncomeTax + in.PropertyTax;
    r.SaltCap = saltCap(t, in.Income);
    r.SaltDeducted = std::min(r.StateAndLocalTaxes, r.SaltCap);
    r.MortgageInterest = in.MortgageInterest;
    r.InterestShare = mortgageInterestShare(t, in.AverageBalance);
    r.DeductibleInterest = in.MortgageInterest * r.InterestShare;
    r.PMI = in.PMI;
    r.DeductiblePMI = deductiblePMI(t, in.Income, in.PMI);
    r.OtherDeductions = in.OtherDeductions;
    r.Itemized = r.SaltDeducted + r.DeductibleInterest + r.DeductiblePMI + r.OtherDeductions;
    r.StandardDeduction = t.StandardDeduction;
    r.Itemizes = r.Itemized > r.StandardDeduction;
    r.Deduction = std::max(r.StandardDeduction, r.Itemized);
    r.TaxableIncome = std::max(0.0, in.Income - r.Deduction);
    r.Tax = ordinaryTax(t, r.TaxableIncome);
    r.MarginalRate = marginalRate(t, r.TaxableIncome);
    return r;
}

} // namespace hw
