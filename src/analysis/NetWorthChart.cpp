#include "NetWorthChart.h"

#include "ChartStyle.h"
#include "NetWorthSentences.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hw {

namespace {

// A tick every 1, 2 or 5 times a power of ten years, at most ten of them.
double yearStep(int32_t years) {
    for (double scale = 1;; scale *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            if (years / (m * scale) <= 10)
                return m * scale;
        }
    }
}

void hideFromLegend(QLegend* legend, QAbstractSeries* series) {
    for (QLegendMarker* marker : legend->markers(series))
        marker->setVisible(false);
}

// Decimals that a tick label needs for its step to read exactly (2.5 needs one more).
int stepDecimals(double step) {
    int decimals = 0;
    while (decimals < 2 && std::fabs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

bool crosses(const QLineF& line, const QRectF& rect) {
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    const QLineF edges[] = {{rect.topLeft(), rect.topRight()},
                            {rect.bottomLeft(), rect.bottomRight()},
                            {rect.topLeft(), rect.bottomLeft()},
                            {rect.topRight(), rect.bottomRight()}};
    for (const QLineF& edge : edges) {
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

AxisScale niceScale(double low, double high) {
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    chart::singleValueBand(low, high);
    // From zero where that costs little room, so the two lines are seen at their true sizes.
    if (low > 0 && low <= 0.4 * high)
        low = 0;
    if (high < 0 && high >= 0.4 * low)
        high = 0;
    AxisScale scale = niceAxisScale(low, high, 6);
    // A line that runs along the frame is hard to see: leave a little room beyond the data.
    const double room = 0.02 * (scale.Maximum - scale.Minimum);
    if (scale.Maximum - high < room && high != 0) {
        scale.Maximum += scale.Step;
        ++scale.TickCount;
    }
    if (low - scale.Minimum < room && low != 0) {
        scale.Minimum -= scale.Step;
        ++scale.TickCount;
    }
    return scale;
}

MoneyAxis::MoneyAxis(QObject* parent) : QCategoryAxis(parent) {
    setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
}

void MoneyAxis::setScale(const AxisScale& scale) {
    const QLocale locale;
    if (scale.Minimum == m_scale.Minimum && scale.Maximum == m_scale.Maximum &&
        scale.Step == m_scale.Step && locale == m_locale)
        return;
    m_scale = scale;
    m_locale = locale;
    const int decimals = stepDecimals(scale.Step);
    for (const QString& label : categoriesLabels())
        remove(label);
    // The first category ends at the lowest tick, so that it is labelled too.
    setStartValue(scale.Minimum - scale.Step);
    const int ticks = int(std::lround((scale.Maximum - scale.Minimum) / scale.Step));
    for (int i = 0; i <= ticks; ++i) {
        const double at = scale.Minimum + i * scale.Step;
        append(formatMoney(std::fabs(at) < scale.Step / 2 ? 0.0 : at, locale, decimals), at);
    }
    setRange(scale.Minimum, scale.Maximum);
}

void setUpYearChart(QChart& chart, QValueAxis& years, MoneyAxis& money) {
    chart.setBackgroundRoundness(0);
    chart.setMargins(QMargins(4, 10, 14, 2));
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    years.setTitleText(QCoreApplication::translate("hw", "Year"));
    years.setLabelFormat(QStringLiteral("%.0f"));
    years.setTickType(QValueAxis::TicksDynamic);
    years.setTickAnchor(0);
    chart.addAxis(&years, Qt::AlignBottom);
    chart.addAxis(&money, Qt::AlignLeft);
    chart.legend()->setAlignment(Qt::AlignBottom);
}

void setYearRange(QValueAxis& years, int32_t lastYear, bool pointsShown) {
    const double room = pointsShown ? std::max(0.1, 0.04 * (lastYear - 1)) : 0;
    if (lastYear >= 2)
        years.setRange(1 - room, lastYear + room);
    else
        years.setRange(0.5, 1.5);
    years.setTickInterval(yearStep(std::max(lastYear, 1)));
}

NetWorthChart::NetWorthChart()
    : m_buying(new QLineSeries(this)), m_renting(new QLineSeries(this)),
      m_breakEvenLine(new QLineSeries(this)), m_breakEvenPoint(new QScatterSeries(this)),
      m_years(new QValueAxis(this)), m_money(new MoneyAxis(this)),
      m_breakEvenLabel(new QGraphicsSimpleTextItem(this)) {
    setObjectName(QStringLiteral("chartNetWorth"));
    m_buying->setObjectName(QStringLiteral("seriesNetWorthBuy"));
    m_renting->setObjectName(QStringLiteral("seriesNetWorthRent"));
    m_breakEvenLine->setObjectName(QStringLiteral("seriesBreakEvenLine"));
    m_breakEvenPoint->setObjectName(QStringLiteral("seriesBreakEven"));
    m_years->setObjectName(QStringLiteral("axisYears"));
    m_money->setObjectName(QStringLiteral("axisNetWorth"));

    m_buying->setName(tr("Net worth if buying"));
    m_renting->setName(tr("Net worth if renting"));
    m_buying->setPen(QPen(chart::buyingColour(), 2.5));
    m_renting->setPen(QPen(chart::rentingColour(), 2.5));
    m_breakEvenLine->setPen(QPen(chart::breakEvenColour(), 1.5, Qt::DashLine));
    m_breakEvenPoint->setColor(chart::breakEvenColour());
    m_breakEvenPoint->setBorderColor(chart::breakEvenTextColour());
    m_breakEvenPoint->setMarkerSize(10);

    setUpYearChart(*this, *m_years, *m_money);
    m_money->setTitleText(tr("Net worth"));
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(m_buying), static_cast<QXYSeries*>(m_renting),
          static_cast<QXYSeries*>(m_breakEvenLine), static_cast<QXYSeries*>(m_breakEvenPoint)}) {
        addSeries(series);
        series->attachAxis(m_years);
        series->attachAxis(m_money);
    }
    hideFromLegend(legend(), m_breakEvenLine);
    hideFromLegend(legend(), m_breakEvenPoint);

    m_breakEvenLabel->setBrush(chart::breakEvenTextColour());
    m_breakEvenLabel->setZValue(100);
    m_breakEvenLabel->hide();
    connect(this, &QChart::plotAreaChanged, this, [this] { placeBreakEvenLabel(); });
    setYears({}, std::nullopt);
}

void NetWorthChart::setYears(const std::vector<NetWorthYear>& years,
                             std::optional<int32_t> breakEvenYear) {
    QList<QPointF> buy;
    QList<QPointF> rent;
    buy.reserve(qsizetype(years.size()));
    rent.reserve(qsizetype(years.size()));
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    int32_t last = 0;
    const NetWorthYear* atBreakEven = nullptr;
    for (const NetWorthYear& row : years) {
        buy.push_back(QPointF(row.Year, row.NetWorthBuy));
        rent.push_back(QPointF(row.Year, row.NetWorthRent));
        low = std::min({low, row.NetWorthBuy, row.NetWorthRent});
        high = std::max({high, row.NetWorthBuy, row.NetWorthRent});
        last = std::max(last, row.Year);
        if (breakEvenYear && row.Year == *breakEvenYear)
            atBreakEven = &row;
    }
    if (years.empty()) {
        low = 0;
        high = 1;
    }
    m_buying->replace(buy);
    m_renting->replace(rent);
    const bool points = years.size() <= std::size_t(MostYearsWithPoints);
    m_buying->setPointsVisible(points);
    m_renting->setPointsVisible(points);

    setYearRange(*m_years, last, points && !years.empty());
    const AxisScale scale = niceScale(low, high);
    m_money->setScale(scale);

    if (atBreakEven) {
        m_breakEven = QPointF(atBreakEven->Year, atBreakEven->NetWorthBuy);
        // A drop line from the point to the year axis; above the point it would cross the label.
        m_breakEvenLine->replace(QList<QPointF>{{m_breakEven->x(), scale.Minimum}, *m_breakEven});
        m_breakEvenPoint->replace(QList<QPointF>{*m_breakEven});
        m_breakEvenLabel->setText(tr("Break-even: year %1").arg(atBreakEven->Year));
    } else {
        m_breakEven.reset();
        m_breakEvenLine->clear();
        m_breakEvenPoint->clear();
    }
    placeBreakEvenLabel();
}

QRectF NetWorthChart::breakEvenLabelRect() const {
    if (!m_breakEvenLabel->isVisible())
        return {};
    return m_breakEvenLabel->mapRectToParent(m_breakEvenLabel->boundingRect());
}

// The label goes beside the point where it crosses no line, trying the four corners first and
// then places further up and down the drop line; where none is free, the one crossing fewest.
void NetWorthChart::placeBreakEvenLabel() {
    const QRectF area = plotArea();
    if (!m_breakEven || area.isEmpty()) {
        m_breakEvenLabel->hide();
        return;
    }
    std::vector<QLineF> lines;
    for (QLineSeries* series : {m_buying, m_renting, m_breakEvenLine}) {
        const QList<QPointF> points = series->points();
        for (qsizetype i = 1; i < points.size(); ++i)
            lines.emplace_back(mapToPosition(points[i - 1], series),
                               mapToPosition(points[i], series));
    }
    const QPointF p = mapToPosition(*m_breakEven, m_breakEvenPoint);
    const double r = m_breakEvenPoint->markerSize() / 2 + 1;
    const QRectF marker(p.x() - r, p.y() - r, 2 * r, 2 * r);
    const QSizeF size = m_breakEvenLabel->boundingRect().size();
    constexpr double Gap = 6;
    constexpr double Pad = 2;

    std::vector<QPointF> corners;
    for (double step = 0; step <= area.height(); step += size.height()) {
        for (double side : {1.0, -1.0}) {
            const double x = side > 0 ? p.x() + Gap : p.x() - Gap - size.width();
            corners.emplace_back(x, p.y() - Gap - size.height() - step);
            corners.emplace_back(x, p.y() + Gap + step);
        }
    }
    QPointF best = corners.front();
    int bestCrossings = std::numeric_limits<int>::max();
    for (const QPointF& corner : corners) {
        const QRectF rect = QRectF(corner, size).adjusted(-Pad, -Pad, Pad, Pad);
        if (!area.contains(rect))
            continue;
        int crossings = rect.intersects(marker) ? 1 : 0;
        for (const QLineF& line : lines)
            crossings += crosses(line, rect) ? 1 : 0;
        if (crossings < bestCrossings) {
            best = corner;
            bestCrossings = crossings;
            if (crossings == 0)
                break;
        }
    }
    m_breakEvenLabel->setPos(best);
    m_breakEvenLabel->show();
}

} // namespace hw
