#include "HelpSystem.h"

namespace hw {

namespace {

// Until the viewer exists the commands only remember the file and report that nothing showed.
class NoHelpViewer : public HelpSystem {
public:
    void setHelpFile(const QString& path) override { file_ = path; }
    QString helpFile() const override { return file_; }
    bool showContents() override { return false; }
    bool showContext(int) override { return false; }
    void closeAll() override {}

private:
    QString file_;
};

HelpSystem* installedHelp = nullptr;

} // namespace

HelpSystem& HelpSystem::current() {
    static NoHelpViewer fallback;
    return installedHelp ? *installedHelp : fallback;
}

void HelpSystem::setCurrent(HelpSystem* help) {
    installedHelp = help;
}

} // namespace hw
