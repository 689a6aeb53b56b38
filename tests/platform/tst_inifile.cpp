#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace hw;

namespace {

void putFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray fileContent(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

const QString Missing = QStringLiteral("<default>");

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void readsStrings_data();
    void readsStrings();
    void writesInPlaceOrAppends_data();
    void writesInPlaceOrAppends();
    void latin1RoundTrip();
    void readsIntegers_data();
    void readsIntegers();
    void readsBooleans_data();
    void readsBooleans();
    void readsFloats_data();
    void readsFloats();
    void writesNumbers_data();
    void writesNumbers();
    void keepsEverythingElseOfOddFiles_data();
    void keepsEverythingElseOfOddFiles();
    void refusesEntriesThatBreakTheFile_data();
    void refusesEntriesThatBreakTheFile();
    void failsAtTheFirstEntry_data();
    void failsAtTheFirstEntry();
    void readingOnlyNeverTouchesTheDisk();
    void failedSaveLeavesTheOldFileWhole();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("hearthw.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestIniFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::cleanup() {
    QLocale::setDefault(QLocale::c());
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

void TestIniFile::readsStrings_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QByteArray plain = "[LastValues]\nCurrentRent=750\n";
    QTest::newRow("exact names") << plain << "LastValues"
                                 << "CurrentRent"
                                 << "750";
    QTest::newRow("section in other case") << plain << "LASTvalues"
                                           << "CurrentRent"
                                           << "750";
    QTest::newRow("key in other case") << plain << "LastValues"
                                       << "currentrent"
                                       << "750";
    QTest::newRow("insurance key under either spelling")
        << QByteArray("[LastValues]\nAnnualHomeownersinsurance=900\n") << "LastValues"
        << "AnnualHomeownersInsurance"
        << "900";
    QTest::newRow("blanks around key, value and header")
        << QByteArray("  [ S ]  \n  k  =  v w  \n") << "S"
        << "k"
        << "v w";
    QTest::newRow("blanks around the names asked for") << plain << " LastValues "
                                                       << " CurrentRent "
                                                       << "750";
    QTest::newRow("value after the first equals sign") << QByteArray("[S]\nk=a=b\n") << "S"
                                                       << "k"
                                                       << "a=b";
    QTest::newRow("empty value is no default") << QByteArray("[S]\nk=\n") << "S"
                                               << "k"
                                               << "";
    QTest::newRow("crlf line endings") << QByteArray("[S]\r\nk=v\r\n") << "S"
                                       << "k"
                                       << "v";
    QTest::newRow("last line without ending") << QByteArray("[S]\nk=v") << "S"
                                              << "k"
                                              << "v";
    QTest::newRow("first of duplicate keys") << QByteArray("[S]\nk=1\nK=2\n") << "S"
                                             << "k"
                                             << "1";
    QTest::newRow("first of duplicate sections") << QByteArray("[S]\nk=1\n[s]\nk=2\n") << "S"
                                                 << "k"
                                                 << "1";
    QTest::newRow("missing key") << plain << "LastValues"
                                 << "InterestRate" << Missing;
    QTest::newRow("missing section") << plain << "GeneralValues"
                                     << "CurrentRent" << Missing;
    QTest::newRow("key of another section") << QByteArray("[A]\nk=1\n[B]\n") << "B"
                                            << "k" << Missing;
    QTest::newRow("entry before any section") << QByteArray("k=1\n[S]\n") << "S"
                                              << "k" << Missing;
    QTest::newRow("commented entry") << QByteArray("[S]\n;k=1\n") << "S"
                                     << "k" << Missing;
    QTest::newRow("line without equals sign") << QByteArray("[S]\nk\n") << "S"
                                              << "k" << Missing;
    QTest::newRow("header without closing bracket") << QByteArray("[S\nk=1\n") << "S"
                                                    << "k" << Missing;
    QTest::newRow("no file") << QByteArray() << "S"
                             << "k" << Missing;
}

void TestIniFile::readsStrings() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    if (!content.isNull())
        putFile(iniPath(), content);
    const IniFile ini(iniPath());
    QCOMPARE(ini.readString(section, key, Missing), expected);
}

void TestIniFile::writesInPlaceOrAppends_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    const QByteArray other = "; someone else's notes\n"
                             "odd line \xE9\xFF without equals\n"
                             "[Other]\n"
                             "Key = kept\n"
                             "\n";
    QTest::newRow("no file: new section") << QByteArray() << "LastValues"
                                          << "CurrentRent"
                                          << "750" << QByteArray("[LastValues]\nCurrentRent=750\n");
    QTest::newRow("replace in place, other lines byte for byte")
        << other + "[LastValues]\nCurrentRent=1\nTermInYears=30\n"
        << "LastValues"
        << "CurrentRent"
        << "750" << other + "[LastValues]\nCurrentRent=750\nTermInYears=30\n";
    QTest::newRow("replace keeps the key's spelling and blanks")
        << QByteArray("[lastvalues]\n  AnnualHomeownersInsurance =  1\n") << "LastValues"
        << "AnnualHomeownersinsurance"
        << "900" << QByteArray("[lastvalues]\n  AnnualHomeownersInsurance =  900\n");
    QTest::newRow("same value keeps the file byte for byte") << other + "[S]\r\nk=v\n"
                                                             << "S"
                                                             << "k"
                                                             << "v" << other + "[S]\r\nk=v\n";
    QTest::newRow("append after last entry, before blank lines")
        << QByteArray("[A]\nx=1\n\n\n[B]\ny=2\n") << "A"
        << "z"
        << "3" << QByteArray("[A]\nx=1\nz=3\n\n\n[B]\ny=2\n");
    QTest::newRow("append after a comment closing the section")
        << QByteArray("[A]\nx=1\n; about x\n\n[B]\n") << "a"
        << "z"
        << "3" << QByteArray("[A]\nx=1\n; about x\nz=3\n\n[B]\n");
    QTest::newRow("append to a section without entries") << QByteArray("[A]\n\n[B]\n") << "A"
                                                         << "z"
                                                         << "3" << QByteArray("[A]\nz=3\n\n[B]\n");
    QTest::newRow("append to last section without final line ending")
        << QByteArray("[A]\nx=1") << "A"
        << "z"
        << "3" << QByteArray("[A]\nx=1\nz=3\n");
    QTest::newRow("new section at the end after a blank line")
        << other << "GeneralValues"
        << "Run"
        << "1" << other + "[GeneralValues]\nRun=1\n";
    QTest::newRow("new section after last line without ending")
        << QByteArray("[A]\nx=1") << "B"
        << "y"
        << "2" << QByteArray("[A]\nx=1\n\n[B]\ny=2\n");
    QTest::newRow("new lines follow crlf files")
        << QByteArray("[A]\r\nx=1\r\n") << "B"
        << "y"
        << "2" << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    QTest::newRow("same key in another section is not replaced")
        << QByteArray("[A]\nk=1\n[B]\nk=2\n") << "B"
        << "K"
        << "3" << QByteArray("[A]\nk=1\n[B]\nk=3\n");
}

void TestIniFile::writesInPlaceOrAppends() {
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    if (!before.isNull())
        putFile(iniPath(), before);
    IniFile ini(iniPath());
    ini.writeString(section, key, value);
    QCOMPARE(ini.readString(section, key, Missing), value);
    ini.updateFile();
    QCOMPARE(fileContent(iniPath()), after);
}

void TestIniFile::latin1RoundTrip() {
    const QByteArray other = "[Other]\nname=Gr\xFC\xDF"
                             "e \x80\x9F\xFF\n";
    putFile(iniPath(), other);
    const QString text = QStringLiteral("caf\u00E9 \u00FF \u00A0x");
    {
        IniFile ini(iniPath());
        QCOMPARE(ini.readString("Other", "name", Missing), QString::fromLatin1("Gr\xFC\xDF"
                                                                               "e \x80\x9F\xFF"));
        ini.writeString("S", "k", text);
        ini.writeString("S", "euro", QStringLiteral("\u20AC5"));
        ini.updateFile();
    }
    QCOMPARE(fileContent(iniPath()), other + "\n[S]\nk=caf\xE9 \xFF \xA0x\neuro=?5\n");
    const IniFile reread(iniPath());
    QCOMPARE(reread.readString("S", "k", Missing), text);
}

void TestIniFile::readsIntegers_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << QByteArray("30") << 30;
    QTest::newRow("negative") << QByteArray("-5") << -5;
    QTest::newRow("plus sign") << QByteArray("+7") << 7;
    QTest::newRow("hexadecimal") << QByteArray("0x1E") << 30;
    QTest::newRow("hexadecimal upper prefix, lower digits") << QByteArray("0X1e") << 30;
    QTest::newRow("hexadecimal all bits is minus one") << QByteArray("0xFFFFFFFF") << -1;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(INT32_MIN);
    QTest::newRow("too large takes default") << QByteArray("2147483648") << 77;
    QTest::newRow("nine hex digits take default") << QByteArray("0x100000000") << 77;
    QTest::newRow("bare hex prefix takes default") << QByteArray("0x") << 77;
    QTest::newRow("bad hex digit takes default") << QByteArray("0x1G") << 77;
    QTest::newRow("trailing letters take default") << QByteArray("12abc") << 77;
    QTest::newRow("real takes default") << QByteArray("1.5") << 77;
    QTest::newRow("sign alone takes default") << QByteArray("-") << 77;
    QTest::newRow("empty takes default") << QByteArray("") << 77;
}

void TestIniFile::readsIntegers() {
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    putFile(iniPath(), "[S]\nk=" + value + "\n");
    QCOMPARE(IniFile(iniPath()).readInteger("S", "k", 77), expected);
}

void TestIniFile::readsBooleans_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    QTest::newRow("one") << QByteArray("1") << false << true;
    QTest::newRow("zero") << QByteArray("0") << true << false;
    QTest::newRow("any non-zero") << QByteArray("2") << false << true;
    QTest::newRow("negative") << QByteArray("-1") << false << true;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << true;
    QTest::newRow("empty takes default true") << QByteArray("") << true << true;
    QTest::newRow("empty takes default false") << QByteArray("") << false << false;
    QTest::newRow("word takes default") << QByteArray("yes") << false << false;
}

void TestIniFile::readsBooleans() {
    QFETCH(QByteArray, value);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    putFile(iniPath(), "[GeneralValues]\nRun=" + value + "\n");
    QCOMPARE(IniFile(iniPath()).readBool("GeneralValues", "Run", def), expected);
}

void TestIniFile::readsFloats_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("point in en_US") << "en_US" << QByteArray("7.5") << 7.5;
    QTest::newRow("comma in de_DE") << "de_DE" << QByteArray("7,5") << 7.5;
    QTest::newRow("comma in en_US takes default") << "en_US" << QByteArray("7,5") << -1.0;
    QTest::newRow("point in de_DE takes default") << "de_DE" << QByteArray("7.5") << -1.0;
    QTest::newRow("group separator takes default") << "en_US" << QByteArray("1,500") << -1.0;
    QTest::newRow("whole number") << "en_US" << QByteArray("150000") << 150000.0;
    QTest::newRow("negative") << "de_DE" << QByteArray("-2,25") << -2.25;
    QTest::newRow("exponent") << "en_US" << QByteArray("1e+20") << 1e20;
    QTest::newRow("empty takes default") << "en_US" << QByteArray("") << -1.0;
    QTest::newRow("letters take default") << "en_US" << QByteArray("abc") << -1.0;
    QTest::newRow("infinity takes default") << "en_US" << QByteArray("inf") << -1.0;
    QTest::newRow("not a number takes default") << "en_US" << QByteArray("nan") << -1.0;
    QTest::newRow("beyond a double takes default") << "en_US" << QByteArray("1e999") << -1.0;
}

void TestIniFile::readsFloats() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, value);
    QFETCH(double, expected);
    putFile(iniPath(), "[S]\nk=" + value + "\n");
    const IniFile ini(iniPath());
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(ini.readFloat("S", "k", -1.0), expected);
}

void TestIniFile::writesNumbers_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("whole real") << "en_US" << 750.0 << QByteArray("750");
    QTest::newRow("real in en_US") << "en_US" << 7.5 << QByteArray("7.5");
    QTest::newRow("real in de_DE") << "de_DE" << 7.5 << QByteArray("7,5");
    QTest::newRow("no group separators") << "de_DE" << 1234567.891 << QByteArray("1234567,891");
    QTest::newRow("fifteen digits hide binary noise") << "en_US" << 0.1 + 0.2 << QByteArray("0.3");
    QTest::newRow("at most fifteen digits")
        << "en_US" << 1.0 / 3.0 << QByteArray("0.333333333333333");
    QTest::newRow("negative") << "en_US" << -0.5 << QByteArray("-0.5");
    QTest::newRow("large") << "en_US" << 1e20 << QByteArray("1e+20");
}

void TestIniFile::writesNumbers() {
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QByteArray, expected);
    QLocale::setDefault(QLocale(locale));
    IniFile ini(iniPath());
    ini.writeFloat("S", "real", value);
    ini.writeInteger("S", "integer", -42);
    ini.writeBool("S", "yes", true);
    ini.writeBool("S", "no", false);
    ini.updateFile();
    QCOMPARE(fileContent(iniPath()), "[S]\nreal=" + expected + "\ninteger=-42\nyes=1\nno=0\n");
    const IniFile reread(iniPath());
    QCOMPARE(reread.readFloat("S", "real", -1.0),
             QLocale::c().toDouble(QString(expected).replace(',', '.')));
}

void TestIniFile::keepsEverythingElseOfOddFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QRandomGenerator random(451);
    QByteArray garbage(64 * 1024, Qt::Uninitialized);
    for (char& c : garbage)
        c = char(random.bounded(256));
    QTest::newRow("binary garbage") << garbage;
    QTest::newRow("nul bytes") << QByteArray("[S]\nk=1\0"
                                             "2\n\0\0[T\0]\n",
                                             16);
    QTest::newRow("line of 100000 characters")
        << "[S]\nk=" + QByteArray(100000, '9') + "\n" + QByteArray(100000, '[') + "\n";
    QByteArray big;
    while (big.size() < 10 * 1024 * 1024)
        big += "[Section " + QByteArray::number(big.size()) + "]\nkey=value\n; comment\n\n";
    QTest::newRow("ten megabytes") << big;
}

void TestIniFile::keepsEverythingElseOfOddFiles() {
    QFETCH(QByteArray, content);
    putFile(iniPath(), content);
    IniFile ini(iniPath());
    QCOMPARE(ini.readInteger("LastValues", "TermInYears", 30), 30);
    QCOMPARE(ini.readFloat("LastValues", "CurrentRent", 750.0), 750.0);
    ini.writeInteger("LastValues", "TermInYears", 15);
    ini.updateFile();
    const QByteArray saved = fileContent(iniPath());
    QVERIFY(saved.startsWith(content));
    QVERIFY(saved.endsWith("[LastValues]\nTermInYears=15\n"));
    QCOMPARE(IniFile(iniPath()).readInteger("LastValues", "TermInYears", 30), 15);
}

void TestIniFile::refusesEntriesThatBreakTheFile_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("line break in value") << "S"
                                         << "k"
                                         << "1\n[Injected]";
    QTest::newRow("carriage return in value") << "S"
                                              << "k"
                                              << "1\r2";
    QTest::newRow("equals sign in key") << "S"
                                        << "a=b"
                                        << "1";
    QTest::newRow("empty key") << "S"
                               << " "
                               << "1";
    QTest::newRow("key read as a comment") << "S"
                                           << ";k"
                                           << "1";
    QTest::newRow("closing bracket in section") << "a]b"
                                                << "k"
                                                << "1";
    QTest::newRow("key outside Latin-1") << "S"
                                         << "\u20AC"
                                         << "1";
}

void TestIniFile::refusesEntriesThatBreakTheFile() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const QByteArray before = "[S]\nk=0\n";
    putFile(iniPath(), before);
    IniFile ini(iniPath());
    QVERIFY_THROWS_EXCEPTION(IniFileError, ini.writeString(section, key, value));
    ini.updateFile();
    QCOMPARE(fileContent(iniPath()), before);
}

enum class Obstacle { MissingFolder, ReadOnlyFile, ReadOnlyFolder, PathIsFolder, UnreadableFile };

void TestIniFile::failsAtTheFirstEntry_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("missing folder") << Obstacle::MissingFolder;
    QTest::newRow("read-only file") << Obstacle::ReadOnlyFile;
    QTest::newRow("read-only folder") << Obstacle::ReadOnlyFolder;
    QTest::newRow("path is a folder") << Obstacle::PathIsFolder;
    QTest::newRow("file that cannot be read") << Obstacle::UnreadableFile;
}

void TestIniFile::failsAtTheFirstEntry() {
    QFETCH(Obstacle, obstacle);
    const bool needsPermissions = obstacle == Obstacle::ReadOnlyFile ||
                                  obstacle == Obstacle::ReadOnlyFolder ||
                                  obstacle == Obstacle::UnreadableFile;
    if (needsPermissions && geteuid() == 0)
        QSKIP("root ignores file permissions");
    const QByteArray before = "[LastValues]\nCurrentRent=1\n";
    QString path = iniPath();
    switch (obstacle) {
    case Obstacle::MissingFolder:
        path = m_dir->filePath(QStringLiteral("Corvessa/Hearthwise/hearthw.ini"));
        break;
    case Obstacle::ReadOnlyFile:
        putFile(path, before);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        break;
    case Obstacle::ReadOnlyFolder:
        putFile(path, before);
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        break;
    case Obstacle::PathIsFolder:
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("hearthw.ini")));
        break;
    case Obstacle::UnreadableFile:
        putFile(path, before);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        break;
    }

    IniFile ini(path);
    try {
        ini.writeFloat("LastValues", "CurrentRent", 750);
        QFAIL("the first entry was accepted");
    } catch (const IniFileError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QDir::toNativeSeparators(path)),
                 error.what());
    }
    QCOMPARE(ini.readString("LastValues", "CurrentRent", Missing),
             obstacle == Obstacle::ReadOnlyFile || obstacle == Obstacle::ReadOnlyFolder
                 ? QStringLiteral("1")
                 : Missing);
    ini.updateFile();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (obstacle == Obstacle::MissingFolder)
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
    else if (obstacle != Obstacle::PathIsFolder)
        QCOMPARE(fileContent(path), before);
}

void TestIniFile::readingOnlyNeverTouchesTheDisk() {
    const QString path = m_dir->filePath(QStringLiteral("missing/hearthw.ini"));
    IniFile ini(path);
    QCOMPARE(ini.readBool("GeneralValues", "Run", false), false);
    ini.updateFile();
    QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
}

// A file-size limit stands in for a full disk; it binds root too.
void TestIniFile::failedSaveLeavesTheOldFileWhole() {
    const QByteArray before = "[LastValues]\nCurrentRent=1\n; keep me\n";
    putFile(iniPath(), before);
    IniFile ini(iniPath());
    ini.writeString("LastValues", "Note", QString(64 * 1024, u'x'));

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        ini.updateFile();
    } catch (const IniFileError&) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(threw);
    QCOMPARE(fileContent(iniPath()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("hearthw.ini")});
    ini.updateFile();
    QVERIFY(fileContent(iniPath()).startsWith("[LastValues]\nCurrentRent=1\n; keep me\nNote=xxx"));
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
