// The main window's Save Report as PDF and Print Report commands: where the file question
// starts, what a failed save says, and printing without a printer.

#include "FileQuestion.h"
#include "MainFixture.h"

#include <QAction>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString runTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString infoField(const QString& pdf, const QString& field) {
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

} // namespace

class TestReportCommands : public QObject {
    Q_OBJECT
private slots:
    void saveFromTheMenuRemembersTheFolder();
    void printFromTheMenuWithoutPrinters();

private:
    QTemporaryDir dir;
};

void TestReportCommands::saveFromTheMenuRemembersTheFolder() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    MainFixture fixture;
    // The simulation's saved settings reach the report's uncertainty page.
    fixture.writeIni("[NetWorth]\r\nPaths=250\r\nSeed=4242\r\n");
    hw::MainWindow* w = fixture.start();
    w->show();
    w->resetInputs();

    // The user's answers to the file question, in order; each records what it was offered.
    QStringList offered;
    QStringList answers;
    hw::FileQuestion::setAnswerer([&](QWidget*, hw::FileQuestion::Mode, const QString& caption,
                                      const QString& proposed, const QString&) {
        if (caption != QStringLiteral("Save Report as PDF"))
            return QString();
        offered << proposed;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });

    const QString first = dir.filePath(QStringLiteral("first.pdf"));
    answers << first;
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    QCOMPARE(QFileInfo(offered.value(0)).fileName(), QStringLiteral("Hearthwise report.pdf"));
    // The comparison, its schedule, net worth and its table, what would have to be true, and
    // uncertainty.
    QCOMPARE(infoField(first, QStringLiteral("Pages")).toInt(), 6);
    const QString text = runTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), first, QStringLiteral("-")})
                             .simplified();
    QVERIFY2(text.contains(QStringLiteral("Paths (simulated futures) 250")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Seed of the random draws 4242")));
    QVERIFY(fixture.boxes.empty());

    // The next question starts where the last report went; a file that cannot be written is
    // named in the error.
    const QString denied = QStringLiteral("/proc/Hearthwise report.pdf");
    answers << denied;
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    QCOMPARE(QFileInfo(offered.value(1)).absolutePath(), QDir(dir.path()).absolutePath());
    QCOMPARE(fixture.boxes.size(), size_t(1));
    QCOMPARE(fixture.boxes.front().icon, QMessageBox::Critical);
    QCOMPARE(fixture.boxes.front().title, QStringLiteral("Save Report as PDF"));
    QVERIFY(fixture.boxes.front().text.contains(denied));

    // Cancelling saves nothing and says nothing.
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    QCOMPARE(offered.size(), 3);
    QCOMPARE(fixture.boxes.size(), size_t(1));
    hw::FileQuestion::setAnswerer({});
}

void TestReportCommands::printFromTheMenuWithoutPrinters() {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer");
    MainFixture fixture;
    hw::MainWindow* w = fixture.start();
    child<QAction>(w, "mnuFilePrintReport")->trigger();
    QCOMPARE(fixture.boxes.size(), size_t(1));
    QCOMPARE(fixture.boxes.front().title, QStringLiteral("Print Report"));
    QCOMPARE(fixture.boxes.front().text,
             QStringLiteral("No printer is available. You can save the report with File > Save "
                            "Report as PDF instead."));
}

QTEST_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
