#pragma once

// The bridge from the classic answer to the net-worth one as the window, the report and their
// readers see it: its steps in a fixed order with their captions, and a sentence naming the
// largest. Amounts are the advantage of buying: positive steps favour buying, negative renting.

#include "NetWorthBridge.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace hw {

struct BridgeStep {
    enum class Kind { Classic, AllYears, LoanAndHome, Share, NetWorth };
    Kind kind = Kind::Share;
    std::optional<NetWorthFactor> factor; // for a share
    QString caption;
    double amount = 0; // a total for Classic and NetWorth, a step otherwise
    double before = 0; // where the step starts: the running total before it (0 for a total)
    double after = 0;  // and where it ends
    bool isTotal() const { return kind == Kind::Classic || kind == Kind::NetWorth; }
};

// The classic answer, the years after the term where there are any (yearsPastTerm), what the
// classic comparison cannot hold (the loan over time, rental income) where it is not 0, the
// seven shares in the order of NetWorthFactor, and the net-worth answer.
std::vector<BridgeStep> bridgeSteps(const NetWorthBridge& bridge, bool yearsPastTerm);

// "Investment return", "Buying and selling costs", ...
QString netWorthFactorCaption(NetWorthFactor factor);

// A step's amount with its sign always written and the side it moves the answer towards:
// "+$12,345, towards buying", "−$8,210, towards renting"; totals read "buying ahead by $12,345"
// and so on. Whole dollars.
QString bridgeAmountText(const BridgeStep& step, const QLocale& locale = QLocale());

// The sentence that explains the gap between the two answers from its largest steps (at most
// three, each at least a dollar), e.g. "The classic comparison counts costs only and says buying
// saves $21,233; counting what each household would own, renting comes out $150,223 ahead.
// Most of the difference is what invested money earns ($98,221 towards renting), ..."
QString bridgeSentence(const NetWorthBridge& bridge, bool yearsPastTerm,
                       const QLocale& locale = QLocale());

} // namespace hw
