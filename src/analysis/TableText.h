#pragma once

// A table as text for the clipboard, which the year-by-year and net-worth tables both copy:
// tab-separated cells, numbers in the form a spreadsheet pasted into reads as numbers.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

namespace hw {

// The titles on the first line, then one line a row; cells are separated by tabs and every line
// ends in a line feed. cell(row, column) gives the text of a cell, for rows 0 .. rowCount - 1 and
// as many columns as there are titles.
QString tabSeparated(const QStringList& titles, int rowCount,
                     const std::function<QString(int row, int column)>& cell);

// A number without grouping or currency sign, rounded to `decimals`, with the locale's decimal
// point and minus sign; an amount that rounds to nothing is written without a minus sign.
QString plainNumber(double value, const QLocale& locale, int decimals = 2);

} // namespace hw
