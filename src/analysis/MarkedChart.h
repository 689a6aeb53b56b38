#pragma once

// What the painted charts that read out one marked place share (the simulation's fan, marked by
// year; the map of appreciation by return, marked by cell): the place under the mouse, or the one
// the keyboard moves to, is marked, and its reading is the hint, which follows the mouse while it
// shows; with nothing marked the hint is the chart's own. The mark goes when neither the mouse
// nor the keyboard focus is on the chart any more. Each chart paints its mark, moves it by its
// keys and tells screen readers about it in its own way.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <optional>

namespace hw {

template <typename Mark> class MarkedChart : public QWidget {
public:
    // The place marked by the mouse or the keyboard, if any.
    const std::optional<Mark>& mark() const { return m_mark; }

protected:
    explicit MarkedChart(QWidget* parent) : QWidget(parent) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // The hint and the status tip while nothing is marked.
    void setIdleTip(const QString& tip) {
        m_idleTip = tip;
        setStatusTip(tip);
        if (!m_mark)
            setToolTip(tip);
    }

    // The place under a point of the widget, if any.
    virtual std::optional<Mark> markAt(const QPointF& pos) const = 0;
    // The marked place in words, as the hint gives it.
    virtual QString markReading(const Mark& mark) const = 0;
    // Tells screen readers what the chart shows, the marked place first if there is one.
    virtual void describe() = 0;

    // Marks a place, or none; a change is painted and told to screen readers.
    void setMark(std::optional<Mark> mark) {
        const bool changed = mark != m_mark;
        m_mark = mark;
        setToolTip(mark ? markReading(*mark) : m_idleTip);
        if (changed) {
            update();
            describe();
        }
    }

    // Keys that move the mark come without modifiers (the keypad's aside).
    static bool plainKey(const QKeyEvent* event) {
        return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        setMark(markAt(event->position()));
        if (m_mark && QToolTip::isVisible())
            QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
        QWidget::mouseMoveEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        if (!hasFocus())
            setMark(std::nullopt);
        QWidget::leaveEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        if (!underMouse())
            setMark(std::nullopt);
        QWidget::focusOutEvent(event);
    }

private:
    std::optional<Mark> m_mark;
    QString m_idleTip;
};

} // namespace hw
