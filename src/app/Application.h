#pragma once

#include "RememberedFolders.h"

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

    // The folders the file questions start in, one set for the whole run, handed to the
    // windows that ask.
    RememberedFolders& rememberedFolders() { return m_folders; }

private:
    RememberedFolders m_folders;
    QPointer<MainWindow> m_mainWindow;
};

} // namespace hw
