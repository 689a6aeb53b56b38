#pragma once

#include <QLabel>

namespace hw {

// A picture that reports a left-button click and every mouse movement over it. Given a focus
// policy, it outlines itself while it has the focus and Space or Enter clicks it.
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    // Shows the picture at `resource` at the given size, whatever the picture's own size.
    ClickablePicture(const QString& resource, const QSize& size, QWidget* parent = nullptr);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace hw
