/*
 * Runs the caller's drawing callback against a PDF writer that fills a memory buffer, and saves
 * the bytes once the drawing has succeeded. With a counting pass, the same callback runs twice
 * under the same setup, so both passes must break their pages alike.
 */
#include "ReportPdf.h"

#include "AtomicSave.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>

namespace hw {

namespace {

constexpr double MarginMm = 15;

int paintInto(QBuffer& buffer, const ReportPdfSetup& setup, const PaintPages& paint,
              int pageTotal) {
    QPdfWriter writer(&buffer);
    writer.setTitle(setup.Title);
    writer.setCreator(QStringLiteral("Hearthwise"));
    if (setup.Resolution > 0)
        writer.setResolution(setup.Resolution);
    writer.setPageSize(QPageSize(setup.Paper));
    writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                          QPageLayout::Millimeter);
    return paint(writer, pageTotal);
}

} // namespace

int writeReportPdf(const QString& path, const ReportPdfSetup& setup, const PaintPages& paint,
                   QString& error) {
    error.clear();
    int total = 0;
    if (setup.CountPagesFirst) {
        QBuffer counting;
        counting.open(QIODevice::WriteOnly);
        // The counting pass is told 0 and its buffer is thrown away. If it draws nothing, the
        // total stays 0 and the second pass runs as if the count were unknown.
        total = paintInto(counting, setup, paint, 0);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const int pages = paintInto(buffer, setup, paint, total);
    // Checked before saving, so a failed drawing never replaces the file.
    if (pages == 0) {
        error = QCoreApplication::translate("hw", "The report could not be drawn.");
        return 0;
    }
    try {
        saveAtomically(path, buffer.data());
    } catch (const AtomicSaveError& e) {
        error = e.reason();
        return 0;
    }
    return pages;
}

} // namespace hw
