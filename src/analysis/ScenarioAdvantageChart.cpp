#include "ScenarioAdvantageChart.h"

#include "ChartStyle.h"

#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <utility>

namespace hw {

ScenarioAdvantageChart::ScenarioAdvantageChart()
    : m_years(new QValueAxis(this)), m_money(new MoneyAxis(this)), m_zero(new QLineSeries(this)),
      m_empty(new QGraphicsSimpleTextItem(this)) {
    setObjectName(QStringLiteral("chartScenarioAdvantage"));
    m_years->setObjectName(QStringLiteral("axisYears"));
    m_money->setObjectName(QStringLiteral("axisAdvantage"));
    m_zero->setObjectName(QStringLiteral("seriesZero"));
    setUpYearChart(*this, *m_years, *m_money);
    m_money->setTitleText(tr("Advantage of buying"));
    m_zero->setPen(QPen(QColor(0x5F, 0x6B, 0x7A), 1.2));
    addSeries(m_zero);
    m_zero->attachAxis(m_years);
    m_zero->attachAxis(m_money);
    for (QLegendMarker* marker : legend()->markers(m_zero))
        marker->setVisible(false);
    m_empty->setText(tr("No figures yet"));
    m_empty->setZValue(10);
    connect(this, &QChart::plotAreaChanged, this, [this] { placeEmptyText(); });
    setScenarios({}, {});
}

QPen ScenarioAdvantageChart::linePen(int index) {
    // Colours apart for most kinds of colour blindness, and a dash pattern each besides.
    static const std::array<QColor, 4> colours = {chart::buyingColour(), QColor(0xD5, 0x5E, 0x00),
                                                  QColor(0x00, 0x9E, 0x73),
                                                  QColor(0x8E, 0x44, 0xAD)};
    static const std::array<Qt::PenStyle, 4> styles = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                       Qt::DashDotLine};
    const auto i = std::size_t(std::max(index, 0)) % colours.size();
    QPen pen(colours[i], 2.5, styles[i]);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void ScenarioAdvantageChart::setScenarios(const QStringList& titles,
                                          const std::vector<const NetWorthResult*>& results) {
    for (QLineSeries* line : std::as_const(m_lines)) {
        removeSeries(line);
        delete line;
    }
    m_lines.clear();

    double low = 0;
    double high = 0;
    int32_t last = 1;
    bool any = false;
    std::size_t longest = 0;
    for (const NetWorthResult* r : results) {
        if (r)
            longest = std::max(longest, r->Years.size());
    }
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto* line = new QLineSeries(this);
        line->setObjectName(QStringLiteral("seriesAdvantage%1").arg(i + 1));
        line->setPen(linePen(int(i)));
        const NetWorthResult* r =
            std::size_t(i) < results.size() ? results[std::size_t(i)] : nullptr;
        line->setName(r ? titles[i] : tr("%1 (no figures)").arg(titles[i]));
        if (r) {
            QList<QPointF> points;
            points.reserve(qsizetype(r->Years.size()));
            for (const NetWorthYear& y : r->Years) {
                const double advantage = y.NetWorthBuy - y.NetWorthRent;
                points.push_back(QPointF(y.Year, advantage));
                low = std::min(low, advantage);
                high = std::max(high, advantage);
                last = std::max(last, y.Year);
                any = true;
            }
            line->replace(points);
            line->setPointsVisible(longest <= std::size_t(MostYearsWithPoints));
        }
        addSeries(line);
        line->attachAxis(m_years);
        line->attachAxis(m_money);
        m_lines.push_back(line);
    }
    if (!any)
        high = 1;
    setYearRange(*m_years, last, any && longest <= std::size_t(MostYearsWithPoints));
    m_zero->replace(QList<QPointF>{{m_years->min(), 0.0}, {m_years->max(), 0.0}});
    m_money->setScale(niceScale(low, high));
    // Without figures there is nothing to read off the axes: an empty frame says so.
    m_years->setVisible(any);
    m_money->setVisible(any);
    m_zero->setVisible(any);
    m_empty->setVisible(!any);
    placeEmptyText();
}

void ScenarioAdvantageChart::placeEmptyText() {
    const QRectF area = plotArea().isEmpty() ? QRectF(QPointF(0, 0), size()) : plotArea();
    const QRectF text = m_empty->boundingRect();
    m_empty->setPos(area.center() - text.center());
}

} // namespace hw
