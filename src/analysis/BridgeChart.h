#pragma once

// "From the classic answer to the fair one": a waterfall lying on its side. The classic answer
// and the net-worth answer are bars from zero; between them each step of the bridge is a bar
// from the running total before it to the one after it, coloured for the side it moves the
// answer towards and labelled with its signed amount, so that colour is never the only cue.
// The row under the mouse or the keyboard focus (Up and Down) is marked and read out.

#include "BridgeSteps.h"

#include <QWidget>

#include <vector>

namespace hw {

class BridgeChart : public QWidget {
    Q_OBJECT
public:
    explicit BridgeChart(QWidget* parent = nullptr);

    void setSteps(const std::vector<BridgeStep>& steps);
    void clear();
    const std::vector<BridgeStep>& steps() const { return m_steps; }

    // The row marked by the mouse or the keyboard; -1 when none.
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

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
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    int rowAt(const QPointF& point) const;
    void describeCurrent();

    std::vector<BridgeStep> m_steps;
    int m_current = -1;
};

} // namespace hw
