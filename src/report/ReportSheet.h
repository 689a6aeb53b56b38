#pragma once

// The pages of a printed report, as both reports draw them: geometry in points, drawn in the
// device's own units so that fonts keep their point sizes at any resolution; a running position
// down the page; text, paragraphs, fills and rules; a footer on every page with the report's
// name, when it was made and the page number; and a new page when the next block would not fit.

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;

namespace hw {

// The report's type: Arial, which fontconfig gives as Liberation Sans where Arial is missing.
QFont reportFont(double points, bool bold = false);

class ReportSheet {
    Q_DECLARE_TR_FUNCTIONS(hw::ReportSheet)

public:
    // The height the footer takes at the foot of every page, in points.
    static constexpr double FooterHeight = 16;

    // pageTotal is shown as "Page 2 of 3"; 0 when it is not known, for "Page 2".
    ReportSheet(QPagedPaintDevice& device, QPainter& painter, QString footerTitle, QString created,
                int pageTotal);

    // The printable area in points, and the position down the current page.
    double width = 0;
    double height = 0;
    double y = 0;
    // Where the footer begins.
    double bottom() const { return height - FooterHeight; }

    QPainter& painter() const { return m_painter; }
    void setPageTotal(int pageTotal) { m_total = pageTotal; }
    int page() const { return m_page; }

    QRectF rect(double x, double top, double w, double h) const;
    double lineHeight(const QFont& font) const;
    double textWidth(const QFont& font, const QString& text) const;
    // The text cut with an ellipsis where it is wider than `w` points.
    QString elided(const QFont& font, const QString& text, double w) const;
    void text(double x, double w, double h, const QFont& font, const QString& text,
              int flags = Qt::AlignLeft | Qt::AlignVCenter) const;
    // A paragraph at y over the whole width, or what is left of it right of indent, in the
    // painter's pen; moves y below it and returns its height.
    double paragraph(const QFont& font, const QString& text, double indent = 0);
    // The height paragraph() would give the text, without drawing it.
    double paragraphHeight(const QFont& font, const QString& text, double indent = 0) const;
    // The same in the colour given, on a new page first when it does not fit on this one.
    double flowingParagraph(const QFont& font, const QString& text,
                            const QColor& colour = Qt::black);
    void fill(double x, double top, double w, double h, const QColor& colour) const;
    void rule(double top, double thickness, const QColor& colour) const;

    // Starts a new page unless `height` still fits below y, or y is at the top of an empty page;
    // returns whether it started one.
    bool need(double height);
    // Puts the footer on this page and starts the next at its top; false when the device
    // refuses a new page.
    bool newPage();
    // Puts the footer on the last page.
    void finish() const;

private:
    void footer() const;

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    double m_scale;
    QString m_footerTitle;
    QString m_created;
    int m_total;
    int m_page = 1;
};

} // namespace hw
