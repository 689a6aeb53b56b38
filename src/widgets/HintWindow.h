#pragma once

#include <QObject>
#include <QString>

class QApplication;
class QWidget;

namespace hw {

// The application's one popup-hint window, in place of Qt's tooltips: rounded outline, the
// tooltip palette, Arial 9 pt, plain text wrapped at 300 pixels. Only widgets with a toolTip
// (or inside one that has it) show one; the hint shows after hintPause ms of rest and hides
// after hintHidePause ms, and then stays hidden until the mouse has gone to another widget.
// A mouse press, a key press, the wheel or leaving the window hides it at once.
class HintWindow : public QObject {
    Q_OBJECT
public:
    // Installs the one instance on the application (idempotent) and returns it.
    static HintWindow* install(QApplication* app);
    static HintWindow* instance();
    ~HintWindow() override;

    static constexpr int MaxWidth = 300;

    void setHintPause(int ms);
    int hintPause() const;
    void setHintHidePause(int ms);
    int hintHidePause() const;

    // The hint window's widget while a hint is visible, else nullptr (for tests).
    QWidget* visibleHint() const;
    // The text of the visible hint, or an empty string.
    QString visibleHintText() const;
    // The widget whose hint is visible, or nullptr.
    QWidget* hintedWidget() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HintWindow(QObject* parent);
    void mouseMovedTo(const QPoint& global);
    void showPending();
    void hideHint();
    struct Private;
    Private* d;
};

} // namespace hw
