#pragma once

// What would have to be true for the net-worth answer to change: the value of one input at which
// the advantage of buying crosses zero (its flip point), the horizon from which buying stays
// ahead, the advantage with each input moved a step down and up (the tornado), and the advantage
// over a grid of home appreciation and investment return (the map). All of them run the same
// method as netWorth() (NetWorthMethod.h) and throw as it does: InputRefused for inputs that
// validateNetWorth() refuses, EMathError when a figure overflows.

#include "NetWorth.h"
#include "RentBuy.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hw {

// The inputs that have flip points.
enum class FlipInput {
    CurrentRent,
    HomeAppreciationPercentage,
    InvestmentReturn,
    InterestRate,
    PurchasePrice,
    HouseholdIncome, // the Federal tax model's; none under the Simple one, where it plays no part
};

// Where a flip point is looked for, and to how many decimals it is given.
struct FlipRange {
    double Low = 0;
    double High = 0;
    int Decimals = 2; // 2 for money (to the cent), 3 for percentages
};

// Rent 0 to 100 x the current rent; appreciation and return -10 to 20 %; interest 0 to 25 %;
// price 1 % to 1,000 % of the current price; household income 0 to 10 x the current income (at
// least 1,000,000, at most the input's 100,000,000).
FlipRange flipRange(FlipInput input, const RentBuyInputs& inputs,
                    const NetWorthAssumptions& assumptions);

struct FlipPoint {
    double Value = 0;              // rounded to the range's decimals
    bool BuyingAheadAbove = false; // buying is ahead (Advantage >= 0) above Value, behind below
};

// The value of the input alone, everything else as given, at which the advantage at the horizon
// changes sign, nearest to the input's current value within flipRange(); none when the sign does
// not change within the range. The advantage need not be monotone in the input, so the range is
// scanned on a grid of 64 cells (the current value being one of its points) and the sign changes
// nearest to the current value are refined by bisection, then placed by linear interpolation.
// Two crossings within one cell (a sign that flips and flips back within 1/64 of the range) are
// not seen.
std::optional<FlipPoint> flipPoint(FlipInput input, const RentBuyInputs& inputs,
                                   const NetWorthAssumptions& assumptions);

// Net worths are computed this many years ahead for MinimumYears.
inline constexpr int32_t MinimumYearsHorizon = 50;

// The first year y in 1..50 from which NetWorthBuy >= NetWorthRent in every year through 50,
// whatever YearsUntilSell is (a year's net worths do not depend on the horizon); none if buying
// is behind in year 50.
std::optional<int32_t> minimumYears(const RentBuyInputs& inputs,
                                    const NetWorthAssumptions& assumptions);

struct FlipPoints {
    std::optional<FlipPoint> CurrentRent;
    std::optional<FlipPoint> HomeAppreciationPercentage;
    std::optional<FlipPoint> InvestmentReturn;
    std::optional<FlipPoint> InterestRate;
    std::optional<FlipPoint> PurchasePrice;
    std::optional<FlipPoint> HouseholdIncome;
    std::optional<int32_t> MinimumYears;

    const std::optional<FlipPoint>& operator[](FlipInput input) const;
};

FlipPoints flipPoints(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

// Any other assumption that is a number, varied alone for its flip point: the scenario layer
// asks for those of its catalogue whose value plays a part (SensitivityInputs.h).
struct FlipRequest {
    const char* Key = nullptr; // names the flip point in the result
    double Current = 0;        // the assumption's value now
    FlipRange Range;
    // Writes a value of the assumption into a copy of the assumptions.
    std::function<void(NetWorthAssumptions&, double)> Set;
};

struct AssumptionFlipPoint {
    const char* Key = nullptr;
    std::optional<FlipPoint> Point; // as flipPoint() finds it
};

// The flip point of each request, in their order, searched as flipPoint() searches; every run
// works its own loan out, since most of these assumptions change it.
std::vector<AssumptionFlipPoint> assumptionFlipPoints(const RentBuyInputs& inputs,
                                                      const NetWorthAssumptions& assumptions,
                                                      std::span<const FlipRequest> requests);

// The inputs of the tornado, in its order; the scenario layer names them.
enum class TornadoInput {
    CurrentRent,
    AnnualRentIncrease,
    HomeAppreciationPercentage,
    InvestmentReturn,
    InterestRate,
    YearsUntilSell,
    Maintenance,
    SellingCosts,
    PropertyTaxRate,
    PurchasePrice,
};

// The advantage with one input moved down to Low and up to High, the others unchanged.
struct TornadoRow {
    TornadoInput Input = TornadoInput::CurrentRent;
    double Low = 0;
    double High = 0;
    double AdvantageLow = 0;
    double AdvantageHigh = 0;
};

// Ten rows in this order: CurrentRent +-10 %, AnnualRentIncrease +-1 point,
// HomeAppreciationPercentage +-2 points, InvestmentReturn +-2 points (kept above -100: at least
// -99.99), InterestRate +-1 point, YearsUntilSell +-3, Maintenance +-0.5 point, SellingCosts
// +-2 points, PropertyTaxRate +-0.5 point (these four not below 0; YearsUntilSell not below 1),
// PurchasePrice +-10 %. Sorting by width is left to the display.
std::vector<TornadoRow> tornado(const RentBuyInputs& inputs,
                                const NetWorthAssumptions& assumptions);

// Flip points and tornado together, as the command line reports them.
struct SensitivityResult {
    double Advantage = 0; // at the current inputs
    FlipPoints Flip;
    std::vector<TornadoRow> Tornado;
    bool FederalTaxes = false; // the Federal tax model: HouseholdIncome has a flip point to seek
    std::vector<AssumptionFlipPoint> More; // of the requests, in their order
};

SensitivityResult sensitivity(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                              std::span<const FlipRequest> requests = {});

// Points on each axis of the map, and how far the axes reach either side of the current values.
inline constexpr int MapPoints = 41;
inline constexpr double MapSpan = 4;

// The advantage at the horizon over appreciation (current +-4 points) by investment return
// (current +-4 points), 41 x 41. A return at or below -100 % is taken as -99.99 %.
struct AdvantageMap {
    std::vector<double> Appreciation; // ascending, MapPoints values; the middle one is current
    std::vector<double> Return;       // likewise
    std::vector<double> Advantage;    // row by appreciation: at(i, j) = Advantage[i * 41 + j]

    double at(std::size_t appreciation, std::size_t investmentReturn) const {
        return Advantage[appreciation * Return.size() + investmentReturn];
    }
};

// threads: how many threads share the rows (0: one per processor the process may use). The result
// does not depend on it.
AdvantageMap advantageMap(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions,
                          int threads = 1);

} // namespace hw
