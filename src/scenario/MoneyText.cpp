#include "MoneyText.h"

#include <algorithm>
#include <cmath>

namespace hw {

QString localDigits(QStringView digits, const QLocale& locale, bool grouped) {
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits = digits.mid(1);
    // The integer part ends at the decimal point or the exponent.
    qsizetype point = 0;
    while (point < digits.size() && digits[point].isDigit())
        ++point;
    const QString group =
        locale.groupSeparator().isEmpty() ? QStringLiteral(",") : locale.groupSeparator();
    const QString decimal =
        locale.decimalPoint().isEmpty() ? QStringLiteral(".") : locale.decimalPoint();
    QString text;
    text.reserve(digits.size() + digits.size() / 3 + 2);
    if (negative)
        text += locale.negativeSign().isEmpty() ? QStringLiteral("-") : locale.negativeSign();
    for (qsizetype i = 0; i < point; ++i) {
        if (grouped && i > 0 && (point - i) % 3 == 0)
            text += group;
        text += digits[i];
    }
    for (qsizetype i = point; i < digits.size(); ++i) {
        if (digits[i] == u'.')
            text += decimal;
        else if (digits[i] == u'-')
            text += locale.negativeSign().isEmpty() ? QStringLiteral("-") : locale.negativeSign();
        else
            text += digits[i];
    }
    return text;
}

QString formatMoney(double value, const QLocale& locale, int decimals) {
    if (!std::isfinite(value))
        return QString();
    // Grouped by threes from the decimal point, as the fields' picture masks group, whether or
    // not the locale would omit the separator.
    decimals = std::clamp(decimals, 0, 6);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::isfinite(value * scale) ? std::round(value * scale) / scale : value;
    const QString digits = localDigits(QString::number(std::fabs(rounded), 'f', decimals), locale);
    // U.S. dollars in every locale: only the separators and the minus sign are the locale's.
    if (rounded < 0)
        return (locale.negativeSign().isEmpty() ? QStringLiteral("-") : locale.negativeSign()) +
               QLatin1Char('$') + digits;
    return QLatin1Char('$') + digits;
}

} // namespace hw
