/*
 * Turns a refused input into one sentence for the reader. problemText() looks up the input's
 * catalogue entry, picks a wording by the kind of problem, and ends in rangeSentence() for plain
 * ranges and for problems whose other input can't be resolved. The naming is handed down with each
 * name and number, so that a sentence with typed keys doesn't get a window's localised digits.
 * Minimum, Maximum and Value of a problem change their meaning with its kind, so whoever fills
 * them in and the wording here must agree.
 */
#include "InputProblemText.h"

#include "MoneyText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace hw {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("hw", text);
}

// The units in words that the catalogue's entries give ("$" and "%" read the same in every
// language), which a window's sentence shows translated and the command line as they are.
[[maybe_unused]] const char* const UnitTexts[] = {
    QT_TRANSLATE_NOOP("hw", "$ per month"), QT_TRANSLATE_NOOP("hw", "$ per year"),
    QT_TRANSLATE_NOOP("hw", "years"),       QT_TRANSLATE_NOOP("hw", "year"),
    QT_TRANSLATE_NOOP("hw", "points"),
};

QString unitText(const char* unit, InputNaming naming) {
    return naming == InputNaming::Caption ? tr(unit) : QString::fromLatin1(unit);
}

// What follows the range: the engine's horizon for a classic input, whose own range is only
// what its field holds; otherwise the unit.
QString unitAfterRange(const InputInfo& info, InputNaming naming) {
    // Tested before the units, because this phrase takes the place of the bracketed unit.
    if (info.FieldLimits)
        return tr(" for the net-worth comparison");
    const QString unit = info.RangeUnit ? tr(info.RangeUnit) : unitText(info.Unit, naming);
    // An empty unit drops the brackets as well, so the sentence doesn't show " ()".
    return unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unit);
}

// "Simple or Federal", "Single, MarriedJointly, MarriedSeparately or HeadOfHousehold".
QString choiceList(const InputInfo& info) {
    QStringList names;
    for (int i = 0; i < info.ChoiceCount; ++i)
        names << QLatin1String(info.Choices[i]);
    // takeLast() shortens names, so the test on the next line sees only what is left: no choices
    // give an empty string, one gives its name alone, and A, B and C give "A, B or C".
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    return names.isEmpty() ? last : tr("%1 or %2").arg(names.join(QLatin1String(", ")), last);
}

} // namespace

QString problemNumber(double value, InputNaming naming) {
    // The C library's "%.15g" without its locale, which follows the user's LC_NUMERIC.
    char text[40];
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 comes out as "0.3".
    // to_chars() writes no terminator, so the length is taken from the returned pointer, and a
    // failed conversion gives an empty text.
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    const QString digits =
        QString::fromLatin1(text, written.ec == std::errc{} ? written.ptr - text : 0);
    // Ungrouped, as a number is typed into its field.
    return naming == InputNaming::Key ? digits : localDigits(digits, QLocale(), false);
}

QString unitOfRange(const InputInfo& info, InputNaming naming) {
    // Reads the first character of Unit, so an entry without a unit must hold an empty string, not
    // a null pointer.
    return *info.Unit ? QStringLiteral(" (%1)").arg(unitText(info.Unit, naming)) : QString();
}

QString rangeSentence(const QString& name, double minimum, bool minimumIncluded, double maximum,
                      const QString& unit, double value, const QString& shown, InputNaming naming) {
    const auto number = [&](double v) { return problemNumber(v, naming); };
    QString range;
    // Comes first because an infinite bound has no digits to print.
    if (std::isinf(maximum))
        range = tr("%1 or more").arg(number(minimum));
    else if (minimumIncluded)
        range = tr("from %1 to %2").arg(number(minimum), number(maximum));
    else
        range = tr("above %1 and at most %2").arg(number(minimum), number(maximum));
    const QString got = !shown.isEmpty()       ? shown
                        : std::isfinite(value) ? number(value)
                                               : tr("not a number");
    // One arg() call with several texts fills the places in a single pass, so a "%1" inside name
    // or shown stays as it is. Chained calls would replace it.
    return tr("%1 must be %2%3; it is %4.").arg(name, range, unit, got);
}

QString problemText(const InputProblem& problem, InputNaming naming) {
    const InputInfo* info = inputOf(problem.Member);
    if (!info)
        return tr("An input lies outside what the calculation accepts.");
    const QString name = inputName(*info, naming);
    const auto number = [&](double v) { return problemNumber(v, naming); };
    switch (problem.Kind) {
    case InputProblemKind::NotFinite:
        return tr("%1 must be a finite number.").arg(name);
    case InputProblemKind::NotAChoice:
        return tr("%1 must be %2.").arg(name, choiceList(*info));
    case InputProblemKind::LaterThanOther:
    case InputProblemKind::EarlierThanOther: {
        const InputInfo* other = problem.Other ? inputOf(*problem.Other) : nullptr;
        if (!other)
            break;
        // The other input's year arrives in Maximum for "later" and in Minimum for "earlier". A
        // later problem with Maximum 10 and Value 12 reads "at most ... (10), ...; it is 12."
        const bool later = problem.Kind == InputProblemKind::LaterThanOther;
        const QString sentence = later ? tr("%1 must be at most %2 (%3), or 0 for the same "
                                            "year; it is %4.")
                                       : tr("%1 must be at least %2 (%3), or 0 for the same "
                                            "year; it is %4.");
        return sentence.arg(name, inputName(*other, naming),
                            number(later ? problem.Maximum : problem.Minimum),
                            number(problem.Value));
    }
    case InputProblemKind::BadList: {
        // For a bad list, Minimum carries the item's number, Maximum the OneOffCostsField as a
        // number, and Value the refused entry or, for Count, how many costs there are. Minimum 3
        // with the Year field gives "item 3: the year must be ...".
        const QString item = number(problem.Minimum);
        const QString value =
            std::isfinite(problem.Value) ? number(problem.Value) : tr("not a number");
        switch (static_cast<OneOffCostsField>(static_cast<int32_t>(problem.Maximum))) {
        case OneOffCostsField::Count:
            return tr("%1 holds at most %2 costs; it has %3.")
                .arg(name, number(double(MaxOneOffCosts)), value);
        case OneOffCostsField::Year:
            return tr("%1 item %2: the year must be from 1 to %3; it is %4.")
                .arg(name, item, number(MaxOneOffCostYear), value);
        case OneOffCostsField::Amount:
            return tr("%1 item %2: the amount must be from 0 to %3 ($); it is %4.")
                .arg(name, item, number(MaxOneOffCostAmount), value);
        case OneOffCostsField::ValuePercent:
            return tr("%1 item %2: the share added to the home's value must be from 0 to 100 "
                      "(%); it is %3.")
                .arg(name, item, value);
        }
        break;
    }
    case InputProblemKind::ZeroWithOther: {
        const InputInfo* other = problem.Other ? inputOf(*problem.Other) : nullptr;
        // Maximum is an index into the other input's choices here, not a bound. It is checked
        // against ChoiceCount before Choices is read; an index outside it leads to the range
        // sentence below.
        const auto index = static_cast<int>(problem.Maximum);
        if (!other || index < 0 || index >= other->ChoiceCount)
            break;
        return tr("%1 must be 0 while %2 is %3; it is %4.")
            .arg(name, inputName(*other, naming), QLatin1String(other->Choices[index]),
                 number(problem.Value));
    }
    case InputProblemKind::OutOfRange:
        break;
    }
    // Reached by OutOfRange and by the cases above that break. The empty shown text makes the
    // sentence print Value itself.
    return rangeSentence(name, problem.Minimum, problem.MinimumIncluded, problem.Maximum,
                         unitAfterRange(*info, naming), problem.Value, QString(), naming);
}

} // namespace hw
