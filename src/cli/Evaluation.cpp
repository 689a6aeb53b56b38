#include "Evaluation.h"

#include "MathErrors.h"
#include "TextToNumber.h"

namespace hw::cli {

const char* stageName(RentBuyStage stage) {
    switch (stage) {
    case RentBuyStage::None:
        return "None";
    case RentBuyStage::Borrowed:
        return "Borrowed";
    case RentBuyStage::PaymentComputed:
        return "PaymentComputed";
    case RentBuyStage::Informed:
        return "Informed";
    case RentBuyStage::Complete:
        return "Complete";
    }
    return "None";
}

std::optional<Failure> runStages(RentBuyComparison& c, const RentBuyInputs& numbers,
                                 std::string_view incomeTaxRate) {
    try {
        c.financePurchase(numbers.CurrentRent, numbers.AnnualRentIncrease, numbers.PurchasePrice,
                          numbers.DownPaymentPercentage);
        c.computeMonthlyPayment(numbers.TermInYears, numbers.InterestRate);
        const double taxRate = textToFloat(incomeTaxRate);
        c.setHoldingPeriod(numbers.YearsUntilSell, numbers.HomeAppreciationPercentage,
                           numbers.PropertyTaxRate, numbers.AnnualHomeownersInsurance, taxRate);
        c.compareCosts();
    } catch (const EMathError& e) {
        return Failure{e.kind(), e.what()};
    } catch (const EConvertError& e) {
        return Failure{e.kind(), e.what()};
    }
    return std::nullopt;
}

Evaluation evaluate(const Scenario& s, bool withYearly) {
    Evaluation ev;
    ev.scenario = s;
    ev.withYearly = withYearly;
    RentBuyComparison c;
    ev.failure = runStages(c, s.numbers, s.incomeTaxRate);
    ev.results = c.results();
    if (!ev.failure && withYearly) {
        try {
            ev.yearly = yearlySchedule(c.inputs());
            ev.breakEven = breakEvenYear(ev.yearly);
        } catch (const EMathError& e) {
            ev.failure = Failure{e.kind(), e.what()};
        }
    }
    return ev;
}

} // namespace hw::cli
