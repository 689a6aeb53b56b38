#pragma once

// The net-worth comparison year by year, one row a year, as the net-worth view's table shows it,
// copies it and exports it. Rows of the Federal tax model carry the two households' returns, and
// the table then has their columns after the net worths; rows with one-off costs, rent collected
// or years rented out have those columns last.

#include "NetWorth.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

namespace hw {

class NetWorthTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Year,
        HomeValue,
        Balance,
        InterestPaid,
        PropertyTax,
        TaxSavings,
        OwnerPortfolio,
        RenterPortfolio,
        NetWorthBuy,
        NetWorthRent,
        Advantage,
        // Every table has the columns above; the Federal model's rows add these.
        SimpleColumnCount,
        TaxYear = SimpleColumnCount,
        RenterDeductionKind, // standard or itemized
        RenterDeduction,
        RenterTaxableIncome,
        RenterIncomeTax,
        RenterSALT,
        OwnerDeductionKind,
        OwnerDeduction,
        OwnerTaxableIncome,
        OwnerIncomeTax,
        OwnerSALT,
        DeductibleInterest,
        RenterGainsTax,
        OwnerGainsTax,
        // Shown only when some row has the figure, after any of the Federal model's.
        FederalColumnCount,
        OneOffCosts = FederalColumnCount,
        RentalIncome,
        RentedOut, // yes or no
        ColumnCount
    };
    // The raw number behind a cell, for sorting and tests.
    static constexpr int ValueRole = Qt::UserRole;

    explicit NetWorthTableModel(QObject* parent = nullptr);

    // Every static function below names a column by its Column; a table's place p holds
    // columnsFor(rows)[p], which is p itself for the columns before OneOffCosts.
    static QString columnTitle(int column);
    // What the column holds, for the header's tooltip.
    static QString columnMeaning(int column);
    // The columns a table of these rows has, in order: the Federal model's returns add theirs,
    // and the one-off costs, the rent collected and the years rented out theirs when any row
    // has them.
    static std::vector<int> columnsFor(const std::vector<NetWorthYear>& rows);
    static int columnCountFor(const std::vector<NetWorthYear>& rows);
    // A deduction's kind is 1 when itemized, 0 when standard; rented out is 1, lived in 0.
    static double value(const NetWorthYear& row, int column);
    // The years as whole numbers, a deduction's kind in words, money with the currency sign,
    // grouping and two decimals.
    static QString displayText(const NetWorthYear& row, int column, const QLocale& locale);
    // No grouping and no currency sign, only the locale's decimal point: what a spreadsheet
    // pasted into reads as a number.
    static QString plainText(const NetWorthYear& row, int column, const QLocale& locale);

    void setRows(std::vector<NetWorthYear> rows);
    const std::vector<NetWorthYear>& rows() const { return m_rows; }
    // The Column at a place of the table.
    int columnAt(int place) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<NetWorthYear> m_rows;
    std::vector<int> m_columns;
    QLocale m_locale;
};

// The given rows (by index into rows, in that order) under a header line, cells separated by
// tabs, numbers in the locale's plain form; as many columns as columnCountFor(rows).
QString netWorthTabSeparated(const std::vector<NetWorthYear>& rows, const std::vector<int>& order,
                             const QLocale& locale = QLocale());

// The same as comma-separated values for a file: the header's titles, then numbers with a full
// stop as the decimal point and no grouping, whatever the locale, a deduction's kind as
// "standard" or "itemized", rented out as "yes" or "no", lines ending in CR LF.
QByteArray netWorthCsv(const std::vector<NetWorthYear>& rows, const std::vector<int>& order);

} // namespace hw
