#pragma once

// The inputs of one command-line comparison, read from options, KEY=VALUE arguments or a batch
// row. Numbers are read with '.' as the decimal point whatever the locale; the income-tax rate
// stays text because the comparison converts it itself, at the step where the window does.

#include "RentBuy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hw::cli {

enum class InputKind { Money, Rate, Count, Text };

struct InputKey {
    const char* key;    // the saved-values key, also the CSV column and JSON member
    const char* option; // the long option, without its dashes
    const char* label;  // the caption beside the window's field
    InputKind kind;
};

inline constexpr std::size_t InputCount = 11;
extern const std::array<InputKey, InputCount> inputKeys;

struct Scenario {
    RentBuyInputs numbers; // IncomeTaxRate is unused here: see incomeTaxRate
    std::string incomeTaxRate;
};

// The values Reset puts into the window: what an input that is not given takes.
Scenario resetScenario();

// The index into inputKeys of a key matched without regard to case, or -1.
int findInputKey(std::string_view key);

// Decimal number: optional sign, digits with '.' as decimal point, optional exponent, blanks
// around it allowed; infinities and NaN are refused.
bool parseDecimal(std::string_view text, double& value);
// Whole decimal number within 32 bits, optional sign, blanks around it allowed.
bool parseCount(std::string_view text, int32_t& value);

// Sets input `index` from text; false when the text is not a number of that input's kind.
bool setInput(Scenario& s, std::size_t index, std::string_view text);

// The value of input `index` as text: numbers in their shortest round-trip form.
std::string inputText(const Scenario& s, std::size_t index);
double inputNumber(const Scenario& s, std::size_t index);

// Shortest text that reads back as the same double.
void appendNumber(std::string& out, double value);
// Two decimals, as the window's result fields show money; never "-0.00".
std::string money(double value);

} // namespace hw::cli
