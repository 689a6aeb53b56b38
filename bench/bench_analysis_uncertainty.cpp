// The uncertainty view while its simulation runs away from the interface thread: each round
// changes the inputs (which cancels nothing, as the last run has ended, and starts a new one) and
// runs the event loop until the result is on screen. The interface thread's longest step, from
// waking to going back to sleep, or the input change itself, is reported beside the rounds' wall
// time; it should stay within one frame at 60 Hz, 16 ms, however long the simulation takes.
// A second case changes the inputs again while each run is under way, as typing does.

#include "MonteCarlo.h"
#include "UncertaintyView.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Alternates between two rents so that every round changes every figure.
hw::RentBuyInputs inputs(int64_t round, int32_t years) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = years;
    in.CurrentRent = round % 2 == 0 ? 750 : 760;
    return in;
}

// The longest stretch the interface thread spent awake, and how many there were.
class StepWatch {
public:
    StepWatch() {
        m_clock.start();
        auto* dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_context,
                         [this] { m_awoke = m_clock.nsecsElapsed(); });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_context, [this] {
            if (m_awoke >= 0)
                note(m_clock.nsecsElapsed() - m_awoke);
            m_awoke = -1;
        });
    }
    // A step taken outside the event loop, e.g. the call that changes the inputs.
    template <typename Step> void time(Step step) {
        const qint64 start = m_clock.nsecsElapsed();
        step();
        note(m_clock.nsecsElapsed() - start);
    }
    double longestMs() const { return double(m_longest) / 1e6; }
    double steps() const { return double(m_steps); }

private:
    void note(qint64 nanoseconds) {
        m_longest = std::max(m_longest, nanoseconds);
        ++m_steps;
    }

    QObject m_context;
    QElapsedTimer m_clock;
    qint64 m_awoke = -1;
    qint64 m_longest = 0;
    int64_t m_steps = 0;
};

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

    StepWatch watch;
    int64_t round = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&view, &hw::UncertaintyView::resultShown, &loop, &QEventLoop::quit);
        watch.time([&] { view.setInputs(inputs(++round, years), hw::NetWorthAssumptions{}); });
        loop.exec();
    }
    state.counters["longest_step_ms"] = watch.longestMs();
    state.counters["steps"] = watch.steps();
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

    StepWatch watch;
    int64_t round = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&view, &hw::UncertaintyView::resultShown, &loop, &QEventLoop::quit);
        watch.time([&] { view.setInputs(inputs(++round, years), hw::NetWorthAssumptions{}); });
        QTimer::singleShot(20, &view, [&] {
            watch.time([&] { view.setInputs(inputs(++round, years), hw::NetWorthAssumptions{}); });
        });
        loop.exec();
    }
    state.counters["longest_step_ms"] = watch.longestMs();
    state.counters["steps"] = watch.steps();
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
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
