#include "Formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <charconv>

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

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

std::string breakEvenSentence(const std::optional<int32_t>& year) {
    if (year)
        return "Buying becomes cheaper than renting in year " + std::to_string(*year) + ".";
    return "Within these years, buying never becomes cheaper than renting.";
}

std::string failureLine(const Evaluation& ev) {
    return std::string(ev.failure->kind) + ": " + ev.failure->message + " (stopped after stage " +
           stageName(ev.results.Stage) + ")";
}

// Label on the left, value right-aligned in a column of its own.
class TwoColumns {
public:
    void add(std::string label, std::string value) {
        rows_.push_back({std::move(label), std::move(value)});
    }
    void line(std::string text) { rows_.push_back({std::move(text), {}}); }
    std::string render() const {
        std::size_t labelWidth = 0, valueWidth = 0;
        for (const auto& [label, value] : rows_) {
            if (!value.empty()) {
                labelWidth = std::max(labelWidth, label.size());
                valueWidth = std::max(valueWidth, value.size());
            }
        }
        std::string out;
        for (const auto& [label, value] : rows_) {
            out += label;
            if (!value.empty()) {
                out.append(labelWidth - label.size() + 2 + valueWidth - value.size(), ' ');
                out += value;
            }
            out += '\n';
        }
        return out;
    }

private:
    std::vector<std::pair<std::string, std::string>> rows_;
};

std::string yearlyTable(const Evaluation& ev) {
    constexpr std::size_t columns = std::size(yearlyColumns) + 1;
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> heading{"Year"};
    for (const YearlyColumn& c : yearlyColumns)
        heading.emplace_back(c.heading);
    cells.push_back(std::move(heading));
    for (const YearlyRow& row : ev.yearly) {
        std::vector<std::string> line{std::to_string(row.Year)};
        for (const YearlyColumn& c : yearlyColumns)
            line.push_back(money(row.*c.member));
        cells.push_back(std::move(line));
    }
    std::size_t width[columns] = {};
    for (const auto& line : cells)
        for (std::size_t i = 0; i < columns; ++i)
            width[i] = std::max(width[i], line[i].size());
    std::string out;
    for (const auto& line : cells) {
        for (std::size_t i = 0; i < columns; ++i) {
            out.append(width[i] - line[i].size() + (i == 0 ? 0 : 2), ' ');
            out += line[i];
        }
        out += '\n';
    }
    return out;
}

QJsonObject inputsObject(const Scenario& s) {
    QJsonObject inputs;
    for (std::size_t i = 0; i < InputCount; ++i) {
        const InputKey& k = inputKeys[i];
        if (k.kind == InputKind::Text)
            inputs.insert(k.key, qs(s.incomeTaxRate));
        else if (k.kind == InputKind::Count)
            inputs.insert(k.key, static_cast<int>(inputNumber(s, i)));
        else
            inputs.insert(k.key, inputNumber(s, i));
    }
    return inputs;
}

} // namespace

QByteArray toJson(const Evaluation& ev) {
    const RentBuyResults& r = ev.results;
    QJsonObject results;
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
        results.insert("InformationText", qs(r.InformationText));
    }
    if (reached(r, RentBuyStage::Complete)) {
        results.insert("Verdict", verdictName(r.Verdict));
        results.insert("ResultsCaption", qs(r.ResultsCaption));
        results.insert("SummaryText",
                       r.SummaryText ? QJsonValue(qs(*r.SummaryText)) : QJsonValue());
    }

    QJsonObject root;
    if (ev.failure) {
        // A failed run answers with the error and what was produced before it, nothing more.
        root.insert("error",
                    QJsonObject{{"kind", ev.failure->kind}, {"message", qs(ev.failure->message)}});
        root.insert("results", results);
        return QJsonDocument(root).toJson(QJsonDocument::Indented);
    }
    root.insert("inputs", inputsObject(ev.scenario));
    root.insert("results", results);
    if (ev.withYearly) {
        QJsonArray rows;
        for (const YearlyRow& row : ev.yearly) {
            QJsonObject o{{"Year", row.Year}};
            for (const YearlyColumn& c : yearlyColumns)
                o.insert(c.name, row.*c.member);
            rows.append(o);
        }
        root.insert("yearly", rows);
        root.insert("breakEvenYear", ev.breakEven ? QJsonValue(*ev.breakEven) : QJsonValue());
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::string toTable(const Evaluation& ev) {
    const RentBuyResults& r = ev.results;
    TwoColumns t;
    t.line("Inputs");
    for (std::size_t i = 0; i < InputCount; ++i) {
        const InputKey& k = inputKeys[i];
        t.add(std::string("  ") + k.label, k.kind == InputKind::Money
                                               ? money(inputNumber(ev.scenario, i))
                                               : inputText(ev.scenario, i));
    }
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
        out += breakEvenSentence(ev.breakEven) + "\n";
    }
    return out;
}

void appendCsvField(std::string& out, std::string_view field) {
    // A plain loop: find_first_of calls memchr once per character, which shows in --batch.
    bool plain = true;
    for (char c : field)
        plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    if (plain) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendInputsHeader(std::string& out) {
    for (std::size_t i = 0; i < InputCount; ++i) {
        if (i > 0)
            out += ',';
        out += inputKeys[i].key;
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

void appendResultColumns(std::string& out, const RentBuyResults& r, const Failure* failure) {
    auto put = [&](const MoneyColumn& c) {
        out += ',';
        if (reached(r, c.stage))
            appendNumber(out, r.*c.member);
    };
    for (const MoneyColumn& c : leadColumns)
        put(c);
    out += ',';
    if (reached(r, RentBuyStage::Informed)) {
        char buf[16];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, r.YearsCompared);
        out.append(buf, end);
    }
    for (const MoneyColumn& c : shownColumns)
        put(c);
    put(savingsColumn);
    out += ',';
    if (reached(r, RentBuyStage::Complete))
        out += verdictName(r.Verdict);
    for (const MoneyColumn& c : unshownColumns)
        put(c);
    out += ',';
    if (failure) {
        out += failure->kind;
        out += ',';
        appendCsvField(out, failure->message);
    } else {
        out += ',';
    }
}

std::string toCsv(const Evaluation& ev) {
    std::string out;
    appendInputsHeader(out);
    appendResultsHeader(out);
    if (ev.withYearly && !ev.failure)
        out += ",BreakEvenYear";
    out += '\n';
    for (std::size_t i = 0; i < InputCount; ++i) {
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
