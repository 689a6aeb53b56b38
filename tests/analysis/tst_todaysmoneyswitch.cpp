// The switch for today's dollars: one check box per window, all following one switch, and every
// tab of the net-worth window showing its money deflated while it is on and exactly as before
// once it is off again.
#include "CompareScenariosWindow.h"
#include "HelpSystem.h"
#include "NetWorthTableModel.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"
#include "RememberedFolders.h"
#include "ScenarioFile.h"
#include "SensitivityView.h"
#include "TodaysMoneySwitch.h"
#include "TornadoChart.h"
#include "UncertaintyView.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace hw;

namespace {

// The windows need a help system to be built. This one does nothing and reports success, so no
// help viewer opens during a test.
class NoHelp : public HelpSystem {
public:
    void setHelpFile(const QString&) override {}
    QString helpFile() const override { return QString(); }
    bool showContents() override { return true; }
    bool showContext(int) override { return true; }
    void closeAll() override {}
};

// Both kinds of window give the box the same object name, so one lookup serves them. findChild
// searches all descendants and returns null if there is none.
QCheckBox* checkBox(QWidget* window) {
    return window->findChild<QCheckBox*>(QStringLiteral("chkTodaysMoney"));
}

} // namespace

// The help and the folders are members, so they outlive the windows, which are locals of the test
// slots.
class TestTodaysMoneySwitch : public QObject {
    Q_OBJECT
    NoHelp m_help;
    RememberedFolders m_folders;

private slots:
    // Qt Test calls init before each test function, so the money texts do not depend on the
    // machine's locale.
    void init() { QLocale::setDefault(QLocale::c()); }
    void windowsFollowOneSwitch();
    void netWorthTabDeflatesAndComesBack();
    void otherTabsFollow();
    void compareScenariosFollows();
};

void TestTodaysMoneySwitch::windowsFollowOneSwitch() {
    // Declared before the windows and so destroyed after them: they hold a pointer to it.
    TodaysMoneySwitch money;
    NetWorthWindow first(m_help, m_folders, nullptr, &money);
    NetWorthWindow second(m_help, m_folders, nullptr, &money);
    QCheckBox* a = checkBox(&first);
    QCheckBox* b = checkBox(&second);
    QVERIFY(a && b);
    QVERIFY(!a->isChecked() && !b->isChecked());
    // This goes from box to switch to the other window; setOn below goes the other way, from the
    // switch to both boxes.
    a->click();
    QVERIFY(money.isOn());
    QVERIFY(b->isChecked());
    QVERIFY(second.netWorthView()->todaysMoney());
    money.setOn(false);
    QVERIFY(!a->isChecked() && !b->isChecked());
    QVERIFY(!first.netWorthView()->todaysMoney());
    // A window without a switch of its own keeps one.
    NetWorthWindow alone(m_help, m_folders);
    QVERIFY(checkBox(&alone));
    QVERIFY(!alone.todaysMoneySwitch().isOn());
}

void TestTodaysMoneySwitch::netWorthTabDeflatesAndComesBack() {
    NetWorthWindow window(m_help, m_folders);
    NetWorthView* view = window.netWorthView();
    NetWorthAssumptions a = view->assumptions();
    // At 3 % a year's money is divided by 1.03 once for each year that has passed, which the
    // checks below rely on.
    a.Inflation = 3;
    view->setAssumptions(a);
    RentBuyInputs in = resetInputs();
    in.IncomeTaxRate = 25;
    window.followComparison(in, compareRentBuy(in));
    QVERIFY(view->hasFigures());
    // A copy, because the click changes what result() gives.
    const NetWorthResult nominal = *view->result();
    const QString headline = view->headline();
    const QByteArray ledger = view->ledgerCsv();
    QVERIFY(view->moneyText().isEmpty());

    checkBox(&window)->click();
    const NetWorthResult& real = *view->result();
    const int years = in.YearsUntilSell;
    QVERIFY(std::fabs(real.Advantage - nominal.Advantage / std::pow(1.03, years)) < 1e-6);
    // The first year's figures are deflated by one whole year: 103,000 then is 100,000 today.
    QVERIFY(std::fabs(real.Years[0].HomeValue - nominal.Years[0].HomeValue / 1.03) < 1e-6);
    QVERIFY(view->headline() != headline);
    QVERIFY(view->moneyText().startsWith(QStringLiteral("In today's dollars")));
    // The window is never shown in this test, so isVisible would be false; isVisibleTo asks
    // whether the label would appear if the view did.
    QVERIFY(view->findChild<QLabel*>(QStringLiteral("lblNetWorthMoney"))->isVisibleTo(view));
    // The bridge adds up to the deflated advantage, and the ledger says which money it holds.
    QVERIFY(view->bridge());
    QVERIFY(std::fabs(view->bridge()->NetWorth - real.Advantage) < 1e-6);
    // The extra last column is there only while the switch is on, as the comparison with the saved
    // ledger at the end confirms.
    QVERIFY(view->ledgerCsv().split('\n').first().endsWith(",Money"));
    const auto* model = view->findChild<NetWorthTableModel*>();
    QVERIFY(model);
    QCOMPARE(model->rows().back().NetWorthBuy, real.Years.back().NetWorthBuy);

    checkBox(&window)->click();
    QCOMPARE(view->headline(), headline);
    // Compared with == because QCOMPARE allows doubles a small difference. Switching off has to
    // bring back the very same number, which multiplying the deflated one up again would not
    // guarantee.
    QVERIFY(view->result()->Advantage == nominal.Advantage);
    QCOMPARE(view->ledgerCsv(), ledger);
    QVERIFY(view->moneyText().isEmpty());
}

void TestTodaysMoneySwitch::otherTabsFollow() {
    NetWorthWindow window(m_help, m_folders);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    NetWorthAssumptions a = window.netWorthView()->assumptions();
    a.Inflation = 4;
    window.netWorthView()->setAssumptions(a);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabsAnalysis"));
    // Made the current tab before the figures arrive, so that its view is the visible one.
    tabs->setCurrentWidget(window.sensitivityView());
    RentBuyInputs in = resetInputs();
    in.IncomeTaxRate = 25;
    window.followComparison(in, compareRentBuy(in));
    // The view works out the figures of the assumptions it was last handed.
    window.sensitivityView()->setInputs(in, a);
    // The result comes later, through the event loop, so the test has to wait for it.
    QTRY_VERIFY(window.sensitivityView()->result().has_value());
    const std::vector<TornadoRow> nominalRows =
        window.sensitivityView()->tornadoChart()->rowsInOrder();
    QVERIFY(!nominalRows.empty());
    checkBox(&window)->click();
    QVERIFY(window.sensitivityView()->todaysMoney());
    QVERIFY(window.uncertaintyView()->todaysMoney());
    // The tornado's advantages at the horizon, in today's dollars; the inputs' ranges stay.
    const std::vector<TornadoRow> realRows =
        window.sensitivityView()->tornadoChart()->rowsInOrder();
    QCOMPARE(realRows.size(), nominalRows.size());
    const double divisor = std::pow(1.04, in.YearsUntilSell);
    // Sorted by width, which moving the horizon's money may reorder.
    for (const TornadoRow& real : realRows) {
        // This row varies the horizon itself, so its two ends lie in different years and no single
        // divisor fits them.
        if (real.Input == TornadoInput::YearsUntilSell)
            continue;
        // Matched by input and not by position, since the order may have changed.
        const auto nominal =
            std::find_if(nominalRows.begin(), nominalRows.end(),
                         [&](const TornadoRow& r) { return r.Input == real.Input; });
        QVERIFY(nominal != nominalRows.end());
        QCOMPARE(real.Low, nominal->Low);
        QVERIFY(std::fabs(real.AdvantageHigh - nominal->AdvantageHigh / divisor) < 1e-6);
    }
    checkBox(&window)->click();
    QVERIFY(window.sensitivityView()->tornadoChart()->rowsInOrder()[0].AdvantageLow ==
            nominalRows[0].AdvantageLow);
    QVERIFY(window.sensitivityView()->tornadoChart()->rowsInOrder()[0].Input ==
            nominalRows[0].Input);
}

// Two scenarios at different inflation: with the switch on, each one's net worths are in today's
// dollars at its own rate, and the classic rows stay as paid.
void TestTodaysMoneySwitch::compareScenariosFollows() {
    QTemporaryDir dir;
    QStringList paths;
    for (const double inflation : {0.0, 3.0}) {
        Scenario s = defaultScenario();
        s.NetWorth.Inflation = inflation;
        s.Name = QStringLiteral("At %1").arg(inflation);
        // The size is read before the path is appended, so the files are 0 and 1, in the order of
        // the inflation rates: outcome 0 is at 0 % and outcome 1 at 3 %.
        paths << dir.filePath(QStringLiteral("%1.hearthwise").arg(paths.size()));
        writeScenario(paths.back(), s);
    }
    TodaysMoneySwitch money;
    CompareScenariosWindow window([] { return defaultScenario(); }, m_help, m_folders, nullptr,
                                  &money);
    window.addFiles(paths);
    QVERIFY(window.comparison());
    const ScenarioComparison nominal = *window.comparison();
    QVERIFY(checkBox(&window));
    checkBox(&window)->click();
    QVERIFY(money.isOn());
    const ScenarioComparison& real = *window.comparison();
    const int years = nominal.Scenarios[1].Inputs.YearsUntilSell;
    // At no inflation the divisor is 1 to any power, so the advantage must be exactly unchanged.
    QVERIFY(real.Outcomes[0].NetWorth->Advantage == nominal.Outcomes[0].NetWorth->Advantage);
    QVERIFY(std::fabs(real.Outcomes[1].NetWorth->Advantage -
                      nominal.Outcomes[1].NetWorth->Advantage / std::pow(1.03, years)) < 1e-6);
    QCOMPARE(real.Outcomes[1].Classic.TotalSavings, nominal.Outcomes[1].Classic.TotalSavings);
    // Only the direction is checked: a positive wealth divided by more than 1 gets smaller.
    QVERIFY(real.Outcomes[1].Wealth < nominal.Outcomes[1].Wealth);
    money.setOn(false);
    QVERIFY(window.comparison()->Outcomes[1].NetWorth->Advantage ==
            nominal.Outcomes[1].NetWorth->Advantage);
}

QTEST_MAIN(TestTodaysMoneySwitch)
#include "tst_todaysmoneyswitch.moc"
