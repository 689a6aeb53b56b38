// An open Compare Scenarios window with four 40-year scenarios, one of them the main window's
// values, after a keystroke in the main window: the four comparisons with their break-even
// rents, both tables refilled and refitted, the chart and its legend redrawn, and the window
// painted. It runs on every comparison of the main window, so it should stay within a frame at
// 60 Hz, 16 ms.

#include "ChmHelpSystem.h"
#include "CompareScenariosWindow.h"
#include "RememberedFolders.h"
#include "Shell.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

hw::Scenario fortyYears(const QString& name, double price) {
    hw::Scenario s = hw::defaultScenario();
    s.Name = name;
    s.Inputs.YearsUntilSell = 40;
    s.Inputs.PurchasePrice = price;
    return s;
}

void settle() {
    // Layout requests and the chart scene's updates are posted; the second pass paints what the
    // first one scheduled.
    QApplication::processEvents();
    QApplication::processEvents();
}

void mainWindowKeystroke(benchmark::State& state, bool paint) {
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QString path = QDir(dir.path()).filePath(QStringLiteral("%1.hearthwise").arg(i));
        hw::writeScenario(path,
                          fortyYears(QStringLiteral("House %1").arg(i + 1), 150000 + 20000 * i));
        files << path;
    }
    int64_t round = 0;
    hw::DesktopShell shell;
    hw::ChmHelpSystem help(shell);
    hw::RememberedFolders folders;
    hw::CompareScenariosWindow window(
        [&round] {
            // Alternates between two rents so that every round changes every figure.
            hw::Scenario s = fortyYears(QString(), 160000);
            s.Inputs.CurrentRent = round % 2 == 0 ? 750 : 760;
            return s;
        },
        help, folders);
    window.addFiles(files);
    window.addCurrentWindow();
    window.show();
    settle();
    for (auto _ : state) {
        ++round;
        window.currentValuesChanged();
        if (paint)
            settle();
    }
}

BENCHMARK_CAPTURE(mainWindowKeystroke, recompute_only, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mainWindowKeystroke, painted, true)->Unit(benchmark::kMillisecond);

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
