#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace hw {

// Where a window whose outer size is `form` stands centred over the outer rectangle `over`.
// C++ integer division truncates toward zero, so an odd difference of -5 moves it by -2.
inline QPoint centredOver(const QRect& over, const QSize& form) {
    return {over.left() + (over.width() - form.width()) / 2,
            over.top() + (over.height() - form.height()) / 2};
}

// The same, kept from beyond the screen's left and top edges; nothing limits the right or
// bottom.
inline QPoint centredOverClamped(const QRect& over, const QSize& form) {
    const QPoint p = centredOver(over, form);
    return {std::max(p.x(), 0), std::max(p.y(), 0)};
}

// A window's outer size, frame included. Before a window is first shown the window manager has
// not framed it yet and its frame geometry is its client size; it will get the same frame as
// `framed` (a window already shown), so that frame stands in for its own.
inline QSize outerSize(const QWidget* window, const QWidget* framed) {
    const QRect frame = window->frameGeometry();
    if (frame.size() != window->size() || framed == nullptr)
        return frame.size();
    const QRect reference = framed->frameGeometry();
    const QRect client = framed->geometry();
    const QMargins margins(client.left() - reference.left(), client.top() - reference.top(),
                           reference.right() - client.right(),
                           reference.bottom() - client.bottom());
    return window->size().grownBy(margins);
}

} // namespace hw
