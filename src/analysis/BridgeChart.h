#pragma once

// "From the classic answer to the fair one": a waterfall lying on its side. The classic answer
// and the net-worth answer are bars from zero; between them each step of the bridge is a bar
// from the running total before it to the one after it, coloured for the side it moves the
// answer towards and labelled with its signed amount, so that colour is never the only cue.
// The row under the mouse or the keyboard focus (Up and Down) is marked and read out.

#include "BridgeSteps.h"
#include "RowChart.h"

#include <vector>

namespace hw {

class BridgeChart : public RowChart {
    Q_OBJECT
public:
    explicit BridgeChart(QWidget* parent = nullptr);

    void setSteps(const std::vector<BridgeStep>& steps);
    void clear();
    const std::vector<BridgeStep>& steps() const { return m_steps; }

    // Where row `index` has its bar, in the widget's coordinates; empty when there is none.
    QRectF barRect(int index) const;

    // Colours of a step towards buying, towards renting, and of the two answers.
    static QColor towardsBuyingColour();
    static QColor towardsRentingColour();
    static QColor answerColour();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    Layout layout() const override;
    int rowCount() const override { return int(m_steps.size()); }
    QString rowReading(int row) const override;
    QString description() const override;

private:
    double amountLeft(const Layout& l) const { return l.plot.right() + 2 * Gap; }

    std::vector<BridgeStep> m_steps;
};

} // namespace hw
