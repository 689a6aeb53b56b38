#pragma once

// What the charts share: the two sides' colours and how they follow the palette, round tick
// steps for an axis, how counts, money and percentages read on their labels, and the box that
// reads out a marked year beside it.

#include <QColor>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace hw::chart {

// Buying ahead is blue and renting ahead red, in every chart; the break-even year is green, its
// label a darker green. These are the colours as drawn on a light background: the painted charts
// pass them through seriesColour() and the chart views through applyPalette().
QColor buyingColour();
QColor rentingColour();
QColor breakEvenColour();
QColor breakEvenTextColour();

// A colour between white (t = 0) and the side's colour (t = 1).
QColor towards(const QColor& colour, double t);

// An axis from Minimum to Maximum with a tick every Step (1, 2, 2.5 or 5 times a power of ten),
// at most `ticks` steps (niceAxisScale()'s), the outer ticks at or just beyond the data.
struct Scale {
    double Minimum = 0;
    double Maximum = 1;
    double Step = 1;

    std::vector<double> ticks() const;
    // Where value lies between Minimum (0) and Maximum (1).
    double fraction(double value) const;
};
Scale niceScale(double low, double high, int ticks = 6);
// Puts low and high in order; a single value then sits in the middle of a band as wide as itself
// (at least 1), which a chart shows better than niceAxisScale()'s unit scale.
void singleValueBand(double& low, double& high);

// Decimals that a tick label needs for its step to read exactly (2.5 needs one more).
int stepDecimals(double step);

// A whole number grouped by threes as formatMoney() groups, whether or not the locale would
// leave the separator out: "10,000", "1.000.000" in Spanish.
QString wholeNumber(double value, const QLocale& locale = QLocale());

// Money for an axis or a bar label (as formatMoney() writes it): whole currency units, cents
// only where there are any.
QString moneyShort(double value, const QLocale& locale = QLocale());

// A percentage rounded to `decimals` places without trailing zeros and with its sign: "3.214 %",
// "2.75 %", "-1 %".
QString percent(double value, const QLocale& locale = QLocale(), int decimals = 3);

// The palette's colour for text and axes (greyed while the widget is disabled), and a faint
// one for grid lines.
QColor textColour(const QWidget* widget);
// The style's focus frame around a painted chart that has the keyboard focus.
void drawFocusFrame(QPainter& painter, QWidget* widget);
QColor gridColour(const QWidget* widget);

// A series' colour as drawn for a light background; on a dark one, lightened just enough to
// stand out from what the widget is painted on (3:1, as lines and bars need).
QColor seriesColour(const QColor& drawn, const QWidget* widget);

// What a painted chart stands on: the colour of the nearest widget that fills its background.
QColor backgroundColour(const QWidget* widget);
// A see-through `fill` as it shows over `background`.
QColor over(const QColor& fill, const QColor& background);
// A line's colour as seriesColour() makes it, and besides standing out (3:1) from `under`, a
// fill the line runs across; on a light background the colour as drawn wherever it reaches that.
QColor lineColour(const QColor& drawn, const QWidget* widget, const QColor& under);

// The ticks of a money axis `width` pixels wide over low to high whose labels, written by
// formatMoney() with the step's decimals in the widget's font, stand apart: as many as fit, at
// most `most`.
Scale moneyTicks(const QWidget* widget, double width, double low, double high, int most = 8);

// A box of text lines beside a point of the chart, as a hint would show them, the first line in
// bold. It lies right of `anchor` where it fits inside `bounds`, else left of it, and never
// outside `bounds` when the box fits there at all.
void drawCallout(QPainter& painter, const QWidget* widget, const QPointF& anchor,
                 const QStringList& lines, const QRectF& bounds);
// Where beside the line at x a box of these lines hides fewest of `points`, the highest such
// place: the anchor to give drawCallout().
QPointF calloutAnchor(const QWidget* widget, double x, const QStringList& lines,
                      const QRectF& bounds, const std::vector<QPointF>& points);
// The box drawCallout() would draw.
QRectF calloutRect(const QWidget* widget, const QPointF& anchor, const QStringList& lines,
                   const QRectF& bounds);

} // namespace hw::chart
