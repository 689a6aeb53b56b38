#include "RememberedFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hw {

QString RememberedFolders::folder(Kind kind) {
    QString& folder = m_folders.at(static_cast<size_t>(kind));
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

void RememberedFolders::rememberFolderOf(Kind kind, const QString& filePath) {
    m_folders.at(static_cast<size_t>(kind)) = QFileInfo(filePath).absolutePath();
}

} // namespace hw
