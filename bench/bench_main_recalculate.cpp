// From leaving a field to every result field and label written, on a real main window.

#include "HelpSystem.h"
#include "MainWindow.h"
#include "NumericField.h"
#include "RememberedFolders.h"
#include "Shell.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Keeps the benchmark away from the user's settings and from opening the help viewer.
class SilentHelp : public hw::HelpSystem {
public:
    void setHelpFile(const QString& path) override { m_file = path; }
    QString helpFile() const override { return m_file; }
    bool showContents() override { return true; }
    bool showContext(int) override { return true; }
    void closeAll() override {}

private:
    QString m_file;
};

void BM_LeaveField(benchmark::State& state) {
    hw::DesktopShell shell;
    SilentHelp help;
    hw::RememberedFolders folders;
    hw::MainWindow window(shell, help, folders);
    window.show();
    QApplication::processEvents();
    auto* interestRate = window.findChild<hw::NumericField*>(QStringLiteral("edtInterestRate"));
    const auto* totalSavings =
        window.findChild<hw::NumericField*>(QStringLiteral("edtTotalSavings"));
    double rate = 7;
    for (auto _ : state) {
        // A new value each time, so every field really changes.
        rate = rate == 7 ? 7.25 : 7;
        interestRate->setAsFloat(rate);
        emit interestRate->exited();
        benchmark::DoNotOptimize(totalSavings->text());
    }
}
BENCHMARK(BM_LeaveField)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
