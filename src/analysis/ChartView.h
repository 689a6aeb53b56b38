#pragma once

// A chart view whose chart follows the palette: background, axes, labels, grid and legend take
// the palette's colours, and the series keep their own colours, lightened or darkened only as
// far as they need to stand out from the background.
//
// The view also reads the chart out: the year under the mouse, or the one the keyboard moves to
// (Left, Right, Home, End), is marked by a line with each named series' point on it, and its
// figures stand in a box beside them, in the hint and in the view's description for screen
// readers. Series without a name (guides, marks) are not read.

#include <QChartView>
#include <QStringList>

class QPalette;

namespace hw {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QChart* chart, QWidget* parent = nullptr);

    // Gives the chart the palette's colours; the series' colours as first drawn are kept and
    // adjusted from, so applying it again after a palette change does not drift.
    static void applyPalette(QChart* chart, const QPalette& palette);

    // What screen readers hear while no year is marked.
    void setSummary(const QString& summary);
    QString summary() const { return m_summary; }

    // The x values that can be marked, ascending: those of the named series' points.
    QList<double> markableValues() const;
    // The index into markableValues() marked by the mouse or the keyboard; -1 when none.
    int markedIndex() const { return m_marked; }
    void setMarkedIndex(int index);
    // The marked value's figures: "Year 5", then "Net worth if buying: $27,941.85" a series.
    QStringList reading(int index) const;
    // The same on one line, as the hint and screen readers have it.
    QString readingText(int index) const;

protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void describe();
    int nearestIndex(const QPointF& viewPoint) const;

    QString m_summary;
    QString m_idleTip;
    int m_marked = -1;
    bool m_markedByMouse = false;
};

} // namespace hw
