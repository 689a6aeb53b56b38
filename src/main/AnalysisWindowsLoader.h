#pragma once

// Finds the windows beyond the classic one and the report (AnalysisWindows.h): linked into the
// program as a static plugin (the tests), or else the module in the program's own folder, loaded
// the first time they are asked for. Only that one file name in that one folder is ever loaded.

#include <QCoreApplication>
#include <QString>

namespace hw {

class AnalysisWindows;

class AnalysisWindowsLoader {
    Q_DECLARE_TR_FUNCTIONS(hw::AnalysisWindowsLoader)

public:
    // The module's file name, fixed by the build.
    static QString fileName();
    // Where it is looked for: beside the running program.
    static QString path();

    // The windows; none when the module cannot be loaded, and errorString() then says why. A
    // failed load is tried again at the next call.
    AnalysisWindows* windows();
    const QString& errorString() const { return m_error; }

private:
    AnalysisWindows* m_windows = nullptr;
    QString m_error;
};

} // namespace hw
