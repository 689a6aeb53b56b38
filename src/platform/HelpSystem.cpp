#include "HelpSystem.h"

#include "HelpViewer.h"
#include "Translations.h"

#include <QApplication>
#include <QPointer>

namespace hw {

namespace {

// The in-program help window over the compiled help file: one window, reused.
class ChmHelpSystem : public HelpSystem {
public:
    ~ChmHelpSystem() override {
        // Widgets may only be destroyed while the application object still exists; at the
        // very end of the process the window is left to the operating system.
        if (m_viewer && QCoreApplication::instance())
            delete m_viewer.data();
    }

    void setHelpFile(const QString& path) override { m_file = path; }
    QString helpFile() const override { return m_file; }

    bool showContents() override {
        HelpViewer* viewer = prepareViewer();
        if (!viewer)
            return false;
        const bool shown = viewer->showDefaultTopic();
        present(viewer);
        return shown;
    }

    bool showContext(int contextNumber) override {
        HelpViewer* viewer = prepareViewer();
        if (!viewer)
            return false;
        const bool shown = viewer->showContext(contextNumber);
        present(viewer);
        return shown;
    }

    void closeAll() override {
        if (m_viewer)
            m_viewer->close();
    }

private:
    HelpViewer* prepareViewer() {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return nullptr;
        if (!m_viewer) {
            m_viewer = new HelpViewer;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_viewer.data(),
                             &QObject::deleteLater);
        }
        // The help in the user's language where it is shipped, the English file otherwise. A
        // file that failed before is tried again: it may have been put back since.
        const QString file = Translations::localFile(m_file);
        if (m_viewer->filePath() != file || (!m_viewer->isFileOpen() && !m_viewer->isOpening()))
            m_viewer->openFile(file);
        return m_viewer;
    }

    static void present(HelpViewer* viewer) {
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
    }

    QString m_file;
    QPointer<HelpViewer> m_viewer;
};

HelpSystem* installedHelp = nullptr;

} // namespace

HelpSystem& HelpSystem::current() {
    static ChmHelpSystem chmHelp;
    return installedHelp ? *installedHelp : chmHelp;
}

void HelpSystem::setCurrent(HelpSystem* help) {
    installedHelp = help;
}

} // namespace hw
