// What assistive tools see of a numeric field and what their edits do to it: the same as keys.

#include "NumericField.h"
#include "NumericFieldAccessible.h"
#include "Shell.h"

#include <QAccessible>
#include <QTest>

#include <memory>

using hw::NumericField;
using hw::NumericFieldAccessible;

namespace {

// Qt owns and caches the interface, so callers must not delete it. qFatal ends the program, so
// callers can use the result without a null check.
QAccessibleInterface* accessible(NumericField* field) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
    if (!iface)
        qFatal("no accessible interface for the field");
    return iface;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each data row of edits, so
// every row starts with a new field and a beep count of zero.
class TestNumericFieldAccessible : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void edits_data();
    void edits();
    void resultFieldIsReadOnly();
    void selectionAndCaret();
    void charactersLieWhereTheyAreDrawn();

private:
    int m_beeps = 0;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so it is valid only between init and cleanup.
    NumericField* m_field = nullptr;
};

void TestNumericFieldAccessible::init() {
    // Beeps are counted rather than sounded.
    m_beeps = 0;
    // The handler captures this, so cleanup has to take it out again.
    hw::setBeepHandler([this] { ++m_beeps; });
    m_window = std::make_unique<QWidget>();
    m_field = new NumericField(m_window.get());
    m_field->setGeometry(10, 10, 140, 23);
    m_window->show();
    // Character rectangles and screen positions need a window that is really shown. On a timeout
    // QVERIFY fails the test.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestNumericFieldAccessible::cleanup() {
    // This deletes the field too, while the beep handler is still installed.
    m_window.reset();
    hw::setBeepHandler({});
}

void TestNumericFieldAccessible::edits_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    // An insert uses only start, and a delete ignores text. The unused columns are still filled
    // because every row must supply all of them.
    QTest::addColumn<QString>("operation"); // "insert", "delete" or "replace"
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    const QString money = QStringLiteral("$#,###,###.##");
    const QString whole = QStringLiteral("iiiiii");
    // 750 shows as "$750.00", seven characters, so 0 to 7 covers it all. The expected "1500" has
    // no sign or commas: an edit leaves the text as typed, not formatted.
    QTest::newRow("replace all of a money value") << money << 750.0 << "replace" << 0 << 7 << "1500"
                                                  << "1500" << 0;
    QTest::newRow("delete everything") << money << 750.0 << "delete" << 0 << 7 << ""
                                       << "" << 0;
    QTest::newRow("insert a digit in whole years") << whole << 10.0 << "insert" << 2 << 2 << "5"
                                                   << "105" << 0;
    // Accepting the letter would give "1x0". The text stays "10" and one beep sounds.
    QTest::newRow("letters are refused as typed") << whole << 10.0 << "insert" << 1 << 1 << "x"
                                                  << "10" << 1;
    // Two digits plus five make seven, one more than the six places of the mask. The whole insert
    // is dropped, not cut to "101234", and it beeps once.
    QTest::newRow("too many places are refused") << whole << 10.0 << "insert" << 2 << 2 << "12345"
                                                 << "10" << 1;
}

void TestNumericFieldAccessible::edits() {
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, operation);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    m_field->setPictureMask(mask);
    m_field->setAsFloat(value);
    QAccessibleEditableTextInterface* editable = accessible(m_field)->editableTextInterface();
    QVERIFY(editable);
    // Any operation other than "insert" or "delete" runs as a replace, so a misspelt name in a row
    // would not be reported.
    if (operation == QLatin1String("insert"))
        editable->insertText(start, text);
    else if (operation == QLatin1String("delete"))
        editable->deleteText(start, end);
    else
        editable->replaceText(start, end, text);
    QCOMPARE(m_field->text(), expected);
    QCOMPARE(m_beeps, beeps);
    // Assistive tools must read the same unformatted text that the field holds during the edit.
    QCOMPARE(accessible(m_field)->text(QAccessible::Value), expected);
}

// A field marked as showing a result reads as read-only and takes no edits from assistive
// tools, though it stays editable for a click and typing.
void TestNumericFieldAccessible::resultFieldIsReadOnly() {
    m_field->setPictureMask(QStringLiteral("$#,###,###.##"));
    m_field->setAsFloat(1234.5);
    QAccessibleInterface* iface = accessible(m_field);
    QVERIFY(iface->state().editable);
    QVERIFY(!iface->state().readOnly);

    // The interface fetched earlier is kept on purpose: its state has to follow the mark without
    // being queried again.
    NumericFieldAccessible::setResultField(m_field, true);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
    QVERIFY(!iface->editableTextInterface());
    // The mark changes only what is reported; the widget's own read-only flag stays off.
    QVERIFY(!m_field->isReadOnly());
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("$1,234.50"));

    NumericFieldAccessible::setResultField(m_field, false);
    QVERIFY(iface->editableTextInterface());
}

void TestNumericFieldAccessible::selectionAndCaret() {
    m_field->setPictureMask(QStringLiteral("$#,###,###.##"));
    m_field->setAsFloat(1234.5);
    QAccessibleTextInterface* text = accessible(m_field)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(m_field->text().size()));
    // Offsets count from 0 and the end is exclusive. In "$1,234.50" the sign is at 0, so 1 to 6
    // gives "1,234".
    QCOMPARE(text->text(1, 6), QStringLiteral("1,234"));

    text->setSelection(0, 1, 6);
    QCOMPARE(m_field->selectedText(), QStringLiteral("1,234"));
    QCOMPARE(text->selectionCount(), 1);
    // Starting at -1 makes the comparisons fail if selection() leaves the outputs untouched.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 6);

    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->setCursorPosition(3);
    QCOMPARE(m_field->cursorPosition(), 3);
    QCOMPARE(text->cursorPosition(), 3);
}

// A screen magnifier follows characters by their rectangles: each lies inside the field, left
// to right, and the point at its centre is that character again.
void TestNumericFieldAccessible::charactersLieWhereTheyAreDrawn() {
    m_field->setPictureMask(QStringLiteral("$#,###,###.##"));
    m_field->setAsFloat(98765.25);
    QAccessibleTextInterface* text = accessible(m_field)->textInterface();
    // characterRect and offsetAtPoint work in screen coordinates, so the field's rectangle is
    // mapped to them as well.
    const QRect field(m_field->mapToGlobal(QPoint(0, 0)), m_field->size());
    int previousRight = field.left();
    for (int i = 0; i < text->characterCount(); ++i) {
        const QRect r = text->characterRect(i);
        QVERIFY2(field.contains(r), qPrintable(QString::number(i)));
        // QRect::right() is the last column inside, so after a right edge of 27 a neighbour
        // normally starts at 28. The check accepts 26 or more, which leaves room for rounding and
        // slight overlap.
        QVERIFY(r.left() >= previousRight - 1);
        previousRight = r.right();
        QCOMPARE(text->offsetAtPoint(r.center()), i);
    }
    // One past the last character is a valid caret position but has no character, so its rectangle
    // is null.
    QVERIFY(text->characterRect(text->characterCount()).isNull());
    // A point inside the field but on no character gives -1, not the nearest offset.
    QCOMPARE(text->offsetAtPoint(field.topLeft() + QPoint(1, 1)), -1);
}

// Supplies main with a QApplication, which widgets need. The moc include follows because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestNumericFieldAccessible)
#include "tst_numericfieldaccessible.moc"
