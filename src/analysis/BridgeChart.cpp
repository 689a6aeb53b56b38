/*
 * Paints the steps of the bridge as one row each: caption, bar and amount, with a dotted line
 * carrying the running total down to the next bar. setSteps() replaces the rows, and clear() does
 * the same with none. Positions come from layout(), which measures the current texts and fonts
 * anew on each call, so painting and barRect() agree. The row count, readings and description
 * offered to RowChart come from the same m_steps, and a chart without steps paints only its title,
 * the empty state and the focus frame.
 */
#include "BridgeChart.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

// A step towards renting ends below where it starts, so before and after come in either order: 100
// to 40 gives a low of 40 and a high of 100.
double lowOf(const BridgeStep& s) {
    return std::min(s.before, s.after);
}

double highOf(const BridgeStep& s) {
    return std::max(s.before, s.after);
}

} // namespace

BridgeChart::BridgeChart(QWidget* parent) : RowChart(parent) {
    setObjectName(QStringLiteral("chtNetWorthBridge"));
    const QString tip = tr("How the classic answer, which counts costs only, becomes the "
                           "net-worth answer: each bar is what counting one more thing changes");
    setIdleToolTip(tip);
    Accessibility::makeChart(this, tr("From the classic answer to the fair one"));
    // m_steps is still empty here, so description() answers "No figures yet."
    describe();
}

QColor BridgeChart::towardsBuyingColour() {
    return chart::buyingColour();
}

QColor BridgeChart::towardsRentingColour() {
    return chart::rentingColour();
}

QColor BridgeChart::answerColour() {
    return QColor(0x6B, 0x6B, 0x6B);
}

void BridgeChart::setSteps(const std::vector<BridgeStep>& steps) {
    m_steps = steps;
    rowsChanged();
}

void BridgeChart::clear() {
    setSteps({});
}

// row must be a valid index, as there is no check here: description() passes currentRow() only
// when it is not negative.
QString BridgeChart::rowReading(int row) const {
    const BridgeStep& s = m_steps[std::size_t(row)];
    return s.caption + QStringLiteral(": ") + bridgeAmountText(s);
}

QString BridgeChart::description() const {
    if (m_steps.empty())
        return tr("No figures yet.");
    QStringList rows;
    // The marked row comes first, then again at its place in the full list.
    if (currentRow() >= 0)
        rows << rowReading(currentRow());
    for (int i = 0; i < rowCount(); ++i)
        rows << rowReading(i);
    return rows.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QSize BridgeChart::sizeHint() const {
    return QSize(520, 330);
}

QSize BridgeChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return QSize(360, 4 * line + 10 * (line + 2));
}

RowChart::Layout BridgeChart::layout() const {
    const QFontMetrics fm = fontMetrics();
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    Frame frame;
    double amountWidth = 0;
    for (const BridgeStep& s : m_steps) {
        // The two answers are written in bold.
        const QFontMetrics& m = s.isTotal() ? bold : fm;
        frame.captionWidth = std::max(frame.captionWidth, double(m.horizontalAdvance(s.caption)));
        amountWidth = std::max(amountWidth, double(m.horizontalAdvance(bridgeAmountText(s))));
        // A total starts at 0, so the range of the bars takes in zero and the zero line falls
        // inside the plot.
        frame.low = std::min(frame.low, lowOf(s));
        frame.high = std::max(frame.high, highOf(s));
    }
    frame.leftRoom = 2 * Gap;
    // Two gaps before the amounts, as amountLeft() places them, one after them, and a pixel to
    // spare.
    frame.rightRoom = 3 * Gap + amountWidth + 1;
    // The title and the row read out.
    frame.linesAbove = 2;
    frame.barShare = 0.66;
    frame.barLines = 1.6;
    return layoutFor(frame);
}

QRectF BridgeChart::barRect(int index) const {
    if (index < 0 || std::size_t(index) >= m_steps.size())
        return QRectF();
    const Layout l = layout();
    const BridgeStep& s = m_steps[std::size_t(index)];
    const double left = l.x(lowOf(s));
    const double right = l.x(highOf(s));
    const double middle = l.middle(index);
    // A step too small to see still shows as a sliver.
    return QRectF(left, middle - l.barHeight / 2, std::max(right - left, 1.0), l.barHeight);
}

void BridgeChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor text = chart::textColour(this);
    const QFontMetrics fm = fontMetrics();
    if (!isEnabled())
        painter.setOpacity(0.45);

    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(text);
    const QString title = tr("From the classic answer to the fair one");
    painter.drawText(QRectF(Gap, Gap / 2.0, width() - 2 * Gap, fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(font());

    if (m_steps.empty()) {
        paintEmpty(painter);
        chart::drawFocusFrame(painter, this);
        return;
    }
    const Layout l = layout();
    // The row marked, read out under the title.
    paintMarkedRow(painter, l, Gap / 2.0 + fm.height());
    paintAxis(painter, l);

    const QColor buying = chart::seriesColour(towardsBuyingColour(), this);
    const QColor renting = chart::seriesColour(towardsRentingColour(), this);
    const QColor answer = chart::seriesColour(answerColour(), this);
    const double amounts = amountLeft(l);
    for (int i = 0; i < rowCount(); ++i) {
        const BridgeStep& s = m_steps[std::size_t(i)];
        const double middle = l.middle(i);
        paintCaption(painter, l, i, s.caption, s.isTotal());
        QFont rowFont = font();
        // Bold for totals as in layout(), which measured the amounts in that font; otherwise they
        // could outgrow their room.
        rowFont.setBold(s.isTotal());
        painter.setFont(rowFont);
        painter.drawText(QRectF(amounts, middle - l.rowHeight / 2, width() - amounts, l.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, bridgeAmountText(s));
        painter.setFont(font());

        // A step of exactly 0 takes the buying colour; its sliver is one pixel wide and its text
        // says "none".
        const QColor fill = s.isTotal() ? answer : s.amount >= 0 ? buying : renting;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRect(barRect(i));

        // A thin line carries each running total on to the next bar.
        if (i + 1 < rowCount()) {
            // The line runs from the bottom of this bar to the top of the next, whose middle is
            // one rowHeight lower.
            const double x = l.x(s.after);
            painter.setPen(QPen(text, 1, Qt::DotLine));
            painter.drawLine(QPointF(x, middle + l.barHeight / 2),
                             QPointF(x, middle + l.rowHeight - l.barHeight / 2));
        }
    }

    // Zero, where buying and renting are level.
    const double zero = l.x(0);
    // Drawn after the bars, which would otherwise cover part of it where they start at zero.
    painter.setPen(QPen(text, 1.5));
    painter.drawLine(QPointF(zero, l.plot.top()), QPointF(zero, l.plot.bottom()));

    paintLegend(painter, l,
                {{buying, tr("+ towards buying")},
                 {renting, tr("\u2212 towards renting")},
                 {answer, tr("The two answers")}});
    chart::drawFocusFrame(painter, this);
}

} // namespace hw
