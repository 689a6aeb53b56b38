#include "MessageBox.h"
#include "NumericField.h"
#include "Shell.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

using hw::NumericField;
using Validity = hw::NumericField::Validity;

Q_DECLARE_METATYPE(Validity)

namespace {
const QString Money = QStringLiteral("$#,###,###.##");
const QString SmallMoney = QStringLiteral("$##,###.##");
const QString Rate = QStringLiteral("###.###");
const QString Whole = QStringLiteral("iiiiii");

// The ways text gets into a field besides typing.
enum class Way {
    CtrlV,
    ShiftInsert,
    MenuPaste,
    Drop,
    InputMethod,
    CtrlX,
    ShiftDelete,
    MenuCut,
    MenuDelete,
    DeleteKey,
    BackspaceKey,
    DeleteWordKey,
};
} // namespace

Q_DECLARE_METATYPE(Way)

class TestNumericField : public QObject {
    Q_OBJECT

    QStringList log_;
    int beeps_ = 0;
    std::unique_ptr<QWidget> form_;
    NumericField* first_ = nullptr;
    NumericField* second_ = nullptr;

    // A window with two fields and a plain line edit, shown and active, the focus in the first.
    void makeForm() {
        form_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form_.get());
        first_ = new NumericField(form_.get());
        second_ = new NumericField(form_.get());
        layout->addWidget(first_);
        layout->addWidget(second_);
        layout->addWidget(new QLineEdit(form_.get()));
        connect(first_, &NumericField::exited, this, [this] { log_ << "exited first"; });
        connect(second_, &NumericField::exited, this, [this] { log_ << "exited second"; });
        form_->show();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        first_->setFocus(Qt::OtherFocusReason);
        QVERIFY(first_->hasFocus());
    }

    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QApplication::setApplicationDisplayName(QStringLiteral("Hearthwise test"));
        hw::MessageBox::setInterceptor([this](const hw::MessageBox::Shown& shown) {
            log_
                << QStringLiteral("box %1|%2|%3").arg(shown.title, shown.text).arg(int(shown.icon));
        });
        hw::setBeepHandler([this] { ++beeps_; });
    }

    void init() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        log_.clear();
        beeps_ = 0;
    }

    void cleanup() {
        form_.reset();
        first_ = second_ = nullptr;
    }

    void displaysValueThroughMask_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("money with separators") << "en_US" << Money << 1234567.5 << "$1,234,567.50";
        QTest::newRow("money zero") << "en_US" << Money << 0.0 << "$0.00";
        QTest::newRow("money at mask limit") << "en_US" << Money << 9999999.99 << "$9,999,999.99";
        QTest::newRow("money negative") << "en_US" << Money << -1234.5 << "-$1,234.50";
        QTest::newRow("money rounds to cents") << "en_US" << Money << 2.675001 << "$2.68";
        QTest::newRow("tiny negative shows no minus") << "en_US" << Money << -0.001 << "$0.00";
        QTest::newRow("money wider than mask kept whole")
            << "en_US" << Money << 123456789.0 << "$123,456,789.00";
        QTest::newRow("small money") << "en_US" << SmallMoney << 850.0 << "$850.00";
        QTest::newRow("rate three decimals") << "en_US" << Rate << 6.25 << "6.250";
        QTest::newRow("rate has no separators") << "en_US" << Rate << 1234.5 << "1234.500";
        QTest::newRow("whole number") << "en_US" << Whole << 30.0 << "30";
        QTest::newRow("whole number rounds") << "en_US" << Whole << 2.6 << "3";
        QTest::newRow("whole negative") << "en_US" << Whole << -5.0 << "-5";
        QTest::newRow("not finite shows empty") << "en_US" << Money << qInf() << "";
        QTest::newRow("german money") << "de_DE" << Money << 1234567.5 << "$1.234.567,50";
        QTest::newRow("spanish money") << "es_ES" << Money << 1234567.5 << "$1.234.567,50";
        QTest::newRow("german rate") << "de_DE" << Rate << 6.25 << "6,250";
    }

    void displaysValueThroughMask() {
        QFETCH(QString, locale);
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        NumericField field;
        field.setPictureMask(mask);
        field.setAsFloat(value);
        QCOMPARE(field.text(), shown);
    }

    void readsText_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<Validity>("validity");
        QTest::newRow("formatted money")
            << "en_US" << Money << "$1,234.50" << 1234.5 << Validity::Valid;
        QTest::newRow("bare digits") << "en_US" << Money << "1234.5" << 1234.5 << Validity::Valid;
        QTest::newRow("minus before currency")
            << "en_US" << Money << "-$5.00" << -5.0 << Validity::Valid;
        QTest::newRow("empty reads zero") << "en_US" << Money << "" << 0.0 << Validity::Valid;
        QTest::newRow("separators only read zero")
            << "en_US" << Money << "$." << 0.0 << Validity::Valid;
        QTest::newRow("letters") << "en_US" << Money << "abc" << 0.0 << Validity::NotANumber;
        QTest::newRow("minus inside") << "en_US" << Money << "12-3" << 0.0 << Validity::NotANumber;
        QTest::newRow("lone minus") << "en_US" << Money << "-" << 0.0 << Validity::NotANumber;
        QTest::newRow("two decimal points")
            << "en_US" << Rate << "1.2.3" << 0.0 << Validity::NotANumber;
        QTest::newRow("exponent") << "en_US" << Rate << "1e5" << 0.0 << Validity::NotANumber;
        QTest::newRow("decimal in whole field")
            << "en_US" << Whole << "3.5" << 0.0 << Validity::NotANumber;
        QTest::newRow("whole above range")
            << "en_US" << Whole << "40000" << 40000.0 << Validity::OutOfRange;
        QTest::newRow("whole below range")
            << "en_US" << Whole << "-32769" << -32769.0 << Validity::OutOfRange;
        QTest::newRow("whole at range top")
            << "en_US" << Whole << "32767" << 32767.0 << Validity::Valid;
        QTest::newRow("blank in the integer part")
            << "en_US" << Rate << "1 3.000" << 13.0 << Validity::Valid;
        QTest::newRow("blank in the decimals")
            << "en_US" << Rate << "7.5 0" << 7.5 << Validity::Valid;
        QTest::newRow("blanks in a whole field")
            << "en_US" << Whole << " 1 2" << 12.0 << Validity::Valid;
        QTest::newRow("blanks only read zero")
            << "en_US" << Whole << "   " << 0.0 << Validity::Valid;
        QTest::newRow("separator in the decimals")
            << "en_US" << Rate << "7.5,0" << 0.0 << Validity::NotANumber;
        QTest::newRow("beyond double")
            << "en_US" << Rate << QString(400, u'9') << 0.0 << Validity::OutOfRange;
        QTest::newRow("german money")
            << "de_DE" << Money << "$1.234,50" << 1234.5 << Validity::Valid;
        QTest::newRow("german bare") << "de_DE" << Rate << "6,25" << 6.25 << Validity::Valid;
        QTest::newRow("english text in german field")
            << "de_DE" << Money << "1,234.50" << 0.0 << Validity::NotANumber;
    }

    void readsText() {
        QFETCH(QString, locale);
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(Validity, validity);
        QLocale::setDefault(QLocale(locale));
        NumericField field;
        field.setPictureMask(mask);
        field.setText(text);
        QCOMPARE(field.asFloat(), value);
        QCOMPARE(field.asInteger(), int32_t(std::lround(std::clamp(value, -2e9, 2e9))));
        QCOMPARE(field.validity(), validity);
        QVERIFY2(log_.isEmpty(), "reading a value shows no message");
    }

    void keepsDisplayedValueOnRoundTrip_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mask");
        QTest::newRow("english money") << "en_US" << Money;
        QTest::newRow("german money") << "de_DE" << Money;
        QTest::newRow("english rate") << "en_US" << Rate;
        QTest::newRow("whole") << "en_US" << Whole;
    }

    void keepsDisplayedValueOnRoundTrip() {
        QFETCH(QString, locale);
        QFETCH(QString, mask);
        QLocale::setDefault(QLocale(locale));
        NumericField field;
        field.setPictureMask(mask);
        QRandomGenerator random(7);
        for (int i = 0; i < 500; ++i) {
            const double value =
                (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(9));
            field.setAsFloat(value);
            const double read = field.asFloat();
            const double places = field.isIntegerField() ? 0 : mask.size() - mask.indexOf(u'.') - 1;
            QVERIFY2(std::fabs(read - value) <= 0.5 * std::pow(10.0, -places) + 1e-9,
                     qPrintable(field.text()));
            field.setAsFloat(read);
            QCOMPARE(field.asFloat(), read);
        }
    }

    void integerFieldDefaults() {
        NumericField field;
        field.setPictureMask(Whole);
        QVERIFY(field.isIntegerField());
        QCOMPARE(field.minimum(), -32768.0);
        QCOMPARE(field.maximum(), 32767.0);
        field.setAsInteger(25);
        QCOMPARE(field.text(), QStringLiteral("25"));
        QCOMPARE(field.asInteger(), 25);
        field.setPictureMask(Rate);
        QVERIFY(!field.isIntegerField());
        QCOMPARE(field.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void editsLikeAPictureField_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret"); // -1: everything selected
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");
        QTest::newRow("digit overwrites") << "en_US" << Money << "$1,234.50" << 1 << "9"
                                          << "$9,234.50" << 0;
        QTest::newRow("currency stepped over") << "en_US" << Money << "$1,234.50" << 0 << "9"
                                               << "$9,234.50" << 0;
        QTest::newRow("separator stepped over") << "en_US" << Money << "$1,234.50" << 2 << "7"
                                                << "$1,734.50" << 0;
        QTest::newRow("point key jumps to decimals") << "en_US" << Money << "$1,234.50" << 1 << ".7"
                                                     << "$1,234.70" << 0;
        QTest::newRow("third decimal refused") << "en_US" << Money << "$1,234.50" << 9 << "1"
                                               << "$1,234.50" << 1;
        QTest::newRow("letter refused") << "en_US" << Money << "$1,234.50" << 1 << "a"
                                        << "$1,234.50" << 1;
        QTest::newRow("blank clears a digit") << "en_US" << Rate << "7.000" << 0 << " "
                                              << " .000" << 0;
        QTest::newRow("blank in the decimals") << "en_US" << Rate << "7.500" << 2 << " "
                                               << "7. 00" << 0;
        QTest::newRow("blank in a whole field") << "en_US" << Whole << "123" << 1 << " "
                                                << "1 3" << 0;
        QTest::newRow("blank over a selection") << "en_US" << Money << "$1,234.50" << -1 << " "
                                                << " " << 0;
        QTest::newRow("blank takes a place of the mask") << "en_US" << Whole << "123456" << 6 << " "
                                                         << "123456" << 1;
        QTest::newRow("blank after the last decimal refused")
            << "en_US" << Money << "$1.50" << 5 << " "
            << "$1.50" << 1;
        QTest::newRow("minus goes in front") << "en_US" << Money << "$1,234.50" << 1 << "-"
                                             << "-$1,234.50" << 0;
        QTest::newRow("minus after digit refused") << "en_US" << Money << "$1,234.50" << 3 << "-"
                                                   << "$1,234.50" << 1;
        QTest::newRow("digit at point inserted") << "en_US" << Rate << "7.000" << 1 << "5"
                                                 << "75.000" << 0;
        QTest::newRow("fourth integer place refused") << "en_US" << Rate << "999.000" << 3 << "1"
                                                      << "999.000" << 1;
        QTest::newRow("typing over selection") << "en_US" << Money << "$1,234.50" << -1 << "8"
                                               << "8" << 0;
        QTest::newRow("seven places then refused")
            << "en_US" << Money << "$0.00" << -1 << "12345678"
            << "1234567" << 1;
        QTest::newRow("whole field no point") << "en_US" << Whole << "30" << 2 << "."
                                              << "30" << 1;
        QTest::newRow("whole field six places") << "en_US" << Whole << "123456" << 6 << "7"
                                                << "123456" << 1;
        QTest::newRow("wide value still editable")
            << "en_US" << Money << "$123,456,789.00" << 1 << "9"
            << "$923,456,789.00" << 0;
        QTest::newRow("german comma is the point") << "de_DE" << Rate << "" << -1 << "12,5"
                                                   << "12,5" << 0;
        QTest::newRow("german dot refused") << "de_DE" << Rate << "" << -1 << "12.5"
                                            << "125" << 1;
    }

    void editsLikeAPictureField() {
        QFETCH(QString, locale);
        QFETCH(QString, mask);
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, beeps);
        QLocale::setDefault(QLocale(locale));
        NumericField field;
        field.setPictureMask(mask);
        field.setText(start);
        if (caret < 0)
            field.selectAll();
        else
            field.setCursorPosition(caret);
        QTest::keyClicks(&field, typed);
        QCOMPARE(field.text(), result);
        QCOMPARE(beeps_, beeps);
    }

    void insertKeySwitchesToInserting() {
        NumericField field;
        field.setPictureMask(Rate);
        field.setText("7.000");
        field.setCursorPosition(0);
        QVERIFY(field.overwriteMode());
        QTest::keyClick(&field, Qt::Key_Insert);
        QVERIFY(!field.overwriteMode());
        QTest::keyClicks(&field, "1");
        QCOMPARE(field.text(), QStringLiteral("17.000"));
    }

    void deletingStepsOverFixedCharacters_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("backspace over point") << "$12.50" << 4 << int(Qt::Key_Backspace) << "$1.50";
        QTest::newRow("backspace over separator")
            << "$1,234.00" << 3 << int(Qt::Key_Backspace) << "$,234.00";
        QTest::newRow("backspace at currency stops")
            << "$12.50" << 1 << int(Qt::Key_Backspace) << "$12.50";
        QTest::newRow("delete over point") << "$12.50" << 3 << int(Qt::Key_Delete) << "$12.0";
    }

    void deletingStepsOverFixedCharacters() {
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QString, result);
        NumericField field;
        field.setText(start);
        field.setCursorPosition(caret);
        QTest::keyClick(&field, Qt::Key(key));
        QCOMPARE(field.text(), result);
        QCOMPARE(beeps_, 0);
    }

    static void triggerMenuEntry(NumericField& field, const char* caption) {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  field.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&field, &request);
        std::unique_ptr<QMenu> menu(field.findChild<QMenu*>());
        QVERIFY(menu);
        const QString wanted = QCoreApplication::translate("QLineEdit", caption);
        for (QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == wanted) {
                QVERIFY(action->isEnabled());
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no menu entry ") + wanted));
    }

    static void enterThrough(NumericField& field, Way way, const QString& text) {
        switch (way) {
        case Way::CtrlV:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(&field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::MenuPaste:
            QGuiApplication::clipboard()->setText(text);
            triggerMenuEntry(field, "&Paste");
            break;
        case Way::Drop: {
            QMimeData data;
            data.setText(text);
            const QPoint at(field.width() - 4, field.height() / 2);
            // The drop goes where the drag entered.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&field, &drop);
            break;
        }
        case Way::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(&field, &commit);
            break;
        }
        case Way::CtrlX:
            QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
            break;
        case Way::ShiftDelete:
            QTest::keyClick(&field, Qt::Key_Delete, Qt::ShiftModifier);
            break;
        case Way::MenuCut:
            triggerMenuEntry(field, "Cu&t");
            break;
        case Way::MenuDelete:
            triggerMenuEntry(field, "Delete");
            break;
        case Way::DeleteKey:
            QTest::keyClick(&field, Qt::Key_Delete);
            break;
        case Way::BackspaceKey:
            QTest::keyClick(&field, Qt::Key_Backspace);
            break;
        case Way::DeleteWordKey:
            QTest::keySequence(&field, QKeySequence::DeleteEndOfWord);
            break;
        }
    }

    // Every way that text gets into a field, each with text the mask takes and text it refuses;
    // a refused one beeps and leaves the field (and the clipboard) as they were.
    void everyWayInGoesThroughTheMask_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength"); // 0: the caret at selectionStart
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("clipboardAfter");
        const auto row = [](const QString& name, Way way, const QString& mask, const QString& start,
                            int selectionStart, int selectionLength, const QString& entered,
                            const QString& result, bool refused, const QString& clipboardAfter) {
            QTest::newRow(qPrintable(name))
                << way << mask << start << selectionStart << selectionLength << entered << result
                << refused << clipboardAfter;
        };

        const QString money = QStringLiteral("$1,234.50");
        const std::pair<QString, Way> pasting[] = {{"ctrl+v", Way::CtrlV},
                                                   {"shift+insert", Way::ShiftInsert},
                                                   {"menu paste", Way::MenuPaste}};
        for (const auto& [name, way] : pasting) {
            row(name + ": a number, its signs dropped", way, Money, money, 0, 9, "$2,500.25",
                "2500.25", false, "$2,500.25");
            row(name + ": letters refused", way, Money, money, 0, 9, "abc", money, true, "abc");
            row(name + ": too many decimals refused", way, Money, money, 0, 9, "1.234", money, true,
                "1.234");
            row(name + ": too many places refused", way, Rate, "7.000", 0, 1, "1234", "7.000", true,
                "1234");
        }
        row("drop: a number", Way::Drop, Rate, "", 0, 0, "12.5", "12.5", false, "before");
        row("drop: letters refused", Way::Drop, Rate, "", 0, 0, "abc", "", true, "before");
        row("drop: a second point refused", Way::Drop, Rate, "7.000", 0, 0, "1.5", "7.000", true,
            "before");
        row("input method: digits typed at the caret", Way::InputMethod, Rate, "7.000", 0, 0, "12",
            "12.000", false, "before");
        row("input method: letters refused whole", Way::InputMethod, Rate, "7.000", 0, 0, "1x",
            "7.000", true, "before");
        row("input method: an eighth place refused whole", Way::InputMethod, Money, "", 0, 0,
            "12345678", "", true, "before");

        const std::tuple<QString, Way, bool> removing[] = {
            {"ctrl+x", Way::CtrlX, true},          {"shift+delete", Way::ShiftDelete, true},
            {"menu cut", Way::MenuCut, true},      {"menu delete", Way::MenuDelete, false},
            {"delete key", Way::DeleteKey, false}, {"backspace key", Way::BackspaceKey, false}};
        for (const auto& [name, way, copies] : removing) {
            row(name + ": the decimals", way, Rate, "123.456", 4, 3, "", "123.", false,
                copies ? "456" : "before");
            row(name + ": the point, joining the parts, refused", way, Rate, "123.456", 3, 1, "",
                "123.456", true, "before");
        }
        row("delete word key: the decimals", Way::DeleteWordKey, Rate, "123.456", 4, 0, "", "123.",
            false, "before");
        row("delete word key: the point, refused", Way::DeleteWordKey, Rate, "123.456", 3, 0, "",
            "123.456", true, "before");
    }

    void everyWayInGoesThroughTheMask() {
        QFETCH(Way, way);
        QFETCH(QString, mask);
        QFETCH(QString, start);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, entered);
        QFETCH(QString, result);
        QFETCH(bool, refused);
        QFETCH(QString, clipboardAfter);
        NumericField field;
        field.setPictureMask(mask);
        field.setText(start);
        if (selectionLength > 0)
            field.setSelection(selectionStart, selectionLength);
        else
            field.setCursorPosition(selectionStart);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        enterThrough(field, way, entered);
        QCOMPARE(field.text(), result);
        QCOMPARE(beeps_, refused ? 1 : 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    }

    // As on the main window: 103 by 23 pixels, Arial 12 pixels inherited from the window.
    static NumericField* mainWindowField(QWidget& form, const QString& mask) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(12);
        form.setFont(font);
        auto* field = new NumericField(&form);
        field->setPictureMask(mask);
        field->setGeometry(10, 10, 103, 23);
        return field;
    }

    static int textRoom(const NumericField& field) {
        const QMargins margins = field.textMargins();
        return field.width() - 2 * field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) -
               margins.left() - margins.right();
    }

    void showsWideValuesWhole_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("billions") << Money << 2405042597.60 << "$2,405,042,597.60";
        QTest::newRow("trillions") << Money << 1917510590411.33 << "$1,917,510,590,411.33";
        QTest::newRow("negative trillions") << Money << -987654321098.76 << "-$987,654,321,098.76";
        QTest::newRow("quadrillions") << Money << 4503599627370496.0 << "$4,503,599,627,370,496.00";
        QTest::newRow("wide rate") << Rate << 123456789012.5 << "123456789012.500";
        QTest::newRow("wide small money") << SmallMoney << 98765432109.87 << "$98,765,432,109.87";
    }

    void showsWideValuesWhole() {
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QWidget form;
        NumericField* field = mainWindowField(form, mask);
        field->setAsFloat(value);
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->toolTip(), shown);
        QVERIFY(QFontInfo(field->font()).pixelSize() < 12);
        QVERIFY2(field->fontMetrics().horizontalAdvance(shown) < textRoom(*field),
                 qPrintable(QString::number(field->fontMetrics().horizontalAdvance(shown))));
        // Nothing is scrolled out of sight: the field looks the same wherever the caret is.
        field->setCursorPosition(int(shown.size()));
        const QImage atEnd = field->grab().toImage();
        field->setCursorPosition(0);
        QCOMPARE(field->grab().toImage(), atEnd);

        field->setAsFloat(1234.5);
        QCOMPARE(field->toolTip(), QString());
        QCOMPARE(QFontInfo(field->font()).pixelSize(), 12);
        QVERIFY2(!field->testAttribute(Qt::WA_SetFont), "the window's font is inherited again");
    }

    void valueTooWideForAnyFontShowsItsStart() {
        QWidget form;
        NumericField* field = mainWindowField(form, Money);
        field->setAsFloat(1.4e307);
        QVERIFY(field->text().startsWith(QStringLiteral("$14,000,000,000,")));
        QCOMPARE(field->toolTip(), field->text());
        QCOMPARE(field->cursorPosition(), 0);
        // The currency sign is drawn at the left edge, where the text starts.
        const QImage image = field->grab().toImage();
        const int left = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
        int firstInk = image.width();
        for (int x = 0; x < image.width() && firstInk == image.width(); ++x)
            for (int y = 4; y < image.height() - 4; ++y)
                if (qGray(image.pixel(x, y)) < 128 && x > 2) {
                    firstInk = x;
                    break;
                }
        QVERIFY2(firstInk <= left + 2, qPrintable(QString::number(firstInk)));
    }

    void ownerTooltipIsKept() {
        QWidget form;
        NumericField* field = mainWindowField(form, Money);
        field->setToolTip(QStringLiteral("Your own figure"));
        field->setAsFloat(1917510590411.33);
        QCOMPARE(field->toolTip(), QStringLiteral("Your own figure"));
        QVERIFY(QFontInfo(field->font()).pixelSize() < 12);
    }

    void tabEntrySelectsWholeValue() {
        makeForm();
        second_->setAsFloat(1500);
        QTest::keyClick(first_, Qt::Key_Tab);
        QVERIFY(second_->hasFocus());
        QCOMPARE(second_->selectedText(), second_->text());
        QTest::keyClicks(second_, "8");
        QCOMPARE(second_->text(), QStringLiteral("8"));
    }

    void leavingValidFieldTidiesAndReports() {
        makeForm();
        first_->selectAll();
        QTest::keyClicks(first_, "1234.5");
        QTest::keyClick(first_, Qt::Key_Tab);
        settle();
        QCOMPARE(log_, QStringList{"exited first"});
        QCOMPARE(first_->text(), QStringLiteral("$1,234.50"));
        QVERIFY(second_->hasFocus());
    }

    void leavingInvalidFieldShowsOneError_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number") << Money << "12-3"
                                      << "Value is not valid for this field type";
        QTest::newRow("out of range") << Whole << "40000"
                                      << "Value is not within required range";
    }

    void leavingInvalidFieldShowsOneError() {
        QFETCH(QString, mask);
        QFETCH(QString, text);
        QFETCH(QString, message);
        makeForm();
        first_->setPictureMask(mask);
        first_->setText(text);
        second_->setText("not a number either");
        bool focusBackDuringBox = false;
        hw::MessageBox::setInterceptor([&](const hw::MessageBox::Shown& shown) {
            focusBackDuringBox = first_->hasFocus();
            log_
                << QStringLiteral("box %1|%2|%3").arg(shown.title, shown.text).arg(int(shown.icon));
        });
        QTest::keyClick(first_, Qt::Key_Tab);
        settle();
        const QString box = QStringLiteral("box Hearthwise test|%1|%2")
                                .arg(message)
                                .arg(int(QMessageBox::Critical));
        QCOMPARE(log_, (QStringList{"exited first", box}));
        QVERIFY(focusBackDuringBox);
        QVERIFY(first_->hasFocus());
        QCOMPARE(first_->text(), text);
        initTestCase();
    }

    void focusLostToAnotherWindowIsNoExit_data() {
        QTest::addColumn<int>("reason");
        QTest::newRow("window deactivated") << int(Qt::ActiveWindowFocusReason);
        QTest::newRow("popup menu") << int(Qt::PopupFocusReason);
    }

    void focusLostToAnotherWindowIsNoExit() {
        QFETCH(int, reason);
        NumericField field;
        field.setText("abc");
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QApplication::sendEvent(&field, &out);
        settle();
        QVERIFY(log_.isEmpty());
    }

    void fieldDeletedByExitHandler() {
        makeForm();
        first_->setText("abc");
        connect(first_, &NumericField::exited, first_, &QObject::deleteLater);
        QTest::keyClick(first_, Qt::Key_Tab);
        settle();
        QCOMPARE(log_, QStringList{"exited first"});
        QTest::keyClick(second_, Qt::Key_Tab);
        settle();
        QCOMPARE(log_.size(), 2);
    }

    void fieldDeletedWhileErrorShows() {
        makeForm();
        first_->setText("abc");
        QPointer<NumericField> doomed(first_);
        hw::MessageBox::setInterceptor([this, doomed](const hw::MessageBox::Shown&) {
            log_ << "box";
            delete doomed.data();
        });
        QTest::keyClick(first_, Qt::Key_Tab);
        settle();
        QCOMPARE(log_, (QStringList{"exited first", "box"}));
        second_->setText("xyz");
        second_->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(second_, Qt::Key_Tab);
        settle();
        QCOMPARE(log_, (QStringList{"exited first", "box", "exited second", "box"}));
        initTestCase();
    }

    void errorReportedEvenWhenExitHandlerThrows() {
        makeForm();
        first_->setText("abc");
        connect(first_, &NumericField::exited, this,
                [] { throw std::runtime_error("comparison failed"); });
        QTest::keyClick(first_, Qt::Key_Tab);
        settle();
        QCOMPARE(log_.size(), 2);
        QVERIFY(log_.last().contains("Value is not valid for this field type"));
        QVERIFY(first_->hasFocus());
    }

    void drawsBlockCaretWhileOverwriting() {
        makeForm();
        first_->setPictureMask(Rate);
        first_->setText("888.888");
        first_->setCursorPosition(1);
        const auto darkShare = [this](bool overwrite) {
            first_->setOverwriteMode(overwrite);
            const QImage image = first_->grab().toImage();
            const QRect caret = first_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            const QRect around(caret.left() + 5, first_->height() / 2 - 3,
                               first_->fontMetrics().horizontalAdvance(u'8'), 6);
            int dark = 0;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x)
                    dark += qGray(image.pixel(x, y)) < 96;
            return double(dark) / (around.width() * around.height());
        };
        QVERIFY2(darkShare(true) > 0.6, "the character under the caret is shown inverted");
        QVERIFY2(darkShare(false) < 0.5, "inserting shows a thin caret");
    }

    void randomInputLeavesAReadableField() {
        makeForm();
        first_->setPictureMask(Money);
        second_->setPictureMask(Whole);
        hw::MessageBox::setInterceptor([](const hw::MessageBox::Shown&) {});
        QRandomGenerator random(20240611);
        const QString keys = QStringLiteral("0123456789-.,$ ae+");
        const Qt::Key specials[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,
                                    Qt::Key_Right,     Qt::Key_Home,   Qt::Key_End,
                                    Qt::Key_Insert,    Qt::Key_Tab};
        for (int i = 0; i < 3000; ++i) {
            NumericField* target = random.bounded(2) ? first_ : second_;
            switch (random.bounded(4)) {
            case 0:
                QTest::keyClick(target, Qt::Key(specials[random.bounded(int(std::size(specials)))]),
                                random.bounded(4) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
                break;
            case 1:
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(random.bounded(target->width()), target->height() / 2));
                break;
            default:
                QTest::keyClicks(target, QString(keys.at(random.bounded(int(keys.size())))));
                break;
            }
            for (NumericField* field : {first_, second_}) {
                const double value = field->asFloat();
                QVERIFY(std::isfinite(value));
                if (field->validity() == Validity::NotANumber)
                    QCOMPARE(value, 0.0);
            }
        }
        settle();
        initTestCase();
    }
};

// Like the program's application object, it catches what escapes an event handler.
class CatchingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception&) {
            return false;
        }
    }
};

int main(int argc, char** argv) {
    CatchingApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestNumericField test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_numericfield.moc"
