// The About window: its layout and texts, its links, and how the main window shows it.

#include "../main/MainFixture.h"

#include "ClickablePicture.h"
#include "FormPlacement.h"
#include "UrlLabel.h"
#include "uFrmAbout.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

const QString HomeWithReferral = QStringLiteral("http://www.velmora.example.com/?ref=HWSE451");

// What a test saw of an About window while it was shown.
struct Seen {
    QPointer<TfrmAbout> window;
    QStringList texts;
    QRect frame;
    QSize outer;
    QString focus;
};

QStringList textsOf(const TfrmAbout* about) {
    QStringList texts{about->windowTitle()};
    for (const QLabel* label : {about->lblTitle, about->lblVersion, about->lblCompileDate,
                                about->lblEdition, about->lblCopyright, about->lblRights,
                                about->lblLegal, static_cast<QLabel*>(about->urlHome)})
        texts << label->text();
    return texts;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void texts();
    void frameHasNoBorderIcons();
    void geometry_data();
    void geometry();
    void hints();
    void textsFitTheWindow();
    void focusStartsOnOkThenReadLicense();
    void linksOpenHomePageWithReferral_data();
    void linksOpenHomePageWithReferral();
    void picturesShowHandFromFirstMove_data();
    void picturesShowHandFromFirstMove();
    void readLicenseOpensFileBesideProgram();
    void missingLicenseLeavesWindowOpenSilently();
    void licenseLiesBesideTheProgram();
    void eachControlShowsItsOwnWindow_data();
    void eachControlShowsItsOwnWindow();
    void twoShowingsGiveTwoWindowsWithSameTexts();

private:
    // Shows the About window through `open`, records it while shown, then presses OK.
    Seen showAndClose(const std::function<void()>& open);

    std::unique_ptr<MainFixture> fixture;
    TfrmMain* window = nullptr;
};

void TestAbout::init() {
    fixture = std::make_unique<MainFixture>();
    window = fixture->start();
    window->move(100, 60);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestAbout::cleanup() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fixture.reset();
}

Seen TestAbout::showAndClose(const std::function<void()>& open) {
    Seen seen;
    QTimer::singleShot(0, window, [&seen] {
        seen.window = frmAbout;
        if (!seen.window)
            return;
        seen.texts = textsOf(seen.window);
        seen.frame = seen.window->frameGeometry();
        seen.outer = seen.frame.size();
        const QPointer<TfrmAbout> shown = seen.window;
        if (!QTest::qWaitFor([shown] { return shown && shown->isActiveWindow(); }))
            qWarning("the About window did not become active");
        if (QWidget* focus = QApplication::focusWidget())
            seen.focus = focus->objectName();
        seen.window->btnClose->click();
    });
    open();
    return seen;
}

void TestAbout::texts() {
    TfrmAbout about;
    about.show();
    QCOMPARE(about.windowTitle(), QString(" About Hearthwise, 4.5.1"));
    QCOMPARE(about.lblTitle->text(), QString("Hearthwise"));
    QCOMPARE(about.lblVersion->text(), QString("Version 4.5.1"));
    QCOMPARE(about.lblCompileDate->text(), QString("Compiled February 14, 2010"));
    QCOMPARE(about.lblEdition->text(), QString("Freeware Version"));
    QCOMPARE(about.lblEdition->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(about.lblCopyright->text().contains(QStringLiteral("Velmora Software")));
    QVERIFY(!about.lblRights->text().isEmpty());
    QCOMPARE(about.urlHome->text(), QString("velmora.example.com"));
    QCOMPARE(about.btnShowLicense->text(), QString("Read &License"));
    QCOMPARE(about.btnClose->text(), QString("&OK"));
    QVERIFY(about.urlAboutOnline->url().isEmpty());
    QVERIFY(!about.urlAboutOnline->isVisible());
}

void TestAbout::frameHasNoBorderIcons() {
    TfrmAbout about;
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType icon :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY(!flags.testFlag(icon));
    QCOMPARE(about.size(), QSize(447, 290));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.font().pixelSize(), 11);
    QCOMPARE(about.font().family(), QString("Tahoma"));
}

void TestAbout::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("pnlGraphic") << "pnlGraphic" << QRect(8, 9, 431, 76);
    QTest::newRow("imgLogo, in the panel") << "imgLogo" << QRect(5, 6, 420, 60);
    QTest::newRow("imgAboutIcon") << "imgAboutIcon" << QRect(15, 122, 32, 32);
    QTest::newRow("urlHome") << "urlHome" << QRect(13, 257, 151, 16);
    QTest::newRow("btnShowLicense") << "btnShowLicense" << QRect(196, 252, 103, 26);
    QTest::newRow("btnClose") << "btnClose" << QRect(357, 252, 80, 26);
}

void TestAbout::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    TfrmAbout about;
    auto* control = about.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), expected);
}

void TestAbout::hints() {
    TfrmAbout about;
    QCOMPARE(about.imgLogo->toolTip(), QString("Click to visit our web site ..."));
    QCOMPARE(about.urlHome->toolTip(), QString("Click Here to Visit Our Web Site ..."));
    QVERIFY(about.imgAboutIcon->toolTip().isEmpty());
    // The buttons' hints reach the user only through the status bar.
    QVERIFY(about.btnShowLicense->toolTip().isEmpty());
    QVERIFY(about.btnClose->toolTip().isEmpty());
    QCOMPARE(about.btnShowLicense->statusTip(), QString("Show Software License ..."));
    QCOMPARE(about.btnClose->statusTip(), QString("Close About Window"));
}

void TestAbout::textsFitTheWindow() {
    TfrmAbout about;
    about.show();
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&about) || label->text().isEmpty())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->geometry().right() < about.width(), qPrintable(label->objectName()));
    }
}

void TestAbout::focusStartsOnOkThenReadLicense() {
    const Seen seen = showAndClose([this] { window->ShowAbout(); });
    QCOMPARE(seen.texts.size(), 9);
    QCOMPARE(seen.focus, QString("btnClose"));

    TfrmAbout about;
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), about.btnClose);
    QTest::keyClick(&about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.btnShowLicense);
    QTest::keyClick(&about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.btnClose);
}

void TestAbout::linksOpenHomePageWithReferral_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("imgLogo") << "imgLogo";
    QTest::newRow("imgAboutIcon") << "imgAboutIcon";
    QTest::newRow("urlHome") << "urlHome";
}

void TestAbout::linksOpenHomePageWithReferral() {
    QFETCH(QString, control);
    TfrmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* target = about.findChild<QWidget*>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(fixture->shell.opened, QStringList{HomeWithReferral});
    QCOMPARE(about.urlAboutOnline->url(), HomeWithReferral);
    QVERIFY(window->UrlOnline->url().isEmpty());
}

void TestAbout::picturesShowHandFromFirstMove_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("imgLogo") << "imgLogo";
    QTest::newRow("imgAboutIcon") << "imgAboutIcon";
}

void TestAbout::picturesShowHandFromFirstMove() {
    QFETCH(QString, picture);
    TfrmAbout about;
    // Clear of the main window, so that the pointer is over this window alone.
    about.move(window->frameGeometry().right() + 40, 0);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* image = about.findChild<hw::ClickablePicture*>(picture);
    QVERIFY(image);
    QVERIFY(image->cursor().shape() != Qt::PointingHandCursor);
    QTest::mouseMove(image, QPoint(3, 3));
    QTRY_COMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(fixture->shell.opened.isEmpty());
}

void TestAbout::readLicenseOpensFileBesideProgram() {
    TfrmAbout about;
    about.btnShowLicense->click();
    QCOMPARE(fixture->shell.opened, QStringList{window->ProgramFolder() + "License.txt"});
}

void TestAbout::missingLicenseLeavesWindowOpenSilently() {
    fixture->shell.succeed = false;
    int beeps = 0;
    hw::setBeepHandler([&beeps] { ++beeps; });
    TfrmAbout about;
    about.show();
    about.btnShowLicense->click();
    hw::setBeepHandler({});
    QVERIFY(about.isVisible());
    QVERIFY(fixture->boxes.empty());
    QCOMPARE(beeps, 0);
}

void TestAbout::licenseLiesBesideTheProgram() {
    QFile license(QCoreApplication::applicationDirPath() + QStringLiteral("/License.txt"));
    QVERIFY(license.open(QIODevice::ReadOnly));
    const QByteArray text = license.readAll();
    QVERIFY(text.contains("Velmora Software"));
    QVERIFY(text.contains("freeware"));
}

void TestAbout::eachControlShowsItsOwnWindow_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("toolbar btnAbout") << "btnAbout";
    QTest::newRow("Help menu About") << "About";
    QTest::newRow("popup mnuPopAbout") << "mnuPopAbout";
}

void TestAbout::eachControlShowsItsOwnWindow() {
    QFETCH(QString, control);
    const QRect mainFrame = window->frameGeometry();
    const Seen seen = showAndClose([this, control] {
        if (auto* button = window->findChild<QToolButton*>(control))
            button->click();
        else if (auto* action = window->findChild<QAction*>(control))
            action->trigger();
    });
    QVERIFY(!seen.texts.isEmpty());
    QCOMPARE(seen.frame.topLeft(), hw::centredOver(mainFrame, seen.outer));
    QVERIFY(fixture->boxes.empty());
    // Released once control is back in the event loop.
    QTRY_VERIFY(seen.window.isNull());
}

void TestAbout::twoShowingsGiveTwoWindowsWithSameTexts() {
    const Seen first = showAndClose([this] { window->ShowAbout(); });
    QVERIFY(!first.texts.isEmpty());
    // The first window is gone before the second is made, so the second cannot be the first.
    QTRY_VERIFY(first.window.isNull());
    const Seen second = showAndClose([this] { window->ShowAbout(); });
    QVERIFY(!second.texts.isEmpty());
    QCOMPARE(second.texts, first.texts);
    QCOMPARE(second.texts.front(), QString(" About Hearthwise, 4.5.1"));
    QTRY_VERIFY(second.window.isNull());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
