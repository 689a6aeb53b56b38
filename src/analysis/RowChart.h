#pragma once

// What the painted charts of one horizontal bar per row share (the bridge from the classic answer
// to the net-worth one, the tornado): captions on the left, a money axis along the bottom with as
// many ticks as their labels leave room for, a legend of coloured keys under it, and a marked row
// that the mouse or the keyboard (Up, Down, Home, End) moves, read out above the bars and to
// screen readers.

#include "ChartStyle.h"

#include <QWidget>

#include <vector>

namespace hw {

class RowChart : public QWidget {
    Q_OBJECT
public:
    // The row marked by the mouse or the keyboard; -1 when none.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

    // What the marked row reads, as painted above the bars; empty when none is marked.
    QString currentReading() const;

    // The money axis's labels and where they stand, in the widget's coordinates: one per tick,
    // less any that would touch the one before.
    struct AxisLabel {
        double tick = 0;
        QString text;
        QRectF rect;
    };
    std::vector<AxisLabel> axisLabels() const;

protected:
    explicit RowChart(QWidget* parent = nullptr);

    struct Layout {
        QRectF plot; // where the bars lie; the scale spans its width
        double rowHeight = 0;
        double barHeight = 0;
        chart::Scale scale;
        double captionRight = 0; // the captions end here

        double x(double value) const { return plot.left() + scale.fraction(value) * plot.width(); }
        double middle(int row) const { return plot.top() + (row + 0.5) * rowHeight; }
    };

    // What a chart tells the layout: its widest caption, the room it wants left and right of the
    // plot (for its own labels), how many lines of text go above the plot, the span of its
    // values, and how tall a bar is at most (a share of its row and a number of text lines).
    struct Frame {
        double captionWidth = 0;
        double leftRoom = 0;
        double rightRoom = 0;
        int linesAbove = 1;
        double low = 0;
        double high = 0;
        double barShare = 0.66;
        double barLines = 1.6;
    };
    Layout layoutFor(const Frame& frame) const;
    std::vector<AxisLabel> axisLabels(const Layout& l) const;
    virtual Layout layout() const = 0;

    virtual int rowCount() const = 0;
    // A row in words: "Interest rate: ...".
    virtual QString rowReading(int row) const = 0;
    // The chart in words for screen readers, the marked row's reading first if there is one.
    virtual QString description() const = 0;
    // Tells screen readers what the chart shows now; a chart calls it when its rows change.
    void describe();

    // The row under a point of the widget, -1 where there is none.
    int rowAt(const QPointF& point) const;

    // Grid lines and money labels at the scale's ticks.
    void paintAxis(QPainter& painter, const Layout& l) const;
    // The marked row's band across the chart, and its reading on the line at `readingTop`.
    void paintMarkedRow(QPainter& painter, const Layout& l, double readingTop) const;
    // A row's caption right-aligned before the plot, in bold for a total.
    void paintCaption(QPainter& painter, const Layout& l, int row, const QString& caption,
                      bool bold = false) const;
    struct Key {
        QColor colour;
        QString caption;
    };
    // Coloured squares with their captions on the last line, from the plot's left.
    void paintLegend(QPainter& painter, const Layout& l, const std::vector<Key>& keys) const;
    // "No figures yet" in the middle.
    void paintEmpty(QPainter& painter) const;
    // The rows were replaced: a marked row beyond them is dropped.
    void rowsChanged();

    static constexpr int Gap = 6;

    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // The hint while no row is marked; a marked row's hint is its reading.
    void setIdleToolTip(const QString& tip);

private:
    int m_current = -1;
    QString m_idleTip;
};

} // namespace hw
