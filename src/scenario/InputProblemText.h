#pragma once

// The sentences for inputs the engines refuse, worded from the catalogue's entry of the input:
// its key where the reader types keys (the command line, files), its caption in a window.

#include "InputCatalogue.h"

#include <QString>

namespace hw {

// "CurrentRent must be a finite number.", "SellingCosts must be from 0 to 100 (%); it is 101.",
// "YearsUntilSell must be from 1 to 1000 for the net-worth comparison; it is 0." (a classic
// input, whose own range is its field's), "TaxModel must be Simple or Federal.",
// "MoveYearEarliest must be at most MoveYearMostLikely (7), or 0 for the same year; it is 9."
QString problemText(const InputProblem& problem, InputNaming naming = InputNaming::Key);

// A number of a problem's sentence, as the sentence names the input: by key in the C locale's
// digits ("-1.5", "1000000"), as the command line writes it in every locale; by caption with the
// window's locale's decimal point and minus sign ("-1,5" in Spanish). Never grouped, as the
// number is typed into its field.
QString problemNumber(double value, InputNaming naming);

// " (%)", " ($ per month)": the unit after an entry's range, translated where the sentence names
// the input by caption; empty for an entry without a unit.
QString unitOfRange(const InputInfo& info, InputNaming naming);

// "<name> must be from 0 to 100<unit>; it is 101.", or "... 0 or more ..." without an upper
// bound, or "... above -100 and at most 100 ..." without the minimum; a value that is not finite
// is "not a number". unit is the text after the range, with its leading space; shown, when
// given, is the value as the user wrote it, in place of the number's own text. The numbers are
// written as problemNumber() writes them for naming.
QString rangeSentence(const QString& name, double minimum, bool minimumIncluded, double maximum,
                      const QString& unit, double value, const QString& shown = QString(),
                      InputNaming naming = InputNaming::Key);

} // namespace hw
