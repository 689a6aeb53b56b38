#include "StatusBar.h"

#include "Accessibility.h"
#include "StatusBarAccessible.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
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
    Accessibility::install();
}

int StatusBar::addPanel(const StatusPanel& panel) {
    m_panels.push_back(panel);
    update();
    return int(m_panels.size()) - 1;
}

int StatusBar::panelCount() const {
    return int(m_panels.size());
}

const StatusPanel& StatusBar::panel(int index) const {
    return m_panels.at(std::size_t(index));
}

int StatusBar::indexOf(const QString& name) const {
    for (std::size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].name == name)
            return int(i);
    return -1;
}

void StatusBar::setPanelText(int index, const QString& text) {
    StatusPanel& p = m_panels.at(std::size_t(index));
    if (p.text == text)
        return;
    p.text = text;
    update(panelRect(index));
    StatusBarAccessible::panelTextChanged(this, index);
}

void StatusBar::setPanelWidth(int index, int width) {
    m_panels.at(std::size_t(index)).width = std::max(0, width);
    update();
}

void StatusBar::setPanel(int index, const StatusPanel& panel) {
    m_panels.at(std::size_t(index)) = panel;
    m_panels.at(std::size_t(index)).width = std::max(0, panel.width);
    update();
    StatusBarAccessible::panelTextChanged(this, index);
}

QRect StatusBar::panelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_panels.at(std::size_t(i)).width;
    return QRect(left, 0, m_panels.at(std::size_t(index)).width, height());
}

int StatusBar::panelAt(int x) const {
    int left = 0;
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        const int right = left + m_panels[i].width;
        if (x >= left && x < right)
            return int(i);
        left = right;
    }
    return -1;
}

QSize StatusBar::sizeHint() const {
    int width = 0;
    for (const StatusPanel& p : m_panels)
        width += p.width;
    return QSize(width, BarHeight);
}

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    int left = 0;
    for (const StatusPanel& p : m_panels) {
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
    if (event->button() == Qt::RightButton) {
        m_rightPressed = true;
        m_menuHeldBack = false;
    }
    // Taken, so that the release of the same button comes back here.
    event->accept();
}

void StatusBar::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int index = rect().contains(at) ? panelAt(at.x()) : -1;
    const bool menuWaits = event->button() == Qt::RightButton && m_menuHeldBack;
    if (event->button() == Qt::RightButton)
        m_rightPressed = m_menuHeldBack = false;
    event->accept();
    QPointer<StatusBar> self(this);
    if (index >= 0)
        emit panelClick(index, event->button(), event->modifiers(), at.x(), at.y());
    if (!menuWaits || !self || !parentWidget())
        return;
    // Asked of the widgets below, as if the bar had passed the request on at the press; the
    // application hands it on up to the window when a parent does not take it.
    QWidget* parent = parentWidget();
    QContextMenuEvent request(QContextMenuEvent::Mouse, mapTo(parent, at),
                              event->globalPosition().toPoint(), event->modifiers());
    QCoreApplication::sendEvent(parent, &request);
}

void StatusBar::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = event->pos();
    const int index =
        event->reason() == QContextMenuEvent::Mouse && rect().contains(at) ? panelAt(at.x()) : -1;
    if (index < 0) {
        event->ignore();
        return;
    }
    if (!m_panels[std::size_t(index)].contextMenu) {
        event->accept();
        return;
    }
    if (m_rightPressed) {
        m_menuHeldBack = true;
        event->accept();
        return;
    }
    // The release has been seen already (menus asked for on release): nothing to wait for.
    event->ignore();
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

} // namespace hw
