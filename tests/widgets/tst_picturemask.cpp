// The picture-mask engine on its own: what a mask shows for a value, what a text reads as, and
// what each keystroke, deletion and paste leads to.

#include "PictureMask.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

// Drives the mask engine from tables, without a line edit: a row gives a mask and a starting text
// or value, and the test compares the outcome. Masks come from maskFor(), which switches the
// default locale first, and cleanup() switches it back. Editing goes through an Edit, which
// carries text, caret and selection together; the engine answers with a new Edit, or with an empty
// optional when it refuses the change. The money mask below serves most of the grouped cases and
// has seven integer places and two decimals.
const QString Money = QStringLiteral("$#,###,###.##");

// The engine is given no locale of its own, so the default has to be set before the mask is built.
// The change outlasts this call and stays until cleanup().
hw::PictureMask maskFor(const QString& mask, const QString& locale = QStringLiteral("C")) {
    QLocale::setDefault(QLocale(locale));
    hw::PictureMask m;
    m.setMask(mask);
    return m;
}

// The argument order is that of the Edit fields. A selection length of 0 means a bare caret, and
// then the rows leave the selection start at 0 wherever the caret is.
hw::PictureMask::Edit state(const QString& text, int cursor, int selectionStart,
                            int selectionLength) {
    return {text, cursor, selectionStart, selectionLength};
}

} // namespace

class TestPictureMask : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void shape_data();
    void shape();
    void format_data();
    void format();
    void read_data();
    void read();
    void typing_data();
    void typing();
    void editing_data();
    void editing();
};

// Places count digit positions alone: in the money mask 1 + 3 + 3 before the point and 2 behind
// it, with the dollar sign and commas left out.
void TestPictureMask::shape_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("integerPlaces");
    QTest::addColumn<int>("decimalPlaces");
    QTest::addColumn<bool>("integer");
    QTest::newRow("money") << Money << 7 << 2 << false;
    QTest::newRow("whole years") << "iiiiii" << 6 << 0 << true;
    QTest::newRow("rate with three decimals") << "##.###" << 2 << 3 << false;
    // The point by itself decides: zero decimal places do not make the field a whole-number one.
    QTest::newRow("a point without decimals is still real") << "####." << 4 << 0 << false;
}

void TestPictureMask::shape() {
    QFETCH(QString, mask);
    QFETCH(int, integerPlaces);
    QFETCH(int, decimalPlaces);
    QFETCH(bool, integer);
    const hw::PictureMask m = maskFor(mask);
    QCOMPARE(m.mask(), mask);
    QCOMPARE(m.integerPlaces(), integerPlaces);
    QCOMPARE(m.decimalPlaces(), decimalPlaces);
    QCOMPARE(m.isInteger(), integer);
}

// Values are doubles even for whole-number masks, so one column serves all rows.
void TestPictureMask::format_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("money") << "C" << Money << 1234.5 << "$1,234.50";
    QTest::newRow("negative money: minus before the sign")
        << "C" << Money << -1234.5 << "-$1,234.50";
    QTest::newRow("zero") << "C" << Money << 0.0 << "$0.00";
    // The minus has to depend on the rounded figure: -0.001 becomes 0.00 at two decimals, and
    // "-$0.00" would be wrong.
    QTest::newRow("negative that rounds to zero has no minus") << "C" << Money << -0.001 << "$0.00";
    // Eight digits meet seven places. Nothing is cut off, as a shortened amount would look like a
    // valid smaller one; the leading group grows to "12".
    QTest::newRow("wider than the mask is shown whole")
        << "C" << Money << 12345678.0 << "$12,345,678.00";
    QTest::newRow("decimals rounded for display") << "C"
                                                  << "##.###" << 3.14159 << "3.142";
    QTest::newRow("whole number") << "C"
                                  << "iiiiii" << 42.0 << "42";
    // Group sizes come from the mask, 3 and then 2 from the right, not from the locale. The value
    // also has one digit more than the six places, and it joins the leading group: 12,34,567.
    QTest::newRow("groups as the mask has them") << "C"
                                                 << "#,##,###" << 1234567.0 << "12,34,567";
    QTest::newRow("not finite shows empty")
        << "C" << Money << std::numeric_limits<double>::quiet_NaN() << "";
    // Point and comma trade roles with the locale, but the mask itself is still written with a
    // comma for groups and a point for decimals.
    QTest::newRow("German separators, the dollar kept")
        << "de_DE" << Money << 1234.5 << "$1.234,50";
}

void TestPictureMask::format() {
    QFETCH(QString, locale);
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(maskFor(mask, locale).format(value), text);
}

// Reading is more lenient than typing: group positions and the number of places are not enforced,
// but the order of minus, digits and point is.
void TestPictureMask::read_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<double>("value");
    QTest::newRow("money") << "C" << Money << "$1,234.50" << true << 1234.5;
    QTest::newRow("negative money") << "C" << Money << "-$1,234.50" << true << -1234.5;
    // No text at all is zero, yet a lone minus further down is no number, so the two must not be
    // treated alike.
    QTest::newRow("empty reads as zero") << "C" << Money << "" << true << 0.0;
    QTest::newRow("separators only read as zero") << "C" << Money << ",," << true << 0.0;
    QTest::newRow("a minus alone is no number") << "C" << Money << "-" << false << 0.0;
    QTest::newRow("blanks are skipped") << "C" << Money << "1 2 3" << true << 123.0;
    // The comma is simply skipped, giving 1234. This matters because edits can leave groups
    // uneven, as in "$1,2349.50" below.
    QTest::newRow("separators are not checked") << "C" << Money << "12,34" << true << 1234.0;
    QTest::newRow("two points") << "C" << Money << "1.2.3" << false << 0.0;
    // Separators are skipped before the point but refused behind it.
    QTest::newRow("separator among the decimals") << "C" << Money << "1.2,3" << false << 0.0;
    QTest::newRow("minus after a digit") << "C" << Money << "1-2" << false << 0.0;
    QTest::newRow("sign after a digit") << "C" << Money << "1$2" << false << 0.0;
    QTest::newRow("letters") << "C" << Money << "12a" << false << 0.0;
    QTest::newRow("point in a whole-number field") << "C"
                                                   << "iiii"
                                                   << "1.5" << false << 0.0;
    // 600 nines exceed the largest double, about 1.8e308. The text still counts as a number, so a
    // caller that needs a finite value has to check for that itself.
    QTest::newRow("too many digits read as infinity")
        << "C" << Money << QString(600, u'9') << true << HUGE_VAL;
    QTest::newRow("German separators, the dollar kept")
        << "de_DE" << Money << "$1.234,50" << true << 1234.5;
    // The point groups digits in German, so it is skipped and 1 and 5 join to 15.
    QTest::newRow("German: the point is a separator") << "de_DE" << Money << "1.5" << true << 15.0;
}

void TestPictureMask::read() {
    QFETCH(QString, locale);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(double, value);
    const hw::PictureMask::Reading reading = maskFor(mask, locale).read(text);
    QCOMPARE(reading.number, number);
    // The value of a refused text is not compared; the 0.0 in those rows is a filler.
    if (number)
        QCOMPARE(reading.value, value);
}

// In rows that expect a refusal, the text, caret and value after the edit are fillers that
// typing() never looks at.
void TestPictureMask::typing_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<double>("value");
    QTest::newRow("digit overwrites a digit") << Money << "$1,234.50" << 1 << 0 << 0 << true
                                              << false << "9" << true << "$9,234.50" << 2 << 9234.5;
    // The caret at 2 stands before the comma, so the 7 passes over it, replaces the 2 at index 3
    // and leaves the caret at 4.
    QTest::newRow("separator is stepped over")
        << Money << "$1,234.50" << 2 << 0 << 0 << true << false << "7" << true << "$1,734.50" << 4
        << 1734.5;
    // Overwriting stops at the point, otherwise the decimals would be eaten. The 9 goes in before
    // it, and the groups are not rearranged.
    QTest::newRow("digit at the point is inserted")
        << Money << "$1,234.50" << 6 << 0 << 0 << true << false << "9" << true << "$1,2349.50" << 7
        << 12349.5;
    // The two keys take different paths: 7 overwrites the 0 and gives "$7.00" with the caret at
    // the point, where 5 is then inserted.
    QTest::newRow("digits typed one after another")
        << Money << "$0.00" << 1 << 0 << 0 << true << false << "75" << true << "$75.00" << 3
        << 75.0;
    QTest::newRow("insert mode inserts") << Money << "$1,234.50" << 1 << 0 << 0 << false << false
                                         << "9" << true << "$91,234.50" << 2 << 91234.5;
    // The text stays as it is; the caret goes from 2 to 7, just past the point at index 6.
    QTest::newRow("point key jumps behind the point")
        << Money << "$1,234.50" << 2 << 0 << 0 << true << false << "." << true << "$1,234.50" << 7
        << 1234.5;
    // The keypad flag makes this comma a decimal point even where the locale uses a point. The
    // next row sends the same key without the flag and is refused.
    QTest::newRow("keypad comma is the point")
        << "###.##"
        << "12" << 2 << 0 << 0 << true << true << "," << true << "12." << 3 << 12.0;
    QTest::newRow("comma off the keypad is refused")
        << "###.##"
        << "12" << 2 << 0 << 0 << true << false << "," << false << "" << 0 << 0.0;
    // The selection covers "1,234", indexes 1 to 5. All of it goes, even in overwrite mode, and
    // the caret ends behind the new digit.
    QTest::newRow("selection replaced") << Money << "$1,234.50" << 6 << 1 << 5 << true << false
                                        << "7" << true << "$7.50" << 2 << 7.5;
    // Only the 1 is selected, so the old point would remain beside the new one.
    QTest::newRow("point over a selection with a point kept is refused")
        << "###.##"
        << "12.50" << 0 << 0 << 1 << true << false << "." << false << "" << 0 << 0.0;
    // In overwrite mode the blank takes the digit's position, so the text keeps its length.
    // Reading skips blanks, which gives 2.5.
    QTest::newRow("blank clears a digit")
        << "###.##"
        << "12.50" << 0 << 0 << 0 << true << false << " " << true << " 2.50" << 1 << 2.5;
    // The minus is inserted even in overwrite mode, and it uses up an integer place: two digits
    // and a minus just fill "###".
    QTest::newRow("minus before the first digit")
        << "###.##"
        << "12.00" << 0 << 0 << 0 << true << false << "-" << true << "-12.00" << 1 << -12.0;
    QTest::newRow("minus after a digit is refused")
        << "###.##"
        << "12.00" << 1 << 0 << 0 << true << false << "-" << false << "" << 0 << 0.0;
    QTest::newRow("minus at an existing minus steps over it")
        << "###.##"
        << "-12.00" << 0 << 0 << 0 << true << false << "-" << true << "-12.00" << 1 << -12.0;
    // Three digits already fill the mask, so a minus would need a fourth place.
    QTest::newRow("a minus that needs a place the mask lacks is refused")
        << "###.##"
        << "123.00" << 0 << 0 << 0 << true << false << "-" << false << "" << 0 << 0.0;
    QTest::newRow("a decimal too many is refused")
        << "###.##"
        << "1.25" << 4 << 0 << 0 << true << false << "3" << false << "" << 0 << 0.0;
    QTest::newRow("a place too many is refused")
        << "iii"
        << "123" << 3 << 0 << 0 << true << false << "4" << false << "" << 0 << 0.0;
    QTest::newRow("point in a whole-number field is refused")
        << "iiii"
        << "12" << 2 << 0 << 0 << true << false << "." << false << "" << 0 << 0.0;
    QTest::newRow("a letter is refused")
        << Money << "$1.00" << 1 << 0 << 0 << true << false << "x" << false << "" << 0 << 0.0;
    // The 7 alone would be accepted, but the keys are taken as a unit, so no half-typed result
    // comes back.
    QTest::newRow("one refused key refuses the whole text")
        << Money << "$0.00" << 1 << 0 << 0 << true << false << "7x" << false << "" << 0 << 0.0;
}

void TestPictureMask::typing() {
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(bool, overwrite);
    QFETCH(bool, keypad);
    QFETCH(QString, keys);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    QFETCH(double, value);
    hw::PictureMask m = maskFor(mask);
    // Overwrite mode belongs to the mask object, not to the Edit, so it has to be set before
    // typing.
    m.setOverwrite(overwrite);
    const std::optional<hw::PictureMask::Edit> edit =
        m.typed(state(text, cursor, selectionStart, selectionLength), keys, keypad);
    // Compared before the edit is used: reading through an empty optional is undefined, hence the
    // early return for refused rows.
    QCOMPARE(edit.has_value(), accepted);
    if (!accepted)
        return;
    QCOMPARE(edit->text, after);
    QCOMPARE(edit->cursor, cursorAfter);
    QCOMPARE(edit->selectionLength, 0);
    // Reads the new text back with the same mask, so the engine's output must also be acceptable
    // as its input.
    QCOMPARE(m.read(edit->text).value, value);
}

// The outside text is used by paste rows alone. The other operations leave it empty.
void TestPictureMask::editing_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("outside");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    // The caret at 7 is just behind the point. Backspace leaves the point alone and removes the 4
    // before it, so the caret drops by two, to 5.
    QTest::newRow("backspace steps over the point")
        << "backspace" << Money << "$1,234.50" << 7 << 0 << 0 << "" << true << "$1,23.50" << 5;
    QTest::newRow("backspace over the sign only moves the caret")
        << "backspace" << Money << "$1.00" << 1 << 0 << 0 << "" << true << "$1.00" << 0;
    // The comma at index 2 stays and the 2 behind it goes; the caret moves to 3, past the comma.
    QTest::newRow("delete steps over a separator")
        << "delete" << Money << "$1,234.50" << 2 << 0 << 0 << "" << true << "$1,34.50" << 3;
    // Having nothing to delete is accepted with the text unchanged, not refused.
    QTest::newRow("delete at the end only moves the caret")
        << "delete"
        << "###.##"
        << "1.50" << 4 << 0 << 0 << "" << true << "1.50" << 4;
    // The selection decides where the caret lands: it starts at 0 and ends at 1, where the removed
    // "1," began.
    QTest::newRow("removing a selection")
        << "remove" << Money << "$1,234.50" << 0 << 1 << 2 << "" << true << "$234.50" << 1;
    // Without the point the text would be "12345", five digits for three places.
    QTest::newRow("removing the point that would join too many places is refused")
        << "remove"
        << "###.##"
        << "123.45" << 0 << 3 << 1 << "" << false << "" << 0;
    // What is pasted is reduced to digits and point, and the mask's own sign is not put back, so
    // the caret ends at 7, the length of "2500.75".
    QTest::newRow("paste loses sign and separators")
        << "paste" << Money << "" << 0 << 0 << 0 << "$2,500.75" << true << "2500.75" << 7;
    QTest::newRow("paste replaces the selection")
        << "paste" << Money << "$1,234.50" << 0 << 1 << 5 << "98" << true << "$98.50" << 3;
    QTest::newRow("paste of no number is refused")
        << "paste" << Money << "$1.00" << 1 << 0 << 0 << "abc" << false << "" << 0;
    // Blanks are skipped when reading, but a paste of nothing else is refused and does not count
    // as a zero.
    QTest::newRow("paste of blanks only is refused")
        << "paste" << Money << "$1.00" << 1 << 0 << 0 << "   " << false << "" << 0;
    QTest::newRow("paste of decimals into whole numbers is refused")
        << "paste"
        << "iiii"
        << "" << 0 << 0 << 0 << "1.5" << false << "" << 0;
    // "1234" would need four places. The paste is refused whole and not shortened to what fits.
    QTest::newRow("paste of more places than the mask has is refused")
        << "paste"
        << "iii"
        << "12" << 2 << 0 << 0 << "34" << false << "" << 0;
}

void TestPictureMask::editing() {
    QFETCH(QString, operation);
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, outside);
    QFETCH(bool, accepted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    const hw::PictureMask m = maskFor(mask);
    const hw::PictureMask::Edit before = state(text, cursor, selectionStart, selectionLength);
    std::optional<hw::PictureMask::Edit> edit;
    // The flag passed to deleted() picks the direction: true removes before the caret, false
    // behind it. A name that matches none of the branches ends up as a paste, so a new row must
    // spell its operation exactly.
    if (operation == QLatin1String("backspace") || operation == QLatin1String("delete"))
        edit = m.deleted(before, operation == QLatin1String("backspace"));
    else if (operation == QLatin1String("remove"))
        edit = m.removed(before);
    else
        edit = m.inserted(before, outside);
    QCOMPARE(edit.has_value(), accepted);
    if (!accepted)
        return;
    QCOMPARE(edit->text, after);
    QCOMPARE(edit->cursor, cursorAfter);
}

// The engine is tested without widgets, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(TestPictureMask)
#include "tst_picturemask.moc"
