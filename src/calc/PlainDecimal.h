#pragma once

// Numbers as hearthwise-calc, the monthly ledger and scenario files write them: the fewest
// significant digits that read back as the same double, written out as a plain decimal, never with
// an exponent (200000, 0.1, 0.0000001). Spreadsheets and people read these without surprise, and
// they stay exact. Beyond 2^53 the digits are still the shortest, padded with zeros (1e23 is
// 100000000000000000000000), not the double's exact binary value.

#include <cstddef>
#include <string>

namespace hw {

// The longest text writePlainDecimal() writes: a minus sign, "0." and the 324 places down to the
// smallest subnormal's 10^-324.
inline constexpr std::size_t MaxPlainDecimalLength = 327;

// Writes `value` at `out`, which has room for MaxPlainDecimalLength characters, and returns the
// end. Zero is "0" and negative zero "-0", so that the text reads back bit for bit; infinities
// and NaN, which no comparison result can be, are "inf", "-inf" and "nan".
char* writePlainDecimal(char* out, double value);

void appendNumber(std::string& out, double value);

} // namespace hw
