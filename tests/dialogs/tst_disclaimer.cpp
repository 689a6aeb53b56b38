// The Disclaimer window: its text and frame, and its life from the menu click to its
// destruction.

#include "../main/MainFixture.h"

#include "FormPlacement.h"
#include "HtmlLabel.h"
#include "uFrmDisclaim.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

const QString DisclaimerHtml = QStringLiteral(
    "<P align=\"center\">Though effort was made to ensure the accuracy of these calculations, "
    "<b>there is NO WARRANTY,  express or implied, for the accuracy or applicability of this "
    "information to your particular financial question.</b>  Consult your financial advisor "
    "before making any financial decision.</P>");

struct Seen {
    QPointer<TfrmDisclaim> window;
    bool referenceWasSet = false;
    QString html;
    QRect frame;
    int destroyed = 0;
};

} // namespace

class TestDisclaimer : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textIsThe303Characters();
    void frameAndLayout();
    void noControlTakesFocus();
    void okButton();
    void eachMenuEntryShowsAWindowDestroyedOnce_data();
    void eachMenuEntryShowsAWindowDestroyedOnce();
    void referenceEmptyBetweenTwoShowings();
    void accessKeyClosesTheWindow();

private:
    // Shows the window through `open`; `close` ends it once it is shown.
    Seen show(const std::function<void()>& open, const std::function<void(TfrmDisclaim*)>& close);

    std::unique_ptr<MainFixture> fixture;
    TfrmMain* window = nullptr;
};

void TestDisclaimer::init() {
    fixture = std::make_unique<MainFixture>();
    window = fixture->start();
    window->move(100, 60);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestDisclaimer::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixture.reset();
}

Seen TestDisclaimer::show(const std::function<void()>& open,
                          const std::function<void(TfrmDisclaim*)>& close) {
    Seen seen;
    QTimer::singleShot(0, window, [&seen, close] {
        seen.window = frmDisclaim;
        seen.referenceWasSet = frmDisclaim != nullptr;
        if (!seen.window)
            return;
        QObject::connect(seen.window, &QObject::destroyed, [&seen] { ++seen.destroyed; });
        seen.html = seen.window->HTMLabel1->html();
        seen.frame = seen.window->frameGeometry();
        close(seen.window);
    });
    open();
    return seen;
}

void TestDisclaimer::textIsThe303Characters() {
    TfrmDisclaim disclaimer;
    QCOMPARE(disclaimer.HTMLabel1->html(), DisclaimerHtml);
    QCOMPARE(disclaimer.HTMLabel1->html().size(), 303);
}

void TestDisclaimer::frameAndLayout() {
    TfrmDisclaim disclaimer;
    QCOMPARE(disclaimer.windowTitle(), QString("Disclaimer"));
    const Qt::WindowFlags flags = disclaimer.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType icon :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(icon));
    QCOMPARE(disclaimer.size(), QSize(338, 133));
    QCOMPARE(disclaimer.minimumSize(), disclaimer.maximumSize());
    QCOMPARE(disclaimer.font().family(), QString("Arial"));
    QCOMPARE(disclaimer.font().pixelSize(), 12);
    QCOMPARE(disclaimer.HTMLabel1->geometry(), QRect(4, 7, 330, 82));
    QCOMPARE(disclaimer.btnClose->geometry(), QRect(251, 100, 76, 24));
}

void TestDisclaimer::noControlTakesFocus() {
    TfrmDisclaim disclaimer;
    const auto controls = disclaimer.findChildren<QWidget*>();
    QVERIFY(!controls.isEmpty());
    for (const QWidget* control : controls)
        QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
}

void TestDisclaimer::okButton() {
    TfrmDisclaim disclaimer;
    QCOMPARE(disclaimer.btnClose->text(), QString(" &OK"));
    QCOMPARE(disclaimer.btnClose->statusTip(), QString(" Close Disclaimer"));
    QVERIFY(disclaimer.btnClose->toolTip().isEmpty());
    QCOMPARE(disclaimer.btnClose->font().pixelSize(), 11);
}

void TestDisclaimer::eachMenuEntryShowsAWindowDestroyedOnce_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("Help menu mnuHelpShowDisclaimer") << "mnuHelpShowDisclaimer";
    QTest::newRow("popup mnuPopDisclaimer") << "mnuPopDisclaimer";
}

void TestDisclaimer::eachMenuEntryShowsAWindowDestroyedOnce() {
    QFETCH(QString, entry);
    auto* action = window->findChild<QAction*>(entry);
    QVERIFY(action);
    const QRect mainFrame = window->frameGeometry();
    const Seen seen = show([action] { action->trigger(); },
                           [](TfrmDisclaim* shown) { shown->btnClose->click(); });
    QVERIFY(seen.referenceWasSet);
    QCOMPARE(seen.html, DisclaimerHtml);
    QCOMPARE(seen.frame.topLeft(), hw::centredOver(mainFrame, seen.frame.size()));
    QTRY_VERIFY(seen.window.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(seen.destroyed, 1);
    QCOMPARE(frmDisclaim, nullptr);
    QVERIFY(fixture->boxes.empty());
}

void TestDisclaimer::referenceEmptyBetweenTwoShowings() {
    const auto ok = [](TfrmDisclaim* shown) { shown->btnClose->click(); };
    const Seen first = show([this] { window->ShowDisclaimer(); }, ok);
    QCOMPARE(frmDisclaim, nullptr);
    const Seen second = show([this] { window->ShowDisclaimer(); }, ok);
    QVERIFY(first.referenceWasSet);
    QVERIFY(second.referenceWasSet);
    QCOMPARE(second.html, first.html);
    QCOMPARE(frmDisclaim, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(first.destroyed, 1);
    QCOMPARE(second.destroyed, 1);
}

void TestDisclaimer::accessKeyClosesTheWindow() {
    bool closedByKey = false;
    const Seen seen =
        show([this] { window->ShowDisclaimer(); },
             [&closedByKey](TfrmDisclaim* shown) {
                 QPointer<TfrmDisclaim> guard(shown);
                 shown->activateWindow();
                 if (QTest::qWaitFor([guard] { return guard && guard->isActiveWindow(); }))
                     QTest::keyClick(shown, Qt::Key_O, Qt::AltModifier);
                 // The button answers its access key with an animated click, so it takes a moment.
                 closedByKey = QTest::qWaitFor([guard] { return !guard || !guard->isVisible(); });
                 // Never leave the test blocked in the modal loop.
                 if (guard && guard->isVisible())
                     guard->reject();
             });
    QVERIFY(seen.referenceWasSet);
    QVERIFY(closedByKey);
    QTRY_VERIFY(seen.window.isNull());
    QCOMPARE(seen.destroyed, 1);
}

QTEST_MAIN(TestDisclaimer)
#include "tst_disclaimer.moc"
