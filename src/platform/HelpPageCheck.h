#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace hw {

// Decides, before a help topic reaches QTextDocument::setHtml, whether it can be shown without
// holding up the program. Qt's HTML import matches the style rules of every element against all
// its ancestors, so its cost grows with the square of the nesting depth; a damaged or hostile
// topic nesting a few thousand elements would freeze the window for seconds or hours. The
// depth is worked out as Qt's parser nests elements (an element it closes or moves up by itself
// does not count as nested), rounding up where the two could differ, and the length and the
// number of elements are bounded too. Tables cost more: each level of tables inside tables
// lays out the one inside several times over, and every cell costs as much as many paragraphs,
// so they have limits of their own, and so do pictures. Real topics stay far below every limit.
class HelpPageCheck {
public:
    static constexpr qsizetype MaxCharacters = 512 * 1024;
    static constexpr int MaxDepth = 96;
    static constexpr int MaxElements = 10000;
    static constexpr int MaxPictures = 256;
    static constexpr int MaxTableDepth = 8;
    static constexpr int MaxTableCells = 2000;

    // Why the page cannot be shown, in words that follow "The page ... ", or nothing when it
    // can.
    static std::optional<QString> problem(QStringView html);

    // The deepest nesting the page reaches, counted up to a little past MaxDepth.
    static int depth(QStringView html);
};

} // namespace hw
