#pragma once

// The published U.S. federal income tax figures and rules of the law, as tax/federal-tables.tsv
// holds them (turned into C++ at build time). FederalTax.h works with them; nothing else needs
// the raw tables except their tests and the help's list of sources.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace hw {

enum class FilingStatus : int32_t { Single, MarriedJointly, MarriedSeparately, HeadOfHousehold };

inline constexpr int FilingStatusCount = 4;

// "Single", "MarriedJointly", "MarriedSeparately" or "HeadOfHousehold".
const char* filingStatusName(FilingStatus status);

// The status spelled as filingStatusName() spells it, matched without regard to case.
std::optional<FilingStatus> filingStatusFromName(const char* name);

// One filing status's figures in one published year.
struct StatusTable {
    std::array<double, 6> RateStarts; // taxable income at which each rate above the lowest begins
    double StandardDeduction;
    double GainsMiddleFrom; // taxable income at which gains are taxed at the middle gains rate
    double GainsTopFrom;    // ... and at the top one
};

struct PublishedTaxTable {
    int32_t Year;
    const char* Source;
    std::array<double, 7> Rates;                         // ordinary rates in percent, lowest first
    std::array<double, 3> GainsRates;                    // on long-term gains, in percent
    std::array<StatusTable, FilingStatusCount> Statuses; // in FilingStatus order
};

// The law's figures other than the yearly tables; federal-tables.tsv explains each.
enum class TaxRuleName {
    SaltCapBase,
    SaltCapThreshold,
    SaltCapGrowth,
    SaltCapPhaseDown,
    SaltCapFloor,
    MortgageDebtLimit,
    PmiDeductible,
    PmiPhaseOutStart,
    PmiPhaseOutStep,
    PmiPhaseOutCut,
    NiitRate,
    NiitThreshold,
    HomeSaleExclusion,
};

inline constexpr int TaxRuleNameCount = 13;

struct TaxRule {
    TaxRuleName Name;
    int32_t From;
    int32_t To;                                   // 0: in force with no end yet
    std::array<double, FilingStatusCount> Values; // in FilingStatus order
    const char* Source;
};

// The published tables, earliest first, one a year with no gaps.
std::span<const PublishedTaxTable> publishedTaxTables();

// Every rule line, in the data file's order.
std::span<const TaxRule> taxRules();

// The rule of that name in force in the tax year; nullptr when none is (before the first table).
const TaxRule* taxRuleFor(TaxRuleName name, int32_t year);

} // namespace hw
