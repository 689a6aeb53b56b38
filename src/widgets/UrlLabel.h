#pragma once

#include <QLabel>
#include <QTimer>

namespace hw {

class Shell;

// A link label: hand pointer, blue underlined text that turns red while the mouse is over it
// (both lightened where the background is dark).
// The hot state ends once the mouse has left, which the label checks every 100 ms while hot.
// It can also serve hidden, as the launcher that holds the last address handed to it.
class UrlLabel : public QLabel {
    Q_OBJECT
public:
    // Addresses go to `shell`.
    explicit UrlLabel(Shell& shell, QWidget* parent = nullptr);

    void setUrl(const QString& url);
    QString url() const;
    // Hands url() to the shell; false when it is empty (nothing is opened) or the shell
    // could not open it. A shell failure sounds the default beep, and so does a launcher that
    // fails after launch() has returned.
    bool launch();
    bool isHot() const; // the mouse is over it

    static constexpr int HotCheckInterval = 100;

signals:
    // Released over the label with the left button; the label's own url() is launched after.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setHot(bool hot);
    void applyColour();
    void checkHot();

    Shell& shell_;
    QString url_;
    bool hot_ = false;
    QTimer hotCheck_;
};

} // namespace hw
