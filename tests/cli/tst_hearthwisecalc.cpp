#include "RentBuy.h"
#include "YearlySchedule.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;

namespace {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run calc(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QCoreApplication::applicationDirPath() + "/hearthwise-calc", args);
    if (!p.waitForStarted())
        return {};
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

QJsonObject json(const QByteArray& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject();
}

} // namespace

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
    QTest::newRow("number with a comma") << QStringList{"--interest-rate", "7,5"} << 2 << ""
                                         << "--interest-rate: '7,5' is not a number";
    QTest::newRow("infinite number") << QStringList{"--purchase-price", "inf"} << 2 << ""
                                     << "--purchase-price: 'inf' is not a number";
    QTest::newRow("fractional years") << QStringList{"--term-in-years", "30.5"} << 2 << ""
                                      << "--term-in-years: '30.5' is not a whole number";
    QTest::newRow("years beyond 32 bits")
        << QStringList{"YearsUntilSell=2147483648"} << 2 << ""
        << "YearsUntilSell: '2147483648' is not a whole number within 32 bits";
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
        << "calculation error EInvalidOp: Invalid floating point operation (stopped after stage "
           "Informed)\n";
    QTest::newRow("tax rate not a number")
        << QStringList{"IncomeTaxRate=abc"} << 3 << "\"kind\": \"EConvertError\""
        << "stopped after stage PaymentComputed";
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

QTEST_GUILESS_MAIN(TestHearthwiseCalc)
#include "tst_hearthwisecalc.moc"
