#include "NetWorthSentences.h"

#include "MathErrors.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hw {

// The sentences are free functions; their texts are filed under this name for the translators.
struct NetWorthSentences {
    Q_DECLARE_TR_FUNCTIONS(hw::NetWorthSentences)
};

namespace {

QString yearsText(int32_t years) {
    return years == 1 ? NetWorthSentences::tr("%n year", nullptr, years)
                      : NetWorthSentences::tr("%n years", nullptr, years);
}

double advantageAtHorizon(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions) {
    const std::vector<NetWorthYear> years = netWorthYears(inputs, assumptions);
    if (years.empty())
        throw std::invalid_argument("no years");
    return years.back().NetWorthBuy - years.back().NetWorthRent;
}

// The assumptions with one fair cost taken out, as the classic comparison would count it.
NetWorthAssumptions without(NetWorthAssumptions a, FairCostEffect::Kind kind) {
    switch (kind) {
    case FairCostEffect::InvestmentReturn:
        a.InvestmentReturn = 0;
        break;
    case FairCostEffect::BuyingAndSellingCosts:
        a.BuyingCosts = 0;
        a.SellingCosts = 0;
        break;
    case FairCostEffect::Maintenance:
        a.Maintenance = 0;
        break;
    case FairCostEffect::AssociationFees:
        a.MonthlyHOA = 0;
        break;
    case FairCostEffect::MortgageInsurance:
        a.PMIRate = 0;
        break;
    case FairCostEffect::RentersInsurance:
        a.RentersInsurance = 0;
        break;
    case FairCostEffect::GainsTax:
        a.CapitalGainsTaxRate = 0;
        break;
    case FairCostEffect::StandardDeduction:
        // The classic comparison deducts all interest and property tax.
        a.StandardDeduction = 0;
        a.OtherDeductions = 0;
        break;
    }
    return a;
}

// What the classic comparison leaves out, in words that fit "it leaves out ...". The return
// on invested money helps renting when the down payment is what earns it, and buying when the
// owner's monthly savings are.
QString fairCostName(const FairCostEffect& e) {
    switch (e.kind) {
    case FairCostEffect::InvestmentReturn:
        return e.effect < 0
                   ? NetWorthSentences::tr("what the down payment would have earned")
                   : NetWorthSentences::tr("what the owner's monthly savings would have earned");
    case FairCostEffect::BuyingAndSellingCosts:
        return NetWorthSentences::tr("the costs of buying and selling");
    case FairCostEffect::Maintenance:
        return NetWorthSentences::tr("upkeep");
    case FairCostEffect::AssociationFees:
        return NetWorthSentences::tr("association fees");
    case FairCostEffect::MortgageInsurance:
        return NetWorthSentences::tr("mortgage insurance");
    case FairCostEffect::RentersInsurance:
        return NetWorthSentences::tr("renter's insurance");
    case FairCostEffect::GainsTax:
        return NetWorthSentences::tr("tax on gains");
    case FairCostEffect::StandardDeduction:
        return NetWorthSentences::tr("the standard deduction most households would take anyway");
    }
    return QString();
}

int score(RentBuyVerdict v) {
    return v == RentBuyVerdict::BuyingSaves ? 1 : v == RentBuyVerdict::RentingSaves ? -1 : 0;
}

int score(NetWorthVerdict v) {
    return v == NetWorthVerdict::BuyingAhead ? 1 : v == NetWorthVerdict::RentingAhead ? -1 : 0;
}

QString classicSays(RentBuyVerdict classic) {
    switch (classic) {
    case RentBuyVerdict::BuyingSaves:
        return NetWorthSentences::tr("The classic comparison says BUYING saves money");
    case RentBuyVerdict::RentingSaves:
        return NetWorthSentences::tr("The classic comparison says RENTING saves money");
    case RentBuyVerdict::TossUp:
        break;
    }
    return NetWorthSentences::tr("The classic comparison calls it a toss-up");
}

// "a, b and c"
QString joined(const QStringList& parts) {
    if (parts.size() <= 1)
        return parts.join(QString());
    return NetWorthSentences::tr("%1 and %2")
        .arg(parts.mid(0, parts.size() - 1).join(NetWorthSentences::tr(", ")), parts.back());
}

} // namespace

// The sentences round to whole dollars: over years of assumed returns the cents say nothing. The
// tables beside them keep the cents.
QString netWorthHeadline(const NetWorthResult& result, int32_t years, const QLocale& locale) {
    const QString after = yearsText(years);
    switch (result.Verdict) {
    case NetWorthVerdict::RentingAhead:
        return NetWorthSentences::tr("After %1, renting leaves you %2 better off.")
            .arg(after, formatMoney(-result.Advantage, locale, 0));
    case NetWorthVerdict::BuyingAhead:
        return NetWorthSentences::tr("After %1, buying leaves you %2 better off.")
            .arg(after, formatMoney(result.Advantage, locale, 0));
    case NetWorthVerdict::TossUp:
        break;
    }
    return NetWorthSentences::tr("After %1, buying and renting leave you equally well off.")
        .arg(after);
}

QString breakEvenRentSentence(const NetWorthResult& result, const QLocale& locale) {
    if (result.BreakEvenRent) {
        const QString rent = formatMoney(*result.BreakEvenRent, locale, 0);
        // The advantage of buying never falls as the rent rises, so the side that gains above
        // the break-even rent is buying.
        if (result.Verdict == NetWorthVerdict::BuyingAhead)
            return NetWorthSentences::tr("Renting comes out ahead at a rent below %1 a month.")
                .arg(rent);
        return NetWorthSentences::tr("Buying comes out ahead at a rent above %1 a month.")
            .arg(rent);
    }
    if (result.Advantage >= 0)
        return NetWorthSentences::tr("Buying comes out ahead at any rent.");
    return NetWorthSentences::tr("Buying does not come out ahead at any rent.");
}

std::vector<FairCostEffect> fairCostEffects(const RentBuyInputs& inputs,
                                            const NetWorthAssumptions& assumptions,
                                            double advantage) {
    std::vector<FairCostEffect> effects;
    for (int k = FairCostEffect::InvestmentReturn; k <= FairCostEffect::StandardDeduction; ++k) {
        const auto kind = static_cast<FairCostEffect::Kind>(k);
        try {
            const double left = advantageAtHorizon(inputs, without(assumptions, kind));
            effects.push_back({kind, advantage - left});
        } catch (const EMathError&) {
        } catch (const std::invalid_argument&) {
        }
    }
    return effects;
}

bool verdictsAgree(RentBuyVerdict classic, NetWorthVerdict netWorth) {
    return score(classic) == score(netWorth);
}

QString classicContrastSentence(RentBuyVerdict classic, int32_t classicYears,
                                const NetWorthResult& result, int32_t years,
                                const std::vector<FairCostEffect>& effects, const QLocale& locale) {
    const int gap = score(result.Verdict) - score(classic);
    if (gap == 0)
        return QString();
    // The costs that push the answer from the classic verdict towards this one.
    std::vector<FairCostEffect> tipping;
    for (const FairCostEffect& e : effects) {
        if (std::fabs(e.effect) >= TossUpMargin && (gap < 0) == (e.effect < 0))
            tipping.push_back(e);
    }
    std::stable_sort(tipping.begin(), tipping.end(),
                     [](const FairCostEffect& a, const FairCostEffect& b) {
                         return std::fabs(a.effect) > std::fabs(b.effect);
                     });
    if (tipping.size() > 3)
        tipping.resize(3);

    QStringList parts;
    for (const FairCostEffect& e : tipping)
        parts << NetWorthSentences::tr("%1 (%2)").arg(fairCostName(e),
                                                      formatMoney(std::fabs(e.effect), locale));
    const QString says = classicSays(classic);
    const QString term = yearsText(std::max<int32_t>(classicYears, 0));
    if (classicYears < years) {
        if (parts.isEmpty())
            return NetWorthSentences::tr("%1 because it covers only %2, the loan's term.")
                .arg(says, term);
        return NetWorthSentences::tr(
                   "%1 because it leaves out %2, and it covers only %3, the loan's term.")
            .arg(says, joined(parts), term);
    }
    if (parts.isEmpty())
        return NetWorthSentences::tr("%1; it adds up what each side pays, where this comparison "
                                     "counts what each would own.")
            .arg(says);
    return NetWorthSentences::tr("%1 because it leaves out %2.").arg(says, joined(parts));
}

} // namespace hw
