#include "PlainDecimal.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace hw {

char* writePlainDecimal(char* out, double value) {
    if (std::isnan(value)) {
        std::memcpy(out, "nan", 3); // whatever its sign, as std::to_chars would not say
        return out + 3;
    }
    // The shortest digits come from std::to_chars in scientific form, "-d.ddde-XX", which is then
    // laid out without its exponent.
    char scientific[32];
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                          std::chars_format::scientific)
                                .ptr;
    if (std::isinf(value)) {
        std::memcpy(out, scientific, static_cast<std::size_t>(end - scientific));
        return out + (end - scientific);
    }
    const char* p = scientific;
    if (*p == '-')
        *out++ = *p++;
    char digits[17];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const int point = exponent + 1; // digits before the decimal point
    const auto put = [&out](const char* from, int n) {
        std::memcpy(out, from, static_cast<std::size_t>(n));
        out += n;
    };
    if (point <= 0) {
        put("0.", 2);
        std::memset(out, '0', static_cast<std::size_t>(-point));
        out += -point;
        put(digits, count);
    } else if (point >= count) {
        put(digits, count);
        std::memset(out, '0', static_cast<std::size_t>(point - count));
        out += point - count;
    } else {
        put(digits, point);
        *out++ = '.';
        put(digits + point, count - point);
    }
    return out;
}

void appendNumber(std::string& out, double value) {
    char buffer[MaxPlainDecimalLength];
    out.append(buffer, writePlainDecimal(buffer, value));
}

} // namespace hw
