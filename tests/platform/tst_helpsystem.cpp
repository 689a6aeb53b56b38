#include "ChmHelpSystem.h"
#include "HelpViewer.h"
#include "Shell.h"
#include "Translations.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using hw::ChmHelpSystem;
using hw::HelpSystem;
using hw::HelpViewer;

class TestHelpSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void contentsOpensTheDefaultTopic();
    void newUserContextOpensItsTopic();
    void unknownContextShowsDefaultTopicWithNote();
    void oneWindowIsReused();
    void closeAllClosesTheWindow();
    void spanishLocaleOpensTheSpanishHelp();
    void missingOrTruncatedFileIsReportedInTheWindow_data();
    void missingOrTruncatedFileIsReportedInTheWindow();

private:
    static QList<HelpViewer*> viewers();
    static HelpViewer* viewer();

    QString m_builtFile;
    QTemporaryDir m_scratch;
    hw::DesktopShell m_shell;
    // One for the whole run, as the program has.
    ChmHelpSystem m_help{m_shell};
};

QList<HelpViewer*> TestHelpSystem::viewers() {
    QList<HelpViewer*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(widget))
            found << viewer;
    }
    return found;
}

HelpViewer* TestHelpSystem::viewer() {
    const QList<HelpViewer*> found = viewers();
    return found.size() == 1 ? found.first() : nullptr;
}

void TestHelpSystem::initTestCase() {
    m_builtFile = QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm");
    QVERIFY2(QFileInfo::exists(m_builtFile), qPrintable(m_builtFile));
    QVERIFY(m_scratch.isValid());
}

void TestHelpSystem::cleanup() {
    m_help.closeAll();
}

void TestHelpSystem::contentsOpensTheDefaultTopic() {
    HelpSystem& help = m_help;
    help.setHelpFile(m_builtFile);
    QCOMPARE(help.helpFile(), m_builtFile);
    QVERIFY(help.showContents());
    QVERIFY(viewer());
    QVERIFY(viewer()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/default.html"));
}

void TestHelpSystem::newUserContextOpensItsTopic() {
    HelpSystem& help = m_help;
    help.setHelpFile(m_builtFile);
    QVERIFY(help.showContext(10000));
    QVERIFY(viewer()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/newuser.html"));
}

void TestHelpSystem::unknownContextShowsDefaultTopicWithNote() {
    HelpSystem& help = m_help;
    help.setHelpFile(m_builtFile);
    QVERIFY(help.showContents());
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QVERIFY(!help.showContext(4242));
    QVERIFY(viewer()->isVisible());
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(viewer()->noteText().contains(QStringLiteral("4242")));
}

void TestHelpSystem::oneWindowIsReused() {
    HelpSystem& help = m_help;
    help.setHelpFile(m_builtFile);
    QVERIFY(help.showContents());
    HelpViewer* first = viewer();
    QVERIFY(help.showContext(10000));
    help.closeAll();
    QVERIFY(help.showContents());
    QCOMPARE(viewers().size(), 1);
    QCOMPARE(viewer(), first);
}

void TestHelpSystem::closeAllClosesTheWindow() {
    HelpSystem& help = m_help;
    help.setHelpFile(m_builtFile);
    QVERIFY(help.showContext(10000));
    QVERIFY(viewer()->isVisible());
    help.closeAll();
    QVERIFY(!viewer()->isVisible());
}

void TestHelpSystem::spanishLocaleOpensTheSpanishHelp() {
    HelpSystem& help = m_help;
    help.setHelpFile(m_builtFile);
    hw::Translations::install(QLocale(QStringLiteral("es_ES")));
    QVERIFY(help.showContext(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QCOMPARE(QFileInfo(viewer()->filePath()).fileName(), QStringLiteral("hearthw-es.chm"));
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/newuser.html"));
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Ayuda de Hearthwise"));
    // Back in English the English file is opened again, in the same window.
    hw::Translations::install(QLocale::c());
    QVERIFY(help.showContents());
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QCOMPARE(viewer()->filePath(), m_builtFile);
    QCOMPARE(viewer()->windowTitle(), QStringLiteral("Hearthwise Help"));
}

void TestHelpSystem::missingOrTruncatedFileIsReportedInTheWindow_data() {
    QTest::addColumn<bool>("truncated");
    QTest::newRow("missing") << false;
    QTest::newRow("truncated") << true;
}

void TestHelpSystem::missingOrTruncatedFileIsReportedInTheWindow() {
    QFETCH(bool, truncated);
    const QString path = m_scratch.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".chm");
    if (truncated) {
        QFile built(m_builtFile);
        QVERIFY(built.open(QIODevice::ReadOnly));
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(built.read(built.size() / 2));
    }
    HelpSystem& help = m_help;
    help.setHelpFile(path);
    // A missing file is known at once; a damaged one once the reader has looked at it.
    QCOMPARE(help.showContext(10000), truncated);
    QVERIFY(viewer()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QVERIFY(!viewer()->problemText().isEmpty());
    QVERIFY(viewer()->currentTopic().isEmpty());
    // Asked again, the file is tried again, and still found wanting.
    help.showContents();
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QVERIFY(!viewer()->problemText().isEmpty());
    QVERIFY(viewer()->currentTopic().isEmpty());
    // Once the file is good again the same window shows it.
    help.setHelpFile(m_builtFile);
    QVERIFY(help.showContext(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!viewer()->isOpening(), 30000);
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/newuser.html"));
    QVERIFY(viewer()->problemText().isEmpty());
}

QTEST_MAIN(TestHelpSystem)
#include "tst_helpsystem.moc"
