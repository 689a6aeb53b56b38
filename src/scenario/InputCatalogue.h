#pragma once

// Every input of a scenario, described once: the eleven classic inputs, the net-worth
// assumptions and the simulation settings. The settings file, the scenario files, the command
// line's options, KEY=VALUE keys and help, the batch columns, the comparison tables, the report
// and the windows' fields all walk this table, so that an input is added by one entry here and
// its use in the engine.
//
// Values are reached through InputAccess, which reads and writes the Scenario member the entry
// names; a value travels as an InputValue of the member's own type (a number, a whole number,
// an unsigned 64-bit number or a text; a choice as its index).

#include "Scenario.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>

namespace hw {

// How a sentence names an input: by its key, as files and the command line spell it and their
// users type it, or by its caption, as a window labels it.
enum class InputNaming { Key, Caption };

// The group an input is written in, in a scenario file and in --help.
enum class InputGroup { Classic, NetWorth, Simulation };

// What a value means, which decides how it is shown and read.
enum class InputKind {
    Money,   // currency units
    Percent, // 5 means 5 %
    Number,  // a plain number without a unit of money or percent (a correlation)
    Years,   // a whole number of years
    Count,   // a whole number of things (paths, a seed)
    Choice,  // one of a few texts
    List,    // a list in its own compact text (the one-off costs), held as that text
};

using InputValue = std::variant<double, int32_t, uint64_t, QString>;

struct InputAccess {
    InputValue (*Get)(const Scenario&);
    void (*Set)(Scenario&, const InputValue&);
};

namespace detail {

// The member a path of member pointers leads to, from a Scenario.
template <auto First, auto... Rest> auto& follow(auto& object) {
    if constexpr (sizeof...(Rest) == 0)
        return object.*First;
    else
        return follow<Rest...>(object.*First);
}

template <typename T> InputValue valueOf(const T& member) {
    if constexpr (std::is_enum_v<T>)
        return InputValue(static_cast<int32_t>(member)); // a choice, as its index
    else
        return InputValue(member);
}

template <typename T> void assign(T& member, const InputValue& value) {
    if constexpr (std::is_enum_v<T>) {
        if (const auto* index = std::get_if<int32_t>(&value))
            member = static_cast<T>(*index);
    } else if (const auto* v = std::get_if<T>(&value)) {
        member = *v;
    }
}

} // namespace detail

// The access to the member a path of member pointers names from a Scenario, such as
// inputMember<&Scenario::NetWorth, &NetWorthAssumptions::PMIRate>(). The member is a double,
// an int32_t, a uint64_t, a QString or an enum (a choice, held as its index).
template <auto... Path> constexpr InputAccess inputMember() {
    return {
        [](const Scenario& s) { return detail::valueOf(detail::follow<Path...>(s)); },
        [](Scenario& s, const InputValue& v) { detail::assign(detail::follow<Path...>(s), v); }};
}

// One input. An entry names only what it has; the rest keep these defaults.
struct InputInfo {
    InputGroup Group = InputGroup::Classic;
    const char* Key = nullptr;             // scenario files, KEY=VALUE, CSV columns and JSON
    const char* SettingsSection = nullptr; // of the settings file
    const char* SettingsKey = nullptr;     // as the settings file is written; read in any case
    const char* Option = nullptr;          // the long command-line option without dashes, if any
    const char* Caption = nullptr;         // short, with the access key of its field's label if any
    const char* CaptionWithUnit = nullptr; // with its unit where the caption has none
    const char* FieldLabel = nullptr;      // the field's label where it is neither of those
    const char* ShortCaption = nullptr;    // in charts where space is short ("Rent")
    const char* Unit = "";                 // in range messages and --help: "%", "$ per year"
    const char* RangeUnit = nullptr; // in the engines' range messages, where Unit is too short
    const char* FieldUnit = nullptr; // beside the field in its window
    const char* Hint = nullptr;      // what it means, one sentence
    const char* Typical = nullptr;   // the typical values, one sentence
    const char* HelpNote = nullptr;  // what --help says it is, where the unit does not
    InputKind Kind = InputKind::Number;
    InputAccess Access = {};
    double Minimum = 0;
    bool MinimumIncluded = true; // false: the value must lie strictly above Minimum
    double Maximum = 0;          // +infinity when there is no upper bound
    // The classic inputs take whatever their field can hold, to the decimals it shows; the
    // range above is then the field's.
    bool FieldLimits = false;
    int Decimals = -1; // what the field shows; -1 for whole numbers and texts
    // Values as text, read as a scenario file's values are; Missing nullptr: as Reset.
    const char* FirstRun = nullptr;
    const char* Reset = nullptr;
    const char* Missing = nullptr;
    // A feature's input whose absence from a file means the feature is off, as in files written
    // before it existed: not listed among the values a file lacks.
    bool Optional = false;
    // The panel group it is shown in beside the others, such as "Loan over time"; nullptr: none.
    const char* Section = nullptr;
    // A net-worth number whose flip point the sensitivity seeks when the input plays a part
    // (SensitivityInputs.h): when it is off, as conditions separated by blanks, each the input's
    // own value ("0") or another input's KEY=VALUE ("RateFixedYears=0"); "" for never off.
    // nullptr: no flip point of its own.
    const char* FlipOff = nullptr;
    // When set, gives the first-run and Reset value at run time instead (the current year).
    QString (*DefaultNow)() = nullptr;
    const char* const* Choices = nullptr; // for InputKind::Choice, ChoiceCount texts
    int ChoiceCount = 0;
    const char* ObjectName = nullptr; // of its field
    const char* Mask = nullptr;       // the field's picture mask
};

// Every input, in the order files, tables and help list them: the classic inputs in the
// window's tab order, the assumptions, then the simulation's settings.
std::span<const InputInfo> inputCatalogue();

// The entry of a key matched without regard to case, or nullptr.
const InputInfo* findInput(QStringView key);
const InputInfo* findInput(std::string_view key);
// Its position in inputCatalogue(), or -1.
int inputIndex(QStringView key);
std::size_t indexOf(const InputInfo& info);

// The entry of a member of the classic inputs or the assumptions, for code that names the member
// rather than its key.
const InputInfo& inputHolding(int32_t RentBuyInputs::*member);
const InputInfo& inputHolding(double RentBuyInputs::*member);
const InputInfo& inputHolding(double NetWorthAssumptions::*member);
// The entry of the member an engine names, or nullptr when no entry holds it. The tax rate's
// entry holds the text of its box, which rentBuyInputs() converts into RentBuyInputs's member.
const InputInfo* inputOf(const InputMember& member);

// Every group, in the order files and help list them.
inline constexpr InputGroup InputGroups[] = {InputGroup::Classic, InputGroup::NetWorth,
                                             InputGroup::Simulation};

// "inputs", "netWorth" or "monteCarlo": the group's member name in a scenario file.
const char* inputGroupName(InputGroup group);

// The key, or the caption as inputCaption() gives it.
QString inputName(const InputInfo& info, InputNaming naming);

// The caption and the caption with its unit, translated, without the access key's '&'.
QString inputCaption(const InputInfo& info);
QString inputCaptionWithUnit(const InputInfo& info);
// The caption as the field's label shows it, with its access key, translated; and without it.
QString inputLabel(const InputInfo& info);
QString inputLabelText(const InputInfo& info);
QString inputHint(const InputInfo& info);
// The short caption, or the caption where there is none.
QString inputShortCaption(const InputInfo& info);
QString inputTypical(const InputInfo& info);
QString inputFieldUnit(const InputInfo& info);

// Why the text is not a value of a list input, a sentence naming its key; empty when it is one
// (or the input is no list).
QString listProblem(const InputInfo& info, QStringView text, InputNaming naming = InputNaming::Key);

// Whether the value is held as text (the tax rate, a list) or as a number of some kind.
bool isTextInput(const InputInfo& info);
bool isWholeInput(const InputInfo& info);

// The value of a number input as a double (a whole number or seed converted); 0 for a text.
double inputNumber(const InputInfo& info, const Scenario& scenario);
// Sets a number input from a double, converting it to the member's type.
void setInputNumber(const InputInfo& info, Scenario& scenario, double value);
// A text input's text, or a choice's text.
QString inputString(const InputInfo& info, const Scenario& scenario);

// The value in its shortest text that reads back the same: numbers with '.', never rounded;
// seeds as their digits; texts as they are.
QString inputValueText(const InputInfo& info, const Scenario& scenario);

// Sets the input from text in that same form. False (the scenario unchanged) when the text is
// not a value of the input's type; ranges are not checked.
bool setInputFromText(const InputInfo& info, Scenario& scenario, QStringView text);

// The values as text the entry gives for the first run, Reset, and a file without the key.
QString firstRunText(const InputInfo& info);
QString resetText(const InputInfo& info);
QString missingText(const InputInfo& info);

// Every input of `scenario` set to its Reset, first-run or missing-in-a-file value.
void setResetValues(Scenario& scenario);
void setFirstRunValues(Scenario& scenario);
void setMissingValues(Scenario& scenario);

// Whether value lies in the entry's range (Minimum, MinimumIncluded, Maximum); NaN never does.
bool withinRange(const InputInfo& info, double value);

// Why value is outside the entry's range, naming the input, the range and the unit:
// "SellingCosts must be from 0 to 100 (%); it is 101."; empty when it is within. shown, when
// given, is the value as the user wrote it ("1e3"), said in place of the number's own text.
QString rangeProblem(const InputInfo& info, double value, InputNaming naming = InputNaming::Key,
                     const QString& shown = QString());

} // namespace hw
