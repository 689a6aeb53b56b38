#pragma once

// Draws a report page by page: the summary, the comparison with its chart, the schedule, the
// net-worth page and its table, what would have to be true, and the uncertainty page and its
// table. A table longer than its page goes on over further pages.

#include "ReportSheet.h"
#include "ReportTable.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QString>

#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace hw {

class Report;

class ReportPainter {
    Q_DECLARE_TR_FUNCTIONS(hw::ReportPainter)

public:
    ReportPainter(const Report& report, QPagedPaintDevice& device, QPainter& painter);

    // Returns the pages drawn, 0 when the device refuses a page.
    int paint();

private:
    using Lines = std::pair<QString, QString>;

    void paintSummaryPage();
    // The summary's bridge: the waterfall over `chartHeight`, its figures below it.
    void paintBridge(double chartHeight);
    void paintClassicPage();
    bool paintTablePages(const ReportTable& table, const ReportTableLayout& layout,
                         const QString& heading);
    void paintNetWorthPage();
    // The assumptions the net-worth figures use, on pages of their own after the net-worth page.
    bool paintAssumptionPages();
    void paintSensitivityPage();
    void paintUncertaintyPage();
    bool paintChanceTablePages();

    // The page's title and subtitle under a rule, and the warning when the figures are from
    // the last comparison that worked.
    void drawHeading(const QString& caption, const QString& under);
    // The height drawHeading() takes.
    double headingHeight() const;
    // Under a heading, the line saying the money is today's dollars, when it is.
    void drawMoneyNote();
    // A caption and label-value lines in one of the two columns; returns where it ends.
    template <typename List>
    double drawList(double x, double top, const QString& caption, const List& list);

    const Report& m_report;
    QPainter& m_painter;
    const QLocale m_locale;
    ReportSheet m_sheet;

    const QFont m_title;
    const QFont m_subtitle;
    const QFont m_heading;
    const QFont m_body;
    const QFont m_verdict;
    double m_column = 0;
    double m_line = 0;

    std::vector<Lines> m_assumed;
    int m_assumedPerPage = 0;
    int m_assumedPages = 0;
    ReportTable m_schedule;
    ReportTableLayout m_scheduleLayout;
    ReportTable m_netWorthYears;
    ReportTableLayout m_netWorthLayout;
    ReportTable m_chances;
    ReportTableLayout m_chancesLayout;
    int m_chancesFirstRows = 0; // the rows that fit on the uncertainty page below its chart
    int m_chancesPages = 0;     // the pages of their own that the rest take
};

} // namespace hw
