#include "ScenarioComparison.h"

#include "InputProblemText.h"
#include "MoneyText.h"
#include "MonteCarlo.h"
#include "MoveYear.h"
#include "MoveYearText.h"
#include "ScenarioText.h"

#include "CsvField.h"
#include "MathErrors.h"
#include "PlainDecimal.h"
#include "TextToNumber.h"
#include "TodaysMoney.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hw {

namespace {

template <typename Error> ScenarioFailure failureOf(const Error& e) {
    return {QLatin1String(e.kind()), QString::fromStdString(e.what()), std::nullopt};
}

// The classic comparison stage by stage, in the order the window runs it, so that a failure
// leaves the stages before it.
void runClassic(const Scenario& s, ScenarioOutcome& o) {
    RentBuyComparison c;
    try {
        c.runStages(s.Inputs,
                    [&s] { return textToFloat(s.IncomeTaxRateText.toUtf8().toStdString(), '.'); });
    } catch (const EMathError& e) {
        o.ClassicFailure = failureOf(e);
    } catch (const EConvertError& e) {
        o.ClassicFailure = failureOf(e);
    }
    o.Classic = c.results();
}

// Over an uncertain move, the expected advantage and the chance as the Net Worth tab gives them
// (netWorthMoveOutcome(), todaysMoneyMoveOutcome(): the same rows, so the same bits) and what
// each household can expect to own at the move, from one run of the rows.
void runMove(const Scenario& s, const NetWorthResult& nominal, bool todaysMoney,
             ScenarioOutcome& o) {
    const std::optional<MoveYearDistribution> d = moveYearDistribution(s.NetWorth);
    if (!d)
        return;
    std::vector<NetWorthYear> rows;
    if (nominal.Years.size() >= std::size_t(d->Latest)) {
        rows = nominal.Years;
    } else {
        // A year's figures do not depend on the horizon, so the rows run on to the latest year.
        RentBuyInputs longer = rentBuyInputs(s);
        longer.YearsUntilSell = std::max(longer.YearsUntilSell, d->Latest);
        rows = netWorthYears(longer, s.NetWorth);
    }
    // Each move year's figures in the money of its own year, as the net worths'.
    const TodaysMoney money(s.NetWorth.Inflation);
    if (todaysMoney && !money.nominal()) {
        for (NetWorthYear& row : rows)
            row = inTodaysMoney(row, money);
    }
    const MoveYearOutcome outcome = moveYearOutcome(*d, rows);
    const std::vector<double> chances = moveYearProbabilities(*d);
    double buy = 0;
    double rent = 0;
    for (int32_t y = d->Earliest; y <= d->Latest; ++y) {
        const NetWorthYear& row = rows[std::size_t(y - 1)];
        const double chance = chances[std::size_t(y - d->Earliest)];
        buy += chance * row.NetWorthBuy;
        rent += chance * row.NetWorthRent;
    }
    o.Move = outcome;
    o.MoveYears = d;
    o.ExpectedWealth = std::max(buy, rent);
}

void runNetWorth(const Scenario& s, ScenarioOutcome& o, bool todaysMoney) {
    try {
        NetWorthResult nominal = netWorth(rentBuyInputs(s), s.NetWorth);
        try {
            runMove(s, nominal, todaysMoney, o);
        } catch (const EMathError&) {
            // The years past the horizon overflow: the move is left out, the rest still stands.
        }
        o.NetWorth = todaysMoney
                         ? inTodaysMoney(std::move(nominal), TodaysMoney(s.NetWorth.Inflation))
                         : std::move(nominal);
        o.Wealth = std::max(o.NetWorth->NetWorthBuy, o.NetWorth->NetWorthRent);
        // The simulation with the scenario's own settings; a scenario whose settings it refuses,
        // or whose simulation is beyond the budget, simply has no chance to show.
        // Its paths run through the letting and on to the latest move year, not only to the move.
        const int64_t pathYears =
            int64_t{s.MonteCarlo.Paths} * yearsWithMove(rentBuyInputs(s), s.NetWorth);
        if (pathYears > MaxComparedSimulationPathYears)
            return;
        try {
            MonteCarloControl control;
            control.Threads = 0;
            if (const auto run = runMonteCarlo(rentBuyInputs(s), s.NetWorth, s.MonteCarlo, control))
                o.ChanceBuyingAhead = run->ChanceBuyingAhead;
        } catch (const EMathError&) {
        } catch (const std::invalid_argument&) {
        }
    } catch (const EMathError& e) {
        o.NetWorthFailure = failureOf(e);
    } catch (const EConvertError& e) {
        o.NetWorthFailure = failureOf(e);
    } catch (const InputRefused& e) {
        o.NetWorthFailure =
            ScenarioFailure{QStringLiteral("BadInput"), problemText(e.problem()), e.problem()};
    }
}

QStringList titlesOf(const std::vector<Scenario>& scenarios) {
    QStringList titles;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const QString name = ScenarioText::shown(scenarios[i].Name);
        titles << (name.isEmpty() ? QCoreApplication::translate("hw", "Scenario %1").arg(i + 1)
                                  : name);
    }
    const QStringList plain = titles;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (plain.count(plain[i]) > 1)
            titles[i] += QStringLiteral(" (%1)").arg(i + 1);
    }
    return titles;
}

QString quotedTitle(const QString& title) {
    return QCoreApplication::translate("hw", "\u201C%1\u201D").arg(title);
}

QString listOf(const QStringList& items) {
    if (items.size() <= 1)
        return items.value(0);
    return QStringList(items.mid(0, items.size() - 1)).join(QStringLiteral(", ")) +
           QCoreApplication::translate("hw", " and ") + items.last();
}

QString yearsText(int32_t years) {
    return years == 1 ? QCoreApplication::translate("hw", "%n year", nullptr, years)
                      : QCoreApplication::translate("hw", "%n years", nullptr, years);
}

// What a scenario is ranked by: over an uncertain move what the household can expect to own at
// the move, otherwise what it owns at the horizon.
double rankedWealth(const ScenarioOutcome& o) {
    return o.MoveYears ? o.ExpectedWealth : o.Wealth;
}

// The path that leaves the household that wealth.
NetWorthVerdict rankedPath(const ScenarioOutcome& o) {
    return o.MoveYears ? netWorthVerdict(o.Move->ExpectedAdvantage) : o.NetWorth->Verdict;
}

// When the household's figures are counted: its move years, or the one year it knows for sure,
// which is after the letting when it keeps the home and rents it out.
MoveYearDistribution moveYearsOf(const ScenarioOutcome& o) {
    if (o.MoveYears)
        return *o.MoveYears;
    const int32_t year = int32_t(o.NetWorth->Years.size());
    return {year, year, year};
}

bool sameYears(const MoveYearDistribution& a, const MoveYearDistribution& b) {
    return a.Earliest == b.Earliest && a.MostLikely == b.MostLikely && a.Latest == b.Latest;
}

} // namespace

// The sentence rounds to whole dollars, as the net-worth window's do; the tables keep the cents.
QString comparisonSummary(const ScenarioComparison& c, const QLocale& locale) {
    QStringList failed;
    for (std::size_t i = 0; i < c.Outcomes.size(); ++i) {
        if (!c.Outcomes[i].NetWorth)
            failed << quotedTitle(c.Titles[qsizetype(i)]);
    }
    if (!c.Best && !c.HorizonsDiffer)
        return QCoreApplication::translate(
            "hw", "No scenario could be compared: the net-worth comparison failed for "
                  "each of them.");
    if (c.HorizonsDiffer) {
        // Wealth after 8 years and after 12 are not one measure: each is said at its own
        // horizon, and none is ranked first.
        QStringList each;
        bool uncertain = false;
        for (std::size_t i = 0; i < c.Outcomes.size(); ++i) {
            const ScenarioOutcome& o = c.Outcomes[i];
            if (!o.NetWorth)
                continue;
            const NetWorthVerdict verdict = rankedPath(o);
            const QString path =
                verdict == NetWorthVerdict::BuyingAhead
                    ? QCoreApplication::translate("hw", "by buying")
                : verdict == NetWorthVerdict::RentingAhead
                    ? QCoreApplication::translate("hw", "by renting")
                    : QCoreApplication::translate("hw", "whether it buys or rents");
            const QString title = quotedTitle(c.Titles[qsizetype(i)]);
            const QString wealth = formatMoney(rankedWealth(o), locale, 0);
            if (o.MoveYears) {
                uncertain = true;
                each << QCoreApplication::translate("hw",
                                                    "%1 leaves %2 expected if it moves %3, %4")
                            .arg(title, wealth, moveYearsText(*o.MoveYears), path);
            } else {
                each << QCoreApplication::translate("hw", "%1 leaves %2 after %3, %4")
                            .arg(title, wealth, yearsText(int32_t(o.NetWorth->Years.size())), path);
            }
        }
        QString sentence =
            (uncertain ? QCoreApplication::translate(
                             "hw", "The scenarios do not move in the same years, so they are not "
                                   "ranked against each other: ")
                       : QCoreApplication::translate(
                             "hw", "The scenarios are sold after different numbers of "
                                   "years, so they are not ranked against each other: ")) +
            each.join(QStringLiteral("; "));
        if (!failed.isEmpty())
            sentence +=
                QCoreApplication::translate("hw", "; %1 could not be compared").arg(listOf(failed));
        return sentence + u'.';
    }
    const std::size_t best = *c.Best;
    const ScenarioOutcome& o = c.Outcomes[best];
    const QString wealth = formatMoney(rankedWealth(o), locale, 0);
    QString sentence;
    if (!c.TiedWithBest.empty()) {
        QStringList tied{quotedTitle(c.Titles[qsizetype(best)])};
        for (const std::size_t i : c.TiedWithBest)
            tied << quotedTitle(c.Titles[qsizetype(i)]);
        sentence = o.MoveYears
                       ? QCoreApplication::translate(
                             "hw", "%1 leave the household equally well off, with %2 expected if "
                                   "they move %3")
                             .arg(listOf(tied), wealth, moveYearsText(*o.MoveYears))
                       : QCoreApplication::translate(
                             "hw", "%1 leave the household equally well off, with %2")
                             .arg(listOf(tied), wealth);
    } else {
        QString path;
        switch (rankedPath(o)) {
        case NetWorthVerdict::BuyingAhead:
            path = QCoreApplication::translate("hw", ", by buying");
            break;
        case NetWorthVerdict::RentingAhead:
            path = QCoreApplication::translate("hw", ", by renting");
            break;
        case NetWorthVerdict::TossUp:
            path = QCoreApplication::translate("hw", ", whether it buys or rents");
            break;
        }
        const QString title = quotedTitle(c.Titles[qsizetype(best)]);
        // Over an uncertain move the figure is an expectation, and the sentence says so.
        sentence =
            o.MoveYears
                ? QCoreApplication::translate("hw", "%1 leaves the household richest, as "
                                                    "expected over the move years: %2 if it "
                                                    "moves %3%4")
                      .arg(title, wealth, moveYearsText(*o.MoveYears), path)
                : QCoreApplication::translate("hw",
                                              "%1 leaves the household richest: %2 after %3%4")
                      .arg(title, wealth,
                           yearsText(o.NetWorth->Years.empty() ? 0 : o.NetWorth->Years.back().Year),
                           path);
    }
    if (!failed.isEmpty())
        sentence +=
            QCoreApplication::translate("hw", "; %1 could not be compared").arg(listOf(failed));
    return sentence + u'.';
}

namespace {

// Titles and notes are people's text, whose blanks at either end a spreadsheet would trim.
void appendCsvField(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const qsizetype at = out.size();
    out.resize(at + 2 * utf8.size() + 2);
    char* const end = writeCsvField(out.data() + at, std::string_view(utf8.data(), utf8.size()),
                                    CsvEdgeBlanks::Quoted);
    out.truncate(end - out.data());
}

// Plain decimals, as the command line writes them: a spreadsheet reads 200000, not 2e+05.
QString numberText(double value) {
    char buffer[MaxPlainDecimalLength];
    return QString::fromLatin1(buffer, writePlainDecimal(buffer, value) - buffer);
}

// A setting's value: a number as numberText() writes it, a text, a choice or the seed as the
// scenario file holds it.
QString settingText(const Scenario& scenario, std::size_t keyIndex) {
    const InputInfo& info = inputCatalogue()[keyIndex];
    const InputValue value = info.Access.Get(scenario);
    if (info.Kind != InputKind::Choice &&
        (std::holds_alternative<double>(value) || std::holds_alternative<int32_t>(value)))
        return numberText(inputNumber(info, scenario));
    return scenarioValueText(scenario, keyIndex);
}

class CsvTable {
public:
    explicit CsvTable(std::size_t columns) : m_columns(columns) {}

    // One row: its section, key, Differs mark and one value per scenario (an empty optional for
    // a scenario that has none).
    void row(const char* section, const QString& key, bool differs,
             const std::vector<std::optional<QString>>& values) {
        appendCsvField(m_out, QLatin1String(section));
        m_out += ',';
        appendCsvField(m_out, key);
        m_out += differs ? ",yes" : ",";
        for (std::size_t i = 0; i < m_columns; ++i) {
            m_out += ',';
            if (i < values.size() && values[i])
                appendCsvField(m_out, *values[i]);
        }
        m_out += "\r\n";
    }

    QByteArray take() { return std::move(m_out); }

private:
    std::size_t m_columns;
    QByteArray m_out;
};

struct ClassicRow {
    const char* key;
    double RentBuyResults::*member;
    RentBuyStage stage;
};

// The classic results by the names the command line gives them, in the window's order, then
// those the window does not show.
constexpr ClassicRow classicRows[] = {
    {"DownPayment", &RentBuyResults::DownPayment, RentBuyStage::Borrowed},
    {"AmountBorrowed", &RentBuyResults::AmountBorrowed, RentBuyStage::Borrowed},
    {"MonthlyPayment", &RentBuyResults::MonthlyPayment, RentBuyStage::PaymentComputed},
    {"TotalExpendituresBUYING", &RentBuyResults::TotalExpendituresBUYING, RentBuyStage::Complete},
    {"RemainingBalance", &RentBuyResults::RemainingBalance, RentBuyStage::Complete},
    {"AppreciatedValue", &RentBuyResults::AppreciatedValue, RentBuyStage::Complete},
    {"TotalEquity", &RentBuyResults::TotalEquity, RentBuyStage::Complete},
    {"TaxSavings", &RentBuyResults::TaxSavings, RentBuyStage::Complete},
    {"AveragePaymentBuy", &RentBuyResults::AveragePaymentBuy, RentBuyStage::Complete},
    {"TotalPaidBuy", &RentBuyResults::TotalPaidBuy, RentBuyStage::Complete},
    {"AveragePaymentRent", &RentBuyResults::AveragePaymentRent, RentBuyStage::Complete},
    {"TotalPaidRent", &RentBuyResults::TotalPaidRent, RentBuyStage::Complete},
    {"TotalSavings", &RentBuyResults::TotalSavings, RentBuyStage::Complete},
    {"MortgageTotal", &RentBuyResults::MortgageTotal, RentBuyStage::Complete},
    {"PropertyTaxTotal", &RentBuyResults::PropertyTaxTotal, RentBuyStage::Complete},
    {"InsuranceTotal", &RentBuyResults::InsuranceTotal, RentBuyStage::Complete},
    {"PrincipalRepaid", &RentBuyResults::PrincipalRepaid, RentBuyStage::Complete},
    {"InterestTotal", &RentBuyResults::InterestTotal, RentBuyStage::Complete},
};

const char* sectionOf(InputGroup group) {
    switch (group) {
    case InputGroup::Classic:
        return "Inputs";
    case InputGroup::NetWorth:
        return "Net-worth assumptions";
    case InputGroup::Simulation:
        return "Monte Carlo settings";
    }
    return "";
}

bool reached(const RentBuyResults& r, RentBuyStage stage) {
    return static_cast<int>(r.Stage) >= static_cast<int>(stage);
}

} // namespace

ScenarioComparison compareScenarios(const std::vector<Scenario>& scenarios, bool todaysMoney) {
    if (scenarios.size() < MinComparedScenarios || scenarios.size() > MaxComparedScenarios)
        throw std::invalid_argument("A comparison takes two to four scenarios.");
    ScenarioComparison c;
    c.Scenarios = scenarios;
    c.TodaysMoney = todaysMoney;
    c.Titles = titlesOf(scenarios);
    c.Outcomes.resize(scenarios.size());
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        runClassic(scenarios[i], c.Outcomes[i]);
        runNetWorth(scenarios[i], c.Outcomes[i], todaysMoney);
    }

    const std::span<const InputInfo> keys = inputCatalogue();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        for (std::size_t i = 1; i < scenarios.size(); ++i) {
            if (!sameScenarioValue(scenarios[0], scenarios[i], k)) {
                c.DifferingKeys << QLatin1String(keys[k].Key);
                break;
            }
        }
    }

    // A fixed move and a move over several years are not one horizon, nor are two spreads of
    // move years.
    std::optional<MoveYearDistribution> horizon;
    for (std::size_t i = 0; i < c.Outcomes.size(); ++i) {
        if (!c.Outcomes[i].NetWorth)
            continue;
        const MoveYearDistribution years = moveYearsOf(c.Outcomes[i]);
        if (horizon && !sameYears(*horizon, years))
            c.HorizonsDiffer = true;
        horizon = years;
    }
    for (std::size_t i = 0; i < c.Outcomes.size() && !c.HorizonsDiffer; ++i) {
        if (c.Outcomes[i].NetWorth &&
            (!c.Best || rankedWealth(c.Outcomes[i]) > rankedWealth(c.Outcomes[*c.Best])))
            c.Best = i;
    }
    if (c.Best) {
        for (std::size_t i = 0; i < c.Outcomes.size(); ++i) {
            if (i != *c.Best && c.Outcomes[i].NetWorth &&
                rankedWealth(c.Outcomes[*c.Best]) - rankedWealth(c.Outcomes[i]) < TossUpMargin)
                c.TiedWithBest.push_back(i);
        }
        // On a tie the first of the tied scenarios is named best.
        if (!c.TiedWithBest.empty() && c.TiedWithBest.front() < *c.Best) {
            c.TiedWithBest.push_back(*c.Best);
            std::sort(c.TiedWithBest.begin(), c.TiedWithBest.end());
            c.Best = c.TiedWithBest.front();
            c.TiedWithBest.erase(c.TiedWithBest.begin());
        }
    }
    c.Summary = comparisonSummary(c, QLocale::c());
    return c;
}

QByteArray comparisonCsv(const ScenarioComparison& c) {
    const std::size_t n = c.Scenarios.size();
    using Values = std::vector<std::optional<QString>>;
    const auto each = [&](auto value) {
        Values values;
        for (std::size_t i = 0; i < n; ++i)
            values.push_back(value(i));
        return values;
    };

    QByteArray out = "Section,Key,Differs";
    for (const QString& title : c.Titles) {
        out += ',';
        appendCsvField(out, title);
    }
    out += "\r\n";
    CsvTable body(n);
    body.row("Scenario", QStringLiteral("Name"), false,
             each([&](std::size_t i) { return std::optional(c.Scenarios[i].Name); }));
    body.row("Scenario", QStringLiteral("Notes"), false,
             each([&](std::size_t i) { return std::optional(c.Scenarios[i].Notes); }));

    const std::span<const InputInfo> keys = inputCatalogue();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const QString key = QLatin1String(keys[k].Key);
        body.row(
            sectionOf(keys[k].Group), key, c.DifferingKeys.contains(key),
            each([&](std::size_t i) { return std::optional(settingText(c.Scenarios[i], k)); }));
    }

    const auto classic = [&](std::size_t i) -> const RentBuyResults& {
        return c.Outcomes[i].Classic;
    };
    for (const ClassicRow& r : classicRows) {
        body.row("Classic results", QLatin1String(r.key), false,
                 each([&](std::size_t i) -> std::optional<QString> {
                     if (!reached(classic(i), r.stage))
                         return std::nullopt;
                     return numberText(classic(i).*r.member);
                 }));
    }
    body.row("Classic results", QStringLiteral("YearsCompared"), false,
             each([&](std::size_t i) -> std::optional<QString> {
                 if (!reached(classic(i), RentBuyStage::Informed))
                     return std::nullopt;
                 return QString::number(classic(i).YearsCompared);
             }));
    body.row("Classic results", QStringLiteral("Verdict"), false,
             each([&](std::size_t i) -> std::optional<QString> {
                 if (!reached(classic(i), RentBuyStage::Complete))
                     return std::nullopt;
                 return QLatin1String(verdictName(classic(i).Verdict));
             }));
    body.row("Classic results", QStringLiteral("Error"), false,
             each([&](std::size_t i) -> std::optional<QString> {
                 const auto& f = c.Outcomes[i].ClassicFailure;
                 if (!f)
                     return std::nullopt;
                 return f->Kind + QStringLiteral(": ") + f->Message;
             }));

    const auto netWorthRow = [&](const char* key, auto value) {
        body.row("Net-worth results", QLatin1String(key), false,
                 each([&](std::size_t i) -> std::optional<QString> {
                     const auto& r = c.Outcomes[i].NetWorth;
                     if (!r)
                         return std::nullopt;
                     return value(*r);
                 }));
    };
    // Which money the net-worth figures are in, as hearthwise-calc's Money column says it.
    if (c.TodaysMoney)
        netWorthRow("Money",
                    [](const NetWorthResult&) { return QStringLiteral("today's dollars"); });
    netWorthRow("MonthlyPayment",
                [](const NetWorthResult& r) { return numberText(r.MonthlyPayment); });
    netWorthRow("NetWorthBuy", [](const NetWorthResult& r) { return numberText(r.NetWorthBuy); });
    netWorthRow("NetWorthRent", [](const NetWorthResult& r) { return numberText(r.NetWorthRent); });
    netWorthRow("Advantage", [](const NetWorthResult& r) { return numberText(r.Advantage); });
    netWorthRow("Verdict", [](const NetWorthResult& r) {
        return QString::fromLatin1(netWorthVerdictName(r.Verdict));
    });
    netWorthRow("BreakEvenYear", [](const NetWorthResult& r) {
        return r.BreakEvenYear ? QString::number(*r.BreakEvenYear) : QString();
    });
    netWorthRow("BreakEvenRent", [](const NetWorthResult& r) {
        return r.BreakEvenRent ? numberText(*r.BreakEvenRent) : QString();
    });
    // Only a comparison with an uncertain move has these rows, so other files keep their bytes.
    if (std::any_of(c.Outcomes.begin(), c.Outcomes.end(),
                    [](const ScenarioOutcome& o) { return o.Move.has_value(); })) {
        const auto moveRow = [&](const char* key, double MoveYearOutcome::*member) {
            body.row("Net-worth results", QLatin1String(key), false,
                     each([&](std::size_t i) -> std::optional<QString> {
                         const std::optional<MoveYearOutcome>& move = c.Outcomes[i].Move;
                         if (!move)
                             return std::nullopt;
                         return numberText((*move).*member);
                     }));
        };
        moveRow("ExpectedAdvantage", &MoveYearOutcome::ExpectedAdvantage);
        moveRow("ChanceBuyingAhead", &MoveYearOutcome::ChanceBuyingAhead);
    }
    body.row("Net-worth results", QStringLiteral("Wealth"), false,
             each([&](std::size_t i) -> std::optional<QString> {
                 if (!c.Outcomes[i].NetWorth)
                     return std::nullopt;
                 return numberText(c.Outcomes[i].Wealth);
             }));
    body.row("Net-worth results", QStringLiteral("Best"), false,
             each([&](std::size_t i) -> std::optional<QString> {
                 const bool best =
                     c.Best && (i == *c.Best ||
                                std::count(c.TiedWithBest.begin(), c.TiedWithBest.end(), i) > 0);
                 return best ? std::optional(QStringLiteral("yes")) : std::nullopt;
             }));
    body.row("Net-worth results", QStringLiteral("Error"), false,
             each([&](std::size_t i) -> std::optional<QString> {
                 const auto& f = c.Outcomes[i].NetWorthFailure;
                 if (!f)
                     return std::nullopt;
                 return f->Kind + QStringLiteral(": ") + f->Message;
             }));

    std::size_t years = 0;
    for (const ScenarioOutcome& o : c.Outcomes) {
        if (o.NetWorth)
            years = std::max(years, o.NetWorth->Years.size());
    }
    for (std::size_t y = 0; y < years; ++y) {
        body.row("Advantage by year", QStringLiteral("Year %1").arg(y + 1), false,
                 each([&](std::size_t i) -> std::optional<QString> {
                     const auto& r = c.Outcomes[i].NetWorth;
                     if (!r || y >= r->Years.size())
                         return std::nullopt;
                     const NetWorthYear& row = r->Years[y];
                     return numberText(row.NetWorthBuy - row.NetWorthRent);
                 }));
    }
    return out + body.take();
}

QString moneyText(double value, int decimals) {
    return formatMoney(value, QLocale::c(), decimals);
}

} // namespace hw
