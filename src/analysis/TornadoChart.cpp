#include "TornadoChart.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"
#include "SensitivitySentences.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

constexpr int Gap = 6;

double spread(const TornadoRow& row) {
    return std::fabs(row.AdvantageHigh - row.AdvantageLow);
}

} // namespace

struct TornadoChart::Layout {
    QRectF plot; // where the bars lie; the scale spans its width
    double rowHeight = 0;
    double barHeight = 0;
    chart::Scale scale;
    int captionRight = 0; // the captions end here

    double x(double value) const { return plot.left() + scale.fraction(value) * plot.width(); }
};

TornadoChart::TornadoChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtTornado"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const QString tip = QStringLiteral(
        "How far the advantage of buying moves when one input at a time is moved down and up, "
        "the others kept; the widest bar is the input that matters most");
    setToolTip(tip);
    setStatusTip(tip);
    Accessibility::makeChart(this, tr("Tornado chart"));
    Accessibility::describe(this, tr("No figures yet."));
}

void TornadoChart::setRows(const std::vector<TornadoRow>& rows, double advantage) {
    m_rows = rows;
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const TornadoRow& a, const TornadoRow& b) {
        return spread(a) > spread(b);
    });
    m_advantage = advantage;
    update();
    // The widest bars in words, as the chart shows them from the top.
    QStringList widest;
    for (std::size_t i = 0; i < std::min<std::size_t>(3, m_rows.size()); ++i) {
        const TornadoRow& row = m_rows[i];
        widest << tr("%1 moves it between %2 and %3")
                      .arg(tornadoCaption(row.Input),
                           formatMoney(std::min(row.AdvantageLow, row.AdvantageHigh)),
                           formatMoney(std::max(row.AdvantageLow, row.AdvantageHigh)));
    }
    Accessibility::describe(
        this, widest.isEmpty()
                  ? tr("No figures yet.")
                  : tr("The advantage of buying is %1 today. ").arg(formatMoney(advantage)) +
                        widest.join(QStringLiteral("; ")) + QLatin1Char('.'));
}

void TornadoChart::clear() {
    m_rows.clear();
    m_advantage = 0;
    update();
    Accessibility::describe(this, tr("No figures yet."));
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
    return QSize(300, 4 * line + 10 * (line + 4));
}

void TornadoChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

TornadoChart::Layout TornadoChart::layout() const {
    Layout l;
    const QFontMetrics fm = fontMetrics();
    int captionWidth = 0;
    int valueWidth = 0;
    double low = m_advantage;
    double high = m_advantage;
    for (const TornadoRow& row : m_rows) {
        captionWidth = std::max(captionWidth, fm.horizontalAdvance(tornadoCaption(row.Input)));
        valueWidth =
            std::max({valueWidth, fm.horizontalAdvance(tornadoValue(row.Input, row.Low, QLocale())),
                      fm.horizontalAdvance(tornadoValue(row.Input, row.High, QLocale()))});
        low = std::min({low, row.AdvantageLow, row.AdvantageHigh});
        high = std::max({high, row.AdvantageLow, row.AdvantageHigh});
    }
    l.captionRight = Gap + captionWidth;
    const double left = l.captionRight + Gap + valueWidth + Gap;
    const double right = width() - Gap - valueWidth - Gap;
    const double top = fm.height() + 2 * Gap;
    const double bottom = height() - 2 * (fm.height() + Gap) - Gap;
    l.plot =
        QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), std::max(top + 1, bottom)));

    // As many ticks as their labels leave room for.
    const int labelWidth = std::max(fm.horizontalAdvance(chart::moneyShort(low, QLocale())),
                                    fm.horizontalAdvance(chart::moneyShort(high, QLocale()))) +
                           3 * Gap;
    const int ticks = std::clamp(int(l.plot.width() / std::max(labelWidth, 1)), 2, 8);
    l.scale = chart::niceScale(low, high, ticks);
    l.rowHeight = m_rows.empty() ? 0 : l.plot.height() / double(m_rows.size());
    l.barHeight = std::min(l.rowHeight * 0.62, 2.0 * fm.height());
    return l;
}

QRectF TornadoChart::barRect(int index) const {
    if (index < 0 || std::size_t(index) >= m_rows.size())
        return QRectF();
    const Layout l = layout();
    const TornadoRow& row = m_rows[std::size_t(index)];
    const double left = l.x(std::min({m_advantage, row.AdvantageLow, row.AdvantageHigh}));
    const double right = l.x(std::max({m_advantage, row.AdvantageLow, row.AdvantageHigh}));
    const double middle = l.plot.top() + (index + 0.5) * l.rowHeight;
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
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, tr("No figures yet"));
        return;
    }
    const Layout l = layout();

    // Grid and money axis.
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

    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const TornadoRow& row = m_rows[i];
        const double middle = l.plot.top() + (double(i) + 0.5) * l.rowHeight;
        const QRectF lane(0, middle - l.rowHeight / 2, width(), l.rowHeight);

        painter.setPen(text);
        painter.drawText(QRectF(0, lane.top(), l.captionRight, lane.height()),
                         Qt::AlignRight | Qt::AlignVCenter, tornadoCaption(row.Input));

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
            segment(row.AdvantageLow, chart::seriesColour(lowColour(), this));
            segment(row.AdvantageHigh, chart::seriesColour(highColour(), this));
        } else {
            segment(row.AdvantageHigh, chart::seriesColour(highColour(), this));
            segment(row.AdvantageLow, chart::seriesColour(lowColour(), this));
        }

        // The end further left carries its value on the left of the bar, the other on the right.
        const bool lowOnLeft = row.AdvantageLow <= row.AdvantageHigh;
        const QString leftText = tornadoValue(row.Input, lowOnLeft ? row.Low : row.High, QLocale());
        const QString rightText =
            tornadoValue(row.Input, lowOnLeft ? row.High : row.Low, QLocale());
        const double left = l.x(std::min({m_advantage, row.AdvantageLow, row.AdvantageHigh}));
        const double right = l.x(std::max({m_advantage, row.AdvantageLow, row.AdvantageHigh}));
        painter.setPen(text);
        painter.drawText(QRectF(left - Gap - 400, lane.top(), 400, lane.height()),
                         Qt::AlignRight | Qt::AlignVCenter, leftText);
        painter.drawText(QRectF(right + Gap, lane.top(), 400, lane.height()),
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
    painter.drawText(QRectF(todayLeft, Gap / 2.0, todayWidth + 1, fm.height()), Qt::AlignCenter,
                     today);

    // Legend.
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
    key(chart::seriesColour(lowColour(), this), tr("Input lowered"));
    key(chart::seriesColour(highColour(), this), tr("Input raised"));
}

} // namespace hw
