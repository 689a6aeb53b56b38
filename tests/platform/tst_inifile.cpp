#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
const QByteArray Bom = "\xEF\xBB\xBF";

// Runs body in a child process, so that limits and signals set there stay there; gives its exit
// code, or -1 when it did not exit normally.
int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A settings file as the program leaves it, of a few kilobytes, with another section first.
QByteArray settingsFile() {
    QByteArray content = "[Window]\r\n";
    for (int line = 0; line < 115; ++line)
        content += "Recent" + QByteArray::number(line) + "=/home/someone/Documents/house.pdf\r\n";
    content += "\r\n[LastValues]\r\nCurrentRent=750\r\nAnnualRentIncrease=2\r\n"
               "PurchasePrice=150000\r\nDownPaymentPercentage=10\r\nTermInYears=30\r\n"
               "InterestRate=7.5\r\nYearsUntilSell=10\r\nHomeAppreciationPercentage=2\r\n"
               "PropertyTaxRate=1\r\nAnnualHomeownersinsurance=1200\r\nIncomeTaxRate=25\r\n"
               "\r\n[GeneralValues]\r\nRun=1\r\n";
    return content;
}

// The save at close, entry by entry, as the main window makes it.
void saveAsAtClose(IniFile& ini, double rent) {
    const QString last = QStringLiteral("LastValues");
    ini.writeFloat(last, QStringLiteral("CurrentRent"), rent);
    ini.writeFloat(last, QStringLiteral("AnnualRentIncrease"), 2.5);
    ini.writeFloat(last, QStringLiteral("PurchasePrice"), 210000);
    ini.writeFloat(last, QStringLiteral("DownPaymentPercentage"), 20);
    ini.writeInteger(last, QStringLiteral("TermInYears"), 15);
    ini.writeFloat(last, QStringLiteral("InterestRate"), 6.25);
    ini.writeInteger(last, QStringLiteral("YearsUntilSell"), 8);
    ini.writeFloat(last, QStringLiteral("HomeAppreciationPercentage"), 1);
    ini.writeFloat(last, QStringLiteral("PropertyTaxRate"), 1.2);
    ini.writeFloat(last, QStringLiteral("AnnualHomeownersinsurance"), 1500);
    ini.writeString(last, QStringLiteral("IncomeTaxRate"), QStringLiteral("28"));
    ini.writeBool(QStringLiteral("GeneralValues"), QStringLiteral("Run"), true);
    ini.updateFile();
}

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
    void keepsAByteOrderMark_data();
    void keepsAByteOrderMark();
    void interleavedWritesAndReads();
    void newLinesKeepTheFirstLineEnding_data();
    void newLinesKeepTheFirstLineEnding();
    void readsIntegers_data();
    void readsIntegers();
    void readsBooleans_data();
    void readsBooleans();
    void readsFloats_data();
    void readsFloats();
    void writesNumbers_data();
    void writesNumbers();
    void numbersReadBackInEveryLocale_data();
    void numbersReadBackInEveryLocale();
    void keepsEverythingElseOfOddFiles_data();
    void keepsEverythingElseOfOddFiles();
    void refusesEntriesThatBreakTheFile_data();
    void refusesEntriesThatBreakTheFile();
    void failsAtTheFirstEntry_data();
    void failsAtTheFirstEntry();
    void readingOnlyNeverTouchesTheDisk();
    void failedSaveLeavesTheOldFileWhole_data();
    void failedSaveLeavesTheOldFileWhole();
    void leavesAnOversizedFileAlone();

private:
    QString iniPath() const { return m_dir->filePath(QStringLiteral("hearthw.ini")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_mounted;
};

void TestIniFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestIniFile::cleanup() {
    QLocale::setDefault(QLocale::c());
    if (!m_mounted.isEmpty()) {
        ::umount2(QFile::encodeName(m_mounted).constData(), MNT_DETACH);
        m_mounted.clear();
    }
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
    QTest::newRow("byte-order mark before the first section") << Bom + plain << "LastValues"
                                                              << "CurrentRent"
                                                              << "750";
    QTest::newRow("byte-order mark makes the text UTF-8")
        << Bom + "[S]\nk=caf\xC3\xA9 \xE2\x82\xAC\n"
        << "S"
        << "k" << QStringLiteral("caf\u00E9 \u20AC");
    QTest::newRow("Latin-1 names in other case")
        << QByteArray("[\xC4rger]\n\xE9t\xE9=1\n") << QStringLiteral("\u00E4RGER")
        << QStringLiteral("\u00C9T\u00C9") << "1";
    QTest::newRow("UTF-8 names in other case")
        << Bom + "[\xC3\x84rger]\n\xC3\xA9t\xC3\xA9=1\n"
        << QStringLiteral("\u00E4RGER") << QStringLiteral("\u00C9T\u00C9") << "1";
    QTest::newRow("byte-order mark elsewhere is text") << QByteArray("[S]\n") + Bom + "k=1\n"
                                                       << "S"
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

void TestIniFile::keepsAByteOrderMark_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("entry replaced in the first section")
        << Bom + "[LastValues]\r\nCurrentRent=1\r\n"
        << "750" << Bom + "[LastValues]\r\nCurrentRent=750\r\n";
    QTest::newRow("entry added to the first section")
        << Bom + "[LastValues]\nTermInYears=30\n"
        << "750" << Bom + "[LastValues]\nTermInYears=30\nCurrentRent=750\n";
    QTest::newRow("nothing but the mark")
        << Bom << "750" << Bom + "[LastValues]\nCurrentRent=750\n";
    QTest::newRow("text that Latin-1 cannot hold") << Bom + "[LastValues]\n"
                                                   << QStringLiteral("\u20AC5")
                                                   << Bom + "[LastValues]\nCurrentRent=\xE2\x82\xAC"
                                                            "5\n";
}

void TestIniFile::keepsAByteOrderMark() {
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    putFile(iniPath(), before);
    {
        IniFile ini(iniPath());
        ini.writeString("LastValues", "CurrentRent", value);
        ini.updateFile();
    }
    QCOMPARE(fileContent(iniPath()), after);
    QCOMPARE(IniFile(iniPath()).readString("LastValues", "CurrentRent", Missing), value);
}

// Every write moves what follows it; reads between and after writes must still find each entry.
void TestIniFile::interleavedWritesAndReads() {
    putFile(iniPath(), "; notes\n[A]\nx=1\ny=2\n\n[B]\nk=long value\n[C]\nz=3\n");
    IniFile ini(iniPath());
    QCOMPARE(ini.readString("C", "z", Missing), "3");
    QCOMPARE(ini.readString("B", "k", Missing), "long value");
    QCOMPARE(ini.readString("A", "y", Missing), "2");
    ini.writeString("A", "new", "added");
    QCOMPARE(ini.readString("C", "z", Missing), "3");
    ini.writeString("B", "K", "v");
    QCOMPARE(ini.readString("A", "NEW", Missing), "added");
    ini.writeString("A", "x", "a much longer value than before");
    ini.writeString("C", "w", "4");
    ini.writeString("D", "d", "5");
    ini.writeString("d", "e", "6");
    ini.writeString("B", "j", "7");
    ini.writeString("a", "Y", "");
    const QList<std::pair<QString, QString>> expected = {{"A", "x"}, {"A", "y"}, {"A", "new"},
                                                         {"B", "k"}, {"B", "j"}, {"C", "z"},
                                                         {"C", "w"}, {"D", "d"}, {"D", "e"}};
    const QStringList values = {
        "a much longer value than before", "", "added", "v", "7", "3", "4", "5", "6"};
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(ini.readString(expected[i].first, expected[i].second, Missing), values[i]);
    ini.updateFile();
    QCOMPARE(fileContent(iniPath()), QByteArray("; notes\n[A]\nx=a much longer value than before\n"
                                                "y=\nnew=added\n\n[B]\nk=v\nj=7\n[C]\nz=3\n"
                                                "w=4\n\n[D]\nd=5\ne=6\n"));
    const IniFile reread(iniPath());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(reread.readString(expected[i].first, expected[i].second, Missing), values[i]);
}

void TestIniFile::newLinesKeepTheFirstLineEnding_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("new file") << QByteArray() << QByteArray("[B]\ny=2\nz=3\n");
    QTest::newRow("crlf file") << QByteArray("[A]\r\nx=1\r\n")
                               << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\nz=3\r\n");
    QTest::newRow("only line ends in a carriage return")
        << QByteArray("[A]\r") << QByteArray("[A]\r\n\r\n[B]\r\ny=2\r\nz=3\r\n");
    QTest::newRow("lf file ends in a carriage return")
        << QByteArray("[A]\nx=1\r") << QByteArray("[A]\nx=1\r\n\n[B]\ny=2\nz=3\n");
    QTest::newRow("section ends the file in a carriage return")
        << QByteArray("[B]\nx=1\r") << QByteArray("[B]\nx=1\r\ny=2\nz=3\n");
    QTest::newRow("value ends the file in a carriage return")
        << QByteArray("[B]\ny=1\r") << QByteArray("[B]\ny=2\r\nz=3\n");
}

void TestIniFile::newLinesKeepTheFirstLineEnding() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (!before.isNull())
        putFile(iniPath(), before);
    IniFile ini(iniPath());
    ini.writeString("B", "y", "2");
    ini.writeString("B", "z", "3");
    ini.updateFile();
    QCOMPARE(fileContent(iniPath()), after);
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
    QTest::newRow("point in ar_EG") << "ar_EG" << QByteArray("7.5") << 7.5;
    QTest::newRow("point in fa_IR") << "fa_IR" << QByteArray("-2.25") << -2.25;
    QTest::newRow("comma in ar_EG takes default") << "ar_EG" << QByteArray("7,5") << -1.0;
    QTest::newRow("comma in fr_FR") << "fr_FR" << QByteArray("7,5") << 7.5;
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
    QTest::newRow("real in ar_EG") << "ar_EG" << 7.5 << QByteArray("7.5");
    QTest::newRow("real in fa_IR") << "fa_IR" << 7.5 << QByteArray("7.5");
    QTest::newRow("negative in ar_EG") << "ar_EG" << -1234.5 << QByteArray("-1234.5");
}

void TestIniFile::numbersReadBackInEveryLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("utf8");
    const QStringList locales = {"C",     "en_US", "de_DE", "fr_CH", "ar_EG", "fa_IR",
                                 "ar_SA", "ps_AF", "hi_IN", "my_MM", "ru_RU", "sv_SE"};
    for (const QString& locale : locales) {
        QTest::addRow("%s", qPrintable(locale)) << locale << false;
        QTest::addRow("%s, UTF-8 file", qPrintable(locale)) << locale << true;
    }
}

// Whatever the locale's digits and separators, what is written reads back as itself.
void TestIniFile::numbersReadBackInEveryLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, utf8);
    QLocale::setDefault(QLocale(locale));
    if (utf8)
        putFile(iniPath(), Bom);
    const QList<double> values = {750,      7.5,     -2.25,          0.1, 1234567.891, 1e-300,
                                  4.9e-324, 1.5e300, 123456789012345};
    {
        IniFile ini(iniPath());
        for (qsizetype i = 0; i < values.size(); ++i)
            ini.writeFloat("LastValues", QStringLiteral("v%1").arg(i), values[i]);
        ini.writeInteger("LastValues", "TermInYears", -30);
        ini.updateFile();
    }
    const IniFile reread(iniPath());
    for (qsizetype i = 0; i < values.size(); ++i)
        QCOMPARE(reread.readFloat("LastValues", QStringLiteral("v%1").arg(i), -1.0), values[i]);
    QCOMPARE(reread.readInteger("LastValues", "TermInYears", 0), -30);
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
    while (big.size() < IniFile::MaxFileSize - 4096)
        big += "[Section " + QByteArray::number(big.size()) + "]\nkey=value\n; comment\n\n";
    QTest::newRow("just within the size limit") << big;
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

enum class Shortage { SizeLimit, NearlyFullDisk, FullDisk };

void TestIniFile::failedSaveLeavesTheOldFileWhole_data() {
    QTest::addColumn<Shortage>("shortage");
    QTest::newRow("file-size limit") << Shortage::SizeLimit;
    QTest::newRow("nearly full disk") << Shortage::NearlyFullDisk;
    QTest::newRow("full disk") << Shortage::FullDisk;
}

// The file is smaller than any write buffer, so that a write that only seemed to work is caught.
void TestIniFile::failedSaveLeavesTheOldFileWhole() {
    QFETCH(Shortage, shortage);
    if (shortage != Shortage::SizeLimit) {
        // A small tmpfs over the folder is a nearly full disk; only root may mount one. Where
        // that is not allowed a file-size limit makes the same short write.
        const QByteArray options = shortage == Shortage::FullDisk ? "size=64k" : "size=12k";
        if (::mount("tmpfs", QFile::encodeName(m_dir->path()).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, options.constData()) == 0)
            m_mounted = m_dir->path();
    }
    const QByteArray before = settingsFile();
    QVERIFY(before.size() > 4096 && before.size() < 8192);
    putFile(iniPath(), before);
    if (shortage == Shortage::FullDisk && !m_mounted.isEmpty()) {
        QFile filler(m_dir->filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    const QStringList entriesBefore = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);

    const QString path = iniPath();
    const rlim_t limit = shortage == Shortage::FullDisk ? 0 : 4096;
    const int result = inChild([&] {
        if (m_mounted.isEmpty()) {
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit small{};
            ::getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        try {
            IniFile ini(path);
            saveAsAtClose(ini, 900);
        } catch (const IniFileError& error) {
            const QString message = QString::fromUtf8(error.what());
            return message.contains(QDir::toNativeSeparators(path)) &&
                           message.contains(QStringLiteral("left as it was"))
                       ? 0
                       : 3;
        } catch (...) {
            return 2;
        }
        return 1;
    });
    QCOMPARE(result, 0);
    QCOMPARE(fileContent(iniPath()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), entriesBefore);

    if (shortage == Shortage::FullDisk && !m_mounted.isEmpty())
        QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("filler"))));
    if (shortage != Shortage::NearlyFullDisk || m_mounted.isEmpty()) {
        IniFile ini(iniPath());
        saveAsAtClose(ini, 900);
        QCOMPARE(IniFile(iniPath()).readFloat("LastValues", "CurrentRent", 0), 900.0);
        QVERIFY(fileContent(iniPath()).startsWith(before.first(before.indexOf("[LastValues]"))));
    }
}

// Past the size limit the file is neither read nor written over, and the save says why.
void TestIniFile::leavesAnOversizedFileAlone() {
    const QByteArray head = "[LastValues]\nCurrentRent=1\n";
    putFile(iniPath(), head);
    QCOMPARE(::truncate(QFile::encodeName(iniPath()).constData(), IniFile::MaxFileSize + 1), 0);
    IniFile ini(iniPath());
    QCOMPARE(ini.readFloat("LastValues", "CurrentRent", 750), 750.0);
    try {
        ini.writeFloat("LastValues", "CurrentRent", 900);
        QFAIL("the entry was accepted");
    } catch (const IniFileError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QStringLiteral("larger than 1 MB")),
                 error.what());
    }
    ini.updateFile();
    QCOMPARE(QFileInfo(iniPath()).size(), IniFile::MaxFileSize + 1);
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(head.size()), head);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
