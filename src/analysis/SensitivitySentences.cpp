#include "SensitivitySentences.h"

#include "ChartStyle.h"
#include "InputCatalogue.h"
#include "NetWorthSentences.h"
#include "SensitivityInputs.h"

#include <QCoreApplication>

#include <cmath>

namespace hw {

namespace {

QString yearsText(int32_t years) {
    return years == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(years);
}

// A rate that may be negative, as a gain or a loss: "gain more than 3.214 %", "lose less than
// 1.5 %".
QString rateCondition(const char* gainVerb, const char* lossVerb, double value, bool more,
                      const QLocale& locale) {
    const double rounded = std::round(value * 1000) / 1000;
    if (rounded < 0)
        return QStringLiteral("%1 %2 than %3")
            .arg(QLatin1String(lossVerb), more ? QStringLiteral("less") : QStringLiteral("more"),
                 chart::percent(-rounded, locale));
    return QStringLiteral("%1 %2 than %3")
        .arg(QLatin1String(gainVerb), more ? QStringLiteral("more") : QStringLiteral("less"),
             chart::percent(rounded, locale));
}

QString condition(FlipInput input, const FlipPoint& flip, const QLocale& locale) {
    const bool above = flip.BuyingAheadAbove;
    const QString moreOrLess = above ? QStringLiteral("more") : QStringLiteral("less");
    switch (input) {
    case FlipInput::CurrentRent:
        return QStringLiteral("the rent is %1 than %2 a month")
            .arg(moreOrLess, formatMoney(flip.Value, locale));
    case FlipInput::HomeAppreciationPercentage:
        return QStringLiteral("homes ") + rateCondition("gain", "lose", flip.Value, above, locale) +
               QStringLiteral(" a year");
    case FlipInput::InvestmentReturn:
        return QStringLiteral("investments ") +
               rateCondition("return", "lose", flip.Value, above, locale) +
               QStringLiteral(" a year");
    case FlipInput::InterestRate:
        return QStringLiteral("the mortgage rate is %1 than %2")
            .arg(moreOrLess, chart::percent(flip.Value, locale));
    case FlipInput::PurchasePrice:
        return QStringLiteral("the home costs %1 than %2")
            .arg(moreOrLess, formatMoney(flip.Value, locale));
    case FlipInput::HouseholdIncome:
        return QStringLiteral("the household earns %1 than %2 in year 1")
            .arg(moreOrLess, formatMoney(flip.Value, locale));
    }
    return QString();
}

QString rangeText(FlipInput input, const FlipRange& range, const QLocale& locale) {
    switch (input) {
    case FlipInput::CurrentRent:
        return QStringLiteral("No rent from %1 to %2 a month")
            .arg(formatMoney(range.Low, locale), formatMoney(range.High, locale));
    case FlipInput::HomeAppreciationPercentage:
        return QStringLiteral("No home appreciation from %1 to %2 a year")
            .arg(chart::percent(range.Low, locale), chart::percent(range.High, locale));
    case FlipInput::InvestmentReturn:
        return QStringLiteral("No investment return from %1 to %2 a year")
            .arg(chart::percent(range.Low, locale), chart::percent(range.High, locale));
    case FlipInput::InterestRate:
        return QStringLiteral("No mortgage rate from %1 to %2")
            .arg(chart::percent(range.Low, locale), chart::percent(range.High, locale));
    case FlipInput::PurchasePrice:
        return QStringLiteral("No price from %1 to %2")
            .arg(formatMoney(range.Low, locale), formatMoney(range.High, locale));
    case FlipInput::HouseholdIncome:
        return QStringLiteral("No household income from %1 to %2")
            .arg(formatMoney(range.Low, locale), formatMoney(range.High, locale));
    }
    return QString();
}

} // namespace

QString flipPointSentence(FlipInput input, const std::optional<FlipPoint>& flip,
                          const FlipRange& range, double currentValue, bool buyingAheadNow,
                          const QLocale& locale) {
    if (flip)
        return QStringLiteral("Buying comes out ahead if ") + condition(input, *flip, locale) +
               QLatin1Char('.');
    const QString none = rangeText(input, range, locale) + QStringLiteral(" flips the answer");
    // The side at the current value holds across the whole range only if that value is in it.
    if (!(currentValue >= range.Low && currentValue <= range.High))
        return none + QLatin1Char('.');
    return none + (buyingAheadNow ? QStringLiteral(": buying comes out ahead throughout.")
                                  : QStringLiteral(": renting comes out ahead throughout."));
}

double flipInputValue(FlipInput input, const RentBuyInputs& inputs,
                      const NetWorthAssumptions& assumptions) {
    switch (input) {
    case FlipInput::CurrentRent:
        return inputs.CurrentRent;
    case FlipInput::HomeAppreciationPercentage:
        return inputs.HomeAppreciationPercentage;
    case FlipInput::InvestmentReturn:
        return assumptions.InvestmentReturn;
    case FlipInput::InterestRate:
        return inputs.InterestRate;
    case FlipInput::PurchasePrice:
        return inputs.PurchasePrice;
    case FlipInput::HouseholdIncome:
        return assumptions.HouseholdIncome;
    }
    return 0;
}

QString flipPointSentence(FlipInput input, const FlipPoints& flips, const RentBuyInputs& inputs,
                          const NetWorthAssumptions& assumptions, double advantage,
                          const QLocale& locale) {
    return flipPointSentence(input, flips[input], flipRange(input, inputs, assumptions),
                             flipInputValue(input, inputs, assumptions), advantage >= 0, locale);
}

QString assumptionFlipSentence(const AssumptionFlipPoint& flip, const RentBuyInputs& inputs,
                               const NetWorthAssumptions& assumptions, double advantage,
                               const QLocale& locale) {
    const InputInfo* info = findInput(std::string_view(flip.Key ? flip.Key : ""));
    if (!info)
        return QString();
    Scenario values;
    values.Inputs = inputs;
    values.NetWorth = assumptions;
    const auto shown = [&](double value) {
        if (info->Kind == InputKind::Money)
            return formatMoney(value, locale);
        if (info->Kind == InputKind::Percent)
            return chart::percent(value, locale);
        return locale.toString(value, 'g', 6);
    };
    const QString caption = inputCaption(*info);
    if (flip.Point) {
        return (flip.Point->BuyingAheadAbove
                    ? QCoreApplication::translate("hw", "%1: buying comes out ahead above %2.")
                    : QCoreApplication::translate("hw", "%1: buying comes out ahead below %2."))
            .arg(caption, shown(flip.Point->Value));
    }
    const FlipRange range = flipRangeOf(*info, values);
    return (advantage >= 0 ? QCoreApplication::translate(
                                 "hw", "%1: no value from %2 to %3 flips the answer; buying "
                                       "comes out ahead throughout.")
                           : QCoreApplication::translate(
                                 "hw", "%1: no value from %2 to %3 flips the answer; renting "
                                       "comes out ahead throughout."))
        .arg(caption, shown(range.Low), shown(range.High));
}

QString minimumYearsSentence(std::optional<int32_t> years) {
    if (years)
        return QStringLiteral("Buying comes out ahead if you stay at least %1.")
            .arg(yearsText(*years));
    return QStringLiteral("Buying is still behind after %1, so no stay of up to %1 flips the "
                          "answer.")
        .arg(yearsText(MinimumYearsHorizon));
}

QString advantageSentence(double advantage, int32_t years, const QLocale& locale) {
    const QString after = QStringLiteral("After ") + yearsText(years) + QStringLiteral(", ");
    switch (netWorthVerdict(advantage)) {
    case NetWorthVerdict::BuyingAhead:
        return after + QStringLiteral("buying is ahead by %1.").arg(formatMoney(advantage, locale));
    case NetWorthVerdict::RentingAhead:
        return after +
               QStringLiteral("renting is ahead by %1.").arg(formatMoney(-advantage, locale));
    case NetWorthVerdict::TossUp:
        break;
    }
    return after + QStringLiteral("renting and buying come out even.");
}

namespace {

QString tornadoCaption(const InputInfo* input, const std::string& key) {
    if (input && input->ShortCaption)
        return inputShortCaption(*input);
    return QString::fromStdString(key);
}

QString tornadoValue(const InputInfo* input, double value, const QLocale& locale) {
    if (input && input->Kind == InputKind::Money)
        return chart::moneyShort(value, locale);
    if (input && input->Kind == InputKind::Years)
        return yearsText(int32_t(std::lround(value)));
    return chart::percent(value, locale);
}

} // namespace

QString tornadoCaption(const std::string& key) {
    return tornadoCaption(findInput(key), key);
}

QString tornadoCaption(TornadoInput input) {
    return tornadoCaption(&inputOf(input), inputKey(input));
}

QString tornadoValue(const std::string& key, double value, const QLocale& locale) {
    return tornadoValue(findInput(key), value, locale);
}

QString tornadoValue(TornadoInput input, double value, const QLocale& locale) {
    return tornadoValue(&inputOf(input), value, locale);
}

ChanceTier chanceTier(double chanceBuyingAhead) {
    // A share of paths is a ratio of whole numbers; the margin keeps 0.6 from falling just short
    // of 60 % through rounding.
    const double percent = chanceBuyingAhead * 100;
    constexpr double margin = 1e-9;
    if (percent >= 80 - margin)
        return ChanceTier::BuyingVeryLikely;
    if (percent >= 60 - margin)
        return ChanceTier::BuyingMoreLikely;
    if (percent > 40 + margin)
        return ChanceTier::TooCloseToCall;
    if (percent > 20 + margin)
        return ChanceTier::RentingMoreLikely;
    return ChanceTier::RentingVeryLikely;
}

QString chanceTierText(ChanceTier tier) {
    switch (tier) {
    case ChanceTier::BuyingVeryLikely:
        return QStringLiteral("Buying very likely comes out ahead");
    case ChanceTier::BuyingMoreLikely:
        return QStringLiteral("Buying more likely");
    case ChanceTier::TooCloseToCall:
        return QStringLiteral("Too close to call");
    case ChanceTier::RentingMoreLikely:
        return QStringLiteral("Renting more likely");
    case ChanceTier::RentingVeryLikely:
        return QStringLiteral("Renting very likely comes out ahead");
    }
    return QString();
}

QString chanceSentence(int32_t years, double chanceBuyingAhead, int32_t paths,
                       const std::optional<double>& fixedRateAdvantage, const QLocale& locale) {
    QString sentence =
        QStringLiteral("Buying comes out ahead after %1 in %2 of %3 simulated futures.")
            .arg(yearsText(years), chanceText(chanceBuyingAhead, locale),
                 chart::wholeNumber(paths, locale));
    if (!fixedRateAdvantage)
        return sentence;
    const double fixed = *fixedRateAdvantage;
    switch (netWorthVerdict(fixed)) {
    case NetWorthVerdict::BuyingAhead:
        return sentence + QStringLiteral(" At the fixed rates buying is ahead by %1.")
                              .arg(formatMoney(fixed, locale));
    case NetWorthVerdict::RentingAhead:
        return sentence + QStringLiteral(" At the fixed rates renting is ahead by %1.")
                              .arg(formatMoney(-fixed, locale));
    case NetWorthVerdict::TossUp:
        break;
    }
    return sentence + QStringLiteral(" At the fixed rates the two come out even.");
}

QString chanceText(double share, const QLocale& locale) {
    return locale.toString(share * 100, 'f', 1) + QStringLiteral(" %");
}

} // namespace hw
