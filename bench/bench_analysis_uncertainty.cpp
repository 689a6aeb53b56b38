// The uncertainty view while its simulation runs away from the interface thread: each round
// changes the inputs (which cancels nothing, as the last run has ended, and starts a new one) and
// runs the event loop until the result is on screen. The interface thread's longest step, the
// delivery of one event (a timer, a queued signal, a paint) or the input change itself, is
// reported beside the rounds' wall time; it should stay within one frame at 60 Hz, 16 ms, however
// long the simulation takes. A step is timed twice: on the wall clock, which also counts the time
// the thread waits for a processor that the simulation's threads (or other programs) hold, and in
// the thread's own processor time, which is the work the step itself does. A second case changes
// the inputs again while each run is under way, as typing does. The goal is for a machine with two
// processors: run it as `taskset -c 0,1 bench_analysis_uncertainty`, so that the simulation has
// one worker (one fewer than the processors) at the lower priority beside the interface thread.

#include "MonteCarlo.h"
#include "UncertaintyView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

// The processor time the calling thread has used, in nanoseconds.
qint64 threadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The longest step of the interface thread since the last reset, and how many there were.
class StepWatch {
public:
    StepWatch() { m_clock.start(); }

    void reset() {
        m_longest = 0;
        m_longestCpu = 0;
        m_steps = 0;
    }
    template <typename Step> auto time(Step step) {
        const qint64 start = m_clock.nsecsElapsed();
        const qint64 startCpu = threadTime();
        auto result = step();
        m_longest = std::max(m_longest, m_clock.nsecsElapsed() - start);
        m_longestCpu = std::max(m_longestCpu, threadTime() - startCpu);
        ++m_steps;
        return result;
    }
    void report(benchmark::State& state) const {
        state.counters["longest_step_ms"] = double(m_longest) / 1e6;
        state.counters["longest_step_cpu_ms"] = double(m_longestCpu) / 1e6;
        state.counters["steps"] = double(m_steps);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
    qint64 m_longestCpu = 0;
    int64_t m_steps = 0;
};

StepWatch& watch() {
    static StepWatch instance;
    return instance;
}

// Times every event the interface thread delivers from its event loop; events sent while one
// is delivered belong to its step.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (QThread::currentThread() != thread() || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const bool handled = watch().time([&] { return QApplication::notify(receiver, event); });
        --m_depth;
        return handled;
    }

private:
    int m_depth = 0;
};

// Alternates between two rents so that every round changes every figure.
hw::RentBuyInputs inputs(int64_t round, int32_t years) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    in.CurrentRent = round % 2 == 0 ? 750 : 760;
    return in;
}

// The input change, a step of its own as a keystroke's would be.
void changeInputs(hw::UncertaintyView& view, const hw::RentBuyInputs& in) {
    watch().time([&] {
        view.setInputs(in, hw::NetWorthAssumptions{});
        return true;
    });
}

// Arguments: years and paths.
void interfaceWhileSimulating(benchmark::State& state) {
    const int32_t years = int32_t(state.range(0));
    hw::MonteCarloSettings settings;
    settings.Paths = int32_t(state.range(1));
    hw::UncertaintyView view;
    view.resize(1000, 720);
    view.show();
    view.setMonteCarloSettings(settings);
    QCoreApplication::processEvents();

    watch().reset();
    int64_t round = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&view, &hw::UncertaintyView::resultShown, &loop, &QEventLoop::quit);
        changeInputs(view, inputs(++round, years));
        loop.exec();
        // The result's painting, which the arrival has asked for, belongs to the round.
        QCoreApplication::processEvents();
    }
    watch().report(state);
}

// As above, but 20 ms into each run the inputs change again, cancelling it and starting anew.
void interfaceWhileRestarting(benchmark::State& state) {
    const int32_t years = int32_t(state.range(0));
    hw::MonteCarloSettings settings;
    settings.Paths = int32_t(state.range(1));
    hw::UncertaintyView view;
    view.resize(1000, 720);
    view.show();
    view.setMonteCarloSettings(settings);
    QCoreApplication::processEvents();

    watch().reset();
    int64_t round = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&view, &hw::UncertaintyView::resultShown, &loop, &QEventLoop::quit);
        changeInputs(view, inputs(++round, years));
        QTimer::singleShot(20, &view, [&] { changeInputs(view, inputs(++round, years)); });
        loop.exec();
        // The result's painting, which the arrival has asked for, belongs to the round.
        QCoreApplication::processEvents();
    }
    watch().report(state);
}

BENCHMARK(interfaceWhileSimulating)
    ->Args({30, 10000})
    ->Args({30, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(interfaceWhileRestarting)
    ->Args({30, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
