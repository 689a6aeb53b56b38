#pragma once

// What the main window and the windows beyond it share, and how they talk without knowing each
// other's classes: the services the windows use, and signals both ways. The main window emits
// its comparisons, its scenario and the values a scenario put into it, and follows what the
// windows emit: the assumptions and settings the user changed, and the requests to save.
// AnalysisWindows connects each window it makes to both halves.

#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"
#include "Scenario.h"

#include <QObject>
#include <QString>

#include <functional>

namespace hw {

class HelpSystem;
class PaperChoice;
class RememberedFolders;
class TodaysMoneySwitch;

class AnalysisLink : public QObject {
    Q_OBJECT
public:
    // The main window's scenario as it stands, for Compare Scenarios' "Current window".
    using CurrentScenario = std::function<Scenario()>;

    AnalysisLink(HelpSystem& help, RememberedFolders& folders, TodaysMoneySwitch& money,
                 PaperChoice& paper, CurrentScenario current, QObject* parent = nullptr);

    HelpSystem& help() const { return m_help; }
    RememberedFolders& folders() const { return m_folders; }
    TodaysMoneySwitch& todaysMoney() const { return m_money; }
    // The paper both reports are saved on, as last picked.
    PaperChoice& paper() const { return m_paper; }
    Scenario currentScenario() const { return m_current(); }

signals:
    // From the main window: every comparison that ran to the end, one that stopped early, the
    // scenario the title names (empty while none is open), and the net-worth assumptions and
    // simulation settings a scenario put into the window.
    void comparisonCompleted(const hw::RentBuyInputs& inputs, const hw::RentBuyResults& results);
    void comparisonFailed();
    void scenarioShown(const QString& name, bool modified);
    void savedValuesReplaced(const hw::NetWorthAssumptions& assumptions,
                             const hw::MonteCarloSettings& settings);

    // From the windows: values the user changed, all in range, and Ctrl+S and Ctrl+Shift+S.
    void assumptionsChanged(const hw::NetWorthAssumptions& assumptions);
    void monteCarloSettingsChanged(const hw::MonteCarloSettings& settings);
    void saveScenarioRequested();
    void saveScenarioAsRequested();

private:
    HelpSystem& m_help;
    RememberedFolders& m_folders;
    TodaysMoneySwitch& m_money;
    PaperChoice& m_paper;
    CurrentScenario m_current;
};

} // namespace hw
