#pragma once

// Arithmetic that raises the math errors at the operation that causes them, the way a
// floating-point unit with its division, invalid-operation and overflow traps enabled would.
// Underflow and inexact results pass silently. Operands are finite: every earlier result was
// checked the same way.

#include "MathErrors.h"

#include <cmath>
#include <cstdint>

namespace hw::checked {

inline double result(double r) {
    if (std::isnan(r)) [[unlikely]]
        throw EInvalidOp();
    if (std::isinf(r)) [[unlikely]]
        throw EOverflow();
    return r;
}

inline double add(double a, double b) {
    return result(a + b);
}
inline double sub(double a, double b) {
    return result(a - b);
}
inline double mul(double a, double b) {
    return result(a * b);
}

inline double div(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        if (a == 0.0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return result(a / b);
}

inline double ln(double x) {
    if (x < 0.0 || std::isnan(x)) [[unlikely]]
        throw EInvalidOp();
    if (x == 0.0) [[unlikely]]
        throw EZeroDivide();
    return std::log(x);
}

// A count of months or payments that no longer fits the 32-bit counters.
inline int32_t months(int32_t years) {
    const int64_t m = int64_t{years} * 12;
    if (m > INT32_MAX || m < INT32_MIN) [[unlikely]]
        throw EOverflow();
    return static_cast<int32_t>(m);
}

} // namespace hw::checked
