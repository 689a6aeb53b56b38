/*
 * Holds the yearly rows, keeps them sorted and serves them to views and as tab-separated text.
 * value() maps a column to its field, and the money texts, ValueRole and the sort order all go
 * through it. sortRows() does the reordering for both setRows(), within a model reset, and sort(),
 * within a layout change. The chosen column and direction are stored, so a new schedule arrives in
 * the order last picked.
 */
#include "ScheduleModel.h"

#include "NetWorthSentences.h"
#include "TableText.h"

#include <algorithm>
#include <numeric>

namespace hw {

ScheduleModel::ScheduleModel(QObject* parent) : QAbstractTableModel(parent) {}

QString ScheduleModel::columnTitle(int column) {
    switch (column) {
    case Year:
        return tr("Year");
    case RentPaid:
        return tr("Rent paid");
    case MortgagePayments:
        return tr("Mortgage payments");
    case InterestPaid:
        return tr("Interest paid");
    case PrincipalPaid:
        return tr("Principal paid");
    case PropertyTax:
        return tr("Property tax");
    case Insurance:
        return tr("Insurance");
    case TaxSavings:
        return tr("Tax savings");
    case RentPaidToDate:
        return tr("Rent paid to date");
    case Balance:
        return tr("Balance");
    case HomeValue:
        return tr("Home value");
    case Equity:
        return tr("Equity");
    case TaxSavingsToDate:
        return tr("Tax savings to date");
    case ExpendituresToDate:
        return tr("Expenditures to date");
    case EffectiveCostBuying:
        return tr("Cost of buying to date");
    default:
        return QString();
    }
}

// A new column needs its entry in Column, here and in columnTitle(); without a case here it reads
// and sorts as 0.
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

QString ScheduleModel::displayText(const YearlyRow& row, int column, const QLocale& locale) {
    if (column == Year)
        return locale.toString(row.Year);
    return formatMoney(value(row, column), locale);
}

QString ScheduleModel::plainText(const YearlyRow& row, int column, const QLocale& locale) {
    if (column == Year)
        return QString::number(row.Year);
    return plainNumber(value(row, column), locale);
}

// The rows change between the begin and end calls, as views require. A reset invalidates
// persistent indexes, so no map of the moves is asked for. The default locale is taken anew here
// and used until the next call.
void ScheduleModel::setRows(std::vector<YearlyRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_locale = QLocale();
    sortRows(nullptr);
    endResetModel();
}

QString ScheduleModel::toTabSeparated() const {
    QStringList titles;
    for (int c = 0; c < ColumnCount; ++c)
        titles << columnTitle(c);
    return tabSeparated(titles, int(m_rows.size()),
                        [this](int r, int c) { return plainText(m_rows[size_t(r)], c, m_locale); });
}

int ScheduleModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ScheduleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const YearlyRow& row = m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, index.column(), m_locale);
    case ValueRole:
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
    // Row headers come from the base class, which numbers rows by position, so after a sort they
    // need not match the year.
    return QAbstractTableModel::headerData(section, orientation, role);
}

// The order of calls matters: views save their places as persistent indexes when
// layoutAboutToBeChanged is emitted, so the rows move and the persistent list is read only after
// that. The list still holds the old positions, which movedTo turns into the new ones.
void ScheduleModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= ColumnCount)
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> movedFrom;
    sortRows(&movedFrom);
    // Selections and the current cell follow their rows to the new places.
    std::vector<int> movedTo(movedFrom.size());
    // Inverts the map: movedFrom {2, 0, 1} says that the first place now holds old row 2, and
    // gives movedTo {1, 2, 0}, so old row 0 is now at 1.
    for (size_t to = 0; to < movedFrom.size(); ++to)
        movedTo[size_t(movedFrom[to])] = int(to);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before)
        after.push_back(index(movedTo[size_t(i.row())], i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Sorts indexes rather than rows, so that the same list can tell sort() where each row came from.
// Values 30, 10, 20 ascending give {1, 2, 0}. movedFrom may be null when the map is not needed.
void ScheduleModel::sortRows(std::vector<int>* movedFrom) {
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    const int column = m_sortColumn;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    // Equal values keep the order of their years.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double x = value(m_rows[size_t(a)], column);
        const double y = value(m_rows[size_t(b)], column);
        // Descending swaps the operands instead of negating the test: equal values must compare
        // false both ways, which std::stable_sort requires and which keeps ties in place.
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

} // namespace hw
