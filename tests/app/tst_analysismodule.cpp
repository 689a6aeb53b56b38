// The windows beyond the classic one and the report come from the module beside the program,
// loaded the first time one of them is opened. This test is linked as the program is (its
// layers whole and exported, no windows of its own) and lies in a folder of its own, so that
// it can take the module away, damage it or put it there: without a module that loads, every
// command that needs it says which file could not be loaded, opens nothing and leaves the
// classic window working; with it, the windows open and the report is written.

#include "MainFixture.h"

#include "AnalysisWindowsLoader.h"
#include "FileQuestion.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The module the build made, which the test copies beside itself when it wants one.
const QString BuiltModule = QStringLiteral(HEARTHWISE_BUILT_MODULE);

// The texts of the message boxes shown, for a failure to show.
QByteArray boxTexts(const MainFixture& fixture) {
    QStringList texts;
    for (const hw::MessageBox::Shown& box : fixture.boxes)
        texts << box.text;
    return texts.join(QLatin1Char('\n')).toLocal8Bit();
}

QWidget* topLevelNamed(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            return widget;
    return nullptr;
}

} // namespace

class TestAnalysisModule : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // Without the module, then with a damaged one, before the real one is ever loaded: once
    // loaded, a library stays in the process.
    void withoutTheModule_data();
    void withoutTheModule();
    void aDamagedModule();
    void theModuleBesideTheProgram_data();
    void theModuleBesideTheProgram();
    void theReportThroughTheModule();

private:
    void commandNeedsTheModule(const char* command, const QString& title);
    void useTheBuiltModule();
};

void TestAnalysisModule::init() {
    QFile::remove(hw::AnalysisWindowsLoader::path());
}

void TestAnalysisModule::cleanup() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName().startsWith(QLatin1String("frm")))
            delete widget;
    QFile::remove(hw::AnalysisWindowsLoader::path());
    hw::FileQuestion::setAnswerer({});
}

void TestAnalysisModule::withoutTheModule_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("title");
    const QString program = hw::MessageBox::applicationTitle();
    QTest::newRow("year by year") << "mnuFileYearByYear" << program;
    QTest::newRow("net worth") << "mnuFileNetWorth" << program;
    QTest::newRow("compare scenarios") << "mnuFileCompareScenarios" << program;
    QTest::newRow("save report") << "mnuFileSaveReport" << QStringLiteral("Save Report as PDF");
    QTest::newRow("print report") << "mnuFilePrintReport" << QStringLiteral("Print Report");
}

void TestAnalysisModule::withoutTheModule() {
    QFETCH(QString, command);
    QFETCH(QString, title);
    QVERIFY(!QFile::exists(hw::AnalysisWindowsLoader::path()));
    commandNeedsTheModule(qPrintable(command), title);
}

void TestAnalysisModule::aDamagedModule() {
    QFile damaged(hw::AnalysisWindowsLoader::path());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray("\x7f"
                             "ELF",
                             4) +
                  QByteArray(4096, '\0'));
    damaged.close();
    commandNeedsTheModule("mnuFileNetWorth", hw::MessageBox::applicationTitle());
}

void TestAnalysisModule::commandNeedsTheModule(const char* command, const QString& title) {
    MainFixture fixture;
    hw::MainWindow* w = fixture.start();
    const QString summary = child<QLabel>(w, "lblSummary")->text();
    QVERIFY(!summary.isEmpty());

    child<QAction>(w, command)->trigger();
    QCOMPARE(int(fixture.boxes.size()), 1);
    const hw::MessageBox::Shown& box = fixture.boxes.front();
    QCOMPARE(box.title, title);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(hw::AnalysisWindowsLoader::path())),
             qPrintable(box.text));
    for (const char* window : {"frmYearByYear", "frmNetWorth", "frmCompareScenarios"})
        QVERIFY(!topLevelNamed(QLatin1String(window)));

    // The classic comparison goes on as before.
    field(w, "edtInterestRate")->setText(QStringLiteral("12"));
    w->recalculate();
    QVERIFY(child<QLabel>(w, "lblSummary")->text() != summary);
    QCOMPARE(int(fixture.boxes.size()), 1);
}

void TestAnalysisModule::useTheBuiltModule() {
    QVERIFY2(QFile::copy(BuiltModule, hw::AnalysisWindowsLoader::path()), qPrintable(BuiltModule));
}

void TestAnalysisModule::theModuleBesideTheProgram_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("year by year") << "mnuFileYearByYear"
                                  << "frmYearByYear";
    QTest::newRow("net worth") << "mnuFileNetWorth"
                               << "frmNetWorth";
    QTest::newRow("compare scenarios") << "mnuFileCompareScenarios"
                                       << "frmCompareScenarios";
}

void TestAnalysisModule::theModuleBesideTheProgram() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    useTheBuiltModule();
    MainFixture fixture;
    hw::MainWindow* w = fixture.start();
    child<QAction>(w, qPrintable(command))->trigger();
    QVERIFY2(fixture.boxes.empty(), boxTexts(fixture).constData());
    QWidget* opened = topLevelNamed(window);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    // The same one comes to the front the next time.
    child<QAction>(w, qPrintable(command))->trigger();
    QCOMPARE(topLevelNamed(window), opened);
}

void TestAnalysisModule::theReportThroughTheModule() {
    useTheBuiltModule();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    hw::FileQuestion::setAnswerer([&](QWidget*, hw::FileQuestion::Mode, const QString&,
                                      const QString&, const QString&) { return path; });
    MainFixture fixture;
    hw::MainWindow* w = fixture.start();
    child<QAction>(w, "mnuFileSaveReport")->trigger();
    QVERIFY2(fixture.boxes.empty(), boxTexts(fixture).constData());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
}

QTEST_MAIN(TestAnalysisModule)
#include "tst_analysismodule.moc"
