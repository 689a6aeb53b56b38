#pragma once

#include <string_view>

namespace hw {

// Reads a decimal number the way the window's text conversion does: blanks around it allowed,
// an optional sign, digits with decimalSeparator as the decimal point, an optional exponent.
// Anything else, an empty text included, raises EConvertError.
double textToFloat(std::string_view text, char decimalSeparator = '.');

} // namespace hw
