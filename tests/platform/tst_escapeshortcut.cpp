// Escape closes a plain window from wherever the focus is, after anything open inside the
// window that takes Escape for itself.

#include "EscapeShortcut.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class TestEscapeShortcut : public QObject {
    Q_OBJECT
private slots:
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
};

void TestEscapeShortcut::escapeClosesTheWindow_data() {
    QTest::addColumn<bool>("listOpen");
    QTest::addColumn<bool>("closedAfterFirst");
    QTest::newRow("focus in a field") << false << true;
    QTest::newRow("an open list closes first") << true << false;
}

void TestEscapeShortcut::escapeClosesTheWindow() {
    QFETCH(bool, listOpen);
    QFETCH(bool, closedAfterFirst);

    QWidget owner;
    auto* window = new QWidget(&owner, Qt::Window);
    auto* field = new QLineEdit(window);
    auto* box = new QComboBox(window);
    box->addItems({QStringLiteral("one"), QStringLiteral("two")});
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(field);
    layout->addWidget(box);
    new hw::EscapeShortcut(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));

    if (listOpen) {
        box->setFocus();
        box->showPopup();
        QTRY_VERIFY(QApplication::activePopupWidget());
    } else {
        field->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), field);
    }
    auto escape = [] {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        QTest::keyClick(target, Qt::Key_Escape);
    };
    escape();
    QTRY_COMPARE(!window->isVisible(), closedAfterFirst);
    if (!closedAfterFirst) {
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(QApplication::activeWindow(), window);
        escape();
        QTRY_VERIFY(!window->isVisible());
    }
}

QTEST_MAIN(TestEscapeShortcut)
#include "tst_escapeshortcut.moc"
