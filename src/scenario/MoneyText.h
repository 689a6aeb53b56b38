#pragma once

// Money as every window writes it, and so the report and the sentences the scenario layer
// composes for them: the one formatter, so that no two places write a dollar amount differently.

#include <QLocale>
#include <QString>

namespace hw {

// Money as the main window's fields show it: a dollar sign in every locale (the program computes
// U.S. taxes), the locale's grouping and decimal point, grouped by threes even where the locale
// would leave four digits together, two decimals (or as many as asked for, 0 to 6), the minus sign
// before the currency sign; empty for a value that is not finite. With the C locale this is the
// command line's "$1,234.56".
QString formatMoney(double value, const QLocale& locale = QLocale(), int decimals = 2);

// A number the C locale writes ("-1234.5", "1e+20") with the locale's minus sign and decimal
// point and, where grouped, grouped by threes as formatMoney() groups: "-1.234,5" in Spanish.
QString localDigits(QStringView digits, const QLocale& locale, bool grouped = true);

} // namespace hw
