#include "CompareReport.h"

#include "Formats.h"
#include "InputText.h"
#include "JsonValue.h"
#include "NetWorthReport.h"
#include "PlainDecimal.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace hw::cli {

namespace {

// A setting as JSON: texts as text, counts and the seed as whole numbers, the rest as numbers.
JsonValue settingJson(const hw::Scenario& scenario, std::size_t keyIndex) {
    const InputInfo& info = inputCatalogue()[keyIndex];
    const InputValue v = info.Access.Get(scenario);
    if (info.Kind == InputKind::Choice || std::holds_alternative<QString>(v))
        return JsonValue(inputString(info, scenario).toStdString());
    if (const auto* whole = std::get_if<int32_t>(&v))
        return JsonValue(*whole);
    if (const auto* seed = std::get_if<uint64_t>(&v))
        return JsonValue(*seed);
    return JsonValue(std::get<double>(v));
}

// A setting for a person: numbers as plain decimals, texts as they are.
std::string settingText(const hw::Scenario& scenario, std::size_t keyIndex) {
    const InputInfo& info = inputCatalogue()[keyIndex];
    const InputValue v = info.Access.Get(scenario);
    if (info.Kind == InputKind::Choice || std::holds_alternative<QString>(v))
        return inputString(info, scenario).toStdString();
    if (const auto* seed = std::get_if<uint64_t>(&v))
        return std::to_string(*seed);
    std::string out;
    appendNumber(out, inputNumber(info, scenario));
    return out;
}

JsonValue failureJson(const ScenarioFailure& failure) {
    JsonValue o = JsonValue::object();
    o.insert("kind", failure.Kind.toStdString());
    o.insert("message", failure.Message.toStdString());
    return o;
}

} // namespace

std::string comparisonJson(const ScenarioComparison& c, const QStringList& files) {
    JsonValue scenarios = JsonValue::array();
    for (std::size_t i = 0; i < c.Scenarios.size(); ++i) {
        const hw::Scenario& s = c.Scenarios[i];
        const ScenarioOutcome& outcome = c.Outcomes[i];
        JsonValue o = JsonValue::object();
        o.insert("Title", c.Titles[static_cast<qsizetype>(i)].toStdString());
        o.insert("Name", s.Name.toStdString());
        o.insert("Notes", s.Notes.toStdString());
        if (static_cast<qsizetype>(i) < files.size())
            o.insert("File", files[static_cast<qsizetype>(i)].toStdString());
        JsonValue inputs = JsonValue::object();
        for (std::size_t k = 0; k < inputCatalogue().size(); ++k)
            inputs.insert(inputCatalogue()[k].Key, settingJson(s, k));
        o.insert("inputs", std::move(inputs));
        o.insert("results", resultsJson(outcome.Classic));
        if (outcome.ClassicFailure)
            o.insert("error", failureJson(*outcome.ClassicFailure));
        if (outcome.NetWorth)
            o.insert("netWorth",
                     netWorthJson(*outcome.NetWorth, outcome.Move ? &*outcome.Move : nullptr));
        if (outcome.NetWorthFailure)
            o.insert("netWorthError", failureJson(*outcome.NetWorthFailure));
        scenarios.append(std::move(o));
    }
    JsonValue differing = JsonValue::array();
    for (const QString& key : c.DifferingKeys)
        differing.append(key.toStdString());
    JsonValue tied = JsonValue::array();
    for (std::size_t t : c.TiedWithBest)
        tied.append(c.Titles[static_cast<qsizetype>(t)].toStdString());

    JsonValue root = JsonValue::object();
    root.insert("scenarios", std::move(scenarios));
    root.insert("DifferingKeys", std::move(differing));
    root.insert("Best", c.Best ? JsonValue(c.Titles[static_cast<qsizetype>(*c.Best)].toStdString())
                               : JsonValue());
    root.insert("TiedWithBest", std::move(tied));
    root.insert("Summary", c.Summary.toStdString());
    return root.toText();
}

std::string comparisonTable(const ScenarioComparison& c) {
    using Row = std::vector<std::string>;
    std::vector<Row> rows;
    Row heading = {""};
    for (const QString& title : c.Titles)
        heading.push_back(title.toStdString());
    rows.push_back(heading);

    auto section = [&](const std::string& name) {
        rows.push_back({""});
        rows.push_back({name});
    };
    section("Inputs (* differs)");
    for (std::size_t k = 0; k < inputCatalogue().size(); ++k) {
        const QString key = QLatin1String(inputCatalogue()[k].Key);
        Row row = {(c.DifferingKeys.contains(key) ? "* " : "  ") + key.toStdString()};
        for (const hw::Scenario& s : c.Scenarios)
            row.push_back(settingText(s, k));
        rows.push_back(std::move(row));
    }

    section("Classic comparison");
    auto classic = [&](const char* label, auto value) {
        Row row = {std::string("  ") + label};
        for (const ScenarioOutcome& o : c.Outcomes)
            row.push_back(o.Classic.Stage == RentBuyStage::Complete && !o.ClassicFailure
                              ? value(o.Classic)
                              : (o.ClassicFailure ? o.ClassicFailure->Kind.toStdString() : ""));
        rows.push_back(std::move(row));
    };
    classic("MonthlyPayment", [](const RentBuyResults& r) { return money(r.MonthlyPayment); });
    classic("TotalPaidBuy", [](const RentBuyResults& r) { return money(r.TotalPaidBuy); });
    classic("TotalPaidRent", [](const RentBuyResults& r) { return money(r.TotalPaidRent); });
    classic("TotalSavings", [](const RentBuyResults& r) { return money(r.TotalSavings); });
    classic("Verdict", [](const RentBuyResults& r) { return std::string(verdictName(r.Verdict)); });

    section("Net worth at the horizon");
    auto worth = [&](const char* label, auto value) {
        Row row = {std::string("  ") + label};
        for (const ScenarioOutcome& o : c.Outcomes)
            row.push_back(o.NetWorth          ? value(*o.NetWorth)
                          : o.NetWorthFailure ? o.NetWorthFailure->Kind.toStdString()
                                              : "");
        rows.push_back(std::move(row));
    };
    worth("NetWorthBuy", [](const NetWorthResult& r) { return money(r.NetWorthBuy); });
    worth("NetWorthRent", [](const NetWorthResult& r) { return money(r.NetWorthRent); });
    worth("Advantage", [](const NetWorthResult& r) { return money(r.Advantage); });
    worth("Verdict",
          [](const NetWorthResult& r) { return std::string(netWorthVerdictName(r.Verdict)); });
    worth("BreakEvenYear", [](const NetWorthResult& r) {
        return r.BreakEvenYear ? std::to_string(*r.BreakEvenYear) : std::string("none");
    });
    worth("BreakEvenRent", [](const NetWorthResult& r) {
        return r.BreakEvenRent ? money(*r.BreakEvenRent) : std::string("none");
    });
    // Over an uncertain move year, only where some scenario has one, as the CSV has them.
    if (std::any_of(c.Outcomes.begin(), c.Outcomes.end(),
                    [](const ScenarioOutcome& o) { return o.Move.has_value(); })) {
        auto move = [&](const char* label, auto value) {
            Row row = {std::string("  ") + label};
            for (const ScenarioOutcome& o : c.Outcomes)
                row.push_back(o.Move              ? value(*o.Move)
                              : o.NetWorthFailure ? o.NetWorthFailure->Kind.toStdString()
                                                  : "");
            rows.push_back(std::move(row));
        };
        move("ExpectedAdvantage",
             [](const MoveYearOutcome& m) { return money(m.ExpectedAdvantage); });
        move("ChanceBuyingAhead",
             [](const MoveYearOutcome& m) { return money(m.ChanceBuyingAhead * 100) + " %"; });
    }

    std::string out = alignedColumns(rows, "");
    if (!c.Summary.isEmpty()) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on the chained +.
        out += '\n';
        out += c.Summary.toStdString();
        out += '\n';
    }
    return out;
}

} // namespace hw::cli
