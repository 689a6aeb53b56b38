#include "TornadoChart.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"
#include "SensitivitySentences.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

double spread(const TornadoRow& row) {
    return std::fabs(row.AdvantageHigh - row.AdvantageLow);
}

} // namespace

TornadoChart::TornadoChart(QWidget* parent) : RowChart(parent) {
    setObjectName(QStringLiteral("chtTornado"));
    const QString tip =
        tr("How far the advantage of buying moves when one input at a time is moved down and up, "
           "the others kept; the widest bar is the input that matters most");
    setIdleToolTip(tip);
    Accessibility::makeChart(this, tr("Tornado chart"));
    describe();
}

void TornadoChart::setRows(const std::vector<TornadoRow>& rows, double advantage) {
    m_rows = rows;
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const TornadoRow& a, const TornadoRow& b) {
        return spread(a) > spread(b);
    });
    m_advantage = advantage;
    rowsChanged();
}

void TornadoChart::clear() {
    setRows({}, 0);
}

QString TornadoChart::rowReading(int index) const {
    const TornadoRow& row = m_rows[std::size_t(index)];
    return tr("%1: at %2, %3; at %4, %5")
        .arg(tornadoCaption(row.Input), tornadoValue(row.Input, row.Low),
             formatMoney(row.AdvantageLow), tornadoValue(row.Input, row.High),
             formatMoney(row.AdvantageHigh));
}

QString TornadoChart::description() const {
    if (m_rows.empty())
        return tr("No figures yet.");
    // The widest bars in words, as the chart shows them from the top.
    QStringList widest;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, m_rows.size()); ++i) {
        const TornadoRow& row = m_rows[i];
        widest << tr("%1 moves it between %2 and %3")
                      .arg(tornadoCaption(row.Input),
                           formatMoney(std::min(row.AdvantageLow, row.AdvantageHigh)),
                           formatMoney(std::max(row.AdvantageLow, row.AdvantageHigh)));
    }
    const QString summary =
        tr("The advantage of buying is %1 today. ").arg(formatMoney(m_advantage)) +
        widest.join(QStringLiteral("; ")) + QLatin1Char('.');
    return currentRow() >= 0 ? rowReading(currentRow()) + QStringLiteral(". ") + summary : summary;
}

QColor TornadoChart::lowColour() {
    return QColor(0x8E, 0x6C, 0xB8);
}

QColor TornadoChart::highColour() {
    return QColor(0x2A, 0x9D, 0x8F);
}

QSize TornadoChart::sizeHint() const {
    return QSize(460, 360);
}

QSize TornadoChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return QSize(300, 5 * line + 10 * (line + 4));
}

RowChart::Layout TornadoChart::layout() const {
    const QFontMetrics fm = fontMetrics();
    Frame frame;
    double valueWidth = 0;
    frame.low = m_advantage;
    frame.high = m_advantage;
    for (const TornadoRow& row : m_rows) {
        frame.captionWidth =
            std::max(frame.captionWidth, double(fm.horizontalAdvance(tornadoCaption(row.Input))));
        valueWidth =
            std::max({valueWidth, double(fm.horizontalAdvance(tornadoValue(row.Input, row.Low))),
                      double(fm.horizontalAdvance(tornadoValue(row.Input, row.High)))});
        frame.low = std::min({frame.low, row.AdvantageLow, row.AdvantageHigh});
        frame.high = std::max({frame.high, row.AdvantageLow, row.AdvantageHigh});
    }
    frame.leftRoom = valueWidth + 2 * Gap;
    frame.rightRoom = valueWidth + 2 * Gap;
    // The row read out, and today's advantage over its line.
    frame.linesAbove = 2;
    frame.barShare = 0.62;
    frame.barLines = 2.0;
    return layoutFor(frame);
}

QRectF TornadoChart::barRect(int index) const {
    if (index < 0 || std::size_t(index) >= m_rows.size())
        return QRectF();
    const Layout l = layout();
    const TornadoRow& row = m_rows[std::size_t(index)];
    const double left = l.x(std::min({m_advantage, row.AdvantageLow, row.AdvantageHigh}));
    const double right = l.x(std::max({m_advantage, row.AdvantageLow, row.AdvantageHigh}));
    const double middle = l.middle(index);
    return QRectF(left, middle - l.barHeight / 2, right - left, l.barHeight);
}

void TornadoChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor text = chart::textColour(this);
    const QFontMetrics fm = fontMetrics();
    if (!isEnabled())
        painter.setOpacity(0.45);

    if (m_rows.empty()) {
        paintEmpty(painter);
        chart::drawFocusFrame(painter, this);
        return;
    }
    const Layout l = layout();
    paintMarkedRow(painter, l, Gap / 2.0);
    paintAxis(painter, l);

    const QColor low = chart::seriesColour(lowColour(), this);
    const QColor high = chart::seriesColour(highColour(), this);
    for (int i = 0; i < rowCount(); ++i) {
        const TornadoRow& row = m_rows[std::size_t(i)];
        const double middle = l.middle(i);
        const QRectF lane(0, middle - l.rowHeight / 2, width(), l.rowHeight);
        paintCaption(painter, l, i, tornadoCaption(row.Input));

        const auto segment = [&](double advantage, const QColor& colour) {
            const double a = l.x(m_advantage);
            const double b = l.x(advantage);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawRect(QRectF(std::min(a, b), middle - l.barHeight / 2,
                                    std::max(std::fabs(b - a), 1.0), l.barHeight));
        };
        // Where both ends lie on one side, the shorter part is drawn over the longer.
        const bool lowIsLonger =
            std::fabs(row.AdvantageLow - m_advantage) >= std::fabs(row.AdvantageHigh - m_advantage);
        if (lowIsLonger) {
            segment(row.AdvantageLow, low);
            segment(row.AdvantageHigh, high);
        } else {
            segment(row.AdvantageHigh, high);
            segment(row.AdvantageLow, low);
        }

        // The end further left carries its value on the left of the bar, the other on the right.
        const bool lowOnLeft = row.AdvantageLow <= row.AdvantageHigh;
        const QString leftText = tornadoValue(row.Input, lowOnLeft ? row.Low : row.High);
        const QString rightText = tornadoValue(row.Input, lowOnLeft ? row.High : row.Low);
        const QRectF bar = barRect(i);
        painter.setPen(text);
        const double leftWidth = fm.horizontalAdvance(leftText) + 1;
        painter.drawText(QRectF(bar.left() - Gap - leftWidth, lane.top(), leftWidth, lane.height()),
                         Qt::AlignRight | Qt::AlignVCenter, leftText);
        painter.drawText(QRectF(bar.right() + Gap, lane.top(), fm.horizontalAdvance(rightText) + 1,
                                lane.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, rightText);
    }

    // Today's advantage, the axis the bars grow from.
    const double base = l.x(m_advantage);
    painter.setPen(QPen(text, 1.5));
    painter.drawLine(QPointF(base, l.plot.top() - Gap / 2.0), QPointF(base, l.plot.bottom()));
    const QString today = tr("Today: %1").arg(formatMoney(m_advantage, QLocale()));
    const double todayWidth = fm.horizontalAdvance(today);
    const double todayLeft =
        std::clamp(base - todayWidth / 2, 0.0, std::max(0.0, width() - todayWidth - 1));
    painter.drawText(QRectF(todayLeft, Gap / 2.0 + fm.height(), todayWidth + 1, fm.height()),
                     Qt::AlignCenter, today);

    paintLegend(painter, l, {{low, tr("Input lowered")}, {high, tr("Input raised")}});
    chart::drawFocusFrame(painter, this);
}

} // namespace hw
