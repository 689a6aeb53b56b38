#include "ComparisonTable.h"

#include "ChoiceCaption.h"

#include "InputProblemText.h"
#include "MathErrors.h"
#include "MoneyText.h"
#include "NetWorthSentences.h"
#include "OneOffCostsSummary.h"
#include "ScenarioText.h"
#include "TextToNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

QString percentText(double value, const QLocale& locale) {
    return locale.toString(value, 'g', QLocale::FloatingPointShortest) + QStringLiteral(" %");
}

// The rate as the other percentages read, in the locale's digits; a text that is no number as
// it stands, for the comparison to say why it stopped.
QString taxRateText(const QString& text, const QLocale& locale) {
    try {
        return percentText(textToFloat(text.toStdString(), '.'), locale);
    } catch (const EConvertError&) {
        return text;
    }
}

bool differs(const std::vector<Scenario>& scenarios, std::size_t index) {
    for (std::size_t i = 1; i < scenarios.size(); ++i) {
        if (!sameScenarioValue(scenarios[0], scenarios[i], index))
            return true;
    }
    return false;
}

QString stoppedText(const ScenarioFailure& failure) {
    // The window names an input as its field is labelled; the message names its key.
    const QString message =
        failure.Problem ? problemText(*failure.Problem, InputNaming::Caption) : failure.Message;
    return QCoreApplication::translate("ComparisonTable", "Stopped: %1").arg(message);
}

bool reached(const RentBuyResults& r, RentBuyStage stage) {
    return static_cast<int>(r.Stage) >= static_cast<int>(stage);
}

// A chance (0 to 1) as a percentage to one decimal.
QString chanceShown(double chance, const QLocale& locale) {
    return locale.toString(100.0 * chance, 'f', 1) + QStringLiteral(" %");
}

// The simulation's chance that buying comes out ahead, for each scenario that has one.
ComparisonRow chanceRow(const ScenarioComparison& comparison, const QLocale& locale) {
    ComparisonRow r;
    r.Label = QCoreApplication::translate("ComparisonTable", "Chance buying comes out ahead");
    for (const ScenarioOutcome& o : comparison.Outcomes)
        r.Values << (o.ChanceBuyingAhead ? chanceShown(*o.ChanceBuyingAhead, locale) : QString());
    return r;
}

// Over an uncertain move year, the expected advantage and the chance, as the Net Worth tab gives
// them under its headline; a scenario that moves in a year it knows says which.
std::vector<ComparisonRow> moveRows(const ScenarioComparison& comparison, const QLocale& locale) {
    ComparisonRow expected;
    expected.Label =
        QCoreApplication::translate("ComparisonTable", "Expected advantage over the move years");
    ComparisonRow chance;
    chance.Label =
        QCoreApplication::translate("ComparisonTable", "Chance buying is ahead at the move");
    for (std::size_t i = 0; i < comparison.Outcomes.size(); ++i) {
        const ScenarioOutcome& o = comparison.Outcomes[i];
        if (o.Move) {
            expected.Values << formatMoney(o.Move->ExpectedAdvantage, locale);
            chance.Values << chanceShown(o.Move->ChanceBuyingAhead, locale);
        } else if (o.NetWorthFailure) {
            expected.Values << stoppedText(*o.NetWorthFailure);
            chance.Values << stoppedText(*o.NetWorthFailure);
        } else {
            expected.Values << (o.NetWorth ? QCoreApplication::translate("ComparisonTable",
                                                                         "Moves in year %1")
                                                 .arg(comparison.Scenarios[i].Inputs.YearsUntilSell)
                                           : QString());
            chance.Values << QString();
        }
    }
    return {std::move(expected), std::move(chance)};
}

} // namespace

QString inputValueShown(const InputInfo& info, const Scenario& s, const QLocale& locale) {
    if (info.Kind == InputKind::List)
        return oneOffCostsSummary(s.NetWorth.OneOffCosts, locale);
    if (isTextInput(info))
        return taxRateText(inputString(info, s), locale);
    const double value = inputNumber(info, s);
    switch (info.Kind) {
    case InputKind::Money:
        return formatMoney(value, locale);
    case InputKind::Percent:
        return percentText(value, locale);
    case InputKind::Years:
        // A year or a number of years, which reads wrong with a thousands separator ("2,027").
        return QString::number(static_cast<qlonglong>(value));
    case InputKind::Count:
        // Grouped as money is: Qt's own Spanish leaves a million as "1000.000".
        return localDigits(QString::number(static_cast<qlonglong>(value)), locale);
    case InputKind::Number:
        return locale.toString(value, 'g', QLocale::FloatingPointShortest);
    case InputKind::Choice: {
        const int index = static_cast<int>(value);
        return index >= 0 && index < info.ChoiceCount ? choiceCaption(info, index)
                                                      : inputString(info, s);
    }
    case InputKind::List:
        return inputString(info, s);
    }
    return QString();
}

QString differsMark() {
    return QCoreApplication::translate("ComparisonTable", "\u2260 differs");
}

QStringList scenarioTitles(const std::vector<Scenario>& scenarios) {
    QStringList titles;
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const QString name = ScenarioText::shown(scenarios[i].Name);
        titles << (name.isEmpty()
                       ? QCoreApplication::translate("ComparisonTable", "Scenario %1").arg(i + 1)
                       : name);
    }
    return titles;
}

std::vector<ComparisonRow> inputRows(const std::vector<Scenario>& scenarios,
                                     const QLocale& locale) {
    std::vector<ComparisonRow> rows;
    // The simulation's settings play no part in these tables.
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::Simulation)
            continue;
        ComparisonRow row;
        row.Key = QLatin1String(info.Key);
        row.Label = inputCaption(info);
        for (const Scenario& s : scenarios)
            row.Values << inputValueShown(info, s, locale);
        row.Differs = differs(scenarios, indexOf(info));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<ComparisonRow> classicResultRows(const ScenarioComparison& comparison,
                                             const QLocale& locale) {
    struct Result {
        const char* label;
        double RentBuyResults::*member;
        RentBuyStage stage;
    };
    const Result results[] = {
        {QT_TRANSLATE_NOOP("ComparisonTable", "Amount Borrowed"), &RentBuyResults::AmountBorrowed,
         RentBuyStage::Borrowed},
        {QT_TRANSLATE_NOOP("ComparisonTable", "Your Monthly Payment (P&I)"),
         &RentBuyResults::MonthlyPayment, RentBuyStage::PaymentComputed},
        {QT_TRANSLATE_NOOP("ComparisonTable", "Total Expenditures if BUYING"),
         &RentBuyResults::TotalExpendituresBUYING, RentBuyStage::Complete},
        {QT_TRANSLATE_NOOP("ComparisonTable", "Total Effective Cost if BUYING"),
         &RentBuyResults::TotalPaidBuy, RentBuyStage::Complete},
        {QT_TRANSLATE_NOOP("ComparisonTable", "Total Cost if RENTING"),
         &RentBuyResults::TotalPaidRent, RentBuyStage::Complete},
    };
    std::vector<ComparisonRow> rows;
    for (const Result& result : results) {
        ComparisonRow row;
        row.Label = QCoreApplication::translate("ComparisonTable", result.label);
        for (const ScenarioOutcome& o : comparison.Outcomes)
            row.Values << (reached(o.Classic, result.stage)
                               ? formatMoney(o.Classic.*result.member, locale)
                               : QStringLiteral("\u2013"));
        rows.push_back(std::move(row));
    }
    // Which saves money and how much, in two rows, so that four columns fit beside each other.
    ComparisonRow verdict;
    verdict.Label = QCoreApplication::translate("ComparisonTable", "Saves money");
    ComparisonRow saved;
    saved.Label = QCoreApplication::translate("ComparisonTable", "Amount saved");
    for (const ScenarioOutcome& o : comparison.Outcomes) {
        if (o.ClassicFailure) {
            verdict.Values << stoppedText(*o.ClassicFailure);
            saved.Values << QStringLiteral("\u2013");
            continue;
        }
        switch (o.Classic.Verdict) {
        case RentBuyVerdict::BuyingSaves:
            verdict.Values << QCoreApplication::translate("ComparisonTable", "Buying");
            break;
        case RentBuyVerdict::RentingSaves:
            verdict.Values << QCoreApplication::translate("ComparisonTable", "Renting");
            break;
        case RentBuyVerdict::TossUp:
            verdict.Values << QCoreApplication::translate("ComparisonTable", "Toss-up");
            break;
        }
        saved.Values << formatMoney(o.Classic.TotalSavings, locale);
    }
    rows.push_back(std::move(verdict));
    rows.push_back(std::move(saved));
    return rows;
}

std::vector<ComparisonRow> netWorthResultRows(const ScenarioComparison& comparison,
                                              const QLocale& locale) {
    const auto row = [&](const QString& label, auto text) {
        ComparisonRow r;
        r.Label = label;
        for (const ScenarioOutcome& o : comparison.Outcomes) {
            if (o.NetWorth)
                r.Values << text(*o.NetWorth);
            else if (o.NetWorthFailure)
                r.Values << stoppedText(*o.NetWorthFailure);
            else
                r.Values << QString();
        }
        return r;
    };
    std::vector<ComparisonRow> rows{
        row(QCoreApplication::translate("ComparisonTable", "Net worth if buying"),
            [&](const NetWorthResult& r) { return formatMoney(r.NetWorthBuy, locale); }),
        row(QCoreApplication::translate("ComparisonTable", "Net worth if renting"),
            [&](const NetWorthResult& r) { return formatMoney(r.NetWorthRent, locale); }),
        row(QCoreApplication::translate("ComparisonTable", "Advantage of buying at the horizon"),
            [&](const NetWorthResult& r) { return formatMoney(r.Advantage, locale); }),
        row(QCoreApplication::translate("ComparisonTable", "Break-even year"),
            [&](const NetWorthResult& r) {
                return r.BreakEvenYear ? QCoreApplication::translate("ComparisonTable", "Year %1")
                                             .arg(*r.BreakEvenYear)
                                       : QCoreApplication::translate("ComparisonTable", "None");
            }),
        row(QCoreApplication::translate("ComparisonTable", "Break-even rent"),
            [&](const NetWorthResult& r) {
                return r.BreakEvenRent
                           ? QCoreApplication::translate("ComparisonTable", "%1 a month")
                                 .arg(formatMoney(*r.BreakEvenRent, locale))
                           : QCoreApplication::translate("ComparisonTable", "None");
            }),
        chanceRow(comparison, locale),
    };
    // Under the advantage at the horizon, and only where some scenario's move year is uncertain,
    // so that other comparisons read as before.
    if (std::any_of(comparison.Outcomes.begin(), comparison.Outcomes.end(),
                    [](const ScenarioOutcome& o) { return o.Move.has_value(); })) {
        const std::vector<ComparisonRow> move = moveRows(comparison, locale);
        rows.insert(rows.begin() + 3, move.begin(), move.end());
    }
    return rows;
}

} // namespace hw
