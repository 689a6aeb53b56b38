/*
 * Works out the yearly figures of renting and buying and shows them as a cost chart, a sortable
 * table and a line of status text. A call to update() computes the rows first; the chart gets them
 * before they are moved into the table's model, and the status sentence is then read from the
 * model. When the computation throws, only the status text changes, so the chart and table keep
 * the figures they had. Column widths are measured late: a flag marks them stale until the table
 * is visible.
 */
#include "YearByYearWindow.h"

#include "Accessibility.h"
#include "AxisScale.h"
#include "ChartView.h"
#include "EscapeShortcut.h"
#include "MathErrors.h"
#include "TabSwitchKeys.h"

#include <QAction>
#include <QClipboard>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace hw {

QString breakEvenSentence(const std::vector<YearlyRow>& rows) {
    return QString::fromStdString(breakEvenInWords(rows));
}

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

QString ScheduleModel::columnTitle(int column) {
    switch (column) {
    case Year:
        return QStringLiteral("Year");
    case RentPaid:
        return QStringLiteral("Rent paid");
    case MortgagePayments:
        return QStringLiteral("Mortgage payments");
    case InterestPaid:
        return QStringLiteral("Interest paid");
    case PrincipalPaid:
        return QStringLiteral("Principal paid");
    case PropertyTax:
        return QStringLiteral("Property tax");
    case Insurance:
        return QStringLiteral("Insurance");
    case TaxSavings:
        return QStringLiteral("Tax savings");
    case RentPaidToDate:
        return QStringLiteral("Rent paid to date");
    case Balance:
        return QStringLiteral("Balance");
    case HomeValue:
        return QStringLiteral("Home value");
    case Equity:
        return QStringLiteral("Equity");
    case TaxSavingsToDate:
        return QStringLiteral("Tax savings to date");
    case ExpendituresToDate:
        return QStringLiteral("Expenditures to date");
    case EffectiveCostBuying:
        return QStringLiteral("Cost of buying to date");
    default:
        return QString();
    }
}

// Each column comes back as a double, the year included, so a single comparison can sort by
// whichever column is chosen. A column outside the list gives 0.
double ScheduleModel::value(const YearlyRow& row, int column) {
    switch (column) {
    case Year:
        return row.Year;
    case RentPaid:
        return row.RentPaid;
    case MortgagePayments:
        return row.MortgagePayments;
    case InterestPaid:
        return row.InterestPaid;
    case PrincipalPaid:
        return row.PrincipalPaid;
    case PropertyTax:
        return row.PropertyTax;
    case Insurance:
        return row.Insurance;
    case TaxSavings:
        return row.TaxSavings;
    case RentPaidToDate:
        return row.RentPaidToDate;
    case Balance:
        return row.Balance;
    case HomeValue:
        return row.HomeValue;
    case Equity:
        return row.Equity;
    case TaxSavingsToDate:
        return row.TaxSavingsToDate;
    case ExpendituresToDate:
        return row.ExpendituresToDate;
    case EffectiveCostBuying:
        return row.EffectiveCostBuying;
    default:
        return 0;
    }
}

// Meant for reading: the locale supplies the grouping and the decimal point, so 1234.5 reads
// 1,234.50 in US English. The year takes the whole-number overload and gets no decimals.
QString ScheduleModel::displayText(const YearlyRow& row, int column, const QLocale& locale) {
    if (column == Year)
        return locale.toString(row.Year);
    return locale.toString(value(row, column), 'f', 2);
}

QString ScheduleModel::plainText(const YearlyRow& row, int column, const QLocale& locale) {
    if (column == Year)
        return QString::number(row.Year);
    QString text = QString::number(value(row, column), 'f', 2);
    const QString point = locale.decimalPoint();
    // QString::number writes a point whatever the locale, and at most one of them, so the
    // replacement can touch nothing but the decimal point.
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

// The new rows take on the sort column and order already chosen, so a refresh doesn't undo the
// user's sorting. The default locale is read again here, and both the cells and the copied text
// use it until the next call.
void ScheduleModel::setRows(std::vector<YearlyRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_locale = QLocale();
    // No record of the moves is asked for: a model reset drops selections and persistent indexes,
    // so there is nothing to carry over.
    sortRows(nullptr);
    endResetModel();
}

// Lines follow the order the table is sorted in, after a line of titles. Every line ends with a
// newline, the last one too; without rows the titles still come out.
QString ScheduleModel::toTabSeparated() const {
    QString text;
    // Room for about 12 characters a cell, the title line counted as one more row. It is only an
    // estimate that saves regrowing; longer text still fits.
    text.reserve(int((m_rows.size() + 1) * ColumnCount * 12));
    for (int c = 0; c < ColumnCount; ++c) {
        if (c > 0)
            text += QLatin1Char('\t');
        text += columnTitle(c);
    }
    text += QLatin1Char('\n');
    for (const YearlyRow& row : m_rows) {
        for (int c = 0; c < ColumnCount; ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += plainText(row, c, m_locale);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// A valid parent is a cell, and cells have no children in a flat table, so the count is 0 there.
int ScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    // Only the row needs checking against the data, since it indexes the vector; the column goes
    // to functions that have an answer for unknown columns.
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const YearlyRow& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column(), m_locale);
    case ValueRole:
        // The unrounded number, where the display role gives text rounded to two decimals.
        return value(row, index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnTitle(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Keeps the choice for later setRows() calls, then reorders the rows as a layout change rather
// than a reset, so that selections survive. A column out of range, such as the -1 that Qt uses for
// no sorting, leaves both the order and the stored choice alone.
void ScheduleModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    // Must go out before a row moves: views and selection models answer it by saving their places
    // as persistent indexes, which are translated below.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> movedFrom;
    sortRows(&movedFrom);
    // Selections and the current cell follow their rows to the new places.
    std::vector<int> movedTo(movedFrom.size());
    // Turns the list round: movedFrom gives the old row for each new place, while the indexes need
    // the new place for each old row. With movedFrom {2, 0, 1}, old row 2 goes to 0, old row 0 to
    // 1 and old row 1 to 2, so movedTo is {1, 2, 0}.
    for (size_t to = 0; to < movedFrom.size(); ++to)
        movedTo[size_t(movedFrom[to])] = int(to);
    // Read only after the signal above, so that indexes made in answer to it are in the list too.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.push_back(index(movedTo[size_t(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorts row numbers instead of the rows themselves, then builds the new vector from them; the
// numbers double as the record of where each row came from. Values 5, 9, 5 in ascending order give
// {0, 2, 1}. The caller sends the model's signals, as this function sends none.
void ScheduleModel::sortRows(std::vector<int>* movedFrom) {
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const int column = m_sortColumn;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Equal values keep the order of their years.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double x = value(m_rows[size_t(a)], column);
        const double y = value(m_rows[size_t(b)], column);
        // Descending swaps the operands instead of negating the result. Negating would make equal
        // values each come before the other, which breaks the strict ordering std::stable_sort
        // requires.
        return ascending ? x < y : y < x;
    });
    std::vector<YearlyRow> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.push_back(m_rows[size_t(i)]);
    m_rows = std::move(sorted);
    if (movedFrom)
        *movedFrom = std::move(order);
}

namespace {

// A tick every 1, 2 or 5 times a power of ten years, at most ten of them.
double yearStep(int32_t years) {
    double step = 1;
    // Needs no upper limit: the step grows tenfold each time round, so the test below is met in
    // the end.
    for (double scale = 1;; scale *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            step = m * scale;
            // For 30 years, steps 1 and 2 give 30 and 15 intervals, and 5 gives 6, so 5 is
            // returned; 120 years pass over 10, with 12 intervals, and get 20. The test counts
            // intervals, so the tick at 0 comes on top. Zero years give 1.
            if (years / step <= 10)
                return step;
        }
    }
}

// Beyond these, plain numbers grow too long to read at a glance.
constexpr double LongestPlainLabel = 1e12;
constexpr int MostPlainDecimals = 6;

} // namespace

// Widens low and high to the scale niceAxisScale() chooses. Fixed ticks are spread evenly over the
// range, so the range and the tick count must come from the same scale for the labels to fall on
// its values.
void setMoneyAxis(QValueAxis* axis, double low, double high) {
    const AxisScale scale = niceAxisScale(low, high);
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(scale.Minimum, scale.Maximum);
    axis->setTickCount(scale.TickCount);
    // Both ends count, because costs below zero can make the minimum the longer label.
    const double largest = std::max(std::fabs(scale.Minimum), std::fabs(scale.Maximum));
    // The short form writes 2.5e12 as 2.5e+12. Otherwise the scale's decimals are put into the
    // format, so 2 decimals give %.2f.
    axis->setLabelFormat(largest >= LongestPlainLabel || scale.Decimals > MostPlainDecimals
                             ? QStringLiteral("%.3g")
                             : QStringLiteral("%.%1f").arg(scale.Decimals));
}

// Ticks are counted from year 0 in whole steps, not by dividing the range evenly, so they stay on
// whole years even when the last year is no multiple of the step: 23 years get ticks at 0, 5, 10,
// 15 and 20.
void setYearAxis(QValueAxis* axis, int32_t lastYear) {
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    // At least one year wide, so that a chart without rows still has a range to draw.
    axis->setRange(0, std::max(lastYear, 1));
    axis->setTickInterval(yearStep(lastYear));
}

namespace {

// Call it once the series is in the chart; before that the legend has no marker for it, and
// nothing would be hidden.
void hideFromLegend(QLegend* legend, QAbstractSeries* series) {
    for (QLegendMarker* marker : legend->markers(series))
        marker->setVisible(false);
}

} // namespace

CostChart::CostChart()
    : m_breakEvenLabel(new QGraphicsSimpleTextItem(this)), m_renting(new QLineSeries(this)),
      m_buying(new QLineSeries(this)), m_breakEvenLine(new QLineSeries(this)),
      m_breakEvenPoint(new QScatterSeries(this)), m_years(new QValueAxis(this)),
      m_money(new QValueAxis(this)) {
    setObjectName(QStringLiteral("chartCosts"));
    m_renting->setObjectName(QStringLiteral("seriesRenting"));
    m_buying->setObjectName(QStringLiteral("seriesBuying"));
    m_breakEvenLine->setObjectName(QStringLiteral("seriesBreakEvenLine"));
    m_breakEvenPoint->setObjectName(QStringLiteral("seriesBreakEven"));
    m_years->setObjectName(QStringLiteral("axisYears"));
    m_money->setObjectName(QStringLiteral("axisMoney"));

    m_renting->setName(QStringLiteral("Renting: rent paid to date"));
    m_buying->setName(QStringLiteral("Buying: cost if sold at the year's end"));
    m_renting->setPen(QPen(QColor(0xD8, 0x42, 0x3D), 2.5));
    m_buying->setPen(QPen(QColor(0x2E, 0x6F, 0xBA), 2.5));
    m_breakEvenLine->setPen(QPen(QColor(0x3A, 0x9B, 0x48), 1.5, Qt::DashLine));
    m_breakEvenPoint->setColor(QColor(0x3A, 0x9B, 0x48));
    m_breakEvenPoint->setBorderColor(QColor(0x24, 0x6B, 0x2F));
    m_breakEvenPoint->setMarkerSize(10);
    m_breakEvenLabel->setBrush(QColor(0x24, 0x6B, 0x2F));
    m_breakEvenLabel->setZValue(10);
    m_breakEvenLabel->hide();
    // The label is placed in the chart's own coordinates, not in years and money, so it has to be
    // placed again whenever the plot area moves or changes size.
    connect(this, &QChart::plotAreaChanged, this, [this] { placeBreakEvenLabel(); });

    setLocalizeNumbers(true);
    setLocale(QLocale());
    m_years->setTitleText(QStringLiteral("Year"));
    m_money->setTitleText(QStringLiteral("Cost to date"));
    addAxis(m_years, Qt::AlignBottom);
    addAxis(m_money, Qt::AlignLeft);
    // The axes are already in the chart, and each series is added before it is attached:
    // attachAxis() works only when both belong to the same chart.
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(m_renting), static_cast<QXYSeries*>(m_buying),
          static_cast<QXYSeries*>(m_breakEvenLine), static_cast<QXYSeries*>(m_breakEvenPoint)}) {
        addSeries(series);
        series->attachAxis(m_years);
        series->attachAxis(m_money);
    }
    legend()->setAlignment(Qt::AlignBottom);
    hideFromLegend(legend(), m_breakEvenLine);
    hideFromLegend(legend(), m_breakEvenPoint);
    // Starts in the same state as a chart given no rows: axes with a valid range, no money labels
    // and no break-even mark.
    setRows({});
}

// Accepts rows in whatever order they come and redraws everything from them. The axes are set
// before the break-even mark because the drop line starts at the money axis's minimum.
void CostChart::setRows(const std::vector<YearlyRow>& rows) {
    // Both costs are nothing at the start: the down payment is still the owner's equity.
    QList<QPointF> rent{{0, 0}};
    QList<QPointF> buy{{0, 0}};
    rent.reserve(qsizetype(rows.size() + 1));
    buy.reserve(qsizetype(rows.size() + 1));
    // Starting both ends at 0 keeps zero on the money axis, where the two lines begin.
    double low = 0;
    double high = 0;
    int32_t last = 0;
    for (const YearlyRow& row : rows) {
        rent.push_back(QPointF(row.Year, row.RentPaidToDate));
        buy.push_back(QPointF(row.Year, row.EffectiveCostBuying));
        low = std::min({low, row.RentPaidToDate, row.EffectiveCostBuying});
        high = std::max({high, row.RentPaidToDate, row.EffectiveCostBuying});
        last = std::max(last, row.Year);
    }
    // A line series joins its points in the order given, so rows out of year order would draw a
    // zigzag.
    std::sort(rent.begin(), rent.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    std::sort(buy.begin(), buy.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    m_renting->replace(rent);
    m_buying->replace(buy);

    setYearAxis(m_years, last);
    setMoneyAxis(m_money, low, high);
    // Without figures there is nothing to read off the money axis.
    m_money->setLabelsVisible(!rows.empty());

    const std::optional<int32_t> year = breakEvenYear(rows);
    if (year) {
        // The year is looked up in the same rows to get the cost at that point, so breakEvenYear()
        // has to return a year that rows holds.
        const auto at = std::find_if(rows.begin(), rows.end(),
                                     [&](const YearlyRow& r) { return r.Year == *year; });
        // A drop line from the point to the year axis; above the point it would cross the label.
        m_breakEvenLine->replace(QList<QPointF>{{double(*year), m_money->min()},
                                                {double(*year), at->EffectiveCostBuying}});
        m_breakEvenPoint->replace(QList<QPointF>{{double(*year), at->EffectiveCostBuying}});
        m_breakEvenLabel->setText(
            QStringLiteral("Break-even: year %1").arg(locale().toString(*year)));
    } else {
        m_breakEvenLine->clear();
        m_breakEvenPoint->clear();
    }
    // Needed even when the plot area stayed the same size, since the point and the lines have
    // moved. It also hides the label when the point has just been cleared.
    placeBreakEvenLabel();
}

namespace {

bool crosses(const QLineF& segment, const QRectF& box) {
    // Catches a segment lying wholly inside the box, which meets none of the edges: in a box from
    // 0 to 10 both ways, the one from (2, 2) to (8, 8) is found only here.
    if (box.contains(segment.p1()) || box.contains(segment.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges) {
        // Only a bounded intersection counts; two segments whose extensions would meet further out
        // don't cross.
        if (segment.intersects(edge) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

// Tries places round the point, nearest first, and takes the first that lies inside the plot
// area and clear of every line; if none is clear, the one crossed by the fewest segments.
void CostChart::placeBreakEvenLabel() {
    const QRectF plot = plotArea();
    // No break-even year, or a plot area without any size yet: there is no place to work out.
    if (m_breakEvenPoint->count() == 0 || plot.isEmpty()) {
        m_breakEvenLabel->hide();
        return;
    }
    const QPointF at = mapToPosition(m_breakEvenPoint->at(0), m_breakEvenPoint);
    // The lines are compared with the label in chart coordinates, where its size is known. With 30
    // rows each cost line has 31 points and so 30 segments; the drop line adds one more.
    std::vector<QLineF> segments;
    for (QXYSeries* series : {static_cast<QXYSeries*>(m_renting), static_cast<QXYSeries*>(m_buying),
                              static_cast<QXYSeries*>(m_breakEvenLine)}) {
        const QList<QPointF> points = series->points();
        for (qsizetype i = 1; i < points.size(); ++i)
            segments.emplace_back(mapToPosition(points[i - 1], series),
                                  mapToPosition(points[i], series));
    }
    const QSizeF size = m_breakEvenLabel->boundingRect().size();
    // Also keeps the text off the marker, which is 10 across and so reaches only 5 from its
    // centre.
    constexpr double Gap = 8;
    QRectF best;
    // Higher than any real count, so the first box that fits inside the plot is taken however many
    // lines cross it.
    size_t fewest = std::numeric_limits<size_t>::max();
    for (double distance : {Gap, 2 * Gap, 4 * Gap, 8 * Gap, 16 * Gap}) {
        // Each entry is the label's top left corner. For a point at (100, 100), a label 60 by 12
        // and a distance of 8, they are (108, 104), (108, 84), (32, 84) and (32, 104).
        const QPointF corners[] = {
            {at.x() + distance, at.y() + distance / 2},                 // below right
            {at.x() + distance, at.y() - distance / 2 - size.height()}, // above right
            {at.x() - distance - size.width(), at.y() - distance / 2 - size.height()},
            {at.x() - distance - size.width(), at.y() + distance / 2},
        };
        for (const QPointF& corner : corners) {
            const QRectF box(corner, size);
            if (!plot.contains(box))
                continue;
            const size_t crossed =
                size_t(std::count_if(segments.begin(), segments.end(),
                                     [&](const QLineF& segment) { return crosses(segment, box); }));
            // Strictly fewer, so between equally crossed places the earlier one stays, which is
            // never further from the point.
            if (crossed < fewest) {
                fewest = crossed;
                best = box;
            }
            if (crossed == 0)
                break;
        }
        if (fewest == 0)
            break;
    }
    // No box fitted inside the plot, as when the window is very small: the label goes above right
    // of the point all the same and may stick out.
    if (best.isNull())
        best = QRectF(QPointF(at.x() + Gap, at.y() - Gap - size.height()), size);
    m_breakEvenLabel->setPos(best.topLeft());
    m_breakEvenLabel->show();
}

YearByYearWindow::YearByYearWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmYearByYear"));
    setWindowTitle(QStringLiteral("Year by Year - Hearthwise"));
    resize(780, 500);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabsYearByYear"));

    m_chart = new CostChart;
    auto* chartView = new ChartView(m_chart);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    Accessibility::makeChart(chartView, QStringLiteral("Costs of renting and buying by year"));
    m_chartView = chartView;
    // The chart answers no keys; the keyboard goes from the tabs to the table.
    chartView->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(chartView, QStringLiteral("&Chart"));

    auto* tablePage = new QWidget;
    tablePage->setObjectName(QStringLiteral("tabSchedule"));
    // Belongs to the window because a view doesn't take ownership of the model it is given.
    m_model = new ScheduleModel(this);
    m_model->setObjectName(QStringLiteral("modelSchedule"));
    m_table = new QTableView(tablePage);
    m_table->setObjectName(QStringLiteral("tblSchedule"));
    m_table->setAccessibleName(QStringLiteral("Year-by-year schedule"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing in the table is edited, so Tab goes on to the Copy button; the arrows move.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Comes before sorting is enabled, because enabling it sorts at once by the header's
    // indicator; the table therefore starts with the first year on top.
    m_table->horizontalHeader()->setSortIndicator(ScheduleModel::Year, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    auto* btnCopy = new QPushButton(QStringLiteral("C&opy"), tablePage);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setToolTip(QStringLiteral("Copy the table as tab-separated text (Ctrl+C)"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    auto* pageLayout = new QVBoxLayout(tablePage);
    pageLayout->addWidget(m_table);
    pageLayout->addLayout(buttons);
    tabs->addTab(tablePage, QStringLiteral("&Table"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addWidget(m_status);

    auto* copy = new QAction(QStringLiteral("Copy"), this);
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C works wherever the focus is inside this window and leaves other windows' copying
    // alone. The action must also be added to the window, or its shortcut would never fire.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &YearByYearWindow::copyToClipboard);
    connect(btnCopy, &QPushButton::clicked, this, &YearByYearWindow::copyToClipboard);
    // Brings the waiting measurement about when the table's tab comes to the front.
    connect(tabs, &QTabWidget::currentChanged, this, [this] { fitColumns(); });

    setTabOrder(tabs, m_table);
    setTabOrder(m_table, btnCopy);
    new TabSwitchKeys(tabs, this);
    new EscapeShortcut(this);
}

// Covers figures that arrived while the window was hidden and the table's tab was in front.
void YearByYearWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitColumns();
}

// Measuring every cell costs more than the rest of a refresh, so a hidden table waits until
// it is shown.
void YearByYearWindow::fitColumns() {
    // The flag stays set while the table is hidden, behind the chart's tab too, so the next
    // showing tries again.
    if (!m_columnsStale || !m_table->isVisible())
        return;
    m_table->resizeColumnsToContents();
    m_columnsStale = false;
}

// Computes into a local vector first, so an exception leaves the chart, the model and the stored
// break-even year as they were. The text in kept tells the reader that older figures are still on
// screen, and is empty if there have been none.
void YearByYearWindow::update(const RentBuyInputs& inputs) {
    const QString kept = m_hasFigures
                             ? QStringLiteral(" The figures shown are from the last comparison "
                                              "that worked.")
                             : QString();
    std::vector<YearlyRow> rows;
    try {
        rows = yearlySchedule(inputs);
    } catch (const EMathError& error) {
        m_status->setText(QStringLiteral("These values give no year-by-year figures (%1).")
                              .arg(QString::fromUtf8(error.what())) +
                          kept);
        return;
    } catch (const std::length_error& error) {
        m_status->setText(QString::fromUtf8(error.what()) + QLatin1Char('.') + kept);
        return;
    }
    m_breakEven = breakEvenYear(rows);
    m_hasFigures = true;
    m_chart->setRows(rows);
    // The rows are moved away here, so whatever reads the local vector has to come before this
    // line; the sentence below uses the model's rows instead.
    m_model->setRows(std::move(rows));
    m_columnsStale = true;
    fitColumns();
    m_status->setText(breakEvenSentence(m_model->rows()));
    // Done only on success, so after a failure the chart's description still fits the figures
    // drawn, while the status line tells of the failure.
    Accessibility::describe(m_chartView, m_status->text());
}

// Changes the status line alone; the figures, if there are any, stay on screen.
void YearByYearWindow::lastComparisonFailed() {
    m_status->setText(m_hasFigures ? QStringLiteral("The last comparison stopped early; these "
                                                    "figures are from the last comparison that "
                                                    "worked.")
                                   : QStringLiteral("The last comparison stopped early; there are "
                                                    "no figures to show yet."));
}

// The text stays until the next comparison, failed or not, writes its own.
void YearByYearWindow::showNotice(const QString& text) {
    m_status->setText(text);
}

void YearByYearWindow::copyToClipboard() const {
    QGuiApplication::clipboard()->setText(m_model->toTabSeparated());
}

QString YearByYearWindow::statusText() const {
    return m_status->text();
}

} // namespace hw
