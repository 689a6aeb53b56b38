#include "Shell.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>
#include <utility>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace hw {

namespace {
BeepHandler& beepHandler() {
    static BeepHandler handler;
    return handler;
}

// One run of the launcher. It belongs to the application object; a launcher still running when
// the program ends is xdg-open waiting on a browser it started itself, and only the launcher is
// ended then, quietly: the browser is no child of ours.
class LauncherProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~LauncherProcess() override {
        if (state() == NotRunning)
            return;
        disconnect(this, nullptr, nullptr, nullptr);
        kill();
        waitForFinished();
    }
};

// What the launcher gets for an address, or an empty string for one that must not go out.
QString launcherArgument(const QString& address) {
    const QString text = address.left(Shell::MaxAddressLength);
    if (text.isEmpty())
        return {};
    QUrl url(text, QUrl::TolerantMode);
    // A path like the licence file's has no scheme; it goes out as a file URL.
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(text))
        url = QUrl::fromLocalFile(text);
    if (!url.isValid() || url.scheme().isEmpty())
        return {};
    return QString::fromUtf8(url.toEncoded());
}
} // namespace

bool Shell::openWatched(const QString& address, FailureHandler) {
    return open(address);
}

bool DesktopShell::open(const QString& address) {
    return openWatched(address, {});
}

bool DesktopShell::openWatched(const QString& address, FailureHandler failed) {
    const QString argument = launcherArgument(address);
    QCoreApplication* app = QCoreApplication::instance();
    if (argument.isEmpty() || !app)
        return false;
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(Launcher));
    if (program.isEmpty())
        return false;

    auto* process = new LauncherProcess(app);
    process->setProgram(program);
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    // Its complaints ("no method available for opening") are for whoever reads the terminal.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifdef Q_OS_UNIX
    // A session of its own, so that a Ctrl+C or hang-up meant for the program spares the browser.
    process->setChildProcessModifier([] { ::setsid(); });
#endif
    process->start();
    if (process->state() == QProcess::NotRunning) {
        delete process;
        return false;
    }

    // finished() follows a crash as well; a launcher that never started only reports the error.
    auto pending = std::make_shared<FailureHandler>(std::move(failed));
    const auto settle = [process, pending](bool opened) {
        const FailureHandler report = std::exchange(*pending, FailureHandler());
        process->deleteLater();
        if (!opened && report)
            report();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [settle](int exitCode, QProcess::ExitStatus status) {
                         settle(status == QProcess::NormalExit && exitCode == 0);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [settle](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart)
                             settle(false);
                     });
    return true;
}

void systemBeep() {
    if (beepHandler()) {
        beepHandler()();
        return;
    }
    QApplication::beep();
}

void setBeepHandler(BeepHandler handler) {
    beepHandler() = std::move(handler);
}

} // namespace hw
