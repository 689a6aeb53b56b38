#include "RentBuy.h"

#include "CheckedMath.h"
#include "LoanMath.h"

#include <cmath>

namespace hw {

using namespace checked;

namespace {
constexpr int32_t MonthlyPeriod = 6;
}

RentBuyInputs resetInputs() {
    RentBuyInputs in;
    in.CurrentRent = 750;
    in.AnnualRentIncrease = 2;
    in.PurchasePrice = 150000;
    in.DownPaymentPercentage = 20;
    in.TermInYears = 30;
    in.InterestRate = 7;
    in.YearsUntilSell = 8;
    in.HomeAppreciationPercentage = 1;
    in.PropertyTaxRate = 1;
    in.AnnualHomeownersInsurance = 1500;
    in.IncomeTaxRate = 25;
    return in;
}

const char* verdictName(RentBuyVerdict v) {
    switch (v) {
    case RentBuyVerdict::BuyingSaves:
        return "BuyingSaves";
    case RentBuyVerdict::RentingSaves:
        return "RentingSaves";
    case RentBuyVerdict::TossUp:
        return "TossUp";
    }
    return "TossUp";
}

double RentBuyComparison::financePurchase(double CurrentRent, double AnnualRentIncrease,
                                          double PurchasePrice, double DownPaymentPercentage) {
    r_ = RentBuyResults{};
    in_ = RentBuyInputs{};
    in_.CurrentRent = CurrentRent;
    in_.AnnualRentIncrease = AnnualRentIncrease;
    in_.PurchasePrice = PurchasePrice;
    in_.DownPaymentPercentage = DownPaymentPercentage;

    const double down = mul(div(DownPaymentPercentage, 100.0), PurchasePrice);
    const double borrowed = sub(PurchasePrice, down);
    r_.DownPayment = down;
    r_.AmountBorrowed = borrowed;
    r_.Stage = RentBuyStage::Borrowed;
    return borrowed;
}

double RentBuyComparison::computeMonthlyPayment(int32_t TermInYears, double InterestRate) {
    in_.TermInYears = TermInYears;
    in_.InterestRate = InterestRate;
    r_.MonthlyPayment =
        CalcPayment(months(TermInYears), MonthlyPeriod, r_.AmountBorrowed, InterestRate);
    r_.Stage = RentBuyStage::PaymentComputed;
    return r_.MonthlyPayment;
}

const std::string& RentBuyComparison::setHoldingPeriod(int32_t YearsUntilSell,
                                                       double HomeAppreciationPercentage,
                                                       double PropertyTaxRate,
                                                       double AnnualHomeownersInsurance,
                                                       double IncomeTaxRate) {
    in_.YearsUntilSell = YearsUntilSell;
    in_.HomeAppreciationPercentage = HomeAppreciationPercentage;
    in_.PropertyTaxRate = PropertyTaxRate;
    in_.AnnualHomeownersInsurance = AnnualHomeownersInsurance;
    in_.IncomeTaxRate = IncomeTaxRate;

    const int32_t n = in_.TermInYears < YearsUntilSell ? in_.TermInYears : YearsUntilSell;
    r_.YearsCompared = n;
    r_.InformationText = "Comparison of Renting vs. Buying After " + std::to_string(n) + " Years";
    r_.Stage = RentBuyStage::Informed;
    return r_.InformationText;
}

const RentBuyResults& RentBuyComparison::compareCosts() {
    const RentBuyInputs& in = in_;
    const int32_t n = r_.YearsCompared;
    const int32_t m = months(n);
    const double down = r_.DownPayment;

    // Rent: the first year at today's rent, each later year raised from the one before.
    const double firstYearRent = mul(in.CurrentRent, 12.0);
    double yearlyRent = firstYearRent;
    double laterRent = 0;
    for (int32_t year = 2; year <= n; ++year) {
        yearlyRent = add(yearlyRent, mul(div(in.AnnualRentIncrease, 100.0), yearlyRent));
        laterRent = add(laterRent, yearlyRent);
    }
    const double totalPaidRent = add(firstYearRent, laterRent);

    // The home's value; each year's tax is taken on the value at the start of that year.
    double value = in.PurchasePrice;
    double propertyTaxTotal = 0;
    for (int32_t year = 1; year <= n; ++year) {
        const double appreciation = mul(div(in.HomeAppreciationPercentage, 100.0), value);
        const double tax = mul(div(in.PropertyTaxRate, 100.0), value);
        value = add(value, appreciation);
        propertyTaxTotal = add(propertyTaxTotal, tax);
    }
    const double appreciatedValue = value;

    const double mortgageTotal = mul(m, r_.MonthlyPayment);
    const double insuranceTotal = mul(n, in.AnnualHomeownersInsurance);
    const double totalExpenditures =
        add(add(add(mortgageTotal, propertyTaxTotal), down), insuranceTotal);
    const double remainingBalance =
        CalcBalanceAfterPaymentNumber(m, r_.AmountBorrowed, in.InterestRate, r_.MonthlyPayment);
    const double totalEquity = sub(appreciatedValue, remainingBalance);
    const double principalRepaid = sub(r_.AmountBorrowed, remainingBalance);
    const double interestTotal = sub(mortgageTotal, principalRepaid);
    const double taxSavings = add(mul(div(in.IncomeTaxRate, 100.0), interestTotal),
                                  mul(div(in.IncomeTaxRate, 100.0), propertyTaxTotal));
    const double equityAndSavings = add(totalEquity, taxSavings);
    // Insurance is left out of the effective monthly cost on purpose.
    const double averagePaymentBuy =
        div(sub(add(add(mortgageTotal, propertyTaxTotal), down), equityAndSavings), m);
    const double totalPaidBuy = sub(totalExpenditures, equityAndSavings);
    const double averagePaymentRent = div(totalPaidRent, m);
    const double totalSavings = std::fabs(sub(totalPaidBuy, totalPaidRent));

    r_.TotalExpendituresBUYING = totalExpenditures;
    r_.RemainingBalance = remainingBalance;
    r_.AppreciatedValue = appreciatedValue;
    r_.TotalEquity = totalEquity;
    r_.TaxSavings = taxSavings;
    r_.AveragePaymentBuy = averagePaymentBuy;
    r_.TotalPaidBuy = totalPaidBuy;
    r_.AveragePaymentRent = averagePaymentRent;
    r_.TotalPaidRent = totalPaidRent;
    r_.TotalSavings = totalSavings;
    r_.MortgageTotal = mortgageTotal;
    r_.PropertyTaxTotal = propertyTaxTotal;
    r_.InsuranceTotal = insuranceTotal;
    r_.PrincipalRepaid = principalRepaid;
    r_.InterestTotal = interestTotal;

    if (totalPaidBuy > totalPaidRent) {
        r_.Verdict = RentBuyVerdict::RentingSaves;
        r_.ResultsCaption = "Total Saved by RENTING";
        r_.SummaryText = "Summary:  In this scenario, RENTING saves you money.";
    } else if (totalPaidBuy == totalPaidRent) {
        r_.Verdict = RentBuyVerdict::TossUp;
        r_.ResultsCaption = "The benefits are toss up!";
        r_.SummaryText.reset();
    } else {
        r_.Verdict = RentBuyVerdict::BuyingSaves;
        r_.ResultsCaption = "Total Saved by BUYING";
        r_.SummaryText = "Summary:  In this scenario, BUYING saves you money.";
    }
    r_.Stage = RentBuyStage::Complete;
    return r_;
}

const RentBuyResults& RentBuyComparison::run(const RentBuyInputs& in) {
    return runStages(in, [&in] { return in.IncomeTaxRate; });
}

RentBuyResults compareRentBuy(const RentBuyInputs& in) {
    RentBuyComparison c;
    return c.run(in);
}

} // namespace hw
