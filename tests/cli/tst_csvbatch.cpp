#include "CsvBatch.h"
#include "InputText.h"
#include "RentBuy.h"

#include <QTest>

#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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
             const Scenario& defaults = hw::defaultScenario()) {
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
    void overlongLines_data();
    void overlongLines();
    void emptyCellsTakeTheResetValues_data();
    void emptyCellsTakeTheResetValues();
    void sameResultsBitForBit();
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
        << 2 << QByteArray("700") << QByteArray() << QByteArray();
    QTest::newRow("exponent echoed as a plain decimal")
        << header + "7.5e2,5,25\n"
        << 2 << QByteArray("750") << QByteArray() << QByteArray();
    QTest::newRow("plain decimal echoed as written")
        << header + "700.50,5,25\n"
        << 2 << QByteArray("700.50") << QByteArray() << QByteArray();
    QTest::newRow("empty cell takes the Reset value")
        << header + ",5,25\n"
        << 2 << QByteArray("750") << QByteArray() << QByteArray();
    QTest::newRow("blank cell takes the Reset value")
        << header + "  ,5,25\n"
        << 2 << QByteArray("750") << QByteArray() << QByteArray();
    QTest::newRow("quoted empty cell takes the Reset value")
        << header + "\"\",5,\"\"\n"
        << 2 << QByteArray("750") << QByteArray() << QByteArray();
    QTest::newRow("money that is not a number") << header + "7oo,5,25\n"
                                                << 2 << QByteArray("7oo") << QByteArray("BadInput")
                                                << QByteArray("CurrentRent: '7oo' is not a number");
    QTest::newRow("quote after the first eight bytes")
        << header + "700.0000,5,\"2,5\"\n"
        << 2 << QByteArray("700.0000") << QByteArray("EConvertError")
        << QByteArray("\"'2,5' is not a valid floating point value\"");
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
        << 2 << QByteArray() << QByteArray("BadInput")
        << QByteArray("line 2 has 2 fields where the header line has 3");
    QTest::newRow("too many fields")
        << header + "\n700,5,25,\n"
        << 3 << QByteArray() << QByteArray("BadInput")
        << QByteArray("line 3 has 4 fields where the header line has 3");
    QTest::newRow("unterminated quote")
        << header + "\"700,5,25\n"
        << 2 << QByteArray() << QByteArray("BadInput") << QByteArray("line 2 is not valid CSV");
    QTest::newRow("beyond a double")
        << header + "1e309,5,25\n"
        << 2 << QByteArray("1e309") << QByteArray("BadInput")
        << QByteArray("CurrentRent: '1e309' is out of range (too large)");
    QTest::newRow("a long value is cut in the message")
        << header + QByteArray(5000, '7') + "x,5,25\n"
        << 2 << QByteArray(5000, '7') + "x" << QByteArray("BadInput")
        << "CurrentRent: '" + QByteArray(40, '7') + "...' is not a number";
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
        RentBuyInputs in = hw::defaultScenario().Inputs;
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
    Scenario defaults = hw::defaultScenario();
    defaults.Inputs.InterestRate = 6.25;
    defaults.IncomeTaxRateText = QStringLiteral("28");
    const Answer a = batch("YearsUntilSell\n9\n", 1 << 20, defaults);
    const QList<QByteArray> l = lines(a.out);
    QVERIFY(l[1].startsWith("2,750,2,150000,20,30,6.25,9,1,1,1500,28,120000,"));
}

void TestCsvBatch::countsOfFailures() {
    CsvBatch b(hw::defaultScenario());
    std::string out;
    QVERIFY(b.consume("YearsUntilSell,IncomeTaxRate\n1,25\nx,25\n0,25\n2,\n3,25\n4,abc\n", out));
    QVERIFY(b.finish(out));
    QCOMPARE(b.rows(), 6);
    QCOMPARE(b.badInputRows(), 1);
    QCOMPARE(b.failedCalculations(), 2); // 0 years, and a tax rate that is not a number
    QCOMPARE(b.firstFailedLine(), 3);
    QCOMPARE(QString::fromStdString(b.firstFailure()),
             QString("YearsUntilSell: 'x' is not a whole number"));
}

void TestCsvBatch::overlongLines_data() {
    QTest::addColumn<int>("piece"); // log2 of the bytes a piece
    QTest::newRow("read whole") << 30;
    QTest::newRow("in pieces of 64 KiB") << 16;
}

// A line of a few megabytes is refused without being kept, and the next line is read.
void TestCsvBatch::overlongLines() {
    QFETCH(int, piece);
    const std::string longLine(3 * CsvBatch::MaxLineLength, '7');
    const std::string input = "CurrentRent\n" + longLine + "\n800\n" + longLine;
    const Answer a = batch(input, std::size_t(1) << piece);
    QVERIFY(a.ok);
    const QList<QByteArray> l = lines(a.out);
    QCOMPARE(l.size(), 4);
    QVERIFY2(l[1].endsWith(",BadInput,line 2 is longer than 1048576 characters"), l[1].constData());
    QCOMPARE(field(l[2], CurrentRentColumn), QByteArray("800"));
    QVERIFY(l[3].endsWith(",BadInput,line 4 is longer than 1048576 characters"));

    const Answer header = batch(longLine + "\n800\n", std::size_t(1) << piece);
    QVERIFY(!header.ok);
    QCOMPARE(QByteArray::fromStdString(header.error),
             QByteArray("line 1 is longer than 1048576 characters"));
}

void TestCsvBatch::emptyCellsTakeTheResetValues_data() {
    QTest::addColumn<QString>("key");
    for (const hw::InputInfo& k : classicInputs())
        QTest::newRow(k.Key) << QString(k.Key);
}

// Whatever the options say, an empty cell is the Reset value: the row then compares exactly as
// a row holding that value.
void TestCsvBatch::emptyCellsTakeTheResetValues() {
    QFETCH(QString, key);
    const std::size_t index = static_cast<std::size_t>(findInputKey(key.toStdString()));
    Scenario options = hw::defaultScenario();
    QCOMPARE(setInput(options, 0, "900"), ParseResult::Ok);
    QCOMPARE(setInput(options, 2, "210000"), ParseResult::Ok);
    QCOMPARE(setInput(options, 6, "12"), ParseResult::Ok);
    QCOMPARE(setInput(options, 10, "33"), ParseResult::Ok);
    QCOMPARE(setInput(options, index, index == 10 ? "15" : "3"), ParseResult::Ok);

    const std::string reset = inputText(hw::defaultScenario(), index);
    const std::string other = key == "TermInYears" ? "YearsUntilSell" : "TermInYears";
    const std::string header = key.toStdString() + "," + other + "\n";
    const Answer empty = batch(header + ",9\n", 1 << 20, options);
    const Answer given = batch(header + reset + ",9\n", 1 << 20, options);
    const QList<QByteArray> e = lines(empty.out);
    const QList<QByteArray> g = lines(given.out);
    QCOMPARE(e.size(), 2);
    QCOMPARE(field(e[1], int(index) + 1), QByteArray::fromStdString(reset));
    QCOMPARE(e[1], g[1]);
}

// Random sweeps as users write them, every input with two or three decimals: the batch gives what
// the comparison gives for the numbers from_chars reads, to the last bit.
void TestCsvBatch::sameResultsBitForBit() {
    std::mt19937_64 random(33);
    auto decimal = [&](double low, double high) {
        const double v = low + (high - low) * std::uniform_real_distribution<double>(0, 1)(random);
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed,
                                       2 + static_cast<int>(random() % 2))
                             .ptr;
        return std::string(text, end);
    };
    std::string input = "CurrentRent,AnnualRentIncrease,PurchasePrice,DownPaymentPercentage,"
                        "TermInYears,InterestRate,YearsUntilSell,HomeAppreciationPercentage,"
                        "PropertyTaxRate,AnnualHomeownersInsurance,IncomeTaxRate\n";
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 2000; ++i) {
        rows.push_back({decimal(300, 4000), decimal(0, 8), decimal(50000, 900000), decimal(0, 40),
                        std::to_string(5 + random() % 36), decimal(1, 12),
                        std::to_string(1 + random() % 40), decimal(-3, 8), decimal(0, 3),
                        decimal(300, 4000), decimal(0, 45)});
        for (std::size_t c = 0; c < rows.back().size(); ++c)
            input += (c == 0 ? "" : ",") + rows.back()[c];
        input += '\n';
    }
    const QList<QByteArray> out = lines(batch(input).out);
    QCOMPARE(out.size(), int(rows.size()) + 1);
    auto read = [](const std::string& s) {
        double v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& in = rows[r];
        RentBuyInputs n;
        n.CurrentRent = read(in[0]);
        n.AnnualRentIncrease = read(in[1]);
        n.PurchasePrice = read(in[2]);
        n.DownPaymentPercentage = read(in[3]);
        n.TermInYears = std::stoi(in[4]);
        n.InterestRate = read(in[5]);
        n.YearsUntilSell = std::stoi(in[6]);
        n.HomeAppreciationPercentage = read(in[7]);
        n.PropertyTaxRate = read(in[8]);
        n.AnnualHomeownersInsurance = read(in[9]);
        n.IncomeTaxRate = read(in[10]);
        const RentBuyResults e = compareRentBuy(n);
        const QList<QByteArray> f = out[int(r) + 1].split(',');
        const double expected[] = {
            e.AmountBorrowed,     e.MonthlyPayment,    e.TotalExpendituresBUYING,
            e.RemainingBalance,   e.AppreciatedValue,  e.TotalEquity,
            e.TaxSavings,         e.AveragePaymentBuy, e.TotalPaidBuy,
            e.AveragePaymentRent, e.TotalPaidRent,     e.TotalSavings};
        const int columns[] = {12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
        for (std::size_t c = 0; c < std::size(columns); ++c) {
            const double got = read(f[columns[c]].toStdString());
            QVERIFY2(std::memcmp(&got, &expected[c], sizeof got) == 0,
                     qPrintable(QString("row %1 column %2").arg(r).arg(columns[c])));
        }
        QCOMPARE(f[VerdictColumn], QByteArray(verdictName(e.Verdict)));
    }
}

QTEST_APPLESS_MAIN(TestCsvBatch)
#include "tst_csvbatch.moc"
