// The folders the file questions start in: one for each kind of file, the documents folder
// until something has been opened or saved.

#include "RememberedFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Kind = hw::RememberedFolders::Kind;
Q_DECLARE_METATYPE(hw::RememberedFolders::Kind)

class TestRememberedFolders : public QObject {
    Q_OBJECT
private slots:
    void startsInTheDocumentsFolder_data();
    void startsInTheDocumentsFolder();
    void remembersEachKindApart();
    void aFolderThatIsGoneGivesTheNearestOneAbove();
};

void TestRememberedFolders::startsInTheDocumentsFolder_data() {
    QTest::addColumn<Kind>("kind");
    QTest::newRow("scenarios") << Kind::Scenarios;
    QTest::newRow("reports") << Kind::Reports;
    QTest::newRow("comparisons") << Kind::Comparisons;
    QTest::newRow("tables") << Kind::Tables;
}

void TestRememberedFolders::startsInTheDocumentsFolder() {
    QFETCH(Kind, kind);
    hw::RememberedFolders folders;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(folders.folder(kind),
             documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents);
}

void TestRememberedFolders::aFolderThatIsGoneGivesTheNearestOneAbove() {
    QTemporaryDir root;
    const QString gone = root.filePath(QStringLiteral("plans/2027"));
    QVERIFY(QDir().mkpath(gone));
    hw::RememberedFolders folders;
    folders.rememberFolderOf(Kind::Scenarios, gone + QStringLiteral("/Maple.hearthwise"));
    QCOMPARE(folders.folder(Kind::Scenarios), QDir(gone).absolutePath());
    QVERIFY(QDir(root.filePath(QStringLiteral("plans"))).removeRecursively());
    // Never a folder that is not there, which the file dialog would take for a file's name.
    QCOMPARE(folders.folder(Kind::Scenarios), QDir(root.path()).absolutePath());
}

void TestRememberedFolders::remembersEachKindApart() {
    QTemporaryDir scenarios;
    QTemporaryDir tables;
    hw::RememberedFolders folders;
    const QString before = folders.folder(Kind::Reports);
    folders.rememberFolderOf(Kind::Scenarios,
                             scenarios.filePath(QStringLiteral("Maple.hearthwise")));
    folders.rememberFolderOf(Kind::Tables, tables.filePath(QStringLiteral("net worth.csv")));
    QCOMPARE(folders.folder(Kind::Scenarios), QDir(scenarios.path()).absolutePath());
    QCOMPARE(folders.folder(Kind::Tables), QDir(tables.path()).absolutePath());
    QCOMPARE(folders.folder(Kind::Reports), before);
    QCOMPARE(folders.folder(Kind::Comparisons), before);
    // A second set, as another run of the program would have, starts afresh.
    hw::RememberedFolders other;
    QCOMPARE(other.folder(Kind::Scenarios), before);
}

QTEST_GUILESS_MAIN(TestRememberedFolders)
#include "tst_rememberedfolders.moc"
