#pragma once

// The net-worth comparison of renting and buying. Both households spend the same money every
// month; whichever path costs less that month invests the difference, and each year's net worth
// is what that household would own if everything were sold at the year's end. Unlike the classic
// comparison it counts what the down payment would have earned, the costs of buying, selling
// and upkeep, mortgage insurance, and the mortgage-interest deduction only above the standard
// deduction.
//
// Data path: RentBuyInputs (the classic eleven, the tax rate as the number its text converts to)
// plus NetWorthAssumptions -> validateNetWorth() -> netWorth() -> NetWorthResult. The monthly
// ledger and the yearly rows come from one month-by-month loop (NetWorthMethod.h), so a year's
// figures are exactly the sums of its months.

#include "FederalTaxTables.h"
#include "InputProblem.h"
#include "OneOffCosts.h"
#include "RentBuy.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

// How the net-worth comparison works out income tax. Simple: the classic box's rate times the
// home's deductions above the standard deduction, and one flat rate on gains. Federal: each
// household's own federal return by year and filing status (FederalTax.h).
enum class TaxModel : int32_t { Simple, Federal };

inline constexpr int TaxModelCount = 2;

// "Simple" or "Federal".
const char* taxModelName(TaxModel model);

// The model spelled as taxModelName() spells it, matched without regard to case.
std::optional<TaxModel> taxModelFromName(std::string_view name);

// What the owner does with the home at the move, after YearsUntilSell years: sell it (the
// comparison ends there), or keep it and rent it out for RentOutYears more years, the net worths
// then counted as if it were sold at the end of those.
enum class AfterMove : int32_t { Sell, RentOut };

inline constexpr int AfterMoveCount = 2;

// The assumptions the classic comparison leaves out. Percentages are in percent (5 means 5 %),
// money in currency units. The ranges are checked by validate(); the engine itself refuses
// values outside them.
struct NetWorthAssumptions {
    double InvestmentReturn = 5; // yearly return on invested money, %; above -100, up to 100
    // What investing keeps (investingAssumptionInfo()). The fee is netted from each month's
    // growth of both portfolios: a month keeps (1 - FundFee/100)^(1/12) of what it grew to, so a
    // year without payments in keeps (1 + InvestmentReturn/100) * (1 - FundFee/100). Of each
    // month's difference the household that pays less invests SavingDiscipline % and spends the
    // rest, which leaves its net worth; the money it starts with stays invested in full.
    double FundFee = 0;            // % of the balance a year, on both portfolios; 0-100
    double SavingDiscipline = 100; // % of the monthly difference invested; 0-100
    // Prices' yearly rise, by which figures can be shown in today's money (TodaysMoney.h); it
    // changes no nominal figure. -50 to 100.
    double Inflation = 0;
    double BuyingCosts = 3;          // closing costs at purchase, % of the price; 0-100
    double SellingCosts = 6;         // costs of selling, % of the sale price; 0-100
    double Maintenance = 1;          // upkeep per year, % of the home's value; 0-100
    double MonthlyHOA = 0;           // association fees per month, $; >= 0
    double PMIRate = 0.5;            // mortgage insurance per year, % of the amount borrowed; 0-100
    double RentersInsurance = 0;     // renter's insurance per year, $; >= 0
    double CapitalGainsTaxRate = 15; // tax on gains when sold, %; 0-100
    double HomeSaleExclusion = 250000; // home-sale gain that is free of tax, $; >= 0
    double StandardDeduction = 15000;  // deduction taken when not itemizing, $ per year; >= 0
    double OtherDeductions = 0;        // other itemized deductions per year, $; >= 0
    // The Federal model's household, unused in Simple. Federal in turn leaves StandardDeduction,
    // CapitalGainsTaxRate, HomeSaleExclusion and the classic tax rate unused; OtherDeductions
    // serves both.
    hw::TaxModel TaxModel = hw::TaxModel::Simple;
    hw::FilingStatus FilingStatus = hw::FilingStatus::MarriedJointly;
    double HouseholdIncome = 120000; // year 1's income other than investment income, $; 0-10^8
    double IncomeGrowth = 3;         // % a year; -50 to 50
    double StateIncomeTaxRate = 5;   // state and local income tax, % of the income; 0-20
    int32_t FirstTaxYear = 2025;     // the calendar year of year 1; 2025-2100
    double TaxIndexation = 2.5;      // % a year by which later years raise the last table; 0-20
    // The loan over time; every one of these at 0 keeps the rate and the payment fixed.
    int32_t RateFixedYears = 0;      // 0: fixed for the term; k: adjusts every year after year k
    double RateIndex = 4;            // the index the rate follows after its fixed years, %; 0-100
    double RateMargin = 2.75;        // added to the index, %; 0-100
    double RateCapPeriodic = 2;      // the most a reset moves the rate, points; 0-100
    double RateCapLifetime = 5;      // the most the rate moves from its first value, points; 0-100
    int32_t RefinanceYear = 0;       // 0: never; y: a new loan at the start of year y
    double RefinanceRate = 6;        // the new loan's rate, %; 0-100
    int32_t RefinanceTermYears = 30; // the new loan's term; 1-100
    double RefinanceCosts = 0;       // points and fees of the refinance, paid in cash, $; >= 0
    double DiscountPoints = 0;       // bought at purchase, % of the loan each; 0-20
    double ExtraMonthlyPayment = 0;  // paid towards the balance every month, $; >= 0
    double ExtraYearlyPayment = 0;   // paid towards the balance every twelfth month, $; >= 0
    // An uncertain move (MoveYear.h): most likely at the end of year MoveYearMostLikely, never
    // before MoveYearEarliest nor after MoveYearLatest (0: the most likely year). 0 in
    // MoveYearMostLikely: only YearsUntilSell counts.
    int32_t MoveYearMostLikely = 0; // 0-MaxNetWorthYears
    int32_t MoveYearEarliest = 0;   // 0-MaxNetWorthYears, at most MoveYearMostLikely
    int32_t MoveYearLatest = 0;     // 0-MaxNetWorthYears, at least MoveYearMostLikely
    // One-off costs, rental income and renting out after the move; all off by default.
    std::vector<OneOffCost> OneOffCosts; // each paid in the twelfth month of its year
    double RentalIncome = 0;             // rent from part of the home in year 1, $ per month; >= 0
    double RentalIncomeGrowth = 3;       // of both rental incomes, % a year; -50 to 50
    double Vacancy = 5;                  // the share of the year that part stands empty, %; 0-100
    hw::AfterMove AfterMove = hw::AfterMove::Sell;
    int32_t RentOutYears = 10;       // years rented out after the move; 1..MaxNetWorthYears
    double RentOutRent = 0;          // the whole home's rent in year 1, $ per month; >= 0
    double RentOutVacancy = 5;       // the share of the time it stands empty, %; 0-100
    double RentOutManagementFee = 8; // of the rent collected, %; 0-100
    double RentOutUpkeep = 1;        // per year in place of Maintenance, % of the value; 0-100
};

// Whether one-off costs, rental income or renting out after the move change the comparison.
bool homeLifeChanges(const NetWorthAssumptions& assumptions);

// The number of years the net worths are counted over: YearsUntilSell, plus RentOutYears when
// the home is rented out after the move.
int32_t netWorthHorizon(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

// "Sell" or "RentOut".
const char* afterMoveName(AfterMove afterMove);

// Each discount point bought at purchase lowers the interest rate by this many points.
inline constexpr double PointRateReduction = 0.25;

// Whether the loan's rate, payment or term can change from the classic fixed loan.
bool loanChangesOverTime(const NetWorthAssumptions& assumptions);

// The range the engines accept for every assumption, in the order validate() checks them: the
// eleven of the table above, the Federal model's household (checked in either model), the
// investing ones, the loan over time and the uncertain move.
std::span<const InputRange> assumptionRanges();

// The range of FirstTaxYear.
inline constexpr int32_t EarliestFirstTaxYear = 2025;
inline constexpr int32_t LatestFirstTaxYear = 2100;

// The longest horizon the net-worth engines accept; longer ones are typing slips that would
// only cost time and memory.
inline constexpr int32_t MaxNetWorthYears = 1000;

// Every assumption outside its range, in the order of assumptionRanges(); empty when all are
// usable.
std::vector<InputProblem> validate(const NetWorthAssumptions& assumptions);

// Everything that stops a net-worth run: classic inputs that are not finite numbers, a
// YearsUntilSell outside 1..MaxNetWorthYears (or a horizon beyond it when the home is rented out
// after the move), then the assumptions' problems.
std::vector<InputProblem> validateNetWorth(const RentBuyInputs& inputs,
                                           const NetWorthAssumptions& assumptions);

enum class NetWorthVerdict { BuyingAhead, RentingAhead, TossUp };

// Below this size, in currency units, the advantage is a toss-up.
inline constexpr double TossUpMargin = 0.005;

// "BuyingAhead", "RentingAhead" or "TossUp".
const char* netWorthVerdictName(NetWorthVerdict verdict);

// TossUp when |advantage| < TossUpMargin, otherwise the side the sign favours.
NetWorthVerdict netWorthVerdict(double advantage);

// One year, as it stands at the year's end.
struct NetWorthYear {
    int32_t Year = 0;
    double HomeValue = 0;       // after this year's appreciation
    double Balance = 0;         // loan balance after the year's payments (0 once repaid)
    double InterestPaid = 0;    // the twelve months' interest
    double PropertyTax = 0;     // the twelve months' property tax
    double TaxSavings = 0;      // income tax saved by itemizing, taken in the twelfth month
    double OwnerPortfolio = 0;  // the owner's invested money, before tax on its gain
    double RenterPortfolio = 0; // the renter's invested money, before tax on its gain
    double NetWorthBuy = 0;     // sale proceeds less balance and taxes, plus the portfolio
    double NetWorthRent = 0;    // the renter's portfolio after tax on its gain
    // The Federal model's returns of the year (all 0 in the Simple model).
    int32_t TaxYear = 0;        // the calendar year
    double RenterDeduction = 0; // the deduction taken: the larger of standard and itemized
    double OwnerDeduction = 0;
    bool RenterItemizes = false; // the itemized deductions were the larger
    bool OwnerItemizes = false;
    double RenterTaxableIncome = 0;
    double OwnerTaxableIncome = 0;
    double RenterIncomeTax = 0; // ordinary income tax; TaxSavings is their difference
    double OwnerIncomeTax = 0;
    double RenterSALT = 0; // state and local taxes as itemized, after the cap
    double OwnerSALT = 0;
    double DeductibleInterest = 0; // the owner's interest as itemized, within the debt limit
    double RenterGainsTax = 0;     // on the gains if sold at the year's end, with the NIIT
    double OwnerGainsTax = 0;
    // One-off costs and rental income (all 0 when none is on).
    double OneOffCosts = 0;  // paid in the year's twelfth month
    double RentalIncome = 0; // the twelve months' rent collected, after vacancy
    bool RentedOut = false;  // after the move, the home rented out
};

// One month's cash flows. Outlays are what each household spends; the cheaper one invests the
// difference, so exactly one of the two PaidInto figures is nonzero (both are 0 on a tie).
struct NetWorthMonth {
    int32_t Year = 0;
    int32_t Month = 0;       // 1..12 within the year
    int32_t MonthNumber = 0; // 1.. from the purchase
    double Rent = 0;
    double MortgagePayment = 0; // with any extra payment; 0 once the loan is repaid
    double Interest = 0;
    double Principal = 0;
    double PMI = 0;
    double PropertyTax = 0;
    double Maintenance = 0;
    double HomeownersInsurance = 0;
    double RentersInsurance = 0;
    double HOAFees = 0;
    double TaxSaving = 0;     // nonzero only in the twelfth month; lowers the owner's outlay
    double InterestRate = 0;  // the loan's yearly rate this month, % (0 once repaid)
    double LoanCosts = 0;     // a refinance's costs, paid in its first month
    double OneOffCost = 0;    // the year's one-off costs, in its twelfth month
    double RentalIncome = 0;  // rent collected this month, after vacancy
    double ManagementFee = 0; // of the rent collected, while the home is rented out
    double OwnerRent = 0;     // rent and renter's insurance the owner pays once moved out
    // The share of the difference the household that pays less does not invest (SavingDiscipline
    // below 100), spent and gone from its net worth.
    double Spent = 0;
    // payment + tax + maintenance + insurance + HOA + PMI + loan costs + one-off cost
    // + management fee + owner's rent - rental income - tax saving
    double OwnerOutlay = 0;
    double RenterOutlay = 0; // rent + renter's insurance
    double PaidIntoOwnerPortfolio = 0;
    double PaidIntoRenterPortfolio = 0;
    double Balance = 0;         // after this month's payment
    double OwnerPortfolio = 0;  // after growth and this month's payment into it
    double RenterPortfolio = 0; // likewise
    // The Federal model's returns of the year, in its twelfth month (0 otherwise and in Simple),
    // as NetWorthYear has them.
    int32_t TaxYear = 0;
    double RenterDeduction = 0;
    double OwnerDeduction = 0;
    double RenterTaxableIncome = 0;
    double OwnerTaxableIncome = 0;
    double RenterIncomeTax = 0;
    double OwnerIncomeTax = 0;
    double RenterSALT = 0;
    double OwnerSALT = 0;
    double DeductibleInterest = 0;
};

struct NetWorthResult {
    double MonthlyPayment = 0; // the classic payment over the whole term
    // At the horizon, netWorthHorizon().
    double NetWorthBuy = 0;
    double NetWorthRent = 0;
    double Advantage = 0; // NetWorthBuy - NetWorthRent
    NetWorthVerdict Verdict = NetWorthVerdict::TossUp;
    // The first year from which buying is at least level in every year through the horizon;
    // none when buying is behind at the horizon.
    std::optional<int32_t> BreakEvenYear;
    // The current rent at which Advantage is 0, all else equal, rounded to the cent; none when
    // buying is ahead even at a rent of 0 (see breakEvenRent()).
    std::optional<double> BreakEvenRent;
    std::vector<NetWorthYear> Years; // 1..netWorthHorizon()
    bool HomeLife = false;           // homeLifeChanges(): the rows' rental figures mean something
};

// The whole comparison over netWorthHorizon() years, with its break-even rent. Throws
// InputRefused with the first problem when validateNetWorth() finds any, and
// EMathError when a figure overflows or becomes undefined (extreme inputs only).
NetWorthResult netWorth(const RentBuyInputs& inputs, const NetWorthAssumptions& assumptions);

// The yearly rows alone, without the search for the break-even rent; throws like netWorth().
std::vector<NetWorthYear> netWorthYears(const RentBuyInputs& inputs,
                                        const NetWorthAssumptions& assumptions);

// Every month of the horizon, from the same loop as the yearly rows; throws like netWorth().
std::vector<NetWorthMonth> netWorthLedger(const RentBuyInputs& inputs,
                                          const NetWorthAssumptions& assumptions);

// The first year from which NetWorthBuy >= NetWorthRent in every later row; none when the last
// row has buying behind (or there are no rows).
std::optional<int32_t> netWorthBreakEvenYear(const std::vector<NetWorthYear>& years);

// The CurrentRent at which the advantage at the horizon is 0, rounded to the cent. The
// advantage is piecewise linear in the rent and never falls as the rent rises (for a rent
// increase above -100 %), so the crossing is bracketed in whole cents by bisection and placed
// inside its cent by linear interpolation. None when buying is ahead (Advantage >= 0) at a rent
// of 0, and none when no rent up to 10^12 a month brings buying level. Throws like netWorth().
std::optional<double> breakEvenRent(const RentBuyInputs& inputs,
                                    const NetWorthAssumptions& assumptions);

} // namespace hw
