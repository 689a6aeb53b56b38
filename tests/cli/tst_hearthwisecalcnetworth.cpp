#include "CalcProcess.h"

#include "InputCatalogue.h"
#include "MonteCarlo.h"
#include "MoveYear.h"
#include "NetWorth.h"
#include "RentBuy.h"
#include "Sensitivity.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>

using namespace hw;

namespace {

double cents(double value) {
    return std::round(value * 100) / 100;
}

RentBuyInputs resetWithTaxRate() {
    RentBuyInputs inputs = resetInputs();
    inputs.IncomeTaxRate = 25;
    return inputs;
}

} // namespace

class TestHearthwiseCalcNetWorth : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void yearsMatchTheEngineBitForBit();
    void assumptionsAsKeyValue();
    void badUsage_data();
    void badUsage();
    void sensitivityKeysAndOrder();
    void seededMonteCarloRepeats();
    void ledgerSumsToTheYearlyRows();
    void scenarioRoundTrip();
    void compareScenarios();
    void compareScenariosWithNamesNoOneTypes();
    void compareAnUncertainMove();
    void tableShowsNetWorth();
    void batchAddsTheHorizonFigures();
    void bridgeFromTheClassicFigure_data();
    void bridgeFromTheClassicFigure();
    void csvBridgeAddsUpToNetWorth_data();
    void csvBridgeAddsUpToNetWorth();
    void moveYearDistributionAddsItsFigures();
};

void TestHearthwiseCalcNetWorth::workedExample() {
    const Run r = calc({"--net-worth"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject nw = json(r.out)["netWorth"].toObject();
    QCOMPARE(cents(nw["MonthlyPayment"].toDouble()), 798.36);
    QCOMPARE(cents(nw["NetWorthBuy"].toDouble()), 45292.82);
    QCOMPARE(cents(nw["NetWorthRent"].toDouble()), 91896.46);
    QCOMPARE(cents(nw["Advantage"].toDouble()), -46603.64);
    QCOMPARE(nw["Verdict"].toString(), QString("RentingAhead"));
    QVERIFY(nw["BreakEvenYear"].isNull());
    QCOMPARE(nw["BreakEvenRent"].toDouble(), 1132.68);
    const QJsonArray years = nw["Years"].toArray();
    QCOMPARE(years.size(), 8);
    const QJsonObject first = years[0].toObject();
    QCOMPARE(first["Year"].toInt(), 1);
    QCOMPARE(cents(first["Balance"].toDouble()), 118781.03);
    QCOMPARE(cents(first["InterestPaid"].toDouble()), 8361.38);
    QCOMPARE(cents(first["TaxSavings"].toDouble()), 0.0);
    QCOMPARE(cents(first["RenterPortfolio"].toDouble()), 41420.76);
    QCOMPARE(cents(first["NetWorthBuy"].toDouble()), 23628.97);
    QCOMPARE(cents(first["NetWorthRent"].toDouble()), 41144.70);
    const QJsonObject last = years[7].toObject();
    QCOMPARE(cents(last["HomeValue"].toDouble()), 162428.51);
    QCOMPARE(cents(last["Balance"].toDouble()), 107389.98);
    QCOMPARE(cents(last["RenterPortfolio"].toDouble()), 95627.63);
}

void TestHearthwiseCalcNetWorth::yearsMatchTheEngineBitForBit() {
    const Run r = calc({"--net-worth", "YearsUntilSell=12", "InterestRate=4.5",
                        "StandardDeduction=2000", "DownPaymentPercentage=5"});
    QCOMPARE(r.exitCode, 0);
    RentBuyInputs inputs = resetWithTaxRate();
    inputs.YearsUntilSell = 12;
    inputs.InterestRate = 4.5;
    inputs.DownPaymentPercentage = 5;
    NetWorthAssumptions a;
    a.StandardDeduction = 2000;
    const NetWorthResult expected = netWorth(inputs, a);
    const QJsonArray years = json(r.out)["netWorth"].toObject()["Years"].toArray();
    QCOMPARE(years.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const QJsonObject y = years[i].toObject();
        const NetWorthYear& e = expected.Years[static_cast<std::size_t>(i)];
        QCOMPARE(y["TaxSavings"].toDouble(), e.TaxSavings);
        QCOMPARE(y["OwnerPortfolio"].toDouble(), e.OwnerPortfolio);
        QCOMPARE(y["NetWorthBuy"].toDouble(), e.NetWorthBuy);
        QCOMPARE(y["NetWorthRent"].toDouble(), e.NetWorthRent);
    }
    // The itemized deduction is above the standard one here, so the case is not trivial.
    QVERIFY(expected.Years.front().TaxSavings > 0);
}

void TestHearthwiseCalcNetWorth::assumptionsAsKeyValue() {
    const Run r = calc({"--net-worth", "investmentreturn=3.5", "MONTHLYHOA=120"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject in = json(r.out)["inputs"].toObject();
    QCOMPARE(in["InvestmentReturn"].toDouble(), 3.5);
    QCOMPARE(in["MonthlyHOA"].toDouble(), 120.0);
    QCOMPARE(in["SellingCosts"].toDouble(), 6.0);
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::NetWorth)
            QVERIFY2(in.contains(info.Key), info.Key);
    }
    QVERIFY(!in.contains("Paths"));
    // Without --net-worth the output is the classic one alone.
    const QJsonObject classic = json(calc({}).out);
    QVERIFY(!classic.contains("netWorth"));
    QVERIFY(!classic["inputs"].toObject().contains("InvestmentReturn"));
}

void TestHearthwiseCalcNetWorth::badUsage_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stderrHas");

    QTest::newRow("selling costs above 100")
        << QStringList{"--net-worth", "SellingCosts=101"} << 2 << "SellingCosts";
    QTest::newRow("return at -100")
        << QStringList{"--net-worth", "InvestmentReturn=-100"} << 2 << "InvestmentReturn";
    QTest::newRow("negative fees")
        << QStringList{"--net-worth", "monthlyhoa=-1"} << 2 << "MonthlyHOA";
    QTest::newRow("assumption not a number")
        << QStringList{"--net-worth", "Maintenance=1,5"} << 2 << "Maintenance: '1,5' is not";
    QTest::newRow("no years") << QStringList{"--net-worth", "YearsUntilSell=0"} << 2
                              << "YearsUntilSell";
    QTest::newRow("sensitivity with no years")
        << QStringList{"--sensitivity", "YearsUntilSell=0"} << 2 << "YearsUntilSell";
    QTest::newRow("correlation above 1")
        << QStringList{"--monte-carlo", "Correlation=1.5"} << 2 << "Correlation";
    QTest::newRow("too few paths") << QStringList{"--monte-carlo", "Paths=99"} << 2 << "Paths";
    QTest::newRow("negative volatility")
        << QStringList{"--monte-carlo", "ReturnVolatility=-1"} << 2 << "ReturnVolatility";
    QTest::newRow("seed not whole") << QStringList{"--monte-carlo", "Seed=1.5"} << 2 << "Seed";
    QTest::newRow("ledger as json")
        << QStringList{"--ledger", "--format", "json"} << 2 << "--ledger writes CSV only";
    QTest::newRow("net worth in a batch")
        << QStringList{"--net-worth", "--batch"} << 2 << "--batch";
    QTest::newRow("compare one file")
        << QStringList{"--compare", "a.hearthwise"} << 2 << "two to four";
    QTest::newRow("compare a missing file")
        << QStringList{"--compare", "/nonexistent/a.hearthwise", "/nonexistent/b.hearthwise"} << 2
        << "Cannot open /nonexistent/a.hearthwise";
    QTest::newRow("missing scenario") << QStringList{"--scenario", "/nonexistent/a.hearthwise"} << 2
                                      << "--scenario: Cannot open /nonexistent/a.hearthwise";
    QTest::newRow("classic error still 3")
        << QStringList{"--net-worth", "IncomeTaxRate=abc"} << 3 << "EConvertError";
    QTest::newRow("save to a missing folder")
        << QStringList{"--save-scenario", "/nonexistent/a.hearthwise"} << 1
        << "Cannot save /nonexistent/a.hearthwise";
}

void TestHearthwiseCalcNetWorth::badUsage() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stderrHas);
    const Run r = calc(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.err.contains(stderrHas.toUtf8()), r.err.constData());
    QCOMPARE(r.err.count('\n'), 1);
    if (exitCode != 3)
        QVERIFY(r.out.isEmpty());
}

void TestHearthwiseCalcNetWorth::sensitivityKeysAndOrder() {
    const Run r = calc({"--sensitivity"});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r.out);
    QVERIFY(o.contains("netWorth"));
    const QJsonObject s = o["sensitivity"].toObject();
    const QJsonObject flips = s["FlipPoints"].toObject();
    QCOMPARE(flips.keys(), (QStringList{"CurrentRent", "HomeAppreciationPercentage", "InterestRate",
                                        "InvestmentReturn", "MinimumYears", "PurchasePrice"}));
    const SensitivityResult expected = sensitivity(resetWithTaxRate(), NetWorthAssumptions{});
    QCOMPARE(flips["CurrentRent"].toDouble(), expected.Flip.CurrentRent->Value);
    QCOMPARE(flips["HomeAppreciationPercentage"].toDouble(),
             expected.Flip.HomeAppreciationPercentage->Value);
    QCOMPARE(flips["MinimumYears"].isNull(), !expected.Flip.MinimumYears.has_value());
    const QStringList order = {
        "CurrentRent",      "AnnualRentIncrease", "HomeAppreciationPercentage",
        "InvestmentReturn", "InterestRate",       "YearsUntilSell",
        "Maintenance",      "SellingCosts",       "PropertyTaxRate",
        "PurchasePrice"};
    const QJsonArray tornado = s["Tornado"].toArray();
    QCOMPARE(tornado.size(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        const QJsonObject row = tornado[i].toObject();
        QCOMPARE(row["Input"].toString(), order[i]);
        const TornadoRow& e = expected.Tornado[static_cast<std::size_t>(i)];
        QCOMPARE(row["Low"].toDouble(), e.Low);
        QCOMPARE(row["High"].toDouble(), e.High);
        QCOMPARE(row["AdvantageLow"].toDouble(), e.AdvantageLow);
        QCOMPARE(row["AdvantageHigh"].toDouble(), e.AdvantageHigh);
    }
}

void TestHearthwiseCalcNetWorth::seededMonteCarloRepeats() {
    const QStringList args = {"--monte-carlo", "Paths=500", "Seed=18446744073709551615",
                              "Correlation=-0.4"};
    const Run first = calc(args);
    const Run second = calc(args);
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.out, second.out);
    const QJsonObject o = json(first.out);
    const QJsonObject mc = o["monteCarlo"].toObject();
    QCOMPARE(mc["Paths"].toInt(), 500);
    QVERIFY(first.out.contains("\"Seed\": 18446744073709551615"));
    QCOMPARE(o["inputs"].toObject()["Correlation"].toDouble(), -0.4);

    MonteCarloSettings settings;
    settings.Paths = 500;
    settings.Seed = 18446744073709551615ull;
    settings.Correlation = -0.4;
    const auto expected = runMonteCarlo(resetWithTaxRate(), NetWorthAssumptions{}, settings);
    QVERIFY(expected.has_value());
    QCOMPARE(mc["ChanceBuyingAhead"].toDouble(), expected->ChanceBuyingAhead);
    const QJsonArray years = mc["Years"].toArray();
    QCOMPARE(years.size(), 8);
    for (int i = 0; i < years.size(); ++i) {
        const QJsonObject y = years[i].toObject();
        const MonteCarloYear& e = expected->Years[static_cast<std::size_t>(i)];
        QCOMPARE(y["Year"].toInt(), e.Year);
        QCOMPARE(y["P10"].toDouble(), e.P10);
        QCOMPARE(y["P50"].toDouble(), e.P50);
        QCOMPARE(y["P90"].toDouble(), e.P90);
        QCOMPARE(y["ChanceBuyingAhead"].toDouble(), e.ChanceBuyingAhead);
    }
    // Another seed gives another sample.
    QVERIFY(calc({"--monte-carlo", "Paths=500", "Seed=2"}).out != first.out);
}

void TestHearthwiseCalcNetWorth::ledgerSumsToTheYearlyRows() {
    // A short term and itemized deductions, so that payments stop and tax savings appear.
    const QStringList inputs = {"YearsUntilSell=12", "TermInYears=10", "StandardDeduction=1000",
                                "DownPaymentPercentage=10", "MonthlyHOA=50"};
    const Run ledger = calc(QStringList{"--ledger"} + inputs);
    QCOMPARE(ledger.exitCode, 0);
    const Run yearly = calc(QStringList{"--net-worth"} + inputs);
    const QJsonArray years = json(yearly.out)["netWorth"].toObject()["Years"].toArray();
    QCOMPARE(years.size(), 12);

    QList<QByteArray> lines = ledger.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + 12 * 12);
    const QList<QByteArray> header = lines.takeFirst().split(',');
    auto column = [&](const char* name) {
        const auto at = header.indexOf(name);
        return at;
    };
    for (const char* name :
         {"Year", "Month", "Interest", "PropertyTax", "TaxSaving", "Balance", "OwnerPortfolio",
          "RenterPortfolio", "PMI", "PaidIntoOwnerPortfolio", "PaidIntoRenterPortfolio"})
        QVERIFY2(column(name) >= 0, name);

    std::map<int, double> interest, tax, saving;
    std::map<int, QList<QByteArray>> lastMonth;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> f = line.split(',');
        QCOMPARE(f.size(), header.size());
        const int year = f[column("Year")].toInt();
        interest[year] += f[column("Interest")].toDouble();
        tax[year] += f[column("PropertyTax")].toDouble();
        saving[year] += f[column("TaxSaving")].toDouble();
        if (f[column("Month")].toInt() == 12)
            lastMonth[year] = f;
    }
    bool ownerInvested = false;
    for (const auto& value : years) {
        const QJsonObject y = value.toObject();
        const int year = y["Year"].toInt();
        QCOMPARE(interest[year], y["InterestPaid"].toDouble());
        QCOMPARE(tax[year], y["PropertyTax"].toDouble());
        QCOMPARE(saving[year], y["TaxSavings"].toDouble());
        const QList<QByteArray>& f = lastMonth[year];
        QCOMPARE(f[column("Balance")].toDouble(), y["Balance"].toDouble());
        QCOMPARE(f[column("OwnerPortfolio")].toDouble(), y["OwnerPortfolio"].toDouble());
        QCOMPARE(f[column("RenterPortfolio")].toDouble(), y["RenterPortfolio"].toDouble());
        ownerInvested = ownerInvested || y["OwnerPortfolio"].toDouble() > 0;
    }
    QVERIFY(ownerInvested);
    QVERIFY(saving[1] > 0);
}

void TestHearthwiseCalcNetWorth::scenarioRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("oak.hearthwise");
    const QStringList inputs = {"--purchase-price", "212345.67",          "InterestRate=6.125",
                                "SellingCosts=5.5", "IncomeTaxRate=22.5", "Paths=2000",
                                "Seed=99"};
    const Run saved = calc(QStringList{"--save-scenario", file, "--monte-carlo"} + inputs);
    QCOMPARE(saved.exitCode, 0);
    const Run reopened = calc({"--scenario", file, "--monte-carlo"});
    QCOMPARE(reopened.exitCode, 0);
    QCOMPARE(reopened.out, saved.out);
    QCOMPARE(json(reopened.out)["inputs"].toObject()["PurchasePrice"].toDouble(), 212345.67);

    // KEY=VALUE overrides the file; the file is not touched without --save-scenario.
    const Run changed = calc({"--scenario", file, "--net-worth", "sellingcosts=7"});
    QCOMPARE(changed.exitCode, 0);
    QCOMPARE(json(changed.out)["inputs"].toObject()["SellingCosts"].toDouble(), 7.0);
    QCOMPARE(json(calc({"--scenario", file, "--net-worth"}).out)["inputs"]
                 .toObject()["SellingCosts"]
                 .toDouble(),
             5.5);

    QFile bad(dir.filePath("bad.hearthwise"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(R"({"format": "hearthwise-scenario", "version": 99})");
    bad.close();
    const Run refused = calc({"--scenario", bad.fileName()});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.contains("bad.hearthwise"), refused.err.constData());
    QVERIFY(refused.out.isEmpty());
}

void TestHearthwiseCalcNetWorth::compareScenarios() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath("low.hearthwise");
    const QString b = dir.filePath("high.hearthwise");
    QCOMPARE(calc({"--save-scenario", a, "CurrentRent=800"}).exitCode, 0);
    QCOMPARE(calc({"--save-scenario", b, "CurrentRent=1400"}).exitCode, 0);

    const Run r = calc({"--compare", a, b});
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r.out);
    QCOMPARE(o["DifferingKeys"].toArray(), QJsonArray{"CurrentRent"});
    const QJsonArray scenarios = o["scenarios"].toArray();
    QCOMPARE(scenarios.size(), 2);
    QCOMPARE(scenarios[0].toObject()["Title"].toString(), QString("low"));
    for (int i = 0; i < 2; ++i) {
        const QString file = i == 0 ? a : b;
        const QJsonObject alone = json(calc({"--scenario", file, "--net-worth"}).out);
        const QJsonObject side = scenarios[i].toObject();
        QCOMPARE(side["netWorth"].toObject(), alone["netWorth"].toObject());
        QCOMPARE(side["results"].toObject(), alone["results"].toObject());
    }
    // At the lower rent the renter invests more of the owner's outlay, and ends up richest.
    QCOMPARE(o["Best"].toString(), QString("low"));
    QVERIFY(!o["Summary"].toString().isEmpty());

    const Run csv = calc({"--compare", a, b, "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    QVERIFY(csv.out.startsWith("Section,Key,Differs,low,high\r\n"));
    QVERIFY(csv.out.contains("Inputs,CurrentRent,yes,800,1400\r\n"));

    const Run table = calc({"--compare", a, b, "--format", "table"});
    QCOMPARE(table.exitCode, 0);
    QVERIFY(table.out.contains("* CurrentRent"));
    QVERIFY(table.out.contains("  PurchasePrice"));
    QVERIFY(table.out.contains("150000"));
    QVERIFY(table.out.contains(o["Summary"].toString().toUtf8()));
}

// A scenario whose move year is uncertain has its expected advantage and chance in the
// comparison, as --net-worth gives them for it alone, and the CSV has their rows.
void TestHearthwiseCalcNetWorth::compareAnUncertainMove() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString a = dir.filePath("moving.hearthwise");
    const QString b = dir.filePath("staying.hearthwise");
    QCOMPARE(calc({"--save-scenario", a, "CurrentRent=1050", "MoveYearEarliest=3",
                   "MoveYearMostLikely=6", "MoveYearLatest=12"})
                 .exitCode,
             0);
    QCOMPARE(calc({"--save-scenario", b, "CurrentRent=1050"}).exitCode, 0);
    const QJsonObject compared = json(calc({"--compare", a, b}).out);
    const QJsonArray scenarios = compared["scenarios"].toArray();
    QCOMPARE(scenarios.size(), 2);
    // An expectation over years 3 to 12 is not ranked against a sale after 8 years.
    QVERIFY(compared["Best"].isNull());
    QVERIFY2(compared["Summary"].toString().startsWith(
                 "The scenarios do not move in the same years, so they are not ranked"),
             qPrintable(compared["Summary"].toString()));
    for (int i = 0; i < 2; ++i) {
        const QJsonObject alone = json(calc({"--scenario", i == 0 ? a : b, "--net-worth"}).out);
        QCOMPARE(scenarios[i].toObject()["netWorth"].toObject(), alone["netWorth"].toObject());
    }
    QVERIFY(scenarios[0].toObject()["netWorth"].toObject().contains("ExpectedAdvantage"));
    const Run csv = calc({"--compare", a, b, "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    QVERIFY(csv.out.contains("Net-worth results,ExpectedAdvantage,,"));
    QVERIFY(csv.out.contains("Net-worth results,ChanceBuyingAhead,,"));
    const Run table = calc({"--compare", a, b, "--format", "table"});
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.out.contains("  ExpectedAdvantage"), table.out.constData());
    QVERIFY(table.out.contains("  ChanceBuyingAhead"));
    const Run plain = calc({"--compare", b, b, "--format", "table"});
    QVERIFY(!plain.out.contains("ExpectedAdvantage"));
}

// Four files whose names and notes run to 900,000 characters: the table stays the size of any
// other, and so does the report.
void TestHearthwiseCalcNetWorth::compareScenariosWithNamesNoOneTypes() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList files;
    for (char letter : {'a', 'b', 'c', 'd'}) {
        const QString path = dir.filePath(QStringLiteral("%1.hearthwise").arg(QChar(letter)));
        QCOMPARE(calc({"--save-scenario", path}).exitCode, 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text =
            file.readAll()
                .replace("\"name\": \"\"", "\"name\": \"" + QByteArray(900000, letter) + '"')
                .replace("\"notes\": \"\"", "\"notes\": \"" + QByteArray(900000, 'z') + '"');
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        files << path;
    }
    const Run table = calc(QStringList{"--compare"} + files + QStringList{"--format", "table"});
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.out.size() < 64 * 1024, QByteArray::number(table.out.size()));
    QVERIFY(!table.out.contains(QByteArray(201, 'a')));
    const Run report = calc(QStringList{"--compare"} + files);
    QCOMPARE(report.exitCode, 0);
    QVERIFY2(report.out.size() < 256 * 1024, QByteArray::number(report.out.size()));
    QCOMPARE(json(report.out)["scenarios"].toArray().size(), 4);
}

void TestHearthwiseCalcNetWorth::tableShowsNetWorth() {
    const Run r = calc({"--net-worth", "--yearly", "--format", "table"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.contains("Net worth after 8 years"));
    QVERIFY(r.out.contains("-46603.64"));
    QVERIFY(r.out.contains("1132.68"));
    QVERIFY(r.out.contains("Net worth year by year"));
    QVERIFY(r.out.contains("162428.51"));
    QVERIFY(r.out.contains("SellingCosts (%)"));
    const Run more = calc({"--sensitivity", "--monte-carlo", "Paths=200", "--format", "table"});
    QCOMPARE(more.exitCode, 0);
    QVERIFY(more.out.contains("Flip points"));
    QVERIFY(more.out.contains("MinimumYears"));
    QVERIFY(more.out.contains("Tornado (advantage of buying -46603.64)"));
    QVERIFY(more.out.contains("Chance buying is ahead"));
    QVERIFY(more.out.contains("Advantage of buying by year"));
    const Run csv = calc({"--net-worth", "--format", "csv"});
    QCOMPARE(csv.exitCode, 0);
    QVERIFY(csv.out.split('\n')[0].contains(",BreakEvenRent,BridgeClassic,BridgeAllYears,"
                                            "BridgeLoanAndHome,BridgeInvestmentReturn,"));
    QVERIFY(csv.out.split('\n')[0].endsWith(",BridgeGainsTax,BridgeNetWorth"));
    QVERIFY(csv.out.split('\n')[1].contains(",RentingAhead,,1132.68,"));
    QVERIFY(r.out.contains("From the classic answer to the net-worth one"));
    QVERIFY(r.out.contains("IncomeTaxSaving"));
}

void TestHearthwiseCalcNetWorth::batchAddsTheHorizonFigures() {
    const Run r = calc({"--batch", "--net-worth", "MonthlyHOA=40"},
                       "CurrentRent,sellingcosts,YearsUntilSell\n"
                       "900,5,10\n"
                       "750,,8\n"
                       "750,101,8\n"
                       "750,6,0\n");
    QCOMPARE(r.exitCode, 2);
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    const QList<QByteArray> header = lines[0].split(',');
    QVERIFY(header.contains("SellingCosts"));
    QVERIFY(header.contains("MonthlyHOA"));
    const QList<QByteArray> tail = {"NetWorthBuy",
                                    "NetWorthRent",
                                    "Advantage",
                                    "NetWorthVerdict",
                                    "NetWorthBreakEvenYear",
                                    "BreakEvenRent",
                                    "BridgeClassic",
                                    "BridgeAllYears",
                                    "BridgeLoanAndHome",
                                    "BridgeInvestmentReturn",
                                    "BridgeBuyingSellingCosts",
                                    "BridgeUpkeep",
                                    "BridgeMortgageInsurance",
                                    "BridgeRentersInsurance",
                                    "BridgeIncomeTaxSaving",
                                    "BridgeGainsTax",
                                    "BridgeNetWorth",
                                    "Error",
                                    "Message"};
    QCOMPARE(header.mid(header.size() - tail.size()), tail);
    const auto field = [&](int line, const char* name) {
        return lines[line].split(',')[header.indexOf(name)];
    };

    for (int line = 1; line <= 2; ++line) {
        const QStringList args = {"--net-worth", "MonthlyHOA=40",
                                  "CurrentRent=" + field(line, "CurrentRent"),
                                  "SellingCosts=" + field(line, "SellingCosts"),
                                  "YearsUntilSell=" + field(line, "YearsUntilSell")};
        const QJsonObject alone = json(calc(args).out)["netWorth"].toObject();
        QCOMPARE(field(line, "NetWorthBuy").toDouble(), alone["NetWorthBuy"].toDouble());
        QCOMPARE(field(line, "Advantage").toDouble(), alone["Advantage"].toDouble());
        QCOMPARE(field(line, "BreakEvenRent").toDouble(), alone["BreakEvenRent"].toDouble());
        QCOMPARE(QString(field(line, "NetWorthVerdict")), alone["Verdict"].toString());
        const QJsonObject bridge = json(calc(args).out)["bridge"].toObject();
        QCOMPARE(field(line, "BridgeClassic").toDouble(), bridge["Classic"].toDouble());
        QCOMPARE(field(line, "BridgeUpkeep").toDouble(),
                 bridge["Shares"].toObject()["Upkeep"].toDouble());
        QCOMPARE(field(line, "BridgeNetWorth").toDouble(), alone["Advantage"].toDouble());
        QCOMPARE(field(line, "MonthlyHOA"), QByteArray("40"));
        QVERIFY(field(line, "Error").isEmpty());
    }
    // An empty cell takes the default of its column.
    QCOMPARE(field(2, "SellingCosts"), QByteArray("6"));
    QCOMPARE(field(3, "Error"), QByteArray("BadInput"));
    QVERIFY(lines[3].contains("SellingCosts must be from 0 to 100"));
    QCOMPARE(field(4, "Error"), QByteArray("BadInput"));
    QVERIFY(lines[4].contains("YearsUntilSell"));
    QVERIFY(field(4, "NetWorthBuy").isEmpty());
}

void TestHearthwiseCalcNetWorth::bridgeFromTheClassicFigure_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("pastTerm");
    QTest::newRow("reset values") << QStringList{} << false;
    QTest::newRow("a first-time buyer")
        << QStringList{"CurrentRent=2300", "PurchasePrice=450000", "DownPaymentPercentage=20",
                       "InterestRate=6.5", "TermInYears=30",       "YearsUntilSell=7"}
        << false;
    QTest::newRow("kept past the term")
        << QStringList{"TermInYears=5", "YearsUntilSell=10"} << true;
}

void TestHearthwiseCalcNetWorth::bridgeFromTheClassicFigure() {
    QFETCH(QStringList, args);
    QFETCH(bool, pastTerm);
    const Run r = calc(QStringList{"--net-worth"} + args);
    QCOMPARE(r.exitCode, 0);
    const QJsonObject o = json(r.out);
    const QJsonObject results = o["results"].toObject();
    const QJsonObject bridge = o["bridge"].toObject();
    QCOMPARE(bridge.keys().size(), 4);
    // The classic figure with its sign: what the window shows as Total Saved by BUYING or,
    // negated, by RENTING.
    const double saved = results["TotalSavings"].toDouble();
    const QString verdict = results["Verdict"].toString();
    QCOMPARE(bridge["Classic"].toDouble(), verdict == "RentingSaves" ? -saved : saved);
    QCOMPARE(bridge["NetWorth"].toDouble(), o["netWorth"].toObject()["Advantage"].toDouble());
    QCOMPARE(bridge["AllYears"].toDouble() != 0, pastTerm);
    const QJsonObject shares = bridge["Shares"].toObject();
    const QStringList names = {"InvestmentReturn",  "BuyingSellingCosts", "Upkeep",
                               "MortgageInsurance", "RentersInsurance",   "IncomeTaxSaving",
                               "GainsTax"};
    double sum = bridge["Classic"].toDouble() + bridge["AllYears"].toDouble();
    for (const QString& name : names) {
        QVERIFY2(shares.contains(name), qPrintable(name));
        sum += shares[name].toDouble();
    }
    QCOMPARE(shares.size(), names.size());
    QVERIFY(std::fabs(sum - bridge["NetWorth"].toDouble()) < 0.005);
}

void TestHearthwiseCalcNetWorth::csvBridgeAddsUpToNetWorth_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("beyondTheLoan");
    QTest::newRow("reset values") << QStringList{} << false;
    // With every factor off the one-off costs are upkeep, and their share is Upkeep's.
    QTest::newRow("one-off costs") << QStringList{"OneOffCosts=3:20000:50"} << false;
    QTest::newRow("rent from part of the home")
        << QStringList{"RentalIncome=500", "Vacancy=10"} << true;
    QTest::newRow("rented out after the move")
        << QStringList{"AfterMove=RentOut", "RentOutRent=1400", "RentOutYears=5"} << true;
}

// The CSV row and the batch row carry the loan-and-home step with the same header either way,
// so their bridge columns add up to BridgeNetWorth and agree with the JSON.
void TestHearthwiseCalcNetWorth::csvBridgeAddsUpToNetWorth() {
    QFETCH(QStringList, args);
    QFETCH(bool, beyondTheLoan);
    const QJsonObject bridge =
        json(calc(QStringList{"--net-worth"} + args).out)["bridge"].toObject();
    QCOMPARE(bridge.contains("LoanAndHome"), beyondTheLoan);
    const Run single = calc(QStringList{"--net-worth", "--format", "csv"} + args);
    const Run batch = calc(QStringList{"--batch", "--net-worth"} + args, "CurrentRent\n900\n");
    const Run plainBatch = calc({"--batch", "--net-worth"}, "CurrentRent\n900\n");
    QCOMPARE(single.exitCode, 0);
    QCOMPARE(batch.exitCode, 0);
    QCOMPARE(batch.out.split('\n')[0], plainBatch.out.split('\n')[0]);
    for (const Run* run : {&single, &batch}) {
        const QList<QByteArray> lines = run->out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        const QList<QByteArray> header = lines[0].split(',');
        const QList<QByteArray> row = lines[1].split(',');
        QCOMPARE(row.size(), header.size());
        const qsizetype first = header.indexOf("BridgeClassic");
        const qsizetype last = header.indexOf("BridgeNetWorth");
        QVERIFY(first >= 0);
        QCOMPARE(header[first + 2], QByteArray("BridgeLoanAndHome"));
        QCOMPARE(last - first, 10);
        double sum = 0;
        for (qsizetype i = first; i < last; ++i)
            sum += row[i].toDouble();
        QVERIFY2(std::fabs(sum - row[last].toDouble()) < 0.02, lines[1].constData());
        if (run == &single) {
            QCOMPARE(row[first + 2].toDouble(), bridge["LoanAndHome"].toDouble());
            QCOMPARE(row[last].toDouble(), bridge["NetWorth"].toDouble());
        }
    }
}

// The figures over the move years appear only with a distribution, in every format and in a
// batch, and one year alone gives that year's advantage.
void TestHearthwiseCalcNetWorth::moveYearDistributionAddsItsFigures() {
    const QJsonObject plain = json(calc({"--net-worth"}).out)["netWorth"].toObject();
    QVERIFY(!plain.contains("ExpectedAdvantage"));
    QVERIFY(!plain.contains("ChanceBuyingAhead"));
    const QJsonObject one =
        json(calc({"--net-worth", "MoveYearMostLikely=8"}).out)["netWorth"].toObject();
    QCOMPARE(one["ExpectedAdvantage"].toDouble(), one["Advantage"].toDouble());
    QCOMPARE(one["ChanceBuyingAhead"].toDouble(), 0.0);

    const QStringList spread = {"--net-worth", "CurrentRent=1000", "MoveYearEarliest=3",
                                "MoveYearMostLikely=6", "MoveYearLatest=12"};
    const QJsonObject fig = json(calc(spread).out)["netWorth"].toObject();
    const std::optional<MoveYearOutcome> engine = [] {
        RentBuyInputs in = resetWithTaxRate();
        in.CurrentRent = 1000;
        NetWorthAssumptions a;
        a.MoveYearEarliest = 3;
        a.MoveYearMostLikely = 6;
        a.MoveYearLatest = 12;
        return netWorthMoveOutcome(in, a);
    }();
    QVERIFY(engine);
    QCOMPARE(fig["ExpectedAdvantage"].toDouble(), engine->ExpectedAdvantage);
    QCOMPARE(fig["ChanceBuyingAhead"].toDouble(), engine->ChanceBuyingAhead);
    // The yearly rows stay those of the horizon.
    QCOMPARE(fig["Years"].toArray().size(), 8);

    const Run table = calc(QStringList(spread) << "--format"
                                               << "table");
    QVERIFY(table.out.contains("Expected advantage over the move years"));
    QVERIFY(table.out.contains("Chance buying is ahead at the move"));
    const Run csv = calc(QStringList(spread) << "--format"
                                             << "csv");
    const QList<QByteArray> csvLines = csv.out.split('\n');
    QVERIFY(csvLines[0].contains(",BreakEvenRent,ExpectedAdvantage,ChanceBuyingAhead,Bridge"));
    QVERIFY(!calc({"--net-worth", "--format", "csv"}).out.contains("ExpectedAdvantage"));

    const Run batch = calc({"--batch", "--net-worth"}, "CurrentRent,MoveYearMostLikely\n"
                                                       "1000,8\n"
                                                       "1000,0\n");
    QCOMPARE(batch.exitCode, 0);
    const QList<QByteArray> lines = batch.out.trimmed().split('\n');
    const QList<QByteArray> header = lines[0].split(',');
    const qsizetype expected = header.indexOf("ExpectedAdvantage");
    QVERIFY(expected > header.indexOf("BreakEvenRent"));
    QCOMPARE(lines[1].split(',')[expected], lines[1].split(',')[header.indexOf("Advantage")]);
    QVERIFY(lines[2].split(',')[expected].isEmpty());
    QVERIFY(!calc({"--batch", "--net-worth"}, "CurrentRent\n1000\n").out.contains("Expected"));
}

QTEST_GUILESS_MAIN(TestHearthwiseCalcNetWorth)
#include "tst_hearthwisecalcnetworth.moc"
