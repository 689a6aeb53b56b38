#pragma once

// Figures of the net-worth comparison in today's money: what a future sum buys in the prices of
// the purchase, at a constant yearly inflation. A figure at the end of year t is divided by
// (1 + Inflation / 100)^t, a month's figure (the ledger's month m from the purchase) by
// (1 + Inflation / 100)^(m / 12). Amounts of the purchase itself (a rent at which buying breaks
// even, a flip point's price) are today's already, and the loan's agreed payment is shown as
// agreed. At 0 % every figure is returned bit for bit as it was.

#include "MonteCarlo.h"
#include "MoveYear.h"
#include "NetWorth.h"
#include "NetWorthBridge.h"
#include "Sensitivity.h"

#include <cstdint>

namespace hw {

class TodaysMoney {
public:
    explicit TodaysMoney(double inflationPercent);

    // No inflation: today's money is the nominal money.
    bool nominal() const { return m_nominal; }
    double inflationPercent() const { return m_percent; }

    // (1 + Inflation / 100)^year and (1 + Inflation / 100)^(monthNumber / 12).
    double yearDivisor(int32_t year) const;
    double monthDivisor(int32_t monthNumber) const;

    double atYearEnd(double money, int32_t year) const {
        return m_nominal ? money : money / yearDivisor(year);
    }
    double atMonth(double money, int32_t monthNumber) const {
        return m_nominal ? money : money / monthDivisor(monthNumber);
    }

private:
    double m_percent = 0;
    double m_growth = 1; // 1 + Inflation / 100
    bool m_nominal = true;
};

// Every money figure of the row at its year's end.
NetWorthYear inTodaysMoney(NetWorthYear year, const TodaysMoney& money);

// Every money figure of the month at its month; the interest rate stays as it is.
NetWorthMonth inTodaysMoney(NetWorthMonth month, const TodaysMoney& money);

// The net worths and the advantage at the horizon (the last row's year) and every row; the
// verdict follows the deflated advantage. The break-even year and rent and the payment stay.
NetWorthResult inTodaysMoney(NetWorthResult result, const TodaysMoney& money);

// Every step at the horizon, so that they still add up to the deflated advantage.
NetWorthBridge inTodaysMoney(NetWorthBridge bridge, const TodaysMoney& money, int32_t horizon);

// Each year's percentiles at its end, and the paths sold at their move in today's money as the
// simulation reckoned them (MoveInTodaysMoney); the chances do not change.
MonteCarloResult inTodaysMoney(MonteCarloResult result, const TodaysMoney& money);

// The advantage and the tornado's advantages at the horizon; the flip points are inputs, not
// sums of the horizon, and stay.
// `yearsAfterSale`: the years the horizon runs past YearsUntilSell (a home rented out after the
// move), by which the tornado's YearsUntilSell row moves its horizon too.
SensitivityResult inTodaysMoney(SensitivityResult result, const TodaysMoney& money, int32_t horizon,
                                int32_t yearsAfterSale = 0);
std::vector<TornadoRow> inTodaysMoney(std::vector<TornadoRow> rows, const TodaysMoney& money,
                                      int32_t horizon, int32_t yearsAfterSale = 0);

// netWorthMoveOutcome() in today's money: each year's advantage at that year's end, at the
// assumptions' Inflation. `nominal`, when given, is netWorth() of the same inputs.
std::optional<MoveYearOutcome> todaysMoneyMoveOutcome(const RentBuyInputs& inputs,
                                                      const NetWorthAssumptions& assumptions,
                                                      const NetWorthResult* nominal = nullptr);

// The map's advantages at the horizon.
AdvantageMap inTodaysMoney(AdvantageMap map, const TodaysMoney& money, int32_t horizon);

} // namespace hw
