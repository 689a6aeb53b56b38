#include "NetWorthTableModel.h"

#include "NetWorthSentences.h"
#include "TableText.h"

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

// Rounded to the cent, so that a tiny negative amount is written as 0.00 and not -0.00.
double toCents(double value) {
    const double cents = std::round(value * 100) / 100;
    return cents == 0 ? 0.0 : cents;
}

bool isWholeNumber(int column) {
    return column == NetWorthTableModel::Year || column == NetWorthTableModel::TaxYear;
}

bool isDeductionKind(int column) {
    return column == NetWorthTableModel::RenterDeductionKind ||
           column == NetWorthTableModel::OwnerDeductionKind;
}

bool isYesNo(int column) {
    return column == NetWorthTableModel::RentedOut;
}

bool isWords(int column) {
    return isDeductionKind(column) || isYesNo(column);
}

bool itemizes(const NetWorthYear& row, int column) {
    return column == NetWorthTableModel::RenterDeductionKind ? row.RenterItemizes
                                                             : row.OwnerItemizes;
}

} // namespace

NetWorthTableModel::NetWorthTableModel(QObject* parent)
    : QAbstractTableModel(parent), m_columns(columnsFor({})) {}

QString NetWorthTableModel::columnTitle(int column) {
    switch (column) {
    case Year:
        return tr("Year");
    case HomeValue:
        return tr("Home value");
    case Balance:
        return tr("Loan balance");
    case InterestPaid:
        return tr("Interest paid");
    case PropertyTax:
        return tr("Property tax");
    case TaxSavings:
        return tr("Tax savings");
    case OwnerPortfolio:
        return tr("Owner's portfolio");
    case RenterPortfolio:
        return tr("Renter's portfolio");
    case NetWorthBuy:
        return tr("Net worth, buying");
    case NetWorthRent:
        return tr("Net worth, renting");
    case Advantage:
        return tr("Buying ahead by");
    case TaxYear:
        return tr("Tax year");
    case RenterDeductionKind:
        return tr("Renter's deduction");
    case RenterDeduction:
        return tr("Renter deducts");
    case RenterTaxableIncome:
        return tr("Renter's taxable income");
    case RenterIncomeTax:
        return tr("Renter's income tax");
    case RenterSALT:
        return tr("Renter's SALT deducted");
    case OwnerDeductionKind:
        return tr("Owner's deduction");
    case OwnerDeduction:
        return tr("Owner deducts");
    case OwnerTaxableIncome:
        return tr("Owner's taxable income");
    case OwnerIncomeTax:
        return tr("Owner's income tax");
    case OwnerSALT:
        return tr("Owner's SALT deducted");
    case DeductibleInterest:
        return tr("Deductible interest");
    case RenterGainsTax:
        return tr("Renter's tax on gains");
    case OwnerGainsTax:
        return tr("Owner's tax on gains");
    case OneOffCosts:
        return tr("One-off costs");
    case RentalIncome:
        return tr("Rent collected");
    case RentedOut:
        return tr("Rented out");
    default:
        return QString();
    }
}

QString NetWorthTableModel::columnMeaning(int column) {
    switch (column) {
    case Year:
        return tr("Years since the purchase; every figure is as of the year's end.");
    case HomeValue:
        return tr("The home's value after the year's appreciation.");
    case Balance:
        return tr("What is still owed on the loan after the year's payments.");
    case InterestPaid:
        return tr("Mortgage interest paid during the year.");
    case PropertyTax:
        return tr("Property tax paid during the year.");
    case TaxSavings:
        return tr("Income tax saved by itemizing, beyond the standard deduction.");
    case OwnerPortfolio:
        return tr("The owner's invested savings, in the months owning cost less.");
    case RenterPortfolio:
        return tr("The renter's invested money: the down payment and closing costs "
                  "kept, and the savings of the months renting cost less.");
    case NetWorthBuy:
        return tr("What the owner would have after selling the home, paying off the "
                  "loan and paying tax on the gains.");
    case NetWorthRent:
        return tr("What the renter would have after selling the investments and "
                  "paying tax on the gains.");
    case Advantage:
        return tr("Net worth if buying less net worth if renting; below zero, "
                  "renting is ahead.");
    case TaxYear:
        return tr("The calendar year whose tax tables the year's returns use.");
    case RenterDeductionKind:
        return tr("Whether the renter takes the standard deduction or itemizes: whichever "
                  "is larger.");
    case RenterDeduction:
        return tr("The deduction the renter takes: the larger of the standard deduction "
                  "and the itemized deductions.");
    case RenterTaxableIncome:
        return tr("The renter's income less the deduction taken.");
    case RenterIncomeTax:
        return tr("Federal income tax on the renter's taxable income.");
    case RenterSALT:
        return tr("State and local taxes among the renter's itemized deductions, after "
                  "the cap.");
    case OwnerDeductionKind:
        return tr("Whether the owner takes the standard deduction or itemizes: whichever "
                  "is larger.");
    case OwnerDeduction:
        return tr("The deduction the owner takes: the larger of the standard deduction and "
                  "the itemized deductions.");
    case OwnerTaxableIncome:
        return tr("The owner's income less the deduction taken.");
    case OwnerIncomeTax:
        return tr("Federal income tax on the owner's taxable income; the renter's less the "
                  "owner's is the year's tax saving.");
    case OwnerSALT:
        return tr("State and local income tax and property tax among the owner's itemized "
                  "deductions, after the cap.");
    case DeductibleInterest:
        return tr("The owner's mortgage interest that may be deducted, within the limit on "
                  "the loan.");
    case RenterGainsTax:
        return tr("Tax on the renter's investment gains if sold at the year's end, with the "
                  "net investment income tax.");
    case OwnerGainsTax:
        return tr("Tax on the owner's gains on the investments and the home if sold at the "
                  "year's end, with the net investment income tax.");
    case OneOffCosts:
        return tr("The owner's one-off costs paid during the year, such as a new roof.");
    case RentalIncome:
        return tr("The rent the owner collected during the year, after vacancy: from part of "
                  "the home, or from the whole home once rented out.");
    case RentedOut:
        return tr("Whether the owner has moved out and rents the whole home out this year.");
    default:
        return QString();
    }
}

double NetWorthTableModel::value(const NetWorthYear& row, int column) {
    switch (column) {
    case Year:
        return row.Year;
    case HomeValue:
        return row.HomeValue;
    case Balance:
        return row.Balance;
    case InterestPaid:
        return row.InterestPaid;
    case PropertyTax:
        return row.PropertyTax;
    case TaxSavings:
        return row.TaxSavings;
    case OwnerPortfolio:
        return row.OwnerPortfolio;
    case RenterPortfolio:
        return row.RenterPortfolio;
    case NetWorthBuy:
        return row.NetWorthBuy;
    case NetWorthRent:
        return row.NetWorthRent;
    case Advantage:
        return row.NetWorthBuy - row.NetWorthRent;
    case TaxYear:
        return row.TaxYear;
    case RenterDeductionKind:
    case OwnerDeductionKind:
        return itemizes(row, column) ? 1 : 0;
    case RenterDeduction:
        return row.RenterDeduction;
    case RenterTaxableIncome:
        return row.RenterTaxableIncome;
    case RenterIncomeTax:
        return row.RenterIncomeTax;
    case RenterSALT:
        return row.RenterSALT;
    case OwnerDeduction:
        return row.OwnerDeduction;
    case OwnerTaxableIncome:
        return row.OwnerTaxableIncome;
    case OwnerIncomeTax:
        return row.OwnerIncomeTax;
    case OwnerSALT:
        return row.OwnerSALT;
    case DeductibleInterest:
        return row.DeductibleInterest;
    case RenterGainsTax:
        return row.RenterGainsTax;
    case OwnerGainsTax:
        return row.OwnerGainsTax;
    case OneOffCosts:
        return row.OneOffCosts;
    case RentalIncome:
        return row.RentalIncome;
    case RentedOut:
        return row.RentedOut ? 1 : 0;
    default:
        return 0;
    }
}

std::vector<int> NetWorthTableModel::columnsFor(const std::vector<NetWorthYear>& rows) {
    std::vector<int> columns;
    // Only the Federal model names a calendar year for its returns.
    const int taxColumns =
        !rows.empty() && rows.front().TaxYear != 0 ? FederalColumnCount : SimpleColumnCount;
    for (int c = 0; c < taxColumns; ++c)
        columns.push_back(c);
    const auto any = [&](auto has) { return std::any_of(rows.begin(), rows.end(), has); };
    if (any([](const NetWorthYear& y) { return y.OneOffCosts != 0; }))
        columns.push_back(OneOffCosts);
    if (any([](const NetWorthYear& y) { return y.RentalIncome != 0; }))
        columns.push_back(RentalIncome);
    if (any([](const NetWorthYear& y) { return y.RentedOut; }))
        columns.push_back(RentedOut);
    return columns;
}

int NetWorthTableModel::columnCountFor(const std::vector<NetWorthYear>& rows) {
    return int(columnsFor(rows).size());
}

int NetWorthTableModel::columnAt(int place) const {
    return place >= 0 && size_t(place) < m_columns.size() ? m_columns[size_t(place)] : -1;
}

QString NetWorthTableModel::displayText(const NetWorthYear& row, int column,
                                        const QLocale& locale) {
    if (isWholeNumber(column))
        return QString::number(int32_t(value(row, column)));
    if (isDeductionKind(column))
        return itemizes(row, column) ? tr("Itemized") : tr("Standard");
    if (isYesNo(column))
        return row.RentedOut ? tr("Yes") : tr("No");
    return formatMoney(value(row, column), locale);
}

QString NetWorthTableModel::plainText(const NetWorthYear& row, int column, const QLocale& locale) {
    if (isWholeNumber(column))
        return QString::number(int32_t(value(row, column)));
    if (isWords(column))
        return displayText(row, column, locale);
    return plainNumber(value(row, column), locale);
}

void NetWorthTableModel::setRows(std::vector<NetWorthYear> rows) {
    // Same number of years and columns: the rows keep their places, so selections and the
    // view's sorting stay as they are and only the figures repaint.
    std::vector<int> columns = columnsFor(rows);
    if (rows.size() == m_rows.size() && columns == m_columns && m_locale == QLocale()) {
        m_rows = std::move(rows);
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, columnCount() - 1),
                             {Qt::DisplayRole, ValueRole});
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_columns = std::move(columns);
    m_locale = QLocale();
    endResetModel();
}

int NetWorthTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NetWorthTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant NetWorthTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= columnCount())
        return {};
    const NetWorthYear& row = m_rows[size_t(index.row())];
    const int column = columnAt(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column, m_locale);
    case ValueRole:
        return value(row, column);
    case Qt::TextAlignmentRole:
        return int((isWords(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant NetWorthTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::DisplayRole)
            return columnTitle(columnAt(section));
        if (role == Qt::ToolTipRole)
            return columnMeaning(columnAt(section));
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString netWorthTabSeparated(const std::vector<NetWorthYear>& rows, const std::vector<int>& order,
                             const QLocale& locale) {
    const std::vector<int> columns = NetWorthTableModel::columnsFor(rows);
    QStringList titles;
    for (int c : columns)
        titles << NetWorthTableModel::columnTitle(c);
    std::vector<int> shown;
    for (int i : order) {
        if (i >= 0 && size_t(i) < rows.size())
            shown.push_back(i);
    }
    return tabSeparated(titles, int(shown.size()), [&](int r, int c) {
        return NetWorthTableModel::plainText(rows[size_t(shown[size_t(r)])], columns[size_t(c)],
                                             locale);
    });
}

QByteArray netWorthCsv(const std::vector<NetWorthYear>& rows, const std::vector<int>& order) {
    const std::vector<int> columns = NetWorthTableModel::columnsFor(rows);
    QByteArray csv;
    csv.reserve(qsizetype((order.size() + 1) * columns.size() * 12));
    for (int c : columns) {
        if (c != columns.front())
            csv += ',';
        // Titles hold an apostrophe at most, never a comma or quote, but quoting keeps any
        // spreadsheet from splitting them.
        csv += '"' + NetWorthTableModel::columnTitle(c).toUtf8() + '"';
    }
    csv += "\r\n";
    for (int i : order) {
        if (i < 0 || size_t(i) >= rows.size())
            continue;
        const NetWorthYear& row = rows[size_t(i)];
        for (int c : columns) {
            if (c != columns.front())
                csv += ',';
            if (isWholeNumber(c))
                csv += QByteArray::number(int32_t(NetWorthTableModel::value(row, c)));
            else if (isDeductionKind(c))
                // The same words in every language, as hearthwise-calc's yearly returns write them.
                csv += itemizes(row, c) ? "itemized" : "standard";
            else if (isYesNo(c))
                csv += row.RentedOut ? "yes" : "no";
            else
                csv += QByteArray::number(toCents(NetWorthTableModel::value(row, c)), 'f', 2);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace hw
