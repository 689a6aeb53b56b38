#pragma once

// Numbers as hearthwise-calc and the monthly ledger write them: the fewest significant digits that
// read back as the same double, written out as a plain decimal, never with an exponent (200000,
// 0.1, 0.0000001). Spreadsheets and people read these without surprise, and they stay exact.

#include <cstddef>
#include <cstdint>
#include <string>

namespace hw {

// significand × 10^exponent, the significand without trailing zeros.
struct Decimal {
    uint64_t significand = 0;
    int32_t exponent = 0;
};

// The shortest decimal that reads back as `value` (positive and finite); of several that short,
// the nearest to it, a tie going to the even significand.
Decimal shortestDecimal(double value);

// The longest text writePlainDecimal() writes: a minus sign, "0." and the 324 places down to the
// smallest subnormal's 10^-324.
inline constexpr std::size_t MaxPlainDecimalLength = 327;

// Writes `value` at `out`, which has room for MaxPlainDecimalLength characters, and returns the
// end. Zero is "0" and negative zero "-0", so that the text reads back bit for bit; infinities
// and NaN, which no comparison result can be, are "inf", "-inf" and "nan".
char* writePlainDecimal(char* out, double value);

void appendNumber(std::string& out, double value);

} // namespace hw
