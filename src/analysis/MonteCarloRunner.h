#pragma once

// Runs the Monte Carlo simulation away from the interface thread, one run at a time as far as
// anyone listening can tell: starting a run cancels the one under way (through its own flag, so
// the old run stops at its next batch of paths) and only the latest run's outcome is reported.
// Progress is read from the running job a few times a second, so a fast run costs the interface
// thread nothing but its result.

#include "MonteCarlo.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

template <typename T> class QFutureWatcher;

namespace hw {

class MonteCarloRunner : public QObject {
    Q_OBJECT
public:
    explicit MonteCarloRunner(QObject* parent = nullptr);
    // Cancels every run and waits for them to stop.
    ~MonteCarloRunner() override;

    // Threads that share a run's paths (0: one fewer than the processors the process may use,
    // at least one).
    void setThreads(int threads) { m_threads = threads; }

    // Starts a run with these inputs, cancelling the one under way.
    void start(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
               const MonteCarloSettings& settings);
    // Cancels the run under way, if any; nothing more is reported for it.
    void cancel();

    bool isRunning() const { return m_current != nullptr; }
    // The share of the latest run done (0 to 1).
    double progress() const;
    // Runs started and not yet stopped, the latest included (for tests).
    int activeRuns() const { return int(m_running.size()); }

signals:
    void progressChanged(double share);
    // The latest run ended with a result.
    void finished(const hw::MonteCarloResult& result);
    // The latest run could not be done: a sentence saying why.
    void failed(const QString& reason);
    // A run that had been cancelled or overtaken by a newer one ended; nothing of it is shown.
    // stoppedEarly: it stopped at its flag rather than running to the end.
    void runCancelled(bool stoppedEarly);

private:
    struct Job;
    struct Outcome;
    struct Running {
        QFutureWatcher<Outcome>* watcher;
        std::shared_ptr<Job> job;
    };
    void ended(QFutureWatcher<Outcome>* watcher);
    void pollProgress();

    int m_threads = 0;
    std::shared_ptr<Job> m_current; // the latest run, while it runs
    std::vector<Running> m_running; // every run not yet ended, cancelled ones included
    QThreadPool m_pool;
    QTimer m_poll;
    double m_lastProgress = -1;
};

} // namespace hw
