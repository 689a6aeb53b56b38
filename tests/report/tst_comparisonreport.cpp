// The report of a comparison of scenarios: a PDF whose text, read back with poppler's pdftotext,
// holds the best scenario's sentence, every scenario's title, the inputs with the differing rows
// marked and the results; and a save that cannot be completed leaves the old file.

#include "ComparisonReport.h"
#include "ComparisonTable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace hw;

namespace {

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString& pdf) {
    const QRegularExpression line(QStringLiteral("^Pages:\\s*(\\d+)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// pdftotext leaves out the narrow gap before a per cent sign.
QString tight(QString text) {
    return text.replace(QStringLiteral(" %"), QStringLiteral("%"));
}

// The text line by line, runs of blanks as one, no gap before a per cent sign.
QStringList pdfLines(const QString& pdf) {
    QStringList lines;
    const QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << tight(line.simplified());
    return lines;
}

Scenario named(const QString& name) {
    Scenario s = defaultScenario();
    s.Name = name;
    return s;
}

} // namespace

class TestComparisonReport : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale::c());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
    }

    void holdsTheComparison_data();
    void holdsTheComparison();
    void saysWhichMoney_data();
    void saysWhichMoney();
    void aSaveThatCannotBeCompletedLeavesTheOldFile();
};

void TestComparisonReport::holdsTheComparison_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("uncertainMove"); // in the first scenario
    QTest::newRow("two") << 2 << false;
    QTest::newRow("four") << 4 << false;
    QTest::newRow("two, one with an uncertain move") << 2 << true;
}

void TestComparisonReport::holdsTheComparison() {
    QFETCH(int, count);
    QFETCH(bool, uncertainMove);
    std::vector<Scenario> scenarios;
    for (int i = 0; i < count; ++i) {
        Scenario s = named(QStringLiteral("Plan %1").arg(QChar(u'A' + i)));
        s.Inputs.DownPaymentPercentage = 10 + 5 * i;
        s.Inputs.YearsUntilSell = 6 + 3 * i;
        if (uncertainMove && i == 0) {
            s.NetWorth.MoveYearEarliest = 3;
            s.NetWorth.MoveYearMostLikely = 6;
            s.NetWorth.MoveYearLatest = 12;
        }
        scenarios.push_back(s);
    }
    ComparisonReport report(compareScenarios(scenarios));
    const std::vector<ComparisonRow> results = netWorthResultRows(report.comparison());
    QCOMPARE(std::count_if(results.begin(), results.end(),
                           [](const ComparisonRow& row) {
                               return row.Label ==
                                      QLatin1String("Expected advantage over the move years");
                           }),
             uncertainMove ? 1 : 0);
    const QString path = m_dir.filePath(QStringLiteral("compared %1.pdf").arg(count));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    QCOMPARE(pageCount(path), report.pageCount());
    QVERIFY(report.pageCount() >= 1);

    const QStringList lines = pdfLines(path);
    const QString all = lines.join(QLatin1Char(' '));
    QVERIFY2(all.contains(report.comparison().Summary.simplified()), qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("Page %1 of %1").arg(report.pageCount())));
    // The heading rows name every scenario, and every differing input is marked, no other.
    QVERIFY(lines.contains(report.comparison().Titles.join(QLatin1Char(' ')) +
                           QStringLiteral(" Differs")));
    const std::vector<ComparisonRow> rows = inputRows(scenarios);
    const QString mark = differsMark();
    for (const ComparisonRow& row : rows) {
        const QString line =
            tight(row.Label + QLatin1Char(' ') + row.Values.join(QLatin1Char(' ')));
        const QString expected = row.Differs ? line + QLatin1Char(' ') + mark : line;
        QVERIFY2(lines.contains(expected),
                 qPrintable(expected + QStringLiteral(" | ") +
                            lines.filter(row.Label).join(QStringLiteral(" | "))));
    }
    for (const ComparisonRow& row : results) {
        // An empty last cell leaves nothing after the one before it.
        const QString line =
            tight(row.Label + QLatin1Char(' ') + row.Values.join(QLatin1Char(' '))).trimmed();
        QVERIFY2(lines.contains(line), qPrintable(line));
    }
    QVERIFY(lines.contains(QStringLiteral("Advantage of buying by year")));
}

void TestComparisonReport::saysWhichMoney_data() {
    QTest::addColumn<bool>("todaysMoney");
    QTest::addColumn<double>("secondInflation");
    QTest::addColumn<QString>("note"); // empty: no line about the money
    QTest::newRow("as paid") << false << 3.0 << QString();
    QTest::newRow("today's dollars")
        << true << 3.0
        << "Net-worth amounts in today's dollars: each year's divided by the rise of prices since "
           "the purchase, at 3% inflation a year.";
    QTest::newRow("each at its own inflation")
        << true << 2.5
        << "Net-worth amounts in today's dollars: each year's divided by the rise of prices since "
           "the purchase, at each scenario's own inflation a year (Plan A at 3%, Plan B at "
           "2.5%).";
}

// The results' net-worth figures say which money they are in, under the heading, as the
// window's switch had them.
void TestComparisonReport::saysWhichMoney() {
    QFETCH(bool, todaysMoney);
    QFETCH(double, secondInflation);
    QFETCH(QString, note);
    Scenario a = named(QStringLiteral("Plan A"));
    a.NetWorth.Inflation = 3;
    Scenario b = named(QStringLiteral("Plan B"));
    b.NetWorth.Inflation = secondInflation;
    b.Inputs.DownPaymentPercentage = 30;
    ComparisonReport report(compareScenarios({a, b}, todaysMoney));
    const QString path =
        m_dir.filePath(QStringLiteral("money %1.pdf").arg(QTest::currentDataTag()));
    QVERIFY2(report.writePdf(path), qPrintable(report.errorString()));
    const QString all = pdfLines(path).join(QLatin1Char(' ')).simplified();
    if (note.isEmpty()) {
        QVERIFY2(!all.contains(QStringLiteral("today's dollars")), qPrintable(all));
        return;
    }
    QVERIFY2(all.contains(note), qPrintable(all));
    // Under the heading: before the inputs' table.
    QVERIFY(all.indexOf(note) < all.indexOf(QStringLiteral("Inputs")));
}

void TestComparisonReport::aSaveThatCannotBeCompletedLeavesTheOldFile() {
    const QString folder = m_dir.filePath(QStringLiteral("limited"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("compared.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    const QByteArray before("%PDF-1.4 an earlier comparison\n%%EOF\n");
    old.write(before);
    old.close();

    ComparisonReport report(
        compareScenarios({named(QStringLiteral("A")), named(QStringLiteral("B"))}));
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    small.rlim_cur = 4096; // far below the size of a whole report
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = report.writePdf(path);
    ::setrlimit(RLIMIT_FSIZE, &original);
    ::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QVERIFY2(report.errorString().contains(QStringLiteral("larger than the system allows")),
             qPrintable(report.errorString()));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), before);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("compared.pdf")});

    // A folder that does not exist is a failure with a reason too.
    ComparisonReport again(report.comparison());
    QVERIFY(!again.writePdf(m_dir.filePath(QStringLiteral("missing/compared.pdf"))));
    QVERIFY(again.errorString().contains(QStringLiteral("folder does not exist")));
}

QTEST_MAIN(TestComparisonReport)
#include "tst_comparisonreport.moc"
