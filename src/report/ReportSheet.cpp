/*
 * Converts a layout in points to device units and keeps the running position y. Paragraphs and
 * page breaks move y, while text, fills and rules leave it to the caller. The footer of a page is
 * drawn when that page is left, so the last one needs finish() after all other drawing.
 */
#include "ReportSheet.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <utility>

namespace hw {

QFont reportFont(double points, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// At 600 dots per inch the scale is 600 / 72 = 8.33 units to a point, so the 16-point footer takes
// about 133 units.
ReportSheet::ReportSheet(QPagedPaintDevice& device, QPainter& painter, QString footerTitle,
                         QString created, int pageTotal)
    : m_device(device), m_painter(painter), m_scale(device.logicalDpiY() / 72.0),
      m_footerTitle(std::move(footerTitle)), m_created(std::move(created)), m_total(pageTotal) {
    const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
    width = paper.width();
    height = paper.height();
}

QRectF ReportSheet::rect(double x, double top, double w, double h) const {
    return QRectF(x * m_scale, top * m_scale, w * m_scale, h * m_scale);
}

double ReportSheet::lineHeight(const QFont& font) const {
    // Measured for the device itself, whose resolution decides the metrics, then divided back into
    // points.
    return QFontMetricsF(font, &m_device).lineSpacing() / m_scale;
}

double ReportSheet::textWidth(const QFont& font, const QString& text) const {
    return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_scale;
}

QString ReportSheet::elided(const QFont& font, const QString& text, double w) const {
    return QFontMetricsF(font, &m_device).elidedText(text, Qt::ElideRight, w * m_scale);
}

void ReportSheet::text(double x, double w, double h, const QFont& font, const QString& text,
                       int flags) const {
    m_painter.setFont(font);
    m_painter.drawText(rect(x, y, w, h), flags, text);
}

double ReportSheet::paragraph(const QFont& font, const QString& text, double indent) {
    m_painter.setFont(font);
    // The full page height here is only a generous limit: the width decides where lines wrap, and
    // the bounds give the height really used.
    const QRectF bounds =
        m_painter.boundingRect(rect(indent, y, width - indent, height), Qt::TextWordWrap, text);
    const double h = bounds.height() / m_scale;
    m_painter.drawText(rect(indent, y, width - indent, h), Qt::TextWordWrap, text);
    y += h;
    return h;
}

double ReportSheet::paragraphHeight(const QFont& font, const QString& text, double indent) const {
    m_painter.setFont(font);
    return m_painter.boundingRect(rect(indent, 0, width - indent, height), Qt::TextWordWrap, text)
               .height() /
           m_scale;
}

double ReportSheet::flowingParagraph(const QFont& font, const QString& text, const QColor& colour) {
    m_painter.setFont(font);
    // This comes before the pen is set because a page break draws the footer, which leaves the pen
    // black and the font at 7 points. paragraph() sets the font again.
    need(m_painter.boundingRect(rect(0, 0, width, height), Qt::TextWordWrap, text).height() /
         m_scale);
    m_painter.setPen(colour);
    const double h = paragraph(font, text);
    m_painter.setPen(Qt::black);
    return h;
}

void ReportSheet::fill(double x, double top, double w, double h, const QColor& colour) const {
    m_painter.fillRect(rect(x, top, w, h), colour);
}

void ReportSheet::rule(double top, double thickness, const QColor& colour) const {
    fill(0, top, width, thickness, colour);
}

bool ReportSheet::need(double h) {
    // The test for y == 0 lets a block taller than a page be drawn at the top instead of leaving
    // an empty page before it.
    if (y + h <= bottom() || y == 0)
        return false;
    newPage();
    return true;
}

bool ReportSheet::newPage() {
    // The footer has to come first, since after the device's newPage() the painter draws on the
    // next page. On a refusal the page number and y stay as they were.
    footer();
    if (!m_device.newPage())
        return false;
    ++m_page;
    y = 0;
    return true;
}

void ReportSheet::finish() const {
    footer();
}

void ReportSheet::footer() const {
    m_painter.setFont(reportFont(7));
    m_painter.setPen(QColor(0x5F, 0x6B, 0x7A));
    const QRectF line = rect(0, bottom() + 4, width, FooterHeight - 4);
    m_painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, m_footerTitle);
    m_painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom, m_created);
    m_painter.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                       m_total > 0 ? tr("Page %1 of %2").arg(m_page).arg(m_total)
                                   : tr("Page %1").arg(m_page));
    // Body text is drawn in whatever pen is set, so the footer's grey must not remain.
    m_painter.setPen(Qt::black);
}

} // namespace hw
