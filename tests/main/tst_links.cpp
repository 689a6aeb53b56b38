// Every way the main window opens an address, observed through a recording shell.

#include "MainFixture.h"

#include "ClickablePicture.h"
#include "HtmlLabel.h"
#include "PromotionPage.h"
#include "StatusBar.h"
#include "UrlLabel.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <set>
#include <stdexcept>

namespace {

// Home ends in a slash and Second does not, so a query is joined straight to Home while every path
// added to Second starts with its own slash.
const QString Home = QStringLiteral("http://www.velmora.example.com/");
const QString Second = QStringLiteral("http://www.corvessa.example.org");
// Built from Second while the program starts, so Second has to stay defined above it; constants in
// one file are initialised in the order they are written.
const QString Update = Second + QStringLiteral("/updates/HWSE451.htm");
const QString PlotmereTitle = QStringLiteral("http://www.plotmere.example.net/?ref=HWSE451");
const QString PlotmereBody = QStringLiteral("http://www.plotmere.example.net/?ref=Hearthwise451");

// Every point of a label where a link sits, with its target; scanned on a fine grid so the test
// does not depend on how the label lays its text out.
std::vector<std::pair<QPoint, QString>> linksOf(const hw::HtmlLabel* label) {
    // Hits are collected row by row, so the vector is ordered from top to bottom and holds many
    // points for one link. The scan covers the label's present width and height, so the label must
    // be laid out first. A label without links gives an empty vector.
    std::vector<std::pair<QPoint, QString>> found;
    for (int y = 0; y < label->height(); y += 2)
        for (int x = 0; x < label->width(); x += 2)
            if (const QString target = label->linkAt({x, y}); !target.isEmpty())
                found.emplace_back(QPoint(x, y), target);
    return found;
}

} // namespace

// Triggers menu actions, buttons, status bar panels, the screenshot and promotion labels, then
// compares the addresses the fixture's shell recorded with the expected ones. Qt Test runs init()
// and cleanup() around each test function and each data row, so recorded addresses, message boxes
// and the beep count start afresh. Most program links are also checked through UrlOnline, which
// holds the last address given to openLink(), while promotion labels must leave it empty. The
// shell's succeed and throws switches drive the failure tests.
class TestLinks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void eachSenderOpensItsAddress_data();
    void eachSenderOpensItsAddress();
    void otherPanelsOpenNothing_data();
    void otherPanelsOpenNothing();
    void screenshotOpensGlinkAddressWithHandPointer();
    void promotionLinks_data();
    void promotionLinks();
    void promotionTabCaption();
    void promotionPageByKeyboard();
    void openLinkHandsOnAtMost1023Characters_data();
    void openLinkHandsOnAtMost1023Characters();
    void failingShellBeepsOnceAndWindowStaysUsable();
    void webPanelDiscardsErrorsOthersReportThem();

private:
    void click(const QString& sender, Qt::MouseButton button = Qt::MiddleButton);

    std::unique_ptr<MainFixture> fixture;
    // Set from fixture->start() in init() and used only until cleanup() resets the fixture, after
    // which it must not be touched.
    hw::MainWindow* window = nullptr;
    int beeps = 0;
};

void TestLinks::init() {
    fixture = std::make_unique<MainFixture>();
    window = fixture->start();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Starting and showing the window comes first, so whatever it records in help.calls or beeps
    // along the way is not counted against the test.
    fixture->help.calls.clear();
    beeps = 0;
    hw::setBeepHandler([this] { ++beeps; });
}

void TestLinks::cleanup() {
    // The handler installed by init() captures this test object, so it is replaced by an empty one
    // before the fixture is torn down; a beep during teardown then cannot change the counter.
    hw::setBeepHandler({});
    fixture.reset();
}

// Fires the control named `sender` the way the user would.
void TestLinks::click(const QString& sender, Qt::MouseButton button) {
    // Panels are painted parts of one status bar and not widgets of their own, so the panel's
    // index is looked up by name and the click is aimed at the centre of its rectangle. Only this
    // branch uses the button argument; tool buttons and actions are fired directly.
    if (sender == QLatin1String("WebPanel") || sender == QLatin1String("HintPanel")) {
        const int panel = child<hw::StatusBar>(window, "statusBar")->indexOf(sender);
        QTest::mouseClick(child<hw::StatusBar>(window, "statusBar"), button, {},
                          child<hw::StatusBar>(window, "statusBar")->panelRect(panel).center());
    } else if (sender == QLatin1String("btnUpdate")) {
        child<QToolButton>(window, "btnUpdate")->click();
    } else {
        auto* action = window->findChild<QAction*>(sender);
        QVERIFY2(action, qPrintable(sender));
        action->trigger();
    }
}

void TestLinks::eachSenderOpensItsAddress_data() {
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("address");
    const QString ref = QStringLiteral("?ref=HWSE451");
    QTest::newRow("mnuWOHome") << "mnuWOHome" << Home + ref;
    QTest::newRow("web panel, middle button") << "WebPanel" << Home + ref;
    QTest::newRow("mnuWOApplicationInformation")
        << "mnuWOApplicationInformation" << Second + "/hearthwise.htm" + ref;
    QTest::newRow("mnuWOSuggestionBox") << "mnuWOSuggestionBox" << Second + "/suggest.htm" + ref;
    QTest::newRow("mnuWOSupport") << "mnuWOSupport" << Second + "/faq.htm" + ref;
    QTest::newRow("mnuWOFreeware") << "mnuWOFreeware" << Second + "/freeware.htm" + ref;
    QTest::newRow("mnuWOBlog") << "mnuWOBlog" << Second + "/wp/" + ref;
    QTest::newRow("mnuWOMailSuggestions")
        << "mnuWOMailSuggestions" << QString("mailto:suggestions@velmora.example.com");
    QTest::newRow("mnuWOMailSupport")
        << "mnuWOMailSupport" << QString("mailto:support@velmora.example.com");
    QTest::newRow("mnuWOTryPayvane") << "mnuWOTryPayvane"
                                     << "http://www.payvane.example.net/" + ref;
    QTest::newRow("mnuWOTryFlowquist") << "mnuWOTryFlowquist"
                                       << "http://www.flowquist.example.net/" + ref;
    QTest::newRow("mnuWOTrySavorne") << "mnuWOTrySavorne"
                                     << "http://www.savorne.example.net/" + ref;
    QTest::newRow("mnuWOTryKeystead") << "mnuWOTryKeystead"
                                      << "http://www.keystead.example.net/" + ref;
    QTest::newRow("mnuWOTryVendmark") << "mnuWOTryVendmark"
                                      << "http://www.vendmark.example.net/" + ref;
    QTest::newRow("mnuWOTryLendquay") << "mnuWOTryLendquay"
                                      << "http://www.lendquay.example.net/" + ref;
    QTest::newRow("mnuWOTryPlotmere") << "mnuWOTryPlotmere"
                                      << "http://www.plotmere.example.net/" + ref;
    // The menu item and the toolbar button must lead to the same page, so both rows share one
    // constant.
    QTest::newRow("mnuWOCheckForUpdate") << "mnuWOCheckForUpdate" << Update;
    QTest::newRow("btnUpdate") << "btnUpdate" << Update;
}

void TestLinks::eachSenderOpensItsAddress() {
    QFETCH(QString, sender);
    QFETCH(QString, address);
    click(sender);
    // Comparing with a one-element list checks the count as well as the text: an address opened
    // twice fails just as a wrong one does.
    QCOMPARE(fixture->shell.opened, QStringList{address});
    QCOMPARE(child<hw::UrlLabel>(window, "UrlOnline")->url(), address);
    QCOMPARE(beeps, 0);
    QVERIFY(fixture->boxes.empty());
}

void TestLinks::otherPanelsOpenNothing_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("hint panel, left button") << "HintPanel" << Qt::LeftButton;
    QTest::newRow("hint panel, middle button") << "HintPanel" << Qt::MiddleButton;
}

// Both buttons are tried because the web panel reacts to a click in the same status bar, and the
// hint panel must not be taken for it.
void TestLinks::otherPanelsOpenNothing() {
    QFETCH(QString, panel);
    QFETCH(Qt::MouseButton, button);
    click(panel, button);
    QVERIFY(fixture->shell.opened.isEmpty());
}

void TestLinks::screenshotOpensGlinkAddressWithHandPointer() {
    // The picture sits on the second tab, which must be the current one for the picture to be
    // visible and receive the mouse.
    child<QTabWidget>(window, "nbkMain")->setCurrentWidget(child<QWidget>(window, "Page2"));
    auto* shot = child<hw::ClickablePicture>(window, "imgScreenShot");
    QCOMPARE(shot->size(), QSize(250, 181));
    QCOMPARE(shot->toolTip(), QString("Click to go online and learn more about Plotmere"));
    // Checked before the mouse moves over the picture, so that the hand seen afterwards is known
    // to come from hovering. The later check polls, because the move reaches the widget through
    // the event loop.
    QVERIFY(shot->cursor().shape() != Qt::PointingHandCursor);
    QTest::mouseMove(shot, QPoint(20, 20));
    QTRY_COMPARE(shot->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(shot, Qt::LeftButton, {}, QPoint(30, 30));
    QCOMPARE(fixture->shell.opened,
             QStringList{Second + QStringLiteral("/plotmere.htm?ref=HWSE451glink")});
}

void TestLinks::promotionLinks_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("target");
    QTest::newRow("title link carries the referral tag") << "HTMLabel3" << PlotmereTitle;
    QTest::newRow("body paragraphs link with the program's name") << "HTMLabel2" << PlotmereBody;
    QTest::newRow("extras link with the program's name") << "HTMLabel1" << PlotmereBody;
}

void TestLinks::promotionLinks() {
    QFETCH(QString, label);
    QFETCH(QString, target);
    child<QTabWidget>(window, "nbkMain")->setCurrentWidget(child<QWidget>(window, "Page2"));
    auto* html = child<QWidget>(window, "Page2")->findChild<hw::HtmlLabel*>(label);
    QVERIFY(html);
    // Waits until the tab change has taken effect, since linksOf() depends on the label's final
    // size.
    QTRY_VERIFY(html->isVisible());

    const auto links = linksOf(html);
    QVERIFY(!links.empty());
    // The set folds the many grid points into distinct targets. Comparing it with a set of one
    // proves that every link found in the label leads to the same address, however many links
    // there are.
    std::set<QString> targets;
    for (const auto& link : links)
        targets.insert(link.second);
    QCOMPARE(targets, std::set<QString>{target});

    // Any button opens a link, the right one included, and the program's launcher is not used.
    // A point inside the link (QTest takes the point 0,0 for the widget's centre).
    const QPoint onLink = links[links.size() / 2].first;
    // The point comes from the middle of the list of hits, for example index 50 of 101, so it is
    // known to lie on a link.
    QTest::mousePress(html, Qt::RightButton, {}, onLink);
    QTest::mouseRelease(html, Qt::RightButton, {}, onLink);
    QCOMPARE(fixture->shell.opened, QStringList{target});
    // openLink() leaves its address in UrlOnline, so an empty label here shows that the click went
    // to the shell by another route.
    QVERIFY(child<hw::UrlLabel>(window, "UrlOnline")->url().isEmpty());
}

// Ctrl+PgDn shows the page from a field; Tab goes through the title link, the body's links and
// the screenshot; Return opens a link and Space the screenshot's page; Ctrl+PgUp goes back.
void TestLinks::promotionPageByKeyboard() {
    auto* tabs = child<QTabWidget>(window, "nbkMain");
    field(window, "edtCurrentRent")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), field(window, "edtCurrentRent"));
    // The focus widget is looked up at every key press, so each key goes wherever the previous one
    // moved the focus.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_PageDown, Qt::ControlModifier);
    QCOMPARE(tabs->currentWidget(), child<QWidget>(window, "Page2"));

    auto* title = child<hw::HtmlLabel>(window, "HTMLabel3");
    auto* body = child<hw::HtmlLabel>(window, "HTMLabel2");
    // The focus is given with the Tab reason, as if the user had tabbed in, and the title's link
    // is then expected to be the focused one.
    title->setFocus(Qt::TabFocusReason);
    QCOMPARE(title->focusedLink(), PlotmereTitle);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), body);
    QCOMPARE(body->focusedLink(), PlotmereBody);
    // Tab steps from link to link inside the body before leaving it, so the loop runs until the
    // focus moves on and does not depend on the number of links.
    while (QApplication::focusWidget() == body)
        press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(window, "imgScreenShot"));
    press(Qt::Key_Space);
    // The order matters: Return on the title came first, Space on the screenshot second, and the
    // Tab presses between them must open nothing.
    QCOMPARE(
        fixture->shell.opened,
        QStringList({PlotmereTitle, Second + QStringLiteral("/plotmere.htm?ref=HWSE451glink")}));

    press(Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(tabs->currentWidget(), child<QWidget>(window, "Page1"));
}

void TestLinks::promotionTabCaption() {
    const QString caption =
        child<QTabWidget>(window, "nbkMain")
            ->tabText(
                child<QTabWidget>(window, "nbkMain")->indexOf(child<QWidget>(window, "Page2")));
    QCOMPARE(caption, hw::PromotionPage::tabCaption());
    QVERIFY(caption.startsWith(QStringLiteral("Try Plotmere and discover \"")));
    QVERIFY(caption.endsWith(QLatin1Char('"')));
    // The fixed opening is 27 characters long with its quote and the closing quote makes 28, so a
    // longer caption has at least one character between the quotes.
    QVERIFY(caption.size() > 28);
}

void TestLinks::openLinkHandsOnAtMost1023Characters_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("opened");
    // Home has 31 characters, so 992 letters are added to reach exactly 1023. The last row appends
    // three more, 1026 in all, and expects just those three to be dropped.
    const QString exact = Home + QString(1023 - Home.size(), QLatin1Char('a'));
    QTest::newRow("empty opens nothing") << QString() << QStringList{};
    QTest::newRow("1023 characters pass whole") << exact << QStringList{exact};
    QTest::newRow("longer is cut to 1023") << exact + QStringLiteral("bcd") << QStringList{exact};
}

void TestLinks::openLinkHandsOnAtMost1023Characters() {
    QFETCH(QString, address);
    QFETCH(QStringList, opened);
    window->openLink(address);
    QCOMPARE(fixture->shell.opened, opened);
    // UrlOnline must hold the shortened address too, and an empty address leaves it empty.
    QCOMPARE(child<hw::UrlLabel>(window, "UrlOnline")->url(), address.left(1023));
    QCOMPARE(beeps, 0);
}

void TestLinks::failingShellBeepsOnceAndWindowStaysUsable() {
    fixture->shell.succeed = false;
    child<QAction>(window, "mnuWOBlog")->trigger();
    QCOMPARE(beeps, 1);
    QVERIFY(fixture->boxes.empty());
    child<QAction>(window, "mnuWOMailSupport")->trigger();
    QCOMPARE(beeps, 2);
    // The recording shell lists an address even when it reports failure, so two entries mean both
    // were tried once and neither was retried.
    QCOMPARE(fixture->shell.opened.size(), 2);
    QVERIFY(window->isVisible());
}

void TestLinks::webPanelDiscardsErrorsOthersReportThem() {
    fixture->shell.throws = true;
    click(QStringLiteral("WebPanel"), Qt::LeftButton);
    QVERIFY(fixture->boxes.empty());
    child<QAction>(window, "mnuWOHome")->trigger();
    // Switched off before the checks, because a failing check returns from the function at once.
    fixture->shell.throws = false;
    // One box in total: the menu item reported its exception, and the earlier web panel click
    // added none.
    QCOMPARE(fixture->boxes.size(), size_t(1));
    QVERIFY(fixture->boxes.front().text.startsWith(QStringLiteral("An unidentified error")));
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
