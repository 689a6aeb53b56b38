#pragma once

// The sensitivity and uncertainty views' answers in words: what would have to be true for buying
// to come out ahead, how the tornado names its inputs and their values, and the verdict on the
// chance that buying comes out ahead.

#include "NetWorth.h"
#include "Sensitivity.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hw {

// "Buying comes out ahead if homes gain more than 3.214 % a year." for a flip point; for none,
// that no value within the input's range flips the answer and, when the current value lies in
// that range, which side is ahead throughout it.
QString flipPointSentence(FlipInput input, const std::optional<FlipPoint>& flip,
                          const FlipRange& range, double currentValue, bool buyingAheadNow,
                          const QLocale& locale = QLocale());

// The order in which the flip points are read: the market first, then the money. The shortest
// stay is read after the first of them.
inline constexpr std::array<FlipInput, 5> FlipSentenceOrder = {
    FlipInput::HomeAppreciationPercentage, FlipInput::InvestmentReturn, FlipInput::CurrentRent,
    FlipInput::InterestRate, FlipInput::PurchasePrice};

// The flip points a view reads, in order: FlipSentenceOrder, then HouseholdIncome where the tax
// model (the Federal one) gives it a part to play.
std::vector<FlipInput> flipSentenceInputs(bool federalTaxes);

// A line of what would have to be true, by the name the Sensitivity tab gives its label
// ("lblFlip" + Name): the input's key, or MinimumYearsLine for the shortest stay.
inline constexpr char MinimumYearsLine[] = "MinimumYears";
struct FixedFlipLine {
    QString Name;
    std::optional<FlipInput> Input; // none for the shortest stay
};
// The lines every result has, in the order they are read: flipSentenceInputs() with the shortest
// stay after the first of them.
std::vector<FixedFlipLine> fixedFlipLines(bool federalTaxes);

struct FlipLine {
    QString Name;
    QString Text;
};

// The value an input of the flip points has among the given inputs.
double flipInputValue(FlipInput input, const RentBuyInputs& inputs,
                      const NetWorthAssumptions& assumptions);

// The sentence of one input's flip point among the given inputs, whose advantage of buying is
// `advantage`, with the range searched as flipRange() gives it.
QString flipPointSentence(FlipInput input, const FlipPoints& flips, const RentBuyInputs& inputs,
                          const NetWorthAssumptions& assumptions, double advantage,
                          const QLocale& locale = QLocale());

// The sentence of the flip point of another assumption (sensitivity()'s More), named by its
// caption: "Rate margin: buying comes out ahead below 2.583 %."; for none, that no value in the
// range searched (flipRangeOf()) flips the answer, and which side is ahead throughout it.
QString assumptionFlipSentence(const AssumptionFlipPoint& flip, const RentBuyInputs& inputs,
                               const NetWorthAssumptions& assumptions, double advantage,
                               const QLocale& locale = QLocale());

// "Buying comes out ahead if you stay at least 14 years."; for none, that buying is still behind
// after MinimumYearsHorizon years.
QString minimumYearsSentence(std::optional<int32_t> years);

// What a result says would have to be true, line by line in the order the Sensitivity tab shows
// and the report prints it: the fixed lines of its tax model, then the flip points of the other
// assumptions in play (More), each under its key.
std::vector<FlipLine> flipLines(const SensitivityResult& result, const RentBuyInputs& inputs,
                                const NetWorthAssumptions& assumptions,
                                const QLocale& locale = QLocale());

// "After 8 years, renting is ahead by $46,603.64." and its buying and toss-up forms.
QString advantageSentence(double advantage, int32_t years, const QLocale& locale = QLocale());

// The input of a tornado row as the window names it, e.g. "Home appreciation" for
// "HomeAppreciationPercentage"; the key itself when it is not one of the tornado's.
QString tornadoCaption(const std::string& key);
QString tornadoCaption(TornadoInput input);

// A tornado row's low or high value as its input reads: "$769.50", "1.5 %", "11 years".
QString tornadoValue(const std::string& key, double value, const QLocale& locale = QLocale());
QString tornadoValue(TornadoInput input, double value, const QLocale& locale = QLocale());

// How likely buying is to come out ahead, from the share of paths in which it does (0 to 1).
// The tiers are symmetric: 80 % and 60 % belong to the buying tiers, 40 % and 20 % to the
// renting ones, so that swapping the sides swaps the verdicts.
enum class ChanceTier {
    BuyingVeryLikely,  // 80 % or more
    BuyingMoreLikely,  // 60 % to under 80 %
    TooCloseToCall,    // over 40 % to under 60 %
    RentingMoreLikely, // over 20 % to 40 %
    RentingVeryLikely, // 20 % or less
};
ChanceTier chanceTier(double chanceBuyingAhead);

// "Buying very likely comes out ahead", "Buying more likely", "Too close to call", "Renting more
// likely", "Renting very likely comes out ahead".
QString chanceTierText(ChanceTier tier);

// "Buying comes out ahead after 8 years in 4.3 % of 10,000 simulated futures." followed, when
// the advantage at the fixed rates is known, by which side those rates favour and by how much.
QString chanceSentence(int32_t years, double chanceBuyingAhead, int32_t paths,
                       const std::optional<double>& fixedRateAdvantage,
                       const QLocale& locale = QLocale());

// A share (0 to 1) as a percentage to one decimal: "23.4 %".
QString chanceText(double share, const QLocale& locale = QLocale());

} // namespace hw
