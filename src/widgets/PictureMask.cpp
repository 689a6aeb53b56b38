#include "PictureMask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace hw {

namespace {

// The blank that a digit position takes besides a digit.
constexpr QChar Blank = u' ';

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

PictureMask::PictureMask() {
    refreshLocale();
}

void PictureMask::setMask(const QString& mask) {
    m_mask = mask;
    m_integerPlaces = 0;
    m_decimalPlaces = 0;
    m_currency = mask.contains(u'$');
    m_groupSizes.clear();
    const qsizetype pointAt = mask.indexOf(u'.');
    const QStringView integerMask = QStringView(mask).left(pointAt < 0 ? mask.size() : pointAt);
    int run = 0;
    for (qsizetype i = integerMask.size() - 1; i >= 0; --i) {
        const QChar c = integerMask.at(i);
        if (c == u'#' || c == u'i') {
            ++m_integerPlaces;
            ++run;
        } else if (c == u',') {
            m_groupSizes.push_back(run);
            run = 0;
        }
    }
    if (pointAt >= 0)
        for (QChar c : QStringView(mask).mid(pointAt + 1))
            if (c == u'#' || c == u'i')
                ++m_decimalPlaces;
}

bool PictureMask::isInteger() const {
    return m_decimalPlaces == 0 && !m_mask.contains(u'.');
}

void PictureMask::refreshLocale() {
    const QLocale current;
    if (m_localeLoaded && current == m_locale)
        return;
    m_localeLoaded = true;
    m_locale = current;
    m_point = m_locale.decimalPoint().isEmpty() ? u'.' : m_locale.decimalPoint().at(0);
    m_group = m_locale.groupSeparator().isEmpty() ? u',' : m_locale.groupSeparator().at(0);
    m_minusSign = m_locale.negativeSign().isEmpty() ? u'-' : m_locale.negativeSign().at(0);
}

// Length of the currency sign at i, or 0.
int PictureMask::currencyAt(const QString& text, qsizetype i) const {
    if (m_currencySign.isEmpty())
        return 0;
    return QStringView(text).mid(i).startsWith(m_currencySign) ? int(m_currencySign.size()) : 0;
}

// Thousands separators, including the other spaces that locales use as one.
bool PictureMask::isSeparator(QChar c) const {
    return c == m_group || (c.isSpace() && c != Blank);
}

bool PictureMask::isCurrencyChar(QChar c) const {
    return m_currencySign.contains(c);
}

// Characters that typing and deleting step over.
bool PictureMask::isLiteral(QChar c) const {
    return isSeparator(c) || isCurrencyChar(c);
}

bool PictureMask::isMinus(QChar c) const {
    return c == u'-' || c == m_minusSign;
}

PictureMask::Reading PictureMask::read(const QString& text) const {
    char buffer[512];
    std::size_t length = 0;
    bool minus = false, digits = false, decimal = false, seenCurrency = false;
    bool overlong = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isAsciiDigit(c)) {
            digits = true;
            if (length < sizeof buffer - 1)
                buffer[length++] = char(c.unicode());
            else
                overlong = true;
        } else if (c == m_point) {
            if (decimal || isInteger())
                return {};
            decimal = true;
            if (length < sizeof buffer - 1)
                buffer[length++] = '.';
        } else if (c == Blank) {
            continue;
        } else if (isSeparator(c)) {
            if (decimal)
                return {};
        } else if (isMinus(c)) {
            if (minus || digits || decimal)
                return {};
            minus = true;
        } else if (const int n = currencyAt(text, i); n > 0) {
            if (seenCurrency || digits || decimal)
                return {};
            seenCurrency = true;
            i += n - 1;
        } else {
            return {};
        }
    }
    if (!digits)
        return minus ? Reading{} : Reading{true, 0.0};
    if (overlong)
        return {true, minus ? -HUGE_VAL : HUGE_VAL};
    double value = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + length, value);
    if (error == std::errc::result_out_of_range)
        value = HUGE_VAL;
    else if (error != std::errc() || end != buffer + length)
        return {};
    return {true, minus ? -value : value};
}

QString PictureMask::format(double value) const {
    if (!std::isfinite(value))
        return {};
    char buffer[400];
    const double magnitude = std::fabs(value);
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::fixed, m_decimalPlaces);
    if (result.ec != std::errc())
        return {};
    const char* end = result.ptr;
    const char* dot = std::find(static_cast<const char*>(buffer), end, '.');
    bool allZero = true;
    for (const char* p = buffer; p != end; ++p)
        if (*p != '0' && *p != '.')
            allZero = false;

    QString text;
    text.reserve(int(end - buffer) + 12);
    if (value < 0 && !allZero)
        text += u'-';
    if (m_currency)
        text += m_currencySign;
    const int integerDigits = int(dot - buffer);
    // Separators are placed by the mask's groups, counted from the decimal point; beyond the
    // mask the last group size repeats.
    std::size_t groupIndex = 0;
    int nextSeparatorAfter = m_groupSizes.empty() ? -1 : m_groupSizes[0];
    std::vector<bool> separatorBefore(std::size_t(integerDigits), false);
    if (nextSeparatorAfter > 0) {
        int counted = 0;
        for (int i = integerDigits - 1; i > 0; --i) {
            if (++counted == nextSeparatorAfter) {
                separatorBefore[std::size_t(i)] = true;
                counted = 0;
                if (groupIndex + 1 < m_groupSizes.size())
                    nextSeparatorAfter = m_groupSizes[++groupIndex];
            }
        }
    }
    for (int i = 0; i < integerDigits; ++i) {
        if (separatorBefore[std::size_t(i)])
            text += m_group;
        text += QChar(buffer[i]);
    }
    if (dot != end) {
        text += m_point;
        for (const char* p = dot + 1; p != end; ++p)
            text += QChar(*p);
    }
    return text;
}

PictureMask::Shape PictureMask::shape(const QString& text) const {
    Shape s;
    bool decimal = false, started = false, minus = false, sign = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isSeparator(c))
            continue;
        if (const int n = currencyAt(text, i); n > 0) {
            if (started || sign)
                s.wellFormed = false;
            sign = true;
            i += n - 1;
        } else if (isAsciiDigit(c) || c == Blank) {
            (decimal ? s.decimals : s.integerPart)++;
            started = true;
        } else if (c == m_point) {
            if (decimal || isInteger())
                s.wellFormed = false;
            decimal = started = true;
        } else if (isMinus(c)) {
            if (started || minus)
                s.wellFormed = false;
            minus = true;
            s.integerPart++;
        } else {
            s.wellFormed = false;
        }
    }
    return s;
}

bool PictureMask::acceptableEdit(const QString& before, const QString& after) const {
    const Shape b = shape(before);
    const Shape a = shape(after);
    return a.wellFormed && a.integerPart <= std::max(m_integerPlaces, b.integerPart) &&
           a.decimals <= std::max(m_decimalPlaces, b.decimals);
}

// One typed character, as the mask takes it at the caret; nothing when it is refused.
std::optional<PictureMask::Edit> PictureMask::typed(const Edit& state, QChar c, bool keypad) const {
    const QString& old = state.text;
    const int length = int(old.size());
    const bool selection = state.hasSelection();
    const int selStart = selection ? state.selectionStart : state.cursor;
    const int selLength = selection ? state.selectionLength : 0;
    const bool isPoint = c == m_point || (keypad && (c == u'.' || c == u','));

    int start = selStart;
    int replaced = selLength;
    QString with;
    if (isAsciiDigit(c) || c == Blank) {
        with = c;
        if (!selection && m_overwrite) {
            while (start < length && isLiteral(old.at(start)))
                ++start;
            replaced = start < length && old.at(start) != m_point ? 1 : 0;
        }
    } else if (isPoint) {
        if (isInteger())
            return std::nullopt;
        const QString kept = old.left(selStart) + old.mid(selStart + selLength);
        const qsizetype existing = kept.indexOf(m_point);
        if (existing >= 0) {
            if (selection)
                return std::nullopt;
            return Edit{old, int(existing) + 1};
        }
        with = m_point;
    } else if (isMinus(c)) {
        const qsizetype existing = old.indexOf(u'-');
        if (!selection && existing >= 0) {
            if (existing != selStart)
                return std::nullopt;
            return Edit{old, selStart + 1};
        }
        if (!selection) {
            for (int i = 0; i < selStart; ++i)
                if (isAsciiDigit(old.at(i)) || old.at(i) == m_point)
                    return std::nullopt;
            start = 0;
        }
        with = QStringLiteral("-");
    } else {
        return std::nullopt;
    }
    const QString candidate = old.left(start) + with + old.mid(start + replaced);
    if (!acceptableEdit(old, candidate))
        return std::nullopt;
    const int caret = isMinus(c) && !selection ? selStart + 1 : start + int(with.size());
    return Edit{candidate, caret};
}

// Typed text, one character after another; nothing when any of them is refused.
std::optional<PictureMask::Edit> PictureMask::typed(Edit state, const QString& text,
                                                    bool keypad) const {
    for (QChar c : text) {
        const std::optional<Edit> next = typed(state, c, keypad);
        if (!next)
            return std::nullopt;
        state = *next;
    }
    return state;
}

// The selection taken out; nothing when what is left does not fit the mask.
std::optional<PictureMask::Edit> PictureMask::removed(const Edit& state) const {
    const QString candidate = state.text.left(state.selectionStart) +
                              state.text.mid(state.selectionStart + state.selectionLength);
    if (!acceptableEdit(state.text, candidate))
        return std::nullopt;
    return Edit{candidate, state.selectionStart};
}

// Text from outside put in place of the selection, or at the caret, as one piece: it loses
// its currency sign, separators and blanks, and must leave a number the mask can hold.
std::optional<PictureMask::Edit> PictureMask::inserted(const Edit& state,
                                                       const QString& outside) const {
    QString piece;
    for (QChar c : outside)
        if (!isLiteral(c) && !c.isSpace())
            piece += c;
    if (piece.isEmpty())
        return std::nullopt;
    const int start = state.hasSelection() ? state.selectionStart : state.cursor;
    const int length = state.hasSelection() ? state.selectionLength : 0;
    const QString candidate = state.text.left(start) + piece + state.text.mid(start + length);
    if (!acceptableEdit(state.text, candidate) || !read(candidate).number)
        return std::nullopt;
    return Edit{candidate, start + int(piece.size())};
}

std::optional<PictureMask::Edit> PictureMask::deleted(const Edit& state, bool backward) const {
    const QString& t = state.text;
    int at = state.cursor;
    const auto fixed = [this](QChar c) { return isLiteral(c) || c == m_point; };
    if (backward) {
        while (at > 0 && fixed(t.at(at - 1)))
            --at;
        if (at == 0)
            return Edit{t, 0};
        return removed(Edit{t, at, at - 1, 1});
    }
    while (at < t.size() && fixed(t.at(at)))
        ++at;
    if (at == t.size())
        return Edit{t, at};
    return removed(Edit{t, at, at, 1});
}

} // namespace hw
