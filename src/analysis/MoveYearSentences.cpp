/*
 * Puts the outcome of an uncertain move into one translated sentence, from a calculated
 * expectation or from simulated futures. Both functions format the chance first, let
 * netWorthVerdict choose among three wordings, and fill in the years, the chance and, unless the
 * verdict is level, an amount. They keep no state.
 */
#include "MoveYearSentences.h"

#include "MoveYearText.h"
#include "NetWorthSentences.h"
#include "SensitivitySentences.h"

#include <QCoreApplication>

namespace hw {

// Whole dollars, as the headline above it: the cents of an expectation over move years say
// nothing.
QString moveYearSentence(const MoveYearDistribution& d, const MoveYearOutcome& outcome,
                         const QLocale& locale) {
    const double expected = outcome.ExpectedAdvantage;
    const QString chance = chanceText(outcome.ChanceBuyingAhead, locale);
    // A toss-up leaves the switch for the sentence below it, which gives no amount.
    switch (netWorthVerdict(expected)) {
    case NetWorthVerdict::BuyingAhead:
        // The texts go into one arg call, which replaces the markers in a single pass; with
        // chained calls, a percent sign inside an inserted text could be taken for a marker.
        return QCoreApplication::translate(
                   "MoveYearSentences",
                   "If you move %1, buying is expected to be ahead by %2, and comes out ahead "
                   "with a chance of %3.")
            .arg(moveYearsText(d), formatMoney(expected, locale, 0), chance);
    case NetWorthVerdict::RentingAhead:
        // The advantage is counted from buying's side, so it is negated here: -4,211 is shown as
        // renting ahead by $4,211.
        return QCoreApplication::translate(
                   "MoveYearSentences",
                   "If you move %1, renting is expected to be ahead by %2, and buying comes out "
                   "ahead with a chance of %3.")
            .arg(moveYearsText(d), formatMoney(-expected, locale, 0), chance);
    case NetWorthVerdict::TossUp:
        break;
    }
    // The chance is still given, since a level expectation does not mean even odds: a few large
    // gains can balance many small losses.
    return QCoreApplication::translate(
               "MoveYearSentences",
               "If you move %1, buying and renting are expected to come out level, and buying "
               "comes out ahead with a chance of %2.")
        .arg(moveYearsText(d), chance);
}

// Whole dollars too: a mean over simulated futures has no meaningful cents.
QString simulatedMoveSentence(const MoveYearDistribution& d, const MonteCarloMove& move,
                              const QLocale& locale) {
    const QString chance = chanceText(move.ChanceBuyingAhead, locale);
    // The opening words, put in front of all three wordings below. A distribution from year 6 to
    // year 6 takes the short form; one from 3 to 12 names both ends and the most likely year.
    // Chaining arg is harmless for plain numbers, which bring no markers with them.
    const QString sold =
        d.Earliest == d.Latest
            ? QCoreApplication::translate("MoveYearSentences", "Sold in year %1").arg(d.MostLikely)
            : QCoreApplication::translate(
                  "MoveYearSentences",
                  "Sold in a year each future draws between year %1 and year %2, "
                  "most likely year %3")
                  .arg(d.Earliest)
                  .arg(d.Latest)
                  .arg(d.MostLikely);
    // The verdict follows the mean alone, so a sentence may say that renting is ahead on average
    // although buying wins in more than half of the futures.
    switch (netWorthVerdict(move.MeanAdvantage)) {
    case NetWorthVerdict::BuyingAhead:
        return QCoreApplication::translate(
                   "MoveYearSentences",
                   "%1: buying comes out ahead in %2 of them, and is ahead by %3 on average.")
            .arg(sold, chance, formatMoney(move.MeanAdvantage, locale, 0));
    case NetWorthVerdict::RentingAhead:
        return QCoreApplication::translate(
                   "MoveYearSentences",
                   "%1: buying comes out ahead in %2 of them; on average renting is ahead by %3.")
            .arg(sold, chance, formatMoney(-move.MeanAdvantage, locale, 0));
    case NetWorthVerdict::TossUp:
        break;
    }
    return QCoreApplication::translate(
               "MoveYearSentences",
               "%1: buying comes out ahead in %2 of them, and the two are level on average.")
        .arg(sold, chance);
}

} // namespace hw
