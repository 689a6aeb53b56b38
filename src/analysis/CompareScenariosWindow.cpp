/*
 * Shows several scenarios side by side: a list, a table of inputs, a table of results and a chart
 * of the advantage of buying. Files, drops and the main window's values become entries in
 * m_entries, and whatever changes the entries ends in recompute(), which renews m_comparison and
 * refills everything shown. With fewer than MinComparedScenarios entries m_comparison is empty,
 * and the results, the exports and the buttons go by that. placeSplitter() and placeTables()
 * remember the size they last placed for, so a division the user has dragged outlives a recompute
 * that needs no other size.
 */
#include "CompareScenariosWindow.h"

#include "Accessibility.h"
#include "AtomicSave.h"
#include "ChartView.h"
#include "ComparisonTable.h"
#include "FileQuestion.h"
#include "HeadingFit.h"
#include "HelpSystem.h"
#include "MessageBox.h"
#include "PaperChoice.h"
#include "RememberedFolders.h"
#include "ScenarioAdvantageChart.h"
#include "ScenarioCommands.h"
#include "TodaysMoneySwitch.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace hw {

namespace {

// A pale amber that dark text reads well on, in light and dark palettes alike.
const QColor DiffersBackground(0xFF, 0xE8, 0xA3);
// Set together with the background, because the light text of a dark palette would be hard to read
// on the amber.
const QColor DiffersText(0x20, 0x20, 0x20);

// Neither table is made smaller than this many rows.
constexpr int MinimumTableRows = 3;
// The results are shown whole where the inputs keep this many rows beside them, and otherwise
// take at most ResultsShare of the tables' height.
constexpr int ComfortableInputRows = 8;
constexpr double ResultsShare = 0.5;

// The one tip also serves as status tip and accessible description, so a screen reader gets the
// same sentence as the mouse.
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& accessibleName, const QString& tip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setToolTip(tip);
    b->setStatusTip(tip);
    b->setAccessibleName(accessibleName);
    b->setAccessibleDescription(tip);
    return b;
}

QLabel* sentenceLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    // The sentences can contain file and scenario names; as plain text, a name with "<" or "&" in
    // it shows as it is written.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QTableWidget* table(QWidget* parent, const char* name, const QString& accessibleName,
                    const QString& description) {
    auto* t = new QTableWidget(parent);
    t->setObjectName(QLatin1String(name));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then leaves the table for the next control instead of going through its cells, which the
    // window's tab order counts on.
    t->setTabKeyNavigation(false);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    // The row height follows the font, and the minimum heights in fillInputs(), fillResults() and
    // placeTables() are counted in this unit.
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    t->horizontalHeader()->setMinimumHeight(headingHeight(t->horizontalHeader()));
    t->setAccessibleName(accessibleName);
    t->setAccessibleDescription(description);
    return t;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // A column may be narrower than its text, and the tooltip then still shows all of it.
    item->setToolTip(text);
    return item;
}

// What each column needs: its widest cell, drawn bold as a differing row is, or its title
// broken onto two lines, whichever is wider. A scenario's column is at most as wide as twenty
// digits: a longer title is shortened in the middle, and a longer message (why a comparison
// stopped) is cut short; their tooltips hold them whole.
std::vector<int> columnWidths(QTableWidget* t) {
    QFont bold = t->font();
    bold.setBold(true);
    const QFontMetrics cells(bold);
    const QFontMetrics titles(t->horizontalHeader()->font());
    const int titleExtra = headingExtra(t->horizontalHeader(), false);
    const int extra = cellExtra(t);
    // With digits 8 pixels wide this is 160 pixels, for title and cells alike, padding included;
    // titleExtra is therefore taken off before a title is fitted.
    const int widest = 20 * cells.horizontalAdvance(QLatin1Char('0'));
    std::vector<int> widths;
    for (int c = 0; c < t->columnCount(); ++c) {
        int width = 0;
        if (QTableWidgetItem* title = t->horizontalHeaderItem(c)) {
            // Fitting may have shortened the item's text or broken it over two lines, so the whole
            // title is taken from the tooltip once there is one. A new heading has none yet, and
            // its text is still whole.
            const QString whole = title->data(Qt::ToolTipRole).toString().isEmpty()
                                      ? title->text()
                                      : title->data(Qt::ToolTipRole).toString();
            // The first column holds the row labels and has no upper limit, here or where the
            // widths are stored below.
            const FittedHeading fitted =
                fitHeading(titles, whole, c == 0 ? QWIDGETSIZE_MAX : widest - titleExtra);
            title->setText(fitted.Text);
            title->setToolTip(whole);
            width = fitted.Width + titleExtra;
        }
        for (int r = 0; r < t->rowCount(); ++r) {
            const QTableWidgetItem* item = t->item(r, c);
            // A section title spans all columns, so its length must not widen the first one.
            if (item && t->columnSpan(r, c) == 1)
                width = std::max(width, cells.horizontalAdvance(item->text()) + extra);
        }
        widths.push_back(c == 0 ? width : std::min(width, widest));
    }
    // Fitting can change how many lines the titles take, so the heading's height is worked out
    // again afterwards.
    t->horizontalHeader()->setMinimumHeight(headingHeight(t->horizontalHeader()));
    return widths;
}

// Sets the widths and returns the table's whole width.
int applyWidths(QTableWidget* t, const std::vector<int>& widths) {
    // Frame and vertical scroll bar are counted in, so a table given this width shows its columns
    // without scrolling sideways.
    int total = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
    // Both limits are needed: the results have no "Differs" column, so with four scenarios the
    // shared list holds six widths and the results table five columns.
    for (int c = 0; c < t->columnCount() && c < int(widths.size()); ++c) {
        t->setColumnWidth(c, widths[std::size_t(c)]);
        total += widths[std::size_t(c)];
    }
    return total;
}

// The local files among dropped data; none when anything else is dropped.
QStringList droppedFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        // One address that is not a local file refuses the whole drop, rather than taking only a
        // part of it.
        if (!url.isLocalFile())
            return {};
        paths << url.toLocalFile();
    }
    return paths;
}

// Compares the text of the income tax rate and then the catalogue's inputs one by one, stopping at
// the first difference. currentValuesChanged() uses it to spare a needless recompute.
bool sameValues(const Scenario& a, const Scenario& b) {
    if (a.IncomeTaxRateText != b.IncomeTaxRateText)
        return false;
    for (std::size_t k = 0; k < inputCatalogue().size(); ++k) {
        if (!sameScenarioValue(a, b, k))
            return false;
    }
    return true;
}

} // namespace

// Builds the window and connects it. Without a `money` switch it makes one of its own, which
// belongs to the window; with one, toggling it anywhere recomputes this comparison too.
CompareScenariosWindow::CompareScenariosWindow(CurrentScenario current, HelpSystem& help,
                                               RememberedFolders& folders, QWidget* parent,
                                               TodaysMoneySwitch* money)
    : QWidget(parent, Qt::Window), m_helpSystem(help), m_folders(folders),
      m_current(std::move(current)), m_money(money ? money : new TodaysMoneySwitch(this)) {
    setObjectName(QStringLiteral("frmCompareScenarios"));
    m_scenario =
        new ScenarioCommands(this, CompareScenariosWindow::tr("Compare Scenarios"), QString());
    // Signals are connected straight to signals: the window does not save the scenario itself but
    // passes the request on to whoever listens.
    connect(m_scenario, &ScenarioCommands::saveRequested, this,
            &CompareScenariosWindow::saveScenarioRequested);
    connect(m_scenario, &ScenarioCommands::saveAsRequested, this,
            &CompareScenariosWindow::saveScenarioAsRequested);
    // As tall as the screen allows, so that both tables show most of their rows.
    QSize size(1200, 960);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 60));
    resize(size);

    auto* listLabel = new QLabel(tr("Sce&narios:"), this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstCompareScenarios"));
    m_list->setAccessibleName(tr("Scenarios"));
    m_list->setAccessibleDescription(
        tr("The two to four scenarios compared, in the order of the table's columns"));
    // Five text lines and a little for the frame: room for the four scenarios, while the tables
    // below get the height.
    m_list->setMaximumHeight(5 * m_list->fontMetrics().lineSpacing() + 12);
    listLabel->setBuddy(m_list);

    m_add = button(this, "btnCompareAddScenario", tr("&Add Scenario ..."), tr("Add Scenario"),
                   tr("Add one or more scenario files to the comparison"));
    m_addCurrent =
        button(this, "btnCompareAddCurrent", tr("Add &Current Window"), tr("Add Current Window"),
               tr("Add the main window's values, which the comparison "
                  "then follows as they change"));
    m_remove = button(this, "btnCompareRemove", tr("&Remove"), tr("Remove"),
                      tr("Take the selected scenario out of the comparison"));

    m_note = sentenceLabel(this, "lblCompareNote");
    m_note->setAccessibleName(tr("Note"));
    // Hidden from the start, which is also how noteText() knows that there is no note.
    m_note->hide();
    m_summary = sentenceLabel(this, "lblCompareSummary");
    m_summary->setAccessibleName(tr("Best at the horizon"));
    QFont big = m_summary->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    m_summary->setFont(big);

    auto* inputsLabel = new QLabel(tr("&Inputs:"), this);
    m_inputs = table(this, "tblCompareInputs", tr("Inputs"),
                     tr("One row per input and assumption, one column per "
                        "scenario; the last column marks the rows that differ"));
    inputsLabel->setBuddy(m_inputs);
    auto* resultsLabel = new QLabel(tr("Re&sults:"), this);
    m_results = table(this, "tblCompareResults", tr("Results"),
                      tr("The classic comparison's totals and verdict and the "
                         "net-worth comparison's results, one column per scenario"));
    resultsLabel->setBuddy(m_results);

    // Made without a parent, because the chart view takes ownership of the chart it is given.
    m_chart = new ScenarioAdvantageChart;
    m_chartView = new ChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chtCompareAdvantage"));
    m_chartView->setMinimumSize(360, 260);
    Accessibility::makeChart(m_chartView, tr("Advantage of buying by year"));
    // The legend below the chart, filled by fillLegend(), takes the place of the built-in one.
    m_chart->legend()->hide();
    m_legend = new QWidget(this);
    m_legend->setObjectName(QStringLiteral("pnlCompareLegend"));
    // The layout installs itself on m_legend, and fillLegend() fetches it back through layout();
    // it has to stay a QGridLayout for the cast there.
    new QGridLayout(m_legend);
    auto* chartPane = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartPane);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chartView, 1);
    chartLayout->addWidget(m_legend);

    m_help =
        button(this, "btnCompareHelp", tr("&Help"), tr("Help"), tr("How scenarios are compared"));
    m_exportCsv = button(this, "btnCompareExportCsv", tr("&Export CSV ..."), tr("Export CSV"),
                         tr("Save the comparison as a CSV file for a spreadsheet"));
    m_savePdf =
        button(this, "btnCompareSavePdf", tr("Save Report as &PDF ..."), tr("Save Report as PDF"),
               tr("Save the comparison, its chart and the best scenario as "
                  "a PDF report"));
    m_close =
        button(this, "btnCompareClose", tr("Cl&ose"), tr("Close"), tr("Close this window (Esc)"));

    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(m_add);
    listButtons->addWidget(m_addCurrent);
    listButtons->addWidget(m_remove);
    listButtons->addStretch();
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addLayout(listButtons);

    auto* inputsPane = new QWidget(this);
    auto* inputsLayout = new QVBoxLayout(inputsPane);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    inputsLayout->addWidget(inputsLabel);
    inputsLayout->addWidget(m_inputs, 1);
    auto* resultsPane = new QWidget(this);
    auto* resultsLayout = new QVBoxLayout(resultsPane);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    auto* resultsRow = new QHBoxLayout;
    resultsRow->addWidget(resultsLabel);
    resultsRow->addStretch();
    // The switch makes its own check box, so a click reaches this window through the switch's
    // toggled() signal, connected below.
    QCheckBox* todaysMoney = m_money->makeCheckBox(this);
    resultsRow->addWidget(todaysMoney);
    resultsLayout->addLayout(resultsRow);
    resultsLayout->addWidget(m_results, 1);
    // Inputs above results, the user free to move the line between them; with a large font
    // neither table takes the whole height.
    m_tablesSplitter = new QSplitter(Qt::Vertical, this);
    m_tablesSplitter->setObjectName(QStringLiteral("splCompareTables"));
    // A pane that cannot collapse keeps at least its minimum height, so dragging the divider does
    // not make a table vanish.
    m_tablesSplitter->setChildrenCollapsible(false);
    m_tablesSplitter->addWidget(inputsPane);
    m_tablesSplitter->addWidget(resultsPane);
    m_tablesSplitter->setStretchFactor(0, 1);
    m_tablesSplitter->setStretchFactor(1, 0);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splCompare"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(m_tablesSplitter);
    m_splitter->addWidget(chartPane);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_help);
    buttons->addStretch();
    buttons->addWidget(m_exportCsv);
    buttons->addWidget(m_savePdf);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(listLabel);
    layout->addLayout(listRow);
    layout->addWidget(m_note);
    layout->addWidget(m_summary);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);

    // Each call puts its second widget right after its first, so the calls form a chain, and their
    // order matters.
    setTabOrder(m_list, m_add);
    setTabOrder(m_add, m_addCurrent);
    setTabOrder(m_addCurrent, m_remove);
    setTabOrder(m_remove, m_inputs);
    setTabOrder(m_inputs, todaysMoney);
    setTabOrder(todaysMoney, m_results);
    setTabOrder(m_results, m_help);
    setTabOrder(m_help, m_exportCsv);
    setTabOrder(m_exportCsv, m_savePdf);
    setTabOrder(m_savePdf, m_close);

    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setObjectName(QStringLiteral("keyCloseCompareScenarios"));
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* remove = new QAction(tr("Remove"), m_list);
    remove->setShortcut(QKeySequence::Delete);
    // Limited to the list having the focus, so that Delete pressed in a table or elsewhere removes
    // no scenario.
    remove->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(remove);
    connect(remove, &QAction::triggered, this, [this] { removeScenario(m_list->currentRow()); });

    connect(m_add, &QPushButton::clicked, this, &CompareScenariosWindow::chooseFiles);
    connect(m_addCurrent, &QPushButton::clicked, this, &CompareScenariosWindow::addCurrentWindow);
    connect(m_remove, &QPushButton::clicked, this,
            [this] { removeScenario(m_list->currentRow()); });
    // The current row also changes while fillList() rebuilds the list, so refreshButtons() has to
    // cope with a row of -1.
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { refreshButtons(); });
    connect(m_help, &QPushButton::clicked, this, [this] { m_helpSystem.showContext(HelpContext); });
    connect(m_money, &TodaysMoneySwitch::toggled, this, [this] { recompute(); });
    connect(m_exportCsv, &QPushButton::clicked, this, &CompareScenariosWindow::exportCsv);
    connect(m_savePdf, &QPushButton::clicked, this, &CompareScenariosWindow::savePdf);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    setAcceptDrops(true);
    // Comes last because it touches nearly every widget made above. With no entries yet, it puts
    // the window into its empty state.
    recompute();
}

void CompareScenariosWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Without being accepted here, the drag leads to no drop event. When the comparison is full,
    // the cursor shows that before the user lets go.
    if (!droppedFiles(event->mimeData()).isEmpty() && m_entries.size() < MaxComparedScenarios)
        event->acceptProposedAction();
}

void CompareScenariosWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = droppedFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    addFiles(paths);
}

// Until a writer is set, the PDF button stays disabled. `paper` may be null; savePdf() then asks
// for the file name without it.
void CompareScenariosWindow::setPdfWriter(PdfWriter writer, PaperChoice* paper) {
    m_pdfWriter = std::move(writer);
    m_paper = paper;
    refreshButtons();
}

QString CompareScenariosWindow::summaryText() const {
    return m_summary->text();
}

QString CompareScenariosWindow::noteText() const {
    // isHidden() tells whether the label itself was hidden; isVisible() would also be false for a
    // shown note while the window is not on the screen.
    return m_note->isHidden() ? QString() : m_note->text();
}

void CompareScenariosWindow::showNote(const QStringList& lines) {
    m_note->setText(lines.join(QLatin1Char('\n')));
    m_note->setVisible(!lines.isEmpty());
}

QString CompareScenariosWindow::folder() {
    return m_folders.folder(RememberedFolders::Kind::Comparisons);
}

void CompareScenariosWindow::chooseFiles() {
    // Scenarios are where the last scenario was opened or saved.
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Add Scenario"), m_folders.folder(RememberedFolders::Kind::Scenarios),
        tr("Hearthwise scenarios (*%1)").arg(QLatin1String(ScenarioFileExtension)));
    if (paths.isEmpty())
        return;
    m_folders.rememberFolderOf(RememberedFolders::Kind::Scenarios, paths.front());
    addFiles(paths);
}

// Reads the files one by one and appends those that can be read. Files beyond the limit are
// gathered for a single message at the end, while one that cannot be read is reported at once and
// does not stop the others.
void CompareScenariosWindow::addFiles(const QStringList& paths) {
    QStringList refused;
    bool added = false;
    for (const QString& path : paths) {
        // Checked anew for each file, so those that still fit get in: with three scenarios present
        // and three files given, the first is added and two are refused.
        if (m_entries.size() >= MaxComparedScenarios) {
            refused << QDir::toNativeSeparators(path);
            continue;
        }
        OpenedScenario opened;
        try {
            opened = readScenario(path, InputNaming::Caption);
        } catch (const ScenarioError& error) {
            MessageBox::showOk(this, CompareScenariosWindow::tr("Compare Scenarios"),
                               error.message(), QMessageBox::Warning);
            continue;
        }
        const QString file = QFileInfo(path).fileName();
        QStringList notes;
        // The simulation's settings play no part here, so only the inputs of the table are
        // named, as the table names them.
        QStringList missing;
        for (const QString& key : std::as_const(opened.MissingKeys)) {
            const InputInfo* input = findInput(QStringView(key));
            if (input && input->Group != InputGroup::Simulation)
                missing << inputCaption(*input);
        }
        if (!missing.isEmpty())
            notes << tr("%1 does not give %2; %3 the usual default.")
                         .arg(file, missing.join(QStringLiteral(", ")),
                              missing.size() == 1 ? tr("it takes") : tr("they take"));
        for (const QString& warning : std::as_const(opened.Warnings))
            notes << QStringLiteral("%1: %2").arg(file, warning);
        // The notes are stored with their entry, so recompute() can show them again each time and
        // they go when the scenario is removed. The path is made absolute, and `false` marks
        // values that do not follow the main window.
        m_entries.push_back(
            {std::move(opened.Value), QFileInfo(path).absoluteFilePath(), false, notes});
        added = true;
    }
    if (!refused.isEmpty())
        MessageBox::showOk(this, CompareScenariosWindow::tr("Compare Scenarios"),
                           tr("A comparison takes at most %1 scenarios, so these "
                              "files were not added:\n%2")
                               .arg(MaxComparedScenarios)
                               .arg(refused.join(QLatin1Char('\n'))),
                           QMessageBox::Information);
    // One recompute serves all files of the call, and none runs if nothing was added. Afterwards
    // the last file added is selected.
    if (added) {
        recompute();
        m_list->setCurrentRow(scenarioCount() - 1);
    }
}

void CompareScenariosWindow::addCurrentWindow() {
    if (!m_current || m_entries.size() >= MaxComparedScenarios)
        return;
    // There is at most one entry that follows the main window; currentValuesChanged() relies on
    // this and stops at the first.
    for (const Entry& e : m_entries) {
        if (e.Current)
            return;
    }
    Scenario scenario = m_current();
    // The fixed name replaces the scenario's own; the name the main window has open is shown only
    // in the list, by fillList().
    scenario.Name = tr(CurrentWindowName);
    m_entries.push_back({std::move(scenario), QString(), true, QStringList()});
    recompute();
    m_list->setCurrentRow(scenarioCount() - 1);
}

void CompareScenariosWindow::removeScenario(int index) {
    // The caller passes the list's current row, which is -1 when nothing is selected.
    if (index < 0 || index >= scenarioCount())
        return;
    m_entries.erase(m_entries.begin() + index);
    recompute();
    // The entry that moved up into the gap is selected, or the new last one: removing row 2 of
    // three gives min(2, 1) = 1. Removing the only entry gives -1, no selection.
    m_list->setCurrentRow(std::min(index, scenarioCount() - 1));
}

// Brings the entry that follows the main window up to date; without such an entry it does nothing.
void CompareScenariosWindow::currentValuesChanged() {
    if (!m_current)
        return;
    for (Entry& e : m_entries) {
        if (!e.Current)
            continue;
        Scenario scenario = m_current();
        scenario.Name = tr(CurrentWindowName);
        // Leaving a field without changing it runs a comparison too; that changes nothing here.
        if (sameValues(scenario, e.Value))
            return;
        e.Value = std::move(scenario);
        recompute();
        return;
    }
}

void CompareScenariosWindow::followScenario(const QString& name, bool modified) {
    // Compared before follow() takes over the new name; afterwards there would be no difference to
    // see.
    const bool renamed = name != m_scenario->followedName();
    m_scenario->follow(name, modified);
    // Only the list's lines show this name, so they alone are rebuilt and nothing is calculated.
    // The titles are read back from the items, which works only while the list has one item per
    // entry.
    if (renamed && m_list->count() == scenarioCount()) {
        QStringList titles;
        for (int i = 0; i < scenarioCount(); ++i)
            titles << m_list->item(i)->data(Qt::UserRole).toString();
        fillList(titles);
    }
}

// One line a scenario: its title and where its values come from, the main window's with the
// name of the scenario it shows.
void CompareScenariosWindow::fillList(const QStringList& titles) {
    // Read before clear(), which leaves the list without a current row.
    const int row = m_list->currentRow();
    m_list->clear();
    const QString followed = m_scenario->followedName();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& e = m_entries[i];
        QString where = QDir::toNativeSeparators(e.Path);
        if (e.Current)
            where = followed.isEmpty()
                        ? tr("the main window's values, kept up to date")
                        : tr("the main window's values of \"%1\", kept up to date").arg(followed);
        auto* item = new QListWidgetItem(
            QStringLiteral("%1 \u2014 %2").arg(titles[qsizetype(i)], where), m_list);
        // The title is kept apart from the visible text, where the origin follows it, so that
        // followScenario() can get it back.
        item->setData(Qt::UserRole, titles[qsizetype(i)]);
        item->setToolTip(where);
    }
    // A row past the end moves to the last one, and -1 stays -1, so rebuilding the list selects
    // nothing by itself.
    m_list->setCurrentRow(std::min(row, scenarioCount() - 1));
}

// Renews all that depends on the entries or on the money switch. The order matters: the comparison
// comes first, the tables are filled before their columns are measured, and the widths are known
// before the splitter is placed.
void CompareScenariosWindow::recompute() {
    std::vector<Scenario> scenarios;
    for (const Entry& e : m_entries)
        scenarios.push_back(e.Value);
    if (scenarios.size() >= MinComparedScenarios)
        m_comparison = compareScenarios(scenarios, m_money->isOn());
    else
        m_comparison.reset();

    // Even a single scenario needs a title for the list, and there is no comparison to take it
    // from.
    const QStringList titles = m_comparison ? m_comparison->Titles : scenarioTitles(scenarios);
    fillList(titles);
    QStringList notes;
    for (const Entry& e : m_entries)
        notes += e.Notes;
    showNote(notes);

    fillInputs();
    fillResults();
    // The two tables share their columns' widths, so that a scenario's column runs straight down.
    std::vector<int> widths = columnWidths(m_inputs);
    const std::vector<int> results = columnWidths(m_results);
    // The inputs have one column more, "Differs", which keeps its own width. A shared column takes
    // the larger need: 120 pixels in one table and 150 in the other make 150 in both.
    for (std::size_t c = 0; c < std::min(widths.size(), results.size()); ++c)
        widths[c] = std::max(widths[c], results[c]);
    m_tablesWidth = std::max(applyWidths(m_inputs, widths), applyWidths(m_results, widths));
    if (m_comparison) {
        std::vector<const NetWorthResult*> results;
        // A scenario without a net-worth result leaves a null pointer in its place, so that
        // results and titles still match by position. The pointers lead into m_comparison, which
        // must not be renewed in the meantime.
        for (const ScenarioOutcome& o : m_comparison->Outcomes)
            results.push_back(o.NetWorth ? &*o.NetWorth : nullptr);
        m_chart->setScenarios(titles, results);
        QStringList names;
        // Read only after setScenarios(), so the legend names the lines the chart now has, in
        // their order.
        for (const QLineSeries* line : m_chart->lines())
            names << line->name();
        fillLegend(names);
        m_summary->setText(comparisonSummary(*m_comparison, QLocale()));
    } else {
        m_chart->setScenarios({}, {});
        fillLegend({});
        m_summary->setText(scenarioCount() == 0 ? tr("Add two to four scenarios to compare them.")
                                                : tr("Add at least one more scenario to compare."));
    }
    // Comes after the chart's new lines, because setSummary() also checks the marked year against
    // them and rereads its figures.
    m_chartView->setSummary(m_summary->text());
    placeSplitter();
    refreshButtons();
}

// The tables get the width their columns need, the chart the rest; a user's own division is
// kept until the tables need another width.
void CompareScenariosWindow::placeSplitter() {
    if (m_tablesWidth == m_placedWidth)
        return;
    m_placedWidth = m_tablesWidth;
    const int total = m_splitter->width() - m_splitter->handleWidth();
    // The chart keeps its minimum width first: with 1150 pixels to share, 900 wanted by the tables
    // and 360 needed by the chart, the tables get min(900, 790) = 790. In a very narrow window
    // they get 0, not a negative size.
    const int tables = std::min(m_tablesWidth, std::max(total - m_chartView->minimumWidth(), 0));
    m_splitter->setSizes({tables, total - tables});
}

void CompareScenariosWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No width equals -1, so placeSplitter() does not return early; resizing the window therefore
    // replaces the user's own division. The same goes for m_placedResults below.
    m_placedWidth = -1;
    placeSplitter();
    m_placedResults = -1;
    placeTables();
}

// One line sample and the full name of each line, the names wrapping where they are long.
void CompareScenariosWindow::fillLegend(const QStringList& titles) {
    auto* grid = static_cast<QGridLayout*>(m_legend->layout());
    // takeAt() hands the item over to the caller, and deleting a layout item does not delete its
    // widget, so both are deleted here.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int sampleWidth = 3 * fontMetrics().height();
    const qreal ratio = devicePixelRatioF();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        // The pixmap is made in device pixels and then told its ratio. With a font 16 pixels high
        // and a ratio of 2, it holds 96 by 32 pixels and is shown as 48 by 16, sharp on a dense
        // screen.
        QPixmap picture(QSize(sampleWidth, fontMetrics().height()) * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is found by position, so the names must come in the order of the chart's lines,
        // as recompute() passes them.
        painter.setPen(ScenarioAdvantageChart::linePen(int(i)));
        const qreal middle = fontMetrics().height() / 2.0;
        painter.drawLine(QPointF(2, middle), QPointF(sampleWidth - 2, middle));
        // Painting has to be finished before the label takes its copy of the pixmap.
        painter.end();
        auto* sample = new QLabel(m_legend);
        sample->setPixmap(picture);
        auto* name = new QLabel(titles[i], m_legend);
        name->setObjectName(QStringLiteral("lblCompareLegend%1").arg(i + 1));
        name->setWordWrap(true);
        name->setTextFormat(Qt::PlainText);
        grid->addWidget(sample, int(i), 0);
        grid->addWidget(name, int(i), 1);
    }
    grid->setColumnStretch(1, 1);
    m_legend->setVisible(!titles.isEmpty());
}

void CompareScenariosWindow::fillInputs() {
    std::vector<Scenario> scenarios;
    for (const Entry& e : m_entries)
        scenarios.push_back(e.Value);
    const QStringList titles = m_comparison ? m_comparison->Titles : scenarioTitles(scenarios);
    const std::vector<ComparisonRow> rows = inputRows(scenarios);
    // One column for the label, one per scenario and one for the mark: three scenarios make five
    // columns, with the values in 1 to 3 and the mark in 4.
    const int columns = int(scenarios.size()) + 2;
    m_inputs->clear();
    m_inputs->setColumnCount(columns);
    m_inputs->setRowCount(int(rows.size()));
    m_inputs->setHorizontalHeaderLabels(QStringList{tr("Setting")} + titles +
                                        QStringList{tr("Differs")});
    // A single scenario has nothing to differ from, so no row is marked then, whatever row.Differs
    // says.
    const bool compared = scenarios.size() >= MinComparedScenarios;
    for (int r = 0; r < int(rows.size()); ++r) {
        const ComparisonRow& row = rows[std::size_t(r)];
        const bool differs = compared && row.Differs;
        m_inputs->setItem(r, 0, cell(row.Label));
        for (int c = 0; c < int(row.Values.size()); ++c)
            m_inputs->setItem(r, c + 1, cell(row.Values[c], Qt::AlignRight));
        // The mark in words or signs tells of a difference without relying on the colour. The cell
        // is made even when it is empty.
        m_inputs->setItem(r, columns - 1, cell(differs ? differsMark() : QString()));
        if (!differs)
            continue;
        for (int c = 0; c < columns; ++c) {
            // Needs a cell in each column, thus one value per scenario in row.Values: item()
            // returns null for a cell that was never set.
            QTableWidgetItem* item = m_inputs->item(r, c);
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
            item->setBackground(DiffersBackground);
            item->setForeground(DiffersText);
        }
    }
    // Heading, frame, a possible horizontal scroll bar and MinimumTableRows rows; with rows of 24
    // pixels the last part is 72. placeTables() builds on this height.
    m_inputs->setMinimumHeight(headingHeight(m_inputs->horizontalHeader()) +
                               2 * m_inputs->frameWidth() +
                               m_inputs->horizontalScrollBar()->sizeHint().height() +
                               MinimumTableRows * m_inputs->verticalHeader()->defaultSectionSize());
}

void CompareScenariosWindow::fillResults() {
    m_results->clear();
    if (!m_comparison) {
        m_results->setRowCount(0);
        m_results->setColumnCount(0);
        m_results->setMinimumHeight(0);
        // With no results the limit is lifted again, and placeTables() takes exactly this value as
        // the sign that the results need no height.
        m_results->setMaximumHeight(QWIDGETSIZE_MAX);
        placeTables();
        return;
    }
    const int columns = int(m_comparison->Scenarios.size()) + 1;
    m_results->setColumnCount(columns);
    m_results->setHorizontalHeaderLabels(QStringList{tr("Result")} + m_comparison->Titles);
    const std::vector<ComparisonRow> classic = classicResultRows(*m_comparison);
    const std::vector<ComparisonRow> netWorth = netWorthResultRows(*m_comparison);
    // The two extra rows are the section titles.
    m_results->setRowCount(int(classic.size() + netWorth.size()) + 2);
    int r = 0;
    // Both lambdas write at the shared row counter `r` and move it on, so the order in which they
    // are called is the order of the rows.
    const auto section = [&](const QString& title) {
        QTableWidgetItem* item = cell(title);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        m_results->setItem(r, 0, item);
        m_results->setSpan(r, 0, 1, columns);
        ++r;
    };
    const auto rows = [&](const std::vector<ComparisonRow>& list) {
        for (const ComparisonRow& row : list) {
            m_results->setItem(r, 0, cell(QStringLiteral("    ") + row.Label));
            for (int c = 0; c < int(row.Values.size()); ++c)
                m_results->setItem(r, c + 1, cell(row.Values[c], Qt::AlignRight));
            ++r;
        }
    };
    section(tr("Classic comparison"));
    rows(classic);
    section(tr("Net-worth comparison"));
    rows(netWorth);
    // The results are short: never taller than all their rows, and at least a few rows high so
    // that the inputs cannot squeeze them away.
    const int frame = m_results->horizontalHeader()->height() + 2 * m_results->frameWidth() +
                      m_results->horizontalScrollBar()->sizeHint().height();
    int height = frame;
    for (int row = 0; row < m_results->rowCount(); ++row)
        height += m_results->rowHeight(row);
    m_results->setMaximumHeight(height);
    // The smaller of the two, so that the minimum cannot exceed the maximum just set when the
    // table has very few rows.
    m_results->setMinimumHeight(std::min(
        height, frame + MinimumTableRows * m_results->verticalHeader()->defaultSectionSize()));
    placeTables();
}

// The results get all their rows where the inputs keep ComfortableInputRows or the results need
// no more than ResultsShare of the height, and the inputs the rest; a user's own division is kept
// until the results need another height.
void CompareScenariosWindow::placeTables() {
    const int wanted = m_results->maximumHeight() == QWIDGETSIZE_MAX
                           ? 0
                           : m_results->maximumHeight() + resultsChrome();
    if (wanted == m_placedResults)
        return;
    const int total = m_tablesSplitter->height() - m_tablesSplitter->handleWidth();
    // Before the first layout there may be no height to divide. Leaving before m_placedResults is
    // set lets a later call try again.
    if (total <= 0)
        return;
    m_placedResults = wanted;
    // The minimum height already holds MinimumTableRows rows, so only the difference is added: 8 -
    // 3 = 5 rows more.
    const int inputs =
        m_inputs->minimumHeight() + (ComfortableInputRows - MinimumTableRows) *
                                        m_inputs->verticalHeader()->defaultSectionSize();
    // With 800 pixels to share and 300 kept for the inputs, the results may take max(400, 500) =
    // 500; with 600 to share, max(300, 300) = 300. If they want only 200, they get 200 and the
    // inputs the rest.
    const int results = std::min(wanted, std::max(int(total * ResultsShare), total - inputs));
    m_tablesSplitter->setSizes({total - results, results});
}

// What the results' pane holds besides the table: its label and switch, and the space between.
int CompareScenariosWindow::resultsChrome() const {
    // The layout's size hint includes the table's own, so taking that off leaves the row with
    // label and switch and the spacing. The table must stay a direct child of the pane for this.
    const QWidget* pane = m_results->parentWidget();
    return pane->layout()->sizeHint().height() - m_results->sizeHint().height();
}

// Works out the state of the buttons from the entries, the selected row, the comparison and the
// PDF writer. It has to run after a change of any of these; recompute() ends with it for that
// reason.
void CompareScenariosWindow::refreshButtons() {
    const bool full = m_entries.size() >= MaxComparedScenarios;
    bool hasCurrent = false;
    for (const Entry& e : m_entries)
        hasCurrent = hasCurrent || e.Current;
    m_add->setEnabled(!full);
    m_addCurrent->setEnabled(!full && !hasCurrent && bool(m_current));
    m_remove->setEnabled(m_list->currentRow() >= 0);
    m_exportCsv->setEnabled(m_comparison.has_value());
    m_savePdf->setEnabled(m_comparison.has_value() && bool(m_pdfWriter));
}

void CompareScenariosWindow::exportCsv() {
    // The button is disabled without a comparison, but m_comparison is read below and must hold a
    // value however this is called.
    if (!m_comparison)
        return;
    QString path = FileQuestion::ask(
        this, FileQuestion::Mode::Save, CompareScenariosWindow::tr("Export Comparison as CSV"),
        QDir(folder()).filePath(tr("Hearthwise comparison.csv")), tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // A name typed without an ending gets one: "plans" becomes "plans.csv", while "plans.txt"
    // stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // Remembered before saving, so the next question starts in this folder even if saving fails.
    m_folders.rememberFolderOf(RememberedFolders::Kind::Comparisons, path);
    try {
        saveAtomically(path, comparisonCsv(*m_comparison));
    } catch (const AtomicSaveError& error) {
        MessageBox::showOk(this, CompareScenariosWindow::tr("Export Comparison as CSV"),
                           tr("The comparison could not be saved as\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(path), error.reason()),
                           QMessageBox::Critical);
    }
}

void CompareScenariosWindow::savePdf() {
    // Needs both the comparison and a writer, the same condition under which refreshButtons()
    // enables the button.
    if (!m_comparison || !m_pdfWriter)
        return;
    const QString caption = CompareScenariosWindow::tr("Save Comparison as PDF");
    const QString proposed = QDir(folder()).filePath(tr("Hearthwise comparison.pdf"));
    const QString filter = tr("PDF files (*.pdf)");
    QString path =
        m_paper ? m_paper->askToSave(this, caption, proposed, filter)
                : FileQuestion::ask(this, FileQuestion::Mode::Save, caption, proposed, filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    m_folders.rememberFolderOf(RememberedFolders::Kind::Comparisons, path);
    QString reason;
    // The writer reports failure by returning false and gives its cause in `reason`, unlike the
    // CSV export above, where saving throws.
    if (!m_pdfWriter(*m_comparison, path, reason))
        MessageBox::showOk(this, CompareScenariosWindow::tr("Save Comparison as PDF"),
                           tr("The comparison could not be saved as\n%1\n\n%2")
                               .arg(QDir::toNativeSeparators(path), reason),
                           QMessageBox::Critical);
}

} // namespace hw
