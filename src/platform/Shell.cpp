#include "Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace hw {

namespace {
Shell* installedShell = nullptr;
}

Shell& Shell::current() {
    static DesktopShell desktop;
    return installedShell ? *installedShell : desktop;
}

void Shell::setCurrent(Shell* shell) {
    installedShell = shell;
}

bool DesktopShell::open(const QString& address) {
    const QUrl url = QUrl::fromUserInput(address.left(MaxAddressLength));
    return url.isValid() && QDesktopServices::openUrl(url);
}

void systemBeep() {
    QApplication::beep();
}

} // namespace hw
