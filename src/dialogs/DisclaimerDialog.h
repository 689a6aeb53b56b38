#pragma once

#include <QDialog>

#include <functional>

namespace hw {

class Shell;

// The Disclaimer window: the calculations carry no warranty. A fresh one is made for every
// showing and frees itself when it closes.
class DisclaimerDialog : public QDialog {
    Q_OBJECT
public:
    // `place` puts the window where it belongs as it is made; empty leaves it where it is. Links
    // in the text open through `shell`.
    explicit DisclaimerDialog(Shell& shell, const std::function<void(QWidget* window)>& place = {},
                              QWidget* parent = nullptr);
};

} // namespace hw
