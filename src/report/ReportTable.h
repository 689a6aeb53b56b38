#pragma once

// The report's tables by year: text cells, right-aligned, under a heading, in a type small
// enough for the widest cell of every column to fit the page's width, going on over as many
// pages as they need with the heading "(continued)".

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace hw {

class ReportSheet;

struct ReportTable {
    QStringList titles;
    int rows = 0;
    std::function<QString(int row, int column)> cell;
};

struct ReportTableLayout {
    QFont body;
    QFont header;
    std::vector<double> columnWidths;
    double headerHeight = 0;
    double rowHeight = 0;
    int rowsPerPage = 0; // on a page of its own, below its heading
    int pages = 0;       // pages of their own that all rows take
};

ReportTableLayout layOutTable(const ReportSheet& sheet, const ReportTable& table);

// The height a table's heading takes above its column titles.
double tableHeadingHeight(const ReportSheet& sheet);

// Draws rows first to last (not included) of the table under its heading, from sheet.y down.
void drawTableRows(ReportSheet& sheet, const ReportTable& table, const ReportTableLayout& layout,
                   int first, int last, const QString& heading);

// Draws rows from `first` on, as many as a page holds, at the top of the page, under the
// heading or, past the first row, the heading "(continued)".
void drawTablePage(ReportSheet& sheet, const ReportTable& table, const ReportTableLayout& layout,
                   int first, const QString& heading);

} // namespace hw
