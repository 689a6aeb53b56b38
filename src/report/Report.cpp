#include "Report.h"

#include "AdvantageMapWidget.h"
#include "AtomicSave.h"
#include "ChartStyle.h"
#include "FanChart.h"
#include "InputCatalogue.h"
#include "MathErrors.h"
#include "NetWorthSentences.h"
#include "SensitivitySentences.h"
#include "TornadoChart.h"
#include "YearByYearWindow.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPrinter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

namespace hw {

namespace {

constexpr double MarginMm = 15;
constexpr double FooterHeight = 16; // points
constexpr double ChartAspect = 0.62;

const int ScheduleColumns[] = {ScheduleModel::Year,
                               ScheduleModel::RentPaid,
                               ScheduleModel::RentPaidToDate,
                               ScheduleModel::MortgagePayments,
                               ScheduleModel::InterestPaid,
                               ScheduleModel::PrincipalPaid,
                               ScheduleModel::Balance,
                               ScheduleModel::HomeValue,
                               ScheduleModel::Equity,
                               ScheduleModel::TaxSavingsToDate,
                               ScheduleModel::EffectiveCostBuying};
constexpr int ScheduleColumnCount = int(std::size(ScheduleColumns));

QFont reportFont(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The main window's money picture: the minus sign before the currency sign.
QString money(const QLocale& locale, double value) {
    const QString digits = locale.toString(std::fabs(value), 'f', 2);
    return (std::signbit(value) && value != 0 ? QStringLiteral("-$") : QStringLiteral("$")) +
           digits;
}

QString rate(const QLocale& locale, double value) {
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

// Geometry is worked out in points and drawn in the device's own units, so that fonts keep
// their point sizes on any printer resolution.
class Sheet {
public:
    Sheet(QPagedPaintDevice& device, QPainter& painter)
        : m_device(device), m_painter(painter), m_scale(device.logicalDpiY() / 72.0) {
        const QRectF paper = device.pageLayout().paintRect(QPageLayout::Point);
        width = paper.width();
        height = paper.height();
    }

    double width = 0;
    double height = 0;
    double y = 0;

    QRectF rect(double x, double top, double w, double h) const {
        return QRectF(x * m_scale, top * m_scale, w * m_scale, h * m_scale);
    }
    double lineHeight(const QFont& font) const {
        return QFontMetricsF(font, &m_device).lineSpacing() / m_scale;
    }
    double textWidth(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text) / m_scale;
    }
    void text(double x, double w, double h, const QFont& font, const QString& text,
              int flags = Qt::AlignLeft | Qt::AlignVCenter) const {
        m_painter.setFont(font);
        m_painter.drawText(rect(x, y, w, h), flags, text);
    }
    // A paragraph over the whole width, or what is left of it right of indent; returns its
    // height.
    double paragraph(const QFont& font, const QString& text, double indent = 0) {
        m_painter.setFont(font);
        const QRectF bounds =
            m_painter.boundingRect(rect(indent, y, width - indent, height), Qt::TextWordWrap, text);
        m_painter.drawText(rect(indent, y, width - indent, bounds.height() / m_scale),
                           Qt::TextWordWrap, text);
        y += bounds.height() / m_scale;
        return bounds.height() / m_scale;
    }
    void fill(double x, double top, double w, double h, const QColor& colour) const {
        m_painter.fillRect(rect(x, top, w, h), colour);
    }
    void rule(double top, double thickness, const QColor& colour) const {
        fill(0, top, width, thickness, colour);
    }
    void footer(int page, int pages, const QString& created) const {
        const QFont font = reportFont(7);
        m_painter.setFont(font);
        m_painter.setPen(QColor(0x5F, 0x6B, 0x7A));
        m_painter.drawText(rect(0, height - FooterHeight + 4, width, FooterHeight - 4),
                           Qt::AlignLeft | Qt::AlignBottom,
                           QStringLiteral("Hearthwise: Renting vs. Buying"));
        m_painter.drawText(rect(0, height - FooterHeight + 4, width, FooterHeight - 4),
                           Qt::AlignHCenter | Qt::AlignBottom, created);
        m_painter.drawText(rect(0, height - FooterHeight + 4, width, FooterHeight - 4),
                           Qt::AlignRight | Qt::AlignBottom,
                           QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        m_painter.setPen(Qt::black);
    }

private:
    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    double m_scale;
};

// A chart drawn off screen at three times its size in points, for a sharp print. Takes the
// chart over.
QImage chartPicture(QChart* chart, double widthPt, double heightPt) {
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    constexpr double Oversample = 3;
    const QSizeF logical(widthPt * PixelsPerPoint, heightPt * PixelsPerPoint);
    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), logical));
    chart->layout()->activate();

    QImage image((logical * Oversample).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(image.size())),
                 QRectF(QPointF(0, 0), logical));
    return image;
}

QImage costChartPicture(const std::vector<YearlyRow>& rows, double widthPt, double heightPt) {
    auto* chart = new CostChart;
    chart->setRows(rows);
    return chartPicture(chart, widthPt, heightPt);
}

// Both net worths by year, on the same nice axis as the cost chart.
QImage netWorthChartPicture(const std::vector<NetWorthYear>& years, double widthPt,
                            double heightPt) {
    auto* chart = new QChart;
    auto* buying = new QLineSeries(chart);
    auto* renting = new QLineSeries(chart);
    buying->setName(QStringLiteral("Net worth if buying"));
    renting->setName(QStringLiteral("Net worth if renting"));
    buying->setPen(QPen(QColor(0x2E, 0x6F, 0xBA), 2.5));
    renting->setPen(QPen(QColor(0xD8, 0x42, 0x3D), 2.5));
    double low = 0;
    double high = 0;
    int32_t last = 0;
    for (const NetWorthYear& y : years) {
        buying->append(y.Year, y.NetWorthBuy);
        renting->append(y.Year, y.NetWorthRent);
        low = std::min({low, y.NetWorthBuy, y.NetWorthRent});
        high = std::max({high, y.NetWorthBuy, y.NetWorthRent});
        last = std::max(last, y.Year);
    }
    chart->addSeries(buying);
    chart->addSeries(renting);
    auto* yearAxis = new QValueAxis(chart);
    auto* moneyAxis = new QValueAxis(chart);
    yearAxis->setTitleText(QStringLiteral("Year"));
    moneyAxis->setTitleText(QStringLiteral("Net worth"));
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    setYearAxis(yearAxis, last);
    setMoneyAxis(moneyAxis, low, high);
    chart->addAxis(yearAxis, Qt::AlignBottom);
    chart->addAxis(moneyAxis, Qt::AlignLeft);
    for (QLineSeries* series : {buying, renting}) {
        series->attachAxis(yearAxis);
        series->attachAxis(moneyAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chartPicture(chart, widthPt, heightPt);
}

// A table of text cells, right-aligned, that goes on over as many pages as it needs.
struct Table {
    QStringList titles;
    int rows = 0;
    std::function<QString(int row, int column)> cell;
};

struct TableLayout {
    QFont body;
    QFont header;
    std::vector<double> columnWidths;
    double headerHeight = 0;
    double rowHeight = 0;
    int rowsPerPage = 0;
    int pages = 0;
};

// Fonts and column widths that fit the widest cell of every column into the page's width.
TableLayout layOutTable(const Sheet& sheet, const Table& table) {
    TableLayout layout;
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
            for (const QString& word : table.titles[c].split(QLatin1Char(' ')))
                widest = std::max(widest, sheet.textWidth(layout.header, word));
            for (int r = 0; r < table.rows; ++r)
                widest = std::max(widest, sheet.textWidth(layout.body, table.cell(r, c)));
            natural[size_t(c)] = widest + Padding;
            total += natural[size_t(c)];
        }
        if (total <= sheet.width || size <= 5) {
            const double spare = std::max(0.0, sheet.width - total) / columns;
            for (int c = 0; c < columns; ++c)
                layout.columnWidths.push_back(natural[size_t(c)] + spare);
            break;
        }
        size = std::max(5.0, size * sheet.width / total - 0.1);
    }
    layout.rowHeight = sheet.lineHeight(layout.body) * 1.3;
    layout.headerHeight = sheet.lineHeight(layout.header) * 3 + 4;
    const double heading = sheet.lineHeight(reportFont(12, true)) + 6;
    const double usable = sheet.height - FooterHeight - heading - layout.headerHeight;
    layout.rowsPerPage = std::max(1, int(usable / layout.rowHeight));
    layout.pages = table.rows == 0 ? 0 : (table.rows + layout.rowsPerPage - 1) / layout.rowsPerPage;
    return layout;
}

// Draws rows first to last (not included) of the table under its heading, from sheet.y down.
void drawTableRows(Sheet& sheet, const Table& table, const TableLayout& layout, int first, int last,
                   const QString& heading) {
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

// Draws one page of the table under its heading.
void drawTablePage(Sheet& sheet, const Table& table, const TableLayout& layout, int page,
                   const QString& heading) {
    sheet.y = 0;
    const int first = page * layout.rowsPerPage;
    drawTableRows(sheet, table, layout, first, std::min(table.rows, first + layout.rowsPerPage),
                  page == 0 ? heading : QStringLiteral("%1 (continued)").arg(heading));
}

// Paints one of the analysis views' chart widgets into a part of the sheet (in points) with its
// own drawing, as on screen but in black on white whatever the desktop's colours, and in the
// report's type. The widget is sized so that its type comes out at its point size on paper.
void paintChart(const Sheet& sheet, QPainter& painter, QWidget& chart, double x, double top,
                double w, double h) {
    QPalette palette = chart.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Window, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
    }
    chart.setPalette(palette);
    chart.setFont(reportFont(7.5));
    const double pixelsPerPoint = chart.logicalDpiY() / 72.0;
    chart.resize(std::max(1, int(std::lround(w * pixelsPerPoint))),
                 std::max(1, int(std::lround(h * pixelsPerPoint))));
    const QRectF target = sheet.rect(x, top, w, h);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / chart.width(), target.height() / chart.height());
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

} // namespace

Report::Report(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
               const MonteCarloSettings& monteCarlo)
    : m_inputs(inputs), m_results(compareRentBuy(inputs)), m_assumptions(assumptions),
      m_monteCarloSettings(monteCarlo), m_created(QDateTime::currentDateTime()) {
    try {
        m_rows = yearlySchedule(inputs);
    } catch (const std::length_error& error) {
        m_scheduleProblem = QString::fromUtf8(error.what()) + QLatin1Char('.');
    }
    try {
        m_netWorth = hw::netWorth(inputs, assumptions);
    } catch (const std::invalid_argument& error) {
        m_netWorthProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_netWorthProblem = QStringLiteral("These values give no net-worth figures (%1).")
                                .arg(QString::fromUtf8(error.what()));
    }
    if (!m_netWorth) {
        m_sensitivityProblem = m_netWorthProblem;
        m_monteCarloProblem = m_netWorthProblem;
        return;
    }
    const auto beyond = [](const EMathError& error) {
        return QStringLiteral("These inputs take the figures beyond what can be worked out (%1).")
            .arg(QString::fromUtf8(error.what()));
    };
    try {
        SensitivityResult sensitivity = hw::sensitivity(inputs, assumptions);
        m_map = hw::advantageMap(inputs, assumptions, 0);
        m_sensitivity = std::move(sensitivity);
    } catch (const std::invalid_argument& error) {
        m_sensitivityProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_sensitivityProblem = beyond(error);
    }
    try {
        MonteCarloControl control;
        control.Threads = 0;
        m_monteCarlo = runMonteCarlo(inputs, assumptions, monteCarlo, control);
    } catch (const std::invalid_argument& error) {
        m_monteCarloProblem = QString::fromUtf8(error.what());
    } catch (const EMathError& error) {
        m_monteCarloProblem = beyond(error);
    }
}

QStringList Report::sensitivitySentences() const {
    if (!m_sensitivity)
        return {};
    const SensitivityResult& r = *m_sensitivity;
    QStringList sentences{advantageSentence(r.Advantage, m_inputs.YearsUntilSell) +
                          QStringLiteral(" What would have to be true:")};
    for (std::size_t k = 0; k < FlipSentenceOrder.size(); ++k) {
        sentences << flipPointSentence(FlipSentenceOrder[k], r.Flip, m_inputs, m_assumptions,
                                       r.Advantage);
        if (k == 0)
            sentences << minimumYearsSentence(r.Flip.MinimumYears);
    }
    return sentences;
}

QPageSize::PageSizeId Report::paperFor(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                   : QPageSize::A4;
}

bool Report::writePdf(const QString& path) {
    m_error.clear();
    // The whole document is made in memory first, so that a disk that fills up can only fail
    // the save, never leave half a PDF in place of the old file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Hearthwise report"));
        writer.setCreator(QStringLiteral("Hearthwise"));
        writer.setPageSize(QPageSize(paperFor(QLocale())));
        writer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm),
                              QPageLayout::Millimeter);
        painted = paint(writer);
    }
    if (!painted) {
        m_error = QStringLiteral("The report could not be drawn.");
        return false;
    }
    try {
        saveAtomically(path, buffer.data());
    } catch (const AtomicSaveError& error) {
        m_error = error.reason();
        return false;
    }
    return true;
}

void Report::print(QPrinter& printer) const {
    printer.setDocName(QStringLiteral("Hearthwise report"));
    paint(printer);
}

namespace {

const QColor Accent(0x2E, 0x6F, 0xBA);
const QColor Warning(0xA8, 0x32, 0x2D);

// The classic inputs as the report lists them, each captioned with its unit; the tax rate is
// the number the comparison used.
std::vector<std::pair<QString, QString>> enteredInputs(const QLocale& locale,
                                                       const RentBuyInputs& inputs) {
    std::vector<std::pair<QString, QString>> rows;
    Scenario entered;
    entered.Inputs = inputs;
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group != InputGroup::Classic)
            continue;
        const double value = isTextInput(info) ? inputs.IncomeTaxRate : inputNumber(info, entered);
        QString text;
        if (info.Kind == InputKind::Money)
            text = money(locale, value);
        else if (isWholeInput(info))
            text = locale.toString(static_cast<int32_t>(value));
        else
            text = rate(locale, value);
        rows.emplace_back(inputCaptionWithUnit(info), text);
    }
    return rows;
}

QString assumptionText(const QLocale& locale, const InputInfo& info, double value) {
    const QString unit = QString::fromLatin1(info.Unit);
    if (unit == QLatin1String("%"))
        return rate(locale, value) + QLatin1Char('%');
    if (unit == QLatin1String("$ per month"))
        return money(locale, value) + QStringLiteral(" a month");
    if (unit == QLatin1String("$ per year"))
        return money(locale, value) + QStringLiteral(" a year");
    return money(locale, value);
}

QString netWorthHeadline(const QLocale& locale, const NetWorthResult& r, int32_t years) {
    switch (r.Verdict) {
    case NetWorthVerdict::RentingAhead:
        return QStringLiteral("After %1 years, renting leaves you %2 better off.")
            .arg(years)
            .arg(money(locale, -r.Advantage));
    case NetWorthVerdict::BuyingAhead:
        return QStringLiteral("After %1 years, buying leaves you %2 better off.")
            .arg(years)
            .arg(money(locale, r.Advantage));
    case NetWorthVerdict::TossUp:
        break;
    }
    return QStringLiteral("After %1 years, renting and buying leave you equally well off.")
        .arg(years);
}

QString breakEvenRentSentence(const QLocale& locale, const NetWorthResult& r) {
    if (r.BreakEvenRent) {
        return r.Verdict == NetWorthVerdict::BuyingAhead
                   ? QStringLiteral("Renting comes out ahead at a rent below %1 a month.")
                         .arg(money(locale, *r.BreakEvenRent))
                   : QStringLiteral("Buying comes out ahead at a rent above %1 a month.")
                         .arg(money(locale, *r.BreakEvenRent));
    }
    return r.Verdict == NetWorthVerdict::RentingAhead
               ? QStringLiteral("No rent up to $1,000,000,000,000 a month brings buying level.")
               : QStringLiteral("Buying comes out ahead even at a rent of $0.");
}

QString netWorthBreakEvenSentence(const NetWorthResult& r) {
    if (!r.BreakEvenYear)
        return QStringLiteral("Buying is behind renting when the home is sold, so there is no "
                              "break-even year.");
    return QStringLiteral("Buying is at least level with renting from year %1 on.")
        .arg(*r.BreakEvenYear);
}

// Where the classic comparison on the first page and this one disagree, and why.
QString verdictsCompared(const RentBuyResults& classic, const NetWorthResult& r) {
    const bool classicBuys = classic.Verdict == RentBuyVerdict::BuyingSaves;
    const bool classicRents = classic.Verdict == RentBuyVerdict::RentingSaves;
    if (classicBuys && r.Verdict == NetWorthVerdict::RentingAhead)
        return QStringLiteral(
            "The first page says buying saves money; counted as a net worth, renting comes out "
            "ahead, because the first page leaves out what the down payment would have earned, "
            "the costs of buying, selling and upkeep, and it counts the whole interest deduction.");
    if (classicRents && r.Verdict == NetWorthVerdict::BuyingAhead)
        return QStringLiteral(
            "The first page says renting saves money; counted as a net worth, buying comes out "
            "ahead, because the first page leaves out what the money saved each month would "
            "have earned.");
    return QString();
}

Table scheduleTable(const std::vector<YearlyRow>& rows, const QLocale& locale) {
    Table table;
    for (int column : ScheduleColumns)
        table.titles << ScheduleModel::columnTitle(column);
    table.rows = int(rows.size());
    table.cell = [&rows, locale](int r, int c) {
        return ScheduleModel::displayText(rows[size_t(r)], ScheduleColumns[c], locale);
    };
    return table;
}

Table netWorthTable(const std::vector<NetWorthYear>& years, const QLocale& locale) {
    Table table;
    table.titles = {QStringLiteral("Year"),
                    QStringLiteral("Home value"),
                    QStringLiteral("Balance"),
                    QStringLiteral("Tax savings"),
                    QStringLiteral("Owner's investments"),
                    QStringLiteral("Net worth if buying"),
                    QStringLiteral("Renter's investments"),
                    QStringLiteral("Net worth if renting"),
                    QStringLiteral("Advantage of buying")};
    table.rows = int(years.size());
    table.cell = [&years, locale](int r, int c) {
        const NetWorthYear& y = years[size_t(r)];
        const double values[] = {0,
                                 y.HomeValue,
                                 y.Balance,
                                 y.TaxSavings,
                                 y.OwnerPortfolio,
                                 y.NetWorthBuy,
                                 y.RenterPortfolio,
                                 y.NetWorthRent,
                                 y.NetWorthBuy - y.NetWorthRent};
        return c == 0 ? locale.toString(y.Year) : locale.toString(values[c], 'f', 2);
    };
    return table;
}

// The simulation's figures by year: the chance that buying is ahead and the spread of its
// advantage.
Table chanceTable(const std::vector<MonteCarloYear>& years, const QLocale& locale) {
    Table table;
    table.titles = {QStringLiteral("Year"), QStringLiteral("Chance buying is ahead"),
                    QStringLiteral("Advantage of buying, 10th percentile (P10)"),
                    QStringLiteral("Median (P50)"), QStringLiteral("90th percentile (P90)")};
    table.rows = int(years.size());
    table.cell = [&years, locale](int r, int c) {
        const MonteCarloYear& y = years[size_t(r)];
        switch (c) {
        case 0:
            return locale.toString(y.Year);
        case 1:
            return chanceText(y.ChanceBuyingAhead, locale);
        case 2:
            return locale.toString(y.P10, 'f', 2);
        case 3:
            return locale.toString(y.P50, 'f', 2);
        default:
            return locale.toString(y.P90, 'f', 2);
        }
    };
    return table;
}

// Share of the printable height that the simulation's table may take on the uncertainty page,
// below its chart.
constexpr double ChanceTableShare = 0.36;

} // namespace

bool Report::paint(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QLocale locale;
    Sheet sheet(device, painter);

    const Table schedule = scheduleTable(m_rows, locale);
    const TableLayout scheduleLayout = layOutTable(sheet, schedule);
    const std::vector<NetWorthYear> noYears;
    const Table netWorthYears = netWorthTable(m_netWorth ? m_netWorth->Years : noYears, locale);
    const TableLayout netWorthLayout = layOutTable(sheet, netWorthYears);
    const std::vector<MonteCarloYear> noChances;
    const Table chances = chanceTable(m_monteCarlo ? m_monteCarlo->Years : noChances, locale);
    const TableLayout chancesLayout = layOutTable(sheet, chances);
    const QString chancesHeading = QStringLiteral("Uncertainty year by year");
    const double chancesCaption = sheet.lineHeight(reportFont(12, true)) + 6;
    // The uncertainty page holds as many rows as fit below its chart; the rest go on.
    const int chancesFirstRows = std::clamp(int(((sheet.height - FooterHeight) * ChanceTableShare -
                                                 chancesCaption - chancesLayout.headerHeight - 2) /
                                                chancesLayout.rowHeight),
                                            0, chances.rows);
    const int chancesPages = (chances.rows - chancesFirstRows + chancesLayout.rowsPerPage - 1) /
                             chancesLayout.rowsPerPage;
    const int pages = 1 + scheduleLayout.pages + 1 + netWorthLayout.pages + 1 + 1 + chancesPages;
    int page = 1;
    const QString created = QStringLiteral("Created %1, %2")
                                .arg(locale.toString(m_created.date(), QLocale::LongFormat),
                                     locale.toString(m_created.time(), QLocale::ShortFormat));

    const QFont title = reportFont(16, true);
    const QFont subtitle = reportFont(11);
    const QFont heading = reportFont(10, true);
    const QFont body = reportFont(9);
    const QFont verdict = reportFont(11, true);
    const double gap = 24;
    const double column = (sheet.width - gap) / 2;
    const double line = sheet.lineHeight(body) * 1.25;

    auto drawList = [&](double x, double top, const QString& caption, const auto& list) {
        sheet.y = top;
        sheet.text(x, column, sheet.lineHeight(heading), heading, caption);
        sheet.y += sheet.lineHeight(heading) + 4;
        for (const auto& [label, value] : list) {
            sheet.text(x, column, line, body, label);
            sheet.text(x, column, line, body, value, Qt::AlignRight | Qt::AlignVCenter);
            sheet.y += line;
        }
        return sheet.y;
    };
    auto drawHeading = [&](const QString& caption, const QString& under) {
        sheet.y = 0;
        sheet.text(0, sheet.width, sheet.lineHeight(title), title, caption);
        sheet.y += sheet.lineHeight(title) + 2;
        sheet.text(0, sheet.width, sheet.lineHeight(subtitle), subtitle, under);
        sheet.y += sheet.lineHeight(subtitle) + 4;
        sheet.rule(sheet.y, 1, Accent);
        sheet.y += 10;
        if (m_fromLastWorking) {
            painter.setPen(Warning);
            sheet.paragraph(heading, QStringLiteral("The last comparison stopped early; these "
                                                    "figures are from the last comparison that "
                                                    "worked."));
            painter.setPen(Qt::black);
            sheet.y += 6;
        }
    };

    drawHeading(QStringLiteral("Hearthwise: Renting vs. Buying"),
                QString::fromStdString(m_results.InformationText));

    const RentBuyResults& r = m_results;
    const std::vector<std::pair<QString, QString>> entered = enteredInputs(locale, m_inputs);
    const std::pair<QString, QString> found[] = {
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
    sheet.y = drawList(column + gap, top, QStringLiteral("Results"), found) + 10;

    QString outcome = QString::fromStdString(r.ResultsCaption);
    if (r.Verdict != RentBuyVerdict::TossUp)
        outcome += QStringLiteral(": ") + money(locale, r.TotalSavings);
    sheet.paragraph(verdict, outcome);
    sheet.y += 2;
    if (r.SummaryText)
        sheet.paragraph(body, QString::fromStdString(*r.SummaryText));
    sheet.paragraph(body,
                    m_scheduleProblem.isEmpty() ? breakEvenSentence(m_rows) : m_scheduleProblem);
    sheet.y += 10;

    double chartHeight =
        std::min(sheet.width * ChartAspect, sheet.height - FooterHeight - sheet.y - 4);
    if (chartHeight > 60 && m_scheduleProblem.isEmpty())
        painter.drawImage(sheet.rect(0, sheet.y, sheet.width, chartHeight),
                          costChartPicture(m_rows, sheet.width, chartHeight));
    sheet.footer(page++, pages, created);

    for (int p = 0; p < scheduleLayout.pages; ++p) {
        if (!device.newPage())
            return false;
        drawTablePage(sheet, schedule, scheduleLayout, p, QStringLiteral("Year by year"));
        sheet.footer(page++, pages, created);
    }

    if (!device.newPage())
        return false;
    drawHeading(QStringLiteral("Net worth: Renting vs. Buying"),
                QStringLiteral("What each household would own if everything were sold"));
    if (!m_netWorth) {
        sheet.paragraph(body, m_netWorthProblem);
    } else {
        const NetWorthResult& n = *m_netWorth;
        sheet.paragraph(verdict, netWorthHeadline(locale, n, m_inputs.YearsUntilSell));
        sheet.y += 2;
        sheet.paragraph(body, breakEvenRentSentence(locale, n));
        sheet.paragraph(body, netWorthBreakEvenSentence(n));
        const QString compared = verdictsCompared(r, n);
        if (!compared.isEmpty())
            sheet.paragraph(body, compared);
        sheet.y += 10;

        const std::pair<QString, QString> horizon[] = {
            {QStringLiteral("Net worth if buying"), money(locale, n.NetWorthBuy)},
            {QStringLiteral("Net worth if renting"), money(locale, n.NetWorthRent)},
            {QStringLiteral("Advantage of buying"), money(locale, n.Advantage)},
            {QStringLiteral("Monthly payment (P&I)"), money(locale, n.MonthlyPayment)},
            {QStringLiteral("Break-even year"),
             n.BreakEvenYear ? locale.toString(*n.BreakEvenYear) : QStringLiteral("none")},
            {QStringLiteral("Break-even rent"),
             n.BreakEvenRent ? money(locale, *n.BreakEvenRent) : QStringLiteral("none")},
        };
        std::vector<std::pair<QString, QString>> used;
        Scenario assumed;
        assumed.NetWorth = m_assumptions;
        for (const InputInfo& info : inputCatalogue())
            if (info.Group == InputGroup::NetWorth)
                used.emplace_back(inputHint(info),
                                  assumptionText(locale, info, inputNumber(info, assumed)));
        const double listTop = sheet.y;
        const double left =
            drawList(0, listTop,
                     QStringLiteral("After %1 years").arg(locale.toString(m_inputs.YearsUntilSell)),
                     horizon);
        // The assumptions' meanings are long, so they take the whole width.
        sheet.y = left + 10;
        sheet.text(0, sheet.width, sheet.lineHeight(heading), heading,
                   QStringLiteral("Assumptions used"));
        sheet.y += sheet.lineHeight(heading) + 4;
        for (const auto& [label, value] : used) {
            sheet.text(0, sheet.width, line, body, label);
            sheet.text(0, sheet.width, line, body, value, Qt::AlignRight | Qt::AlignVCenter);
            sheet.y += line;
        }
        sheet.y += 10;
        chartHeight =
            std::min(sheet.width * ChartAspect, sheet.height - FooterHeight - sheet.y - 4);
        if (chartHeight > 120)
            painter.drawImage(sheet.rect(0, sheet.y, sheet.width, chartHeight),
                              netWorthChartPicture(n.Years, sheet.width, chartHeight));
    }
    sheet.footer(page++, pages, created);

    for (int p = 0; p < netWorthLayout.pages; ++p) {
        if (!device.newPage())
            return false;
        drawTablePage(sheet, netWorthYears, netWorthLayout, p,
                      QStringLiteral("Net worth year by year"));
        sheet.footer(page++, pages, created);
    }

    if (!device.newPage())
        return false;
    drawHeading(QStringLiteral("What Would Have to Be True"),
                QStringLiteral("Where the net-worth answer would turn, one input at a time"));
    if (!m_sensitivity || !m_map) {
        sheet.paragraph(body, m_sensitivityProblem);
    } else {
        const SensitivityResult& s = *m_sensitivity;
        const QStringList sentences = sensitivitySentences();
        sheet.paragraph(heading, sentences.front());
        sheet.y += 3;
        for (qsizetype k = 1; k < sentences.size(); ++k) {
            sheet.paragraph(body, sentences[k], 12);
            sheet.y += 1;
        }
        sheet.y += 10;

        // The tornado over the upper part of what is left, the map below it.
        const double caption = sheet.lineHeight(heading) + 4;
        const double room = sheet.height - FooterHeight - sheet.y - 2 * caption - 14;
        const double tornadoHeight = room * 0.45;
        const double mapHeight = room - tornadoHeight;
        if (tornadoHeight > 80) {
            sheet.text(0, sheet.width, sheet.lineHeight(heading), heading,
                       QStringLiteral("What moves the advantage of buying most"));
            sheet.y += caption;
            TornadoChart tornado;
            tornado.setRows(s.Tornado, s.Advantage);
            paintChart(sheet, painter, tornado, 0, sheet.y, sheet.width, tornadoHeight);
            sheet.y += tornadoHeight + 14;

            sheet.text(0, sheet.width, sheet.lineHeight(heading), heading,
                       QStringLiteral("Home appreciation and investment return together"));
            sheet.y += caption;
            // Cells a little wider than high, as in the window.
            const double mapWidth = std::min(sheet.width, mapHeight * 1.3);
            AdvantageMapWidget map;
            map.setMap(*m_map);
            paintChart(sheet, painter, map, (sheet.width - mapWidth) / 2, sheet.y, mapWidth,
                       mapHeight);
        }
    }
    sheet.footer(page++, pages, created);

    if (!device.newPage())
        return false;
    drawHeading(QStringLiteral("Uncertainty"),
                QStringLiteral("How likely buying is to come out ahead when home prices and "
                               "returns wander"));
    if (!m_monteCarlo || !m_netWorth) {
        sheet.paragraph(body, m_monteCarloProblem);
    } else {
        const MonteCarloResult& mc = *m_monteCarlo;
        const NetWorthResult& n = *m_netWorth;
        const int32_t years = m_inputs.YearsUntilSell;
        sheet.paragraph(verdict, chanceTierText(chanceTier(mc.ChanceBuyingAhead)));
        sheet.y += 2;
        sheet.paragraph(body, chanceSentence(years, mc.ChanceBuyingAhead, mc.Paths, n.Advantage));
        sheet.y += 10;

        const MonteCarloSettings& settings = m_monteCarloSettings;
        const std::pair<QString, QString> simulation[] = {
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
        const std::pair<QString, QString> horizon[] = {
            {QStringLiteral("Chance buying is ahead"), chanceText(mc.ChanceBuyingAhead, locale)},
            {QStringLiteral("Advantage, 10th percentile"), formatMoney(last.P10, locale)},
            {QStringLiteral("Advantage, median"), formatMoney(last.P50, locale)},
            {QStringLiteral("Advantage, 90th percentile"), formatMoney(last.P90, locale)},
            {QStringLiteral("Advantage at the fixed rates"), formatMoney(n.Advantage, locale)},
        };
        const double listTop = sheet.y;
        const double left = drawList(0, listTop, QStringLiteral("Simulation"), simulation);
        const double right =
            drawList(column + gap, listTop,
                     QStringLiteral("After %1 years").arg(locale.toString(years)), horizon);
        sheet.y = std::max(left, right) + 10;

        // The table takes the foot of the page, the chart what lies between.
        const double tableTop =
            sheet.height - FooterHeight - 4 -
            (chancesFirstRows == 0 ? 0
                                   : chancesCaption + chancesLayout.headerHeight + 2 +
                                         chancesFirstRows * chancesLayout.rowHeight);
        const double fanHeight = tableTop - 12 - sheet.y;
        if (fanHeight > 80) {
            std::vector<double> fixed;
            for (const NetWorthYear& y : n.Years)
                fixed.push_back(y.NetWorthBuy - y.NetWorthRent);
            FanChart fan;
            fan.setYears(mc.Years, fixed);
            paintChart(sheet, painter, fan, 0, sheet.y, sheet.width, fanHeight);
        }
        if (chancesFirstRows > 0) {
            sheet.y = tableTop;
            drawTableRows(sheet, chances, chancesLayout, 0, chancesFirstRows, chancesHeading);
        }
    }
    sheet.footer(page++, pages, created);

    for (int p = 0; p < chancesPages; ++p) {
        if (!device.newPage())
            return false;
        sheet.y = 0;
        const int first = chancesFirstRows + p * chancesLayout.rowsPerPage;
        drawTableRows(sheet, chances, chancesLayout, first,
                      std::min(chances.rows, first + chancesLayout.rowsPerPage),
                      first == 0 ? chancesHeading
                                 : QStringLiteral("%1 (continued)").arg(chancesHeading));
        sheet.footer(page++, pages, created);
    }
    return painter.end();
}

} // namespace hw
