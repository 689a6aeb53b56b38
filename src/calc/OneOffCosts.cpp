/*
 * Reads one-off costs from text, items of year:amount:percent separated by ';', writes a list back
 * in that form, and checks a list that is already built. The parser and the checker share
 * rangeProblem() and tooMany(), so the same bad value gets the same message from both. Parsing
 * stops at the first problem and then returns the message with no costs.
 */
#include "OneOffCosts.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace hw {

namespace {

// Strips spaces and tabs only, so a line break stays and fails the digit checks later. The result
// points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Digits with at most one '.' between or after them: what a person types for money.
bool plainDecimal(std::string_view s, double& value) {
    // The scan comes before std::from_chars because that would also take "-5", "1e3" or "inf". At
    // least one digit is needed: "5." and ".5" pass, while "" and "." do not.
    bool digits = false;
    bool point = false;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digits)
        return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc{} && end == s.data() + s.size() && std::isfinite(value);
}

bool plainWhole(std::string_view s, int32_t& value) {
    // Nine digits reach 999999999 at most, which fits an int32_t. Leading zeros count towards the
    // nine.
    if (s.empty() || s.size() > 9)
        return false;
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc{} && end == s.data() + s.size();
}

// Plain digits that read back to the same double: fixed notation, never an exponent.
std::string shortest(double v) {
    // Fixed notation writes out every place, so a double at either end of its range takes over 300
    // characters.
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, ec == std::errc{} ? end : buffer);
}

std::string itemName(std::size_t index) {
    return "item " + std::to_string(index + 1);
}

// Shown in a message: short, and printable.
std::string shown(std::string_view item) {
    std::string out;
    for (char c : item.substr(0, 40))
        out += (c >= ' ' && c <= '~') ? c : '?';
    if (item.size() > 40)
        out += "...";
    return out;
}

// An empty string means the cost is in range. Year, amount and percent are tested in that order,
// and oneOffCostsProblem() relies on it to name the field.
std::string rangeProblem(const OneOffCost& c, std::size_t index) {
    if (c.Year < 1 || c.Year > MaxOneOffCostYear)
        return itemName(index) + ": the year must be from 1 to " +
               std::to_string(MaxOneOffCostYear) + "; it is " + std::to_string(c.Year) + ".";
    // NaN compares false with both bounds and would slip through them, hence the separate test for
    // a finite value.
    if (!std::isfinite(c.Amount) || c.Amount < 0 || c.Amount > MaxOneOffCostAmount)
        return itemName(index) + ": the amount must be from 0 to 1000000000000 ($); it is " +
               (std::isfinite(c.Amount) ? shortest(c.Amount) : std::string("not a number")) + ".";
    if (!std::isfinite(c.ValuePercent) || c.ValuePercent < 0 || c.ValuePercent > 100)
        return itemName(index) +
               ": the share added to the home's value must be from 0 to 100 "
               "(%); it is " +
               (std::isfinite(c.ValuePercent) ? shortest(c.ValuePercent)
                                              : std::string("not a number")) +
               ".";
    return {};
}

std::string tooMany(std::size_t count) {
    return "holds at most " + std::to_string(MaxOneOffCosts) + " costs; it has " +
           std::to_string(count) + ".";
}

} // namespace

OneOffCostsText parseOneOffCosts(std::string_view text) {
    OneOffCostsText out;
    // Blank text is a valid empty list, but a blank item is not: the empty piece after a closing
    // ';' is refused below.
    if (trimmed(text).empty())
        return out;
    std::size_t index = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t semicolon = text.find(';', from);
        const std::string_view item = text.substr(
            from, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - from);
        // Tested before the item is read, so one item too many is reported as such even if it is
        // malformed. The count is this item plus one for each ';' left: with "a;b;c" still to
        // read, it is index + 3.
        if (index == MaxOneOffCosts) {
            std::size_t count = index + 1;
            for (std::size_t at = semicolon; at != std::string_view::npos;
                 at = text.find(';', at + 1))
                ++count;
            out.Problem = tooMany(count);
            out.Costs.clear();
            return out;
        }
        const std::string_view body = trimmed(item);
        const std::size_t first = body.find(':');
        // Without a first colon this is npos too, so the test below catches an item with no colon
        // or just one; its last part catches a third colon.
        const std::size_t second =
            first == std::string_view::npos ? first : body.find(':', first + 1);
        if (body.empty() || second == std::string_view::npos ||
            body.find(':', second + 1) != std::string_view::npos) {
            out.Problem = itemName(index) + " (\"" + shown(body) +
                          "\") must be year:amount:percent, such as 12:15000:0; items are "
                          "separated by ';'.";
            out.Costs.clear();
            return out;
        }
        // In "12:15000:0" the colons are at 2 and 8, so the amount is the 5 characters from
        // position 3. Each part is trimmed on its own, which allows spaces around the colons.
        const std::string_view year = trimmed(body.substr(0, first));
        const std::string_view amount = trimmed(body.substr(first + 1, second - first - 1));
        const std::string_view percent = trimmed(body.substr(second + 1));
        OneOffCost cost;
        std::string why;
        // Each call also stores its value in cost, and the chain ends at the first part that
        // fails, so the message names the leftmost bad one.
        if (!plainWhole(year, cost.Year))
            why = "the year \"" + shown(year) + "\" must be a whole number such as 12";
        else if (!plainDecimal(amount, cost.Amount))
            why = "the amount \"" + shown(amount) + "\" must be a plain number such as 15000";
        else if (!plainDecimal(percent, cost.ValuePercent))
            why = "the share added to the home's value \"" + shown(percent) +
                  "\" must be a plain number of percent such as 50";
        if (!why.empty()) {
            out.Problem = itemName(index) + " (\"" + shown(body) + "\"): " + why + ".";
            out.Costs.clear();
            return out;
        }
        // Range is checked only once all three parts have been read, as rangeProblem() looks at
        // the whole cost.
        if (std::string problem = rangeProblem(cost, index); !problem.empty()) {
            out.Problem = std::move(problem);
            out.Costs.clear();
            return out;
        }
        out.Costs.push_back(cost);
        ++index;
        if (semicolon == std::string_view::npos)
            break;
        from = semicolon + 1;
    }
    return out;
}

// A year of 12, an amount of 15000 and a share of 0 give "12:15000:0". No ';' follows the last
// item, since the parser would take it as the start of an empty one.
std::string formatOneOffCosts(const std::vector<OneOffCost>& costs) {
    std::string out;
    for (const OneOffCost& c : costs) {
        if (!out.empty())
            out += ';';
        out += std::to_string(c.Year);
        (out += ':') += shortest(c.Amount);
        (out += ':') += shortest(c.ValuePercent);
    }
    return out;
}

// Reports the first problem only. Items are numbered from 1, as in the messages, and 0 stands for
// the list as a whole when it is too long.
OneOffCostsProblem oneOffCostsProblem(const std::vector<OneOffCost>& costs) {
    if (costs.size() > MaxOneOffCosts)
        return {0, OneOffCostsField::Count, double(costs.size()), tooMany(costs.size())};
    for (std::size_t i = 0; i < costs.size(); ++i) {
        if (std::string problem = rangeProblem(costs[i], i); !problem.empty()) {
            const OneOffCost& c = costs[i];
            // These tests must stay the same as those in rangeProblem(), and in the same order, or
            // the field and value would disagree with the message. Whatever is neither year nor
            // amount is put down to the percent, so a new check there needs its own case here.
            const bool yearBad = c.Year < 1 || c.Year > MaxOneOffCostYear;
            const bool amountBad =
                !std::isfinite(c.Amount) || c.Amount < 0 || c.Amount > MaxOneOffCostAmount;
            const OneOffCostsField field = yearBad     ? OneOffCostsField::Year
                                           : amountBad ? OneOffCostsField::Amount
                                                       : OneOffCostsField::ValuePercent;
            const double value = yearBad ? double(c.Year) : amountBad ? c.Amount : c.ValuePercent;
            return {i + 1, field, value, std::move(problem)};
        }
    }
    return {};
}

} // namespace hw
