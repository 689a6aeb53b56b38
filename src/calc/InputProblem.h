#pragma once

// An input the engines cannot use, named by the member it is about and never by a spelling:
// how an input is called (its key on the command line, its caption in a window) belongs to the
// layers above, which word the problem from their own description of the input.

#include "FederalTaxTables.h"
#include "OneOffCosts.h"
#include "RentBuy.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace hw {

struct NetWorthAssumptions;
struct MonteCarloSettings;
enum class TaxModel : int32_t;
enum class AfterMove : int32_t;

// The member an input lives in, in the plain struct the engines take.
using InputMember =
    std::variant<double RentBuyInputs::*, int32_t RentBuyInputs::*, double NetWorthAssumptions::*,
                 int32_t NetWorthAssumptions::*, TaxModel NetWorthAssumptions::*,
                 FilingStatus NetWorthAssumptions::*, AfterMove NetWorthAssumptions::*,
                 std::vector<OneOffCost> NetWorthAssumptions::*, double MonteCarloSettings::*,
                 int32_t MonteCarloSettings::*, uint64_t MonteCarloSettings::*>;

enum class InputProblemKind {
    NotFinite,  // NaN or an infinity where any finite number would do
    OutOfRange, // outside Minimum..Maximum (NaN and infinities included)
    NotAChoice, // an index that names none of the choices 0..Maximum
    // A year that must not pass the year of the input Other (held in Maximum), or lie before
    // it (held in Minimum); 0 stands for that same year and is always accepted.
    LaterThanOther,
    EarlierThanOther,
    // A list with too many items or an item outside its ranges: Minimum holds the item (from
    // 1; 0 for the count of items), Maximum what is wrong (a OneOffCostsField) and Value the
    // value refused.
    BadList,
    // Accepted only as 0 while the choice Other has the index in Maximum (renting the home out
    // after the move, which needs the move in the years until the sale).
    ZeroWithOther,
};

struct InputProblem {
    InputMember Member;
    InputProblemKind Kind = InputProblemKind::OutOfRange;
    double Value = 0; // the value refused; a choice as its index
    double Minimum = 0;
    bool MinimumIncluded = true;      // false: the value must lie strictly above Minimum
    double Maximum = 0;               // +infinity when there is no upper bound
    std::optional<InputMember> Other; // the input whose value bounds this one, if one does
};

// What the engines throw for inputs they refuse, carrying the first problem found. what() names
// no input; the layers above catch this type and word problem() for their users.
class InputRefused : public std::invalid_argument {
public:
    explicit InputRefused(const InputProblem& problem);
    const InputProblem& problem() const noexcept { return m_problem; }

private:
    InputProblem m_problem;
};

// The range an engine accepts for one member, and the kind of problem a value outside it is.
struct InputRange {
    InputMember Member;
    double Minimum = 0;
    bool MinimumIncluded = true;
    double Maximum = 0;
    InputProblemKind Kind = InputProblemKind::OutOfRange;
};

namespace detail {

template <typename> struct MemberClass;
template <typename Value, typename Class> struct MemberClass<Value Class::*> {
    using Type = Class;
};

} // namespace detail

// The value of member in object as a double (a whole number or a choice's index converted), or
// nothing when the member belongs to another struct.
template <typename Struct>
std::optional<double> memberValue(const Struct& object, const InputMember& member) {
    return std::visit(
        [&object](auto m) -> std::optional<double> {
            if constexpr (std::is_same_v<typename detail::MemberClass<decltype(m)>::Type, Struct>) {
                using Value = std::remove_cvref_t<decltype(object.*m)>;
                if constexpr (std::is_enum_v<Value>)
                    return static_cast<double>(static_cast<int64_t>(object.*m));
                else if constexpr (std::is_arithmetic_v<Value>)
                    return static_cast<double>(object.*m);
                else
                    return std::nullopt; // a list has no one value
            } else {
                return std::nullopt;
            }
        },
        member);
}

// The problem with object's value of range.Member, if its value lies outside the range.
template <typename Struct>
std::optional<InputProblem> rangeProblem(const InputRange& range, const Struct& object) {
    const std::optional<double> value = memberValue(object, range.Member);
    if (!value)
        return std::nullopt;
    const double v = *value;
    const bool aboveMinimum = range.MinimumIncluded ? v >= range.Minimum : v > range.Minimum;
    if (std::isfinite(v) && aboveMinimum && v <= range.Maximum)
        return std::nullopt;
    return InputProblem{range.Member,          range.Kind,    v,           range.Minimum,
                        range.MinimumIncluded, range.Maximum, std::nullopt};
}

} // namespace hw
