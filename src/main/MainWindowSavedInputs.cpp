// The saved-values file: loaded into SavedInputs, the fields and the net-worth assumptions at
// start-up, written from them at close; and Reset, which puts a fixed set of example values into
// the fields.

#include "MainWindow.h"

#include "IniFile.h"
#include "MessageBox.h"
#include "NetWorthSettings.h"
#include "NumericField.h"

#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>
#include <QTabWidget>

namespace hw {

namespace {

const QString LastSection = QStringLiteral("LastValues");
const QString GeneralSection = QStringLiteral("GeneralValues");
const QString IniFileName = QStringLiteral("hearthw.ini");

} // namespace

void MainWindow::loadSavedInputs() {
    m_savedInputs = SavedInputs{};
    m_firstRunDone = false;

    IniFile ini(m_settingsFolder + IniFileName);
    SavedInputs& v = m_savedInputs;
    v.CurrentRent = ini.readFloat(LastSection, QStringLiteral("CurrentRent"), 750);
    v.AnnualRentIncrease = ini.readFloat(LastSection, QStringLiteral("AnnualRentIncrease"), 2);
    v.PurchasePrice = ini.readFloat(LastSection, QStringLiteral("PurchasePrice"), 150000);
    v.DownPaymentPercentage =
        ini.readFloat(LastSection, QStringLiteral("DownPaymentPercentage"), 10);
    v.TermInYears = ini.readInteger(LastSection, QStringLiteral("TermInYears"), 30);
    v.InterestRate = ini.readFloat(LastSection, QStringLiteral("InterestRate"), 7.5);
    v.YearsUntilSell = ini.readInteger(LastSection, QStringLiteral("YearsUntilSell"), 10);
    v.HomeAppreciationPercentage =
        ini.readFloat(LastSection, QStringLiteral("HomeAppreciationPercentage"), 2);
    v.PropertyTaxRate = ini.readFloat(LastSection, QStringLiteral("PropertyTaxRate"), 1);
    // Written with a lower-case "i"; keys match without regard to case.
    v.AnnualHomeownersInsurance =
        ini.readFloat(LastSection, QStringLiteral("AnnualHomeownersInsurance"), 1200);
    v.IncomeTaxRate =
        ini.readString(LastSection, QStringLiteral("IncomeTaxRate"), QStringLiteral("25"));
    m_firstRunDone = ini.readBool(GeneralSection, QStringLiteral("Run"), false);
    m_netWorthAssumptions = readNetWorthAssumptions(ini);
    m_monteCarloSettings = readMonteCarloSettings(ini);
    m_recentScenarios.read(ini);
    refreshRecentScenarios();
    if (!ini.unreadableReason().isEmpty()) {
        // A file that is there was saved by an earlier run, even if it cannot be read now; it
        // is kept as it is, and the close says again why it could not be saved.
        m_firstRunDone = true;
        MessageBox::showOk(nullptr, MessageBox::applicationTitle(),
                           tr("Hearthwise could not read its settings from %1: %2. It starts "
                              "with its usual values.")
                               .arg(QDir::toNativeSeparators(m_settingsFolder + IniFileName),
                                    ini.unreadableReason()),
                           QMessageBox::Warning, MessageBox::Placement::ScreenCentre);
    }

    m_ui.edtCurrentRent->setAsFloat(v.CurrentRent);
    m_ui.edtAnnualRentIncreasePercent->setAsFloat(v.AnnualRentIncrease);
    m_ui.edtPurchasePrice->setAsFloat(v.PurchasePrice);
    m_ui.edtDownpaymentPercent->setAsFloat(v.DownPaymentPercentage);
    m_ui.edtTermYears->setAsInteger(v.TermInYears);
    m_ui.edtInterestRate->setAsFloat(v.InterestRate);
    m_ui.edtYearsUntilSell->setAsInteger(v.YearsUntilSell);
    m_ui.edtAppreciationRate->setAsFloat(v.HomeAppreciationPercentage);
    m_ui.edtPropertyTaxRate->setAsFloat(v.PropertyTaxRate);
    m_ui.edtAnnualHomeownersInsurance->setAsFloat(v.AnnualHomeownersInsurance);
    // Putting text into the box is not the user changing it: no comparison runs here.
    const QSignalBlocker quiet(m_ui.cbTaxRate);
    m_ui.cbTaxRate->setEditText(v.IncomeTaxRate);
}

void MainWindow::saveInputs() {
    // No installer makes the folder in a Linux user's configuration folder, so the program
    // makes it itself; where it cannot, the first write fails and is reported.
    QDir().mkpath(m_settingsFolder);
    IniFile ini(m_settingsFolder + IniFileName);
    const SavedInputs& v = m_savedInputs;
    ini.writeFloat(LastSection, QStringLiteral("CurrentRent"), v.CurrentRent);
    ini.writeFloat(LastSection, QStringLiteral("AnnualRentIncrease"), v.AnnualRentIncrease);
    ini.writeFloat(LastSection, QStringLiteral("PurchasePrice"), v.PurchasePrice);
    ini.writeFloat(LastSection, QStringLiteral("DownPaymentPercentage"), v.DownPaymentPercentage);
    ini.writeInteger(LastSection, QStringLiteral("TermInYears"), v.TermInYears);
    ini.writeFloat(LastSection, QStringLiteral("InterestRate"), v.InterestRate);
    ini.writeInteger(LastSection, QStringLiteral("YearsUntilSell"), v.YearsUntilSell);
    ini.writeFloat(LastSection, QStringLiteral("HomeAppreciationPercentage"),
                   v.HomeAppreciationPercentage);
    ini.writeFloat(LastSection, QStringLiteral("PropertyTaxRate"), v.PropertyTaxRate);
    ini.writeFloat(LastSection, QStringLiteral("AnnualHomeownersinsurance"),
                   v.AnnualHomeownersInsurance);
    ini.writeString(LastSection, QStringLiteral("IncomeTaxRate"), m_ui.cbTaxRate->currentText());
    ini.writeBool(GeneralSection, QStringLiteral("Run"), m_firstRunDone);
    writeNetWorthAssumptions(ini, m_netWorthAssumptions);
    writeMonteCarloSettings(ini, m_monteCarloSettings);
    m_recentScenarios.write(ini);
    ini.updateFile();
}

void MainWindow::resetInputs() {
    m_ui.nbkMain->setCurrentWidget(m_ui.Page1);
    const RentBuyInputs reset = hw::resetInputs();
    m_ui.edtCurrentRent->setAsFloat(reset.CurrentRent);
    m_ui.edtAnnualRentIncreasePercent->setAsFloat(reset.AnnualRentIncrease);
    m_ui.edtPurchasePrice->setAsFloat(reset.PurchasePrice);
    m_ui.edtDownpaymentPercent->setAsFloat(reset.DownPaymentPercentage);
    m_ui.edtTermYears->setAsInteger(reset.TermInYears);
    m_ui.edtInterestRate->setAsFloat(reset.InterestRate);
    m_ui.edtYearsUntilSell->setAsInteger(reset.YearsUntilSell);
    m_ui.edtAppreciationRate->setAsFloat(reset.HomeAppreciationPercentage);
    m_ui.edtPropertyTaxRate->setAsFloat(reset.PropertyTaxRate);
    m_ui.edtAnnualHomeownersInsurance->setAsFloat(reset.AnnualHomeownersInsurance);
    {
        const QSignalBlocker quiet(m_ui.cbTaxRate);
        m_ui.cbTaxRate->setEditText(QStringLiteral("25"));
    }
    // Moving the focus lets the field that had it run its own exit first.
    m_ui.edtCurrentRent->setFocus(Qt::OtherFocusReason);
    recalculate();
}

} // namespace hw
