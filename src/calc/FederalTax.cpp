#include "FederalTax.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hw {

namespace {

// The tax on each bracket's whole width, added from the lowest as ordinaryTax() would add them.
void sumBrackets(FederalTaxYear& t) {
    double tax = 0;
    t.TaxBelow[0] = 0;
    for (std::size_t i = 0; i + 1 < t.Rates.size(); ++i) {
        tax += t.Rates[i] * (t.RateStarts[i + 1] - t.RateStarts[i]);
        t.TaxBelow[i + 1] = tax;
    }
}

// The year's figures with the table's raised by indexFactor (1 up to the last table's year).
FederalTaxYear resolveYear(int32_t year, FilingStatus status, double indexFactor) {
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
    t.IndexFactor = year > table.Year ? indexFactor : 1.0;
    for (std::size_t i = 0; i < t.Rates.size(); ++i)
        t.Rates[i] = table.Rates[i] / 100.0;
    t.RateStarts[0] = 0;
    for (std::size_t i = 0; i < st.RateStarts.size(); ++i)
        t.RateStarts[i + 1] = st.RateStarts[i] * t.IndexFactor;
    sumBrackets(t);
    t.StandardDeduction = st.StandardDeduction * t.IndexFactor;
    for (std::size_t i = 0; i < t.GainsRates.size(); ++i)
        t.GainsRates[i] = table.GainsRates[i] / 100.0;
    t.GainsMiddleFrom = st.GainsMiddleFrom * t.IndexFactor;
    t.GainsTopFrom = st.GainsTopFrom * t.IndexFactor;

    // One pass over the rules: every rule in force this year sets its figure.
    std::array<const TaxRule*, TaxRuleNameCount> inForce{};
    for (const TaxRule& rule : taxRules()) {
        if (year >= rule.From && (rule.To == 0 || year <= rule.To))
            inForce[static_cast<std::size_t>(rule.Name)] = &rule;
    }
    for (const TaxRule* rule : inForce) {
        if (rule == nullptr) [[unlikely]]
            throw std::invalid_argument("A federal tax rule is missing for " +
                                        std::to_string(year) + ".");
    }
    const auto value = [&inForce, s](TaxRuleName name) {
        return inForce[static_cast<std::size_t>(name)]->Values[std::size_t(s)];
    };
    const TaxRule& growthRule = *inForce[std::size_t(TaxRuleName::SaltCapGrowth)];
    const double growth = value(TaxRuleName::SaltCapGrowth);
    const double saltGrowth =
        growth == 0.0 ? 1.0 : std::pow(1.0 + growth, double(year - growthRule.From));
    t.SaltCapBase = value(TaxRuleName::SaltCapBase) * saltGrowth;
    t.SaltCapThreshold = value(TaxRuleName::SaltCapThreshold) * saltGrowth;
    t.SaltCapPhaseDown = value(TaxRuleName::SaltCapPhaseDown);
    t.SaltCapFloor = value(TaxRuleName::SaltCapFloor);
    t.MortgageDebtLimit = value(TaxRuleName::MortgageDebtLimit);
    t.PmiDeductible = value(TaxRuleName::PmiDeductible) != 0.0;
    t.PmiPhaseOutStart = value(TaxRuleName::PmiPhaseOutStart);
    t.PmiPhaseOutStep = value(TaxRuleName::PmiPhaseOutStep);
    t.PmiPhaseOutCut = value(TaxRuleName::PmiPhaseOutCut);
    t.NiitRate = value(TaxRuleName::NiitRate);
    t.NiitThreshold = value(TaxRuleName::NiitThreshold);
    t.HomeSaleExclusion = value(TaxRuleName::HomeSaleExclusion);
    return t;
}

double indexFactorFor(int32_t year, double indexationPercent) {
    const int32_t last = publishedTaxTables().back().Year;
    return year > last ? std::pow(1.0 + indexationPercent / 100.0, double(year - last)) : 1.0;
}

} // namespace

FederalTaxYear federalTaxYear(int32_t year, FilingStatus status, double indexationPercent) {
    return resolveYear(year, status, indexFactorFor(year, indexationPercent));
}

namespace {

std::vector<FederalTaxYear> computeTaxYears(int32_t firstYear, int32_t count, FilingStatus status,
                                            double indexationPercent) {
    std::vector<FederalTaxYear> years;
    years.reserve(static_cast<std::size_t>(std::max<int32_t>(count, 0)));
    const int32_t last = publishedTaxTables().back().Year;
    const double yearly = 1.0 + indexationPercent / 100.0;
    double factor = indexFactorFor(firstYear, indexationPercent);
    // A year after the last table whose rules are those of the year before (no rule starts or
    // ends, and the SALT figures do not grow) is the year before raised once more.
    const auto sameRulesAsYearBefore = [](int32_t year) {
        for (const TaxRule& rule : taxRules()) {
            if (rule.From == year || (rule.To != 0 && rule.To == year - 1))
                return false;
            if (rule.Name == TaxRuleName::SaltCapGrowth && year >= rule.From &&
                (rule.To == 0 || year <= rule.To) && rule.Values != decltype(rule.Values){})
                return false;
        }
        return true;
    };
    for (int32_t i = 0; i < count; ++i) {
        const int32_t year = firstYear + i;
        if (i > 0 && year > last)
            factor *= yearly;
        if (i > 0 && year > last + 1 && sameRulesAsYearBefore(year)) {
            FederalTaxYear& t = years.emplace_back(years.back());
            t.Year = year;
            t.IndexFactor = factor;
            const StatusTable& st =
                publishedTaxTables().back().Statuses[static_cast<std::size_t>(status)];
            for (std::size_t k = 0; k < st.RateStarts.size(); ++k)
                t.RateStarts[k + 1] = st.RateStarts[k] * factor;
            sumBrackets(t);
            t.StandardDeduction = st.StandardDeduction * factor;
            t.GainsMiddleFrom = st.GainsMiddleFrom * factor;
            t.GainsTopFrom = st.GainsTopFrom * factor;
        } else {
            years.push_back(resolveYear(year, status, factor));
        }
    }
    return years;
}

} // namespace

std::vector<FederalTaxYear> federalTaxYears(int32_t firstYear, int32_t count, FilingStatus status,
                                            double indexationPercent) {
    // Every Federal comparison, probe and path of one household asks for the same years, and
    // each year follows from the one before, so the longest list made on this thread for the
    // same first year, status and indexation is kept and a shorter one is its beginning.
    struct Made {
        int32_t FirstYear = 0;
        FilingStatus Status = FilingStatus::Single;
        uint64_t Indexation = 0;
        std::vector<FederalTaxYear> Years;
    };
    thread_local std::optional<Made> made;
    if (count <= 0)
        return {};
    const uint64_t indexation = std::bit_cast<uint64_t>(indexationPercent);
    if (!made || made->FirstYear != firstYear || made->Status != status ||
        made->Indexation != indexation || made->Years.size() < std::size_t(count)) {
        std::vector<FederalTaxYear> years =
            computeTaxYears(firstYear, count, status, indexationPercent);
        made = Made{firstYear, status, indexation, std::move(years)};
    }
    return {made->Years.begin(), made->Years.begin() + count};
}

double marginalRate(const FederalTaxYear& t, double taxableIncome) {
    std::size_t i = 0;
    while (i + 1 < t.Rates.size() && taxableIncome >= t.RateStarts[i + 1])
        ++i;
    return t.Rates[i] * 100.0;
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
    // The deductions that do not depend on the home's value first, as the net-worth loop adds them.
    r.Itemized = r.SaltDeducted + (r.DeductibleInterest + r.DeductiblePMI + r.OtherDeductions);
    r.StandardDeduction = t.StandardDeduction;
    r.Itemizes = r.Itemized > r.StandardDeduction;
    r.Deduction = std::max(r.StandardDeduction, r.Itemized);
    r.TaxableIncome = std::max(0.0, in.Income - r.Deduction);
    r.Tax = ordinaryTax(t, r.TaxableIncome);
    r.MarginalRate = marginalRate(t, r.TaxableIncome);
    return r;
}

} // namespace hw
