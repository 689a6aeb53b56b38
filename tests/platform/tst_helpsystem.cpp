#include "HelpSystem.h"
#include "HelpViewer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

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
    void missingOrTruncatedFileIsReportedInTheWindow_data();
    void missingOrTruncatedFileIsReportedInTheWindow();

private:
    static QList<HelpViewer*> viewers();
    static HelpViewer* viewer();

    QString builtFile_;
    QTemporaryDir scratch_;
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
    builtFile_ = QCoreApplication::applicationDirPath() + QStringLiteral("/hearthw.chm");
    QVERIFY2(QFileInfo::exists(builtFile_), qPrintable(builtFile_));
    QVERIFY(scratch_.isValid());
}

void TestHelpSystem::cleanup() {
    HelpSystem::current().closeAll();
}

void TestHelpSystem::contentsOpensTheDefaultTopic() {
    HelpSystem& help = HelpSystem::current();
    help.setHelpFile(builtFile_);
    QCOMPARE(help.helpFile(), builtFile_);
    QVERIFY(help.showContents());
    QVERIFY(viewer());
    QVERIFY(viewer()->isVisible());
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/default.html"));
}

void TestHelpSystem::newUserContextOpensItsTopic() {
    HelpSystem& help = HelpSystem::current();
    help.setHelpFile(builtFile_);
    QVERIFY(help.showContext(10000));
    QVERIFY(viewer()->isVisible());
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/newuser.html"));
}

void TestHelpSystem::unknownContextShowsDefaultTopicWithNote() {
    HelpSystem& help = HelpSystem::current();
    help.setHelpFile(builtFile_);
    QVERIFY(!help.showContext(4242));
    QVERIFY(viewer()->isVisible());
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/default.html"));
    QVERIFY(viewer()->noteText().contains(QStringLiteral("4242")));
}

void TestHelpSystem::oneWindowIsReused() {
    HelpSystem& help = HelpSystem::current();
    help.setHelpFile(builtFile_);
    QVERIFY(help.showContents());
    HelpViewer* first = viewer();
    QVERIFY(help.showContext(10000));
    help.closeAll();
    QVERIFY(help.showContents());
    QCOMPARE(viewers().size(), 1);
    QCOMPARE(viewer(), first);
}

void TestHelpSystem::closeAllClosesTheWindow() {
    HelpSystem& help = HelpSystem::current();
    help.setHelpFile(builtFile_);
    QVERIFY(help.showContext(10000));
    QVERIFY(viewer()->isVisible());
    help.closeAll();
    QVERIFY(!viewer()->isVisible());
}

void TestHelpSystem::missingOrTruncatedFileIsReportedInTheWindow_data() {
    QTest::addColumn<bool>("truncated");
    QTest::newRow("missing") << false;
    QTest::newRow("truncated") << true;
}

void TestHelpSystem::missingOrTruncatedFileIsReportedInTheWindow() {
    QFETCH(bool, truncated);
    const QString path = scratch_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".chm");
    if (truncated) {
        QFile built(builtFile_);
        QVERIFY(built.open(QIODevice::ReadOnly));
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(built.read(built.size() / 2));
    }
    HelpSystem& help = HelpSystem::current();
    help.setHelpFile(path);
    QVERIFY(!help.showContext(10000));
    QVERIFY(viewer()->isVisible());
    QVERIFY(!viewer()->problemText().isEmpty());
    QVERIFY(!help.showContents());
    QVERIFY(viewer()->currentTopic().isEmpty());
    // Once the file is good again the same window shows it.
    help.setHelpFile(builtFile_);
    QVERIFY(help.showContext(10000));
    QCOMPARE(viewer()->currentTopic(), QStringLiteral("/newuser.html"));
    QVERIFY(viewer()->problemText().isEmpty());
}

QTEST_MAIN(TestHelpSystem)
#include "tst_helpsystem.moc"
