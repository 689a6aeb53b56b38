// The report in today's dollars: its net-worth pages deflated and saying so, the classic page as
// paid, and back to the figures as paid bit for bit.
#include "Report.h"
#include "ReportTexts.h"
#include "TodaysMoney.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace hw;

namespace {

// The -raw mode gives the text in the order it was drawn, and simplified() folds each run of
// whitespace into one space, so a phrase that wraps onto a second line is still found as one
// string. A timeout or a nonzero exit gives an empty string.
QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// The expected divisor in figuresDeflatedAndBack reads YearsUntilSell from this same function, so
// a change of the horizon here carries over to it.
RentBuyInputs inputs() {
    RentBuyInputs in = resetInputs();
    in.IncomeTaxRate = 25;
    return in;
}

// The 3 is repeated in the tests as the factor 1.03 and as the text "3 % inflation", so the three
// must change together.
NetWorthAssumptions inflated() {
    NetWorthAssumptions a;
    a.Inflation = 3;
    return a;
}

// The catalogue's range for Paths is 100 to 1000000, so 200 is a small run that the simulation
// still accepts.
MonteCarloSettings fewPaths() {
    MonteCarloSettings s;
    s.Paths = 200;
    return s;
}

// Both positions are measured downwards from the top of the page, so the gap between two lines is
// the lower line's top less the upper line's bottom.
struct TextLine {
    double top = 0;
    double bottom = 0;
    QString text;
};

// Each page's lines of text from top to bottom, with where they lie in points.
std::vector<std::vector<TextLine>> pdfLines(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    std::vector<std::vector<TextLine>> pages;
    QXmlStreamReader xml(process.readAllStandardOutput());
    while (!xml.atEnd()) {
        // readNextStartElement() also returns false at an end tag, so false does not mean the
        // document is finished. Going on until atEnd() makes this a flat walk that meets pages,
        // lines and words at whatever depth they are nested.
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QStringLiteral("page")) {
            pages.emplace_back();
        } else if (xml.name() == QStringLiteral("line") && !pages.empty()) {
            // The text starts empty; the word elements nested in this line come next and are
            // appended to the last entry.
            pages.back().push_back({xml.attributes().value(QStringLiteral("yMin")).toDouble(),
                                    xml.attributes().value(QStringLiteral("yMax")).toDouble(),
                                    {}});
        } else if (xml.name() == QStringLiteral("word") && !pages.empty() &&
                   !pages.back().empty()) {
            QString& text = pages.back().back().text;
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + xml.readElementText();
        }
    }
    // The tool groups lines by blocks, which need not run strictly down the page. Sorting by top
    // makes the next entry the next line down, and the stable sort keeps the tool's order for
    // lines with equal tops.
    for (std::vector<TextLine>& lines : pages)
        std::stable_sort(lines.begin(), lines.end(),
                         [](const TextLine& a, const TextLine& b) { return a.top < b.top; });
    return pages;
}

} // namespace

// Each test builds its own Report from inputs(), inflated() and fewPaths(), so a switch to today's
// dollars in one cannot leak into another. Those that read a PDF back skip when pdftotext is
// missing; figuresDeflatedAndBack works on the figures alone and runs anyway.
class TestReportTodaysMoney : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so numbers in the texts
    // compared here do not depend on the machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }
    void figuresDeflatedAndBack();
    void pagesSaySo();
    void summaryCountsTheClassicTotalInTheSameMoney_data();
    void summaryCountsTheClassicTotalInTheSameMoney();
    void noteStandsApartFromTheLineBelow_data();
    void noteStandsApartFromTheLineBelow();
};

void TestReportTodaysMoney::figuresDeflatedAndBack() {
    Report report(inputs(), inflated(), fewPaths());
    // Copied by value before the switch, because the figures as paid are needed later to check
    // both the deflated ones and the way back.
    const NetWorthResult nominal = *report.netWorth();
    const double p50 = report.monteCarlo()->Years.back().P50;
    const double classic = report.results().TotalSavings;
    QVERIFY(report.moneyNote().isEmpty());
    report.setTodaysMoney(true);
    // Prices grow by 1.03 a year up to the sale. For a sale after 10 years the divisor would be
    // about 1.3439, and 100,000 dollars then would count as about 74,409 of today's.
    const double divisor = std::pow(1.03, inputs().YearsUntilSell);
    QVERIFY(std::fabs(report.netWorth()->Advantage - nominal.Advantage / divisor) < 1e-6);
    QVERIFY(std::fabs(report.bridge()->NetWorth - report.netWorth()->Advantage) < 1e-6);
    QVERIFY(std::fabs(report.monteCarlo()->Years.back().P50 - p50 / divisor) < 1e-6);
    QVERIFY(std::fabs(report.sensitivity()->Advantage - nominal.Advantage / divisor) < 1e-6);
    // The classic total stays as paid in results() even while the switch is on; the summary test
    // below converts it for itself.
    QCOMPARE(report.results().TotalSavings, classic);
    QVERIFY(report.moneyNote().contains(QStringLiteral("3 % inflation")));
    // Twice on is once.
    report.setTodaysMoney(true);
    QVERIFY(std::fabs(report.netWorth()->Advantage - nominal.Advantage / divisor) < 1e-6);
    report.setTodaysMoney(false);
    // Compared with == because QCOMPARE allows doubles a small relative difference. Dividing by
    // the divisor and multiplying back could miss the last bit and would fail here.
    QVERIFY(report.netWorth()->Advantage == nominal.Advantage);
    QVERIFY(report.monteCarlo()->Years.back().P50 == p50);
    QVERIFY(report.moneyNote().isEmpty());
}

void TestReportTodaysMoney::pagesSaySo() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    Report report(inputs(), inflated(), fewPaths());
    report.setTodaysMoney(true);
    QVERIFY2(report.writePdf(path, QPageSize::Letter), qPrintable(report.errorString()));
    const QString text = pdfText(path);
    // The summary and the three net-worth pages, and not the classic one.
    QCOMPARE(text.count(QStringLiteral("Amounts in today's dollars")), 4);
    Report paid(inputs(), inflated(), fewPaths());
    const QString nominal = dir.filePath(QStringLiteral("paid.pdf"));
    QVERIFY(paid.writePdf(nominal, QPageSize::Letter));
    QVERIFY(!pdfText(nominal).contains(QStringLiteral("today's dollars")));
}

void TestReportTodaysMoney::summaryCountsTheClassicTotalInTheSameMoney_data() {
    QTest::addColumn<bool>("todaysMoney");
    QTest::newRow("as paid") << false;
    QTest::newRow("today's dollars") << true;
}

// The Summary's costs-only line gives the classic total in the money of the waterfall beside it,
// whose first bar is that total, and says which money that is.
void TestReportTodaysMoney::summaryCountsTheClassicTotalInTheSameMoney() {
    QFETCH(bool, todaysMoney);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summary.pdf"));
    Report report(inputs(), inflated(), fewPaths());
    report.setTodaysMoney(todaysMoney);
    QVERIFY2(report.writePdf(path, QPageSize::A4), qPrintable(report.errorString()));
    // Pages 1 to 1 are read, so the same words on a later page cannot satisfy the checks on the
    // summary.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-raw"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(120000));
    const QString summary = QString::fromUtf8(process.readAllStandardOutput()).simplified();

    const RentBuyResults& classic = report.results();
    // The sentence expected below says "buying saves", which fits this verdict alone, so a change
    // of the inputs that turns the result fails here first.
    QCOMPARE(classic.Verdict, RentBuyVerdict::BuyingSaves);
    // The total is deflated from the end of the horizon year with the report's own inputs and
    // assumptions, or taken unchanged when the switch is off.
    const double shown =
        todaysMoney ? TodaysMoney(inflated().Inflation)
                          .atYearEnd(classic.TotalSavings,
                                     netWorthHorizon(report.inputs(), report.assumptions()))
                    : classic.TotalSavings;
    QVERIFY(std::fabs(report.bridge()->Classic - shown) < 1e-6);
    const QLocale c = QLocale::c();
    QVERIFY2(summary.contains(QStringLiteral("Costs only (the classic view) buying saves ") +
                              wholeMoney(c, shown)),
             qPrintable(summary));
    // Two truth values are compared, so the sentence must be there with the switch on and must be
    // absent with it off.
    QCOMPARE(summary.contains(QStringLiteral("The costs-only total is in today's dollars too")),
             todaysMoney);
}

void TestReportTodaysMoney::noteStandsApartFromTheLineBelow_data() {
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("Letter") << QPageSize::Letter;
    QTest::newRow("A4") << QPageSize::A4;
}

// On every page that says which money it shows, the line that says so is a paragraph apart from
// the bold line under it, not run into it.
void TestReportTodaysMoney::noteStandsApartFromTheLineBelow() {
    QFETCH(QPageSize::PageSizeId, paper);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    Report report(inputs(), inflated(), fewPaths());
    report.setTodaysMoney(true);
    QVERIFY2(report.writePdf(path, paper), qPrintable(report.errorString()));
    const QString note = report.moneyNote();
    // Counted because a PDF that gave no lines would skip the loop and every check in it; the
    // count at the end then fails.
    int notes = 0;
    for (const std::vector<TextLine>& lines : pdfLines(path)) {
        const auto first = std::find_if(lines.begin(), lines.end(), [&](const TextLine& line) {
            return line.text.startsWith(QStringLiteral("Amounts in today's dollars"));
        });
        if (first == lines.end())
            continue;
        ++notes;
        // The note's paragraph (on the summary it goes on to say which money the costs-only
        // total is in) ends on the first line after the note's own words that ends a sentence.
        QString paragraph;
        auto last = first;
        for (; last != lines.end(); ++last) {
            paragraph += last->text + u' ';
            if (paragraph.contains(note) && last->text.endsWith(u'.'))
                break;
        }
        // The order of the two tests matters: std::next may not be applied to the end iterator.
        // Together they ensure that a line exists below the paragraph before it is dereferenced.
        QVERIFY2(last != lines.end() && std::next(last) != lines.end(), qPrintable(paragraph));
        const TextLine& below = *std::next(last);
        // The lines of one paragraph touch; the next paragraph is set off by a gap.
        QVERIFY2(below.top - last->bottom >= 6,
                 qPrintable(QStringLiteral("%1 points between \"%2\" and \"%3\"")
                                .arg(below.top - last->bottom)
                                .arg(last->text, below.text)));
    }
    // The summary and the three net-worth pages.
    QCOMPARE(notes, 4);
}

// The main function made here sets up a GUI application, which Qt needs for fonts and text
// drawing. The .moc include must follow because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestReportTodaysMoney)
#include "tst_reporttodaysmoney.moc"
