#include "FederalTaxTables.h"

namespace hw {

namespace {

#include "FederalTaxTablesData.inc"

constexpr const char* statusNames[FilingStatusCount] = {"Single", "MarriedJointly",
                                                        "MarriedSeparately", "HeadOfHousehold"};

bool sameName(const char* a, const char* b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (; *a && *b; ++a, ++b) {
        if (lower(*a) != lower(*b))
            return false;
    }
    return *a == *b;
}

} // namespace

const char* filingStatusName(FilingStatus status) {
    const auto i = static_cast<int32_t>(status);
    return i >= 0 && i < FilingStatusCount ? statusNames[i] : "Single";
}

std::optional<FilingStatus> filingStatusFromName(const char* name) {
    for (int i = 0; i < FilingStatusCount; ++i) {
        if (sameName(statusNames[i], name))
            return static_cast<FilingStatus>(i);
    }
    return std::nullopt;
}

std::span<const PublishedTaxTable> publishedTaxTables() {
    return generatedTaxTables;
}

std::span<const TaxRule> taxRules() {
    return generatedTaxRules;
}

const TaxRule* taxRuleFor(TaxRuleName name, int32_t year) {
    for (const TaxRule& rule : generatedTaxRules) {
        if (rule.Name == name && year >= rule.From && (rule.To == 0 || year <= rule.To))
            return &rule;
    }
    return nullptr;
}

} // namespace hw
