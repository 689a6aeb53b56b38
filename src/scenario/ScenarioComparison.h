#pragma once

// Two to four scenarios side by side: each one's classic comparison and net-worth comparison,
// which settings differ between them, and which of them is best at its horizon.
//
// "Best" is the scenario whose household ends up richest on its better path: for each scenario
// whose net-worth comparison could be run, the larger of NetWorthBuy and NetWorthRent at its own
// horizon (YearsUntilSell), and the scenario where that is largest; the summary says the
// horizon. Scenarios with different horizons are not ranked: what a household owns after 8 years
// and after 12 are not one measure, so the summary gives each at its own horizon and there is no
// best. Scenarios within TossUpMargin of the largest tie with it.
//
// A scenario whose move year is uncertain is counted as the Net Worth tab counts it, over its
// move years: what each household can expect to own at the move (each year's net worth weighed
// by the chance of moving that year), the larger of the two, on the path the expected advantage
// favours. Its horizon is then its move years, so it is ranked only against scenarios that may
// move in the same years with the same chances, and the summary says the figure is expected.

#include "MoveYear.h"
#include "NetWorth.h"
#include "RentBuy.h"
#include "ScenarioFile.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace hw {

inline constexpr std::size_t MinComparedScenarios = 2;
inline constexpr std::size_t MaxComparedScenarios = 4;

// Why one scenario's comparison stopped.
struct ScenarioFailure {
    QString Kind;    // "EZeroDivide", "EInvalidOp", "EOverflow", "EConvertError" or "BadInput"
    QString Message; // the error's own text; for BadInput a sentence naming the input's key
    std::optional<InputProblem> Problem; // for BadInput, the input refused
};

// The comparison is worked out on the interface thread whenever a column changes, so its
// simulation is run only up to this many path-years (paths times years); a larger one (up to a
// million paths over a thousand years) is left to the Uncertainty tab, which runs it in the
// background and can be cancelled.
inline constexpr int64_t MaxComparedSimulationPathYears = 500'000;

struct ScenarioOutcome {
    // The classic comparison as far as it got (Classic.Stage); ClassicFailure says why it
    // stopped, if it did.
    RentBuyResults Classic;
    std::optional<ScenarioFailure> ClassicFailure;
    // The net-worth comparison, or why it could not be run.
    std::optional<NetWorthResult> NetWorth;
    std::optional<ScenarioFailure> NetWorthFailure;
    // Over an uncertain move year, the expected advantage of buying and the chance that buying
    // comes out ahead, in NetWorth's money; none without a distribution of the move year, or
    // where the years it reaches cannot be worked out.
    std::optional<MoveYearOutcome> Move;
    // With Move, the distribution it is over, and what the household can expect to own at the
    // move on its better path: the larger of the sums over the move years of the chance of moving
    // in each times NetWorthBuy and NetWorthRent that year, in NetWorth's money.
    std::optional<MoveYearDistribution> MoveYears;
    double ExpectedWealth = 0;
    // The larger of NetWorthBuy and NetWorthRent at the horizon; 0 without NetWorth.
    double Wealth = 0;
    // The simulation's chance that buying comes out ahead (0 to 1), with the scenario's own
    // settings; none where it could not be run or is larger than
    // MaxComparedSimulationPathYears.
    std::optional<double> ChanceBuyingAhead;
};

struct ScenarioComparison {
    std::vector<Scenario> Scenarios;
    std::vector<ScenarioOutcome> Outcomes; // one per scenario, in the same order
    // The column headings: each scenario's name, or "Scenario N" for one without a name, with
    // " (N)" added where two would read the same.
    QStringList Titles;
    // The keys of inputCatalogue() whose values are not the same in all scenarios, in file order.
    QStringList DifferingKeys;
    // The best scenario (see above); none when no net-worth comparison could be run. On a tie,
    // the first of the tied scenarios.
    std::optional<std::size_t> Best;
    std::vector<std::size_t> TiedWithBest; // the others that tie with it
    // Scenarios whose net worths were computed are sold after different numbers of years, or
    // over different move years; then there is no best.
    bool HorizonsDiffer = false;
    // The net-worth figures are in today's dollars, each at its scenario's own Inflation.
    bool TodaysMoney = false;
    // One sentence for the best of them, e.g. "“Oak Street” leaves the household richest:
    // $212,418 after 10 years, by renting." (over an uncertain move, "“Oak Street” leaves the
    // household richest, as expected over the move years: $187,066 if it moves between year 3
    // and year 12, most likely in year 6, by renting."), its money in the C locale, as the command
    // line writes it; a window writes it with comparisonSummary() in its own locale.
    QString Summary;
};

// Runs both comparisons for each scenario. A scenario whose comparison fails is reported in its
// outcome; nothing is thrown for it. Throws std::invalid_argument unless there are
// MinComparedScenarios to MaxComparedScenarios scenarios. With todaysMoney each net worth is in
// today's dollars at its scenario's own Inflation (TodaysMoney.h), and the best scenario and the
// summary follow those figures.
ScenarioComparison compareScenarios(const std::vector<Scenario>& scenarios,
                                    bool todaysMoney = false);

// The summary sentence of the comparison (ScenarioComparison::Summary) with its money written in
// the locale's form, as the window's other figures are: "$187.066" in Spanish.
QString comparisonSummary(const ScenarioComparison& comparison, const QLocale& locale);

// The comparison as CSV (RFC 4180, CRLF line ends, UTF-8): a heading row "Section,Key,Differs"
// followed by the titles, then one row per value with one column per scenario: the name and
// notes, every setting (Differs "yes" where the scenarios differ), the classic results, the
// net-worth results (in today's dollars led by a row "Money" of "today's dollars"; where a
// scenario has an uncertain move, ExpectedAdvantage and ChanceBuyingAhead, a share from 0 to 1,
// after BreakEvenRent), and the
// Advantage at the end of each year. Numbers are written so that they
// read back to the same value; a value a scenario does not have is an empty field.
QByteArray comparisonCsv(const ScenarioComparison& comparison);

// Money in the C locale, as the command line writes it: "$1,234.56", "-$1,234.56"; with no
// decimals, as the summary writes it, "$1,235" (formatMoney() with QLocale::c()).
QString moneyText(double value, int decimals = 2);

} // namespace hw
