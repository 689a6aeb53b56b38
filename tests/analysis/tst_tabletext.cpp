// The clipboard text both yearly tables copy: the layout of lines and cells, and numbers as a
// spreadsheet pasted into reads them.

#include "TableText.h"

#include <QTest>

class TestTableText : public QObject {
    Q_OBJECT
private slots:
    void linesAndCells();
    void plainNumbers_data();
    void plainNumbers();
};

void TestTableText::linesAndCells() {
    const QString text =
        hw::tabSeparated({QStringLiteral("Year"), QStringLiteral("Rent")}, 2,
                         [](int r, int c) { return QStringLiteral("%1.%2").arg(r).arg(c); });
    QCOMPARE(text, QStringLiteral("Year\tRent\n0.0\t0.1\n1.0\t1.1\n"));
    // No rows: the titles alone, still ending their line.
    QCOMPARE(hw::tabSeparated({QStringLiteral("Year")}, 0, [](int, int) { return QString(); }),
             QStringLiteral("Year\n"));
}

void TestTableText::plainNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("no grouping") << c << 1234567.891 << 2 << "1234567.89";
    QTest::newRow("rounded half up") << c << 0.125 << 2 << "0.13";
    QTest::newRow("negative") << c << -46603.64 << 2 << "-46603.64";
    QTest::newRow("a negative that rounds to nothing") << c << -0.004 << 2 << "0.00";
    QTest::newRow("whole") << c << 2.5 << 0 << "3";
    QTest::newRow("German comma, no grouping") << german << -9000.5 << 2 << "-9000,50";
    // Swedish writes its minus sign as U+2212.
    QTest::newRow("the locale's minus sign")
        << QLocale(QLocale::Swedish, QLocale::Sweden) << -1.5 << 2 << QStringLiteral("\u22121,50");
}

void TestTableText::plainNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(hw::plainNumber(value, locale, decimals), text);
}

QTEST_GUILESS_MAIN(TestTableText)
#include "tst_tabletext.moc"
