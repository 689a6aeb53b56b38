#pragma once

// Dated one-off costs of owning (a new roof, a renovation) and their compact text, which
// scenario files, the settings file and the command line hold: items "year:amount:percent"
// separated by ';', such as "12:15000:0;3:40000:50", where percent is the share of the cost
// that raises the home's value. The text is outside data: parseOneOffCosts() refuses anything
// but that form, saying which item is wrong and why in words that follow the list's name
// ("item 2: the year must be from 1 to 1000; it is 0."), which the layers above give.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

struct OneOffCost {
    int32_t Year = 1;        // paid in the twelfth month of this year, 1..MaxOneOffCostYear
    double Amount = 0;       // $, 0..MaxOneOffCostAmount
    double ValuePercent = 0; // the share of Amount added to the home's value, 0..100

    bool operator==(const OneOffCost&) const = default;
};

// A household lists a few; more are a slip or a hostile file.
inline constexpr std::size_t MaxOneOffCosts = 50;
inline constexpr int32_t MaxOneOffCostYear = 1000;
inline constexpr double MaxOneOffCostAmount = 1e12;

struct OneOffCostsText {
    std::vector<OneOffCost> Costs; // in the order written
    std::string Problem;           // empty when the text is acceptable
};

// The part of a list that is wrong.
enum class OneOffCostsField : int32_t { Count, Year, Amount, ValuePercent };

// What is wrong with a list: the item (from 1; 0 for the count), what of it, the value refused,
// and the same in words that follow the list's name.
struct OneOffCostsProblem {
    std::size_t Item = 0;
    OneOffCostsField Field = OneOffCostsField::Count;
    double Value = 0;
    std::string Detail; // empty when nothing is wrong
    bool bad() const { return !Detail.empty(); }
};

// The list from its text; an empty text (or only spaces) is no costs. Spaces around items and
// fields are allowed; numbers are plain decimals with '.' (no sign, exponent or grouping).
OneOffCostsText parseOneOffCosts(std::string_view text);

// The text parseOneOffCosts() reads back to the same list: each number in its shortest form.
std::string formatOneOffCosts(const std::vector<OneOffCost>& costs);

// Why the list is not acceptable, or nothing: too many items, or an item outside its ranges (NaN
// and infinities never are acceptable).
OneOffCostsProblem oneOffCostsProblem(const std::vector<OneOffCost>& costs);

} // namespace hw
