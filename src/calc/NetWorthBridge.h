#pragma once

// From the classic answer to the net-worth one. The classic comparison is the net-worth
// comparison with seven factors switched off; switching them on one by one in every order and
// averaging what each adds (its Shapley value) gives every factor a share that depends on no
// order, and the shares add up exactly to the gap between the two answers.
//
// Off, each factor stands as the classic comparison counts it: investment return 0 % with no
// fund fee and every dollar saved kept (the saving discipline is part of investing), no costs
// of buying or selling (nor discount points or a refinance's costs), no maintenance, one-off
// costs or association fees, no mortgage insurance, no renter's
// insurance, a tax saving of the income-tax rate times the year's mortgage interest and
// property tax, and no tax on any gain. On, each takes the scenario's own values and rules.

#include "NetWorth.h"

#include <array>
#include <cstdint>

namespace hw {

// In the order the bridge shows them.
enum class NetWorthFactor : uint8_t {
    InvestmentReturn,
    BuyingSellingCosts,
    Upkeep,
    MortgageInsurance,
    RentersInsurance,
    IncomeTaxSaving,
    GainsTax,
};

inline constexpr int32_t NetWorthFactorCount = 7;

// "InvestmentReturn", ..., "GainsTax": the keys of the command line's output.
const char* netWorthFactorName(NetWorthFactor factor);

// A set of factors switched on.
class NetWorthFactors {
public:
    constexpr NetWorthFactors() = default;
    static constexpr NetWorthFactors none() { return NetWorthFactors(); }
    static constexpr NetWorthFactors all() { return fromBits((1u << NetWorthFactorCount) - 1); }
    static constexpr NetWorthFactors fromBits(uint32_t bits) {
        NetWorthFactors f;
        f.m_bits = static_cast<uint8_t>(bits & ((1u << NetWorthFactorCount) - 1));
        return f;
    }
    constexpr uint32_t bits() const { return m_bits; }
    constexpr bool has(NetWorthFactor f) const { return (m_bits >> static_cast<int>(f)) & 1u; }
    constexpr NetWorthFactors with(NetWorthFactor f) const {
        return fromBits(m_bits | (1u << static_cast<int>(f)));
    }
    constexpr int32_t count() const {
        int32_t n = 0;
        for (uint32_t b = m_bits; b != 0; b &= b - 1)
            ++n;
        return n;
    }

private:
    uint8_t m_bits = 0;
};

// The advantage of buying after YearsUntilSell years with the factors in `on` switched on and
// the others off. With every factor on it is netWorth()'s Advantage; with none on and
// YearsUntilSell <= TermInYears it is the classic Total Saved by BUYING (negative when renting
// saves). Throws like netWorth().
double netWorthAdvantage(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                         NetWorthFactors on);

// The steps from the classic figure to the net-worth advantage:
// Classic + AllYears + LoanAndHome + the seven Shares = NetWorth.
struct NetWorthBridge {
    // The classic Total Saved by BUYING, negative when renting saves.
    double Classic = 0;
    // What the years after the term add (the classic stops at the term): the advantage with
    // every factor off (and the fixed loan, the home sold at the move) less Classic; 0 when
    // YearsUntilSell <= TermInYears, where the two agree.
    double AllYears = 0;
    // What the classic comparison cannot hold at all, with every factor off: a loan whose rate,
    // payment or term change, rental income, and renting the home out after the move (with the
    // years it is let). 0 when none of them is on.
    double LoanAndHome = 0;
    // Each factor's Shapley share, indexed by NetWorthFactor.
    std::array<double, NetWorthFactorCount> Shares{};
    // The net-worth advantage of buying at the horizon, as netWorth() gives it.
    double NetWorth = 0;
};

// Throws like netWorth(), and EMathError where the classic comparison raises it.
NetWorthBridge netWorthBridge(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

} // namespace hw
