#include "Formats.h"

#include "JsonValue.h"
#include "NetWorthReport.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <numeric>

namespace hw::cli {

namespace {

struct MoneyColumn {
    const char* name;
    const char* label;
    double RentBuyResults::*member;
    RentBuyStage stage; // the stage that produces it
};

// In the window's order; YearsCompared and the verdict are written between them.
constexpr MoneyColumn leadColumns[] = {
    {"AmountBorrowed", "Amount Borrowed", &RentBuyResults::AmountBorrowed, RentBuyStage::Borrowed},
    {"MonthlyPayment", "Your Monthly Payment (P&I)", &RentBuyResults::MonthlyPayment,
     RentBuyStage::PaymentComputed},
};
constexpr MoneyColumn shownColumns[] = {
    {"TotalExpendituresBUYING", "Total Expenditures if BUYING",
     &RentBuyResults::TotalExpendituresBUYING, RentBuyStage::Complete},
    {"RemainingBalance", "Remaining Mortgage Balance", &RentBuyResults::RemainingBalance,
     RentBuyStage::Complete},
    {"AppreciatedValue", "Appreciated Home Value", &RentBuyResults::AppreciatedValue,
     RentBuyStage::Complete},
    {"TotalEquity", "Total Equity", &RentBuyResults::TotalEquity, RentBuyStage::Complete},
    {"TaxSavings", "Savings", &RentBuyResults::TaxSavings, RentBuyStage::Complete},
    {"AveragePaymentBuy", "Average Effective Monthly Cost", &RentBuyResults::AveragePaymentBuy,
     RentBuyStage::Complete},
    {"TotalPaidBuy", "Total Effective Cost if BUYING", &RentBuyResults::TotalPaidBuy,
     RentBuyStage::Complete},
    {"AveragePaymentRent", "Average Monthly Rent Payment", &RentBuyResults::AveragePaymentRent,
     RentBuyStage::Complete},
    {"TotalPaidRent", "Total Cost if RENTING", &RentBuyResults::TotalPaidRent,
     RentBuyStage::Complete},
};
constexpr MoneyColumn unshownColumns[] = {
    {"DownPayment", "Down Payment", &RentBuyResults::DownPayment, RentBuyStage::Borrowed},
    {"MortgageTotal", "Mortgage Payments", &RentBuyResults::MortgageTotal, RentBuyStage::Complete},
    {"PropertyTaxTotal", "Property Tax", &RentBuyResults::PropertyTaxTotal, RentBuyStage::Complete},
    {"InsuranceTotal", "Homeowners Insurance", &RentBuyResults::InsuranceTotal,
     RentBuyStage::Complete},
    {"PrincipalRepaid", "Principal Repaid", &RentBuyResults::PrincipalRepaid,
     RentBuyStage::Complete},
    {"InterestTotal", "Interest Paid", &RentBuyResults::InterestTotal, RentBuyStage::Complete},
};
constexpr MoneyColumn savingsColumn = {"TotalSavings", "", &RentBuyResults::TotalSavings,
                                       RentBuyStage::Complete};

struct YearlyColumn {
    const char* name;
    const char* heading;
    double YearlyRow::*member;
};

constexpr YearlyColumn yearlyColumns[] = {
    {"RentPaid", "Rent", &YearlyRow::RentPaid},
    {"RentPaidToDate", "Rent to date", &YearlyRow::RentPaidToDate},
    {"MortgagePayments", "Payments", &YearlyRow::MortgagePayments},
    {"InterestPaid", "Interest", &YearlyRow::InterestPaid},
    {"PrincipalPaid", "Principal", &YearlyRow::PrincipalPaid},
    {"Balance", "Balance", &YearlyRow::Balance},
    {"HomeValue", "Home value", &YearlyRow::HomeValue},
    {"Equity", "Equity", &YearlyRow::Equity},
    {"PropertyTax", "Property tax", &YearlyRow::PropertyTax},
    {"Insurance", "Insurance", &YearlyRow::Insurance},
    {"TaxSavings", "Tax savings", &YearlyRow::TaxSavings},
    {"TaxSavingsToDate", "Savings to date", &YearlyRow::TaxSavingsToDate},
    {"ExpendituresToDate", "Spent to date", &YearlyRow::ExpendituresToDate},
    {"EffectiveCostBuying", "Cost if buying", &YearlyRow::EffectiveCostBuying},
};

bool reached(const RentBuyResults& r, RentBuyStage stage) {
    return r.Stage >= stage;
}

std::string failureLine(const Evaluation& ev) {
    return std::string(ev.failure->kind) + ": " + ev.failure->message +
           "; computed before it: " + computedBefore(ev.results.Stage);
}

// Label on the left, value right-aligned in a column of its own. A value far wider than the rest
// (a result in the hundreds of digits) runs on past the column instead of pushing every other
// value out to its width.
class TwoColumns {
public:
    void add(std::string label, std::string value) {
        m_rows.push_back({std::move(label), std::move(value)});
    }
    void line(std::string text) { m_rows.push_back({std::move(text), {}}); }
    std::string render() const {
        constexpr std::size_t WidestAligned = 24;
        std::size_t labelWidth = 0, valueWidth = 0;
        for (const auto& [label, value] : m_rows) {
            if (!value.empty()) {
                labelWidth = std::max(labelWidth, label.size());
                if (value.size() <= WidestAligned)
                    valueWidth = std::max(valueWidth, value.size());
            }
        }
        std::string out;
        for (const auto& [label, value] : m_rows) {
            out += label;
            if (!value.empty()) {
                out.append(labelWidth - label.size() + 2, ' ');
                if (value.size() < valueWidth)
                    out.append(valueWidth - value.size(), ' ');
                out += value;
            }
            out += '\n';
        }
        return out;
    }

private:
    std::vector<std::pair<std::string, std::string>> m_rows;
};

// The schedule in blocks, each under its own heading and with columns as wide as its own values
// need: when values grow over the years (rents over thousands of years reach dozens of digits), a
// new block starts once the lines would grow by more than a few characters, so that the early
// years are not spread out to the width of the last.
std::string yearlyTable(const Evaluation& ev) {
    constexpr std::size_t Columns = std::size(yearlyColumns) + 1;
    constexpr std::size_t Growth = 8; // characters a block's lines may grow before a new one
    using Line = std::array<std::string, Columns>;
    using Widths = std::array<std::size_t, Columns>;

    Line heading;
    heading[0] = "Year";
    for (std::size_t i = 1; i < Columns; ++i)
        heading[i] = yearlyColumns[i - 1].heading;
    std::vector<Line> lines;
    lines.reserve(ev.yearly.size());
    for (const YearlyRow& row : ev.yearly) {
        Line& line = lines.emplace_back();
        line[0] = std::to_string(row.Year);
        for (std::size_t i = 1; i < Columns; ++i)
            line[i] = money(row.*yearlyColumns[i - 1].member);
    }
    // The Year column is as wide as the last year all through, so that blocks line up.
    const std::size_t yearWidth =
        std::max(heading[0].size(), lines.empty() ? 0 : lines.back()[0].size());

    auto widen = [](Widths& w, const Line& line) {
        for (std::size_t i = 0; i < Columns; ++i)
            w[i] = std::max(w[i], line[i].size());
    };
    auto total = [](const Widths& w) {
        return std::accumulate(w.begin(), w.end(), std::size_t(0));
    };
    auto render = [&](std::string& out, const Line& line, const Widths& w) {
        for (std::size_t i = 0; i < Columns; ++i) {
            out.append(w[i] - line[i].size() + (i == 0 ? 0 : 2), ' ');
            out += line[i];
        }
        out += '\n';
    };

    std::string out;
    for (std::size_t first = 0; first < lines.size() || first == 0;) {
        Widths widths{};
        widths[0] = yearWidth;
        widen(widths, heading);
        if (first < lines.size())
            widen(widths, lines[first]);
        const std::size_t start = total(widths);
        std::size_t end = first + 1;
        for (; end < lines.size(); ++end) {
            Widths wider = widths;
            widen(wider, lines[end]);
            if (total(wider) > start + Growth)
                break;
            widths = wider;
        }
        if (first > 0)
            out += '\n';
        render(out, heading, widths);
        for (std::size_t i = first; i < std::min(end, lines.size()); ++i)
            render(out, lines[i], widths);
        first = end;
    }
    return out;
}

JsonValue inputsObject(const Evaluation& ev) {
    const Scenario& s = ev.scenario;
    JsonValue inputs = JsonValue::object();
    for (const InputInfo& k : classicInputs())
        insertInput(inputs, k, s);
    if (ev.withNetWorth)
        insertNetWorthInputs(inputs, s, ev.withMonteCarlo);
    return inputs;
}

} // namespace

JsonValue resultsJson(const RentBuyResults& r) {
    JsonValue results = JsonValue::object();
    auto put = [&](const MoneyColumn& c) {
        if (reached(r, c.stage))
            results.insert(c.name, r.*c.member);
    };
    for (const MoneyColumn& c : leadColumns)
        put(c);
    for (const MoneyColumn& c : shownColumns)
        put(c);
    put(savingsColumn);
    for (const MoneyColumn& c : unshownColumns)
        put(c);
    if (reached(r, RentBuyStage::Informed)) {
        results.insert("YearsCompared", r.YearsCompared);
        results.insert("InformationText", r.InformationText);
    }
    if (reached(r, RentBuyStage::Complete)) {
        results.insert("Verdict", verdictName(r.Verdict));
        results.insert("ResultsCaption", r.ResultsCaption);
        results.insert("SummaryText", r.SummaryText ? JsonValue(*r.SummaryText) : JsonValue());
    }
    return results;
}

std::string toJson(const Evaluation& ev) {
    JsonValue results = resultsJson(ev.results);

    JsonValue root = JsonValue::object();
    if (ev.failure) {
        // A failed run answers with the error and what was produced before it, nothing more.
        JsonValue error = JsonValue::object();
        error.insert("kind", ev.failure->kind);
        error.insert("message", ev.failure->message);
        root.insert("error", std::move(error));
        root.insert("results", std::move(results));
        return root.toText();
    }
    root.insert("inputs", inputsObject(ev));
    root.insert("results", std::move(results));
    if (ev.withYearly) {
        JsonValue rows = JsonValue::array();
        for (const YearlyRow& row : ev.yearly) {
            JsonValue o = JsonValue::object();
            o.insert("Year", row.Year);
            for (const YearlyColumn& c : yearlyColumns)
                o.insert(c.name, row.*c.member);
            rows.append(std::move(o));
        }
        root.insert("yearly", std::move(rows));
        root.insert("breakEvenYear", ev.breakEven ? JsonValue(*ev.breakEven) : JsonValue());
    }
    if (ev.netWorth)
        root.insert("netWorth",
                    netWorthJson(*ev.netWorth, ev.move ? &*ev.move : nullptr, ev.todaysMoney));
    if (ev.bridge)
        root.insert("bridge", bridgeJson(*ev.bridge));
    if (ev.sensitivity)
        root.insert("sensitivity", sensitivityJson(*ev.sensitivity));
    if (ev.monteCarlo)
        root.insert("monteCarlo", monteCarloJson(*ev.monteCarlo));
    return root.toText();
}

std::string toTable(const Evaluation& ev) {
    const RentBuyResults& r = ev.results;
    TwoColumns t;
    t.line("Inputs");
    for (const InputInfo& k : classicInputs()) {
        const std::size_t i = indexOf(k);
        t.add("  " + inputLabelText(k).toStdString(), k.Kind == InputKind::Money
                                                          ? money(inputNumber(ev.scenario, i))
                                                          : inputText(ev.scenario, i));
    }
    if (ev.withNetWorth)
        for (auto& [label, value] : netWorthInputRows(ev.scenario, ev.withMonteCarlo))
            t.add("  " + label, value);
    t.line("");
    t.line(reached(r, RentBuyStage::Informed) ? r.InformationText : "Results");
    auto put = [&](const MoneyColumn& c, const std::string& label) {
        if (reached(r, c.stage))
            t.add("  " + label, money(r.*c.member));
    };
    for (const MoneyColumn& c : leadColumns)
        put(c, c.label);
    for (const MoneyColumn& c : shownColumns)
        put(c, c.label);
    if (reached(r, RentBuyStage::Complete)) {
        put(savingsColumn, r.ResultsCaption);
        if (r.SummaryText)
            t.line("  " + *r.SummaryText);
    }
    t.line("");
    t.line("Not shown in the window");
    for (const MoneyColumn& c : unshownColumns)
        put(c, c.label);

    std::string out = t.render();
    if (ev.failure) {
        out += "\nCalculation error: " + failureLine(ev) + "\n";
    } else if (ev.withYearly) {
        out += "\nYear by year\n";
        out += yearlyTable(ev);
        out += breakEvenInWords(ev.yearly) + "\n";
    }
    const std::string note = todaysMoneyNote(ev.todaysMoney, ev.scenario.NetWorth.Inflation);
    if (ev.netWorth)
        out +=
            "\n" + netWorthTable(*ev.netWorth, ev.withYearly, ev.move ? &*ev.move : nullptr, note);
    if (ev.bridge)
        out += "\n" + bridgeTable(*ev.bridge, note);
    if (ev.sensitivity)
        out += "\n" + sensitivityTable(*ev.sensitivity, note);
    if (ev.monteCarlo)
        out += "\n" + monteCarloTable(*ev.monteCarlo, note);
    return out;
}

void appendInputsHeader(std::string& out) {
    for (const InputInfo& k : classicInputs()) {
        if (indexOf(k) > 0)
            out += ',';
        out += k.Key;
    }
}

void appendResultsHeader(std::string& out) {
    for (const MoneyColumn& c : leadColumns)
        (out += ',') += c.name;
    out += ",YearsCompared";
    for (const MoneyColumn& c : shownColumns)
        (out += ',') += c.name;
    (out += ',') += savingsColumn.name;
    out += ",Verdict";
    for (const MoneyColumn& c : unshownColumns)
        (out += ',') += c.name;
    out += ",Error,Message";
}

static_assert(std::size(leadColumns) + std::size(shownColumns) + 1 + std::size(unshownColumns) ==
              ResultNumberColumns);

char* writeResultColumns(char* out, const RentBuyResults& r) {
    auto put = [&](const MoneyColumn& c) {
        *out++ = ',';
        if (reached(r, c.stage))
            out = writePlainDecimal(out, r.*c.member);
    };
    for (const MoneyColumn& c : leadColumns)
        put(c);
    *out++ = ',';
    if (reached(r, RentBuyStage::Informed))
        out = std::to_chars(out, out + 11, r.YearsCompared).ptr;
    for (const MoneyColumn& c : shownColumns)
        put(c);
    put(savingsColumn);
    *out++ = ',';
    if (reached(r, RentBuyStage::Complete)) {
        const std::string_view verdict = verdictName(r.Verdict);
        std::memcpy(out, verdict.data(), verdict.size());
        out += verdict.size();
    }
    for (const MoneyColumn& c : unshownColumns)
        put(c);
    return out;
}

void appendFailureColumns(std::string& out, const Failure* failure) {
    out += ',';
    if (failure) {
        out += failure->kind;
        out += ',';
        appendCsvField(out, failure->message);
    } else {
        out += ',';
    }
}

void appendResultColumns(std::string& out, const RentBuyResults& r, const Failure* failure) {
    char columns[MaxResultColumnsLength];
    out.append(columns, writeResultColumns(columns, r));
    appendFailureColumns(out, failure);
}

std::string toCsv(const Evaluation& ev) {
    std::string out;
    appendInputsHeader(out);
    appendResultsHeader(out);
    if (ev.withYearly && !ev.failure)
        out += ",BreakEvenYear";
    if (ev.netWorth)
        appendNetWorthHeader(out);
    if (ev.move)
        appendMoveHeader(out);
    if (ev.bridge)
        appendBridgeHeader(out);
    if (ev.netWorth && ev.todaysMoney)
        appendMoneyHeader(out);
    out += '\n';
    for (std::size_t i = 0; i < classicInputs().size(); ++i) {
        if (i > 0)
            out += ',';
        appendCsvField(out, inputText(ev.scenario, i));
    }
    appendResultColumns(out, ev.results, ev.failure ? &*ev.failure : nullptr);
    if (ev.withYearly && !ev.failure) {
        out += ',';
        if (ev.breakEven)
            out += std::to_string(*ev.breakEven);
    }
    if (ev.netWorth)
        appendNetWorthColumns(out, *ev.netWorth);
    if (ev.move)
        appendMoveColumns(out, ev.move);
    if (ev.bridge)
        appendBridgeColumns(out, *ev.bridge);
    if (ev.netWorth && ev.todaysMoney)
        appendMoneyColumn(out);
    out += '\n';
    if (ev.withYearly && !ev.failure) {
        out += "\nYear";
        for (const YearlyColumn& c : yearlyColumns)
            (out += ',') += c.name;
        out += '\n';
        for (const YearlyRow& row : ev.yearly) {
            out += std::to_string(row.Year);
            for (const YearlyColumn& c : yearlyColumns) {
                out += ',';
                appendNumber(out, row.*c.member);
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace hw::cli
