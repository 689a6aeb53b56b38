#include "Application.h"

#include "MainWindow.h"
#include "MessageBox.h"
#include "Translations.h"

namespace hw {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Hearthwise"));
    setApplicationVersion(QStringLiteral("4.5.1"));
    setOrganizationName(QStringLiteral("Velmora Software"));
    // Not the display name: Qt would append that to the title of every other window.
    MessageBox::setApplicationTitle(QStringLiteral("Hearthwise, 4.5.1"));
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
