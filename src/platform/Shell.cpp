#include "Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace hw {

namespace {
Shell* installedShell = nullptr;

BeepHandler& beepHandler() {
    static BeepHandler handler;
    return handler;
}
} // namespace

Shell& Shell::current() {
    static DesktopShell desktop;
    return installedShell ? *installedShell : desktop;
}

void Shell::setCurrent(Shell* shell) {
    installedShell = shell;
}

bool DesktopShell::open(const QString& address) {
    const QString text = address.left(MaxAddressLength);
    if (text.isEmpty())
        return false;
    QUrl url(text, QUrl::TolerantMode);
    // A path like the licence file's has no scheme; the desktop only opens it as a file URL.
    if (url.scheme().isEmpty() && QDir::isAbsolutePath(text))
        url = QUrl::fromLocalFile(text);
    return url.isValid() && QDesktopServices::openUrl(url);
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
