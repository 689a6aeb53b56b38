/*
 * Gives the charts their shared colours, axis scales, number texts and callouts. Series colours
 * start from fixed values, which seriesColour() and lineColour() change only where the background
 * behind the widget is dark. niceScale() turns a range into an axis with an even step, and
 * moneyTicks() retries it with fewer ticks until the labels fit. calloutRect() alone decides where
 * a callout goes, so calloutAnchor(), which looks for the place that hides the fewest points, and
 * drawCallout() agree on the box.
 */
#include "ChartStyle.h"

#include "AxisScale.h"
#include "Contrast.h"
#include "NetWorthSentences.h"

#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hw::chart {

QColor buyingColour() {
    return QColor(0x2E, 0x6F, 0xBA);
}

QColor rentingColour() {
    return QColor(0xD8, 0x42, 0x3D);
}

QColor breakEvenColour() {
    return QColor(0x3A, 0x9B, 0x48);
}

QColor breakEvenTextColour() {
    return QColor(0x24, 0x6B, 0x2F);
}

QColor towards(const QColor& colour, double t) {
    // A t that is not finite counts as 1, the full colour; 0 is white. At t = 0.5 a channel of 46
    // gives 255 - 104.5 = 150.5, rounded to 151.
    t = std::clamp(std::isfinite(t) ? t : 1.0, 0.0, 1.0);
    const auto mix = [t](int channel) { return int(std::lround(255 + (channel - 255) * t)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

std::vector<double> Scale::ticks() const {
    std::vector<double> result;
    // Written as negations so that NaN, for which each comparison is false, ends here too.
    if (!(Step > 0) || !(Maximum >= Minimum))
        return result;
    const int count = int(std::lround((Maximum - Minimum) / Step));
    result.reserve(std::size_t(std::max(count, 0)) + 1);
    // Each tick is computed from Minimum, so rounding errors do not add up; the limit caps the
    // list at 1001 values. From -200 to 600 by 200 gives five.
    for (int i = 0; i <= count && i <= 1000; ++i) {
        const double tick = Minimum + i * Step;
        // A tick that is zero within rounding reads as 0, not as -1e-13.
        result.push_back(std::fabs(tick) < Step * 1e-9 ? 0.0 : tick);
    }
    return result;
}

// Not clamped, so a value outside the range gives less than 0 or more than 1; an empty range puts
// everything in the middle.
double Scale::fraction(double value) const {
    return Maximum > Minimum ? (value - Minimum) / (Maximum - Minimum) : 0.5;
}

Scale niceScale(double low, double high, int ticks) {
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    singleValueBand(low, high);
    const AxisScale scale = niceAxisScale(low, high, ticks);
    return {scale.Minimum, scale.Maximum, scale.Step};
}

// Puts the ends in order and widens a single value by half its size on each side, at least 0.5:
// 400 gives 200 to 600, and 0 gives -0.5 to 0.5.
void singleValueBand(double& low, double& high) {
    if (low > high)
        std::swap(low, high);
    if (low == high) {
        const double half = std::max(std::fabs(high), 1.0) / 2;
        low -= half;
        high += half;
    }
}

int stepDecimals(double step) {
    int decimals = 0;
    while (decimals < 3 && std::fabs(step * std::pow(10.0, decimals) -
                                     std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

QString wholeNumber(double value, const QLocale& locale) {
    if (!std::isfinite(value))
        return QString();
    // Grouped as formatMoney() groups: Qt's own Spanish leaves a million as "1000.000".
    return localDigits(QString::number(std::round(value), 'f', 0), locale);
}

QString moneyShort(double value, const QLocale& locale) {
    const bool whole = std::fabs(value - std::round(value)) < 0.005;
    return formatMoney(value, locale, whole ? 0 : 2);
}

QString percent(double value, const QLocale& locale, int decimals) {
    if (!std::isfinite(value))
        return QString();
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 6));
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0; // no "-0"
    QString text = locale.toString(rounded, 'f', decimals);
    const QString point = locale.decimalPoint();
    // Zeros are cut only after a decimal point, or 50 would become 5. 3.50 reads "3.5 %", and 5.00
    // loses its point as well.
    if (decimals > 0 && text.contains(point)) {
        while (text.endsWith(locale.zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text + QStringLiteral(" %");
}

// The colour group depends only on whether the widget is enabled, so text keeps its active colour
// when the window loses focus.
QColor textColour(const QWidget* widget) {
    return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText);
}

QColor gridColour(const QWidget* widget) {
    QColor colour = textColour(widget);
    colour.setAlpha(45);
    return colour;
}

} // namespace hw::chart

namespace hw::chart {

QColor seriesColour(const QColor& drawn, const QWidget* widget) {
    const QColor background = backgroundBehind(widget);
    return isLight(background) ? drawn : readableOn(drawn, background, GraphicContrast);
}

QColor backgroundColour(const QWidget* widget) {
    return backgroundBehind(widget);
}

// Blends by the alpha of fill into an opaque colour: at alpha 0.25 a channel of 1 over 0 gives
// 0.25.
QColor over(const QColor& fill, const QColor& background) {
    const double a = fill.alphaF();
    const auto mix = [a](double top, double bottom) { return top * a + bottom * (1 - a); };
    return QColor::fromRgbF(float(mix(fill.redF(), background.redF())),
                            float(mix(fill.greenF(), background.greenF())),
                            float(mix(fill.blueF(), background.blueF())));
}

// under is the fill the line crosses. It counts only on a dark background; on a light one the
// drawn colour is returned as it is.
QColor lineColour(const QColor& drawn, const QWidget* widget, const QColor& under) {
    const QColor background = backgroundBehind(widget);
    const QColor first = seriesColour(drawn, widget);
    if (isLight(background) || contrastRatio(first, under) >= GraphicContrast)
        return first;
    // On a dark background both the background and the fill are darker than the line: lightening
    // it further keeps it apart from both.
    return readableOn(first, under, GraphicContrast);
}

Scale moneyTicks(const QWidget* widget, double width, double low, double high, int most) {
    const QFontMetrics fm = widget->fontMetrics();
    const double gap = 2 * fm.averageCharWidth();
    Scale scale;
    // Fewer ticks mean wider spacing. If even one does not fit, the scale for one is returned all
    // the same.
    for (int ticks = std::max(most, 1); ticks >= 1; --ticks) {
        scale = niceScale(low, high, ticks);
        const std::vector<double> all = scale.ticks();
        if (all.size() < 2)
            return scale;
        const int decimals = stepDecimals(scale.Step);
        // Neighbouring labels are centred on their ticks: half of each, and a gap, must fit
        // between them.
        const double spacing = width * scale.Step / (scale.Maximum - scale.Minimum);
        double widest = 0;
        for (double tick : all)
            widest = std::max(widest,
                              double(fm.horizontalAdvance(formatMoney(tick, QLocale(), decimals))));
        // With labels 50 wide and a gap of 14, a width of 400 fits five steps of 80 but not eight
        // of 50.
        if (widest + gap <= spacing)
            return scale;
    }
    return scale;
}

QRectF calloutRect(const QWidget* widget, const QPointF& anchor, const QStringList& lines,
                   const QRectF& bounds) {
    QFont bold = widget->font();
    bold.setBold(true);
    const QFontMetrics fm = widget->fontMetrics();
    const QFontMetrics boldMetrics(bold);
    const double pad = fm.averageCharWidth();
    double textWidth = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        textWidth =
            std::max(textWidth, double((i == 0 ? boldMetrics : fm).horizontalAdvance(lines[i])));
    const QSizeF size(textWidth + 2 * pad, double(lines.size()) * fm.height() + pad);
    const double offset = 2 * pad;
    double left = anchor.x() + offset;
    // The box goes to the left of the anchor where the right side runs out: at 380 with an offset
    // of 14, a box 100 wide would pass 400 and goes to 266.
    if (left + size.width() > bounds.right())
        left = anchor.x() - offset - size.width();
    left = std::max(bounds.left(), std::min(left, bounds.right() - size.width()));
    // The upper limit is raised to bounds.top() for a box taller than bounds, as std::clamp needs
    // its limits in order.
    double top = std::clamp(anchor.y() - size.height() / 2, bounds.top(),
                            std::max(bounds.top(), bounds.bottom() - size.height()));
    return QRectF(QPointF(left, top), size);
}

QPointF calloutAnchor(const QWidget* widget, double x, const QStringList& lines,
                      const QRectF& bounds, const std::vector<QPointF>& points) {
    QPointF best(x, bounds.top());
    std::size_t fewest = points.size() + 1;
    constexpr int Places = 8;
    for (int i = 0; i <= Places; ++i) {
        const QPointF anchor(x, bounds.top() + bounds.height() * i / Places);
        const QRectF box = calloutRect(widget, anchor, lines, bounds).adjusted(-6, -6, 6, 6);
        const auto hidden = std::size_t(std::count_if(
            points.begin(), points.end(), [&](const QPointF& p) { return box.contains(p); }));
        // Strictly fewer, so of equally good places the highest on the chart stays. fewest starts
        // above the number of points, so the first place is always taken.
        if (hidden < fewest) {
            fewest = hidden;
            best = anchor;
        }
    }
    return best;
}

void drawCallout(QPainter& painter, const QWidget* widget, const QPointF& anchor,
                 const QStringList& lines, const QRectF& bounds) {
    if (lines.isEmpty())
        return;
    const QRectF box = calloutRect(widget, anchor, lines, bounds);
    const QPalette& palette = widget->palette();
    const QColor fill = palette.color(QPalette::ToolTipBase);
    const QColor text = readableOn(palette.color(QPalette::ToolTipText), fill);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor border = text;
    border.setAlpha(110);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    const QFontMetrics fm = widget->fontMetrics();
    const double pad = fm.averageCharWidth();
    QFont bold = widget->font();
    bold.setBold(true);
    painter.setPen(text);
    // The first line is bold, as calloutRect() measured it; pad / 2 above the text leaves the
    // other half of pad below it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        painter.setFont(i == 0 ? bold : widget->font());
        painter.drawText(QRectF(box.left() + pad, box.top() + pad / 2 + double(i) * fm.height(),
                                box.width() - pad, fm.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    painter.restore();
}

void drawFocusFrame(QPainter& painter, QWidget* widget) {
    if (!widget->hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
    focus.backgroundColor = widget->palette().color(QPalette::Window);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
}

} // namespace hw::chart
