/*
 * Builds table text for pasting: one function joins cells into tabbed lines, the other writes a
 * number that such a cell can hold.
 */
#include "TableText.h"

#include "MoneyText.h"

#include <algorithm>
#include <cmath>

namespace hw {

QString tabSeparated(const QStringList& titles, int rowCount,
                     const std::function<QString(int row, int column)>& cell) {
    const int columns = int(titles.size());
    QString text = titles.join(QLatin1Char('\t'));
    text += QLatin1Char('\n');
    // Twelve characters a cell is only a guess at capacity: 30 rows of 5 columns reserve 1800
    // more, and longer cells still fit.
    text.reserve(text.size() + qsizetype(rowCount) * columns * 12);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += cell(r, c);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString plainNumber(double value, const QLocale& locale, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    const double scale = std::pow(10.0, decimals);
    // Scaling can overflow, as 1e305 does at 6 decimals; the value then stays unrounded instead of
    // becoming infinite.
    double rounded = std::isfinite(value * scale) ? std::round(value * scale) / scale : value;
    if (rounded == 0)
        rounded = 0; // no "-0.00"
    // Ungrouped, so that a spreadsheet reads the pasted figure as one number.
    return localDigits(QString::number(rounded, 'f', decimals), locale, false);
}

} // namespace hw
