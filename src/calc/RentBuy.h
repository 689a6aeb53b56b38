#pragma once

// The rent-versus-buy comparison. The stages follow the order in which the main window reads
// its fields and writes its results, so that a failing stage leaves the caller knowing exactly
// which values were already produced (see RentBuyResults::Stage).

#include <cstdint>
#include <optional>
#include <string>

namespace hw {

struct RentBuyInputs {
    double CurrentRent = 0;
    double AnnualRentIncrease = 0;
    double PurchasePrice = 0;
    double DownPaymentPercentage = 0;
    int32_t TermInYears = 0;
    double InterestRate = 0;
    int32_t YearsUntilSell = 0;
    double HomeAppreciationPercentage = 0;
    double PropertyTaxRate = 0;
    double AnnualHomeownersInsurance = 0;
    double IncomeTaxRate = 0;
};

// The example values that Reset puts into the window.
RentBuyInputs resetInputs();

enum class RentBuyVerdict { BuyingSaves, RentingSaves, TossUp };

// How far a comparison got: each stage's values are valid once it is reached.
enum class RentBuyStage {
    None,            // nothing produced
    Borrowed,        // DownPayment, AmountBorrowed
    PaymentComputed, // MonthlyPayment
    Informed,        // YearsCompared, InformationText
    Complete,        // everything
};

struct RentBuyResults {
    RentBuyStage Stage = RentBuyStage::None;

    double AmountBorrowed = 0;
    double MonthlyPayment = 0;
    int32_t YearsCompared = 0;
    std::string InformationText;
    double TotalExpendituresBUYING = 0;
    double RemainingBalance = 0;
    double AppreciatedValue = 0;
    double TotalEquity = 0;
    double TaxSavings = 0;
    double AveragePaymentBuy = 0;
    double TotalPaidBuy = 0;
    double AveragePaymentRent = 0;
    double TotalPaidRent = 0;
    double TotalSavings = 0;
    RentBuyVerdict Verdict = RentBuyVerdict::TossUp;
    std::string ResultsCaption;
    std::optional<std::string> SummaryText; // absent for a toss-up

    // Computed but not shown in the window.
    double DownPayment = 0;
    double MortgageTotal = 0;
    double PropertyTaxTotal = 0;
    double InsuranceTotal = 0;
    double PrincipalRepaid = 0;
    double InterestTotal = 0;
};

const char* verdictName(RentBuyVerdict v);

// One comparison, run stage by stage. Each stage throws EMathError at the failing operation;
// results() then holds the stages completed before it.
class RentBuyComparison {
public:
    // Steps 1–2: the down payment and the amount borrowed.
    double financePurchase(double CurrentRent, double AnnualRentIncrease, double PurchasePrice,
                           double DownPaymentPercentage);
    // Step 3: the monthly payment over the whole term.
    double computeMonthlyPayment(int32_t TermInYears, double InterestRate);
    // Steps 4–6: the holding period and the heading of the results column. The income-tax rate
    // is converted from its text by the caller just before this stage.
    const std::string& setHoldingPeriod(int32_t YearsUntilSell, double HomeAppreciationPercentage,
                                        double PropertyTaxRate, double AnnualHomeownersInsurance,
                                        double IncomeTaxRate);
    // Steps 7–20: the year loops, the totals and the verdict.
    const RentBuyResults& compareCosts();

    // All stages at once.
    const RentBuyResults& run(const RentBuyInputs& in);
    // All stages, the income-tax rate taken from incomeTaxRate() just before the holding period,
    // where the window converts the text of its tax-rate box; in.IncomeTaxRate is not used. A
    // conversion that throws (EConvertError) then leaves the stages before it in results(), as
    // a math error of any stage does.
    template <typename TaxRate>
    const RentBuyResults& runStages(const RentBuyInputs& in, TaxRate&& incomeTaxRate) {
        financePurchase(in.CurrentRent, in.AnnualRentIncrease, in.PurchasePrice,
                        in.DownPaymentPercentage);
        computeMonthlyPayment(in.TermInYears, in.InterestRate);
        const double taxRate = incomeTaxRate();
        setHoldingPeriod(in.YearsUntilSell, in.HomeAppreciationPercentage, in.PropertyTaxRate,
                         in.AnnualHomeownersInsurance, taxRate);
        return compareCosts();
    }

    const RentBuyResults& results() const { return r_; }
    const RentBuyInputs& inputs() const { return in_; }

private:
    RentBuyInputs in_;
    RentBuyResults r_;
};

// Convenience for callers that need no partial results.
RentBuyResults compareRentBuy(const RentBuyInputs& in);

} // namespace hw
