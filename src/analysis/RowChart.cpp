/*
 * Does the geometry, the painting and the input handling for a chart whose rows, readings and
 * layout() come from a subclass. layoutFor() turns a Frame into a Layout, and the axis labels, the
 * painting and rowAt() all work from a Layout, so what is drawn and what the mouse hits agree.
 * Mouse, keyboard and focus events move the mark through setCurrentRow(), which updates the tool
 * tip, repaints and tells screen readers. After replacing its rows, a subclass has to call
 * rowsChanged() so that the mark and its texts match them.
 */
#include "RowChart.h"

#include "Accessibility.h"
#include "NetWorthSentences.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace hw {

RowChart::RowChart(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

// A row outside 0 to rowCount() - 1 clears the mark: with 5 rows, both 5 and -3 become -1. The
// early return keeps mouse moves within one row from repainting and announcing it again. The new
// row is stored before describe(), since description() puts the marked row's reading first.
void RowChart::setCurrentRow(int row) {
    row = row < 0 || row >= rowCount() ? -1 : row;
    if (row == m_current)
        return;
    m_current = row;
    setToolTip(row >= 0 ? rowReading(row) : m_idleTip);
    update();
    describe();
}

void RowChart::setIdleToolTip(const QString& tip) {
    m_idleTip = tip;
    setStatusTip(tip);
    if (m_current < 0)
        setToolTip(tip);
}

QString RowChart::currentReading() const {
    return m_current >= 0 && m_current < rowCount() ? rowReading(m_current) : QString();
}

void RowChart::describe() {
    Accessibility::describe(this, description());
}

// Writes m_current directly and refreshes in any case, because setCurrentRow() would return early
// for an unchanged index even though that row may now read differently.
void RowChart::rowsChanged() {
    if (m_current >= rowCount())
        m_current = -1;
    setToolTip(m_current >= 0 ? rowReading(m_current) : m_idleTip);
    update();
    describe();
}

// With a font height of 16, a caption width of 120, leftRoom 10 and one line above, the plot
// starts at x 136 and y 28. In a widget 300 high it ends at y 250, so 4 rows get 55.5 each and the
// default bar limits give min(36.63, 25.6) = 25.6.
RowChart::Layout RowChart::layoutFor(const Frame& frame) const {
    Layout l;
    const QFontMetrics fm = fontMetrics();
    l.captionRight = Gap + frame.captionWidth;
    const double left = l.captionRight + frame.leftRoom;
    const double right = width() - frame.rightRoom;
    const double top = frame.linesAbove * fm.height() + 2 * Gap;
    // The axis labels and the legend below.
    const double bottom = height() - 2 * (fm.height() + Gap) - Gap;
    // At least one pixel each way, so a tiny widget does not get an inverted plot. The scale comes
    // after it because the ticks are chosen for the plot's width.
    l.plot =
        QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
    l.scale = chart::moneyTicks(this, l.plot.width(), frame.low, frame.high);
    const int rows = rowCount();
    l.rowHeight = rows == 0 ? 0 : l.plot.height() / double(rows);
    l.barHeight = std::min(l.rowHeight * frame.barShare, frame.barLines * fm.height());
    return l;
}

// Only y counts, so the captions belong to their rows too. With the plot's top at 28 and rows of
// 55.5, y 100 gives 72 / 55.5 = 1.29, row 1; the clamp catches a quotient rounded up to the row
// count at the bottom edge.
int RowChart::rowAt(const QPointF& point) const {
    const int rows = rowCount();
    if (rows == 0)
        return -1;
    const Layout l = layout();
    if (point.y() < l.plot.top() || point.y() >= l.plot.bottom() || l.rowHeight <= 0)
        return -1;
    return std::clamp(int((point.y() - l.plot.top()) / l.rowHeight), 0, rows - 1);
}

std::vector<RowChart::AxisLabel> RowChart::axisLabels() const {
    return rowCount() == 0 ? std::vector<AxisLabel>{} : axisLabels(layout());
}

std::vector<RowChart::AxisLabel> RowChart::axisLabels(const Layout& l) const {
    const QFontMetrics fm = fontMetrics();
    const int decimals = chart::stepDecimals(l.scale.Step);
    std::vector<AxisLabel> labels;
    for (double tick : l.scale.ticks()) {
        const QString text = formatMoney(tick, QLocale(), decimals);
        const double w = fm.horizontalAdvance(text);
        const double x = l.x(tick);
        const QRectF rect(x - w / 2 - 2, l.plot.bottom() + 2, w + 4, fm.height());
        // Too narrow a chart for even two labels keeps the first of each pair that would touch.
        if (!labels.empty() && rect.left() < labels.back().rect.right() + Gap)
            continue;
        labels.push_back({tick, text, rect});
    }
    return labels;
}

// Each tick gets its grid line, including those whose label axisLabels() left out.
void RowChart::paintAxis(QPainter& painter, const Layout& l) const {
    painter.setPen(QPen(chart::gridColour(this), 1));
    for (double tick : l.scale.ticks()) {
        const double x = l.x(tick);
        painter.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
    }
    painter.setPen(chart::textColour(this));
    for (const AxisLabel& label : axisLabels(l))
        painter.drawText(label.rect, Qt::AlignCenter, label.text);
}

void RowChart::paintMarkedRow(QPainter& painter, const Layout& l, double readingTop) const {
    if (m_current < 0 || m_current >= rowCount())
        return;
    QColor band = palette().color(QPalette::Highlight);
    band.setAlpha(50);
    painter.fillRect(QRectF(0, l.plot.top() + m_current * l.rowHeight, width(), l.rowHeight), band);
    painter.setPen(chart::textColour(this));
    // Where the line is too narrow, screen readers and the hint still have all of it.
    const double room = width() - 2 * Gap;
    painter.drawText(QRectF(Gap, readingTop, room, fontMetrics().height()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(rowReading(m_current), Qt::ElideRight, int(room)));
}

void RowChart::paintCaption(QPainter& painter, const Layout& l, int row, const QString& caption,
                            bool bold) const {
    QFont captionFont = font();
    captionFont.setBold(bold);
    painter.setFont(captionFont);
    painter.setPen(chart::textColour(this));
    painter.drawText(QRectF(0, l.middle(row) - l.rowHeight / 2, l.captionRight, l.rowHeight),
                     Qt::AlignRight | Qt::AlignVCenter, caption);
    // The painter goes back to the widget's font so that a bold caption does not affect later
    // text.
    painter.setFont(font());
}

// Uses the lower of the two text lines that layoutFor() keeps free below the plot; the axis labels
// have the upper one.
void RowChart::paintLegend(QPainter& painter, const Layout& l, const std::vector<Key>& keys) const {
    const QFontMetrics fm = fontMetrics();
    const double top = height() - fm.height() - Gap;
    const double side = fm.height() * 0.7;
    double x = l.plot.left();
    for (const Key& key : keys) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(key.colour);
        painter.drawRect(QRectF(x, top + (fm.height() - side) / 2, side, side));
        x += side + Gap / 2.0;
        painter.setPen(chart::textColour(this));
        const double w = fm.horizontalAdvance(key.caption);
        painter.drawText(QRectF(x, top, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         key.caption);
        x += w + 3 * Gap;
    }
}

void RowChart::paintEmpty(QPainter& painter) const {
    painter.setPen(chart::textColour(this));
    painter.drawText(rect(), Qt::AlignCenter, tr("No figures yet"));
}

void RowChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void RowChart::mouseMoveEvent(QMouseEvent* event) {
    setCurrentRow(rowAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void RowChart::leaveEvent(QEvent* event) {
    // A focused chart keeps its mark when the mouse leaves; focusOutEvent() likewise keeps it
    // while the mouse is over the chart.
    if (!hasFocus())
        setCurrentRow(-1);
    QWidget::leaveEvent(event);
}

void RowChart::keyPressEvent(QKeyEvent* event) {
    const int last = rowCount() - 1;
    // The keypad modifier is masked out because macOS sets it for the arrow keys. With another
    // modifier held, or no rows, the key goes to QWidget.
    if (last < 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentRow(std::max(0, m_current - 1));
        break;
    case Qt::Key_Down:
        setCurrentRow(m_current < 0 ? 0 : std::min(last, m_current + 1));
        break;
    case Qt::Key_Home:
        setCurrentRow(0);
        break;
    case Qt::Key_End:
        setCurrentRow(last);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void RowChart::focusInEvent(QFocusEvent* event) {
    // A keyboard user starts at the top row.
    if (m_current < 0 && rowCount() > 0)
        setCurrentRow(0);
    update();
    QWidget::focusInEvent(event);
}

void RowChart::focusOutEvent(QFocusEvent* event) {
    if (!underMouse())
        setCurrentRow(-1);
    update();
    QWidget::focusOutEvent(event);
}

} // namespace hw
