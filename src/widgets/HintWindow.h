#pragma once

#include <QObject>

class QApplication;

namespace hw {

// The application's one popup-hint window, in place of Qt's tooltips: rounded outline, the
// tooltip palette, Arial 9 pt, wrapped at 300 pixels. Only widgets with a toolTip show one; the
// hint shows after hintPause ms of rest and hides after hintHidePause ms.
class HintWindow : public QObject {
    Q_OBJECT
public:
    // Installs the one instance on the application (idempotent) and returns it.
    static HintWindow* install(QApplication* app);
    static HintWindow* instance();

    void setHintPause(int ms);
    int hintPause() const;
    void setHintHidePause(int ms);
    int hintHidePause() const;

    // The hint window's widget while a hint is visible, else nullptr (for tests).
    QWidget* visibleHint() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit HintWindow(QObject* parent);
    struct Private;
    Private* d;
};

} // namespace hw
