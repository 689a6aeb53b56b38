#include "TextToNumber.h"

#include "MathErrors.h"

#include <charconv>
#include <cmath>
#include <string>

namespace hw {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[noreturn]] void notANumber(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace

double textToFloat(std::string_view text, char decimalSeparator) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;

    // Normalise into "[-]digits[.digits][e[-]digits]" for from_chars, checking the shape as we go.
    std::string s;
    s.reserve(e - b);
    std::size_t i = b;
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            s.push_back('-');
        ++i;
    }
    int mantissaDigits = 0;
    while (i < e && isDigit(text[i])) {
        s.push_back(text[i++]);
        ++mantissaDigits;
    }
    if (i < e && text[i] == decimalSeparator) {
        s.push_back('.');
        ++i;
        while (i < e && isDigit(text[i])) {
            s.push_back(text[i++]);
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        notANumber(text);
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        s.push_back('e');
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-')
                s.push_back('-');
            ++i;
        }
        int exponentDigits = 0;
        while (i < e && isDigit(text[i])) {
            s.push_back(text[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            notANumber(text);
    }
    if (i != e)
        notANumber(text);

    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Beyond the range of a double either way is not a usable rate.
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value))
        notANumber(text);
    return value;
}

} // namespace hw
