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

QColor towards(const QColor& colour, double t) {
    t = std::clamp(std::isfinite(t) ? t : 1.0, 0.0, 1.0);
    const auto mix = [t](int channel) { return int(std::lround(255 + (channel - 255) * t)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

std::vector<double> Scale::ticks() const {
    std::vector<double> result;
    if (!(Step > 0) || !(Maximum >= Minimum))
        return result;
    const int count = int(std::lround((Maximum - Minimum) / Step));
    result.reserve(std::size_t(std::max(count, 0)) + 1);
    for (int i = 0; i <= count && i <= 1000; ++i) {
        const double tick = Minimum + i * Step;
        // A tick that is zero within rounding reads as 0, not as -1e-13.
        result.push_back(std::fabs(tick) < Step * 1e-9 ? 0.0 : tick);
    }
    return result;
}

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
    QLocale grouping = locale;
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouping.toString(std::round(value), 'f', 0);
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
    if (decimals > 0 && text.contains(point)) {
        while (text.endsWith(locale.zeroDigit()))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text + QStringLiteral(" %");
}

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

void drawFocusFrame(QPainter& painter, QWidget* widget) {
    if (!widget->hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
    focus.backgroundColor = widget->palette().color(QPalette::Window);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, widget);
}

} // namespace hw::chart
