// The Compare Scenarios window as the main window drives it: one window from the File menu and
// the context menu, each item right after Net Worth; its "Current window" column taking the
// fields, the tax rate and the net-worth assumptions, and following each of them as they change.

#include "CompareScenariosWindow.h"
#include "MainFixture.h"
#include "NetWorthAssumptionsPanel.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

void leave(hw::MainWindow* w, hw::NumericField* edit, const QString& typed) {
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    field(w, "edtCurrentRent")->setFocus(); // leaving a field runs the comparison
    QApplication::processEvents();
}

// The "Current window" scenario of the comparison shown.
const hw::Scenario& current(const hw::CompareScenariosWindow* window) {
    const hw::ScenarioComparison& c = *window->comparison();
    return c.Scenarios[std::size_t(c.Titles.indexOf(QStringLiteral("Current window")))];
}

} // namespace

class TestMainCompare : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture = std::make_unique<MainFixture>();
        fixture->writeIni("[GeneralValues]\nRun=1\n");
    }
    void cleanup() { fixture.reset(); }

    void menuItemsFollowNetWorth_data();
    void menuItemsFollowNetWorth();
    void oneWindow();
    void currentWindowFollowsFieldsTaxRateAndAssumptions();

private:
    hw::MainWindow* startWithReset() {
        hw::MainWindow* w = fixture->start();
        w->show();
        w->resetInputs();
        return w;
    }
    std::unique_ptr<MainFixture> fixture;
};

void TestMainCompare::menuItemsFollowNetWorth_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("item");
    QTest::newRow("File menu") << "mnuFile"
                               << "mnuFileNetWorth"
                               << "mnuFileCompareScenarios";
    QTest::newRow("context menu") << "mnuPop"
                                  << "mnuPopNetWorth"
                                  << "mnuPopCompareScenarios";
}

void TestMainCompare::menuItemsFollowNetWorth() {
    QFETCH(QString, menu);
    QFETCH(QString, before);
    QFETCH(QString, item);
    hw::MainWindow* w = startWithReset();
    const QList<QAction*> actions = child<QMenu>(w, qPrintable(menu))->actions();
    const qsizetype at = actions.indexOf(child<QAction>(w, qPrintable(before)));
    QVERIFY(at >= 0 && at + 1 < actions.size());
    QCOMPARE(actions[at + 1]->objectName(), item);
    QCOMPARE(actions[at + 1]->text(), QStringLiteral("Co&mpare Scenarios ..."));
    QVERIFY(!actions[at + 1]->icon().isNull());
    QVERIFY(!actions[at + 1]->icon().pixmap(16, 16).isNull());
}

void TestMainCompare::oneWindow() {
    hw::MainWindow* w = startWithReset();
    child<QAction>(w, "mnuFileCompareScenarios")->trigger();
    auto* window = w->findChild<hw::CompareScenariosWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Compare Scenarios"));
    window->close();
    child<QAction>(w, "mnuPopCompareScenarios")->trigger();
    QCOMPARE(w->findChildren<hw::CompareScenariosWindow*>().size(), 1);
    QVERIFY(window->isVisible());
}

void TestMainCompare::currentWindowFollowsFieldsTaxRateAndAssumptions() {
    hw::MainWindow* w = startWithReset();
    w->showCompareScenarios();
    auto* window = w->findChild<hw::CompareScenariosWindow*>();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("saved.hearthwise"));
    hw::Scenario reset = hw::defaultScenario();
    reset.Name = QStringLiteral("Reset");
    hw::writeScenario(saved, reset);
    window->addFiles({saved});
    window->addCurrentWindow();
    QCOMPARE(window->comparison()->DifferingKeys, QStringList());
    // The fields are typed into with the main window in front.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));

    leave(w, field(w, "edtPurchasePrice"), QStringLiteral("180000"));
    QCOMPARE(current(window).Inputs.PurchasePrice, 180000.0);
    taxRateBox(w)->setFocus();
    taxRateBox(w)->setCurrentText(QStringLiteral("28"));
    field(w, "edtCurrentRent")->setFocus();
    QApplication::processEvents();
    QCOMPARE(current(window).IncomeTaxRateText, QStringLiteral("28"));

    w->showNetWorth();
    auto* netWorth = w->findChild<hw::NetWorthWindow*>();
    QVERIFY(QTest::qWaitForWindowActive(netWorth));
    auto* panel = w->findChild<hw::NetWorthAssumptionsPanel*>();
    auto* edit = panel->field(QStringLiteral("InvestmentReturn"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3.25"));
    panel->field(QStringLiteral("BuyingCosts"))->setFocus();
    QApplication::processEvents();
    QCOMPARE(w->netWorthAssumptions().InvestmentReturn, 3.25);
    QCOMPARE(current(window).NetWorth.InvestmentReturn, 3.25);
    QCOMPARE(window->comparison()->DifferingKeys,
             (QStringList{"PurchasePrice", "IncomeTaxRate", "InvestmentReturn"}));
    QVERIFY(fixture->boxes.empty());
}

QTEST_MAIN(TestMainCompare)
#include "tst_maincompare.moc"
