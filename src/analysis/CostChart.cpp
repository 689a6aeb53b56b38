/*
 * Draws the cumulative cost of renting and of buying by year, marks the break-even year, and words
 * the same finding as a sentence. CostChart::setRows() is the way in for data: it replaces the
 * line points, rescales both axes, then sets the break-even marker and places its label. The order
 * matters, because the drop line starts at the money axis's minimum and the label's place depends
 * on where the lines end up on screen. setMoneyAxis() and setYearAxis() keep no state of their own
 * and work on whichever axis they are given.
 */
#include "CostChart.h"

#include "AxisScale.h"
#include "ChartStyle.h"
#include "MoneyText.h"

#include <QCategoryAxis>
#include <QCoreApplication>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hw {

// The words of breakEvenInWords(), each case one whole sentence for the translators.
QString breakEvenSentence(const std::vector<YearlyRow>& rows) {
    // Asked first, because an empty schedule has no cheaper years either and would otherwise read
    // as buying never being cheaper.
    if (rows.empty())
        return QCoreApplication::translate("hw::CostChart", "There are no whole years to compare.");
    // Each run is a stretch of years, First to Last inclusive, in which buying is cheaper. How
    // many runs there are, and whether there is a break-even year, selects the sentence.
    const std::vector<CheaperYears> runs = buyingCheaperYears(rows);
    if (runs.empty())
        return QCoreApplication::translate(
            "hw::CostChart", "Within these years, buying never becomes cheaper than renting.");
    const std::optional<int32_t> year = breakEvenYear(rows);
    // One run together with a break-even year is the simple case; a break-even year after several
    // runs has to mention the earlier changes.
    if (year && runs.size() == 1)
        return QCoreApplication::translate("hw::CostChart",
                                           "Buying becomes cheaper than renting in year %1.")
            .arg(*year);
    if (year)
        return QCoreApplication::translate(
                   "hw::CostChart",
                   "Buying and renting take turns being cheaper; from year %1 on, buying is.")
            .arg(*year);
    // Without a break-even year the last run is followed by renting being cheaper again, from the
    // year after it. A single run of years 3 to 5 gives "years 3 to 5; from year 6 renting is".
    const CheaperYears& last = runs.back();
    const QString renting = QString::number(last.Last + 1);
    if (runs.size() == 1) {
        if (last.First == last.Last)
            return QCoreApplication::translate(
                       "hw::CostChart",
                       "Buying is cheaper in year %1 only; from year %2 renting is.")
                .arg(QString::number(last.First), renting);
        return QCoreApplication::translate(
                   "hw::CostChart", "Buying is cheaper in years %1 to %2; from year %3 renting is.")
            .arg(QString::number(last.First), QString::number(last.Last), renting);
    }
    // Several runs, of which only the last is spelled out. Runs 2 to 2 and 5 to 7 read "last
    // cheaper in years 5 to 7, and from year 8 renting is".
    if (last.First == last.Last)
        return QCoreApplication::translate(
                   "hw::CostChart",
                   "Buying and renting take turns being cheaper; buying is last cheaper in year "
                   "%1 only, and from year %2 renting is.")
            .arg(QString::number(last.First), renting);
    return QCoreApplication::translate(
               "hw::CostChart",
               "Buying and renting take turns being cheaper; buying is last cheaper in years %1 "
               "to %2, and from year %3 renting is.")
        .arg(QString::number(last.First), QString::number(last.Last), renting);
}

namespace {

// A tick every 1, 2 or 5 times a power of ten years, at most ten of them.
double yearStep(int32_t years) {
    // Tries 1, 2, 5, 10, 20, 50 and so on until no more than ten steps fit. For 30 years, 1 gives
    // 30 and 2 gives 15, both too many, and 5 gives 6, so a tick comes every 5 years. Zero years
    // give 1.
    double step = 1;
    for (double scale = 1;; scale *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            step = m * scale;
            if (years / step <= 10)
                return step;
        }
    }
}

// Beyond these, plain numbers grow too long to read at a glance.
constexpr double LongestPlainLabel = 1e12;
constexpr int MostPlainDecimals = 6;

} // namespace

void setMoneyAxis(QCategoryAxis* axis, double low, double high) {
    const AxisScale scale = niceAxisScale(low, high);
    const double largest = std::max(std::fabs(scale.Minimum), std::fabs(scale.Maximum));
    // Either condition is enough: figures too large or steps too fine. The choice holds for the
    // whole axis, so plain and exponent labels are never mixed on it.
    const bool exponent = largest >= LongestPlainLabel || scale.Decimals > MostPlainDecimals;
    axis->setLabelFormat(exponent ? QStringLiteral("%.3g")
                                  : QStringLiteral("%.%1f").arg(scale.Decimals));
    const QLocale locale;
    // A locale that leaves its separator out (the bare C locale) keeps the digits together.
    const bool grouped = !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    // The categories of the previous range have to go first, since append() takes a new one only
    // if its label is unused and its end lies above the last. The loop runs over a copy of the
    // labels, so removing them is no problem.
    for (const QString& label : axis->categoriesLabels())
        axis->remove(label);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The first category ends at the lowest tick, so that it is labelled too.
    const double start = scale.Minimum - scale.Step;
    // The start has to lie strictly below the first tick. One step lower serves normally; where
    // that overflows, or the step is too small to change so large a number, the next representable
    // double below the minimum is used.
    axis->setStartValue(std::isfinite(start) && start < scale.Minimum
                            ? start
                            : std::nextafter(scale.Minimum, -HUGE_VAL));
    for (int i = 0; i < scale.TickCount; ++i) {
        // The last tick takes the maximum itself, as the product can miss it by a rounding error:
        // 3 * 0.1 is 0.30000000000000004, not 0.3, and would lie just outside the range.
        const double at = i + 1 == scale.TickCount ? scale.Maximum : scale.Minimum + i * scale.Step;
        // A tick meant to be zero can come out as a tiny remainder and print as "-0.0". Anything
        // within half a step of zero is therefore labelled 0, while the tick keeps its computed
        // position.
        const double shown = std::fabs(at) < scale.Step / 2 ? 0.0 : at;
        // Where rounding makes two labels equal, zero-width spaces are added until they differ;
        // they do not show, and without them append() would refuse the second category.
        QString label =
            exponent ? locale.toString(shown, 'g', 3)
                     : localDigits(QString::number(shown, 'f', scale.Decimals), locale, grouped);
        // Each label names one category: three digits of two huge ticks may read alike.
        while (axis->categoriesLabels().contains(label))
            label += QChar(0x200B);
        axis->append(label, at);
    }
    axis->setRange(scale.Minimum, scale.Maximum);
}

void setYearAxis(QValueAxis* axis, int32_t lastYear) {
    axis->setLabelFormat(QStringLiteral("%.0f"));
    // Dynamic ticks are counted from the anchor at 0 by the interval, so they fall on whole years.
    // A fixed number of ticks would divide the range evenly, and five of them over 7 years would
    // stand at 1.75, 3.5 and so on.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    // At least one year wide, so that an empty schedule still gives the axis a range.
    axis->setRange(0, std::max(lastYear, 1));
    axis->setTickInterval(yearStep(lastYear));
}

namespace {

// Finds something only once the series belongs to the chart, since the legend has no markers for
// it before that.
void hideFromLegend(QLegend* legend, QAbstractSeries* series) {
    for (QLegendMarker* marker : legend->markers(series))
        marker->setVisible(false);
}

} // namespace

// Creates the items as children of the chart, which owns them, then styles them, attaches them to
// the axes and ends in the empty state of setRows({}).
CostChart::CostChart()
    : m_breakEvenLabel(new QGraphicsSimpleTextItem(this)), m_renting(new QLineSeries(this)),
      m_buying(new QLineSeries(this)), m_breakEvenLine(new QLineSeries(this)),
      m_breakEvenPoint(new QScatterSeries(this)), m_years(new QValueAxis(this)),
      m_money(new QCategoryAxis(this)) {
    setObjectName(QStringLiteral("chartCosts"));
    m_renting->setObjectName(QStringLiteral("seriesRenting"));
    m_buying->setObjectName(QStringLiteral("seriesBuying"));
    m_breakEvenLine->setObjectName(QStringLiteral("seriesBreakEvenLine"));
    m_breakEvenPoint->setObjectName(QStringLiteral("seriesBreakEven"));
    m_years->setObjectName(QStringLiteral("axisYears"));
    m_money->setObjectName(QStringLiteral("axisMoney"));

    m_renting->setName(tr("Renting: rent paid to date"));
    m_buying->setName(tr("Buying: cost if sold at the year's end"));
    m_renting->setPen(QPen(chart::rentingColour(), 2.5));
    m_buying->setPen(QPen(chart::buyingColour(), 2.5));
    m_breakEvenLine->setPen(QPen(chart::breakEvenColour(), 1.5, Qt::DashLine));
    m_breakEvenPoint->setColor(chart::breakEvenColour());
    m_breakEvenPoint->setBorderColor(chart::breakEvenTextColour());
    m_breakEvenPoint->setMarkerSize(10);
    m_breakEvenLabel->setBrush(chart::breakEvenTextColour());
    m_breakEvenLabel->setZValue(10);
    m_breakEvenLabel->hide();
    // A resize or wider axis labels move the plot area, and with it the point and the lines, so
    // the label's place is searched again.
    connect(this, &QChart::plotAreaChanged, this, [this] { placeBreakEvenLabel(); });

    setLocalizeNumbers(true);
    setLocale(QLocale());
    m_years->setTitleText(tr("Year"));
    m_money->setTitleText(tr("Cost to date"));
    // The axes are added before the loop below, because a series can be attached only to an axis
    // that its chart already has.
    addAxis(m_years, Qt::AlignBottom);
    addAxis(m_money, Qt::AlignLeft);
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(m_renting), static_cast<QXYSeries*>(m_buying),
          static_cast<QXYSeries*>(m_breakEvenLine), static_cast<QXYSeries*>(m_breakEvenPoint)}) {
        addSeries(series);
        series->attachAxis(m_years);
        series->attachAxis(m_money);
    }
    legend()->setAlignment(Qt::AlignBottom);
    hideFromLegend(legend(), m_breakEvenLine);
    hideFromLegend(legend(), m_breakEvenPoint);
    setRows({});
}

void CostChart::setRows(const std::vector<YearlyRow>& rows) {
    // Both costs are nothing at the start: the down payment is still the owner's equity.
    QList<QPointF> rent{{0, 0}};
    QList<QPointF> buy{{0, 0}};
    rent.reserve(qsizetype(rows.size() + 1));
    buy.reserve(qsizetype(rows.size() + 1));
    // Both bounds start at zero, so the money axis includes the starting point of the two lines
    // even when the costs lie on one side of it.
    double low = 0;
    double high = 0;
    int32_t last = 0;
    for (const YearlyRow& row : rows) {
        rent.push_back(QPointF(row.Year, row.RentPaidToDate));
        buy.push_back(QPointF(row.Year, row.EffectiveCostBuying));
        low = std::min({low, row.RentPaidToDate, row.EffectiveCostBuying});
        high = std::max({high, row.RentPaidToDate, row.EffectiveCostBuying});
        last = std::max(last, row.Year);
    }
    // A line series joins its points in list order, so rows that came out of order would make the
    // line double back.
    std::sort(rent.begin(), rent.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    std::sort(buy.begin(), buy.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    m_renting->replace(rent);
    m_buying->replace(buy);

    setYearAxis(m_years, last);
    setMoneyAxis(m_money, low, high);
    // Without figures there is nothing to read off the money axis.
    m_money->setLabelsVisible(!rows.empty());

    const std::optional<int32_t> year = breakEvenYear(rows);
    if (year) {
        // The result is used without a check, which relies on breakEvenYear() returning the year
        // of one of these rows.
        const auto at = std::find_if(rows.begin(), rows.end(),
                                     [&](const YearlyRow& r) { return r.Year == *year; });
        // A drop line from the point to the year axis; above the point it would cross the label.
        m_breakEvenLine->replace(QList<QPointF>{{double(*year), m_money->min()},
                                                {double(*year), at->EffectiveCostBuying}});
        m_breakEvenPoint->replace(QList<QPointF>{{double(*year), at->EffectiveCostBuying}});
        m_breakEvenLabel->setText(tr("Break-even: year %1").arg(locale().toString(*year)));
    } else {
        // An empty point series is also the sign by which placeBreakEvenLabel() hides the label.
        m_breakEvenLine->clear();
        m_breakEvenPoint->clear();
    }
    // Needed besides the signal: new figures can move the point and leave the plot area as it was.
    placeBreakEvenLabel();
}

namespace {

// A segment with an end inside touches the box; one that passes right through has both ends
// outside and is found by its crossing of an edge. Only intersections within both segments count,
// not those of the lines extended.
bool crosses(const QLineF& segment, const QRectF& box) {
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges) {
        if (segment.intersects(edge) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

// Of the places inside the plot area that no line crosses, the one nearest the point; where
// none is clear, the one crossed by the fewest segments, nearest first. Places beside the point
// come first, then the rest of the plot: near the corner of two diverging lines only the room
// under or over both of them further along is clear.
void CostChart::placeBreakEvenLabel() {
    const QRectF plot = plotArea();
    if (m_breakEvenPoint->count() == 0 || plot.isEmpty()) {
        m_breakEvenLabel->hide();
        return;
    }
    // From here on the work is in the chart's own coordinates, which are also those of the label,
    // its child item.
    const QPointF at = mapToPosition(m_breakEvenPoint->at(0), m_breakEvenPoint);
    std::vector<QLineF> segments;
    for (QXYSeries* series : {static_cast<QXYSeries*>(m_renting), static_cast<QXYSeries*>(m_buying),
                              static_cast<QXYSeries*>(m_breakEvenLine)}) {
        const QList<QPointF> points = series->points();
        for (qsizetype i = 1; i < points.size(); ++i)
            segments.emplace_back(mapToPosition(points[i - 1], series),
                                  mapToPosition(points[i], series));
    }
    const QSizeF size = m_breakEvenLabel->boundingRect().size();
    constexpr double Gap = 8;
    // Half the marker plus two pixels: a marker of size 10 keeps a square of 7 pixels either way
    // around the point free.
    const double radius = m_breakEvenPoint->markerSize() / 2 + 2;
    const QRectF marker(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius);
    QRectF best;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    double nearest = std::numeric_limits<double>::infinity();
    // The search grid scales with the label, and the lower limits guarantee that the loops advance
    // even for an empty text. A label of 120 by 16 is tried every 30 pixels across and every 8
    // down.
    const double stepX = std::max(Gap, size.width() / 4);
    const double stepY = std::max(2.0, size.height() / 2);
    for (double top = plot.top() + 1; top + size.height() <= plot.bottom() - 1; top += stepY) {
        for (double left = plot.left() + 1; left + size.width() <= plot.right() - 1;
             left += stepX) {
            const QRectF box(QPointF(left, top), size);
            const QRectF clear = box.adjusted(-2, -2, 2, 2);
            if (clear.intersects(marker))
                continue;
            const auto crossed = std::size_t(
                std::count_if(segments.begin(), segments.end(),
                              [&](const QLineF& segment) { return crosses(segment, clear); }));
            // The spot of the box closest to the point, which can be on an edge as well as at a
            // corner. Measuring from there treats a label to the left and one to the right alike,
            // whatever its width.
            const QPointF nearestCorner(std::clamp(at.x(), box.left(), box.right()),
                                        std::clamp(at.y(), box.top(), box.bottom()));
            const double distance = QLineF(at, nearestCorner).length();
            // Fewer crossings win first, and distance decides only between equals; on a full tie
            // the earlier candidate, higher up or further left, stays.
            if (crossed < fewest || (crossed == fewest && distance < nearest)) {
                fewest = crossed;
                nearest = distance;
                best = box;
            }
        }
    }
    // Nothing was tried that kept off the marker, or the plot is smaller than the label. It then
    // goes above and to the right of the point, even if it reaches beyond the plot.
    if (best.isNull())
        best = QRectF(QPointF(at.x() + Gap, at.y() - Gap - size.height()), size);
    m_breakEvenLabel->setPos(best.topLeft());
    m_breakEvenLabel->show();
}

} // namespace hw
