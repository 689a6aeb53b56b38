// The year-by-year, net-worth and Compare Scenarios windows and the report. All start from the
// inputs of the last completed comparison: the fields' last values and the tax rate's text. The
// windows then follow every comparison through comparisonCompleted and comparisonFailed.

#include "MainWindow.h"

#include "CompareScenariosWindow.h"
#include "ComparisonReport.h"
#include "FileQuestion.h"
#include "MathErrors.h"
#include "MessageBox.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"
#include "RememberedFolders.h"
#include "Report.h"
#include "ScenarioFile.h"
#include "TextToNumber.h"
#include "TodaysMoneySwitch.h"
#include "UncertaintyView.h"
#include "YearByYearWindow.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>

namespace hw {

std::optional<RentBuyInputs> MainWindow::lastComparedInputs() const {
    RentBuyInputs in = m_savedInputs.Inputs;
    try {
        in.IncomeTaxRate = incomeTaxRate();
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    return in;
}

QString MainWindow::taxRateProblem() const {
    return tr("The Federal Tax Rate \"%1\" is not a number.").arg(m_ui.cbTaxRate->currentText());
}

void MainWindow::showYearByYear() {
    if (!m_yearByYear) {
        auto* window = new YearByYearWindow(this);
        m_yearByYear = window;
        connect(this, &MainWindow::comparisonCompleted, window,
                [window](const RentBuyInputs& inputs, const RentBuyResults&) {
                    window->update(inputs);
                });
        connect(this, &MainWindow::comparisonFailed, window,
                &YearByYearWindow::lastComparisonFailed);
        if (const std::optional<RentBuyInputs> inputs = lastComparedInputs())
            window->update(*inputs);
        else
            window->showNotice(taxRateProblem() + tr(" The figures appear with the next comparison "
                                                     "that works."));
        centerForm(window);
    }
    m_yearByYear->show();
    m_yearByYear->raise();
    m_yearByYear->activateWindow();
}

void MainWindow::showNetWorth() {
    if (!m_netWorth) {
        auto* window = new NetWorthWindow(m_help, m_folders, this, m_todaysMoney);
        m_netWorth = window;
        window->netWorthView()->setAssumptions(m_savedInputs.NetWorth);
        connect(this, &MainWindow::comparisonCompleted, window, &NetWorthWindow::followComparison);
        connect(this, &MainWindow::comparisonFailed, window, &NetWorthWindow::lastComparisonFailed);
        // Kept here, not in the window, so that they are saved at close whether or not the
        // window is still open.
        connect(window, &NetWorthWindow::assumptionsChanged, this,
                [this](const NetWorthAssumptions& a) {
                    m_savedInputs.NetWorth = a;
                    refreshScenarioModified();
                });
        if (m_compareScenarios)
            connect(window, &NetWorthWindow::assumptionsChanged, m_compareScenarios,
                    &CompareScenariosWindow::currentValuesChanged);
        followScenarioIn(window);
        window->uncertaintyView()->setMonteCarloSettings(m_savedInputs.MonteCarlo);
        connect(window, &NetWorthWindow::monteCarloSettingsChanged, this,
                [this](const MonteCarloSettings& settings) {
                    m_savedInputs.MonteCarlo = settings;
                    refreshScenarioModified();
                });
        const QString later = tr(" The figures appear with the next comparison that works.");
        if (const std::optional<RentBuyInputs> inputs = lastComparedInputs()) {
            try {
                window->followComparison(*inputs, compareRentBuy(*inputs));
            } catch (const EMathError& error) {
                // The tax rate's text has changed since the last comparison that worked.
                window->showNotice(tr("These values give no comparison (%1).")
                                       .arg(QString::fromUtf8(error.what())) +
                                   later);
            }
        } else {
            window->showNotice(taxRateProblem() + later);
        }
        centerForm(window);
    }
    m_netWorth->show();
    m_netWorth->raise();
    m_netWorth->activateWindow();
}

void MainWindow::showCompareScenarios() {
    if (!m_compareScenarios) {
        auto* window = new CompareScenariosWindow([this] { return currentScenario(); }, m_help,
                                                  m_folders, this, m_todaysMoney);
        m_compareScenarios = window;
        window->setPdfWriter(
            [this](const ScenarioComparison& comparison, const QString& path, QString& reason) {
                ComparisonReport report(comparison);
                if (report.writePdf(path, m_paper.paper()))
                    return true;
                reason = report.errorString();
                return false;
            },
            &m_paper);
        connect(this, &MainWindow::comparisonCompleted, window,
                &CompareScenariosWindow::currentValuesChanged);
        followScenarioIn(window);
        if (m_netWorth)
            connect(m_netWorth, &NetWorthWindow::assumptionsChanged, window,
                    &CompareScenariosWindow::currentValuesChanged);
        centerForm(window);
    }
    m_compareScenarios->show();
    m_compareScenarios->raise();
    m_compareScenarios->activateWindow();
}

void MainWindow::saveReportAsPdf() {
    const std::optional<RentBuyInputs> inputs = lastComparedInputs();
    if (!inputs) {
        MessageBox::showOk(this, tr("Save Report as PDF"),
                           taxRateProblem() + tr(" Please correct it before saving the report."),
                           QMessageBox::Warning);
        return;
    }
    // A comparison that fails here goes to the application's error report like any other.
    Report report(*inputs, m_savedInputs.NetWorth, m_savedInputs.MonteCarlo);
    report.setTodaysMoney(m_todaysMoney->isOn());
    report.setFromLastWorkingComparison(m_lastComparisonFailed);
    const Scenario scenario = currentScenario();
    report.setScenario(scenario.Name, scenario.Notes);

    const QString folder = m_folders.folder(RememberedFolders::Kind::Reports);
    const QString path = m_paper.askToSave(this, tr("Save Report as PDF"),
                                           QDir(folder).filePath(tr("Hearthwise report.pdf")),
                                           tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    m_folders.rememberFolderOf(RememberedFolders::Kind::Reports, path);
    if (!report.writePdf(path, m_paper.paper()))
        MessageBox::showOk(this, tr("Save Report as PDF"),
                           tr("The report could not be saved as\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(path), report.errorString()),
                           QMessageBox::Critical);
}

void MainWindow::printReport() {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        MessageBox::showOk(this, tr("Print Report"),
                           tr("No printer is available. You can save the report "
                              "with File > Save Report as PDF instead."),
                           QMessageBox::Information);
        return;
    }
    const std::optional<RentBuyInputs> inputs = lastComparedInputs();
    if (!inputs) {
        MessageBox::showOk(this, tr("Print Report"),
                           taxRateProblem() + tr(" Please correct it before printing the report."),
                           QMessageBox::Warning);
        return;
    }
    Report report(*inputs, m_savedInputs.NetWorth, m_savedInputs.MonteCarlo);
    report.setTodaysMoney(m_todaysMoney->isOn());
    report.setFromLastWorkingComparison(m_lastComparisonFailed);
    const Scenario scenario = currentScenario();
    report.setScenario(scenario.Name, scenario.Notes);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrintReport"));
    dialog.setWindowTitle(tr("Print Report"));
    if (dialog.exec() == QDialog::Accepted)
        report.print(printer);
}

} // namespace hw
