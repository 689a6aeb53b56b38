// The main window used with the keyboard alone: every key press goes to whatever would receive
// it on a real desktop (the open popup, the modal dialog or the focus widget), and no slot is
// called directly.

#include "ChmHelpSystem.h"
#include "MainFixture.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

namespace {

// Where a key typed now would go.
QWidget* keyTarget() {
    // The order matters: while a popup is open Qt sends it the keys even though another widget
    // keeps the focus. The modal dialog and the active window count only when nothing has the
    // focus, and with no active window either the result is null.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// Looks up the target anew for each key, so a key that moves the focus or opens a menu changes
// where the next one goes. A failed check returns from this helper only; the test is marked as
// failed, but its next lines still run.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyTarget();
    QVERIFY2(target, "no widget would receive the key");
    QTest::keyClick(target, key, modifiers);
}

// The target is looked up once for the whole text, so all its characters go to the same widget
// even if one of them opens a popup.
void type(const QString& text) {
    QWidget* target = keyTarget();
    QVERIFY2(target, "no widget would receive the keys");
    QTest::keyClicks(target, text);
}

// Hidden windows of the same name are passed over. The null result for "not there yet" lets
// callers poll this until the window appears.
QWidget* visibleTopLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// A window manager gives the activation back to the main window when a window over it closes;
// the offscreen platform has none, so the test does that part.
void backToMainWindow(QWidget* main) {
    // Steps in only when no window is active. If some other window holds the activation, the wait
    // below fails and so shows that something was left open.
    if (!QApplication::activeWindow())
        main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

bool showsMoney(const hw::NumericField* field, double value) {
    // A field rounded to cents can be up to 0.005 away from the exact result. The limit lies just
    // above that and well below a whole cent.
    return std::abs(field->asFloat() - value) < 0.006;
}

// The access key of a menu entry's caption, upper case; none when it has no single "&".
QChar accessKey(const QString& caption) {
    // Stops one character before the end, so an "&" in last place gives no key and at(i + 1) stays
    // within the text.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        // "&&" stands for a visible ampersand, and both characters are skipped. In "Rent && &Buy"
        // the loop passes the pair, comes to the next "&" and returns "B".
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return QChar();
}

} // namespace

// Each data row starts with a new main window connected to a real help system, while the shell and
// the message boxes are still the recording ones from the fixture.
class TestKeyboardWalkthrough : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyMenuEntryHasItsOwnAccessKey_data();
    void everyMenuEntryHasItsOwnAccessKey();
    void secondaryWindowsHaveTheirOwnAccessKeys_data();
    void secondaryWindowsHaveTheirOwnAccessKeys();
    void enterMovesOnAndComparesOnce_data();
    void enterMovesOnAndComparesOnce();
    void walkthrough();

private:
    std::unique_ptr<MainFixture> fixture;
    std::unique_ptr<hw::ChmHelpSystem> realHelp;
    hw::MainWindow* w = nullptr;
    // Receives the saved PDF; the folder and its contents go when the test object is destroyed.
    QTemporaryDir reports;
};

void TestKeyboardWalkthrough::initTestCase() {
    // The file question is Qt's own dialog, which keys can reach under any platform.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestKeyboardWalkthrough::init() {
    fixture = std::make_unique<MainFixture>();
    fixture->writeIni("[GeneralValues]\nRun=1\n");
    // The real help window, so that F1 opens something Escape can close.
    realHelp = std::make_unique<hw::ChmHelpSystem>(fixture->shell);
    // Has to come before start(), which hands the help system to the window's constructor.
    fixture->helpSystem = realHelp.get();
    w = fixture->start();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestKeyboardWalkthrough::cleanup() {
    // Help windows are closed first. The main window was given a reference to this help system, so
    // the fixture with the window goes next and the help system last.
    realHelp->closeAll();
    fixture.reset();
    realHelp.reset();
}

void TestKeyboardWalkthrough::everyMenuEntryHasItsOwnAccessKey_data() {
    QTest::addColumn<QString>("menu");
    for (const char* name : {"mnuFile", "mnuInternet", "ContactCorvessaSoftwarebyEmail1",
                             "mnuInternetDownload1", "mnuHelp", "mnuPop"})
        QTest::newRow(name) << QString::fromLatin1(name);
    // The menu bar is checked like a menu: its captions share the Alt key and must not clash
    // either.
    QTest::newRow("MainMenu1") << QStringLiteral("MainMenu1");
}

void TestKeyboardWalkthrough::everyMenuEntryHasItsOwnAccessKey() {
    QFETCH(QString, menu);
    // QMenu and QMenuBar are both widgets with a list of actions, so one lookup and one loop serve
    // them both.
    const QWidget* container = w->findChild<QWidget*>(menu);
    QVERIFY(container);
    // Maps each key to the caption that took it, so that a clash can name both entries.
    QHash<QChar, QString> taken;
    for (const QAction* action : container->actions()) {
        // Separators have no caption, and a hidden entry cannot be reached by its key, so neither
        // takes part.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar key = accessKey(action->text());
        QVERIFY2(!key.isNull(), qPrintable(action->text() + QStringLiteral(" has no access key")));
        QVERIFY2(!taken.contains(key),
                 qPrintable(action->text() + QStringLiteral(" and ") + taken.value(key) +
                            QStringLiteral(" share ") + key));
        taken.insert(key, action->text());
    }
    // Guards against a menu with no visible entries, for which the loop would have checked
    // nothing.
    QVERIFY(!taken.isEmpty());
}

void TestKeyboardWalkthrough::secondaryWindowsHaveTheirOwnAccessKeys_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("year by year") << "mnuFileYearByYear"
                                  << "frmYearByYear";
    QTest::newRow("net worth") << "mnuFileNetWorth"
                               << "frmNetWorth";
    QTest::newRow("help") << "Contents"
                          << "HelpViewer";
}

// On every page of the window's tabs: each tab and push button that takes the focus has an
// access key, and no two keys that can be pressed at the same time (tabs, buttons, labels of
// fields) are the same.
void TestKeyboardWalkthrough::secondaryWindowsHaveTheirOwnAccessKeys() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    child<QAction>(w, qPrintable(action))->trigger();
    QWidget* shown = nullptr;
    // The assignment is part of the condition, so each retry looks again and the pointer is set
    // once the window is there.
    QTRY_VERIFY((shown = visibleTopLevel(qPrintable(window))) != nullptr);
    const QList<QTabWidget*> tabs = shown->findChildren<QTabWidget*>();
    QVERIFY(!tabs.isEmpty());
    for (QTabWidget* tabWidget : tabs) {
        for (int page = 0; page < tabWidget->count(); ++page) {
            // The page has to be in front, because the visibility check below leaves out the
            // controls of the other pages.
            tabWidget->setCurrentIndex(page);
            // Starts empty for every page: two pages may use the same key, since their controls
            // cannot be reached at the same time.
            QHash<QChar, QString> taken;
            // Returns a description of the problem, or an empty text if there is none. It does not
            // check by itself, because QVERIFY2 would return only from the lambda and not from the
            // test.
            const auto take = [&](const QString& text, bool required) {
                const QChar key = accessKey(text);
                if (required && key.isNull())
                    return text + QStringLiteral(" has no access key");
                if (key.isNull())
                    return QString();
                if (taken.contains(key))
                    return text + QStringLiteral(" and ") + taken.value(key) +
                           QStringLiteral(" share ") + key;
                taken.insert(key, text);
                return QString();
            };
            for (QWidget* widget : shown->findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(shown))
                    continue;
                QString problem;
                if (auto* bar = qobject_cast<QTabBar*>(widget)) {
                    // Stops at the first problem; going on would overwrite it with the result of
                    // the next tab.
                    for (int i = 0; i < bar->count() && problem.isEmpty(); ++i)
                        problem = take(bar->tabText(i), true);
                } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                    // A button that does not take the focus may do without a key, but if it has
                    // one, that key is still taken and can clash.
                    problem = take(button->text(), button->focusPolicy() != Qt::NoFocus);
                } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) {
                    // Only a label with a buddy has a working access key: pressing it moves the
                    // focus to the field the label belongs to.
                    problem = take(label->text(), true);
                }
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
    }
}

void TestKeyboardWalkthrough::enterMovesOnAndComparesOnce_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Return in the rent")
        << "edtCurrentRent" << int(Qt::Key_Return) << "edtAnnualRentIncreasePercent";
    QTest::newRow("keypad Enter in the term")
        << "edtTermYears" << int(Qt::Key_Enter) << "edtInterestRate";
    QTest::newRow("Return in the insurance")
        << "edtAnnualHomeownersInsurance" << int(Qt::Key_Return) << "cbTaxRate";
    // The tax rate is the last input, so Return there wraps round to the first one.
    QTest::newRow("Return in the tax rate goes round")
        << "cbTaxRate" << int(Qt::Key_Return) << "edtCurrentRent";
}

void TestKeyboardWalkthrough::enterMovesOnAndComparesOnce() {
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);
    // The focus is set before the spy exists, so a comparison run by leaving the earlier field is
    // not counted.
    w->findChild<QWidget*>(from)->setFocus(Qt::TabFocusReason);
    QSignalSpy compared(w, &hw::MainWindow::comparisonCompleted);
    // A real keypad Enter arrives with this modifier, so the test sends it too.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    press(Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget()->objectName(), to);
    // Return could cause two runs, one for the key and one for the field being left; exactly one
    // is allowed.
    QCOMPARE(compared.size(), 1);
    QVERIFY(fixture->boxes.empty());
}

void TestKeyboardWalkthrough::walkthrough() {
    auto* rent = field(w, "edtCurrentRent");
    // The rent has to have the focus from the start, as nothing here gives it to the field.
    QTRY_COMPARE(QApplication::focusWidget(), rent);
    std::vector<hw::RentBuyInputs> compared;
    // Serves as the context of the connection and the timers. It is declared after the vector and
    // so destroyed before it, which ends the connection while the captured vector still exists.
    QObject listener;
    connect(w, &hw::MainWindow::comparisonCompleted, &listener,
            [&](const hw::RentBuyInputs& inputs, const hw::RentBuyResults&) {
                compared.push_back(inputs);
            });
    const QString rentBefore = field(w, "edtTotalPaidRent")->text();
    const QString borrowedBefore = field(w, "edtAmountBorrowed")->text();

    // Three inputs, moving on with Enter, keypad Enter and Tab.
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("1500"));
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), field(w, "edtAnnualRentIncreasePercent"));
    // Nothing is selected by hand this time. The value is 4.5 in the check below only because
    // moving on with Enter leaves the next field's text selected.
    type(QStringLiteral("4.5"));
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), field(w, "edtPurchasePrice"));
    type(QStringLiteral("310000"));
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), field(w, "edtDownpaymentPercent"));

    // One comparison for each field left, the last with all three values.
    QCOMPARE(compared.size(), size_t(3));
    const hw::RentBuyInputs inputs = compared.back();
    QCOMPARE(inputs.CurrentRent, 1500.0);
    QCOMPARE(inputs.AnnualRentIncrease, 4.5);
    QCOMPARE(inputs.PurchasePrice, 310000.0);
    // Works out the results from the inputs that the window reported. The checks above cover the
    // way from keys to inputs, those below the way from results to fields.
    const hw::RentBuyResults expected = hw::compareRentBuy(inputs);
    QVERIFY(showsMoney(field(w, "edtAmountBorrowed"), expected.AmountBorrowed));
    QVERIFY(showsMoney(field(w, "edtTotalPaidRent"), expected.TotalPaidRent));
    QVERIFY(showsMoney(field(w, "edtTotalPaidBuy"), expected.TotalPaidBuy));
    // Makes sure that the fields really changed, so that agreement with the expected values cannot
    // come from texts that were there before.
    QVERIFY(field(w, "edtTotalPaidRent")->text() != rentBefore);
    QVERIFY(field(w, "edtAmountBorrowed")->text() != borrowedBefore);

    // File > Year by Year with its access keys, closed with Escape.
    press(Qt::Key_F, Qt::AltModifier);
    // The letter that follows must go to the open menu; without this wait it could be typed into
    // the input that has the focus.
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(w, "mnuFile"));
    press(Qt::Key_Y);
    QWidget* yearByYear = nullptr;
    QTRY_VERIFY((yearByYear = visibleTopLevel("frmYearByYear")) != nullptr);
    // Being visible is not enough: until the window is active, Escape would go to the main window.
    QTRY_COMPARE(QApplication::activeWindow(), yearByYear);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!yearByYear->isVisible());
    backToMainWindow(w);

    // F1 opens the help, Escape closes it.
    press(Qt::Key_F1);
    QWidget* help = nullptr;
    QTRY_VERIFY((help = visibleTopLevel("HelpViewer")) != nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), help);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
    backToMainWindow(w);

    // File > Save Report as PDF; the file question is answered by typing a path and Enter.
    const QString pdf = reports.filePath(QStringLiteral("walkthrough.pdf"));
    bool answered = false;
    int looks = 0;
    // A std::function and not auto, because the lambda passes itself on to the next timer. It
    // captures by reference, so it relies on the test staying in this function until the answer is
    // given.
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Keys are sent only once the file dialog is active and a text field in it has the focus;
        // before that they would land elsewhere.
        if (!dialog || !dialog->isActiveWindow() ||
            !qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            // Looks again every 10 ms, at most 500 times, which is about five seconds. After that
            // no more timers are set, and the wait for "answered" fails.
            if (++looks < 500)
                QTimer::singleShot(10, &listener, answer);
            return;
        }
        press(Qt::Key_A, Qt::ControlModifier);
        type(pdf);
        // A completion list offered while typing goes away first, as a person would do.
        if (QApplication::activePopupWidget())
            press(Qt::Key_Escape);
        press(Qt::Key_Return);
        answered = true;
    };
    // Set before the menu is opened, so that the answer can come from the event loop even while
    // the call that opened the dialog has not returned. The first looks may find no dialog and
    // simply try again.
    QTimer::singleShot(0, &listener, answer);
    press(Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(w, "mnuFile"));
    press(Qt::Key_P);
    QTRY_VERIFY(answered);
    // The dialog closing does not yet prove that a report was written, so the test waits for a
    // file with something in it.
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(fixture->boxes.empty());

    // File > Exit.
    backToMainWindow(w);
    press(Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), child<QMenu>(w, "mnuFile"));
    press(Qt::Key_X);
    QTRY_VERIFY(!w->isVisible());
    // Leaving by the menu has to store the inputs: the rent typed at the start, 1500, is now in
    // the settings file of the fixture's private folder.
    QVERIFY(fixture->readIni().contains("CurrentRent=1500"));
}

QTEST_MAIN(TestKeyboardWalkthrough)
#include "tst_keyboardwalkthrough.moc"
