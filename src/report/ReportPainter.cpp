#include "ReportPainter.h"

#include "AdvantageMapWidget.h"
#include "ChartStyle.h"
#include "CostChart.h"
#include "FanChart.h"
#include "InputCatalogue.h"
#include "NetWorthSentences.h"
#include "OneOffCostsSummary.h"
#include "Report.h"
#include "ReportCharts.h"
#include "ReportTexts.h"
#include "SensitivitySentences.h"
#include "TornadoChart.h"

#include <QPainter>

#include <algorithm>

namespace hw {

namespace {

constexpr double ChartAspect = 0.62;
constexpr double Gap = 24; // between the two columns
// Share of the printable height that the simulation's table may take on the uncertainty page,
// below its chart.
constexpr double ChanceTableShare = 0.36;

const QColor Accent(0x2E, 0x6F, 0xBA);
const QColor Warning(0xA8, 0x32, 0x2D);

const std::vector<NetWorthYear> NoYears;
const std::vector<MonteCarloYear> NoChances;

QString createdText(const QLocale& locale, const QDateTime& created) {
    return QStringLiteral("Created %1, %2")
        .arg(locale.toString(created.date(), QLocale::LongFormat),
             locale.toString(created.time(), QLocale::ShortFormat));
}

const QString ChancesHeading = QStringLiteral("Uncertainty year by year");

} // namespace

ReportPainter::ReportPainter(const Report& report, QPagedPaintDevice& device, QPainter& painter)
    : m_report(report), m_painter(painter),
      m_sheet(device, painter, QStringLiteral("Hearthwise: Renting vs. Buying"),
              createdText(m_locale, report.created()), 0),
      m_title(reportFont(16, true)), m_subtitle(reportFont(11)), m_heading(reportFont(10, true)),
      m_body(reportFont(9)), m_verdict(reportFont(11, true)) {
    m_column = (m_sheet.width - Gap) / 2;
    m_line = m_sheet.lineHeight(m_body) * 1.25;

    m_schedule = scheduleTable(report.schedule(), m_locale);
    m_scheduleLayout = layOutTable(m_sheet, m_schedule);
    m_netWorthYears =
        netWorthTable(report.netWorth() ? report.netWorth()->Years : NoYears, m_locale);
    m_netWorthLayout = layOutTable(m_sheet, m_netWorthYears);
    m_chances = chanceTable(report.monteCarlo() ? report.monteCarlo()->Years : NoChances, m_locale);
    m_chancesLayout = layOutTable(m_sheet, m_chances);
    m_chancesFirstRows =
        std::clamp(int((m_sheet.bottom() * ChanceTableShare - tableHeadingHeight(m_sheet) -
                        m_chancesLayout.headerHeight - 2) /
                       m_chancesLayout.rowHeight),
                   0, m_chances.rows);
    m_chancesPages = (m_chances.rows - m_chancesFirstRows + m_chancesLayout.rowsPerPage - 1) /
                     m_chancesLayout.rowsPerPage;
    m_sheet.setPageTotal(1 + m_scheduleLayout.pages + 1 + m_netWorthLayout.pages + 1 + 1 +
                         m_chancesPages);
}

int ReportPainter::paint() {
    paintSummaryPage();
    if (!paintTablePages(m_schedule, m_scheduleLayout, QStringLiteral("Year by year")))
        return 0;
    if (!m_sheet.newPage())
        return 0;
    paintNetWorthPage();
    if (!paintTablePages(m_netWorthYears, m_netWorthLayout,
                         QStringLiteral("Net worth year by year")))
        return 0;
    if (!m_sheet.newPage())
        return 0;
    paintSensitivityPage();
    if (!m_sheet.newPage())
        return 0;
    paintUncertaintyPage();
    if (!paintChanceTablePages())
        return 0;
    m_sheet.finish();
    return m_sheet.page();
}

template <typename List>
double ReportPainter::drawList(double x, double top, const QString& caption, const List& list) {
    ReportSheet& sheet = m_sheet;
    sheet.y = top;
    sheet.text(x, m_column, sheet.lineHeight(m_heading), m_heading, caption);
    sheet.y += sheet.lineHeight(m_heading) + 4;
    for (const auto& [label, value] : list) {
        sheet.text(x, m_column, m_line, m_body, label);
        sheet.text(x, m_column, m_line, m_body, value, Qt::AlignRight | Qt::AlignVCenter);
        sheet.y += m_line;
    }
    return sheet.y;
}

void ReportPainter::drawHeading(const QString& caption, const QString& under) {
    ReportSheet& sheet = m_sheet;
    sheet.y = 0;
    sheet.text(0, sheet.width, sheet.lineHeight(m_title), m_title, caption);
    sheet.y += sheet.lineHeight(m_title) + 2;
    sheet.text(0, sheet.width, sheet.lineHeight(m_subtitle), m_subtitle, under);
    sheet.y += sheet.lineHeight(m_subtitle) + 4;
    sheet.rule(sheet.y, 1, Accent);
    sheet.y += 10;
    if (m_report.fromLastWorkingComparison()) {
        m_painter.setPen(Warning);
        sheet.paragraph(m_heading, QStringLiteral("The last comparison stopped early; these "
                                                  "figures are from the last comparison that "
                                                  "worked."));
        m_painter.setPen(Qt::black);
        sheet.y += 6;
    }
}

bool ReportPainter::paintTablePages(const ReportTable& table, const ReportTableLayout& layout,
                                    const QString& heading) {
    for (int p = 0; p < layout.pages; ++p) {
        if (!m_sheet.newPage())
            return false;
        drawTablePage(m_sheet, table, layout, p * layout.rowsPerPage, heading);
    }
    return true;
}

void ReportPainter::paintSummaryPage() {
    ReportSheet& sheet = m_sheet;
    const RentBuyResults& r = m_report.results();
    const RentBuyInputs& in = m_report.inputs();
    const QLocale& locale = m_locale;
    drawHeading(QStringLiteral("Hearthwise: Renting vs. Buying"),
                QString::fromStdString(r.InformationText));

    const std::vector<Lines> entered = enteredInputs(locale, in);
    const Lines found[] = {
        {QStringLiteral("Amount Borrowed"), money(locale, r.AmountBorrowed)},
        {QStringLiteral("Your Monthly Payment (P&I)"), money(locale, r.MonthlyPayment)},
        {QStringLiteral("Total Expenditures if BUYING"), money(locale, r.TotalExpendituresBUYING)},
        {QStringLiteral("Remaining Mortgage Balance"), money(locale, r.RemainingBalance)},
        {QStringLiteral("Appreciated Home Value"), money(locale, r.AppreciatedValue)},
        {QStringLiteral("Total Equity"), money(locale, r.TotalEquity)},
        {QStringLiteral("Income Tax Savings"), money(locale, r.TaxSavings)},
        {QStringLiteral("Average Effective Monthly Cost"), money(locale, r.AveragePaymentBuy)},
        {QStringLiteral("Total Effective Cost if BUYING"), money(locale, r.TotalPaidBuy)},
        {QStringLiteral("Average Monthly Rent Payment"), money(locale, r.AveragePaymentRent)},
        {QStringLiteral("Total Cost if RENTING"), money(locale, r.TotalPaidRent)},
    };
    const double top = sheet.y;
    drawList(0, top, QStringLiteral("Your values"), entered);
    sheet.y = drawList(m_column + Gap, top, QStringLiteral("Results"), found) + 10;

    QString outcome = QString::fromStdString(r.ResultsCaption);
    if (r.Verdict != RentBuyVerdict::TossUp)
        outcome += QStringLiteral(": ") + money(locale, r.TotalSavings);
    sheet.paragraph(m_verdict, outcome);
    sheet.y += 2;
    if (r.SummaryText)
        sheet.paragraph(m_body, QString::fromStdString(*r.SummaryText));
    const QString& problem = m_report.scheduleProblem();
    sheet.paragraph(m_body, problem.isEmpty() ? breakEvenSentence(m_report.schedule()) : problem);
    sheet.y += 10;

    const double chartHeight = std::min(sheet.width * ChartAspect, sheet.bottom() - sheet.y - 4);
    if (chartHeight > 60 && problem.isEmpty())
        m_painter.drawImage(sheet.rect(0, sheet.y, sheet.width, chartHeight),
                            costChartPicture(m_report.schedule(), sheet.width, chartHeight));
}

void ReportPainter::paintNetWorthPage() {
    ReportSheet& sheet = m_sheet;
    const QLocale& locale = m_locale;
    const int32_t years = netWorthHorizon(m_report.inputs(), m_report.assumptions());
    drawHeading(QStringLiteral("Net worth: Renting vs. Buying"),
                QStringLiteral("What each household would own if everything were sold"));
    if (!m_report.netWorth()) {
        sheet.paragraph(m_body, m_report.netWorthProblem());
        return;
    }
    const NetWorthResult& n = *m_report.netWorth();
    sheet.paragraph(m_verdict, netWorthHeadline(locale, n, years));
    sheet.y += 2;
    sheet.paragraph(m_body, breakEvenRentSentence(locale, n));
    sheet.paragraph(m_body, netWorthBreakEvenSentence(n));
    const QString compared = verdictsCompared(m_report.results(), n);
    if (!compared.isEmpty())
        sheet.paragraph(m_body, compared);
    sheet.y += 10;

    const Lines horizon[] = {
        {QStringLiteral("Net worth if buying"), money(locale, n.NetWorthBuy)},
        {QStringLiteral("Net worth if renting"), money(locale, n.NetWorthRent)},
        {QStringLiteral("Advantage of buying"), money(locale, n.Advantage)},
        {QStringLiteral("Monthly payment (P&I)"), money(locale, n.MonthlyPayment)},
        {QStringLiteral("Break-even year"),
         n.BreakEvenYear ? locale.toString(*n.BreakEvenYear) : QStringLiteral("none")},
        {QStringLiteral("Break-even rent"),
         n.BreakEvenRent ? money(locale, *n.BreakEvenRent) : QStringLiteral("none")},
    };
    std::vector<Lines> used;
    Scenario assumed;
    assumed.NetWorth = m_report.assumptions();
    for (const InputInfo& info : inputCatalogue())
        if (info.Group == InputGroup::NetWorth)
            used.emplace_back(inputHint(info),
                              info.Kind == InputKind::Choice ? inputString(info, assumed)
                              : info.Kind == InputKind::List
                                  ? oneOffCostsSummary(assumed.NetWorth.OneOffCosts, locale)
                                  : assumptionText(locale, info, inputNumber(info, assumed)));
    const double left =
        drawList(0, sheet.y, QStringLiteral("After %1 years").arg(locale.toString(years)), horizon);
    // The assumptions' meanings are long, so they take the whole width.
    sheet.y = left + 10;
    sheet.text(0, sheet.width, sheet.lineHeight(m_heading), m_heading,
               QStringLiteral("Assumptions used"));
    sheet.y += sheet.lineHeight(m_heading) + 4;
    for (const auto& [label, value] : used) {
        sheet.text(0, sheet.width, m_line, m_body, label);
        sheet.text(0, sheet.width, m_line, m_body, value, Qt::AlignRight | Qt::AlignVCenter);
        sheet.y += m_line;
    }
    sheet.y += 10;
    const double chartHeight = std::min(sheet.width * ChartAspect, sheet.bottom() - sheet.y - 4);
    if (chartHeight > 120)
        m_painter.drawImage(sheet.rect(0, sheet.y, sheet.width, chartHeight),
                            netWorthChartPicture(n.Years, sheet.width, chartHeight));
}

void ReportPainter::paintSensitivityPage() {
    ReportSheet& sheet = m_sheet;
    drawHeading(QStringLiteral("What Would Have to Be True"),
                QStringLiteral("Where the net-worth answer would turn, one input at a time"));
    if (!m_report.sensitivity() || !m_report.advantageMap()) {
        sheet.paragraph(m_body, m_report.sensitivityProblem());
        return;
    }
    const SensitivityResult& s = *m_report.sensitivity();
    const QStringList sentences = m_report.sensitivitySentences();
    sheet.paragraph(m_heading, sentences.front());
    sheet.y += 3;
    for (qsizetype k = 1; k < sentences.size(); ++k) {
        sheet.paragraph(m_body, sentences[k], 12);
        sheet.y += 1;
    }
    sheet.y += 10;

    // The tornado over the upper part of what is left, the map below it.
    const double caption = sheet.lineHeight(m_heading) + 4;
    const double room = sheet.bottom() - sheet.y - 2 * caption - 14;
    const double tornadoHeight = room * 0.45;
    const double mapHeight = room - tornadoHeight;
    if (tornadoHeight <= 80)
        return;
    sheet.text(0, sheet.width, sheet.lineHeight(m_heading), m_heading,
               QStringLiteral("What moves the advantage of buying most"));
    sheet.y += caption;
    TornadoChart tornado;
    tornado.setRows(s.Tornado, s.Advantage);
    paintChart(sheet, tornado, 0, sheet.y, sheet.width, tornadoHeight);
    sheet.y += tornadoHeight + 14;

    sheet.text(0, sheet.width, sheet.lineHeight(m_heading), m_heading,
               QStringLiteral("Home appreciation and investment return together"));
    sheet.y += caption;
    // Cells a little wider than high, as in the window.
    const double mapWidth = std::min(sheet.width, mapHeight * 1.3);
    AdvantageMapWidget map;
    map.setMap(*m_report.advantageMap());
    paintChart(sheet, map, (sheet.width - mapWidth) / 2, sheet.y, mapWidth, mapHeight);
}

void ReportPainter::paintUncertaintyPage() {
    ReportSheet& sheet = m_sheet;
    const QLocale& locale = m_locale;
    drawHeading(QStringLiteral("Uncertainty"),
                QStringLiteral("How likely buying is to come out ahead when home prices and "
                               "returns wander"));
    if (!m_report.monteCarlo() || !m_report.netWorth()) {
        sheet.paragraph(m_body, m_report.monteCarloProblem());
        return;
    }
    const MonteCarloResult& mc = *m_report.monteCarlo();
    const NetWorthResult& n = *m_report.netWorth();
    const int32_t years = netWorthHorizon(m_report.inputs(), m_report.assumptions());
    sheet.paragraph(m_verdict, chanceTierText(chanceTier(mc.ChanceBuyingAhead)));
    sheet.y += 2;
    sheet.paragraph(m_body, chanceSentence(years, mc.ChanceBuyingAhead, mc.Paths, n.Advantage));
    sheet.y += 10;

    const MonteCarloSettings& settings = m_report.monteCarloSettings();
    const Lines simulation[] = {
        {QStringLiteral("Appreciation volatility"),
         rate(locale, settings.AppreciationVolatility) + QStringLiteral(" points a year")},
        {QStringLiteral("Return volatility"),
         rate(locale, settings.ReturnVolatility) + QStringLiteral(" points a year")},
        {QStringLiteral("Correlation of appreciation and return"),
         rate(locale, settings.Correlation)},
        {QStringLiteral("Paths (simulated futures)"), chart::wholeNumber(mc.Paths, locale)},
        {QStringLiteral("Seed of the random draws"), QString::number(mc.Seed)},
    };
    const MonteCarloYear& last = mc.Years.back();
    const Lines horizon[] = {
        {QStringLiteral("Chance buying is ahead"), chanceText(mc.ChanceBuyingAhead, locale)},
        {QStringLiteral("Advantage, 10th percentile"), formatMoney(last.P10, locale)},
        {QStringLiteral("Advantage, median"), formatMoney(last.P50, locale)},
        {QStringLiteral("Advantage, 90th percentile"), formatMoney(last.P90, locale)},
        {QStringLiteral("Advantage at the fixed rates"), formatMoney(n.Advantage, locale)},
    };
    const double listTop = sheet.y;
    const double left = drawList(0, listTop, QStringLiteral("Simulation"), simulation);
    const double right =
        drawList(m_column + Gap, listTop,
                 QStringLiteral("After %1 years").arg(locale.toString(years)), horizon);
    sheet.y = std::max(left, right) + 10;

    // The table takes the foot of the page, the chart what lies between.
    const double tableTop =
        sheet.bottom() - 4 -
        (m_chancesFirstRows == 0 ? 0
                                 : tableHeadingHeight(sheet) + m_chancesLayout.headerHeight + 2 +
                                       m_chancesFirstRows * m_chancesLayout.rowHeight);
    const double fanHeight = tableTop - 12 - sheet.y;
    if (fanHeight > 80) {
        std::vector<double> fixed;
        for (const NetWorthYear& y : n.Years)
            fixed.push_back(y.NetWorthBuy - y.NetWorthRent);
        FanChart fan;
        fan.setYears(mc.Years, fixed);
        paintChart(sheet, fan, 0, sheet.y, sheet.width, fanHeight);
    }
    if (m_chancesFirstRows > 0) {
        sheet.y = tableTop;
        drawTableRows(sheet, m_chances, m_chancesLayout, 0, m_chancesFirstRows, ChancesHeading);
    }
}

bool ReportPainter::paintChanceTablePages() {
    for (int p = 0; p < m_chancesPages; ++p) {
        if (!m_sheet.newPage())
            return false;
        drawTablePage(m_sheet, m_chances, m_chancesLayout,
                      m_chancesFirstRows + p * m_chancesLayout.rowsPerPage, ChancesHeading);
    }
    return true;
}

} // namespace hw
