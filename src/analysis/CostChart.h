#pragma once

// The chart of what renting and buying have cost by the end of each year, as the year-by-year
// window and the report draw it, with its axes and the break-even year in words.

#include "YearlySchedule.h"

#include <QChart>

#include <vector>

class QCategoryAxis;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace hw {

// When buying is the cheaper choice within the schedule: "Buying becomes cheaper than renting in
// year 6.", that it never is, or, when renting overtakes it again, in which years buying is
// cheaper and from which year renting is.
QString breakEvenSentence(const std::vector<YearlyRow>& rows);

// An axis on the round ticks of niceAxisScale(), labelled at each tick with as many decimals as
// the step needs, grouped as formatMoney() groups (without the dollar sign); past a trillion (or
// below a millionth) the labels take an exponent form of three digits, which stays readable up to
// the largest figures. Its labelFormat() says which of the two forms it shows ("%.0f", "%.3g").
// The labels are the axis's own because a value axis leaves them to QLocale, whose Spanish
// writes a million as "1000.000".
void setMoneyAxis(QCategoryAxis* axis, double low, double high);
// Years 0 to lastYear (at least 1), a tick every 1, 2 or 5 times a power of ten years.
void setYearAxis(QValueAxis* axis, int32_t lastYear);

// The cumulative cost of renting and of buying at the end of each year, with the break-even
// year marked by a dashed line and a labelled point. The label goes beside the point where no
// line crosses it.
class CostChart : public QChart {
    Q_OBJECT

public:
    CostChart();
    void setRows(const std::vector<YearlyRow>& rows);

    QLineSeries* renting() const { return m_renting; }
    QLineSeries* buying() const { return m_buying; }
    QScatterSeries* breakEvenPoint() const { return m_breakEvenPoint; }
    QGraphicsSimpleTextItem* breakEvenLabel() const { return m_breakEvenLabel; }

private:
    void placeBreakEvenLabel();

    QGraphicsSimpleTextItem* m_breakEvenLabel;
    QLineSeries* m_renting;
    QLineSeries* m_buying;
    QLineSeries* m_breakEvenLine;
    QScatterSeries* m_breakEvenPoint;
    QValueAxis* m_years;
    QCategoryAxis* m_money;
};

} // namespace hw
