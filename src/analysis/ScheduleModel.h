#pragma once

// The year-by-year schedule as a table model, and the texts of its cells, which the report
// prints too.

#include "YearlySchedule.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

namespace hw {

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
    // The year as a whole number, money with the currency sign, the locale's separators and two
    // decimals.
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

} // namespace hw
