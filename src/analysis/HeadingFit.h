#pragma once

// Column headings that wrap onto two lines, sized from the font: how wide a column must be for
// its title to fit, and where a title too long for the widest column it may have is shortened
// in the middle (the whole title then belongs in the heading's tooltip).

#include <QFontMetrics>
#include <QString>

class QHeaderView;
class QTableView;

namespace hw {

// The most lines a heading takes.
constexpr int HeadingLines = 2;

// The narrowest width, in pixels of `metrics`' font, at which `title` breaks between words onto
// at most HeadingLines lines; a single word takes its own width.
int headingWidth(const QFontMetrics& metrics, const QString& title);

struct FittedHeading {
    QString Text; // the title, or the title shortened in the middle with an ellipsis
    int Width = 0;
    bool Shortened = false;
};
// The title as it fits in at most `maxWidth` pixels and HeadingLines lines: whole where it can,
// otherwise shortened in the middle, as little as will do.
FittedHeading fitHeading(const QFontMetrics& metrics, const QString& title, int maxWidth);

// What a heading's section needs beside its text: the style's margins, and room for a sort
// arrow where the table sorts.
int headingExtra(const QHeaderView* header, bool sorts);
// What a cell needs beside its text: the delegate's margins and the grid line.
int cellExtra(const QTableView* table);
// The header's height for HeadingLines lines of its font.
int headingHeight(const QHeaderView* header);

} // namespace hw
