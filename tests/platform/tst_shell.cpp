#include "Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

// Stands in for the browser: QDesktopServices hands it every address of its scheme.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void openUrl(const QUrl& url) { urls << url; }
};

class TestShell : public QObject {
    Q_OBJECT

    UrlCatcher catcher_;

private slots:
    void initTestCase() {
        for (const char* scheme : {"http", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher_, "openUrl");
    }

    void cleanupTestCase() {
        for (const char* scheme : {"http", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void init() { catcher_.urls.clear(); }

    void handsAddressOnAsWritten_data() {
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
    }

    void handsAddressOnAsWritten() {
        QFETCH(QString, address);
        QFETCH(QString, handed);
        hw::DesktopShell shell;
        QVERIFY(shell.open(address));
        QCOMPARE(catcher_.urls.size(), 1);
        QCOMPARE(catcher_.urls.first().toString(), handed);
    }

    void handsOnAtMost1023Characters() {
        const QString address = QStringLiteral("http://maker.example/") + QString(2000, u'a');
        hw::DesktopShell shell;
        QVERIFY(shell.open(address));
        QCOMPARE(catcher_.urls.size(), 1);
        QCOMPARE(catcher_.urls.first().toString(), address.left(hw::Shell::MaxAddressLength));
    }

    void emptyAddressFails() {
        hw::DesktopShell shell;
        QVERIFY(!shell.open(QString()));
        QVERIFY(catcher_.urls.isEmpty());
    }

    void installedShellIsCurrent() {
        struct Quiet : hw::Shell {
            bool open(const QString&) override { return true; }
        } quiet;
        hw::Shell::setCurrent(&quiet);
        QCOMPARE(&hw::Shell::current(), &quiet);
        hw::Shell::setCurrent(nullptr);
        QVERIFY(dynamic_cast<hw::DesktopShell*>(&hw::Shell::current()));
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
