#include "HeadingFit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace hw {

namespace {

// How many lines `text` wraps onto at `width`, breaking only between words; a word wider than
// the width counts as not fitting at all.
int linesAt(const QFontMetrics& metrics, const QStringList& words, int width) {
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    int lines = 1;
    int used = -space;
    for (const QString& word : words) {
        const int w = metrics.horizontalAdvance(word);
        if (w > width)
            return HeadingLines + 1;
        if (used + space + w <= width) {
            used += space + w;
        } else {
            ++lines;
            used = w;
        }
    }
    return lines;
}

} // namespace

int headingWidth(const QFontMetrics& metrics, const QString& title) {
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 0;
    // The best break into two lines: each split point between words, the wider line counting.
    int best = metrics.horizontalAdvance(words.join(QLatin1Char(' ')));
    for (qsizetype split = 1; split < words.size(); ++split) {
        const int first = metrics.horizontalAdvance(words.mid(0, split).join(QLatin1Char(' ')));
        const int second = metrics.horizontalAdvance(words.mid(split).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    static_assert(HeadingLines == 2, "the break above is into two lines");
    return best;
}

FittedHeading fitHeading(const QFontMetrics& metrics, const QString& title, int maxWidth) {
    const int whole = headingWidth(metrics, title);
    if (whole <= maxWidth)
        return {title, whole, false};
    // Shortened a little more each time until it wraps onto the lines there are; the ellipsis
    // keeps the start and the end, which tell similar names apart, unless the title has lost
    // its end already.
    const Qt::TextElideMode mode = title.endsWith(QChar(0x2026)) ? Qt::ElideRight : Qt::ElideMiddle;
    for (int budget = HeadingLines * maxWidth; budget > 0; budget -= std::max(1, maxWidth / 16)) {
        const QString text = metrics.elidedText(title, mode, budget);
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (linesAt(metrics, parts, maxWidth) <= HeadingLines)
            return {text, std::min(maxWidth, std::max(headingWidth(metrics, text), 1)), true};
    }
    return {metrics.elidedText(title, mode, maxWidth), maxWidth, true};
}

int headingExtra(const QHeaderView* header, bool sorts) {
    const QStyle* style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    if (!sorts)
        return 2 * margin + 4;
    // The arrow takes its size and a margin more, on whichever side the style draws it.
    return 3 * margin + 2 * style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 4;
}

int cellExtra(const QTableView* table) {
    // The delegate keeps a focus-frame margin and a pixel on either side of the text.
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table);
    return 2 * (margin + 1) + (table->showGrid() ? 1 : 0) + 2;
}

int headingHeight(const QHeaderView* header) {
    const QFontMetrics metrics(header->font());
    return HeadingLines * metrics.lineSpacing() +
           2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
}

} // namespace hw
