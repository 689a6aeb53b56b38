// Enter moves on as Tab does, from watched fields only, and only unmodified.

#include "EnterMovesOn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class TestEnterMovesOn : public QObject {
    Q_OBJECT
private slots:
    void enterActsAsTab_data();
    void enterActsAsTab();
};

void TestEnterMovesOn::enterActsAsTab_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("to");
    const int none = int(Qt::NoModifier);
    QTest::newRow("Return in a watched field") << "first" << int(Qt::Key_Return) << none << "box";
    QTest::newRow("keypad Enter") << "first" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                  << "box";
    QTest::newRow("Return in a watched box") << "box" << int(Qt::Key_Return) << none << "last";
    QTest::newRow("Ctrl+Return stays")
        << "first" << int(Qt::Key_Return) << int(Qt::ControlModifier) << "first";
    QTest::newRow("a field not watched keeps Return")
        << "last" << int(Qt::Key_Return) << none << "last";
}

void TestEnterMovesOn::enterActsAsTab() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, to);

    QWidget window;
    auto* first = new QLineEdit(&window);
    first->setObjectName(QStringLiteral("first"));
    auto* box = new QComboBox(&window);
    box->setObjectName(QStringLiteral("box"));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems({QStringLiteral("25"), QStringLiteral("28")});
    auto* last = new QLineEdit(&window);
    last->setObjectName(QStringLiteral("last"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(box);
    layout->addWidget(last);
    auto* enter = new hw::EnterMovesOn(&window);
    enter->watch(first);
    enter->watch(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QWidget* start = window.findChild<QWidget*>(from);
    start->setFocus(Qt::TabFocusReason);
    QSignalSpy returned(last, &QLineEdit::returnPressed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), window.findChild<QWidget*>(to));
    // Where Enter is not taken, the field still sees it.
    QCOMPARE(returned.size(), from == QLatin1String("last") ? 1 : 0);
}

QTEST_MAIN(TestEnterMovesOn)
#include "tst_entermoveson.moc"
