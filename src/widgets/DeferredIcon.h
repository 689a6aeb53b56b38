#pragma once

// An icon read from its file the first time it is drawn or measured, not when it is made. Qt's
// SVG icons read and check their file as soon as they are made, which for the menus' pictures
// would be at start-up, long before a menu opens.

#include <QIcon>
#include <QString>

namespace hw {

QIcon deferredIcon(const QString& path);

} // namespace hw
