// The today's-dollars switch across runs: read from the settings file, the same in the Net Worth
// and Compare Scenarios windows, written back once it has been on, and absent from the files of
// users who never turned it.
#include "MainFixture.h"

#include <QCheckBox>
#include <QTest>

#include <memory>

namespace {

QCheckBox* switchIn(QWidget* window) {
    return window->findChild<QCheckBox*>(QStringLiteral("chkTodaysMoney"));
}

} // namespace

class TestTodaysMoneySetting : public QObject {
    Q_OBJECT
    std::unique_ptr<MainFixture> fixture;

private slots:
    void init() { fixture = std::make_unique<MainFixture>(); }
    void cleanup() { fixture.reset(); }
    void neverTurnedLeavesNoKey();
    void comesBackAndFollowsEveryWindow();
};

void TestTodaysMoneySetting::neverTurnedLeavesNoKey() {
    fixture->writeIni("[GeneralValues]\nRun=1\n");
    hw::MainWindow* w = fixture->start();
    w->show();
    w->showNetWorth();
    QVERIFY(!switchIn(w->findChild<QWidget*>(QStringLiteral("frmNetWorth")))->isChecked());
    w->close();
    QVERIFY(!fixture->readIni().contains("TodaysMoney"));
}

void TestTodaysMoneySetting::comesBackAndFollowsEveryWindow() {
    fixture->writeIni("[GeneralValues]\nRun=1\n[NetWorth]\nTodaysMoney=1\n");
    hw::MainWindow* w = fixture->start();
    w->show();
    w->showNetWorth();
    w->showCompareScenarios();
    QWidget* netWorth = w->findChild<QWidget*>(QStringLiteral("frmNetWorth"));
    QWidget* compare = w->findChild<QWidget*>(QStringLiteral("frmCompareScenarios"));
    QVERIFY(netWorth && compare);
    QVERIFY(switchIn(netWorth)->isChecked());
    QVERIFY(switchIn(compare)->isChecked());
    // Turned off in one window, off in the other, and saved so.
    switchIn(compare)->click();
    QVERIFY(!switchIn(netWorth)->isChecked());
    w->close();
    QVERIFY(fixture->readIni().contains("TodaysMoney=0"));
}

QTEST_MAIN(TestTodaysMoneySetting)
#include "tst_todaysmoneysetting.moc"
