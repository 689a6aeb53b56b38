// Scenario files as the main window uses them: the File menu's commands, the title and its
// modified mark, the question about unsaved changes, the recent files and the messages about
// files that cannot be opened.

#include "ChmFile.h"
#include "ChmUnpacker.h"
#include "CompareScenariosWindow.h"
#include "FileQuestion.h"
#include "MainFixture.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"
#include "ScenarioPropertiesDialog.h"
#include "WindowValues.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

const QString Classic = QStringLiteral("Hearthwise, 4.5.1");

const char* const resultFields[] = {
    "edtAmountBorrowed",     "edtMonthlyPayment",    "edtTotalExpendituresBUYING",
    "edtAppreciatedValue",   "edtRemainingBalance",  "edtTotalEquity",
    "edtTaxSavings",         "edtAveragePaymentBuy", "edtTotalPaidBuy",
    "edtAveragePaymentRent", "edtTotalPaidRent",     "edtTotalSavings"};

QStringList figures(const QObject* w) {
    QStringList shown;
    for (const char* name : resultFields)
        shown.append(field(w, name)->text());
    shown.append(child<QLabel>(w, "lblSummary")->text());
    return shown;
}

QAction* command(const QObject* w, const char* name) {
    return child<QAction>(w, name);
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestScenarios : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void fileMenuOrder();
    void roundTripKeepsTheFigures();
    void titleFollowsTheScenario();
    void windowsBesideSaveAndNameTheScenario_data();
    void windowsBesideSaveAndNameTheScenario();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void newAndOpenAskFirst();
    void valuesNoFileHoldsAskFirst_data();
    void valuesNoFileHoldsAskFirst();
    void recentFilesNewestFirstAndMissingFilesLeave();
    void badFilesChangeNothing_data();
    void badFilesChangeNothing();
    void missingKeysAndWarningsAreListedOnce();
    void taxRateInACommaLocale();
    void propertiesNameTheScenario();
    void helpFileHasTheTopic();

private:
    // The window shows the Reset values, which New and Open replace without a question.
    hw::MainWindow* start() {
        fixture->writeIni("[GeneralValues]\nRun=1\n");
        hw::MainWindow* w = fixture->start();
        w->resetInputs();
        return w;
    }
    QString path(const QString& name) const { return files.filePath(name); }
    QString writeFile(const QString& name, const QByteArray& text) const {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write a scenario file");
        file.write(text);
        return path(name);
    }
    // The save dialog answers with `answer`; the last question's proposed path is kept.
    void answerSaveWith(const QString& answer) {
        saveAnswer = answer;
        answerQuestions();
    }
    void answerOpenWith(const QString& answer) {
        openAnswer = answer;
        answerQuestions();
    }
    // A question without an answer is cancelled, which the test then sees.
    void answerQuestions() {
        hw::FileQuestion::setAnswerer([this](QWidget* parent, hw::FileQuestion::Mode mode,
                                             const QString&, const QString& proposed,
                                             const QString& filter) {
            if (mode == hw::FileQuestion::Mode::Open)
                return openAnswer.value_or(QString());
            if (!saveAnswer)
                return QString();
            askedOver = parent;
            proposedPath = proposed;
            proposedFilter = filter;
            return *saveAnswer;
        });
    }

    std::unique_ptr<MainFixture> fixture;
    QTemporaryDir files;
    QString proposedPath;
    QString proposedFilter;
    QWidget* askedOver = nullptr;
    std::optional<QString> saveAnswer;
    std::optional<QString> openAnswer;
};

void TestScenarios::init() {
    fixture = std::make_unique<MainFixture>();
    proposedPath.clear();
}

void TestScenarios::cleanup() {
    fixture.reset();
    saveAnswer.reset();
    openAnswer.reset();
    hw::FileQuestion::setAnswerer({});
    hw::MessageBox::setNextAnswer(QMessageBox::NoButton);
    QLocale::setDefault(QLocale::c());
    for (const QString& name : QDir(files.path()).entryList(QDir::Files))
        QFile::remove(path(name));
}

void TestScenarios::fileMenuOrder() {
    const QString one = writeFile(QStringLiteral("one.hearthwise"),
                                  R"({"format": "hearthwise-scenario", "version": 1})");
    hw::MainWindow* w = start();
    const auto entries = [w] {
        QStringList names;
        for (QAction* a : child<QMenu>(w, "mnuFile")->actions()) {
            if (a->objectName() == QLatin1String("mnuFileReset1"))
                break;
            if (a->isVisible())
                names.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
        }
        return names;
    };
    const QStringList commands{"mnuFileNewScenario", "mnuFileOpenScenario", "mnuFileSaveScenario",
                               "mnuFileSaveScenarioAs", "mnuFileScenarioProperties"};
    QCOMPARE(entries(), commands + QStringList{"-"});
    QVERIFY(w->openScenarioFile(one));
    QCOMPARE(entries(), (commands + QStringList{"-", "mnuFileRecent1", "-"}));
    QCOMPARE(command(w, "mnuFileNewScenario")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    QCOMPARE(command(w, "mnuFileOpenScenario")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(command(w, "mnuFileSaveScenario")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(command(w, "mnuFileSaveScenarioAs")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    // Unused entries are not in the menu at all, where a screen reader would meet them nameless.
    QVERIFY(!child<QMenu>(w, "mnuFile")->actions().contains(command(w, "mnuFileRecent2")));
}

void TestScenarios::roundTripKeepsTheFigures() {
    hw::MainWindow* w = start();
    w->showNetWorth();
    hw::Scenario s = hw::defaultScenario();
    s.Inputs.CurrentRent = 1325.75;
    s.Inputs.PurchasePrice = 287500.55;
    s.Inputs.InterestRate = 6.875;
    s.Inputs.TermInYears = 15;
    s.Inputs.YearsUntilSell = 12;
    s.IncomeTaxRateText = QStringLiteral("22");
    s.NetWorth.MonthlyHOA = 120;
    s.NetWorth.InvestmentReturn = 6.5;
    s.MonteCarlo.Seed = 987654321;
    s.Notes = QStringLiteral("Quote from the bank,\nvalid until May.");
    w->applyScenario(s);
    const QStringList before = figures(w);
    const hw::Scenario shown = w->currentScenario();
    QVERIFY(hw::sameScenario(shown, s));

    answerSaveWith(path(QStringLiteral("maple.hearthwise")));
    command(w, "mnuFileSaveScenarioAs")->trigger();
    QCOMPARE(proposedFilter, QStringLiteral("Hearthwise scenarios (*.hearthwise)"));
    QVERIFY(fixture->boxes.empty());

    command(w, "mnuFileNewScenario")->trigger(); // nothing unsaved: no question
    QVERIFY(fixture->boxes.empty());
    QVERIFY(figures(w) != before);
    QCOMPARE(w->netWorthAssumptions().MonthlyHOA, hw::NetWorthAssumptions{}.MonthlyHOA);

    answerOpenWith(path(QStringLiteral("maple.hearthwise")));
    command(w, "mnuFileOpenScenario")->trigger();
    QVERIFY(fixture->boxes.empty());
    QCOMPARE(figures(w), before);
    hw::Scenario named = s;
    named.Name = QStringLiteral("maple");
    QVERIFY(hw::sameScenario(w->currentScenario(), named));
    auto* netWorth = w->findChild<hw::NetWorthWindow*>();
    QVERIFY(netWorth);
    QCOMPARE(netWorth->netWorthView()->assumptions().MonthlyHOA, 120.0);
    QCOMPARE(netWorth->netWorthView()->assumptions().InvestmentReturn, 6.5);
    QCOMPARE(w->windowTitle(), QStringLiteral("maple[*] - ") + Classic);
    QVERIFY(!w->isWindowModified());
}

void TestScenarios::titleFollowsTheScenario() {
    hw::MainWindow* w = start();
    QCOMPARE(w->windowTitle(), Classic);
    field(w, "edtCurrentRent")->setAsFloat(900); // no scenario: nothing is unsaved
    QVERIFY(!w->isWindowModified());

    // The typed rent is in no file, so New asks first.
    hw::MessageBox::setNextAnswer(QMessageBox::Discard);
    command(w, "mnuFileNewScenario")->trigger();
    QCOMPARE(fixture->boxes.size(), std::size_t(1));
    fixture->boxes.clear();
    QCOMPARE(w->windowTitle(), QStringLiteral("Untitled[*] - ") + Classic);
    QVERIFY(!w->isWindowModified());
    field(w, "edtCurrentRent")->setAsFloat(910);
    QVERIFY(w->isWindowModified());
    field(w, "edtCurrentRent")->setAsFloat(750); // back to what it was
    QVERIFY(!w->isWindowModified());

    const QString file = path(QStringLiteral("Maple Street.hearthwise"));
    answerSaveWith(file);
    command(w, "mnuFileSaveScenario")->trigger(); // never saved: asks where
    QCOMPARE(QFileInfo(proposedPath).fileName(), QStringLiteral("Scenario.hearthwise"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Maple Street[*] - ") + Classic);
    QVERIFY(fileText(file).contains("\"name\": \"Maple Street\""));

    // A value still being typed is compared before it is saved.
    w->show();
    QApplication::setActiveWindow(w);
    field(w, "edtPurchasePrice")->setFocus();
    QTRY_VERIFY(field(w, "edtPurchasePrice")->hasFocus());
    const QString borrowed = field(w, "edtAmountBorrowed")->text();
    field(w, "edtPurchasePrice")->setText(QStringLiteral("$200,000.00"));
    QVERIFY(w->isWindowModified());
    command(w, "mnuFileSaveScenario")->trigger();
    QVERIFY(!w->isWindowModified());
    QVERIFY(fileText(file).contains("\"PurchasePrice\": 200000"));
    QVERIFY(field(w, "edtAmountBorrowed")->text() != borrowed);

    taxRateBox(w)->setEditText(QStringLiteral("28"));
    QVERIFY(w->isWindowModified());
    saveAnswer.reset(); // a second question would be cancelled and leave the mark
    command(w, "mnuFileSaveScenario")->trigger();
    QVERIFY(!w->isWindowModified());
    QVERIFY(fileText(file).contains("\"IncomeTaxRate\": \"28\""));

    w->showNetWorth();
    auto* netWorth = w->findChild<hw::NetWorthWindow*>();
    hw::NetWorthAssumptions changed = w->netWorthAssumptions();
    changed.PMIRate = 0.75;
    emit netWorth->assumptionsChanged(changed);
    QVERIFY(w->isWindowModified());
    QVERIFY(fixture->boxes.empty());
}

void TestScenarios::windowsBesideSaveAndNameTheScenario_data() {
    QTest::addColumn<bool>("compare"); // the Compare Scenarios window, else the Net Worth one
    QTest::addColumn<QString>("plainTitle");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("net worth") << false << "Net Worth - Hearthwise"
                               << " - Hearthwise";
    QTest::newRow("compare") << true << "Compare Scenarios"
                             << "";
}

// Ctrl+S and Ctrl+Shift+S in the Net Worth and Compare Scenarios windows save the main window's
// scenario, asking over the window the keys were pressed in, and their titles name the scenario
// with its modified mark.
void TestScenarios::windowsBesideSaveAndNameTheScenario() {
    QFETCH(bool, compare);
    QFETCH(QString, plainTitle);
    QFETCH(QString, suffix);
    hw::MainWindow* w = start();
    w->show();
    QWidget* beside = nullptr;
    if (compare) {
        w->showCompareScenarios();
        beside = w->findChild<hw::CompareScenariosWindow*>();
    } else {
        w->showNetWorth();
        beside = w->findChild<hw::NetWorthWindow*>();
    }
    QVERIFY(beside);
    QCOMPARE(beside->windowTitle(), plainTitle);
    const QString base = plainTitle.chopped(suffix.size());

    command(w, "mnuFileNewScenario")->trigger();
    QCOMPARE(beside->windowTitle(), base + QStringLiteral(" - Untitled[*]") + suffix);
    QVERIFY(!beside->isWindowModified());
    field(w, "edtCurrentRent")->setAsFloat(910);
    QVERIFY(beside->isWindowModified());

    // Ctrl+S of a scenario never saved asks where, over the window the keys were pressed in.
    const QString file = path(QStringLiteral("Birch Lane.hearthwise"));
    answerSaveWith(file);
    beside->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(beside));
    QTest::keyClick(beside, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(askedOver, beside);
    QVERIFY(fileText(file).contains("\"CurrentRent\": 910"));
    QCOMPARE(beside->windowTitle(), base + QStringLiteral(" - Birch Lane[*]") + suffix);
    QVERIFY(!beside->isWindowModified());
    QVERIFY(!w->isWindowModified());

    // Then Ctrl+S saves to the same file without asking.
    field(w, "edtCurrentRent")->setAsFloat(920);
    QVERIFY(beside->isWindowModified());
    askedOver = nullptr;
    saveAnswer.reset();
    beside->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(beside));
    QTest::keyClick(beside, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(askedOver, nullptr);
    QVERIFY(fileText(file).contains("\"CurrentRent\": 920"));
    QVERIFY(!beside->isWindowModified());

    // Ctrl+Shift+S asks for another file, which the titles then name.
    const QString other = path(QStringLiteral("Cedar Court.hearthwise"));
    answerSaveWith(other);
    QTest::keyClick(beside, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(askedOver, beside);
    QVERIFY(QFileInfo::exists(other));
    QCOMPARE(beside->windowTitle(), base + QStringLiteral(" - Cedar Court[*]") + suffix);
    QCOMPARE(w->windowTitle(), QStringLiteral("Cedar Court[*] - ") + Classic);
    QVERIFY(fixture->boxes.empty());

    // The scenario list says whose values the main window's column holds.
    if (auto* comparison = qobject_cast<hw::CompareScenariosWindow*>(beside)) {
        comparison->addCurrentWindow();
        auto* list = child<QListWidget>(comparison, "lstCompareScenarios");
        QCOMPARE(list->item(0)->text(),
                 QStringLiteral("Current window \u2014 the main window's values of "
                                "\"Cedar Court\", kept up to date"));
        command(w, "mnuFileNewScenario")->trigger();
        QVERIFY(list->item(0)->text().contains(QStringLiteral("of \"Untitled\"")));
    }
}

void TestScenarios::closingWithChangesAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("folderGone"); // the save cannot be written
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QByteArray>("rentInFile");
    QTest::newRow("save") << int(QMessageBox::Save) << false << true
                          << QByteArray("\"CurrentRent\": 1111");
    QTest::newRow("discard") << int(QMessageBox::Discard) << false << true
                             << QByteArray("\"CurrentRent\": 750");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false
                            << QByteArray("\"CurrentRent\": 750");
    QTest::newRow("save fails") << int(QMessageBox::Save) << true << false << QByteArray();
}

void TestScenarios::closingWithChangesAsks() {
    QFETCH(int, answer);
    QFETCH(bool, folderGone);
    QFETCH(bool, closes);
    QFETCH(QByteArray, rentInFile);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("oak.hearthwise"));
    hw::MainWindow* w = start();
    w->show();
    command(w, "mnuFileNewScenario")->trigger();
    answerSaveWith(file);
    command(w, "mnuFileSaveScenarioAs")->trigger();
    field(w, "edtCurrentRent")->setAsFloat(1111);
    if (folderGone)
        QVERIFY(folder.remove());

    hw::MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    QCOMPARE(w->close(), closes);
    QCOMPARE(w->isVisible(), !closes);
    QVERIFY(!fixture->boxes.empty());
    QCOMPARE(fixture->boxes.front().text,
             QStringLiteral("The scenario \"oak\" has changes that are not saved.\n\n"
                            "Do you want to save them?"));
    if (folderGone) {
        QCOMPARE(fixture->boxes.size(), std::size_t(2));
        QVERIFY2(fixture->boxes.back().text.startsWith(QStringLiteral("Cannot save ") + file),
                 qPrintable(fixture->boxes.back().text));
        QVERIFY(w->isWindowModified());
    } else {
        QCOMPARE(fixture->boxes.size(), std::size_t(1));
        QVERIFY2(fileText(file).contains(rentInFile), fileText(file).constData());
    }
    // The settings file is written at every close that goes through, as before.
    QCOMPARE(fixture->readIni().contains("CurrentRent="), closes);
}

void TestScenarios::newAndOpenAskFirst() {
    const QString other = writeFile(QStringLiteral("other.hearthwise"),
                                    R"({"format": "hearthwise-scenario", "version": 1,
                                        "inputs": {"CurrentRent": 2000}})");
    hw::MainWindow* w = start();
    command(w, "mnuFileNewScenario")->trigger();
    field(w, "edtCurrentRent")->setAsFloat(1234);

    hw::MessageBox::setNextAnswer(QMessageBox::Cancel);
    command(w, "mnuFileNewScenario")->trigger();
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 1234.0);
    QVERIFY(w->isWindowModified());

    answerOpenWith(other);
    hw::MessageBox::setNextAnswer(QMessageBox::Cancel);
    command(w, "mnuFileOpenScenario")->trigger();
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 1234.0);
    QCOMPARE(fixture->boxes.size(), std::size_t(2));

    hw::MessageBox::setNextAnswer(QMessageBox::Discard);
    command(w, "mnuFileOpenScenario")->trigger();
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 2000.0);
    QCOMPARE(w->scenarioPath(), other);
    QVERIFY(!w->isWindowModified());
}

void TestScenarios::valuesNoFileHoldsAskFirst_data() {
    QTest::addColumn<bool>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("reset values") << false << int(QMessageBox::NoButton) << true;
    QTest::newRow("typed, cancel") << true << int(QMessageBox::Cancel) << false;
    QTest::newRow("typed, discard") << true << int(QMessageBox::Discard) << true;
    QTest::newRow("typed, save") << true << int(QMessageBox::Save) << true;
}

void TestScenarios::valuesNoFileHoldsAskFirst() {
    QFETCH(bool, typed);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    const QString saved = path(QStringLiteral("typed.hearthwise"));
    answerSaveWith(saved);
    hw::MainWindow* w = start();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(w->windowTitle(), Classic);
    const double reset = field(w, "edtCurrentRent")->asFloat();
    if (typed) {
        hw::NumericField* rent = field(w, "edtCurrentRent");
        rent->setFocus();
        rent->selectAll();
        QTest::keyClicks(rent, QStringLiteral("1234"));
        QTest::keyClick(rent, Qt::Key_Tab);
    }

    hw::MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fixture->boxes.size(), std::size_t(typed ? 1 : 0));
    if (typed)
        QCOMPARE(fixture->boxes.front().text,
                 QStringLiteral("The values in the window are not saved in a scenario file.\n\n"
                                "Do you want to save them?"));
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), replaced ? reset : 1234.0);
    QCOMPARE(w->windowTitle() == Classic, !replaced);
    QCOMPARE(QFileInfo::exists(saved), answer == QMessageBox::Save);
    if (answer == QMessageBox::Save)
        QVERIFY2(fileText(saved).contains("\"CurrentRent\": 1234"), fileText(saved).constData());

    // Opening a file asks the same way.
    if (!replaced) {
        const QString other = writeFile(QStringLiteral("other.hearthwise"),
                                        R"({"format": "hearthwise-scenario", "version": 1})");
        answerOpenWith(other);
        hw::MessageBox::setNextAnswer(QMessageBox::Cancel);
        command(w, "mnuFileOpenScenario")->trigger();
        QCOMPARE(fixture->boxes.size(), std::size_t(2));
        QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 1234.0);
        QCOMPARE(w->windowTitle(), Classic);
    }
}

void TestScenarios::recentFilesNewestFirstAndMissingFilesLeave() {
    const QByteArray text = R"({"format": "hearthwise-scenario", "version": 1})";
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d", "e", "f & g"})
        paths.append(writeFile(QLatin1String(name) + QStringLiteral(".hearthwise"), text));
    hw::MainWindow* w = start();
    for (const QString& p : paths)
        QVERIFY(w->openScenarioFile(p));
    QVERIFY(w->openScenarioFile(paths.at(2))); // c again: first, and once
    QCOMPARE(w->recentScenarios().paths(),
             (QStringList{paths.at(2), paths.at(5), paths.at(4), paths.at(3), paths.at(1)}));
    QCOMPARE(command(w, "mnuFileRecent1")->text(), QStringLiteral("&1 c.hearthwise"));
    QCOMPARE(command(w, "mnuFileRecent2")->text(), QStringLiteral("&2 f && g.hearthwise"));
    QCOMPARE(command(w, "mnuFileRecent2")->toolTip(), paths.at(5));
    QCOMPARE(command(w, "mnuFileRecent2")->statusTip(), QLatin1Char(' ') + paths.at(5));
    QVERIFY(command(w, "mnuFileRecent5")->isVisible());

    command(w, "mnuFileRecent5")->trigger();
    QCOMPARE(w->scenarioPath(), paths.at(1));
    QCOMPARE(command(w, "mnuFileRecent1")->text(), QStringLiteral("&1 b.hearthwise"));

    QVERIFY(QFile::remove(paths.at(4)));
    fixture->boxes.clear(); // each file opened so far said which values it did not hold
    field(w, "edtCurrentRent")->setAsFloat(999);
    command(w, "mnuFileRecent4")->trigger(); // e
    QCOMPARE(fixture->boxes.size(), std::size_t(1));
    QVERIFY(fixture->boxes.front().text.contains(paths.at(4)));
    QVERIFY(fixture->boxes.front().text.contains(QStringLiteral("no longer there")));
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 999.0);
    QCOMPARE(w->scenarioPath(), paths.at(1));
    QVERIFY(!w->recentScenarios().paths().contains(paths.at(4)));
    QVERIFY(!command(w, "mnuFileRecent5")->isVisible());

    hw::MessageBox::setNextAnswer(QMessageBox::Discard);
    w->close();
    QVERIFY(fixture->readIni().contains("[RecentScenarios]"));
    const QStringList kept = w->recentScenarios().paths();
    hw::MainWindow* again = fixture->start();
    QCOMPARE(again->recentScenarios().paths(), kept);
    QCOMPARE(again->windowTitle(), Classic);
}

void TestScenarios::badFilesChangeNothing_data() {
    QTest::addColumn<QByteArray>("text"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("no file") << QByteArray() << "the file does not exist";
    QTest::newRow("empty file") << QByteArray(" ") << "it is empty";
    QTest::newRow("not JSON") << QByteArray(
                                     "{\"format\": \"hearthwise-scenario\",\n\"version\": 1,,}")
                              << "line 2";
    QTest::newRow("another format")
        << QByteArray(R"({"format": "spreadsheet", "version": 1})") << "format";
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "hearthwise-scenario", "version": 2})")
        << "version 2 of the scenario format";
    QTest::newRow("wrong type") << QByteArray(
                                       "{\"format\": \"hearthwise-scenario\", \"version\": 1,\n"
                                       "\"inputs\": {\"CurrentRent\": \"750\"}}")
                                << "line 2: Current Rent must be a number, not text";
    QTest::newRow("out of range")
        << QByteArray("{\"format\": \"hearthwise-scenario\", \"version\": 1,\n"
                      "\"inputs\": {\"TermInYears\": 40000}}")
        << "Term of Mortgage Loan in Years must be a whole number from -32768 to 32767; it is "
           "40000.";
    QTest::newRow("key twice")
        << QByteArray("{\"format\": \"hearthwise-scenario\", \"version\": 1, \"inputs\": {\n"
                      "\"InterestRate\": 7,\n\"interestrate\": 8}}")
        << "line 3: \"interestrate\" is given twice";
    QTest::newRow("tax rate no number")
        << QByteArray("{\"format\": \"hearthwise-scenario\", \"version\": 1,\n"
                      "\"inputs\": {\"IncomeTaxRate\": \"25 %\"}}")
        << "Federal Tax Rate must be a number in double quotes";
}

void TestScenarios::badFilesChangeNothing() {
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    const QString file = text.isEmpty() ? path(QStringLiteral("gone.hearthwise"))
                                        : writeFile(QStringLiteral("bad.hearthwise"), text);
    hw::MainWindow* w = start();
    field(w, "edtCurrentRent")->setAsFloat(1010);
    const hw::Scenario before = w->currentScenario();
    const QStringList shown = figures(w);

    QVERIFY(!w->openScenarioFile(file));
    QCOMPARE(fixture->boxes.size(), std::size_t(1));
    const QString message = fixture->boxes.front().text;
    QVERIFY2(message.startsWith(QStringLiteral("Cannot open ") + file + QStringLiteral(": ")),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    // The window names an input by the label of its field, never by its key.
    for (const char* key : {"CurrentRent", "TermInYears", "IncomeTaxRate"})
        QVERIFY2(!message.contains(QLatin1String(key)), qPrintable(message));
    QVERIFY(hw::sameScenario(w->currentScenario(), before));
    QCOMPARE(figures(w), shown);
    QCOMPARE(w->windowTitle(), Classic);
    QVERIFY(!w->hasScenario());
    QVERIFY(w->recentScenarios().paths().isEmpty());
}

void TestScenarios::missingKeysAndWarningsAreListedOnce() {
    const QString file = writeFile(QStringLiteral("partial.hearthwise"),
                                   R"({"format": "hearthwise-scenario", "version": 1,
  "name": "Partial",
  "inputs": {"CurrentRent": 1200, "PurchasePrice": 250000, "DownPaymentPercentage": 15,
             "TermInYears": 30, "InterestRate": 6, "YearsUntilSell": 9,
             "HomeAppreciationPercentage": 2, "PropertyTaxRate": 1.2,
             "AnnualHomeownersInsurance": 1400, "IncomeTaxRate": "24", "Colour": "red"},
  "netWorth": {"InvestmentReturn": 5, "BuyingCosts": 3, "SellingCosts": 6, "Maintenance": 1,
               "MonthlyHOA": 0, "RentersInsurance": 0, "CapitalGainsTaxRate": 15,
               "HomeSaleExclusion": 250000, "StandardDeduction": 15000, "OtherDeductions": 0},
  "monteCarlo": {"AppreciationVolatility": 5, "ReturnVolatility": 15, "Correlation": 0.3,
                 "Paths": 10000, "Seed": 1}})");
    hw::MainWindow* w = start();
    QVERIFY(w->openScenarioFile(file));
    QCOMPARE(fixture->boxes.size(), std::size_t(1));
    const QString message = fixture->boxes.front().text;
    QVERIFY2(message.startsWith(QStringLiteral("partial.hearthwise is open.\n\n"
                                               "The file does not hold these values, so they "
                                               "took their defaults:\n"
                                               "Annual Rent Increase: 2 %\n"
                                               "Mortgage insurance (PMI): 0.5 %\n"
                                               // A file from before the tax model reads as the
                                               // one-rate rule.
                                               "Taxes worked out: Simple (one rate)\n"
                                               "Filing status: Married filing jointly\n"
                                               "Total household income: $120,000.00\n"
                                               "Income growth expected: 3 %\n"
                                               "State levy on income: 5 %\n"
                                               "Tax year of year 1: 2027\n"
                                               "Yearly adjustment of brackets: 2.5 %\n\n")),
             qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Colour")), qPrintable(message));
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 1200.0);
    QCOMPARE(field(w, "edtAnnualRentIncreasePercent")->asFloat(), 2.0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Partial[*] - ") + Classic);
    QVERIFY(!w->isWindowModified());
}

void TestScenarios::taxRateInACommaLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString file = writeFile(QStringLiteral("komma.hearthwise"),
                                   R"({"format": "hearthwise-scenario", "version": 1,
                                       "inputs": {"IncomeTaxRate": "27.5",
                                                  "InterestRate": 6.125}})");
    hw::MainWindow* w = start();
    QVERIFY(w->openScenarioFile(file));
    QCOMPARE(taxRateBox(w)->currentText(), QStringLiteral("27,5"));
    QCOMPARE(field(w, "edtInterestRate")->asFloat(), 6.125);
    QVERIFY(fixture->boxes.size() == 1); // the missing keys; the comparison worked
    const double savings = field(w, "edtTaxSavings")->asFloat();
    QVERIFY(savings > 0);
    QCOMPARE(w->currentScenario().IncomeTaxRateText, QStringLiteral("27.5"));
    QVERIFY(!w->isWindowModified());

    taxRateBox(w)->setEditText(QStringLiteral("26,5"));
    QVERIFY(w->isWindowModified());
    QVERIFY(field(w, "edtTaxSavings")->asFloat() < savings);
    command(w, "mnuFileSaveScenario")->trigger();
    QVERIFY(fileText(file).contains("\"IncomeTaxRate\": \"26.5\""));
    QVERIFY(!w->isWindowModified());

    // A point is no decimal point here: the window will not save what it cannot compute.
    taxRateBox(w)->setEditText(QStringLiteral("26.5"));
    fixture->boxes.clear();
    command(w, "mnuFileSaveScenario")->trigger();
    QVERIFY(!fixture->boxes.empty());
    QVERIFY2(fixture->boxes.back().text.contains(QStringLiteral("\"26.5\" is not a number")),
             qPrintable(fixture->boxes.back().text));
    QVERIFY(w->isWindowModified());
}

void TestScenarios::propertiesNameTheScenario() {
    hw::MainWindow* w = start();
    bool edited = false;
    QTimer::singleShot(0, this, [&edited] {
        auto* dialog =
            qobject_cast<hw::ScenarioPropertiesDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->findChild<QLineEdit*>(QStringLiteral("edtScenarioName"))
            ->setText(QStringLiteral("  Oak [*] Lane "));
        dialog->findChild<QPlainTextEdit*>(QStringLiteral("memScenarioNotes"))
            ->setPlainText(QStringLiteral("Two bedrooms.\nGarden."));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Help)->click();
        edited = true;
        dialog->accept();
    });
    command(w, "mnuFileScenarioProperties")->trigger();
    QVERIFY(edited);
    QVERIFY(fixture->help.calls.contains(QStringLiteral("context 15200")));
    QVERIFY(w->hasScenario());
    QVERIFY(w->isWindowModified());
    QCOMPARE(w->windowTitle(), QStringLiteral("Oak [*][*] Lane[*] - ") + Classic);

    const QString file = path(QStringLiteral("elsewhere.hearthwise"));
    answerSaveWith(file);
    command(w, "mnuFileSaveScenario")->trigger();
    QCOMPARE(QFileInfo(proposedPath).fileName(), QStringLiteral("Oak [ ] Lane.hearthwise"));
    const QByteArray saved = fileText(file);
    QVERIFY(saved.contains("\"name\": \"Oak [*] Lane\""));
    QVERIFY(saved.contains("\"notes\": \"Two bedrooms.\\nGarden.\""));
    QVERIFY(!w->isWindowModified());
}

void TestScenarios::helpFileHasTheTopic() {
    QFile built(QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm"));
    QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
    const std::optional<QList<hw::ChmObject>> objects = hw::ChmUnpacker::unpack(built.readAll());
    QVERIFY(objects);
    const hw::ChmFile help = hw::ChmFile::fromObjects(built.fileName(), *objects);
    const QString topic = help.topicForContext(hw::ScenarioPropertiesDialog::HelpContext);
    QCOMPARE(topic, QStringLiteral("/scenarios.html"));
    QVERIFY(help.read(topic)->contains("<h1>Scenarios</h1>"));
}

QTEST_MAIN(TestScenarios)
#include "tst_scenarios.moc"
