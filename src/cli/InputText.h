#pragma once

// The inputs of one command-line comparison as text: read from options, KEY=VALUE arguments or
// a batch row, and written back. Every input is one of inputCatalogue(); an index here is an
// index into it, the classic inputs coming first. Numbers are read with '.' as the decimal point
// whatever the locale; the income-tax rate stays text because the comparison converts it
// itself, at the step where the window does.

#include "InputCatalogue.h"
#include "PlainDecimal.h"
#include "Scenario.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hw::cli {

// The classic inputs: those that have options, the batch's columns and the "inputs" of the
// output, the first entries of inputCatalogue().
std::span<const InputInfo> classicInputs();

// The index into inputCatalogue() of a key matched without regard to case, or -1.
int findInputKey(std::string_view key);

enum class ParseResult {
    Ok,
    NotANumber,
    TooLarge,   // beyond a double, or a whole number beyond 32 bits
    TooSmall,   // a decimal so close to 0 that it would read as 0
    NotAChoice, // a text that is none of a choice's texts
};

// Decimal number: optional sign, digits with '.' as decimal point, optional exponent, blanks
// around it allowed; infinities and NaN are refused. `value` is left alone unless Ok.
// `asWritten`, when given, tells whether the text is a plain decimal (-digits[.digits]) that
// reads back as the value, so that it can be shown as the user wrote it.
ParseResult parseDecimal(std::string_view text, double& value, bool* asWritten = nullptr);
// Whole decimal number within 32 bits, optional sign, blanks around it allowed.
ParseResult parseCount(std::string_view text, int32_t& value, bool* asWritten = nullptr);

// A number written as -digits[.digits] with at most 19 digits, read exactly as from_chars
// reads it, without its cost; false for any other text, which parseDecimal() reads.
bool parsePlainDecimal(std::string_view text, double& value);

// Sets input `index` from text as a number of its type, or a choice by its text (in any case);
// a text input always takes it. Ranges are not checked here (see setSetting()).
ParseResult setInput(Scenario& s, std::size_t index, std::string_view text,
                     bool* asWritten = nullptr);

// Copies input `index` of `from` into `to`.
void copyInput(Scenario& to, const Scenario& from, std::size_t index);

// What is wrong with `text` as a number, or with `whole` as a whole number: "'7,5' is not a
// number".
std::string valueProblem(std::string_view text, bool whole, ParseResult why);
// The same in a message that names the input as `name`: "CurrentRent: '7,5' is not a number".
std::string badInputMessage(std::string_view name, std::size_t index, std::string_view text,
                            ParseResult why);

// Sets a net-worth assumption or simulation setting from a KEY=VALUE argument and checks its
// range; on failure `problem` is one line naming the key and what it accepts.
bool setSetting(Scenario& s, std::size_t index, std::string_view text, std::string& problem);

// A value of the user's as a one-line message shows it: the first `limit` characters, then
// "...", control characters escaped, so that a long or strange value cannot swamp the message.
std::string shownValue(std::string_view text, std::size_t limit = 40);

// The value of input `index` as text: numbers as plain decimals that read back to the same value.
std::string inputText(const Scenario& s, std::size_t index);

// What the command line starts from: every input at its Reset value, except those that a file
// without them reads otherwise (TaxModel: Simple), so that older command lines keep their figures.
Scenario commandLineDefaults();
double inputNumber(const Scenario& s, std::size_t index);
// Whether input `index` is held as text, and whether as a whole number.
bool isText(std::size_t index);
bool isWhole(std::size_t index);

// Two decimals, as the window's result fields show money; never "-0.00". From 2^53 on, where
// doubles are whole numbers, the shortest digits that read back, then ".00".
std::string money(double value);

} // namespace hw::cli
