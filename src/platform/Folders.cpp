#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace hw {

QString programFolder() {
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/';
}

QString settingsFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(base).absolutePath() + QStringLiteral("/Corvessa/Hearthwise/");
}

} // namespace hw
