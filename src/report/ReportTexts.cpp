/*
 * Words the report's figures, captions, verdicts and tables from results that are already
 * calculated. The sentences choose their wording by the verdict and treat a toss-up as the case
 * left over. The table builders return titles, a row count and a function that formats a cell when
 * it is asked for. Those functions refer to the caller's rows without copying them, so the rows
 * must outlive the table and keep their number and order while it is in use.
 */
#include "ReportTexts.h"

#include "ChartStyle.h"
#include "InputCatalogue.h"
#include "NetWorthSentences.h"
#include "ScheduleModel.h"
#include "SensitivitySentences.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace hw {

namespace {

// The translation tools file the texts of free functions under their namespace.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    // A count of 0 or more replaces %n in the text and selects the translation's plural form; the
    // default of -1 means there is no count.
    return QCoreApplication::translate("hw", text, disambiguation, n);
}

// The columns from left to right. scheduleTable() takes both titles and cells through this list,
// so a change of order here keeps them together.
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

// A table's figure to the cent, as the windows write money but without the dollar sign, which
// the table's heading implies and its narrow columns have no room for.
QString tableFigure(const QLocale& locale, double value) {
    // The sign is taken out of the finished text, so rounding and grouping stay those of
    // formatMoney().
    return formatMoney(value, locale).remove(QLatin1Char('$'));
}

} // namespace

QString money(const QLocale& locale, double value) {
    return formatMoney(value, locale);
}

QString wholeMoney(const QLocale& locale, double value) {
    return formatMoney(value, locale, 0);
}

QString rate(const QLocale& locale, double value) {
    // The shortest text that reads back as the same number: 6.5 is written with one decimal,
    // without trailing zeros.
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

QString percentText(const QLocale& locale, double value) {
    return chart::percent(value, locale);
}

// Lists the classic inputs in the catalogue's order, each with its caption and its value as text.
std::vector<std::pair<QString, QString>> enteredInputs(const QLocale& locale,
                                                       const RentBuyInputs& inputs) {
    std::vector<std::pair<QString, QString>> rows;
    // inputNumber() reads from a scenario, so the inputs are put into one. Its other members keep
    // their defaults, which is enough because only the classic group is read below.
    Scenario entered;
    entered.Inputs = inputs;
    for (const InputInfo& info : inputCatalogue()) {
        if (info.Group != InputGroup::Classic)
            continue;
        // Any text input of this group gets the income tax rate, so a second one would need a case
        // of its own.
        const double value = isTextInput(info) ? inputs.IncomeTaxRate : inputNumber(info, entered);
        QString text;
        // Money is tested first, so an amount is written as money even if its input also counts as
        // whole.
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

QString classicHeading(const RentBuyResults& classic) {
    return tr("Comparison of Renting vs. Buying After %1 Years").arg(classic.YearsCompared);
}

// The switch has no default, so a compiler that checks enum switches can point out a verdict added
// later. Until it has a case, such a verdict would be worded as a toss-up.
QString classicCaption(const RentBuyResults& classic) {
    switch (classic.Verdict) {
    case RentBuyVerdict::BuyingSaves:
        return tr("Total Saved by BUYING");
    case RentBuyVerdict::RentingSaves:
        return tr("Total Saved by RENTING");
    case RentBuyVerdict::TossUp:
        break;
    }
    return tr("The benefits are toss up!");
}

// A toss-up returns an empty string, as classicCaption() already words that case.
QString classicSummary(const RentBuyResults& classic) {
    switch (classic.Verdict) {
    case RentBuyVerdict::BuyingSaves:
        return tr("Summary:  In this scenario, BUYING saves you money.");
    case RentBuyVerdict::RentingSaves:
        return tr("Summary:  In this scenario, RENTING saves you money.");
    case RentBuyVerdict::TossUp:
        break;
    }
    return QString();
}

// Writes a value by its kind and unit. The order of the tests matters: a unit of "%" makes a
// percentage of any kind of input, and money is settled before the years are looked at. Units are
// compared with the catalogue's untranslated text, so a changed spelling there drops to a plainer
// form here.
QString assumptionText(const QLocale& locale, const InputInfo& info, double value) {
    const QString unit = QString::fromLatin1(info.Unit);
    if (info.Kind == InputKind::Percent || unit == QLatin1String("%"))
        return percentText(locale, value);
    if (info.Kind == InputKind::Money) {
        if (unit == QLatin1String("$ per month"))
            return tr("%1 a month").arg(money(locale, value));
        if (unit == QLatin1String("$ per year"))
            return tr("%1 a year").arg(money(locale, value));
        // Money in any other unit is written as the bare amount.
        return money(locale, value);
    }
    // Rounded and not cut off, so 29.9999999 becomes 30 years and not 29.
    const auto whole = static_cast<int32_t>(std::lround(value));
    // A length of time. The singular is chosen here as well as through %n, so that English reads
    // "1 year" even when no translation is loaded to supply plural forms.
    if (unit == QLatin1String("years"))
        return whole == 1 ? tr("%n year", nullptr, whole) : tr("%n years", nullptr, whole);
    // A calendar year or a year of the horizon: no group separator.
    if (info.Kind == InputKind::Years)
        return QString::number(whole);
    return rate(locale, value);
}

// Says who is ahead and by how much, in whole dollars. translate() fills in %n with the years
// first, and arg() then puts the amount in place of %1.
QString netWorthHeadline(const QLocale& locale, const NetWorthResult& r, int32_t years) {
    switch (r.Verdict) {
    case NetWorthVerdict::RentingAhead:
        // The advantage is that of buying, so it is negative here: -12,000 is turned round to read
        // "$12,000 better off".
        return (years == 1
                    ? tr("After %n year, renting leaves you %1 better off.", nullptr, years)
                    : tr("After %n years, renting leaves you %1 better off.", nullptr, years))
            .arg(wholeMoney(locale, -r.Advantage));
    case NetWorthVerdict::BuyingAhead:
        return (years == 1 ? tr("After %n year, buying leaves you %1 better off.", nullptr, years)
                           : tr("After %n years, buying leaves you %1 better off.", nullptr, years))
            .arg(wholeMoney(locale, r.Advantage));
    case NetWorthVerdict::TossUp:
        break;
    }
    return years == 1
               ? tr("After %n year, renting and buying leave you equally well off.", nullptr, years)
               : tr("After %n years, renting and buying leave you equally well off.", nullptr,
                    years);
}

// Names the rent at which the outcome turns. With decimals at 0 the rent is in whole dollars; any
// other value gives the form of money().
QString breakEvenRentSentence(const QLocale& locale, const NetWorthResult& r, int decimals) {
    if (r.BreakEvenRent) {
        const QString rent =
            decimals == 0 ? wholeMoney(locale, *r.BreakEvenRent) : money(locale, *r.BreakEvenRent);
        // The sentence names the side that would take the lead. With buying ahead and a break-even
        // rent of 1,800, renting needs a rent below that. With renting ahead or a toss-up, buying
        // needs a rent above it.
        return r.Verdict == NetWorthVerdict::BuyingAhead
                   ? tr("Renting comes out ahead at a rent below %1 a month.").arg(rent)
                   : tr("Buying comes out ahead at a rent above %1 a month.").arg(rent);
    }
    // Without a break-even rent the verdict tells which end was passed: renting still leads at the
    // highest rent, or buying already does at none.
    return r.Verdict == NetWorthVerdict::RentingAhead
               ? tr("No rent up to $1,000,000,000,000 a month brings buying level.")
               : tr("Buying comes out ahead even at a rent of $0.");
}

// An empty year means buying is still behind at the sale. Otherwise arg() writes the year in plain
// digits, without a group separator.
QString netWorthBreakEvenSentence(const NetWorthResult& r) {
    if (!r.BreakEvenYear)
        return tr("Buying is behind renting when the home is sold, so there is no break-even "
                  "year.");
    return tr("Buying is at least level with renting from year %1 on.").arg(*r.BreakEvenYear);
}

// Both sides print TotalSavings as it stands, unlike netWorthHeadline(), which turns the sign for
// renting. The figure has to be positive whichever side saves.
QString costsOnlyVerdict(const QLocale& locale, const RentBuyResults& classic) {
    switch (classic.Verdict) {
    case RentBuyVerdict::BuyingSaves:
        return tr("Costs only (the classic comparison): buying saves %1.")
            .arg(wholeMoney(locale, classic.TotalSavings));
    case RentBuyVerdict::RentingSaves:
        return tr("Costs only (the classic comparison): renting saves %1.")
            .arg(wholeMoney(locale, classic.TotalSavings));
    case RentBuyVerdict::TossUp:
        break;
    }
    return tr("Costs only (the classic comparison): a toss-up.");
}

// Explains what the classic figures count. netWorth may be null, and the note then ends there,
// without mentioning a net-worth page.
QString costsOnlyNote(const QLocale& locale, const NetWorthResult* netWorth, int32_t years) {
    const QString counted =
        tr("Costs only: what renting and buying cost by the end of each year (payments, property "
           "tax, insurance and the down payment, less the equity and the tax saving). It leaves "
           "out what money would have earned and the costs of buying, selling and upkeep.");
    if (!netWorth)
        return counted;
    // Quotes the headline through the same function that words it elsewhere, so the two cannot
    // disagree for the same result and years.
    return counted + QLatin1Char(' ') +
           tr("The net-worth page counts them and shows what each household would own. %1")
               .arg(netWorthHeadline(locale, *netWorth, years));
}

QString bridgeFigure(const QLocale& locale, const BridgeStep& step) {
    const QString amount = formatMoney(step.amount, locale);
    // A plus marks a step that adds at least a cent once rounded. An amount of 0.004 rounds to 0
    // cents and gets none, while 0.006 rounds to 1 cent and does. Totals get no plus, and negative
    // steps are left as formatMoney() writes them.
    return step.isTotal() || std::round(step.amount * 100) <= 0 ? amount
                                                                : QStringLiteral("+") + amount;
}

ReportTable scheduleTable(const std::vector<YearlyRow>& rows, const QLocale& locale) {
    ReportTable table;
    for (int column : ScheduleColumns)
        table.titles << ScheduleModel::columnTitle(column);
    table.rows = int(rows.size());
    // The rows are held by reference and the locale by value, so only the rows have to be kept
    // alive by the caller.
    table.cell = [&rows, locale](int r, int c) {
        return ScheduleModel::displayText(rows[size_t(r)], ScheduleColumns[c], locale);
    };
    return table;
}

ReportTable netWorthTable(const std::vector<NetWorthYear>& years, const QLocale& locale) {
    ReportTable table;
    table.titles = {tr("Year"),
                    tr("Home value"),
                    tr("Balance"),
                    tr("Tax savings"),
                    tr("Owner's investments"),
                    tr("Net worth if buying"),
                    tr("Renter's investments"),
                    tr("Net worth if renting"),
                    tr("Advantage of buying")};
    table.rows = int(years.size());
    table.cell = [&years, locale](int r, int c) {
        const NetWorthYear& y = years[size_t(r)];
        // In the order of the titles above, so a new column has to be added at the same place in
        // both. The leading 0 only fills the place of the year, which is written separately below.
        // The last value is a difference: 250,000 if buying and 230,000 if renting give an
        // advantage of 20,000.
        const double values[] = {0,
                                 y.HomeValue,
                                 y.Balance,
                                 y.TaxSavings,
                                 y.OwnerPortfolio,
                                 y.NetWorthBuy,
                                 y.RenterPortfolio,
                                 y.NetWorthRent,
                                 y.NetWorthBuy - y.NetWorthRent};
        return c == 0 ? locale.toString(y.Year) : tableFigure(locale, values[c]);
    };
    return table;
}

ReportTable chanceTable(const std::vector<MonteCarloYear>& years, const QLocale& locale) {
    ReportTable table;
    table.titles = {tr("Year"), tr("Chance buying is ahead"),
                    tr("Advantage of buying, 10th percentile (P10)"), tr("Median (P50)"),
                    tr("90th percentile (P90)")};
    table.rows = int(years.size());
    // The case numbers follow the order of the titles, and the default is the last column. The
    // chance has its own wording through chanceText(), while the percentiles are money without the
    // dollar sign.
    table.cell = [&years, locale](int r, int c) {
        const MonteCarloYear& y = years[size_t(r)];
        switch (c) {
        case 0:
            return locale.toString(y.Year);
        case 1:
            return chanceText(y.ChanceBuyingAhead, locale);
        case 2:
            return tableFigure(locale, y.P10);
        case 3:
            return tableFigure(locale, y.P50);
        default:
            return tableFigure(locale, y.P90);
        }
    };
    return table;
}

} // namespace hw
