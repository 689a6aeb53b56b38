#include "NetWorthView.h"

#include "FederalTax.h"

#include "Accessibility.h"
#include "AtomicSave.h"
#include "BridgeChart.h"
#include "BridgeSteps.h"
#include "ChartView.h"
#include "FileQuestion.h"
#include "HeadingFit.h"
#include "InputProblemText.h"
#include "MathErrors.h"
#include "MessageBox.h"
#include "MoveYearSentences.h"
#include "NetWorthAssumptionsPanel.h"
#include "NetWorthBridge.h"
#include "NetWorthChart.h"
#include "NetWorthLedgerCsv.h"
#include "NetWorthSentences.h"
#include "NetWorthTableModel.h"
#include "RememberedFolders.h"
#include "TaxesView.h"
#include "TodaysMoney.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace hw {

namespace {

// Asks where to save a CSV file, starting in the folder of the last export; empty when the user
// cancelled. A name without an extension gets ".csv".
QString askCsvPath(QWidget* parent, RememberedFolders& folders, const QString& title,
                   const QString& proposedName) {
    const QString folder = folders.folder(RememberedFolders::Kind::Tables);
    QString path = FileQuestion::ask(parent, FileQuestion::Mode::Save, title,
                                     QDir(folder).filePath(proposedName),
                                     NetWorthView::tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return path;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    folders.rememberFolderOf(RememberedFolders::Kind::Tables, path);
    return path;
}

void saveCsv(QWidget* parent, const QString& title, const QString& what, const QString& path,
             const QByteArray& content) {
    try {
        saveAtomically(path, content);
    } catch (const AtomicSaveError& error) {
        MessageBox::showOk(parent, title,
                           NetWorthView::tr("The %1 could not be saved as\n%2\n\n%3")
                               .arg(what, QDir::toNativeSeparators(path), error.reason()),
                           QMessageBox::Critical);
    }
}

QLabel* sentenceLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

NetWorthView::NetWorthView(RememberedFolders& folders, QWidget* parent)
    : QWidget(parent), m_folders(folders) {
    setObjectName(QStringLiteral("tabNetWorth"));

    auto* assumptions = new QGroupBox(tr("Assumptions"), this);
    assumptions->setObjectName(QStringLiteral("grpNetWorthAssumptions"));
    m_panel = new NetWorthAssumptionsPanel(assumptions);
    auto* assumptionsLayout = new QVBoxLayout(assumptions);
    assumptionsLayout->addWidget(m_panel);

    m_headline = sentenceLabel(this, "lblNetWorthHeadline");
    QFont big = m_headline->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.25);
    m_headline->setFont(big);
    m_move = sentenceLabel(this, "lblNetWorthMove");
    QFont moveFont = m_move->font();
    moveFont.setBold(true);
    m_move->setFont(moveFont);
    m_move->hide();
    m_stale = sentenceLabel(this, "lblNetWorthStale");
    QFont staleFont = m_stale->font();
    staleFont.setBold(true);
    m_stale->setFont(staleFont);
    m_stale->hide();
    m_money = sentenceLabel(this, "lblNetWorthMoney");
    m_money->hide();
    m_breakEvenRent = sentenceLabel(this, "lblNetWorthBreakEvenRent");
    m_classic = sentenceLabel(this, "lblNetWorthClassic");
    m_classic->setToolTip(
        tr("Each amount is that item's fair share of the gap between the two answers: what "
           "counting it changes, averaged over every order in which the items could be counted, "
           "so that the shares add up to the gap exactly."));

    m_chart = new NetWorthChart;
    m_chartView = new ChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chtNetWorth"));
    m_chartView->setMinimumSize(360, 260);
    Accessibility::makeChart(m_chartView, tr("Net worth of buying and of renting by year"));

    m_model = new NetWorthTableModel(this);
    m_model->setObjectName(QStringLiteral("modelNetWorthYears"));
    m_sorted = new QSortFilterProxyModel(this);
    m_sorted->setObjectName(QStringLiteral("sortedNetWorthYears"));
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortRole(NetWorthTableModel::ValueRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tblNetWorthYears"));
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSortIndicator(NetWorthTableModel::Year, Qt::AscendingOrder);
    m_table->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    m_table->horizontalHeader()->setMinimumHeight(headingHeight(m_table->horizontalHeader()));
    m_table->setSortingEnabled(true);
    m_table->setAccessibleName(tr("Net worth year by year"));
    m_table->viewport()->installEventFilter(this);

    m_copy = new QPushButton(tr("&Copy"), this);
    m_copy->setObjectName(QStringLiteral("btnNetWorthCopy"));
    m_copy->setAutoDefault(false);
    const QString copyTip =
        tr("Copy the selected years, or the whole table, as tab-separated text (Ctrl+C)");
    m_copy->setToolTip(copyTip);
    m_copy->setStatusTip(copyTip);
    m_export = new QPushButton(tr("&Export CSV ..."), this);
    m_export->setObjectName(QStringLiteral("btnNetWorthExport"));
    m_export->setAutoDefault(false);
    const QString exportTip = tr("Save the table as a CSV file for a spreadsheet");
    m_export->setToolTip(exportTip);
    m_export->setStatusTip(exportTip);

    m_exportLedger = new QPushButton(tr("Export Monthl&y Ledger ..."), this);
    m_exportLedger->setObjectName(QStringLiteral("btnNetWorthExportLedger"));
    m_exportLedger->setAutoDefault(false);
    const QString ledgerTip = tr("Save every month's cash flows and both portfolios as a CSV file");
    m_exportLedger->setToolTip(ledgerTip);
    m_exportLedger->setStatusTip(ledgerTip);
    m_exportLedger->setAccessibleName(tr("Export Monthly Ledger"));
    m_exportLedger->setAccessibleDescription(ledgerTip);

    m_help = new QPushButton(tr("He&lp"), this);
    m_help->setObjectName(QStringLiteral("btnNetWorthHelp"));
    m_help->setAutoDefault(false);
    const QString helpTip = tr("How the net-worth comparison works and what each "
                               "assumption means");
    m_help->setToolTip(helpTip);
    m_help->setStatusTip(helpTip);

    m_status = sentenceLabel(this, "lblNetWorthStatus");
    m_status->hide();

    // Assumptions beside the answer and its chart; the table below across the whole width,
    // where all its columns fit.
    auto* answerPane = new QWidget(this);
    auto* answer = new QVBoxLayout(answerPane);
    answer->setContentsMargins(0, 0, 0, 0);
    answer->addWidget(m_stale);
    answer->addWidget(m_headline);
    answer->addWidget(m_move);
    answer->addWidget(m_money);
    answer->addWidget(m_breakEvenRent);
    answer->addWidget(m_classic);
    answer->addWidget(m_chartView, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(assumptions);
    left->addStretch();

    auto* topPane = new QWidget(this);
    auto* top = new QHBoxLayout(topPane);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(left);
    top->addWidget(answerPane, 1);

    m_bridgeChart = new BridgeChart(this);
    m_bridgeTable = new QTableWidget(0, 3, this);
    m_bridgeTable->setObjectName(QStringLiteral("tblNetWorthBridge"));
    m_bridgeTable->setHorizontalHeaderLabels({tr("Step"), tr("Amount"), tr("Running total")});
    m_bridgeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_bridgeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_bridgeTable->setTabKeyNavigation(false);
    m_bridgeTable->verticalHeader()->hide();
    m_bridgeTable->horizontalHeader()->setStretchLastSection(true);
    m_bridgeTable->horizontalHeaderItem(1)->setToolTip(
        tr("What the step adds to the advantage of buying; a minus sign moves the answer "
           "towards renting"));
    m_bridgeTable->horizontalHeaderItem(2)->setToolTip(
        tr("The advantage of buying once this step is counted"));
    m_bridgeTable->setAccessibleName(tr("From the classic answer to the fair one"));
    auto* bridgePane = new QWidget(this);
    auto* bridgeLayout = new QHBoxLayout(bridgePane);
    bridgeLayout->addWidget(m_bridgeChart, 1);
    bridgeLayout->addWidget(m_bridgeTable);

    m_details = new QTabWidget(this);
    m_details->setObjectName(QStringLiteral("tabsNetWorthDetails"));
    m_details->addTab(m_table, tr("Ye&ar by year"));
    m_details->addTab(bridgePane, tr("From the classic answer to the &fair one"));
    m_taxes = new TaxesView(this);
    // Every letter of "Taxes" is another label's access key in this window.
    m_details->addTab(m_taxes, tr("Taxes (&Z)"));

    auto* tablePane = new QWidget(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_help);
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_export);
    buttons->addWidget(m_exportLedger);
    auto* tableLayout = new QVBoxLayout(tablePane);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    tableLayout->addWidget(m_details, 1);
    tableLayout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splNetWorth"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(topPane);
    splitter->addWidget(tablePane);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_status);

    auto* copy = new QAction(tr("Copy"), m_table);
    copy->setObjectName(QStringLiteral("actNetWorthCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_table->addAction(copy);
    connect(copy, &QAction::triggered, this, &NetWorthView::copyToClipboard);
    connect(m_copy, &QPushButton::clicked, this, &NetWorthView::copyToClipboard);
    connect(m_export, &QPushButton::clicked, this, &NetWorthView::exportCsv);
    connect(m_exportLedger, &QPushButton::clicked, this, &NetWorthView::exportLedger);
    connect(m_help, &QPushButton::clicked, this, [this] { emit helpRequested(HelpContext); });
    connect(m_panel, &NetWorthAssumptionsPanel::assumptionsChanged, this,
            [this](const NetWorthAssumptions& a) {
                recalculate();
                emit assumptionsChanged(a);
            });
    connect(m_panel, &NetWorthAssumptionsPanel::assumptionsInvalid, this,
            [this] { refreshStatus(); });

    setTabOrder(m_panel, m_details);
    setTabOrder(m_details, m_table);
    setTabOrder(m_table, m_bridgeChart);
    setTabOrder(m_bridgeChart, m_bridgeTable);
    setTabOrder(m_bridgeTable, m_help);
    setTabOrder(m_help, m_copy);
    setTabOrder(m_copy, m_export);
    setTabOrder(m_export, m_exportLedger);
    m_copy->setEnabled(false);
    m_export->setEnabled(false);
    m_exportLedger->setEnabled(false);
}

void NetWorthView::showComparison(const RentBuyInputs& inputs, const RentBuyResults& results) {
    m_inputs = inputs;
    m_classicVerdict = results.Verdict;
    m_classicYears = results.YearsCompared;
    m_comparisonFailed = false;
    m_notice.clear();
    recalculate();
}

void NetWorthView::lastComparisonFailed() {
    m_comparisonFailed = true;
    refreshStatus();
}

void NetWorthView::showNotice(const QString& text) {
    m_notice = text;
    refreshStatus();
}

const NetWorthAssumptions& NetWorthView::assumptions() const {
    return m_panel->assumptions();
}

bool NetWorthView::assumptionsValid() const {
    return m_panel->problems().empty();
}

void NetWorthView::setAssumptions(const NetWorthAssumptions& assumptions) {
    m_panel->setAssumptions(assumptions);
    recalculate();
}

QString NetWorthView::headline() const {
    return m_headline->text();
}

QString NetWorthView::moveText() const {
    return m_move->text();
}

void NetWorthView::showMove(const NetWorthAssumptions& assumptions, const NetWorthResult& nominal) {
    std::optional<MoveYearOutcome> outcome;
    try {
        // Each year's advantage in the money of its own year, as the headline's.
        outcome = m_todaysMoney ? todaysMoneyMoveOutcome(*m_inputs, assumptions, &nominal)
                                : netWorthMoveOutcome(*m_inputs, assumptions, &nominal);
    } catch (const EMathError&) {
        // The years past the horizon overflow: the move is left out, the rest still stands.
    }
    const std::optional<MoveYearDistribution> distribution = moveYearDistribution(assumptions);
    m_move->setText(outcome && distribution ? moveYearSentence(*distribution, *outcome)
                                            : QString());
    m_move->setVisible(!m_move->text().isEmpty());
}

QString NetWorthView::breakEvenRentText() const {
    return m_breakEvenRent->text();
}

QString NetWorthView::classicContrastText() const {
    return m_classic->text();
}

QString NetWorthView::moneyText() const {
    return m_money->text();
}

void NetWorthView::setTodaysMoney(bool on) {
    if (on == m_todaysMoney)
        return;
    m_todaysMoney = on;
    recalculate();
}

QString NetWorthView::statusText() const {
    return m_status->text();
}

void NetWorthView::recalculate() {
    if (!m_inputs || !m_panel->problems().empty()) {
        refreshStatus();
        return;
    }
    const NetWorthAssumptions& assumptions = m_panel->assumptions();
    NetWorthResult result;
    try {
        result = netWorth(*m_inputs, assumptions);
    } catch (const InputRefused& error) {
        m_problem = tr("These values give no net-worth figures: %1")
                        .arg(problemText(error.problem(), InputNaming::Caption));
        refreshStatus();
        return;
    } catch (const std::invalid_argument& error) {
        m_problem =
            tr("These values give no net-worth figures: %1").arg(QString::fromUtf8(error.what()));
        refreshStatus();
        return;
    } catch (const EMathError& error) {
        m_problem =
            tr("These values give no net-worth figures (%1).").arg(QString::fromUtf8(error.what()));
        refreshStatus();
        return;
    }
    m_problem.clear();
    const TodaysMoney money(assumptions.Inflation);
    const NetWorthResult nominal = result;
    if (m_todaysMoney)
        result = inTodaysMoney(std::move(result), money);

    if (assumptions.TaxModel == TaxModel::Federal && !result.Years.empty()) {
        const FederalTaxYear first = federalTaxYear(
            result.Years.front().TaxYear, assumptions.FilingStatus, assumptions.TaxIndexation);
        m_panel->showMarginalRate(m_inputs->IncomeTaxRate,
                                  marginalRate(first, nominal.Years.front().OwnerTaxableIncome));
    } else {
        m_panel->clearMarginalRate();
    }
    const int32_t years = netWorthHorizon(*m_inputs, assumptions);
    m_headline->setText(netWorthHeadline(result, years));
    showMove(assumptions, nominal);
    if (m_todaysMoney) {
        const QLocale locale;
        m_money->setText(
            money.nominal()
                ? tr("In today's dollars: with Inflation at 0 %, the same as the amounts paid.")
                : (years == 1 ? tr("In today's dollars: each year's amounts divided by the rise "
                                   "of prices since the purchase, at %1 % a year (%2 % over "
                                   "%3 year), the classic comparison's total too, which the "
                                   "main window shows as paid; the Taxes page shows the "
                                   "returns as filed.")
                              : tr("In today's dollars: each year's amounts divided by the rise "
                                   "of prices since the purchase, at %1 % a year (%2 % over the "
                                   "%3 years), the classic comparison's total too, which the "
                                   "main window shows as paid; the Taxes page shows the "
                                   "returns as filed."))
                      .arg(locale.toString(assumptions.Inflation, 'g',
                                           QLocale::FloatingPointShortest),
                           locale.toString((money.yearDivisor(years) - 1) * 100, 'f', 1),
                           locale.toString(years)));
    } else {
        m_money->clear();
    }
    m_money->setVisible(m_todaysMoney);
    m_chartView->setSummary(m_headline->text());
    m_breakEvenRent->setText(breakEvenRentSentence(result));
    showBridge(assumptions);
    m_chart->setYears(result.Years, result.BreakEvenYear);
    m_model->setRows(result.Years);
    m_result = std::move(result);
    m_resultInputs = *m_inputs;
    m_resultAssumptions = assumptions;
    m_taxes->setFigures(m_resultInputs, m_resultAssumptions);
    fitColumns();
    m_copy->setEnabled(true);
    m_export->setEnabled(true);
    m_exportLedger->setEnabled(true);
    refreshStatus();
}

void NetWorthView::showBridge(const NetWorthAssumptions& assumptions) {
    std::optional<NetWorthBridge> bridge;
    try {
        bridge = netWorthBridge(*m_inputs, assumptions);
        if (m_todaysMoney)
            bridge = inTodaysMoney(*bridge, TodaysMoney(assumptions.Inflation),
                                   netWorthHorizon(*m_inputs, assumptions));
    } catch (const EMathError&) {
    } catch (const std::invalid_argument&) {
    }
    m_bridge = bridge;
    if (!bridge) {
        // Only inputs at the edge of what the arithmetic can hold get here.
        m_classic->clear();
        m_classic->hide();
        m_bridgeChart->clear();
        m_bridgeTable->setRowCount(0);
        return;
    }
    const bool pastTerm = m_inputs->YearsUntilSell > m_inputs->TermInYears;
    m_classic->setText(bridgeSentence(*bridge, pastTerm));
    m_classic->show();
    const std::vector<BridgeStep> steps = bridgeSteps(*bridge, pastTerm);
    m_bridgeChart->setSteps(steps);
    m_bridgeTable->setRowCount(int(steps.size()));
    const auto cell = [this](int row, int column, const QString& text, bool bold) {
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(column == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                           : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (bold) {
            QFont f = m_bridgeTable->font();
            f.setBold(true);
            item->setFont(f);
        }
        m_bridgeTable->setItem(row, column, item);
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const BridgeStep& step = steps[i];
        m_bridgeTable->setRowHeight(int(i), m_bridgeTable->fontMetrics().height() + 6);
        const int row = int(i);
        cell(row, 0, step.caption, step.isTotal());
        // Tables keep the cents, with the sign always written.
        const QString amount = formatMoney(step.amount);
        cell(row, 1, step.isTotal() || step.amount < 0.005 ? amount : QStringLiteral("+") + amount,
             step.isTotal());
        cell(row, 2, formatMoney(step.after), step.isTotal());
    }
    // As wide as the figures need, the chart taking the rest.
    m_bridgeTable->resizeColumnsToContents();
    int width = 2 * m_bridgeTable->frameWidth() + 4;
    for (int c = 0; c < m_bridgeTable->columnCount(); ++c)
        width += m_bridgeTable->columnWidth(c) + 8;
    m_bridgeTable->setFixedWidth(width);
}

void NetWorthView::refreshStatus() {
    QStringList parts;
    if (!m_notice.isEmpty())
        parts << m_notice;
    if (m_comparisonFailed)
        parts << tr("The last comparison stopped early.");
    if (!m_panel->problems().empty())
        parts << tr("Correct the assumptions marked in red to update the figures.");
    else if (!m_problem.isEmpty())
        parts << m_problem;
    if (!parts.isEmpty() && m_notice.isEmpty())
        parts << (hasFigures() ? tr("The figures shown are from the last comparison "
                                    "that worked.")
                               : tr("There are no figures to show yet."));
    // Figures that no longer follow what the fields show say so above the headline, where
    // they are read.
    const bool stale = hasFigures() &&
                       (!m_panel->problems().empty() || !m_problem.isEmpty() || m_comparisonFailed);
    m_stale->setText(stale ? tr("Not up to date: these figures are from the last values that "
                                "could be used.")
                           : QString());
    m_stale->setVisible(stale);
    m_status->setText(parts.join(QLatin1Char(' ')));
    m_status->setVisible(!parts.isEmpty());
}

// Measuring every cell costs more than the rest of a refresh, so the columns are fitted only
// when the longest text of some column changes length. A column is as wide as its figures or
// its title broken onto two lines, whichever is wider.
void NetWorthView::fitColumns() {
    const int columns = m_model->columnCount();
    std::vector<qsizetype> widest(size_t(columns), 0);
    const QLocale locale;
    for (const NetWorthYear& row : m_model->rows()) {
        for (int c = 0; c < columns; ++c)
            widest[size_t(c)] =
                std::max(widest[size_t(c)], NetWorthTableModel::displayText(row, c, locale).size());
    }
    if (widest == m_widestTexts)
        return;
    m_widestTexts = std::move(widest);
    QHeaderView* header = m_table->horizontalHeader();
    const QFontMetrics titles(header->font());
    const QFontMetrics cells(m_table->font());
    const int titleExtra = headingExtra(header, true);
    const int extra = cellExtra(m_table);
    m_columnWidths.assign(size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        int& width = m_columnWidths[size_t(c)];
        width = headingWidth(titles, NetWorthTableModel::columnTitle(c)) + titleExtra;
        for (const NetWorthYear& row : m_model->rows())
            width = std::max(
                width,
                cells.horizontalAdvance(NetWorthTableModel::displayText(row, c, locale)) + extra);
    }
    header->setMinimumHeight(headingHeight(header));
    spreadColumns();
}

// What the figures leave of the table's width is shared out, so the table has no empty band.
void NetWorthView::spreadColumns() {
    if (m_columnWidths.empty())
        return;
    int needed = 0;
    for (int w : m_columnWidths)
        needed += w;
    const int spare = std::max(0, m_table->viewport()->width() - needed);
    const int columns = int(m_columnWidths.size());
    for (int c = 0; c < columns; ++c)
        m_table->setColumnWidth(c, m_columnWidths[size_t(c)] + spare / columns +
                                       (c < spare % columns ? 1 : 0));
}

void NetWorthView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Another font or style measures the columns anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_widestTexts.clear();
        fitColumns();
    }
}

bool NetWorthView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        spreadColumns();
    return QWidget::eventFilter(watched, event);
}

std::vector<int> NetWorthView::rowsInViewOrder(bool selectedOnly) const {
    std::set<int> selected;
    if (selectedOnly && m_table->selectionModel()) {
        for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
            selected.insert(index.row());
    }
    std::vector<int> order;
    order.reserve(size_t(m_sorted->rowCount()));
    for (int r = 0; r < m_sorted->rowCount(); ++r) {
        if (!selected.empty() && !selected.count(r))
            continue;
        order.push_back(m_sorted->mapToSource(m_sorted->index(r, 0)).row());
    }
    return order;
}

void NetWorthView::copyToClipboard() const {
    if (!hasFigures())
        return;
    QGuiApplication::clipboard()->setText(
        netWorthTabSeparated(m_model->rows(), rowsInViewOrder(true)));
}

QByteArray NetWorthView::csv() const {
    return netWorthCsv(m_model->rows(), rowsInViewOrder(false));
}

void NetWorthView::exportCsv() {
    if (!hasFigures())
        return;
    const QString path = askCsvPath(window(), m_folders, NetWorthView::tr("Export Net Worth Table"),
                                    tr("Hearthwise net worth.csv"));
    if (!path.isEmpty())
        saveCsv(window(), NetWorthView::tr("Export Net Worth Table"), tr("table"), path, csv());
}

QByteArray NetWorthView::ledgerCsv() const {
    if (!hasFigures())
        return {};
    std::vector<NetWorthMonth> months = netWorthLedger(m_resultInputs, m_resultAssumptions);
    if (m_todaysMoney) {
        const TodaysMoney money(m_resultAssumptions.Inflation);
        for (NetWorthMonth& m : months)
            m = inTodaysMoney(m, money);
    }
    return QByteArray::fromStdString(
        netWorthLedgerCsv(months, loanChangesOverTime(m_resultAssumptions),
                          m_resultAssumptions.SavingDiscipline < 100, m_todaysMoney,
                          homeLifeChanges(m_resultAssumptions)));
}

void NetWorthView::exportLedger() {
    if (!hasFigures())
        return;
    const QString path = askCsvPath(window(), m_folders, NetWorthView::tr("Export Monthly Ledger"),
                                    tr("Hearthwise monthly ledger.csv"));
    if (!path.isEmpty())
        saveCsv(window(), NetWorthView::tr("Export Monthly Ledger"), tr("ledger"), path,
                ledgerCsv());
}

} // namespace hw
