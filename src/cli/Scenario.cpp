#include "Scenario.h"

#include <charconv>
#include <cmath>

namespace hw::cli {

const std::array<InputKey, InputCount> inputKeys = {{
    {"CurrentRent", "current-rent", "Current Rent", InputKind::Money},
    {"AnnualRentIncrease", "annual-rent-increase", "Annual Rent Increase (%)", InputKind::Rate},
    {"PurchasePrice", "purchase-price", "Purchase Price of Home", InputKind::Money},
    {"DownPaymentPercentage", "down-payment-percentage", "Down Payment Percentage (%)",
     InputKind::Rate},
    {"TermInYears", "term-in-years", "Term of Mortgage Loan in Years", InputKind::Count},
    {"InterestRate", "interest-rate", "Interest Rate on Mortgage (%)", InputKind::Rate},
    {"YearsUntilSell", "years-until-sell", "Years You Will Own Before Selling", InputKind::Count},
    {"HomeAppreciationPercentage", "home-appreciation-percentage",
     "Annual Home Appreciation Rate (%)", InputKind::Rate},
    {"PropertyTaxRate", "property-tax-rate", "Annual Property Tax Rate (%)", InputKind::Rate},
    {"AnnualHomeownersInsurance", "annual-homeowners-insurance", "Annual Homeowners Insurance",
     InputKind::Money},
    {"IncomeTaxRate", "income-tax-rate", "Federal Tax Rate", InputKind::Text},
}};

namespace {

double RentBuyInputs::*const decimalMembers[InputCount] = {
    &RentBuyInputs::CurrentRent,
    &RentBuyInputs::AnnualRentIncrease,
    &RentBuyInputs::PurchasePrice,
    &RentBuyInputs::DownPaymentPercentage,
    nullptr,
    &RentBuyInputs::InterestRate,
    nullptr,
    &RentBuyInputs::HomeAppreciationPercentage,
    &RentBuyInputs::PropertyTaxRate,
    &RentBuyInputs::AnnualHomeownersInsurance,
    nullptr,
};

int32_t RentBuyInputs::*countMember(std::size_t index) {
    return index == 4 ? &RentBuyInputs::TermInYears : &RentBuyInputs::YearsUntilSell;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// from_chars takes no '+'; skip one, but not a '+' before another sign.
std::string_view withoutPlus(std::string_view s) {
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+')
        s.remove_prefix(1);
    return s;
}

} // namespace

Scenario resetScenario() {
    Scenario s;
    s.numbers = resetInputs();
    // The window's tax-rate field shows the number as text, which the comparison converts.
    appendNumber(s.incomeTaxRate, s.numbers.IncomeTaxRate);
    return s;
}

int findInputKey(std::string_view key) {
    for (std::size_t i = 0; i < InputCount; ++i) {
        const std::string_view name = inputKeys[i].key;
        if (name.size() != key.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c)
            same = lower(name[c]) == lower(key[c]);
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

bool parseDecimal(std::string_view text, double& value) {
    const std::string_view s = withoutPlus(trimmed(text));
    if (s.empty())
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool parseCount(std::string_view text, int32_t& value) {
    const std::string_view s = withoutPlus(trimmed(text));
    if (s.empty())
        return false;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (ec != std::errc{} || end != s.data() + s.size())
        return false;
    value = v;
    return true;
}

bool setInput(Scenario& s, std::size_t index, std::string_view text) {
    switch (inputKeys[index].kind) {
    case InputKind::Text:
        s.incomeTaxRate.assign(text);
        return true;
    case InputKind::Count:
        return parseCount(text, s.numbers.*countMember(index));
    case InputKind::Money:
    case InputKind::Rate:
        return parseDecimal(text, s.numbers.*decimalMembers[index]);
    }
    return false;
}

double inputNumber(const Scenario& s, std::size_t index) {
    switch (inputKeys[index].kind) {
    case InputKind::Text:
        return 0;
    case InputKind::Count:
        return s.numbers.*countMember(index);
    case InputKind::Money:
    case InputKind::Rate:
        return s.numbers.*decimalMembers[index];
    }
    return 0;
}

std::string inputText(const Scenario& s, std::size_t index) {
    if (inputKeys[index].kind == InputKind::Text)
        return s.incomeTaxRate;
    std::string out;
    appendNumber(out, inputNumber(s, index));
    return out;
}

void appendNumber(std::string& out, double value) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, ec == std::errc{} ? end : buf);
}

std::string money(double value) {
    char buf[400]; // fixed notation of the largest double needs 309 digits
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    std::string s(buf, ec == std::errc{} ? end : buf);
    if (s == "-0.00")
        s = "0.00";
    return s;
}

} // namespace hw::cli
