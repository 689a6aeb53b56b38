#include "EscapeShortcut.h"

#include <QWidget>

namespace hw {

EscapeShortcut::EscapeShortcut(QWidget* window) : QShortcut(QKeySequence(Qt::Key_Escape), window) {
    setObjectName(QStringLiteral("keyEscapeCloses"));
    setContext(Qt::WindowShortcut);
    connect(this, &QShortcut::activated, window, &QWidget::close);
}

} // namespace hw
