/*
 * Fits a table to the page width, works out how many rows a page holds, and draws the rows.
 * layOutTable() must run first, on a sheet of the same size, because the drawing functions take
 * its fonts, widths and heights as they are. drawTablePage() picks the range of rows and the
 * heading for one page and leaves the drawing to drawTableRows().
 */
#include "ReportTable.h"

#include "ReportSheet.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>

namespace hw {

// drawTableRows() moves down by the same font height plus 6. The two must agree, or the rows
// counted for a page no longer match the space they take.
double tableHeadingHeight(const ReportSheet& sheet) {
    return sheet.lineHeight(reportFont(12, true)) + 6;
}

ReportTableLayout layOutTable(const ReportSheet& sheet, const ReportTable& table) {
    ReportTableLayout layout;
    constexpr double Padding = 6;
    const int columns = int(table.titles.size());
    double size = 8;
    std::vector<double> natural(size_t(columns), 0.0);
    for (;;) {
        layout.body = reportFont(size);
        layout.header = reportFont(size, true);
        double total = 0;
        for (int c = 0; c < columns; ++c) {
            double widest = 0;
            // Titles wrap between words, so only their longest word has to fit. Cells stay on one
            // line and are measured whole.
            for (const QString& word : table.titles[c].split(QLatin1Char(' ')))
                widest = std::max(widest, sheet.textWidth(layout.header, word));
            for (int r = 0; r < table.rows; ++r)
                widest = std::max(widest, sheet.textWidth(layout.body, table.cell(r, c)));
            natural[size_t(c)] = widest + Padding;
            total += natural[size_t(c)];
        }
        // At 5 points the widths are accepted even when they exceed the page, which ends the loop.
        if (total <= sheet.width || size <= 5) {
            // What is left over is shared equally: 50 spare points over 5 columns widen each by
            // 10.
            const double spare = std::max(0.0, sheet.width - total) / columns;
            for (int c = 0; c < columns; ++c)
                layout.columnWidths.push_back(natural[size_t(c)] + spare);
            break;
        }
        // Shrinks in proportion: a total of 600 on a width of 510 takes 8 points to 6.7. The
        // padding does not shrink with the type, so another pass may be needed, and the extra 0.1
        // makes each pass smaller than the last.
        size = std::max(5.0, size * sheet.width / total - 0.1);
    }
    layout.rowHeight = sheet.lineHeight(layout.body) * 1.3;
    layout.headerHeight = sheet.lineHeight(layout.header) * 3 + 4;
    const double usable = sheet.bottom() - tableHeadingHeight(sheet) - layout.headerHeight;
    // At least one row, which also keeps the division below from dividing by zero.
    layout.rowsPerPage = std::max(1, int(usable / layout.rowHeight));
    // Rounds up: 101 rows at 50 a page give (101 + 49) / 50 = 3 pages.
    layout.pages = table.rows == 0 ? 0 : (table.rows + layout.rowsPerPage - 1) / layout.rowsPerPage;
    return layout;
}

void drawTableRows(ReportSheet& sheet, const ReportTable& table, const ReportTableLayout& layout,
                   int first, int last, const QString& heading) {
    const QFont pageHeading = reportFont(12, true);
    sheet.text(0, sheet.width, sheet.lineHeight(pageHeading), pageHeading, heading);
    sheet.y += sheet.lineHeight(pageHeading) + 6;

    sheet.rule(sheet.y + layout.headerHeight - 1, 1, QColor(0x5F, 0x6B, 0x7A));
    double x = 0;
    for (int c = 0; c < int(table.titles.size()); ++c) {
        sheet.text(x, layout.columnWidths[size_t(c)] - 3, layout.headerHeight - 3, layout.header,
                   table.titles[c], Qt::AlignRight | Qt::AlignBottom | Qt::TextWordWrap);
        x += layout.columnWidths[size_t(c)];
    }
    sheet.y += layout.headerHeight + 2;

    for (int r = first; r < last; ++r) {
        // Counted from the first row drawn, so the striping starts with a plain row on each page.
        if ((r - first) % 2 == 1)
            sheet.fill(0, sheet.y, sheet.width, layout.rowHeight, QColor(0xEE, 0xF2, 0xF7));
        x = 0;
        for (int c = 0; c < int(table.titles.size()); ++c) {
            sheet.text(x, layout.columnWidths[size_t(c)] - 3, layout.rowHeight, layout.body,
                       table.cell(r, c), Qt::AlignRight | Qt::AlignVCenter);
            x += layout.columnWidths[size_t(c)];
        }
        sheet.y += layout.rowHeight;
    }
}

void drawTablePage(ReportSheet& sheet, const ReportTable& table, const ReportTableLayout& layout,
                   int first, const QString& heading) {
    sheet.y = 0;
    drawTableRows(sheet, table, layout, first, std::min(table.rows, first + layout.rowsPerPage),
                  first == 0 ? heading
                             : QCoreApplication::translate("hw", "%1 (continued)").arg(heading));
}

} // namespace hw
