#pragma once

// How both reports become a PDF file: the document is made whole in memory first and then saved
// atomically, so that a disk that fills up can only fail the save, never leave half a PDF in
// place of the old file.

#include <QPageSize>
#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace hw {

struct ReportPdfSetup {
    QString Title; // the document's title in its properties
    // Dots per inch to draw at; 0 keeps the writer's own.
    int Resolution = 0;
    // Draws the document twice, the first time only to count its pages for the footers.
    bool CountPagesFirst = false;
    QPageSize::PageSizeId Paper = QPageSize::A4;
};

// Draws the pages into `device` (on the setup's paper, margins of 15 mm), with
// the page total when it is known (0 otherwise); returns how many it drew, 0 when it could not.
using PaintPages = std::function<int(QPagedPaintDevice& device, int pageTotal)>;

// Writes the PDF to path and returns the pages drawn; on failure returns 0 with the reason in
// error, and the file at path is left as it was.
int writeReportPdf(const QString& path, const ReportPdfSetup& setup, const PaintPages& paint,
                   QString& error);

} // namespace hw
