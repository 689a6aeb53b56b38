#include "Evaluation.h"

#include "MathErrors.h"
#include "SensitivityInputs.h"
#include "TextToNumber.h"
#include "TodaysMoney.h"

namespace hw::cli {

std::string computedBefore(RentBuyStage stage) {
    switch (stage) {
    case RentBuyStage::None:
        return "nothing";
    case RentBuyStage::Borrowed:
        return "the down payment and the amount borrowed";
    case RentBuyStage::PaymentComputed:
        return "the down payment, the amount borrowed and the monthly payment";
    case RentBuyStage::Informed:
        return "the down payment, the amount borrowed, the monthly payment and the years compared";
    case RentBuyStage::Complete:
        return "every result but the year-by-year schedule";
    }
    return "nothing";
}

std::optional<Failure> runStages(RentBuyComparison& c, const RentBuyInputs& numbers,
                                 std::string_view incomeTaxRate) {
    try {
        c.runStages(numbers, [incomeTaxRate] {
            // textToFloat reads a plain decimal to the same double, but builds a string for it,
            // which a batch of many rows feels.
            double taxRate = 0;
            if (!parsePlainDecimal(incomeTaxRate, taxRate))
                taxRate = textToFloat(incomeTaxRate);
            return taxRate;
        });
    } catch (const EMathError& e) {
        return Failure{e.kind(), e.what()};
    } catch (const EConvertError& e) {
        // A number beyond a double is out of range rather than no number, as for the other
        // inputs. Otherwise the message quotes the text, cut as every other bad value is.
        double ignored = 0;
        const ParseResult why = parseDecimal(incomeTaxRate, ignored);
        if (why == ParseResult::TooLarge || why == ParseResult::TooSmall)
            return Failure{e.kind(), valueProblem(incomeTaxRate, false, why)};
        std::string message = e.what();
        const std::string shown = shownValue(incomeTaxRate);
        const std::size_t at = message.find(incomeTaxRate);
        if (shown != incomeTaxRate && at != std::string::npos)
            message.replace(at, incomeTaxRate.size(), shown);
        return Failure{e.kind(), message};
    }
    return std::nullopt;
}

Evaluation evaluate(const Scenario& s, bool withYearly) {
    Evaluation ev;
    ev.scenario = s;
    ev.withYearly = withYearly;
    RentBuyComparison c;
    ev.failure = runStages(c, s.Inputs, s.IncomeTaxRateText.toStdString());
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

RentBuyInputs numericInputs(const Scenario& s) {
    RentBuyInputs numbers = s.Inputs;
    const std::string taxRate = s.IncomeTaxRateText.toStdString();
    if (!parsePlainDecimal(taxRate, numbers.IncomeTaxRate))
        numbers.IncomeTaxRate = textToFloat(taxRate);
    return numbers;
}

void evaluateNetWorth(Evaluation& ev) {
    if (ev.failure || !ev.withNetWorth)
        return;
    try {
        const RentBuyInputs numbers = numericInputs(ev.scenario);
        const NetWorthAssumptions& assumptions = ev.scenario.NetWorth;
        ev.netWorth = netWorth(numbers, assumptions);
        ev.bridge = netWorthBridge(numbers, assumptions);
        ev.move = ev.todaysMoney ? todaysMoneyMoveOutcome(numbers, assumptions, &*ev.netWorth)
                                 : netWorthMoveOutcome(numbers, assumptions, &*ev.netWorth);
        if (ev.withSensitivity)
            ev.sensitivity = sensitivity(numbers, assumptions, flipRequests(ev.scenario));
        if (ev.withMonteCarlo) {
            MonteCarloControl control;
            control.Threads = 0; // the answer does not depend on how many share the paths
            ev.monteCarlo = runMonteCarlo(numbers, assumptions, ev.scenario.MonteCarlo, control);
        }
        if (ev.todaysMoney) {
            const TodaysMoney money(assumptions.Inflation);
            const int32_t horizon = netWorthHorizon(numbers, assumptions);
            ev.netWorth = inTodaysMoney(std::move(*ev.netWorth), money);
            ev.bridge = inTodaysMoney(*ev.bridge, money, horizon);
            if (ev.sensitivity)
                ev.sensitivity = inTodaysMoney(std::move(*ev.sensitivity), money, horizon,
                                               horizon - numbers.YearsUntilSell);
            if (ev.monteCarlo)
                ev.monteCarlo = inTodaysMoney(std::move(*ev.monteCarlo), money);
        }
    } catch (const EMathError& e) {
        ev.failure = Failure{e.kind(), std::string("net worth: ") + e.what()};
    } catch (const EConvertError& e) {
        ev.failure = Failure{e.kind(), e.what()};
    }
}

} // namespace hw::cli
