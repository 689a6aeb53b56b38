#pragma once

// The net-worth comparison beside the main window: its assumptions, the answer in words and
// beside the classic verdict, a chart of both net worths by year, and the yearly table. The
// view runs on the inputs of the main window's last completed comparison and recomputes at
// every change of those inputs or of an assumption. A comparison of the main window that fails,
// or assumptions out of range, leave the figures as they were and the status line says so.

#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "RentBuy.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace hw {

class BridgeChart;
class ChartView;
class NetWorthAssumptionsPanel;
class NetWorthChart;
class NetWorthTableModel;
class RememberedFolders;
class TaxesView;

class NetWorthView : public QWidget {
    Q_OBJECT
public:
    // The help file's context numbers of the window's topic and of the method's.
    static constexpr int HelpContext = 15000;
    static constexpr int MethodHelpContext = 15001;

    // The table and ledger exports start in the folder `folders` remembers for tables.
    explicit NetWorthView(RememberedFolders& folders, QWidget* parent = nullptr);

    // A comparison of the main window ran to the end; the net worths are recomputed from its
    // inputs, and its verdict is what the answer is set beside.
    void showComparison(const hw::RentBuyInputs& inputs, const hw::RentBuyResults& results);
    // The main window's comparison stopped early: the figures stay, the status line says so.
    void lastComparisonFailed();
    // A remark in the status line, e.g. why there are no figures yet.
    void showNotice(const QString& text);

    // The assumptions as last accepted (all in range).
    const NetWorthAssumptions& assumptions() const;
    // Whether every assumption field holds a value that can be used.
    bool assumptionsValid() const;
    // Fills the fields and recomputes; emits nothing.
    void setAssumptions(const NetWorthAssumptions& assumptions);

    bool hasFigures() const { return m_result.has_value(); }
    // The figures shown, in today's dollars while todaysMoney(); none before the first
    // comparison that worked.
    const std::optional<NetWorthResult>& result() const { return m_result; }
    // Whether the money is shown in today's dollars, at the Inflation assumption.
    bool todaysMoney() const { return m_todaysMoney; }
    void setTodaysMoney(bool on);
    // What the money shown is, e.g. "In today's dollars: ..."; empty for nominal money.
    QString moneyText() const;
    QString headline() const;
    // The expected advantage and the chance over the move years; empty without a distribution.
    QString moveText() const;
    QString breakEvenRentText() const;
    // The sentence that explains the gap between the classic answer and this one.
    QString classicContrastText() const;
    // The bridge from the classic answer to the figures shown; none without figures.
    const std::optional<NetWorthBridge>& bridge() const { return m_bridge; }
    // The page with the two households' returns for a chosen year.
    TaxesView* taxesView() const { return m_taxes; }
    QString statusText() const;

    // The selected rows (all rows when none is selected) in the order on screen, tab-separated,
    // onto the clipboard.
    void copyToClipboard() const;
    // Asks where to save the table as CSV and saves it; a failure is reported in a message box
    // and leaves no file behind.
    void exportCsv();
    // The whole table, in the order on screen, as CSV.
    QByteArray csv() const;
    // Asks where to save the monthly ledger of the figures shown and saves it as CSV; a failure
    // is reported in a message box and leaves the old file as it was.
    void exportLedger();
    // Every month of the figures shown, as hearthwise-calc --ledger writes it; empty without
    // figures.
    QByteArray ledgerCsv() const;

signals:
    // The user changed an assumption, or restored the defaults, and every value is acceptable.
    void assumptionsChanged(const hw::NetWorthAssumptions& assumptions);
    // The Help button was pressed: the window shows the topic with this context number.
    void helpRequested(int contextNumber);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RememberedFolders& m_folders;
    void recalculate();
    void showBridge(const NetWorthAssumptions& assumptions);
    void showMove(const NetWorthAssumptions& assumptions, const NetWorthResult& nominal);
    void refreshStatus();
    void fitColumns();
    void spreadColumns();
    std::vector<int> rowsInViewOrder(bool selectedOnly) const;

    NetWorthAssumptionsPanel* m_panel = nullptr;
    QLabel* m_headline = nullptr;
    QLabel* m_move = nullptr;  // beside the headline, with a move-year distribution
    QLabel* m_stale = nullptr; // shown while the figures do not follow the fields
    QLabel* m_breakEvenRent = nullptr;
    QLabel* m_classic = nullptr;
    QLabel* m_money = nullptr; // says the figures are in today's dollars
    NetWorthChart* m_chart = nullptr;
    ChartView* m_chartView = nullptr;
    NetWorthTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_sorted = nullptr;
    QTableView* m_table = nullptr;
    BridgeChart* m_bridgeChart = nullptr;
    QTableWidget* m_bridgeTable = nullptr;
    TaxesView* m_taxes = nullptr;
    QTabWidget* m_details = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_exportLedger = nullptr;
    QPushButton* m_help = nullptr;
    QLabel* m_status = nullptr;

    std::optional<RentBuyInputs> m_inputs;
    RentBuyVerdict m_classicVerdict = RentBuyVerdict::TossUp;
    int32_t m_classicYears = 0;
    std::optional<NetWorthResult> m_result;
    bool m_todaysMoney = false;
    std::optional<NetWorthBridge> m_bridge;
    // What the figures shown were computed from, for the ledger.
    RentBuyInputs m_resultInputs;
    NetWorthAssumptions m_resultAssumptions;
    bool m_comparisonFailed = false;
    QString m_problem; // why the figures could not be recomputed, if they could not
    QString m_notice;
    std::vector<qsizetype> m_widestTexts;
    std::vector<int> m_columnWidths; // what each column's title and figures need
};

} // namespace hw
