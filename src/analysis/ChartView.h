#pragma once

// A chart view whose chart follows the palette: background, axes, labels, grid and legend take
// the palette's colours, and the series keep their own colours, lightened or darkened only as
// far as they need to stand out from the background.

#include <QChartView>

class QPalette;

namespace hw {

class ChartView : public QChartView {
    Q_OBJECT
public:
    explicit ChartView(QChart* chart, QWidget* parent = nullptr);

    // Gives the chart the palette's colours; the series' colours as first drawn are kept and
    // adjusted from, so applying it again after a palette change does not drift.
    static void applyPalette(QChart* chart, const QPalette& palette);

protected:
    void changeEvent(QEvent* event) override;
};

} // namespace hw
