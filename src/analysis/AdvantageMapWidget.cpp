/*
 * Draws a grid of buying-or-renting advantages as a colour map, with home appreciation upwards and
 * investment return across, the line where the two come out even, and a readout of one cell.
 * setMap takes a grid and works out from it the colour scale, the even line, the cell image and
 * the spoken summary; paintEvent then draws from those stored results, and a grid that hasMap
 * rejects goes to clear instead. The marked cell ties mouse, keyboard, painting and spoken
 * description together: it is a QPoint whose x is the appreciation row and whose y is the return
 * column, not a position on screen. plotRect gives the layout that both painting and hit-testing
 * use, so a change to the margins has to keep the two in step.
 */
#include "AdvantageMapWidget.h"

#include "Accessibility.h"
#include "ChartStyle.h"
#include "NetWorthSentences.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>

namespace hw {

namespace {

// Spacing shared by plotRect, which reserves the margins, and paintEvent, which fills them; text
// placed with other distances would overlap the map or the colour key.
constexpr int Gap = 6;
constexpr int LegendBar = 14;

// Where value lies along an ascending axis, in points: 0 at the first, 1 at the second, ...;
// between points by straight lines, so that a clamped end of the axis stays where it is drawn.
double axisPosition(const std::vector<double>& axis, double value) {
    // With the axis {1, 2, 4} and the value 3, upper_bound stops at 4, so k is 2, low is 2 and
    // high is 4, and the result is 1 + 0.5 = 1.5.
    const std::size_t n = axis.size();
    if (n < 2)
        return 0;
    // Returning early at both ends leaves k between 1 and n - 1 for an ascending axis, so that
    // axis[k - 1] and axis[k] both exist.
    if (value <= axis.front())
        return 0;
    if (value >= axis.back())
        return double(n - 1);
    const auto upper = std::upper_bound(axis.begin(), axis.end(), value);
    const std::size_t k = std::size_t(upper - axis.begin());
    const double low = axis[k - 1];
    const double high = axis[k];
    return double(k - 1) + (high > low ? (value - low) / (high - low) : 0);
}

} // namespace

AdvantageMapWidget::AdvantageMapWidget(QWidget* parent) : MarkedChart(parent) {
    setObjectName(QStringLiteral("chtAdvantageMap"));
    // The tip tells how to use the chart; the spoken description set below is a starting text that
    // describe replaces once a map is set or cleared.
    setIdleTip(
        tr("The advantage of buying at other home appreciations and investment returns; blue "
           "where buying comes out ahead, red where renting does. Point at a cell to read it."));
    Accessibility::makeChart(this, tr("Map of the advantage by appreciation and return"));
    Accessibility::describe(this, tr("No figures yet."));
}

// The gate for code that indexes the grid: two points on each axis are the least that give the
// even line a square to cross, and Advantage must hold exactly one value for each pair of rates.
bool AdvantageMapWidget::hasMap() const {
    return m_map.Appreciation.size() >= 2 && m_map.Return.size() >= 2 &&
           m_map.Advantage.size() == m_map.Appreciation.size() * m_map.Return.size();
}

void AdvantageMapWidget::setMap(const AdvantageMap& map) {
    m_map = map;
    if (!hasMap()) {
        clear();
        return;
    }
    // The largest finite amount on either side sets the scale, so that equal leads for buying and
    // renting get equally deep colours: -40000 and 25000 give 40000. It stays 0 when no finite
    // value differs from 0. It has to be known before renderCells, which colours by it.
    m_scale = 0;
    for (double v : m_map.Advantage) {
        if (std::isfinite(v))
            m_scale = std::max(m_scale, std::fabs(v));
    }
    traceContour();
    renderCells();
    // A mark survives a new map as long as its row and column still exist, though the rates and
    // the amount there may be new. Dropping it otherwise keeps later drawing inside the grid, and
    // describeMap comes last because its text includes the mark.
    const bool inside = mark() && mark()->x() < int(m_map.Appreciation.size()) &&
                        mark()->y() < int(m_map.Return.size());
    setMark(inside ? mark() : std::nullopt);
    update();
    describeMap();
}

// Rebuilds the stored summary from the whole grid and then passes it on through describe. It reads
// the first and last axis values, so it needs a map that hasMap accepts.
void AdvantageMapWidget::describeMap() {
    std::size_t buying = 0;
    for (double v : m_map.Advantage)
        buying += netWorthVerdict(v) == NetWorthVerdict::BuyingAhead ? 1 : 0;
    // The middle cell holds today's values.
    const int middleRow = int(m_map.Appreciation.size() / 2);
    // Half the size, rounded down, is the middle of an odd count: 21 columns give index 10.
    // keyPressEvent and paintEvent find today's cell by the same rule, and the three must agree.
    const int middleColumn = int(m_map.Return.size() / 2);
    // The two counts fill %1 and %2 first. The five texts then go in with one call, which replaces
    // their markers in a single pass, so a percent sign inside an inserted text is not taken for a
    // marker.
    m_summary =
        tr("Buying comes out ahead in %1 of %2 combinations of home "
           "appreciation from %3 to %4 and investment return from %5 to %6 a "
           "year. Today: %7.")
            .arg(buying)
            .arg(m_map.Advantage.size())
            .arg(chart::percent(m_map.Appreciation.front()),
                 chart::percent(m_map.Appreciation.back()), chart::percent(m_map.Return.front()),
                 chart::percent(m_map.Return.back()), cellText(middleRow, middleColumn));
    describe();
}

// Puts the marked cell's reading ahead of the stored summary, so a change of mark needs no new
// count over the grid.
void AdvantageMapWidget::describe() {
    Accessibility::describe(this, mark() ? cellText(mark()->x(), mark()->y()) +
                                               QStringLiteral(". ") + m_summary
                                         : m_summary);
}

// The map is emptied and the summary replaced before describe runs, so that neither the mark nor
// the description refers to the old grid.
void AdvantageMapWidget::clear() {
    m_map = AdvantageMap{};
    m_scale = 0;
    m_contour.clear();
    m_cells = QImage();
    m_summary = tr("No figures yet.");
    setMark(std::nullopt);
    update();
    describe();
}

// Grey stands for a value that is not a finite number, so that it can't be taken for an even
// result, which is white.
QColor AdvantageMapWidget::colourFor(double advantage, double scale) {
    if (!std::isfinite(advantage))
        return QColor(0xA0, 0xA0, 0xA0);
    // Written as a negated comparison so that a scale of NaN is turned away along with 0; the
    // division below needs a positive scale.
    if (advantage == 0 || !(scale > 0))
        return QColor(Qt::white);
    // The square root lifts small amounts off white, so that the side shows near the zero line.
    const double t = std::sqrt(std::min(std::fabs(advantage) / scale, 1.0));
    // An advantage of 2500 on a scale of 10000 is a quarter of the range, and its root gives t =
    // 0.5, half strength instead of a quarter.
    return chart::towards(advantage > 0 ? chart::buyingColour() : chart::rentingColour(), t);
}

// Makes an image of one pixel per cell, which paintEvent stretches over the plot, so a resize
// needs no new image.
void AdvantageMapWidget::renderCells() {
    const int rows = int(m_map.Appreciation.size());
    const int columns = int(m_map.Return.size());
    m_cells = QImage(columns, rows, QImage::Format_RGB32);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j)
            m_cells.setPixel(j, rows - 1 - i,
                             colourFor(m_map.at(std::size_t(i), std::size_t(j)), m_scale).rgb());
    }
}

// Walks each square between four neighbouring grid points and joins the places where the sign
// changes along its edges. The segments stay in grid coordinates, so they hold at every widget
// size; paintEvent converts them.
void AdvantageMapWidget::traceContour() {
    m_contour.clear();
    const int rows = int(m_map.Appreciation.size());
    const int columns = int(m_map.Return.size());
    const auto value = [this](int i, int j) { return m_map.at(std::size_t(i), std::size_t(j)); };
    // Buying counts as ahead at exactly 0, as the verdict has it.
    const auto ahead = [](double v) { return v >= 0; };
    // Finds where the value reaches 0 on a straight line from p to q: -100 and 300 give t = -100 /
    // -400 = 0.25, a quarter of the way along. Equal values would divide by zero, so they take the
    // midpoint.
    const auto crossing = [](QPointF p, double vp, QPointF q, double vq) {
        const double t = vp == vq ? 0.5 : vp / (vp - vq);
        return p + (q - p) * std::clamp(t, 0.0, 1.0);
    };
    for (int i = 0; i + 1 < rows; ++i) {
        for (int j = 0; j + 1 < columns; ++j) {
            // Corners anticlockwise from the lower left, in grid coordinates (return,
            // appreciation).
            const std::array<QPointF, 4> corner = {QPointF(j, i), QPointF(j + 1, i),
                                                   QPointF(j + 1, i + 1), QPointF(j, i + 1)};
            const std::array<double, 4> v = {value(i, j), value(i, j + 1), value(i + 1, j + 1),
                                             value(i + 1, j)};
            // A square with a corner that is not finite has no crossing to work out, so the line
            // breaks off there.
            if (!std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); }))
                continue;
            // Edge k runs from corner k to corner k + 1: bottom, right, top, left.
            std::array<std::optional<QPointF>, 4> cut;
            // Going once round the square returns to the starting corner, so the sign changes an
            // even number of times: 0, 2 or 4. With 0 nothing is drawn.
            int cuts = 0;
            for (int k = 0; k < 4; ++k) {
                const int next = (k + 1) % 4;
                if (ahead(v[std::size_t(k)]) != ahead(v[std::size_t(next)])) {
                    cut[std::size_t(k)] = crossing(corner[std::size_t(k)], v[std::size_t(k)],
                                                   corner[std::size_t(next)], v[std::size_t(next)]);
                    ++cuts;
                }
            }
            if (cuts == 2) {
                QPointF ends[2];
                int n = 0;
                for (const auto& c : cut) {
                    if (c)
                        ends[n++] = *c;
                }
                m_contour.emplace_back(ends[0], ends[1]);
            } else if (cuts == 4) {
                // A saddle: the mean of the corners decides which pair of corners is joined.
                const double centre = (v[0] + v[1] + v[2] + v[3]) / 4;
                // Corners of 300, -100, 200 and -100 have a mean of 75, on the same side as corner
                // 0, so the segments bottom to right and top to left cut off the two renting
                // corners.
                if (ahead(centre) == ahead(v[0])) {
                    // Corners 0 and 2 are joined through the middle; 1 and 3 are cut off.
                    m_contour.emplace_back(*cut[0], *cut[1]);
                    m_contour.emplace_back(*cut[2], *cut[3]);
                } else {
                    // Here the middle sides with corners 1 and 3, as with 100, -300, 100 and -300,
                    // whose mean is -100, so corners 0 and 2 are cut off instead.
                    m_contour.emplace_back(*cut[3], *cut[0]);
                    m_contour.emplace_back(*cut[1], *cut[2]);
                }
            }
        }
    }
}

QSize AdvantageMapWidget::sizeHint() const {
    return QSize(460, 400);
}

QSize AdvantageMapWidget::minimumSizeHint() const {
    const int line = fontMetrics().height();
    // Grows with the font, because the margins in plotRect are made of text heights and widths.
    return QSize(260 + 8 * line, 200 + 4 * line);
}

// The legend widths depend on m_scale, so a new map can move the plot's right edge as well as its
// colours.
QRectF AdvantageMapWidget::plotRect() const {
    const QFontMetrics fm = fontMetrics();
    const int tickWidth = fm.horizontalAdvance(QStringLiteral("-99.5 %"));
    const int legendLabels =
        std::max({fm.horizontalAdvance(chart::moneyShort(m_scale)),
                  fm.horizontalAdvance(chart::moneyShort(-m_scale)),
                  fm.horizontalAdvance(tr("Buying")), fm.horizontalAdvance(tr("Renting"))});
    // From the left edge: the rotated axis title, one text height wide, then the tick labels, with
    // a gap around each.
    const double left = Gap + fm.height() + Gap + tickWidth + Gap;
    // Room for the reading above the map, which may take two lines.
    const double top = 2 * fm.height() + 2 * Gap;
    const double right = width() - (Gap + legendLabels + Gap + LegendBar + 2 * Gap);
    const double bottom = height() - (Gap + fm.height() + Gap + fm.height() + Gap);
    // At least 10 by 10 even in a tiny widget, so that cellAt and the cell sizes in paintEvent
    // neither divide by zero nor turn negative.
    return QRectF(QPointF(left, top),
                  QPointF(std::max(left + 10, right), std::max(top + 10, bottom)));
}

QPointF AdvantageMapWidget::cellCentre(int i, int j) const {
    const QRectF plot = plotRect();
    // Counting at least one row and column keeps the divisions defined without a map. Otherwise,
    // with 5 columns across 400, column 2 has its centre at 2.5 * 80 = 200 from the left.
    const double rows = double(std::max<std::size_t>(m_map.Appreciation.size(), 1));
    const double columns = double(std::max<std::size_t>(m_map.Return.size(), 1));
    return QPointF(plot.left() + (j + 0.5) * plot.width() / columns,
                   plot.bottom() - (i + 0.5) * plot.height() / rows);
}

std::optional<QPoint> AdvantageMapWidget::cellAt(const QPointF& pos) const {
    if (!hasMap())
        return std::nullopt;
    const QRectF plot = plotRect();
    if (!plot.contains(pos))
        return std::nullopt;
    const int rows = int(m_map.Appreciation.size());
    const int columns = int(m_map.Return.size());
    // contains accepts the edges too, and a point on the right edge works out as column number
    // columns, one too many; the clamp puts it in the last one. The row below is measured from the
    // bottom for the same reason as in cellCentre.
    const int j = std::clamp(int((pos.x() - plot.left()) / plot.width() * columns), 0, columns - 1);
    const int i = std::clamp(int((plot.bottom() - pos.y()) / plot.height() * rows), 0, rows - 1);
    return QPoint(i, j);
}

// Gives an empty text for a cell outside the grid, so callers may pass a mark without checking it
// first.
QString AdvantageMapWidget::cellText(int i, int j) const {
    if (!hasMap() || i < 0 || j < 0 || std::size_t(i) >= m_map.Appreciation.size() ||
        std::size_t(j) >= m_map.Return.size())
        return QString();
    const double advantage = m_map.at(std::size_t(i), std::size_t(j));
    QString side;
    switch (netWorthVerdict(advantage)) {
    case NetWorthVerdict::BuyingAhead:
        side = tr("buying ahead by %1").arg(formatMoney(advantage));
        break;
    case NetWorthVerdict::RentingAhead:
        // Renting ahead is a negative advantage; the sign is turned so that the sentence names a
        // positive amount.
        side = tr("renting ahead by %1").arg(formatMoney(-advantage));
        break;
    case NetWorthVerdict::TossUp:
        side = tr("even");
        break;
    }
    return tr("Home appreciation %1 a year, investment return %2 a year: %3")
        .arg(chart::percent(m_map.Appreciation[std::size_t(i)]),
             chart::percent(m_map.Return[std::size_t(j)]), side);
}

void AdvantageMapWidget::keyPressEvent(QKeyEvent* event) {
    if (!hasMap() || !plainKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int rows = int(m_map.Appreciation.size());
    const int columns = int(m_map.Return.size());
    const QPoint today(rows / 2, columns / 2);
    // Without a mark the first arrow key moves on from today's cell. In a map of 5 rows that is
    // row 2, so Up marks row 3, then 4, and stays at 4.
    QPoint cell = mark().value_or(today);
    switch (event->key()) {
    case Qt::Key_Up:
        // The x of the cell is its row and rows grow upwards, so Up adds to x, while Right and
        // Left change y.
        cell.rx() = std::min(cell.x() + 1, rows - 1);
        break;
    case Qt::Key_Down:
        cell.rx() = std::max(cell.x() - 1, 0);
        break;
    case Qt::Key_Right:
        cell.ry() = std::min(cell.y() + 1, columns - 1);
        break;
    case Qt::Key_Left:
        cell.ry() = std::max(cell.y() - 1, 0);
        break;
    case Qt::Key_Home:
        cell = today;
        break;
    default:
        // Other keys go to the base class unaccepted here, and the mark stays as it is.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    setMark(cell);
}

void AdvantageMapWidget::resizeEvent(QResizeEvent* event) {
    // The cells move under the mouse.
    setMark(std::nullopt);
    QWidget::resizeEvent(event);
}

void AdvantageMapWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void AdvantageMapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text = chart::textColour(this);
    const QFontMetrics fm = fontMetrics();
    // Set before anything is drawn, so a disabled chart fades as a whole, including its empty
    // state.
    if (!isEnabled())
        painter.setOpacity(0.45);
    chart::drawFocusFrame(painter, this);
    if (!hasMap()) {
        painter.setPen(text);
        painter.drawText(rect(), Qt::AlignCenter, tr("No figures yet"));
        return;
    }
    const QRectF plot = plotRect();
    const int rows = int(m_map.Appreciation.size());
    const int columns = int(m_map.Return.size());
    const double cellWidth = plot.width() / columns;
    const double cellHeight = plot.height() / rows;
    // Whole grid coordinates are cell centres, hence the half: (0, 0) lands in the middle of the
    // lower left cell, half a cell in from both edges.
    const auto toWidget = [&](const QPointF& grid) {
        return QPointF(plot.left() + (grid.x() + 0.5) * cellWidth,
                       plot.bottom() - (grid.y() + 0.5) * cellHeight);
    };

    // Cells, each a flat colour centred on its grid point.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Each pixel of m_cells is stretched to a whole cell; smoothing would blend neighbouring
    // colours.
    painter.drawImage(plot, m_cells);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The line where renting and buying come out even.
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& segment : m_contour)
        painter.drawLine(toWidget(segment.p1()), toWidget(segment.p2()));

    // Today's inputs: the middle of the map.
    const QPointF today = cellCentre(rows / 2, columns / 2);
    painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(today, 5, 5);

    if (mark()) {
        const QPointF centre = cellCentre(mark()->x(), mark()->y());
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRectF(centre.x() - cellWidth / 2, centre.y() - cellHeight / 2, cellWidth, cellHeight));
    }

    // Frame and axes.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(text);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
    // The rounded scale may reach beyond the axis, and those ticks are dropped because
    // axisPosition would pile them up at the ends. The small tolerance keeps an end tick that
    // rounding has pushed just outside.
    const auto ticksOf = [](const std::vector<double>& axis) {
        const chart::Scale scale = chart::niceScale(axis.front(), axis.back(), 4);
        std::vector<double> inside;
        for (double tick : scale.ticks()) {
            if (tick >= axis.front() - 1e-9 && tick <= axis.back() + 1e-9)
                inside.push_back(tick);
        }
        return inside;
    };
    for (double tick : ticksOf(m_map.Return)) {
        // The axis runs from the centre of the first cell to that of the last. With returns of 2,
        // 4 and 6, a tick at 5 has position 1.5 and is drawn 2 cell widths from the left.
        const double x = toWidget({axisPosition(m_map.Return, tick), 0}).x();
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString label = chart::percent(tick);
        const double w = fm.horizontalAdvance(label);
        painter.drawText(QRectF(x - w / 2 - 2, plot.bottom() + 4, w + 4, fm.height()),
                         Qt::AlignCenter, label);
    }
    for (double tick : ticksOf(m_map.Appreciation)) {
        const double y = toWidget({0, axisPosition(m_map.Appreciation, tick)}).y();
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        painter.drawText(QRectF(0, y - fm.height() / 2.0, plot.left() - 6, fm.height()),
                         Qt::AlignRight | Qt::AlignVCenter, chart::percent(tick));
    }
    painter.drawText(QRectF(plot.left(), height() - Gap - fm.height(), plot.width(), fm.height()),
                     Qt::AlignCenter, tr("Investment return, % a year"));
    // After the turn the text runs upwards and the x axis lies along the plot's height, so a
    // rectangle centred on 0 centres the title. restore undoes the turn for the texts that follow.
    painter.save();
    painter.translate(Gap, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), fm.height()), Qt::AlignCenter,
                     tr("Home appreciation, % a year"));
    painter.restore();

    // The reading of the cell under the mouse, or of today's inputs.
    const QString reading = mark() ? cellText(mark()->x(), mark()->y())
                                   : tr("Today (circled): %1").arg(cellText(rows / 2, columns / 2));
    painter.drawText(QRectF(Gap, Gap / 2.0, width() - 2 * Gap, 2 * fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, reading);

    // The colour key: deepest blue at the top, white in the middle, deepest red at the bottom.
    const QRectF bar(plot.right() + 2 * Gap, plot.top() + 2 * fm.height(), LegendBar,
                     std::max(10.0, plot.height() - 4 * fm.height()));
    QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
    // With a scale of 0, colourFor gives white at both ends, matching a map without colour.
    gradient.setColorAt(0, colourFor(m_scale, m_scale));
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1, colourFor(-m_scale, m_scale));
    painter.fillRect(bar, gradient);
    painter.drawRect(bar);
    const double labelLeft = bar.right() + Gap;
    const double labelWidth = width() - labelLeft;
    const auto legendLabel = [&](double y, const QString& label) {
        painter.drawText(QRectF(labelLeft, y - fm.height() / 2.0, labelWidth, fm.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
    };
    legendLabel(bar.top(), chart::moneyShort(std::round(m_scale)));
    legendLabel(bar.center().y(), formatMoney(0, QLocale(), 0));
    legendLabel(bar.bottom(), chart::moneyShort(-std::round(m_scale)));
    painter.drawText(QRectF(bar.left(), plot.top(), width() - bar.left(), fm.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("Buying"));
    // The bottom amount is centred on the end of the bar and reaches half a line below it, so this
    // word starts just under that; the bar was shortened by two lines at each end to leave the
    // room.
    painter.drawText(
        QRectF(bar.left(), bar.bottom() + fm.height() / 2.0 + 2, width() - bar.left(), fm.height()),
        Qt::AlignLeft | Qt::AlignVCenter, tr("Renting"));
}

} // namespace hw
