#pragma once

// The net-worth comparison in words: the headline, the break-even rent, and the line that sets
// the answer beside the classic comparison's verdict and says why they differ.

#include "MoneyText.h"
#include "NetWorth.h"
#include "RentBuy.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace hw {

// "After 8 years, renting leaves you $46,603.64 better off." and its buying and toss-up forms.
QString netWorthHeadline(const NetWorthResult& result, int32_t years,
                         const QLocale& locale = QLocale());

// "Buying comes out ahead at a rent above $1,132.68 a month." or, where buying is ahead, the
// rent below which renting would be; with no break-even rent, that buying is ahead at any rent
// or at none.
QString breakEvenRentSentence(const NetWorthResult& result, const QLocale& locale = QLocale());

// One thing the net-worth comparison counts and the classic comparison leaves out, and how much
// counting it changes the advantage of buying at the horizon: the advantage as computed less the
// advantage with this one thing left out and everything else kept. Negative when it costs buying.
struct FairCostEffect {
    enum Kind {
        InvestmentReturn,
        BuyingAndSellingCosts,
        Maintenance,
        AssociationFees,
        MortgageInsurance,
        RentersInsurance,
        GainsTax,
        StandardDeduction,
    };
    Kind kind;
    double effect;
};

// Every fair cost's effect, in the order of Kind. A cost whose comparison cannot be run (extreme
// inputs) is left out of the list.
std::vector<FairCostEffect> fairCostEffects(const RentBuyInputs& inputs,
                                            const NetWorthAssumptions& assumptions,
                                            double advantage);

// Whether the two comparisons give the same answer (buying, renting or a toss-up).
bool verdictsAgree(RentBuyVerdict classic, NetWorthVerdict netWorth);

// Where the verdicts differ, a sentence saying what the classic comparison concludes and which
// of the fair costs, the largest first (at most three), tip the answer the other way, with their
// effects; empty where they agree. classicYears is the number of years the classic comparison
// covered, which is fewer than the horizon when the loan's term is shorter.
QString classicContrastSentence(RentBuyVerdict classic, int32_t classicYears,
                                const NetWorthResult& result, int32_t years,
                                const std::vector<FairCostEffect>& effects,
                                const QLocale& locale = QLocale());

} // namespace hw
