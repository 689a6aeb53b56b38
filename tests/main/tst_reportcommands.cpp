// The main window's Save Report as PDF and Print Report commands: where the file question
// starts, what a failed save says, and printing without a printer.

#include "FileQuestion.h"
#include "MainFixture.h"
#include "PaperChoice.h"
#include "ScenarioFile.h"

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
    void summaryNamesTheOpenScenarioOnThePaperPicked();
    void thePaperPickedOutlastsTheRun_data();
    void thePaperPickedOutlastsTheRun();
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
    // The summary, the comparison, its schedule, net worth, its assumptions and its table, what
    // would have to be true, and uncertainty.
    QCOMPARE(infoField(first, QStringLiteral("Pages")).toInt(), 8);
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

// The scenario open in the window names the summary, with its notes; the paper picked beside the
// file name is the report's, is proposed the next time, and is the comparison report's too.
void TestReportCommands::summaryNamesTheOpenScenarioOnThePaperPicked() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    MainFixture fixture;
    hw::MainWindow* w = fixture.start();
    w->show();
    hw::Scenario scenario = hw::defaultScenario();
    scenario.Name = QStringLiteral("Elm Street");
    scenario.Notes = QStringLiteral("Ask the lender about points.");
    const QString file = dir.filePath(QStringLiteral("elm.hearthwise"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(hw::serializeScenario(scenario));
    out.close();

    QString answer = file;
    QStringList proposedPapers;
    int pick = 0; // Letter, where the test's C locale proposes A4
    hw::FileQuestion::setAnswerer([&](QWidget*, hw::FileQuestion::Mode, const QString&,
                                      const QString&, const QString&) { return answer; });
    hw::FileQuestion::setChoiceAnswerer([&](const hw::FileQuestion::Choice& choice) {
        proposedPapers << choice.Options.value(choice.Selected);
        return pick;
    });
    // The window's values, not in any file, are let go.
    hw::MessageBox::setNextAnswer(QMessageBox::Discard);
    child<QAction>(w, "mnuFileOpenScenario")->trigger();
    hw::MessageBox::setNextAnswer(QMessageBox::NoButton);
    fixture.boxes.clear();

    answer = dir.filePath(QStringLiteral("elm.pdf"));
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    QVERIFY2(fixture.boxes.empty(),
             qPrintable(fixture.boxes.empty() ? QString() : fixture.boxes.front().text));
    QVERIFY(infoField(answer, QStringLiteral("Page size")).endsWith(QStringLiteral("(letter)")));
    const QString first =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-l"),
                                              QStringLiteral("1"), answer, QStringLiteral("-")})
            .simplified();
    QVERIFY2(first.startsWith(QStringLiteral("Summary Elm Street Ask the lender about points.")),
             qPrintable(first));

    // Proposed again, and kept.
    pick = 0;
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    QCOMPARE(proposedPapers, (QStringList{hw::PaperChoice::caption(QPageSize::A4),
                                          hw::PaperChoice::caption(QPageSize::Letter)}));
    hw::FileQuestion::setAnswerer({});
    hw::FileQuestion::setChoiceAnswerer({});
}

void TestReportCommands::thePaperPickedOutlastsTheRun_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<int>("pick"); // the option picked, -1 keeps the one proposed
    QTest::addColumn<QByteArray>("kept");
    const QString letter = hw::PaperChoice::caption(QPageSize::Letter);
    const QString a4 = hw::PaperChoice::caption(QPageSize::A4);
    QTest::newRow("none picked: the locale's, and nothing kept")
        << QByteArray() << a4 << -1 << QByteArray();
    QTest::newRow("Letter picked in an earlier run, then A4")
        << QByteArray("[Report]\r\nPaperSize=letter\r\n") << letter << 1
        << QByteArray("PaperSize=A4");
    QTest::newRow("Letter picked now") << QByteArray() << a4 << 0 << QByteArray("PaperSize=Letter");
    QTest::newRow("a paper it does not know: the locale's")
        << QByteArray("[Report]\r\nPaperSize=Legal\r\n") << a4 << -1
        << QByteArray("PaperSize=Legal");
}

// A paper picked is kept in the settings file for the next run; while none is, the file holds
// none and the report follows the locale.
void TestReportCommands::thePaperPickedOutlastsTheRun() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, proposed);
    QFETCH(int, pick);
    QFETCH(QByteArray, kept);
    MainFixture fixture;
    if (!ini.isEmpty())
        fixture.writeIni(ini);
    hw::MainWindow* w = fixture.start();
    w->show();
    QStringList offered;
    hw::FileQuestion::setAnswerer(
        [&](QWidget*, hw::FileQuestion::Mode, const QString&, const QString&, const QString&) {
            return dir.filePath(QStringLiteral("kept.pdf"));
        });
    hw::FileQuestion::setChoiceAnswerer([&](const hw::FileQuestion::Choice& choice) {
        offered << choice.Options.value(choice.Selected);
        return pick < 0 ? choice.Selected : pick;
    });
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    hw::FileQuestion::setAnswerer({});
    hw::FileQuestion::setChoiceAnswerer({});
    QCOMPARE(offered, QStringList{proposed});
    w->close();
    const QByteArray saved = fixture.readIni();
    if (kept.isEmpty())
        QVERIFY2(!saved.contains("[Report]") && !saved.contains("PaperSize"), saved.constData());
    else
        QVERIFY2(saved.contains(kept), saved.constData());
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
