#pragma once

#include <QString>

namespace hw {

// The program's help: its three commands, against one help file. The application makes one
// and hands it to the windows with a Help button or key, so tests can hand them a recording one.
class HelpSystem {
public:
    virtual ~HelpSystem() = default;

    virtual void setHelpFile(const QString& path) = 0;
    virtual QString helpFile() const = 0;
    // Opens the help file at its default topic; false when it cannot be shown. The file may
    // still be being read when this returns true: the topic shows as soon as it is read.
    virtual bool showContents() = 0;
    // Opens the topic mapped to a context number; false when it cannot be shown, as above.
    virtual bool showContext(int contextNumber) = 0;
    // Closes every help window that is open.
    virtual void closeAll() = 0;
};

} // namespace hw
