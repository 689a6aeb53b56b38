/*
 * Builds a window with a chart, a table and a status line, and refills all three from one set of
 * inputs. A refresh computes the rows before it touches the chart or the table, so a failed
 * computation changes nothing but the status line. The rows go to the chart first and are then
 * moved into the model, which from then on supplies the break-even sentence and the copied text.
 * Column widths are fitted late: a refresh marks them stale, and the fitting runs once the table
 * can be seen.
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

YearByYearWindow::YearByYearWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmYearByYear"));
    setWindowTitle(tr("Year by Year - Hearthwise"));
    resize(780, 500);

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabsYearByYear"));

    m_chart = new CostChart;
    auto* chartView = new ChartView(m_chart);
    chartView->setObjectName(QStringLiteral("chartView"));
    chartView->setRenderHint(QPainter::Antialiasing);
    Accessibility::makeChart(chartView, tr("Costs of renting and buying by year"));
    m_chartView = chartView;
    tabs->addTab(chartView, tr("&Chart"));

    auto* tablePage = new QWidget;
    tablePage->setObjectName(QStringLiteral("tabSchedule"));
    m_model = new ScheduleModel(this);
    m_model->setObjectName(QStringLiteral("modelSchedule"));
    m_table = new QTableView(tablePage);
    m_table->setObjectName(QStringLiteral("tblSchedule"));
    m_table->setAccessibleName(tr("Year-by-year schedule"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing in the table is edited, so Tab goes on to the Copy button; the arrows move.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    // Turning sorting on sorts at once by whatever the header's indicator shows, so the indicator
    // is put on the year, ascending, first.
    m_table->horizontalHeader()->setSortIndicator(ScheduleModel::Year, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    auto* btnCopy = new QPushButton(tr("C&opy"), tablePage);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setToolTip(tr("Copy the table as tab-separated text (Ctrl+C)"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    auto* pageLayout = new QVBoxLayout(tablePage);
    pageLayout->addWidget(m_table);
    pageLayout->addLayout(buttons);
    tabs->addTab(tablePage, tr("&Table"));

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // What these figures count, so that they are not read as the whole answer.
    auto* note = new QLabel(
        tr("Costs only: what renting and buying cost by the end of each year (payments, "
           "property tax, insurance and the down payment, less the equity and the tax saving). "
           "It leaves out what money would have earned and the costs of buying, selling and "
           "upkeep; File > Net Worth counts them and shows what each household would own."),
        this);
    note->setObjectName(QStringLiteral("lblCostsOnly"));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(tabs, 1);
    layout->addWidget(m_status);

    auto* copy = new QAction(tr("Copy"), this);
    // The shortcut works only because the action is added to the window, and its context covers
    // the child widgets, so Ctrl+C copies the table from the chart tab too.
    copy->setObjectName(QStringLiteral("actCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &YearByYearWindow::copyToClipboard);
    connect(btnCopy, &QPushButton::clicked, this, &YearByYearWindow::copyToClipboard);
    // Changing tabs shows the table without a show event for the window, so stale columns need
    // this second trigger.
    connect(tabs, &QTabWidget::currentChanged, this, [this] { fitColumns(); });

    // The second call starts from the widget the first one ended on, which makes one chain: tabs,
    // table, Copy button.
    setTabOrder(tabs, m_table);
    setTabOrder(m_table, btnCopy);
    new TabSwitchKeys(tabs, this);
    new EscapeShortcut(this);
}

// With the chart tab in front the table is still hidden here, and the fitting waits for the change
// of tab.
void YearByYearWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitColumns();
}

// Measuring every cell costs more than the rest of a refresh, so a hidden table waits until
// it is shown.
void YearByYearWindow::fitColumns() {
    // The flag is cleared only after a real fitting, so a skipped call loses nothing: three
    // refreshes behind the chart tab cost one measuring when the table appears. Without the flag,
    // each change of tab would also undo widths the user had dragged.
    if (!m_columnsStale || !m_table->isVisible())
        return;
    m_table->resizeColumnsToContents();
    m_columnsStale = false;
}

void YearByYearWindow::update(const RentBuyInputs& inputs) {
    // Added to either failure text, and empty until a first schedule has worked, so that the
    // message never speaks of figures that are not there.
    const QString kept = m_hasFigures ? tr(" The figures shown are from the last comparison "
                                           "that worked.")
                                      : QString();
    std::vector<YearlyRow> rows;
    try {
        rows = yearlySchedule(inputs);
    } catch (const EMathError& error) {
        m_status->setText(tr("These values give no year-by-year figures (%1).")
                              .arg(QString::fromUtf8(error.what())) +
                          kept);
        return;
    } catch (const std::length_error& error) {
        // The exception's text becomes the sentence itself, and the full stop is added here.
        m_status->setText(QString::fromUtf8(error.what()) + QLatin1Char('.') + kept);
        return;
    }
    // Read while the rows are still here, as they are moved away below. The failure paths return
    // before this point, so the break-even year keeps matching the chart and table on screen.
    m_breakEven = breakEvenYear(rows);
    m_hasFigures = true;
    m_chart->setRows(rows);
    // The move comes after the last use of the local rows; whatever needs them later must ask the
    // model.
    m_model->setRows(std::move(rows));
    m_columnsStale = true;
    fitColumns();
    m_status->setText(breakEvenSentence(m_model->rows()));
    // The chart's summary is set only on success, so after a failure it still describes the chart
    // being shown, while the status line gives the reason.
    m_chartView->setSummary(m_status->text());
}

void YearByYearWindow::lastComparisonFailed() {
    m_status->setText(m_hasFigures ? tr("The last comparison stopped early; these "
                                        "figures are from the last comparison that "
                                        "worked.")
                                   : tr("The last comparison stopped early; there are "
                                        "no figures to show yet."));
}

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
