#pragma once

// How likely buying is to come out ahead when home prices and returns wander: the simulation's
// five settings, the verdict, the chance in words, and the fan chart of the advantage by year
// with the chance by year beneath it.
//
// The simulation runs away from the interface thread and starts again whenever the inputs or a
// setting change, the run under way cancelled; only the latest run's result is ever shown. A run
// that takes longer than a moment shows its progress, and the figures of earlier inputs are
// greyed until the new ones arrive. While the view is hidden, new inputs are only kept.

#include "InputCatalogue.h"
#include "InputRow.h"
#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace hw {

class FanChart;
class MonteCarloRunner;
class NumericField;

class UncertaintyView : public QWidget {
    Q_OBJECT
public:
    // The help file's context number of the view's topic.
    static constexpr int HelpContext = 15110;

    explicit UncertaintyView(QWidget* parent = nullptr);
    ~UncertaintyView() override;

    // The settings as last accepted (all in range), for the window's owner to save.
    const MonteCarloSettings& monteCarloSettings() const { return m_settings; }
    // Fills the fields and starts again; emits nothing. Settings out of range are shown with
    // their problems, as if typed.
    void setMonteCarloSettings(const MonteCarloSettings& settings);

    // The result shown, and the inputs it was worked out from; none before the first.
    const std::optional<MonteCarloResult>& result() const { return m_result; }
    const std::optional<RentBuyInputs>& resultInputs() const { return m_resultInputs; }
    const NetWorthAssumptions& resultAssumptions() const { return m_resultAssumptions; }
    // Whether the result shown belongs to the latest inputs and settings.
    bool isCurrent() const { return m_current; }
    bool isRunning() const;

    QString verdictText() const;
    QString chanceSentenceText() const;
    QString statusText() const;
    bool isProgressShown() const;
    // What is wrong with the settings as typed, one entry per field out of range.
    const std::vector<FieldProblem>& problems() const { return m_problems; }

    // The field for a setting's key, e.g. "Paths"; nullptr when there is none.
    NumericField* field(const QString& key) const;
    FanChart* fanChart() const { return m_fan; }
    MonteCarloRunner* runner() const { return m_runner; }

    // The advantages in today's dollars, each at its year's end, at the Inflation assumption;
    // the chances stay.
    void setTodaysMoney(bool on);
    bool todaysMoney() const { return m_todaysMoney; }

public slots:
    // The inputs to simulate; the run starts now if the view is showing, else when it is shown.
    void setInputs(const hw::RentBuyInputs& inputs, const hw::NetWorthAssumptions& assumptions);

signals:
    // The user changed a setting, or restored the defaults, and every value is acceptable.
    void monteCarloSettingsChanged(const hw::MonteCarloSettings& settings);
    // A new result is on screen.
    void resultShown();
    // The Help button was pressed: the window shows the topic with this context number.
    void helpRequested(int contextNumber);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Takes the fields' values if all are acceptable, else shows what is wrong; byUser: the
    // change came from typing, and is announced.
    void readFields(bool byUser);
    void fillFields(const MonteCarloSettings& settings);
    void restoreDefaults();
    void schedule();
    void restart();
    void showResult(const MonteCarloResult& result);
    void showFailure(const QString& reason);
    void showProgress(double share);
    void markStale();
    void showFigures();

    std::vector<const InputInfo*> m_settingInputs; // in catalogue order
    std::vector<InputRow> m_rows;                  // one per setting
    QPushButton* m_defaults = nullptr;
    QLabel* m_verdict = nullptr;
    QLabel* m_chance = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_status = nullptr;
    FanChart* m_fan = nullptr;
    MonteCarloRunner* m_runner = nullptr;
    QTimer* m_progressDelay = nullptr;

    MonteCarloSettings m_settings;
    std::vector<FieldProblem> m_problems;
    std::optional<RentBuyInputs> m_inputs;
    NetWorthAssumptions m_assumptions;
    bool m_pending = false;
    bool m_current = false;

    // The run under way: what it was started with, and the advantage at the fixed rates.
    RentBuyInputs m_runInputs;
    NetWorthAssumptions m_runAssumptions;
    std::vector<double> m_runFixed;

    std::optional<MonteCarloResult> m_result;
    std::optional<RentBuyInputs> m_resultInputs;
    NetWorthAssumptions m_resultAssumptions;
    std::vector<double> m_resultFixed;
    bool m_todaysMoney = false;
};

} // namespace hw
