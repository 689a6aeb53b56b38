#include "HeadingFit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace hw {

namespace {

// A line's width as the header lays it out, which may round a pixel above the sum of the
// advances.
int lineWidth(const QFontMetrics& metrics, const QString& line) {
    return std::max(metrics.horizontalAdvance(line),
                    metrics.boundingRect(QRect(0, 0, 1000000, 1000), 0, line).width());
}

// How many lines `text` wraps onto at `width` as the header draws it, breaking between words;
// a word wider than the width counts as not fitting at all.
int linesAt(const QFontMetrics& metrics, const QString& text, int width) {
    const QRect need = metrics.boundingRect(QRect(0, 0, width, 1000000), Qt::TextWordWrap, text);
    if (need.width() > width)
        return HeadingLines + 1;
    return (need.height() + metrics.lineSpacing() / 2) / std::max(1, metrics.lineSpacing());
}

} // namespace

int headingWidth(const QFontMetrics& metrics, const QString& title) {
    const QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 0;
    // The best break into two lines: each split point between words, the wider line counting.
    int best = lineWidth(metrics, words.join(QLatin1Char(' ')));
    for (qsizetype split = 1; split < words.size(); ++split) {
        const int first = lineWidth(metrics, words.mid(0, split).join(QLatin1Char(' ')));
        const int second = lineWidth(metrics, words.mid(split).join(QLatin1Char(' ')));
        best = std::min(best, std::max(first, second));
    }
    static_assert(HeadingLines == 2, "the break above is into two lines");
    // The layout breaks greedily, which may put a word on the first line that the best break
    // keeps for the second; a little more room then lets it do as above.
    for (int more = 0; more < 64 && linesAt(metrics, title, best) > HeadingLines; ++more)
        ++best;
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
        if (linesAt(metrics, text, maxWidth) <= HeadingLines)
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
