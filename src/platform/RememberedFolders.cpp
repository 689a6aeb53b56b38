#include "RememberedFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hw {

namespace {

// The folder itself or, when it is gone, the nearest folder above it that is still there; a
// file dialog given a folder that does not exist starts elsewhere with its name typed in as
// the file's.
QString existingFolder(const QString& path) {
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return QDir::homePath();
        folder = parent;
    }
    return folder;
}

} // namespace

QString RememberedFolders::folder(Kind kind) {
    QString& folder = m_folders.at(static_cast<size_t>(kind));
    if (folder.isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        folder =
            !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    return existingFolder(folder);
}

void RememberedFolders::rememberFolderOf(Kind kind, const QString& filePath) {
    m_folders.at(static_cast<size_t>(kind)) = QFileInfo(filePath).absolutePath();
}

} // namespace hw
