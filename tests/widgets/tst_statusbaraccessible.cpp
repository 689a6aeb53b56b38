// A status bar as screen readers see it: a text per panel, and a press that clicks the panel.

#include "StatusBar.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

using hw::StatusBar;
using hw::StatusPanel;

class TestStatusBarAccessible : public QObject {
    Q_OBJECT
private slots:
    void panelsAreTexts_data();
    void panelsAreTexts();
    void pressingClicksThePanel();
};

namespace {

void addPanels(StatusBar& bar) {
    StatusPanel web;
    web.name = QStringLiteral("WebPanel");
    web.width = 120;
    web.text = QStringLiteral("velmora.example.com");
    bar.addPanel(web);
    StatusPanel hint;
    hint.name = QStringLiteral("HintPanel");
    hint.width = 300;
    hint.text = QStringLiteral("Visit velmora.example.com");
    bar.addPanel(hint);
}

} // namespace

void TestStatusBarAccessible::panelsAreTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("web panel") << 0 << "velmora.example.com";
    QTest::newRow("hint panel") << 1 << "Visit velmora.example.com";
}

void TestStatusBarAccessible::panelsAreTexts() {
    QFETCH(int, index);
    QFETCH(QString, text);
    StatusBar bar;
    bar.resize(420, 19);
    addPanels(bar);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&bar);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StatusBar);
    QCOMPARE(iface->childCount(), 2);
    QAccessibleInterface* panel = iface->child(index);
    QVERIFY(panel && panel->isValid());
    QCOMPARE(panel->role(), QAccessible::StaticText);
    QCOMPARE(panel->text(QAccessible::Name), text);
    QCOMPARE(panel->parent(), iface);
    QCOMPARE(iface->indexOfChild(panel), index);
    // The same panel keeps one identity, and the point in its middle finds it.
    QCOMPARE(iface->child(index), panel);
    QCOMPARE(panel->rect(),
             QRect(bar.mapToGlobal(bar.panelRect(index).topLeft()), bar.panelRect(index).size()));
    QCOMPARE(iface->childAt(panel->rect().center().x(), panel->rect().center().y()), panel);

    bar.setPanelText(index, QStringLiteral("Changed"));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Changed"));
}

void TestStatusBarAccessible::pressingClicksThePanel() {
    StatusBar bar;
    bar.resize(420, 19);
    addPanels(bar);
    QSignalSpy clicks(&bar, &StatusBar::panelClick);
    QAccessibleInterface* web = QAccessible::queryAccessibleInterface(&bar)->child(0);
    QVERIFY(web->actionInterface());
    QCOMPARE(web->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    web->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 0);
    QCOMPARE(clicks.at(0).at(1).value<Qt::MouseButton>(), Qt::LeftButton);
    QVERIFY(bar.panelRect(0).contains(clicks.at(0).at(3).toInt(), clicks.at(0).at(4).toInt()));
}

QTEST_MAIN(TestStatusBarAccessible)
#include "tst_statusbaraccessible.moc"
