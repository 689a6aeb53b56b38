#pragma once

// The advantage of buying (net worth if buying less net worth if renting) at the end of each
// year, one line per scenario, with the zero line where neither is ahead. Lines differ in dash
// pattern as well as colour, so that they can be told apart without colour. Without figures it
// draws no axes, only a line saying so.

#include "NetWorthChart.h"

#include <QList>
#include <QPen>
#include <QString>

#include <vector>

class QGraphicsSimpleTextItem;
class QLineSeries;

namespace hw {

class ScenarioAdvantageChart : public QChart {
    Q_OBJECT
public:
    ScenarioAdvantageChart();

    // One line per title; a scenario without net-worth figures (nullptr) is named in the legend
    // with no line.
    void setScenarios(const QStringList& titles, const std::vector<const NetWorthResult*>& results);

    const QList<QLineSeries*>& lines() const { return m_lines; }
    QLineSeries* zeroLine() const { return m_zero; }
    QValueAxis* yearAxis() const { return m_years; }
    MoneyAxis* moneyAxis() const { return m_money; }

    // The pen of the i-th scenario's line.
    static QPen linePen(int index);

    // "No figures yet", shown while no scenario has figures.
    QGraphicsSimpleTextItem* emptyText() const { return m_empty; }

private:
    void placeEmptyText();

    QValueAxis* m_years;
    MoneyAxis* m_money;
    QLineSeries* m_zero;
    QGraphicsSimpleTextItem* m_empty;
    QList<QLineSeries*> m_lines;
};

} // namespace hw
