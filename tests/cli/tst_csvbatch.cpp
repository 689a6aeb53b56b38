#include "CsvBatch.h"
#include "RentBuy.h"
#include "Scenario.h"

#include <QTest>

#include <string>

using namespace hw;
using namespace hw::cli;

namespace {

struct Answer {
    bool ok = false;
    std::string out;
    std::string error;
};

// Feeds the input in pieces of `piece` bytes, as a reader of a pipe would get it.
Answer batch(const std::string& input, std::size_t piece = 1 << 20,
             const Scenario& defaults = resetScenario()) {
    CsvBatch b(defaults);
    Answer a;
    a.ok = true;
    for (std::size_t at = 0; at < input.size() && a.ok; at += piece)
        a.ok = b.consume(std::string_view(input).substr(at, piece), a.out);
    if (a.ok)
        a.ok = b.finish(a.out);
    a.error = b.headerError();
    return a;
}

QList<QByteArray> lines(const std::string& out) {
    QList<QByteArray> l = QByteArray::fromStdString(out).split('\n');
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

QByteArray field(const QByteArray& line, int index) {
    return line.split(',').value(index);
}

// Column positions in an answer row.
constexpr int LineColumn = 0;
constexpr int CurrentRentColumn = 1;
constexpr int IncomeTaxRateColumn = 11;
constexpr int AmountBorrowedColumn = 12;
constexpr int TotalPaidRentColumn = 23;
constexpr int VerdictColumn = 25;

} // namespace

class TestCsvBatch : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void resultsAreTheComparisons();
    void headerErrors_data();
    void headerErrors();
    void piecesOfAnyLength_data();
    void piecesOfAnyLength();
    void missingColumnsTakeTheDefaults();
    void countsOfFailures();
};

void TestCsvBatch::rows_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("line");
    QTest::addColumn<QByteArray>("echo");  // the CurrentRent column of the answer
    QTest::addColumn<QByteArray>("error"); // the Error column; empty when the row completed
    QTest::addColumn<QByteArray>("message");

    const QByteArray header = "CurrentRent,YearsUntilSell,IncomeTaxRate\n";
    QTest::newRow("plain row") << header + "700,5,25\n"
                               << 2 << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("windows line ends")
        << QByteArray("CurrentRent,YearsUntilSell,IncomeTaxRate\r\n700,5,25\r\n") << 2
        << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("byte-order mark before the header")
        << "\xEF\xBB\xBF" + header + "700,5,25\n"
        << 2 << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("blank lines still count")
        << header + "\n\n700,5,25\n"
        << 4 << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("no line break after the last row")
        << header + "700,5,25" << 2 << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("quoted fields") << header + "\"700\",5,\"25\"\n"
                                   << 2 << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("blanks around numbers")
        << header + " 700 ,\t5,25\n"
        << 2 << QByteArray(" 700 ") << QByteArray() << QByteArray();
    QTest::newRow("money that is not a number") << header + "7oo,5,25\n"
                                                << 2 << QByteArray("7oo") << QByteArray("BadInput")
                                                << QByteArray("CurrentRent: '7oo' is not a number");
    QTest::newRow("decimal comma is not a number")
        << header + "\"700,5\",5,25\n"
        << 2 << QByteArray("\"700") << QByteArray("BadInput")
        << QByteArray("\"CurrentRent: '700,5' is not a number\"");
    QTest::newRow("years with a fraction")
        << header + "700,5.5,25\n"
        << 2 << QByteArray("700") << QByteArray("BadInput")
        << QByteArray("YearsUntilSell: '5.5' is not a whole number");
    QTest::newRow("too few fields")
        << header + "700,5\n"
        << 2 << QByteArray() << QByteArray("BadInput") << QByteArray("\"expected 3 fields");
    QTest::newRow("unterminated quote")
        << header + "\"700,5,25\n"
        << 2 << QByteArray() << QByteArray("BadInput") << QByteArray("the line is not valid CSV");
    QTest::newRow("tax rate not a number")
        << header + "700,5,abc\n"
        << 2 << QByteArray("700") << QByteArray("EConvertError")
        << QByteArray("'abc' is not a valid floating point value");
    QTest::newRow("years until sale 0") << header + "700,0,25\n"
                                        << 2 << QByteArray("700") << QByteArray("EInvalidOp")
                                        << QByteArray("Invalid floating point operation");
}

void TestCsvBatch::rows() {
    QFETCH(QByteArray, input);
    QFETCH(int, line);
    QFETCH(QByteArray, echo);
    QFETCH(QByteArray, error);
    QFETCH(QByteArray, message);

    const Answer a = batch(input.toStdString());
    QVERIFY(a.ok);
    const QList<QByteArray> l = lines(a.out);
    QCOMPARE(l.size(), 2);
    QVERIFY(l[0].startsWith("Line,CurrentRent,AnnualRentIncrease,"));
    QVERIFY(l[0].endsWith(",Error,Message"));
    QCOMPARE(field(l[1], LineColumn).toInt(), line);
    QCOMPARE(field(l[1], CurrentRentColumn), echo);
    if (error.isEmpty()) {
        QVERIFY2(l[1].endsWith(",,"), l[1].constData());
        QCOMPARE(field(l[1], VerdictColumn), QByteArray("BuyingSaves"));
    } else {
        QVERIFY2(l[1].contains("," + error + "," + message), l[1].constData());
    }
}

void TestCsvBatch::resultsAreTheComparisons() {
    const Answer a = batch("PurchasePrice,YearsUntilSell\n250000,5\n100000,20\n");
    const QList<QByteArray> l = lines(a.out);
    QCOMPARE(l.size(), 3);
    for (int row = 1; row <= 2; ++row) {
        RentBuyInputs in = resetScenario().numbers;
        in.IncomeTaxRate = 25;
        in.PurchasePrice = field(l[row], 3).toDouble();
        in.YearsUntilSell = field(l[row], 7).toInt();
        const RentBuyResults r = compareRentBuy(in);
        // Printed with round-trip precision, read back to the same bits.
        QVERIFY(field(l[row], AmountBorrowedColumn).toDouble() == r.AmountBorrowed);
        QVERIFY(field(l[row], TotalPaidRentColumn).toDouble() == r.TotalPaidRent);
        QCOMPARE(field(l[row], VerdictColumn), QByteArray(verdictName(r.Verdict)));
        QCOMPARE(field(l[row], IncomeTaxRateColumn), QByteArray("25"));
    }
}

void TestCsvBatch::headerErrors_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("error");
    QTest::newRow("empty input") << QByteArray() << QByteArray("the input has no header line");
    QTest::newRow("unknown column")
        << QByteArray("CurrentRent,Rent\n1,2\n") << QByteArray("line 1: unknown column 'Rent'");
    QTest::newRow("column twice") << QByteArray("CurrentRent,currentrent\n1,2\n")
                                  << QByteArray("line 1: column 'currentrent' appears twice");
    QTest::newRow("header not valid CSV")
        << QByteArray("\"CurrentRent\n") << QByteArray("line 1: the header line is not valid CSV");
}

void TestCsvBatch::headerErrors() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, error);
    const Answer a = batch(input.toStdString());
    QVERIFY(!a.ok);
    QCOMPARE(QByteArray::fromStdString(a.error), error);
    QVERIFY(a.out.empty());
}

void TestCsvBatch::piecesOfAnyLength_data() {
    QTest::addColumn<int>("piece");
    QTest::newRow("one byte at a time") << 1;
    QTest::newRow("seven bytes") << 7;
    QTest::newRow("a line and a bit") << 23;
}

void TestCsvBatch::piecesOfAnyLength() {
    QFETCH(int, piece);
    const std::string input = "CurrentRent,YearsUntilSell,IncomeTaxRate\r\n700,5,25\r\n800,x,25\r\n"
                              "\"900\",0,\"2,5\"\r\n1000,12,28";
    const Answer whole = batch(input);
    const Answer pieces = batch(input, static_cast<std::size_t>(piece));
    QCOMPARE(lines(whole.out).size(), 5);
    QCOMPARE(pieces.out, whole.out);
}

void TestCsvBatch::missingColumnsTakeTheDefaults() {
    Scenario defaults = resetScenario();
    defaults.numbers.InterestRate = 6.25;
    defaults.incomeTaxRate = "28";
    const Answer a = batch("YearsUntilSell\n9\n", 1 << 20, defaults);
    const QList<QByteArray> l = lines(a.out);
    QVERIFY(l[1].startsWith("2,750,2,150000,20,30,6.25,9,1,1,1500,28,120000,"));
}

void TestCsvBatch::countsOfFailures() {
    CsvBatch b(resetScenario());
    std::string out;
    QVERIFY(b.consume("YearsUntilSell,IncomeTaxRate\n1,25\nx,25\n0,25\n2,\n3,25\n", out));
    QVERIFY(b.finish(out));
    QCOMPARE(b.rows(), 5);
    QCOMPARE(b.badInputRows(), 1);
    QCOMPARE(b.failedCalculations(), 2);
}

QTEST_APPLESS_MAIN(TestCsvBatch)
#include "tst_csvbatch.moc"
