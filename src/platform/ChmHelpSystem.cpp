#include "ChmHelpSystem.h"

#include "HelpViewer.h"
#include "Translations.h"

#include <QApplication>

namespace hw {

namespace {

void present(HelpViewer* viewer) {
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}

} // namespace

ChmHelpSystem::ChmHelpSystem(Shell& shell) : m_shell(shell) {}

ChmHelpSystem::~ChmHelpSystem() {
    // Widgets may only be destroyed while the application object still exists; at the very end
    // of the process the window is left to the operating system.
    if (m_viewer && QCoreApplication::instance())
        delete m_viewer.data();
}

bool ChmHelpSystem::showContents() {
    HelpViewer* viewer = prepareViewer();
    if (!viewer)
        return false;
    const bool shown = viewer->showDefaultTopic();
    present(viewer);
    return shown;
}

bool ChmHelpSystem::showContext(int contextNumber) {
    HelpViewer* viewer = prepareViewer();
    if (!viewer)
        return false;
    const bool shown = viewer->showContext(contextNumber);
    present(viewer);
    return shown;
}

void ChmHelpSystem::closeAll() {
    if (m_viewer)
        m_viewer->close();
}

HelpViewer* ChmHelpSystem::prepareViewer() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    if (!m_viewer) {
        m_viewer = new HelpViewer(m_shell);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_viewer.data(),
                         &QObject::deleteLater);
    }
    // The help in the user's language where it is shipped, the English file otherwise. A file
    // that failed before is tried again: it may have been put back since.
    const QString file = Translations::localFile(m_file);
    if (m_viewer->filePath() != file || (!m_viewer->isFileOpen() && !m_viewer->isOpening()))
        m_viewer->openFile(file);
    return m_viewer;
}

} // namespace hw
