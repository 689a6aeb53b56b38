// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp over a tab widget, wherever the focus is in
// its window.

#include "TabSwitchKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

class TestTabSwitchKeys : public QObject {
    Q_OBJECT
private slots:
    void keysStepThroughTheTabs_data();
    void keysStepThroughTheTabs();
};

void TestTabSwitchKeys::keysStepThroughTheTabs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("focusInTable");
    QTest::addColumn<int>("expected");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    // Tab 2 is disabled and is skipped both ways.
    QTest::newRow("Ctrl+Tab from the field") << int(Qt::Key_Tab) << ctrl << 0 << false << 1;
    QTest::newRow("Ctrl+Tab from a table") << int(Qt::Key_Tab) << ctrl << 0 << true << 1;
    QTest::newRow("Ctrl+Tab skips the disabled tab") << int(Qt::Key_Tab) << ctrl << 1 << false << 3;
    QTest::newRow("Ctrl+Tab wraps round") << int(Qt::Key_Tab) << ctrl << 3 << false << 0;
    QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << 0 << true << 1;
    QTest::newRow("Ctrl+Shift+Tab wraps back")
        << int(Qt::Key_Backtab) << ctrlShift << 0 << false << 3;
    QTest::newRow("Ctrl+PgUp skips the disabled tab")
        << int(Qt::Key_PageUp) << ctrl << 3 << true << 1;
}

void TestTabSwitchKeys::keysStepThroughTheTabs() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, start);
    QFETCH(bool, focusInTable);
    QFETCH(int, expected);

    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* tabs = new QTabWidget(&window);
    for (int i = 0; i < 4; ++i) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QTableWidget(3, 3, page));
        tabs->addTab(page, QStringLiteral("Page &%1").arg(i + 1));
    }
    tabs->setTabEnabled(2, false);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(tabs);
    new hw::TabSwitchKeys(tabs, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    tabs->setCurrentIndex(start);
    QWidget* focus = focusInTable ? tabs->currentWidget()->findChild<QTableWidget*>()
                                  : static_cast<QWidget*>(field);
    focus->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focus);
    QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), expected);
}

QTEST_MAIN(TestTabSwitchKeys)
#include "tst_tabswitchkeys.moc"
