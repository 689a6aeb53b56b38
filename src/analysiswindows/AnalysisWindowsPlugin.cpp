/*
 * Makes the analysis windows and the report, and joins each window to the main window through the
 * AnalysisLink. Each window is connected and given its starting state from AnalysisStart before it
 * is returned. Comparisons and scenario changes come in from the link, and the user's changes and
 * save requests go back to it; assumptions changed in the net worth window reach the scenario
 * comparison by that route. The closures keep references into the link, so it must outlive the
 * windows that use them.
 */
#include "AnalysisWindowsPlugin.h"

#include "AnalysisLink.h"
#include "CompareScenariosWindow.h"
#include "ComparisonReport.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"
#include "PaperChoice.h"
#include "ReportJob.h"
#include "UncertaintyView.h"
#include "YearByYearWindow.h"

#include <QPrinterInfo>

namespace hw {

QWidget* AnalysisWindowsPlugin::makeYearByYear(AnalysisLink& link, const AnalysisStart& start,
                                               QWidget* parent) {
    auto* window = new YearByYearWindow(parent);
    // A lambda, because update is overloaded and takes the inputs alone; naming the window as
    // context ends the connection when the window is destroyed.
    connect(
        &link, &AnalysisLink::comparisonCompleted, window,
        [window](const RentBuyInputs& inputs, const RentBuyResults&) { window->update(inputs); });
    connect(&link, &AnalysisLink::comparisonFailed, window,
            &YearByYearWindow::lastComparisonFailed);
    if (start.Inputs)
        window->update(*start.Inputs);
    else
        window->showNotice(start.Notice);
    return window;
}

QWidget* AnalysisWindowsPlugin::makeNetWorth(AnalysisLink& link, const AnalysisStart& start,
                                             QWidget* parent) {
    auto* window = new NetWorthWindow(link.help(), link.folders(), parent, &link.todaysMoney());
    // The saved assumptions and settings go in before the first comparison is followed below, so
    // that its figures start from them.
    window->netWorthView()->setAssumptions(start.Assumptions);
    window->uncertaintyView()->setMonteCarloSettings(start.MonteCarlo);
    connect(&link, &AnalysisLink::comparisonCompleted, window, &NetWorthWindow::followComparison);
    connect(&link, &AnalysisLink::comparisonFailed, window, &NetWorthWindow::lastComparisonFailed);
    connect(&link, &AnalysisLink::scenarioShown, window, &NetWorthWindow::followScenario);
    // A scenario's values arrive before the comparison, which the window then follows with them.
    connect(&link, &AnalysisLink::savedValuesReplaced, window,
            [window](const NetWorthAssumptions& assumptions, const MonteCarloSettings& settings) {
                window->netWorthView()->setAssumptions(assumptions);
                // This call emits nothing, so settings that came from the link are not sent back
                // to it as a change by the user.
                window->uncertaintyView()->setMonteCarloSettings(settings);
            });
    connect(window, &NetWorthWindow::assumptionsChanged, &link, &AnalysisLink::assumptionsChanged);
    connect(window, &NetWorthWindow::monteCarloSettingsChanged, &link,
            &AnalysisLink::monteCarloSettingsChanged);
    connect(window, &NetWorthWindow::saveScenarioRequested, &link,
            &AnalysisLink::saveScenarioRequested);
    connect(window, &NetWorthWindow::saveScenarioAsRequested, &link,
            &AnalysisLink::saveScenarioAsRequested);
    window->followScenario(start.ScenarioName, start.ScenarioModified);
    // Both are needed here, as the window is handed the results too; the year-by-year window
    // recomputes from the inputs and does without them.
    if (start.Inputs && start.Results)
        window->followComparison(*start.Inputs, *start.Results);
    else
        window->showNotice(start.Notice);
    return window;
}

QWidget* AnalysisWindowsPlugin::makeCompareScenarios(AnalysisLink& link, const AnalysisStart& start,
                                                     QWidget* parent) {
    auto* window =
        new CompareScenariosWindow([&link] { return link.currentScenario(); }, link.help(),
                                   link.folders(), parent, &link.todaysMoney());
    PaperChoice& paper = link.paper();
    // Each call makes its own report and reads the paper size at that moment, so a later choice of
    // paper counts. The reason is filled only on failure, and is taken before the report goes out
    // of scope.
    window->setPdfWriter(
        [&paper](const ScenarioComparison& comparison, const QString& path, QString& reason) {
            ComparisonReport report(comparison);
            if (report.writePdf(path, paper.paper()))
                return true;
            reason = report.errorString();
            return false;
        },
        &paper);
    connect(&link, &AnalysisLink::comparisonCompleted, window,
            &CompareScenariosWindow::currentValuesChanged);
    // After the main window has kept the assumptions, whose current values this then shows.
    connect(&link, &AnalysisLink::assumptionsChanged, window,
            &CompareScenariosWindow::currentValuesChanged);
    connect(&link, &AnalysisLink::scenarioShown, window, &CompareScenariosWindow::followScenario);
    connect(window, &CompareScenariosWindow::saveScenarioRequested, &link,
            &AnalysisLink::saveScenarioRequested);
    connect(window, &CompareScenariosWindow::saveScenarioAsRequested, &link,
            &AnalysisLink::saveScenarioAsRequested);
    window->followScenario(start.ScenarioName, start.ScenarioModified);
    return window;
}

// The report is computed during construction, so a comparison that fails throws EMathError out of
// this call and no report is returned.
std::unique_ptr<AnalysisReport> AnalysisWindowsPlugin::makeReport(const ReportRequest& request) {
    return std::make_unique<ReportJob>(request);
}

// The list is fetched at each call and nothing is remembered here.
bool AnalysisWindowsPlugin::hasPrinter() const {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

} // namespace hw
