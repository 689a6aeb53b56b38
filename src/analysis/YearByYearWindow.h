#pragma once

// The comparison year by year, beside the main window: a chart of what renting and buying have
// cost by the end of each year, and the schedule as a table. The window recomputes from the
// inputs it is given, so it follows every completed comparison of the main window; the report
// draws the same chart and table texts.

#include "YearlySchedule.h"

#include <QAbstractTableModel>
#include <QChart>
#include <QLocale>
#include <QWidget>

#include <optional>
#include <vector>

class QGraphicsSimpleTextItem;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QTableView;
class QValueAxis;

namespace hw {

// When buying is the cheaper choice within the schedule: "Buying becomes cheaper than renting in
// year 6.", that it never is, or, when renting overtakes it again, in which years buying is
// cheaper and from which year renting is.
QString breakEvenSentence(const std::vector<YearlyRow>& rows);

// A value axis on the round ticks of niceAxisScale(), with as many decimals as the step needs;
// past a trillion (or below a millionth) the labels take an exponent form of three digits, which
// stays readable up to the largest figures.
void setMoneyAxis(QValueAxis* axis, double low, double high);
// Years 0 to lastYear (at least 1), a tick every 1, 2 or 5 times a power of ten years.
void setYearAxis(QValueAxis* axis, int32_t lastYear);

// The schedule, one row a year. Sorting reorders the rows themselves, so rows() and the
// clipboard text follow the order on screen.
class ScheduleModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Year,
        RentPaid,
        MortgagePayments,
        InterestPaid,
        PrincipalPaid,
        PropertyTax,
        Insurance,
        TaxSavings,
        RentPaidToDate,
        Balance,
        HomeValue,
        Equity,
        TaxSavingsToDate,
        ExpendituresToDate,
        EffectiveCostBuying,
        ColumnCount
    };
    // The raw number behind a cell, for sorting and tests.
    static constexpr int ValueRole = Qt::UserRole;

    explicit ScheduleModel(QObject* parent = nullptr);

    static QString columnTitle(int column);
    static double value(const YearlyRow& row, int column);
    // The year as a whole number, money with the locale's grouping and two decimals.
    static QString displayText(const YearlyRow& row, int column, const QLocale& locale);
    // No grouping and no currency sign, only the locale's decimal point: what a spreadsheet
    // pasted into reads as a number.
    static QString plainText(const YearlyRow& row, int column, const QLocale& locale);

    void setRows(std::vector<YearlyRow> rows);
    const std::vector<YearlyRow>& rows() const { return m_rows; }
    // Header line and one line a row, cells separated by tabs.
    QString toTabSeparated() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void sortRows(std::vector<int>* movedFrom);

    std::vector<YearlyRow> m_rows;
    QLocale m_locale;
    int m_sortColumn = Year;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

// The cumulative cost of renting and of buying at the end of each year, with the break-even
// year marked by a dashed line and a labelled point. The label goes beside the point where no
// line crosses it.
class CostChart : public QChart {
public:
    CostChart();
    void setRows(const std::vector<YearlyRow>& rows);

    QLineSeries* renting() const { return m_renting; }
    QLineSeries* buying() const { return m_buying; }
    QScatterSeries* breakEvenPoint() const { return m_breakEvenPoint; }
    QGraphicsSimpleTextItem* breakEvenLabel() const { return m_breakEvenLabel; }

private:
    void placeBreakEvenLabel();

    QGraphicsSimpleTextItem* m_breakEvenLabel;
    QLineSeries* m_renting;
    QLineSeries* m_buying;
    QLineSeries* m_breakEvenLine;
    QScatterSeries* m_breakEvenPoint;
    QValueAxis* m_years;
    QValueAxis* m_money;
};

class YearByYearWindow : public QWidget {
    Q_OBJECT
public:
    explicit YearByYearWindow(QWidget* parent = nullptr);

    using QWidget::update;
    // Recomputes chart, table and status line. A schedule that cannot be computed leaves chart
    // and table as they were and says why in the status line; nothing is thrown.
    void update(const hw::RentBuyInputs& inputs);
    // The main window's comparison stopped early: the figures stay, the status line says so.
    void lastComparisonFailed();
    // A remark of the main window's in the status line, e.g. why no figures could be shown.
    void showNotice(const QString& text);
    // Puts the whole table, in its current order, on the clipboard as tab-separated text.
    void copyToClipboard() const;

    bool hasFigures() const { return m_hasFigures; }
    std::optional<int32_t> breakEven() const { return m_breakEven; }
    QString statusText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitColumns();

    CostChart* m_chart = nullptr;
    QTableView* m_table = nullptr;
    ScheduleModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_chartView = nullptr;

    bool m_hasFigures = false;
    bool m_columnsStale = false;
    std::optional<int32_t> m_breakEven;
};

} // namespace hw
