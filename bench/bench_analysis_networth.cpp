// An open net-worth window over 40 years after a keystroke: the net-worth run with its
// break-even rent, the costs weighed against the classic verdict, the chart and the table
// refilled, and the window painted. The whole of it should stay within one frame at 60 Hz,
// 16 ms.

#include "ChmHelpSystem.h"
#include "NetWorthView.h"
#include "NetWorthWindow.h"
#include "NumericField.h"
#include "RememberedFolders.h"
#include "Shell.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

namespace {

// Alternates between two rents so that every round changes every figure; the classic verdict
// (buying saves) differs from the net-worth one, so the costs are weighed every time.
hw::RentBuyInputs fortyYears(int64_t round) {
    hw::RentBuyInputs in = hw::resetInputs();
    in.YearsUntilSell = 40;
    in.CurrentRent = round % 2 == 0 ? 750 : 760;
    return in;
}

void settle() {
    // Layout requests and the chart scene's updates are posted; the second pass paints what the
    // first one scheduled.
    QApplication::processEvents();
    QApplication::processEvents();
}

void mainWindowKeystroke(benchmark::State& state, bool paint) {
    hw::DesktopShell shell;
    hw::ChmHelpSystem help(shell);
    hw::RememberedFolders folders;
    hw::NetWorthWindow window(help, folders);
    window.show();
    const hw::RentBuyResults classic = hw::compareRentBuy(fortyYears(0));
    window.followComparison(fortyYears(0), classic);
    settle();
    int64_t round = 0;
    for (auto _ : state) {
        window.followComparison(fortyYears(++round), classic);
        if (paint)
            settle();
    }
    state.SetItemsProcessed(state.iterations() * 40);
}

// A digit typed into an assumption: the field's own editing, then the same refresh.
void assumptionKeystroke(benchmark::State& state) {
    hw::DesktopShell shell;
    hw::ChmHelpSystem help(shell);
    hw::RememberedFolders folders;
    hw::NetWorthWindow window(help, folders);
    window.show();
    window.followComparison(fortyYears(0), hw::compareRentBuy(fortyYears(0)));
    auto* field = window.findChild<hw::NumericField*>(QStringLiteral("edtInvestmentReturn"));
    field->setFocus();
    settle();
    int64_t round = 0;
    for (auto _ : state) {
        field->selectAll();
        const bool even = ++round % 2 == 0;
        QKeyEvent press(QEvent::KeyPress, even ? Qt::Key_4 : Qt::Key_6, Qt::NoModifier,
                        even ? QStringLiteral("4") : QStringLiteral("6"));
        QApplication::sendEvent(field, &press);
        settle();
    }
}

BENCHMARK_CAPTURE(mainWindowKeystroke, recompute_only, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mainWindowKeystroke, painted, true)->Unit(benchmark::kMillisecond);
BENCHMARK(assumptionKeystroke)->Unit(benchmark::kMillisecond);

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
