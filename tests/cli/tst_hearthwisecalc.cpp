#include "CalcProcess.h"

#include "RentBuy.h"
#include "YearlySchedule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace hw;

class TestHearthwiseCalc : public QObject {
    Q_OBJECT
private slots:
    void exitStatusAndMessages_data();
    void exitStatusAndMessages();
    void jsonCarriesTheComparisonToTheLastBit();
    void helpNamesEveryResult();
    void inputsAsOptionsOrKeyValue_data();
    void inputsAsOptionsOrKeyValue();
    void calculationErrorKeepsWhatWasProduced_data();
    void calculationErrorKeepsWhatWasProduced();
    void yearlyJsonEndsInTheComparison();
    void tableShowsMoneyToTheCent();
    void tableWithYearly();
    void csvWithYearly();
    void batchRowsAndTheirErrors();
    void batchSources_data();
    void batchSources();
    void numbersArePlainDecimals_data();
    void numbersArePlainDecimals();
    void tableReadableOverTenThousandYears();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void outputPastTheFileSizeLimit_data();
    void outputPastTheFileSizeLimit();
};

void TestHearthwiseCalc::exitStatusAndMessages_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("stdoutHas");
    QTest::addColumn<QString>("stderrHas");

    QTest::newRow("no arguments") << QStringList{} << 0 << "\"Verdict\": \"BuyingSaves\""
                                  << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "hearthwise-calc 4.5.1\n"
                             << "";
    QTest::newRow("help names every input option")
        << QStringList{"--help"} << 0 << "--annual-homeowners-insurance <number>"
        << "";
    QTest::newRow("help tells the exit status") << QStringList{"--help"} << 0 << "Exit status:"
                                                << "";
    QTest::newRow("help gives the reset values")
        << QStringList{"--help"} << 0
        << "  CurrentRent=750 AnnualRentIncrease=2 PurchasePrice=150000\n"
           "  DownPaymentPercentage=20 TermInYears=30 InterestRate=7 YearsUntilSell=8\n"
           "  HomeAppreciationPercentage=1 PropertyTaxRate=1 AnnualHomeownersInsurance=1500\n"
           "  IncomeTaxRate=25\n"
        << "";
    QTest::newRow("help gives the error object")
        << QStringList{"--help"} << 0
        << R"(    {"error": {"kind": ..., "message": ...}, "results": {...}})"
        << "";
    QTest::newRow("help tells how batch reads") << QStringList{"--help"} << 0 << "--batch [FILE]"
                                                << "";
    QTest::newRow("help tells what an empty cell takes")
        << QStringList{"--help"} << 0 << "An empty cell takes\n  the Reset value of its column."
        << "";
    QTest::newRow("help tells of lines with fields missing")
        << QStringList{"--help"} << 0 << "for a line with more or fewer fields than the header line"
        << "";
    QTest::newRow("help tells of the output failing")
        << QStringList{"--help"} << 0 << "1  The output could not be written"
        << "";
    QTest::newRow("number with a comma") << QStringList{"--interest-rate", "7,5"} << 2 << ""
                                         << "--interest-rate: '7,5' is not a number";
    QTest::newRow("infinite number") << QStringList{"--purchase-price", "inf"} << 2 << ""
                                     << "--purchase-price: 'inf' is not a number";
    QTest::newRow("fractional years") << QStringList{"--term-in-years", "30.5"} << 2 << ""
                                      << "--term-in-years: '30.5' is not a whole number";
    QTest::newRow("years beyond 32 bits")
        << QStringList{"YearsUntilSell=2147483648"} << 2 << ""
        << "YearsUntilSell: '2147483648' is out of range (-2147483648 to 2147483647)";
    QTest::newRow("beyond a double") << QStringList{"--purchase-price", "1e309"} << 2 << ""
                                     << "--purchase-price: '1e309' is out of range (too large)";
    QTest::newRow("too close to 0") << QStringList{"CurrentRent=1e-400"} << 2 << ""
                                    << "CurrentRent: '1e-400' is out of range (too close to 0)";
    QTest::newRow("a hundred thousand digits")
        << QStringList{"PurchasePrice=" + QString(100000, '9')} << 2 << ""
        << "PurchasePrice: '" + QString(40, '9') + "...' is out of range (too large)\n";
    QTest::newRow("a long unknown input")
        << QStringList{QString(100000, 'x')} << 2 << ""
        << "unknown input '" + QString(40, 'x') + "...' (expected";
    QTest::newRow("a long unknown option") << QStringList{"--" + QString(100000, 'x')} << 2 << ""
                                           << "Unknown option '" + QString(40, 'x') + "...'";
    QTest::newRow("a long format") << QStringList{"--format", QString(100000, 'x')} << 2 << ""
                                   << "--format: unknown format '" + QString(40, 'x') + "...'";
    QTest::newRow("unknown key") << QStringList{"Rent=700"} << 2 << ""
                                 << "unknown input 'Rent=700'";
    QTest::newRow("argument without a value") << QStringList{"CurrentRent"} << 2 << ""
                                              << "unknown input 'CurrentRent'";
    QTest::newRow("unknown option") << QStringList{"--rent", "5"} << 2 << ""
                                    << "Unknown option 'rent'";
    QTest::newRow("missing option value") << QStringList{"--current-rent"} << 2 << ""
                                          << "current-rent";
    QTest::newRow("unknown format") << QStringList{"--format", "xml"} << 2 << ""
                                    << "--format: unknown format 'xml'";
    QTest::newRow("value with a line break") << QStringList{"CurrentRent=7\n50"} << 2 << ""
                                             << "CurrentRent: '7\\n50' is not a number";
    QTest::newRow("batch with two files") << QStringList{"--batch", "a.csv", "b.csv"} << 2 << ""
                                          << "--batch: more than one FILE ('a.csv', 'b.csv')";
    QTest::newRow("file without batch") << QStringList{"a.csv"} << 2 << ""
                                        << "unknown input 'a.csv'";
    QTest::newRow("batch with yearly") << QStringList{"--batch", "-", "--yearly"} << 2 << ""
                                       << "--yearly cannot be combined with --batch";
    QTest::newRow("batch file missing") << QStringList{"--batch", "/nonexistent/x.csv"} << 2 << ""
                                        << "cannot open '/nonexistent/x.csv'";
    QTest::newRow("batch file a folder") << QStringList{"--batch", "/"} << 2 << ""
                                         << "--batch: cannot read '/': Is a directory\n";
    QTest::newRow("schedule too long") << QStringList{"--term-in-years",
                                                      "20000",
                                                      "--years-until-sell",
                                                      "20000",
                                                      "--annual-rent-increase",
                                                      "0",
                                                      "--home-appreciation-percentage",
                                                      "0",
                                                      "--yearly"}
                                       << 2 << ""
                                       << "--yearly: A schedule of 20000 years";
    QTest::newRow("years until sale 0")
        << QStringList{"--years-until-sell", "0"} << 3 << "\"kind\": \"EInvalidOp\""
        << "calculation error EInvalidOp: Invalid floating point operation; computed before it: "
           "the down payment, the amount borrowed, the monthly payment and the years compared\n";
    QTest::newRow("tax rate not a number")
        << QStringList{"IncomeTaxRate=abc"} << 3 << "\"kind\": \"EConvertError\""
        << "'abc' is not a valid floating point value; computed before it: the down payment, the "
           "amount borrowed and the monthly payment\n";
    QTest::newRow("tax rate beyond a double")
        << QStringList{"IncomeTaxRate=1e309"} << 3 << "\"kind\": \"EConvertError\""
        << "calculation error EConvertError: '1e309' is out of range (too large); computed";
    QTest::newRow("a long tax rate") << QStringList{"IncomeTaxRate=" + QString(100000, '5') + "x"}
                                     << 3 << "'" + QString(40, '5') + "...' is not a valid"
                                     << "'" + QString(40, '5') + "...' is not a valid";
}

void TestHearthwiseCalc::exitStatusAndMessages() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, stdoutHas);
    QFETCH(QString, stderrHas);
    const Run r = calc(args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY2(r.out.contains(stdoutHas.toUtf8()), r.out.constData());
    QVERIFY2(r.err.contains(stderrHas.toUtf8()), r.err.constData());
    QVERIFY(r.err.size() < 300);
    QVERIFY(!r.err.contains("stage"));
    QVERIFY(r.out.size() < 16000);
    if (exitCode == 2) {
        QVERIFY(r.out.isEmpty());
        QCOMPARE(r.err.count('\n'), 1);
    }
}

void TestHearthwiseCalc::jsonCarriesTheComparisonToTheLastBit() {
    const Run run = calc({});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject o = json(run.out);
    const QJsonObject in = o["inputs"].toObject();
    QCOMPARE(in["PurchasePrice"].toDouble(), 150000.0);
    QCOMPARE(in["InterestRate"].toDouble(), 7.0);
    QCOMPARE(in["DownPaymentPercentage"].toDouble(), 20.0);
    QCOMPARE(in["YearsUntilSell"].toInt(), 8);
    QCOMPARE(in["AnnualHomeownersInsurance"].toDouble(), 1500.0);
    QCOMPARE(in["IncomeTaxRate"].toString(), QString("25"));

    const RentBuyResults e = compareRentBuy(resetInputs());
    const QJsonObject r = o["results"].toObject();
    const std::pair<const char*, double> money[] = {
        {"AmountBorrowed", e.AmountBorrowed},
        {"MonthlyPayment", e.MonthlyPayment},
        {"TotalExpendituresBUYING", e.TotalExpendituresBUYING},
        {"RemainingBalance", e.RemainingBalance},
        {"AppreciatedValue", e.AppreciatedValue},
        {"TotalEquity", e.TotalEquity},
        {"TaxSavings", e.TaxSavings},
        {"AveragePaymentBuy", e.AveragePaymentBuy},
        {"TotalPaidBuy", e.TotalPaidBuy},
        {"AveragePaymentRent", e.AveragePaymentRent},
        {"TotalPaidRent", e.TotalPaidRent},
        {"TotalSavings", e.TotalSavings},
        {"DownPayment", e.DownPayment},
        {"MortgageTotal", e.MortgageTotal},
        {"PropertyTaxTotal", e.PropertyTaxTotal},
        {"InsuranceTotal", e.InsuranceTotal},
        {"PrincipalRepaid", e.PrincipalRepaid},
        {"InterestTotal", e.InterestTotal},
    };
    for (const auto& [name, value] : money)
        QVERIFY2(r[name].toDouble() == value, name); // printed with round-trip precision
    QCOMPARE(r.size(), int(std::size(money)) + 5);
    QCOMPARE(r["YearsCompared"].toInt(), 8);
    QCOMPARE(r["InformationText"].toString(),
             QString("Comparison of Renting vs. Buying After 8 Years"));
    QCOMPARE(r["Verdict"].toString(), QString("BuyingSaves"));
    QCOMPARE(r["ResultsCaption"].toString(), QString("Total Saved by BUYING"));
    QCOMPARE(r["SummaryText"].toString(),
             QString("Summary:  In this scenario, BUYING saves you money."));
    QVERIFY(!o.contains("error"));
    QVERIFY(!o.contains("yearly"));
}

void TestHearthwiseCalc::helpNamesEveryResult() {
    const QString help = QString::fromUtf8(calc({"--help"}).out);
    const QStringList names = json(calc({}).out)["results"].toObject().keys();
    QCOMPARE(names.size(), 23);
    for (const QString& name : names)
        QVERIFY2(help.contains(QRegularExpression("\\b" + name + "\\b")), qPrintable(name));
}

void TestHearthwiseCalc::inputsAsOptionsOrKeyValue_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<double>("totalPaidRent");

    QTest::newRow("nothing given takes the reset values")
        << QStringList{} << "BuyingSaves" << 77246.72145101952;
    QTest::newRow("reset values given as options") << QStringList{"--current-rent",
                                                                  "750",
                                                                  "--down-payment-percentage",
                                                                  "20",
                                                                  "--interest-rate",
                                                                  "7",
                                                                  "--years-until-sell",
                                                                  "8",
                                                                  "--annual-homeowners-insurance",
                                                                  "1500"}
                                                   << "BuyingSaves" << 77246.72145101952;
    QTest::newRow("keys without regard to case") << QStringList{"currentrent=600",
                                                                "PURCHASEPRICE=250000",
                                                                "HomeAppreciationPercentage=0",
                                                                "YearsUntilSell=5",
                                                                "DownPaymentPercentage=20",
                                                                "InterestRate=7",
                                                                "AnnualHomeownersInsurance=1500"}
                                                 << "RentingSaves" << 37469.089152;
    QTest::newRow("key value overrides the option")
        << QStringList{"--years-until-sell", "3", "YearsUntilSell=1"} << "BuyingSaves" << 9000.0;
    QTest::newRow("all money zero is a toss-up")
        << QStringList{"CurrentRent=0",     "AnnualRentIncrease=0",
                       "PurchasePrice=0",   "HomeAppreciationPercentage=0",
                       "PropertyTaxRate=0", "AnnualHomeownersInsurance=0"}
        << "TossUp" << 0.0;
    QTest::newRow("signs, exponent and blanks")
        << QStringList{"--current-rent", " +7.5e2 ", "--years-until-sell", "+1"} << "BuyingSaves"
        << 9000.0;
}

void TestHearthwiseCalc::inputsAsOptionsOrKeyValue() {
    QFETCH(QStringList, args);
    QFETCH(QString, verdict);
    QFETCH(double, totalPaidRent);
    const Run run = calc(args);
    QCOMPARE(run.exitCode, 0);
    const QJsonObject r = json(run.out)["results"].toObject();
    QCOMPARE(r["Verdict"].toString(), verdict);
    QCOMPARE(r["TotalPaidRent"].toDouble(), totalPaidRent);
    QCOMPARE(r["SummaryText"].isNull(), verdict == "TossUp");
}

void TestHearthwiseCalc::calculationErrorKeepsWhatWasProduced_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("produced");

    const QStringList borrowed{"DownPayment", "AmountBorrowed"};
    QTest::newRow("price overflows the down payment")
        << QStringList{"PurchasePrice=1.7e308", "DownPaymentPercentage=1000"} << "EOverflow"
        << QStringList{};
    QTest::newRow("rate below -1200 % fails the payment")
        << QStringList{"InterestRate=-1300"} << "EInvalidOp" << borrowed;
    QTest::newRow("empty tax rate") << QStringList{"IncomeTaxRate="} << "EConvertError"
                                    << borrowed + QStringList{"MonthlyPayment"};
    QTest::newRow("term 0 divides 0 by 0")
        << QStringList{"TermInYears=0"} << "EInvalidOp"
        << borrowed + QStringList{"MonthlyPayment", "YearsCompared", "InformationText"};
}

void TestHearthwiseCalc::calculationErrorKeepsWhatWasProduced() {
    QFETCH(QStringList, args);
    QFETCH(QString, kind);
    QFETCH(QStringList, produced);
    const Run run = calc(args);
    QCOMPARE(run.exitCode, 3);
    const QJsonObject o = json(run.out);
    QCOMPARE(o.keys(), QStringList({"error", "results"}));
    const QJsonObject error = o["error"].toObject();
    QCOMPARE(error.keys(), QStringList({"kind", "message"}));
    QCOMPARE(error["kind"].toString(), kind);
    QVERIFY(!error["message"].toString().isEmpty());
    QStringList keys = o["results"].toObject().keys();
    keys.sort();
    produced.sort();
    QCOMPARE(keys, produced);
    QVERIFY(run.err.contains(kind.toUtf8()));
}

void TestHearthwiseCalc::yearlyJsonEndsInTheComparison() {
    const Run run = calc({"--yearly"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject o = json(run.out);
    const QJsonArray rows = o["yearly"].toArray();
    QCOMPARE(rows.size(), 8);
    const QJsonObject last = rows.last().toObject();
    const QJsonObject r = o["results"].toObject();
    QCOMPARE(last["Year"].toInt(), 8);
    QVERIFY(last["EffectiveCostBuying"].toDouble() == r["TotalPaidBuy"].toDouble());
    QVERIFY(last["RentPaidToDate"].toDouble() == r["TotalPaidRent"].toDouble());
    QVERIFY(last["Balance"].toDouble() == r["RemainingBalance"].toDouble());
    QVERIFY(last["Equity"].toDouble() == r["TotalEquity"].toDouble());
    QCOMPARE(rows.first().toObject().size(), 15);
    QCOMPARE(o["breakEvenYear"].toInt(), 1);

    const Run never = calc({"CurrentRent=600", "PurchasePrice=250000",
                            "HomeAppreciationPercentage=0", "YearsUntilSell=5", "--yearly"});
    QVERIFY(json(never.out)["breakEvenYear"].isNull());
}

void TestHearthwiseCalc::tableShowsMoneyToTheCent() {
    // Five years of a five-year loan leave a residue of either sign that must read 0.00.
    const Run run = calc({"--term-in-years", "5", "--format", "table"});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY(text.contains("Comparison of Renting vs. Buying After 5 Years\n"));
    const std::pair<QString, QString> expected[] = {
        {"Your Monthly Payment (P&I)", "2376.14"},
        {"Remaining Mortgage Balance", "0.00"},
        {"Total Effective Cost if BUYING", "22513.60"},
        {"Total Saved by BUYING", "24322.77"},
        {"Principal Repaid", "120000.00"},
        {"Current Rent", "750.00"},
        {"Interest Rate on Mortgage (%)", "7"},
    };
    for (const auto& [label, value] : expected) {
        const QRegularExpression line("\n  " + QRegularExpression::escape(label) + " +" +
                                      QRegularExpression::escape(value) + "\n");
        QVERIFY2(text.contains(line), qPrintable(label));
    }
    QVERIFY(text.contains("\n  Summary:  In this scenario, BUYING saves you money.\n"));
    QVERIFY(!text.contains("-0.00"));
}

void TestHearthwiseCalc::tableWithYearly() {
    const Run run = calc({"--format", "table", "--yearly"});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    QVERIFY(text.contains("Year by year\n"));
    QVERIFY(text.contains(QRegularExpression("\n   1 +9000\\.00 +9000\\.00 +9580\\.36 ")));
    QVERIFY(text.contains(QRegularExpression("\n   8 +10338\\.17 +77246\\.72 ")));
    QVERIFY(text.endsWith("Buying becomes cheaper than renting in year 1.\n"));

    const Run failed = calc({"--format", "table", "--yearly", "--years-until-sell", "0"});
    QCOMPARE(failed.exitCode, 3);
    QVERIFY(failed.out.contains("Calculation error: EInvalidOp"));
    QVERIFY(!failed.out.contains("Year by year"));
}

void TestHearthwiseCalc::csvWithYearly() {
    const Run run = calc({"--format", "csv", "--yearly"});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 2 + 1 + 1 + 8 + 1); // results, blank, schedule header and rows, end
    QVERIFY(lines[0].startsWith("CurrentRent,AnnualRentIncrease,"));
    QVERIFY(lines[0].endsWith(",Error,Message,BreakEvenYear"));
    QCOMPARE(lines[0].count(','), lines[1].count(','));
    QVERIFY(lines[1].endsWith(",BuyingSaves,30000,76642.84744464181,12428.505844212013,12000,"
                              "12610.019891740318,64032.82755290149,,,1"));
    QCOMPARE(lines[2], QByteArray());
    QVERIFY(lines[3].startsWith("Year,RentPaid,RentPaidToDate,"));
    QVERIFY(lines[4].startsWith("1,9000,9000,"));
    QVERIFY(lines[11].startsWith("8,"));
}

void TestHearthwiseCalc::batchRowsAndTheirErrors() {
    const QByteArray input = "InterestRate,YearsUntilSell\n7,8\n7,zero\n7,0\n";
    const Run piped = calc({"--batch"}, input);
    QCOMPARE(piped.exitCode, 2); // a row had an input that is not a number
    QVERIFY(piped.err.contains("2 of 3 rows failed"));
    const QList<QByteArray> lines = piped.out.split('\n');
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("Line,CurrentRent,"));
    QVERIFY(lines[1].startsWith("2,750,2,150000,20,30,7,8,1,1,1500,25,120000,"));
    QVERIFY(lines[1].contains(",77246.72145101952,"));
    QVERIFY(lines[2].startsWith("3,"));
    QVERIFY(lines[2].endsWith(",BadInput,YearsUntilSell: 'zero' is not a whole number"));
    QVERIFY(lines[3].startsWith("4,"));
    QVERIFY(lines[3].endsWith(",EInvalidOp,Invalid floating point operation"));
    QCOMPARE(piped.err, QByteArray("hearthwise-calc: 2 of 3 rows failed; the first, line 3: "
                                   "YearsUntilSell: 'zero' is not a whole number\n"));

    const Run onlyCalculationErrors = calc({"--batch"}, "YearsUntilSell\n0\n");
    QCOMPARE(onlyCalculationErrors.exitCode, 3);
}

void TestHearthwiseCalc::batchSources_data() {
    QTest::addColumn<QStringList>("args"); // FILE stands for a file holding the input
    QTest::addColumn<QByteArray>("firstRow");

    const QByteArray reset = "2,750,2,150000,20,30,7,";
    QTest::newRow("standard input") << QStringList{"--batch"} << reset + "1,";
    QTest::newRow("dash for standard input") << QStringList{"--batch", "-"} << reset + "1,";
    QTest::newRow("file") << QStringList{"--batch", "FILE", "--format", "csv"} << reset + "2,";
    QTest::newRow("file before the option") << QStringList{"FILE", "--batch"} << reset + "2,";
    QTest::newRow("file joined to the option") << QStringList{"--batch=FILE"} << reset + "2,";
    QTest::newRow("key value fills a missing column")
        << QStringList{"--batch", "CURRENTRENT=800"} << QByteArray("2,800,2,150000,20,30,7,1,");
}

void TestHearthwiseCalc::batchSources() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, firstRow);
    QTemporaryDir dir;
    QFile file(dir.filePath("sweep=2.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("YearsUntilSell\n2\n3\n");
    file.close();
    args.replaceInStrings("FILE", file.fileName());

    const Run run = calc(args, "YearsUntilSell\n1\n2\n");
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines[1].startsWith(firstRow), lines[1].constData());
}

void TestHearthwiseCalc::numbersArePlainDecimals_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("has");

    const QStringList round{"PurchasePrice=250000"};
    QTest::newRow("csv, round number") << round + QStringList{"--format", "csv"} << QByteArray()
                                       << QByteArray(",250000,20,30,7,8,1,1,1500,25,200000,");
    QTest::newRow("json, round number")
        << round << QByteArray() << QByteArray("\"AmountBorrowed\": 200000,");
    QTest::newRow("batch, round number")
        << QStringList{"--batch"} << QByteArray("PurchasePrice\n250000\n")
        << QByteArray(",250000,20,30,7,8,1,1,1500,25,200000,");
    const QStringList tiny{"CurrentRent=1e-7"};
    QTest::newRow("csv, small number")
        << tiny + QStringList{"--format", "csv"} << QByteArray() << QByteArray("0.0000001,2,");
    QTest::newRow("json, small number")
        << tiny << QByteArray() << QByteArray("\"CurrentRent\": 0.0000001,");
    QTest::newRow("table, small rate") << QStringList{"InterestRate=1e-7", "--format", "table"}
                                       << QByteArray() << QByteArray("  0.0000001\n");
    QTest::newRow("batch, exponent in the input")
        << QStringList{"--batch"} << QByteArray("CurrentRent\n1e-7\n")
        << QByteArray("\n2,0.0000001,2,");
    QTest::newRow("json, enormous")
        << QStringList{"AnnualHomeownersInsurance=1.4e300"} << QByteArray()
        << "\"AnnualHomeownersInsurance\": 14" + QByteArray(299, '0') + ",";
}

void TestHearthwiseCalc::numbersArePlainDecimals() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, has);
    const Run run = calc(args, input);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(has), run.out.constData());
    QVERIFY(!QString::fromUtf8(run.out).contains(QRegularExpression("[0-9][eE][-+]?[0-9]")));
}

void TestHearthwiseCalc::tableReadableOverTenThousandYears() {
    // Rents rising 2 % a year for 10,000 years reach 92 digits; the first years stay narrow.
    const Run run =
        calc({"TermInYears=10000", "YearsUntilSell=10000", "--format", "table", "--yearly"});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromUtf8(run.out);
    const QStringList schedule = text.section("Year by year\n", 1).split('\n');
    QVERIFY(schedule.size() > 10000);
    QVERIFY(schedule[0].startsWith(" Year "));
    QVERIFY(schedule[1].startsWith("    1 "));
    QVERIFY2(schedule[1].size() < 200, qPrintable(schedule[1]));

    // Blocks under their own headings, every line of a block as long as its heading.
    int headings = 0;
    qsizetype width = 0;
    for (const QString& line : schedule) {
        if (line.startsWith(" Year ")) {
            ++headings;
            width = line.size();
        } else if (!line.isEmpty() && (line[0] == ' ' || line[0].isDigit())) {
            QCOMPARE(line.size(), width);
        }
    }
    QVERIFY(headings > 1);
    QVERIFY(headings < 200);
    QVERIFY(text.contains("\n10000 "));
}

void TestHearthwiseCalc::outputThatCannotBeWritten_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QByteArray sweep = "YearsUntilSell\n";
    for (int i = 0; i < 20000; ++i)
        sweep += QByteArray::number(1 + i % 30) + '\n';
    QTest::newRow("json") << QStringList{} << QByteArray();
    QTest::newRow("table") << QStringList{"--format", "table"} << QByteArray();
    QTest::newRow("csv with the schedule")
        << QStringList{"--format", "csv", "--yearly"} << QByteArray();
    QTest::newRow("help") << QStringList{"--help"} << QByteArray();
    QTest::newRow("batch of one row")
        << QStringList{"--batch"} << QByteArray("YearsUntilSell\n5\n");
    QTest::newRow("batch of many rows") << QStringList{"--batch"} << sweep;
}

// A full disk: the program must say so and fail, not exit 0 with its answer lost.
void TestHearthwiseCalc::outputThatCannotBeWritten() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full here");
    const Run run = calc(args, input, "/dev/full");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err,
             QByteArray("hearthwise-calc: cannot write the output: No space left on device\n"));
}

void TestHearthwiseCalc::outputPastTheFileSizeLimit_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("ledger past one kilobyte") << QStringList{"--ledger"} << qint64(1024);
    QTest::newRow("json with no room at all") << QStringList{} << qint64(0);
}

// A file-size limit (ulimit -f) must end in the program's own message, not in SIGXFSZ with
// part of the answer written and nothing said.
void TestHearthwiseCalc::outputPastTheFileSizeLimit() {
    QFETCH(QStringList, args);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("out"));
    QProcess p;
    p.setStandardOutputFile(output);
    p.setChildProcessModifier([limit] {
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    p.start(QCoreApplication::applicationDirPath() + "/hearthwise-calc", args);
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAllStandardError(),
             QByteArray("hearthwise-calc: cannot write the output: File too large\n"));
    QVERIFY(QFileInfo(output).size() <= limit);
}

QTEST_GUILESS_MAIN(TestHearthwiseCalc)
#include "tst_hearthwisecalc.moc"
