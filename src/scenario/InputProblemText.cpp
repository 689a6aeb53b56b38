#include "InputProblemText.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace hw {

namespace {

QString rangeNumber(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", v);
    return QString::fromLatin1(text);
}

QString tr(const char* text) {
    return QCoreApplication::translate("hw", text);
}

// "Simple or Federal", "Single, MarriedJointly, MarriedSeparately or HeadOfHousehold".
QString choiceList(const InputInfo& info) {
    QStringList names;
    for (int i = 0; i < info.ChoiceCount; ++i)
        names << QLatin1String(info.Choices[i]);
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    return names.isEmpty() ? last : tr("%1 or %2").arg(names.join(QLatin1String(", ")), last);
}

// What follows the range: the engine's horizon for a classic input, whose own range is only
// what its field holds; otherwise the unit.
QString unitAfterRange(const InputInfo& info) {
    if (info.FieldLimits)
        return tr(" for the net-worth comparison");
    const QString unit = info.RangeUnit ? tr(info.RangeUnit) : QString(QLatin1String(info.Unit));
    return unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unit);
}

} // namespace

QString rangeSentence(const QString& name, double minimum, bool minimumIncluded, double maximum,
                      const QString& unit, double value, const QString& shown) {
    QString range;
    if (std::isinf(maximum))
        range = tr("%1 or more").arg(rangeNumber(minimum));
    else if (minimumIncluded)
        range = tr("from %1 to %2").arg(rangeNumber(minimum), rangeNumber(maximum));
    else
        range = tr("above %1 and at most %2").arg(rangeNumber(minimum), rangeNumber(maximum));
    const QString got = !shown.isEmpty()       ? shown
                        : std::isfinite(value) ? rangeNumber(value)
                                               : tr("not a number");
    return tr("%1 must be %2%3; it is %4.").arg(name, range, unit, got);
}

QString problemText(const InputProblem& problem, InputNaming naming) {
    const InputInfo* info = inputOf(problem.Member);
    if (!info)
        return tr("An input lies outside what the calculation accepts.");
    const QString name = inputName(*info, naming);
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
        const bool later = problem.Kind == InputProblemKind::LaterThanOther;
        const QString sentence = later ? tr("%1 must be at most %2 (%3), or 0 for the same "
                                            "year; it is %4.")
                                       : tr("%1 must be at least %2 (%3), or 0 for the same "
                                            "year; it is %4.");
        return sentence.arg(name, inputName(*other, naming),
                            rangeNumber(later ? problem.Maximum : problem.Minimum),
                            rangeNumber(problem.Value));
    }
    case InputProblemKind::BadList: {
        const QString item = rangeNumber(problem.Minimum);
        const QString value =
            std::isfinite(problem.Value) ? rangeNumber(problem.Value) : tr("not a number");
        switch (static_cast<OneOffCostsField>(static_cast<int32_t>(problem.Maximum))) {
        case OneOffCostsField::Count:
            return tr("%1 holds at most %2 costs; it has %3.")
                .arg(name, rangeNumber(double(MaxOneOffCosts)), value);
        case OneOffCostsField::Year:
            return tr("%1 item %2: the year must be from 1 to %3; it is %4.")
                .arg(name, item, rangeNumber(MaxOneOffCostYear), value);
        case OneOffCostsField::Amount:
            return tr("%1 item %2: the amount must be from 0 to %3 ($); it is %4.")
                .arg(name, item, rangeNumber(MaxOneOffCostAmount), value);
        case OneOffCostsField::ValuePercent:
            return tr("%1 item %2: the share added to the home's value must be from 0 to 100 "
                      "(%); it is %3.")
                .arg(name, item, value);
        }
        break;
    }
    case InputProblemKind::ZeroWithOther: {
        const InputInfo* other = problem.Other ? inputOf(*problem.Other) : nullptr;
        const auto index = static_cast<int>(problem.Maximum);
        if (!other || index < 0 || index >= other->ChoiceCount)
            break;
        return tr("%1 must be 0 while %2 is %3; it is %4.")
            .arg(name, inputName(*other, naming), QLatin1String(other->Choices[index]),
                 rangeNumber(problem.Value));
    }
    case InputProblemKind::OutOfRange:
        break;
    }
    return rangeSentence(name, problem.Minimum, problem.MinimumIncluded, problem.Maximum,
                         unitAfterRange(*info), problem.Value);
}

} // namespace hw
