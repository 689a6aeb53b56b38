#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace hw {

namespace {

QMargins ownFrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

bool isFramed(const QWidget* window) {
    return window->frameGeometry().size() != window->size();
}

// Centres a window again, once, when its real frame turns out to differ from the one it was
// placed with.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, const QRect& area, const QMargins& assumed)
        : QObject(window), m_window(window), m_area(area), m_assumed(assumed) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (isFramed(m_window)) {
                const QMargins frame = ownFrameMargins(m_window);
                if (frame != m_assumed)
                    m_window->move(centredOver(m_area, m_window->size().grownBy(frame)));
                deleteLater();
            }
            break;
        case QEvent::Hide:
            deleteLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QRect m_area;
    QMargins m_assumed;
};

} // namespace

QPoint centredOver(const QRect& over, const QSize& outer) {
    return {over.left() + (over.width() - outer.width()) / 2,
            over.top() + (over.height() - outer.height()) / 2};
}

QPoint centredOverClamped(const QRect& over, const QSize& outer) {
    const QPoint p = centredOver(over, outer);
    return {std::max(p.x(), 0), std::max(p.y(), 0)};
}

QMargins expectedFrameMargins(const QWidget* window, const QWidget* framed) {
    if (isFramed(window))
        return ownFrameMargins(window);
    if (framed != nullptr)
        return ownFrameMargins(framed);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        const Qt::WindowType type = other->windowType();
        if (other != window && other->isVisible() && isFramed(other) &&
            (type == Qt::Window || type == Qt::Dialog))
            return ownFrameMargins(other);
    }
    return {};
}

QSize outerSize(const QWidget* window, const QWidget* framed) {
    return window->size().grownBy(expectedFrameMargins(window, framed));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrameMargins(window);
    window->move(centredOver(area, window->size().grownBy(frame)));
    if (!isFramed(window))
        new FrameWatcher(window, area, frame);
}

} // namespace hw
