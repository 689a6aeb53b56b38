/*
 * Lets one x value of a chart be marked at a time, reads out its figures, and recolours the chart
 * from the palette. Mouse, keyboard and focus events all go through setMarkedIndex(), which stores
 * m_marked, renews the hint and the accessible description and asks for a repaint;
 * drawForeground() then draws the mark from m_marked. That number is an index into
 * markableValues(), which is worked out afresh from the series at each call, so after the chart's
 * data change setSummary() has to run: it drops an index that no longer fits and rereads one that
 * does.
 */
#include "ChartView.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "Contrast.h"
#include "NetWorthSentences.h"

#include <QAbstractAxis>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QLegend>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QToolTip>
#include <QXYSeries>

#include <algorithm>
#include <cmath>
#include <optional>

namespace hw {

namespace {

// Where a series or a text item keeps the colour it was first drawn in.
constexpr const char* DrawnColour = "drawnColour";
constexpr const char* DrawnBorderColour = "drawnBorderColour";
// Graphics items that are not QObjects have no properties, so a text item keeps its first colour
// under this QGraphicsItem::data() key instead.
constexpr int DrawnColourKey = 0x6877;

// The first call stores `current` on the object; later calls return that stored colour and ignore
// `current`. This keeps a colour already adjusted for one palette from becoming the starting point
// for the next.
QColor drawn(QObject* object, const char* name, const QColor& current) {
    const QVariant kept = object->property(name);
    if (kept.isValid())
        return kept.value<QColor>();
    object->setProperty(name, current);
    return current;
}

// The series the view reads out: lines with a name and points.
QList<QXYSeries*> readSeries(const QChart* chart) {
    QList<QXYSeries*> result;
    if (!chart)
        return result;
    const QList<QAbstractSeries*> all = chart->series();
    for (QAbstractSeries* s : all) {
        auto* xy = qobject_cast<QXYSeries*>(s);
        // QScatterSeries derives from QXYSeries, so the first cast lets it through and it has to
        // be ruled out by itself.
        if (xy && !qobject_cast<QScatterSeries*>(xy) && xy->isVisible() && !xy->name().isEmpty() &&
            xy->count() > 0)
            result.push_back(xy);
    }
    return result;
}

// Exact comparison of doubles works here because x comes from markableValues(), which copies it
// unchanged from the points. Where a series has two points at one x, the first counts.
std::optional<QPointF> pointAt(const QXYSeries* series, double x) {
    const QList<QPointF> points = series->points();
    for (const QPointF& p : points) {
        if (p.x() == x)
            return p;
    }
    return std::nullopt;
}

} // namespace

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
    setRenderHint(QPainter::Antialiasing);
    // A change event comes only for later palette changes, so the first colours are applied here.
    applyPalette(chart, palette());
    setBackgroundBrush(palette().color(QPalette::Base));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Mouse events of a graphics view arrive at its viewport; without tracking there, moves would
    // be reported only while a button is held down.
    viewport()->setMouseTracking(true);
    // The box beside the marked year is drawn over the chart: the whole view is painted anew.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_idleTip = tr("Point at a year, or use the arrow keys, to read its figures");
    setToolTip(m_idleTip);
}

void ChartView::setSummary(const QString& summary) {
    m_summary = summary;
    if (m_marked >= markableValues().size())
        m_marked = -1;
    // The text is built again even when the index stays the same, since the figures behind it may
    // have changed.
    setToolTip(m_marked >= 0 ? readingText(m_marked) : m_idleTip);
    describe();
    viewport()->update();
}

// Merges the x values of the readable series: points at 0, 1, 2 and at 1, 2, 3 give 0, 1, 2, 3.
// Sorting comes first because std::unique() removes only neighbouring duplicates.
QList<double> ChartView::markableValues() const {
    QList<double> values;
    for (const QXYSeries* series : readSeries(chart())) {
        const QList<QPointF> points = series->points();
        for (const QPointF& p : points)
            values.push_back(p.x());
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// An index out of range counts as -1, no mark. An unchanged index returns early, so moving the
// mouse within one year causes no repaint.
void ChartView::setMarkedIndex(int index) {
    const QList<double> values = markableValues();
    index = index < 0 || index >= values.size() ? -1 : index;
    if (index == m_marked)
        return;
    m_marked = index;
    setToolTip(index >= 0 ? readingText(index) : m_idleTip);
    describe();
    viewport()->update();
}

QStringList ChartView::reading(int index) const {
    const QList<double> values = markableValues();
    if (index < 0 || index >= values.size())
        return {};
    const double x = values[index];
    const QLocale locale;
    // A whole x is written without decimals (5 as "5"), another with up to six significant digits
    // (2.5 as "2.5", with the locale's decimal sign).
    const QString number =
        x == std::round(x) ? locale.toString(x, 'f', 0) : locale.toString(x, 'g', 6);
    const QList<QAbstractAxis*> horizontal = chart()->axes(Qt::Horizontal);
    const QString axis = horizontal.isEmpty() ? QString() : horizontal.front()->titleText();
    QStringList lines{axis.isEmpty() ? number : tr("%1 %2").arg(axis, number)};
    for (const QXYSeries* series : readSeries(chart())) {
        // A series without a point at this x gets no line; nothing is interpolated.
        if (const std::optional<QPointF> p = pointAt(series, x))
            lines << tr("%1: %2").arg(series->name(), formatMoney(p->y(), locale));
    }
    return lines;
}

// The first line becomes the head and the others follow it, as in "Year 5: Buying: $10; Renting:
// $8.". A head alone stays without a full stop.
QString ChartView::readingText(int index) const {
    QStringList lines = reading(index);
    if (lines.isEmpty())
        return QString();
    const QString head = lines.takeFirst();
    return lines.isEmpty()
               ? head
               : tr("%1: %2").arg(head, lines.join(QStringLiteral("; "))) + QLatin1Char('.');
}

void ChartView::describe() {
    Accessibility::describe(this, m_marked >= 0 ? readingText(m_marked) : m_summary);
}

int ChartView::nearestIndex(const QPointF& viewPoint) const {
    QChart* c = chart();
    const QList<QXYSeries*> series = readSeries(c);
    if (!c || series.isEmpty())
        return -1;
    // From view to scene to chart coordinates, because plotArea() is given in the chart's own.
    const QPointF at = c->mapFromScene(mapToScene(viewPoint.toPoint()));
    // A little beyond the plot still counts, so that the first and last years are easy to reach.
    const QRectF plot = c->plotArea().adjusted(-8, -8, 8, 8);
    if (!plot.contains(at))
        return -1;
    // Only x is used, so the first series' axes serve for the others, provided they share the
    // horizontal axis.
    const double x = c->mapToValue(at, series.front()).x();
    const QList<double> values = markableValues();
    int best = -1;
    for (int i = 0; i < values.size(); ++i) {
        // Strictly nearer wins, so a tie keeps the lower value: at 3.5 between 3 and 4, 3 stays
        // marked.
        if (best < 0 || std::fabs(values[i] - x) < std::fabs(values[best] - x))
            best = i;
    }
    return best;
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    setMarkedIndex(nearestIndex(event->position()));
    // Read after setMarkedIndex(), so it is true only if the mouse really marked something.
    // focusOutEvent() uses it to decide whether the mark may stay.
    m_markedByMouse = m_marked >= 0;
    // A hint already open would keep the previous year's text, so it is shown again with the new
    // one; a closed hint is left to open in its own time.
    if (m_marked >= 0 && QToolTip::isVisible())
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), this);
    QChartView::mouseMoveEvent(event);
}

void ChartView::leaveEvent(QEvent* event) {
    // With the focus, the mark stays when the mouse goes, so that the arrow keys can carry on from
    // it.
    if (!hasFocus())
        setMarkedIndex(-1);
    QChartView::leaveEvent(event);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    const int last = int(markableValues().size()) - 1;
    // Keys of the numeric keypad carry KeypadModifier and still count; a key with Ctrl, Shift or
    // Alt goes to the base class.
    if (last < 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QChartView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
        // With nothing marked, Right starts at the first value and Left at the last; at either end
        // the mark stops instead of wrapping round.
        setMarkedIndex(m_marked < 0 ? 0 : std::min(m_marked + 1, last));
        break;
    case Qt::Key_Left:
        setMarkedIndex(m_marked < 0 ? last : std::max(m_marked - 1, 0));
        break;
    case Qt::Key_Home:
        setMarkedIndex(0);
        break;
    case Qt::Key_End:
        setMarkedIndex(last);
        break;
    default:
        QChartView::keyPressEvent(event);
        return;
    }
    m_markedByMouse = false;
    event->accept();
}

void ChartView::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    // A year the keyboard marked goes with the focus; one under the mouse stays while it is there.
    if (!m_markedByMouse || !underMouse())
        setMarkedIndex(-1);
    QChartView::focusOutEvent(event);
    viewport()->update();
}

void ChartView::paintEvent(QPaintEvent* event) {
    QChartView::paintEvent(event);
    // The base class has finished painting the scene by now, so the frame lies on top of it, in
    // viewport coordinates.
    QPainter painter(viewport());
    chart::drawFocusFrame(painter, this);
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    QChart* c = chart();
    const QList<double> values = markableValues();
    if (!c || m_marked < 0 || m_marked >= values.size())
        return;
    const double x = values[m_marked];
    const QList<QXYSeries*> series = readSeries(c);
    const QRectF plot = c->mapRectToScene(c->plotArea());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    bool any = false;
    double guideX = 0;
    struct Dot {
        QPointF at;
        QColor colour;
    };
    std::vector<Dot> dots;
    for (QXYSeries* s : series) {
        const std::optional<QPointF> p = pointAt(s, x);
        if (!p)
            continue;
        // mapToPosition() answers in chart coordinates, while this painter works in scene
        // coordinates.
        const QPointF at = c->mapToScene(c->mapToPosition(*p, s));
        guideX = at.x();
        any = true;
        dots.push_back({at, s->pen().color()});
    }
    // The dots were gathered first so that the guide line can be drawn beneath them and the
    // callout can be placed where it hides fewest of them.
    if (any) {
        QColor guide = readableOn(palette().color(QPalette::Text), palette().color(QPalette::Base));
        guide.setAlpha(120);
        painter->setPen(QPen(guide, 1, Qt::DotLine));
        painter->drawLine(QPointF(guideX, plot.top()), QPointF(guideX, plot.bottom()));
        for (const Dot& dot : dots) {
            painter->setPen(QPen(palette().color(QPalette::Base), 2));
            painter->setBrush(dot.colour);
            painter->drawEllipse(dot.at, 6, 6);
        }
        const QStringList lines = reading(m_marked);
        const QRectF bounds = plot.adjusted(4, 4, -4, -4);
        std::vector<QPointF> points;
        for (const Dot& dot : dots)
            points.push_back(dot.at);
        const QPointF best = chart::calloutAnchor(this, guideX, lines, bounds, points);
        chart::drawCallout(*painter, this, best, lines, bounds);
    }
    painter->restore();
}

void ChartView::applyPalette(QChart* chart, const QPalette& palette) {
    if (!chart)
        return;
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
        // A scatter series has a fill and a border colour, each kept and adjusted by itself; the
        // other series are coloured through their pen, whose width and style stay.
        if (auto* scatter = qobject_cast<QScatterSeries*>(xy)) {
            scatter->setColor(readableOn(drawn(scatter, DrawnColour, scatter->color()), background,
                                         GraphicContrast));
            scatter->setBorderColor(
                readableOn(drawn(scatter, DrawnBorderColour, scatter->borderColor()), background,
                           GraphicContrast));
            continue;
        }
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
    if (event->type() == QEvent::PaletteChange) {
        applyPalette(chart(), palette());
        setBackgroundBrush(palette().color(QPalette::Base));
    }
}

} // namespace hw
