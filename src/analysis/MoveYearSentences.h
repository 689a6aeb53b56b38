#pragma once

// The uncertain move in words, for the Net Worth tab beside its headline and for the
// Uncertainty tab beside its chance.

#include "MonteCarlo.h"
#include "MoveYear.h"

#include <QLocale>
#include <QString>

namespace hw {

// "If you move between year 3 and year 12, most likely in year 6, buying is expected to be
// ahead by $4,211, and comes out ahead with a chance of 62.5 %." and its renting and level
// forms; "If you move in year 6, ..." when the distribution has one year.
QString moveYearSentence(const MoveYearDistribution& distribution, const MoveYearOutcome& outcome,
                         const QLocale& locale = QLocale());

// "Sold in a year each future draws between year 3 and year 12, most likely year 6: buying comes
// out ahead in 58.1 % of them, by $3,904.10 on average." and its renting and level forms.
QString simulatedMoveSentence(const MoveYearDistribution& distribution, const MonteCarloMove& move,
                              const QLocale& locale = QLocale());

} // namespace hw
