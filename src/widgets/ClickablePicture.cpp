#include "ClickablePicture.h"

#include "DeferredIcon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace hw {

ClickablePicture::ClickablePicture(const QString& resource, const QSize& size, QWidget* parent,
                                   const QString& scalable)
    : QLabel(parent), m_resource(resource) {
    // Read only when a denser screen needs it.
    if (!scalable.isEmpty())
        m_scalable = deferredIcon(scalable);
    setFixedSize(size);
    choosePixmap();
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

void ClickablePicture::choosePixmap() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    // The bitmap as drawn at its own size; an upscaled bitmap would blur, so a denser screen
    // gets the drawing rendered for it.
    if (ratio > 1 && !m_scalable.isNull()) {
        const QPixmap sharp = m_scalable.pixmap(size(), ratio);
        if (!sharp.isNull()) {
            setPixmap(sharp);
            return;
        }
    }
    setPixmap(QPixmap(m_resource));
}

void ClickablePicture::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

// A click is a left press and release both over the picture, as a button's is.
void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void ClickablePicture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickablePicture::paintEvent(QPaintEvent* event) {
    // The window may have moved to a screen of another density since the last painting.
    choosePixmap();
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's focus frame is a faint tint that a busy picture hides; an outline in the
    // selection colour shows on any picture.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace hw
