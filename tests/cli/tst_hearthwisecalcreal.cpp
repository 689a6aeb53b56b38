// hearthwise-calc --real: the net-worth money in today's dollars in every output that shows it,
// nominal to the byte at 0 % inflation but for the marks that say which money it is.
#include "CalcProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <cmath>

namespace {

// The tolerance is relative for large values and absolute near 0: expecting 0 allows 1e-9,
// expecting 120000 allows about 1.2e-4. A NaN on either side fails the comparison and gives false.
bool near(double got, double expected) {
    return std::fabs(got - expected) <= 1e-9 * (1 + std::fabs(expected));
}

// Every line of a CSV without its last field.
QByteArray withoutLastColumn(const QByteArray& csv) {
    QByteArray out;
    for (const QByteArray& line : csv.split('\n')) {
        // The newline that ends the CSV leaves an empty last piece after the split; writing it
        // back would add a blank line and break the byte comparison.
        if (line.isEmpty())
            continue;
        out += line.left(line.lastIndexOf(',')) + '\n';
    }
    return out;
}

// The Inflation cells are blank, so the rows take the inflation the program uses when none is
// given; noInflationIsNominal holds for them only while that is 0 %.
const QByteArray Batch = "CurrentRent,YearsUntilSell,Inflation\n"
                         "900,10,\n"
                         "750,8,\n";

} // namespace

// The tests of amounts set a nominal figure against its --real counterpart. The nominal one comes
// from a second run without --real, or in the batch test from a row at 0 % inflation; the real one
// must be that figure divided by (1 + inflation) to the power of the elapsed years.
class TestHearthwiseCalcReal : public QObject {
    Q_OBJECT
private slots:
    void noInflationIsNominal_data();
    void noInflationIsNominal();
    void yearsDeflatedByTheirEnd();
    void ledgerMonthsDeflatedByTheirMonth();
    void batchRowsAtTheirOwnInflation();
    void realImpliesNetWorth();
};

// mark holds the exact bytes --real adds to an output, so that cutting them out must give the
// nominal output back. It stays empty for the CSV outputs, where a whole column is added instead.
void TestHearthwiseCalcReal::noInflationIsNominal_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("mark");
    // The mark takes in the line break and the indentation, so removing it leaves no blank line
    // behind. The Monte Carlo figures can match to the byte only if both runs draw the same paths.
    QTest::newRow("json") << QStringList{"--net-worth", "--yearly",      "--sensitivity",
                                         "Paths=100",   "--monte-carlo", "SavingDiscipline=70"}
                          << QByteArray()
                          << QByteArray("\n        \"Money\": \"today's dollars\",");
    QTest::newRow("table") << QStringList{"--net-worth", "--yearly", "--format", "table",
                                          "FundFee=0.5"}
                           << QByteArray()
                           << QByteArray(" in today's dollars (0 % inflation a year)");
    QTest::newRow("csv") << QStringList{"--net-worth", "--format", "csv"} << QByteArray()
                         << QByteArray();
    QTest::newRow("ledger") << QStringList{"--ledger", "YearsUntilSell=2", "SavingDiscipline=80"}
                            << QByteArray() << QByteArray();
    QTest::newRow("batch") << QStringList{"--batch", "--net-worth"} << Batch << QByteArray();
}

void TestHearthwiseCalcReal::noInflationIsNominal() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, mark);
    const Run nominal = calc(args, input);
    const Run real = calc(QStringList{"--real"} + args, input);
    QCOMPARE(nominal.exitCode, 0);
    QCOMPARE(real.exitCode, 0);
    QVERIFY(real.out != nominal.out); // it says which money it is
    QByteArray unmarked = real.out;
    if (mark.isEmpty()) {
        if (args.contains("--batch")) {
            QVERIFY(real.out.split('\n').first().endsWith(",Money,Error,Message"));
            QVERIFY(real.out.contains(",today's dollars,,\n"));
            // The batch's Money column stands before Error and Message.
            QByteArray moved;
            for (const QByteArray& line : real.out.split('\n')) {
                if (line.isEmpty())
                    continue;
                const QList<QByteArray> f = line.split(',');
                QList<QByteArray> kept = f;
                // Money is third from the end, so with 12 fields it is index 9. Error and Message
                // still count when empty, because split keeps empty fields.
                kept.removeAt(f.size() - 3);
                moved += kept.join(',') + '\n';
            }
            unmarked = moved;
        } else {
            // CSV: a last column Money.
            QVERIFY(real.out.split('\n').first().endsWith(",Money"));
            QVERIFY(real.out.contains(",today's dollars\n"));
            unmarked = withoutLastColumn(real.out);
        }
    } else {
        QVERIFY(real.out.contains(mark));
        unmarked.replace(mark, "");
    }
    QCOMPARE(unmarked, nominal.out);
}

void TestHearthwiseCalcReal::yearsDeflatedByTheirEnd() {
    const QStringList args = {"--net-worth",       "--monte-carlo", "Paths=100",
                              "YearsUntilSell=10", "Inflation=2",   "FundFee=0.25"};
    const QJsonObject nominal = json(calc(args).out);
    const QJsonObject real = json(calc(QStringList{"--real"} + args).out);
    const QJsonObject n = nominal["netWorth"].toObject();
    const QJsonObject r = real["netWorth"].toObject();
    QCOMPARE(r["Money"].toString(), QStringLiteral("today's dollars"));
    QVERIFY(!n.contains("Money"));
    // All ten years of inflation apply to the figures at the sale: 1.02^10 is about 1.2190, so a
    // nominal 121,899 would show as about 100,000.
    const double horizon = std::pow(1.02, 10);
    QVERIFY(near(r["Advantage"].toDouble(), n["Advantage"].toDouble() / horizon));
    QVERIFY(near(r["NetWorthBuy"].toDouble(), n["NetWorthBuy"].toDouble() / horizon));
    // What is today's already.
    QCOMPARE(r["BreakEvenRent"].toDouble(), n["BreakEvenRent"].toDouble());
    QCOMPARE(r["MonthlyPayment"].toDouble(), n["MonthlyPayment"].toDouble());
    const QJsonArray ny = n["Years"].toArray();
    const QJsonArray ry = r["Years"].toArray();
    QCOMPARE(ry.size(), 10);
    // Index t is year t + 1, valued at that year's end: the first entry is divided by 1.02, the
    // last by 1.02^10.
    for (qsizetype t = 0; t < ry.size(); ++t) {
        const double divisor = std::pow(1.02, double(t + 1));
        for (const char* key : {"HomeValue", "Balance", "RenterPortfolio", "NetWorthRent"})
            QVERIFY2(
                near(ry[t].toObject()[key].toDouble(), ny[t].toObject()[key].toDouble() / divisor),
                key);
    }
    QVERIFY(near(real["bridge"].toObject()["NetWorth"].toDouble(), r["Advantage"].toDouble()));
    const QJsonArray nm = nominal["monteCarlo"].toObject()["Years"].toArray();
    const QJsonArray rm = real["monteCarlo"].toObject()["Years"].toArray();
    QVERIFY(near(rm[4].toObject()["P50"].toDouble(),
                 nm[4].toObject()["P50"].toDouble() / std::pow(1.02, 5)));
    // A chance is not money. Dividing buyer and renter by the same positive number leaves whoever
    // is ahead still ahead, so the share must not move.
    QCOMPARE(rm[4].toObject()["ChanceBuyingAhead"].toDouble(),
             nm[4].toObject()["ChanceBuyingAhead"].toDouble());
}

void TestHearthwiseCalcReal::ledgerMonthsDeflatedByTheirMonth() {
    const QStringList args = {"--ledger", "YearsUntilSell=2", "Inflation=6"};
    // Trimming drops the final line break, so the split gives the header and 24 months, 25 lines,
    // and index m is month m.
    const QList<QByteArray> nominal = calc(args).out.trimmed().split('\n');
    const QList<QByteArray> real = calc(QStringList{"--real"} + args).out.trimmed().split('\n');
    QCOMPARE(real.size(), 25);
    const QList<QByteArray> header = real[0].split(',');
    const qsizetype rent = header.indexOf("Rent");
    const qsizetype balance = header.indexOf("Balance");
    for (int m = 1; m <= 24; ++m) {
        const QList<QByteArray> n = nominal[m].split(',');
        const QList<QByteArray> r = real[m].split(',');
        // The exponent is in years: month 6 divides by 1.06^0.5, about 1.0296, and month 24 by
        // 1.06^2 = 1.1236.
        const double divisor = std::pow(1.06, m / 12.0);
        QVERIFY(near(r[rent].toDouble(), n[rent].toDouble() / divisor));
        QVERIFY(near(r[balance].toDouble(), n[balance].toDouble() / divisor));
        QCOMPARE(r.last(), QByteArray("today's dollars"));
    }
    // The reset rent of 750 in month 6 at 6 % a year: 750 / 1.06^0.5 = 728.46.
    QCOMPARE(std::round(real[6].split(',')[rent].toDouble() * 100) / 100, 728.46);
}

void TestHearthwiseCalcReal::batchRowsAtTheirOwnInflation() {
    // The rows differ only in Inflation, so the second, at 0 %, gives the nominal Advantage for
    // the first; 1.03^10 is about 1.3439. --net-worth is not passed, so --real alone has to bring
    // the columns.
    const QByteArray input = "CurrentRent,YearsUntilSell,Inflation\n"
                             "900,10,3\n"
                             "900,10,0\n";
    const QList<QByteArray> lines = calc({"--batch", "--real"}, input).out.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    const QList<QByteArray> header = lines[0].split(',');
    const qsizetype advantage = header.indexOf("Advantage");
    const qsizetype money = header.indexOf("Money");
    QVERIFY(advantage > 0 && money > advantage);
    const double inflated = lines[1].split(',')[advantage].toDouble();
    const double nominal = lines[2].split(',')[advantage].toDouble();
    QVERIFY(near(inflated, nominal / std::pow(1.03, 10)));
    QCOMPARE(lines[1].split(',')[money], QByteArray("today's dollars"));
}

void TestHearthwiseCalcReal::realImpliesNetWorth() {
    const Run r = calc({"--real", "Inflation=2"});
    QCOMPARE(r.exitCode, 0);
    QVERIFY(json(r.out).contains("netWorth"));
    // -60 is below the lowest inflation accepted, so the run must end with exit code 2 and a
    // message that names the range.
    const Run bad = calc({"--real", "Inflation=-60"});
    QCOMPARE(bad.exitCode, 2);
    QVERIFY(bad.err.contains("Inflation must be from -50 to 100"));
}

QTEST_MAIN(TestHearthwiseCalcReal)
#include "tst_hearthwisecalcreal.moc"
