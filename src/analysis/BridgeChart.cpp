#include "BridgeChart.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

constexpr int Gap = 6;

double lowOf(const BridgeStep& s) {
    return std::min(s.before, s.after);
}

double highOf(const BridgeStep& s) {
    return std::max(s.before, s.after);
}

} // namespace

struct BridgeChart::Layout {
    QRectF plot; // where the bars lie; the scale spans its width
    double rowHeight = 0;
    double barHeight = 0;
    chart::Scale scale;
    int captionRight = 0;  // the captions end here
    double amountLeft = 0; // the amounts begin here

    double x(double value) const { return plot.left() + scale.fraction(value) * plot.width(); }
};

BridgeChart::BridgeChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtNetWorthBridge"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    const QString tip = tr("How the classic answer, which counts costs only, becomes the "
                           "net-worth answer: each bar is what counting one more thing changes");
    setToolTip(tip);
    setStatusTip(tip);
    Accessibility::makeChart(this, tr("From the classic answer to the fair one"));
    Accessibility::describe(this, tr("No figures yet."));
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
    if (m_current >= int(m_steps.size()))
        m_current = -1;
    update();
    describeCurrent();
}

void BridgeChart::clear() {
    setSteps({});
}

void BridgeChart::setCurrentRow(int row) {
    row = row < 0 || row >= int(m_steps.size()) ? -1 : row;
    if (row == m_current)
        return;
    m_current = row;
    update();
    describeCurrent();
}

void BridgeChart::describeCurrent() {
    if (m_steps.empty()) {
        Accessibility::describe(this, tr("No figures yet."));
        return;
    }
    QStringList rows;
    if (m_current >= 0) {
        const BridgeStep& s = m_steps[std::size_t(m_current)];
        rows << s.caption + QStringLiteral(": ") + bridgeAmountText(s);
    }
    for (const BridgeStep& s : m_steps)
        rows << s.caption + QStringLiteral(": ") + bridgeAmountText(s);
    Accessibility::describe(this, rows.join(QStringLiteral("; ")) + QLatin1Char('.'));
}

QSize BridgeChart::sizeHint() const {
    return QSize(520, 330);
}

QSize BridgeChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return QSize(360, 4 * line + 10 * (line + 2));
}

void BridgeChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

BridgeChart::Layout BridgeChart::layout() const {
    Layout l;
    const QFontMetrics fm = fontMetrics();
    int captionWidth = 0;
    int amountWidth = 0;
    double low = 0;
    double high = 0;
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    for (const BridgeStep& s : m_steps) {
        // The two answers are written in bold.
        const QFontMetrics& m = s.isTotal() ? bold : fm;
        captionWidth = std::max(captionWidth, m.horizontalAdvance(s.caption));
        amountWidth = std::max(amountWidth, m.horizontalAdvance(bridgeAmountText(s)));
        low = std::min(low, lowOf(s));
        high = std::max(high, highOf(s));
    }
    l.captionRight = Gap + captionWidth;
    const double left = l.captionRight + 2 * Gap;
    l.amountLeft = std::max(left + 40, double(width() - Gap - amountWidth - 1));
    const double right = l.amountLeft - 2 * Gap;
    // The title and the row read out above, the axis and the legend below.
    const double top = 2 * fm.height() + 2 * Gap;
    const double bottom = height() - 2 * (fm.height() + Gap) - Gap;
    l.plot =
        QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));
    const int labelWidth = std::max(fm.horizontalAdvance(chart::moneyShort(low, QLocale())),
                                    fm.horizontalAdvance(chart::moneyShort(high, QLocale()))) +
                           3 * Gap;
    const int ticks = std::clamp(int(l.plot.width() / std::max(labelWidth, 1)), 2, 8);
    l.scale = chart::niceScale(low, high, ticks);
    l.rowHeight = m_steps.empty() ? 0 : l.plot.height() / double(m_steps.size());
    l.barHeight = std::min(l.rowHeight * 0.66, 1.6 * fm.height());
    return l;
}

QRectF BridgeChart::barRect(int index) const {
    if (index < 0 || std::size_t(index) >= m_steps.size())
        return QRectF();
    const Layout l = layout();
    const BridgeStep& s = m_steps[std::size_t(index)];
    const double left = l.x(lowOf(s));
    const double right = l.x(highOf(s));
    const double middle = l.plot.top() + (index + 0.5) * l.rowHeight;
    // A step too small to see still shows as a sliver.
    return QRectF(left, middle - l.barHeight / 2, std::max(right - left, 1.0), l.barHeight);
}

int BridgeChart::rowAt(const QPointF& point) const {
    if (m_steps.empty())
        return -1;
    const Layout l = layout();
    if (point.y() < l.plot.top() || point.y() >= l.plot.bottom() || l.rowHeight <= 0)
        return -1;
    return std::clamp(int((point.y() - l.plot.top()) / l.rowHeight), 0, int(m_steps.size()) - 1);
}

void BridgeChart::mouseMoveEvent(QMouseEvent* event) {
    setCurrentRow(rowAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void BridgeChart::leaveEvent(QEvent* event) {
    if (!hasFocus())
        setCurrentRow(-1);
    QWidget::leaveEvent(event);
}

void BridgeChart::keyPressEvent(QKeyEvent* event) {
    const int last = int(m_steps.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up:
        setCurrentRow(std::max(0, m_current - 1));
        return;
    case Qt::Key_Down:
        setCurrentRow(m_current < 0 ? 0 : std::min(last, m_current + 1));
        return;
    case Qt::Key_Home:
        setCurrentRow(0);
        return;
    case Qt::Key_End:
        setCurrentRow(last);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void BridgeChart::focusInEvent(QFocusEvent* event) {
    if (m_current < 0 && !m_steps.empty())
        setCurrentRow(0);
    update();
    QWidget::focusInEvent(event);
}

void BridgeChart::focusOutEvent(QFocusEvent* event) {
    setCurrentRow(-1);
    update();
    QWidget::focusOutEvent(event);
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
        painter.drawText(rect(), Qt::AlignCenter, tr("No figures yet"));
        chart::drawFocusFrame(painter, this);
        return;
    }
    const Layout l = layout();

    // The row marked, read out under the title.
    if (m_current >= 0) {
        const BridgeStep& s = m_steps[std::size_t(m_current)];
        painter.drawText(QRectF(Gap, Gap / 2.0 + fm.height(), width() - 2 * Gap, fm.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         s.caption + QStringLiteral(": ") + bridgeAmountText(s));
        QColor band = palette().color(QPalette::Highlight);
        band.setAlpha(50);
        painter.fillRect(QRectF(0, l.plot.top() + m_current * l.rowHeight, width(), l.rowHeight),
                         band);
    }

    const int decimals = chart::stepDecimals(l.scale.Step);
    for (double tick : l.scale.ticks()) {
        const double x = l.x(tick);
        painter.setPen(QPen(chart::gridColour(this), 1));
        painter.drawLine(QPointF(x, l.plot.top()), QPointF(x, l.plot.bottom()));
        painter.setPen(text);
        const QString label = formatMoney(tick, QLocale(), decimals);
        const double w = fm.horizontalAdvance(label);
        painter.drawText(QRectF(x - w / 2 - 2, l.plot.bottom() + 2, w + 4, fm.height()),
                         Qt::AlignCenter, label);
    }

    const QColor buying = chart::seriesColour(towardsBuyingColour(), this);
    const QColor renting = chart::seriesColour(towardsRentingColour(), this);
    const QColor answer = chart::seriesColour(answerColour(), this);
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        const BridgeStep& s = m_steps[i];
        const double middle = l.plot.top() + (double(i) + 0.5) * l.rowHeight;
        const QRectF lane(0, middle - l.rowHeight / 2, width(), l.rowHeight);
        QFont rowFont = font();
        rowFont.setBold(s.isTotal());
        painter.setFont(rowFont);
        painter.setPen(text);
        painter.drawText(QRectF(0, lane.top(), l.captionRight, lane.height()),
                         Qt::AlignRight | Qt::AlignVCenter, s.caption);
        painter.drawText(QRectF(l.amountLeft, lane.top(), width() - l.amountLeft, lane.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, bridgeAmountText(s));
        painter.setFont(font());

        const QColor fill = s.isTotal() ? answer : s.amount >= 0 ? buying : renting;
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawRect(barRect(int(i)));

        // A thin line carries each running total on to the next bar.
        if (i + 1 < m_steps.size()) {
            const double x = l.x(s.after);
            QPen join(text, 1, Qt::DotLine);
            painter.setPen(join);
            painter.drawLine(QPointF(x, middle + l.barHeight / 2),
                             QPointF(x, middle + l.rowHeight - l.barHeight / 2));
        }
    }

    // Zero, where buying and renting are level.
    const double zero = l.x(0);
    painter.setPen(QPen(text, 1.5));
    painter.drawLine(QPointF(zero, l.plot.top()), QPointF(zero, l.plot.bottom()));

    const double legendTop = height() - fm.height() - Gap;
    double x = l.plot.left();
    const auto key = [&](const QColor& colour, const QString& caption) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double side = fm.height() * 0.7;
        painter.drawRect(QRectF(x, legendTop + (fm.height() - side) / 2, side, side));
        x += side + Gap / 2.0;
        painter.setPen(text);
        const double w = fm.horizontalAdvance(caption);
        painter.drawText(QRectF(x, legendTop, w + 1, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         caption);
        x += w + 3 * Gap;
    };
    key(buying, tr("+ towards buying"));
    key(renting, tr("\u2212 towards renting"));
    key(answer, tr("The two answers"));
    chart::drawFocusFrame(painter, this);
}

} // namespace hw
