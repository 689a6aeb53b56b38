#include "ComparisonReport.h"

#include "ComparisonTable.h"
#include "PaperChoice.h"
#include "ReportPdf.h"
#include "ReportSheet.h"
#include "ScenarioAdvantageChart.h"

#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <utility>

namespace hw {

namespace {

// The PDF is drawn at one unit to the point, so that the tables below can lay out in points.
constexpr int PointsPerInch = 72;

const QColor Accent(0x2E, 0x6F, 0xBA);
const QColor Shade(0xEE, 0xF2, 0xF7);
const QColor DiffersShade(0xFF, 0xE8, 0xA3);
const QColor Muted(0x5F, 0x6B, 0x7A);

struct TableSection {
    QString title; // a heading row across the table; none when empty
    std::vector<ComparisonRow> rows;
};

// The columns every table of the report shares, so that a scenario's column runs straight down
// from the inputs to the results: the labels as wide as the widest (bold, as differing rows are
// drawn), then the scenarios, then the column that marks differing rows.
struct Columns {
    double label = 0;
    double value = 0;
    double mark = 0;
};

Columns columnsFor(const ReportSheet& pages, QPainter& p, const QStringList& titles,
                   const std::vector<std::vector<ComparisonRow>>& tables) {
    const QFontMetricsF wide(reportFont(8, true), p.device());
    Columns c;
    c.mark = wide.horizontalAdvance(differsMark()) + 8;
    for (const std::vector<ComparisonRow>& rows : tables) {
        for (const ComparisonRow& r : rows)
            c.label = std::max(c.label, wide.horizontalAdvance(r.Label) + 8);
    }
    c.label = std::min(c.label, pages.width * 0.34);
    c.value = (pages.width - c.label - c.mark) / std::max<qsizetype>(titles.size(), 1);
    return c;
}

// A table of one label column and one column per scenario; with `marks`, differing rows are
// marked in words in the last column and shaded besides. The title row, whose titles wrap onto
// a second line where they are long, repeats on every page the table runs onto.
void drawTable(ReportSheet& pages, const Columns& columns, const QStringList& titles,
               const std::vector<TableSection>& sections, bool marks) {
    QPainter& p = pages.painter();
    const QFont body = reportFont(8);
    const QFont bold = reportFont(8, true);
    const QFontMetricsF metrics(body, p.device());
    const double rowHeight = metrics.lineSpacing() * 1.35;
    const double labelWidth = columns.label;
    const double valueWidth = columns.value;
    const double markWidth = columns.mark;
    const QFontMetricsF titleMetrics(bold, p.device());
    double headerHeight = rowHeight;
    for (const QString& title : titles)
        headerHeight =
            std::max(headerHeight, titleMetrics
                                           .boundingRect(QRectF(0, 0, valueWidth - 6, 1e6),
                                                         Qt::TextWordWrap | Qt::AlignRight, title)
                                           .height() +
                                       rowHeight - metrics.lineSpacing());

    const auto text = [&](double x, double w, const QString& s, int align) {
        p.drawText(QRectF(x + 3, pages.y, w - 6, rowHeight), align | Qt::AlignVCenter,
                   QFontMetricsF(p.font(), p.device()).elidedText(s, Qt::ElideRight, w - 6));
    };
    const auto header = [&] {
        p.fillRect(QRectF(0, pages.y, pages.width, headerHeight), Accent);
        p.setPen(Qt::white);
        p.setFont(bold);
        for (qsizetype i = 0; i < titles.size(); ++i)
            p.drawText(
                QRectF(labelWidth + i * valueWidth + 3, pages.y, valueWidth - 6, headerHeight),
                Qt::TextWordWrap | Qt::AlignRight | Qt::AlignVCenter, titles[i]);
        if (marks)
            p.drawText(QRectF(pages.width - markWidth + 3, pages.y, markWidth - 6, headerHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, ComparisonReport::tr("Differs"));
        p.setPen(Qt::black);
        pages.y += headerHeight;
    };
    const auto row = [&](const std::function<void()>& draw) {
        if (pages.need(rowHeight))
            header();
        draw();
        pages.y += rowHeight;
    };

    pages.need(headerHeight + 2 * rowHeight);
    header();
    int stripe = 0;
    for (const TableSection& s : sections) {
        if (!s.title.isEmpty())
            row([&] {
                p.setFont(bold);
                text(0, pages.width, s.title, Qt::AlignLeft);
            });
        for (const ComparisonRow& r : s.rows) {
            row([&] {
                const bool differs = marks && r.Differs;
                if (differs)
                    p.fillRect(QRectF(0, pages.y, pages.width, rowHeight), DiffersShade);
                else if (stripe % 2 == 1)
                    p.fillRect(QRectF(0, pages.y, pages.width, rowHeight), Shade);
                p.setFont(differs ? bold : body);
                text(0, labelWidth, r.Label, Qt::AlignLeft);
                for (qsizetype i = 0; i < r.Values.size(); ++i)
                    text(labelWidth + i * valueWidth, valueWidth, r.Values[i], Qt::AlignRight);
                if (differs)
                    text(pages.width - markWidth, markWidth, differsMark(), Qt::AlignLeft);
            });
            ++stripe;
        }
    }
    pages.y += rowHeight / 2;
}

// The chart of the window, drawn as vectors into the page.
void drawChart(ReportSheet& pages, const ScenarioComparison& c) {
    const double height = pages.width * 0.58;
    pages.need(height);
    ScenarioAdvantageChart* chart = new ScenarioAdvantageChart;
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns it from here
    std::vector<const NetWorthResult*> results;
    for (const ScenarioOutcome& o : c.Outcomes)
        results.push_back(o.NetWorth ? &*o.NetWorth : nullptr);
    chart->setScenarios(c.Titles, results);
    // Laid out at screen size, so that its fonts and lines keep their proportions when scaled.
    const QSizeF logical(pages.width * 96.0 / 72.0, height * 96.0 / 72.0);
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    chart->layout()->activate();
    QPainter& p = pages.painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p, QRectF(0, pages.y, pages.width, height), QRectF(QPointF(0, 0), logical));
    p.restore();
    pages.y += height + 8;
}

// Which money the net-worth figures are in; nothing when they are as paid. The classic results
// are always as paid.
QString moneyNote(const ScenarioComparison& c, const QLocale& locale) {
    if (!c.TodaysMoney || c.Scenarios.empty())
        return {};
    const auto percent = [&](double inflation) {
        return locale.toString(inflation, 'g', QLocale::FloatingPointShortest);
    };
    const double first = c.Scenarios.front().NetWorth.Inflation;
    const bool same = std::all_of(c.Scenarios.begin(), c.Scenarios.end(),
                                  [&](const Scenario& s) { return s.NetWorth.Inflation == first; });
    if (same)
        return ComparisonReport::tr("Net-worth amounts in today's dollars: each year's divided by "
                                    "the rise of prices since the purchase, at %1 % inflation a "
                                    "year.")
            .arg(percent(first));
    QStringList each;
    for (std::size_t i = 0; i < c.Scenarios.size(); ++i)
        each << ComparisonReport::tr("%1 at %2 %")
                    .arg(c.Titles.value(qsizetype(i)), percent(c.Scenarios[i].NetWorth.Inflation));
    return ComparisonReport::tr("Net-worth amounts in today's dollars: each year's divided by the "
                                "rise of prices since the purchase, at each scenario's own "
                                "inflation a year (%1).")
        .arg(each.join(QStringLiteral(", ")));
}

} // namespace

ComparisonReport::ComparisonReport(ScenarioComparison comparison)
    : m_comparison(std::move(comparison)), m_created(QDateTime::currentDateTime()) {}

bool ComparisonReport::writePdf(const QString& path) {
    return writePdf(path, PaperChoice::forLocale(QLocale()));
}

bool ComparisonReport::writePdf(const QString& path, QPageSize::PageSizeId paper) {
    // Drawn at one unit to the point, so that fonts keep their point sizes; the pages are
    // counted first, for the footers' "Page 2 of 3".
    const int pages = writeReportPdf(
        path, {tr("Hearthwise scenarios compared"), PointsPerInch, true, paper},
        [this](QPagedPaintDevice& device, int pageTotal) { return paint(device, pageTotal); },
        m_error);
    if (pages == 0)
        return false;
    m_pages = pages;
    return true;
}

int ComparisonReport::paint(QPagedPaintDevice& device, int pageTotal) const {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QLocale locale;
    ReportSheet pages(device, painter, tr("Hearthwise: Scenarios Compared"),
                      locale.toString(m_created, QLocale::ShortFormat), pageTotal);
    const ScenarioComparison& c = m_comparison;

    pages.flowingParagraph(reportFont(16, true), tr("Hearthwise: Scenarios Compared"), Accent);
    pages.y += 4;
    pages.flowingParagraph(reportFont(11, true), comparisonSummary(c, locale));
    if (const QString note = moneyNote(c, locale); !note.isEmpty()) {
        pages.y += 2;
        pages.flowingParagraph(reportFont(8), note);
    }
    pages.y += 8;
    if (!c.DifferingKeys.isEmpty()) {
        pages.flowingParagraph(reportFont(8),
                               tr("Rows marked \u201C%1\u201D and shaded give "
                                  "different values in the scenarios.")
                                   .arg(differsMark()),
                               Muted);
        pages.y += 4;
    }

    pages.flowingParagraph(reportFont(12, true), tr("Inputs"));
    pages.y += 2;
    const std::vector<ComparisonRow> inputs = inputRows(c.Scenarios, locale);
    const std::vector<ComparisonRow> classic = classicResultRows(c, locale);
    const std::vector<ComparisonRow> netWorth = netWorthResultRows(c, locale);
    const Columns columns = columnsFor(pages, painter, c.Titles, {inputs, classic, netWorth});
    drawTable(pages, columns, c.Titles, {{QString(), inputs}}, true);

    pages.need(120);
    pages.flowingParagraph(reportFont(12, true), tr("Results"));
    pages.y += 2;
    drawTable(pages, columns, c.Titles,
              {{tr("Classic comparison"), classic}, {tr("Net-worth comparison"), netWorth}}, false);

    pages.need(pages.width * 0.58 + 30);
    pages.flowingParagraph(reportFont(12, true), tr("Advantage of buying by year"));
    pages.y += 2;
    drawChart(pages, c);
    pages.flowingParagraph(reportFont(8),
                           tr("Above the zero line buying leaves the household richer than "
                              "renting; below it renting does."),
                           Muted);
    pages.finish();
    return painter.end() ? pages.page() : 0;
}

} // namespace hw
