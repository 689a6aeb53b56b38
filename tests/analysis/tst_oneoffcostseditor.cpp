/*
 * Drives the one-off costs editor, alone and inside the net-worth assumptions panel, as a user
 * would: with mouse clicks, key presses and spin box values. The results are read back through
 * costs(), assumptions() and the table's rows, while signal spies count the changes announced.
 * Each test builds its own widget, so no rows carry over from one test to another.
 */
#include "NetWorthAssumptionsPanel.h"
#include "NumericField.h"
#include "OneOffCostsEditor.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

using namespace hw;

class TestOneOffCostsEditor : public QObject {
    Q_OBJECT

private slots:
    void addsEditsAndRemovesCosts();
    void keysAddAndRemoveRows();
    void holdsAtMostFifty();
    void panelPassesTheListOn();
};

void TestOneOffCostsEditor::addsEditsAndRemovesCosts() {
    OneOffCostsEditor editor;
    QSignalSpy changed(&editor, &OneOffCostsEditor::costsChanged);
    editor.setCosts({{3, 40000, 50}});
    QCOMPARE(changed.count(), 0); // showing a list is no change
    QCOMPARE(editor.table()->rowCount(), 1);
    QVERIFY(editor.removeButton()->isEnabled());

    // A new row comes after the latest year so far.
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    QCOMPARE(editor.costs().size(), std::size_t(2));
    // The latest year in the list is 3, so the new row gets 3 + 1 = 4.
    QCOMPARE(editor.costs()[1].Year, 4);
    QCOMPARE(changed.count(), 1);
    qobject_cast<QDoubleSpinBox*>(editor.table()->cellWidget(1, 1))->setValue(15000);
    QCOMPARE(editor.costs()[1], (OneOffCost{4, 15000, 0}));
    QCOMPARE(changed.last().at(0).value<std::vector<OneOffCost>>(), editor.costs());

    // The spin boxes hold only what the engine accepts.
    auto* share = qobject_cast<QDoubleSpinBox*>(editor.table()->cellWidget(0, 2));
    // QDoubleSpinBox clamps a value set beyond its maximum, so 250 arrives in the cost as 100.
    share->setValue(250);
    QCOMPARE(editor.costs()[0].ValuePercent, 100.0);

    editor.table()->setCurrentCell(0, 0);
    QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    QCOMPARE(editor.costs(), (std::vector<OneOffCost>{{4, 15000, 0}}));
    // No row is selected again before this click, so the editor must still have a row to remove
    // after the first removal.
    QTest::mouseClick(editor.removeButton(), Qt::LeftButton);
    QVERIFY(editor.costs().empty());
    QVERIFY(!editor.removeButton()->isEnabled());
}

void TestOneOffCostsEditor::keysAddAndRemoveRows() {
    OneOffCostsEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.table()->setFocus();
    QTest::keyClick(editor.table(), Qt::Key_Insert);
    // The key goes to whichever widget now has the focus, so Insert must work from there too.
    // Without an exposed window there might be no focus widget to send it to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QCOMPARE(editor.table()->rowCount(), 2);
    // Ctrl+Delete in a row's box removes that row; the focus goes back to the list.
    QWidget* box = editor.table()->cellWidget(0, 0);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(editor.table()->rowCount(), 1);
    // The two new rows had the years 1 and 2; a 2 left over shows that the first row went, not the
    // last.
    QCOMPARE(editor.costs()[0].Year, 2);
    QTest::keyClick(editor.table(), Qt::Key_Delete);
    QCOMPARE(editor.table()->rowCount(), 0);
}

void TestOneOffCostsEditor::holdsAtMostFifty() {
    OneOffCostsEditor editor;
    // One short of the limit, so a single click reaches it and must disable the button.
    editor.setCosts(std::vector<OneOffCost>(MaxOneOffCosts - 1));
    QVERIFY(editor.addButton()->isEnabled());
    QTest::mouseClick(editor.addButton(), Qt::LeftButton);
    QCOMPARE(editor.costs().size(), MaxOneOffCosts);
    QVERIFY(!editor.addButton()->isEnabled());
}

void TestOneOffCostsEditor::panelPassesTheListOn() {
    NetWorthAssumptionsPanel panel;
    QSignalSpy changed(&panel, &NetWorthAssumptionsPanel::assumptionsChanged);
    NetWorthAssumptions a;
    a.OneOffCosts = {{12, 15000, 0}};
    panel.setAssumptions(a);
    QCOMPARE(panel.oneOffCosts()->costs(), a.OneOffCosts);
    QTest::mouseClick(panel.oneOffCosts()->addButton(), Qt::LeftButton);
    // The spy was listening before setAssumptions(), so a count of 1 also shows that filling the
    // panel announced nothing.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(panel.assumptions().OneOffCosts.size(), std::size_t(2));
    QCOMPARE(panel.assumptions().OneOffCosts[1].Year, 13);
    // A field edited later keeps the list, which no field holds.
    NumericField* maintenance = panel.field(QStringLiteral("Maintenance"));
    QVERIFY(maintenance);
    maintenance->setFocus();
    // With the old text selected, the typed 2 replaces it instead of joining its digits.
    maintenance->selectAll();
    QTest::keyClicks(maintenance, QStringLiteral("2"));
    QCOMPARE(panel.assumptions().Maintenance, 2.0);
    QCOMPARE(panel.assumptions().OneOffCosts.size(), std::size_t(2));
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("btnNetWorthDefaults")),
                      Qt::LeftButton);
    QVERIFY(panel.assumptions().OneOffCosts.empty());
    QCOMPARE(panel.oneOffCosts()->table()->rowCount(), 0);
}

QTEST_MAIN(TestOneOffCostsEditor)
#include "tst_oneoffcostseditor.moc"
