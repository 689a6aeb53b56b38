#pragma once

// The Monte Carlo answer by year, in two panes over one axis of years. Above, the fan: the band
// from the 10th to the 90th percentile of the advantage of buying, the median as a line, the
// advantage at the fixed rates dashed, and the zero line, money up the side. Below, the chance that
// buying is ahead at each year's end as bars, blue from 50 % up and red below, with the 50 % line.
// Pointing at a year marks its points and shows its figures beside them, in the hint and to screen
// readers; with the keyboard focus, Left and Right (Home, End) move from year to year to the same
// effect.

#include "MarkedChart.h"
#include "MonteCarlo.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace hw {

class FanChart : public MarkedChart<int> {
    Q_OBJECT
public:
    explicit FanChart(QWidget* parent = nullptr);

    // The years of a result and, for the same years, the advantage at the fixed rates (may be
    // empty).
    void setYears(const std::vector<MonteCarloYear>& years, const std::vector<double>& fixedRates);
    void clear();
    const std::vector<MonteCarloYear>& years() const { return m_years; }

    // The year under pos (an index into years()), if any.
    std::optional<int> yearAt(const QPointF& pos) const;
    // The x position of year index `index`.
    double yearX(int index) const;
    // "Year 8: buying ahead in 23.4 % of paths; advantage 10th percentile -$80,000.00, median ..."
    QString yearText(int index) const;
    // The same figures a line each, as the box beside a marked year shows them.
    QStringList yearLines(int index) const;
    // The year marked by the mouse or the keyboard, if any.
    std::optional<int> markedYear() const { return mark(); }

    // The colours as painted on the chart's background: the band (see-through), the median
    // line and the line at the fixed rates.
    QColor bandFill() const;
    QColor medianLineColour() const;
    QColor fixedLineColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    std::optional<int> markAt(const QPointF& pos) const override { return yearAt(pos); }
    QString markReading(const int& index) const override { return yearText(index); }
    void describe() override;

private:
    struct Layout;
    Layout layout() const;

    std::vector<MonteCarloYear> m_years;
    std::vector<double> m_fixed;
};

} // namespace hw
