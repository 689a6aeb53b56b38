#include "AnalysisWindowsLoader.h"

#include "AnalysisWindows.h"
#include "Folders.h"

#include <QPluginLoader>

namespace hw {

QString AnalysisWindowsLoader::fileName() {
    return QStringLiteral(HEARTHWISE_ANALYSISWINDOWS_MODULE);
}

QString AnalysisWindowsLoader::path() {
    return programFolder() + fileName();
}

AnalysisWindows* AnalysisWindowsLoader::windows() {
    if (m_windows)
        return m_windows;
    for (QObject* linked : QPluginLoader::staticInstances()) {
        if (auto* windows = qobject_cast<AnalysisWindows*>(linked))
            return m_windows = windows;
    }
    QPluginLoader loader(path());
    // Every symbol is bound now, so that a module that does not fit the program fails here,
    // with a message, rather than ending the program at its first call.
    loader.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    QObject* instance = loader.instance();
    if (!instance) {
        m_error = loader.errorString();
        return nullptr;
    }
    m_windows = qobject_cast<AnalysisWindows*>(instance);
    if (!m_windows) {
        m_error = tr("It belongs to another version of Hearthwise.");
        loader.unload();
    }
    return m_windows;
}

} // namespace hw
