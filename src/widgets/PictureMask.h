#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace hw {

// The picture-mask engine of the numeric entry field, apart from any widget: how a mask shows a
// value, reads a text back, and takes each edit. A mask is made of
//   '#' a digit, blank, minus sign or decimal point;  'i' a digit, blank or minus sign
//   (a blank stands for no digit);
//   ',' a thousands separator, shown only with digits to its left;
//   '.' the fixed decimal point, the decimals padded with zeros;
//   '$' a floating currency sign just before the leftmost digit.
// The decimal point, thousands separator and minus sign are the default QLocale's, read again by
// refreshLocale(); the currency sign is the dollar's in every locale. NumericField.cpp's comment
// gives the editing rules in full.
class PictureMask {
public:
    // A text with its caret and selection, as an edit starts from or leads to.
    struct Edit {
        QString text;
        int cursor = 0;
        int selectionStart = 0;
        int selectionLength = 0;
        bool hasSelection() const { return selectionLength > 0; }
    };

    // What a text reads as: a number (perhaps infinite, when it has too many digits) or none.
    struct Reading {
        bool number = false;
        double value = 0;
    };

    PictureMask();

    void setMask(const QString& mask);
    const QString& mask() const { return m_mask; }
    // A mask of whole numbers, without a decimal point ("iiiiii").
    bool isInteger() const;
    int integerPlaces() const { return m_integerPlaces; }
    int decimalPlaces() const { return m_decimalPlaces; }

    // Typing replaces the character under the caret (the default) or inserts.
    void setOverwrite(bool overwrite) { m_overwrite = overwrite; }
    bool overwrite() const { return m_overwrite; }

    // Takes the default locale's signs when it has changed since they were last read.
    void refreshLocale();
    QChar decimalPoint() const { return m_point; }
    // Characters that typing and deleting step over: separators and the currency sign's.
    bool isLiteral(QChar c) const;

    Reading read(const QString& text) const;
    // The value through the mask without leading blanks; empty for a value that is not finite.
    QString format(double value) const;

    // Whether `after` may follow `before`: well formed, and no more places before or after the
    // decimal point than the mask has, unless `before` had more already.
    bool acceptableEdit(const QString& before, const QString& after) const;
    // Each gives the edit that follows, or nothing when the mask refuses it.
    // One typed character; `keypad` makes the keypad's point and comma the decimal point.
    std::optional<Edit> typed(const Edit& state, QChar c, bool keypad) const;
    // Typed text, one character after another; nothing when any of them is refused.
    std::optional<Edit> typed(Edit state, const QString& text, bool keypad) const;
    // The selection taken out.
    std::optional<Edit> removed(const Edit& state) const;
    // Text from outside (pasted, dropped) put in place of the selection, or at the caret.
    std::optional<Edit> inserted(const Edit& state, const QString& outside) const;
    // Backspace (`backward`) or Delete at the caret, stepping over the signs, separators and
    // the decimal point; at either end only the caret moves.
    std::optional<Edit> deleted(const Edit& state, bool backward) const;

private:
    // Places before and after the decimal point, minus sign and blanks included, for the entry
    // limits.
    struct Shape {
        bool wellFormed = true;
        int integerPart = 0;
        int decimals = 0;
    };

    // Length of the currency sign at i, or 0.
    int currencyAt(const QString& text, qsizetype i) const;
    bool isSeparator(QChar c) const;
    bool isCurrencyChar(QChar c) const;
    bool isMinus(QChar c) const;
    Shape shape(const QString& text) const;

    QString m_mask;
    int m_integerPlaces = 0;
    int m_decimalPlaces = 0;
    bool m_currency = false;
    std::vector<int> m_groupSizes; // digits between separators, counted from the decimal point
    bool m_overwrite = true;

    bool m_localeLoaded = false;
    QLocale m_locale;
    QChar m_point = u'.';
    QChar m_group = u',';
    QChar m_minusSign = u'-';
    // The amounts are U.S. dollars, taxed by U.S. rules, whatever language the desktop
    // speaks: only the separators follow the locale.
    const QString m_currencySign = QStringLiteral("$");
};

} // namespace hw
