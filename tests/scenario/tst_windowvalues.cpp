#include "WindowValues.h"

#include <QTest>

using hw::Scenario;

class TestWindowValues : public QObject {
    Q_OBJECT
private slots:
    void taxRateBetweenFileAndBox_data();
    void taxRateBetweenFileAndBox();
    void scenarioComesBackFromTheWindow_data();
    void scenarioComesBackFromTheWindow();
    void sameScenarioSeesEverySetting_data();
    void sameScenarioSeesEverySetting();
};

void TestWindowValues::taxRateBetweenFileAndBox_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<char>("point");
    QTest::addColumn<QString>("box");
    QTest::newRow("whole, point") << "25" << '.' << "25";
    QTest::newRow("whole, comma") << "25" << ',' << "25";
    QTest::newRow("decimal, point") << "27.5" << '.' << "27.5";
    QTest::newRow("decimal, comma") << "27.5" << ',' << "27,5";
    QTest::newRow("blanks and exponent, comma") << " 2.75e1 " << ',' << " 2,75e1 ";
    QTest::newRow("trailing point, comma") << "25." << ',' << "25,";
}

void TestWindowValues::taxRateBetweenFileAndBox() {
    QFETCH(QString, file);
    QFETCH(char, point);
    QFETCH(QString, box);
    QCOMPARE(hw::taxRateForBox(file, point), box);
    QCOMPARE(hw::taxRateForFile(box, point), file);
}

void TestWindowValues::scenarioComesBackFromTheWindow_data() {
    QTest::addColumn<char>("point");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("boxAgain");
    QTest::newRow("point locale") << '.' << "31.5"
                                  << "31.5" << 31.5 << "31.5";
    QTest::newRow("comma locale") << ',' << "31,5"
                                  << "31.5" << 31.5 << "31,5";
    // A text the box cannot read stays as typed; the window refuses to save it.
    QTest::newRow("point typed in a comma locale") << ',' << "31.5"
                                                   << "31.5" << 31.5 << "31,5";
    QTest::newRow("no number") << ',' << "abc"
                               << "abc" << 0.0 << "abc";
}

void TestWindowValues::scenarioComesBackFromTheWindow() {
    QFETCH(char, point);
    QFETCH(QString, boxText);
    QFETCH(QString, fileText);
    QFETCH(double, rate);
    QFETCH(QString, boxAgain);
    hw::Scenario values;
    values.Inputs = hw::defaultScenario().Inputs;
    values.Inputs.PurchasePrice = 312000.5;
    values.Inputs.TermInYears = 15;
    values.IncomeTaxRateText = boxText;
    values.NetWorth.MonthlyHOA = 85;
    values.MonteCarlo.Seed = 18446744073709551615ull;

    const Scenario s =
        hw::scenarioFromWindow(values, QStringLiteral("Oak"), QStringLiteral("n"), point);
    QCOMPARE(s.Name, QStringLiteral("Oak"));
    QCOMPARE(s.Notes, QStringLiteral("n"));
    QCOMPARE(s.Inputs.PurchasePrice, 312000.5);
    QCOMPARE(s.Inputs.TermInYears, 15);
    QCOMPARE(s.IncomeTaxRateText, fileText);
    QCOMPARE(s.Inputs.IncomeTaxRate, rate);
    QCOMPARE(s.NetWorth.MonthlyHOA, 85.0);
    QCOMPARE(s.MonteCarlo.Seed, 18446744073709551615ull);

    const hw::Scenario back = hw::windowValues(s, point);
    QCOMPARE(back.IncomeTaxRateText, boxAgain);
    QCOMPARE(back.Inputs.PurchasePrice, 312000.5);
    QCOMPARE(back.Inputs.TermInYears, 15);
    QCOMPARE(back.NetWorth.MonthlyHOA, 85.0);
    QCOMPARE(back.MonteCarlo.Seed, 18446744073709551615ull);
}

namespace {

struct Change {
    const char* what;
    void (*apply)(Scenario&);
    bool same;
};

const Change changes[] = {
    {"name", [](Scenario& s) { s.Name = QStringLiteral("Oak"); }, false},
    {"notes", [](Scenario& s) { s.Notes = QStringLiteral("asked the bank"); }, false},
    {"rent", [](Scenario& s) { s.Inputs.CurrentRent += 0.01; }, false},
    {"rent increase", [](Scenario& s) { s.Inputs.AnnualRentIncrease += 0.001; }, false},
    {"price", [](Scenario& s) { s.Inputs.PurchasePrice += 1; }, false},
    {"down payment", [](Scenario& s) { s.Inputs.DownPaymentPercentage += 1; }, false},
    {"term", [](Scenario& s) { s.Inputs.TermInYears += 1; }, false},
    {"interest", [](Scenario& s) { s.Inputs.InterestRate += 1; }, false},
    {"years until sale", [](Scenario& s) { s.Inputs.YearsUntilSell += 1; }, false},
    {"appreciation", [](Scenario& s) { s.Inputs.HomeAppreciationPercentage += 1; }, false},
    {"property tax", [](Scenario& s) { s.Inputs.PropertyTaxRate += 1; }, false},
    {"insurance", [](Scenario& s) { s.Inputs.AnnualHomeownersInsurance += 1; }, false},
    {"tax rate", [](Scenario& s) { s.IncomeTaxRateText = QStringLiteral("26"); }, false},
    {"tax rate written otherwise",
     [](Scenario& s) { s.IncomeTaxRateText = QStringLiteral("25.0"); }, true},
    {"assumption", [](Scenario& s) { s.NetWorth.OtherDeductions += 1; }, false},
    {"volatility", [](Scenario& s) { s.MonteCarlo.ReturnVolatility += 1; }, false},
    {"paths", [](Scenario& s) { s.MonteCarlo.Paths += 1; }, false},
    {"seed", [](Scenario& s) { s.MonteCarlo.Seed += 1; }, false},
};

} // namespace

void TestWindowValues::sameScenarioSeesEverySetting_data() {
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(std::size(changes)); ++i)
        QTest::newRow(changes[i].what) << i;
}

void TestWindowValues::sameScenarioSeesEverySetting() {
    QFETCH(int, change);
    const Scenario a = hw::defaultScenario();
    QVERIFY(hw::sameScenario(a, a));
    Scenario b = a;
    changes[change].apply(b);
    QCOMPARE(hw::sameScenario(a, b), changes[change].same);
    QCOMPARE(hw::sameScenario(b, a), changes[change].same);
}

QTEST_GUILESS_MAIN(TestWindowValues)
#include "tst_windowvalues.moc"
