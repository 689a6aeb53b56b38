#include "Contrast.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return QColor::fromRgbF(float(mix(from.redF(), to.redF())),
                            float(mix(from.greenF(), to.greenF())),
                            float(mix(from.blueF(), to.blueF())));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isLight(const QColor& background) {
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

QColor readableOn(const QColor& preferred, const QColor& background, double minimum) {
    const bool light = isLight(background);
    const double needed = light ? std::min(minimum, GraphicContrast) : minimum;
    if (contrastRatio(preferred, background) >= needed)
        return preferred;
    // Mixing towards white (or black) keeps the hue recognisable; the first step that reaches
    // the full minimum wins. Black or white themselves always reach 4.5:1 against one of them.
    const QColor end = light ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int Steps = 64;
    for (int i = 1; i <= Steps; ++i) {
        const QColor candidate = mixed(preferred, end, double(i) / Steps);
        if (contrastRatio(candidate, background) >= minimum)
            return candidate;
    }
    return end;
}

QColor backgroundBehind(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    }
    return widget ? widget->palette().color(QPalette::Window) : QColor(Qt::white);
}

} // namespace hw
