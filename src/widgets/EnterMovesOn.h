#pragma once

#include <QObject>

class QWidget;

namespace hw {

// Return and keypad Enter in a watched field move the focus on as Tab does, so that leaving the
// field does whatever leaving it by Tab does (and nothing more). Meant for plain windows; in a
// dialog Enter belongs to the default button.
class EnterMovesOn : public QObject {
    Q_OBJECT
public:
    explicit EnterMovesOn(QObject* parent);

    // Starts watching a field. For an editable drop-down box pass the box; its line edit is
    // watched with it.
    void watch(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace hw
