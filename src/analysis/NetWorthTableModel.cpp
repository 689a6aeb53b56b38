#include "NetWorthTableModel.h"

#include "NetWorthSentences.h"

#include <cmath>

namespace hw {

namespace {

// Rounded to the cent, so that a tiny negative amount is written as 0.00 and not -0.00.
double toCents(double value) {
    const double cents = std::round(value * 100) / 100;
    return cents == 0 ? 0.0 : cents;
}

} // namespace

NetWorthTableModel::NetWorthTableModel(QObject* parent) : QAbstractTableModel(parent) {}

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
    default:
        return 0;
    }
}

QString NetWorthTableModel::displayText(const NetWorthYear& row, int column,
                                        const QLocale& locale) {
    if (column == Year)
        return QString::number(row.Year);
    return formatMoney(value(row, column), locale);
}

QString NetWorthTableModel::plainText(const NetWorthYear& row, int column, const QLocale& locale) {
    if (column == Year)
        return QString::number(row.Year);
    QString text = QString::number(toCents(value(row, column)), 'f', 2);
    const QString point = locale.decimalPoint();
    if (!point.isEmpty() && point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    if (!locale.negativeSign().isEmpty() && locale.negativeSign() != QLatin1String("-"))
        text.replace(QLatin1Char('-'), locale.negativeSign());
    return text;
}

void NetWorthTableModel::setRows(std::vector<NetWorthYear> rows) {
    // Same number of years: the rows keep their places, so selections and the view's sorting
    // stay as they are and only the figures repaint.
    if (rows.size() == m_rows.size() && m_locale == QLocale()) {
        m_rows = std::move(rows);
        if (!m_rows.empty())
            emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1),
                             {Qt::DisplayRole, ValueRole});
        return;
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_locale = QLocale();
    endResetModel();
}

int NetWorthTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NetWorthTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NetWorthTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const NetWorthYear& row = m_rows[size_t(index.row())];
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

QVariant NetWorthTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole)
            return columnTitle(section);
        if (role == Qt::ToolTipRole)
            return columnMeaning(section);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString netWorthTabSeparated(const std::vector<NetWorthYear>& rows, const std::vector<int>& order,
                             const QLocale& locale) {
    QString text;
    text.reserve(int((order.size() + 1) * NetWorthTableModel::ColumnCount * 12));
    for (int c = 0; c < NetWorthTableModel::ColumnCount; ++c) {
        if (c > 0)
            text += QLatin1Char('\t');
        text += NetWorthTableModel::columnTitle(c);
    }
    text += QLatin1Char('\n');
    for (int i : order) {
        if (i < 0 || size_t(i) >= rows.size())
            continue;
        for (int c = 0; c < NetWorthTableModel::ColumnCount; ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += NetWorthTableModel::plainText(rows[size_t(i)], c, locale);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QByteArray netWorthCsv(const std::vector<NetWorthYear>& rows, const std::vector<int>& order) {
    QByteArray csv;
    csv.reserve(qsizetype((order.size() + 1) * NetWorthTableModel::ColumnCount * 12));
    for (int c = 0; c < NetWorthTableModel::ColumnCount; ++c) {
        if (c > 0)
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
        for (int c = 0; c < NetWorthTableModel::ColumnCount; ++c) {
            if (c > 0)
                csv += ',';
            csv += c == NetWorthTableModel::Year
                       ? QByteArray::number(row.Year)
                       : QByteArray::number(toCents(NetWorthTableModel::value(row, c)), 'f', 2);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace hw
