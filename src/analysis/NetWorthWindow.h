#pragma once

// The analysis window beside the main window. Its tabs are the net-worth comparison, what would
// have to be true for buying to come out ahead, and how likely it is to; further views of the
// same inputs are added as tabs with addView(). The window follows the main window's comparisons
// through followComparison() and lastComparisonFailed() and hands them, with the net-worth
// assumptions, to every view; it never reads the main window's controls.

#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QWidget>

#include <optional>

class QTabWidget;

namespace hw {

class HelpSystem;
class NetWorthView;
class RememberedFolders;
class ScenarioCommands;
class SensitivityView;
class TodaysMoneySwitch;
class UncertaintyView;

class NetWorthWindow : public QWidget {
    Q_OBJECT
public:
    // Help and F1 show the tab's topic through `help`; the exports start in the folder
    // `folders` remembers for tables.
    // `money` is the switch for today's dollars the window follows and sets; without one the
    // window keeps its own.
    NetWorthWindow(HelpSystem& help, RememberedFolders& folders, QWidget* parent = nullptr,
                   TodaysMoneySwitch* money = nullptr);

    TodaysMoneySwitch& todaysMoneySwitch() const { return *m_money; }

    NetWorthView* netWorthView() const { return m_netWorth; }
    SensitivityView* sensitivityView() const { return m_sensitivity; }
    // Its monteCarloSettings() and setMonteCarloSettings() are for the owner to save and load.
    UncertaintyView* uncertaintyView() const { return m_uncertainty; }
    // Adds a view as a further tab; the window owns it from then on. Returns its tab's index.
    int addView(QWidget* view, const QString& caption);

    void followComparison(const hw::RentBuyInputs& inputs, const hw::RentBuyResults& results);
    void lastComparisonFailed();
    // A remark of the main window's, e.g. why no figures can be shown yet.
    void showNotice(const QString& text);
    // The main window's scenario, which the title names: empty while none is open.
    void followScenario(const QString& name, bool modified);

    // The help file's context number of the tab showing: its view's topic, the window's for a
    // view added with addView().
    int helpContext() const;

signals:
    // Re-emitted for views added with addView(), so that they follow the main window too.
    void comparisonCompleted(const hw::RentBuyInputs& inputs, const hw::RentBuyResults& results);
    void comparisonFailed();
    // The net-worth assumptions as the user last left them, all in range.
    void assumptionsChanged(const hw::NetWorthAssumptions& assumptions);
    // The simulation's settings as the user last left them, all in range.
    void monteCarloSettingsChanged(const hw::MonteCarloSettings& settings);
    // Ctrl+S and Ctrl+Shift+S: the main window saves its scenario.
    void saveScenarioRequested();
    void saveScenarioAsRequested();

protected:
    // F1 opens the topic of the tab showing rather than the help's contents.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void explore(const NetWorthAssumptions& assumptions);

    HelpSystem& m_help;
    ScenarioCommands* m_scenario = nullptr;
    QTabWidget* m_tabs = nullptr;
    NetWorthView* m_netWorth = nullptr;
    SensitivityView* m_sensitivity = nullptr;
    UncertaintyView* m_uncertainty = nullptr;
    TodaysMoneySwitch* m_money = nullptr;
    std::optional<RentBuyInputs> m_inputs; // of the last comparison that worked
};

} // namespace hw
