/*
 * Joins the one-off costs into a single line of text, one item per cost in the order given, with
 * years, money and percentages written the way the given locale writes them.
 */
#include "OneOffCostsSummary.h"

#include "NetWorthSentences.h"

#include <QCoreApplication>
#include <QStringList>

namespace hw {

QString oneOffCostsSummary(const std::vector<OneOffCost>& costs, const QLocale& locale) {
    if (costs.empty())
        return QCoreApplication::translate("OneOffCostsSummary", "None");
    QStringList items;
    for (const OneOffCost& c : costs) {
        const QString money = formatMoney(c.Amount, locale, 0);
        // A share of zero is left out altogether; any other is printed with as few digits as it
        // needs, so 12.5 stays 12.5.
        if (c.ValuePercent == 0)
            items << QCoreApplication::translate("OneOffCostsSummary", "Year %1: %2")
                         .arg(locale.toString(c.Year), money);
        else
            items << QCoreApplication::translate("OneOffCostsSummary",
                                                 "Year %1: %2, %3 % of it added to the value")
                         .arg(locale.toString(c.Year), money,
                              locale.toString(c.ValuePercent, 'g', QLocale::FloatingPointShortest));
    }
    return items.join(QLatin1String("; "));
}

} // namespace hw
