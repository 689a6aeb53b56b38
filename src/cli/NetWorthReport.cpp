#include "NetWorthReport.h"

#include "PlainDecimal.h"
#include "Scenario.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace hw::cli {

namespace {

std::string trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool sameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string number(double value) {
    std::string out;
    appendNumber(out, value);
    return out;
}

// The first problem that validate() finds with the setting named key, if any.
std::optional<std::string> monteCarloProblem(const MonteCarloSettings& settings,
                                             std::string_view key) {
    for (const InputProblem& p : validate(settings))
        if (p.Key == key)
            return p.Reason;
    return std::nullopt;
}

struct NetWorthColumn {
    const char* name;
    const char* heading;
    double NetWorthYear::*member;
};

constexpr NetWorthColumn yearColumns[] = {
    {"HomeValue", "Home value", &NetWorthYear::HomeValue},
    {"Balance", "Balance", &NetWorthYear::Balance},
    {"InterestPaid", "Interest", &NetWorthYear::InterestPaid},
    {"PropertyTax", "Property tax", &NetWorthYear::PropertyTax},
    {"TaxSavings", "Tax savings", &NetWorthYear::TaxSavings},
    {"OwnerPortfolio", "Owner invests", &NetWorthYear::OwnerPortfolio},
    {"RenterPortfolio", "Renter invests", &NetWorthYear::RenterPortfolio},
    {"NetWorthBuy", "Net worth buy", &NetWorthYear::NetWorthBuy},
    {"NetWorthRent", "Net worth rent", &NetWorthYear::NetWorthRent},
};

} // namespace

std::string alignedColumns(const std::vector<std::vector<std::string>>& rows,
                           const std::string& indent) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    std::string out;
    for (const auto& row : rows) {
        out += indent;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i == 0) {
                out += row[i];
                if (row.size() > 1)
                    out.append(widths[0] - row[0].size(), ' ');
            } else {
                out.append(widths[i] - row[i].size() + 2, ' ');
                out += row[i];
            }
        }
        out += '\n';
    }
    return out;
}

namespace {

std::string percentText(double share) {
    return money(share * 100) + " %";
}

std::string columns(const std::vector<std::vector<std::string>>& rows, const std::string& indent) {
    return alignedColumns(rows, indent);
}

} // namespace

const std::vector<const char*>& monteCarloKeys() {
    static const std::vector<const char*> keys = {"AppreciationVolatility", "ReturnVolatility",
                                                  "Correlation", "Paths", "Seed"};
    return keys;
}

SetResult setNetWorthInput(NetWorthInputs& inputs, std::string_view key, std::string_view text,
                           std::string& problem) {
    if (const NetWorthAssumptionInfo* info = findNetWorthAssumption(key)) {
        double value = 0;
        if (const ParseResult why = parseDecimal(text, value); why != ParseResult::Ok) {
            problem = std::string(info->Key) + ": " + valueProblem(text, InputKind::Rate, why);
            return SetResult::Bad;
        }
        if (const auto reason = rangeProblem(*info, value)) {
            problem = *reason;
            return SetResult::Bad;
        }
        inputs.assumptions.*info->Member = value;
        return SetResult::Ok;
    }
    MonteCarloSettings& mc = inputs.monteCarlo;
    const char* name = nullptr;
    for (const char* k : monteCarloKeys())
        if (sameKey(key, k))
            name = k;
    if (!name)
        return SetResult::UnknownKey;
    const std::string_view canonical = name;
    if (canonical == "Seed") {
        const std::string digits = trimmed(text);
        uint64_t seed = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
            problem = "Seed: '" + shownValue(text) +
                      "' is not a whole number from 0 to 18446744073709551615";
            return SetResult::Bad;
        }
        mc.Seed = seed;
        return SetResult::Ok;
    }
    if (canonical == "Paths") {
        int32_t paths = 0;
        if (const ParseResult why = parseCount(text, paths); why != ParseResult::Ok) {
            problem = "Paths: " + valueProblem(text, InputKind::Count, why);
            return SetResult::Bad;
        }
        mc.Paths = paths;
    } else {
        double value = 0;
        if (const ParseResult why = parseDecimal(text, value); why != ParseResult::Ok) {
            problem = std::string(name) + ": " + valueProblem(text, InputKind::Rate, why);
            return SetResult::Bad;
        }
        (canonical == "AppreciationVolatility" ? mc.AppreciationVolatility
         : canonical == "ReturnVolatility"     ? mc.ReturnVolatility
                                               : mc.Correlation) = value;
    }
    if (const auto reason = monteCarloProblem(mc, canonical)) {
        problem = *reason;
        return SetResult::Bad;
    }
    return SetResult::Ok;
}

void insertNetWorthInputs(JsonValue& inputs, const NetWorthInputs& values, bool monteCarlo) {
    for (const NetWorthAssumptionInfo& info : netWorthAssumptionInfo())
        inputs.insert(info.Key, values.assumptions.*info.Member);
    if (!monteCarlo)
        return;
    const MonteCarloSettings& mc = values.monteCarlo;
    inputs.insert("AppreciationVolatility", mc.AppreciationVolatility);
    inputs.insert("ReturnVolatility", mc.ReturnVolatility);
    inputs.insert("Correlation", mc.Correlation);
    inputs.insert("Paths", mc.Paths);
    inputs.insert("Seed", mc.Seed);
}

std::vector<std::pair<std::string, std::string>> netWorthInputRows(const NetWorthInputs& values,
                                                                   bool monteCarlo) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const NetWorthAssumptionInfo& info : netWorthAssumptionInfo()) {
        const double value = values.assumptions.*info.Member;
        const bool isMoney = info.Unit[0] == '$';
        rows.emplace_back(std::string(info.Key) + " (" + info.Unit + ")",
                          isMoney ? money(value) : number(value));
    }
    if (monteCarlo) {
        const MonteCarloSettings& mc = values.monteCarlo;
        rows.emplace_back("AppreciationVolatility (points)", number(mc.AppreciationVolatility));
        rows.emplace_back("ReturnVolatility (points)", number(mc.ReturnVolatility));
        rows.emplace_back("Correlation", number(mc.Correlation));
        rows.emplace_back("Paths", std::to_string(mc.Paths));
        rows.emplace_back("Seed", std::to_string(mc.Seed));
    }
    return rows;
}

JsonValue netWorthJson(const NetWorthResult& r) {
    JsonValue o = JsonValue::object();
    o.insert("MonthlyPayment", r.MonthlyPayment);
    o.insert("NetWorthBuy", r.NetWorthBuy);
    o.insert("NetWorthRent", r.NetWorthRent);
    o.insert("Advantage", r.Advantage);
    o.insert("Verdict", netWorthVerdictName(r.Verdict));
    o.insert("BreakEvenYear", r.BreakEvenYear ? JsonValue(*r.BreakEvenYear) : JsonValue());
    o.insert("BreakEvenRent", r.BreakEvenRent ? JsonValue(*r.BreakEvenRent) : JsonValue());
    JsonValue years = JsonValue::array();
    for (const NetWorthYear& y : r.Years) {
        JsonValue row = JsonValue::object();
        row.insert("Year", y.Year);
        for (const NetWorthColumn& c : yearColumns)
            row.insert(c.name, y.*c.member);
        years.append(std::move(row));
    }
    o.insert("Years", std::move(years));
    return o;
}

JsonValue sensitivityJson(const SensitivityResult& r) {
    JsonValue flips = JsonValue::object();
    for (FlipInput input :
         {FlipInput::CurrentRent, FlipInput::HomeAppreciationPercentage,
          FlipInput::InvestmentReturn, FlipInput::InterestRate, FlipInput::PurchasePrice}) {
        const auto& point = r.Flip[input];
        flips.insert(flipInputKey(input), point ? JsonValue(point->Value) : JsonValue());
    }
    flips.insert("MinimumYears",
                 r.Flip.MinimumYears ? JsonValue(*r.Flip.MinimumYears) : JsonValue());
    JsonValue rows = JsonValue::array();
    for (const TornadoRow& t : r.Tornado) {
        JsonValue row = JsonValue::object();
        row.insert("Input", t.Input);
        row.insert("Low", t.Low);
        row.insert("High", t.High);
        row.insert("AdvantageLow", t.AdvantageLow);
        row.insert("AdvantageHigh", t.AdvantageHigh);
        rows.append(std::move(row));
    }
    JsonValue o = JsonValue::object();
    o.insert("FlipPoints", std::move(flips));
    o.insert("Tornado", std::move(rows));
    return o;
}

JsonValue monteCarloJson(const MonteCarloResult& r) {
    JsonValue o = JsonValue::object();
    o.insert("Paths", r.Paths);
    o.insert("Seed", r.Seed);
    o.insert("ChanceBuyingAhead", r.ChanceBuyingAhead);
    JsonValue years = JsonValue::array();
    for (const MonteCarloYear& y : r.Years) {
        JsonValue row = JsonValue::object();
        row.insert("Year", y.Year);
        row.insert("ChanceBuyingAhead", y.ChanceBuyingAhead);
        row.insert("P10", y.P10);
        row.insert("P50", y.P50);
        row.insert("P90", y.P90);
        years.append(std::move(row));
    }
    o.insert("Years", std::move(years));
    return o;
}

std::string netWorthTable(const NetWorthResult& r, bool yearly) {
    std::vector<std::vector<std::string>> rows = {
        {"Monthly payment (P&I)", money(r.MonthlyPayment)},
        {"Net worth if buying", money(r.NetWorthBuy)},
        {"Net worth if renting", money(r.NetWorthRent)},
        {"Advantage of buying", money(r.Advantage)},
        {"Verdict", netWorthVerdictName(r.Verdict)},
        {"Break-even year", r.BreakEvenYear ? std::to_string(*r.BreakEvenYear) : "none"},
        {"Break-even rent", r.BreakEvenRent ? money(*r.BreakEvenRent) : "none"},
    };
    std::string out = "Net worth after " + std::to_string(r.Years.size()) +
                      (r.Years.size() == 1 ? " year\n" : " years\n") + columns(rows, "  ");
    if (yearly) {
        std::vector<std::vector<std::string>> table;
        std::vector<std::string> heading = {"Year"};
        for (const NetWorthColumn& c : yearColumns)
            heading.emplace_back(c.heading);
        table.push_back(std::move(heading));
        for (const NetWorthYear& y : r.Years) {
            std::vector<std::string> line = {std::to_string(y.Year)};
            for (const NetWorthColumn& c : yearColumns)
                line.push_back(money(y.*c.member));
            table.push_back(std::move(line));
        }
        out += "\nNet worth year by year\n" + columns(table, "");
    }
    return out;
}

std::string sensitivityTable(const SensitivityResult& r) {
    std::vector<std::vector<std::string>> flips;
    for (FlipInput input :
         {FlipInput::CurrentRent, FlipInput::HomeAppreciationPercentage,
          FlipInput::InvestmentReturn, FlipInput::InterestRate, FlipInput::PurchasePrice}) {
        const auto& point = r.Flip[input];
        const bool isMoney = input == FlipInput::CurrentRent || input == FlipInput::PurchasePrice;
        std::string value = "none";
        if (point)
            value = (isMoney ? money(point->Value) : number(point->Value)) +
                    (point->BuyingAheadAbove ? " (buying ahead above)" : " (buying ahead below)");
        flips.push_back({flipInputKey(input), value});
    }
    flips.push_back(
        {"MinimumYears", r.Flip.MinimumYears ? std::to_string(*r.Flip.MinimumYears) : "none"});
    std::vector<std::vector<std::string>> tornado = {
        {"Input", "Low", "High", "Advantage low", "Advantage high"}};
    for (const TornadoRow& t : r.Tornado)
        tornado.push_back({t.Input, number(t.Low), number(t.High), money(t.AdvantageLow),
                           money(t.AdvantageHigh)});
    return "Flip points\n" + columns(flips, "  ") + "\nTornado (advantage of buying " +
           money(r.Advantage) + ")\n" + columns(tornado, "  ");
}

std::string monteCarloTable(const MonteCarloResult& r) {
    std::vector<std::vector<std::string>> head = {
        {"Paths", std::to_string(r.Paths)},
        {"Seed", std::to_string(r.Seed)},
        {"Chance buying is ahead", percentText(r.ChanceBuyingAhead)},
    };
    std::vector<std::vector<std::string>> years = {{"Year", "Buying ahead", "P10", "P50", "P90"}};
    for (const MonteCarloYear& y : r.Years)
        years.push_back({std::to_string(y.Year), percentText(y.ChanceBuyingAhead), money(y.P10),
                         money(y.P50), money(y.P90)});
    return "Monte Carlo\n" + columns(head, "  ") + "\nAdvantage of buying by year\n" +
           columns(years, "  ");
}

void appendNetWorthHeader(std::string& out) {
    out += ",NetWorthBuy,NetWorthRent,Advantage,NetWorthVerdict,NetWorthBreakEvenYear,"
           "BreakEvenRent";
}

void appendNetWorthColumns(std::string& out, const NetWorthResult& r) {
    (out += ',') += number(r.NetWorthBuy);
    (out += ',') += number(r.NetWorthRent);
    (out += ',') += number(r.Advantage);
    (out += ',') += netWorthVerdictName(r.Verdict);
    out += ',';
    if (r.BreakEvenYear)
        out += std::to_string(*r.BreakEvenYear);
    out += ',';
    if (r.BreakEvenRent)
        out += number(*r.BreakEvenRent);
}

} // namespace hw::cli
