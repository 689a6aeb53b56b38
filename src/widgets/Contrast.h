#pragma once

// Readable colours on any palette. Contrast is measured as the WCAG formula does: the ratio of
// the lighter to the darker colour's relative luminance, each plus 0.05, from 1 to 21.

#include <QColor>

class QWidget;

namespace hw {

// Relative luminance of a colour (0 for black, 1 for white), from its linearised sRGB channels.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

// Text smaller than 18 points needs 4.5:1; large text, lines and markers need 3:1.
constexpr double TextContrast = 4.5;
constexpr double GraphicContrast = 3.0;

// A background on which black reads better than white.
bool isLight(const QColor& background);

// `preferred`, or the nearest colour of its hue that reaches `minimum` against `background`:
// lightened on a dark background, darkened on a light one. On a light background the classic
// look's accent colours (blue links, red notices) are kept as long as they reach 3:1, so that the
// light look stays as it was drawn.
QColor readableOn(const QColor& preferred, const QColor& background, double minimum = TextContrast);

// What a widget's text stands on: the nearest ancestor (or itself) that fills its background,
// else its window's background.
QColor backgroundBehind(const QWidget* widget);

} // namespace hw
