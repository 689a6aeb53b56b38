// The saved-values file as the window uses it: loading at start-up, saving at close, Reset.

#include "IniFile.h"
#include "MainFixture.h"
#include "MathErrors.h"
#include "NetWorthWindow.h"

#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

class TestSavedValues : public QObject {
    Q_OBJECT
private slots:
    void init() { fixture = std::make_unique<MainFixture>(); }
    void cleanup() {
        fixture.reset();
        QLocale::setDefault(QLocale::c());
    }

    void firstRunTakesDefaultsAndSavesThem();
    void savedValuesComeBack();
    void unreadableEntriesTakeTheirDefaults_data();
    void unreadableEntriesTakeTheirDefaults();
    void insuranceKeyKeepsOneLine();
    void otherSectionsSurviveTheSave();
    void netWorthSectionKeepsTheClassicSections_data();
    void netWorthSectionKeepsTheClassicSections();
    void failedComparisonIsNotSaved();
    void savedTaxRateThatIsNotANumber();
    void saveMakesTheFolderOrReportsWhyNot();
    void oversizedFileIsKeptAndReported();
    void resetPutsExampleValuesAndSelectsPageOne();

private:
    std::unique_ptr<MainFixture> fixture;
};

void TestSavedValues::firstRunTakesDefaultsAndSavesThem() {
    QDir().mkpath(fixture->settingsFolder());
    hw::MainWindow* w = fixture->start();
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 750.0);
    QCOMPARE(field(w, "edtAnnualRentIncreasePercent")->asFloat(), 2.0);
    QCOMPARE(field(w, "edtPurchasePrice")->asFloat(), 150000.0);
    QCOMPARE(field(w, "edtDownpaymentPercent")->asFloat(), 10.0);
    QCOMPARE(field(w, "edtTermYears")->asInteger(), 30);
    QCOMPARE(field(w, "edtInterestRate")->asFloat(), 7.5);
    QCOMPARE(field(w, "edtYearsUntilSell")->asInteger(), 10);
    QCOMPARE(field(w, "edtAppreciationRate")->asFloat(), 2.0);
    QCOMPARE(field(w, "edtPropertyTaxRate")->asFloat(), 1.0);
    QCOMPARE(field(w, "edtAnnualHomeownersInsurance")->asFloat(), 1200.0);
    QCOMPARE(taxRateBox(w)->currentText(), QStringLiteral("25"));
    // The first run opens the topic for new users, after the results are filled in.
    QCOMPARE(fixture->help.calls, QStringList{QStringLiteral("context 10000")});
    QVERIFY(field(w, "edtTotalPaidBuy")->asFloat() != 0);

    w->close();
    QCOMPARE(fixture->readIni(), QByteArray("[LastValues]\n"
                                            "CurrentRent=750\n"
                                            "AnnualRentIncrease=2\n"
                                            "PurchasePrice=150000\n"
                                            "DownPaymentPercentage=10\n"
                                            "TermInYears=30\n"
                                            "InterestRate=7.5\n"
                                            "YearsUntilSell=10\n"
                                            "HomeAppreciationPercentage=2\n"
                                            "PropertyTaxRate=1\n"
                                            "AnnualHomeownersinsurance=1200\n"
                                            "IncomeTaxRate=25\n"
                                            "\n"
                                            "[GeneralValues]\n"
                                            "Run=1\n"
                                            "\n"
                                            "[NetWorth]\n"
                                            "InvestmentReturn=5\n"
                                            "BuyingCosts=3\n"
                                            "SellingCosts=6\n"
                                            "Maintenance=1\n"
                                            "MonthlyHOA=0\n"
                                            "PMIRate=0.5\n"
                                            "RentersInsurance=0\n"
                                            "CapitalGainsTaxRate=15\n"
                                            "HomeSaleExclusion=250000\n"
                                            "StandardDeduction=15000\n"
                                            "OtherDeductions=0\n"
                                            "TaxModel=Federal\n"
                                            "FilingStatus=MarriedJointly\n"
                                            "HouseholdIncome=120000\n"
                                            "IncomeGrowth=3\n"
                                            "StateIncomeTaxRate=5\n"
                                            "FirstTaxYear=2027\n"
                                            "TaxIndexation=2.5\n"
                                            "FundFee=0\n"
                                            "SavingDiscipline=100\n"
                                            "Inflation=0\n"
                                            "RateFixedYears=0\n"
                                            "RateIndex=4\n"
                                            "RateMargin=2.75\n"
                                            "RateCapPeriodic=2\n"
                                            "RateCapLifetime=5\n"
                                            "RefinanceYear=0\n"
                                            "RefinanceRate=6\n"
                                            "RefinanceTermYears=30\n"
                                            "RefinanceCosts=0\n"
                                            "DiscountPoints=0\n"
                                            "ExtraMonthlyPayment=0\n"
                                            "ExtraYearlyPayment=0\n"
                                            "MoveYearMostLikely=0\n"
                                            "MoveYearEarliest=0\n"
                                            "MoveYearLatest=0\n"
                                            "OneOffCosts=\n"
                                            "RentalIncome=0\n"
                                            "RentalIncomeGrowth=3\n"
                                            "Vacancy=5\n"
                                            "AfterMove=Sell\n"
                                            "RentOutYears=10\n"
                                            "RentOutRent=0\n"
                                            "RentOutVacancy=5\n"
                                            "RentOutManagementFee=8\n"
                                            "RentOutUpkeep=1\n"
                                            "AppreciationVolatility=5\n"
                                            "ReturnVolatility=15\n"
                                            "Correlation=0.3\n"
                                            "Paths=10000\n"
                                            "Seed=1\n"
                                            "IndexVolatility=1\n"
                                            "IndexCorrelation=0.3\n"));

    // The second start does not open the topic again.
    fixture->help.calls.clear();
    fixture->start();
    QVERIFY(!fixture->help.calls.contains(QStringLiteral("context 10000")));
}

void TestSavedValues::savedValuesComeBack() {
    fixture->writeIni("[LastValues]\nCurrentRent=1234.5\nTermInYears=0x14\n"
                      "AnnualHomeownersInsurance=987.25\nIncomeTaxRate=33\n"
                      "[GeneralValues]\nRun=7\n");
    hw::MainWindow* w = fixture->start();
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 1234.5);
    QCOMPARE(field(w, "edtTermYears")->asInteger(), 20);
    QCOMPARE(field(w, "edtAnnualHomeownersInsurance")->asFloat(), 987.25);
    QCOMPARE(taxRateBox(w)->currentText(), QStringLiteral("33"));
    QVERIFY(fixture->help.calls.isEmpty()); // any non-zero Run means "has run before"
}

void TestSavedValues::unreadableEntriesTakeTheirDefaults_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<double>("rent");
    QTest::addColumn<int>("term");
    QTest::addColumn<QString>("taxRate");
    QTest::newRow("comma where the separator is a point")
        << QByteArray("CurrentRent=7,5\n") << 750.0 << 30 << QStringLiteral("25");
    QTest::newRow("letters in an integer")
        << QByteArray("TermInYears=ten\n") << 750.0 << 30 << QStringLiteral("25");
    QTest::newRow("empty number counts as missing")
        << QByteArray("CurrentRent=\n") << 750.0 << 30 << QStringLiteral("25");
    QTest::newRow("empty tax rate comes back empty")
        << QByteArray("IncomeTaxRate=\n") << 750.0 << 30 << QString();
    QTest::newRow("blanks around values are trimmed")
        << QByteArray("currentrent =  800  \n") << 800.0 << 30 << QStringLiteral("25");
}

void TestSavedValues::unreadableEntriesTakeTheirDefaults() {
    QFETCH(QByteArray, entry);
    QFETCH(double, rent);
    QFETCH(int, term);
    QFETCH(QString, taxRate);
    fixture->writeIni("[lastvalues]\n" + entry + "[GeneralValues]\nRun=1\n");
    hw::MainWindow* w = fixture->start();
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), rent);
    QCOMPARE(field(w, "edtTermYears")->asInteger(), term);
    QCOMPARE(taxRateBox(w)->currentText(), taxRate);
}

void TestSavedValues::insuranceKeyKeepsOneLine() {
    fixture->writeIni("[LastValues]\nAnnualHomeownersInsurance=900\n[GeneralValues]\nRun=1\n");
    hw::MainWindow* w = fixture->start();
    QCOMPARE(field(w, "edtAnnualHomeownersInsurance")->asFloat(), 900.0);
    field(w, "edtAnnualHomeownersInsurance")->setAsFloat(950);
    w->recalculate();
    w->close();
    const QByteArray saved = fixture->readIni();
    QCOMPARE(saved.toLower().count("homeownersinsurance="), 1);
    QVERIFY(saved.contains("=950\n"));
}

void TestSavedValues::otherSectionsSurviveTheSave() {
    fixture->writeIni("; kept\n[Other]\nKey=Value\n\n[LastValues]\nCurrentRent=800\n");
    hw::MainWindow* w = fixture->start();
    w->close();
    const QByteArray saved = fixture->readIni();
    QVERIFY(saved.startsWith("; kept\n[Other]\nKey=Value\n\n[LastValues]\nCurrentRent=800\n"));
    QVERIFY(saved.contains("\n[GeneralValues]\nRun=1\n\n[NetWorth]\n"));
}

// The net-worth assumptions go into a section of their own; every byte of the classic sections
// and of the user's own lines stays as it was, wherever that section stands.
void TestSavedValues::netWorthSectionKeepsTheClassicSections_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    const QByteArray classic = "; written by hand\r\n"
                               "[LastValues]\r\n"
                               "CurrentRent=750\r\n"
                               "AnnualRentIncrease=2\r\n"
                               "PurchasePrice=150000\r\n"
                               "DownPaymentPercentage=20\r\n"
                               "TermInYears=30\r\n"
                               "InterestRate=7\r\n"
                               "YearsUntilSell=8\r\n"
                               "HomeAppreciationPercentage=1\r\n"
                               "PropertyTaxRate=1\r\n"
                               "AnnualHomeownersinsurance=1500\r\n"
                               "IncomeTaxRate=25\r\n"
                               "Unknown=kept\r\n"
                               "\r\n"
                               "[GeneralValues]\r\n"
                               "Run=1\r\n";
    const QByteArray saved = "[NetWorth]\r\n"
                             "InvestmentReturn=4\r\n"
                             "BuyingCosts=3\r\n"
                             "SellingCosts=6\r\n"
                             "Maintenance=1\r\n"
                             "MonthlyHOA=0\r\n"
                             "PMIRate=0.5\r\n"
                             "RentersInsurance=0\r\n"
                             "CapitalGainsTaxRate=15\r\n"
                             "HomeSaleExclusion=250000\r\n"
                             "StandardDeduction=15000\r\n"
                             "OtherDeductions=0\r\n"
                             "TaxModel=Federal\r\n"
                             "FilingStatus=MarriedJointly\r\n"
                             "HouseholdIncome=120000\r\n"
                             "IncomeGrowth=3\r\n"
                             "StateIncomeTaxRate=5\r\n"
                             "FirstTaxYear=2027\r\n"
                             "TaxIndexation=2.5\r\n"
                             "FundFee=0\r\n"
                             "SavingDiscipline=100\r\n"
                             "Inflation=0\r\n"
                             "RateFixedYears=0\r\n"
                             "RateIndex=4\r\n"
                             "RateMargin=2.75\r\n"
                             "RateCapPeriodic=2\r\n"
                             "RateCapLifetime=5\r\n"
                             "RefinanceYear=0\r\n"
                             "RefinanceRate=6\r\n"
                             "RefinanceTermYears=30\r\n"
                             "RefinanceCosts=0\r\n"
                             "DiscountPoints=0\r\n"
                             "ExtraMonthlyPayment=0\r\n"
                             "ExtraYearlyPayment=0\r\n"
                             "MoveYearMostLikely=0\r\n"
                             "MoveYearEarliest=0\r\n"
                             "MoveYearLatest=0\r\n"
                             "OneOffCosts=\r\n"
                             "RentalIncome=0\r\n"
                             "RentalIncomeGrowth=3\r\n"
                             "Vacancy=5\r\n"
                             "AfterMove=Sell\r\n"
                             "RentOutYears=10\r\n"
                             "RentOutRent=0\r\n"
                             "RentOutVacancy=5\r\n"
                             "RentOutManagementFee=8\r\n"
                             "RentOutUpkeep=1\r\n"
                             "AppreciationVolatility=5\r\n"
                             "ReturnVolatility=15\r\n"
                             "Correlation=0.3\r\n"
                             "Paths=10000\r\n"
                             "Seed=1\r\n"
                             "IndexVolatility=1\r\n"
                             "IndexCorrelation=0.3\r\n";
    QTest::newRow("appended after the classic sections") << classic << classic + "\r\n" + saved;
    // An entry that already holds the value is left as it was written.
    const QByteArray withoutComment = classic.mid(classic.indexOf('['));
    QTest::newRow("replaced where it stands, bad values mended")
        << "[NetWorth]\r\nInvestmentReturn=400\r\nmaintenance = 1\r\n\r\n" + withoutComment
        << "[NetWorth]\r\nInvestmentReturn=4\r\nmaintenance = 1\r\nBuyingCosts=3\r\n"
           "SellingCosts=6\r\nMonthlyHOA=0\r\nPMIRate=0.5\r\nRentersInsurance=0\r\n"
           "CapitalGainsTaxRate=15\r\nHomeSaleExclusion=250000\r\nStandardDeduction=15000\r\n"
           "OtherDeductions=0\r\n"
           // Written by a version before the tax model: it reads as the one-rate rule.
           "TaxModel=Simple\r\nFilingStatus=MarriedJointly\r\nHouseholdIncome=120000\r\n"
           "IncomeGrowth=3\r\nStateIncomeTaxRate=5\r\nFirstTaxYear=2027\r\nTaxIndexation=2.5\r\n"
           "FundFee=0\r\nSavingDiscipline=100\r\nInflation=0\r\n"
           "RateFixedYears=0\r\nRateIndex=4\r\nRateMargin=2.75\r\nRateCapPeriodic="
           "2\r\nRateCapLifetime=5\r\nRefinanceYear=0\r\n"
           "RefinanceRate=6\r\nRefinanceTermYears=30\r\nRefinanceCosts=0\r\nDiscountPoints="
           "0\r\nExtraMonthlyPayment=0\r\nExtraYearlyPayment=0\r\n"
           "MoveYearMostLikely=0\r\nMoveYearEarliest=0\r\nMoveYearLatest=0\r\n"
           "OneOffCosts=\r\nRentalIncome=0\r\nRentalIncomeGrowth=3\r\nVacancy=5\r\nAfterMove="
           "Sell\r\n"
           "RentOutYears=10\r\nRentOutRent=0\r\nRentOutVacancy=5\r\nRentOutManagementFee="
           "8\r\nRentOutUpkeep=1\r\n"
           "AppreciationVolatility=5\r\nReturnVolatility=15\r\n"
           "Correlation=0.3\r\nPaths=10000\r\nSeed=1\r\nIndexVolatility=1\r\n"
           "IndexCorrelation=0.3\r\n\r\n" +
               withoutComment;
}

void TestSavedValues::netWorthSectionKeepsTheClassicSections() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    fixture->writeIni(before);
    hw::MainWindow* w = fixture->start();
    w->show();
    w->showNetWorth();
    auto* investment = w->findChild<hw::NetWorthWindow*>()->findChild<hw::NumericField*>(
        QStringLiteral("edtInvestmentReturn"));
    // Out of range in the file, the default came in its place.
    QCOMPARE(investment->text(), QStringLiteral("5.000"));
    investment->setFocus();
    investment->selectAll();
    QTest::keyClicks(investment, QStringLiteral("4"));
    w->close();
    QCOMPARE(fixture->readIni(), after);
    QVERIFY(fixture->boxes.empty());
}

void TestSavedValues::failedComparisonIsNotSaved() {
    fixture->writeIni("[GeneralValues]\nRun=1\n");
    hw::MainWindow* w = fixture->start();
    field(w, "edtCurrentRent")->setAsFloat(900);
    field(w, "edtYearsUntilSell")->setAsInteger(0); // makes the comparison fail
    QVERIFY_THROWS_EXCEPTION(hw::EMathError, w->recalculate());
    field(w, "edtCurrentRent")->setAsFloat(950); // still in the field: no comparison ran for it
    {
        const QSignalBlocker quiet(taxRateBox(w));
        taxRateBox(w)->setEditText(QStringLiteral("abc"));
    }
    QVERIFY_THROWS_EXCEPTION(hw::EConvertError, w->recalculate());
    w->close();
    const QByteArray saved = fixture->readIni();
    QVERIFY(saved.contains("CurrentRent=750\n"));
    QVERIFY(saved.contains("YearsUntilSell=10\n"));
    QVERIFY(saved.contains("IncomeTaxRate=abc\n")); // the box's text is saved as shown
}

void TestSavedValues::savedTaxRateThatIsNotANumber() {
    fixture->writeIni("[LastValues]\nCurrentRent=800\nIncomeTaxRate=abc\n[GeneralValues]\nRun=0\n");
    hw::MainWindow* w = fixture->start();
    QCOMPARE(fixture->boxes.size(), size_t(1));
    QVERIFY(fixture->boxes.front().text.startsWith(QStringLiteral("An unidentified error")));
    // The first-run check after the comparison was skipped; the values are in the fields.
    QVERIFY(fixture->help.calls.isEmpty());
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 800.0);
    QCOMPARE(taxRateBox(w)->currentText(), QStringLiteral("abc"));
}

void TestSavedValues::saveMakesTheFolderOrReportsWhyNot() {
    hw::MainWindow* w = fixture->start();
    QVERIFY(!QFileInfo::exists(fixture->settingsFolder()));
    w->close();
    QVERIFY(fixture->boxes.empty());
    QVERIFY(fixture->readIni().contains("Run=1\n"));

    // A file where the folder should be: nothing can be written, and the user is told.
    QDir(fixture->config.path()).removeRecursively();
    QDir().mkpath(fixture->config.path());
    QFile blocker(fixture->config.path() + QStringLiteral("/Corvessa"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w = fixture->start();
    fixture->boxes.clear();
    fixture->help.calls.clear();
    w->close();
    QCOMPARE(fixture->boxes.size(), size_t(1));
    QCOMPARE(fixture->boxes.front().text,
             QStringLiteral("Hearthwise could not save its settings to %1: its folder does not "
                            "exist.")
                 .arg(fixture->iniPath()));
    QVERIFY(fixture->help.calls.contains(QStringLiteral("close")));
}

// A settings file past the size limit is not read: the window starts with its usual values and
// says why, shows no first-run help (the file is from an earlier run), and at close leaves the
// file as it is and says why again.
void TestSavedValues::oversizedFileIsKeptAndReported() {
    QByteArray oversized = "[LastValues]\nCurrentRent=800\n[GeneralValues]\nRun=1\n;";
    oversized += QByteArray(hw::IniFile::MaxFileSize, 'x');
    fixture->writeIni(oversized);
    hw::MainWindow* w = fixture->start();
    const QString why = QStringLiteral("it is larger than 1 MB, more than a settings file can be, "
                                       "so it was left as it is");
    QCOMPARE(fixture->boxes.size(), size_t(1));
    QCOMPARE(fixture->boxes.front().text,
             QStringLiteral("Hearthwise could not read its settings from %1: %2. It starts with "
                            "its usual values.")
                 .arg(fixture->iniPath(), why));
    QCOMPARE(field(w, "edtCurrentRent")->asFloat(), 750.0);
    QVERIFY(!fixture->help.calls.contains(QStringLiteral("context 10000")));
    fixture->boxes.clear();
    w->close();
    QCOMPARE(fixture->boxes.size(), size_t(1));
    QCOMPARE(fixture->boxes.front().text,
             QStringLiteral("Hearthwise could not save its settings to %1: %2.")
                 .arg(fixture->iniPath(), why));
    QCOMPARE(fixture->readIni(), oversized);
}

void TestSavedValues::resetPutsExampleValuesAndSelectsPageOne() {
    fixture->writeIni("[GeneralValues]\nRun=1\n");
    hw::MainWindow* w = fixture->start();
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    {
        const QSignalBlocker quiet(taxRateBox(w));
        taxRateBox(w)->setEditText(QStringLiteral("33"));
    }
    child<QTabWidget>(w, "nbkMain")->setCurrentWidget(child<QWidget>(w, "Page2"));
    child<QToolButton>(w, "btnReset")->click();
    QCOMPARE(child<QTabWidget>(w, "nbkMain")->currentWidget(), child<QWidget>(w, "Page1"));
    QCOMPARE(taxRateBox(w)->currentText(), QStringLiteral("25"));
    QCOMPARE(field(w, "edtDownpaymentPercent")->asFloat(), 20.0);
    QCOMPARE(field(w, "edtInterestRate")->asFloat(), 7.0);
    QCOMPARE(field(w, "edtYearsUntilSell")->asInteger(), 8);
    QCOMPARE(field(w, "edtAnnualHomeownersInsurance")->asFloat(), 1500.0);
    QCOMPARE(QApplication::focusWidget(), field(w, "edtCurrentRent"));
    QCOMPARE(money(field(w, "edtTotalSavings")->asFloat()), money(20329.23));
    QCOMPARE(w->savedInputs().Inputs.DownPaymentPercentage, 20.0);
    QVERIFY(!QFileInfo::exists(fixture->iniPath()) ||
            !fixture->readIni().contains("DownPaymentPercentage=20"));
}

QTEST_MAIN(TestSavedValues)
#include "tst_savedvalues.moc"
