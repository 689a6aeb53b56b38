#include "NetWorthReport.h"

#include "InputText.h"
#include "PlainDecimal.h"
#include "SensitivityInputs.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace hw::cli {

namespace {

// The simulation's result names the settings it ran with by their keys.
const char* settingKey(const InputMember& member) {
    return inputOf(member)->Key;
}

std::string number(double value) {
    std::string out;
    appendNumber(out, value);
    return out;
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

// The Federal model's returns in each year's row; Simple rows carry none.
constexpr NetWorthColumn federalColumns[] = {
    {"RenterDeduction", "Renter deducts", &NetWorthYear::RenterDeduction},
    {"OwnerDeduction", "Owner deducts", &NetWorthYear::OwnerDeduction},
    {"RenterTaxableIncome", "Renter taxable", &NetWorthYear::RenterTaxableIncome},
    {"OwnerTaxableIncome", "Owner taxable", &NetWorthYear::OwnerTaxableIncome},
    {"RenterIncomeTax", "Renter tax", &NetWorthYear::RenterIncomeTax},
    {"OwnerIncomeTax", "Owner tax", &NetWorthYear::OwnerIncomeTax},
    {"RenterSALT", "Renter SALT", &NetWorthYear::RenterSALT},
    {"OwnerSALT", "Owner SALT", &NetWorthYear::OwnerSALT},
    {"DeductibleInterest", "Deductible interest", &NetWorthYear::DeductibleInterest},
    {"RenterGainsTax", "Renter gains tax", &NetWorthYear::RenterGainsTax},
    {"OwnerGainsTax", "Owner gains tax", &NetWorthYear::OwnerGainsTax},
};

// Shown when one-off costs or rental income are on.
constexpr NetWorthColumn lifeColumns[] = {
    {"OneOffCosts", "One-off costs", &NetWorthYear::OneOffCosts},
    {"RentalIncome", "Rent collected", &NetWorthYear::RentalIncome},
};

bool hasReturns(const NetWorthResult& r) {
    return !r.Years.empty() && r.Years.front().TaxYear != 0;
}

JsonValue boolean(bool value) {
    JsonValue v;
    v.kind = JsonValue::Kind::Boolean;
    v.boolean = value;
    return v;
}

const char* deductionKind(bool itemizes) {
    return itemizes ? "itemized" : "standard";
}

} // namespace

void insertInput(JsonValue& inputs, const InputInfo& info, const Scenario& scenario) {
    const InputValue v = info.Access.Get(scenario);
    if (info.Kind == InputKind::Choice)
        inputs.insert(info.Key, inputString(info, scenario).toStdString());
    else if (const auto* text = std::get_if<QString>(&v))
        inputs.insert(info.Key, text->toStdString());
    else if (info.Kind == InputKind::Choice)
        inputs.insert(info.Key, inputString(info, scenario).toStdString());
    else if (const auto* whole = std::get_if<int32_t>(&v))
        inputs.insert(info.Key, *whole);
    else if (const auto* seed = std::get_if<uint64_t>(&v))
        inputs.insert(info.Key, *seed);
    else
        inputs.insert(info.Key, std::get<double>(v));
}

void insertNetWorthInputs(JsonValue& inputs, const Scenario& values, bool monteCarlo) {
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::NetWorth ||
            (monteCarlo && info.Group == InputGroup::Simulation))
            insertInput(inputs, info, values);
    }
}

std::vector<std::pair<std::string, std::string>> netWorthInputRows(const Scenario& values,
                                                                   bool monteCarlo) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group != InputGroup::NetWorth &&
            !(monteCarlo && info.Group == InputGroup::Simulation))
            continue;
        std::string label = info.Key;
        if (*info.Unit)
            ((label += " (") += info.Unit) += ')';
        const InputValue v = info.Access.Get(values);
        std::string value;
        if (info.Kind == InputKind::Money)
            value = money(std::get<double>(v));
        else if (info.Kind == InputKind::Choice)
            value = inputString(info, values).toStdString();
        else if (const auto* text = std::get_if<QString>(&v))
            value = text->isEmpty() ? std::string("none") : text->toStdString();
        else if (const auto* whole = std::get_if<int32_t>(&v))
            value = std::to_string(*whole);
        else if (const auto* seed = std::get_if<uint64_t>(&v))
            value = std::to_string(*seed);
        else
            value = number(std::get<double>(v));
        rows.emplace_back(std::move(label), std::move(value));
    }
    return rows;
}

constexpr const char* TodaysDollars = "today's dollars";

std::string todaysMoneyNote(bool todaysMoney, double inflation) {
    if (!todaysMoney)
        return {};
    return std::string(" in ") + TodaysDollars + " (" + number(inflation) + " % inflation a year)";
}

JsonValue netWorthJson(const NetWorthResult& r, const MoveYearOutcome* move, bool todaysMoney) {
    JsonValue o = JsonValue::object();
    if (todaysMoney)
        o.insert("Money", TodaysDollars);
    o.insert("MonthlyPayment", r.MonthlyPayment);
    o.insert("NetWorthBuy", r.NetWorthBuy);
    o.insert("NetWorthRent", r.NetWorthRent);
    o.insert("Advantage", r.Advantage);
    o.insert("Verdict", netWorthVerdictName(r.Verdict));
    o.insert("BreakEvenYear", r.BreakEvenYear ? JsonValue(*r.BreakEvenYear) : JsonValue());
    o.insert("BreakEvenRent", r.BreakEvenRent ? JsonValue(*r.BreakEvenRent) : JsonValue());
    if (move) {
        o.insert("ExpectedAdvantage", move->ExpectedAdvantage);
        o.insert("ChanceBuyingAhead", move->ChanceBuyingAhead);
    }
    JsonValue years = JsonValue::array();
    for (const NetWorthYear& y : r.Years) {
        JsonValue row = JsonValue::object();
        row.insert("Year", y.Year);
        for (const NetWorthColumn& c : yearColumns)
            row.insert(c.name, y.*c.member);
        if (hasReturns(r)) {
            row.insert("TaxYear", y.TaxYear);
            row.insert("RenterItemizes", boolean(y.RenterItemizes));
            row.insert("OwnerItemizes", boolean(y.OwnerItemizes));
            for (const NetWorthColumn& c : federalColumns)
                row.insert(c.name, y.*c.member);
        }
        if (r.HomeLife) {
            for (const NetWorthColumn& c : lifeColumns)
                row.insert(c.name, y.*c.member);
            row.insert("RentedOut", boolean(y.RentedOut));
        }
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
        flips.insert(inputKey(input), point ? JsonValue(point->Value) : JsonValue());
    }
    if (r.FederalTaxes) {
        const auto& point = r.Flip.HouseholdIncome;
        flips.insert(inputKey(FlipInput::HouseholdIncome),
                     point ? JsonValue(point->Value) : JsonValue());
    }
    for (const AssumptionFlipPoint& more : r.More)
        flips.insert(more.Key, more.Point ? JsonValue(more.Point->Value) : JsonValue());
    flips.insert("MinimumYears",
                 r.Flip.MinimumYears ? JsonValue(*r.Flip.MinimumYears) : JsonValue());
    JsonValue rows = JsonValue::array();
    for (const TornadoRow& t : r.Tornado) {
        JsonValue row = JsonValue::object();
        row.insert("Input", inputKey(t.Input));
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
    o.insert(settingKey(&MonteCarloSettings::Paths), r.Paths);
    o.insert(settingKey(&MonteCarloSettings::Seed), r.Seed);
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
    if (r.Move) {
        JsonValue move = JsonValue::object();
        move.insert("ChanceBuyingAhead", r.Move->ChanceBuyingAhead);
        move.insert("MeanAdvantage", r.Move->MeanAdvantage);
        move.insert("P10", r.Move->P10);
        move.insert("P50", r.Move->P50);
        move.insert("P90", r.Move->P90);
        o.insert("Move", std::move(move));
    }
    return o;
}

std::string netWorthTable(const NetWorthResult& r, bool yearly, const MoveYearOutcome* move,
                          const std::string& note) {
    std::vector<std::vector<std::string>> rows = {
        {"Monthly payment (P&I)", money(r.MonthlyPayment)},
        {"Net worth if buying", money(r.NetWorthBuy)},
        {"Net worth if renting", money(r.NetWorthRent)},
        {"Advantage of buying", money(r.Advantage)},
        {"Verdict", netWorthVerdictName(r.Verdict)},
        {"Break-even year", r.BreakEvenYear ? std::to_string(*r.BreakEvenYear) : "none"},
        {"Break-even rent", r.BreakEvenRent ? money(*r.BreakEvenRent) : "none"},
    };
    if (move) {
        rows.push_back({"Expected advantage over the move years", money(move->ExpectedAdvantage)});
        rows.push_back(
            {"Chance buying is ahead at the move", percentText(move->ChanceBuyingAhead)});
    }
    std::string out = "Net worth after " + std::to_string(r.Years.size()) +
                      (r.Years.size() == 1 ? " year" : " years") + note + "\n" +
                      columns(rows, "  ");
    if (yearly) {
        std::vector<std::vector<std::string>> table;
        std::vector<std::string> heading = {"Year"};
        for (const NetWorthColumn& c : yearColumns)
            heading.emplace_back(c.heading);
        if (r.HomeLife) {
            for (const NetWorthColumn& c : lifeColumns)
                heading.emplace_back(c.heading);
        }
        table.push_back(std::move(heading));
        for (const NetWorthYear& y : r.Years) {
            std::vector<std::string> line = {std::to_string(y.Year)};
            for (const NetWorthColumn& c : yearColumns)
                line.push_back(money(y.*c.member));
            if (r.HomeLife) {
                for (const NetWorthColumn& c : lifeColumns)
                    line.push_back(money(y.*c.member));
            }
            table.push_back(std::move(line));
        }
        out += "\nNet worth year by year" + note + "\n" + columns(table, "");
        if (hasReturns(r)) {
            std::vector<std::vector<std::string>> returns;
            std::vector<std::string> titles = {"Year", "Tax year", "Renter", "Owner"};
            for (const NetWorthColumn& c : federalColumns)
                titles.emplace_back(c.heading);
            returns.push_back(std::move(titles));
            for (const NetWorthYear& y : r.Years) {
                std::vector<std::string> line = {std::to_string(y.Year), std::to_string(y.TaxYear),
                                                 deductionKind(y.RenterItemizes),
                                                 deductionKind(y.OwnerItemizes)};
                for (const NetWorthColumn& c : federalColumns)
                    line.push_back(money(y.*c.member));
                returns.push_back(std::move(line));
            }
            out += "\nFederal returns year by year" + note + "\n" + columns(returns, "");
        }
    }
    return out;
}

JsonValue bridgeJson(const NetWorthBridge& b) {
    JsonValue shares = JsonValue::object();
    for (int32_t i = 0; i < NetWorthFactorCount; ++i)
        shares.insert(netWorthFactorName(NetWorthFactor(i)), b.Shares[std::size_t(i)]);
    JsonValue o = JsonValue::object();
    o.insert("Classic", b.Classic);
    o.insert("AllYears", b.AllYears);
    if (b.LoanAndHome != 0)
        o.insert("LoanAndHome", b.LoanAndHome);
    o.insert("Shares", std::move(shares));
    o.insert("NetWorth", b.NetWorth);
    return o;
}

std::string bridgeTable(const NetWorthBridge& b, const std::string& note) {
    std::vector<std::vector<std::string>> rows = {
        {"Classic (Total Saved by BUYING)", money(b.Classic)}, {"AllYears", money(b.AllYears)}};
    if (b.LoanAndHome != 0)
        rows.push_back({"LoanAndHome", money(b.LoanAndHome)});
    for (int32_t i = 0; i < NetWorthFactorCount; ++i)
        rows.push_back({netWorthFactorName(NetWorthFactor(i)), money(b.Shares[std::size_t(i)])});
    rows.push_back({"NetWorth (advantage of buying)", money(b.NetWorth)});
    return "From the classic answer to the net-worth one" + note + "\n" + columns(rows, "  ");
}

std::string sensitivityTable(const SensitivityResult& r, const std::string& note) {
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
        flips.push_back({inputKey(input), value});
    }
    if (r.FederalTaxes) {
        const auto& point = r.Flip.HouseholdIncome;
        flips.push_back(
            {inputKey(FlipInput::HouseholdIncome),
             point ? money(point->Value) + (point->BuyingAheadAbove ? " (buying ahead above)"
                                                                    : " (buying ahead below)")
                   : "none"});
    }
    for (const AssumptionFlipPoint& more : r.More) {
        const InputInfo* info = findInput(std::string_view(more.Key));
        const bool isMoney = info && info->Kind == InputKind::Money;
        std::string value = "none";
        if (more.Point)
            value =
                (isMoney ? money(more.Point->Value) : number(more.Point->Value)) +
                (more.Point->BuyingAheadAbove ? " (buying ahead above)" : " (buying ahead below)");
        flips.push_back({more.Key, value});
    }
    flips.push_back(
        {"MinimumYears", r.Flip.MinimumYears ? std::to_string(*r.Flip.MinimumYears) : "none"});
    std::vector<std::vector<std::string>> tornado = {
        {"Input", "Low", "High", "Advantage low", "Advantage high"}};
    for (const TornadoRow& t : r.Tornado)
        tornado.push_back({inputKey(t.Input), number(t.Low), number(t.High), money(t.AdvantageLow),
                           money(t.AdvantageHigh)});
    return "Flip points\n" + columns(flips, "  ") + "\nTornado (advantage of buying " +
           money(r.Advantage) + ")" + note + "\n" + columns(tornado, "  ");
}

std::string monteCarloTable(const MonteCarloResult& r, const std::string& note) {
    std::vector<std::vector<std::string>> head = {
        {settingKey(&MonteCarloSettings::Paths), std::to_string(r.Paths)},
        {settingKey(&MonteCarloSettings::Seed), std::to_string(r.Seed)},
        {"Chance buying is ahead", percentText(r.ChanceBuyingAhead)},
    };
    std::vector<std::vector<std::string>> years = {{"Year", "Buying ahead", "P10", "P50", "P90"}};
    for (const MonteCarloYear& y : r.Years)
        years.push_back({std::to_string(y.Year), percentText(y.ChanceBuyingAhead), money(y.P10),
                         money(y.P50), money(y.P90)});
    std::string out = "Monte Carlo\n" + columns(head, "  ") + "\nAdvantage of buying by year" +
                      note + "\n" + columns(years, "  ");
    if (r.Move) {
        const std::vector<std::vector<std::string>> move = {
            {"Chance buying is ahead", percentText(r.Move->ChanceBuyingAhead)},
            {"Mean advantage", money(r.Move->MeanAdvantage)},
            {"P10", money(r.Move->P10)},
            {"P50", money(r.Move->P50)},
            {"P90", money(r.Move->P90)},
        };
        out += "\nEach path sold in the year it draws for the move" + note + "\n" +
               columns(move, "  ");
    }
    return out;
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

void appendMoveHeader(std::string& out) {
    out += ",ExpectedAdvantage,ChanceBuyingAhead";
}

void appendMoveColumns(std::string& out, const std::optional<MoveYearOutcome>& move) {
    if (!move) {
        out += ",,";
        return;
    }
    (out += ',') += number(move->ExpectedAdvantage);
    (out += ',') += number(move->ChanceBuyingAhead);
}

void appendBridgeHeader(std::string& out) {
    out += ",BridgeClassic,BridgeAllYears";
    for (int32_t i = 0; i < NetWorthFactorCount; ++i)
        (out += ",Bridge") += netWorthFactorName(NetWorthFactor(i));
    out += ",BridgeNetWorth";
}

void appendBridgeColumns(std::string& out, const NetWorthBridge& b) {
    (out += ',') += number(b.Classic);
    (out += ',') += number(b.AllYears);
    for (double share : b.Shares)
        (out += ',') += number(share);
    (out += ',') += number(b.NetWorth);
}

void appendMoneyHeader(std::string& out) {
    out += ",Money";
}

void appendMoneyColumn(std::string& out) {
    (out += ',') += TodaysDollars;
}

void appendNoMoneyColumn(std::string& out) {
    out += ',';
}

void appendNoBridgeColumns(std::string& out) {
    out.append(std::size_t(NetWorthFactorCount + 3), ',');
}

} // namespace hw::cli
