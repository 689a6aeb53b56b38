#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace hw {

// Where a window whose outer size (frame included) is `outer` stands centred in `over`, a
// screen's area or another window's frame. C++ integer division truncates toward zero, so an
// odd difference of -5 moves it by -2.
QPoint centredOver(const QRect& over, const QSize& outer);

// The same, kept from beyond the screen's left and top edges; nothing limits the right or
// bottom.
QPoint centredOverClamped(const QRect& over, const QSize& outer);

// The frame a window has or will get: its own once a window manager has framed it. Before that
// it will get the frame of `framed` when given (a window manager frames windows alike), else
// that of another visible window of the program, else none.
QMargins expectedFrameMargins(const QWidget* window, const QWidget* framed = nullptr);

// A window's outer size with the frame it has or will get, as above.
QSize outerSize(const QWidget* window, const QWidget* framed);

// Centres the window's frame on its screen's available area. Before the window is first shown
// its frame can only be guessed; when the guess was wrong, the window is centred again once the
// window manager has framed it.
void centreOnScreen(QWidget* window);

} // namespace hw
