#pragma once

// One comparison run the way the window runs it, stage by stage, keeping what each stage
// produced when a later one fails.

#include "InputText.h"
#include "NetWorthReport.h"
#include "RentBuy.h"
#include "YearlySchedule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw::cli {

struct Failure {
    const char* kind; // "EZeroDivide", "EInvalidOp", "EOverflow" or "EConvertError"
    std::string message;
};

// What a comparison stopped at `stage` had computed, in words: "the down payment, the amount
// borrowed and the monthly payment".
std::string computedBefore(RentBuyStage stage);

// Runs every stage of `c` on the inputs, converting the tax-rate text between the monthly
// payment and the holding period. On failure c.results() holds the stages that completed.
std::optional<Failure> runStages(RentBuyComparison& c, const RentBuyInputs& numbers,
                                 std::string_view incomeTaxRate);

struct Evaluation {
    Scenario scenario;
    RentBuyResults results;
    std::optional<Failure> failure;
    bool withYearly = false;
    std::vector<YearlyRow> yearly;
    std::optional<int32_t> breakEven;

    // The net-worth comparison and what is asked of it beside the classic one.
    bool withNetWorth = false;
    bool withSensitivity = false;
    bool withMonteCarlo = false;
    // The net-worth figures in today's dollars, at the Inflation assumption.
    bool todaysMoney = false;
    std::optional<NetWorthResult> netWorth;
    std::optional<NetWorthBridge> bridge; // with netWorth
    std::optional<MoveYearOutcome> move;  // with netWorth and a move-year distribution

    std::optional<SensitivityResult> sensitivity;
    std::optional<MonteCarloResult> monteCarlo;
};

// Throws std::length_error when a schedule is asked for over more than MaxScheduleYears years.
Evaluation evaluate(const Scenario& s, bool withYearly);

// The classic inputs with the tax rate converted from its text, as the comparison converts it.
// Throws EConvertError when the text is not a number.
RentBuyInputs numericInputs(const Scenario& s);

// Runs the net-worth comparison, and the sensitivity and simulation that ev asks for, after a
// classic comparison that completed, in today's dollars when ev asks. The inputs must have
// passed validateNetWorth() and validate(MonteCarloSettings); a math error becomes ev.failure.
void evaluateNetWorth(Evaluation& ev);

} // namespace hw::cli
