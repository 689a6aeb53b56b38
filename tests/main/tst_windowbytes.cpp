// What the window writes, byte for byte: the settings file at close and a scenario file saved
// from the File menu, for a few varied starting files. The expected bytes were recorded from
// the program before its inputs were described in one place; set HEARTHWISE_RECORD=1 to write
// them again after a deliberate change.

#include "FileQuestion.h"
#include "MainFixture.h"

#include <QAction>
#include <QTest>

namespace {

// A file that can't be opened gives the same empty result as an empty file, so a failed save shows
// up as a mismatch with the recorded bytes. No text mode is used, so line endings come back
// untranslated.
QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares with the recorded file, or records it when asked to.
void compareWithRecorded(const QByteArray& actual, const QString& name) {
    const QString dir = QFINDTESTDATA("data/windowbytes");
    // A failed check returns from this helper only. The test is marked as failed but its caller
    // carries on, so a wrong scenario file doesn't stop the settings file from being compared. The
    // folder must exist for recording too.
    QVERIFY2(!dir.isEmpty(), "the recorded files are missing");
    const QString path = dir + QLatin1Char('/') + name;
    // Only the variable's presence counts, so even a value of 0 records. Nothing is compared in
    // that mode.
    if (qEnvironmentVariableIsSet("HEARTHWISE_RECORD")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual);
        return;
    }
    QFile expected(path);
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(path));
    QCOMPARE(actual, expected.readAll());
}

} // namespace

class TestWindowBytes : public QObject {
    Q_OBJECT
private slots:
    // The answerer is set for the whole program, so it is cleared even after a failed row;
    // otherwise it would go on returning a path in a deleted temporary folder.
    void cleanup() { hw::FileQuestion::setAnswerer({}); }
    void settingsAndScenarioFiles_data();
    void settingsAndScenarioFiles();
};

// Each row name is also the base name of its recorded files: first-run is compared with
// first-run.hearthwise and first-run.ini. Renaming a row means renaming those files.
void TestWindowBytes::settingsAndScenarioFiles_data() {
    QTest::addColumn<QByteArray>("startIni");
    QTest::addColumn<QString>("typedRent");
    QTest::addColumn<QString>("taxRate");
    // Empty start bytes mean no settings file at all, and an empty rent means that nothing is
    // typed.
    QTest::newRow("first-run") << QByteArray() << QString() << QString();
    // Mixes ordinary values with awkward ones: a comment line, lower-case names, an unrelated
    // section, a negative rate, text where a number belongs, and a seed of 2^64 - 1, the largest
    // unsigned 64-bit value.
    QTest::newRow("every-section") << QByteArray("; the user's own line\n"
                                                 "[lastvalues]\n"
                                                 "currentrent=1234.56\n"
                                                 "AnnualRentIncrease=3.125\n"
                                                 "PurchasePrice=287500.55\n"
                                                 "DownPaymentPercentage=12.5\n"
                                                 "TermInYears=15\n"
                                                 "InterestRate=6.875\n"
                                                 "YearsUntilSell=12\n"
                                                 "HomeAppreciationPercentage=-1.5\n"
                                                 "PropertyTaxRate=1.25\n"
                                                 "AnnualHomeownersInsurance=987.25\n"
                                                 "IncomeTaxRate=27.5\n"
                                                 "\n"
                                                 "[Other]\nKey=Value\n\n"
                                                 "[GeneralValues]\nRun=1\n\n"
                                                 "[NetWorth]\n"
                                                 "InvestmentReturn=6.5\n"
                                                 "BuyingCosts=2.5\n"
                                                 "SellingCosts=101\n"
                                                 "Maintenance=1.5\n"
                                                 "MonthlyHOA=120\n"
                                                 "PMIRate=0.75\n"
                                                 "RentersInsurance=180\n"
                                                 "CapitalGainsTaxRate=20\n"
                                                 "HomeSaleExclusion=500000\n"
                                                 "StandardDeduction=30000\n"
                                                 "OtherDeductions=not a number\n"
                                                 "AppreciationVolatility=7.5\n"
                                                 "ReturnVolatility=12\n"
                                                 "Correlation=-0.25\n"
                                                 "Paths=2500\n"
                                                 "Seed=18446744073709551615\n")
                                   << QStringLiteral("1500.5") << QStringLiteral("24");
    // Only some keys are present, one spelled with a different case, and the term is written in
    // hexadecimal, where 0x14 is 20.
    QTest::newRow("partial-file-typed-values")
        << QByteArray("[LastValues]\nCurrentRent=800\nTermInYears=0x14\n"
                      "AnnualHomeownersinsurance=1100\n[GeneralValues]\nRun=1\n")
        << QStringLiteral("975") << QStringLiteral("33.25");
}

void TestWindowBytes::settingsAndScenarioFiles() {
    QFETCH(QByteArray, startIni);
    QFETCH(QString, typedRent);
    QFETCH(QString, taxRate);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    MainFixture fixture;
    // Creates just the folder, so the program starts with a place to write but no file to read.
    if (startIni.isEmpty())
        QDir().mkpath(fixture.settingsFolder());
    else
        fixture.writeIni(startIni);
    hw::MainWindow* w = fixture.start();
    if (!typedRent.isEmpty()) {
        hw::NumericField* rent = field(w, "edtCurrentRent");
        rent->setFocus();
        // Typing then replaces the old rent: 1234.56 becomes 1500.5 instead of having the new
        // digits added to it.
        rent->selectAll();
        QTest::keyClicks(rent, typedRent);
        // Moving the focus ends the rent edit, and the later move to the purchase price does the
        // same for the tax rate, so both are finished before anything is saved.
        taxRateBox(w)->setFocus();
        taxRateBox(w)->setEditText(taxRate);
        field(w, "edtPurchasePrice")->setFocus();
    }

    // Lives until the end of the test, so the saved scenario still exists when the window closes
    // and writes its settings.
    QTemporaryDir files;
    const QString scenarioPath = files.filePath(QStringLiteral("saved.hearthwise"));
    // Answers the file question with a fixed path, so Save As runs without a user.
    hw::FileQuestion::setAnswerer([scenarioPath](QWidget*, hw::FileQuestion::Mode, const QString&,
                                                 const QString&,
                                                 const QString&) { return scenarioPath; });
    child<QAction>(w, "mnuFileSaveScenarioAs")->trigger();
    compareWithRecorded(fileText(scenarioPath), row + QStringLiteral(".hearthwise"));

    // Closing writes the settings, so it has to come before they are read.
    w->close();
    // The recent-files list names the temporary folder, which differs from run to run.
    QByteArray ini = fixture.readIni();
    // The path is put in the platform's separator style to match the text in the file; a saved
    // path then reads as FOLDER followed by the separator and saved.hearthwise.
    ini.replace(QDir::toNativeSeparators(files.path()).toUtf8(), "FOLDER");
    compareWithRecorded(ini, row + QStringLiteral(".ini"));
}

QTEST_MAIN(TestWindowBytes)
#include "tst_windowbytes.moc"
