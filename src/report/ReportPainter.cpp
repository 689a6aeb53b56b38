/*
 * Lays out and draws the whole printed report. The constructor turns the figures into tables and
 * text lines, measures them against the sheet and works out how many pages each part takes, so the
 * page total is set before anything is drawn. paint() then goes through the parts in the order of
 * that sum, and the two must stay in step. Within a page, sheet.y is the shared cursor: each piece
 * starts there and moves it down, and charts get the height that is left. A part without figures
 * prints the reason in their place.
 */
#include "ReportPainter.h"

#include "AdvantageMapWidget.h"
#include "BridgeChart.h"
#include "BridgeSteps.h"
#include "ChartStyle.h"
#include "ChoiceCaption.h"
#include "CostChart.h"
#include "FanChart.h"
#include "InputCatalogue.h"
#include "MathErrors.h"
#include "MoveYearSentences.h"
#include "NetWorthSentences.h"
#include "OneOffCostsSummary.h"
#include "Report.h"
#include "ReportCharts.h"
#include "ReportTexts.h"
#include "SensitivitySentences.h"
#include "TodaysMoney.h"
#include "TornadoChart.h"

#include <QPainter>

#include <algorithm>

namespace hw {

namespace {

// The greatest height of a line chart as a share of the page's width: on a sheet 500 points wide
// it is 310 points, and less when the text above leaves less.
constexpr double ChartAspect = 0.62;
constexpr double Gap = 24; // between the two columns
// Between a page's notes (the scenario's, which money) and the bold line under them.
constexpr double NoteGap = 8;
// Share of the printable height that the simulation's table may take on the uncertainty page,
// below its chart.
constexpr double ChanceTableShare = 0.36;

// The scenario's notes take at most this many lines of the summary, so that a long note cannot
// push the answer off its page.
constexpr int NotesLines = 6;
// The bridge's waterfall, as wide as the page and at most this share of it high.
constexpr double BridgeAspect = 0.5;

const QColor Accent(0x2E, 0x6F, 0xBA);
const QColor Warning(0xA8, 0x32, 0x2D);
const QColor Muted(0x5F, 0x6B, 0x7A);
const QColor Shade(0xEE, 0xF2, 0xF7);

// Used when the report has no such figures. Being const vectors like the real ones, they let the
// choice in the constructor yield a reference instead of a copy.
const std::vector<NetWorthYear> NoYears;
const std::vector<MonteCarloYear> NoChances;

QString createdText(const QLocale& locale, const QDateTime& created) {
    return ReportPainter::tr("Created %1, %2")
        .arg(locale.toString(created.date(), QLocale::LongFormat),
             locale.toString(created.time(), QLocale::ShortFormat));
}

// Shared by the rows under the fan chart and the pages that continue them, so both carry the same
// heading.
QString chancesHeading() {
    return ReportPainter::tr("Uncertainty year by year");
}

// Measured in headingHeight() and drawn in drawHeading(); taking the text from one place keeps the
// two heights equal.
QString lastWorkingWarning() {
    return ReportPainter::tr("The last comparison stopped early; these figures are from the last "
                             "comparison that worked.");
}

QString afterYears(const QLocale& locale, int32_t years) {
    return years == 1 ? ReportPainter::tr("After %1 year").arg(locale.toString(years))
                      : ReportPainter::tr("After %1 years").arg(locale.toString(years));
}

// The start of `text` that fits in `height` points of `font` across the sheet, with an ellipsis
// where it is cut.
QString fittedText(const ReportSheet& sheet, const QFont& font, const QString& text,
                   double height) {
    // Far more than any page holds, so that a note of a megabyte is not laid out whole.
    constexpr qsizetype MostCharacters = 4000;
    // When the length is unchanged nothing was cut off here, and a text that also fits is returned
    // as it is, without an ellipsis.
    const QString start = text.left(MostCharacters);
    if (start.size() == text.size() && sheet.paragraphHeight(font, text) <= height)
        return text;
    // Binary search for the longest start that fits together with its ellipsis. Rounding the
    // middle up is what ends the loop: with low 4 and high 5 it tries 5, and then either low
    // becomes 5 or high becomes 4, while rounding down would try 4 for ever. If no letters fit,
    // the ellipsis alone is returned.
    qsizetype low = 0;
    qsizetype high = start.size();
    const QString ellipsis = QStringLiteral("\u2026");
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (sheet.paragraphHeight(font, start.left(middle).trimmed() + ellipsis) <= height)
            low = middle;
        else
            high = middle - 1;
    }
    return start.left(low).trimmed() + ellipsis;
}

// The text with a break allowed inside every run of more than `longest` letters without a blank,
// so that a long word or address wraps within the page instead of running off its edge.
QString breakable(const QString& text, qsizetype longest = 40) {
    // A word of 100 letters gets a break after its 40th and its 80th letter. The letter that
    // follows a break counts as the first of the next run, and a blank starts the count again. At
    // most one break is added for every `longest` letters, which is the extra room reserved.
    QString out;
    out.reserve(text.size() + text.size() / longest);
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longest) {
            out += QChar(0x200B); // zero-width space
            run = 1;
        }
        out += c;
    }
    return out;
}

} // namespace

// The sheet's created text is formatted with m_locale while the members are still being
// initialised, so m_locale must be declared before m_sheet in the class. Members are initialised
// in the order of their declaration, whatever the order of this list.
ReportPainter::ReportPainter(const Report& report, QPagedPaintDevice& device, QPainter& painter)
    : m_report(report), m_painter(painter),
      m_sheet(device, painter, tr("Hearthwise: Renting vs. Buying"),
              createdText(m_locale, report.created()), 0),
      m_title(reportFont(16, true)), m_subtitle(reportFont(11)), m_heading(reportFont(10, true)),
      m_body(reportFont(9)), m_verdict(reportFont(11, true)) {
    // On a sheet 500 points wide each column is 238 points, with the gap of 24 between them.
    m_column = (m_sheet.width - Gap) / 2;
    m_line = m_sheet.lineHeight(m_body) * 1.25;

    m_schedule = scheduleTable(report.schedule(), m_locale);
    m_scheduleLayout = layOutTable(m_sheet, m_schedule);
    m_netWorthYears =
        netWorthTable(report.netWorth() ? report.netWorth()->Years : NoYears, m_locale);
    m_netWorthLayout = layOutTable(m_sheet, m_netWorthYears);
    m_chances = chanceTable(report.monteCarlo() ? report.monteCarlo()->Years : NoChances, m_locale);
    m_chancesLayout = layOutTable(m_sheet, m_chances);
    // How many table rows fit under the fan chart. With 700 printable points the table's share is
    // 252; a heading of 20, a header of 16 and the 2 below it leave 214, so 15 rows of 14 points
    // fit. The clamp gives 0 when not even the heading fits, and no more rows than the table has.
    m_chancesFirstRows =
        std::clamp(int((m_sheet.bottom() * ChanceTableShare - tableHeadingHeight(m_sheet) -
                        m_chancesLayout.headerHeight - 2) /
                       m_chancesLayout.rowHeight),
                   0, m_chances.rows);
    // Rounds up: 30 rows with 15 on the first page and 10 on each further one need (15 + 9) / 10 =
    // 2 pages. When the first page took them all, the result is 0 and no page is added.
    m_chancesPages = (m_chances.rows - m_chancesFirstRows + m_chancesLayout.rowsPerPage - 1) /
                     m_chancesLayout.rowsPerPage;
    // The catalogue's readers take a whole scenario, so the assumptions are put into an otherwise
    // default one. Only inputs of the net-worth group are read from it below, so the default
    // values never reach the page.
    Scenario assumed;
    assumed.NetWorth = report.assumptions();
    // A choice by its caption, as the windows show it, not by its name in files (a value out of
    // range has no caption).
    const auto choiceText = [&](const InputInfo& info) {
        const int index = static_cast<int>(inputNumber(info, assumed));
        return index >= 0 && index < info.ChoiceCount ? choiceCaption(info, index)
                                                      : inputString(info, assumed);
    };
    // The lines are printed in the catalogue's order. Each kind of input has its own wording: a
    // choice its caption, a list a summary of the one-off costs, and the rest a formatted number.
    for (const InputInfo& info : inputCatalogue())
        if (info.Group == InputGroup::NetWorth)
            m_assumed.emplace_back(
                inputHint(info), info.Kind == InputKind::Choice ? choiceText(info)
                                 : info.Kind == InputKind::List
                                     ? oneOffCostsSummary(assumed.NetWorth.OneOffCosts, m_locale)
                                     : assumptionText(m_locale, info, inputNumber(info, assumed)));
    // With 700 printable points, a heading of 60 and lines of 14, (700 - 60 - 4) / 14 gives 45
    // lines a page. The heading is higher when it carries the warning, so fewer lines may fit
    // then. The lower limit of 1 keeps the next division from dividing by zero.
    m_assumedPerPage = std::max(1, int((m_sheet.bottom() - headingHeight() - 4) / m_line));
    // Rounds up, so 50 lines at 45 a page take 2 pages. An empty list still counts as one page,
    // and paintAssumptionPages() draws its heading there.
    m_assumedPages =
        std::max<int>(1, (int(m_assumed.size()) + m_assumedPerPage - 1) / m_assumedPerPage);

    // The summary, the classic page and the schedule, the net-worth page, its assumptions and its
    // table, what would have to be true, and the uncertainty page and the rest of its table.
    m_sheet.setPageTotal(1 + 1 + m_scheduleLayout.pages + 1 + m_assumedPages +
                         m_netWorthLayout.pages + 1 + 1 + m_chancesPages);
}

// The summary goes on the page that is already open when painting begins, so no new page is asked
// for before it. The table and assumption functions open their own pages, while the other pages
// are opened here just before they are drawn. If the device refuses a page, the result is 0 and
// finish() is not called.
int ReportPainter::paint() {
    paintSummaryPage();
    if (!m_sheet.newPage())
        return 0;
    paintClassicPage();
    if (!paintTablePages(m_schedule, m_scheduleLayout, tr("Year by year")))
        return 0;
    if (!m_sheet.newPage())
        return 0;
    paintNetWorthPage();
    if (!paintAssumptionPages())
        return 0;
    if (!paintTablePages(m_netWorthYears, m_netWorthLayout, tr("Net worth year by year")))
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

// A template, so that it takes the fixed arrays as well as the vector of entered values. Label and
// value share one box, the label at its left edge and the value at its right. The return value is
// where the list ends, which lets a caller set two lists side by side and go on below the longer
// one.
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

// Adds up the same steps by which drawHeading() moves the cursor, and must change with it. If it
// came out too small, the assumption pages would be given more lines than fit under the heading.
double ReportPainter::headingHeight() const {
    const ReportSheet& sheet = m_sheet;
    double h = sheet.lineHeight(m_title) + 2 + sheet.lineHeight(m_subtitle) + 4 + 10;
    if (m_report.fromLastWorkingComparison())
        h += sheet.paragraphHeight(m_heading, lastWorkingWarning()) + 6;
    return h;
}

// Starts at the top of the page whatever the cursor was, and leaves it below the rule, or below
// the warning when there is one.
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
        // Text is drawn in the painter's current pen, so the pen goes back to black afterwards;
        // otherwise the rest of the page would come out in the warning colour.
        m_painter.setPen(Warning);
        sheet.paragraph(m_heading, lastWorkingWarning());
        m_painter.setPen(Qt::black);
        sheet.y += 6;
    }
}

// In nominal money there is no note and the cursor stays put, so the page's text moves up into its
// place.
void ReportPainter::drawMoneyNote() {
    if (m_report.moneyNote().isEmpty())
        return;
    m_sheet.paragraph(m_body, m_report.moneyNote());
    // Set off from the bold line below it, as the summary's notes are from its headline.
    m_sheet.y += NoteGap;
}

// With 30 rows a page, the third page starts at row 60. A layout of no pages opens none and still
// returns true; false means that the device refused a page.
bool ReportPainter::paintTablePages(const ReportTable& table, const ReportTableLayout& layout,
                                    const QString& heading) {
    for (int p = 0; p < layout.pages; ++p) {
        if (!m_sheet.newPage())
            return false;
        drawTablePage(m_sheet, table, layout, p * layout.rowsPerPage, heading);
    }
    return true;
}

// The page ends early in two cases. Without net-worth figures it gives the reason and the
// costs-only verdict, and without a bridge it gives that verdict in place of the waterfall and its
// table.
void ReportPainter::paintSummaryPage() {
    ReportSheet& sheet = m_sheet;
    const QLocale& locale = m_locale;
    const int32_t years = netWorthHorizon(m_report.inputs(), m_report.assumptions());
    // simplified() also turns line breaks into blanks, so a name holding them stays on the
    // heading's single line. A name of blanks alone counts as untitled.
    const QString name = m_report.scenarioName().simplified();
    drawHeading(tr("Summary"), name.isEmpty() ? tr("Untitled scenario")
                                              : sheet.elided(m_subtitle, name, sheet.width));
    // The breaks go in before the text is measured, so that the height tested is that of the text
    // as it is drawn.
    const QString notes = breakable(m_report.scenarioNotes().trimmed());
    if (!notes.isEmpty()) {
        m_painter.setPen(Muted);
        // The extra half point keeps a note of exactly the permitted number of lines from being
        // cut over a rounding difference.
        sheet.paragraph(
            m_body, fittedText(sheet, m_body, notes, NotesLines * sheet.lineHeight(m_body) + 0.5));
        m_painter.setPen(Qt::black);
        sheet.y += NoteGap;
    }
    const RentBuyResults& classic = m_report.results();
    if (!m_report.netWorth()) {
        sheet.paragraph(m_body, m_report.netWorthProblem());
        sheet.y += 6;
        sheet.paragraph(m_body, costsOnlyVerdict(locale, classic));
        return;
    }
    const NetWorthResult& n = *m_report.netWorth();
    sheet.paragraph(m_verdict, netWorthHeadline(locale, n, years));
    sheet.y += 2;
    sheet.paragraph(m_body, tr("Counted as a net worth: what each household would own if the "
                               "home and the investments were sold at the end."));
    if (!m_report.moneyNote().isEmpty())
        sheet.paragraph(m_body, m_report.moneyNote() + QLatin1Char(' ') +
                                    tr("The costs-only total is in today's dollars too, divided "
                                       "by the rise of prices over all the years, as the "
                                       "waterfall's first bar; the classic page shows it as "
                                       "paid."));
    sheet.y += 8;
    // The classic answer in the money of the net-worth figures beside it.
    RentBuyResults costsOnly = classic;
    // The savings are restated on a copy. The verdict stays the engine's, and the report's own
    // results keep the amount as paid for the classic page.
    costsOnly.TotalSavings = m_report.classicSavingsShown();

    // The simulation can be missing although the net worth is there. The list then says so in a
    // few words, and the paragraph under it gives the reason.
    const std::optional<MonteCarloResult>& mc = m_report.monteCarlo();
    const Lines netWorth[] = {
        {tr("Net worth if buying"), wholeMoney(locale, n.NetWorthBuy)},
        {tr("Net worth if renting"), wholeMoney(locale, n.NetWorthRent)},
        {tr("Advantage of buying"), wholeMoney(locale, n.Advantage)},
        {tr("Break-even rent"),
         n.BreakEvenRent ? tr("%1 a month").arg(wholeMoney(locale, *n.BreakEvenRent)) : tr("none")},
    };
    const QString classicAnswer =
        costsOnly.Verdict == RentBuyVerdict::BuyingSaves
            ? tr("buying saves %1").arg(wholeMoney(locale, costsOnly.TotalSavings))
        : costsOnly.Verdict == RentBuyVerdict::RentingSaves
            ? tr("renting saves %1").arg(wholeMoney(locale, costsOnly.TotalSavings))
            : tr("a toss-up");
    const Lines others[] = {
        {tr("Chance buying comes out ahead"),
         mc ? chanceText(mc->ChanceBuyingAhead, locale) : tr("not worked out")},
        {tr("Simulated futures"), mc ? chart::wholeNumber(mc->Paths, locale) : tr("none")},
        {tr("Costs only (the classic view)"), classicAnswer},
    };
    // Both lists start from the saved top, because the first one moves the cursor. The text then
    // goes on below the lower of the two ends.
    const double top = sheet.y;
    const double left = drawList(0, top, afterYears(locale, years), netWorth);
    const double right = drawList(m_column + Gap, top, tr("Other views"), others);
    sheet.y = std::max(left, right) + 8;

    sheet.paragraph(m_body, breakEvenRentSentence(locale, n, 0));
    if (mc)
        sheet.paragraph(m_body, tr("%1. %2").arg(chanceTierText(chanceTier(mc->ChanceBuyingAhead)),
                                                 chanceSentence(years, mc->ChanceBuyingAhead,
                                                                mc->Paths, std::nullopt, locale)));
    else
        sheet.paragraph(m_body, m_report.monteCarloProblem());
    sheet.y += 6;

    if (!m_report.bridge()) {
        sheet.paragraph(m_body, costsOnlyVerdict(locale, costsOnly));
        return;
    }
    sheet.paragraph(m_body, bridgeSentence(*m_report.bridge(), m_report.bridgePastTerm(), locale));
    sheet.y += 8;
    // The same call as in paintBridge(), so the height kept free matches the number of rows drawn
    // there.
    const std::size_t steps = bridgeSteps(*m_report.bridge(), m_report.bridgePastTerm()).size();
    // One row for each step, one for the column titles, and 8 points for the rule and the gaps.
    // Six steps with lines of 14 points need 7 * 14 + 8 = 106.
    const double figures = (double(steps) + 1) * m_line + 8;
    // The waterfall gets half the page's width or what is left above its table, whichever is less.
    // On a sheet 500 wide and 700 high with the cursor at 380, that is 210 points rather than 250.
    // A very full page can make this negative, in which case paintBridge() leaves the chart out.
    const double chartHeight =
        std::min(sheet.width * BridgeAspect, sheet.bottom() - sheet.y - figures - 4);
    paintBridge(chartHeight);
}

// Draws the waterfall if the height given is enough, then the table of the same steps. Six steps
// need more than 60 + 12 * 6 = 132 points for the chart; with less, the table starts where the
// chart would have been.
void ReportPainter::paintBridge(double chartHeight) {
    ReportSheet& sheet = m_sheet;
    const std::vector<BridgeStep> steps =
        bridgeSteps(*m_report.bridge(), m_report.bridgePastTerm());
    // The waterfall needs a line of type a row to stay legible; a page too full for it keeps
    // the figures, which say the same.
    if (chartHeight > 60 + 12 * double(steps.size())) {
        // The widget is never shown. paintChart() renders it at once, so it need not outlive this
        // block.
        BridgeChart chart;
        chart.setSteps(steps);
        paintChart(sheet, chart, 0, sheet.y, sheet.width, chartHeight);
        sheet.y += chartHeight + 6;
    }

    // The figures to the cent, as the window's table has them.
    const double captionWidth = sheet.width * 0.5;
    // The caption takes half the width and the two figures a quarter each: 250, 125 and 125 points
    // on a sheet of 500. The 4 points taken off keep the text clear of the edges and of the next
    // column.
    const double figureWidth = (sheet.width - captionWidth) / 2;
    const auto row = [&](const QFont& font, const QString& caption, const QString& amount,
                         const QString& total) {
        sheet.text(4, captionWidth - 4, m_line, font, caption);
        sheet.text(captionWidth, figureWidth - 4, m_line, font, amount,
                   Qt::AlignRight | Qt::AlignVCenter);
        sheet.text(captionWidth + figureWidth, figureWidth - 4, m_line, font, total,
                   Qt::AlignRight | Qt::AlignVCenter);
        sheet.y += m_line;
    };
    const QFont bold = reportFont(9, true);
    row(bold, tr("Step"), tr("Amount"), tr("Running total"));
    sheet.rule(sheet.y, 0.75, Muted);
    sheet.y += 1;
    // Every second row is shaded, beginning with the second. The shade has to go down before the
    // text, since what is painted later covers what is there.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const BridgeStep& step = steps[i];
        if (i % 2 == 1)
            sheet.fill(0, sheet.y, sheet.width, m_line, Shade);
        // Totals stand out in bold. The last column is the running total once the step has been
        // applied.
        row(step.isTotal() ? bold : m_body, step.caption, bridgeFigure(m_locale, step),
            formatMoney(step.after, m_locale));
    }
}

// Works from the classic results as paid and draws no money note, even when the net-worth pages
// are in today's dollars.
void ReportPainter::paintClassicPage() {
    ReportSheet& sheet = m_sheet;
    const RentBuyResults& r = m_report.results();
    const RentBuyInputs& in = m_report.inputs();
    const QLocale& locale = m_locale;
    drawHeading(tr("Hearthwise: Renting vs. Buying"), classicHeading(r));

    const std::vector<Lines> entered = enteredInputs(locale, in);
    const Lines found[] = {
        {tr("Amount Borrowed"), money(locale, r.AmountBorrowed)},
        {tr("Your Monthly Payment (P&I)"), money(locale, r.MonthlyPayment)},
        {tr("Total Expenditures if BUYING"), money(locale, r.TotalExpendituresBUYING)},
        {tr("Remaining Mortgage Balance"), money(locale, r.RemainingBalance)},
        {tr("Appreciated Home Value"), money(locale, r.AppreciatedValue)},
        {tr("Total Equity"), money(locale, r.TotalEquity)},
        {tr("Income Tax Savings"), money(locale, r.TaxSavings)},
        {tr("Average Effective Monthly Cost"), money(locale, r.AveragePaymentBuy)},
        {tr("Total Effective Cost if BUYING"), money(locale, r.TotalPaidBuy)},
        {tr("Average Monthly Rent Payment"), money(locale, r.AveragePaymentRent)},
        {tr("Total Cost if RENTING"), money(locale, r.TotalPaidRent)},
    };
    const double top = sheet.y;
    drawList(0, top, tr("Your values"), entered);
    sheet.y = drawList(m_column + Gap, top, tr("Results"), found) + 10;

    // The engine gives the figures and the verdict; the words are the window's, to be translated.
    QString outcome = classicCaption(r);
    // A toss-up is given by its caption alone; neither an amount nor the summary sentence follows
    // it.
    if (r.Verdict != RentBuyVerdict::TossUp)
        outcome = tr("%1: %2").arg(outcome, money(locale, r.TotalSavings));
    sheet.paragraph(m_verdict, outcome);
    sheet.y += 2;
    if (r.Verdict != RentBuyVerdict::TossUp)
        sheet.paragraph(m_body, classicSummary(r));
    const QString& problem = m_report.scheduleProblem();
    // When there is no schedule, the reason takes the place of the break-even sentence, and the
    // same test below leaves out the chart, which would have no rows to draw.
    sheet.paragraph(m_body, problem.isEmpty() ? breakEvenSentence(m_report.schedule()) : problem);
    sheet.y += 4;
    // What these figures count, so that they are not read as the whole answer.
    m_painter.setPen(Muted);
    // The note takes a pointer, null when there are no net-worth figures. Otherwise it points into
    // the report itself, so nothing is copied.
    sheet.paragraph(m_body,
                    costsOnlyNote(locale, m_report.netWorth() ? &*m_report.netWorth() : nullptr,
                                  in.YearsUntilSell));
    m_painter.setPen(Qt::black);
    sheet.y += 10;

    // The chart fills what is left of the page up to its usual shape: with 250 points left on a
    // sheet 500 wide it is 250 high, not 310. At 60 points or less it is left out.
    const double chartHeight = std::min(sheet.width * ChartAspect, sheet.bottom() - sheet.y - 4);
    if (chartHeight > 60 && problem.isEmpty())
        m_painter.drawImage(sheet.rect(0, sheet.y, sheet.width, chartHeight),
                            costChartPicture(m_report.schedule(), sheet.width, chartHeight));
}

// Gives the answer in sentences first, then the figures at the horizon, and last the chart in the
// space that remains. The assumptions and the yearly table follow on pages of their own.
void ReportPainter::paintNetWorthPage() {
    ReportSheet& sheet = m_sheet;
    const QLocale& locale = m_locale;
    const int32_t years = netWorthHorizon(m_report.inputs(), m_report.assumptions());
    drawHeading(tr("Net worth: Renting vs. Buying"),
                tr("What each household would own if everything were sold"));
    drawMoneyNote();
    if (!m_report.netWorth()) {
        sheet.paragraph(m_body, m_report.netWorthProblem());
        return;
    }
    const NetWorthResult& n = *m_report.netWorth();
    sheet.paragraph(m_verdict, netWorthHeadline(locale, n, years));
    sheet.y += 2;
    // The sentence about moving appears only when the assumptions give a distribution of move
    // years.
    if (const std::optional<MoveYearDistribution> move =
            moveYearDistribution(m_report.assumptions())) {
        // The outcome is worked out here while drawing, not taken from the report, so it can fail
        // even though the report's own figures exist. Caught here, a failure costs this one
        // sentence; let through, it would end paint() in the middle of the document.
        try {
            // Each year's advantage in the money the page shows, as the window gives it.
            const std::optional<MoveYearOutcome> outcome =
                m_report.todaysMoney()
                    ? todaysMoneyMoveOutcome(m_report.inputs(), m_report.assumptions())
                    : netWorthMoveOutcome(m_report.inputs(), m_report.assumptions());
            if (outcome)
                sheet.paragraph(m_body, moveYearSentence(*move, *outcome, locale));
        } catch (const EMathError&) {
            // The years past the horizon overflow; the page goes on without the move.
        }
    }
    sheet.paragraph(m_body, breakEvenRentSentence(locale, n));
    sheet.paragraph(m_body, netWorthBreakEvenSentence(n));
    if (m_report.bridge())
        sheet.paragraph(m_body,
                        bridgeSentence(*m_report.bridge(), m_report.bridgePastTerm(), locale));
    sheet.y += 10;

    // The break-even year and rent may not exist, and each then reads as none rather than as a
    // zero.
    const Lines horizon[] = {
        {tr("Net worth if buying"), money(locale, n.NetWorthBuy)},
        {tr("Net worth if renting"), money(locale, n.NetWorthRent)},
        {tr("Advantage of buying"), money(locale, n.Advantage)},
        {tr("Monthly payment (P&I)"), money(locale, n.MonthlyPayment)},
        {tr("Break-even year"), n.BreakEvenYear ? locale.toString(*n.BreakEvenYear) : tr("none")},
        {tr("Break-even rent"), n.BreakEvenRent ? money(locale, *n.BreakEvenRent) : tr("none")},
    };
    sheet.y = drawList(0, sheet.y, afterYears(locale, years), horizon) + 10;
    const double chartHeight = std::min(sheet.width * ChartAspect, sheet.bottom() - sheet.y - 4);
    // This chart needs more than 120 points, twice the least height of the cost chart. With less,
    // the page ends after the list, and the yearly figures are still in the table that follows.
    if (chartHeight > 120)
        m_painter.drawImage(sheet.rect(0, sheet.y, sheet.width, chartHeight),
                            netWorthChartPicture(n.Years, sheet.width, chartHeight));
}

bool ReportPainter::paintAssumptionPages() {
    ReportSheet& sheet = m_sheet;
    for (int p = 0; p < m_assumedPages; ++p) {
        if (!sheet.newPage())
            return false;
        drawHeading(p == 0 ? tr("Assumptions used") : tr("Assumptions used (continued)"),
                    tr("What the net-worth figures assume beyond the values of the classic page"));
        const auto first = m_assumed.begin() + std::ptrdiff_t(p) * m_assumedPerPage;
        const auto last =
            m_assumed.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(m_assumed.size()),
                                                         std::ptrdiff_t(p + 1) * m_assumedPerPage);
        // The assumptions' meanings are long, so they take the whole width; one too long for the
        // line gives way to its value.
        for (auto line = first; line != last; ++line) {
            const auto& [label, value] = *line;
            // The value is measured first and never shortened. With a value 80 points wide on a
            // sheet of 500, the label gets 408 points, 12 being kept as a gap, and is cut with an
            // ellipsis beyond that.
            const double labelWidth = sheet.width - sheet.textWidth(m_body, value) - 12;
            sheet.text(0, sheet.width, m_line, m_body, sheet.elided(m_body, label, labelWidth));
            sheet.text(0, sheet.width, m_line, m_body, value, Qt::AlignRight | Qt::AlignVCenter);
            sheet.y += m_line;
        }
    }
    return true;
}

void ReportPainter::paintSensitivityPage() {
    ReportSheet& sheet = m_sheet;
    drawHeading(tr("What Would Have to Be True"),
                tr("Where the net-worth answer would turn, one input at a time"));
    drawMoneyNote();
    // The page needs both results, as the sentences and the tornado come from one and the map from
    // the other.
    if (!m_report.sensitivity() || !m_report.advantageMap()) {
        sheet.paragraph(m_body, m_report.sensitivityProblem());
        return;
    }
    const SensitivityResult& s = *m_report.sensitivity();
    const QStringList sentences = m_report.sensitivitySentences();
    // The first sentence is the answer and is set as a heading. front() needs a list that is not
    // empty, which the check above ensures, because the sentences are empty only when there are no
    // figures.
    sheet.paragraph(m_heading, sentences.front());
    sheet.y += 3;
    for (qsizetype k = 1; k < sentences.size(); ++k) {
        sheet.paragraph(m_body, sentences[k], 12);
        sheet.y += 1;
    }
    sheet.y += 10;

    // The tornado over the upper part of what is left, the map below it.
    const double caption = sheet.lineHeight(m_heading) + 4;
    // Takes off both captions and the gap between the charts. With the cursor at 250 on a page of
    // 700 and captions of 16 points, 404 are left: about 182 for the tornado and 222 for the map.
    const double room = sheet.bottom() - sheet.y - 2 * caption - 14;
    const double tornadoHeight = room * 0.45;
    const double mapHeight = room - tornadoHeight;
    // Testing the tornado alone is enough. The map has the larger share, so when the tornado has
    // more than 80 points the map has more than 97. Otherwise both are left out and the page ends
    // with the sentences.
    if (tornadoHeight <= 80)
        return;
    sheet.text(0, sheet.width, sheet.lineHeight(m_heading), m_heading,
               tr("What moves the advantage of buying most"));
    sheet.y += caption;
    TornadoChart tornado;
    tornado.setRows(s.Tornado, s.Advantage);
    paintChart(sheet, tornado, 0, sheet.y, sheet.width, tornadoHeight);
    sheet.y += tornadoHeight + 14;

    sheet.text(0, sheet.width, sheet.lineHeight(m_heading), m_heading,
               tr("Home appreciation and investment return together"));
    sheet.y += caption;
    // Cells a little wider than high, as in the window.
    const double mapWidth = std::min(sheet.width, mapHeight * 1.3);
    AdvantageMapWidget map;
    map.setMap(*m_report.advantageMap());
    // The map is centred: 200 points high makes it 260 wide, so on a sheet of 500 it starts 120
    // points in.
    paintChart(sheet, map, (sheet.width - mapWidth) / 2, sheet.y, mapWidth, mapHeight);
}

void ReportPainter::paintUncertaintyPage() {
    ReportSheet& sheet = m_sheet;
    const QLocale& locale = m_locale;
    drawHeading(tr("Uncertainty"), tr("How likely buying is to come out ahead when home prices and "
                                      "returns wander"));
    drawMoneyNote();
    // The net-worth result is needed as well, for the advantage at the fixed rates and for the
    // fixed line in the fan chart.
    if (!m_report.monteCarlo() || !m_report.netWorth()) {
        sheet.paragraph(m_body, m_report.monteCarloProblem());
        return;
    }
    const MonteCarloResult& mc = *m_report.monteCarlo();
    const NetWorthResult& n = *m_report.netWorth();
    const int32_t years = netWorthHorizon(m_report.inputs(), m_report.assumptions());
    // With an uncertain move the verdict is on the futures sold when each of them moves.
    const std::optional<MoveYearDistribution> move = moveYearDistribution(m_report.assumptions());
    sheet.paragraph(m_verdict,
                    chanceTierText(chanceTier(mc.Move && move ? mc.Move->ChanceBuyingAhead
                                                              : mc.ChanceBuyingAhead)));
    sheet.y += 2;
    if (mc.Move && move)
        sheet.paragraph(m_body, simulatedMoveSentence(*move, *mc.Move, locale));
    // This chance is the one for a sale at the horizon, also when the sentence above it speaks of
    // an uncertain move.
    sheet.paragraph(m_body, chanceSentence(years, mc.ChanceBuyingAhead, mc.Paths, n.Advantage));
    sheet.y += 10;

    const MonteCarloSettings& settings = m_report.monteCarloSettings();
    // The volatilities and the correlation come from the settings given, while the number of paths
    // and the seed are read from the result.
    const Lines simulation[] = {
        {tr("Appreciation volatility"),
         tr("%1 points a year").arg(rate(locale, settings.AppreciationVolatility))},
        {tr("Return volatility"),
         tr("%1 points a year").arg(rate(locale, settings.ReturnVolatility))},
        {tr("Correlation of appreciation and return"), rate(locale, settings.Correlation)},
        {tr("Paths (simulated futures)"), chart::wholeNumber(mc.Paths, locale)},
        {tr("Seed of the random draws"), QString::number(mc.Seed)},
    };
    // The last year of the simulation supplies the percentiles listed for the horizon. back()
    // requires at least one year in the result.
    const MonteCarloYear& last = mc.Years.back();
    const Lines horizon[] = {
        {tr("Chance buying is ahead"), chanceText(mc.ChanceBuyingAhead, locale)},
        {tr("Advantage, 10th percentile"), formatMoney(last.P10, locale)},
        {tr("Advantage, median"), formatMoney(last.P50, locale)},
        {tr("Advantage, 90th percentile"), formatMoney(last.P90, locale)},
        {tr("Advantage at the fixed rates"), formatMoney(n.Advantage, locale)},
    };
    const double listTop = sheet.y;
    const double left = drawList(0, listTop, tr("Simulation"), simulation);
    const double right = drawList(m_column + Gap, listTop, afterYears(locale, years), horizon);
    sheet.y = std::max(left, right) + 10;

    // The table takes the foot of the page, the chart what lies between.
    const double tableTop =
        sheet.bottom() - 4 -
        (m_chancesFirstRows == 0 ? 0
                                 : tableHeadingHeight(sheet) + m_chancesLayout.headerHeight + 2 +
                                       m_chancesFirstRows * m_chancesLayout.rowHeight);
    // With a table top of 448 and the cursor at 250, the chart gets 448 - 12 - 250 = 186 points.
    // At 80 or less it is left out, and the table keeps its place at the foot.
    const double fanHeight = tableTop - 12 - sheet.y;
    if (fanHeight > 80) {
        // The advantage year by year at the fixed rates, for the chart to show beside the
        // simulated years. It is taken from the same net-worth figures as the rest of the page, so
        // both are in the same money.
        std::vector<double> fixed;
        for (const NetWorthYear& y : n.Years)
            fixed.push_back(y.NetWorthBuy - y.NetWorthRent);
        FanChart fan;
        fan.setYears(mc.Years, fixed);
        paintChart(sheet, fan, 0, sheet.y, sheet.width, fanHeight);
    }
    // The cursor jumps to the position worked out above instead of following the chart, so the
    // table ends at the foot of the page. Its height is made of the same parts as in the
    // constructor's row count, and a change to one needs the same change in the other.
    if (m_chancesFirstRows > 0) {
        sheet.y = tableTop;
        drawTableRows(sheet, m_chances, m_chancesLayout, 0, m_chancesFirstRows, chancesHeading());
    }
}

// Goes on where the uncertainty page stopped: with 15 rows there and 10 a page here, the pages
// start at rows 15 and 25. When no rows are left over, it opens no page and returns true.
bool ReportPainter::paintChanceTablePages() {
    for (int p = 0; p < m_chancesPages; ++p) {
        if (!m_sheet.newPage())
            return false;
        drawTablePage(m_sheet, m_chances, m_chancesLayout,
                      m_chancesFirstRows + p * m_chancesLayout.rowsPerPage, chancesHeading());
    }
    return true;
}

} // namespace hw
