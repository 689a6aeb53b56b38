#pragma once

#include <QIcon>
#include <QLabel>

namespace hw {

// A picture that reports a left-button click and every mouse movement over it. Given a focus
// policy, it outlines itself while it has the focus and Space or Enter clicks it.
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    // Shows the picture at `resource` at the given size, whatever the picture's own size. Where
    // a pixel of the window is more than one pixel of the screen, the drawing `scalable` (an SVG
    // of the same picture) is rendered at the screen's resolution instead, if there is one.
    ClickablePicture(const QString& resource, const QSize& size, QWidget* parent = nullptr,
                     const QString& scalable = QString());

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
    // The picture for the current device pixel ratio.
    void choosePixmap();

    QString m_resource;
    QIcon m_scalable;
    qreal m_ratio = 0;
    bool m_pressed = false;
};

} // namespace hw
