#include "Shell.h"
#include "UrlLabel.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using hw::UrlLabel;

namespace {
class RecordingShell : public hw::Shell {
public:
    QStringList opened;
    bool succeeds = true;
    // Told when a started launcher gives up, as the desktop's shell would be later on.
    FailureHandler failLater;
    bool open(const QString& address) override {
        opened << address;
        return succeeds;
    }
    bool openWatched(const QString& address, FailureHandler failed) override {
        failLater = std::move(failed);
        return open(address);
    }
};

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
} // namespace

class TestUrlLabel : public QObject {
    Q_OBJECT

    RecordingShell shell_;
    int beeps_ = 0;

    static QColor textColour(const UrlLabel& label) {
        return label.palette().color(label.foregroundRole());
    }

private slots:
    void initTestCase() {
        hw::setBeepHandler([this] { ++beeps_; });
    }
    void cleanupTestCase() { hw::setBeepHandler({}); }
    void init() {
        shell_.opened.clear();
        shell_.succeeds = true;
        beeps_ = 0;
    }

    void launchHandsUrlToShell_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("shellSucceeds");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("opened");
        QTest::addColumn<bool>("launcherFailsLater");
        QTest::addColumn<int>("beeps");
        QTest::newRow("opened") << "http://maker.example/?ref=HWSE451" << true << true << 1 << false
                                << 0;
        QTest::newRow("shell fails, beep")
            << "mailto:help@maker.example" << false << false << 1 << false << 1;
        QTest::newRow("launcher fails later, beep")
            << "http://maker.example/?ref=HWSE451" << true << true << 1 << true << 1;
        QTest::newRow("empty, nothing happens") << "" << true << false << 0 << false << 0;
    }

    void launchHandsUrlToShell() {
        QFETCH(QString, url);
        QFETCH(bool, shellSucceeds);
        QFETCH(bool, result);
        QFETCH(int, opened);
        QFETCH(bool, launcherFailsLater);
        QFETCH(int, beeps);
        shell_.succeeds = shellSucceeds;
        {
            UrlLabel launcher(shell_);
            launcher.setUrl(url);
            QCOMPARE(launcher.url(), url);
            QCOMPARE(launcher.launch(), result);
        }
        QCOMPARE(shell_.opened.size(), opened);
        if (opened)
            QCOMPARE(shell_.opened.first(), url);
        // The launcher may give up after the label is gone.
        if (launcherFailsLater && shell_.failLater)
            shell_.failLater();
        QCOMPARE(beeps_, beeps);
    }

    // The desktop's own shell with a launcher that starts and then finds no browser.
    void failingLauncherBeeps_data() {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<int>("beeps");
        QTest::newRow("launcher opens the page") << QByteArray("exit 0") << 0;
        QTest::newRow("no browser set") << QByteArray("exit 3") << 1;
    }

    void failingLauncherBeeps() {
        QFETCH(QByteArray, ending);
        QFETCH(int, beeps);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QFile script(bin.filePath(QString::fromLatin1(hw::DesktopShell::Launcher)));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + ending + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        hw::DesktopShell desktop;
        UrlLabel launcher(desktop);
        launcher.setUrl(QStringLiteral("http://maker.example/?ref=HWSE451"));
        const bool launched = launcher.launch();
        qputenv("PATH", savedPath);
        QVERIFY(launched);
        QTRY_VERIFY(qApp->findChildren<QProcess*>().isEmpty());
        QCOMPARE(beeps_, beeps);
    }

    void leftClickNotifiesThenLaunches_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("opened");
        QTest::newRow("no address of its own") << "" << int(Qt::LeftButton) << 1 << 0;
        QTest::newRow("with address") << "http://maker.example/" << int(Qt::LeftButton) << 1 << 1;
        QTest::newRow("right button ignored")
            << "http://maker.example/" << int(Qt::RightButton) << 0 << 0;
    }

    void leftClickNotifiesThenLaunches() {
        QFETCH(QString, url);
        QFETCH(int, button);
        QFETCH(int, clicks);
        QFETCH(int, opened);
        UrlLabel label(shell_);
        label.setText("maker.example");
        label.setUrl(url);
        label.resize(150, 16);
        QSignalSpy clicked(&label, &UrlLabel::clicked);
        QTest::mouseClick(&label, Qt::MouseButton(button));
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(shell_.opened.size(), opened);
    }

    void looksLikeALink() {
        UrlLabel label(shell_);
        QFont tahoma(QStringLiteral("Tahoma"));
        tahoma.setPointSize(10);
        label.setFont(tahoma);
        QVERIFY(label.font().underline());
        QCOMPARE(label.font().pointSize(), 10);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(textColour(label), Blue);
    }

    void hotWhileMouseIsOver() {
        QWidget window;
        window.resize(300, 100);
        auto* label = new UrlLabel(shell_, &window);
        label->setText("maker.example");
        label->setGeometry(10, 10, 150, 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window, QPoint(250, 80));
        QTest::mouseMove(label, QPoint(20, 8));
        QTRY_VERIFY(label->isHot());
        QCOMPARE(textColour(*label), Red);
        QTest::mouseMove(&window, QPoint(250, 80));
        QTRY_VERIFY(!label->isHot());
        QCOMPARE(textColour(*label), Blue);
    }

    void hotEndsWithoutLeaveEvent() {
        QWidget window;
        window.resize(300, 100);
        auto* label = new UrlLabel(shell_, &window);
        label->setGeometry(10, 10, 150, 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), label->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->isHot());
        QTRY_VERIFY(!label->isHot());
        QCOMPARE(textColour(*label), Blue);
    }
};

QTEST_MAIN(TestUrlLabel)
#include "tst_urllabel.moc"
