#include "SensitivitySentences.h"

#include "ChartStyle.h"
#include "InputCatalogue.h"
#include "NetWorthSentences.h"
#include "SensitivityInputs.h"

#include <QCoreApplication>

#include <cmath>

namespace hw {

// The sentences are free functions; their texts are filed under this name for the translators.
struct SensitivitySentences {
    Q_DECLARE_TR_FUNCTIONS(hw::SensitivitySentences)
};

namespace {

QString yearsText(int32_t years) {
    return years == 1 ? SensitivitySentences::tr("%n year", nullptr, years)
                      : SensitivitySentences::tr("%n years", nullptr, years);
}

// The flip point's sentence. A rate that may be negative reads as a gain or a loss: "homes gain
// more than 3.214 %", "homes lose less than 1.5 %".
QString flipSentence(FlipInput input, const FlipPoint& flip, const QLocale& locale) {
    const bool above = flip.BuyingAheadAbove;
    const double rate = std::round(flip.Value * 1000) / 1000;
    // Whole dollars, as the other sentences have them; the flip point is no sharper than that.
    const QString money = formatMoney(flip.Value, locale, 0);
    const QString gain = chart::percent(rate, locale);
    const QString loss = chart::percent(-rate, locale);
    switch (input) {
    case FlipInput::CurrentRent:
        return (above ? SensitivitySentences::tr(
                            "Buying comes out ahead if the rent is more than %1 a month.")
                      : SensitivitySentences::tr(
                            "Buying comes out ahead if the rent is less than %1 a month."))
            .arg(money);
    case FlipInput::HomeAppreciationPercentage:
        if (rate < 0)
            return (above ? SensitivitySentences::tr(
                                "Buying comes out ahead if homes lose less than %1 a year.")
                          : SensitivitySentences::tr(
                                "Buying comes out ahead if homes lose more than %1 a year."))
                .arg(loss);
        return (above ? SensitivitySentences::tr(
                            "Buying comes out ahead if homes gain more than %1 a year.")
                      : SensitivitySentences::tr(
                            "Buying comes out ahead if homes gain less than %1 a year."))
            .arg(gain);
    case FlipInput::InvestmentReturn:
        if (rate < 0)
            return (above ? SensitivitySentences::tr(
                                "Buying comes out ahead if investments lose less than %1 a year.")
                          : SensitivitySentences::tr(
                                "Buying comes out ahead if investments lose more than %1 a year."))
                .arg(loss);
        return (above ? SensitivitySentences::tr(
                            "Buying comes out ahead if investments return more than %1 a year.")
                      : SensitivitySentences::tr(
                            "Buying comes out ahead if investments return less than %1 a year."))
            .arg(gain);
    case FlipInput::InterestRate:
        return (above ? SensitivitySentences::tr(
                            "Buying comes out ahead if the mortgage rate is more than %1.")
                      : SensitivitySentences::tr(
                            "Buying comes out ahead if the mortgage rate is less than %1."))
            .arg(chart::percent(flip.Value, locale));
    case FlipInput::PurchasePrice:
        return (above ? SensitivitySentences::tr(
                            "Buying comes out ahead if the home costs more than %1.")
                      : SensitivitySentences::tr(
                            "Buying comes out ahead if the home costs less than %1."))
            .arg(money);
    case FlipInput::HouseholdIncome:
        return (above
                    ? SensitivitySentences::tr(
                          "Buying comes out ahead if the household earns more than %1 in year 1.")
                    : SensitivitySentences::tr(
                          "Buying comes out ahead if the household earns less than %1 in year 1."))
            .arg(money);
    }
    return QString();
}

// "No rent from $0.00 to $100,000.00 a month", the subject of "... flips the answer".
QString rangeText(FlipInput input, const FlipRange& range, const QLocale& locale) {
    const auto money = [&](const char* text) {
        return SensitivitySentences::tr(text).arg(formatMoney(range.Low, locale),
                                                  formatMoney(range.High, locale));
    };
    const auto rate = [&](const char* text) {
        return SensitivitySentences::tr(text).arg(chart::percent(range.Low, locale),
                                                  chart::percent(range.High, locale));
    };
    switch (input) {
    case FlipInput::CurrentRent:
        return money(
            QT_TRANSLATE_NOOP("hw::SensitivitySentences", "No rent from %1 to %2 a month"));
    case FlipInput::HomeAppreciationPercentage:
        return rate(QT_TRANSLATE_NOOP("hw::SensitivitySentences",
                                      "No home appreciation from %1 to %2 a year"));
    case FlipInput::InvestmentReturn:
        return rate(QT_TRANSLATE_NOOP("hw::SensitivitySentences",
                                      "No investment return from %1 to %2 a year"));
    case FlipInput::InterestRate:
        return rate(
            QT_TRANSLATE_NOOP("hw::SensitivitySentences", "No mortgage rate from %1 to %2"));
    case FlipInput::PurchasePrice:
        return money(QT_TRANSLATE_NOOP("hw::SensitivitySentences", "No price from %1 to %2"));
    case FlipInput::HouseholdIncome:
        return money(
            QT_TRANSLATE_NOOP("hw::SensitivitySentences", "No household income from %1 to %2"));
    }
    return QString();
}

} // namespace

QString flipPointSentence(FlipInput input, const std::optional<FlipPoint>& flip,
                          const FlipRange& range, double currentValue, bool buyingAheadNow,
                          const QLocale& locale) {
    if (flip)
        return flipSentence(input, *flip, locale);
    const QString none = rangeText(input, range, locale);
    // The side at the current value holds across the whole range only if that value is in it.
    if (!(currentValue >= range.Low && currentValue <= range.High))
        return SensitivitySentences::tr("%1 flips the answer.").arg(none);
    return (buyingAheadNow ? SensitivitySentences::tr(
                                 "%1 flips the answer: buying comes out ahead throughout.")
                           : SensitivitySentences::tr(
                                 "%1 flips the answer: renting comes out ahead throughout."))
        .arg(none);
}

std::vector<FlipInput> flipSentenceInputs(bool federalTaxes) {
    std::vector<FlipInput> inputs(FlipSentenceOrder.begin(), FlipSentenceOrder.end());
    if (federalTaxes)
        inputs.push_back(FlipInput::HouseholdIncome);
    return inputs;
}

std::vector<FixedFlipLine> fixedFlipLines(bool federalTaxes) {
    std::vector<FixedFlipLine> lines;
    for (const FlipInput input : flipSentenceInputs(federalTaxes)) {
        lines.push_back({QLatin1String(inputKey(input)), input});
        if (input == FlipSentenceOrder.front())
            lines.push_back({QLatin1String(MinimumYearsLine), std::nullopt});
    }
    return lines;
}

std::vector<FlipLine> flipLines(const SensitivityResult& r, const RentBuyInputs& inputs,
                                const NetWorthAssumptions& assumptions, const QLocale& locale) {
    std::vector<FlipLine> lines;
    for (const FixedFlipLine& line : fixedFlipLines(r.FederalTaxes))
        lines.push_back({line.Name, line.Input ? flipPointSentence(*line.Input, r.Flip, inputs,
                                                                   assumptions, r.Advantage, locale)
                                               : minimumYearsSentence(r.Flip.MinimumYears)});
    for (const AssumptionFlipPoint& flip : r.More)
        lines.push_back({QLatin1String(flip.Key),
                         assumptionFlipSentence(flip, inputs, assumptions, r.Advantage, locale)});
    return lines;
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
        return SensitivitySentences::tr("Buying comes out ahead if you stay at least %1.")
            .arg(yearsText(*years));
    return SensitivitySentences::tr(
               "Buying is still behind after %1, so no stay of up to %1 flips the answer.")
        .arg(yearsText(MinimumYearsHorizon));
}

QString advantageSentence(double advantage, int32_t years, const QLocale& locale) {
    const QString after = yearsText(years);
    switch (netWorthVerdict(advantage)) {
    case NetWorthVerdict::BuyingAhead:
        return SensitivitySentences::tr("After %1, buying is ahead by %2.")
            .arg(after, formatMoney(advantage, locale, 0));
    case NetWorthVerdict::RentingAhead:
        return SensitivitySentences::tr("After %1, renting is ahead by %2.")
            .arg(after, formatMoney(-advantage, locale, 0));
    case NetWorthVerdict::TossUp:
        break;
    }
    return SensitivitySentences::tr("After %1, renting and buying come out even.").arg(after);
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
        return SensitivitySentences::tr("Buying very likely comes out ahead");
    case ChanceTier::BuyingMoreLikely:
        return SensitivitySentences::tr("Buying more likely");
    case ChanceTier::TooCloseToCall:
        return SensitivitySentences::tr("Too close to call");
    case ChanceTier::RentingMoreLikely:
        return SensitivitySentences::tr("Renting more likely");
    case ChanceTier::RentingVeryLikely:
        return SensitivitySentences::tr("Renting very likely comes out ahead");
    }
    return QString();
}

QString chanceSentence(int32_t years, double chanceBuyingAhead, int32_t paths,
                       const std::optional<double>& fixedRateAdvantage, const QLocale& locale) {
    const QString sentence =
        SensitivitySentences::tr("Buying comes out ahead after %1 in %2 of %3 simulated futures.")
            .arg(yearsText(years), chanceText(chanceBuyingAhead, locale),
                 chart::wholeNumber(paths, locale));
    if (!fixedRateAdvantage)
        return sentence;
    const double fixed = *fixedRateAdvantage;
    QString atFixedRates;
    switch (netWorthVerdict(fixed)) {
    case NetWorthVerdict::BuyingAhead:
        atFixedRates = SensitivitySentences::tr("At the fixed rates buying is ahead by %1.")
                           .arg(formatMoney(fixed, locale, 0));
        break;
    case NetWorthVerdict::RentingAhead:
        atFixedRates = SensitivitySentences::tr("At the fixed rates renting is ahead by %1.")
                           .arg(formatMoney(-fixed, locale, 0));
        break;
    case NetWorthVerdict::TossUp:
        atFixedRates = SensitivitySentences::tr("At the fixed rates the two come out even.");
        break;
    }
    return sentence + QLatin1Char(' ') + atFixedRates;
}

QString chanceText(double share, const QLocale& locale) {
    return locale.toString(share * 100, 'f', 1) + QStringLiteral(" %");
}

} // namespace hw
