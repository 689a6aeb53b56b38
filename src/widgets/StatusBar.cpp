#include "StatusBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace hw {

namespace {
constexpr int BarHeight = 19;
constexpr int TextInset = 3;
} // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFixedHeight(BarHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int StatusBar::addPanel(const StatusPanel& panel) {
    panels_.push_back(panel);
    update();
    return int(panels_.size()) - 1;
}

int StatusBar::panelCount() const {
    return int(panels_.size());
}

const StatusPanel& StatusBar::panel(int index) const {
    return panels_.at(std::size_t(index));
}

int StatusBar::indexOf(const QString& name) const {
    for (std::size_t i = 0; i < panels_.size(); ++i)
        if (panels_[i].name == name)
            return int(i);
    return -1;
}

void StatusBar::setPanelText(int index, const QString& text) {
    StatusPanel& p = panels_.at(std::size_t(index));
    if (p.text == text)
        return;
    p.text = text;
    update(panelRect(index));
}

void StatusBar::setPanelWidth(int index, int width) {
    panels_.at(std::size_t(index)).width = std::max(0, width);
    update();
}

void StatusBar::setPanel(int index, const StatusPanel& panel) {
    panels_.at(std::size_t(index)) = panel;
    panels_.at(std::size_t(index)).width = std::max(0, panel.width);
    update();
}

QRect StatusBar::panelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panels_.at(std::size_t(i)).width;
    return QRect(left, 0, panels_.at(std::size_t(index)).width, height());
}

int StatusBar::panelAt(int x) const {
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        const int right = left + panels_[i].width;
        if (x >= left && x < right)
            return int(i);
        left = right;
    }
    return -1;
}

QSize StatusBar::sizeHint() const {
    int width = 0;
    for (const StatusPanel& p : panels_)
        width += p.width;
    return QSize(width, BarHeight);
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    int left = 0;
    for (const StatusPanel& p : panels_) {
        const QRect box(left, 0, p.width, height());
        left += p.width;
        if (p.width <= 0)
            continue;
        if (p.bevel)
            qDrawShadePanel(&painter, box, palette(), true, 1);
        const QRect inside = box.adjusted(TextInset, 1, -TextInset, -1);
        painter.save();
        painter.setClipRect(inside);
        painter.setFont(p.font.resolve(font()));
        painter.setPen(p.color);
        painter.drawText(inside, int(p.alignment) | Qt::TextSingleLine, p.text);
        painter.restore();
    }
}

void StatusBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->modifiers(), at.x(), at.y());
    QWidget::mouseMoveEvent(event);
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release of the same button comes back here.
    event->accept();
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int index = rect().contains(at) ? panelAt(at.x()) : -1;
    if (index >= 0)
        emit panelClick(index, event->button(), event->modifiers(), at.x(), at.y());
    event->accept();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

} // namespace hw
