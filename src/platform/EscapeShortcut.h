#pragma once

#include <QShortcut>

namespace hw {

// Escape closes the window it is made for, as it closes a dialog. Non-modal windows create one
// with `new EscapeShortcut(this)`; it lives as the window's child. A popup or an editor that
// takes Escape for itself (an open drop-down list, a cell being edited) still gets it first.
// It lives here rather than with the widgets so that the help viewer can use it too.
class EscapeShortcut : public QShortcut {
    Q_OBJECT
public:
    explicit EscapeShortcut(QWidget* window);
};

} // namespace hw
