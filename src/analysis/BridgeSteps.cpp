/*
 * Turns a NetWorthBridge into rows for a chart and into a short explanation in words.
 * bridgeSteps() chains the steps through a running total that starts at the classic answer, so
 * that each step starts where the one before it ended. bridgeSentence() builds on that list: it
 * drops the totals and the small steps, sorts the rest by size and words the largest.
 * bridgeAmountText() rounds to whole dollars before it tests the sign, so less than half a dollar
 * names no side.
 */
#include "BridgeSteps.h"

#include "NetWorthSentences.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace hw {

namespace {

// The translation tools file the texts of free functions under their namespace.
QString tr(const char* text) {
    return QCoreApplication::translate("hw", text);
}

// Whole dollars with the sign always written, a true minus sign for the negative.
QString signedDollars(double value, const QLocale& locale) {
    // Rounding comes before the sign test: -0.4 becomes -0, which is neither above nor below 0,
    // and reads as a plain zero amount.
    const double whole = std::round(value);
    const QString magnitude = formatMoney(std::fabs(whole), locale, 0);
    if (whole > 0)
        return QStringLiteral("+") + magnitude;
    if (whole < 0)
        return QStringLiteral("\u2212") + magnitude;
    return magnitude;
}

// What a step is, in words that fit "Most of the difference is ...".
QString inSentence(const BridgeStep& step) {
    if (step.kind == BridgeStep::Kind::AllYears)
        return tr("the years after the loan's term");
    if (step.kind == BridgeStep::Kind::LoanAndHome)
        return tr("the loan over time and the home's costs and income");
    // factor is set only for a share, so a total must not get here: bridgeSentence() has filtered
    // those out.
    switch (*step.factor) {
    case NetWorthFactor::InvestmentReturn:
        return tr("what invested money earns");
    case NetWorthFactor::BuyingSellingCosts:
        return tr("the costs of buying and selling");
    case NetWorthFactor::Upkeep:
        return tr("upkeep and association fees");
    case NetWorthFactor::MortgageInsurance:
        return tr("mortgage insurance");
    case NetWorthFactor::RentersInsurance:
        return tr("renter's insurance");
    case NetWorthFactor::IncomeTaxSaving:
        return tr("the tax saving after the standard deduction");
    case NetWorthFactor::GainsTax:
        return tr("tax on gains");
    }
    // Reached only by a value that is none of the enumerators; with no default case, compilers can
    // warn of one left out above.
    return QString();
}

QString joined(const QStringList& parts) {
    if (parts.size() <= 1)
        return parts.join(QString());
    // arg() with two texts fills both places in one pass, so a percent sign and digit inside a
    // part would not be taken for a place.
    return tr("%1 and %2")
        .arg(parts.mid(0, parts.size() - 1).join(QStringLiteral(", ")), parts.back());
}

} // namespace

QString netWorthFactorCaption(NetWorthFactor factor) {
    switch (factor) {
    case NetWorthFactor::InvestmentReturn:
        return tr("Investment return");
    case NetWorthFactor::BuyingSellingCosts:
        return tr("Buying and selling costs");
    case NetWorthFactor::Upkeep:
        return tr("Upkeep and HOA fees");
    case NetWorthFactor::MortgageInsurance:
        return tr("Mortgage insurance");
    case NetWorthFactor::RentersInsurance:
        return tr("Renter's insurance");
    case NetWorthFactor::IncomeTaxSaving:
        return tr("Income-tax saving");
    case NetWorthFactor::GainsTax:
        return tr("Tax on gains");
    }
    return QString();
}

std::vector<BridgeStep> bridgeSteps(const NetWorthBridge& bridge, bool yearsPastTerm) {
    std::vector<BridgeStep> steps;
    BridgeStep classic;
    classic.kind = BridgeStep::Kind::Classic;
    classic.caption = tr("Classic answer (costs only)");
    classic.amount = classic.after = bridge.Classic;
    steps.push_back(classic);

    // Ends at the classic answer plus the steps added below. The net-worth bar takes its own
    // figure from the bridge, so the last step meets it only when those parts add up to it.
    double running = bridge.Classic;
    // step is a copy: callers fill in the kind, caption and amount, and before and after are set
    // here. From 21,000 a step of -50,000 runs to -29,000, where the next one starts.
    const auto add = [&](BridgeStep step) {
        step.before = running;
        running += step.amount;
        step.after = running;
        steps.push_back(step);
    };
    if (yearsPastTerm) {
        BridgeStep years;
        years.kind = BridgeStep::Kind::AllYears;
        years.caption = tr("Years after the loan's term");
        years.amount = bridge.AllYears;
        add(years);
    }
    if (bridge.LoanAndHome != 0) {
        BridgeStep beyond;
        beyond.kind = BridgeStep::Kind::LoanAndHome;
        beyond.caption = tr("Loan over time, rent and one-off costs");
        beyond.amount = bridge.LoanAndHome;
        add(beyond);
    }
    // The index serves both the enumeration and Shares, so the enumerators must run from 0 without
    // gaps in the order of Shares.
    for (int32_t i = 0; i < NetWorthFactorCount; ++i) {
        BridgeStep share;
        share.kind = BridgeStep::Kind::Share;
        share.factor = static_cast<NetWorthFactor>(i);
        share.caption = netWorthFactorCaption(*share.factor);
        share.amount = bridge.Shares[std::size_t(i)];
        add(share);
    }

    BridgeStep fair;
    fair.kind = BridgeStep::Kind::NetWorth;
    fair.caption = tr("Net-worth answer");
    fair.amount = fair.after = bridge.NetWorth;
    steps.push_back(fair);
    return steps;
}

QString bridgeAmountText(const BridgeStep& step, const QLocale& locale) {
    const double whole = std::round(step.amount);
    if (step.isTotal()) {
        const QString money = formatMoney(std::fabs(whole), locale, 0);
        if (whole > 0)
            return tr("buying ahead by %1").arg(money);
        if (whole < 0)
            return tr("renting ahead by %1").arg(money);
        return tr("level");
    }
    if (whole > 0)
        return tr("%1, towards buying").arg(signedDollars(whole, locale));
    if (whole < 0)
        return tr("%1, towards renting").arg(signedDollars(whole, locale));
    return tr("none");
}

QString bridgeSentence(const NetWorthBridge& bridge, bool yearsPastTerm, const QLocale& locale) {
    const double classic = std::round(bridge.Classic);
    QString text;
    if (classic > 0)
        text = tr("The classic comparison counts costs only and says buying saves %1");
    else if (classic < 0)
        text = tr("The classic comparison counts costs only and says renting saves %1");
    else
        text = tr("The classic comparison counts costs only and calls it a toss-up");
    // Filled in before the second half is appended: both halves use %1, and a single arg() would
    // put the same amount into both.
    text = text.arg(formatMoney(std::fabs(classic), locale, 0));

    const double fair = std::round(bridge.NetWorth);
    if (fair > 0)
        text += tr("; counting what each household would own, buying comes out %1 ahead.");
    else if (fair < 0)
        text += tr("; counting what each household would own, renting comes out %1 ahead.");
    else
        text += tr("; counting what each household would own, the two come out level.");
    text = text.arg(formatMoney(std::fabs(fair), locale, 0));

    std::vector<BridgeStep> steps;
    for (const BridgeStep& step : bridgeSteps(bridge, yearsPastTerm)) {
        // The size is tested unrounded: a step of 0.60 is left out although it would round to a
        // dollar.
        if (!step.isTotal() && std::fabs(step.amount) >= 1)
            steps.push_back(step);
    }
    // Stable, so steps of equal size keep the order of the bridge. Of 98,221, 40,000, 5,000 and
    // 300 in size, the first three are kept.
    std::stable_sort(steps.begin(), steps.end(), [](const BridgeStep& a, const BridgeStep& b) {
        return std::fabs(a.amount) > std::fabs(b.amount);
    });
    if (steps.size() > 3)
        steps.resize(3);
    QStringList parts;
    for (const BridgeStep& step : steps)
        parts << (step.amount > 0 ? tr("%1 (%2 towards buying)") : tr("%1 (%2 towards renting)"))
                     .arg(inSentence(step),
                          formatMoney(std::fabs(std::round(step.amount)), locale, 0));
    if (parts.isEmpty())
        return text;
    return text + QLatin1Char(' ') +
           (parts.size() == 1 ? tr("The difference is %1.") : tr("Most of the difference is %1."))
               .arg(joined(parts));
}

} // namespace hw
