#include "MonteCarloRunner.h"

#include "InputProblemText.h"
#include "MathErrors.h"
#include "Processors.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>

namespace hw {

namespace {

constexpr int PollInterval = 50;

} // namespace

struct MonteCarloRunner::Job {
    std::atomic<bool> cancel{false};
    std::atomic<double> progress{0};
};

struct MonteCarloRunner::Outcome {
    std::optional<MonteCarloResult> result;
    QString problem;
};

MonteCarloRunner::MonteCarloRunner(QObject* parent) : QObject(parent) {
    // A cancelled run may still be finishing its batch when the next one starts: each gets a
    // thread of its own, so the new run never queues behind the old.
    m_pool.setMaxThreadCount(4);
    m_poll.setInterval(PollInterval);
    connect(&m_poll, &QTimer::timeout, this, &MonteCarloRunner::pollProgress);
}

MonteCarloRunner::~MonteCarloRunner() {
    for (const Running& run : m_running)
        run.job->cancel.store(true);
    for (const Running& run : m_running) {
        run.watcher->disconnect(this);
        run.watcher->waitForFinished();
    }
    m_pool.waitForDone();
}

void MonteCarloRunner::start(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                             const MonteCarloSettings& settings) {
    cancel();
    auto job = std::make_shared<Job>();
    m_current = job;
    auto* watcher = new QFutureWatcher<Outcome>(this);
    m_running.push_back({watcher, job});
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] { ended(watcher); });

    // The interface keeps a processor of its own, and the simulation's threads give way to it.
    const int threads = m_threads > 0 ? m_threads : std::max(1, usableProcessors() - 1);
    watcher->setFuture(QtConcurrent::run(&m_pool, [inputs, assumptions, settings, threads, job] {
        Outcome outcome;
        // A run overtaken while it waited for a thread is not begun at all.
        if (job->cancel.load())
            return outcome;
        // The pool's threads do nothing else, so they may stay at the lower priority.
        lowerCurrentThreadPriority();
        MonteCarloControl control;
        control.Threads = threads;
        control.LowerPriority = true;
        control.Cancel = &job->cancel;
        Job* state = job.get();
        control.Progress = [state](double share) {
            state->progress.store(share, std::memory_order_relaxed);
        };
        try {
            outcome.result = runMonteCarlo(inputs, assumptions, settings, control);
        } catch (const EMathError& e) {
            outcome.problem =
                QCoreApplication::translate(
                    "hw::MonteCarloRunner",
                    "These inputs take the figures beyond what can be worked out (%1).")
                    .arg(QString::fromUtf8(e.what()));
        } catch (const InputRefused& e) {
            outcome.problem = problemText(e.problem(), InputNaming::Caption);
        } catch (const std::exception& e) {
            outcome.problem = QString::fromUtf8(e.what());
        }
        return outcome;
    }));
    m_lastProgress = 0;
    m_poll.start();
}

void MonteCarloRunner::cancel() {
    if (!m_current)
        return;
    m_current->cancel.store(true);
    m_current.reset();
    m_poll.stop();
}

double MonteCarloRunner::progress() const {
    return m_current ? m_current->progress.load(std::memory_order_relaxed) : 0.0;
}

void MonteCarloRunner::pollProgress() {
    const double share = progress();
    if (m_current && share != m_lastProgress) {
        m_lastProgress = share;
        emit progressChanged(share);
    }
}

void MonteCarloRunner::ended(QFutureWatcher<Outcome>* watcher) {
    const auto found =
        std::find_if(m_running.begin(), m_running.end(),
                     [watcher](const Running& run) { return run.watcher == watcher; });
    if (found == m_running.end())
        return;
    const std::shared_ptr<Job> job = found->job;
    m_running.erase(found);
    watcher->deleteLater();

    const Outcome outcome = watcher->result();
    if (job != m_current) {
        emit runCancelled(!outcome.result && outcome.problem.isEmpty());
        return;
    }
    m_current.reset();
    m_poll.stop();
    if (outcome.result) {
        m_lastProgress = 1;
        emit progressChanged(1);
        emit finished(*outcome.result);
    } else {
        emit failed(outcome.problem.isEmpty()
                        ? QCoreApplication::translate("hw::MonteCarloRunner",
                                                      "The simulation stopped early.")
                        : outcome.problem);
    }
}

} // namespace hw
