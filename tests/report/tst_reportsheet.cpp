// The report's page engine: blocks go on a new page only when they do not fit, a block taller
// than a page stays on an empty one, the footer numbers every page, and a PDF that cannot be
// drawn or saved says why and writes nothing.

#include "ReportPdf.h"
#include "ReportSheet.h"

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;

namespace {

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

class TestReportSheet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }
    void blocksFlowOntoNewPages_data();
    void blocksFlowOntoNewPages();
    void failuresSayWhyAndWriteNothing();

private:
    QTemporaryDir m_dir;
};

void TestReportSheet::blocksFlowOntoNewPages_data() {
    QTest::addColumn<bool>("countFirst");
    QTest::addColumn<QString>("lastFooter");
    QTest::newRow("total counted first") << true << QStringLiteral("Page 3 of 3");
    QTest::newRow("total not known") << false << QStringLiteral("Page 3");
}

void TestReportSheet::blocksFlowOntoNewPages() {
    QFETCH(bool, countFirst);
    QFETCH(QString, lastFooter);
    // What the last drawing found: whether each block broke the page, and the page and y after.
    QList<bool> broke;
    QList<int> pages;
    double yAfterBreak = -1;
    const auto paint = [&](QPagedPaintDevice& device, int total) -> int {
        broke.clear();
        pages.clear();
        QPainter painter(&device);
        ReportSheet sheet(device, painter, QStringLiteral("Engine check"), QStringLiteral("today"),
                          total);
        const double half = sheet.bottom() / 2;
        // Two halves fill the first page exactly; a third goes on.
        broke << sheet.need(half);
        sheet.y += half;
        broke << sheet.need(half);
        sheet.y += half;
        broke << sheet.need(1);
        pages << sheet.page();
        yAfterBreak = sheet.y;
        sheet.flowingParagraph(reportFont(9), QStringLiteral("Second page text"));
        // Taller than a page: on a page of its own, never an endless run of new ones.
        broke << sheet.need(2 * sheet.bottom());
        pages << sheet.page();
        broke << sheet.need(2 * sheet.bottom());
        sheet.finish();
        return sheet.page();
    };
    const QString path = m_dir.filePath(QStringLiteral("flow %1.pdf").arg(countFirst));
    QString error;
    QCOMPARE(writeReportPdf(path, {QStringLiteral("check"), 72, countFirst}, paint, error), 3);
    QVERIFY(error.isEmpty());
    QCOMPARE(broke, (QList<bool>{false, false, true, true, false}));
    QCOMPARE(pages, (QList<int>{2, 3}));
    QCOMPARE(yAfterBreak, 0.0);
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Second page text")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Engine check today ") + lastFooter), qPrintable(text));
}

void TestReportSheet::failuresSayWhyAndWriteNothing() {
    const QString path = m_dir.filePath(QStringLiteral("missing folder/report.pdf"));
    QString error;
    const auto paint = [](QPagedPaintDevice& device, int) -> int {
        QPainter painter(&device);
        ReportSheet sheet(device, painter, QString(), QString(), 0);
        sheet.finish();
        return sheet.page();
    };
    QCOMPARE(writeReportPdf(path, {QStringLiteral("check")}, paint, error), 0);
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));

    const auto nothing = [](QPagedPaintDevice&, int) -> int { return 0; };
    QCOMPARE(writeReportPdf(m_dir.filePath(QStringLiteral("none.pdf")), {}, nothing, error), 0);
    QCOMPARE(error, QStringLiteral("The report could not be drawn."));
}

QTEST_MAIN(TestReportSheet)
#include "tst_reportsheet.moc"
