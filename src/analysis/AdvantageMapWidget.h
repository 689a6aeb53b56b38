#pragma once

// The advantage of buying over a grid of home appreciation (up the side) and investment return
// (along the bottom): each grid point a cell in a diverging colour, blue where buying is ahead,
// red where renting is, white at 0 and deeper the larger the amount (by its square root, so that
// small amounts still show their side); the line where the
// advantage is 0, traced between the grid points by marching squares; the current inputs marked.
// Hovering over a cell shows its rates and advantage in the hint and in the line above the map.
// With the keyboard focus, the arrow keys move a cursor over the cells from today's cell to the
// same effect; Home goes back to today's cell.

#include "MarkedChart.h"
#include "Sensitivity.h"

#include <QLineF>

#include <optional>
#include <vector>

namespace hw {

class AdvantageMapWidget : public MarkedChart<QPoint> {
    Q_OBJECT
public:
    explicit AdvantageMapWidget(QWidget* parent = nullptr);

    // The map as advantageMap() gives it (any number of points on each axis, at least 2, both
    // ascending); its middle point is taken as the current inputs.
    void setMap(const AdvantageMap& map);
    void clear();
    const AdvantageMap& map() const { return m_map; }
    bool hasMap() const;

    // The colour of an advantage when the colours run from -scale (deepest red) through white at
    // 0 to +scale (deepest blue).
    static QColor colourFor(double advantage, double scale);
    // The amount that gets the deepest colour: the largest size of advantage on the map.
    double colourScale() const { return m_scale; }

    // The line where the advantage is 0, as segments in grid coordinates: x counts return points
    // and y appreciation points, so (j, i) is the point of map.at(i, j).
    const std::vector<QLineF>& zeroContour() const { return m_contour; }

    // The grid point (appreciation index i, return index j) whose cell holds pos, if any.
    std::optional<QPoint> cellAt(const QPointF& pos) const;
    // The centre of the cell of map.at(i, j) in the widget's coordinates.
    QPointF cellCentre(int i, int j) const;
    // "Home appreciation 3.5 % a year, investment return 5 % a year: renting ahead by $46,603.64"
    QString cellText(int i, int j) const;
    // The cell under the mouse, if any.
    std::optional<QPoint> hoveredCell() const { return mark(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    std::optional<QPoint> markAt(const QPointF& pos) const override { return cellAt(pos); }
    QString markReading(const QPoint& cell) const override { return cellText(cell.x(), cell.y()); }
    // The cell marked by the mouse or the keyboard first, then the map.
    void describe() override;

private:
    QRectF plotRect() const;
    void traceContour();
    void renderCells();
    // The map in words for screen readers: how much of it favours buying, and today's cell.
    void describeMap();

    AdvantageMap m_map;
    double m_scale = 0;
    std::vector<QLineF> m_contour;
    QImage m_cells; // one pixel per grid point, highest appreciation in the top row
    QString m_summary;
};

} // namespace hw
