#pragma once

// Both households' net worth at the end of each year, with the year from which buying stays
// ahead marked by a dashed line and a labelled point.

#include "AxisScale.h"
#include "NetWorth.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLocale>

#include <optional>
#include <vector>

class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace hw {

// The money axis of the net-worth charts: niceAxisScale() over the data, taken down (or up) to
// zero where that costs little room, with a step more beyond data that would run along the frame.
AxisScale niceScale(double low, double high);

// A money axis labelled as the fields write money, one label at each tick of its scale. Every
// label is a text item of its own, so they are made anew only when the scale or the locale
// changes.
class MoneyAxis : public QCategoryAxis {
    Q_OBJECT
public:
    explicit MoneyAxis(QObject* parent = nullptr);
    void setScale(const AxisScale& scale);

private:
    AxisScale m_scale{0, 0, 0};
    QLocale m_locale;
};

// What the charts of money by year share: the chart fills its view (no rounded card with wide
// margins), the legend goes below, years run along the bottom and money up the left.
void setUpYearChart(QChart& chart, QValueAxis& years, MoneyAxis& money);
// The year axis from 1 to lastYear with a tick every 1, 2 or 5 times a power of ten years. Where
// the lines show their points, the axis runs a little beyond the first and last year, so that
// the plot's edge does not cut their markers in half.
void setYearRange(QValueAxis& years, int32_t lastYear, bool pointsShown = false);
// Lines show their points up to this many years, where a line alone would hide how few there are.
constexpr int32_t MostYearsWithPoints = 12;

class NetWorthChart : public QChart {
    Q_OBJECT
public:
    NetWorthChart();

    void setYears(const std::vector<NetWorthYear>& years, std::optional<int32_t> breakEvenYear);

    QLineSeries* buying() const { return m_buying; }
    QLineSeries* renting() const { return m_renting; }
    QScatterSeries* breakEvenPoint() const { return m_breakEvenPoint; }
    QValueAxis* yearAxis() const { return m_years; }
    QCategoryAxis* moneyAxis() const { return m_money; }
    // The break-even label's place in the chart's coordinates; empty when none is shown.
    QRectF breakEvenLabelRect() const;

private:
    void placeBreakEvenLabel();

    QLineSeries* m_buying;
    QLineSeries* m_renting;
    QLineSeries* m_breakEvenLine;
    QScatterSeries* m_breakEvenPoint;
    QValueAxis* m_years;
    MoneyAxis* m_money;
    QGraphicsSimpleTextItem* m_breakEvenLabel;
    std::optional<QPointF> m_breakEven;
};

} // namespace hw
