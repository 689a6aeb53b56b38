// How the main window shows the About and Disclaimer windows: a fresh one for every showing,
// centred over the main window, shown modally and released afterwards; and what it hands them.

#include "MainFixture.h"

#include "AboutDialog.h"
#include "DisclaimerDialog.h"
#include "HtmlLabel.h"
#include "UrlLabel.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

const QString HomeWithReferral = QStringLiteral("http://www.velmora.example.com/?ref=HWSE451");

// What a test saw of a secondary window while it was shown.
struct Seen {
    QPointer<QDialog> window;
    QStringList texts;
    QRect frame;
    QString focus;
    // Counted after the showing is over, when the window is released.
    std::shared_ptr<int> destroyed = std::make_shared<int>(0);
};

// The one visible window of that kind.
template <typename T> T* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

QStringList textsOf(const QDialog* about) {
    QStringList texts{about->windowTitle()};
    for (const char* name : {"lblTitle", "lblVersion", "lblCompileDate", "lblEdition",
                             "lblCopyright", "lblRights", "lblLegal", "urlHome"})
        texts << child<QLabel>(about, name)->text();
    return texts;
}

} // namespace

class TestSecondaryWindows : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachAboutControlShowsItsOwnWindow_data();
    void eachAboutControlShowsItsOwnWindow();
    void aboutStartsWithTheFocusOnOk();
    void twoAboutShowingsGiveTwoWindowsWithSameTexts();
    void aboutOpensHomePageThroughItsOwnLauncher();
    void aboutReadsTheLicenceFromTheProgramFolder();
    void eachDisclaimerEntryShowsAWindowDestroyedOnce_data();
    void eachDisclaimerEntryShowsAWindowDestroyedOnce();
    void twoDisclaimerShowingsGiveTwoWindows();

private:
    // Shows a window of kind T through `open`; `whileShown` runs once it is up and must close
    // it.
    template <typename T>
    Seen show(const std::function<void()>& open, const std::function<void(T*)>& whileShown);
    Seen showAbout(const std::function<void()>& open);
    Seen showDisclaimer(const std::function<void()>& open);

    std::unique_ptr<MainFixture> fixture;
    hw::MainWindow* window = nullptr;
};

void TestSecondaryWindows::init() {
    fixture = std::make_unique<MainFixture>();
    window = fixture->start();
    window->move(100, 60);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestSecondaryWindows::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixture.reset();
}

template <typename T>
Seen TestSecondaryWindows::show(const std::function<void()>& open,
                                const std::function<void(T*)>& whileShown) {
    Seen seen;
    QTimer::singleShot(0, window, [&seen, whileShown] {
        T* shown = shownWindow<T>();
        seen.window = shown;
        if (!shown)
            return;
        QObject::connect(shown, &QObject::destroyed,
                         [destroyed = seen.destroyed] { ++*destroyed; });
        seen.frame = shown->frameGeometry();
        whileShown(shown);
    });
    open();
    return seen;
}

Seen TestSecondaryWindows::showAbout(const std::function<void()>& open) {
    QStringList texts;
    QString focus;
    Seen seen = show<hw::AboutDialog>(open, [&texts, &focus](hw::AboutDialog* about) {
        texts = textsOf(about);
        const QPointer<hw::AboutDialog> shown = about;
        if (!QTest::qWaitFor([shown] { return shown && shown->isActiveWindow(); }))
            qWarning("the About window did not become active");
        if (QWidget* focused = QApplication::focusWidget())
            focus = focused->objectName();
        child<QPushButton>(about, "btnClose")->click();
    });
    seen.texts = texts;
    seen.focus = focus;
    return seen;
}

Seen TestSecondaryWindows::showDisclaimer(const std::function<void()>& open) {
    QStringList texts;
    Seen seen = show<hw::DisclaimerDialog>(open, [&texts](hw::DisclaimerDialog* disclaimer) {
        texts << child<hw::HtmlLabel>(disclaimer, "HTMLabel1")->html();
        child<QToolButton>(disclaimer, "btnClose")->click();
    });
    seen.texts = texts;
    return seen;
}

void TestSecondaryWindows::eachAboutControlShowsItsOwnWindow_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("toolbar btnAbout") << "btnAbout";
    QTest::newRow("Help menu About") << "About";
    QTest::newRow("popup mnuPopAbout") << "mnuPopAbout";
}

void TestSecondaryWindows::eachAboutControlShowsItsOwnWindow() {
    QFETCH(QString, control);
    const QRect mainFrame = window->frameGeometry();
    const Seen seen = showAbout([this, control] {
        if (auto* button = window->findChild<QToolButton*>(control))
            button->click();
        else if (auto* action = window->findChild<QAction*>(control))
            action->trigger();
    });
    QVERIFY(!seen.texts.isEmpty());
    QCOMPARE(seen.frame.topLeft(), hw::centredOver(mainFrame, seen.frame.size()));
    QVERIFY(fixture->boxes.empty());
    // Released once control is back in the event loop.
    QTRY_VERIFY(seen.window.isNull());
    QCOMPARE(*seen.destroyed, 1);
}

void TestSecondaryWindows::aboutStartsWithTheFocusOnOk() {
    const Seen seen = showAbout([this] { window->showAbout(); });
    QCOMPARE(seen.texts.size(), 9);
    QCOMPARE(seen.focus, QString("btnClose"));
}

void TestSecondaryWindows::twoAboutShowingsGiveTwoWindowsWithSameTexts() {
    const Seen first = showAbout([this] { window->showAbout(); });
    QVERIFY(!first.texts.isEmpty());
    // The first window is gone before the second is made, so the second cannot be the first.
    QTRY_VERIFY(first.window.isNull());
    const Seen second = showAbout([this] { window->showAbout(); });
    QVERIFY(!second.texts.isEmpty());
    QCOMPARE(second.texts, first.texts);
    QCOMPARE(second.texts.front(), QString(" About Hearthwise, 4.5.1"));
    QTRY_VERIFY(second.window.isNull());
}

void TestSecondaryWindows::aboutOpensHomePageThroughItsOwnLauncher() {
    QString launcherAddress;
    show<hw::AboutDialog>([this] { window->showAbout(); },
                          [&launcherAddress](hw::AboutDialog* about) {
                              QTest::mouseClick(child(about, "urlHome"), Qt::LeftButton, {},
                                                QPoint(4, 4));
                              launcherAddress = child<hw::UrlLabel>(about, "urlAboutOnline")->url();
                              about->reject();
                          });
    QCOMPARE(fixture->shell.opened, QStringList{HomeWithReferral});
    QCOMPARE(launcherAddress, HomeWithReferral);
    QVERIFY(child<hw::UrlLabel>(window, "UrlOnline")->url().isEmpty());
}

void TestSecondaryWindows::aboutReadsTheLicenceFromTheProgramFolder() {
    show<hw::AboutDialog>([this] { window->showAbout(); },
                          [](hw::AboutDialog* about) {
                              child<QPushButton>(about, "btnShowLicense")->click();
                              about->reject();
                          });
    QCOMPARE(fixture->shell.opened, QStringList{window->programFolder() + "License.txt"});
}

void TestSecondaryWindows::eachDisclaimerEntryShowsAWindowDestroyedOnce_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("Help menu mnuHelpShowDisclaimer") << "mnuHelpShowDisclaimer";
    QTest::newRow("popup mnuPopDisclaimer") << "mnuPopDisclaimer";
}

void TestSecondaryWindows::eachDisclaimerEntryShowsAWindowDestroyedOnce() {
    QFETCH(QString, entry);
    auto* action = window->findChild<QAction*>(entry);
    QVERIFY(action);
    const QRect mainFrame = window->frameGeometry();
    const Seen seen = showDisclaimer([action] { action->trigger(); });
    QCOMPARE(seen.texts.size(), 1);
    QVERIFY(seen.texts.front().startsWith(QStringLiteral("<P align=\"center\">Though effort")));
    QCOMPARE(seen.frame.topLeft(), hw::centredOver(mainFrame, seen.frame.size()));
    QTRY_VERIFY(seen.window.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(*seen.destroyed, 1);
    QVERIFY(!shownWindow<hw::DisclaimerDialog>());
    QVERIFY(fixture->boxes.empty());
}

void TestSecondaryWindows::twoDisclaimerShowingsGiveTwoWindows() {
    const Seen first = showDisclaimer([this] { window->showDisclaimer(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.window.isNull());
    const Seen second = showDisclaimer([this] { window->showDisclaimer(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.window.isNull());
    QCOMPARE(second.texts, first.texts);
    QCOMPARE(*first.destroyed, 1);
    QCOMPARE(*second.destroyed, 1);
}

QTEST_MAIN(TestSecondaryWindows)
#include "tst_secondarywindows.moc"
