#include "ReportTexts.h"

#include "InputCatalogue.h"
#include "NetWorthSentences.h"
#include "ScheduleModel.h"
#include "SensitivitySentences.h"

#include <QLocale>

#include <cmath>

namespace hw {

namespace {

const int ScheduleColumns[] = {ScheduleModel::Year,
                               ScheduleModel::RentPaid,
                               ScheduleModel::RentPaidToDate,
                               ScheduleModel::MortgagePayments,
                               ScheduleModel::InterestPaid,
                               ScheduleModel::PrincipalPaid,
                               ScheduleModel::Balance,
                               ScheduleModel::HomeValue,
                               ScheduleModel::Equity,
                               ScheduleModel::TaxSavingsToDate,
                               ScheduleModel::EffectiveCostBuying};

} // namespace

QString money(const QLocale& locale, double value) {
    const QString digits = locale.toString(std::fabs(value), 'f', 2);
    return (std::signbit(value) && value != 0 ? QStringLiteral("-$") : QStringLiteral("$")) +
           digits;
}

QString rate(const QLocale& locale, double value) {
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

std::vector<std::pair<QString, QString>> enteredInputs(const QLocale& locale,
                                                       const RentBuyInputs& inputs) {
    std::vector<std::pair<QString, QString>> rows;
    Scenario entered;
    entered.Inputs = inputs;
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group != InputGroup::Classic)
            continue;
        const double value = isTextInput(info) ? inputs.IncomeTaxRate : inputNumber(info, entered);
        QString text;
        if (info.Kind == InputKind::Money)
            text = money(locale, value);
        else if (isWholeInput(info))
            text = locale.toString(static_cast<int32_t>(value));
        else
            text = rate(locale, value);
        rows.emplace_back(inputCaptionWithUnit(info), text);
    }
    return rows;
}

QString assumptionText(const QLocale& locale, const InputInfo& info, double value) {
    const QString unit = QString::fromLatin1(info.Unit);
    if (unit == QLatin1String("%"))
        return rate(locale, value) + QLatin1Char('%');
    if (unit == QLatin1String("$ per month"))
        return money(locale, value) + QStringLiteral(" a month");
    if (unit == QLatin1String("$ per year"))
        return money(locale, value) + QStringLiteral(" a year");
    return money(locale, value);
}

QString netWorthHeadline(const QLocale& locale, const NetWorthResult& r, int32_t years) {
    switch (r.Verdict) {
    case NetWorthVerdict::RentingAhead:
        return QStringLiteral("After %1 years, renting leaves you %2 better off.")
            .arg(years)
            .arg(money(locale, -r.Advantage));
    case NetWorthVerdict::BuyingAhead:
        return QStringLiteral("After %1 years, buying leaves you %2 better off.")
            .arg(years)
            .arg(money(locale, r.Advantage));
    case NetWorthVerdict::TossUp:
        break;
    }
    return QStringLiteral("After %1 years, renting and buying leave you equally well off.")
        .arg(years);
}

QString breakEvenRentSentence(const QLocale& locale, const NetWorthResult& r) {
    if (r.BreakEvenRent) {
        return r.Verdict == NetWorthVerdict::BuyingAhead
                   ? QStringLiteral("Renting comes out ahead at a rent below %1 a month.")
                         .arg(money(locale, *r.BreakEvenRent))
                   : QStringLiteral("Buying comes out ahead at a rent above %1 a month.")
                         .arg(money(locale, *r.BreakEvenRent));
    }
    return r.Verdict == NetWorthVerdict::RentingAhead
               ? QStringLiteral("No rent up to $1,000,000,000,000 a month brings buying level.")
               : QStringLiteral("Buying comes out ahead even at a rent of $0.");
}

QString netWorthBreakEvenSentence(const NetWorthResult& r) {
    if (!r.BreakEvenYear)
        return QStringLiteral("Buying is behind renting when the home is sold, so there is no "
                              "break-even year.");
    return QStringLiteral("Buying is at least level with renting from year %1 on.")
        .arg(*r.BreakEvenYear);
}

QString verdictsCompared(const RentBuyResults& classic, const NetWorthResult& r) {
    const bool classicBuys = classic.Verdict == RentBuyVerdict::BuyingSaves;
    const bool classicRents = classic.Verdict == RentBuyVerdict::RentingSaves;
    if (classicBuys && r.Verdict == NetWorthVerdict::RentingAhead)
        return QStringLiteral(
            "The first page says buying saves money; counted as a net worth, renting comes out "
            "ahead, because the first page leaves out what the down payment would have earned, "
            "the costs of buying, selling and upkeep, and it counts the whole interest deduction.");
    if (classicRents && r.Verdict == NetWorthVerdict::BuyingAhead)
        return QStringLiteral(
            "The first page says renting saves money; counted as a net worth, buying comes out "
            "ahead, because the first page leaves out what the money saved each month would "
            "have earned.");
    return QString();
}

ReportTable scheduleTable(const std::vector<YearlyRow>& rows, const QLocale& locale) {
    ReportTable table;
    for (int column : ScheduleColumns)
        table.titles << ScheduleModel::columnTitle(column);
    table.rows = int(rows.size());
    table.cell = [&rows, locale](int r, int c) {
        return ScheduleModel::displayText(rows[size_t(r)], ScheduleColumns[c], locale);
    };
    return table;
}

ReportTable netWorthTable(const std::vector<NetWorthYear>& years, const QLocale& locale) {
    ReportTable table;
    table.titles = {QStringLiteral("Year"),
                    QStringLiteral("Home value"),
                    QStringLiteral("Balance"),
                    QStringLiteral("Tax savings"),
                    QStringLiteral("Owner's investments"),
                    QStringLiteral("Net worth if buying"),
                    QStringLiteral("Renter's investments"),
                    QStringLiteral("Net worth if renting"),
                    QStringLiteral("Advantage of buying")};
    table.rows = int(years.size());
    table.cell = [&years, locale](int r, int c) {
        const NetWorthYear& y = years[size_t(r)];
        const double values[] = {0,
                                 y.HomeValue,
                                 y.Balance,
                                 y.TaxSavings,
                                 y.OwnerPortfolio,
                                 y.NetWorthBuy,
                                 y.RenterPortfolio,
                                 y.NetWorthRent,
                                 y.NetWorthBuy - y.NetWorthRent};
        return c == 0 ? locale.toString(y.Year) : locale.toString(values[c], 'f', 2);
    };
    return table;
}

ReportTable chanceTable(const std::vector<MonteCarloYear>& years, const QLocale& locale) {
    ReportTable table;
    table.titles = {QStringLiteral("Year"), QStringLiteral("Chance buying is ahead"),
                    QStringLiteral("Advantage of buying, 10th percentile (P10)"),
                    QStringLiteral("Median (P50)"), QStringLiteral("90th percentile (P90)")};
    table.rows = int(years.size());
    table.cell = [&years, locale](int r, int c) {
        const MonteCarloYear& y = years[size_t(r)];
        switch (c) {
        case 0:
            return locale.toString(y.Year);
        case 1:
            return chanceText(y.ChanceBuyingAhead, locale);
        case 2:
            return locale.toString(y.P10, 'f', 2);
        case 3:
            return locale.toString(y.P50, 'f', 2);
        default:
            return locale.toString(y.P90, 'f', 2);
        }
    };
    return table;
}

} // namespace hw
