#include "Shell.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the desktop's launcher: a fake xdg-open, alone on PATH, that writes down its
// arguments and ends as the test says.
class TestShell : public QObject {
    Q_OBJECT

    QTemporaryDir bin_;
    QByteArray savedPath_;
    int failures_ = 0;

    QString argumentsFile() const { return bin_.filePath(QStringLiteral("arguments")); }

    void installLauncher(const QByteArray& ending) {
        QFile script(bin_.filePath(QString::fromLatin1(hw::DesktopShell::Launcher)));
        QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + argumentsFile().toUtf8() +
                     "'\n" + ending + "\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QStringList launcherArguments() const {
        QFile file(argumentsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        lines.removeLast();
        return lines;
    }

    // The launcher has ended and been let go.
    static bool launchersDone() { return qApp->findChildren<QProcess*>().isEmpty(); }

    bool openWatched(const QString& address) {
        hw::DesktopShell shell;
        return shell.openWatched(address, [this] { ++failures_; });
    }

private slots:
    void initTestCase() {
        QVERIFY(bin_.isValid());
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_.path()));
    }

    void cleanupTestCase() { qputenv("PATH", savedPath_); }

    void init() {
        failures_ = 0;
        QFile::remove(argumentsFile());
        installLauncher("exit 0");
    }

    void handsAddressOnAsOneArgument_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("handed");
        QTest::newRow("referral query kept") << "http://maker.example/?ref=HWSE451"
                                             << "http://maker.example/?ref=HWSE451";
        QTest::newRow("screenshot tag kept")
            << "http://second.example/plotmere.htm?ref=HWSE451glink"
            << "http://second.example/plotmere.htm?ref=HWSE451glink";
        QTest::newRow("mail address") << "mailto:support@maker.example"
                                      << "mailto:support@maker.example";
        QTest::newRow("local path opens as file") << "/opt/hearthwise/License.txt"
                                                  << "file:///opt/hearthwise/License.txt";
        QTest::newRow("blanks and shell characters stay in the one argument")
            << "http://maker.example/a b;$(x)`y`"
            << "http://maker.example/a%20b;$(x)%60y%60";
    }

    void handsAddressOnAsOneArgument() {
        QFETCH(QString, address);
        QFETCH(QString, handed);
        QVERIFY(openWatched(address));
        QTRY_VERIFY(launchersDone());
        QCOMPARE(launcherArguments(), (QStringList{"1", handed}));
        QCOMPARE(failures_, 0);
    }

    void handsOnAtMost1023Characters() {
        const QString address = QStringLiteral("http://maker.example/") + QString(2000, u'a');
        QVERIFY(openWatched(address));
        QTRY_VERIFY(launchersDone());
        QCOMPARE(launcherArguments(),
                 (QStringList{"1", address.left(hw::Shell::MaxAddressLength)}));
    }

    void refusesWhatIsNoAbsoluteAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("would read as an option") << "--manual";
        QTest::newRow("relative path") << "docs/License.txt";
    }

    void refusesWhatIsNoAbsoluteAddress() {
        QFETCH(QString, address);
        QVERIFY(!openWatched(address));
        QVERIFY(launchersDone());
        QVERIFY(!QFile::exists(argumentsFile()));
        QCOMPARE(failures_, 0);
    }

    void reportsTheLauncherFailingLater_data() {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<int>("failures");
        QTest::newRow("opened") << QByteArray("exit 0") << 0;
        QTest::newRow("no browser set") << QByteArray("exit 3") << 1;
        QTest::newRow("action failed") << QByteArray("exit 4") << 1;
        QTest::newRow("crashed") << QByteArray("kill -SEGV $$") << 1;
    }

    void reportsTheLauncherFailingLater() {
        QFETCH(QByteArray, ending);
        QFETCH(int, failures);
        installLauncher(ending);
        QVERIFY(openWatched(QStringLiteral("http://maker.example/")));
        QCOMPARE(failures_, 0);
        QTRY_VERIFY(launchersDone());
        QCOMPARE(failures_, failures);
    }

    void unwatchedOpeningIgnoresTheOutcome() {
        installLauncher("exit 3");
        hw::DesktopShell shell;
        QVERIFY(shell.open(QStringLiteral("http://maker.example/")));
        QTRY_VERIFY(launchersDone());
        QCOMPARE(launcherArguments(), (QStringList{"1", "http://maker.example/"}));
    }

    void launcherStillRunningAtTheEndIsLetGoQuietly() {
        installLauncher("exec /bin/sleep 60");
        QVERIFY(openWatched(QStringLiteral("http://maker.example/")));
        QTRY_VERIFY(QFile::exists(argumentsFile()));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QProcess")));
        // As the application object does with its children when the program ends.
        qDeleteAll(qApp->findChildren<QProcess*>());
        QCoreApplication::processEvents();
        QCOMPARE(failures_, 0);
    }

    void missingLauncherFailsAtOnce() {
        QFile::remove(bin_.filePath(QString::fromLatin1(hw::DesktopShell::Launcher)));
        QVERIFY(!openWatched(QStringLiteral("http://maker.example/")));
        QVERIFY(launchersDone());
        QCOMPARE(failures_, 0);
    }

    // A shell that knows the outcome at once opens a watched address as it opens any other,
    // and never reports a failure later.
    void shellWithoutWatchingOpensAtOnce() {
        struct Quiet : hw::Shell {
            QStringList opened;
            bool open(const QString& address) override {
                opened << address;
                return true;
            }
        } quiet;
        hw::Shell& shell = quiet;
        bool failed = false;
        QVERIFY(
            shell.openWatched(QStringLiteral("mailto:a@b.example"), [&failed] { failed = true; }));
        QCOMPARE(quiet.opened, QStringList{"mailto:a@b.example"});
        QVERIFY(!failed);
    }

    void beepHandlerCatchesBeeps() {
        int beeps = 0;
        hw::setBeepHandler([&beeps] { ++beeps; });
        hw::systemBeep();
        hw::systemBeep();
        hw::setBeepHandler({});
        QCOMPARE(beeps, 2);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
