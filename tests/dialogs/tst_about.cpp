// The About window on its own: its layout and texts, its links and the licence. How the main
// window shows it is tested with the main window.

#include "AboutDialog.h"
#include "ClickablePicture.h"
#include "MessageBox.h"
#include "Shell.h"
#include "UrlLabel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <utility>
#include <vector>

namespace {

const QString HomePage = QStringLiteral("http://www.velmora.example.com/");
const QString HomeWithReferral = QStringLiteral("http://www.velmora.example.com/?ref=HWSE451");
const QString ProgramFolder = QStringLiteral("/opt/hearthwise/");

class RecordingShell : public hw::Shell {
public:
    bool open(const QString& address) override {
        opened.push_back(address);
        return succeed;
    }
    QStringList opened;
    bool succeed = true;
};

template <typename T = QWidget> T* child(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no control named %s", name);
    return found;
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
    void placedAsTheOpenerSays();
    void readLicenseOpensFileBesideProgram();
    void missingLicenseLeavesWindowOpenSilently();
    void licenseLiesBesideTheProgram();

private:
    // What the main window would hand the About window; links are recorded with the launcher
    // they went through.
    hw::AboutDialog::Setup setup();

    RecordingShell shell;
    std::vector<std::pair<QString, QString>> links;
    std::vector<hw::MessageBox::Shown> boxes;
};

void TestAbout::init() {
    shell.opened.clear();
    shell.succeed = true;
    links.clear();
    boxes.clear();
    hw::MessageBox::setInterceptor(
        [this](const hw::MessageBox::Shown& shown) { boxes.push_back(shown); });
}

void TestAbout::cleanup() {
    hw::MessageBox::setInterceptor({});
}

hw::AboutDialog::Setup TestAbout::setup() {
    hw::AboutDialog::Setup s;
    s.homePage = HomePage;
    s.referralSuffix = QStringLiteral("?ref=HWSE451");
    s.programFolder = ProgramFolder;
    s.openLink = [this](hw::UrlLabel& launcher, const QString& address) {
        launcher.setUrl(address);
        links.emplace_back(launcher.objectName(), address);
    };
    return s;
}

void TestAbout::texts() {
    hw::AboutDialog about(shell, setup());
    about.show();
    QCOMPARE(about.windowTitle(), QString(" About Hearthwise, 4.5.1"));
    QCOMPARE(child<QLabel>(&about, "lblTitle")->text(), QString("Hearthwise"));
    QCOMPARE(child<QLabel>(&about, "lblVersion")->text(), QString("Version 4.5.1"));
    QCOMPARE(child<QLabel>(&about, "lblCompileDate")->text(),
             QString("Compiled February 14, 2010"));
    auto* edition = child<QLabel>(&about, "lblEdition");
    QCOMPARE(edition->text(), QString("Freeware Version"));
    QCOMPARE(edition->palette().color(QPalette::WindowText), QColor(Qt::red));
    QVERIFY(
        child<QLabel>(&about, "lblCopyright")->text().contains(QStringLiteral("Velmora Software")));
    QVERIFY(!child<QLabel>(&about, "lblRights")->text().isEmpty());
    QCOMPARE(child<hw::UrlLabel>(&about, "urlHome")->text(), QString("velmora.example.com"));
    QCOMPARE(child<QPushButton>(&about, "btnShowLicense")->text(), QString("Read &License"));
    QCOMPARE(child<QPushButton>(&about, "btnClose")->text(), QString("&OK"));
    auto* launcher = child<hw::UrlLabel>(&about, "urlAboutOnline");
    QVERIFY(launcher->url().isEmpty());
    QVERIFY(!launcher->isVisible());
}

void TestAbout::frameHasNoBorderIcons() {
    hw::AboutDialog about(shell, setup());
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
    hw::AboutDialog about(shell, setup());
    auto* control = about.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), expected);
}

void TestAbout::hints() {
    hw::AboutDialog about(shell, setup());
    QCOMPARE(child(&about, "imgLogo")->toolTip(), QString("Click to visit our web site ..."));
    QCOMPARE(child(&about, "urlHome")->toolTip(), QString("Click Here to Visit Our Web Site ..."));
    QVERIFY(child(&about, "imgAboutIcon")->toolTip().isEmpty());
    // The buttons' hints reach the user only through the status bar.
    auto* license = child(&about, "btnShowLicense");
    auto* ok = child(&about, "btnClose");
    QVERIFY(license->toolTip().isEmpty());
    QVERIFY(ok->toolTip().isEmpty());
    QCOMPARE(license->statusTip(), QString("Show Software License ..."));
    QCOMPARE(ok->statusTip(), QString("Close About Window"));
}

void TestAbout::textsFitTheWindow() {
    hw::AboutDialog about(shell, setup());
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
    hw::AboutDialog about(shell, setup());
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), child(&about, "btnClose"));
    QTest::keyClick(&about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(&about, "btnShowLicense"));
    QTest::keyClick(&about, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(&about, "btnClose"));
}

void TestAbout::linksOpenHomePageWithReferral_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("imgLogo") << "imgLogo";
    QTest::newRow("imgAboutIcon") << "imgAboutIcon";
    QTest::newRow("urlHome") << "urlHome";
}

void TestAbout::linksOpenHomePageWithReferral() {
    QFETCH(QString, control);
    hw::AboutDialog about(shell, setup());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* target = about.findChild<QWidget*>(control);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    // Through the window's own launcher, which keeps the address.
    QCOMPARE(links.size(), size_t(1));
    QCOMPARE(links.front().first, QStringLiteral("urlAboutOnline"));
    QCOMPARE(links.front().second, HomeWithReferral);
    QCOMPARE(child<hw::UrlLabel>(&about, "urlAboutOnline")->url(), HomeWithReferral);
}

void TestAbout::picturesShowHandFromFirstMove_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("imgLogo") << "imgLogo";
    QTest::newRow("imgAboutIcon") << "imgAboutIcon";
}

void TestAbout::picturesShowHandFromFirstMove() {
    QFETCH(QString, picture);
    hw::AboutDialog about(shell, setup());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* image = about.findChild<hw::ClickablePicture*>(picture);
    QVERIFY(image);
    QVERIFY(image->cursor().shape() != Qt::PointingHandCursor);
    QTest::mouseMove(image, QPoint(3, 3));
    QTRY_COMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(links.empty());
}

void TestAbout::placedAsTheOpenerSays() {
    hw::AboutDialog::Setup s = setup();
    QWidget* placed = nullptr;
    s.place = [&placed](QWidget* window) {
        placed = window;
        window->move(123, 45);
    };
    hw::AboutDialog about(shell, std::move(s));
    QCOMPARE(placed, &about);
    QCOMPARE(about.pos(), QPoint(123, 45));
    // Its texts were filled in before it was placed, so it was placed at its final size.
    QCOMPARE(about.windowTitle(), QString(" About Hearthwise, 4.5.1"));
}

void TestAbout::readLicenseOpensFileBesideProgram() {
    hw::AboutDialog about(shell, setup());
    child<QPushButton>(&about, "btnShowLicense")->click();
    QCOMPARE(shell.opened, QStringList{ProgramFolder + "License.txt"});
}

void TestAbout::missingLicenseLeavesWindowOpenSilently() {
    shell.succeed = false;
    int beeps = 0;
    hw::setBeepHandler([&beeps] { ++beeps; });
    hw::AboutDialog about(shell, setup());
    about.show();
    child<QPushButton>(&about, "btnShowLicense")->click();
    hw::setBeepHandler({});
    QVERIFY(about.isVisible());
    QVERIFY(boxes.empty());
    QCOMPARE(beeps, 0);
}

void TestAbout::licenseLiesBesideTheProgram() {
    QFile license(QCoreApplication::applicationDirPath() + QStringLiteral("/License.txt"));
    QVERIFY(license.open(QIODevice::ReadOnly));
    const QByteArray text = license.readAll();
    QVERIFY(text.contains("Velmora Software"));
    QVERIFY(text.contains("freeware"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
