/*
 * Keeps a Qt chart legible on the palette it is shown with, including after a switch between light
 * and dark. applyPalette() runs at construction and on each palette change, deriving text, axis,
 * series and caption colours from the Base colour behind them. The colour a series or caption had
 * at its first pass is stored on the object itself, and each later pass starts from that stored
 * colour rather than from the last adjusted one.
 */
#include "ChartView.h"

#include "Contrast.h"

#include <QAbstractAxis>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QScatterSeries>
#include <QXYSeries>

namespace hw {

namespace {

// Where a series or a text item keeps the colour it was first drawn in.
constexpr const char* DrawnColour = "drawnColour";
// A scatter series has a fill and a border colour, each adjusted separately, so each needs its own
// property.
constexpr const char* DrawnBorderColour = "drawnBorderColour";
// Graphics text items are not QObjects and have no properties; their data slots, addressed by an
// integer key, serve instead.
constexpr int DrawnColourKey = 0x6877;

// Returns the stored colour, or stores current on the first call. Otherwise a colour lightened for
// a dark background would stay light on return to a white one. A colour given to the series after
// that first call is not taken up.
QColor drawn(QObject* object, const char* name, const QColor& current) {
    const QVariant kept = object->property(name);
    if (kept.isValid())
        return kept.value<QColor>();
    object->setProperty(name, current);
    return current;
}

} // namespace

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRenderHint(QPainter::Antialiasing);
    applyPalette(chart, palette());
    setBackgroundBrush(palette().color(QPalette::Base));
}

void ChartView::applyPalette(QChart* chart, const QPalette& palette) {
    if (!chart)
        return;
    // The text colour is fitted to the background first, and the axis and grid lines are fainter
    // versions of it, so they follow any theme.
    const QColor background = palette.color(QPalette::Base);
    const QColor text = readableOn(palette.color(QPalette::Text), background);
    QColor grid = text;
    grid.setAlphaF(0.18f);
    QColor line = text;
    line.setAlphaF(0.6f);

    chart->setBackgroundBrush(background);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setTitleBrush(text);
    chart->legend()->setLabelColor(text);
    // Covers the axes, series and captions present at the time of the call; those added later keep
    // their own colours until the next one.
    const QList<QAbstractAxis*> axes = chart->axes();
    for (QAbstractAxis* axis : axes) {
        axis->setLabelsBrush(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(line);
        axis->setGridLineColor(grid);
        axis->setMinorGridLineColor(grid);
    }
    const QList<QAbstractSeries*> series = chart->series();
    for (QAbstractSeries* s : series) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        if (!xy)
            continue;
        // Tested before the general case because a scatter series is also a QXYSeries, but its
        // markers are coloured by fill and border rather than by the line's pen.
        if (auto* scatter = qobject_cast<QScatterSeries*>(xy)) {
            scatter->setColor(readableOn(drawn(scatter, DrawnColour, scatter->color()), background,
                                         GraphicContrast));
            scatter->setBorderColor(
                readableOn(drawn(scatter, DrawnBorderColour, scatter->borderColor()), background,
                           GraphicContrast));
            continue;
        }
        // The existing pen is changed and put back, which keeps its width and dash style.
        QPen pen = xy->pen();
        pen.setColor(readableOn(drawn(xy, DrawnColour, pen.color()), background, GraphicContrast));
        xy->setPen(pen);
    }
    // Labels the chart places itself, such as a marked point's caption.
    const QList<QGraphicsItem*> items = chart->childItems();
    for (QGraphicsItem* item : items) {
        if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
            if (!label->data(DrawnColourKey).isValid())
                label->setData(DrawnColourKey, label->brush().color());
            label->setBrush(readableOn(label->data(DrawnColourKey).value<QColor>(), background));
        }
    }
}

void ChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // The view's own background is set here too, as applyPalette() colours the chart but not the
    // margin around it.
    if (event->type() == QEvent::PaletteChange) {
        applyPalette(chart(), palette());
        setBackgroundBrush(palette().color(QPalette::Base));
    }
}

} // namespace hw
