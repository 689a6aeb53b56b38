#include "HelpSystem.h"

#include "HelpViewer.h"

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
        if (viewer_ && QCoreApplication::instance())
            delete viewer_.data();
    }

    void setHelpFile(const QString& path) override { file_ = path; }
    QString helpFile() const override { return file_; }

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
        if (viewer_)
            viewer_->close();
    }

private:
    HelpViewer* prepareViewer() {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return nullptr;
        if (!viewer_) {
            viewer_ = new HelpViewer;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer_.data(),
                             &QObject::deleteLater);
        }
        // A file that failed before is tried again: it may have been put back since.
        if (viewer_->filePath() != file_ || !viewer_->isFileOpen())
            viewer_->openFile(file_);
        return viewer_;
    }

    static void present(HelpViewer* viewer) {
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
    }

    QString file_;
    QPointer<HelpViewer> viewer_;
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
