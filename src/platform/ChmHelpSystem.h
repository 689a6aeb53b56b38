#pragma once

#include "HelpSystem.h"

#include <QPointer>

namespace hw {

class HelpViewer;
class Shell;

// The in-program help window over the compiled help file: one window, reused. Addresses
// outside the file that a topic links to go to `shell`.
class ChmHelpSystem : public HelpSystem {
public:
    explicit ChmHelpSystem(Shell& shell);
    ~ChmHelpSystem() override;
    ChmHelpSystem(const ChmHelpSystem&) = delete;
    ChmHelpSystem& operator=(const ChmHelpSystem&) = delete;

    void setHelpFile(const QString& path) override { m_file = path; }
    QString helpFile() const override { return m_file; }
    bool showContents() override;
    bool showContext(int contextNumber) override;
    void closeAll() override;

private:
    HelpViewer* prepareViewer();

    Shell& m_shell;
    QString m_file;
    QPointer<HelpViewer> m_viewer;
};

} // namespace hw
