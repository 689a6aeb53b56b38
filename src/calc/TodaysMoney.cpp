#include "TodaysMoney.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hw {

namespace {

// A money field added to NetWorthYear or NetWorthMonth needs its line in these lists.
constexpr double NetWorthYear::*yearMoney[] = {
    &NetWorthYear::HomeValue,          &NetWorthYear::Balance,
    &NetWorthYear::InterestPaid,       &NetWorthYear::PropertyTax,
    &NetWorthYear::TaxSavings,         &NetWorthYear::OwnerPortfolio,
    &NetWorthYear::RenterPortfolio,    &NetWorthYear::NetWorthBuy,
    &NetWorthYear::NetWorthRent,       &NetWorthYear::RenterDeduction,
    &NetWorthYear::OwnerDeduction,     &NetWorthYear::RenterTaxableIncome,
    &NetWorthYear::OwnerTaxableIncome, &NetWorthYear::RenterIncomeTax,
    &NetWorthYear::OwnerIncomeTax,     &NetWorthYear::RenterSALT,
    &NetWorthYear::OwnerSALT,          &NetWorthYear::DeductibleInterest,
    &NetWorthYear::RenterGainsTax,     &NetWorthYear::OwnerGainsTax,
    &NetWorthYear::OneOffCosts,        &NetWorthYear::RentalIncome,
};

constexpr double NetWorthMonth::*monthMoney[] = {
    &NetWorthMonth::Rent,
    &NetWorthMonth::MortgagePayment,
    &NetWorthMonth::Interest,
    &NetWorthMonth::Principal,
    &NetWorthMonth::PMI,
    &NetWorthMonth::PropertyTax,
    &NetWorthMonth::Maintenance,
    &NetWorthMonth::HomeownersInsurance,
    &NetWorthMonth::RentersInsurance,
    &NetWorthMonth::HOAFees,
    &NetWorthMonth::TaxSaving,
    &NetWorthMonth::LoanCosts,
    &NetWorthMonth::OneOffCost,
    &NetWorthMonth::RentalIncome,
    &NetWorthMonth::ManagementFee,
    &NetWorthMonth::OwnerRent,
    &NetWorthMonth::Spent,
    &NetWorthMonth::OwnerOutlay,
    &NetWorthMonth::RenterOutlay,
    &NetWorthMonth::PaidIntoOwnerPortfolio,
    &NetWorthMonth::PaidIntoRenterPortfolio,
    &NetWorthMonth::Balance,
    &NetWorthMonth::OwnerPortfolio,
    &NetWorthMonth::RenterPortfolio,
    &NetWorthMonth::RenterDeduction,
    &NetWorthMonth::OwnerDeduction,
    &NetWorthMonth::RenterTaxableIncome,
    &NetWorthMonth::OwnerTaxableIncome,
    &NetWorthMonth::RenterIncomeTax,
    &NetWorthMonth::OwnerIncomeTax,
    &NetWorthMonth::RenterSALT,
    &NetWorthMonth::OwnerSALT,
    &NetWorthMonth::DeductibleInterest,
};

} // namespace

TodaysMoney::TodaysMoney(double inflationPercent)
    : m_percent(inflationPercent), m_growth(1.0 + inflationPercent / 100.0),
      m_nominal(inflationPercent == 0) {}

double TodaysMoney::yearDivisor(int32_t year) const {
    return m_nominal ? 1.0 : std::pow(m_growth, static_cast<double>(year));
}

double TodaysMoney::monthDivisor(int32_t monthNumber) const {
    return m_nominal ? 1.0 : std::pow(m_growth, static_cast<double>(monthNumber) / 12.0);
}

NetWorthYear inTodaysMoney(NetWorthYear year, const TodaysMoney& money) {
    if (money.nominal())
        return year;
    const double divisor = money.yearDivisor(year.Year);
    for (double NetWorthYear::*field : yearMoney)
        year.*field /= divisor;
    return year;
}

NetWorthMonth inTodaysMoney(NetWorthMonth month, const TodaysMoney& money) {
    if (money.nominal())
        return month;
    const double divisor = money.monthDivisor(month.MonthNumber);
    for (double NetWorthMonth::*field : monthMoney)
        month.*field /= divisor;
    return month;
}

NetWorthResult inTodaysMoney(NetWorthResult result, const TodaysMoney& money) {
    if (money.nominal() || result.Years.empty())
        return result;
    for (NetWorthYear& y : result.Years)
        y = inTodaysMoney(y, money);
    const NetWorthYear& last = result.Years.back();
    result.NetWorthBuy = last.NetWorthBuy;
    result.NetWorthRent = last.NetWorthRent;
    result.Advantage = money.atYearEnd(result.Advantage, last.Year);
    result.Verdict = netWorthVerdict(result.Advantage);
    return result;
}

NetWorthBridge inTodaysMoney(NetWorthBridge bridge, const TodaysMoney& money, int32_t horizon) {
    if (money.nominal())
        return bridge;
    bridge.Classic = money.atYearEnd(bridge.Classic, horizon);
    bridge.AllYears = money.atYearEnd(bridge.AllYears, horizon);
    bridge.LoanAndHome = money.atYearEnd(bridge.LoanAndHome, horizon);
    for (double& share : bridge.Shares)
        share = money.atYearEnd(share, horizon);
    bridge.NetWorth = money.atYearEnd(bridge.NetWorth, horizon);
    return bridge;
}

MonteCarloResult inTodaysMoney(MonteCarloResult result, const TodaysMoney& money) {
    if (money.nominal())
        return result;
    for (MonteCarloYear& y : result.Years) {
        y.P10 = money.atYearEnd(y.P10, y.Year);
        y.P50 = money.atYearEnd(y.P50, y.Year);
        y.P90 = money.atYearEnd(y.P90, y.Year);
    }
    result.Move = result.MoveInTodaysMoney;
    return result;
}

std::vector<TornadoRow> inTodaysMoney(std::vector<TornadoRow> rows, const TodaysMoney& money,
                                      int32_t horizon, int32_t yearsAfterSale) {
    if (money.nominal())
        return rows;
    for (TornadoRow& row : rows) {
        // Moving the horizon moves the year whose money the advantage is in.
        int32_t lowYear = horizon;
        int32_t highYear = horizon;
        if (row.Input == TornadoInput::YearsUntilSell) {
            lowYear = static_cast<int32_t>(row.Low) + yearsAfterSale;
            highYear = static_cast<int32_t>(row.High) + yearsAfterSale;
        }
        row.AdvantageLow = money.atYearEnd(row.AdvantageLow, lowYear);
        row.AdvantageHigh = money.atYearEnd(row.AdvantageHigh, highYear);
    }
    return rows;
}

SensitivityResult inTodaysMoney(SensitivityResult result, const TodaysMoney& money, int32_t horizon,
                                int32_t yearsAfterSale) {
    if (money.nominal())
        return result;
    result.Advantage = money.atYearEnd(result.Advantage, horizon);
    result.Tornado = inTodaysMoney(std::move(result.Tornado), money, horizon, yearsAfterSale);
    return result;
}

std::optional<MoveYearOutcome> todaysMoneyMoveOutcome(const RentBuyInputs& inputs,
                                                      const NetWorthAssumptions& assumptions,
                                                      const NetWorthResult* nominal) {
    const TodaysMoney money(assumptions.Inflation);
    if (money.nominal())
        return netWorthMoveOutcome(inputs, assumptions, nominal);
    const std::vector<InputProblem> problems = validateNetWorth(inputs, assumptions);
    if (!problems.empty())
        throw InputRefused(problems.front());
    const std::optional<MoveYearDistribution> d = moveYearDistribution(assumptions);
    if (!d)
        return std::nullopt;
    std::vector<NetWorthYear> rows;
    if (nominal && nominal->Years.size() >= std::size_t(d->Latest)) {
        rows = nominal->Years;
    } else {
        RentBuyInputs longer = inputs;
        longer.YearsUntilSell = std::max(inputs.YearsUntilSell, d->Latest);
        rows = netWorthYears(longer, assumptions);
    }
    for (NetWorthYear& y : rows)
        y = inTodaysMoney(y, money);
    return moveYearOutcome(*d, rows);
}

AdvantageMap inTodaysMoney(AdvantageMap map, const TodaysMoney& money, int32_t horizon) {
    if (money.nominal())
        return map;
    const double divisor = money.yearDivisor(horizon);
    for (double& a : map.Advantage)
        a /= divisor;
    return map;
}

} // namespace hw
