#include "ScenarioComparison.h"

#include "MathErrors.h"
#include "MoneyText.h"
#include "MoveYear.h"
#include "TodaysMoney.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

using hw::Scenario;
using hw::ScenarioComparison;

Q_DECLARE_METATYPE(hw::Scenario)
Q_DECLARE_METATYPE(std::vector<hw::Scenario>)

namespace {

Scenario named(const QString& name, const std::function<void(Scenario&)>& change = {}) {
    Scenario s = hw::defaultScenario();
    // The figures below are those of the one-rate tax rule.
    s.NetWorth.TaxModel = hw::TaxModel::Simple;
    s.Name = name;
    if (change)
        change(s);
    return s;
}

using Scenarios = std::vector<Scenario>;

// What the household can expect to own at an uncertain move on its better path: each move
// year's net worths weighed by the chance of moving that year, the larger of the two sums.
double expectedWealth(const Scenario& s) {
    const std::optional<hw::MoveYearDistribution> d = hw::moveYearDistribution(s.NetWorth);
    hw::RentBuyInputs in = hw::rentBuyInputs(s);
    in.YearsUntilSell = std::max(in.YearsUntilSell, d->Latest);
    const std::vector<hw::NetWorthYear> rows = hw::netWorth(in, s.NetWorth).Years;
    const std::vector<double> chances = hw::moveYearProbabilities(*d);
    double buy = 0;
    double rent = 0;
    for (int32_t y = d->Earliest; y <= d->Latest; ++y) {
        buy += chances[std::size_t(y - d->Earliest)] * rows[std::size_t(y - 1)].NetWorthBuy;
        rent += chances[std::size_t(y - d->Earliest)] * rows[std::size_t(y - 1)].NetWorthRent;
    }
    return std::max(buy, rent);
}

void moveBetween(Scenario& s, int32_t earliest, int32_t mostLikely, int32_t latest) {
    s.NetWorth.MoveYearEarliest = earliest;
    s.NetWorth.MoveYearMostLikely = mostLikely;
    s.NetWorth.MoveYearLatest = latest;
}

// RFC 4180 records: quoted fields may hold commas, quotes and line breaks; records end in CRLF.
QList<QStringList> parseCsv(const QByteArray& csv) {
    QList<QStringList> rows;
    QStringList row;
    QByteArray field;
    bool quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row << QString::fromUtf8(field);
            field.clear();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            row << QString::fromUtf8(field);
            field.clear();
            rows << row;
            row.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

QStringList rowOf(const QList<QStringList>& rows, const QString& section, const QString& key) {
    for (const QStringList& row : rows) {
        if (row.size() > 2 && row[0] == section && row[1] == key)
            return row;
    }
    return {};
}

} // namespace

class TestScenarioComparison : public QObject {
    Q_OBJECT

private slots:
    void twoToFourScenarios();
    void outcomesAreTheEnginesResults();
    void differingKeys_data();
    void differingKeys();
    void best_data();
    void best();
    void differentHorizonsAreNotRanked();
    void lettingOutLengthensTheHorizon();
    void uncertainMoveRankedByWhatItCanExpect();
    void otherMoveYearsAreNotRanked_data();
    void otherMoveYearsAreNotRanked();
    void nearlyEqualScenariosTie();
    void largeSimulationsAreLeftOut();
    void failuresStayWithTheirScenario();
    void nothingComputable();
    void titles_data();
    void titles();
    void csvHoldsEveryTable();
    void csvSaysWhichMoney_data();
    void csvSaysWhichMoney();
    void csvOfFailedScenarios();
    void uncertainMoveAsTheNetWorthTabGivesIt_data();
    void uncertainMoveAsTheNetWorthTabGivesIt();
    void csvNumbersHaveNoExponent();
    void moneyText_data();
    void moneyText();
    void wholeDollars_data();
    void wholeDollars();
    void summaryInTheWindowsLocale_data();
    void summaryInTheWindowsLocale();
};

void TestScenarioComparison::twoToFourScenarios() {
    for (const std::size_t n : {0, 1, 5}) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 hw::compareScenarios(Scenarios(n, hw::defaultScenario())));
    }
    QCOMPARE(hw::compareScenarios(Scenarios(2, hw::defaultScenario())).Outcomes.size(),
             std::size_t(2));
    QCOMPARE(hw::compareScenarios(Scenarios(4, hw::defaultScenario())).Outcomes.size(),
             std::size_t(4));
}

void TestScenarioComparison::outcomesAreTheEnginesResults() {
    const Scenario a = named(QStringLiteral("A"));
    const Scenario b = named(QStringLiteral("B"), [](Scenario& s) {
        s.Inputs.InterestRate = 5.5;
        s.IncomeTaxRateText = QStringLiteral("33");
        s.NetWorth.MonthlyHOA = 80;
    });
    const ScenarioComparison c = hw::compareScenarios({a, b});
    for (std::size_t i = 0; i < 2; ++i) {
        const Scenario& s = c.Scenarios[i];
        const hw::ScenarioOutcome& o = c.Outcomes[i];
        const hw::RentBuyResults classic = hw::compareRentBuy(hw::rentBuyInputs(s));
        QCOMPARE(o.Classic.Stage, hw::RentBuyStage::Complete);
        QVERIFY(!o.ClassicFailure);
        QCOMPARE(o.Classic.MonthlyPayment, classic.MonthlyPayment);
        QCOMPARE(o.Classic.TaxSavings, classic.TaxSavings);
        QCOMPARE(o.Classic.TotalSavings, classic.TotalSavings);
        QCOMPARE(o.Classic.Verdict, classic.Verdict);
        const hw::NetWorthResult netWorth = hw::netWorth(hw::rentBuyInputs(s), s.NetWorth);
        QVERIFY(o.NetWorth && !o.NetWorthFailure);
        QCOMPARE(o.NetWorth->NetWorthBuy, netWorth.NetWorthBuy);
        QCOMPARE(o.NetWorth->NetWorthRent, netWorth.NetWorthRent);
        QCOMPARE(o.NetWorth->BreakEvenRent, netWorth.BreakEvenRent);
        QCOMPARE(o.NetWorth->Years.size(), netWorth.Years.size());
        QCOMPARE(o.Wealth, std::max(netWorth.NetWorthBuy, netWorth.NetWorthRent));
    }
    // The tax rate counts at its text's value.
    QVERIFY(c.Outcomes[0].Classic.TaxSavings != c.Outcomes[1].Classic.TaxSavings);
}

void TestScenarioComparison::differingKeys_data() {
    QTest::addColumn<Scenarios>("scenarios");
    QTest::addColumn<QStringList>("differing");

    const Scenario base = named(QStringLiteral("Base"));
    QTest::newRow("identical") << Scenarios{base, base} << QStringList();
    QTest::newRow("only name and notes")
        << Scenarios{base, named(QStringLiteral("Other"),
                                 [](Scenario& s) { s.Notes = QStringLiteral("note"); })}
        << QStringList();
    QTest::newRow("an input and an assumption")
        << Scenarios{base, named(QStringLiteral("B"),
                                 [](Scenario& s) {
                                     s.NetWorth.SellingCosts = 5;
                                     s.Inputs.CurrentRent = 900;
                                 })}
        << QStringList{QStringLiteral("CurrentRent"), QStringLiteral("SellingCosts")};
    QTest::newRow("the same tax rate written otherwise")
        << Scenarios{base, named(QStringLiteral("B"),
                                 [](Scenario& s) { s.IncomeTaxRateText = QStringLiteral("25.0"); })}
        << QStringList();
    QTest::newRow("another tax rate")
        << Scenarios{base, named(QStringLiteral("B"),
                                 [](Scenario& s) { s.IncomeTaxRateText = QStringLiteral("28"); })}
        << QStringList{QStringLiteral("IncomeTaxRate")};
    QTest::newRow("only the last of four differs")
        << Scenarios{base, base, base,
                     named(QStringLiteral("D"),
                           [](Scenario& s) {
                               s.Inputs.TermInYears = 15;
                               s.NetWorth.OtherDeductions = 2000;
                           })}
        << QStringList{QStringLiteral("TermInYears"), QStringLiteral("OtherDeductions")};
    QTest::newRow("each differs from the first in another key")
        << Scenarios{base,
                     named(QStringLiteral("B"), [](Scenario& s) { s.Inputs.YearsUntilSell = 5; }),
                     named(QStringLiteral("C"),
                           [](Scenario& s) { s.Inputs.DownPaymentPercentage = 10; })}
        << QStringList{QStringLiteral("DownPaymentPercentage"), QStringLiteral("YearsUntilSell")};
}

void TestScenarioComparison::differingKeys() {
    QFETCH(Scenarios, scenarios);
    QFETCH(QStringList, differing);

    QCOMPARE(hw::compareScenarios(scenarios).DifferingKeys, differing);
}

void TestScenarioComparison::best_data() {
    QTest::addColumn<Scenarios>("scenarios");
    QTest::addColumn<int>("best");
    QTest::addColumn<QString>("summary");

    const Scenario reset = named(QStringLiteral("Reset values"));
    // Renting leaves $91,896.46 after 8 years with the Reset values; a lower return leaves less.
    const Scenario lowReturn =
        named(QStringLiteral("Low return"), [](Scenario& s) { s.NetWorth.InvestmentReturn = 2; });
    QTest::newRow("renting, first") << Scenarios{reset, lowReturn} << 0
                                    << QStringLiteral("\u201CReset values\u201D leaves the "
                                                      "household richest: $91,896 after 8 "
                                                      "years, by renting.");
    QTest::newRow("renting, last") << Scenarios{lowReturn, lowReturn, reset} << 2
                                   << QStringLiteral("\u201CReset values\u201D leaves the "
                                                     "household richest: $91,896 after 8 "
                                                     "years, by renting.");

    const Scenario rising = named(QStringLiteral("Rising prices"),
                                  [](Scenario& s) { s.Inputs.HomeAppreciationPercentage = 6; });
    const hw::NetWorthResult risingResult =
        hw::netWorth(hw::rentBuyInputs(rising), rising.NetWorth);
    QTest::newRow("buying") << Scenarios{reset, rising, lowReturn} << 1
                            << QStringLiteral("\u201CRising prices\u201D leaves the household "
                                              "richest: %1 after 8 years, by buying.")
                                   .arg(hw::moneyText(risingResult.NetWorthBuy, 0));

    QTest::newRow("tie of equal scenarios")
        << Scenarios{lowReturn, reset, named(QStringLiteral("Copy"))} << 1
        << QStringLiteral("\u201CReset values\u201D and \u201CCopy\u201D leave the household "
                          "equally well off, with $91,896.");
}

void TestScenarioComparison::best() {
    QFETCH(Scenarios, scenarios);
    QFETCH(int, best);
    QFETCH(QString, summary);

    const ScenarioComparison c = hw::compareScenarios(scenarios);
    QVERIFY(c.Best);
    QCOMPARE(int(*c.Best), best);
    QCOMPARE(c.Summary, summary);
    // No other scenario's household is richer.
    for (const hw::ScenarioOutcome& o : c.Outcomes)
        QVERIFY(o.Wealth <= c.Outcomes[*c.Best].Wealth + hw::TossUpMargin);
}

void TestScenarioComparison::differentHorizonsAreNotRanked() {
    const Scenario reset = named(QStringLiteral("Reset values"));
    const Scenario longer =
        named(QStringLiteral("Twelve years"), [](Scenario& s) { s.Inputs.YearsUntilSell = 12; });
    const hw::NetWorthResult longerResult =
        hw::netWorth(hw::rentBuyInputs(longer), longer.NetWorth);
    const ScenarioComparison c = hw::compareScenarios({reset, longer});
    // Owning more after 12 years than after 8 says nothing about which plan is better.
    QVERIFY(c.Outcomes[1].Wealth > c.Outcomes[0].Wealth);
    QVERIFY(c.HorizonsDiffer);
    QVERIFY(!c.Best);
    QCOMPARE(c.Summary,
             QStringLiteral("The scenarios are sold after different numbers of years, so they are "
                            "not ranked against each other: \u201CReset values\u201D leaves "
                            "$91,896 after 8 years, by renting; \u201CTwelve years\u201D "
                            "leaves %1 after 12 years, by renting.")
                 .arg(hw::moneyText(longerResult.NetWorthRent, 0)));
    // The simulation's chance is there for each, from its own settings.
    for (const hw::ScenarioOutcome& o : c.Outcomes) {
        QVERIFY(o.ChanceBuyingAhead.has_value());
        QVERIFY(*o.ChanceBuyingAhead >= 0 && *o.ChanceBuyingAhead <= 1);
    }
}

// Keeping the home and letting it out for 4 years after a move in year 8 counts the net worths
// after 12 years: that is not the horizon of selling after 8.
void TestScenarioComparison::lettingOutLengthensTheHorizon() {
    const Scenario letting = named(QStringLiteral("Letting"), [](Scenario& s) {
        s.NetWorth.AfterMove = hw::AfterMove::RentOut;
        s.NetWorth.RentOutYears = 4;
        s.NetWorth.RentOutRent = 1400;
    });
    const ScenarioComparison c = hw::compareScenarios({named(QStringLiteral("Selling")), letting});
    QCOMPARE(c.Outcomes[1].NetWorth->Years.size(), size_t(12));
    QVERIFY(c.HorizonsDiffer);
    QVERIFY(!c.Best);
    QVERIFY2(c.Summary.startsWith(QStringLiteral("The scenarios are sold after different numbers "
                                                 "of years")),
             qPrintable(c.Summary));
    QVERIFY2(c.Summary.contains(QStringLiteral("after 12 years")), qPrintable(c.Summary));
}

// Where the move year is uncertain, the scenarios are ranked as the table's expected advantage
// counts them, over the years the move may come in, not at the fixed year; the sentence says so.
void TestScenarioComparison::uncertainMoveRankedByWhatItCanExpect() {
    const auto soon = [](Scenario& s) {
        s.Inputs.YearsUntilSell = 20;
        moveBetween(s, 2, 3, 5);
    };
    const Scenario plain = named(QStringLiteral("Twenty years"), soon);
    const Scenario larger = named(QStringLiteral("Larger down payment"), [&](Scenario& s) {
        soon(s);
        s.Inputs.DownPaymentPercentage = 40;
        s.NetWorth.InvestmentReturn = 2;
    });
    const ScenarioComparison c = hw::compareScenarios({plain, larger});
    // After the fixed 20 years the first household owns more; over the years it may move in,
    // the one that put more down.
    QVERIFY(c.Outcomes[0].Wealth > c.Outcomes[1].Wealth);
    for (std::size_t i = 0; i < 2; ++i) {
        const double expected = expectedWealth(c.Scenarios[i]);
        QVERIFY2(std::fabs(c.Outcomes[i].ExpectedWealth - expected) < 1e-6,
                 qPrintable(QString::number(c.Outcomes[i].ExpectedWealth - expected)));
    }
    QVERIFY(c.Outcomes[1].ExpectedWealth > c.Outcomes[0].ExpectedWealth);
    QVERIFY(c.Outcomes[1].Move->ExpectedAdvantage < 0);
    QVERIFY(!c.HorizonsDiffer);
    QCOMPARE(c.Best, std::optional<std::size_t>(1));
    QVERIFY(c.TiedWithBest.empty());
    QCOMPARE(c.Summary,
             QStringLiteral("\u201CLarger down payment\u201D leaves the household richest, as "
                            "expected over the move years: %1 if it moves between year 2 and "
                            "year 5, most likely in year 3, by renting.")
                 .arg(hw::moneyText(c.Outcomes[1].ExpectedWealth, 0)));
    const QStringList best = rowOf(parseCsv(hw::comparisonCsv(c)),
                                   QStringLiteral("Net-worth results"), QStringLiteral("Best"));
    QCOMPARE(best.mid(3), (QStringList{QString(), QStringLiteral("yes")}));

    // A move in one known year is the fixed year, ranked with it.
    const Scenario oneYear =
        named(QStringLiteral("One year"), [](Scenario& s) { moveBetween(s, 0, 8, 0); });
    const Scenario lowReturn =
        named(QStringLiteral("Low return"), [](Scenario& s) { s.NetWorth.InvestmentReturn = 2; });
    const ScenarioComparison same = hw::compareScenarios({lowReturn, oneYear});
    QCOMPARE(same.Best, std::optional<std::size_t>(1));
    QCOMPARE(same.Outcomes[1].ExpectedWealth, same.Outcomes[1].Wealth);
    QCOMPARE(same.Summary,
             QStringLiteral("\u201COne year\u201D leaves the household richest, as expected "
                            "over the move years: $91,896 if it moves in year 8, by renting."));
}

void TestScenarioComparison::otherMoveYearsAreNotRanked_data() {
    QTest::addColumn<Scenarios>("scenarios");
    QTest::addColumn<QString>("summary");

    const Scenario moving = named(QStringLiteral("Moving"), [](Scenario& s) {
        s.Inputs.CurrentRent = 1050;
        moveBetween(s, 3, 6, 12);
    });
    const QString expected = hw::moneyText(expectedWealth(moving), 0);
    QTest::newRow("uncertain and fixed")
        << Scenarios{moving, named(QStringLiteral("Staying"))}
        << QStringLiteral("The scenarios do not move in the same years, so they are not ranked "
                          "against each other: \u201CMoving\u201D leaves %1 expected if it moves "
                          "between year 3 and year 12, most likely in year 6, by renting; "
                          "\u201CStaying\u201D leaves $91,896 after 8 years, by renting.")
               .arg(expected);
    const Scenario later = named(QStringLiteral("Later"), [](Scenario& s) {
        s.Inputs.CurrentRent = 1050;
        moveBetween(s, 3, 9, 12);
    });
    QTest::newRow("other chances")
        << Scenarios{moving, later}
        << QStringLiteral("The scenarios do not move in the same years, so they are not ranked "
                          "against each other: \u201CMoving\u201D leaves %1 expected if it moves "
                          "between year 3 and year 12, most likely in year 6, by renting; "
                          "\u201CLater\u201D leaves %2 expected if it moves between year 3 and "
                          "year 12, most likely in year 9, by renting.")
               .arg(expected, hw::moneyText(expectedWealth(later), 0));
}

// An expectation over years 3 to 12 and a sale after 8 years are not one measure, nor are two
// spreads of move years: each is given on its own, and none is ranked first.
void TestScenarioComparison::otherMoveYearsAreNotRanked() {
    QFETCH(Scenarios, scenarios);
    QFETCH(QString, summary);
    const ScenarioComparison c = hw::compareScenarios(scenarios);
    QVERIFY(c.HorizonsDiffer);
    QVERIFY(!c.Best);
    QCOMPARE(c.Summary, summary);
    const QStringList best = rowOf(parseCsv(hw::comparisonCsv(c)),
                                   QStringLiteral("Net-worth results"), QStringLiteral("Best"));
    QCOMPARE(best.mid(3), (QStringList{QString(), QString()}));
}

void TestScenarioComparison::largeSimulationsAreLeftOut() {
    // At the budget the chance is there; one path-year beyond, the simulation is not run, so a
    // thousand-year horizon or a million paths cannot hold up the window.
    const Scenario atBudget = named(QStringLiteral("At the budget"), [](Scenario& s) {
        s.Inputs.YearsUntilSell = 50;
        s.MonteCarlo.Paths = 10000;
    });
    const Scenario beyond = named(QStringLiteral("Beyond"), [](Scenario& s) {
        s.Inputs.YearsUntilSell = 1000;
        s.Inputs.TermInYears = 30;
        s.MonteCarlo.Paths = 501;
    });
    // Sold after 2 years but let out for 498 more, its paths run 500 years.
    const Scenario letting = named(QStringLiteral("Letting"), [](Scenario& s) {
        s.Inputs.YearsUntilSell = 2;
        s.NetWorth.AfterMove = hw::AfterMove::RentOut;
        s.NetWorth.RentOutYears = 498;
        s.NetWorth.RentOutRent = 1400;
        s.MonteCarlo.Paths = 1001;
    });
    QCOMPARE(int64_t{atBudget.MonteCarlo.Paths} * atBudget.Inputs.YearsUntilSell,
             hw::MaxComparedSimulationPathYears);
    const ScenarioComparison c = hw::compareScenarios({atBudget, beyond, letting});
    QVERIFY(c.Outcomes[0].ChanceBuyingAhead.has_value());
    for (std::size_t i : {1, 2}) {
        QVERIFY(c.Outcomes[i].NetWorth.has_value());
        QVERIFY(!c.Outcomes[i].ChanceBuyingAhead.has_value());
    }
}

void TestScenarioComparison::nearlyEqualScenariosTie() {
    const Scenario first = named(QStringLiteral("First"));
    const Scenario lower =
        named(QStringLiteral("Lower"), [](Scenario& s) { s.NetWorth.InvestmentReturn = 2; });
    // A return higher by a hair leaves the renter a fraction of a cent more.
    const Scenario hair =
        named(QStringLiteral("Hair"), [](Scenario& s) { s.NetWorth.InvestmentReturn = 5.0000001; });
    const ScenarioComparison c = hw::compareScenarios({first, lower, hair});
    QVERIFY(c.Outcomes[2].Wealth > c.Outcomes[0].Wealth);
    QVERIFY(c.Outcomes[2].Wealth - c.Outcomes[0].Wealth < hw::TossUpMargin);
    QCOMPARE(c.Best, std::optional<std::size_t>(0));
    QCOMPARE(c.TiedWithBest, std::vector<std::size_t>{2});
    QCOMPARE(c.Summary, QStringLiteral("\u201CFirst\u201D and \u201CHair\u201D leave the household "
                                       "equally well off, with $91,896."));
}

void TestScenarioComparison::failuresStayWithTheirScenario() {
    const Scenario noHorizon = named(QString(), [](Scenario& s) { s.Inputs.YearsUntilSell = 0; });
    const Scenario badTax = named(QStringLiteral("Bad tax"),
                                  [](Scenario& s) { s.IncomeTaxRateText = QStringLiteral("x"); });
    const Scenario noTerm =
        named(QStringLiteral("No term"), [](Scenario& s) { s.Inputs.TermInYears = 0; });
    const Scenario reset = named(QStringLiteral("Reset values"));
    const ScenarioComparison c = hw::compareScenarios({noHorizon, badTax, reset});

    const hw::ScenarioOutcome& horizon = c.Outcomes[0];
    QVERIFY(!horizon.NetWorth);
    QCOMPARE(horizon.NetWorthFailure->Kind, QStringLiteral("BadInput"));
    QVERIFY(horizon.NetWorthFailure->Message.contains(QLatin1String("YearsUntilSell")));

    const hw::ScenarioOutcome& tax = c.Outcomes[1];
    QCOMPARE(tax.ClassicFailure->Kind, QStringLiteral("EConvertError"));
    QCOMPARE(tax.ClassicFailure->Message,
             QStringLiteral("'x' is not a valid floating point value"));
    // The stages before the tax rate's conversion are kept, as the window keeps them.
    QCOMPARE(tax.Classic.Stage, hw::RentBuyStage::PaymentComputed);
    QCOMPARE(tax.Classic.MonthlyPayment, c.Outcomes[2].Classic.MonthlyPayment);
    QCOMPARE(tax.NetWorthFailure->Kind, QStringLiteral("EConvertError"));

    const hw::ScenarioOutcome term = hw::compareScenarios({noTerm, reset}).Outcomes[0];
    const hw::RentBuyResults engine = [&] {
        hw::RentBuyComparison comparison;
        try {
            comparison.run(hw::rentBuyInputs(noTerm));
        } catch (const hw::EMathError&) {
        }
        return comparison.results();
    }();
    QCOMPARE(term.Classic.Stage, engine.Stage);
    QCOMPARE(bool(term.ClassicFailure), engine.Stage != hw::RentBuyStage::Complete);

    QCOMPARE(c.Best, std::optional<std::size_t>(2));
    QVERIFY(c.Summary.startsWith(QStringLiteral("\u201CReset values\u201D leaves the household "
                                                "richest: $91,896 after 8 years, by renting; ")));
    QVERIFY(c.Summary.contains(QStringLiteral("\u201CScenario 1\u201D")));
    QVERIFY(c.Summary.contains(QStringLiteral("\u201CBad tax\u201D")));
    QVERIFY(c.Summary.endsWith(QStringLiteral(" could not be compared.")));
}

void TestScenarioComparison::nothingComputable() {
    const Scenario noHorizon = named(QString(), [](Scenario& s) { s.Inputs.YearsUntilSell = 0; });
    const ScenarioComparison c = hw::compareScenarios({noHorizon, noHorizon});
    QVERIFY(!c.Best);
    QVERIFY(c.TiedWithBest.empty());
    QCOMPARE(c.Summary, QStringLiteral("No scenario could be compared: the net-worth comparison "
                                       "failed for each of them."));
}

void TestScenarioComparison::titles_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("named") << QStringList{QStringLiteral("A"), QStringLiteral("B")}
                           << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("unnamed") << QStringList{QString(), QStringLiteral("  "), QStringLiteral("C")}
                             << QStringList{QStringLiteral("Scenario 1"),
                                            QStringLiteral("Scenario 2"), QStringLiteral("C")};
    QTest::newRow("blanks tidied")
        << QStringList{QStringLiteral(" Oak\n Street "), QStringLiteral("B")}
        << QStringList{QStringLiteral("Oak Street"), QStringLiteral("B")};
    QTest::newRow("same names") << QStringList{QStringLiteral("Oak"), QStringLiteral("Elm"),
                                               QStringLiteral("Oak")}
                                << QStringList{QStringLiteral("Oak (1)"), QStringLiteral("Elm"),
                                               QStringLiteral("Oak (3)")};
    QTest::newRow("a name like a stand-in")
        << QStringList{QStringLiteral("Scenario 2"), QString()}
        << QStringList{QStringLiteral("Scenario 2 (1)"), QStringLiteral("Scenario 2 (2)")};
}

void TestScenarioComparison::titles() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, titles);

    Scenarios scenarios;
    for (const QString& name : names)
        scenarios.push_back(named(name));
    QCOMPARE(hw::compareScenarios(scenarios).Titles, titles);
}

void TestScenarioComparison::csvHoldsEveryTable() {
    const Scenario a = named(QStringLiteral("Maple, \"A\""),
                             [](Scenario& s) { s.Notes = QStringLiteral("two\r\nlines"); });
    const Scenario b = named(QString(), [](Scenario& s) {
        s.Inputs.CurrentRent = 900.5;
        s.Inputs.YearsUntilSell = 10;
    });
    const ScenarioComparison c = hw::compareScenarios({a, b});
    const QByteArray csv = hw::comparisonCsv(c);
    QVERIFY(csv.endsWith("\r\n"));
    const QList<QStringList> rows = parseCsv(csv);

    QCOMPARE(rows.first(), (QStringList{QStringLiteral("Section"), QStringLiteral("Key"),
                                        QStringLiteral("Differs"), QStringLiteral("Maple, \"A\""),
                                        QStringLiteral("Scenario 2")}));
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), 5);

    QCOMPARE(rowOf(rows, QStringLiteral("Scenario"), QStringLiteral("Notes")).mid(2),
             (QStringList{QString(), QStringLiteral("two\r\nlines"), QString()}));
    QCOMPARE(rowOf(rows, QStringLiteral("Inputs"), QStringLiteral("CurrentRent")).mid(2),
             (QStringList{QStringLiteral("yes"), QStringLiteral("750"), QStringLiteral("900.5")}));
    QCOMPARE(rowOf(rows, QStringLiteral("Inputs"), QStringLiteral("PurchasePrice")).mid(2),
             (QStringList{QString(), QStringLiteral("150000"), QStringLiteral("150000")}));
    QCOMPARE(rowOf(rows, QStringLiteral("Inputs"), QStringLiteral("IncomeTaxRate")).mid(2),
             (QStringList{QString(), QStringLiteral("25"), QStringLiteral("25")}));
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth assumptions"), QStringLiteral("PMIRate")).mid(2),
             (QStringList{QString(), QStringLiteral("0.5"), QStringLiteral("0.5")}));

    // Figures read back to the engines' doubles exactly.
    for (std::size_t i = 0; i < 2; ++i) {
        const hw::ScenarioOutcome& o = c.Outcomes[i];
        const int column = 3 + int(i);
        QCOMPARE(
            rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("MonthlyPayment"))[column]
                .toDouble(),
            o.Classic.MonthlyPayment);
        QCOMPARE(
            rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("TotalSavings"))[column]
                .toDouble(),
            o.Classic.TotalSavings);
        QCOMPARE(rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("Verdict"))[column],
                 QLatin1String(hw::verdictName(o.Classic.Verdict)));
        QCOMPARE(
            rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("NetWorthRent"))[column]
                .toDouble(),
            o.NetWorth->NetWorthRent);
        QCOMPARE(
            rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("Advantage"))[column]
                .toDouble(),
            o.NetWorth->Advantage);
        QCOMPARE(rowOf(rows, QStringLiteral("Net-worth results"),
                       QStringLiteral("BreakEvenRent"))[column]
                     .toDouble(),
                 *o.NetWorth->BreakEvenRent);
    }
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("Verdict"))[3],
             QStringLiteral("RentingAhead"));
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("BreakEvenYear"))[3],
             QString());
    // Sold after 8 and after 10 years, neither is ranked best.
    QVERIFY(c.HorizonsDiffer);
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("Best")).mid(3),
             (QStringList{QString(), QString()}));
    QCOMPARE(rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("Error")).mid(3),
             (QStringList{QString(), QString()}));

    // One row per year up to the longest horizon; a shorter one leaves its later years empty.
    QCOMPARE(
        rowOf(rows, QStringLiteral("Advantage by year"), QStringLiteral("Year 1"))[3].toDouble(),
        c.Outcomes[0].NetWorth->Years[0].NetWorthBuy -
            c.Outcomes[0].NetWorth->Years[0].NetWorthRent);
    QCOMPARE(
        rowOf(rows, QStringLiteral("Advantage by year"), QStringLiteral("Year 8"))[3].toDouble(),
        c.Outcomes[0].NetWorth->Advantage);
    QCOMPARE(rowOf(rows, QStringLiteral("Advantage by year"), QStringLiteral("Year 9"))[3],
             QString());
    QCOMPARE(
        rowOf(rows, QStringLiteral("Advantage by year"), QStringLiteral("Year 10"))[4].toDouble(),
        c.Outcomes[1].NetWorth->Advantage);
    QVERIFY(rowOf(rows, QStringLiteral("Advantage by year"), QStringLiteral("Year 11")).isEmpty());
    QCOMPARE(rows.last()[1], QStringLiteral("Year 10"));
}

void TestScenarioComparison::csvSaysWhichMoney_data() {
    QTest::addColumn<bool>("todaysMoney");
    QTest::newRow("as paid") << false;
    QTest::newRow("today's dollars") << true;
}

// In today's dollars the net-worth results begin with a row saying so; as paid there is none,
// so that the file reads as it always has.
void TestScenarioComparison::csvSaysWhichMoney() {
    QFETCH(bool, todaysMoney);
    const Scenario a = named(QStringLiteral("A"), [](Scenario& s) { s.NetWorth.Inflation = 3; });
    const Scenario b = named(QStringLiteral("B"), [](Scenario& s) { s.NetWorth.Inflation = 2; });
    const ScenarioComparison c = hw::compareScenarios({a, b}, todaysMoney);
    QCOMPARE(c.TodaysMoney, todaysMoney);
    const QList<QStringList> rows = parseCsv(hw::comparisonCsv(c));
    const QStringList money =
        rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("Money"));
    qsizetype first = 0;
    while (first < rows.size() && rows[first][0] != QStringLiteral("Net-worth results"))
        ++first;
    QVERIFY(first < rows.size());
    if (!todaysMoney) {
        QVERIFY(money.isEmpty());
        QCOMPARE(rows[first][1], QStringLiteral("MonthlyPayment"));
        return;
    }
    QCOMPARE(rows[first], money);
    QCOMPARE(money.mid(2), (QStringList{QString(), QStringLiteral("today's dollars"),
                                        QStringLiteral("today's dollars")}));
    QCOMPARE(
        rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("Advantage"))[3].toDouble(),
        c.Outcomes[0].NetWorth->Advantage);
}

// Spreadsheets and people read 200000 and 0.0001 as typed; the shortest text with an exponent
// (2e+05, 1e-04) is what they would otherwise get.
void TestScenarioComparison::csvNumbersHaveNoExponent() {
    const Scenario a = named(QStringLiteral("A"), [](Scenario& s) {
        s.Inputs.PurchasePrice = 200000;
        s.NetWorth.PMIRate = 0.0001;
    });
    const Scenario b =
        named(QStringLiteral("B"), [](Scenario& s) { s.Inputs.PurchasePrice = 1e23; });
    const QByteArray csv = hw::comparisonCsv(hw::compareScenarios({a, b}));
    const QList<QStringList> rows = parseCsv(csv);
    QCOMPARE(rowOf(rows, QStringLiteral("Inputs"), QStringLiteral("PurchasePrice")).mid(3),
             (QStringList{QStringLiteral("200000"), QStringLiteral("1") + QString(23, u'0')}));
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth assumptions"), QStringLiteral("PMIRate")).at(3),
             QStringLiteral("0.0001"));
    QVERIFY2(!csv.contains("e+") && !csv.contains("e-"), csv.constData());
}

void TestScenarioComparison::csvOfFailedScenarios() {
    const Scenario badTax = named(QStringLiteral("Bad tax"),
                                  [](Scenario& s) { s.IncomeTaxRateText = QStringLiteral("x"); });
    const ScenarioComparison c = hw::compareScenarios({badTax, badTax});
    const QList<QStringList> rows = parseCsv(hw::comparisonCsv(c));
    QCOMPARE(rows.first().mid(3),
             (QStringList{QStringLiteral("Bad tax (1)"), QStringLiteral("Bad tax (2)")}));
    // What the classic comparison produced before it stopped is there; nothing after it.
    QVERIFY(!rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("MonthlyPayment"))[3]
                 .isEmpty());
    QCOMPARE(rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("TotalSavings"))[3],
             QString());
    QCOMPARE(rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("YearsCompared"))[3],
             QString());
    QCOMPARE(rowOf(rows, QStringLiteral("Classic results"), QStringLiteral("Error"))[3],
             QStringLiteral("EConvertError: 'x' is not a valid floating point value"));
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("NetWorthBuy"))[3],
             QString());
    QCOMPARE(rowOf(rows, QStringLiteral("Net-worth results"), QStringLiteral("Error"))[4],
             QStringLiteral("EConvertError: 'x' is not a valid floating point value"));
    QVERIFY(rowOf(rows, QStringLiteral("Advantage by year"), QStringLiteral("Year 1")).isEmpty());
}

void TestScenarioComparison::moneyText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << QStringLiteral("$0.00");
    QTest::newRow("minus a tenth of a cent") << -0.001 << QStringLiteral("$0.00");
    QTest::newRow("hundreds") << 123.0 << QStringLiteral("$123.00");
    QTest::newRow("thousands") << 1234.5 << QStringLiteral("$1,234.50");
    QTest::newRow("negative") << -46603.64 << QStringLiteral("-$46,603.64");
    QTest::newRow("exact thousands") << 100000.0 << QStringLiteral("$100,000.00");
    QTest::newRow("millions") << 12345678.9 << QStringLiteral("$12,345,678.90");
    QTest::newRow("rounded up to a new group") << 999999.999 << QStringLiteral("$1,000,000.00");
}

void TestScenarioComparison::moneyText() {
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(hw::moneyText(value), text);
}

// The summary's whole dollars: rounded half away from zero, no "-$0".
void TestScenarioComparison::wholeDollars_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("rounded down") << 91896.46 << QStringLiteral("$91,896");
    QTest::newRow("half a dollar up") << 1234.5 << QStringLiteral("$1,235");
    QTest::newRow("negative") << -46603.64 << QStringLiteral("-$46,604");
    QTest::newRow("minus less than half a dollar") << -0.4 << QStringLiteral("$0");
    QTest::newRow("rounded up to a new group") << 999999.5 << QStringLiteral("$1,000,000");
}

void TestScenarioComparison::wholeDollars() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(hw::moneyText(value, 0), text);
}

// The window and the comparison report write the summary's money as the window's other figures;
// the command line's Summary stays in the C locale.
void TestScenarioComparison::summaryInTheWindowsLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<Scenarios>("scenarios");
    QTest::addColumn<QString>("summary");
    const Scenario reset = named(QStringLiteral("Reset values"));
    const Scenario lowReturn =
        named(QStringLiteral("Low return"), [](Scenario& s) { s.NetWorth.InvestmentReturn = 2; });
    const Scenario longer =
        named(QStringLiteral("Twelve years"), [](Scenario& s) { s.Inputs.YearsUntilSell = 12; });
    const QString richest = QStringLiteral("\u201CReset values\u201D leaves the household richest: "
                                           "%1 after 8 years, by renting.");
    QTest::newRow("C") << QLocale::c() << Scenarios{reset, lowReturn} << richest.arg("$91,896");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << Scenarios{reset, lowReturn} << richest.arg("$91,896");
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain)
                             << Scenarios{reset, lowReturn} << richest.arg("$91.896");
    QTest::newRow("Spanish tie")
        << QLocale(QLocale::Spanish, QLocale::Spain)
        << Scenarios{reset, named(QStringLiteral("Copy"))}
        << QStringLiteral("\u201CReset values\u201D and \u201CCopy\u201D leave the household "
                          "equally well off, with $91.896.");
    QTest::newRow("Spanish, different horizons")
        << QLocale(QLocale::Spanish, QLocale::Spain) << Scenarios{reset, longer}
        << QStringLiteral("The scenarios are sold after different numbers of years, so they are "
                          "not ranked against each other: \u201CReset values\u201D leaves "
                          "$91.896 after 8 years, by renting; \u201CTwelve years\u201D leaves "
                          "%1 after 12 years, by renting.")
               .arg(hw::formatMoney(
                   hw::netWorth(hw::rentBuyInputs(longer), longer.NetWorth).NetWorthRent,
                   QLocale(QLocale::Spanish, QLocale::Spain), 0));
}

void TestScenarioComparison::summaryInTheWindowsLocale() {
    QFETCH(QLocale, locale);
    QFETCH(Scenarios, scenarios);
    QFETCH(QString, summary);
    const ScenarioComparison c = hw::compareScenarios(scenarios);
    QCOMPARE(hw::comparisonSummary(c, locale), summary);
    QCOMPARE(c.Summary, hw::comparisonSummary(c, QLocale::c()));
    QVERIFY(c.Summary.contains(QStringLiteral("$91,896")));
}

void TestScenarioComparison::uncertainMoveAsTheNetWorthTabGivesIt_data() {
    QTest::addColumn<bool>("todaysMoney");
    QTest::newRow("as paid") << false;
    QTest::newRow("today's dollars") << true;
}

// A scenario with an uncertain move has the expected advantage and the chance over its move
// years, in the money of its net worths, as the Net Worth tab's line under the headline; its CSV
// has them after the break-even rent, and a comparison without any uncertain move has no such
// rows.
void TestScenarioComparison::uncertainMoveAsTheNetWorthTabGivesIt() {
    QFETCH(bool, todaysMoney);
    const Scenario moving = named(QStringLiteral("Moving"), [](Scenario& s) {
        s.Inputs.CurrentRent = 1050;
        s.NetWorth.MoveYearEarliest = 3;
        s.NetWorth.MoveYearMostLikely = 6;
        s.NetWorth.MoveYearLatest = 12;
        s.NetWorth.Inflation = 2.5;
    });
    const Scenario staying = named(QStringLiteral("Staying"));
    const ScenarioComparison c = hw::compareScenarios({moving, staying}, todaysMoney);
    const hw::RentBuyInputs in = hw::rentBuyInputs(moving);
    const std::optional<hw::MoveYearOutcome> expected =
        todaysMoney ? hw::todaysMoneyMoveOutcome(in, moving.NetWorth)
                    : hw::netWorthMoveOutcome(in, moving.NetWorth);
    QVERIFY(expected && c.Outcomes[0].Move);
    QCOMPARE(c.Outcomes[0].Move->ExpectedAdvantage, expected->ExpectedAdvantage);
    QCOMPARE(c.Outcomes[0].Move->ChanceBuyingAhead, expected->ChanceBuyingAhead);
    QVERIFY(!c.Outcomes[1].Move);
    // The net worths stay those of the fixed move year.
    QCOMPARE(c.Outcomes[0].NetWorth->Years.size(), std::size_t(moving.Inputs.YearsUntilSell));

    const QList<QStringList> rows = parseCsv(hw::comparisonCsv(c));
    const QString section = QStringLiteral("Net-worth results");
    const QStringList advantage = rowOf(rows, section, QStringLiteral("ExpectedAdvantage"));
    const QStringList chance = rowOf(rows, section, QStringLiteral("ChanceBuyingAhead"));
    QCOMPARE(advantage.size(), 5);
    QCOMPARE(advantage[3].toDouble(), expected->ExpectedAdvantage);
    QCOMPARE(advantage[4], QString());
    QCOMPARE(chance.size(), 5);
    QCOMPARE(chance[3].toDouble(), expected->ChanceBuyingAhead);
    QCOMPARE(chance[4], QString());
    qsizetype breakEvenRent = -1;
    qsizetype expectedAt = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].value(1) == QLatin1String("BreakEvenRent"))
            breakEvenRent = i;
        if (rows[i].value(1) == QLatin1String("ExpectedAdvantage"))
            expectedAt = i;
    }
    QCOMPARE(expectedAt, breakEvenRent + 1);

    const QList<QStringList> without =
        parseCsv(hw::comparisonCsv(hw::compareScenarios({staying, staying}, todaysMoney)));
    QVERIFY(rowOf(without, section, QStringLiteral("ExpectedAdvantage")).isEmpty());
    QVERIFY(rowOf(without, section, QStringLiteral("ChanceBuyingAhead")).isEmpty());
}

QTEST_GUILESS_MAIN(TestScenarioComparison)
#include "tst_scenariocomparison.moc"
