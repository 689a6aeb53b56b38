#pragma once

// How far the advantage of buying moves when one input at a time is moved down and up: one
// horizontal bar per input around today's advantage, the widest on top. Each bar is named for its
// input, and its two ends carry the input's low and high values; the part reached by lowering the
// input and the part reached by raising it have their own colours. The row under the mouse or the
// keyboard focus (Up and Down) is marked and read out.

#include "RowChart.h"
#include "Sensitivity.h"

#include <vector>

namespace hw {

class TornadoChart : public RowChart {
    Q_OBJECT
public:
    explicit TornadoChart(QWidget* parent = nullptr);

    // The rows in any order and the advantage at the current inputs; the chart sorts them.
    void setRows(const std::vector<TornadoRow>& rows, double advantage);
    void clear();

    // The rows from the top down: by the distance between their two advantages, widest first,
    // ties in the order given.
    const std::vector<TornadoRow>& rowsInOrder() const { return m_rows; }
    double advantage() const { return m_advantage; }

    // Where row `index` (from the top) has its bar, in the widget's coordinates; empty when
    // there is no such row.
    QRectF barRect(int index) const;

    // Colours of the part of a bar reached by lowering the input and by raising it.
    static QColor lowColour();
    static QColor highColour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    Layout layout() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString rowReading(int row) const override;
    QString description() const override;

private:
    std::vector<TornadoRow> m_rows;
    double m_advantage = 0;
};

} // namespace hw
