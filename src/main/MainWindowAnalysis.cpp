// The year-by-year, net-worth and Compare Scenarios windows and the report. All start from the
// inputs of the last completed comparison: the fields' last values and the tax rate's text. The
// windows then follow every comparison through the analysis link, which passes on
// comparisonCompleted and comparisonFailed. They come from the module loaded on first use
// (AnalysisWindowsLoader); without it the classic window works on and these commands say which
// file is missing.

#include "MainWindow.h"

#include "AnalysisLink.h"
#include "AnalysisWindows.h"
#include "MathErrors.h"
#include "MessageBox.h"
#include "RememberedFolders.h"
#include "ScenarioFile.h"
#include "TodaysMoneySwitch.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>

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

void MainWindow::connectAnalysisLink() {
    AnalysisLink* link = m_analysisLink;
    connect(this, &MainWindow::comparisonCompleted, link, &AnalysisLink::comparisonCompleted);
    connect(this, &MainWindow::comparisonFailed, link, &AnalysisLink::comparisonFailed);
    connect(this, &MainWindow::scenarioShown, link, &AnalysisLink::scenarioShown);
    // Kept here, not in the window, so that they are saved at close whether or not the window
    // is still open; connected before any window is, so that a window following the current
    // values finds them kept.
    connect(link, &AnalysisLink::assumptionsChanged, this, [this](const NetWorthAssumptions& a) {
        m_savedInputs.NetWorth = a;
        refreshScenarioModified();
    });
    connect(link, &AnalysisLink::monteCarloSettingsChanged, this,
            [this](const MonteCarloSettings& settings) {
                m_savedInputs.MonteCarlo = settings;
                refreshScenarioModified();
            });
    connect(link, &AnalysisLink::saveScenarioRequested, this,
            [this] { runHandler(QApplication::activeWindow(), [this] { saveScenario(); }); });
    connect(link, &AnalysisLink::saveScenarioAsRequested, this,
            [this] { runHandler(QApplication::activeWindow(), [this] { saveScenarioAs(); }); });
}

AnalysisWindows* MainWindow::analysisWindows(const QString& title) {
    if (AnalysisWindows* windows = m_analysisWindows.windows())
        return windows;
    MessageBox::showOk(this, title,
                       tr("This command needs the file\n%1\nwhich could not be loaded: %2\n\n"
                          "The comparison in this window works without it. Installing "
                          "Hearthwise again puts the file back.")
                           .arg(QDir::toNativeSeparators(AnalysisWindowsLoader::path()),
                                m_analysisWindows.errorString()),
                       QMessageBox::Critical);
    return nullptr;
}

AnalysisStart MainWindow::analysisStart(bool withResults) const {
    AnalysisStart start;
    start.Inputs = lastComparedInputs();
    const QString later = tr(" The figures appear with the next comparison that works.");
    if (!start.Inputs) {
        start.Notice = taxRateProblem() + later;
    } else if (withResults) {
        try {
            start.Results = compareRentBuy(*start.Inputs);
        } catch (const EMathError& error) {
            // The tax rate's text has changed since the last comparison that worked.
            start.Notice =
                tr("These values give no comparison (%1).").arg(QString::fromUtf8(error.what())) +
                later;
        }
    }
    start.Assumptions = m_savedInputs.NetWorth;
    start.MonteCarlo = m_savedInputs.MonteCarlo;
    start.ScenarioName = m_announcedName;
    start.ScenarioModified = m_announcedModified;
    return start;
}

void MainWindow::showYearByYear() {
    if (!m_yearByYear) {
        AnalysisWindows* windows = analysisWindows(MessageBox::applicationTitle());
        if (!windows)
            return;
        m_yearByYear = windows->makeYearByYear(*m_analysisLink, analysisStart(false), this);
        centerForm(m_yearByYear);
    }
    m_yearByYear->show();
    m_yearByYear->raise();
    m_yearByYear->activateWindow();
}

void MainWindow::showNetWorth() {
    if (!m_netWorth) {
        AnalysisWindows* windows = analysisWindows(MessageBox::applicationTitle());
        if (!windows)
            return;
        m_netWorth = windows->makeNetWorth(*m_analysisLink, analysisStart(true), this);
        centerForm(m_netWorth);
    }
    m_netWorth->show();
    m_netWorth->raise();
    m_netWorth->activateWindow();
}

void MainWindow::showCompareScenarios() {
    if (!m_compareScenarios) {
        AnalysisWindows* windows = analysisWindows(MessageBox::applicationTitle());
        if (!windows)
            return;
        m_compareScenarios =
            windows->makeCompareScenarios(*m_analysisLink, analysisStart(false), this);
        centerForm(m_compareScenarios);
    }
    m_compareScenarios->show();
    m_compareScenarios->raise();
    m_compareScenarios->activateWindow();
}

ReportRequest MainWindow::reportRequest(const RentBuyInputs& inputs) const {
    ReportRequest request;
    request.Inputs = inputs;
    request.NetWorth = m_savedInputs.NetWorth;
    request.MonteCarlo = m_savedInputs.MonteCarlo;
    request.TodaysMoney = m_todaysMoney->isOn();
    request.FromLastWorkingComparison = m_lastComparisonFailed;
    const Scenario scenario = currentScenario();
    request.ScenarioName = scenario.Name;
    request.ScenarioNotes = scenario.Notes;
    return request;
}

void MainWindow::saveReportAsPdf() {
    const QString title = tr("Save Report as PDF");
    const std::optional<RentBuyInputs> inputs = lastComparedInputs();
    if (!inputs) {
        MessageBox::showOk(this, title,
                           taxRateProblem() + tr(" Please correct it before saving the report."),
                           QMessageBox::Warning);
        return;
    }
    AnalysisWindows* windows = analysisWindows(title);
    if (!windows)
        return;
    // A comparison that fails here goes to the application's error report like any other.
    const std::unique_ptr<AnalysisReport> report = windows->makeReport(reportRequest(*inputs));

    const QString folder = m_folders.folder(RememberedFolders::Kind::Reports);
    const QString path = m_paper.askToSave(
        this, title, QDir(folder).filePath(tr("Hearthwise report.pdf")), tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    m_folders.rememberFolderOf(RememberedFolders::Kind::Reports, path);
    if (!report->writePdf(path, m_paper.paper()))
        MessageBox::showOk(this, title,
                           tr("The report could not be saved as\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(path), report->errorString()),
                           QMessageBox::Critical);
}

void MainWindow::printReport() {
    const QString title = tr("Print Report");
    AnalysisWindows* windows = analysisWindows(title);
    if (!windows)
        return;
    if (!windows->hasPrinter()) {
        MessageBox::showOk(this, title,
                           tr("No printer is available. You can save the report "
                              "with File > Save Report as PDF instead."),
                           QMessageBox::Information);
        return;
    }
    const std::optional<RentBuyInputs> inputs = lastComparedInputs();
    if (!inputs) {
        MessageBox::showOk(this, title,
                           taxRateProblem() + tr(" Please correct it before printing the report."),
                           QMessageBox::Warning);
        return;
    }
    windows->makeReport(reportRequest(*inputs))->print(this, title);
}

} // namespace hw
