// The net-worth window as the main window drives it: one window from the File menu, the context
// menu and the toolbar, without moving the classic layout; following every comparison; keeping
// its figures when one fails; and its assumptions kept by the main window for the settings file.

#include "BridgeSteps.h"
#include "MainFixture.h"
#include "MathErrors.h"
#include "NetWorthSentences.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

void leave(hw::MainWindow* w, hw::NumericField* edit, const QString& typed) {
    edit->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    field(w, "edtCurrentRent")->setFocus(); // leaving a field runs the comparison
    QApplication::processEvents();
}

// A first start takes the federal returns (TaxModel Federal).
const QString ResetHeadline =
    QStringLiteral("After 8 years, renting leaves you $48,590 better off.");

} // namespace

class TestMainNetWorth : public QObject {
    Q_OBJECT
private slots:
    void init() {
        fixture = std::make_unique<MainFixture>();
        fixture->writeIni("[GeneralValues]\nRun=1\n");
    }
    void cleanup() { fixture.reset(); }

    void oneWindowFromMenuContextMenuAndToolbar_data();
    void oneWindowFromMenuContextMenuAndToolbar();
    void toolbarButtonLeavesTheClassicLayout();
    void followsTheMainWindowsComparisons();
    void failedComparisonKeepsTheFigures();
    void assumptionsComeFromAndGoToTheMainWindow();

private:
    hw::MainWindow* startWithReset() {
        hw::MainWindow* w = fixture->start();
        w->show();
        w->resetInputs();
        return w;
    }
    std::unique_ptr<MainFixture> fixture;
};

void TestMainNetWorth::oneWindowFromMenuContextMenuAndToolbar_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("File menu, then toolbar") << "mnuFileNetWorth"
                                             << "btnNetWorth";
    QTest::newRow("toolbar, then context menu") << "btnNetWorth"
                                                << "mnuPopNetWorth";
    QTest::newRow("context menu, then File menu") << "mnuPopNetWorth"
                                                  << "mnuFileNetWorth";
}

void TestMainNetWorth::oneWindowFromMenuContextMenuAndToolbar() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    hw::MainWindow* w = startWithReset();
    const auto open = [w](const QString& name) {
        if (auto* button = w->findChild<QToolButton*>(name))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            child<QAction>(w, qPrintable(name))->trigger();
    };
    QVERIFY(!w->findChild<hw::NetWorthWindow*>());

    open(first);
    auto* window = w->findChild<hw::NetWorthWindow*>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    // Opened after the comparison ran, it shows that comparison's answer at once.
    QCOMPARE(window->netWorthView()->headline(), ResetHeadline);

    window->close();
    open(second);
    QCOMPARE(w->findChildren<hw::NetWorthWindow*>(), QList<hw::NetWorthWindow*>{window});
    QVERIFY(window->isVisible());
    QVERIFY(fixture->boxes.empty());

    // Both menus name it alike, with its picture.
    for (const char* name : {"mnuFileNetWorth", "mnuPopNetWorth"}) {
        QCOMPARE(child<QAction>(w, name)->text(), QStringLiteral("Net &Worth ..."));
        QVERIFY(!child<QAction>(w, name)->icon().isNull());
    }
    QVERIFY(child<QMenu>(w, "mnuPop")->actions().contains(child<QAction>(w, "mnuPopNetWorth")));
}

void TestMainNetWorth::toolbarButtonLeavesTheClassicLayout() {
    hw::MainWindow* w = fixture->start();
    w->show();
    auto* button = child<QToolButton>(w, "btnNetWorth");
    QCOMPARE(button->parentWidget(), child<QWidget>(w, "pnlTop"));
    QCOMPARE(button->geometry(), QRect(w->scaled(107), w->scaled(3), w->scaled(26), w->scaled(26)));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->statusTip(), QStringLiteral(" Net Worth ..."));
    QVERIFY(button->toolTip().isEmpty());
    // The five classic buttons keep their places, and the new one touches none of them.
    const struct {
        const char* name;
        int x;
    } classic[] = {
        {"btnReset", 3}, {"btnUpdate", 29}, {"btnHelp", 55}, {"btnAbout", 81}, {"btnExit", 628}};
    for (const auto& c : classic) {
        const QRect g = child<QToolButton>(w, c.name)->geometry();
        QCOMPARE(g, QRect(w->scaled(c.x), w->scaled(3), w->scaled(26), w->scaled(26)));
        QVERIFY(!g.intersects(button->geometry()));
    }
    QCOMPARE(w->centralWidget()->size(), QSize(w->scaled(658), w->scaled(432)));
}

void TestMainNetWorth::followsTheMainWindowsComparisons() {
    hw::MainWindow* w = startWithReset();
    w->showNetWorth();
    auto* view = w->findChild<hw::NetWorthView*>();
    // The one-rate rule, which the tax-rate box drives.
    auto* model = view->findChild<QComboBox*>(QStringLiteral("cbTaxModel"));
    QVERIFY(model);
    model->setCurrentIndex(int(hw::TaxModel::Simple));
    emit model->activated(int(hw::TaxModel::Simple));
    w->activateWindow();

    leave(w, field(w, "edtYearsUntilSell"), QStringLiteral("12"));
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = 12;
    QCOMPARE(view->headline(),
             hw::netWorthHeadline(hw::netWorth(in, hw::NetWorthAssumptions{}), 12));
    QCOMPARE(view->result()->Years.size(), size_t(12));

    // Each keystroke in the tax rate is a comparison too, and the line beside the classic
    // verdict follows it.
    taxRateBox(w)->setFocus();
    taxRateBox(w)->lineEdit()->selectAll();
    QTest::keyClicks(taxRateBox(w)->lineEdit(), QStringLiteral("35"));
    in.IncomeTaxRate = 35;
    const hw::NetWorthResult expected = hw::netWorth(in, hw::NetWorthAssumptions{});
    QCOMPARE(view->result()->NetWorthBuy, expected.NetWorthBuy);
    const hw::RentBuyResults classic = hw::compareRentBuy(in);
    QVERIFY(classic.Verdict == hw::RentBuyVerdict::BuyingSaves);
    QCOMPARE(view->classicContrastText(),
             hw::bridgeSentence(hw::netWorthBridge(in, hw::NetWorthAssumptions{}), false));
    QVERIFY(view->classicContrastText().contains(QStringLiteral("says buying saves")));
    QVERIFY(fixture->boxes.empty());
}

void TestMainNetWorth::failedComparisonKeepsTheFigures() {
    hw::MainWindow* w = startWithReset();
    w->showNetWorth();
    auto* view = w->findChild<hw::NetWorthView*>();
    QCOMPARE(view->headline(), ResetHeadline);

    field(w, "edtYearsUntilSell")->setAsInteger(0); // a division by zero after the heading
    QVERIFY_THROWS_EXCEPTION(hw::EMathError, w->recalculate());

    QCOMPARE(view->headline(), ResetHeadline);
    QCOMPARE(view->result()->Years.size(), size_t(8));
    QCOMPARE(view->statusText(), QStringLiteral("The last comparison stopped early. The figures "
                                                "shown are from the last comparison that worked."));

    field(w, "edtYearsUntilSell")->setAsInteger(8);
    w->recalculate();
    QVERIFY(view->statusText().isEmpty());

    // Opened while the tax rate is no number, the window says why it has no figures yet.
    hw::MainWindow* second = fixture->start();
    second->show();
    taxRateBox(second)->setEditText(QStringLiteral("abc"));
    fixture->boxes.clear();
    second->showNetWorth();
    auto* empty = second->findChild<hw::NetWorthView*>();
    QVERIFY(!empty->hasFigures());
    QCOMPARE(empty->statusText(),
             QStringLiteral("The Federal Tax Rate \"abc\" is not a number. The figures appear "
                            "with the next comparison that works."));
}

void TestMainNetWorth::assumptionsComeFromAndGoToTheMainWindow() {
    fixture->writeIni("[GeneralValues]\nRun=1\n[NetWorth]\nInvestmentReturn=3.5\n");
    hw::MainWindow* w = startWithReset();
    QCOMPARE(w->netWorthAssumptions().InvestmentReturn, 3.5);
    w->showNetWorth();
    auto* view = w->findChild<hw::NetWorthView*>();
    QCOMPARE(view->assumptions().InvestmentReturn, 3.5);
    QCOMPARE(field(view, "edtInvestmentReturn")->text(), QStringLiteral("3.500"));

    auto* hoa = field(view, "edtMonthlyHOA");
    hoa->setFocus();
    hoa->selectAll();
    QTest::keyClicks(hoa, QStringLiteral("250"));
    QCOMPARE(w->netWorthAssumptions().MonthlyHOA, 250.0);

    // Closed, the window's values stay with the main window and come back when it reopens.
    view->window()->close();
    w->showNetWorth();
    QCOMPARE(field(view, "edtMonthlyHOA")->asFloat(), 250.0);
    QCOMPARE(view->assumptions().MonthlyHOA, 250.0);
    w->close();
    QVERIFY(fixture->readIni().contains("\n[NetWorth]\nInvestmentReturn=3.5\nBuyingCosts=3\n"));
    QVERIFY(fixture->readIni().contains("\nMonthlyHOA=250\n"));
}

QTEST_MAIN(TestMainNetWorth)
#include "tst_mainnetworth.moc"
