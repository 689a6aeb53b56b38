#pragma once

#include "ChmHelpSystem.h"
#include "RememberedFolders.h"
#include "Shell.h"

#include <QApplication>
#include <QPointer>

namespace hw {

class MainWindow;

// The application object. Every exception that escapes an event handler ends here and goes to
// the main window's reportException, so Qt itself never sees one and the program carries on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    // The window that reports errors; until it is set, and once it is gone, the plain error box
    // does.
    void setMainWindow(MainWindow* window);
    MainWindow* mainWindow() const { return m_mainWindow; }

    bool notify(QObject* receiver, QEvent* event) override;

    // The program's seams to the desktop, one each for the whole run, handed to the windows
    // that use them: the shell that opens addresses, the help window, and the folders the file
    // questions start in.
    Shell& shell() { return m_shell; }
    HelpSystem& help() { return m_help; }
    RememberedFolders& rememberedFolders() { return m_folders; }

private:
    DesktopShell m_shell;
    ChmHelpSystem m_help{m_shell};
    RememberedFolders m_folders;
    QPointer<MainWindow> m_mainWindow;
};

} // namespace hw
