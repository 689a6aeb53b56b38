#include "Application.h"

#include "MainWindow.h"
#include "MessageBox.h"
#include "Translations.h"
#include "Version.h"

#include <csignal>

namespace hw {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Hearthwise"));
    setApplicationVersion(QStringLiteral(HEARTHWISE_VERSION));
    setOrganizationName(QStringLiteral("Velmora Software"));
    // A file-size limit then fails the write with EFBIG, which the savers report, instead of
    // ending the program with the save half done and nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    // Not the display name: Qt would append that to the title of every other window.
    MessageBox::setApplicationTitle(QStringLiteral("Hearthwise, " HEARTHWISE_VERSION));
    // Before any window exists, so that every text is made in the user's language.
    Translations::install();
}

void Application::setMainWindow(MainWindow* window) {
    m_mainWindow = window;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (m_mainWindow)
            m_mainWindow->reportException(receiver, &error);
        else
            showPlainError(error);
    } catch (...) {
        if (m_mainWindow)
            m_mainWindow->reportException(receiver, nullptr);
    }
    return false;
}

} // namespace hw
