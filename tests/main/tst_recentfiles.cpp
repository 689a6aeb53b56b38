// The list of recent scenario files and its place in the settings file.

#include "IniFile.h"
#include "RecentFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRecentFiles : public QObject {
    Q_OBJECT
private slots:
    void shownNamesTellSameNamesApart_data();
    void shownNamesTellSameNamesApart();
    void addKeepsTheNewestFirst_data();
    void addKeepsTheNewestFirst();
    void readTakesOnlyUsablePaths_data();
    void readTakesOnlyUsablePaths();
    void writeKeepsTheListAndLeavesAnUnchangedFileAlone_data();
    void writeKeepsTheListAndLeavesAnUnchangedFileAlone();

private:
    QString iniWith(const QByteArray& text) {
        const QString path = dir.filePath(QStringLiteral("hearthw.ini"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write the settings file");
        file.write(text);
        return path;
    }
    QByteArray contents() {
        QFile file(dir.filePath(QStringLiteral("hearthw.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

void TestRecentFiles::shownNamesTellSameNamesApart_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("names differ") << QStringList{"/s/a.hearthwise", "/t/b.hearthwise"}
                                  << QStringList{"a.hearthwise", "b.hearthwise"};
    QTest::newRow("same name, other folder")
        << QStringList{"/home/kim/oak.hearthwise", "/home/lee/oak.hearthwise", "/x/elm.hearthwise"}
        << QStringList{"oak.hearthwise \u2014 kim", "oak.hearthwise \u2014 lee", "elm.hearthwise"};
    QTest::newRow("same folder name")
        << QStringList{"/c/a/plans/oak.hearthwise", "/c/b/plans/oak.hearthwise"}
        << QStringList{"oak.hearthwise \u2014 a/plans", "oak.hearthwise \u2014 b/plans"};
    QTest::newRow("one inside the other")
        << QStringList{"/plans/oak.hearthwise", "/old/plans/oak.hearthwise"}
        << QStringList{"oak.hearthwise \u2014 /plans", "oak.hearthwise \u2014 /old/plans"};
}

void TestRecentFiles::shownNamesTellSameNamesApart() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    QCOMPARE(hw::RecentFiles::shownNames(paths), expected);
}

void TestRecentFiles::addKeepsTheNewestFirst_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("newest first") << QStringList{"/s/a.hearthwise", "/s/b.hearthwise"}
                                  << QStringList{"/s/b.hearthwise", "/s/a.hearthwise"};
    QTest::newRow("again moves to the front")
        << QStringList{"/s/a.hearthwise", "/s/b.hearthwise", "/s/a.hearthwise"}
        << QStringList{"/s/a.hearthwise", "/s/b.hearthwise"};
    QTest::newRow("same file by another spelling")
        << QStringList{"/s/a.hearthwise", "/s/x/../a.hearthwise", "/s/./a.hearthwise"}
        << QStringList{"/s/a.hearthwise"};
    QTest::newRow("five at most") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7"}
                                  << QStringList{"/7", "/6", "/5", "/4", "/3"};
}

void TestRecentFiles::addKeepsTheNewestFirst() {
    QFETCH(QStringList, added);
    QFETCH(QStringList, expected);
    hw::RecentFiles recent;
    for (const QString& path : added)
        recent.add(path);
    QCOMPARE(recent.paths(), expected);
    recent.remove(expected.first());
    QCOMPARE(recent.paths(), expected.mid(1));
}

void TestRecentFiles::readTakesOnlyUsablePaths_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no section") << QByteArray("[LastValues]\nCurrentRent=750\n") << QStringList();
    QTest::newRow("in order, keys in any case")
        << QByteArray("[recentscenarios]\nfile2=/s/b.hearthwise\nFILE1=/s/a.hearthwise\n")
        << QStringList{"/s/a.hearthwise", "/s/b.hearthwise"};
    QTest::newRow("empty and blank entries")
        << QByteArray("[RecentScenarios]\nFile1=\nFile2=   \nFile3=/s/c.hearthwise\n")
        << QStringList{"/s/c.hearthwise"};
    QTest::newRow("repeated, also by another spelling")
        << QByteArray("[RecentScenarios]\nFile1=/s/a.hearthwise\nFile2=/s/a.hearthwise\n"
                      "File3=/s/x/../a.hearthwise\nFile4=/s/b.hearthwise\n")
        << QStringList{"/s/a.hearthwise", "/s/b.hearthwise"};
    QTest::newRow("relative paths")
        << QByteArray("[RecentScenarios]\nFile1=a.hearthwise\nFile2=../b\nFile3=/s/c\n")
        << QStringList{"/s/c"};
    QTest::newRow("overlong") << QByteArray("[RecentScenarios]\nFile1=/" + QByteArray(5000, 'a') +
                                            "\nFile2=/s/b\n")
                              << QStringList{"/s/b"};
    QTest::newRow("sixth and later ignored")
        << QByteArray("[RecentScenarios]\nFile1=/1\nFile2=/2\nFile3=/3\nFile4=/4\nFile5=/5\n"
                      "File6=/6\nFile0=/0\n")
        << QStringList{"/1", "/2", "/3", "/4", "/5"};
    QTest::newRow("file address")
        << QByteArray("[RecentScenarios]\nFile1=file:///s/%C3%BCber%20uns.hearthwise\n")
        << QStringList{QString::fromUtf8("/s/\xC3\xBC"
                                         "ber uns.hearthwise")};
    QTest::newRow("addresses that are no local file")
        << QByteArray("[RecentScenarios]\nFile1=file://server/share/a\nFile2=file:%zz\n"
                      "File3=file:relative\nFile4=/s/d\n")
        << QStringList{"/s/d"};
    QTest::newRow("an address that would be written back otherwise")
        << QByteArray("[RecentScenarios]\nFile1=file::::::///home/a/%C3%A9.hearthwise\n"
                      "File2=/s/f\n")
        << QStringList{"/s/f"};
    QTest::newRow("a NUL, written or spelled in an address")
        << QByteArray("[RecentScenarios]\nFile1=/s/a") + '\0' +
               QByteArray("b\nFile2=file:///s/a%00b\nFile3=/s/e\n")
        << QStringList{"/s/e"};
}

void TestRecentFiles::readTakesOnlyUsablePaths() {
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, expected);
    hw::RecentFiles recent;
    recent.read(hw::IniFile(iniWith(ini)));
    QCOMPARE(recent.paths(), expected);
}

void TestRecentFiles::writeKeepsTheListAndLeavesAnUnchangedFileAlone_data() {
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("unchanged") << QStringList() << QByteArray();
    QTest::newRow("plain path") << QStringList{"/s/a.hearthwise"}
                                << QByteArray("File1=/s/a.hearthwise\nFile2=/s/old.hearthwise\n"
                                              "File3=\nFile4=\nFile5=\n");
    // The settings file is Latin-1 and trims blanks: such paths go as file addresses.
    QTest::newRow("beyond ASCII")
        << QStringList{QString::fromUtf8("/s/\xD0\xB4\xD0\xBE\xD0\xBC.hearthwise")}
        << QByteArray("File1=file:///s/%D0%B4%D0%BE%D0%BC.hearthwise\n"
                      "File2=/s/old.hearthwise\nFile3=\nFile4=\nFile5=\n");
    QTest::newRow("blank at the end")
        << QStringList{"/s/a "}
        << QByteArray("File1=file:///s/a%20\nFile2=/s/old.hearthwise\n"
                      "File3=\nFile4=\nFile5=\n");
}

void TestRecentFiles::writeKeepsTheListAndLeavesAnUnchangedFileAlone() {
    QFETCH(QStringList, added);
    QFETCH(QByteArray, written);
    const QByteArray before("[LastValues]\nCurrentRent=750\n\n[RecentScenarios]\n"
                            "File1=/s/old.hearthwise\n");
    const QString path = iniWith(before);
    hw::RecentFiles recent;
    {
        hw::IniFile ini(path);
        recent.read(ini);
        for (const QString& file : added)
            recent.add(file);
        recent.write(ini);
        ini.updateFile();
    }
    QCOMPARE(contents(),
             written.isEmpty()
                 ? before
                 : QByteArray("[LastValues]\nCurrentRent=750\n\n[RecentScenarios]\n") + written);
    hw::RecentFiles again;
    again.read(hw::IniFile(path));
    QCOMPARE(again.paths(), recent.paths());
}

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
