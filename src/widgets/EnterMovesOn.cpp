#include "EnterMovesOn.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace hw {

EnterMovesOn::EnterMovesOn(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("enterMovesOn"));
}

void EnterMovesOn::watch(QWidget* field) {
    field->installEventFilter(this);
    if (auto* box = qobject_cast<QComboBox*>(field); box && box->lineEdit())
        box->lineEdit()->installEventFilter(this);
}

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* field = qobject_cast<QWidget*>(watched);
    if (!field || !field->isEnabled())
        return false;
    // The Tab goes to the watched widget as if typed there, so the focus chain, the reason
    // the field sees for losing the focus and everything that hangs on it are those of Tab.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(field, &tab);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(field, &release);
    return true;
}

} // namespace hw
