/*
 * Turns typed text into values of a Scenario and back, and words the messages for text that does
 * not fit. An input is addressed by its index in inputCatalogue(), whose entry supplies the kind
 * and the accessors, so the functions here need no code per input. setSetting() leads through
 * setInput() to parseCount() or parseDecimal() and then checks the range. The parsers report a
 * ParseResult and leave the target value alone on failure; valueProblem() and problemOf() turn
 * that result into words.
 */
#include "InputText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace hw::cli {

namespace {

// The index is not checked. It has to lie within the catalogue, so the -1 of findInputKey() must
// be dealt with before it gets here.
const InputInfo& inputAt(std::size_t index) {
    return inputCatalogue()[index];
}

// Handles ASCII letters alone and does not depend on the locale.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// from_chars takes no '+'; skip one, but not a '+' before another sign.
std::string_view withoutPlus(std::string_view s) {
    // "+5" becomes "5". "+-5" and a lone "+" are kept, so that from_chars refuses them.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+')
        s.remove_prefix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The power of ten of the first significant digit of a number that from_chars read whole but
// could not hold: at least 0 when it is too large, below 0 when it is too close to 0.
int64_t leadingPowerOfTen(std::string_view s) {
    // Reads the first character unchecked, so the text must not be empty; parseDecimal() has
    // returned by then if it is.
    std::size_t i = s[0] == '-' ? 1 : 0;
    bool significant = false;
    int64_t integerDigits = 0; // from the first that is not 0
    for (; i < s.size() && isDigit(s[i]); ++i) {
        significant = significant || s[i] != '0';
        // Adds 1 for each digit from the first nonzero one on, so the leading zeros of "007" do
        // not count.
        integerDigits += significant;
    }
    // For "123e400" there are 3 integer digits, so the power is 2 and the result 402. Without a
    // significant integer digit this is -1, and the fraction loop below sets the real place:
    // "0.00012e-400" gives -4, and -404 with the exponent.
    int64_t power = integerDigits - 1;
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (int64_t place = -1; i < s.size() && isDigit(s[i]); ++i, --place) {
            if (!significant && s[i] != '0') {
                significant = true;
                power = place;
            }
        }
    }
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        const bool negative = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        for (; i < s.size() && isDigit(s[i]); ++i)
            exponent = std::min<int64_t>(exponent * 10 + (s[i] - '0'), 1'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    return power + exponent;
}

} // namespace

// Counts the classic entries at the front of the catalogue, once, and stops at the first of
// another group. They must therefore stay together at the front. Because the span starts at entry
// 0, a position in it is also a catalogue index, which callers rely on.
std::span<const InputInfo> classicInputs() {
    static const std::size_t count = [] {
        const std::span<const InputInfo> all = inputCatalogue();
        std::size_t n = 0;
        while (n < all.size() && all[n].Group == InputGroup::Classic)
            ++n;
        return n;
    }();
    return inputCatalogue().first(count);
}

// Compares without regard to ASCII case and returns the first match, or -1 when no key matches.
int findInputKey(std::string_view key) {
    const std::span<const InputInfo> all = inputCatalogue();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string_view name = all[i].Key;
        if (name.size() != key.size())
            continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c)
            same = lower(name[c]) == lower(key[c]);
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

// Plain decimals of up to 19 digits, the usual input, without from_chars: when the digits make a
// whole number of at most 2^53 and at most 22 follow the point, that number and the power of ten
// are exact doubles, so one division rounds exactly as from_chars does.
bool parsePlainDecimal(std::string_view s, double& value) {
    static constexpr double exactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = s.data();
    const char* const end = p + s.size();
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    // Nineteen digits fit in 64 bits. With more the number may wrap around, which is well defined
    // for an unsigned type, and the digit count below then rejects the text.
    uint64_t whole = 0;
    const char* const first = p;
    while (p != end && isDigit(*p))
        whole = whole * 10 + static_cast<uint64_t>(*p++ - '0');
    const auto integerDigits = p - first;
    std::ptrdiff_t fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        while (p != end && isDigit(*p))
            whole = whole * 10 + static_cast<uint64_t>(*p++ - '0');
        fractionDigits = p - fraction;
        // "5." is left to from_chars, as is ".5" through the check for integer digits below.
        if (fractionDigits == 0)
            return false;
    }
    if (p != end || integerDigits == 0 || integerDigits + fractionDigits > 19 ||
        whole > (uint64_t(1) << 53))
        return false;
    // "12.50" gives 1250 with 2 fraction digits, so 1250 / 100 = 12.5. The index stays within the
    // table: at least one of at most 19 digits is before the point, which leaves 18 at most.
    const double v = static_cast<double>(whole) / exactPowers[fractionDigits];
    // The one place that writes the result; callers count on it being untouched when false is
    // returned.
    value = negative ? -v : v;
    return true;
}

ParseResult parseDecimal(std::string_view text, double& value, bool* asWritten) {
    if (asWritten)
        *asWritten = false;
    // Tried on the raw text first, so the usual input needs no trimming. It is also the one path
    // that reports the text as written: a blank, a plus sign or an exponent leads to the slower
    // paths below, which leave asWritten false.
    if (parsePlainDecimal(text, value)) {
        if (asWritten)
            *asWritten = true;
        return ParseResult::Ok;
    }
    const std::string_view s = withoutPlus(trimmed(text));
    if (s.empty())
        return ParseResult::NotANumber;
    if (parsePlainDecimal(s, value))
        return ParseResult::Ok;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Checked before the range, so that "1e999x" is reported as no number and not as too large.
    if (end != s.data() + s.size())
        return ParseResult::NotANumber;
    // from_chars gives the same error for numbers too large and too close to 0, so the digits are
    // looked at again to tell them apart.
    if (ec == std::errc::result_out_of_range)
        return leadingPowerOfTen(s) >= 0 ? ParseResult::TooLarge : ParseResult::TooSmall;
    // from_chars also reads "inf" and "nan", which are not accepted as inputs.
    if (ec != std::errc{} || !std::isfinite(v))
        return ParseResult::NotANumber;
    value = v;
    return ParseResult::Ok;
}

ParseResult parseCount(std::string_view text, int32_t& value, bool* asWritten) {
    const std::string_view s = withoutPlus(trimmed(text));
    if (asWritten)
        *asWritten = false;
    if (s.empty())
        return ParseResult::NotANumber;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    // Anything left over is refused, so "12.0" is not a count even though its value is whole.
    if (end != s.data() + s.size())
        return ParseResult::NotANumber;
    if (ec == std::errc::result_out_of_range)
        return ParseResult::TooLarge;
    if (ec != std::errc{})
        return ParseResult::NotANumber;
    value = v;
    if (asWritten)
        *asWritten = s.size() == text.size();
    return ParseResult::Ok;
}

// Picks the parser from the type the input currently holds, except that a choice is recognized by
// its kind. It does not check ranges, which setSetting() does afterwards. asWritten has a meaning
// only when the result is Ok.
ParseResult setInput(Scenario& s, std::size_t index, std::string_view text, bool* asWritten) {
    const InputInfo& info = inputAt(index);
    const InputValue current = info.Access.Get(s);
    if (std::holds_alternative<QString>(current) || info.Kind == InputKind::Choice) {
        const QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
        // Blanks around a choice are dropped, but those in a free text are part of the value and
        // stay.
        if (!setInputFromText(info, s, info.Kind == InputKind::Choice ? value.trimmed() : value))
            return ParseResult::NotAChoice;
        if (asWritten)
            *asWritten = true;
        return ParseResult::Ok;
    }
    if (std::holds_alternative<int32_t>(current)) {
        int32_t value = 0;
        const ParseResult why = parseCount(text, value, asWritten);
        if (why == ParseResult::Ok)
            info.Access.Set(s, value);
        return why;
    }
    if (std::holds_alternative<uint64_t>(current)) {
        // Every unsigned 64-bit number, read as its digits; blanks around it allowed.
        const std::string_view digits = trimmed(text);
        uint64_t value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // An overflow, a minus sign and a plus sign all end here as NotANumber; setSetting() then
        // words the message with the full range.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            return ParseResult::NotANumber;
        info.Access.Set(s, value);
        if (asWritten)
            *asWritten = digits.size() == text.size();
        return ParseResult::Ok;
    }
    double value = 0;
    const ParseResult why = parseDecimal(text, value, asWritten);
    if (why == ParseResult::Ok)
        info.Access.Set(s, value);
    return why;
}

// Passes the held value straight through the accessors, without a detour over text that could
// change it.
void copyInput(Scenario& to, const Scenario& from, std::size_t index) {
    const InputInfo& info = inputAt(index);
    info.Access.Set(to, info.Access.Get(from));
}

// The flag selects the wording for whole numbers. The offending text is quoted through
// shownValue(), so a long or multi-line value cannot spoil the message.
std::string valueProblem(std::string_view text, bool whole, ParseResult why) {
    std::string message = "'";
    message += shownValue(text);
    message += "' is ";
    switch (why) {
    case ParseResult::Ok:
    case ParseResult::NotANumber:
        message += whole ? "not a whole number" : "not a number";
        break;
    case ParseResult::TooLarge:
        message += whole ? "out of range (-2147483648 to 2147483647)" : "out of range (too large)";
        break;
    case ParseResult::TooSmall:
        message += "out of range (too close to 0)";
        break;
    case ParseResult::NotAChoice:
        message += "not one of the choices";
        break;
    }
    return message;
}

namespace {

// The problem with a value of input `index`, naming a choice's texts.
std::string problemOf(std::string_view text, std::size_t index, ParseResult why) {
    const InputInfo& info = inputAt(index);
    if (why != ParseResult::NotAChoice)
        return valueProblem(text, isWhole(index), why);
    std::string message = "'" + shownValue(text) + "' is not one of ";
    for (int i = 0; i < info.ChoiceCount; ++i)
        (message += i == 0 ? "" : ", ") += info.Choices[i];
    return message;
}

} // namespace

// Returns true when the value was set; otherwise problem holds the message. Lists and choices go
// straight through setInputFromText(), while the other inputs are parsed and checked for range on
// a copy.
bool setSetting(Scenario& s, std::size_t index, std::string_view text, std::string& problem) {
    const InputInfo& info = inputAt(index);
    if (info.Kind == InputKind::List) {
        const QString value = QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (setInputFromText(info, s, value))
            return true;
        problem = listProblem(info, value).toStdString();
        return false;
    }
    if (info.Kind == InputKind::Choice) {
        // A choice by its name, in any case.
        if (setInputFromText(info, s, QString::fromUtf8(text.data(), qsizetype(text.size()))))
            return true;
        problem = std::string(info.Key) + ": '" + shownValue(text) + "' is not ";
        // Puts commas between the names and "nor" before the last: three choices read "is not a, b
        // nor c".
        for (int i = 0; i < info.ChoiceCount; ++i)
            (problem += i == 0                      ? ""
                        : i + 1 == info.ChoiceCount ? " nor "
                                                    : ", ") += info.Choices[i];
        return false;
    }
    // The range check needs the value in place, so it is tried on a copy, and s keeps its old
    // value if the check fails.
    Scenario changed = s;
    const ParseResult why = setInput(changed, index, text);
    if (why != ParseResult::Ok) {
        if (std::holds_alternative<uint64_t>(info.Access.Get(s))) {
            problem = std::string(info.Key) + ": '" + shownValue(text) +
                      "' is not a whole number from 0 to " +
                      std::to_string(std::numeric_limits<uint64_t>::max());
        } else {
            problem = std::string(info.Key) + ": " + problemOf(text, index, why);
        }
        return false;
    }
    // Every seed is acceptable; texts and choices have no range.
    const InputValue value = info.Access.Get(changed);
    const bool ranged = info.Kind != InputKind::Choice && (std::holds_alternative<double>(value) ||
                                                           std::holds_alternative<int32_t>(value));
    // An empty string means there is no problem, whether the value is within its range or has none
    // to check.
    if (const QString outside =
            ranged ? rangeProblem(info, inputNumber(changed, index)) : QString();
        !outside.isEmpty()) {
        problem = outside.toStdString();
        return false;
    }
    s = std::move(changed);
    return true;
}

std::string badInputMessage(std::string_view name, std::size_t index, std::string_view text,
                            ParseResult why) {
    std::string message(name);
    message += ": ";
    message += problemOf(text, index, why);
    return message;
}

// Copies the text for a message, escaping control characters so that it stays on one line, and
// cuts it after limit characters. An escape counts as the single character it stands for, so the
// result can be longer than the limit.
std::string shownValue(std::string_view text, std::size_t limit) {
    std::string shown;
    std::size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Count characters, not bytes: a UTF-8 continuation byte belongs to the one before.
        if ((byte & 0xC0) != 0x80) {
            // Tested when a further character begins, so a text of exactly limit characters gets
            // no dots. The remaining bytes of the last character kept are still copied: with a
            // limit of 2, "héllo" becomes "hé...".
            if (characters == limit) {
                shown += "...";
                break;
            }
            ++characters;
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            constexpr char hex[] = "0123456789abcdef";
            shown += "\\x";
            // The high half of the byte comes first, so 0x1B is shown as \x1b.
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

namespace {

// What each input is held as, worked out once: a batch asks for every cell of every row.
struct Holding {
    // Both vectors follow the catalogue's order, so a catalogue index can be used on them
    // directly.
    std::vector<char> text;
    std::vector<char> whole;
    Holding() {
        for (const InputInfo& info : inputCatalogue()) {
            text.push_back(isTextInput(info));
            whole.push_back(isWholeInput(info));
        }
    }
};

const Holding& holding() {
    // Built on the first call; the language guarantees that this happens once even if several
    // threads get here together.
    static const Holding h;
    return h;
}

} // namespace

bool isText(std::size_t index) {
    return holding().text[index];
}

bool isWhole(std::size_t index) {
    return holding().whole[index];
}

double inputNumber(const Scenario& s, std::size_t index) {
    return hw::inputNumber(inputAt(index), s);
}

// Gives the text for an input by what it holds: a choice by its name, a text unchanged, a 64-bit
// number as its digits, and other numbers through appendNumber(). Choices are handled first,
// whatever type they are held as.
std::string inputText(const Scenario& s, std::size_t index) {
    const InputInfo& info = inputAt(index);
    const InputValue v = info.Access.Get(s);
    if (info.Kind == InputKind::Choice)
        return inputString(info, s).toStdString();
    if (const auto* text = std::get_if<QString>(&v))
        return text->toStdString();
    if (const auto* seed = std::get_if<uint64_t>(&v))
        return std::to_string(*seed);
    if (info.Kind == InputKind::Choice)
        return inputString(info, s).toStdString();
    std::string out;
    appendNumber(out, hw::inputNumber(info, s));
    return out;
}

Scenario commandLineDefaults() {
    Scenario s = defaultScenario();
    setMissingValues(s);
    return s;
}

std::string money(double value) {
    // From 2^53 on doubles are whole numbers far apart, and their exact binary values in fixed
    // notation would show digits no input had: print them as their shortest decimal instead.
    char buf[MaxPlainDecimalLength + 8];
    char* end = nullptr;
    // The limit is 2^53. Infinities and NaN are kept out of this branch and are written by
    // to_chars below.
    if (std::fabs(value) >= 9007199254740992.0 && std::isfinite(value)) {
        end = writePlainDecimal(buf, value);
        // Such a value has no fraction, so the two zeros are added to match the format of smaller
        // amounts. The extra room in the buffer covers them.
        std::memcpy(end, ".00", 3);
        end += 3;
    } else {
        const auto [e, ec] =
            std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
        end = ec == std::errc{} ? e : buf;
    }
    std::string s(buf, end);
    // A small negative amount such as -0.001 rounds to zero but keeps its sign, which is dropped
    // here.
    if (s == "-0.00")
        s = "0.00";
    return s;
}

} // namespace hw::cli
