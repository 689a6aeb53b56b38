// The net-worth assumptions and the simulation's settings in the settings file, read and written
// as the main window does at start and at close: defaults for what is missing or unusable, keys
// without regard to case, a round trip that keeps the values, and the other sections kept byte
// for byte.

#include "IniFile.h"
#include "InputCatalogue.h"
#include "InputSettings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace hw;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& content) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
}

Scenario holding(const NetWorthAssumptions& assumptions) {
    Scenario s;
    s.NetWorth = assumptions;
    return s;
}

Scenario holding(const MonteCarloSettings& settings) {
    Scenario s;
    s.MonteCarlo = settings;
    return s;
}

// A group's inputs as the file gives them, the others at their defaults.
Scenario readGroup(const QString& path, InputGroup group) {
    Scenario s;
    readInputSettings(IniFile(path), group, s);
    return s;
}

// Every number among the assumptions is the same.
bool sameAssumptions(const NetWorthAssumptions& a, const NetWorthAssumptions& b) {
    for (const InputRange& range : assumptionRanges()) {
        const auto* member = std::get_if<double NetWorthAssumptions::*>(&range.Member);
        if (member && a.**member != b.**member)
            return false;
    }
    return true;
}

// A file as the classic program leaves it, with Windows line ends and a comment of the user's.
const QByteArray ClassicSections = "; my settings\r\n"
                                   "[LastValues]\r\n"
                                   "CurrentRent=1250.5\r\n"
                                   "IncomeTaxRate=28\r\n"
                                   "\r\n"
                                   "[GeneralValues]\r\n"
                                   "Run=1\r\n";

} // namespace

class TestNetWorthSettings : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup() { QFile::remove(path()); }

    void missingFileGivesTheDefaults();
    void unusableEntriesTakeTheirDefaults_data();
    void unusableEntriesTakeTheirDefaults();
    void roundTripKeepsTheValues();
    void simulationSettingsRoundTrip();
    void unusableSimulationSettingsTakeTheirDefaults();
    void classicSectionsStayByteForByte();

private:
    QString path() const { return m_dir.filePath(QStringLiteral("hearthw.ini")); }
    QTemporaryDir m_dir;
};

void TestNetWorthSettings::missingFileGivesTheDefaults() {
    const NetWorthAssumptions read = readGroup(path(), InputGroup::NetWorth).NetWorth;
    QVERIFY(sameAssumptions(read, NetWorthAssumptions{}));
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group == InputGroup::NetWorth && !info.DefaultNow && !info.Missing)
            QCOMPARE(inputValueText(info, holding(read)), resetText(info));
    }
}

void TestNetWorthSettings::unusableEntriesTakeTheirDefaults_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("expected");

    QTest::newRow("a usable value")
        << QByteArray("InvestmentReturn=4.25") << "InvestmentReturn" << 4.25;
    QTest::newRow("key in other case") << QByteArray("monthlyhoa=120") << "MonthlyHOA" << 120.0;
    QTest::newRow("blanks around") << QByteArray("PMIRate = 0.75 ") << "PMIRate" << 0.75;
    QTest::newRow("not a number") << QByteArray("SellingCosts=six") << "SellingCosts" << 6.0;
    QTest::newRow("empty") << QByteArray("BuyingCosts=") << "BuyingCosts" << 3.0;
    QTest::newRow("above its range")
        << QByteArray("InvestmentReturn=150") << "InvestmentReturn" << 5.0;
    QTest::newRow("at an excluded bound")
        << QByteArray("InvestmentReturn=-100") << "InvestmentReturn" << 5.0;
    QTest::newRow("below zero") << QByteArray("HomeSaleExclusion=-1") << "HomeSaleExclusion"
                                << 250000.0;
    QTest::newRow("not finite") << QByteArray("StandardDeduction=inf") << "StandardDeduction"
                                << 15000.0;
    QTest::newRow("too large for a double")
        << QByteArray("OtherDeductions=1e400") << "OtherDeductions" << 0.0;
    QTest::newRow("grouped digits are refused")
        << QByteArray("HomeSaleExclusion=500,000") << "HomeSaleExclusion" << 250000.0;
}

void TestNetWorthSettings::unusableEntriesTakeTheirDefaults() {
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(double, expected);
    writeAll(path(), "[NetWorth]\nMaintenance=2\n" + line + "\n");
    const NetWorthAssumptions read = readGroup(path(), InputGroup::NetWorth).NetWorth;
    QCOMPARE(inputNumber(*findInput(key), holding(read)), expected);
    // The entries beside it are read as they are.
    QCOMPARE(read.Maintenance, 2.0);
}

void TestNetWorthSettings::roundTripKeepsTheValues() {
    NetWorthAssumptions a;
    a.InvestmentReturn = -99.999;
    a.BuyingCosts = 2.125;
    a.SellingCosts = 0;
    a.Maintenance = 100;
    a.MonthlyHOA = 1234567.89;
    a.PMIRate = 0.1;
    a.RentersInsurance = 180.5;
    a.CapitalGainsTaxRate = 20;
    a.HomeSaleExclusion = 500000;
    a.StandardDeduction = 30000;
    a.OtherDeductions = 0.01;
    {
        IniFile ini(path());
        writeInputSettings(ini, InputGroup::NetWorth, holding(a));
        ini.updateFile();
    }
    QVERIFY(sameAssumptions(readGroup(path(), InputGroup::NetWorth).NetWorth, a));
    const QByteArray content = readAll(path());
    QVERIFY(content.startsWith("[NetWorth]\nInvestmentReturn=-99.999\nBuyingCosts=2.125\n"));
    QVERIFY(content.contains("\nHomeSaleExclusion=500000\n"));
}

void TestNetWorthSettings::simulationSettingsRoundTrip() {
    MonteCarloSettings s;
    s.AppreciationVolatility = 7.25;
    s.ReturnVolatility = 0;
    s.Correlation = -0.5;
    s.Paths = 250000;
    s.Seed = 18446744073709551615ull; // all 64 bits, which a double could not hold
    {
        IniFile ini(path());
        writeInputSettings(ini, InputGroup::Simulation, holding(s));
        ini.updateFile();
    }
    const MonteCarloSettings read = readGroup(path(), InputGroup::Simulation).MonteCarlo;
    QCOMPARE(read.AppreciationVolatility, 7.25);
    QCOMPARE(read.ReturnVolatility, 0.0);
    QCOMPARE(read.Correlation, -0.5);
    QCOMPARE(read.Paths, 250000);
    QCOMPARE(read.Seed, 18446744073709551615ull);
    QVERIFY(readAll(path()).contains("\nSeed=18446744073709551615\n"));
}

void TestNetWorthSettings::unusableSimulationSettingsTakeTheirDefaults() {
    writeAll(path(), "[NetWorth]\nAppreciationVolatility=abc\nReturnVolatility=101\n"
                     "Correlation=1.5\nPaths=99\nSeed=-1\n");
    const MonteCarloSettings read = readGroup(path(), InputGroup::Simulation).MonteCarlo;
    const MonteCarloSettings defaults;
    QCOMPARE(read.AppreciationVolatility, defaults.AppreciationVolatility);
    QCOMPARE(read.ReturnVolatility, defaults.ReturnVolatility);
    QCOMPARE(read.Correlation, defaults.Correlation);
    QCOMPARE(read.Paths, defaults.Paths);
    QCOMPARE(read.Seed, defaults.Seed);
}

void TestNetWorthSettings::classicSectionsStayByteForByte() {
    writeAll(path(), ClassicSections);
    NetWorthAssumptions a;
    a.InvestmentReturn = 6;
    {
        IniFile ini(path());
        writeInputSettings(ini, InputGroup::NetWorth, holding(a));
        ini.updateFile();
    }
    QByteArray content = readAll(path());
    QVERIFY(content.startsWith(ClassicSections));
    QVERIFY(content.mid(ClassicSections.size())
                .startsWith("\r\n[NetWorth]\r\nInvestmentReturn=6\r\nBuyingCosts=3\r\n"));

    // Written again, the section is changed in place and nothing else moves.
    const QByteArray first = content;
    a.InvestmentReturn = 7;
    {
        IniFile ini(path());
        writeInputSettings(ini, InputGroup::NetWorth, holding(a));
        ini.updateFile();
    }
    content = readAll(path());
    QCOMPARE(content.size(), first.size());
    QCOMPARE(content, QByteArray(first).replace("InvestmentReturn=6", "InvestmentReturn=7"));
}

QTEST_APPLESS_MAIN(TestNetWorthSettings)
#include "tst_networthsettings.moc"
